// The Dutch table reads the result of the Dutch engine.
#include "app/core/strutil.h"
#include "app/core/uitexts.h"
#include "engines/langmodule.h"
#include "tables/core/tablebuild.h"

namespace {

void fillDut(const TConjugation& c, TTableResult& r)
{
    const QString& irregular = UiTexts.IrregularVerb;
    r.values[QStringLiteral("Label9")].text =
        c.irregularModel == QLatin1String("-") ? UiTexts.Regular + QStringLiteral(" EN-") + UiTexts.Verb : irregular;
    QString conj = c.strong ? UiTexts.StrongVerb : UiTexts.WeakVerb;
    if (c.auxiliaryVerb)
        conj += QStringLiteral(" (") + UiTexts.AuxiliaryVerb + QLatin1Char(')');
    else if (c.modalVerb)
        conj += QStringLiteral(" (") + UiTexts.ModalVerb + QLatin1Char(')');
    r.values[QStringLiteral("LabelKonj")].text = conj;
    r.values[QStringLiteral("LabelAux")] = auxiliaryValue(c.auxiliary, "hebben", "zijn", "hebben/zijn");
    r.values[QStringLiteral("LabelAux")].highlighted = false;
    QString rule = c.specials;
    if (c.specials == irregular)
        rule = QStringLiteral("-");
    else if (str::contains(c.specials, irregular))
        rule = str::trim(str::copyFrom(c.specials, irregular.size() + 2));
    r.values[QStringLiteral("LabelRule")].text = rule;
    r.values[QStringLiteral("LabelInfinitiv")].text = c.principalParts[0];
    r.values[QStringLiteral("LabelPraet")].text = c.principalParts[1];
    r.values[QStringLiteral("LabelPart")].text = c.principalParts[2];
    r.values[QStringLiteral("Edit1")].text = c.presentParticiple;
    r.values[QStringLiteral("Edit2")].text = c.pastParticiple;
    r.values[QStringLiteral("Edit3")].text = c.gerund;
    r.values[QStringLiteral("Edit4")].text = c.imperative;
}

} // namespace

const TTableBinding* tableBindingDut()
{
    static const TTableBinding b{&fillDut};
    return &b;
}
