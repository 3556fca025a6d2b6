/*
 * Turns semicolon-separated log lines into a grouped report. Each line is split into a row of ten
 * fields, the rows are sorted so that equal headings come together, and one pass then writes a
 * heading wherever a field differs from the row before. The grouping relies on that sort: unsorted
 * rows would repeat their headings. The result carries colours beside the text, which can also be
 * taken out alone.
 */
#include "statistics/core/answerlog.h"

#include "language/uitexts.h"
#include "platform/uitext.h"

#include <QLocale>
#include <algorithm>

// The ninth field may itself contain semicolons, so it takes everything between the first eight
// parts and the last: with 12 parts, parts 8 to 10 are joined again and part 11 becomes row[9]. A
// shorter line fills the row from the front, but its last part still goes to row[9]: "a;b;true"
// sets row[0], row[1] and row[9]. An empty line splits into one empty part, so parts[n - 1]
// exists.
TAnswerLogRow splitAnswerLogLine(const QString& line)
{
    TAnswerLogRow row;
    const QStringList parts = line.split(QLatin1Char(';'));
    const int n = int(parts.size());
    if (n >= AnswerLogFieldCount) {
        for (int i = 0; i < 8; ++i) row[i] = parts[i];
        row[8] = parts.mid(8, n - 9).join(QLatin1Char(';'));
        row[9] = parts[n - 1];
    } else {
        for (int i = 0; i < n - 1; ++i) row[i] = parts[i];
        row[9] = parts[n - 1];
    }
    return row;
}

namespace {

// Sort key of a person caption: singular persons before plural persons.
QString personKey(const QString& person)
{
    if (person.startsWith(QStringLiteral("Singular"))) return QStringLiteral("a ") + person;
    if (person.startsWith(QStringLiteral("Plural"))) return QStringLiteral("b ") + person;
    return person;
}

} // namespace

// Compares the first nine fields in order, the person by its key. The tenth, right or wrong, is
// left out, and the stable sort keeps rows that tie in log order.
void procSortOldVerbs(std::vector<TAnswerLogRow>& rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const TAnswerLogRow& a, const TAnswerLogRow& b) {
        for (int f = 0; f < 9; ++f) {
            const int c = f == 5 ? QString::localeAwareCompare(personKey(a[f]), personKey(b[f]))
                                 : QString::localeAwareCompare(a[f], b[f]);
            if (c != 0) return c < 0;
        }
        return false;
    });
}

QList<TReportLine> buildAnswerLogReport(const QStringList& log)
{
    std::vector<TAnswerLogRow> rows;
    rows.reserve(log.size());
    for (const QString& line : log) rows.push_back(splitAnswerLogLine(line));
    procSortOldVerbs(rows);

    const QLocale locale;
    const QString noAnswer = uiText("<keine Angabe>", "<no solution>");
    QList<TReportLine> out;
    auto add = [&out](const QString& text, TReportColour colour = TReportColour::Default) {
        TReportLine l;
        l.text = text;
        l.colour = colour;
        out.append(l);
    };

    QString lang1, lang2, tense, verb1, verb2, person;
    for (const TAnswerLogRow& r : rows) {
        if (r[0] != lang1 || r[1] != lang2) {
            lang1 = r[0];
            lang2 = r[1];
            // Clearing the lower levels makes their headings appear again under the new language
            // pair, even when tense, verb or person stay the same.
            tense.clear(); verb1.clear(); verb2.clear(); person.clear();
            if (!out.isEmpty()) add(QString());
            add(QString(57, QLatin1Char('=')), TReportColour::Blue);
            add(QStringLiteral("TRAINING: ") + locale.toUpper(r[0]) + QStringLiteral(" => ") + r[1], TReportColour::Blue);
        }
        if (r[2] != tense) {
            tense = r[2];
            verb1.clear(); verb2.clear(); person.clear();
            add(QString());
            add(locale.toUpper(uiText("Zeitform: ", "Time-form: ") + r[2]),
                TReportColour::Blue);
        }
        if (r[3] != verb1 || r[4] != verb2) {
            verb1 = r[3];
            verb2 = r[4];
            person.clear();
            add(QString());
            add(QStringLiteral("Verb: ") + r[3] + QStringLiteral(" / ") + r[4], TReportColour::Blue);
        }
        if (r[5] != person) {
            person = r[5];
            add(QString());
            add(QStringLiteral("  Person:  ") + r[5]);
        }

        // Anything but exactly "true" counts as wrong, including an empty field.
        const bool right = r[9] == QStringLiteral("true");
        const QString label = right ? uiText("  richtig: ", "  correct: ") : uiText("  falsch:  ", "  wrong:   ");
        QString text = label + r[6] + QStringLiteral(" => ");
        // A right answer stands alone; otherwise r[7] follows in brackets, after the answer or the
        // placeholder for an empty one. A row marked right with an empty r[8] takes this second
        // form too.
        if (right && !r[8].isEmpty()) text += r[8];
        else text += (r[8].isEmpty() ? noAnswer : r[8]) + QStringLiteral(" (") + r[7] + QLatin1Char(')');
        TReportLine l;
        l.text = text;
        // The label word with its colon is coloured, without the blanks after it.
        int labelLength = int(label.size());
        while (labelLength > 0 && label[labelLength - 1] == QLatin1Char(' ')) --labelLength;
        // Leading blanks count: "  wrong:   " has 11 characters and gives 8, "  correct: " also
        // has 11 and gives 10.
        l.labelLength = labelLength;
        l.labelColour = right ? TReportColour::Green : TReportColour::Red;
        out.append(l);
    }
    return out;
}

// Keeps the empty separator lines, so the plain text has the same line count as the report.
QStringList reportPlainLines(const QList<TReportLine>& report)
{
    QStringList lines;
    for (const TReportLine& l : report) lines << l.text;
    return lines;
}
