#pragma once
// The statistics file (card-box counters per language and verb) and the
// card-box drawing cycle.
#include <QString>
#include <QStringList>
#include <cstdint>

// Empties the card box of the training language and its counts.
void clearCardBox();
// Box 1..5 of a counter by BoxLimits.
int boxOfCounter(int counter);
// The content of a new statistics file: the eight empty sections.
QStringList newStatisticsFile();

bool funcLoadStatistics(const QString& FileName, const QString& Language, bool AskCreate, bool CheckFormat);
void procSaveStatistics(const QString& Language);
void procBuildBoxSchedule();
// Sets SelectionMode and stores it (value ConsiderStats) when that value exists.
void procSaveConsiderStats(uint8_t State);
// Reloads the card box after a change from OldMode; the training windows
// refresh their card-box panels through the hook below.
void procApplyStatsMode(uint8_t OldMode);
// Installed by the main window: brings the open training windows in line
// with SelectionMode.
void setStatsModeHook(void (*hook)());
