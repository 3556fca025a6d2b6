#include "platform/textfile.h"

#include "platform/paths.h"
#include "platform/uitext.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QHash>
#include <QTemporaryFile>

#include <fcntl.h>
#include <unistd.h>

namespace cp1252 {
namespace {
// Code points of bytes 0x80..0x9F; 0 where the byte is undefined.
constexpr char16_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

int byteFor(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] && kHigh[i] == u) return 0x80 + i;
    if (u >= 0x80 && u < 0xA0) {
        // Undefined bytes were read as their own code point; write them back.
        const int i = u - 0x80;
        if (!kHigh[i]) return u;
    }
    return -1;
}
} // namespace

QString decode(const QByteArray& bytes)
{
    QString out;
    out.resize(bytes.size());
    QChar* d = out.data();
    for (int i = 0; i < bytes.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80])
            d[i] = QChar(kHigh[b - 0x80]);
        else
            d[i] = QChar(b);
    }
    return out;
}

bool canEncode(const QString& text, QChar* badChar)
{
    for (QChar c : text) {
        if (byteFor(c.unicode()) < 0) {
            if (badChar) *badChar = c;
            return false;
        }
    }
    return true;
}

QByteArray encode(const QString& text)
{
    QByteArray out;
    out.resize(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const int b = byteFor(text[i].unicode());
        out[i] = static_cast<char>(b < 0 ? '?' : b);
    }
    return out;
}
} // namespace cp1252

namespace {
char16_t unitOf(QChar c) { return c.unicode(); }
char16_t unitOf(char c) { return static_cast<unsigned char>(c); }

// Calls take(start, length) for each line of data[0, n) by the line rules:
// lines end at CR LF, CR or LF, and a NUL ends the text. Stops early when
// take returns false.
template <typename Char, typename Take>
void forEachLine(const Char* data, qsizetype n, Take take)
{
    qsizetype start = 0, i = 0;
    for (; i < n; ++i) {
        const char16_t c = unitOf(data[i]);
        if (c == 0) break;
        if (c == u'\r' || c == u'\n') {
            const qsizetype length = i - start;
            if (c == u'\r' && i + 1 < n && unitOf(data[i + 1]) == u'\n') ++i;
            if (!take(start, length)) return;
            start = i + 1;
        }
    }
    if (start < i) take(start, i - start);
}
} // namespace

QStringList splitTextLines(const QString& text)
{
    QStringList lines;
    forEachLine(text.constData(), text.size(), [&](qsizetype start, qsizetype length) {
        lines.append(text.mid(start, length));
        return true;
    });
    return lines;
}

FileResult readFileBytes(const QString& path, QByteArray& bytes)
{
    bytes.clear();
    const QFileInfo info(path);
    if (!info.exists()) return {FileError::NotFound, QString()};
    if (!info.isFile())
        return {FileError::Unreadable, uiText("Das ist keine gewöhnliche Datei.", "This is not a regular file.")};
    if (info.size() > MaxDataFileBytes)
        return {FileError::Unreadable,
                uiText("Die Datei ist zu groß (über 64 MB).", "The file is too large (over 64 MB).")};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {FileError::Unreadable, f.errorString()};
    // Read in chunks up to one byte past the limit (the file may have grown
    // since): a buffer of the limit's size for every small file would cost
    // 64 MB per read.
    bytes.reserve(qsizetype(info.size()) + 1);
    char chunk[65536];
    while (bytes.size() <= MaxDataFileBytes) {
        const qint64 n = f.read(chunk, qMin<qint64>(sizeof chunk, MaxDataFileBytes + 1 - bytes.size()));
        if (n < 0) {
            bytes.clear();
            return {FileError::Unreadable, f.errorString()};
        }
        if (n == 0) break;
        bytes.append(chunk, qsizetype(n));
    }
    if (bytes.size() > MaxDataFileBytes) {
        bytes.clear();
        return {FileError::Unreadable,
                uiText("Die Datei ist zu groß (über 64 MB).", "The file is too large (over 64 MB).")};
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    return {};
}

FileResult readTextLines(const QString& path, QStringList& lines)
{
    lines.clear();
    QByteArray bytes;
    const FileResult r = readFileBytes(path, bytes);
    if (!r.ok()) return r;
    lines = splitTextLines(cp1252::decode(bytes));
    return {};
}

FileResult readTextLinesWhile(const QString& path, const std::function<bool(const QString&)>& take)
{
    QByteArray bytes;
    const FileResult r = readFileBytes(path, bytes);
    if (!r.ok()) return r;
    // Line ends are the same bytes before and after decoding, so each line
    // is decoded only when it is handed over.
    forEachLine(bytes.constData(), bytes.size(), [&](qsizetype start, qsizetype length) {
        return take(cp1252::decode(QByteArray::fromRawData(bytes.constData() + start, length)));
    });
    return {};
}

namespace {
// Makes the rename of a finished save durable: the folder's entry is synced.
void syncFolderOf(const QString& path)
{
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

FileResult writeBytesAtomic(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return {FileError::Unwritable, f.errorString()};
    if (f.write(bytes) != bytes.size()) {
        const QString why = f.errorString();
        f.cancelWriting();
        return {FileError::Unwritable, why};
    }
    if (!f.commit()) return {FileError::Unwritable, f.errorString()};
    syncFolderOf(path);
    return {};
}

namespace {
// The lines as they go to disk: each followed by CR LF, in Windows-1252.
FileResult encodeLines(const QStringList& lines, QByteArray& bytes)
{
    QString text;
    qsizetype total = 0;
    for (const QString& l : lines) total += l.size() + 2;
    text.reserve(total);
    for (const QString& l : lines) {
        text += l;
        text += QLatin1String("\r\n");
    }
    QChar bad;
    if (!cp1252::canEncode(text, &bad)) return {FileError::NotEncodable, QString(bad)};
    bytes = cp1252::encode(text);
    return {};
}
} // namespace

FileResult writeTextLines(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    const FileResult r = encodeLines(lines, bytes);
    if (!r.ok()) return r;
    return writeBytesAtomic(path, bytes);
}

FileResult writeNewTextFiles(const QStringList& paths, const QList<QStringList>& contents)
{
    QStringList temps;
    auto dropTemps = [&temps](qsizetype from) {
        for (qsizetype i = from; i < temps.size(); ++i) QFile::remove(temps[i]);
    };
    FileResult result;
    for (qsizetype i = 0; i < paths.size() && i < contents.size(); ++i) {
        QByteArray bytes;
        result = encodeLines(contents[i], bytes);
        if (!result.ok()) break;
        QTemporaryFile f(paths[i] + QStringLiteral(".XXXXXX"));
        f.setAutoRemove(false);
        if (!f.open()) {
            result = {FileError::Unwritable, f.errorString()};
            break;
        }
        temps << f.fileName();
        if (f.write(bytes) != bytes.size() || !f.flush()) {
            result = {FileError::Unwritable, f.errorString()};
            break;
        }
    }
    if (!result.ok()) {
        dropTemps(0);
        return result;
    }
    if (temps.isEmpty()) return {};
    // One sync of the file system holding the files, instead of one per file.
    const int fd = ::open(QFile::encodeName(temps.first()).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::syncfs(fd);
        ::close(fd);
    }
    QHash<QString, QString> folders;   // folder -> one of its files
    for (qsizetype i = 0; i < temps.size(); ++i) {
        // QFile::rename never replaces an existing file.
        if (!QFile::rename(temps[i], paths[i])) {
            QFile::remove(temps[i]);
            if (!QFileInfo::exists(paths[i])) {
                dropTemps(i + 1);
                return {FileError::Unwritable, QString()};
            }
        }
        folders.insert(QFileInfo(paths[i]).absolutePath(), paths[i]);
    }
    for (const QString& file : std::as_const(folders)) syncFolderOf(file);
    return {};
}

QString fileErrorText(const QString& path, const FileResult& r, bool writing)
{
    const QString p = funcShortenPath(path);
    switch (r.error) {
    case FileError::NotFound: return uiText("Datei nicht gefunden:\r", "File not found:\r") + p;
    case FileError::NotEncodable:
        return uiText("Datei ", "File ") + p + uiText(":\rDas Zeichen '", ":\rThe character '") + r.detail +
               uiText("' kann in dieser Datei nicht gespeichert werden (Zeichensatz Windows-1252).\rDie Datei wurde nicht verändert.",
                      "' cannot be stored in this file (character set Windows-1252).\rThe file was not changed.");
    default:
        return (writing ? uiText("Konnte Datei nicht speichern:\r", "Couldn't save file:\r")
                        : uiText("Konnte Datei nicht laden:\r", "Couldn't load file:\r")) + p +
               (r.detail.isEmpty() ? QString() : QStringLiteral("\r\r") + r.detail);
    }
}

QString fileNotSavedText(const QString& path)
{
    return uiText("Die Datei \r", "The file \r") + funcShortenPath(path) +
           uiText("\rkonnte nicht gespeichert werden.\r\r"
                  "Bitte überprüfen Sie, dass die Datei nicht schreibgeschützt ist (z.B. nach Kopieren von CD) und\r"
                  "Sie über ausreichende Benutzerrechte verfügen.",
                  "\rcouldn't be saved.\r\r"
                  "Please check that the file is not write-protected (e.g. after copying from CD) and\r"
                  "that you have sufficient user-rights to access the file.");
}
