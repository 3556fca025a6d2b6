#pragma once
// The table of the verb-set editor. Tab, the arrow keys, Home and End never
// enter a hidden column; Tab and Right go on at the first shown column of
// the next row after the last shown one (from the last row to the first),
// Shift+Tab and Left the other way round. Enter goes one row down, Ctrl+Up
// and Ctrl+Down to the first and last row, Ctrl+End to the last shown column
// of the last row that holds a verb; Ctrl+Enter does nothing. Tab, Enter and
// the Ctrl keys work alike while a cell is edited: they first write the
// edited text back and leave edit mode. Esc while a cell is edited keeps
// the typed text when the cell was empty, else it restores the cell.
#include <QTableWidget>

class TVerbGrid : public QTableWidget {
public:
    TVerbGrid(int rows, int columns, QWidget* parent = nullptr);

    // Writes the edited text back and closes the cell's editor, if any.
    void leaveEditMode();
    // Handles a key of the grid's own, in or outside edit mode; false for
    // every other key.
    bool navigationKey(const QKeyEvent* key);
    // The last row with a non-empty cell; 0 when all are empty.
    int lastFilledRow() const;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // The first shown column from column on in direction step (+1 or -1); -1 when none.
    int shownColumn(int column, int step) const;
};
