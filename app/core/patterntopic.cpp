#include "app/core/patterntopic.h"

#include "language/strutil.h"
#include "engines/langmodule.h"

QString funcGetPatternTopic(int Lang, const QString& Verb)
{
    if (Lang < 0 || Lang >= LanguageCount) return QString();
    const TLanguage lang = TLanguage(Lang);
    if (!funcConjugate(lang, Verb, false, false, true)) return QString();
    TTopicFacts f;
    f.verb = Verb;
    f.patternKey = PatternKey;
    f.conjugationGroup = ConjugationGroup;
    f.buildPassive = BuildPassive;
    f.reflexive = lastVerbReflexive(lang);
    f.specials = str::trim(funcGetSpecials(lang, Verb));
    return QStringLiteral("IDH_") + LanguageSuffixes[lang] + QLatin1Char('_') + funcPatternPage(lang, f);
}
