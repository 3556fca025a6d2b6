#pragma once
// Dutch conjugation engine: free routines and module state.
//
// funcConjugateDut turns an infinitive ("werken", "zich wassen",
// "honger hebben", "opbellen") into every form; the results of the last call
// stay in the module state below until the next call.
#include "language/conjresults.h"
#include "engines/enginekit.h"
#include "engines/langmodule.h"
#include "engines/settingsfile.h"

#include <QString>
#include <array>

// ---- Forms table ------------------------------------------------------------

// Slots of FormsDut: OTT, OVT, OTTT, VTT, VVT, VTTT, OVTT, VVTT. Rows 0-7 of
// IrregularMarks are these slots.
constexpr int SlotCountDut = 8;
enum TSlotDut : int { slOTT = 0, slOVT, slOTTT, slVTT, slVVT, slVTTT, slOVTT, slVVTT };

// Entries of IrregularMarksNonFinite: the OD, the VD and the imperative.
constexpr int MarkODDut = 0, MarkVDDut = 1, MarkImperativeDut = 3;

extern std::array<TPersonForms, SlotCountDut> FormsDut;
extern QString PresentParticipleDut;   // OD: makend
extern QString PastParticipleDut;      // VD: gemaakt; "-" when the verb has none
extern QString GerundDut;              // ZN: "het " + infinitive
extern QString ImperativeDut;          // "maak / maakt u"; "-" when the verb has none
extern QString AuxiliaryDut;           // "hebben", "zijn" or "hebben/zijn"
extern TPersonForms ReflexivePronounsDut;   // "me " ... with trailing blank; empty when not reflexive
extern bool ReflexiveDut;
extern bool AuxiliaryVerbDut;          // hebben, worden, zijn
extern bool ModalVerbDut;
extern bool StrongVerbDut;             // found in [STARKE_VERBEN]
extern bool AblautClassDut;            // strong by the vowels of its stem (classes 1, 2a, 2b)
extern QString AblautTextDut;          // "ij-ee-e (#1)" ... "" when none
extern QString AblautCodeDut;          // "1", "2a" ... "7"; "" when none
extern std::array<QString, 3> PrincipalPartsDut;   // infinitive, "OVT sg / OVT pl", VD
extern QString SpecialsTextDut;
extern QString ComplementDut;          // the honger of "honger hebben"
extern QString SeparablePrefixDut;
extern QString InseparablePrefixDut;
extern QString StrongEntryVowelsDut;   // text after the first comma of the matching strong entry

// The spelling rules that applied to the last verb.
extern TSpellingFlagsDut SpellingFlagsDut;

constexpr int ModelVerbCountDut = 33;
extern std::array<QString, ModelVerbCountDut> ModelVerbsDut;

// ---- Settings ------------------------------------------------------------------

constexpr int SectionCountDut = 12;
enum TSectionDut : int {
    secPraepositionenDut = 0, secPraepIgnorierenDut, secVerbPrefixeDut, secPrefixIgnorierenDut,
    secStarkeVerbenDut, secStarkeIgnorierenDut, secRlnLongDut, secRlnShortDut, secVdEnDut, secVdDtDut,
    secZijnDut, secZijnHebbenDut
};
extern TSectionLists SectionListsDut;   // one list per TSectionDut
extern std::array<int, SectionCountDut> SectionCountsDut;

// ---- Options (written by the option store) -----------------------------------

extern QString OptPersPronDut;   // answer checker only

// ---- Routines --------------------------------------------------------------------

void procInitTablesDut();
void procLoadSettingsDut();
bool funcConjugateDut(const QString& Verb, bool ShowErrors, bool ShowHints, bool Masculine);
QString funcGetFormDut(TMode Mode, TTense Tense, TPerson Person);
QString funcGetPronounDut(const QString& Form, TMode Mode, TPerson Person, bool Masculine);
QString funcGetAuxiliaryDut(const QString& Verb);
QString funcGetSpecialsDut();
int funcGetHelpContextDut(const QString& TopicName);

// Stem analysis, used by funcConjugateDut; public for the tests.
bool funcIsVowelDut(QChar Ch);
bool funcIsConsonantDut(QChar Ch);
int funcCountVowelGroupsDut(const QString& Word);
QString funcDoubleVowelDut(const QString& Stem, const QString& Infinitive, int Kind);
bool funcFindStrongVerbDut(const QString& Infinitive, QString& StemVowel, QString& PastVowel, QString& ParticipleVowel);
bool funcAblautClassDut(const QString& Stem, QString& StemVowel, QString& PastVowel, QString& ParticipleVowel);

// Model verbs and the pattern object, used by funcConjugateDut.
QString funcIrregularFormsDut(const QString& Infinitive, const QString& Candidate);
void procFillVerbExtensionDut(const QString& Stem);

// ---- Verb-table help page --------------------------------------------------------

// What the verb-table help page of the last Dutch verb depends on, copied
// from the state above by each conjugation.
struct TTopicFactsDut {
    bool strong = false;        // found in [STARKE_VERBEN]
    bool ablautClass = false;   // one of the ablaut classes 1, 2a, 2b
    QString ablautCode;         // "1", "2a" ... "7"
    bool vToF = false, zToS = false, consonantHalving = false, kofschipT = false, stemEndsT = false,
         stemEndsD = false, hasGe = true, vowelDoubling = false;
};
extern TTopicFactsDut TopicFactsDut;

// The verb-table help page of the last conjugated verb.
QString funcPatternPageDut(const TTopicFacts& facts);
