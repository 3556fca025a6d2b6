#pragma once
// Shared between the files of the Latin engine only.
#include "engines/latein.h"

#include <initializer_list>

namespace latin {

enum TClassLat : int { ClassA = 0, ClassE, ClassI, ClassIO, ClassC, ClassCount };

const QString& ShortIText();      // "kurzvok. i-Konj."
const QString& ConsonantText();   // "konsonant. Konj."

extern const int PresentSlots[5];   // slots 0, 1, 2, 6, 7
extern const int PerfectSlots[5];   // slots 3, 4, 5, 8, 9
extern const char16_t* const EsseForms[5][PersonCount];   // " sum" ... by perfect slot

} // namespace latin
