// The Spanish pattern builder.
#include "engines/langmodule.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "language/verbext.h"
#include "tables/core/pattern.h"

namespace {
// Builds the Spanish pattern lines from the conjugation result it is given, one line per person.
// The passive is settled first; otherwise the mode and tense choose between imperative, simple and
// compound composition. Within each branch the reflexive parts are added before the subject
// pronoun, which therefore stands at the front of the line.
void patternSpa(const TConjugation& c, const TPatternRequest& rq, TPatternResult& out)
{
    const TPatternContext ctx{rq, out};
    const TVerbExtension& x = c.pattern();
    const int m = rq.mode, t = rq.tense;
    auto is = [&](int mm, int tt) { return ctx.is(mm, tt); };
    const bool simple = (m == 0 && t <= 3) || is(1, 0) || is(1, 1) || is(2, 0) || is(3, 0) || is(3, 1) || is(4, 0);
    const bool compound = (m == 0 && t >= 4 && t <= 7) || is(1, 2) || is(1, 3) || is(2, 1) || is(4, 1);
    const QString stem = uiTexts().VerbStem;
    // Endings of the reflexive imperative by person (1 ... 5) and class.
    static const char* const reflexiveImperative[5][3] = {{"ate", "ete", "ete"}, {"ese", "ase", "ase"},
                                                          {"émonos", "ámonos", "ámonos"}, {"aos", "eos", "íos"},
                                                          {"ense", "anse", "anse"}};
    // The class picks the column of the table above; whatever is neither ar nor er counts as ir.
    const int cls = x.EndingClass == QLatin1String("ar") ? 0 : x.EndingClass == QLatin1String("er") ? 1 : 2;
    for (int p = 0; p < PersonCount; ++p) {
        const QString& E = x.Endings[m][t][p];
        const QString& I = x.IrregularForms[m][t][p];
        const QString pron = funcGetPronoun(lgSpa, x.Stem, m, p, rq.masculine);
        const QString rp = c.reflexivePronouns[p].trimmed();
        // An entry that equals stem plus ending is shown as a regular pattern: habl and o with the
        // entry hablo is no exception.
        const bool irregularCell = !I.isEmpty() && x.Stem + E != I;
        QString& line = out.lines[p];
        if (c.voice == vcPassive) {
            line = (is(3, 0) || (m == 5 && p == 0)) ? QStringLiteral("-") : pron + E + QStringLiteral(" + Participio Pasado");
            continue;
        }
        if (m == 5) {
            if (p == 0) {
                line = QStringLiteral("-");
                continue;
            }
            // For a reflexive verb the finished form comes from the last row of the result, so the
            // forms must not be empty and that row has to be the imperative.
            if (irregularCell) ctx.irregular(p, c.reflexive ? c.forms.back()[p] : I);
            else if (c.reflexive) line = stem + QStringLiteral(" + ") + QString::fromUtf8(reflexiveImperative[p - 1][cls]);
            else line = stem + QStringLiteral(" + ") + E;
            line = pron + line;
        } else if (simple) {
            if (irregularCell) ctx.irregular(p, I);
            else line = stem + QStringLiteral(" + ") + E;
            // Mode 3 stays without a reflexive part. Mode 4 gets a fixed text, since the ending's
            // vowel takes an accent before se.
            if (c.reflexive && line != QLatin1String("-") && m != 3) {
                if (m == 4) line = stem + QStringLiteral(" (a,e -> á,é) + se");
                else line = rp + QStringLiteral(" + ") + line;
            }
            line = pron + line;
        } else if (compound) {
            if (c.reflexive && m == 4) line = QStringLiteral("habiéndose + Participio Pasado");
            else if (c.reflexive) line = rp + QStringLiteral(" + ") + E + QStringLiteral("+ Participio Pasado");
            else line = E + QStringLiteral("+ Participio Pasado");
            line = pron + line;
        }
    }
}
} // namespace
TPatternBuilder patternBuilderSpa() { return &patternSpa; }
