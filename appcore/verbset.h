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
// The verb set loaded from the verb file: the row-aligned lists of each
// language with their class flags (a number: 1 irregular, 2 reflexive), the
// copies for the mother and training language, and the counts the training
// and the card box work from.
struct TVerbSet {
    std::array<QStringList, LanguageCount> VerbLists;
    std::array<QStringList, LanguageCount> VerbFlagLists;
    QStringList MotherVerbs, MotherVerbFlags, TrainingVerbs, TrainingVerbFlags;
    int VerbRowCount = 0;
    std::array<int, LanguageCount> VerbCountByLanguage{};   // Italian before French
    int DuplicateVerbCount = 0;
    int MissingMotherVerbCount = 0;
    int ExcludedVerbCount = 0;
    std::array<std::array<int, 4>, LanguageCount> ClassCountsByLanguage{};  // regular, irregular, non-reflexive, reflexive
    std::array<int, 4> TrainingClassCounts{};
    std::array<int, 4> ClassSkipCounters{};
};
