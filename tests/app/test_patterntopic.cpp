// Choice of the verb-table help page from what an engine found out about a verb.
#include "appcore/patterntopic.h"
#include "appcore/common.h"
#include "engines/dutch.h"
#include "engines/german.h"
#include "engines/langmodule.h"
#include "engines/latein.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// One table row: the callback edits a neutral set of facts, and page is the name the rules must
// then return. The name is printed on failure, since the loop gives no other hint which row broke.
struct PageCase {
    const char* name;
    TLanguage lang;
    std::function<void(TTopicFacts&)> facts;
    QString page;
};

// Builds facts for a verb that is neither reflexive nor passive unless the caller says so. The
// default "-" in specials means no special pattern, and the empty group keeps the group rules from
// matching.
TTopicFacts facts(const QString& verb, const QString& key, const QString& group = QString(),
                    const QString& specials = QStringLiteral("-"))
{
    TTopicFacts f;
    f.verb = verb;
    f.patternKey = key;
    f.conjugationGroup = group;
    f.specials = specials;
    return f;
}

class PatternPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The UI language has to be chosen before the texts are loaded, because the table test
        // compares specials with a UI text.
        setUiGerman(false);
        procSetLanguageTexts();
    }
};

TEST_F(PatternPage, ReflexiveAndPassiveComeFirstExceptInLatin)
{
    TTopicFacts f = facts(QStringLiteral("sich waschen"), QStringLiteral("waschen"));
    f.reflexive = true;
    // Both flags are set, so the first result shows that reflexive wins over passive. Once
    // reflexive is cleared, the passive page appears, for German and Spanish alike.
    f.buildPassive = true;
    EXPECT_EQ(funcPatternPage(lgGer, f), "common_reflx_example");
    f.reflexive = false;
    EXPECT_EQ(funcPatternPage(lgGer, f), "common_pass_example");
    EXPECT_EQ(funcPatternPage(lgSpa, f), "common_pass_example");

    TTopicFacts lat = facts(QStringLiteral("amare"), QStringLiteral("regular_are"));
    lat.buildPassive = true;
    // Latin has no separate passive or reflexive page. The passive flag picks the digit after the
    // pattern name, 2 for passive and 1 for active, and the reflexive flag, left true in both
    // checks, changes nothing.
    lat.reflexive = true;
    EXPECT_EQ(funcPatternPage(lgLat, lat), "regular_are2");
    lat.buildPassive = false;
    EXPECT_EQ(funcPatternPage(lgLat, lat), "regular_are1");
}

TEST_F(PatternPage, GermanRules)
{
    bool strong = false;
    std::array<bool, SpellingFlagCountGer> spelling{};
    // The lambda shares strong and spelling with the adjust callbacks by reference. It clears both
    // before calling adjust, so each case sees just the flags it sets itself; clearing after
    // adjust would wipe the case's own input.
    auto ger = [&](const QString& verb, const QString& key, auto&& adjust) {
        TTopicFacts f = facts(verb, key);
        strong = false;
        spelling.fill(false);
        adjust(f);
        return funcPatternPageGer(f, strong, spelling);
    };
    auto none = [](TTopicFacts&) {};
    // Model names lose umlauts and ß.
    EXPECT_EQ(ger(QStringLiteral("beißen"), QStringLiteral("beißen"), none), "beissen");
    EXPECT_EQ(ger(QStringLiteral("dürfen"), QStringLiteral("dürfen"), none), "duerfen");
    // Marked names also apply by the verb itself; unmarked ones do not.
    EXPECT_EQ(ger(QStringLiteral("befehlen"), QStringLiteral("fehlen"), none), "befehlen");
    // The verb is geben but the key is not, and geben is not a marked name, so no model page
    // applies. With no flags and no group either, the result is empty.
    EXPECT_EQ(ger(QStringLiteral("geben"), QStringLiteral("xgeben"), none), "");
    // Spelling and strong-verb table, in order.
    EXPECT_EQ(ger(QStringLiteral("x"), QStringLiteral("x"), [&](TTopicFacts& f) {
                  // The verb and key "x" match no model, so the flags decide. sfE4 is set too,
                  // which pins that a strong verb with ck => k gets its own page first.
                  strong = true;
                  spelling[sfCKtoK] = true;
                  spelling[sfE4] = true;
              }),
              "exmp7");
    EXPECT_EQ(ger(QStringLiteral("x"), QStringLiteral("x"), [&](TTopicFacts& f) {
                  spelling[sfCKtoK] = true;   // not strong: ck => k alone names no page
                  spelling[sfE2] = true;
              }),
              "exmp2");
    EXPECT_EQ(ger(QStringLiteral("x"), QStringLiteral("x"), [&](TTopicFacts& f) {
                  // A spelling rule goes before the general page for strong verbs: strong alone
                  // gives idx3 further down, but together with sfSZtoSS it gives exmp8.
                  strong = true;
                  spelling[sfSZtoSS] = true;
              }),
              "exmp8");
    EXPECT_EQ(ger(QStringLiteral("x"), QStringLiteral("x"), [&](TTopicFacts& f) {
                  // Both flags are set, so this fixes the result for the pair, not for either flag
                  // alone.
                  strong = true;
                  spelling[sfTTtoT] = true;
                  spelling[sfPlusT] = true;
              }),
              "exmp6");
    EXPECT_EQ(ger(QStringLiteral("x"), QStringLiteral("x"), [&](TTopicFacts& f) {
                  strong = true;
                  spelling[sfPlusF] = true;
              }),
              "exmp5");
    EXPECT_EQ(ger(QStringLiteral("x"), QStringLiteral("x"), [&](TTopicFacts& f) { spelling[sfIeren] = true; }),
              "exmp10");
    EXPECT_EQ(ger(QStringLiteral("x"), QStringLiteral("x"), [&](TTopicFacts& f) { spelling[sfS] = true; }), "exmp9");
    EXPECT_EQ(ger(QStringLiteral("x"), QStringLiteral("x"), [&](TTopicFacts& f) { strong = true; }), "idx3");
    // The conjugation group is the last resort, reached when no model, spelling flag or strong
    // verb has named a page. A group outside the known ones, such as XY below, gives an empty
    // name.
    EXPECT_EQ(ger(QStringLiteral("x"), QStringLiteral("x"), [&](TTopicFacts& f) { f.conjugationGroup = "EN"; }),
              "regular_en");
    EXPECT_EQ(ger(QStringLiteral("x"), QStringLiteral("x"), [&](TTopicFacts& f) { f.conjugationGroup = "(EL)N"; }),
              "regular_eln");
    EXPECT_EQ(ger(QStringLiteral("x"), QStringLiteral("x"), [&](TTopicFacts& f) { f.conjugationGroup = "(ER)N"; }),
              "regular_ern");
    EXPECT_EQ(ger(QStringLiteral("x"), QStringLiteral("x"), [&](TTopicFacts& f) { f.conjugationGroup = "XY"; }), "");
}

TEST_F(PatternPage, OtherLanguagesTable)
{
    // Read here, after SetUp has loaded the texts, so the French row compares with the same
    // wording that the page rule sees.
    const QString irregular = uiTexts().IrregularVerb;
    // The Dutch rows write to this object through a reference, and the loop hands the same object
    // to the page rule, so it must be declared before the table and outlive it.
    TTopicFactsDut dutch;   // what the Dutch page rule reads besides the common facts
    // Many rows exist for the order of the rules. "~es" also contains "~e" but must give rule2,
    // "(ise)" beats the "~e" beside it and gives rule5, and the Portuguese key ir beats its
    // specials "~e..ir 1". Others pin fallbacks: an unknown English special is returned as it
    // stands, and an unknown French group leaves the "-" from specials.
    const PageCase cases[] = {
        {"dutch model", lgDut, [](TTopicFacts& f) { f.patternKey = "zwemmen"; }, "zwemmen"},
        {"dutch marked model by verb", lgDut, [](TTopicFacts& f) { f.verb = "vergeten"; f.patternKey = "geten"; }, "vergeten"},
        {"dutch ablaut 2b", lgDut, [&dutch](TTopicFacts& f) { dutch.ablautClass = true; dutch.ablautCode = "2b"; }, "exmp2b"},
        {"dutch strong 5a", lgDut, [&dutch](TTopicFacts& f) { dutch.strong = true; dutch.ablautCode = "5a"; }, "exmp5a"},
        {"dutch strong no code", lgDut, [&dutch](TTopicFacts& f) { dutch.strong = true; }, "exmp8"},
        {"dutch no ge", lgDut, [&dutch](TTopicFacts& f) { dutch.hasGe = false; dutch.stemEndsD = false; }, "exmp17"},
        {"dutch doubling eren", lgDut, [&dutch](TTopicFacts& f) { dutch.vowelDoubling = true; f.patternKey = "leren"; }, "exmp13"},
        {"dutch doubling other", lgDut, [&dutch](TTopicFacts& f) { dutch.vowelDoubling = true; f.patternKey = "maken2"; }, "exmp12"},
        {"dutch kofschip before stem t", lgDut, [&dutch](TTopicFacts& f) { dutch.kofschipT = true; dutch.stemEndsT = true; }, "exmp9"},
        {"english be", lgEng, [](TTopicFacts& f) { f.patternKey = "be"; }, "common_be"},
        {"english model", lgEng, [](TTopicFacts& f) { f.patternKey = "write"; }, "write"},
        {"english strong", lgEng, [](TTopicFacts& f) { f.specials = "starkes Verb"; }, "idx3"},
        {"english ~es before ~e", lgEng, [](TTopicFacts& f) { f.specials = "~es"; }, "rule2"},
        {"english ise", lgEng, [](TTopicFacts& f) { f.specials = "x (ise) ~e"; }, "rule5"},
        {"english regular", lgEng, [](TTopicFacts& f) { f.specials = "-"; }, "regular"},
        {"english unknown specials", lgEng, [](TTopicFacts& f) { f.specials = "odd"; }, "odd"},
        {"french croître itself", lgFra, [irregular](TTopicFacts& f) { f.specials = irregular; f.patternKey = "croître"; }, "croitre2"},
        {"french croître family", lgFra, [](TTopicFacts& f) { f.specials = "~croître"; f.patternKey = "accroître"; }, "croitre"},
        {"french e..er", lgFra, [](TTopicFacts& f) { f.specials = "e..er"; }, "eer"},
        {"french group", lgFra, [](TTopicFacts& f) { f.conjugationGroup = "IR (finir)"; }, "ir2"},
        {"french unknown group keeps dash", lgFra, [](TTopicFacts& f) { f.conjugationGroup = "??"; }, "-"},
        {"french model", lgFra, [](TTopicFacts& f) { f.specials = "~prendre"; }, "prendre"},
        {"italian maledire", lgIta, [](TTopicFacts& f) { f.specials = "~maledire"; }, "benedire"},
        {"italian two patterns", lgIta, [](TTopicFacts& f) { f.specials = "~care/~gare"; }, "care"},
        {"italian group", lgIta, [](TTopicFacts& f) { f.conjugationGroup = "IRE (isc)"; }, "ire2"},
        {"portuguese ir key", lgPor, [](TTopicFacts& f) { f.patternKey = "ir"; f.specials = "~e..ir 1"; }, "ir2"},
        {"portuguese contains", lgPor, [](TTopicFacts& f) { f.specials = "~e..ir 2"; }, "eir2"},
        {"portuguese çar", lgPor, [](TTopicFacts& f) { f.specials = "~çar"; }, "car2"},
        {"portuguese group", lgPor, [](TTopicFacts& f) { f.conjugationGroup = "ER"; }, "er"},
        {"spanish key", lgSpa, [](TTopicFacts& f) { f.patternKey = "decir"; }, "decir1"},
        {"spanish e+ir (2)", lgSpa, [](TTopicFacts& f) { f.specials = "~e+ir (2)"; }, "eirx2"},
        {"spanish escer", lgSpa, [](TTopicFacts& f) { f.specials = "a/e/ocer"; f.patternKey = "crescer"; }, "ecer"},
        {"spanish ocer", lgSpa, [](TTopicFacts& f) { f.specials = "a/e/ocer"; f.patternKey = "conocer"; }, "ocer"},
        {"spanish a/e/ocer no ending", lgSpa, [](TTopicFacts& f) { f.specials = "a/e/ocer"; f.patternKey = "acerxx"; }, "a/e/ocer"},
        {"spanish ver last", lgSpa, [](TTopicFacts& f) { f.specials = "~prever"; }, "ver2"},
        {"latin deponent by verb", lgLat, [](TTopicFacts& f) { f.verb = "hortari"; }, "hortari"},
        {"latin deponent class", lgLat,
         [](TTopicFacts& f) {
             // The key is the same as in the next row, which expects regular_cons1. The difference
             // comes from the engine: conjugating hortari leaves it in a deponent state that the
             // page rule reads, although f.verb is still "verb".
             f.patternKey = "regular_konsonant. Konj.";
             funcConjugate(lgLat, QStringLiteral("hortari"), vcActive, false, false, true);   // a deponent
         },
         "common_5"},
        {"latin consonant", lgLat, [](TTopicFacts& f) { f.patternKey = "regular_konsonant. Konj."; }, "regular_cons1"},
        {"latin defective like odisse", lgLat, [](TTopicFacts& f) { f.patternKey = "meminisse"; }, "odisse"},
        {"latin compound base", lgLat, [](TTopicFacts& f) { f.patternKey = "ducere"; f.buildPassive = true; }, "ducere2"},
        {"latin ferre", lgLat, [](TTopicFacts& f) { f.verb = "ferre"; }, "ferre1"},
        {"latin list", lgLat, [](TTopicFacts& f) { f.patternKey = "irregular_kurzvok. i-Konj."; }, "list_shortvoc"},
        {"latin specials", lgLat, [](TTopicFacts& f) { f.specials = "something"; f.patternKey = "?"; }, "something"},
    };
    for (const PageCase& c : cases) {
        TTopicFacts f = facts(QStringLiteral("verb"), QStringLiteral("key"));
        // Without this reset a row would inherit the Dutch facts of the one before: the code "5a"
        // would still be there when "dutch strong no code" expects exmp8.
        dutch = TTopicFactsDut();
        // Clears the deponent state that the hortari row leaves in the Latin engine. It has to run
        // before c.facts, since that row conjugates its own verb there and would otherwise lose
        // its effect.
        funcConjugate(lgLat, QStringLiteral("amare"), vcActive, false, false, true);   // not a deponent
        c.facts(f);
        // The Dutch rule is called directly because it needs the extra facts; the other languages
        // go through the common entry point.
        const QString page = c.lang == lgDut ? funcPatternPageDut(f, dutch) : funcPatternPage(c.lang, f);
        EXPECT_EQ(page, c.page) << c.name;
    }
}

TEST(PatternTopic, NoLanguageOrUnconjugableVerbGivesNoTopic)
{
    // The verb itself is a valid Latin one, so the empty result is due to the language value. Qt
    // treats null and empty strings as equal here, so either would pass.
    EXPECT_EQ(funcGetPatternTopic(TLanguage(8), QStringLiteral("amare"), vcActive), QString());
    EXPECT_EQ(funcGetPatternTopic(NoLanguage, QStringLiteral("amare"), vcActive), QString());
    // A language whose engine cannot conjugate the verb opens no topic.
    for (TLanguage lang : AllLanguages)
        if (!engineAvailable(lang)) { EXPECT_EQ(funcGetPatternTopic(lang, QStringLiteral("xyz"), vcActive), QString()) << lang; }
}

} // namespace

namespace {

// Through the German engine: the facts it leaves after conjugating decide.
class GermanTopic : public ::testing::Test {
protected:
    void SetUp() override
    {
        setUiGerman(false);
        procSetLanguageTexts();
        // The settings file must be in place before procLoadSettings runs for German.
        env.copyShipped(QStringLiteral("flexoro_settings.ger"));
        procLoadSettings(lgGer);
    }
    // As a member it is built before SetUp and destroyed after the test body, so each test gets
    // its own environment.
    TestEnv env;
};

TEST_F(GermanTopic, TopicsOfConjugatedVerbs)
{
    // Here nothing is preset: the call conjugates the verb, picks the page from the resulting
    // facts and puts IDH_ger_ in front. So beißen gives the page beissen and the topic
    // IDH_ger_beissen.
    EXPECT_EQ(funcGetPatternTopic(lgGer, QStringLiteral("beißen"), vcActive), "IDH_ger_beissen");
    EXPECT_EQ(funcGetPatternTopic(lgGer, QStringLiteral("befehlen"), vcActive), "IDH_ger_befehlen");
    EXPECT_EQ(funcGetPatternTopic(lgGer, QStringLiteral("sich waschen"), vcActive), "IDH_ger_common_reflx_example");
    EXPECT_EQ(funcGetPatternTopic(lgGer, QStringLiteral("machen"), vcActive), "IDH_ger_regular_en");
    // The same verb as above, but the passive voice is checked before the group, so the regular_en
    // page is not reached.
    EXPECT_EQ(funcGetPatternTopic(lgGer, QStringLiteral("machen"), vcPassive), "IDH_ger_common_pass_example");
}

} // namespace
