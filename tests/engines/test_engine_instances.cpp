// Engines as objects: a conjugation asked of an engine instance hands back
// its result, the same as the routines by language give; the pattern object
// comes with the result when it is asked for; and two instances of an engine
// written as a class keep their own working state.
#include "appcore/common.h"
#include "appcore/settings.h"
#include "language/conjresults.h"
#include "language/verbext.h"
#include "engines/langmodule.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Makes all languages ready before each test, since the tests go through engines of several
// languages in one run.
class EngineInstances : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The UI language is fixed before the texts are set, so the tests do not depend on a
        // language chosen earlier.
        setUiGerman(false);
        procSetLanguageTexts();
        for (TLanguage lang : AllLanguages) {
            // The settings file is put in place first, then the tables are set up, and the
            // settings are loaded last.
            env.copyShipped(settingsFileName(lang));
            procInitTables(lang);
            procLoadSettings(lang);
        }
    }
    // A plain call asks for the active voice without the pattern object; fields not named here
    // keep the defaults of TConjugationRequest.
    static TConjugationRequest request(const char* verb, TVoice voice = vcActive, bool withPattern = false)
    {
        TConjugationRequest rq;
        rq.verb = QString::fromUtf8(verb);
        rq.voice = voice;
        rq.withPattern = withPattern;
        return rq;
    }
    // Every cell of the moods with persons, as the engine shows them.
    static std::vector<QString> cells(const TEngine& engine)
    {
        // The cells lie flat, with the person running fastest: cell (m, t, p) is at (m *
        // TenseCount + t) * PersonCount + p. Two lists are equal only if each cell agrees at its
        // own place.
        std::vector<QString> all;
        for (TMode m = 0; m < ModeCount; ++m)
            for (TTense t = 0; t < TenseCount; ++t)
                for (TPerson p = 0; p < PersonCount; ++p) all.push_back(engine.form(m, t, p));
        return all;
    }
    TestEnv env;
};

struct Verbs {
    TLanguage lang;
    // It has to conjugate in the active and in the passive, since the first test asks for both.
    const char* first;    // a verb of the language
    // Used where two instances run side by side. It must differ from first in its shown forms, or
    // that test could not tell the instances apart.
    const char* second;   // another one, with other forms
};
// Each entry carries its language, so the order is free.
const Verbs verbs[] = {{lgGer, "gehen", "sich waschen"}, {lgDut, "lopen", "werken"}, {lgEng, "go", "wash oneself"},
                       {lgFra, "aller", "finir"},        {lgIta, "andare", "finire"}, {lgPor, "falar", "ter"},
                       {lgSpa, "hablar", "tener"},       {lgLat, "amare", "hortari"}};

// The instance goes first and its answers are copied; then the shared engine conjugates the same
// verb, and its answers are compared with the copies.
TEST_F(EngineInstances, AnInstanceGivesWhatTheRoutinesByLanguageGive)
{
    for (const Verbs& v : verbs) {
        for (TVoice voice : {vcActive, vcPassive}) {
            const std::unique_ptr<TEngine> engine = makeEngine(v.lang);
            ASSERT_EQ(engine->language(), v.lang);
            // r refers to the result held by the engine and is not a copy, so what is needed later
            // is taken out of it before funcConjugate runs. Engines that share module state could
            // otherwise be compared with themselves.
            const TConjugation& r = engine->conjugate(request(v.first, voice));
            ASSERT_TRUE(r.ok) << v.first;
            EXPECT_EQ(r.language, v.lang) << v.first;
            EXPECT_EQ(r.voice, voice) << v.first;
            const std::vector<TPersonForms> forms(r.forms.begin(), r.forms.end());
            const std::vector<QString> shown = cells(*engine);
            const bool irregular = resultIrregular(r), reflexive = r.reflexive;

            ASSERT_TRUE(funcConjugate(v.lang, QString::fromUtf8(v.first), voice, false, false, true)) << v.first;
            const TConjugation& shared = conjugationResult(v.lang);
            EXPECT_TRUE(shared.ok) << v.first;
            // The stored forms are compared here, and the cells as shown on the next line.
            EXPECT_EQ(std::vector<TPersonForms>(shared.forms.begin(), shared.forms.end()), forms) << v.first;
            EXPECT_EQ(cells(languageEngine(v.lang)), shown) << v.first;
            // Index 2 is mode 0, tense 0, person 2: (0 * TenseCount + 0) * PersonCount + 2.
            EXPECT_EQ(funcGetForm(v.lang, 0, 0, 2), shown[2]) << v.first;
            EXPECT_EQ(lastVerbIrregular(v.lang), irregular) << v.first;
            EXPECT_EQ(lastVerbReflexive(v.lang), reflexive) << v.first;
        }
        const std::unique_ptr<TEngine> engine = makeEngine(v.lang);
        // An empty verb is refused by both routes. The instance gets an empty string, the routine
        // a null QString.
        EXPECT_FALSE(engine->conjugate(request("")).ok) << v.first;
        EXPECT_FALSE(funcConjugate(v.lang, QString(), vcActive, false, false, true)) << v.first;
    }
}

TEST_F(EngineInstances, ThePatternObjectComesWhenAskedFor)
{
    for (const Verbs& v : verbs) {
        const std::unique_ptr<TEngine> engine = makeEngine(v.lang);
        const TConjugation& plain = engine->conjugate(request(v.first));
        ASSERT_TRUE(plain.ok) << v.first;
        // Copied before the second call, because that call works on the same engine and plain
        // refers to its result.
        const QString description = plain.pattern().Description;
        const TConjugation& asked = engine->conjugate(request(v.first, vcActive, true));
        ASSERT_TRUE(asked.ok) << v.first;
        EXPECT_FALSE(asked.pattern().Description.isEmpty()) << v.first;
        EXPECT_FALSE(asked.pattern().Stem.isEmpty()) << v.first;
        // A language with makeEngine has an engine class of its own; the others run on the older
        // routines.
        if (languageModule(v.lang).makeEngine) {
            // An engine of its own builds it only when asked.
            EXPECT_TRUE(description.isEmpty()) << v.first;
            EXPECT_NE(asked.patternObject, nullptr) << v.first;
        } else {
            // The older routines fill in the pattern either way, so asking for it changes nothing.
            EXPECT_EQ(description, asked.pattern().Description) << v.first;
        }
    }
}

TEST_F(EngineInstances, TwoInstancesOfAnEngineKeepTheirOwnState)
{
    for (const Verbs& v : verbs) {
        if (!languageModule(v.lang).makeEngine) continue;   // the older routines share module state
        const std::unique_ptr<TEngine> a = makeEngine(v.lang), b = makeEngine(v.lang);
        ASSERT_TRUE(a->conjugate(request(v.first, vcActive, true)).ok) << v.first;
        const std::vector<QString> first = cells(*a);
        // A copy by value; the checks at the end read the result of a again and hold it against
        // this one.
        const TConjugation copy = a->result();
        const std::vector<TPersonForms> forms(copy.forms.begin(), copy.forms.end());
        const QString description = a->result().pattern().Description;

        // Verb and voice both differ from those of a, and the shared engine then does the same, so
        // either could disturb a.
        ASSERT_TRUE(b->conjugate(request(v.second, vcPassive, true)).ok) << v.second;
        ASSERT_TRUE(funcConjugate(v.lang, QString::fromUtf8(v.second), vcPassive, false, false, false)) << v.second;
        // Without a real difference between the two verbs, the checks that follow would prove
        // nothing.
        EXPECT_NE(cells(*b), first) << v.second;

        // a is not asked to conjugate again; its cells must still come from the first call.
        EXPECT_EQ(cells(*a), first) << v.first;
        const TConjugation& r = a->result();
        EXPECT_EQ(std::vector<TPersonForms>(r.forms.begin(), r.forms.end()), forms) << v.first;
        EXPECT_EQ(r.verb, QString::fromUtf8(v.first));
        EXPECT_EQ(r.voice, vcActive) << v.first;
        EXPECT_EQ(r.irregularMarks, copy.irregularMarks) << v.first;
        EXPECT_EQ(r.irregularMarksNonFinite, copy.irregularMarksNonFinite) << v.first;
        EXPECT_EQ(r.irregularModel, copy.irregularModel) << v.first;
        EXPECT_EQ(r.patternKey, copy.patternKey) << v.first;
        EXPECT_EQ(r.conjugationGroup, copy.conjugationGroup) << v.first;
        EXPECT_EQ(r.reflexive, copy.reflexive) << v.first;
        EXPECT_EQ(r.auxiliary, copy.auxiliary) << v.first;
        EXPECT_EQ(r.principalParts, copy.principalParts) << v.first;
        EXPECT_EQ(r.pastParticiple, copy.pastParticiple) << v.first;
        EXPECT_EQ(r.pattern().Description, description) << v.first;
    }
}

} // namespace

// Each instance conjugates with the settings it was made with: another
// instance's settings and those the program holds for the shared engine
// change nothing in it, and the shared engine follows the program's.
TEST_F(EngineInstances, AnInstanceKeepsItsOwnSettings)
{
    struct Case {
        TLanguage lang;
        const char* valueName;
        const char* verb;
        TMode mode;
        TTense tense;
        TPerson person;
        // The form expected with the switch off; on is the same cell with it on.
        const char* off;
        const char* on;
    };
    const Case cases[] = {
        {lgGer, "KonjAltGer", "spielen", 1, 0, 0, "spiele", "möge spielen"},
        {lgGer, "KeepSSGer", "messen", 0, 1, 0, "maß", "mass"},
        {lgEng, "USEnglish", "cancel", 0, 1, 0, "cancelled", "canceled"},
        {lgPor, "PretPerf", "falar", 0, 4, 0, "tenho falado", "falei"},
        {lgPor, "SameSingularPor", "querer", 0, 0, 1, "queres", "quer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.valueName);
        TEngineSettings on;
        // engineSwitchField gives a pointer to the switch, checked here before the next line
        // writes through it.
        ASSERT_TRUE(engineSwitchField(on, c.lang, c.valueName));
        *engineSwitchField(on, c.lang, c.valueName) = true;
        // Both engines are made before programOn turns the program's switch on, so plain has to
        // keep the off form while the shared engine gives the on form.
        const std::unique_ptr<TEngine> plain = makeEngine(c.lang);
        const std::unique_ptr<TEngine> switched = makeEngine(c.lang, on);
        TSwitchGuard programOn(c.lang, c.valueName, true);
        ASSERT_TRUE(plain->conjugate(request(c.verb)).ok);
        ASSERT_TRUE(switched->conjugate(request(c.verb)).ok);
        EXPECT_EQ(plain->form(c.mode, c.tense, c.person).toStdString(), c.off);
        EXPECT_EQ(switched->form(c.mode, c.tense, c.person).toStdString(), c.on);
        ASSERT_TRUE(funcConjugate(c.lang, QString::fromUtf8(c.verb), vcActive, false, false, true));
        EXPECT_EQ(funcGetForm(c.lang, c.mode, c.tense, c.person).toStdString(), c.on);
    }
    // The guards gave the program's switches back.
    EXPECT_EQ(programSettings(), TSettings{});
    // Restoring the switches must also reach the shared engine, not only the program's settings.
    EXPECT_EQ(languageEngine(lgGer).settings(), TEngineSettings{});
}
