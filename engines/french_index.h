#pragma once
// What the French engine's files share among themselves: look-up indexes
// over the settings sections, and the target the irregular passes write.
#include "engines/french.h"

#include "engines/kit_passrows.h"

namespace fraindex {

struct Index {
    kit::EntrySet eler, eter, eer, eacuteEr, etre, etreAvoir, finir;
};

// The index of the current SectionListsFra, rebuilt when a list was replaced.
const Index& current();

} // namespace fraindex

namespace fra {

// FormsFra with its mark rows, the participe présent (non-finite 0) and the
// singular participe passé (non-finite 1).
const romance::TFormsTarget& target();
constexpr romance::TNonFiniteMask PresentParticipleBit = 1u << 0;
constexpr romance::TNonFiniteMask PastParticipleBit = 1u << 1;

// The non-finite cells the irregular pass of the last conjugation wrote.
extern romance::TNonFiniteMask PassWroteFra;

} // namespace fra
