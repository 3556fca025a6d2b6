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
bool g_closing = false;        // a close runs now (its box may be open)

// Answers the boxes of a close that must not ask: the close goes on without
// what it could not save, a question gets No; nothing is shown.
MsgResult answerWithoutAsking(MsgType, const QString&, MsgButtons buttons, int)
{
    if (buttons & mbCloseAnyway) return MsgResult::CloseAnyway;
    if (buttons & mbNo) return MsgResult::No;
    if (buttons & mbOK) return MsgResult::OK;
    return MsgResult::Cancel;
}

// Dismisses the open menus and modal dialogs as Escape does; true when no
// dialog is left.
bool dismissModalDialogs()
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
        if (!modal) return true;
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (!dialog) return false;
        dialog->reject();
        if (QApplication::activeModalWidget() == modal) return false;
    }
    return QApplication::activeModalWidget() == nullptr;
}

bool closeWhenPossible();

void retryLater() { QTimer::singleShot(100, qApp, [] { closeWhenPossible(); }); }

// Runs the waiting request once the window is there, the dialogs are gone
// and their loops have ended. True when the window closed now.
bool closeWhenPossible()
{
    if (!g_pending) return false;
    // A box of the start (before the window is there) goes too: the start
    // runs on to the window, which then closes.
    dismissModalDialogs();
    if (!g_window || QApplication::activeModalWidget() || QThread::currentThread()->loopLevel() > 1) {
        retryLater();
        return false;
    }
    g_pending = false;
    const bool mayAsk = g_pendingMayAsk;
    g_pendingMayAsk = true;
    g_closing = true;
    MessageHandler shown;
    if (!mayAsk) shown = setMessageHandler(answerWithoutAsking);
    const bool closed = g_window->close();
    if (!mayAsk) setMessageHandler(std::move(shown));
    g_closing = false;
    return closed;
}

void readCloseSignals()
{
    char bytes[64];
    while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
    }
    // A second signal while the close asks its question changes nothing.
    if (g_closing) return;
    closeOnRequest(g_window, true);
}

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
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) all = ::sigaction(signal, &action, nullptr) == 0 && all;
    return all;
}

void setCloseRequestWindow(QWidget* window)
{
    g_window = window;
    if (g_pending && window) QTimer::singleShot(0, qApp, [] { closeWhenPossible(); });
}

bool closeOnRequest(QWidget* window, bool mayAsk)
{
    if (window) g_window = window;
    g_pendingMayAsk = (g_pending ? g_pendingMayAsk : true) && mayAsk;
    g_pending = true;
    return closeWhenPossible();
}

void installSessionEndClose()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) return;
#if QT_CONFIG(sessionmanager)
    QObject::connect(app, &QGuiApplication::commitDataRequest, app, [](QSessionManager& manager) {
        if (!g_window || g_closing) return;
        // allowsInteraction() waits until the session lets the program ask.
        const bool mayAsk = manager.allowsInteraction();
        const bool closed = closeOnRequest(g_window, mayAsk);
        if (mayAsk) {
            // The user kept the program open (an editor's Cancel): the
            // session does not end.
            if (!closed && !g_pending) manager.cancel();
            manager.release();
        }
    });
#endif
}
