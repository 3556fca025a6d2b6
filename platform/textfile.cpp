#include "platform/textfile.h"
#include "platform/folderrights.h"

#include "platform/backgroundsave.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/uitext.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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
    // A NUL is no text: the reader skips it, so it could not be read back.
    if (u == 0) return -1;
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

QString decode(QByteArrayView bytes)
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

qsizetype firstUnencodable(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if ((u >= 0x01 && u < 0x80) || (u >= 0xA0 && u <= 0xFF)) continue;   // the common letters, quickly
        if (byteFor(u) < 0) return i;
    }
    return -1;
}

bool canEncode(const QString& text, QChar* badChar)
{
    const qsizetype bad = firstUnencodable(text);
    if (bad >= 0 && badChar) *badChar = text[bad];
    return bad < 0;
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
// lines end at CR LF, CR or LF. Stops early when take returns false.
template <typename Char, typename Take>
void forEachLine(const Char* data, qsizetype n, Take take)
{
    qsizetype start = 0, i = 0;
    for (; i < n; ++i) {
        if constexpr (sizeof(Char) == 1) {
            // Bytes go eight at a time up to a word that holds one below
            // CR (any line end is one).
            constexpr quint64 ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
            for (quint64 word; i + 8 <= n; i += 8) {
                std::memcpy(&word, data + i, 8);
                if ((word - ones * (u'\r' + 1)) & ~word & highs) break;
            }
            if (i >= n) break;
        }
        const char16_t c = unitOf(data[i]);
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

QList<QStringView> splitTextLineViews(QStringView text)
{
    // Counted first: a list grown line by line would be copied over and over.
    qsizetype count = 0;
    forEachLine(text.data(), text.size(), [&](qsizetype, qsizetype) { return ++count, true; });
    QList<QStringView> lines;
    lines.reserve(count);
    forEachLine(text.data(), text.size(), [&](qsizetype start, qsizetype length) {
        lines.append(text.mid(start, length));
        return true;
    });
    return lines;
}

namespace {
bool startsWithUtf16Mark(QByteArrayView bytes);

// How many bytes at the start of a file are marks that are no text: UTF-8
// byte-order marks, and a UTF-16 mark after them with no NUL byte in what
// follows (UTF-16 text of these files has one in nearly every character).
// That one is a stray an editor left: the text is UTF-8, and the mark would
// have it read as UTF-16, each two bytes one character of another script.
qsizetype leadingMarkBytes(QByteArrayView bytes)
{
    qsizetype marks = 0;
    while (bytes.sliced(marks).startsWith("\xEF\xBB\xBF")) marks += 3;
    if (marks > 0 && startsWithUtf16Mark(bytes.sliced(marks)) && bytes.sliced(marks + 2).indexOf('\0') < 0) {
        marks += 2;
        while (bytes.sliced(marks).startsWith("\xEF\xBB\xBF")) marks += 3;
    }
    return marks;
}
} // namespace

bool isLinkLoop(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) != 0 && errno == ELOOP;
}

FileResult readFileBytes(const QString& path, QByteArray& bytes)
{
    bytes.clear();
    waitForBackgroundSave(path);
    const QFileInfo info(path);
    if (!info.exists()) {
        if (isLinkLoop(path))
            return {FileError::Unreadable,
                    uiText("Die Datei ist eine Verknüpfung, die im Kreis führt.", "The file is a link that leads round in a circle."),
                    0, ELOOP};
        // A link whose file is gone: the link is there, and the reason says
        // where it leads.
        if (info.isSymLink())
            return {FileError::NotFound,
                    uiText("Die Datei ist eine Verknüpfung auf \"", "The file is a link to \"") + info.symLinkTarget() +
                        uiText("\"; dort gibt es keine Datei.", "\", which does not exist."),
                    0, ENOENT};
        return {FileError::NotFound, QString()};
    }
    if (info.isDir()) return {FileError::Unreadable, uiText("Das ist ein Ordner, keine Datei.", "This is a folder, not a file.")};
    if (!info.isFile())
        return {FileError::Unreadable, uiText("Das ist keine gewöhnliche Datei.", "This is not a regular file.")};
    if (info.size() > MaxDataFileBytes)
        return {FileError::Unreadable,
                uiText("Die Datei ist zu groß (über 64 MB).", "The file is too large (over 64 MB).")};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        const int error = errno;
        return {FileError::Unreadable, f.errorString(), 0, error};
    }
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
    // Every leading mark: one left in the first line would hide its header
    // and be written back.
    bytes.remove(0, leadingMarkBytes(bytes));
    return {};
}

namespace {
// The line (from 1) that holds position pos of text.
int lineAt(const QString& text, qsizetype pos)
{
    int line = 1;
    for (qsizetype i = 0; i < pos && i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r')) {
            if (i + 1 < pos && text[i + 1] == QLatin1Char('\n')) ++i;
            ++line;
        } else if (text[i] == QLatin1Char('\n')) {
            ++line;
        }
    }
    return line;
}

// Whether bytes hold anything beyond ASCII (and so may be UTF-8).
bool beyondAscii(QByteArrayView bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; });
}

// Whether bytes certainly are no UTF-8: a byte that begins no sequence, or a
// sequence cut short. Stops at the first such byte, which in a Windows-1252
// file is its first letter beyond ASCII. Finer faults (overlong forms) are
// left to the decoder.
bool surelyNotUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        const int follow = b >= 0xC2 && b <= 0xDF ? 1 : b >= 0xE0 && b <= 0xEF ? 2 : b >= 0xF0 && b <= 0xF4 ? 3 : -1;
        if (follow < 0 || i + follow >= n) return true;
        for (int k = 1; k <= follow; ++k)
            if ((p[i + k] & 0xC0) != 0x80) return true;
        i += follow + 1;
    }
    return false;
}
} // namespace

bool containsByteOrderMark(QByteArrayView bytes)
{
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    while (end - p >= 3) {
        p = static_cast<const char*>(std::memchr(p, '\xEF', size_t(end - p - 2)));
        if (!p) return false;
        if (p[1] == '\xBB' && p[2] == '\xBF') return true;
        ++p;
    }
    return false;
}

namespace {
const QByteArray kByteOrderMark("\xEF\xBB\xBF");

// Whether bytes hold something that is no text: a NUL (a damaged file holds
// them) or a byte-order mark past the start (files joined together).
bool holdsNonText(QByteArrayView bytes)
{
    return std::memchr(bytes.data(), '\0', size_t(bytes.size())) || containsByteOrderMark(bytes);
}

// Takes out what is no text. A NUL does not end the text: everything after
// it is read, and written again at the next save.
void dropNonText(QByteArray& bytes)
{
    bytes.removeIf([](char c) { return c == '\0'; });
    while (bytes.contains(kByteOrderMark)) bytes.replace(kByteOrderMark, QByteArrayView());
}

// The files already named for holding NUL bytes, with the time and size they
// had then: each is named once, until it changes.
QHash<QString, QPair<QDateTime, qint64>>& namedForNul()
{
    static QHash<QString, QPair<QDateTime, qint64>> files;
    return files;
}

// Tells the user, once per file, that path held NUL bytes and that they were
// skipped.
void noteNulBytes(const QString& path)
{
    // A background save's read tells the main thread, which shows the box.
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        QMetaObject::invokeMethod(app, [path] { noteNulBytes(path); }, Qt::QueuedConnection);
        return;
    }
    const QFileInfo info(path);
    const QPair<QDateTime, qint64> state(info.lastModified(), info.size());
    auto& named = namedForNul();
    const QString key = info.absoluteFilePath();
    if (named.value(key) == state) return;
    named.insert(key, state);
    showMessage(MsgType::Warning, nulBytesText(path), mbOK);
}

// Text decoded from another encoding than Windows-1252: a character there
// that Windows-1252 cannot hold would be lost at the next save.
FileResult takeEncodable(QString&& decoded, QString& text)
{
    const qsizetype bad = cp1252::firstUnencodable(decoded);
    if (bad >= 0) {
        text.clear();
        FileResult r{FileError::NotEncodable, QString(decoded[bad])};
        // A character outside the basic plane shows whole.
        if (decoded[bad].isHighSurrogate() && bad + 1 < decoded.size()) r.detail += decoded[bad + 1];
        r.line = lineAt(decoded, bad);
        return r;
    }
    text = std::move(decoded);
    return {};
}

// What one pass over bytes finds of UTF-8 in them: whether they cannot be
// UTF-8 (a byte that begins no sequence, a sequence cut short, an overlong
// form or a surrogate, all of which the decoder refuses), and else where the
// first character stands that Windows-1252 cannot hold (-1 when none, or
// when findUnencodable is false) and how many bytes it has. NUL bytes and
// byte-order marks are passed over: they are no text and are taken out
// before the text is decoded. Runs of ASCII go eight bytes at a time.
struct TUtf8Scan {
    bool notUtf8 = false;
    qsizetype unencodable = -1;
    int length = 0;
};

TUtf8Scan scanUtf8(QByteArrayView bytes, bool findUnencodable)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    TUtf8Scan scan;
    // The first character beyond ASCII that Windows-1252 cannot hold.
    auto check = [&](qsizetype at, int length, char32_t u) {
        if (!findUnencodable || scan.unencodable >= 0 || (u >= 0xA0 && u <= 0xFF) || u == 0xFEFF) return;
        if (u > 0xFFFF || cp1252::byteFor(char16_t(u)) < 0) {
            scan.unencodable = at;
            scan.length = length;
        }
    };
    auto follows = [&](qsizetype at, int count) {
        if (at + count >= n) return false;
        for (int k = 1; k <= count; ++k)
            if ((p[at + k] & 0xC0) != 0x80) return false;
        return true;
    };
    for (qsizetype i = 0; i < n;) {
        while (i + 8 <= n) {
            quint64 word;
            std::memcpy(&word, p + i, 8);
            if (word & 0x8080808080808080ULL) break;
            i += 8;
        }
        if (i >= n) break;
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
        } else if (b >= 0xC2 && b <= 0xDF) {
            if (!follows(i, 1)) return {true};
            // The letters of Latin-1 (U+00A0..U+00FF) quickly.
            if (b != 0xC3 && (b != 0xC2 || p[i + 1] < 0xA0)) check(i, 2, char32_t(((b & 0x1F) << 6) | (p[i + 1] & 0x3F)));
            i += 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            if (!follows(i, 2) || (b == 0xE0 && p[i + 1] < 0xA0) || (b == 0xED && p[i + 1] >= 0xA0)) return {true};
            check(i, 3, char32_t(((b & 0x0F) << 12) | ((p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F)));
            i += 3;
        } else if (b >= 0xF0 && b <= 0xF4) {
            if (!follows(i, 3) || (b == 0xF0 && p[i + 1] < 0x90) || (b == 0xF4 && p[i + 1] > 0x8F)) return {true};
            check(i, 4, 0x10000);   // beyond the basic plane: never Windows-1252
            i += 4;
        } else {
            return {true};
        }
    }
    return scan;
}

// The number of line ends in bytes (CR LF, CR or LF each one).
int lineEndsIn(QByteArrayView bytes)
{
    int ends = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) ++ends;
    return ends;
}

// How bytes that hold no NUL, byte-order mark or UTF-16 mark are taken: as
// UTF-8 when they are valid UTF-8 with a character beyond ASCII (an editor
// saved them so), else as Windows-1252; refused when they are UTF-8 with a
// character Windows-1252 cannot hold, which names it and its line. Every
// reader decides by this one judgement, the whole-file reader and the one
// that picks lines alike, so that they cannot disagree.
struct TCleanVerdict {
    bool utf8 = false;
    FileResult refused;
};

TCleanVerdict judgeCleanBytes(QByteArrayView bytes)
{
    if (!beyondAscii(bytes)) return {};
    const TUtf8Scan scan = scanUtf8(bytes, true);
    if (scan.notUtf8) return {};
    TCleanVerdict verdict{true, {}};
    if (scan.unencodable >= 0) {
        verdict.refused = {FileError::NotEncodable, QString::fromUtf8(bytes.sliced(scan.unencodable, scan.length))};
        verdict.refused.line = lineEndsIn(bytes.first(scan.unencodable)) + 1;
    }
    return verdict;
}

FileResult decodeCleanText(QByteArrayView bytes, QString& text)
{
    const TCleanVerdict verdict = judgeCleanBytes(bytes);
    text.clear();
    if (!verdict.refused.ok()) return verdict.refused;
    text = verdict.utf8 ? QString::fromUtf8(bytes) : cp1252::decode(bytes);
    return {};
}

bool startsWithUtf16Mark(QByteArrayView bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

} // namespace

QString nulBytesText(const QString& path, const QString& afterwards)
{
    return uiText("Datei ", "File ") + funcShortenPath(path) +
           uiText(":\rDie Datei enthält Nullbytes, wie sie eine Beschädigung hinterlässt. Sie werden übergangen, "
                  "der Text dahinter wird gelesen.\r",
                  ":\rThe file contains NUL bytes, as damage leaves them. They are skipped, "
                  "the text after them is read.\r") +
           (afterwards.isEmpty() ? uiText("Beim nächsten Speichern wird die Datei ohne sie geschrieben.",
                                          "The next save writes the file without them.")
                                 : afterwards);
}

TMixedEncoding mixedEncoding(QByteArrayView bytes)
{
    if (startsWithUtf16Mark(bytes)) return {};
    if (holdsNonText(bytes)) {
        QByteArray text = bytes.toByteArray();
        dropNonText(text);
        return mixedEncoding(text);
    }
    int number = 0, firstUtf8 = 0, firstOther = 0, utf8Lines = 0, otherLines = 0;
    forEachLine(bytes.data(), bytes.size(), [&](qsizetype start, qsizetype length) {
        ++number;
        const QByteArray line = QByteArray::fromRawData(bytes.data() + start, length);
        if (!beyondAscii(line)) return true;
        if (surelyNotUtf8(line)) {
            if (!otherLines++) firstOther = number;
        } else if (!utf8Lines++) {
            firstUtf8 = number;
        }
        return true;
    });
    if (!utf8Lines || !otherLines) return {};
    const bool fewerOther = otherLines <= utf8Lines;
    return {fewerOther ? firstOther : firstUtf8, fewerOther ? otherLines : utf8Lines, fewerOther};
}

QString mixedEncodingText(const TMixedEncoding& mixed)
{
    const QString utf8 = QStringLiteral("UTF-8"), windows = QStringLiteral("Windows-1252 (Latin-1)");
    const QString most = mixed.fewerAreWindows1252 ? utf8 : windows, fewer = mixed.fewerAreWindows1252 ? windows : utf8;
    const int more = mixed.lines - 1;
    return uiText("Sie wurde in zwei Zeichensätzen gespeichert: Ihre Zeilen sind ",
                  "It was saved in two character sets: its lines are ") +
           most + uiText(", Zeile ", ", but line ") + QString::number(mixed.line) + uiText(" aber ", " is ") + fewer +
           (more == 0   ? QString()
            : more == 1 ? uiText(", ebenso eine weitere Zeile", ", and so is one more line")
                        : uiText(", ebenso ", ", and so are ") + QString::number(more) +
                              uiText(" weitere Zeilen", " more lines")) +
           uiText(". So gelesen, wären die Zeilen des einen Zeichensatzes verfälscht.",
                  ". Read so, the lines of one of them would be garbled.");
}

namespace {
// What makes a file the same file as it was when judged: a save puts a new
// inode in place, an edit in place changes the time.
struct TFileStamp {
    quint64 device = 0, inode = 0;
    qint64 size = -1, modified = 0;
    bool operator==(const TFileStamp&) const = default;
};

TFileStamp stampOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// The encodings each file was judged to hold, with the stamp it had then.
QHash<QString, QPair<TFileStamp, TMixedEncoding>>& judgedEncodings()
{
    static QHash<QString, QPair<TFileStamp, TMixedEncoding>> judged;
    return judged;
}

FileResult mixedEncodingFailure(const TMixedEncoding& mixed)
{
    if (mixed.line <= 0) return {};
    return {FileError::MixedEncoding, mixedEncodingText(mixed), mixed.line};
}

void keepJudgement(const QString& key, const TFileStamp& stamp, const TMixedEncoding& mixed)
{
    auto& judged = judgedEncodings();
    if (judged.size() > 64) judged.clear();   // the files of a run are few
    judged.insert(key, {stamp, mixed});
}
} // namespace

FileResult oneEncodingOnly(const QString& path, QByteArrayView bytes)
{
    const TMixedEncoding mixed = mixedEncoding(bytes);
    keepJudgement(QFileInfo(path).absoluteFilePath(), stampOf(path), mixed);
    return mixedEncodingFailure(mixed);
}

FileResult oneEncodingOnly(const QString& path)
{
    const QString key = QFileInfo(path).absoluteFilePath();
    const TFileStamp stamp = stampOf(path);
    const auto kept = judgedEncodings().constFind(key);
    if (stamp.size >= 0 && kept != judgedEncodings().constEnd() && kept->first == stamp)
        return mixedEncodingFailure(kept->second);
    QByteArray bytes;
    if (!readFileBytes(path, bytes).ok()) return {};
    const TMixedEncoding mixed = mixedEncoding(bytes);
    keepJudgement(key, stamp, mixed);
    return mixedEncodingFailure(mixed);
}

bool holdsNulBytes(const QByteArray& bytes)
{
    return !startsWithUtf16Mark(bytes) && bytes.contains('\0');
}

bool decodeUtf16WithMark(QByteArrayView bytes, QString& text, qsizetype* brokenAt, bool* cut)
{
    if (brokenAt) *brokenAt = -1;
    if (cut) *cut = false;
    if (!startsWithUtf16Mark(bytes)) return false;
    QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    text = utf16(bytes.sliced(2));
    // An odd byte at the end is half a character, which the decoder keeps
    // waiting for the other half: the file was cut short there.
    const bool odd = bytes.size() % 2 != 0;
    if (odd) text += QChar::ReplacementCharacter;
    // The decoder passes a half of a surrogate pair through as it stands;
    // written as UTF-8 it would turn into another character than it reads
    // as now. It is the replacement character, as in a damaged UTF-8 file.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
        else if (c.isSurrogate()) {
            text[i] = QChar::ReplacementCharacter;
            if (brokenAt && *brokenAt < 0) *brokenAt = i;
        }
    }
    if (odd && brokenAt && *brokenAt < 0) {
        *brokenAt = text.size() - 1;
        if (cut) *cut = true;
    }
    return true;
}

FileResult decodeFileText(const QByteArray& bytes, QString& text)
{
    qsizetype broken = -1;
    bool cut = false;
    if (QString decoded; decodeUtf16WithMark(bytes, decoded, &broken, &cut)) {
        // What is no text here either: NUL characters and byte-order marks.
        const auto noText = [](QChar c) { return c.unicode() == 0 || c.unicode() == 0xFEFF; };
        if (broken >= 0) broken -= std::count_if(decoded.cbegin(), decoded.cbegin() + broken, noText);
        decoded.removeIf(noText);
        // The character refused may be a half of a surrogate pair: the file
        // is damaged there, which is what the message says then.
        const bool brokenFirst = broken >= 0 && cp1252::firstUnencodable(decoded) == broken;
        FileResult r = takeEncodable(std::move(decoded), text);
        r.brokenUtf16 = brokenFirst && r.error == FileError::NotEncodable;
        r.cutUtf16 = r.brokenUtf16 && cut;
        return r;
    }
    if (!holdsNonText(bytes)) return decodeCleanText(bytes, text);
    QByteArray clean = bytes;
    dropNonText(clean);
    return decodeCleanText(clean, text);
}

FileResult readFileText(const QString& path, QString& text)
{
    text.clear();
    QByteArray bytes;
    const FileResult r = readFileBytes(path, bytes);
    if (!r.ok()) return r;
    if (holdsNulBytes(bytes)) noteNulBytes(path);
    return decodeFileText(bytes, text);
}

FileResult readTextLines(const QString& path, QStringList& lines)
{
    lines.clear();
    QString text;
    const FileResult r = readFileText(path, text);
    if (!r.ok()) return r;
    lines = splitTextLines(text);
    return {};
}

FileResult readOneEncodingTextLines(const QString& path, QStringList& lines)
{
    lines.clear();
    QByteArray bytes;
    FileResult r = readFileBytes(path, bytes);
    if (!r.ok()) return r;
    if (holdsNulBytes(bytes)) noteNulBytes(path);
    QString text;
    r = decodeFileText(bytes, text);
    if (r.ok()) r = oneEncodingOnly(path, bytes);
    if (!r.ok()) return r;
    lines = splitTextLines(text);
    return {};
}

namespace {
// Hands the lines of the whole bytes of a file to take, after the first
// `skip` (already handed over); the way every reader decodes a file.
FileResult takeLinesOfWholeFile(const QString& path, const QByteArray& bytes, qsizetype skip,
                                const std::function<bool(const QString&)>& take)
{
    if (holdsNulBytes(bytes)) noteNulBytes(path);
    QString text;
    const FileResult d = decodeFileText(bytes, text);
    if (!d.ok()) return d;
    forEachLine(text.constData(), text.size(), [&](qsizetype start, qsizetype length) {
        if (skip > 0) return --skip, true;
        return take(text.mid(start, length));
    });
    return {};
}

// Opens f's file to be read in pieces, after any background save of it: a
// regular file up to the size limit, whose size is set; otherwise the reason,
// as readFileBytes gives it.
FileResult openForPieces(QFile& f, qint64& size)
{
    const QString path = f.fileName();
    waitForBackgroundSave(path);
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || info.size() > MaxDataFileBytes) {
        QByteArray bytes;
        return readFileBytes(path, bytes);   // its message
    }
    if (!f.open(QIODevice::ReadOnly)) {
        const int error = errno;
        return {FileError::Unreadable, f.errorString(), 0, error};
    }
    size = info.size();
    return {};
}

// Reads the rest of an open file onto bytes, up to the size limit.
FileResult readRest(QFile& f, QByteArray& bytes)
{
    // In pieces: a read of the limit's size would first take 64 MB.
    char chunk[65536];
    while (bytes.size() <= MaxDataFileBytes) {
        const qint64 n = f.read(chunk, sizeof chunk);
        if (n < 0) return {FileError::Unreadable, f.errorString()};
        if (n == 0) break;
        bytes.append(chunk, qsizetype(n));
    }
    if (bytes.size() > MaxDataFileBytes)
        return {FileError::Unreadable,
                uiText("Die Datei ist zu groß (über 64 MB).", "The file is too large (over 64 MB).")};
    return {};
}

// The end of the last whole line in bytes[from, size): just past its last
// LF, or past a CR that is not the last byte (which an LF may follow).
qsizetype endOfWholeLines(const QByteArray& bytes, qsizetype from)
{
    for (qsizetype i = bytes.size() - 1; i >= from; --i) {
        if (bytes[i] == '\n') return i + 1;
        if (bytes[i] == '\r' && i + 1 < bytes.size()) return i + 1;
    }
    return from;
}
} // namespace

FileResult readTextLinesWhile(const QString& path, const std::function<bool(const QString&)>& take)
{
    // The file is read in pieces, and its whole lines are handed over as
    // they come while it is certainly Windows-1252 (a byte is a character,
    // the line ends are the same bytes before and after decoding) or ASCII
    // so far, which reads the same either way: a reader that stops early
    // reads and decodes no more. Once the file may be UTF-8, or holds
    // something that is no text, the rest is read and the whole file decoded
    // as every other reader does it.
    QFile f(path);
    qint64 size = 0;
    if (const FileResult r = openForPieces(f, size); !r.ok()) return r;
    constexpr qint64 piece = 256 * 1024;
    QByteArray bytes;
    bytes.reserve(qsizetype(std::min<qint64>(size, piece)) + 1);
    qsizetype done = 0, handed = 0;
    bool windows1252 = false, stopped = false, atEnd = false;
    for (;;) {
        const qsizetype before = bytes.size();
        bytes.resize(before + piece);
        const qint64 n = f.read(bytes.data() + before, piece);
        if (n < 0) return {FileError::Unreadable, f.errorString()};
        bytes.resize(before + qsizetype(n));
        atEnd = n == 0;
        if (bytes.size() > MaxDataFileBytes)
            return {FileError::Unreadable,
                    uiText("Die Datei ist zu groß (über 64 MB).", "The file is too large (over 64 MB).")};
        if (before == 0) {
            bytes.remove(0, leadingMarkBytes(bytes));
            // UTF-16: no byte is a character.
            if (startsWithUtf16Mark(bytes)) break;
        }
        // A mark or NUL may straddle two pieces: look from two bytes back.
        const QByteArray fresh = QByteArray::fromRawData(bytes.constData() + std::max<qsizetype>(before - 2, 0),
                                                         bytes.size() - std::max<qsizetype>(before - 2, 0));
        if (holdsNonText(fresh)) break;
        const qsizetype cut = atEnd ? bytes.size() : endOfWholeLines(bytes, done);
        const QByteArray lines = QByteArray::fromRawData(bytes.constData() + done, cut - done);
        if (!windows1252 && beyondAscii(lines)) {
            if (!surelyNotUtf8(QByteArray::fromRawData(bytes.constData(), cut))) break;
            windows1252 = true;
        }
        forEachLine(lines.constData(), lines.size(), [&](qsizetype start, qsizetype length) {
            ++handed;
            if (take(cp1252::decode(QByteArray::fromRawData(lines.constData() + start, length)))) return true;
            stopped = true;
            return false;
        });
        if (stopped || atEnd) return {};
        done = cut;
    }
    // Left the loop for the whole file: its last piece too (the rest read
    // below is then empty), or a last line that holds the first letter
    // beyond ASCII would be lost.
    if (const FileResult r = readRest(f, bytes); !r.ok()) return r;
    return takeLinesOfWholeFile(path, bytes, handed, take);
}

namespace {
// The start of a line as a picker sees it: from its first character above
// blank, at most 16 characters, each beyond ASCII read as '?'.
template <typename Char>
QLatin1StringView lineStart(const Char* data, qsizetype length, char (&buffer)[16])
{
    qsizetype i = 0;
    while (i < length && unitOf(data[i]) <= u' ') ++i;
    qsizetype n = 0;
    for (; i < length && n < qsizetype(sizeof buffer); ++i, ++n) {
        const char16_t c = unitOf(data[i]);
        buffer[n] = c < 0x80 ? char(c) : '?';
    }
    return QLatin1StringView(buffer, n);
}
} // namespace

FileResult readPickedTextLines(const QString& path, const std::function<bool(QLatin1StringView)>& wanted,
                               const std::function<bool(const QString&)>& take)
{
    QByteArray bytes;
    if (const FileResult r = readFileBytes(path, bytes); !r.ok()) return r;
    return pickTextLines(path, bytes, wanted, take);
}

FileResult pickTextLines(const QString& path, const QByteArray& bytes, const std::function<bool(QLatin1StringView)>& wanted,
                         const std::function<bool(const QString&)>& take)
{
    char buffer[16];
    if (startsWithUtf16Mark(bytes)) {
        // UTF-16: no byte is a character; the whole text is decoded, which
        // costs little beside splitting it into strings.
        QString text;
        if (const FileResult r = decodeFileText(bytes, text); !r.ok()) return r;
        forEachLine(text.constData(), text.size(), [&](qsizetype start, qsizetype length) {
            if (!wanted(lineStart(text.constData() + start, length, buffer))) return true;
            return take(text.mid(start, length));
        });
        return {};
    }
    if (holdsNulBytes(bytes)) noteNulBytes(path);
    // What is no text goes before anything is judged or split, as the
    // whole-file reader takes it out: a NUL between a CR and its LF ends no
    // line, and one inside a UTF-8 letter splits no letter.
    QByteArray cleaned;
    QByteArrayView clean = bytes;
    if (holdsNonText(bytes)) {
        cleaned = bytes;
        dropNonText(cleaned);
        clean = cleaned;
    }
    // One pass over the bytes, no text decoded: a large file that is no
    // file of ours is refused quickly.
    const TCleanVerdict verdict = judgeCleanBytes(clean);
    if (!verdict.refused.ok()) return verdict.refused;
    forEachLine(clean.data(), clean.size(), [&](qsizetype start, qsizetype length) {
        const QByteArrayView line = clean.sliced(start, length);
        if (!wanted(lineStart(line.data(), length, buffer))) return true;
        return take(verdict.utf8 ? QString::fromUtf8(line) : cp1252::decode(line));
    });
    return {};
}

namespace {
// Whether Windows-1252 bytes beyond ASCII may read back as other text: they
// hold a byte-order mark or may form UTF-8.
bool mayReadAsOtherText(const QByteArray& bytes)
{
    return startsWithUtf16Mark(bytes) || containsByteOrderMark(bytes) || !surelyNotUtf8(bytes);
}

// Whether bytes hold a letter of UTF-8: a lead byte followed by a byte that
// may follow it (as "\xC3\xA9", which Windows-1252 reads as "Ã©"). Rare in
// Windows-1252 text, so a save seldom needs to look further.
bool holdsUtf8Letter(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0; i + 1 < bytes.size(); ++i)
        if (p[i] >= 0xC2 && p[i] <= 0xF4 && (p[i + 1] & 0xC0) == 0x80) return true;
    return false;
}

// Whether Windows-1252 bytes beyond ASCII hold a line that reads as UTF-8
// among lines that cannot be it: a reader would refuse the file as saved
// in two encodings.
bool readAsTwoEncodings(QByteArrayView bytes) { return holdsUtf8Letter(bytes) && mixedEncoding(bytes).line > 0; }

QByteArray encodeCheckedText(const QString& text)
{
    QByteArray bytes = cp1252::encode(text);
    // Windows-1252 bytes that would read as other text (they form valid UTF-8,
    // or a byte-order mark), or as two encodings, go to disk as UTF-8, which
    // reads back as they are.
    if (beyondAscii(bytes) && mayReadAsOtherText(bytes)) {
        QString back;
        if (!decodeFileText(bytes, back).ok() || back != text) bytes = text.toUtf8();
    } else if (readAsTwoEncodings(bytes)) {
        bytes = text.toUtf8();
    }
    return bytes;
}
} // namespace

FileResult encodeFileText(const QString& text, QByteArray& bytes)
{
    bytes.clear();
    const qsizetype bad = cp1252::firstUnencodable(text);
    if (bad >= 0) return {FileError::NotEncodable, QString(text[bad]), lineAt(text, bad)};
    bytes = encodeCheckedText(text);
    return {};
}

// Makes the rename of a finished save durable: the folder's entry is synced.
void syncFolderOf(const QString& path)
{
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

namespace {

// Six letters or digits, the part a temporary file adds after the marker.
QByteArray tempSuffix()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray s(6, '\0');
    for (char& c : s) c = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return s;
}

// The files this run made temporaries for, by their names.
struct TFilesOfOurs {
    QMutex mutex;
    QSet<QByteArray> names;
};
TFilesOfOurs& filesWithTemporaries()
{
    static TFilesOfOurs files;
    return files;
}

// Creates a new temporary file beside targetName, named by the marker, with
// mode (the umask applies). Returns its descriptor, or -1 with errno set.
int createTempFileBeside(const QByteArray& targetName, mode_t mode, QByteArray& tempName)
{
    {
        // Saves run in the background too.
        TFilesOfOurs& ours = filesWithTemporaries();
        const QMutexLocker lock(&ours.mutex);
        ours.names.insert(targetName);
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = targetName + TempFileMarker + tempSuffix();
        const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}
} // namespace

int removeStaleTempFilesOf(const QStringList& paths, int olderThanSeconds)
{
    // Runs for every file of the data folder at each start: each folder is
    // read once, by name, and only names of our own temporaries are looked at.
    std::map<QByteArray, std::vector<QByteArray>> prefixesByFolder;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        prefixesByFolder[QFile::encodeName(info.absolutePath())].push_back(QFile::encodeName(info.fileName()) +
                                                                            TempFileMarker);
    }
    const qint64 before = QDateTime::currentMSecsSinceEpoch() - qint64(olderThanSeconds) * 1000;
    auto isSuffix = [](const char* tail) {
        int n = 0;
        for (; tail[n]; ++n)
            if (n == 6 || !((tail[n] >= 'A' && tail[n] <= 'Z') || (tail[n] >= 'a' && tail[n] <= 'z') ||
                            (tail[n] >= '0' && tail[n] <= '9')))
                return false;
        return n == 6;
    };
    int removed = 0;
    for (const auto& [folder, prefixes] : prefixesByFolder) {
        DIR* dir = ::opendir(folder.constData());
        if (!dir) continue;
        while (const dirent* e = ::readdir(dir)) {
            const bool ours = std::any_of(prefixes.begin(), prefixes.end(), [&](const QByteArray& prefix) {
                return std::strncmp(e->d_name, prefix.constData(), size_t(prefix.size())) == 0 &&
                       isSuffix(e->d_name + prefix.size());
            });
            if (!ours) continue;
            const QByteArray file = folder + '/' + e->d_name;
            struct stat st {};
            // Plain files only: no links, folders or devices of that name.
            if (::lstat(file.constData(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
            const qint64 modified = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
            if (olderThanSeconds > 0 && modified > before) continue;
            if (::unlink(file.constData()) == 0) ++removed;
        }
        ::closedir(dir);
    }
    return removed;
}

int removeStaleTempFilesOf(const QString& path) { return removeStaleTempFilesOf(QStringList{path}); }

void noteFileOfOurs(const QString& path)
{
    TFilesOfOurs& ours = filesWithTemporaries();
    const QMutexLocker lock(&ours.mutex);
    ours.names.insert(QFile::encodeName(QFileInfo(path).absoluteFilePath()));
}

QStringList filesOfOurs()
{
    TFilesOfOurs& ours = filesWithTemporaries();
    const QMutexLocker lock(&ours.mutex);
    QStringList files;
    for (const QByteArray& name : std::as_const(ours.names)) files << QFile::decodeName(name);
    files.sort();
    return files;
}

namespace {
// The system's reason for the last failed call.
FileResult systemFailure(int error) { return {FileError::Unwritable, QString::fromLocal8Bit(::strerror(error)), 0, error}; }

// Writes every byte to fd; false with errno set when the file system takes
// fewer (a full disk, a size limit).
bool writeAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}
} // namespace

FileResult writeBytesAtomic(const QString& path, const QByteArray& bytes, bool followLink)
{
    waitForBackgroundSave(path);
    // A link is followed: the file it points to is replaced, the link stays.
    const QFileInfo info(path);
    const bool replaceLink = !followLink && info.isSymLink();
    QString target = path;
    if (info.isSymLink() && !replaceLink) {
        target = info.canonicalFilePath();                  // the end of a chain of links
        if (target.isEmpty()) target = info.symLinkTarget();   // a link to a file not there yet
        if (target.isEmpty()) target = path;
    }
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old {};
    const bool exists = !replaceLink && ::stat(targetName.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return {FileError::Unwritable, uiText("Das ist keine gewöhnliche Datei.", "This is not a regular file.")};
    if (exists && ::access(targetName.constData(), W_OK) != 0) return systemFailure(errno);
    removeStaleTempFilesOf(target);

    // The new file keeps the old one's permissions; a new one gets the
    // usual ones (the umask applies).
    const mode_t mode = exists ? (old.st_mode & 07777) : 0666;
    QByteArray tempName;
    const int fd = createTempFileBeside(targetName, mode, tempName);
    if (fd < 0) return systemFailure(errno);
    if (exists) ::fchmod(fd, mode);   // the umask must not narrow the old permissions

    // Every byte is on the disk before the rename; any failure keeps the old
    // file and takes the temporary file away.
    bool ok = writeAll(fd, bytes.constData(), bytes.size()) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(tempName.constData(), targetName.constData()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(tempName.constData());
        return systemFailure(error);
    }
    syncFolderOf(target);
    return {};
}

namespace {
// The lines as they go to disk: each followed by CR LF, encoded as
// encodeFileText does. The bytes are written in one pass straight from the
// lines; only text that may read back as other text is joined and checked.
template <typename Lines>
FileResult encodeLines(const Lines& lines, QByteArray& bytes)
{
    qsizetype total = 0;
    for (const auto& l : lines) total += l.size() + 2;
    bytes.resize(total);
    char* to = bytes.data();
    bool beyond = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Merged lines can lie anywhere in memory: the text of a line a few
        // on is asked for while this one is encoded.
        if (i + 8 < lines.size()) __builtin_prefetch(lines[i + 8].data());
        for (const QChar c : lines[i]) {
            const char16_t u = c.unicode();
            if (u >= 0x01 && u < 0x80) {
                *to++ = char(u);
                continue;
            }
            const int b = cp1252::byteFor(u);
            if (b < 0) {
                bytes.clear();
                return {FileError::NotEncodable, QString(c), int(i) + 1};
            }
            *to++ = char(b);
            beyond = true;
        }
        *to++ = '\r';
        *to++ = '\n';
    }
    if (beyond && (mayReadAsOtherText(bytes) || readAsTwoEncodings(bytes))) {
        QString text;
        text.reserve(total);
        for (const auto& l : lines) {
            text += l;
            text += QLatin1String("\r\n");
        }
        bytes = encodeCheckedText(text);
    }
    return {};
}

template <typename Lines>
FileResult writeLines(const QString& path, const Lines& lines)
{
    QByteArray bytes;
    const FileResult r = encodeLines(lines, bytes);
    if (!r.ok()) return r;
    return writeBytesAtomic(path, bytes);
}
} // namespace

FileResult writeTextLines(const QString& path, const QStringList& lines) { return writeLines(path, lines); }

FileResult writeTextLineViews(const QString& path, const QList<QStringView>& lines) { return writeLines(path, lines); }

FileResult encodeTextLineViews(const QList<QStringView>& lines, QByteArray& bytes) { return encodeLines(lines, bytes); }

bool removeFileDurably(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::unlink(name.constData()) != 0 && errno != ENOENT) return false;
    syncFolderOf(path);
    return true;
}

FileResult writeNewTextFiles(const QStringList& paths, const QList<QStringList>& contents)
{
    QStringList temps;
    auto dropTemps = [&temps](qsizetype from) {
        for (qsizetype i = from; i < temps.size(); ++i) QFile::remove(temps[i]);
    };
    for (const QString& path : paths) waitForBackgroundSave(path);
    FileResult result;
    for (qsizetype i = 0; i < paths.size() && i < contents.size(); ++i) {
        QByteArray bytes;
        result = encodeLines(contents[i], bytes);
        if (!result.ok()) break;
        QByteArray tempName;
        const int fd = createTempFileBeside(QFile::encodeName(paths[i]), 0666, tempName);
        if (fd < 0) {
            result = systemFailure(errno);
            break;
        }
        temps << QFile::decodeName(tempName);
        const bool written = writeAll(fd, bytes.constData(), bytes.size());
        const int error = errno;
        if (::close(fd) != 0 || !written) {
            result = systemFailure(written ? errno : error);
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
    case FileError::NotEncodable: {
        // The file and the line, then what is wrong there.
        const QString at = uiText("Datei ", "File ") + p +
                           (r.line > 0 ? uiText(", Zeile ", ", line ") + QString::number(r.line) : QString());
        if (r.cutUtf16)
            return at + uiText(":\rDie Datei ist in UTF-16 gespeichert und endet hier mit einem halben Zeichen (einem "
                               "einzelnen Byte): sie wurde abgeschnitten.\rDie Datei wurde nicht verändert.",
                               ":\rThe file is saved in UTF-16 and ends here in half a character (a single byte): it was "
                               "cut short.\rThe file was not changed.");
        if (r.brokenUtf16)
            return at + uiText(":\rDie Datei ist in UTF-16 gespeichert und enthält hier ein defektes Zeichen (die Hälfte eines "
                               "Surrogatpaars ohne die andere).\rDie Datei wurde nicht verändert.",
                               ":\rThe file is saved in UTF-16 and holds a broken character here (one half of a surrogate pair "
                               "without the other).\rThe file was not changed.");
        return at + uiText(":\rDas Zeichen '", ":\rThe character '") + r.detail +
               uiText("' kann in dieser Datei nicht gespeichert werden (Zeichensatz Windows-1252).\rDie Datei wurde nicht verändert.",
                      "' cannot be stored in this file (character set Windows-1252).\rThe file was not changed.");
    }
    default:
        return (writing ? uiText("Konnte Datei nicht speichern:\r", "Couldn't save file:\r")
                        : uiText("Konnte Datei nicht laden:\r", "Couldn't load file:\r")) + p +
               (r.detail.isEmpty() ? QString() : QStringLiteral("\r\r") + r.detail);
    }
}

QString failureReasonPart(const FileResult& r)
{
    return r.detail.isEmpty() ? QString() : QStringLiteral("\r\r") + r.detail;
}

QString readFailureReason(const FileResult& r)
{
    if (!r.detail.isEmpty() && r.error != FileError::NotEncodable) return r.detail;
    return r.error == FileError::NotFound ? uiText("Die Datei fehlt.", "The file is missing.")
                                          : uiText("Die Datei kann nicht gelesen werden.", "The file cannot be read.");
}

bool failureMayBeRights(const FileResult& r)
{
    if (r.systemError == 0) return r.detail.isEmpty();
    return r.systemError == EACCES || r.systemError == EPERM || r.systemError == EROFS;
}

QString fileNotSavedText(const QString& path, const FileResult& r)
{
    return uiText("Die Datei \r", "The file \r") + funcShortenPath(path) +
           uiText("\rkonnte nicht gespeichert werden.", "\rcouldn't be saved.") + failureReasonPart(r) +
           writeRightsAdvice(path, r);
}

QString writeRightsAdvice(const FileResult& r)
{
    if (!failureMayBeRights(r)) return QString();
    return uiText("\r\rBitte überprüfen Sie, dass die Datei nicht schreibgeschützt ist (z.B. nach Kopieren von CD) und\r"
                  "Sie über ausreichende Benutzerrechte verfügen.",
                  "\r\rPlease check that the file is not write-protected (e.g. after copying from CD) and\r"
                  "that you have sufficient user-rights to access the file.");
}
