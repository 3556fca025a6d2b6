// A module window restored from maximised gets a size it can be used in:
// Training II shows all its answer rows again, whether it was maximised
// itself (its title bar's button clicked) or opened maximised because the
// window before it was.
#include "tests/gui/training_fixture.h"

#include "tests/gui/openwindows.h"
#include "training/gui/training2.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyleOptionTitleBar>

namespace {

class RestoredWindowsTest : public TrainingWindowsTest {
protected:
    // Clicks a button of the frame's title bar.
    void clickTitleButton(QMdiSubWindow* sub, QStyle::SubControl button)
    {
        QStyleOptionTitleBar bar;
        bar.initFrom(sub);
        bar.titleBarFlags = sub->windowFlags();
        bar.titleBarState = int(sub->windowState());
        bar.subControls = QStyle::SC_All;
        bar.rect.setHeight(sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, sub));
        const QPoint at = sub->style()->subControlRect(QStyle::CC_TitleBar, &bar, button, sub).center();
        QTest::mouseMove(sub, at + QPoint(0, 1));
        QTest::mouseMove(sub, at);
        QTest::mouseClick(sub, Qt::LeftButton, {}, at);
        settle();
    }
    // Every answer row of Training II lies inside its frame and the work area.
    void expectRowsShown(QMdiSubWindow* sub)
    {
        const QRect area = main->mdiArea()->viewport()->rect();
        EXPECT_TRUE(area.contains(sub->geometry())) << sub->width() << "x" << sub->height();
        for (QLineEdit* row : formTraining2()->EditData) {
            const QRect r(row->mapTo(sub, QPoint(0, 0)), row->size());
            EXPECT_TRUE(sub->rect().contains(r)) << row->objectName().toStdString() << " " << sub->width() << "x" << sub->height();
            EXPECT_FALSE(row->visibleRegion().isEmpty()) << row->objectName().toStdString();
        }
    }
};

TEST_F(RestoredWindowsTest, TrainingTwoRestoredFromMaximisedShowsItsRows)
{
    startGermanTraining();
    main->resize(1280, 770);
    settle();
    for (bool openedMaximised : {false, true}) {
        SCOPED_TRACE(openedMaximised);
        if (openedMaximised) {
            act("MModules_Training")->trigger();
            settle();
            main->mdiArea()->currentSubWindow()->showMaximized();
            settle();
        }
        act("MModules_Training2")->trigger();
        settle();
        QMdiSubWindow* sub = main->mdiArea()->currentSubWindow();
        ASSERT_TRUE(sub && formTraining2() && sub->widget() == formTraining2());
        if (!openedMaximised) {
            expectRowsShown(sub);
            clickTitleButton(sub, QStyle::SC_TitleBarMaxButton);
        }
        ASSERT_TRUE(sub->isMaximized());
        // What the restore button of the maximised frame runs.
        sub->showNormal();
        settle();
        ASSERT_FALSE(sub->isMaximized());
        expectRowsShown(sub);
        for (QMdiSubWindow* s : main->mdiArea()->subWindowList()) s->close();
        settle();
    }
}

} // namespace

// A module window opened while the one before it is maximised is maximised
// too and fills the whole work area: no part of the window behind it, its
// title bar with its buttons least of all, shows beside it.
TEST_F(RestoredWindowsTest, AWindowOpenedMaximisedFillsTheWorkArea)
{
    startGermanTraining();
    main->resize(1280, 770);
    settle();
    act("MModules_Training2")->trigger();
    settle();
    QMdiSubWindow* behind = main->mdiArea()->currentSubWindow();
    ASSERT_TRUE(behind && formTraining2() && behind->widget() == formTraining2());
    behind->showMaximized();
    settle();
    act("MModules_Multi")->trigger();
    settle();
    QMdiSubWindow* sub = main->mdiArea()->currentSubWindow();
    ASSERT_TRUE(sub && sub != behind);
    EXPECT_TRUE(sub->isMaximized());
    const QRect area = main->mdiArea()->viewport()->rect();
    EXPECT_EQ(sub->geometry(), area);
    if (behind->isVisible()) {
        const QRect rest = QRegion(behind->geometry()).subtracted(sub->geometry()).boundingRect();
        EXPECT_TRUE(rest.isEmpty()) << rest.x() << "," << rest.y() << " " << rest.width() << "x" << rest.height();
    }
    // Restored, it gets the size it was made with.
    sub->showNormal();
    settle();
    EXPECT_TRUE(area.contains(sub->geometry()));
    EXPECT_GE(sub->width(), sub->minimumSizeHint().width());
    for (QMdiSubWindow* s : main->mdiArea()->subWindowList()) s->close();
    settle();
}
