// Italian engine: the description of the last verb for the conjugation-pattern
// window: the regular endings after the stem, the auxiliary part of every
// compound or passive form, and the full forms of an irregular verb.
#include "engines/italian.h"

#include "language/verbext.h"

namespace {

using kit::set;

using Cell = kit::TTableCell;

// Simple forms of the group step.
constexpr Cell simpleCells[] = {{0, 0, slPresente},     {0, 1, slImperfetto},     {0, 2, slFuturo},
                                {0, 3, slPassatoRemoto}, {1, 0, slCongPresente},   {1, 1, slCongImperfetto},
                                {2, 0, slCondSemplice},  {5, 0, slImperativo}};
constexpr Cell compoundCells[] = {{0, 4, slPassatoProssimo}, {0, 5, slTrapassatoProssimo}, {0, 6, slFuturoAnteriore},
                                  {0, 7, slTrapassatoRemoto}, {1, 2, slCongPassato},        {1, 3, slCongTrapassato},
                                  {2, 1, slCondComposto}};

// cell := form without its first n characters.
void setAfter(QString& cell, const QString& form, qsizetype n)
{
    if (form.size() <= n) kit::empty(cell);
    else set(cell, {QStringView(form).mid(n)});
}

// cell := the auxiliary part of a passive form.
void setStripped(QString& cell, const QString& form) { set(cell, {kit::auxiliaryPart(form)}); }

// 0: form ends with the singular participle, 1: with the plural one, 2: neither.
int endsWithParticiple(const TItalianEngine& e, const QString& form)
{
    for (int i = 0; i < 2; ++i) {
        const QString& pp = e.pastParticiple[i];
        const qsizetype at = kit::indexOf(form, pp);
        if (at >= 0 && at + pp.size() == form.size()) return i;
    }
    return 2;
}

void setAuxiliaryPart(const TItalianEngine& e, QString& cell, const QString& form)
{
    const int which = endsWithParticiple(e, form);
    if (which == 2) return;
    set(cell, {QStringView(form).left(form.size() - e.pastParticiple[which].size())});
}

} // namespace

void procFillVerbExtensionIta(TItalianEngine& e, const QString& Stem)
{
    TVerbExtension& ve = e.patternObject;
    for (auto& mode : ve.Endings)
        for (auto& tense : mode)
            for (QString& cell : tense) kit::empty(cell);
    for (auto& mode : ve.IrregularForms)
        for (auto& tense : mode)
            for (QString& cell : tense) kit::empty(cell);
    ve.Stem = Stem;
    if (ve.EndingClass != QLatin1String("are") && ve.EndingClass != QLatin1String("ere") &&
        ve.EndingClass != QLatin1String("ire"))
        return;
    const qsizetype n = Stem.size();
    for (int p = 0; p < PersonCount; ++p) {
        for (const Cell& c : simpleCells) setAfter(ve.Endings[c.mode][c.tense][p], e.forms[c.slot][p], n);
        setAfter(ve.Endings[3][0][p], e.presentParticiple, n);
        setAfter(ve.Endings[3][1][p], e.pastParticiple[p < 3 ? 0 : 1], n);
        setAfter(ve.Endings[4][0][p], e.gerund, n);
    }
}

void procFillVerbExtensionFormsIta(TItalianEngine& e)
{
    TVerbExtension& ve = e.patternObject;
    ve.Description = kit::patternDescription(e.out);

    if (e.passive) {
        for (int p = 0; p < PersonCount; ++p) {
            for (const Cell& c : simpleCells) setStripped(ve.Endings[c.mode][c.tense][p], e.forms[c.slot][p]);
            for (const Cell& c : compoundCells) setStripped(ve.Endings[c.mode][c.tense][p], e.forms[c.slot][p]);
            const int n = p < 3 ? 0 : 1;
            setStripped(ve.Endings[3][0][p], e.presentParticiple);
            setStripped(ve.Endings[3][1][p], e.pastParticiple[n]);
            setStripped(ve.Endings[4][0][p], e.gerund);
            setStripped(ve.Endings[4][1][p], e.compoundGerund[n]);
        }
        return;
    }

    const bool irregular = e.out.irregularModel != QLatin1String("-");
    for (int p = 0; p < PersonCount; ++p) {
        if (irregular) {
            for (const Cell& c : simpleCells) ve.IrregularForms[c.mode][c.tense][p] = e.forms[c.slot][p];
            ve.IrregularForms[3][0][p] = e.presentParticiple;
            ve.IrregularForms[4][0][p] = e.gerund;
        }
        for (const Cell& c : compoundCells) setAuxiliaryPart(e, ve.Endings[c.mode][c.tense][p], e.forms[c.slot][p]);
        const int n = p < 3 ? 0 : 1;
        ve.IrregularForms[3][1][p] = e.pastParticiple[n];
        setAuxiliaryPart(e, ve.Endings[4][1][p], e.compoundGerund[n]);
    }
}
