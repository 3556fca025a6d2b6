// The French table.
#include "tables/core/tablebuild.h"

#include "engines/french.h"

namespace {
const TPersonForms& slotFra(int slot) { return FormsFra[slot]; }
void fillFra(const TTableRequest&, TTableResult& r)
{
    r.values[QStringLiteral("Edit6")] = auxiliaryValue(AuxiliaryFra, "avoir", "être", "avoir/être");
    r.values[QStringLiteral("Edit6")].bold = false;
    r.values[QStringLiteral("Edit7")] = modelValue();
    r.values[QStringLiteral("Edit1")].text = GerundFra;
    r.values[QStringLiteral("Edit3")].text = PresentParticipleFra;
    r.values[QStringLiteral("Edit4")].text = PastParticipleFra[0];
}
} // namespace

const TTableBinding* tableBindingFra()
{
    static const TTableBinding b{&slotFra, &fillFra};
    return &b;
}
