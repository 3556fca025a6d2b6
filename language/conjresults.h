#pragma once
// What an engine hands over: the captions of the language initialised last
// and the result of a conjugation.
#include "language/languages.h"

#include <QString>
#include <array>
#include <span>

class TVerbExtension;

// The voice a conjugation is asked for.
enum TVoice { vcActive, vcPassive };
constexpr TVoice voiceOf(bool passive) { return passive ? vcPassive : vcActive; }

// The six forms of one tense, first person singular to third plural.
using TPersonForms = std::array<QString, PersonCount>;

// The captions of the language whose tables were initialised last
// (procInitTables): its moods, tenses and persons; a cell the language does
// not have is empty.
struct TCaptions {
    std::array<QString, ModeCount> modes;
    std::array<std::array<QString, TenseCount>, ModeCount> tenses;
    std::array<QString, PersonCount> persons;
};
const TCaptions& captions();
inline const std::array<QString, ModeCount>& modeNames() { return captions().modes; }
inline const std::array<std::array<QString, TenseCount>, ModeCount>& tenseNames() { return captions().tenses; }
inline const std::array<QString, PersonCount>& personNames() { return captions().persons; }
// Each engine's table initialiser sets them.
void setCaptions(const TCaptions& captions);
// The irregular marks of a conjugation: one row per row of the language's
// table (17 at most), and those of the forms without persons.
using TIrregularMarks = std::array<std::array<bool, PersonCount>, 17>;
using TIrregularMarksNonFinite = std::array<bool, 8>;

// Empties every caption cell (setCaptions with none).
void clearCaptions();

// ---- The result of a conjugation ---------------------------------------------------

// German: the spelling rules that applied to the verb, in this order.
constexpr int SpellingFlagCountGer = 15;
enum TSpellingFlagGer : int {
    sfIeren = 0, sfE1, sfE2, sfE3, sfE4, sfPlusF, sfPlusT, sfS, sfFFtoF, sfLLtoL, sfMMtoM, sfSStoSZ, sfTTtoT,
    sfCKtoK, sfSZtoSS
};

// Dutch: the spelling rules that applied to the verb.
struct TSpellingFlagsDut {
    bool KofschipT = false;          // stem ends in f, k, p, s, t, x or ch: past -te, VD -t
    bool VowelDoubling = false;      // the stem vowel is written double in closed syllables
    QString DoubledVowel;            // that vowel
    bool ConsonantHalving = false;   // the stem ends in a doubled consonant
    bool StemEndsT = false;
    bool StemEndsD = false;
    bool HasGe = true;               // the VD takes ge
    bool VToF = false;
    bool ZToS = false;
};

// English: the spelling features of the verb, in the order of the specials text.
struct TSpellingFlagsEng {
    bool EsEnding = false;           // he watches
    bool YToIe = false;              // carries, carried
    bool DropE = false;              // liked, liking
    bool IeToY = false;              // dying
    bool ConsonantDoubling = false;  // stopped, stopping
    bool CToCk = false;              // panicked
    bool IseKept = false;            // advertise in US spelling
};

// Latin: what only the Latin verb has.
struct TLatinFacts {
    bool deponent = false;
    bool semiDeponent = false;
    QString futureParticiple;
    QString gerundive;
    QString supineI;
    QString supineII;
};

// What one conjugation hands over: everything a table, the pattern window
// or the help page reads of the verb. A field a language does not have
// stays at its default.
struct TConjugation {
    TLanguage language = lgGer;
    QString verb;                 // as asked
    TVoice voice = vcActive;      // as asked
    bool ok = false;              // the verb was conjugated; nothing else holds when not

    // The engine's forms table, one row per slot in the order of the
    // language's table window; a view into the engine, valid until its next
    // conjugation.
    std::span<const TPersonForms> forms;
    TIrregularMarks irregularMarks{};   // row = slot
    TIrregularMarksNonFinite irregularMarksNonFinite{};
    QString patternKey;
    QString conjugationGroup;
    QString irregularModel;       // "-" when the verb follows no irregular model

    QString specials;             // German, Dutch: the specials text
    bool strong = false;          // German: a strong verb; Dutch: strong or of an ablaut class
    bool irregular = false;       // English: a verb of the irregular lists
    bool auxiliaryVerb = false;   // German, Dutch: haben, sein, werden / hebben, worden, zijn
    bool modalVerb = false;       // German, Dutch
    bool reflexive = false;
    // The passive was asked for, but the verb has none and the forms are
    // active (Latin; a French, Italian, Spanish or Portuguese copula or
    // avoir with its complement, such as être présent or avoir faim).
    bool lacksPassive = false;
    TPersonForms reflexivePronouns;   // German, Dutch, English, Italian, Portuguese, Spanish
    QString reflexiveParticle;    // French: "en" between the reflexive pronoun and the form (je m'en vais)
    QString auxiliary;            // the perfect auxiliary (German, Dutch, French, Italian)
    std::array<QString, 3> principalParts;   // German, Dutch, English
    QString presentParticiple;
    QString pastParticiple;       // Latin: the perfect participle; French, Italian: the singular
    QString gerund;
    QString compoundGerund;       // Italian, Portuguese, Spanish; Italian: the singular
    QString imperative;           // Dutch, English

    std::array<bool, SpellingFlagCountGer> spellingGer{};
    TSpellingFlagsDut spellingDut;
    TSpellingFlagsEng spellingEng;
    TLatinFacts latin;

    // The pattern object of the verb (stem, endings, irregular forms and the
    // description) when the conjugation was asked for it; a view into the
    // engine like the forms. Null otherwise.
    const TVerbExtension* patternObject = nullptr;

    // The pattern object: the one above, or an empty one when the
    // conjugation was not asked for it.
    const TVerbExtension& pattern() const;
};

