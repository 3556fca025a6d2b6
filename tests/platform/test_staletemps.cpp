// The sweep of stale temporaries looks at plain files only: a folder, a
// link or a pipe that happens to carry a temporary's name stays, and so does
// the file a link points to. Names in any letters are matched as they are.
#include "platform/textfile.h"
#include "tests/support/testenv.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(StaleTemporaries, OnlyPlainStaleFilesOfTheNameGo)
{
    TestEnv env;
    const QString marker = QLatin1String(TempFileMarker);
    const QString base = QStringLiteral("Übungen ä.ini");
    const QDateTime old = QDateTime::currentDateTime().addSecs(-StaleTempSeconds - 60);
    auto stale = [&](const QString& name) {
        env.writeBytes(name, "x");
        QFile f(env.path(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    };
    stale(base + marker + "Ab3dE9");                      // goes
    stale(base + marker + "Ab3dÉ9");                      // not six letters or digits of ours
    stale(base + marker + "Ab3d");                        // too short
    stale("target.txt");
    ASSERT_TRUE(QDir(env.root()).mkdir(base + marker + "Dir123"));
    ASSERT_TRUE(QFile::link(env.path("target.txt"), env.path(base + marker + "Lnk123")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(env.path(base + marker + "Fifo12")).constData(), 0600), 0);

    EXPECT_EQ(removeStaleTempFilesOf(env.path(base)), 1);
    QStringList left = QDir(env.root()).entryList({base + "*", "target.txt"},
                                                  QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    left.sort();
    EXPECT_EQ(left.join(" | ").toStdString(),
              QStringList({"target.txt", base + marker + "Ab3d", base + marker + "Ab3dÉ9", base + marker + "Dir123",
                           base + marker + "Fifo12", base + marker + "Lnk123"})
                  .join(" | ")
                  .toStdString());
    // A folder that cannot be read holds nothing to sweep.
    EXPECT_EQ(removeStaleTempFilesOf(env.path("missing/file.ini")), 0);
}
