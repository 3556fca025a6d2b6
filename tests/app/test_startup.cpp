#include "app/core/common.h"
#include "app/core/startup.h"
#include "platform/paths.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(Startup, RestoresMissingFilesInOrderAndNeverOverwrites)
{
    TestEnv env;
    MessageRecorder messages;
    for (const QString& name : cleanfilesRestoreSet()) env.writeFile("clean/" + name, "[" + name + "]\nline");
    setCleanfilesDirectory(env.path("clean"));
    env.writeFile("data/flexoro/flexoro_verbs.ini", "mine");
    procPrepareIniFiles();
    EXPECT_EQ(messages.count(), 0);
    for (const QString& name : cleanfilesRestoreSet()) EXPECT_TRUE(QFile::exists(dataFilePath(name))) << name.toStdString();
    EXPECT_EQ(env.readBytes("data/flexoro/flexoro_verbs.ini"), "mine");
    // Copied line by line, each ended by CR LF.
    EXPECT_EQ(env.readBytes("data/flexoro/flexoro_statistics.ini"), "[flexoro_statistics.ini]\r\nline\r\n");

    // A directory of that name counts as present.
    QFile::remove(dataFilePath("flexoro_statistics.ini"));
    QDir().mkpath(dataFilePath("flexoro_statistics.ini"));
    EXPECT_EQ(funcRestoreIniFile("flexoro_statistics.ini"), 0);
    // So does a link whose target is missing; nothing is written through it.
    QFile::remove(dataFilePath("flexoro_settings.lat"));
    ASSERT_TRUE(QFile::link(env.path("elsewhere.lat"), dataFilePath("flexoro_settings.lat")));
    EXPECT_EQ(funcRestoreIniFile("flexoro_settings.lat"), 0);
    EXPECT_FALSE(QFile::exists(env.path("elsewhere.lat")));
}

TEST(Startup, StopsAtTheFirstFailureWithTheInitMessage)
{
    TestEnv env;
    MessageRecorder messages;
    setCleanfilesDirectory(env.path("no-such-dir"));
    procPrepareIniFiles();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.shown()[0].type, MsgType::Error);
    EXPECT_TRUE(messages.last().startsWith("Flexoro init error: ini files couldn't be read from\r\r\""));
    EXPECT_FALSE(QFile::exists(dataFilePath("flexoro_statistics.ini")));   // nothing after the first failure

    // A data directory that cannot be written.
    for (const QString& name : cleanfilesRestoreSet()) env.writeFile("clean/" + name, "x");
    setCleanfilesDirectory(env.path("clean"));
    messages.clear();
    const QString saved = ExeDir;
    env.writeFile("blocker", "x");
    ExeDir = env.path("blocker/sub");
    procPrepareIniFiles();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().startsWith("Flexoro init error: ini files couldn't be created in  \r\r\""));
    ExeDir = saved;
}
