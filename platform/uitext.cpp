#include "platform/uitext.h"

bool UiGerman = false;
