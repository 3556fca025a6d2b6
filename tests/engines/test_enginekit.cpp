// The engines' shared toolkit and the language table.
#include "appcore/settings.h"
#include "engines/enginekit.h"
#include "engines/langmodule.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "language/verbext.h"
#include "platform/uitext.h"
#include "tests/support/testenv.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(EngineKit, DoubleFormsShareTheWordsAroundTheAlternatives)
{
    struct Case {
        const char* stored;
        bool french;
        const char* shown;
    } cases[] = {
        {"va' / vai", false, "va', vai"},
        {"è successo / succeduto", false, "è successo, è succeduto"},
        {"mi apersi / aprii la porta", false, "mi apersi la porta, mi aprii la porta"},
        {"hubiera/hubiese hablado", false, "hubiera hablado, hubiese hablado"},
        {"hablara / hablase mucho", false, "hablara mucho, hablase mucho"},
        {"paie / paye la note", true, "paie la note, paye la note"},
        {"m'assieds / assois", true, "m'assieds, m'assois"},
        {"assieds / assois-toi", true, "assieds-toi, assois-toi"},
        // Without "/" the text comes back as stored, double blanks included.
        {"a  b", false, "a  b"},
    };
    for (const Case& c : cases) {
        kit::TDoubleFormRules rules;
        rules.shareElisionAndHyphen = rules.squeezeBeforeHyphen = c.french;
        EXPECT_EQ(kit::expandDoubleForm(QString::fromUtf8(c.stored), rules), QString::fromUtf8(c.shown)) << c.stored;
    }
}

TEST(EngineKit, EntrySetMatchesExactlyAndPrefersTheLongestPrefix)
{
    kit::EntrySet set;
    set.build({QStringLiteral("her"), QStringLiteral("herauf"), QString(), QStringLiteral("ab"), QStringLiteral("ab")});
    EXPECT_EQ(set.longestPrefixOf(QStringLiteral("heraufkommen")), 6);
    EXPECT_EQ(set.longestPrefixOf(QStringLiteral("herkommen")), 3);
    EXPECT_EQ(set.longestPrefixOf(QStringLiteral("kommen")), 0);
    EXPECT_EQ(set.longestSuffixOf(QStringLiteral("xab"), 3), 2);
    EXPECT_EQ(set.indexOf(QStringLiteral("ab")), 3);   // the first of equal entries
    EXPECT_FALSE(set.contains(QString()));              // an empty entry never matches
    EXPECT_FALSE(set.contains(QStringLiteral("Her")));  // case-sensitive
}

// A list of verbs with two auxiliaries names after a comma the one that
// comes first; the verb alone is what the engines look up.
TEST(EngineKit, AuxiliaryListNamesTheAuxiliaryThatComesFirst)
{
    kit::EntrySet verbs, named;
    kit::buildAuxiliaryList({QStringLiteral("ziehen, haben"), QStringLiteral("schmelzen"), QStringLiteral("biegen ,Haben"),
                             QStringLiteral("rollen, sein"), QStringLiteral("Bilanz ziehen")},
                            u"haben", verbs, named);
    for (const char* v : {"ziehen", "schmelzen", "biegen", "rollen", "Bilanz ziehen"})
        EXPECT_TRUE(verbs.contains(QString::fromLatin1(v))) << v;
    EXPECT_FALSE(verbs.contains(QStringLiteral("ziehen, haben")));
    EXPECT_TRUE(named.contains(QStringLiteral("ziehen")));
    EXPECT_TRUE(named.contains(QStringLiteral("biegen")));
    for (const char* v : {"schmelzen", "rollen", "Bilanz ziehen"}) EXPECT_FALSE(named.contains(QString::fromLatin1(v))) << v;
}

TEST(EngineKit, CompoundRowsAndCaptions)
{
    TPersonForms aux = {QStringLiteral("ho"), QStringLiteral("hai"), QStringLiteral("-"),
                        QStringLiteral("abbiamo"), QStringLiteral("avete"), QStringLiteral("hanno")};
    TPersonForms out;
    kit::compoundRow(out, aux, u"parlato");
    EXPECT_EQ(out[0], "ho parlato");
    EXPECT_EQ(out[2], "-");

    TCaptions leftOver;
    leftOver.tenses[6][7] = QStringLiteral("left over");
    setCaptions(leftOver);
    kit::writeCaptions({nullptr, "Mood"}, {{1, 2, "Tense"}}, {"one"});
    EXPECT_EQ(modeNames()[0], "");
    EXPECT_EQ(modeNames()[1], "Mood");
    EXPECT_EQ(tenseNames()[1][2], "Tense");
    EXPECT_EQ(tenseNames()[6][7], "");
    EXPECT_EQ(personNames()[0], "one");
}

TEST(LanguageTable, EveryLanguageHasItsDescriptor)
{
    for (TLanguage lang : AllLanguages) {
        const TLanguageModule& m = languageModule(lang);
        EXPECT_EQ(m.language, lang);
        EXPECT_FALSE(m.sectionHeaders.isEmpty()) << lang;
        for (const QString& h : m.sectionHeaders) EXPECT_TRUE(h.startsWith('[') && h.endsWith(']')) << h.toStdString();
        EXPECT_TRUE(m.loadSettings && m.initTables) << lang;
        // Latin has no subject pronouns to choose.
        EXPECT_EQ(m.options.persPron, lang != lgLat) << lang;
    }
}

TEST(PatternObject, IsFilledOnItsFirstReadAsTheConjugationLeftIt)
{
    TestEnv env;
    for (TLanguage lang : {lgGer, lgFra}) {
        const QString name = settingsFileName(lang);
        ASSERT_TRUE(QFile::copy(TestEnv::sourceDir() + QStringLiteral("/data/") + name, env.dataDir() + QLatin1Char('/') + name));
    }
    setUiGerman(false);
    procSetLanguageTexts();
    for (TLanguage lang : {lgGer, lgFra}) {
        procInitTables(lang);
        procLoadSettings(lang);
    }
    auto same = [](const TVerbExtension& a, const TVerbExtension& b) {
        if (a.Stem != b.Stem || a.EndingClass != b.EndingClass || a.Description != b.Description) return false;
        for (int m = 0; m < ModeCount; ++m)
            for (int t = 0; t < TenseCount; ++t)
                for (int p = 0; p < PersonCount; ++p)
                    if (a.Endings[m][t][p] != b.Endings[m][t][p] || a.IrregularForms[m][t][p] != b.IrregularForms[m][t][p])
                        return false;
        return true;
    };

    // The German pattern object, asked for with the conjugation.
    auto withPattern = [](const char* verb, TVoice voice) -> const TConjugation& {
        TConjugationRequest rq;
        rq.verb = QString::fromUtf8(verb);
        rq.voice = voice;
        rq.withPattern = true;
        return conjugateVerb(lgGer, rq);
    };

    // A reflexive verb asked for in the passive gets its active forms; the
    // object read right away is the reference.
    ASSERT_TRUE(withPattern("sich vorstellen", vcPassive).ok);
    const TVerbExtension reference = verbExtension(lgGer);
    EXPECT_EQ(reference.Stem, QStringLiteral("stell"));

    // The same verb, then a French one: read later, the German object is
    // the same, and the results of the French conjugation stay.
    ASSERT_TRUE(withPattern("sich vorstellen", vcPassive).ok);
    ASSERT_TRUE(funcConjugate(lgFra, QStringLiteral("aller"), vcActive, false, false, false));
    const TConjugation french = conjugationResult(lgFra);
    const QString form = funcGetForm(lgFra, 0, 0, 0);
    EXPECT_TRUE(same(verbExtension(lgGer), reference));
    EXPECT_TRUE(same(conjugationResult(lgGer).pattern(), reference));
    EXPECT_EQ(conjugationResult(lgFra).conjugationGroup, french.conjugationGroup);
    EXPECT_EQ(conjugationResult(lgFra).irregularModel, french.irregularModel);
    EXPECT_EQ(conjugationResult(lgFra).patternKey, french.patternKey);
    EXPECT_EQ(conjugationResult(lgFra).irregularMarks, french.irregularMarks);
    EXPECT_EQ(conjugationResult(lgFra).irregularMarksNonFinite, french.irregularMarksNonFinite);
    EXPECT_EQ(funcGetForm(lgFra, 0, 0, 0), form);

    // The engine's switches count as they were at the conjugation.
    setEngineSwitch(lgGer, "KonjAltGer", true);
    ASSERT_TRUE(withPattern("fahren", vcActive).ok);
    const TVerbExtension withKonjAlt = verbExtension(lgGer);
    ASSERT_TRUE(withPattern("fahren", vcActive).ok);
    setEngineSwitch(lgGer, "KonjAltGer", false);
    EXPECT_TRUE(same(verbExtension(lgGer), withKonjAlt));
    EXPECT_FALSE(languageEngine(lgGer).settings().konjAltGer);
    EXPECT_EQ(funcGetForm(lgGer, 1, 0, 0), QStringLiteral("möge fahren"));

    // A second read builds nothing again; tun's group comes from the
    // conjugation, not from the pattern object.
    ASSERT_TRUE(withPattern("sich vorstellen", vcActive).ok);
    const TVerbExtension active = verbExtension(lgGer);
    EXPECT_TRUE(same(verbExtension(lgGer), active));
    EXPECT_EQ(withPattern("tun", vcActive).conjugationGroup, QStringLiteral("(EN)"));
    EXPECT_EQ(verbExtension(lgGer).Stem, QStringLiteral("t"));
}

TEST(EngineKit, ContainsCharTestsEveryLetterNotItsBytes)
{
    struct Case {
        const char16_t* text;
        bool found;
    } cases[] = {
        {u"", false},          {u"/", true},          {u"abc/", true},        {u"abcd", false},
        {u"abcd/efg", true},   {u"abcdefgh/", true},  {u"é / ü", true},       {u"assieds / assois-toi", true},
        // Letters whose bytes hold 0x2F are not a slash.
        {u"\u012F\u2F00", false}, {u"abc\u012Fdefg\u2F2F", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kit::containsChar(QString::fromUtf16(c.text), u'/'), c.found) << QString::fromUtf16(c.text).toStdString();
}

TEST(PatternObject, FormViewsAreTheFormsOfTheAccessor)
{
    TestEnv env;
    const QString name = settingsFileName(lgFra);
    ASSERT_TRUE(QFile::copy(TestEnv::sourceDir() + QStringLiteral("/data/") + name, env.dataDir() + QLatin1Char('/') + name));
    setUiGerman(false);
    procSetLanguageTexts();
    procInitTables(lgFra);
    procLoadSettings(lgFra);
    // Double forms (paie / paye, m'assieds / assois), a complement, a verb that cannot be conjugated.
    for (const char* verb : {"payer", "s'asseoir", "avoir faim", "parler", "xyz"}) {
        funcConjugate(lgFra, QString::fromUtf8(verb), vcActive, false, false, true);
        for (int m = 0; m < ModeCount; ++m)
            for (int t = 0; t < TenseCount; ++t)
                for (int p = 0; p < PersonCount; ++p)
                    EXPECT_EQ(funcFormView(lgFra, m, t, p).toString(), funcGetForm(lgFra, m, t, p)) << verb << m << t << p;
    }
}

} // namespace
