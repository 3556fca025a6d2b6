#pragma once
// The verb set and its card box, loaded in the order the card box depends
// on the verb set. The verb-file and the statistics-file routines each load
// their own and call nothing of the other; what needs both goes through here.
#include "statistics/store/cardbox.h"
#include "appcore/verbset.h"

#include <QString>
#include <cstdint>

// Loads set SetName (a display name) of verbFilePath() into verbs (loadVerbsetLists);
// when the verb file cannot be used, box is emptied as well.
void procLoadVerbset(TCardBox& box, TVerbSet& verbs, const QString& SetName, bool ComputeFlags);
// Reloads box after a change from OldMode; the training windows
// refresh their card-box panels through the hook below.
void procApplyStatsMode(TCardBox& box, TVerbSet& verbs, uint8_t OldMode);
// Installed by the main window: brings the open training windows in line
// with SelectionMode.
void setStatsModeHook(void (*hook)());
