// The Dutch table reads the Dutch engine.
#include "language/strutil.h"
#include "language/uitexts.h"
#include "engines/dutch.h"
#include "tables/core/tablebuild.h"

namespace {

const TPersonForms& slotDut(int slot) { return FormsDut[slot]; }

void fillDut(const TTableRequest&, TTableResult& r)
{
    const QString& irregular = UiTexts.IrregularVerb;
    r.values[QStringLiteral("Label9")].text =
        IrregularModel == QLatin1String("-") ? UiTexts.Regular + QStringLiteral(" EN-") + UiTexts.Verb : irregular;
    QString conj = (StrongVerbDut || AblautClassDut) ? UiTexts.StrongVerb : UiTexts.WeakVerb;
    if (AuxiliaryVerbDut)
        conj += QStringLiteral(" (") + UiTexts.AuxiliaryVerb + QLatin1Char(')');
    else if (ModalVerbDut)
        conj += QStringLiteral(" (") + UiTexts.ModalVerb + QLatin1Char(')');
    r.values[QStringLiteral("LabelKonj")].text = conj;
    r.values[QStringLiteral("LabelAux")] = auxiliaryValue(AuxiliaryDut, "hebben", "zijn", "hebben/zijn");
    r.values[QStringLiteral("LabelAux")].highlighted = false;
    QString rule = SpecialsTextDut;
    if (SpecialsTextDut == irregular)
        rule = QStringLiteral("-");
    else if (str::contains(SpecialsTextDut, irregular))
        rule = str::trim(str::copyFrom(SpecialsTextDut, irregular.size() + 2));
    r.values[QStringLiteral("LabelRule")].text = rule;
    r.values[QStringLiteral("LabelInfinitiv")].text = PrincipalPartsDut[0];
    r.values[QStringLiteral("LabelPraet")].text = PrincipalPartsDut[1];
    r.values[QStringLiteral("LabelPart")].text = PrincipalPartsDut[2];
    r.values[QStringLiteral("Edit1")].text = PresentParticipleDut;
    r.values[QStringLiteral("Edit2")].text = PastParticipleDut;
    r.values[QStringLiteral("Edit3")].text = GerundDut;
    r.values[QStringLiteral("Edit4")].text = ImperativeDut;
}

} // namespace

const TTableBinding* tableBindingDut()
{
    static const TTableBinding b{&slotDut, &fillDut};
    return &b;
}
