#pragma once
// The card box of the training language and its drawing schedule.
#include "language/languages.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

enum TSelectionMode : int { smSchedule = 0, smOneBox = 1, smRandom = 2, smUnsaved = 3 };

extern QString StatFilePath;
extern QStringList CardVerbs, CardCounters, CardBoxes;
extern std::array<int, 6> BoxCounts;       // 1..5 used
extern int BoxedVerbCount;
extern int UnratedVerbCount;
extern int SelectionMode;                  // TSelectionMode
extern int WrongAnswerRule;
extern int SelectedBox;
extern std::array<int, 6> BoxLimits;       // 1..5 used
extern std::array<int, 5> BoxFactors;      // 1..4 used
constexpr int BoxScheduleEnd = 255;
extern std::array<uint8_t, 123> BoxSchedule;   // 1..122 used
extern uint8_t BoxScheduleLen;
extern uint8_t BoxSchedulePos;
