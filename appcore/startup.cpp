#include "appcore/startup.h"

#include "appcore/places.h"
#include "appcore/statimport.h"
#include "appcore/uilanguage.h"
#include "appcore/verbset.h"
#include "engines/langmodule.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "platform/folderlock.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/textfile.h"
#include "platform/uitext.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <map>
#include <memory>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {
// A settings file put aside at start, with why.
struct TKeptSettingsFile {
    QString path, keptAs, reason;
    bool link = false;
};

// The first name "<path>.unreadable", "<path>.unreadable2", ... that nothing
// in the folder has (not even a link); empty when there is none.
QString freeKeepName(const QString& path)
{
    for (int n = 1; n < 1000; ++n) {
        const QString name = path + QStringLiteral(".unreadable") + (n == 1 ? QString() : QString::number(n));
        struct stat st {};
        if (::lstat(QFile::encodeName(name).constData(), &st) != 0 && errno == ENOENT) return name;
    }
    return QString();
}

// A settings file that cannot give its language's lists (unreadable, empty,
// cut short, another language's: it lacks a section its installed copy
// holds) would leave the trainer grading with the forms of empty lists. It
// is put aside unchanged (whatever it is: a link stays a link) under a name
// that says so, so that the copy installed with the program takes its place
// as for a missing file. A section the user emptied keeps its header (the
// verb-info editor writes it so): such a file is whole. Where the installed
// copy or the renaming fails, the file stays: its loads name it and use the
// installed copy's lists (the data folder's files are held whole).
QList<TKeptSettingsFile> keepDamagedSettingsFiles()
{
    QList<TKeptSettingsFile> kept;
    for (const TLanguage lang : AllLanguages) {
        const QString path = settingsFilePath(lang);
        const QFileInfo entry(path);
        if (!entry.exists() && !entry.isSymLink()) continue;
        const QString reason = settingsFileProblem(lang);
        if (reason.isEmpty()) continue;
        if (!QFileInfo(installedSettingsFilePath(lang)).isFile()) continue;
        const QString keepAs = freeKeepName(path);
        if (keepAs.isEmpty() || std::rename(QFile::encodeName(path).constData(), QFile::encodeName(keepAs).constData()) != 0)
            continue;
        kept.push_back({path, keepAs, reason, entry.isSymLink()});
    }
    return kept;
}

// Why folder takes no files: a file where it or a folder above it should
// be, or the system's reason; fileInTheWay gets that file.
QString folderProblem(const QString& folder, const FileResult& written, QString& fileInTheWay)
{
    QString part = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    while (!QFileInfo::exists(part) && QFileInfo(part).absolutePath() != part) part = QFileInfo(part).absolutePath();
    if (!QFileInfo(part).isDir()) {
        fileInTheWay = part;
        return uiText("\"", "\"") + part + uiText("\" ist eine Datei, kein Ordner.", "\" is a file, not a folder.");
    }
    if (!written.ok() && !written.detail.isEmpty()) return written.detail;
    if (::access(QFile::encodeName(part).constData(), W_OK) != 0) {
        const int error = errno;
        if (error == EACCES || error == EPERM)
            return uiText("Flexoro hat dort keine Schreibrechte.", "Flexoro has no right to write there.");
        if (error == EROFS) return uiText("Der Datenträger ist schreibgeschützt.", "The disk is write-protected.");
        return QString::fromLocal8Bit(std::strerror(error));
    }
    return uiText("Der Ordner nimmt keine Dateien an.", "The folder takes no files.");
}

// The box for a data folder that cannot take the data files: the folder,
// the reason, what Flexoro does now (nothing when the option store cannot
// be written either: its box follows and ends the program) and the way out.
QString dataFolderUnwritableText(const QString& folder, const FileResult& written, bool filesThere)
{
    QString fileInTheWay;
    const QString reason = folderProblem(folder, written, fileInTheWay);
    const bool runs = registryWriteProblem().isEmpty();
    return uiText("In den Datenordner\r\r\"", "The data folder\r\r\"") + folder +
           uiText("\"\r\rkönnen keine Dateien geschrieben werden: ", "\"\r\rcannot be written: ") + reason +
           (!runs ? QString()
            : filesThere
                ? uiText("\r\rFlexoro läuft mit den Dateien darin, kann dort aber nichts speichern: "
                         "was Sie trainieren, wird nicht festgehalten.",
                         "\r\rFlexoro runs with the files in it but cannot save anything there: "
                         "what you train is not kept.")
                : uiText("\r\rFlexoro läuft mit den Standardeinstellungen, kann aber nichts speichern.",
                         "\r\rFlexoro runs with its default settings but cannot save anything.")) +
           (!fileInTheWay.isEmpty()
                ? uiText("\r\rBitte benennen Sie die Datei um oder verschieben Sie sie; Flexoro legt den Ordner dann beim "
                         "nächsten Start an.",
                         "\r\rPlease rename or move that file; Flexoro then makes the folder at its next start.")
                : uiText("\r\rBitte überprüfen Sie die Zugriffsrechte dieses Ordners.",
                         "\r\rPlease check the access rights of this folder."));
}

void reportKeptSettingsFiles(const QList<TKeptSettingsFile>& kept)
{
    if (kept.isEmpty()) return;
    QString text;
    for (const TKeptSettingsFile& k : kept)
        text += uiText("Die Datei\r", "The file\r") + funcShortenPath(k.path) +
                uiText("\rist beschädigt: ", "\ris damaged: ") + k.reason +
                (k.link ? uiText("\rDie Verknüpfung wurde unverändert aufbewahrt als\r", "\rThe link has been kept unchanged as\r")
                        : uiText("\rSie wurde unverändert aufbewahrt als\r", "\rIt has been kept unchanged as\r")) +
                funcShortenPath(k.keptAs) +
                QStringLiteral("\r\r");
    text += kept.size() == 1
                ? uiText("Flexoro verwendet die mit dem Programm installierte Fassung dieser Datei.",
                         "Flexoro uses the copy of this file installed with the program.")
                : uiText("Flexoro verwendet die mit dem Programm installierten Fassungen dieser Dateien.",
                         "Flexoro uses the copies of these files installed with the program.");
    showMessage(MsgType::Warning, text, mbOK);
}
} // namespace

void procPrepareIniFiles()
{
    TProgramPaths paths = programPaths();
    paths.DataFolderUnwritable = false;
    setProgramPaths(paths);
    holdSettingsFilesWhole(paths.ExeDir);
    // The missing files are read from the pristine set first and then
    // written together, so their data reaches the disk in one sync.
    const QList<TKeptSettingsFile> kept = keepDamagedSettingsFiles();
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
    const bool folderMade = files.isEmpty() || QDir().mkpath(paths.ExeDir);
    const FileResult written = files.isEmpty() || !folderMade ? FileResult{} : writeNewTextFiles(files, contents);
    const bool restoreFailed = !files.isEmpty() && (!folderMade || !written.ok());
    // A folder that holds every file but takes no new one: without a word
    // here the first failed save, after the first answer, would be the first.
    const bool readOnly =
        !restoreFailed && QFileInfo(paths.ExeDir).isDir() && ::access(QFile::encodeName(paths.ExeDir).constData(), W_OK) != 0;
    if (restoreFailed || readOnly) {
        paths.DataFolderUnwritable = true;
        setProgramPaths(paths);
        showMessage(MsgType::Error, dataFolderUnwritableText(paths.ExeDir, written, readOnly), mbOK);
    } else if (unreadable) {
        showMessage(MsgType::Error,
                    uiText("Flexoro-Startfehler: Die Datendateien konnten nicht gelesen werden aus dem Ordner\r\r\"",
                           "Flexoro init error: ini files couldn't be read from\r\r\"") +
                        cleanfilesDirectory() + uiText("\"", "\" directory"),
                    mbOK);
    }
    reportKeptSettingsFiles(kept);
}

void procInitProgramIdentity()
{
    TProgramPaths paths = programPaths();
    paths.ExeDir = dataDirectory();
    setProgramPaths(paths);
    QDir().mkpath(paths.ExeDir);
    procInstallVerbSource();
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

namespace {
// Removes the temporaries of files: in a folder this copy holds no other
// running copy saves, so whatever a save left there is a leftover of a copy
// that was killed, however young. Elsewhere a save of another copy may be
// running now: only the stale ones go.
int removeTempFilesOf(const QStringList& files)
{
    QStringList held, shared;
    for (const QString& file : files)
        (folderLocks().count(folderKey(QFileInfo(file).absolutePath())) ? held : shared) << file;
    return removeStaleTempFilesOf(held, 0) + removeStaleTempFilesOf(shared);
}

// The files the store names beyond the data files: the verb file, the
// statistics file, the recent verb files. A save of one of them may have
// been killed while it was the current file, and another one is now.
QStringList storedFiles()
{
    QStringList files;
    TRegistry reg;
    if (reg.OpenKeyReadOnly(optionKey())) {
        for (const char* name : {"StatFile", "VerbFile"})
            if (const auto file = reg.readString(QLatin1String(name)); file && !file->isEmpty()) files << *file;
        reg.CloseKey();
    }
    if (reg.OpenKeyReadOnly(optionSubKey(QStringLiteral("MRU List"))))
        for (int n = 1; n <= 4; ++n)
            if (const auto file = reg.readString(QStringLiteral("File") + QString::number(n)); file && !file->isEmpty())
                files << *file;
    return files;
}
} // namespace

int procRemoveStaleTempFiles()
{
    QStringList files{registryFilePath(RegRoot::CurrentUser)};
    if (!programPaths().ExeDir.isEmpty())
        for (const QString& name : cleanfilesRestoreSet()) files << dataFilePath(name);
    files << storedFiles();
    // The journal of a statistics import: a kill just before it was put in
    // place leaves its temporary beside the statistics file.
    for (const QString& statFile : {dataFilePath(QStringLiteral("flexoro_statistics.ini")), storedStatFilePath()})
        files << statImportJournalPath(statFile);
    return removeTempFilesOf(files);
}

int procRemoveTempFilesOfOurs() { return removeTempFilesOf(filesOfOurs()); }

