// Replacing a data file whole, with its backup copy: each step that fails
// stops the ones after it and leaves the file as it was.
#include "appcore/datafilestore.h"
#include "platform/uitext.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

struct DataFileStoreTest : ::testing::Test {
    TestEnv env;
    MessageRecorder messages;
    QString file = env.path(QStringLiteral("data.ini"));
    QString backup = env.path(QStringLiteral("data.sav"));
    TDataFileReplace job;
    void SetUp() override
    {
        setUiGerman(false);
        job.path = file;
        job.backup = backup;
        job.notReadText = [](const FileResult& r) { return QStringLiteral("not read %1").arg(int(r.error)); };
        job.notWrittenTail = QStringLiteral(" (tail)");
        job.doneText = QStringLiteral("done");
    }
};

TEST_F(DataFileStoreTest, ReplacesTheFileAfterItsBackupAndSaysSo)
{
    env.writeBytes(QStringLiteral("data.ini"), "old\rlines\n");
    // Lines end in CR LF; a text is written as it stands.
    EXPECT_EQ(replaceDataFile(job, QStringList{"a", "b"}), TDataFileReplaced::Done);
    EXPECT_EQ(env.readBytes(QStringLiteral("data.sav")), "old\rlines\n");
    EXPECT_EQ(env.readBytes(QStringLiteral("data.ini")), "a\r\nb\r\n");
    EXPECT_EQ(messages.last(), "done");
    // Without a backup name no copy is made; compose sees the old bytes.
    job.backup.clear();
    job.doneText.clear();
    messages.clear();
    EXPECT_EQ(replaceDataFile(job, [](const QByteArray& old) { return TDataFileContent(QString::fromLatin1(old) + "c\n"); }),
              TDataFileReplaced::Done);
    EXPECT_EQ(env.readBytes(QStringLiteral("data.ini")), "a\r\nb\r\nc\n");
    EXPECT_EQ(env.readBytes(QStringLiteral("data.sav")), "old\rlines\n");
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(DataFileStoreTest, AFailedStepStopsTheStepsAfterIt)
{
    // The file cannot be read: its own message, nothing written.
    EXPECT_EQ(replaceDataFile(job, QStringList{"a"}), TDataFileReplaced::NotRead);
    EXPECT_EQ(messages.last(), QStringLiteral("not read %1").arg(int(FileError::NotFound)));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(backup));

    // compose refuses: no backup, the file unchanged, no further message.
    env.writeBytes(QStringLiteral("data.ini"), "old\r\n");
    messages.clear();
    EXPECT_EQ(replaceDataFile(job, [](const QByteArray&) { return std::optional<TDataFileContent>(); }),
              TDataFileReplaced::NotComposed);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_FALSE(QFile::exists(backup));

    // The backup cannot be written: the file unchanged, and the tail says so.
    ASSERT_TRUE(QDir().mkdir(backup));
    EXPECT_EQ(replaceDataFile(job, QStringList{"a"}), TDataFileReplaced::NotBackedUp);
    EXPECT_TRUE(messages.last().startsWith("The file \r"));
    EXPECT_TRUE(messages.last().endsWith("\r\rThis is not a regular file. (tail)"));   // the reason, not advice about rights
    EXPECT_EQ(env.readBytes(QStringLiteral("data.ini")), "old\r\n");
    ASSERT_TRUE(QDir().rmdir(backup));

    // A character the file cannot hold is named, with the tail; the backup is kept.
    job.accessToFile = false;
    EXPECT_EQ(replaceDataFile(job, QStringList{"a", QString(QChar(0x2192))}), TDataFileReplaced::NotWritten);
    EXPECT_TRUE(messages.last().contains(", line 2:\rThe character '" + QString(QChar(0x2192)) + "'"));
    EXPECT_TRUE(messages.last().endsWith(" (tail)"));
    EXPECT_EQ(env.readBytes(QStringLiteral("data.ini")), "old\r\n");
    EXPECT_EQ(env.readBytes(QStringLiteral("data.sav")), "old\r\n");
    EXPECT_NE(messages.last(), "done");
}

} // namespace
