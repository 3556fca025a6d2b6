#include "statistics/store/statsection.h"

#include "language/strutil.h"
#include "language/textindex.h"
#include "platform/textfile.h"

#include <QCollator>
#include <algorithm>
#include <iterator>
#include <memory>
#include <numeric>
#include <vector>

bool isStatSectionStart(QStringView line)
{
    for (QChar c : line)
        if (c.unicode() > 32) return c == QLatin1Char('[');
    return false;
}

namespace {
template <typename Lines>
int sectionEndIn(const Lines& lines, int header)
{
    int i = header + 1;
    while (i < lines.size() && !isStatSectionStart(lines[i])) ++i;
    return i;
}

template <typename Lines>
int sectionHeaderIn(const Lines& lines, const QString& header)
{
    if (header.isEmpty()) return -1;
    for (int i = 0; i < lines.size(); ++i)
        if (str::trim(QStringView(lines[i])) == header) return i;
    return -1;
}
} // namespace

int statSectionEnd(const QStringList& lines, int header) { return sectionEndIn(lines, header); }
int statSectionEnd(const QList<QStringView>& lines, int header) { return sectionEndIn(lines, header); }

bool statEntryOf(QStringView line, QString* verb, QString* counter)
{
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    if (comma < 0) return false;
    if (verb) *verb = str::trim(line.left(comma)).toString();
    if (counter) *counter = str::trim(line.mid(comma + 1)).toString();
    return true;
}

int findStatSectionHeader(const QStringList& lines, const QString& header) { return sectionHeaderIn(lines, header); }
int findStatSectionHeader(const QList<QStringView>& lines, const QString& header)
{
    return sectionHeaderIn(lines, header);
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

int boxOfCounterBy(int c, const std::array<int, 6>& limits)
{
    if (c > limits[4]) return 5;
    if (c > limits[3]) return 4;
    if (c > limits[2]) return 3;
    if (c > limits[1]) return 2;
    return 1;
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

std::array<std::vector<int>, 6> sortIntoBoxIndices(const TStatSection& section, const std::array<int, 6>& limits)
{
    std::array<std::vector<int>, 6> boxes;
    const int n = int(std::min(section.verbs.size(), section.counters.size()));
    // Each entry's text "<verb>,<counter>" lowered once, side by side in one
    // buffer; the comparisons then are those of str::compareAnsi.
    QString pool;
    std::vector<qsizetype> from(size_t(n) + 1, 0);
    {
        qsizetype total = 0;
        for (int i = 0; i < n; ++i) total += section.verbs[i].size() + 1 + section.counters[i].size();
        QString joined;
        joined.reserve(total);
        for (int i = 0; i < n; ++i) {
            from[size_t(i)] = joined.size();
            bool ok = false;
            const int c = section.counters[i].toInt(&ok);
            if (!ok) continue;
            boxes[boxOfCounterBy(c, limits)].push_back(i);
            joined += section.verbs[i];
            joined += QLatin1Char(',');
            joined += section.counters[i];
        }
        from[size_t(n)] = joined.size();
        str::lowerAnsiTo(joined, pool);
    }
    auto lowered = [&pool, &from](int i) {
        return QStringView(pool).mid(from[size_t(i)], from[size_t(i) + 1] - from[size_t(i)]);
    };
    // A section as the program writes it is sorted already, and so is each
    // box; one that is not is sorted by collation keys, each computed once.
    const QCollator collator;
    auto less = [&collator, &lowered](int a, int b) { return collator.compare(lowered(a), lowered(b)) < 0; };
    for (std::vector<int>& b : boxes) {
        if (std::is_sorted(b.begin(), b.end(), less)) continue;
        std::vector<QCollatorSortKey> keys;
        keys.reserve(b.size());
        for (int i : b) {
            const QStringView t = lowered(i);   // read in place: the pool outlives the keys
            keys.push_back(collator.sortKey(QString::fromRawData(t.data(), t.size())));
        }
        std::vector<int> order(b.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&keys](int x, int y) { return keys[size_t(x)].compare(keys[size_t(y)]) < 0; });
        std::vector<int> sorted;
        sorted.reserve(b.size());
        for (int k : order) sorted.push_back(b[size_t(k)]);
        b = std::move(sorted);
    }
    return boxes;
}

std::array<QStringList, 6> sortIntoBoxes(const TStatSection& section, const std::array<int, 6>& limits)
{
    const std::array<std::vector<int>, 6> indices = sortIntoBoxIndices(section, limits);
    std::array<QStringList, 6> boxes;
    for (size_t b = 0; b < boxes.size(); ++b)
        for (int i : indices[b]) boxes[b] << section.verbs[i] + QLatin1Char(',') + section.counters[i];
    return boxes;
}

namespace {
template <typename Lines>
Lines withoutSectionIn(const Lines& lines, const QString& header)
{
    const int h = sectionHeaderIn(lines, header);
    if (h < 0) return lines;
    Lines out = lines.mid(0, h + 1);
    const int next = sectionEndIn(lines, h);
    if (next < lines.size()) {
        out << typename Lines::value_type();
        out << lines.mid(next);
    }
    return out;
}
} // namespace

QStringList withoutStatSection(const QStringList& lines, const QString& header) { return withoutSectionIn(lines, header); }
QList<QStringView> withoutStatSection(const QList<QStringView>& lines, const QString& header)
{
    return withoutSectionIn(lines, header);
}

namespace {
// The verb of an entry line (trimmed text before the first comma) as a view
// into the line; false for a line without a comma.
bool entryVerbView(QStringView line, QStringView* verb)
{
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    if (comma < 0) return false;
    *verb = str::trim(line.left(comma));
    return true;
}

bool isCardLine(QStringView line, const QString& verb, const QString& counter)
{
    return line.size() == verb.size() + 2 + counter.size() && line.startsWith(verb) &&
           line.mid(verb.size(), 2) == u", " && line.mid(verb.size() + 2) == counter;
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

QList<QStringView> mergeStatSectionViews(const QList<QStringView>& lines, const QString& header,
                                         const QStringList& verbs, const QStringList& counters, QString& fresh)
{
    const int h = findStatSectionHeader(lines, header);
    const int end = h >= 0 ? statSectionEnd(lines, h) : int(lines.size());

    // The old body lines and the verbs of their entries.
    std::vector<int> body;
    for (int i = h + 1; h >= 0 && i < end; ++i)
        if (!lines[i].isEmpty()) body.push_back(i);
    std::vector<QStringView> bodyVerbs(body.size());
    std::vector<bool> isEntry(body.size(), false);
    for (size_t i = 0; i < body.size(); ++i) isEntry[i] = entryVerbView(lines[body[i]], &bodyVerbs[i]);
    const std::vector<int> takes = cardTakes(verbs, bodyVerbs, isEntry);

    // The section's lines: first the cards, then the old lines no card
    // replaced. A card whose line reads as the entry it replaces keeps that
    // line (most cards of a save are unchanged); the others get a new line
    // in fresh, which is filled whole before any view into it is taken.
    static const QString zero = QStringLiteral("0");
    auto counterOf = [&counters](int j) -> const QString& { return j < counters.size() ? counters[j] : zero; };
    std::vector<bool> replaced(body.size(), false);
    std::vector<int> kept(size_t(verbs.size()), -1);   // the line a card keeps, or -1 for a new one
    qsizetype freshSize = 0;
    for (int j = 0; j < verbs.size(); ++j) {
        if (const int i = takes[size_t(j)]; i >= 0) {
            replaced[size_t(i)] = true;
            if (isCardLine(lines[body[size_t(i)]], verbs[j], counterOf(j))) {
                kept[size_t(j)] = body[size_t(i)];
                continue;
            }
        }
        freshSize += verbs[j].size() + 2 + counterOf(j).size();
    }
    fresh.clear();
    fresh.reserve(freshSize);
    std::vector<qsizetype> freshFrom(size_t(verbs.size()), -1);
    for (int j = 0; j < verbs.size(); ++j) {
        if (kept[size_t(j)] >= 0) continue;
        freshFrom[size_t(j)] = fresh.size();
        fresh += verbs[j];
        fresh += QLatin1String(", ");
        fresh += counterOf(j);
    }
    std::vector<QStringView> merged;
    merged.reserve(size_t(verbs.size()) + body.size());
    for (int j = 0; j < verbs.size(); ++j) {
        if (kept[size_t(j)] >= 0)
            merged.push_back(lines[kept[size_t(j)]]);
        else
            merged.push_back(QStringView(fresh).mid(freshFrom[size_t(j)], verbs[j].size() + 2 + counterOf(j).size()));
    }
    for (size_t i = 0; i < body.size(); ++i)
        if (!replaced[i]) merged.push_back(lines[body[i]]);

    // Sorted as str::compareAnsi orders them, equal lines in the order
    // above (cards first). A section the program wrote is sorted already and
    // the cards come in the order the loader read it, so each of the two
    // runs is normally in order and one merge pass sorts the whole; a run
    // that is not is sorted by collation keys, each computed once. The
    // lowered lines sit side by side in one buffer.
    const QCollator collator;
    QString pool;
    std::vector<qsizetype> from(merged.size() + 1, 0);
    {
        qsizetype total = 0;
        for (QStringView line : merged) total += line.size();
        QString joined;
        joined.reserve(total);
        for (size_t k = 0; k < merged.size(); ++k) {
            from[k] = joined.size();
            joined += merged[k];
        }
        from[merged.size()] = joined.size();
        str::lowerAnsiTo(joined, pool);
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
    order.reserve(merged.size());
    std::merge(cardRun.begin(), cardRun.end(), oldRun.begin(), oldRun.end(), std::back_inserter(order), less);

    QList<QStringView> out;
    out.reserve((h >= 0 ? h + 1 : lines.size() + 1) + qsizetype(merged.size()) + 1 + (lines.size() - end));
    out.append(lines.mid(0, h >= 0 ? h + 1 : lines.size()));
    if (h < 0) out << header;
    for (int i : order) out << merged[size_t(i)];
    if (out.isEmpty() || !out.last().isEmpty()) out << QStringView();
    if (h >= 0) out.append(lines.mid(end));
    return out;
}

QStringList mergeStatSection(const QStringList& lines, const QString& header, const QStringList& verbs,
                             const QStringList& counters)
{
    const QList<QStringView> views(lines.begin(), lines.end());
    QString fresh;
    const QList<QStringView> merged = mergeStatSectionViews(views, header, verbs, counters, fresh);
    QStringList out;
    out.reserve(merged.size());
    for (QStringView line : merged) out << line.toString();
    return out;
}

bool isStatisticsFile(const QList<QStringView>& lines)
{
    for (QStringView line : lines) {
        const QStringView text = line.trimmed();
        if (!text.isEmpty()) return text.startsWith(QLatin1String("[Statistik "));
    }
    return true;
}

TSectionDelete deleteStatSection(const QString& path, const QString& header, FileResult* why)
{
    QStringList lines;
    if (const FileResult r = readTextLines(path, lines); !r.ok()) {
        if (why) *why = r;
        return TSectionDelete::ReadFailed;
    }
    // Nothing to delete: the file is not rewritten (it may be no statistics file at all).
    if (findStatSectionHeader(lines, header) < 0) return TSectionDelete::Deleted;
    if (const FileResult r = writeTextLines(path, withoutStatSection(lines, header)); !r.ok()) {
        if (why) *why = r;
        return TSectionDelete::WriteFailed;
    }
    return TSectionDelete::Deleted;
}
