#pragma once
// Printing through QPrinter: the print dialog as a seam that tests answer,
// and the printer canvas drawn by QPainter.
#include "platform/printcanvas.h"

#include <QFont>
#include <QString>
#include <functional>

class QPainter;
class QPrinter;
class QWidget;

// Shows the print dialog for printer; true when the user starts printing.
// Tests install an answer (for example one that prints to a PDF file).
using PrintDialogAnswer = std::function<bool(QPrinter& printer, QWidget* parent)>;
PrintDialogAnswer setPrintDialogAnswer(PrintDialogAnswer answer);
bool execPrintDialog(QPrinter& printer, QWidget* parent, int helpContext);

// The canvas of a QPainter on a QPrinter: printer units are device pixels,
// text positions are the top of the text. The printer is opened (a file
// printer creates its file) only when the first thing is drawn: a printout
// that stops before, as at the small-paper question, leaves an existing
// output file as it was and sends nothing to a printer.
class TPainterCanvas : public TPrintCanvas {
public:
    explicit TPainterCanvas(QPrinter& printer);
    ~TPainterCanvas() override;
    int pageWidth() const override;
    int pageHeight() const override;
    bool landscape() const override;
    int resolution() const override;
    QSizeF paperSize() const override;
    int textHeight(const QString& text) const override;
    void setFontSize(int points) override;
    void setBoldItalic(bool on) override;
    void setPenWidth(int width) override;
    void textOut(int x, int y, const QString& text) override;
    void line(int x1, int y1, int x2, int y2) override;
    bool newPage() override;

    // Whether the printer has been opened, and whether opening it failed
    // (no printer; a file that cannot be written).
    bool started() const;
    bool failed() const { return m_failed; }
    // Ends a finished printout (opening the printer for a printout that drew
    // nothing); false when the job could not be completed.
    bool finish();
    // Abandons a begun printout: nothing of it is printed.
    void abort();

private:
    bool open();
    QPrinter& m_printer;
    QPainter* m_painter;
    QFont m_font;
    int m_penWidth = 0;
    bool m_failed = false;
};

// A whole print job: the print dialog, then body draws on the chosen
// printer. Tests put a runner with a recording canvas in its place.
enum class PrintOutcome { Printed, Cancelled, Failed };
// body draws the printout; it returns false when it abandoned the job.
using PrintBody = std::function<bool(TPrintCanvas&)>;
using PrintJobRunner =
    std::function<PrintOutcome(QWidget* parent, const QString& title, int helpContext, const PrintBody& body)>;
// Returns the previous runner; an empty one restores the print dialog.
PrintJobRunner setPrintJobRunner(PrintJobRunner runner);
PrintOutcome runPrintJob(QWidget* parent, const QString& title, int helpContext, const PrintBody& body);
// Prints on a printer already set up (the dialog's choice, or a PDF file);
// an abandoned job is aborted, so nothing of it is printed.
PrintOutcome printOnPrinter(QPrinter& printer, const QString& title, const PrintBody& body);
