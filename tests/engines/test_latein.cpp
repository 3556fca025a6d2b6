// Latin engine: the forms of every class and voice, deponents and
// semi-deponents, the irregular verbs and families, the settings entries,
// the messages, the accessors and the pattern object.
#include "appcore/routines.h"
#include "engines/kit_rowmeaning.h"
#include "engines/latein.h"
#include "platform/textfile.h"
#include "tests/engines/engine_fixture.h"

#include <set>

namespace {

class LatinEngineTest : public EngineTest<lgLat> {
protected:
    // Present participle, future participle, perfect participle singular and
    // plural, gerund, gerundive, supine I and II.
    std::string nonFinite() const
    {
        return u8(QStringList{engine->form(3, 0, 0), engine->form(3, 1, 0), engine->form(3, 2, 0),
                              engine->form(3, 2, 3), engine->form(4, 0, 0), engine->form(4, 1, 0),
                              engine->form(6, 0, 0), engine->form(6, 1, 0)}
                      .join(QLatin1Char('|')));
    }
    TLatinEngine& latinEngine() { return static_cast<TLatinEngine&>(*engine); }
};

struct RowCase {
    const char* verb;
    bool passive;
    bool masculine;
    TMode mode;
    TTense tense;
    const char* forms;
};

// Rows of every class and kind of verb, active and passive, checked by hand
// against a school grammar.
const RowCase Rows[] = {
    // a-conjugation, every row of both voices
    {"amare", false, true, 0, 0, "amo/amas/amat/amamus/amatis/amant"},
    {"amare", false, true, 0, 1, "amabam/amabas/amabat/amabamus/amabatis/amabant"},
    {"amare", false, true, 0, 2, "amabo/amabis/amabit/amabimus/amabitis/amabunt"},
    {"amare", false, true, 0, 4, "amavi/amavisti/amavit/amavimus/amavistis/amaverunt, amavere"},
    {"amare", false, true, 0, 5, "amaveram/amaveras/amaverat/amaveramus/amaveratis/amaverant"},
    {"amare", false, true, 0, 6, "amavero/amaveris/amaverit/amaverimus/amaveritis/amaverint"},
    {"amare", false, true, 1, 0, "amem/ames/amet/amemus/ametis/ament"},
    {"amare", false, true, 1, 1, "amarem/amares/amaret/amaremus/amaretis/amarent"},
    {"amare", false, true, 1, 2, "amaverim/amaveris/amaverit/amaverimus/amaveritis/amaverint"},
    {"amare", false, true, 1, 3, "amavissem/amavisses/amavisset/amavissemus/amavissetis/amavissent"},
    {"amare", false, true, 5, 0, "-/ama/-/-/amate/-"},
    {"amare", false, true, 5, 1, "-/amato/amato/-/amatote/amanto"},
    {"amare", true, false, 0, 0, "amor/amaris, amare/amatur/amamur/amamini/amantur"},
    {"amare", true, false, 0, 1, "amabar/amabare, amabaris/amabatur/amabamur/amabamini/amabantur"},
    {"amare", true, false, 0, 2, "amabor/amabere, amaberis/amabitur/amabimur/amabimini/amabuntur"},
    {"amare", true, false, 0, 4, "amata sum/amata es/amata est/amatae sumus/amatae estis/amatae sunt"},
    {"amare", true, false, 0, 5, "amata eram/amata eras/amata erat/amatae eramus/amatae eratis/amatae erant"},
    {"amare", true, false, 0, 6, "amata ero/amata eris/amata erit/amatae erimus/amatae eritis/amatae erunt"},
    {"amare", true, false, 1, 0, "amer/amere, ameris/ametur/amemur/amemini/amentur"},
    {"amare", true, false, 1, 1, "amarer/amarere, amareris/amaretur/amaremur/amaremini/amarentur"},
    {"amare", true, false, 1, 2, "amata sim/amata sis/amata sit/amatae simus/amatae sitis/amatae sint"},
    {"amare", true, false, 1, 3, "amata essem/amata esses/amata esset/amatae essemus/amatae essetis/amatae essent"},
    {"dare", false, true, 0, 0, "do/das/dat/damus/datis/dant"},
    {"dare", false, true, 0, 4, "dedi/dedisti/dedit/dedimus/dedistis/dederunt, dedere"},
    {"dare", true, true, 0, 0, "dor/daris, dare/datur/damur/damini/dantur"},
    {"dare", true, true, 0, 4, "datus sum/datus es/datus est/dati sumus/dati estis/dati sunt"},
    // e-conjugation
    {"monere", false, true, 0, 0, "moneo/mones/monet/monemus/monetis/monent"},
    {"monere", false, true, 0, 2, "monebo/monebis/monebit/monebimus/monebitis/monebunt"},
    {"monere", false, true, 1, 0, "moneam/moneas/moneat/moneamus/moneatis/moneant"},
    {"monere", false, true, 0, 4, "monui/monuisti/monuit/monuimus/monuistis/monuerunt, monuere"},
    {"monere", false, true, 5, 1, "-/moneto/moneto/-/monetote/monento"},
    {"monere", true, true, 0, 0, "moneor/moneris, monere/monetur/monemur/monemini/monentur"},
    {"monere", true, true, 0, 2, "monebor/monebere, moneberis/monebitur/monebimur/monebimini/monebuntur"},
    {"monere", true, true, 1, 0, "monear/moneare, monearis/moneatur/moneamur/moneamini/moneantur"},
    {"videre", true, true, 0, 4, "visus sum/visus es/visus est/visi sumus/visi estis/visi sunt"},
    // long-vowel i conjugation
    {"audire", false, true, 0, 0, "audio/audis/audit/audimus/auditis/audiunt"},
    {"audire", false, true, 0, 1, "audiebam/audiebas/audiebat/audiebamus/audiebatis/audiebant"},
    {"audire", false, true, 0, 2, "audiam/audies/audiet/audiemus/audietis/audient"},
    {"audire", false, true, 1, 1, "audirem/audires/audiret/audiremus/audiretis/audirent"},
    {"audire", false, true, 5, 0, "-/audi/-/-/audite/-"},
    {"audire", false, true, 5, 1, "-/audito/audito/-/auditote/audiunto"},
    {"audire", true, true, 0, 0, "audior/audiris, audire/auditur/audimur/audimini/audiuntur"},
    {"audire", true, true, 0, 2, "audiar/audiere, audieris/audietur/audiemur/audiemini/audientur"},
    {"audire", true, true, 1, 1, "audirer/audirere, audireris/audiretur/audiremur/audiremini/audirentur"},
    {"venire", false, true, 0, 4, "veni/venisti/venit/venimus/venistis/venerunt, venere"},
    // short-vowel i conjugation
    {"capere", false, true, 0, 0, "capio/capis/capit/capimus/capitis/capiunt"},
    {"capere", false, true, 0, 1, "capiebam/capiebas/capiebat/capiebamus/capiebatis/capiebant"},
    {"capere", false, true, 0, 2, "capiam/capies/capiet/capiemus/capietis/capient"},
    {"capere", false, true, 1, 1, "caperem/caperes/caperet/caperemus/caperetis/caperent"},
    {"capere", false, true, 0, 4, "cepi/cepisti/cepit/cepimus/cepistis/ceperunt, cepere"},
    {"capere", false, true, 5, 0, "-/cape/-/-/capite/-"},
    {"capere", true, true, 0, 0, "capior/caperis, capere/capitur/capimur/capimini/capiuntur"},
    {"capere", true, true, 0, 4, "captus sum/captus es/captus est/capti sumus/capti estis/capti sunt"},
    {"facere", false, true, 5, 0, "-/fac/-/-/facite/-"},
    // consonant conjugation
    {"legere", false, true, 0, 0, "lego/legis/legit/legimus/legitis/legunt"},
    {"legere", false, true, 0, 2, "legam/leges/leget/legemus/legetis/legent"},
    {"legere", false, true, 0, 4, "legi/legisti/legit/legimus/legistis/legerunt, legere"},
    {"legere", false, true, 5, 1, "-/legito/legito/-/legitote/legunto"},
    {"legere", true, true, 0, 0, "legor/legeris, legere/legitur/legimur/legimini/leguntur"},
    {"legere", true, true, 0, 2, "legar/legere, legeris/legetur/legemur/legemini/legentur"},
    {"legere", true, true, 1, 3, "lectus essem/lectus esses/lectus esset/lecti essemus/lecti essetis/lecti essent"},
    {"dicere", false, true, 5, 0, "-/dic/-/-/dicite/-"},
    {"ducere", false, true, 5, 0, "-/duc/-/-/ducite/-"},
    // deponents of every class
    {"hortari", false, true, 0, 0, "hortor/hortaris, hortare/hortatur/hortamur/hortamini/hortantur"},
    {"hortari", false, true, 0, 4, "hortatus sum/hortatus es/hortatus est/hortati sumus/hortati estis/hortati sunt"},
    {"hortari", false, true, 5, 0, "-/hortare/-/-/hortamini/-"},
    {"hortari", false, true, 5, 1, "-/hortator/hortator/-/-/hortantor"},
    {"vereri", false, true, 0, 0, "vereor/vereris, verere/veretur/veremur/veremini/verentur"},
    {"vereri", false, true, 0, 4, "veritus sum/veritus es/veritus est/veriti sumus/veriti estis/veriti sunt"},
    {"largiri", false, true, 0, 0, "largior/largiris, largire/largitur/largimur/largimini/largiuntur"},
    {"largiri", false, true, 0, 2, "largiar/largiere, largieris/largietur/largiemur/largiemini/largientur"},
    {"pati", false, true, 0, 0, "patior/pateris, patere/patitur/patimur/patimini/patiuntur"},
    {"pati", false, true, 0, 1, "patiebar/patiebare, patiebaris/patiebatur/patiebamur/patiebamini/patiebantur"},
    {"pati", false, false, 0, 4, "passa sum/passa es/passa est/passae sumus/passae estis/passae sunt"},
    {"pati", false, true, 5, 0, "-/patere/-/-/patimini/-"},
    {"loqui", false, true, 0, 0, "loquor/loqueris, loquere/loquitur/loquimur/loquimini/loquuntur"},
    {"loqui", false, true, 0, 4, "locutus sum/locutus es/locutus est/locuti sumus/locuti estis/locuti sunt"},
    {"loqui", false, true, 5, 0, "-/loquere/-/-/loquimini/-"},
    // semi-deponents: active present system and imperative, passive perfect
    {"audere", false, true, 0, 0, "audeo/audes/audet/audemus/audetis/audent"},
    {"audere", false, true, 0, 4, "ausus sum/ausus es/ausus est/ausi sumus/ausi estis/ausi sunt"},
    {"audere", false, true, 5, 0, "-/aude/-/-/audete/-"},
    {"gaudere", true, true, 1, 2, "gavisus sim/gavisus sis/gavisus sit/gavisi simus/gavisi sitis/gavisi sint"},
    {"solere", false, true, 0, 5, "solitus eram/solitus eras/solitus erat/soliti eramus/soliti eratis/soliti erant"},
    {"fidere", false, true, 0, 0, "fido/fidis/fidit/fidimus/fiditis/fidunt"},
    {"fidere", false, true, 0, 4, "fisus sum/fisus es/fisus est/fisi sumus/fisi estis/fisi sunt"},
    {"fidere", false, true, 5, 0, "-/fide/-/-/fidite/-"},
    {"confidere", false, true, 0, 4, "confisus sum/confisus es/confisus est/confisi sumus/confisi estis/confisi sunt"},
    {"diffidere", false, true, 0, 0, "diffido/diffidis/diffidit/diffidimus/diffiditis/diffidunt"},
    {"reverti", false, true, 0, 0, "revertor/reverteris, revertere/revertitur/revertimur/revertimini/revertuntur"},
    {"reverti", false, true, 0, 4, "reverti/revertisti/revertit/revertimus/revertistis/reverterunt, revertere"},
    {"reverti", false, true, 5, 0, "-/revertere/-/-/revertimini/-"},
    // esse and its family
    {"esse", false, true, 0, 0, "sum/es/est/sumus/estis/sunt"},
    {"esse", false, true, 0, 2, "ero/eris/erit/erimus/eritis/erunt"},
    {"esse", false, true, 0, 4, "fui/fuisti/fuit/fuimus/fuistis/fuerunt, fuere"},
    {"esse", false, true, 1, 0, "sim/sis/sit/simus/sitis/sint"},
    {"esse", false, true, 1, 1, "essem/esses/esset/essemus/essetis/essent"},
    {"esse", false, true, 5, 0, "-/es/-/-/este/-"},
    {"esse", false, true, 5, 1, "-/esto/esto/-/estote/sunto"},
    {"esse", true, true, 0, 0, "sum/es/est/sumus/estis/sunt"},
    {"abesse", false, true, 0, 0, "absum/abes/abest/absumus/abestis/absunt"},
    {"abesse", false, true, 0, 4, "afui/afuisti/afuit/afuimus/afuistis/afuerunt, afuere"},
    {"prodesse", false, true, 0, 0, "prosum/prodes/prodest/prosumus/prodestis/prosunt"},
    {"prodesse", false, true, 0, 1, "proderam/proderas/proderat/proderamus/proderatis/proderant"},
    {"prodesse", false, true, 0, 4, "profui/profuisti/profuit/profuimus/profuistis/profuerunt, profuere"},
    {"prodesse", false, true, 5, 1, "-/prodesto/prodesto/-/prodestote/prosunto"},
    {"posse", false, true, 0, 0, "possum/potes/potest/possumus/potestis/possunt"},
    {"posse", false, true, 1, 1, "possem/posses/posset/possemus/possetis/possent"},
    {"posse", false, true, 0, 6, "potuero/potueris/potuerit/potuerimus/potueritis/potuerint"},
    {"posse", false, true, 5, 0, "-/-/-/-/-/-"},
    // ferre and its family
    {"ferre", false, true, 0, 0, "fero/fers/fert/ferimus/fertis/ferunt"},
    {"ferre", false, true, 0, 4, "tuli/tulisti/tulit/tulimus/tulistis/tulerunt, tulere"},
    {"ferre", false, true, 1, 1, "ferrem/ferres/ferret/ferremus/ferretis/ferrent"},
    {"ferre", false, true, 5, 0, "-/fer/-/-/ferte/-"},
    {"ferre", true, true, 0, 0, "feror/ferris, ferre/fertur/ferimur/ferimini/feruntur"},
    {"ferre", true, true, 0, 4, "latus sum/latus es/latus est/lati sumus/lati estis/lati sunt"},
    {"afferre", false, true, 0, 0, "affero/affers/affert/afferimus/affertis/afferunt"},
    {"afferre", false, true, 0, 5, "attuleram/attuleras/attulerat/attuleramus/attuleratis/attulerant"},
    {"afferre", true, false, 0, 4, "allata sum/allata es/allata est/allatae sumus/allatae estis/allatae sunt"},
    {"afferre", true, false, 1, 0, "afferar/afferare, afferaris/afferatur/afferamur/afferamini/afferantur"},
    // ire and its family
    {"ire", false, true, 0, 0, "eo/is/it/imus/itis/eunt"},
    {"ire", false, true, 0, 1, "ibam/ibas/ibat/ibamus/ibatis/ibant"},
    {"ire", false, true, 0, 2, "ibo/ibis/ibit/ibimus/ibitis/ibunt"},
    {"ire", false, true, 0, 4, "ii/isti, iisti/iit/iimus/istis, iistis/ierunt, iere"},
    {"ire", false, true, 1, 0, "eam/eas/eat/eamus/eatis/eant"},
    {"ire", false, true, 1, 1, "irem/ires/iret/iremus/iretis/irent"},
    {"ire", false, true, 1, 3, "issem/isses/isset/issemus/issetis/issent"},
    {"ire", false, true, 5, 1, "-/ito/ito/-/itote/eunto"},
    {"redire", false, true, 0, 0, "redeo/redis/redit/redimus/reditis/redeunt"},
    {"redire", false, true, 0, 4, "redii/redisti, rediisti/rediit/rediimus/redistis, rediistis/redierunt, rediere"},
    {"redire", true, true, 0, 2, "redibo/redibis/redibit/redibimus/redibitis/redibunt"},
    // the whole irregular verbs
    {"velle", false, true, 0, 0, "volo/vis/vult/volumus/vultis/volunt"},
    {"velle", false, true, 0, 4, "volui/voluisti/voluit/voluimus/voluistis/voluerunt, voluere"},
    {"velle", false, true, 1, 0, "velim/velis/velit/velimus/velitis/velint"},
    {"velle", false, true, 1, 1, "vellem/velles/vellet/vellemus/velletis/vellent"},
    {"velle", false, true, 5, 0, "-/-/-/-/-/-"},
    {"nolle", false, true, 0, 0, "nolo/non vis/non vult/nolumus/non vultis/nolunt"},
    {"nolle", false, true, 5, 0, "-/noli/-/-/nolite/-"},
    {"malle", false, true, 0, 0, "malo/mavis/mavult/malumus/mavultis/malunt"},
    {"malle", false, true, 1, 1, "mallem/malles/mallet/mallemus/malletis/mallent"},
    {"fieri", false, true, 0, 0, "fio/fis/fit/fimus/fitis/fiunt"},
    {"fieri", false, true, 1, 1, "fierem/fieres/fieret/fieremus/fieretis/fierent"},
    {"fieri", false, false, 0, 4, "facta sum/facta es/facta est/factae sumus/factae estis/factae sunt"},
    {"odisse", false, true, 0, 0, "-/-/-/-/-/-"},
    {"odisse", false, true, 0, 4, "odi/odisti/odit/odimus/odistis/oderunt, odere"},
    {"coepisse", false, true, 0, 0, "-/-/-/-/-/-"},
    {"coepisse", false, true, 0, 5, "coeperam/coeperas/coeperat/coeperamus/coeperatis/coeperant"},
    {"meminisse", false, true, 1, 3, "meminissem/meminisses/meminisset/meminissemus/meminissetis/meminissent"},
    {"meminisse", false, true, 5, 1, "-/memento/-/-/mementote/-"},
    // edere keeps its short forms beside the regular ones
    {"edere", false, true, 0, 0, "edo/edis, es/edit, est/edimus/editis, estis/edunt"},
    {"edere", false, true, 1, 1, "ederem, essem/ederes, esses/ederet, esset/ederemus, essemus/ederetis, essetis/ederent, essent"},
    {"edere", false, true, 0, 4, "edi/edisti/edit/edimus/edistis/ederunt, edere"},
    // a verb without supine and without an object has no passive; the active is built
    {"pallere", true, true, 0, 0, "palleo/palles/pallet/pallemus/palletis/pallent"},
    {"pallere", true, true, 0, 4, "pallui/palluisti/palluit/palluimus/palluistis/palluerunt, palluere"},
    // one with an object has the passive of the present system, none of the perfect
    {"timere", true, true, 0, 0, "timeor/timeris, timere/timetur/timemur/timemini/timentur"},
    {"timere", true, true, 0, 4, "-/-/-/-/-/-"},
    {"timere", true, true, 1, 3, "-/-/-/-/-/-"},
    // an infinitive phrase
    {"gratias agere", false, true, 0, 0, "gratias ago/gratias agis/gratias agit/gratias agimus/gratias agitis/gratias agunt"},
    {"gratias agere", false, true, 0, 4, "gratias egi/gratias egisti/gratias egit/gratias egimus/gratias egistis/gratias egerunt, egere"},
    // the imperative takes the voice asked for: the passive where the verb
    // has one (no future second person plural), else the active built instead
    {"amare", true, true, 5, 0, "-/amare/-/-/amamini/-"},
    {"amare", true, true, 5, 1, "-/amator/amator/-/-/amantor"},
    {"monere", true, true, 5, 0, "-/monere/-/-/monemini/-"},
    {"monere", true, true, 5, 1, "-/monetor/monetor/-/-/monentor"},
    {"regere", true, true, 5, 0, "-/regere/-/-/regimini/-"},
    {"regere", true, true, 5, 1, "-/regitor/regitor/-/-/reguntor"},
    {"audire", true, true, 5, 0, "-/audire/-/-/audimini/-"},
    {"audire", true, true, 5, 1, "-/auditor/auditor/-/-/audiuntor"},
    {"capere", true, true, 5, 0, "-/capere/-/-/capimini/-"},
    {"capere", true, true, 5, 1, "-/capitor/capitor/-/-/capiuntor"},
    {"dicere", true, true, 5, 0, "-/dicere/-/-/dicimini/-"},
    {"ferre", true, true, 5, 0, "-/ferre/-/-/ferimini/-"},
    {"ferre", true, true, 5, 1, "-/fertor/fertor/-/-/feruntor"},
    {"afferre", true, true, 5, 0, "-/afferre/-/-/afferimini/-"},
    {"hortari", true, true, 5, 1, "-/hortator/hortator/-/-/hortantor"},
    {"audere", true, true, 5, 0, "-/aude/-/-/audete/-"},
    {"esse", true, true, 5, 0, "-/es/-/-/este/-"},
    {"ire", true, true, 5, 0, "-/i/-/-/ite/-"},
    {"pallere", true, true, 5, 0, "-/palle/-/-/pallete/-"},
    {"timere", true, true, 5, 0, "-/timere/-/-/timemini/-"},
    {"posse", true, true, 5, 1, "-/-/-/-/-/-"},
    // facere and its compounds that keep the a take the present system of
    // fieri as their passive, the perfect stays regular; the compounds with
    // the vowel changed and the active are regular
    {"facere", true, true, 0, 0, "fio/fis/fit/fimus/fitis/fiunt"},
    {"facere", true, true, 0, 1, "fiebam/fiebas/fiebat/fiebamus/fiebatis/fiebant"},
    {"facere", true, true, 0, 2, "fiam/fies/fiet/fiemus/fietis/fient"},
    {"facere", true, true, 1, 0, "fiam/fias/fiat/fiamus/fiatis/fiant"},
    {"facere", true, true, 1, 1, "fierem/fieres/fieret/fieremus/fieretis/fierent"},
    {"facere", true, true, 0, 4, "factus sum/factus es/factus est/facti sumus/facti estis/facti sunt"},
    {"facere", true, false, 1, 3, "facta essem/facta esses/facta esset/factae essemus/factae essetis/factae essent"},
    {"facere", true, true, 5, 0, "-/fi/-/-/fite/-"},
    {"facere", true, true, 5, 1, "-/fito/fito/-/fitote/-"},
    {"calefacere", true, true, 0, 0, "calefio/calefis/calefit/calefimus/calefitis/calefiunt"},
    {"calefacere", true, true, 1, 1, "calefierem/calefieres/calefieret/calefieremus/calefieretis/calefierent"},
    {"calefacere", true, true, 0, 5, "calefactus eram/calefactus eras/calefactus erat/calefacti eramus/calefacti eratis/calefacti erant"},
    {"patefacere", true, true, 0, 2, "patefiam/patefies/patefiet/patefiemus/patefietis/patefient"},
    {"afficere", true, true, 0, 0, "afficior/afficeris, afficere/afficitur/afficimur/afficimini/afficiuntur"},
    {"perficere", true, true, 5, 0, "-/perficere/-/-/perficimini/-"},
    {"facere", false, true, 0, 0, "facio/facis/facit/facimus/facitis/faciunt"},
    {"facere", false, true, 5, 0, "-/fac/-/-/facite/-"},
    // the cells Latin does not have
    {"amare", false, true, 0, 3, "/////"},
    {"amare", false, true, 0, 7, "/////"},
    {"amare", false, true, 1, 4, "/////"},
    {"amare", false, true, 2, 0, "/////"},
    // The future participle and the gerundive decline as the perfect passive
    // participle does, by the gender and number asked; the neuter gerundive
    // of an intransitive verb (eundum) stays.
    {"dicere", false, true, 3, 1, "dicturus/dicturus/dicturus/dicturi/dicturi/dicturi"},
    {"dicere", false, false, 3, 1, "dictura/dictura/dictura/dicturae/dicturae/dicturae"},
    {"dicere", false, false, 3, 2, "dicta/dicta/dicta/dictae/dictae/dictae"},
    {"bibere", false, false, 4, 1, "bibenda/bibenda/bibenda/bibendae/bibendae/bibendae"},
    {"bibere", false, true, 4, 1, "bibendus/bibendus/bibendus/bibendi/bibendi/bibendi"},
    {"hortari", false, false, 3, 1, "hortatura/hortatura/hortatura/hortaturae/hortaturae/hortaturae"},
    {"esse", false, false, 3, 1, "futura/futura/futura/futurae/futurae/futurae"},
    // An object noun before the verb is the subject of its gerundive
    // (gratiae agendae sunt), not the person: no form in a person's row.
    {"gratias agere", false, false, 4, 1, "-/-/-/-/-/-"},
    {"ire", false, false, 4, 1, "eundum/eundum/eundum/eundum/eundum/eundum"},
    // A predicate adjective of esse agrees with the subject in every form;
    // other words before the verb keep theirs.
    {"sollicitum esse", false, true, 0, 0,
     "sollicitus sum/sollicitus es/sollicitus est/solliciti sumus/solliciti estis/solliciti sunt"},
    {"sollicitum esse", false, false, 0, 4,
     "sollicita fui/sollicita fuisti/sollicita fuit/sollicitae fuimus/sollicitae fuistis/sollicitae fuerunt, sollicitae fuere"},
    {"sollicitum esse", true, false, 1, 1,
     "sollicita essem/sollicita esses/sollicita esset/sollicitae essemus/sollicitae essetis/sollicitae essent"},
    {"sollicitum esse", false, true, 5, 0, "-/sollicitus es/-/-/solliciti este/-"},
    {"sollicitum esse", false, false, 5, 1, "-/sollicita esto/sollicita esto/-/sollicitae estote/sollicitae sunto"},
    {"sollicitum esse", false, true, 3, 1,
     "sollicitus futurus/sollicitus futurus/sollicitus futurus/solliciti futuri/solliciti futuri/solliciti futuri"},
    {"sollicitum esse", false, false, 3, 1,
     "sollicita futura/sollicita futura/sollicita futura/sollicitae futurae/sollicitae futurae/sollicitae futurae"},
    {"paratum adesse", false, true, 0, 2, "paratus adero/paratus aderis/paratus aderit/parati aderimus/parati aderitis/parati aderunt"},
    {"cubitum ire", false, false, 0, 0, "cubitum eo/cubitum is/cubitum it/cubitum imus/cubitum itis/cubitum eunt"},
    {"certiorem facere", false, false, 0, 4,
     "certiorem feci/certiorem fecisti/certiorem fecit/certiorem fecimus/certiorem fecistis/certiorem fecerunt, fecere"},
    {"gratias agere", false, false, 3, 1, "gratias actura/gratias actura/gratias actura/gratias acturae/gratias acturae/gratias acturae"},
    // The present participle has one form for both genders; the plural
    // persons take its plural (amantes, euntes of the ire family).
    {"amare", false, true, 3, 0, "amans/amans/amans/amantes/amantes/amantes"},
    {"amare", true, false, 3, 0, "amans/amans/amans/amantes/amantes/amantes"},
    {"monere", false, false, 3, 0, "monens/monens/monens/monentes/monentes/monentes"},
    {"audire", false, true, 3, 0, "audiens/audiens/audiens/audientes/audientes/audientes"},
    {"capere", false, true, 3, 0, "capiens/capiens/capiens/capientes/capientes/capientes"},
    {"hortari", false, false, 3, 0, "hortans/hortans/hortans/hortantes/hortantes/hortantes"},
    {"ire", false, true, 3, 0, "iens/iens/iens/euntes/euntes/euntes"},
    {"redire", false, true, 3, 0, "rediens/rediens/rediens/redeuntes/redeuntes/redeuntes"},
    {"ferre", false, true, 3, 0, "ferens/ferens/ferens/ferentes/ferentes/ferentes"},
    {"afferre", true, false, 3, 0, "afferens/afferens/afferens/afferentes/afferentes/afferentes"},
    {"velle", false, true, 3, 0, "volens/volens/volens/volentes/volentes/volentes"},
    {"gratias agere", false, true, 3, 0,
     "gratias agens/gratias agens/gratias agens/gratias agentes/gratias agentes/gratias agentes"},
    {"esse", false, true, 3, 0, "-/-/-/-/-/-"},
    // The compounds of ire with a direct object have a whole passive and a
    // declined participle and gerundive; ire and the others keep only the
    // impersonal forms, and their passive is their active.
    {"transire", true, true, 0, 0, "transeor/transiris, transire/transitur/transimur/transimini/transeuntur"},
    {"transire", true, true, 0, 1, "transibar/transibare, transibaris/transibatur/transibamur/transibamini/transibantur"},
    {"transire", true, true, 0, 2, "transibor/transibere, transiberis/transibitur/transibimur/transibimini/transibuntur"},
    {"adire", true, true, 1, 0, "adear/adeare, adearis/adeatur/adeamur/adeamini/adeantur"},
    {"praeterire", true, true, 1, 1, "praeterirer/praeterirere, praeterireris/praeteriretur/praeteriremur/praeteriremini/praeterirentur"},
    {"adire", true, false, 0, 4, "adita sum/adita es/adita est/aditae sumus/aditae estis/aditae sunt"},
    {"subire", true, true, 1, 3, "subitus essem/subitus esses/subitus esset/subiti essemus/subiti essetis/subiti essent"},
    {"adire", true, true, 5, 0, "-/adire/-/-/adimini/-"},
    {"adire", true, true, 5, 1, "-/aditor/aditor/-/-/adeuntor"},
    {"transire", false, true, 3, 2, "transitus/transitus/transitus/transiti/transiti/transiti"},
    {"adire", false, false, 4, 1, "adeunda/adeunda/adeunda/adeundae/adeundae/adeundae"},
    {"adire", false, true, 0, 0, "adeo/adis/adit/adimus/aditis/adeunt"},
    {"ire", true, true, 0, 0, "eo/is/it/imus/itis/eunt"},
    {"redire", true, true, 0, 4, "redii/redisti, rediisti/rediit/rediimus/redistis, rediistis/redierunt, rediere"},
    {"redire", false, true, 3, 2, "reditum/reditum/reditum/-/-/-"},
    {"exire", false, false, 4, 1, "exeundum/exeundum/exeundum/exeundum/exeundum/exeundum"},
    {"posse", false, true, 3, 0, "-/-/-/-/-/-"},
    {"malle", false, true, 3, 0, "-/-/-/-/-/-"},
    {"abesse", false, false, 3, 0, "absens/absens/absens/absentes/absentes/absentes"},
    {"odisse", false, true, 3, 1, "osurus/osurus/osurus/osuri/osuri/osuri"},
    {"dicere", false, false, 4, 0, "dicendi/dicendi/dicendi/dicendi/dicendi/dicendi"},
};

struct NonFiniteCase {
    const char* verb;
    bool passive;
    bool masculine;
    const char* forms;   // present participle|future participle|PPP sg|PPP pl|gerund|gerundive|supine I|supine II
};

const NonFiniteCase NonFinite[] = {
    {"amare", false, true, "amans|amaturus|amatus|amati|amandi|amandus|amatum|amatu"},
    {"amare", true, false, "amans|amatura|amata|amatae|amandi|amanda|amatum|amatu"},
    {"monere", false, true, "monens|moniturus|monitus|moniti|monendi|monendus|monitum|monitu"},
    {"audire", false, true, "audiens|auditurus|auditus|auditi|audiendi|audiendus|auditum|auditu"},
    {"capere", false, true, "capiens|capturus|captus|capti|capiendi|capiendus|captum|captu"},
    {"legere", false, true, "legens|lecturus|lectus|lecti|legendi|legendus|lectum|lectu"},
    {"hortari", false, true, "hortans|hortaturus|hortatus|hortati|hortandi|hortandus|hortatum|hortatu"},
    {"pati", false, true, "patiens|passurus|passus|passi|patiendi|patiendus|passum|passu"},
    {"mori", false, true, "moriens|moriturus|mortuus|mortui|moriendi|moriendum|mortuum|mortuu"},
    {"audere", false, true, "audens|ausurus|ausus|ausi|audendi|audendus|ausum|ausu"},
    {"dare", false, true, "dans|daturus|datus|dati|dandi|dandus|datum|datu"},
    {"timere", false, true, "timens|-|-|-|timendi|timendus|-|-"},
    {"esse", false, true, "-|futurus|-|-|-|-|-|-"},
    {"abesse", false, true, "absens|afuturus|-|-|-|-|-|-"},
    {"praeesse", false, true, "praesens|praefuturus|-|-|-|-|-|-"},
    {"adesse", false, true, "-|adfuturus|-|-|-|-|-|-"},
    {"posse", false, true, "-|-|-|-|-|-|-|-"},
    {"velle", false, true, "volens|-|-|-|-|-|-|-"},
    {"nolle", false, true, "nolens|-|-|-|-|-|-|-"},
    {"malle", false, true, "-|-|-|-|-|-|-|-"},
    {"odisse", false, true, "-|osurus|-|-|-|-|-|-"},
    {"odisse", false, false, "-|osura|-|-|-|-|-|-"},
    {"coepisse", false, true, "-|coepturus|-|-|-|-|-|-"},
    {"meminisse", false, true, "-|-|-|-|-|-|-|-"},
    {"ferre", true, true, "ferens|laturus|latus|lati|ferendi|ferendus|latum|-"},
    {"ferre", true, false, "ferens|latura|lata|latae|ferendi|ferenda|latum|-"},
    {"ire", false, true, "iens|iturus|itum|-|eundi|eundum|-|-"},
    {"redire", false, true, "rediens|rediturus|reditum|-|redeundi|redeundum|-|-"},
    {"transire", false, true, "transiens|transiturus|transitus|transiti|transeundi|transeundus|transitum|transitu"},
    {"fieri", false, true, "-|futurus|factus|facti|-|faciendus|-|-"},
    {"fieri", false, false, "-|futura|facta|factae|-|facienda|-|-"},
    {"facere", true, true, "faciens|facturus|factus|facti|faciendi|faciendus|factum|factu"},
    {"gratias agere", false, true, "gratias agens|gratias acturus|-|-|gratias agendi|-|gratias actum|-"},    // Verbs without a personal passive: only the impersonal neuter of the
    // perfect participle and the gerundive (cursum est, pugnandum est); the
    // supines and the future participle stay.
    {"currere", false, true, "currens|cursurus|cursum|-|currendi|currendum|cursum|cursu"},
    {"currere", false, false, "currens|cursura|cursum|-|currendi|currendum|cursum|cursu"},
    {"currere", true, true, "currens|cursurus|cursum|-|currendi|currendum|cursum|cursu"},
    {"pugnare", false, true, "pugnans|pugnaturus|pugnatum|-|pugnandi|pugnandum|pugnatum|pugnatu"},
    {"venire", false, false, "veniens|ventura|ventum|-|veniendi|veniendum|ventum|ventu"},
    {"cadere", false, true, "cadens|casurus|casum|-|cadendi|cadendum|casum|casu"},
    {"studere", false, true, "studens|-|-|-|studendi|studendum|-|-"},
    {"foetere", false, true, "foetens|-|-|-|foetendi|foetendum|-|-"},
    // A deponent or semi-deponent of the list: the impersonal gerundive
    // only (moriendum est), its perfect participle of active meaning stays.
    {"proficisci", false, false, "proficiscens|profectura|profecta|profectae|proficiscendi|proficiscendum|profectum|profectu"},
    {"gaudere", false, false, "gaudens|gavisura|gavisa|gavisae|gaudendi|gaudendum|gavisum|gavisu"},
    {"mentiri", false, false, "mentiens|mentitura|mentita|mentitae|mentiendi|mentiendum|mentitum|mentitu"},
    // The participles of active meaning stay (cenatus, nupta, placita), the
    // gerundive is impersonal all the same (nubendum est).
    {"cenare", false, true, "cenans|cenaturus|cenatus|cenati|cenandi|cenandum|cenatum|cenatu"},
    {"prandere", false, true, "prandens|pransurus|pransus|pransi|prandendi|prandendum|pransum|pransu"},
    {"nubere", false, false, "nubens|nuptura|nupta|nuptae|nubendi|nubendum|nuptum|nuptu"},
    {"quiescere", false, true, "quiescens|quieturus|quietus|quieti|quiescendi|quiescendum|quietum|quietu"},
    {"placere", false, false, "placens|placitura|placita|placitae|placendi|placendum|placitum|placitu"},
    {"crescere", false, true, "crescens|creturus|cretus|creti|crescendi|crescendum|cretum|cretu"},
    // Look-alikes that keep their participles: deponents the list does not
    // name (uti with the ablative, as fruor, fungor: utendus) and verbs
    // whose object may be a thing (tacenda, audenda).
    {"sequi", false, true, "sequens|secuturus|secutus|secuti|sequendi|sequendus|secutum|secutu"},
    {"uti", false, true, "utens|usurus|usus|usi|utendi|utendus|usum|usu"},
    {"tacere", false, true, "tacens|taciturus|tacitus|taciti|tacendi|tacendus|tacitum|tacitu"},
};

} // namespace

TEST_F(LatinEngineTest, RowsOfEveryClassAndVoice)
{
    for (const RowCase& c : Rows) {
        SCOPED_TRACE(std::string(c.verb) + (c.passive ? " passive" : " active"));
        ASSERT_TRUE(conjugateVoice(c.verb, c.passive, c.masculine));
        EXPECT_EQ(row(c.mode, c.tense), c.forms) << "(" << c.mode << "," << c.tense << ")";
    }
}

TEST_F(LatinEngineTest, NonFiniteForms)
{
    for (const NonFiniteCase& c : NonFinite) {
        SCOPED_TRACE(c.verb);
        ASSERT_TRUE(conjugateVoice(c.verb, c.passive, c.masculine));
        EXPECT_EQ(nonFinite(), c.forms);
    }
}

// Every expression of the shipped verb file: the perfect participle and the
// gerundive are passive and agree with their subject. An object noun is that
// subject (iter factum est, gratiae actae sunt), so no form of the expression
// stands in a person's row; a predicate of the object becomes the person's
// (certior factus, certiores facti); an infinitive (valere iussus) and the
// word before a verb without a personal passive (cubitum itum) keep their
// form. The supine in -u takes no complement. An expression is asked in the
// active: its passive shows the active forms. Judged against Allen &
// Greenough 500, 503, 509-510 and Menge.
TEST_F(LatinEngineTest, ExpressionsOfTheShippedFile)
{
    struct Case {
        const char* entry;
        const char* masculine;   // PPP sg|PPP pl|gerundive sg|gerundive pl|supine II
        const char* feminine;
    };
    const Case cases[] = {
        {"animum relaxare", "-|-|-|-|-", "-|-|-|-|-"},
        {"barbam radere", "-|-|-|-|-", "-|-|-|-|-"},
        {"genua flectere", "-|-|-|-|-", "-|-|-|-|-"},
        {"gratias agere", "-|-|-|-|-", "-|-|-|-|-"},
        {"iter facere", "-|-|-|-|-", "-|-|-|-|-"},
        {"veniam petere", "-|-|-|-|-", "-|-|-|-|-"},
        {"vestem exuere", "-|-|-|-|-", "-|-|-|-|-"},
        {"certiorem facere", "certior factus|certiores facti|certior faciendus|certiores faciendi|-",
         "certior facta|certiores factae|certior facienda|certiores faciendae|-"},
        {"valere iubere", "valere iussus|valere iussi|valere iubendus|valere iubendi|-",
         "valere iussa|valere iussae|valere iubenda|valere iubendae|-"},
        {"cubitum ire", "cubitum itum|-|cubitum eundum|cubitum eundum|-", "cubitum itum|-|cubitum eundum|cubitum eundum|-"},
        {"sollicitum esse", "-|-|-|-|-", "-|-|-|-|-"},
    };
    // The table holds every entry of more than one word of the Latin column.
    std::set<std::string> expressions;
    QStringList lines;
    ASSERT_TRUE(readTextLines(TestEnv::sourceDir() + QStringLiteral("/data/flexoro_verbs.ini"), lines).ok());
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char('='));
        if (fields.size() == LanguageCount && fields[lgLat].trimmed().contains(QLatin1Char(' ')))
            expressions.insert(u8(fields[lgLat].trimmed()));
    }
    std::set<std::string> listed;
    for (const Case& c : cases) listed.insert(c.entry);
    EXPECT_EQ(listed, expressions);

    auto cells = [this] {
        return u8(QStringList{engine->form(3, 2, 0), engine->form(3, 2, 3), engine->form(4, 1, 0), engine->form(4, 1, 3),
                              engine->form(6, 1, 0)}
                      .join(QLatin1Char('|')));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        ASSERT_TRUE(conjugateVoice(c.entry, false, true));
        EXPECT_EQ(cells(), c.masculine);
        const std::string present = row(0, 0), perfect = row(0, 4);
        // The forms with the active participles keep the noun as it is.
        if (!std::string(c.entry).ends_with("esse")) EXPECT_NE(u8(engine->form(3, 0, 3)), "-");
        ASSERT_TRUE(conjugateVoice(c.entry, false, false));
        EXPECT_EQ(cells(), c.feminine);
        ASSERT_TRUE(conjugateVoice(c.entry, true, true));
        EXPECT_EQ(row(0, 0), present);
        EXPECT_EQ(row(0, 4), perfect);
    }
    // The verbs alone keep their passive and their participles.
    ASSERT_TRUE(conjugateVoice("facere", true, true));
    EXPECT_EQ(row(0, 4), "factus sum/factus es/factus est/facti sumus/facti estis/facti sunt");
    ASSERT_TRUE(conjugateVoice("agere", false, false));
    EXPECT_EQ(cells(), "acta|actae|agenda|agendae|actu");
}

TEST_F(LatinEngineTest, ImpersonalParticiplesFollowTheListWithoutPassive)
{
    loadSettings(QStringLiteral("[KONS_KONJ]\r\ncurrere, curro, cucurri, cursum\r\nsequi, sequor, -, secutus sum\r\n"
                                "loqui, loquor, -, locutus sum\r\n[SINE_PASSIVO]\r\npugnare\r\nloqui\r\n"));
    ASSERT_TRUE(conjugateVoice("currere", false, true));
    EXPECT_EQ(nonFinite(), "currens|cursurus|cursus|cursi|currendi|currendus|cursum|cursu");
    ASSERT_TRUE(conjugateVoice("pugnare", false, true));
    EXPECT_EQ(nonFinite(), "pugnans|pugnaturus|pugnatum|-|pugnandi|pugnandum|pugnatum|pugnatu");
    // A deponent: the list decides its gerundive alone.
    ASSERT_TRUE(conjugateVoice("loqui", false, true));
    EXPECT_EQ(nonFinite(), "loquens|locuturus|locutus|locuti|loquendi|loquendum|locutum|locutu");
    ASSERT_TRUE(conjugateVoice("sequi", false, true));
    EXPECT_EQ(nonFinite(), "sequens|secuturus|secutus|secuti|sequendi|sequendus|secutum|secutu");
}

// Every verb the shipped settings list without a personal passive has the
// impersonal gerundive alone (dormiendum, moriendum, crescendum), deponents
// and semi-deponents too; but tacere and audere, whose object may be a
// thing (tacendus, audendus).
TEST_F(LatinEngineTest, EveryVerbListedWithoutPassiveHasTheImpersonalGerundive)
{
    const QStringList& listed = sectionList(lgLat, int(settingsSectionHeaders(lgLat).indexOf(noPassiveHeader(lgLat))));
    ASSERT_GT(listed.size(), 100);
    const std::set<std::string> personal = {"tacere", "audere"};
    int deponents = 0;
    for (const QString& verb : listed) {
        // An entry of a row (debere = must) leaves the verb alone its forms.
        if (kit::splitRowEntry(verb)) continue;
        SCOPED_TRACE(u8(verb));
        ASSERT_TRUE(conjugateAs(verb, vcActive, false, false));
        const QString gerundive = engine->form(4, 1, 0);
        if (gerundive == QLatin1String("-")) continue;
        EXPECT_EQ(gerundive.endsWith(QLatin1String("ndus")), personal.count(u8(verb)) == 1) << u8(gerundive);
        if (personal.count(u8(verb)) == 0) EXPECT_TRUE(gerundive.endsWith(QLatin1String("ndum"))) << u8(gerundive);
        if (result().latin.deponent || result().latin.semiDeponent) {
            ++deponents;
            EXPECT_TRUE(engine->form(3, 2, 0).endsWith(QLatin1String("us"))) << u8(engine->form(3, 2, 0));
        }
    }
    EXPECT_GE(deponents, 25);
}

TEST_F(LatinEngineTest, FlagsModelsAndPatternKeys)
{
    struct Case {
        const char* verb;
        bool passive;
        bool deponent, semiDeponent, noPassive;
        const char* model;
        const char* key;
    };
    const Case cases[] = {
        {"amare", false, false, false, false, "-", "regular_are"},
        {"amare", true, false, false, false, "-", "regular_are"},
        {"capere", false, false, false, false, "-", "irregular_kurzvok. i-Konj."},
        {"accipere", false, false, false, false, "-", "cipere"},
        {"concedere", false, false, false, false, "-", "cedere"},
        {"hortari", false, true, false, false, "-", "regular_ari"},
        {"loqui", false, true, false, false, "-", "irregular_konsonant. Konj."},
        {"gaudere", false, false, true, false, "-", "audere"},
        {"pallere", true, false, false, true, "-", "irregular_ere"},
        {"timere", true, false, false, false, "-", "irregular_ere"},
        {"posse", true, false, false, true, "posse", "posse"},
        {"velle", false, false, false, false, "velle", "velle"},
        {"coepisse", false, false, false, false, "coepisse", "coepisse"},
        {"patefieri", false, false, false, false, "patefieri", "fieri"},
        {"adesse", true, false, false, true, "~esse, adsum, adfui, -", "esse"},
        {"afferre", true, false, false, false, "~ferre, affero, attuli, allatum", "ferre"},
        {"redire", true, false, false, true, "~ire, redeo, redii, reditum", "ire"},
        {"fari", false, true, false, false, "-", "fari"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        ASSERT_TRUE(conjugateVoice(c.verb, c.passive));
        EXPECT_EQ(result().latin.deponent, c.deponent);
        EXPECT_EQ(result().latin.semiDeponent, c.semiDeponent);
        EXPECT_EQ(result().lacksPassive, c.noPassive);
        // As the training windows read it.
        ASSERT_TRUE(funcConjugate(lgLat, QString::fromUtf8(c.verb), voiceOf(c.passive), false, false, true));
        EXPECT_EQ(lastVerbLacksPassive(lgLat), c.noPassive);
        EXPECT_EQ(u8(result().irregularModel), c.model);
        EXPECT_EQ(u8(result().patternKey), c.key);
    }
    EXPECT_EQ(u8(engine->specials(QStringLiteral("velle"))), "-");
    ASSERT_TRUE(conjugate("velle"));
    EXPECT_EQ(u8(engine->specials(QStringLiteral("velle"))), "irregular verb");
    ASSERT_TRUE(conjugate("adesse"));
    EXPECT_EQ(u8(engine->specials(QStringLiteral("adesse"))), "~esse, adsum, adfui, -");
    ASSERT_TRUE(conjugate("amare"));
    EXPECT_EQ(u8(engine->specials(QStringLiteral("amare"))), "-");
}

TEST_F(LatinEngineTest, MarksOfIrregularForms)
{
    ASSERT_TRUE(conjugate("velle"));
    for (int slot : {0, 1, 2, 3, 6, 7})
        for (int p = 0; p < PersonCount; ++p) EXPECT_TRUE(result().irregularMarks[slot][p]) << slot << "/" << p;
    EXPECT_TRUE(result().irregularMarksNonFinite[nfPresPartLat]);
    EXPECT_FALSE(result().irregularMarksNonFinite[nfGerundLat]);
    ASSERT_TRUE(conjugate("amare"));
    for (int slot = 0; slot < SlotCountLat; ++slot)
        for (int p = 0; p < PersonCount; ++p) EXPECT_FALSE(result().irregularMarks[slot][p]);
    ASSERT_TRUE(conjugate("odisse"));
    EXPECT_FALSE(result().irregularMarks[slPresLat][0]);
    EXPECT_TRUE(result().irregularMarks[slPerfLat][0]);
    // the fieri forms of the passive of facere are marked, its regular perfect is not
    ASSERT_TRUE(conjugateVoice("facere", true));
    EXPECT_TRUE(result().irregularMarks[slPresLat][0]);
    EXPECT_TRUE(result().irregularMarks[slSubjImpfLat][5]);
    EXPECT_TRUE(result().irregularMarks[slImp1Lat][1]);
    EXPECT_FALSE(result().irregularMarks[slPerfLat][0]);
}

TEST_F(LatinEngineTest, NoImperativeIsLeftFromTheVerbBefore)
{
    for (const char* verb : {"velle", "adesse", "afferre", "posse", "odisse"}) {
        ASSERT_TRUE(conjugate("amare"));
        ASSERT_TRUE(conjugate(verb));
        for (int p : {0, 2, 3, 5}) EXPECT_EQ(u8(engine->form(5, 0, p)), "-") << verb;
        for (int p : {0, 3}) EXPECT_EQ(u8(engine->form(5, 1, p)), "-") << verb;
    }
    // A failed conjugation before a whole irregular verb leaves nothing either.
    EXPECT_FALSE(conjugate("xyz"));
    ASSERT_TRUE(conjugate("malle"));
    EXPECT_EQ(row(5, 1), "-/-/-/-/-/-");
}

// Nobody is ordered to owe as a duty, to happen, to cost, to be born, to
// be called or to be hungry or thirsty: those verbs have neither
// imperative; the verbs they come from keep theirs.
TEST_F(LatinEngineTest, VerbsWhoseSubjectUndergoesThemHaveNoImperative)
{
    for (const char* verb : {"debere", "nasci", "vocari", "esurire", "sitire"}) {
        ASSERT_TRUE(conjugate(verb));
        EXPECT_EQ(row(5, 0), "-/-/-/-/-/-") << verb;
        EXPECT_EQ(row(5, 1), "-/-/-/-/-/-") << verb;
        for (bool m : result().irregularMarks[slImp1Lat]) EXPECT_FALSE(m) << verb;
    }
    expectRowCases({
        {"habere", 5, 0, "-/habe/-/-/habete/-"},
        // accidere (accīdere, to cut; ad pedes accidere) and constare (to stand
        // firm) keep theirs: only their rows of happen and cost lack it
        {"accidere", 5, 0, "-/accide/-/-/accidite/-"},
        {"constare", 5, 0, "-/consta/-/-/constate/-"},
        {"cadere", 5, 1, "-/cadito/cadito/-/caditote/cadunto"},
        {"stare", 5, 0, "-/sta/-/-/state/-"},
        {"vocare", 5, 0, "-/voca/-/-/vocate/-"},
        {"audire", 5, 0, "-/audi/-/-/audite/-"},
    });
}

TEST_F(LatinEngineTest, EmptyVerbClearsThePatternKey)
{
    ASSERT_TRUE(conjugate("amare"));
    ASSERT_FALSE(result().patternKey.isEmpty());
    EXPECT_FALSE(conjugateShowing("", false, true));
    EXPECT_TRUE(result().patternKey.isEmpty());
}

TEST_F(LatinEngineTest, NoPassiveHintsOnlyWithShowHints)
{
    buildPassive = true;
    EXPECT_TRUE(conjugateShowing("posse", false, false));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(conjugateShowing("posse", false, true));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(u8(boxes.last()), "The Latin verb 'posse' does not have a passive-form!\rInstead the active forms will be built.");
    // A listed verb without supine: the second box, with its capital P.
    EXPECT_TRUE(conjugateShowing("pallere", false, true));
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(u8(boxes.last()), "The Latin verb 'pallere' does not have a Passive-form!\rInstead the active forms will be built.");
    setUiGerman(true);
    EXPECT_TRUE(conjugateShowing("pallere", false, true));
    EXPECT_EQ(u8(boxes.last()), "Das lateinische Verb 'pallere' besitzt keine Passivform!\rStattdessen werden die Aktivformen gebildet.");
    EXPECT_TRUE(buildPassive);
    EXPECT_TRUE(result().lacksPassive);
}

TEST_F(LatinEngineTest, BuiltInBasesAndIreNeedNoSection)
{
    loadSettings(QStringLiteral("[ARE]\r\n[KURZ_VOKAL_KONJ]\r\n[KONS_KONJ]\r\n[IRREG_IRE]\r\n"));
    ASSERT_TRUE(conjugate("accipere"));
    EXPECT_EQ(row(0, 0), "accipio/accipis/accipit/accipimus/accipitis/accipiunt");
    EXPECT_EQ(row(0, 4), "accepi/accepisti/accepit/accepimus/accepistis/acceperunt, accepere");
    ASSERT_TRUE(conjugate("concedere"));
    EXPECT_EQ(row(0, 0), "concedo/concedis/concedit/concedimus/conceditis/concedunt");
    ASSERT_TRUE(conjugate("currere"));
    EXPECT_EQ(row(0, 4), "cucurri/cucurristi/cucurrit/cucurrimus/cucurristis/cucurrerunt, cucurrere");
    ASSERT_TRUE(conjugate("percurrere"));
    EXPECT_EQ(u8(engine->form(0, 4, 0)), "percurri");
    ASSERT_TRUE(conjugate("ire"));
    EXPECT_EQ(row(0, 0), "eo/is/it/imus/itis/eunt");
    EXPECT_EQ(u8(engine->form(3, 1, 0)), "iturus");
    // Unlisted, an -ere verb is of the e-conjugation and a compound of ire is not known.
    ASSERT_TRUE(conjugate("legere"));
    EXPECT_EQ(u8(engine->form(0, 0, 0)), "legeo");
    ASSERT_TRUE(conjugate("abire"));
    EXPECT_EQ(u8(engine->form(0, 0, 0)), "abio");
}

TEST_F(LatinEngineTest, SettingsEntriesAreSplitAndMatchedExactly)
{
    loadSettings(QStringLiteral("[ERE]\r\n"
                               "Videre, video, vidi, visum\r\n"
                               "ridere,rideo,risi,risum\r\n"
                               "[KONS_KONJ]\r\n"
                               "legere   , lego , legi,lectum\r\n"
                               "scribere, scribo, scripsi\r\n"
                               "[KURZ_VOKAL_KONJ]\r\n"
                               "pati, patior, -, passus sum\r\n"
                               "[ARE]\r\n"
                               "hortari, hortor, -, hortatus sum\r\n"));
    ASSERT_TRUE(conjugate("ridere"));
    EXPECT_EQ(u8(engine->form(0, 4, 0)), "risi");
    ASSERT_TRUE(conjugate("videre"));   // the capitalised entry never matches
    EXPECT_EQ(u8(engine->form(0, 4, 0)), "vidui");
    ASSERT_TRUE(conjugate("legere"));
    EXPECT_EQ(u8(engine->form(0, 4, 0)), "legi");
    EXPECT_EQ(u8(engine->form(6, 0, 0)), "lectum");
    ASSERT_TRUE(conjugate("scribere"));   // three fields: no perfect, the third is the participle
    EXPECT_EQ(u8(engine->form(0, 4, 0)), "-");
    EXPECT_EQ(u8(engine->form(6, 0, 0)), "scripsium");
    ASSERT_TRUE(conjugate("hortari"));
    EXPECT_EQ(row(0, 0), "hortor/hortaris, hortare/hortatur/hortamur/hortamini/hortantur");
    EXPECT_TRUE(latinEngine().RegularVerbLat);
    EXPECT_EQ(pattern().Stem, QStringLiteral("hort"));
    ASSERT_TRUE(conjugate("pati"));
    EXPECT_EQ(pattern().Stem, QStringLiteral("pat"));
    EXPECT_EQ(u8(pattern().Endings[0][0][0]), "ior");
    EXPECT_EQ(u8(pattern().Endings[0][0][5]), "iuntur");
}

TEST_F(LatinEngineTest, PatternObject)
{
    ASSERT_TRUE(conjugate("amare"));
    // The pattern object, filled on its first read after a conjugation.
    EXPECT_EQ(u8(pattern().Stem), "am");
    EXPECT_EQ(u8(pattern().EndingClass), "are");
    EXPECT_EQ(u8(pattern().Endings[0][0][1]), "as");
    EXPECT_EQ(u8(pattern().Endings[5][0][0]), "");
    EXPECT_EQ(u8(pattern().Endings[3][0][4]), "ans");
    EXPECT_EQ(u8(pattern().Description), "regular are verb (model I conjugation)");
    EXPECT_TRUE(pattern().IrregularForms[0][0][0].isEmpty());

    ASSERT_TRUE(conjugate("velle"));
    EXPECT_EQ(u8(pattern().EndingClass), "irreg");
    EXPECT_EQ(u8(pattern().Endings[0][0][0]), "-");
    EXPECT_EQ(u8(pattern().Endings[3][2][0]), "");
    EXPECT_EQ(u8(pattern().IrregularForms[0][0][2]), "vult");
    EXPECT_EQ(u8(pattern().Description), "irregular verb");

    setUiGerman(true);
    ASSERT_TRUE(conjugate("capere"));
    EXPECT_EQ(u8(pattern().Description), "unregelmäßiges ere-Verb (kurzvokalische i-Konjugation)");
    ASSERT_TRUE(conjugate("gratias agere"));
    EXPECT_EQ(u8(pattern().IrregularForms[0][0][0]), "");
    EXPECT_EQ(u8(pattern().Endings[0][0][0]), "o");
}

TEST_F(LatinEngineTest, Captions)
{
    EXPECT_EQ(u8(tenseNames()[0][4]), "Perfect");
    EXPECT_TRUE(tenseNames()[0][3].isEmpty());
    EXPECT_TRUE(tenseNames()[0][7].isEmpty());
    EXPECT_TRUE(modeNames()[2].isEmpty());
    EXPECT_EQ(u8(tenseNames()[6][1]), "Supine II");
    EXPECT_EQ(latinData().modelVerbs[0], QStringLiteral("fieri"));
    EXPECT_EQ(latinData().compoundBases[42], QStringLiteral("volvere"));
}

TEST_F(LatinEngineTest, EveryVerbOfTheSettingsFileConjugates)
{
    for (const QStringList& section : latinData().sectionLists)
        for (const QString& entry : section) {
            QString verb = entry.section(QLatin1Char(','), 0, 0).trimmed();
            kit::splitRowEntry(entry, &verb);   // accidere = happen: the verb accidere
            buildPassive = false;
            EXPECT_TRUE(conjugateShowing(verb.toUtf8().constData(), false, false)) << u8(verb);
            EXPECT_NE(engine->form(0, 0, 2), QStringLiteral("-")) << u8(verb);
        }
}
