#include "mainwindow/closerequests.h"

#include "platform/msgbox.h"

#include <QApplication>
#include <QtGui/qtguiglobal.h>
#include <QDialog>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <X11/ICE/ICElib.h>
#include <X11/ICE/ICEconn.h>
#include <cerrno>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// The pipe the handler writes into: [0] read by the event loop, [1] written.
int g_pipe[2] = {-1, -1};

extern "C" void noteCloseSignal(int signal)
{
    // Async-signal-safe: one write, errno kept for the code it interrupted.
    const int saved = errno;
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

QPointer<QWidget> g_window;
bool g_pending = false;        // a request waits for the window or for the dialogs to go
bool g_pendingMayAsk = true;   // every waiting request may ask
bool g_closing = false;        // a close runs now (a question of it may be open)
bool g_retryScheduled = false; // the waiting request runs again from the event loop
bool g_quitAfterClose = false; // the quit that follows the window's accepted close
bool g_sessionSaving = false;  // a save request of the session runs now
bool g_sessionAnswered = false; // the user answered a save request, and has not worked on since
bool g_windowGone = false;     // the window was taken back: no request waits for one
int g_windowClosing = 0;       // the main window's close runs (however it was asked for)
SessionSave g_sessionSave;
SessionSaveRequest* g_request = nullptr;   // the save request answered now
MessageHandler g_shownBeforeRequest;       // the boxes' handler a request that may not ask set aside
bool g_errorBoxAllowed = false;            // the request let the program tell an error

// Answers the boxes of a close that must not ask: the close goes on without
// what it could not save, a question gets No; nothing is shown.
MsgResult answerWithoutAsking(MsgType, const QString&, MsgButtons buttons, int)
{
    if (buttons & mbCloseAnyway) return MsgResult::CloseAnyway;
    if (buttons & mbNo) return MsgResult::No;
    if (buttons & mbOK) return MsgResult::OK;
    return MsgResult::Cancel;
}

// A save request that may not ask: nothing is shown until the session lets
// the program tell an error (sessionAllowsErrorBox); from then on the boxes
// reach the user.
MsgResult answerUnlessAnErrorMayBeTold(MsgType type, const QString& text, MsgButtons buttons, int help)
{
    if (g_errorBoxAllowed && g_shownBeforeRequest) return g_shownBeforeRequest(type, text, buttons, help);
    return answerWithoutAsking(type, text, buttons, help);
}

enum class Dismissal { Done, Refused, Waiting };

// Dismisses the open menus and modal dialogs as Escape does. Refused: a
// dialog stayed open (the user cancelled the question its close asked).
Dismissal dismissModalDialogs()
{
    // An open menu (a context menu runs a loop of its own) closes first.
    for (int round = 0; round < 16; ++round) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) break;
        popup->close();
        if (QApplication::activePopupWidget() == popup) break;
    }
    // One dialog at a time, the top one. The dialog behind it may be the one
    // whose own close asked the question dismissed now: that close returns
    // once the question's loop has ended, and the dialog is dismissed on the
    // next try, so that its close asks again.
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return Dismissal::Done;
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (!dialog) return Dismissal::Waiting;
    QPointer<QDialog> watched(dialog);
    dialog->reject();
    if (watched && watched->isVisible()) return Dismissal::Refused;
    return QApplication::activeModalWidget() ? Dismissal::Waiting : Dismissal::Done;
}

bool closeWhenPossible();

void scheduleClose(int msec)
{
    if (g_retryScheduled) return;
    g_retryScheduled = true;
    QTimer::singleShot(msec, qApp, [] {
        g_retryScheduled = false;
        closeWhenPossible();
    });
}

// Runs the waiting request once the window is there, the dialogs are gone
// and their loops have ended. True when the window closed now.
bool closeWhenPossible()
{
    if (!g_pending || g_closing) return false;
    const bool mayAsk = g_pendingMayAsk;
    // From here until the close is over or waits, a signal changes nothing.
    g_closing = true;
    MessageHandler shown;
    if (!mayAsk) shown = setMessageHandler(answerWithoutAsking);
    // A box of the start (before the window is there) goes too: the start
    // runs on to the window, which then closes.
    const Dismissal dismissal = dismissModalDialogs();
    bool closed = false;
    if (dismissal == Dismissal::Refused) {
        g_pending = false;   // the user keeps the dialog: the close stops
    } else if (!g_window || dismissal == Dismissal::Waiting || QApplication::activeModalWidget() ||
               QThread::currentThread()->loopLevel() > 1) {
        scheduleClose(100);
    } else {
        g_pending = false;
        g_pendingMayAsk = true;
        closed = g_window->close();
    }
    if (!mayAsk) setMessageHandler(std::move(shown));
    if (!g_pending) g_pendingMayAsk = true;
    g_closing = false;
    return closed;
}

void readCloseSignals()
{
    char bytes[64];
    while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
    }
    // A second signal while a close runs or waits changes nothing.
    if (g_closing || g_pending || g_windowClosing > 0) return;
    closeOnRequest(g_window, true);
}

// The session's end reaches the program as a request to quit: the main
// window closes as at a signal, without a box (the session has had its save
// request). The quit of the window's own close goes through.
// An end without a save phase (a shutdown at once, a save of the local
// state only) has not offered the editors' edits: they are saved without a
// word first, as at a save request that may not ask. Edits the user chose
// to keep unsaved at the save request before stay unsaved.
class SessionEndFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::KeyPress || type == QEvent::MouseButtonPress) && !g_sessionSaving) g_sessionAnswered = false;
        if (type != QEvent::Quit || watched != QCoreApplication::instance() || g_quitAfterClose) return false;
        if (g_window ? !g_window->isVisible() : g_windowGone) return false;
        event->ignore();
        if (g_sessionSave && !g_sessionAnswered && !g_closing && !g_pending && g_windowClosing == 0 && !g_sessionSaving) {
            g_sessionSaving = true;
            const MessageHandler shown = setMessageHandler(answerWithoutAsking);
            g_sessionSave(true, false);
            setMessageHandler(shown);
            g_sessionSaving = false;
        }
        closeOnRequest(g_window, false);
        return true;
    }
};

// The session manager's connection broke. The event loop watches its
// socket, which would now be readable for ever: the socket's number is given
// a pipe nobody writes to, so the watch falls silent, and the session
// library, which keeps the number, closes that pipe in place of the socket
// when the program ends. No message: there is nobody to tell it to.
extern "C" void keepRunningOnSessionError(IceConn connection)
{
    static int silent[2] = {-1, -1};
    if (silent[0] < 0 && ::pipe2(silent, O_CLOEXEC) != 0) silent[0] = silent[1] = -1;
    const int socket = IceConnectionNumber(connection);
    if (silent[0] >= 0 && socket >= 0 && socket != silent[0] && socket != silent[1])
        ::dup3(silent[0], socket, O_CLOEXEC);
}

// The program's connections to the session manager (the session library
// opens them; the event loop watches them).
std::vector<IceConn> g_sessionConnections;

extern "C" void watchSessionConnection(IceConn connection, IcePointer, Bool opening, IcePointer*)
{
    std::erase(g_sessionConnections, connection);
    if (opening) g_sessionConnections.push_back(connection);
}

// Whether the save request the session library answers now comes before
// the session's end. The library keeps that in the first bits of its
// connection object ("a save runs", "the session ends"), which it hands the
// connection as the session protocol's data; Qt's own session code relies
// on the same two bits. Unknown (no such connection): the session ends, as
// the request then is taken to be.
bool sessionEndsAfterThisSave()
{
    for (IceConn connection : g_sessionConnections) {
        if (!connection->process_msg_info) continue;
        const int first = static_cast<unsigned char>(connection->his_min_opcode);
        const int last = static_cast<unsigned char>(connection->his_max_opcode);
        for (int opcode = first; opcode <= last; ++opcode) {
            const _IceProcessMsgInfo& info = connection->process_msg_info[opcode - first];
            if (!info.in_use || !info.client_data || !info.protocol || !info.protocol->protocol_name ||
                std::strcmp(info.protocol->protocol_name, "XSMP") != 0)
                continue;
            struct SaveState {
                unsigned int saving : 1;
                unsigned int ending : 1;
            };
            return static_cast<const SaveState*>(info.client_data)->ending;
        }
    }
    return true;
}

} // namespace

void keepRunningWhenTheSessionBreaks() { IceSetIOErrorHandler(keepRunningOnSessionError); }

bool installCloseSignals()
{
    if (g_pipe[0] >= 0) return true;
    if (!QCoreApplication::instance() || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return false;
    }
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] { readCloseSignals(); });
    struct sigaction action {};
    action.sa_handler = noteCloseSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    bool all = true;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        // Whoever started the program with the signal ignored (nohup, a
        // shell's background job) wants it to have no effect: it stays so.
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        all = ::sigaction(signal, &action, nullptr) == 0 && all;
    }
    return all;
}

void setCloseRequestWindow(QWidget* window)
{
    g_window = window;
    g_windowGone = !window;
    if (g_pending && window) scheduleClose(0);
}

bool closeOnRequest(QWidget* window, bool mayAsk)
{
    if (window) {
        g_window = window;
        g_windowGone = false;
    }
    // The window's own close runs (its question may be open): it takes
    // this request in.
    if (g_windowClosing > 0) return false;
    g_pendingMayAsk = (g_pending ? g_pendingMayAsk : true) && mayAsk;
    // A close that runs or waits already takes this request in.
    if (g_closing || g_pending) return false;
    g_pending = true;
    return closeWhenPossible();
}

WindowCloseRunning::WindowCloseRunning() { ++g_windowClosing; }
WindowCloseRunning::~WindowCloseRunning() { --g_windowClosing; }

void setSessionSave(SessionSave save)
{
    g_sessionSave = std::move(save);
    // Answers given to an earlier window's save request do not count.
    g_sessionAnswered = false;
}

void answerSessionSaveRequest(SessionSaveRequest& request, bool commitData)
{
    // A close that runs or waits saves what it can itself; a request while
    // one is answered (its question open) adds nothing.
    if (!g_sessionSave || g_closing || g_pending || g_windowClosing > 0 || g_sessionSaving) return;
    g_sessionSaving = true;
    const bool mayAsk = commitData && request.allowsInteraction();
    g_request = commitData ? &request : nullptr;
    g_errorBoxAllowed = false;
    if (!mayAsk) g_shownBeforeRequest = setMessageHandler(answerUnlessAnErrorMayBeTold);
    const bool kept = g_sessionSave(commitData, mayAsk);
    if (!mayAsk) setMessageHandler(std::move(g_shownBeforeRequest));
    g_shownBeforeRequest = {};
    g_request = nullptr;
    if (!mayAsk && g_errorBoxAllowed) {
        if (!kept) request.cancel();
        request.release();
    }
    g_errorBoxAllowed = false;
    if (mayAsk) {
        if (!kept) request.cancel();
        request.release();
        // The session's end that follows takes the answers as given.
        g_sessionAnswered = true;
    }
    g_sessionSaving = false;
}

bool saveRequestEndsSession() { return !g_request || g_request->endsSession(); }

bool sessionAllowsErrorBox()
{
    if (!g_request) return false;
    if (g_errorBoxAllowed) return true;
    if (!g_request->allowsErrorInteraction()) return false;
    g_errorBoxAllowed = true;
    return true;
}

void quitAfterClose()
{
    g_quitAfterClose = true;
    QCoreApplication::quit();
    g_quitAfterClose = false;
}

void installSessionEndClose()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    static bool installed = false;
    if (!app || installed) return;
    installed = true;
    app->installEventFilter(new SessionEndFilter(app));
#if QT_CONFIG(sessionmanager)
    // The connection the application object has opened already is reported at once.
    IceAddConnectionWatch(watchSessionConnection, nullptr);
    struct Request : SessionSaveRequest {
        explicit Request(QSessionManager& m) : manager(m) {}
        bool allowsInteraction() override { return manager.allowsInteraction(); }
        bool allowsErrorInteraction() override { return manager.allowsErrorInteraction(); }
        bool endsSession() override { return sessionEndsAfterThisSave(); }
        void cancel() override { manager.cancel(); }
        void release() override { manager.release(); }
        QSessionManager& manager;
    };
    // Both requests keep the program running; it ends when the session ends.
    QObject::connect(app, &QGuiApplication::commitDataRequest, app, [](QSessionManager& manager) {
        Request request(manager);
        answerSessionSaveRequest(request, true);
    }, Qt::DirectConnection);
    QObject::connect(app, &QGuiApplication::saveStateRequest, app, [](QSessionManager& manager) {
        Request request(manager);
        answerSessionSaveRequest(request, false);
    }, Qt::DirectConnection);
#endif
}
