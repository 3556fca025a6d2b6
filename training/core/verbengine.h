#pragma once
#include <functional>
// The answer checker and the question chooser of the training windows.
// GUI-free: the windows read the checker's result texts and colours right
// after each check and show them.
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

class TTrainingSession;

// ---- Random numbers ----------------------------------------------------------

// A uniform integer 0 .. n-1 (0 when n <= 0) from the training's generator.
int trainingRandom(int n);
// Seeds the generator (the windows seed it from the clock, tests with a number).
void seedTrainingRandom(uint32_t seed);

// ---- Answer checker --------------------------------------------------------------

enum class TTextColor { Black, Green, Red, Blue };

// Grades of a typed answer.
constexpr uint8_t gradeRight = 1;
constexpr uint8_t gradePartly = 2;
constexpr uint8_t gradeWrong = 4;
constexpr uint8_t gradeEmpty = 8;   // Training II: a row left empty

// What one check found: the grade, the expected form and the texts and
// colours the training windows show for it.
struct TCheckState {
    uint8_t Grade = gradeWrong;
    // The normalised expected form without the pronoun.
    QString Solution;
    QString CheckResultText, CheckInfoText, ModeInfoText, PersonInfoText, TenseInfoText, GenderInfoText;
    TTextColor CheckResultColor = TTextColor::Green, CheckInfoColor = TTextColor::Black,
               PersonInfoColor = TTextColor::Black, ModeInfoColor = TTextColor::Black,
               TenseInfoColor = TTextColor::Black, GenderInfoColor = TTextColor::Black;
    bool ShowPersonInfo = false, ShowModeInfo = false, ShowTenseInfo = false, ShowGenderInfo = false;
    bool TooManyAnswers = false;
    std::array<QString, 4> AnswerParts, SolutionParts, LenientAnswerParts, LenientSolutionParts;
    std::array<uint8_t, 4> PartStatus{}, LenientPartStatus{};
    // The answer parts that are none of the solution's forms, not even
    // leniently: an answer with one of them is wrong.
    std::array<bool, 4> AnswerPartWrong{};
};

// Normalises an answer or a solution: trims, drops a closing "!" or ".",
// single blanks, and writes "a/b" out as two alternatives.
QString procExpandAlternatives(const QString& text);

// Grades Answer against the form of row VerbIndex of the training language
// in (Mode, Tense, Person), gender Male and the voice of the session's
// question: Grade 1 right, 2 partly right,
// 4 wrong, with the texts that explain it. The training language's engine
// conjugates the verb again (so its tables then hold this verb, or the
// other gender after an explanation).
TCheckState funcCheckAnswer(const TTrainingSession& Session, const QString& Answer, int VerbIndex, TMode Mode, TTense Tense,
                            TPerson Person, bool Male);

// Grades each answer as funcCheckAnswer does, against the training
// language's last conjugation (of verb, in the voice and gender it was made
// in), without conjugating again and without explaining: the grades alone.
std::vector<uint8_t> funcGradeLastConjugation(const QStringList& answers, const QString& verb, TMode Mode, TTense Tense,
                                              TPerson Person, bool Male);

// pronoun + form, where each further form of a list ("suis monté, ai
// monté") takes its own pronoun when it differs (je suis monté, j'ai
// monté). The pronoun getter of lang reads the last conjugation.
QString formWithPronouns(TLanguage lang, const QString& pronoun, const QString& form, TMode mode, TPerson person, bool male);

// ---- Question chooser --------------------------------------------------------------

// The moods, tenses and persons a question may ask.
struct TAllowedForms {
    std::array<bool, ModeCount> modes{};
    std::array<std::array<bool, TenseCount>, ModeCount> tenses{};
    std::array<bool, PersonCount> persons{};
};
// What the user allows in the options.
TAllowedForms userAllowedForms();
// The language's standard forms: every person, and per mood the standard
// tenses; a tense the standard leaves open keeps its setting in Base.
TAllowedForms standardForms(TLanguage lang, const TAllowedForms& base);

// A verb row for the session's next question (a passive question leaves out
// the rows whose mother verb is reflexive when the filter excludes reflexive
// verbs; a row none of whose allowed cells exists in its meaning is left
// out), -1 when no row qualifies, -2 when the one chosen box holds no verbs,
// -3 when no verb of the set has an allowed cell. withPerson: the question
// asks one person (Training I, multiple choice), not all six (Training II).
int funcChooseVerb(TTrainingSession& session, bool withPerson = true);
TMode funcChooseMode(const TAllowedForms& forms = userAllowedForms());
TTense funcChooseTense(TMode Mode, const TAllowedForms& forms = userAllowedForms());
// A person, or 255 when the drawn person does not exist for that mood and
// tense (the caller draws mood, tense and person again).
int funcChoosePerson(TMode Mode, TTense Tense, const TAllowedForms& forms = userAllowedForms());
bool funcChooseMale();

// Draws mood, tense and (withPerson) a person that exists, as the windows
// do: again and again until the person is not 255. Bounded: after many
// failed draws the last mood and tense stand with person 0.
struct TDrawnForm {
    TMode mode = 0;
    TTense tense = 0;
    int person = 0;
};
TDrawnForm drawModeTensePerson(bool withPerson);
// Every cell the user allows, in the order of the mood draw: per (mood,
// tense) each person the draw may give (withPerson), or person 0 alone.
std::vector<TDrawnForm> allowedCells(bool withPerson, const TAllowedForms& forms = userAllowedForms());
// Whether row (one entry a language) gives a question of lang: an allowed
// cell whose form exists in the row's meaning (withPerson), or an allowed
// mood and tense with a form in some person, in the voice the training asks
// there (trainingPassive: the passive where the row has one). Conjugates
// the row in lang.
bool rowHasAskedCell(TLanguage lang, const QStringList& row, bool trainingPassive, bool withPerson,
                     const TAllowedForms& forms = userAllowedForms());
bool rowHasAskedCell(TLanguage lang, const QStringList& row, bool trainingPassive, bool withPerson,
                     const std::vector<TDrawnForm>& cells);
// Whether the last conjugation of lang holds a form in that cell: a
// defective verb (falloir, odisse) or a modal verb (must) lacks some.
bool formExists(TLanguage lang, TMode mode, TTense tense, TPerson person);
// Draws as drawModeTensePerson does, again while asked(d) says that the
// drawn cell asks for no form (asked conjugates the question's verbs for
// the drawn mood and tense first): a question asks a form that exists.
// Bounded: after many draws the last one stands.
TDrawnForm drawAskedForm(bool withPerson, const std::function<bool(const TDrawnForm&)>& asked);
