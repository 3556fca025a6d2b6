#include "app/core/startup.h"

#include "app/core/common.h"
#include "app/core/uilanguage.h"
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
    if (!QDir().mkpath(ExeDir)) return 2;
    if (!writeTextLines(dataFilePath(fileName), lines).ok()) return 2;
    return 0;
}

void procPrepareIniFiles()
{
    DataFolderUnwritable = false;
    // The missing files are read from the pristine set first and then
    // written together, so their data reaches the disk in one sync.
    QStringList paths;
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
        paths << dataFilePath(name);
        contents << lines;
    }
    const bool unwritable = !paths.isEmpty() && (!QDir().mkpath(ExeDir) || !writeNewTextFiles(paths, contents).ok());
    if (unwritable) {
        DataFolderUnwritable = true;
        showMessage(MsgType::Error,
                    uiText("In den Datenordner\r\r\"", "The data folder\r\r\"") + ExeDir +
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
    ExeDir = dataDirectory();
    QDir().mkpath(ExeDir);
    procInstallVerbSource();
}

int procRemoveStaleTempFiles()
{
    QStringList files{registryFilePath(RegRoot::CurrentUser)};
    if (!ExeDir.isEmpty())
        for (const QString& name : cleanfilesRestoreSet()) files << dataFilePath(name);
    return removeStaleTempFilesOf(files);
}

const QString DataFolderLockName = QStringLiteral("flexoro.lock");

namespace {
TFolderLock& dataFolderLock()
{
    static TFolderLock lock;
    return lock;
}
} // namespace

bool procLockDataFolder()
{
    TFolderLock& lock = dataFolderLock();
    const QString path = dataFilePath(DataFolderLockName);
    if (lock.held() && lock.fileName() == path) return true;
    // A folder that cannot take the lock file cannot take the data files
    // either: the copy runs on and saves nothing.
    const TFolderLock::Result result = lock.take(path);
    if (result != TFolderLock::Result::HeldByAnother) return true;
    // Not even the UI language is written: the running copy owns the store.
    UiGerman = storedUiGerman();
    showMessage(MsgType::Warning,
                uiText("Flexoro läuft bereits mit den Dateien im Ordner\r\r\"", "Flexoro is already running with the files in\r\r\"") +
                    funcShortenPath(ExeDir) +
                    uiText("\"\r\rDieses zweite Flexoro wird beendet, ohne etwas zu speichern, damit keines "
                           "die Arbeit des anderen überschreibt. Bitte arbeiten Sie im Fenster des laufenden Flexoro weiter.",
                           "\"\r\rThis second Flexoro ends without saving anything, so that neither overwrites the "
                           "other's work. Please go on in the window of the running Flexoro."),
                mbOK);
    return false;
}

void procUnlockDataFolder() { dataFolderLock().release(); }
