#pragma once
// Dutch conjugation engine: its settings, its routines without state, and
// the engine class.
//
// TDutchEngine::conjugate turns an infinitive ("werken", "zich wassen",
// "honger hebben", "opbellen") into every form; the results stay in the
// instance until its next conjugation.
#include "language/conjresults.h"
#include "engines/enginekit.h"
#include "engines/langmodule.h"
#include "engines/settingsfile.h"
#include "language/verbext.h"

#include <QString>
#include <array>

// ---- Forms table ------------------------------------------------------------

// Slots of FormsDut: OTT, OVT, OTTT, VTT, VVT, VTTT, OVTT, VVTT. Rows 0-7 of
// the marks are these slots.
constexpr int SlotCountDut = 8;
enum TSlotDut : int { slOTT = 0, slOVT, slOTTT, slVTT, slVVT, slVTTT, slOVTT, slVVTT };

// Entries of the non-finite marks: the OD, the VD and the imperative.
constexpr int MarkODDut = 0, MarkVDDut = 1, MarkImperativeDut = 3;

constexpr int ModelVerbCountDut = 34;

// ---- Settings ------------------------------------------------------------------

constexpr int SectionCountDut = 12;
enum TSectionDut : int {
    secPraepositionenDut = 0, secPraepIgnorierenDut, secVerbPrefixeDut, secPrefixIgnorierenDut,
    secStarkeVerbenDut, secStarkeIgnorierenDut, secRlnLongDut, secRlnShortDut, secVdEnDut, secVdDtDut,
    secZijnDut, secZijnHebbenDut
};
// What every Dutch engine reads and none changes while it conjugates, held
// once: the built-in lists (procInitTablesDut) and the settings sections as
// last loaded (procLoadSettingsDut).
struct TDutchData {
    std::array<QString, ModelVerbCountDut> modelVerbs;
    TSectionLists sectionLists = TSectionLists(SectionCountDut);   // one list per TSectionDut
    std::array<int, SectionCountDut> sectionCounts{};
};
// Built on first use.
TDutchData& dutchData();

// ---- Routines without state ------------------------------------------------------

void procInitTablesDut();
void procLoadSettingsDut();
// The settings list of the verbs with a second standard past beside the one
// the rules give (melkte / molk, stootte / stiet), with its brackets.
QString pastBesideHeaderDut();
QString funcGetPronounDut(const QString& Form, TMode Mode, TPerson Person, bool Masculine);
// hebben, zijn or hebben/zijn, by the settings sections.
QString funcGetAuxiliaryDut(const QString& Verb);
int funcGetHelpContextDut(const QString& TopicName);

// Stem analysis, used by the conjugation; public for the tests.
bool funcIsVowelDut(QChar Ch);
bool funcIsConsonantDut(QChar Ch);
int funcCountVowelGroupsDut(const QString& Word);
QString funcDoubleVowelDut(const QString& Stem, const QString& Infinitive, int Kind);

// ---- Verb-table help page --------------------------------------------------------

// What the verb-table help page of a Dutch verb depends on, copied from the
// engine's state by each conjugation.
struct TTopicFactsDut {
    bool strong = false;        // found in [STARKE_VERBEN]
    bool ablautClass = false;   // one of the ablaut classes 1, 2a, 2b
    QString ablautCode;         // "1", "2a" ... "7"
    bool vToF = false, zToS = false, consonantHalving = false, kofschipT = false, stemEndsT = false,
         stemEndsD = false, hasGe = true, vowelDoubling = false;
};

// The verb-table help page of a verb from its facts.
QString funcPatternPageDut(const TTopicFacts& facts, const TTopicFactsDut& dutch);

// ---- The engine ------------------------------------------------------------------

namespace dutconj {
struct Work;
struct Row;
}
namespace dutindex {
enum class Auxiliary : int;
}

// The Dutch engine. The result of its last conjugation is its working
// state: the participles, the gerund, the imperative, the auxiliary, the
// reflexive pronouns, the flags and the spelling rules are written into the
// result as the conjugation goes; the forms table, the parts of the verb and
// its strong-verb facts stay here.
class TDutchEngine final : public TEngine {
public:
    TDutchEngine() : TEngine(lgDut) {}

    const TConjugation& conjugate(const TConjugationRequest& request) override;
    const TConjugation& result() const override { return m_result; }
    QString form(TMode mode, TTense tense, TPerson person) const override;
    QString auxiliary(const QString& verb) override { return funcGetAuxiliaryDut(verb); }
    QString specials(const QString& verb) const override;
    // The verb-table help page of the last conjugated verb.
    QString patternPage(const TTopicFacts& facts) const override { return funcPatternPageDut(facts, TopicFactsDut); }

    // What the last conjugation found of the verb.
    bool strongVerb() const { return StrongVerbDut; }                 // found in [STARKE_VERBEN]
    bool ablautClassFound() const { return AblautClassDut; }          // strong by the vowels of its stem
    const QString& ablautText() const { return AblautTextDut; }       // "ij-ee-e (#1)" ... "" when none
    const QString& ablautCode() const { return AblautCodeDut; }       // "1", "2a" ... "7"; "" when none
    const QString& complement() const { return ComplementDut; }       // the honger of "honger hebben"
    const QString& separablePrefix() const { return SeparablePrefixDut; }
    const QString& inseparablePrefix() const { return InseparablePrefixDut; }
    // Text after the first comma of the strong entry the last look-up found.
    const QString& strongEntryVowels() const { return StrongEntryVowelsDut; }
    const TTopicFactsDut& topicFacts() const { return TopicFactsDut; }

    // Used by the conjugation; public for the tests.
    bool findStrongVerb(const QString& Infinitive, QString& StemVowel, QString& PastVowel, QString& ParticipleVowel);
    bool ablautClass(const QString& Stem, QString& StemVowel, QString& PastVowel, QString& ParticipleVowel);
    // Writes the forms of a model verb; its name, "-" when Candidate is none.
    QString irregularForms(const QString& Infinitive, const QString& Candidate, bool behindPrefix = false);

private:
    bool conjugateVerb(const QString& Verb, bool ShowErrors, bool ShowHints, bool Masculine, bool withPattern);
    bool stressedLoanEren(const dutconj::Work& w) const;
    void buildPresent(dutconj::Work& w);
    void buildWeakPast(const dutconj::Work& w);
    bool buildStrongPast(const dutconj::Work& w, bool showHints);
    void addPastBeside(const dutconj::Work& w);
    void buildCompoundTenses(const QString& infinitive);
    void copyTopicFacts();
    void apply(const dutconj::Row& r, const QString& infinitive, bool behindPrefix);
    void addStemBeside();
    void fillImperativePersons() const;
    void fillPattern(const QString& Stem);
    void addSecondReading(const TConjugationRequest& request, bool& secondWay, bool secondAlone,
                          bool secondInFront = false);

    TConjugation m_result;
    std::array<TPersonForms, SlotCountDut> FormsDut;
    // The imperative asked in each person's row, read from the table's one
    // text: the plain form to jij and jullie (help, bel op, was je), the
    // polite one to u, one person or several (helpt u, belt u op, wast u
    // zich), and laten we with the infinitive to wij (laten we helpen,
    // laten we ons wassen); "-" for ik and for a verb without one. Filled
    // when a cell of the imperative is first read after a conjugation.
    mutable TPersonForms ImperativeDut;
    mutable bool ImperativeDutFilled = false;
    bool StrongVerbDut = false;
    bool AblautClassDut = false;
    QString AblautTextDut;
    QString AblautCodeDut;
    QString ComplementDut;
    QString SeparablePrefixDut;
    QString InseparablePrefixDut;
    QString StrongEntryVowelsDut;
    TTopicFactsDut TopicFactsDut;
    bool m_passive = false;        // the voice of the forms under way
    TRowAuxiliary m_rowAuxiliary = TRowAuxiliary::OfVerb;   // the request's, for a verb of both
    dutindex::Auxiliary m_auxiliary{};   // of the active forms under way
    // "geboren worden": the complement is a participle, and the compound
    // tenses are those of a passive (is geboren).
    bool m_participleComplement = false;
    qsizetype m_nounLength = 0;    // the noun before a strong verb (the rug of rugzwemmen)
    bool m_separableReading = false;   // a verb listed as not separated is separated (gaat onder beside ondergaat)
    bool m_weakReading = false;        // a strong verb is conjugated weak, with hebben (heeft verschrikt beside is verschrokken)
    // The stem of a model verb that has a second standard form of the ik
    // present and the plain imperative (houd, hou), and that form; empty
    // for other verbs.
    QString m_stem, m_stemBeside;
    // A second standard participle beside the rules' one (gespogen beside
    // gespuugd), as the verb's own participle is written before its particle
    // and complement are added; empty for other verbs. m_participleBesideFirst:
    // it is the commoner and stands first.
    QString m_participleBeside;
    bool m_participleBesideFirst = false;
    TVerbExtension m_pattern;      // built when the request asks for it
};
