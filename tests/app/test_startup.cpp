#include "appcore/startup.h"
#include "appcore/places.h"
#include "language/languages.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/textfile.h"
#include "platform/uitext.h"
#include "tests/support/testenv.h"

#include <QDateTime>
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
    setUiGerman(false);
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
    const QString saved = programPaths().ExeDir;
    env.writeFile("blocker", "x");
    env.setDataDir(env.path("blocker/sub"));
    procPrepareIniFiles();
    ASSERT_EQ(messages.count(), 1);
    // One box in the UI language that names the folder; the program runs on.
    // The reason is the file in the way, and the way out to move it.
    EXPECT_EQ(messages.last(), "The data folder\r\r\"" + programPaths().ExeDir + "\"\r\rcannot be written: \"" + env.path("blocker") +
                                   "\" is a file, not a folder.\r\rFlexoro runs with its default settings but cannot save anything."
                                   "\r\rPlease rename or move that file; Flexoro then makes the folder at its next start.");
    EXPECT_TRUE(programPaths().DataFolderUnwritable);
    EXPECT_TRUE(missingInUnwritableDataFolder(dataFilePath("flexoro_settings.ger")));
    EXPECT_FALSE(missingInUnwritableDataFolder(env.path("clean/flexoro_settings.ger")));
    setUiGerman(true);
    messages.clear();
    procPrepareIniFiles();
    EXPECT_TRUE(messages.last().startsWith("In den Datenordner\r\r\"" + programPaths().ExeDir + "\"\r\rkönnen keine Dateien geschrieben werden: \"" + env.path("blocker") + "\" ist eine Datei, kein Ordner."));
    env.setDataDir(saved);
    procPrepareIniFiles();
    EXPECT_FALSE(programPaths().DataFolderUnwritable);
}

// What an interrupted save left behind goes at start: our own file names
// with the marker and a six-letter tail, untouched for ten minutes. Fresh
// ones (a save running now) and other people's files stay.
TEST(Startup, RemovesStaleTempFilesOfOurOwnNaming)
{
    TestEnv env;
    const QString configDir = env.path(QStringLiteral("config/flexoro"));
    QDir().mkpath(configDir);
    const QString marker = QLatin1String(TempFileMarker);
    ASSERT_TRUE(TestEnv::writeDatedFile(programPaths().ExeDir + "/flexoro_verbs.ini" + marker + "Ab3dE9", true));
    ASSERT_TRUE(TestEnv::writeDatedFile(configDir + "/registry.reg" + marker + "q1W2e3", true));
    ASSERT_TRUE(TestEnv::writeDatedFile(programPaths().ExeDir + "/flexoro_statistics.ini" + marker + "zzzzzz", false));   // a save running now
    ASSERT_TRUE(TestEnv::writeDatedFile(programPaths().ExeDir + "/notes.txt" + marker + "Ab3dE9", true));                 // not ours
    ASSERT_TRUE(TestEnv::writeDatedFile(programPaths().ExeDir + QStringLiteral("/flexoro_verbs.ini"), true));             // the file itself
    EXPECT_EQ(procRemoveStaleTempFiles(), 2);
    EXPECT_FALSE(QFile::exists(programPaths().ExeDir + "/flexoro_verbs.ini" + marker + "Ab3dE9"));
    EXPECT_FALSE(QFile::exists(configDir + "/registry.reg" + marker + "q1W2e3"));
    EXPECT_TRUE(QFile::exists(programPaths().ExeDir + "/flexoro_statistics.ini" + marker + "zzzzzz"));
    EXPECT_TRUE(QFile::exists(programPaths().ExeDir + "/notes.txt" + marker + "Ab3dE9"));
    EXPECT_TRUE(QFile::exists(programPaths().ExeDir + QStringLiteral("/flexoro_verbs.ini")));
}

// Killed saves leave their temporaries; once this copy holds the data and
// config folders no other copy can be saving there, so every one of them
// goes at start, however young. Other people's files stay.
TEST(Startup, InHeldFoldersEveryTemporaryGoesWhateverItsAge)
{
    TestEnv env;
    const QString configDir = env.path(QStringLiteral("config/flexoro"));
    QDir().mkpath(configDir);
    ASSERT_TRUE(procLockDataFolder());
    const QString marker = QLatin1String(TempFileMarker);
    const QStringList fresh = {programPaths().ExeDir + "/flexoro_statistics.ini" + marker + "zzzzzz",
                               programPaths().ExeDir + "/flexoro_settings.ita" + marker + "a1B2c3",
                               configDir + "/registry.reg" + marker + "q1W2e3"};
    const QString notOurs = programPaths().ExeDir + "/notes.txt" + marker + "Ab3dE9";
    for (const QString& path : fresh + QStringList{notOurs}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1000, 'x'));
    }
    EXPECT_EQ(procRemoveStaleTempFiles(), 3);
    for (const QString& path : fresh) EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    EXPECT_TRUE(QFile::exists(notOurs));
    procUnlockDataFolder();
}

// A data folder that cannot take the data files: the box names the folder,
// the real reason and the way out, and never says that Flexoro runs when
// the option store cannot be written either (its box then ends the start).
TEST(Startup, AnUnwritableDataFolderNamesTheReasonAndNeverContradictsTheEnd)
{
    TestEnv env;
    MessageRecorder messages;
    setUiGerman(false);
    const QString saved = programPaths().ExeDir;
    // The data folder's own name is taken by a file.
    env.writeFile("flexoro", "x");
    env.setDataDir(env.path("flexoro"));
    procPrepareIniFiles();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last(), "The data folder\r\r\"" + env.path("flexoro") + "\"\r\rcannot be written: \"" + env.path("flexoro") +
                                   "\" is a file, not a folder.\r\rFlexoro runs with its default settings but cannot save anything."
                                   "\r\rPlease rename or move that file; Flexoro then makes the folder at its next start.");

    // No home to write in: neither the data folder nor the store's.
    messages.clear();
    env.setDataDir(env.path("flexoro/share/flexoro"));
    setRegistryFilePath(RegRoot::CurrentUser, env.path("flexoro/config/flexoro/registry.reg"));
    for (const bool german : {false, true}) {
        setUiGerman(german);
        messages.clear();
        procPrepareIniFiles();
        ASSERT_EQ(messages.count(), 1);
        EXPECT_FALSE(messages.last().contains(german ? "läuft" : "runs")) << messages.last().toStdString();
        EXPECT_TRUE(messages.last().contains(german ? "\" ist eine Datei, kein Ordner." : "\" is a file, not a folder."))
            << messages.last().toStdString();
    }
    env.setDataDir(saved);
}

// A kill just before a statistics import's journal was put in place leaves
// the journal's temporary beside the statistics file; a save of a recent
// verb file killed while it was the current one leaves its temporaries
// beside it, though another file is current now. The start sweeps both, by
// the age rule of their folder (the data folder is held: any age goes; the
// recent file's is not: only stale ones). Look-alike names stay.
TEST(Startup, TheStartSweepsTheJournalsAndTheRecentFilesTemporaries)
{
    TestEnv env;
    const QString configDir = env.path(QStringLiteral("config/flexoro"));
    QDir().mkpath(configDir);
    QDir().mkpath(env.path("elsewhere"));
    const QString recent = env.path("elsewhere/alt.ini");
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(optionSubKey(QStringLiteral("MRU List")), true));
        reg.WriteString(QStringLiteral("File1"), programPaths().ExeDir + "/flexoro_verbs.ini");
        reg.WriteString(QStringLiteral("File2"), recent);
    }
    ASSERT_TRUE(procLockDataFolder());
    const QString marker = QLatin1String(TempFileMarker);
    const QString journal = programPaths().ExeDir + "/flexoro_statistics.ini.import";
    const QStringList go = {journal + marker + "zzzzzz", recent + marker + "Ab3dE9", recent + marker + "q1W2e3"};
    const QStringList stay = {recent + marker + "young1",                       // a save running now
                              journal + "s" + marker + "Ab3dE9",                 // not a file of ours
                              journal + marker + "Ab3d",                         // not our name
                              journal + marker + "Ab3dE9.bak",
                              env.path("elsewhere/other.ini") + marker + "Ab3dE9",
                              recent + ".Ab3dE9", journal};
    for (const QString& path : go) ASSERT_TRUE(TestEnv::writeDatedFile(path, path.startsWith(recent)));
    for (const QString& path : stay) ASSERT_TRUE(TestEnv::writeDatedFile(path, !path.endsWith("young1")));
    EXPECT_EQ(procRemoveStaleTempFiles(), 3);
    for (const QString& path : go) EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    for (const QString& path : stay) EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    procUnlockDataFolder();
}
