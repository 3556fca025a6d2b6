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

    // Every form of the entry in the passive, or of the active when the
    // passive is not built.
    std::string allForms(const char* entry, bool passive)
    {
        if (!this->conjugateVoice(entry, passive, false)) return "<not conjugated>";
        std::string all;
        for (TMode m = 0; m < ModeCount; ++m)
            for (TTense t = 0; t < TenseCount; ++t) all += this->row(m, t) + "|";
        return all;
    }
    // A copula or avoir with its complement has no passive: asked for one,
    // the engine builds the active forms and says so; the look-alikes keep
    // their passive.
    void expectNoPassive(std::initializer_list<const char*> entries, std::initializer_list<const char*> withPassive)
    {
        for (const char* entry : entries) {
            const std::string active = allForms(entry, false);
            EXPECT_FALSE(this->result().lacksPassive) << entry;
            EXPECT_EQ(allForms(entry, true), active) << entry;
            EXPECT_TRUE(this->result().lacksPassive) << entry;
        }
        for (const char* entry : withPassive) {
            const std::string active = allForms(entry, false);
            EXPECT_NE(allForms(entry, true), active) << entry;
            EXPECT_FALSE(this->result().lacksPassive) << entry;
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

TEST_F(FrenchJudgedEntries, CopulaAndAvoirEntriesHaveNoPassive)
{
    expectNoPassive({"être présent", "être absent", "être utile", "être assis", "être couché", "être debout",
                     "rester assis", "devenir riche", "avoir faim", "avoir soif", "avoir raison", "avoir peur",
                     "avoir honte", "avoir de la chance", "avoir besoin de"},
                    {"aimer bien", "aimer", "laver", "présenter"});
}
TEST_F(ItalianJudgedEntries, CopulaAndAvereEntriesHaveNoPassive)
{
    expectNoPassive({"essere sdraiato", "essere presente", "essere assente", "essere utile", "stare in piedi",
                     "restare seduto", "avere fame", "avere sete", "avere paura", "avere ragione", "avere fortuna",
                     "avere successo", "avere bisogno di"},
                    {"amare", "lavare", "presentare"});
}
TEST_F(SpanishJudgedEntries, CopulaAndTenerEntriesHaveNoPassive)
{
    expectNoPassive({"estar sentado", "estar de pie", "estar acostado", "estar ausente", "estar presente", "ser útil",
                     "quedar contento", "tener que", "tener miedo", "tener hambre", "tener sed", "tener razón",
                     "tener suerte", "tener éxito"},
                    {"amar", "lavar", "presentar"});
}
// Nor has a verb the settings list without a passive (ir, dormir, gustar):
// the table and the training show its active forms, and the engine builds
// those. The meaning of its row in the verb list decides, so trabajar
// (work), confiar (trust: confiar en) and partir (leave) have none, though
// another meaning takes a direct object (la madera es trabajada). A verb
// built on a listed one keeps its passive (devolver on volver, recorrer on
// correr, prevenir on venir, repartir on partir), as do responder and
// esperar, whose object is a direct one in their rows.
TEST_F(SpanishJudgedEntries, VerbsListedWithoutPassiveHaveNone)
{
    expectNoPassive({"ir", "dormir", "llegar", "gustar", "morir", "nacer", "ser", "estar", "significar", "ir de compras",
                     "trabajar", "confiar", "partir", "parar"},
                    {"devolver", "recorrer", "prevenir", "repartir", "responder", "esperar", "abrir"});
}
// The same in Portuguese (é chegado, é dormido are not formed); gostar, whose
// object takes de, is listed with them, and so are trabalhar, afundar
// (sink), acordar (wake up) and partir (leave) in the meaning of their rows.
TEST_F(PortugueseJudgedEntries, VerbsListedWithoutPassiveHaveNone)
{
    expectNoPassive({"ir", "chegar", "dormir", "morrer", "nascer", "ser", "estar", "ficar", "gostar", "gostar de",
                     "significar", "ir embora", "andar a cavalo", "trabalhar", "afundar", "acordar", "partir"},
                    {"devolver", "percorrer", "prevenir", "repartir", "despertar", "esperar", "abrir"});
}
TEST_F(PortugueseJudgedEntries, CopulaAndTerEntriesHaveNoPassive)
{
    expectNoPassive({"estar sentado", "estar de pé", "estar deitado", "estar ausente", "estar presente", "ser útil",
                     "ficar contente", "ter que", "ter medo", "ter fome", "ter sede", "ter razão", "ter sorte",
                     "ter êxito"},
                    {"amar", "lavar", "apresentar"});
}

// In the passive every form is an auxiliary and the participle: the adverb
// stands before the participle in the simple tenses too.
TEST_F(FrenchJudgedEntries, PassiveKeepsTheAdverbBeforeTheParticiple)
{
    buildPassive = true;
    ASSERT_TRUE(conjugate("aimer bien", false));
    EXPECT_EQ(row(0, 0), "suis bien aimée/es bien aimée/est bien aimée/sommes bien aimées/êtes bien aimées/sont bien aimées");
    EXPECT_EQ(row(0, 4), "ai été bien aimée/as été bien aimée/a été bien aimée/avons été bien aimées/avez été bien aimées/ont été bien aimées");
}
