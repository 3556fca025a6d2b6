#pragma once
// Look-up indexes over the English settings sections, so that a conjugation
// never scans a section list. Built when the sections are loaded and rebuilt
// on first use whenever a section list was replaced since.
#include "engines/english.h"

#include "engines/enginekit.h"

#include <QHash>
#include <QString>
#include <vector>

namespace engindex {

// One entry of an irregular list, split: "go, went, gone".
struct IrregularEntry {
    QString past;         // second field, trimmed
    QString participle;   // everything after the second comma, trimmed
};

// An irregular list keyed by its first field: the entry lower-cased, up to
// its first comma, untrimmed. The first entry of equal keys wins.
struct IrregularList {
    std::vector<IrregularEntry> entries;
    QHash<QString, int> byInfinitive;
    void build(const QStringList& list);
    const IrregularEntry* find(const QString& infinitive) const
    {
        const auto it = byInfinitive.constFind(infinitive);
        return it == byInfinitive.constEnd() ? nullptr : &entries[size_t(it.value())];
    }
};

struct Index {
    IrregularList irregular, irregularUS;
    kit::EntrySet alwaysIse, doubleConsonant;
};

// The index of the current englishData().sectionLists.
const Index& current();

} // namespace engindex
