// The main window: creation, activation and the deferred start, the
// shutdown, the window layout and the building of menus and tool bars.
#include "mainwindow/mainwindow.h"
#include "appcore/program.h"
#include "appcore/settings.h"
#include "guikit/programlogo.h"

#include "symbols/gui/formsymbol.h"
#include "statistics/core/counters.h"

#include "statistics/store/cardbox.h"
#include "appcore/optionstore.h"
#include "appcore/regwriters.h"
#include "appcore/settings.h"
#include "appcore/startup.h"
#include "statistics/store/statfile.h"
#include "appcore/trainingdata.h"
#include "appcore/trainingstate.h"
#include "appcore/uilanguage.h"
#include "appcore/verbset.h"
#include "engines/langmodule.h"
#include "guikit/htmlhelp.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "language/verbext.h"
#include "mainwindow/closerequests.h"
#include "mainwindow/mainwindow_status.h"
#include "mainwindow/toolbarstyle.h"
#include "options/gui/formoptions.h"
#include "engines/langmodule.h"
#include "platform/folderrights.h"
#include "platform/busy.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/textfile.h"
#include "verbfiles/core/dataexchange.h"
#include "platform/uitext.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

// ---- Seams ----------------------------------------------------------------------

namespace {

ProgramStarter& programStarter()
{
    static ProgramStarter starter;
    return starter;
}

} // namespace

ProgramStarter setProgramStarter(ProgramStarter starter)
{
    ProgramStarter previous = std::move(programStarter());
    programStarter() = std::move(starter);
    return previous;
}

bool startProgram(const QString& program, const QStringList& arguments)
{
    if (const ProgramStarter& s = programStarter()) return s(program, arguments);
    return QProcess::startDetached(program, arguments);
}

// ---- Creation ---------------------------------------------------------------------

namespace {

QString withoutAccelerator(QString caption)
{
    caption.remove(QLatin1Char('&'));
    return caption;
}

QSize screenSize()
{
    if (const QScreen* s = QGuiApplication::primaryScreen()) return s->geometry().size();
    return QSize(1280, 1024);
}

} // namespace

namespace {

// The answer counters of the statistics and the question voice of the
// training windows (in the session), for the data controller.
TDataControllerHooks dataControllerHooks(TTrainingSession& session)
{
    TDataControllerHooks hooks;
    hooks.saveCounters = [&session](TLanguage language) { procSaveCounters(session.Counters, language); };
    // Counts discarded are taken out of the totals the training stored them in.
    hooks.clearCounters = [&session] { procDiscardCounters(session.Counters, trainingLanguage()); };
    hooks.setTrainingPassive = [&session](bool passive) {
        session.QuestionPassive = session.TrainingPassive = passive;
    };
    return hooks;
}

} // namespace

TFormMain::TFormMain(QWidget* parent) : QMainWindow(parent), m_data(dataControllerHooks(m_session), m_session)
{
    setObjectName(QStringLiteral("FormMain"));
    setMainServices(this);
    m_timerStartApp.setObjectName(QStringLiteral("TimerStartApp"));
    m_timerStartApp.setSingleShot(true);
    m_timerStartApp.setInterval(5);
    connect(&m_timerStartApp, &QTimer::timeout, this, &TFormMain::TimerStartAppTimer);
    m_timerTrainingExpired.setObjectName(QStringLiteral("TimerTrainingExpired"));
    connect(&m_timerTrainingExpired, &QTimer::timeout, this, &TFormMain::TimerTrainingExpiredTimer);
    FormCreate();
}

TFormMain::~TFormMain()
{
    if (mainServices() == this) setMainServices(nullptr);
    // The module windows go with the frame's children, after this part of
    // the window is gone: their activation and state no longer reach it.
    if (m_mdi) {
        m_mdi->disconnect(this);
        for (QMdiSubWindow* sub : m_mdi->subWindowList()) sub->disconnect(this);
    }
}

void TFormMain::FormCreate()
{
    programState().UiLanguageRequest = true;
    FirstStart = true;
    ReactivateRequest = true;
    programState().ActiveModule = miNone;

    // Reading the options writes the default of every missing value; the
    // store file is written once, when all of them are read.
    RegistryWriteBatch storeWrites;
    procDetectMenuLanguage();
    procSetLanguageTexts();

    // The window's parts exist before the options are read, as the layout
    // and the option steps below set them.
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(m_mdi);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (sub && !sub->property("followedByTrainingBar").toBool()) {
            sub->setProperty("followedByTrainingBar", true);
            connect(sub, &QMdiSubWindow::windowStateChanged, this, &TFormMain::updateTrainingBar);
            // A window closed while minimised leaves its slot after it is gone.
            connect(sub, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, &TFormMain::updateTrainingBar); });
        }
        updateTrainingBar();
    });
    buildActions();
    buildMenus();
    buildToolBars();
    buildStatusBar();
    setWindowIcon(programIcon());
    setMouseTracking(true);

    changeProgramSettings([](TSettings& s) { s.Limits.Answers = s.Limits.Correct = s.Limits.Wrong = s.Limits.Minutes = 0; });

    // The shared lists start empty.
    releaseSharedObjects();
    m_session.Verbs.VerbRowCount = 0;
    m_session.Verbs.VerbCountByLanguage.fill(0);

    procReadOptions(QStringLiteral("common"));
    if (programState().OptionStoreFatal) {
        // The store cannot be written: the program ends (the box was shown).
        m_closed = true;
        return;
    }
    // What a save of the user's verb file cut short left next to it goes,
    // as the data files' leftovers went at the start; so does what an
    // import killed while it wrote the file's backup left.
    if (!verbFilePath().isEmpty()) {
        const QStringList verbFiles{verbFilePath(), verbFileBackupPath(verbFilePath())};
        removeStaleTempFilesOf(verbFiles);
        // The young ones go at the end of the run, once no save runs.
        for (const QString& file : verbFiles) noteFileOfOurs(file);
    }
    procReadOptions(QStringLiteral("statistics"));
    procReadCardBoxOptions(m_session.CardBox);
    procReadOptions(QStringLiteral("passive"));
    resize(1284, 739);   // kept when the store cannot be read
    procReadWindowSettings();
    // The special-character hot keys are registered here once the
    // special-character window exists (application-wide shortcuts).

    // The eight settings lists are read by the deferred start, once the
    // window is on the screen: nothing the window shows depends on them.
    applyUsEnglishImage();
    for (TLanguage lang : AllLanguages) procReadOptions(OptionSections[lang]);
    selectTrainingLanguageTables();

    fillStatusHints();
    setWindowTitle(uiText("Flexoro - der Konjugationstrainer", "Flexoro - the conjugation trainer"));
    setApplicationHelpFile(programPaths().ExeDir + QLatin1Char('/') + programHelpName(uiGerman()) + QStringLiteral(".chm"));
    installF1Help(this, HelpContextMainWindow);

    screenCheck();
    procCheckVerbtables();
    for (int n = 0; n < 4; ++n) {
        if (recentFiles()[n].isEmpty()) continue;
        m_recent[n]->setText(QStringLiteral("&%1  ").arg(n + 1) + funcShortenPath(recentFiles()[n]));
        m_recent[n]->setVisible(true);
    }
    m_holdCommandUpdates = true;
    installBuiltModules(this);
    m_holdCommandUpdates = false;
    updateCommandAvailability();
}

// The training language's section is read last, so the option globals that
// every language section writes hold its values; its engine supplies the
// captions.
void TFormMain::selectTrainingLanguageTables()
{
    const TLanguage lang = trainingLanguage();
    if (lang < 0) return;
    procReadOptions(OptionSections[lang]);
    procInitTables(TLanguage(lang));
    m_session.QuestionPassive = m_session.TrainingPassive = trainingChoices().PassiveByLanguage[lang];
}

void TFormMain::applyUsEnglishImage()
{
    // The picture goes to the button's action: the button takes its
    // action's picture again whenever the action changes.
    if (QAction* a = m_tbModulesEng ? m_tbModulesEng->defaultAction() : nullptr)
        a->setIcon(programPicture(engineSwitch(lgEng, "USEnglish") ? QStringLiteral("flag_us") : QStringLiteral("flag_eng")));
}

void TFormMain::fillStatusHints()
{
    StatusHintsMain[0] = uiText("Muttersprache => Trainingssprache", "mother tongue => training language");
    StatusHintsMain[1] = uiText("Aktuelle Verbdatei\r", "current verbfile: \r") + verbFilePath();
    StatusHintsMain[2] = uiText("Aktuelles Verbset / Anzahl Verben im Verbset", "current verbset / number of verbs in verbset");
    StatusHintsMain[3] = uiText("Training-Begrenzung: verbleibende Verben", "training-limitation: remaining verbs");
    StatusHintsMain[4] = uiText("Training-Begrenzung: verbleibende richtig gewusste Verben",
                                "training-limitation: remaining correctly known verbs");
    StatusHintsMain[5] = uiText("Training-Begrenzung: verbleibende nicht richtig gewusste Verben",
                                "training-limitation: remaining not correctly known verbs");
    StatusHintsMain[6] = uiText("Training-Begrenzung: verbleibende Restzeit", "training-limitation: remaining time");
    StatusHintsMain[7].clear();
}

void TFormMain::screenCheck()
{
    const QSize s = screenSize();
    if (programSettings().ChkScrRes != 1 || (s.width() >= 1280 && s.height() >= 1050)) return;
    changeProgramSettings([](TSettings& settings) { settings.ChkScrRes = 0; });
    procSaveChkScrRes();
    const QString w = QString::number(s.width()), h = QString::number(s.height());
    const QString text =
        uiText("Flexoro - Bildschirmauflösung\r\rDie aktuelle Bildschirmauflösung beträgt: ",
               "Flexoro - Screen Resolution\r\rThe current screen-resolution is: ") +
        w + QStringLiteral(" x ") + h +
        uiText(" Pixel.\r\rZur optimalen Darstellung aller Programmteile ist eine Auflösung\r"
               "von 1280 x 1050 Pixeln (oder höher) empfohlen.",
               " Pixel.\r\rTo show all program parts correctly, a resolution of\r"
               "at least 1280 x 1050 pixels is recommended.");
    showMessage(MsgType::Warning, text, mbOK);
}

void TFormMain::procSaveChkScrRes() { ::procSaveChkScrRes(); }

// ---- Activation and the deferred start -------------------------------------------

namespace {
// Keeps back the boxes that only inform (an OK button alone) while it lives
// and shows them, in order, when it ends; a box that asks goes through.
class HeldMessages {
public:
    HeldMessages()
    {
        m_previous = setMessageHandler([this](MsgType type, const QString& text, MsgButtons buttons, int help) {
            if (buttons == mbOK) {
                m_held.push_back({type, text, help});
                return MsgResult::OK;
            }
            if (m_previous) return m_previous(type, text, buttons, help);
            return (buttons & mbOK) ? MsgResult::OK : (buttons & mbYes) ? MsgResult::Yes : MsgResult::Cancel;
        });
    }
    ~HeldMessages()
    {
        setMessageHandler(std::move(m_previous));
        for (const Held& m : m_held) showMessage(m.type, m.text, mbOK, m.help);
    }
    bool any() const { return !m_held.empty(); }
    // Drops the boxes that name one of texts (another box has said it).
    void dropNaming(const QStringList& texts)
    {
        std::erase_if(m_held, [&](const Held& m) {
            return std::any_of(texts.cbegin(), texts.cend(), [&](const QString& t) { return m.text.contains(t); });
        });
    }

private:
    struct Held {
        MsgType type;
        QString text;
        int help;
    };
    MessageHandler m_previous;
    std::vector<Held> m_held;
};
} // namespace

// Fits the window into the work area of its screen, with its frame once the
// window system has framed it; false while the frame is not known yet.
bool TFormMain::placeInWorkArea()
{
    const QScreen* screen = QGuiApplication::screenAt(geometry().center());
    if (!screen) screen = QGuiApplication::screenAt(pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen || isMaximized() || isFullScreen()) return true;
    const QRect frameRect = frameGeometry(), client = geometry();
    const QMargins frame(client.left() - frameRect.left(), client.top() - frameRect.top(),
                         frameRect.right() - client.right(), frameRect.bottom() - client.bottom());
    const QRect place(pos(), size());
    const QRect fitted = funcPlaceInWorkArea(place, screen->availableGeometry(), frame);
    if (fitted.size() != size()) resize(fitted.size());
    if (fitted.topLeft() != pos()) move(fitted.topLeft());
    return !frame.isNull();
}

// After the first show the window manager puts its frame around the window
// a little later; the place is checked again until the frame is known.
void TFormMain::placeInWorkAreaWhenFramed(int tries)
{
    if (placeInWorkArea() || tries <= 0) return;
    QTimer::singleShot(50, this, [this, tries] { placeInWorkAreaWhenFramed(tries - 1); });
}

void TFormMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        QTimer::singleShot(0, this, [this] { placeInWorkAreaWhenFramed(40); });
        // The first activation may come late (or not at all) from some window
        // systems; the deferred start must not wait for it.
        FormActivate(this);
    }
}

void TFormMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate(this);
}

void TFormMain::FormActivate(QObject* sender)
{
    if (m_windows->closing()) return;
    StatusHintsMain[1] = uiText("Aktuelle Verbdatei\r", "current verbfile: \r") + verbFilePath();
    if (ReactivateRequest) m_timerStartApp.start();
}

void TFormMain::showFileNameInPanel1()
{
    const QString name = verbFilePath().mid(verbFilePath().lastIndexOf(QLatin1Char('/')) + 1);
    setStatusPanelText(1, name.isEmpty() ? uiText("keine Verbdatei geladen", "no verbfile loaded") : name);
}

void TFormMain::showSetInStatusBar()
{
    const TLanguage lang = trainingLanguage();
    programState().VerbsetCountText = QString::number(lang >= 0 ? m_session.Verbs.VerbCountByLanguage[verbCountIndex(TLanguage(lang))] : 0);
    setStatusPanelText(0, QStringLiteral(" ") + motherLanguageName() + QStringLiteral(" => ") + trainingLanguageName());
    setStatusPanelText(2, QStringLiteral(" ") + currentVerbset() + QStringLiteral("  (") + programState().VerbsetCountText + QLatin1Char(')'));
}

bool TFormMain::anyTrainingWindowOpen() const
{
    return m_windows->isOpen(miTraining1 - 1) || m_windows->isOpen(miTraining2 - 1) ||
           m_windows->isOpen(miMultipleChoice - 1);
}

void TFormMain::TimerStartAppTimer()
{
    m_timerStartApp.stop();
    // A modal dialog of the start (the tip) runs its own event loop, in which
    // the activation may start the timer again; that run waits for this one.
    if (m_inStartApp) return;
    // The first start waits (half a second at most) until the window is on
    // the screen, so that what it reports comes over the window.
    if (FirstStart && windowHandle() && !windowHandle()->isExposed() && m_exposeWaits < 100) {
        ++m_exposeWaits;
        m_timerStartApp.start();
        return;
    }
    m_inStartApp = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_inStartApp};
    showFileNameInPanel1();
    if (FirstStart) {
        {
            // The messages of the start-up load (a set over 1000 rows, a
            // damaged file) come once the window shows the loaded set.
            HeldMessages held;
            BusyCursor::Quiet quiet;
            for (TLanguage lang : AllLanguages) procLoadSettings(lang);
            // Only the homepage command starts a browser.
            procFindBrowsers();
            procLoadVerbset(m_session.CardBox, m_session.Verbs, currentVerbset(), true);
            if (verbFilePath().isEmpty()) {
                setStatusPanelText(1, uiText("keine Verbdatei geladen", "no verbfile loaded"));
                StatusHintsMain[1] = statusPanelText(1);
            }
            showSetInStatusBar();
            const bool statistics = funcLoadStatistics(m_session.CardBox, m_session.Verbs, statFilePath(), trainingLanguage(), false, false);
            // Without a writable data folder the start has said so once.
            if (!statistics && !programPaths().DataFolderUnwritable) {
                QByteArray bytes;
                const FileResult why = readFileBytes(statFilePath(), bytes);
                const QString reason = why.ok() ? QString() : readFailureReason(why);
                showMessage(MsgType::Error,
                            uiText("Statistische Daten für Verbdetails können nicht erfasst werden.\r"
                                   "Statistik-Datei konnte nicht geladen werden.\r",
                                   "Statistical data for verb-details cannot be recorded.\r"
                                   "Couldn't load the statistics-file.\r") +
                                funcShortenPath(statFilePath()) + (reason.isEmpty() ? QString() : QStringLiteral("\r\r") + reason) +
                                uiText("\r\rBitte überprüfen Sie die Einstellungen der Statistikdatei im Menü 'Module', "
                                       "'Verbauswahl, Karteikasten'.",
                                       "\r\rPlease check the settings of the statistics-file in menu 'Modules', "
                                       "'Verbselection, Card-Boxes'."),
                            mbOK);
            }
            if (!statistics) changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smRandom; });
            if (held.any()) repaint();
        }
        if (trainingOptions().Tips) runDialog(MainDialog::Tip);
        if (trainingOptions().Symbol) {
            if (TFormSymbol* symbols = symbolWindow()) symbols->showFromStart(false);
        }
        if (trainingOptions().Start1 && openModule(miTraining1 - 1, &m_timerStartApp) && trainingOptions().ConHelp)
            showPatternFor(tkTraining1, m_session.Person);
        if (trainingOptions().Start2 && openModule(miTraining2 - 1, &m_timerStartApp) && trainingOptions().ConHelp)
            showPatternFor(tkTraining2, 0);
        if (trainingOptions().Start3) openModule(miMultipleChoice - 1, &m_timerStartApp);
    } else if (ReactivateRequest) {
        static constexpr int trainingModules[] = {miTraining1, miTraining2, miMultipleChoice};
        bool reloaded = false;
        for (int id : trainingModules) {
            if (m_windows->isOpen(id - 1) && programState().ActiveModule == id && m_windows->window(id - 1)) {
                m_windows->window(id - 1)->FormActivate(&m_timerStartApp);
                m_windows->window(id - 1)->focusAfterReload();
                reloaded = true;
                break;
            }
        }
        // No training window to reload itself: the main window loads the
        // current set and its card box, so the status bar and the verb lists
        // follow the change at once.
        if (!reloaded && !anyTrainingWindowOpen() && !verbFilePath().isEmpty()) {
            procLoadVerbset(m_session.CardBox, m_session.Verbs, currentVerbset(), true);
            procRenewCardBox(m_session.CardBox, m_session.Verbs, true);
            showFileNameInPanel1();
            showSetInStatusBar();
        }
    }
    FirstStart = false;
    ReactivateRequest = false;
}

// Shows the pattern window for the current question of a training kind,
// when it has one.
void TFormMain::showPatternFor(int kind, int person)
{
    const int row = m_session.Question.VerbIndex[kind];
    const TLanguage lang = trainingLanguage();
    // Row 0 stands for a question not asked yet; a row the set does not
    // have shows nothing.
    if (row == 0 || lang < 0 || row < 0 || row >= m_session.Verbs.VerbLists[lang].size()) return;
    TPatternView* pattern = patternWindow();
    if (!pattern) return;
    m_actConHelp->setChecked(true);
    pattern->procShowPattern(row, m_session.Question.Mode[kind], m_session.Question.Tense[kind], person,
                             m_session.Question.Male[kind]);
    pattern->patternWidget()->show();
}

// ---- Shutdown ----------------------------------------------------------------------

bool TFormMain::closeModule(int slot)
{
    if (!m_windows->openWindow(slot)) return true;
    QWidget* w = m_windows->window(slot)->moduleWidget();
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) return sub->close();
    return w->close();
}

void TFormMain::focusModuleWindow(int slot)
{
    if (!m_windows->openWindow(slot)) return;
    QWidget* w = m_windows->window(slot)->moduleWidget();
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) {
            m_mdi->setActiveSubWindow(sub);
            break;
        }
    }
    // The window gets the keyboard back where it had it (an answer row at
    // its caret); a window that never had it takes it itself.
    QWidget* inside = w->focusWidget();
    (inside && w->isAncestorOf(inside) ? inside : w)->setFocus();
}

void TFormMain::closeEvent(QCloseEvent* event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    bool closing;
    {
        // A signal while the close asks (Retry / Close anyway) changes nothing.
        WindowCloseRunning running;
        closing = FormClose();
    }
    if (!closing) {
        event->ignore();
        return;
    }
    m_closed = true;
    event->accept();
    if (m_quitOnClose) quitAfterClose();
}

bool TFormMain::FormClose()
{
    for (int slot : {miConjPor - 1, miConjEng - 1})
        if (m_windows->openWindow(slot)) m_windows->window(slot)->disableInputForShutdown();

    // The search window keeps an invalid threshold, the editors their
    // unsaved changes, when the learner asks so: the shutdown stops.
    if (!closeModule(miSearch - 1)) return false;
    if (!closeModule(miVerbsets - 1)) return false;
    if (!closeModule(miVerbInfos - 1)) return false;
    if (TPatternView* pattern = m_windows->patternWindow(); pattern && pattern->patternWidget()->isVisible())
        pattern->patternWidget()->close();
    // The failures of the saves below are said in one box, with what a
    // close now loses (see warnOfUnsavedChanges).
    HeldMessages saveFailures;
    closeModule(miMultipleChoice - 1);

    saveProgramState();
    saveFailures.dropNaming(warnOfUnsavedChanges());
    releaseSharedObjects();
    // A reload still pending must not reach the windows after the shutdown.
    m_timerStartApp.stop();
    m_timerTrainingExpired.stop();
    m_windows->setClosing(true);
    return true;
}

void TFormMain::saveProgramState()
{
    procSaveWindowSettings();
    storeTrainingData();
    if (!verbFilePath().isEmpty()) procSaveVerbFileName();
    TTrainingLayout layout;
    if (m_windows->openWindow(miTraining1 - 1))
        layout.Training1InfoTop = m_windows->window(miTraining1 - 1)->infoPanelAtTop();
    if (m_windows->openWindow(miTraining2 - 1))
        layout.Training2InfoTop = m_windows->window(miTraining2 - 1)->infoPanelAtTop();
    procSaveTrainingLayout(layout);
}

bool TFormMain::saveForSession(bool commitData, bool mayAsk)
{
    if (m_closed) return true;
    // The editors keep their windows and, on No, their edits: the program
    // runs on after a checkpoint of the session. An editor whose save
    // failed (it has told why) keeps its edits, and the check goes on as
    // after No, so that everything else held is asked for and named too;
    // the session then does not end over those edits.
    bool editsHeld = false;
    auto take = [&editsHeld](EditsAtSessionSave result) {
        editsHeld = editsHeld || result == EditsAtSessionSave::SaveFailed;
        return result != EditsAtSessionSave::Cancelled;
    };
    if (commitData) {
        for (int slot : {miVerbsets - 1, miVerbInfos - 1})
            if (TModuleCommands* window = m_windows->openWindow(slot); window && !take(window->saveForSession(mayAsk))) return false;
        // The options dialog's changes not applied are taken as the editors' are.
        for (TFormOptions* options : findChildren<TFormOptions*>())
            if (options->isVisible() && !take(options->saveForSession(mayAsk))) return false;
    }
    // What the disk does not take (a full disk, a read-only folder) is named
    // in one box, as at the close, where the session lets the program ask;
    // otherwise it stays held, and the next save or the close tries it again.
    HeldMessages saveFailures;
    saveProgramState();
    if (!mayAsk) {
        retryHeldStatistics();
        retryRegistrySave();
        // A session that allows errors only is asked once something is held.
        if (!commitData || (heldStatistics().isEmpty() && !registryChangesUnsaved()) || !sessionAllowsErrorBox()) return true;
    }
    bool cancelled = false;
    saveFailures.dropNaming(warnOfUnsavedChanges(saveRequestEndsSession() ? UnsavedAt::SessionEnd : UnsavedAt::Checkpoint, &cancelled));
    return !cancelled && !editsHeld;
}

namespace {
// What a close now loses, file by file: the file (shortened), what of it is
// unsaved, and why its last save failed. At a checkpoint of the session
// nothing ends: the text says that the changes stay held; before the
// session's end it says what Cancel does.
QString unsavedChangesText(const QList<THeldStatistics>& statistics, bool store, const FileResult& storeWhy,
                           bool checkpoint, bool sessionEnd)
{
    QStringList parts;
    // A folder that cannot be written is named as what to make writable.
    QStringList folders;
    auto noteFolder = [&folders](const QString& path) {
        if (const QString folder = unwritableFolderOf(path); !folder.isEmpty() && !folders.contains(folder)) folders << folder;
    };
    for (const THeldStatistics& file : statistics) {
        noteFolder(file.path);
        QString part = funcShortenPath(file.path);
        for (const THeldStatistics::Section& s : file.sections) {
            QString what;
            if (s.deleted) what = uiText("das Löschen der Statistik", "the deletion of its statistics");
            if (s.deleted && s.verbs > 0) what += uiText(" und ", " and ");
            if (s.verbs > 0)
                what += uiText(QStringLiteral("die Antworten zu %1 %2"), QStringLiteral("the answers for %1 %2"))
                            .arg(s.verbs)
                            .arg(s.verbs == 1 ? uiText("Verb", "verb") : uiText("Verben", "verbs"));
            part += QStringLiteral("\r   ") + languageName(s.language) + QStringLiteral(": ") + what;
        }
        parts << part + failureReasonPart(file.why);
    }
    if (store) noteFolder(registryFilePath(RegRoot::CurrentUser));
    if (store)
        parts << funcShortenPath(registryFilePath(RegRoot::CurrentUser)) +
                     uiText("\r   die Optionen und die Antwortzähler", "\r   the options and the answer counters") +
                     failureReasonPart(storeWhy);
    return (checkpoint ? uiText("Flexoro konnte diese Änderungen nicht speichern; Flexoro behält sie, solange es läuft, und versucht "
                                "es beim nächsten Speichern und beim Beenden erneut:\r\r",
                                "Flexoro could not save these changes; Flexoro keeps them while it runs and tries again at its next "
                                "save and when it closes:\r\r")
                       : uiText("Flexoro konnte diese Änderungen nicht speichern; sie gehen verloren, wenn Flexoro jetzt beendet wird:\r\r",
                                "Flexoro could not save these changes; they are lost if Flexoro closes now:\r\r")) +
           parts.join(QStringLiteral("\r\r")) +
           (folders.isEmpty()
                ? uiText("\r\rSchaffen Sie Platz auf dem Datenträger (oder machen Sie die Dateien beschreibbar) und wählen Sie "
                         "'Wiederholen'.",
                         "\r\rFree space on the disk (or make the files writable), then choose 'Retry'.")
                : uiText("\r\rMachen Sie den Ordner ", "\r\rMake the folder ") + folders.join(uiText(" und den Ordner ", " and the folder ")) +
                      uiText(" beschreibbar und wählen Sie 'Wiederholen'.", " writable, then choose 'Retry'.")) +
           (checkpoint ? uiText("\r'OK' lässt Flexoro mit diesen Änderungen weiterlaufen; sie bleiben vorerst ungespeichert.",
                                "\r'OK' lets Flexoro run on with these changes; they stay unsaved for now.")
                       : uiText("\r'Trotzdem beenden' beendet Flexoro ohne diese Änderungen.",
                                "\r'Close anyway' closes Flexoro without these changes.")) +
           (sessionEnd
                ? uiText("\r'Abbrechen' lässt Flexoro mit diesen Änderungen geöffnet; die Abmeldung wird abgebrochen.",
                         "\r'Cancel' keeps Flexoro open with these changes; the logout is cancelled.")
                : QString());
}
} // namespace

QStringList TFormMain::warnOfUnsavedChanges(UnsavedAt at, bool* cancelled)
{
    const bool sessionSave = at != UnsavedAt::Close;
    const MsgButtons buttons = at == UnsavedAt::Checkpoint ? mbRetry | mbOK
                               : at == UnsavedAt::SessionEnd ? mbRetryCloseAnyway | mbCancel
                                                             : mbRetryCloseAnyway;
    // Options held since a failed save are tried once more, as the card box
    // was: there may be space again.
    retryRegistrySave();
    QStringList named;
    for (;;) {
        const QList<THeldStatistics> statistics = heldStatistics();
        FileResult storeWhy;
        const bool store = registryChangesUnsaved(&storeWhy);
        if (statistics.isEmpty() && !store) return named;
        for (const THeldStatistics& file : statistics) named << funcShortenPath(file.path);
        if (store) named << funcShortenPath(registryFilePath(RegRoot::CurrentUser));
        const MsgResult r = showMessage(MsgType::Warning, unsavedChangesText(statistics, store, storeWhy, at == UnsavedAt::Checkpoint, at == UnsavedAt::SessionEnd), buttons);
        if (sessionSave && r != MsgResult::Retry) {
            // The program runs on: what is held stays held. Close anyway
            // lets the session end; its close tries the saves once more.
            if (cancelled) *cancelled = r == MsgResult::Cancel;
            return named;
        }
        if (r != MsgResult::Retry) {
            dropHeldStatistics();
            return named;
        }
        retryHeldStatistics();
        retryRegistrySave();
    }
}

void TFormMain::releaseSharedObjects()
{
    for (auto& l : m_session.Verbs.VerbLists) l.clear();
    for (auto& l : m_session.Verbs.VerbFlagLists) l.clear();
    m_session.Verbs.MotherVerbs.clear();
    m_session.Verbs.TrainingVerbs.clear();
    m_session.Verbs.MotherVerbFlags.clear();
    m_session.Verbs.TrainingVerbFlags.clear();
    m_session.AnswerLog.clear();
    m_session.CardBox.CardVerbs.clear();
    m_session.CardBox.CardCounters.clear();
    m_session.CardBox.CardBoxes.clear();
}

// ---- Window layout ------------------------------------------------------------------

QToolBar* TFormMain::toolBar(int id) const { return (id >= 0 && id < 3) ? m_bars[id] : nullptr; }

void TFormMain::procReadWindowSettings()
{
    TMainWindowSettings s;
    for (int p = 0; p < 3; ++p) s.BarId[p] = uint8_t(m_barIds[p]);
    const QSize screen = screenSize();
    ::procReadWindowSettings(s, screen.width(), screen.height());
    for (int p = 0; p < 3; ++p) m_barIds[p] = s.BarId[p];
    if (s.BoundsRead) {
        // A place stored on a larger screen (or a damaged one) is brought
        // into the work area, so that the frame and the status bar show.
        resize(s.Width, s.Height);
        move(s.Left, s.Top);
        placeInWorkArea();
    }
    m_actSBDefault->setChecked(s.SymbolBars & 1);
    m_actSBModules->setChecked(s.SymbolBars & 2);
    m_actSBTraining->setChecked(s.SymbolBars & 4);

    // Each bar whose id a position names moves to that position, in the
    // order of the ids; a bar that no position names stays where it is.
    std::array<int, 3> order = m_order;
    std::array<int, 3> breaks{};
    for (int id = 0; id < 3; ++id) breaks[id] = m_breaks[id];
    for (int id = 0; id < 3; ++id) {
        int position = -1;
        for (int p = 0; p < 3; ++p)
            if (id == s.BarId[p]) { position = p; break; }
        if (position < 0) continue;
        breaks[id] = s.BarBreak[position] == 1;
        auto it = std::find(order.begin(), order.end(), id);
        const int from = int(it - order.begin());
        if (from < position)
            std::rotate(order.begin() + from, order.begin() + from + 1, order.begin() + position + 1);
        else if (from > position)
            std::rotate(order.begin() + position, order.begin() + from, order.begin() + from + 1);
    }
    // The bars stand in their design order since they were built: taken
    // out and put back only when the stored order differs.
    if (order != m_order || breaks != m_breaks) arrangeToolBars(order, breaks);
    // A bar not hidden shows with the window; only a bar whose state changes
    // is told (one told to show now would be polished and laid out twice).
    const std::array<bool, 3> shown = {m_actSBDefault->isChecked(), m_actSBModules->isChecked(),
                                       m_actSBTraining->isChecked()};
    for (int id = 0; id < 3; ++id)
        if (m_bars[id]->isHidden() == shown[id]) m_bars[id]->setVisible(shown[id]);
}

void TFormMain::arrangeToolBars(const std::array<int, 3>& order, const std::array<int, 3>& breaks)
{
    std::array<bool, 3> visible;
    for (int id = 0; id < 3; ++id) {
        visible[id] = !m_bars[id]->isHidden();
        removeToolBar(m_bars[id]);
    }
    for (int p = 0; p < 3; ++p) {
        const int id = order[p];
        if (p > 0 && breaks[id]) addToolBarBreak(Qt::TopToolBarArea);
        addToolBar(Qt::TopToolBarArea, m_bars[id]);
        m_bars[id]->setVisible(visible[id]);
    }
    m_order = order;
    m_breaks = breaks;
}

// The bars by position as they stand now: the shown bars in their on-screen
// order (row by row, left to right), the hidden ones where they were.
std::array<int, 3> TFormMain::currentBandOrder() const
{
    std::array<int, 3> order = m_order;
    std::vector<int> shown;
    std::vector<int> positions;
    for (int p = 0; p < 3; ++p) {
        if (!m_bars[order[p]]->isHidden()) {
            shown.push_back(order[p]);
            positions.push_back(p);
        }
    }
    std::stable_sort(shown.begin(), shown.end(), [this](int a, int b) {
        const QRect ra = m_bars[a]->geometry(), rb = m_bars[b]->geometry();
        if (ra.top() != rb.top()) return ra.top() < rb.top();
        return ra.left() < rb.left();
    });
    for (size_t i = 0; i < shown.size(); ++i) order[positions[i]] = shown[i];
    return order;
}

void TFormMain::procSaveWindowSettings()
{
    TMainWindowSettings s;
    s.SymbolBars = uint8_t((m_actSBDefault->isChecked() ? 1 : 0) | (m_actSBModules->isChecked() ? 2 : 0) |
                           (m_actSBTraining->isChecked() ? 4 : 0));
    const std::array<int, 3> order = currentBandOrder();
    for (int p = 0; p < 3; ++p) {
        const int id = order[p];
        s.BarId[p] = uint8_t(id);
        s.BarBreak[p] = (p > 0 && toolBarBreak(m_bars[id])) ? 1 : 0;
        if (p > 0 && m_bars[id]->isHidden()) s.BarBreak[p] = m_breaks[id] ? 1 : 0;
    }
    s.BoundsRead = true;
    s.Width = width();
    s.Height = height();
    s.Top = y();
    s.Left = x();
    const QSize screen = screenSize();
    ::procSaveWindowSettings(s, screen.width(), screen.height());
}

void TFormMain::mouseMoveEvent(QMouseEvent* event)
{
    unsetCursor();
    QMainWindow::mouseMoveEvent(event);
}

// ---- Menus and tool bars ------------------------------------------------------------

QAction* TFormMain::makeAction(const char* name, const char* german, const char* english, const QKeySequence& shortcut,
                               void (TFormMain::*slot)())
{
    auto* a = new QAction(uiText(german, english), this);
    a->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) {
        a->setShortcut(shortcut);
        // The key works before the command's menu was first opened, and
        // while its tool bar is hidden.
        addAction(a);
    }
    a->setToolTip(withoutAccelerator(a->text()));
    if (slot) connect(a, &QAction::triggered, this, slot);
    m_actions.insert(a->objectName(), a);
    return a;
}

QAction* TFormMain::action(const QString& name) const { return m_actions.value(name); }

void TFormMain::buildActions()
{
    // File
    makeAction("MFile_NewFile", "&Neue Verbdatei...", "&New Verbfile...", QKeySequence(Qt::CTRL | Qt::Key_N),
               &TFormMain::MFile_NewFileClick);
    makeAction("MFile_LoadFile", "Verbdatei &laden...", "&Open Verbfile...", QKeySequence(Qt::CTRL | Qt::Key_L),
               &TFormMain::MFile_LoadFileClick);
    makeAction("MFile_LoadDefFile", "Flexoro S&tandard-Verbdatei laden...", "Open Flexoro &Default Verbfile...", {},
               &TFormMain::MFile_LoadDefFileClick);
    makeAction("MFile_SaveFile", "Verbdatei / Verbinfo-Datei &speichern", "&Save Verbfile / Verbinfo File",
               QKeySequence(Qt::CTRL | Qt::Key_S), &TFormMain::MFile_SaveFileClick)->setEnabled(false);
    makeAction("MFile_SaveFileAs", "Verbdatei speichern &unter...", "Save Verbfile &As...", {},
               &TFormMain::MFile_SaveFileAsClick);
    for (int n = 0; n < 4; ++n) {
        const QByteArray name = "MFile_RecFile" + QByteArray::number(n + 1);
        QAction* a = makeAction(name.constData(), "", "", {}, nullptr);
        a->setText(QStringLiteral("&%1").arg(n + 1));
        a->setVisible(n == 0);
        connect(a, &QAction::triggered, this, [this, n] { MFile_RecFileClick(n + 1); });
        m_recent[n] = a;
    }
    makeAction("MFile_Favorites", "&Favoriten verwalten...", "&Manage Favourites...", {}, &TFormMain::MFile_FavoritesClick);
    makeAction("MFile_Import", "Daten &importieren", "&Import Data", {}, &TFormMain::MFile_ImportClick);
    makeAction("MFile_Export", "Daten &exportieren", "&Export Data", {}, &TFormMain::MFile_ExportClick);
    makeAction("MFile_Print", "&Drucken...", "&Print...", QKeySequence(Qt::CTRL | Qt::Key_P), &TFormMain::MFile_PrintClick)
        ->setEnabled(false);
    makeAction("MFile_Exit", "&Beenden", "E&xit", {}, nullptr);
    connect(action(QStringLiteral("MFile_Exit")), &QAction::triggered, this, &QWidget::close);

    // Edit
    makeAction("MEdit_Verbsets", "&Training-Verbsets der aktuellen Verbdatei bearbeiten", "&Administer verbsets of current verbfile", {}, nullptr);
    connect(action(QStringLiteral("MEdit_Verbsets")), &QAction::triggered, this,
            [this] { openModuleCommand(miVerbsets - 1, sender()); });
    makeAction("MEdit_Verbinfos", "&Unregelmäßige Verb-Infos bearbeiten", "Administer verb-&infos", {}, nullptr);
    connect(action(QStringLiteral("MEdit_Verbinfos")), &QAction::triggered, this,
            [this] { openModuleCommand(miVerbInfos - 1, sender()); });
    makeAction("MEdit_NewLine", "&Neue Zeile anhängen", "Append &new line", {}, &TFormMain::MEdit_NewLineClick);
    makeAction("MEdit_DelLine", "&Zeile(n) löschen", "&Delete line(s)", {}, &TFormMain::MEdit_DelLineClick);
    makeAction("MEdit_DelDblLine", "&Doppelte Zeilen löschen", "Delete d&uplicate lines", {}, &TFormMain::MEdit_DelDblLineClick);
    makeAction("MEdit_Copy", "&Kopieren", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), &TFormMain::MEdit_CopyClick);
    makeAction("MEdit_Paste", "E&infügen", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), &TFormMain::MEdit_PasteClick);
    makeAction("MEdit_Delete", "&Löschen", "De&lete", QKeySequence(Qt::CTRL | Qt::Key_Delete), &TFormMain::MEdit_DeleteClick);
    makeAction("MEdit_Sort", "&Sortieren", "&Sort", {}, &TFormMain::MEdit_SortClick);
    for (const char* n : {"MEdit_NewLine", "MEdit_DelLine", "MEdit_DelDblLine", "MEdit_Copy", "MEdit_Paste",
                          "MEdit_Delete", "MEdit_Sort"})
        action(QLatin1String(n))->setEnabled(false);
    m_actSBDefault = makeAction("MEdit_SBDefault", "&Standard", "&Standard", {}, &TFormMain::MEdit_SBDefaultClick);
    m_actSBTraining = makeAction("MEdit_SBTraining", "&Konjugationstraining", "&Conjugation training", {},
                                 &TFormMain::MEdit_SBTrainingClick);
    m_actSBModules = makeAction("MEdit_SBModules", "&Module", "&Modules", {}, &TFormMain::MEdit_SBModulesClick);
    for (QAction* a : {m_actSBDefault, m_actSBTraining, m_actSBModules}) {
        a->setCheckable(true);
        a->setChecked(true);
    }

    // Modules
    struct ModuleAction {
        const char* name;
        const char* german;
        const char* english;
        int slot;
    };
    static const ModuleAction modules[] = {
        {"MModules_Training", "&Konjugationstraining I", "Conjugation training &I", miTraining1 - 1},
        {"MModules_Training2", "Konjugations&training II", "Conjugation &training II", miTraining2 - 1},
        {"MModules_Multi", "&Multiple-Choice Test", "&Multiple-choice test", miMultipleChoice - 1},
        {"MModules_Search", "&Infinitiv von Verben suchen", "&Search infinitive of verbs", miSearch - 1},
        {"MExtras_OldVerbs", "&Zuletzt geprüfte Verben zeigen", "Show last &checked verbs", miAnswerLog - 1},
    };
    for (const ModuleAction& m : modules) {
        QAction* a = makeAction(m.name, m.german, m.english, {}, nullptr);
        const int slot = m.slot;
        connect(a, &QAction::triggered, this, [this, slot] { openModuleCommand(slot, sender()); });
    }
    static const char* const conjNames[LanguageCount] = {"MModules_ConjGer", "MModules_ConjDut", "MModules_ConjEng",
                                                         "MModules_ConjFra", "MModules_ConjIta", "MModules_ConjPor",
                                                         "MModules_ConjSpa", "MModules_ConjLat"};
    static const char* const tableNames[LanguageCount] = {"MTable_Ger", "MTable_Dut", "MTable_Eng", "MTable_Fra",
                                                          "MTable_Ita", "MTable_Por", "MTable_Spa", "MTable_Lat"};
    static const char* const germanLangAccel[LanguageCount] = {"&Deutsch", "&Niederländisch", "&Englisch", "&Französisch",
                                                               "&Italienisch", "&Portugiesisch", "&Spanisch", "&Latein"};
    static const char* const englishLangAccel[LanguageCount] = {"&German", "&Dutch", "&English", "&French",
                                                                "&Italian", "&Portuguese", "&Spanish", "&Latin"};
    for (TLanguage lang : AllLanguages) {
        QAction* a = makeAction(conjNames[lang], germanLangAccel[lang], englishLangAccel[lang], {}, nullptr);
        connect(a, &QAction::triggered, this, [this, lang] { MModules_ConjClick(lang); });
        const QByteArray german = QByteArray("Verbtabelle ") + germanLangAccel[lang];
        const QByteArray english = QByteArray("Verb table ") + englishLangAccel[lang];
        QAction* t = makeAction(tableNames[lang], german.constData(), english.constData(), {}, nullptr);
        connect(t, &QAction::triggered, this, [this, lang] { MTable_LangClick(lang); });
    }
    makeAction("MModules_Stat1", "&Statistik", "St&atistics", {}, &TFormMain::MModules_Stat1Click);
    makeAction("MModules_Stat2", "&Verbauswahl, Karteikasten", "&Verbselection, Card-Boxes", {}, &TFormMain::MModules_Stat2Click);

    // Verb tables
    m_actConHelp = makeAction("MTable_ConHelp", "&Konjugationsmuster zeigen", "Show &conjugation pattern",
                              QKeySequence(Qt::Key_F3), &TFormMain::MTable_ConHelpClick);
    m_actConHelp->setCheckable(true);
    m_actConHelp->setEnabled(false);
    m_actConHelp->setToolTip(uiText("Konjugationsmuster zeigen (F3)", "Show conjugation pattern (F3)"));
    makeAction("MTable_ShowVerb", "Gesuchtes &Verb in Verbtabelle zeigen", "Show current &verb in verb table",
               QKeySequence(Qt::Key_F4), &TFormMain::MTable_ShowVerbClick)
        ->setEnabled(false);

    // Extras
    makeAction("MExtras_Options", "Konjugationstraining, &Optionen", "Conjugation training, &Options", {},
               &TFormMain::MExtras_OptionsClick)
        ->setToolTip(uiText("Optionen für das Konjugationstraining einstellen", "Set the options of the conjugation training"));
    makeAction("MExtras_Limit", "&Training begrenzen", "&Limit training", QKeySequence(Qt::Key_F5),
               &TFormMain::MExtras_LimitClick);
    makeAction("MExtras_Symbol", "Sonderzeichen &einfügen", "&Insert special characters", QKeySequence(Qt::Key_F6),
               &TFormMain::MExtras_SymbolClick);
    makeAction("MExtras_Symbol2", "&Sonderzeichen, Tastaturkürzel", "Special characters, &shortcuts", {}, nullptr);
    connect(action(QStringLiteral("MExtras_Symbol2")), &QAction::triggered, this, [this] { runDialog(MainDialog::HotkeyDialog); });
    makeAction("MExtras_tipp", "&Lerntipp zeigen", "Show learning &tip", {}, &TFormMain::MExtras_tippClick);

    // Help
    makeAction("MHelp_Contents", "&Inhalt", "&Contents", {}, &TFormMain::MHelp_ContentsClick);
    makeAction("MHelp_Index", "I&ndex", "&Index", {}, &TFormMain::MHelp_IndexClick);
    makeAction("MHelp_Homepage", "&Flexoro - Homepage", "&Flexoro - Homepage", {}, &TFormMain::MHelp_HomepageClick);
    makeAction("MHelp_Info", "Inf&o...", "&About...", {}, &TFormMain::MHelp_InfoClick);

    // Training commands: enabled by the training windows.
    struct TrainingAction {
        const char* name;
        const char* german;
        const char* english;
        QKeySequence key;
        void (TFormMain::*slot)();
    };
    const TrainingAction training[] = {
        {"NextVerbAll", "Nächstes Verb (Return), ", "Next verb (Return), ", QKeySequence(Qt::ALT | Qt::Key_N),
         &TFormMain::TBTraining_NextClick},
        {"TBTraining_CheckAction", "Eingabe prüfen (Return)", "Check the answer (Return)", {}, &TFormMain::TBTraining_CheckClick},
        {"TransVerbAll", "Verb übersetzen (/), ", "Translate verb (/), ", QKeySequence(Qt::ALT | Qt::Key_T),
         &TFormMain::TBTraining_TranslateClick},
        {"ShowSolAll", "Lösung zeigen (*), ", "Show solution (*), ", QKeySequence(Qt::ALT | Qt::Key_L),
         &TFormMain::TBTraining_SolutionClick},
        {"VerbKnownAll", "Verb gewusst (+), ", "Verb known (+), ", QKeySequence(Qt::ALT | Qt::Key_O),
         &TFormMain::TBTraining_TrueClick},
        {"VerbNotKnownAll", "Verb nicht gewusst (-), ", "Verb not known (-), ", QKeySequence(Qt::ALT | Qt::Key_K),
         &TFormMain::TBTraining_FalseClick},
        {"TBTraining_TableAction", "Verb in Verbtabelle zeigen (F4)", "Show verb in verb table (F4)", {},
         &TFormMain::TBTraining_TableClick},
    };
    for (const TrainingAction& t : training) {
        QAction* a = makeAction(t.name, t.german, t.english, t.key, t.slot);
        QString hint = a->text();
        if (!t.key.isEmpty()) hint += t.key.toString(QKeySequence::NativeText);
        a->setToolTip(hint);
        a->setEnabled(false);
        // The short-cuts keep working while the training bar is hidden.
        addAction(a);
    }
}

void TFormMain::buildMenus()
{
    auto add = [this](QMenu* menu, const char* name) { menu->addAction(action(QLatin1String(name))); };
    auto menu = [this](const char* name, const char* german, const char* english) {
        QMenu* m = menuBar()->addMenu(uiText(german, english));
        m->setObjectName(QLatin1String(name));
        return m;
    };
    // A menu's entries are put in when it first opens; its title is in the
    // bar from the start, and the commands with a key are reached through
    // the window until then (makeAction).
    auto onFirstOpening = [this](QMenu* m, auto&& fill) {
        connect(m, &QMenu::aboutToShow, this, [m, fill] { fill(m); }, Qt::SingleShotConnection);
    };

    onFirstOpening(menu("MFile", "&Datei", "&File"), [this, add](QMenu* file) {
        for (const char* n : {"MFile_NewFile", "MFile_LoadFile", "MFile_LoadDefFile", "MFile_SaveFile", "MFile_SaveFileAs"})
            add(file, n);
        file->addSeparator();
        QMenu* recent = file->addMenu(uiText("&Zuletzt verwendete Verbdateien", "&Recently Used Verbfiles"));
        recent->setObjectName(QStringLiteral("MFile_Recent"));
        for (QAction* a : m_recent) recent->addAction(a);
        add(file, "MFile_Favorites");
        file->addSeparator();
        add(file, "MFile_Import");
        add(file, "MFile_Export");
        file->addSeparator();
        add(file, "MFile_Print");
        file->addSeparator();
        add(file, "MFile_Exit");
    });

    onFirstOpening(menu("MEdit", "&Bearbeiten", "&Edit"), [this, add](QMenu* edit) {
        add(edit, "MEdit_Verbsets");
        add(edit, "MEdit_Verbinfos");
        edit->addSeparator();
        for (const char* n : {"MEdit_NewLine", "MEdit_DelLine", "MEdit_DelDblLine"}) add(edit, n);
        edit->addSeparator();
        for (const char* n : {"MEdit_Copy", "MEdit_Paste", "MEdit_Delete", "MEdit_Sort"}) add(edit, n);
        edit->addSeparator();
        QMenu* bars = edit->addMenu(uiText("Sym&bolleisten", "&Toolbars"));
        bars->setObjectName(QStringLiteral("MEdit_SymbolBars"));
        bars->addAction(m_actSBDefault);
        bars->addAction(m_actSBTraining);
        bars->addAction(m_actSBModules);
    });

    onFirstOpening(menu("MModules", "&Module", "&Modules"), [add](QMenu* modules) {
        for (const char* n : {"MModules_Training", "MModules_Training2", "MModules_Multi"}) add(modules, n);
        modules->addSeparator();
        QMenu* conj = modules->addMenu(uiText("&Beliebiges Verb konjugieren", "&Conjugate any verb"));
        conj->setObjectName(QStringLiteral("MModules_Conj"));
        for (const char* n : {"MModules_ConjGer", "MModules_ConjDut", "MModules_ConjEng", "MModules_ConjFra",
                              "MModules_ConjIta", "MModules_ConjPor", "MModules_ConjSpa", "MModules_ConjLat"})
            add(conj, n);
        add(modules, "MModules_Search");
        modules->addSeparator();
        add(modules, "MModules_Stat1");
        add(modules, "MModules_Stat2");
    });

    onFirstOpening(menu("MTable", "&Verbtabellen", "&Verb tables"), [add](QMenu* table) {
        add(table, "MTable_ConHelp");
        add(table, "MTable_ShowVerb");
        table->addSeparator();
        for (const char* n : {"MTable_Ger", "MTable_Dut", "MTable_Eng", "MTable_Fra", "MTable_Ita", "MTable_Por",
                              "MTable_Spa", "MTable_Lat"})
            add(table, n);
    });

    // The verb-set choice of the status bar, reachable from the keyboard.
    buildVerbsetPopup();
    m_popupVerbset->setTitle(uiText("&Verbset wählen", "Choose &verbset"));
    onFirstOpening(menu("MExtras", "E&xtras", "E&xtras"), [this, add](QMenu* extras) {
        add(extras, "MExtras_Options");
        add(extras, "MExtras_Limit");
        extras->addSeparator();
        add(extras, "MExtras_Symbol");
        add(extras, "MExtras_Symbol2");
        extras->addSeparator();
        add(extras, "MExtras_OldVerbs");
        add(extras, "MExtras_tipp");
        extras->addSeparator();
        extras->addMenu(m_popupVerbset)->setObjectName(QStringLiteral("MExtras_Verbset"));
    });

    QMenu* window = menu("MWindow", "&Fenster", "&Window");
    connect(window, &QMenu::aboutToShow, this, [this, window] { fillWindowMenu(window); });
    fillWindowMenu(window);

    onFirstOpening(menu("MHelp", "&Hilfe", "&Help"), [add](QMenu* help) {
        add(help, "MHelp_Contents");
        add(help, "MHelp_Index");
        help->addSeparator();
        add(help, "MHelp_Homepage");
        help->addSeparator();
        add(help, "MHelp_Info");
    });
}

// The window menu: the child-window arrangements and the open child windows.
void TFormMain::fillWindowMenu(QMenu* menu)
{
    menu->clear();
    auto item = [this, menu](const char* german, const char* english, auto&& f) {
        QAction* a = menu->addAction(uiText(german, english));
        connect(a, &QAction::triggered, this, f);
        return a;
    };
    item("Ü&berlappend", "&Cascade", [this] { m_mdi->cascadeSubWindows(); })->setObjectName(QStringLiteral("MWindow_Cascade"));
    item("Hori&zontal anordnen", "Tile &horizontally", [this] { tileSubWindows(true); })
        ->setObjectName(QStringLiteral("MWindow_TileHorizontal"));
    item("&Vertikal anordnen", "Tile &vertically", [this] { tileSubWindows(false); })
        ->setObjectName(QStringLiteral("MWindow_TileVertical"));
    item("&Alle verkleinern", "&Minimize all", [this] {
        for (QMdiSubWindow* w : m_mdi->subWindowList()) w->showMinimized();
    })->setObjectName(QStringLiteral("MWindow_MinimizeAll"));
    item("Symbole an&ordnen", "&Arrange icons", [this] { arrangeIcons(); })->setObjectName(QStringLiteral("MWindow_ArrangeIcons"));
    const QList<QMdiSubWindow*> windows = m_mdi->subWindowList();
    if (!windows.isEmpty()) menu->addSeparator();
    int n = 0;
    for (QMdiSubWindow* w : windows) {
        // Digits 1..9 are the accelerators; later windows have none.
        ++n;
        QString caption = w->windowTitle();
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* a = menu->addAction((n <= 9 ? QStringLiteral("&%1 ").arg(n) : QStringLiteral("%1 ").arg(n)) + caption);
        a->setCheckable(true);
        a->setChecked(w == m_mdi->activeSubWindow());
        connect(a, &QAction::triggered, this, [this, w] {
            if (w->isMinimized()) w->showNormal();
            m_mdi->setActiveSubWindow(w);
        });
    }
}

// Tiles the child windows that are not minimised: one above the other
// (horizontally) or side by side (vertically).
void TFormMain::tileSubWindows(bool horizontal)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* w : m_mdi->subWindowList())
        if (!w->isMinimized()) windows << w;
    if (windows.isEmpty()) return;
    const QRect area = m_mdi->viewport()->rect();
    const int n = int(windows.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* w = windows[i];
        w->showNormal();
        if (horizontal)
            w->setGeometry(0, area.height() * i / n, area.width(), area.height() / n);
        else
            w->setGeometry(area.width() * i / n, 0, area.width() / n, area.height());
    }
}

// Puts the minimised child windows in a row along the bottom edge.
void TFormMain::arrangeIcons()
{
    int x = 0;
    const QRect area = m_mdi->viewport()->rect();
    for (QMdiSubWindow* w : m_mdi->subWindowList()) {
        if (!w->isMinimized()) continue;
        if (x + w->width() > area.width() && x > 0) x = 0;
        w->move(x, area.height() - w->height());
        x += w->width();
    }
}

void TFormMain::buildToolBars()
{
    m_toolBarStyle = new TToolBarStyle(QStyleFactory::create(QApplication::style()->name()));
    m_toolBarStyle->setParent(this);
    auto bar = [this](int id, const char* name, const char* german, const char* english) {
        auto* tb = new QToolBar(uiText(german, english), this);
        tb->setObjectName(QLatin1String(name));
        tb->setAllowedAreas(Qt::TopToolBarArea);
        tb->setFloatable(false);
        tb->setIconSize(QSize(24, 24));
        tb->setStyle(m_toolBarStyle);
        tb->toggleViewAction()->setVisible(false);
        m_bars[id] = tb;
        return tb;
    };
    auto button = [](QToolBar* tb, QAction* a, const char* name, const char* icon) {
        a->setIcon(programPicture(QLatin1String(icon)));
        tb->addAction(a);
        QWidget* w = tb->widgetForAction(a);
        w->setObjectName(QLatin1String(name));
        return qobject_cast<QToolButton*>(w);
    };
    auto act = [this](const char* n) { return action(QLatin1String(n)); };

    QToolBar* edit = bar(0, "TBEdit", "Standard", "Standard");
    button(edit, act("MFile_NewFile"), "TBEdit_New", "new");
    button(edit, act("MFile_LoadFile"), "TBEdit_Open", "open");
    button(edit, act("MFile_LoadDefFile"), "TBEdit_OpenDefault", "open_default");
    button(edit, act("MFile_SaveFile"), "TBEdit_Save", "save");
    button(edit, act("MFile_Print"), "TBEdit_Print", "print");
    edit->addSeparator();
    button(edit, act("MEdit_NewLine"), "TBEdit_AddLine", "add_line");
    button(edit, act("MEdit_DelLine"), "TBEdit_DelLine", "delete_line");
    button(edit, act("MEdit_DelDblLine"), "TBEdit_DelDblLine", "delete_double");
    edit->addSeparator();
    button(edit, act("MEdit_Copy"), "TBEdit_Copy", "copy");
    button(edit, act("MEdit_Paste"), "TBEdit_Paste", "paste");
    button(edit, act("MEdit_Delete"), "TBEdit_Delete", "delete");
    button(edit, act("MEdit_Sort"), "TBEdit_Sort", "sort");
    edit->addSeparator();
    button(edit, act("MEdit_Verbsets"), "TBEdit_Verbsets", "verbsets");
    button(edit, act("MEdit_Verbinfos"), "TBEdit_Verbinfos", "verbinfos");

    QToolBar* modules = bar(1, "TBModules", "Module", "Modules");
    button(modules, act("MModules_Training"), "TBModules_TrainingI", "training1");
    button(modules, act("MModules_Training2"), "TBModules_TrainingII", "training2");
    button(modules, act("MModules_Multi"), "TBModules_Multi", "multi");
    button(modules, act("MModules_Search"), "TBModules_Search", "search");
    modules->addSeparator();
    static const char* const flagButtons[LanguageCount] = {"TBModules_Ger", "TBModules_Dut", "TBModules_Eng",
                                                           "TBModules_Fra", "TBModules_Ita", "TBModules_Por",
                                                           "TBModules_Spa", "TBModules_Lat"};
    static const char* const flagIcons[LanguageCount] = {"flag_ger", "flag_dut", "flag_eng", "flag_fra",
                                                         "flag_ita", "flag_por", "flag_spa", "flag_lat"};
    static const char* const conjNames[LanguageCount] = {"MModules_ConjGer", "MModules_ConjDut", "MModules_ConjEng",
                                                         "MModules_ConjFra", "MModules_ConjIta", "MModules_ConjPor",
                                                         "MModules_ConjSpa", "MModules_ConjLat"};
    // The conjugation buttons carry their own actions, so that the English
    // button's flag can change without touching the menu item.
    for (TLanguage lang : AllLanguages) {
        auto* a = new QAction(programPicture(QLatin1String(flagIcons[lang])),
                              withoutAccelerator(act(conjNames[lang])->text()), this);
        a->setObjectName(QLatin1String(flagButtons[lang]) + QStringLiteral("Action"));
        connect(a, &QAction::triggered, act(conjNames[lang]), &QAction::trigger);
        connect(act(conjNames[lang]), &QAction::changed, a, [a, src = act(conjNames[lang])] { a->setEnabled(src->isEnabled()); });
        modules->addAction(a);
        QWidget* w = modules->widgetForAction(a);
        w->setObjectName(QLatin1String(flagButtons[lang]));
        if (lang == lgEng) m_tbModulesEng = qobject_cast<QToolButton*>(w);
    }
    modules->addSeparator();
    button(modules, act("MModules_Stat1"), "TBModules_Statistics", "statistics");
    button(modules, act("MModules_Stat2"), "TBModules_Cardbox", "cardbox");
    button(modules, act("MExtras_Limit"), "TBModules_Limit", "limit");
    button(modules, act("MExtras_Symbol"), "TBModules_Symbol", "symbol");
    button(modules, act("MExtras_Options"), "TBModules_Options", "options");

    QToolBar* training = bar(2, "TBTraining", "Konjugationstraining", "Conjugation training");
    button(training, act("NextVerbAll"), "TBTraining_Next", "next");
    button(training, act("TBTraining_CheckAction"), "TBTraining_Check", "check");
    button(training, act("TransVerbAll"), "TBTraining_Translate", "translate");
    button(training, act("ShowSolAll"), "TBTraining_Solution", "solution");
    button(training, act("VerbKnownAll"), "TBTraining_True", "known");
    button(training, act("VerbNotKnownAll"), "TBTraining_False", "not_known");
    training->addSeparator();
    button(training, m_actConHelp, "TBTraining_ConHelp", "pattern");
    button(training, act("TBTraining_TableAction"), "TBTraining_Table", "verbtable");

    // Design order: one bar per row.
    for (int id = 0; id < 3; ++id) {
        if (id > 0) addToolBarBreak(Qt::TopToolBarArea);
        addToolBar(Qt::TopToolBarArea, m_bars[id]);
    }
    m_order = {0, 1, 2};
    m_breaks = {0, 1, 1};
}

// The longest texts each status panel shows in the UI language: the
// language pair, the file-name panel's own texts, the set with the most
// verbs a set can hold, and the limits at their largest values.
std::array<TPanelTexts, 8> statusPanelLongestParts()
{
    std::array<TPanelTexts, 8> texts;
    // " mother => training"
    for (const QString& mother : languageNames()) texts[0].heads << QStringLiteral(" ") + mother + QStringLiteral(" =>");
    for (const QString& training : languageNames()) texts[0].tails << training;
    texts[1].heads << uiText("keine Verbdatei geladen", "no verbfile loaded") << QStringLiteral("flexoro_verbs.ini");
    // " set  (rows)"
    for (const QString& set : verbsetNames()) texts[2].heads << QStringLiteral(" ") + set;
    texts[2].tails << QStringLiteral(" (") + QString::number(MaxVerbRows) + QLatin1Char(')');
    texts[3].heads << uiTexts().RemainVerbs + QString::number(MaxLimitCount);
    texts[4].heads << uiTexts().RemainHits + QString::number(MaxLimitCount);
    texts[5].heads << uiTexts().RemainFaults + QString::number(MaxLimitCount);
    texts[6].heads << uiTexts().RemainMinutes + QString::number(MaxLimitMinutes);
    return texts;
}

std::array<QStringList, 8> statusPanelLongestTexts()
{
    const std::array<TPanelTexts, 8> parts = statusPanelLongestParts();
    std::array<QStringList, 8> texts;
    for (int i = 0; i < 8; ++i) texts[i] = parts[i].joined();
    return texts;
}

void TFormMain::buildStatusBar()
{
    m_status = new TStatusPanels(StatusPanelWidths, &StatusHintsMain, this);
    m_status->setObjectName(QStringLiteral("StatusBar1"));
    m_status->fitWidthsTo(statusPanelLongestParts());
    setStatusBar(m_status);
    m_status->setVerbsetPopup(m_popupVerbset);
}

void TFormMain::buildVerbsetPopup()
{
    m_popupVerbset = new QMenu(this);
    m_popupVerbset->setObjectName(QStringLiteral("PopupMenuVerbset"));
    static const char* const names[9] = {"verbset11", "verbset21", "verbset31", "verbset41", "verbset51",
                                         "exampleVerbs1", "exampleVerbs2", "exampleVerbs3", "exampleVerbsAll"};
    static const char* const german[9] = {"Verbset &1", "Verbset &2", "Verbset &3", "Verbset &4", "Verbset &5",
                                          "Beispielverben 1", "Beispielverben 2", "Beispielverben 3", "Beispielverben alle"};
    static const char* const english[9] = {"verbset &1", "verbset &2", "verbset &3", "verbset &4", "verbset &5",
                                           "example verbs 1", "example verbs 2", "example verbs 3", "example verbs all"};
    for (int k = 0; k < 9; ++k) {
        if (k == 5) m_popupVerbset->addSeparator();
        QAction* a = m_popupVerbset->addAction(uiText(german[k], english[k]));
        a->setObjectName(QLatin1String(names[k]));
        connect(a, &QAction::triggered, this, [this, k] { selectVerbsetFromPopup(k); });
    }
}

QString TFormMain::statusPanelText(int panel) const { return m_status->panelText(panel); }
void TFormMain::setStatusPanelText(int panel, const QString& text) { m_status->setPanelText(panel, text); }

void TFormMain::MEdit_SBDefaultClick() { showToolBar(0, m_actSBDefault->isChecked()); }
void TFormMain::MEdit_SBTrainingClick() { showToolBar(2, m_actSBTraining->isChecked()); }
void TFormMain::MEdit_SBModulesClick() { showToolBar(1, m_actSBModules->isChecked()); }

void TFormMain::showToolBar(int id, bool shown)
{
    // The bars may have been moved since they were arranged: a bar about to
    // be hidden keeps the place it has now, so it is stored and comes back
    // there.
    if (!shown) {
        m_order = currentBandOrder();
        for (int b = 0; b < 3; ++b)
            if (!m_bars[b]->isHidden()) m_breaks[b] = toolBarBreak(m_bars[b]);
    }
    m_bars[id]->setVisible(shown);
}

void TFormMain::procShowRecentFiles()
{
    for (int n = 0; n < 4; ++n) {
        const bool used = !recentFiles()[n].isEmpty();
        if (used) m_recent[n]->setText(QStringLiteral("&%1  ").arg(n + 1) + funcShortenPath(recentFiles()[n]));
        m_recent[n]->setVisible(used);
    }
}
