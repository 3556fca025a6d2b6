#pragma once
// The verb-info lists editor without its window: the catalogue of lists,
// the grid the lists are edited in, its commands, writing a list back into
// its section of the settings file, and the printout.
#include "language/languages.h"
#include "engines/langmodule.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class TPrintCanvas;

// ---- Catalogue ----------------------------------------------------------------

enum class TVerbinfoKind {
    OneColumn,      // the entry as a whole
    ThreeColumns,   // English irregular verbs: infinitive, past, participle
    StrongVerbs,    // German and Dutch strong verbs: infinitive and three vowels
    Latin,          // infinitive, present, perfect, perfect passive participle
};
int columnCount(TVerbinfoKind kind);

struct TVerbinfoList {
    QString section;         // without brackets; the item text in the German UI
    QString itemEnglish;     // the item text in the English UI
    TVerbinfoKind kind;
    QStringList captionsGerman, captionsEnglish;
    std::array<QString, 3> infoGerman, infoEnglish;
};
const std::vector<TVerbinfoList>& verbinfoCatalogue(TLanguage lang);

// The list-box items in the UI language.
QStringList verbinfoItems(TLanguage lang, bool german);
// The list an item text stands for: its English item text or its section
// name; -1 when none.
int verbinfoListOfItem(TLanguage lang, const QString& item);

struct TVerbinfoTexts {
    QStringList captions;
    std::array<QString, 3> info;
};
// The captions and info lines of a list; `opening` gives the variants shown
// when a language is opened with its first list.
TVerbinfoTexts verbinfoTexts(TLanguage lang, int list, bool german, bool opening);

// ---- The grid --------------------------------------------------------------------

// Entry rows 1 .. VerbinfoRows: as many as a section may hold, so that no
// list is ever cut short by a save.
constexpr int VerbinfoRows = MaxSectionEntries;
constexpr int VerbinfoMaxColumns = 4;

struct TCellRect {
    int left = 0, top = 1, right = 0, bottom = 1;   // inclusive
};

class TVerbinfoGrid {
public:
    TVerbinfoGrid();

    TVerbinfoKind kind() const { return m_kind; }
    void setKind(TVerbinfoKind kind) { m_kind = kind; }
    int columns() const { return columnCount(m_kind); }

    const QString& cell(int col, int row) const { return m_rows[size_t(row)][size_t(col)]; }
    void setCell(int col, int row, const QString& text) { m_rows[size_t(row)][size_t(col)] = text; }

    void clearRows();
    // Splits the engine's entries into the rows by the list kind.
    void load(TVerbinfoKind kind, const QStringList& entries);

    // One column: a non-empty cell; more: any non-empty cell.
    bool holdsEntry(int row) const;
    int countEntries() const;
    // The last row that holds an entry, 0 when none.
    int lastEntryRow() const;

    // Selection sort of rows 1..count on column 0 (locale collation, case
    // sensitive, the first of equal texts wins). True when a row moved.
    bool sortRows(int count);
    // The first row whose column-0 text is key; 0 when none.
    int rowWithKey(const QString& key) const;

    // The first row whose four cells are empty; 0 when none.
    int firstFreeRow() const;
    void clearCells(const TCellRect& r);
    // Removes a row; the rows below move up and the last row becomes empty.
    void removeRow(int row);
    // Removes every later row equal in all cells to an earlier one that
    // holds an entry; the number removed.
    int deleteDuplicates();

    // The selected cells, TAB between cells and CR LF after each row; only
    // the final line end is dropped.
    QString copyText(const TCellRect& r) const;
    // Writes text at (col, row): lines at CR (LF dropped), cells at TAB,
    // each cell trimmed. Returns the last cell written, or (col, row).
    // columnsLeft: the most cells with text a row taken had beyond the
    // list's last column (they are not written).
    TCellRect paste(const QString& text, int col, int row, int* columnsLeft = nullptr);

private:
    TVerbinfoKind m_kind = TVerbinfoKind::OneColumn;
    std::vector<std::array<QString, VerbinfoMaxColumns>> m_rows;   // [0] unused (captions)
};

// The entries a list loads, after the engine has read its file again.
QStringList loadVerbinfoEntries(TLanguage lang, const QString& section);

// ---- Saving -------------------------------------------------------------------------

enum class TVerbinfoSave { Saved, Unreadable, SectionMissing, BadCell, Unwritable };

// The settings-file line of a grid row (its cells trimmed first in the
// multi-column kinds); empty when the row is not written. A cell that would
// break the file sets `why`.
QString verbinfoLine(TVerbinfoGrid& grid, int row, QString* why);
// The refusal of such an entry: its row, what it holds, the file it would break.
QString badVerbinfoEntryText(int row, const QString& why, const QString& path);

// Rewrites the list's section in the language's settings file: every line
// outside the section stays byte for byte; the section's old entries and
// empty lines, up to the next line that begins with "[", give way to the
// grid's entries and one empty line. Its comment lines stay: those above the
// first entry at the top, the others above the entry they stood above (or,
// where it is gone, the next one still there). The file is replaced whole through a temporary file. Every
// failure is reported in a box and leaves the file untouched; a save
// announces that the verb infos changed.
TVerbinfoSave saveVerbinfoSection(TLanguage lang, const QString& section, TVerbinfoGrid& grid);

// ---- Printing -------------------------------------------------------------------------

// Prints rows 1 .. the last that holds an entry (at least one row) with a
// header on every page that names the language and the list. False when the
// user cancels at the paper warning.
bool printVerbinfos(TPrintCanvas& canvas, const TVerbinfoGrid& grid, const QStringList& captions,
                    const QString& language, const QString& list);
// The title of the printout: "Flexoro, Verbinfos 'Deutsch' - starke Verben".
QString verbinfoPrintTitle(const QString& language, const QString& list);
