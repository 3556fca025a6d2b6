#pragma once
// The stay-on-top tool windows (the pattern window, the special-character
// window) never cover a modal dialog: while one is open they step aside
// (hidden) and come back, without taking the keyboard, once the last modal
// dialog has closed.
class QWidget;

void keepBelowModalDialogs(QWidget* toolWindow);
// Whether the window is hidden for an open modal dialog and comes back.
bool standsAsideForModalDialog(const QWidget* toolWindow);
// The pattern window is on screen, or stands aside for a modal dialog and
// comes back after it: either way it follows the question.
bool patternWindowShown();
