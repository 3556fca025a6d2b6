// The answer counters: the slot of each (mood, tense) per language, the sums
// in the store, saturation, and the recommendation made from the totals.
#include "statistics/store/cardbox.h"
#include "appcore/optionstore.h"
#include "appcore/places.h"
#include "appcore/settings.h"
#include "appcore/startup.h"
#include "appcore/verbset.h"
#include "engines/portuguese.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/registry.h"
#include "platform/uitext.h"
#include "statistics/core/counters.h"
#include "statistics/core/recommend.h"
#include "tests/support/testenv.h"
#include "platform/backgroundsave.h"
#include "training/core/traininghooks.h"
#include "training/core/trainingcore.h"
#include <QFile>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <thread>

#include <gtest/gtest.h>

namespace {

struct CountersTest : ::testing::Test {
    // The card box the test works on.
    TCardBox cardBox;
    TVerbSet verbs;
    TAnswerCounters counters;   // the running training's
    TestEnv env;
    MessageRecorder messages;
    void SetUp() override
    {
        procInitProgramIdentity();
        setUiGerman(true);
        procSetLanguageTexts();
        setTrainingLanguage(lgGer);
        changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smRandom; });   // counting only; the card box has its own tests
        setEngineSwitch(lgPor, "PretPerf", false);
        setEngineSwitch(lgPor, "MaisQuePerf", false);
        procClearCounters(counters);
    }
    void TearDown() override { procClearCounters(counters); }

    static QString key(TLanguage lang) { return optionSubKey(RegistrySubKeys[lang]); }
    static void makeKey(TLanguage lang)
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(key(lang), true));
        reg.CloseKey();
    }
    static void writeValue(TLanguage lang, const QString& name, const QByteArray& bytes)
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(key(lang), true));
        reg.WriteBinaryData(name, bytes);
        reg.CloseKey();
    }
    static std::optional<QByteArray> value(TLanguage lang, const QString& name)
    {
        TRegistry reg;
        if (!reg.OpenKeyReadOnly(key(lang))) return std::nullopt;
        return reg.readBinary(name);
    }
    static QByteArray counters16(std::initializer_list<int> values)
    {
        QByteArray b;
        for (int v : values) b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
        return b;
    }
};

} // namespace

TEST_F(CountersTest, EachMoodAndTenseCountsInItsSlot)
{
    struct Case {
        TLanguage lang;
        int mode, tense;
        bool pretPerf, maisQuePerf;
        std::optional<TCounterRef> slot;
    };
    const Case cases[] = {
        {lgGer, 0, 0, false, false, TCounterRef{cpIndicative, 0}},
        {lgGer, 0, 7, false, false, TCounterRef{cpIndicative, 7}},
        {lgPor, 0, 4, true, false, TCounterRef{cpIndicative, 3}},
        {lgPor, 0, 4, false, false, TCounterRef{cpIndicative, 4}},
        {lgSpa, 0, 4, true, true, TCounterRef{cpIndicative, 4}},   // the options are Portuguese only
        {lgPor, 0, 5, false, true, TCounterRef{cpIndicative, 7}},
        {lgPor, 0, 5, false, false, TCounterRef{cpIndicative, 5}},
        {lgFra, 1, 5, false, false, TCounterRef{cpSubjunctive, 5}},
        {lgFra, 1, 6, false, false, std::nullopt},
        {lgEng, 2, 3, false, false, TCounterRef{cpConditional, 3}},
        {lgGer, 3, 2, false, false, TCounterRef{cpOthers, 8}},
        {lgIta, 4, 1, false, false, TCounterRef{cpOthers, 3}},
        {lgLat, 5, 1, false, false, TCounterRef{cpOthers, 5}},
        {lgEng, 6, 0, false, false, TCounterRef{cpExtra, 0}},
        {lgLat, 6, 0, false, false, TCounterRef{cpOthers, 6}},
        {lgLat, 6, 1, false, false, TCounterRef{cpOthers, 7}},
        {lgGer, 6, 0, false, false, std::nullopt},
        {lgGer, 6, 5, false, false, TCounterRef{cpExtra, 5}},
        {lgEng, 6, 3, false, false, std::nullopt},
        {lgEng, 6, 7, false, false, std::nullopt},
        {lgGer, 7, 0, false, false, std::nullopt},
        {lgGer, 0, 8, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(counterSlotOf(c.lang, c.mode, c.tense, c.pretPerf, c.maisQuePerf), c.slot)
            << "language " << c.lang << " mood " << c.mode << " tense " << c.tense;
    }

    // Through the routine the training windows call: the Portuguese option
    // of the engine decides, right and wrong go apart.
    setTrainingLanguage(lgPor);
    setEngineSwitch(lgPor, "PretPerf", true);
    procCountAnswer(counters, cardBox, verbs, QStringLiteral("falar"), true, 0, 4);
    procCountAnswer(counters, cardBox, verbs, QStringLiteral("falar"), false, 0, 4);
    procCountAnswer(counters, cardBox, verbs, QStringLiteral("falar"), false, 6, 3);   // never counted, no error
    EXPECT_EQ(counters.T[cpIndicative][3], 1);
    EXPECT_EQ(counters.F[cpIndicative][3], 1);
    EXPECT_EQ(rightTotal(counters) + wrongTotal(counters), 2);
}

TEST_F(CountersTest, CountsAndSumsStopAt65535)
{
    counters.T[cpIndicative][0] = 65534;
    procCountAnswer(counters, cardBox, verbs, QStringLiteral("gehen"), true, 0, 0);
    procCountAnswer(counters, cardBox, verbs, QStringLiteral("gehen"), true, 0, 0);
    EXPECT_EQ(counters.T[cpIndicative][0], 65535);

    writeValue(lgGer, QStringLiteral("cntT0"), counters16({65000, 7}));
    counters.T[cpIndicative][0] = 600;
    counters.T[cpIndicative][1] = 3;
    ASSERT_TRUE(procSaveCounters(counters, lgGer));
    const TStoredCounters stored = readStoredCounters(lgGer);
    EXPECT_EQ(stored.counters.T[cpIndicative][0], 65535);
    EXPECT_EQ(stored.counters.T[cpIndicative][1], 10);
}

TEST_F(CountersTest, SavingAddsToTheTotalsAndZeroesTheCurrentTraining)
{
    makeKey(lgGer);
    writeValue(lgGer, QStringLiteral("cntT3"), counters16({1, 2, 3, 4, 5}));            // 10 bytes: short
    writeValue(lgGer, QStringLiteral("cntF0"), counters16({9, 9, 9, 9, 9, 9, 9, 9, 4}));  // 18 bytes: too long
    writeValue(lgGer, QStringLiteral("cntT6"), counters16({0, 0, 0, 77, 0, 0, 0, 88}));   // uncounted slots kept
    counters.T[cpConditional][1] = 4;
    counters.T[cpOthers][0] = 10;
    counters.F[cpIndicative][7] = 1;
    counters.T[cpExtra][2] = 2;
    ASSERT_TRUE(procSaveCounters(counters, lgGer));
    EXPECT_EQ(counters, TAnswerCounters{});

    EXPECT_EQ(value(lgGer, QStringLiteral("cntT2")), counters16({0, 4, 0, 0}));   // created, 8 bytes
    EXPECT_EQ(value(lgGer, QStringLiteral("cntT3")), counters16({11, 2, 3, 4, 5, 0, 0, 0, 0}));
    EXPECT_EQ(value(lgGer, QStringLiteral("cntF0")), counters16({9, 9, 9, 9, 9, 9, 9, 10}));
    EXPECT_EQ(value(lgGer, QStringLiteral("cntT6")), counters16({0, 0, 2, 77, 0, 0, 0, 88}));
    for (const char* name : {"cntT0", "cntF1", "cntF2", "cntF3", "cntF6"}) EXPECT_TRUE(value(lgGer, name)) << name;

    // A language without key: nothing is written and the counts stay.
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(optionKey(), true));
    reg.DeleteKey(optionSubKey(RegistrySubKeys[lgDut]));
    reg.CloseKey();
    counters.F[cpSubjunctive][2] = 5;
    EXPECT_FALSE(procSaveCounters(counters, lgDut));
    EXPECT_EQ(counters.F[cpSubjunctive][2], 5);
    EXPECT_FALSE(readStoredCounters(lgDut).keyOpened);
    EXPECT_FALSE(procSaveCounters(counters, NoLanguage));

    // Zeroing the totals overwrites the values there are, creates none.
    ASSERT_TRUE(zeroStoredCounters(lgGer));
    EXPECT_EQ(value(lgGer, QStringLiteral("cntT3")), QByteArray(18, '\0'));
    EXPECT_EQ(value(lgGer, QStringLiteral("cntF0")), QByteArray(16, '\0'));
    makeKey(lgFra);
    ASSERT_TRUE(zeroStoredCounters(lgFra));
    EXPECT_FALSE(value(lgFra, QStringLiteral("cntT0")));
}

// A training stores its counts as it goes: each answer reaches the totals
// once, whether the training then ends, goes on or is discarded, and the
// current training still shows all its answers.
TEST_F(CountersTest, StoringDuringATrainingAddsEachAnswerOnce)
{
    writeValue(lgGer, QStringLiteral("cntT0"), counters16({5, 0, 0, 0, 0, 0, 0, 0}));
    writeValue(lgGer, QStringLiteral("cntF1"), counters16({0, 1, 0, 0, 0, 0}));
    const TAnswerCounters before = readStoredCounters(lgGer).counters;
    auto answer = [&](bool right, int mode, int tense) {
        procCountAnswer(counters, cardBox, verbs, QStringLiteral("gehen"), right, mode, tense);
    };
    auto totals = [] { return readStoredCounters(lgGer).counters; };
    answer(true, 0, 0);
    answer(true, 0, 0);
    answer(false, 1, 1);
    ASSERT_TRUE(procStoreRunningCounters(counters, lgGer));
    EXPECT_EQ(totals().T[cpIndicative][0], 7);
    EXPECT_EQ(totals().F[cpSubjunctive][1], 2);
    EXPECT_EQ(rightTotal(counters) + wrongTotal(counters), 3);   // still the current training's
    EXPECT_EQ(countersBeforeTraining(totals(), counters), before);

    // Nothing new: the store is not written.
    const int writes = registryFileWrites();
    ASSERT_TRUE(procStoreRunningCounters(counters, lgGer));
    EXPECT_EQ(registryFileWrites(), writes);

    answer(true, 0, 0);
    ASSERT_TRUE(procStoreRunningCounters(counters, lgGer));
    EXPECT_EQ(totals().T[cpIndicative][0], 8);
    answer(false, 0, 2);
    // The end of the training adds what is not stored yet, nothing twice.
    ASSERT_TRUE(procSaveCounters(counters, lgGer));
    EXPECT_EQ(counters, TAnswerCounters{});
    EXPECT_EQ(totals().T[cpIndicative][0], 8);
    EXPECT_EQ(totals().F[cpIndicative][2], 1);
    EXPECT_EQ(totals().F[cpSubjunctive][1], 2);

    // Discarded counts leave the totals again, stored or not.
    const TAnswerCounters ended = totals();
    answer(true, 0, 0);
    answer(false, 1, 1);
    ASSERT_TRUE(procStoreRunningCounters(counters, lgGer));
    answer(true, 0, 0);
    procDiscardCounters(counters, lgGer);
    EXPECT_EQ(counters, TAnswerCounters{});
    EXPECT_EQ(totals(), ended);

    // Totals replaced (imported, deleted) no longer hold the stored part:
    // the next store adds the whole current training.
    answer(true, 0, 0);
    ASSERT_TRUE(procStoreRunningCounters(counters, lgGer));
    ASSERT_TRUE(zeroStoredCounters(lgGer));
    procForgetStoredPart(counters);
    ASSERT_TRUE(procStoreRunningCounters(counters, lgGer));
    EXPECT_EQ(rightTotal(totals()), 1);
}

TEST_F(CountersTest, RecommendationFromStoredTotals)
{
    struct Case {
        TLanguage lang;
        bool german;
        std::vector<std::pair<TCounterRef, std::pair<int, int>>> counts;   // slot: right, wrong
        int worst, least;
        const char* errorText;
        const char* practiseText;
    };
    const Case cases[] = {
        // Indicative 30/10, subjunctive 5/5.
        {lgGer, true, {{{cpIndicative, 0}, {30, 10}}, {{cpSubjunctive, 4}, {5, 5}}}, 2, 2, "50.00",
         "1.67 mal (10 ges. / 6 tempora)"},
        // Equal shares: the lower group wins; wrong answers only give share 0.
        {lgFra, false, {{{cpIndicative, 1}, {1, 1}}, {{cpConditional, 0}, {2, 2}}, {{cpOthers, 2}, {0, 3}}}, 5, 1,
         "100.00", "0.25 times (2 total / 8 tenses)"},
        // English continuous forms are group 8, divided by 6.
        {lgEng, false, {{{cpIndicative, 0}, {60, 0}}, {{cpExtra, 4}, {5, 1}}}, 8, 8, "16.67",
         "1.00 times (6 total / 6 tenses)"},
        // Continuous forms of another language are never the least practised.
        {lgGer, false, {{{cpIndicative, 0}, {12, 0}}, {{cpExtra, 4}, {0, 1}}}, 8, 1, "100.00",
         "2.00 times (12 total / 6 tenses)"},
        // Latin supines are group 7; participles divide by 2, Portuguese ones by 1.
        {lgLat, true, {{{cpIndicative, 0}, {12, 0}}, {{cpOthers, 6}, {1, 1}}, {{cpOthers, 8}, {6, 0}}}, 7, 7, "50.00",
         "1.00 mal (2 ges. / 2 tempora)"},
        {lgPor, true, {{{cpIndicative, 0}, {12, 0}}, {{cpOthers, 1}, {3, 0}}}, 1, 1, "0.00",
         "2.00 mal (12 ges. / 6 tempora)"},
        // No answers at all.
        {lgGer, true, {}, 1, 1, "0.00", "0.00 mal (0 ges. / 6 tempora)"},
    };
    for (const Case& c : cases) {
        TAnswerCounters totals;
        for (const auto& [ref, rw] : c.counts) {
            totals.T[ref.pair][ref.slot] = uint16_t(rw.first);
            totals.F[ref.pair][ref.slot] = uint16_t(rw.second);
        }
        const TRecommendation r = computeRecommendation(totals, c.lang, c.german);
        EXPECT_EQ(r.WorstMode, c.worst) << "language " << c.lang;
        EXPECT_EQ(r.LeastMode, c.least) << "language " << c.lang;
        EXPECT_EQ(r.ErrorText, QString::fromUtf8(c.errorText)) << "language " << c.lang;
        EXPECT_EQ(r.PractiseText, QString::fromUtf8(c.practiseText)) << "language " << c.lang;
    }
}

TEST_F(CountersTest, RecommendationNeedsTheTrainingLanguagesTotals)
{
    // Without the key: false, both modes 1, the texts as they were.
    TRecommendation r;
    r.WorstMode = 5;
    r.LeastMode = 5;
    r.ErrorText = QStringLiteral("kept");
    r.PractiseText = QStringLiteral("kept too");
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(optionKey(), true));
    reg.DeleteKey(optionSubKey(RegistrySubKeys[lgGer]));
    reg.CloseKey();
    EXPECT_FALSE(funcGetRecommendedModes(r));
    EXPECT_EQ(r.WorstMode, 1);
    EXPECT_EQ(r.LeastMode, 1);
    EXPECT_EQ(r.ErrorText, QStringLiteral("kept"));
    EXPECT_EQ(r.PractiseText, QStringLiteral("kept too"));

    // Key present but no values: false, with texts for group 1.
    makeKey(lgGer);
    EXPECT_FALSE(funcGetRecommendedModes(r));
    EXPECT_EQ(r.ErrorText, QStringLiteral("0.00"));
    EXPECT_EQ(r.PractiseText, QStringLiteral("0.00 mal (0 ges. / 6 tempora)"));

    // After a saved training there is a recommendation.
    counters.T[cpIndicative][0] = 3;
    counters.F[cpSubjunctive][0] = 1;
    ASSERT_TRUE(procSaveCounters(counters, trainingLanguage()));
    EXPECT_TRUE(funcGetRecommendedModes(r));
    EXPECT_EQ(r.WorstMode, 2);
    EXPECT_EQ(r.LeastMode, 2);
    EXPECT_EQ(r.ErrorText, QStringLiteral("100.00"));
}

// The store after answers does not wait for the disk: the option store with
// the counters is written by the background saver, whoever reads it next
// waits for that write, and a write that fails is reported from the main
// thread, as a write in place reports it.
TEST_F(CountersTest, TheStoreAfterAnswersWritesTheOptionStoreInTheBackground)
{
    makeKey(lgGer);
    const QString path = registryFilePath(RegRoot::CurrentUser);
    auto onDisk = [&path] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const auto hooks = trainingHooks();
    trainingHooks().storeCounters = [this](TLanguage l) { procStoreRunningCounters(counters, l); };
    const QByteArray before = onDisk();
    {
        // The worker is busy with another file until a moment later.
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        startBackgroundSave(env.dataDir() + QStringLiteral("/busy"), QStringLiteral("busy"), [released] {
            released.wait();
            return BackgroundSaveReport{};
        });
        std::thread releaser([&release] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            release.set_value();
        });
        procCountAnswer(counters, cardBox, verbs, QStringLiteral("gehen"), true, 0, 0);
        procStoreAnswers(cardBox, lgGer);
        EXPECT_EQ(onDisk(), before) << "the main thread wrote the option store";
        EXPECT_TRUE(backgroundSavePending());
        // A reader of the file waits for the write.
        resetRegistryCache();
        EXPECT_EQ(readStoredCounters(lgGer).counters.T[cpIndicative][0], 1);
        releaser.join();
    }
    finishBackgroundSaves();
    EXPECT_NE(onDisk(), before);
    EXPECT_EQ(messages.count(), 0);

    // A full disk: the message comes from the main thread, once.
    const QStringList shown = messagesUnderLimit(64, [this] {
        procCountAnswer(counters, cardBox, verbs, QStringLiteral("gehen"), true, 0, 0);
        procStoreAnswers(cardBox, lgGer);
        finishBackgroundSaves();
        procCountAnswer(counters, cardBox, verbs, QStringLiteral("gehen"), true, 0, 0);
        procStoreAnswers(cardBox, lgGer);
        finishBackgroundSaves();
    });
    trainingHooks() = hooks;
    ASSERT_EQ(shown.size(), 1) << shown.join("|").toStdString();
    EXPECT_TRUE(shown[0].contains("registry.reg")) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(QString::fromLocal8Bit(::strerror(EFBIG)))) << shown[0].toStdString();
}
