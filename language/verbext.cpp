#include "language/verbext.h"

void TVerbExtensions::clearTables()
{
    for (auto& mode : Endings)
        for (auto& tense : mode)
            for (auto& cell : tense) cell.clear();
    for (auto& mode : IrregularForms)
        for (auto& tense : mode)
            for (auto& cell : tense) cell.clear();
}

void TVerbExtensions::clear()
{
    Stem.clear();
    EndingClass.clear();
    Description.clear();
    clearTables();
}
