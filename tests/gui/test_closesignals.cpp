// A logout, a shutdown or a kill ends the running program as File > Exit
// does: the program, started as a user starts it (offscreen, with folders of
// its own), gets a real signal, closes through its main window, saves what
// the close saves and ends normally, leaving no lock file behind. A signal
// ignored at the start stays ignored; a signal during a question of the
// close asks once; the session's save request keeps the program running.
#include "mainwindow/closerequests.h"
#include "options/gui/formoptions.h"
#include "options/gui/formsettings.h"
#include "appcore/settings.h"
#include "statistics/store/statfile.h"
#include "platform/gui/guimessages.h"
#include "platform/registry.h"
#include "statistics/gui/formstatistik2.h"
#include "tests/gui/mainwindow_fixture.h"
#include "tests/gui/openwindows.h"
#include "tests/gui/sessionrequest.h"
#include "verbfiles/gui/formverbsets.h"

#include <QCheckBox>
#include <QDialog>
#include <QPointer>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QDir>
#include <QEventLoop>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <X11/ICE/ICElib.h>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>
#include <poll.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The program as a user starts it: offscreen, with folders of its own, the
// close signals as the caller left them except those in ignored (ignored
// from the start, as nohup or a shell leaves them).
struct RunningProgram {
    explicit RunningProgram(std::initializer_list<int> ignored = {})
    {
        const QString exe = QStringLiteral(FLEXORO_BINARY_DIR) + QStringLiteral("/flexoro");
        EXPECT_TRUE(QFileInfo::exists(exe)) << "build the flexoro target first";
        data = home.path() + QStringLiteral("/data/flexoro");
        config = home.path() + QStringLiteral("/config/flexoro");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        environment.remove(QStringLiteral("LC_ALL"));
        environment.remove(QStringLiteral("SESSION_MANAGER"));
        process.setProcessEnvironment(environment);
        const std::vector<int> ignore(ignored);
        process.setChildProcessModifier([ignore] {
            // The test runner's own dispositions do not reach the program.
            for (const int signal : {SIGTERM, SIGHUP, SIGINT}) std::signal(signal, SIG_DFL);
            for (const int signal : ignore) std::signal(signal, SIG_IGN);
        });
        process.start(exe, {});
        EXPECT_TRUE(process.waitForStarted(60000));
    }
    // The lock is taken after the signals are set up.
    bool started() const
    {
        return QTest::qWaitFor([&] { return QFileInfo::exists(data + QStringLiteral("/flexoro.lock")); }, 60000);
    }
    // Only to the running program: pid 0 would be the test's own group.
    bool send(int signal) const
    {
        const qint64 pid = process.processId();
        return process.state() == QProcess::Running && pid > 0 && ::kill(pid_t(pid), signal) == 0;
    }
    // The signals the process catches, from the kernel's view of it.
    quint64 caught() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(process.processId()));
        if (!status.open(QIODevice::ReadOnly)) return 0;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("SigCgt:")) return line.mid(7).trimmed().toULongLong(nullptr, 16);
        return 0;
    }
    static quint64 bit(int signal) { return quint64(1) << (signal - 1); }

    QTemporaryDir home;
    QString data, config;
    QProcess process;
};

// Runs the program's loop: inside() from it, until the main window has
// closed (or msec have passed).
void runUntilClosed(QWidget* main, const std::function<void()>& inside, int msec = 60000)
{
    QEventLoop outer;   // the program's own loop
    QTimer::singleShot(0, &outer, inside);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &outer, [&] {
        if (main->isHidden()) outer.quit();
    });
    poll.start(10);
    QTimer::singleShot(msec, &outer, &QEventLoop::quit);
    outer.exec();
}

} // namespace

TEST(CloseSignals, ASignalEndsTheProgramThroughItsClose)
{
    const struct {
        const char* name;
        int signal;
    } cases[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunningProgram program;
        // The signal comes while the program starts (its folders are held,
        // the first boxes of a new user may be open): the start runs on to
        // the main window, which closes.
        ASSERT_TRUE(program.started()) << "the program did not start";
        ASSERT_TRUE(program.send(c.signal));
        ASSERT_TRUE(program.process.waitForFinished(60000)) << "the program did not end";
        EXPECT_EQ(program.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.process.exitCode(), 0);
        // The close's saves: the window's place and the verb file's name.
        QFile file(program.config + QStringLiteral("/registry.reg"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        for (const char* value : {"\"ClientLeft\"=", "\"VerbFile\"="}) EXPECT_TRUE(saved.contains(value)) << value;
        for (const QString& folder : {program.data, program.config})
            EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/flexoro.lock"))) << folder.toStdString();
    }
}

// Started with a signal ignored (nohup ignores SIGHUP; a shell ignores SIGINT
// for a job it runs in the background), the program leaves it ignored: that
// signal does nothing, the others still close the program.
TEST(CloseSignals, ASignalIgnoredAtTheStartStaysIgnored)
{
    const struct {
        const char* name;
        int ignored;
        int closing;
    } cases[] = {{"nohup: SIGHUP", SIGHUP, SIGTERM}, {"a background job: SIGINT", SIGINT, SIGHUP}, {"SIGTERM", SIGTERM, SIGINT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunningProgram program{c.ignored};
        ASSERT_TRUE(program.started()) << "the program did not start";
        const quint64 caught = program.caught();
        EXPECT_FALSE(caught & RunningProgram::bit(c.ignored));
        for (const int other : {SIGTERM, SIGHUP, SIGINT})
            if (other != c.ignored) EXPECT_TRUE(caught & RunningProgram::bit(other)) << other;
        ASSERT_TRUE(program.send(c.ignored));
        EXPECT_FALSE(program.process.waitForFinished(1000)) << "the ignored signal ended the program";
        ASSERT_TRUE(program.send(c.closing));
        ASSERT_TRUE(program.process.waitForFinished(60000)) << "the program did not end";
        EXPECT_EQ(program.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.process.exitCode(), 0);
        EXPECT_FALSE(QFileInfo::exists(program.data + QStringLiteral("/flexoro.lock")));
    }
}

// A signal while a dialog or a menu is open (each runs an event loop of its
// own): it goes as Escape would end it, and the main window closes once
// that loop has ended, never from inside it.
TEST_F(MainWindowTest, ASignalDismissesAnOpenDialogOrMenuFirst)
{
    struct CloseWatch : QObject {
        bool innerEnded = false;
        bool closedInside = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Close && !innerEnded) closedInside = true;
            return false;
        }
    };
    for (const bool menu : {false, true}) {
        SCOPED_TRACE(menu ? "a context menu" : "a dialog");
        start();
        ASSERT_TRUE(installCloseSignals());
        setCloseRequestWindow(main.get());
        CloseWatch watch;
        main->installEventFilter(&watch);
        int result = -1;
        runUntilClosed(main.get(), [&] {
            // Sent once the inner loop runs: its timers are its own.
            QTimer::singleShot(0, [] { ::kill(::getpid(), SIGTERM); });
            if (menu) {
                QMenu popup(main.get());
                popup.addAction(QStringLiteral("x"));
                popup.exec(main->mapToGlobal(QPoint(20, 20)));
            } else {
                QDialog dialog(main.get());
                result = dialog.exec();
            }
            watch.innerEnded = true;
        });
        EXPECT_TRUE(main->isHidden());
        EXPECT_TRUE(watch.innerEnded);
        EXPECT_FALSE(watch.closedInside);
        if (!menu) EXPECT_EQ(result, int(QDialog::Rejected));
        main->removeEventFilter(&watch);
        setCloseRequestWindow(nullptr);
        main.reset();
    }
}

namespace {

// A window that asks on close, with a change made in it.
struct AskingWindow {
    const char* name;
    // Opens the window inside the program's loop, makes a change and calls
    // changed(); a dialog runs its own loop here until it closes.
    std::function<void(TFormMain* main, const std::function<void()>& changed)> open;
    std::function<bool()> isOpen;
};

QPointer<QDialog> g_openDialog;

template <class Dialog>
void runDialog(TFormMain* main, const std::function<void(Dialog&)>& change, const std::function<void()>& changed)
{
    Dialog dialog(main);
    g_openDialog = &dialog;
    QTimer::singleShot(0, &dialog, [&] {
        change(dialog);
        changed();
    });
    dialog.exec();
}

const AskingWindow AskingWindows[] = {
    {"options",
     [](TFormMain* main, const std::function<void()>& changed) {
         runDialog<TFormOptions>(main, [](TFormOptions& d) { d.findChild<QCheckBox*>(QStringLiteral("CBGerPlur2"))->click(); }, changed);
     },
     [] { return g_openDialog && g_openDialog->isVisible(); }},
    {"card box",
     [](TFormMain* main, const std::function<void()>& changed) {
         runDialog<TFormStatistik2>(main,
                                    [](TFormStatistik2& d) {
                                        for (QRadioButton* r : d.findChildren<QRadioButton*>())
                                            if (r->isEnabled() && r->isVisible() && !r->isChecked()) {
                                                r->click();
                                                break;
                                            }
                                    },
                                    changed);
     },
     [] { return g_openDialog && g_openDialog->isVisible(); }},
    {"verb-set editor",
     [](TFormMain* main, const std::function<void()>& changed) {
         main->action(QStringLiteral("MEdit_Verbsets"))->trigger();
         formVerbsets()->grid()->setItem(1, lgGer, new QTableWidgetItem(QStringLiteral("machen")));
         changed();
     },
     [] { return formVerbsets() && formVerbsets()->isVisible(); }},
    {"verb-info editor",
     [](TFormMain* main, const std::function<void()>& changed) {
         main->action(QStringLiteral("MEdit_Verbinfos"))->trigger();
         auto* grid = formSettings()->findChild<QTableView*>(QStringLiteral("sgInfos"));
         grid->model()->setData(grid->model()->index(0, 0), QStringLiteral("auf"));
         changed();
     },
     [] { return formSettings() && formSettings()->isVisible(); }},
};

bool isSaveQuestion(MsgButtons buttons) { return buttons == mbYesNoCancel; }

} // namespace

// A signal while a window holds a change: the close asks once. Cancel keeps
// the window and the program (as in File > Exit), with no question after it;
// a second signal while the question is open changes nothing. A later
// signal starts a new close.
TEST_F(MainWindowTest, ASignalAsksOnceAndCancelKeepsTheWindow)
{
    for (const AskingWindow& window : AskingWindows) {
        SCOPED_TRACE(window.name);
        start();
        ASSERT_TRUE(installCloseSignals());
        setCloseRequestWindow(main.get());
        int questions = 0;
        int questionsAfterCancel = -1;
        bool openAfterCancel = false;
        bool mainShownAfterCancel = false;
        const MessageHandler before = setMessageHandler([&](MsgType, const QString&, MsgButtons buttons, int) {
            if (!isSaveQuestion(buttons)) return (buttons & mbNo) ? MsgResult::No : MsgResult::OK;
            if (++questions > 1) return MsgResult::No;
            // The second signal is read while the question is open.
            ::kill(::getpid(), SIGTERM);
            QTest::qWait(300);
            QTimer::singleShot(600, qApp, [&] {
                questionsAfterCancel = questions;
                openAfterCancel = window.isOpen();
                mainShownAfterCancel = main->isVisible();
                ::kill(::getpid(), SIGTERM);
            });
            return MsgResult::Cancel;
        });
        runUntilClosed(main.get(), [&] { window.open(main.get(), [] { ::kill(::getpid(), SIGTERM); }); });
        setMessageHandler(before);
        EXPECT_EQ(questionsAfterCancel, 1);
        EXPECT_TRUE(openAfterCancel);
        EXPECT_TRUE(mainShownAfterCancel);
        // The later signal: the question once more, No, and the program closes.
        EXPECT_EQ(questions, 2);
        EXPECT_TRUE(main->isHidden());
        EXPECT_FALSE(window.isOpen());
        setCloseRequestWindow(nullptr);
        main.reset();
    }
}


namespace {
// Closes the window with a change in it as the user does: Escape in a
// dialog, the close button of an editor's window. Its question comes.
void closeAsTheUserDoes(const AskingWindow& window)
{
    if (g_openDialog && g_openDialog->isVisible()) {
        QTest::keyClick(g_openDialog.data(), Qt::Key_Escape);
        return;
    }
    QWidget* editor = QByteArray(window.name) == "verb-set editor" ? static_cast<QWidget*>(formVerbsets()) : formSettings();
    for (QWidget* w = editor; w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            sub->close();
            return;
        }
}
} // namespace

// A signal while the window's question at the user's own close is open (the
// real box): the box goes as Escape takes it away, and the one close the
// signal starts asks again; No there closes the window and the program.
TEST_F(MainWindowTest, ASignalWhileTheUsersOwnQuestionIsOpenStartsOneClose)
{
    for (const AskingWindow& window : AskingWindows) {
        SCOPED_TRACE(window.name);
        start();
        ASSERT_TRUE(installCloseSignals());
        setCloseRequestWindow(main.get());
        const MessageHandler recorder = setMessageHandler({});
        installGuiMessageHandler();
        QStringList questions;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->property("seen").toBool() || !box->button(QMessageBox::No)) return;
            box->setProperty("seen", true);
            questions << box->text();
            if (questions.size() == 1)
                ::kill(::getpid(), SIGTERM);   // the user's own question
            else
                box->button(QMessageBox::No)->click();
        });
        watch.start(10);
        // Where the signal is lost, the window is taken away, so that its loop ends.
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [] {
            if (g_openDialog) g_openDialog->done(QDialog::Rejected);
        });
        giveUp.start(8000);
        runUntilClosed(main.get(), [&] { window.open(main.get(), [&] { closeAsTheUserDoes(window); }); }, 10000);
        watch.stop();
        setMessageHandler(recorder);
        EXPECT_EQ(questions.size(), 2) << questions.join(QLatin1String("\n---\n")).toStdString();
        if (questions.size() == 2) EXPECT_EQ(questions[1], questions[0]) << "the close asked another question";
        EXPECT_TRUE(main->isHidden());
        EXPECT_FALSE(window.isOpen());
        setCloseRequestWindow(nullptr);
        main.reset();
    }
}

// A checkpoint and the end of the session send the same save request; only
// the end is followed by the session's quit. The request saves and keeps the
// program running: the verb-set editor's unsaved edit is saved without a
// word where the session lets nobody ask, and after the user's answer where
// it does; Cancel cancels the end. The session's quit closes the program
// without a box.
TEST_F(MainWindowTest, ASaveRequestOfTheSessionSavesAndTheSessionEndCloses)
{
    const struct {
        const char* name;
        bool interaction;
        std::optional<MsgResult> answer;   // to "Shall the changes be saved?"
        bool sessionEnds;
        bool editSaved;
    } cases[] = {
        {"checkpoint, no interaction", false, std::nullopt, false, true},
        {"checkpoint, Yes", true, MsgResult::Yes, false, true},
        {"checkpoint, No", true, MsgResult::No, false, false},
        {"end, Cancel", true, MsgResult::Cancel, false, false},
        {"end, no interaction", false, std::nullopt, true, true},
        {"end, No", true, MsgResult::No, true, false},
    };
    installSessionEndClose();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        setCloseRequestWindow(main.get());
        setSessionSave([this](bool commitData, bool mayAsk) { return main->saveForSession(commitData, mayAsk); });
        const QByteArray before = env.readBytes(QStringLiteral("data/flexoro/flexoro_verbs.ini"));
        act("MEdit_Verbsets")->trigger();
        ASSERT_TRUE(formVerbsets());
        formVerbsets()->grid()->setItem(1, lgGer, new QTableWidgetItem(QStringLiteral("machen")));
        ASSERT_TRUE(formVerbsets()->modified());
        messages.clear();
        if (c.answer) messages.answer(*c.answer);

        TestSaveRequest request(c.interaction ? Interaction::Any : Interaction::None);
        answerSessionSaveRequest(request, true);
        TestSaveRequest stateRequest(c.interaction ? Interaction::Any : Interaction::None);
        answerSessionSaveRequest(stateRequest, false);
        EXPECT_FALSE(stateRequest.asked) << "a request to save the state asks nothing";

        EXPECT_EQ(messages.count(), c.answer ? 1 : 0);
        EXPECT_EQ(request.cancelled, c.answer == MsgResult::Cancel);
        EXPECT_EQ(request.released, c.interaction);
        EXPECT_TRUE(main->isVisible()) << "a save request ended the program";
        ASSERT_TRUE(formVerbsets());
        EXPECT_EQ(formVerbsets()->modified(), !c.editSaved);
        const QByteArray saved = env.readBytes(QStringLiteral("data/flexoro/flexoro_verbs.ini"));
        EXPECT_EQ(saved.contains("machen"), c.editSaved);
        if (!c.editSaved) EXPECT_EQ(saved, before);

        if (c.sessionEnds) {
            // What the session manager's last word sends.
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
            EXPECT_TRUE(QTest::qWaitFor([this] { return main->isHidden(); }, 5000));
            EXPECT_EQ(messages.count(), c.answer ? 1 : 0) << "the end of the session asked";
            EXPECT_EQ(env.readBytes(QStringLiteral("data/flexoro/flexoro_verbs.ini")).contains("machen"), c.editSaved);
        } else {
            if (formVerbsets()->modified()) messages.answer(MsgResult::No);
            formVerbsets()->close();
        }
        setSessionSave({});
        setCloseRequestWindow(nullptr);
        main.reset();
        env.writeFile(QStringLiteral("data/flexoro/flexoro_verbs.ini"), QString::fromLatin1(before));
    }
}

namespace {

extern "C" Bool acceptEveryHost(char*) { return True; }

// A session manager in a child process: accepts one connection on listen,
// completes its setup and ends, so that the connection breaks. Exit status
// 0 when the setup was completed.
[[noreturn]] void runManagerThatDies(IceListenObj listen)
{
    IceAcceptStatus accepted;
    IceConn connection = IceAcceptConnection(listen, &accepted);
    if (!connection) ::_exit(20);
    while (IceConnectionStatus(connection) == IceConnectPending)
        if (IceProcessMessages(connection, nullptr, nullptr) != IceProcessMessagesSuccess) ::_exit(21);
    ::_exit(IceConnectionStatus(connection) == IceConnectAccepted ? 0 : 22);
}

// The program's side of a session connection whose manager then ends; what
// follows the break, as an exit status: 0 the process ran on and the
// connection's socket is silent, otherwise the step that failed (the session
// library's own handler ends the process with 1).
[[noreturn]] void connectAndLoseTheManager()
{
    int count = 0;
    IceListenObj* listens = nullptr;
    char error[256] = {};
    if (!IceListenForConnections(&count, &listens, sizeof error, error)) ::_exit(10);
    IceListenObj local = nullptr;
    for (int i = 0; i < count; ++i) {
        IceSetHostBasedAuthProc(listens[i], acceptEveryHost);
        char* address = IceGetListenConnectionString(listens[i]);
        if (!local && QByteArray(address).startsWith("local/")) local = listens[i];
        std::free(address);
    }
    if (!local) ::_exit(11);
    char* address = IceGetListenConnectionString(local);
    const pid_t manager = ::fork();
    if (manager == 0) runManagerThatDies(local);
    IceConn connection = IceOpenConnection(address, nullptr, False, 0, sizeof error, error);
    if (!connection) ::_exit(12);
    int status = 0;
    if (::waitpid(manager, &status, 0) != manager || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ::_exit(13);
    // What the event loop does when the socket turns readable: the break.
    if (IceProcessMessages(connection, nullptr, nullptr) != IceProcessMessagesIOError) ::_exit(14);
    // The loop watches the socket further: it stays silent from now on.
    pollfd watch{IceConnectionNumber(connection), POLLIN, 0};
    if (::poll(&watch, 1, 100) != 0) ::_exit(15);
    std::free(address);
    IceFreeListenObjs(count, listens);   // takes the socket file away
    ::_exit(0);
}

} // namespace

// The session manager crashes or is killed: the program runs on (the
// session's end is then simply not heard of), and the event loop is not kept
// busy by the broken connection's socket.
TEST(CloseSignals, ABrokenSessionConnectionLeavesTheProgramRunning)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // No authority file of the user's is read.
    qputenv("ICEAUTHORITY", QFile::encodeName(folder.path() + QStringLiteral("/iceauthority")));
    keepRunningWhenTheSessionBreaks();
    const pid_t child = ::fork();
    if (child == 0) connectAndLoseTheManager();
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the broken connection ended the program";
    qunsetenv("ICEAUTHORITY");
}

namespace {

// The files the editors and the options dialog save into, as they are now.
struct SavedFiles {
    explicit SavedFiles(const TestEnv& env) : env(env)
    {
        resetRegistryCache();
        for (const QString& name : names()) bytes << env.readBytes(name);
    }
    // The files whose bytes differ from now.
    QStringList changed() const
    {
        resetRegistryCache();
        QStringList differ;
        const QStringList all = names();
        for (int i = 0; i < all.size(); ++i)
            if (env.readBytes(all[i]) != bytes[i]) differ << all[i];
        return differ;
    }
    // Puts the bytes back.
    void restore() const
    {
        const QStringList all = names();
        for (int i = 0; i < all.size(); ++i) env.writeBytes(all[i], bytes[i]);
        resetRegistryCache();
    }
    QStringList names() const
    {
        QStringList all = {QStringLiteral("data/flexoro/flexoro_verbs.ini")};
        for (const QString& name : QDir(env.path(QStringLiteral("data/flexoro"))).entryList({QStringLiteral("flexoro_settings.*")}))
            all << QStringLiteral("data/flexoro/") + name;
        return all;
    }
    const TestEnv& env;
    QList<QByteArray> bytes;
};

// The option the options dialog's change sets (the German persons).
std::optional<QByteArray> germanPersons()
{
    resetRegistryCache();
    TRegistry reg;
    if (!reg.OpenKeyReadOnly(optionKey() + QStringLiteral("\\German"))) return std::nullopt;
    return reg.readBinary(QStringLiteral("Person"));
}

} // namespace

// The options dialog with changes not applied is taken at a save request as
// the editors are: asked where the session lets the program ask (Yes
// applies, No keeps the changes unapplied, Cancel cancels the end), applied
// without a word where it does not. The dialog stays open.
TEST_F(MainWindowTest, TheOptionsDialogIsTakenAtASaveRequestAsTheEditorsAre)
{
    const struct {
        const char* name;
        bool interaction;
        std::optional<MsgResult> answer;
        bool applied;
    } cases[] = {
        {"no interaction", false, std::nullopt, true},
        {"Yes", true, MsgResult::Yes, true},
        {"No", true, MsgResult::No, false},
        {"Cancel", true, MsgResult::Cancel, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        setCloseRequestWindow(main.get());
        setSessionSave([this](bool commitData, bool mayAsk) { return main->saveForSession(commitData, mayAsk); });
        const std::optional<QByteArray> before = germanPersons();
        messages.clear();
        TestSaveRequest request(c.interaction ? Interaction::Any : Interaction::None);
        int questions = -1;
        bool openAfter = false;
        bool modifiedAfter = false;
        runDialog<TFormOptions>(
            main.get(), [](TFormOptions& d) { d.findChild<QCheckBox*>(QStringLiteral("CBGerPlur2"))->click(); },
            [&] {
                if (c.answer) messages.answer(*c.answer);
                answerSessionSaveRequest(request, true);
                questions = messages.count();
                auto* dialog = qobject_cast<TFormOptions*>(g_openDialog.data());
                ASSERT_TRUE(dialog);
                openAfter = dialog->isVisible();
                modifiedAfter = dialog->modified();
                if (modifiedAfter) messages.answer(MsgResult::No);
                dialog->close();
            });
        EXPECT_EQ(questions, c.answer ? 1 : 0);
        EXPECT_TRUE(openAfter);
        EXPECT_EQ(modifiedAfter, !c.applied);
        EXPECT_EQ(request.cancelled, c.answer == MsgResult::Cancel);
        EXPECT_EQ(germanPersons() != before, c.applied);
        setSessionSave({});
        setCloseRequestWindow(nullptr);
        main.reset();
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(optionKey() + QStringLiteral("\\German"), true));
        if (before) reg.WriteBinaryData(QStringLiteral("Person"), *before);
        reg.CloseKey();
    }
}

// A save request in a read-only data folder: Yes in the verb-set editor's
// question, and its save fails (it says why). The request goes on as after
// No: the options dialog is asked, and the box names the statistics file
// whose answers could not be stored, with Retry. The session does not end
// over the edits the editor still holds; the program runs on with them.
TEST_F(MainWindowTest, AFailedEditorSaveAtASaveRequestGoesOnWithTheWholeCheck)
{
    start();
    setCloseRequestWindow(main.get());
    setSessionSave([this](bool commitData, bool mayAsk) { return main->saveForSession(commitData, mayAsk); });
    const QString folder = env.path(QStringLiteral("data/flexoro"));
    const QByteArray verbsBefore = env.readBytes(QStringLiteral("data/flexoro/flexoro_verbs.ini"));
    const QByteArray statisticsBefore = env.readBytes(QStringLiteral("data/flexoro/flexoro_statistics.ini"));
    // The windows are opened and drawn here: the child that runs the request
    // as a user whom the folder's mode binds draws nothing.
    act("MEdit_Verbsets")->trigger();
    ASSERT_TRUE(formVerbsets());
    formVerbsets()->grid()->setItem(1, lgGer, new QTableWidgetItem(QStringLiteral("machen")));
    ChildRun run;
    runDialog<TFormOptions>(
        main.get(), [](TFormOptions& d) { d.findChild<QCheckBox*>(QStringLiteral("CBGerPlur2"))->click(); },
        [&] {
            QCoreApplication::processEvents();
            run = runAsUserWithoutRights(env, [&](MessageRecorder&) {
                if (!setMode(folder, 0555)) return QStringList{QStringLiteral("no chmod")};
                QStringList notes;
                // Yes to every question; the box of what is held: Retry (the
                // folder is still read-only, so it comes again), then Cancel.
                const MessageHandler recorder = setMessageHandler({});
                int heldBoxes = 0;
                setMessageHandler([&](MsgType type, const QString& text, MsgButtons buttons, int help) {
                    recorder(type, text, buttons, help);
                    if (buttons & mbRetry) {
                        notes << QStringLiteral("held box %1").arg(buttons);
                        return ++heldBoxes == 1 ? MsgResult::Retry : MsgResult::Cancel;
                    }
                    return (buttons & mbYes) ? MsgResult::Yes : MsgResult::OK;
                });
                // An answer to store: a card of the training language.
                TCardBox& box = sessionCardBox();
                box.CardVerbs << QStringLiteral("machen");
                box.CardCounters << QStringLiteral("1");
                box.CardBoxes << QStringLiteral("1");
                markCardBoxChanged(box);
                TestSaveRequest request(Interaction::Any);
                answerSessionSaveRequest(request, true);
                setMessageHandler(recorder);
                notes << QStringLiteral("cancelled %1").arg(request.cancelled) << QStringLiteral("released %1").arg(request.released)
                      << QStringLiteral("running %1").arg(main->isVisible())
                      << QStringLiteral("edits held %1").arg(formVerbsets()->modified());
                return notes;
            });
            messages.answer(MsgResult::No);
            g_openDialog->close();
        });
    const QString held = QString::number(mbRetry | mbCloseAnyway | mbCancel);
    EXPECT_EQ(run.notes, (QStringList{"held box " + held, "held box " + held, "cancelled 1", "released 1", "running 1", "edits held 1"}));
    const QString boxes = run.boxes.join(QLatin1String("\n---\n"));
    ASSERT_GE(run.boxes.size(), 5) << boxes.toStdString();
    EXPECT_TRUE(run.boxes[0].startsWith(QLatin1String("The verbset has been changed."))) << boxes.toStdString();
    EXPECT_TRUE(run.boxes.indexOf(QRegularExpression(QStringLiteral("^The settings have been changed.*"))) > 1) << boxes.toStdString();
    const QString named = QStringLiteral("Make the folder ") + QFileInfo(statFilePath()).absolutePath() + QStringLiteral(" writable");
    EXPECT_EQ(run.boxes.filter(QLatin1String("flexoro_statistics.ini")).filter(named).size(), 2) << boxes.toStdString();
    EXPECT_EQ(env.readBytes(QStringLiteral("data/flexoro/flexoro_verbs.ini")), verbsBefore);
    EXPECT_EQ(env.readBytes(QStringLiteral("data/flexoro/flexoro_statistics.ini")), statisticsBefore);
    messages.answer(MsgResult::No);
    formVerbsets()->close();
    setSessionSave({});
    setCloseRequestWindow(nullptr);
}

// The session ends without a save phase that asked (a shutdown at once; a
// save of the local state only): the edits of the editors and of the options
// dialog are saved without a word, as at a save request that may not ask,
// and the program closes. Edits the user chose at the save request before to
// keep unsaved stay unsaved.
TEST_F(MainWindowTest, AnEndWithoutASavePhaseSavesTheEditsWithoutAWord)
{
    const struct {
        const char* name;
        std::optional<bool> commitData;   // the save request before the end, if any
        bool saved;
    } phases[] = {
        {"a shutdown at once", std::nullopt, true},
        {"a save of the local state only", false, true},
        {"No at the save request", true, false},
    };
    installSessionEndClose();
    for (const AskingWindow& window : AskingWindows) {
        if (QByteArray(window.name) == "card box") continue;   // holds settings, no edits
        for (const auto& phase : phases) {
            SCOPED_TRACE(std::string(window.name) + ", " + phase.name);
            start();
            setCloseRequestWindow(main.get());
            setSessionSave([this](bool commitData, bool mayAsk) { return main->saveForSession(commitData, mayAsk); });
            const SavedFiles files(env);
            const std::optional<QByteArray> persons = germanPersons();
            messages.clear();
            runUntilClosed(main.get(), [&] {
                window.open(main.get(), [&] {
                    if (phase.commitData) {
                        if (*phase.commitData) messages.answer(MsgResult::No);
                        TestSaveRequest request(*phase.commitData ? Interaction::Any : Interaction::None);
                        answerSessionSaveRequest(request, *phase.commitData);
                    }
                    // What the session manager's last word sends.
                    QEvent quit(QEvent::Quit);
                    QCoreApplication::sendEvent(qApp, &quit);
                });
            });
            EXPECT_TRUE(main->isHidden());
            EXPECT_FALSE(window.isOpen());
            EXPECT_EQ(messages.count(), phase.saved ? 0 : 1) << messages.last().toStdString();
            const QStringList changed = files.changed();
            const bool saved = QByteArray(window.name) == "options"
                                   ? germanPersons() != persons
                                   : std::any_of(changed.cbegin(), changed.cend(), [](const QString& f) { return f.startsWith(QStringLiteral("data/")); });
            EXPECT_EQ(saved, phase.saved) << changed.join(QLatin1Char(' ')).toStdString();
            setSessionSave({});
            setCloseRequestWindow(nullptr);
            main.reset();
            files.restore();
            TRegistry reg;
            ASSERT_TRUE(reg.OpenKey(optionKey() + QStringLiteral("\\German"), true));
            if (persons) reg.WriteBinaryData(QStringLiteral("Person"), *persons);
            reg.CloseKey();
        }
    }
}
