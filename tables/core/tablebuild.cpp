/*
 * Turns a window's request into the contents of a conjugation table. funcBuildTable finds the
 * language's binding, lets it refuse the verb, applies its engine switches and conjugates, then
 * copies the engine's forms into the lists that tableDesign lays out and leaves the remaining
 * fields to the binding's fillValues. The window passes the typed text through tableInputText
 * first, because the build itself does not trim. The small value helpers serve the bindings.
 */
#include "tables/core/tablebuild.h"

#include "appcore/passiveslots.h"
#include "appcore/settings.h"
#include "language/conjresults.h"
#include "language/strutil.h"
#include "language/uitexts.h"
#include "engines/langmodule.h"

#include <list>

// The bindings, one per language file; null while that engine is missing.
const TTableBinding* tableBindingGer();
const TTableBinding* tableBindingDut();
const TTableBinding* tableBindingEng();
const TTableBinding* tableBindingFra();
const TTableBinding* tableBindingIta();
const TTableBinding* tableBindingPor();
const TTableBinding* tableBindingSpa();
const TTableBinding* tableBindingLat();

const TTableBinding* tableBinding(TLanguage lang)
{
    switch (lang) {
    case lgGer: return tableBindingGer();
    case lgDut: return tableBindingDut();
    case lgEng: return tableBindingEng();
    case lgFra: return tableBindingFra();
    case lgIta: return tableBindingIta();
    case lgPor: return tableBindingPor();
    case lgSpa: return tableBindingSpa();
    case lgLat: return tableBindingLat();
    }
    return nullptr;
}

bool tableAvailable(TLanguage lang) { return engineAvailable(lang) && tableBinding(lang); }

QString regularVerbText(const QString& group) { return uiTexts().Regular + QLatin1Char(' ') + group + QLatin1Char('-') + uiTexts().Verb; }

TTableValue auxiliaryValue(const QString& aux, const char* plain, const char* marked, const char* both)
{
    // plain is compared as Latin-1, so it must be ASCII, while marked may hold a word like "être".
    // An aux that equals neither gives both, highlighted and bold.
    if (aux == QLatin1String(plain)) return {aux, false, false};
    if (aux == QString::fromUtf8(marked)) return {aux, true, true};
    return {QString::fromUtf8(both), true, true};
}

QString verbClassText(const TConjugation& conj)
{
    QString text = conj.strong ? uiTexts().StrongVerb : uiTexts().WeakVerb;
    if (conj.auxiliaryVerb)
        text += QStringLiteral(" (") + uiTexts().AuxiliaryVerb + QLatin1Char(')');
    else if (conj.modalVerb)
        text += QStringLiteral(" (") + uiTexts().ModalVerb + QLatin1Char(')');
    return text;
}

void principalPartValues(const TConjugation& conj, TTableResult& result)
{
    result.values[QStringLiteral("LabelInfinitiv")].text = conj.principalParts[0];
    result.values[QStringLiteral("LabelPraet")].text = conj.principalParts[1];
    result.values[QStringLiteral("LabelPart")].text = conj.principalParts[2];
    result.values[QStringLiteral("Edit1")].text = conj.presentParticiple;
    result.values[QStringLiteral("Edit2")].text = conj.pastParticiple;
    result.values[QStringLiteral("Edit3")].text = conj.gerund;
}

TTableValue modelValue(const TConjugation& conj)
{
    // Only "-" means that the verb has no irregular model; any other text is taken for a model
    // name.
    if (conj.irregularModel != QLatin1String("-")) return {conj.irregularModel, true, false};
    return {conj.conjugationGroup, false, false};
}

QString tableInputText(TLanguage lang, const QString& typed)
{
    const QString trimmed = str::trim(typed);
    const TTableBinding* b = tableBinding(lang);
    return b && b->normaliseInput ? b->normaliseInput(trimmed) : trimmed;
}

TBuildOutcome funcBuildTable(TLanguage lang, const TTableRequest& request, TTableResult& result, QString& message)
{
    message.clear();
    const TTableBinding* binding = tableBinding(lang);
    if (binding && binding->refusal) {
        // A refusal returns before the switches and the engine are touched, and result keeps its
        // former contents, so callers must look at the outcome first.
        message = binding->refusal(request.verb);
        if (!message.isEmpty()) return TBuildOutcome::Refused;
    }
    // The window's switches hold for this build only.
    std::list<TSwitchGuard> switches;   // no allocation when there are none
    // The guards live until the function returns, on whichever path, and put the switches back
    // then. List nodes do not move, so a guard need not be movable.
    if (binding)
        for (const TTableSwitch& sw : binding->switches) switches.emplace_back(lang, sw.valueName, request.*sw.request);
    TConjugationRequest rq;
    rq.verb = request.verb;
    // A verb without a passive (schlafen, können, sich waschen, répondre)
    // gets its active forms and a note that says so, not a passive made up
    // for it. The Latin engine answers a deponent and a verb without supine
    // itself (the table turns its passive box off); the note is for the
    // Latin verbs the settings list.
    const bool noPassive = request.passive && (lang == lgLat ? funcVerbListedWithoutPassive(lang, request.verb)
                                                             : !funcVerbHasPassive(lang, request.verb));
    rq.voice = voiceOf(request.passive && !noPassive);
    rq.showHints = request.showHints;
    rq.masculine = request.masculine;
    rq.withPattern = binding && binding->readsPattern;
    const TConjugation* conjugated = binding ? &conjugateVerb(lang, rq) : nullptr;
    // Past this test binding is not null, which the fillValues call below relies on.
    if (!conjugated || !conjugated->ok) {
        message = request.verb.isEmpty() ? uiText("Kann <leer> nicht konjugieren", "Cannot conjugate <empty>")
                                         : uiText("Kann '", "Cannot conjugate '") + request.verb +
                                               uiText("' nicht konjugieren", "'");
        return TBuildOutcome::NotConjugable;
    }

    const TConjugation& conj = *conjugated;
    const TTableDesign& design = tableDesign(lang);
    // A window without the switch shows pronouns whatever the request says.
    const bool pronouns = !design.pronounSwitch || request.showPronouns;
    for (int n = 0; n < design.listCount(); ++n) {
        const TListDesign& list = design.lists[n];
        // Forms are found by the list's slot, marks by its position: German list 14 (n = 13) reads
        // forms[12] but marks row 13.
        const TPersonForms& forms = conj.forms[size_t(list.slot)];
        for (int p = 0; p < PersonCount; ++p) {
            const QString& form = forms[p];
            if (pronouns && list.pronounMode != NoPronoun)
                result.items[n][p] = funcGetPronoun(lang, form, list.pronounMode, p, request.masculine) + form;
            else
                result.items[n][p] = form;
            // Row n of the marks belongs to list n + 1 in every language.
            result.marks[n][p] = conj.irregularMarks[n][p];
        }
    }
    // A result may be reused: going from Portuguese with 17 lists to Dutch with 8 would otherwise
    // leave rows 8 to 16 filled.
    for (int n = design.listCount(); n < MaxTableLists; ++n) {
        result.items[n] = {};
        result.marks[n] = {};
    }
    result.values.clear();
    // Set before fillValues, so that a binding can still turn it off.
    result.passiveEnabled = true;
    if (noPassive)
        message = QLatin1Char('\'') + request.verb +
                  uiText("' hat kein Passiv; die Aktivformen werden gezeigt.", "' has no passive; its active forms are shown.");
    // The binding goes first because it may assign whole values, which would wipe a highlight set
    // earlier. The loop then marks the irregular fields by object name.
    binding->fillValues(conj, result);
    for (const TFieldDesign& f : design.fields)
        if (f.markIndex >= 0) result.values[QLatin1String(f.name)].highlighted = conj.irregularMarksNonFinite[f.markIndex];
    return TBuildOutcome::Built;
}
