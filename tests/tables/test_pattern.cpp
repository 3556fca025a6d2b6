// Pattern lines of the builders whose engines are built.
#include "appcore/verbset.h"
#include "engines/langmodule.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/uitext.h"
#include "tables/core/pattern.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

namespace {

class PatternTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setUiGerman(false);
        procSetLanguageTexts();
        for (TLanguage lang : {lgDut, lgEng, lgPor, lgIta, lgLat}) {
            env.copyShipped(QStringLiteral("flexoro_settings.") + LanguageSuffixes[lang]);
            procLoadSettings(lang);
        }
    }
    TVerbSet verbs;
    TPatternResult build(TLanguage lang, const char* verb, int mode, int tense, bool irregular = false, TVoice voice = vcActive)
    {
        verbs.VerbLists[lang] = QStringList{QString::fromUtf8(verb)};
        TPatternRequest rq;
        rq.mode = mode;
        rq.tense = tense;
        rq.showIrregular = irregular;
        rq.voice = voice;
        TPatternResult r;
        EXPECT_TRUE(funcBuildPattern(verbs, lang, rq, r)) << verb;
        return r;
    }
    TestEnv env;
    MessageRecorder messages;
};

// The pattern of a verb after a training row of the third person only
// (gebeuren) keeps its first and second persons.
TEST_F(PatternTest, ARowConjugatedBeforeLeavesTheVerbsLinesWhole)
{
    QStringList row(LanguageCount);
    row[lgDut] = QStringLiteral("gebeuren");
    ASSERT_TRUE(funcConjugateRow(lgDut, row, vcActive, false, false, true));
    ASSERT_EQ(funcGetForm(lgDut, 0, 2, 0), QStringLiteral("-"));
    EXPECT_EQ(build(lgDut, "werken", 0, 2).lines[0], QStringLiteral("ik zal + Verb"));
}

TEST_F(PatternTest, DutchEnglishAndPortugueseLines)
{
    const TPatternResult dut = build(lgDut, "werken", 0, 2);
    EXPECT_EQ(dut.lines[0], QStringLiteral("ik zal + Verb"));
    EXPECT_EQ(build(lgDut, "werken", 3, 1).lines[0].left(4), QStringLiteral("ge +"));

    const TPatternResult eng = build(lgEng, "work", 0, 0);
    EXPECT_EQ(eng.lines[0], QStringLiteral("I + Verb"));
    EXPECT_EQ(eng.lines[2], QStringLiteral("he + Verb + s"));
    const TPatternResult went = build(lgEng, "go", 0, 1, true);
    EXPECT_TRUE(went.marks[0]);
    EXPECT_EQ(went.lines[0], QStringLiteral("I went"));

    const TPatternResult por = build(lgPor, "falar", 0, 0);
    EXPECT_EQ(por.lines[0], QStringLiteral("(eu) verb primitive + o"));

    // A row outside the current set is not read.
    TPatternRequest rq;
    rq.verbIndex = 3;
    TPatternResult r;
    EXPECT_FALSE(funcBuildPattern(verbs, lgEng, rq, r));
}

// The reflexive pronouns of the Italian lines: attached to the imperative
// and the gerund, with "ne" on -rsene verbs.
TEST_F(PatternTest, ItalianReflexiveLines)
{
    struct Case {
        const char* verb;
        int mode, tense;
        std::array<const char*, PersonCount> lines;
    };
    const Case cases[] = {
        {"lavarsi", 5, 0,
         {"-", "verb primitive + ati", "si + verb primitive + i", "verb primitive + iamoci", "verb primitive + atevi", "si + verb primitive + ino"}},
        {"lavarsi", 4, 0,
         {"verb primitive + andosi", "verb primitive + andosi", "verb primitive + andosi", "verb primitive + andosi", "verb primitive + andosi", "verb primitive + andosi"}},
        {"andarsene", 0, 0,
         {"(io) me ne + irregular", "(tu) te ne + irregular", "(lui) se ne + irregular", "(noi) ce ne + verb primitive + iamo", "(voi) ve ne + verb primitive + ate", "(loro) se ne + irregular"}},
        {"tornarsene", 5, 0,
         {"-", "verb primitive + atene", "se ne + verb primitive + i", "verb primitive + iamocene", "verb primitive + atevene", "se ne + verb primitive + ino"}},
        {"tornarsene", 4, 0,
         {"verb primitive + andosene", "verb primitive + andosene", "verb primitive + andosene", "verb primitive + andosene", "verb primitive + andosene", "verb primitive + andosene"}},
        {"tornarsene", 4, 1,
         {"essendosene + Participio Passato", "essendosene + Participio Passato", "essendosene + Participio Passato", "essendosene + Participio Passato", "essendosene + Participio Passato", "essendosene + Participio Passato"}},
    };
    for (const Case& c : cases) {
        const TPatternResult r = build(lgIta, c.verb, c.mode, c.tense);
        for (int p = 0; p < PersonCount; ++p)
            EXPECT_EQ(r.lines[p].toStdString(), c.lines[p]) << c.verb << " " << c.mode << "," << c.tense << " " << p;
    }
}

// The Latin imperative lines follow the voice: the passive future has no
// second person plural, as with the deponents.
TEST_F(PatternTest, LatinImperativeLinesOfBothVoices)
{
    struct Case {
        const char* verb;
        bool passive;
        int tense;
        std::array<const char*, PersonCount> lines;
    };
    const Case cases[] = {
        {"amare", false, 1, {"-", "verb primitive + ato", "verb primitive + ato", "-", "verb primitive + atote", "verb primitive + anto"}},
        {"amare", true, 0, {"-", "verb primitive + are", "-", "-", "verb primitive + amini", "-"}},
        {"amare", true, 1, {"-", "verb primitive + ator", "verb primitive + ator", "-", "-", "verb primitive + antor"}},
        {"hortari", false, 1, {"-", "verb primitive + ator", "verb primitive + ator", "-", "-", "verb primitive + antor"}},
    };
    for (const Case& c : cases) {
        const TPatternResult r = build(lgLat, c.verb, 5, c.tense, false, voiceOf(c.passive));
        for (int p = 0; p < PersonCount; ++p)
            EXPECT_EQ(r.lines[p].toStdString(), c.lines[p]) << c.verb << (c.passive ? " passive " : " active ") << c.tense << " " << p;
    }
}

} // namespace
