// The Portuguese engine: reaver has only the forms in which haver keeps its
// v (reavemos, reaveis, reouve, reouvesse, reouver, reavia, reaverei), and
// the -ir verbs of the abolir type lack the eu form of the present with all
// that comes from it; checked against a standard grammar.
#include "engines/portuguese.h"
#include "tests/engines/engine_fixture.h"

namespace {

using PortugueseDefectiveTest = EngineTest<lgPor>;

// Joins the cells of one slot with slashes, in the order eu, tu, third person, nós, vós, third
// person plural. The helper puts in nothing for a missing form, so the "-" in the expected rows is
// what the engine itself stores in that cell.
std::string slotRow(const TConjugation& result, int slot)
{
    QStringList forms;
    // Takes the slot whole, so a cell too many or too few also changes the string and fails the
    // comparison.
    for (const QString& f : result.forms[size_t(slot)]) forms << f;
    return u8(forms.join(QLatin1Char('/')));
}

TEST_F(PortugueseDefectiveTest, ReaverTakesTheFormsOfHaverThatKeepTheV)
{
    // One slot with its expected forms and marks. The marks string has one character per person: x
    // throughout the tenses built on reouv-, a dot elsewhere, and a dot for a missing form too.
    struct Row {
        int slot;
        const char* forms;
        const char* marks;
    };
    // The present keeps only nós and vós, the two persons where haver has its v (havemos, haveis).
    // The subjunctive present has no such person and is empty, and the imperative keeps only
    // reavei, which is reaveis without its s.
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
    // The checks below read the result this call leaves behind, so a failure here has to end the
    // test.
    ASSERT_TRUE(conjugate("reaver"));
    for (const Row& r : rows) {
        EXPECT_EQ(slotRow(result(), r.slot), r.forms) << r.slot;
        // Slots and mark rows are numbered separately; MarkRowPor turns the slot into the row that
        // marks() expects.
        EXPECT_EQ(marks(MarkRowPor[r.slot]), r.marks) << r.slot;
    }
    // The arguments are mode and tense, then the person where there is one; participle and gerund
    // have none.
    EXPECT_EQ(form(3, 1), "reavido");
    EXPECT_EQ(form(4, 0), "reavendo");
    // The base verb must be named both in the finished result and by specials(), which is asked
    // with the bare infinitive.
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
    // The active has "-" for eu in this tense, but here only ser is inflected and the participle
    // reavido exists, so the cell is filled.
    EXPECT_EQ(form(0, 0, 0), "sou reavido");
}

// Takes abolir through its tenses first, then compares the three slots that depend on the eu form
// for a list of verbs.
TEST_F(PortugueseDefectiveTest, AbolirTypeLacksTheEuFormOfThePresentAndWhatComesFromIt)
{
    // The present subjunctive and the imperative persons taken from it go
    // with the eu form; the other tenses are complete.
    ASSERT_TRUE(conjugate("abolir"));
    EXPECT_EQ(slotRow(result(), spPresente), "-/aboles/abole/abolimos/abolis/abolem");
    EXPECT_EQ(slotRow(result(), spConjPresente), "-/-/-/-/-/-");
    // Only tu and vós survive, because they come from the present indicative without its s: aboles
    // gives abole, abolis gives aboli. The other persons would come from the empty subjunctive.
    // The eu cell is "-" for complete verbs as well.
    EXPECT_EQ(slotRow(result(), spImperativo), "-/abole/-/-/aboli/-");
    EXPECT_EQ(slotRow(result(), spPerfeito), "aboli/aboliste/aboliu/abolimos/abolistes/aboliram");
    EXPECT_EQ(slotRow(result(), spConjImperfeito), "abolisse/abolisses/abolisse/abolíssemos/abolísseis/abolissem");
    // The compound subjunctive is filled although the simple one is empty, since it needs only
    // tenha and the participle.
    EXPECT_EQ(slotRow(result(), spConjPerfeito),
              "tenha abolido/tenhas abolido/tenha abolido/tenhamos abolido/tenhais abolido/tenham abolido");
    // A gap is not marked as an irregularity: the rows with missing forms carry dots alone.
    for (int slot : {spPresente, spConjPresente, spImperativo}) EXPECT_EQ(marks(MarkRowPor[slot]), "......") << slot;
    EXPECT_EQ(form(3, 1), "abolido");
    // Unlike reaver, which names haver, this type reports no model verb, and "-" stands for that.
    EXPECT_EQ(u8(result().irregularModel), "-");

    // The verbs of the list, and the -ar and -ir verbs that look like them
    // and keep every form.
    struct Case {
        // A verb with the three slots in which the missing eu form shows.
        const char* verb;
        const char* presente;
        const char* conjPresente;
        const char* imperativo;
    };
    // The rows up to refulgir lack the eu form; those from colorar on are complete. The second
    // group guards against matching too widely: colorar beside colorir, banhar beside banir, balar
    // beside balir, fugir beside fulgir, engolir beside demolir.
    const Case cases[] = {
        {"banir", "-/banes/bane/banimos/banis/banem", "-/-/-/-/-/-", "-/bane/-/-/bani/-"},
        {"brandir", "-/brandes/brande/brandimos/brandis/brandem", "-/-/-/-/-/-", "-/brande/-/-/brandi/-"},
        {"colorir", "-/colores/colore/colorimos/coloris/colorem", "-/-/-/-/-/-", "-/colore/-/-/colori/-"},
        {"demolir", "-/demoles/demole/demolimos/demolis/demolem", "-/-/-/-/-/-", "-/demole/-/-/demoli/-"},
        {"explodir", "-/explodes/explode/explodimos/explodis/explodem", "-/-/-/-/-/-", "-/explode/-/-/explodi/-"},
        {"fremir", "-/fremes/freme/fremimos/fremis/fremem", "-/-/-/-/-/-", "-/freme/-/-/fremi/-"},
        {"multicolorir", "-/multicolores/multicolore/multicolorimos/multicoloris/multicolorem", "-/-/-/-/-/-",
         "-/multicolore/-/-/multicolori/-"},
        {"aguerrir", "-/aguerres/aguerre/aguerrimos/aguerris/aguerrem", "-/-/-/-/-/-", "-/aguerre/-/-/aguerri/-"},
        {"balir", "-/bales/bale/balimos/balis/balem", "-/-/-/-/-/-", "-/bale/-/-/bali/-"},
        {"eclodir", "-/eclodes/eclode/eclodimos/eclodis/eclodem", "-/-/-/-/-/-", "-/eclode/-/-/eclodi/-"},
        {"espavorir", "-/espavores/espavore/espavorimos/espavoris/espavorem", "-/-/-/-/-/-",
         "-/espavore/-/-/espavori/-"},
        {"fulgir", "-/fulges/fulge/fulgimos/fulgis/fulgem", "-/-/-/-/-/-", "-/fulge/-/-/fulgi/-"},
        {"refulgir", "-/refulges/refulge/refulgimos/refulgis/refulgem", "-/-/-/-/-/-", "-/refulge/-/-/refulgi/-"},
        {"colorar", "coloro/coloras/colora/coloramos/colorais/coloram", "colore/colores/colore/coloremos/coloreis/colorem",
         "-/colora/colore/coloremos/colorai/colorem"},
        {"banhar", "banho/banhas/banha/banhamos/banhais/banham", "banhe/banhes/banhe/banhemos/banheis/banhem",
         "-/banha/banhe/banhemos/banhai/banhem"},
        {"polir", "pulo/pules/pule/polimos/polis/pulem", "pula/pulas/pula/pulamos/pulais/pulam",
         "-/pule/pula/pulamos/poli/pulam"},
        {"engolir", "engulo/engoles/engole/engolimos/engolis/engolem", "engula/engulas/engula/engulamos/engulais/engulam",
         "-/engole/engula/engulamos/engoli/engulam"},
        {"fugir", "fujo/foges/foge/fugimos/fugis/fogem", "fuja/fujas/fuja/fujamos/fujais/fujam",
         "-/foge/fuja/fujamos/fugi/fujam"},
        {"balar", "balo/balas/bala/balamos/balais/balam", "bale/bales/bale/balemos/baleis/balem",
         "-/bala/bale/balemos/balai/balem"},
        {"extorquir", "exturco/extorques/extorque/extorquimos/extorquis/extorquem",
         "exturca/exturcas/exturca/exturcamos/exturcais/exturcam", "-/extorque/exturca/exturcamos/extorqui/exturcam"},
    };
    for (const Case& c : cases) {
        // Stops at the first verb that cannot be conjugated, as the comparisons would then not be
        // about this verb. A wrong row only records a failure, and the loop goes on to the next
        // verb.
        ASSERT_TRUE(conjugate(c.verb)) << c.verb;
        EXPECT_EQ(slotRow(result(), spPresente), c.presente) << c.verb;
        EXPECT_EQ(slotRow(result(), spConjPresente), c.conjPresente) << c.verb;
        EXPECT_EQ(slotRow(result(), spImperativo), c.imperativo) << c.verb;
    }
}

// Covers the steps that add something to a finished form or replace it: pronoun, complement,
// passive and the você switch. Each must leave "-" as it is.
TEST_F(PortugueseDefectiveTest, AbolirTypeMissingFormsStayBareInEveryVariant)
{
    // A missing form takes neither pronoun nor complement; the passive,
    // made with ser, has every person.
    ASSERT_TRUE(conjugate("demolir-se"));
    // The eu cell stays "-" and does not become "--me". In the nós form the verb drops its s
    // before the pronoun: demolimos and nos give demolimo-nos.
    EXPECT_EQ(slotRow(result(), spPresente), "-/demoles-te/demole-se/demolimo-nos/demolis-vos/demolem-se");
    EXPECT_EQ(slotRow(result(), spConjPresente), "-/-/-/-/-/-");
    EXPECT_EQ(slotRow(result(), spImperativo), "-/demole-te/-/-/demoli-vos/-");
    ASSERT_TRUE(conjugate("demolir casas"));
    EXPECT_EQ(slotRow(result(), spPresente),
              "-/demoles casas/demole casas/demolimos casas/demolis casas/demolem casas");
    // No complement is added even when the whole row is missing, so no cell reads "- casas".
    EXPECT_EQ(slotRow(result(), spConjPresente), "-/-/-/-/-/-");
    ASSERT_TRUE(conjugateVoice("abolir", true));
    EXPECT_EQ(form(0, 0, 0), "sou abolido");
    EXPECT_EQ(form(1, 0, 0), "seja abolido");
    // Mode 5 is the imperative. Its third person is missing in the active but present here,
    // because seja comes from ser.
    EXPECT_EQ(form(5, 0, 2), "seja abolido");

    // With você for tu, the tu cells take the missing você forms.
    setSwitch("SameSingularPor", true);
    // The switch is set before the verb is conjugated, so that the forms are built with it; false
    // asks for the active again.
    ASSERT_TRUE(conjugateVoice("explodir", false));
    // The tu cell now holds explode, the third person form, in place of explodes.
    EXPECT_EQ(slotRow(result(), spPresente), "-/explode/explode/explodimos/explodis/explodem");
    // The tu cell loses its own explode: the você imperative comes from the present subjunctive,
    // which this verb lacks. Only the vós form explodi is left.
    EXPECT_EQ(slotRow(result(), spImperativo), "-/-/-/-/explodi/-");
}

} // namespace
