#pragma once
// The core's common headers gathered in one. Each concern has its own
// header, and a file includes those it uses; the program's settings and
// run-time state are in settings.h and program.h.
#include "appcore/cardbox.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "appcore/places.h"
#include "appcore/trainingstate.h"
#include "platform/uitext.h"
#include "language/uitexts.h"
#include "appcore/verbset.h"
