#pragma once
// The card-box move after each counted answer: the verb's counter goes up
// when it was known and down by the user's rule when it was not, and the
// box populations follow.
#include "statistics/store/statfile.h"

#include <QString>

#include <array>
#include <functional>

enum TWrongAnswerRule : int { wrOneBoxBack = 0, wrCounterMinusOne = 1, wrBackToStart = 2 };

// The counter after an answer. c is first brought into 0..L5; limits[1..5]
// are L1..L5 (index 0 unused).
int movedCounter(int c, bool correct, int rule, const std::array<int, 6>& limits);

// Moves Verb (training language) in box (its CardVerbs, CardCounters,
// CardBoxes, BoxCounts) by Correct and
// WrongAnswerRule; a verb without entry joins box 1. Nothing happens while
// verbs are drawn at random. Then redraws the card-box panel of the active
// training window through the hook below.
void procMoveCardBox(TCardBox& box, const TVerbSet& verbs, const QString& Verb, bool Correct);

// Installed by the training windows: redraw the card-box panel of the
// window of moduleId (Training I or II) and show Verb's box. Called only
// for the active module, and only when that is a training window.
using TCardBoxRefresh = std::function<void(int moduleId, const QString& verb)>;
TCardBoxRefresh setCardBoxRefreshHook(TCardBoxRefresh hook);
