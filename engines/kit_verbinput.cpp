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
    if (out.reflexive && se == HyphenatedSe && n >= 3 && verb[n - 3] == u'-') end = n - 3;
    const qsizetype endingAt = end >= 2 ? end - 2 : 0;
    kit::set(out.ending, {verb.mid(endingAt, end - endingAt)});
    kit::set(out.stem, {verb.left(endingAt)});
    kit::set(out.infinitive, {verb.left(end)});
}

bool givesNoOrder(const TVerbInput& in, std::initializer_list<const char16_t*> modals)
{
    const QStringView complement(in.complement);
    if (complement == u"que" || complement.startsWith(u"que ")) return true;
    // Each name is the whole typed verb: "poder", "llamarse", "tener hambre".
    const QString whole = in.complement.isEmpty() ? in.verb : in.verb + QLatin1Char(' ') + in.complement;
    for (const char16_t* m : modals)
        if (QStringView(whole) == QStringView(m)) return true;
    return false;
}

} // namespace iberian
