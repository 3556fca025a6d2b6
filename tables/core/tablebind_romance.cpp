// The French, Italian and Spanish tables read their engines. A binding is
// compiled once its engine declares its forms table (the build defines
// FLEXORO_TABLES_<ENGINE>); until then the language has no table.
#include "tables/core/tablebuild.h"

#if FLEXORO_TABLES_FRENCH
#include "engines/french.h"

namespace {
// Connects the French, Italian and Spanish engines to their tables. Each binding pairs a function
// that hands out one row of the engine's forms with one that fills the remaining fields. Both read
// the engine's global results, so they show whichever verb was conjugated last.
const TPersonForms& slotFra(int slot) { return FormsFra[slot]; }
// The request is not used; everything comes from the engine's globals.
void fillFra(const TTableRequest&, TTableResult& r)
{
    r.values[QStringLiteral("Edit6")] = auxiliaryValue(AuxiliaryFra, "avoir", "être", "avoir/être");
    // Bold is cleared after the assignment, because that replaces the whole value.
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
#else
// Null stands for a language without a table.
const TTableBinding* tableBindingFra() { return nullptr; }
#endif

#if FLEXORO_TABLES_ITALIAN
#include "engines/italian.h"

namespace {
// Returns a reference into the engine's table, without a check of the slot, which must be a valid
// row.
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
#else
const TTableBinding* tableBindingIta() { return nullptr; }
#endif

#if FLEXORO_TABLES_SPANISH
#include "engines/spanish.h"

namespace {
const TPersonForms& slotSpa(int slot) { return FormsSpa[slot]; }
// Writes no Edit6, as Spanish compound tenses use haber throughout and there is no auxiliary to
// choose.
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
    // Built once on the first call and kept, so callers can hold the pointer.
    static const TTableBinding b{&slotSpa, &fillSpa};
    return &b;
}
#else
const TTableBinding* tableBindingSpa() { return nullptr; }
#endif
