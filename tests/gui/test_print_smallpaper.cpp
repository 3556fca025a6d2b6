// The small-paper question of every printout comes before the printer is
// opened: Cancel there leaves an existing output file as it was.
#include "tests/gui/mainwindow_fixture.h"

#include "platform/gui/printjob.h"

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <functional>

namespace {

struct Printout {
    const char* what;
    const char* open;   // the main window's command that opens the window
};

class SmallPaper : public MainWindowTest {};

} // namespace

TEST_F(SmallPaper, CancelLeavesTheOutputFileAsItWas)
{
    const Printout printouts[] = {
        {"conjugation table", "MModules_ConjGer"},
        {"verb-set editor", "MEdit_Verbsets"},
        {"verb-info editor", "MEdit_Verbinfos"},
    };
    start();
    const QString pdf = env.path(QStringLiteral("printout.pdf"));
    // The user's print dialog: into a file on A6 paper.
    setPrintDialogAnswer([pdf](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A6));
        return true;
    });
    for (const Printout& p : printouts) {
        SCOPED_TRACE(p.what);
        act(p.open)->trigger();
        env.writeBytes(QStringLiteral("printout.pdf"), "an earlier printout");
        messages.clear();
        messages.answer(MsgResult::Cancel);
        act("MFile_Print")->trigger();
        ASSERT_EQ(messages.count(), 1);
        EXPECT_TRUE(messages.last().startsWith("The chosen paper-format seems to be smaller than Din A4 (letter)."));
        EXPECT_EQ(env.readBytes(QStringLiteral("printout.pdf")), "an earlier printout");

        // OK prints anyway.
        messages.clear();
        messages.answer(MsgResult::OK);
        act("MFile_Print")->trigger();
        EXPECT_EQ(messages.count(), 1);
        EXPECT_TRUE(env.readBytes(QStringLiteral("printout.pdf")).startsWith("%PDF"));
    }
    setPrintDialogAnswer({});
}
