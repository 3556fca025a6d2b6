/*
 * Navigation for a table with hidden columns, where one set of key rules serves both the table and
 * an open cell editor. Keys reach navigationKey from keyPressEvent or, during editing, from the
 * delegate's callback. It picks a cursor action, lets moveCursor work out the target cell, closes
 * the editor and then selects the target. Keys it declines go on to QTableWidget, whose own cursor
 * keys come back through the moveCursor override.
 */
#include "verbfiles/gui/verbgrid.h"

#include "platform/gui/celleditor.h"

#include <QKeyEvent>

TVerbGrid::TVerbGrid(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent)
{
    setTabKeyNavigation(true);
    setItemDelegate(new TCellEditorDelegate(this, [this](const QKeyEvent* key) { return navigationKey(key); }));
}

void TVerbGrid::leaveEditMode() { closeCellEditor(this); }

int TVerbGrid::shownColumn(int column, int step) const
{
    // A start outside the table skips the loop, so callers may pass column + 1 or column - 1
    // unchecked.
    for (; column >= 0 && column < columnCount(); column += step)
        if (!isColumnHidden(column)) return column;
    return -1;
}

int TVerbGrid::lastFilledRow() const
{
    // Row 0 needs no test, since it is the answer whether filled or not.
    for (int r = rowCount() - 1; r > 0; --r)
        for (int c = 0; c < columnCount(); ++c)
            if (const QTableWidgetItem* cell = item(r, c); cell && !cell->text().isEmpty()) return r;
    return 0;
}

QModelIndex TVerbGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    const int first = shownColumn(0, 1), last = shownColumn(columnCount() - 1, -1);
    // When every column is hidden, first and last are both -1 and no target can be built.
    if (!current.isValid() || first < 0) return QTableWidget::moveCursor(action, modifiers);
    const int row = current.row(), column = current.column(), lastRow = rowCount() - 1;
    const bool ctrl = modifiers & Qt::ControlModifier;
    switch (action) {
    case MoveNext:
    case MoveRight:
        // With columns 0 to 2 and column 1 hidden, column 0 leads to 2; from 2 the search starts
        // at 3, fails, and the next row is entered at column 0.
        if (const int next = shownColumn(column + 1, 1); next >= 0) return model()->index(row, next);
        return model()->index(row < lastRow ? row + 1 : 0, first);
    case MovePrevious:
    case MoveLeft:
        if (const int previous = shownColumn(column - 1, -1); previous >= 0) return model()->index(row, previous);
        return model()->index(row > 0 ? row - 1 : lastRow, last);
    case MoveHome:
        return model()->index(ctrl ? 0 : row, first);
    case MoveEnd:
        return model()->index(ctrl ? lastFilledRow() : row, last);
    case MoveUp:
        return model()->index(ctrl ? 0 : std::max(0, row - 1), column);
    case MoveDown:
        return model()->index(ctrl ? lastRow : std::min(lastRow, row + 1), column);
    default:
        return QTableWidget::moveCursor(action, modifiers);
    }
}

bool TVerbGrid::navigationKey(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    const bool ctrl = modifiers & Qt::ControlModifier;
    CursorAction action;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (ctrl) return true;   // swallowed: a line break has no place in a verb
        action = MoveDown;
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) return false;
        // Shift+Tab usually arrives as Key_Backtab, but Key_Tab with Shift counts too.
        action = key->key() == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier) ? MovePrevious : MoveNext;
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_End:
        if (!ctrl) return false;
        action = key->key() == Qt::Key_Up ? MoveUp : key->key() == Qt::Key_Down ? MoveDown : MoveEnd;
        break;
    default:
        return false;
    }
    const QModelIndex target = moveCursor(action, ctrl ? Qt::ControlModifier : Qt::NoModifier);
    // The editor closes while its own cell is still current; only then does the selection move.
    leaveEditMode();
    if (target.isValid()) selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    return true;
}

void TVerbGrid::keyPressEvent(QKeyEvent* event)
{
    if (navigationKey(event)) event->accept();
    else QTableWidget::keyPressEvent(event);
}

void TVerbGrid::inputMethodEvent(QInputMethodEvent* event)
{
    if (!openCellEditorWith(this, event)) QTableWidget::inputMethodEvent(event);
}
