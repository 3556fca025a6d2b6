// A change that a training window has not yet taken up stays pending when
// an editor of the same data opens: the verb set saved in the editor, the
// verb infos saved, the card-box options changed. Otherwise reopening the
// editor before going back to the training left the training on the old
// question, whose verb number may name another verb by then.
#include "tests/gui/training_fixture.h"

#include "app/core/changes.h"
#include "statistics/gui/formstatistik2.h"
#include "training/core/trainingflags.h"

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
    const Case cases[] = {
        {"verb sets", TDataChange::VerbSet, {&VerbsetChangedTraining1, &VerbsetChangedTraining2, &VerbsetChangedMulti},
         [this] { act("MEdit_Verbsets")->trigger(); }},
        {"verb infos", TDataChange::VerbInfos, {&VerbinfosChangedTraining1, &VerbinfosChangedTraining2},
         [this] { act("MEdit_Verbinfos")->trigger(); }},
        {"card box", TDataChange::CardBox, {&CardBoxChangedTraining1, &CardBoxChangedTraining2},
         [] { TFormStatistik2 dialog; }},
    };
    startGermanTraining();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        announceChange(c.what);
        c.openEditor();
        for (bool* flag : c.flags) EXPECT_TRUE(*flag);
    }
}
