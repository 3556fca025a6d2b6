/*
 * Checks how a mode and tense map to a slot in a language's passive table, and the yes/no answer
 * read from that slot. PassiveSlots and TrainingLanguage are globals: a test sets them first, then
 * funcIsPassive finds the cell for the current training language and returns the stored flag. The
 * fixture clears the flags before and after, so a test starts with no cell marked passive.
 */
#include "appcore/common.h"
#include "appcore/optionstore.h"
#include "appcore/passiveslots.h"
#include "appcore/settings.h"

#include <gtest/gtest.h>

namespace {
class PassiveSlotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setUiGerman(false);
        procSetLanguageTexts();
        for (auto& row : PassiveSlots) row.fill(false);
    }
    void TearDown() override
    {
        for (auto& row : PassiveSlots) row.fill(false);
    }
};
} // namespace

TEST_F(PassiveSlotTest, TablesHaveTheListedSizesAndUniqueCells)
{
    const int sizes[LanguageCount] = {18, 12, 20, 18, 19, 18, 19, 19};
    for (TLanguage lang : AllLanguages) {
        EXPECT_EQ(passiveSlotCountOf(lang), sizes[lang]) << lang;
        // Every slot is found again by its own cell: no cell appears twice.
        int found = 0;
        for (int m = 0; m < ModeCount; ++m)
            for (int t = 0; t < TenseCount; ++t)
                if (passiveSlotOf(lang, m, t) >= 0) ++found;
        EXPECT_EQ(found, sizes[lang]) << lang;
    }
}

TEST_F(PassiveSlotTest, LooksUpTheTrainingLanguagesSlot)
{
    const struct {
        TLanguage lang;
        TMode mode;
        TTense tense;
        int slot;
    } cells[] = {
        {lgGer, 0, 3, -1}, {lgGer, 0, 7, -1}, {lgDut, 1, 0, -1}, {lgEng, 1, 0, -1}, {lgLat, 2, 0, -1},
        {lgPor, 3, 0, -1}, {lgLat, 6, 0, 10},  {lgLat, 6, 1, 11},  {lgGer, 1, 4, 8},   {lgGer, 1, 2, 9},
        {lgEng, 5, 0, 19}, {lgEng, 6, 0, 6},   {lgFra, 0, 7, 7},   {lgIta, 4, 1, 17},  {lgSpa, 5, 0, 18},
        {lgPor, 3, 1, 14}, {lgDut, 5, 0, 11},  {lgIta, 5, 0, 18},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(testing::Message() << c.lang << " (" << c.mode << "," << c.tense << ")");
        EXPECT_EQ(passiveSlotOf(c.lang, c.mode, c.tense), c.slot);
        TrainingLanguage = c.lang;
        // With all rows true, a false answer can come only from a missing slot. Clearing one flag
        // then shows which one is read: German (1,4) is slot 8, so setting PassiveSlots[lgGer][8]
        // to false must turn the answer false.
        for (auto& row : PassiveSlots) row.fill(true);
        EXPECT_EQ(funcIsPassive(c.mode, c.tense), c.slot >= 0);   // no slot: False whatever is stored
        if (c.slot >= 0) {
            PassiveSlots[c.lang][c.slot] = false;
            EXPECT_FALSE(funcIsPassive(c.mode, c.tense));
        }
    }
}

TEST_F(PassiveSlotTest, IgnoresUsePassiveAndNeedsADisplayName)
{
    TrainingLanguage = lgGer;
    PassiveSlots[lgGer][8] = true;
    changeTrainingChoices([&](TTrainingChoices& tc) { tc.PassiveByLanguage[lgGer] = false; });
    EXPECT_TRUE(funcIsPassive(1, 4));
    // Cell (1,2) is German slot 9, still false from SetUp.
    EXPECT_FALSE(funcIsPassive(1, 2));

    // The German name in the English UI is no display name.
    PassiveSlots[lgEng].fill(true);
    setLearnerLanguages(QString(), QStringLiteral("Englisch"));
    EXPECT_FALSE(funcIsPassive(0, 0));
    // The German row has only slot 8 set, which is (1,4), so true for (0,0) must come from the
    // English row.
    setLearnerLanguages(QString(), QStringLiteral("English"));
    EXPECT_TRUE(funcIsPassive(0, 0));
}
