// Checking one typed answer: a right answer, and a wrong one whose
// explanation searches every mood, tense and person of the verb (twice,
// for both genders, when the form is not found). Each should stay well
// under a millisecond.
#include "appcore/common.h"
#include "appcore/trainingsession.h"
#include "engines/langmodule.h"
#include "training/core/verbengine.h"

#include <benchmark/benchmark.h>

namespace {
void setUp(TTrainingSession& session, TLanguage lang, const QString& verb)
{
    static bool once = [] {
        setProgramPaths({QStringLiteral(FLEXORO_SOURCE_DIR) + QStringLiteral("/data")});
        setUiGerman(false);
        procSetLanguageTexts();
        for (TLanguage l : AllLanguages) procLoadSettings(l);
        TrainingOptions.CheckError = true;
        return true;
    }();
    (void)once;
    TrainingLanguage = lang;
    procInitTables(lang);
    session.Verbs.VerbLists[lang] = QStringList{verb};
}

void run(benchmark::State& state, TLanguage lang, const char* verb, const char* answer)
{
    TTrainingSession session;
    setUp(session, lang, QString::fromUtf8(verb));
    const QString a = QString::fromUtf8(answer);
    for (auto _ : state) benchmark::DoNotOptimize(funcCheckAnswer(session, a, 0, 0, 0, 0, true));
}

void BM_RightGerman(benchmark::State& s) { run(s, lgGer, "gehen", "ich gehe"); }
void BM_FoundElsewhereGerman(benchmark::State& s) { run(s, lgGer, "gehen", "ich ginge"); }
void BM_NotFoundGerman(benchmark::State& s) { run(s, lgGer, "gehen", "ich laufe"); }
void BM_NotFoundPortuguese(benchmark::State& s) { run(s, lgPor, "falar", "(eu) corro"); }
} // namespace

BENCHMARK(BM_RightGerman)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FoundElsewhereGerman)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NotFoundGerman)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NotFoundPortuguese)->Unit(benchmark::kMicrosecond);
