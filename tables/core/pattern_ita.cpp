// The Italian pattern builder.
#include "engines/langmodule.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "language/verbext.h"
#include "tables/core/pattern.h"

namespace {
void patternIta(const TConjugation& c, const TPatternRequest& rq, TPatternResult& out)
{
    const TPatternContext ctx{rq, out};
    const TVerbExtension& x = c.pattern();
    const int m = rq.mode, t = rq.tense;
    auto is = [&](int mm, int tt) { return ctx.is(mm, tt); };
    const bool simple = (m == 0 && t <= 3) || is(1, 0) || is(1, 1) || is(2, 0) || is(3, 0) || is(3, 1) || is(4, 0);
    const bool compound = (m == 0 && t >= 4 && t <= 7) || is(1, 2) || is(1, 3) || is(2, 1) || is(4, 1);
    const QString stem = uiTexts().VerbStem;
    // farcela is not reflexive but takes its pronouns as the reflexive verbs do.
    const bool clitics = c.reflexive || !c.reflexiveParticle.isEmpty();
    for (int p = 0; p < PersonCount; ++p) {
        const QString& E = x.Endings[m][t][p];
        const QString& I = x.IrregularForms[m][t][p];
        const QString pron = funcGetPronoun(lgIta, x.Stem, m, p, rq.masculine);
        const QString rp = c.reflexivePronouns[p].trimmed();
        const bool irregularCell = !I.isEmpty() && x.Stem + E != I;
        QString& line = out.lines[p];
        if (c.voice == vcPassive) {
            line = (is(3, 0) || (m == 5 && p == 0)) ? QStringLiteral("-") : pron + E + QStringLiteral(" + Participio Passato");
            continue;
        }
        if (m == 5) {
            if (p == 0) {
                line = QStringLiteral("-");
                continue;
            }
            if (irregularCell) ctx.irregular(p, I);
            else line = stem + QStringLiteral(" + ") + E;
            if (clitics) {
                if (line != QLatin1String("-")) {
                    if (p == 2 || p == 5) line = c.reflexivePronouns[p].trimmed() + QStringLiteral(" + ") + line;
                    else line += funcEnclitic(lgIta, p);
                }
            } else {
                line = pron + line;
            }
        } else if (simple) {
            if (irregularCell) ctx.irregular(p, I);
            else line = stem + QStringLiteral(" + ") + E;
            if (clitics && line != QLatin1String("-")) {
                if (m == 3 || m == 4) line += funcEnclitic(lgIta, 2);
                else line = rp + QStringLiteral(" + ") + line;
            }
            line = pron + line;
        } else if (compound) {
            if (E.isEmpty()) line = QStringLiteral("-");
            else if (clitics && m == 4) line = E.trimmed() + funcEnclitic(lgIta, 2) + QStringLiteral(" + Participio Passato");
            else if (clitics) line = rp + QStringLiteral(" + ") + E + QStringLiteral("+ Participio Passato");
            else line = E + QStringLiteral("+ Participio Passato");
            if (line != QLatin1String("-")) line = pron + line;
        }
    }
}
} // namespace
TPatternBuilder patternBuilderIta() { return &patternIta; }
