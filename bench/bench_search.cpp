// The infinitive search of one form in all eight languages with the
// shipped settings files, similarity on (the widest search). "FirstOfRun"
// is the first search after the settings files were read, as a learner's
// first search of a session; "Later" is every further search.
#include "app/core/common.h"
#include "engines/langmodule.h"
#include "platform/msgbox.h"
#include "verbfiles/core/infinitivesearch.h"

#include <benchmark/benchmark.h>

namespace {

void loadSettings()
{
    for (TLanguage l : AllLanguages) {
        procInitTables(l);
        procLoadSettings(l);
    }
}

void setUp()
{
    static bool done = false;
    if (done) return;
    done = true;
    setMessageHandler([](MsgType, const QString&, MsgButtons, int) { return MsgResult::OK; });
    ExeDir = QStringLiteral(FLEXORO_SOURCE_DIR "/data");
    UiGerman = true;
    procSetLanguageTexts();
    loadSettings();
}

TSearchSettings allLanguages()
{
    TSearchSettings s;
    s.languages.fill(true);
    s.showBest = false;
    s.similar = true;
    s.factor = 0.9;
    return s;
}

const char* const words[] = {"gegangen", "gemacht", "went", "gebleven", "faisons", "andarono", "tuvieron", "tulerunt"};

void BM_SearchAllLanguagesFirstOfRun(benchmark::State& state)
{
    setUp();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        loadSettings();
        state.ResumeTiming();
        QStringList lines = TInfinitiveSearch(allLanguages()).run(QString::fromUtf8(words[i++ % 8]));
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_SearchAllLanguagesFirstOfRun)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SearchAllLanguagesLater(benchmark::State& state)
{
    setUp();
    TInfinitiveSearch(allLanguages()).run(QStringLiteral("x"));   // the first search of a run
    int i = 0;
    for (auto _ : state) {
        QStringList lines = TInfinitiveSearch(allLanguages()).run(QString::fromUtf8(words[i++ % 8]));
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_SearchAllLanguagesLater)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
