#include "options/core/verbinfos.h"

#include "appcore/changes.h"
#include "appcore/datafilestore.h"
#include "appcore/printmetrics.h"
#include "appcore/program.h"
#include "engines/langmodule.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/strutil.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/printcanvas.h"
#include "platform/textfile.h"
#include "platform/uitext.h"

#include <QCollator>
#include <QHash>
#include <QSet>


int columnCount(TVerbinfoKind kind)
{
    switch (kind) {
    case TVerbinfoKind::ThreeColumns: return 3;
    case TVerbinfoKind::StrongVerbs:
    case TVerbinfoKind::Latin: return 4;
    default: return 1;
    }
}

// ---- Catalogue -------------------------------------------------------------------

QStringList verbinfoItems(TLanguage lang, bool german)
{
    QStringList items;
    for (const TVerbinfoList& l : verbinfoCatalogue(lang)) items << (german ? l.section : l.itemEnglish);
    return items;
}

int verbinfoListOfItem(TLanguage lang, const QString& item)
{
    const auto& lists = verbinfoCatalogue(lang);
    for (int i = 0; i < int(lists.size()); ++i)
        if (lists[i].section == item || lists[i].itemEnglish == item) return i;
    return -1;
}

TVerbinfoTexts verbinfoTexts(TLanguage lang, int list, bool german, bool opening)
{
    const auto& lists = verbinfoCatalogue(lang);
    if (list < 0 || list >= int(lists.size())) return {};
    const TVerbinfoList& l = lists[list];
    TVerbinfoTexts t{german ? l.captionsGerman : l.captionsEnglish, german ? l.infoGerman : l.infoEnglish};
    if (!opening || list != 0) return t;
    // A language opens on its first list with a few texts of their own.
    if (lang == lgGer)
        t.info[1] = german ? QStringLiteral("z.B. Präposition 'mit': mitmachen => 'du machst mit' (Partizip II = mitgemacht)")
                           : QStringLiteral("e.g. preposition 'mit': mitmachen => 'du machst mit' (Past Participle = mitgemacht)");
    if (lang == lgIta && german)
        t.info[0] = QStringLiteral("Die Verben in dieser Liste werden regelmäßig auf 'IRE(ISC)' gebildet (z.B. capire)");
    if (lang == lgLat && !german) {
        t.info[2] = QStringLiteral("Present = primitive + o, Perfect = primitive + avi, PPP = primitive + atus/m");
        if (!t.captions.isEmpty()) t.captions[0] = QStringLiteral("model I");
    }
    return t;
}

// ---- Grid ------------------------------------------------------------------------------

TVerbinfoGrid::TVerbinfoGrid() : m_rows(size_t(VerbinfoRows) + 1) {}

void TVerbinfoGrid::clearRows()
{
    for (auto& r : m_rows)
        for (QString& c : r) c.clear();
}

namespace {

QString lowTrim(const QString& s) { return str::trim(str::lowerAnsi(s)); }

// The part before the first comma, lower-cased and trimmed; the rest stays
// in `rest`. Without a comma: empty, and `rest` unchanged.
QString cut(QString& rest)
{
    const int comma = rest.indexOf(QLatin1Char(','));
    if (comma < 0) return QString();
    const QString part = lowTrim(rest.left(comma));
    rest = rest.mid(comma + 1);
    return part;
}

} // namespace

void TVerbinfoGrid::load(TVerbinfoKind kind, const QStringList& entries)
{
    m_kind = kind;
    clearRows();
    const int n = std::min(int(entries.size()), VerbinfoRows);
    for (int i = 0; i < n; ++i) {
        auto& r = m_rows[size_t(i + 1)];
        QString rest = entries[i];
        if (kind == TVerbinfoKind::OneColumn) {
            r[0] = rest;
            continue;
        }
        if (!rest.contains(QLatin1Char(','))) {
            r[0] = lowTrim(rest);
            continue;
        }
        r[0] = cut(rest);
        r[1] = cut(rest);
        if (kind == TVerbinfoKind::ThreeColumns) {
            r[2] = lowTrim(rest);
        } else if (kind == TVerbinfoKind::StrongVerbs) {
            r[2] = cut(rest);
            r[3] = lowTrim(rest);
        } else if (rest.contains(QLatin1Char(','))) {
            r[2] = cut(rest);
            r[3] = lowTrim(rest);
        } else {
            r[2] = lowTrim(rest);
            r[3] = QStringLiteral("-");
        }
    }
}

bool TVerbinfoGrid::holdsEntry(int row) const
{
    const auto& r = m_rows[size_t(row)];
    for (int c = 0; c < columns(); ++c)
        if (!r[size_t(c)].isEmpty()) return true;
    return false;
}

int TVerbinfoGrid::countEntries() const
{
    int n = 0;
    for (int row = 1; row <= VerbinfoRows; ++row) n += holdsEntry(row);
    return n;
}

int TVerbinfoGrid::lastEntryRow() const
{
    for (int row = VerbinfoRows; row >= 1; --row)
        if (holdsEntry(row)) return row;
    return 0;
}

bool TVerbinfoGrid::sortRows(int count)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    bool moved = false;
    for (int p = 1; p < count; ++p) {
        int m = p;
        for (int j = p + 1; j <= count; ++j)
            if (collator.compare(m_rows[size_t(j)][0], m_rows[size_t(m)][0]) < 0) m = j;
        if (m != p) {
            std::swap(m_rows[size_t(p)], m_rows[size_t(m)]);
            moved = true;
        }
    }
    return moved;
}

int TVerbinfoGrid::rowWithKey(const QString& key) const
{
    for (int row = 1; row <= VerbinfoRows; ++row)
        if (m_rows[size_t(row)][0] == key) return row;
    return 0;
}

int TVerbinfoGrid::firstFreeRow() const
{
    for (int row = 1; row <= VerbinfoRows; ++row) {
        const auto& r = m_rows[size_t(row)];
        if (r[0].isEmpty() && r[1].isEmpty() && r[2].isEmpty() && r[3].isEmpty()) return row;
    }
    return 0;
}

void TVerbinfoGrid::clearCells(const TCellRect& r)
{
    for (int row = std::max(1, r.top); row <= std::min(r.bottom, VerbinfoRows); ++row)
        for (int c = std::max(0, r.left); c <= std::min(r.right, VerbinfoMaxColumns - 1); ++c) m_rows[size_t(row)][size_t(c)].clear();
}

void TVerbinfoGrid::removeRow(int row)
{
    if (row < 1 || row > VerbinfoRows) return;
    m_rows.erase(m_rows.begin() + row);
    m_rows.emplace_back();
}

int TVerbinfoGrid::deleteDuplicates()
{
    int removed = 0;
    for (int r = 1; r <= VerbinfoRows; ++r) {
        if (!holdsEntry(r)) continue;
        for (int j = r + 1; j <= VerbinfoRows;) {
            if (holdsEntry(j) && m_rows[size_t(j)] == m_rows[size_t(r)]) {
                removeRow(j);
                ++removed;
            } else {
                ++j;
            }
        }
    }
    return removed;
}

QString TVerbinfoGrid::copyText(const TCellRect& r) const
{
    QList<QStringList> rows;
    for (int row = r.top; row <= r.bottom; ++row) {
        QStringList cells;
        for (int c = r.left; c <= r.right; ++c) cells << m_rows[size_t(row)][size_t(c)];
        rows << cells;
    }
    return str::cellsText(rows);
}

TCellRect TVerbinfoGrid::paste(const QString& text, int col, int row, int* columnsLeft)
{
    TCellRect last{col, row, col, row};
    int target = row;
    int left = 0;
    for (const QStringList& parts : str::pastedCells(text)) {
        if (target > VerbinfoRows) break;
        // Empty cells between TABs empty their cells.
        for (int i = 0; i < parts.size(); ++i) {
            const int c = col + i;
            if (c >= columns()) {
                // Counted up to the last cell with text (empty ones lose nothing).
                for (int k = int(parts.size()) - 1; k >= i; --k)
                    if (!parts[k].isEmpty()) {
                        left = std::max(left, k - i + 1);
                        break;
                    }
                break;
            }
            m_rows[size_t(target)][size_t(c)] = parts[i];
            last.right = std::max(last.right, c);
        }
        last.bottom = target;
        ++target;
    }
    if (columnsLeft) *columnsLeft = left;
    return last;
}

QStringList loadVerbinfoEntries(TLanguage lang, const QString& section)
{
    procLoadSettings(lang);
    const int index = settingsSectionHeaders(lang).indexOf(QLatin1Char('[') + section + QLatin1Char(']'));
    return index >= 0 ? sectionList(lang, index) : QStringList();
}

// ---- Saving ------------------------------------------------------------------------------

namespace {

QString pad(const QString& s, int width) { return str::padRight(s, width); }
QString vowel(const QString& x) { return (x.size() == 1 ? QStringLiteral(" ") : QString()) + x + QLatin1Char(','); }
QString lastVowel(const QString& x) { return (x.size() == 1 ? QStringLiteral(" ") : QString()) + x; }

// The settings file reads a line that begins with "[" as the next section
// and skips any line that holds "//"; a comma splits the parts of a
// multi-column entry.
QString cellProblem(const QString& cell, bool multiColumn)
{
    if (cell.contains(QLatin1String("//"))) return QStringLiteral("//");
    // A line break would split the entry into two lines of the file.
    if (cell.contains(QLatin1Char('\r')) || cell.contains(QLatin1Char('\n'))) return uiText("Zeilenumbruch", "line break");
    if (multiColumn && cell.contains(QLatin1Char(','))) return QStringLiteral(",");
    QChar bad;
    if (!cp1252::canEncode(cell, &bad)) return QString(bad);
    return QString();
}

} // namespace

QString verbinfoLine(TVerbinfoGrid& grid, int row, QString* why)
{
    if (grid.cell(0, row).isEmpty()) return QString();
    const TVerbinfoKind kind = grid.kind();
    const bool multi = kind != TVerbinfoKind::OneColumn;
    std::array<QString, VerbinfoMaxColumns> c;
    for (int i = 0; i < grid.columns(); ++i) {
        if (multi) grid.setCell(i, row, str::trim(grid.cell(i, row)));
        c[size_t(i)] = grid.cell(i, row);
        const QString problem = cellProblem(c[size_t(i)], multi);
        if (!problem.isEmpty() && why) *why = problem;
        if (!problem.isEmpty()) return QString();
    }
    if (str::trim(c[0]).startsWith(QLatin1Char('['))) {
        if (why) *why = QStringLiteral("[");
        return QString();
    }
    switch (kind) {
    case TVerbinfoKind::OneColumn: return c[0];
    case TVerbinfoKind::ThreeColumns: return pad(c[0] + QLatin1Char(','), 14) + pad(c[1] + QLatin1Char(','), 15) + c[2];
    case TVerbinfoKind::Latin:
        return pad(c[0] + QLatin1Char(','), 14) + pad(c[1] + QLatin1Char(','), 15) + pad(c[2] + QLatin1Char(','), 16) + c[3];
    case TVerbinfoKind::StrongVerbs:
        return pad(c[0] + QLatin1Char(','), 19) + vowel(c[1]) + QLatin1Char(' ') + vowel(c[2]) + QLatin1Char(' ') +
               lastVowel(c[3]);
    }
    return QString();
}

namespace {
// The refusal of a row that holds cells but has an empty first cell.
QString emptyFirstCellText(int row, const QString& path)
{
    return uiText("Zeile ", "Row ") + QString::number(row) +
           uiText(": Die erste Spalte dieses Eintrags ist leer; ohne sie kann er nicht in die Datei\r",
                  ": The first column of this entry is empty; without it the entry cannot be written to the file\r") +
           funcShortenPath(path) +
           uiText("\rgeschrieben werden.\r\rDie Änderungen wurden nicht gespeichert.", "\r\rThe changes have not been saved.");
}
} // namespace

QString badVerbinfoEntryText(int row, const QString& why, const QString& path)
{
    return uiText("Zeile ", "Row ") + QString::number(row) +
           uiText(": Dieser Eintrag enthält \"", ": This entry contains \"") + why +
           uiText("\" und würde die Datei\r", "\" and would break the file\r") + funcShortenPath(path) +
           uiText("\rbeschädigen.\r\rDie Änderungen wurden nicht gespeichert.", "\r\rThe changes have not been saved.");
}

namespace {

// A line of a section as the reader sees it: a comment when it holds "//"
// anywhere (skipped, never an entry).
bool isCommentLine(const QString& line) { return line.contains(QLatin1String("//")); }

// What ties a comment to the entry below it: the entry without its blanks,
// so that the padding the multi-column lists are written with does not count.
QString entryKey(const QString& line)
{
    QString key = line;
    key.removeIf([](QChar c) { return c.unicode() <= ' '; });
    return key;
}

// The section's body: the entries, each after the comment lines that stood
// above it in the old body, and one empty line. Comment lines before the
// first old entry stay at the top; those above an entry that is gone go
// with the next old entry that is still there, or to the end. Empty lines
// and the old entries give way.
QString sectionBody(const QStringList& oldLines, const QStringList& entries)
{
    QSet<QString> kept;
    for (const QString& e : entries) kept.insert(entryKey(e));
    QStringList top, pending;
    QHash<QString, QStringList> above;   // by entry key
    bool entrySeen = false;
    for (const QString& line : oldLines) {
        if (isCommentLine(line)) {
            (entrySeen ? pending : top) << line;
            continue;
        }
        if (str::trim(line).isEmpty()) continue;
        entrySeen = true;
        const QString key = entryKey(line);
        if (!pending.isEmpty() && kept.contains(key)) {
            above[key] += pending;
            pending.clear();
        }
    }
    QString body;
    for (const QString& c : top) body += c + QStringLiteral("\r\n");
    for (const QString& e : entries) {
        // Only the first of equal entries takes the comments.
        for (const QString& c : above.take(entryKey(e))) body += c + QStringLiteral("\r\n");
        body += e + QStringLiteral("\r\n");
    }
    for (const QString& c : pending) body += c + QStringLiteral("\r\n");
    return body + QStringLiteral("\r\n");
}

// text with the lines of section replaced by sectionBody: the old lines up
// to the next line that begins with "[" give way to it; everything else
// stays exactly as it was, line ends included. Nothing when the file has no
// such section.
std::optional<QString> replaceSection(const QString& text, const QString& section, const QStringList& entries)
{
    const QString header = QLatin1Char('[') + section + QLatin1Char(']');
    int pos = 0, sectionStart = -1, sectionEnd = -1;
    bool headerEnded = true;
    QStringList oldLines;
    while (pos < text.size()) {
        int end = pos;
        while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n')) ++end;
        const QString line = text.mid(pos, end - pos);
        int next = end;
        if (next < text.size()) next += (text[next] == QLatin1Char('\r') && next + 1 < text.size() && text[next + 1] == QLatin1Char('\n')) ? 2 : 1;
        if (sectionStart < 0) {
            if (line == header) {
                sectionStart = next;
                headerEnded = next > end;
            }
        } else if (line.startsWith(QLatin1Char('['))) {
            sectionEnd = pos;
            break;
        } else {
            oldLines << line;
        }
        pos = next;
    }
    if (sectionStart < 0) return std::nullopt;
    if (sectionEnd < 0) sectionEnd = int(text.size());

    const QString body = (headerEnded ? QString() : QStringLiteral("\r\n")) + sectionBody(oldLines, entries);
    return text.left(sectionStart) + body + text.mid(sectionEnd);
}

} // namespace

TVerbinfoSave saveVerbinfoSection(TLanguage lang, const QString& section, TVerbinfoGrid& grid)
{
    const QString path = settingsFilePath(lang);
    const QString P = funcShortenPath(path);

    // Every row must be writable before the file is touched.
    QStringList entries;
    for (int row = 1; row <= VerbinfoRows; ++row) {
        // A row with cells but no first cell would be left out of the file.
        if (grid.cell(0, row).isEmpty() && grid.holdsEntry(row)) {
            showMessage(MsgType::Error, emptyFirstCellText(row, path), mbOK);
            return TVerbinfoSave::BadCell;
        }
        QString why;
        const QString line = verbinfoLine(grid, row, &why);
        if (!why.isEmpty()) {
            showMessage(MsgType::Error, badVerbinfoEntryText(row, why, path), mbOK);
            return TVerbinfoSave::BadCell;
        }
        if (!line.isNull()) entries << line;
    }

    const QString notStored = uiText("Die Änderungen können nicht gespeichert werden!", "The changes cannot be stored!");
    TDataFileReplace job;
    job.path = path;
    job.ownKind = [lang](const QByteArray& bytes) { return isSettingsFileOf(lang, bytes); };
    job.notReadText = [&](const FileResult&) {
        return uiText("Konnte Datei nicht öffnen:\r\r", "Couldn't open file:\r\r") + P + QStringLiteral("\r\r") + notStored +
               QStringLiteral("\r\r") +
               uiText("Falls die Datei versehentlich gelöscht wurde, installieren Sie Flexoro erneut.",
                      "If the file was deleted by mistake, please re-install Flexoro.") +
               QStringLiteral("\r") +
               uiText("Achtung: Bei einer Neuinstallation wird auch flexoro_verbs.ini (Verbdatei) neu geschrieben.",
                      "Attention: During re-installation also the flexoro_verbs.ini (verbfile) will be re-written.") +
               QStringLiteral("\r") + uiText("=> ev. Sicherungskopie anlegen!", "=> if needed, make a safety-copy first!");
    };
    TVerbinfoSave refused = TVerbinfoSave::Unreadable;
    const TDataFileReplaced replaced = replaceDataFile(job, [&](const QByteArray& old) -> std::optional<TDataFileContent> {
        QString text;
        const FileResult decoded = decodeFileText(old, text);
        if (!decoded.ok()) {
            showMessage(MsgType::Error,
                        decoded.error == FileError::NotEncodable
                            ? fileErrorText(path, decoded, false) + QStringLiteral("\r\r") + notStored
                            : job.notReadText(decoded),
                        mbOK);
            return std::nullopt;
        }
        std::optional<QString> result = replaceSection(text, section, entries);
        // A list that came later than the others (no passive, no imperative,
        // third person only) is missing from a file written before it, which
        // reads it from the installed copy: its first save adds it at the end.
        const QString header = QLatin1Char('[') + section + QLatin1Char(']');
        if (!result && languageModule(lang).laterSections.contains(header)) {
            QString whole = text;
            if (!whole.isEmpty() && !whole.endsWith(QLatin1Char('\n'))) whole += QStringLiteral("\r\n");
            if (!whole.isEmpty() && !whole.endsWith(QLatin1String("\n\r\n")) && !whole.endsWith(QLatin1String("\n\n")))
                whole += QStringLiteral("\r\n");
            result = whole + header + QStringLiteral("\r\n") + sectionBody({}, entries);
        }
        if (!result) {
            showMessage(MsgType::Error,
                        uiText("Datei ", "File ") + P + QStringLiteral(": \r") +
                            uiText("Konnte Sektion [", "Couldn't find section [") + section +
                            uiText("] nicht finden", "]") + QStringLiteral("\r\r") + notStored,
                        mbOK);
            refused = TVerbinfoSave::SectionMissing;
            return std::nullopt;
        }
        return TDataFileContent(std::move(*result));
    });
    switch (replaced) {
    case TDataFileReplaced::Done: break;
    case TDataFileReplaced::NotRead: return TVerbinfoSave::Unreadable;
    case TDataFileReplaced::NotComposed: return refused;
    case TDataFileReplaced::NotBackedUp:
    case TDataFileReplaced::NotWritten: return TVerbinfoSave::Unwritable;
    }
    announceChange(TDataChange::VerbInfos);
    return TVerbinfoSave::Saved;
}

// ---- Printing ----------------------------------------------------------------------------------

QString verbinfoPrintTitle(const QString& language, const QString& list)
{
    return uiText("Flexoro, Verbinfos '", "Flexoro, verb infos '") + language + QStringLiteral("' - ") + list;
}

bool printVerbinfos(TPrintCanvas& canvas, const TVerbinfoGrid& grid, const QStringList& captions, const QString& language,
                    const QString& list)
{
    programState().PrintLandscape = canvas.landscape();
    procSetPrintMetrics(canvas.pageWidth(), canvas.pageHeight());
    const TPrintMetrics& m = programState().PrintMetrics;
    canvas.setFontSize(8);
    if (!confirmPaperSize(canvas)) return false;
    const int columns = grid.columns();
    const int columnWidth = columns > 1 ? (m.RuleRightX - m.LeftX) / columns : 0;
    int x = m.LeftX, y = m.VerbinfoTopY, page = 0;
    auto newLine = [&] {
        y += m.LineHeight;
        x = m.LeftX;
    };
    QStringList columnCaptions;
    for (int c = 0; c < columns; ++c) columnCaptions << captions.value(c);
    auto pageHeader = [&] {
        ++page;
        y = printPageTop(canvas, verbinfoPrintTitle(language, list), page, m.VerbinfoTopY);
        y = printColumnCaptions(canvas, columnCaptions, columnWidth, y);
        x = m.LeftX;
    };
    pageHeader();
    const int rowsPerPage = canvas.landscape() ? 44 : 70;
    const int last = std::max(1, grid.lastEntryRow());
    for (int row = 1; row <= last; ++row) {
        x = m.LeftX;
        for (int c = 0; c < columns; ++c) {
            canvas.textOut(x, y, grid.cell(c, row));
            x += columnWidth;
        }
        newLine();
        if (row + 1 <= last && (row + 1) % rowsPerPage == 0) {
            // A page the printer refuses ends the job.
            if (!canvas.newPage()) return false;
            pageHeader();
        }
    }
    return true;
}
