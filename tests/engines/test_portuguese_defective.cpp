// The Portuguese engine: reaver has only the forms in which haver keeps its
// v (reavemos, reaveis, reouve, reouvesse, reouver, reavia, reaverei);
// checked against a standard grammar.
#include "engines/portuguese.h"
#include "tests/engines/engine_fixture.h"

namespace {

using PortugueseDefectiveTest = EngineTest<lgPor>;

std::string slotRow(const TConjugation& result, int slot)
{
    QStringList forms;
    for (const QString& f : result.forms[size_t(slot)]) forms << f;
    return u8(forms.join(QLatin1Char('/')));
}

TEST_F(PortugueseDefectiveTest, ReaverTakesTheFormsOfHaverThatKeepTheV)
{
    struct Row {
        int slot;
        const char* forms;
        const char* marks;
    };
    const Row rows[] = {
        {spPresente, "-/-/-/reavemos/reaveis/-", "......"},
        {spImperfeito, "reavia/reavias/reavia/reavíamos/reavíeis/reaviam", "......"},
        {spPerfeito, "reouve/reouveste/reouve/reouvemos/reouvestes/reouveram", "xxxxxx"},
        {spMaisQuePerfeito, "reouvera/reouveras/reouvera/reouvéramos/reouvéreis/reouveram", "xxxxxx"},
        {spFuturo, "reaverei/reaverás/reaverá/reaveremos/reavereis/reaverão", "......"},
        {spCondicional, "reaveria/reaverias/reaveria/reaveríamos/reaveríeis/reaveriam", "......"},
        {spConjPresente, "-/-/-/-/-/-", "......"},
        {spConjImperfeito, "reouvesse/reouvesses/reouvesse/reouvéssemos/reouvésseis/reouvessem", "xxxxxx"},
        {spConjFuturo, "reouver/reouveres/reouver/reouvermos/reouverdes/reouverem", "xxxxxx"},
        {spImperativo, "-/-/-/-/reavei/-", "......"},
        {spPerfeitoComp, "tenho reavido/tens reavido/tem reavido/temos reavido/tendes reavido/têm reavido", "......"},
    };
    ASSERT_TRUE(conjugate("reaver"));
    for (const Row& r : rows) {
        EXPECT_EQ(slotRow(result(), r.slot), r.forms) << r.slot;
        EXPECT_EQ(marks(MarkRowPor[r.slot]), r.marks) << r.slot;
    }
    EXPECT_EQ(form(3, 1), "reavido");
    EXPECT_EQ(form(4, 0), "reavendo");
    EXPECT_EQ(u8(result().irregularModel), "haver");
    EXPECT_EQ(u8(engine->specials(QStringLiteral("reaver"))), "haver");

    // haver itself, and a verb that only ends in -aver, keep their forms.
    ASSERT_TRUE(conjugate("haver"));
    EXPECT_EQ(slotRow(result(), spPresente), "hei/hás/há/havemos/haveis/hão");
    EXPECT_EQ(slotRow(result(), spPerfeito), "houve/houveste/houve/houvemos/houvestes/houveram");
    ASSERT_TRUE(conjugate("lavar"));
    EXPECT_EQ(slotRow(result(), spPresente), "lavo/lavas/lava/lavamos/lavais/lavam");

    // Passive: ser + participle in every person.
    ASSERT_TRUE(conjugateVoice("reaver", true));
    EXPECT_EQ(form(0, 0, 0), "sou reavido");
}

} // namespace
