/*
 * Gives installers and callers the same mutable hook set.
 */
#include "training/core/traininghooks.h"

TTrainingHooks& trainingHooks()
{
    // Built on first call, with every hook empty.
    static TTrainingHooks hooks;
    return hooks;
}
