#include "platform/registry.h"

#include "platform/backgroundsave.h"

#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/uitext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringConverter>
#include <QStringDecoder>
#include <QVarLengthArray>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <array>
#include <map>
#include <utility>

namespace {

// Names are compared case-folded. Names are mostly plain ASCII, whose
// folding is A-Z to a-z alone; the Unicode tables are asked only for a name
// with other characters.
bool isAscii(QStringView s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
}

void lowerAscii(QStringView s, char16_t* out)
{
    for (const QChar c : s) *out++ = c >= u'A' && c <= u'Z' ? char16_t(c.unicode() + (u'a' - u'A')) : c.unicode();
}

QString fold(const QString& s)
{
    if (!isAscii(s)) return s.toCaseFolded();
    if (std::none_of(s.begin(), s.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; })) return s;
    QString folded(s.size(), Qt::Uninitialized);
    lowerAscii(s, reinterpret_cast<char16_t*>(folded.data()));
    return folded;
}

// A name folded to be looked up: a plain ASCII name makes no string.
class FoldedName {
public:
    explicit FoldedName(const QString& name)
    {
        if (isAscii(name)) {
            m_ascii.resize(name.size());
            lowerAscii(name, m_ascii.data());
            m_view = QStringView(m_ascii.data(), m_ascii.size());
        } else {
            m_other = name.toCaseFolded();
            m_view = m_other;
        }
    }
    FoldedName(const FoldedName&) = delete;
    FoldedName& operator=(const FoldedName&) = delete;
    QStringView view() const { return m_view; }

private:
    QVarLengthArray<char16_t, 64> m_ascii;
    QString m_other;
    QStringView m_view;
};

// The order of the folded names, which also looks up a view of one.
struct NameOrder {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const { return a.compare(b) < 0; }
};

struct Value {
    QString name;     // spelling as written
    RegType type = RegType::None;
    QString text;
    QByteArray bytes;
    int number = 0;
};

struct Key {
    QString path;     // spelling as first created
    std::map<QString, Value, NameOrder> values;   // by folded name
};

struct Hive {
    bool loaded = false;
    bool unreadable = false;           // the file exists but could not be read: never overwrite it
    // A failed write was reported; quiet until a write succeeds. The stores
    // a running training hands to the background after its answers and the
    // writes asked for (an option changed) are told apart: a failure of the
    // one says nothing of the other.
    std::array<bool, 2> failureShown{};
    // The last write of the file failed: the values in memory are not on the
    // disk (lost at the end of the run unless a later write succeeds), and why.
    bool unsaved = false;
    FileResult lastFailure;
    QString path;
    bool pathSet = false;
    bool savePending = false;          // changed while a write batch runs
    QString keptAs;                    // the copy of a file that could not be read, not yet named in a message
    bool notOwn = false;               // the file was no store: a new one replaces it (a link, not its target)
    std::map<QString, Key, NameOrder> keys;       // by folded path
    // The key found last, by the path it was asked for: the values of one
    // key are read one after another. Any key that goes (or all) makes it
    // stale; a key added leaves it right.
    int keysDropped = 0;
    QString foundPath;
    Key* found = nullptr;
    int foundWhen = -1;
};

int g_batchDepth = 0;
bool g_batchInBackground = false;   // the outermost batch hands its write to the background saver

int g_userFileWrites = 0;

bool inBackgroundBatch() { return g_batchDepth > 0 && g_batchInBackground; }

Hive& hive(RegRoot root)
{
    static Hive user, machine;
    return root == RegRoot::CurrentUser ? user : machine;
}

QString normKey(QString key)
{
    key.replace(QLatin1Char('/'), QLatin1Char('\\'));
    while (key.startsWith(QLatin1Char('\\'))) key.remove(0, 1);
    while (key.endsWith(QLatin1Char('\\'))) key.chop(1);
    return key;
}

QString rootName(RegRoot root)
{
    return root == RegRoot::CurrentUser ? QStringLiteral("HKEY_CURRENT_USER") : QStringLiteral("HKEY_LOCAL_MACHINE");
}

QString escape(const QString& s)
{
    QString r;
    for (QChar c : s) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"')) r += QLatin1Char('\\');
        if (c == QLatin1Char('\n')) { r += QLatin1String("\\n"); continue; }
        if (c == QLatin1Char('\r')) { r += QLatin1String("\\r"); continue; }
        r += c;
    }
    return r;
}

// Reads a quoted string starting at line[i] == '"'; i ends after the closing quote.
bool readQuoted(QStringView line, int& i, QString& out)
{
    if (i >= line.size() || line[i] != QLatin1Char('"')) return false;
    ++i;
    out.clear();
    while (i < line.size()) {
        // The run up to the next quote or backslash goes over whole.
        int end = i;
        while (end < line.size() && line[end] != QLatin1Char('"') && line[end] != QLatin1Char('\\')) ++end;
        // (Mostly the first run is all of the text: a string of its size.)
        if (out.isEmpty() && end > i) out = line.sliced(i, end - i).toString();
        else out += line.sliced(i, end - i);
        i = end;
        if (i >= line.size()) break;
        QChar c = line[i++];
        if (c == QLatin1Char('"')) return true;
        if (i < line.size()) {
            QChar n = line[i++];
            if (n == QLatin1Char('n')) out += QLatin1Char('\n');
            else if (n == QLatin1Char('r')) out += QLatin1Char('\r');
            else out += n;
        } else {
            out += c;
        }
    }
    return false;
}

// The text of the file, its lines as the line rules split them. The store
// writes UTF-8; a line that is no valid UTF-8 (edited by hand in another
// code page) is read as Windows-1252, so the other lines keep their text. A
// NUL byte does not end the file here: everything after it would be lost at
// the next write. A file that starts with the byte-order mark of UTF-16 (as
// the registry editor of Windows exports it) is read as UTF-16.
QString fileText(const QByteArray& bytes)
{
    if (QString text; decodeUtf16WithMark(bytes, text)) return text;
    // Mostly the whole file is UTF-8: decoded at once, the same lines. (A
    // UTF-8 byte-order mark that starts a later line goes, as below.)
    if (bytes.isEmpty() || !containsByteOrderMark(QByteArrayView(bytes).sliced(1))) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString text = utf8(bytes);
        if (!utf8.hasError()) return text;
    }
    // Line by line; each line ends in LF here, which splits as before.
    QString text;
    text.reserve(bytes.size());
    qsizetype start = 0;
    auto take = [&](qsizetype end) {
        const QByteArrayView raw = QByteArrayView(bytes).sliced(start, end - start);
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString line = utf8(raw);
        text += utf8.hasError() ? cp1252::decode(raw.toByteArray()) : line;
        text += QLatin1Char('\n');
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') continue;
        take(i);
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) take(bytes.size());
    return text;
}

int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// The bytes of a binary value: hex numbers separated by commas, spaces
// around them allowed, empty places skipped. False when one is no byte.
bool readHexBytes(QStringView hex, QByteArray& bytes)
{
    QVarLengthArray<char, 64> read;
    for (qsizetype start = 0; start <= hex.size();) {
        qsizetype end = hex.indexOf(QLatin1Char(','), start);
        if (end < 0) end = hex.size();
        const QStringView part = hex.sliced(start, end - start);
        start = end + 1;
        if (part.isEmpty()) continue;
        // One or two digits, as written: read here. Anything else as a number is.
        const int high = hexDigit(part[0].unicode()), low = part.size() == 2 ? hexDigit(part[1].unicode()) : 0;
        if (part.size() <= 2 && high >= 0 && low >= 0) {
            read.append(char(part.size() == 2 ? high * 16 + low : high));
            continue;
        }
        bool ok = false;
        const uint b = part.trimmed().toUInt(&ok, 16);
        if (!ok || b > 255) return false;
        read.append(char(b));
    }
    if (!read.isEmpty()) bytes = QByteArray(read.data(), read.size());
    return true;
}

// Whether a line is the first line of a store file (the program writes the
// first, the registry editor of Windows the second).
bool isStoreHeader(QStringView line)
{
    return line == QLatin1String("REGEDIT4") || line == QLatin1String("Windows Registry Editor Version 5.00");
}

// A store file with text but neither its first line nor any key of the
// program (RegistryProgramKey, RegistryUiLanguageKey) is none the program can read, nor is a link
// round in a circle: it is kept beside the store under a name that says so
// (a copy made at an earlier start that holds the same bytes is used again).
// Returns the copy's path, empty when it could not be kept; then the file
// must not be overwritten.
QString keepUnreadableStore(const QString& path)
{
    QFile original(path);
    if (isLinkLoop(path)) {
        // A link that leads nowhere a file can be read (round in a circle):
        // the link itself is what is kept.
        for (int n = 1; n < 1000; ++n) {
            const QString aside = path + QStringLiteral(".unreadable") + (n == 1 ? QString() : QString::number(n));
            if (QFileInfo(aside).exists() || QFileInfo(aside).isSymLink()) continue;
            return ::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0 ? aside : QString();
        }
        return QString();
    }
    if (!original.open(QIODevice::ReadOnly)) return QString();
    const QByteArray bytes = original.readAll();
    for (int n = 1; n < 1000; ++n) {
        const QString aside = path + QStringLiteral(".unreadable") + (n == 1 ? QString() : QString::number(n));
        QFile copy(aside);
        if (!copy.exists()) return QFile::copy(path, aside) ? aside : QString();
        if (copy.size() == bytes.size() && copy.open(QIODevice::ReadOnly) && copy.readAll() == bytes) return aside;
    }
    return QString();
}

// Names the store that could not be read and its copy, once, just before
// the defaults are written over it (by then the UI language is known).
void reportKeptStore(RegRoot root)
{
    Hive& h = hive(root);
    if (h.keptAs.isEmpty()) return;
    const QString aside = std::exchange(h.keptAs, QString());
    showMessage(MsgType::Warning,
                uiText("Die Optionsdatei\r", "The options file\r") + funcShortenPath(registryFilePath(root)) +
                    uiText("\rkann nicht gelesen werden. Sie wurde unverändert aufbewahrt als\r",
                           "\rcannot be read. It has been kept unchanged as\r") +
                    funcShortenPath(aside) +
                    uiText("\r\rFlexoro verwendet die Standardeinstellungen.", "\r\rFlexoro uses the default settings."),
                mbOK);
}

void load(RegRoot root)
{
    Hive& h = hive(root);
    if (h.loaded) return;
    h.loaded = true;
    h.unreadable = false;
    h.notOwn = false;
    h.keys.clear();
    ++h.keysDropped;
    const QString path = registryFilePath(root);
    QByteArray bytes;
    const FileResult read = readFileBytes(path, bytes);
    if (read.error == FileError::NotFound) return;
    if (!read.ok() && isLinkLoop(path) && root == RegRoot::CurrentUser) {
        h.keptAs = keepUnreadableStore(path);
        h.unreadable = h.keptAs.isEmpty();
        h.notOwn = true;
        return;
    }
    if (!read.ok()) {
        h.unreadable = true;
        return;
    }
    bool recognized = false, blank = true;
    Key* current = nullptr;
    const QString rootPath = rootName(root), rootPrefix = rootPath + QLatin1Char('\\');
    const QString text = fileText(bytes);
    bool firstLine = true;
    for (QStringView line : splitTextLineViews(text)) {
        line = line.trimmed();
        if (!line.isEmpty()) blank = false;
        // The header says what the file is only where it stands in a store:
        // on its first line (any byte-order mark is gone by now). Further
        // down it is a line of some other text that happens to name it.
        if (firstLine && isStoreHeader(line)) recognized = true;
        firstLine = false;
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || isStoreHeader(line)) continue;
        if (line.startsWith(QLatin1Char('[')) && !line.endsWith(QLatin1Char(']'))) {
            // A damaged key line: its values belong to no key we know, and
            // must not land in the key read before it.
            current = nullptr;
            continue;
        }
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            QStringView inside = line.mid(1, line.size() - 2);
            if (inside.startsWith(rootPrefix, Qt::CaseInsensitive)) inside = inside.mid(rootPrefix.size());
            else if (inside.compare(rootPath, Qt::CaseInsensitive) == 0) inside = QStringView();
            const QString path = normKey(inside.toString());
            Key& k = h.keys[fold(path)];
            if (k.path.isEmpty()) k.path = path;
            current = &k;
            // Any other bracket line may be part of a file of another kind.
            for (const char* own : {RegistryProgramKey, RegistryUiLanguageKey}) {
                const QLatin1String key(own);
                if (path.compare(key, Qt::CaseInsensitive) == 0 ||
                    (path.startsWith(key, Qt::CaseInsensitive) && path.at(key.size()) == QLatin1Char('\\')))
                    recognized = true;
            }
            continue;
        }
        if (!current) continue;
        int i = 0;
        Value v;
        if (line.startsWith(QLatin1Char('@'))) i = 1;
        else if (!readQuoted(line, i, v.name)) continue;
        if (i >= line.size() || line[i] != QLatin1Char('=')) continue;
        ++i;
        const QStringView rest = line.mid(i);
        if (rest.startsWith(QLatin1Char('"'))) {
            int j = 0;
            if (!readQuoted(rest, j, v.text)) continue;
            v.type = RegType::String;
        } else if (rest.startsWith(QLatin1String("hex:"), Qt::CaseInsensitive)) {
            if (!readHexBytes(rest.mid(4), v.bytes)) continue;
            v.type = RegType::Binary;
        } else if (rest.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
            bool ok = false;
            v.number = int(rest.mid(6).toUInt(&ok, 16));
            if (!ok) continue;
            v.type = RegType::Integer;
        } else {
            continue;
        }
        current->values.insert_or_assign(fold(v.name), std::move(v));
    }
    if (!recognized && !blank && root == RegRoot::CurrentUser) {
        h.keys.clear();
        ++h.keysDropped;
        h.keptAs = keepUnreadableStore(path);
        h.unreadable = h.keptAs.isEmpty();
        h.notOwn = true;
    }
}

// The options stay in memory for this run, but the user must know that they
// are not kept. One box for a run of failures, not one per key or value.
// A write asked for (an option changed, a window closed) is told once per
// request: the writes of one command, up to the program's next turn of its
// event loop, give one box; the next command that fails is told again. The
// stores a training hands to the background are told once until a write
// succeeds.
void reportWriteFailure(RegRoot root, const FileResult& r, bool background)
{
    Hive& h = hive(root);
    if (h.failureShown[background]) return;
    h.failureShown[background] = true;
    showMessage(MsgType::Error, fileErrorText(registryFilePath(root), r, true), mbOK);
    if (!background && QCoreApplication::instance())
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [root] { hive(root).failureShown[false] = false; }, Qt::QueuedConnection);
}

// What a write of the store leaves behind (main thread): a success ends a
// run of failures, a failure is reported.
bool storeWritten(RegRoot root, const FileResult& r, bool background)
{
    Hive& h = hive(root);
    if (r.ok()) {
        h.failureShown = {};
        h.notOwn = false;
        h.unsaved = false;
        return true;
    }
    h.unsaved = true;
    h.lastFailure = r;
    reportWriteFailure(root, r, background);
    return false;
}

// A write refused for want of the right to write, or of a folder that
// cannot be made, names what is read-only, in the UI language, in place of
// the system's bare words (a full disk has none of these).
FileResult withStoreReason(FileResult r)
{
    if (r.ok()) return r;
    if (const QString problem = registryWriteProblem(); !problem.isEmpty()) r.detail = problem;
    return r;
}

bool save(RegRoot root, QString* error, bool background = false)
{
    Hive& h = hive(root);
    if (g_batchDepth > 0) {
        h.savePending = true;
        return true;
    }
    h.savePending = false;
    reportKeptStore(root);
    QString out = QStringLiteral("REGEDIT4\r\n");
    for (const auto& [id, key] : h.keys) {
        out += QStringLiteral("\r\n[") + rootName(root) + (key.path.isEmpty() ? QString() : QStringLiteral("\\") + key.path) +
               QStringLiteral("]\r\n");
        for (const auto& [vid, v] : key.values) {
            out += v.name.isEmpty() ? QStringLiteral("@=") : QLatin1Char('"') + escape(v.name) + QStringLiteral("\"=");
            switch (v.type) {
            case RegType::String: out += QLatin1Char('"') + escape(v.text) + QLatin1Char('"'); break;
            case RegType::Integer:
                out += QStringLiteral("dword:") + QStringLiteral("%1").arg(uint(v.number), 8, 16, QLatin1Char('0'));
                break;
            case RegType::Binary: {
                out += QStringLiteral("hex:");
                QStringList parts;
                for (char b : v.bytes) parts << QStringLiteral("%1").arg(uint(uchar(b)), 2, 16, QLatin1Char('0'));
                out += parts.join(QLatin1Char(','));
                break;
            }
            case RegType::None: break;
            }
            out += QStringLiteral("\r\n");
        }
    }
    const QString path = registryFilePath(root);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (root == RegRoot::CurrentUser) ++g_userFileWrites;
    // A file that was no store is never written over: where the store is a
    // link to it, the link gives way to a store of its own.
    const bool followLink = !h.notOwn;
    if (background) {
        // The whole store as it is now goes to the worker; a newer one handed
        // in before it began takes its place. Readers and writers of the file
        // wait for it; its outcome is reported from the main thread.
        startBackgroundSave(path, QStringLiteral("store\n") + path,
                            [root, path, bytes = out.toUtf8(), followLink]() -> BackgroundSaveReport {
                                const FileResult r = writeBytesAtomic(path, bytes, followLink);
                                return [root, path, r] {
                                    if (registryFilePath(root) != path) return;   // another store since
                                    storeWritten(root, withStoreReason(r), true);
                                };
                            });
        return true;
    }
    const FileResult r = withStoreReason(writeBytesAtomic(path, out.toUtf8(), followLink));
    if (!r.ok() && error) *error = r.detail;
    return storeWritten(root, r, false);
}

// Whether the hive takes values: only the user's, and only when its file was
// read (or does not exist yet). A file or folder without the right to write
// is no reason to refuse them: as on a full disk they are held, the write
// fails with its reason, and the close tries it again.
bool hiveWritable(RegRoot root)
{
    if (root != RegRoot::CurrentUser) return false;
    load(root);
    return !hive(root).unreadable;
}

// Whether a value may be written to the open key. A key of the user's store
// opened while its file could not be read (never overwritten): the value is
// not stored, and that is reported.
bool writeAllowed(RegRoot root, bool open, bool writable)
{
    if (!open) return false;
    if (!writable && root == RegRoot::CurrentUser) reportWriteFailure(root, {FileError::Unwritable, QString()}, inBackgroundBatch());
    return writable;
}

Key* findKey(RegRoot root, const QString& path)
{
    load(root);
    Hive& h = hive(root);
    if (h.found && h.foundWhen == h.keysDropped && h.foundPath == path) return h.found;
    auto it = h.keys.find(FoldedName(normKey(path)).view());
    if (it == h.keys.end()) return nullptr;
    h.foundPath = path;
    h.found = &it->second;
    h.foundWhen = h.keysDropped;
    return h.found;
}

} // namespace

QString registryFilePath(RegRoot root)
{
    Hive& h = hive(root);
    if (h.pathSet) return h.path;
    if (root == RegRoot::LocalMachine) return QStringLiteral("/etc/xdg/flexoro/registry.reg");
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty()) config = homeDirectory() + QStringLiteral("/.config");
    return config + QStringLiteral("/flexoro/registry.reg");
}

void setRegistryFilePath(RegRoot root, const QString& path)
{
    Hive& h = hive(root);
    h.path = path;
    h.pathSet = !path.isEmpty();
    h.loaded = false;
    h.unreadable = false;
    h.failureShown = {};
    h.unsaved = false;
    h.savePending = false;
    h.keptAs.clear();
    h.keys.clear();
    ++h.keysDropped;
}

RegistryWriteBatch::RegistryWriteBatch(RegistryWriteMode mode)
{
    if (g_batchDepth++ == 0) g_batchInBackground = mode == RegistryWriteMode::InBackground;
}

RegistryWriteBatch::~RegistryWriteBatch() { finish(); }

bool RegistryWriteBatch::finish()
{
    if (m_finished) return m_saved;
    m_finished = true;
    if (--g_batchDepth > 0) return true;
    if (hive(RegRoot::CurrentUser).savePending) m_saved = save(RegRoot::CurrentUser, &m_error, g_batchInBackground);
    g_batchInBackground = false;
    return m_saved;
}

int registryFileWrites() { return g_userFileWrites; }

bool registryChangesUnsaved(FileResult* why)
{
    finishBackgroundSaves();
    const Hive& h = hive(RegRoot::CurrentUser);
    if (h.unsaved && why) *why = h.lastFailure;
    return h.unsaved;
}

bool retryRegistrySave()
{
    finishBackgroundSaves();
    if (!hive(RegRoot::CurrentUser).unsaved) return true;
    return save(RegRoot::CurrentUser, nullptr);
}

FileResult registryReadFailure()
{
    load(RegRoot::CurrentUser);
    if (!hive(RegRoot::CurrentUser).unreadable) return {};
    // Asked again for the reason in the UI language known by now (the store
    // is read before it). A file that could not be read is refused before
    // its bytes are read, or when it is opened.
    QByteArray bytes;
    return readFileBytes(registryFilePath(RegRoot::CurrentUser), bytes);
}

QString registryWriteProblem()
{
    const RegRoot root = RegRoot::CurrentUser;
    load(root);
    if (hive(root).unreadable) {
        const QString reason = registryReadFailure().detail;
        return uiText("Die Datei konnte nicht gelesen werden und wird daher nicht überschrieben.",
                      "The file could not be read, so it is not overwritten.") +
               (reason.isEmpty() ? QString() : QLatin1Char('\r') + reason);
    }
    const QFileInfo info(registryFilePath(root));
    if (!QDir().mkpath(info.absolutePath()))
        return uiText("Der Ordner ", "The folder ") + info.absolutePath() +
               uiText(" kann nicht angelegt werden.", " cannot be created.");
    if (!QFileInfo(info.absolutePath()).isWritable())
        return uiText("Im Ordner ", "The folder ") + info.absolutePath() +
               uiText(" fehlen die Schreibrechte.", " is not writable.");
    if (!hive(root).notOwn && info.exists() && !(info.isFile() && info.isWritable()))
        return uiText("Die Datei ist schreibgeschützt oder keine gewöhnliche Datei.",
                      "The file is write-protected or not a regular file.");
    return QString();
}

void resetRegistryCache()
{
    for (RegRoot r : {RegRoot::CurrentUser, RegRoot::LocalMachine}) {
        hive(r).loaded = false;
        hive(r).unreadable = false;
        hive(r).failureShown = {};
        hive(r).unsaved = false;
        hive(r).savePending = false;
        hive(r).keptAs.clear();
        hive(r).keys.clear();
        ++hive(r).keysDropped;
    }
}

TRegistry::TRegistry(RegRoot root) : m_root(root) {}

TRegistry::~TRegistry() { CloseKey(); }

bool TRegistry::OpenKey(const QString& key, bool canCreate)
{
    CloseKey();
    const QString path = normKey(key);
    Key* k = findKey(m_root, path);
    const bool writable = hiveWritable(m_root);
    if (!k) {
        if (!canCreate || !writable) return false;
        // Create the key and its parents with the spelling given.
        const QStringList parts = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
        QString sofar;
        for (const QString& p : parts) {
            sofar = sofar.isEmpty() ? p : sofar + QLatin1Char('\\') + p;
            Key& nk = hive(m_root).keys[fold(sofar)];
            if (nk.path.isEmpty()) nk.path = sofar;
        }
        m_dirty = true;
    } else if (canCreate && !writable) {
        return false;
    }
    m_key = path;
    m_open = true;
    m_writable = writable;
    return true;
}

bool TRegistry::OpenKeyReadOnly(const QString& key)
{
    CloseKey();
    if (!findKey(m_root, key)) return false;
    m_key = normKey(key);
    m_open = true;
    m_writable = false;
    return true;
}

bool TRegistry::CloseKey()
{
    bool ok = true;
    if (m_dirty) {
        ok = save(m_root, &m_saveError);
        m_saveFailed = !ok;
        m_dirty = false;
    }
    m_open = false;
    m_key.clear();
    return ok;
}

bool TRegistry::KeyExists(const QString& key) const
{
    QString path = normKey(key);
    if (m_open && !key.startsWith(QLatin1Char('\\')) && !m_key.isEmpty()) path = m_key + QLatin1Char('\\') + path;
    return findKey(m_root, path) != nullptr;
}

bool TRegistry::DeleteKey(const QString& key)
{
    if (!hiveWritable(m_root)) {
        if (m_root == RegRoot::CurrentUser) reportWriteFailure(m_root, {FileError::Unwritable, QString()}, inBackgroundBatch());
        return false;
    }
    load(m_root);
    const QString path = fold(normKey(key));
    auto& keys = hive(m_root).keys;
    bool any = false;
    for (auto it = keys.begin(); it != keys.end();) {
        if (it->first == path || it->first.startsWith(path + QLatin1Char('\\'))) {
            it = keys.erase(it);
            ++hive(m_root).keysDropped;
            any = true;
        } else {
            ++it;
        }
    }
    if (any) {
        m_saveFailed = !save(m_root, &m_saveError);
        return !m_saveFailed;
    }
    return false;
}

static const Value* findValue(RegRoot root, bool open, const QString& key, const QString& name)
{
    if (!open) return nullptr;
    Key* k = findKey(root, key);
    if (!k) return nullptr;
    auto it = k->values.find(FoldedName(name).view());
    return it == k->values.end() ? nullptr : &it->second;
}

bool TRegistry::ValueExists(const QString& name) const { return findValue(m_root, m_open, m_key, name) != nullptr; }

RegType TRegistry::GetDataType(const QString& name) const
{
    const Value* v = findValue(m_root, m_open, m_key, name);
    return v ? v->type : RegType::None;
}

QStringList TRegistry::GetValueNames() const
{
    QStringList names;
    if (!m_open) return names;
    if (Key* k = findKey(m_root, m_key))
        for (const auto& [id, v] : k->values) names << v.name;
    return names;
}

QStringList TRegistry::GetKeyNames() const
{
    QStringList names;
    if (!m_open) return names;
    const QString prefix = fold(m_key) + QLatin1Char('\\');
    for (const auto& [id, k] : hive(m_root).keys) {
        if (id.startsWith(prefix) && !id.mid(prefix.size()).contains(QLatin1Char('\\')))
            names << k.path.mid(prefix.size());
    }
    return names;
}

bool TRegistry::DeleteValue(const QString& name)
{
    if (!writeAllowed(m_root, m_open, m_writable)) return false;
    Key* k = findKey(m_root, m_key);
    if (!k || !k->values.erase(fold(name))) return false;
    m_dirty = true;
    return true;
}

std::optional<QString> TRegistry::readString(const QString& name) const
{
    const Value* v = findValue(m_root, m_open, m_key, name);
    if (!v || v->type != RegType::String) return std::nullopt;
    return v->text;
}

std::optional<int> TRegistry::readInteger(const QString& name) const
{
    const Value* v = findValue(m_root, m_open, m_key, name);
    if (!v || v->type != RegType::Integer) return std::nullopt;
    return v->number;
}

std::optional<QByteArray> TRegistry::readBinary(const QString& name) const
{
    const Value* v = findValue(m_root, m_open, m_key, name);
    if (!v || v->type != RegType::Binary) return std::nullopt;
    return v->bytes;
}

int TRegistry::ReadBinaryData(const QString& name, void* buffer, int size) const
{
    const auto b = readBinary(name);
    if (!b) return -1;
    const int n = std::min<int>(size, int(b->size()));
    if (n > 0) memcpy(buffer, b->constData(), size_t(n));
    return n;
}

namespace {
Value* valueForWrite(RegRoot root, const QString& key, const QString& name)
{
    Key* k = findKey(root, key);
    if (!k) return nullptr;
    Value& v = k->values[fold(name)];
    if (v.type == RegType::None) v.name = name;
    return &v;
}
} // namespace

bool TRegistry::WriteString(const QString& name, const QString& value)
{
    if (!writeAllowed(m_root, m_open, m_writable)) return false;
    Value* v = valueForWrite(m_root, m_key, name);
    if (!v) return false;
    if (v->type != RegType::String || v->text != value) m_dirty = true;
    v->type = RegType::String;
    v->text = value;
    return true;
}

bool TRegistry::WriteInteger(const QString& name, int value)
{
    if (!writeAllowed(m_root, m_open, m_writable)) return false;
    Value* v = valueForWrite(m_root, m_key, name);
    if (!v) return false;
    if (v->type != RegType::Integer || v->number != value) m_dirty = true;
    v->type = RegType::Integer;
    v->number = value;
    return true;
}

bool TRegistry::WriteBinaryData(const QString& name, const QByteArray& value)
{
    if (!writeAllowed(m_root, m_open, m_writable)) return false;
    Value* v = valueForWrite(m_root, m_key, name);
    if (!v) return false;
    if (v->type != RegType::Binary || v->bytes != value) m_dirty = true;
    v->type = RegType::Binary;
    v->bytes = value;
    return true;
}
