/*
 * Ties verb-set loading to the card box: a failed load empties the box, and a change of statistics
 * mode ends by calling the installed hook.
 */
#include "appcore/trainingdata.h"

#include "appcore/settings.h"
#include "statistics/store/cardbox.h"
#include "statistics/store/statfile.h"
#include "appcore/verbfile.h"
#include "appcore/verbset.h"

namespace {
void (*g_statsModeHook)() = nullptr;
} // namespace

void procLoadVerbset(TCardBox& box, TVerbSet& verbs, const QString& SetName, bool ComputeFlags)
{
    if (!loadVerbsetLists(verbs, SetName, ComputeFlags)) clearCardBox(box);
}

void procApplyStatsMode(TCardBox& box, TVerbSet& verbs, uint8_t OldMode)
{
    // Only a change from smRandom to another mode reloads; the verb set comes first because the
    // statistics load takes it as input.
    if (OldMode == smRandom && cardBoxSettings().SelectionMode != smRandom) {
        procLoadVerbset(box, verbs, currentVerbset(), false);
        funcLoadStatistics(box, verbs, statFilePath(), trainingLanguage(), false, false);
    }
    if (g_statsModeHook) g_statsModeHook();
}

void setStatsModeHook(void (*hook)()) { g_statsModeHook = hook; }
