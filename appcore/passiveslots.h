#pragma once
// Which moods and tenses of the training language are asked in the
// passive: the fixed slot table of each language's passive tense list and
// the test the training windows call for each question.
#include "language/languages.h"

#include <QStringList>

#include <array>

// The slot of (mode, tense) in the language's passive tense table, -1 when
// the pair has none.
int passiveSlotOf(TLanguage lang, TMode mode, TTense tense);
// Entries in the language's passive tense table (German 18 ... Latin 19).
int passiveSlotCountOf(TLanguage lang);
// The caption of the slot as the options dialog lists it; empty when none.
QString passiveSlotCaption(TLanguage lang, int slot);
// Whether the language forms the slot's cell in the passive: false for a
// cell of the table it has no passive of (TLanguageDescription::
// cellsWithoutPassive), or for no slot.
bool passiveSlotFormed(TLanguage lang, int slot);

// Whether (Mode, Tense) of the training language is to be asked in the
// passive: passiveSlots() of its slot. False when trainingLanguage() is no
// display name or the pair has no slot. The language's use_passive switch
// is not looked at; the callers combine both.
bool funcIsPassive(TMode Mode, TTense Tense);

// Whether a question about (Mode, Tense) of the training language is asked
// in the passive, its passive switch being on: funcIsPassive() of the cell,
// the language has a passive there (not the Dutch imperative, the German
// gerund, the Latin supines: TLanguageDescription::cellsWithoutPassive), and
// the training verb has one in the meaning of its row (funcRowHasPassive),
// whatever the mother tongue: where the mother tongue's verb has none, its
// cue names the asked form. Otherwise the question is asked in the active.
// row: the row's entry of each language (verbRowOf).
bool funcAsksPassive(TMode Mode, TTense Tense, const QStringList& row);

// Row index of the verb lists, one entry a language (empty where a list
// has none).
QStringList verbRowOf(const std::array<QStringList, LanguageCount>& lists, int index);

// Whether verb (an entry of the language's verb list) has a personal
// passive: not a verb that the language's settings list among those without
// one (the copulas and auxiliaries, the modal verbs the engine does not mark,
// the verbs whose object is not a direct one or that have none: helfen,
// kosten, schlafen; répondre, plaire; rispondere), nor a verb the engine
// conjugates with "be" in the active, which is intransitive (gehen, aller,
// andare), nor a reflexive or modal verb, a Latin deponent, or an expression
// of several words (Angst haben, fare colazione; an English verb with a
// particle is one verb). A passive question is asked only of a verb that
// has one.
bool funcVerbHasPassive(TLanguage lang, const QString& verb);
// Whether the language's settings list verb among the verbs without a
// personal passive.
bool funcVerbListedWithoutPassive(TLanguage lang, const QString& verb);
// Whether the language's settings list the row's entry of lang without a
// personal passive in the meaning the row gives: an entry "verb = meaning"
// whose meaning is the row's entry of another language (voler = fly: no
// passive in the row of fly, one in that of steal).
bool funcRowListedWithoutPassive(TLanguage lang, const QStringList& row);
// Whether the row's entry of lang has a personal passive in the meaning of
// its row: funcVerbHasPassive, unless its row is listed without one.
bool funcRowHasPassive(TLanguage lang, const QStringList& row);
