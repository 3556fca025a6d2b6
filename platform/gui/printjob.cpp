#include "platform/gui/printjob.h"

#include "platform/uitext.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPrintDialog>
#include <QPrinter>

namespace {
PrintDialogAnswer& dialogAnswer()
{
    static PrintDialogAnswer answer;
    return answer;
}
} // namespace

PrintDialogAnswer setPrintDialogAnswer(PrintDialogAnswer answer)
{
    PrintDialogAnswer previous = dialogAnswer();
    dialogAnswer() = std::move(answer);
    return previous;
}

bool execPrintDialog(QPrinter& printer, QWidget* parent, int helpContext)
{
    if (dialogAnswer()) return dialogAnswer()(printer, parent);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setProperty("helpContext", helpContext);
    return dialog.exec() == QDialog::Accepted;
}

TPainterCanvas::TPainterCanvas(QPainter& painter, QPrinter& printer) : m_painter(painter), m_printer(printer)
{
    m_font = QFont(QStringLiteral("Arial"));
    m_font.setPointSize(8);
    m_painter.setFont(m_font);
}

int TPainterCanvas::pageWidth() const { return m_printer.width(); }
int TPainterCanvas::pageHeight() const { return m_printer.height(); }
bool TPainterCanvas::landscape() const { return m_printer.pageLayout().orientation() == QPageLayout::Landscape; }
int TPainterCanvas::resolution() const { return m_printer.resolution(); }
QSizeF TPainterCanvas::paperSize() const { return m_printer.pageLayout().fullRect(QPageLayout::Millimeter).size(); }
int TPainterCanvas::textHeight(const QString& text) const
{
    return QFontMetrics(m_painter.font(), &m_printer).boundingRect(text).height();
}

void TPainterCanvas::setFontSize(int points)
{
    m_font.setPointSize(points);
    m_painter.setFont(m_font);
}

void TPainterCanvas::setBoldItalic(bool on)
{
    m_font.setBold(on);
    m_font.setItalic(on);
    m_painter.setFont(m_font);
}

void TPainterCanvas::setPenWidth(int width)
{
    QPen pen = m_painter.pen();
    pen.setWidth(width);
    m_painter.setPen(pen);
}

void TPainterCanvas::textOut(int x, int y, const QString& text)
{
    m_painter.drawText(x, y + QFontMetrics(m_painter.font(), &m_printer).ascent(), text);
}

void TPainterCanvas::line(int x1, int y1, int x2, int y2) { m_painter.drawLine(x1, y1, x2, y2); }

bool TPainterCanvas::newPage() { return m_printer.newPage(); }

namespace {
PrintJobRunner& jobRunner()
{
    static PrintJobRunner r;
    return r;
}
} // namespace

PrintOutcome printOnPrinter(QPrinter& printer, const QString& title, const PrintBody& body)
{
    printer.setDocName(title);
    QPainter painter;
    if (!painter.begin(&printer)) return PrintOutcome::Failed;
    TPainterCanvas canvas(painter, printer);
    const bool done = body(canvas);
    if (!done) printer.abort();
    painter.end();
    return done ? PrintOutcome::Printed : PrintOutcome::Cancelled;
}

PrintJobRunner setPrintJobRunner(PrintJobRunner r)
{
    PrintJobRunner previous = jobRunner();
    jobRunner() = std::move(r);
    return previous;
}

PrintOutcome runPrintJob(QWidget* parent, const QString& title, int helpContext, const PrintBody& body)
{
    if (jobRunner()) return jobRunner()(parent, title, helpContext, body);
    QPrinter printer(QPrinter::HighResolution);
    if (!execPrintDialog(printer, parent, helpContext)) return PrintOutcome::Cancelled;
    return printOnPrinter(printer, title, body);
}
