#pragma once
// Printing and JPEG encoding live in a module of their own, a shared library
// in the program's lib folder (lib/flexoro beside the executable, or
// ../lib/flexoro from it once installed). It is loaded the first time
// something is printed or a picture is saved, so that the program starts
// without the print-support and JPEG libraries.
#include "platform/printcanvas.h"

#include <QByteArray>
#include <QString>

class QPrinter;
class QWidget;

// A canvas on a printer. The printer is opened (a file printer creates its
// file) only when the first thing is drawn: a printout that stops before
// leaves an existing output file as it was and sends nothing to a printer.
class TPrinterCanvas : public TPrintCanvas {
public:
    // Whether the printer has been opened, and whether opening it failed
    // (no printer; a file that cannot be written).
    virtual bool started() const = 0;
    virtual bool failed() const = 0;
    // Ends a finished printout (opening the printer for a printout that drew
    // nothing); false when the job could not be completed.
    virtual bool finish() = 0;
    // Abandons a begun printout: nothing of it is printed.
    virtual void abort() = 0;
};

// What the module hands over. A module whose version differs is not used.
struct TPrintModule {
    int version;
    // A high-resolution printer, and its end.
    QPrinter* (*newPrinter)();
    void (*deletePrinter)(QPrinter* printer);
    void (*setDocName)(QPrinter& printer, const QString& name);
    // The print dialog; true when the user starts printing.
    bool (*execPrintDialog)(QPrinter& printer, QWidget* parent, int helpContext);
    // A canvas drawn by QPainter on printer (printer units are device
    // pixels, text positions the top of the text); the caller deletes it.
    TPrinterCanvas* (*newCanvas)(QPrinter& printer);
    // width x height pixels of 8-bit RGB (rows `stride` bytes apart) as a
    // baseline JPEG; empty when the encoder fails.
    QByteArray (*encodeJpeg)(const unsigned char* rgb, int width, int height, int stride, int quality);
};
constexpr int PrintModuleVersion = 2;
// The module's one exported function: extern "C" const TPrintModule* flexoroPrintModule().
#define FLEXORO_PRINT_MODULE_ENTRY "flexoroPrintModule"
// The module's file name.
#define FLEXORO_PRINT_MODULE_FILE "flexoro-print.so"

// The module, loaded on first use. When it cannot be loaded, a message names
// the file and the reason, and the result is nullptr (asked again, it tries
// again and says so again).
const TPrintModule* printModule();
// The module file to load in place of the one beside the executable (tests);
// an empty path restores the default lookup.
void setPrintModuleFile(const QString& path);
