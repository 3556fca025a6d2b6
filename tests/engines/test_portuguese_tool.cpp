// flexoro-forms with the Portuguese engine and engine switches set for the run.
#include "tests/support/testenv.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Runs the built tool as a separate process, with extra placed after the language and data
// arguments, and feeds input to its standard input. Returns what it wrote to standard output;
// exitCode is written without a check, so it must not be null.
QString runPortugueseForms(const QStringList& extra, const QByteArray& input, int* exitCode)
{
    const QString exe = QStringLiteral(FLEXORO_BINARY_DIR) + QStringLiteral("/tools/flexoro-forms");
    EXPECT_TRUE(QFileInfo::exists(exe)) << "build the flexoro-forms target first";
    QProcess tool;
    tool.start(exe, QStringList{QStringLiteral("por"), QStringLiteral("--data"), TestEnv::sourceDir() + QStringLiteral("/data")} + extra);
    tool.write(input);
    // Signals the end of input; a tool that reads until then would otherwise wait until the
    // timeout.
    tool.closeWriteChannel();
    EXPECT_TRUE(tool.waitForFinished(30000));
    *exitCode = tool.exitCode();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace

TEST(PortugueseFormsTool, SetsEngineSwitchesForTheRun)
{
    // Starts at a value that neither expected exit code, 0 or 2, can be confused with.
    int exitCode = -1;
    QString out = runPortugueseForms({}, "falar\n", &exitCode);
    EXPECT_EQ(exitCode, 0);
    // An output line holds verb, mode, tense, person and form, separated by tabs. Without
    // switches, tense 4 is the compound one.
    EXPECT_TRUE(out.contains(QStringLiteral("falar\t0\t4\t0\ttenho falado\n")));

    out = runPortugueseForms({QStringLiteral("--set"), QStringLiteral("PretPerf=1"), QStringLiteral("--set"),
                              QStringLiteral("maisqueperf=1")},
                             "falar\n", &exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(out.contains(QStringLiteral("falar\t0\t4\t0\tfalei\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("falar\t0\t5\t0\tfalara\n")));

    // Another language's switch is accepted; unknown names and values out of range are refused.
    runPortugueseForms({QStringLiteral("--set"), QStringLiteral("USEnglish=1")}, "falar\n", &exitCode);
    EXPECT_EQ(exitCode, 0);
    // The last entry has a known name but no "=" and value.
    for (const char* bad : {"NoSuchSwitch=1", "PretPerf=2", "PretPerf"}) {
        out = runPortugueseForms({QStringLiteral("--set"), QString::fromLatin1(bad)}, "falar\n", &exitCode);
        EXPECT_EQ(exitCode, 2) << bad;
        // A refused switch must stop the run before any form is printed.
        EXPECT_TRUE(out.isEmpty()) << bad;
    }
}
