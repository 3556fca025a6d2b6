// The answer-log report: splitting the log lines, the order of the rows and
// the grouped report in both UI languages.
#include "statistics/core/answerlog.h"
#include "language/uitexts.h"
#include "platform/uitext.h"

#include <gtest/gtest.h>

namespace {

// Restores the UI language after a test.
struct UiLanguage {
    // The initialiser list runs before the body, so saved takes the language in force before
    // setUiGerman switches it.
    explicit UiLanguage(bool german) : saved(uiGerman()) { setUiGerman(german); }
    // Running in the destructor, the reset also happens when a test returns early, so a later test
    // does not inherit the language.
    ~UiLanguage() { setUiGerman(saved); }
    bool saved;
};

// Joins the ten fields in the order splitAnswerLogLine is expected to return them, the verdict
// last as the word true or false. Nothing is escaped: a semicolon inside an argument becomes one
// more separator in the line.
QString logLine(const QString& mother, const QString& training, const QString& tense, const QString& verb1,
                const QString& verb2, const QString& person, const QString& cue, const QString& solution,
                const QString& answer, bool right)
{
    return QStringList{mother, training, tense, verb1, verb2, person, cue, solution, answer,
                       right ? QStringLiteral("true") : QStringLiteral("false")}
        .join(QLatin1Char(';'));
}

} // namespace

// The first eight fields are counted from the left and the verdict is taken after the last
// separator; whatever lies between them is the answer. Only the answer may therefore hold
// semicolons without moving another field.
TEST(AnswerLog, LinesSplitIntoTenFields)
{
    struct Case {
        QString line;
        TAnswerLogRow fields;
    };
    // In the third case the eighth separator follows "s", which leaves ";;false". The last
    // semicolon belongs to the verdict, so the answer is the single ";" before it. An empty line
    // gives a row of empty fields.
    const Case cases[] = {
        {QStringLiteral("Deutsch;Italienisch;Präsens;gehen;andare;Singular I;ich gehe;vado;vado;true"),
         {QStringLiteral("Deutsch"), QStringLiteral("Italienisch"), QStringLiteral("Präsens"), QStringLiteral("gehen"),
          QStringLiteral("andare"), QStringLiteral("Singular I"), QStringLiteral("ich gehe"), QStringLiteral("vado"),
          QStringLiteral("vado"), QStringLiteral("true")}},
        // A ";" typed in the answer stays in field 9 and cannot shift the verdict.
        {QStringLiteral("D;I;P;gehen;andare;S;ich gehe;vado;va;do;true"),
         {QStringLiteral("D"), QStringLiteral("I"), QStringLiteral("P"), QStringLiteral("gehen"), QStringLiteral("andare"),
          QStringLiteral("S"), QStringLiteral("ich gehe"), QStringLiteral("vado"), QStringLiteral("va;do"), QStringLiteral("true")}},
        {QStringLiteral("D;I;P;v1;v2;S;c;s;;;false"),
         {QStringLiteral("D"), QStringLiteral("I"), QStringLiteral("P"), QStringLiteral("v1"), QStringLiteral("v2"),
          QStringLiteral("S"), QStringLiteral("c"), QStringLiteral("s"), QStringLiteral(";"), QStringLiteral("false")}},
        // Fewer than nine separators: fields from the left, the last piece is field 10.
        {QStringLiteral("a;b;c"),
         {QStringLiteral("a"), QStringLiteral("b"), {}, {}, {}, {}, {}, {}, {}, QStringLiteral("c")}},
        {QString(), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitAnswerLogLine(c.line), c.fields) << c.line.toStdString();
}

// Plain text order would put "Plural I" before "Singular III", so the person field needs an order
// of its own. The fields before it weigh more: the row with mother language "A" comes first
// although its person is a plural.
TEST(AnswerLog, RowsSortByFieldsWithSingularBeforePlural)
{
    std::vector<TAnswerLogRow> rows;
    // The two "Singular III" rows differ only in the verdict and are entered with true first.
    // Sorting by the verdict too would put false first, so the pair shows whether the order of
    // entry survives.
    for (const QString& line : {QStringLiteral("D;I;P;v;w;Plural I;c;s;a;true"), QStringLiteral("D;I;P;v;w;Singular III;c;s;a;true"),
                                QStringLiteral("D;E;P;v;w;Plural I;c;s;a;false"), QStringLiteral("A;I;P;v;w;Plural I;c;s;b;true"),
                                QStringLiteral("D;I;P;v;w;Singular III;c;s;a;false")})
        rows.push_back(splitAnswerLogLine(line));
    procSortOldVerbs(rows);
    QStringList order;
    // The indexes count from 0: r[5] is the person, field 6, and r[9] the verdict, field 10.
    for (const TAnswerLogRow& r : rows) order << r[0] + r[1] + QLatin1Char(' ') + r[5] + QLatin1Char(' ') + r[9];
    // Rows equal in fields 1 to 9 keep their order; the person captions come back unchanged.
    EXPECT_EQ(order, (QStringList{QStringLiteral("AI Plural I true"), QStringLiteral("DE Plural I false"),
                                  QStringLiteral("DI Singular III true"), QStringLiteral("DI Singular III false"),
                                  QStringLiteral("DI Plural I true")}));
}

TEST(AnswerLog, ReportGroupsByLanguagePairTenseVerbAndPerson)
{
    // The guard needs a name: an unnamed temporary would be destroyed at the end of this statement
    // and the report would be built in the earlier language.
    UiLanguage ui(true);
    // The two "Singular I" entries are separated by a plural one, so the report has to bring them
    // together under one person heading, wrong answer first as logged. The last entry has no
    // person, and its block goes from the verb straight to the answer, with no person line or
    // blank line between.
    const QStringList log = {
        logLine(QStringLiteral("Deutsch"), QStringLiteral("Italienisch"), QStringLiteral("Presente"), QStringLiteral("gehen"),
                QStringLiteral("andare"), QStringLiteral("Singular I"), QStringLiteral("ich gehe"), QStringLiteral("vado"),
                QString(), false),
        logLine(QStringLiteral("Deutsch"), QStringLiteral("Italienisch"), QStringLiteral("Presente"), QStringLiteral("gehen"),
                QStringLiteral("andare"), QStringLiteral("Plural I"), QStringLiteral("wir gehen"), QStringLiteral("andiamo"),
                QStringLiteral("andiamo"), true),
        logLine(QStringLiteral("Deutsch"), QStringLiteral("Italienisch"), QStringLiteral("Presente"), QStringLiteral("gehen"),
                QStringLiteral("andare"), QStringLiteral("Singular I"), QStringLiteral("ich gehe"), QStringLiteral("vado"),
                QString(), true),
        logLine(QStringLiteral("Englisch"), QStringLiteral("Französisch"), QStringLiteral("présent"), QStringLiteral("go"),
                QStringLiteral("aller"), QString(), QStringLiteral("I go"), QStringLiteral("je vais"), QStringLiteral("je va"), false),
    };
    // An empty answer prints as a placeholder, even when its verdict is right. The solution
    // follows in brackets where the answer differs from it: "je va (je vais)", but plain
    // "andiamo".
    const QList<TReportLine> report = buildAnswerLogReport(log);
    const QStringList expected = {
        QString(57, QLatin1Char('=')),
        QStringLiteral("TRAINING: DEUTSCH => Italienisch"),
        QString(),
        QStringLiteral("ZEITFORM: PRESENTE"),
        QString(),
        QStringLiteral("Verb: gehen / andare"),
        QString(),
        QStringLiteral("  Person:  Singular I"),
        QStringLiteral("  falsch:  ich gehe => <keine Angabe> (vado)"),
        QStringLiteral("  richtig: ich gehe => <keine Angabe> (vado)"),
        QString(),
        QStringLiteral("  Person:  Plural I"),
        QStringLiteral("  richtig: wir gehen => andiamo"),
        QString(),
        QString(57, QLatin1Char('=')),
        QStringLiteral("TRAINING: ENGLISCH => Französisch"),
        QString(),
        QStringLiteral("ZEITFORM: PRÉSENT"),
        QString(),
        QStringLiteral("Verb: go / aller"),
        QStringLiteral("  falsch:  I go => je va (je vais)"),
    };
    // This comparison fixes the position of each line, on which the indexes used below depend.
    EXPECT_EQ(reportPlainLines(report), expected);

    EXPECT_EQ(report[0].colour, TReportColour::Blue);
    EXPECT_EQ(report[3].colour, TReportColour::Blue);
    EXPECT_EQ(report[5].colour, TReportColour::Blue);
    EXPECT_EQ(report[7].colour, TReportColour::Default);
    // The label word is coloured: red for a wrong answer, green for a right one.
    EXPECT_EQ(report[8].labelColour, TReportColour::Red);
    // The label length counts the two leading spaces and the colon but not the padding after it: 9
    // characters here, 10 for "  richtig:".
    EXPECT_EQ(report[8].text.left(report[8].labelLength), QStringLiteral("  falsch:"));
    EXPECT_EQ(report[9].labelColour, TReportColour::Green);
    EXPECT_EQ(report[9].text.left(report[9].labelLength), QStringLiteral("  richtig:"));
    // A length of 0 means that no part of the person line is set apart as a label.
    EXPECT_EQ(report[7].labelLength, 0);
}

TEST(AnswerLog, ReportInEnglish)
{
    UiLanguage ui(false);
    const QStringList log = {
        logLine(QStringLiteral("English"), QStringLiteral("Spanish"), QStringLiteral("presente"), QStringLiteral("go"),
                QStringLiteral("ir"), QStringLiteral("Singular I"), QStringLiteral("I go"), QStringLiteral("voy"), QString(), false),
        logLine(QStringLiteral("English"), QStringLiteral("Spanish"), QStringLiteral("presente"), QStringLiteral("go"),
                QStringLiteral("ir"), QStringLiteral("Singular II"), QStringLiteral("you go"), QStringLiteral("vas"),
                QStringLiteral("vas"), true),
    };
    // The lines are looked up by content, not position. Each must match in full, including the
    // extra spaces after "wrong:" that align its text with that after "correct:".
    const QStringList lines = reportPlainLines(buildAnswerLogReport(log));
    EXPECT_TRUE(lines.contains(QStringLiteral("TIME-FORM: PRESENTE")));
    EXPECT_TRUE(lines.contains(QStringLiteral("  wrong:   I go => <no solution> (voy)")));
    EXPECT_TRUE(lines.contains(QStringLiteral("  correct: you go => vas")));
    // An empty log gives no lines at all, not even the rule that opens a language pair.
    EXPECT_TRUE(buildAnswerLogReport({}).isEmpty());
}
