// The Latin table reads the result of the Latin engine: bare forms, the engine's
// description, the deponent information and the principal parts.
#include "engines/langmodule.h"
#include "tables/core/tablebuild.h"

#include "platform/uitext.h"
#include "language/verbext.h"

namespace {
// Copies the Latin conjugation into the table's fields and derives the deponent text and the
// passive switch from the two deponent flags. The forms have to be filled before this runs,
// because two principal parts are read straight from their rows.
void fillLat(const TConjugation& c, TTableResult& r)
{
    r.values[QStringLiteral("Edit8")].text = c.pattern().Description;
    QString deponent = QStringLiteral("-");
    // The full deponent flag wins if both are set.
    if (c.latin.deponent)
        deponent = uiText("deponentisches Verb", "deponent Verb");
    else if (c.latin.semiDeponent)
        deponent = uiText("semi-deponentisches Verb", "semi-deponent Verb");
    r.values[QStringLiteral("Label22")].text = deponent;
    // Either flag turns the passive choice off, since such verbs already have passive forms with
    // active meaning.
    r.passiveEnabled = !c.latin.deponent && !c.latin.semiDeponent;
    // Principal parts are the first person of rows 0 and 3, so the row order of the forms matters
    // here.
    r.values[QStringLiteral("Label26")].text = c.forms[0][0];
    r.values[QStringLiteral("Label28")].text = c.forms[3][0];
    r.values[QStringLiteral("Label30")].text = c.pastParticiple;
    r.values[QStringLiteral("Edit1")].text = c.latin.supineI;
    r.values[QStringLiteral("Edit2")].text = c.latin.supineII;
    r.values[QStringLiteral("Edit3")].text = c.gerund;
    r.values[QStringLiteral("Edit4")].text = c.latin.gerundive;
    r.values[QStringLiteral("Edit5")].text = c.presentParticiple;
    r.values[QStringLiteral("Edit6")].text = c.latin.futureParticiple;
    r.values[QStringLiteral("Edit7")].text = c.pastParticiple;
}
} // namespace

const TTableBinding* tableBindingLat()
{
    static const TTableBinding b{&fillLat, {}, nullptr, nullptr, true};
    return &b;
}
