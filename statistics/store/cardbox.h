#pragma once
// The card box of the training language and its drawing schedule.
#include "language/languages.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

enum TSelectionMode : int { smSchedule = 0, smOneBox = 1, smRandom = 2, smUnsaved = 3 };

// The card-box settings, part of the program's settings (appcore/settings.h).
struct TCardBoxSettings {
    int SelectionMode = smSchedule;        // TSelectionMode
    int WrongAnswerRule = 0;
    std::array<int, 6> BoxLimits{0, 25, 50, 75, 100, 150};   // 1..5 used
    std::array<int, 5> BoxFactors{0, 30, 10, 5, 2};          // 1..4 used

    bool operator==(const TCardBoxSettings&) const = default;
};
constexpr int BoxScheduleEnd = 255;

// What a card box in memory was loaded for; no language while it belongs to
// none (nothing loaded, or the load failed).
struct TCardBoxStamp {
    QString file, verbFile, verbset;
    std::optional<TLanguage> language;
    TLanguage mother = NoLanguage;
    int regular = -1, reflexive = -1;
    std::array<int, 6> limits{};
    bool operator==(const TCardBoxStamp&) const = default;
};

// The card box of the training language: a card (verb, counter, box) per
// verb of the set that has one, in the order of the statistics file, the
// population of each box, the box trained alone and the drawing cycle.
struct TCardBox {
    QStringList CardVerbs, CardCounters, CardBoxes;
    std::array<int, 6> BoxCounts{};        // 1..5 used
    int BoxedVerbCount = 0;
    int UnratedVerbCount = 0;              // verbs of the set without a card
    int SelectedBox = 0;
    std::array<uint8_t, 123> BoxSchedule{};   // 1..122 used
    uint8_t BoxScheduleLen = 0;
    uint8_t BoxSchedulePos = 0;
    // What it was loaded for, and whether it changed since it was loaded or
    // stored.
    TCardBoxStamp Stamp;
    bool Changed = false;
};
