// Which page of the Italian verb-table help explains the pattern of a verb.
#include "engines/italian.h"

#include "engines/topickit.h"

QString funcPatternPageIta(const TTopicFacts& f)
{
    QString page = topic::romanceBase(f, {{"ARE", "are"}, {"ERE", "ere"}, {"IRE", "ire"}, {"IRE (isc)", "ire2"}});
    topic::rewriteEquals(page, {{u"acere/iacere", u"acere"}, {u"care/gare", u"care"}, {u"(e)mpire", u"empire"},
                         {u"ergere1", u"ergere"}, {u"ergere2", u"ergere"}, {u"figgere1", u"figgere"},
                         {u"figgere2", u"figgere"}, {u"esigere", u"igere"}, {u"transigere", u"igere"},
                         {u"riaprire", u"aprire"}, {u"riandare", u"andare"}, {u"riavere", u"avere"}, {u"riessere", u"essere"},
                         {u"ascondere", u"nascondere"}, {u"recere", u"ere"}, {u"lucere", u"ere"}, {u"vigere", u"ere"},
                         {u"tangere", u"gere"}, {u"rivolere", u"volere"}, {u"contraddire", u"benedire"}, {u"disdire", u"benedire"},
                         {u"indire", u"benedire"}, {u"interdire", u"benedire"}, {u"maledire", u"benedire"},
                         {u"predire", u"benedire"}, {u"richiedere", u"chiedere"}, {u"ridare", u"dare"},
                         {u"addire", u"dire"}, {u"ridire", u"dire"}, {u"(d)evolvere", u"evolvere"},
                         {u"sottostare", u"stare"}, {u"ricucire", u"cucire"},
                         {u"scucire", u"cucire"}, {u"mescere", u"ere"}, {u"pascere", u"ere"}});
    return page;
}
