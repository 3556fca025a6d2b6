// Options written while a write batch runs: a store that cannot be written
// by the time the batch ends is reported once, and the values written in the
// batch are kept for the next write that works.
#include "platform/registry.h"
#include "platform/uitext.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(RegistryBatch, StoreBlockedDuringABatchIsReportedWhenItEnds)
{
    TestEnv env;
    MessageRecorder boxes;
    UiGerman = false;
    const QString folder = env.path("config/flexoro");
    auto write = [](const char* name) {
        TRegistry reg;
        if (!reg.OpenKey("Software\\Flexoro", true)) return false;
        reg.WriteString(name, "1");
        return reg.CloseKey();
    };
    ASSERT_TRUE(write("Kept"));
    {
        RegistryWriteBatch batch;
        EXPECT_TRUE(write("First"));
        ASSERT_TRUE(QDir(folder).removeRecursively());
        env.writeFile("config/flexoro", "x");   // a plain file where the store's folder was
        EXPECT_TRUE(write("Second"));
        EXPECT_EQ(boxes.count(), 0);   // nothing is written before the batch ends
    }
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.shown()[0].type, MsgType::Error);
    EXPECT_TRUE(boxes.last().contains("registry.reg"));

    // Once the store can be written again, the values of the run are there.
    QFile::remove(folder);
    ASSERT_TRUE(write("Third"));
    resetRegistryCache();
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\Flexoro"));
    for (const char* name : {"Kept", "First", "Second", "Third"}) EXPECT_TRUE(reg.ValueExists(name)) << name;
}
