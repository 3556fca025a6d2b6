#pragma once
// A print job on a real printer: the print dialog, then a canvas that draws
// with QPainter on the chosen printer. Tests put a runner with a recording
// canvas in its place.
#include "platform/printcanvas.h"

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

enum class PrintOutcome { Printed, Cancelled, Failed };

// body draws the printout; it returns false when it abandoned the job.
using PrintBody = std::function<bool(TPrintCanvas&)>;
using PrintJobRunner =
    std::function<PrintOutcome(QWidget* parent, const QString& title, int helpContext, const PrintBody& body)>;

// Returns the previous runner; an empty one restores the print dialog.
PrintJobRunner setPrintJobRunner(PrintJobRunner runner);
PrintOutcome runPrintJob(QWidget* parent, const QString& title, int helpContext, const PrintBody& body);
// Prints on a printer already set up (the dialog's choice, or a PDF file).
PrintOutcome printOnPrinter(QPrinter& printer, const QString& title, const PrintBody& body);
