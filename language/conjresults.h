#pragma once
// What an engine hands over after a conjugation: the captions of the
// language initialised last and the shared results of the last conjugation.
#include "language/languages.h"

#include <QString>
#include <array>

extern std::array<QString, ModeCount> ModeNames;
extern std::array<std::array<QString, TenseCount>, ModeCount> TenseNames;
extern std::array<QString, PersonCount> PersonNames;
extern std::array<std::array<bool, PersonCount>, 17> IrregularMarks;
extern std::array<bool, 8> IrregularMarksNonFinite;
extern QString PatternKey;
extern QString ConjugationGroup;
extern QString IrregularModel;
extern bool BuildPassive;

// Empties every caption cell; each engine's table initialiser starts with it.
void clearCaptions();
