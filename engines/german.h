#pragma once
// German conjugation engine: free routines and module state.
//
// funcConjugateGer turns an infinitive ("fahren", "sich freuen",
// "Rad fahren", "abfahren") into every form; the results of the last call
// stay in the module state below until the next call.
#include "language/conjresults.h"
#include "engines/enginekit.h"
#include "engines/langmodule.h"
#include "engines/settingsfile.h"

#include <QStringList>
#include <array>

// ---- Forms table ------------------------------------------------------------

// Slots of FormsGer: 0-5 indicative Präsens, Präteritum, Futur I, Perfekt,
// Plusquamperfekt, Futur II; 6-11 Konjunktiv I, II, Futur I, Perfekt,
// Plusquamperfekt, Futur II; 12, 13 Konditional I, II; 14 Imperativ (person 0
// is always "-").
constexpr int SlotCountGer = 15;
enum TSlotGer : int {
    slPraesens = 0, slPraeteritum, slFutur1, slPerfekt, slPlusquamperfekt, slFutur2,
    slKonj1, slKonj2, slKonjFutur1, slKonjPerfekt, slKonjPlusquamperfekt, slKonjFutur2,
    slKonditional1, slKonditional2, slImperativ
};

// Rows of IrregularMarks in the order of the German table's lists: rows 0-11
// are slots 0-11, row 12 the Imperativ, rows 13 and 14 Konditional I and II.
constexpr int MarkRowImperativGer = 12;

extern std::array<TPersonForms, SlotCountGer> FormsGer;
extern QString PresentParticipleGer;   // Partizip I
extern QString PastParticipleGer;      // Partizip II
extern QString GerundGer;              // "das " + capitalised infinitive
extern QString AuxiliaryGer;           // "haben", "sein" or "haben/sein"; "sein" for passive forms
extern TPersonForms ReflexivePronounsGer;   // "mich " ... with trailing blank; empty when not reflexive
extern bool ReflexiveGer;
extern bool AuxiliaryVerbGer;          // haben, sein, werden
extern bool ModalVerbGer;
extern bool StrongVerbGer;             // found in [STARKE_VERBEN]
extern std::array<QString, 3> PrincipalPartsGer;   // infinitive, Präteritum ich, Partizip II
extern QString SpecialsTextGer;

// Spelling rules that applied to the last verb (TSpellingFlagGer).
extern std::array<bool, SpellingFlagCountGer> SpellingFlagsGer;

extern QString ComplementGer;          // the Rad of "Rad fahren"
extern QString SeparablePrefixGer;
extern QString InseparablePrefixGer;
extern QString StrongEntryVowelsGer;   // text after the first comma of the matching strong entry

constexpr int ModelVerbCountGer = 90;
extern std::array<QString, ModelVerbCountGer> ModelVerbsGer;

// ---- Settings ------------------------------------------------------------------

constexpr int SectionCountGer = 9;
enum TSectionGer : int {
    secPraepositionen = 0, secPraepIgnorieren, secVerbPrefixe, secPrefixIgnorieren, secStarkeVerben,
    secStarkeIgnorieren, secSein, secSeinHaben, secReflexivDativ
};
extern TSectionLists SectionListsGer;         // one list per TSectionGer
extern std::array<int, SectionCountGer> SectionCountsGer;

// ---- Options (written by the option store) -----------------------------------

extern bool OptKeepSSGer;        // Swiss spelling: keep ss where the reform writes ß
extern bool OptKonjAltGer;       // Konjunktiv I and II with "möge " and "würde "
extern bool OptCheckSymbolsGer;  // answer checker only
extern QString OptPersPronGer;   // answer checker only

// ---- Routines --------------------------------------------------------------------

void procInitTablesGer();
void procLoadSettingsGer();
bool funcConjugateGer(const QString& Verb, bool ShowErrors, bool ShowHints, bool Masculine);
QString funcGetFormGer(TMode Mode, TTense Tense, TPerson Person);
QString funcGetPronounGer(const QString& Form, TMode Mode, TPerson Person, bool Masculine);
QString funcGetAuxiliaryGer(const QString& Verb);
QString funcGetSpecialsGer();
int funcGetHelpContextGer(const QString& TopicName);
// The verb-table help page of the last conjugated verb.
QString funcPatternPageGer(const TTopicFacts& facts);

// Used by funcConjugateGer only; public for the tests.
bool funcFindStrongVerbGer(const QString& Verb, QString& StemVowel, QString& PastVowel, QString& ParticipleVowel);
int funcCountVowelGroupsGer(const QString& Word);
QString funcIrregularFormsGer(const QString& Stem, const QString& Verb);
void procFillVerbExtensionGer(const QString& Stem);
