#pragma once
// The verb file: eight language columns and nine named verb sets, loaded
// one set at a time into the row-aligned lists of a TVerbSet.
#include "appcore/verbset.h"
#include "platform/textfile.h"

#include <QString>
#include <QStringList>
#include <array>

// Canonical and older section names of the nine sets, in set order.
const std::array<QString, 9>& verbsetSectionNames();
// Index 0..8 of a set by its display name (verbsetNames()) or -1.
int verbsetIndexByDisplayName(const QString& displayName);

// Loads set SetName (a display name) of verbFilePath() into the lists of verbs.
// With ComputeFlags the engines of the mother and training language flag
// each verb, and the training copies are made. False when the verb file
// cannot be used (reported in a box): verbFilePath() and the lists are then
// cleared. The card box goes with it: procLoadVerbset (trainingdata.h).
bool loadVerbsetLists(TVerbSet& verbs, const QString& SetName, bool ComputeFlags);
void procCopyLanguagePair(TVerbSet& verbs, int which);   // 1 mother, 2 training

// The check a file passes before it becomes the verb file: it can be read,
// it is not empty, and it holds all eight column codes ("Lang1=" ..
// "Lang8=" or "Sprache1=" ..) and the header of at least one verb set.
// BadCodes: complete, but the codes the loader would use do not name each
// of the eight languages once, so its columns cannot be told apart.
enum class TVerbFileCheck { Ok, Unreadable, Empty, Incomplete, BadCodes };
// why, when given, gets the read's failure (a character the file cannot
// hold names its line, and so do lines of two encodings: MixedEncoding).
// It decides as the loader's reader does, for every file.
TVerbFileCheck funcCheckVerbFile(const QString& fileName, FileResult* why = nullptr);

// Parsed form of a verb file, shared by the loader, Save As and the checks.
struct VerbFileRows {
    bool hasOptions = false;
    std::array<QString, 8> codes;        // column codes as read
    bool found = false;                  // the set's header exists
    QList<std::array<QString, 8>> rows;  // cells in column order
    bool truncated = false;              // more than 1000 rows
    int totalRows = 0;                   // rows of the set in the file, beyond the cap too
};
// Reads the options section and set index setIndex (0..8) from lines. With
// countBeyondCap false the set is read only up to the first row beyond the
// 1000th (truncated set, totalRows 1001), as the loader needs it.
VerbFileRows parseVerbFile(const QStringList& lines, int setIndex, bool countBeyondCap = true);
// The lines of set setIndex (0..8) as lines hold them: every line after its
// header up to the next section, rows beyond the 1000th too, without the
// blank lines at its end. Empty when the set has no header.
QStringList verbsetLinesOf(const QStringList& lines, int setIndex);
// Whether lines are those of a verb file: blank, or with the options section
// or the header of a verb set.
bool isVerbFile(const QStringList& lines);
// The cells of a row line in the file's column order, as the loader reads them.
std::array<QString, 8> verbRowCells(const QString& line);
// The cells of a row line in language order, for a file whose columns have
// the codes given (a column of an unknown code gives no cell).
std::array<QString, 8> verbRowByLanguage(const QString& line, const std::array<QString, 8>& codes);
// Every row of set setIndex (0..8), beyond the 1000th too, its cells in
// language order; codes are the file's column codes.
QList<std::array<QString, 8>> verbsetRowsByLanguage(const QStringList& lines, int setIndex,
                                                    const std::array<QString, 8>& codes);
// Whether the eight codes are exactly de du en fr it po sp lt, once each.
bool verbFileCodesValid(const std::array<QString, 8>& codes);

// One row of the canonical layout (cells in language order); empty when the
// row holds nothing.
QString canonicalVerbRow(const std::array<QString, 8>& cellsByLanguage);
// The whole canonical file for nine sets of rows (cells in language order).
QStringList canonicalVerbFile(const std::array<QList<std::array<QString, 8>>, 9>& sets);
// The new-file template.
QStringList newVerbFileTemplate();
