// The German table reads the result of the German engine.
#include "app/core/strutil.h"
#include "app/core/uitexts.h"
#include "engines/langmodule.h"
#include "tables/core/tablebuild.h"

namespace {

void fillGer(const TConjugation& c, TTableResult& r)
{
    const QString& irregular = UiTexts.IrregularVerb;
    r.values[QStringLiteral("LabelVerbInfo")].text =
        str::startsWith(c.specials, irregular) ? irregular : regularVerbText(c.conjugationGroup);
    QString conj = c.strong ? UiTexts.StrongVerb : UiTexts.WeakVerb;
    if (c.auxiliaryVerb)
        conj += QStringLiteral(" (") + UiTexts.AuxiliaryVerb + QLatin1Char(')');
    else if (c.modalVerb)
        conj += QStringLiteral(" (") + UiTexts.ModalVerb + QLatin1Char(')');
    r.values[QStringLiteral("LabelConjugation")].text = conj;
    QString rule = c.specials;
    if (c.specials == irregular) {
        rule = QStringLiteral("-");
    } else if (str::startsWith(c.specials, irregular)) {
        // The rules follow the first comma; without one there are none.
        const int comma = str::pos(QStringLiteral(","), c.specials);
        rule = comma > 0 ? str::copyFrom(c.specials, comma + 2) : QStringLiteral("-");
    }
    r.values[QStringLiteral("LabelRule")].text = rule;
    r.values[QStringLiteral("LabelAux")] = auxiliaryValue(c.auxiliary, "haben", "sein", "haben/sein");
    r.values[QStringLiteral("LabelAux")].highlighted = false;
    r.values[QStringLiteral("LabelInfinitiv")].text = c.principalParts[0];
    r.values[QStringLiteral("LabelPraet")].text = c.principalParts[1];
    r.values[QStringLiteral("LabelPart")].text = c.principalParts[2];
    r.values[QStringLiteral("Edit1")].text = c.presentParticiple;
    r.values[QStringLiteral("Edit2")].text = c.pastParticiple;
    r.values[QStringLiteral("Edit3")].text = c.gerund;
}

} // namespace

const TTableBinding* tableBindingGer()
{
    static const TTableBinding b{&fillGer};
    return &b;
}
