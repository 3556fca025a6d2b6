#pragma once
// The state of one training run that the training windows and the main
// window share: the question each training window asks and its voice, the
// card box of the training language, the verb set loaded, the log of the
// answers checked and the answer counters. The main window
// owns the session; module windows reach it through TMainServices.
#include "statistics/store/answercounters.h"
#include "statistics/store/cardbox.h"
#include "appcore/changes.h"
#include "appcore/verbset.h"

#include <QStringList>

#include <array>

// Per training window (0 Training I, 1 Training II, 2 the multiple-choice
// test): the verb row, mood, tense and gender of its question.
struct TCurrentQuestions {
    std::array<bool, 3> Male{};
    std::array<int, 3> VerbIndex{};
    std::array<int, 3> Mode{};
    std::array<int, 3> Tense{};
};

// Requests to the training windows (0 Training I, 1 Training II, 2 the
// multiple-choice test), read and cleared on their next activation; they
// wait while a window is closed. A first activation starts the training
// afresh; the others renew the question because its data changed.
struct TTrainingRequests {
    std::array<bool, 2> FirstActivation{true, true};
    std::array<bool, 3> VerbsetChanged{};
    std::array<bool, 2> VerbinfosChanged{};
    std::array<bool, 2> CardBoxChanged{};

    // What an announced change asks of the windows. Another verb file, verb
    // set or options each window hears itself (its reload).
    void hear(TDataChange what)
    {
        switch (what) {
        case TDataChange::VerbSet: VerbsetChanged.fill(true); break;
        case TDataChange::VerbInfos: VerbinfosChanged.fill(true); break;
        case TDataChange::CardBox: CardBoxChanged.fill(true); break;
        case TDataChange::VerbFile:
        case TDataChange::VerbsetChoice:
        case TDataChange::Options: break;
        }
    }
};

class TTrainingSession {
public:
    TCurrentQuestions Question;
    // The person Training I asks.
    int Person = 0;
    // The voice of the question asked (Training I, Training II, multiple
    // choice): the training language's passive option until a question's
    // mood and tense have no passive. The answer check, the verb draw, the
    // auxiliary label, the pattern window and the help read it.
    bool QuestionPassive = false;
    // The passive option of the training language, as the training took it.
    bool TrainingPassive = false;
    // Set while the multiple-choice test is the training window activated
    // last (cleared when it closes): verbs are then drawn without the card box.
    bool MultipleChoiceActive = false;
    TCardBox CardBox;
    // The verb set loaded for it, which the data controller fills.
    TVerbSet Verbs;
    // The answers checked in Training I and II, oldest first, one line each
    // (at most MaxAnswerLogLines): shown by the answer-log window.
    QStringList AnswerLog;
    // The answer counters of the running training of the training language.
    TAnswerCounters Counters;
    TTrainingRequests Requests;
};
