#pragma once
// What a paste into an editor's grid says when the clipboard is wider than
// the grid.
#include <QString>

// left columns of the clipboard with text were not pasted, where the grid
// shows shown columns from the current one on.
QString columnsNotPastedText(int left, int shown);
