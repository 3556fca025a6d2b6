// Pattern lines of German and Dutch verbs.
#include "appcore/settings.h"
#include "engines/langmodule.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "language/verbext.h"
#include "tables/core/pattern.h"

namespace {

bool anyOf(std::initializer_list<bool> flags)
{
    for (bool f : flags)
        if (f) return true;
    return false;
}

void patternGer(const TConjugation& c, const TPatternRequest& rq, TPatternResult& out)
{
    const TPatternContext ctx{rq, out};
    const TVerbExtension& x = c.pattern();
    const int m = rq.mode, t = rq.tense;
    const auto& F = c.spellingGer;
    const bool strong = c.strong, ka = engineSwitch(lgGer, "KonjAltGer");
    auto is = [&](int mm, int tt) { return ctx.is(mm, tt); };
    const bool strongDoubled = strong && anyOf({F[sfFFtoF], F[sfLLtoL], F[sfMMtoM], F[sfTTtoT], F[sfCKtoK], F[sfSStoSZ], F[sfSZtoSS]});

    // Rule marks of the asked cell.
    struct Mark {
        const char* text;
        bool on;
        bool cell;
    };
    const bool c01_11 = is(0, 1) || is(1, 1);
    const Mark marks[] = {
        {", ieren", F[sfIeren], is(3, 1)},
        {", e1", F[sfE1], is(0, 0) || is(0, 1) || is(1, 1) || is(3, 1)},
        {", e2", F[sfE2], is(0, 0) || is(0, 1) || is(1, 1) || is(3, 1) || m == 5},
        {", e3", F[sfE3], m == 5},
        {", e4", F[sfE4], is(0, 1)},
        {", +f", F[sfPlusF], c01_11 || is(3, 1)},
        {", +t", F[sfPlusT], c01_11 || is(3, 1)},
        {", (s)", F[sfS], is(0, 0)},
        {", (ff,f)", strong && F[sfFFtoF], c01_11},
        {", (ll,l)", strong && F[sfLLtoL], c01_11},
        {", (mm,m)", strong && F[sfMMtoM], c01_11},
        {", (tt,t)", strong && F[sfTTtoT], c01_11 || is(3, 1)},
        {", (ss,ß)", strong && F[sfSStoSZ], c01_11},
        {", (ck,k)", strong && F[sfCKtoK], c01_11},
        {", (ß,ss)", strong && F[sfSZtoSS], c01_11 || is(3, 1)},
    };
    for (const Mark& mk : marks)
        if (mk.on && mk.cell) out.description += QString::fromUtf8(mk.text);

    const bool groupA = is(0, 0) || is(0, 1) || (!ka && (is(1, 0) || is(1, 1)));
    const bool groupB = is(0, 2) || is(1, 4) || is(2, 0) || (ka && (is(1, 0) || is(1, 1)));
    const bool groupC = is(0, 3) || is(0, 4) || is(0, 5) || is(1, 3) || (!ka && is(1, 2));
    const bool groupD = is(0, 6) || is(1, 5) || is(2, 1) || (ka && is(1, 2));
    const QString stem = uiTexts().VerbStem;
    for (int p = 0; p < PersonCount; ++p) {
        const QString& E = x.Endings[m][t][p];
        const QString& I = x.IrregularForms[m][t][p];
        const QString pron = funcGetPronoun(lgGer, x.Stem, m, p, rq.masculine);
        QString& line = out.lines[p];
        if (c.voice == vcPassive) {
            if (groupA) line = pron + E + QStringLiteral(" + Partizip II");
            else if (groupB) line = pron + E + QStringLiteral(" + Partizip II + sein");
            else if (groupC) line = pron + E + QStringLiteral(" + Partizip II + gewesen");
            else if (groupD) line = pron + E + QStringLiteral(" + Partizip II + gewesen sein");
            else if (is(3, 0) || m == 4) line = QStringLiteral("Partizip II + seiend");
            else if (is(3, 1)) line = QStringLiteral("Partizip II + gewesen");
            else if (m == 5) line = p == 0 ? QStringLiteral("-") : E + QStringLiteral(" + Partizip II");
            continue;
        }
        if (groupA) {
            line = pron + stem + QStringLiteral(" + ") + E;
            bool rule = false;
            if (is(0, 0)) rule = ((F[sfE1] || F[sfE2]) && (p == 1 || p == 2 || p == 4)) || (F[sfS] && p == 1);
            else if (is(0, 1)) rule = anyOf({F[sfE1], F[sfE2], F[sfPlusF], F[sfPlusT]}) || strongDoubled || (F[sfE4] && p == 1);
            else if (is(1, 1)) rule = anyOf({F[sfE1], F[sfE2], F[sfPlusF], F[sfPlusT]}) || strongDoubled;
            if (!I.isEmpty()) ctx.irregular(p, pron + I);
            else if (rule) ctx.irregular(p, pron + x.Stem + E);
        } else if (groupB) {
            line = E.isEmpty() ? QStringLiteral("-") : pron + E + QStringLiteral(" + Verb");
        } else if (groupC) {
            line = E.isEmpty() ? QStringLiteral("-") : pron + E + QStringLiteral(" + Partizip II");
        } else if (groupD) {
            line = E.isEmpty() ? QStringLiteral("-")
                               : pron + E + (c.auxiliary.startsWith(QLatin1String("sein")) ? QStringLiteral(" + Partizip II + sein")
                                                                                  : QStringLiteral(" + Partizip II + haben"));
        } else if (is(3, 0)) {
            line = stem + QStringLiteral(" + ") + E;
            if (!I.isEmpty()) ctx.irregular(p, I);
        } else if (is(3, 1)) {
            line = QStringLiteral("ge + ") + stem + QStringLiteral(" + ") + E;
            if (!I.isEmpty()) ctx.irregular(p, I);
            else if (F[sfIeren] || F[sfPlusF] || F[sfPlusT] || (strong && (F[sfTTtoT] || F[sfSZtoSS])))
                ctx.irregular(p, QStringLiteral("ge") + x.Stem + E);
        } else if (m == 4) {
            line = QStringLiteral("das + Verb");
        } else if (m == 5) {
            line = stem + QStringLiteral(" + ") + E;
            if (!I.isEmpty()) ctx.irregular(p, I);
            if ((F[sfE2] || F[sfE3]) && (p == 1 || p == 4)) ctx.irregular(p, I.isEmpty() ? x.Stem + E : I);
        }
        if (m == 3 && c.reflexive) line = QStringLiteral("sich ") + line;
        if (m == 5 && line != QLatin1String("-")) {
            if (p == 2 && !line.contains(QLatin1String(" Sie "))) line += QStringLiteral(" + Sie");
            if (p == 3 && !line.contains(QLatin1String(" wir "))) line += QStringLiteral(" + wir");
            if (p == 5 && !line.contains(QLatin1String(" sie "))) line += QStringLiteral(" + sie");
            const QString reflexive = c.reflexivePronouns[p].trimmed();
            if (c.reflexive && !reflexive.isEmpty() && !line.contains(reflexive)) line += QLatin1Char(' ') + reflexive;
        }
        if (m == 5 && p == 0) line = QStringLiteral("-");
    }
}

void patternDut(const TConjugation& c, const TPatternRequest& rq, TPatternResult& out)
{
    const TPatternContext ctx{rq, out};
    const TVerbExtension& x = c.pattern();
    const int m = rq.mode;
    auto is = [&](int mm, int tt) { return ctx.is(mm, tt); };
    const auto& F = c.spellingDut;
    const bool weak = !c.strong;
    const QString doubling = F.DoubledVowel + QLatin1Char('-') + F.DoubledVowel + F.DoubledVowel;
    const bool present = is(0, 0) || is(0, 1) || m == 5;
    struct Mark {
        QString text;
        bool on;
    };
    const Mark marks[] = {
        {QStringLiteral(", v => f"), F.VToF && present},
        {QStringLiteral(", z => s"), F.ZToS && present},
        {QStringLiteral(", v => f"), F.VToF && weak && is(3, 1)},
        {QStringLiteral(", z => s"), F.ZToS && weak && is(3, 1)},
        {QStringLiteral(", (tt)"), F.StemEndsT && weak && (is(0, 0) || is(3, 1))},
        {QStringLiteral(", 't kofschip OVT/VD(t)"), F.KofschipT && weak && is(0, 1)},
        {QStringLiteral(", (dd)"), F.StemEndsD && weak && is(3, 1)},
        {QStringLiteral(", 't kofschip OVT/VD(t)"), F.KofschipT && is(3, 1)},
        {QStringLiteral(", ") + doubling, F.VowelDoubling && present},
        {QStringLiteral(", (cc-c)"), F.ConsonantHalving && present},
        {QStringLiteral(", ") + doubling, F.VowelDoubling && weak && is(3, 1)},
        {QStringLiteral(", (cc-c)"), F.ConsonantHalving && weak && is(3, 1)},
        {QStringLiteral(", (ge)"), !F.HasGe && is(3, 1)},
    };
    for (const Mark& mk : marks)
        if (mk.on) out.description += mk.text;

    const QString stem = uiTexts().VerbStem;
    for (int p = 0; p < PersonCount; ++p) {
        const QString& E = x.Endings[m][rq.tense][p];
        const QString& I = x.IrregularForms[m][rq.tense][p];
        const QString pron = funcGetPronoun(lgDut, x.Stem, m, p, rq.masculine);
        QString& line = out.lines[p];
        if (c.voice == vcPassive) {
            if (is(0, 0) || is(0, 1) || is(0, 3) || is(0, 4) || is(0, 5)) line = pron + E + QStringLiteral(" + Voltooid deelwoord");
            else if (is(0, 2) || is(2, 0)) line = pron + E + QStringLiteral(" + Voltooid deelwoord + worden");
            else if (is(0, 6) || is(2, 1)) line = pron + E + QStringLiteral(" + Voltooid deelwoord + zijn");
            else if (m >= 3 && m <= 5) line = QStringLiteral("-");
            continue;
        }
        if (is(0, 0) || is(0, 1)) {
            line = pron + stem + (E.isEmpty() ? QString() : QStringLiteral(" + ") + E);
            if (!I.isEmpty()) ctx.irregular(p, pron + I);
        } else if (is(0, 2) || is(2, 0)) {
            line = E.isEmpty() ? QStringLiteral("-") : pron + E + QStringLiteral(" + Verb");
        } else if (is(0, 3) || is(0, 4) || is(0, 5)) {
            line = E.isEmpty() ? QStringLiteral("-") : pron + E + QStringLiteral(" + Voltooid deelwoord");
        } else if (is(0, 6) || is(2, 1)) {
            line = E.isEmpty() ? QStringLiteral("-")
                               : pron + E + (c.auxiliary == QLatin1String("zijn") ? QStringLiteral(" + Voltooid deelwoord + zijn")
                                                                                  : QStringLiteral(" + Voltooid deelwoord + hebben"));
        } else if (is(3, 0)) {
            line = stem + QStringLiteral(" + ") + E;
            if (!I.isEmpty()) ctx.irregular(p, I);
        } else if (is(3, 1)) {
            line = QStringLiteral("ge + ") + stem + (E.isEmpty() ? QString() : QStringLiteral(" + ") + E);
            if (!I.isEmpty()) ctx.irregular(p, I);
        } else if (m == 4) {
            line = QStringLiteral("het + Verb");
        } else if (m == 5) {
            line = stem + QStringLiteral(" / ") + stem + QStringLiteral(" + ") + E;
            if (!I.isEmpty()) ctx.irregular(p, I);
        }
        if (m == 3 && c.reflexive) line = QStringLiteral("zich ") + line;
        if (m == 5) {
            const QString reflexive = c.reflexivePronouns[p].trimmed();
            if (line != QLatin1String("-") && c.reflexive && !reflexive.isEmpty() && !line.contains(reflexive))
                line += QLatin1Char(' ') + reflexive;
            if (p == 0) line = QStringLiteral("-");
        }
    }
}

} // namespace

TPatternBuilder patternBuilderGer() { return &patternGer; }
TPatternBuilder patternBuilderDut() { return &patternDut; }
