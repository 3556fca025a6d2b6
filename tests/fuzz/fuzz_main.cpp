// A libFuzzer target: FLEXORO_FUZZ_ENTRY names the entry point of
// fuzzentries.h it drives. A failed check aborts with its description.
#include "tests/fuzz/fuzzentries.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzStartUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString failure = FLEXORO_FUZZ_ENTRY(data, size);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "fuzz check failed: %s\n", failure.toLocal8Bit().constData());
        std::abort();
    }
    return 0;
}
