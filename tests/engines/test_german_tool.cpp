// The developer tool flexoro-forms, run on a few verbs.
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the tool with args and input; returns its standard output (and in
// errors its standard error).
QString runForms(const QStringList& args, const QByteArray& input, int* exitCode = nullptr, QString* errors = nullptr)
{
    const QString exe = QStringLiteral(FLEXORO_BINARY_DIR) + QStringLiteral("/tools/flexoro-forms");
    EXPECT_TRUE(QFileInfo::exists(exe)) << "build the flexoro-forms target first";
    QProcess tool;
    tool.start(exe, args);
    tool.write(input);
    tool.closeWriteChannel();
    EXPECT_TRUE(tool.waitForFinished(30000));
    if (exitCode) *exitCode = tool.exitCode();
    if (errors) *errors = QString::fromLocal8Bit(tool.readAllStandardError());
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

// Lines end at LF, CR LF or a lone CR; a word with a TAB or another control
// character is an error, shown with a blank, and never breaks the columns.
TEST(GermanFormsTool, LineEndsAndControlCharacters)
{
    const QStringList lines =
        runForms(fixtureArgs("ger"), QByteArray("geh\ten\rgehen\r\nsa\x01gen")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2 + 18 * 6);
    EXPECT_EQ(lines.first(), QStringLiteral("geh en\tERROR"));
    EXPECT_EQ(lines.last(), QStringLiteral("sa gen\tERROR"));
    for (const QString& line : lines) EXPECT_LE(line.count(QLatin1Char('\t')), 4) << line.toStdString();
}

// Without a settings file there are no forms: a message and exit status 1.
// Without --data the user's folder is read, else the pristine set.
TEST(GermanFormsTool, SettingsFileMissingOrTakenFromThePristineSet)
{
    int exitCode = -1;
    const QStringList noSettings = {QStringLiteral("dut"), QStringLiteral("--data"), TestEnv::sourceDir() + QStringLiteral("/tests")};
    EXPECT_EQ(runForms(noSettings, QByteArray("lopen\n"), &exitCode), QString());
    EXPECT_EQ(exitCode, 1);

    TestEnv env;   // an empty data folder of the user's
    exitCode = -1;
    const QString out = runForms({QStringLiteral("ger")}, QByteArray("gehen\n"), &exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(out.contains(QStringLiteral("gehen\t0\t1\t0\tging\n")));
}

// A settings file the program's start would put aside (another language's,
// cut down to one list, a link round in a circle) is named on standard
// error, and the forms are those of the installed copy, as in the program.
TEST(GermanFormsTool, ADamagedSettingsFileGivesTheFormsOfTheInstalledCopy)
{
    TestEnv env;
    const QString dir = env.path("forms");
    const QString file = dir + QStringLiteral("/flexoro_settings.ger");
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* named;
    };
    const Case cases[] = {
        {"the Dutch file",
         [&] { ASSERT_TRUE(QFile::copy(QStringLiteral(FLEXORO_BINARY_DIR) + QStringLiteral("/cleanfiles/flexoro_settings.dut"), file)); },
         "[SEIN]"},
        {"its first list alone", [&] { env.writeFile("forms/flexoro_settings.ger", QStringLiteral("[PRÄPOSITIONEN]\r\nab\r\n")); },
         "[STARKE_VERBEN]"},
        {"a link round in a circle", [&] { ASSERT_TRUE(QFile::link(file, file)); }, "circle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        c.make();
        int exitCode = -1;
        QString errors;
        const QString out = runForms({QStringLiteral("ger"), QStringLiteral("--data"), dir}, QByteArray("gehen\nfahren\n"),
                                     &exitCode, &errors);
        EXPECT_EQ(exitCode, 0) << errors.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("gehen\t0\t4\t0\tbin gegangen\n")));
        EXPECT_TRUE(out.contains(QStringLiteral("fahren\t0\t1\t0\tfuhr\n")));
        EXPECT_TRUE(errors.contains(QStringLiteral("flexoro_settings.ger"))) << errors.toStdString();
        EXPECT_TRUE(errors.contains(QString::fromUtf8(c.named))) << errors.toStdString();
    }
}
