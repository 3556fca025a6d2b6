#include "statistics/store/cardbox.h"
#include "appcore/settings.h"
#include "statistics/store/statfile.h"
#include "statistics/store/statsection.h"
#include "appcore/trainingstate.h"
#include "appcore/verbset.h"
#include "language/languages.h"
#include "language/strutil.h"
#include "language/uitexts.h"
#include "platform/backgroundsave.h"
#include "platform/textfile.h"
#include "platform/uitext.h"
#include "tests/support/testenv.h"
#include "training/core/trainingcore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocale>
#include <QThread>
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace {
struct StatFileTest : ::testing::Test {
    // The card box the test works on.
    TCardBox cardBox;
    TVerbSet verbs;
    TestEnv env;
    MessageRecorder messages;
    void SetUp() override
    {
        setUiGerman(false);
        procSetLanguageTexts();
        setTrainingLanguage(lgGer);
        changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smSchedule; });
        changeTrainingChoices([](TTrainingChoices& tc) { tc.RegularFilter = tc.ReflexiveFilter = 0; });
        changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.BoxLimits = {0, 25, 50, 75, 100, 150}; });
        verbs.TrainingVerbs = {"anfangen", "an", "gehen", "sein", "lernen"};
        verbs.TrainingVerbFlags = {"0", "0", "1", "3", "0"};
        verbs.MotherVerbs = {"begin", "at", "go", "be", "-"};
        verbs.VerbRowCount = 5;
        verbs.DuplicateVerbCount = verbs.MissingMotherVerbCount = verbs.ExcludedVerbCount = 0;
        setStatFilePath(env.dataDir() + QStringLiteral("/flexoro_statistics.ini"));
    }
    void write(const QString& text) { env.writeFile("data/flexoro/flexoro_statistics.ini", text); }
    QString read() const
    {
        return cp1252::decode(env.readBytes("data/flexoro/flexoro_statistics.ini"));
    }
    void TearDown() override { finishBackgroundSaves(); }
    // An answer has moved the first card to counter.
    void answered(int counter)
    {
        cardBox.CardCounters[0] = QString::number(counter);
        markCardBoxChanged(cardBox);
    }
};

// Keeps the background saver busy with a save of path until a moment after
// it was built, so that whatever is handed in next still waits.
struct BusySaver {
    std::promise<void> release;
    std::thread releaser;
    explicit BusySaver(const QString& path)
    {
        std::shared_future<void> released = release.get_future().share();
        startBackgroundSave(path, QStringLiteral("busy"), [released] {
            released.wait();
            return BackgroundSaveReport{};
        });
        releaser = std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            release.set_value();
        });
    }
    ~BusySaver() { releaser.join(); }
};
} // namespace

TEST_F(StatFileTest, LoadsTheTrainingLanguageThroughTheFilters)
{
    write("[Statistik De]\r\nGEHEN, 30\r\nsein, x\r\nlernen, 3\r\nfremd, 9\r\nanfangen, 151\r\nan, -3\r\nno comma\r\n"
          "[Statistik Du]\r\ngehen, 99\r\n");
    ASSERT_TRUE(funcLoadStatistics(cardBox, verbs, statFilePath(), trainingLanguage(), false, true));
    // lernen has no mother verb, fremd is not in the set.
    EXPECT_EQ(cardBox.CardVerbs, (QStringList{"GEHEN", "sein", "anfangen", "an"}));
    EXPECT_EQ(cardBox.CardBoxes, (QStringList{"2", "1", "5", "1"}));
    EXPECT_EQ(cardBox.BoxCounts[1], 2);
    EXPECT_EQ(cardBox.BoxedVerbCount, 4);
    EXPECT_EQ(cardBox.UnratedVerbCount, 1);
    ASSERT_EQ(messages.count(), 1);   // 151 and -3 are out of range
    EXPECT_TRUE(messages.last().startsWith("Historical counters for German are beyond the current counter-limits."));
    EXPECT_TRUE(messages.last().endsWith("also see: menu \"Modules\", \"Statistics\" and \"Verbselection, Card-Boxes\""));

    changeTrainingChoices([&](TTrainingChoices& tc) { tc.RegularFilter = 1; });   // only regular: gehen and sein drop out
    ASSERT_TRUE(funcLoadStatistics(cardBox, verbs, statFilePath(), trainingLanguage(), false, false));
    EXPECT_EQ(cardBox.CardVerbs, (QStringList{"anfangen", "an"}));
}

TEST_F(StatFileTest, MissingWrongAndRandomFiles)
{
    // Missing, not offered for creation.
    cardBox.CardVerbs = {"old"};
    EXPECT_FALSE(funcLoadStatistics(cardBox, verbs, statFilePath(), trainingLanguage(), false, false));
    EXPECT_EQ(messages.count(), 0);
    EXPECT_TRUE(cardBox.CardVerbs.isEmpty());   // nothing of a previous language survives
    // Offered and created, even in random mode.
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smRandom; });
    ASSERT_TRUE(funcLoadStatistics(cardBox, verbs, statFilePath(), trainingLanguage(), true, true));
    EXPECT_EQ(messages.shown().at(0).type, MsgType::Confirmation);
    EXPECT_TRUE(read().startsWith("[Statistik De]\r\n\r\n[Statistik Du]"));
    EXPECT_TRUE(read().endsWith("[Statistik Lt]\r\n"));
    // Random mode and an existing file: nothing is read.
    cardBox.CardVerbs = {"kept"};
    EXPECT_TRUE(funcLoadStatistics(cardBox, verbs, statFilePath(), trainingLanguage(), false, true));
    EXPECT_EQ(cardBox.CardVerbs, QStringList{"kept"});
    // A file of another kind.
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smSchedule; });
    messages.clear();
    write("[Options]\r\nLang1=de\r\n");
    EXPECT_FALSE(funcLoadStatistics(cardBox, verbs, statFilePath(), trainingLanguage(), false, true));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().contains("However, it seems that this data is no Flexoro statistics-data:"));
    EXPECT_TRUE(cardBox.CardVerbs.isEmpty());
    // An empty file is fine: no section, empty card box.
    messages.clear();
    write("");
    EXPECT_TRUE(funcLoadStatistics(cardBox, verbs, statFilePath(), trainingLanguage(), false, true));
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(StatFileTest, SaveMergesIntoItsOwnSectionOnly)
{
    write("[Statistik De]\r\nanfangen, 7\r\nZebra, 1\r\nan, 2\r\n\r\n[Statistik Du]\r\ngaan, 4\r\n");
    cardBox.CardVerbs = {"an", "apfel"};
    cardBox.CardCounters = {"12", "3"};
    procSaveStatistics(cardBox, trainingLanguage());
    EXPECT_EQ(read(), "[Statistik De]\r\nan, 12\r\nanfangen, 7\r\napfel, 3\r\nZebra, 1\r\n\r\n[Statistik Du]\r\ngaan, 4\r\n");

    // A header with trailing blanks is still the section the loader reads.
    write("[Statistik De]  \r\nan, 1\r\n");
    cardBox.CardVerbs = {"an"};
    cardBox.CardCounters = {"2"};
    procSaveStatistics(cardBox, trainingLanguage());
    EXPECT_EQ(read(), "[Statistik De]  \r\nan, 2\r\n\r\n");

    // A missing section is appended.
    setTrainingLanguage(lgLat);
    write("[Statistik De]\r\nan, 1\r\n");
    cardBox.CardVerbs = {"esse", "amare"};
    cardBox.CardCounters = {"1", "2"};
    procSaveStatistics(cardBox, trainingLanguage());
    EXPECT_EQ(read(), "[Statistik De]\r\nan, 1\r\n[Statistik Lt]\r\namare, 2\r\nesse, 1\r\n\r\n");

    // A name that is no language has no section: the file stays as it is
    // (its entries must not end up in the last section).
    const QString before = read();
    procSaveStatistics(cardBox, NoLanguage);
    EXPECT_EQ(read(), before);

    // Random mode writes nothing; a missing file is reported and not created.
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smRandom; });
    procSaveStatistics(cardBox, trainingLanguage());
    EXPECT_EQ(messages.count(), 0);
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smSchedule; });
    setStatFilePath(env.path("nowhere.ini"));
    procSaveStatistics(cardBox, trainingLanguage());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().endsWith("Statistical data couldn't be stored!"));
}

TEST_F(StatFileTest, SaveSortsAsTheCaseInsensitiveLocaleComparison)
{
    // Letters of every case and accent the languages use, digits, blanks and
    // signs: the save orders them exactly as str::compareAnsi does, equal
    // ones in the order they came in, under the C locale and real ones.
    const QStringList verbs = {"Zebra", "ärgern", "Ärger", "apfel", "Apfel", "a b", "a-b", "ab", "être", "etre", "Être",
                               "Ça", "ça", "cA", "Œuvre", "oeuvre", "aß", "ass", "a10", "a2", "a1", "ñu", "nu", "ÿ",
                               "y", "zz", "Zz", "'t", "é", "E", "e", "hablar", "hàblar", "amo", "amō"};
    const QLocale before;
    for (const char* name : {"C", "de_DE", "fr_FR", "es_ES"}) {
        QLocale::setDefault(QLocale(QLatin1String(name)));
        QStringList cards, counters, expected;
        for (int i = 0; i < verbs.size(); ++i) {
            cards << verbs[i];
            counters << QString::number(i % 3);
            expected << verbs[i] + ", " + counters.last();
        }
        std::stable_sort(expected.begin(), expected.end(),
                         [](const QString& a, const QString& b) { return str::compareAnsi(a, b) < 0; });
        const QStringList out = mergeStatSection({"[Statistik De]"}, "[Statistik De]", cards, counters);
        EXPECT_EQ(out.mid(1, expected.size()), expected) << name;

        // A sorted section with sorted cards, as a save writes and a load
        // reads them, gives the same order as sorting everything.
        QStringList file{"[Statistik De]"}, sortedCards, sortedCounters;
        for (int i = 0; i < expected.size(); ++i) {
            QString verb, counter;
            statEntryOf(expected[i], &verb, &counter);
            if (i % 3 == 0) {
                sortedCards << verb;
                sortedCounters << counter;
            } else {
                file << expected[i];
            }
        }
        EXPECT_EQ(mergeStatSection(file, "[Statistik De]", sortedCards, sortedCounters).mid(1, expected.size()), expected)
            << name;
    }
    QLocale::setDefault(before);
}

TEST_F(StatFileTest, CardBoxIsStoredOnlyWhenChangedAndUnderItsOwnLanguage)
{
    write("[Statistik De]\r\ngehen, 3\r\n\r\n[Statistik Du]\r\n");
    ASSERT_TRUE(funcLoadStatistics(cardBox, verbs, statFilePath(), trainingLanguage(), false, false));
    EXPECT_EQ(cardBoxLanguage(cardBox), lgGer);
    EXPECT_TRUE(cardBoxCurrent(cardBox));
    EXPECT_FALSE(cardBoxChanged(cardBox));

    // Nothing changed: nothing is written, not even a file that went away.
    QFile::remove(statFilePath());
    procStoreCardBox(cardBox);
    procRenewCardBox(cardBox, verbs, false);
    EXPECT_FALSE(QFile::exists(statFilePath()));

    // A change goes to the language the card box was loaded for, once,
    // even when the training language has moved on.
    write("[Statistik De]\r\ngehen, 3\r\n\r\n[Statistik Du]\r\n");
    cardBox.CardCounters[0] = "4";
    markCardBoxChanged(cardBox);
    setTrainingLanguage(lgDut);
    EXPECT_FALSE(cardBoxCurrent(cardBox));
    procStoreCardBox(cardBox);
    EXPECT_EQ(read(), "[Statistik De]\r\ngehen, 4\r\n\r\n[Statistik Du]\r\n");
    EXPECT_FALSE(cardBoxChanged(cardBox));
    write("[Statistik De]\r\n\r\n[Statistik Du]\r\n");
    procStoreCardBox(cardBox);
    EXPECT_EQ(read(), "[Statistik De]\r\n\r\n[Statistik Du]\r\n");

    // A renewal for the new language loads its section; a set, filter or
    // limit change makes the card box stale again.
    procRenewCardBox(cardBox, verbs, false);
    EXPECT_EQ(cardBoxLanguage(cardBox), lgDut);
    EXPECT_TRUE(cardBox.CardVerbs.isEmpty());
    setTrainingLanguage(lgGer);
    write("[Statistik De]\r\ngehen, 9\r\n");
    procRenewCardBox(cardBox, verbs, false);
    EXPECT_EQ(cardBox.CardCounters, QStringList{"9"});
    changeTrainingChoices([&](TTrainingChoices& tc) { tc.RegularFilter = 1; });
    EXPECT_FALSE(cardBoxCurrent(cardBox));
    changeTrainingChoices([&](TTrainingChoices& tc) { tc.RegularFilter = 0; });
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.BoxLimits[1] = 20; });
    EXPECT_FALSE(cardBoxCurrent(cardBox));
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.BoxLimits[1] = 25; });
    EXPECT_TRUE(cardBoxCurrent(cardBox));

    // A save that fails keeps the mark, so the next path tries again.
    cardBox.CardCounters[0] = "10";
    markCardBoxChanged(cardBox);
    setStatFilePath(env.path("nowhere/stats.ini"));
    procStoreCardBox(cardBox);
    EXPECT_TRUE(cardBoxChanged(cardBox));
    EXPECT_EQ(messages.count(), 1);
}

// Answers a full disk did not take stay in memory through every reload of
// the card box: a reload reads them over the file (a filter that leaves
// the verb out, another language in between), and the first save after the
// space returns writes them, whichever language's card box it saves. A
// deleted section takes what was held for it along.
TEST_F(StatFileTest, AReloadKeepsTheAnswersAFullDiskDidNotTake)
{
    constexpr int limit = 16 * 1024;
    QString latin;
    for (int i = 0; latin.size() < limit; ++i) latin += QStringLiteral("verbum%1, 1\r\n").arg(i, 6, 10, QLatin1Char('0'));
    const QString file = "[Statistik De]\r\ngehen, 3\r\nlernen, 2\r\n\r\n[Statistik Du]\r\n\r\n[Statistik Lt]\r\n" + latin;
    write(file);
    ASSERT_TRUE(funcLoadStatistics(cardBox, verbs, statFilePath(), lgGer, false, false));
    ASSERT_EQ(cardBox.CardVerbs, QStringList{"gehen"});
    {
        FullDiskLimit disk(limit);
        answered(4);
        procRenewCardBox(cardBox, verbs, true);
        EXPECT_EQ(cardBox.CardCounters, QStringList{"4"});
        EXPECT_EQ(cardBox.BoxCounts[1], 1);
        answered(5);
        changeTrainingChoices([](TTrainingChoices& tc) { tc.RegularFilter = 1; });   // gehen is irregular
        procRenewCardBox(cardBox, verbs, true);
        EXPECT_TRUE(cardBox.CardVerbs.isEmpty());
        changeTrainingChoices([](TTrainingChoices& tc) { tc.RegularFilter = 0; });
        procRenewCardBox(cardBox, verbs, true);
        EXPECT_EQ(cardBox.CardCounters, QStringList{"5"});
        setTrainingLanguage(lgDut);
        procRenewCardBox(cardBox, verbs, false);
        EXPECT_EQ(read(), file);
        EXPECT_EQ(messages.count(), 1);
        disk.free();
        // A card of the other language is answered and stored.
        cardBox.CardVerbs = {"gaan"};
        cardBox.CardCounters = {"1"};
        markCardBoxChanged(cardBox);
        procStoreCardBox(cardBox);
    }
    EXPECT_TRUE(read().startsWith("[Statistik De]\r\ngehen, 5\r\nlernen, 2\r\n\r\n[Statistik Du]\r\ngaan, 1\r\n\r\n"))
        << read().left(120).toStdString();
    EXPECT_EQ(messages.count(), 1);

    // Held cards of a section that is deleted are not written back.
    setTrainingLanguage(lgGer);
    procRenewCardBox(cardBox, verbs, false);
    {
        FullDiskLimit disk(limit);
        answered(6);
        setTrainingLanguage(lgDut);
        procRenewCardBox(cardBox, verbs, false);
    }
    ASSERT_EQ(deleteStatSection(statFilePath(), StatisticsSections[lgGer]), TSectionDelete::Deleted);
    forgetUnsavedCards(statFilePath(), lgGer);
    cardBox.CardVerbs = {"gaan"};
    cardBox.CardCounters = {"2"};
    markCardBoxChanged(cardBox);
    procStoreCardBox(cardBox);
    EXPECT_TRUE(read().startsWith("[Statistik De]\r\n\r\n[Statistik Du]\r\ngaan, 2\r\n\r\n")) << read().left(120).toStdString();
}

TEST_F(StatFileTest, LoaderSaveAndDeleteAgreeOnSectionsAndEntries)
{
    // A bare line naming a verb is no entry: it neither takes the card's
    // place nor lets the real entry survive beside the card.
    write("[Statistik De]\r\ngehen\r\ngehen, 3\r\nanfangen, 1\r\nanfangen, 2\r\n");
    ASSERT_TRUE(funcLoadStatistics(cardBox, verbs, statFilePath(), trainingLanguage(), false, false));
    EXPECT_EQ(cardBox.CardVerbs, (QStringList{"gehen", "anfangen", "anfangen"}));
    cardBox.CardCounters = {"4", "5", "6"};
    procSaveStatistics(cardBox, trainingLanguage());
    EXPECT_EQ(read(), "[Statistik De]\r\nanfangen, 5\r\nanfangen, 6\r\ngehen\r\ngehen, 4\r\n\r\n");
    ASSERT_TRUE(funcLoadStatistics(cardBox, verbs, statFilePath(), trainingLanguage(), false, false));
    EXPECT_EQ(cardBox.CardCounters, (QStringList{"5", "6", "4"}));

    // An indented header starts its section for every reader and writer:
    // the German save keeps the Dutch lines in the Dutch section.
    const QString file = "[Statistik De]\r\ngehen, 1\r\n  [Statistik Du]\r\ngaan, 4\r\n\t[Statistik En]\r\ngo, 2\r\n";
    write(file);
    verbs.TrainingVerbs << "gaan";
    verbs.TrainingVerbFlags << "0";
    verbs.MotherVerbs << "go";
    ASSERT_TRUE(funcLoadStatistics(cardBox, verbs, statFilePath(), trainingLanguage(), false, false));
    EXPECT_EQ(cardBox.CardVerbs, QStringList{"gehen"});
    procSaveStatistics(cardBox, trainingLanguage());
    EXPECT_EQ(read(), "[Statistik De]\r\ngehen, 1\r\n\r\n  [Statistik Du]\r\ngaan, 4\r\n\t[Statistik En]\r\ngo, 2\r\n");
    const QStringList lines = read().split("\r\n");
    EXPECT_EQ(statSectionOf(lines, "[Statistik Du]").verbs, QStringList{"gaan"});
    EXPECT_EQ(withoutStatSection(lines, "[Statistik De]").mid(0, 3), (QStringList{"[Statistik De]", "", "  [Statistik Du]"}));
    setTrainingLanguage(lgDut);
    ASSERT_TRUE(funcLoadStatistics(cardBox, verbs, statFilePath(), trainingLanguage(), false, false));
    EXPECT_EQ(cardBox.CardVerbs, QStringList{"gaan"});
    cardBox.CardCounters = {"5"};
    procSaveStatistics(cardBox, trainingLanguage());
    EXPECT_EQ(read(), "[Statistik De]\r\ngehen, 1\r\n\r\n  [Statistik Du]\r\ngaan, 5\r\n\r\n\t[Statistik En]\r\ngo, 2\r\n");
}

TEST(BoxSchedule, WorkedExampleAndExtremes)
{
    TCardBox cardBox;
    TVerbSet verbs;
    auto cycle = [&cardBox](std::array<int, 5> factors) {
        changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.BoxFactors = factors; });
        procBuildBoxSchedule(cardBox);
        QString s;
        for (int i = 1; i <= cardBox.BoxScheduleLen; ++i) s += QString::number(cardBox.BoxSchedule[i]);
        EXPECT_EQ(cardBox.BoxSchedule[cardBox.BoxScheduleLen + 1], 255);
        EXPECT_EQ(cardBox.BoxSchedulePos, 0);
        return s;
    };
    EXPECT_EQ(cycle({0, 30, 10, 5, 2}), "121314121512131112111213111214121311121112131112");
    EXPECT_EQ(cycle({0, 1, 1, 1, 1}), "12345");
    EXPECT_EQ(cycle({0, 30, 30, 30, 30}), QStringLiteral("1234").repeated(30) + "5");
    // Out-of-range factors never divide by zero or run past the cycle.
    EXPECT_EQ(cycle({0, 0, 0, 0, 0}).size(), 5);
    EXPECT_EQ(cycle({0, 40, 200, 30, 30}).size(), 121);
}

// The store that follows the answers of a training writes the statistics
// file on the background saver: the main thread only hands the card box
// over. Whoever reads or writes the file next waits for that write, and a
// write that fails still reaches the user, naming the file and the reason.
TEST_F(StatFileTest, WhoReadsTheFileAfterAnAnswerSeesIt)
{
    struct Reader {
        const char* name;
        // The counter of gehen in the German section as the reader finds it.
        std::function<QString(StatFileTest&)> counterOfGehen;
    };
    const Reader readers[] = {
        {"the statistics window's list",
         [](StatFileTest&) {
             QStringList lines;
             readTextLines(statFilePath(), lines);
             const TStatSection s = statSectionOf(lines, StatisticsSections[lgGer]);
             return s.counters.value(s.verbs.indexOf("gehen"));
         }},
        {"a card box loaded anew",
         [](StatFileTest& t) {
             TCardBox box;
             funcLoadStatistics(box, t.verbs, statFilePath(), lgGer, false, false);
             return box.CardCounters.value(box.CardVerbs.indexOf("gehen"));
         }},
        {"the removal of another section",
         [](StatFileTest& t) {
             deleteStatSection(statFilePath(), StatisticsSections[lgDut]);
             const QString text = t.read();
             return text.contains("lopen") ? QStringLiteral("Dutch kept") : text.section("gehen, ", 1).left(1);
         }},
    };
    for (const Reader& r : readers) {
        SCOPED_TRACE(r.name);
        write("[Statistik De]\r\ngehen, 3\r\n\r\n[Statistik Du]\r\nlopen, 2\r\n");
        ASSERT_TRUE(funcLoadStatistics(cardBox, verbs, statFilePath(), lgGer, false, false));
        {
            BusySaver busy(statFilePath());
            // Two stores while the saver is busy: the later one's cards are
            // what reaches the file, not the earlier ones after them.
            answered(4);
            procStoreAnswers(cardBox, lgGer);
            EXPECT_TRUE(backgroundSavePending());
            EXPECT_FALSE(cardBoxChanged(cardBox));
            answered(5);
            procStoreAnswers(cardBox, lgGer);
            EXPECT_TRUE(backgroundSavePending()) << "the store waited for the write";
            EXPECT_EQ(r.counterOfGehen(*this), QString("5"));
        }
        finishBackgroundSaves();
        EXPECT_FALSE(cardBoxChanged(cardBox));
    }
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
}

TEST_F(StatFileTest, AFailedBackgroundWriteIsReportedAsTheSaveInPlaceReportsIt)
{
    write("[Statistik De]\r\ngehen, 3\r\n");
    ASSERT_TRUE(funcLoadStatistics(cardBox, verbs, statFilePath(), lgGer, false, false));
    // Cards enough that the file outgrows the limit of a full disk.
    for (int i = 0; i < 100; ++i) {
        verbs.TrainingVerbs << QStringLiteral("verb%1").arg(i, 3, 10, QChar(u'0'));
        verbs.TrainingVerbFlags << "0";
        verbs.MotherVerbs << "cue";
        cardBox.CardVerbs << verbs.TrainingVerbs.last();
        cardBox.CardCounters << "1";
    }
    const QByteArray old = env.readBytes("data/flexoro/flexoro_statistics.ini");
    constexpr unsigned long limit = 1024;
    // The store in place, as a training window's close runs it.
    const QStringList inPlace = messagesUnderLimit(limit, [this] {
        answered(4);
        procStoreCardBox(cardBox);
    });
    ASSERT_EQ(inPlace.size(), 1);
    EXPECT_TRUE(inPlace[0].startsWith("Error when storing the file \r")) << inPlace[0].toStdString();
    EXPECT_TRUE(inPlace[0].contains("flexoro_statistics.ini")) << inPlace[0].toStdString();
    EXPECT_TRUE(inPlace[0].contains(QString::fromLocal8Bit(::strerror(EFBIG)))) << inPlace[0].toStdString();

    struct Case {
        const char* name;
        std::function<void(TCardBox&)> after;   // what runs on the main thread after the store
    };
    const Case cases[] = {
        // The training goes on: the event loop shows the message.
        {"the event loop",
         [](TCardBox&) {
             const QDeadlineTimer deadline(std::chrono::seconds(20));
             while (!deadline.hasExpired() && backgroundSavePending()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
             QCoreApplication::processEvents();
         }},
        // The next store comes first: it reports the failure.
        {"the next store", [](TCardBox& box) { procStoreCardBox(box); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList shown = messagesUnderLimit(limit, [this, &c] {
            answered(4);
            procStoreAnswers(cardBox, lgGer);
            c.after(cardBox);
            showMessage(MsgType::Information, "after");
            // The next store tries again (and fails quietly: one box for a
            // run of failures), so the box stays marked.
            procStoreCardBox(cardBox);
            if (!cardBoxChanged(cardBox)) showMessage(MsgType::Information, "the card box is no longer marked");
        });
        EXPECT_EQ(shown.join("|").toStdString(), (inPlace[0] + "|after").toStdString());
        EXPECT_EQ(env.readBytes("data/flexoro/flexoro_statistics.ini"), old);
    }
}

TEST_F(StatFileTest, ABackgroundSaveNamesAFileWithNulBytesOnTheMainThread)
{
    write("[Statistik De]\r\ngehen, 3\r\n");
    ASSERT_TRUE(funcLoadStatistics(cardBox, verbs, statFilePath(), lgGer, false, false));
    // Damaged while the training runs.
    env.writeBytes("data/flexoro/flexoro_statistics.ini", QByteArray("[Statistik De]\r\ngehen, 3\r\n\0\0\r\n", 29));
    std::vector<bool> onMainThread;
    QString text;
    const MessageHandler before = setMessageHandler([&](MsgType, const QString& t, MsgButtons, int) {
        onMainThread.push_back(QThread::currentThread() == QCoreApplication::instance()->thread());
        text = t;
        return MsgResult::OK;
    });
    answered(4);
    procStoreAnswers(cardBox, lgGer);
    finishBackgroundSaves();
    QCoreApplication::processEvents();
    setMessageHandler(before);
    EXPECT_EQ(onMainThread, std::vector<bool>{true});
    EXPECT_TRUE(text.contains("NUL bytes")) << text.toStdString();
    EXPECT_TRUE(read().startsWith("[Statistik De]\r\ngehen, 4\r\n")) << read().toStdString();
}
