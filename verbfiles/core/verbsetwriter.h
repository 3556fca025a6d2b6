#pragma once
// Writing one verb set back into its verb file in place: the options block
// and that set's section are rebuilt, every other line stays as it was.
// Also the row line both the editor and the import write, and the editor's
// choice of shown language columns in the option store.
#include "language/languages.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

using TVerbRow = std::array<QString, LanguageCount>;   // cells in TLanguage order

// One row line: field n holds the cell of the language whose code is
// codes[n]; field 1 padded to 18, fields 2-7 to 17, field 8 not padded,
// joined by " = ".
QString verbRowLine(const TVerbRow& row, const std::array<QString, 8>& codes);
// The canonical column order de du en fr it po sp lt.
const std::array<QString, 8>& canonicalCodes();

// The row lines of rows for a file whose columns have codes; empty rows
// are left out.
QStringList verbRowLines(const QList<TVerbRow>& rows, const std::array<QString, 8>& codes);
// The new lines of a verb file whose set setIndex (0..8) gets rows; empty
// rows are left out. codes are the file's column codes.
QStringList buildVerbsetFile(const QStringList& oldLines, int setIndex, const QList<TVerbRow>& rows,
                             const std::array<QString, 8>& codes);
// The same for several sets at once: each set s with sets[s] gets those
// lines, as they stand, in place of the lines under its first header (a set
// without a header is added at the end); the options block gets codes.
// Every other line stays where it was: other sections, comments, the lines
// of the sets not given. Lines above the options block and those of the
// block that name no column stay only with keepAllLines; the editor's save
// drops them.
QStringList buildVerbFile(const QStringList& oldLines, const std::array<std::optional<QStringList>, 9>& sets,
                          const std::array<QString, 8>& codes, bool keepAllLines);

// The longest cell the verb-set editor holds: its cell editor is a line
// edit, which takes at most this many characters.
constexpr int MaxVerbCellLength = 32767;

// The first cell that would break the verb file ("=" or a line break
// anywhere, or "[" at the start once trimmed) or that the editor cannot hold
// (longer than MaxVerbCellLength): its row index in rows and language, or -1.
struct TBadCell {
    int row = -1;
    int language = -1;
    bool tooLong = false;
    bool lineBreak = false;
};
TBadCell findBadCell(const QList<TVerbRow>& rows);
// The refusal of such a cell, naming the set and the row; rowsBefore rows
// of the set come before rows.
QString badCellText(int setIndex, const QList<TVerbRow>& rows, const TBadCell& bad, int rowsBefore = 0);

// Writes set setIndex of verbFilePath() with rows, through a temporary file
// and a rename; every failure is reported in a box. True when written.
bool funcWriteVerbset(int setIndex, const QList<TVerbRow>& rows);

// The shown language columns of the editor: bit 0x80 German ... 0x01 Latin.
struct TVerbsetColumns {
    std::array<bool, LanguageCount> shown{};
    bool save = true;
};
// Reads VerbsetLang and VerbsetSave; save keeps its value when they are missing.
TVerbsetColumns procLoadVerbsetLang(bool currentSave);
void procSaveVerbsetLang(const TVerbsetColumns& columns);
int columnMask(const std::array<bool, LanguageCount>& shown);

