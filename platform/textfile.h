#pragma once
// Windows-1252 text files: every data file of the program is read and
// written through here. Lines end at CR LF, CR or LF when read; a NUL ends
// the text. Writes join lines with CR LF and go whole through a temporary
// file and a rename, so a failed write leaves the old file as it was.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace cp1252 {
QString decode(const QByteArray& bytes);
// True when every character has a Windows-1252 byte; otherwise badChar is
// set to the first character that has none.
bool canEncode(const QString& text, QChar* badChar = nullptr);
QByteArray encode(const QString& text);   // caller checks canEncode first
} // namespace cp1252

enum class FileError { None, NotFound, Unreadable, NotEncodable, Unwritable };

struct FileResult {
    FileError error = FileError::None;
    QString detail;    // the offending character or the system's reason
    bool ok() const { return error == FileError::None; }
};

// The largest data file the program reads; anything bigger is no file of ours.
constexpr qint64 MaxDataFileBytes = 64 * 1024 * 1024;

// The bytes of a data file, without a leading UTF-8 byte-order mark. Only a
// regular file up to MaxDataFileBytes is read (a FIFO or a device would
// block or never end); otherwise the result says why.
FileResult readFileBytes(const QString& path, QByteArray& bytes);

// Splits decoded text into lines by the rules above.
QStringList splitTextLines(const QString& text);
FileResult readTextLines(const QString& path, QStringList& lines);
// Hands the lines of a file to take one by one, decoding each only then,
// until take returns false: a reader that needs only the beginning of a
// large file stops there.
FileResult readTextLinesWhile(const QString& path, const std::function<bool(const QString&)>& take);
// Each line is followed by CR LF. The folder is synced after the rename, so
// a power loss cannot take the rename back.
FileResult writeTextLines(const QString& path, const QStringList& lines);
FileResult writeBytesAtomic(const QString& path, const QByteArray& bytes);
// Writes several new files at once: each through a temporary file, the data
// of all of them synced in one go, then each renamed into place (a file
// that appeared meanwhile is left alone) and each folder synced once.
// Stops at the first failure; the files put in place before it stay.
FileResult writeNewTextFiles(const QStringList& paths, const QList<QStringList>& contents);

// A message in the UI language that names the file (shortened) and says why
// a read or write failed; used where the caller has no text of its own.
QString fileErrorText(const QString& path, const FileResult& r, bool writing);
// "The file <path> couldn't be saved" with the advice to check write
// protection and user rights, in the UI language (the path shortened).
QString fileNotSavedText(const QString& path);
