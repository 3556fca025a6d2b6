// The infinitive search of one form in all eight languages with the
// shipped settings files, similarity on (the widest search). "FirstOfRun"
// is the first search after the settings files were read, as a learner's
// first search of a session; "Later" is every further search; "BestOnly" a
// further search with the window's defaults.
#include "appcore/common.h"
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
    setProgramPaths({QStringLiteral(FLEXORO_SOURCE_DIR "/data")});
    setUiGerman(true);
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

// The window's defaults: only the best results, no similar verbs.
void BM_SearchAllLanguagesBestOnly(benchmark::State& state)
{
    setUp();
    TSearchSettings s = allLanguages();
    s.showBest = true;
    s.similar = false;
    TInfinitiveSearch(s).run(QStringLiteral("x"));
    static const char16_t* const bestWords[] = {u"gegangen", u"andr\u00F2", u"fui", u"f\u00FBmes", u"pus", u"went", u"faisons", u"tulerunt"};
    int i = 0;
    for (auto _ : state) {
        QStringList lines = TInfinitiveSearch(s).run(QString::fromUtf16(bestWords[i++ % 8]));
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_SearchAllLanguagesBestOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
