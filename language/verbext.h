#pragma once
// The pattern object of a language: the split of every form of the verb its
// engine conjugated last into stem and ending, read by the pattern window.
#include "language/languages.h"

#include <QString>
#include <array>

class TVerbExtensions {
public:
    QString Stem;
    QString EndingClass;
    QString Description;
    QString Endings[ModeCount][TenseCount][PersonCount];
    QString IrregularForms[ModeCount][TenseCount][PersonCount];

    // Empties both tables (not Stem, EndingClass, Description).
    void clearTables();
    void clear();
};

class TVerbExtension : public TVerbExtensions {};

