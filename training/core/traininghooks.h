#pragma once
// What the training windows hand to the statistics: the answer counters of
// the running training, the card box of the training language and the
// windows that show it. The statistics module installs these; until then
// every hook does nothing, so the training runs on its own.
#include "statistics/store/cardbox.h"
#include "appcore/verbset.h"
#include "language/languages.h"

#include <QString>
#include <functional>

struct TTrainingHooks {
    // One answer of the running training: language, mood, tense, right or
    // wrong.
    std::function<void(TLanguage language, int mode, int tense, bool right)> countAnswer;
    // Moves the verb's card-box counter and box in box after an answer
    // (adding the verb when it is new) and updates its BoxCounts,
    // BoxedVerbCount and UnratedVerbCount.
    std::function<void(TCardBox& box, const TVerbSet& verbs, const QString& verb, bool right)> moveCard;
    // Refreshes the card-box views outside the training windows (the
    // card-box verb list) after a move.
    std::function<void(const QString& verb)> refreshCardBoxPanels;
    // Adds the running counters to the totals of a language and clears them.
    std::function<void(TLanguage language)> saveCounters;
    // Adds what the running counters counted since they were last stored to
    // the totals of a language and keeps them running.
    std::function<void(TLanguage language)> storeCounters;
    // Clears the running counters.
    std::function<void()> clearCounters;
};

// The installed hooks; a hook left empty does nothing.
TTrainingHooks& trainingHooks();
