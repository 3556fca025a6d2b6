#include "platform/msgbox.h"

#include <QCoreApplication>
#include <QThread>

namespace {
MessageHandler& handler()
{
    static MessageHandler h;
    return h;
}

// What a box answers when nobody presses a button: its first one.
MsgResult firstButton(MsgButtons buttons)
{
    if (buttons & mbOK) return MsgResult::OK;
    if (buttons & mbYes) return MsgResult::Yes;
    return MsgResult::Cancel;
}
} // namespace

MsgResult showMessage(MsgType type, const QString& text, MsgButtons buttons, int helpContext)
{
    // A box is opened by the main thread only: one that another thread
    // (a background save) asks for is shown from the event loop, and the
    // asking thread goes on as if OK was pressed.
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        QMetaObject::invokeMethod(app, [=] { showMessage(type, text, buttons, helpContext); }, Qt::QueuedConnection);
        return firstButton(buttons);
    }
    if (handler()) return handler()(type, text, buttons, helpContext);
    return firstButton(buttons);
}

MessageHandler setMessageHandler(MessageHandler h)
{
    MessageHandler old = std::move(handler());
    handler() = std::move(h);
    return old;
}
