#pragma once
// The edit menu of an input field that takes special characters: undo, cut,
// copy, paste, delete and select all. While the special-character window is
// visible, Copy and Select all first reach it as Ctrl+C and Ctrl+A would.
#include <functional>

class QLineEdit;
class QMenu;
class QWidget;

// target names the field the commands act on when one is chosen; a null
// field makes them do nothing. The menu belongs to parent.
QMenu* makeInputMenu(QWidget* parent, std::function<QLineEdit*()> target);
