#pragma once
// Italian conjugation engine: the engine class and its routines.
//
// funcConjugateIta turns an infinitive ("parlare", "lavarsi", "andare via",
// "porre") into every form; the results of the last call stay in the engine
// instance it was given until its next conjugation.
#include "language/conjresults.h"
#include "language/verbext.h"
#include "engines/enginekit.h"
#include "engines/langmodule.h"
#include "engines/settingsfile.h"

#include <QString>
#include <QStringList>
#include <array>

// ---- Forms table ------------------------------------------------------------

// Slots of TItalianEngine::forms, in the order of display. The rows of the
// marks are the slots.
constexpr int SlotCountIta = 15;
enum TSlotIta : int {
    slPresente = 0, slImperfetto, slFuturo, slPassatoRemoto, slPassatoProssimo, slTrapassatoProssimo,
    slFuturoAnteriore, slTrapassatoRemoto, slCongPresente, slCongImperfetto, slCongPassato, slCongTrapassato,
    slCondSemplice, slCondComposto, slImperativo
};

// Entries of the non-finite marks the Italian engine uses.
constexpr int MarkGerundIta = 0;
constexpr int MarkPresentParticipleIta = 2;
constexpr int MarkPastParticipleIta = 3;

// The Italian engine. Its members are the working state of the conjugation
// under way; they and the result hold until the instance's next conjugation.
class TItalianEngine final : public TEngine {
public:
    TItalianEngine();

    const TConjugation& conjugate(const TConjugationRequest& request) override;
    const TConjugation& result() const override { return out; }
    QString form(TMode mode, TTense tense, TPerson person) const override;
    QString auxiliary(const QString& verb) override;
    QString specials(const QString& verb) const override;
    QString patternPage(const TTopicFacts& facts) const override;

    std::array<TPersonForms, SlotCountIta> forms;
    TPersonForms reflexivePronouns;     // mi, ti, si, ci, vi, si (me ne, te ne, ... on -rsene)
    QString presentParticiple;
    std::array<QString, 2> pastParticiple;      // [0] singular, [1] plural
    QString gerund;
    // The gerund of the plural persons: the same but where a participle in it
    // agrees (essendo lodati, essendo sdraiati).
    QString gerundPlural;
    std::array<QString, 2> compoundGerund;      // "avendo " / "essendo " + participle
    QString perfectAuxiliary;           // "avere", "essere", "essere/avere" or "avere/essere"
    // A verb with both auxiliaries: the participles for the second one, and
    // its compound forms and compound gerunds, joined to the first ones when
    // the conjugation is complete.
    std::array<QString, 2> secondParticiple;
    std::array<TPersonForms, 7> secondForms;
    std::array<QString, 2> secondGerund;
    bool reflexive = false;
    bool pronominalNe = false;          // a reflexive verb on -rsene: "me ne", "te ne", ...
    // A verb on -rsela (cavarsela: me la cavo) or -rcela (farcela: ce la
    // faccio): "la" follows the pronoun and the participle agrees with it
    // (me la sono cavata, ce l'ho fatta).
    bool pronominalLa = false;
    bool pronominalCi = false;          // -rcela: not reflexive, "ce la" in every person
    QString complement;                 // the words after the verb ("via" of "andare via")
    bool passive = false;         // the voice of the forms under way
    TRowAuxiliary rowAuxiliary = TRowAuxiliary::OfVerb;   // the request's, for a verb of both
    bool withPattern = false;     // the run builds the pattern object
    TVerbExtension patternObject;

    // The result under way: the marks, the keys and the model are written
    // into it during the run; result() hands it over.
    TConjugation out;
};

constexpr int ModelVerbCountIta = 45;
constexpr int ModelEndingCountIta = 55;

// ---- Settings ------------------------------------------------------------------

constexpr int SectionCountIta = 6;
enum TSectionIta : int { secDere = 0, secEndere, secIare2, secEssere, secEssereAvere, secIreIsc };
// What every Italian engine reads and none changes while it conjugates, held
// once: the built-in lists (procInitTablesIta) and the settings sections as
// last loaded (procLoadSettingsIta).
struct TItalianData {
    std::array<QString, ModelVerbCountIta> modelVerbs;
    std::array<QString, ModelEndingCountIta> modelEndings;
    TSectionLists sectionLists = TSectionLists(SectionCountIta);   // one list per TSectionIta
    std::array<int, SectionCountIta> sectionCounts{};
};
// Built on first use.
TItalianData& italianData();

// ---- Routines --------------------------------------------------------------------

void procInitTablesIta();
void procLoadSettingsIta();
bool funcConjugateIta(TItalianEngine& e, const QString& Verb, bool ShowErrors, bool ShowHints, bool Masculine);
QString funcGetFormIta(const TItalianEngine& e, TMode Mode, TTense Tense, TPerson Person);
// The specials text of a verb that followed the irregular model Model.
QString funcGetSpecialsIta(const QString& Model, const QString& Verb);
int funcCountVowelsIta(const QString& Word);
// "avere", "essere", or both with the first named first: "essere/avere",
// "avere/essere".
QString funcGetAuxiliaryIta(const QString& Verb);
// The auxiliary of a verb with its complement (passare davanti).
QString funcGetAuxiliaryIta(const QString& Verb, const QString& Complement);
// The reflexive pronoun attached after a form of the last verb: "ti",
// "ci", "vi" to the imperative of persons 1, 3, 4, "si" (person 2) to the
// gerund and participles; "tene", "cene", "vene", "sene" on -rsene.
QString funcEncliticIta(const TItalianEngine& e, TPerson Person);
QString funcGetPronounIta(const QString& Form, TMode Mode, TPerson Person, bool Masculine);
int funcGetHelpContextIta(const QString& TopicName);
// What the engine holds of its last verb, for the result.
void writeResultFieldsIta(const TItalianEngine& e, TConjugation& r);
// The verb-table help page of the last conjugated verb.
QString funcPatternPageIta(const TTopicFacts& facts);

// The three irregular passes, each given the regular stem and the base
// infinitive; each answers a model name or "-" (nothing changed).
QString funcIrregularFormsIta(TItalianEngine& e, const QString& Stem, const QString& Verb);
QString funcIrregularModelsIta(TItalianEngine& e, const QString& Stem, const QString& Verb);
QString funcIrregularEndingsIta(TItalianEngine& e, const QString& Stem, const QString& Verb);

void procFillVerbExtensionIta(TItalianEngine& e, const QString& Stem);
void procFillVerbExtensionFormsIta(TItalianEngine& e);

// Whether Verb is an entry of a settings section (exact, case-sensitive).
bool listedIta(TSectionIta section, const QString& Verb);
// Length of the longest entry of a settings section that Verb ends in
// (Verb itself when listed); 0 when none.
qsizetype listedSuffixIta(TSectionIta section, const QString& Verb);
// Whether an -ire verb inserts -isc-: it or its base is listed in
// [IRE(ISC)] (disinibire as inibire), or, as most -ire verbs, it is none of
// the few without -isc- (dormire, sentire, seguire, ...) nor a verb the
// irregular passes know.
bool takesIscIta(const QString& Verb);
// The settings list of the -isc- verbs with a second present without it
// (tossisco, tosso), and whether Verb is one of them.
QString secondPresentHeaderIta();
bool hasSecondPresentIta(const QString& Verb);
