// The announcements of other modules become requests to the training
// windows, each announcement only its own.
#include "appcore/changes.h"
#include "appcore/trainingsession.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <vector>

TEST(Changes, EachAnnouncementSetsOnlyTheTrainingFlagsOfItsData)
{
    TTrainingRequests r;
    struct Case {
        TDataChange what;
        std::vector<bool*> flags;
    };
    const Case cases[] = {
        {TDataChange::VerbSet, {&r.VerbsetChanged[0], &r.VerbsetChanged[1], &r.VerbsetChanged[2]}},
        {TDataChange::VerbInfos, {&r.VerbinfosChanged[0], &r.VerbinfosChanged[1]}},
        {TDataChange::CardBox, {&r.CardBoxChanged[0], &r.CardBoxChanged[1]}},
        // The training windows hear these themselves.
        {TDataChange::VerbFile, {}},
        {TDataChange::VerbsetChoice, {}},
        {TDataChange::Options, {}},
    };
    auto all = [&cases] {
        std::vector<bool*> flags;
        for (const Case& c : cases) flags.insert(flags.end(), c.flags.begin(), c.flags.end());
        return flags;
    };
    for (const Case& c : cases) {
        for (bool* flag : all()) *flag = false;
        r.hear(c.what);
        for (bool* flag : all())
            EXPECT_EQ(*flag, std::count(c.flags.begin(), c.flags.end(), flag) == 1) << int(c.what);
    }
}

TEST(Changes, ASubscriptionIsHeardWhileItsObjectLives)
{
    std::vector<int> heard;
    std::unique_ptr<TChangeSubscription> second, third;
    // The first listener ends the third's subscription during the
    // announcement, as a window closed by another would: the third is not
    // heard from then on, the others still are.
    TChangeSubscription first([&](TDataChange) {
        heard.push_back(1);
        third.reset();
    });
    second = std::make_unique<TChangeSubscription>([&heard](TDataChange) { heard.push_back(2); });
    third = std::make_unique<TChangeSubscription>([&heard](TDataChange) { heard.push_back(3); });
    announceChange(TDataChange::Options);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    second.reset();
    heard.clear();
    announceChange(TDataChange::Options);
    EXPECT_EQ(heard, (std::vector<int>{1}));
}
