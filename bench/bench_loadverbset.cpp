// Loading a verb set of 1000 rows with the flags computed for German (the
// training language) and English (the mother tongue).
#include "app/core/common.h"
#include "app/core/verbfile.h"
#include "engines/langmodule.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
struct Fixture {
    QTemporaryDir dir;
    Fixture()
    {
        ExeDir = QStringLiteral(FLEXORO_SOURCE_DIR) + QStringLiteral("/data");
        UiGerman = false;
        procSetLanguageTexts();
        for (TLanguage l : {lgGer, lgEng}) {
            procInitTables(l);
            procLoadSettings(l);
        }
        MotherLanguage = LanguageNames[lgEng];
        TrainingLanguage = LanguageNames[lgGer];
        // 1000 rows made of the shipped example verbs, repeated.
        QStringList lines;
        readTextLines(ExeDir + QStringLiteral("/flexoro_verbs.ini"), lines);
        const VerbFileRows all = parseVerbFile(lines, 8);
        std::array<QList<std::array<QString, 8>>, 9> sets;
        for (int i = 0; !all.rows.isEmpty() && sets[0].size() < 1000; ++i) sets[0].append(all.rows[i % all.rows.size()]);
        VerbFilePath = dir.path() + QStringLiteral("/bench.ini");
        writeTextLines(VerbFilePath, canonicalVerbFile(sets));
    }
};
} // namespace

static void BM_LoadVerbset1000Rows(benchmark::State& state)
{
    static Fixture fixture;
    for (auto _ : state) {
        procLoadVerbset(VerbsetNames[0], true);
        benchmark::DoNotOptimize(VerbRowCount);
    }
    state.counters["rows"] = VerbRowCount;
}
BENCHMARK(BM_LoadVerbset1000Rows)->Unit(benchmark::kMillisecond);
