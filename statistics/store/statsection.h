#pragma once
// One language's section of the statistics file as the card-box dialog and
// the verb list see it: the entries "<verb>, <counter>", how they fall into
// the five boxes, and the file without the section.
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

struct TStatSection {
    QStringList verbs;      // file order
    QStringList counters;   // parallel; the text as stored, number or not
};

// The layout rules of the statistics file, one set for the loader, the save
// and the delete, so that each sees the same sections and entries:
// - a section starts at a line whose trimmed text begins with "[" (so a
//   header indented by blanks ends the section above it);
// - a header is the first line from the top whose trimmed text equals it;
// - an entry is a body line with a comma: the verb is the trimmed text before
//   the first comma, the counter the trimmed text after it. Other body lines
//   are no entries; they are kept as they are.
bool isStatSectionStart(QStringView line);
// The first line whose trimmed text is the header; -1 when none.
int findStatSectionHeader(const QStringList& lines, const QString& header);
int findStatSectionHeader(const QList<QStringView>& lines, const QString& header);
// The index of the line that starts the section after the one headed at
// line `header`, or lines.size().
int statSectionEnd(const QStringList& lines, int header);
int statSectionEnd(const QList<QStringView>& lines, int header);
// Whether the lines are a statistics file as the program writes one: all
// blank, or the first line that is not a section header "[Statistik ...".
bool isStatisticsFile(const QList<QStringView>& lines);
// Whether line is an entry; if so its verb and counter.
bool statEntryOf(QStringView line, QString* verb, QString* counter = nullptr);

// The lines of the file with the card box (verbs and counters, parallel)
// merged into the section `header`, as the save writes them: each card
// replaces the first entry of the same verb (compared exactly) that no
// earlier card replaced, the other body lines stay, empty lines are dropped,
// and the lines are sorted without regard to case and end with one empty
// line. A missing section is appended. Linear in the size of the file and
// the card box while the section and the cards are each in sorted order (as
// the save writes and the loader reads them).
QStringList mergeStatSection(const QStringList& lines, const QString& header, const QStringList& verbs,
                             const QStringList& counters);
// The same on the lines of a file held as views (a save reads the file as
// one text): the lines that come back are views into lines, into header, or
// into fresh, which holds the new lines of cards and must outlive them.
QList<QStringView> mergeStatSectionViews(const QList<QStringView>& lines, const QString& header,
                                         const QStringList& verbs, const QStringList& counters, QString& fresh);
// The entries of a section header in the lines of a statistics file.
TStatSection statSectionOf(const QStringList& lines, const QString& header);
// Box 1..5 of a counter by limits[1..5] (counters above L4 in box 5, below
// 0 in box 1).
int boxOfCounterBy(int counter, const std::array<int, 6>& limits);
// Entries per box (index 1..5) of the counters that are whole numbers, by
// limits[1..5]; counters above L5 count in box 5, negative ones in box 1.
std::array<int, 6> countBoxes(const QStringList& counters, const std::array<int, 6>& limits);
// The counter range of a box: "0" + sep + L1, then L(k-1)+1 + sep + Lk.
QString boxRangeText(int box, const std::array<int, 6>& limits, const QString& separator);
// The entries of each box (index 1..5) as "<verb>,<counter>", sorted
// without regard to case; entries whose counter is no number are left out.
std::array<QStringList, 6> sortIntoBoxes(const TStatSection& section, const std::array<int, 6>& limits);
// The same as indices into the section's entries, in the same order.
std::array<std::vector<int>, 6> sortIntoBoxIndices(const TStatSection& section, const std::array<int, 6>& limits);

// The lines with the section's entries removed: the header stays, followed
// by one empty line when another section comes after it. Lines without the
// header come back unchanged.
QStringList withoutStatSection(const QStringList& lines, const QString& header);
QList<QStringView> withoutStatSection(const QList<QStringView>& lines, const QString& header);

enum class TSectionDelete { Deleted, ReadFailed, WriteFailed };
// Deletes the entries of a section from the file, written whole through a
// temporary file; the messages are the caller's (why, when given, gets the
// reason of a failure). A file without the section is not written.
struct FileResult;
TSectionDelete deleteStatSection(const QString& path, const QString& header, FileResult* why = nullptr);
