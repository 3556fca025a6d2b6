// The German table reads the result of the German engine.
#include "language/strutil.h"
#include "language/uitexts.h"
#include "engines/langmodule.h"
#include "tables/core/tablebuild.h"

namespace {

// Fills the German table's labels from the conjugation result. The specials text serves two of
// them: whether it begins with the word for an irregular verb decides the verb information, and
// what follows that word becomes the rule.
void fillGer(const TConjugation& c, TTableResult& r)
{
    const QString& irregular = uiTexts().IrregularVerb;
    r.values[QStringLiteral("LabelVerbInfo")].text =
        str::startsWith(c.specials, irregular) ? irregular : regularVerbText(c.conjugationGroup);
    r.values[QStringLiteral("LabelConjugation")].text = verbClassText(c);
    QString rule = c.specials;
    // The bare word carries no rule, so a dash is shown.
    if (c.specials == irregular) {
        rule = QStringLiteral("-");
    } else if (str::startsWith(c.specials, irregular)) {
        // The rules follow the first comma; without one there are none.
        const int comma = str::pos(QStringLiteral(","), c.specials);
        // Skips the comma and the blank after it.
        rule = comma > 0 ? str::copyFrom(c.specials, comma + 2) : QStringLiteral("-");
    }
    r.values[QStringLiteral("LabelRule")].text = rule;
    r.values[QStringLiteral("LabelAux")] = auxiliaryValue(c.auxiliary, "haben", "sein", "haben/sein");
    // Has to follow the assignment above, which replaces the whole value.
    r.values[QStringLiteral("LabelAux")].highlighted = false;
    principalPartValues(c, r);
}

} // namespace

const TTableBinding* tableBindingGer()
{
    static const TTableBinding b{&fillGer};
    return &b;
}
