#include "appcore/patterntopic.h"

#include "language/strutil.h"
#include "engines/langmodule.h"

QString funcGetPatternTopic(TLanguage lang, const QString& Verb, TVoice Voice)
{
    if (lang < 0 || lang >= LanguageCount) return QString();
    TConjugationRequest rq;
    rq.verb = Verb;
    rq.voice = Voice;
    const TConjugation& conj = conjugateVerb(lang, rq);
    if (!conj.ok) return QString();
    TTopicFacts f;
    f.verb = Verb;
    f.patternKey = conj.patternKey;
    f.conjugationGroup = conj.conjugationGroup;
    f.buildPassive = conj.voice == vcPassive;
    f.reflexive = conj.reflexive;
    f.specials = str::trim(funcGetSpecials(lang, Verb));
    return QStringLiteral("IDH_") + LanguageSuffixes[lang] + QLatin1Char('_') + funcPatternPage(lang, f);
}
