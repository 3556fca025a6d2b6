#pragma once
// The messages every engine gives about the verb it was asked for: an empty
// verb, a verb it cannot conjugate, a reflexive verb asked for in the
// passive, and an incomplete entry of a strong-verb list. The texts are the
// same for all languages but for the language's name and a few words of
// their wording, which each engine gives in its TVerbMessageWords.
#include "engines/langmodule.h"

#include <QString>

namespace kit {

struct TVerbMessageWords {
    const char* verbsGerman;    // "deutschen": "... die deutschen Verben"
    const char* verbsEnglish;   // "German": "... the German verbs"
    // The English hint after an empty verb: "e.g. Menu 'Edit', ..."
    const char* emptyMenuEnglish = "Menu";
    // The hints after a verb that cannot be conjugated.
    const char* faultyMenuEnglish = "menu";
    const char* faultySortEnglish = "Sort";
    const char* faultyVerbsetsGerman = "Training-Verbsets der aktuellen Verbdatei bearbeiten";
    // The option page named after a reflexive verb asked for in the passive.
    const char* passiveOptionGerman = "Allgemein (Passivformen bilden)";
    const char* trainingOptionsEnglish = "Conjugation training";
};

// "Cannot conjugate <empty>", naming the verb file and the set.
void showEmptyVerb(const TVerbMessageWords& words, const TVerbSource& source);
// "Cannot conjugate 'verb'", naming the verb file and the set.
void showNotConjugable(const TVerbMessageWords& words, const TVerbSource& source, const QString& verb);
// The verb is reflexive and gets its active forms instead of the passive.
void showReflexivePassive(const TVerbMessageWords& words, const QString& verb);
// An entry of a strong-verb list lacks one of its vowels.
void showIncompleteStrongEntry(const QString& infinitive);
// The stem vowel of a strong-verb entry is not in the verb's stem.
void showStemVowelMissing(const QString& vowel, const QString& stem, const QString& infinitive);
// The closing line of the messages about a verb's settings entry.
QString checkVerbSettingsLine();

} // namespace kit
