// Saving and loading the card box of a statistics file whose German section
// holds 1 000, 30 000 or 100 000 entries, every one of them on a card. The
// save goes through the whole merge, sort and atomic write; it should grow
// with the entries, no faster (100 000 entries at most 4 times 30 000).
// An activation of a training window with nothing changed since the card box
// was loaded neither writes nor reads the file.
#include "appcore/settings.h"
#include "appcore/verbset.h"
#include "bench/statbench.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "statistics/store/cardbox.h"
#include "statistics/store/statfile.h"
#include "statistics/store/statsection.h"
#include "platform/textfile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The card box the runs work on.
TCardBox cardBox;
TVerbSet verbs;
struct Fixture {
    QTemporaryDir dir;
    explicit Fixture(int entries)
    {
        setStatisticsBenchGlobals();
        QStringList lines = newStatisticsFile();
        QStringList body;
        cardBox.CardVerbs.clear();
        cardBox.CardCounters.clear();
        for (int i = 0; i < entries; ++i) {
            // Spread over the alphabet and mixed case, as real verbs are.
            const QString verb = QChar(u'a' + (i * 7) % 26) + QStringLiteral("Verb%1").arg((i * 7919) % entries, 5, 10, QChar(u'0'));
            body << verb + QStringLiteral(", ") + QString::number(i % 150);
            cardBox.CardVerbs << verb;
            cardBox.CardCounters << QString::number((i + 1) % 150);
        }
        lines = lines.mid(0, 1) + body + lines.mid(1);
        // A verb set has at most 1000 rows: the loader looks each entry up there.
        verbs.TrainingVerbs = cardBox.CardVerbs.mid(0, 1000);
        verbs.TrainingVerbFlags = QStringList(verbs.TrainingVerbs.size(), QStringLiteral("0"));
        verbs.MotherVerbs = QStringList(verbs.TrainingVerbs.size(), QStringLiteral("cue"));
        verbs.VerbRowCount = int(verbs.TrainingVerbs.size());
        setStatFilePath(dir.path() + QStringLiteral("/flexoro_statistics.ini"));
        writeTextLines(statFilePath(), lines);
        // The file as the program keeps it: its section sorted by a save,
        // and the cards in the order of the section, as the loader reads it.
        procSaveStatistics(cardBox, trainingLanguage());
        readTextLines(statFilePath(), lines);
        const TStatSection section = statSectionOf(lines, StatisticsSections[lgGer]);
        cardBox.CardVerbs = section.verbs;
        cardBox.CardCounters.clear();
        for (const QString& c : section.counters) cardBox.CardCounters << QString::number((c.toInt() + 1) % 150);
    }
};
} // namespace

static void BM_SaveStatistics(benchmark::State& state)
{
    Fixture fixture(int(state.range(0)));
    for (auto _ : state) procSaveStatistics(cardBox, trainingLanguage());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveStatistics)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

static void BM_LoadStatistics(benchmark::State& state)
{
    Fixture fixture(int(state.range(0)));
    for (auto _ : state) {
        funcLoadStatistics(cardBox, verbs, statFilePath(), trainingLanguage(), false, false);
        benchmark::DoNotOptimize(cardBox.BoxedVerbCount);
    }
    state.counters["cards"] = cardBox.BoxedVerbCount;
}
BENCHMARK(BM_LoadStatistics)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// What a training window's activation does with the card box when neither
// it nor the language, set, filters or file changed.
static void BM_ActivationNothingChanged(benchmark::State& state)
{
    Fixture fixture(int(state.range(0)));
    funcLoadStatistics(cardBox, verbs, statFilePath(), trainingLanguage(), false, false);
    for (auto _ : state) procRenewCardBox(cardBox, verbs, false);
    state.counters["cards"] = cardBox.BoxedVerbCount;
}
BENCHMARK(BM_ActivationNothingChanged)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
