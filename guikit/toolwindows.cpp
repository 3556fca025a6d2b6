#include "guikit/toolwindows.h"

#include "guikit/mainservices.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

class TModalWatch : public QObject {
public:
    TModalWatch() : QObject(qApp)
    {
        m_check.setSingleShot(true);
        m_check.setInterval(0);
        connect(&m_check, &QTimer::timeout, this, [this] { check(); });
        qApp->installEventFilter(this);
    }

    void add(QWidget* w)
    {
        if (!m_tools.contains(w)) m_tools << w;
    }
    bool aside(const QWidget* w) const
    {
        for (const QPointer<QWidget>& p : m_aside)
            if (p == w) return true;
        return false;
    }
    // Steps the tool windows aside while a modal dialog is open (or about
    // to open), brings them back after the last one.
    void check(bool modalOpening = false)
    {
        m_tools.removeAll(nullptr);
        m_aside.removeAll(nullptr);
        if (modalOpening || QApplication::activeModalWidget()) {
            for (const QPointer<QWidget>& w : m_tools) {
                if (!w->isVisible() || w->isModal()) continue;
                if (!aside(w)) m_aside << w;
                w->hide();
            }
            return;
        }
        const QList<QPointer<QWidget>> back = std::exchange(m_aside, {});
        for (const QPointer<QWidget>& w : back) {
            const bool quiet = w->testAttribute(Qt::WA_ShowWithoutActivating);
            w->setAttribute(Qt::WA_ShowWithoutActivating, true);
            w->show();
            w->setAttribute(Qt::WA_ShowWithoutActivating, quiet);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type t = event->type();
        if ((t == QEvent::Show || t == QEvent::Hide) && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && (w->isModal() || m_tools.contains(w))) {
                // A modal dialog opening steps them aside before it is painted.
                if (t == QEvent::Show && w->isModal()) check(true);
                m_check.start();
            }
        }
        return false;
    }

private:
    QList<QPointer<QWidget>> m_tools;
    QList<QPointer<QWidget>> m_aside;
    QTimer m_check;
};

TModalWatch& modalWatch()
{
    static QPointer<TModalWatch> watch;
    if (!watch) watch = new TModalWatch;   // lives as long as the application
    return *watch;
}

} // namespace

void keepBelowModalDialogs(QWidget* toolWindow)
{
    if (toolWindow) modalWatch().add(toolWindow);
}

bool standsAsideForModalDialog(const QWidget* toolWindow) { return modalWatch().aside(toolWindow); }

bool patternWindowShown()
{
    if (!FormConhelp) return false;
    const QWidget* w = FormConhelp->patternWidget();
    return w->isVisible() || standsAsideForModalDialog(w);
}
