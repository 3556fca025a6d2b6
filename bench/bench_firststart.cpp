// The first start's writes: reading every start-up option section into an
// empty store (each missing value gets its default written back), and
// restoring the ten data files into an empty data folder. Arg 0 is the way
// each key or file is written on its own; arg 1 the way the program starts
// (the store written once, the restored files synced together). The
// counters give the whole-file writes of the store per start.
#include "appcore/common.h"
#include "appcore/optionstore.h"
#include "appcore/regwriters.h"
#include "appcore/startup.h"
#include "appcore/uilanguage.h"
#include "engines/langmodule.h"
#include "platform/paths.h"
#include "platform/registry.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
void readStartupOptions()
{
    UiLanguageRequest = true;
    procDetectMenuLanguage();
    procReadOptions(QStringLiteral("common"));
    procReadOptions(QStringLiteral("statistics"));
    procReadOptions(QStringLiteral("passive"));
    TMainWindowSettings window;
    procReadWindowSettings(window, 1920, 1080);
    for (TLanguage lang : AllLanguages) procReadOptions(OptionSections[lang]);
}
} // namespace

static void BM_StartupOptionsIntoEmptyStore(benchmark::State& state)
{
    const bool batched = state.range(0) != 0;
    RegistryVersionKey = QStringLiteral("Flexoro 2.6");
    QTemporaryDir data;
    setProgramPaths({data.path()});
    procSetLanguageTexts();
    int writes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        setRegistryFilePath(RegRoot::LocalMachine, dir->path() + QStringLiteral("/machine.reg"));
        setRegistryFilePath(RegRoot::CurrentUser, dir->path() + QStringLiteral("/flexoro/registry.reg"));
        const int before = registryFileWrites();
        state.ResumeTiming();
        {
            std::unique_ptr<RegistryWriteBatch> batch;
            if (batched) batch = std::make_unique<RegistryWriteBatch>();
            readStartupOptions();
        }
        state.PauseTiming();
        writes += registryFileWrites() - before;
        dir.reset();
        state.ResumeTiming();
    }
    state.counters["store_writes"] = benchmark::Counter(writes, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartupOptionsIntoEmptyStore)->ArgName("batched")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_RestoreDataFiles(benchmark::State& state)
{
    const bool together = state.range(0) != 0;
    setCleanfilesDirectory(QStringLiteral(FLEXORO_SOURCE_DIR) + QStringLiteral("/data"));
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        setProgramPaths({dir->path() + QStringLiteral("/flexoro")});
        state.ResumeTiming();
        if (together) {
            procPrepareIniFiles();
        } else {
            for (const QString& name : cleanfilesRestoreSet()) funcRestoreIniFile(name);
        }
        state.PauseTiming();
        dir.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RestoreDataFiles)->ArgName("together")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
