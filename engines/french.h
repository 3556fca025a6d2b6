#pragma once
// French conjugation engine: the engine class and its routines.
//
// funcConjugateFra turns an infinitive ("parler", "se lever", "s'asseoir",
// "avoir faim") into every form of the engine instance it is given, in the
// instance's voice, and builds its pattern object when the instance asks.
#include "language/conjresults.h"
#include "language/verbext.h"
#include "engines/enginekit.h"
#include "engines/kit_passrows.h"
#include "engines/langmodule.h"
#include "engines/settingsfile.h"

#include <QString>
#include <array>

// ---- Forms table ------------------------------------------------------------

// Slots of TFrenchEngine::forms. The passé simple is stored before the futur, each
// compound tense four slots after its simple tense, and the subjonctif as
// présent, passé, imparfait, plus-que-parfait.
constexpr int SlotCountFra = 15;
enum TSlotFra : int {
    sfPresent = 0, sfImparfait, sfPasseSimple, sfFutur, sfPasseCompose, sfPlusQueParfait, sfPasseAnterieur,
    sfFuturAnterieur, sfSubjPresent, sfSubjPasse, sfSubjImparfait, sfSubjPlusQueParfait, sfConditionnel,
    sfConditionnelPasse, sfImperatif
};

// The row of marks of each slot (display order of the table).
extern const std::array<int, SlotCountFra> MarkRowOfSlotFra;

// The French engine. Its members are the working state of the conjugation
// under way; they and the result hold until the instance's next conjugation.
class TFrenchEngine final : public TEngine {
public:
    TFrenchEngine();

    const TConjugation& conjugate(const TConjugationRequest& request) override;
    const TConjugation& result() const override { return out; }
    QString form(TMode mode, TTense tense, TPerson person) const override;
    QStringView formView(TMode mode, TTense tense, TPerson person) override;
    QString auxiliary(const QString& verb) override;
    QString specials(const QString& verb) const override;
    QString patternPage(const TTopicFacts& facts) const override;

    std::array<TPersonForms, SlotCountFra> forms;
    // The settings list the verb among those of the third person only: its
    // participles and gérondif have no first or second person (me passant).
    bool thirdPersonsOnly = false;
    QString presentParticiple;
    std::array<QString, 2> pastParticiple;   // [0] persons 0-2, [1] persons 3-5
    QString gerund;
    // The participe présent and gérondif of the plural persons: the same but
    // where a participle or a predicate in them agrees (étant vus, en étant
    // présents).
    QString presentParticiplePlural;
    QString gerundPlural;
    QString perfectAuxiliary;   // "avoir", "être", "être/avoir" or "avoir/être"
    // A verb with both auxiliaries: the participles for the second one
    // ([0] persons 0-2, [1] persons 3-5), and its compound forms, joined to
    // the first ones when the conjugation is complete.
    std::array<QString, 2> secondParticiple;
    std::array<TPersonForms, 7> secondForms;
    QString complement;         // the words after the verb ("faim" of "avoir faim")
    bool reflexive = false;
    // The reflexive verb takes "en" after its pronoun (s'en aller: je m'en
    // vais, va-t'en).
    bool reflexiveEn = false;
    // Whether a form of the last conjugation may hold a double form "A / B"
    // (true while unknown); the accessors expand only then.
    bool doubleForms = true;
    // The non-finite cells the irregular pass of the last conjugation wrote.
    romance::TNonFiniteMask passWrote = 0;
    // The expanded double form formView last handed out.
    QString expandedView;
    bool passive = false;         // the voice of the forms under way
    TRowAuxiliary rowAuxiliary = TRowAuxiliary::OfVerb;   // the request's, for a verb of both
    bool withPattern = false;     // the run builds the pattern object
    TVerbExtension patternObject;

    // Where the irregular passes write: the forms table with its mark rows,
    // the participe présent (non-finite 0) and the singular participe passé
    // (non-finite 1).
    romance::TFormsTarget target();

    // The result under way: the marks, the keys and the model are written
    // into it during the run; result() hands it over.
    TConjugation out;
};

constexpr int ModelVerbCountFra = 25;
constexpr int ModelEndingCountFra = 52;

// ---- Settings ------------------------------------------------------------------

constexpr int SectionCountFra = 7;
enum TSectionFra : int { secEler = 0, secEter, secEer, secEacuteEr, secEtre, secEtreAvoir, secFinir };
// What every French engine reads and none changes while it conjugates, held
// once: the built-in lists (procInitTablesFra) and the settings sections as
// last loaded (procLoadSettingsFra).
struct TFrenchData {
    std::array<QString, ModelVerbCountFra> modelVerbs;
    std::array<QString, ModelEndingCountFra> modelEndings;
    TSectionLists sectionLists = TSectionLists(SectionCountFra);   // one list per TSectionFra
    std::array<int, SectionCountFra> sectionCounts{};
};
// Built on first use.
TFrenchData& frenchData();

// ---- Routines --------------------------------------------------------------------

void procInitTablesFra();
void procLoadSettingsFra();
bool funcConjugateFra(TFrenchEngine& e, const QString& Verb, bool ShowErrors, bool ShowHints, bool Masculine);
QString funcGetFormFra(const TFrenchEngine& e, TMode Mode, TTense Tense, TPerson Person);
// The same form as a view, valid until the next call or conjugation.
QStringView funcFormViewFra(TFrenchEngine& e, TMode Mode, TTense Tense, TPerson Person);
QString funcGetPronounFra(const QString& Form, TMode Mode, TPerson Person, bool Masculine);
// The form with its reflexive pronoun before it, elided before a vowel.
QString funcAddReflexivePronounFra(const QString& Form, TPerson Person);
// "avoir", "être", or both with the first named first: "être/avoir",
// "avoir/être".
QString funcGetAuxiliaryFra(const QString& Verb);
// The auxiliary of a verb with its complement (passer devant).
QString funcGetAuxiliaryFra(const QString& Verb, const QString& Complement);
// The specials text of a verb that followed the irregular model Model.
QString funcGetSpecialsFra(const QString& Model, const QString& Verb);
int funcGetHelpContextFra(const QString& TopicName);
// The verb-table help page of the last conjugated verb.
QString funcPatternPageFra(const TTopicFacts& facts);
// What the engine holds of its last verb, for the result.
void writeResultFieldsFra(const TFrenchEngine& e, TConjugation& r);

// Whether an -ir verb that [FINIR] does not name is of the third group
// (partir, venir, ouvrir, cueillir, ...); every other -ir verb goes like
// finir (raidir: je raidis, nous raidissons).
bool isThirdGroupIrFra(const QString& Verb);

// The three irregular passes; each returns the model name or "-".
QString funcIrregularFormsFra(TFrenchEngine& e, const QString& Stem, const QString& Verb);
QString funcIrregularModelsFra(TFrenchEngine& e, const QString& Stem, const QString& Verb);
QString funcIrregularEndingsFra(TFrenchEngine& e, const QString& Stem, const QString& Verb);

void procFillVerbExtensionFra(TFrenchEngine& e, const QString& Stem);
void procFillVerbExtensionFormsFra(TFrenchEngine& e);
