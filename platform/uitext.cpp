/*
 * Keeps the language flag unreachable from other files except through its accessors.
 */
#include "platform/uitext.h"

namespace {
bool uiGermanValue = false;
}

bool uiGerman()
{
    return uiGermanValue;
}

void setUiGerman(bool german)
{
    uiGermanValue = german;
}
