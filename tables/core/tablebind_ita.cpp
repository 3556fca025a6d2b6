// The Italian table.
#include "tables/core/tablebuild.h"

#include "engines/italian.h"

namespace {
const TPersonForms& slotIta(int slot) { return FormsIta[slot]; }
void fillIta(const TTableRequest&, TTableResult& r)
{
    r.values[QStringLiteral("Edit6")] = auxiliaryValue(AuxiliaryIta, "avere", "essere", "avere/essere");
    r.values[QStringLiteral("Edit6")].bold = false;
    r.values[QStringLiteral("Edit7")] = modelValue();
    r.values[QStringLiteral("Edit1")].text = GerundIta;
    r.values[QStringLiteral("Edit2")].text = CompoundGerundIta[0];
    r.values[QStringLiteral("Edit3")].text = PresentParticipleIta;
    r.values[QStringLiteral("Edit4")].text = PastParticipleIta[0];
}
} // namespace

const TTableBinding* tableBindingIta()
{
    static const TTableBinding b{&slotIta, &fillIta};
    return &b;
}
