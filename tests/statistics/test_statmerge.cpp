// Which entry of a section each card of a save replaces: the first entry of
// its verb (compared exactly) that no earlier card replaced, whether the
// cards come in the section's order, as a load leaves them, or not.
#include "statistics/store/statsection.h"

#include <gtest/gtest.h>

TEST(StatMerge, EachCardReplacesTheFirstEntryOfItsVerbNotYetReplaced)
{
    struct Case {
        const char* what;
        QStringList section, cards, counters, expected;
    };
    const Case cases[] = {
        {"duplicates in file order", {"geh, 1", "geh, 2", "lauf, 3"}, {"geh", "geh"}, {"5", "6"},
         {"geh, 5", "geh, 6", "lauf, 3"}},
        {"an entry of a card's verb before the card's own entry",
         {"geh, 1", "kann, 2", "geh, 3"}, {"kann", "geh"}, {"7", "8"}, {"geh, 3", "geh, 8", "kann, 7"}},
        {"cards in another order", {"a, 1", "b, 2", "c, 3"}, {"c", "a"}, {"9", "8"}, {"a, 8", "b, 2", "c, 9"}},
        {"a card without an entry", {"a, 1"}, {"b"}, {"2"}, {"a, 1", "b, 2"}},
        {"case counts", {"Geh, 1"}, {"geh"}, {"2"}, {"Geh, 1", "geh, 2"}},
        {"more cards of a verb than entries", {"a, 1"}, {"a", "a"}, {"2", "3"}, {"a, 2", "a, 3"}},
        {"unchanged cards", {"a, 1", "b, 2"}, {"a", "b"}, {"1", "2"}, {"a, 1", "b, 2"}},
        {"unchanged and changed cards in turn", {"a, 1", "b, 2", "c, 3", "d, 4", "e, 5"}, {"a", "b", "c", "d", "e"},
         {"1", "7", "3", "12", "5"}, {"a, 1", "b, 7", "c, 3", "d, 12", "e, 5"}},
        {"a line without a comma stays", {"a, 1", "x", "b, 2"}, {"b"}, {"4"}, {"a, 1", "b, 4", "x"}},
    };
    for (const Case& c : cases) {
        const QStringList file = QStringList{"[Statistik De]"} + c.section + QStringList{QString(), "[Statistik Du]"};
        const QStringList expected = QStringList{"[Statistik De]"} + c.expected + QStringList{QString(), "[Statistik Du]"};
        EXPECT_EQ(mergeStatSection(file, "[Statistik De]", c.cards, c.counters), expected) << c.what;
    }
}
