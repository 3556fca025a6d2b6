// Choosing the verb of one question from a verb set of 100 and 1 000 rows,
// every row with a card in the card box, drawn at random or by the card-box
// schedule. The schedule draw looks up the card of each row it passes.
#include "statistics/store/cardbox.h"
#include "appcore/settings.h"
#include "statistics/store/statfile.h"
#include "appcore/trainingsession.h"
#include "appcore/trainingstate.h"
#include "appcore/verbset.h"
#include "language/uitexts.h"
#include "platform/paths.h"
#include "platform/uitext.h"
#include "training/core/verbengine.h"

#include <benchmark/benchmark.h>

namespace {

// The session the verbs are drawn for.
TTrainingSession session;
TCardBox& cardBox = session.CardBox;

void setUp(int rows, TSelectionMode mode)
{
    static bool once = [] {
        setProgramPaths({QStringLiteral(FLEXORO_SOURCE_DIR "/data")});
        setUiGerman(false);
        procSetLanguageTexts();
        seedTrainingRandom(7);
        return true;
    }();
    (void)once;
    session.Verbs.MotherVerbs.clear();
    session.Verbs.TrainingVerbs.clear();
    session.Verbs.MotherVerbFlags.clear();
    session.Verbs.TrainingVerbFlags.clear();
    cardBox.CardVerbs.clear();
    cardBox.CardCounters.clear();
    cardBox.CardBoxes.clear();
    cardBox.BoxCounts.fill(0);
    for (int r = 0; r < rows; ++r) {
        session.Verbs.MotherVerbs << QStringLiteral("Mutterverb%1").arg(r);
        session.Verbs.TrainingVerbs << QStringLiteral("verb%1").arg(r);
        session.Verbs.MotherVerbFlags << QStringLiteral("0");
        session.Verbs.TrainingVerbFlags << QString::number(r % 4);
        // The cards in the file's order, not the set's; counters spread over the boxes.
        const int card = (r * 7919) % rows;
        const int counter = (card * 37) % (cardBoxSettings().BoxLimits[5] + 1);
        cardBox.CardVerbs << QStringLiteral("Verb%1").arg(card);
        cardBox.CardCounters << QString::number(counter);
        const int box = boxOfCounter(counter);
        cardBox.CardBoxes << QString::number(box);
        ++cardBox.BoxCounts[box];
    }
    session.Verbs.VerbRowCount = rows;
    cardBox.BoxedVerbCount = rows;
    cardBox.UnratedVerbCount = 0;
    changeTrainingChoices([](TTrainingChoices& tc) { tc.RegularFilter = tc.ReflexiveFilter = 0; });
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = mode; });
    procBuildBoxSchedule(cardBox);
}

void BM_ChooseVerb(benchmark::State& state, TSelectionMode mode)
{
    setUp(int(state.range(0)), mode);
    for (auto _ : state) benchmark::DoNotOptimize(funcChooseVerb(session));
}
BENCHMARK_CAPTURE(BM_ChooseVerb, Random, smRandom)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_ChooseVerb, Schedule, smSchedule)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
