// The developer tool flexoro-forms, run on a few verbs.
#include "tests/support/testenv.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Runs the tool with args and input; returns its standard output.
QString runForms(const QStringList& args, const QByteArray& input, int* exitCode = nullptr)
{
    const QString exe = QStringLiteral(FLEXORO_BINARY_DIR) + QStringLiteral("/tools/flexoro-forms");
    EXPECT_TRUE(QFileInfo::exists(exe)) << "build the flexoro-forms target first";
    QProcess tool;
    tool.start(exe, args);
    tool.write(input);
    tool.closeWriteChannel();
    EXPECT_TRUE(tool.waitForFinished(30000));
    if (exitCode) *exitCode = tool.exitCode();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

QStringList fixtureArgs(const char* lang)
{
    return {QString::fromLatin1(lang), QStringLiteral("--data"),
            TestEnv::sourceDir() + QStringLiteral("/tests/engines/fixtures/ger")};
}

} // namespace

TEST(GermanFormsTool, PrintsEveryFormOfEachVerb)
{
    int exitCode = -1;
    const QStringList lines =
        runForms(fixtureArgs("ger"), QByteArray("gehen\n\n  abfahren \r\nxyz\n"), &exitCode).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(exitCode, 0);
    // 18 German cells with a caption, six persons each, for two verbs; one error line.
    ASSERT_EQ(lines.size(), 2 * 18 * 6 + 1);
    EXPECT_TRUE(lines.contains(QStringLiteral("gehen\t0\t1\t0\tging")));
    EXPECT_TRUE(lines.contains(QStringLiteral("gehen\t3\t1\t4\tgegangen")));
    EXPECT_TRUE(lines.contains(QStringLiteral("abfahren\t0\t0\t1\tfährst ab")));
    EXPECT_TRUE(lines.contains(QStringLiteral("abfahren\t5\t0\t1\tfahr ab, fahre ab")));
    EXPECT_TRUE(lines.contains(QStringLiteral("abfahren\t0\t4\t0\tbin abgefahren")));
    EXPECT_EQ(lines.last(), QStringLiteral("xyz\tERROR"));
    for (const QString& line : lines)   // (0, 3) has no caption, so no line
        EXPECT_FALSE(line.section(QLatin1Char('\t'), 1, 2) == QStringLiteral("0\t3")) << line.toStdString();

    const QString passive = runForms(fixtureArgs("ger") << QStringLiteral("--passive"), QByteArray("lieben\n"));
    EXPECT_TRUE(passive.contains(QStringLiteral("lieben\t0\t0\t0\tbin geliebt\n")));

}
