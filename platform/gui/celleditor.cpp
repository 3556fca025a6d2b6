#include "platform/gui/celleditor.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

TCellEditorDelegate::TCellEditorDelegate(QObject* parent, std::function<bool(const QKeyEvent*)> gridKey)
    : QStyledItemDelegate(parent), m_gridKey(std::move(gridKey))
{
}

void TCellEditorDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    m_cellWasEmpty = index.data(Qt::EditRole).toString().isEmpty();
    QStyledItemDelegate::setEditorData(editor, index);
}

void TCellEditorDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    QStyledItemDelegate::setModelData(editor, model, index);
    const QString text = index.data(Qt::EditRole).toString();
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) return;
    QString oneLine = text;
    oneLine.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    model->setData(index, oneLine, Qt::EditRole);
}

bool TCellEditorDelegate::eventFilter(QObject* editor, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (m_gridKey && m_gridKey(key)) return true;
        if (key->key() == Qt::Key_Escape && m_cellWasEmpty) {
            auto* widget = static_cast<QWidget*>(editor);
            emit commitData(widget);
            emit closeEditor(widget, NoHint);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

void closeCellEditor(QAbstractItemView* view)
{
    QWidget* editor = view->indexWidget(view->currentIndex());
    if (!editor) return;
    emit view->itemDelegate()->commitData(editor);
    emit view->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool openCellEditorWith(QAbstractItemView* view, QInputMethodEvent* event)
{
    const QModelIndex index = view->currentIndex();
    if (!index.isValid() || view->indexWidget(index) || event->commitString().isEmpty() ||
        !event->preeditString().isEmpty() || !(view->editTriggers() & QAbstractItemView::AnyKeyPressed))
        return false;
    view->edit(index);
    QWidget* editor = view->indexWidget(index);
    if (!editor) return false;
    QCoreApplication::sendEvent(editor->focusProxy() ? editor->focusProxy() : editor, event);
    return true;
}
