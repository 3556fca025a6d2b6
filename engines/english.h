#pragma once
// English conjugation engine: free routines and module state.
//
// funcConjugateEng turns an infinitive ("work", "to go", "wash oneself",
// "take part", "can") into every form; the results of the last call stay in
// the module state below until the next call.
#include "language/conjresults.h"
#include "engines/enginekit.h"
#include "engines/langmodule.h"
#include "engines/settingsfile.h"

#include <QString>
#include <array>

// ---- Forms table ------------------------------------------------------------

// Slots of FormsEng: 0-5 Present, Past, Future I, Present Perfect, Past
// Perfect, Future II; 6-9 Conditional I, II, I Continuous, II Continuous;
// 10-15 the continuous forms of 0-5. "-" = no form.
constexpr int SlotCountEng = 16;
enum TSlotEng : int {
    slPresentEng = 0, slPastEng, slFuture1Eng, slPresentPerfectEng, slPastPerfectEng, slFuture2Eng,
    slConditional1Eng, slConditional2Eng, slConditional1ContEng, slConditional2ContEng,
    slPresentContEng, slPastContEng, slFuture1ContEng, slPresentPerfectContEng, slPastPerfectContEng,
    slFuture2ContEng
};

// Row of IrregularMarks for a slot: the English table shows the simple
// indicative (rows 0-5), then the continuous indicative (6-11), then the
// conditionals (12-15).
constexpr int markRowEng(int slot) { return slot < 6 ? slot : slot < 10 ? slot + 6 : slot - 4; }

extern std::array<TPersonForms, SlotCountEng> FormsEng;
extern QString PresentParticipleEng;   // also the gerund
extern QString PastParticipleEng;      // "-" when the verb has none
extern QString ImperativeEng;
extern TPersonForms ReflexivePronounsEng;   // "myself" ...; all empty when not reflexive
extern bool ReflexiveEng;
extern bool IrregularEng;              // found in [IRREGULAR_VERBS] or [IRREGULAR_VERBS_US]
extern QString ComplementEng;          // the part of "take part"
extern QString ContinuousBaseEng;      // the -ing part of the continuous tenses
extern std::array<QString, 3> PrincipalPartsEng;   // infinitive, simple past, past participle

// The spelling features of the last verb.
extern TSpellingFlagsEng SpellingFlagsEng;

constexpr int ModelVerbCountEng = 7;
extern std::array<QString, ModelVerbCountEng> ModelVerbsEng;   // be, can, have, may, must, shall, will

// ---- Settings ------------------------------------------------------------------

constexpr int SectionCountEng = 4;
enum TSectionEng : int { secIrregularVerbs = 0, secIrregularVerbsUS, secAlwaysIseUS, secDoubleConsonant };
extern TSectionLists SectionListsEng;
extern std::array<int, SectionCountEng> SectionCountsEng;

// ---- Options (written by the option store) -----------------------------------

extern bool OptUSEnglish;        // American spelling and irregular forms
extern QString OptPersPronEng;   // answer checker only

// ---- Routines --------------------------------------------------------------------

void procInitTablesEng();
void procLoadSettingsEng();
bool funcConjugateEng(const QString& Verb, bool ShowErrors, bool ShowHints, bool Masculine);
QString funcGetFormEng(TMode Mode, TTense Tense, TPerson Person);
QString funcGetPronounEng(const QString& Form, TMode Mode, TPerson Person, bool Masculine);
QString funcUsSpellingEng(const QString& Verb);
QString funcGetSpecialsEng();
int funcGetHelpContextEng(const QString& TopicName);
// The verb-table help page of the last conjugated verb.
QString funcPatternPageEng(const TTopicFacts& facts);

// Used by funcConjugateEng only; public for the tests.
QString funcIrregularFormsEng(QString& Verb);
void procFillVerbExtensionEng(const QString& Verb);
