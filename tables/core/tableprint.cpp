/*
 * Draws a conjugation table by carrying out its language's list of print operations one by one on
 * a canvas. The page metrics and orientation are put into programState() first, and the printer
 * class reads them from there throughout. The vertical position, the current font size and the
 * bottom of the last block name carry over from one operation to the next, so the order of the
 * plan decides how the page looks. Cell texts are shrunk to fit their columns, while titles and
 * block names are written in their fixed size. A page that cannot be started ends the run at once.
 */
#include "tables/core/tableprint.h"

#include "appcore/printmetrics.h"
#include "appcore/program.h"
#include "appcore/trainingstate.h"
#include "language/uitexts.h"
#include "platform/msgbox.h"

// Both branches close the quote before anything else follows, so the voice stands outside it: the
// input gehen gives 'gehen' or 'gehen' - and the passive word. The language indexes the title
// table directly, so it must be a real one, not -1.
QString tablePrintTitle(TLanguage lang, const TTableSnapshot& s)
{
    QString title = uiTexts().TableTitles[lang] + QLatin1Char('\'') + s.input;
    if (s.passive) return title + QStringLiteral("' - ") + uiTexts().Passive;
    return title + QLatin1Char('\'');
}

// Gives 16 lines, two of them empty to separate the three sections. The order of the table
// matters, because the sections pick their entries by index: 0 to 5 indicative, 6 and 7
// conditional, 8 to 10 participles and gerund.
QStringList dutchNotesLines()
{
    // The Dutch names with their gloss, whatever language filled the shared
    // captions last.
    static const char* const tenses[11][2] = {
        {"OTT (Onvoltooid tegenwoordige tijd) - Präsens", "OTT (Onvoltooid tegenwoordige tijd) - Present"},
        {"OVT (Onvoltooid verleden tijd) - Präteritum", "OVT (Onvoltooid verleden tijd) - Past"},
        {"OTTT (Onvoltooid tegenwoordige toekomende tijd) - Futur I", "OTTT (Onvoltooid tegenwoordige toekomende tijd) - Future I"},
        {"VTT (Voltooid tegenwoordige tijd) - Perfekt", "VTT (Voltooid tegenwoordige tijd) - Present Perfect"},
        {"VVT (Voltooid verleden tijd) - Plusquamperfekt", "VVT (Voltooid verleden tijd) - Past Perfect"},
        {"VTTT (Voltooid tegenwoordige toekomende tijd) - Futur II", "VTTT (Voltooid tegenwoordige toekomende tijd) - Future II"},
        {"OVTT (Onvoltooid verleden toekomende tijd) - Konditional I", "OVTT (Onvoltooid verleden toekomende tijd) - Conditional I"},
        {"VVTT (Voltooid verleden toekomende tijd) - Konditional II", "VVTT (Voltooid verleden toekomende tijd) - Conditional II"},
        {"OD (Onvoltooid Deelwoord) - Partizip I", "OD (Onvoltooid deelwoord) - Present Participle"},
        {"VD (Voltooid deelwoord) - Partizip II", "VD (Voltooid deelwoord) - Past Participle"},
        {"ZN (Zelfstandig naamwoord) - Gerundium", "ZN (Zelfstandig naamwoord) - Gerund"},
    };
    auto t = [](int i) { return uiText(tenses[i][0], tenses[i][1]); };
    QStringList lines{uiText("Indikativ:", "Indicative:")};
    for (int i = 0; i < 6; ++i) lines << t(i);
    lines << QString() << uiText("Konditional:", "Conditional:") << t(6) << t(7) << QString()
          << uiText("Partizipien, Gerundium:", "Participles, Gerund:") << t(8) << t(9) << t(10);
    return lines;
}

namespace {

// Lives for one print run. It holds the snapshot and the canvas by reference, so both must outlast
// run().
class PagePrinter {
public:
    PagePrinter(TLanguage lang, const TTableSnapshot& s, TPrintCanvas& c) : m_lang(lang), m_s(s), m_c(c) {}

    // The paper size is confirmed before the plan starts, so a cancelled run has executed no
    // operation of it. The first page is taken as already begun by the caller; only later pages
    // are started here. On a failed page, what was drawn before stays drawn.
    TPrintOutcome run()
    {
        const TPrintMetrics& m = programState().PrintMetrics;
        if (!confirmPaperSize(m_c)) return TPrintOutcome::Cancelled;
        m_y = m.TableTopY;
        for (const TPrintOp& op : tableDesign(m_lang).print)
            if (!step(op)) return TPrintOutcome::PageFailed;
        return TPrintOutcome::Printed;
    }

private:
    void newLine() { m_y += programState().PrintMetrics.LineHeight; }
    int columnX(int i) const
    {
        return i == 0 ? programState().PrintMetrics.LeftX : i == 1 ? programState().PrintMetrics.Column2X : programState().PrintMetrics.Column3X;
    }
    // Between operations the canvas font size equals m_size. The fitting code changes the canvas
    // size directly and sets it back to m_size, so a shrunken cell does not affect what follows.
    void setSize(int points)
    {
        m_size = points;
        m_c.setFontSize(points);
    }
    // The size, from `size` down, in which text fits whole between the
    // column's left edge and rightX (the next column, or the end of the
    // rules), a millimetre kept free before it.
    int fittingSize(int column, const QString& text, bool highlighted, int rightX, int size)
    {
        // The style is set before measuring because bold italics have other widths than plain
        // text.
        m_c.setBoldItalic(highlighted);
        // An inch is about 25 millimetres, so at 600 dots per inch 24 dots stay free.
        const int room = rightX - columnX(column) - m_c.resolution() / 25;
        // The loop also ends at MinFontSize, so a text still too wide there is printed in that
        // size and runs past its limit.
        m_c.setFontSize(size);
        while (size > MinFontSize && m_c.textWidth(text) > room) m_c.setFontSize(--size);
        // Only the size is put back. The bold-italic state stays as measured, so whoever writes
        // next must set its own.
        m_c.setFontSize(m_size);
        return size;
    }
    // Writes text whole at the column's left edge, in a smaller size where
    // the one given would reach rightX.
    void out(int column, const QString& text, bool highlighted, int rightX, int size)
    {
        size = fittingSize(column, text, highlighted, rightX, size);
        m_c.setBoldItalic(highlighted);
        m_c.setFontSize(size);
        m_c.textOut(columnX(column), m_y, text);
        if (size != m_size) m_c.setFontSize(m_size);
    }
    void title()
    {
        m_c.setBoldItalic(false);
        setSize(12);
        m_c.textOut(programState().PrintMetrics.LeftX, m_y, tablePrintTitle(m_lang, m_s));
    }
    // The smallest size a form is shrunk to so that it fits its column.
    static constexpr int MinFontSize = 4;

    // The text of a cell for person p (list cells) and whether it is printed highlighted.
    bool cell(const TPrintCell& c, int p, QString& text, bool& highlighted) const
    {
        // List numbers count from 1, so list 1 is lists[0], and p picks the person. A field cell
        // ignores p, which is why it repeats on each of the six rows.
        if (c.list > 0) {
            const TPrintValue& v = m_s.lists[c.list - 1][p];
            text = v.text;
            highlighted = v.selected;
            return true;
        }
        // An unwritten cell also gives up its space: the cell to its left may extend across it. A
        // cell with empty text still counts as written and keeps its space.
        if (!c.field && !c.prefix) return false;
        // A cell with only a field arrives here with a null prefix, so caption() has to accept
        // one.
        text = caption(c.prefix);
        highlighted = false;
        if (c.field) {
            // A name absent from the snapshot yields a default value, empty and not selected, so
            // only the prefix is printed.
            const TPrintValue v = m_s.fields.value(QLatin1String(c.field));
            text += v.text;
            highlighted = !c.plain && v.selected;
        }
        return true;
    }

    // Where cell i of a row may reach: up to the next written one.
    int rightXOf(int i, const std::array<bool, 3>& written) const
    {
        // With cells 0 and 2 written and cell 1 not, cell 0 may reach to the third column; the
        // last written cell reaches to the end of the rules.
        for (int j = i + 1; j < 3; ++j)
            if (written[j]) return columnX(j);
        return programState().PrintMetrics.RuleRightX;
    }

    // Writes the cells of a row, each in its column's size or smaller.
    using Sizes = std::array<int, 3>;
    void writeRow(const std::array<QString, 3>& texts, const std::array<bool, 3>& written, const std::array<bool, 3>& highlighted,
                  const Sizes& sizes)
    {
        for (int i = 0; i < 3; ++i)
            if (written[i]) out(i, texts[i], highlighted[i], rightXOf(i, written), sizes[size_t(i)]);
    }
    void writeRow(const std::array<QString, 3>& texts, const std::array<bool, 3>& written, const std::array<bool, 3>& highlighted)
    {
        writeRow(texts, written, highlighted, {m_size, m_size, m_size});
    }

    void writeRow(const TPrintOp& op, int p, const Sizes& sizes)
    {
        std::array<QString, 3> texts;
        std::array<bool, 3> written{}, highlighted{};
        for (int i = 0; i < 3; ++i) written[i] = cell(op.cells[i], p, texts[i], highlighted[i]);
        writeRow(texts, written, highlighted, sizes);
    }
    void writeRow(const TPrintOp& op, int p) { writeRow(op, p, {m_size, m_size, m_size}); }

    // The six rows of a block's columns: a column whose longest form has to
    // shrink prints all its forms in that size, so that it reads as one.
    Sizes columnSizes(const TPrintOp& op)
    {
        // Sizes start at the current one and only go down, each person being measured from the
        // size the previous ones left. If the column starts at 8, the second person needs 7 and
        // the fourth 6, all six rows are printed in 6.
        Sizes sizes{m_size, m_size, m_size};
        for (int p = 0; p < PersonCount; ++p) {
            std::array<QString, 3> texts;
            std::array<bool, 3> written{}, highlighted{};
            for (int i = 0; i < 3; ++i) written[i] = cell(op.cells[i], p, texts[i], highlighted[i]);
            for (int i = 0; i < 3; ++i)
                if (written[i])
                    sizes[size_t(i)] = fittingSize(i, texts[i], highlighted[i], rightXOf(i, written), sizes[size_t(i)]);
        }
        return sizes;
    }

    bool newPage()
    {
        if (!m_c.newPage()) return false;
        m_y = programState().PrintMetrics.TableTopY;
        return true;
    }

    // Returns false only when a new page could not be started; run() then stops the plan.
    bool step(const TPrintOp& op)
    {
        const TPrintMetrics& m = programState().PrintMetrics;
        switch (op.kind) {
        case TPrintOpKind::Title: title(); break;
        case TPrintOpKind::Advance:
            for (int i = 0; i < op.n; ++i) newLine();
            break;
        case TPrintOpKind::Block: {
            m_c.setBoldItalic(false);
            setSize(12);
            // A block without text of its own gets the shared heading for the remaining forms.
            const QString heading = op.text ? caption(op.text) : uiTexts().Others;
            m_c.textOut(m.LeftX, m_y, heading);
            // Kept for a later ThickRule, which needs to know how far down the name reaches. The
            // position itself does not move here; the plan has to advance it.
            m_headingBottom = m_y + m_c.textHeight(heading);
            break;
        }
        case TPrintOpKind::PageLabel:
            // In portrait the landscape break is skipped, so there is no second page to label. The
            // font size then stays as it was too.
            if (op.n == 2 && !programState().PrintLandscape) break;
            setSize(8);
            m_c.setBoldItalic(false);
            m_c.textOut(m.PageNumberX, m_y + 20, op.n == 1 ? uiTexts().Page1 : uiTexts().Page2);
            break;
        case TPrintOpKind::ThickRule: {
            // The usual place is 20 units below the current line; the bottom of the block name
            // goes along, so Block has to come before its rule. The following advance counts from
            // m_y, not from the rule.
            const int y = thickRuleY(m_y + 20, m_headingBottom);
            m_c.setPenWidth(3);
            m_c.line(m.LeftX, y, m.ThickRuleRightX, y);
            newLine();
            break;
        }
        case TPrintOpKind::ThinRule:
            m_c.setPenWidth(2);
            m_c.line(m.LeftX, m_y, m.RuleRightX, m_y);
            newLine();
            break;
        case TPrintOpKind::Size8: setSize(8); break;
        // Uses the prefixes alone; a list or field in these cells is ignored. Like Row, it leaves
        // the position where it is, whereas Rows advances after each line, the last included.
        case TPrintOpKind::Headings: {
            std::array<QString, 3> texts;
            std::array<bool, 3> written{};
            for (int i = 0; i < 3; ++i)
                if ((written[i] = op.cells[i].prefix != nullptr)) texts[i] = caption(op.cells[i].prefix);
            writeRow(texts, written, {});
            break;
        }
        case TPrintOpKind::Rows: {
            // The sizes must be known before the first row is written, as a long form further down
            // can shrink the whole column.
            const Sizes sizes = columnSizes(op);
            for (int p = 0; p < PersonCount; ++p) {
                writeRow(op, p, sizes);
                newLine();
            }
            break;
        }
        case TPrintOpKind::Row: writeRow(op, 0); break;
        // In portrait this does nothing and the plan continues on the same page. In landscape the
        // title is repeated and leaves size 12 set, so small text after it needs its own size
        // operation.
        case TPrintOpKind::LandscapeBreak:
            if (!programState().PrintLandscape) break;
            if (!newPage()) return false;
            title();
            for (int i = 0; i < 3; ++i) newLine();
            break;
        case TPrintOpKind::NotesPage: {
            if (!newPage()) return false;
            m_c.setBoldItalic(false);
            setSize(12);
            m_c.textOut(m.LeftX, m_y, uiText("Hinweise:", "Notes:"));
            newLine();
            setSize(8);
            newLine();
            m_c.setPenWidth(2);
            m_c.line(m.LeftX, m_y, m.RuleRightX, m_y);
            newLine();
            newLine();
            for (const QString& line : dutchNotesLines()) {
                // Empty entries only advance, which makes the gaps between sections. Long names
                // shrink against the end of the rules, since the notes have a single column.
                if (!line.isEmpty()) out(0, line, false, m.RuleRightX, m_size);
                newLine();
            }
            break;
        }
        }
        return true;
    }

    TLanguage m_lang;
    const TTableSnapshot& m_s;
    TPrintCanvas& m_c;
    int m_y = 0;
    int m_size = 10;           // the size set last
    int m_headingBottom = 0;   // lowest point of the last block name
};

} // namespace

// Orientation and metrics must be set before the run, and they remain in programState() after it.
TPrintOutcome procPrintTable(TLanguage lang, const TTableSnapshot& snapshot, TPrintCanvas& canvas)
{
    programState().PrintLandscape = canvas.landscape();
    procSetPrintMetrics(canvas.pageWidth(), canvas.pageHeight());
    return PagePrinter(lang, snapshot, canvas).run();
}
