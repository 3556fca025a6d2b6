#pragma once
// Latin conjugation engine: free routines and module state.
//
// funcConjugateLat turns an infinitive ("amare", "loqui", "gratias agere",
// "afferre") into every form of both voices; the results of the last call
// stay in the module state below until the next call. Latin has no subject
// pronouns and no auxiliary choice; its passive is a voice of the same slots.
#include "language/conjresults.h"
#include "engines/enginekit.h"
#include "engines/langmodule.h"
#include "engines/settingsfile.h"

#include <QString>
#include <array>

// ---- Forms table ------------------------------------------------------------

// Slots of FormsLat: 0-5 indicative Präsens, Imperfekt, Futur I, Perfekt,
// Plusquamperfekt, Futur II; 6-9 Konjunktiv Präsens, Imperfekt, Perfekt,
// Plusquamperfekt; 10 Imperativ I (persons 1, 4), 11 Imperativ II (persons
// 1, 2, 4, 5). The rows of IrregularMarks are the slots.
constexpr int SlotCountLat = 12;
enum TSlotLat : int {
    slPresLat = 0, slImpfLat, slFut1Lat, slPerfLat, slPlupLat, slFut2Lat,
    slSubjPresLat, slSubjImpfLat, slSubjPerfLat, slSubjPlupLat, slImp1Lat, slImp2Lat
};

// Entries of IrregularMarksNonFinite.
enum TNonFiniteLat : int {
    nfSupineILat = 0, nfSupineIILat, nfGerundLat, nfGerundiveLat, nfPresPartLat, nfFutPartLat, nfPerfPartLat
};

extern std::array<TPersonForms, SlotCountLat> FormsLat;
extern QString PresentParticipleLat;
extern QString FutureParticipleLat;
extern std::array<QString, 2> PerfectParticipleLat;   // singular, plural of the chosen gender
extern QString GerundLat;
extern QString GerundiveLat;
extern QString SupineILat;
extern QString SupineIILat;

// The last Latin verb was a deponent (set by each conjugation).
extern bool DeponentLat;
extern bool SemiDeponentLat;
// The passive was asked for, the verb has none, and active forms were built.
extern bool NoPassiveLat;

constexpr int ModelVerbCountLat = 9;
constexpr int CompoundBaseCountLat = 43;
extern std::array<QString, ModelVerbCountLat> ModelVerbsLat;
extern std::array<QString, CompoundBaseCountLat> CompoundBasesLat;

// ---- Settings ------------------------------------------------------------------

constexpr int SectionCountLat = 8;
enum TSectionLat : int {
    secAreLat = 0, secEreLat, secIreLat, secKurzVokalLat, secKonsLat, secIrregEsseLat, secIrregFerreLat, secIrregIreLat
};
extern TSectionLists SectionListsLat;
extern std::array<int, SectionCountLat> SectionCountsLat;

// ---- Working state of the last conjugation -----------------------------------

extern QString ComplementLat;       // the gratias of "gratias agere"
extern QString PresentStemLat;
extern QString PerfectStemLat;      // "-": no perfect; the passive puts the singular participle here
extern QString SupineStemLat;       // "-": no supine and no perfect passive participle
extern bool PresentDeponentLat;     // passive present system, active perfect (reverti)
extern QString ClassLabelLat;       // "ARE" ... "konsonant. Konj."
extern bool RegularVerbLat;

// ---- Routines --------------------------------------------------------------------

void procInitTablesLat();
void procLoadSettingsLat();
bool funcConjugateLat(const QString& Verb, bool ShowErrors, bool ShowHints, bool Masculine);
QString funcGetFormLat(TMode Mode, TTense Tense, TPerson Person);
QString funcGetSpecialsLat(const QString& Verb);
int funcGetHelpContextLat(const QString& TopicName);
// The verb-table help page of the last conjugated verb.
QString funcPatternPageLat(const TTopicFacts& facts);

// Used by funcConjugateLat; public for the tests.
bool funcHasPassiveLat(const QString& Stem, const QString& Verb, bool Masculine);
QString funcSemiDeponentsLat(const QString& Verb);
bool funcConsonantStemLat(const QString& Verb, QString& Present, QString& Perfect, QString& Supine);
bool funcIreStemLat(const QString& Verb, QString& Present, QString& Perfect, QString& Supine);
bool funcShortIStemLat(const QString& Verb, QString& Present, QString& Perfect, QString& Supine, QString& ThemeVowel);
QString funcIrregularFormsLat(const QString& Stem, const QString& Verb);
QString funcIrregularModelsLat(const QString& Stem, const QString& Verb, bool Masculine);
void procFillVerbExtensionLat(const QString& Stem, const QString& Verb);
void procFillVerbExtensionFormsLat();

// ---- Settings entries ------------------------------------------------------------

// The principal parts of a settings entry; an empty field is "-".
struct TPrincipalPartsLat {
    QString present, perfect, participle;
};

namespace latindex {
// The entry of section sec whose infinitive is verb, or nullptr: the first
// entry wins, an entry without a comma never matches.
const TPrincipalPartsLat* find(TSectionLat sec, const QString& verb);
} // namespace latindex
