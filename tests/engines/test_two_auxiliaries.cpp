// French and Italian verbs with two auxiliaries, with the shipped settings:
// every compound form holds the form with each, the first named first, the
// participle agreeing beside être / essere only; an expression the lists
// name whole and an object behind the verb decide for one. Beside them the
// verbs with one auxiliary, which keep theirs. Judged against Larousse,
// Bescherelle and Treccani.
#include "engines/french.h"
#include "engines/italian.h"
#include "tests/engines/engine_fixture.h"

namespace {

struct AuxCase {
    TLanguage lang;
    const char* verb;
    int mode, tense;
    const char* row;   // the six persons, joined by "/"
    bool feminine = false;
};

void PrintTo(const AuxCase& c, std::ostream* os)
{
    *os << c.verb << " " << c.mode << "," << c.tense << (c.feminine ? " feminine" : "");
}

class TwoAuxiliariesTest : public EngineFixture, public ::testing::WithParamInterface<AuxCase> {
protected:
    TwoAuxiliariesTest() : EngineFixture(GetParam().lang, SettingsFile::Shipped) {}
};

TEST_P(TwoAuxiliariesTest, RowAsTheGrammarGivesIt)
{
    const AuxCase& c = GetParam();
    ASSERT_TRUE(conjugate(c.verb, !c.feminine));
    EXPECT_EQ(row(c.mode, c.tense), c.row);
}

// Modes and tenses: passé composé / passato prossimo (0, 4), plus-que-parfait
// / trapassato prossimo (0, 5), passé antérieur / trapassato remoto (0, 7),
// subjonctif passé / congiuntivo passato (1, 2), subjonctif plus-que-parfait
// / congiuntivo trapassato (1, 3), conditionnel passé / condizionale passato
// (2, 1), participe passé / participio passato (3, 1), gerundio passato
// (4, 1).
const AuxCase french[] = {
    // être first, avoir beside it: il est monté, il a monté les valises.
    {lgFra, "monter", 0, 4,
     "suis monté, ai monté/es monté, as monté/est monté, a monté/sommes montés, avons monté/êtes montés, avez monté/"
     "sont montés, ont monté"},
    {lgFra, "monter", 2, 1,
     "serais montée, aurais monté/serais montée, aurais monté/serait montée, aurait monté/serions montées, aurions "
     "monté/seriez montées, auriez monté/seraient montées, auraient monté",
     true},
    {lgFra, "sortir", 1, 3,
     "fusse sorti, eusse sorti/fusses sorti, eusses sorti/fût sorti, eût sorti/fussions sortis, eussions sorti/"
     "fussiez sortis, eussiez sorti/fussent sortis, eussent sorti"},
    {lgFra, "entrer", 0, 7,
     "fus entré, eus entré/fus entré, eus entré/fut entré, eut entré/fûmes entrés, eûmes entré/fûtes entrés, eûtes "
     "entré/furent entrés, eurent entré"},
    {lgFra, "passer", 0, 4,
     "suis passée, ai passé/es passée, as passé/est passée, a passé/sommes passées, avons passé/êtes passées, avez "
     "passé/sont passées, ont passé",
     true},
    // The participle cell follows the first auxiliary.
    {lgFra, "passer", 3, 1, "passée/passée/passée/passées/passées/passées", true},
    {lgFra, "accourir", 3, 1, "accouru/accouru/accouru/accouru/accouru/accouru", true},
    {lgFra, "ressusciter", 1, 2,
     "sois ressuscité, aie ressuscité/sois ressuscité, aies ressuscité/soit ressuscité, ait ressuscité/soyons "
     "ressuscités, ayons ressuscité/soyez ressuscités, ayez ressuscité/soient ressuscités, aient ressuscité"},
    // avoir first, être beside it: il a accouru, il est accouru.
    {lgFra, "accourir", 0, 5,
     "avais accouru, étais accourue/avais accouru, étais accourue/avait accouru, était accourue/avions accouru, "
     "étions accourues/aviez accouru, étiez accourues/avaient accouru, étaient accourues",
     true},
    {lgFra, "repasser", 0, 4,
     "ai repassé, suis repassé/as repassé, es repassé/a repassé, est repassé/avons repassé, sommes repassés/avez "
     "repassé, êtes repassés/ont repassé, sont repassés"},
    // An expression the lists name whole: passer devant with être alone,
    // monter à cheval with avoir first.
    {lgFra, "passer devant", 0, 4,
     "suis passé devant/es passé devant/est passé devant/sommes passés devant/êtes passés devant/sont passés devant"},
    {lgFra, "passer devant", 0, 6,
     "serai passée devant/seras passée devant/sera passée devant/serons passées devant/serez passées devant/seront "
     "passées devant",
     true},
    {lgFra, "monter à cheval", 0, 4,
     "ai monté à cheval, suis monté à cheval/as monté à cheval, es monté à cheval/a monté à cheval, est monté à "
     "cheval/avons monté à cheval, sommes montés à cheval/avez monté à cheval, êtes montés à cheval/ont monté à "
     "cheval, sont montés à cheval"},
    // An object behind the verb: avoir alone.
    {lgFra, "monter les valises", 0, 4,
     "ai monté les valises/as monté les valises/a monté les valises/avons monté les valises/avez monté les valises/"
     "ont monté les valises"},
    {lgFra, "sortir le chien", 0, 4,
     "ai sorti le chien/as sorti le chien/a sorti le chien/avons sorti le chien/avez sorti le chien/ont sorti le chien"},
    // One auxiliary: être, avoir, the reflexive with être.
    {lgFra, "tomber", 0, 4, "suis tombé/es tombé/est tombé/sommes tombés/êtes tombés/sont tombés"},
    {lgFra, "apparaître", 0, 4, "suis apparue/es apparue/est apparue/sommes apparues/êtes apparues/sont apparues", true},
    {lgFra, "aller", 3, 1, "allée/allée/allée/allées/allées/allées", true},
    {lgFra, "surmonter", 0, 4, "ai surmonté/as surmonté/a surmonté/avons surmonté/avez surmonté/ont surmonté"},
    {lgFra, "dépasser", 3, 1, "dépassé/dépassé/dépassé/dépassé/dépassé/dépassé", true},
    {lgFra, "parler", 0, 4, "ai parlé/as parlé/a parlé/avons parlé/avez parlé/ont parlé"},
    {lgFra, "se passer", 0, 4,
     "me suis passée/t'es passée/s'est passée/nous sommes passées/vous êtes passées/se sont passées", true},
    {lgFra, "se retourner", 0, 4,
     "me suis retourné/t'es retourné/s'est retourné/nous sommes retournés/vous êtes retournés/se sont retournés"},
};
INSTANTIATE_TEST_SUITE_P(French, TwoAuxiliariesTest, ::testing::ValuesIn(french));

const AuxCase italian[] = {
    // essere first, avere beside it: la nave è affondata, hanno affondato la
    // nave.
    {lgIta, "affondare", 0, 4,
     "sono affondato, ho affondato/sei affondato, hai affondato/è affondato, ha affondato/siamo affondati, abbiamo "
     "affondato/siete affondati, avete affondato/sono affondati, hanno affondato"},
    {lgIta, "affondare", 4, 1,
     "essendo affondata, avendo affondato/essendo affondata, avendo affondato/essendo affondata, avendo affondato/"
     "essendo affondate, avendo affondato/essendo affondate, avendo affondato/essendo affondate, avendo affondato",
     true},
    {lgIta, "mancare", 0, 5,
     "ero mancata, avevo mancato/eri mancata, avevi mancato/era mancata, aveva mancato/eravamo mancate, avevamo "
     "mancato/eravate mancate, avevate mancato/erano mancate, avevano mancato",
     true},
    {lgIta, "scivolare", 1, 2,
     "sia scivolato, abbia scivolato/sia scivolato, abbia scivolato/sia scivolato, abbia scivolato/siamo scivolati, "
     "abbiamo scivolato/siate scivolati, abbiate scivolato/siano scivolati, abbiano scivolato"},
    {lgIta, "atterrare", 2, 1,
     "sarei atterrato, avrei atterrato/saresti atterrato, avresti atterrato/sarebbe atterrato, avrebbe atterrato/"
     "saremmo atterrati, avremmo atterrato/sareste atterrati, avreste atterrato/sarebbero atterrati, avrebbero "
     "atterrato"},
    {lgIta, "appartenere", 0, 7,
     "fui appartenuto, ebbi appartenuto/fosti appartenuto, avesti appartenuto/fu appartenuto, ebbe appartenuto/"
     "fummo appartenuti, avemmo appartenuto/foste appartenuti, aveste appartenuto/furono appartenuti, ebbero "
     "appartenuto"},
    {lgIta, "salire", 0, 4,
     "sono salito, ho salito/sei salito, hai salito/è salito, ha salito/siamo saliti, abbiamo salito/siete saliti, "
     "avete salito/sono saliti, hanno salito"},
    {lgIta, "mancare", 3, 1, "mancata/mancata/mancata/mancate/mancate/mancate", true},
    {lgIta, "cuocere", 3, 1, "cotto/cotto/cotto/cotto/cotto/cotto", true},
    // avere first, essere beside it: ho vissuto, sono vissuto.
    {lgIta, "vivere", 0, 4,
     "ho vissuto, sono vissuto/hai vissuto, sei vissuto/ha vissuto, è vissuto/abbiamo vissuto, siamo vissuti/avete "
     "vissuto, siete vissuti/hanno vissuto, sono vissuti"},
    {lgIta, "correre", 1, 3,
     "avessi corso, fossi corsa/avessi corso, fossi corsa/avesse corso, fosse corsa/avessimo corso, fossimo corse/"
     "aveste corso, foste corse/avessero corso, fossero corse",
     true},
    // essere alone: sedere (Treccani), passare davanti, listed whole.
    {lgIta, "sedere", 0, 4, "sono seduto/sei seduto/è seduto/siamo seduti/siete seduti/sono seduti"},
    {lgIta, "passare davanti", 0, 4,
     "sono passato davanti/sei passato davanti/è passato davanti/siamo passati davanti/siete passati davanti/sono "
     "passati davanti"},
    {lgIta, "passare davanti", 1, 3,
     "fossi passata davanti/fossi passata davanti/fosse passata davanti/fossimo passate davanti/foste passate davanti/"
     "fossero passate davanti",
     true},
    // An object behind the verb: avere alone.
    {lgIta, "suonare il pianoforte", 0, 4,
     "ho suonato il pianoforte/hai suonato il pianoforte/ha suonato il pianoforte/abbiamo suonato il pianoforte/"
     "avete suonato il pianoforte/hanno suonato il pianoforte"},
    {lgIta, "salire le scale", 0, 4,
     "ho salito le scale/hai salito le scale/ha salito le scale/abbiamo salito le scale/avete salito le scale/hanno "
     "salito le scale"},
    // One auxiliary: essere, avere, a ri- compound of an essere verb, the
    // reflexive with essere.
    {lgIta, "andare", 0, 4, "sono andata/sei andata/è andata/siamo andate/siete andate/sono andate", true},
    {lgIta, "cadere", 3, 1, "caduto/caduto/caduto/caduti/caduti/caduti"},
    {lgIta, "dormire", 0, 4, "ho dormito/hai dormito/ha dormito/abbiamo dormito/avete dormito/hanno dormito"},
    {lgIta, "ricrescere", 0, 4,
     "sono ricresciuto/sei ricresciuto/è ricresciuto/siamo ricresciuti/siete ricresciuti/sono ricresciuti"},
    {lgIta, "riconvenire", 0, 4,
     "ho riconvenuto/hai riconvenuto/ha riconvenuto/abbiamo riconvenuto/avete riconvenuto/hanno riconvenuto"},
    {lgIta, "sedersi", 0, 4,
     "mi sono seduta/ti sei seduta/si è seduta/ci siamo sedute/vi siete sedute/si sono sedute", true},
};
INSTANTIATE_TEST_SUITE_P(Italian, TwoAuxiliariesTest, ::testing::ValuesIn(italian));

// The auxiliary the engines name: the first one first.
TEST(TwoAuxiliariesNamed, FirstOneFirst)
{
    TestEnv env;
    env.copyShipped(QStringLiteral("flexoro_settings.fra"));
    env.copyShipped(QStringLiteral("flexoro_settings.ita"));
    for (TLanguage lang : {lgFra, lgIta}) {
        procInitTables(lang);
        procLoadSettings(lang);
    }
    const std::pair<const char*, const char*> french[] = {
        {"monter", "être/avoir"}, {"passer", "être/avoir"}, {"accourir", "avoir/être"}, {"aller", "être"},
        {"apparaître", "être"},   {"parler", "avoir"},
    };
    for (const auto& [verb, aux] : french) EXPECT_EQ(u8(funcGetAuxiliaryFra(QString::fromUtf8(verb))), aux) << verb;
    EXPECT_EQ(u8(funcGetAuxiliaryFra(QStringLiteral("passer"), QStringLiteral("devant"))), "être");
    EXPECT_EQ(u8(funcGetAuxiliaryFra(QStringLiteral("monter"), QStringLiteral("les valises"))), "avoir");
    EXPECT_EQ(u8(funcGetAuxiliaryFra(QStringLiteral("aller"), QStringLiteral("la voir"))), "être");
    const std::pair<const char*, const char*> italian[] = {
        {"affondare", "essere/avere"}, {"salire", "essere/avere"}, {"vivere", "avere/essere"},
        {"sedere", "essere"},          {"andare", "essere"},       {"parlare", "avere"},
    };
    for (const auto& [verb, aux] : italian) EXPECT_EQ(u8(funcGetAuxiliaryIta(QString::fromUtf8(verb))), aux) << verb;
    EXPECT_EQ(u8(funcGetAuxiliaryIta(QStringLiteral("passare"), QStringLiteral("davanti"))), "essere");
    EXPECT_EQ(u8(funcGetAuxiliaryIta(QStringLiteral("suonare"), QStringLiteral("il pianoforte"))), "avere");
}

} // namespace
