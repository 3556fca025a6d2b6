#include "platform/gui/printjob.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPrintDialog>
#include <QPrinter>

namespace {

class TPrinterCanvas : public TPrintCanvas {
public:
    TPrinterCanvas(QPrinter& printer, QPainter& painter) : m_printer(printer), m_painter(painter) { setFontSize(8); }
    int pageWidth() const override { return m_printer.pageLayout().paintRectPixels(m_printer.resolution()).width(); }
    int pageHeight() const override { return m_printer.pageLayout().paintRectPixels(m_printer.resolution()).height(); }
    bool landscape() const override { return m_printer.pageLayout().orientation() == QPageLayout::Landscape; }
    void setFontSize(int pointSize) override
    {
        QFont f(QStringLiteral("Verdana"));
        f.setPointSize(pointSize);
        m_painter.setFont(f);
    }
    int textHeight(const QString& text) const override
    {
        return QFontMetrics(m_painter.font(), &m_printer).boundingRect(text).height();
    }
    void textOut(int x, int y, const QString& text) override
    {
        // Positions name the top left corner of the text.
        m_painter.drawText(x, y + QFontMetrics(m_painter.font(), &m_printer).ascent(), text);
    }
    void line(int x1, int y1, int x2, int y2, int penWidth) override
    {
        m_painter.setPen(QPen(Qt::black, penWidth));
        m_painter.drawLine(x1, y1, x2, y2);
    }
    void newPage() override { m_printer.newPage(); }
    void abort() override { m_printer.abort(); }

private:
    QPrinter& m_printer;
    QPainter& m_painter;
};

PrintJobRunner& runner()
{
    static PrintJobRunner r;
    return r;
}

PrintOutcome printWithDialog(QWidget* parent, const QString& title, int, const PrintBody& body)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
    return printOnPrinter(printer, title, body);
}

} // namespace

PrintOutcome printOnPrinter(QPrinter& printer, const QString& title, const PrintBody& body)
{
    printer.setDocName(title);
    QPainter painter;
    if (!painter.begin(&printer)) return PrintOutcome::Failed;
    TPrinterCanvas canvas(printer, painter);
    const bool done = body(canvas);
    painter.end();
    return done ? PrintOutcome::Printed : PrintOutcome::Cancelled;
}

PrintJobRunner setPrintJobRunner(PrintJobRunner r)
{
    PrintJobRunner previous = runner();
    runner() = std::move(r);
    return previous;
}

PrintOutcome runPrintJob(QWidget* parent, const QString& title, int helpContext, const PrintBody& body)
{
    if (runner()) return runner()(parent, title, helpContext, body);
    return printWithDialog(parent, title, helpContext, body);
}
