#include "tables/core/pattern.h"

#include "appcore/verbset.h"
#include "engines/langmodule.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "language/verbext.h"


TPatternBuilder patternBuilderGer();
TPatternBuilder patternBuilderDut();
TPatternBuilder patternBuilderEng();
TPatternBuilder patternBuilderFra();
TPatternBuilder patternBuilderIta();
TPatternBuilder patternBuilderPor();
TPatternBuilder patternBuilderSpa();
TPatternBuilder patternBuilderLat();

TPatternBuilder patternBuilder(TLanguage lang)
{
    switch (lang) {
    case lgGer: return patternBuilderGer();
    case lgDut: return patternBuilderDut();
    case lgEng: return patternBuilderEng();
    case lgFra: return patternBuilderFra();
    case lgIta: return patternBuilderIta();
    case lgPor: return patternBuilderPor();
    case lgSpa: return patternBuilderSpa();
    case lgLat: return patternBuilderLat();
    }
    return nullptr;
}

TPersonSet patternPersons(TLanguage lang, int mode, int tense)
{
    return languageDescription(lang).personsOf(mode, tense);
}

bool patternAvailable(TLanguage lang) { return engineAvailable(lang) && patternBuilder(lang); }

void TPatternContext::irregular(int p, const QString& x) const
{
    // A cell the verb lacks (no imperative of nascere, poder) is no
    // irregular form: its line is "-", as in the table.
    const bool lacking = x == QLatin1String("-");
    out.marks[p] = !lacking;
    out.lines[p] = rq.showIrregular || lacking ? x : uiTexts().Irregular;
}

bool funcBuildPattern(const TVerbSet& verbs, TLanguage lang, const TPatternRequest& rq, TPatternResult& out)
{
    out.lines = {};
    out.marks = {};
    const TPatternBuilder build = patternBuilder(lang);
    // A reload may have left a smaller set than the question was asked from.
    if (!build || rq.verbIndex < 0 || rq.verbIndex >= verbs.VerbLists[lang].size()) return false;
    if (rq.mode < 0 || rq.mode >= ModeCount || rq.tense < 0 || rq.tense >= TenseCount) return false;
    const QString verb = verbs.VerbLists[lang][rq.verbIndex];
    TConjugationRequest asked;
    asked.verb = verb;
    asked.voice = rq.voice;
    asked.masculine = rq.masculine;
    asked.withPattern = true;
    const TConjugation& conj = conjugateVerb(lang, asked);
    if (!conj.ok) return false;
    out.verb = verb;
    out.description = conj.pattern().Description;
    build(conj, rq, out);
    // A cell the verb lacks by its meaning (the first persons of a verb of
    // the third person only, the imperative of one nobody is told to do)
    // has the line "-", as in its table, though its endings are regular.
    for (int p = 0; p < PersonCount; ++p)
        if (funcFormView(lang, rq.mode, rq.tense, p).trimmed() == u"-") {
            out.lines[p] = QStringLiteral("-");
            out.marks[p] = false;
        }
    return true;
}
