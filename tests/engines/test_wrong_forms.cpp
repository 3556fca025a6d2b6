// Forms that were plainly wrong in single verbs or small classes of verbs,
// with the shipped settings, each beside look-alikes that keep their forms.
// Checked against standard grammars of each language.
#include "engines/french.h"
#include "engines/italian.h"
#include "tests/engines/engine_fixture.h"

namespace {

struct RowCase {
    TLanguage lang;
    const char* verb;
    int mode, tense;
    const char* row;   // the six persons, joined by "/"
    bool feminine = false;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.verb << " " << c.mode << "," << c.tense; }

class WrongFormsTest : public EngineFixture, public ::testing::WithParamInterface<RowCase> {
protected:
    WrongFormsTest() : EngineFixture(GetParam().lang, SettingsFile::Shipped) {}
};

TEST_P(WrongFormsTest, RowAsTheGrammarGivesIt)
{
    const RowCase& c = GetParam();
    ASSERT_TRUE(conjugate(c.verb, !c.feminine));
    EXPECT_EQ(row(c.mode, c.tense), c.row);
}

// Italian: a compound of a verb whose io or lui form has one syllable is
// stressed on its last vowel and writes the accent; the base verbs and
// compounds of longer forms keep theirs.
const RowCase italian[] = {
    {lgIta, "ridare", 0, 0, "ridò/ridai/ridà/ridiamo/ridate/ridanno"},
    {lgIta, "rifare", 0, 0, "rifaccio/rifai/rifà/rifacciamo/rifate/rifanno"},
    {lgIta, "sopraffare", 0, 0, "sopraffaccio/sopraffai/sopraffà/sopraffacciamo/sopraffate/sopraffanno"},
    {lgIta, "stupefare", 0, 0, "stupefaccio/stupefai/stupefà/stupefacciamo/stupefate/stupefanno"},
    {lgIta, "contraffare", 0, 0, "contraffaccio/contraffai/contraffà/contraffacciamo/contraffate/contraffanno"},
    {lgIta, "sottostare", 0, 0, "sottostò/sottostai/sottostà/sottostiamo/sottostate/sottostanno"},
    {lgIta, "dare", 0, 0, "do/dai/dà/diamo/date/danno"},
    {lgIta, "fare", 0, 0, "faccio/fai/fa/facciamo/fate/fanno"},
    {lgIta, "stare", 0, 0, "sto/stai/sta/stiamo/state/stanno"},
    {lgIta, "ridire", 0, 0, "ridico/ridici/ridice/ridiciamo/ridite/ridicono"},
    {lgIta, "tuffare", 0, 0, "tuffo/tuffi/tuffa/tuffiamo/tuffate/tuffano"},
};
INSTANTIATE_TEST_SUITE_P(Italian, WrongFormsTest, ::testing::ValuesIn(italian));

// French and Italian verbs with two auxiliaries: every compound form holds
// the form with each, the first named first, the participle agreeing beside
// être / essere only; an expression the lists name whole and an object
// behind the verb decide for one. Beside them the verbs with one auxiliary,
// which keep theirs. Judged against Larousse, Bescherelle and Treccani.
// Modes and tenses: passé composé / passato prossimo (0, 4), plus-que-parfait
// / trapassato prossimo (0, 5), passé antérieur / trapassato remoto (0, 7),
// subjonctif passé / congiuntivo passato (1, 2), subjonctif plus-que-parfait
// / congiuntivo trapassato (1, 3), conditionnel passé / condizionale passato
// (2, 1), participe passé / participio passato (3, 1), gerundio passato
// (4, 1).
const RowCase frenchTwoAuxiliaries[] = {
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
    // The participle cell follows the first auxiliary.
    {lgFra, "monter", 3, 1, "montée/montée/montée/montées/montées/montées", true},
    {lgFra, "accourir", 3, 1, "accouru/accouru/accouru/accouru/accouru/accouru", true},
    {lgFra, "ressusciter", 1, 2,
     "sois ressuscité, aie ressuscité/sois ressuscité, aies ressuscité/soit ressuscité, ait ressuscité/soyons "
     "ressuscités, ayons ressuscité/soyez ressuscités, ayez ressuscité/soient ressuscités, aient ressuscité"},
    // avoir first, être beside it: il a accouru, il est accouru.
    {lgFra, "accourir", 0, 5,
     "avais accouru, étais accourue/avais accouru, étais accourue/avait accouru, était accourue/avions accouru, "
     "étions accourues/aviez accouru, étiez accourues/avaient accouru, étaient accourues",
     true},
    // passer: with an object (passer une semaine) more often than without.
    {lgFra, "passer", 0, 4,
     "ai passé, suis passée/as passé, es passée/a passé, est passée/avons passé, sommes passées/avez passé, êtes "
     "passées/ont passé, sont passées",
     true},
    {lgFra, "passer", 3, 1, "passé/passé/passé/passé/passé/passé", true},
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
    // se passer "happen" has only the third persons; se dépasser every person.
    {lgFra, "se passer", 0, 4, "-/-/s'est passée/-/-/se sont passées", true},
    {lgFra, "se dépasser", 0, 4,
     "me suis dépassée/t'es dépassée/s'est dépassée/nous sommes dépassées/vous êtes dépassées/se sont dépassées", true},
    {lgFra, "se retourner", 0, 4,
     "me suis retourné/t'es retourné/s'est retourné/nous sommes retournés/vous êtes retournés/se sont retournés"},
};
INSTANTIATE_TEST_SUITE_P(FrenchTwoAuxiliaries, WrongFormsTest, ::testing::ValuesIn(frenchTwoAuxiliaries));

const RowCase italianTwoAuxiliaries[] = {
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
INSTANTIATE_TEST_SUITE_P(ItalianTwoAuxiliaries, WrongFormsTest, ::testing::ValuesIn(italianTwoAuxiliaries));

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
        {"monter", "être/avoir"}, {"passer", "avoir/être"}, {"accourir", "avoir/être"}, {"aller", "être"},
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

// German: the modal verbs have no imperative, mögen neither; its
// Konjunktiv I keeps mögest.
const RowCase german[] = {
    {lgGer, "mögen", 5, 0, "-/-/-/-/-/-"},
    {lgGer, "können", 5, 0, "-/-/-/-/-/-"},
    {lgGer, "mögen", 1, 0, "möge/mögest/möge/mögen/möget/mögen"},
};
INSTANTIATE_TEST_SUITE_P(German, WrongFormsTest, ::testing::ValuesIn(german));

// German: adjectives before a verb are separable first parts, also one that
// begins with ge (gesund-, geheim-, gefangen-), which leaves the verb its
// own ge; verbs that begin with the prefix ge- and verbs that only begin
// like an adjective keep theirs. Participles: (3, 1); Präteritum: (0, 1).
const RowCase germanAdjectiveFirstParts[] = {
    {lgGer, "rotfärben", 3, 1, "rotgefärbt/rotgefärbt/rotgefärbt/rotgefärbt/rotgefärbt/rotgefärbt"},
    {lgGer, "geheimhalten", 0, 1, "hielt geheim/hieltest geheim/hielt geheim/hielten geheim/hieltet geheim/hielten geheim"},
    {lgGer, "feinschleifen", 3, 1,
     "feingeschliffen/feingeschliffen/feingeschliffen/feingeschliffen/feingeschliffen/feingeschliffen"},
    {lgGer, "gesundbeten", 3, 1, "gesundgebetet/gesundgebetet/gesundgebetet/gesundgebetet/gesundgebetet/gesundgebetet"},
    {lgGer, "gefangennehmen", 0, 1,
     "nahm gefangen/nahmst gefangen/nahm gefangen/nahmen gefangen/nahmt gefangen/nahmen gefangen"},
    {lgGer, "gehören", 3, 1, "gehört/gehört/gehört/gehört/gehört/gehört"},
    {lgGer, "gestehen", 0, 1, "gestand/gestandst/gestand/gestanden/gestandet/gestanden"},
    {lgGer, "genießen", 3, 1, "genossen/genossen/genossen/genossen/genossen/genossen"},
    {lgGer, "gesunden", 0, 1, "gesundete/gesundetest/gesundete/gesundeten/gesundetet/gesundeten"},
    {lgGer, "rotieren", 3, 1, "rotiert/rotiert/rotiert/rotiert/rotiert/rotiert"},
};
INSTANTIATE_TEST_SUITE_P(GermanAdjectiveFirstParts, WrongFormsTest, ::testing::ValuesIn(germanAdjectiveFirstParts));

// German: the old spelling joins an infinitive or a participle in -en to a
// strong verb; the first word follows the finite form. A verb whose first
// syllables only end in -en, or that has a prefix ending in -t, stays whole.
const RowCase germanVerbPlusVerb[] = {
    {lgGer, "sitzenbleiben", 0, 1, "blieb sitzen/bliebst sitzen/blieb sitzen/blieben sitzen/bliebt sitzen/blieben sitzen"},
    {lgGer, "sitzenbleiben", 3, 1,
     "sitzengeblieben/sitzengeblieben/sitzengeblieben/sitzengeblieben/sitzengeblieben/sitzengeblieben"},
    {lgGer, "spazierengehen", 0, 1,
     "ging spazieren/gingst spazieren/ging spazieren/gingen spazieren/gingt spazieren/gingen spazieren"},
    {lgGer, "verlorengehen", 3, 1,
     "verlorengegangen/verlorengegangen/verlorengegangen/verlorengegangen/verlorengegangen/verlorengegangen"},
    {lgGer, "kennenlernen", 0, 1, "lernte kennen/lerntest kennen/lernte kennen/lernten kennen/lerntet kennen/lernten kennen"},
    {lgGer, "entgehen", 3, 1, "entgangen/entgangen/entgangen/entgangen/entgangen/entgangen"},
    {lgGer, "begegnen", 0, 1, "begegnete/begegnetest/begegnete/begegneten/begegnetet/begegneten"},
};
INSTANTIATE_TEST_SUITE_P(GermanVerbPlusVerb, WrongFormsTest, ::testing::ValuesIn(germanVerbPlusVerb));

// French: bruire is defective (il bruit, ils bruissent), not a verb like
// nuire; in s'en faire se is the indirect object and the participle agrees
// with nothing; a verb without participe passé keeps its gérondif.
const RowCase french[] = {
    {lgFra, "bruire", 0, 0, "-/-/bruit/-/-/bruissent"},
    {lgFra, "bruire", 0, 1, "-/-/bruissait/-/-/bruissaient"},
    {lgFra, "bruire", 0, 3, "-/-/-/-/-/-"},
    {lgFra, "bruire", 0, 4, "-/-/a bruit/-/-/ont bruit"},
    {lgFra, "bruire", 1, 0, "-/-/bruisse/-/-/bruissent"},
    {lgFra, "bruire", 4, 0, "en bruissant/en bruissant/en bruissant/en bruissant/en bruissant/en bruissant"},
    {lgFra, "nuire", 0, 0, "nuis/nuis/nuit/nuisons/nuisez/nuisent"},
    {lgFra, "nuire", 0, 4, "ai nui/as nui/a nui/avons nui/avez nui/ont nui"},
    {lgFra, "s'en faire", 0, 4,
     "m'en suis fait/t'en es fait/s'en est fait/nous en sommes fait/vous en êtes fait/s'en sont fait"},
    {lgFra, "s'en faire", 0, 4,
     "m'en suis fait/t'en es fait/s'en est fait/nous en sommes fait/vous en êtes fait/s'en sont fait", true},
    {lgFra, "s'en aller", 0, 4,
     "m'en suis allé/t'en es allé/s'en est allé/nous en sommes allés/vous en êtes allés/s'en sont allés"},
    {lgFra, "renaître", 4, 0,
     "en renaissant/en renaissant/en renaissant/en renaissant/en renaissant/en renaissant"},
    {lgFra, "renaître", 0, 4, "-/-/-/-/-/-"},
    {lgFra, "gésir", 4, 0, "en gisant/en gisant/en gisant/en gisant/en gisant/en gisant"},
    {lgFra, "naître", 4, 0, "en naissant/en naissant/en naissant/en naissant/en naissant/en naissant"},
};
INSTANTIATE_TEST_SUITE_P(French, WrongFormsTest, ::testing::ValuesIn(french));

// Portuguese: a compound of vir behind one more prefix goes like vir; the
// verbs that only end in -vir keep their own forms.
const RowCase portuguese[] = {
    {lgPor, "porvir", 0, 0, "porvenho/porvéns/porvém/porvimos/porvindes/porvêm"},
    {lgPor, "desconvir", 0, 0, "desconvenho/desconvéns/desconvém/desconvimos/desconvindes/desconvêm"},
    {lgPor, "reconvir", 0, 0, "reconvenho/reconvéns/reconvém/reconvimos/reconvindes/reconvêm"},
    {lgPor, "porvir", 4, 0, "porvindo/porvindo/porvindo/porvindo/porvindo/porvindo"},
    {lgPor, "servir", 0, 0, "sirvo/serves/serve/servimos/servis/servem"},
    {lgPor, "desservir", 0, 0, "dessirvo/desserves/desserve/desservimos/desservis/desservem"},
    {lgPor, "ouvir", 0, 0, "ouço, oiço/ouves/ouve/ouvimos/ouvis/ouvem"},
};
INSTANTIATE_TEST_SUITE_P(Portuguese, WrongFormsTest, ::testing::ValuesIn(portuguese));

// The participles and gerunds of a reflexive verb in a person's row take
// that person's pronoun (en m'asseyant, nous étant assises; sedendomi,
// essendoci sedute; sentándome, habiéndonos sentado; sentando-me, tendo-nos
// sentado), elided and with en, ne or a complement as in the finite forms;
// verbs that are not reflexive, and the ce la of farcela, keep theirs.
// Judged against Le Robert / Bescherelle, Treccani, RAE and Priberam.
const RowCase reflexiveNonFinite[] = {
    {lgFra, "s'asseoir", 4, 0,
     "en m'asseyant, en m'assoyant/en t'asseyant, en t'assoyant/en s'asseyant, en s'assoyant/"
     "en nous asseyant, en nous assoyant/en vous asseyant, en vous assoyant/en s'asseyant, en s'assoyant"},
    {lgFra, "s'asseoir", 3, 1,
     "m'étant assise/t'étant assise/s'étant assise/nous étant assises/vous étant assises/s'étant assises", true},
    {lgFra, "s'en aller", 3, 0, "m'en allant/t'en allant/s'en allant/nous en allant/vous en allant/s'en allant"},
    {lgFra, "se hâter", 3, 0, "me hâtant/te hâtant/se hâtant/nous hâtant/vous hâtant/se hâtant"},
    {lgFra, "se laver les mains", 4, 0,
     "en me lavant les mains/en te lavant les mains/en se lavant les mains/en nous lavant les mains/"
     "en vous lavant les mains/en se lavant les mains"},
    {lgFra, "asseoir", 4, 0,
     "en asseyant, en assoyant/en asseyant, en assoyant/en asseyant, en assoyant/en asseyant, en assoyant/"
     "en asseyant, en assoyant/en asseyant, en assoyant"},
    {lgIta, "sedersi", 4, 0, "sedendomi/sedendoti/sedendosi/sedendoci/sedendovi/sedendosi"},
    {lgIta, "sedersi", 4, 1,
     "essendomi seduta/essendoti seduta/essendosi seduta/essendoci sedute/essendovi sedute/essendosi sedute", true},
    {lgIta, "sedersi", 3, 1, "sedutomi/sedutoti/sedutosi/sedutici/sedutivi/sedutisi"},
    {lgIta, "andarsene", 4, 0, "andandomene/andandotene/andandosene/andandocene/andandovene/andandosene"},
    {lgIta, "lavarsi le mani", 4, 0,
     "lavandomi le mani/lavandoti le mani/lavandosi le mani/lavandoci le mani/lavandovi le mani/lavandosi le mani"},
    {lgIta, "farcela", 4, 0, "facendocela/facendocela/facendocela/facendocela/facendocela/facendocela"},
    {lgIta, "sedere", 4, 0, "sedendo/sedendo/sedendo/sedendo/sedendo/sedendo"},
    {lgSpa, "sentarse", 4, 0, "sentándome/sentándote/sentándose/sentándonos/sentándoos/sentándose"},
    {lgSpa, "sentarse", 4, 1,
     "habiéndome sentado/habiéndote sentado/habiéndose sentado/habiéndonos sentado/habiéndoos sentado/habiéndose sentado"},
    {lgSpa, "irse", 4, 0, "yéndome/yéndote/yéndose/yéndonos/yéndoos/yéndose"},
    {lgSpa, "sentar", 4, 1,
     "habiendo sentado/habiendo sentado/habiendo sentado/habiendo sentado/habiendo sentado/habiendo sentado"},
    {lgPor, "sentar-se", 4, 0, "sentando-me/sentando-te/sentando-se/sentando-nos/sentando-vos/sentando-se"},
    {lgPor, "sentar-se", 4, 1,
     "tendo-me sentado/tendo-te sentado/tendo-se sentado/tendo-nos sentado/tendo-vos sentado/tendo-se sentado"},
    {lgPor, "sentar", 4, 0, "sentando/sentando/sentando/sentando/sentando/sentando"},
};
INSTANTIATE_TEST_SUITE_P(ReflexiveNonFinite, WrongFormsTest, ::testing::ValuesIn(reflexiveNonFinite));

// Dutch: om- before a vowel of an -eren loan is no prefix (geomitteerd, like
// geadmitteerd); native om- and ver- verbs keep theirs; moving house takes
// zijn.
const RowCase dutch[] = {
    {lgDut, "omitteren", 0, 0, "omitteer/omitteert/omitteert/omitteren/omitteren/omitteren"},
    {lgDut, "omitteren", 0, 4, "heb geomitteerd/hebt geomitteerd/heeft geomitteerd/hebben geomitteerd/hebben geomitteerd/hebben geomitteerd"},
    {lgDut, "admitteren", 0, 0, "admitteer/admitteert/admitteert/admitteren/admitteren/admitteren"},
    {lgDut, "omsingelen", 0, 4, "heb omsingeld/hebt omsingeld/heeft omsingeld/hebben omsingeld/hebben omsingeld/hebben omsingeld"},
    {lgDut, "veranderen", 0, 0, "verander/verandert/verandert/veranderen/veranderen/veranderen"},
    {lgDut, "zich herinneren", 0, 0,
     "herinner me/herinnert je/herinnert zich/herinneren ons/herinneren je/herinneren zich"},
    {lgDut, "verhuizen", 0, 4, "ben verhuisd/bent verhuisd/is verhuisd/zijn verhuisd/zijn verhuisd/zijn verhuisd"},
};
INSTANTIATE_TEST_SUITE_P(Dutch, WrongFormsTest, ::testing::ValuesIn(dutch));

// Dutch: a verb in -iën made from a noun in -ie has the infinitive less -n
// for its stem (ik olie, ik neurie); a loan in -i after two consonants keeps
// the i (ik ski, ik taxi).
const RowCase dutchIenVerbs[] = {
    {lgDut, "oliën", 0, 0, "olie/oliet/oliet/oliën/oliën/oliën"},
    {lgDut, "neuriën", 0, 0, "neurie/neuriet/neuriet/neuriën/neuriën/neuriën"},
    {lgDut, "oliën", 0, 1, "oliede/oliede/oliede/olieden/olieden/olieden"},
    {lgDut, "skiën", 0, 0, "ski/skiet/skiet/skiën/skiën/skiën"},
    {lgDut, "taxiën", 0, 0, "taxi/taxiet/taxiet/taxiën/taxiën/taxiën"},
    {lgDut, "skiën", 0, 1, "skiede/skiede/skiede/skieden/skieden/skieden"},
};
INSTANTIATE_TEST_SUITE_P(DutchIenVerbs, WrongFormsTest, ::testing::ValuesIn(dutchIenVerbs));

} // namespace
