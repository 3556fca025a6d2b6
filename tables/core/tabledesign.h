#pragma once
// What makes one conjugation-table window differ from another, as data:
// its lists (caption, forms-table slot, pronoun mood, row of the irregular
// marks), its output fields, its group boxes and input area, and the page
// layout of its printout. One window frame reads these descriptions for all
// eight languages.
//
// Captions that differ between the user-interface languages are written
// "deutsch|english"; caption() picks the half.
#include "language/languages.h"

#include <QString>
#include <vector>

constexpr int MaxTableLists = 17;
constexpr int NoPronoun = -1;

// "deutsch|english" in the UI language; a text without "|" is used as is.
QString caption(const char* text);

struct TListDesign {
    const char* caption;   // label above the list
    const char* hint;      // hint of the label (Dutch full names), or nullptr
    int slot;              // slot of the engine's forms table
    int pronounMode;       // mood passed to the pronoun routine, or NoPronoun
};

// A read-only output edit of a non-personal form (Edit1 ...).
struct TFieldDesign {
    const char* name;      // object name
    const char* caption;   // label above it
    int markIndex;         // irregularMarksNonFinite index that selects it, or -1
};

// A value in the input area: a label ("Verbinfo:") with a value label or a
// read-only edit beside it.
struct TInfoDesign {
    const char* name;      // object name of the value
    const char* caption;
    bool edit;             // a read-only edit (selectable) rather than a label
};

// A group box: its lists (1-based list numbers) and output fields, laid out
// in a grid of `columns` columns, placed in the window's grid.
struct TGroupDesign {
    const char* name;
    const char* caption;
    std::vector<int> lists;
    std::vector<const char*> fields;
    int columns;
    int row, column, rowSpan, columnSpan;
};

// One step of a printout (see procPrintTable).
enum class TPrintOpKind {
    Title,            // size 12, the title line
    Advance,          // n line advances
    Block,            // size 12, a block name in column 1
    PageLabel,        // size 8, "Page n" at the right; page 2 only in landscape
    ThickRule,
    ThinRule,
    Size8,
    Headings,         // up to three column headings, plain
    Rows,             // six rows of lists (a field cell repeats on each row)
    Row,              // one row of field or text cells
    LandscapeBreak,   // landscape only: new page, title, three advances
    NotesPage         // the Dutch notes page
};

struct TPrintCell {
    int list = 0;                 // 1-based list number, 0 none
    const char* field = nullptr;  // object name of an edit or label
    const char* prefix = nullptr; // text before the field ("Hilfsverb: |Auxiliary verb: ")
    bool plain = false;           // never highlighted
};

struct TPrintOp {
    TPrintOpKind kind;
    int n = 0;
    const char* text = nullptr;
    TPrintCell cells[3] = {};
};

struct TTableDesign {
    TLanguage language;
    const char* className;       // TFormKonjugierenGer
    const char* caption;         // window caption
    int moduleId;
    int helpContext;
    const char* inputName;       // Edit4, Edit6, ...
    const char* firstVerb;
    int normalHeight, screenshotHeight;
    const char* maleCaption;     // caption of CBMaleFemale
    const char* f8LabelName;
    bool f4Label;                // the "F4: Verbtabelle" reminder
    bool pronounSwitch;          // CBShowPersPron
    bool usSwitch;               // CBUSEn (English)
    bool secondPersonSwitches;   // CBSingular, CBPlural (Portuguese)
    std::vector<TListDesign> lists;
    std::vector<TFieldDesign> fields;
    std::vector<TInfoDesign> infos;
    std::vector<TGroupDesign> groups;
    int panelRow, panelColumn, panelRowSpan, panelColumnSpan;   // the input area in the grid
    std::vector<TPrintOp> print;
    // Share of the window's width that each column of the grid takes; a group
    // box or the input area spanning columns gets the sum of their shares.
    std::vector<int> columnShares;
    // The input area is only a few lines high: values beside the input,
    // the key reminders beside the check boxes.
    bool lowInputArea;
    // Check boxes side by side in the input area; 0: all in one line.
    int checkColumns;

    int listCount() const { return int(lists.size()); }
    const TFieldDesign* field(const QString& name) const;
};

const TTableDesign& tableDesign(TLanguage lang);
// The language of a table module id (8 ... 15), or -1.
int tableLanguageOfModule(int moduleId);
