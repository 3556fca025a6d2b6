#pragma once
// State shared across modules. One thread; nothing is locked. Each concern
// has its own header; this one gathers them for the windows and the core.
#include "app/core/cardbox.h"
#include "app/core/conjresults.h"
#include "app/core/languages.h"
#include "app/core/places.h"
#include "app/core/trainingstate.h"
#include "app/core/uitext.h"
#include "app/core/uitexts.h"
#include "app/core/verbset.h"
