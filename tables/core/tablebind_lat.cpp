// The Latin table reads the Latin engine: bare forms, the engine's
// description, the deponent information and the principal parts.
#include "engines/langmodule.h"
#include "tables/core/tablebuild.h"

#include "platform/uitext.h"
#include "language/verbext.h"
#include "engines/latein.h"

namespace {
const TPersonForms& slotLat(int slot) { return FormsLat[slot]; }
void fillLat(const TTableRequest&, TTableResult& r)
{
    r.values[QStringLiteral("Edit8")].text = verbExtension(lgLat).Description;
    QString deponent = QStringLiteral("-");
    if (DeponentLat)
        deponent = uiText("deponentisches Verb", "deponent Verb");
    else if (SemiDeponentLat)
        deponent = uiText("semi-deponentisches Verb", "semi-deponent Verb");
    r.values[QStringLiteral("Label22")].text = deponent;
    r.passiveEnabled = !DeponentLat && !SemiDeponentLat;
    r.values[QStringLiteral("Label26")].text = FormsLat[0][0];
    r.values[QStringLiteral("Label28")].text = FormsLat[3][0];
    r.values[QStringLiteral("Label30")].text = PerfectParticipleLat[0];
    r.values[QStringLiteral("Edit1")].text = SupineILat;
    r.values[QStringLiteral("Edit2")].text = SupineIILat;
    r.values[QStringLiteral("Edit3")].text = GerundLat;
    r.values[QStringLiteral("Edit4")].text = GerundiveLat;
    r.values[QStringLiteral("Edit5")].text = PresentParticipleLat;
    r.values[QStringLiteral("Edit6")].text = FutureParticipleLat;
    r.values[QStringLiteral("Edit7")].text = PerfectParticipleLat[0];
}
} // namespace

const TTableBinding* tableBindingLat()
{
    static const TTableBinding b{&slotLat, &fillLat};
    return &b;
}
