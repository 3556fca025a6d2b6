// The Italian table.
#include "tables/core/tablebuild.h"

#include "engines/langmodule.h"

namespace {
void fillIta(const TConjugation& c, TTableResult& r)
{
    // A verb with both auxiliaries names the first one first, as its forms
    // do ("essere/avere", "avere/essere").
    r.values[QStringLiteral("Edit6")] = auxiliaryValue(c.auxiliary, "avere", "essere", c.auxiliary.toUtf8().constData());
    r.values[QStringLiteral("Edit6")].bold = false;
    r.values[QStringLiteral("Edit7")] = modelValue(c);
    r.values[QStringLiteral("Edit1")].text = c.gerund;
    r.values[QStringLiteral("Edit2")].text = c.compoundGerund;
    r.values[QStringLiteral("Edit3")].text = c.presentParticiple;
    r.values[QStringLiteral("Edit4")].text = c.pastParticiple;
}
} // namespace

const TTableBinding* tableBindingIta()
{
    static const TTableBinding b{&fillIta};
    return &b;
}
