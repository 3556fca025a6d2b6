// The French table.
#include "tables/core/tablebuild.h"

#include "engines/langmodule.h"

namespace {
void fillFra(const TConjugation& c, TTableResult& r)
{
    // A verb with both auxiliaries names the first one first, as its forms
    // do ("être/avoir", "avoir/être").
    r.values[QStringLiteral("Edit6")] = auxiliaryValue(c.auxiliary, "avoir", "être", c.auxiliary.toUtf8().constData());
    r.values[QStringLiteral("Edit6")].bold = false;
    r.values[QStringLiteral("Edit7")] = modelValue(c);
    r.values[QStringLiteral("Edit1")].text = c.gerund;
    r.values[QStringLiteral("Edit3")].text = c.presentParticiple;
    r.values[QStringLiteral("Edit4")].text = c.pastParticiple;
}
} // namespace

const TTableBinding* tableBindingFra()
{
    static const TTableBinding b{&fillFra};
    return &b;
}
