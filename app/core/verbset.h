#pragma once
// The loaded verb set of the current verb file.
#include "language/languages.h"

#include <QString>
#include <QStringList>
#include <array>

constexpr int MaxVerbRows = 1000;
extern QString VerbFilePath;
extern std::array<QString, 4> RecentFiles;      // index 0 = entry 1, newest first
extern QString CurrentVerbset;
// Lets the engines name VerbFilePath and CurrentVerbset in their messages.
void procInstallVerbSource();
extern QString VerbsetCountText;
extern std::array<QString, 8> VerbFileLangCodes;  // column 1..8 at index 0..7
extern std::array<QStringList, LanguageCount> VerbLists;
extern std::array<QStringList, LanguageCount> VerbFlagLists;
extern QStringList MotherVerbs, MotherVerbFlags, TrainingVerbs, TrainingVerbFlags;
extern int VerbRowCount;
extern std::array<int, LanguageCount> VerbCountByLanguage;   // Italian before French
extern int DuplicateVerbCount;
extern int MissingMotherVerbCount;
extern int ExcludedVerbCount;
extern std::array<std::array<int, 4>, LanguageCount> ClassCountsByLanguage;  // regular, irregular, non-reflexive, reflexive
extern std::array<int, 4> TrainingClassCounts;
extern std::array<int, 4> ClassSkipCounters;
