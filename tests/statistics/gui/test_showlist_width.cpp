// The card-box verb list opens wide enough for its longest verb, within the
// screen: on a screen with room for it, no verb of the list is cut.
#include "app/core/common.h"
#include "statistics/gui/formshowlist.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(CardBoxVerbList, OpensWideEnoughForItsLongestVerbWithinTheScreen)
{
    TestEnv env;
    UiGerman = false;
    TFormShowList list;
    TStatSection section;
    // One long verb in each box (counters 0, 3, 6, 9, 12 under the default limits and beyond).
    for (const char* verb : {"ricongiungersi", "sopravvalutare", "controbilanciare", "riappropriarsi", "sovraccaricare"})
        section.verbs << QString::fromUtf8(verb);
    section.counters = {QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("15"), QStringLiteral("40")};
    list.setEntries(QStringLiteral("Italienisch"), section);
    list.show();
    QApplication::processEvents();

    auto* grid = list.findChild<QTableView*>(QStringLiteral("StringGrid1"));
    ASSERT_NE(grid, nullptr);
    const QFontMetrics fm(grid->font());
    const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    int longest = 0;
    for (const QString& verb : section.verbs) longest = std::max(longest, fm.horizontalAdvance(verb) + margin);
    const int room = list.screen()->availableGeometry().width();
    EXPECT_LE(list.width(), room);
    EXPECT_GE(list.width(), std::min(10 * longest, room - 20));
    if (10 * longest + 60 <= room - 20) {
        const QAbstractItemModel* model = grid->model();
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < 10; c += 2) {
                const QString text = model->index(r, c).data().toString();
                EXPECT_LE(fm.horizontalAdvance(text) + margin, grid->columnWidth(c)) << text.toStdString();
            }
    }
}

} // namespace
