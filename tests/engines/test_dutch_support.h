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
        ASSERT_GT(dutchData().sectionCounts[secStarkeVerbenDut], 0);
    }
    TDutchEngine& dutch() { return static_cast<TDutchEngine&>(*this->engine); }
};
using DutchEngineTest = DutchTest<SettingsFile::Small>;
using DutchShippedTest = DutchTest<SettingsFile::Shipped>;

// A verb's principal parts as a table row: the ik form, the past tense
// "singular / plural", the hij form of the perfect.
struct DutchParts {
    const char* verb;
    const char* ik;
    const char* ovt;
    const char* vtt;
};

// Checks each row of a table against the engine with the shipped lists;
// no message may come up.
class DutchPartsTest : public DutchShippedTest {
protected:
    template <size_t N>
    void expectParts(const DutchParts (&table)[N])
    {
        for (const DutchParts& p : table) {
            SCOPED_TRACE(p.verb);
            ASSERT_TRUE(this->conjugateShowing(QString::fromUtf8(p.verb), true, true, true));
            EXPECT_EQ(this->form(0, 0), p.ik);
            EXPECT_EQ(u8(this->result().principalParts[1]), p.ovt);
            EXPECT_EQ(this->form(0, 4, 2), p.vtt);
        }
        EXPECT_EQ(this->boxes.count(), 0);
    }
};
