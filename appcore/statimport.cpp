/*
 * Carries an import of statistics across a crash by means of a journal that holds all that is
 * needed to repeat it. Target path, counters and file bytes become one block with a text header;
 * at start that block is parsed back and both targets are written from it again. The header states
 * the size of the bytes behind it, so a block cut short is refused as a whole. The journal has to
 * exist before either target is touched and may go only after both are written. The outcome
 * travels in a TInterruptedImport from the completion to the message.
 */
#include "appcore/statimport.h"

#include "appcore/places.h"
#include "language/languages.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/uitext.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

// The first line of a journal has to equal this text exactly; after a change here, journals
// already on disk count as unreadable.
const QByteArray JournalMark = QByteArrayLiteral("Flexoro statistics import");
const QByteArray LineEnd = QByteArrayLiteral("\r\n");

// What a journal holds; nothing when its bytes are not a whole journal.
struct TJournal {
    QString statPath;
    TCounterWrites counters;
    QByteArray statBytes;
};

// The journal's lines: the mark, "file = <path, percent-encoded>", "size = <bytes of the
// file>", one line "<key> <value> <hex>" per counter value, an empty line;
// then the statistics file's bytes.
QByteArray journalBytes(const QString& statPath, const TCounterWrites& counters, const QByteArray& statBytes)
{
    QByteArray out = JournalMark + LineEnd;
    // Percent-encoding keeps line breaks and spaces in a path from breaking the header's lines;
    // "D:/a b.ini" is stored as "D%3A/a%20b.ini".
    out += "file = " + statPath.toUtf8().toPercentEncoding("/") + LineEnd;
    out += "size = " + QByteArray::number(statBytes.size()) + LineEnd;
    // Hex digits hold neither spaces nor line breaks. An empty value still leaves the space before
    // it, so its line splits into three parts like the others.
    for (const TCounterWrite& c : counters)
        for (const auto& [name, bytes] : c.values) out += c.subKey.toUtf8() + ' ' + name.toUtf8() + ' ' + bytes.toHex() + LineEnd;
    return out + LineEnd + statBytes;
}

// Takes a journal as a whole or not at all: one line it does not know rejects everything, so no
// caller gets half of the counters.
std::optional<TJournal> parseJournal(const QByteArray& bytes)
{
    // The first empty line ends the header. Empty lines within the statistics file do no harm, as
    // its bytes come later.
    const qsizetype end = bytes.indexOf(LineEnd + LineEnd);
    if (end < 0) return std::nullopt;
    const QList<QByteArray> lines = bytes.left(end).split('\n');
    // Splitting at '\n' leaves a '\r' on each header line but the last, whose line end was cut off
    // with the header. The three lines required are mark, file and size; a journal without
    // counters is valid.
    if (lines.size() < 3 || lines[0].chopped(lines[0].endsWith('\r') ? 1 : 0) != JournalMark) return std::nullopt;
    TJournal j;
    j.statBytes = bytes.mid(end + 2 * LineEnd.size());
    bool sized = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        if (line.startsWith("file = ")) {
            j.statPath = QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(7)));
            continue;
        }
        if (line.startsWith("size = ")) {
            bool ok = false;
            // Text that is no number converts to 0 and would match an empty statistics file, hence
            // the test of ok as well.
            sized = line.mid(7).toLongLong(&ok) == j.statBytes.size() && ok;
            if (!sized) return std::nullopt;
            continue;
        }
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 3) return std::nullopt;
        const QString key = QString::fromUtf8(parts[0]);
        // Limits what a journal can write to the known language keys and to value names that begin
        // with "cnt"; other options stay out of its reach.
        if (std::find(RegistrySubKeys.begin(), RegistrySubKeys.end(), key) == RegistrySubKeys.end() || !parts[1].startsWith("cnt")) return std::nullopt;
        // A new entry starts when the key changes: lines for German, German, Latin give two
        // entries, with two values and one.
        if (j.counters.isEmpty() || j.counters.last().subKey != key) j.counters.append({key, {}});
        j.counters.last().values.append({QString::fromUtf8(parts[1]), QByteArray::fromHex(parts[2])});
    }
    if (!sized || j.statPath.isEmpty()) return std::nullopt;
    return j;
}

} // namespace

QString storedStatFilePath()
{
    TRegistry reg;
    // A key that does not open, a missing value and an empty one all lead to the default path
    // below.
    if (reg.OpenKeyReadOnly(optionKey()))
        if (const auto path = reg.readString(QStringLiteral("StatFile")); path && !path->isEmpty()) return *path;
    return dataFilePath(QStringLiteral("flexoro_statistics.ini"));
}

QString statImportJournalPath(const QString& statPath) { return statPath + QStringLiteral(".import"); }

FileResult writeStatImportJournal(const QString& statPath, const TCounterWrites& counters, const QByteArray& statBytes)
{
    return writeBytesAtomic(statImportJournalPath(statPath), journalBytes(statPath, counters, statBytes));
}

bool removeStatImportJournal(const QString& statPath) { return removeFileDurably(statImportJournalPath(statPath)); }

// Stops at the first value that fails. With no counters the loop does nothing and the result
// depends on the batch alone.
bool writeCounterValues(const TCounterWrites& counters, QString* reason)
{
    RegistryWriteBatch batch;
    bool written = true;
    for (const TCounterWrite& c : counters) {
        TRegistry reg;
        written = reg.OpenKey(optionSubKey(c.subKey), true);
        for (qsizetype k = 0; k < c.values.size() && written; ++k)
            written = reg.WriteBinaryData(c.values[k].first, c.values[k].second);
        if (!written) {
            if (reason) *reason = registryWriteProblem();
            break;
        }
    }
    // The batch is finished after a failed value too, and its own error then replaces the reason
    // set in the loop.
    if (!batch.finish()) {
        if (reason) *reason = batch.error();
        return false;
    }
    return written;
}

TInterruptedImport finishInterruptedStatImport()
{
    TInterruptedImport found;
    // Set before the journal is read, so that the message can name a file even when reading or
    // parsing fails.
    found.statPath = storedStatFilePath();
    const QString journal = statImportJournalPath(found.statPath);
    QByteArray bytes;
    if (!QFileInfo::exists(journal)) return found;
    found.found = true;
    if (const FileResult read = readFileBytes(journal, bytes); !read.ok()) {
        found.reason = fileErrorText(journal, read, false);
        return found;
    }
    const std::optional<TJournal> j = parseJournal(bytes);
    if (!j) {
        // Not a journal this program wrote whole: it is kept aside, and
        // nothing is written from it.
        found.unreadable = true;
        // Tries ".unreadable", then ".unreadable2" up to ".unreadable99". QFile::rename does not
        // replace an existing file, so journals kept earlier survive; if no name works, keptAs
        // stays empty and the journal stays where it is.
        for (int n = 1; found.keptAs.isEmpty() && n < 100; ++n) {
            const QString aside = journal + QStringLiteral(".unreadable") + (n == 1 ? QString() : QString::number(n));
            if (!QFileInfo::exists(aside) && QFile::rename(journal, aside)) found.keptAs = aside;
        }
        return found;
    }
    // From here on the path in the journal counts, as the import was made for that file.
    found.statPath = j->statPath;
    // Both are written again whole: whichever of them the kill came
    // before, the two now hold the import.
    if (!writeCounterValues(j->counters, &found.reason)) return found;
    // A failure here or above leaves the journal in place, so the next start can repeat both
    // writes; they set whole values, so repeating them adds nothing twice.
    if (const FileResult w = writeBytesAtomic(j->statPath, j->statBytes); !w.ok()) {
        found.reason = fileErrorText(j->statPath, w, true);
        return found;
    }
    found.completed = true;
    removeFileDurably(journal);
    return found;
}

// Found with neither completed nor unreadable set means that reading or writing failed; that case
// comes last and is the one that shows reason.
void reportInterruptedStatImport(const TInterruptedImport& found)
{
    if (!found.found) return;
    const QString journal = funcShortenPath(statImportJournalPath(found.statPath));
    if (found.completed) {
        showMessage(MsgType::Information,
                    uiText("Ein Import statistischer Daten wurde unterbrochen, als Flexoro beendet wurde.\r\r"
                           "Er ist jetzt abgeschlossen: die Antwortzähler und die Statistikdatei\r",
                           "An import of statistical data was interrupted when Flexoro ended.\r\r"
                           "It has now been completed: the answer counters and the statistics-file\r") +
                        funcShortenPath(found.statPath) +
                        uiText("\renthalten die importierten Daten.", "\rhold the imported data."),
                    mbOK);
        return;
    }
    if (found.unreadable) {
        showMessage(MsgType::Error,
                    uiText("Die Datei\r", "The file\r") + journal +
                        uiText("\rist kein vollständiges Protokoll eines Statistik-Imports von Flexoro; "
                               "aus ihr wurde nichts übernommen.",
                               "\ris no complete record of a statistics import by Flexoro; nothing was taken from it.") +
                        (found.keptAs.isEmpty() ? QString()
                                                : uiText("\r\rSie wurde aufbewahrt als\r", "\r\rIt has been kept as\r") +
                                                      funcShortenPath(found.keptAs)),
                    mbOK);
        return;
    }
    showMessage(MsgType::Error,
                uiText("Ein Import statistischer Daten wurde unterbrochen, als Flexoro beendet wurde, und konnte "
                       "jetzt nicht abgeschlossen werden:\r\r",
                       "An import of statistical data was interrupted when Flexoro ended, and it could not be "
                       "completed now:\r\r") +
                    found.reason +
                    uiText("\r\rDie Antwortzähler und die Statistikdatei\r", "\r\rThe answer counters and the statistics-file\r") +
                    funcShortenPath(found.statPath) +
                    uiText("\rkönnen unvollständig importiert sein. Flexoro versucht beim nächsten Start erneut, den "
                           "Import aus\r",
                           "\rmay hold part of the import. Flexoro tries again at the next start to complete the "
                           "import from\r") +
                    journal + uiText("\rabzuschließen.", "."),
                mbOK);
}
