// The training windows and the multiple-choice test on laptop screens, as
// the program opens them in a main window that is not maximised: every
// control lies in the part of the window one can see, and every text, the
// longest result lines too, shows whole. Texts are measured with the
// widgets' own fonts, places against the windows' geometry.
#include "tests/gui/cuttexts.h"
#include "tests/gui/openwindows.h"
#include "tests/gui/training_fixture.h"

#include "appcore/regwriters.h"
#include "training/gui/multi1.h"
#include "training/gui/training1.h"
#include "training/gui/training2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QScrollArea>
#include <QScrollBar>

namespace {

void settleLayouts()
{
    for (int i = 0; i < 8; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

const QString LongResults[] = {
    QStringLiteral("'wir hatten wiederhergestellt, wir hatten wiederhergestellt' war richtig (weitere Lösungen, Pers.Pron. oder ',`,´ Unterschiede)"),
    QStringLiteral("'noi avremmo riconosciuto, noi avremmo riconosciuto' was correct (further solutions, pers.pron. or ',`,´ different)!"),
};

// What of window w one cannot see or read: controls outside the visible part
// of the main window's work space, or out of reach in a scroll area inside
// the window, and texts wider than their labels or, wrapped, taller.
QStringList hidden(QWidget* w, QMdiArea* mdi)
{
    QStringList out;
    QWidget* view = mdi->viewport();
    const QRect visible = view->rect();
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(w) || c->objectName() == QLatin1String("ButtonFocus")) continue;
        const bool control = qobject_cast<QLabel*>(c) || qobject_cast<QLineEdit*>(c) || qobject_cast<QAbstractButton*>(c);
        if (!control) continue;
        const QString name = c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName();
        // Inside a scroll area the control can be scrolled to where the area
        // has a scroll bar in that direction; the area itself must show.
        QWidget* shown = c;
        for (QWidget* p = c->parentWidget(); p && p != w; p = p->parentWidget())
            if (auto* sa = qobject_cast<QScrollArea*>(p)) {
                const QRect inner(c->mapTo(sa->widget(), QPoint(0, 0)), c->size());
                const bool across = sa->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
                if (!across && inner.right() >= sa->viewport()->width())
                    out << QStringLiteral("%1 ends at %2 in a view %3 wide without a scroll bar").arg(name).arg(inner.right() + 1).arg(sa->viewport()->width());
                if (inner.bottom() >= sa->viewport()->height() + sa->verticalScrollBar()->maximum())
                    out << QStringLiteral("%1 lies below what its view scrolls to").arg(name);
                shown = sa;
            }
        const QRect r(shown->mapTo(view, QPoint(0, 0)), shown->size());
        if (!visible.contains(r)) out << QStringLiteral("%1 at %2,%3 %4x%5 outside %6x%7").arg(name).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(visible.width()).arg(visible.height());
        if (const QString t = cutText(c); !t.isEmpty()) out << t;
        if (auto* l = qobject_cast<QLabel*>(c); l && l->wordWrap() && !l->text().isEmpty() &&
                                                l->heightForWidth(l->width()) > l->height())
            out << QStringLiteral("%1 wrapped needs %2 px in %3").arg(name).arg(l->heightForWidth(l->width())).arg(l->height());
    }
    return out;
}

class TrainingScreensTest : public TrainingStateTest {};

// Each screen with the main window as a first start places it (100 pixels
// narrower and lower than the screen, 50 from its corner) and maximised,
// in both UI languages; the training windows open as the program opens them
// and show the longest result lines in every result and info line.
TEST_F(TrainingScreensTest, EveryControlAndResultShowsOnLaptopScreens)
{
    const QMargins frame(4, 28, 4, 4);
    for (const char* ui : {"DE", "UK"}) {
        SCOPED_TRACE(ui);
        setUiLanguage(QLatin1String(ui));
        if (main) main->close(), main.reset();
        startGermanTraining();
        // The offscreen screen is small: the main window is put into it
        // for a while after its start (until its frame would be known).
        QTest::qWait(2200);
        for (const QSize screen : {QSize(1280, 800), QSize(1366, 768)})
            for (const bool maximised : {false, true}) {
                SCOPED_TRACE(QStringLiteral("%1x%2%3").arg(screen.width()).arg(screen.height()).arg(maximised ? QStringLiteral(" maximised") : QString()).toStdString());
                const QRect screenRect(QPoint(0, 0), screen);
                const QRect place = maximised ? screenRect : QRect(50, 50, screen.width() - 100, screen.height() - 100);
                main->resize(funcPlaceInWorkArea(place, screenRect, frame).size());
                settleLayouts();
                for (const char* module : {"MModules_Training", "MModules_Training2", "MModules_Multi"}) {
                    SCOPED_TRACE(module);
                    act(module)->trigger();
                    settleLayouts();
                    QWidget* w = std::string(module) == "MModules_Training" ? static_cast<QWidget*>(formTraining1())
                                 : std::string(module) == "MModules_Training2" ? static_cast<QWidget*>(formTraining2())
                                                                              : static_cast<QWidget*>(formMulti());
                    ASSERT_NE(w, nullptr);
                    for (const QString& text : LongResults) {
                        for (QLabel* l : w->findChildren<QLabel*>())
                            if (l->objectName().startsWith(QLatin1String("LabelResult")) || l->objectName().startsWith(QLatin1String("LabelInfo")) ||
                                l->objectName() == QLatin1String("LabelLast"))
                                setLabel(l, text);
                        settleLayouts();
                        const QStringList h = hidden(w, main->mdiArea());
                        EXPECT_TRUE(h.isEmpty()) << h.size() << " hidden, first: " << h.mid(0, 30).join(QStringLiteral("\n")).toStdString();
                    }
                    w->parentWidget()->close();
                    settleLayouts();
                }
            }
    }
}

} // namespace
