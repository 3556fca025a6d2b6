#include "appcore/startup.h"

#include "appcore/common.h"
#include "appcore/uilanguage.h"
#include "platform/folderlock.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/textfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <map>
#include <memory>

const QStringList& cleanfilesRestoreSet()
{
    static const QStringList set = {
        QStringLiteral("flexoro_verbs.ini"),      QStringLiteral("flexoro_statistics.ini"),
        QStringLiteral("flexoro_settings.ger"),   QStringLiteral("flexoro_settings.dut"),
        QStringLiteral("flexoro_settings.eng"),   QStringLiteral("flexoro_settings.fra"),
        QStringLiteral("flexoro_settings.ita"),   QStringLiteral("flexoro_settings.por"),
        QStringLiteral("flexoro_settings.spa"),   QStringLiteral("flexoro_settings.lat")};
    return set;
}

uint8_t funcRestoreIniFile(const QString& fileName)
{
    // Any directory entry counts as present, a link whose target is missing
    // too: the copy must never be written through it.
    const QFileInfo entry(dataFilePath(fileName));
    if (entry.exists() || entry.isSymLink()) return 0;
    QStringList lines;
    if (!readTextLines(cleanfilesDirectory() + QLatin1Char('/') + fileName, lines).ok()) return 1;
    if (!QDir().mkpath(programPaths().ExeDir)) return 2;
    if (!writeTextLines(dataFilePath(fileName), lines).ok()) return 2;
    return 0;
}

void procPrepareIniFiles()
{
    TProgramPaths paths = programPaths();
    paths.DataFolderUnwritable = false;
    setProgramPaths(paths);
    // The missing files are read from the pristine set first and then
    // written together, so their data reaches the disk in one sync.
    QStringList files;
    QList<QStringList> contents;
    bool unreadable = false;
    for (const QString& name : cleanfilesRestoreSet()) {
        const QFileInfo entry(dataFilePath(name));
        if (entry.exists() || entry.isSymLink()) continue;
        QStringList lines;
        if (!readTextLines(cleanfilesDirectory() + QLatin1Char('/') + name, lines).ok()) {
            unreadable = true;
            break;
        }
        files << dataFilePath(name);
        contents << lines;
    }
    const bool unwritable = !files.isEmpty() && (!QDir().mkpath(paths.ExeDir) || !writeNewTextFiles(files, contents).ok());
    if (unwritable) {
        paths.DataFolderUnwritable = true;
        setProgramPaths(paths);
        showMessage(MsgType::Error,
                    uiText("In den Datenordner\r\r\"", "The data folder\r\r\"") + paths.ExeDir +
                        uiText("\"\r\rkönnen keine Dateien geschrieben werden.\r\r"
                               "Flexoro läuft mit den Standardeinstellungen, kann aber nichts speichern.",
                               "\"\r\rcannot be written.\r\r"
                               "Flexoro runs with its default settings but cannot save anything."),
                    mbOK);
    } else if (unreadable) {
        showMessage(MsgType::Error,
                    uiText("Flexoro-Startfehler: Die Datendateien konnten nicht gelesen werden aus dem Ordner\r\r\"",
                           "Flexoro init error: ini files couldn't be read from\r\r\"") +
                        cleanfilesDirectory() + uiText("\"", "\" directory"),
                    mbOK);
    }
}

void procInitProgramIdentity()
{
    VersionText = QStringLiteral("2.6");
    RegistryVersionKey = QStringLiteral("Flexoro ") + VersionText;
    TProgramPaths paths = programPaths();
    paths.ExeDir = dataDirectory();
    setProgramPaths(paths);
    QDir().mkpath(paths.ExeDir);
    procInstallVerbSource();
}

int procRemoveStaleTempFiles()
{
    QStringList files{registryFilePath(RegRoot::CurrentUser)};
    if (!programPaths().ExeDir.isEmpty())
        for (const QString& name : cleanfilesRestoreSet()) files << dataFilePath(name);
    return removeStaleTempFilesOf(files);
}

const QString DataFolderLockName = QStringLiteral("flexoro.lock");

namespace {
// The folders this copy holds, by the name the kernel gives them: two
// names of one folder share one lock (a second lock on it in this process
// would be refused as another copy's).
std::map<QString, std::unique_ptr<TFolderLock>>& folderLocks()
{
    static std::map<QString, std::unique_ptr<TFolderLock>> locks;
    return locks;
}

QString folderKey(const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : canonical;
}

// The folder a file is written in: that of the file a link leads to.
QString writtenFolderOf(const QString& file)
{
    const QString canonical = QFileInfo(file).canonicalFilePath();
    return QFileInfo(canonical.isEmpty() ? file : canonical).absolutePath();
}

// False when another running copy holds the folder. A folder that cannot
// take the lock file cannot take the files the copy writes there either.
bool lockFolder(const QString& folder)
{
    const QString key = folderKey(folder);
    auto& locks = folderLocks();
    if (locks.count(key)) return true;
    auto lock = std::make_unique<TFolderLock>();
    const TFolderLock::Result result = lock->take(folder + QLatin1Char('/') + DataFolderLockName);
    if (result == TFolderLock::Result::HeldByAnother) return false;
    if (result == TFolderLock::Result::Taken) locks.emplace(key, std::move(lock));
    return true;
}

void showFolderHeld(const QString& folder)
{
    // Not even the UI language is written: the running copy owns the store.
    setUiGerman(storedUiGerman());
    showMessage(MsgType::Warning,
                uiText("Flexoro läuft bereits mit den Dateien im Ordner\r\r\"", "Flexoro is already running with the files in\r\r\"") +
                    funcShortenPath(folder) +
                    uiText("\"\r\rDieses zweite Flexoro wird beendet, ohne etwas zu speichern, damit keines "
                           "die Arbeit des anderen überschreibt. Bitte arbeiten Sie im Fenster des laufenden Flexoro weiter.",
                           "\"\r\rThis second Flexoro ends without saving anything, so that neither overwrites the "
                           "other's work. Please go on in the window of the running Flexoro."),
                mbOK);
}

// Takes each folder; when another running copy holds one, lets go of all
// and says so.
bool lockFolders(const QStringList& folders)
{
    for (const QString& folder : folders) {
        if (lockFolder(folder)) continue;
        procUnlockDataFolder();
        showFolderHeld(folder);
        return false;
    }
    return true;
}

// The folders of the statistics and verb files the store names, wherever
// they are, and that of the store's file when it is a link.
QStringList namedFileFolders()
{
    QStringList folders{writtenFolderOf(registryFilePath(RegRoot::CurrentUser))};
    TRegistry reg;
    if (!reg.OpenKeyReadOnly(optionKey())) return folders;
    for (const char* name : {"StatFile", "VerbFile"})
        if (const auto file = reg.readString(QLatin1String(name)); file && !file->isEmpty())
            folders << writtenFolderOf(*file);
    return folders;
}
} // namespace

bool procLockDataFolder()
{
    // The data folder and the store's folder first: the store is read only
    // once its folder is held.
    const QString storeFolder = QFileInfo(registryFilePath(RegRoot::CurrentUser)).absolutePath();
    QDir().mkpath(storeFolder);
    return lockFolders({programPaths().ExeDir, storeFolder}) && lockFolders(namedFileFolders());
}

bool procLockFolderOf(const QString& file)
{
    const QString folder = writtenFolderOf(file);
    if (lockFolder(folder)) return true;
    showMessage(MsgType::Warning,
                uiText("Ein anderes laufendes Flexoro arbeitet mit den Dateien im Ordner\r\r\"",
                       "Another running Flexoro works with the files in\r\r\"") +
                    funcShortenPath(folder) + uiText("\"\r\rDie Datei\r\"", "\"\r\rThe file\r\"") + funcShortenPath(file) +
                    uiText("\"\rwird daher nicht genommen, damit keines die Arbeit des anderen überschreibt.",
                           "\"\ris therefore not taken, so that neither overwrites the other's work."),
                mbOK);
    return false;
}

void procUnlockDataFolder() { folderLocks().clear(); }
