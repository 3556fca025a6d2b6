#pragma once
// Latin conjugation engine: its settings, its routines without state, and
// the engine class.
//
// TLatinEngine::conjugate turns an infinitive ("amare", "loqui", "gratias
// agere", "afferre") into every form of both voices; the results stay in the
// instance until its next conjugation. Latin has no subject pronouns and no
// auxiliary choice; its passive is a voice of the same slots.
#include "language/conjresults.h"
#include "engines/enginekit.h"
#include "engines/langmodule.h"
#include "engines/settingsfile.h"
#include "language/verbext.h"

#include <QString>
#include <array>
#include <initializer_list>

// ---- Forms table ------------------------------------------------------------

// Slots of FormsLat: 0-5 indicative Präsens, Imperfekt, Futur I, Perfekt,
// Plusquamperfekt, Futur II; 6-9 Konjunktiv Präsens, Imperfekt, Perfekt,
// Plusquamperfekt; 10 Imperativ I (persons 1, 4), 11 Imperativ II (persons
// 1, 2, 4, 5). The rows of marks are the slots.
constexpr int SlotCountLat = 12;
enum TSlotLat : int {
    slPresLat = 0, slImpfLat, slFut1Lat, slPerfLat, slPlupLat, slFut2Lat,
    slSubjPresLat, slSubjImpfLat, slSubjPerfLat, slSubjPlupLat, slImp1Lat, slImp2Lat
};

// Entries of the non-finite marks.
enum TNonFiniteLat : int {
    nfSupineILat = 0, nfSupineIILat, nfGerundLat, nfGerundiveLat, nfPresPartLat, nfFutPartLat, nfPerfPartLat
};

constexpr int ModelVerbCountLat = 9;
constexpr int CompoundBaseCountLat = 43;

// ---- Settings ------------------------------------------------------------------

constexpr int SectionCountLat = 8;
// The Latin lists beside those of every language (no passive, no
// imperative, third person only), each entry a verb as typed whole: verbs of
// passive form whose meaning has no active forms (videri = seem, vocari = be
// called: no videns, visurus, videndi, visum), and verbs without a supine
// whose object makes them transitive, with a passive of the present system
// (timetur, timeri) and none of the perfect.
QString noActiveHeaderLat();
QString presentPassiveHeaderLat();
enum TSectionLat : int {
    secAreLat = 0, secEreLat, secIreLat, secKurzVokalLat, secKonsLat, secIrregEsseLat, secIrregFerreLat, secIrregIreLat
};
// What every Latin engine reads and none changes while it conjugates, held
// once: the built-in lists (procInitTablesLat) and the settings sections as
// last loaded (procLoadSettingsLat).
struct TLatinData {
    std::array<QString, ModelVerbCountLat> modelVerbs;
    std::array<QString, CompoundBaseCountLat> compoundBases;
    TSectionLists sectionLists = TSectionLists(SectionCountLat);   // one list per TSectionLat
    std::array<int, SectionCountLat> sectionCounts{};
};
// Built on first use.
TLatinData& latinData();

// ---- Routines without state ------------------------------------------------------

void procInitTablesLat();
void procLoadSettingsLat();
int funcGetHelpContextLat(const QString& TopicName);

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

// ---- The engine ------------------------------------------------------------------

struct TWholeVerbLat;

// The Latin engine. The result of its last conjugation is part of its
// working state: the participles, the gerund and gerundive, the supines,
// the deponent flags and the missing passive are written into the result as
// the conjugation goes.
class TLatinEngine final : public TEngine {
public:
    TLatinEngine() : TEngine(lgLat) {}

    const TConjugation& conjugate(const TConjugationRequest& request) override;
    const TConjugation& result() const override { return m_result; }
    QString form(TMode Mode, TTense Tense, TPerson Person) const override;
    QString specials(const QString& Verb) const override;
    // A future participle or gerundive (given in the masculine singular) in
    // the gender of the conjugation and the number of Person.
    QString declined(const QString& masculineSingular, TPerson Person) const;
    QString presentParticiplePlural(const QString& singular) const;
    QString patternPage(const TTopicFacts& facts) const override;

    // The steps of a conjugation; public for the tests.
    bool funcHasPassiveLat(const QString& Stem, const QString& Verb, bool Masculine);
    QString funcSemiDeponentsLat(const QString& Verb);
    bool funcConsonantStemLat(const QString& Verb, QString& Present, QString& Perfect, QString& Supine);
    bool funcIreStemLat(const QString& Verb, QString& Present, QString& Perfect, QString& Supine);
    bool funcShortIStemLat(const QString& Verb, QString& Present, QString& Perfect, QString& Supine, QString& ThemeVowel);
    QString funcIrregularFormsLat(const QString& Stem, const QString& Verb);
    QString funcIrregularModelsLat(const QString& Stem, const QString& Verb, bool Masculine);

    // The working state of the last conjugation besides the result.
    std::array<TPersonForms, SlotCountLat> FormsLat;
    std::array<QString, 2> PerfectParticipleLat;   // singular, plural of the chosen gender
    QString ComplementLat;       // the gratias of "gratias agere"
    QString PresentStemLat;
    QString PerfectStemLat;      // "-": no perfect; the passive puts the singular participle here
    QString SupineStemLat;       // "-": no supine and no perfect passive participle
    bool PresentDeponentLat = false;   // passive present system, active perfect (reverti)
    QString ClassLabelLat;       // "ARE" ... "konsonant. Konj."
    bool RegularVerbLat = false;

private:
    bool funcConjugateLat(const QString& Verb, bool ShowErrors, bool ShowHints, bool Masculine, bool withPattern);
    void procFillVerbExtensionLat(const QString& Stem, const QString& Verb);
    void procFillVerbExtensionFormsLat();
    template <typename F>
    void forEachCell(F&& visit) const;

    // Building blocks of the forms.
    void fillSlot(int slot, const QString& prefix, std::initializer_list<const char16_t*> forms);
    void dashSlot(int slot);
    void perfectActive(const QString& stem);
    void perfectPassive(const QString& singular, const QString& plural);
    void fieriPresentSystem(const QString& p);
    void buildRegularForms(int cls, const QString& theme, bool masculine);
    void correctFutureParticiple(const QString& verb);
    void impersonalParticiples(const QString& verb);
    void formsOfMeaningWithPassive();
    void shortImperative(const QString& verb, int cls);
    void fieriPassive(const QString& verb, int cls);
    void edereForms(const QString& verb, int cls);
    void passiveFormsOfExpression(const QString& verb);
    void secondEndings();

    // The irregular passes.
    void setNonFinite(int entry, QString& target, const QString& value, bool mark);
    void noNonFinite();
    void imperatives(const QString& p, std::initializer_list<const char16_t*> first,
                     std::initializer_list<const char16_t*> second);
    QString wholeVerb(const TWholeVerbLat& w);
    QString fieri(const QString& p, const QString& verb, bool masculine);
    QString esseFamily(const QString& stem, const QString& verb);
    QString ireFamily(const QString& stem, const QString& verb);
    static bool transitiveIreCompound(const QString& verb);
    void presentSystem(const QString& p, const char16_t* const (&forms)[5][PersonCount]);
    void ireCompoundPassive(const QString& p, const QString& participleStem);
    QString ferreFamily(const QString& stem, const QString& verb, bool masculine);

    TConjugation m_result;
    bool m_passive = false;          // the voice of the forms under way
    bool m_rowWithoutPassive = false; // a training row whose meaning has none (debere = must)
    QString m_twinBuffer;            // secondEndings writes a cell of two forms here
    bool m_masculine = true;         // the gender of the conjugation under way
    // The word before the verb is a predicate adjective that agrees (sollicitum esse).
    bool m_agreeingComplement = false;
    bool m_familySetPerfect = false; // the last family pass set PerfectStemLat
    TVerbExtension m_pattern;        // built when the request asks for it
};
