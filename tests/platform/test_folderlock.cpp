// The folder lock: one holder at a time, a file left by a copy that ended
// without letting go is taken, a holder that lets go while another start is
// between opening and locking the file does not leave both holding it.
#include "platform/folderlock.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <QSysInfo>
#include <gtest/gtest.h>

#include <unistd.h>
#include <utility>

using Result = TFolderLock::Result;

TEST(FolderLock, OneHolderAtATimeAndTheFileGoesWithIt)
{
    TestEnv env;
    const QString path = env.path(QStringLiteral("ä folder.lock"));
    TFolderLock first, second;
    ASSERT_EQ(first.take(path), Result::Taken);
    EXPECT_TRUE(first.held());
    EXPECT_EQ(second.take(path), Result::HeldByAnother);
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(env.readBytes(QStringLiteral("ä folder.lock")).startsWith(QByteArray::number(qint64(::getpid())) + "\nflexoro\n"));

    first.release();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(second.take(path), Result::Taken);
    EXPECT_EQ(first.take(path), Result::HeldByAnother);
}

TEST(FolderLock, AFileLeftBehindIsTakenAndANoFolderIsUnavailable)
{
    TestEnv env;
    env.writeBytes(QStringLiteral("left.lock"), "4711\nflexoro\nelsewhere\nmore than we write ourselves\n");
    TFolderLock lock;
    ASSERT_EQ(lock.take(env.path(QStringLiteral("left.lock"))), Result::Taken);
    EXPECT_EQ(env.readBytes(QStringLiteral("left.lock")),
              QByteArray::number(qint64(::getpid())) + "\nflexoro\n" + QSysInfo::machineHostName().toUtf8() + '\n');

    env.writeBytes(QStringLiteral("plain"), "x");
    TFolderLock nowhere;
    EXPECT_EQ(nowhere.take(env.path(QStringLiteral("plain/flexoro.lock"))), Result::Unavailable);
    EXPECT_EQ(nowhere.take(env.path(QStringLiteral("missing/flexoro.lock"))), Result::Unavailable);
    EXPECT_FALSE(nowhere.held());
}

// The holder ends just after the next start opened the lock file: that start
// locks a file that is no longer there, and must not count it, or a third
// start would make a new file and hold the folder too.
TEST(FolderLock, AHolderThatLetsGoBetweenOpeningAndLockingLeavesOneHolder)
{
    TestEnv env;
    const QString path = env.path(QStringLiteral("flexoro.lock"));
    TFolderLock holder, next, third;
    ASSERT_EQ(holder.take(path), Result::Taken);
    bool once = false;
    TFolderLock::setBeforeLockHook([&] {
        if (std::exchange(once, true)) return;
        holder.release();
    });
    EXPECT_EQ(next.take(path), Result::Taken);
    TFolderLock::setBeforeLockHook({});
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(third.take(path), Result::HeldByAnother);
}
