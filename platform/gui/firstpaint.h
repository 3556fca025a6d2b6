#pragma once
// Start-up timing: with the command-line option --quit-after-first-paint a
// program ends as soon as its main window has been painted for the first
// time, without closing anything (so nothing is saved). The start-up
// benchmark starts Flexoro and a bare window this way, one after the other.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cstring>

inline bool quitAfterFirstPaintAsked(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--quit-after-first-paint") == 0) return true;
    return false;
}

// Ends the process right after the first paint of window has been flushed.
inline void quitAfterFirstPaint(QWidget* window)
{
    class Watch : public QObject
    {
    public:
        Watch(QWidget* window) : QObject(window), m_window(window) {}
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // Any widget of the window: the frame itself may be covered
            // by its children and get no paint event of its own.
            if (event->type() == QEvent::Paint && !m_done && watched->isWidgetType() &&
                static_cast<QWidget*>(watched)->window() == m_window) {
                m_done = true;
                // The paint and the flush that follows it finish before the
                // event loop runs the timer.
                QTimer::singleShot(0, [] { std::_Exit(0); });
            }
            return QObject::eventFilter(watched, event);
        }

    private:
        QWidget* m_window;
        bool m_done = false;
    };
    QCoreApplication::instance()->installEventFilter(new Watch(window));
}
