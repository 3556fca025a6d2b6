#pragma once
// Look-up indexes over the German settings sections, so that a conjugation
// never scans a section list. Built when the sections are loaded and rebuilt
// on first use whenever a section list was replaced since. Matching stays
// exact and case-sensitive, the first entry of equal ones wins, and an empty
// entry never matches.
#include "engines/german.h"

#include "engines/enginekit.h"
#include "engines/kit_prefixes.h"
#include "engines/kit_readings.h"

namespace gerindex {

// The perfect auxiliary of a verb. seinOrHaben: a verb listed under both
// [SEIN] and [SEIN_HABEN] takes sein in its usual, intransitive reading and
// haben beside it (das Eis ist geschmolzen, er hat das Blei geschmolzen).
// habenOrSein: a verb listed under [SEIN_HABEN] alone takes haben.
// habenAndSein: an entry of [SEIN_HABEN] that names haben first ("ziehen,
// haben") takes haben in its commoner, transitive reading and sein beside it
// (er hat den Wagen gezogen, sie ist nach Berlin gezogen).
enum class Auxiliary { haben, sein, habenOrSein, seinOrHaben, habenAndSein };

struct Index {
    kit::EntrySet prepositions, prepIgnore, verbPrefixes, prefixIgnore, strongIgnore, sein, seinHaben, reflexiveDative;
    // The [SEIN_HABEN] entries that name haben first ("ziehen, haben").
    kit::EntrySet habenFirst;
    // The [PRÄP_IGNORIEREN] entries that name an auxiliary ("übertreten,
    // sein"): verbs that are separable too, with that auxiliary.
    QHash<QString, kit::SeparableReading> separableToo;
    // The [PRÄPOSITIONEN] entries written with a capital (Rad), in lower
    // case: nouns that the old spelling joins to a strong verb (radfahren,
    // fährt Rad, radgefahren).
    kit::EntrySet nounParticles;
    // [STARKE_VERBEN]: "key, stem vowel, past vowel, participle vowel".
    kit::KeyedList strong;
    // The verbs the engine knows as they stand: the keys of [STARKE_VERBEN]
    // and the model verbs.
    kit::EntrySet knownVerbs;
    // [GE_NACH_NOMEN]: "bruchlanden, bruch", the verb and the length of the
    // noun that stays in front of all its forms.
    QHash<QString, qsizetype> nounInFront;
    // [AUCH_SCHWACH]: the strong verbs (entries of [STARKE_VERBEN]) whose
    // weak forms stand beside the strong ones, in the verbs made on them
    // too; "erklimmen, -" names a verb made on one that keeps the strong alone.
    kit::EntrySet weakBeside, weakBesideNot;
};

// The index of the current germanData().sectionLists.
const Index& current();

// The auxiliary of a verb whose separable particle is its first particle
// letters (0 for none). byBase: a verb the lists do not name takes the
// auxiliary of its base (false for a reflexive verb: hat sich davongemacht;
// such a verb takes sein only where its lists give sein alone).
Auxiliary auxiliaryOf(const QString& verb, qsizetype particle, bool byBase = true);
// The auxiliary the lists give a verb or an expression named there whole
// (Rad fahren), in aux; false, and aux untouched, where they do not name it.
bool listedAuxiliary(const QString& verb, Auxiliary& aux);
// The length of the separable particle the lists split off a verb (0 for
// none): the longest that leaves a verb behind; for a verb of
// [GE_NACH_NOMEN], the noun in front.
qsizetype particleOf(const QString& verb);
// The length of the noun [GE_NACH_NOMEN] keeps in front of a verb; 0 when
// it does not name the verb.
qsizetype nounInFrontOf(const QString& verb);
// "haben", "sein", "haben/sein" or "sein/haben".
QString auxiliaryName(Auxiliary aux);
// The separable reading the lists give a verb that is inseparable first;
// null where they give none.
const kit::SeparableReading* separableReadingOf(const QString& verb);
// The auxiliary of a separable reading.
Auxiliary auxiliaryOf(const kit::SeparableReading& reading);

} // namespace gerindex
