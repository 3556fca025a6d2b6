#pragma once
// Look-up indexes over the Dutch settings sections, built when the sections
// are loaded and rebuilt on first use whenever a list was replaced since.
// Matching stays exact and case-sensitive, the first of equal entries wins
// and an empty entry never matches.
#include "engines/dutch.h"

#include "engines/enginekit.h"
#include "engines/kit_prefixes.h"
#include "engines/kit_readings.h"

namespace dutindex {

struct Index {
    kit::EntrySet prepositions, prepIgnore, verbPrefixes, prefixIgnore, zijn, zijnHebben;
    // The verbs of [ZIJN_HEBBEN] whose entry names hebben first
    // ("draaien, hebben").
    kit::EntrySet hebbenFirst;
    // The [PRÄP_IGNORIEREN] entries that name an auxiliary ("ondergaan,
    // zijn"): verbs that are separable too, with that auxiliary.
    QHash<QString, kit::SeparableReading> separableToo;
    // Lists of verbs whose entry also describes the verb behind prefixes
    // (verdienen like dienen, ontspannen like spannen).
    kit::KeyedList strong, strongIgnore, rlnLong, rlnShort, vdEn, vdDt;
    // [OVT_DAARNAAST]: the verbs with a second standard past (and maybe
    // participle) beside the one the rules give, in the order of their use.
    kit::KeyedList pastBeside;
};

const Index& current();

// Whether list names infinitive itself or the verb it ends in behind prefixes.
bool listedWithPrefixes(const kit::KeyedList& list, const QString& infinitive);
// The entry of list that names it so; -1 when none.
int entryWithPrefixes(const kit::KeyedList& list, const QString& infinitive);

// The length of the separable particle the conjugation splits off an
// infinitive (the op of opbellen, the mee of mee-installeren); 0 when none.
// A reflexive use may be listed whole where it is inseparable (zich
// overwerken: heeft zich overwerkt, but overwerken: heeft overgewerkt).
// asSeparable: a verb listed as not separated is read separated, its second
// reading (gaat onder beside ondergaat).
qsizetype separableParticle(const QString& infinitive, bool reflexive = false, bool asSeparable = false);

// The length of the inseparable prefix of the infinitive from position
// `from` on, behind its separable particle (the be of betalen). A stem of
// one syllable has none (beten, geven), and neither has a loan verb that
// only begins like one (erigeren); the syllable behind the prefix may begin
// with a diaeresis (beërven, beïnkten). 0 when none.
qsizetype inseparablePrefix(const QString& infinitive, qsizetype from = 0);

// Whether a particle gives a verb of motion a direction (wegvaren: away,
// opduiken: up, omrijden: round about).
bool isParticleOfDirection(QStringView particle);

// The perfect auxiliary of a verb, by the lists [ZIJN] and [ZIJN_HEBBEN]:
// hebbenOnly is a verb listed under [ZIJN_HEBBEN] alone, which keeps hebben
// in its forms (aanvallen, nagaan: transitive compounds of a verb with
// zijn); zijnAndHebben one listed under both, zijn first and hebben beside
// it (trouwen: is getrouwd, heeft getrouwd); hebbenAndZijn one whose entry
// of [ZIJN_HEBBEN] names hebben first (draaien: heeft gedraaid, is
// gedraaid).
enum class Auxiliary : int { hebben, zijn, hebbenOnly, zijnAndHebben, hebbenAndZijn };

// Whether its forms hold both auxiliaries.
inline bool takesBoth(Auxiliary aux) { return aux == Auxiliary::zijnAndHebben || aux == Auxiliary::hebbenAndZijn; }

// "hebben", "zijn", "hebben/zijn" (hebbenOnly, hebbenAndZijn) or
// "zijn/hebben".
QString auxiliaryName(Auxiliary aux);

// The perfect auxiliary of an infinitive whose separable particle and
// inseparable prefix behind it have these lengths (0: none).
Auxiliary auxiliary(const QString& infinitive, qsizetype particle, qsizetype prefix);

// The perfect auxiliary of an infinitive, its particle and prefix found here.
Auxiliary auxiliaryOf(const QString& infinitive);

// The separable reading the lists give a verb that is inseparable first
// (ondergaan: onderging een operatie; de zon ging onder); null where they
// give none.
const kit::SeparableReading* separableReadingOf(const QString& verb);

// The auxiliary of a separable reading.
Auxiliary auxiliaryOf(const kit::SeparableReading& reading);

// Whether a strong verb and a weak transitive one stand behind the
// infinitive: verschrikken (verschrok, is verschrokken; verschrikte, heeft
// verschrikt), opschrikken (het wild opschrikken), verzinken (verzonk; met
// zink bedekken: verzinkte). The weak one takes hebben.
bool isStrongBesideWeak(const QString& infinitive);

} // namespace dutindex
