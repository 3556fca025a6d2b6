#pragma once
// A logout, a shutdown or a kill (SIGTERM, SIGHUP, SIGINT) and the end of
// the desktop session end the program through the main window's close, as
// File > Exit does: the saves of the close are tried, the box that names
// what a close would lose is shown where the user can be asked, and the
// program ends normally, so that its locks go with it.
//
// A signal only writes one byte into a pipe; the event loop reads it and
// runs the close. Nothing is saved inside a signal handler.
class QWidget;

// Catches SIGTERM, SIGHUP and SIGINT from now on (once per process; needs
// the application object). False when the pipe or a handler could not be
// set up: the signals then end the program as before.
bool installCloseSignals();
// Closes the main window at the end of the desktop session (the session
// manager's request to save): asks only when the session lets the program
// interact, and cancels the end when the user keeps the program open.
void installSessionEndClose();
// The window the requests close. Until one is given a request waits for it,
// and the boxes of the start are dismissed (as by Escape) so that the start
// runs on to the window, which then closes.
void setCloseRequestWindow(QWidget* window);
// Closes window as File > Exit does, once no modal dialog is open (each is
// dismissed as Escape dismisses it) and no nested event loop runs; until
// then the close waits on the event loop, and false comes back. mayAsk
// false: no box is shown (the close goes on without what it could not save,
// a question is answered No). True when the window closed now.
bool closeOnRequest(QWidget* window, bool mayAsk);
