#include "platform/registry.h"
#include "platform/textfile.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(TextFile, SplitsAtCrLfCrAndLfAndStopsAtNul)
{
    struct Case { QByteArray bytes; QStringList lines; };
    const Case cases[] = {
        {QByteArray("a\r\nb\r\nc"), {"a", "b", "c"}},
        {QByteArray("a\rb\nc\r\n"), {"a", "b", "c"}},
        {QByteArray("a\r\n\r\nb"), {"a", "", "b"}},
        {QByteArray("a\nb\0c\nd", 8), {"a", "b"}},
        {QByteArray(), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitTextLines(cp1252::decode(c.bytes)), c.lines) << c.bytes.toStdString();
}

TEST(TextFile, RoundTripsWindows1252AndRefusesOtherCharacters)
{
    TestEnv env;
    const QString file = env.path("t.txt");
    const QStringList lines = {QStringLiteral("Präteritum ß €"), QStringLiteral("œuvre – “quoted”")};
    ASSERT_TRUE(writeTextLines(file, lines).ok());
    const QByteArray raw = env.readBytes("t.txt");
    EXPECT_TRUE(raw.endsWith("\r\n"));
    EXPECT_TRUE(raw.contains('\xE4'));   // ä as one byte
    EXPECT_TRUE(raw.contains('\x80'));   // the euro sign
    QStringList back;
    ASSERT_TRUE(readTextLines(file, back).ok());
    EXPECT_EQ(back, lines);

    // A character Windows-1252 cannot hold: refused, old file untouched.
    const FileResult r = writeTextLines(file, {QStringLiteral("Ω")});
    EXPECT_EQ(r.error, FileError::NotEncodable);
    EXPECT_EQ(env.readBytes("t.txt"), raw);
    EXPECT_TRUE(fileErrorText(file, r, true).contains(QStringLiteral("Ω")));
}

TEST(TextFile, ReportsMissingAndUnwritableFiles)
{
    TestEnv env;
    QStringList lines;
    EXPECT_EQ(readTextLines(env.path("nope.txt"), lines).error, FileError::NotFound);
    EXPECT_EQ(readTextLines(env.root(), lines).error, FileError::Unreadable);   // a directory
    EXPECT_FALSE(writeTextLines(env.path("missing-dir/x.txt"), {"a"}).ok());
}

TEST(Registry, KeepsTypesApartAndComparesNamesWithoutCase)
{
    TestEnv env;
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("Software\\Flexoro\\Flexoro 2.6", true));
        reg.WriteString("Regular Verbs", "x");
        reg.WriteBinaryData("Behaviour", QByteArray("\x47\x07", 2));
        reg.WriteInteger("Layout1", 1);
        reg.WriteString("Quote\"Back\\slash", "a\"b\\c\r\nd");
        EXPECT_TRUE(reg.CloseKey());
    }
    resetRegistryCache();   // read back from the file
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly("software\\FLEXORO\\flexoro 2.6"));
    EXPECT_TRUE(reg.ValueExists("regular Verbs"));
    EXPECT_EQ(reg.GetValueNames().count("Regular Verbs"), 1);   // spelling kept
    EXPECT_EQ(reg.readString("REGULAR VERBS").value_or(""), "x");
    EXPECT_FALSE(reg.readInteger("Regular Verbs").has_value());   // wrong type reads as missing
    EXPECT_EQ(reg.readBinary("behaviour").value_or(QByteArray()), QByteArray("\x47\x07", 2));
    EXPECT_FALSE(reg.readString("Behaviour").has_value());
    EXPECT_EQ(reg.readInteger("LAYOUT1").value_or(-1), 1);
    EXPECT_EQ(reg.readString("quote\"back\\slash").value_or(""), "a\"b\\c\r\nd");
    char buf[1] = {0};
    EXPECT_EQ(reg.ReadBinaryData("Behaviour", buf, 1), 1);   // read only up to the size asked
    EXPECT_EQ(buf[0], '\x47');
    EXPECT_FALSE(reg.OpenKeyReadOnly("Software\\Other"));
}

TEST(Registry, MachineStoreIsReadOnlyAndFailedWritesAreReported)
{
    TestEnv env;
    env.writeFile("etc/flexoro/registry.reg",
                  "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Borland\\Locales]\r\n\"flexoro\"=\"DE\"\r\n");
    TRegistry machine(RegRoot::LocalMachine);
    ASSERT_TRUE(machine.OpenKeyReadOnly("Software\\Borland\\Locales"));
    EXPECT_EQ(machine.readString("FLEXORO").value_or(""), "DE");
    EXPECT_FALSE(machine.OpenKey("Software\\Borland\\Locales", true));

    // The user's store in a place that cannot be written: opening for writing fails.
    env.writeFile("blocker", "x");
    setRegistryFilePath(RegRoot::CurrentUser, env.path("blocker/registry.reg"));
    TRegistry user;
    EXPECT_FALSE(user.OpenKey("Software\\Flexoro", true));
}
