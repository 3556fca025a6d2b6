#pragma once
// The statistics file (card-box counters per language and verb) and the
// card-box drawing cycle.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "statistics/store/cardbox.h"
#include "appcore/verbset.h"
#include "language/languages.h"

// Empties the card box and its counts.
void clearCardBox(TCardBox& box);
// Box 1..5 of a counter by BoxLimits (boxOfCounterBy, statsection.h).
int boxOfCounter(int counter);
// The box's BoxedVerbCount and UnratedVerbCount from its BoxCounts, the
// counts of verbs and the verb filters.
void procRecountCardBox(TCardBox& box, const TVerbSet& verbs);
// The content of a new statistics file: the eight empty sections.
QStringList newStatisticsFile();

// Loads box with the cards of Language in FileName for the verb set verbs.
bool funcLoadStatistics(TCardBox& box, const TVerbSet& verbs, const QString& FileName, TLanguage Language, bool AskCreate, bool CheckFormat);
// Writes the cards of box into the section of Language. True when the
// section was written (or nothing was to be written).
bool procSaveStatistics(const TCardBox& box, TLanguage Language);

// The card box in memory belongs to the language it was loaded for and
// carries a mark of whether it changed since it was loaded or stored.
void markCardBoxChanged(TCardBox& box);
bool cardBoxChanged(const TCardBox& box);
std::optional<TLanguage> cardBoxLanguage(const TCardBox& box);
// Stores the card box into the section of the language it belongs to, when
// it changed since it was loaded or stored; the mark is cleared once the
// file is written. Every path that reloads the card box or the verb set
// calls this first.
void procStoreCardBox(TCardBox& box);
// The same, with the file's merge and write on the background saver
// (platform/backgroundsave.h): box's cards are copied and the mark cleared
// at once. A failed write is reported on the main thread, and the next
// store of a card box of the same stamp writes it again.
void procStoreCardBoxInBackground(TCardBox& box);
// Cards whose save failed (a full disk) are held in memory: every later
// store of the statistics file writes them until one succeeds, and a load
// in the meantime reads them over the file's entries. Deleting a section of
// the file drops what is held for it.
void forgetUnsavedCards(const QString& path, TLanguage language);
// Whether the card box was loaded from statFilePath() for the current verb
// file, verb set, languages, filters and box limits.
bool cardBoxCurrent(const TCardBox& box);
// Brings the card box in line with the training language: stores it (when
// changed) and loads it again when Force is set or it is not current.
void procRenewCardBox(TCardBox& box, const TVerbSet& verbs, bool Force);
// The box's drawing cycle from BoxFactors.
void procBuildBoxSchedule(TCardBox& box);
// Sets SelectionMode and stores it (value ConsiderStats) when that value exists.
void procSaveConsiderStats(uint8_t State);
