#pragma once
// Look-up indexes over the Dutch settings sections, built when the sections
// are loaded and rebuilt on first use whenever a list was replaced since.
// Matching stays exact and case-sensitive, the first of equal entries wins
// and an empty entry never matches.
#include "engines/dutch.h"

#include "engines/enginekit.h"
#include "engines/kit_prefixes.h"

namespace dutindex {

struct Index {
    kit::EntrySet prepositions, prepIgnore, verbPrefixes, prefixIgnore, zijn, zijnHebben;
    // Lists of verbs whose entry also describes the verb behind prefixes
    // (verdienen like dienen, ontspannen like spannen).
    kit::KeyedList strong, strongIgnore, rlnLong, rlnShort, vdEn, vdDt;
};

const Index& current();

// Whether list names infinitive itself or the verb it ends in behind prefixes.
bool listedWithPrefixes(const kit::KeyedList& list, const QString& infinitive);

} // namespace dutindex
