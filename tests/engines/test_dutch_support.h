#pragma once
// The Dutch engine tests' fixtures: the small settings file of the tests, or
// the one that ships with the program.
#include "engines/dutch.h"
#include "tests/engines/engine_fixture.h"

template <SettingsFile Settings>
class DutchTest : public EngineTest<lgDut, Settings> {
protected:
    void SetUp() override
    {
        EngineTest<lgDut, Settings>::SetUp();
        ASSERT_GT(SectionCountsDut[secStarkeVerbenDut], 0);
    }
};
using DutchEngineTest = DutchTest<SettingsFile::Small>;
using DutchShippedTest = DutchTest<SettingsFile::Shipped>;
