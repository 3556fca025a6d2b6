// Loading a verb set read from a file: 100, 400 and 1000 rows, without the
// flags and with the flags computed for German (the training language) and
// English (the mother tongue). The time should grow with the rows, no faster.
// The file also holds a set of 100 000 rows after them (of which a load
// uses the first 1000): it costs the smaller sets nothing.
#include "statistics/store/cardbox.h"
#include "appcore/settings.h"
#include "appcore/trainingdata.h"
#include "appcore/verbfile.h"
#include "appcore/verbset.h"
#include "engines/langmodule.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/uitext.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The card box the runs work on.
TCardBox cardBox;
TVerbSet verbs;
struct Fixture {
    QTemporaryDir dir;
    Fixture()
    {
        setProgramPaths({QStringLiteral(FLEXORO_SOURCE_DIR) + QStringLiteral("/data")});
        setUiGerman(false);
        procSetLanguageTexts();
        for (TLanguage l : {lgGer, lgEng}) {
            procInitTables(l);
            procLoadSettings(l);
        }
        setMotherLanguage(lgEng);
        setTrainingLanguage(lgGer);
        // Sets 1-4 of 100, 400, 1000 and 100 000 rows made of the shipped example verbs, repeated.
        QStringList lines;
        readTextLines(programPaths().ExeDir + QStringLiteral("/flexoro_verbs.ini"), lines);
        const VerbFileRows all = parseVerbFile(lines, 8);
        std::array<QList<std::array<QString, 8>>, 9> sets;
        const int sizes[] = {100, 400, 1000, 100000};
        for (int s = 0; s < 4; ++s)
            for (int i = 0; !all.rows.isEmpty() && sets[s].size() < sizes[s]; ++i)
                sets[s].append(all.rows[i % all.rows.size()]);
        setVerbFilePath(dir.path() + QStringLiteral("/bench.ini"));
        writeTextLines(verbFilePath(), canonicalVerbFile(sets));
        // The 1000-row set alone in a file: what its load costs without the
        // rest of the file.
        std::array<QList<std::array<QString, 8>>, 9> alone;
        alone[2] = sets[2];
        writeTextLines(alonePath(), canonicalVerbFile(alone));
    }
    QString alonePath() const { return dir.path() + QStringLiteral("/alone.ini"); }
};

int setOfRows(int rows) { return rows == 100 ? 0 : rows == 400 ? 1 : rows == 1000 ? 2 : 3; }
} // namespace

static void loadSet(benchmark::State& state, bool flags)
{
    static Fixture fixture;
    const QString name = verbsetNames()[setOfRows(int(state.range(0)))];
    for (auto _ : state) {
        procLoadVerbset(cardBox, verbs, name, flags);
        benchmark::DoNotOptimize(verbs.VerbRowCount);
    }
    state.counters["rows"] = verbs.VerbRowCount;
}
static void BM_LoadVerbset(benchmark::State& state) { loadSet(state, false); }
static void BM_LoadVerbsetWithFlags(benchmark::State& state) { loadSet(state, true); }
BENCHMARK(BM_LoadVerbset)->Arg(100)->Arg(400)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
// The 1000-row set read from a file that holds it alone (arg 0) and from
// the file that also holds the 100 000-row set (arg 1): within 1.5 times.
static void BM_LoadVerbsetAloneOrInLargeFile(benchmark::State& state)
{
    static Fixture fixture;
    const QString before = verbFilePath();
    setVerbFilePath(state.range(0) ? before : fixture.alonePath());
    for (auto _ : state) {
        procLoadVerbset(cardBox, verbs, verbsetNames()[2], false);
        benchmark::DoNotOptimize(verbs.VerbRowCount);
    }
    state.counters["rows"] = verbs.VerbRowCount;
    setVerbFilePath(before);
}
BENCHMARK(BM_LoadVerbsetAloneOrInLargeFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadVerbsetWithFlags)->Arg(100)->Arg(400)->Arg(1000)->Unit(benchmark::kMillisecond);

// The check a file passes before it is opened as the verb file (File, Open):
// arg 0 a file of 60 MB that is no verb file (lines of UTF-8 text), arg 1 26 MB of
// set headers, arg 2 the verb file with the 100 000-row set, arg 3 60 MB of
// UTF-8 text nearly all beyond ASCII that Windows-1252 holds (accented
// letters), arg 4 the same of letters it cannot hold (Cyrillic). A file that
// is no verb file costs one pass over it; a verb file what its options cost.
static void BM_CheckVerbFile(benchmark::State& state)
{
    static Fixture fixture;
    static QString paths[5];
    if (paths[0].isEmpty()) {
        const char* const lines[] = {
            "Dies ist keine Verbdatei, nur eine Zeile Text (UTF-8) \xC3\xBC\xC3\xA4; abc def ghi\r\n", "[Verbset_1]\r\n", "",
            "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\xA9\xC3\xA8\xC3\xAA\xC3\xA0\xC3\xA7\xC3\xB1 "
            "\xC3\x84\xC3\x96\xC3\x9C\xC3\x89\xC3\x88\xC3\x8A\xC3\x80\xC3\x87\xC3\x91\xC2\xAB\xC2\xBB\r\n",
            "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8\xD1\x80, \xD1\x8D\xD1\x82\xD0\xBE "
            "\xD0\xBD\xD0\xB5 \xD0\xB3\xD0\xBB\xD0\xB0\xD0\xB3\xD0\xBE\xD0\xBB\xD1\x8B\r\n"};
        const qsizetype sizes[] = {60 << 20, 26 << 20, 0, 60 << 20, 60 << 20};
        for (int i = 0; i < 5; ++i) {
            if (!sizes[i]) continue;
            paths[i] = fixture.dir.path() + QStringLiteral("/large%1.ini").arg(i);
            QByteArray bytes;
            bytes.reserve(sizes[i] + 100);
            while (bytes.size() < sizes[i]) bytes += lines[i];
            QFile f(paths[i]);
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) state.SkipWithError("cannot write");
        }
    }
    const QString path = state.range(0) == 2 ? verbFilePath() : paths[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(funcCheckVerbFile(path));
}
BENCHMARK(BM_CheckVerbFile)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
