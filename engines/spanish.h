#pragma once
// Spanish conjugation engine: free routines and module state. Until the
// engine is built, its descriptor is a stand-in that loads the settings file
// and conjugates nothing.
#include "engines/langmodule.h"

#include <QString>

// ---- Options (written by the option store) -----------------------------------

extern QString OptPersPronSpa;
extern bool OptCheckSymbolsSpa;

// The verb-table help page of the last conjugated verb.
QString funcPatternPageSpa(const TTopicFacts& facts);
