// The infinitive search against the real engines and the shipped settings
// files: regular and irregular forms in every language, the similarity
// measure, best-only and similar modes, and the result text.
#include "appcore/settings.h"
#include "engines/compoundprefixes.h"
#include "engines/langmodule.h"
#include "language/languages.h"
#include "language/conjresults.h"
#include "language/uitexts.h"
#include "platform/textfile.h"
#include "platform/uitext.h"
#include "tests/support/testenv.h"
#include "verbfiles/core/infinitivesearch.h"
#include "verbfiles/core/knownforms.h"
#include "language/strutil.h"

#include <QHash>
#include <QSet>
#include <QRegularExpression>

#include <QCryptographicHash>

#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

namespace {

class InfinitiveSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (TLanguage l : AllLanguages) env.copyShipped(QStringLiteral("flexoro_settings.") + LanguageSuffixes[l]);
        setUiGerman(true);
        procSetLanguageTexts();
        for (TLanguage l : AllLanguages) {
            procInitTables(l);
            procLoadSettings(l);
        }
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

// The "Verb: " lines of a result text, in order.
QStringList verbLines(const QString& text)
{
    QStringList verbs;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Verb: "))) verbs << line;
    return verbs;
}

QStringList textsOf(const std::vector<const char16_t*>& texts)
{
    QStringList out;
    for (const char16_t* t : texts) out << QString::fromUtf16(t);
    return out;
}

// A word searched in every language with only the best results, with or
// without the verbs of the shipped verb file, and the "Verb: " lines it
// must give, in order.
struct VerbLinesCase {
    const char16_t* word;
    bool withFile;
    std::vector<const char16_t*> verbs;
};

void expectVerbLines(const std::vector<VerbLinesCase>& cases, const std::array<QStringList, LanguageCount>& fileVerbs)
{
    for (const VerbLinesCase& c : cases) {
        TSearchSettings s;
        s.languages.fill(true);
        if (c.withFile) s.fileVerbs = fileVerbs;
        const QString text = TInfinitiveSearch(s).run(QString::fromUtf16(c.word)).join(QLatin1Char('\n'));
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(verbLines(text), textsOf(c.verbs));
    }
}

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

// hängen holds its strong and weak forms side by side (hing, hängte;
// gehangen, gehängt): each of them finds the verb.
TEST_F(InfinitiveSearch, EachOfTwoFormsSideBySideFindsTheVerb)
{
    for (const char16_t* word : {u"hängte", u"gehangen", u"gehängt", u"hängtest"}) {
        const QString text = search(QString::fromUtf16(word), lgGer);
        EXPECT_TRUE(verbLines(text).contains(QStringLiteral("Verb: HÄNGEN"))) << text.toStdString();
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(InfinitiveSearch, TheExampleBlockByteForByte)
{
    const QStringList expected = {
        QString(61, '*'), "Gesuchte Verbform: GING", QString(61, '*'),
        "", QString(50, '='), "DEUTSCH", "-------",
        "", "----------------------------", "gefunden als bekanntes Verb:",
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
    EXPECT_TRUE(search("ausschrieb", lgGer).contains("Verb: (AUS)SCHREIBEN"));
    // Letters before the matching form become the stem (among all results:
    // the best ones leave out "xgehen", whose own forms lack "xging").
    EXPECT_TRUE(search("xging", lgGer, false).contains("Verb: (X)GEHEN"));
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

// The window's check of the typed text: letters of the eight languages in
// either case (lower-cased), a hyphen between two letters, an apostrophe
// (typed straight or typographic) after one.
TEST_F(InfinitiveSearch, InputChecks)
{
    struct Case {
        const char16_t* typed;
        TSearchInput input;
        const char16_t* word;   // as checked, where Ok
    };
    const Case cases[] = {
        {u"  GinG ", TSearchInput::Ok, u"ging"},
        {u"\u00C9t\u00E9", TSearchInput::Ok, u"\u00E9t\u00E9"},             // Été
        {u"ge\u00EBist", TSearchInput::Ok, u"ge\u00EBist"},                  // geëist
        {u"CRE\u00CBERDE", TSearchInput::Ok, u"cre\u00EBerde"},              // CREËERDE
        {u"gee\u0308ist", TSearchInput::Ok, u"ge\u00EBist"},                 // e + combining diaeresis
        {u"C\u0152UR", TSearchInput::Ok, u"c\u0153ur"},                      // CŒUR
        {u"lava-se", TSearchInput::Ok, u"lava-se"},
        {u"lavar-se-ia", TSearchInput::Ok, u"lavar-se-ia"},
        {u"s'appelle", TSearchInput::Ok, u"s'appelle"},
        {u"s\u2019appelle", TSearchInput::Ok, u"s'appelle"},
        {u"va'", TSearchInput::Ok, u"va'"},
        // The apostrophes of keyboards and pasted text, a no-break space, ẞ.
        {u"geht\u00B4s", TSearchInput::Ok, u"geht's"},
        {u"s\u02BCappelle", TSearchInput::Ok, u"s'appelle"},
        {u"\u00A0ging\u00A0", TSearchInput::Ok, u"ging"},
        {u"GIE\u1E9EEN", TSearchInput::Ok, u"gie\u00DFen"},
        {u"habe\u00A0gemacht", TSearchInput::Blank, nullptr},
        {u"   ", TSearchInput::Empty, nullptr},
        {u"habe gemacht", TSearchInput::Blank, nullptr},
        {u"a1", TSearchInput::BadChar, nullptr},
        {u"-se", TSearchInput::BadChar, nullptr},
        {u"lava-", TSearchInput::BadChar, nullptr},
        {u"lava--se", TSearchInput::BadChar, nullptr},
        {u"'s", TSearchInput::BadChar, nullptr},
        {u"va''", TSearchInput::BadChar, nullptr},
        {u"\u00F0a", TSearchInput::BadChar, nullptr},                         // ð: no language writes it
        {u"\u03B1", TSearchInput::BadChar, nullptr},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        QString word;
        EXPECT_EQ(funcPrepareSearchWord(typed, word), c.input) << typed.toStdString();
        if (c.word) {
            EXPECT_EQ(word, QString::fromUtf16(c.word)) << typed.toStdString();
        }
    }
    // The message names the character refused, with its code where it may
    // not show.
    const std::pair<const char16_t*, const char16_t*> refused[] = {
        {u"a1", u"\u201C1\u201D"}, {u"lava--se", u"\u201C-\u201D"}, {u"\u00F0a", u"\u201C\u00F0 U+00F0\u201D"},
        {u"a\tb", u"\u201CU+0009\u201D"}};
    for (const auto& [typed, named] : refused) {
        QString word;
        ASSERT_EQ(funcPrepareSearchWord(QString::fromUtf16(typed), word), TSearchInput::BadChar);
        const QString text = searchInputErrorText(TSearchInput::BadChar, word);
        EXPECT_TRUE(text.contains(QString::fromUtf16(named))) << text.toStdString();
    }
}

TEST_F(InfinitiveSearch, RestoresTheEngineSwitches)
{
    TSearchSettings s;
    s.languages.fill(true);
    s.similar = true;
    s.showBest = false;
    const bool us = engineSwitch(lgEng, "USEnglish");
    const bool pret = engineSwitch(lgPor, "PretPerf");
    const QStringList first = TInfinitiveSearch(s).run("fiz");
    const QStringList second = TInfinitiveSearch(s).run("fiz");
    EXPECT_EQ(first, second);
    EXPECT_EQ(engineSwitch(lgEng, "USEnglish"), us);
    EXPECT_EQ(engineSwitch(lgPor, "PretPerf"), pret);
}

// The whole result text of searches in all eight languages, the first of
// the run included, against the results the search gave when it still
// conjugated every list verb into a kept table: the SHA-1 of the lines
// joined by LF, and their count. A form of another verb of the lists is not
// called an infinitive (gegangen, gebleven, aufgestanden, gevlogen), nor is a
// language's block kept for that note alone when another language's lists
// know the word (abgegangen). Since unlisted French -ir and Italian -ire
// verbs go like finir and finire, guesses such as faisir, walkir, andarire
// are no longer among them. A form of a verb the lists or the models name
// finds it in the group of known verbs before the guesses (went: Dutch
// wennen, English to go), and no guess names it again.
TEST_F(InfinitiveSearch, GivesTheKnownResultsInAllLanguages)
{
    struct Case {
        int mode;   // 0 all results and similar ones (90 %), 1 best exact ones, 2 best and similar (50 %), English texts
        const char16_t* word;
        const char* sha1;
        int lines;
    };
    static const Case cases[] = {
        {0, u"gegangen", "53808221ef70198d1e78779e9466d60d5a581e47", 75},
        {0, u"went", "e3edd7bb2ed6bc672dfc8cf62d46adf0538e3866", 100},   // Dutch wenten: went, the order to jij and jullie
        {0, u"gebleven", "33448403baaa3bb5ad025c9b0bc90ec8e477e678", 87},
        {0, u"faisons", "aaee5d06375865805183b91128d30b7b49aab765", 93},   // to faison: the English form of another person
        {0, u"andarono", "0d42d61a32d9abda7c2d627a49ea46a20eec69f7", 109},
        {0, u"tuvieron", "a595fbfa7e0a75126a0e6b16d7a348e0a638347f", 65},
        {0, u"tulerunt", "89376518314af74fe8a448d38cfa19d669e452a0", 78},
        {0, u"aufgestanden", "3a2eb0f26457acd9633817c8ebf4eb1138b31221", 112},
        {0, u"uitgegaan", "051777bb87ebf21df83bc75a5a16d8d7144d938a", 72},
        {0, u"appelle", "b8505109f29819918ac3b0f5a0a4aa684c81ed03", 169},   // s'appeler, of the list without an imperative
        {0, u"sustulit", "74b2141933277b7c91d89f41af0ee73f60014e03", 110},
        {0, u"huelo", "ef9d250b2796c7796824be4df344548472647061", 101},
        {0, u"fiz", "1c69a2085a90ab790c644cc32bbdf6708e5b78f5", 56},
        {0, u"zzz", "486a974c062c515b5c2f23bc6d38f8c3c546eb91", 32},
        {1, u"abgegangen", "df382f6fe6eea1f6862c12f9375da6d5004a4ab8", 20},
        {1, u"yawns", "4e4825fcc08aa4b6c9f6aae9c0f4ffc0ec6b1a1c", 20},   // to yawn, a verb of the English lists
        {1, u"sinti\u00F3", "435908bc3a50f7daf5cf482bdc9d755591e7d725", 20},   // no Dutch candidate with ó
        {2, u"gevlogen", "e19bb2381c25b03020a76bd3407cfd4bb8f5e02b", 875},   // with gevreten, gezwonden, geborsten, geschoren
        {2, u"ferunt", "3d958538c6d6a79de617157c564bd41cd42552af", 260},   // with FERRAR: fierran
        {2, u"deviens", "f14c316935d076deb7803187d47e0d6f13897734", 362},   // with DENTAR: dientas; no "devienre"
    };
    for (const Case& c : cases) {
        const QString word = QString::fromUtf16(c.word);
        SCOPED_TRACE(word.toStdString() + " mode " + std::to_string(c.mode));
        TSearchSettings s;
        s.languages.fill(true);
        s.showBest = c.mode != 0;
        s.similar = c.mode != 1;
        s.factor = c.mode == 2 ? 0.5 : 0.9;
        setUiGerman(c.mode != 2);
        procSetLanguageTexts();
        const QString text = TInfinitiveSearch(s).run(word).join(QLatin1Char('\n'));
        EXPECT_EQ(text.count(QLatin1Char('\n')) + 1, c.lines);
        EXPECT_EQ(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().toStdString(), c.sha1)
            << text.toStdString();
    }
    setUiGerman(true);
    procSetLanguageTexts();
}

// Only the best results keep every verb whose form is the whole word, never
// leave a language without the full match it has, and take no candidate
// with a letter the language does not write.
TEST_F(InfinitiveSearch, BestResultsKeepEveryFullMatchAndNoForeignLetters)
{
    struct Case {
        TLanguage lang;
        const char16_t* word;
        std::vector<const char16_t*> lines;    // among the result's lines
        std::vector<const char16_t*> absent;   // in none of them
    };
    const Case cases[] = {
        {lgIta, u"andr\u00F2", {u"Verb: ANDARE"}, {u"(AND"}},
        {lgIta, u"potr\u00F2", {u"Verb: POTERE"}, {u"(POT"}},
        {lgSpa, u"fui", {u"Verb: IR", u"Verb: SER"}, {}},
        {lgPor, u"fui", {u"Verb: IR", u"Verb: SER"}, {}},
        {lgSpa, u"f\u00FBmes", {u"kein passendes Verb gefunden!"}, {u"SER", u"Verb: "}},
        {lgLat, u"f\u00FBmes", {u"kein passendes Verb gefunden!"}, {u"ESSE", u"Verb: "}},
        {lgPor, u"f\u00FBmes", {u"kein passendes Verb gefunden!"}, {u"Verb: F"}},
        {lgFra, u"f\u00FBmes", {u"Verb: \u00CATRE"}, {}},
        {lgFra, u"pus", {u"Verb: POUVOIR"}, {u"AIRE"}},
        {lgGer, u"ging", {u"Verb: GEHEN"}, {u"(mögliches) regelmäßiges"}},
    };
    for (const Case& c : cases) {
        const QString word = QString::fromUtf16(c.word);
        const QString text = search(word, c.lang);
        SCOPED_TRACE(word.toStdString() + "\n" + text.toStdString());
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const char16_t* line : c.lines) EXPECT_TRUE(lines.contains(QString::fromUtf16(line))) << QString::fromUtf16(line).toStdString();
        for (const char16_t* part : c.absent) EXPECT_FALSE(text.contains(QString::fromUtf16(part))) << QString::fromUtf16(part).toStdString();
    }
}

// Searched in every language with only the best results, a form names the
// verbs it is a form of, not infinitives guessed for it that are none.
TEST_F(InfinitiveSearch, AFormNamesNoMadeUpInfinitives)
{
    struct Case {
        const char16_t* word;
        std::vector<const char16_t*> verbs;    // the "Verb: " lines, in order
    };
    const Case cases[] = {
        {u"ging", {u"Verb: GEHEN", u"Verb: GAAN"}},
        {u"fui", {u"Verb: FUIR", u"Verb: ESSERE", u"Verb: SER", u"Verb: IR", u"Verb: SER", u"Verb: IR", u"Verb: ESSE"}},
        {u"pus", {u"Verb: POUVOIR", u"Verb: PÔR"}},
        {u"venne", {u"Verb: VENIRE"}},
    };
    TSearchSettings s;
    s.languages.fill(true);
    for (const Case& c : cases) {
        const QString text = TInfinitiveSearch(s).run(QString::fromUtf16(c.word)).join(QLatin1Char('\n'));
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(verbLines(text), textsOf(c.verbs));
    }
}

// Searched in every language with only the best results, a guessed
// infinitive (a regular candidate, a listed verb behind letters of the word,
// a Dutch vowel guess) stands only where the engine's own forms of it hold
// the word, and a word that is a form of another verb is not called an
// infinitive. Real guesses stay: regular verbs found from their forms, and a
// German verb without a participle prefix where the word is none of the
// verb the prefix would come off, or where the German lists name it
// (gehören).
TEST_F(InfinitiveSearch, GuessesStandOnlyWhereTheirFormsHoldTheWord)
{
    struct Case {
        const char16_t* word;
        std::vector<const char16_t*> lines;    // among the result's lines
        std::vector<const char16_t*> absent;   // in none of them
    };
    const Case cases[] = {
        {u"geh\u00F6rt", {u"Verb: H\u00D6REN", u"Verb: GEH\u00D6REN"}, {u"H\u00D6RTEN"}},
        {u"geh\u00F6rte", {u"Verb: GEH\u00D6REN"}, {u"Verb: H\u00D6REN", u"H\u00D6RTEN"}},
        {u"gegangen", {u"Verb: GEHEN"}, {u"scheint bereits"}},
        {u"casa", {u"Verb: CASAR"}, {u"SAPERE"}},
        {u"xging", {}, {u"GEHEN"}},
        {u"gemacht", {u"Verb: MACHEN"}, {u"GEMACHEN"}},
        {u"machen", {u">> MACHEN scheint bereits der Infinitiv zu sein!", u"Verb: MACHEN"}, {}},
        {u"ausschrieb", {u"Verb: (AUS)SCHREIBEN"}, {}},
        {u"ausging", {u"Verb: AUSGEHEN"}, {u"(AUS)GEHEN"}},   // a verb of the lists
        {u"walked", {u"Verb: TO WALK"}, {}},
        {u"parlons", {u"Verb: PARLER"}, {}},
        {u"gebleven", {u"Verb: BLIJVEN"}, {}},
    };
    TSearchSettings s;
    s.languages.fill(true);
    for (const Case& c : cases) {
        const QString text = TInfinitiveSearch(s).run(QString::fromUtf16(c.word)).join(QLatin1Char('\n'));
        SCOPED_TRACE(text.toStdString());
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const char16_t* line : c.lines) EXPECT_TRUE(lines.contains(QString::fromUtf16(line))) << QString::fromUtf16(line).toStdString();
        for (const char16_t* part : c.absent) EXPECT_FALSE(text.contains(QString::fromUtf16(part))) << QString::fromUtf16(part).toStdString();
    }
}

// With only the best results, a guessed infinitive that the language's lists
// or the learner's verb file name is a verb: it stands, and neither the
// other guesses of its language nor guesses of other languages are shown
// beside it. Where nothing knows the word, the guessing stays, without
// French verbs of a shape French has none of.
TEST_F(InfinitiveSearch, AKnownVerbPutsTheGuessesAside)
{
    QStringList lines;
    ASSERT_TRUE(readTextLines(TestEnv::shippedDataDir() + QStringLiteral("/flexoro_verbs.ini"), lines).ok());
    const std::array<QStringList, LanguageCount> fileVerbs = verbFileInfinitives(lines);
    const std::vector<VerbLinesCase> cases = {
        {u"casa", true, {u"Verb: CASAR", u"Verb: CASAR"}},     // Portuguese casar-se, Spanish casarse
        {u"casaron", true, {u"Verb: CASAR"}},
        {u"geh\u00F6rt", true, {u"Verb: H\u00D6REN", u"Verb: GEH\u00D6REN"}},
        {u"gemacht", true, {u"Verb: MACHEN"}},
        {u"vestito", true, {u"Verb: VESTIRE", u"Verb: VESTIRI"}},   // vestirsi; not (vesti)guere; Latin vestitus, dative
        {u"prendo", true, {u"Verb: PRENDERE"}},
        {u"yawns", false, {u"Verb: TO YAWN"}},                  // a form of another person
        {u"blub", false, {u"Verb: BLUBBEN", u"Verb: TO BLUB"}},   // ik blub as ik zap; no French "blubre"
        // Without the verb file nothing knows casar: each language's guesses
        // stand, but no Dutch "casaen" (its spelling would be casaën); the
        // English one, whose stem is the whole word, last.
        {u"casa", false, {u"Verb: CASER", u"Verb: CASARE", u"Verb: CASERE", u"Verb: CASAR", u"Verb: CASER", u"Verb: CASIR",
                          u"Verb: CASAR", u"Verb: CASER", u"Verb: CASIR", u"Verb: CASARE", u"Verb: TO CASA"}},
    };
    expectVerbLines(cases, fileVerbs);
    // Reflexive entries name their verb without the pronoun.
    EXPECT_TRUE(fileVerbs[lgGer].contains(QStringLiteral("freuen")));
    EXPECT_TRUE(fileVerbs[lgFra].contains(QStringLiteral("habiller")));
    EXPECT_TRUE(fileVerbs[lgIta].contains(QStringLiteral("vestire")));
    EXPECT_TRUE(fileVerbs[lgSpa].contains(QStringLiteral("casar")));
    EXPECT_TRUE(fileVerbs[lgPor].contains(QStringLiteral("casar")));
    EXPECT_FALSE(fileVerbs[lgEng].contains(QStringLiteral("get married")));
}

// A word searched in every language (all eight ticked) names first the
// guess whose forms' endings take most of the word: an English or Italian
// form is no Dutch verb made of the whole word and -en (fascinated,
// provocherebbe), a regular guess no verb built on a listed one behind
// letters the word shows otherwise ((rab)uscire for rabesco) or taking
// fewer of its letters ((posier)esse for posierest); a Dutch long vowel's
// regular verb comes before the vowel guess's strong one (knoop). With all
// results a made-up stem comes after the verb (estabilizara). In one
// language the stem is written back as the infinitive writes it
// (construing: construe; steengril: steengrillen), and has a vowel.
// Look-alikes keep their order: verbs the lists know, verbs built on
// listed ones, Dutch forms, English verbs without a silent e.
TEST_F(InfinitiveSearch, TheLikeliestGuessOfAnyLanguageComesFirst)
{
    struct Case {
        const char16_t* word;
        bool showBest;
        TLanguage only;   // lgLat: every language
        std::vector<const char16_t*> first;   // the first "Verb: " lines
    };
    constexpr TLanguage All = lgLat;
    const Case cases[] = {
        {u"fascinated", true, All, {u"Verb: TO FASCINATE", u"Verb: FASCINATER", u"Verb: FASCINATEDDEN"}},
        {u"provocherebbe", true, All, {u"Verb: PROVOCARE"}},
        {u"knoop", true, All, {u"Verb: KNOPEN", u"Verb: KNUIPEN", u"Verb: TO KNOOP"}},
        {u"knoop", true, lgDut, {u"Verb: KNOPEN", u"Verb: KNUIPEN"}},
        {u"rabesco", true, All, {u"Verb: RABESCARE", u"Verb: RABESCERE", u"Verb: RABESCAR", u"Verb: RABESCAR"}},
        {u"posierest", true, All, {u"Verb: POSIEREN"}},
        {u"plagia", true, All, {u"Verb: PLAGIARE"}},           // not a Portuguese (pla)ger
        {u"grazing", true, All, {u"Verb: TO GRAZE"}},          // not a Dutch (gra)zingen
        {u"carving", true, All, {u"Verb: TO CARVE", u"Verb: (CAR)VANGEN"}},   // carv|ing as (car)v|ing: the whole word first
        {u"positionieret", true, All, {u"Verb: POSITIONIEREN"}},   // no Latin "positioniere"
        {u"debrayeer", true, All, {u"Verb: DEBRAYEREN"}},      // no Portuguese verb in -eer
        {u"declared", true, All, {u"Verb: TO DECLARE"}},
        {u"writhed", true, lgEng, {u"Verb: TO WRITHE"}},
        {u"construing", true, lgEng, {u"Verb: TO CONSTRUE"}},
        {u"privileged", true, lgEng, {u"Verb: TO PRIVILEGE"}},
        {u"enplaned", true, lgEng, {u"Verb: TO ENPLANE"}},
        {u"steengril", true, lgDut, {u"Verb: STEENGRILLEN"}},   // a short vowel: the consonant doubled
        {u"omgeschud", true, lgDut, {u"Verb: OMSCHUDDEN"}},     // no "omschuen"
        {u"plet", true, lgDut, {u"Verb: PLETTEN"}},             // no "pleen"
        // A stem has a vowel: no gerund of a "prer", no Dutch "pen" of a "p".
        {u"prendo", true, lgPor, {u"Verb: PRENDAR", u"Verb: PRENDER", u"Verb: PRENDIR"}},
        {u"pen", true, All, {u"Verb: PENNEN", u"Verb: TO PEN"}},
        // (A listed verb's form behind letters that name no verb comes
        // after the guesses that take the whole word.)
        {u"riboccassero", true, All, {u"Verb: RIBOCCARE"}},
        {u"réalise", true, All, {u"Verb: RÉALISER"}},   // not an Italian (réali)guere
        {u"estabilizara", false, lgSpa,
         {u"Verb: ESTABILIZAR", u"Verb: ESTABILIZARAR", u"Verb: ESTABILIZARER", u"Verb: ESTABILIZARIR"}},
        {u"estabilizara", true, All, {u"Verb: ESTABILIZAR", u"Verb: ESTABILIZAR"}},
        // Pronouns written onto a form are letters its paradigm explains
        // (no French participle of a "digitalizzamir"); no Italian
        // infinitive writes an accent ("estabilízare").
        {u"digitalizzami", true, All, {u"Verb: DIGITALIZZARE"}},
        {u"estabil\u00edzalo", true, All, {u"Verb: ESTABILIZAR"}},
        {u"estabil\u00edzalo", true, lgIta, {}},
        // Look-alikes.
        {u"gemacht", true, All, {u"Verb: MACHEN", u"Verb: MACHEN", u"Verb: TO GEMACHT"}},
        {u"walked", true, All, {u"Verb: TO WALK"}},
        {u"werkte", true, All, {u"Verb: WERKEN"}},
        {u"praat", true, All, {u"Verb: PRATEN"}},
        {u"blub", true, All, {u"Verb: BLUBBEN", u"Verb: TO BLUB"}},
        // (contiene is Italian contenere's as well as Spanish contener's.)
        {u"contiene", true, All, {u"Verb: (CON)TENERE", u"Verb: (CON)TENER"}},
        {u"detuvo", true, All, {u"Verb: (DE)TENER"}},
        {u"abest", true, All, {u"Verb: ABESSE"}},
        {u"gebleven", true, All, {u"Verb: BLIJVEN"}},
        {u"cleaned", true, lgEng, {u"Verb: TO CLEAN"}},
        {u"answered", true, lgEng, {u"Verb: TO ANSWER"}},
        {u"planned", true, lgEng, {u"Verb: TO PLAN"}},
        {u"wandel", true, lgDut, {u"Verb: WANDELEN"}},
        {u"leef", true, lgDut, {u"Verb: LEVEN"}},
        {u"zapte", true, lgDut, {u"Verb: ZAPPEN"}},
    };
    for (const Case& c : cases) {
        TSearchSettings s;
        if (c.only == All) s.languages.fill(true);
        else s.languages[c.only] = true;
        s.showBest = c.showBest;
        const QString text = TInfinitiveSearch(s).run(QString::fromUtf16(c.word)).join(QLatin1Char('\n'));
        SCOPED_TRACE(text.toStdString());
        // (No lines given: none found.)
        EXPECT_EQ(verbLines(text).mid(0, c.first.empty() ? qsizetype(-1) : qsizetype(c.first.size())), textsOf(c.first));
    }
}

// Searched in every language with only the best results, a form of a verb
// the engine conjugates after one of its listed verbs (contener after tener,
// gefallen after fallen) names that verb, before or in place of the
// infinitives guessed from the word's letters, which only their own
// made-up forms hold; a verb the lists name comes before the guesses kept
// beside it. A verb of the lists with the whole word as a form is not set
// aside for a compound made up from it ((f)esse for "ferunt").
TEST_F(InfinitiveSearch, VerbsTheEngineKnowsComeBeforeGuesses)
{
    QStringList lines;
    ASSERT_TRUE(readTextLines(TestEnv::shippedDataDir() + QStringLiteral("/flexoro_verbs.ini"), lines).ok());
    const std::array<QStringList, LanguageCount> fileVerbs = verbFileInfinitives(lines);
    const std::vector<VerbLinesCase> cases = {
        {u"contiene", false, {u"Verb: (CON)TENERE", u"Verb: (CON)TENER"}},   // contenere, contener: after tenere, tener
        {u"detuvo", false, {u"Verb: (DE)TENER"}},
        {u"obtuvo", true, {u"Verb: OBTENER"}},                   // a verb of the verb file
        // (Italian mantenere goes after tenere, Spanish mantener after tener.)
        {u"mantiene", true, {u"Verb: (MAN)TENERE", u"Verb: (MAN)TENER"}},
        {u"deshizo", true, {u"Verb: (DES)HACER"}},
        // German ge-: the verb after the listed one stands beside the verb
        // the participle prefix comes off (gefällt: gefallen, fällen).
        {u"gef\u00E4llt", false, {u"Verb: GEFALLEN", u"Verb: F\u00C4LLEN"}},
        // Only gehören is known (the settings lists), and comes first.
        {u"geh\u00F6rt", false, {u"Verb: GEH\u00D6REN", u"Verb: H\u00D6REN"}},
        {u"geh\u00F6rt", true, {u"Verb: H\u00D6REN", u"Verb: GEH\u00D6REN"}},
        {u"casa", true, {u"Verb: CASAR", u"Verb: CASAR"}},
        {u"ferunt", false, {u"Verb: FERRE"}},
    };
    expectVerbLines(cases, fileVerbs);
}

namespace {

std::array<QStringList, LanguageCount> shippedFileVerbs()
{
    QStringList lines;
    EXPECT_TRUE(readTextLines(TestEnv::shippedDataDir() + QStringLiteral("/flexoro_verbs.ini"), lines).ok());
    return verbFileInfinitives(lines);
}

// The one-word forms of a cell of verb as a learner reads them: each
// alternative ("dirigiera, dirigiese"; "bau, baue") that is a single word;
// a separable verb's form ends in its particle ("fange an", "neem / neem u
// aan"), which goes before the verb part of each alternative (anfange,
// aanneem).
QStringList singleWords(TLanguage lang, const QString& verb, const QString& form)
{
    QStringList words;
    const QStringList all = form.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString last = all.isEmpty() ? QString() : all.back().toLower();
    const int particles = settingsSectionHeaders(lang).indexOf(QStringLiteral("[PRÄPOSITIONEN]"));
    static const QRegularExpression between(QStringLiteral("[,/]"));
    // (The particle ends an alternative of two words or more: "nah, nahe"
    // has none.)
    const bool separable = all.size() > 1 && particles >= 0 && verb.startsWith(last) && verb != last &&
                           sectionList(lang, particles).contains(last) &&
                           form.split(between).back().split(QLatin1Char(' '), Qt::SkipEmptyParts).size() > 1;
    // A Dutch one-word alternative beside a compound one of the future's
    // auxiliary is that auxiliary written out with the compound's words
    // ("zult / zal gaan": zult gaan), not the verb's form; beside a form and
    // its pronoun ("wees / weest u") it is one.
    bool shortened = false;
    if (lang == lgDut && verb != QLatin1String("zullen"))
        for (const QString& part : form.split(between)) {
            const QStringList w = part.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (w.size() > 1 && (w.front() == QLatin1String("zal") || w.front() == QLatin1String("zullen"))) shortened = true;
        }
    for (const QString& part : form.split(between)) {
        QStringList w = part.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (shortened && w.size() == 1) continue;
        if (separable && !w.isEmpty()) {
            if (w.size() > 1 && w.back() == last) w.removeLast();
            words << last + w.front();
        } else if (w.size() == 1 && w.front() != QLatin1String("-")) {
            words << w.front();
        }
    }
    return words;
}

// Calls visit(mode, tense, person, form) for every cell of verb, in both
// genders where the language has them (the masculine only when asked), and
// with US English too.
template <typename Visit> void eachForm(TLanguage lang, const QString& verb, Visit visit, bool masculineOnly = false)
{
    const TLanguageDescription& d = languageDescription(lang);
    for (bool us : {false, true}) {
        if (us && lang != lgEng) break;
        TEngineSettings s = languageEngine(lang).settings();
        s.usEnglish = us;
        const std::unique_ptr<TEngine> engine = makeEngine(lang, s);
        for (bool masculine : {true, false}) {
            if (!masculine && (!d.genderedForms || masculineOnly)) break;
            TConjugationRequest r;
            r.verb = verb;
            r.masculine = masculine;
            if (!engine->conjugate(r).ok) continue;
            for (TMode m = 0; m < ModeCount; ++m)
                for (TTense t = 0; t < TenseCount; ++t)
                    for (TPerson p = 0; p < PersonCount; ++p) visit(m, t, p, engine->form(m, t, p));
        }
    }
}

// The verbs named in the block of the known verbs.
QStringList knownGroupVerbs(const QString& text, const QString& caption)
{
    QStringList verbs;
    const QStringList lines = text.split(QLatin1Char('\n'));
    const qsizetype at = lines.indexOf(caption);
    for (qsizetype i = at + 1; at >= 0 && i < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1String("-----")) || lines[i].startsWith(QLatin1String("*****")) ||
            lines[i].startsWith(QLatin1String("=====")))
            break;
        if (lines[i].startsWith(QLatin1String("Verb: "))) verbs << lines[i].mid(6);
    }
    return verbs;
}

} // namespace

// Searched as the window searches (the shipped verb file known, only the
// best results), in the word's language or in every one: a form that one of
// the engine's prefixes and a verb the program knows explain names that
// compound first, before a shorter regular guess of its letters (relit:
// relire, not a "relir"); behind letters that are no prefix a known verb's
// tail gives way to the regular guess whose ending explains the word
// (symbolise: symboliser, not a "symbolire"); the infinitive of a verb the
// program does not know names itself where the engine conjugates it as a
// regular verb; an -ier verb's present comes before an -ir verb's
// participle; a verb without a passive is named once for each of its
// cells. Look-alikes keep their verbs: a verb built on a listed one behind
// letters that are no prefix where no shorter regular guess holds the word
// ((con)tener, (man)tenere), a shorter regular guess before a listed verb
// behind letters that are no prefix (affourager), the known verbs.
TEST_F(InfinitiveSearch, AsTheWindowSearchesCompoundsGuessesAndInfinitives)
{
    struct Case {
        const char16_t* word;
        TLanguage only;                      // lgLat with all: every language
        bool all;
        std::vector<const char16_t*> first;  // the first "Verb: " lines
        bool exact = false;                  // ... and no other
    };
    const Case cases[] = {
        // Compounds of a known irregular verb.
        {u"relit", lgFra, false, {u"Verb: (RE)LIRE"}},
        {u"relisons", lgFra, false, {u"Verb: (RE)LIRE"}},
        {u"refais", lgFra, false, {u"Verb: (RE)FAIRE"}},
        {u"refais", lgLat, true, {u"Verb: (RE)FAIRE"}},
        {u"introduis", lgFra, false, {u"Verb: (INTROD)UIRE"}},
        {u"riavevi", lgIta, false, {u"Verb: (RI)AVERE"}},
        {u"riavevi", lgLat, true, {u"Verb: (RI)AVERE"}},
        {u"rifacevo", lgIta, false, {u"Verb: (RI)FARE"}},
        {u"rehago", lgSpa, false, {u"Verb: (RE)HACER"}},
        // ... look-alikes.
        {u"lit", lgFra, false, {u"Verb: LIRE"}},
        {u"contiene", lgSpa, false, {u"Verb: CONTENER"}},   // of the verb file
        // (The engine conjugates componer after poner, behind com, which
        // is no prefix of the engine's.)
        {u"compongo", lgSpa, false, {u"Verb: (COM)PONER"}},
        {u"mantiene", lgSpa, false, {u"Verb: (MAN)TENER"}},
        {u"affouragerions", lgFra, false, {u"Verb: AFFOURAGER"}},
        {u"parlons", lgFra, false, {u"Verb: PARLER"}},
        // A regular guess before a known verb's tail on an invented stem.
        {u"symbolise-t-il", lgFra, false, {u"Verb: SYMBOLISER"}},
        {u"localise", lgFra, false, {u"Verb: LOCALISER"}},
        {u"r\u00e9alise", lgFra, false, {u"Verb: R\u00c9ALISER"}},
        {u"symbolisent", lgFra, false, {u"Verb: SYMBOLISER"}},
        // The infinitive of an unknown verb.
        {u"r\u00e9aliser", lgFra, false, {u"Verb: R\u00c9ALISER"}},
        {u"\u0153uvrer", lgFra, false, {u"Verb: \u0152UVRER"}},
        {u"estabilizar", lgSpa, false, {u"Verb: ESTABILIZAR"}},
        {u"digitalizzare", lgIta, false, {u"Verb: DIGITALIZZARE"}},
        {u"digitalisieren", lgGer, false, {u"Verb: DIGITALISIEREN"}},
        {u"parler", lgFra, false, {u"Verb: PARLER"}},
        {u"faire", lgFra, false, {u"Verb: FAIRE"}},
        // A verb the engine conjugates after a family it knows by its
        // ending, behind letters that are no prefix of the engine's, names
        // itself: the family's forms are the verb's.
        {u"mantiene", lgIta, false, {u"Verb: (MAN)TENERE"}},
        {u"intrattengo", lgIta, false, {u"Verb: (INTRAT)TENERE"}},
        {u"compongo", lgIta, false, {u"Verb: (COM)PORRE"}},
        {u"componiamo", lgIta, false, {u"Verb: (COM)PORRE"}},
        {u"esponi", lgIta, false, {u"Verb: (ES)PORRE"}},
        {u"deponi", lgIta, false, {u"Verb: (DE)PORRE"}},
        {u"dispongo", lgIta, false, {u"Verb: (DIS)PORRE"}},
        {u"bendices", lgSpa, false, {u"Verb: (BEN)DECIR"}},
        // (rendormir is r + endormir, a verb of the verb file.)
        {u"rendormons", lgFra, false, {u"Verb: (R)ENDORMIR"}},
        // (A compound of pôr is written without the accent.)
        {u"compõe", lgPor, false, {u"Verb: (COM)POR"}},
        {u"depropunha", lgPor, false, {u"Verb: (DE)PROPOR"}},   // de + propor, of the verb file
        {u"põe", lgPor, false, {u"Verb: PÔR"}},
        // (A prefix and a known verb come first: (co)reverdecer, not a
        // (corever)decir.)
        {u"coreverdecimos", lgSpa, false, {u"Verb: (CO)REVERDECER"}},
        // A prefix before a verb of the verb file the engine conjugates after
        // a family makes a compound of that verb (conduire, tenir, raccogliere
        // are such verbs), every form of it.
        {u"reconduisons", lgFra, false, {u"Verb: (RE)CONDUIRE"}},
        {u"reconduis", lgFra, false, {u"Verb: (RE)CONDUIRE"}},
        {u"retiennent", lgFra, false, {u"Verb: (RE)TENIR"}},
        {u"retiendrais", lgFra, false, {u"Verb: (RE)TENIR"}},
        {u"recomprenions", lgFra, false, {u"Verb: (RE)COMPRENDRE"}},
        {u"reconquiers", lgFra, false, {u"Verb: (RE)CONQUÉRIR"}},
        {u"ridistrussi", lgIta, false, {u"Verb: (RI)DISTRUGGERE"}},
        {u"riaccesi", lgIta, false, {u"Verb: (RI)ACCENDERE"}},
        {u"riproduco", lgIta, false, {u"Verb: (RI)PRODURRE"}},
        {u"reconduje", lgSpa, false, {u"Verb: (RE)CONDUCIR"}},
        {u"reconduzo", lgPor, false, {u"Verb: (RE)CONDUZIR"}},
        // ... a family behind any letters, its forms whatever their start
        // (abstiennent), and one whose own verb has no forms (quérir).
        {u"abstiennent", lgFra, false, {u"Verb: (ABST)ENIR"}},
        {u"acquiers", lgFra, false, {u"Verb: (AC)QUÉRIR"}},
        {u"acquérons", lgFra, false, {u"Verb: ACQUÉRIR"}},
        {u"requiert", lgFra, false, {u"Verb: (RE)QUÉRIR"}},
        {u"introduisons", lgFra, false, {u"Verb: (INTROD)UIRE"}},
        {u"séduisons", lgFra, false, {u"Verb: (SÉD)UIRE"}},
        {u"cuisez", lgFra, false, {u"Verb: (C)UIRE"}},
        {u"abstiendrai", lgFra, false, {u"Verb: (ABST)ENIR"}},
        {u"apercevez", lgFra, false, {u"Verb: (APER)CEVOIR"}},
        {u"adjoignais", lgFra, false, {u"Verb: (ADJ)OINDRE"}},
        {u"excluez", lgFra, false, {u"Verb: (EX)CLURE"}},
        {u"absolvais", lgFra, false, {u"Verb: (AB)SOUDRE"}},
        {u"abstrayez", lgFra, false, {u"Verb: (ABST)RAIRE"}},
        {u"entrouvrira", lgFra, false, {u"Verb: ENTROUVRIR"}},
        {u"restreindrions", lgFra, false, {u"Verb: RESTREINDRE"}},
        {u"satisfaisions", lgFra, false, {u"Verb: (SATIS)FAIRE"}},
        {u"soddisfacciano", lgIta, false, {u"Verb: (SODDIS)FARE"}},
        {u"riaffacciano", lgIta, false, {u"Verb: RIAFFACCIARE"}},
        // ... look-alikes: a verb of its own in -uiser, -érer, -eigner,
        // -oigner, -oudrer; a form a
        // regular guess of a class of spellings holds names no compound
        // of it (seducano is sedurre's, not an s + educare's); a verb that
        // begins otherwise than the family's forms (rabesco).
        {u"puisons", lgFra, false, {u"Verb: PUISER"}},
        {u"épuisez", lgFra, false, {u"Verb: ÉPUISER"}},
        {u"aiguisons", lgFra, false, {u"Verb: AIGUISER"}},
        {u"préférons", lgFra, false, {u"Verb: PRÉFÉRER"}},
        {u"enseignons", lgFra, false, {u"Verb: ENSEIGNER"}},
        {u"soignons", lgFra, false, {u"Verb: SOIGNER"}},
        {u"poudrons", lgFra, false, {u"Verb: POUDRER"}},
        {u"seducano", lgIta, false, {u"Verb: (SE)DURRE"}},
        {u"rabesco", lgIta, false, {u"Verb: RABESCARE"}},
        // A guess that is a prefix and a known verb comes before another:
        // rimangi is ri + mangiare's, not a "rimangere"'s; attingi stays.
        {u"rimangi", lgIta, false, {u"Verb: RIMANGIARE"}},
        {u"rimangerebbero", lgIta, false, {u"Verb: RIMANGIARE"}},
        {u"attingi", lgIta, false, {u"Verb: ATTINGERE"}},
        // ... and where a regular verb has the form too, the guess of that
        // verb comes first: teindre, whose conditional "teindrais" is, not
        // a "teindrer", whose imperfect it would be.
        {u"teindrais", lgFra, false, {u"Verb: TEINDRE"}},
        {u"assaillirais", lgFra, false, {u"Verb: ASSAILLIR"}},
        {u"deducido", lgSpa, false, {u"Verb: (DEDUC)IR"}},
        {u"attingerai", lgIta, false, {u"Verb: ATTINGERE"}},
        {u"fingerai", lgIta, false, {u"Verb: FINGERE"}},
        // ... look-alikes: a guess in an end of the verbs a language makes
        // anew, or of its spellings, or a class new verbs join.
        {u"sculaccio", lgIta, false, {u"Verb: SCULACCIARE"}},
        {u"affaccio", lgIta, false, {u"Verb: AFFACCIARE"}},
        {u"rinfaccio", lgIta, false, {u"Verb: RINFACCIARE"}},
        // (... but no verb ends in -efacciare: tumefare's, liquefare's.)
        {u"tumefaccio", lgIta, false, {u"Verb: (TUME)FARE"}},
        {u"liquefacciamo", lgIta, false, {u"Verb: (LIQUE)FARE"}},
        {u"alloggerò", lgIta, false, {u"Verb: ALLOGGIARE"}},
        {u"mangerà", lgIta, false, {u"Verb: MANGIARE"}},
        {u"linceremo", lgIta, false, {u"Verb: LINCIARE"}},
        {u"transigetti", lgIta, false, {u"Verb: TRANSIGERE"}},
        {u"cerchi", lgIta, false, {u"Verb: CERCARE"}},
        {u"realiza", lgSpa, false, {u"Verb: REALIZAR"}},
        {u"abalizem", lgPor, false, {u"Verb: ABALIZAR"}},
        {u"désirais", lgFra, false, {u"Verb: DÉSIRER"}},
        {u"ségrège", lgFra, false, {u"Verb: SÉGRÉGER"}},
        // A form with a pronoun written onto it is a verb of the class new
        // verbs join before it is another class's infinitive and a pronoun:
        // enferme is enfermar's, not an "enfer" + me.
        {u"enferme", lgSpa, false, {u"Verb: ENFERMAR"}},
        {u"estabilízalo", lgSpa, false, {u"Verb: ESTABILIZAR"}},
        // With every language ticked, a guess in an end of the verbs a
        // language makes anew comes before another language's guess alike.
        {u"localise", lgLat, true, {u"Verb: LOCALISER"}},
        {u"symbolise", lgLat, true, {u"Verb: SYMBOLISER"}},
        {u"réalise", lgLat, true, {u"Verb: RÉALISER"}},
        // ... and a family the engine knows by its ending comes before the
        // guesses of other languages: introduis and introduit are
        // introduire's, not a Portuguese "introduir"'s or a Latin
        // "introduire"'s; of two such, the one whose form takes more of the
        // word: (ab)durre's abdusse before a French (abd)aire.
        {u"introduis", lgLat, true, {u"Verb: (INTROD)UIRE"}},
        {u"introduit", lgLat, true, {u"Verb: (INTROD)UIRE"}},
        {u"abdusse", lgLat, true, {u"Verb: (AB)DURRE"}},
        {u"attesero", lgLat, true, {u"Verb: (ATT)ENDERE"}},
        // -ier verbs.
        {u"subsidie", lgFra, false, {u"Verb: SUBSIDIER"}},
        {u"t\u00e9l\u00e9copie", lgFra, false, {u"Verb: T\u00c9L\u00c9COPIER"}},
        {u"finie", lgFra, false, {u"Verb: FINIR"}},
        // Where only a word list tells two guesses apart, both stand: a
        // Dutch -st or -rt form is a stem's of -sten, -rten as well as of
        // -ssen, -rren, whose doubled consonant comes before a single one;
        // the word as typed is an infinitive beside the shorter verb whose
        // past it is; an infinitive in ge- names itself.
        {u"betwist", lgDut, false, {u"Verb: BETWISSEN", u"Verb: BETWISTEN"}, true},
        {u"zwart", lgDut, false, {u"Verb: ZWARREN", u"Verb: ZWARTEN"}, true},
        {u"gezapt", lgDut, false, {u"Verb: ZAPPEN", u"Verb: ZAPTEN"}, true},
        {u"rusten", lgDut, false, {u"Verb: RUSSEN", u"Verb: RUSTEN"}, true},
        {u"richten", lgGer, false, {u"Verb: RICHEN", u"Verb: RICHTEN"}, true},
        {u"entgiften", lgGer, false, {u"Verb: ENTGIFEN", u"Verb: ENTGIFTEN"}, true},
        {u"richten", lgLat, true, {u"Verb: RICHEN", u"Verb: RICHTEN", u"Verb: RICHEN", u"Verb: RICHTEN"}},
        {u"genehmigen", lgGer, false, {u"Verb: GENEHMIGEN"}, true},
        {u"gelijkstemmen", lgDut, false, {u"Verb: GELIJKSTEMMEN"}, true},
        // ... look-alikes: a doubled consonant alone before its single one
        // and before a shorter stem; a past the language's preferred end
        // explains; a form of a known verb; a weak past of an unknown verb
        // first; gehört.
        {u"steengril", lgDut, false, {u"Verb: STEENGRILLEN"}, true},
        {u"plet", lgDut, false, {u"Verb: PLETTEN"}, true},
        {u"digitalisierten", lgGer, false, {u"Verb: DIGITALISIEREN"}, true},
        {u"gemacht", lgGer, false, {u"Verb: MACHEN"}, true},
        {u"zappten", lgGer, false, {u"Verb: ZAPPEN", u"Verb: ZAPPTEN"}, true},
        {u"geh\u00f6rt", lgGer, false, {u"Verb: H\u00d6REN", u"Verb: GEH\u00d6REN"}, true},
        // A verb written with a hyphen, in the languages that write such
        // verbs, its participle too; pronouns joined by a hyphen stay
        // pronouns.
        {u"e-mailt", lgDut, false, {u"Verb: E-MAILEN"}, true},
        {u"ge-e-maild", lgDut, false, {u"Verb: E-MAILEN"}, true},
        {u"lay-outte", lgDut, false, {u"Verb: LAY-OUTEN"}, true},
        {u"ge-e-mailt", lgGer, false, {u"Verb: E-MAILEN"}, true},
        {u"e-mailen", lgGer, false, {u"Verb: E-MAILEN"}, true},
        {u"court-circuitons", lgFra, false, {u"Verb: COURT-CIRCUITER"}, true},
        {u"sous-titrer", lgFra, false, {u"Verb: SOUS-TITRER"}, true},
        {u"double-checked", lgEng, false, {u"Verb: TO DOUBLE-CHECK"}, true},
        {u"l\u00e8ve-toi", lgFra, false, {u"Verb: LEVER"}},
        {u"symbolise-t-il", lgFra, false, {u"Verb: SYMBOLISER"}},
        {u"symbolise-t-il", lgLat, true, {u"Verb: SYMBOLISER"}, true},
        {u"symbolisez-les", lgLat, true, {u"Verb: SYMBOLISER"}, true},
        // An English verb in a c after a vowel other than i is one in -ck
        // (hijacked: hijack, not a "hijac"); panic and mimic stay.
        {u"hijacked", lgEng, false, {u"Verb: TO HIJACK"}, true},
        {u"sidetracking", lgEng, false, {u"Verb: TO SIDETRACK"}, true},
        {u"unlocked", lgEng, false, {u"Verb: TO UNLOCK"}, true},
        {u"panicked", lgEng, false, {u"Verb: TO PANIC"}, true},
        {u"mimicking", lgEng, false, {u"Verb: TO MIMIC"}, true},
        // An English verb of one syllable writes f, l, s and z after its
        // one vowel doubled (chilled: chill, not a "chil"); a consonant
        // doubled before -ed stays the verb's (planned), as do quiz, a
        // longer verb's (expelled) and the word as typed.
        {u"chilled", lgEng, false, {u"Verb: TO CHILL"}, true},
        {u"hissing", lgEng, false, {u"Verb: TO HISS"}, true},
        {u"fuzzed", lgEng, false, {u"Verb: TO FUZZ"}, true},
        {u"doffed", lgEng, false, {u"Verb: TO DOFF"}, true},
        {u"planned", lgEng, false, {u"Verb: TO PLAN"}, true},
        {u"quizzed", lgEng, false, {u"Verb: TO QUIZ"}, true},
        {u"expelled", lgEng, false, {u"Verb: TO EXPEL"}, true},
        {u"gel", lgEng, false, {u"Verb: TO GEL"}, true},
    };
    const std::array<QStringList, LanguageCount> fileVerbs = shippedFileVerbs();
    for (const Case& c : cases) {
        TSearchSettings s;
        if (c.all) s.languages.fill(true);
        else s.languages[c.only] = true;
        s.fileVerbs = fileVerbs;
        QString word;
        ASSERT_EQ(funcPrepareSearchWord(QString::fromUtf16(c.word), word), TSearchInput::Ok);
        const QString text = TInfinitiveSearch(s).run(word).join(QLatin1Char('\n'));
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(c.exact ? verbLines(text) : verbLines(text).mid(0, qsizetype(c.first.size())), textsOf(c.first));
    }
    // esse has no passive: each of its cells once, none as a passive.
    TSearchSettings s;
    s.languages[lgLat] = true;
    s.fileVerbs = fileVerbs;
    for (const char16_t* w : {u"esse", u"est", u"sunt", u"eram"}) {
        const QString text = TInfinitiveSearch(s).run(QString::fromUtf16(w)).join(QLatin1Char('\n'));
        EXPECT_EQ(verbLines(text).value(0), QStringLiteral("Verb: ESSE")) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("(Passiv)"))) << text.toStdString();
    }
    // A verb with a passive keeps its one-word passive forms.
    EXPECT_TRUE(TInfinitiveSearch(s).run(QStringLiteral("amatur")).join(QLatin1Char('\n')).contains(QStringLiteral("(Passiv)")));
}

// Every one-word form of every one-word verb of the shipped verb file, in
// every cell and every language, finds that verb among the verbs the
// program knows, and a form two verbs of the file share finds both.
TEST_F(InfinitiveSearch, EveryFormOfTheVerbFileFindsItsVerb)
{
    const std::array<QStringList, LanguageCount> fileVerbs = shippedFileVerbs();
    for (TLanguage lang : AllLanguages) {
        SCOPED_TRACE(LanguageSuffixes[lang].toStdString());
        ASSERT_GT(fileVerbs[lang].size(), 300);
        TKnownForms& index = knownForms(lang, fileVerbs[lang]);
        QHash<QString, QStringList> owners;   // a form: the file's verbs that have it
        for (const QString& verb : fileVerbs[lang])
            eachForm(lang, verb, [&](TMode, TTense, TPerson, const QString& form) {
                for (const QString& w : singleWords(lang, verb, form)) {
                    QStringList& o = owners[w];
                    if (!o.contains(verb)) o << verb;
                }
            });
        int checked = 0;
        for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
            QStringList named;
            for (int i : index.candidates(it.key())) named << index.verbs()[i];
            for (const QString& verb : it.value()) {
                EXPECT_TRUE(named.contains(verb)) << it.key().toStdString() << ": " << verb.toStdString();
                ++checked;
            }
        }
        EXPECT_GT(checked, 1000);
    }
}

// A form of a verb of the verb file, searched in its language, names that
// verb in a group of its own before every guess, with the cells it stands
// in, whatever the two check boxes say: of every fortieth verb of the file
// in every language its present, past or participle, in turn.
TEST_F(InfinitiveSearch, AKnownVerbComesFirstWhateverTheCheckBoxesSay)
{
    const std::array<QStringList, LanguageCount> fileVerbs = shippedFileVerbs();
    const QString caption = QStringLiteral("gefunden als bekanntes Verb:");
    struct Cell {
        TMode mode;
        TTense tense;
    };
    for (TLanguage lang : AllLanguages) {
        const TLanguageDescription& d = languageDescription(lang);
        const QString particle = QString::fromUtf8(d.infinitiveParticle);
        // The participle: Latin names its perfect participle in the third cell.
        const Cell cells[] = {{0, 0}, {0, 1}, {3, lang == lgLat ? 2 : 1}};
        for (qsizetype v = 0; v < fileVerbs[lang].size(); v += 40) {
            const QString verb = fileVerbs[lang][v];
            const Cell& c = cells[(v / 40) % 3];
            QStringList words;
            eachForm(lang, verb, [&](TMode m, TTense t, TPerson p, const QString& form) {
                if (c.mode == m && c.tense == t && p == 0 && words.isEmpty()) words = singleWords(lang, verb, form).mid(0, 1);
            });
            for (const QString& word : words)
                for (int mode = 0; mode < 4; ++mode) {
                    TSearchSettings s;
                    s.languages[lang] = true;
                    s.showBest = mode & 1;
                    s.similar = mode & 2;
                    s.fileVerbs = fileVerbs;
                    const QString text = TInfinitiveSearch(s).run(word).join(QLatin1Char('\n'));
                    SCOPED_TRACE(word.toStdString() + " mode " + std::to_string(mode) + "\n" + text.toStdString());
                    const qsizetype known = text.indexOf(caption);
                    ASSERT_GE(known, 0);
                    EXPECT_LT(known, text.indexOf(QStringLiteral("(mögliches)")) < 0 ? text.size() : text.indexOf(QStringLiteral("(mögliches)")));
                    EXPECT_TRUE(knownGroupVerbs(text, caption).contains(str::upperAnsi(particle + verb)));
                }
        }
    }
}

// The forms the learner met (each searched in its language with the
// window's defaults and the verb file known) name their verb first, and
// with only the best results no infinitive made up from their letters;
// without them, the guesses follow the known verb.
TEST_F(InfinitiveSearch, FormsOfKnownVerbsNameTheirVerbFirst)
{
    const std::array<QStringList, LanguageCount> fileVerbs = shippedFileVerbs();
    struct Case {
        TLanguage lang;
        const char16_t* word;
        bool showBest;
        std::vector<const char16_t*> verbs;    // the "Verb: " lines, in order, the first ones
        std::vector<const char16_t*> absent;   // in no line
    };
    const Case cases[] = {
        {lgIta, u"presi", true, {u"Verb: PRENDERE"}, {u"PRESARE", u"PRESERE"}},
        {lgIta, u"preso", true, {u"Verb: PRENDERE"}, {u"PRESARE", u"PRESERE"}},
        {lgIta, u"colgo", true, {u"Verb: COGLIERE"}, {u"COLGARE", u"COLGERE"}},
        {lgIta, u"accesi", true, {u"Verb: ACCENDERE"}, {u"ACCESARE", u"ACCESERE"}},
        {lgFra, u"connais", true, {u"Verb: CONNA\u00CETRE"}, {u"CONNER"}},
        {lgFra, u"plus", true, {u"Verb: PLAIRE"}, {u"PLIRE"}},
        {lgFra, u"r\u00E8gne", true, {u"Verb: R\u00C9GNER"}, {u"R\u00C8GNER"}},
        {lgSpa, u"dirijo", true, {u"Verb: DIRIGIR"}, {u"DIRIJAR", u"DIRIJER", u"DIRIJIR"}},
        {lgSpa, u"roto", true, {u"Verb: ROMPER"}, {u"ROTAR", u"ROTER", u"ROTIR"}},
        {lgDut, u"kende", true, {u"Verb: KENNEN"}, {u"KENDEEN"}},
        {lgDut, u"gekend", true, {u"Verb: KENNEN"}, {u"Verb: KENDEN"}},
        {lgDut, u"uitgerust", true, {u"Verb: UITRUSTEN"}, {u"UITGERUSTEN"}},
        {lgLat, u"auscultavi", true, {u"Verb: AUSCULTARE"}, {u"AUSCULTAVIRE"}},
        {lgLat, u"miror", true, {u"Verb: MIRARI"}, {}},
        {lgLat, u"conor", true, {u"Verb: CONARI"}, {}},
        {lgGer, u"verstand", true, {u"Verb: VERSTEHEN"}, {}},
        {lgGer, u"verlor", true, {u"Verb: VERLIEREN"}, {}},
        {lgGer, u"unterbrach", true, {u"Verb: UNTERBRECHEN"}, {}},
        {lgGer, u"erschrak", true, {u"Verb: ERSCHRECKEN"}, {}},
        {lgGer, u"brachte", true, {u"Verb: BRINGEN"}, {u"BRACHEN"}},
        {lgGer, u"angefangen", true, {u"Verb: ANFANGEN"}, {u"scheint bereits", u"Verb: ANGEFANGEN"}},
        {lgGer, u"fortgesetzt", true, {u"Verb: FORTSETZEN"}, {u"FORTGESETZEN"}},
        // A separable verb's present as a subordinate clause writes it.
        {lgGer, u"anfange", true, {u"Verb: ANFANGEN"}, {}},
        {lgDut, u"uitrust", true, {u"Verb: UITRUSTEN"}, {}},
        // Without only the best results the guesses stay, after the known verb.
        {lgFra, u"\u00E9vitai", false, {u"Verb: \u00C9VITER", u"Verb: (\u00C9VIT)AVOIR"}, {}},
        {lgIta, u"trovai", false, {u"Verb: TROVARE", u"Verb: (TRO)ANDARE"}, {}},
        {lgGer, u"gekommen", false, {u"Verb: KOMMEN"}, {u"Verb: GEKOMMEN"}},
        // A form two known verbs share names both.
        {lgSpa, u"fui", true, {u"Verb: SER", u"Verb: IR"}, {}},
        {lgGer, u"geh\u00F6rt", true, {u"Verb: H\u00D6REN", u"Verb: GEH\u00D6REN"}, {}},
    };
    for (const Case& c : cases) {
        TSearchSettings s;
        s.languages[c.lang] = true;
        s.showBest = c.showBest;
        s.similar = true;
        s.fileVerbs = fileVerbs;
        const QString text = TInfinitiveSearch(s).run(QString::fromUtf16(c.word)).join(QLatin1Char('\n'));
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(verbLines(text).mid(0, qsizetype(c.verbs.size())), textsOf(c.verbs));
        EXPECT_TRUE(text.contains(QStringLiteral("gefunden als bekanntes Verb:")));
        for (const char16_t* part : c.absent) EXPECT_FALSE(text.contains(QString::fromUtf16(part))) << QString::fromUtf16(part).toStdString();
    }
}

// With only the best results and similar verbs too, searched in every
// language: a verb found stands before every other language's guesses and
// similar verbs (the Dutch ones came first).
TEST_F(InfinitiveSearch, AFoundVerbStandsBeforeOtherLanguagesGuesses)
{
    for (const char16_t* w : {u"faites", u"deviens", u"ferunt", u"gevlogen", u"dimmi"}) {
        TSearchSettings s;
        s.languages.fill(true);
        s.similar = true;
        s.factor = 0.5;
        s.fileVerbs = shippedFileVerbs();
        const QString text = TInfinitiveSearch(s).run(QString::fromUtf16(w)).join(QLatin1Char('\n'));
        const qsizetype known = text.indexOf(QStringLiteral("gefunden als bekanntes Verb:"));
        ASSERT_GE(known, 0) << text.toStdString();
        for (const char* other : {"(mögliches)", "Ähnliches Verb:"}) {
            const qsizetype at = text.indexOf(QString::fromUtf8(other));
            EXPECT_TRUE(at < 0 || at > known) << text.toStdString();
        }
    }
}

// The known verbs are those of the verb file as it is now: a verb the
// file gains is found, and one it loses is not (the lists know neither).
TEST_F(InfinitiveSearch, TheKnownVerbsFollowTheVerbFile)
{
    TSearchSettings s;
    s.languages[lgIta] = true;
    const QString caption = QStringLiteral("gefunden als bekanntes Verb:");
    auto known = [&](const QStringList& verbs) {
        s.fileVerbs[lgIta] = verbs;
        return knownGroupVerbs(TInfinitiveSearch(s).run(QStringLiteral("trovai")).join(QLatin1Char('\n')), caption);
    };
    EXPECT_EQ(known({}), QStringList());
    EXPECT_EQ(known({QStringLiteral("trovare")}), QStringList{QStringLiteral("TROVARE")});
    EXPECT_EQ(known({QStringLiteral("parlare")}), QStringList());
}

// The known verbs' group, its cells and the English captions: one verb
// (with the US forms beside the British ones), a participle that also
// stands in compound forms, and a separable verb's parts joined.
TEST_F(InfinitiveSearch, TheKnownGroupNamesTheCells)
{
    setUiGerman(false);
    procSetLanguageTexts();
    TSearchSettings s;
    s.languages[lgEng] = true;
    s.fileVerbs[lgEng] = QStringList{QStringLiteral("get")};
    const QStringList gotten = TInfinitiveSearch(s).run(QStringLiteral("gotten"));
    const qsizetype at = gotten.indexOf(QStringLiteral("found as known verb:"));
    ASSERT_GE(at, 0) << gotten.join('\n').toStdString();
    EXPECT_EQ(gotten[at - 1], QString(20, QLatin1Char('-')));
    EXPECT_EQ(gotten.mid(at + 1, 5), (QStringList{"", "Verb: TO GET", "", "      Past Participle", ""}));
    setUiGerman(true);
    procSetLanguageTexts();
    s.languages = {};
    s.languages[lgGer] = true;
    s.fileVerbs[lgGer] = QStringList{QStringLiteral("anfangen")};
    const QStringList anfange = TInfinitiveSearch(s).run(QStringLiteral("anfange"));
    const qsizetype ger = anfange.indexOf(QStringLiteral("Verb: ANFANGEN"));
    ASSERT_GE(ger, 0) << anfange.join('\n').toStdString();
    EXPECT_EQ(anfange.mid(ger + 1, 6),
              (QStringList{"", "      Indikativ - Präsens - Singular I", "      Konjunktiv - Konjunktiv I - Singular I",
                           "      Konjunktiv - Konjunktiv I - Singular III", "      Imperativ - Singular II", ""}));
    // The guess built on the listed fangen names the same verb and goes.
    EXPECT_FALSE(anfange.contains(QStringLiteral("Verb: (AN)FANGEN")));
}

// The Dutch imperative names the persons whose form the word is: help the
// order to jij and jullie; the infinitive in laten we helpen is none.
TEST_F(InfinitiveSearch, TheDutchImperativeNamesItsPersons)
{
    setUiGerman(false);
    procSetLanguageTexts();
    TSearchSettings s;
    s.languages[lgDut] = true;
    s.fileVerbs[lgDut] = QStringList{QStringLiteral("helpen"), QStringLiteral("lopen")};
    for (const char* word : {"help", "loop"}) {
        const QStringList lines = TInfinitiveSearch(s).run(QString::fromUtf8(word));
        EXPECT_TRUE(lines.contains(QStringLiteral("      Imperatief - Singular II"))) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("      Imperatief - Plural II"))) << word;
        for (const char* other : {"Singular III", "Plural I", "Plural III"})
            EXPECT_FALSE(lines.contains(QStringLiteral("      Imperatief - ") + QString::fromUtf8(other))) << word << " " << other;
    }
    for (const char* word : {"helpen", "lopen"}) {
        const QStringList lines = TInfinitiveSearch(s).run(QString::fromUtf8(word));
        EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("Imperatief"))) << lines.join('\n').toStdString();
    }
}

// A form the standard language gives beside the shown one finds its verb as
// the shown one does: sammle and sammele, wandere and wandre, tu and tue;
// Dutch houd and hou, kunt and kan, zei and zegde; Latin tulerunt and tulere.
TEST_F(InfinitiveSearch, EachStandardVariantFindsTheVerb)
{
    struct Case {
        const char* word;
        TLanguage lang;
        const char* verbLine;
    };
    static const Case cases[] = {
        {"sammle", lgGer, "Verb: SAMMELN"}, {"sammele", lgGer, "Verb: SAMMELN"}, {"wandere", lgGer, "Verb: WANDERN"},
        {"wandre", lgGer, "Verb: WANDERN"}, {"tu", lgGer, "Verb: TUN"},        {"tue", lgGer, "Verb: TUN"},
        {"houd", lgDut, "Verb: HOUDEN"},    {"hou", lgDut, "Verb: HOUDEN"},      {"kan", lgDut, "Verb: KUNNEN"},
        {"kunt", lgDut, "Verb: KUNNEN"},
        // Dutch zei and zegde, durfde and dorst; Latin tulerunt and tulere, fuerunt and fuere
        {"zei", lgDut, "Verb: ZEGGEN"}, {"zegde", lgDut, "Verb: ZEGGEN"}, {"durfde", lgDut, "Verb: DURVEN"},
        {"dorst", lgDut, "Verb: DURVEN"}, {"tulerunt", lgLat, "Verb: FERRE"}, {"tulere", lgLat, "Verb: FERRE"},
        {"fuerunt", lgLat, "Verb: ESSE"}, {"fuere", lgLat, "Verb: ESSE"},
    };
    for (const Case& c : cases) {
        const QString text = search(QString::fromUtf8(c.word), c.lang);
        EXPECT_TRUE(verbLines(text).contains(QString::fromUtf8(c.verbLine))) << c.word << "\n" << text.toStdString();
    }
    EXPECT_EQ(boxes.count(), 0);
}

namespace {

// A word as the search reads it: without an elided pronoun before it
// (m'appelle: appelle).
QString unelided(const QString& word)
{
    const qsizetype apostrophe = word.lastIndexOf(QLatin1Char('\''), word.size() - 2);
    return apostrophe < 0 ? word : word.mid(apostrophe + 1);
}

// What a learner types from the tables of a verb: each form as shown that
// is one word (lava-se, siéntate, va', j'appelle; a separable verb's parts
// joined), the other genders and numbers of its participles (fatti,
// mangés), and each word of a compound form that is the verb's own (gemacht
// in "habe gemacht", alzino in "si alzino": a whole form of the verb or of
// the verb without its attached pronoun).
struct LearnerWords {
    QStringList whole, agreeing, own;
    // The infinitive itself, the one-word forms of the passive (Latin
    // amatur), and the forms with pronouns written onto them (dimmi,
    // dámelo, fá-lo, a-t-il, geht's), of the verb without its reflexive
    // pronoun.
    QStringList infinitive, passive, attached;
};

// The verb without the pronoun a reflexive verb writes onto it (alzarsi:
// alzare, sentarse: sentar, lavar-se: lavar); the verb itself otherwise.
QString withoutAttachedPronoun(TLanguage lang, const QString& verb)
{
    if (lang == lgIta && verb.endsWith(QLatin1String("rsi")))
        return verb.chopped(3) + (verb.chopped(3).endsWith(QLatin1Char('o')) || verb.chopped(3).endsWith(QLatin1Char('u'))
                                      ? QStringLiteral("rre")
                                      : QStringLiteral("re"));
    if (lang == lgSpa && verb.endsWith(QLatin1String("rse"))) return verb.chopped(2);
    if (lang == lgPor && verb.endsWith(QLatin1String("-se"))) return verb.chopped(3);
    return verb;
}

void collectWhole(TLanguage lang, const QString& verb, QSet<QString>& whole, QStringList* agreeing, QStringList* compound)
{
    const TParticipleAgreement& agreement = languageDescription(lang).search.agreement;
    static const QRegularExpression between(QStringLiteral("[,/]"));
    // The participle agrees as the masculine singular shows it.
    if (agreeing)
        eachForm(
            lang, verb,
            [&](TMode m, TTense t, TPerson, const QString& form) {
                const bool agrees = std::any_of(agreement.cells.begin(), agreement.cells.end(),
                                                [&](const TCellRef& c) { return c.mode == m && c.tense == t; });
                if (agrees)
                    for (const TParticipleDeclension& d : agreement.declensions) {
                        const QString ending = QString::fromUtf16(d.ending);
                        for (const QString& w : singleWords(lang, verb, form))
                            if (w.endsWith(ending) && w.size() > ending.size())
                                for (const char16_t* e : d.endings) {
                                    QString stem = w.chopped(ending.size());
                                    if (const qsizetype at = QStringView(agreement.markedLast).indexOf(stem.back()); at >= 0)
                                        stem.back() = QChar(agreement.unmarkedLast[at]);
                                    if (QStringView(e) == u"s" && QStringView(agreement.noPluralSAfter).contains(stem.back()))
                                        continue;
                                    if (!agreeing->contains(stem + QString::fromUtf16(e))) *agreeing << stem + QString::fromUtf16(e);
                                }
                    }
            },
            true);
    eachForm(lang, verb, [&](TMode, TTense, TPerson, const QString& form) {
        for (const QString& w : singleWords(lang, verb, form)) whole.insert(w);
        if (compound)
            for (const QString& part : form.split(between)) {
                const QStringList words = str::lowerAnsi(part).split(QLatin1Char(' '), Qt::SkipEmptyParts);
                if (words.size() > 1)
                    for (const QString& w : words)
                        if (!compound->contains(w)) *compound << w;
            }
    });
}

// ---- Pronouns written onto a form, as a grammar writes them ------------------------

bool strongVowel(QChar c) { return QStringView(u"aeoáéó").contains(c); }
bool spanishVowel(QChar c) { return QStringView(u"aeiouáéíóúü").contains(c); }

// The vowel groups of a Spanish word, each as [first, last] index: a u
// after q, or after g before e or i, is no vowel; two strong vowels, or a
// marked í or ú beside a vowel, are two syllables.
std::vector<std::pair<int, int>> spanishNuclei(const QString& w)
{
    std::vector<std::pair<int, int>> out;
    auto vowelAt = [&](int i) {
        if (!spanishVowel(w[i])) return false;
        if (w[i] == QLatin1Char('u') && i > 0 && i + 1 < w.size() &&
            (w[i - 1] == QLatin1Char('q') || (w[i - 1] == QLatin1Char('g') && QStringView(u"eiéí").contains(w[i + 1]))))
            return false;
        return true;
    };
    for (int i = 0; i < int(w.size()); ++i) {
        if (!vowelAt(i)) continue;
        const bool joins = !out.empty() && out.back().second == i - 1 && !(strongVowel(w[i - 1]) && strongVowel(w[i])) &&
                           !QStringView(u"íú").contains(w[i]) && !QStringView(u"íú").contains(w[i - 1]);
        if (joins) out.back().second = i;
        else out.push_back({i, i});
    }
    return out;
}

// A Spanish form with pronouns written onto it: the stress stays where the
// form has it, and is marked where the word alone would put it elsewhere
// (da: dame, dámelo; dé: deme; oír: oírlo).
QString spanishAttached(const QString& form, const QString& adjusted, const QString& pronouns)
{
    static const QStringView plain = u"aeiou", marked = u"áéíóú";
    const auto nuclei = spanishNuclei(form);
    if (nuclei.empty()) return adjusted + pronouns;
    int stressed = -1;   // the nucleus
    for (int n = 0; n < int(nuclei.size()); ++n)
        for (int i = nuclei[size_t(n)].first; i <= nuclei[size_t(n)].second; ++i)
            if (marked.contains(form[i])) stressed = n;
    if (stressed < 0) {
        const bool penultimate = QStringView(u"aeiouns").contains(form.back()) && nuclei.size() > 1;
        stressed = int(nuclei.size()) - (penultimate ? 2 : 1);
    }
    QString word = adjusted + pronouns;
    const auto all = spanishNuclei(word);
    const int after = int(all.size()) - 1 - stressed;
    const auto [from, to] = all[size_t(stressed)];
    int vowel = to;   // the strong vowel of the group, else its last
    for (int i = from; i <= to; ++i)
        if (strongVowel(word[i]) || marked.contains(word[i])) vowel = i;
    const qsizetype at = marked.indexOf(word[vowel]);
    if (after >= 2 && at < 0) word[vowel] = marked[plain.indexOf(word[vowel])];
    const bool hiatus = (word[vowel] == u'í' || word[vowel] == u'ú') &&
                        ((vowel > 0 && spanishVowel(word[vowel - 1])) || (vowel + 1 < word.size() && spanishVowel(word[vowel + 1])));
    if (after < 2 && at >= 0 && !hiatus) word[vowel] = plain[at];
    return word;
}

// Portuguese: a form before o, a, os, as (faço-o; fazem-no; faz: fá-lo;
// fazer: fazê-lo; fazemos: fazemo-lo).
QString portugueseBeforeO(const QString& form, QString& pronoun)
{
    static const QStringView plain = u"aeo", marked = u"áêô";
    const QChar last = form.back();
    if (last == u'r' || last == u's' || last == u'z') {
        QString f = form.chopped(1);
        pronoun = QLatin1Char('l') + pronoun;
        if (last != u's' && !f.isEmpty()) {
            if (const qsizetype at = plain.indexOf(f.back()); at >= 0) f.back() = marked[at];
            else if (f.back() == u'i' && f.size() > 1 && QStringView(u"aeiou").contains(f[f.size() - 2])) f.back() = u'í';
        }
        return f;
    }
    if (last == u'm' || form.endsWith(QStringView(u"ão")) || form.endsWith(QStringView(u"õe")))
        pronoun = QLatin1Char('n') + pronoun;
    return form;
}

template <typename Visit> void eachSingleForm(TLanguage lang, const QString& verb, Visit visit)
{
    QSet<QString> seen;
    eachForm(
        lang, verb,
        [&](TMode m, TTense t, TPerson p, const QString& form) {
            for (const QString& w : singleWords(lang, verb, form))
                if (!w.contains(QLatin1Char('\'')) || lang == lgIta)
                    if (!seen.contains(QString::number(m * 100 + t * 10 + p) + w)) {
                        seen.insert(QString::number(m * 100 + t * 10 + p) + w);
                        visit(m, t, p, w);
                    }
        },
        true);
}

// The forms with pronouns written onto them of a verb (no reflexive one).
QStringList attachedWords(TLanguage lang, const QString& verb)
{
    QStringList out;
    auto add = [&](const QString& w) {
        if (!out.contains(w)) out << w;
    };
    const TAttachedPronouns& a = languageDescription(lang).search.attached;
    if (lang == lgIta || lang == lgSpa) {
        QStringList seqs;
        for (const char16_t* p : a.joined) seqs << QString::fromUtf16(p);
        // (Italian me lo, glielo, te ne; Spanish me lo, se las.)
        const QStringList seconds = lang == lgIta ? QStringList{"lo", "la", "li", "le", "ne"} : QStringList{"lo", "la", "los", "las"};
        for (const char16_t* q : a.joinedBefore)
            for (const QString& p : seconds) seqs << QString::fromUtf16(q) + p;
        auto attach = [&](const QString& form, TMode m, TPerson person) {
            for (const QString& seq : std::as_const(seqs)) {
                if (lang == lgIta) {
                    QString base = form;
                    if (m == -1) {   // dire: dir-; porre: por-
                        base.chop(1);
                        if (base.endsWith(QLatin1String("rr"))) base.chop(1);
                    }
                    if (base.endsWith(QLatin1Char('\''))) {   // di': dimmi, digli
                        base.chop(1);
                        add(base + (seq.startsWith(QLatin1String("gl")) ? seq : seq.front() + seq));
                    } else {
                        add(base + seq);
                    }
                    continue;
                }
                QString adjusted = form;
                if (m == 5 && person == 3 && (seq.startsWith(QLatin1String("nos")) || seq.startsWith(QLatin1String("se"))))
                    adjusted.chop(1);   // sentémonos
                if (m == 5 && person == 4 && seq.startsWith(QLatin1String("os")) && adjusted != QLatin1String("id"))
                    adjusted.chop(1);   // sentaos
                add(spanishAttached(form, adjusted, seq));
            }
        };
        if (verb.endsWith(QLatin1Char('e')) || lang == lgSpa) attach(verb, -1, 0);
        eachSingleForm(lang, verb, [&](TMode m, TTense t, TPerson p, const QString& w) {
            if (m == 4 && t == 0) attach(w, m, p);
            if (m == 5 && t == 0 && (lang == lgSpa || p == 1 || p == 3 || p == 4)) attach(w, m, p);
        });
    } else if (lang == lgPor) {
        auto attach = [&](const QString& form, const QString& ending) {
            for (const char16_t* p : {u"me", u"te", u"se", u"nos", u"vos", u"lhe", u"lhes"})
                add(form + QLatin1Char('-') + QString::fromUtf16(p) + ending);
            for (const char16_t* p : {u"o", u"a", u"os", u"as"}) {
                QString pronoun = QString::fromUtf16(p);
                const QString f = portugueseBeforeO(form, pronoun);
                add(f + QLatin1Char('-') + pronoun + ending);
            }
        };
        attach(verb, QString());
        eachSingleForm(lang, verb, [&](TMode m, TTense t, TPerson p, const QString& w) {
            if (m == 3) return;
            attach(w, QString());
            // The future and the conditional take the pronoun inside (fá-lo-ei, far-se-ia).
            static const char16_t* const future[] = {u"ei", u"ás", u"á", u"emos", u"eis", u"ão"};
            static const char16_t* const conditional[] = {u"ia", u"ias", u"ia", u"íamos", u"íeis", u"iam"};
            const char16_t* ending = m == 0 && t == 2 ? future[p] : m == 2 && t == 0 ? conditional[p] : nullptr;
            if (ending && w.endsWith(QStringView(ending)) && w.chopped(QStringView(ending).size()).endsWith(QLatin1Char('r')))
                attach(w.chopped(QStringView(ending).size()), QLatin1Char('-') + QString::fromUtf16(ending));
        });
    } else if (lang == lgFra) {
        if (verb.contains(QLatin1Char('-'))) return out;
        eachSingleForm(lang, verb, [&](TMode m, TTense t, TPerson p, const QString& w) {
            if (!((m == 0 && t <= 3) || (m == 2 && t == 0))) return;
            static const char16_t* const subjects[] = {u"je", u"tu", u"il", u"nous", u"vous", u"ils"};
            if (p == 0 && w.endsWith(QLatin1Char('e'))) return;   // (parlé-je: no more)
            if (p == 2) {
                const bool link = w.endsWith(QLatin1Char('a')) || w.endsWith(QLatin1Char('e'));
                for (const char16_t* s : {u"il", u"elle", u"on"})
                    add(w + (link ? QStringLiteral("-t-") : QStringLiteral("-")) + QString::fromUtf16(s));
                return;
            }
            add(w + QLatin1Char('-') + QString::fromUtf16(subjects[p]));
            if (p == 5) add(w + QStringLiteral("-elles"));
        });
    } else if (lang == lgGer) {
        eachSingleForm(lang, verb, [&](TMode m, TTense, TPerson p, const QString& w) {
            if ((m <= 2 || m == 5) && !w.contains(QLatin1Char(' ')) && (m != 5 || p != 0)) add(w + QStringLiteral("'s"));
        });
    }
    return out;
}

LearnerWords learnerWords(TLanguage lang, const QString& verb)
{
    LearnerWords out;
    QSet<QString> whole, plainWhole;
    QStringList compound;
    collectWhole(lang, verb, whole, &out.agreeing, &compound);
    const QString plain = withoutAttachedPronoun(lang, verb);
    if (plain != verb) collectWhole(lang, plain, plainWhole, nullptr, nullptr);
    QSet<QString> wholeUnelided;
    for (const QString& w : std::as_const(whole)) wholeUnelided.insert(unelided(w));
    out.whole = QStringList(whole.begin(), whole.end());
    out.whole.sort();
    out.agreeing.removeIf([&](const QString& w) { return whole.contains(w); });
    out.infinitive << verb;
    if (languageDescription(lang).search.oneWordPassive) {
        const TLanguageDescription& d = languageDescription(lang);
        const std::unique_ptr<TEngine> engine = makeEngine(lang, languageEngine(lang).settings());
        TConjugationRequest r;
        r.verb = verb;
        r.voice = vcPassive;
        if (engine->conjugate(r).ok)
            for (TMode m = 0; m < ModeCount; ++m)
                for (TTense t = 0; t < TenseCount; ++t)
                    if (d.formsPassive(m, t))
                        for (TPerson p = 0; p < PersonCount; ++p) {
                            const QString form = str::lowerAnsi(engine->form(m, t, p));
                            if (!form.isEmpty() && form != QLatin1String("-") && !form.contains(QLatin1Char(' ')) &&
                                !out.passive.contains(form))
                                out.passive << form;
                        }
    }
    out.attached = attachedWords(lang, plain);
    for (const QString& w : std::as_const(compound)) {
        const QString u = unelided(w);
        if (!whole.contains(w) && (wholeUnelided.contains(u) || plainWhole.contains(u))) out.own << w;
    }
    return out;
}

} // namespace

// Every letter of every form of every verb the program knows (the shipped
// verb file's and the settings lists'), in every cell, both genders and
// both voices, is a letter its language writes, and so one the window's
// check lets through.
TEST_F(InfinitiveSearch, EveryLetterOfEveryFormIsALetterOfItsLanguage)
{
    const std::array<QStringList, LanguageCount> fileVerbs = shippedFileVerbs();
    for (TLanguage lang : AllLanguages) {
        SCOPED_TRACE(LanguageSuffixes[lang].toStdString());
        const QString letters = QString::fromUtf16(languageDescription(lang).search.letters);
        QSet<QChar> foreign;
        QString example;
        int forms = 0;
        for (const QString& verb : knownVerbList(lang, fileVerbs[lang]))
            for (TVoice voice : {vcActive, vcPassive}) {
                const std::unique_ptr<TEngine> engine = makeEngine(lang, languageEngine(lang).settings());
                for (bool masculine : {true, false}) {
                    TConjugationRequest r;
                    r.verb = verb;
                    r.voice = voice;
                    r.masculine = masculine;
                    if (!engine->conjugate(r).ok) continue;
                    for (TMode m = 0; m < ModeCount; ++m)
                        for (TTense t = 0; t < TenseCount; ++t)
                            for (TPerson p = 0; p < PersonCount; ++p) {
                                const QString form = str::lowerAnsi(engine->form(m, t, p));
                                ++forms;
                                for (QChar c : form)
                                    if (c.isLetter() && (c < QLatin1Char('a') || c > QLatin1Char('z')) && !letters.contains(c)) {
                                        if (!foreign.contains(c)) example += verb + QStringLiteral(": ") + form + QLatin1Char('\n');
                                        foreign.insert(c);
                                    }
                            }
                }
            }
        EXPECT_TRUE(foreign.isEmpty()) << example.toStdString();
        EXPECT_GT(forms, 100000);
        // Each of them passes the window's check.
        for (QChar c : letters) {
            QString word;
            EXPECT_EQ(funcPrepareSearchWord(QStringLiteral("a") + c, word), TSearchInput::Ok) << QString(c).toStdString();
            EXPECT_EQ(funcPrepareSearchWord(QStringLiteral("a") + str::upperAnsi(QString(c)), word), TSearchInput::Ok);
        }
    }
}

// Every word a learner types from the tables of every verb of the shipped
// verb file and of every tenth further verb of the settings lists, in every
// language: the window's check takes it as it is, and the verbs the index
// names for it hold its verb (a word two verbs share names both).
TEST_F(InfinitiveSearch, EveryWordALearnerTypesIsTakenAndNamesItsVerb)
{
    const std::array<QStringList, LanguageCount> fileVerbs = shippedFileVerbs();
    for (TLanguage lang : AllLanguages) {
        SCOPED_TRACE(LanguageSuffixes[lang].toStdString());
        TKnownForms& index = knownForms(lang, fileVerbs[lang]);
        const QSet<QString> ofFile(fileVerbs[lang].begin(), fileVerbs[lang].end());
        int refused = 0, missed = 0, words = 0, listed = 0;
        QString examples;
        for (const QString& verb : index.verbs()) {
            if (!ofFile.contains(verb) && listed++ % 10 != 0) continue;
            const LearnerWords typed = learnerWords(lang, verb);
            const QString plain = withoutAttachedPronoun(lang, verb);
            for (const QStringList* list :
                 {&typed.whole, &typed.agreeing, &typed.own, &typed.infinitive, &typed.passive, &typed.attached})
                for (const QString& w : *list) {
                    ++words;
                    QString checked;
                    if (funcPrepareSearchWord(w, checked) != TSearchInput::Ok || checked != w) {
                        if (++refused < 10) examples += QStringLiteral("refused ") + w + QLatin1Char('\n');
                        continue;
                    }
                    QStringList named;
                    for (int i : index.candidates(w)) named << index.verbs()[i];
                    if (named.isEmpty())   // the search then takes the verb's part (lava of lava-se)
                        for (int i : index.candidates(w.section(QLatin1Char('-'), 0, 0))) named << index.verbs()[i];
                    if (!named.contains(verb) && !named.contains(plain) && ++missed < 10)
                        examples += w + QStringLiteral(": ") + verb + QStringLiteral(" not in ") + named.join(',') + '\n';
                }
        }
        EXPECT_EQ(refused, 0) << examples.toStdString();
        EXPECT_EQ(missed, 0) << examples.toStdString();
        EXPECT_GT(words, 1000);
    }
}

// The words a learner types, searched in their language as the window
// searches them (only the best results, the shipped verb file known), name
// their verb in the group of known verbs before every guess, and first
// unless another verb has the word as a form of a kind no worse (a whole
// form before another verb's agreeing participle or compound word): of
// every fortieth verb the program knows in every language, one whole form,
// one agreeing participle and one word of a compound form, in turn.
TEST_F(InfinitiveSearch, WhatALearnerTypesNamesItsVerbFirst)
{
    const std::array<QStringList, LanguageCount> fileVerbs = shippedFileVerbs();
    const QString caption = QStringLiteral("gefunden als bekanntes Verb:");
    int searched = 0;
    for (TLanguage lang : AllLanguages) {
        const QString particle = QString::fromUtf8(languageDescription(lang).infinitiveParticle);
        const QStringList verbs = knownVerbList(lang, fileVerbs[lang]);
        for (qsizetype v = 0; v < verbs.size(); v += 40) {
            const QString& verb = verbs[v];
            const LearnerWords typed = learnerWords(lang, verb);
            // (The infinitive and the passive are whole forms; a form with
            // pronouns stands after every other kind.)
            const QStringList* kinds[] = {&typed.whole,      &typed.agreeing, &typed.own,
                                          &typed.infinitive, &typed.passive,  &typed.attached};
            const int rank[] = {0, 1, 2, 0, 0, 3};
            for (int kind = 0; kind < 6; ++kind) {
                const QStringList& list = *kinds[kind];
                if (list.isEmpty()) continue;
                const QString& w = list[(v / 40) % list.size()];
                QString checked;
                ASSERT_EQ(funcPrepareSearchWord(w, checked), TSearchInput::Ok) << w.toStdString();
                TSearchSettings s;
                s.languages[lang] = true;
                s.fileVerbs = fileVerbs;
                const QString text = TInfinitiveSearch(s).run(checked).join(QLatin1Char('\n'));
                ++searched;
                SCOPED_TRACE(verb.toStdString() + ": " + w.toStdString() + "\n" + text.toStdString());
                const qsizetype known = text.indexOf(caption);
                ASSERT_GE(known, 0);
                const qsizetype guess = text.indexOf(QStringLiteral("(mögliches)"));
                EXPECT_TRUE(guess < 0 || known < guess);
                const QStringList group = knownGroupVerbs(text, caption);
                const QString own = str::upperAnsi(particle + verb);
                const QString plain = str::upperAnsi(particle + withoutAttachedPronoun(lang, verb));
                const bool plainToo = kind == 2 || kind == 5;
                EXPECT_TRUE(group.contains(own) || (plainToo && group.contains(plain)));
                if (group.isEmpty() || group.front() == own || (plainToo && group.front() == plain)) continue;
                // Another verb first: the word is a form of it of a kind no worse.
                const QString first = verbs.value(verbs.indexOf(group.front().toLower().mid(particle.size())));
                ASSERT_FALSE(first.isEmpty());
                const LearnerWords other = learnerWords(lang, first);
                const bool noWorse = other.whole.contains(w) || other.infinitive.contains(w) || other.passive.contains(w) ||
                                     (rank[kind] >= 1 && other.agreeing.contains(w)) ||
                                     (rank[kind] >= 2 && other.own.contains(w)) || (rank[kind] >= 3 && other.attached.contains(w));
                EXPECT_TRUE(noWorse) << first.toStdString();
            }
        }
    }
    EXPECT_GT(searched, 300);
}

// What the learner types beyond a plain one-word form, searched in its
// language with only the best results: the known verbs it names, in order.
TEST_F(InfinitiveSearch, FormsWithPronounsAgreeingParticiplesAndBaseVerbs)
{
    struct Case {
        TLanguage lang;
        const char16_t* word;
        bool withFile;
        std::vector<const char16_t*> verbs;
    };
    const std::vector<Case> cases = {
        // Dutch forms with a diaeresis.
        {lgDut, u"ge\u00EBist", true, {u"Verb: EISEN"}},
        // The auxiliary's own word belongs to the auxiliary.
        {lgDut, u"zult", true, {u"Verb: ZULLEN"}},
        // The infinitive itself, the Latin passive.
        {lgFra, u"aller", true, {u"Verb: ALLER"}},
        {lgFra, u"faire", true, {u"Verb: FAIRE"}},
        {lgGer, u"sein", true, {u"Verb: SEIN"}},
        {lgIta, u"dire", true, {u"Verb: DIRE"}},
        {lgLat, u"amatur", true, {u"Verb: AMARE"}},
        {lgLat, u"amabantur", true, {u"Verb: AMARE"}},
        // Pronouns written onto any verb's form.
        {lgIta, u"dimmi", true, {u"Verb: DIRE"}},
        {lgIta, u"dimmelo", true, {u"Verb: DIRE"}},
        {lgIta, u"fallo", true, {u"Verb: FARE"}},
        {lgIta, u"dirglielo", true, {u"Verb: DIRE"}},
        {lgIta, u"tradurlo", true, {u"Verb: TRADURRE"}},
        {lgSpa, u"d\u00E1melo", true, {u"Verb: DAR"}},
        {lgSpa, u"deme", true, {u"Verb: DAR"}},
        {lgSpa, u"d\u00E1rselo", true, {u"Verb: DAR"}},
        {lgSpa, u"sent\u00E9monos", true, {u"Verb: SENTARSE"}},
        {lgSpa, u"sentaos", true, {u"Verb: SENTARSE"}},
        {lgPor, u"f\u00E1-lo", true, {u"Verb: FAZER"}},
        {lgPor, u"faz\u00EA-lo", true, {u"Verb: FAZER"}},
        {lgPor, u"f\u00E1-lo-ei", true, {u"Verb: FAZER"}},
        {lgPor, u"far-se-ia", true, {u"Verb: FAZER"}},
        {lgFra, u"a-t-il", true, {u"Verb: AVOIR"}},
        {lgFra, u"est-il", true, {u"Verb: \u00CATRE"}},
        {lgGer, u"geht's", true, {u"Verb: GEHEN"}},
        {lgGer, u"macht's", true, {u"Verb: MACHEN"}},
        // A pronoun joined by a hyphen or elided belongs to the verb.
        {lgPor, u"lava-se", true, {u"Verb: LAVAR-SE"}},
        {lgPor, u"sentou-se", true, {u"Verb: SENTAR-SE"}},
        {lgFra, u"l\u00E8ve-toi", true, {u"Verb: LEVER"}},
        {lgFra, u"s'appelle", true, {u"Verb: APPELER"}},
        {lgFra, u"s\u2019appelle", true, {u"Verb: APPELER"}},
        {lgIta, u"va'", true, {u"Verb: ANDARE"}},
        {lgIta, u"fa'", true, {u"Verb: FARE"}},
        // Enclitic pronouns: the reflexive verb as the verb file writes it.
        {lgSpa, u"si\u00E9ntate", true, {u"Verb: SENTARSE"}},
        {lgIta, u"alzati", true, {u"Verb: ALZARSI", u"Verb: ALZARE"}},   // alzare: its participle, plural
        {lgIta, u"sedendosi", true, {u"Verb: SEDERSI"}},
        // Participles in every gender and number.
        {lgIta, u"fatti", true, {u"Verb: FARE"}},
        {lgIta, u"fatte", true, {u"Verb: FARE"}},
        {lgFra, u"mang\u00E9s", true, {u"Verb: MANGER"}},
        {lgFra, u"mang\u00E9es", true, {u"Verb: MANGER"}},
        {lgFra, u"prises", true, {u"Verb: PRENDRE"}},
        {lgFra, u"dues", true, {u"Verb: DEVOIR"}},   // d\u00FB: the mark goes before an ending
        {lgSpa, u"hechos", true, {u"Verb: HACER"}},
        {lgSpa, u"hechas", true, {u"Verb: HACER"}},
        {lgPor, u"feitos", true, {u"Verb: FAZER"}},
        {lgPor, u"feita", true, {u"Verb: FAZER"}},
        {lgLat, u"factae", true, {u"Verb: FACERE"}},
        // An imperative is no separable particle.
        {lgGer, u"nah", false, {u"Verb: NAHEN"}},
        {lgGer, u"irr", false, {u"Verb: IRREN"}},
        // The base verb before the compounds built on it.
        {lgGer, u"bei\u00DFe", false, {u"Verb: BEI\u00DFEN"}},
        // "vis" is velle's, not nolle's "non vis".
        {lgLat, u"vis", true, {u"Verb: VELLE"}},
    };
    for (const Case& c : cases) {
        TSearchSettings s;
        s.languages[c.lang] = true;
        if (c.withFile) s.fileVerbs = shippedFileVerbs();
        else s.fileVerbs = {};
        QString word;
        ASSERT_EQ(funcPrepareSearchWord(QString::fromUtf16(c.word), word), TSearchInput::Ok);
        const QString text = TInfinitiveSearch(s).run(word).join(QLatin1Char('\n'));
        SCOPED_TRACE(text.toStdString());
        const QStringList group = knownGroupVerbs(text, QStringLiteral("gefunden als bekanntes Verb:"));
        QStringList expected;
        for (const char16_t* v : c.verbs) expected << QString::fromUtf16(v).mid(6);
        EXPECT_EQ(group.mid(0, expected.size()), expected);
    }
    // Searched in every language: French knows "faites", and Latin makes up
    // no (fait)esse beside it; "-se" is no pronoun French joins by a hyphen
    // (no French lava: laver), the Portuguese lava + se is lavar's too.
    expectVerbLines({{u"faites", true, {u"Verb: FAIRE"}},
                     {u"faites", false, {u"Verb: FAIRE"}},
                     {u"lava-se", true, {u"Verb: LAVAR-SE", u"Verb: LAVAR"}},
                     {u"zult", true, {u"Verb: ZULLEN"}}},
                    shippedFileVerbs());
}

// What a learner types beyond a form as the tables write it, searched in
// its language with the shipped verb file, as the window passes it: German
// 's after a form that drops its e (geb's: gebe) or without the apostrophe
// (gehts), a French question that writes its form otherwise (puis-je) and
// an imperative's pronoun (suis-moi: suivre first), Latin -que and -ne and
// participles in every case, a Dutch separable verb behind the longest
// particle the word begins with; beside each, look-alikes that keep what
// they gave.
TEST_F(InfinitiveSearch, WhatALearnerWritesOntoAFormOrDeclines)
{
    struct Case {
        TLanguage lang;
        const char16_t* word;
        std::vector<const char16_t*> verbs;
    };
    const std::vector<Case> cases = {
        {lgGer, u"geb's", {u"Verb: GEBEN"}},
        {lgGer, u"seh's", {u"Verb: SEHEN"}},
        {lgGer, u"h\u00E4tt's", {u"Verb: HABEN"}},
        {lgGer, u"w\u00E4r's", {u"Verb: SEIN"}},
        {lgGer, u"gehts", {u"Verb: GEHEN"}},
        {lgGer, u"gibts", {u"Verb: GEBEN"}},
        {lgGer, u"geht's", {u"Verb: GEHEN"}},
        {lgGer, u"reis", {u"Verb: REISEN"}},
        {lgGer, u"lies", {u"Verb: LESEN"}},
        {lgGer, u"gehst", {u"Verb: GEHEN"}},
        {lgFra, u"puis-je", {u"Verb: POUVOIR"}},
        {lgFra, u"suis-moi", {u"Verb: SUIVRE", u"Verb: \u00CATRE"}},
        {lgFra, u"suis-je", {u"Verb: \u00CATRE", u"Verb: SUIVRE"}},
        {lgFra, u"suis", {u"Verb: \u00CATRE", u"Verb: SUIVRE"}},
        {lgFra, u"vas-y", {u"Verb: ALLER"}},
        {lgFra, u"peux", {u"Verb: POUVOIR"}},
        {lgLat, u"amatque", {u"Verb: AMARE"}},
        {lgLat, u"amatne", {u"Verb: AMARE"}},
        {lgLat, u"scriptaque", {u"Verb: SCRIBERE"}},
        {lgLat, u"scriptam", {u"Verb: SCRIBERE"}},
        {lgLat, u"coctorum", {u"Verb: COQUERE"}},
        {lgLat, u"amantem", {u"Verb: AMARE"}},
        {lgLat, u"euntem", {u"Verb: IRE"}},
        {lgLat, u"pone", {u"Verb: PONERE"}},
        {lgLat, u"mane", {u"Verb: MANERE"}},
        {lgLat, u"amatis", {u"Verb: AMARE"}},
        {lgLat, u"scriptus", {u"Verb: SCRIBERE"}},
        {lgDut, u"openviel", {u"Verb: (OPEN)VALLEN"}},
        {lgDut, u"opengegaan", {u"Verb: (OPEN)GAAN"}},
        {lgDut, u"voorbijliep", {u"Verb: (VOORBIJ)LOPEN"}},
        {lgDut, u"dichtviel", {u"Verb: (DICHT)VALLEN"}},
        {lgDut, u"afviel", {u"Verb: AFVALLEN"}},
        {lgDut, u"opviel", {u"Verb: OPVALLEN"}},
        {lgDut, u"opende", {u"Verb: OPENEN"}},
    };
    auto searched = [&](TLanguage lang, const QString& typed) {
        TSearchSettings s;
        s.languages[lang] = true;
        s.fileVerbs = shippedFileVerbs();
        QString word;
        EXPECT_EQ(funcPrepareSearchWord(typed, word), TSearchInput::Ok) << typed.toStdString();
        return TInfinitiveSearch(s).run(word).join(QLatin1Char('\n'));
    };
    for (const Case& c : cases) {
        const QString text = searched(c.lang, QString::fromUtf16(c.word));
        EXPECT_EQ(verbLines(text), textsOf(c.verbs)) << text.toStdString();
    }
    // The apostrophes of other keyboards and fonts, and the Latin long
    // vowels, find what the plain letters find.
    const std::vector<std::tuple<TLanguage, const char16_t*, const char16_t*>> alike = {
        {lgFra, u"s\u2018appelle", u"s'appelle"}, {lgFra, u"s`appelle", u"s'appelle"},
        {lgGer, u"geht\u2018s", u"geht's"},       {lgGer, u"geb`s", u"geb's"},
        {lgIta, u"va`", u"va'"},                    {lgLat, u"am\u0101re", u"amare"},
        {lgLat, u"AM\u0100VIT", u"amavit"},        {lgLat, u"scr\u012Bpsit", u"scripsit"},
        {lgLat, u"scri\u0304psit", u"scripsit"},
    };
    for (const auto& [lang, typed, plain] : alike) {
        const QString text = searched(lang, QString::fromUtf16(typed));
        const QString expected = searched(lang, QString::fromUtf16(plain));
        EXPECT_EQ(verbLines(text), verbLines(expected)) << text.toStdString();
        EXPECT_FALSE(verbLines(text).isEmpty()) << text.toStdString();
    }
}

namespace {
// The sample of verbs the program does not know, 200 a language
// (tests/verbfiles/fixtures/guess_LANG.txt).
QStringList guessSample(TLanguage lang)
{
    QStringList verbs;
    EXPECT_TRUE(readTextLines(TestEnv::sourceDir() + QStringLiteral("/tests/verbfiles/fixtures/guess_") +
                                  LanguageSuffixes[lang] + QStringLiteral(".txt"),
                              verbs)
                    .ok());
    verbs.removeAll(QString());
    return verbs;
}
} // namespace

// Verbs the program does not know, of the regular classes whose paradigm
// changes the stem's spelling or has forms easily taken for another verb's
// (the Spanish -ra subjunctive, German -ieren without ge-, English -e,
// French -iser, -cer and -ger, Italian -ciare, -giare, -care and -gare,
// Dutch doubled letters, ë, v/f and z/s; Spanish and Portuguese verbs of
// every class): 200 a language in tests/verbfiles/fixtures/guess_LANG.txt,
// drawn from dictionaries with a fixed seed (tools/dictcheck/guess_sample.py)
// and none of them known. Each word a learner types of them (every one-word
// form, both genders, the agreeing participles), searched in its language
// with only the best results, names the verb first, unless a known verb has
// the word as a form; where verbs of other classes have the same form, with
// an infinitive of the same length (departía: departer, departir), they may
// stand before it. Of each verb every eighth word, in turn, so that each
// form of a class is searched for about 25 verbs.
TEST_F(InfinitiveSearch, AFormOfAnUnknownRegularVerbNamesItFirst)
{
    constexpr int Stride = 8;
    for (TLanguage lang : {lgGer, lgDut, lgEng, lgFra, lgIta, lgPor, lgSpa}) {
        SCOPED_TRACE(LanguageSuffixes[lang].toStdString());
        const QStringList verbs = guessSample(lang);
        ASSERT_EQ(verbs.size(), 200);
        const QStringList knownList = knownVerbList(lang, {});
        const QSet<QString> known(knownList.begin(), knownList.end());
        // (The index is read before any search: a search may build it anew
        // for its own list of verbs.)
        TKnownForms& index = knownForms(lang, {});
        const QString particle = QString::fromUtf8(languageDescription(lang).infinitiveParticle);
        TSearchSettings s;
        s.languages[lang] = true;
        int searched = 0, wrong = 0, regularVerbs = 0;
        QString examples;
        std::vector<std::pair<QString, QString>> asked;   // verb, word
        for (const QString& verb : verbs) {
            // (Unknown, and conjugated as a weak verb of no irregular list: a
            // compound of a strong verb, anfrieren, is none.)
            ASSERT_FALSE(known.contains(verb)) << verb.toStdString();
            if (!funcConjugate(lang, verb, vcActive, false, false, true) || conjugationResult(lang).strong ||
                conjugationResult(lang).irregular)
                continue;
            ++regularVerbs;
            const LearnerWords typed = learnerWords(lang, verb);
            int nth = int(verbs.indexOf(verb));
            for (const QStringList* list : {&typed.whole, &typed.agreeing})
                for (const QString& w : *list) {
                    // (The infinitive itself gets its note.)
                    // (Nor is the German short imperative a guess: mach.)
                    if (nth++ % Stride != 0 || w == verb || !index.find(w).empty() ||
                        (lang == lgGer && w == verb.chopped(2)))
                        continue;
                    asked.emplace_back(verb, w);
                }
        }
        for (const auto& [verb, w] : asked) {
                {
                    ++searched;
                    const QStringList lines = verbLines(TInfinitiveSearch(s).run(w).join(QLatin1Char('\n')));
                    // (A verb built on a listed one names it: (DES)HABITUAR.)
                    QStringList named;
                    for (const QString& line : lines) named << QString(line.mid(6)).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
                    const QString own = str::upperAnsi(particle + verb);
                    const bool builtOn = lines.value(0).contains(QLatin1Char('('));
                    const QString first = named.value(0);
                    // First, or after infinitives of other classes only that
                    // have the same form (departía: departer, departir).
                    const qsizetype at = named.indexOf(own);
                    if (at >= 0 && std::all_of(lines.begin(), lines.begin() + at, [&](const QString& line) {
                            return !line.contains(QLatin1Char('(')) && line.size() == 6 + own.size();
                        }))
                        continue;
                    // Another verb built on a listed one may have the word as a form too
                    // (ingroef: ingraven).
                    if (builtOn && learnerWords(lang, first.toLower().mid(particle.size())).whole.contains(w)) {
                        --searched;
                        continue;
                    }
                    if (++wrong <= 40)
                        examples += w + QStringLiteral(" (") + verb + QStringLiteral("): ") + lines.mid(0, 3).join(QStringLiteral(", ")) + '\n';
                }
        }
        std::printf("unknown %s verbs: %d of %d words name another verb first\n", qPrintable(LanguageSuffixes[lang]),
                    wrong, searched);
        // Left: a shorter verb of another class that the engine gives the
        // same form, which only a dictionary tells from the verb (Spanish
        // adveré: adverar, and the future of an "adver"; decante: decantar,
        // and the present participle of a "decar"; Portuguese mascaram:
        // mascarar, and the pluperfect of mascar; desprendo: desprender,
        // and the gerund of a "desprer"; Dutch herreken: herrekenen, and a
        // "herreken"; English aneled: anele or anel); and a shorter verb's
        // form with a pronoun written onto it (Spanish desarme: desarmar,
        // and desar + me, as estabilizarme is estabilizar + me); Italian
        // rimangi: rimangiare, and a rimangere, the verbs in -ngere being
        // six times as many as those in -ngiare (attingerai: attingere).
        EXPECT_GE(regularVerbs, 180);
        const int left = lang == lgSpa ? 10 : lang == lgPor ? 5 : lang == lgDut ? 2 : lang == lgEng ? 1 : lang == lgIta ? 2 : 0;
        EXPECT_LE(wrong, left) << examples.toStdString();
    }
}

// Searched as the window searches (the shipped verb file known, only the
// best results, the word's language ticked): the forms of the compounds the
// engines build from one of their compound prefixes and an irregular verb
// the program knows (relire, rifare, rehacer, desconvir), each form no
// known verb has, name that compound first; and the infinitive of each
// verb of the unknown-verb samples names itself, its forms the verb. Of
// the compounds 300 forms a language spread over them, of the samples
// every 16th form, in turn.
TEST_F(InfinitiveSearch, AsTheWindowSearchesCompoundsOfKnownVerbsAndUnknownVerbs)
{
    // The share in percent that names its verb first, at least (as found
    // when the compounds came first; the rest are forms another verb of
    // the lists or a shorter regular guess has as well).
    constexpr int CompoundFloor[LanguageCount] = {0, 0, 0, 85, 80, 82, 90, 0};
    constexpr int UnknownFloor[LanguageCount] = {97, 95, 95, 97, 95, 90, 92, 0};
    const std::array<QStringList, LanguageCount> fileVerbs = shippedFileVerbs();
    auto firstNamed = [&](TLanguage lang, const QString& w) {
        TSearchSettings s;
        s.languages[lang] = true;
        s.fileVerbs = fileVerbs;
        return QString(verbLines(TInfinitiveSearch(s).run(w).join(QLatin1Char('\n'))).value(0)).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    };
    for (TLanguage lang : {lgFra, lgIta, lgPor, lgSpa}) {
        SCOPED_TRACE(LanguageSuffixes[lang].toStdString());
        TKnownForms& index = knownForms(lang, fileVerbs[lang]);
        const QStringList known = knownVerbList(lang, fileVerbs[lang]);
        const QSet<QString> knownSet(known.begin(), known.end());
        std::vector<std::pair<QString, QString>> asked;   // compound, word
        int compounds = 0;
        for (const QString& verb : known) {
            if (!funcConjugate(lang, verb, vcActive, false, false, true) || !resultIrregular(conjugationResult(lang))) continue;
            QStringList base;
            eachForm(lang, verb, [&](TMode, TTense, TPerson, const QString& f) { base << f; }, true);
            for (const QString& prefix : compoundPrefixes(lang)) {
                const QString compound = prefix + verb;
                if (knownSet.contains(compound)) continue;
                // (Built as the compound: each one-word form the prefix and
                // the verb's form.)
                QStringList forms;
                eachForm(lang, compound, [&](TMode, TTense, TPerson, const QString& f) { forms << f; }, true);
                if (forms.size() != base.size()) continue;
                bool built = true;
                for (qsizetype i = 0; i < forms.size() && built; ++i)
                    if (!base[i].contains(QLatin1Char(' ')) && base[i] != QLatin1String("-") && !base[i].isEmpty())
                        built = forms[i].toLower() == prefix + base[i].toLower();
                if (!built) continue;
                ++compounds;
                QSet<QString> words;
                for (const QString& f : std::as_const(forms))
                    for (const QString& w : singleWords(lang, compound, f))
                        if (!w.contains(QLatin1Char('\'')) && index.find(w).empty()) words.insert(w);
                for (const QString& w : std::as_const(words)) asked.emplace_back(compound, w);
            }
        }
        std::sort(asked.begin(), asked.end());
        int searched = 0, first = 0;
        QString examples;
        const size_t stride = std::max<size_t>(1, asked.size() / 300);
        for (size_t i = 0; i < asked.size(); i += stride) {
            ++searched;
            const QString named = firstNamed(lang, asked[i].second);
            if (named == QStringLiteral("Verb: ") + str::upperAnsi(asked[i].first)) ++first;
            else if (searched - first <= 20) examples += asked[i].second + QStringLiteral(" (") + asked[i].first + QStringLiteral("): ") + named + '\n';
        }
        std::printf("compounds %s: %d built, %d of %d words name them first\n", qPrintable(LanguageSuffixes[lang]), compounds,
                    first, searched);
        EXPECT_GT(searched, 20);
        EXPECT_GE(first * 100, searched * CompoundFloor[lang]) << examples.toStdString();
    }
    auto builtOnFirst = [&](TLanguage lang, const QString& w) {
        TSearchSettings s;
        s.languages[lang] = true;
        s.fileVerbs = fileVerbs;
        return verbLines(TInfinitiveSearch(s).run(w).join(QLatin1Char('\n'))).value(0).contains(QLatin1Char('('));
    };
    for (TLanguage lang : {lgGer, lgDut, lgEng, lgFra, lgIta, lgPor, lgSpa}) {
        SCOPED_TRACE(LanguageSuffixes[lang].toStdString());
        const QString particle = QString::fromUtf8(languageDescription(lang).infinitiveParticle);
        TKnownForms& index = knownForms(lang, fileVerbs[lang]);
        int infinitives = 0, named = 0, homographs = 0, words = 0, wordsFirst = 0, nth = 0;
        QString examples;
        for (const QString& verb : guessSample(lang)) {
            if (!funcConjugate(lang, verb, vcActive, false, false, true) || conjugationResult(lang).strong ||
                conjugationResult(lang).irregular)
                continue;
            const QString own = QStringLiteral("Verb: ") + str::upperAnsi(particle + verb);
            ++infinitives;
            const QString first = firstNamed(lang, verb);
            if (first == own) ++named;
            // A form of a known verb, or of one the engine builds on a
            // listed one, is a homograph: that verb first is right (slopen:
            // sluipen, waren: zijn, verroken: (ver)ruiken).
            else if ((!index.find(verb).empty() || builtOnFirst(lang, verb)) &&
                     learnerWords(lang, first.mid(6).toLower().mid(particle.size())).whole.contains(verb))
                ++homographs;
            else examples += verb + '\n';
            for (const QString& w : learnerWords(lang, verb).whole)
                if (nth++ % 16 == 0 && w != verb) {
                    ++words;
                    if (firstNamed(lang, w) == own) ++wordsFirst;
                }
        }
        std::printf("unknown %s verbs with the verb file: %d of %d infinitives (%d forms of a known verb), %d of %d forms "
                    "name the verb first\n",
                    qPrintable(LanguageSuffixes[lang]), named, infinitives - homographs, homographs, wordsFirst, words);
        EXPECT_GE(named * 100, (infinitives - homographs) * 98) << examples.toStdString();
        EXPECT_GE(wordsFirst * 100, words * UnknownFloor[lang]);
    }
}

// The same unknown verbs with pronouns written onto their forms, as the
// test of the known verbs' attached pronouns writes them (Spanish
// estabilízalo, estabilizándose, estabilizarlo; Italian digitalizzami,
// digitalizzandolo; Portuguese estabiliza-o, estabilizá-lo, estabilizá-lo-ei;
// French symbolise-t-il; German digitalisiert's), searched in their
// language with only the best results: each names its verb first, where no
// known verb has the word as a form and the verb's form alone names it
// first too (which the test above holds; Portuguese adeque: adecar, so
// adeque-lhe). Of each verb two of its words, spread over its list and
// turning from verb to verb.
TEST_F(InfinitiveSearch, AnUnknownVerbsFormWithAttachedPronounsNamesItFirst)
{
    // The forms the learner meets first, each with the verb it names first.
    const std::vector<std::tuple<TLanguage, const char16_t*, const char16_t*>> named = {
        {lgSpa, u"estabil\u00EDzalo", u"Verb: ESTABILIZAR"},
        {lgSpa, u"estabiliz\u00E1ndose", u"Verb: ESTABILIZAR"},
        {lgSpa, u"estabilizarlo", u"Verb: ESTABILIZAR"},
        {lgIta, u"digitalizzami", u"Verb: DIGITALIZZARE"},
        {lgIta, u"digitalizzandolo", u"Verb: DIGITALIZZARE"},
        {lgIta, u"digitalizzarlo", u"Verb: DIGITALIZZARE"},
        {lgPor, u"estabiliza-o", u"Verb: ESTABILIZAR"},
        {lgPor, u"estabiliz\u00E1-lo", u"Verb: ESTABILIZAR"},
        {lgPor, u"estabiliz\u00E1-lo-ei", u"Verb: ESTABILIZAR"},
        {lgPor, u"estabilizou-se", u"Verb: ESTABILIZAR"},
        {lgFra, u"symbolise-t-il", u"Verb: SYMBOLISER"},
        {lgFra, u"symbolisent-ils", u"Verb: SYMBOLISER"},
        {lgGer, u"digitalisiert's", u"Verb: DIGITALISIEREN"},
    };
    for (const auto& [lang, word, verb] : named) {
        TSearchSettings s;
        s.languages[lang] = true;
        const QString text = TInfinitiveSearch(s).run(QString::fromUtf16(word)).join(QLatin1Char('\n'));
        EXPECT_EQ(verbLines(text).value(0), QString::fromUtf16(verb)) << text.toStdString();
    }

    constexpr int PerVerb = 2;
    for (TLanguage lang : {lgGer, lgFra, lgIta, lgPor, lgSpa}) {
        SCOPED_TRACE(LanguageSuffixes[lang].toStdString());
        const QStringList verbs = guessSample(lang);
        ASSERT_EQ(verbs.size(), 200);
        // (The index is read before any search: a search may build it anew
        // for its own list of verbs.)
        TKnownForms& index = knownForms(lang, {});
        TSearchSettings s;
        s.languages[lang] = true;
        std::vector<std::pair<QString, QString>> asked;   // verb, word
        for (qsizetype v = 0; v < verbs.size(); ++v) {
            const QString& verb = verbs[v];
            if (!funcConjugate(lang, verb, vcActive, false, false, true) || conjugationResult(lang).strong ||
                conjugationResult(lang).irregular)
                continue;
            const QStringList words = learnerWords(lang, verb).attached;
            const qsizetype step = std::max<qsizetype>(1, words.size() / PerVerb);
            for (qsizetype i = 0; i < words.size(); ++i)
                if ((i + v) % step == 0 && index.find(words[i]).empty()) asked.emplace_back(verb, words[i]);
        }
        // The verb first, or after infinitives of other classes only that
        // have the same form (acensemos: acensar, acenser).
        auto namesFirst = [&](const QString& verb, const QString& w) {
            const QStringList lines = verbLines(TInfinitiveSearch(s).run(w).join(QLatin1Char('\n')));
            const QString own = QStringLiteral("Verb: ") + str::upperAnsi(verb);
            const qsizetype at = lines.indexOf(own);
            return at >= 0 && std::all_of(lines.begin(), lines.begin() + at,
                                          [&](const QString& line) { return line.size() == own.size(); });
        };
        int wrong = 0, formAlone = 0;
        QString examples;
        for (const auto& [verb, w] : asked) {
            if (namesFirst(verb, w)) continue;
            const QStringList whole = learnerWords(lang, verb).whole;
            const std::vector<TAttachedBase> bases = attachedBases(lang, w);
            if (std::any_of(bases.begin(), bases.end(),
                            [&](const TAttachedBase& b) { return whole.contains(b.word) && !namesFirst(verb, b.word); })) {
                ++formAlone;
                continue;
            }
            if (++wrong <= 40)
                examples += w + QStringLiteral(" (") + verb + QStringLiteral("): ") +
                            verbLines(TInfinitiveSearch(s).run(w).join(QLatin1Char('\n'))).mid(0, 3).join(QStringLiteral(", ")) + '\n';
        }
        std::printf("unknown %s verbs with pronouns: %d of %zu words name another verb first (%d more whose form alone "
                    "does)\n",
                    qPrintable(LanguageSuffixes[lang]), wrong, asked.size(), formAlone);
        EXPECT_GT(asked.size(), 250u);
        EXPECT_LE(formAlone, 10);
        EXPECT_EQ(wrong, 0) << examples.toStdString();
    }
}
