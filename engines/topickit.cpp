/*
 * Turns the facts about a verb into the name of a help page. romanceBase picks the starting name,
 * and the rewrite functions can then replace it in place. They stop at the first rule that fits,
 * so the order of a list matters, and false means the page is unchanged.
 */
#include "engines/topickit.h"

#include "language/strutil.h"
#include "language/uitexts.h"
#include "engines/enginekit.h"

namespace topic {

bool oneOf(const QString& s, std::initializer_list<const char16_t*> names)
{
    for (const char16_t* n : names)
        if (s == q(n)) return true;
    return false;
}

bool endsInFirst(const QString& key, const QString& x) { return kit::endsWithFirstOccurrence(key, x); }

QString romanceBase(const TTopicFacts& f, std::initializer_list<std::pair<const char*, const char*>> groups)
{
    QString page = f.specials;
    if (page == uiTexts().IrregularVerb) {
        page = f.patternKey;
    } else if (page == QLatin1String("-")) {
        // A group that is not listed leaves the page as "-".
        for (const auto& [group, p] : groups)
            if (f.conjugationGroup == QLatin1String(group)) { page = QLatin1String(p); break; }
    }
    return str::replaceAll(page, QStringLiteral("~"), QString());
}

bool rewriteEquals(QString& page, std::initializer_list<Rewrite> rules)
{
    for (const auto& [from, to] : rules)
        if (page == q(from)) { page = q(to); return true; }
    return false;
}

bool rewriteContains(QString& page, std::initializer_list<Rewrite> rules)
{
    // The whole page is replaced, not just the matching part.
    for (const auto& [from, to] : rules)
        if (str::contains(page, q(from))) { page = q(to); return true; }
    return false;
}

} // namespace topic
