/*
 * Keeps one replaceable handler that answers message boxes, and answers itself while none is set.
 */
#include "platform/msgbox.h"

namespace {
MessageHandler& handler()
{
    static MessageHandler h;
    return h;
}
} // namespace

MsgResult showMessage(MsgType type, const QString& text, MsgButtons buttons, int helpContext)
{
    if (handler()) return handler()(type, text, buttons, helpContext);
    if (buttons & mbOK) return MsgResult::OK;
    if (buttons & mbYes) return MsgResult::Yes;
    // Reached by sets without OK and Yes, such as mbRetryCloseAnyway.
    return MsgResult::Cancel;
}

MessageHandler setMessageHandler(MessageHandler h)
{
    MessageHandler old = std::move(handler());
    handler() = std::move(h);
    return old;
}
