#include "app/core/datafilestore.h"

#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/uitext.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The system's reason comes first; the advice about write protection and
// user rights only where they may be the cause.
QString notSavedText(const QString& path, const FileResult& r, bool accessToFile)
{
    return uiText("Die Datei \r", "The file \r") + funcShortenPath(path) +
           uiText("\rkonnte nicht gespeichert werden.", accessToFile ? "\rcouldn't be stored." : "\rcouldn't be saved.") +
           failureReasonPart(r) +
           (failureMayBeRights(r)
                ? uiText("\r\rBitte überprüfen Sie, dass die Datei nicht schreibgeschützt ist (z.B. nach Kopieren von CD) und\r"
                         "Sie über ausreichende Benutzerrechte verfügen.",
                         accessToFile ? "\r\rPlease check that the file is not write-protected (e.g. after copying from CD) and\r"
                                        "that you have sufficient user-rights to access the file."
                                      : "\r\rPlease check that the file is not write-protected (e.g. after copying from CD) and\r"
                                        "that you have sufficient user-rights.")
                : QString());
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
    for (const QString& folder : {ExeDir, QFileInfo(registryFilePath(RegRoot::CurrentUser)).absolutePath()}) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (!canonical.isEmpty() && real.startsWith(canonical + QLatin1Char('/'))) return true;
    }
    return false;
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
    const std::optional<TDataFileContent> content = compose(bytes);
    if (!content) return TDataFileReplaced::NotComposed;
    if (!job.backup.isEmpty()) {
        const FileResult b = writeBytesAtomic(job.backup, bytes);
        if (!b.ok()) {
            showMessage(MsgType::Error, writeFailureText(job.backup, b, job.accessToFile), mbOK);
            return TDataFileReplaced::NotBackedUp;
        }
    }
    const FileResult w = writeContent(job.path, *content);
    if (!w.ok()) {
        showMessage(MsgType::Error, writeFailureText(job.path, w, job.accessToFile) + job.notWrittenTail, mbOK);
        return TDataFileReplaced::NotWritten;
    }
    if (!job.doneText.isEmpty()) showMessage(MsgType::Information, job.doneText, mbOK);
    return TDataFileReplaced::Done;
}

TDataFileReplaced replaceDataFile(const TDataFileReplace& job, const TDataFileContent& content)
{
    return replaceDataFile(job, [&content](const QByteArray&) { return std::optional<TDataFileContent>(content); });
}
