/*
 * Searches the application's own top-level windows by title prefix, and builds the verb-table
 * search on that.
 */
#include "guikit/windowfind.h"

#include "appcore/program.h"
#include "appcore/routines.h"
#include "language/languages.h"

#include <QApplication>
#include <QWidget>

QWidget* funcFindWindowByTitle(const QString& Prefix)
{
    if (Prefix.isEmpty()) return nullptr;
    // The active window first, then the others in the order Qt keeps them.
    QWidgetList windows = QApplication::topLevelWidgets();
    if (QWidget* active = QApplication::activeWindow()) {
        windows.removeAll(active);
        windows.prepend(active);
    }
    for (QWidget* w : windows) {
        if (!w->isVisible()) continue;
        // Only 255 characters are compared, so a longer prefix never matches.
        const QString title = w->windowTitle().left(255);
        if (!title.isEmpty() && title.startsWith(Prefix)) return w;
    }
    return nullptr;
}

QWidget* funcFindVerbtableWindow(QObject*, TLanguage lang)
{
    // A negative lang must not index the array; it skips this check and goes by its title alone.
    if (lang >= 0 && !programState().VerbtableExists[lang]) return nullptr;
    return funcFindWindowByTitle(verbtableWindowTitle(lang));
}
