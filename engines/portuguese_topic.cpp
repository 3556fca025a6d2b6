// Which page of the Portuguese verb-table help explains the pattern of a verb.
#include "engines/portuguese.h"

#include "engines/topickit.h"

// Maps the facts of a verb to a page name: pattern key ir gets ir2, and the other verbs go through
// a first rewrite table and, only when that reports no match, through a second.
QString funcPatternPagePor(const TTopicFacts& f)
{
    QString page = topic::romanceBase(f, {{"AR", "ar"}, {"ER", "er"}, {"IR", "ir"}});
    if (f.patternKey == QLatin1String("ir")) return QStringLiteral("ir2");
    if (topic::rewriteContains(page, {{u"ar_accent", u"araccent"}, {u"ir_accent", u"iraccent"}, {u"e..ir 1", u"eir1"},
                               {u"e..ir 2", u"eir2"}, {u"ir (o,u)", u"irou"}, {u"ir (u,o)", u"iruo"}}))
        return page;
    topic::rewriteEquals(page, {{u"car", u"car1"}, {u"çar", u"car2"}, {u"cer/cir", u"cercir"}, {u"ger/gir", u"gergir"},
                         {u"guar/quar", u"guarquar"}, {u"por/pôr", u"por"}});
    return page;
}
