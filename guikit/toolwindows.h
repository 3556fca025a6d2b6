#pragma once
// The stay-on-top tool windows (the pattern window, the special-character
// window) never cover a modal dialog: while one is open they step aside
// (hidden) and come back, without taking the keyboard, once the last modal
// dialog has closed. They open beside the window they serve.
#include <QList>
#include <QMargins>
#include <QRect>

#include <functional>

class QWidget;

void keepBelowModalDialogs(QWidget* toolWindow);
// Whether the window is hidden for an open modal dialog and comes back.
bool standsAsideForModalDialog(const QWidget* toolWindow);
// The pattern window is on screen, or stands aside for a modal dialog and
// comes back after it: either way it follows the question.
bool patternWindowShown();

// ---- Where a tool window opens ---------------------------------------------------
//
// Rectangles in screen coordinates, window frames included.

struct TToolWindowRoom {
    QRect workArea;          // the screen without its panels
    QRect served;            // the visible part of the window served; empty: none
    QList<QRect> controls;   // buttons and input fields, left free
    QList<QRect> content;    // texts, lists and pictures, covered as little as can be
    QList<QRect> growth;     // room that lines (an answer's result) fill later: covered after content
    QList<QRect> feedback;   // what the learner is told (an answer's result): covered after controls only
    QList<QRect> question;   // what the learner is asked (the verbs, the rows' captions and cues): covered after feedback
};
// The place of a tool window of the given frame size: inside the work area,
// beside the served window where there is room, else over the part of it
// with the least content; over a button or an input field only when every
// place covers one, over the learner's feedback only then, over the
// question only where every place covers feedback or a control. Where no place
// of the full size leaves the controls and the feedback free or covers no
// content, the window shrinks (down to `smallest`) when
// that spares them, growing back over what shows nothing. Of equal places,
// the one nearest `from`.
QRect toolWindowPlace(const QSize& size, const QSize& smallest, const QPoint& from, const TToolWindowRoom& room);
// The room of a tool window of the main window: the work area, the active
// module window with its controls and contents, the main window's menu and
// tool bars and the other tool windows on screen (controls).
TToolWindowRoom toolWindowRoom(const QWidget* tool, const QRect& workArea);
// The tool window takes its place whenever it is shown, and again when
// another module window becomes the active one while it is on screen or the
// one it serves is moved or resized. A
// window whose layout shows all of it at its smallest size may shrink for
// want of room; one that would hide something (buttons behind a tool bar's
// extension) keeps its size.
void keepBesideServedWindow(QWidget* tool, bool mayShrink);
// Marks a label as a line of the learner's feedback (an answer's result
// and its explanations) and says whether it shows some now (not a
// placeholder): a tool window covers the text of such a line only where
// every place covers a control, and steps off it when
// placeToolWindowsAgain() is called.
void markAsFeedback(QWidget* label, bool showing);
// Marks a label as part of the question (a verb, a row's caption or cue):
// a tool window covers its text only where every other place covers a
// control or feedback.
void markAsQuestion(QWidget* label);
// Whether the label is such a line, and whether it shows feedback now.
bool isFeedbackLine(const QWidget* label);
bool showsFeedback(const QWidget* label);
// The served window shows new feedback or laid out its fields anew: the
// tool windows beside it take their places again (once the layout has run).
void placeToolWindowsAgain();
// The work area tool windows are placed in, instead of their screen's (a
// test's screen); an empty rectangle gives the screen's back.
void setToolWindowWorkArea(const QRect& area);
// Where the frame margins of top-level windows come from (the frame the
// window manager draws around each: title bar and borders; null margins for
// a window it has not framed yet) instead of the platform (a test's window
// manager); an empty function gives the platform's back.
void setWindowFrameSource(std::function<QMargins(const QWidget*)> source);
