#pragma once
// The answer-log report: the checked answers of Training I and II (AnswerLog)
// grouped by language pair, tense, verb and person, each answer marked right
// or wrong. GUI-free; the answer-log window draws the lines in their colours.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

constexpr int AnswerLogFieldCount = 10;
// Fields 1..10 of a log line at index 0..9: mother tongue, training
// language, mood-and-tense caption, mother-tongue verb, training verb,
// person, cue, solution, typed answer, "true" for a right answer.
using TAnswerLogRow = std::array<QString, AnswerLogFieldCount>;

// Splits a log line. Fields 1..8 are taken from the left and field 10 from
// the right, so a ";" inside the typed answer (field 9) stays in it. A line
// with fewer than nine ";" fills the fields from the left and its last piece
// becomes field 10; the fields between stay empty.
TAnswerLogRow splitAnswerLogLine(const QString& line);

// Orders the rows by fields 1 to 9 in turn (the user locale's case-sensitive
// order), singular persons before plural persons; rows equal in all nine
// keep their order.
void procSortOldVerbs(std::vector<TAnswerLogRow>& rows);

enum class TReportColour { Default, Blue, Red, Green };

struct TReportLine {
    QString text;
    TReportColour colour = TReportColour::Default;   // the whole line
    int labelLength = 0;                              // the answer label at the start
    TReportColour labelColour = TReportColour::Default;
};

// The report of a log in the UI language (uiGerman()).
QList<TReportLine> buildAnswerLogReport(const QStringList& log);
// The report as plain lines, without colours.
QStringList reportPlainLines(const QList<TReportLine>& report);
