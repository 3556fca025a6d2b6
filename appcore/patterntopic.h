#pragma once
// Verb-table help topics: which page of a language's verb-table help
// explains the conjugation pattern of a verb ("IDH_<suffix>_<page>"). Each
// engine names its pages; this is where a verb is conjugated and its facts
// gathered.
#include "language/conjresults.h"

#include <QString>

// Conjugates Verb in Voice with the engine of Lang (no boxes) and returns
// "IDH_" + suffix + "_" + page; empty when the verb cannot be conjugated or
// Lang is no language. The result of the last conjugation in Lang then
// describes Verb.
QString funcGetPatternTopic(TLanguage Lang, const QString& Verb, TVoice Voice);
