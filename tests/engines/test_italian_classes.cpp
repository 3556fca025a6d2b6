// The Italian engine over the verbs its settings lists do not name: each
// class conjugated by its rule, and the look-alikes beside it unchanged.
// Forms checked against a standard grammar of Italian conjugation.
#include "engines/italian.h"
#include "tests/engines/engine_fixture.h"

namespace {

class ItalianClassesTest : public EngineTest<lgIta> {};

// Most -ire verbs insert -isc-: those whose base is listed and those of no
// family without it. The verbs without -isc- keep their forms.
TEST_F(ItalianClassesTest, IreVerbsInsertIscUnlessTheyBelongToThePlainOnes)
{
    expectRowCases({
        {"riabbellire", 0, 0, "riabbellisco/riabbellisci/riabbellisce/riabbelliamo/riabbellite/riabbelliscono"},
        {"ritrasferire", 1, 0, "ritrasferisca/ritrasferisca/ritrasferisca/ritrasferiamo/ritrasferiate/ritrasferiscano"},
        {"imbufalire", 0, 0, "imbufalisco/imbufalisci/imbufalisce/imbufaliamo/imbufalite/imbufaliscono"},
        {"inferocire", 5, 0, "-/inferocisci/inferocisca/inferociamo/inferocite/inferociscano"},
        {"irrugginire", 0, 0, "irrugginisco/irrugginisci/irrugginisce/irrugginiamo/irrugginite/irrugginiscono"},
        // Without -isc-.
        {"dormire", 0, 0, "dormo/dormi/dorme/dormiamo/dormite/dormono"},
        {"investire", 0, 0, "investo/investi/investe/investiamo/investite/investono"},
        {"proseguire", 0, 0, "proseguo/prosegui/prosegue/proseguiamo/proseguite/proseguono"},
        {"avvertire", 0, 0, "avverto/avverti/avverte/avvertiamo/avvertite/avvertono"},
        {"acconsentire", 0, 0, "acconsento/acconsenti/acconsente/acconsentiamo/acconsentite/acconsentono"},
        {"ribollire", 0, 0, "ribollo/ribolli/ribolle/ribolliamo/ribollite/ribollono"},
        {"rifuggire", 0, 0, "rifuggo/rifuggi/rifugge/rifuggiamo/rifuggite/rifuggono"},
        {"partire", 0, 0, "parto/parti/parte/partiamo/partite/partono"},
        {"nutrire", 0, 0, "nutro/nutri/nutre/nutriamo/nutrite/nutrono"},
        {"riaprire", 0, 0, "riapro/riapri/riapre/riapriamo/riaprite/riaprono"},
        {"convenire", 0, 0, "convengo/convieni/conviene/conveniamo/convenite/convengono"},
        {"assalire", 0, 0, "assalgo/assali/assale/assaliamo/assalite/assalgono"},
        {"riuscire", 0, 0, "riesco/riesci/riesce/riusciamo/riuscite/riescono"},
    });
}

// A prefixed verb follows its base: the -dere verbs of [DERE], the whole
// irregular verbs, the compounds of fare and sapere. Words that only end
// like a base (predare, prestare, ardire) keep their own forms.
TEST_F(ItalianClassesTest, PrefixedVerbsFollowTheirBase)
{
    expectRowCases({
        {"riescludere", 0, 3, "riesclusi/riescludesti/riescluse/riescludemmo/riescludeste/riesclusero"},
        {"autoescludere", 0, 4, "ho autoescluso/hai autoescluso/ha autoescluso/abbiamo autoescluso/"
                                "avete autoescluso/hanno autoescluso"},
        {"scuocere", 0, 0, "scuocio/scuoci/scuoce/scuociamo/scuocete/scuociono"},
        {"scuocere", 0, 3, "scossi/scuocesti/scosse/scuocemmo/scuoceste/scossero"},
        {"ridiscutere", 0, 3, "ridiscussi/ridiscutesti/ridiscusse/ridiscutemmo/ridiscuteste/ridiscussero"},
        {"malvolere", 0, 0, "malvoglio/malvuoi/malvuole/malvogliamo/malvolete/malvogliono"},
        {"strabenedire", 0, 0, "strabenedico/strabenedici/strabenedice/strabenediciamo/strabenedite/strabenedicono"},
        {"riassuefare", 0, 0, "riassuefaccio/riassuefai/riassuefà/riassuefacciamo/riassuefate/riassuefanno"},
        {"risapere", 0, 0, "risò/risai/risà/risappiamo/risapete/risanno"},
        // Look-alikes.
        {"predare", 0, 0, "predo/predi/preda/prediamo/predate/predano"},
        {"prestare", 0, 0, "presto/presti/presta/prestiamo/prestate/prestano"},
        {"costare", 0, 3, "costai/costasti/costò/costammo/costaste/costarono"},
        {"ardire", 0, 0, "ardisco/ardisci/ardisce/ardiamo/ardite/ardiscono"},
        {"inaridire", 0, 0, "inaridisco/inaridisci/inaridisce/inaridiamo/inaridite/inaridiscono"},
        {"tuffare", 0, 0, "tuffo/tuffi/tuffa/tuffiamo/tuffate/tuffano"},
        {"credere", 0, 4, "ho creduto/hai creduto/ha creduto/abbiamo creduto/avete creduto/hanno creduto"},
    });
}

// The participles: vendere's compounds stay regular, those of pendere
// do not; spandere has spanto, espandere espanso; a verb without
// participle has no compound tenses.
TEST_F(ItalianClassesTest, ParticiplesOfTheirOwn)
{
    expectRowCases({
        {"prevendere", 0, 4, "ho prevenduto/hai prevenduto/ha prevenduto/abbiamo prevenduto/avete prevenduto/"
                             "hanno prevenduto"},
        {"dipendere", 0, 3, "dipesi/dipendesti/dipese/dipendemmo/dipendeste/dipesero"},
        {"spandere", 0, 4, "ho spanto/hai spanto/ha spanto/abbiamo spanto/avete spanto/hanno spanto"},
        {"espandere", 0, 4, "ho espanso/hai espanso/ha espanso/abbiamo espanso/avete espanso/hanno espanso"},
        {"competere", 0, 4, "-/-/-/-/-/-"},
        {"competere", 0, 0, "competo/competi/compete/competiamo/competete/competono"},
        {"vertere", 0, 4, "-/-/-/-/-/-"},
        {"svolvere", 0, 4, "ho svolto/hai svolto/ha svolto/abbiamo svolto/avete svolto/hanno svolto"},
        {"introvertere", 0, 4, "ho introverso/hai introverso/ha introverso/abbiamo introverso/avete introverso/"
                               "hanno introverso"},
        {"urgere", 0, 3, "-/-/-/-/-/-"},
        {"urgere", 0, 0, "urgo/urgi/urge/urgiamo/urgete/urgono"},
        {"fingere", 0, 3, "finsi/fingesti/finse/fingemmo/fingeste/finsero"},
    });
}

// riavere and riessere go as avere and essere, malfare as fare; the verbs
// that only end like them (ritessere, calatafare) stay regular.
TEST_F(ItalianClassesTest, CompoundsOfAvereEssereAndFareGoAsTheirBase)
{
    expectRowCases({
        {"riavere", 0, 0, "riò/riai/rià/riabbiamo/riavete/rianno"},
        {"riavere", 0, 2, "riavrò/riavrai/riavrà/riavremo/riavrete/riavranno"},
        {"riavere", 0, 3, "riebbi/riavesti/riebbe/riavemmo/riaveste/riebbero"},
        {"riavere", 1, 0, "riabbia/riabbia/riabbia/riabbiamo/riabbiate/riabbiano"},
        {"riavere", 0, 4, "ho riavuto/hai riavuto/ha riavuto/abbiamo riavuto/avete riavuto/hanno riavuto"},
        {"riessere", 0, 0, "risono/risei/riè/risiamo/risiete/risono"},
        {"riessere", 0, 3, "rifui/rifosti/rifù/rifummo/rifoste/rifurono"},
        {"riessere", 2, 0, "risarei/risaresti/risarebbe/risaremmo/risareste/risarebbero"},
        {"riessere", 0, 4, "sono ristato/sei ristato/è ristato/siamo ristati/siete ristati/sono ristati"},
        {"malfare", 0, 0, "malfaccio/malfai/malfà/malfacciamo/malfate/malfanno"},
        {"malfare", 0, 3, "malfeci/malfacesti/malfece/malfacemmo/malfaceste/malfecero"},
        {"malfare", 0, 4, "ho malfatto/hai malfatto/ha malfatto/abbiamo malfatto/avete malfatto/hanno malfatto"},
        // Look-alikes.
        {"avere", 0, 0, "ho/hai/ha/abbiamo/avete/hanno"},
        {"ritessere", 0, 0, "ritesso/ritessi/ritesse/ritessiamo/ritessete/ritessono"},
        {"ritessere", 0, 4, "ho ritessuto/hai ritessuto/ha ritessuto/abbiamo ritessuto/avete ritessuto/hanno ritessuto"},
        {"calatafare", 0, 0, "calatafo/calatafi/calatafa/calatafiamo/calatafate/calatafano"},
        {"maltrattare", 0, 3, "maltrattai/maltrattasti/maltrattò/maltrattammo/maltrattaste/maltrattarono"},
    });
}

// The strong passato remoto and participle of rare verbs, beside the
// common verbs they are built like; propendere has propesi and propeso,
// and the regular forms beside them.
TEST_F(ItalianClassesTest, StrongFormsOfRareVerbs)
{
    expectRowCases({
        {"acchiudere", 0, 3, "acchiusi/acchiudesti/acchiuse/acchiudemmo/acchiudeste/acchiusero"},
        {"acchiudere", 0, 4, "ho acchiuso/hai acchiuso/ha acchiuso/abbiamo acchiuso/avete acchiuso/hanno acchiuso"},
        {"ascondere", 0, 3, "ascosi/ascondesti/ascose/ascondemmo/ascondeste/ascosero"},
        {"ascondere", 0, 4, "ho ascoso, ho ascosto/hai ascoso, hai ascosto/ha ascoso, ha ascosto/"
                            "abbiamo ascoso, abbiamo ascosto/avete ascoso, avete ascosto/hanno ascoso, hanno ascosto"},
        {"detrudere", 0, 3, "detrusi/detrudesti/detruse/detrudemmo/detrudeste/detrusero"},
        {"detrudere", 3, 1, "detruso/detruso/detruso/detruso/detruso/detruso"},
        {"crocefiggere", 0, 3, "crocefissi/crocefiggesti/crocefisse/crocefiggemmo/crocefiggeste/crocefissero"},
        {"crocefiggere", 0, 4, "ho crocefisso/hai crocefisso/ha crocefisso/abbiamo crocefisso/avete crocefisso/"
                               "hanno crocefisso"},
        {"propendere", 0, 3, "propesi, propendei/propendesti/propese, propendé/propendemmo/propendeste/"
                             "propesero, propenderono"},
        {"propendere", 3, 1, "propeso, propenso/propeso, propenso/propeso, propenso/propeso, propenso/"
                             "propeso, propenso/propeso, propenso"},
        // Look-alikes.
        {"nascondere", 0, 4, "ho nascosto/hai nascosto/ha nascosto/abbiamo nascosto/avete nascosto/hanno nascosto"},
        {"chiudere", 0, 3, "chiusi/chiudesti/chiuse/chiudemmo/chiudeste/chiusero"},
        {"intrudere", 3, 1, "intruso/intruso/intruso/intruso/intruso/intruso"},
        {"crocifiggere", 3, 1, "crocifisso/crocifisso/crocifisso/crocifisso/crocifisso/crocifisso"},
        {"sconfiggere", 3, 1, "sconfitto/sconfitto/sconfitto/sconfitto/sconfitto/sconfitto"},
        {"dipendere", 3, 1, "dipeso/dipeso/dipeso/dipesi/dipesi/dipesi"},
        {"pendere", 0, 4, "ho penduto/hai penduto/ha penduto/abbiamo penduto/avete penduto/hanno penduto"},
    });
}

// trasparire and disparire go like apparire in every form (traspare,
// dispaiono, sono disparso); sparire takes -isc-.
TEST_F(ItalianClassesTest, ParireVerbsGoLikeApparire)
{
    expectRowCases({
        {"trasparire", 0, 0, "traspaio/traspari/traspare/traspariamo/trasparite/traspaiono"},
        {"trasparire", 1, 0, "traspaia/traspaia/traspaia/traspariamo/traspariate/traspaiano"},
        {"trasparire", 5, 0, "-/traspari/traspaia/traspariamo/trasparite/traspaiano"},
        {"disparire", 0, 0, "dispaio/dispari/dispare/dispariamo/disparite/dispaiono"},
        {"disparire", 0, 4, "sono disparso/sei disparso/è disparso/siamo disparsi/siete disparsi/sono disparsi"},
        {"apparire", 0, 0, "appaio/appari/appare/appariamo/apparite/appaiono"},
        // Look-alikes.
        {"sparire", 0, 0, "sparisco/sparisci/sparisce/spariamo/sparite/spariscono"},
        {"scomparire", 0, 0, "scompaio/scompari/scompare/scompariamo/scomparite/scompaiono"},
    });
}

// Verbs that have no participle have no compound tenses either: no form is
// made up for them; the verbs they look like keep theirs.
TEST_F(ItalianClassesTest, VerbsWithoutParticipleInventNone)
{
    expectRowCases({
        {"recere", 3, 1, "-/-/-/-/-/-"},
        {"recere", 0, 4, "-/-/-/-/-/-"},
        {"recere", 0, 0, "reco/reci/rece/reciamo/recete/recono"},
        {"lucere", 0, 5, "-/-/-/-/-/-"},
        {"lucere", 1, 2, "-/-/-/-/-/-"},
        {"lucere", 0, 1, "lucevo/lucevi/luceva/lucevamo/lucevate/lucevano"},
        {"vigere", 0, 3, "-/-/-/-/-/-"},
        {"vigere", 2, 1, "-/-/-/-/-/-"},
        {"vigere", 0, 0, "vigo/vigi/vige/vigiamo/vigete/vigono"},
        {"tangere", 0, 6, "-/-/-/-/-/-"},
        {"tangere", 3, 1, "-/-/-/-/-/-"},
        {"tangere", 0, 3, "tansi/tangesti/tanse/tangemmo/tangeste/tansero"},
        // Look-alikes.
        {"tacere", 0, 4, "ho taciuto/hai taciuto/ha taciuto/abbiamo taciuto/avete taciuto/hanno taciuto"},
        {"piangere", 0, 4, "ho pianto/hai pianto/ha pianto/abbiamo pianto/avete pianto/hanno pianto"},
        {"fingere", 3, 1, "finto/finto/finto/finto/finto/finto"},
        {"cuocere", 3, 1, "cotto/cotto/cotto/cotto/cotto/cotto"},
    });
}

// trasalire takes -isc-; salire and assalire do not.
TEST_F(ItalianClassesTest, TrasalireTakesIsc)
{
    expectRowCases({
        {"trasalire", 0, 0, "trasalisco/trasalisci/trasalisce/trasaliamo/trasalite/trasaliscono"},
        {"salire", 0, 0, "salgo/sali/sale/saliamo/salite/salgono"},
        {"assalire", 0, 0, "assalgo/assali/assale/assaliamo/assalite/assalgono"},
    });
}

// Verbs of growing, ageing, fading, dying and leaving one's country take essere;
// those with a transitive use too take avere beside it (ha cresciuto tre figli,
// ha salito le scale); correre takes avere first, essere beside it (è corso a
// casa).
TEST_F(ItalianClassesTest, VerbsOfChangeOfStateTakeEssere)
{
    expectRowCases({
        {"crescere", 0, 4,
         "sono cresciuto, ho cresciuto/sei cresciuto, hai cresciuto/è cresciuto, ha cresciuto/siamo cresciuti, "
         "abbiamo cresciuto/siete cresciuti, avete cresciuto/sono cresciuti, hanno cresciuto"},
        {"invecchiare", 0, 4,
         "sono invecchiato, ho invecchiato/sei invecchiato, hai invecchiato/è invecchiato, ha invecchiato/siamo "
         "invecchiati, abbiamo invecchiato/siete invecchiati, avete invecchiato/sono invecchiati, hanno invecchiato"},
        {"emigrare", 0, 4, "sono emigrato/sei emigrato/è emigrato/siamo emigrati/siete emigrati/sono emigrati"},
        {"ingiallire", 0, 4,
         "sono ingiallito/sei ingiallito/è ingiallito/siamo ingialliti/siete ingialliti/sono ingialliti"},
        {"tramontare", 0, 4,
         "sono tramontato/sei tramontato/è tramontato/siamo tramontati/siete tramontati/sono tramontati"},
        {"precipitare", 0, 4,
         "sono precipitato, ho precipitato/sei precipitato, hai precipitato/è precipitato, ha precipitato/siamo "
         "precipitati, abbiamo precipitato/siete precipitati, avete precipitato/sono precipitati, hanno precipitato"},
        {"sfiorire", 0, 4, "sono sfiorito/sei sfiorito/è sfiorito/siamo sfioriti/siete sfioriti/sono sfioriti"},
        {"lievitare", 0, 4,
         "sono lievitato/sei lievitato/è lievitato/siamo lievitati/siete lievitati/sono lievitati"},
        {"decedere", 0, 4, "sono deceduto/sei deceduto/è deceduto/siamo deceduti/siete deceduti/sono deceduti"},
        {"salire", 0, 4,
         "sono salito, ho salito/sei salito, hai salito/è salito, ha salito/siamo saliti, abbiamo salito/siete saliti, "
         "avete salito/sono saliti, hanno salito"},
        {"scendere", 0, 4,
         "sono sceso, ho sceso/sei sceso, hai sceso/è sceso, ha sceso/siamo scesi, abbiamo sceso/siete scesi, avete "
         "sceso/sono scesi, hanno sceso"},
        {"correre", 0, 4,
         "ho corso, sono corso/hai corso, sei corso/ha corso, è corso/abbiamo corso, siamo corsi/avete corso, siete "
         "corsi/hanno corso, sono corsi"},
    });
}

// A ri- compound of a verb with essere takes essere too, and fiorire goes as
// rifiorire and sfiorire; ri- before a verb with avere, or before one with
// both auxiliaries, keeps avere unless it is listed itself (ricorrere, è
// ricorso, beside rincorrere, ha rincorso). The prefixed verbs of coming in,
// growing less, being and flowing take essere as their intransitive bases do;
// their transitive look-alikes keep avere, and so does rispettare beside
// spettare.
TEST_F(ItalianClassesTest, CompoundsOfEssereVerbsTakeEssere)
{
    expectRowCases({
        {"ricorrere", 0, 4, "sono ricorso/sei ricorso/è ricorso/siamo ricorsi/siete ricorsi/sono ricorsi"},
        {"subentrare", 2, 1,
         "sarei subentrato/saresti subentrato/sarebbe subentrato/saremmo subentrati/sareste subentrati/"
         "sarebbero subentrati"},
        {"decrescere", 0, 4,
         "sono decresciuto/sei decresciuto/è decresciuto/siamo decresciuti/siete decresciuti/sono decresciuti"},
        {"coesistere", 0, 5,
         "ero coesistito/eri coesistito/era coesistito/eravamo coesistiti/eravate coesistiti/erano coesistiti"},
        {"spiacere", 0, 4, "sono spiaciuto/sei spiaciuto/è spiaciuto/siamo spiaciuti/siete spiaciuti/sono spiaciuti"},
        {"spettare", 0, 4, "sono spettato/sei spettato/è spettato/siamo spettati/siete spettati/sono spettati"},
        {"rifluire", 0, 4, "sono rifluito/sei rifluito/è rifluito/siamo rifluiti/siete rifluiti/sono rifluiti"},
        {"soccorrere", 0, 4,
         "ho soccorso/hai soccorso/ha soccorso/abbiamo soccorso/avete soccorso/hanno soccorso"},
        {"percorrere", 0, 4,
         "ho percorso/hai percorso/ha percorso/abbiamo percorso/avete percorso/hanno percorso"},
        {"accentrare", 0, 4,
         "ho accentrato/hai accentrato/ha accentrato/abbiamo accentrato/avete accentrato/hanno accentrato"},
        {"rispettare", 0, 4,
         "ho rispettato/hai rispettato/ha rispettato/abbiamo rispettato/avete rispettato/hanno rispettato"},
        {"ridiventare", 0, 4,
         "sono ridiventato/sei ridiventato/è ridiventato/siamo ridiventati/siete ridiventati/sono ridiventati"},
        {"ricrescere", 1, 3,
         "fossi ricresciuto/fossi ricresciuto/fosse ricresciuto/fossimo ricresciuti/foste ricresciuti/"
         "fossero ricresciuti"},
        {"ripartire", 0, 4, "sono ripartito/sei ripartito/è ripartito/siamo ripartiti/siete ripartiti/sono ripartiti"},
        {"fiorire", 0, 4, "sono fiorito/sei fiorito/è fiorito/siamo fioriti/siete fioriti/sono fioriti"},
        {"rifiorire", 0, 4, "sono rifiorito/sei rifiorito/è rifiorito/siamo rifioriti/siete rifioriti/sono rifioriti"},
        {"rincorrere", 0, 4, "ho rincorso/hai rincorso/ha rincorso/abbiamo rincorso/avete rincorso/hanno rincorso"},
        {"ripassare", 0, 4,
         "ho ripassato, sono ripassato/hai ripassato, sei ripassato/ha ripassato, è ripassato/"
         "abbiamo ripassato, siamo ripassati/avete ripassato, siete ripassati/hanno ripassato, sono ripassati"},
        {"rimandare", 0, 4,
         "ho rimandato/hai rimandato/ha rimandato/abbiamo rimandato/avete rimandato/hanno rimandato"},
        {"riportare", 0, 4,
         "ho riportato/hai riportato/ha riportato/abbiamo riportato/avete riportato/hanno riportato"},
    });
}

// A verb with a transitive use (avere) and an intransitive one (essere) is
// named with both auxiliaries.
TEST_F(ItalianClassesTest, VerbsWithBothAuxiliariesAreNamedSo)
{
    struct Case {
        const char* verb;
        const char* auxiliary;
    };
    for (const Case& c : {Case{"scorrere", "avere/essere"}, Case{"rivivere", "avere/essere"},
                          Case{"calare", "avere/essere"}, Case{"seguire", "avere/essere"}, Case{"slittare", "essere/avere"},
                          Case{"sovvenire", "avere/essere"}, Case{"soccorrere", "avere"}}) {
        ASSERT_TRUE(conjugate(c.verb)) << c.verb;
        EXPECT_EQ(u8(result().auxiliary), c.auxiliary) << c.verb;
    }
}

} // namespace
