// The main window's routed edit and training commands, the module and
// dialog commands, the options command, the verb tables and the help menu.
#include "mainwindow/mainwindow.h"

#include "appcore/program.h"
#include "appcore/settings.h"
#include "statistics/core/counters.h"
#include "symbols/gui/formsymbol.h"

#include "appcore/optionstore.h"
#include "appcore/helpfiles.h"
#include "appcore/regwriters.h"
#include "statistics/store/statfile.h"
#include "appcore/trainingdata.h"
#include "appcore/uilanguage.h"
#include "guikit/htmlhelp.h"
#include "guikit/verbtablehelp.h"
#include "engines/langmodule.h"
#include "platform/msgbox.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>
#include <QToolButton>

namespace {

void noVerbFileError()
{
    showMessage(MsgType::Error,
                uiText("Derzeitig ist keine Verbdatei geladen.\rDie Aktion kann nicht ausgeführt werden!",
                       "Currently no verbfile is loaded.\rThe function cannot be executed!"),
                mbOK);
}

bool needsVerbFile(int slot)
{
    return slot == miTraining1 - 1 || slot == miTraining2 - 1 || slot == miMultipleChoice - 1 || slot == miVerbsets - 1;
}

// The application's help file, put back when the request is over.
class HelpFileSwitch {
public:
    explicit HelpFileSwitch(const QString& file) : m_saved(applicationHelpFile()) { setApplicationHelpFile(file); }
    ~HelpFileSwitch() { setApplicationHelpFile(m_saved); }

private:
    QString m_saved;
};

} // namespace

// ---- Routing by the active module ----------------------------------------------------

TModuleCommands* TFormMain::activeTarget(int moduleId) const
{
    if (moduleId < 1 || moduleId > 15) return nullptr;
    const int slot = moduleId - 1;
    return m_windows->openWindow(slot);
}

namespace {
bool isEditor(int id) { return id == miVerbsets || id == miVerbInfos; }
bool isTraining(int id) { return id == miTraining1 || id == miTraining2; }

bool minimisedWindow(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (w->isMinimized()) return true;
    return false;
}
} // namespace

TModuleCommands* TFormMain::trainingTarget(bool withMultipleChoice) const
{
    if (!isTraining(programState().ActiveModule) && !(withMultipleChoice && programState().ActiveModule == miMultipleChoice)) return nullptr;
    TModuleCommands* t = activeTarget(programState().ActiveModule);
    // A minimised training window shows no question: nothing is answered,
    // graded or drawn until it is back on screen.
    if (!t || minimisedWindow(t->moduleWidget())) return nullptr;
    return t;
}

void TFormMain::updateTrainingBar()
{
    TModuleCommands* t = (isTraining(programState().ActiveModule) || programState().ActiveModule == miMultipleChoice) ? activeTarget(programState().ActiveModule) : nullptr;
    // Disabling the bar leaves the actions' own states alone; the buttons
    // come back as their actions say.
    const QMdiSubWindow* active = m_mdi ? m_mdi->activeSubWindow() : nullptr;
    const bool hidden = (t && minimisedWindow(t->moduleWidget())) || (active && active->isMinimized());
    if (m_bars[2]) m_bars[2]->setEnabled(!hidden);
}

void TFormMain::MEdit_NewLineClick()
{
    if (isEditor(programState().ActiveModule))
        if (TModuleCommands* t = activeTarget(programState().ActiveModule)) t->procAppend();
}

void TFormMain::MEdit_DelLineClick()
{
    if (isEditor(programState().ActiveModule))
        if (TModuleCommands* t = activeTarget(programState().ActiveModule)) t->procDelete();
}

void TFormMain::MEdit_DelDblLineClick()
{
    if (isEditor(programState().ActiveModule))
        if (TModuleCommands* t = activeTarget(programState().ActiveModule)) t->procDelDouble();
}

void TFormMain::MEdit_CopyClick()
{
    if (isEditor(programState().ActiveModule) || isTraining(programState().ActiveModule))
        if (TModuleCommands* t = activeTarget(programState().ActiveModule)) t->copySelection(this);
}

void TFormMain::MEdit_PasteClick()
{
    if (isEditor(programState().ActiveModule) || isTraining(programState().ActiveModule))
        if (TModuleCommands* t = activeTarget(programState().ActiveModule)) t->pasteClipboard(this);
}

void TFormMain::MEdit_DeleteClick()
{
    if (isEditor(programState().ActiveModule) || isTraining(programState().ActiveModule))
        if (TModuleCommands* t = activeTarget(programState().ActiveModule)) t->deleteSelection(this);
}

void TFormMain::MEdit_SortClick()
{
    if (programState().ActiveModule == miVerbInfos)
        if (TModuleCommands* t = activeTarget(programState().ActiveModule)) t->procSort();
}

void TFormMain::TBTraining_NextClick()
{
    if (TModuleCommands* t = trainingTarget(true)) t->procNextVerb(this);
}

void TFormMain::TBTraining_CheckClick()
{
    if (TModuleCommands* t = trainingTarget()) t->procCheckAnswer(this);
}

void TFormMain::TBTraining_TranslateClick()
{
    if (TModuleCommands* t = trainingTarget()) t->procTranslateVerb();
}

void TFormMain::TBTraining_SolutionClick()
{
    if (TModuleCommands* t = trainingTarget()) t->procShowSolution(this);
}

void TFormMain::TBTraining_TrueClick()
{
    if (TModuleCommands* t = trainingTarget()) t->procVerbKnown(this);
}

void TFormMain::TBTraining_FalseClick()
{
    if (TModuleCommands* t = trainingTarget()) t->procVerbNotKnown(this);
}

void TFormMain::TBTraining_TableClick()
{
    if (TModuleCommands* t = trainingTarget(true)) t->procShowVerbTable();
}

// ---- Module windows and dialogs --------------------------------------------------------

void TFormMain::setModuleFactory(int slot, ModuleFactory factory)
{
    if (slot < 0 || slot >= 16) return;
    m_factories[slot] = std::move(factory);
    if (!m_holdCommandUpdates) updateCommandAvailability();
}

void TFormMain::setDialogRunner(MainDialog dialog, DialogRunner runner)
{
    m_dialogs[int(dialog)] = std::move(runner);
    if (!m_holdCommandUpdates) updateCommandAvailability();
}

bool TFormMain::hasDialog(MainDialog dialog) const { return bool(m_dialogs[int(dialog)]); }

bool TFormMain::runDialog(MainDialog dialog)
{
    if (!hasDialog(dialog)) return false;
    m_dialogs[int(dialog)](this);
    return true;
}

void TFormMain::updateCommandAvailability()
{
    auto enable = [this](const char* name, bool on) {
        if (QAction* a = action(QLatin1String(name))) a->setEnabled(on);
    };
    enable("MModules_Training", bool(m_factories[miTraining1 - 1]));
    enable("MModules_Training2", bool(m_factories[miTraining2 - 1]));
    enable("MModules_Multi", bool(m_factories[miMultipleChoice - 1]));
    enable("MEdit_Verbsets", bool(m_factories[miVerbsets - 1]));
    enable("MEdit_Verbinfos", bool(m_factories[miVerbInfos - 1]));
    enable("MModules_Search", bool(m_factories[miSearch - 1]));
    enable("MExtras_OldVerbs", bool(m_factories[miAnswerLog - 1]));
    static const char* const conj[LanguageCount] = {"MModules_ConjGer", "MModules_ConjDut", "MModules_ConjEng",
                                                    "MModules_ConjFra", "MModules_ConjIta", "MModules_ConjPor",
                                                    "MModules_ConjSpa", "MModules_ConjLat"};
    for (TLanguage lang : AllLanguages) enable(conj[lang], bool(m_factories[tableModuleOf(lang) - 1]));
    enable("MModules_Stat1", hasDialog(MainDialog::Statistics));
    enable("MModules_Stat2", hasDialog(MainDialog::CardBox));
    enable("MExtras_Options", hasDialog(MainDialog::Options));
    enable("MFile_Favorites", hasDialog(MainDialog::Favorites));
    enable("MFile_Import", hasDialog(MainDialog::Import));
    enable("MFile_Export", hasDialog(MainDialog::Export));
    enable("MExtras_Symbol2", hasDialog(MainDialog::HotkeyDialog));
    enable("MExtras_tipp", hasDialog(MainDialog::Tip));
    enable("MExtras_Limit", hasDialog(MainDialog::Limits));
    enable("MHelp_Info", hasDialog(MainDialog::About));
    enable("MExtras_Symbol", symbolWindowAvailable());
}

bool TFormMain::openModule(int slot, QObject* sender)
{
    if (slot < 0 || slot >= 16) return false;
    if (m_windows->openWindow(slot)) {
        QWidget* w = m_windows->window(slot)->moduleWidget();
        for (QWidget* p = w; p; p = p->parentWidget()) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) {
                if (sub->isMinimized()) sub->showNormal();
                m_mdi->setActiveSubWindow(sub);
                break;
            }
        }
        w->raise();
        m_windows->window(slot)->FormActivate(sender);
        return true;
    }
    if (!m_factories[slot]) return false;
    m_factories[slot](this);
    return m_windows->isOpen(slot);
}

void TFormMain::openModuleCommand(int slot, QObject* sender)
{
    if (needsVerbFile(slot) && verbFilePath().isEmpty()) {
        noVerbFileError();
        return;
    }
    openModule(slot, sender);
}

void TFormMain::MModules_ConjClick(TLanguage lang)
{
    // The table reads the settings file again every time, so changes made in
    // the verb-info editor take effect.
    procLoadSettings(lang);
    openModule(tableModuleOf(lang) - 1, sender());
}

void TFormMain::MModules_Stat1Click() { runDialog(MainDialog::Statistics); }

void TFormMain::MModules_Stat2Click()
{
    const int before = m_data.beginCardBoxOptions();
    runDialog(MainDialog::CardBox);
    m_data.applyCardBoxOptions(before);
    reloadRequest();
}

void TFormMain::MExtras_LimitClick()
{
    runDialog(MainDialog::Limits);
    procShowLimits();
}

void TFormMain::MExtras_tippClick()
{
    if (tipRecommendationAvailable()) {
        runDialog(MainDialog::Tip);
        return;
    }
    showMessage(MsgType::Warning,
                uiText("Es sind noch keine statistischen Daten für ", "No statistical data are available yet for language ") +
                    trainingLanguageName() +
                    uiText(" verfügbar.\rTipp kann nicht angezeigt werden.", ".\rThe training-hint cannot be shown."),
                mbOK);
}

void TFormMain::MExtras_SymbolClick()
{
    TFormSymbol* symbols = symbolWindow();
    if (!symbols) return;
    if (symbols->isVisible()) {
        symbols->close();
        return;
    }
    symbols->showFromStart(true);
}

// ---- Options --------------------------------------------------------------------------

void TFormMain::MExtras_OptionsClick()
{
    if (verbFilePath().isEmpty()) {
        noVerbFileError();
        return;
    }
    VerbsetBeforeOptions = currentVerbset();
    const TOptionsBefore before = m_data.optionsBefore();
    runDialog(MainDialog::Options);
    m_data.applyOptions(before);
    applyUsEnglishImage();
    if (anyTrainingWindowOpen()) {
        for (int id : {miTraining1, miTraining2, miMultipleChoice}) {
            TModuleCommands* t = activeTarget(id);
            if (!t) continue;
            t->procShowLanguageFlags();
            if (id != miMultipleChoice) t->procShowCardBoxes();
            t->moduleWidget()->repaint();
        }
        reloadRequest();
        // The windows behind the one in use follow a new language pair or
        // verb set at once, not only at their next activation.
        for (int id : {miTraining1, miTraining2, miMultipleChoice})
            if (TModuleCommands* t = activeTarget(id); t && id != programState().ActiveModule) t->procReloadInactive();
    } else {
        showSetInStatusBar();
    }
}

// ---- Verb tables and the pattern window ------------------------------------------------------

void TFormMain::procCheckVerbtables()
{
    for (TLanguage lang : AllLanguages) programState().VerbtableExists[lang] = helpFileExists(programState().VerbtablePaths[lang]);
    const TLanguage lang = trainingLanguage();
    if (lang >= 0 && programState().VerbtableExists[lang]) programState().CurrentVerbtable = programState().VerbtablePaths[lang];
}

void TFormMain::MTable_ConHelpClick()
{
    if (TPatternView* pattern = m_windows->patternWindow(); pattern && pattern->patternWidget()->isVisible()) {
        m_actConHelp->setChecked(false);
        pattern->patternWidget()->close();
        return;
    }
    if (verbFilePath().isEmpty()) {
        m_actConHelp->setChecked(false);
        noVerbFileError();
        return;
    }
    procLoadVerbset(m_session.CardBox, m_session.Verbs, currentVerbset(), false);
    TPatternView* pattern = patternWindow();
    // The button is down exactly while the window is shown: a key pressed
    // where no question stands (a table) shows nothing and leaves it up.
    m_actConHelp->setChecked(false);
    if (!pattern) return;
    static constexpr struct {
        int module;
        int kind;
    } trainings[] = {{miTraining1, tkTraining1}, {miTraining2, tkTraining2}, {miMultipleChoice, tkMultipleChoice}};
    const TLanguage lang = trainingLanguage();
    for (const auto& t : trainings) {
        if (programState().ActiveModule != t.module || !activeTarget(t.module)) continue;
        // A question whose row the current set does not have shows no pattern.
        const int row = m_session.Question.VerbIndex[t.kind];
        if (lang < 0 || row < 0 || row >= m_session.Verbs.VerbLists[lang].size()) return;
        pattern->procShowPattern(row, m_session.Question.Mode[t.kind], m_session.Question.Tense[t.kind],
                                 t.kind == tkTraining1 ? m_session.Person : 0, m_session.Question.Male[t.kind]);
        pattern->patternWidget()->show();
        m_actConHelp->setChecked(true);
        // Training I gives its answer field the focus (the window while the
        // field is disabled); Training II and the multiple-choice window take
        // the focus as windows. The multiple-choice window's reload step is
        // not used here, as it would ask the next question.
        if (t.module == miTraining1)
            activeTarget(t.module)->focusAfterReload();
        else
            focusModuleWindow(t.module - 1);
        return;
    }
}

void TFormMain::MTable_ShowVerbClick()
{
    if (programState().ActiveModule >= miConjGer && programState().ActiveModule <= miConjLat) {
        if (TModuleCommands* t = activeTarget(programState().ActiveModule)) t->procVerbtable();
        return;
    }
    const QWidget* next = findChild<QToolButton*>(QStringLiteral("TBTraining_Next"));
    if (!next || !next->isEnabled()) return;
    const TLanguage lang = trainingLanguage();
    int kind = -1;
    if (programState().ActiveModule == miTraining1) kind = tkTraining1;
    else if (programState().ActiveModule == miTraining2) kind = tkTraining2;
    else if (programState().ActiveModule == miMultipleChoice) kind = tkMultipleChoice;
    if (kind < 0) {
        // No question to look up; a missing table is still reported.
        if (lang >= 0 && !programState().VerbtableExists[lang]) showVerbtableMissing(TLanguage(lang));
        return;
    }
    const int row = m_session.Question.VerbIndex[kind] & 0xFFFF;
    openVerbtableAt(this, lang, voiceOf(m_session.QuestionPassive), lang < 0 ? QString() : m_session.Verbs.VerbLists[lang].value(row));
}

void TFormMain::MTable_LangClick(TLanguage lang)
{
    if (programState().VerbtableExists[lang]) {
        HelpFileSwitch helpFile(programState().VerbtablePaths[lang]);
        // The start page of the verb table.
        applicationHelpCommand(this, HELP_FINDER, 0);
        return;
    }
    showVerbtableMissing(lang);
}

// ---- Help menu ---------------------------------------------------------------------------

void TFormMain::MHelp_ContentsClick()
{
    applicationHelpCommand(this, HELP_CONTENTS, HelpContextContents);
}

void TFormMain::MHelp_IndexClick()
{
    applicationHelpKeyword(this, QString());
}

QString TFormMain::homepageAddress() { return funcHomepageAddress(); }

void TFormMain::MHelp_HomepageClick()
{
    const QString address = homepageAddress();
    for (const QString& program : browserLaunchOrder())
        if (startProgram(program, {address})) return;
    showMessage(MsgType::Information,
                uiText("Konnte keinen Internet Browser finden!\rgeprüfte Browser: ",
                       "Couldn't find an Internet Browser!\rChecked browsers: ") +
                    checkedBrowserNames() + uiText("\r\rDie Seite ", "\r\rThe page ") + address +
                    uiText(" konnte nicht geladen werden!\r"
                           "Falls Sie einen anderen Browser benutzen, starten Sie diesen bitte manuell und "
                           "laden dann die Seite ",
                           " couldn't be loaded!\r"
                           "If you are using another browser, please start it manually and load the "
                           "Flexoro-page at ") +
                    address + QLatin1Char('.'),
                mbOK);
}

void TFormMain::MHelp_InfoClick() { runDialog(MainDialog::About); }
