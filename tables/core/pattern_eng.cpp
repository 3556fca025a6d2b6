// Pattern lines of English and Portuguese verbs.
#include "appcore/settings.h"
#include "engines/langmodule.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "language/verbext.h"
#include "tables/core/pattern.h"

namespace {

// The auxiliary part of an English form: the text before the participle
// (when it is not the whole form), else up to the last blank.
QString auxiliaryPart(const QString& form, const QString& participle)
{
    const int at = participle.isEmpty() ? -1 : int(form.indexOf(participle));
    if (at > 0) return form.left(at);
    const int blank = int(form.lastIndexOf(QLatin1Char(' ')));
    return blank >= 0 ? form.left(blank + 1) : QString();
}

void patternEng(const TConjugation& c, const TPatternRequest& rq, TPatternResult& out)
{
    const TPatternContext ctx{rq, out};
    const TVerbExtension& x = c.pattern();
    const int m = rq.mode;
    auto is = [&](int mm, int tt) { return ctx.is(mm, tt); };
    const auto& F = c.spellingEng;
    const bool regular = x.Description == uiTexts().RegularWeakVerb;
    struct Mark {
        const char* text;
        bool on;
    };
    std::vector<Mark> marks;
    if (is(0, 0)) marks = {{", es", F.EsEnding}, {", ies/ied", F.YToIe}};
    else if (is(0, 1) && regular)
        marks = {{", e", F.DropE}, {", ies/ied", F.YToIe}, {", cons x2", F.ConsonantDoubling}, {", (c,ck)", F.CToCk}};
    else if (is(3, 0))
        marks = {{", e", F.DropE}, {", ies/ied", F.YToIe}, {", cons x2", F.ConsonantDoubling}, {", (c,ck)", F.CToCk}};
    else if (is(3, 1) && regular)
        marks = {{", ies/ied", F.YToIe}, {", e", F.DropE}, {", cons x2", F.ConsonantDoubling}, {", (c,ck)", F.CToCk}};
    else if (is(4, 0))
        marks = {{", e", F.DropE}, {", (ie,y)", F.IeToY}, {", cons x2", F.ConsonantDoubling}, {", (c,ck)", F.CToCk}};
    for (const Mark& mk : marks)
        if (mk.on) out.description += QLatin1String(mk.text);

    const QString& stem = x.Stem;
    const bool noImperative = c.imperative == QLatin1String("-") || c.imperative == QLatin1String("- oneself");
    for (int p = 0; p < PersonCount; ++p) {
        const QString& f = x.Endings[m][rq.tense][p];
        const QString app = auxiliaryPart(f, c.pastParticiple);
        const QString apr = auxiliaryPart(f, c.presentParticiple);
        const QString pron = funcGetPronoun(lgEng, stem, m, p, rq.masculine);
        QString& line = out.lines[p];
        if (c.voice == vcPassive) {
            if (m <= 2 || m == 6) line = pron + app + QStringLiteral("+ Past Participle");
            else if (is(3, 0) || m == 4) line = app + QStringLiteral("+ Past Participle");
            else if (is(3, 1)) line = QStringLiteral("Past Participle");
            else if (m == 5) line = p == 0 ? QStringLiteral("-") : (p == 3 ? QStringLiteral("let's ") : QString()) + app + QStringLiteral("+ Past Participle");
            continue;
        }
        auto orDash = [](const QString& aux, const QString& s) { return aux.isEmpty() ? QStringLiteral("-") : s; };
        if (is(0, 0)) {
            line = pron + (p == 2 ? QStringLiteral("+ Verb + s") : QStringLiteral("+ Verb"));
            if ((p == 2 && (F.EsEnding || F.YToIe)) || !f.startsWith(stem) || stem == QLatin1String("have to") ||
                (p == 2 && (stem == QLatin1String("shall") || stem == QLatin1String("may"))))
                ctx.irregular(p, pron + f);
        } else if (is(0, 1)) {
            line = pron + QStringLiteral("+ Verb + ed");
            if (!regular || F.YToIe || F.DropE || F.ConsonantDoubling || F.CToCk) ctx.irregular(p, pron + f);
        } else if (is(0, 2)) {
            line = orDash(app, pron + QStringLiteral("will + Verb"));
        } else if (m == 0 && rq.tense >= 3) {
            line = orDash(app, pron + app + QStringLiteral("+ Past Participle"));
        } else if (is(2, 0)) {
            line = orDash(app, pron + QStringLiteral("would + Verb"));
        } else if (is(2, 1)) {
            line = orDash(app, pron + app + QStringLiteral("+ Past Participle"));
        } else if (is(2, 2)) {
            line = orDash(app, pron + QStringLiteral("would be + Present Participle"));
        } else if (is(2, 3)) {
            line = orDash(app, pron + app + QStringLiteral("+ Present Participle"));
        } else if (is(3, 0)) {
            line = QStringLiteral("Verb + ing");
            if (stem + QStringLiteral("ing") != f) ctx.irregular(p, f);
        } else if (is(4, 0)) {
            line = QStringLiteral("Verb + ing");
            if (stem + QStringLiteral("ing") != f || F.DropE || F.IeToY || F.ConsonantDoubling || F.CToCk) ctx.irregular(p, f);
        } else if (is(3, 1)) {
            line = QStringLiteral("Verb + ed");
            if (stem + QStringLiteral("ed") != f || F.YToIe || F.DropE || F.ConsonantDoubling || F.CToCk) ctx.irregular(p, f);
        } else if (m == 5) {
            line = (p == 0 || noImperative) ? QStringLiteral("-") : p == 3 ? QStringLiteral("let's + Verb") : QStringLiteral("Verb");
        } else if (m == 6) {
            line = orDash(apr, pron + apr + QStringLiteral("+ Present Participle"));
        }
        if (c.reflexive && !line.isEmpty() && line != QLatin1String("-"))
            line += QStringLiteral(" + ") + c.reflexivePronouns[p].trimmed();
    }
}

void patternPor(const TConjugation& c, const TPatternRequest& rq, TPatternResult& out)
{
    const TPatternContext ctx{rq, out};
    const TVerbExtension& x = c.pattern();
    const int m = rq.mode, t = rq.tense;
    auto is = [&](int mm, int tt) { return ctx.is(mm, tt); };
    const bool pp = engineSwitch(lgPor, "PretPerf"), mqp = engineSwitch(lgPor, "MaisQuePerf");
    const bool simple = is(0, 0) || is(0, 1) || is(0, 2) || (pp && is(0, 4)) || (mqp && is(0, 5)) || is(1, 0) || is(1, 1) ||
                        is(1, 4) || is(2, 0) || is(3, 0) || is(3, 1) || is(4, 0);
    const bool compound = (!pp && is(0, 4)) || (!mqp && is(0, 5)) || is(0, 6) || is(1, 2) || is(1, 3) || is(1, 5) || is(2, 1) ||
                          is(4, 1);
    const QString stem = uiTexts().VerbStem;
    for (int p = 0; p < PersonCount; ++p) {
        const QString& E = x.Endings[m][t][p];
        const QString& I = x.IrregularForms[m][t][p];
        const QString pron = funcGetPronoun(lgPor, x.Stem, m, p, rq.masculine);
        const QString rp = c.reflexivePronouns[p].trimmed();
        const bool irregularCell = !I.isEmpty() && x.Stem + E != I;
        QString& line = out.lines[p];
        if (c.voice == vcPassive) {
            line = (m == 5 && p == 0) ? QStringLiteral("-") : pron + E + QStringLiteral(" + Particípio Passado");
            continue;
        }
        if (m == 5) {
            if (p == 0) {
                line = QStringLiteral("-");
                continue;
            }
            if (irregularCell) {
                ctx.irregular(p, I);
                continue;
            }
            line = stem + QStringLiteral(" + ") + E;
            if (c.reflexive) {
                if (p == 3) line.chop(1);
                line += QStringLiteral(" + ") + rp;
            }
        } else if (simple) {
            if (irregularCell) {
                ctx.irregular(p, I);
            } else {
                line = stem + QStringLiteral(" + ") + E;
                if (c.reflexive && line != QLatin1String("-")) {
                    // The -mos of the first person plural loses its s before the pronoun.
                    if (m == 0 && (t == 0 || t == 1 || t == 4 || t == 5) && p == 3) line.chop(1);
                    if (is(0, 0) || is(0, 1) || is(0, 4) || is(0, 5)) line += QStringLiteral(" + ") + rp;
                    else if (m == 1) line = rp + QStringLiteral(" + ") + line;
                    else if (m == 4) line += QStringLiteral(" + se");
                }
            }
            line = pron + line;
        } else if (compound) {
            line = pron + E + QStringLiteral("+ Particípio Passado");
        }
    }
}

} // namespace

TPatternBuilder patternBuilderEng() { return &patternEng; }
TPatternBuilder patternBuilderPor() { return &patternPor; }
