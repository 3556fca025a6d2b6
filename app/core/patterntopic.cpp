#include "app/core/patterntopic.h"

#include "app/core/routines.h"
#include "app/core/strutil.h"
#include "engines/german.h"
#include "engines/langmodule.h"

#include <initializer_list>

namespace {

struct ModelName {
    const char16_t* name;
    bool alsoByVerb;   // the page applies when the verb itself is this name
};

QString q(const char16_t* s) { return QString::fromUtf16(s); }

// German model verbs; the page is the name without umlauts and ß.
const ModelName GermanModels[] = {
    {u"abhauen", true},
    {u"befehlen", true},
    {u"beginnen", true},
    {u"beißen", false},
    {u"bergen", false},
    {u"bersten", false},
    {u"bitten", false},
    {u"blasen", false},
    {u"bleiben", false},
    {u"braten", false},
    {u"brechen", false},
    {u"brennen", false},
    {u"bringen", false},
    {u"denken", false},
    {u"dreschen", false},
    {u"dürfen", false},
    {u"empfehlen", true},
    {u"erlöschen", true},
    {u"erschrecken", true},
    {u"essen", false},
    {u"fahren", false},
    {u"fallen", false},
    {u"fangen", false},
    {u"fechten", false},
    {u"finden", false},
    {u"flechten", false},
    {u"fliegen", false},
    {u"fliehen", false},
    {u"fließen", false},
    {u"fressen", false},
    {u"frieren", false},
    {u"gebären", true},
    {u"geben", false},
    {u"gehen", false},
    {u"gelten", false},
    {u"geschehen", true},
    {u"gewinnen", true},
    {u"glimmen", false},
    {u"graben", false},
    {u"greifen", false},
    {u"haben", false},
    {u"halten", false},
    {u"hängen", false},
    {u"hauen", false},
    {u"heben", false},
    {u"heißen", false},
    {u"helfen", false},
    {u"kennen", false},
    {u"klimmen", false},
    {u"kommen", false},
    {u"können", false},
    {u"laden", false},
    {u"lassen", false},
    {u"laufen", false},
    {u"leiden", false},
    {u"lesen", false},
    {u"liegen", false},
    {u"lügen", false},
    {u"mahlen", false},
    {u"messen", false},
    {u"mögen", false},
    {u"müssen", false},
    {u"nehmen", false},
    {u"nennen", false},
    {u"quellen", false},
    {u"raten", false},
    {u"reißen", false},
    {u"rennen", false},
    {u"riechen", false},
    {u"salzen", false},
    {u"saufen", false},
    {u"schallen", false},
    {u"schelten", false},
    {u"schlafen", false},
    {u"schlagen", false},
    {u"schließen", false},
    {u"schmelzen", false},
    {u"schneiden", false},
    {u"schrecken", false},
    {u"schreiben", false},
    {u"schwellen", false},
    {u"schwimmen", false},
    {u"sehen", false},
    {u"sein", true},
    {u"senden", false},
    {u"sieden", false},
    {u"singen", false},
    {u"sitzen", false},
    {u"sollen", false},
    {u"spalten", false},
    {u"sprechen", false},
    {u"stechen", false},
    {u"stehen", false},
    {u"stehlen", false},
    {u"sterben", false},
    {u"stoßen", false},
    {u"tragen", false},
    {u"treffen", false},
    {u"treten", false},
    {u"triefen", false},
    {u"trinken", false},
    {u"tun", true},
    {u"verderben", true},
    {u"vergessen", true},
    {u"verlieren", true},
    {u"verlöschen", true},
    {u"wachsen", false},
    {u"waschen", false},
    {u"wenden", false},
    {u"werben", false},
    {u"werden", false},
    {u"werfen", false},
    {u"wissen", false},
    {u"wollen", false},
    {u"ziehen", false},
};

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

const char16_t* const EnglishModels[] = {
    u"awake",
    u"become",
    u"begin",
    u"bet",
    u"break",
    u"bring",
    u"build",
    u"burn",
    u"buy",
    u"catch",
    u"choose",
    u"come",
    u"cost",
    u"cut",
    u"do",
    u"draw",
    u"dream",
    u"drink",
    u"drive",
    u"eat",
    u"fall",
    u"feel",
    u"fight",
    u"find",
    u"forbid",
    u"forget",
    u"forgive",
    u"freeze",
    u"get",
    u"give",
    u"go",
    u"grow",
    u"hear",
    u"hide",
    u"hit",
    u"hold",
    u"hurt",
    u"keep",
    u"know",
    u"lay",
    u"learn",
    u"leave",
    u"let",
    u"lie",
    u"lose",
    u"make",
    u"mean",
    u"meet",
    u"pay",
    u"put",
    u"quit",
    u"read",
    u"ring",
    u"rise",
    u"run",
    u"say",
    u"see",
    u"sit",
    u"sleep",
    u"speak",
    u"stand",
    u"take",
    u"teach",
    u"tell",
    u"think",
    u"understand",
    u"wear",
    u"win",
    u"write",
};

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

template <size_t N>
QString modelPage(const ModelName (&models)[N], const TPatternFacts& f)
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

bool oneOf(const QString& s, std::initializer_list<const char16_t*> names)
{
    for (const char16_t* n : names)
        if (s == q(n)) return true;
    return false;
}

// The first occurrence of x in key stands at its end.
bool endsInFirst(const QString& key, const QString& x)
{
    const int p = str::pos(x, key);
    return p > 0 && p == key.size() - x.size() + 1;
}

QString germanPage(const TPatternFacts& f)
{
    const QString model = modelPage(GermanModels, f);
    if (!model.isEmpty()) return funcReplaceUmlauts(model);
    const auto& s = f.spellingGer;
    const bool strong = f.strongGer;
    if (strong && (s[sgSSToSz] || s[sgCK])) return QStringLiteral("exmp7");
    if (strong && s[sgSzToSS]) return QStringLiteral("exmp8");
    if (s[sgE4]) return QStringLiteral("exmp4");
    if (s[sgE3]) return QStringLiteral("exmp3");
    if (s[sgE2]) return QStringLiteral("exmp2");
    if (s[sgE1]) return QStringLiteral("exmp1");
    if (strong && (s[sgFF] || s[sgLL] || s[sgMM] || s[sgTT])) return QStringLiteral("exmp6");
    if (strong && (s[sgPlusF] || s[sgPlusT])) return QStringLiteral("exmp5");
    if (s[sgIeren]) return QStringLiteral("exmp10");
    if (s[sgS]) return QStringLiteral("exmp9");
    if (strong) return QStringLiteral("idx3");
    if (f.conjugationGroup == QLatin1String("EN")) return QStringLiteral("regular_en");
    if (f.conjugationGroup == QLatin1String("(EL)N")) return QStringLiteral("regular_eln");
    if (f.conjugationGroup == QLatin1String("(ER)N")) return QStringLiteral("regular_ern");
    return QString();
}

QString dutchPage(const TPatternFacts& f)
{
    const QString model = modelPage(DutchModels, f);
    if (!model.isEmpty()) return model;
    const QString& code = f.ablautCodeDut;
    if (f.ablautClassDut) {
        for (const char* c : {"1", "2a", "2b"})
            if (code == QLatin1String(c)) return QStringLiteral("exmp") + code;
    }
    if (f.strongDut) {
        for (const char* c : {"3a", "3b", "4", "5a", "5b", "6", "7"})
            if (code == QLatin1String(c)) return QStringLiteral("exmp") + code;
        return QStringLiteral("exmp8");
    }
    if (f.vToF) return QStringLiteral("exmp10a");
    if (f.zToS) return QStringLiteral("exmp11a");
    if (f.consonantHalving) return QStringLiteral("exmp14a");
    if (f.kofschipT) return QStringLiteral("exmp9");
    if (f.stemEndsT) return QStringLiteral("exmp15");
    if (f.stemEndsD) return QStringLiteral("exmp16");
    if (!f.hasGe) return QStringLiteral("exmp17");
    if (f.vowelDoubling) {
        for (const char* e : {"eren", "elen", "enen"})
            if (endsInFirst(f.patternKey, QLatin1String(e))) return QStringLiteral("exmp13");
        return QStringLiteral("exmp12");
    }
    if (f.conjugationGroup == QLatin1String("EN")) return QStringLiteral("regular_en");
    return QString();
}

QString englishPage(const TPatternFacts& f)
{
    const QString& sp = f.specials;
    const QString& key = f.patternKey;
    if (oneOf(key, {u"be", u"have", u"can", u"may", u"must", u"shall", u"will"})) return QStringLiteral("common_") + key;
    if (listed(EnglishModels, key)) return key;
    if (sp == QLatin1String("strong verb") || sp == QLatin1String("starkes Verb")) return QStringLiteral("idx3");
    static const std::pair<const char*, const char*> rules[] = {
        {"cons x2", "rule6"}, {"(ise)", "rule5"}, {"(y,ie)", "rule4"}, {"(ie,y)", "rule3"}, {"~es", "rule2"}, {"~e", "rule1"}};
    for (const auto& [text, page] : rules)
        if (str::contains(sp, QLatin1String(text))) return QLatin1String(page);
    if (sp == QLatin1String("-")) return QStringLiteral("regular");
    return sp;
}

// French, Italian, Portuguese, Spanish: the specials text, the group of a
// regular verb, or the model of a verb that is a model itself.
QString romanceBase(const TPatternFacts& f, std::initializer_list<std::pair<const char*, const char*>> groups)
{
    QString page = f.specials;
    if (page == UiTexts.IrregularVerb) {
        page = f.patternKey;
    } else if (page == QLatin1String("-")) {
        for (const auto& [group, p] : groups)
            if (f.conjugationGroup == QLatin1String(group)) { page = QLatin1String(p); break; }
    }
    return str::replaceAll(page, QStringLiteral("~"), QString());
}

using Rewrite = std::pair<const char16_t*, const char16_t*>;

// The first rule whose text equals the page decides.
bool rewriteEquals(QString& page, std::initializer_list<Rewrite> rules)
{
    for (const auto& [from, to] : rules)
        if (page == q(from)) { page = q(to); return true; }
    return false;
}

bool rewriteContains(QString& page, std::initializer_list<Rewrite> rules)
{
    for (const auto& [from, to] : rules)
        if (str::contains(page, q(from))) { page = q(to); return true; }
    return false;
}

QString frenchPage(const TPatternFacts& f)
{
    QString page = romanceBase(f, {{"ER", "er"}, {"RE", "re"}, {"IR", "ir"}, {"IR (finir)", "ir2"}});
    if (page == QStringLiteral("croître"))
        return f.patternKey == QStringLiteral("croître") ? QStringLiteral("croitre2") : QStringLiteral("croitre");
    rewriteEquals(page, {{u"e..er", u"eer"}, {u"é..er", u"eer2"}, {u"aître", u"aitre"}, {u"être", u"etre"},
                         {u"gésir", u"gesir"}, {u"haïr", u"hair"}, {u"naître", u"naitre"}, {u"prévoir", u"prevoir"},
                         {u"quérir", u"querir"}, {u"redevoir", u"devoir"}, {u"repleuvoir", u"pleuvoir"},
                         {u"resavoir", u"savoir"}, {u"vêtir", u"vetir"}});
    return page;
}

QString italianPage(const TPatternFacts& f)
{
    QString page = romanceBase(f, {{"ARE", "are"}, {"ERE", "ere"}, {"IRE", "ire"}, {"IRE (isc)", "ire2"}});
    rewriteEquals(page, {{u"acere/iacere", u"acere"}, {u"care/gare", u"care"}, {u"(e)mpire", u"empire"},
                         {u"ergere1", u"ergere"}, {u"ergere2", u"ergere"}, {u"figgere1", u"figgere"},
                         {u"figgere2", u"figgere"}, {u"esigere", u"igere"}, {u"transigere", u"igere"},
                         {u"riaprire", u"aprire"}, {u"contraddire", u"benedire"}, {u"disdire", u"benedire"},
                         {u"indire", u"benedire"}, {u"interdire", u"benedire"}, {u"maledire", u"benedire"},
                         {u"predire", u"benedire"}, {u"richiedere", u"chiedere"}, {u"ridare", u"dare"},
                         {u"addire", u"dire"}, {u"ridire", u"dire"}, {u"(d)evolvere", u"evolvere"},
                         {u"sottostare", u"stare"}});
    return page;
}

QString portuguesePage(const TPatternFacts& f)
{
    QString page = romanceBase(f, {{"AR", "ar"}, {"ER", "er"}, {"IR", "ir"}});
    if (f.patternKey == QLatin1String("ir")) return QStringLiteral("ir2");
    if (rewriteContains(page, {{u"ar_accent", u"araccent"}, {u"ir_accent", u"iraccent"}, {u"e..ir 1", u"eir1"},
                               {u"e..ir 2", u"eir2"}, {u"ir (o,u)", u"irou"}, {u"ir (u,o)", u"iruo"}}))
        return page;
    rewriteEquals(page, {{u"car", u"car1"}, {u"çar", u"car2"}, {u"cer/cir", u"cercir"}, {u"ger/gir", u"gergir"},
                         {u"guar/quar", u"guarquar"}, {u"por/pôr", u"por"}});
    return page;
}

QString spanishPage(const TPatternFacts& f)
{
    QString page = romanceBase(f, {{"AR", "ar"}, {"ER", "er"}, {"IR", "ir"}});
    const QString& key = f.patternKey;
    static const std::pair<const char*, const char*> byKey[] = {
        {"aburrirse", "aburrirse"}, {"decir", "decir1"}, {"ir", "ir2"}, {"unir", "unir"}, {"ver", "ver1"}};
    for (const auto& [k, p] : byKey)
        if (key == QLatin1String(k)) return QLatin1String(p);
    if (rewriteContains(page, {{u"e+ar", u"earx"}, {u"i+ar", u"iarx"}, {u"o+ar", u"oarx"}, {u"u+ar", u"uarx"},
                               {u"e+er", u"eerx"}, {u"o+er", u"oerx"}, {u"e+ir (1)", u"eirx1"},
                               {u"e+ir (2)", u"eirx2"}, {u"o+ir", u"oirx"}, {u"u+ir", u"uirx"}}))
        return page;
    if (str::contains(page, QStringLiteral("a/e/ocer"))) {
        if (endsInFirst(key, QStringLiteral("acer"))) return QStringLiteral("acer");
        if (endsInFirst(key, QStringLiteral("ecer"))) return QStringLiteral("ecer");
        if (endsInFirst(key, QStringLiteral("escer"))) return QStringLiteral("ecer");
        if (endsInFirst(key, QStringLiteral("ocer"))) return QStringLiteral("ocer");
        return page;
    }
    rewriteContains(page, {{u"eír", u"eir"}, {u"uir/üir", u"uir"}, {u"decir", u"decir2"}, {u"embaír", u"embair"},
                           {u"oír", u"oir"}, {u"olver", u"olver"}, {u"tañer", u"taner"}, {u"ver", u"ver2"}});
    return page;
}

QString latinPage(const TPatternFacts& f)
{
    const QString s = f.buildPassive ? QStringLiteral("2") : QStringLiteral("1");
    const QString& key = f.patternKey;
    const QString& verb = f.verb;
    if (oneOf(verb, {u"hortari", u"vereri", u"aggredi", u"elabi", u"moliri"})) return verb;
    if (oneOf(key, {u"audere", u"solere", u"fidere", u"reverti"})) return key;
    const QString shortVoc = QStringLiteral("regular_kurzvok. i-Konj.");
    const QString cons = QStringLiteral("regular_konsonant. Konj.");
    if (oneOf(key, {u"regular_ari", u"regular_eri", u"regular_iri"}) || ((key == shortVoc || key == cons) && f.deponentLat))
        return QStringLiteral("common_5");
    if (oneOf(key, {u"regular_are", u"regular_ere", u"regular_ire"})) return key + s;
    if (key == shortVoc) return QStringLiteral("regular_shortvoc") + s;
    if (key == cons) return QStringLiteral("regular_cons") + s;
    if (listed(LatinCompoundBases, key)) return key + s;
    if (verb == QLatin1String("esse") || key == QLatin1String("esse")) return QStringLiteral("esse");
    if (verb == QLatin1String("ferre") || key == QLatin1String("ferre")) return QStringLiteral("ferre") + s;
    if (key == QLatin1String("fieri")) return QStringLiteral("fieri");
    if (verb == QLatin1String("ire") || key == QLatin1String("ire")) return QStringLiteral("ire");
    if (oneOf(key, {u"malle", u"nolle", u"odisse", u"posse", u"prodesse", u"velle"})) return key;
    static const std::pair<const char16_t*, const char16_t*> lists[] = {
        {u"irregular_are", u"list_are"}, {u"irregular_ere", u"list_ere"},
        {u"irregular_kurzvok. i-Konj.", u"list_shortvoc"}, {u"irregular_konsonant. Konj.", u"list_cons"},
        {u"irregular_ire", u"list_ire"}, {u"list_esse", u"list_esse"}, {u"list_ferre", u"list_ferre"}};
    for (const auto& [k, p] : lists)
        if (key == q(k)) return q(p);
    return f.specials;
}

// Reads what the engine of lang left about its last verb.
TPatternFacts collectFacts(TLanguage lang, const QString& verb)
{
    TPatternFacts f;
    f.verb = verb;
    f.patternKey = PatternKey;
    f.conjugationGroup = ConjugationGroup;
    f.buildPassive = BuildPassive;
    f.reflexive = lastVerbReflexive(lang);
    f.specials = str::trim(funcGetSpecials(lang, verb));
    switch (lang) {
    case lgGer:
        f.strongGer = StrongVerbGer;
        f.spellingGer = SpellingFlagsGer;
        break;
    // The Dutch ablaut and spelling facts and the Latin deponent flag are
    // read here from their engines' state once those engines are built; their
    // stand-ins conjugate nothing, so no page is chosen for them yet.
    default:
        break;
    }
    return f;
}

} // namespace

QString funcPatternPage(TLanguage lang, const TPatternFacts& f)
{
    if (lang != lgLat) {
        if (f.reflexive) return QStringLiteral("common_reflx_example");
        if (f.buildPassive) return QStringLiteral("common_pass_example");
    }
    switch (lang) {
    case lgGer: return germanPage(f);
    case lgDut: return dutchPage(f);
    case lgEng: return englishPage(f);
    case lgFra: return frenchPage(f);
    case lgIta: return italianPage(f);
    case lgPor: return portuguesePage(f);
    case lgSpa: return spanishPage(f);
    case lgLat: return latinPage(f);
    }
    return QString();
}

QString funcGetPatternTopic(int Lang, const QString& Verb)
{
    if (Lang < 0 || Lang >= LanguageCount) return QString();
    const TLanguage lang = TLanguage(Lang);
    if (!funcConjugate(lang, Verb, false, false, true)) return QString();
    return QStringLiteral("IDH_") + LanguageSuffixes[lang] + QLatin1Char('_') + funcPatternPage(lang, collectFacts(lang, Verb));
}
