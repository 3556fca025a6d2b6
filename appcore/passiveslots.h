#pragma once
// Which moods and tenses of the training language are asked in the
// passive: the fixed slot table of each language's passive tense list and
// the test the training windows call for each question.
#include "language/languages.h"

// The slot of (mode, tense) in the language's passive tense table, -1 when
// the pair has none.
int passiveSlotOf(TLanguage lang, TMode mode, TTense tense);
// Entries in the language's passive tense table (German 18 ... Latin 19).
int passiveSlotCountOf(TLanguage lang);
// The caption of the slot as the options dialog lists it; empty when none.
QString passiveSlotCaption(TLanguage lang, int slot);

// Whether (Mode, Tense) of the training language is to be asked in the
// passive: passiveSlots() of its slot. False when trainingLanguage() is no
// display name or the pair has no slot. The language's use_passive switch
// is not looked at; the callers combine both.
bool funcIsPassive(TMode Mode, TTense Tense);

// Whether verb (an entry of the language's verb list) has a passive: not
// the copulas, the passive's own auxiliary and the perfect's (sein, werden,
// haben; être, avoir; essere, avere ...), nor a verb the engine conjugates with "be" in the active, which is
// intransitive (gehen, aller, andare), nor a reflexive or modal verb, a
// Latin deponent, an expression of several words (Angst haben, fare
// colazione; an English verb with a particle is one verb), or a verb of
// the language's short list of verbs that are always intransitive
// (schlafen, dormire, work). A passive question is asked only of a verb
// that has one.
bool funcVerbHasPassive(TLanguage lang, const QString& verb);
// A question asks the passive only where both the training verb and the
// mother-language verb shown as its cue have one.
bool funcVerbsHavePassive(TLanguage training, const QString& trainingVerb, TLanguage mother, const QString& motherVerb);
