#pragma once
// Portuguese conjugation engine: the engine class and its routines.
//
// funcConjugatePor turns an infinitive ("falar", "lavar-se" or "lavarse",
// "gostar de") into every form; the results of the last call stay in the
// engine instance it was given until its next conjugation.
#include "language/conjresults.h"
#include "language/verbext.h"
#include "engines/enginekit.h"
#include "engines/langmodule.h"
#include "engines/settingsfile.h"

#include <QString>
#include <array>

// ---- Forms table ------------------------------------------------------------

// Slots of TPortugueseEngine::forms. The simple tenses come first, then the compound tenses
// with ter; the imperative's person 0 is always "-".
constexpr int SlotCountPor = 17;
enum TSlotPor : int {
    spPresente = 0,       // Indicativo Presente
    spPerfeito,           // Pretérito Perfeito (simple)
    spMaisQuePerfeito,    // Pretérito Mais-que-perfeito (simple)
    spFuturo,             // Futuro Simples
    spImperfeito,         // Pretérito Imperfeito
    spPerfeitoComp,       // Pretérito Perfeito Composto (tenho falado)
    spMaisQuePerfComp,    // Mais-que-perfeito Composto (tinha falado)
    spFuturoComp,         // Futuro Composto (terei falado)
    spConjPresente,       // Conjuntivo Presente
    spConjImperfeito,     // Conjuntivo Pretérito Imperfeito
    spConjFuturo,         // Conjuntivo Futuro Simples
    spConjPerfeito,       // Conjuntivo Pretérito Perfeito Composto (tenha falado)
    spConjMaisQuePerf,    // Conjuntivo Mais-que-perfeito Composto (tivesse falado)
    spConjFuturoComp,     // Conjuntivo Futuro Composto (tiver falado)
    spCondicional,        // Condicional Simples
    spCondicionalComp,    // Condicional Composto (teria falado)
    spImperativo          // Imperativo
};

// The row of marks that flags each slot (the rows follow the lists
// of the Portuguese table window).
constexpr std::array<int, SlotCountPor> MarkRowPor = {0, 3, 4, 2, 1, 6, 7, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// The Portuguese engine. Its members are the working state of the conjugation
// under way; they and the result hold until the instance's next conjugation.
class TPortugueseEngine final : public TEngine {
public:
    TPortugueseEngine();

    const TConjugation& conjugate(const TConjugationRequest& request) override;
    const TConjugation& result() const override { return out; }
    QString form(TMode mode, TTense tense, TPerson person) const override;
    QString specials(const QString& verb) const override;
    QString patternPage(const TTopicFacts& facts) const override;

    std::array<TPersonForms, SlotCountPor> forms;
    QString pastParticiple;         // masculine singular (falado)
    QString gerund;                 // falando
    QString compoundGerund;         // tendo falado
    // The gerunds of the plural persons: the same but where a participle or a
    // predicate in them agrees (sendo vistos, tendo estado sentados).
    QString gerundPlural;
    QString compoundGerundPlural;
    TPersonForms reflexivePronouns; // me te se nos vos se
    bool reflexive = false;
    QString complement;             // the words after the first blank of the input
    QString passiveParticipleSg;
    QString passiveParticiplePl;
    bool passive = false;         // the voice of the forms under way
    bool withPattern = false;     // the run builds the pattern object
    TVerbExtension patternObject;

    // The result under way: the marks, the keys and the model are written
    // into it during the run; result() hands it over.
    TConjugation out;
};

constexpr int ModelVerbCountPor = 25;
constexpr int ModelEndingCountPor = 32;

// ---- Settings ------------------------------------------------------------------

constexpr int SectionCountPor = 11;
enum TSectionPor : int {
    secArAccent = 0, secIrAccent, secIar, secEIr1, secEIr2, secIrUo, secTer, secUar, secVer, secVir,
    secIrDefective,  // -ir verbs without the eu form of the present (abolir)
    // The list every language has, loaded after the engine's own sections:
    // the verbs without a personal passive (ir, chegar, dormir).
    secSemPassiva = SectionCountPor
};
// What every Portuguese engine reads and none changes while it conjugates, held
// once: the built-in lists (procInitTablesPor) and the settings sections as
// last loaded (procLoadSettingsPor).
struct TPortugueseData {
    std::array<QString, ModelVerbCountPor> modelVerbs;
    std::array<QString, ModelEndingCountPor> modelEndings;
    TSectionLists sectionLists = TSectionLists(SectionCountPor);   // one list per TSectionPor
    std::array<int, SectionCountPor> sectionCounts{};
};
// Built on first use.
TPortugueseData& portugueseData();

// ---- Routines --------------------------------------------------------------------

void procInitTablesPor();
void procLoadSettingsPor();
bool funcConjugatePor(TPortugueseEngine& e, const QString& Verb, bool ShowErrors, bool ShowHints, bool Masculine);
QString funcGetFormPor(const TPortugueseEngine& e, TMode Mode, TTense Tense, TPerson Person);
// tu and vós take the você forms as settings say.
QString funcGetPronounPor(const TEngineSettings& settings, const QString& Form, TMode Mode, TPerson Person, bool Masculine);
// The specials text of a verb that followed the irregular model Model.
QString funcGetSpecialsPor(const QString& Model, const QString& Verb);
int funcGetHelpContextPor(const QString& TopicName);
// What the engine holds of its last verb, for the result.
void writeResultFieldsPor(const TPortugueseEngine& e, TConjugation& r);
// The verb-table help page of the last conjugated verb.
QString funcPatternPagePor(const TTopicFacts& facts);

// Used by funcConjugatePor only; public for the tests.
QString funcIrregularFormsPor(TPortugueseEngine& e, const QString& Stem, const QString& Verb);
QString funcIrregularModelsPor(TPortugueseEngine& e, const QString& Stem, const QString& Verb);
QString funcIrregularEndingsPor(TPortugueseEngine& e, const QString& Stem, const QString& Verb);
QString funcLastStemVowelPor(const QString& Stem, int& Pos);
void procFillVerbExtensionPor(TPortugueseEngine& e, const QString& Stem);
void procFillVerbExtensionFormsPor(TPortugueseEngine& e);

namespace porindex {
// Whether the infinitive stands in a section of the settings file.
bool listed(TSectionPor section, const QString& infinitive);
} // namespace porindex
