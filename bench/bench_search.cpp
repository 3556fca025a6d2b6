// The infinitive search of one form in all eight languages with the
// shipped settings files, similarity on (the widest search). "Fresh"
// conjugates every candidate and list verb anew, as the first search of a
// run does; "Memo" is every later search, which reuses the list verbs'
// conjugations while the settings are unchanged.
#include "app/core/common.h"
#include "engines/langmodule.h"
#include "platform/msgbox.h"
#include "verbfiles/core/infinitivesearch.h"

#include <benchmark/benchmark.h>

namespace {

void setUp()
{
    static bool done = false;
    if (done) return;
    done = true;
    setMessageHandler([](MsgType, const QString&, MsgButtons, int) { return MsgResult::OK; });
    ExeDir = QStringLiteral(FLEXORO_SOURCE_DIR "/data");
    UiGerman = true;
    procSetLanguageTexts();
    for (TLanguage l : AllLanguages) {
        procInitTables(l);
        procLoadSettings(l);
    }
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

void BM_SearchAllLanguagesFresh(benchmark::State& state)
{
    setUp();
    setSearchMemoEnabled(false);
    int i = 0;
    for (auto _ : state) {
        QStringList lines = TInfinitiveSearch(allLanguages()).run(QString::fromUtf8(words[i++ % 8]));
        benchmark::DoNotOptimize(lines);
    }
    setSearchMemoEnabled(true);
}
BENCHMARK(BM_SearchAllLanguagesFresh)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SearchAllLanguagesMemo(benchmark::State& state)
{
    setUp();
    setSearchMemoEnabled(true);
    TInfinitiveSearch(allLanguages()).run(QStringLiteral("x"));   // the first search of a run
    int i = 0;
    for (auto _ : state) {
        QStringList lines = TInfinitiveSearch(allLanguages()).run(QString::fromUtf8(words[i++ % 8]));
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_SearchAllLanguagesMemo)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
