// Pattern lines of French, Italian, Spanish and Latin verbs. Each builder
// is compiled once its engine declares its forms table (the build defines
// FLEXORO_TABLES_<ENGINE>).
#include "app/core/common.h"
#include "app/core/verbext.h"
#include "tables/core/pattern.h"

#if FLEXORO_TABLES_FRENCH
#include "engines/french.h"
namespace {
// Turns the endings and irregular forms of one mode and tense into a line per person that shows
// how the form is composed, from pronoun, stem label and ending or from auxiliary and participle
// label. The four builders share this frame but place pronouns and reflexive parts by the rules of
// their own language. The request gives mode, tense and gender, while voice, reflexive and
// deponent state are read from globals, so the verb has to be conjugated before a builder runs. A
// language whose engine is not built in gets a null builder.
void patternFra(const TPatternRequest& rq, TPatternResult& out)
{
    const TPatternContext ctx{rq, out};
    const TVerbExtension& x = VerbExtensions[lgFra];
    const int m = rq.mode, t = rq.tense;
    auto is = [&](int mm, int tt) { return ctx.is(mm, tt); };
    // Mode 0 splits by tense: 0 to 3 are simple, 4 to 7 compound. Modes 3, 4 and 5 belong to
    // neither group and have their own branches below.
    const bool simple = (m == 0 && t <= 3) || is(1, 0) || is(1, 1) || is(2, 0);
    const bool compound = (m == 0 && t >= 4 && t <= 7) || is(1, 2) || is(1, 3) || is(2, 1);
    const QString stem = UiTexts.VerbStem;
    for (int p = 0; p < PersonCount; ++p) {
        const QString& E = x.Endings[m][t][p];
        const QString& I = x.IrregularForms[m][t][p];
        QString& line = out.lines[p];
        if (BuildPassive) {
            // The text after the pronoun is built first and handed to the pronoun function,
            // because je shortens to j' before a vowel.
            const QString aux = E.trimmed() + QStringLiteral(" + Participe Passé");
            line = (m == 5 && (p == 0 || p == 2 || p == 5)) ? QStringLiteral("-") : funcGetPronounFra(aux, m, p, rq.masculine) + aux;
            continue;
        }
        if (simple) {
            // The reflexive pronoun goes before the stem first, so that the subject pronoun is
            // chosen for what really follows it: je before me, even if the stem starts with a
            // vowel.
            const QString s = ReflexiveFra ? funcAddReflexivePronounFra(x.Stem, p) : x.Stem;
            const QString pron = funcGetPronounFra(s, m, p, rq.masculine);
            if (!I.isEmpty() && pron + s + E != I) {
                ctx.irregular(p, pron + I);
                continue;
            }
            QString l = pron;
            if (ReflexiveFra) l += ReflexivePronounsFra[p];
            // Without an ending the line stops after the stem label and is passed on as irregular,
            // which avoids a dangling plus sign.
            if (E.isEmpty()) {
                ctx.irregular(p, l + QStringLiteral("+ ") + stem);
                continue;
            }
            // An elided pronoun ends in its apostrophe without a blank, so one is added before the
            // plus sign.
            if (l.endsWith(QLatin1Char('\''))) l += QLatin1Char(' ');
            line = l + QStringLiteral("+ ") + stem + QStringLiteral(" + ") + E;
        } else if (compound) {
            // Here E holds the auxiliary. The participle label brings no blank before its plus
            // sign, so E has to end in one; the passive branch trims E and adds its own.
            const QString a = ReflexiveFra ? funcAddReflexivePronounFra(E, p) : E;
            line = funcGetPronounFra(a, m, p, rq.masculine) + a + QStringLiteral("+ Participe Passé");
        } else if (m == 3) {
            if (!I.isEmpty() && x.Stem + E != I) ctx.irregular(p, I);
            else line = stem + QStringLiteral(" + ") + E;
            if (ReflexiveFra) line = (t == 0 ? QStringLiteral("se ") : QStringLiteral("s'étant ")) + line;
        } else if (m == 4) {
            // The text is the same for each verb, so endings and irregular entries are not
            // consulted.
            line = ReflexiveFra ? QStringLiteral("en se + Participe Présent") : QStringLiteral("en + Participe Présent");
        } else if (m == 5) {
            // The French imperative exists for tu, nous and vous, which are persons 1, 3 and 4.
            if (p == 0 || p == 2 || p == 5) {
                line = QStringLiteral("-");
                continue;
            }
            if (!I.isEmpty() && x.Stem + E != I) ctx.irregular(p, I);
            else line = stem + QStringLiteral(" + ") + E;
            // The pronoun follows the verb in the imperative. Persons 0, 2 and 5 have already been
            // skipped, so the last case is person 4.
            if (ReflexiveFra && line != QLatin1String("-"))
                line += p == 1 ? QStringLiteral("-toi") : p == 3 ? QStringLiteral("-nous") : QStringLiteral("-vous");
        }
    }
}
} // namespace
TPatternBuilder patternBuilderFra() { return &patternFra; }
#else
// Callers have to expect null here, as there is no forms table to work from.
TPatternBuilder patternBuilderFra() { return nullptr; }
#endif

#if FLEXORO_TABLES_ITALIAN
#include "engines/italian.h"
namespace {
// Unlike the French builder, this one chooses the pronoun from the bare stem and sends modes 3 and
// 4 through the simple and compound branches.
void patternIta(const TPatternRequest& rq, TPatternResult& out)
{
    const TPatternContext ctx{rq, out};
    const TVerbExtension& x = VerbExtensions[lgIta];
    const int m = rq.mode, t = rq.tense;
    auto is = [&](int mm, int tt) { return ctx.is(mm, tt); };
    const bool simple = (m == 0 && t <= 3) || is(1, 0) || is(1, 1) || is(2, 0) || is(3, 0) || is(3, 1) || is(4, 0);
    const bool compound = (m == 0 && t >= 4 && t <= 7) || is(1, 2) || is(1, 3) || is(2, 1) || is(4, 1);
    const QString stem = UiTexts.VerbStem;
    for (int p = 0; p < PersonCount; ++p) {
        const QString& E = x.Endings[m][t][p];
        const QString& I = x.IrregularForms[m][t][p];
        const QString pron = funcGetPronounIta(x.Stem, m, p, rq.masculine);
        const QString rp = ReflexivePronounsIta[p].trimmed();
        // An entry equal to stem plus ending is not irregular: with stem parl and ending o, the
        // entry parlo still shows the pattern. An empty entry means no exception.
        const bool irregularCell = !I.isEmpty() && x.Stem + E != I;
        QString& line = out.lines[p];
        if (BuildPassive) {
            // Outside the two dashed cases E supplies the auxiliary part, and the participle label
            // is added to it.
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
            if (ReflexiveIta) {
                if (line != QLatin1String("-")) {
                    // Persons 2 and 5 take the pronoun in front as a part of its own. The others
                    // attach it to the ending, which is why it is trimmed: for person 4, ate and
                    // vi give atevi.
                    if (p == 2 || p == 5) line = ReflexivePronounsIta[p].trimmed() + QStringLiteral(" + ") + line;
                    else line += ReflexivePronounsIta[p].trimmed();
                }
            } else {
                line = pron + line;
            }
        } else if (simple) {
            if (irregularCell) ctx.irregular(p, I);
            else line = stem + QStringLiteral(" + ") + E;
            if (ReflexiveIta && line != QLatin1String("-")) {
                if (m == 3 || m == 4) line += QStringLiteral("si");
                else line = rp + QStringLiteral(" + ") + line;
            }
            // The subject pronoun goes on last so that it stands before the reflexive one: io,
            // then mi, then the stem.
            line = pron + line;
        } else if (compound) {
            // A person without an auxiliary gets a dash, and the test after this chain keeps the
            // pronoun away from it.
            if (E.isEmpty()) line = QStringLiteral("-");
            else if (ReflexiveIta && m == 4) line = E.trimmed() + QStringLiteral("si + Participio Passato");
            else if (ReflexiveIta) line = rp + QStringLiteral(" + ") + E + QStringLiteral("+ Participio Passato");
            else line = E + QStringLiteral("+ Participio Passato");
            if (line != QLatin1String("-")) line = pron + line;
        }
    }
}
} // namespace
TPatternBuilder patternBuilderIta() { return &patternIta; }
#else
TPatternBuilder patternBuilderIta() { return nullptr; }
#endif

#if FLEXORO_TABLES_SPANISH
#include "engines/spanish.h"
namespace {
// Branches like the Italian builder, but takes the reflexive imperative from a table of ready
// endings and the reflexive gerunds from fixed texts, since attaching the pronoun changes letters
// or accents in Spanish.
void patternSpa(const TPatternRequest& rq, TPatternResult& out)
{
    const TPatternContext ctx{rq, out};
    const TVerbExtension& x = VerbExtensions[lgSpa];
    const int m = rq.mode, t = rq.tense;
    auto is = [&](int mm, int tt) { return ctx.is(mm, tt); };
    const bool simple = (m == 0 && t <= 3) || is(1, 0) || is(1, 1) || is(2, 0) || is(3, 0) || is(3, 1) || is(4, 0);
    const bool compound = (m == 0 && t >= 4 && t <= 7) || is(1, 2) || is(1, 3) || is(2, 1) || is(4, 1);
    const QString stem = UiTexts.VerbStem;
    // Endings of the reflexive imperative by person (1 ... 5) and class.
    static const char* const reflexiveImperative[5][3] = {{"ate", "ete", "ete"}, {"ese", "ase", "ase"},
                                                          {"émonos", "ámonos", "ámonos"}, {"aos", "eos", "íos"},
                                                          {"ense", "anse", "anse"}};
    // A class other than ar and er uses the third column.
    const int cls = x.EndingClass == QLatin1String("ar") ? 0 : x.EndingClass == QLatin1String("er") ? 1 : 2;
    for (int p = 0; p < PersonCount; ++p) {
        const QString& E = x.Endings[m][t][p];
        const QString& I = x.IrregularForms[m][t][p];
        const QString pron = funcGetPronounSpa(x.Stem, m, p, rq.masculine);
        const QString rp = ReflexivePronounsSpa[p].trimmed();
        const bool irregularCell = !I.isEmpty() && x.Stem + E != I;
        QString& line = out.lines[p];
        if (BuildPassive) {
            line = (is(3, 0) || (m == 5 && p == 0)) ? QStringLiteral("-") : pron + E + QStringLiteral(" + Participio Pasado");
            continue;
        }
        if (m == 5) {
            if (p == 0) {
                line = QStringLiteral("-");
                continue;
            }
            // A reflexive verb shows the conjugated form from row 14 instead of the irregular
            // entry, so that row has to hold the imperative of the same verb.
            if (irregularCell) ctx.irregular(p, ReflexiveSpa ? FormsSpa[14][p] : I);
            else if (ReflexiveSpa) line = stem + QStringLiteral(" + ") + QString::fromUtf8(reflexiveImperative[p - 1][cls]);
            else line = stem + QStringLiteral(" + ") + E;
            line = pron + line;
        } else if (simple) {
            if (irregularCell) ctx.irregular(p, I);
            else line = stem + QStringLiteral(" + ") + E;
            if (ReflexiveSpa && line != QLatin1String("-") && m != 3) {
                // The line built above is replaced, because the accent has to be written once se
                // is attached: lavando becomes lavándose.
                if (m == 4) line = stem + QStringLiteral(" (a,e -> á,é) + se");
                else line = rp + QStringLiteral(" + ") + line;
            }
            line = pron + line;
        } else if (compound) {
            if (ReflexiveSpa && m == 4) line = QStringLiteral("habiéndose + Participio Pasado");
            else if (ReflexiveSpa) line = rp + QStringLiteral(" + ") + E + QStringLiteral("+ Participio Pasado");
            else line = E + QStringLiteral("+ Participio Pasado");
            line = pron + line;
        }
    }
}
} // namespace
TPatternBuilder patternBuilderSpa() { return &patternSpa; }
#else
TPatternBuilder patternBuilderSpa() { return nullptr; }
#endif

#if FLEXORO_TABLES_LATEIN
#include "engines/latein.h"
namespace {
// Latin lines carry no pronouns, so the work lies in telling irregular, regular and absent forms
// apart.
void patternLat(const TPatternRequest& rq, TPatternResult& out)
{
    const TPatternContext ctx{rq, out};
    const TVerbExtension& x = VerbExtensions[lgLat];
    const int m = rq.mode, t = rq.tense;
    const QString passiveNote = QStringLiteral(", (") + UiTexts.Passive + QLatin1Char(')');
    if (BuildPassive && x.Endings[6][0][0] == QLatin1String("-")) {
        const int at = int(out.tenseCaption.indexOf(passiveNote));
        if (at >= 0) out.tenseCaption.truncate(at);
    }
    // The deponent note describes the verb just conjugated.
    if (DeponentLat) out.tenseCaption += QStringLiteral(", (") + UiTexts.Deponent + QLatin1Char(')');
    else if (SemiDeponentLat) out.tenseCaption += QStringLiteral(", (") + UiTexts.SemiDeponent + QLatin1Char(')');
    const QString stem = UiTexts.VerbStem;
    for (int p = 0; p < PersonCount; ++p) {
        const QString& E = x.Endings[m][t][p];
        const QString& I = x.IrregularForms[m][t][p];
        QString& line = out.lines[p];
        if (m == 0 || m == 1 || m == 3 || m == 4 || m == 6) {
            // A dash as the entry stands for an absent form, while an empty entry falls back to
            // the ending and gives a dash only if that is empty too.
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
        auto dash = [&](int p) {
            out.lines[p] = QStringLiteral("-");
            out.marks[p] = false;
        };
        // Together with person 0 from the loop, tense 0 keeps persons 1 and 4, and tense 1 keeps
        // 1, 2, 4 and 5, less 4 for deponent verbs.
        if (t == 0) {
            dash(2);
            dash(3);
            dash(5);
        } else if (t == 1) {
            dash(3);
            if (DeponentLat || SemiDeponentLat) dash(4);
        }
    }
}
} // namespace
TPatternBuilder patternBuilderLat() { return &patternLat; }
#else
TPatternBuilder patternBuilderLat() { return nullptr; }
#endif
