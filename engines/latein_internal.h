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

// Slot := prefix + each form; a slot of "-".
void fillSlot(int slot, const QString& prefix, std::initializer_list<const char16_t*> forms);
void dashSlot(int slot);
// The perfect system from a perfect stem, or from the participles and esse.
void perfectActive(const QString& stem);
void perfectPassive(const QString& singular, const QString& plural);

// The present system and the imperatives of fieri, each form after p ("pate"
// for patefieri); the rows are marked irregular. facere and its compounds
// that keep the a take them as their passive.
void fieriPresentSystem(const QString& p);

// The forms of a regular class from the stems in the module state.
void buildRegularForms(int cls, const QString& theme, bool masculine);

// The gender of the conjugation running (the whole-verb pass has no argument for it).
extern bool MasculineLat;

// Whether the last family pass set PerfectStemLat.
bool familyPerfectStemSet();

} // namespace latin
