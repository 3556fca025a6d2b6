#pragma once
// What the French engine's files share among themselves: look-up indexes
// over the settings sections, and the cells of the irregular passes' target.
#include "engines/french.h"

#include "engines/kit_passrows.h"

namespace fraindex {

struct Index {
    kit::EntrySet eler, eter, eer, eacuteEr, etre, etreAvoir, finir;
};

// The index of the current frenchData().sectionLists, rebuilt when a list was replaced.
const Index& current();

} // namespace fraindex

namespace fra {

// The non-finite cells of TFrenchEngine::target().
constexpr romance::TNonFiniteMask PresentParticipleBit = 1u << 0;
constexpr romance::TNonFiniteMask PastParticipleBit = 1u << 1;

} // namespace fra
