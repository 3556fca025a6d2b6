#include "verbfiles/core/verbsetprint.h"

#include "appcore/program.h"
#include "appcore/trainingstate.h"
#include "language/languages.h"
#include "platform/uitext.h"

#include <algorithm>
#include <vector>

namespace {
// "-" marks a form that does not exist: it alone does not print a column.
bool holdsVerb(const QString& cell) { return !cell.isEmpty() && cell != QLatin1String("-"); }
} // namespace

TPrintOutcome printVerbset(TPrintCanvas& canvas, const QList<TVerbRow>& rows, const QString& setName)
{
    programState().PrintLandscape = canvas.landscape();
    procSetPrintMetrics(canvas.pageWidth(), canvas.pageHeight());
    if (!confirmPaperSize(canvas)) return TPrintOutcome::Cancelled;
    const TPrintMetrics& m = programState().PrintMetrics;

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
    // The columns share the width between the left margin and the rule's
    // end; the last one gets a step's room too, inside the page.
    int step = columns.empty() ? 0 : m.ColumnSteps[LanguageCount - int(columns.size())];
    if (columns.size() > 1) step = std::min(step, (m.RuleRightX - m.LeftX) / int(columns.size()));

    int x = m.LeftX, y = m.VerbsetTopY, page = 0;
    auto newLine = [&] {
        y += m.LineHeight;
        x = m.LeftX;
    };
    QStringList captions;
    for (int l : columns) captions << languageNames()[l];
    auto pageHeader = [&] {
        ++page;
        y = printPageTop(canvas, QStringLiteral("Flexoro, Training-Verbset '") + setName + QLatin1Char('\''), page, m.VerbsetTopY);
        x = m.LeftX;
        if (columns.empty()) {
            canvas.textOut(x, y, uiText("keine Verben in diesem Verbset gespeichert", "there are no verbs stored in this verbset"));
            newLine();
            return;
        }
        y = printColumnCaptions(canvas, captions, step, y);
    };
    pageHeader();
    const int rowsPerPage = programState().PrintLandscape ? 44 : 70;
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
