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

TPainterCanvas::TPainterCanvas(QPrinter& printer) : m_printer(printer), m_painter(new QPainter)
{
    m_font = QFont(QStringLiteral("Arial"));
    m_font.setPointSize(8);
}

TPainterCanvas::~TPainterCanvas()
{
    if (m_painter->isActive()) m_painter->end();
    delete m_painter;
}

bool TPainterCanvas::open()
{
    if (m_painter->isActive()) return true;
    if (m_failed) return false;
    if (!m_painter->begin(&m_printer)) {
        m_failed = true;
        return false;
    }
    m_painter->setFont(m_font);
    QPen pen = m_painter->pen();
    pen.setWidth(m_penWidth);
    m_painter->setPen(pen);
    return true;
}

bool TPainterCanvas::started() const { return m_painter->isActive(); }

bool TPainterCanvas::finish() { return open() && m_painter->end(); }

void TPainterCanvas::abort()
{
    if (!m_painter->isActive()) return;
    m_printer.abort();
    m_painter->end();
}

int TPainterCanvas::pageWidth() const { return m_printer.width(); }
int TPainterCanvas::pageHeight() const { return m_printer.height(); }
bool TPainterCanvas::landscape() const { return m_printer.pageLayout().orientation() == QPageLayout::Landscape; }
int TPainterCanvas::resolution() const { return m_printer.resolution(); }
QSizeF TPainterCanvas::paperSize() const { return m_printer.pageLayout().fullRect(QPageLayout::Millimeter).size(); }
int TPainterCanvas::textHeight(const QString& text) const
{
    return QFontMetrics(m_font, &m_printer).boundingRect(text).height();
}

void TPainterCanvas::setFontSize(int points)
{
    m_font.setPointSize(points);
    if (m_painter->isActive()) m_painter->setFont(m_font);
}

void TPainterCanvas::setBoldItalic(bool on)
{
    m_font.setBold(on);
    m_font.setItalic(on);
    if (m_painter->isActive()) m_painter->setFont(m_font);
}

void TPainterCanvas::setPenWidth(int width)
{
    m_penWidth = width;
    if (!m_painter->isActive()) return;
    QPen pen = m_painter->pen();
    pen.setWidth(width);
    m_painter->setPen(pen);
}

void TPainterCanvas::textOut(int x, int y, const QString& text)
{
    if (open()) m_painter->drawText(x, y + QFontMetrics(m_font, &m_printer).ascent(), text);
}

void TPainterCanvas::line(int x1, int y1, int x2, int y2)
{
    if (open()) m_painter->drawLine(x1, y1, x2, y2);
}

bool TPainterCanvas::newPage() { return open() && m_printer.newPage(); }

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
    TPainterCanvas canvas(printer);
    const bool done = body(canvas);
    if (canvas.failed()) return PrintOutcome::Failed;
    if (!done) {
        canvas.abort();
        return PrintOutcome::Cancelled;
    }
    canvas.finish();
    return canvas.failed() ? PrintOutcome::Failed : PrintOutcome::Printed;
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
