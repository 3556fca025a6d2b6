// The verb-set printout keeps every language column on the page: with all
// eight languages, upright or across, the last column has as much room
// before the rule's end as the others have.
#include "appcore/common.h"
#include "tests/support/testenv.h"
#include "verbfiles/core/verbsetprint.h"

#include <gtest/gtest.h>

namespace {

TEST(VerbsetPrintFit, EveryColumnHasItsRoomInsideThePage)
{
    TestEnv env;
    MessageRecorder boxes;
    setUiGerman(false);
    procSetLanguageTexts();
    QList<TVerbRow> rows(MaxVerbRows);
    for (int l = 0; l < LanguageCount; ++l) rows[0][l] = QStringLiteral("verb%1").arg(l);
    for (bool landscape : {false, true})
        for (int count : {8, 6, 3}) {
            SCOPED_TRACE(std::to_string(count) + (landscape ? " landscape" : " portrait"));
            QList<TVerbRow> set = rows;
            for (int l = count; l < LanguageCount; ++l) set[0][l].clear();
            TRecordingCanvas canvas(landscape ? 7016 : 4960, landscape ? 4960 : 7016, landscape);
            ASSERT_EQ(printVerbset(canvas, set, QStringLiteral("Verbset 1")), TPrintOutcome::Printed);
            const TPrintMetrics& m = PrintMetrics;
            std::vector<int> xs;
            for (int l = 0; l < count; ++l) {
                const auto* cell = canvas.find(QStringLiteral("verb%1").arg(l));
                ASSERT_NE(cell, nullptr);
                xs.push_back(cell->x);
            }
            const int step = xs[1] - xs[0];
            EXPECT_GT(step, 0);
            for (size_t i = 1; i < xs.size(); ++i) EXPECT_EQ(xs[i] - xs[i - 1], step);
            EXPECT_LE(xs.back() + step, m.RuleRightX);
            // No wider than the printout's own steps for that many languages.
            EXPECT_LE(step, m.ColumnSteps[LanguageCount - count]);
        }
}

} // namespace
