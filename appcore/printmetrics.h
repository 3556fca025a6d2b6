#pragma once
// Page coordinates shared by every printout, in printer units.
#include <QSizeF>
#include <QStringList>
#include <array>

class TPrintCanvas;

struct TPrintMetrics {
    int PageNumberX = 0;      // x of the page number
    int LeftX = 0;            // left margin, start of every rule
    int RuleRightX = 0;       // right end of thin rules
    int ThickRuleRightX = 0;  // right end of thick rules
    int LineHeight = 0;       // line advance
    int Column2X = 0;         // second column of a conjugation table
    int Column3X = 0;         // third column of a conjugation table
    int TableTopY = 0;        // first line of a conjugation-table page
    int VerbsetTopY = 0;      // first line of a verb-set page
    // x distance between language columns of the verb-set printout for 8, 7,
    // ..., 1 printed languages; the entry for one language is 0.
    std::array<int, 8> ColumnSteps{};
    int VerbinfoTopY = 0;     // first line of a verb-info page
};

// The metrics of the page printed on are part of the program's run-time
// state: programState().PrintMetrics (program.h).

// Fills the print metrics for a page of pageWidth x pageHeight device pixels
// in the orientation programState().PrintLandscape gives. Each value is its factor times the
// width or height, rounded to the nearest integer (a half to even).
void procSetPrintMetrics(int pageWidth, int pageHeight);

// How a printout that draws on a printer canvas ended.
enum class TPrintOutcome {
    Printed,
    Cancelled,     // the user declined the small-paper question
    PageFailed     // the printer refused a new page
};

// Whether a sheet of paperMm (millimetres) printed at resolution units per
// inch is too small for the printouts: smaller than both A4 and Letter in
// either direction, or its lines (the print metrics) lower than the 8-pt text.
bool paperTooSmall(const QSizeF& paperMm, int resolution);
// Paper too small: asks whether to print anyway. True when the printout
// goes on.
bool confirmPaperSize(TPrintCanvas& canvas);

// The y of the thick rule meant at ruleY under a heading whose text reaches
// down to headingBottom: lower where the heading's descent would touch it.
int thickRuleY(int ruleY, int headingBottom);

// The top of page `page` of a list printout: the title in 12 pt at
// (LeftX, top), "Seite n" in 8 pt at the page-number position, and the thick
// rule below them. The font stays 8 pt. Returns the y of the next line.
int printPageTop(TPrintCanvas& canvas, const QString& title, int page, int top);
// One caption per column from LeftX on, step apart, at y, and the thin rule
// on the next line. Returns the y of the line below the rule.
int printColumnCaptions(TPrintCanvas& canvas, const QStringList& captions, int step, int y);
