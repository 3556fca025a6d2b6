#pragma once
// The training recommendation of the tip dialog: from the stored totals of
// the training language, the mood group answered wrong most often and the
// group practised least.
#include "statistics/core/counters.h"

#include <QString>

// Mood groups (TTipMode) 1..8: indicative, subjunctive, conditional,
// participle, gerund, imperative, supine (Latin), continuous forms (English).
constexpr int TipModeCount = 8;

struct TRecommendation {
    int WorstMode = 1;
    int LeastMode = 1;
    QString ErrorText;      // wrong share of WorstMode in percent, two decimals
    QString PractiseText;   // answers per tense of LeastMode, its answers and tense count
};

// The number of tenses a group's answers are divided by in a language
// (TLanguage); 0 where the group has no answers per tense (supine outside
// Latin, continuous forms outside English).
int tipTenseCount(TLanguage language, int tipMode);
// The recommendation from a set of totals, texts in the UI language.
TRecommendation computeRecommendation(const TAnswerCounters& totals, TLanguage language, bool uiGerman);

// Reads the totals of trainingLanguage() and sets both modes and both texts of
// r. True when the value cntT0 or cntT6 exists; false (both modes 1, r's
// texts as they were) when the key cannot be opened.
bool funcGetRecommendedModes(TRecommendation& r);
