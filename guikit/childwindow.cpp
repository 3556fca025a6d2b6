#include "guikit/childwindow.h"

#include "guikit/mainservices.h"

#include <QEvent>
#include <QMdiArea>
#include <QVariant>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

// The size a module window asked for at creation (frame included).
const char* const UsableSizeProperty = "flexoroUsableSize";

// A frame restored from maximised (or from minimised) gets back a size it
// can be used in: the one it had before, but never less than its layout
// wants or than it was given at creation, inside the work area. A window
// opened maximised (because the one before it was) would otherwise come
// back at whatever size the frame happened to have.
void restoreToUsableSize(QMdiSubWindow* sub)
{
    QObject::connect(sub, &QMdiSubWindow::windowStateChanged, sub, [sub](Qt::WindowStates before, Qt::WindowStates now) {
        if (!(before & (Qt::WindowMaximized | Qt::WindowMinimized)) || (now & (Qt::WindowMaximized | Qt::WindowMinimized))) return;
        QMdiArea* mdi = sub->mdiArea();
        if (!mdi) return;
        const QSize area = mdi->viewport()->size();
        const QSize usable = sub->sizeHint().expandedTo(sub->property(UsableSizeProperty).toSize()).boundedTo(area);
        if (sub->width() < usable.width() || sub->height() < usable.height()) sub->resize(sub->size().expandedTo(usable));
        keepInsideWorkArea(sub);
    });
}

} // namespace

QMdiSubWindow* showModuleWindow(TMainServices* main, QWidget* window)
{
    if (!main || !main->mdiArea()) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        return nullptr;
    }
    QMdiSubWindow* sub = main->mdiArea()->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    restoreToUsableSize(sub);
    sub->show();
    keepInsideWorkArea(sub);
    main->mdiArea()->setActiveSubWindow(sub);
    return sub;
}

bool closeModuleWindow(QWidget* window)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) return sub->close();
    return window->close();
}

void keepInsideWorkArea(QMdiSubWindow* sub)
{
    if (!sub || !sub->mdiArea()) return;
    const QSize area = sub->mdiArea()->viewport()->size();
    if (area.isEmpty()) return;
    QRect g = sub->geometry();
    // Cut to the work area, but never below what the window's layout needs:
    // a window without a scroll area would squeeze its fields.
    g.setSize(g.size().boundedTo(area).expandedTo(sub->minimumSizeHint()));
    g.moveLeft(std::max(0, std::min(g.left(), area.width() - g.width())));
    g.moveTop(std::max(0, std::min(g.top(), area.height() - g.height())));
    if (g != sub->geometry()) sub->setGeometry(g);
}

void growToLayout(QWidget* window)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (!sub || sub->isMaximized() || sub->isMinimized()) return;
    const QSize need = sub->minimumSizeHint();
    if (sub->width() < need.width() || sub->height() < need.height()) keepInsideWorkArea(sub);
}

QMdiSubWindow* showSizedModuleWindow(TMainServices* main, QWidget* window)
{
    const QSize wanted = window->size();
    QMdiSubWindow* sub = showModuleWindow(main, window);
    if (sub) {
        const QSize frame = sub->size() - window->size();
        const QSize size = wanted.expandedTo(window->minimumSizeHint()) + frame;
        sub->setProperty(UsableSizeProperty, size);
        // Opened maximised (the window before it was): it fills the work
        // area and gets its size when it is restored.
        if (!sub->isMaximized()) {
            sub->resize(size);
            keepInsideWorkArea(sub);
        }
    }
    return sub;
}

void forwardActivation(QWidget* window, QEvent* event, std::function<void()> activate)
{
    if (event->type() == QEvent::ParentChange) {
        auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        if (!sub) return;
        QObject::disconnect(sub, &QMdiSubWindow::windowStateChanged, window, nullptr);
        QObject::connect(sub, &QMdiSubWindow::windowStateChanged, window,
                         [activate](Qt::WindowStates oldState, Qt::WindowStates newState) {
                             if ((newState & Qt::WindowActive) && !(oldState & Qt::WindowActive)) activate();
                         });
    } else if (event->type() == QEvent::WindowActivate && window->isWindow()) {
        activate();
    }
}
