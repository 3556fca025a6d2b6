#pragma once
// German conjugation engine: its settings, its routines without state, and
// the engine class.
//
// TGermanEngine::conjugate turns an infinitive ("fahren", "sich freuen",
// "Rad fahren", "abfahren") into every form; the results stay in the
// instance until its next conjugation.
#include "language/conjresults.h"
#include "engines/enginekit.h"
#include "engines/langmodule.h"
#include "engines/settingsfile.h"
#include "language/verbext.h"

#include <QStringList>
#include <array>
#include <optional>

namespace gerindex {
enum class Auxiliary;
}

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

// Rows of marks in the order of the German table's lists: rows 0-11
// are slots 0-11, row 12 the Imperativ, rows 13 and 14 Konditional I and II.
constexpr int MarkRowImperativGer = 12;

constexpr int ModelVerbCountGer = 90;

// ---- Settings ------------------------------------------------------------------

constexpr int SectionCountGer = 9;
enum TSectionGer : int {
    secPraepositionen = 0, secPraepIgnorieren, secVerbPrefixe, secPrefixIgnorieren, secStarkeVerben,
    secStarkeIgnorieren, secSein, secSeinHaben, secReflexivDativ
};
// What every German engine reads and none changes while it conjugates, held
// once: the built-in lists (procInitTablesGer) and the settings sections as
// last loaded (procLoadSettingsGer).
struct TGermanData {
    std::array<QString, ModelVerbCountGer> modelVerbs;
    TSectionLists sectionLists = TSectionLists(SectionCountGer);   // one list per TSectionGer
    std::array<int, SectionCountGer> sectionCounts{};
};
// Built on first use.
TGermanData& germanData();

// ---- Routines without state ------------------------------------------------------

void procInitTablesGer();
void procLoadSettingsGer();
// The settings list of the compounds of a noun and a verb that stay whole in
// every form and take the participle's ge behind the noun (bruchlanden,
// bruch: bruchlandet, bruchgelandet), with its brackets.
QString nounInFrontHeaderGer();
QString funcGetPronounGer(const QString& Form, TMode Mode, TPerson Person, bool Masculine);
// haben, sein or haben/sein, by the settings sections.
QString funcGetAuxiliaryGer(const QString& Verb);
int funcGetHelpContextGer(const QString& TopicName);
int funcCountVowelGroupsGer(const QString& Word);
// The verbs with a row of their own among the model verbs (gehen, tun).
QStringList modelVerbNamesGer();
// The settings list of the strong verbs whose weak forms are standard beside
// the strong ones (sog, saugte; gesogen, gesaugt).
QString weakBesideHeaderGer();
// The verb-table help page of a verb from its facts, its strong flag and
// the spelling rules that applied to it.
QString funcPatternPageGer(const TTopicFacts& facts, bool strong, const std::array<bool, SpellingFlagCountGer>& spelling);

// ---- The engine ------------------------------------------------------------------

namespace gerconj {
struct Analysis;
}

// The German engine. The result of its last conjugation is its working
// state: the participles, the gerund, the auxiliary, the reflexive pronouns,
// the flags and the spelling rules are written into the result as the
// conjugation goes; the forms table and the parts of the verb stay here.
// A form with an e that may drop ("samm(e)le", "wand[e]re") written out as
// its two forms, the commoner first ("sammle, sammele", "wandere, wandre"),
// written through scratch, a buffer kept for the purpose.
void expandOptionalE(QString& form, QString& scratch);

class TGermanEngine final : public TEngine {
public:
    TGermanEngine() : TEngine(lgGer) {}

    const TConjugation& conjugate(const TConjugationRequest& request) override;
    const TConjugation& result() const override { return m_result; }
    QString form(TMode mode, TTense tense, TPerson person) const override;
    QString auxiliary(const QString& verb) override { return funcGetAuxiliaryGer(verb); }
    QString specials(const QString& verb) const override;
    // The verb-table help page of the last conjugated verb.
    QString patternPage(const TTopicFacts& facts) const override;

    // What the last conjugation split off the verb.
    const QString& complement() const { return ComplementGer; }   // the Rad of "Rad fahren"
    const QString& separablePrefix() const { return SeparablePrefixGer; }
    const QString& inseparablePrefix() const { return InseparablePrefixGer; }
    // Text after the first comma of the strong entry the last look-up found.
    const QString& strongEntryVowels() const { return StrongEntryVowelsGer; }

    // Used by the conjugation; public for the tests.
    bool findStrongVerb(const QString& Verb, QString& StemVowel, QString& PastVowel, QString& ParticipleVowel);
    // Writes the forms of a model verb; its name, "-" when Verb is none.
    QString irregularForms(const QString& Stem, const QString& Verb);

private:
    bool conjugateVerb(const QString& Verb, bool ShowErrors, bool ShowHints, bool Masculine, bool withPattern);
    // A second way to conjugate a verb, written beside the first.
    struct SecondWay {
        bool weak = false;          // neither the strong-verb list nor the model verbs are looked at (hängte beside hing)
        const char* vowels = nullptr;   // or strong with these vowels ("a, u, a": schuf beside schaffte)
        bool separable = false;     // a verb listed as not separated is separated (tritt über beside übertritt)
        std::optional<gerindex::Auxiliary> auxiliary;   // its own auxiliary; the lists' where none
        bool alone = false;         // its forms replace the first ones (the passive of hängen: ist gehängt)
        bool inFront = false;       // its forms stand in front of the first ones (stellt um, umstellt)
    };
    void addSecondForms(const TConjugationRequest& request, const SecondWay& way);
    bool buildClassEN(gerconj::Analysis& a, bool showHints);
    void buildClassELN(gerconj::Analysis& a, bool el);
    void reattachInseparablePrefix(bool konjAlt, const QString& pre);
    void buildCompoundTenses(const QString& infinitive);
    void addImperativePronouns(const QString& sep);
    void writeCells(const TPersonForms& cells, int slot, int markRow);
    void fillPattern(const QString& Stem);

    TConjugation m_result;
    std::array<TPersonForms, SlotCountGer> FormsGer;
    QString ComplementGer;
    QString SeparablePrefixGer;
    QString InseparablePrefixGer;
    QString StrongEntryVowelsGer;
    bool m_weakBeside = false;   // the verb's [STARKE_VERBEN] entry is listed in [AUCH_SCHWACH]
    // The model verb's first Konjunktiv II stem and the one beside it
    // (hülf, hälf); empty for a verb with one.
    std::pair<QString, QString> Konj2BesideGer;
    bool m_passive = false;        // the voice of the forms under way
    bool m_otherToo = false;       // the compound tenses take the other auxiliary beside the first
    TRowAuxiliary m_rowAuxiliary = TRowAuxiliary::OfVerb;   // the request's, for a verb of both
    const SecondWay* m_second = nullptr;   // while addSecondForms conjugates the second way
    TVerbExtension m_pattern;      // built when the request asks for it
    QString m_expandBuffer;        // expandOptionalE writes the forms it expands here
    // A cell beside the du imperative may hold an e that may drop ("(e)",
    // "[e]"): set by every writer of such a marker (the -eln and -ern
    // class, the Konjunktiv II e, a model row's cells), cleared by the
    // passive, which writes those cells anew, and read when the conjugation
    // writes the markers out.
    bool m_optionalEInCells = false;
};
