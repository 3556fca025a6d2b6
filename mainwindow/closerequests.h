#pragma once
// A logout, a shutdown or a kill (SIGTERM, SIGHUP, SIGINT) and the end of
// the desktop session end the program through the main window's close, as
// File > Exit does: the saves of the close are tried, the box that names
// what a close would lose is shown where the user can be asked, and the
// program ends normally, so that its locks go with it.
//
// A signal only writes one byte into a pipe; the event loop reads it and
// runs the close. Nothing is saved inside a signal handler. One signal
// starts one close; a signal while that close runs (its question open, its
// wait for a dialog to end) changes nothing, and Cancel in a question of the
// close stops it as it stops File > Exit. A question the user's own close of
// a window asks (Escape in the options dialog) goes as Escape takes it away;
// the close the signal starts then asks it again.
#include <functional>

class QWidget;

// Catches SIGTERM, SIGHUP and SIGINT from now on (once per process; needs
// the application object). A signal that was ignored when the program
// started (nohup ignores SIGHUP, a shell SIGINT for a job in the background)
// stays ignored. False when the pipe or a handler could not be set up: the
// signals then end the program as before.
bool installCloseSignals();

// The session manager's request to save, as the program sees it. Qt sends
// the same request at a checkpoint of the session and before its end; the
// end itself comes later, as a request to quit.
class SessionSaveRequest {
public:
    virtual ~SessionSaveRequest() = default;
    // Waits until the session lets the program ask; false when it may not.
    virtual bool allowsInteraction() = 0;
    // The same for a box that tells an error (a save that failed): a
    // session may allow those only.
    virtual bool allowsErrorInteraction() { return allowsInteraction(); }
    // The session ends after this request (a logout, a shutdown); false at
    // a checkpoint, after which the session goes on and nothing ends.
    virtual bool endsSession() { return true; }
    // The user keeps the program open: the session does not end.
    virtual void cancel() = 0;
    // The program has asked what it had to ask.
    virtual void release() = 0;
};
// What the program saves on a save request: commitData false only the
// program's state (window places, training data); true the editors' unsaved
// edits too. mayAsk false: nothing is shown and what can be saved is saved.
// False when the user cancelled.
using SessionSave = std::function<bool(bool commitData, bool mayAsk)>;
void setSessionSave(SessionSave save);
// Inside a save request that may not ask (mayAsk false): asks the session to
// let the program tell an error; true when it may, and the boxes shown from
// then on in the request reach the user. False outside a save request.
bool sessionAllowsErrorBox();
// Inside a save request: false at a checkpoint (the session goes on), true
// before the session's end and outside a save request.
bool saveRequestEndsSession();
// Answers a save request: saves what the program holds (asking where the
// session allows it, cancelling the end when the user cancels) and keeps
// the program running.
void answerSessionSaveRequest(SessionSaveRequest& request, bool commitData);
// Connects the session manager's requests: the save requests
// (answerSessionSaveRequest) and the end of the session, which closes the
// main window without asking.
void installSessionEndClose();
// A broken connection to the session manager (it crashed or was killed)
// leaves the program running with every edit it holds: the session's end is
// then simply not heard of. (The session library's own handler ends the
// program at once.) Once, at the start.
void keepRunningWhenTheSessionBreaks();
// The main window accepted its close and the program quits: that quit is
// not one the session sent.
void quitAfterClose();

// The window the requests close. Until one is given a request waits for it,
// and the boxes of the start are dismissed (as by Escape) so that the start
// runs on to the window, which then closes. nullptr takes the window back:
// from then on no request waits for one.
void setCloseRequestWindow(QWidget* window);
// Closes window as File > Exit does, once no modal dialog is open (each is
// dismissed as Escape dismisses it) and no nested event loop runs; until
// then the close waits on the event loop, and false comes back. A dialog
// that stays open (the user cancelled its question) stops the close.
// mayAsk false: no box is shown (the close goes on without what it could
// not save, a question is answered No). True when the window closed now.
bool closeOnRequest(QWidget* window, bool mayAsk);

// Held by the main window while its close runs, however it was asked for
// (File > Exit, the window's close button, a request): a signal, the
// session's end or its save request meanwhile changes nothing, so that the
// close's questions (Retry / Close anyway) stay the user's.
class WindowCloseRunning {
public:
    WindowCloseRunning();
    ~WindowCloseRunning();
    WindowCloseRunning(const WindowCloseRunning&) = delete;
    WindowCloseRunning& operator=(const WindowCloseRunning&) = delete;
};
