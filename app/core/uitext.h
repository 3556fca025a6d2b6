#pragma once
// The one way to pick a text in the user-interface language:
// uiText("deutsch", "english"). UiGerman and uiText live with the platform
// layers, which need them too; the program includes this header.
#include "platform/uitext.h"
