// Start to first paint: Flexoro and a bare Qt main window of the same size
// with seven menus, started one after the other (the order alternating), each
// ending right after its window's first paint (--quit-after-first-paint).
// Flexoro runs on a data folder and option store of its own that an earlier
// start has filled, as on every start but the first. The counters give the
// medians of both and of the pairs' ratios, with the smallest and largest
// ratio. Run under a real X server (xvfb-run); without DISPLAY both paint
// offscreen.
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {
// Seconds from the start of the program to its end; -1 when it failed.
double timeStart(const char* exe)
{
    char* argv[] = {const_cast<char*>(exe), const_cast<char*>("--quit-after-first-paint"), nullptr};
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, exe, nullptr, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}
} // namespace

static void BM_StartToFirstPaint(benchmark::State& state)
{
    QTemporaryDir home;
    setenv("XDG_DATA_HOME", qPrintable(home.path() + QStringLiteral("/data")), 1);
    setenv("XDG_CONFIG_HOME", qPrintable(home.path() + QStringLiteral("/config")), 1);
    if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The first start restores the data files and writes the option store.
    for (int i = 0; i < 2; ++i)
        if (timeStart(FLEXORO_EXE) < 0 || timeStart(BARE_WINDOW_EXE) < 0) {
            state.SkipWithError("a program did not start");
            return;
        }
    // A start ended this way leaves the data folder's lock behind; it goes
    // before the next start, which then starts as after a normal end.
    const QString lock = home.path() + QStringLiteral("/data/flexoro/flexoro.lock");
    std::vector<double> program, bare, ratio;
    for (auto _ : state) {
        QFile::remove(lock);
        const bool programFirst = program.size() % 2 == 0;
        const double a = programFirst ? timeStart(FLEXORO_EXE) : timeStart(BARE_WINDOW_EXE);
        const double b = programFirst ? timeStart(BARE_WINDOW_EXE) : timeStart(FLEXORO_EXE);
        const double p = programFirst ? a : b, w = programFirst ? b : a;
        if (p < 0 || w < 0) {
            state.SkipWithError("a program did not start");
            return;
        }
        program.push_back(p);
        bare.push_back(w);
        ratio.push_back(p / w);
        state.SetIterationTime(p);
    }
    state.counters["flexoro_ms"] = median(program) * 1000;
    state.counters["bare_ms"] = median(bare) * 1000;
    state.counters["ratio"] = median(ratio);
    state.counters["ratio_min"] = *std::min_element(ratio.begin(), ratio.end());
    state.counters["ratio_max"] = *std::max_element(ratio.begin(), ratio.end());
}
BENCHMARK(BM_StartToFirstPaint)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
