// The French pattern builder.
#include "engines/langmodule.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "language/verbext.h"
#include "tables/core/pattern.h"

namespace {
void patternFra(const TConjugation& c, const TPatternRequest& rq, TPatternResult& out)
{
    const TPatternContext ctx{rq, out};
    const TVerbExtension& x = c.pattern();
    const int m = rq.mode, t = rq.tense;
    auto is = [&](int mm, int tt) { return ctx.is(mm, tt); };
    const bool simple = (m == 0 && t <= 3) || is(1, 0) || is(1, 1) || is(2, 0);
    const bool compound = (m == 0 && t >= 4 && t <= 7) || is(1, 2) || is(1, 3) || is(2, 1);
    const QString stem = uiTexts().VerbStem;
    // s'en aller: "en" follows the reflexive pronoun (je m'en vais, va-t'en).
    const bool en = c.reflexive && !c.reflexiveParticle.isEmpty();
    const QString particle = en ? c.reflexiveParticle + QLatin1Char(' ') : QString();
    const TPersonSet imperative = patternPersons(lgFra, 5, 0);
    for (int p = 0; p < PersonCount; ++p) {
        const QString& E = x.Endings[m][t][p];
        const QString& I = x.IrregularForms[m][t][p];
        QString& line = out.lines[p];
        if (c.voice == vcPassive) {
            const QString aux = E.trimmed() + QStringLiteral(" + Participe Passé");
            line = (m == 5 && !personIn(imperative, p)) ? QStringLiteral("-") : funcGetPronoun(lgFra, aux, m, p, rq.masculine) + aux;
            continue;
        }
        if (simple) {
            const QString s = c.reflexive ? funcReflexiveBefore(lgFra, particle + x.Stem, p) : x.Stem;
            const QString pron = funcGetPronoun(lgFra, s, m, p, rq.masculine);
            if (!I.isEmpty() && pron + s + E != I) {
                // The pronoun elides by the irregular form itself: je vais, not j'vais.
                ctx.irregular(p, funcGetPronoun(lgFra, I, m, p, rq.masculine) + I);
                continue;
            }
            QString l = pron;
            if (c.reflexive) l += s.left(s.size() - x.Stem.size());   // the pronoun as elided before the stem
            if (E.isEmpty()) {
                ctx.irregular(p, l + QStringLiteral("+ ") + stem);
                continue;
            }
            if (l.endsWith(QLatin1Char('\''))) l += QLatin1Char(' ');
            line = l + QStringLiteral("+ ") + stem + QStringLiteral(" + ") + E;
        } else if (compound) {
            const QString a = c.reflexive ? funcReflexiveBefore(lgFra, particle + E, p) : E;
            line = funcGetPronoun(lgFra, a, m, p, rq.masculine) + a + QStringLiteral("+ Participe Passé");
        } else if (m == 3) {
            if (!I.isEmpty() && x.Stem + E != I) ctx.irregular(p, I);
            else line = stem + QStringLiteral(" + ") + E;
            if (en) line = (t == 0 ? QStringLiteral("s'en ") : QStringLiteral("s'en étant ")) + line;
            else if (c.reflexive) line = (t == 0 ? QStringLiteral("se ") : QStringLiteral("s'étant ")) + line;
        } else if (m == 4) {
            line = en            ? QStringLiteral("en s'en + Participe Présent")
                   : c.reflexive ? QStringLiteral("en se + Participe Présent")
                                 : QStringLiteral("en + Participe Présent");
        } else if (m == 5) {
            if (!personIn(imperative, p)) {
                line = QStringLiteral("-");
                continue;
            }
            if (!I.isEmpty() && x.Stem + E != I) ctx.irregular(p, I);
            else line = stem + QStringLiteral(" + ") + E;
            if (en && line != QLatin1String("-"))
                line += p == 1 ? QStringLiteral("-t'en") : p == 3 ? QStringLiteral("-nous-en") : QStringLiteral("-vous-en");
            else if (c.reflexive && line != QLatin1String("-"))
                line += p == 1 ? QStringLiteral("-toi") : p == 3 ? QStringLiteral("-nous") : QStringLiteral("-vous");
        }
    }
}
} // namespace
TPatternBuilder patternBuilderFra() { return &patternFra; }
