#pragma once
// French conjugation engine: free routines and module state.
//
// funcConjugateFra turns an infinitive ("parler", "se lever", "s'asseoir",
// "avoir faim") into every form; the results of the last call stay in the
// module state below until the next call.
#include "language/conjresults.h"
#include "engines/enginekit.h"
#include "engines/langmodule.h"
#include "engines/settingsfile.h"

#include <QString>
#include <array>

// ---- Forms table ------------------------------------------------------------

// Slots of FormsFra. The passé simple is stored before the futur, each
// compound tense four slots after its simple tense, and the subjonctif as
// présent, passé, imparfait, plus-que-parfait.
constexpr int SlotCountFra = 15;
enum TSlotFra : int {
    sfPresent = 0, sfImparfait, sfPasseSimple, sfFutur, sfPasseCompose, sfPlusQueParfait, sfPasseAnterieur,
    sfFuturAnterieur, sfSubjPresent, sfSubjPasse, sfSubjImparfait, sfSubjPlusQueParfait, sfConditionnel,
    sfConditionnelPasse, sfImperatif
};

// The IrregularMarks row of each slot (display order of the table).
extern const std::array<int, SlotCountFra> MarkRowOfSlotFra;

extern std::array<TPersonForms, SlotCountFra> FormsFra;
extern QString PresentParticipleFra;
extern std::array<QString, 2> PastParticipleFra;   // [0] persons 0-2, [1] persons 3-5
extern QString GerundFra;
extern QString AuxiliaryFra;          // "avoir", "être" or "avoir/être"
extern QString ComplementFra;         // the words after the verb ("faim" of "avoir faim")
extern bool ReflexiveFra;
// The reflexive verb takes "en" after its pronoun (s'en aller: je m'en vais,
// va-t'en).
extern bool ReflexiveEnFra;
// Whether a form of the last conjugation may hold a double form "A / B"
// (true while unknown); the accessors expand only then.
extern bool DoubleFormsFra;
extern TPersonForms ReflexivePronounsFra;

constexpr int ModelVerbCountFra = 24;
constexpr int ModelEndingCountFra = 52;
extern std::array<QString, ModelVerbCountFra> ModelVerbsFra;
extern std::array<QString, ModelEndingCountFra> ModelEndingsFra;

// ---- Settings ------------------------------------------------------------------

constexpr int SectionCountFra = 7;
enum TSectionFra : int { secEler = 0, secEter, secEer, secEacuteEr, secEtre, secEtreAvoir, secFinir };
extern TSectionLists SectionListsFra;
extern std::array<int, SectionCountFra> SectionCountsFra;

// ---- Options (written by the option store) -----------------------------------

extern QString OptPersPronFra;
extern bool OptCheckSymbolsFra;

// ---- Routines --------------------------------------------------------------------

void procInitTablesFra();
void procLoadSettingsFra();
bool funcConjugateFra(const QString& Verb, bool ShowErrors, bool ShowHints, bool Masculine);
QString funcGetFormFra(TMode Mode, TTense Tense, TPerson Person);
// The same form as a view, valid until the next call or conjugation.
QStringView funcFormViewFra(TMode Mode, TTense Tense, TPerson Person);
QString funcGetPronounFra(const QString& Form, TMode Mode, TPerson Person, bool Masculine);
QString funcAddReflexivePronounFra(const QString& Form, TPerson Person);
QString funcGetAuxiliaryFra(const QString& Verb);
QString funcGetSpecialsFra(const QString& Verb);
int funcGetHelpContextFra(const QString& TopicName);
// The verb-table help page of the last conjugated verb.
QString funcPatternPageFra(const TTopicFacts& facts);

// The three irregular passes; each returns the model name or "-".
QString funcIrregularFormsFra(const QString& Stem, const QString& Verb);
QString funcIrregularModelsFra(const QString& Stem, const QString& Verb);
QString funcIrregularEndingsFra(const QString& Stem, const QString& Verb);

void procFillVerbExtensionFra(const QString& Stem);
void procFillVerbExtensionFormsFra();
