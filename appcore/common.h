#pragma once
// State shared across modules. One thread; nothing is locked. Each concern
// has its own header; this one gathers them for the windows and the core.
#include "statistics/store/cardbox.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "appcore/places.h"
#include "appcore/trainingstate.h"
#include "platform/uitext.h"
#include "language/uitexts.h"
#include "appcore/verbset.h"
