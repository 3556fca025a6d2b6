// Which page of the Dutch verb-table help explains the pattern of a verb.
#include "engines/dutch.h"

#include "engines/topickit.h"

namespace {

using topic::ModelName;

// Base verbs tried before anything else in funcPatternPageDut. The entries marked true begin with
// be-, ge-, her-, ont-, ver- or wan-; geven and bergen are false although they start with the same
// letters. The rows are alphabetical except that ontmoeten and vermogen stand directly ahead of
// moeten and mogen, the verbs they end in.
const ModelName DutchModels[] = {
    {u"antwoorden", false},
    {u"bederven", true},
    {u"beginnen", true},
    {u"benijden", true},
    {u"bergen", false},
    {u"betalen", true},
    {u"bidden", false},
    {u"bijten", false},
    {u"binden", false},
    {u"blinken", false},
    {u"breken", false},
    {u"brengen", false},
    {u"buigen", false},
    {u"denken", false},
    {u"doen", false},
    {u"dragen", false},
    {u"dringen", false},
    {u"drinken", false},
    {u"dromen", false},
    {u"drukken", false},
    {u"dunken", false},
    {u"duren", false},
    {u"dwingen", false},
    {u"eten", false},
    {u"gaan", false},
    {u"gebeuren", true},
    {u"gebruiken", true},
    {u"geloven", true},
    {u"genezen", true},
    {u"geven", false},
    {u"glimmen", false},
    {u"graven", false},
    {u"grijpen", false},
    {u"halen", false},
    {u"hangen", false},
    {u"hebben", false},
    {u"heffen", false},
    {u"helpen", false},
    {u"herinneren", true},
    {u"horen", false},
    {u"houden", false},
    {u"houwen", false},
    {u"kiezen", false},
    {u"klimmen", false},
    {u"klinken", false},
    {u"koken", false},
    {u"komen", false},
    {u"kopen", false},
    {u"krijgen", false},
    {u"kunnen", false},
    {u"laten", false},
    {u"leggen", false},
    {u"lezen", false},
    {u"liggen", false},
    {u"lopen", false},
    {u"maken", false},
    {u"meten", false},
    {u"ontmoeten", true},
    {u"moeten", false},
    {u"vermogen", true},
    {u"mogen", false},
    {u"nemen", false},
    {u"openen", false},
    {u"praten", false},
    {u"roepen", false},
    {u"schenken", false},
    {u"scheren", false},
    {u"schrijven", false},
    {u"schrikken", false},
    {u"schrinken", false},
    {u"slaan", false},
    {u"slapen", false},
    {u"sluiten", false},
    {u"smelten", false},
    {u"spinnen", false},
    {u"spreken", false},
    {u"springen", false},
    {u"staan", false},
    {u"steken", false},
    {u"stelen", false},
    {u"sterven", false},
    {u"stinken", false},
    {u"treden", false},
    {u"treffen", false},
    {u"trekken", false},
    {u"vallen", false},
    {u"vangen", false},
    {u"varen", false},
    {u"vechten", false},
    {u"vergeten", true},
    {u"verliezen", true},
    {u"vinden", false},
    {u"vlechten", false},
    {u"vragen", false},
    {u"vriezen", false},
    {u"wanhopen", true},
    {u"wegen", false},
    {u"werken", false},
    {u"werpen", false},
    {u"weten", false},
    {u"willen", false},
    {u"winden", false},
    {u"wonen", false},
    {u"worden", false},
    {u"wreken", false},
    {u"zeggen", false},
    {u"zenden", false},
    {u"zieden", false},
    {u"zien", false},
    {u"zijn", false},
    {u"zingen", false},
    {u"zinken", false},
    {u"zitten", false},
    {u"zoeken", false},
    {u"zullen", false},
    {u"zwellen", false},
    {u"zwemmen", false},
    {u"zwinden", false},
};

} // namespace

// Returns a page name, or an empty string when no page fits. The tests run from the most specific
// to the most general and the first hit returns, so their order is a ranking: a verb with its own
// model page never reaches the ablaut codes, and a strong verb never reaches the spelling tests
// below them.
QString funcPatternPageDut(const TTopicFacts& f, const TTopicFactsDut& d)
{
    const QString model = topic::modelPage(DutchModels, f);
    if (!model.isEmpty()) return model;
    const QString& code = d.ablautCode;
    // The code must match a listed one in full: "2a" gives "exmp2a", while a bare "2" matches
    // nothing. A code outside this list does not end the search; with "4" the strong test below
    // can still give "exmp4".
    if (d.ablautClass) {
        for (const char* c : {"1", "2a", "2b"})
            if (code == QLatin1String(c)) return QStringLiteral("exmp") + code;
    }
    if (d.strong) {
        for (const char* c : {"3a", "3b", "4", "5a", "5b", "6", "7"})
            if (code == QLatin1String(c)) return QStringLiteral("exmp") + code;
        // Each strong verb returns by this point, so an unlisted or empty code gives the
        // collective page instead of falling through to the spelling pages.
        return QStringLiteral("exmp8");
    }
    // Several of these flags may be set at once and the earliest test decides: with both vToF and
    // kofschipT set the result is "exmp10a", not "exmp9".
    if (d.vToF) return QStringLiteral("exmp10a");
    if (d.zToS) return QStringLiteral("exmp11a");
    if (d.consonantHalving) return QStringLiteral("exmp14a");
    if (d.kofschipT) return QStringLiteral("exmp9");
    if (d.stemEndsT) return QStringLiteral("exmp15");
    if (d.stemEndsD) return QStringLiteral("exmp16");
    // Returning here means that vowelDoubling only counts for verbs with hasGe set.
    if (!d.hasGe) return QStringLiteral("exmp17");
    if (d.vowelDoubling) {
        for (const char* e : {"eren", "elen", "enen"})
            if (topic::endsInFirst(f.patternKey, QLatin1String(e))) return QStringLiteral("exmp13");
        return QStringLiteral("exmp12");
    }
    // Reached only when no model, class or spelling flag applied.
    if (f.conjugationGroup == QLatin1String("EN")) return QStringLiteral("regular_en");
    return QString();
}
