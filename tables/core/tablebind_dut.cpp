// The Dutch table reads the result of the Dutch engine.
#include "language/strutil.h"
#include "language/uitexts.h"
#include "engines/langmodule.h"
#include "tables/core/tablebuild.h"

namespace {

void fillDut(const TConjugation& c, TTableResult& r)
{
    const QString& irregular = uiTexts().IrregularVerb;
    r.values[QStringLiteral("Label9")].text =
        c.irregularModel == QLatin1String("-") ? uiTexts().Regular + QStringLiteral(" EN-") + uiTexts().Verb : irregular;
    r.values[QStringLiteral("LabelKonj")].text = verbClassText(c);
    // A verb that takes zijn with hebben beside it names zijn first, as its
    // forms do.
    r.values[QStringLiteral("LabelAux")] = c.auxiliary == QLatin1String("zijn/hebben")
                                               ? TTableValue{c.auxiliary, true, true}
                                               : auxiliaryValue(c.auxiliary, "hebben", "zijn", "hebben/zijn");
    r.values[QStringLiteral("LabelAux")].highlighted = false;
    QString rule = c.specials;
    if (c.specials == irregular)
        rule = QStringLiteral("-");
    else if (str::contains(c.specials, irregular))
        rule = str::trim(str::copyFrom(c.specials, irregular.size() + 2));
    r.values[QStringLiteral("LabelRule")].text = rule;
    principalPartValues(c, r);
    r.values[QStringLiteral("Edit4")].text = c.imperative;
}

} // namespace

const TTableBinding* tableBindingDut()
{
    static const TTableBinding b{&fillDut};
    return &b;
}
