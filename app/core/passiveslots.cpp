#include "app/core/passiveslots.h"

#include "app/core/optionstore.h"

#include <utility>
#include <vector>

namespace {
using Cell = std::pair<TMode, TTense>;

// Slot n is entry n of the language's passive tense table.
const std::array<std::vector<Cell>, LanguageCount>& slotTables()
{
    static const std::array<std::vector<Cell>, LanguageCount> tables = {{
        // German
        {{0, 0}, {0, 1}, {0, 2}, {0, 4}, {0, 5}, {0, 6}, {1, 0}, {1, 1}, {1, 4}, {1, 2}, {1, 3}, {1, 5},
         {2, 0}, {2, 1}, {3, 0}, {3, 1}, {4, 0}, {5, 0}},
        // Dutch
        {{0, 0}, {0, 1}, {0, 2}, {0, 4}, {0, 5}, {0, 6}, {2, 0}, {2, 1}, {3, 0}, {3, 1}, {4, 0}, {5, 0}},
        // English
        {{0, 0}, {0, 1}, {0, 2}, {0, 4}, {0, 5}, {0, 6}, {6, 0}, {6, 1}, {6, 2}, {6, 4}, {6, 5}, {6, 6},
         {2, 0}, {2, 1}, {2, 2}, {2, 3}, {3, 0}, {3, 1}, {4, 0}, {5, 0}},
        // French
        {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 0}, {1, 1}, {1, 2}, {1, 3},
         {2, 0}, {2, 1}, {3, 0}, {3, 1}, {4, 0}, {5, 0}},
        // Italian
        {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 0}, {1, 1}, {1, 2}, {1, 3},
         {2, 0}, {2, 1}, {3, 0}, {3, 1}, {4, 0}, {4, 1}, {5, 0}},
        // Portuguese
        {{0, 0}, {0, 1}, {0, 2}, {0, 4}, {0, 5}, {0, 6}, {1, 0}, {1, 1}, {1, 4}, {1, 2}, {1, 3}, {1, 5},
         {2, 0}, {2, 1}, {3, 1}, {4, 0}, {4, 1}, {5, 0}},
        // Spanish
        {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 0}, {1, 1}, {1, 2}, {1, 3},
         {2, 0}, {2, 1}, {3, 0}, {3, 1}, {4, 0}, {4, 1}, {5, 0}},
        // Latin
        {{0, 0}, {0, 1}, {0, 2}, {0, 4}, {0, 5}, {0, 6}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {6, 0}, {6, 1},
         {3, 0}, {3, 1}, {3, 2}, {4, 0}, {4, 1}, {5, 0}, {5, 1}},
    }};
    return tables;
}
} // namespace

int passiveSlotOf(TLanguage lang, TMode mode, TTense tense)
{
    const auto& table = slotTables()[lang];
    for (int n = 0; n < int(table.size()); ++n)
        if (table[n] == Cell{mode, tense}) return n;
    return -1;
}

int passiveSlotCountOf(TLanguage lang) { return int(slotTables()[lang].size()); }

bool funcIsPassive(TMode Mode, TTense Tense)
{
    const int lang = languageByDisplayName(TrainingLanguage);
    if (lang < 0) return false;
    const int slot = passiveSlotOf(TLanguage(lang), Mode, Tense);
    return slot >= 0 && PassiveSlots[lang][slot];
}
