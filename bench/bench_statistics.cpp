// Saving and loading the card box of a statistics file whose German section
// holds 3 000, 10 000 or 30 000 entries, every one of them on a card. The
// save goes through the whole merge, sort and atomic write; it should grow
// with the entries, no faster (30 000 entries well under 100 ms).
#include "app/core/common.h"
#include "app/core/statfile.h"
#include "platform/textfile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
struct Fixture {
    QTemporaryDir dir;
    explicit Fixture(int entries)
    {
        UiGerman = false;
        procSetLanguageTexts();
        TrainingLanguage = LanguageNames[lgGer];
        SelectionMode = smSchedule;
        RegularFilter = ReflexiveFilter = 0;
        BoxLimits = {0, 25, 50, 75, 100, 150};
        QStringList lines = newStatisticsFile();
        QStringList body;
        CardVerbs.clear();
        CardCounters.clear();
        for (int i = 0; i < entries; ++i) {
            // Spread over the alphabet and mixed case, as real verbs are.
            const QString verb = QChar(u'a' + (i * 7) % 26) + QStringLiteral("Verb%1").arg((i * 7919) % entries, 5, 10, QChar(u'0'));
            body << verb + QStringLiteral(", ") + QString::number(i % 150);
            CardVerbs << verb;
            CardCounters << QString::number((i + 1) % 150);
        }
        lines = lines.mid(0, 1) + body + lines.mid(1);
        // A verb set has at most 1000 rows: the loader looks each entry up there.
        TrainingVerbs = CardVerbs.mid(0, 1000);
        TrainingVerbFlags = QStringList(TrainingVerbs.size(), QStringLiteral("0"));
        MotherVerbs = QStringList(TrainingVerbs.size(), QStringLiteral("cue"));
        VerbRowCount = int(TrainingVerbs.size());
        StatFilePath = dir.path() + QStringLiteral("/flexoro_statistics.ini");
        writeTextLines(StatFilePath, lines);
    }
};
} // namespace

static void BM_SaveStatistics(benchmark::State& state)
{
    Fixture fixture(int(state.range(0)));
    for (auto _ : state) procSaveStatistics(TrainingLanguage);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveStatistics)->Arg(3000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity();

static void BM_LoadStatistics(benchmark::State& state)
{
    Fixture fixture(int(state.range(0)));
    for (auto _ : state) {
        funcLoadStatistics(StatFilePath, TrainingLanguage, false, false);
        benchmark::DoNotOptimize(BoxedVerbCount);
    }
    state.counters["cards"] = BoxedVerbCount;
}
BENCHMARK(BM_LoadStatistics)->Arg(3000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);
