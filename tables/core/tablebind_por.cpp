// The Portuguese table reads the Portuguese engine; its two check boxes
// switch the engine's second-person options for the one conjugation.
#include "engines/portuguese.h"
#include "tables/core/tablebuild.h"

namespace {

bool savedSingular = false, savedPlural = false;

const TPersonForms& slotPor(int slot) { return FormsPor[slot]; }

void applyPor(const TTableRequest& r)
{
    savedSingular = OptSameSingularPor;
    savedPlural = OptSamePluralPor;
    OptSameSingularPor = r.sameSingular;
    OptSamePluralPor = r.samePlural;
}

void restorePor()
{
    OptSameSingularPor = savedSingular;
    OptSamePluralPor = savedPlural;
}

void fillPor(const TTableRequest&, TTableResult& r)
{
    r.values[QStringLiteral("Edit7")] = modelValue();
    r.values[QStringLiteral("Edit1")].text = GerundPor;
    r.values[QStringLiteral("Edit2")].text = CompoundGerundPor;
    r.values[QStringLiteral("Edit4")].text = PastParticiplePor;
}

} // namespace

const TTableBinding* tableBindingPor()
{
    static const TTableBinding b{&slotPor, &fillPor, &applyPor, &restorePor};
    return &b;
}
