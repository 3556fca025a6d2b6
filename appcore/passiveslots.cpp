#include "appcore/passiveslots.h"

#include "appcore/optionstore.h"
#include "appcore/settings.h"
#include "engines/langmodule.h"
#include "language/strutil.h"

#include <array>
#include <vector>

namespace {
// Slot n is entry n of the language's passive tense table: its cell. The
// order is that of the stored passive switches; the caption comes from the
// language's description.
struct Entry {
    TMode mode;
    TTense tense;
};

const std::array<std::vector<Entry>, LanguageCount>& slotTables()
{
    static const std::array<std::vector<Entry>, LanguageCount> tables = {{
        // German
        {{0, 0},
         {0, 1},
         {0, 2},
         {0, 4},
         {0, 5},
         {0, 6},
         {1, 0},
         {1, 1},
         {1, 4},
         {1, 2},
         {1, 3},
         {1, 5},
         {2, 0},
         {2, 1},
         {3, 0},
         {3, 1},
         {4, 0},
         {5, 0}},
        // Dutch
        {{0, 0},
         {0, 1},
         {0, 2},
         {0, 4},
         {0, 5},
         {0, 6},
         {2, 0},
         {2, 1},
         {3, 0},
         {3, 1},
         {4, 0},
         {5, 0}},
        // English
        {{0, 0},
         {0, 1},
         {0, 2},
         {0, 4},
         {0, 5},
         {0, 6},
         {6, 0},
         {6, 1},
         {6, 2},
         {6, 4},
         {6, 5},
         {6, 6},
         {2, 0},
         {2, 1},
         {2, 2},
         {2, 3},
         {3, 0},
         {3, 1},
         {4, 0},
         {5, 0}},
        // French
        {{0, 0},
         {0, 1},
         {0, 2},
         {0, 3},
         {0, 4},
         {0, 5},
         {0, 6},
         {0, 7},
         {1, 0},
         {1, 1},
         {1, 2},
         {1, 3},
         {2, 0},
         {2, 1},
         {3, 0},
         {3, 1},
         {4, 0},
         {5, 0}},
        // Italian
        {{0, 0},
         {0, 1},
         {0, 2},
         {0, 3},
         {0, 4},
         {0, 5},
         {0, 6},
         {0, 7},
         {1, 0},
         {1, 1},
         {1, 2},
         {1, 3},
         {2, 0},
         {2, 1},
         {3, 0},
         {3, 1},
         {4, 0},
         {4, 1},
         {5, 0}},
        // Portuguese
        {{0, 0},
         {0, 1},
         {0, 2},
         {0, 4},
         {0, 5},
         {0, 6},
         {1, 0},
         {1, 1},
         {1, 4},
         {1, 2},
         {1, 3},
         {1, 5},
         {2, 0},
         {2, 1},
         {3, 1},
         {4, 0},
         {4, 1},
         {5, 0}},
        // Spanish
        {{0, 0},
         {0, 1},
         {0, 2},
         {0, 3},
         {0, 4},
         {0, 5},
         {0, 6},
         {0, 7},
         {1, 0},
         {1, 1},
         {1, 2},
         {1, 3},
         {2, 0},
         {2, 1},
         {3, 0},
         {3, 1},
         {4, 0},
         {4, 1},
         {5, 0}},
        // Latin
        {{0, 0},
         {0, 1},
         {0, 2},
         {0, 4},
         {0, 5},
         {0, 6},
         {1, 0},
         {1, 1},
         {1, 2},
         {1, 3},
         {6, 0},
         {6, 1},
         {3, 0},
         {3, 1},
         {3, 2},
         {4, 0},
         {4, 1},
         {5, 0},
         {5, 1}},
    }};
    return tables;
}
} // namespace

int passiveSlotOf(TLanguage lang, TMode mode, TTense tense)
{
    const auto& table = slotTables()[lang];
    for (int n = 0; n < int(table.size()); ++n)
        if (table[n].mode == mode && table[n].tense == tense) return n;
    return -1;
}

int passiveSlotCountOf(TLanguage lang) { return int(slotTables()[lang].size()); }

QString passiveSlotCaption(TLanguage lang, int slot)
{
    const auto& table = slotTables()[lang];
    if (slot < 0 || slot >= int(table.size())) return QString();
    const TTenseDescription* t = languageDescription(lang).find(table[slot].mode, table[slot].tense);
    return t && t->passiveCaption ? QString::fromUtf8(t->passiveCaption) : QString();
}

bool funcIsPassive(TMode Mode, TTense Tense)
{
    const TLanguage lang = trainingLanguage();
    if (lang < 0) return false;
    const int slot = passiveSlotOf(TLanguage(lang), Mode, Tense);
    return slot >= 0 && passiveSlots()[lang][slot];
}

bool funcVerbHasPassive(TLanguage lang, const QString& verb)
{
    // Per language (in the order of TLanguage): the copulas and the passive
    // auxiliary, which no passive is made of.
    static const std::array<std::vector<const char*>, LanguageCount> noPassive = {{
        {"sein", "werden"},
        {"zijn", "worden"},
        {"be", "to be"},
        {"être"},
        {"essere"},
        {"ser", "estar"},
        {"ser", "estar"},
        {"esse"},
    }};
    if (lang < 0 || lang >= LanguageCount) return false;
    const QString v = str::trim(verb);
    for (const char* copula : noPassive[lang])
        if (v == QString::fromUtf8(copula)) return false;
    const char* be = languageDescription(lang).auxiliaries.be;
    return !be || funcGetAuxiliary(lang, v) != QString::fromUtf8(be);
}
