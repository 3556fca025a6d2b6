// The data folder belongs to one running copy of the program; the files in
// it that the program did not make are left alone; the files restored at
// start are like any other file the program makes.
#include "appcore/datacontroller.h"
#include "appcore/places.h"
#include "appcore/settings.h"
#include "appcore/startup.h"
#include "appcore/trainingsession.h"
#include "appcore/uilanguage.h"
#include "appcore/verbfile.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/textfile.h"
#include "platform/uitext.h"
#include "tests/support/testenv.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

#include <csignal>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Every file under root with its bytes and modification time.
QMap<QString, QString> snapshot(const QString& root)
{
    QMap<QString, QString> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        files.insert(path, QString::fromLatin1(f.readAll().toHex()) + QLatin1Char(' ') +
                               QString::number(it.fileInfo().lastModified().toMSecsSinceEpoch()));
    }
    return files;
}

// A first copy of the program in a process of its own: it runs the start's
// first steps and holds the data folder until it is killed.
class FirstCopy {
public:
    FirstCopy()
    {
        int ready[2];
        if (::pipe(ready) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            procInitProgramIdentity();
            const char answer = procLockDataFolder() ? 'y' : 'n';
            if (::write(ready[1], &answer, 1) != 1) ::_exit(2);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char answer = 0;
        m_locked = m_pid > 0 && ::read(ready[0], &answer, 1) == 1 && answer == 'y';
        ::close(ready[0]);
    }
    ~FirstCopy() { crash(); }
    bool locked() const { return m_locked; }
    // Ends the first copy as a crash would: its lock file stays behind.
    void crash()
    {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    bool m_locked = false;
};

} // namespace

// Two copies on one data folder: each would write back at its close what it
// loaded at its start, and the second to close would undo the first one's
// training. The second start says so in the stored UI language and ends
// before it writes anything; the lock of a copy that crashed is taken over.
TEST(DataFolder, OneRunningCopyPerDataFolder)
{
    for (const char* ui : {"DE", "UK"}) {
        SCOPED_TRACE(ui);
        TestEnv env;
        MessageRecorder messages;
        {
            TRegistry reg;
            ASSERT_TRUE(reg.OpenKey(UiLanguageKey, true));
            reg.WriteString(UiLanguageValueName, QLatin1String(ui));
            reg.CloseKey();
        }
        const bool german = QLatin1String(ui) == QLatin1String("DE");
        FirstCopy first;
        ASSERT_TRUE(first.locked());
        const QMap<QString, QString> before = snapshot(env.root());
        ASSERT_TRUE(QFile::exists(dataFilePath(DataFolderLockName)));

        setUiGerman(!german);
        procInitProgramIdentity();
        EXPECT_FALSE(procLockDataFolder());
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.shown()[0].type, MsgType::Warning);
        EXPECT_TRUE(messages.last().startsWith(german ? "Flexoro läuft bereits mit den Dateien im Ordner\r\r\"" + programPaths().ExeDir + "\""
                                                      : "Flexoro is already running with the files in\r\r\"" + programPaths().ExeDir + "\""))
            << messages.last().toStdString();
        // Nothing written: no data file restored, the store as it was.
        EXPECT_EQ(snapshot(env.root()), before);

        // The first copy crashed: its lock file is left, and the next start takes it over.
        first.crash();
        ASSERT_TRUE(QFile::exists(dataFilePath(DataFolderLockName)));
        EXPECT_TRUE(procLockDataFolder());
        EXPECT_EQ(messages.count(), 1);
        procUnlockDataFolder();
        EXPECT_FALSE(QFile::exists(dataFilePath(DataFolderLockName)));
    }
}

// Two copies with data folders of their own share what else they write: the
// store's folder (one config folder), or a statistics file that both stores
// name. The second start names the folder the first one holds and ends
// before it writes anything.
TEST(DataFolder, OneRunningCopyPerStoreAndPerNamedFile)
{
    TestEnv env;
    MessageRecorder messages;
    const QString shared = env.path(QStringLiteral("shared"));
    QDir().mkpath(shared);
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(UiLanguageKey, true));
        reg.WriteString(UiLanguageValueName, QStringLiteral("DE"));
        ASSERT_TRUE(reg.OpenKey(optionKey(), true));
        reg.WriteString(QStringLiteral("StatFile"), shared + QStringLiteral("/stats.ini"));
        reg.CloseKey();
    }
    FirstCopy first;
    ASSERT_TRUE(first.locked());
    const QMap<QString, QString> before = snapshot(env.root());

    // Another data folder, the same store.
    qputenv("XDG_DATA_HOME", env.path(QStringLiteral("data2")).toUtf8());
    procInitProgramIdentity();
    EXPECT_FALSE(procLockDataFolder());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().startsWith("Flexoro läuft bereits mit den Dateien im Ordner\r\r\"" + env.path("config/flexoro") + "\""))
        << messages.last().toStdString();
    EXPECT_EQ(snapshot(env.root()), before);

    // Another data folder and another store, which names the same statistics file.
    setRegistryFilePath(RegRoot::CurrentUser, env.path(QStringLiteral("config2/flexoro/registry.reg")));
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(UiLanguageKey, true));
        reg.WriteString(UiLanguageValueName, QStringLiteral("UK"));
        ASSERT_TRUE(reg.OpenKey(optionKey(), true));
        reg.WriteString(QStringLiteral("StatFile"), shared + QStringLiteral("/stats.ini"));
        reg.CloseKey();
    }
    EXPECT_FALSE(procLockDataFolder());
    ASSERT_EQ(messages.count(), 2);
    EXPECT_TRUE(messages.last().startsWith("Flexoro is already running with the files in\r\r\"" + shared + "\""))
        << messages.last().toStdString();
    EXPECT_FALSE(QFile::exists(env.path(QStringLiteral("data2/flexoro/flexoro.lock"))));
    EXPECT_FALSE(QFile::exists(env.path(QStringLiteral("config2/flexoro/flexoro.lock"))));

    // Once the first copy is gone, the second one holds them all.
    first.crash();
    EXPECT_TRUE(procLockDataFolder());
    EXPECT_TRUE(QFile::exists(shared + QStringLiteral("/flexoro.lock")));
    procUnlockDataFolder();
    EXPECT_FALSE(QFile::exists(shared + QStringLiteral("/flexoro.lock")));
    EXPECT_EQ(messages.count(), 2);
}

// A running copy that switches to a verb or statistics file in a folder
// another copy holds is told so, naming the folder and the file, and keeps
// its own file; once the other copy is gone the file is taken.
TEST(DataFolder, ASwitchIntoAFolderAnotherCopyHoldsIsRefused)
{
    TestEnv env;
    MessageRecorder messages;
    procInitProgramIdentity();
    const QString theirs = programPaths().ExeDir;
    const QString theirVerbs = theirs + QStringLiteral("/verbs.ini");
    writeTextLines(theirVerbs, newVerbFileTemplate());
    FirstCopy first;
    ASSERT_TRUE(first.locked());

    qputenv("XDG_DATA_HOME", env.path(QStringLiteral("data2")).toUtf8());
    setRegistryFilePath(RegRoot::CurrentUser, env.path(QStringLiteral("config2/flexoro/registry.reg")));
    procInitProgramIdentity();
    ASSERT_TRUE(procLockDataFolder());
    const QString ours = programPaths().ExeDir + QStringLiteral("/flexoro_verbs.ini");
    setVerbFilePath(ours);
    TTrainingSession session;
    TDataController data({}, session);
    for (const bool german : {true, false}) {
        setUiGerman(german);
        const TVerbFileLoad load = data.takeVerbFile(theirVerbs);
        EXPECT_FALSE(load.ok());
        EXPECT_EQ(verbFilePath(), ours);
        EXPECT_FALSE(procLockFolderOf(theirs + QStringLiteral("/flexoro_statistics.ini")));
        ASSERT_EQ(messages.count(), german ? 2 : 4);
        const QString text = messages.last();
        EXPECT_TRUE(text.startsWith(german ? "Ein anderes laufendes Flexoro arbeitet mit den Dateien im Ordner\r\r\"" + theirs
                                           : "Another running Flexoro works with the files in\r\r\"" + theirs))
            << text.toStdString();
        EXPECT_TRUE(text.contains(theirs + QStringLiteral("/flexoro_statistics.ini"))) << text.toStdString();
    }

    first.crash();
    EXPECT_TRUE(data.takeVerbFile(theirVerbs).ok());
    EXPECT_EQ(verbFilePath(), theirVerbs);
    procUnlockDataFolder();
}

// Without HOME (as some service managers start programs) the data folder
// and the store are in the account's home from the password database, not
// under the root folder.
TEST(DataFolder, WithoutHomeTheAccountsHomeIsUsed)
{
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    const QString home = QFile::decodeName(account->pw_dir);
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        ::unsetenv("HOME");
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("XDG_CONFIG_HOME");
        setRegistryFilePath(RegRoot::CurrentUser, QString());
        const QByteArray answer = (dataDirectory() + QLatin1Char('\n') + registryFilePath(RegRoot::CurrentUser)).toUtf8();
        const bool written = ::write(out[1], answer.constData(), size_t(answer.size())) == answer.size();
        ::_exit(written ? 0 : 1);
    }
    ::close(out[1]);
    QByteArray answer;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, qsizetype(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(QString::fromUtf8(answer), home + "/.local/share/flexoro\n" + home + "/.config/flexoro/registry.reg");
}

// A data folder that cannot take a lock file cannot take the data files
// either: the copy runs on (with its defaults, saving nothing).
TEST(DataFolder, AFolderWithoutWriteAccessDoesNotStopTheStart)
{
    TestEnv env;
    MessageRecorder messages;
    env.writeFile(QStringLiteral("blocker"), QStringLiteral("x"));
    env.setDataDir(env.path(QStringLiteral("blocker/flexoro")));
    EXPECT_TRUE(procLockDataFolder());
    EXPECT_EQ(messages.count(), 0);
    procUnlockDataFolder();
}

// Files beside the data files that the user made, whatever their names end
// in, survive the start's sweep and every save; what a save cut short left
// behind still goes.
TEST(DataFolder, TheUsersOwnFilesSurviveTheSweeps)
{
    TestEnv env;
    procPrepareIniFiles();
    const QString configDir = QFileInfo(registryFilePath(RegRoot::CurrentUser)).absolutePath();
    QDir().mkpath(configDir);
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    auto make = [&](const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mine");
        f.close();
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    };
    const QStringList mine = {dataFilePath("flexoro_statistics.ini.backup"), dataFilePath("flexoro_verbs.ini.MyCopy"),
                              dataFilePath("flexoro_settings.ger.orig01"), configDir + "/registry.reg.backup"};
    for (const QString& path : mine) make(path);
    const QString stale = dataFilePath("flexoro_statistics.ini") + QLatin1String(TempFileMarker) + "k3Xq9Z";
    make(stale);

    procRemoveStaleTempFiles();
    for (const char* name : {"flexoro_statistics.ini", "flexoro_verbs.ini", "flexoro_settings.ger"}) {
        QStringList lines;
        ASSERT_TRUE(readTextLines(dataFilePath(name), lines).ok());
        ASSERT_TRUE(writeTextLines(dataFilePath(name), lines).ok());
    }
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("Software\\Flexoro"), true));
    reg.WriteString(QStringLiteral("x"), QStringLiteral("y"));
    reg.CloseKey();

    for (const QString& path : mine) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly) && f.readAll() == "mine") << path.toStdString();
    }
    EXPECT_FALSE(QFile::exists(stale));
}

// The data files restored at start get the permissions of any other file
// the program makes (the umask applies), as a file saved anew does.
TEST(DataFolder, RestoredFilesGetTheUsualPermissions)
{
    TestEnv env;
    const mode_t saved = ::umask(0022);
    procPrepareIniFiles();
    ASSERT_TRUE(writeTextLines(env.path("new.ini"), {"x"}).ok());
    ::umask(0002);
    QFile::remove(dataFilePath("flexoro_settings.lat"));
    procPrepareIniFiles();
    ::umask(saved);
    auto mode = [](const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0u;
    };
    EXPECT_EQ(mode(env.path("new.ini")), 0644u);
    for (const QString& name : cleanfilesRestoreSet())
        EXPECT_EQ(mode(dataFilePath(name)), name == "flexoro_settings.lat" ? 0664u : 0644u) << name.toStdString();
}

// A data folder that holds every file but takes no new one (read-only for
// the user): the start says so, naming the folder and the reason, instead of
// leaving the first word to the first failed save after the first answer.
TEST(DataFolder, AReadOnlyDataFolderIsNamedAtStart)
{
    TestEnv env;
    procPrepareIniFiles();
    const QString folder = programPaths().ExeDir;
    const QString configDir = QFileInfo(registryFilePath(RegRoot::CurrentUser)).absolutePath();
    QDir().mkpath(configDir);
    // The test's folders are the user's who runs it; a user of no rights
    // (when that is the administrator, who may write anywhere) finds the
    // data folder read-only and the store's folder open.
    for (QString dir = folder; dir.startsWith(env.root()); dir = QFileInfo(dir).absolutePath()) ::chmod(QFile::encodeName(dir).constData(), 0755);
    ::chmod(QFile::encodeName(env.root()).constData(), 0755);
    ::chmod(QFile::encodeName(env.path("config")).constData(), 0777);
    ::chmod(QFile::encodeName(configDir).constData(), 0777);
    ::chmod(QFile::encodeName(folder).constData(), 0555);
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        MessageRecorder messages;
        setUiGerman(false);
        procPrepareIniFiles();
        const QByteArray answer = (QString::number(messages.count()) + QLatin1Char('\n') + messages.last() + QLatin1Char('\n') +
                                   (programPaths().DataFolderUnwritable ? "flag" : "no flag"))
                                      .toUtf8();
        const bool written = ::write(out[1], answer.constData(), size_t(answer.size())) == answer.size();
        ::_exit(written ? 0 : 1);
    }
    ::close(out[1]);
    const QString answer = QString::fromUtf8(readPipeToEnd(out[0]));
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(answer, "1\nThe data folder\r\r\"" + folder + "\"\r\rcannot be written: Flexoro has no right to write there."
                          "\r\rFlexoro runs with the files in it but cannot save anything there: what you train is not kept."
                          "\r\rPlease check the access rights of this folder.\nflag");
}
