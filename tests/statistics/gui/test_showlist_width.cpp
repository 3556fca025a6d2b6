// The card-box verb list opens wide enough for its longest verb, within the
// screen: on a screen with room for it, no verb of the list is cut.
#include "language/conjresults.h"
#include "language/languages.h"
#include "statistics/store/statfile.h"
#include "language/strutil.h"
#include "platform/uitext.h"
#include "statistics/gui/formshowlist.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Shows the real form, then measures its grid with the grid's own font and style, so the expected
// widths follow whatever platform the test runs on.
TEST(CardBoxVerbList, OpensWideEnoughForItsLongestVerbWithinTheScreen)
{
    TestEnv env;
    setUiGerman(false);
    TFormShowList list;
    TStatSection section;
    // One long verb in each box (counters 0, 3, 6, 9, 12 under the default limits and beyond).
    for (const char* verb : {"ricongiungersi", "sopravvalutare", "controbilanciare", "riappropriarsi", "sovraccaricare"})
        section.verbs << QString::fromUtf8(verb);
    section.counters = {QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("15"), QStringLiteral("40")};
    list.setEntries(QStringLiteral("Italienisch"), section);
    list.show();
    // Showing the window posts events; they are handled here so that the sizes measured below are
    // those after the form has opened.
    QApplication::processEvents();

    auto* grid = list.findChild<QTableView*>(QStringLiteral("StringGrid1"));
    ASSERT_NE(grid, nullptr);
    const QFontMetrics fm(grid->font());
    // This follows the blank space Qt's styles leave beside an item's text: the focus frame margin
    // plus one pixel, on both sides. With a metric of 2 it comes to 2 * (2 + 1) = 6 pixels.
    const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    int longest = 0;
    for (const QString& verb : section.verbs) longest = std::max(longest, fm.horizontalAdvance(verb) + margin);
    const int room = list.screen()->availableGeometry().width();
    EXPECT_LE(list.width(), room);
    // Ten columns as wide as the longest verb are asked for, but no more than the screen less 20
    // pixels. With a longest verb of 120 and a room of 1920 the form must reach 1200; with a room
    // of 1024 it must reach 1004.
    EXPECT_GE(list.width(), std::min(10 * longest, room - 20));
    // The cells are checked only where ten such columns and 60 pixels more fit; on a narrower
    // screen a cut verb is allowed.
    if (10 * longest + 60 <= room - 20) {
        const QAbstractItemModel* model = grid->model();
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < 10; c += 2) {
                // Verbs stand in the even columns, each with its counter in the column to the
                // right, so the loop steps by two.
                const QString text = model->index(r, c).data().toString();
                EXPECT_LE(fm.horizontalAdvance(text) + margin, grid->columnWidth(c)) << text.toStdString();
            }
    }
}

} // namespace

namespace {

// Each box as the whole list was built before the list kept indices: the
// entries "<verb>,<counter>" whose counter is a number, by box, sorted by
// str::compareAnsi, equal ones in file order.
std::array<QStringList, 6> wholeListBoxes(const TStatSection& s, const std::array<int, 6>& limits)
{
    std::array<QStringList, 6> boxes;
    for (int i = 0; i < s.verbs.size(); ++i) {
        bool ok = false;
        const int c = s.counters[i].toInt(&ok);
        // toInt fails for "x" and for 12345678901, which is beyond an int, so such entries go into
        // no box. A negative number does parse and is left to boxOfCounterBy.
        if (ok) boxes[boxOfCounterBy(c, limits)] << s.verbs[i] + QLatin1Char(',') + s.counters[i];
    }
    // The joined text is compared, so the counter takes part in the order when verbs are the same.
    // The sort must be stable to keep file order among entries that compare equal.
    for (QStringList& b : boxes)
        std::stable_sort(b.begin(), b.end(), [](const QString& x, const QString& y) { return str::compareAnsi(x, y) < 0; });
    return boxes;
}

// Fills the model and the plain reference above from the same section, then compares headers,
// cells and the widest text for each case.
TEST(CardBoxVerbList, ShowsEveryBoxInOrderWithTheWidestTextAsTheWholeListDid)
{
    TestEnv env;
    // The locale the comparisons follow, given back at the end: later tests
    // read the default locale too.
    struct LocaleBack {
        // A default-constructed QLocale takes the current default, so this object has to exist
        // before setDefault below. Its destructor also runs when an ASSERT leaves the test early.
        QLocale before;
        ~LocaleBack() { QLocale::setDefault(before); }
    } localeBack;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::array<int, 6> limits{0, 25, 50, 75, 100, 150};
    struct Case {
        const char* name;
        QStringList lines;   // "<verb>,<counter>"
    };
    QStringList many;
    // Both 7 and 26, and 7919 and 3000, share no factor, so the first letters run through the
    // whole alphabet and the numbers 0 to 2999 come once each, out of order. Counters run from -3
    // to 166, past both ends of the limits. For i = 1 the line is "hverb1919,-2".
    for (int i = 0; i < 3000; ++i)
        many << QStringLiteral("%1%2verb%3,%4")
                    .arg(QChar(u'a' + (i * 7) % 26))
                    .arg(i % 5 == 0 ? QStringLiteral("\u00e4") : i % 7 == 0 ? QStringLiteral("W") : QString())
                    .arg((i * 7919) % 3000)
                    .arg(i % 170 - 3);
    // Counting letters would give a wrong width for several of these texts: combining marks add
    // little or nothing, and QFontMetrics measures only up to U+009C, so the long run of M after
    // it does not count.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"one", {QStringLiteral("gehen,3")}},
        {"case and accents", {QStringLiteral("\u00e9tudier,1"), QStringLiteral("Etre,1"), QStringLiteral("etre,1"),
                              QStringLiteral("\u00c9crire,30"), QStringLiteral("zeichnen,30"), QStringLiteral("\u00e4ndern,30"),
                              QStringLiteral("Andern,30"), QStringLiteral("oeffnen,60"), QStringLiteral("\u0153uvrer,60")}},
        {"same verb twice, counters out of range and no number",
         {QStringLiteral("sehen,2"), QStringLiteral("sehen,2"), QStringLiteral("sehen,-4"), QStringLiteral("lesen,x"),
          QStringLiteral("laufen,151"), QStringLiteral("laufen,9999"), QStringLiteral("MMMMMMMMMMMMMMMM,80"),
          QStringLiteral("iiiiiiiiiiiiiiiiiiiiii,80"), QStringLiteral("WWW,12345678901")}},
        {"many, shuffled", many},
        {"marks, tabs, soft hyphens, other scripts and the text separator",
         {QStringLiteral("e\u0301e\u0301e\u0301e\u0301,30"), QStringLiteral("x\tx\tx,60"), QStringLiteral("a\u00adb\u00adc\u00add,60"),
          QStringLiteral("\U0001F600\U0001F600,60"), QStringLiteral("\u01c4\u01c7\u0298,80"), QStringLiteral("\u2003\u2003\u2003,80"),
          QStringLiteral("x\u009cMMMMMMMMMMMMMMMMMMMM,80"), QStringLiteral("\u05e9\u05dc\u05d5\u05dd abc,90"),
          QStringLiteral("ffiffl fjord,12"), QStringLiteral("eeeeee,12"), QStringLiteral("iiiiiiiiiiii,12")}},
    };
    QFont big;
    big.setPixelSize(23);
    big.setBold(true);
    for (const Case& c : cases) {
        TStatSection section;
        for (const QString& line : c.lines) {
            const int comma = int(line.indexOf(QLatin1Char(',')));
            section.verbs << line.left(comma);
            section.counters << line.mid(comma + 1);
        }
        TShowListModel model;
        model.fill(section, limits);
        const auto expected = wholeListBoxes(section, limits);
        // A list without entries still has one row, hence the start at 1.
        int rows = 1;
        for (int b = 1; b <= 5; ++b) rows = std::max(rows, int(expected[b].size()));
        // The cell loops below rely on these sizes, so a mismatch ends the test here.
        ASSERT_EQ(model.rowCount(), rows) << c.name;
        ASSERT_EQ(model.columnCount(), 10) << c.name;
        QStringList cells;
        for (int b = 1; b <= 5; ++b) {
            // Box b takes columns 2b - 2 and 2b - 1: box 3, for example, has its verbs in column 4
            // and its counters in column 5.
            EXPECT_EQ(model.headerData(2 * b - 2, Qt::Horizontal).toString(),
                      QStringLiteral("Box %1 (%2)").arg(b).arg(expected[b].size()))
                << c.name;
            EXPECT_EQ(model.headerData(2 * b - 1, Qt::Horizontal).toString(), boxRangeText(b, limits, QStringLiteral(" .. ")))
                << c.name;
            for (int r = 0; r < rows; ++r) {
                const QString verb = model.index(r, 2 * b - 2).data().toString();
                const QString counter = model.index(r, 2 * b - 1).data().toString();
                const QString want = r < expected[b].size() ? expected[b][r] : QString();
                // Past the end of a shorter box, joining two empty cells would give a lone comma,
                // so the empty text is compared instead.
                EXPECT_EQ(want.isEmpty() ? QString() : verb + QLatin1Char(',') + counter, want) << c.name << " box " << b << " row " << r;
                cells << verb << counter;
            }
        }
        // One filled model is asked with two fonts in turn, so its answer has to follow the
        // metrics passed in.
        for (const QFont& font : {QFont(), big}) {
            const QFontMetrics fm(font);
            int widest = 0;
            for (const QString& cell : cells) widest = std::max(widest, fm.horizontalAdvance(cell));
            EXPECT_EQ(model.widestCell(fm), widest) << c.name;
        }
    }
}

// Where the font kerns, a text of kerned pairs measures less than its
// letters do one by one; texts of letters that do not kern, between the two
// widths, are then wider than it although their letters are narrower.
TEST(CardBoxVerbList, FindsTheWidestTextWhereKerningDecides)
{
    TestEnv env;
    const std::array<int, 6> limits{0, 25, 50, 75, 100, 150};
    QFont big;
    big.setPixelSize(23);
    big.setBold(true);
    QFont italic;
    italic.setPixelSize(17);
    italic.setItalic(true);
    for (const QFont& font : {QFont(), big, italic}) {
        const QFontMetrics fm(font);
        // Fractional widths keep rounding errors from adding up over the fourteen letters summed
        // below.
        const QFontMetricsF exact(font);
        TStatSection section;
        auto add = [&section](const QString& verb) {
            section.verbs << verb;
            // The verb is already appended, so the first counter is 1. With at most 141 verbs the
            // counters end at 141, within the last limit of 150.
            section.counters << QString::number(section.verbs.size() % 160);
        };
        const QString kerned = QStringLiteral("AVAVAVAVAVAVAV");
        qreal apart = 0;
        for (QChar c : kerned) apart += exact.horizontalAdvance(QString(c));
        add(kerned);
        for (int h = 1; h <= 20; ++h)
            for (int i = 0; i <= 6; ++i) {
                const QString plain = QString(h, QLatin1Char('H')) + QString(i, QLatin1Char('i'));
                const int w = fm.horizontalAdvance(plain);
                // Only texts between the two widths are kept, with a pixel to spare for rounding.
                // If the pairs measure 150 together and 170 apart, a text of 160 is added and one
                // of 169 is not. In a font that does not kern, hardly anything but the first verb
                // remains.
                if (w > fm.horizontalAdvance(kerned) && w < apart - 1) add(plain);
            }
        TShowListModel model;
        model.fill(section, limits);
        int widest = 0;
        // The expected width comes from measuring every verb and counter whole, with no shortcut
        // by single letters.
        for (int i = 0; i < section.verbs.size(); ++i)
            widest = std::max({widest, fm.horizontalAdvance(section.verbs[i]), fm.horizontalAdvance(section.counters[i])});
        EXPECT_EQ(model.widestCell(fm), widest) << font.toString().toStdString() << ", texts: " << section.verbs.size();
    }
}

} // namespace
