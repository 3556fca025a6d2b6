#include "platform/gui/printjob.h"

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
    const TPrintModule* module = printModule();
    return module && module->execPrintDialog(printer, parent, helpContext);
}

PrinterPtr newPrinter()
{
    const TPrintModule* module = printModule();
    if (!module) return PrinterPtr(nullptr, PrinterDeleter{});
    return PrinterPtr(module->newPrinter(), PrinterDeleter{module});
}

void setPrinterDocName(QPrinter& printer, const QString& name)
{
    if (const TPrintModule* module = printModule()) module->setDocName(printer, name);
}

std::unique_ptr<TPrinterCanvas> newPainterCanvas(QPrinter& printer)
{
    const TPrintModule* module = printModule();
    return std::unique_ptr<TPrinterCanvas>(module ? module->newCanvas(printer) : nullptr);
}

namespace {
PrintJobRunner& jobRunner()
{
    static PrintJobRunner r;
    return r;
}
} // namespace

PrintOutcome printOnPrinter(QPrinter& printer, const QString& title, const PrintBody& body)
{
    const TPrintModule* module = printModule();
    if (!module) return PrintOutcome::Unavailable;
    module->setDocName(printer, title);
    const std::unique_ptr<TPrinterCanvas> canvas(module->newCanvas(printer));
    const bool done = body(*canvas);
    if (canvas->failed()) return PrintOutcome::Failed;
    if (!done) {
        canvas->abort();
        return PrintOutcome::Cancelled;
    }
    canvas->finish();
    return canvas->failed() ? PrintOutcome::Failed : PrintOutcome::Printed;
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
    const PrinterPtr printer = newPrinter();
    if (!printer) return PrintOutcome::Unavailable;
    if (!execPrintDialog(*printer, parent, helpContext)) return PrintOutcome::Cancelled;
    return printOnPrinter(*printer, title, body);
}
