#pragma once
// The main window: the frame that hosts every module window in its
// QMdiArea, with the one menu, the three tool bars, the status bar, the
// deferred start, the reload protocol and the ordered shutdown.
#include "appcore/datacontroller.h"
#include "appcore/optionstore.h"
#include "appcore/program.h"
#include "appcore/trainingsession.h"
#include "guikit/mainservices.h"
#include "language/languages.h"

#include <QHash>
#include <QKeySequence>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStyle;
class QToolBar;
class QToolButton;
class TStatusPanels;
struct TPanelTexts;
class TFormMain;

// ---- Seams ---------------------------------------------------------------------

// Starts a program with arguments, without a shell; true when it started.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
ProgramStarter setProgramStarter(ProgramStarter starter);
// Through the seam: the starter, else QProcess::startDetached.
bool startProgram(const QString& program, const QStringList& arguments);

// ---- The window ----------------------------------------------------------------

// Gives the main window the windows and dialogs of the subsystems that are
// built; a command whose window or dialog is missing stays disabled.
void installBuiltModules(TFormMain* main);
// The statistics can recommend moods for the tip dialog.
bool tipRecommendationAvailable();

class TFormMain : public QMainWindow, public TMainServices {
    Q_OBJECT
public:
    explicit TFormMain(QWidget* parent = nullptr);
    ~TFormMain() override;

    QWidget* mainWidget() override { return this; }
    QMdiArea* mdiArea() const override { return m_mdi; }
    TStatusPanels* statusBar1() const { return m_status; }
    QString statusPanelText(int panel) const;
    void setStatusPanelText(int panel, const QString& text) override;

    // Plug-in points for the windows of other subsystems.
    void setModuleFactory(int slot, ModuleFactory factory) override;
    void setDialogRunner(MainDialog dialog, DialogRunner runner) override;
    // Enables each command whose window or dialog can be opened.
    void updateCommandAvailability();

    // Creation, deferred start, shutdown.
    void FormActivate(QObject* sender = nullptr);
    void TimerStartAppTimer();
    QTimer* timerStartApp() { return &m_timerStartApp; }
    // The first deferred start has not run yet.
    bool firstStartPending() const { return FirstStart; }
    // The next activation re-runs the active training window; reloadRequest()
    // asks for that and activates the frame.
    bool reloadPending() const { return ReactivateRequest; }
    void reloadRequest();
    const std::array<QString, 8>& statusHints() const { return StatusHintsMain; }
    QTimer* timerTrainingExpired() { return &m_timerTrainingExpired; }

    // File commands.
    TTrainingSession& trainingSession() override { return m_session; }
    std::shared_ptr<TWindowRegistry> windows() override { return m_windows; }
    bool funcLoadVerbfile(QObject* sender, const QString& fileName) override;
    void loadFavoriteFile(const QString& fileName) override;
    void MFile_NewFileClick();
    void MFile_LoadFileClick();
    void MFile_LoadDefFileClick();
    void MFile_RecFileClick(int n);   // n = 1..4
    void MFile_FavoritesClick();
    void MFile_SaveFileClick();
    void MFile_SaveFileAsClick();
    void MFile_ImportClick();
    void MFile_ExportClick();
    void MFile_PrintClick();

    // Routed edit and training commands.
    void MEdit_NewLineClick();
    void MEdit_DelLineClick();
    void MEdit_DelDblLineClick();
    void MEdit_CopyClick();
    void MEdit_PasteClick();
    void MEdit_DeleteClick();
    void MEdit_SortClick();
    void TBTraining_NextClick() override;
    void TBTraining_CheckClick();
    void TBTraining_TranslateClick();
    void TBTraining_SolutionClick();
    void TBTraining_TrueClick() override;
    void TBTraining_FalseClick() override;
    void TBTraining_TableClick();

    // Module and dialog commands. openModule raises or creates the window
    // of a slot; true when it is open afterwards.
    bool openModule(int slot, QObject* sender);
    void openModuleCommand(int slot, QObject* sender);   // with the verb-file check
    void MModules_ConjClick(TLanguage lang);
    void MModules_Stat1Click();
    void MModules_Stat2Click();
    void MExtras_LimitClick();
    void MExtras_tippClick();
    void MExtras_OptionsClick();
    void MExtras_SymbolClick();
    void MEdit_SBDefaultClick();
    void MEdit_SBTrainingClick();
    void MEdit_SBModulesClick();

    // Verb tables and help.
    void procCheckVerbtables();
    void MTable_ConHelpClick();
    void MTable_ShowVerbClick() override;
    void MTable_LangClick(TLanguage lang);
    void MHelp_ContentsClick();
    void MHelp_IndexClick();
    void MHelp_HomepageClick();
    void MHelp_InfoClick();
    // The home-page address of the UI language (a setting with a default).
    static QString homepageAddress();

    // Verb-set choice, limits, status bar.
    void procSelectVerbset(QObject* sender, const QString& setName);
    void selectVerbsetFromPopup(int index);   // popup item index 0..8
    void procCountDownLimit(int kind) override;
    void procShowLimits() override;
    void TimerTrainingExpiredTimer();
    QMenu* popupMenuVerbset() const override { return m_popupVerbset; }

    // Layout.
    void procReadWindowSettings();
    void procSaveWindowSettings();
    void procSaveChkScrRes();
    // Refreshes the four recent-file items from recentFiles().
    void procShowRecentFiles() override;
    QToolBar* toolBar(int id) const;   // 0 TBEdit, 1 TBModules, 2 TBTraining
    QAction* action(const QString& name) const override;
    // The program quits when the main window has closed.
    void setQuitOnClose(bool quit) { m_quitOnClose = quit; }
    // A save request of the desktop session (a checkpoint, or the session's
    // end to come): the program's state, and with commitData the editors'
    // unsaved edits, are saved; the windows stay open. mayAsk: the editors
    // ask first. False when the user cancelled.
    bool saveForSession(bool commitData, bool mayAsk);
    // Creation failed (the option store cannot be written).
    bool creationFailed() const { return programState().OptionStoreFatal; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    TTrainingSession m_session;
    // Shared with the module windows, which leave it as they go after the
    // frame's part of the window.
    const std::shared_ptr<TWindowRegistry> m_windows = std::make_shared<TWindowRegistry>();
    // The session's requests to the training windows hear the announcements.
    TChangeSubscription m_requestListener{[this](TDataChange what) { m_session.Requests.hear(what); }};
    void FormCreate();
    void buildActions();
    void buildMenus();
    void buildToolBars();
    void buildStatusBar();
    void buildVerbsetPopup();
    void fillStatusHints();
    bool FormClose();
    // At the close: while changes that could not be saved (a full disk) are
    // held in memory, says which and asks to try the saves again or to close
    // without them. Returns the files it named. At a save request before the
    // session's end the box offers Cancel too (cancelled is set); at a
    // checkpoint, after which the session goes on, it offers Retry and OK
    // only. Nothing held is dropped at a save request: the program runs on.
    enum class UnsavedAt { Close, SessionEnd, Checkpoint };
    QStringList warnOfUnsavedChanges(UnsavedAt at = UnsavedAt::Close, bool* cancelled = nullptr);
    void releaseSharedObjects();
    // Closes the window of a slot; false when it stays open (it refused).
    bool closeModule(int slot);
    // Brings the window of a slot to the front and gives it the focus.
    void focusModuleWindow(int slot);
    bool anyTrainingWindowOpen() const;
    void showSetInStatusBar();
    void showPatternFor(int kind, int person);
    QAction* makeAction(const char* name, const char* german, const char* english, const QKeySequence& shortcut,
                        void (TFormMain::*slot)());
    void fillWindowMenu(QMenu* menu);
    void tileSubWindows(bool horizontal);
    void arrangeIcons();
    void screenCheck();
    bool placeInWorkArea();
    void placeInWorkAreaWhenFramed(int tries);
    void arrangeToolBars(const std::array<int, 3>& ids, const std::array<int, 3>& breaks);
    std::array<int, 3> currentBandOrder() const;
    void showToolBar(int id, bool shown);

    // The window places, the training data and layout, the verb file's name.
    void saveProgramState();
    // Shared steps of the file commands.
    bool editorVeto();
    void storeTrainingData();
    void recordFile(const QString& fileName);
    void showLoadedMessage();
    void showFileNameInPanel1();
    // Reports a file that failed the verb-file check; true for a verb file.
    bool verbFileAccepted(const QString& fileName, const TVerbFileLoad& load);
    // The end of a load command: its messages, the recent-file items, the reload.
    void finishLoadCommand(const QString& fileName, const TVerbFileLoad& load, bool loadedMessage);
    void loadFileCommand(const QString& fileName, bool loadedMessage);
    void selectTrainingLanguageTables();

    TModuleCommands* activeTarget(int moduleId) const;
    // The active training window (Training I or II, or also the multiple-
    // choice test), unless it is minimised.
    TModuleCommands* trainingTarget(bool withMultipleChoice = false) const;
    // The training bar follows the active training window: off while it is minimised.
    void updateTrainingBar();
    bool runDialog(MainDialog dialog);
    bool hasDialog(MainDialog dialog) const;
    void showStatisticsOverview();
    void limitReachedQuestion(const QString& text, bool timeLimit);
    void applyUsEnglishImage();

    // What the file, verb-set and option commands do to the data.
    TDataController m_data;
    QMdiArea* m_mdi = nullptr;
    TStatusPanels* m_status = nullptr;
    bool FirstStart = false;          // the next deferred start is the first one
    bool ReactivateRequest = false;   // the next activation re-runs the active training window
    std::array<QString, 8> StatusHintsMain;
    QString VerbsetBeforeOptions;
    QMenu* m_popupVerbset = nullptr;
    QTimer m_timerStartApp;
    QTimer m_timerTrainingExpired;
    std::array<QToolBar*, 3> m_bars{};
    QStyle* m_toolBarStyle = nullptr;   // the tool bars' style, shared
    std::array<int, 3> m_barIds{};      // bar id at position 1..3 as last read
    std::array<int, 3> m_order{};       // bar id by position
    std::array<int, 3> m_breaks{};      // by bar id: starts a new row
    QHash<QString, QAction*> m_actions;
    QAction* m_actSBDefault = nullptr;
    QAction* m_actSBTraining = nullptr;
    QAction* m_actSBModules = nullptr;
    QAction* m_actConHelp = nullptr;
    bool m_quitOnClose = false;
    bool m_inStartApp = false;
    int m_exposeWaits = 0;
    std::array<QAction*, 4> m_recent{};
    std::array<ModuleFactory, 16> m_factories;
    std::array<DialogRunner, 10> m_dialogs;
    QToolButton* m_tbModulesEng = nullptr;
    bool m_shownOnce = false;
    bool m_closed = false;
    // While the built-in modules plug in, the commands' states wait for the
    // last one: each command changes its state once, not once a module.
    bool m_holdCommandUpdates = false;
};

// The text widths of the eight status panels, widened at start to the
// longest texts they show (statusPanelLongestTexts).
constexpr std::array<int, 8> StatusPanelWidths = {160, 160, 160, 110, 110, 110, 110, 50};
std::array<TPanelTexts, 8> statusPanelLongestParts();
std::array<QStringList, 8> statusPanelLongestTexts();
