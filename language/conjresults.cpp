#include "language/conjresults.h"

std::array<QString, ModeCount> ModeNames;
std::array<std::array<QString, TenseCount>, ModeCount> TenseNames;
std::array<QString, PersonCount> PersonNames;
std::array<std::array<bool, PersonCount>, 17> IrregularMarks{};
std::array<bool, 8> IrregularMarksNonFinite{};
QString PatternKey;
QString ConjugationGroup;
QString IrregularModel;

void clearCaptions()
{
    for (auto& m : ModeNames) m.clear();
    for (auto& row : TenseNames)
        for (auto& t : row) t.clear();
    for (auto& p : PersonNames) p.clear();
}
