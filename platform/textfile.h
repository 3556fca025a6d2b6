#pragma once
// Windows-1252 text files: every data file of the program is read and
// written through here. Lines end at CR LF, CR or LF when read; NUL bytes
// and byte-order marks are no text and are skipped (a file that held NUL
// bytes is named in a message, once). Writes join lines with CR LF and go
// whole through a temporary file and a rename, so a failed write leaves the
// old file as it was.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>

namespace cp1252 {
QString decode(QByteArrayView bytes);
// True when every character has a Windows-1252 byte (a NUL has none: it
// would not read back); otherwise badChar is set to the first character that
// has none.
bool canEncode(const QString& text, QChar* badChar = nullptr);
// The position of the first character without a Windows-1252 byte, or -1.
qsizetype firstUnencodable(const QString& text);
QByteArray encode(const QString& text);   // caller checks canEncode first
} // namespace cp1252

// MixedEncoding: lines saved in two encodings (see mixedEncoding below); the
// detail is the sentence that names them, the line the first of the fewer.
enum class FileError { None, NotFound, Unreadable, NotEncodable, Unwritable, MixedEncoding };

struct FileResult {
    FileError error = FileError::None;
    QString detail;    // the offending character or the system's reason
    int line = 0;      // the line (from 1) of the offending character, when known
    int systemError = 0;   // the system's error number of a failed write, when known
    bool brokenUtf16 = false;   // NotEncodable: the character is a broken one of a UTF-16 file
    bool cutUtf16 = false;      // with brokenUtf16: it is half a character at the end (the file was cut short)
    bool ok() const { return error == FileError::None; }
};

// The largest data file the program reads; anything bigger is no file of ours.
constexpr qint64 MaxDataFileBytes = 64 * 1024 * 1024;

// The bytes of a data file, without its leading UTF-8 byte-order marks. Only a
// regular file up to MaxDataFileBytes is read (a FIFO or a device would
// block or never end); otherwise the result says why.
FileResult readFileBytes(const QString& path, QByteArray& bytes);
// Whether path is a link that leads round in a circle: there, though no file
// can be read through it (a read says so; it is no missing file).
bool isLinkLoop(const QString& path);

// The text of bytes that start with the byte-order mark of UTF-16, little-
// or big-endian (as Windows tools save text), without the mark; false, and
// text untouched, when they start with none.
// brokenAt, when given, gets the position in text of the first character
// that was half of a surrogate pair, or the last byte of bytes of an odd
// count (half a character: the file was cut short), -1 when none; both
// read as the replacement character. cut, when given, says whether
// brokenAt is that last byte.
bool decodeUtf16WithMark(QByteArrayView bytes, QString& text, qsizetype* brokenAt = nullptr, bool* cut = nullptr);

// The text of a data file's bytes. The files are Windows-1252, but bytes
// that are valid UTF-8 and hold at least one multi-byte sequence were saved
// by an editor in UTF-8 (as Windows-1252 they would read as "Ã¶") and are
// decoded as UTF-8. A character there that Windows-1252 cannot hold would
// be lost at the next save: NotEncodable, naming the character and its line.
// NUL bytes and byte-order marks are taken out before. Bytes that start with
// the byte-order mark of UTF-16 are UTF-16, held to the same rule.
FileResult decodeFileText(const QByteArray& bytes, QString& text);
// Lines saved in two encodings: bytes that hold UTF-8 (a multi-byte
// sequence) and lines that cannot be UTF-8 (Windows-1252, Latin-1), as an
// editor leaves them when it saves a file of the one with lines pasted from
// the other. line is the first line (from 1) in the encoding fewer lines
// have, lines how many lines have it.
struct TMixedEncoding {
    int line = 0;
    int lines = 0;
    bool fewerAreWindows1252 = true;
};
// Whether bytes (without leading byte-order marks) are such; line 0 when not.
// They are judged as the reader decodes them: without NUL bytes and
// byte-order marks, and never when they are UTF-16 (one encoding by its mark).
TMixedEncoding mixedEncoding(QByteArrayView bytes);
// The sentence that names it in a message about the file, in the UI language.
QString mixedEncodingText(const TMixedEncoding& mixed);
// A MixedEncoding failure for the bytes of the file at path when they are
// such, otherwise none. The verdict is kept until the file changes (its
// time, size or inode), so a reader that takes the same file again and
// again (the loader, at each verb set) judges it once.
FileResult oneEncodingOnly(const QString& path, QByteArrayView bytes);
// The same for the file at path, read when its verdict is not kept; a file
// that cannot be read gives none (its reader says why).
FileResult oneEncodingOnly(const QString& path);
// Whether bytes hold NUL bytes that are no part of the text's encoding (as
// damage leaves them); the readers below name such a file once.
bool holdsNulBytes(const QByteArray& bytes);
// The warning that names such a file: its NUL bytes are skipped, and
// afterwards says what becomes of the file (empty: the next save writes it
// without them).
QString nulBytesText(const QString& path, const QString& afterwards = QString());
// The bytes of a file that holds text: Windows-1252, unless those bytes would
// read back as other text (they happen to form UTF-8, or a byte-order mark
// of either kind);
// then UTF-8, which reads back as written. NotEncodable, naming the character
// and its line, when Windows-1252 cannot hold a character.
FileResult encodeFileText(const QString& text, QByteArray& bytes);
FileResult readFileText(const QString& path, QString& text);
// Splits decoded text into lines by the rules above.
QStringList splitTextLines(const QString& text);
// The same lines as views into text, which must outlive them: a large file
// read for a merge costs no string per line.
QList<QStringView> splitTextLineViews(QStringView text);
// Whether bytes hold a UTF-8 byte-order mark anywhere; found through its
// first byte, which is rare in text of either encoding.
bool containsByteOrderMark(QByteArrayView bytes);
FileResult readTextLines(const QString& path, QStringList& lines);
// The same for a file that is refused when its lines are of two encodings
// (MixedEncoding): the verb file, whose rows would be garbled and written
// back so by the next save.
FileResult readOneEncodingTextLines(const QString& path, QStringList& lines);
// Hands the lines of a file to take one by one, decoding each only then,
// until take returns false: a reader that needs only the beginning of a
// large file stops there.
FileResult readTextLinesWhile(const QString& path, const std::function<bool(const QString&)>& take);
// For a reader that needs only some lines of a possibly large file: wanted
// sees the start of every line (from its first character above blank, at
// most 16 characters, each beyond ASCII read as '?'), and only the lines it
// picks are decoded and handed to take, until take returns false. A picked
// line is decoded as it is in the whole file's text, and the result is the
// whole-file reader's (decodeFileText): the same refusal, naming the same
// line, for every file.
FileResult readPickedTextLines(const QString& path, const std::function<bool(QLatin1StringView)>& wanted,
                               const std::function<bool(const QString&)>& take);
// The same for the bytes of the file at path, read by readFileBytes.
FileResult pickTextLines(const QString& path, const QByteArray& bytes, const std::function<bool(QLatin1StringView)>& wanted,
                         const std::function<bool(const QString&)>& take);
// Each line is followed by CR LF, encoded as encodeFileText does. The folder is synced after the rename, so
// a power loss cannot take the rename back.
FileResult writeTextLines(const QString& path, const QStringList& lines);
// The same for lines held as views (into a file's text, say).
FileResult writeTextLineViews(const QString& path, const QList<QStringView>& lines);
// The bytes writeTextLineViews writes for lines.
FileResult encodeTextLineViews(const QList<QStringView>& lines, QByteArray& bytes);
// Syncs the folder of path, so that a new, renamed or removed name in it
// stays after a power loss.
void syncFolderOf(const QString& path);
// Removes a file and syncs its folder, so that the file cannot come back
// after a power loss. False when it is still there.
bool removeFileDurably(const QString& path);
// Every byte is written and synced before the rename; on any failure the
// old file stays as it was and the temporary file is removed. A symbolic
// link is followed (unless followLink is false: then the link itself is
// replaced by a new file, and the file it leads to is left alone); the new
// file keeps the old one's permissions.
FileResult writeBytesAtomic(const QString& path, const QByteArray& bytes, bool followLink = true);
// A save writes "<file>" + TempFileMarker + six letters or digits next to
// its file first; one cut short leaves it behind. The marker makes the name
// one no person would give a file, so that only the program's own leftovers
// are ever swept: "<file>.backup" or "<file>.MyCopy" are the user's.
inline constexpr char TempFileMarker[] = ".~flexoro-save-";
// Removes the temporary files of path untouched for StaleTempSeconds (a
// save running right now is safe) and returns how many went.
constexpr int StaleTempSeconds = 10 * 60;
int removeStaleTempFilesOf(const QString& path);
// The same for several files; a folder they share is read once. With
// olderThanSeconds 0 every temporary goes, whatever its age: for folders
// no other running copy can be saving in.
int removeStaleTempFilesOf(const QStringList& paths, int olderThanSeconds = StaleTempSeconds);
// The files this run saved or began to save (each one a temporary was made
// for), and those noted as the program's own (noteFileOfOurs: a verb file
// taken, which a save may write next). A save killed in an earlier run left
// its temporaries beside one of them; the end of this run sweeps them
// (procRemoveTempFilesOfOurs), whatever file is open then.
void noteFileOfOurs(const QString& path);
QStringList filesOfOurs();
// Writes several new files at once: each through a temporary file, the data
// of all of them synced in one go, then each renamed into place (a file
// that appeared meanwhile is left alone) and each folder synced once.
// Stops at the first failure; the files put in place before it stay. The
// files get the permissions of any other new file (the umask applies).
FileResult writeNewTextFiles(const QStringList& paths, const QList<QStringList>& contents);

// A message in the UI language that names the file (shortened) and says why
// a read or write failed; used where the caller has no text of its own.
QString fileErrorText(const QString& path, const FileResult& r, bool writing);
// "The file <path> couldn't be saved" with the system's reason when r gives
// one, and the advice to check write protection and user rights unless the
// reason is another one (a full disk, a size limit), in the UI language (the
// path shortened).
QString fileNotSavedText(const QString& path, const FileResult& r = FileResult());
// For a message about a failed read or write: the reason ("\r\r" and its
// text), or nothing when there is none.
QString failureReasonPart(const FileResult& r);
// Why a read failed, as a sentence: its reason, or that the file is missing
// or cannot be read when there is none.
QString readFailureReason(const FileResult& r);
// Whether write protection or user rights may be the cause of a failure (the
// system said so, or gave no reason at all).
bool failureMayBeRights(const FileResult& r);
// The advice to check write protection and user rights, where they may be
// the cause of a failed save; empty otherwise.
QString writeRightsAdvice(const FileResult& r);
