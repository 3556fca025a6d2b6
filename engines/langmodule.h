#pragma once
// The language-module interface: each language's engine describes itself in
// one descriptor (its routines, its settings sections, its option variables
// and the rules that pick its verb-table help page), and the table of the
// eight descriptors is the one place where a caller finds the engine of a
// language. The core, the windows, the tools and the benchmarks reach an
// engine only through this header.
//
// Writing an engine
// -----------------
// An engine is a class derived from TEngine. Its working state (the forms
// table, the participles, the flags of the verb, the voice of the forms under
// way) are members of the class, never variables outside it; its settings
// (the switches and the answer checker's choices, TEngineSettings) are the
// instance's own copy, given when it is made; the section lists as loaded
// are shared read-only by every instance and reached through the descriptor.
//   - conjugate(request) resets what the last verb left, builds every form
//     into the instance and hands back the instance's TConjugation: ok, the
//     facts every language has (patternKey, conjugationGroup,
//     irregularModel, the marks), the language's own fields and `forms`, a
//     view into the instance's forms table. The voice comes from request.voice; the engine
//     keeps the voice of the forms it builds in a member of its own.
//   - The pattern object is built in the same run only when
//     request.withPattern is set (into patternObject()), so that a plain
//     conjugation costs nothing more; result.patternObject then points to it.
//   - form(), auxiliary(), specials() and patternPage() read the last
//     conjugation of the instance.
// The descriptor then gives makeEngine.
// Each instance conjugates independently of every other; the routines by
// language below (funcConjugate, funcGetForm ...) use one shared instance per
// language.
#include "language/conjresults.h"
#include "language/languages.h"
#include "engines/enginesettings.h"
#include "engines/langdescription.h"
#include "engines/settingsfile.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <vector>

class TVerbExtension;
class TEngine;

// What decides the verb-table help page of the last conjugated verb, as far
// as it is common to all engines; an engine's page rule reads anything more
// from its own state.
struct TTopicFacts {
    QString verb;               // the verb as asked
    QString patternKey;         // the result's patternKey
    QString conjugationGroup;   // the result's conjugationGroup
    QString specials;           // the language's specials text, trimmed
    bool reflexive = false;     // the language's reflexive flag
    bool buildPassive = false;  // the conjugation was asked for the passive
};

// A switch of an engine kept in the option store as a one-byte binary value
// whose lowest bit is the switch; field is where it stands in the settings.
struct TEngineSwitch {
    const char* valueName;
    bool TEngineSettings::* field;
    bool defaultValue;
};

// Which of the settings fields the language uses and the option store keeps.
struct TEngineOptions {
    bool persPron = false;              // the pronoun choice; none for Latin
    bool persPronTwoWords = false;      // Italian, Portuguese, Spanish keep the two-word list
    bool checkSymbols = false;          // German, French, Portuguese, Spanish
    std::vector<TEngineSwitch> rootSwitches;       // in the root key, read with the "common" section
    std::vector<TEngineSwitch> languageSwitches;   // in the language's key, after its first tense group
};

// One of an engine's built-in verb lists (model verbs, model endings,
// compound bases), filled by its table initialiser.
struct TBuiltInList {
    const QString* entries = nullptr;
    int count = 0;
};

struct TLanguageModule {
    TLanguage language = lgGer;
    bool conjugates = false;            // false: a stand-in that conjugates nothing yet
    QStringList sectionHeaders;         // the settings sections, in the order they are loaded
    // The sections that came later than the others (the verbs without a
    // passive, without an imperative, of the third person only): a file
    // written before one of them lacks it, is whole all the same and takes
    // its list from the installed copy.
    QStringList laterSections;
    const TSectionLists* sections = nullptr;   // the lists as last loaded

    void (*initTables)() = nullptr;
    void (*loadSettings)() = nullptr;
    // A new instance of the engine, with its own working state and default
    // settings.
    std::unique_ptr<TEngine> (*makeEngine)() = nullptr;
    QString (*getPronoun)(const TEngineSettings& settings, const QString& form, TMode mode, TPerson person,
                          bool masculine) = nullptr;
    int (*getHelpContext)(const QString& topicName) = nullptr;

    // French: the form with the reflexive pronoun before it, elided where the
    // form begins with a vowel ("s'appeler").
    QString (*reflexiveBefore)(const QString& form, TPerson person) = nullptr;
    // Italian: the reflexive pronoun as attached to the end of a form.
    QString (*enclitic)(TPerson person) = nullptr;

    // Reflexive and passive verbs go to the common help pages first unless
    // this is false; the engine's patternPage decides the others.
    bool commonPagesFirst = true;

    TEngineOptions options;

    // The built-in lists the infinitive search goes through before the
    // settings sections, in that order.
    std::vector<TBuiltInList> builtInLists;
};

// The descriptor of a language.
const TLanguageModule& languageModule(TLanguage lang);
// What the language conjugates: its moods, tenses, persons and slots
// (engines/langdescription.h).
const TLanguageDescription& languageDescription(TLanguage lang);

// ---- Engines ---------------------------------------------------------------------

// The auxiliary of a training row's meaning, for a verb whose table takes
// both: the verb's own (both, as the table shows them; also where its
// meaning has both: fahren = drive), "be" alone (sein, zijn, être,
// essere), or "have" alone (haben, hebben, avoir, avere).
enum class TRowAuxiliary : unsigned char { OfVerb, Be, Have };

// What a conjugation is asked.
struct TConjugationRequest {
    QString verb;
    TVoice voice = vcActive;
    bool showErrors = false;     // message boxes about a verb that cannot be conjugated
    bool showHints = false;      // message boxes about what was done instead
    bool masculine = true;
    // Build the pattern object as well (stem, endings, irregular forms,
    // description); only the pattern window and the views that show its
    // description ask for it.
    bool withPattern = false;
    // German, Dutch, French, Italian: of a verb that takes both auxiliaries
    // in its table, the one of a training row's meaning (folgen = follow:
    // ist gefolgt; sortir = go out: je suis sorti). Every compound form then
    // takes that one alone, as a verb with it alone does. A verb of one
    // auxiliary keeps it.
    TRowAuxiliary auxiliary = TRowAuxiliary::OfVerb;
    // Latin: a training row whose meaning has no personal passive where the
    // verb alone has one in another meaning (debere = must beside owe). Its
    // perfect passive participle, gerundive and supines belong to that other
    // meaning (debitus, debendus, debitum): "-" in the row.
    bool rowWithoutPassive = false;
};

// A language's engine: its working state and the conjugation over it.
class TEngine {
public:
    explicit TEngine(TLanguage language) : m_language(language) {}
    virtual ~TEngine();
    TEngine(const TEngine&) = delete;
    TEngine& operator=(const TEngine&) = delete;

    TLanguage language() const { return m_language; }

    // The switches this instance conjugates with; they hold from the next
    // conjugation on.
    const TEngineSettings& settings() const { return m_settings; }
    void setSettings(const TEngineSettings& settings) { m_settings = settings; }

    // Conjugates request.verb. The result and what it views (forms, pattern
    // object) belong to this instance and hold until its next conjugation;
    // result.ok is false when the verb cannot be conjugated.
    virtual const TConjugation& conjugate(const TConjugationRequest& request) = 0;
    // The result of the last conjugation (ok false before the first).
    virtual const TConjugation& result() const = 0;

    // A cell of the last conjugation as the tables and the training show it
    // (double forms written out); empty where the language has no such cell.
    virtual QString form(TMode mode, TTense tense, TPerson person) const = 0;
    // The same as a view, valid until the next call or conjugation.
    virtual QStringView formView(TMode mode, TTense tense, TPerson person);
    // German, Dutch, French, Italian: the perfect auxiliary of verb; English:
    // its American spelling (when that option is on); the others: empty.
    virtual QString auxiliary(const QString& verb);
    // The specials text of the last conjugation ("-" when none).
    virtual QString specials(const QString& verb) const;
    // The verb-table help page of the last conjugation, after the common
    // pages were looked at ("" when no rule names one).
    virtual QString patternPage(const TTopicFacts& facts) const;

private:
    TLanguage m_language;
    TEngineSettings m_settings;
    QString m_heldForm;   // the default formView's copy
};

// A new engine of the language, with its own working state and settings.
std::unique_ptr<TEngine> makeEngine(TLanguage lang, const TEngineSettings& settings = {});

// The instance the routines by language below use; the program hands it the
// settings it holds for the language (setSettings) whenever they change.
TEngine& languageEngine(TLanguage lang);

// Conjugates in the language's shared instance; the result holds until the
// next conjugation in lang.
const TConjugation& conjugateVerb(TLanguage lang, const TConjugationRequest& request);

// ---- The roles, by language ------------------------------------------------------

// Whether the language has a working engine in this build.
bool engineAvailable(TLanguage lang);

void procInitTables(TLanguage lang);
void procLoadSettings(TLanguage lang);
// Conjugates verb in the voice asked; the result stays until the next
// conjugation in lang (conjugationResult, funcGetForm ...).
bool funcConjugate(TLanguage lang, const QString& verb, TVoice voice, bool showErrors, bool showHints, bool masculine);
// Conjugates the row's entry of lang (row: one entry a language, as the verb
// file holds it) in the meaning of its row, as the trainings ask it: the
// forms read after it (funcGetForm, funcFormView) are "-" in the cells that
// meaning lacks where an entry "verb = meaning" of the settings lists names
// the row (kosten = cost: no imperative; succedere = happen: the third
// persons only), the verb's table keeping them. Until the next conjugation.
// The compound forms of a verb with both auxiliaries take the one of the
// row's meaning where a list names the row (sortir = go out: être alone).
// A Latin row listed without a passive (debere = must) lacks the forms of
// the verb's meaning that has one: its perfect passive participle,
// gerundive and supines.
bool funcConjugateRow(TLanguage lang, const QStringList& row, TVoice voice, bool showErrors, bool showHints, bool masculine);

// What the settings lists decide of the row's entry of lang in the meaning
// of its row (row: one entry a language, as the verb file holds it), by
// the entries that name the verb alone or the row ("verb = meaning").
struct TRowDecisions {
    bool withoutPassive = false;    // listed without a personal passive in this meaning (voler = fly)
    bool noImperative = false;      // no imperative (kosten = cost), or the third person only
    bool thirdPersonOnly = false;   // the third persons alone (succedere = happen)
    bool noContinuous = false;      // English: a state, without continuous forms (want = wollen)
    // The auxiliary of the row's meaning where the verb's table takes both
    // (folgen = follow: sein; passer = spend: avoir).
    TRowAuxiliary auxiliary = TRowAuxiliary::OfVerb;
};
TRowDecisions rowDecisions(TLanguage lang, const QStringList& row);
QString funcGetForm(TLanguage lang, TMode mode, TTense tense, TPerson person);
// The form as a view, valid until the next funcFormView or conjugation.
QStringView funcFormView(TLanguage lang, TMode mode, TTense tense, TPerson person);
QString funcGetPronoun(TLanguage lang, const QString& form, TMode mode, TPerson person, bool masculine);
// German, Dutch, French, Italian: the perfect auxiliary; English: the
// American spelling (funcUsSpellingEng); the others: empty.
QString funcGetAuxiliary(TLanguage lang, const QString& verb);
// The same of the row's entry of lang in the meaning of its row: of a verb
// whose table takes both, the one of that meaning where a list names the
// row (sortir = go out: "être"; the table's "être/avoir" otherwise).
QString funcGetRowAuxiliary(TLanguage lang, const QStringList& row);
// German, Dutch, English take no verb; the others compare it with the irregular model.
QString funcGetSpecials(TLanguage lang, const QString& verb);
int funcGetHelpContext(TLanguage lang, const QString& topicName);

// Flags of the last conjugation in that language, as the verb-set loader
// reads them: irregular (the irregular model not "-", or the engine's strong or
// irregular flag) and reflexive (never for Latin).
bool lastVerbIrregular(TLanguage lang);
bool lastVerbReflexive(TLanguage lang);
// The last conjugation in lang was asked for the passive, but the verb has
// none and active forms were built.
bool lastVerbLacksPassive(TLanguage lang);

// The section lists of a language's settings file, as last loaded.
const QStringList& sectionList(TLanguage lang, int section);
int sectionCount(TLanguage lang);
const QStringList& settingsSectionHeaders(TLanguage lang);
// The section of the verbs that have no personal passive (their object is
// not a direct one, or they have none), without brackets: "KEIN_PASSIV".
// Every language's settings file has it, as its last section.
QString noPassiveSection(TLanguage lang);
// Its header line, "[KEIN_PASSIV]".
QString noPassiveHeader(TLanguage lang);
// The sections of what a row's meaning lacks, each entry a verb as typed
// whole ("Hunger haben", "se passer"): no imperative (nobody can be told to
// cost, to seem, to be hungry), and only the third persons (it happens; no
// "I happen"), which have no imperative either. Without brackets:
// "KEIN_IMPERATIV", "NUR_DRITTE_PERSON".
QString noImperativeSection(TLanguage lang);
QString thirdPersonOnlySection(TLanguage lang);
QString noImperativeHeader(TLanguage lang);
QString thirdPersonOnlyHeader(TLanguage lang);
// German, Dutch, French and Italian: the sections of the rows whose
// meaning takes one auxiliary of a verb with both, each entry "verb =
// meaning" (folgen = follow, sortir = go out: be; ziehen = pull, passer =
// spend: have). Without brackets: "ZEILE_MIT_SEIN", "ZEILE_MIT_HABEN"; empty
// for a language without two auxiliaries.
QString rowBeSection(TLanguage lang);
QString rowHaveSection(TLanguage lang);
QString rowBeHeader(TLanguage lang);
QString rowHaveHeader(TLanguage lang);
// English: the section of the meanings that are states, which take no
// continuous form in either voice, each entry a verb as typed whole or
// "verb = meaning" (want = wollen: no "I am wanting"; have = haben, while
// have breakfast is "am having breakfast"). Without brackets:
// "NO_CONTINUOUS"; empty for a language without continuous forms.
QString noContinuousSection(TLanguage lang);
QString noContinuousHeader(TLanguage lang);
// Appends the sections every language's settings file ends with (no
// passive, no imperative, third person only, where the language has two
// auxiliaries the rows of each, and where it has continuous forms the
// meanings without them) to a descriptor's headers and names them as
// the sections that came later.
void addLaterSections(TLanguageModule& module);

// ---- The settings files ---------------------------------------------------------------

// Where each language's settings file lives and how it is read come with
// this header (engines/settingsfile.h): settingsFilePath,
// installedSettingsFilePath, holdSettingsFilesWhole.

// Why the settings file of lang in the data folder cannot give its lists
// (unreadable, empty, cut short, another language's, of two encodings): the
// reason as a sentence of a message; empty when it can.
QString settingsFileProblem(TLanguage lang);

// The switch of lang stored under valueName (compared exactly), as a field
// of settings; null when the language has no such switch.
bool* engineSwitchField(TEngineSettings& settings, TLanguage lang, const char* valueName);
// Its value in settings; false when the language has no such switch.
bool engineSwitchIn(const TEngineSettings& settings, TLanguage lang, const char* valueName);

// French: the form with its reflexive pronoun before it; Italian: the
// reflexive pronoun attached to a form's end. The form unchanged (French) or
// empty (Italian) for a language without the rule.
QString funcReflexiveBefore(TLanguage lang, const QString& form, TPerson person);
QString funcEnclitic(TLanguage lang, TPerson person);

// The help page of the verb last conjugated in lang, from its facts.
QString funcPatternPage(TLanguage lang, const TTopicFacts& facts);

// ---- The result of the last conjugation ------------------------------------------------

// The result of the last conjugation in lang (the language's shared
// instance); its forms are valid until that instance's next conjugation.
const TConjugation& conjugationResult(TLanguage lang);

// Whether a result counts as irregular for the verb-set loader: it follows
// an irregular model, or the engine's strong or irregular flag is set.
bool resultIrregular(const TConjugation& result);

// ---- The pattern object --------------------------------------------------------------

// The pattern object of the verb last conjugated in lang, when that
// conjugation asked for it (conjugateVerb with withPattern); an empty one
// otherwise.
const TVerbExtension& verbExtension(TLanguage lang);

// ---- Where the verbs come from ------------------------------------------------------

// The verb file and the set the verbs being conjugated come from: the engines
// name them in their messages about a verb they cannot conjugate.
struct TVerbSource {
    QString file;
    QString verbset;
};
// The program tells the engines once where to look; without a provider the
// source is empty.
void setVerbSourceProvider(TVerbSource (*provider)());
TVerbSource verbSource();
