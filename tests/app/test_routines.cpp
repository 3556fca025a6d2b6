#include "appcore/routines.h"
#include "appcore/settings.h"
#include "language/strutil.h"
#include "platform/registry.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

TEST(Routines, RemoveAccentsAndReplaceUmlauts)
{
    const std::pair<QString, QString> accents[] = {
        {QStringLiteral("Très Ça"), QStringLiteral("Tres Ca")},
        {QStringLiteral("Straße"), QStringLiteral("Strasse")},
        {QStringLiteral("ë Ë å œ"), QStringLiteral("ë Ë å œ")},
        {QStringLiteral("ÁÀÂÄÃ áàâäã ñÑ çÇ"), QStringLiteral("AAAAA aaaaa nN cC")},
        {QStringLiteral("l`´a"), QStringLiteral("l''a")},
    };
    for (const auto& [in, out] : accents) EXPECT_EQ(funcRemoveAccents(in), out) << in.toStdString();
    EXPECT_EQ(funcReplaceUmlauts(QStringLiteral("Mädchen größer Füße")), QStringLiteral("Maedchen groesser Fuesse"));
    EXPECT_EQ(funcReplaceUmlauts(QStringLiteral("Äpfel")), QStringLiteral("Äpfel"));
}

TEST(Routines, RecentFilesMoveReopenedFilesUpAndWriteOnlyExistingValues)
{
    TestEnv env;
    setRecentFiles({QStringLiteral("/a.ini"), QStringLiteral("/b.ini"), QStringLiteral("/C.ini"), QString()});
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("Software\\Flexoro\\Flexoro 2.6\\MRU List"), true));
        reg.WriteString(QStringLiteral("File1"), QStringLiteral("/a.ini"));
        reg.WriteString(QStringLiteral("File2"), QStringLiteral("/b.ini"));
    }
    EXPECT_FALSE(procAddToMRUList(QStringLiteral("/A.ini")));   // already at the head, other case
    EXPECT_EQ(recentFiles()[0], QStringLiteral("/a.ini"));
    // A listed file (other case) moves to the head; the ones above it move down.
    EXPECT_TRUE(procAddToMRUList(QStringLiteral("/c.INI")));
    EXPECT_EQ(recentFiles(), (std::array<QString, 4>{"/c.INI", "/a.ini", "/b.ini", ""}));
    EXPECT_TRUE(procAddToMRUList(QStringLiteral("/d.ini")));
    EXPECT_TRUE(procAddToMRUList(QStringLiteral("/e.ini")));
    EXPECT_EQ(recentFiles(), (std::array<QString, 4>{"/e.ini", "/d.ini", "/c.INI", "/a.ini"}));
    EXPECT_TRUE(procAddToMRUList(QStringLiteral("/a.ini")));   // from the last place
    EXPECT_EQ(recentFiles(), (std::array<QString, 4>{"/a.ini", "/e.ini", "/d.ini", "/c.INI"}));
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("Software\\Flexoro\\Flexoro 2.6\\MRU List")));
        EXPECT_EQ(reg.readString(QStringLiteral("File1")).value_or(""), "/a.ini");
        EXPECT_EQ(reg.readString(QStringLiteral("File2")).value_or(""), "/e.ini");
        EXPECT_FALSE(reg.ValueExists(QStringLiteral("File3")));   // not created
    }

    // Removing an entry moves the ones below it up.
    EXPECT_TRUE(procRemoveFromMRUList(1));
    EXPECT_EQ(recentFiles(), (std::array<QString, 4>{"/a.ini", "/d.ini", "/c.INI", ""}));
    EXPECT_FALSE(procRemoveFromMRUList(3));
    EXPECT_FALSE(procRemoveFromMRUList(4));
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("Software\\Flexoro\\Flexoro 2.6\\MRU List")));
    EXPECT_EQ(reg.readString(QStringLiteral("File2")).value_or(""), "/d.ini");
}

TEST(StrUtil, PositionsClampAndEmptyNeedlesAreNeverFound)
{
    EXPECT_EQ(str::copy("abc", 0, 2), "ab");
    EXPECT_EQ(str::copy("abc", 3, 10), "c");
    EXPECT_EQ(str::copy("abc", 4, 1), "");
    EXPECT_EQ(str::right("abc", 5), "abc");
    EXPECT_EQ(str::pos("", "abc"), 0);
    EXPECT_EQ(str::pos("c", "abc"), 3);
    EXPECT_FALSE(str::startsWith("abc", ""));
    EXPECT_FALSE(str::endsWith("abc", ""));
    EXPECT_TRUE(str::at("a", 0).isNull());
    EXPECT_EQ(str::trim(QStringLiteral("\t a b \r")), "a b");
    EXPECT_EQ(str::lower(QStringLiteral("ÄBC")), QStringLiteral("Äbc"));   // A-Z only
    EXPECT_EQ(str::lowerAnsi(QStringLiteral("ÄBC")), QStringLiteral("äbc"));
}
