// The Latin pattern builder.
#include "engines/langmodule.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "language/verbext.h"
#include "tables/core/pattern.h"

namespace {
// Writes one pattern line per person for a Latin verb: stem label plus ending, an irregular form,
// or a dash where there is no form. It first adjusts the tense caption, then fills the lines from
// the endings and irregular forms of the requested mode and tense, and last dashes out imperative
// persons that do not exist. Voice, deponent state and forms come from the conjugation result
// passed in.
void patternLat(const TConjugation& c, const TPatternRequest& rq, TPatternResult& out)
{
    const TPatternContext ctx{rq, out};
    const TVerbExtension& x = c.pattern();
    const int m = rq.mode, t = rq.tense;
    const QString passiveNote = QStringLiteral(", (") + uiTexts().Passive + QLatin1Char(')');
    // The cut drops everything from the passive note onwards, so it has to come before the
    // deponent note is appended.
    if (c.voice == vcPassive && x.Endings[6][0][0] == QLatin1String("-")) {
        const int at = int(out.tenseCaption.indexOf(passiveNote));
        if (at >= 0) out.tenseCaption.truncate(at);
    }
    // The deponent note describes the verb just conjugated.
    if (c.latin.deponent) out.tenseCaption += QStringLiteral(", (") + uiTexts().Deponent + QLatin1Char(')');
    else if (c.latin.semiDeponent) out.tenseCaption += QStringLiteral(", (") + uiTexts().SemiDeponent + QLatin1Char(')');
    const QString stem = uiTexts().VerbStem;
    for (int p = 0; p < PersonCount; ++p) {
        const QString& E = x.Endings[m][t][p];
        const QString& I = x.IrregularForms[m][t][p];
        QString& line = out.lines[p];
        if (m == 0 || m == 1 || m == 3 || m == 4 || m == 6) {
            // In these modes an entry other than a dash counts as irregular even when it equals
            // stem plus ending; the imperative below compares the two first.
            if (!I.isEmpty() && I != QLatin1String("-")) ctx.irregular(p, I);
            else if ((E.isEmpty() || I == QLatin1String("-")) && x.Stem + E != I) line = QStringLiteral("-");
            else line = stem + QStringLiteral(" + ") + E;
        } else if (m == 5) {
            if (p == 0) line = QStringLiteral("-");
            else if (!I.isEmpty() && x.Stem + E != I) ctx.irregular(p, I);
            else line = stem + QStringLiteral(" + ") + E;
        }
    }
    if (m == 5) {
        // The mark is cleared with the text, since the loop above may have treated this person as
        // irregular.
        auto dash = [&](int p) {
            out.lines[p] = QStringLiteral("-");
            out.marks[p] = false;
        };
        const TPersonSet persons = patternPersons(lgLat, m, t);
        for (int p = 0; p < PersonCount; ++p)
            if (!personIn(persons, p)) dash(p);
        if (t == 1) {
            // The passive future imperative has no second person plural either.
            if (c.latin.deponent || c.latin.semiDeponent || c.forms.back()[4] == QLatin1String("-")) dash(4);
        }
    }
}
} // namespace
TPatternBuilder patternBuilderLat() { return &patternLat; }
