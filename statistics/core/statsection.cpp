/*
 * Works on a statistics file held as lines, where a bracketed header is followed by "verb,counter"
 * entries up to the next line starting with a bracket. Entries are read into two parallel lists,
 * which can then be counted or sorted by box. Deleting a section reads the whole file, drops the
 * entries and writes everything back.
 */
#include "statistics/core/statsection.h"

#include "app/core/strutil.h"
#include "platform/textfile.h"
#include "statistics/core/cardmove.h"

#include <algorithm>

namespace {
bool isSectionStart(const QString& line) { return !line.isEmpty() && line[0] == QLatin1Char('['); }
} // namespace

int findStatSectionHeader(const QStringList& lines, const QString& header)
{
    if (header.isEmpty()) return -1;
    for (int i = 0; i < lines.size(); ++i)
        if (str::trim(lines[i]) == header) return i;
    return -1;
}

TStatSection statSectionOf(const QStringList& lines, const QString& header)
{
    TStatSection s;
    const int h = findStatSectionHeader(lines, header);
    if (h < 0) return s;
    for (int i = h + 1; i < lines.size() && !isSectionStart(lines[i]); ++i) {
        const int comma = lines[i].indexOf(QLatin1Char(','));
        // Blank lines and others without a comma are no entries. The split is at the first comma,
        // and both lists grow together, so an index fits both.
        if (comma < 0) continue;
        s.verbs << str::trim(lines[i].left(comma));
        s.counters << str::trim(lines[i].mid(comma + 1));
    }
    return s;
}

std::array<int, 6> countBoxes(const QStringList& counters, const std::array<int, 6>& limits)
{
    std::array<int, 6> n{};
    for (const QString& text : counters) {
        bool ok = false;
        const int c = text.toInt(&ok);
        // A counter that is not a whole number falls in no box; sortIntoBoxes leaves out the same
        // entries.
        if (ok) ++n[boxOfCounterBy(c, limits)];
    }
    return n;
}

QString boxRangeText(int box, const std::array<int, 6>& limits, const QString& separator)
{
    // A box starts one above the limit of the box before: with limits 3 and 7 for boxes 1 and 2,
    // box 2 reads from 4 to 7.
    const int lo = box == 1 ? 0 : limits[box - 1] + 1;
    return QString::number(lo) + separator + QString::number(limits[box]);
}

std::array<QStringList, 6> sortIntoBoxes(const TStatSection& section, const std::array<int, 6>& limits)
{
    std::array<QStringList, 6> boxes;
    for (int i = 0; i < section.verbs.size() && i < section.counters.size(); ++i) {
        bool ok = false;
        const int c = section.counters[i].toInt(&ok);
        if (ok) boxes[boxOfCounterBy(c, limits)] << section.verbs[i] + QLatin1Char(',') + section.counters[i];
    }
    for (QStringList& b : boxes)
        std::stable_sort(b.begin(), b.end(), [](const QString& x, const QString& y) { return str::compareAnsi(x, y) < 0; });
    return boxes;
}

QStringList withoutStatSection(const QStringList& lines, const QString& header)
{
    const int h = findStatSectionHeader(lines, header);
    if (h < 0) return lines;
    // The header itself stays, so the section remains in the file, but empty.
    QStringList out = lines.mid(0, h + 1);
    int next = h + 1;
    while (next < lines.size() && !isSectionStart(lines[next])) ++next;
    if (next < lines.size()) {
        // The blank line before the next section went with the entries, so one is put back.
        out << QString();
        out << lines.mid(next);
    }
    return out;
}

TSectionDelete deleteStatSection(const QString& path, const QString& header)
{
    QStringList lines;
    if (!readTextLines(path, lines).ok()) return TSectionDelete::ReadFailed;
    if (!writeTextLines(path, withoutStatSection(lines, header)).ok()) return TSectionDelete::WriteFailed;
    return TSectionDelete::Deleted;
}
