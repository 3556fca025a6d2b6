// The main window's file commands: new, load, default, recent, favourites,
// save, save as, import, export.
#include "mainwindow/mainwindow.h"
#include "appcore/program.h"
#include "appcore/settings.h"
#include "statistics/core/counters.h"

#include "appcore/regwriters.h"
#include "appcore/routines.h"
#include "appcore/startup.h"
#include "statistics/store/statfile.h"
#include "appcore/trainingdata.h"
#include "appcore/trainingstate.h"
#include "appcore/verbfile.h"
#include "appcore/verbset.h"
#include "engines/langmodule.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/folderrights.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/uitext.h"

#include <QFileInfo>

namespace {

QString noVerbFileText(const char* german, const char* english)
{
    return uiText("Derzeitig ist keine Verbdatei geladen.\r", "Currently no verbfile is loaded.\r") + uiText(german, english);
}

} // namespace

// ---- Steps shared by the file commands ------------------------------------------

bool TFormMain::editorVeto()
{
    if (!m_windows->isOpen(miVerbsets - 1)) return true;
    return closeModule(miVerbsets - 1);
}

void TFormMain::storeTrainingData() { m_data.storeTrainingData(); }

void TFormMain::recordFile(const QString& fileName)
{
    procSaveVerbFileName();
    if (procAddToMRUList(fileName)) procShowRecentFiles();
}

void TFormMain::reloadRequest()
{
    ReactivateRequest = true;
    FormActivate(this);
}

void TFormMain::showLoadedMessage()
{
    showMessage(MsgType::Information,
                uiText("Die Verbdatei wurde geladen.\r", "The verbfile has been loaded.\r") + verbFilePath(), mbOK);
}

// ---- The verb-file check ------------------------------------------------------------

bool TFormMain::funcLoadVerbfile(QObject*, const QString& fileName)
{
    return verbFileAccepted(fileName, m_data.takeVerbFile(fileName));
}

bool TFormMain::verbFileAccepted(const QString& fileName, const TVerbFileLoad& load)
{
    if (load.heldByAnother) return false;
    const TVerbFileCheck check = load.check;
    const FileResult& read = load.read;
    if (check == TVerbFileCheck::Unreadable &&
        (read.error == FileError::NotEncodable || read.error == FileError::MixedEncoding)) {
        showMessage(MsgType::Error,
                    fileErrorText(fileName, read, false) +
                        uiText("\r\rDie Datei wurde nicht geladen.", "\r\rThe file has not been loaded."),
                    mbOK);
        return false;
    }
    if (check == TVerbFileCheck::Unreadable) {
        showMessage(MsgType::Error,
                    uiText("Die angegebene Verbdatei konnte nicht geladen werden:\r", "The indicated verbfile couldn't be loaded:\r") +
                        funcShortenPath(fileName) + failureReasonPart(read) +
                        uiText("\r\rBitte versuchen Sie die Datei über das Menü 'Datei', 'Verbdatei laden...' zu öffnen und\r"
                               "überprüfen Sie, ob Sie über ausreichende Zugriffsrechte verfügen.\r\rDie Datei wurde nicht geladen.",
                               "\r\rPlease try to load the file using menu 'File', 'Open Verbfile...' and\r"
                               "ensure that you have sufficient user-rights to access the file.\r\rThe file has not been loaded."),
                    mbOK);
        return false;
    }
    if (check == TVerbFileCheck::Empty) {
        showMessage(MsgType::Error,
                    uiText("Die angegebene Datei enthält keine Flexoro-Daten.\rDie Datei wurde nicht geladen.",
                           "The indicated file does not contain Flexoro-Data.\rThe file has not been loaded."),
                    mbOK);
        return false;
    }
    if (check == TVerbFileCheck::Ok) return true;
    if (check == TVerbFileCheck::BadCodes) {
        showMessage(MsgType::Error,
                    uiText("Verbdatei: ", "Verbfile: ") + funcShortenPath(fileName) +
                        uiText("\r\rDie Sprachkürzel der Spalten (Lang1 bis Lang8 im Abschnitt [Options]) müssen jede der "
                               "acht Sprachen genau einmal nennen:\rde, du, en, fr, it, po, sp, lt.\r"
                               "Die Datei enthält unbekannte oder doppelte Kürzel.\r\rDie Datei wurde nicht geladen.",
                               "\r\rThe language codes of the columns (Lang1 to Lang8 in section [Options]) must name each "
                               "of the eight languages exactly once:\rde, du, en, fr, it, po, sp, lt.\r"
                               "The file contains unknown or repeated codes.\r\rThe file has not been loaded."),
                    mbOK);
        return false;
    }
    showMessage(MsgType::Warning,
                uiText("Verbdatei: ", "Verbfile: ") + funcShortenPath(fileName) +
                    uiText("\r\rDie angegebene Datei enthält keine oder unvollständige Flexoro Daten.\r\r"
                           "Falls dies eine Flexoro Exportdatei ist, legen Sie bitte zuerst eine neue Verbdatei über "
                           "(Menü 'Datei', 'Neue Verbdatei...') an\r"
                           "und importieren Sie dann die Verben dieser Datei in die neue Verbdatei über "
                           "(Menü 'Datei', 'Daten importieren').\r\rDie Datei wurde nicht geladen.",
                           "\r\rThe indicated file contains none or incomplete Flexoro data.\r\r"
                           "If this is a Flexoro export file, please first create a new verbfile (menu 'File', "
                           "'New Verbfile...') and\r"
                           "import the verbs from this file to the new verbfile (menu 'File', 'Import Data').\r\r"
                           "The file was not loaded."),
                mbOK);
    return false;
}

// ---- New, load, default, recent, favourites ----------------------------------------------

void TFormMain::MFile_NewFileClick()
{
    repaint();
    if (!editorVeto()) return;
    storeTrainingData();
    const QString fileName = chooseFileName(this, FileDialogKind::New, uiText("Neue Verbdatei anlegen", "Create new verbfile"),
                                            verbFileFilter(),
                                            uiText("flexoro_verbs_neu.ini", "flexoro_verbs_new.ini"));
    if (fileName.isEmpty() || !procLockFolderOf(fileName)) return;
    if (const FileResult r = m_data.createVerbFile(fileName); !r.ok()) {
        showMessage(MsgType::Error, fileNotSavedText(fileName, r), mbOK);
        return;
    }
    showFileNameInPanel1();
    showMessage(MsgType::Information,
                uiText("Die Verbdatei wurde angelegt:\r", "The verbfile has been created:\r") + funcShortenPath(verbFilePath()) +
                    uiText("\r\rSie können nun neue Verben hinzufügen (Menü 'Bearbeiten', "
                           "'Training-Verbsets der aktuellen Verbdatei bearbeiten')\r"
                           "oder importieren (Menü 'Datei', 'Daten importieren').",
                           "\r\rYou can now add new verbs (menu 'Edit', 'Administer verbsets of current verbfile')\r"
                           "or import verbs (menu 'File', 'Import Data')."),
                mbOK);
    if (m_data.startNewVerbFile()) procShowRecentFiles();
    bool refreshed = false;
    for (int id : {miTraining1, miTraining2, miMultipleChoice}) {
        if (m_windows->openWindow(id - 1)) {
            m_windows->window(id - 1)->procRefreshTraining(this, false);
            refreshed = true;
        }
    }
    // With no training window to update them, panels 0 and 2 show the empty
    // set at once.
    if (!refreshed) showSetInStatusBar();
}

void TFormMain::finishLoadCommand(const QString& fileName, const TVerbFileLoad& load, bool loadedMessage)
{
    if (!verbFileAccepted(fileName, load)) return;
    if (loadedMessage) showLoadedMessage();
    if (load.recentChanged) procShowRecentFiles();
    reloadRequest();
}

void TFormMain::loadFileCommand(const QString& fileName, bool loadedMessage)
{
    finishLoadCommand(fileName, m_data.loadVerbFile(fileName), loadedMessage);
}

void TFormMain::MFile_LoadFileClick()
{
    if (!editorVeto()) return;
    const QString fileName = chooseFileName(this, FileDialogKind::Open, uiText("Verbdatei laden", "Open verbfile"),
                                            verbFileFilter(), QString());
    if (fileName.isEmpty()) return;
    storeTrainingData();
    loadFileCommand(fileName, true);
}

void TFormMain::MFile_LoadDefFileClick()
{
    const QString defaultFile = dataFilePath(QStringLiteral("flexoro_verbs.ini"));
    if (verbFilePath().compare(defaultFile, Qt::CaseInsensitive) == 0) {
        showMessage(MsgType::Information,
                    uiText("Die Flexoro Standard-Verbdatei (flexoro_verbs.ini) ist bereits geladen.",
                           "The Flexoro default verbfile (flexoro_verbs.ini) is already loaded."),
                    mbOK);
        return;
    }
    if (showMessage(MsgType::Confirmation,
                    uiText("Soll das Training mit der Flexoro Standard-Verbdatei (flexoro_verbs.ini) fortgesetzt werden?",
                           "Shall the training be continued with the Flexoro default verbfile (flexoro_verbs.ini)?"),
                    mbYesNo) != MsgResult::Yes)
        return;
    if (!editorVeto()) return;
    storeTrainingData();
    // A default file that went missing comes back from the pristine set, as
    // at start.
    finishLoadCommand(defaultFile, m_data.loadDefaultVerbFile(), true);
}

void TFormMain::MFile_RecFileClick(int n)
{
    if (n < 1 || n > 4) return;
    const QString fileName = recentFiles()[n - 1];
    const QFileInfo entry(fileName);
    if (!entry.exists() && !entry.isSymLink()) {
        showMessage(MsgType::Error,
                    uiText("Die Verbdatei\r", "The verbfile\r") + funcShortenPath(fileName) +
                        uiText("\rwurde nicht gefunden.\r\rSie wird aus der Liste der zuletzt verwendeten Verbdateien entfernt.",
                               "\rcouldn't be found.\r\rIt is removed from the list of recently used verbfiles."),
                    mbOK);
        if (procRemoveFromMRUList(n - 1)) procShowRecentFiles();
        return;
    }
    if (!editorVeto()) return;
    storeTrainingData();
    loadFileCommand(fileName, true);
}

void TFormMain::MFile_FavoritesClick() { runDialog(MainDialog::Favorites); }

void TFormMain::loadFavoriteFile(const QString& fileName)
{
    if (fileName.isEmpty() || !editorVeto()) return;
    storeTrainingData();
    loadFileCommand(fileName, false);
}

// ---- Save, save as ------------------------------------------------------------------------

void TFormMain::MFile_SaveFileClick()
{
    if (programState().ActiveModule == miVerbsets) {
        if (TModuleCommands* t = activeTarget(miVerbsets)) t->procSaveFromMain(this);
    } else if (programState().ActiveModule == miVerbInfos) {
        if (TModuleCommands* t = activeTarget(miVerbInfos)) t->procSaveFromMain(this);
    }
}

void TFormMain::MFile_SaveFileAsClick()
{
    if (verbFilePath().isEmpty()) {
        showMessage(MsgType::Error,
                    noVerbFileText("Das Speichern kann nicht ausgeführt werden!", "The save-procedure cannot be executed!"),
                    mbOK);
        return;
    }
    // The loader keeps the first 1000 rows of a set; a set with more would
    // lose the rest in the new file, so nothing is written.
    {
        QStringList lines;
        if (readTextLines(verbFilePath(), lines).ok()) {
            for (int k = 0; k < 9; ++k) {
                const VerbFileRows parsed = parseVerbFile(lines, k);
                if (!parsed.truncated) continue;
                showMessage(MsgType::Error,
                            uiText("Die Datei wurde nicht gespeichert.\r\rVerbset '", "The file has not been saved.\r\rVerbset '") +
                                verbsetNames()[k] + uiText("' enthält ", "' contains ") + QString::number(parsed.totalRows) +
                                uiText(" Zeilen; Flexoro kann höchstens 1000 Zeilen je Verbset laden und speichern.\r"
                                       "Die Zeilen über 1000 gingen in der neuen Datei verloren.",
                                       " rows; Flexoro can load and save at most 1000 rows per verbset.\r"
                                       "The rows above 1000 would be lost in the new file."),
                            mbOK);
                return;
            }
        }
    }
    if (!editorVeto()) return;
    storeTrainingData();

    // Every set is read through the loader into the verb lists and written
    // in the canonical layout. A set that cannot be read, or a cell that the
    // layout cannot hold, stops the command before anything is written.
    std::array<QList<std::array<QString, 8>>, 9> sets;
    bool complete = true;
    for (int k = 0; k < 9 && complete; ++k) {
        procLoadVerbset(m_session.CardBox, m_session.Verbs, verbsetNames()[k], false);
        if (verbFilePath().isEmpty()) {
            complete = false;
            break;
        }
        for (int row = 0; row < m_session.Verbs.VerbRowCount; ++row) {
            std::array<QString, 8> cells;
            for (TLanguage lang : AllLanguages)
                cells[lang] = row < m_session.Verbs.VerbLists[lang].size() ? m_session.Verbs.VerbLists[lang][row] : QString();
            for (const QString& cell : cells) {
                if (cell.contains(QLatin1Char('=')) || cell.startsWith(QLatin1Char('['))) {
                    showMessage(MsgType::Error,
                                uiText("Die Datei wurde nicht gespeichert.\r\rVerbset '", "The file has not been saved.\r\rVerbset '") +
                                    verbsetNames()[k] + uiText("', Zeile ", "', row ") + QString::number(row + 1) +
                                    uiText(":\rDer Eintrag \"", ":\rThe entry \"") + cell +
                                    uiText("\" enthält \"=\" oder beginnt mit \"[\".", "\" contains \"=\" or begins with \"[\"."),
                                mbOK);
                    complete = false;
                    break;
                }
            }
            if (!complete) break;
            sets[k].append(cells);
        }
    }
    // The verb lists hold the current set again, so the readers of the
    // current question (F3, F4) never meet another set's rows.
    if (!verbFilePath().isEmpty()) {
        procLoadVerbset(m_session.CardBox, m_session.Verbs, currentVerbset(), false);
    } else {
        for (auto& l : m_session.Verbs.VerbLists) l.clear();
        for (auto& l : m_session.Verbs.VerbFlagLists) l.clear();
        m_session.Verbs.VerbRowCount = 0;
        showFileNameInPanel1();
    }
    if (!complete) return;

    const QStringList lines = canonicalVerbFile(sets);
    const QString fileName = chooseFileName(this, FileDialogKind::SaveAs, uiText("Verbdatei speichern unter", "Save verbfile as"),
                                            verbFileFilter(), verbFilePath());
    if (fileName.isEmpty() || !procLockFolderOf(fileName)) return;
    if (const FileResult written = writeTextLines(fileName, lines); !written.ok()) {
        showMessage(MsgType::Error,
                    uiText("Die Datei konnte nicht gespeichert werden:\r", "The file couldn't be stored:\r") +
                        funcShortenPath(fileName) +
                        (!unwritableFolderOf(fileName).isEmpty() ? writeRightsAdvice(fileName, written) : uiText("\r\rBitte überprüfen Sie, dass die Datei nicht schreibgeschützt ist (z.B. nach Kopieren von CD) und\r"
                               "Sie über ausreichende Benutzerrechte verfügen.",
                               "\r\rPlease ensure that the file is not write-protected (e.g. after copying from CD) and\r"
                               "that you have sufficient user rights.")),
                    mbOK);
        return;
    }
    setVerbFilePath(fileName);
    showFileNameInPanel1();
    recordFile(verbFilePath());
}

// ---- Import, export, print ------------------------------------------------------------------

void TFormMain::MFile_ImportClick()
{
    if (verbFilePath().isEmpty()) {
        showMessage(MsgType::Error,
                    noVerbFileText("Das Importieren kann nicht ausgeführt werden!", "The import-procedure cannot be executed!"),
                    mbOK);
        return;
    }
    if (!runDialog(MainDialog::Import)) return;
    m_data.verbsImported();
    reloadRequest();
}

void TFormMain::MFile_ExportClick()
{
    if (verbFilePath().isEmpty()) {
        showMessage(MsgType::Error,
                    noVerbFileText("Das Exportieren kann nicht ausgeführt werden!", "The export procedure cannot be executed!"),
                    mbOK);
        return;
    }
    if (!runDialog(MainDialog::Export)) return;
    procLoadVerbset(m_session.CardBox, m_session.Verbs, currentVerbset(), false);
}

void TFormMain::MFile_PrintClick()
{
    const int id = programState().ActiveModule;
    if (id == miVerbsets || id == miVerbInfos || (id >= miConjGer && id <= miConjLat))
        if (TModuleCommands* t = activeTarget(id)) t->procPrint();
}
