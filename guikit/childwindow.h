#pragma once
// Module windows live inside the main window's work area; without a main
// window (tests, or a window opened on its own) they are top-level windows.
#include <functional>

class QEvent;
class QMdiSubWindow;
class QWidget;
class TMainServices;

// Shows window as the active child of main, or on its own when there is no
// main window; closing it deletes it. Returns its frame inside the work
// area, or nullptr when it is a window of its own.
QMdiSubWindow* showModuleWindow(TMainServices* main, QWidget* window);
// Closes a module window: its frame in the work area, which closes the
// window in it, or the window itself when it has no frame. Closing only the
// window inside a frame would leave an empty frame behind.
bool closeModuleWindow(QWidget* window);
// The same for a window that has set its size at creation: its frame is
// sized so that the window gets that size, and never less than its layout
// needs (the fields keep the height of their font).
QMdiSubWindow* showSizedModuleWindow(TMainServices* main, QWidget* window);

// Moves a child window that reaches out of the work area back into it; one
// larger than the work area is cut to it (its contents then scroll), but
// never below what its layout needs.
void keepInsideWorkArea(QMdiSubWindow* sub);
// A module window whose layout has come to need more room than its frame
// gives it (a longer text in it): the frame grows to that, inside the work
// area where the work area has room. Call it after the window's layout has
// run; a maximised frame or a window of its own is left alone.
void growToLayout(QWidget* window);

// Called from a module window's event(): runs activate whenever the window
// becomes the active one, as a child of the work area (connected once per
// frame, however often the window is re-parented) or as a window of its own.
void forwardActivation(QWidget* window, QEvent* event, std::function<void()> activate);
