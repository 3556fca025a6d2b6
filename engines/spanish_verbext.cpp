// Spanish engine: the description of the last verb for the conjugation-
// pattern window, which shows every form as stem plus ending (or, for a
// compound form, its auxiliary part) and the whole forms of an irregular verb.
#include "engines/spanish.h"

#include "language/verbext.h"

namespace {

using kit::set;

using Cell = kit::TTableCell;

// The simple cells, the compound cells and every finite cell with its slot.
constexpr Cell simpleCells[] = {{0, 0, slPresente},     {0, 1, slImperfecto},     {0, 2, slFuturo},
                                {0, 3, slIndefinido},   {1, 0, slSubjPresente},   {1, 1, slSubjImperfecto},
                                {2, 0, slCondicional},  {5, 0, slImperativo}};
constexpr Cell compoundCells[] = {{0, 4, slPerfecto},     {0, 5, slPluscuamperfecto},     {0, 6, slFuturoPerfecto},
                                  {0, 7, slAnterior},     {1, 2, slSubjPerfecto},         {1, 3, slSubjPluscuamperfecto},
                                  {2, 1, slCondicionalPerfecto}};

// out := the auxiliary part of a passive form.
void stripParticiple(QString& out, const QString& form) { set(out, {kit::auxiliaryPart(form)}); }

// Whether form ends with the first occurrence of the participle.
bool endsWithParticiple(QStringView participle, const QString& form)
{
    // Only the first occurrence counts, so a participle that also appears earlier in the form
    // gives false. For "he hablado" and "hablado", 3 equals 10 - 7. The test for at >= 0 matters
    // because -1 would equal the difference when the participle is one character longer than the
    // form.
    const qsizetype at = kit::indexOf(form, participle);
    return at >= 0 && at == form.size() - participle.size();
}

// Participles and gerunds do not vary by person, so the one value is repeated in each person's
// cell.
void setAll(QString (&cells)[PersonCount], QStringView value)
{
    for (QString& c : cells) set(c, {value});
}

} // namespace

// Resets the pattern object and cuts the simple forms after the stem. It has to run before
// procFillVerbExtensionFormsSpa, whose cells it would otherwise wipe.
void procFillVerbExtensionSpa(TSpanishEngine& e, const QString& Stem)
{
    TVerbExtension& ve = e.patternObject;
    for (int m = 0; m < ModeCount; ++m)
        for (int t = 0; t < TenseCount; ++t)
            for (int p = 0; p < PersonCount; ++p) {
                // Cells that are not filled later must not keep text from the previous verb.
                kit::empty(ve.Endings[m][t][p]);
                kit::empty(ve.IrregularForms[m][t][p]);
            }
    set(ve.Stem, {Stem});
    const QString& cls = ve.EndingClass;
    // EndingClass must be set before the call; with another class the stem is stored but all
    // endings stay empty.
    if (cls != QLatin1String("ar") && cls != QLatin1String("er") && cls != QLatin1String("ir") && cls != QStringLiteral("ír")) return;
    const qsizetype n = Stem.size();
    // The cut goes by length alone and does not compare the stem: with "habl", "hablo" gives "o".
    // A form shorter than the stem gives an empty ending. The result is a view into the form, so
    // the form must outlive it.
    auto rest = [n](const QString& form) { return QStringView(form).mid(std::min(n, form.size())); };
    for (const Cell& c : simpleCells)
        for (int p = 0; p < PersonCount; ++p) set(ve.Endings[c.mode][c.tense][p], {rest(e.forms[size_t(c.slot)][size_t(p)])});
    setAll(ve.Endings[3][0], rest(e.presentParticiple));
    setAll(ve.Endings[3][1], rest(e.pastParticiple));
    setAll(ve.Endings[4][0], rest(e.gerund));
}

void procFillVerbExtensionFormsSpa(TSpanishEngine& e, QStringView compoundParticiple)
{
    TVerbExtension& ve = e.patternObject;
    ve.Description = kit::patternDescription(e.out);

    // In the passive, the auxiliary part replaces the endings cut earlier, in simple and compound
    // cells alike, and the whole irregular forms are not filled.
    if (e.passive) {
        for (const Cell& c : simpleCells)
            for (int p = 0; p < PersonCount; ++p) stripParticiple(ve.Endings[c.mode][c.tense][p], e.forms[size_t(c.slot)][size_t(p)]);
        for (const Cell& c : compoundCells)
            for (int p = 0; p < PersonCount; ++p) stripParticiple(ve.Endings[c.mode][c.tense][p], e.forms[size_t(c.slot)][size_t(p)]);
        const std::pair<const QString*, std::pair<int, int>> singles[] = {
            {&e.presentParticiple, {3, 0}}, {&e.pastParticiple, {3, 1}}, {&e.gerund, {4, 0}}, {&e.compoundGerund, {4, 1}}};
        for (const auto& [form, cell] : singles)
            for (int p = 0; p < PersonCount; ++p) stripParticiple(ve.Endings[cell.first][cell.second][p], *form);
        return;
    }
    // For an irregular verb the stem cut can be misleading, so the whole simple forms are stored
    // beside the endings.
    if (e.out.irregularModel != kit::dash()) {
        for (const Cell& c : simpleCells)
            for (int p = 0; p < PersonCount; ++p) set(ve.IrregularForms[c.mode][c.tense][p], {e.forms[size_t(c.slot)][size_t(p)]});
        setAll(ve.IrregularForms[3][0], e.presentParticiple);
        setAll(ve.IrregularForms[4][0], e.gerund);
    }
    const qsizetype n = compoundParticiple.size();
    for (const Cell& c : compoundCells)
        for (int p = 0; p < PersonCount; ++p) {
            const QString& form = e.forms[size_t(c.slot)][size_t(p)];
            // The space before the participle stays in the cell: "he hablado" gives "he ". A form
            // that does not end in the participle leaves its cell untouched.
            if (endsWithParticiple(compoundParticiple, form)) set(ve.Endings[c.mode][c.tense][p], {QStringView(form).left(form.size() - n)});
        }
    // Stored for regular verbs too, as it stands outside the irregular check.
    setAll(ve.IrregularForms[3][1], e.pastParticiple);
    if (endsWithParticiple(compoundParticiple, e.compoundGerund))
        setAll(ve.Endings[4][1], QStringView(e.compoundGerund).left(e.compoundGerund.size() - n));
}
