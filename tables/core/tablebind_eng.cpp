// The English table reads the English engine. The window conjugates by its
// own US-English switch, takes a leading "to ", and refers the modal past
// forms to their infinitives.
#include "language/strutil.h"
#include "language/uitexts.h"
#include "engines/langmodule.h"
#include "tables/core/tablebuild.h"

namespace {

// Prepares the entered verb for the English engine, turns away four modal past forms and fills the
// English table from the conjugation. The entry loses its leading "to " here, and the refusal
// compares bare forms, so "to could" is recognised only after this step. The fill routine works
// out principal parts, verb class and spelling rules from the engine's texts and flags. The
// binding at the end ties these functions and the US-English check box together.
QString normaliseEng(const QString& trimmed)
{
    // The US spelling follows the program's option, not the window's switch.
    QString verb = funcGetAuxiliary(lgEng, trimmed);
    // Cutting two characters leaves the blank, which the trim removes along with further blanks.
    if (verb.startsWith(QLatin1String("to "))) verb = str::trim(verb.mid(2));
    return verb;
}

// Gives the message that points to the infinitive, or an empty string when the verb is not one of
// the listed forms. The comparison is exact, so case and blanks matter.
QString refusalEng(const QString& verb)
{
    static const struct {
        const char *form, *de, *en;
    } modals[] = {
        {"could", "Kann das Verb 'could' nicht konjugieren.\rSiehe stattdessen Konjugation von 'to can'.",
         "Cannot conjugate the verb 'could'.\rPlease refer to the conjugation of 'to can' instead."},
        {"should", "Kann das Hilfsverb 'should' nicht konjugieren.\rSiehe stattdessen Konjugation von 'to shall'.",
         "Cannot conjugate the verb 'should'.\rPlease refer to the conjugation of 'to shall' instead."},
        {"would", "Kann das Hilfsverb 'would' nicht konjugieren.\rSiehe stattdessen Konjugation von 'to will'.",
         "Cannot conjugate the verb 'would'.\rPlease refer to the conjugation of 'to will' instead."},
        {"might", "Kann das Hilfsverb 'might' nicht konjugieren.\rSiehe stattdessen Konjugation von 'to may'.",
         "Cannot conjugate the verb 'might'.\rPlease refer to the conjugation of 'to may' instead."},
    };
    for (const auto& m : modals)
        if (verb == QLatin1String(m.form)) return uiText(m.de, m.en);
    return {};
}

// Works on copies of the principal parts, group and model, because the later steps compare and
// overwrite them while the conjugation result stays as it is.
void fillEng(const TConjugation& c, TTableResult& r)
{
    // An irregular verb's group text names its principal parts:
    // "to go (went, gone)".
    std::array<QString, 3> parts = c.principalParts;
    QString group = c.conjugationGroup;
    if (group != uiTexts().RegularWeakVerb && group != QLatin1String("-")) {
        // Positions count from 1 and 0 means not found. "to go (went, gone)" becomes "go (went,
        // gone"; the bracket is at 4, so the first part is "go" and the rest "went, gone", which
        // the comma at 5 splits into "went" and "gone".
        const QString s = str::trim(str::dropLast(str::copyFrom(group, 4), 1));
        const int open = str::pos(QStringLiteral("("), s);
        if (open > 0) {
            parts[0] = str::trim(str::left(s, open - 1));
            const QString rest = str::trim(str::copyFrom(s, open + 1));
            const int comma = str::pos(QStringLiteral(","), rest);
            // Without a comma the second and third parts keep the values the engine supplied.
            if (comma > 0) {
                parts[1] = str::trim(str::left(rest, comma - 1));
                parts[2] = str::trim(str::copyFrom(rest, comma + 1));
            }
        }
        // Replaced even if no bracket was found; the class text below relies on this comparison
        // value.
        group = uiTexts().StrongVerb;
    }
    // Irregular: a verb of the irregular lists (go, give) as well as one of the
    // auxiliary and modal verbs the engine finishes itself.
    const bool irregular = c.irregular || c.irregularModel != QLatin1String("-");
    r.values[QStringLiteral("Label32")].text =
        irregular ? uiTexts().IrregularVerb : uiTexts().Regular + QLatin1Char(' ') + uiTexts().Verb;
    // Auxiliaries and modals are reduced to their category text. Other models stay as they are and
    // add nothing to the class below.
    QString model = c.irregularModel;
    if (model == QLatin1String("to be") || model == QLatin1String("to have"))
        model = uiTexts().AuxiliaryVerb;
    else if (model == QLatin1String("to can") || model == QLatin1String("to shall") || model == QLatin1String("to will") ||
             model == QLatin1String("to may") || model == QLatin1String("to must"))
        model = uiTexts().ModalVerb;
    // A group of "-" is not strong, so it is shown as weak.
    QString conj = group == uiTexts().StrongVerb ? group : uiTexts().WeakVerb;
    if (model == uiTexts().AuxiliaryVerb || model == uiTexts().ModalVerb) conj += QStringLiteral(" (") + model + QLatin1Char(')');
    r.values[QStringLiteral("Label33")].text = conj;
    const TSpellingFlagsEng& f = c.spellingEng;
    // The rules appear in the order of this list: with EsEnding and YToIe set the label reads
    // "~es, (y,ie)".
    const std::pair<bool, const char*> flags[] = {{f.EsEnding, "~es"},   {f.YToIe, "(y,ie)"},
                                                  {f.DropE, "~e"},       {f.IeToY, "(ie,y)"},
                                                  {f.ConsonantDoubling, "cons x2"}, {f.CToCk, "(c,ck)"},
                                                  {f.IseKept, "(ise)"}};
    QStringList rules;
    for (const auto& [on, name] : flags)
        if (on) rules << QLatin1String(name);
    r.values[QStringLiteral("Label30")].text = rules.isEmpty() ? QStringLiteral("-") : rules.join(QStringLiteral(", "));
    r.values[QStringLiteral("Label25")].text = parts[0];
    r.values[QStringLiteral("Label27")].text = parts[1];
    r.values[QStringLiteral("Label29")].text = parts[2];
    r.values[QStringLiteral("Edit1")].text = c.presentParticiple;
    r.values[QStringLiteral("Edit2")].text = c.pastParticiple;
    r.values[QStringLiteral("Edit4")].text = c.imperative;
}

} // namespace

const TTableBinding* tableBindingEng()
{
    // A local static is built on the first call and lives on, so the returned pointer stays valid.
    static const TTableBinding b{&fillEng, {{"USEnglish", &TTableRequest::usEnglish}}, &refusalEng, &normaliseEng};
    return &b;
}
