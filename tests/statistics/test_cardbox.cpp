// The card box: the move of a verb per answer, the box populations, the
// option checks and store, and the statistics-file section tools.
#include "statistics/store/cardbox.h"
#include "appcore/optionstore.h"
#include "appcore/places.h"
#include "appcore/program.h"
#include "appcore/settings.h"
#include "appcore/startup.h"
#include "statistics/store/statsection.h"
#include "appcore/trainingstate.h"
#include "appcore/verbset.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/registry.h"
#include "platform/textfile.h"
#include "platform/uitext.h"
#include "statistics/core/boxsettings.h"
#include "statistics/core/cardmove.h"
#include "statistics/core/counters.h"
#include "statistics/store/statsection.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

namespace {

// The index is the box number and each entry from 1 on is the highest counter of that box, so box
// 3 holds 51 to 75. Entry 0 only closes box 1 off at the bottom. Box 5 also takes counters above
// its own limit, such as 151.
constexpr std::array<int, 6> Defaults = {0, 25, 50, 75, 100, 150};

struct CardBoxTest : ::testing::Test {
    // The card box the test works on.
    TCardBox cardBox;
    TVerbSet verbs;
    TAnswerCounters counters;   // the running training's
    TestEnv env;
    MessageRecorder messages;
    // Every call of the refresh hook lands here as window id and verb, so a test can tell both
    // that a redraw was asked for and that none was.
    std::vector<std::pair<int, QString>> refreshed;
    TCardBoxRefresh previousHook;
    void SetUp() override
    {
        procInitProgramIdentity();
        setUiGerman(false);
        procSetLanguageTexts();
        setTrainingLanguage(lgGer);
        // The settings, the interface language and the training choices live outside the fixture,
        // and tests change them (one leaves smRandom, one leaves German on). They are therefore
        // set again before each test instead of being undone afterwards.
        changeCardBoxSettings([&](TCardBoxSettings& cbs) {
            cbs.SelectionMode = smSchedule;
            cbs.WrongAnswerRule = wrOneBoxBack;
            cbs.BoxLimits = Defaults;
        });
        // The three lists run in parallel: index i is the same verb in each. "x" stands for a
        // counter that is no number, and "200" for one above the highest limit of 150. BoxCounts
        // below has to agree with CardBoxes: two verbs in box 1, one in box 5.
        cardBox.CardVerbs = {"gehen", "sehen", "lesen"};
        cardBox.CardCounters = {"25", "x", "200"};
        cardBox.CardBoxes = {"1", "1", "5"};
        cardBox.BoxCounts = {0, 2, 0, 0, 0, 1};
        verbs.VerbRowCount = 10;
        verbs.DuplicateVerbCount = 1;
        verbs.MissingMotherVerbCount = verbs.ExcludedVerbCount = 0;
        changeTrainingChoices([](TTrainingChoices& tc) { tc.RegularFilter = tc.ReflexiveFilter = 0; });
        // The entries differ so that the unrated count shows which class a filter took off.
        verbs.TrainingClassCounts = {7, 3, 9, 1};
        programState().ActiveModule = miTraining1;
        // The hook captures this fixture, so it must not stay installed longer than the fixture
        // lives; the one it replaces is kept for TearDown.
        previousHook = setCardBoxRefreshHook([this](int id, const QString& verb) { refreshed.push_back({id, verb}); });
        procClearCounters(counters);
    }
    void TearDown() override
    {
        setCardBoxRefreshHook(previousHook);
        procClearCounters(counters);
    }
};

} // namespace

TEST_F(CardBoxTest, CounterMovesByAnswerAndRule)
{
    struct Case {
        int counter;
        bool correct;
        int rule;
        int expected;
    };
    // A right answer adds 1 and stops at the last limit, so 200 comes down to 150. One box back
    // lands on the lowest counter of the box below: 90 is in box 4 (76 to 100) and goes to 51, the
    // start of box 3. From box 2 that start is 0, and in box 1 the counter stays, as 10 does.
    // Minus one stops at 0, even from -3, and an unknown rule such as 7 leaves the counter alone.
    const Case cases[] = {
        {0, true, wrOneBoxBack, 1},       {25, true, wrOneBoxBack, 26},     {150, true, wrOneBoxBack, 150},
        {200, true, wrOneBoxBack, 150},   {90, false, wrOneBoxBack, 51},    {90, false, wrCounterMinusOne, 89},
        {90, false, wrBackToStart, 0},    {101, false, wrOneBoxBack, 76},   {150, false, wrOneBoxBack, 76},
        {60, false, wrOneBoxBack, 26},    {30, false, wrOneBoxBack, 0},     {10, false, wrOneBoxBack, 10},
        {0, false, wrCounterMinusOne, 0}, {-3, false, wrCounterMinusOne, 0}, {40, false, 7, 40},
    };
    for (const Case& c : cases)
        EXPECT_EQ(movedCounter(c.counter, c.correct, c.rule, Defaults), c.expected)
            << c.counter << (c.correct ? " right" : " wrong") << " rule " << c.rule;

    // The boxes by the limits, from box 5 down.
    for (auto [c, box] : {std::pair{-1, 1}, {25, 1}, {26, 2}, {50, 2}, {75, 3}, {100, 4}, {101, 5}, {151, 5}})
        EXPECT_EQ(boxOfCounterBy(c, Defaults), box) << c;
}

// The steps build on each other: each expected population is the one before it plus a single move,
// so they cannot be reordered or dropped singly.
TEST_F(CardBoxTest, AnswersMoveVerbsBetweenBoxes)
{
    // 10 rows - 3 boxed - 1 duplicate = 6 unrated before any answer.
    procMoveCardBox(cardBox, verbs, QStringLiteral("GEHEN"), true);   // 25 -> 26, box 1 -> 2, found without regard to case
    EXPECT_EQ(cardBox.CardCounters[0], QStringLiteral("26"));
    EXPECT_EQ(cardBox.CardBoxes[0], QStringLiteral("2"));
    EXPECT_EQ(cardBox.BoxCounts, (std::array<int, 6>{0, 1, 1, 0, 0, 1}));

    procMoveCardBox(cardBox, verbs, QStringLiteral("sehen"), true);   // no number: starts again at 0 in box 1, no move
    EXPECT_EQ(cardBox.CardCounters[1], QStringLiteral("0"));
    EXPECT_EQ(cardBox.CardBoxes[1], QStringLiteral("1"));
    // Only "sehen" is left in box 1 since "gehen" moved up; restarting its counter must not count
    // it a second time.
    EXPECT_EQ(cardBox.BoxCounts[1], 1);

    procMoveCardBox(cardBox, verbs, QStringLiteral("lesen"), true);   // 200 is taken as 150 and stays in box 5
    EXPECT_EQ(cardBox.CardCounters[2], QStringLiteral("150"));
    EXPECT_EQ(cardBox.BoxCounts[5], 1);

    procMoveCardBox(cardBox, verbs, QStringLiteral("laufen"), false);   // a new verb joins box 1 at 0
    EXPECT_EQ(cardBox.CardVerbs.last(), QStringLiteral("laufen"));
    EXPECT_EQ(cardBox.CardCounters.last(), QStringLiteral("0"));
    EXPECT_EQ(cardBox.CardBoxes.last(), QStringLiteral("1"));
    // "laufen" raises box 1 from 1 to 2. With 4 boxed verbs and 1 duplicate, 10 - 4 - 1 = 5 stay
    // unrated.
    EXPECT_EQ(cardBox.BoxCounts, (std::array<int, 6>{0, 2, 1, 0, 0, 1}));
    EXPECT_EQ(cardBox.BoxedVerbCount, 4);
    EXPECT_EQ(cardBox.UnratedVerbCount, 5);

    // Each move redraws the active training window.
    ASSERT_EQ(refreshed.size(), 4u);
    EXPECT_EQ(refreshed.back(), (std::pair<int, QString>{miTraining1, QStringLiteral("laufen")}));

    // The filters leave out what cannot be trained; never below 0.
    changeTrainingChoices([&](TTrainingChoices& tc) { tc.RegularFilter = 1; });
    procRecountCardBox(cardBox, verbs);
    EXPECT_EQ(cardBox.UnratedVerbCount, 10 - 4 - 1 - 3);
    changeTrainingChoices([&](TTrainingChoices& tc) { tc.ReflexiveFilter = 2; });
    // Only 2 unrated verbs were left after the first filter, and the second takes off at least
    // that many, so the result is held at 0.
    procRecountCardBox(cardBox, verbs);
    EXPECT_EQ(cardBox.UnratedVerbCount, 0);
}

TEST_F(CardBoxTest, RandomModeAndOtherWindowsLeaveTheCardBoxAlone)
{
    // The active window decides only about the redraw: the counter still goes from 25 to 26 while
    // the verb-set editor is in front.
    programState().ActiveModule = miVerbsets;
    procCountAnswer(counters, cardBox, verbs, QStringLiteral("gehen"), true, 0, 0);
    EXPECT_EQ(cardBox.CardCounters[0], QStringLiteral("26"));
    EXPECT_TRUE(refreshed.empty());   // the verb-set editor is active

    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smRandom; });
    // Another window than the editor is active now, so the missing redraw comes from the random
    // mode. The counter stays at 26 for the same reason.
    programState().ActiveModule = miTraining2;
    procCountAnswer(counters, cardBox, verbs, QStringLiteral("gehen"), true, 0, 0);
    EXPECT_EQ(cardBox.CardCounters[0], QStringLiteral("26"));
    EXPECT_TRUE(refreshed.empty());
    // Both answers were for mood 0 and tense 0, one in each selection mode, hence 2.
    EXPECT_EQ(counters.T[cpIndicative][0], 2);   // the answer still counts
}

TEST_F(CardBoxTest, LimitChecksNameTheBoxAndItsRange)
{
    setUiGerman(false);
    // Filling starts at 1 so that the index is the box number; entry 0 stays empty. The array has
    // room for five texts and no more.
    auto edits = [](std::initializer_list<const char*> texts) {
        std::array<QString, 6> e;
        int k = 1;
        for (const char* t : texts) e[k++] = QString::fromUtf8(t);
        return e;
    };
    struct Case {
        std::array<QString, 6> edits;
        int box;
        bool ok;
        const char* message;
    };
    // A limit must lie strictly between its neighbours: with 25 and 75 around it, box 2 may have
    // 26 to 74. Box 1 may go down to 0 and box 5 up to 1000. A text that is no number in any box
    // fails the check without naming a range, even where the checked box itself is readable: "5x"
    // in box 2 fails box 4.
    const Case cases[] = {
        {edits({"25", "50", "75", "100", "150"}), 3, true, ""},
        {edits({"0", "50", "75", "100", "1000"}), 1, true, ""},
        {edits({"0", "50", "75", "100", "1000"}), 5, true, ""},
        {edits({"25", "50", "75", "100", "1001"}), 5, false,
         "The indicated limits for box 5 are not valid!\r\rValid limits are: 101 to 1000"},
        {edits({"25", "25", "75", "100", "150"}), 2, false,
         "The indicated limits for box 2 are not valid!\r\rValid limits are: 26 to 74"},
        {edits({"25", "5x", "75", "100", "150"}), 4, false, "The indicated limits for box 4 are not valid!"},
        {edits({"25", "50", "75", "", "150"}), 1, false, "The indicated limits for box 1 are not valid!"},
    };
    for (const Case& c : cases) {
        const TLimitCheck r = checkBoxLimit(c.box, c.edits);
        EXPECT_EQ(r.ok, c.ok) << c.message;
        if (c.ok) { EXPECT_EQ(r.value, c.edits[c.box].toInt()); }
        if (!c.ok) { EXPECT_EQ(limitCheckMessage(c.box, r), QString::fromUtf8(c.message)); }
    }
    // The message is worded when limitCheckMessage is called, so switching the language here is
    // enough. The unreadable "a" in box 1 again gives the form without a range.
    setUiGerman(true);
    EXPECT_EQ(limitCheckMessage(2, checkBoxLimit(2, edits({"a", "50", "75", "100", "150"}))),
              QStringLiteral("Der angegebene Grenzwert für Box 2 ist ungültig!"));

    int f = 0;
    // A factor must be a whole number from 1 to 30; both neighbours of that range are tried.
    for (const char* bad : {"0", "31", "", "x", "-1"}) EXPECT_FALSE(parseFactor(QString::fromUtf8(bad), f)) << bad;
    EXPECT_TRUE(parseFactor(QStringLiteral("30"), f));
    // Four factors are given, for boxes 1 to 4, and box 5 counts with a fixed 1: 30 + 10 + 5 + 2 +
    // 1 = 48. Each share is the factor divided by that sum.
    const TFactorLabels labels = factorLabels({0, 30, 10, 5, 2});
    EXPECT_EQ(labels.shares[1], QStringLiteral("(30/48 = 62.50%)"));
    EXPECT_EQ(labels.shares[4], QStringLiteral("(2/48 = 4.17%)"));
    EXPECT_EQ(labels.shares[5], QStringLiteral("(1/48 = 2.08%)"));
    EXPECT_EQ(labels.total, QStringLiteral("= 48"));
}

TEST_F(CardBoxTest, SettingsAreStoredOnlyWhereTheirValuesExist)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(optionSubKey(QStringLiteral("Statistics")), true));
    // Just two of the values are created beforehand, one byte for the mode and two bytes for a
    // limit; the store may overwrite these but must not add others.
    reg.WriteBinaryData(QStringLiteral("ConsiderStats"), QByteArray(1, '\0'));
    reg.WriteBinaryData(QStringLiteral("LimitBox5"), storeBytes(150, 2));
    reg.CloseKey();
    TBoxSettings s;
    s.selectionMode = 2;
    s.limits = {0, 10, 20, 30, 40, 999};
    ASSERT_TRUE(storeBoxSettings(s));
    ASSERT_TRUE(reg.OpenKeyReadOnly(optionSubKey(QStringLiteral("Statistics"))));
    EXPECT_EQ(reg.readBinary(QStringLiteral("ConsiderStats")), QByteArray(1, '\2'));
    EXPECT_EQ(reg.readBinary(QStringLiteral("LimitBox5")), storeBytes(999, 2));
    // The limit of 10 for box 1 had no value to go into and is dropped, yet storeBoxSettings still
    // returned true.
    EXPECT_FALSE(reg.ValueExists(QStringLiteral("LimitBox1")));
    EXPECT_FALSE(reg.ValueExists(QStringLiteral("FactorBox1")));
    reg.CloseKey();
}

TEST_F(CardBoxTest, SectionsAreReadCountedSortedAndDeleted)
{
    // The list holds the awkward cases: a verb in two spellings, a counter that is no number, a
    // line without a comma, a header with a trailing blank and two empty lines in a row.
    const QStringList file = {"[Statistik De]", "gehen, 30", "Lesen, 26", "lesen, 2", "sehen, x", "ohne Komma",
                              "",   "[Statistik Du] ", "gaan, 151", "", "", "[Statistik En]", "go, 0"};
    const TStatSection de = statSectionOf(file, QStringLiteral("[Statistik De]"));
    // The reader keeps the file's order and both spellings, and skips the line without a comma.
    // The counter "x" is kept as text and left to the callers.
    EXPECT_EQ(de.verbs, (QStringList{"gehen", "Lesen", "lesen", "sehen"}));
    EXPECT_EQ(de.counters, (QStringList{"30", "26", "2", "x"}));
    // 30 and 26 fall into box 2 and 2 into box 1; "x" is in no box, so the sum is 3 for four
    // verbs.
    EXPECT_EQ(countBoxes(de.counters, Defaults), (std::array<int, 6>{0, 1, 2, 0, 0, 0}));
    // A header with trailing blanks is found by every reader and by the delete.
    EXPECT_EQ(statSectionOf(file, QStringLiteral("[Statistik Du]")).verbs, QStringList{"gaan"});
    // Deleting empties a section but keeps its header as written, trailing blank included, and
    // leaves one empty line before the next header where there were two.
    EXPECT_EQ(withoutStatSection(file, QStringLiteral("[Statistik Du]")),
              (QStringList{"[Statistik De]", "gehen, 30", "Lesen, 26", "lesen, 2", "sehen, x", "ohne Komma", "",
                           "[Statistik Du] ", "", "[Statistik En]", "go, 0"}));
    // The last section keeps its bare header; a missing one changes nothing.
    EXPECT_EQ(withoutStatSection(file, QStringLiteral("[Statistik En]")).mid(11), QStringList{"[Statistik En]"});
    EXPECT_EQ(withoutStatSection(file, QStringLiteral("[Statistik Lt]")), file);

    // The verb list: sorted without regard to case, by the limits given.
    const auto boxes = sortIntoBoxes(de, Defaults);
    EXPECT_EQ(boxes[1], QStringList{"lesen,2"});
    EXPECT_EQ(boxes[2], (QStringList{"gehen,30", "Lesen,26"}));
    // With lower limits the same counters spread out: 2 is the top of box 2, 26 the top of box 4,
    // and 30 lies above the last limit of 27 and still goes to box 5.
    const auto lowered = sortIntoBoxes(de, {0, 1, 2, 3, 26, 27});
    EXPECT_EQ(lowered[2], QStringList{"lesen,2"});
    EXPECT_EQ(lowered[4], QStringList{"Lesen,26"});
    EXPECT_EQ(lowered[5], QStringList{"gehen,30"});
    EXPECT_EQ(boxRangeText(1, Defaults, QStringLiteral(" .. ")), QStringLiteral("0 .. 25"));
    // The text ends at the limit of box 5, although higher counters are sorted into that box too.
    EXPECT_EQ(boxRangeText(5, Defaults, QStringLiteral("..")), QStringLiteral("101..150"));

    // On disk, through the writer.
    const QString path = env.dataDir() + QStringLiteral("/stats.ini");
    ASSERT_TRUE(writeTextLines(path, file).ok());
    EXPECT_EQ(deleteStatSection(path, QStringLiteral("[Statistik De]")), TSectionDelete::Deleted);
    QStringList back;
    ASSERT_TRUE(readTextLines(path, back).ok());
    // The line without a comma is gone as well: the delete removes everything between the headers,
    // not just the entries the reader accepts.
    EXPECT_EQ(back.mid(0, 3), (QStringList{"[Statistik De]", "", "[Statistik Du] "}));
    // A file that cannot be read has its own result, so a caller can tell it from a finished
    // delete.
    EXPECT_EQ(deleteStatSection(env.dataDir() + QStringLiteral("/missing.ini"), QStringLiteral("[Statistik De]")),
              TSectionDelete::ReadFailed);
}
