#pragma once
// Settings lists keyed by a verb that also match the same verb behind a
// separable prefix, an inseparable prefix, or a separable prefix followed by
// an inseparable one (the strong-verb lists of German and Dutch: an entry
// "lopen, o, ie, o" also describes weglopen, verlopen, aanbelopen).
//
// An entry's key is its text before the first comma, untrimmed, compared
// exactly and case-sensitively; the fields after the comma are kept trimmed.
// An empty key never matches. Of several matching entries the one listed
// first wins.
#include "engines/enginekit.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace kit {

struct KeyedEntry {
    QString key;          // text before the first comma, untrimmed
    QString fieldsText;   // text after the first comma, trimmed; "" without a comma
    // The first three comma-separated fields after the key, trimmed and in
    // lower case (A-Z); the third takes everything after the second comma.
    std::array<QString, 3> fields;
};

class KeyedList {
public:
    void build(const QStringList& entries);
    bool isEmpty() const { return m_entries.empty(); }
    const KeyedEntry& entry(int index) const { return m_entries[size_t(index)]; }

    // Index of the first entry whose key equals word; -1 when none.
    int exact(const QString& word) const;

    // Index of the first entry whose key equals word or ends it, the key
    // occurring nowhere earlier in word, and the part before it being a
    // separable prefix, an inseparable prefix (the longest one it ends in),
    // or a separable prefix followed by that inseparable one; -1 when none.
    int behindPrefixes(const QString& word, const EntrySet& separable, const EntrySet& inseparable) const;

private:
    std::vector<KeyedEntry> m_entries;
    QHash<QString, int> m_byKey;          // key -> first entry with that key
    std::vector<qsizetype> m_keyLengths;  // distinct key lengths, shortest first
};

// Splits an entry into key and fields (see KeyedEntry).
KeyedEntry splitKeyedEntry(const QString& entry);

// Whether front, the part of a word before a listed key, is made of
// prefixes: a separable one, an inseparable one, or both in that order.
bool isPrefixChain(const QString& word, qsizetype front, const EntrySet& separable, const EntrySet& inseparable);

} // namespace kit
