// Which page of the Spanish verb-table help explains the pattern of a verb.
#include "engines/spanish.h"

#include "engines/topickit.h"
#include "language/strutil.h"

// Exact pattern keys are tried first, then the vowel-plus-ending texts, the -cer group and last
// the single models; the first hit decides.
QString funcPatternPageSpa(const TTopicFacts& f)
{
    QString page = topic::romanceBase(f, {{"AR", "ar"}, {"ER", "er"}, {"IR", "ir"}});
    const QString& key = f.patternKey;
    static const std::pair<const char*, const char*> byKey[] = {
        {"aburrirse", "aburrirse"}, {"decir", "decir1"}, {"ir", "ir2"}, {"unir", "unir"}, {"ver", "ver1"}};
    // These keys win over whatever base page was found: "ver" gives "ver1" here, while a page that
    // merely contains "ver" can become "ver2" below.
    for (const auto& [k, p] : byKey)
        if (key == QLatin1String(k)) return QLatin1String(p);
    if (topic::rewriteContains(page, {{u"e+ar", u"earx"}, {u"i+ar", u"iarx"}, {u"o+ar", u"oarx"}, {u"u+ar", u"uarx"},
                               {u"e+er", u"eerx"}, {u"o+er", u"oerx"}, {u"e+ir (1)", u"eirx1"},
                               {u"e+ir (2)", u"eirx2"}, {u"o+ir", u"oirx"}, {u"u+ir", u"uirx"}}))
        return page;
    if (str::contains(page, QStringLiteral("a/e/ocer"))) {
        if (topic::endsInFirst(key, QStringLiteral("acer"))) return QStringLiteral("acer");
        if (topic::endsInFirst(key, QStringLiteral("ecer"))) return QStringLiteral("ecer");
        // "escer" does not end in "ecer", so it needs its own test to reach the same page.
        if (topic::endsInFirst(key, QStringLiteral("escer"))) return QStringLiteral("ecer");
        if (topic::endsInFirst(key, QStringLiteral("ocer"))) return QStringLiteral("ocer");
        return page;
    }
    // "olver" must stand before "ver", which it contains; otherwise "volver" would get "ver2".
    // With no match the page stays as it is, for example "ar".
    topic::rewriteContains(page, {{u"eír", u"eir"}, {u"uir/üir", u"uir"}, {u"decir", u"decir2"}, {u"embaír", u"embair"},
                           {u"oír", u"oir"}, {u"olver", u"olver"}, {u"tañer", u"taner"}, {u"ver", u"ver2"}});
    return page;
}
