#pragma once
// English conjugation engine: its settings, its routines without state, and
// the engine class.
//
// TEnglishEngine::conjugate turns an infinitive ("work", "to go", "wash
// oneself", "take part", "can") into every form; the results stay in the
// instance until its next conjugation.
#include "language/conjresults.h"
#include "engines/enginekit.h"
#include "engines/langmodule.h"
#include "engines/settingsfile.h"
#include "language/verbext.h"

#include <QString>
#include <array>

// ---- Forms table ------------------------------------------------------------

// Slots of FormsEng: 0-5 Present, Past, Future I, Present Perfect, Past
// Perfect, Future II; 6-9 Conditional I, II, I Continuous, II Continuous;
// 10-15 the continuous forms of 0-5. "-" = no form.
constexpr int SlotCountEng = 16;
enum TSlotEng : int {
    slPresentEng = 0, slPastEng, slFuture1Eng, slPresentPerfectEng, slPastPerfectEng, slFuture2Eng,
    slConditional1Eng, slConditional2Eng, slConditional1ContEng, slConditional2ContEng,
    slPresentContEng, slPastContEng, slFuture1ContEng, slPresentPerfectContEng, slPastPerfectContEng,
    slFuture2ContEng
};

// Row of marks for a slot: the English table shows the simple
// indicative (rows 0-5), then the continuous indicative (6-11), then the
// conditionals (12-15).
constexpr int markRowEng(int slot) { return slot < 6 ? slot : slot < 10 ? slot + 6 : slot - 4; }

constexpr int ModelVerbCountEng = 7;

// ---- Settings ------------------------------------------------------------------

constexpr int SectionCountEng = 4;
enum TSectionEng : int { secIrregularVerbs = 0, secIrregularVerbsUS, secAlwaysIseUS, secDoubleConsonant };
// What every English engine reads and none changes while it conjugates, held
// once: the built-in lists (procInitTablesEng) and the settings sections as
// last loaded (procLoadSettingsEng).
struct TEnglishData {
    std::array<QString, ModelVerbCountEng> modelVerbs;   // be, can, have, may, must, shall, will
    TSectionLists sectionLists = TSectionLists(SectionCountEng);   // one list per TSectionEng
    std::array<int, SectionCountEng> sectionCounts{};
};
// Built on first use.
TEnglishData& englishData();

// ---- Options (written by the option store) -----------------------------------


// ---- Routines without state ------------------------------------------------------

void procInitTablesEng();
void procLoadSettingsEng();
QString funcGetPronounEng(const QString& Form, TMode Mode, TPerson Person, bool Masculine);
// The reflexive pronoun of the imperative in a person's row.
QStringView imperativePronoun(TPerson person);
int funcGetHelpContextEng(const QString& TopicName);
// The verb-table help page of a verb from its facts.
QString funcPatternPageEng(const TTopicFacts& facts);

// ---- The engine ------------------------------------------------------------------

namespace engindex {
struct IrregularEntry;
}

// The English engine. The result of its last conjugation is its working
// state: the forms table, the participles, the imperative, the reflexive
// pronouns, the flags and the spelling features are written into the result
// as the conjugation goes.
class TEnglishEngine final : public TEngine {
public:
    TEnglishEngine() : TEngine(lgEng) {}

    const TConjugation& conjugate(const TConjugationRequest& request) override;
    const TConjugation& result() const override { return m_result; }
    QString form(TMode mode, TTense tense, TPerson person) const override;
    // The American spelling of a verb when that option is on.
    QString auxiliary(const QString& verb) override { return usSpelling(verb); }
    QString specials(const QString& verb) const override;
    QString patternPage(const TTopicFacts& facts) const override { return funcPatternPageEng(facts); }

    // The words after the verb of the last conjugation ("part" of "take part").
    const QString& complement() const { return ComplementEng; }

    QString usSpelling(const QString& Verb);
    // The model verbs: be, can, have and the modals; the model's name, "-"
    // for every other verb. May change Verb (can: be able to).
    QString irregularForms(QString& Verb);

private:
    bool conjugateVerb(const QString& Verb, bool ShowErrors, bool ShowHints, bool Masculine, bool withPattern);
    bool applyIrregularEntry(const engindex::IrregularEntry& e, const QString& verb, bool markAlways, bool showHints);
    void writePresent(int person, QStringView form);
    void writePast(int person, QStringView form);
    void noNonFinite();
    void fillPattern(const QString& Verb);
    QString appendedWords(QStringView pronoun) const;
    QString expanded(const QString& form, QStringView pronoun) const;

    TConjugation m_result;
    std::array<TPersonForms, SlotCountEng> FormsEng;
    QString ComplementEng;         // the part of "take part"
    // The imperative asked in each person's row: a reflexive verb addresses
    // one person with yourself, several with yourselves (enjoy yourselves);
    // the first person plural is let's with the verb (let's say, let's
    // enjoy ourselves).
    TPersonForms ImperativeEng;
    QString ContinuousBaseEng;     // the -ing part of the continuous tenses
    bool m_passive = false;        // the voice of the forms under way
    TVerbExtension m_pattern;      // built when the request asks for it
};
