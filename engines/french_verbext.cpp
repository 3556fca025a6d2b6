// French engine: the description of the last verb for the conjugation-pattern
// window: the regular group's endings, the auxiliary part of the compound
// and passive forms, and the whole forms of a verb an irregular pass changed.
#include "engines/french.h"

#include "language/verbext.h"

namespace {

using kit::set;

using Cell = kit::TTableCell;

constexpr Cell simpleCells[] = {{0, 0, sfPresent},      {0, 1, sfImparfait},    {0, 2, sfFutur},
                                {0, 3, sfPasseSimple},  {1, 0, sfSubjPresent},  {1, 1, sfSubjImparfait},
                                {2, 0, sfConditionnel}, {5, 0, sfImperatif}};
constexpr Cell compoundCells[] = {{0, 4, sfPasseCompose},   {0, 5, sfPlusQueParfait}, {0, 6, sfFuturAnterieur},
                                  {0, 7, sfPasseAnterieur}, {1, 2, sfSubjPasse},      {1, 3, sfSubjPlusQueParfait},
                                  {2, 1, sfConditionnelPasse}};

// The French engine writes only these cells; every other cell stays empty.
constexpr Cell nonFiniteCells[] = {{3, 0, -1}, {3, 1, -1}, {4, 0, -1}};

void emptyTables(TVerbExtension& ve)
{
    for (auto* table : {&ve.Endings, &ve.IrregularForms})
        for (const auto* cells : {simpleCells, compoundCells, nonFiniteCells}) {
            const size_t count = cells == simpleCells     ? std::size(simpleCells)
                                 : cells == compoundCells ? std::size(compoundCells)
                                                          : std::size(nonFiniteCells);
            for (size_t i = 0; i < count; ++i)
                for (QString& cell : (*table)[cells[i].mode][cells[i].tense]) kit::empty(cell);
        }
}

// Copies into the cell's own buffer, so that the engine's strings stay
// unshared and are rewritten in place by the next conjugation.
void copy(QString& cell, const QString& form) { set(cell, {form}); }

// 0 when the form ends in the singular participle (its first occurrence),
// 1 when in the plural one, else 2.
int endsWithParticiple(const TFrenchEngine& e, const QString& form)
{
    for (int i = 0; i < 2; ++i) {
        const QString& participle = e.pastParticiple[i];
        const qsizetype at = kit::indexOf(form, participle);
        if (at >= 0 && at + participle.size() == form.size()) return i;
    }
    return 2;
}

} // namespace

void procFillVerbExtensionFra(TFrenchEngine& e, const QString& Stem)
{
    TVerbExtension& ve = e.patternObject;
    emptyTables(ve);
    ve.Stem = Stem;
    const qsizetype n = Stem.size();
    const QString& cls = ve.EndingClass;
    if (cls != QLatin1String("er") && cls != QLatin1String("re") && cls != QLatin1String("ir") &&
        cls != QLatin1String("oir"))
        return;
    for (int p = 0; p < PersonCount; ++p) {
        for (const Cell& c : simpleCells) {
            const QString& form = e.forms[c.slot][p];
            set(ve.Endings[c.mode][c.tense][p], {QStringView(form).mid(qMin(n, form.size()))});
        }
        set(ve.Endings[3][0][p], {QStringView(e.presentParticiple).mid(qMin(n, e.presentParticiple.size()))});
        const QString& participle = e.pastParticiple[p < 3 ? 0 : 1];
        set(ve.Endings[3][1][p], {QStringView(participle).mid(qMin(n, participle.size()))});
    }
}

void procFillVerbExtensionFormsFra(TFrenchEngine& e)
{
    TVerbExtension& ve = e.patternObject;
    ve.Description = kit::patternDescription(e.out);

    if (e.passive) {
        for (int p = 0; p < PersonCount; ++p) {
            for (const Cell& c : simpleCells) set(ve.Endings[c.mode][c.tense][p], {kit::auxiliaryPart(e.forms[c.slot][p])});
            for (const Cell& c : compoundCells) set(ve.Endings[c.mode][c.tense][p], {kit::auxiliaryPart(e.forms[c.slot][p])});
            // étant, été, en étant: the participles and the gérondif keep
            // only their auxiliary part, as the personal forms do.
            set(ve.Endings[3][0][p], {kit::auxiliaryPart(e.presentParticiple)});
            set(ve.Endings[3][1][p], {kit::auxiliaryPart(e.pastParticiple[0])});
            set(ve.Endings[4][0][p], {kit::auxiliaryPart(e.gerund)});
        }
        return;
    }

    if (e.out.irregularModel != QLatin1String("-"))
        for (int p = 0; p < PersonCount; ++p) {
            for (const Cell& c : simpleCells) copy(ve.IrregularForms[c.mode][c.tense][p], e.forms[c.slot][p]);
            copy(ve.IrregularForms[3][0][p], e.presentParticiple);
            copy(ve.IrregularForms[4][0][p], e.gerund);
        }

    const qsizetype singular = e.pastParticiple[0].size(), plural = e.pastParticiple[1].size();
    for (int p = 0; p < PersonCount; ++p)
        for (const Cell& c : compoundCells) {
            const QString& form = e.forms[c.slot][p];
            QString& cell = ve.Endings[c.mode][c.tense][p];
            switch (endsWithParticiple(e, form)) {
            case 0: set(cell, {QStringView(form).chopped(singular)}); break;
            case 1: set(cell, {QStringView(form).chopped(plural)}); break;
            default: kit::empty(cell); break;
            }
        }

    const qsizetype cut = qMin(e.gerund.size(), ve.Stem.size() + 3);
    for (int p = 0; p < PersonCount; ++p) {
        set(ve.Endings[4][0][p], {QStringView(e.gerund).mid(cut)});
        copy(ve.IrregularForms[3][1][p], e.pastParticiple[p < 3 ? 0 : 1]);
    }
}
