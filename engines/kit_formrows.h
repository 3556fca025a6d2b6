#pragma once
// Writing irregular forms over a stem with their marks, data tables of
// whole irregular verbs, and agreeing passive participles (the Spanish and
// Portuguese engines).
#include "engines/enginekit.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace iberian {

// ---- Writing irregular cells ---------------------------------------------------------

// row[p] := stem + ending, and its mark in marks[markRow] (the marks of the
// engine's result).
inline void put(TIrregularMarks& marks, TPersonForms& row, int markRow, int p, QStringView stem, QStringView ending)
{
    kit::set(row[p], {stem, ending});
    marks[markRow][p] = true;
}
// row[p] := stem + a + " / " + stem + b, and its mark.
inline void putPair(TIrregularMarks& marks, TPersonForms& row, int markRow, int p, QStringView stem, QStringView a,
                    QStringView b)
{
    kit::set(row[p], {stem, a, u" / ", stem, b});
    marks[markRow][p] = true;
}
// A non-personal form := stem + ending, and its mark in marks[markIndex].
inline void putSingle(TIrregularMarksNonFinite& marks, QString& form, int markIndex, QStringView stem, QStringView ending)
{
    kit::set(form, {stem, ending});
    marks[markIndex] = true;
}

// One row of a data table of whole forms: a slot and six cells, UTF-8;
// "·" keeps the form already there.
struct TRowData {
    int slot;
    std::array<const char*, PersonCount> cells;
};

class FormRows {
public:
    FormRows(std::initializer_list<TRowData> rows);
    // Writes the rows into forms (rows indexed by slot); every cell written
    // with a form gets its mark in marks[markRowOf[slot]], a cell written
    // "-" gets none.
    void apply(TIrregularMarks& marks, TPersonForms* forms, const int* markRowOf) const;

private:
    struct Row {
        int slot;
        std::array<QString, PersonCount> cells;
        std::uint8_t keep = 0;   // bit p: keep person p
    };
    std::vector<Row> m_rows;
};

// ---- Passive participles ---------------------------------------------------------------

// out := the participle agreeing by ending ("o", "a", "os", "as"): its last
// letter replaced; a double participle "A / B" agrees in both halves.
void agreeParticiple(QString& out, QStringView participle, QStringView ending);

} // namespace iberian
