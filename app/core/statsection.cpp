#include "app/core/statsection.h"

#include "language/strutil.h"
#include "language/textindex.h"
#include "platform/textfile.h"
#include "app/core/statfile.h"

#include <QCollator>
#include <algorithm>
#include <iterator>
#include <memory>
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

namespace {
// The verb of an entry line (trimmed text before the first comma) as a view
// into the line; false for a line without a comma.
bool entryVerbView(const QString& line, QStringView* verb)
{
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    if (comma < 0) return false;
    *verb = str::trim(QStringView(line).left(comma));
    return true;
}

bool isCardLine(const QString& line, const QString& verb, const QString& counter)
{
    return line.size() == verb.size() + 2 + counter.size() && line.startsWith(verb) &&
           QStringView(line).mid(verb.size(), 2) == u", " && QStringView(line).mid(verb.size() + 2) == counter;
}

// Which entry each card replaces (an index into the entries, or -1): the
// first entry of the same verb, compared exactly, that no earlier card
// replaced. The cards of a save normally are the entries the loader took, in
// file order; then each card replaces the entry it came from, found by one
// walk through both lists. Otherwise each verb's entries are chained in file
// order and looked up by verb.
std::vector<int> cardTakes(const QStringList& cards, const std::vector<QStringView>& verbs,
                           const std::vector<bool>& isEntry)
{
    std::vector<int> takes(size_t(cards.size()), -1);
    {
        // The walk holds while every entry it passes by is of a verb no card
        // has: such an entry would be the one a later card of its verb takes.
        std::unique_ptr<TTextIndex> cardVerbs;
        auto isCardVerb = [&](QStringView v) {
            if (!cardVerbs) {
                cardVerbs = std::make_unique<TTextIndex>(cards.size());
                for (int j = 0; j < cards.size(); ++j)
                    if (!cardVerbs->find(cards[j])) cardVerbs->insert(cards[j], j);
            }
            return cardVerbs->find(v) != nullptr;
        };
        size_t p = 0;
        bool walked = true;
        for (qsizetype j = 0; walked && j < cards.size(); ++j) {
            for (;; ++p) {
                if (p == verbs.size()) {
                    walked = false;
                    break;
                }
                if (!isEntry[p]) continue;
                if (verbs[p] == cards[j]) {
                    takes[size_t(j)] = int(p++);
                    break;
                }
                if (isCardVerb(verbs[p])) {
                    walked = false;
                    break;
                }
            }
        }
        if (walked) return takes;
    }
    std::fill(takes.begin(), takes.end(), -1);
    std::vector<int> next(verbs.size(), -1);
    TTextIndex index(qsizetype(verbs.size()));
    for (int i = int(verbs.size()) - 1; i >= 0; --i) {
        if (!isEntry[size_t(i)]) continue;
        if (int* first = index.find(verbs[size_t(i)])) {
            next[size_t(i)] = *first;
            *first = i;
        } else {
            index.insert(verbs[size_t(i)], i);
        }
    }
    for (qsizetype j = 0; j < cards.size(); ++j) {
        int* first = index.find(cards[j]);
        if (!first || *first < 0) continue;
        takes[size_t(j)] = *first;
        *first = next[size_t(*first)];
    }
    return takes;
}
} // namespace

QStringList mergeStatSection(const QStringList& lines, const QString& header, const QStringList& verbs,
                             const QStringList& counters)
{
    const int h = findStatSectionHeader(lines, header);
    const int end = h >= 0 ? statSectionEnd(lines, h) : int(lines.size());
    QStringList out = h >= 0 ? lines.mid(0, h + 1) : lines;
    if (h < 0) out << header;

    // The old body lines and the verbs of their entries, as views into the
    // lines, so a large section costs no string copies.
    std::vector<int> body;
    for (int i = h + 1; h >= 0 && i < end; ++i)
        if (!lines[i].isEmpty()) body.push_back(i);
    std::vector<QStringView> bodyVerbs(body.size());
    std::vector<bool> isEntry(body.size(), false);
    for (size_t i = 0; i < body.size(); ++i) isEntry[i] = entryVerbView(lines[body[i]], &bodyVerbs[i]);
    const std::vector<int> takes = cardTakes(verbs, bodyVerbs, isEntry);

    // A card whose line reads as the entry it replaces keeps that line's
    // text (shared, not copied): most cards of a save are unchanged.
    std::vector<bool> replaced(body.size(), false);
    QStringList merged;
    merged.reserve(verbs.size() + qsizetype(body.size()));
    static const QString zero = QStringLiteral("0");
    for (int j = 0; j < verbs.size(); ++j) {
        const QString& counter = j < counters.size() ? counters[j] : zero;
        if (const int i = takes[size_t(j)]; i >= 0) {
            replaced[size_t(i)] = true;
            const QString& old = lines[body[size_t(i)]];
            if (isCardLine(old, verbs[j], counter)) {
                merged << old;
                continue;
            }
        }
        merged << verbs[j] + QStringLiteral(", ") + counter;
    }
    for (size_t i = 0; i < body.size(); ++i)
        if (!replaced[i]) merged << lines[body[i]];

    // Sorted as str::compareAnsi orders them, equal lines in the order
    // above (cards first). A section the program wrote is sorted already and
    // the cards come in the order the loader read it, so each of the two
    // runs is normally in order and one merge pass sorts the whole; a run
    // that is not is sorted by collation keys, each computed once. The
    // lowered lines sit side by side in one buffer.
    const QCollator collator;
    QString pool;
    std::vector<qsizetype> from(size_t(merged.size()) + 1, 0);
    {
        qsizetype total = 0;
        for (const QString& line : merged) total += line.size();
        pool.reserve(total);
        for (qsizetype k = 0; k < merged.size(); ++k) {
            from[size_t(k)] = pool.size();
            pool += merged[k];
        }
        from[size_t(merged.size())] = pool.size();
        pool = str::lowerAnsi(pool);
    }
    auto lowered = [&pool, &from](int k) {
        return QStringView(pool).mid(from[size_t(k)], from[size_t(k) + 1] - from[size_t(k)]);
    };
    auto less = [&collator, &lowered](int a, int b) { return collator.compare(lowered(a), lowered(b)) < 0; };
    auto sortedRun = [&](int first, int last) {
        std::vector<int> run(size_t(last - first));
        std::iota(run.begin(), run.end(), first);
        if (std::is_sorted(run.begin(), run.end(), less)) return run;
        std::vector<QCollatorSortKey> keys;
        keys.reserve(run.size());
        for (int i = first; i < last; ++i) keys.push_back(collator.sortKey(lowered(i).toString()));
        std::stable_sort(run.begin(), run.end(),
                         [&keys, first](int a, int b) { return keys[size_t(a - first)].compare(keys[size_t(b - first)]) < 0; });
        return run;
    };
    const int cards = int(verbs.size());
    const std::vector<int> cardRun = sortedRun(0, cards), oldRun = sortedRun(cards, int(merged.size()));
    std::vector<int> order;
    order.reserve(size_t(merged.size()));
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
