// Choice of the verb-table help page from what an engine found out about a verb.
#include "app/core/patterntopic.h"
#include "engines/langmodule.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

struct PageCase {
    const char* name;
    TLanguage lang;
    std::function<void(TPatternFacts&)> facts;
    QString page;
};

TPatternFacts facts(const QString& verb, const QString& key, const QString& group = QString(),
                    const QString& specials = QStringLiteral("-"))
{
    TPatternFacts f;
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
        UiGerman = false;
        procSetLanguageTexts();
    }
};

TEST_F(PatternPage, ReflexiveAndPassiveComeFirstExceptInLatin)
{
    TPatternFacts f = facts(QStringLiteral("sich waschen"), QStringLiteral("waschen"));
    f.reflexive = true;
    f.buildPassive = true;
    EXPECT_EQ(funcPatternPage(lgGer, f), "common_reflx_example");
    f.reflexive = false;
    EXPECT_EQ(funcPatternPage(lgGer, f), "common_pass_example");
    EXPECT_EQ(funcPatternPage(lgSpa, f), "common_pass_example");

    TPatternFacts lat = facts(QStringLiteral("amare"), QStringLiteral("regular_are"));
    lat.buildPassive = true;
    lat.reflexive = true;
    EXPECT_EQ(funcPatternPage(lgLat, lat), "regular_are2");
    lat.buildPassive = false;
    EXPECT_EQ(funcPatternPage(lgLat, lat), "regular_are1");
}

TEST_F(PatternPage, GermanRules)
{
    auto ger = [](const QString& verb, const QString& key, auto&& adjust) {
        TPatternFacts f = facts(verb, key);
        adjust(f);
        return funcPatternPage(lgGer, f);
    };
    auto none = [](TPatternFacts&) {};
    // Model names lose umlauts and ß.
    EXPECT_EQ(ger(QStringLiteral("beißen"), QStringLiteral("beißen"), none), "beissen");
    EXPECT_EQ(ger(QStringLiteral("dürfen"), QStringLiteral("dürfen"), none), "duerfen");
    // Marked names also apply by the verb itself; unmarked ones do not.
    EXPECT_EQ(ger(QStringLiteral("befehlen"), QStringLiteral("fehlen"), none), "befehlen");
    EXPECT_EQ(ger(QStringLiteral("geben"), QStringLiteral("xgeben"), none), "");
    // Spelling and strong-verb table, in order.
    EXPECT_EQ(ger(QStringLiteral("x"), QStringLiteral("x"), [](TPatternFacts& f) {
                  f.strongGer = true;
                  f.spellingGer[sgCK] = true;
                  f.spellingGer[sgE4] = true;
              }),
              "exmp7");
    EXPECT_EQ(ger(QStringLiteral("x"), QStringLiteral("x"), [](TPatternFacts& f) {
                  f.spellingGer[sgCK] = true;   // not strong: ck => k alone names no page
                  f.spellingGer[sgE2] = true;
              }),
              "exmp2");
    EXPECT_EQ(ger(QStringLiteral("x"), QStringLiteral("x"), [](TPatternFacts& f) {
                  f.strongGer = true;
                  f.spellingGer[sgSzToSS] = true;
              }),
              "exmp8");
    EXPECT_EQ(ger(QStringLiteral("x"), QStringLiteral("x"), [](TPatternFacts& f) {
                  f.strongGer = true;
                  f.spellingGer[sgTT] = true;
                  f.spellingGer[sgPlusT] = true;
              }),
              "exmp6");
    EXPECT_EQ(ger(QStringLiteral("x"), QStringLiteral("x"), [](TPatternFacts& f) {
                  f.strongGer = true;
                  f.spellingGer[sgPlusF] = true;
              }),
              "exmp5");
    EXPECT_EQ(ger(QStringLiteral("x"), QStringLiteral("x"), [](TPatternFacts& f) { f.spellingGer[sgIeren] = true; }),
              "exmp10");
    EXPECT_EQ(ger(QStringLiteral("x"), QStringLiteral("x"), [](TPatternFacts& f) { f.spellingGer[sgS] = true; }), "exmp9");
    EXPECT_EQ(ger(QStringLiteral("x"), QStringLiteral("x"), [](TPatternFacts& f) { f.strongGer = true; }), "idx3");
    EXPECT_EQ(ger(QStringLiteral("x"), QStringLiteral("x"), [](TPatternFacts& f) { f.conjugationGroup = "EN"; }),
              "regular_en");
    EXPECT_EQ(ger(QStringLiteral("x"), QStringLiteral("x"), [](TPatternFacts& f) { f.conjugationGroup = "(EL)N"; }),
              "regular_eln");
    EXPECT_EQ(ger(QStringLiteral("x"), QStringLiteral("x"), [](TPatternFacts& f) { f.conjugationGroup = "(ER)N"; }),
              "regular_ern");
    EXPECT_EQ(ger(QStringLiteral("x"), QStringLiteral("x"), [](TPatternFacts& f) { f.conjugationGroup = "XY"; }), "");
}

TEST_F(PatternPage, OtherLanguagesTable)
{
    const QString irregular = UiTexts.IrregularVerb;
    const PageCase cases[] = {
        {"dutch model", lgDut, [](TPatternFacts& f) { f.patternKey = "zwemmen"; }, "zwemmen"},
        {"dutch marked model by verb", lgDut, [](TPatternFacts& f) { f.verb = "vergeten"; f.patternKey = "geten"; }, "vergeten"},
        {"dutch ablaut 2b", lgDut, [](TPatternFacts& f) { f.ablautClassDut = true; f.ablautCodeDut = "2b"; }, "exmp2b"},
        {"dutch strong 5a", lgDut, [](TPatternFacts& f) { f.strongDut = true; f.ablautCodeDut = "5a"; }, "exmp5a"},
        {"dutch strong no code", lgDut, [](TPatternFacts& f) { f.strongDut = true; }, "exmp8"},
        {"dutch no ge", lgDut, [](TPatternFacts& f) { f.hasGe = false; f.stemEndsD = false; }, "exmp17"},
        {"dutch doubling eren", lgDut, [](TPatternFacts& f) { f.vowelDoubling = true; f.patternKey = "leren"; }, "exmp13"},
        {"dutch doubling other", lgDut, [](TPatternFacts& f) { f.vowelDoubling = true; f.patternKey = "maken2"; }, "exmp12"},
        {"dutch kofschip before stem t", lgDut, [](TPatternFacts& f) { f.kofschipT = true; f.stemEndsT = true; }, "exmp9"},
        {"english be", lgEng, [](TPatternFacts& f) { f.patternKey = "be"; }, "common_be"},
        {"english model", lgEng, [](TPatternFacts& f) { f.patternKey = "write"; }, "write"},
        {"english strong", lgEng, [](TPatternFacts& f) { f.specials = "starkes Verb"; }, "idx3"},
        {"english ~es before ~e", lgEng, [](TPatternFacts& f) { f.specials = "~es"; }, "rule2"},
        {"english ise", lgEng, [](TPatternFacts& f) { f.specials = "x (ise) ~e"; }, "rule5"},
        {"english regular", lgEng, [](TPatternFacts& f) { f.specials = "-"; }, "regular"},
        {"english unknown specials", lgEng, [](TPatternFacts& f) { f.specials = "odd"; }, "odd"},
        {"french croître itself", lgFra, [irregular](TPatternFacts& f) { f.specials = irregular; f.patternKey = "croître"; }, "croitre2"},
        {"french croître family", lgFra, [](TPatternFacts& f) { f.specials = "~croître"; f.patternKey = "accroître"; }, "croitre"},
        {"french e..er", lgFra, [](TPatternFacts& f) { f.specials = "e..er"; }, "eer"},
        {"french group", lgFra, [](TPatternFacts& f) { f.conjugationGroup = "IR (finir)"; }, "ir2"},
        {"french unknown group keeps dash", lgFra, [](TPatternFacts& f) { f.conjugationGroup = "??"; }, "-"},
        {"french model", lgFra, [](TPatternFacts& f) { f.specials = "~prendre"; }, "prendre"},
        {"italian maledire", lgIta, [](TPatternFacts& f) { f.specials = "~maledire"; }, "benedire"},
        {"italian two patterns", lgIta, [](TPatternFacts& f) { f.specials = "~care/~gare"; }, "care"},
        {"italian group", lgIta, [](TPatternFacts& f) { f.conjugationGroup = "IRE (isc)"; }, "ire2"},
        {"portuguese ir key", lgPor, [](TPatternFacts& f) { f.patternKey = "ir"; f.specials = "~e..ir 1"; }, "ir2"},
        {"portuguese contains", lgPor, [](TPatternFacts& f) { f.specials = "~e..ir 2"; }, "eir2"},
        {"portuguese çar", lgPor, [](TPatternFacts& f) { f.specials = "~çar"; }, "car2"},
        {"portuguese group", lgPor, [](TPatternFacts& f) { f.conjugationGroup = "ER"; }, "er"},
        {"spanish key", lgSpa, [](TPatternFacts& f) { f.patternKey = "decir"; }, "decir1"},
        {"spanish e+ir (2)", lgSpa, [](TPatternFacts& f) { f.specials = "~e+ir (2)"; }, "eirx2"},
        {"spanish escer", lgSpa, [](TPatternFacts& f) { f.specials = "a/e/ocer"; f.patternKey = "crescer"; }, "ecer"},
        {"spanish ocer", lgSpa, [](TPatternFacts& f) { f.specials = "a/e/ocer"; f.patternKey = "conocer"; }, "ocer"},
        {"spanish a/e/ocer no ending", lgSpa, [](TPatternFacts& f) { f.specials = "a/e/ocer"; f.patternKey = "acerxx"; }, "a/e/ocer"},
        {"spanish ver last", lgSpa, [](TPatternFacts& f) { f.specials = "~prever"; }, "ver2"},
        {"latin deponent by verb", lgLat, [](TPatternFacts& f) { f.verb = "hortari"; }, "hortari"},
        {"latin deponent class", lgLat, [](TPatternFacts& f) { f.patternKey = "regular_konsonant. Konj."; f.deponentLat = true; }, "common_5"},
        {"latin consonant", lgLat, [](TPatternFacts& f) { f.patternKey = "regular_konsonant. Konj."; }, "regular_cons1"},
        {"latin compound base", lgLat, [](TPatternFacts& f) { f.patternKey = "ducere"; f.buildPassive = true; }, "ducere2"},
        {"latin ferre", lgLat, [](TPatternFacts& f) { f.verb = "ferre"; }, "ferre1"},
        {"latin list", lgLat, [](TPatternFacts& f) { f.patternKey = "irregular_kurzvok. i-Konj."; }, "list_shortvoc"},
        {"latin specials", lgLat, [](TPatternFacts& f) { f.specials = "something"; f.patternKey = "?"; }, "something"},
    };
    for (const PageCase& c : cases) {
        TPatternFacts f = facts(QStringLiteral("verb"), QStringLiteral("key"));
        c.facts(f);
        EXPECT_EQ(funcPatternPage(c.lang, f), c.page) << c.name;
    }
}

TEST(PatternTopic, NoLanguageOrUnconjugableVerbGivesNoTopic)
{
    EXPECT_EQ(funcGetPatternTopic(8, QStringLiteral("amare")), QString());
    EXPECT_EQ(funcGetPatternTopic(-1, QStringLiteral("amare")), QString());
    // A language whose engine cannot conjugate the verb opens no topic.
    for (TLanguage lang : AllLanguages)
        if (!engineAvailable(lang)) EXPECT_EQ(funcGetPatternTopic(lang, QStringLiteral("xyz")), QString()) << lang;
}

} // namespace

namespace {

// Through the German engine: the facts it leaves after conjugating decide.
class GermanTopic : public ::testing::Test {
protected:
    void SetUp() override
    {
        UiGerman = false;
        procSetLanguageTexts();
        env.copyShipped(QStringLiteral("flexoro_settings.ger"));
        procLoadSettings(lgGer);
        BuildPassive = false;
    }
    void TearDown() override { BuildPassive = false; }
    TestEnv env;
};

TEST_F(GermanTopic, TopicsOfConjugatedVerbs)
{
    EXPECT_EQ(funcGetPatternTopic(lgGer, QStringLiteral("beißen")), "IDH_ger_beissen");
    EXPECT_EQ(funcGetPatternTopic(lgGer, QStringLiteral("befehlen")), "IDH_ger_befehlen");
    EXPECT_EQ(funcGetPatternTopic(lgGer, QStringLiteral("sich waschen")), "IDH_ger_common_reflx_example");
    EXPECT_EQ(funcGetPatternTopic(lgGer, QStringLiteral("machen")), "IDH_ger_regular_en");
    BuildPassive = true;
    EXPECT_EQ(funcGetPatternTopic(lgGer, QStringLiteral("machen")), "IDH_ger_common_pass_example");
}

} // namespace
