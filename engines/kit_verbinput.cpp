/*
 * Cuts a lowered verb into complement, reflexive "se", stem and two-letter ending; the other
 * functions read those parts.
 */
#include "engines/kit_verbinput.h"

#include "engines/enginekit.h"

namespace iberian {

// ---- The typed verb ----------------------------------------------------------------

void splitVerb(const QString& lowered, TVerbInput& out, TSeSpelling se)
{
    const qsizetype blank = lowered.indexOf(QLatin1Char(' '));
    if (blank >= 0) {
        kit::set(out.complement, {kit::trimmed(QStringView(lowered).mid(blank + 1))});
        kit::set(out.verb, {kit::trimmed(QStringView(lowered).left(blank))});
    } else {
        kit::empty(out.complement);
        kit::set(out.verb, {lowered});
    }
    const QStringView verb(out.verb);
    const qsizetype n = verb.size();
    out.reflexive = n >= 2 && verb.right(2) == u"se";
    qsizetype end = out.reflexive ? n - 2 : n;   // end of the infinitive
    // For "lavar-se" n is 8 and end moves from 6 to 5, giving "lavar"; with JoinedSe the
    // infinitive would keep the hyphen.
    if (out.reflexive && se == HyphenatedSe && n >= 3 && verb[n - 3] == u'-') end = n - 3;
    // A single letter becomes all ending with an empty stem; "se" alone leaves stem, ending and
    // infinitive empty.
    const qsizetype endingAt = end >= 2 ? end - 2 : 0;
    kit::set(out.ending, {verb.mid(endingAt, end - endingAt)});
    kit::set(out.stem, {verb.left(endingAt)});
    kit::set(out.infinitive, {verb.left(end)});
}

bool takesQue(const TVerbInput& in)
{
    const QStringView complement(in.complement);
    // The blank keeps out longer words that merely begin with "que".
    return complement == u"que" || complement.startsWith(u"que ");
}

QString typedWhole(const TVerbInput& in, TSeSpelling se)
{
    // Needs parts split with HyphenatedSe too, or "chamar-se" would come out as "chamar--se".
    QString whole = se == HyphenatedSe && in.reflexive ? in.infinitive + QLatin1String("-se") : in.verb;
    if (!in.complement.isEmpty()) whole += QLatin1Char(' ') + in.complement;
    return whole;
}

} // namespace iberian
