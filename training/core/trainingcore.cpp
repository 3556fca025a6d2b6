/*
 * Turns a conjugated verb and the learner's settings into what a conjugation training shows:
 * captions, the cue in the mother tongue, solution lines, setting warnings, card-box texts and
 * multiple-choice answers. A cue starts from a training language, mood, tense and person; it is
 * either a real form of the mother tongue or, where that has no fitting one, the name of the asked
 * form. The form functions are given no verb, so the verb must have been conjugated in the
 * languages concerned before cues or choices are built. Settings are read afresh through accessor
 * functions, and answers and counters leave through the optional callbacks of trainingHooks(),
 * each tested before it is called.
 */
#include "training/core/trainingcore.h"

#include "appcore/settings.h"
#include "statistics/store/statfile.h"
#include "language/strutil.h"
#include "engines/langmodule.h"
#include "training/core/traininghooks.h"
#include "training/core/verbengine.h"
#include "platform/registry.h"

// ---- Engine options ------------------------------------------------------------------

QString persPronOption(TLanguage lang)
{
    // The range test has to come before languageModule() and engineSettings(), which are then
    // given a real language only. "No language" and a language without this option both end as an
    // empty string.
    if (lang < 0 || lang >= LanguageCount) return QString();
    return languageModule(lang).options.persPron ? engineSettings(lang).persPron : QString();
}

// The option is compared as its displayed text, so the stored setting and uiTexts() must agree in
// wording. A language without the option yields an empty string and so counts as neither given nor
// ignored, as long as those texts are not empty themselves.
bool pronounGiven(TLanguage lang) { return persPronOption(lang) == uiTexts().PronAdd; }
bool pronounIgnored(TLanguage lang) { return persPronOption(lang) == uiTexts().PronIgnore; }
bool portugueseSwitch(const char* name) { return engineSwitch(lgPor, name); }

namespace {
// The description of a language; null for a value that names none.
const TLanguageDescription* describe(int lang)
{
    // Takes an int so that negative or too large values can be tested before the cast. Callers
    // have to expect null and mostly treat it as "has no such feature".
    return lang >= 0 && lang < LanguageCount ? &languageDescription(TLanguage(lang)) : nullptr;
}

// A null description answers false, so callers can chain it with describe() without a test of
// their own.
bool has(const TLanguageDescription* d, TMode mode, TTense tense) { return d && d->has(mode, tense); }
} // namespace

// Tells whether a tense that can appear in a simple or a compound form is to be trained in the
// compound one. The tense description names an engine switch for this; the switch being off means
// compound. Tenses that name no switch, cells the language lacks and invalid languages all give
// false.
bool compoundFormShown(TLanguage lang, TMode mode, TTense tense)
{
    const TLanguageDescription* d = describe(lang);
    const TTenseDescription* t = d ? d->find(mode, tense) : nullptr;
    return t && t->compoundSwitch && !engineSwitch(TLanguage(lang), t->compoundSwitch);
}

// ---- Captions ----------------------------------------------------------------------------

QString questionModeCaption(TLanguage lang, TMode mode, TTense tense)
{
    QString caption;
    // The name tables are indexed directly, so mode and tense must already be valid here; only
    // lang may be out of range.
    const QString& tenseName = tenseNames()[mode][tense];
    // The moods with persons name themselves before the tense (the
    // imperative excepted).
    const TLanguageDescription* d = describe(lang);
    // Moods 0 to 2 qualify by number, mood 6 only where the language gives it persons. Other moods
    // are shown by their tense name alone.
    if (mode <= 2 || (mode == 6 && d && d->personalMood(6))) {
        caption = modeNames()[mode];
        // A tense name of "-" or an empty one marks a mood with nothing to tell apart, so the mood
        // stands alone. Otherwise the two are joined, as in "Konjunktiv, Perfekt".
        if (tenseName != QLatin1String("-") && !tenseName.isEmpty()) caption += QLatin1String(", ") + tenseName;
    } else {
        caption = tenseName;
    }
    // Added last, so that it follows the tense name in both branches. It is tied to the language's
    // compound switch, as the name tables hold one name for both forms.
    if (compoundFormShown(lang, mode, tense)) caption += QLatin1String(" Composto");
    return caption;
}

// Builds the person line of a question as "person / gender". Moods 3 and 4 distinguish number but
// not person, so only the first word of the person's name is kept.
QString questionPersonCaption(TLanguage lang, TMode mode, TPerson person, bool male)
{
    const QString gender = male ? uiTexts().Male : uiTexts().Female;
    if (mode == 3 || mode == 4) {
        const QString& name = personNames()[person];
        const int blank = name.indexOf(QLatin1Char(' '));
        // A name such as "Singular II" is cut at its first blank and gives "Singular / " and the
        // gender; a name without a blank is used whole.
        return (blank < 0 ? name : name.left(blank)) + QLatin1String(" / ") + gender;
    }
    // A mood without persons of its own (the Latin supine).
    const TLanguageDescription* d = describe(lang);
    // This comes after the test for moods 3 and 4, so those keep their number and gender whatever
    // the description says of them. An invalid language falls through to the full person name.
    if (d && d->nonFiniteMood(mode)) return QStringLiteral("-");
    return personNames()[person] + QLatin1String(" / ") + gender;
}

// Gives the infinitive to display for a verb entry. For English, whatever funcGetAuxiliary returns
// for the entry replaces it; an empty result, and every other language, keeps the entry as it is.
QString shownInfinitive(TLanguage lang, const QString& entry)
{
    if (lang == lgEng) {
        const QString us = funcGetAuxiliary(lgEng, entry);
        if (!us.isEmpty()) return us;
    }
    return entry;
}

// ---- Cues --------------------------------------------------------------------------------

namespace {

// Sets of mother tongues are stored as one bit per language number, so that a single row of
// FormNames can serve several of them.
constexpr int bit(TLanguage lang) { return 1 << lang; }
constexpr int mDE = bit(lgDut) | bit(lgEng);
// These sets state for whom a form is named instead of being translated. A mother tongue left out
// of a row's set is given its own form as the cue, provided that its verb has one.
constexpr int mG1 = bit(lgDut) | bit(lgEng) | bit(lgFra) | bit(lgIta) | bit(lgSpa) | bit(lgLat);
constexpr int mLA = bit(lgLat);
constexpr int mPO = bit(lgPor);
constexpr int mFL = bit(lgFra) | bit(lgLat);
constexpr int mFR = bit(lgFra);
constexpr int mGC = bit(lgGer) | bit(lgDut) | bit(lgEng) | bit(lgFra) | bit(lgLat);
// Eight bits, so this covers the language numbers 0 to 7. A language numbered 8 or higher would
// match none of the rows, not even those meant for every mother tongue.
constexpr int mAll = 0xFF;

// One form name: training language, mood, tense (-1: every tense of the
// imperative), person (-1: any), mother tongues, German-UI and English-UI name.
struct TFormName {
    // The value -1 works as a wildcard for tense and person only; t and mode must match exactly,
    // and mothers is a mask made with bit().
    int t, mode, tense, person, mothers;
    const char* german;
    const char* english;   // null: the same in both
};

// formNameFor searches from the top and takes the first row that fits, so a narrower row has to
// stand before a wider one for the same cell. For example, {lgGer, 1, 4, -1, mG1} names the German
// mood 1, tense 4 for a French learner, whereas tense 0 with mDE does so only for Dutch and
// English ones. The texts are UTF-8 and have to be read with fromUtf8.
const TFormName FormNames[] = {
    {lgGer, 1, 0, -1, mDE, "Konjunktiv, Konjunktiv I", nullptr},
    {lgGer, 1, 1, -1, mDE, "Konjunktiv, Konjunktiv II", nullptr},
    {lgGer, 1, 2, -1, mDE, "Konjunktiv, Perfekt", nullptr},
    {lgGer, 1, 3, -1, mDE, "Konjunktiv, Plusquamperfekt", nullptr},
    {lgGer, 1, 4, -1, mG1, "Konjunktiv, Futur I", nullptr},
    {lgGer, 1, 5, -1, mG1, "Konjunktiv, Futur II", nullptr},
    {lgGer, 2, 0, -1, mLA, "Konditional I", nullptr},
    {lgGer, 2, 1, -1, mLA, "Konditional II", nullptr},
    {lgGer, 3, 0, -1, mPO, "Partizip I", nullptr},
    {lgGer, 3, 1, -1, mLA, "Partizip II", nullptr},
    {lgGer, 5, -1, 2, mFL, "Imperativ, Singular III", nullptr},
    {lgGer, 5, -1, 5, mFL, "Imperativ, Plural III", nullptr},
    {lgGer, 5, -1, 3, mLA, "Imperativ, Plural I", nullptr},
    {lgDut, 2, 0, -1, mLA, "OVTT - Konditional I", "OVTT - Conditional I"},
    {lgDut, 2, 1, -1, mLA, "VVTT - Konditional II", "VVTT - Conditional II"},
    {lgDut, 3, 0, -1, mPO, "Partizip I", nullptr},
    {lgDut, 3, 1, -1, mLA, "Voltooid deelwoord", nullptr},
    {lgDut, 5, -1, 2, mFL, "Imperatief, Singular III", nullptr},
    {lgDut, 5, -1, 5, mFL, "Imperatief, Plural III", nullptr},
    {lgDut, 5, -1, 3, mLA, "Imperatief, Plural I", nullptr},
    {lgEng, 2, 0, -1, mLA, "Conditional I", nullptr},
    {lgEng, 2, 1, -1, mLA, "Conditional II", nullptr},
    {lgEng, 2, 2, -1, mAll, "Conditional I Continuous", nullptr},
    {lgEng, 2, 3, -1, mAll, "Conditional II Continuous", nullptr},
    {lgEng, 3, 0, -1, mPO, "Present Participle", nullptr},
    {lgEng, 3, 1, -1, mLA, "Past Participle", nullptr},
    {lgEng, 5, -1, 2, mFL, "Imperative, Singular III", nullptr},
    {lgEng, 5, -1, 5, mFL, "Imperative, Plural III", nullptr},
    {lgEng, 5, -1, 3, mLA, "Imperative, Plural I", nullptr},
    {lgEng, 6, 0, -1, mAll, "Present Continuous", nullptr},
    {lgEng, 6, 1, -1, mAll, "Past Continuous", nullptr},
    {lgEng, 6, 2, -1, mAll, "Future I Continuous", nullptr},
    {lgEng, 6, 4, -1, mAll, "Present Perfect Continuous", nullptr},
    {lgEng, 6, 5, -1, mAll, "Past Perfect Continuous", nullptr},
    {lgEng, 6, 6, -1, mAll, "Future II Continuous", nullptr},
    {lgFra, 1, 0, -1, mDE, "Subjunctive, Présent", nullptr},
    {lgFra, 1, 1, -1, mDE, "Subjunctive, Imparfait", nullptr},
    {lgFra, 1, 2, -1, mDE, "Subjunctive, Passé", nullptr},
    {lgFra, 1, 3, -1, mDE, "Subjunctive, Plus-Que-Parfait", nullptr},
    {lgFra, 2, 0, -1, mLA, "Conditionnel Présent", nullptr},
    {lgFra, 2, 1, -1, mLA, "Conditionnel Passé", nullptr},
    {lgFra, 3, 0, -1, mPO, "Participe Présent", nullptr},
    {lgFra, 3, 1, -1, mLA, "Participe Passé", nullptr},
    {lgFra, 5, -1, 3, mLA, "Imperatif, Pluriel I", nullptr},
    {lgIta, 1, 0, -1, mDE, "Congiuntivo, Presente", nullptr},
    {lgIta, 1, 1, -1, mDE, "Congiuntivo, Imperfetto", nullptr},
    {lgIta, 1, 2, -1, mDE, "Congiuntivo, Passato", nullptr},
    {lgIta, 1, 3, -1, mDE, "Congiuntivo, Trapassato", nullptr},
    {lgIta, 2, 0, -1, mLA, "Condizionale Semplice", nullptr},
    {lgIta, 2, 1, -1, mLA, "Condizionale Composto", nullptr},
    {lgIta, 3, 0, -1, mPO, "Participio Presente", nullptr},
    {lgIta, 3, 1, -1, mLA, "Participio Passato", nullptr},
    {lgIta, 4, 1, -1, mGC, "Gerundio Composto", nullptr},
    {lgIta, 5, -1, 2, mFL, "Imperativo, Singulare III", nullptr},
    {lgIta, 5, -1, 5, mFL, "Imperativo, Plurale III", nullptr},
    {lgIta, 5, -1, 3, mLA, "Imperativo, Plurale I", nullptr},
    {lgPor, 1, 0, -1, mDE, "Conjuntivo, Presente", nullptr},
    {lgPor, 1, 1, -1, mDE, "Conjuntivo, Pret. Imperfeito", nullptr},
    {lgPor, 1, 2, -1, mDE, "Conjuntivo, Pret. Perfeito Comp.", nullptr},
    {lgPor, 1, 3, -1, mDE, "Conjuntivo, Pret. M-Q-Perfeito Comp.", nullptr},
    {lgPor, 1, 4, -1, mG1, "Conjuntivo, Futuro Simples", nullptr},
    {lgPor, 1, 5, -1, mG1, "Conjuntivo, Futuro Composto", nullptr},
    {lgPor, 2, 0, -1, mLA, "Condicional Simples", nullptr},
    {lgPor, 2, 1, -1, mLA, "Condicional Composto", nullptr},
    {lgPor, 3, 1, -1, mLA, "Particípio Passado", nullptr},
    {lgPor, 4, 1, -1, mGC, "Gerúndio Composto", nullptr},
    {lgPor, 5, -1, 2, mFL, "Imperativo, Singular III", nullptr},
    {lgPor, 5, -1, 5, mFL, "Imperativo, Plural III", nullptr},
    {lgPor, 5, -1, 3, mLA, "Imperativo, Plural I", nullptr},
    {lgSpa, 1, 0, -1, mDE, "Subjuntivo, Presente", nullptr},
    {lgSpa, 1, 1, -1, mDE, "Subjuntivo, Pret. Imperfecto", nullptr},
    {lgSpa, 1, 2, -1, mDE, "Subjuntivo, Pret. Perfecto", nullptr},
    {lgSpa, 1, 3, -1, mDE, "Subjuntivo, Pret. Pluscuamperfecto", nullptr},
    {lgSpa, 2, 0, -1, mLA, "Condicional Simple", nullptr},
    {lgSpa, 2, 1, -1, mLA, "Condicional Perfecto", nullptr},
    {lgSpa, 3, 0, -1, mPO, "Participio Presente", nullptr},
    {lgSpa, 3, 1, -1, mLA, "Participio Pasado", nullptr},
    {lgSpa, 4, 1, -1, mGC, "Gerundio Perfecto", nullptr},
    {lgSpa, 5, -1, 2, mFL, "Imperativo, Singular III", nullptr},
    {lgSpa, 5, -1, 5, mFL, "Imperativo, Plural III", nullptr},
    {lgSpa, 5, -1, 3, mLA, "Imperativo, Plural I", nullptr},
    {lgLat, 1, 0, -1, mDE, "Konjunktiv, Präsens", "Subjunctive, Present"},
    {lgLat, 1, 1, -1, mDE, "Konjunktiv, Imperfekt", "Subjunctive, Imperfect"},
    {lgLat, 1, 2, -1, mDE, "Konjunktiv, Perfekt", "Subjunctive, Perfect"},
    {lgLat, 1, 3, -1, mDE, "Konjunktiv, Plusquamperfekt", "Subjunctive, Pluperfect"},
    {lgLat, 3, 0, -1, mPO, "Partizip Präsens", "Present Participle"},
    {lgLat, 3, 1, -1, mAll, "Partizip Futur", "Future Participle"},
    {lgLat, 3, 2, -1, mAll, "Partizip Perfekt Passiv", "Perfect Passive Participle"},
    {lgLat, 4, 1, -1, mAll, "Gerundiv", nullptr},
    {lgLat, 5, 1, 2, mFR, "Imperativ, Singular III,  Imperativ II", "Imperative, Singular III,  Imperative II"},
    {lgLat, 5, 1, 5, mFR, "Imperativ, Plural III,  Imperativ II", "Imperative, Plural III,  Imperative II"},
    {lgLat, 6, 0, -1, mAll, "Supinum I", "Supine I"},
    {lgLat, 6, 1, -1, mAll, "Supinum II", "Supine II"},
};

// Compares as int, so an invalid language such as -1 is accepted and simply matches none of the
// listed ones.
bool isOneOf(TLanguage lang, std::initializer_list<int> langs)
{
    for (int l : langs)
        if (l == lang) return true;
    return false;
}

// English imperatives look alike for all persons, so the person is added in brackets. Persons 1
// and 4 share "(you)" and are told apart by cuePersonNote; person 0 gets nothing.
QString imperativeSuffixEnglish(TPerson person)
{
    switch (person) {
    case 1: case 4: return QStringLiteral(" (you)");
    case 2: return QStringLiteral(" (You)");
    case 3: return QStringLiteral(" (we)");
    case 5: return QStringLiteral(" (they)");
    default: return QString();
    }
}

} // namespace

// Finds the name by which a form is asked when the mother tongue m has no close match for it. An
// empty result is the normal case and tells the cue builders to use a real form of the mother
// tongue; it is also the result when both languages are the same or one is unset.
QString formNameFor(TLanguage m, TLanguage t, TMode mode, TTense tense, TPerson person, bool training1)
{
    // The negative test must precede bit(m) below, as shifting by a negative count is undefined.
    if (m == t || m < 0 || t < 0) return QString();
    for (const TFormName& f : FormNames) {
        if (f.t != t || f.mode != mode || !(f.mothers & bit(m))) continue;
        if (f.person >= 0 && (!training1 || f.person != person)) continue;
        if (f.tense >= 0 && f.tense != tense) continue;
        // A null English name means that the German-UI text serves both interface languages, so
        // the pointer has to be tested before the language of the interface.
        return QString::fromUtf8(f.english && !uiGerman() ? f.english : f.german);
    }
    return QString();
}

namespace {
// The simple past tenses of the indicative (passé simple, passé antérieur)
// that a mother tongue without them shows by its perfect tenses.
bool simplePastMissing(int m, int t, TMode mode, TTense tense)
{
    // The mother tongue must be known and lack the tense. With an unknown one nothing is reported
    // missing, so the tense stays as it was asked.
    const TLanguageDescription* mother = describe(m);
    return mode == 0 && (tense == 3 || tense == 7) && has(describe(t), mode, tense) && mother && !mother->has(mode, tense);
}

// A further imperative the mother tongue lacks (Latin's second), shown by
// the first one, which every language has.
bool imperativeMissing(int m, int t, TMode mode, TTense tense)
{
    // Tense 0 is excluded because it is the one remappedTense falls back to; a mother tongue
    // without that one too is caught by formExists in the cue builders.
    return mode == 5 && tense > 0 && has(describe(t), mode, tense) && !has(describe(m), mode, tense);
}
} // namespace

// Translates the asked tense into the one to read from the mother tongue's table. In the
// indicative, 3 becomes 4 and 7 becomes 5 where the mother tongue lacks them; a further imperative
// becomes 0. The result is for reading the cue only: names, captions and the approximation test
// need the tense that was asked.
TTense remappedTense(TLanguage m, TLanguage t, TMode mode, TTense tense)
{
    if (simplePastMissing(m, t, mode, tense)) return tense == 3 ? 4 : 5;
    if (imperativeMissing(m, t, mode, tense)) return 0;
    return tense;
}

// Tells whether the mother tongue's form only comes near the asked one, so that the learner can be
// warned. It has to be given the asked tense: once 3 has been remapped to 4, simplePastMissing no
// longer recognises the substitution.
bool cueApproximation(TLanguage m, TLanguage t, TMode mode, TTense tense)
{
    if (simplePastMissing(m, t, mode, tense)) return true;
    if (compoundFormShown(t, mode, tense)) return true;
    if (imperativeMissing(m, t, mode, tense)) return true;
    if (t == lgLat && mode == 4 && tense == 0 && isOneOf(m, {lgEng, lgPor})) return true;
    // With German or Dutch as the mother tongue, mood 1 counts as an approximation in every tense,
    // whatever the training language is.
    return isOneOf(m, {lgGer, lgDut}) && mode == 1;
}

// Adds the person in words where the cue alone fits two persons. The text starts with three
// blanks, as it is appended directly to the form.
QString cuePersonNote(TLanguage motherLang, TPerson person)
{
    // English "you" and the Portuguese forms that stand for two persons (when
    // the pronoun is not shown) do not tell which person is asked.
    if (motherLang == lgEng) {
        if (person == 1) return QStringLiteral("   (Singular II)");
        if (person == 4) return QStringLiteral("   (Plural II)");
    } else if (motherLang == lgPor && !pronounGiven(lgPor)) {
        // The two switches are independent: one marks the plural persons 4 and 5, the other the
        // singular persons 1 and 2. With both on, all four are marked; persons 0 and 3 never are.
        if (portugueseSwitch("SamePluralPor")) {
            if (person == 4) return QStringLiteral("   (Plural II)");
            if (person == 5) return QStringLiteral("   (Plural III)");
        }
        if (portugueseSwitch("SameSingularPor")) {
            if (person == 1) return QStringLiteral("   (Singular II)");
            if (person == 2) return QStringLiteral("   (Singular III)");
        }
    }
    return {};
}

namespace {
// The name of a form the mother tongue's verb lacks in the cell its cue is
// read from (a modal, a defective verb): the asked form's own caption, with
// the person where no pronoun names it (the imperative of Training I).
QString missingCueName(TLanguage t, TMode mode, TTense tense, TPerson person, bool training1)
{
    // Training II gets no person here, as its rows already stand for the persons. Example: a
    // caption "Imperativ" for person 4 becomes "Imperativ, " and that person's name in Training I,
    // but stays "Imperativ" in Training II.
    const QString caption = questionModeCaption(t, mode, tense);
    return training1 && mode == 5 ? caption + QLatin1String(", ") + personNames()[person] : caption;
}

// The mother tongue's verb was conjugated in the passive: the question asks
// the passive.
bool passiveConjugation(TLanguage m)
{
    // Reads the result held for the mother tongue, so it describes the verb conjugated last and
    // must be asked before another one is conjugated. A failed conjugation, or a verb that has no
    // passive, does not count as passive here.
    const TConjugation& r = conjugationResult(m);
    return r.ok && r.voice == vcPassive && !r.lacksPassive;
}

// The name of a form asked in the passive says so, unless it does already
// (the Latin perfect passive participle).
QString passiveName(const QString& name)
{
    // Searching for "passiv" without regard to case finds both "Partizip Perfekt Passiv" and
    // "Perfect Passive Participle", so neither gets the word twice.
    if (name.contains(QLatin1String("passiv"), Qt::CaseInsensitive)) return name;
    return name + QLatin1String(", ") + uiTexts().Passive;
}
} // namespace

// Builds the cue for one asked person. The name from FormNames comes first, then the asked form's
// own caption if the mother tongue lacks the cell, and only then the real form of the mother
// tongue. The result stays empty when there is no mother tongue or it equals the training
// language. motherLacksPassive says that the passive is asked although the mother tongue's verb
// could not be put into it.
TCue buildCueTraining1(TLanguage m, TLanguage t, TMode mode, TTense tense, TPerson person, bool male, const QString& inf,
                       bool motherLacksPassive)
{
    TCue cue;
    if (m == t || m < 0) return cue;
    const TLanguage M = TLanguage(m);
    // Computed before the existence tests, because it is this cell and not the asked one that must
    // exist in the mother tongue.
    const TTense read = remappedTense(m, t, mode, tense);
    const bool passive = motherLacksPassive || passiveConjugation(M);
    // Looked up with the asked tense, since the table describes forms of the training language.
    QString name = formNameFor(m, t, mode, tense, person, true);
    // A cell the mother tongue has no passive of (das Machen, maak!), or a
    // verb without one in this meaning, is named, as a form it lacks.
    if (name.isEmpty() && (motherLacksPassive || !formExists(M, mode, read, person) ||
                           (passive && languageDescription(M).lacksPassive(mode, read))))
        name = missingCueName(t, mode, tense, person, true);
    if (!name.isEmpty()) {
        // The passive is added to the name before the infinitive follows in brackets, so the cue
        // reads "name, passive (infinitive)".
        if (passive) name = passiveName(name);
        cue.formName = true;
        const QString tail = name + QLatin1String(" (") + inf + QLatin1Char(')');
        // A mother tongue without pronouns cannot show the person this way, so its cue is the name
        // and infinitive only.
        if (!describe(m)->pronouns) {
            cue.text = tail;
        } else {
            // There is no form to put the pronoun before, so "-" stands in for it. The pronoun is
            // trimmed because it comes with its own spacing. With "I " and the infinitive "go" the
            // cue becomes "I: Konjunktiv, Futur I (go)".
            const QString p = funcGetPronoun(TLanguage(m), QStringLiteral("-"), mode, person, male);
            cue.text = p.isEmpty() ? tail : str::trim(p) + QLatin1String(": ") + tail;
        }
        // A named form says exactly what is asked, so it returns before the approximation flag and
        // the person note, which only concern real forms.
        return cue;
    }
    const TLanguageDescription& mother = languageDescription(M);
    // Reads the remapped cell. The tests above have already made sure that the form exists and,
    // for a passive question, that the passive has this cell.
    const QString f = funcGetForm(M, mode, read, person);
    // Languages that usually drop the pronoun show it only if the learner has chosen so. The form
    // is handed to funcGetPronoun because the pronoun may depend on it, and the two are joined
    // without a blank, which the pronoun brings along.
    if (mother.pronouns && (!mother.dropsPronoun || pronounGiven(m)))
        cue.text = funcGetPronoun(M, f, mode, person, male) + f;
    else
        cue.text = f;
    // The exclamation mark has to precede the English suffix, and the person note comes after
    // both. With the form "go", no pronoun and person 1 the cue grows to "go! (you)   (Singular
    // II)".
    if (mode == 5) {
        cue.text += QLatin1Char('!');
        if (m == lgEng) cue.text += imperativeSuffixEnglish(person);
    }
    // Uses the asked tense on purpose; the remapped one would hide that a substitute is being
    // shown.
    cue.approximation = cueApproximation(m, t, mode, tense);
    cue.text += cuePersonNote(M, person);
    return cue;
}

// Builds one cue per person for a whole tense. A name from FormNames fills all rows alike;
// otherwise each row is decided on its own, so a defective verb can show real forms in some rows
// and names in others.
TRowCues buildCuesTraining2(TLanguage m, TLanguage t, TMode mode, TTense tense, bool male, const QString& inf,
                            bool motherLacksPassive)
{
    TRowCues cues;
    // The dashes are what remains when there is no mother tongue or it equals the training
    // language.
    cues.rows.fill(QStringLiteral("-"));
    if (m == t || m < 0) return cues;
    const TLanguage M = TLanguage(m);
    const bool passive = motherLacksPassive || passiveConjugation(M);
    // Person 0 is only a filler: with training1 false, rows of the table that are bound to a
    // person are skipped.
    const QString name = formNameFor(m, t, mode, tense, 0, false);
    if (!name.isEmpty()) {
        cues.rows.fill((passive ? passiveName(name) : name) + QLatin1String(" (") + inf + QLatin1Char(')'));
        return cues;
    }
    const TTense read = remappedTense(m, t, mode, tense);
    const TLanguageDescription& mother = languageDescription(M);
    const bool withPronoun = mother.pronouns && !mother.dropsPronoun;
    // Indexed by person and already containing the exclamation mark, so nothing else is added for
    // English. Persons 1 and 4 read the same, as their place among the rows tells them apart.
    static const char* const englishImperative[PersonCount] = {"", "! (you)", "! (You)", "! (we)", "! (you)", "! (they)"};
    for (int i = 0; i < PersonCount; ++i) {
        // The same tests as in Training I, applied to this person. The caption is built from the
        // asked tense, the existence test uses the remapped one.
        if (motherLacksPassive || !formExists(M, mode, read, i) || (passive && languageDescription(M).lacksPassive(mode, read))) {
            const QString missing = missingCueName(t, mode, tense, i, false);
            cues.rows[i] = (passive ? passiveName(missing) : missing) + QLatin1String(" (") + inf + QLatin1Char(')');
            continue;
        }
        const QString f = funcGetForm(M, mode, read, i);
        QString text = withPronoun ? funcGetPronoun(M, f, mode, i, male) + f : f;
        if (mode == 5) text += m == lgEng ? QLatin1String(englishImperative[i]) : QLatin1String("!");
        cues.rows[i] = text;
    }
    // One flag serves all rows, since the approximation depends on languages, mood and tense but
    // not on the person.
    cues.approximation = cueApproximation(m, t, mode, tense);
    return cues;
}

// ---- Solutions and labels ---------------------------------------------------------------

QString fullPronoun(TLanguage lang, const QString& form, TMode mode, TPerson person, bool male)
{
    // Gives the pronoun regardless of the learner's option. Invalid languages and those without
    // pronouns get an empty string, so the result can be put before a form untested.
    const TLanguageDescription* d = describe(lang);
    if (!d || !d->pronouns) return QString();
    return funcGetPronoun(TLanguage(lang), form, mode, person, male);
}

QString solutionPronoun(TLanguage lang, const QString& form, TMode mode, TPerson person, bool male)
{
    const TLanguageDescription* d = describe(lang);
    // The option to ignore pronouns takes effect only in languages that drop them. Elsewhere the
    // pronoun belongs to the solution and is shown in any case.
    if (d && d->dropsPronoun && pronounIgnored(lang)) return QString();
    return fullPronoun(lang, form, mode, person, male);
}

QString solutionLine(const QString& text, TMode mode)
{
    // A missing form reaches this point as "-" or as an empty text; both are explained in words,
    // and in that case the imperative gets no exclamation mark.
    if (text == QLatin1String("-") || text.isEmpty())
        return uiText("- (Verbform existiert nicht in ", "- (verbform does not exist in ") + trainingLanguageName() +
               QLatin1Char(')');
    return mode == 5 ? text + QLatin1Char('!') : text;
}

// Names the auxiliary a verb takes, trying the special cases before the verb's own entry: passive,
// then reflexive, then languages with a single auxiliary. Only what is left depends on the verb or
// on the given row of forms.
QString auxiliaryLabel(TLanguage lang, const QString& verb, bool passive, const QStringList& row)
{
    auto pick = [&](const QString& value, const char* first, const char* second) {
        // The auxiliaries are UTF-8 ("être"). A verb with both names them in
        // the order its forms give them ("avoir/être" for accourir).
        if (value == QString::fromUtf8(first)) return QString::fromUtf8(first);
        if (value == QString::fromUtf8(second)) return QString::fromUtf8(second);
        if (value.contains(QLatin1Char('/'))) return value;
        // A value that is neither auxiliary and holds no slash falls back to both names, first
        // "be", then "have", as the call below passes them.
        return QString::fromUtf8(first) + QLatin1Char('/') + QString::fromUtf8(second);
    };
    const TLanguageDescription* d = describe(lang);
    if (!d || !d->auxiliaries.have) return QStringLiteral("-");
    const TAuxiliaryDescription& aux = d->auxiliaries;
    if (passive && aux.passive) return QString::fromUtf8(aux.passive);
    // lastVerbReflexive reports on the verb handled last in this language, so the label has to be
    // made before another verb is taken up.
    if (aux.reflexiveBe && lastVerbReflexive(lang)) return QString::fromUtf8(aux.be);
    if (!aux.be) return QString::fromUtf8(aux.have);
    // A row of forms is preferred when there is one, since it can show the order of two
    // auxiliaries; with an empty row the verb itself is looked up.
    return pick(row.isEmpty() ? funcGetAuxiliary(lang, verb) : funcGetRowAuxiliary(lang, row), aux.be, aux.have);
}

// ---- Settings check ------------------------------------------------------------------------

namespace {
int verbCountOf(const TVerbSet& verbs, TLanguage lang)
{
    // An unset language counts as having no verbs, which makes funcCheckTrainingSettings report it
    // like an empty set. The counts are not indexed by the language number itself, hence
    // verbCountIndex.
    return lang < 0 ? 0 : verbs.VerbCountByLanguage[verbCountIndex(lang)];
}

// True only if this mood is allowed and each other one is not; a single difference in either
// direction ends the search.
bool onlyMood(int mode)
{
    for (int m = 0; m < ModeCount; ++m)
        if (trainingChoices().ModeAllowed[m] != (m == mode)) return false;
    return true;
}

bool anyPerson(std::initializer_list<int> persons)
{
    for (int p : persons)
        if (trainingChoices().PersonAllowed[p]) return true;
    return false;
}

// The message that names the persons an imperative with these persons
// lacks beyond the first person singular: French (tu, nous, vous only),
// Latin's first imperative (second persons) and its second (second and
// third persons); 0 for any other set.
uint8_t lackingPersonsMessage(TPersonSet persons)
{
    switch (persons) {
    case 0x1A: return 6;
    case 0x12: return 7;
    case 0x36: return 8;
    default: return 0;
    }
}
} // namespace

// Checks whether a training can start and returns 0 or the number of the message for
// trainingSettingsMessage. The tests run from the general to the particular and the first failure
// wins, so the learner is told of one problem at a time.
uint8_t funcCheckTrainingSettings(const TVerbSet& verbs, bool training1)
{
    // A set without verbs of either language lacks first of all those of
    // the language trained: that is the one the learner is told of.
    if (verbCountOf(verbs, trainingLanguage()) == 0) return 2;
    if (verbCountOf(verbs, motherLanguage()) == 0) return 1;
    bool anyMood = false;
    for (bool b : trainingChoices().ModeAllowed) anyMood = anyMood || b;
    if (!anyMood) return 3;
    if (!training1) return 0;
    if (!anyPerson({0, 1, 2, 3, 4, 5})) return 4;
    const bool impOnly = onlyMood(5);
    // Person 0 has no imperative, so allowing it alone together with the imperative alone leaves
    // nothing to ask.
    if (impOnly && trainingChoices().PersonAllowed[0] && !anyPerson({1, 2, 3, 4, 5})) return 5;
    // With any further mood allowed, that mood can supply questions, so the persons of the
    // imperative need no closer look.
    if (!impOnly) return 0;
    // An allowed imperative none of whose persons is allowed (a language
    // with one imperative has it allowed with the mood).
    const TLanguageDescription& d = languageDescription(trainingLanguage());
    // The learner's choice of tenses is consulted only if the language has more than one
    // imperative. With a single one, allowing the mood is enough.
    const bool several = d.tenseCount(5) > 1;
    for (const TTenseDescription& t : d.tenses) {
        if (t.mode != 5 || (several && !trainingChoices().TenseAllowed[5][t.tense])) continue;
        bool allowed = false;
        // Looks for one person that the imperative has and the learner allows. Example: a set of
        // 0x1A with only persons 0 and 2 allowed finds none and yields message 6; allowing person
        // 3 as well makes it pass.
        for (TPerson p = 0; p < PersonCount; ++p) allowed = allowed || (personIn(t.persons, p) && trainingChoices().PersonAllowed[p]);
        const uint8_t message = allowed ? 0 : lackingPersonsMessage(t.persons);
        // A result of 0 means either that a person was found or that the set has no message of its
        // own; in both cases the search goes on with the next tense.
        if (message) return message;
    }
    return 0;
}

// Puts the result of funcCheckTrainingSettings into words; 0 and unknown numbers give an empty
// text. The flag training1 only chooses between slightly different wordings, so it should be the
// one the check was made with.
QString trainingSettingsMessage(uint8_t result, bool training1)
{
    const QString set = currentVerbset();
    // Only result 1 concerns the mother tongue; all other messages speak of the language being
    // trained.
    const QString language = result == 1 ? motherLanguageName() : trainingLanguageName();
    const QString hintDe = QStringLiteral("Bitte überprüfen Sie die erlaubten Zeitformen unter Menu 'Extras', 'Konjugationstraining, Optionen'.");
    const QString hintEn = QStringLiteral("Please check the allowed time forms in menu 'Extras', 'Conjugation Training, Options'.");
    const QString notPossibleDe = QStringLiteral("Ein Training ist nicht möglich!");
    const QString notPossibleEn = QStringLiteral("A training is not possible!");
    switch (result) {
    case 1:
    case 2:
        return uiText(QStringLiteral("Es wurden keine Verben für die Sprache '") + language + QStringLiteral("' in Verbset '") +
                          set + QStringLiteral("' gefunden!\r") + notPossibleDe +
                          (result == 1 && !training1
                               ? QStringLiteral("\r\rBitte überprüfen Sie das Verbset unter Menu 'Bearbeiten', 'Training-Verbsets der aktuellen Verbdatei bearbeiten'.")
                               : QStringLiteral("\r\rBitte überprüfen Sie das Verbset unter Menu 'Bearbeiten', 'Training Verbsets der aktuellen Verbdatei bearbeiten'.")),
                      QStringLiteral("No verbs have been found for language '") + language + QStringLiteral("' in verbset '") +
                          set + QStringLiteral("'!\r") + notPossibleEn +
                          QStringLiteral("\r\rPlease check the verbset in menu 'Edit', 'Administer verbsets of current verbfile'."));
    case 3:
        return uiText(QStringLiteral("Es wurde keine erlaubte Zeitform für die Sprache '") + language +
                          QStringLiteral("' gefunden!\r") + notPossibleDe + QStringLiteral("\r\r") + hintDe,
                      training1 ? QStringLiteral("No allowed time form has been found for language '") + language +
                                      QStringLiteral("'!\r") + notPossibleEn + QStringLiteral("\r\r") + hintEn
                                : QStringLiteral("No allowed time-form has been found for language '") + language +
                                      QStringLiteral("'!\r") + notPossibleEn +
                                      QStringLiteral("\r\rPlease check the allowed time-forms in menu 'Extras', 'Conjugation Training, Options'."));
    case 4:
        return uiText(QStringLiteral("Es wurde keine erlaubte Person (Singular/Plural) für die Sprache '") + language +
                          QStringLiteral("' gefunden!\r") + notPossibleDe +
                          QStringLiteral("\r\rBitte überprüfen Sie die erlaubten Personen unter Menu 'Extras', 'Konjugationstraining, Optionen'."),
                      QStringLiteral("No allowed person (Singular/Plural) has been found for language '") + language +
                          QStringLiteral("'!\r") + notPossibleEn +
                          QStringLiteral("\r\rPlease check the allowed persons in menu 'Extras', 'Conjugation Training, Options'."));
    case 5:
        return uiText(QStringLiteral("Die aktuellen Einstellungen sind Singular I als einzig erlaubte Person und \r"
                                     "Imperativ als einzig erlaubte Zeitform für '") + language +
                          QStringLiteral("'.\r\rDa Singular I im Imperativ nicht existiert, ist ein Training nicht möglich!\r\r") + hintDe,
                      QStringLiteral("The current setting is Singular I as only allowed person and \r"
                                     "Imperative as only allowed time form for language '") + language +
                          QStringLiteral("'.\r\rA training is not possible as Singular I does not exist in the Imperative!\r\r") + hintEn);
    case 6:
        return uiText(QStringLiteral("Die aktuellen Einstellungen sind Singular I, III und/oder Plural III als erlaubte Personen und \r"
                                     "Imperativ als einzig erlaubte Zeitform für ") + language +
                          QStringLiteral(".\r\rDa Singular I/III und Plural III im Imperativ nicht existieren, ist ein Training nicht möglich!\r\r") + hintDe,
                      QStringLiteral("The current setting is Singular I, III and/or Plural III as only allowed persons and \r"
                                     "Imperative as only allowed time form for language ") + language +
                          QStringLiteral(".\r\rA training is not possible as Singular I/III and Plural III do not exist in the Imperative!\r\r"
                                         "Please check the allowed time forms in Menu 'Extras', 'Conjugation Training, Options'."));
    case 7:
        return uiText(QStringLiteral("Die aktuellen Einstellungen sind Singular I, III und/oder Plural I, III als erlaubte Personen und \r"
                                     "Imperativ I als einzig erlaubte Zeitform für ") + language +
                          QStringLiteral(".\r\rDa Singular I/III und Plural I/III im Imperativ I nicht existieren, ist ein Training nicht möglich!\r\r") + hintDe,
                      QStringLiteral("The current setting is Singular I, III and/or Plural I, III as only allowed persons and \r"
                                     "Imperative I as only allowed time form for language ") + language +
                          QStringLiteral(".\r\rA training is not possible as Singular I/III and Plural I/III do not exist in the Imperative I!\r\r") + hintEn);
    case 8:
        return uiText(QStringLiteral("Die aktuellen Einstellungen sind Singular I / Plural I als erlaubte Personen und \r"
                                     "Imperativ II als einzig erlaubte Zeitform für ") + language +
                          QStringLiteral(".\r\rDa Singular I / Plural I im Imperativ II nicht existieren, ist ein Training nicht möglich!\r\r") + hintDe,
                      QStringLiteral("The current setting is Singular I / Plural I as only allowed persons and \r"
                                     "Imperative II as only allowed time form for language ") + language +
                          QStringLiteral(".\r\rA training is not possible as Singular I / Plural I do not exist in the Imperative II!\r\r") + hintEn);
    default:
        return QString();
    }
}

namespace {
// The closing advice shared by the messages about verbs that could not be used. Both flags affect
// the spelling of a menu entry only: hyphen in the German text, lowerVerbsets in the English one.
QString hintParagraphs(bool hyphen, bool lowerVerbsets)
{
    return uiText(QStringLiteral("Bitte überprüfen Sie die Vollständigkeit der Verben dieser Sprachen\r(Menu 'Bearbeiten', '") +
                      (hyphen ? QStringLiteral("Training-Verbsets") : QStringLiteral("Training Verbsets")) +
                      QStringLiteral(" der aktuellen Verbdatei verwalten', '") + currentVerbset() +
                      QStringLiteral("').\r\rPrüfen Sie auch mögliche Einschränkungen wie 'nur regelmäßige oder reflexive Verben'\r"
                                     "(Menu 'Extras', 'Konjugationstraining, Optionen', 'Allgemein')."),
                  QStringLiteral("Please check the completeness of the verbs in these languages\r(menu 'Edit', '") +
                      (lowerVerbsets ? QStringLiteral("Administer verbsets") : QStringLiteral("Administer Verbsets")) +
                      QStringLiteral(" of current verbfile', '") + currentVerbset() +
                      QStringLiteral("').\r\rPlease also check possible training-limitations like 'only regular- or reflexive verbs'\r"
                                     "(menu 'Extras', 'Conjugation-Training, Options', 'General')."));
}
} // namespace

QString noCommonVerbMessage(bool training1)
{
    // The first part names both languages, the second is the general advice; each of them picks
    // the interface language for itself, so they can simply be joined.
    return uiText(QStringLiteral("Es wurde kein gemeinsames Verb gefunden, das sich auf ") + motherLanguageName() +
                      QStringLiteral(" und auf ") + trainingLanguageName() + QStringLiteral(" konjugieren lässt.\r\r"),
                  QStringLiteral("No verb could be found that can be conjugated in ") + motherLanguageName() +
                      QStringLiteral(" and in ") + trainingLanguageName() + QStringLiteral(".\r\r")) +
           hintParagraphs(!training1, !training1);
}

namespace {
// The time forms the training allows, as the options page names them in the
// UI language, where they are few enough to read at a glance: what a set
// without a form in any of them lacks. Empty for more of them.
QString allowedTimeFormsNamed()
{
    const TLanguageDescription* d = describe(trainingLanguage());
    if (!d) return QString();
    // Counted in distinct names, not in tenses: two tenses with the same caption use up one place.
    // Three names give " (A, B, C)", a fourth makes the whole list disappear.
    constexpr int MostNamed = 3;
    const TAllowedForms allowed = userAllowedForms();
    QStringList names;
    for (const TTenseDescription& t : d->tenses) {
        // Both the mood and the tense must be allowed. The sizes are cast because these arrays
        // take an unsigned index.
        if (!allowed.modes[size_t(t.mode)] || !allowed.tenses[size_t(t.mode)][size_t(t.tense)]) continue;
        const QString name = QString::fromUtf8(d->captionOf(t.mode, t.tense, uiGerman())).trimmed();
        if (!name.isEmpty() && !names.contains(name)) names << name;
    }
    if (names.isEmpty() || names.size() > MostNamed) return QString();
    return QStringLiteral(" (") + names.join(QStringLiteral(", ")) + QLatin1Char(')');
}
} // namespace

QString noAskedCellMessage(bool training1)
{
    const QString language = trainingLanguageName();
    // Either empty or a text that begins with its own blank, so it can be placed right before the
    // full stop without further tests.
    const QString named = allowedTimeFormsNamed();
    return uiText(QStringLiteral("Keines der Verben in Verbset '") + currentVerbset() + QStringLiteral("' hat auf ") + language +
                      QStringLiteral(" eine Form in den erlaubten Zeitformen") +
                      (training1 ? QStringLiteral(" und Personen") : QString()) + named + QStringLiteral(".\r") +
                      QStringLiteral("Ein Training ist nicht möglich!") +
                      QStringLiteral("\r\rBitte überprüfen Sie die erlaubten Zeitformen unter Menu 'Extras', 'Konjugationstraining, Optionen'."),
                  QStringLiteral("None of the verbs in verbset '") + currentVerbset() + QStringLiteral("' has a form in ") + language +
                      QStringLiteral(" in the allowed time forms") + (training1 ? QStringLiteral(" and persons") : QString()) + named +
                      QStringLiteral(".\r") + QStringLiteral("A training is not possible!") +
                      QStringLiteral("\r\rPlease check the allowed time forms in menu 'Extras', 'Conjugation Training, Options'."));
}

// Reports that the selected box has no more verbs to offer. If the box still holds some, a second
// part explains that these could not be taken and adds the advice on checking the verbs.
QString boxExhaustedMessage(const TCardBox& box, bool training1)
{
    const int SelectedBox = box.SelectedBox;
    const QString n = QString::number(SelectedBox);
    QString text = uiText(QStringLiteral("Verbtraining aus Box ") + n + QStringLiteral("\r\rAlle Verben wurden trainiert!"),
                          QStringLiteral("Verb-training from box ") + n + QStringLiteral("\r\rall verbs have been trained!"));
    // Has to be tested before BoxCounts is indexed below. A selection outside 1 to 5 has no count
    // to look at, so it always gets the longer text.
    const bool inRange = SelectedBox >= 1 && SelectedBox <= 5;
    if (!inRange || box.BoxCounts[SelectedBox] != 0)
        text += uiText(QStringLiteral("\r\rDie verbleibenden Verben konnten nicht gewählt werden (entweder unvollständig oder nicht erlaubt)\r"),
                       QStringLiteral("\r\rThe remaining verbs couldn't be taken (either incomplete or forbidden)\r")) +
                hintParagraphs(!training1, true);
    return text;
}

// ---- Card-box panel -----------------------------------------------------------------------

TVerbBox verbBoxOf(const TCardBox& box, const QString& verb)
{
    TVerbBox r;
    const int k = str::indexOfAnsi(box.CardVerbs, verb);
    if (k < 0) {
        r.knownText = uiText("richtig gewusst: 0 mal", "known correctly: 0 times");
    } else {
        const QString c = box.CardCounters.value(k);
        bool ok = false;
        const int v = c.toInt(&ok);
        // The limits are inclusive upper bounds, tested from the highest down. With BoxLimits[1] =
        // 3, a counter of 3 stays in box 1 and 4 moves to box 2. A counter that is not a number
        // leaves the default box, while its text is still shown.
        if (ok) r.box = v > cardBoxSettings().BoxLimits[4] ? 5 : v > cardBoxSettings().BoxLimits[3] ? 4 : v > cardBoxSettings().BoxLimits[2] ? 3 : v > cardBoxSettings().BoxLimits[1] ? 2 : 1;
        r.knownText = uiText(QStringLiteral("richtig gewusst: ") + c + QStringLiteral(" mal"),
                             QStringLiteral("known correctly: ") + c + (ok && v == 1 ? QStringLiteral(" time") : QStringLiteral(" times")));
    }
    // The share is the box's weight divided by the sum of all weights, where box 5 has the fixed
    // weight 1. With factors 8, 4, 2 and 1 the sum is 16, so box 1 shows 50.00% and box 5 shows
    // 6.25%.
    const double s = cardBoxSettings().BoxFactors[1] + cardBoxSettings().BoxFactors[2] + cardBoxSettings().BoxFactors[3] + cardBoxSettings().BoxFactors[4] + 1;
    const double share = (r.box <= 4 ? cardBoxSettings().BoxFactors[r.box] : 1) / s * 100.0;
    const QString shareText = QString::asprintf("%3.2f", share);
    // Box 1 starts at 0 and has no lower neighbour, so it is written separately. Other boxes begin
    // one above the previous limit, matching the comparison above. For box 5 the upper limit is
    // display only: any counter above BoxLimits[4] belongs to it.
    if (r.box == 1)
        r.boxText = QStringLiteral("Box: 1 (0..") + QString::number(cardBoxSettings().BoxLimits[1]) + QStringLiteral("), ") + shareText + QLatin1Char('%');
    else
        r.boxText = QStringLiteral("Box: ") + QString::number(r.box) + QStringLiteral(" (") +
                    QString::number(cardBoxSettings().BoxLimits[r.box - 1] + 1) + QStringLiteral("..") + QString::number(cardBoxSettings().BoxLimits[r.box]) +
                    QStringLiteral("), ") + shareText + QLatin1Char('%');
    return r;
}

QString selectionModeText(const TCardBox& box)
{
    const int SelectedBox = box.SelectedBox;
    if (cardBoxSettings().SelectionMode == smRandom) return uiText("Verbauswahl: zufällig", "Verb selection: random");
    if (cardBoxSettings().SelectionMode == smSchedule) return uiText("Verbauswahl: prozentual", "Verb selection: percent");
    // Reached when the verbs come from one chosen box. Without a valid choice the text stays empty
    // instead of naming a box that does not exist.
    if (SelectedBox < 1 || SelectedBox > 5) return QString();
    return uiText("Verbauswahl: Box ", "Verb selection: Box ") + QString::number(SelectedBox);
}

int shownBoxCount(const TCardBox& cardBox, int box)
{
    if (box < 1 || box > 5) return 0;
    // Verbs not yet rated are shown as part of box 1, although they are counted separately;
    // reading BoxCounts[1] directly would give a smaller number.
    return box == 1 ? cardBox.BoxCounts[1] + cardBox.UnratedVerbCount : cardBox.BoxCounts[box];
}

int fillLevel(const TCardBox& cardBox, const TVerbSet& verbs, int box)
{
    // An empty verb set is treated as a ratio of 0, which avoids a division by zero and leads to
    // the lowest level.
    const double ratio = verbs.VerbRowCount <= 0 ? 0.0 : double(shownBoxCount(cardBox, box)) / verbs.VerbRowCount;
    // Five steps of a fifth each, where a ratio on a border belongs to the higher one. 10 of 40
    // verbs give 0.25 and so level 2; anything from 0.8 upwards is level 5.
    return ratio < 0.2 ? 1 : ratio < 0.4 ? 2 : ratio < 0.6 ? 3 : ratio < 0.8 ? 4 : 5;
}

int flameTop(const TCardBox& cardBox, const TVerbSet& verbs, int box)
{
    // Indexed by the fill level from 1 to 5, so entry 0 is only a filler. A fuller box gets a
    // smaller value: level 2 gives 55, level 5 gives 19.
    static const int tops[6] = {0, 67, 55, 43, 31, 19};
    return tops[fillLevel(cardBox, verbs, box)];
}

// ---- Answer log, counting, saving --------------------------------------------------------

QString funcBlankControls(const QString& answer)
{
    // Replaces each line break, tab or other control character by one blank, so the length stays
    // the same. The log depends on this, as every answer must remain a single line.
    QString text = answer;
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return text;
}

// Appends one answer as a line of nine fields and a final true or false, separated by semicolons.
// The oldest lines are dropped first, to make room before the new one is added.
void procAppendAnswerLog(QStringList& log, const std::array<QString, 9>& fields, bool correct)
{
    QStringList parts;
    for (int i = 0; i < 9; ++i) {
        QString f = funcBlankControls(fields[i]);
        // The last field keeps its semicolons, the eight before it have them turned into commas.
        // The line can still be taken apart: the first eight semicolons end the first eight fields
        // and the last one precedes true or false. A last field "a;b" ends the line as
        // ";a;b;true".
        if (i < 8) f.replace(QLatin1Char(';'), QLatin1Char(','));
        parts << f;
    }
    parts << (correct ? QStringLiteral("true") : QStringLiteral("false"));
    while (log.size() >= MaxAnswerLogLines) log.removeFirst();
    log.append(parts.join(QLatin1Char(';')));
}

void procCountTrainingAnswer(TCardBox& box, const TVerbSet& verbs, const QString& verb, bool correct, TMode mode, TTense tense)
{
    TTrainingHooks& h = trainingHooks();
    if (h.countAnswer) h.countAnswer(trainingLanguage(), mode, tense, correct);
    // With random selection the boxes play no part, so the cards stay where they are; the answer
    // itself has been counted above in any case.
    if (cardBoxSettings().SelectionMode != smRandom) {
        if (h.moveCard) h.moveCard(box, verbs, verb, correct);
        // Must follow moveCard, as the panels would otherwise show the boxes from before this
        // answer.
        if (h.refreshCardBoxPanels) h.refreshCardBoxPanels(verb);
    }
}

void procSaveTrainingState(TCardBox& box, TLanguage language)
{
    // The card box does not depend on the language and is stored even when none is set; only the
    // counters need one.
    procStoreCardBox(box);
    if (language < 0) return;
    if (trainingHooks().saveCounters) trainingHooks().saveCounters(language);
}

void procStoreAnswers(TCardBox& box, TLanguage language)
{
    // The next question must not wait for the disk: the statistics file and
    // the store with the counters are written in the background.
    procStoreCardBoxInBackground(box);
    if (language < 0) return;
    if (trainingHooks().storeCounters) {
        // Has to stay alive during the storeCounters call, because it is what puts the writes of
        // that call into the background.
        RegistryWriteBatch batch(RegistryWriteMode::InBackground);
        trainingHooks().storeCounters(language);
    }
}

void procClearTrainingCounters()
{
    if (trainingHooks().clearCounters) trainingHooks().clearCounters();
}

// ---- Multiple choice ---------------------------------------------------------------------

bool multiPronounShown(TLanguage lang, const QString& setting)
{
    // The two groups treat the option differently: German, Dutch, English and French show the
    // pronoun unless it is to be ignored, whereas Italian, Portuguese and Spanish show it only if
    // it is to be added. Any other language, Latin included, shows none.
    if (isOneOf(lang, {lgGer, lgDut, lgEng, lgFra})) return setting != uiTexts().PronIgnore;
    if (isOneOf(lang, {lgIta, lgPor, lgSpa})) return setting == uiTexts().PronAdd;
    return false;
}

namespace {
// A choice as the learner reads it: the pronoun shown before it and its
// form, which may offer more than one ("va', vai").
struct TChoice {
    QString text, pronoun, form;
};

TChoice choiceOf(TLanguage lang, TMode mode, TTense tense, TPerson person, bool male, const QString& setting)
{
    TChoice c;
    c.form = funcGetForm(lang, mode, tense, person);
    const QString trimmed = str::trim(c.form);
    // A missing form returns a completely empty choice, so callers can recognise it by its empty
    // text. The test precedes the pronoun, which would otherwise make the text look filled.
    if (trimmed.isEmpty() || trimmed == QLatin1String("-")) return {};
    if (multiPronounShown(lang, setting)) c.pronoun = funcGetPronoun(lang, c.form, mode, person, male);
    // Each form of a list with the pronoun it takes: je suis monté, j'ai monté.
    c.text = formWithPronouns(lang, c.pronoun, c.form, mode, person, male);
    return c;
}

QStringList formsOf(const TChoice& c)
{
    // Alternatives written in short form are expanded before splitting, so that each can be
    // compared alone. "va', vai" becomes "va'" and "vai"; the trimming removes the blank after the
    // comma, without which equal forms would not match.
    QStringList forms = procExpandAlternatives(c.form).split(QLatin1Char(','));
    for (QString& f : forms) f = str::trim(f);
    return forms;
}

// Picking b would be right where a is asked: both show the same pronoun
// (or none) and share a form.
bool sharesAForm(const TChoice& a, const QStringList& formsOfA, const TChoice& b)
{
    // The same form with another pronoun is a fair wrong choice, because the learner can see the
    // difference. Without pronouns both are empty, and the forms alone decide.
    if (a.pronoun != b.pronoun) return false;
    for (const QString& f : formsOf(b))
        if (formsOfA.contains(f)) return true;
    return false;
}
} // namespace

// Fills cells with the right answer first and four wrong ones after it, drawn at random from the
// forms the learner allows. Only a result of true means five different texts; on false the array
// may be partly filled and must not be shown. The order is mixed afterwards by placeChoices.
bool buildMultipleChoices(TLanguage lang, TMode askedMode, TTense askedTense, TPerson askedPerson, bool male,
                          const QString& setting, std::array<QString, 5>& cells)
{
    cells = {};
    if (lang < 0) return false;
    const TChoice right = choiceOf(lang, askedMode, askedTense, askedPerson, male, setting);
    cells[0] = right.text;
    if (right.text.isEmpty()) return false;
    const QStringList rightForms = formsOf(right);
    int filled = 1;
    // Starts from the learner's allowed forms but passes them through standardForms for this
    // language, so the draws below use its result and not the raw settings.
    const TAllowedForms forms = standardForms(lang, userAllowedForms());
    // Each candidate is one cheap table read; a verb whose forms cannot give
    // five different texts ends here instead of drawing forever. Every
    // choice carries the pronoun of the asked gender: the forms are those of
    // the verb conjugated for it ("elle était abandonnée", never
    // "il était abandonnée").
    for (int attempt = 0; attempt < 5000 && filled < 5; ++attempt) {
        const TMode mode = funcChooseMode(forms);
        const TTense tense = funcChooseTense(mode, forms);
        const int person = funcChoosePerson(mode, tense, forms);
        // 255 is the mark for "no person possible" in the drawn cell; the attempt is used up and a
        // new mood and tense are drawn.
        if (person == 255) continue;
        // A cell the verb lacks offers nothing; a form of the asked cell
        // ("vai" where "va', vai" is asked) is no wrong choice.
        const TChoice candidate = choiceOf(lang, mode, tense, person, male, setting);
        if (candidate.text.isEmpty()) continue;
        bool known = false;
        // Compares the texts as they are shown, so two different cells that read the same can
        // never both become choices.
        for (int i = 0; i < filled; ++i) known = known || cells[i] == candidate.text;
        // The second test compares single forms and not whole texts, which catches a candidate
        // that is only one of several right answers.
        if (!known && !sharesAForm(right, rightForms, candidate)) cells[filled++] = candidate.text;
    }
    return filled == 5;
}

// Puts the five choices into random places, each place used once. Since the right answer's new
// position is not returned, it has to be found by its text, which works because the texts all
// differ.
std::array<QString, 5> placeChoices(const std::array<QString, 5>& cells)
{
    std::array<QString, 5> placed;
    std::array<int, 5> free = {0, 1, 2, 3, 4};
    int n = 5;
    for (const QString& s : cells) {
        const int k = trainingRandom(n);
        placed[free[k]] = s;
        // Closes the gap with the last free place, so the first n entries are always the unused
        // ones. With k = 1 in the first round, the answer goes to place 1, entry 1 becomes 4, and
        // the places left are 0, 4, 2 and 3. This needs trainingRandom(n) to stay between 0 and n
        // - 1.
        free[k] = free[--n];
    }
    return placed;
}
