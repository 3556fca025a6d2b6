// The verb-set printout on a recording canvas: which columns are printed,
// the page header, where pages break, the empty set, the small-paper
// question and a printer that refuses a page.
#include "appcore/common.h"
#include "tests/support/testenv.h"
#include "verbfiles/core/verbsetprint.h"

#include <gtest/gtest.h>

namespace {

class VerbsetPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        setUiGerman(false);
        procSetLanguageTexts();
    }
    // n rows of German and English verbs, then 1000 - n empty grid rows.
    static QList<TVerbRow> grid(int n)
    {
        QList<TVerbRow> rows(MaxVerbRows);
        for (int i = 0; i < n; ++i) {
            rows[i][lgGer] = QStringLiteral("de%1").arg(i + 1);
            rows[i][lgEng] = QStringLiteral("en%1").arg(i + 1);
        }
        return rows;
    }
    MessageRecorder boxes;
};

} // namespace

TEST_F(VerbsetPrint, PrintsOnlyColumnsWithVerbsUnderAHeader)
{
    QList<TVerbRow> rows = grid(2);
    rows[0][lgLat] = QStringLiteral("-");   // no Latin verb: no Latin column
    rows[3][lgGer] = QStringLiteral("de4");   // an empty row inside the set stays a line
    TRecordingCanvas canvas(4960, 7016, false);
    ASSERT_EQ(printVerbset(canvas, rows, QStringLiteral("Verbset 2")), TPrintOutcome::Printed);
    const TPrintMetrics& m = PrintMetrics;

    ASSERT_GE(canvas.texts.size(), 2u);
    EXPECT_EQ(canvas.texts[0].text, QStringLiteral("Flexoro, Training-Verbset 'Verbset 2'"));
    EXPECT_EQ(canvas.texts[0].size, 12);
    EXPECT_EQ(canvas.texts[1].text, QStringLiteral("Page 1"));
    EXPECT_EQ(canvas.texts[1].x, m.PageNumberX);
    EXPECT_EQ(canvas.texts[1].size, 8);
    ASSERT_EQ(canvas.lines.size(), 2u);
    EXPECT_EQ(canvas.lines[0].width, 3);
    EXPECT_EQ(canvas.lines[0].x2, m.ThickRuleRightX);
    canvas.setFontSize(12);   // the rule keeps clear of the title's descent
    EXPECT_GT(canvas.lines[0].y1, canvas.texts[0].y + canvas.textHeight(canvas.texts[0].text));
    EXPECT_EQ(canvas.lines[1].width, 2);
    EXPECT_EQ(canvas.lines[1].x2, m.RuleRightX);

    // Two printed columns, a step for two languages apart.
    const int step = m.ColumnSteps[6];
    ASSERT_TRUE(canvas.find("German") && canvas.find("English"));
    EXPECT_EQ(canvas.find("German")->x, m.LeftX);
    EXPECT_EQ(canvas.find("English")->x, m.LeftX + step);
    EXPECT_FALSE(canvas.find("Latin"));
    EXPECT_FALSE(canvas.find("-"));
    ASSERT_TRUE(canvas.find("en1") && canvas.find("de4"));
    EXPECT_EQ(canvas.find("en1")->x, m.LeftX + step);
    EXPECT_EQ(canvas.find("de4")->y, canvas.find("de1")->y + 3 * m.LineHeight);
    EXPECT_EQ(canvas.page, 0);   // the empty rows after the set print no blank pages
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(VerbsetPrint, PageBreaks)
{
    struct Case {
        bool landscape;
        int verbs, pages;
        const char* firstOnPage2;
    } const cases[] = {
        {false, 69, 1, nullptr}, {false, 70, 2, "de70"}, {false, 140, 3, "de70"},
        {true, 43, 1, nullptr},  {true, 44, 2, "de44"},  {true, 1000, 23, "de44"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.landscape ? "landscape " : "portrait ") << c.verbs);
        TRecordingCanvas canvas(c.landscape ? 7016 : 4960, c.landscape ? 4960 : 7016, c.landscape);
        ASSERT_EQ(printVerbset(canvas, grid(c.verbs), QStringLiteral("Verbset 1")), TPrintOutcome::Printed);
        EXPECT_EQ(canvas.page + 1, c.pages);
        const TRecordingCanvas::Text* last = canvas.find(QStringLiteral("de%1").arg(c.verbs));
        ASSERT_TRUE(last);
        EXPECT_EQ(last->page, c.pages - 1);
        if (!c.firstOnPage2) continue;
        const TRecordingCanvas::Text* first = canvas.find(c.firstOnPage2);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->page, 1);
        // A new page repeats the header, with its number, above the row.
        const TRecordingCanvas::Text* number = canvas.find("Page 2");
        ASSERT_TRUE(number);
        EXPECT_EQ(number->page, 1);
        EXPECT_LT(number->y, first->y);
    }
}

TEST_F(VerbsetPrint, EmptySetPrintsOneNotice)
{
    QList<TVerbRow> rows = grid(0);
    rows[5][lgFra] = QStringLiteral("-");
    TRecordingCanvas canvas(7016, 4960, true);
    ASSERT_EQ(printVerbset(canvas, rows, QStringLiteral("Verbset 3")), TPrintOutcome::Printed);
    ASSERT_EQ(canvas.texts.size(), 3u);
    EXPECT_EQ(canvas.texts[2].text, QStringLiteral("there are no verbs stored in this verbset"));
    EXPECT_EQ(canvas.page, 0);
    EXPECT_EQ(canvas.lines.size(), 1u);   // the header rule, no column rule
}

TEST_F(VerbsetPrint, SmallPaperAsksAndARefusedPageFails)
{
    // Letters as high as a line: OK prints anyway, Cancel draws nothing.
    TRecordingCanvas small(700, 500, true);
    boxes.answer(MsgResult::Cancel);
    EXPECT_EQ(printVerbset(small, grid(3), QStringLiteral("Verbset 1")), TPrintOutcome::Cancelled);
    EXPECT_TRUE(small.texts.empty());
    EXPECT_TRUE(small.lines.empty());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.shown()[0].type, MsgType::Warning);
    EXPECT_TRUE(boxes.last().startsWith("The chosen paper-format seems to be smaller than Din A4 (letter)."));

    boxes.answer(MsgResult::OK);
    EXPECT_EQ(printVerbset(small, grid(3), QStringLiteral("Verbset 1")), TPrintOutcome::Printed);
    EXPECT_TRUE(small.find("de3"));

    TRecordingCanvas refusing(4960, 7016, false);
    refusing.failNewPage = true;
    EXPECT_EQ(printVerbset(refusing, grid(100), QStringLiteral("Verbset 1")), TPrintOutcome::PageFailed);
    EXPECT_EQ(boxes.count(), 2);
}
