// The benchmark programs' main: the program object the core works with,
// installed for the run, then every benchmark asked for.
#include "appcore/program.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    TProgram program;
    const TProgramScope installed(program);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
