// The announcements of other modules reach the training windows' flags, each
// announcement only its own.
#include "app/core/changes.h"
#include "training/core/trainingflags.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

TEST(Changes, EachAnnouncementSetsOnlyTheTrainingFlagsOfItsData)
{
    struct Case {
        TDataChange what;
        std::vector<bool*> flags;
    };
    const Case cases[] = {
        {TDataChange::VerbSet, {&VerbsetChangedTraining1, &VerbsetChangedTraining2, &VerbsetChangedMulti}},
        {TDataChange::VerbInfos, {&VerbinfosChangedTraining1, &VerbinfosChangedTraining2}},
        {TDataChange::CardBox, {&CardBoxChangedTraining1, &CardBoxChangedTraining2}},
    };
    auto all = [&cases] {
        std::vector<bool*> flags;
        for (const Case& c : cases) flags.insert(flags.end(), c.flags.begin(), c.flags.end());
        return flags;
    };
    for (const Case& c : cases) {
        for (bool* flag : all()) *flag = false;
        announceChange(c.what);
        for (bool* flag : all())
            EXPECT_EQ(*flag, std::count(c.flags.begin(), c.flags.end(), flag) == 1) << int(c.what);
    }
}
