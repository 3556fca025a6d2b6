// Multi-word entries of the French, Italian, Spanish and Portuguese engines,
// judged cell by cell in tests/engines/fixtures/predicates.tsv: an adjective
// or participle after a copula agrees with the person and the feminine
// option (nous sommes présents, è sdraiata, estamos sentados, somos úteis),
// a French short adverb stands before the participle of the compound forms
// (a bien aimé), and what does not inflect stays (avoir faim, être
// d'accord, stare in piedi, estar de pie).
#include "tests/engines/engine_fixture.h"

#include <QTextStream>

namespace {

struct JudgedRow {
    QString entry;
    bool masculine = true;
    TMode mode = 0;
    TTense tense = 0;
    QString persons;   // the six forms separated by " ; "
    int line = 0;
};

// The rows of the table for one language ("fra", "ita", "spa", "por").
std::vector<JudgedRow> judgedRows(const char* language)
{
    std::vector<JudgedRow> rows;
    QFile file(TestEnv::sourceDir() + QStringLiteral("/tests/engines/fixtures/predicates.tsv"));
    if (!file.open(QIODevice::ReadOnly)) return rows;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    int line = 0;
    while (!in.atEnd()) {
        const QString text = in.readLine();
        ++line;
        if (text.isEmpty() || text.startsWith(QLatin1Char('#'))) continue;
        const QStringList f = text.split(QLatin1Char('\t'));
        if (f.size() != 6 || f[0] != QLatin1String(language)) continue;
        rows.push_back({f[1], f[2] == QLatin1String("m"), TMode(f[3].toInt()), TTense(f[4].toInt()), f[5], line});
    }
    return rows;
}

template <TLanguage Lang>
class JudgedEntries : public EngineTest<Lang> {
protected:
    void expectTable(const char* language)
    {
        const std::vector<JudgedRow> rows = judgedRows(language);
        ASSERT_GT(rows.size(), 50u) << language;
        for (const JudgedRow& r : rows) {
            ASSERT_TRUE(this->conjugate(r.entry.toUtf8().constData(), r.masculine)) << u8(r.entry);
            QStringList forms;
            for (int p = 0; p < PersonCount; ++p) forms << this->engine->form(r.mode, r.tense, p);
            EXPECT_EQ(u8(forms.join(QStringLiteral(" ; "))), u8(r.persons))
                << "predicates.tsv line " << r.line << ": " << u8(r.entry) << (r.masculine ? " (m)" : " (f)")
                << " mode " << r.mode << " tense " << r.tense;
        }
    }
};

using FrenchJudgedEntries = JudgedEntries<lgFra>;
using ItalianJudgedEntries = JudgedEntries<lgIta>;
using SpanishJudgedEntries = JudgedEntries<lgSpa>;
using PortugueseJudgedEntries = JudgedEntries<lgPor>;

} // namespace

TEST_F(FrenchJudgedEntries, PredicatesAgreeAndShortAdverbsPrecedeTheParticiple) { expectTable("fra"); }
TEST_F(ItalianJudgedEntries, PredicatesAgree) { expectTable("ita"); }
TEST_F(SpanishJudgedEntries, PredicatesAgree) { expectTable("spa"); }
TEST_F(PortugueseJudgedEntries, PredicatesAgree) { expectTable("por"); }

// In the passive every form is an auxiliary and the participle: the adverb
// stands before the participle in the simple tenses too.
TEST_F(FrenchJudgedEntries, PassiveKeepsTheAdverbBeforeTheParticiple)
{
    buildPassive = true;
    ASSERT_TRUE(conjugate("aimer bien", false));
    EXPECT_EQ(row(0, 0), "suis bien aimée/es bien aimée/est bien aimée/sommes bien aimées/êtes bien aimées/sont bien aimées");
    EXPECT_EQ(row(0, 4), "ai été bien aimée/as été bien aimée/a été bien aimée/avons été bien aimées/avez été bien aimées/ont été bien aimées");
}
