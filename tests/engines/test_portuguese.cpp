// The Portuguese engine with the shipped settings file: the forms of a spread
// of verbs covering every rule, the options, reflexive and passive forms, the
// pattern data, the messages and the help pages.
#include "appcore/patterntopic.h"
#include "engines/portuguese.h"
#include "tests/engines/engine_fixture.h"

namespace {

// Conjugates verbs and compares the resulting strings with tables of expected forms, accents
// included. In the fixture tests a conjugate call sets the engine's current result, and row(),
// form(), result() and pattern() then read from it, so a read belongs to the latest conjugation
// before it. Cells are addressed by mode, tense and person, with persons 0 to 5 running eu, tu,
// ele, nós, vós, eles. Switches, the buildPassive flag and the recorded message boxes are reached
// through the fixture, whereas portugueseData() and the captions sit behind free functions,
// outside any one test. The tests of the last stem vowel and of the captions run without the
// fixture.
class PortugueseEngineTest : public EngineTest<lgPor> {
protected:
    // The base SetUp has to come first, because the check after it reads data that must be in
    // place by then. A fatal failure here makes GoogleTest skip the test body, so missing settings
    // show up as one clear failure instead of a long list of wrong forms.
    void SetUp() override
    {
        EngineTest::SetUp();
        ASSERT_GT(portugueseData().sectionCounts[secTer], 0);
    }
};

// One expected row, addressed by mode and tense. The string is compared whole, so a missing
// person, a changed order or a stray space fails the row. A person without a form is written "-",
// as at the head of each imperative row, and two accepted forms of one person are joined by a
// comma and a space: "-/faz, faze/faça/..." still counts six persons.
struct Cell {
    TMode mode;
    TTense tense;
    const char* forms;   // six persons joined by "/", or one non-personal form
};

// Expectations for one verb. The model is compared letter for letter with the name the engine
// reports: "-" stands for no irregular model, and a verb that follows two patterns names both in a
// fixed order, as seguir does with "~guir, e..ir 2" (sigo drops the u and turns e into i).
struct VerbCase {
    const char* verb;
    const char* model;   // the irregular model
    std::vector<Cell> cells;
};

// (0,4) and (0,5) are read with the simple past tenses switched on.
const std::vector<VerbCase>& verbCases()
{
    // Built once, on the first call, and handed out by reference; the pointers in it refer to
    // string literals, which live as long as the program. Several rows are there for their
    // contrast with a neighbour: redar takes the model dar (redeste) while enredar, with the same
    // last letters, has none (enredo); odiar changes its stem (odeio) while copiar does not
    // (copio); prover shares "~ver" with prever but has proveste and provido against previste and
    // previsto. When a pattern is widened, these pairs show whether it now catches too much.
    static const std::vector<VerbCase> cases = {
        {"falar", "-",
         {{0, 0, "falo/falas/fala/falamos/falais/falam"},
          {0, 1, "falava/falavas/falava/falávamos/faláveis/falavam"},
          {0, 2, "falarei/falarás/falará/falaremos/falareis/falarão"},
          {0, 4, "falei/falaste/falou/falámos/falastes/falaram"},
          {0, 5, "falara/falaras/falara/faláramos/faláreis/falaram"},
          {0, 6, "terei falado/terás falado/terá falado/teremos falado/tereis falado/terão falado"},
          {1, 0, "fale/fales/fale/falemos/faleis/falem"},
          {1, 1, "falasse/falasses/falasse/falássemos/falásseis/falassem"},
          {1, 2, "tenha falado/tenhas falado/tenha falado/tenhamos falado/tenhais falado/tenham falado"},
          {1, 3, "tivesse falado/tivesses falado/tivesse falado/tivéssemos falado/tivésseis falado/tivessem falado"},
          {1, 4, "falar/falares/falar/falarmos/falardes/falarem"},
          {1, 5, "tiver falado/tiveres falado/tiver falado/tivermos falado/tiverdes falado/tiverem falado"},
          {2, 0, "falaria/falarias/falaria/falaríamos/falaríeis/falariam"},
          {2, 1, "teria falado/terias falado/teria falado/teríamos falado/teríeis falado/teriam falado"},
          {5, 0, "-/fala/fale/falemos/falai/falem"},
          {3, 1, "falado"},
          {4, 0, "falando"},
          {4, 1, "tendo falado"}}},
        {"vender", "-",
         {{0, 0, "vendo/vendes/vende/vendemos/vendeis/vendem"},
          {0, 1, "vendia/vendias/vendia/vendíamos/vendíeis/vendiam"},
          {0, 4, "vendi/vendeste/vendeu/vendemos/vendestes/venderam"},
          {0, 5, "vendera/venderas/vendera/vendêramos/vendêreis/venderam"},
          {1, 0, "venda/vendas/venda/vendamos/vendais/vendam"},
          {1, 1, "vendesse/vendesses/vendesse/vendêssemos/vendêsseis/vendessem"},
          {5, 0, "-/vende/venda/vendamos/vendei/vendam"},
          {3, 1, "vendido"},
          {4, 0, "vendendo"}}},
        {"partir", "-",
         {{0, 0, "parto/partes/parte/partimos/partis/partem"},
          {0, 4, "parti/partiste/partiu/partimos/partistes/partiram"},
          {0, 5, "partira/partiras/partira/partíramos/partíreis/partiram"},
          {1, 1, "partisse/partisses/partisse/partíssemos/partísseis/partissem"},
          {1, 4, "partir/partires/partir/partirmos/partirdes/partirem"},
          {2, 0, "partiria/partirias/partiria/partiríamos/partiríeis/partiriam"},
          {5, 0, "-/parte/parta/partamos/parti/partam"},
          {3, 1, "partido"}}},
        // Spelling changes.
        {"ficar", "~car", {{0, 4, "fiquei/ficaste/ficou/ficámos/ficastes/ficaram"}, {1, 0, "fique/fiques/fique/fiquemos/fiqueis/fiquem"}}},
        {"chegar", "~gar", {{0, 4, "cheguei/chegaste/chegou/chegámos/chegastes/chegaram"}, {5, 0, "-/chega/chegue/cheguemos/chegai/cheguem"}}},
        {"começar", "~çar", {{0, 4, "comecei/começaste/começou/começámos/começastes/começaram"}, {1, 0, "comece/comeces/comece/comecemos/comeceis/comecem"}}},
        {"conhecer", "~cer/~cir", {{0, 0, "conheço/conheces/conhece/conhecemos/conheceis/conhecem"}, {1, 0, "conheça/conheças/conheça/conheçamos/conheçais/conheçam"}}},
        {"proteger", "~ger/~gir", {{0, 0, "protejo/proteges/protege/protegemos/protegeis/protegem"}, {5, 0, "-/protege/proteja/protejamos/protegei/protejam"}}},
        {"dirigir", "~ger/~gir", {{0, 0, "dirijo/diriges/dirige/dirigimos/dirigis/dirigem"}, {1, 0, "dirija/dirijas/dirija/dirijamos/dirijais/dirijam"}}},
        {"distinguir", "~guir", {{0, 0, "distingo/distingues/distingue/distinguimos/distinguis/distinguem"}, {1, 0, "distinga/distingas/distinga/distingamos/distingais/distingam"}, {3, 1, "distinguido"}}},
        // Whole irregular verbs.
        {"ser", "ser",
         {{0, 0, "sou/és/é/somos/sois/são"}, {0, 1, "era/eras/era/éramos/éreis/eram"}, {0, 4, "fui/foste/foi/fomos/fostes/foram"},
          {1, 0, "seja/sejas/seja/sejamos/sejais/sejam"}, {1, 4, "for/fores/for/formos/fordes/forem"},
          {5, 0, "-/sê/seja/sejamos/sede/sejam"}, {3, 1, "sido"}, {4, 0, "sendo"}}},
        {"estar", "estar",
         {{0, 0, "estou/estás/está/estamos/estais/estão"}, {0, 4, "estive/estiveste/esteve/estivemos/estivestes/estiveram"},
          {1, 0, "esteja/estejas/esteja/estejamos/estejais/estejam"}, {5, 0, "-/está/esteja/estejamos/estai/estejam"}}},
        {"ter", "~ter",
         {{0, 0, "tenho/tens/tem/temos/tendes/têm"}, {0, 1, "tinha/tinhas/tinha/tínhamos/tínheis/tinham"},
          {0, 4, "tive/tiveste/teve/tivemos/tivestes/tiveram"}, {1, 0, "tenha/tenhas/tenha/tenhamos/tenhais/tenham"},
          {1, 4, "tiver/tiveres/tiver/tivermos/tiverdes/tiverem"}, {5, 0, "-/tem/tenha/tenhamos/tende/tenham"}, {3, 1, "tido"}}},
        {"haver", "haver",
         {{0, 0, "hei/hás/há/havemos/haveis/hão"}, {0, 4, "houve/houveste/houve/houvemos/houvestes/houveram"},
          {1, 0, "haja/hajas/haja/hajamos/hajais/hajam"}}},
        {"ir", "ir",
         {{0, 0, "vou/vais/vai/vamos/ides/vão"}, {0, 1, "ia/ias/ia/íamos/íeis/iam"}, {0, 4, "fui/foste/foi/fomos/fostes/foram"},
          {1, 0, "vá/vás/vá/vamos/vades/vão"}, {5, 0, "-/vai/vá/vamos/ide/vão"}, {3, 1, "ido"}, {4, 0, "indo"}}},
        {"vir", "~vir",
         {{0, 0, "venho/vens/vem/vimos/vindes/vêm"}, {0, 4, "vim/vieste/veio/viemos/viestes/vieram"},
          {1, 1, "viesse/viesses/viesse/viéssemos/viésseis/viessem"}, {5, 0, "-/vem/venha/venhamos/vinde/venham"},
          {3, 1, "vindo"}, {4, 0, "vindo"}}},
        {"fazer", "~fazer",
         {{0, 0, "faço/fazes/faz/fazemos/fazeis/fazem"}, {0, 2, "farei/farás/fará/faremos/fareis/farão"},
          {0, 4, "fiz/fizeste/fez/fizemos/fizestes/fizeram"}, {2, 0, "faria/farias/faria/faríamos/faríeis/fariam"},
          {5, 0, "-/faz, faze/faça/façamos/fazei/façam"}, {3, 1, "feito"}}},
        {"dizer", "~izer",
         {{0, 0, "digo/dizes/diz/dizemos/dizeis/dizem"}, {0, 4, "disse/disseste/disse/dissemos/dissestes/disseram"},
          {5, 0, "-/diz/diga/digamos/dizei/digam"}, {3, 1, "dito"}}},
        {"poder", "poder", {{0, 0, "posso/podes/pode/podemos/podeis/podem"}, {0, 4, "pude/pudeste/pôde/pudemos/pudestes/puderam"}}},
        {"querer", "querer", {{0, 0, "quero/queres/quer/queremos/quereis/querem"}, {1, 0, "queira/queiras/queira/queiramos/queirais/queiram"}}},
        {"saber", "saber", {{0, 0, "sei/sabes/sabe/sabemos/sabeis/sabem"}, {1, 4, "souber/souberes/souber/soubermos/souberdes/souberem"}}},
        {"pôr", "~por/pôr",
         {{0, 0, "ponho/pões/põe/pomos/pondes/põem"}, {0, 1, "punha/punhas/punha/púnhamos/púnheis/punham"},
          {0, 4, "pus/puseste/pôs/pusemos/pusestes/puseram"}, {5, 0, "-/põe/ponha/ponhamos/ponde/ponham"},
          {3, 1, "posto"}, {4, 0, "pondo"}}},
        {"dar", "dar",
         {{0, 0, "dou/dás/dá/damos/dais/dão"}, {0, 4, "dei/deste/deu/demos/destes/deram"},
          {1, 0, "dê/dês/dê/dêmos/deis/deem"}, {5, 0, "-/dá/dê/dêmos/dai/deem"}}},
        {"ver", "~ver",
         {{0, 0, "vejo/vês/vê/vemos/vedes/veem"}, {0, 4, "vi/viste/viu/vimos/vistes/viram"},
          {1, 4, "vir/vires/vir/virmos/virdes/virem"}, {3, 1, "visto"}}},
        {"ler", "~ler", {{0, 0, "leio/lês/lê/lemos/ledes/leem"}, {1, 0, "leia/leias/leia/leiamos/leiais/leiam"}}},
        {"crer", "crer", {{0, 0, "creio/crês/crê/cremos/credes/creem"}, {5, 0, "-/crê/creia/creiamos/crede/creiam"}}},
        {"trazer", "trazer",
         {{0, 0, "trago/trazes/traz/trazemos/trazeis/trazem"}, {0, 2, "trarei/trarás/trará/traremos/trareis/trarão"},
          {0, 4, "trouxe/trouxeste/trouxe/trouxemos/trouxestes/trouxeram"}, {5, 0, "-/traz, traze/traga/tragamos/trazei/tragam"}}},
        {"caber", "caber", {{0, 0, "caibo/cabes/cabe/cabemos/cabeis/cabem"}, {5, 0, "-/cabe/caiba/caibamos/cabei/caibam"}}},
        {"ouvir", "ouvir", {{0, 0, "ouço, oiço/ouves/ouve/ouvimos/ouvis/ouvem"}, {5, 0, "-/ouve/ouça, oiça/ouçamos, oiçamos/ouvi/ouçam, oiçam"}}},
        {"pedir", "~pedir", {{0, 0, "peço/pedes/pede/pedimos/pedis/pedem"}, {1, 0, "peça/peças/peça/peçamos/peçais/peçam"}}},
        {"medir", "medir", {{0, 0, "meço/medes/mede/medimos/medis/medem"}}},
        {"perder", "perder", {{0, 0, "perco/perdes/perde/perdemos/perdeis/perdem"}, {1, 0, "perca/percas/perca/percamos/percais/percam"}}},
        {"rir", "rir", {{0, 0, "rio/ris/ri/rimos/rides/riem"}, {0, 4, "ri/riste/riu/rimos/ristes/riram"}}},
        {"polir", "polir", {{5, 0, "-/pule/pula/pulamos/poli/pulam"}}},
        {"frigir", "frigir", {{0, 0, "frijo/freges/frege/frigimos/frigis/fregem"}, {1, 0, "frija/frijas/frija/frijamos/frijais/frijam"},
                              {5, 0, "-/frege/frija/frijamos/frigi/frijam"}, {3, 1, "frigido, frito"}}},
        // The orthography of 1990: parar is regular, and the compounds of crer and dar
        // take the model's forms (descreem, desdeem, redeste) while enredar stays regular.
        {"parar", "parar", {{0, 0, "paro/paras/para/paramos/parais/param"}, {5, 0, "-/para/pare/paremos/parai/parem"}}},
        {"descrer", "crer", {{0, 0, "descreio/descrês/descrê/descremos/descredes/descreem"}, {5, 0, "-/descrê/descreia/descreiamos/descrede/descreiam"}, {3, 1, "descrido"}}},
        {"desdar", "dar", {{0, 0, "desdou/desdás/desdá/desdamos/desdais/desdão"}, {1, 0, "desdê/desdês/desdê/desdêmos/desdeis/desdeem"}}},
        {"redar", "dar", {{0, 4, "redei/redeste/redeu/redemos/redestes/rederam"}, {1, 4, "reder/rederes/reder/redermos/rederdes/rederem"}}},
        {"enredar", "-", {{0, 0, "enredo/enredas/enreda/enredamos/enredais/enredam"}, {1, 0, "enrede/enredes/enrede/enredemos/enredeis/enredem"}}},
        // Families and list-driven patterns.
        {"manter", "~ter", {{0, 0, "mantenho/manténs/mantém/mantemos/mantendes/mantêm"}, {5, 0, "-/mantém/mantenha/mantenhamos/mantende/mantenham"}}},
        {"prever", "~ver", {{0, 0, "prevejo/prevês/prevê/prevemos/prevedes/preveem"}, {0, 4, "previ/previste/previu/previmos/previstes/previram"}, {3, 1, "previsto"}}},
        {"prover", "~ver",
         {{0, 0, "provejo/provês/provê/provemos/provedes/proveem"}, {0, 4, "provi/proveste/proveu/provemos/provestes/proveram"},
          {1, 0, "proveja/provejas/proveja/provejamos/provejais/provejam"}, {1, 1, "provesse/provesses/provesse/provêssemos/provêsseis/provessem"},
          {5, 0, "-/provê/proveja/provejamos/provede/provejam"}, {3, 1, "provido"}}},
        {"desprover", "~ver", {{0, 0, "desprovejo/desprovês/desprovê/desprovemos/desprovedes/desproveem"}, {3, 1, "desprovido"}}},
        {"convir", "~vir", {{0, 0, "convenho/convéns/convém/convimos/convindes/convêm"}, {3, 1, "convindo"}}},
        {"servir", "e..ir 2", {{0, 0, "sirvo/serves/serve/servimos/servis/servem"}, {5, 0, "-/serve/sirva/sirvamos/servi/sirvam"}}},
        {"seguir", "~guir, e..ir 2", {{0, 0, "sigo/segues/segue/seguimos/seguis/seguem"}, {1, 0, "siga/sigas/siga/sigamos/sigais/sigam"}}},
        {"divergir", "~gir, e..ir 2", {{0, 0, "divirjo/diverges/diverge/divergimos/divergis/divergem"}, {1, 0, "divirja/divirjas/divirja/divirjamos/divirjais/divirjam"}}},
        {"agredir", "e..ir 1", {{0, 0, "agrido/agrides/agride/agredimos/agredis/agridem"}}},
        {"subir", "~ir (u,o)", {{0, 0, "subo/sobes/sobe/subimos/subis/sobem"}, {5, 0, "-/sobe/suba/subamos/subi/subam"}}},
        {"fugir", "~gir, ~ir (u,o)", {{0, 0, "fujo/foges/foge/fugimos/fugis/fogem"}}},
        {"dormir", "~ir (o,u)", {{0, 0, "durmo/dormes/dorme/dormimos/dormis/dormem"}, {1, 0, "durma/durmas/durma/durmamos/durmais/durmam"}}},
        {"cobrir", "~ir (o,u)", {{0, 0, "cubro/cobres/cobre/cobrimos/cobris/cobrem"}, {3, 1, "coberto"}}},
        {"descobrir", "~ir (o,u)", {{3, 1, "descoberto"}}},
        {"descrever", "~escrever", {{0, 0, "descrevo/descreves/descreve/descrevemos/descreveis/descrevem"}, {3, 1, "descrito"}}},
        {"construir", "~uir",
         {{0, 0, "construo/constróis, construis/constrói, construi/construímos/construís/constroem, construem"},
          {0, 4, "construí/construíste/construiu/construímos/construístes/construíram"},
          {5, 0, "-/constrói, construi/construa/construamos/construí/construam"}, {3, 1, "construído"}}},
        {"destruir", "~uir", {{0, 0, "destruo/destróis, destruis/destrói, destrui/destruímos/destruís/destroem, destruem"}}},
        {"delinquir", "-",
         {{0, 1, "delinquia/delinquias/delinquia/delinquíamos/delinquíeis/delinquiam"},
          {0, 4, "delinqui/delinquiste/delinquiu/delinquimos/delinquistes/delinquiram"}, {3, 1, "delinquido"}}},
        {"instruir", "~uir", {{0, 0, "instruo/instruis/instrui/instruímos/instruís/instruem"}}},
        {"sair", "~air", {{0, 0, "saio/sais/sai/saímos/saís/saem"}, {1, 4, "sair/saíres/sair/sairmos/sairdes/saírem"}, {3, 1, "saído"}}},
        {"odiar", "~iar", {{0, 0, "odeio/odeias/odeia/odiamos/odiais/odeiam"}, {1, 0, "odeie/odeies/odeie/odiemos/odieis/odeiem"}}},
        {"copiar", "-", {{0, 0, "copio/copias/copia/copiamos/copiais/copiam"}}},
        {"passear", "~ear", {{0, 0, "passeio/passeias/passeia/passeamos/passeais/passeiam"}}},
        {"averiguar", "~guar/~quar", {{0, 4, "averiguei/averiguaste/averiguou/averiguámos/averiguastes/averiguaram"}, {1, 0, "averigue/averigues/averigue/averiguemos/averigueis/averiguem"}}},
        {"enxaguar", "~guar/~quar", {{0, 0, "enxaguo/enxaguas/enxagua/enxaguamos/enxaguais/enxaguam"}, {5, 0, "-/enxagua/enxague/enxaguemos/enxaguai/enxaguem"}}},
        {"obliquar", "~guar/~quar", {{1, 0, "oblique/obliques/oblique/obliquemos/obliqueis/obliquem"}}},
        {"arguir", "~arguir", {{0, 0, "arguo/arguis/argui/arguimos/arguis/arguem"}, {5, 0, "-/argui/argua/arguamos/argui/arguam"}}},
        {"redarguir", "~arguir", {{0, 0, "redarguo/redarguis/redargui/redarguimos/redarguis/redarguem"}}},
        {"reler", "~ler", {{0, 0, "releio/relês/relê/relemos/reledes/releem"}}},
        {"continuar", "-", {{0, 0, "continuo/continuas/continua/continuamos/continuais/continuam"}}},
        {"proibir", "ir_accent", {{0, 0, "proíbo/proíbes/proíbe/proibimos/proibis/proíbem"}}},
        {"saudar", "ar_accent", {{1, 0, "saúde/saúdes/saúde/saudemos/saudeis/saúdem"}}},
        {"roer", "~oer", {{0, 0, "roo/róis/rói/roemos/roeis/roem"}, {3, 1, "roído"}}},
        {"produzir", "~uzir", {{0, 0, "produzo/produzes/produz/produzimos/produzis/produzem"}}},
        {"valer", "~valer", {{0, 0, "valho/vales/vale/valemos/valeis/valem"}}},
        {"jazer", "~azer", {{5, 0, "-/jaz, jaze/jaza/jazamos/jazei/jazam"}}},
        {"cozer", "-", {{0, 0, "cozo/cozes/coze/cozemos/cozeis/cozem"}}},
        {"pagar", "~gar", {{3, 1, "pagado, pago"}, {0, 4, "paguei/pagaste/pagou/pagámos/pagastes/pagaram"}}},
    };
    return cases;
}

} // namespace

// Walks the table verb by verb: conjugate, compare the model, then compare the listed cells. A
// verb lists just the cells that tell something about its rule, so a pass says nothing about the
// cells left out.
TEST_F(PortugueseEngineTest, FormsOfASpreadOfVerbs)
{
    // Without these two switches the engine gives compound forms at (0,4) and (0,5), for instance
    // "tenho falado" where the table has "falei". They stay on for the whole loop.
    setSwitch("PretPerf", true);
    setSwitch("MaisQuePerf", true);
    for (const VerbCase& c : verbCases()) {
        // Adds the verb to each failure message raised in this pass of the loop; the comparisons
        // below otherwise show two strings and no hint of the verb they belong to.
        SCOPED_TRACE(c.verb);
        // Fatal on purpose: after a failed conjugation the comparisons below would have no valid
        // result of this verb to read. It ends the whole test, so the verbs after it are not
        // tried, whereas a wrong form is reported by EXPECT and the loop goes on.
        ASSERT_TRUE(conjugate(c.verb));
        EXPECT_EQ(result().irregularModel.toStdString(), c.model);
        for (const Cell& cell : c.cells) {
            SCOPED_TRACE(testing::Message() << cell.mode << "," << cell.tense);
            // The participle and the gerund are stored in the table as one form, so person 0
            // stands for the row. Reading them through row() would give six persons joined by "/"
            // and never equal "falado" or "falando". This is enough here because the table has no
            // reflexive or passive case, where the gerund can change with the person.
            if (cell.mode == 3 || cell.mode == 4) EXPECT_EQ(engine->form(cell.mode, cell.tense, 0).toStdString(), cell.forms);
            else EXPECT_EQ(row(cell.mode, cell.tense), cell.forms);
        }
    }
}

// Covers the two switches one at a time. The verb is conjugated once, at the start, and the
// switches change afterwards with no further conjugate call, so a change of option has to show in
// the forms read next.
TEST_F(PortugueseEngineTest, SimpleOrCompoundPastTenses)
{
    // No switch has been touched yet, so the two rows below also pin down the default: both past
    // tenses are compound, built from ter and the participle, the first with its present (tenho)
    // and the second with its imperfect (tinha).
    ASSERT_TRUE(conjugate("falar"));
    EXPECT_EQ(row(0, 4), "tenho falado/tens falado/tem falado/temos falado/tendes falado/têm falado");
    EXPECT_EQ(row(0, 5), "tinha falado/tinhas falado/tinha falado/tínhamos falado/tínheis falado/tinham falado");
    // This switch governs (0,4) alone. The check of (0,5) right after it still expects "tinha
    // falado", which shows that the two options are independent; it turns into "falara" when the
    // second one is set.
    setSwitch("PretPerf", true);
    EXPECT_EQ(engine->form(0, 4, 0).toStdString(), "falei");
    EXPECT_EQ(engine->form(0, 5, 0).toStdString(), "tinha falado");
    setSwitch("MaisQuePerf", true);
    EXPECT_EQ(engine->form(0, 5, 0).toStdString(), "falara");
    // Cells without a form.
    for (auto [m, t] : {std::pair{0, 3}, {0, 7}, {3, 0}, {6, 0}, {2, 2}}) EXPECT_TRUE(engine->form(m, t, 0).isEmpty());
}

// Runs the same expectations over three spellings of one verb. The hyphen and the capital L are
// dropped on the way to the pattern key, so all three end up as "lavarse" and must give identical
// forms.
TEST_F(PortugueseEngineTest, ReflexiveVerbsWithOrWithoutHyphen)
{
    for (const char* verb : {"lavar-se", "lavarse", "Lavar-se"}) {
        SCOPED_TRACE(verb);
        ASSERT_TRUE(conjugate(verb));
        EXPECT_TRUE(result().reflexive);
        EXPECT_EQ(result().patternKey.toStdString(), "lavarse");
        // In the indicative the pronoun follows the verb. Before nos the ending loses its s, so
        // lavamos + nos becomes "lavamo-nos"; before vos it stays, hence "lavais-vos".
        EXPECT_EQ(row(0, 0), "lavo-me/lavas-te/lava-se/lavamo-nos/lavais-vos/lavam-se");
        // In the future the pronoun goes inside the form, between the infinitive and the ending:
        // lavarei splits into lavar + ei and gives "lavar-me-ei". The conditional in the next
        // check works the same way, lavar + ia giving "lavar-me-ia".
        EXPECT_EQ(row(0, 2), "lavar-me-ei/lavar-te-ás/lavar-se-á/lavar-nos-emos/lavar-vos-eis/lavar-se-ão");
        EXPECT_EQ(row(2, 0), "lavar-me-ia/lavar-te-ias/lavar-se-ia/lavar-nos-íamos/lavar-vos-íeis/lavar-se-iam");
        // In compound tenses the pronoun goes with the auxiliary and not with the participle. The
        // rule for the dropped s therefore applies to ter (temos gives "temo-nos lavado"), and the
        // compound future splits the auxiliary instead of the main verb: ter + ei gives "ter-me-ei
        // lavado".
        EXPECT_EQ(row(0, 4), "tenho-me lavado/tens-te lavado/tem-se lavado/temo-nos lavado/tendes-vos lavado/têm-se lavado");
        EXPECT_EQ(row(0, 6), "ter-me-ei lavado/ter-te-ás lavado/ter-se-á lavado/ter-nos-emos lavado/ter-vos-eis lavado/ter-se-ão lavado");
        // The subjunctive puts the pronoun in front, without a hyphen, and the verb form itself
        // stays whole: "nos lavemos" keeps the s that the imperative "lavemo-nos" loses.
        EXPECT_EQ(row(1, 0), "me lave/te laves/se lave/nos lavemos/vos laveis/se lavem");
        EXPECT_EQ(row(1, 2), "me tenha lavado/te tenhas lavado/se tenha lavado/nos tenhamos lavado/vos tenhais lavado/se tenham lavado");
        EXPECT_EQ(row(5, 0), "-/lava-te/lave-se/lavemo-nos/lavai-vos/lavem-se");
        // The gerund of a reflexive verb depends on the person, so person 2 is asked for to get
        // se; person 0 would give me.
        EXPECT_EQ(engine->form(4, 0, 2).toStdString(), "lavando-se");
        EXPECT_EQ(engine->form(4, 1, 2).toStdString(), "tendo-se lavado");
    }
    // Irregular futures take the pronoun inside as well; a double form takes
    // it on each side.
    ASSERT_TRUE(conjugate("fazer-se"));
    // The split is made at the future stem and not at the infinitive: farei is far + ei, so the
    // result is "far-me-ei" and must not contain fazer.
    EXPECT_EQ(engine->form(0, 2, 0).toStdString(), "far-me-ei");
    ASSERT_TRUE(conjugate("ouvir-se"));
    EXPECT_EQ(engine->form(0, 0, 0).toStdString(), "ouço-me, oiço-me");
    EXPECT_EQ(engine->form(1, 0, 0).toStdString(), "me ouça, me oiça");
}

// Asks for the passive of a reflexive verb. The engine answers with the active forms and one
// message, and still reports success, so a caller cannot tell from the return value that the voice
// was not honoured.
TEST_F(PortugueseEngineTest, ReflexiveVerbHasNoPassive)
{
    buildPassive = true;
    ASSERT_TRUE(conjugateAs(QStringLiteral("lavar-se"), voiceOf(buildPassive), true, true, true));
    // The request flag stays set although active forms were produced; the message box is what
    // tells the user about the difference.
    EXPECT_TRUE(buildPassive);
    // Has to be fatal, since the next line reads the last recorded message and needs the list to
    // hold one.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().startsWith(QStringLiteral("The current verb (lavar-se) is a reflexive verb.")));
    EXPECT_EQ(engine->form(0, 0, 0).toStdString(), "lavo-me");
    // Repeats the request with only the fourth argument changed from true to false. The count
    // stays at 1: the conjugation succeeds as before but adds no second message.
    ASSERT_TRUE(conjugateAs(QStringLiteral("lavar-se"), voiceOf(buildPassive), true, false, true));
    EXPECT_EQ(boxes.count(), 1);
}

// Text after the verb is kept apart as a complement and appended when a form is read. The checks
// cover a simple tense, a compound one, a participle, an empty cell and a double form, then the
// pattern data, which must stay free of it.
TEST_F(PortugueseEngineTest, ComplementFollowsEveryFormButNotThePatternData)
{
    ASSERT_TRUE(conjugate("falar bem"));
    {
        // Calls the free functions on a second engine, local to this block, to look at the
        // complement field directly. The checks after the block read the fixture's engine again,
        // conjugated just before it with the same words.
        TPortugueseEngine own;
        ASSERT_TRUE(funcConjugatePor(own, QStringLiteral("falar bem"), false, false, true));
        EXPECT_EQ(own.complement.toStdString(), "bem");
        EXPECT_EQ(funcGetFormPor(own, 0, 4, 0).toStdString(), "tenho falado bem");
    }
    EXPECT_EQ(row(0, 0), "falo bem/falas bem/fala bem/falamos bem/falais bem/falam bem");
    EXPECT_EQ(engine->form(0, 4, 0).toStdString(), "tenho falado bem");
    EXPECT_EQ(engine->form(3, 1, 0).toStdString(), "falado bem");
    // An empty cell stays a plain "-"; appending the complement here would turn a missing form
    // into "- bem".
    EXPECT_EQ(engine->form(5, 0, 0).toStdString(), "-");
    EXPECT_EQ(pattern().Endings[0][0][0].toStdString(), "o");
    ASSERT_TRUE(conjugate("ouvir bem"));
    // Each of the two variants gets its own complement. Appending it once to the finished string
    // would give "ouço, oiço bem".
    EXPECT_EQ(engine->form(0, 0, 0).toStdString(), "ouço bem, oiço bem");
}

// With the two options on, the tu and vós rows show the forms of the third person singular and
// plural, as você and vocês require. The test follows this through forms, marks, pronouns and
// reflexive verbs, then turns the options off again.
TEST_F(PortugueseEngineTest, VoceAndVocesOptions)
{
    setSwitch("SameSingularPor", true);
    setSwitch("SamePluralPor", true);
    ASSERT_TRUE(conjugate("querer"));
    // Person 1 repeats person 2 and person 4 repeats person 5: queres gives way to quer, and
    // quereis to querem. The other four persons are as in the ordinary row.
    EXPECT_EQ(row(0, 0), "quero/quer/quer/queremos/querem/querem");
    // The copy also reaches compound tenses, where the auxiliary changes: "tens querido" becomes
    // "tem querido".
    EXPECT_EQ(engine->form(0, 4, 1).toStdString(), "tem querido");
    EXPECT_FALSE(result().irregularMarks[0][1]);   // the copies move forms, not marks
    EXPECT_TRUE(result().irregularMarks[0][2]);
    // The pronoun comes in parentheses with a trailing space, ready to be put in front of a form.
    // It is worked out from the settings passed in and the mode and person, so it can be checked
    // without regard to the current verb.
    EXPECT_EQ(funcGetPronounPor(engine->settings(), QString(), 0, 1, true).toStdString(), "(você) ");
    EXPECT_EQ(funcGetPronounPor(engine->settings(), QString(), 0, 4, true).toStdString(), "(vocês) ");
    // Both switches are still on, so the reflexive pronoun has to change together with the verb:
    // tu would give "lavas-te" and "lava-te", whereas você gives "lava-se" and, in the imperative,
    // "lave-se".
    ASSERT_TRUE(conjugate("lavarse"));
    EXPECT_EQ(engine->form(0, 0, 1).toStdString(), "lava-se");
    EXPECT_EQ(engine->form(5, 0, 1).toStdString(), "lave-se");
    // The gerund in the você and vocês rows takes se, as their finite forms.
    EXPECT_EQ(row(4, 0), "lavando-me/lavando-se/lavando-se/lavando-nos/lavando-se/lavando-se");
    EXPECT_EQ(row(4, 1), "tendo-me lavado/tendo-se lavado/tendo-se lavado/tendo-nos lavado/tendo-se lavado/tendo-se lavado");
    // With the options off, person 1 is tu again, with no new conjugation in between. The last
    // argument picks the gender, false giving "(elas) " for person 5, and the imperative (mode 5)
    // has no pronoun, so an empty string comes back.
    setSwitch("SameSingularPor", false);
    setSwitch("SamePluralPor", false);
    EXPECT_EQ(funcGetPronounPor(engine->settings(), QString(), 0, 1, true).toStdString(), "(tu) ");
    EXPECT_EQ(funcGetPronounPor(engine->settings(), QString(), 1, 5, false).toStdString(), "(elas) ");
    EXPECT_TRUE(funcGetPronounPor(engine->settings(), QString(), 5, 1, true).isEmpty());
}

// Passive forms are those of ser followed by the participle, which agrees with the subject in
// gender and number. The second argument of conjugate selects the gender, false meaning feminine.
TEST_F(PortugueseEngineTest, Passive)
{
    buildPassive = true;
    ASSERT_TRUE(conjugate("amar", false));
    // Persons 0 to 2 take the singular "amada" and persons 3 to 5 the plural "amadas"; the gender
    // is the same along the row.
    EXPECT_EQ(row(0, 0), "sou amada/és amada/é amada/somos amadas/sois amadas/são amadas");
    // In a compound tense both participles appear in order, "tenho" + "sido" + "amada", and only
    // the last one agrees: sido keeps its form.
    EXPECT_EQ(engine->form(0, 4, 0).toStdString(), "tenho sido amada");
    EXPECT_EQ(engine->form(5, 0, 1).toStdString(), "sê amada");
    EXPECT_EQ(engine->form(4, 0, 0).toStdString(), "sendo amada");
    EXPECT_EQ(engine->form(3, 1, 0).toStdString(), "sido amada");
    // The pattern data describes the auxiliary here: the entry for the sixth person is the whole
    // form "são", without the participle that the row above shows.
    EXPECT_EQ(pattern().Endings[0][0][5].toStdString(), "são");
    ASSERT_TRUE(conjugate("fazer"));
    EXPECT_EQ(engine->form(0, 0, 0).toStdString(), "sou feito");
    // With ser, the verbs of two participles take the short one; ter keeps the regular one.
    struct Case { const char* verb; bool masculine; const char* presente; };
    // The regular participles of these verbs would be matado, elegido, entregado, prendido and
    // acendido; none of them may turn up after ser. Entregue also shows a participle with one form
    // for both genders, which still takes the plural s: "somos entregues".
    for (const Case& c : {Case{"matar", true, "sou morto/és morto/é morto/somos mortos/sois mortos/são mortos"},
                          Case{"eleger", false, "sou eleita/és eleita/é eleita/somos eleitas/sois eleitas/são eleitas"},
                          Case{"entregar", false, "sou entregue/és entregue/é entregue/somos entregues/sois entregues/são entregues"},
                          Case{"prender", true, "sou preso/és preso/é preso/somos presos/sois presos/são presos"},
                          Case{"acender", false, "sou acesa/és acesa/é acesa/somos acesas/sois acesas/são acesas"}}) {
        SCOPED_TRACE(c.verb);
        ASSERT_TRUE(conjugate(c.verb, c.masculine));
        EXPECT_EQ(row(0, 0), c.presente);
    }
    // These two checks depend on the loop before them: the current verb is still its last entry,
    // acender in the feminine. A case added at the end of that list would change what they read.
    EXPECT_EQ(engine->form(0, 4, 0).toStdString(), "tenho sido acesa");
    EXPECT_EQ(engine->form(3, 1, 0).toStdString(), "sido acesa");
    // Back to the active voice to see the other participle of the same verb: "tenho matado" with
    // ter, against "sou morto" in the loop above.
    buildPassive = false;
    ASSERT_TRUE(conjugate("matar"));
    EXPECT_EQ(engine->form(0, 4, 0).toStdString(), "tenho matado");
    buildPassive = true;
    ASSERT_TRUE(conjugate("fazer"));
    // No cell may be marked as irregular, although the active voice of the same verb has marks,
    // faço among them. The loops cover the whole table of marks, so a single leftover from an
    // active conjugation would fail.
    for (const auto& marks : result().irregularMarks)
        for (bool m : marks) EXPECT_FALSE(m);
    EXPECT_TRUE(buildPassive);
}

// The participle in the gerunds agrees with the plural persons, as in every
// other passive form; the gerund without a participle stays one form.
TEST_F(PortugueseEngineTest, GerundOfThePluralPersonsAgrees)
{
    // Each entry gives the verb, whether the passive is asked for, whether the subject is
    // masculine, the mode and tense, and the six persons. Two entries ask for a passive that is
    // not formed: lavar-se comes out as active reflexive forms and ir as a plain "indo". In the
    // real passives the break lies between persons 2 and 3, as in "sendo aceite" and "sendo
    // aceites".
    expectVoiceRows({
        {"ver", true, true, 4, 0, "sendo visto/sendo visto/sendo visto/sendo vistos/sendo vistos/sendo vistos"},
        {"ver", true, false, 4, 1, "tendo sido vista/tendo sido vista/tendo sido vista/"
                                   "tendo sido vistas/tendo sido vistas/tendo sido vistas"},
        {"aceitar", true, true, 4, 0, "sendo aceite/sendo aceite/sendo aceite/sendo aceites/sendo aceites/sendo aceites"},
        // Look-alikes that keep one form for every person (a reflexive verb
        // changes only its pronoun).
        {"ver", false, true, 4, 0, "vendo/vendo/vendo/vendo/vendo/vendo"},
        {"ver", false, false, 4, 1, "tendo visto/tendo visto/tendo visto/tendo visto/tendo visto/tendo visto"},
        {"lavar-se", true, false, 4, 0, "lavando-me/lavando-te/lavando-se/lavando-nos/lavando-vos/lavando-se"},
        {"lavar-se", false, true, 4, 1, "tendo-me lavado/tendo-te lavado/tendo-se lavado/"
                                        "tendo-nos lavado/tendo-vos lavado/tendo-se lavado"},
        {"ir", true, true, 4, 0, "indo/indo/indo/indo/indo/indo"},
    });
    // The table's single cell keeps the singular.
    ASSERT_TRUE(conjugateVoice("ver", true));
    // These result fields hold one string each, without a person, unlike the rows above. They must
    // match what persons 0 to 2 give, so the plural agreement may not leak into them.
    EXPECT_EQ(result().gerund.toStdString(), "sendo visto");
    EXPECT_EQ(result().compoundGerund.toStdString(), "tendo sido visto");
}

// Looks at the data beside the forms: the marks for irregular cells, and the pattern object with
// its stem, endings and irregular forms. The verbs are chosen to show an irregular verb that keeps
// a regular part, a regular one, and one with whole irregular forms.
TEST_F(PortugueseEngineTest, MarksAndPatternData)
{
    ASSERT_TRUE(conjugate("fazer"));
    // The first index is a row of the marks table and not a tense number: the perfeito is tense 4
    // elsewhere but row 3 here. Marks are set person by person, so faço is marked while fazes,
    // regular in the same tense, is not.
    EXPECT_TRUE(result().irregularMarks[0][0]);    // faço
    EXPECT_FALSE(result().irregularMarks[0][1]);   // fazes
    EXPECT_TRUE(result().irregularMarks[3][0]);    // fiz: the perfeito's row
    EXPECT_TRUE(result().irregularMarksNonFinite[3]);
    // The pattern object, filled on its first read after a conjugation.
    EXPECT_EQ(pattern().Description.toStdString(), "~fazer (irregular)");
    // An irregular cell holds the whole form, "faço", while a regular cell of the same tense is
    // described by its ending: "es", which added to faz gives fazes.
    EXPECT_EQ(pattern().IrregularForms[0][0][0].toStdString(), "faço");
    EXPECT_EQ(pattern().Endings[0][0][1].toStdString(), "es");

    ASSERT_TRUE(conjugate("falar"));
    // Stem and ending put together give the form: fal + amos is falamos. The description of a
    // regular verb is just its conjugation class.
    EXPECT_EQ(pattern().Stem.toStdString(), "fal");
    EXPECT_EQ(pattern().Description.toStdString(), "AR");
    EXPECT_EQ(pattern().Endings[0][0][3].toStdString(), "amos");
    // The participle has one form for all persons, yet its ending is found at person 4 too, so a
    // reader of the table can use any person index here without meeting an empty entry.
    EXPECT_EQ(pattern().Endings[3][1][4].toStdString(), "ado");
    // For a compound tense the ending is the auxiliary with its trailing space, and the participle
    // is not part of it: "terei " is followed by falado to make the form.
    EXPECT_EQ(pattern().Endings[0][6][0].toStdString(), "terei ");
    // The irregular-form table carries the participle even for this regular verb, while its
    // present tense entry is empty. A filled entry is therefore not proof that the verb is
    // irregular.
    EXPECT_EQ(pattern().IrregularForms[3][1][0].toStdString(), "falado");
    EXPECT_TRUE(pattern().IrregularForms[0][0][0].isEmpty());

    ASSERT_TRUE(conjugate("pôr"));
    // The opposite of falar: the ending is empty and the whole form "ponho" stands in the
    // irregular table, since it cannot be put together from a stem and a regular ending.
    EXPECT_TRUE(pattern().Endings[0][0][0].isEmpty());
    EXPECT_EQ(pattern().IrregularForms[0][0][0].toStdString(), "ponho");
    // Three kinds of answer are pinned down: a named pattern for pôr, the words "irregular verb"
    // for ser, and "-" for a regular verb. In each case the verb asked about is also the one just
    // conjugated, so keep the two together when adding a verb.
    EXPECT_EQ(engine->specials(QStringLiteral("pôr")).toStdString(), "~por/pôr");
    ASSERT_TRUE(conjugate("ser"));
    EXPECT_EQ(engine->specials(QStringLiteral("ser")).toStdString(), "irregular verb");
    ASSERT_TRUE(conjugate("falar"));
    EXPECT_EQ(engine->specials(QStringLiteral("falar")).toStdString(), "-");
}

// A model verb and the compounds of one lead to its help page; parar keeps
// its page although its forms are regular since 1990 (para, para!).
TEST_F(PortugueseEngineTest, ModelVerbsAndTheirCompoundsLeadToTheirHelpPages)
{
    struct Case { const char* verb; const char* topic; };
    // The topic is found from the language, the verb and the voice alone; nothing is conjugated in
    // this loop. Compounds go to the page of their base, desdar and redar to that of dar, while
    // enredar ends in the same letters as redar but belongs on the general page for -ar.
    for (const Case& c : {Case{"frigir", "IDH_por_frigir"}, Case{"descrer", "IDH_por_crer"}, Case{"desdar", "IDH_por_dar"},
                          Case{"redar", "IDH_por_dar"}, Case{"parar", "IDH_por_parar"}, Case{"enredar", "IDH_por_ar"}})
        EXPECT_EQ(funcGetPatternTopic(lgPor, QString::fromUtf8(c.verb), vcActive).toStdString(), c.topic) << c.verb;
    ASSERT_TRUE(conjugate("parar"));
    // Having a model of its own does not make a verb irregular: the engine names "parar" as the
    // model, yet not one cell may be marked.
    for (const auto& marks : result().irregularMarks)
        for (bool m : marks) EXPECT_FALSE(m);
}

TEST_F(PortugueseEngineTest, VerbsThatCannotBeConjugated)
{
    // The whole verb in capitals is refused, although "Lavar-se" with only its first letter raised
    // is accepted in the reflexive test. The leading space counts as part of the input too: "
    // falar" fails where "falar" succeeds.
    for (const char* verb : {"xyz", "PÔR", " falar"}) EXPECT_FALSE(conjugate(verb)) << verb;
}

// Present indicative and subjunctive of verbs whose stem vowel changes.
struct StemChangeCase {
    const char* verb;
    const char* model;        // the irregular model
    const char* presente;     // (0,0)
    const char* conjuntivo;   // (1,0)
};

// Takes the engine as a parameter, because a free function has no access to the fixture's members.
// N is deduced from the array, so cases can be added without keeping a count. A failed ASSERT
// leaves only this helper: the remaining cases are skipped, but the calling test continues after
// the call.
template <size_t N>
void expectStemChanges(TEngine& engine, bool passive, const StemChangeCase (&cases)[N])
{
    for (const StemChangeCase& c : cases) {
        // A fresh request for each verb; only the verb and the voice are filled in, and the other
        // fields keep their defaults, so nothing carries over from the previous case.
        TConjugationRequest request;
        request.verb = QString::fromUtf8(c.verb);
        request.voice = voiceOf(passive);
        ASSERT_TRUE(engine.conjugate(request).ok) << c.verb;
        EXPECT_EQ(engine.result().irregularModel.toStdString(), c.model) << c.verb;
        QStringList presente, conjuntivo;
        // Both rows are collected in the same pass and joined in the table's notation. The list is
        // rebuilt for each verb, and a person without a form adds its "-", which keeps the six
        // positions aligned.
        for (int p = 0; p < PersonCount; ++p) {
            presente << engine.form(0, 0, p);
            conjuntivo << engine.form(1, 0, p);
        }
        EXPECT_EQ(presente.join(QLatin1Char('/')).toStdString(), c.presente) << c.verb;
        EXPECT_EQ(conjuntivo.join(QLatin1Char('/')).toStdString(), c.conjuntivo) << c.verb;
    }
}

// The o of cobrir, dormir, engolir and tossir and their compounds becomes u
// before a and o; every other -ir verb keeps it (colores, explodes; the eu
// form of the present is one that colorir and explodir lack).
TEST_F(PortugueseEngineTest, OBecomesUOnlyInTheVerbsThatTakeIt)
{
    // In dormir the o turns into u in durmo and throughout durma, durmas, and stays before e and
    // i: dormes, dormimos. The verbs with model "-" lack the eu form, and the whole present
    // subjunctive is missing with it, so their second row is six dashes and not a row of regular
    // forms.
    const StemChangeCase cases[] = {
        {"dormir", "~ir (o,u)", "durmo/dormes/dorme/dormimos/dormis/dormem", "durma/durmas/durma/durmamos/durmais/durmam"},
        {"tossir", "~ir (o,u)", "tusso/tosses/tosse/tossimos/tossis/tossem", "tussa/tussas/tussa/tussamos/tussais/tussam"},
        {"engolir", "~ir (o,u)", "engulo/engoles/engole/engolimos/engolis/engolem", "engula/engulas/engula/engulamos/engulais/engulam"},
        {"recobrir", "~ir (o,u)", "recubro/recobres/recobre/recobrimos/recobris/recobrem", "recubra/recubras/recubra/recubramos/recubrais/recubram"},
        {"colorir", "-", "-/colores/colore/colorimos/coloris/colorem", "-/-/-/-/-/-"},
        {"explodir", "-", "-/explodes/explode/explodimos/explodis/explodem", "-/-/-/-/-/-"},
        {"demolir", "-", "-/demoles/demole/demolimos/demolis/demolem", "-/-/-/-/-/-"},
        {"abolir", "-", "-/aboles/abole/abolimos/abolis/abolem", "-/-/-/-/-/-"},
    };
    // The test leaves buildPassive untouched, and the expected rows are active forms.
    expectStemChanges(*engine, buildPassive, cases);
}

// The compounds of vestir, and of the other verbs of the stem-change lists,
// change their stem like the verb they are built on.
TEST_F(PortugueseEngineTest, CompoundsChangeTheirStemLikeTheirBase)
{
    // The two e patterns differ in reach. Under "e..ir 2" the i appears before o and a only:
    // reinvisto, but reinvestes. Under "e..ir 1" it also covers tu, ele and eles: desprevino,
    // desprevines, desprevinem, with desprevenimos unchanged. Refugir combines two rules: g
    // becomes j before o and a (refujo), and u becomes o in refoges and refogem.
    const StemChangeCase cases[] = {
        {"reinvestir", "e..ir 2", "reinvisto/reinvestes/reinveste/reinvestimos/reinvestis/reinvestem", "reinvista/reinvistas/reinvista/reinvistamos/reinvistais/reinvistam"},
        {"desinvestir", "e..ir 2", "desinvisto/desinvestes/desinveste/desinvestimos/desinvestis/desinvestem", "desinvista/desinvistas/desinvista/desinvistamos/desinvistais/desinvistam"},
        {"desvestir", "e..ir 2", "desvisto/desvestes/desveste/desvestimos/desvestis/desvestem", "desvista/desvistas/desvista/desvistamos/desvistais/desvistam"},
        {"travestir", "e..ir 2", "travisto/travestes/traveste/travestimos/travestis/travestem", "travista/travistas/travista/travistamos/travistais/travistam"},
        {"dissentir", "e..ir 2", "dissinto/dissentes/dissente/dissentimos/dissentis/dissentem", "dissinta/dissintas/dissinta/dissintamos/dissintais/dissintam"},
        {"reinserir", "e..ir 2", "reinsiro/reinseres/reinsere/reinserimos/reinseris/reinserem", "reinsira/reinsiras/reinsira/reinsiramos/reinsirais/reinsiram"},
        {"indeferir", "e..ir 2", "indefiro/indeferes/indefere/indeferimos/indeferis/indeferem", "indefira/indefiras/indefira/indefiramos/indefirais/indefiram"},
        {"desprevenir", "e..ir 1", "desprevino/desprevines/desprevine/desprevenimos/desprevenis/desprevinem", "desprevina/desprevinas/desprevina/desprevinamos/desprevinais/desprevinam"},
        {"refugir", "~gir, ~ir (u,o)", "refujo/refoges/refoge/refugimos/refugis/refogem", "refuja/refujas/refuja/refujamos/refujais/refujam"},
        {"antevir", "~vir", "antevenho/antevéns/antevém/antevimos/antevindes/antevêm", "antevenha/antevenhas/antevenha/antevenhamos/antevenhais/antevenham"},
    };
    expectStemChanges(*engine, buildPassive, cases);
}

TEST_F(PortugueseEngineTest, ListsSwitchPatternsOn)
{
    // Without the lists, ter and odiar are regular.
    portugueseData().sectionLists = TSectionLists(SectionCountPor);
    // With the lists emptied nothing ties ter to its pattern, so the regular rule applies: the
    // stem t plus the ending o gives "to". The nonsense form is the point, as it proves that the
    // irregular forms depend on the lists.
    ASSERT_TRUE(conjugate("ter"));
    EXPECT_EQ(result().irregularModel.toStdString(), "-");
    EXPECT_EQ(engine->form(0, 0, 0).toStdString(), "to");
    ASSERT_TRUE(conjugate("odiar"));
    EXPECT_EQ(engine->form(0, 0, 0).toStdString(), "odio");
    // Loads the settings again and so brings the lists back, which turns odio into odeio. The
    // lists were emptied in data that lies outside the fixture, so the reload also keeps that
    // change from outliving this test.
    procLoadSettingsPor();
    ASSERT_TRUE(conjugate("odiar"));
    EXPECT_EQ(engine->form(0, 0, 0).toStdString(), "odeio");
}

// The function returns a vowel and writes its position, counted from 1, to the second argument.
// Only e, o and u come back as letters: serv gives "e" at 2, while part and corri end their search
// on a or i and give "-" with the position, 2 and 5. Without any vowel, as in xyz, the text is
// empty and the position is 1.
TEST(PortugueseEngine, LastStemVowel)
{
    struct Case { const char* stem; const char* vowel; int pos; };
    for (const Case& c : {Case{"serv", "e", 2}, Case{"dorm", "o", 2}, Case{"sub", "u", 2}, Case{"part", "-", 2},
                          Case{"corri", "-", 5}, Case{"xyz", "", 1}}) {
        // Starts from a value that no case expects, so a call that forgot to write the position
        // would fail the comparison instead of passing with a leftover.
        int pos = 99;
        EXPECT_EQ(funcLastStemVowelPor(QString::fromUtf8(c.stem), pos).toStdString(), c.vowel) << c.stem;
        EXPECT_EQ(pos, c.pos) << c.stem;
    }
    // An empty stem is the one case in which the position is not written: the 7 put in beforehand
    // must still be there afterwards.
    int pos = 7;
    EXPECT_TRUE(funcLastStemVowelPor(QString(), pos).isEmpty());
    EXPECT_EQ(pos, 7);
}

// Fills caption slots with leftovers before the Portuguese names are set, to show that the
// initialisation clears the slots it has no name for. Otherwise the captions of a language used
// earlier could remain on display.
TEST(PortugueseEngine, Captions)
{
    TCaptions stale;
    // Column 7 of each mode, and mode 6 below, are slots for which Portuguese has no caption, so
    // they must come back empty. Slots that do get a name would prove nothing here, because they
    // are overwritten in any case.
    for (int m = 0; m < ModeCount; ++m) stale.tenses[m][7] = QStringLiteral("stale");
    stale.modes[6] = QStringLiteral("stale");
    setCaptions(stale);
    procInitTablesPor();
    EXPECT_EQ(modeNames()[1].toStdString(), "Conjuntivo");
    EXPECT_EQ(tenseNames()[1][3].toStdString(), "Pret. Mais-Que-Perf. Comp.");
    EXPECT_EQ(tenseNames()[3][0].toStdString(), "Particípio");
    for (int m = 0; m < ModeCount; ++m) EXPECT_TRUE(tenseNames()[m][7].isEmpty());
    EXPECT_TRUE(modeNames()[6].isEmpty());
    // The same initialisation also sets up the lists of model verbs and model endings; one entry
    // of each is checked at a fixed index, so inserting an entry before it calls for a change
    // here.
    EXPECT_EQ(portugueseData().modelVerbs[0].toStdString(), "abrir");
    EXPECT_EQ(portugueseData().modelEndings[6].toStdString(), "pôr");
}

// A modal verb, and ter or haver with "que", give no order of their own:
// their imperative is empty ("tem que" is no imperative); nor do acontecer,
// custar and nascer. The verbs behind them, the verbs
// built on them and the expressions with another complement keep theirs.
TEST_F(PortugueseEngineTest, ModalVerbsAndTerQueHaveNoImperative)
{
    // The entries work in pairs that differ in one respect. A complement decides between "ter
    // que", "ter fome" or "ter sede", which are empty, and "ter medo", which is not; the pronoun
    // decides between chamar-se and chamar; a prefix separates valer from equivaler and nascer
    // from renascer. A rule that matched only the verb, or only its ending, would fail one side of
    // such a pair.
    expectRowCases({
        {"ter que", 5, 0, "-/-/-/-/-/-"},
        {"haver que", 5, 0, "-/-/-/-/-/-"},
        {"poder", 5, 0, "-/-/-/-/-/-"},
        {"dever", 5, 0, "-/deve/deva/devamos/devei/devam"},   // não devas nada a ninguém
        // nor the verbs whose subject undergoes them unasked
        {"acontecer", 5, 0, "-/-/-/-/-/-"},
        {"ocorrer", 5, 0, "-/ocorre/ocorra/ocorramos/ocorrei/ocorram"},   // ocorre aos feridos (acudir)
        {"custar", 5, 0, "-/-/-/-/-/-"},
        {"nascer", 5, 0, "-/-/-/-/-/-"},
        {"valer", 5, 0, "-/-/-/-/-/-"},
        {"chamar-se", 5, 0, "-/-/-/-/-/-"},
        {"ter fome", 5, 0, "-/-/-/-/-/-"},
        {"ter sede", 5, 0, "-/-/-/-/-/-"},
        {"chamar", 5, 0, "-/chama/chame/chamemos/chamai/chamem"},
        {"lavar-se", 5, 0, "-/lava-te/lave-se/lavemo-nos/lavai-vos/lavem-se"},
        {"equivaler", 5, 0, "-/equivale/equivalha/equivalhamos/equivalei/equivalham"},
        {"renascer", 5, 0, "-/renasce/renasça/renasçamos/renascei/renasçam"},
        {"ter", 5, 0, "-/tem/tenha/tenhamos/tende/tenham"},
        {"ter medo", 5, 0, "-/tem medo/tenha medo/tenhamos medo/tende medo/tenham medo"},
        {"querer", 5, 0, "-/quer/queira/queiramos/querei/queiram"},
        {"pôr", 5, 0, "-/põe/ponha/ponhamos/ponde/ponham"},
    });
    // the "-" cells carry no irregular mark, though the model of ter marks them
    for (const char* verb : {"ter que", "poder"}) {
        // MarkRowPor translates the imperative into its row of the marks table, which is numbered
        // differently from modes and tenses; a plain mode or tense index would read another row.
        ASSERT_TRUE(conjugate(verb));
        for (bool m : result().irregularMarks[MarkRowPor[spImperativo]]) EXPECT_FALSE(m) << verb;
    }
    // The counterpart of the loop above: ter alone keeps its imperative, and the mark for "tem" is
    // set. Without this check the loop would also pass if the imperative row were never marked for
    // any verb.
    ASSERT_TRUE(conjugate("ter"));
    EXPECT_TRUE(result().irregularMarks[MarkRowPor[spImperativo]][1]);
}
