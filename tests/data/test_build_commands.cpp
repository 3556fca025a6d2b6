// The build commands of the README work as root (no sudo on a minimal
// system) as well as with sudo: no command line starts with "sudo", and the
// script installs with apt-get itself only when it runs as root.
#include "tests/support/testenv.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
QStringList linesOf(const QString& name)
{
    QFile f(TestEnv::sourceDir() + QLatin1Char('/') + name);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
}
} // namespace

TEST(BuildCommands, WorkAsRootOrWithSudo)
{
    const QStringList readme = linesOf(QStringLiteral("README.md"));
    ASSERT_FALSE(readme.isEmpty());
    int commands = 0;
    for (const QString& line : readme) {
        if (!line.startsWith(QLatin1String("    ")) || !line.contains(QLatin1String("build.sh"))) continue;
        ++commands;
        EXPECT_FALSE(line.trimmed().startsWith(QLatin1String("sudo"))) << line.toStdString();
    }
    EXPECT_GE(commands, 2);
    EXPECT_TRUE(readme.join(QLatin1Char(' ')).contains(QLatin1String("as root, or with sudo")));

    const QStringList script = linesOf(QStringLiteral("build.sh"));
    const QRegularExpression sudoCall(QStringLiteral("^\\s*sudo\\s"));
    bool rootCheck = false;
    for (const QString& line : script) {
        EXPECT_FALSE(sudoCall.match(line).hasMatch()) << line.toStdString();
        if (line.contains(QLatin1String("id -u")) && line.contains(QLatin1String("-eq 0"))) rootCheck = true;
    }
    EXPECT_TRUE(rootCheck);
}

// The README's list of what the program does not do names that the
// special-character hot keys work only while Flexoro has the keyboard.
TEST(BuildCommands, ReadmeNamesWhereTheHotKeysWork)
{
    const QString readme = linesOf(QStringLiteral("README.md")).join(QLatin1Char(' '));
    const qsizetype list = readme.indexOf(QLatin1String("## What it does not do yet"));
    ASSERT_GE(list, 0);
    const QString notDone = readme.mid(list).simplified();
    EXPECT_TRUE(notDone.contains(QLatin1String("special-character hot keys")));
    EXPECT_TRUE(notDone.contains(QLatin1String("do not work while another program has the keyboard")));
}
