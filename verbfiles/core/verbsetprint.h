#pragma once
// The printout of a verb set: the language columns that hold a verb, one
// line per grid row, 43 rows on the first page and 44 (landscape) or 70
// (portrait) on every further one.
#include "appcore/printmetrics.h"
#include "platform/printcanvas.h"
#include "verbfiles/core/verbsetwriter.h"

// rows are the editor's grid rows from the first one on, empty rows
// included; printing ends with the last row that holds a printed entry.
// Sets the print orientation and metrics (programState()) from the canvas.
TPrintOutcome printVerbset(TPrintCanvas& canvas, const QList<TVerbRow>& rows, const QString& setName);
