// The Portuguese table reads the result of the Portuguese engine; its two
// check boxes switch the engine's second-person options for the one
// conjugation.
#include "engines/langmodule.h"
#include "tables/core/tablebuild.h"

namespace {

void fillPor(const TConjugation& c, TTableResult& r)
{
    r.values[QStringLiteral("Edit7")] = modelValue(c);
    r.values[QStringLiteral("Edit1")].text = c.gerund;
    r.values[QStringLiteral("Edit2")].text = c.compoundGerund;
    r.values[QStringLiteral("Edit4")].text = c.pastParticiple;
}

} // namespace

const TTableBinding* tableBindingPor()
{
    static const TTableBinding b{
        &fillPor, {{"SameSingularPor", &TTableRequest::sameSingular}, {"SamePluralPor", &TTableRequest::samePlural}}};
    return &b;
}
