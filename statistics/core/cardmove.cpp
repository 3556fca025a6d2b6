/*
 * Moves a verb's counter after an answer and keeps the box populations in step. procMoveCardBox
 * finds the verb in parallel lists that share one index, takes it out of its old box, lets
 * movedCounter work out the new counter and adds the verb to the box of that counter. At the end
 * it marks the card box as changed and calls the panel hook.
 */
#include "statistics/core/cardmove.h"

#include "statistics/store/cardbox.h"
#include "appcore/program.h"
#include "appcore/settings.h"
#include "appcore/trainingstate.h"
#include "appcore/verbset.h"
#include "statistics/store/statfile.h"
#include "statistics/store/statsection.h"
#include "language/strutil.h"
#include "language/uitexts.h"

#include <algorithm>

namespace {
TCardBoxRefresh& refreshHook()
{
    static TCardBoxRefresh hook;
    return hook;
}
} // namespace

// Hands back the hook installed before, so a caller can restore it; an empty hook switches the
// redraw off.
TCardBoxRefresh setCardBoxRefreshHook(TCardBoxRefresh hook)
{
    TCardBoxRefresh previous = std::move(refreshHook());
    refreshHook() = std::move(hook);
    return previous;
}


int movedCounter(int c, bool correct, int rule, const std::array<int, 6>& limits)
{
    // The inner max keeps the upper bound from falling below 0, since std::clamp needs its bounds
    // in order.
    c = std::clamp(c, 0, std::max(limits[5], 0));
    if (correct) return c < limits[5] ? c + 1 : c;
    switch (rule) {
    case wrOneBoxBack:
        // With limits 25, 50, 75, 100, 150, a counter of 80 falls to 51, the lowest counter of the
        // box below; 30 falls to 0, and 25 or less stays. The tests must run from the top limit
        // down, because 80 is also above 50 and 25.
        if (c > limits[4]) return limits[3] + 1;
        if (c > limits[3]) return limits[2] + 1;
        if (c > limits[2]) return limits[1] + 1;
        if (c > limits[1]) return 0;
        return c;
    case wrCounterMinusOne:
        return c > 0 ? c - 1 : c;
    case wrBackToStart:
        return 0;
    default:
        return c;
    }
}


void procMoveCardBox(TCardBox& box, const TVerbSet& verbs, const QString& Verb, bool Correct)
{
    if (cardBoxSettings().SelectionMode == smRandom) return;
    QStringList& CardVerbs = box.CardVerbs;
    QStringList& CardCounters = box.CardCounters;
    QStringList& CardBoxes = box.CardBoxes;
    std::array<int, 6>& BoxCounts = box.BoxCounts;
    const int i = str::indexOfAnsi(CardVerbs, Verb);
    if (i < 0) {
        CardVerbs.append(Verb);
        CardCounters.append(Correct ? QStringLiteral("1") : QStringLiteral("0"));
        CardBoxes.append(QStringLiteral("1"));
        ++BoxCounts[1];
        procRecountCardBox(box, verbs);
    } else {
        bool isNumber = false;
        int c = i < CardCounters.size() ? CardCounters[i].toInt(&isNumber) : 0;
        if (!isNumber) {
            // The loader counted this entry in box 1; it starts again there at 0.
            c = 0;
            --BoxCounts[1];
        } else {
            // Clamped as in movedCounter, so a counter stored beyond L5 leaves the same box that
            // its move starts from.
            --BoxCounts[boxOfCounterBy(std::clamp(c, 0, std::max(cardBoxSettings().BoxLimits[5], 0)), cardBoxSettings().BoxLimits)];
            c = movedCounter(c, Correct, cardBoxSettings().WrongAnswerRule, cardBoxSettings().BoxLimits);
        }
        const int target = boxOfCounterBy(c, cardBoxSettings().BoxLimits);
        while (CardBoxes.size() <= i) CardBoxes.append(QStringLiteral("1"));
        while (CardCounters.size() <= i) CardCounters.append(QStringLiteral("0"));
        CardBoxes[i] = QString::number(target);
        ++BoxCounts[target];
        procRecountCardBox(box, verbs);
        CardCounters[i] = QString::number(c);
    }
    markCardBoxChanged(box);
    // Calling an empty std::function throws, hence the test of the hook.
    if ((programState().ActiveModule == miTraining1 || programState().ActiveModule == miTraining2) && refreshHook())
        refreshHook()(programState().ActiveModule, Verb);
}
