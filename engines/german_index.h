#pragma once
// Look-up indexes over the German settings sections, so that a conjugation
// never scans a section list. Built when the sections are loaded and rebuilt
// on first use whenever a section list was replaced since. Matching stays
// exact and case-sensitive, the first entry of equal ones wins, and an empty
// entry never matches.
#include "engines/german.h"

#include "engines/enginekit.h"
#include "engines/kit_prefixes.h"

namespace gerindex {

struct Index {
    kit::EntrySet prepositions, prepIgnore, verbPrefixes, prefixIgnore, strongIgnore, sein, seinHaben, reflexiveDative;
    // The [PRÄPOSITIONEN] entries written with a capital (Rad), in lower
    // case: nouns that the old spelling joins to a strong verb (radfahren,
    // fährt Rad, radgefahren).
    kit::EntrySet nounParticles;
    // [STARKE_VERBEN]: "key, stem vowel, past vowel, participle vowel".
    kit::KeyedList strong;
};

// The index of the current germanData().sectionLists.
const Index& current();

// The auxiliary of a verb whose separable particle is its first particle
// letters (0 for none): haben, sein or haben/sein.
QString auxiliary(const QString& verb, qsizetype particle);

} // namespace gerindex
