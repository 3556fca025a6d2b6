// The import dialog's work from reading the file to the end of the merge:
// statistics imports of 10 000 and 100 000 entry lines, and verb-set files of
// 10 000 and 100 000 rows compared with a set of 1000 rows (once all rows
// already there, once all new, which the 1000-row limit refuses). The cost
// per line should stay flat: 100 000 lines at most eleven times 10 000.
#include "statistics/store/cardbox.h"
#include "appcore/settings.h"
#include "appcore/trainingstate.h"
#include "appcore/verbset.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/msgbox.h"
#include "platform/registry.h"
#include "platform/textfile.h"
#include "platform/uitext.h"
#include "verbfiles/core/dataexchange.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The card box the runs work on.
TCardBox cardBox;
TVerbSet verbSet;

struct Fixture {
    QTemporaryDir dir;
    Fixture()
    {
        setUiGerman(false);
        procSetLanguageTexts();
        setTrainingLanguage(lgGer);
        setMotherLanguage(lgEng);
        changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smSchedule; });
        changeTrainingChoices([](TTrainingChoices& tc) { tc.RegularFilter = tc.ReflexiveFilter = 0; });
        changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.BoxLimits = {0, 25, 50, 75, 100, 150}; });
        setRegistryFilePath(RegRoot::CurrentUser, path(QStringLiteral("registry.reg")));
        setRegistryFilePath(RegRoot::LocalMachine, path(QStringLiteral("machine.reg")));
        setMessageHandler([](MsgType, const QString&, MsgButtons, int) { return MsgResult::OK; });
    }
    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
};

QString verb(int i) { return QStringLiteral("verb%1").arg(i, 6, 10, QLatin1Char('0')); }

} // namespace

// Half of the import's entries replace entries of the file, half are new.
static void BM_ImportStatistics(benchmark::State& state)
{
    Fixture f;
    const int n = int(state.range(0));
    QStringList stat{QStringLiteral("[Statistik De]")};
    for (int i = 0; i < n; i += 2) stat << verb(i) + QStringLiteral(", 1");
    stat << QString() << QStringLiteral("[Statistik Du]") << QStringLiteral("gaan, 2");
    QStringList import;
    for (const QString& name : EnglishLanguageNames) {
        import << name;
        for (const TCounterValue& v : counterValues()) import << QString::fromLatin1(v.name) + QStringLiteral(":  1 2 3");
        import << QString();
    }
    import << QStringLiteral("[Statistik De]");
    for (int i = 0; i < n; ++i) import << verb((i * 7919) % n) + QStringLiteral(", 3");
    writeTextLines(f.path(QStringLiteral("import.txt")), import);
    setStatFilePath(f.path(QStringLiteral("flexoro_statistics.ini")));
    for (auto _ : state) {
        state.PauseTiming();
        writeTextLines(statFilePath(), stat);
        state.ResumeTiming();
        TImportData d;
        d.load(f.path(QStringLiteral("import.txt")));
        if (d.runImport(cardBox, verbSet, TImportMode::Compare) != TImportOutcome::Stored) state.SkipWithError("not imported");
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_ImportStatistics)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// Verb rows (German and English) compared with the 1000 rows of Verbset_1.
// allKnown: every import row is one of them (nothing new, nothing written);
// otherwise every row is new and the set would grow past 1000 rows.
static void importVerbRows(benchmark::State& state, bool allKnown, TImportOutcome expected)
{
    Fixture f;
    const int n = int(state.range(0));
    QStringList verbs{QStringLiteral("[Options]")};
    for (int k = 0; k < 8; ++k) verbs << QStringLiteral("Lang%1 = ").arg(k + 1) + LanguageCodes[k];
    verbs << QString() << QStringLiteral("[Verbset_1]");
    for (int i = 0; i < 1000; ++i) verbs << verb(i) + QStringLiteral(" = = to ") + verb(i);
    writeTextLines(f.path(QStringLiteral("verbs.ini")), verbs);
    setVerbFilePath(f.path(QStringLiteral("verbs.ini")));
    QStringList import{QStringLiteral("[Options]"), QStringLiteral("Lang1 = de"), QStringLiteral("Lang2 = en"), QString(),
                       QStringLiteral("[Verbset_1]")};
    for (int i = 0; i < n; ++i) {
        const int v = allKnown ? (i * 7919) % 1000 : 1000 + i;
        import << verb(v) + QStringLiteral(" = to ") + verb(v);
    }
    writeTextLines(f.path(QStringLiteral("import.txt")), import);
    for (auto _ : state) {
        TImportData d;
        d.load(f.path(QStringLiteral("import.txt")));
        if (d.runImport(cardBox, verbSet, TImportMode::Compare) != expected) state.SkipWithError("unexpected outcome");
    }
    state.SetComplexityN(n);
}

static void BM_ImportVerbRowsKnown(benchmark::State& state) { importVerbRows(state, true, TImportOutcome::NothingNew); }
BENCHMARK(BM_ImportVerbRowsKnown)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

static void BM_ImportVerbRowsOverLimit(benchmark::State& state) { importVerbRows(state, false, TImportOutcome::Refused); }
BENCHMARK(BM_ImportVerbRowsOverLimit)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
