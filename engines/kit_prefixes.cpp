#include "engines/kit_prefixes.h"

#include "language/strutil.h"

#include <algorithm>
#include <climits>

namespace kit {

KeyedEntry splitKeyedEntry(const QString& entry)
{
    KeyedEntry e;
    const qsizetype comma = entry.indexOf(QLatin1Char(','));
    if (comma < 0) {
        e.key = entry;
        return e;
    }
    e.key = entry.left(comma);
    const QString rest = entry.mid(comma + 1);
    e.fieldsText = str::trim(rest);
    const qsizetype c2 = rest.indexOf(QLatin1Char(','));
    const qsizetype c3 = c2 < 0 ? -1 : rest.indexOf(QLatin1Char(','), c2 + 1);
    e.fields[0] = str::lower(str::trim(c2 < 0 ? rest : rest.left(c2)));
    if (c2 >= 0) e.fields[1] = str::lower(str::trim(c3 < 0 ? rest.mid(c2 + 1) : rest.mid(c2 + 1, c3 - c2 - 1)));
    if (c3 >= 0) e.fields[2] = str::lower(str::trim(rest.mid(c3 + 1)));
    return e;
}

void KeyedList::build(const QStringList& entries)
{
    m_entries.clear();
    m_entries.reserve(size_t(entries.size()));
    m_byKey.clear();
    m_keyLengths.clear();
    for (const QString& text : entries) {
        m_entries.push_back(splitKeyedEntry(text));
        const QString& key = m_entries.back().key;
        if (key.isEmpty() || m_byKey.contains(key)) continue;
        m_byKey.insert(key, int(m_entries.size()) - 1);
        if (std::find(m_keyLengths.begin(), m_keyLengths.end(), key.size()) == m_keyLengths.end())
            m_keyLengths.push_back(key.size());
    }
    std::sort(m_keyLengths.begin(), m_keyLengths.end());
}

int KeyedList::exact(const QString& word) const
{
    return word.isEmpty() ? -1 : m_byKey.value(word, -1);
}

bool isPrefixChain(const QString& word, qsizetype front, const EntrySet& separable, const EntrySet& inseparable)
{
    if (front <= 0) return front == 0;
    if (separable.containsView(word, 0, front)) return true;
    const qsizetype insep = inseparable.longestSuffixOf(word, front);
    return insep > 0 && (insep == front || separable.containsView(word, 0, front - insep));
}

int KeyedList::behindPrefixes(const QString& word, const EntrySet& separable, const EntrySet& inseparable) const
{
    int best = INT_MAX;
    const qsizetype n = word.size();
    for (qsizetype len : m_keyLengths) {
        if (len > n) break;
        const qsizetype front = n - len;
        const auto it = m_byKey.constFind(rawView(word, front, len));
        if (it == m_byKey.constEnd() || it.value() >= best) continue;
        if (front > 0) {
            if (indexOf(word, rawView(word, front, len)) != front) continue;
            if (!isPrefixChain(word, front, separable, inseparable)) continue;
        }
        best = it.value();
    }
    return best == INT_MAX ? -1 : best;
}

} // namespace kit
