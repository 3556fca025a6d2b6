#include "engines/langmodule.h"
#include "engines/settingsfile.h"
#include "platform/textfile.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

namespace {
QStringList section(const QString& text, const QString& header)
{
    return readSettingsSection(splitTextLines(text), header, lgDut);
}
} // namespace

TEST(SettingsFile, SectionRules)
{
    MessageRecorder messages;
    struct Case { QString text; QString header; QStringList entries; };
    const Case cases[] = {
        {"[A]\r\n[B]\r\nb\r\n", "[A]", {}},                                         // header followed by a header
        {"[B]\r\nb\r\n[A]", "[A]", {}},                                             // header on the last line
        {"[A] \r\nx\r\n", "[A]", {}},                                               // blank after the bracket
        {" [A]\r\nx\r\n", "[A]", {}},                                               // blank before it
        {"[A]\r\n [x]\r\ny\r\n[B]\r\nz\r\n", "[A]", {"[x]", "y"}},                   // " [" does not end it
        {"[A]\r\nverb // note\r\n//c\r\n  spaced  \r\n\r\n   \r\n\tv\t\r\n", "[A]", {"spaced", "", "v"}},
        {"[A]\nlf\rcr\r\ncrlf\r\n", "[A]", {"lf", "cr", "crlf"}},
        {"[A]\r\nfirst\r\n[A]\r\nsecond\r\n", "[A]", {"first"}},                    // only the first section
        {"[a]\r\nx\r\n", "[A]", {}},                                                // case-sensitive
    };
    for (const auto& c : cases) EXPECT_EQ(section(c.text, c.header), c.entries) << c.text.toStdString();
    EXPECT_EQ(messages.count(), 0);
}

TEST(SettingsFile, KeepsFiveThousandEntriesAndWarnsOnceForTheSameFile)
{
    MessageRecorder messages;
    setUiGerman(false);
    QString text = "[ZIJN]\r\n";
    for (int i = 1; i <= 5001; ++i) text += QStringLiteral("v%1\r\n").arg(i);
    for (int round = 0; round < 2; ++round) {
        const QStringList list = section(text, "[ZIJN]");
        ASSERT_EQ(list.size(), 5000);
        EXPECT_EQ(list.last(), "v5000");
    }
    ASSERT_EQ(messages.count(), 1);   // a second load of the unchanged file has nothing new to say
    EXPECT_EQ(messages.last(), "File flexoro_settings.dut:\rMaximum number of verbs (5000) in section [ZIJN] exceeded!\r\r"
                               "Attention:\rIf you modify and save the verbinfo-file, all entries above 5000 will be discarded!");
    text.chop(QStringLiteral("v5001\r\n").size());
    messages.clear();
    EXPECT_EQ(section(text, "[ZIJN]").size(), 5000);
    EXPECT_EQ(messages.count(), 0);
}

TEST(SettingsFile, MissingOrDamagedFilesGiveTheInstalledListsWithAWarning)
{
    TestEnv env;
    MessageRecorder messages;
    setUiGerman(true);
    env.writeFile("data/flexoro/flexoro_settings.eng", "[IRREGULAR_VERBS]\r\ngo, went, gone\r\n");
    procLoadSettings(lgEng);
    EXPECT_EQ(sectionList(lgEng, 0), QStringList{"go, went, gone"});
    EXPECT_EQ(messages.count(), 0);

    // No file: the lists installed with the program stand in, never empty ones.
    procLoadSettings(lgFra);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().startsWith("Konnte Datei nicht laden:\r"));
    EXPECT_TRUE(messages.last().endsWith("\r\rDie Datei fehlt.\r\rBenutze Default-Werte!"));
    for (int s = 0; s < sectionCount(lgFra); ++s) EXPECT_FALSE(sectionList(lgFra, s).isEmpty()) << s;

    // Binary junk reads as text without sections: the installed lists, no crash.
    env.writeBytes("data/flexoro/flexoro_settings.eng", QByteArray("\x01\xff[\x00IRREG", 10));
    procLoadSettings(lgEng);
    EXPECT_TRUE(sectionList(lgEng, 0).size() > 1);
    setUiGerman(false);
}
