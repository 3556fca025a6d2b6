// The Spanish table.
#include "tables/core/tablebuild.h"

#include "engines/spanish.h"

namespace {
const TPersonForms& slotSpa(int slot) { return FormsSpa[slot]; }
void fillSpa(const TTableRequest&, TTableResult& r)
{
    r.values[QStringLiteral("Edit7")] = modelValue();
    r.values[QStringLiteral("Edit1")].text = GerundSpa;
    r.values[QStringLiteral("Edit2")].text = CompoundGerundSpa;
    r.values[QStringLiteral("Edit3")].text = PresentParticipleSpa;
    r.values[QStringLiteral("Edit4")].text = PastParticipleSpa;
}
} // namespace

const TTableBinding* tableBindingSpa()
{
    static const TTableBinding b{&slotSpa, &fillSpa};
    return &b;
}
