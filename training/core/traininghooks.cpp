#include "training/core/traininghooks.h"

TTrainingHooks& trainingHooks()
{
    static TTrainingHooks hooks;
    return hooks;
}

#include "training/core/trainingflags.h"

bool FirstActivationTraining1 = true, FirstActivationTraining2 = true;
bool VerbsetChangedTraining1 = false, VerbsetChangedTraining2 = false, VerbsetChangedMulti = false;
bool VerbinfosChangedTraining1 = false, VerbinfosChangedTraining2 = false;
bool CardBoxChangedTraining1 = false, CardBoxChangedTraining2 = false;
int TrainingRow = 1;
QString ModeTenseCaption;
bool QuestionPassive = false;
