// The German table reads the German engine.
#include "language/strutil.h"
#include "language/uitexts.h"
#include "engines/german.h"
#include "tables/core/tablebuild.h"

namespace {

const TPersonForms& slotGer(int slot) { return FormsGer[slot]; }

void fillGer(const TTableRequest&, TTableResult& r)
{
    const QString& irregular = UiTexts.IrregularVerb;
    r.values[QStringLiteral("LabelVerbInfo")].text =
        str::startsWith(SpecialsTextGer, irregular) ? irregular : regularVerbText(ConjugationGroup);
    QString conj = StrongVerbGer ? UiTexts.StrongVerb : UiTexts.WeakVerb;
    if (AuxiliaryVerbGer)
        conj += QStringLiteral(" (") + UiTexts.AuxiliaryVerb + QLatin1Char(')');
    else if (ModalVerbGer)
        conj += QStringLiteral(" (") + UiTexts.ModalVerb + QLatin1Char(')');
    r.values[QStringLiteral("LabelConjugation")].text = conj;
    QString rule = SpecialsTextGer;
    if (SpecialsTextGer == irregular) {
        rule = QStringLiteral("-");
    } else if (str::startsWith(SpecialsTextGer, irregular)) {
        // The rules follow the first comma; without one there are none.
        const int comma = str::pos(QStringLiteral(","), SpecialsTextGer);
        rule = comma > 0 ? str::copyFrom(SpecialsTextGer, comma + 2) : QStringLiteral("-");
    }
    r.values[QStringLiteral("LabelRule")].text = rule;
    r.values[QStringLiteral("LabelAux")] = auxiliaryValue(AuxiliaryGer, "haben", "sein", "haben/sein");
    r.values[QStringLiteral("LabelAux")].highlighted = false;
    r.values[QStringLiteral("LabelInfinitiv")].text = PrincipalPartsGer[0];
    r.values[QStringLiteral("LabelPraet")].text = PrincipalPartsGer[1];
    r.values[QStringLiteral("LabelPart")].text = PrincipalPartsGer[2];
    r.values[QStringLiteral("Edit1")].text = PresentParticipleGer;
    r.values[QStringLiteral("Edit2")].text = PastParticipleGer;
    r.values[QStringLiteral("Edit3")].text = GerundGer;
}

} // namespace

const TTableBinding* tableBindingGer()
{
    static const TTableBinding b{&slotGer, &fillGer};
    return &b;
}
