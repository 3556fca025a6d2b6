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

// trasalire takes -isc-; salire and assalire do not.
TEST_F(ItalianClassesTest, TrasalireTakesIsc)
{
    expectRowCases({
        {"trasalire", 0, 0, "trasalisco/trasalisci/trasalisce/trasaliamo/trasalite/trasaliscono"},
        {"salire", 0, 0, "salgo/sali/sale/saliamo/salite/salgono"},
        {"assalire", 0, 0, "assalgo/assali/assale/assaliamo/assalite/assalgono"},
    });
}

} // namespace
