// The print module: QPrinter, the print dialog, the printer canvas and the
// JPEG encoder, in a shared library of their own that the program loads on
// first use (platform/printmodule.h).
#include "platform/printmodule.h"
#include "printmodule/jpegencoder.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// Draws on one printer, but begins the print job only when something is drawn, a page is asked for
// or finish is called. Until then font and pen width are just remembered, while sizes can already
// be measured. It holds a reference, so the printer must outlive the canvas.
class TPainterCanvas final : public TPrinterCanvas {
public:
    explicit TPainterCanvas(QPrinter& printer) : m_printer(printer)
    {
        m_font = QFont(QStringLiteral("Arial"));
        m_font.setPointSize(8);
    }
    ~TPainterCanvas() override
    {
        if (m_painter.isActive()) m_painter.end();
    }

    int pageWidth() const override { return m_printer.width(); }
    int pageHeight() const override { return m_printer.height(); }
    bool landscape() const override { return m_printer.pageLayout().orientation() == QPageLayout::Landscape; }
    int resolution() const override { return m_printer.resolution(); }
    QSizeF paperSize() const override { return m_printer.pageLayout().fullRect(QPageLayout::Millimeter).size(); }
    // Measured against the printer instead of the screen, so the result is in the same device
    // units as pageWidth, even before the job has begun.
    int textHeight(const QString& text) const override { return QFontMetrics(m_font, &m_printer).boundingRect(text).height(); }
    int textWidth(const QString& text) const override { return QFontMetrics(m_font, &m_printer).horizontalAdvance(text); }

    void setFontSize(int points) override
    {
        m_font.setPointSize(points);
        if (m_painter.isActive()) m_painter.setFont(m_font);
    }

    void setBoldItalic(bool on) override
    {
        m_font.setBold(on);
        m_font.setItalic(on);
        if (m_painter.isActive()) m_painter.setFont(m_font);
    }

    void setPenWidth(int width) override
    {
        m_penWidth = width;
        if (!m_painter.isActive()) return;
        QPen pen = m_painter.pen();
        pen.setWidth(width);
        m_painter.setPen(pen);
    }

    void textOut(int x, int y, const QString& text) override
    {
        // y is the top of the text while drawText expects the baseline, hence the ascent: y 100
        // with an ascent of 30 puts the baseline at 130.
        if (open()) m_painter.drawText(x, y + QFontMetrics(m_font, &m_printer).ascent(), text);
    }

    void line(int x1, int y1, int x2, int y2) override
    {
        if (open()) m_painter.drawLine(x1, y1, x2, y2);
    }

    bool newPage() override { return open() && m_printer.newPage(); }

    bool started() const override { return m_painter.isActive(); }
    bool failed() const override { return m_failed; }
    // Begins the job even when nothing was drawn; false when either beginning or ending it fails.
    bool finish() override { return open() && m_painter.end(); }

    void abort() override
    {
        if (!m_painter.isActive()) return;
        // The printer must be told first, because ending the painter completes the job.
        m_printer.abort();
        m_painter.end();
    }

private:
    // Begins the job on first use, then sets the font and pen width again, because begin() resets
    // the painter's settings. A failed begin is remembered and not tried again: later drawing does
    // nothing, and failed() reports it.
    bool open()
    {
        if (m_painter.isActive()) return true;
        if (m_failed) return false;
        if (!m_painter.begin(&m_printer)) {
            m_failed = true;
            return false;
        }
        m_painter.setFont(m_font);
        QPen pen = m_painter.pen();
        pen.setWidth(m_penWidth);
        m_painter.setPen(pen);
        return true;
    }

    QPrinter& m_printer;
    QPainter m_painter;
    QFont m_font;
    int m_penWidth = 0;
    bool m_failed = false;
};

QPrinter* newPrinter() { return new QPrinter(QPrinter::HighResolution); }
void deletePrinter(QPrinter* printer) { delete printer; }
void setDocName(QPrinter& printer, const QString& name) { printer.setDocName(name); }

bool execPrintDialog(QPrinter& printer, QWidget* parent, int helpContext)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setProperty("helpContext", helpContext);
    return dialog.exec() == QDialog::Accepted;
}

TPrinterCanvas* newCanvas(QPrinter& printer) { return new TPainterCanvas(printer); }

// Filled by position, so the order must match the members of TPrintModule.
const TPrintModule module = {PrintModuleVersion, newPrinter, deletePrinter, setDocName, execPrintDialog, newCanvas, jpegFromRgb};

} // namespace

// C linkage keeps the name unmangled, so it can be looked up in the loaded library; the table is
// valid only while the library stays loaded.
extern "C" __attribute__((visibility("default"))) const TPrintModule* flexoroPrintModule() { return &module; }
