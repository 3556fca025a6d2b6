// The infinitive search of one form in all eight languages with the
// shipped settings files and the shipped verb file's verbs known, as the
// window passes them, similarity on (the widest search). "FirstOfRun" is
// the first search after the settings files were read, as a learner's first
// search of a session: it indexes the forms of every known verb of the eight
// languages ("kept_MB" is what the indexes keep); "Later" is every further
// search; "BestOnly" a further search with the window's defaults.
#include "engines/langmodule.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/uitext.h"
#include "verbfiles/core/infinitivesearch.h"
#include "verbfiles/core/knownforms.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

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

const std::array<QStringList, LanguageCount>& fileVerbs()
{
    static const std::array<QStringList, LanguageCount> verbs = [] {
        QStringList lines;
        readTextLines(QStringLiteral(FLEXORO_SOURCE_DIR "/data/flexoro_verbs.ini"), lines);
        return verbFileInfinitives(lines);
    }();
    return verbs;
}

TSearchSettings allLanguages()
{
    TSearchSettings s;
    s.fileVerbs = fileVerbs();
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
        dropKnownForms();
        const TSearchSettings s = allLanguages();
        state.ResumeTiming();
        QStringList lines = TInfinitiveSearch(s).run(QString::fromUtf8(words[i++ % 8]));
        benchmark::DoNotOptimize(lines);
    }
    state.counters["kept_MB"] = double(knownFormsBytes()) / 1e6;
    // The heap the indexes of the eight languages hold once built, the
    // conjugations' passing needs given back.
    dropKnownForms();
    const size_t before = mallinfo2().uordblks;
    TInfinitiveSearch(allLanguages()).run(QStringLiteral("x"));
    state.counters["heap_kept_MB"] = (double(mallinfo2().uordblks) - double(before)) / 1e6;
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
