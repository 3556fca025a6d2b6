#pragma once
// The page of a conjugation table: what a table window shows, drawn on a
// printer canvas by its language's page plan (tabledesign.h). A form is
// printed in bold italics exactly when it is selected on screen.
#include "appcore/printmetrics.h"
#include "platform/printcanvas.h"
#include "tables/core/tabledesign.h"

#include <QHash>
#include <array>

// What the window shows at the moment of printing.
struct TPrintValue {
    QString text;
    bool selected = false;   // a list item selected, or an edit with a selection
};

struct TTableSnapshot {
    QString input;           // the text of the input edit (the title names it)
    bool passive = false;    // CBPassive ticked
    std::array<std::array<TPrintValue, PersonCount>, MaxTableLists> lists;
    QHash<QString, TPrintValue> fields;   // edits and value labels by object name
};

// TPrintOutcome: appcore/printmetrics.h

// The title line: "Flexoro, deutsches Verb: 'gehen'" (+ " - passiv").
QString tablePrintTitle(TLanguage lang, const TTableSnapshot& snapshot);

// Draws the pages on canvas (the print job is begun and ended by the caller).
// Sets the print orientation and metrics (programState()) from the canvas.
TPrintOutcome procPrintTable(TLanguage lang, const TTableSnapshot& snapshot, TPrintCanvas& canvas);

// The Dutch tense names of the notes page, in the UI language.
QStringList dutchNotesLines();
