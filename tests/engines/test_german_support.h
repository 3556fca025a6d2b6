#pragma once
// The German engine tests' fixture: the small settings file of the tests.
#include "engines/german.h"
#include "tests/engines/engine_fixture.h"

class GermanEngineTest : public EngineTest<lgGer, SettingsFile::Small> {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ASSERT_GT(germanData().sectionCounts[secStarkeVerben], 0);
    }
    TGermanEngine& german() { return static_cast<TGermanEngine&>(*engine); }
};
