#pragma once
// Modal message boxes. The program shows every message through
// showMessage(); the GUI installs a handler that opens a real box, tests
// install a scripted one. "\r" in a text is a line break.
#include <QString>
#include <functional>

enum class MsgType { Warning, Error, Information, Confirmation };

enum MsgButton : int { mbOK = 1, mbCancel = 2, mbYes = 4, mbNo = 8, mbRetry = 16, mbCloseAnyway = 32 };
using MsgButtons = int;
constexpr MsgButtons mbOKCancel = mbOK | mbCancel;
constexpr MsgButtons mbYesNo = mbYes | mbNo;
constexpr MsgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
// Asked when the program is closed while it holds changes it could not
// save: try the saves again, or close without them.
constexpr MsgButtons mbRetryCloseAnyway = mbRetry | mbCloseAnyway;

enum class MsgResult { OK, Cancel, Yes, No, Retry, CloseAnyway };

using MessageHandler = std::function<MsgResult(MsgType, const QString& text, MsgButtons, int helpContext)>;

MsgResult showMessage(MsgType type, const QString& text, MsgButtons buttons = mbOK, int helpContext = 0);
// Returns the previous handler. Without a handler every box answers with
// its first button (OK, Yes) as if the user had pressed Enter.
MessageHandler setMessageHandler(MessageHandler handler);
