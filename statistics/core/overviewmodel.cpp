/*
 * Describes the statistics overview of a language as data: which grids are visible, their captions
 * and column counts, the counter behind each cell, and the order in which the cells are scanned.
 * overviewModel first derives a few flags from the language description, and headings, cells,
 * columns and rows follow from them. overviewRowTexts then walks the scan list of a row and finds
 * each count through the cell reference of its grid. The percent and totals functions work on the
 * counters or plain numbers and need no model.
 */
#include "statistics/core/overviewmodel.h"

#include "engines/langmodule.h"
#include "language/languages.h"

#include <cmath>

const std::array<QString, OverviewGridCount> OverviewGridNames = {
    QStringLiteral("sgIndic1"),  QStringLiteral("sgIndic2"),  QStringLiteral("sgCong1"),   QStringLiteral("sgCong2"),
    QStringLiteral("sgCond1"),   QStringLiteral("sgCond2"),   QStringLiteral("sgImper1"),  QStringLiteral("sgImper2"),
    QStringLiteral("sgGerund1"), QStringLiteral("sgGerund2"), QStringLiteral("sgPart1"),   QStringLiteral("sgPart2"),
    QStringLiteral("sgPart3")};

namespace {

const TOverviewCaptions& captionsOf(TLanguage language, bool uiGerman)
{
    // A value that names no language gets the German captions.
    const TLanguageDescription& d = languageDescription(language >= 0 && language < LanguageCount ? language : lgGer);
    // A language without an English set shows its ordinary captions in the English UI as well.
    return !uiGerman && d.overviewCaptionsEnglish ? *d.overviewCaptionsEnglish : *d.overviewCaptions;
}

QString q(const char* s) { return QString::fromUtf8(s); }

// Captions start at column 1; column 0 and the columns beyond the list are left untouched.
void setCaptions(TGridModel& g, std::initializer_list<const char*> captions)
{
    int c = 1;
    for (const char* s : captions) g.captions[c++] = q(s);
}

} // namespace

TOverviewModel overviewModel(TLanguage language, bool uiGerman)
{
    TOverviewModel m;
    const TOverviewCaptions& t = captionsOf(language, uiGerman);
    // A value that names no language gets the German grids without the
    // subjunctive future.
    const TLanguageDescription* d =
        language >= 0 && language < LanguageCount ? &languageDescription(TLanguage(language)) : nullptr;
    // Without a description the answer is false for every form, which is why participleI below has
    // to admit that case itself.
    auto has = [d](TMode mode, TTense tense) { return d && d->has(mode, tense); };
    // The extra mood: English's continuous forms (with persons) sit where
    // the subjunctive sits elsewhere; the Latin supine where the conditional.
    const bool english = d && d->personalMood(6), latin = d && d->nonFiniteMood(6);
    const bool dutch = d && !d->hasMood(1) && !english;   // neither subjunctive nor continuous forms
    // Eight indicative forms (a cell with its compound form counts twice).
    int indicativeForms = 0;
    // Six cells of which two carry a compound caption give 4 + 2 * 2 = 8, and that switches on the
    // fourth indicative column.
    if (d)
        for (const TTenseDescription& t : d->tenses)
            if (t.mode == 0) indicativeForms += t.compoundCaption ? 2 : 1;
    const bool romance4 = indicativeForms == 8;
    const bool gerPor = has(1, 4);   // a subjunctive future
    const bool participleI = !d || d->has(3, 0);
    auto& g = m.grids;

    // Headings.
    m.LabelIndic1 = m.LabelIndic2 = q(t.indic);
    m.LabelCong1 = m.LabelCong2 = q(t.cong);
    if (english) {
        m.LabelIndic2 = QStringLiteral("Indicative (simple forms)");
        m.LabelCong2 = QStringLiteral("Indicative (continuous forms)");
    }
    if (dutch) m.LabelCong2.clear();
    m.LabelImper = q(t.imper);
    m.LabelGerund = q(t.gerund);
    m.LabelPart = q(t.part);
    m.LabelCond = q(t.cond);

    // Captions.
    setCaptions(g[sgIndic1], {t.indic1[0], t.indic1[1], t.indic1[2], t.indic1[3]});
    setCaptions(g[sgIndic2], {t.indic2[0], t.indic2[1], t.indic2[2], t.indic2[3]});
    setCaptions(g[sgCond1], {t.cond1[0], t.cond1[1]});
    setCaptions(g[sgCond2], {t.cond2[0], t.cond2[1]});
    setCaptions(g[sgCong1], {t.cong1[0], t.cong1[1], t.cong1[2]});
    setCaptions(g[sgCong2], {t.cong2[0], t.cong2[1], t.cong2[2]});
    setCaptions(g[sgImper1], {t.imper1});
    setCaptions(g[sgImper2], {t.imper2});
    setCaptions(g[sgGerund1], {t.gerund1});
    setCaptions(g[sgGerund2], {t.gerund2});
    setCaptions(g[sgPart1], {t.part1});
    setCaptions(g[sgPart2], {t.part2});
    setCaptions(g[sgPart3], {t.part3});

    // Cells.
    for (int c = 1; c <= 4; ++c) {
        // Columns 1 to 4 stand for slots 0 to 3 here and 4 to 7 in the second grid, the numbers
        // counterSlotOf gives the indicative tenses. Column 4 is filled for each language but lies
        // within the column count only where that is 5.
        g[sgIndic1].cells[c] = {cpIndicative, c - 1};
        g[sgIndic2].cells[c] = {cpIndicative, c + 3};
    }
    if (english) {
        // The first grid takes slots 0 to 2 and the second 4 to 6; slots 3 and 7 are the ones
        // isCountedSlot excludes.
        g[sgCong1].cells = {TCounterRef{}, {cpExtra, 0}, {cpExtra, 1}, {cpExtra, 2}, {}};
        g[sgCong2].cells = {TCounterRef{}, {cpExtra, 4}, {cpExtra, 5}, {cpExtra, 6}, {}};
    } else if (!dutch) {
        // The two grids share the group: slots 0 and 1 go to the first, 2 and 3 to the second, and
        // a subjunctive future adds 4 and 5 as their third columns.
        g[sgCong1].cells = {TCounterRef{}, {cpSubjunctive, 0}, {cpSubjunctive, 1}, {}, {}};
        g[sgCong2].cells = {TCounterRef{}, {cpSubjunctive, 2}, {cpSubjunctive, 3}, {}, {}};
        if (gerPor) {
            g[sgCong1].cells[3] = {cpSubjunctive, 4};
            g[sgCong2].cells[3] = {cpSubjunctive, 5};
        }
    }
    // Slots 6 and 7 of cpOthers are where counterSlotOf counts a non-finite extra mood.
    g[sgCond1].cells[1] = latin ? TCounterRef{cpOthers, 6} : TCounterRef{cpConditional, 0};
    g[sgCond2].cells[1] = latin ? TCounterRef{cpOthers, 7} : TCounterRef{cpConditional, 1};
    if (english) {
        g[sgCond1].cells[2] = {cpConditional, 2};
        g[sgCond2].cells[2] = {cpConditional, 3};
    }
    g[sgPart1].cells[1] = {cpOthers, 0};
    g[sgPart2].cells[1] = {cpOthers, 1};
    if (latin) g[sgPart3].cells[1] = {cpOthers, 8};
    g[sgGerund1].cells[1] = {cpOthers, 2};
    g[sgGerund2].cells[1] = {cpOthers, 3};
    g[sgImper1].cells[1] = {cpOthers, 4};
    if (latin) g[sgImper2].cells[1] = {cpOthers, 5};

    // Column counts.
    g[sgIndic1].columns = g[sgIndic2].columns = romance4 ? 5 : 4;
    g[sgCond1].columns = g[sgCond2].columns = english ? 3 : 2;
    // Four tenses in mode 1 make two for each grid, hence 3 columns.
    g[sgCong1].columns = g[sgCong2].columns = d && d->tenseCount(1) == 4 ? 3 : 4;

    // Visibility.
    g[sgCong1].visible = g[sgCong2].visible = !dutch;
    g[sgGerund2].visible = has(4, 1);
    g[sgImper2].visible = g[sgPart3].visible = latin;
    g[sgPart1].visible = participleI;
    m.gerundInUpperRow = latin;

    // Overview rows.
    auto caption = [&](int grid, int column) { return g[grid].captions[column]; };
    auto add = [&](int row, int grid, int column, const QString& prefix = QString()) {
        // A caption that already names its mood ("Konditional I") takes no prefix.
        const QString own = caption(grid, column);
        // The space in the test matters: with the prefix "Partizip", "Partizip I" stays as it is,
        // but "Partizipien" would still get the prefix.
        const bool named = prefix.isEmpty() || own == prefix || own.startsWith(prefix + QLatin1Char(' '));
        const QString name = named ? own : prefix + QLatin1Char(' ') + own;
        m.rows[row].push_back({grid, column, name});
    };
    // The order of the add calls is the scan order, and it decides ties in overviewRowTexts, where
    // the earlier cell wins.
    for (int c = 1; c <= 3; ++c) add(0, sgIndic1, c);
    for (int c = 1; c <= 3; ++c) add(0, sgIndic2, c);
    // The fourth columns join at the end of the row, behind the six forms added for each language.
    if (romance4) {
        add(0, sgIndic1, 4);
        add(0, sgIndic2, 4);
    }

    if (english) {
        for (int c = 1; c <= 3; ++c) add(1, sgCong1, c);
        for (int c = 1; c <= 3; ++c) add(1, sgCong2, c);
    } else if (!dutch) {
        add(1, sgCong1, 1);
        add(1, sgCong1, 2);
        add(1, sgCong2, 1);
        add(1, sgCong2, 2);
        if (gerPor) {
            add(1, sgCong1, 3);
            add(1, sgCong2, 3);
        }
    }

    if (latin) {
        add(2, sgCond1, 1);
    } else {
        add(2, sgCond1, 1, m.LabelCond);
        add(2, sgCond2, 1, m.LabelCond);
        if (english) {
            add(2, sgCond1, 2);
            add(2, sgCond2, 2);
        }
    }
    // A single participle keeps its bare caption; where there are several, each takes the heading
    // as its prefix. The gerunds below follow the same pattern, except in Latin.
    if (!participleI) {
        add(2, sgPart2, 1);
    } else {
        add(2, sgPart1, 1, m.LabelPart);
        add(2, sgPart2, 1, m.LabelPart);
        if (latin) add(2, sgPart3, 1, m.LabelPart);
    }
    add(2, sgImper1, 1);
    if (latin) {
        add(2, sgGerund1, 1);
        add(2, sgGerund2, 1);
    } else if (has(4, 1)) {
        add(2, sgGerund1, 1, m.LabelGerund);
        add(2, sgGerund2, 1, m.LabelGerund);
    } else {
        add(2, sgGerund1, 1);
    }
    if (latin) {
        add(2, sgImper2, 1);
        add(2, sgCond1, 1);
        add(2, sgCond2, 1);
    }
    return m;
}

double funcPercentCorrect(int Right, int Wrong)
{
    // Tested first, so 0 right and 0 wrong give 0 instead of a division by zero. 3 right and 1
    // wrong give 75.
    if (Right == 0) return 0;
    if (Wrong == 0) return 100;
    return double(Right) / double(Right + Wrong) * 100;
}

QString percentText(int right, int wrong)
{
    // Padded on the left to 5 characters: 0 gets one leading space, 75.00 fits exactly, and 100.00
    // takes 6 and is not cut.
    return QStringLiteral("%1").arg(funcPercentCorrect(right, wrong), 5, 'f', 2);
}

std::array<QString, 4> overviewRowTexts(const TOverviewModel& model, int row, const TAnswerCounters& counters)
{
    const auto& cells = model.rows[row];
    // pick starts from the first cell, so an empty row has to leave before it.
    if (cells.empty()) return {QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
    auto rightOf = [&](const TScanCell& c) { return int(counters.right(model.grids[c.grid].cells[c.column])); };
    auto wrongOf = [&](const TScanCell& c) { return int(counters.wrong(model.grids[c.grid].cells[c.column])); };
    // The first cell of the scan, replaced only by a strictly better one.
    auto pick = [&](auto value, bool most) {
        // With counts 4, 7, 7 the highest is the second cell. While all counts are equal, highest
        // and lowest both name the first cell.
        size_t best = 0;
        for (size_t i = 1; i < cells.size(); ++i) {
            const int v = value(cells[i]), b = value(cells[best]);
            if (most ? v > b : v < b) best = i;
        }
        // The name is cut to 30 characters before the count is appended, so the number stays
        // whole.
        return cells[best].name.left(30) + QStringLiteral(" (") + QString::number(value(cells[best])) +
            QLatin1Char(')');
    };
    // Most right, most wrong, fewest right, fewest wrong: callers depend on this order of the four
    // texts.
    return {pick(rightOf, true), pick(wrongOf, true), pick(rightOf, false), pick(wrongOf, false)};
}

TOverviewTotals overviewTotals(const TAnswerCounters& counters)
{
    const int right = rightTotal(counters), wrong = wrongTotal(counters), total = right + wrong;
    // Whole percent, halves to the even neighbour.
    const int rightShare = total > 0 ? int(std::nearbyint(right * 100.0 / total)) : 0;
    const int wrongShare = total > 0 ? int(std::nearbyint(wrong * 100.0 / total)) : 0;
    return {QString::number(total), QString::number(right) + QStringLiteral(" (") + QString::number(rightShare) + QStringLiteral("%)"),
            QString::number(wrong) + QStringLiteral(" (") + QString::number(wrongShare) + QStringLiteral("%)")};
}
