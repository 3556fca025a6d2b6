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

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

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
bool g_windowGone = false;     // the window was taken back: no request waits for one
SessionSave g_sessionSave;

// Answers the boxes of a close that must not ask: the close goes on without
// what it could not save, a question gets No; nothing is shown.
MsgResult answerWithoutAsking(MsgType, const QString&, MsgButtons buttons, int)
{
    if (buttons & mbCloseAnyway) return MsgResult::CloseAnyway;
    if (buttons & mbNo) return MsgResult::No;
    if (buttons & mbOK) return MsgResult::OK;
    return MsgResult::Cancel;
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
    for (int round = 0; round < 16; ++round) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return Dismissal::Done;
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (!dialog) return Dismissal::Waiting;
        QPointer<QDialog> watched(dialog);
        dialog->reject();
        if (watched && watched->isVisible()) return Dismissal::Refused;
    }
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
    if (g_closing || g_pending) return;
    closeOnRequest(g_window, true);
}

// The session's end reaches the program as a request to quit: the main
// window closes as at a signal, without a box (the session has had its save
// request). The quit of the window's own close goes through.
class SessionEndFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Quit || watched != QCoreApplication::instance() || g_quitAfterClose) return false;
        if (g_window ? !g_window->isVisible() : g_windowGone) return false;
        event->ignore();
        closeOnRequest(g_window, false);
        return true;
    }
};

} // namespace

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
    g_pendingMayAsk = (g_pending ? g_pendingMayAsk : true) && mayAsk;
    // A close that runs or waits already takes this request in.
    if (g_closing || g_pending) return false;
    g_pending = true;
    return closeWhenPossible();
}

void setSessionSave(SessionSave save) { g_sessionSave = std::move(save); }

void answerSessionSaveRequest(SessionSaveRequest& request, bool commitData)
{
    // A close that runs or waits saves what it can itself; a request while
    // one is answered (its question open) adds nothing.
    if (!g_sessionSave || g_closing || g_pending || g_sessionSaving) return;
    g_sessionSaving = true;
    const bool mayAsk = commitData && request.allowsInteraction();
    MessageHandler shown;
    if (!mayAsk) shown = setMessageHandler(answerWithoutAsking);
    const bool kept = g_sessionSave(commitData, mayAsk);
    if (!mayAsk) setMessageHandler(std::move(shown));
    if (mayAsk) {
        if (!kept) request.cancel();
        request.release();
    }
    g_sessionSaving = false;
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
    struct Request : SessionSaveRequest {
        explicit Request(QSessionManager& m) : manager(m) {}
        bool allowsInteraction() override { return manager.allowsInteraction(); }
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
