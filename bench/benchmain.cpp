// The benchmark programs' main: the program object the core works with,
// installed for the run, then every benchmark asked for. A benchmark that
// draws windows (FLEXORO_BENCH_WINDOWS) runs with a QApplication, offscreen
// unless a platform is asked for.
#include "appcore/program.h"

#include <benchmark/benchmark.h>
#ifdef FLEXORO_BENCH_WINDOWS
#include <QApplication>
#endif

int main(int argc, char** argv)
{
#ifdef FLEXORO_BENCH_WINDOWS
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#endif
    TProgram program;
    const TProgramScope installed(program);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
