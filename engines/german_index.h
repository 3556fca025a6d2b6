#pragma once
// Look-up indexes over the German settings sections, so that a conjugation
// never scans a section list. Built when the sections are loaded and rebuilt
// on first use whenever a section list was replaced since. Matching stays
// exact and case-sensitive, the first entry of equal ones wins, and an empty
// entry never matches.
#include "engines/german.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <vector>

namespace gerindex {

// A read-only QString over part of another string, without copying; valid
// while the other string lives and is not changed.
inline QString rawView(const QString& s, qsizetype from, qsizetype len)
{
    return QString::fromRawData(s.constData() + from, len);
}

class EntrySet {
public:
    void build(const QStringList& entries);
    bool contains(const QString& s) const { return !s.isEmpty() && m_first.contains(s); }
    bool containsView(const QString& s, qsizetype from, qsizetype len) const
    {
        return len > 0 && m_first.contains(rawView(s, from, len));
    }
    // Length of the longest entry that s begins with; 0 when none.
    qsizetype longestPrefixOf(const QString& s) const;
    // Length of the longest entry that s.left(len) ends with; 0 when none.
    qsizetype longestSuffixOf(const QString& s, qsizetype len) const;

private:
    QHash<QString, int> m_first;
    std::vector<qsizetype> m_lengths;   // distinct entry lengths, longest first
};

struct StrongEntry {
    QString key;          // text before the first comma, untrimmed
    QString vowelsText;   // text after the first comma, trimmed
    QString stemVowel, pastVowel, participleVowel;   // trimmed, lower case
};

struct Index {
    EntrySet prepositions, prepIgnore, verbPrefixes, prefixIgnore, strongIgnore, sein, seinHaben, reflexiveDative;
    std::vector<StrongEntry> strong;
    QHash<QString, int> strongByKey;   // key -> first entry with that key
    std::vector<qsizetype> strongKeyLengths;
};

// The index of the current SectionListsGer.
const Index& current();
void rebuild();

} // namespace gerindex
