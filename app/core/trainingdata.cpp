#include "app/core/trainingdata.h"

#include "app/core/common.h"
#include "app/core/statfile.h"
#include "app/core/verbfile.h"

namespace {
void (*g_statsModeHook)() = nullptr;
} // namespace

void procLoadVerbset(TCardBox& box, const QString& SetName, bool ComputeFlags)
{
    if (!loadVerbsetLists(SetName, ComputeFlags)) clearCardBox(box);
}

void procApplyStatsMode(TCardBox& box, uint8_t OldMode)
{
    if (OldMode == smRandom && SelectionMode != smRandom) {
        procLoadVerbset(box, CurrentVerbset, false);
        funcLoadStatistics(box, StatFilePath, TrainingLanguage, false, false);
    }
    if (g_statsModeHook) g_statsModeHook();
}

void setStatsModeHook(void (*hook)()) { g_statsModeHook = hook; }
