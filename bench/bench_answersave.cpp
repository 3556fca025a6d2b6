// What an answer in Training I or II costs the main thread, with a German
// statistics section of 10 000 or 100 000 entries and a verb set of 1000
// rows, all of them on cards.
//
// BM_CountAnswer: the answer itself (the counters and the card move), what
// the next question waits for. BM_StoreAnswers: what the store the training
// window runs about a second after an answer (answers in quick succession
// share it) costs the main thread: the card box copied and handed to the
// background saver, then the new counts into the option store. With answers
// further apart than that second, every answer costs both.
// BM_StoreAnswersInBackground: the background save that follows on its own
// thread, the merge and atomic write of the statistics file, as the time
// until it has ended.
#include "statistics/store/cardbox.h"
#include "appcore/places.h"
#include "appcore/settings.h"
#include "statistics/store/statfile.h"
#include "appcore/trainingsession.h"
#include "appcore/verbset.h"
#include "bench/statbench.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/backgroundsave.h"
#include "platform/registry.h"
#include "platform/textfile.h"
#include "statistics/core/cardmove.h"
#include "statistics/core/counters.h"
#include "training/core/trainingcore.h"
#include "training/core/traininghooks.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

TTrainingSession session;

struct Fixture {
    QTemporaryDir dir;
    explicit Fixture(int entries)
    {
        setStatisticsBenchGlobals();
        setRegistryFilePath(RegRoot::CurrentUser, dir.path() + QStringLiteral("/registry.reg"));
        resetRegistryCache();
        {
            TRegistry reg;
            reg.OpenKey(optionSubKey(OptionSections[lgGer]), true);
            for (int p = 0; p < CounterPairCount; ++p)
                for (bool right : {true, false})
                    reg.WriteBinaryData(counterValueName(p, right), QByteArray(CounterPairSlots[p] * 2, '\0'));
            reg.CloseKey();
        }
        QStringList lines = newStatisticsFile();
        QStringList body;
        for (int i = 0; i < entries; ++i)
            body << QChar(u'a' + (i * 7) % 26) + QStringLiteral("Verb%1").arg((i * 7919) % entries, 6, 10, QChar(u'0')) +
                        QStringLiteral(", ") + QString::number(i % 150);
        lines = lines.mid(0, 1) + body + lines.mid(1);
        setStatFilePath(dir.path() + QStringLiteral("/flexoro_statistics.ini"));
        writeTextLines(statFilePath(), lines);
        // The verb set: its 1000 rows are among the entries.
        TVerbSet& verbs = session.Verbs;
        verbs = TVerbSet{};
        for (int i = 0; i < 1000; ++i) verbs.TrainingVerbs << body[i].section(QLatin1Char(','), 0, 0);
        verbs.TrainingVerbFlags = QStringList(verbs.TrainingVerbs.size(), QStringLiteral("0"));
        verbs.MotherVerbs = QStringList(verbs.TrainingVerbs.size(), QStringLiteral("cue"));
        verbs.VerbRowCount = int(verbs.TrainingVerbs.size());
        // The card box as the training loads it: the cards of the set's rows.
        session.CardBox = TCardBox{};
        funcLoadStatistics(session.CardBox, verbs, statFilePath(), lgGer, false, false);
        session.Counters.clear();
        // The hooks the statistics install for the training windows.
        TTrainingHooks& hooks = trainingHooks();
        hooks.countAnswer = [](TLanguage language, int mode, int tense, bool right) {
            countAnswer(session.Counters, language, mode, tense, right, false, false);
        };
        hooks.moveCard = [](TCardBox& box, const TVerbSet& verbs, const QString& verb, bool right) {
            procMoveCardBox(box, verbs, verb, right);
        };
        hooks.storeCounters = [](TLanguage language) { procStoreRunningCounters(session.Counters, language); };
    }
    ~Fixture()
    {
        finishBackgroundSaves();
        trainingHooks() = TTrainingHooks{};
    }
};

void answer(int i)
{
    const QString& verb = session.Verbs.TrainingVerbs[i % 1000];
    procCountTrainingAnswer(session.CardBox, session.Verbs, verb, i % 3 != 0, 0, i % 8);
}

} // namespace

static void BM_CountAnswer(benchmark::State& state)
{
    Fixture fixture(int(state.range(0)));
    int i = 0;
    for (auto _ : state) answer(i++);
    state.counters["cards"] = double(session.CardBox.CardVerbs.size());
}
BENCHMARK(BM_CountAnswer)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

static void BM_StoreAnswers(benchmark::State& state)
{
    Fixture fixture(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        finishBackgroundSaves();   // the worker idle, as a second after the last save
        answer(i++);
        state.ResumeTiming();
        procStoreAnswers(session.CardBox, trainingLanguage());
    }
    finishBackgroundSaves();
    if (cardBoxChanged(session.CardBox)) state.SkipWithError("the card box was not stored");
    state.counters["cards"] = double(session.CardBox.CardVerbs.size());
}
// A fixed count: each iteration waits, untimed, for the save before it.
BENCHMARK(BM_StoreAnswers)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

static void BM_StoreAnswersInBackground(benchmark::State& state)
{
    Fixture fixture(int(state.range(0)));
    int i = 0;
    // The file as the program leaves it: the first save sorts the section
    // the fixture wrote unsorted (a cost of that save alone).
    answer(i++);
    procStoreAnswers(session.CardBox, trainingLanguage());
    finishBackgroundSaves();
    for (auto _ : state) {
        state.PauseTiming();
        answer(i++);
        procStoreAnswers(session.CardBox, trainingLanguage());
        state.ResumeTiming();
        finishBackgroundSaves();
    }
    if (cardBoxChanged(session.CardBox)) state.SkipWithError("the card box was not stored");
    state.counters["cards"] = double(session.CardBox.CardVerbs.size());
}
BENCHMARK(BM_StoreAnswersInBackground)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
