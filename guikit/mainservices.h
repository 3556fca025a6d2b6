#pragma once
// What the module windows and dialogs of the other subsystems share with the
// main window: the few services they ask of it, the commands it routes to
// them and the registry of its windows. Module code includes this header,
// never the main window's own.
#include "guikit/windowregistry.h"
#include "platform/msgbox.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QMdiArea;
class QMenu;
class QObject;
class TMainServices;
class TTrainingSession;
struct TAnswerCounters;
struct TCardBox;
struct TVerbSet;

// ---- Module windows ---------------------------------------------------------

// What an editor did with its unsaved edits at a save request of the
// session: Done (saved, or kept unsaved on No), Cancelled (the user keeps
// the program open), SaveFailed (the user was told that the save failed;
// the edits stay in the editor).
enum class EditsAtSessionSave { Done, Cancelled, SaveFailed };
//
// What the main window asks of a module window. A module window derives from
// this as well as from its widget class, and while it exists it is entered in
// its slot of the window registry. The routed edit, print and
// training commands of the main window call the member that matches the
// command; a window overrides only the commands its row of the routing table
// names, the others do nothing.
class TModuleCommands {
public:
    virtual ~TModuleCommands() = default;
    virtual QWidget* moduleWidget() = 0;
    // The window's activation handler (re-run when the window is raised by a
    // command and by the reload after a change of file, set or options).
    virtual void FormActivate(QObject* sender) {}
    // After the reload: Training I/II focus their answer field (the window
    // when it is disabled); the multiple-choice window asks the next question.
    virtual void focusAfterReload() {}

    virtual void procPrint() {}
    virtual void procSaveFromMain(QObject* sender) {}
    virtual void procAppend() {}
    virtual void procDelete() {}
    virtual void procDelDouble() {}
    virtual void procSort() {}
    virtual void copySelection(QObject* sender) {}     // Copy1Click / procCopyClpbrd
    virtual void pasteClipboard(QObject* sender) {}    // Paste1Click / procPasteClpbrd
    virtual void deleteSelection(QObject* sender) {}   // Delete1Click / procDeleteCells
    // A letter of the special-character window, at the caret of the window's
    // input (replacing its selection); windows without one ignore it.
    virtual void insertSymbol(const QString& symbol) {}

    virtual void procNextVerb(QObject* sender) {}
    // Training I checks its answer field; Training II the row whose answer
    // field has the focus, and nothing when none of them has it.
    virtual void procCheckAnswer(QObject* sender) {}
    virtual void procTranslateVerb() {}
    virtual void procShowSolution(QObject* sender) {}  // in green, all rows
    virtual void procVerbKnown(QObject* sender) {}
    virtual void procVerbNotKnown(QObject* sender) {}
    virtual void procShowVerbTable() {}                // training windows: help at the question's verb
    virtual void procVerbtable() {}                    // table windows: help at the typed verb

    virtual void procRefreshTraining(QObject* sender, bool showMessages) {}
    virtual void procRemoveFocus() {}
    virtual void procShowLanguageFlags() {}
    virtual void procShowCardBoxes() {}
    // A training window behind the one in use, after a change of the
    // languages or the verb set made elsewhere: Training I and II show a
    // question of the new pair at once.
    virtual void procReloadInactive() {}
    // A save request of the desktop session: an editor saves its unsaved
    // edits and stays open. mayAsk: it asks first (Yes saves, No keeps the
    // edits unsaved, Cancel cancels); otherwise it saves without a word.
    virtual EditsAtSessionSave saveForSession(bool mayAsk) { return EditsAtSessionSave::Done; }
    // Training I/II: the information panel stands at the top.
    virtual bool infoPanelAtTop() { return true; }
    // The Portuguese and English table windows stop taking input while the
    // program shuts down.
    virtual void disableInputForShutdown() {}
};

// The conjugation-pattern window, kept for the whole run once it exists.
class TPatternView {
public:
    virtual ~TPatternView() = default;
    virtual QWidget* patternWidget() = 0;
    virtual void procShowPattern(int verbIndex, int mode, int tense, int person, bool masculine) = 0;
};
// The pattern window is made when it is first shown, by the maker the tables
// install; patternWindow() is the registry's pattern window, made on the
// first call (null without a maker).
using PatternWindowMaker = std::function<TPatternView*()>;
void setPatternWindowMaker(PatternWindowMaker maker);
TPatternView* patternWindow();

// Creates a module window inside the frame; it registers itself.
using ModuleFactory = std::function<void(TMainServices*)>;
// Runs a modal dialog of another subsystem (created, shown and freed).
using DialogRunner = std::function<void(TMainServices*)>;

enum class MainDialog {
    Statistics,      // training overview
    CardBox,         // card-box options
    Options,         // options dialog
    Favorites,       // favourite verb files
    Import,
    Export,
    HotkeyDialog,    // special characters, shortcuts
    Tip,             // tip of the day
    Limits,          // training limits
    About
};

// ---- The main window's services --------------------------------------------------

// What the module windows and dialogs ask of the main window, which
// implements it; they reach it through mainServices().
class TMainServices {
public:
    virtual ~TMainServices() = default;

    // The frame: its widget (size, focus, parent of dialogs) and the work
    // area the module windows live in.
    virtual QWidget* mainWidget() = 0;
    virtual QMdiArea* mdiArea() const = 0;

    // Commands and status bar. A command by its menu item's name
    // ("MFile_Print") or action name ("NextVerbAll"); its tool button shares
    // the action, so module windows enable and disable both through it.
    virtual QAction* action(const QString& name) const = 0;
    virtual void setStatusPanelText(int panel, const QString& text) = 0;
    virtual QMenu* popupMenuVerbset() const = 0;

    // Training: the routed commands a training window starts itself, and the
    // count-down of the training limits (kind 0 a question, 1 right, 2 wrong).
    virtual void TBTraining_NextClick() = 0;
    virtual void TBTraining_TrueClick() = 0;
    virtual void TBTraining_FalseClick() = 0;
    virtual void MTable_ShowVerbClick() = 0;
    virtual void procCountDownLimit(int kind) = 0;
    virtual void procShowLimits() = 0;

    // The training session the training windows ask their questions in.
    virtual TTrainingSession& trainingSession() = 0;
    // The registry of the main window's windows.
    virtual std::shared_ptr<TWindowRegistry> windows() = 0;

    // Verb files: loading one as the File menu does, and the recent-file items.
    virtual bool funcLoadVerbfile(QObject* sender, const QString& fileName) = 0;
    // Loads the file the favourites dialog chose, after that dialog has gone.
    virtual void loadFavoriteFile(const QString& fileName) = 0;
    virtual void procShowRecentFiles() = 0;

    // Plug-in points for the windows and dialogs of other subsystems.
    virtual void setModuleFactory(int slot, ModuleFactory factory) = 0;
    virtual void setDialogRunner(MainDialog dialog, DialogRunner runner) = 0;
};

// The main window, or nullptr while there is none (tests, or a window opened
// on its own).
TMainServices* mainServices();
// The main window enters itself at creation and leaves at destruction.
void setMainServices(TMainServices* main);
// The registry of the main window's windows; while there is none, the one
// the windows opened on their own share.
std::shared_ptr<TWindowRegistry> windowRegistry();
// The card box of the main window's training session, which the module
// windows and dialogs work on; while there is no main window (a window or
// dialog opened on its own) an empty box of their own.
TCardBox& sessionCardBox();
// Likewise the verb set of the main window's training session.
TVerbSet& sessionVerbSet();
// Likewise the answer log of the main window's training session.
QStringList& sessionAnswerLog();
// Likewise the answer counters of the main window's training session.
TAnswerCounters& sessionCounters();

// ---- Editors at a save request of the session ------------------------------------

// An editor's saveForSession: with mayAsk its question (askSave, "Shall the
// changes be saved?": Yes, No, Cancel) first, then save().
EditsAtSessionSave saveEditorForSession(bool mayAsk, const std::function<bool()>& modified, const std::function<MsgResult()>& askSave,
                          const std::function<void()>& save);

// ---- File dialogs ------------------------------------------------------------------

enum class FileDialogKind { Open, SaveAs, New };
// Returns the chosen file name, or an empty string when the user cancels.
using FileNameChooser = std::function<QString(FileDialogKind, const QString& title, const QString& filter,
                                              const QString& presetFileName)>;
FileNameChooser setFileNameChooser(FileNameChooser chooser);
// Through the seam: the chooser, else a file dialog.
// filter: pairs of a shown name and its patterns, all separated by "|"
// ("Verbfiles (*.ini)|*.ini|all files (*.*)|*.*").
QString chooseFileName(QWidget* parent, FileDialogKind kind, const QString& title, const QString& filter,
                       const QString& preset);
// The filter of the dialogs that choose a verb file.
QString verbFileFilter();
// Where a file dialog opens: a preset with a folder stays as it is; a bare
// file name (or nothing) goes into the folder of the current verb file, else
// the data folder, never the process's working directory.
QString fileDialogStart(const QString& preset);
