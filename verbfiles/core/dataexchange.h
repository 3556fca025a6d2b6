#pragma once
// Export and import of verb sets, verb infos and statistics: the three
// export files, the recognition of an import file, the merges and the
// stores with their backups. Messages are shown here, in the UI language.
#include "statistics/store/answercounters.h"
#include "statistics/store/cardbox.h"
#include "appcore/verbset.h"
#include "language/languages.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// ---- Export ------------------------------------------------------------------------------

// The verb-info sections of a language in export (and import) order.
const QStringList& verbinfoSections(TLanguage lang);

// The verb-set export file: setIndex -1 for all nine sets, each with every
// row the verb file holds. Empty (after its message) when the verb file
// cannot be read or used; the loader then lets go of it (cardBox, verbs).
QStringList exportVerbsetLines(TCardBox& cardBox, TVerbSet& verbs, int setIndex, const std::array<bool, LanguageCount>& languages);
// The verb-info export file of a language, from the engine's lists.
QStringList exportVerbinfoLines(TLanguage lang);
// The statistics export file; commits the running counters and card box
// first. False (after its message) when the statistics file cannot be read.
bool exportStatisticsLines(TAnswerCounters& counters, TCardBox& cardBox, QStringList& lines);
// Saves an export file; reports success or failure with the given success text.
bool saveExportFile(const QString& path, const QStringList& lines, const QString& successText);
// The counter values as the statistics file's blocks hold them.
struct TCounterValue {
    const char* name;
    int bytes;
};
const std::array<TCounterValue, 10>& counterValues();

// ---- Import ------------------------------------------------------------------------------

enum class TImportKind { None = 0, Verbsets = 1, Verbinfos = 2, Statistics = 3 };
enum class TImportMode { Compare, Replace, Append };
// NotRead: the file to be replaced could not be read; nothing was written
// and the offer stands. Failed: a failure after which the offer is withdrawn.
enum class TImportOutcome { Stored, NothingNew, Refused, NotRead, Failed };

struct TImportData {
    QStringList lines;
    QString filePath;
    std::array<QString, 8> codes;
    TImportKind lastMarker = TImportKind::None;   // the kind of the file's last marker line
    TImportKind offered = TImportKind::None;      // the kind offered to the user
    std::array<bool, 9> setFlags{};
    std::array<bool, LanguageCount> langFlags{};
    bool statsFound = false;
    bool languageLineSeen = false;

    // Reads and recognises a file (messages for what cannot be offered).
    // True when something is offered.
    bool load(const QString& path);
    // Recognises lines already read; the error text is set when nothing is offered.
    bool recognise(QString* error);
    // The language offered for verb infos.
    int verbinfoLanguage() const;

    // Runs the kind offered, with its checks and messages; the card box in
    // use (cardBox) is stored before and follows the files after.
    TImportOutcome runImport(TCardBox& cardBox, TVerbSet& verbs, TImportMode mode);
    TImportOutcome importVerbsets(TCardBox& cardBox, TVerbSet& verbs, TImportMode mode);
    TImportOutcome importVerbinfos(TImportMode mode);
    TImportOutcome importStatistics(TCardBox& cardBox, TVerbSet& verbs);
};

// <folder>/<file name without its last suffix>.sav
QString verbFileBackupPath(const QString& verbFilePath);
// Whether a verb file's backup holds a row of a set, or a line outside the
// sets, that the verb file (current) no longer has, or is no verb file:
// the next import then keeps it under a name of its own.
bool backupHoldsMore(const QByteArray& backup, const QByteArray& current);
// Where the rows of a set were cut short: a line beginning with "[" ends a
// set, and when that line is no section header ("[name]") it and the rows
// after it (up to the next header) look like rows of the set that are not
// taken. line counts from 1; 0 and left 0 when nothing was cut.
struct TImportCut {
    int line = 0;
    int left = 0;
};
// The import rows of one set: every non-empty line of its section, split
// into eight cells (the eighth keeps further "=").
QList<std::array<QString, 8>> fetchImportRows(const QStringList& lines, int setIndex, TImportCut* cut = nullptr);
// The largest number a counter holds.
constexpr int MaxCounterValue = 65535;
// One counter line's numbers, separated by blanks: n = bytes / 2
// little-endian 16-bit values, those not given 0. Nothing when a number
// cannot be read, lies outside 0..MaxCounterValue (outOfRange is then set)
// or there are more than n.
std::optional<QByteArray> counterValueBytes(const QString& text, int bytes, bool* outOfRange = nullptr);
