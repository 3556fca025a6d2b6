#pragma once
// Spanish conjugation engine: the engine class and its routines.
//
// funcConjugateSpa turns an infinitive ("hablar", "lavarse",
// "lavarse las manos", "tener que") into every form; the results of the last
// call stay in the engine instance it was given until its next conjugation.
#include "language/conjresults.h"
#include "language/verbext.h"
#include "engines/enginekit.h"
#include "engines/langmodule.h"
#include "engines/settingsfile.h"

#include <QString>
#include <array>

// ---- Forms table ------------------------------------------------------------

// Slots of TSpanishEngine::forms, in the order the table shows them; the row of
// marks is the slot itself.
constexpr int SlotCountSpa = 15;
enum TSlotSpa : int {
    slPresente = 0, slImperfecto, slFuturo, slIndefinido, slPerfecto, slPluscuamperfecto, slFuturoPerfecto,
    slAnterior, slSubjPresente, slSubjImperfecto, slSubjPerfecto, slSubjPluscuamperfecto, slCondicional,
    slCondicionalPerfecto, slImperativo
};
// Entries of the non-finite marks.
enum TNonFiniteSpa : int { nfGerund = 0, nfCompoundGerund = 1, nfPresentParticiple = 2, nfPastParticiple = 3 };

// The Spanish engine. Its members are the working state of the conjugation
// under way; they and the result hold until the instance's next conjugation.
class TSpanishEngine final : public TEngine {
public:
    TSpanishEngine();

    const TConjugation& conjugate(const TConjugationRequest& request) override;
    const TConjugation& result() const override { return out; }
    QString form(TMode mode, TTense tense, TPerson person) const override;
    QString specials(const QString& verb) const override;
    QString patternPage(const TTopicFacts& facts) const override;

    std::array<TPersonForms, SlotCountSpa> forms;
    QString presentParticiple;      // hablante
    QString pastParticiple;         // hablado; two participles only in the families of imprimir, freír, proveer: "imprimido / impreso"
    QString gerund;                 // hablando
    QString compoundGerund;         // habiendo hablado
    // The gerunds of the plural persons: the same but where a participle or a
    // predicate in them agrees (siendo vistos, habiendo estado sentados).
    QString gerundPlural;
    QString compoundGerundPlural;
    TPersonForms reflexivePronouns; // me te se nos os se
    bool reflexive = false;
    QString complement;
    QString passiveParticipleSg;
    QString passiveParticiplePl;
    bool passive = false;         // the voice of the forms under way
    bool withPattern = false;     // the run builds the pattern object
    TVerbExtension patternObject;

    // The result under way: the marks, the keys and the model are written
    // into it during the run; result() hands it over.
    TConjugation out;
};

constexpr int ModelVerbCountSpa = 24;
constexpr int ModelEndingCountSpa = 45;

// ---- Settings ------------------------------------------------------------------

constexpr int SectionCountSpa = 11;
enum TSectionSpa : int {
    secAeoCer = 0, secEAr, secIAr, secOAr, secUAr, secEEr, secOEr, secEIr1, secEIr2, secOIr, secUIr,
    // The list every language has, loaded after the engine's own sections:
    // the verbs without a personal passive (ir, dormir, gustar).
    secSinPasiva = SectionCountSpa
};
// What every Spanish engine reads and none changes while it conjugates, held
// once: the built-in lists (procInitTablesSpa) and the settings sections as
// last loaded (procLoadSettingsSpa).
struct TSpanishData {
    std::array<QString, ModelVerbCountSpa> modelVerbs;
    std::array<QString, ModelEndingCountSpa> modelEndings;
    TSectionLists sectionLists = TSectionLists(SectionCountSpa);   // one list per TSectionSpa
    std::array<int, SectionCountSpa> sectionCounts{};
};
// Built on first use.
TSpanishData& spanishData();

// ---- Routines --------------------------------------------------------------------

void procInitTablesSpa();
void procLoadSettingsSpa();
bool funcConjugateSpa(TSpanishEngine& e, const QString& Verb, bool ShowErrors, bool ShowHints, bool Masculine);
QString funcGetFormSpa(const TSpanishEngine& e, TMode Mode, TTense Tense, TPerson Person);
QString funcGetPronounSpa(const QString& Form, TMode Mode, TPerson Person, bool Masculine);
// The specials text of a verb that followed the irregular model Model.
QString funcGetSpecialsSpa(const QString& Model, const QString& Verb);
int funcGetHelpContextSpa(const QString& TopicName);
// What the engine holds of its last verb, for the result.
void writeResultFieldsSpa(const TSpanishEngine& e, TConjugation& r);
// The verb-table help page of the last conjugated verb.
QString funcPatternPageSpa(const TTopicFacts& facts);

// Used by funcConjugateSpa only; public for the tests.
QString funcAttachEncliticSpa(const QString& Form, const QString& Pronoun, bool Accent);
QString funcAccentStressSpa(const QString& Word);
QString funcIrregularFormsSpa(TSpanishEngine& e, const QString& Stem, const QString& Infinitive);
QString funcIrregularModelsSpa(TSpanishEngine& e, const QString& Stem, const QString& Infinitive);
QString funcIrregularEndingsSpa(TSpanishEngine& e, const QString& Stem, const QString& Infinitive);
void procFillVerbExtensionSpa(TSpanishEngine& e, const QString& Stem);
void procFillVerbExtensionFormsSpa(TSpanishEngine& e, QStringView compoundParticiple);

// Whether a settings list holds the infinitive (exact comparison).
bool inSectionSpa(TSectionSpa section, const QString& infinitive);
// Length of the prefix in front of a base verb that a prefixed verb follows
// (reencontrar, autocorregir, desasir, sobrevestir); 0 when the infinitive
// has none of those prefixes or is a regular look-alike (destronar).
qsizetype prefixLengthSpa(const QString& infinitive);
// Whether a settings list holds the infinitive or the base behind its
// prefix, of the length prefixLengthSpa gave.
bool listedSpa(TSectionSpa section, const QString& infinitive, qsizetype prefix);
