#include "training/core/traininghooks.h"

TTrainingHooks& trainingHooks()
{
    static TTrainingHooks hooks;
    return hooks;
}

#include "training/core/trainingflags.h"

int TrainingRow = 1;
QString ModeTenseCaption;
