#pragma once
// The tense groups: how each language key of the option store keeps the
// tenses allowed for training. One table, read by the option store, the
// options dialog (which builds its language pages from it) and the question
// chooser. Every group is a small binary value; each of its bits stands for
// one check box of the language's options page and one (mood, tense) cell of
// TenseAllowed.
#include "language/languages.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

using TTenseCells = std::array<std::array<bool, TenseCount>, ModeCount>;

// One bit of a tense group and the box that shows it on the options page.
struct TTenseBox {
    const char* box;             // control suffix: "Ind1" is CBGerInd1 on the German page
    const char* caption;         // page caption (UTF-8)
    const char* captionEnglish;  // caption in the English UI; null: the same
    int bit;
    TMode mode;
    TTense tense;
    int heading;                 // index into the page's headings
    // Portuguese: a second box for the same cell (the compound form), and the
    // language switch (a languageSwitches value name) whose 1 shows the first box.
    const char* pairBox = nullptr;
    const char* pairCaption = nullptr;
    const char* pairSwitch = nullptr;
};

struct TTenseGroup {
    const char* valueName;       // registry value in the language key
    int width;                   // bytes, least significant first
    uint32_t defaultBits;
    std::vector<TTenseBox> boxes;   // first box = highest bit
};

struct TPageHeading {
    const char* german;
    const char* english;
};

struct TTenseLayout {
    const char* code;                    // "Ger" ... "Lat": the middle of the control names
    std::vector<TTenseGroup> groups;     // in the order the store reads them
    std::vector<TPageHeading> headings;  // page order of the group headings
};

const TTenseLayout& tenseLayout(TLanguage lang);

// Bits of a group from the allowed cells, and the cells from the bits
// (cells the group does not name are left alone).
uint32_t packTenseGroup(const TTenseGroup& group, const TTenseCells& cells);
void unpackTenseGroup(const TTenseGroup& group, uint32_t bits, TTenseCells& cells);

// The value Person: bit 5 - p allows person p.
uint8_t packPersons(const std::array<bool, PersonCount>& persons);
std::array<bool, PersonCount> unpackPersons(uint32_t bits);
// The person boxes: suffix (Sing1 ... Plur3) and caption on the language's page.
const char* personBoxSuffix(TPerson p);
QString personCaption(TLanguage lang, TPerson p);

// "CB" + language code + suffix.
QString tenseControlName(TLanguage lang, const char* suffix);
// Every tense box of the page (a Portuguese pair gives two names).
std::vector<QString> tenseBoxNames(TLanguage lang);
// The number of cells the page covers (a Portuguese pair counts once).
int tenseCellCount(TLanguage lang);
