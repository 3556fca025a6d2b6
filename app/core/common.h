#pragma once
// State shared across modules. One thread; nothing is locked. Each concern
// has its own header; this one gathers them for the windows and the core.
#include "app/core/cardbox.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "app/core/places.h"
#include "app/core/trainingstate.h"
#include "platform/uitext.h"
#include "language/uitexts.h"
#include "app/core/verbset.h"
