#pragma once
// Printing through QPrinter, which the print module holds: the print dialog
// as a seam that tests answer, and the printer canvas drawn by QPainter.
#include "platform/printmodule.h"

#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// Shows the print dialog for printer; true when the user starts printing.
// Tests install an answer (for example one that prints to a PDF file).
using PrintDialogAnswer = std::function<bool(QPrinter& printer, QWidget* parent)>;
PrintDialogAnswer setPrintDialogAnswer(PrintDialogAnswer answer);
bool execPrintDialog(QPrinter& printer, QWidget* parent, int helpContext);

// A high-resolution printer of the print module (platform/printmodule.h);
// empty when the module cannot be loaded (a message said so).
struct PrinterDeleter {
    const TPrintModule* module = nullptr;
    void operator()(QPrinter* printer) const { module->deletePrinter(printer); }
};
using PrinterPtr = std::unique_ptr<QPrinter, PrinterDeleter>;
PrinterPtr newPrinter();
void setPrinterDocName(QPrinter& printer, const QString& name);

// The canvas of a QPainter on printer (printer units are device pixels,
// text positions the top of the text). printer comes from newPrinter(), so
// the module is loaded.
std::unique_ptr<TPrinterCanvas> newPainterCanvas(QPrinter& printer);

// A whole print job: the print dialog, then body draws on the chosen
// printer. Tests put a runner with a recording canvas in its place.
// Unavailable: the print module could not be loaded, and a message said so.
enum class PrintOutcome { Printed, Cancelled, Failed, Unavailable };
// body draws the printout; it returns false when it abandoned the job.
using PrintBody = std::function<bool(TPrintCanvas&)>;
using PrintJobRunner =
    std::function<PrintOutcome(QWidget* parent, const QString& title, int helpContext, const PrintBody& body)>;
// Returns the previous runner; an empty one restores the print dialog.
PrintJobRunner setPrintJobRunner(PrintJobRunner runner);
PrintOutcome runPrintJob(QWidget* parent, const QString& title, int helpContext, const PrintBody& body);
// Prints on a printer already set up (the dialog's choice, or a PDF file);
// an abandoned job is aborted, so nothing of it is printed. A QPrinter made
// by the caller needs the print support library linked into the caller.
PrintOutcome printOnPrinter(QPrinter& printer, const QString& title, const PrintBody& body);
