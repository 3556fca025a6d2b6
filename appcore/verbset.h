#pragma once
// The loaded verb set of the current verb file.
#include "language/languages.h"

#include <QString>
#include <QStringList>
#include <array>

constexpr int MaxVerbRows = 1000;
// The verb file, the files opened last and the verb set trained are part of
// the program's settings (settings.h); the count text and the language codes
// of the verb file of its run-time state (program.h).
// Lets the engines name the verb file and the verb set in their messages.
void procInstallVerbSource();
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
