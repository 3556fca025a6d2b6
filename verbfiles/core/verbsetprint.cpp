#include "verbfiles/core/verbsetprint.h"

#include "app/core/trainingstate.h"
#include "app/core/uitext.h"
#include "app/core/languages.h"

#include <vector>

namespace {
// "-" marks a form that does not exist: it alone does not print a column.
bool holdsVerb(const QString& cell) { return !cell.isEmpty() && cell != QLatin1String("-"); }
} // namespace

TPrintOutcome printVerbset(TPrintCanvas& canvas, const QList<TVerbRow>& rows, const QString& setName)
{
    PrintLandscape = canvas.landscape();
    procSetPrintMetrics(canvas.pageWidth(), canvas.pageHeight());
    if (!confirmPaperSize(canvas)) return TPrintOutcome::Cancelled;
    const TPrintMetrics& m = PrintMetrics;

    std::vector<int> columns;
    for (int l = 0; l < LanguageCount; ++l)
        for (const TVerbRow& row : rows)
            if (holdsVerb(row[l])) {
                columns.push_back(l);
                break;
            }
    // The empty rows after the last entry would only fill blank pages.
    qsizetype lastRow = 0;
    for (qsizetype r = rows.size(); r > 0 && lastRow == 0; --r)
        for (int l : columns)
            if (!rows[r - 1][l].isEmpty()) lastRow = r;
    const int step = columns.empty() ? 0 : m.ColumnSteps[LanguageCount - int(columns.size())];

    int x = m.LeftX, y = m.VerbsetTopY, page = 0;
    auto newLine = [&] {
        y += m.LineHeight;
        x = m.LeftX;
    };
    auto pageHeader = [&] {
        ++page;
        x = m.LeftX;
        y = m.VerbsetTopY;
        canvas.setFontSize(12);
        canvas.textOut(x, y, QStringLiteral("Flexoro, Training-Verbset '") + setName + QLatin1Char('\''));
        canvas.setFontSize(8);
        canvas.textOut(m.PageNumberX, y + 20, uiText("Seite ", "Page ") + QString::number(page));
        newLine();
        canvas.setPenWidth(3);
        canvas.line(m.LeftX, y + 20, m.ThickRuleRightX, y + 20);
        newLine();
        newLine();
        if (columns.empty()) {
            canvas.textOut(x, y, uiText("keine Verben in diesem Verbset gespeichert", "there are no verbs stored in this verbset"));
            newLine();
            return;
        }
        for (int l : columns) {
            canvas.textOut(x, y, LanguageNames[l]);
            x += step;
        }
        newLine();
        canvas.setPenWidth(2);
        canvas.line(m.LeftX, y, m.RuleRightX, y);
        newLine();
    };

    pageHeader();
    const int rowsPerPage = PrintLandscape ? 44 : 70;
    for (qsizetype r = 1; r <= lastRow; ++r) {
        if (r % rowsPerPage == 0) {
            if (!canvas.newPage()) return TPrintOutcome::PageFailed;
            pageHeader();
        }
        for (int l : columns) {
            const QString& cell = rows[r - 1][l];
            if (!cell.isEmpty()) canvas.textOut(x, y, cell);
            x += step;
        }
        newLine();
    }
    return TPrintOutcome::Printed;
}
