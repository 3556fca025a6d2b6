// The tool bars as the stored options ask for them at start: each shown or
// hidden by its bit, in the stored order, and drawn exactly as bars each
// told to show or hide before the window appears.
#include "mainwindow_fixture.h"

#include "appcore/optionstore.h"

#include <QToolBar>

namespace {

struct BarLayout {
    int symbolBars;
    int ids[3];
    int breaks[3];
};

void storeBarLayout(const BarLayout& l)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(optionKey(), true));
    reg.WriteBinaryData(QStringLiteral("SymbolBars"), storeBytes(uint32_t(l.symbolBars), 1));
    for (int p = 0; p < 3; ++p) {
        reg.WriteBinaryData(QStringLiteral("SymbBar%1ID").arg(p + 1), storeBytes(uint32_t(l.ids[p]), 1));
        reg.WriteBinaryData(QStringLiteral("SymbBar%1Break").arg(p + 1), storeBytes(uint32_t(l.breaks[p]), 1));
    }
    ASSERT_TRUE(reg.CloseKey());
}

} // namespace

TEST_F(MainWindowTest, ToolBarsAtStartLookAsIfEachWereToldToShowOrHide)
{
    const BarLayout layouts[] = {
        {7, {0, 1, 2}, {0, 1, 1}}, {0, {0, 1, 2}, {0, 1, 1}}, {1, {0, 1, 2}, {0, 1, 1}}, {2, {0, 1, 2}, {0, 1, 1}},
        {3, {0, 1, 2}, {0, 1, 1}}, {4, {0, 1, 2}, {0, 1, 1}}, {5, {0, 1, 2}, {0, 1, 1}}, {6, {0, 1, 2}, {0, 1, 1}},
        {7, {2, 0, 1}, {0, 0, 1}},   // rearranged: training and edit on the first row
        {5, {1, 2, 0}, {0, 1, 0}},   // rearranged, modules hidden
    };
    static const char* const toggles[3] = {"MEdit_SBDefault", "MEdit_SBModules", "MEdit_SBTraining"};
    auto shownAndGrabbed = [this] {
        main->show();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !main->firstStartPending(); }, 5000));
        QTest::qWait(5);
        return main->grab().toImage();
    };
    for (const BarLayout& l : layouts) {
        SCOPED_TRACE(testing::Message() << "bars " << l.symbolBars << " order " << l.ids[0] << l.ids[1] << l.ids[2]);
        storeBarLayout(l);
        main = std::make_unique<TFormMain>();
        const QImage started = shownAndGrabbed();
        std::array<QRect, 3> places;
        for (int id = 0; id < 3; ++id) {
            const bool wanted = (l.symbolBars >> id) & 1;
            EXPECT_EQ(main->toolBar(id)->isVisible(), wanted) << id;
            EXPECT_EQ(act(toggles[id])->isChecked(), wanted) << id;
            places[id] = main->toolBar(id)->geometry();
        }
        main->close();
        main.reset();

        storeBarLayout(l);
        main = std::make_unique<TFormMain>();
        for (int id = 0; id < 3; ++id) main->toolBar(id)->setVisible((l.symbolBars >> id) & 1);
        const QImage told = shownAndGrabbed();
        for (int id = 0; id < 3; ++id) EXPECT_EQ(main->toolBar(id)->geometry(), places[id]) << id;
        EXPECT_TRUE(started == told);
        main->close();
        main.reset();
    }
}
