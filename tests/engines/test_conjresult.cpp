// The result of a conjugation as the tables and the pattern window read it
// through the language-module interface: the facts of a known verb per
// language, the voice as a parameter that leaves nothing behind, a result
// read after another language has conjugated, and nothing of an earlier
// verb in the next result.
#include "engines/langmodule.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/uitext.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Loads the settings of all languages for each test, because the tests conjugate in several
// languages in turn. It holds no engine: a test either goes through funcConjugate and reads
// conjugationResult, which is kept per language, or makes instances of its own with makeEngine.
class ConjugationResult : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The UI language is chosen before the tables are built, because captions are taken in the
        // language in force at that moment; the Dutch tests have to call procInitTablesDut again
        // to get German ones.
        setUiGerman(false);
        procSetLanguageTexts();
        for (TLanguage lang : AllLanguages) {
            // The file must lie in the private data directory before procLoadSettings looks for
            // it.
            env.copyShipped(settingsFileName(lang));
            procInitTables(lang);
            procLoadSettings(lang);
        }
    }
    TestEnv env;
};

// A copy of what a result holds, forms included (the result's forms are a
// view that the next conjugation overwrites).
struct Snapshot {
    std::vector<TPersonForms> forms;
    TConjugation facts;
    // The forms are copied cell by cell from the view. The copied facts would still hold that
    // view, so it is cleared: afterwards only the member forms may be compared, never facts.forms.
    explicit Snapshot(const TConjugation& c) : forms(c.forms.begin(), c.forms.end()), facts(c) { facts.forms = {}; }
};

// Compares field by field with EXPECT, so one run reports each field that differs. A field newly
// added to TConjugation goes unchecked until it gets a line here.
void expectSame(const Snapshot& a, const Snapshot& b, const char* what)
{
    const TConjugation& x = a.facts;
    const TConjugation& y = b.facts;
    EXPECT_EQ(a.forms, b.forms) << what;
    EXPECT_EQ(x.voice, y.voice) << what;
    EXPECT_EQ(x.irregularMarks, y.irregularMarks) << what;
    EXPECT_EQ(x.irregularMarksNonFinite, y.irregularMarksNonFinite) << what;
    EXPECT_EQ(x.patternKey, y.patternKey) << what;
    EXPECT_EQ(x.conjugationGroup, y.conjugationGroup) << what;
    EXPECT_EQ(x.irregularModel, y.irregularModel) << what;
    EXPECT_EQ(x.specials, y.specials) << what;
    EXPECT_EQ(x.auxiliary, y.auxiliary) << what;
    EXPECT_EQ(x.principalParts, y.principalParts) << what;
    EXPECT_EQ(x.presentParticiple, y.presentParticiple) << what;
    EXPECT_EQ(x.pastParticiple, y.pastParticiple) << what;
    EXPECT_EQ(x.gerund, y.gerund) << what;
    EXPECT_EQ(x.compoundGerund, y.compoundGerund) << what;
    EXPECT_EQ(x.imperative, y.imperative) << what;
    EXPECT_EQ(x.reflexivePronouns, y.reflexivePronouns) << what;
    EXPECT_EQ(x.strong, y.strong) << what;
    EXPECT_EQ(x.irregular, y.irregular) << what;
    EXPECT_EQ(x.latin.supineI, y.latin.supineI) << what;
}

TEST_F(ConjugationResult, CarriesTheFactsTheTableWindowShows)
{
    struct Case {
        TLanguage lang;
        const char* verb;
        const char* firstForm;   // forms[0][0]
        const char* auxiliary;
        const char* pastParticiple;
        const char* gerund;
        bool strongOrIrregular;  // strong (German, Dutch), irregular list (English), deponent (Latin)
    };
    const Case cases[] = {
        {lgGer, "gehen", "gehe", "sein", "gegangen", "das Gehen", true},
        {lgDut, "lopen", "loop", "zijn/hebben", "gelopen", "het lopen", true},
        {lgEng, "go", "go", "", "gone", "", true},
        {lgFra, "aller", "vais", "être", "allé", "en allant", false},
        {lgIta, "andare", "vado", "essere", "andato", "andando", false},
        {lgPor, "falar", "falo", "", "falado", "falando", false},
        {lgSpa, "hablar", "hablo", "", "hablado", "hablando", false},
        {lgLat, "hortari", "hortor", "", "hortatus", "hortandi", true},
    };
    for (const Case& c : cases) {
        const char* verb = c.verb;
        ASSERT_TRUE(funcConjugate(c.lang, QString::fromUtf8(verb), vcActive, false, false, true)) << verb;
        // A reference, not a copy: it has to be read before the next conjugation in this language.
        const TConjugation& r = conjugationResult(c.lang);
        EXPECT_EQ(r.language, c.lang) << verb;
        EXPECT_EQ(r.verb, QString::fromUtf8(verb));
        EXPECT_EQ(r.voice, vcActive) << verb;
        // Stops the test here, since the checks below index forms[0][0].
        ASSERT_FALSE(r.forms.empty()) << verb;
        // Only the end of the cell is compared, so a cell with text ahead of the form, such as a
        // pronoun before "gehe", would pass as well.
        EXPECT_TRUE(r.forms[0][0].endsWith(QString::fromUtf8(c.firstForm))) << verb << ": " << r.forms[0][0].toStdString();
        // Slot 0, person 0 of the result must be the same cell that the accessor finds for mode 0,
        // tense 0, person 0.
        EXPECT_EQ(r.forms[0][0], funcGetForm(c.lang, 0, 0, 0)) << verb;
        EXPECT_EQ(r.auxiliary, QString::fromUtf8(c.auxiliary)) << verb;
        EXPECT_EQ(r.pastParticiple, QString::fromUtf8(c.pastParticiple)) << verb;
        EXPECT_EQ(r.gerund, QString::fromUtf8(c.gerund)) << verb;
        // Each language keeps this fact in its own field: "hortari" is checked by latin.deponent,
        // "go" by irregular, "lopen" by strong. The Romance verbs also read strong and expect
        // false.
        const bool flag = c.lang == lgLat ? r.latin.deponent : c.lang == lgEng ? r.irregular : r.strong;
        EXPECT_EQ(flag, c.strongOrIrregular) << verb;
    }
}

TEST_F(ConjugationResult, TheVoiceLeavesNothingBehind)
{
    const std::pair<TLanguage, const char*> verbs[] = {{lgGer, "loben"},  {lgDut, "werken"},   {lgEng, "see"},
                                                      {lgFra, "aimer"},  {lgIta, "lodare"},  {lgPor, "amar"},
                                                      {lgSpa, "amar"},   {lgLat, "amare"}};
    for (const auto& [lang, verb] : verbs) {
        const QString v = QString::fromUtf8(verb);
        ASSERT_TRUE(funcConjugate(lang, v, vcActive, false, false, true)) << verb;
        // Copied at once, because the passive run that follows overwrites the forms.
        const Snapshot active(conjugationResult(lang));
        ASSERT_TRUE(funcConjugate(lang, v, vcPassive, false, false, true)) << verb;
        const Snapshot passive(conjugationResult(lang));
        EXPECT_EQ(passive.facts.voice, vcPassive) << verb;
        // Without a real difference between the voices, the comparison after the third run would
        // prove nothing.
        EXPECT_NE(passive.forms, active.forms) << verb;
        ASSERT_TRUE(funcConjugate(lang, v, vcActive, false, false, true)) << verb;
        // The third run repeats the first, so whatever the passive run left behind shows up as a
        // difference from the first snapshot.
        expectSame(Snapshot(conjugationResult(lang)), active, verb);
    }
}

TEST_F(ConjugationResult, ReadAfterAnotherLanguageConjugatedIsStillItsOwn)
{
    ASSERT_TRUE(funcConjugate(lgGer, QStringLiteral("gehen"), vcPassive, false, false, true));
    const Snapshot german(conjugationResult(lgGer));
    // Conjugated again because taking the snapshot has already read the first result. This second
    // one is still unread when French conjugates, so a part filled in only on reading would be
    // filled after the change of language.
    ASSERT_TRUE(funcConjugate(lgGer, QStringLiteral("gehen"), vcPassive, false, false, true));
    ASSERT_TRUE(funcConjugate(lgFra, QStringLiteral("aller"), vcActive, false, false, true));
    const Snapshot french(conjugationResult(lgFra));
    // Read only now: the German result is still German, and reading it
    // changes nothing of the French.
    expectSame(Snapshot(conjugationResult(lgGer)), german, "gehen");
    expectSame(Snapshot(conjugationResult(lgFra)), french, "aller");
    // Fixed values as well, since two snapshots that were wrong in the same way would still agree.
    EXPECT_EQ(conjugationResult(lgFra).auxiliary, QStringLiteral("être"));
    EXPECT_EQ(conjugationResult(lgFra).irregularModel, QStringLiteral("aller"));
}

TEST_F(ConjugationResult, NothingOfAnEarlierVerbStaysInTheNextResult)
{
    // An instance that conjugated an irregular verb hands over, for the next
    // verb, the same marks and keys as a fresh instance: for a regular verb,
    // and for a verb that cannot be conjugated at all.
    struct Case {
        TLanguage lang;
        const char* before;   // irregular, with many marks
        const char* verb;
    };
    // Dutch has no row with an empty verb: its own tests expect such a call to keep the pattern
    // key of the verb before.
    const Case cases[] = {
        {lgGer, "gehen", "lieben"},   {lgDut, "lopen", "werken"},   {lgEng, "go", "walk"},
        {lgFra, "aller", "parler"},   {lgIta, "andare", "parlare"}, {lgPor, "ter", "falar"},
        {lgSpa, "tener", "hablar"},   {lgLat, "ferre", "amare"},    {lgFra, "aller", ""},
        {lgIta, "andare", ""},        {lgPor, "ter", ""},           {lgSpa, "tener", ""},
        {lgFra, "aller", "xyz"},      {lgIta, "andare", "xyz"},     {lgPor, "ter", "xyz"},
        {lgSpa, "tener", "xyz"}};
    for (const Case& c : cases) {
        // Both verbs of a row run in the same voice, because first is copied from rq.
        for (TVoice voice : {vcActive, vcPassive}) {
            const std::string what = std::string(c.before) + " then '" + c.verb + "'";
            TConjugationRequest rq;
            rq.voice = voice;
            rq.verb = QString::fromUtf8(c.verb);
            // The yardstick is an instance that has conjugated nothing before, so the expected
            // values need not be written out.
            const std::unique_ptr<TEngine> fresh = makeEngine(c.lang);
            // A copy of the facts, but its forms remain a view; they are not compared below.
            const TConjugation expected = fresh->conjugate(rq);

            const std::unique_ptr<TEngine> used = makeEngine(c.lang);
            TConjugationRequest first = rq;
            first.verb = QString::fromUtf8(c.before);
            // If the irregular verb failed, there might be no marks to carry over and the row
            // would test nothing.
            ASSERT_TRUE(used->conjugate(first).ok) << what;
            const TConjugation& r = used->conjugate(rq);
            // Compared with the fresh instance instead of being required to be true, as some rows
            // hold verbs that fail.
            EXPECT_EQ(r.ok, expected.ok) << what;
            EXPECT_EQ(r.irregularMarks, expected.irregularMarks) << what;
            EXPECT_EQ(r.irregularMarksNonFinite, expected.irregularMarksNonFinite) << what;
            EXPECT_EQ(r.patternKey, expected.patternKey) << what;
            EXPECT_EQ(r.conjugationGroup, expected.conjugationGroup) << what;
            EXPECT_EQ(r.irregularModel, expected.irregularModel) << what;
        }
    }
}

} // namespace
