#include "appcore/datafilestore.h"

#include "engines/langmodule.h"
#include "language/strutil.h"
#include "platform/folderrights.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/uitext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace {

// The system's reason comes first; the advice about write protection and
// user rights only where they may be the cause.
QString notSavedText(const QString& path, const FileResult& r, bool accessToFile)
{
    return uiText("Die Datei \r", "The file \r") + funcShortenPath(path) +
           uiText("\rkonnte nicht gespeichert werden.", accessToFile ? "\rcouldn't be stored." : "\rcouldn't be saved.") +
           failureReasonPart(r) +
           (failureMayBeRights(r) && !unwritableFolderOf(path).isEmpty() ? writeRightsAdvice(path, r)
            : failureMayBeRights(r)
                ? uiText("\r\rBitte überprüfen Sie, dass die Datei nicht schreibgeschützt ist (z.B. nach Kopieren von CD) und\r"
                         "Sie über ausreichende Benutzerrechte verfügen.",
                         accessToFile ? "\r\rPlease check that the file is not write-protected (e.g. after copying from CD) and\r"
                                        "that you have sufficient user-rights to access the file."
                                      : "\r\rPlease check that the file is not write-protected (e.g. after copying from CD) and\r"
                                        "that you have sufficient user-rights.")
                : QString());
}

// Gives the backup's bytes a second name beside it, the backup's name with
// the first free number before its suffix ("verbs.sav": "verbs.1.sav"), never
// replacing a file; that name, or nothing when it could not be given.
QString keepUnderNewName(const QString& backup, const QByteArray& bytes)
{
    const QFileInfo info(backup);
    const QString suffix = info.suffix();
    const QString base = info.path() + QLatin1Char('/') + (suffix.isEmpty() ? info.fileName() : info.completeBaseName());
    // A symbolic link's target is what the new backup overwrites: its bytes are copied.
    const bool linkable = !info.isSymLink();
    for (int n = 1; n < 10000; ++n) {
        const QString name = base + QLatin1Char('.') + QString::number(n) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
        // A second link to the same bytes, made only where no file is.
        if (linkable && ::link(QFile::encodeName(backup).constData(), QFile::encodeName(name).constData()) == 0) {
            syncFolderOf(name);
            return name;
        }
        if (linkable && errno == EEXIST) continue;
        // A file system without links: a copy, where no file is.
        if (QFileInfo::exists(name) || QFileInfo(name).isSymLink()) continue;
        return writeBytesAtomic(name, bytes).ok() ? name : QString();
    }
    return QString();
}

FileResult writeContent(const QString& path, const TDataFileContent& content)
{
    if (const auto* lines = std::get_if<QStringList>(&content)) return writeTextLines(path, *lines);
    QByteArray bytes;
    const FileResult r = encodeFileText(std::get<QString>(content), bytes);
    if (!r.ok()) return r;
    return writeBytesAtomic(path, bytes);
}

} // namespace

bool insideProgramFolders(const QString& path)
{
    // Where a file that is not there yet would be made: in the folder its
    // name (or its link) leads to.
    const QFileInfo info(path);
    QString real = info.canonicalFilePath();
    if (real.isEmpty()) {
        const QString folder = QFileInfo(info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath()).absolutePath();
        real = QFileInfo(folder).canonicalFilePath();
        if (real.isEmpty()) return false;
        real += QStringLiteral("/x");
    }
    for (const QString& folder : {programPaths().ExeDir, QFileInfo(registryFilePath(RegRoot::CurrentUser)).absolutePath()}) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (!canonical.isEmpty() && real.startsWith(canonical + QLatin1Char('/'))) return true;
    }
    return false;
}

bool refuseForeignFile(const QString& path, bool ownKind)
{
    if (ownKind || insideProgramFolders(path)) return false;
    showMessage(MsgType::Error,
                uiText("Fehler beim Speichern der Datei \r", "Error when storing the file \r") + funcShortenPath(path) +
                    uiText("\r\rDie Datei ist keine Datei dieser Art von Flexoro und wird daher nicht überschrieben.",
                           "\r\rThe file is not a Flexoro file of this kind, so it is not overwritten."),
                mbOK);
    return true;
}

bool isSettingsFileOf(TLanguage lang, const QByteArray& bytes)
{
    QString text;
    if (!decodeFileText(bytes, text).ok()) return false;
    const QStringList& headers = languageModule(lang).sectionHeaders;
    bool blank = true;
    for (const QString& line : splitTextLines(text)) {
        const QString t = str::trim(line);
        if (t.isEmpty()) continue;
        blank = false;
        if (headers.contains(t)) return true;   // the headers with their brackets
    }
    return blank;
}

QString writeFailureText(const QString& path, const FileResult& r, bool accessToFile)
{
    return r.error == FileError::NotEncodable ? fileErrorText(path, r, true) : notSavedText(path, r, accessToFile);
}

TDataFileReplaced replaceDataFile(const TDataFileReplace& job,
                                  const std::function<std::optional<TDataFileContent>(const QByteArray& old)>& compose)
{
    QByteArray bytes;
    const FileResult read = readFileBytes(job.path, bytes);
    if (!read.ok()) {
        showMessage(MsgType::Error, job.notReadText(read), mbOK);
        return TDataFileReplaced::NotRead;
    }
    if (job.ownKind && refuseForeignFile(job.path, job.ownKind(bytes))) return TDataFileReplaced::NotComposed;
    const std::optional<TDataFileContent> content = compose(bytes);
    if (!content) return TDataFileReplaced::NotComposed;
    QString keptAs;
    if (!job.backup.isEmpty() && job.keepOldBackup) {
        QByteArray oldBackup;
        if (readFileBytes(job.backup, oldBackup).ok() && oldBackup != bytes && job.keepOldBackup(oldBackup, bytes)) {
            keptAs = keepUnderNewName(job.backup, oldBackup);
            if (keptAs.isEmpty()) {
                showMessage(MsgType::Error,
                            uiText("Die Sicherungskopie\r", "The backup\r") + funcShortenPath(job.backup) +
                                uiText("\renthält Daten, die in\r", "\rholds data that\r") + funcShortenPath(job.path) +
                                uiText("\rnicht mehr stehen, und konnte nicht unter einem anderen Namen aufbewahrt werden; "
                                       "sie wird nicht überschrieben.",
                                       "\rno longer holds, and it could not be kept under another name; it is not "
                                       "overwritten.") +
                                job.notWrittenTail,
                            mbOK);
                return TDataFileReplaced::NotBackedUp;
            }
        }
    }
    if (!job.backup.isEmpty()) {
        const FileResult b = writeBytesAtomic(job.backup, bytes);
        if (!b.ok()) {
            // Nothing has been replaced: the tail says so, as when the file itself cannot be written.
            showMessage(MsgType::Error, writeFailureText(job.backup, b, job.accessToFile) + job.notWrittenTail, mbOK);
            return TDataFileReplaced::NotBackedUp;
        }
    }
    const FileResult w = writeContent(job.path, *content);
    if (!w.ok()) {
        showMessage(MsgType::Error, writeFailureText(job.path, w, job.accessToFile) + job.notWrittenTail, mbOK);
        return TDataFileReplaced::NotWritten;
    }
    if (!job.doneText.isEmpty())
        showMessage(MsgType::Information,
                    job.doneText +
                        (keptAs.isEmpty()
                             ? QString()
                             : uiText("\r\rDie frühere Sicherungskopie enthält Daten, die nicht mehr in der Datei stehen; "
                                      "sie wurde aufbewahrt als\r",
                                      "\r\rThe earlier backup holds data that the file no longer holds; it has been "
                                      "kept as\r") +
                                   funcShortenPath(keptAs)),
                    mbOK);
    return TDataFileReplaced::Done;
}

TDataFileReplaced replaceDataFile(const TDataFileReplace& job, const TDataFileContent& content)
{
    return replaceDataFile(job, [&content](const QByteArray&) { return std::optional<TDataFileContent>(content); });
}
