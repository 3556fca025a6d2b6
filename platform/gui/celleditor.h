#pragma once
// The cell editors of the editable grids. A grid sees the keys of an open
// cell editor first, so that its own keys (Enter, Tab, Ctrl+arrows) act the
// same in and out of edit mode. Esc in the editor of a cell that was empty
// keeps what was typed; in any other cell it restores the cell's text. A
// letter that an input method commits (a dead key or compose sequence)
// opens the cell editor with that letter, like any other typed key. A cell
// never takes a line break from its editor (pasted text may bring one): each
// becomes a blank.
#include <QStyledItemDelegate>
#include <functional>

class QAbstractItemView;
class QInputMethodEvent;
class QKeyEvent;

class TCellEditorDelegate : public QStyledItemDelegate {
public:
    // gridKey gets each key pressed in an open editor; true when the grid
    // has handled it.
    TCellEditorDelegate(QObject* parent, std::function<bool(const QKeyEvent*)> gridKey);
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    std::function<bool(const QKeyEvent*)> m_gridKey;
    mutable bool m_cellWasEmpty = false;
};

// Writes the text of the current cell's open editor back into the cell and
// closes the editor; nothing when no editor is open.
void closeCellEditor(QAbstractItemView* view);

// For a grid's inputMethodEvent(): outside edit mode, committed text opens
// the current cell's editor and goes into it (the item view alone opens the
// editor but drops the text). False when the event is not for this.
bool openCellEditorWith(QAbstractItemView* view, QInputMethodEvent* event);
