#pragma once
// The English engine tests' fixture: the shipped settings file, and every
// conjugation with its errors and hints shown, so that a box where none
// belongs is seen.
#include "engines/english.h"
#include "tests/engines/engine_fixture.h"

class EnglishEngineTest : public EngineTest<lgEng> {
protected:
    EnglishEngineTest() { showMessages = true; }
    void SetUp() override
    {
        EngineTest::SetUp();
        ASSERT_GT(englishData().sectionCounts[secIrregularVerbs], 150);
    }
    TEnglishEngine& english() { return static_cast<TEnglishEngine&>(*engine); }
};
