#pragma once
// Look-up indexes over the German settings sections, so that a conjugation
// never scans a section list. Built when the sections are loaded and rebuilt
// on first use whenever a section list was replaced since. Matching stays
// exact and case-sensitive, the first entry of equal ones wins, and an empty
// entry never matches.
#include "engines/german.h"

#include "engines/enginekit.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <vector>

namespace gerindex {

struct StrongEntry {
    QString key;          // text before the first comma, untrimmed
    QString vowelsText;   // text after the first comma, trimmed
    QString stemVowel, pastVowel, participleVowel;   // trimmed, lower case
};

struct Index {
    kit::EntrySet prepositions, prepIgnore, verbPrefixes, prefixIgnore, strongIgnore, sein, seinHaben, reflexiveDative;
    std::vector<StrongEntry> strong;
    QHash<QString, int> strongByKey;   // key -> first entry with that key
    std::vector<qsizetype> strongKeyLengths;
};

// The index of the current SectionListsGer.
const Index& current();
void rebuild();

} // namespace gerindex
