// Pattern lines of the French passive and of the French and Italian verbs
// with two pronouns (s'en aller, cavarsela, farcela).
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

class RomancePatternTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setUiGerman(false);
        procSetLanguageTexts();
        for (TLanguage lang : {lgFra, lgIta, lgPor, lgSpa}) {
            env.copyShipped(QStringLiteral("flexoro_settings.") + LanguageSuffixes[lang]);
            procLoadSettings(lang);
        }
    }
    TVerbSet verbs;
    // The six lines, joined by "|".
    std::string lines(TLanguage lang, const char* verb, int mode, int tense, TVoice voice = vcActive)
    {
        verbs.VerbLists[lang] = QStringList{QString::fromUtf8(verb)};
        TPatternRequest rq;
        rq.mode = mode;
        rq.tense = tense;
        rq.voice = voice;
        TPatternResult r;
        EXPECT_TRUE(funcBuildPattern(verbs, lang, rq, r)) << verb;
        QStringList l;
        for (const QString& s : r.lines) l << s;
        return l.join(QLatin1Char('|')).toStdString();
    }
    TestEnv env;
    MessageRecorder messages;
};

// The passive lines name the auxiliary only, the participles and the
// gérondif too.
TEST_F(RomancePatternTest, FrenchPassiveLines)
{
    const std::string etant = "étant + Participe Passé";
    EXPECT_EQ(lines(lgFra, "aimer", 3, 0, vcPassive), etant + "|" + etant + "|" + etant + "|" + etant + "|" + etant + "|" + etant);
    const std::string ete = "été + Participe Passé";
    EXPECT_EQ(lines(lgFra, "aimer", 3, 1, vcPassive), ete + "|" + ete + "|" + ete + "|" + ete + "|" + ete + "|" + ete);
    const std::string enEtant = "en étant + Participe Passé";
    EXPECT_EQ(lines(lgFra, "finir", 4, 0, vcPassive),
              enEtant + "|" + enEtant + "|" + enEtant + "|" + enEtant + "|" + enEtant + "|" + enEtant);
    EXPECT_EQ(lines(lgFra, "aimer", 0, 4, vcPassive),
              "j'ai été + Participe Passé|tu as été + Participe Passé|il a été + Participe Passé|nous avons été + Participe Passé|"
              "vous avez été + Participe Passé|ils ont été + Participe Passé");
}

TEST_F(RomancePatternTest, FrenchLinesOfAVerbWithEn)
{
    EXPECT_EQ(lines(lgFra, "s'en retourner", 0, 0),
              "je m'en + verb primitive + e|tu t'en + verb primitive + es|il s'en + verb primitive + e|nous nous en + verb primitive + ons|"
              "vous vous en + verb primitive + ez|ils s'en + verb primitive + ent");
    EXPECT_EQ(lines(lgFra, "s'en aller", 0, 4),
              "je m'en suis + Participe Passé|tu t'en es + Participe Passé|il s'en est + Participe Passé|"
              "nous nous en sommes + Participe Passé|vous vous en êtes + Participe Passé|ils s'en sont + Participe Passé");
    EXPECT_EQ(lines(lgFra, "s'en retourner", 5, 0),
              "-|verb primitive + e-t'en|-|verb primitive + ons-nous-en|verb primitive + ez-vous-en|-");
    const std::string gerondif = "en s'en + Participe Présent";
    EXPECT_EQ(lines(lgFra, "s'en aller", 4, 0),
              gerondif + "|" + gerondif + "|" + gerondif + "|" + gerondif + "|" + gerondif + "|" + gerondif);
    // The subject pronoun of an irregular line elides by that line's form.
    verbs.VerbLists[lgFra] = QStringList{QStringLiteral("aller")};
    TPatternRequest rq;
    rq.showIrregular = true;
    TPatternResult r;
    ASSERT_TRUE(funcBuildPattern(verbs, lgFra, rq, r));
    EXPECT_EQ(r.lines[0].toStdString(), "je vais");
    verbs.VerbLists[lgFra] = QStringList{QStringLiteral("avoir")};
    ASSERT_TRUE(funcBuildPattern(verbs, lgFra, rq, r));
    EXPECT_EQ(r.lines[0].toStdString(), "j'ai");
    // A reflexive verb without en keeps its lines.
    EXPECT_EQ(lines(lgFra, "se laver", 5, 0), "-|verb primitive + e-toi|-|verb primitive + ons-nous|verb primitive + ez-vous|-");
}

TEST_F(RomancePatternTest, ItalianLinesOfVerbsWithLa)
{
    EXPECT_EQ(lines(lgIta, "cavarsela", 0, 0),
              "(io) me la + verb primitive + o|(tu) te la + verb primitive + i|(lui) se la + verb primitive + a|"
              "(noi) ce la + verb primitive + iamo|(voi) ve la + verb primitive + ate|(loro) se la + verb primitive + ano");
    EXPECT_EQ(lines(lgIta, "cavarsela", 5, 0),
              "-|verb primitive + atela|se la + verb primitive + i|verb primitive + iamocela|verb primitive + atevela|"
              "se la + verb primitive + ino");
    // farcela is not reflexive, but its lines carry "ce la" too.
    EXPECT_EQ(lines(lgIta, "farcela", 0, 4),
              "(io) ce la + ho + Participio Passato|(tu) ce la + hai + Participio Passato|(lui) ce la + ha + Participio Passato|"
              "(noi) ce la + abbiamo + Participio Passato|(voi) ce la + avete + Participio Passato|"
              "(loro) ce la + hanno + Participio Passato");
}

} // namespace

// A verb without an imperative shows no made-up forms in the imperative's
// pattern: the lines are "-", as in its table; the verb built on it keeps
// its lines.
TEST_F(RomancePatternTest, ImperativeLinesOfAVerbWithoutOne)
{
    const std::string none = "-|-|-|-|-|-";
    EXPECT_EQ(lines(lgIta, "nascere", 5, 0), none);
    EXPECT_EQ(lines(lgIta, "valere", 5, 0), none);
    EXPECT_EQ(lines(lgSpa, "valer", 5, 0), none);
    EXPECT_EQ(lines(lgPor, "valer", 5, 0), none);
    EXPECT_EQ(lines(lgFra, "valoir", 5, 0), none);
    EXPECT_EQ(lines(lgFra, "naître", 5, 0), none);
    EXPECT_EQ(lines(lgSpa, "poder", 5, 0), none);
    EXPECT_EQ(lines(lgIta, "rinascere", 5, 0),
              "-|verb primitive + i|verb primitive + a|verb primitive + iamo|verb primitive + ete|verb primitive + ano");
    EXPECT_EQ(lines(lgSpa, "equivaler", 5, 0), "-|verb primitive + e|irregular|irregular|verb primitive + ed|irregular");
}

// A verb of the third person only (happen) has "-" for the first and
// second persons in its pattern, as in its table, present and perfect, and
// no imperative; a verb nobody is told to do (seem) has no imperative lines.
TEST_F(RomancePatternTest, LinesOfAVerbOfTheThirdPersonOnly)
{
    const struct {
        TLanguage lang;
        const char* happen;
        const char* seem;
    } cases[] = {{lgFra, "se passer", "sembler"},
                 {lgIta, "accadere", "sembrare"},
                 {lgPor, "acontecer", "parecer"},
                 {lgSpa, "ocurrir", "parecer"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.happen);
        for (const int tense : {0, 4}) {
            const QStringList six = QString::fromStdString(lines(c.lang, c.happen, 0, tense)).split(QLatin1Char('|'));
            ASSERT_EQ(six.size(), 6);
            for (int p = 0; p < 6; ++p) EXPECT_EQ(six[p] == QLatin1String("-"), p != 2 && p != 5) << tense << " " << p;
        }
        EXPECT_EQ(lines(c.lang, c.happen, 5, 0), "-|-|-|-|-|-");
        EXPECT_EQ(lines(c.lang, c.seem, 5, 0), "-|-|-|-|-|-");
        EXPECT_NE(lines(c.lang, c.seem, 0, 0).find("-|"), 0u);
    }
}
