#pragma once
// What the training overview shows for a language: thirteen small grids of
// right and wrong counts per tense, the most and fewest of three rows, and
// the totals. The dialog only draws this model.
#include "statistics/core/counters.h"

#include <QString>
#include <array>
#include <vector>

enum TOverviewGrid : int {
    sgIndic1, sgIndic2, sgCong1, sgCong2, sgCond1, sgCond2, sgImper1, sgImper2, sgGerund1, sgGerund2,
    sgPart1, sgPart2, sgPart3, OverviewGridCount
};
// Object names of the grids, in TOverviewGrid order.
extern const std::array<QString, OverviewGridCount> OverviewGridNames;
constexpr int MaxGridColumns = 5;   // the heading column and up to four tenses

struct TGridModel {
    bool visible = true;
    int columns = 2;                                  // the heading column included
    std::array<QString, MaxGridColumns> captions;     // row 0; [0] unused
    std::array<TCounterRef, MaxGridColumns> cells;    // counters of columns 1..4
};

// One cell that an overview row looks at, and the name it is shown by.
struct TScanCell {
    int grid = 0;
    int column = 1;
    QString name;
};

struct TOverviewModel {
    std::array<TGridModel, OverviewGridCount> grids;
    // Headings above the grids and of the overview rows.
    QString LabelIndic1, LabelIndic2, LabelCong1, LabelCong2, LabelImper, LabelGerund, LabelPart, LabelCond;
    // The three overview rows: indicative, second row, the rest. A row
    // without cells shows "-" in all four labels.
    std::array<std::vector<TScanCell>, 3> rows;
    // Latin: the gerund grids stand in the upper row, beside the supines.
    bool gerundInUpperRow = false;
};

// The model of a language (TLanguage); Latin captions follow uiGerman.
TOverviewModel overviewModel(TLanguage language, bool uiGerman);

// Right share of a cell: 0 without right answers, 100 without wrong ones.
double funcPercentCorrect(int Right, int Wrong);
// The share as the grids write it: two decimals, at least five characters.
QString percentText(int right, int wrong);

// The four labels of an overview row: most right, most wrong, fewest right,
// fewest wrong; "name (count)" with the name cut to 30 characters. The
// first cell wins a tie.
std::array<QString, 4> overviewRowTexts(const TOverviewModel& model, int row, const TAnswerCounters& counters);

// The totals: answers, right answers with share, wrong answers with share.
struct TOverviewTotals {
    QString total, correct, wrong;
};
TOverviewTotals overviewTotals(const TAnswerCounters& counters);
