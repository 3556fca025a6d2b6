// Which page of the German verb-table help explains the pattern of the verb
// conjugated last: a model verb, a spelling rule, the strong-verb table or
// the regular class.
#include "engines/german.h"

#include "engines/topickit.h"
#include "language/strutil.h"

namespace {

using topic::ModelName;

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

} // namespace

// The tests form a priority list in which the first match returns, so their order is part of the
// result and a reordering changes pages. A strong verb with both sfSZtoSS and sfE1 set gets exmp8,
// because that test comes before the one for sfE1. A named model outranks every spelling flag, and
// the regular class is asked last.
QString funcPatternPageGer(const TTopicFacts& f, bool strong, const std::array<bool, SpellingFlagCountGer>& s)
{
    // An empty answer means that no entry of the table applies, and the choice then falls to the
    // flags.
    const QString model = topic::modelPage(GermanModels, f);
    // The table keeps the real spelling so that it can be compared with verbs; only the finished
    // page name is converted.
    if (!model.isEmpty()) return funcReplaceUmlauts(model);
    // The consonant flags count for strong verbs alone. A verb that is not strong falls through
    // here even with the flag set, and can still match a later test.
    if (strong && (s[sfSStoSZ] || s[sfCKtoK])) return QStringLiteral("exmp7");
    if (strong && s[sfSZtoSS]) return QStringLiteral("exmp8");
    // The four E flags are tested from the highest number down, whether or not the verb is strong.
    // With sfE4 and sfE2 both set the page is exmp4.
    if (s[sfE4]) return QStringLiteral("exmp4");
    if (s[sfE3]) return QStringLiteral("exmp3");
    if (s[sfE2]) return QStringLiteral("exmp2");
    if (s[sfE1]) return QStringLiteral("exmp1");
    // Placed after the E flags, so a strong verb with sfE1 and sfTTtoT gets exmp1 and not exmp6.
    if (strong && (s[sfFFtoF] || s[sfLLtoL] || s[sfMMtoM] || s[sfTTtoT])) return QStringLiteral("exmp6");
    if (strong && (s[sfPlusF] || s[sfPlusT])) return QStringLiteral("exmp5");
    if (s[sfIeren]) return QStringLiteral("exmp10");
    if (s[sfS]) return QStringLiteral("exmp9");
    // Every strong verb still undecided ends here, so the regular pages below are reached only
    // when strong is false.
    if (strong) return QStringLiteral("idx3");
    // The group is compared as literal text, parentheses included. A group other than these three
    // gives a null string, which means no page.
    if (f.conjugationGroup == QLatin1String("EN")) return QStringLiteral("regular_en");
    if (f.conjugationGroup == QLatin1String("(EL)N")) return QStringLiteral("regular_eln");
    if (f.conjugationGroup == QLatin1String("(ER)N")) return QStringLiteral("regular_ern");
    return QString();
}

QString TGermanEngine::patternPage(const TTopicFacts& f) const
{
    // The group and the model facts come from f, but strength and spelling flags come from
    // m_result, so both must describe the same conjugation.
    return funcPatternPageGer(f, m_result.strong, m_result.spellingGer);
}
