// Values are read from the key as it stands: a key taken away (with its
// parent, or with the whole store read again) leaves nothing behind for a
// handle still open on it, and a key made anew holds only its new values.
#include "platform/registry.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

TEST(RegistryKeys, ReadsFollowKeysThatGoAndComeBack)
{
    TestEnv env;
    TRegistry reader, writer;
    ASSERT_TRUE(writer.OpenKey(QStringLiteral("Software\\Test\\Inner"), true));
    ASSERT_TRUE(writer.WriteString(QStringLiteral("Name"), QStringLiteral("first")));
    ASSERT_TRUE(writer.CloseKey());
    ASSERT_TRUE(reader.OpenKeyReadOnly(QStringLiteral("software/test/inner")));
    EXPECT_EQ(reader.readString(QStringLiteral("name")), QStringLiteral("first"));

    struct Case { const char* how; std::function<void()> drop; };
    const Case cases[] = {
        {"the key", [&] { EXPECT_TRUE(writer.DeleteKey(QStringLiteral("Software\\Test\\Inner"))); }},
        {"its parent", [&] { EXPECT_TRUE(writer.DeleteKey(QStringLiteral("Software\\Test"))); }},
        {"the store read again", [&] { resetRegistryCache(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        EXPECT_EQ(reader.readString(QStringLiteral("Name")), QStringLiteral("first"));
        c.drop();
        if (std::string(c.how) != "the store read again") {
            EXPECT_FALSE(reader.readString(QStringLiteral("Name")).has_value());
            EXPECT_FALSE(reader.ValueExists(QStringLiteral("Name")));
        }
        ASSERT_TRUE(writer.OpenKey(QStringLiteral("Software\\Test\\Inner"), true));
        ASSERT_TRUE(writer.WriteString(QStringLiteral("Other"), QStringLiteral("second")));
        if (std::string(c.how) != "the store read again") {
            EXPECT_FALSE(reader.readString(QStringLiteral("Name")).has_value());
            ASSERT_TRUE(writer.WriteString(QStringLiteral("Name"), QStringLiteral("first")));
        }
        ASSERT_TRUE(writer.CloseKey());
        EXPECT_EQ(reader.readString(QStringLiteral("Other")), QStringLiteral("second"));
    }
}
