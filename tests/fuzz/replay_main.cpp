// Test runner of the corpus replay: before the first test it runs the start-up
// the fuzz targets run (fuzzStartUp), and nothing else, so the replay takes
// the path the fuzz targets take. The inputs then run one after the other on
// what that start-up made, as they do in a fuzz target.
#include "tests/fuzz/fuzzentries.h"

#include <gtest/gtest.h>

namespace {
class FuzzStartUp : public ::testing::Environment {
public:
    void SetUp() override { fuzzStartUp(); }
};
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new FuzzStartUp);
    return RUN_ALL_TESTS();
}
