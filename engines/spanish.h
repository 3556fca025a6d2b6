#pragma once
// Spanish conjugation engine: free routines and module state.
//
// funcConjugateSpa turns an infinitive ("hablar", "lavarse",
// "lavarse las manos", "tener que") into every form; the results of the last
// call stay in the module state below until the next call.
#include "language/conjresults.h"
#include "engines/enginekit.h"
#include "engines/langmodule.h"
#include "engines/settingsfile.h"

#include <QString>
#include <array>

// ---- Forms table ------------------------------------------------------------

// Slots of FormsSpa, in the order the table shows them; the row of
// IrregularMarks is the slot itself.
constexpr int SlotCountSpa = 15;
enum TSlotSpa : int {
    slPresente = 0, slImperfecto, slFuturo, slIndefinido, slPerfecto, slPluscuamperfecto, slFuturoPerfecto,
    slAnterior, slSubjPresente, slSubjImperfecto, slSubjPerfecto, slSubjPluscuamperfecto, slCondicional,
    slCondicionalPerfecto, slImperativo
};
// Entries of IrregularMarksNonFinite.
enum TNonFiniteSpa : int { nfGerund = 0, nfCompoundGerund = 1, nfPresentParticiple = 2, nfPastParticiple = 3 };

extern std::array<TPersonForms, SlotCountSpa> FormsSpa;
extern QString PresentParticipleSpa;   // hablante
extern QString PastParticipleSpa;      // hablado; a double participle "despertado / despierto"
extern QString GerundSpa;              // hablando
extern QString CompoundGerundSpa;      // habiendo hablado
extern TPersonForms ReflexivePronounsSpa;   // me te se nos os se
extern bool ReflexiveSpa;
extern QString ComplementSpa;
extern QString PassiveParticipleSgSpa;
extern QString PassiveParticiplePlSpa;

constexpr int ModelVerbCountSpa = 24;
constexpr int ModelEndingCountSpa = 45;
extern std::array<QString, ModelVerbCountSpa> ModelVerbsSpa;
extern std::array<QString, ModelEndingCountSpa> ModelEndingsSpa;

// ---- Settings ------------------------------------------------------------------

constexpr int SectionCountSpa = 11;
enum TSectionSpa : int {
    secAeoCer = 0, secEAr, secIAr, secOAr, secUAr, secEEr, secOEr, secEIr1, secEIr2, secOIr, secUIr
};
extern TSectionLists SectionListsSpa;   // one list per TSectionSpa
extern std::array<int, SectionCountSpa> SectionCountsSpa;

// ---- Options (written by the option store) -----------------------------------

extern QString OptPersPronSpa;
extern bool OptCheckSymbolsSpa;

// ---- Routines --------------------------------------------------------------------

void procInitTablesSpa();
void procLoadSettingsSpa();
bool funcConjugateSpa(const QString& Verb, bool ShowErrors, bool ShowHints, bool Masculine);
QString funcGetFormSpa(TMode Mode, TTense Tense, TPerson Person);
QString funcGetPronounSpa(const QString& Form, TMode Mode, TPerson Person, bool Masculine);
QString funcGetSpecialsSpa(const QString& Verb);
int funcGetHelpContextSpa(const QString& TopicName);
// The verb-table help page of the last conjugated verb.
QString funcPatternPageSpa(const TTopicFacts& facts);

// Used by funcConjugateSpa only; public for the tests.
QString funcAttachEncliticSpa(const QString& Form, const QString& Pronoun, bool Accent);
QString funcAccentStressSpa(const QString& Word);
QString funcIrregularFormsSpa(const QString& Stem, const QString& Infinitive);
QString funcIrregularModelsSpa(const QString& Stem, const QString& Infinitive);
QString funcIrregularEndingsSpa(const QString& Stem, const QString& Infinitive);
void procFillVerbExtensionSpa(const QString& Stem);
void procFillVerbExtensionFormsSpa();

// Whether a settings list holds the infinitive (exact comparison).
bool inSectionSpa(TSectionSpa section, const QString& infinitive);
