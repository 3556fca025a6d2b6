// Portuguese engine: the description of the last verb for the
// conjugation-pattern window, which shows a simple form as stem plus ending,
// a compound form as auxiliary plus participle, and irregular forms whole.
#include "engines/portuguese.h"

#include "language/verbext.h"

namespace {

using Cell = kit::TTableCell;

// Simple cells; (0,4) and (0,5) only while the simple past tenses are asked.
constexpr Cell simpleCells[] = {{0, 0, spPresente},     {0, 1, spImperfeito},     {0, 2, spFuturo},
                                {1, 0, spConjPresente}, {1, 1, spConjImperfeito}, {1, 4, spConjFuturo},
                                {2, 0, spCondicional},  {5, 0, spImperativo}};
// Index 0 is the perfeito and index 1 the mais-que-perfeito here, in compoundPast and in
// pastSimple. The three must keep this order, since both arrays fill the same cells (0,4) and
// (0,5).
constexpr Cell simplePast[] = {{0, 4, spPerfeito}, {0, 5, spMaisQuePerfeito}};
constexpr Cell compoundCells[] = {{0, 6, spFuturoComp},     {1, 2, spConjPerfeito},   {1, 3, spConjMaisQuePerf},
                                  {1, 5, spConjFuturoComp}, {2, 1, spCondicionalComp}};
constexpr Cell compoundPast[] = {{0, 4, spPerfeitoComp}, {0, 5, spMaisQuePerfComp}};

bool pastSimple(const TEngineSettings& s, int i) { return i == 0 ? s.pretPerfPor : s.maisQuePerfPor; }

// Calls f(cell) for every simple cell that the form look-up shows.
template <typename F>
void forSimpleCells(const TEngineSettings& s, F f)
{
    for (const Cell& c : simpleCells) f(c);
    for (int i = 0; i < 2; ++i)
        if (pastSimple(s, i)) f(simplePast[i]);
}

// The complement of forSimpleCells: for each of the two past cells exactly one of them calls f.
// With pretPerfPor on and maisQuePerfPor off, (0,4) comes from spPerfeito there and (0,5) from
// spMaisQuePerfComp here.
template <typename F>
void forCompoundCells(const TEngineSettings& s, F f)
{
    for (const Cell& c : compoundCells) f(c);
    for (int i = 0; i < 2; ++i)
        if (!pastSimple(s, i)) f(compoundPast[i]);
}

// The auxiliary part of a passive form: the form up to its last blank.
QStringView stripParticiple(const QString& form)
{
    // "tenho sido amado" gives "tenho sido"; a form without a blank has no auxiliary and gives an
    // empty view.
    const qsizetype blank = form.lastIndexOf(QLatin1Char(' '));
    return blank < 0 ? QStringView() : kit::trimmed(QStringView(form).left(blank));
}

// Whether the first occurrence of the participle in form ends at its end.
bool endsWithParticiple(const TPortugueseEngine& e, const QString& form)
{
    // With participle "amado", "tenho amado" is found at 6, and 6 + 5 equals its length 11. An
    // earlier occurrence inside the auxiliary would make this false.
    const qsizetype at = kit::indexOf(form, e.pastParticiple);
    return at >= 0 && at + e.pastParticiple.size() == form.size();
}

} // namespace

// Clears both tables before anything else, so it has to run before procFillVerbExtensionFormsPor,
// whose cells it would otherwise wipe.
void procFillVerbExtensionPor(TPortugueseEngine& e, const QString& Stem)
{
    TVerbExtension& ve = e.patternObject;
    for (int m = 0; m < ModeCount; ++m)
        for (int t = 0; t < TenseCount; ++t)
            for (int p = 0; p < PersonCount; ++p) {
                kit::empty(ve.Endings[m][t][p]);
                kit::empty(ve.IrregularForms[m][t][p]);
            }
    ve.Stem = Stem;
    // Any other ending class keeps the stem but leaves all endings blank.
    const QString& c = ve.EndingClass;
    if (c != QLatin1String("ar") && c != QLatin1String("er") && c != QLatin1String("ir")) return;
    const qsizetype n = Stem.size();
    // Cuts by length without comparing letters: stem "am" turns "amamos" into "amos". qMin keeps
    // the cut inside a form shorter than the stem, which then gives an empty ending.
    auto tail = [n](const QString& form) { return QStringView(form).mid(qMin(n, form.size())); };
    for (int p = 0; p < PersonCount; ++p) {
        forSimpleCells(e.settings(), [&](const Cell& cell) { kit::set(ve.Endings[cell.mode][cell.tense][p], {tail(e.forms[cell.slot][p])}); });
        // Participle and gerund do not vary by person, so every person row gets the same ending.
        kit::set(ve.Endings[3][1][p], {tail(e.pastParticiple)});
        kit::set(ve.Endings[4][0][p], {tail(e.gerund)});
    }
}

// Fills only the cells it has something for and clears none, so it relies on the tables having
// been emptied for this verb.
void procFillVerbExtensionFormsPor(TPortugueseEngine& e)
{
    TVerbExtension& ve = e.patternObject;
    ve.Description = kit::patternDescription(e.out);

    if (e.passive) {
        for (int p = 0; p < PersonCount; ++p) {
            auto strip = [&](const Cell& cell) {
                kit::set(ve.Endings[cell.mode][cell.tense][p], {stripParticiple(e.forms[cell.slot][p])});
            };
            forSimpleCells(e.settings(), strip);
            forCompoundCells(e.settings(), strip);
            kit::set(ve.Endings[3][1][p], {stripParticiple(e.pastParticiple)});
            kit::set(ve.Endings[4][0][p], {stripParticiple(e.gerund)});
            kit::set(ve.Endings[4][1][p], {stripParticiple(e.compoundGerund)});
        }
        // Copies finished cells from one person row to another, so it may run only after the loop
        // above has filled the source row.
        auto copy = [&](int from, int to) {
            auto one = [&](const Cell& cell) {
                ve.Endings[cell.mode][cell.tense][to] = ve.Endings[cell.mode][cell.tense][from];
            };
            forSimpleCells(e.settings(), one);
            forCompoundCells(e.settings(), one);
            // The slot of these three is a dummy 0, as one() reads only mode and tense.
            for (const Cell& cell : {Cell{3, 1, 0}, Cell{4, 0, 0}, Cell{4, 1, 0}}) one(cell);
        };
        // The second person takes over the row of the third: 2 to 1 in the singular, 5 to 4 in the
        // plural.
        if (e.settings().sameSingularPor) copy(2, 1);
        if (e.settings().samePluralPor) copy(5, 4);
        return;
    }

    // A model of "-" stands for no irregular model; only other values put the simple forms in
    // whole.
    const bool irregular = e.out.irregularModel != QLatin1String("-");
    const qsizetype n = e.pastParticiple.size();
    const bool gerundCompound = endsWithParticiple(e, e.compoundGerund);
    for (int p = 0; p < PersonCount; ++p) {
        if (irregular) {
            forSimpleCells(e.settings(), [&](const Cell& cell) { ve.IrregularForms[cell.mode][cell.tense][p] = e.forms[cell.slot][p]; });
            ve.IrregularForms[4][0][p] = e.gerund;
        }
        forCompoundCells(e.settings(), [&](const Cell& cell) {
            // For "tenho amado" and a participle of 5 letters the part kept is "tenho " with its
            // blank. A form that does not end with the participle leaves its cell as it was.
            const QString& form = e.forms[cell.slot][p];
            if (endsWithParticiple(e, form)) kit::set(ve.Endings[cell.mode][cell.tense][p], {QStringView(form).chopped(n)});
        });
        ve.IrregularForms[3][1][p] = e.pastParticiple;
        if (gerundCompound) kit::set(ve.Endings[4][1][p], {QStringView(e.compoundGerund).chopped(n)});
    }
}
