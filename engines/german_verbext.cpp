// German engine: the description of the last verb for the conjugation-pattern
// window, which shows every form as stem plus ending (or, for a compound
// form, its auxiliary part) and marks the forms that are not stem plus ending.
#include "engines/german.h"

#include "language/strutil.h"
#include "language/uitexts.h"
#include "language/verbext.h"

namespace {

using Cell = kit::TTableCell;

// The cells of the German table, with the slot that holds their forms.
constexpr Cell finiteCells[] = {{0, 0, slPraesens},     {0, 1, slPraeteritum},     {0, 2, slFutur1},
                                {0, 4, slPerfekt},      {0, 5, slPlusquamperfekt}, {0, 6, slFutur2},
                                {1, 0, slKonj1},        {1, 1, slKonj2},           {1, 2, slKonjPerfekt},
                                {1, 3, slKonjPlusquamperfekt}, {1, 4, slKonjFutur1}, {1, 5, slKonjFutur2},
                                {2, 0, slKonditional1}, {2, 1, slKonditional2},    {5, 0, slImperativ}};
// Simple forms (stem + ending), then the tenses built with the infinitive
// and those built with Partizip II; Konjunktiv I and II are simple forms or,
// with the mögen/würden option, infinitive forms.
constexpr Cell simpleCells[] = {{0, 0, slPraesens}, {0, 1, slPraeteritum}, {5, 0, slImperativ},
                                {1, 0, slKonj1},    {1, 1, slKonj2}};
constexpr Cell infinitiveCells[] = {{0, 2, slFutur1}, {1, 4, slKonjFutur1}, {2, 0, slKonditional1},
                                    {1, 0, slKonj1},  {1, 1, slKonj2}};
constexpr Cell participleCells[] = {{0, 4, slPerfekt},     {0, 5, slPlusquamperfekt}, {0, 6, slFutur2},
                                    {1, 2, slKonjPerfekt}, {1, 3, slKonjPlusquamperfekt},
                                    {1, 5, slKonjFutur2},  {2, 1, slKonditional2}};

using kit::set;

// cell := the text of form before the first occurrence of what, trimmed;
// empty when what does not occur.
void setTextBefore(QString& cell, const QString& form, const QString& what)
{
    const qsizetype at = kit::indexOf(form, what);
    if (at <= 0) kit::empty(cell);
    else set(cell, {kit::trimmed(QStringView(form).left(at))});
}

// Empties both tables except the cells German writes on every conjugation
// (the finite cells and the participles), which the filler overwrites or
// empties itself. Unshared buffers are kept for reuse.
void emptyUnusedCells(TVerbExtension& ve)
{
    static const auto used = [] {
        std::array<std::array<bool, TenseCount>, ModeCount> u{};
        for (const Cell& c : finiteCells) u[c.mode][c.tense] = true;
        u[3][0] = u[3][1] = true;
        return u;
    }();
    for (int m = 0; m < ModeCount; ++m)
        for (int t = 0; t < TenseCount; ++t)
            if (!used[m][t])
                for (int p = 0; p < PersonCount; ++p) {
                    kit::empty(ve.Endings[m][t][p]);
                    kit::empty(ve.IrregularForms[m][t][p]);
                }
}

} // namespace

void TGermanEngine::fillPattern(const QString& Stem)
{
    TVerbExtension& ve = m_pattern;
    emptyUnusedCells(ve);
    if (ve.EndingClass == QLatin1String("ln") || ve.EndingClass == QLatin1String("rn")) ve.EndingClass = QStringLiteral("n");
    const bool classUn = ve.EndingClass == QLatin1String("un");   // tun
    const bool classIn = ve.EndingClass == QLatin1String("in");   // sein
    ve.Stem = Stem;
    if (classUn) ve.Stem = QStringLiteral("t");
    else if (classIn) ve.Stem = QStringLiteral("se");
    const QString& stem = ve.Stem;
    const int n = int(stem.size());

    ve.Description = m_result.conjugationGroup;
    if (m_result.irregularModel != QLatin1String("-")) ve.Description += QStringLiteral(", ") + uiTexts().Irregular;
    if (m_result.strong)
        ve.Description += QStringLiteral(" (") + m_result.principalParts[0] + QStringLiteral(", ") + m_result.principalParts[1] +
                          QStringLiteral(", ") + m_result.principalParts[2] + QLatin1Char(')');

    if (m_passive) {
        // The auxiliary part of each passive form: bin (geliebt), werde (geliebt sein).
        for (const Cell& c : finiteCells)
            for (int p = 0; p < PersonCount; ++p) {
                const QString& form = FormsGer[c.slot][p];
                const qsizetype blank = form.indexOf(QLatin1Char(' '));
                QString& cell = ve.Endings[c.mode][c.tense][p];
                if (blank < 0) kit::empty(cell);
                else set(cell, {kit::trimmed(QStringView(form).left(blank))});
                kit::empty(ve.IrregularForms[c.mode][c.tense][p]);
            }
        for (int t = 0; t < 2; ++t)
            for (int p = 0; p < PersonCount; ++p) {
                kit::empty(ve.Endings[3][t][p]);
                kit::empty(ve.IrregularForms[3][t][p]);
            }
        return;
    }

    const bool konjAlt = settings().konjAltGer;
    const QString stemAndClass = stem + ve.EndingClass;
    for (int p = 0; p < PersonCount; ++p) {
        // Simple forms: stem + ending; the whole form where it is not.
        for (const Cell& c : simpleCells) {
            QString& irregular = ve.IrregularForms[c.mode][c.tense][p];
            if (konjAlt && c.mode == 1) {
                kit::empty(irregular);
                continue;
            }
            const QString& form = FormsGer[c.slot][p];
            set(ve.Endings[c.mode][c.tense][p], {QStringView(form).mid(qMin<qsizetype>(n, form.size()))});
            if (!str::startsWith(form, stem) || classUn || classIn) irregular = form;
            else kit::empty(irregular);
        }
        // Tenses built with the infinitive: the part before it (werde, werde mich, möge).
        for (const Cell& c : infinitiveCells) {
            if (c.mode == 1 && c.tense < 2 && !konjAlt) continue;
            setTextBefore(ve.Endings[c.mode][c.tense][p], FormsGer[c.slot][p], stemAndClass);
            if (c.mode != 1 || c.tense >= 2) kit::empty(ve.IrregularForms[c.mode][c.tense][p]);
        }
        // Tenses built with Partizip II: the part before it (habe, bin, werde).
        for (const Cell& c : participleCells) {
            setTextBefore(ve.Endings[c.mode][c.tense][p], FormsGer[c.slot][p], m_result.pastParticiple);
            kit::empty(ve.IrregularForms[c.mode][c.tense][p]);
        }
    }

    // Participles, the same for every person.
    const QString& sep = SeparablePrefixGer;
    const QStringView p1 = m_result.presentParticiple;
    const QStringView p1Ending = kit::trimmed(p1.mid(qMin<qsizetype>(n + sep.size(), p1.size())));
    const bool p1Regular = m_result.presentParticiple == sep + stem + QStringLiteral("end") ||
                           (ve.EndingClass == QLatin1String("n") && m_result.presentParticiple == sep + stem + QStringLiteral("nd"));
    const qsizetype at = kit::indexOf(m_result.pastParticiple, stem);
    const QStringView p2Ending = at < 0 ? QStringView() : QStringView(m_result.pastParticiple).mid(at + n);
    const bool p2Regular = !classUn && !classIn && m_result.pastParticiple.size() == 2 + n + p2Ending.size() &&
                           m_result.pastParticiple.startsWith(QLatin1String("ge")) &&
                           QStringView(m_result.pastParticiple).mid(2, n) == stem && m_result.pastParticiple.endsWith(p2Ending);
    for (int p = 0; p < PersonCount; ++p) {
        set(ve.Endings[3][0][p], {p1Ending});
        if (p1Regular) kit::empty(ve.IrregularForms[3][0][p]);
        else ve.IrregularForms[3][0][p] = m_result.presentParticiple;
        set(ve.Endings[3][1][p], {p2Ending});
        if (p2Regular) kit::empty(ve.IrregularForms[3][1][p]);
        else ve.IrregularForms[3][1][p] = m_result.pastParticiple;
    }
}
