#include "tables/core/tableprint.h"

#include "appcore/printmetrics.h"
#include "appcore/program.h"
#include "appcore/trainingstate.h"
#include "language/uitexts.h"
#include "platform/msgbox.h"

QString tablePrintTitle(TLanguage lang, const TTableSnapshot& s)
{
    QString title = uiTexts().TableTitles[lang] + QLatin1Char('\'') + s.input;
    if (s.passive) return title + QStringLiteral("' - ") + uiTexts().Passive;
    return title + QLatin1Char('\'');
}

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
          << uiTexts().Others + QLatin1Char(':') << t(8) << t(9) << t(10);
    return lines;
}

namespace {

class PagePrinter {
public:
    PagePrinter(TLanguage lang, const TTableSnapshot& s, TPrintCanvas& c) : m_lang(lang), m_s(s), m_c(c) {}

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
    void setSize(int points)
    {
        m_size = points;
        m_c.setFontSize(points);
    }
    // Writes text whole at the column's left edge, in a smaller size where
    // the current one would reach rightX (the next column, or the end of
    // the rules).
    void out(int column, const QString& text, bool highlighted, int rightX)
    {
        m_c.setBoldItalic(highlighted);
        const int x = columnX(column);
        // A gap of a millimetre before the next column.
        const int room = rightX - x - m_c.resolution() / 25;
        int size = m_size;
        while (size > MinFontSize && m_c.textWidth(text) > room) m_c.setFontSize(--size);
        m_c.textOut(x, m_y, text);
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
        if (c.list > 0) {
            const TPrintValue& v = m_s.lists[c.list - 1][p];
            text = v.text;
            highlighted = v.selected;
            return true;
        }
        if (!c.field && !c.prefix) return false;
        text = caption(c.prefix);
        highlighted = false;
        if (c.field) {
            const TPrintValue v = m_s.fields.value(QLatin1String(c.field));
            text += v.text;
            highlighted = !c.plain && v.selected;
        }
        return true;
    }

    // Writes the cells of a row; each may reach up to the next written one.
    void writeRow(const std::array<QString, 3>& texts, const std::array<bool, 3>& written, const std::array<bool, 3>& highlighted)
    {
        for (int i = 0; i < 3; ++i) {
            if (!written[i]) continue;
            int rightX = programState().PrintMetrics.RuleRightX;
            for (int j = i + 1; j < 3; ++j)
                if (written[j]) {
                    rightX = columnX(j);
                    break;
                }
            out(i, texts[i], highlighted[i], rightX);
        }
    }

    void writeRow(const TPrintOp& op, int p)
    {
        std::array<QString, 3> texts;
        std::array<bool, 3> written{}, highlighted{};
        for (int i = 0; i < 3; ++i) written[i] = cell(op.cells[i], p, texts[i], highlighted[i]);
        writeRow(texts, written, highlighted);
    }

    bool newPage()
    {
        if (!m_c.newPage()) return false;
        m_y = programState().PrintMetrics.TableTopY;
        return true;
    }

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
            const QString heading = op.text ? caption(op.text) : uiTexts().Others;
            m_c.textOut(m.LeftX, m_y, heading);
            m_headingBottom = m_y + m_c.textHeight(heading);
            break;
        }
        case TPrintOpKind::PageLabel:
            if (op.n == 2 && !programState().PrintLandscape) break;
            setSize(8);
            m_c.setBoldItalic(false);
            m_c.textOut(m.PageNumberX, m_y + 20, op.n == 1 ? uiTexts().Page1 : uiTexts().Page2);
            break;
        case TPrintOpKind::ThickRule: {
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
        case TPrintOpKind::Headings: {
            std::array<QString, 3> texts;
            std::array<bool, 3> written{};
            for (int i = 0; i < 3; ++i)
                if ((written[i] = op.cells[i].prefix != nullptr)) texts[i] = caption(op.cells[i].prefix);
            writeRow(texts, written, {});
            break;
        }
        case TPrintOpKind::Rows:
            for (int p = 0; p < PersonCount; ++p) {
                writeRow(op, p);
                newLine();
            }
            break;
        case TPrintOpKind::Row: writeRow(op, 0); break;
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
                if (!line.isEmpty()) out(0, line, false, m.RuleRightX);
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

TPrintOutcome procPrintTable(TLanguage lang, const TTableSnapshot& snapshot, TPrintCanvas& canvas)
{
    programState().PrintLandscape = canvas.landscape();
    procSetPrintMetrics(canvas.pageWidth(), canvas.pageHeight());
    return PagePrinter(lang, snapshot, canvas).run();
}
