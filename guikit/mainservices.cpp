// What the module windows share with the main window: the module state,
// the way to the main window's services and the file-dialog seam.
#include "guikit/mainservices.h"

#include "statistics/store/cardbox.h"
#include "appcore/settings.h"
#include "appcore/trainingsession.h"
#include "appcore/verbset.h"
#include "language/languages.h"
#include "platform/paths.h"
#include "platform/uitext.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {
// Borrowed and not deleted here. While it is null, the functions below fall back to objects of
// their own.
TMainServices* services = nullptr;
PatternWindowMaker& patternWindowMaker()
{
    static PatternWindowMaker maker;
    return maker;
}
} // namespace

void setPatternWindowMaker(PatternWindowMaker maker) { patternWindowMaker() = std::move(maker); }

// The maker runs only while the registry has no pattern window. If it returns null nothing is
// entered, so the next call tries again. The local shared pointer keeps the registry alive while
// the maker runs.
TPatternView* patternWindow()
{
    const std::shared_ptr<TWindowRegistry> windows = windowRegistry();
    if (!windows->patternWindow() && patternWindowMaker())
        if (TPatternView* made = patternWindowMaker()()) windows->setPatternWindow(made);
    return windows->patternWindow();
}

TMainServices* mainServices() { return services; }
void setMainServices(TMainServices* main) { services = main; }

namespace {

// The main window's training session, or while there is none (a window or
// dialog opened on its own) one of their own.
TTrainingSession& currentSession()
{
    // Static, so windows opened on their own share one session, and its contents last from one
    // such window to the next.
    static TTrainingSession withoutMainWindow;
    return services ? services->trainingSession() : withoutMainWindow;
}

} // namespace

std::shared_ptr<TWindowRegistry> windowRegistry()
{
    static const std::shared_ptr<TWindowRegistry> withoutMainWindow = std::make_shared<TWindowRegistry>();
    return services ? services->windows() : withoutMainWindow;
}

// This and the next three return references into the session current at the call. Fetch them anew
// instead of keeping them, since the session changes when the main window comes or goes.
TCardBox& sessionCardBox() { return currentSession().CardBox; }
TVerbSet& sessionVerbSet() { return currentSession().Verbs; }
QStringList& sessionAnswerLog() { return currentSession().AnswerLog; }
TAnswerCounters& sessionCounters() { return currentSession().Counters; }

// ---- File dialogs ------------------------------------------------------------------

namespace {

FileNameChooser& fileNameChooser()
{
    static FileNameChooser chooser;
    return chooser;
}

} // namespace

FileNameChooser setFileNameChooser(FileNameChooser chooser)
{
    // Moving out leaves the stored function in an unspecified state; the assignment that follows
    // makes it definite again.
    FileNameChooser previous = std::move(fileNameChooser());
    fileNameChooser() = std::move(chooser);
    return previous;
}

QString chooseFileName(QWidget* parent, FileDialogKind kind, const QString& title, const QString& filter,
                       const QString& preset)
{
    // An installed chooser replaces the dialog entirely: it gets the raw filter and preset,
    // without the parent or the start folder.
    if (const FileNameChooser& c = fileNameChooser()) return c(kind, title, filter, preset);
    // Filters written "text|*.ini|text|*.*" become Qt's "text (*.ini);;text (*.*)".
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList qtFilters;
    // Takes the parts in pairs; a last name without a pattern is dropped, so three parts give one
    // filter.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        // A name that already shows its pattern, such as "Verbfiles (*.ini)", stays as it is;
        // otherwise the pattern would appear twice.
        if (!name.contains(QLatin1Char('('))) name += QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
        qtFilters << name;
    }
    const QString qtFilter = qtFilters.join(QStringLiteral(";;"));
    const QString start = fileDialogStart(preset);
    const QFileInfo startInfo(start);
    // The start may be a folder or a file in one; for a file the dialog opens in its folder and
    // the name is preselected further down.
    QFileDialog dialog(parent, title, startInfo.isDir() ? start : startInfo.absolutePath(), qtFilter);
    if (kind == FileDialogKind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Only a new file gets the suffix added when the user types a name without one; SaveAs
        // takes the name as typed.
        if (kind == FileDialogKind::New) dialog.setDefaultSuffix(QStringLiteral("ini"));
    }
    if (!startInfo.isDir()) dialog.selectFile(start);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}

QString verbFileFilter()
{
    return uiText("Verbdateien (*.ini)|*.ini|alle Dateien (*.*)|*.*", "Verbfiles (*.ini)|*.ini|all files (*.*)|*.*");
}

QString fileDialogStart(const QString& preset)
{
    if (preset.contains(QLatin1Char('/'))) return preset;
    QString folder;
    if (!verbFilePath().isEmpty()) {
        // With /data/es.ini as the verb file, the preset new.ini gives /data/new.ini. If that
        // folder no longer exists, the program's ExeDir takes its place.
        const QFileInfo current(verbFilePath());
        if (current.absoluteDir().exists()) folder = current.absolutePath();
    }
    if (folder.isEmpty()) folder = programPaths().ExeDir;
    return preset.isEmpty() ? folder : folder + QLatin1Char('/') + preset;
}

EditsAtSessionSave saveEditorForSession(bool mayAsk, const std::function<bool()>& modified,
                                        const std::function<MsgResult()>& askSave, const std::function<void()>& save)
{
    // With nothing unsaved there is neither a question nor a save.
    if (!modified()) return EditsAtSessionSave::Done;
    if (mayAsk) {
        const MsgResult r = askSave();
        if (r == MsgResult::Cancel) return EditsAtSessionSave::Cancelled;
        if (r == MsgResult::No) return EditsAtSessionSave::Done;   // the edits stay in the editor
    }
    // save() reports no result; success is read from modified() afterwards, so a save that works
    // has to clear the editor's modified state.
    save();
    // A failed save was told where the user sees it. Unseen, the edits
    // simply stay in the editor.
    return modified() && mayAsk ? EditsAtSessionSave::SaveFailed : EditsAtSessionSave::Done;
}
