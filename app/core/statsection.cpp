#include "app/core/statsection.h"

#include "language/strutil.h"
#include "platform/textfile.h"
#include "app/core/statfile.h"

#include <QCollator>
#include <QHash>
#include <algorithm>
#include <iterator>
#include <numeric>
#include <vector>

bool isStatSectionStart(const QString& line)
{
    for (QChar c : line)
        if (c.unicode() > 32) return c == QLatin1Char('[');
    return false;
}

int statSectionEnd(const QStringList& lines, int header)
{
    int i = header + 1;
    while (i < lines.size() && !isStatSectionStart(lines[i])) ++i;
    return i;
}

bool statEntryOf(const QString& line, QString* verb, QString* counter)
{
    const int comma = line.indexOf(QLatin1Char(','));
    if (comma < 0) return false;
    if (verb) *verb = str::trim(line.left(comma));
    if (counter) *counter = str::trim(line.mid(comma + 1));
    return true;
}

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
    const int end = statSectionEnd(lines, h);
    QString verb, counter;
    for (int i = h + 1; i < end; ++i) {
        if (!statEntryOf(lines[i], &verb, &counter)) continue;
        s.verbs << verb;
        s.counters << counter;
    }
    return s;
}

std::array<int, 6> countBoxes(const QStringList& counters, const std::array<int, 6>& limits)
{
    std::array<int, 6> n{};
    for (const QString& text : counters) {
        bool ok = false;
        const int c = text.toInt(&ok);
        if (ok) ++n[boxOfCounterBy(c, limits)];
    }
    return n;
}

QString boxRangeText(int box, const std::array<int, 6>& limits, const QString& separator)
{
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
    QStringList out = lines.mid(0, h + 1);
    const int next = statSectionEnd(lines, h);
    if (next < lines.size()) {
        out << QString();
        out << lines.mid(next);
    }
    return out;
}

QStringList mergeStatSection(const QStringList& lines, const QString& header, const QStringList& verbs,
                             const QStringList& counters)
{
    const int h = findStatSectionHeader(lines, header);
    const int end = h >= 0 ? statSectionEnd(lines, h) : int(lines.size());
    QStringList out = h >= 0 ? lines.mid(0, h + 1) : lines;
    if (h < 0) out << header;

    // The old body lines, and for each verb a chain of its entries in file
    // order: head[verb] is the first one no card has replaced yet.
    QStringList body;
    for (int i = h + 1; h >= 0 && i < end; ++i)
        if (!lines[i].isEmpty()) body << lines[i];
    std::vector<int> next(body.size(), -1);
    std::vector<bool> replaced(body.size(), false);
    QHash<QString, int> head;
    head.reserve(body.size());
    QString verb;
    for (int i = int(body.size()) - 1; i >= 0; --i) {
        if (!statEntryOf(body[i], &verb)) continue;
        auto it = head.find(verb);
        if (it == head.end()) {
            head.insert(verb, i);
        } else {
            next[i] = it.value();
            it.value() = i;
        }
    }

    QStringList merged;
    merged.reserve(verbs.size() + body.size());
    for (int j = 0; j < verbs.size(); ++j) {
        auto it = head.find(verbs[j]);
        if (it != head.end() && it.value() >= 0) {
            replaced[it.value()] = true;
            it.value() = next[it.value()];
        }
        merged << verbs[j] + QStringLiteral(", ") + (j < counters.size() ? counters[j] : QStringLiteral("0"));
    }
    for (int i = 0; i < body.size(); ++i)
        if (!replaced[i]) merged << body[i];

    // Sorted as str::compareAnsi orders them, equal lines in the order
    // above (cards first). A section the program wrote is sorted already and
    // the cards come in the order the loader read it, so each of the two
    // runs is normally in order and one merge pass sorts the whole; a run
    // that is not is sorted by collation keys, each computed once.
    const QCollator collator;
    QStringList lowered;
    lowered.reserve(merged.size());
    for (const QString& line : merged) lowered << str::lowerAnsi(line);
    auto less = [&collator, &lowered](int a, int b) { return collator.compare(lowered[a], lowered[b]) < 0; };
    auto sortedRun = [&](int from, int to) {
        std::vector<int> run(to - from);
        std::iota(run.begin(), run.end(), from);
        if (std::is_sorted(run.begin(), run.end(), less)) return run;
        std::vector<QCollatorSortKey> keys;
        keys.reserve(run.size());
        for (int i = from; i < to; ++i) keys.push_back(collator.sortKey(lowered[i]));
        std::stable_sort(run.begin(), run.end(),
                         [&keys, from](int a, int b) { return keys[a - from].compare(keys[b - from]) < 0; });
        return run;
    };
    const int cards = int(verbs.size());
    const std::vector<int> cardRun = sortedRun(0, cards), oldRun = sortedRun(cards, int(merged.size()));
    std::vector<int> order;
    order.reserve(merged.size());
    std::merge(cardRun.begin(), cardRun.end(), oldRun.begin(), oldRun.end(), std::back_inserter(order), less);
    out.reserve(out.size() + merged.size() + 1 + (lines.size() - end));
    for (int i : order) out << merged[i];
    if (out.isEmpty() || !out.last().isEmpty()) out << QString();
    if (h >= 0) out << lines.mid(end);
    return out;
}

TSectionDelete deleteStatSection(const QString& path, const QString& header)
{
    QStringList lines;
    if (!readTextLines(path, lines).ok()) return TSectionDelete::ReadFailed;
    if (!writeTextLines(path, withoutStatSection(lines, header)).ok()) return TSectionDelete::WriteFailed;
    return TSectionDelete::Deleted;
}
