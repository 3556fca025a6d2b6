#pragma once
// The statistics file (card-box counters per language and verb) and the
// card-box drawing cycle.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "language/languages.h"

// Empties the card box of the training language and its counts.
void clearCardBox();
// Box 1..5 of a counter by limits[1..5] (counters above L4 in box 5, below
// 0 in box 1), and by BoxLimits.
int boxOfCounterBy(int counter, const std::array<int, 6>& limits);
int boxOfCounter(int counter);
// BoxedVerbCount and UnratedVerbCount from BoxCounts, the verb-set counts
// and the verb filters.
void procRecountCardBox();
// The content of a new statistics file: the eight empty sections.
QStringList newStatisticsFile();

bool funcLoadStatistics(const QString& FileName, TLanguage Language, bool AskCreate, bool CheckFormat);
// True when the section was written (or nothing was to be written).
bool procSaveStatistics(TLanguage Language);

// The card box in memory belongs to the language it was loaded for and
// carries a mark of whether it changed since it was loaded or stored.
void markCardBoxChanged();
bool cardBoxChanged();
std::optional<TLanguage> cardBoxLanguage();
// Stores the card box into the section of the language it belongs to, when
// it changed since it was loaded or stored; the mark is cleared once the
// file is written. Every path that reloads the card box or the verb set
// calls this first.
void procStoreCardBox();
// Whether the card box was loaded from StatFilePath for the current verb
// file, verb set, languages, filters and box limits.
bool cardBoxCurrent();
// Brings the card box in line with the training language: stores it (when
// changed) and loads it again when Force is set or it is not current.
void procRenewCardBox(bool Force);
void procBuildBoxSchedule();
// Sets SelectionMode and stores it (value ConsiderStats) when that value exists.
void procSaveConsiderStats(uint8_t State);
