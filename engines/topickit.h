#pragma once
// Helpers of the engines' verb-table page rules: model-verb lists, lists of
// names, and the base page of the Romance engines.
#include "engines/langmodule.h"

#include <QString>
#include <initializer_list>
#include <utility>

namespace topic {

struct ModelName {
    const char16_t* name;
    bool alsoByVerb;   // the page applies when the verb itself is this name
};

inline QString q(const char16_t* s) { return QString::fromUtf16(s); }

// The model whose name is the pattern key (or the verb, where marked); "" when none.
template <size_t N>
QString modelPage(const ModelName (&models)[N], const TTopicFacts& f)
{
    for (const ModelName& m : models) {
        const QString name = q(m.name);
        if (f.patternKey == name || (m.alsoByVerb && f.verb == name)) return name;
    }
    return QString();
}

template <size_t N>
bool listed(const char16_t* const (&names)[N], const QString& s)
{
    for (const char16_t* n : names)
        if (s == q(n)) return true;
    return false;
}

bool oneOf(const QString& s, std::initializer_list<const char16_t*> names);

// The first occurrence of x in key stands at its end.
bool endsInFirst(const QString& key, const QString& x);

// French, Italian, Portuguese, Spanish: the specials text, the group of a
// regular verb, or the model of a verb that is a model itself; without "~".
QString romanceBase(const TTopicFacts& f, std::initializer_list<std::pair<const char*, const char*>> groups);

using Rewrite = std::pair<const char16_t*, const char16_t*>;

// The first rule whose text equals the page (or that the page contains)
// replaces it; false when none applies.
bool rewriteEquals(QString& page, std::initializer_list<Rewrite> rules);
bool rewriteContains(QString& page, std::initializer_list<Rewrite> rules);

} // namespace topic
