#pragma once
// Dutch conjugation engine: free routines and module state. Until the
// engine is built, its descriptor is a stand-in that loads the settings file
// and conjugates nothing.
#include "engines/langmodule.h"

#include <QString>

// ---- Options (written by the option store) -----------------------------------

extern QString OptPersPronDut;

// What the verb-table page of the last Dutch verb depends on, set by each
// conjugation.
struct TTopicFactsDut {
    bool strong = false;        // found in [STARKE_VERBEN]
    bool ablautClass = false;   // one of the ablaut classes 1, 2a, 2b
    QString ablautCode;         // "1", "2a" ... "7"
    bool vToF = false, zToS = false, consonantHalving = false, kofschipT = false, stemEndsT = false,
         stemEndsD = false, hasGe = true, vowelDoubling = false;
};
extern TTopicFactsDut TopicFactsDut;

// The verb-table help page of the last conjugated verb.
QString funcPatternPageDut(const TTopicFacts& facts);
