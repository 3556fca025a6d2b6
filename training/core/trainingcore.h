#pragma once
// The GUI-free part of Training I, Training II and the multiple-choice
// test: captions and cues of a question, the settings check and its
// messages, the solution texts, the verb labels, the card-box panel texts,
// the answer log, the counting of an answer and the multiple-choice build.
#include "statistics/store/cardbox.h"
#include "appcore/verbset.h"
#include "language/languages.h"
#include "training/core/verbengine.h"

#include <QString>
#include <array>
#include <cstdint>

// ---- Engine options as the training reads them ------------------------------------

// The language's pronoun option (one of PronCheck, PronAdd, PronIgnore);
// empty for Latin.
QString persPronOption(TLanguage lang);
bool pronounGiven(TLanguage lang);     // the option says "add"
bool pronounIgnored(TLanguage lang);   // the option says "ignore"
bool portugueseSwitch(const char* name);   // PretPerf, MaisQuePerf, SameSingularPor, SamePluralPor
// The cell of the language shows its compound form: it holds both and the
// engine switch that picks the simple one is off (Portuguese).
bool compoundFormShown(TLanguage lang, TMode mode, TTense tense);

// ---- Captions of a question ---------------------------------------------------------

// The mood-and-tense caption of Training I and II (without gender).
QString questionModeCaption(TLanguage lang, TMode mode, TTense tense);
// The person caption of Training I: person (or Singular/Plural) + " / " + gender.
QString questionPersonCaption(TLanguage lang, TMode mode, TPerson person, bool male);
// The mother-tongue infinitive as shown (English in its US spelling when set).
QString shownInfinitive(TLanguage lang, const QString& entry);

// ---- Cues --------------------------------------------------------------------------

// The grammatical name of a form the mother tongue lacks; empty when the
// mother tongue has the form. Training I also names imperative persons.
QString formNameFor(TLanguage motherLang, TLanguage trainingLang, TMode mode, TTense tense, TPerson person, bool training1);
// The tense the mother tongue is read in when it lacks the drawn one.
TTense remappedTense(TLanguage motherLang, TLanguage trainingLang, TMode mode, TTense tense);
// Whether the cue is only an approximation of the asked form.
bool cueApproximation(TLanguage motherLang, TLanguage trainingLang, TMode mode, TTense tense);

// The cue of a Training I question. The mother tongue's engine must have
// conjugated the verb already, in the question's voice: a passive question
// gets the mother tongue's passive, or the name of the asked form with the
// word for passive where the mother tongue has no passive in that cell.
struct TCue {
    QString text = QStringLiteral("-");
    bool formName = false;       // the cue names the form (the person label turns bold)
    bool approximation = false;  // the mood label turns bold
};
// What follows a mother-language cue where its form does not tell the person
// asked ("   (Singular II)"), or nothing.
QString cuePersonNote(TLanguage motherLang, TPerson person);
// motherLacksPassive: the question asks a passive that the mother tongue's
// verb lacks in the meaning of its row (folgen, the cue of suivre); the cue
// names the asked form, marked passive, as for a cell it has no passive of.
TCue buildCueTraining1(TLanguage motherLang, TLanguage trainingLang, TMode mode, TTense tense, TPerson person, bool male,
                       const QString& motherInfinitive, bool motherLacksPassive = false);
// The six cues of a Training II question.
struct TRowCues {
    std::array<QString, PersonCount> rows;
    bool approximation = false;
};
TRowCues buildCuesTraining2(TLanguage motherLang, TLanguage trainingLang, TMode mode, TTense tense, bool male,
                            const QString& motherInfinitive, bool motherLacksPassive = false);

// ---- Solutions and labels ---------------------------------------------------------------

// The pronoun the solution display puts before a form: none for Latin, none
// for Italian, Portuguese and Spanish while their option says "ignore".
QString solutionPronoun(TLanguage lang, const QString& form, TMode mode, TPerson person, bool male);
// The pronoun of the self-assessment lines: every language but Latin.
QString fullPronoun(TLanguage lang, const QString& form, TMode mode, TPerson person, bool male);
// A solution line: text + "!" in the imperative, and the "does not exist"
// note for "-".
QString solutionLine(const QString& text, TMode mode);
// The auxiliary label of a verb in the active or passive voice ("-" for Latin
// and for an unknown language); given its row (one entry a language), the
// auxiliary of the row's meaning (sortir beside go out: "être").
QString auxiliaryLabel(TLanguage lang, const QString& verb, bool passive, const QStringList& row = {});

// ---- Settings check -------------------------------------------------------------------

// 0 a training is possible; 1 no mother-tongue verb; 2 no training-language
// verb; 3 no allowed mood; 4-8 (Training I only) no person that exists.
uint8_t funcCheckTrainingSettings(const TVerbSet& verbs, bool training1);
QString trainingSettingsMessage(uint8_t result, bool training1);
// The messages of a failed draw (-1 no common verb, -2 box exhausted, -3 no
// verb of the set has a form in an allowed cell; this one names the allowed
// time forms where they are few).
QString noCommonVerbMessage(bool training1);
QString noAskedCellMessage(bool training1);
QString boxExhaustedMessage(const TCardBox& box, bool training1);

// ---- Card-box panel ---------------------------------------------------------------------

struct TVerbBox {
    int box = 1;
    QString knownText;   // status panel 5
    QString boxText;     // status panel 4
};
TVerbBox verbBoxOf(const TCardBox& box, const QString& verb);
// Status panel 3; a null string leaves the panel as it is.
QString selectionModeText(const TCardBox& box);
// The count shown under box k of cardBox (box 1 with the unrated verbs).
int shownBoxCount(const TCardBox& cardBox, int box);
// 1..5: which fill picture a box shows (its share of the rows of verbs);
// the flame's top over that box.
int fillLevel(const TCardBox& cardBox, const TVerbSet& verbs, int box);
int flameTop(const TCardBox& cardBox, const TVerbSet& verbs, int box);

// ---- Answer log, counting, saving ---------------------------------------------------------

// An answer as it is checked and logged: every control character (a tab,
// a line break) becomes a blank, so a log line stays one line of its fields.
QString funcBlankControls(const QString& answer);

// Appends one line; fields at index 0..8, verdict last. A ";" in the first
// eight fields becomes ","; the typed answer keeps it (the log reader takes
// the verdict from the right). Keeps at most MaxAnswerLogLines lines.
void procAppendAnswerLog(QStringList& log, const std::array<QString, 9>& fields, bool correct);
// Counts one answer of the training language in the statistics and moves
// the verb's card in box (not while verbs are drawn at random).
void procCountTrainingAnswer(TCardBox& box, const TVerbSet& verbs, const QString& verb, bool correct, TMode mode, TTense tense);
// Stores the card box box (when it changed, under the language it belongs to)
// and the running counters of a training language before the state changes
// (languages, selection mode, restart).
void procSaveTrainingState(TCardBox& box, TLanguage language);
// Stores what the answers so far changed and goes on training: the card
// box box (when changed) and the new counts of the running counters into
// the totals of language. Run soon after each counted answer, so that a
// program that is killed keeps every answer given.
void procStoreAnswers(TCardBox& box, TLanguage language);
// Clears the running counters (a first training window starts).
void procClearTrainingCounters();

// ---- Multiple choice ---------------------------------------------------------------------

// Whether a choice carries its pronoun under the test's pronoun setting.
bool multiPronounShown(TLanguage lang, const QString& setting);
// Five different choices, the asked cell's first; the training verb must be
// conjugated for the asked gender. A wrong choice is a form of the verb
// from another cell that is none of the asked cell's forms. False when the
// verb's forms give fewer than five such texts (the draw gives up after a
// bounded number of tries).
bool buildMultipleChoices(TLanguage lang, TMode mode, TTense tense, TPerson person, bool male, const QString& setting,
                          std::array<QString, 5>& cells);
// Places five slot texts at random positions.
std::array<QString, 5> placeChoices(const std::array<QString, 5>& cells);
