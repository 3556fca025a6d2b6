// The engines' shared toolkit and the language table.
#include "app/core/common.h"
#include "engines/enginekit.h"
#include "engines/langmodule.h"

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

TEST(EngineKit, CompoundRowsAndCaptions)
{
    TPersonForms aux = {QStringLiteral("ho"), QStringLiteral("hai"), QStringLiteral("-"),
                        QStringLiteral("abbiamo"), QStringLiteral("avete"), QStringLiteral("hanno")};
    TPersonForms out;
    kit::compoundRow(out, aux, u"parlato");
    EXPECT_EQ(out[0], "ho parlato");
    EXPECT_EQ(out[2], "-");

    TenseNames[6][7] = QStringLiteral("left over");
    kit::writeCaptions({nullptr, "Mood"}, {{1, 2, "Tense"}}, {"one"});
    EXPECT_EQ(ModeNames[0], "");
    EXPECT_EQ(ModeNames[1], "Mood");
    EXPECT_EQ(TenseNames[1][2], "Tense");
    EXPECT_EQ(TenseNames[6][7], "");
    EXPECT_EQ(PersonNames[0], "one");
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
        EXPECT_EQ(m.options.persPron == nullptr, lang == lgLat) << lang;
    }
}

} // namespace
