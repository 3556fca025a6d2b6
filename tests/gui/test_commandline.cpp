// The program's command line: --help (or -h) prints the usage and the
// options and ends, before any window or file: nothing is created in the
// home, data or config folders, and no display is needed.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Runs the built flexoro binary once for each spelling of the help option, as a child process
// whose home, data and config paths lie in a fresh temporary directory. Exit state, both output
// streams and the directory's contents are checked after the same run, so the printed text and the
// lack of side effects are proved together.
TEST(CommandLine, HelpPrintsTheUsageAndOptionsAndEndsWithoutTouchingFiles)
{
    const QString exe = QStringLiteral(FLEXORO_BINARY_DIR) + QStringLiteral("/flexoro");
    ASSERT_TRUE(QFileInfo::exists(exe)) << "build the flexoro target first";
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Inherited values would hide a need for a display: on a desktop one is reachable, and a
        // platform such as offscreen does without.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(exe, {QLatin1String(option)});
        ASSERT_TRUE(program.waitForFinished(20000)) << "the program did not end";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        EXPECT_TRUE(out.startsWith(QStringLiteral("Usage: flexoro [options]\n"))) << out.toStdString();
        for (const char* listed : {"-h, --help", "--quit-after-first-paint", "-platform"})
            EXPECT_TRUE(out.contains(QLatin1String(listed))) << listed;
        EXPECT_TRUE(program.readAllStandardError().isEmpty());
        // Hidden is needed to catch dot entries such as .config; NoDotAndDotDot keeps an untouched
        // directory's list empty.
        EXPECT_TRUE(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }
}
