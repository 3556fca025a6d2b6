#pragma once
// What the files of the Portuguese engine share among themselves: the rows
// of irregular forms that the three passes write over the regular ones.
#include "engines/portuguese.h"

#include <QStringView>
#include <vector>

namespace por {

// When a row applies: always, or only for a verb given in reflexive form (the
// mesoclitic future and conditional), or only for one that is not.
enum TWhen : signed char { wAlways = 0, wPlain, wReflexive };

// One tense of an irregular table: for each person the text written after
// the stem of the pattern, or nullptr where the regular form stays.
struct TRow {
    signed char slot;
    TWhen when;
    const char16_t* forms[PersonCount];
};

using TRows = std::vector<TRow>;

// Writes the forms of the rows (stem + text) that apply to the verb and marks
// each written person in the slot's row of the result's marks.
void writeRows(TPortugueseEngine& e, const TRows& rows, QStringView stem);
// Writes one cell and marks it.
void writeForm(TPortugueseEngine& e, int slot, int person, QStringView stem, QStringView text);
// Writes the participle (or the gerund) and marks it.
void writeParticiple(TPortugueseEngine& e, QStringView stem, QStringView text);
void writeGerund(TPortugueseEngine& e, QStringView stem, QStringView text);

} // namespace por
