// The Spanish table, compiled once the Spanish engine declares its forms
// table (the build then defines FLEXORO_TABLES_SPANISH).
#include "tables/core/tablebuild.h"

#if FLEXORO_TABLES_SPANISH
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
#else
const TTableBinding* tableBindingSpa() { return nullptr; }
#endif
