/*
 * Builds the dialogs for favourites, export and import, and hooks them and two module windows into
 * the main window. installVerbFiles hands over the callbacks; each dialog is created on the stack
 * when its callback runs and is destroyed when it ends. The favourites dialog works on a list of
 * paths read at its start and written back when it closes, and it leaves a chosen path for its
 * caller to load. Export collects text lines first and then asks for a target file. Import runs in
 * two steps that share m_data: loading a file fills it and switches on the matching controls, and
 * the import button then runs it against the session's card box and verb set.
 */
#include "verbfiles/gui/verbfiledialogs.h"

#include "appcore/settings.h"
#include "appcore/trainingstate.h"
#include "guikit/htmlhelp.h"
#include "guikit/mainservices.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/uitext.h"
#include "statistics/core/counters.h"
#include "verbfiles/core/favorites.h"
#include "verbfiles/gui/formverbsearch.h"
#include "verbfiles/gui/formverbsets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The export and import dialogs both use this context; the favourites dialog has its own.
constexpr int HelpContextExchange = 1500;
constexpr int HelpContextFavorites = 1504;

// Creates a push button whose object name is the given Latin-1 text. Auto-default is turned off
// because a QDialog otherwise lets Enter press one of its push buttons, which here could start a
// load, a removal or an export unasked.
QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// Gives the dialog two ways to the same help page, the button and F1, so both must get the same
// context number. The dialog is also the context object of the connection, so the lambda that
// holds its pointer is disconnected when the dialog is destroyed.
QPushButton* helpButton(QDialog* d, int context)
{
    QPushButton* b = button(d, "ButtonHelp", uiText("&Hilfe", "&Help"));
    QObject::connect(b, &QPushButton::clicked, d, [d, context] {
        applicationHelpContext(d, context);
    });
    installF1Help(d, context);
    return b;
}

// This table, the English one and the box names below are parallel: one language index picks the
// entry in all three, and the same index addresses m_lang and the language flags. Reordering one
// table alone would put a caption on the wrong language. Each needs at least LanguageCount
// entries.
const char* const germanLanguageCaptions[] = {"Deutsch", "Niederländisch", "Englisch", "Französisch",
                                              "Italienisch", "Portugiesisch", "Spanisch", "Latein"};
const char* const englishLanguageCaptions[] = {"German", "Dutch", "English", "French",
                                               "Italian", "Portuguese", "Spanish", "Latin"};
// Object names of the language boxes, used by both the export and the import dialog.
const char* const languageBoxNames[] = {"cbGerman",  "cbDutch",      "cbEnglish", "cbFrench",
                                        "cbItalian", "cbPortuguese", "cbSpanish", "cbLatin"};
} // namespace

// ---- Favourites ------------------------------------------------------------------------------

TFormFavorites::TFormFavorites(TMainServices* main, QWidget* parent) : QDialog(parent), m_main(main)
{
    // Widgets created without a parent here get one when the finished layout is set on the dialog.
    // The rows are filled last, since addRow measures with the list's font and procUpdateButtons
    // needs the final row count.
    setObjectName(QStringLiteral("FormFavorites"));
    setWindowTitle(uiText("Favoriten verwalten", "Manage favourites"));
    setMinimumSize(171, 100);
    ListBox1 = new QListWidget;
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // With sorting on, the row order differs from the order in m_paths, so a row number must not
    // be used as an index into m_paths. Each row carries its path instead.
    ListBox1->setSortingEnabled(true);
    Button1 = button(this, "Button1", uiText("&Verbdatei laden", "&Load verbfile"));
    QPushButton* Button3 = button(this, "Button3", uiText("&Aktuelle Datei hinzufügen", "Add &current file"));
    QPushButton* Button2 = button(this, "Button2", uiText("&Neue Datei hinzufügen", "Add &new file"));
    Button4 = button(this, "Button4", uiText("Datei aus Liste &entfernen", "&Remove file from list"));
    QPushButton* Button5 = button(this, "Button5", uiText("MRU Liste &löschen", "&Clear MRU list"));
    QPushButton* Button6 = helpButton(this, HelpContextFavorites);
    QPushButton* Button7 = button(this, "Button7", uiText("&zurück", "&back"));
    connect(Button1, &QPushButton::clicked, this, &TFormFavorites::Button1Click);
    // A double click takes the same path as the load button; the clicked item has become the
    // current one by then.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TFormFavorites::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormFavorites::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFormFavorites::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFormFavorites::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TFormFavorites::Button5Click);
    connect(Button7, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {Button1, Button3, Button2, Button4, Button5, Button6, Button7}) buttons->addWidget(b);
    buttons->addStretch();
    auto* list = new QVBoxLayout;
    list->addWidget(new QLabel(uiText("Häufig verwendete Verbdateien:", "Frequently used verbfiles:")));
    list->addWidget(ListBox1, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(list, 1);
    layout->addLayout(buttons);
    resize(620, 320);

    m_paths = readFavoritePaths();
    for (const QString& p : m_paths) addRow(p);
    procUpdateButtons();
}

// Adds the visible row only. Callers keep m_paths in step themselves: the constructor reads it
// beforehand, and add appends to it first.
void TFormFavorites::addRow(const QString& path)
{
    // The name is padded with blanks until it is wider than the name column.
    constexpr int NameColumnWidth = 89;
    const QFontMetrics metrics(ListBox1->font());
    QString name = favoriteFileName(path);
    // A blank without width would never make the name wider, and the loop below would not end.
    // Example with blanks 4 pixels wide: a name of 80 pixels grows to 84, 88 and 92, and stops
    // there because 92 is above 89.
    if (metrics.horizontalAdvance(QLatin1Char(' ')) > 0)
        while (metrics.horizontalAdvance(name) <= NameColumnWidth) name += QLatin1Char(' ');
    auto* item = new QListWidgetItem(name + QLatin1Char('\t') + path);
    // The bare path is kept apart from the padded display text, so loading and removing need not
    // take the text to pieces.
    item->setData(Qt::UserRole, path);
    item->setToolTip(name + QStringLiteral(" - ") + path);
    ListBox1->addItem(item);
}

// Must run after each change of the list. It looks at the number of rows, not at the selection, so
// the handlers of both buttons still have to check for a current item.
void TFormFavorites::procUpdateButtons()
{
    Button1->setEnabled(ListBox1->count() > 0);
    Button4->setEnabled(ListBox1->count() > 0);
}

void TFormFavorites::Button1Click()
{
    QListWidgetItem* item = ListBox1->currentItem();
    if (!item) {
        showMessage(MsgType::Error, uiText("Bitte zunächst eine Datei aus der Liste wählen.", "Please first choose a file from the list."), mbOK);
        return;
    }
    // The path must be stored before accept, as the caller reads it through chosenFile once exec
    // has returned.
    m_chosen = item->data(Qt::UserRole).toString().trimmed();
    accept();
}

// Shared by both add buttons. A path already listed is refused with a message; otherwise m_paths
// and the visible list grow together, so that what is shown is also what done writes.
void TFormFavorites::add(const QString& path)
{
    if (favoriteListed(m_paths, path)) {
        showMessage(MsgType::Error,
                    uiText("Die Datei ist bereits in der Favoritenliste enthalten.\r\r",
                           "The file is already included in the favorite list.\r\r") + path,
                    mbOK);
        return;
    }
    m_paths << path;
    addRow(path);
}

void TFormFavorites::Button2Click()
{
    // An empty result means that no file was picked, and only the button states are refreshed
    // then.
    const QString file = chooseFileName(this, FileDialogKind::Open, uiText("Favoriten hinzufügen", "Add favourites"),
                                        verbFileFilter(),
                                        QString());
    if (!file.isEmpty()) {
        // The check goes through the main window's load function, which may change the current
        // path. The old path is therefore noted before the call and put back afterwards, whether
        // or not the file was accepted. Without a main window the file is added unchecked.
        const QString current = verbFilePath();
        // The check shows its own message; adding never changes the current file.
        if (m_main ? m_main->funcLoadVerbfile(this, file) : true) add(file);
        setVerbFilePath(current);
    }
    procUpdateButtons();
}

void TFormFavorites::Button3Click()
{
    if (verbFilePath().isEmpty()) {
        showMessage(MsgType::Error,
                    uiText("Derzeitig ist keine Verbdatei geladen.\rEs kann keine aktuelle Datei hinzugefügt werden.",
                           "Currently no verbfile is loaded.\rThere is no current file to be added."),
                    mbOK);
        return;
    }
    // The current file is added without a load check, but a duplicate is still refused by add.
    add(verbFilePath());
    procUpdateButtons();
}

void TFormFavorites::Button4Click()
{
    QListWidgetItem* item = ListBox1->currentItem();
    if (!item) {
        showMessage(MsgType::Error, uiText("Bitte zunächst eine Datei wählen.", "Please choose a file first."), mbOK);
        return;
    }
    // The path has to be read before the item is deleted. It is used untrimmed, unlike in
    // Button1Click, because removeOne needs the exact string stored in m_paths.
    m_paths.removeOne(item->data(Qt::UserRole).toString());
    // Deleting a QListWidgetItem also takes it out of its list widget, so the count read next is
    // already the new one.
    delete item;
    procUpdateButtons();
}

// Clears the list of recently used files in the File menu, not the favourites shown in this
// dialog. The menu is rebuilt only if clearing succeeded and there is a main window.
void TFormFavorites::Button5Click()
{
    if (showMessage(MsgType::Confirmation,
                    uiText("Soll die Liste 'Zuletzt verwendete Verbdateien' (Menu 'Datei') gelöscht werden?",
                           "Shall the list 'most recently used verbfiles' (menu 'file') be deleted?"),
                    mbOKCancel) != MsgResult::OK)
        return;
    if (clearRecentFiles() && m_main) m_main->procShowRecentFiles();
}

// Both accept and reject end here, so the favourites are written however the dialog is closed, by
// Escape and the back button too. Adding and removing therefore cannot be cancelled. Writing comes
// before the base call, which ends the dialog.
void TFormFavorites::done(int r)
{
    writeFavoritePaths(m_paths);
    QDialog::done(r);
}

// ---- Export -------------------------------------------------------------------------------------

TFormExportData::TFormExportData(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormExportData"));
    setWindowTitle(uiText("Flexoro, Daten exportieren", "Flexoro, export data"));
    auto* sets = new QGroupBox(uiText(" Training-Verbsets - Exporteinstellungen ", " Training verbsets - export settings "));
    cbExpVerbset = new QComboBox;
    cbExpVerbset->setObjectName(QStringLiteral("cbExpVerbset"));
    // The entry for all sets comes first and shifts the others by one; ButtonExpVerbsetsClick
    // subtracts 1 again. Index 0 thus becomes -1 for all sets, and index 1 becomes set 0.
    cbExpVerbset->addItem(allVerbsetsName());
    for (const QString& n : verbsetNames()) cbExpVerbset->addItem(n);
    auto* setGrid = new QGridLayout(sets);
    setGrid->addWidget(new QLabel(QStringLiteral("Verbset:")), 0, 0);
    setGrid->addWidget(cbExpVerbset, 0, 1, 1, 3);
    setGrid->addWidget(new QLabel(uiText("Sprache:", "Language:")), 1, 0);
    for (int l = 0; l < LanguageCount; ++l) {
        m_lang[l] = new QCheckBox(uiText(germanLanguageCaptions[l], englishLanguageCaptions[l]));
        m_lang[l]->setObjectName(QString::fromLatin1(languageBoxNames[l]));
        m_lang[l]->setChecked(true);
        // Four boxes to a row, beginning at row 1, column 1, beside the caption in column 0.
        // Language 5 gives row 1 + 5 / 4 = 2 and column 1 + 5 % 4 = 2.
        setGrid->addWidget(m_lang[l], 1 + l / 4, 1 + l % 4);
    }
    QPushButton* expSets = button(this, "ButtonExpVerbsets", uiText("Verbsets exportieren", "Export verbsets"));
    setGrid->addWidget(expSets, 3, 3);

    auto* infos = new QGroupBox(uiText(" Unregelmäßige Verb-Infos - Exporteinstellungen ", " Irregular verb infos - export settings "));
    cbExpLang = new QComboBox;
    cbExpLang->setObjectName(QStringLiteral("cbExpLang"));
    for (const QString& n : languageNames()) cbExpLang->addItem(n);
    QPushButton* expInfos = button(this, "ButtonExpVerbinfos", uiText("Verbinfos exportieren", "Export verb infos"));
    auto* infoRow = new QHBoxLayout(infos);
    infoRow->addWidget(new QLabel(uiText("Sprache:", "Language:")));
    infoRow->addWidget(cbExpLang, 1);
    infoRow->addWidget(expInfos);

    auto* stats = new QGroupBox(uiText(" Statistik - Exporteinstellungen ", " Statistics - export settings "));
    QPushButton* expStat = button(this, "ButtonExpStat", uiText("Statistik exportieren", "Export statistics"));
    auto* statRow = new QHBoxLayout(stats);
    statRow->addWidget(new QLabel(uiText("Statistische Zähler", "Statistical counters")), 1);
    statRow->addWidget(expStat);

    QPushButton* exit = button(this, "ButtonExit", uiText("&zurück", "&back"));
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(helpButton(this, HelpContextExchange));
    bottom->addWidget(exit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sets);
    layout->addWidget(infos);
    layout->addWidget(stats);
    layout->addLayout(bottom);
    connect(expSets, &QPushButton::clicked, this, &TFormExportData::ButtonExpVerbsetsClick);
    connect(expInfos, &QPushButton::clicked, this, &TFormExportData::ButtonExpVerbinfosClick);
    connect(expStat, &QPushButton::clicked, this, &TFormExportData::ButtonExpStatClick);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
}

// Checks the language choice, collects the lines and only then asks for a file name, so the user
// is not asked for a target when there is nothing to write.
void TFormExportData::ButtonExpVerbsetsClick()
{
    std::array<bool, LanguageCount> langs{};
    bool any = false;
    // Each pass stores the box state in langs[l] and then ORs the stored value into any. With only
    // box 2 checked, langs[2] is true and any stays true for the remaining passes.
    for (int l = 0; l < LanguageCount; ++l) any |= langs[l] = m_lang[l]->isChecked();
    if (!any) {
        showMessage(MsgType::Error,
                    uiText("Exportieren kann nicht durchgeführt werden, da keine Exportsprache gewählt wurde.",
                           "Export cannot be done, as no language for export has been selected."),
                    mbOK);
        return;
    }
    const QStringList lines = exportVerbsetLines(sessionCardBox(), sessionVerbSet(), cbExpVerbset->currentIndex() - 1, langs);
    // Without lines the export ends here, before the file dialog, and this method adds no message
    // of its own.
    if (lines.isEmpty()) return;
    const QString file = chooseFileName(this, FileDialogKind::SaveAs, uiText("Flexoro - Verbsets Export", "Flexoro - verbsets export"),
                                        uiText("flexoro_verbs_export.ini|*.ini|Ini-Dateien (*.ini)|*.ini|Textdateien (*.txt)|*.txt",
                                               "flexoro_verbs_export.ini|*.ini|Ini files (*.ini)|*.ini|Text files (*.txt)|*.txt"),
                                        QStringLiteral("flexoro_verbs_export.ini"));
    if (file.isEmpty()) return;
    saveExportFile(file, lines,
                   uiText("Training-Verbsets wurden erfolgreich exportiert.", "Training-verbsets have been exported successfully."));
}

void TFormExportData::ButtonExpVerbinfosClick()
{
    // A combo box without a selection reports index -1; the lower bound turns that into language
    // 0, so that LanguageSuffixes is not read at a negative index. The cast relies on
    // languageNames following the order of TLanguage.
    const TLanguage lang = TLanguage(std::max(0, cbExpLang->currentIndex()));
    const QStringList lines = exportVerbinfoLines(lang);
    const QString file = chooseFileName(this, FileDialogKind::SaveAs, uiText("Flexoro - Verb-Infos Export", "Flexoro - verb-infos export"), QString(),
                                        QStringLiteral("flexoro_settings_export.") + LanguageSuffixes[lang]);
    if (file.isEmpty()) return;
    saveExportFile(file, lines,
                   uiText("'unregelmäßige Verbinfos' wurden erfolgreich exportiert.",
                          "'irregular verbinfos' were exported successfully."));
}

void TFormExportData::ButtonExpStatClick()
{
    QStringList lines;
    // The lines come back through the last argument; false ends the export before a file name is
    // asked for.
    if (!exportStatisticsLines(sessionCounters(), sessionCardBox(), lines)) return;
    const QString file = chooseFileName(this, FileDialogKind::SaveAs, uiText("Flexoro - Statistik Export", "Flexoro - statistics export"), QString(),
                                        QStringLiteral("flexoro_statistics_export.ini"));
    if (file.isEmpty()) return;
    saveExportFile(file, lines,
                   uiText("Statistische Zähler wurden erfolgreich exportiert.", "Statistical counters were exported successfully."));
}

// ---- Import -------------------------------------------------------------------------------------

TFormImportData::TFormImportData(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormImportData"));
    setWindowTitle(uiText("Flexoro, Daten importieren", "Flexoro, import data"));
    auto* sets = new QGroupBox(uiText(" Training-Verbsets importieren ", " Import training verbsets "));
    auto* grid = new QGridLayout(sets);
    grid->addWidget(new QLabel(uiText("Training-Verbsets", "Training verbsets")), 0, 0);
    grid->addWidget(new QLabel(uiText("Sprachen", "Languages")), 0, 1);
    // Parallel to verbsetNames and to m_data.setFlags: index s stands for the same set in all
    // three, so the order must not change in one place alone.
    static const char* const setBoxes[] = {"cbVerbset1", "cbVerbset2", "cbVerbset3", "cbVerbset4", "cbVerbset5",
                                           "cbExampleVerbs1", "cbExampleVerbs2", "cbExampleVerbs3", "cbExampleVerbsAll"};
    for (int s = 0; s < 9; ++s) {
        m_sets[s] = new QCheckBox(verbsetNames()[s]);
        m_sets[s]->setObjectName(QString::fromLatin1(setBoxes[s]));
        grid->addWidget(m_sets[s], 1 + s, 0);
        // A box writes its state into m_data at once, so the import button needs no pass over the
        // boxes. This also happens when code changes the box, as toggled does not tell a click
        // from setChecked.
        connect(m_sets[s], &QCheckBox::toggled, this, [this, s](bool on) { m_data.setFlags[s] = on; });
    }
    for (int l = 0; l < LanguageCount; ++l) {
        m_lang[l] = new QCheckBox(uiText(germanLanguageCaptions[l], englishLanguageCaptions[l]));
        m_lang[l]->setObjectName(QString::fromLatin1(languageBoxNames[l]));
        grid->addWidget(m_lang[l], 1 + l, 1);
        connect(m_lang[l], &QCheckBox::toggled, this, [this, l](bool on) {
            // Language flags follow the boxes only while verb sets are on offer. procInitForm uses
            // this: it sets the offer to None, so its unchecking of the boxes leaves langFlags as
            // they are.
            if (m_data.offered == TImportKind::Verbsets) m_data.langFlags[l] = on;
        });
    }
    // The nine set boxes fill rows 1 to 9 (s = 8 lands in row 9), so the file caption starts in
    // row 10 and spans both columns.
    grid->addWidget(new QLabel(uiText("Aktuell geladene Verbdatei:", "Currently loaded verbfile:")), 10, 0, 1, 2);
    Label8 = new QLabel(funcShortenPath(verbFilePath()));
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setToolTip(Label8->text());
    grid->addWidget(Label8, 11, 0, 1, 2);

    auto* infos = new QGroupBox(uiText(" Unregelmäßige Verb-Infos importieren ", " Import irregular verb infos "));
    Label4 = new QLabel;
    Label4->setObjectName(QStringLiteral("Label4"));
    auto* infoRow = new QHBoxLayout(infos);
    infoRow->addWidget(new QLabel(uiText("Sprache:", "Language:")));
    infoRow->addWidget(Label4, 1);
    auto* stats = new QGroupBox(uiText(" Statistische Zähler importieren ", " Import statistical counters "));
    Label6 = new QLabel;
    Label6->setObjectName(QStringLiteral("Label6"));
    auto* statRow = new QHBoxLayout(stats);
    statRow->addWidget(new QLabel(uiText("Statistik:", "Statistics:")));
    statRow->addWidget(Label6, 1);

    auto* modes = new QGroupBox(uiText(" Importeinstellungen ", " Import settings "));
    rbUpdate = new QRadioButton(uiText("Flexoro-Daten und Importdaten vergleichen", "Compare Flexoro data and import data"));
    rbUpdate->setObjectName(QStringLiteral("rbUpdate"));
    rbUpdate->setToolTip(uiText("Flexoro Daten werden durch die importierten Daten ergänzt", "Flexoro data are completed by the imported data"));
    // Comparing is the mode at the start. procInitForm disables the three buttons but does not
    // change the choice, so a mode picked for one import still holds for the next file.
    rbUpdate->setChecked(true);
    rbReplace = new QRadioButton(uiText("Flexoro Daten löschen und durch Importdaten ersetzen", "Delete Flexoro data and replace them by the import data"));
    rbReplace->setObjectName(QStringLiteral("rbReplace"));
    rbReplace->setToolTip(uiText("Flexoro Daten werden gelöscht. Nur die Importdaten gelten anschließend",
                                 "Flexoro data are deleted. Only the import data are valid afterwards"));
    rbAppend = new QRadioButton(uiText("Importdaten zu Flexoro Daten hinzufügen (ev. doppelte Einträge)",
                                       "Add import data to Flexoro data (possibly double entries)"));
    rbAppend->setObjectName(QStringLiteral("rbAppend"));
    rbAppend->setToolTip(uiText("Flexoro Daten bleiben unverändert, die importierten Daten kommen zusätzlich hinzu",
                                "Flexoro data remain unchanged, the imported data are added"));
    auto* modeCol = new QVBoxLayout(modes);
    for (QRadioButton* rb : {rbUpdate, rbReplace, rbAppend}) modeCol->addWidget(rb);
    // The warning hangs on clicked, not toggled: it answers the user's click and stays silent when
    // code checks the button.
    connect(rbReplace, &QRadioButton::clicked, this, [] {
        showMessage(MsgType::Warning,
                    uiText("Achtung!\r\rMit dieser Importeinstellung werden die aktuellen Flexoro-Daten gelöscht!",
                           "Attention!\r\rUsing this import-setting will delete the current Flexoro data!"),
                    mbOK);
    });

    QPushButton* load = button(this, "ButtonLoad", uiText("Datendatei &laden", "&Load data file"));
    load->setToolTip(uiText("Wählen Sie die Datei aus, die die Importdaten enthält", "Choose the file that holds the import data"));
    ButtonImport = button(this, "ButtonImport", uiText("Daten &importieren", "&Import data"));
    ButtonImport->setToolTip(uiText("Importieren Sie die gewählten Daten nach Flexoro", "Import the chosen data into Flexoro"));
    QPushButton* abort = button(this, "ButtonAbort", uiText("&zurück", "&back"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(load);
    bottom->addWidget(ButtonImport);
    bottom->addStretch();
    bottom->addWidget(helpButton(this, HelpContextExchange));
    bottom->addWidget(abort);
    auto* right = new QVBoxLayout;
    right->addWidget(infos);
    right->addWidget(stats);
    right->addWidget(modes);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addWidget(sets);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(bottom);
    connect(load, &QPushButton::clicked, this, &TFormImportData::ButtonLoadClick);
    connect(ButtonImport, &QPushButton::clicked, this, &TFormImportData::ButtonImportClick);
    connect(abort, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last because it touches the boxes, labels, mode buttons and import button made above.
    // The dialog opens with nothing to import until a file has been loaded.
    procInitForm();
}

// Puts the form into its state without data. It leaves m_data.offered as it found it, so a caller
// that wants the data dropped must reset that itself before the call.
void TFormImportData::procInitForm()
{
    const TImportKind keep = m_data.offered;
    m_data.offered = TImportKind::None;   // the boxes below are set from code
    for (QCheckBox* b : m_sets) {
        b->setChecked(false);
        b->setEnabled(false);
    }
    for (QCheckBox* b : m_lang) {
        b->setChecked(false);
        b->setEnabled(false);
    }
    // Restored only after the boxes are cleared, since their handlers look at this value.
    m_data.offered = keep;
    for (QLabel* l : {Label4, Label6}) {
        l->setEnabled(false);
        // Takes back the bold blue style that procSwitchOn gives to a label when its kind of data
        // was found.
        l->setStyleSheet(QString());
    }
    Label4->setText(uiText("keine 'unregelmäßigen Verb-Infos' gefunden", "no 'irregular verbinfos' found"));
    Label6->setText(uiText("keine statistischen Daten gefunden", "no statistical data found"));
    for (QRadioButton* rb : {rbUpdate, rbReplace, rbAppend}) rb->setEnabled(false);
    ButtonImport->setEnabled(false);
}

// Call this only after a successful load and on a form cleared by procInitForm, since it switches
// on the controls of one kind and does not turn off the others. What is neither verb sets nor verb
// infos is treated as statistics.
void TFormImportData::procSwitchOn()
{
    const QString read = uiText("Die Datendatei wurde gelesen.\r\r", "The datafile has been read.\r\r");
    // A copy, because setChecked below fires the toggled handlers, which write into m_data while
    // the loops are running.
    const TImportData found = m_data;
    if (found.offered == TImportKind::Verbsets) {
        for (int l = 0; l < LanguageCount; ++l) {
            // Only languages and sets found in the file can be clicked. The user may leave some of
            // them out but cannot ask for one that the file does not hold.
            m_lang[l]->setEnabled(found.langFlags[l]);
            m_lang[l]->setChecked(found.langFlags[l]);
        }
        for (int s = 0; s < 9; ++s) {
            m_sets[s]->setEnabled(found.setFlags[s]);
            m_sets[s]->setChecked(found.setFlags[s]);
        }
    } else if (found.offered == TImportKind::Verbinfos) {
        Label4->setEnabled(true);
        Label4->setStyleSheet(QStringLiteral("font-weight: bold; color: blue;"));
        Label4->setText(languageNames()[found.verbinfoLanguage()]);
    } else {
        Label6->setEnabled(true);
        Label6->setStyleSheet(QStringLiteral("font-weight: bold; color: blue;"));
        Label6->setText(uiText("Statistik-Daten", "Statistical data"));
    }
    // The compare, replace and append modes are offered for verb sets and verb infos; for
    // statistics the mode buttons stay disabled.
    const bool modes = found.offered != TImportKind::Statistics;
    for (QRadioButton* rb : {rbUpdate, rbReplace, rbAppend}) rb->setEnabled(modes);
    ButtonImport->setEnabled(true);
    showMessage(MsgType::Information,
                read + (modes ? uiText("Bitte kontrollieren Sie die Importeinstellungen (mit Flexoro Daten vergleichen / ersetzen etc.) und \r"
                                       "starten Sie den Import anschließend durch Klick auf den Schalter 'Daten importieren'.",
                                       "Please check the import-settings (compare / replace Flexoro data etc.) and \r"
                                       "start the import afterwards by clicking button 'Import Data'.")
                              : uiText("Bitte starten Sie den Import nun durch Klick auf den Schalter 'Daten importieren'.",
                                       "Please start the import now by clicking button 'Import Data'.")),
                mbOK);
}

void TFormImportData::ButtonLoadClick()
{
    // The old data is dropped before the file dialog opens. Choosing no file, or one that fails to
    // load, therefore leaves an empty form with the import button off, not the earlier data.
    m_data = TImportData();
    procInitForm();
    const QString file = chooseFileName(
        this, FileDialogKind::Open, uiText("Flexoro, Datenimport", "Flexoro, data import"),
        uiText("Verbdateien (*.ini)|*.ini|Deutsche Verbinfos (*.ger)|*.ger|Niederländische Verbinfos (*.dut)|*.dut|"
               "Englische Verbinfos (*.eng)|*.eng|Französische Verbinfos (*.fra)|*.fra|Italienische Verbinfos (*.ita)|*.ita|"
               "Spanische Verbinfos (*.spa)|*.spa|Portugiesische Verbinfos (*.por)|*.por|Lateinische Verbinfos (*.lat)|*.lat|"
               "alle Dateien (*.*)|*.*",
               "Verbfiles (*.ini)|*.ini|German verb infos (*.ger)|*.ger|Dutch verb infos (*.dut)|*.dut|"
               "English verb infos (*.eng)|*.eng|French verb infos (*.fra)|*.fra|Italian verb infos (*.ita)|*.ita|"
               "Spanish verb infos (*.spa)|*.spa|Portuguese verb infos (*.por)|*.por|Latin verb infos (*.lat)|*.lat|"
               "all files (*.*)|*.*"),
        QString());
    if (file.isEmpty()) return;
    if (m_data.load(file)) procSwitchOn();
}

void TFormImportData::ButtonImportClick()
{
    // Append and Replace are tested for; Compare is what remains when neither is checked.
    const TImportMode mode = rbReplace->isChecked() ? TImportMode::Replace
                             : rbAppend->isChecked() ? TImportMode::Append
                                                     : TImportMode::Compare;
    const bool statistics = m_data.offered == TImportKind::Statistics;
    // The stored counters are noted before the import so that a change can be seen afterwards. For
    // other kinds of data they are not read at all.
    const TAnswerCounters before = statistics ? readStoredCounters(trainingLanguage()).counters : TAnswerCounters{};
    const TImportOutcome outcome = m_data.runImport(sessionCardBox(), sessionVerbSet(), mode);
    // Imported totals replace those that held what the current training
    // stored so far: it is stored into them again.
    if (statistics && readStoredCounters(trainingLanguage()).counters != before) {
        // The order matters: the session first forgets what it counted as stored, so that the next
        // call writes that part again into the imported totals. The comparison above skips both
        // steps when the import left the stored counters unchanged.
        procForgetStoredPart(sessionCounters());
        procStoreRunningCounters(sessionCounters(), trainingLanguage());
    }
    // After these two outcomes the data is used up and the form is cleared. With any other outcome
    // the loaded data and the choices stay, and the import can be started again.
    if (outcome == TImportOutcome::Stored || outcome == TImportOutcome::Failed) {
        // Has to be set before procInitForm, which puts back the value it finds.
        m_data.offered = TImportKind::None;
        procInitForm();
    }
}

// ---- Plugging into the main window --------------------------------------------------------------

void installVerbFiles(TMainServices* main)
{
    // Module numbers count from 1 and factory slots from 0, hence the subtraction: the verb-set
    // window, module 3, goes into slot 2.
    main->setModuleFactory(miSearch - 1, [](TMainServices* m) { createFormVerbSearch(m); });
    main->setModuleFactory(miVerbsets - 1, [](TMainServices* m) { createFormVerbsets(m); });
    main->setDialogRunner(MainDialog::Favorites, [](TMainServices* m) {
        QString chosen;
        {
            // The inner block destroys the dialog, whose list done has already written, before the
            // chosen file is loaded.
            TFormFavorites dialog(m, m->mainWidget());
            if (dialog.exec() == QDialog::Accepted) chosen = dialog.chosenFile();
        }
        // Also called when the dialog was cancelled; the path is then empty.
        m->loadFavoriteFile(chosen);
    });
    main->setDialogRunner(MainDialog::Export, [](TMainServices* m) {
        TFormExportData dialog(m->mainWidget());
        dialog.exec();
    });
    main->setDialogRunner(MainDialog::Import, [](TMainServices* m) {
        TFormImportData dialog(m->mainWidget());
        dialog.exec();
    });
}
