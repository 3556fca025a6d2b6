// A change that a training window has not yet taken up stays pending when
// an editor of the same data opens: the verb set saved in the editor, the
// verb infos saved, the card-box options changed. Otherwise reopening the
// editor before going back to the training left the training on the old
// question, whose verb number may name another verb by then.
#include "tests/gui/training_fixture.h"

#include "appcore/changes.h"
#include "statistics/gui/formstatistik2.h"

#include <functional>
#include <vector>

TEST_F(TrainingWindowsTest, OpeningAnEditorKeepsTheChangesTheTrainingHasNotTakenUp)
{
    struct Case {
        const char* name;
        TDataChange what;
        std::vector<bool*> flags;
        std::function<void()> openEditor;
    };
    startGermanTraining();
    auto requests = []() -> TTrainingRequests& { return session().Requests; };
    const Case cases[] = {
        {"verb sets", TDataChange::VerbSet, {&requests().VerbsetChanged[0], &requests().VerbsetChanged[1], &requests().VerbsetChanged[2]},
         [this] { act("MEdit_Verbsets")->trigger(); }},
        {"verb infos", TDataChange::VerbInfos, {&requests().VerbinfosChanged[0], &requests().VerbinfosChanged[1]},
         [this] { act("MEdit_Verbinfos")->trigger(); }},
        {"card box", TDataChange::CardBox, {&requests().CardBoxChanged[0], &requests().CardBoxChanged[1]},
         [] { TFormStatistik2 dialog; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        announceChange(c.what);
        c.openEditor();
        for (bool* flag : c.flags) EXPECT_TRUE(*flag);
    }
}
