// The infinitive search against the real engines and the shipped settings
// files: regular and irregular forms in every language, the similarity
// measure, best-only and similar modes, and the result text.
#include "app/core/common.h"
#include "engines/langmodule.h"
#include "tests/support/testenv.h"
#include "verbfiles/core/infinitivesearch.h"

#include <gtest/gtest.h>

namespace {

class InfinitiveSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (TLanguage l : AllLanguages) env.copyShipped(QStringLiteral("flexoro_settings.") + LanguageSuffixes[l]);
        UiGerman = true;
        procSetLanguageTexts();
        BuildPassive = false;
        for (TLanguage l : AllLanguages) {
            procInitTables(l);
            procLoadSettings(l);
        }
        clearSearchMemo();
        ASSERT_EQ(boxes.count(), 0);
    }
    QString search(const QString& word, TLanguage lang, bool showBest = true, bool similar = false, double factor = 0.9)
    {
        TSearchSettings s;
        s.languages[lang] = true;
        s.showBest = showBest;
        s.similar = similar;
        s.factor = factor;
        return TInfinitiveSearch(s).run(word).join(QLatin1Char('\n'));
    }
    TestEnv env;
    MessageRecorder boxes;
};

} // namespace

TEST_F(InfinitiveSearch, FindsRegularAndIrregularFormsInEveryLanguage)
{
    struct Case {
        TLanguage lang;
        const char* word;
        const char* verbLine;
    };
    const Case cases[] = {
        {lgGer, "gemacht", "Verb: MACHEN"},   {lgGer, "ging", "Verb: GEHEN"},    {lgGer, "machte", "Verb: MACHEN"},
        {lgDut, "gebleven", "Verb: BLIJVEN"}, {lgEng, "went", "Verb: TO GO"},    {lgEng, "walked", "Verb: TO WALK"},
        {lgFra, "fait", "Verb: FAIRE"},       {lgFra, "parlons", "Verb: PARLER"}, {lgIta, "andò", "Verb: ANDARE"},
        {lgSpa, "tuve", "Verb: TENER"},       {lgPor, "fiz", "Verb: FAZER"},     {lgLat, "tulit", "Verb: FERRE"},     {lgLat, "meminerat", "Verb: MEMINISSE"},
    };
    for (const Case& c : cases) {
        const QString text = search(QString::fromUtf8(c.word), c.lang);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.verbLine))) << c.word << "\n" << text.toStdString();
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(InfinitiveSearch, TheExampleBlockByteForByte)
{
    const QStringList expected = {
        QString(61, '*'), "Gesuchte Verbform: GING", QString(61, '*'),
        "", QString(50, '='), "DEUTSCH", "-------",
        "", "---------------------------------------------", "gefunden als (mögliches) unregelmäßiges Verb:",
        "", "Verb: GEHEN", "",
        "      Indikativ - Präteritum - Singular I", "      Indikativ - Präteritum - Singular III",
        "", QString(61, '*'), QString(61, '*'), "", "", ""};
    TSearchSettings s;
    s.languages[lgGer] = true;
    EXPECT_EQ(TInfinitiveSearch(s).run("ging"), expected);
}

TEST_F(InfinitiveSearch, PrefixesStemsAndTheInfinitiveNote)
{
    // A preposition split off the word goes into the first parentheses.
    EXPECT_TRUE(search("ausging", lgGer).contains("Verb: (AUS)GEHEN"));
    // Letters before the matching form become the stem.
    EXPECT_TRUE(search("xging", lgGer).contains("Verb: (X)GEHEN"));
    const QString machen = search("machen", lgGer);
    EXPECT_TRUE(machen.contains(">> MACHEN scheint bereits der Infinitiv zu sein!"));
    // "wenden": its first "en" is not at the end.
    EXPECT_FALSE(search("wenden", lgGer).contains("scheint bereits"));
    EXPECT_TRUE(search("zzz", lgGer).contains("kein passendes Verb gefunden!"));
}

TEST_F(InfinitiveSearch, BestOnlyAndSimilarModes)
{
    // Best only: the irregular hit hides the regular candidates.
    const QString best = search("ging", lgGer, true, false);
    EXPECT_FALSE(best.contains("(mögliches) regelmäßiges Verb:"));
    // With similarity, regular candidates are searched too and similar
    // verbs are offered with their percentage.
    const QString similar = search("gehte", lgGer, false, true, 0.5);
    EXPECT_TRUE(similar.contains("Ähnliches Verb: GEHEN")) << similar.toStdString();
    EXPECT_TRUE(similar.contains("Verbform: gehe (80.00%)")) << similar.toStdString();
    EXPECT_TRUE(similar.contains("%)"));
}

TEST_F(InfinitiveSearch, SimilarityTable)
{
    struct Case {
        const char* word;
        const char* form;
        double factor;
        bool similar;
        const char* percent;
    };
    const Case cases[] = {
        {"sangen", "sang", 0.5, true, "66.67"},  {"sangen", "sang", 0.9, false, "66.67"},
        {"geht", "gehen", 0.5, true, "60.00"},   {"gehen", "gehen", 1.0, false, "100.00"},
        {"gehen", "gehen", 0.9, true, "100.00"}, {"xgehen", "gehen", 0.5, false, ""},
        {"", "gehen", 0.5, false, ""},           {"g", "gehen", 0.1, true, "20.00"},
        {"gxn", "gan", 0.5, true, "66.67"},
    };
    for (const Case& c : cases) {
        QString percent;
        EXPECT_EQ(funcSimilar(QString::fromUtf8(c.word), QString::fromUtf8(c.form), c.factor, &percent), c.similar)
            << c.word << " / " << c.form;
        EXPECT_EQ(percent, QString::fromUtf8(c.percent)) << c.word << " / " << c.form;
    }
}

TEST_F(InfinitiveSearch, InputChecks)
{
    QString word;
    EXPECT_EQ(funcPrepareSearchWord("  GinG ", word), TSearchInput::Ok);
    EXPECT_EQ(word, "ging");
    EXPECT_EQ(funcPrepareSearchWord("Été", word), TSearchInput::Ok);
    EXPECT_EQ(word, "Été");
    EXPECT_EQ(funcPrepareSearchWord("   ", word), TSearchInput::Empty);
    EXPECT_EQ(funcPrepareSearchWord("habe gemacht", word), TSearchInput::Blank);
    EXPECT_EQ(funcPrepareSearchWord("l'eau", word), TSearchInput::BadChar);
    EXPECT_EQ(funcPrepareSearchWord("a1", word), TSearchInput::BadChar);
    EXPECT_EQ(funcPrepareSearchWord("noël", word), TSearchInput::BadChar);
}

TEST_F(InfinitiveSearch, RestoresTheEngineSwitchesAndFindsTheSameWithoutTheMemo)
{
    BuildPassive = true;
    TSearchSettings s;
    s.languages.fill(true);
    s.similar = true;
    s.showBest = false;
    const bool us = engineSwitch(lgEng, "USEnglish");
    const bool pret = engineSwitch(lgPor, "PretPerf");
    const QStringList first = TInfinitiveSearch(s).run("fiz");
    const QStringList memo = TInfinitiveSearch(s).run("fiz");
    setSearchMemoEnabled(false);
    const QStringList fresh = TInfinitiveSearch(s).run("fiz");
    setSearchMemoEnabled(true);
    EXPECT_EQ(first, memo);
    EXPECT_EQ(first, fresh);
    EXPECT_TRUE(BuildPassive);
    EXPECT_EQ(engineSwitch(lgEng, "USEnglish"), us);
    EXPECT_EQ(engineSwitch(lgPor, "PretPerf"), pret);
    BuildPassive = false;
}
