// Which page of the Latin verb-table help explains the pattern of a verb.
#include "engines/latein.h"

#include "engines/topickit.h"

namespace {

using topic::ModelName;

// Latin base verbs of compounds; the page carries the voice suffix.
const char16_t* const LatinCompoundBases[] = {
    u"cedere",
    u"cipere",
    u"currere",
    u"dicere",
    u"ducere",
    u"facere",
    u"ficere",
    u"figere",
    u"fodere",
    u"fringere",
    u"fundere",
    u"iungere",
    u"ludere",
    u"mittere",
    u"pellere",
    u"petere",
    u"picere",
    u"ponere",
    u"primere",
    u"rumpere",
    u"scendere",
    u"scindere",
    u"scribere",
    u"sentire",
    u"sidere",
    u"solvere",
    u"sternere",
    u"stituere",
    u"stringere",
    u"struere",
    u"sumere",
    u"tegere",
    u"tendere",
    u"texere",
    u"trahere",
    u"vehere",
    u"vellere",
    u"venire",
    u"vertere",
    u"volvere",
};

} // namespace

QString TLatinEngine::patternPage(const TTopicFacts& f) const
{
    const QString s = f.buildPassive ? QStringLiteral("2") : QStringLiteral("1");
    const QString& key = f.patternKey;
    const QString& verb = f.verb;
    if (topic::oneOf(verb, {u"hortari", u"vereri", u"aggredi", u"elabi", u"moliri"})) return verb;
    if (topic::oneOf(key, {u"audere", u"solere", u"fidere", u"reverti"})) return key;
    const QString shortVoc = QStringLiteral("regular_kurzvok. i-Konj.");
    const QString cons = QStringLiteral("regular_konsonant. Konj.");
    if (topic::oneOf(key, {u"regular_ari", u"regular_eri", u"regular_iri"}) || ((key == shortVoc || key == cons) && m_result.latin.deponent))
        return QStringLiteral("common_5");
    if (topic::oneOf(key, {u"regular_are", u"regular_ere", u"regular_ire"})) return key + s;
    if (key == shortVoc) return QStringLiteral("regular_shortvoc") + s;
    if (key == cons) return QStringLiteral("regular_cons") + s;
    if (topic::listed(LatinCompoundBases, key)) return key + s;
    if (verb == QLatin1String("esse") || key == QLatin1String("esse")) return QStringLiteral("esse");
    if (verb == QLatin1String("ferre") || key == QLatin1String("ferre")) return QStringLiteral("ferre") + s;
    if (key == QLatin1String("fieri")) return QStringLiteral("fieri");
    if (verb == QLatin1String("ire") || key == QLatin1String("ire")) return QStringLiteral("ire");
    if (topic::oneOf(key, {u"malle", u"nolle", u"odisse", u"posse", u"prodesse", u"velle"})) return key;
    // The other defectives with a perfect only are shown with odisse.
    if (topic::oneOf(key, {u"coepisse", u"meminisse"})) return QStringLiteral("odisse");
    static const std::pair<const char16_t*, const char16_t*> lists[] = {
        {u"irregular_are", u"list_are"}, {u"irregular_ere", u"list_ere"},
        {u"irregular_kurzvok. i-Konj.", u"list_shortvoc"}, {u"irregular_konsonant. Konj.", u"list_cons"},
        {u"irregular_ire", u"list_ire"}, {u"list_esse", u"list_esse"}, {u"list_ferre", u"list_ferre"}};
    for (const auto& [k, p] : lists)
        if (key == topic::q(k)) return topic::q(p);
    return f.specials;
}
