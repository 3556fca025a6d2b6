#include "language/conjresults.h"

std::array<QString, ModeCount> ModeNames;
std::array<std::array<QString, TenseCount>, ModeCount> TenseNames;
std::array<QString, PersonCount> PersonNames;

void clearCaptions()
{
    for (auto& m : ModeNames) m.clear();
    for (auto& row : TenseNames)
        for (auto& t : row) t.clear();
    for (auto& p : PersonNames) p.clear();
}
