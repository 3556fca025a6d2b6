#include "appcore/printmetrics.h"

#include "appcore/program.h"
#include "language/conjresults.h"
#include "platform/msgbox.h"
#include "platform/printcanvas.h"
#include "platform/uitext.h"

#include <algorithm>
#include <cstdint>

namespace {
// Factors in hundred-thousandths, so that rounding is exact.
constexpr int64_t Unit = 100000;

int scaled(int64_t factor, int size)
{
    const int64_t p = factor * (size > 0 ? size : 0);
    int64_t q = p / Unit;
    const int64_t twice = 2 * (p % Unit);
    if (twice > Unit || (twice == Unit && (q & 1))) ++q;
    return int(q);
}

struct Factors {
    int64_t pageNumberX, leftX, ruleRightX, thickRuleRightX, lineHeight, column2X, column3X, tableTopY, verbsetTopY;
    std::array<int64_t, 8> columnSteps;
    int64_t verbinfoTopY;
};

constexpr Factors Portrait = {89600, 8300, 93700, 97900, 1265, 39600, 70800, 2210, 3100,
                              {13100, 15100, 17100, 19200, 21200, 23200, 25200, 0}, 3100};
constexpr Factors Landscape = {92600, 5900, 95600, 98500, 1792, 35300, 64700, 3125, 5400,
                               {12300, 15200, 18000, 20900, 23700, 26600, 29500, 0}, 5400};
} // namespace

void procSetPrintMetrics(int pageWidth, int pageHeight)
{
    const Factors& f = programState().PrintLandscape ? Landscape : Portrait;
    const int W = pageWidth, H = pageHeight;
    TPrintMetrics& m = programState().PrintMetrics;
    m.PageNumberX = scaled(f.pageNumberX, W);
    m.LeftX = scaled(f.leftX, W);
    m.RuleRightX = scaled(f.ruleRightX, W);
    m.ThickRuleRightX = scaled(f.thickRuleRightX, W);
    m.LineHeight = scaled(f.lineHeight, H);
    m.Column2X = scaled(f.column2X, W);
    m.Column3X = scaled(f.column3X, W);
    m.TableTopY = scaled(f.tableTopY, H);
    m.VerbsetTopY = scaled(f.verbsetTopY, H);
    for (int i = 0; i < 8; ++i) m.ColumnSteps[i] = scaled(f.columnSteps[i], W);
    m.VerbinfoTopY = scaled(f.verbinfoTopY, H);
}

bool paperTooSmall(const QSizeF& paperMm, int resolution)
{
    // The narrower of A4 (210 x 297) and Letter (215.9 x 279.4) in each
    // direction, less a millimetre for sizes that printers round.
    constexpr double ShortSide = 210.0 - 1.0, LongSide = 279.4 - 1.0;
    const double shortSide = std::min(paperMm.width(), paperMm.height());
    const double longSide = std::max(paperMm.width(), paperMm.height());
    if (shortSide < ShortSide || longSide < LongSide) return true;
    // A line must hold the 8-pt text of the printouts.
    return programState().PrintMetrics.LineHeight * 72 < 8 * resolution;
}

bool confirmPaperSize(TPrintCanvas& canvas)
{
    if (!paperTooSmall(canvas.paperSize(), canvas.resolution())) return true;
    const QString text = uiText("Das gewählte Papierformat scheint kleiner als Din A4 zu sein.\r"
                                "Es kann sein, dass nicht alle Inhalte gedruckt werden können.\r\r"
                                "Klicken Sie 'ok' um dennoch mit dem Drucken zu beginnen.",
                                "The chosen paper-format seems to be smaller than Din A4 (letter).\r"
                                "It might be that some contents will not be printed correctly.\r\r"
                                "Click on 'ok' to start the printout anyway.");
    return showMessage(MsgType::Warning, text, mbOKCancel) == MsgResult::OK;
}

int printPageTop(TPrintCanvas& canvas, const QString& title, int page, int top)
{
    const TPrintMetrics& m = programState().PrintMetrics;
    canvas.setFontSize(12);
    canvas.textOut(m.LeftX, top, title);
    const int titleBottom = top + canvas.textHeight(title);
    canvas.setFontSize(8);
    canvas.textOut(m.PageNumberX, top + 20, uiText("Seite ", "Page ") + QString::number(page));
    const int ruleY = thickRuleY(top + m.LineHeight + 20, titleBottom);
    canvas.setPenWidth(3);
    canvas.line(m.LeftX, ruleY, m.ThickRuleRightX, ruleY);
    return top + 3 * m.LineHeight;
}

int thickRuleY(int ruleY, int headingBottom)
{
    return std::max(ruleY, headingBottom + programState().PrintMetrics.LineHeight / 8);
}

int printColumnCaptions(TPrintCanvas& canvas, const QStringList& captions, int step, int y)
{
    const TPrintMetrics& m = programState().PrintMetrics;
    int x = m.LeftX;
    for (const QString& caption : captions) {
        canvas.textOut(x, y, caption);
        x += step;
    }
    y += m.LineHeight;
    canvas.setPenWidth(2);
    canvas.line(m.LeftX, y, m.RuleRightX, y);
    return y + m.LineHeight;
}
