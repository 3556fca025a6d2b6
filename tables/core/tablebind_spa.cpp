// The Spanish table.
#include "tables/core/tablebuild.h"

#include "engines/langmodule.h"

namespace {
// Edit1 to Edit4 get only their text, since funcBuildTable highlights the irregular ones
// afterwards. Edit7 has no mark index, so modelValue sets its highlight here.
void fillSpa(const TConjugation& c, TTableResult& r)
{
    r.values[QStringLiteral("Edit7")] = modelValue(c);
    r.values[QStringLiteral("Edit1")].text = c.gerund;
    r.values[QStringLiteral("Edit2")].text = c.compoundGerund;
    r.values[QStringLiteral("Edit3")].text = c.presentParticiple;
    r.values[QStringLiteral("Edit4")].text = c.pastParticiple;
}
} // namespace

const TTableBinding* tableBindingSpa()
{
    static const TTableBinding b{&fillSpa};
    return &b;
}
