#include "appcore/settings.h"
#include "appcore/trainingdata.h"

#include "appcore/common.h"
#include "statistics/store/statfile.h"
#include "appcore/verbfile.h"

namespace {
void (*g_statsModeHook)() = nullptr;
} // namespace

void procLoadVerbset(TCardBox& box, TVerbSet& verbs, const QString& SetName, bool ComputeFlags)
{
    if (!loadVerbsetLists(verbs, SetName, ComputeFlags)) clearCardBox(box);
}

void procApplyStatsMode(TCardBox& box, TVerbSet& verbs, uint8_t OldMode)
{
    if (OldMode == smRandom && cardBoxSettings().SelectionMode != smRandom) {
        procLoadVerbset(box, verbs, CurrentVerbset, false);
        funcLoadStatistics(box, verbs, StatFilePath, TrainingLanguage, false, false);
    }
    if (g_statsModeHook) g_statsModeHook();
}

void setStatsModeHook(void (*hook)()) { g_statsModeHook = hook; }
