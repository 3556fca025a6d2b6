#include "training/core/traininghooks.h"

TTrainingHooks& trainingHooks()
{
    static TTrainingHooks hooks;
    return hooks;
}

#include "training/core/trainingflags.h"

#include "app/core/changes.h"

bool FirstActivationTraining1 = true, FirstActivationTraining2 = true;
bool VerbsetChangedTraining1 = false, VerbsetChangedTraining2 = false, VerbsetChangedMulti = false;
bool VerbinfosChangedTraining1 = false, VerbinfosChangedTraining2 = false;
bool CardBoxChangedTraining1 = false, CardBoxChangedTraining2 = false;
int TrainingRow = 1;
QString ModeTenseCaption;

void listenForDataChanges()
{
    static const bool subscribed = [] {
        subscribeChanges([](TDataChange what) {
            switch (what) {
            case TDataChange::VerbSet: VerbsetChangedTraining1 = VerbsetChangedTraining2 = VerbsetChangedMulti = true; break;
            case TDataChange::VerbInfos: VerbinfosChangedTraining1 = VerbinfosChangedTraining2 = true; break;
            case TDataChange::CardBox: CardBoxChangedTraining1 = CardBoxChangedTraining2 = true; break;
            // Each training window hears these itself (its reload).
            case TDataChange::VerbFile:
            case TDataChange::VerbsetChoice:
            case TDataChange::Options: break;
            }
        });
        return true;
    }();
    (void)subscribed;
}
