// Italian engine: full tables of a spread of verbs that covers every rule,
// and the behaviour around them (agreement, passive, reflexive forms,
// complements, messages, accessors, the pattern object).
#include "language/uitexts.h"
#include "appcore/verbset.h"
#include "engines/italian.h"
#include "tests/engines/engine_fixture.h"

namespace {

// The tests on this class run with the small settings file. Its verb lists decide the auxiliary
// and the -isc- forms, so the expected tables hold for that file only: dormire is not in the -isc-
// list and gives dormo, capire is in it and gives capisco. Tests that need the full lists use
// ItalianShippedLists instead.
class ItalianEngineTest : public EngineTest<lgIta, SettingsFile::Small> {
protected:
    void SetUp() override
    {
        // The override replaces the base set-up, so it has to be called by hand, and it comes
        // first because the next line looks at the Italian data that the engine works with.
        EngineTest::SetUp();
        // An empty -isc- list would make capire conjugate like dormire and fail many rows at once.
        // A fatal failure in SetUp keeps the test body from running, so the cause shows up here
        // and not as a row of wrong forms.
        ASSERT_GT(italianData().sectionCounts[secIreIsc], 0);
    }
};

// Conjugates in the test's engine, in the voice given, with the pattern
// object.
bool conjugateIta(TEngine& engine, bool passive, const QString& verb, bool masculine, bool showHints = false)
{
    // The request is built afresh for each call, so no option of one conjugation carries over into
    // the next.
    TConjugationRequest rq;
    rq.verb = verb;
    // The voice comes in by value, so the caller's flag keeps its setting even when the engine
    // builds active forms for a reflexive verb.
    rq.voice = voiceOf(passive);
    // Off by default: a reflexive verb asked for in the passive then falls back to its active
    // forms without a message box. The tests that count boxes pass true.
    rq.showHints = showHints;
    // Matters only where a participle agrees. With essere, false gives "sono andata"; with avere
    // the participle stays as it is, "ho vissuto".
    rq.masculine = masculine;
    rq.withPattern = true;
    // Only success or refusal is returned. The forms, marks and pattern stay with the engine, and
    // the tests read them through form(), row(), result() and pattern() before they conjugate the
    // next verb.
    return engine.conjugate(rq).ok;
}

// Each tense is one string of six cells parted by slashes, in the order io, tu, lui, noi, voi,
// loro. Variants within a cell are parted by a comma and a space in the order the engine must give
// them, and a lone "-" means that the person has no form. The comparison is on the whole string,
// so order and spacing count.
struct VerbTable {
    const char* verb;
    const char* presente;
    const char* imperfetto;
    const char* futuro;
    // Often the row with most variants: credere has "credei, credetti" in the first person but the
    // single "credesti" in the second.
    const char* passatoRemoto;
    const char* congPresente;
    const char* congImperfetto;
    const char* condizionale;
    // The first cell is "-" in every row, since there is no imperative for io. Verbs without an
    // imperative, such as potere, have six dashes.
    const char* imperativo;
    // Compared with the cell of the first person only.
    const char* presentParticiple;
    // With avere both halves are equal (parlato/parlato), since nothing agrees; with essere they
    // differ (andato/andati). A verb with both auxiliaries follows avere here, so vivere has
    // vissuto/vissuto, and the test forms the plural for its essere half. A double participle
    // stands complete on each side of the slash.
    const char* pastParticiple;   // singular/plural (masculine)
    const char* gerund;
    // The test compares this text exactly with "sono" and with "ho, sono"; anything else is
    // treated as avere.
    const char* auxiliary;        // first word of the passato prossimo; "ho, sono" for both, avere first
};

// Checked against a reference grammar. Fixture lists: [ESSERE] andare,
// venire, uscire, rimanere, nascere, morire, piacere, stare, essere;
// [ESSERE_AVERE] vivere, correre (avere first, essere beside it); [IRE(ISC)]
// capire; [DERE] chiudere; [IARE2] inviare.
const VerbTable verbs[] = {
    {"parlare", "parlo/parli/parla/parliamo/parlate/parlano",
     "parlavo/parlavi/parlava/parlavamo/parlavate/parlavano",
     "parlerò/parlerai/parlerà/parleremo/parlerete/parleranno",
     "parlai/parlasti/parlò/parlammo/parlaste/parlarono",
     "parli/parli/parli/parliamo/parliate/parlino",
     "parlassi/parlassi/parlasse/parlassimo/parlaste/parlassero",
     "parlerei/parleresti/parlerebbe/parleremmo/parlereste/parlerebbero",
     "-/parla/parli/parliamo/parlate/parlino",
     "parlante", "parlato/parlato", "parlando", "ho"},
    {"credere", "credo/credi/crede/crediamo/credete/credono",
     "credevo/credevi/credeva/credevamo/credevate/credevano",
     "crederò/crederai/crederà/crederemo/crederete/crederanno",
     "credei, credetti/credesti/credé, credette/credemmo/credeste/crederono, credettero",
     "creda/creda/creda/crediamo/crediate/credano",
     "credessi/credessi/credesse/credessimo/credeste/credessero",
     "crederei/crederesti/crederebbe/crederemmo/credereste/crederebbero",
     "-/credi/creda/crediamo/credete/credano",
     "credente", "creduto/creduto", "credendo", "ho"},
    {"dormire", "dormo/dormi/dorme/dormiamo/dormite/dormono",
     "dormivo/dormivi/dormiva/dormivamo/dormivate/dormivano",
     "dormirò/dormirai/dormirà/dormiremo/dormirete/dormiranno",
     "dormii/dormisti/dormì/dormimmo/dormiste/dormirono",
     "dorma/dorma/dorma/dormiamo/dormiate/dormano",
     "dormissi/dormissi/dormisse/dormissimo/dormiste/dormissero",
     "dormirei/dormiresti/dormirebbe/dormiremmo/dormireste/dormirebbero",
     "-/dormi/dorma/dormiamo/dormite/dormano",
     "dormente", "dormito/dormito", "dormendo", "ho"},
    {"capire", "capisco/capisci/capisce/capiamo/capite/capiscono",
     "capivo/capivi/capiva/capivamo/capivate/capivano",
     "capirò/capirai/capirà/capiremo/capirete/capiranno",
     "capii/capisti/capì/capimmo/capiste/capirono",
     "capisca/capisca/capisca/capiamo/capiate/capiscano",
     "capissi/capissi/capisse/capissimo/capiste/capissero",
     "capirei/capiresti/capirebbe/capiremmo/capireste/capirebbero",
     "-/capisci/capisca/capiamo/capite/capiscano",
     "capente", "capito/capito", "capendo", "ho"},
    {"cercare", "cerco/cerchi/cerca/cerchiamo/cercate/cercano",
     "cercavo/cercavi/cercava/cercavamo/cercavate/cercavano",
     "cercherò/cercherai/cercherà/cercheremo/cercherete/cercheranno",
     "cercai/cercasti/cercò/cercammo/cercaste/cercarono",
     "cerchi/cerchi/cerchi/cerchiamo/cerchiate/cerchino",
     "cercassi/cercassi/cercasse/cercassimo/cercaste/cercassero",
     "cercherei/cercheresti/cercherebbe/cercheremmo/cerchereste/cercherebbero",
     "-/cerca/cerchi/cerchiamo/cercate/cerchino",
     "cercante", "cercato/cercato", "cercando", "ho"},
    {"pagare", "pago/paghi/paga/paghiamo/pagate/pagano",
     "pagavo/pagavi/pagava/pagavamo/pagavate/pagavano",
     "pagherò/pagherai/pagherà/pagheremo/pagherete/pagheranno",
     "pagai/pagasti/pagò/pagammo/pagaste/pagarono",
     "paghi/paghi/paghi/paghiamo/paghiate/paghino",
     "pagassi/pagassi/pagasse/pagassimo/pagaste/pagassero",
     "pagherei/pagheresti/pagherebbe/pagheremmo/paghereste/pagherebbero",
     "-/paga/paghi/paghiamo/pagate/paghino",
     "pagante", "pagato/pagato", "pagando", "ho"},
    {"cominciare", "comincio/cominci/comincia/cominciamo/cominciate/cominciano",
     "cominciavo/cominciavi/cominciava/cominciavamo/cominciavate/cominciavano",
     "comincerò/comincerai/comincerà/cominceremo/comincerete/cominceranno",
     "cominciai/cominciasti/cominciò/cominciammo/cominciaste/cominciarono",
     "cominci/cominci/cominci/cominciamo/cominciate/comincino",
     "cominciassi/cominciassi/cominciasse/cominciassimo/cominciaste/cominciassero",
     "comincerei/cominceresti/comincerebbe/cominceremmo/comincereste/comincerebbero",
     "-/comincia/cominci/cominciamo/cominciate/comincino",
     "cominciante", "cominciato/cominciato", "cominciando", "ho"},
    {"mangiare", "mangio/mangi/mangia/mangiamo/mangiate/mangiano",
     "mangiavo/mangiavi/mangiava/mangiavamo/mangiavate/mangiavano",
     "mangerò/mangerai/mangerà/mangeremo/mangerete/mangeranno",
     "mangiai/mangiasti/mangiò/mangiammo/mangiaste/mangiarono",
     "mangi/mangi/mangi/mangiamo/mangiate/mangino",
     "mangiassi/mangiassi/mangiasse/mangiassimo/mangiaste/mangiassero",
     "mangerei/mangeresti/mangerebbe/mangeremmo/mangereste/mangerebbero",
     "-/mangia/mangi/mangiamo/mangiate/mangino",
     "mangiante", "mangiato/mangiato", "mangiando", "ho"},
    {"studiare", "studio/studi/studia/studiamo/studiate/studiano",
     "studiavo/studiavi/studiava/studiavamo/studiavate/studiavano",
     "studierò/studierai/studierà/studieremo/studierete/studieranno",
     "studiai/studiasti/studiò/studiammo/studiaste/studiarono",
     "studi/studi/studi/studiamo/studiate/studino",
     "studiassi/studiassi/studiasse/studiassimo/studiaste/studiassero",
     "studierei/studieresti/studierebbe/studieremmo/studiereste/studierebbero",
     "-/studia/studi/studiamo/studiate/studino",
     "studiante", "studiato/studiato", "studiando", "ho"},
    {"inviare", "invio/invii/invia/inviamo/inviate/inviano",
     "inviavo/inviavi/inviava/inviavamo/inviavate/inviavano",
     "invierò/invierai/invierà/invieremo/invierete/invieranno",
     "inviai/inviasti/inviò/inviammo/inviaste/inviarono",
     "invii/invii/invii/inviamo/inviate/inviino",
     "inviassi/inviassi/inviasse/inviassimo/inviaste/inviassero",
     "invierei/invieresti/invierebbe/invieremmo/inviereste/invierebbero",
     "-/invia/invii/inviamo/inviate/inviino",
     "inviante", "inviato/inviato", "inviando", "ho"},
    {"essere", "sono/sei/è/siamo/siete/sono",
     "ero/eri/era/eravamo/eravate/erano",
     "sarò/sarai/sarà/saremo/sarete/saranno",
     "fui/fosti/fu/fummo/foste/furono",
     "sia/sia/sia/siamo/siate/siano",
     "fossi/fossi/fosse/fossimo/foste/fossero",
     "sarei/saresti/sarebbe/saremmo/sareste/sarebbero",
     "-/sii/sia/siamo/siate/siano",
     "essente", "stato/stati", "essendo", "sono"},
    {"avere", "ho/hai/ha/abbiamo/avete/hanno",
     "avevo/avevi/aveva/avevamo/avevate/avevano",
     "avrò/avrai/avrà/avremo/avrete/avranno",
     "ebbi/avesti/ebbe/avemmo/aveste/ebbero",
     "abbia/abbia/abbia/abbiamo/abbiate/abbiano",
     "avessi/avessi/avesse/avessimo/aveste/avessero",
     "avrei/avresti/avrebbe/avremmo/avreste/avrebbero",
     "-/abbi/abbia/abbiamo/abbiate/abbiano",
     "avente", "avuto/avuto", "avendo", "ho"},
    {"andare", "vado/vai/va/andiamo/andate/vanno",
     "andavo/andavi/andava/andavamo/andavate/andavano",
     "andrò/andrai/andrà/andremo/andrete/andranno",
     "andai/andasti/andò/andammo/andaste/andarono",
     "vada/vada/vada/andiamo/andiate/vadano",
     "andassi/andassi/andasse/andassimo/andaste/andassero",
     "andrei/andresti/andrebbe/andremmo/andreste/andrebbero",
     "-/va', vai/vada/andiamo/andate/vadano",
     "andante", "andato/andati", "andando", "sono"},
    {"fare", "faccio/fai/fa/facciamo/fate/fanno",
     "facevo/facevi/faceva/facevamo/facevate/facevano",
     "farò/farai/farà/faremo/farete/faranno",
     "feci/facesti/fece/facemmo/faceste/fecero",
     "faccia/faccia/faccia/facciamo/facciate/facciano",
     "facessi/facessi/facesse/facessimo/faceste/facessero",
     "farei/faresti/farebbe/faremmo/fareste/farebbero",
     "-/fa', fai/faccia/facciamo/fate/facciano",
     "facente", "fatto/fatto", "facendo", "ho"},
    {"dare", "do/dai/dà/diamo/date/danno",
     "davo/davi/dava/davamo/davate/davano",
     "darò/darai/darà/daremo/darete/daranno",
     "diedi, detti/desti/diede, dette/demmo/deste/diedero, dettero",
     "dia/dia/dia/diamo/diate/diano",
     "dessi/dessi/desse/dessimo/deste/dessero",
     "darei/daresti/darebbe/daremmo/dareste/darebbero",
     "-/da', dai/dia/diamo/date/diano",
     "dante", "dato/dato", "dando", "ho"},
    {"stare", "sto/stai/sta/stiamo/state/stanno",
     "stavo/stavi/stava/stavamo/stavate/stavano",
     "starò/starai/starà/staremo/starete/staranno",
     "stetti/stesti/stette/stemmo/steste/stettero",
     "stia/stia/stia/stiamo/stiate/stiano",
     "stessi/stessi/stesse/stessimo/steste/stessero",
     "starei/staresti/starebbe/staremmo/stareste/starebbero",
     "-/sta', stai/stia/stiamo/state/stiano",
     "stante", "stato/stati", "stando", "sono"},
    {"dire", "dico/dici/dice/diciamo/dite/dicono",
     "dicevo/dicevi/diceva/dicevamo/dicevate/dicevano",
     "dirò/dirai/dirà/diremo/direte/diranno",
     "dissi/dicesti/disse/dicemmo/diceste/dissero",
     "dica/dica/dica/diciamo/diciate/dicano",
     "dicessi/dicessi/dicesse/dicessimo/diceste/dicessero",
     "direi/diresti/direbbe/diremmo/direste/direbbero",
     "-/di'/dica/diciamo/dite/dicano",
     "dicente", "detto/detto", "dicendo", "ho"},
    {"venire", "vengo/vieni/viene/veniamo/venite/vengono",
     "venivo/venivi/veniva/venivamo/venivate/venivano",
     "verrò/verrai/verrà/verremo/verrete/verranno",
     "venni/venisti/venne/venimmo/veniste/vennero",
     "venga/venga/venga/veniamo/veniate/vengano",
     "venissi/venissi/venisse/venissimo/veniste/venissero",
     "verrei/verresti/verrebbe/verremmo/verreste/verrebbero",
     "-/vieni/venga/veniamo/venite/vengano",
     "veniente", "venuto/venuti", "venendo", "sono"},
    {"tenere", "tengo/tieni/tiene/teniamo/tenete/tengono",
     "tenevo/tenevi/teneva/tenevamo/tenevate/tenevano",
     "terrò/terrai/terrà/terremo/terrete/terranno",
     "tenni/tenesti/tenne/tenemmo/teneste/tennero",
     "tenga/tenga/tenga/teniamo/teniate/tengano",
     "tenessi/tenessi/tenesse/tenessimo/teneste/tenessero",
     "terrei/terresti/terrebbe/terremmo/terreste/terrebbero",
     "-/tieni/tenga/teniamo/tenete/tengano",
     "tenente", "tenuto/tenuto", "tenendo", "ho"},
    {"volere", "voglio/vuoi/vuole/vogliamo/volete/vogliono",
     "volevo/volevi/voleva/volevamo/volevate/volevano",
     "vorrò/vorrai/vorrà/vorremo/vorrete/vorranno",
     "volli/volesti/volle/volemmo/voleste/vollero",
     "voglia/voglia/voglia/vogliamo/vogliate/vogliano",
     "volessi/volessi/volesse/volessimo/voleste/volessero",
     "vorrei/vorresti/vorrebbe/vorremmo/vorreste/vorrebbero",
     "-/vogli/voglia/vogliamo/vogliate/vogliano",
     "volente", "voluto/voluto", "volendo", "ho"},
    {"potere", "posso/puoi/può/possiamo/potete/possono",
     "potevo/potevi/poteva/potevamo/potevate/potevano",
     "potrò/potrai/potrà/potremo/potrete/potranno",
     "potei/potesti/poté/potemmo/poteste/poterono",
     "possa/possa/possa/possiamo/possiate/possano",
     "potessi/potessi/potesse/potessimo/poteste/potessero",
     "potrei/potresti/potrebbe/potremmo/potreste/potrebbero",
     "-/-/-/-/-/-",
     "potente", "potuto/potuto", "potendo", "ho"},
    {"dovere", "devo, debbo/devi/deve/dobbiamo/dovete/devono, debbono",
     "dovevo/dovevi/doveva/dovevamo/dovevate/dovevano",
     "dovrò/dovrai/dovrà/dovremo/dovrete/dovranno",
     "dovei, dovetti/dovesti/dové, dovette/dovemmo/doveste/doverono, dovettero",
     "debba, deva/debba, deva/debba, deva/dobbiamo/dobbiate/debbano, devano",
     "dovessi/dovessi/dovesse/dovessimo/doveste/dovessero",
     "dovrei/dovresti/dovrebbe/dovremmo/dovreste/dovrebbero",
     "-/-/-/-/-/-",
     "dovente", "dovuto/dovuto", "dovendo", "ho"},
    {"sapere", "so/sai/sa/sappiamo/sapete/sanno",
     "sapevo/sapevi/sapeva/sapevamo/sapevate/sapevano",
     "saprò/saprai/saprà/sapremo/saprete/sapranno",
     "seppi/sapesti/seppe/sapemmo/sapeste/seppero",
     "sappia/sappia/sappia/sappiamo/sappiate/sappiano",
     "sapessi/sapessi/sapesse/sapessimo/sapeste/sapessero",
     "saprei/sapresti/saprebbe/sapremmo/sapreste/saprebbero",
     "-/sappi/sappia/sappiamo/sappiate/sappiano",
     "sapiente", "saputo/saputo", "sapendo", "ho"},
    {"uscire", "esco/esci/esce/usciamo/uscite/escono",
     "uscivo/uscivi/usciva/uscivamo/uscivate/uscivano",
     "uscirò/uscirai/uscirà/usciremo/uscirete/usciranno",
     "uscii/uscisti/uscì/uscimmo/usciste/uscirono",
     "esca/esca/esca/usciamo/usciate/escano",
     "uscissi/uscissi/uscisse/uscissimo/usciste/uscissero",
     "uscirei/usciresti/uscirebbe/usciremmo/uscireste/uscirebbero",
     "-/esci/esca/usciamo/uscite/escano",
     "uscente", "uscito/usciti", "uscendo", "sono"},
    {"bere", "bevo/bevi/beve/beviamo/bevete/bevono",
     "bevevo/bevevi/beveva/bevevamo/bevevate/bevevano",
     "berrò/berrai/berrà/berremo/berrete/berranno",
     "bevvi/bevesti/bevve/bevemmo/beveste/bevvero",
     "beva/beva/beva/beviamo/beviate/bevano",
     "bevessi/bevessi/bevesse/bevessimo/beveste/bevessero",
     "berrei/berresti/berrebbe/berremmo/berreste/berrebbero",
     "-/bevi/beva/beviamo/bevete/bevano",
     "bevente", "bevuto/bevuto", "bevendo", "ho"},
    {"porre", "pongo/poni/pone/poniamo/ponete/pongono",
     "ponevo/ponevi/poneva/ponevamo/ponevate/ponevano",
     "porrò/porrai/porrà/porremo/porrete/porranno",
     "posi/ponesti/pose/ponemmo/poneste/posero",
     "ponga/ponga/ponga/poniamo/poniate/pongano",
     "ponessi/ponessi/ponesse/ponessimo/poneste/ponessero",
     "porrei/porresti/porrebbe/porremmo/porreste/porrebbero",
     "-/poni/ponga/poniamo/ponete/pongano",
     "ponente", "posto/posto", "ponendo", "ho"},
    {"trarre", "traggo/trai/trae/traiamo/traete/traggono",
     "traevo/traevi/traeva/traevamo/traevate/traevano",
     "trarrò/trarrai/trarrà/trarremo/trarrete/trarranno",
     "trassi/traesti/trasse/traemmo/traeste/trassero",
     "tragga/tragga/tragga/traiamo/traiate/traggano",
     "traessi/traessi/traesse/traessimo/traeste/traessero",
     "trarrei/trarresti/trarrebbe/trarremmo/trarreste/trarrebbero",
     "-/trai/tragga/traiamo/traete/traggano",
     "traente", "tratto/tratto", "traendo", "ho"},
    {"condurre", "conduco/conduci/conduce/conduciamo/conducete/conducono",
     "conducevo/conducevi/conduceva/conducevamo/conducevate/conducevano",
     "condurrò/condurrai/condurrà/condurremo/condurrete/condurranno",
     "condussi/conducesti/condusse/conducemmo/conduceste/condussero",
     "conduca/conduca/conduca/conduciamo/conduciate/conducano",
     "conducessi/conducessi/conducesse/conducessimo/conduceste/conducessero",
     "condurrei/condurresti/condurrebbe/condurremmo/condurreste/condurrebbero",
     "-/conduci/conduca/conduciamo/conducete/conducano",
     "conducente", "condotto/condotto", "conducendo", "ho"},
    {"prendere", "prendo/prendi/prende/prendiamo/prendete/prendono",
     "prendevo/prendevi/prendeva/prendevamo/prendevate/prendevano",
     "prenderò/prenderai/prenderà/prenderemo/prenderete/prenderanno",
     "presi/prendesti/prese/prendemmo/prendeste/presero",
     "prenda/prenda/prenda/prendiamo/prendiate/prendano",
     "prendessi/prendessi/prendesse/prendessimo/prendeste/prendessero",
     "prenderei/prenderesti/prenderebbe/prenderemmo/prendereste/prenderebbero",
     "-/prendi/prenda/prendiamo/prendete/prendano",
     "prendente", "preso/preso", "prendendo", "ho"},
    {"mettere", "metto/metti/mette/mettiamo/mettete/mettono",
     "mettevo/mettevi/metteva/mettevamo/mettevate/mettevano",
     "metterò/metterai/metterà/metteremo/metterete/metteranno",
     "misi/mettesti/mise/mettemmo/metteste/misero",
     "metta/metta/metta/mettiamo/mettiate/mettano",
     "mettessi/mettessi/mettesse/mettessimo/metteste/mettessero",
     "metterei/metteresti/metterebbe/metteremmo/mettereste/metterebbero",
     "-/metti/metta/mettiamo/mettete/mettano",
     "mettente", "messo/messo", "mettendo", "ho"},
    {"chiudere", "chiudo/chiudi/chiude/chiudiamo/chiudete/chiudono",
     "chiudevo/chiudevi/chiudeva/chiudevamo/chiudevate/chiudevano",
     "chiuderò/chiuderai/chiuderà/chiuderemo/chiuderete/chiuderanno",
     "chiusi/chiudesti/chiuse/chiudemmo/chiudeste/chiusero",
     "chiuda/chiuda/chiuda/chiudiamo/chiudiate/chiudano",
     "chiudessi/chiudessi/chiudesse/chiudessimo/chiudeste/chiudessero",
     "chiuderei/chiuderesti/chiuderebbe/chiuderemmo/chiudereste/chiuderebbero",
     "-/chiudi/chiuda/chiudiamo/chiudete/chiudano",
     "chiudente", "chiuso/chiuso", "chiudendo", "ho"},
    {"scrivere", "scrivo/scrivi/scrive/scriviamo/scrivete/scrivono",
     "scrivevo/scrivevi/scriveva/scrivevamo/scrivevate/scrivevano",
     "scriverò/scriverai/scriverà/scriveremo/scriverete/scriveranno",
     "scrissi/scrivesti/scrisse/scrivemmo/scriveste/scrissero",
     "scriva/scriva/scriva/scriviamo/scriviate/scrivano",
     "scrivessi/scrivessi/scrivesse/scrivessimo/scriveste/scrivessero",
     "scriverei/scriveresti/scriverebbe/scriveremmo/scrivereste/scriverebbero",
     "-/scrivi/scriva/scriviamo/scrivete/scrivano",
     "scrivente", "scritto/scritto", "scrivendo", "ho"},
    {"leggere", "leggo/leggi/legge/leggiamo/leggete/leggono",
     "leggevo/leggevi/leggeva/leggevamo/leggevate/leggevano",
     "leggerò/leggerai/leggerà/leggeremo/leggerete/leggeranno",
     "lessi/leggesti/lesse/leggemmo/leggeste/lessero",
     "legga/legga/legga/leggiamo/leggiate/leggano",
     "leggessi/leggessi/leggesse/leggessimo/leggeste/leggessero",
     "leggerei/leggeresti/leggerebbe/leggeremmo/leggereste/leggerebbero",
     "-/leggi/legga/leggiamo/leggete/leggano",
     "leggente", "letto/letto", "leggendo", "ho"},
    {"vedere", "vedo/vedi/vede/vediamo/vedete/vedono",
     "vedevo/vedevi/vedeva/vedevamo/vedevate/vedevano",
     "vedrò/vedrai/vedrà/vedremo/vedrete/vedranno",
     "vidi/vedesti/vide/vedemmo/vedeste/videro",
     "veda/veda/veda/vediamo/vediate/vedano",
     "vedessi/vedessi/vedesse/vedessimo/vedeste/vedessero",
     "vedrei/vedresti/vedrebbe/vedremmo/vedreste/vedrebbero",
     "-/vedi/veda/vediamo/vedete/vedano",
     "vedente", "visto, veduto/visto, veduto", "vedendo", "ho"},
    {"rimanere", "rimango/rimani/rimane/rimaniamo/rimanete/rimangono",
     "rimanevo/rimanevi/rimaneva/rimanevamo/rimanevate/rimanevano",
     "rimarrò/rimarrai/rimarrà/rimarremo/rimarrete/rimarranno",
     "rimasi/rimanesti/rimase/rimanemmo/rimaneste/rimasero",
     "rimanga/rimanga/rimanga/rimaniamo/rimaniate/rimangano",
     "rimanessi/rimanessi/rimanesse/rimanessimo/rimaneste/rimanessero",
     "rimarrei/rimarresti/rimarrebbe/rimarremmo/rimarreste/rimarrebbero",
     "-/rimani/rimanga/rimaniamo/rimanete/rimangano",
     "rimanente", "rimasto/rimasti", "rimanendo", "sono"},
    {"scegliere", "scelgo/scegli/sceglie/scegliamo/scegliete/scelgono",
     "sceglievo/sceglievi/sceglieva/sceglievamo/sceglievate/sceglievano",
     "sceglierò/sceglierai/sceglierà/sceglieremo/sceglierete/sceglieranno",
     "scelsi/scegliesti/scelse/scegliemmo/sceglieste/scelsero",
     "scelga/scelga/scelga/scegliamo/scegliate/scelgano",
     "scegliessi/scegliessi/scegliesse/scegliessimo/sceglieste/scegliessero",
     "sceglierei/sceglieresti/sceglierebbe/sceglieremmo/scegliereste/sceglierebbero",
     "-/scegli/scelga/scegliamo/scegliete/scelgano",
     "scegliente", "scelto/scelto", "scegliendo", "ho"},
    {"piacere", "piaccio/piaci/piace/piacciamo/piacete/piacciono",
     "piacevo/piacevi/piaceva/piacevamo/piacevate/piacevano",
     "piacerò/piacerai/piacerà/piaceremo/piacerete/piaceranno",
     "piacqui/piacesti/piacque/piacemmo/piaceste/piacquero",
     "piaccia/piaccia/piaccia/piacciamo/piacciate/piacciano",
     "piacessi/piacessi/piacesse/piacessimo/piaceste/piacessero",
     "piacerei/piaceresti/piacerebbe/piaceremmo/piacereste/piacerebbero",
     "-/piaci/piaccia/piacciamo/piacete/piacciano",
     "piacente", "piaciuto/piaciuti", "piacendo", "sono"},
    {"nascere", "nasco/nasci/nasce/nasciamo/nascete/nascono",
     "nascevo/nascevi/nasceva/nascevamo/nascevate/nascevano",
     "nascerò/nascerai/nascerà/nasceremo/nascerete/nasceranno",
     "nacqui/nascesti/nacque/nascemmo/nasceste/nacquero",
     "nasca/nasca/nasca/nasciamo/nasciate/nascano",
     "nascessi/nascessi/nascesse/nascessimo/nasceste/nascessero",
     "nascerei/nasceresti/nascerebbe/nasceremmo/nascereste/nascerebbero",
     "-/-/-/-/-/-",
     "nascente", "nato/nati", "nascendo", "sono"},
    {"morire", "muoio/muori/muore/moriamo/morite/muoiono",
     "morivo/morivi/moriva/morivamo/morivate/morivano",
     "morirò, morrò/morirai, morrai/morirà, morrà/moriremo, morremo/morirete, morrete/moriranno, morranno",
     "morii/moristi/morì/morimmo/moriste/morirono",
     "muoia/muoia/muoia/moriamo/moriate/muoiano",
     "morissi/morissi/morisse/morissimo/moriste/morissero",
     "morirei, morrei/moriresti, morresti/morirebbe, morrebbe/moriremmo, morremmo/morireste, morreste/morirebbero, morrebbero",
     "-/muori/muoia/moriamo/morite/muoiano",
     "morente", "morto/morti", "morendo", "sono"},
    {"vivere", "vivo/vivi/vive/viviamo/vivete/vivono",
     "vivevo/vivevi/viveva/vivevamo/vivevate/vivevano",
     "vivrò/vivrai/vivrà/vivremo/vivrete/vivranno",
     "vissi/vivesti/visse/vivemmo/viveste/vissero",
     "viva/viva/viva/viviamo/viviate/vivano",
     "vivessi/vivessi/vivesse/vivessimo/viveste/vivessero",
     "vivrei/vivresti/vivrebbe/vivremmo/vivreste/vivrebbero",
     "-/vivi/viva/viviamo/vivete/vivano",
     "vivente", "vissuto/vissuto", "vivendo", "ho, sono"},
    {"correre", "corro/corri/corre/corriamo/correte/corrono",
     "correvo/correvi/correva/correvamo/correvate/correvano",
     "correrò/correrai/correrà/correremo/correrete/correranno",
     "corsi/corresti/corse/corremmo/correste/corsero",
     "corra/corra/corra/corriamo/corriate/corrano",
     "corressi/corressi/corresse/corressimo/correste/corressero",
     "correrei/correresti/correrebbe/correremmo/correreste/correrebbero",
     "-/corri/corra/corriamo/correte/corrano",
     "corrente", "corso/corso", "correndo", "ho, sono"},
};

// The auxiliary forms of the compound tenses, for checking every compound row.
const char* const avereRows[7] = {"ho/hai/ha/abbiamo/avete/hanno", "avevo/avevi/aveva/avevamo/avevate/avevano",
                                  "avrò/avrai/avrà/avremo/avrete/avranno", "ebbi/avesti/ebbe/avemmo/aveste/ebbero",
                                  "abbia/abbia/abbia/abbiamo/abbiate/abbiano",
                                  "avessi/avessi/avesse/avessimo/aveste/avessero",
                                  "avrei/avresti/avrebbe/avremmo/avreste/avrebbero"};
// The rows stand in the same order as those of avere: present, imperfect, future and remote past,
// then the two simple subjunctives, then the conditional. One index picks the auxiliary tense here
// and the compound tense in compoundCells, so the three arrays must be changed together.
const char* const essereRows[7] = {"sono/sei/è/siamo/siete/sono", "ero/eri/era/eravamo/eravate/erano",
                                   "sarò/sarai/sarà/saremo/sarete/saranno", "fui/fosti/fu/fummo/foste/furono",
                                   "sia/sia/sia/siamo/siate/siano", "fossi/fossi/fosse/fossimo/foste/fossero",
                                   "sarei/saresti/sarebbe/saremmo/sareste/sarebbero"};
// Pairs of mode and tense, one for each auxiliary row. In mode 0 a compound tense lies four places
// after the simple tense of its auxiliary, in mode 1 two places and in mode 2 one. Index 4, for
// example, joins the present subjunctive (sia, abbia) to cell {1, 2}, as in "mi sia alzata". The
// compound gerund is left out because its auxiliary does not change with the person; it is checked
// separately.
const std::pair<int, int> compoundCells[7] = {{0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 2}, {1, 3}, {2, 1}};

// Each person: the auxiliary before the participle, or before each half of
// a double participle ("ho visto, ho veduto").
std::string compoundRow(const char* auxRow, const std::string& singular, const std::string& plural)
{
    // The row needs a cell for every person, because the loop indexes it without a length check.
    const QStringList aux = QString::fromUtf8(auxRow).split(QLatin1Char('/'));
    QStringList out;
    // Persons 0 to 2 take the singular participle and 3 to 5 the plural. For avere the caller
    // passes the singular twice, which turns the agreement off.
    for (int p = 0; p < PersonCount; ++p) {
        QStringList halves;
        // The auxiliary is repeated for each variant. With "ho" and "visto, veduto" the cell
        // becomes "ho visto, ho veduto"; a participle without a comma passes through once.
        for (const QString& half : QString::fromStdString(p < 3 ? singular : plural).split(QStringLiteral(", ")))
            halves << aux[p] + QLatin1Char(' ') + half;
        out << halves.join(QStringLiteral(", "));
    }
    // Back to UTF-8 with slashes, so that the result has the layout of row() and can be compared
    // as one string.
    return out.join(QLatin1Char('/')).toStdString();
}

// Two rows of six persons, person by person: "a1, b1/a2, b2/...".
std::string joinedRows(const std::string& first, const std::string& second)
{
    // Splitting at the slash alone leaves variants within a cell together. Both rows must have a
    // cell for every person.
    const QStringList a = QString::fromStdString(first).split(QLatin1Char('/'));
    const QStringList b = QString::fromStdString(second).split(QLatin1Char('/'));
    QStringList out;
    // The first row's text leads in each cell, so the order of the arguments is the order of the
    // auxiliaries: "ho vissuto" and "sono vissuto" give "ho vissuto, sono vissuto".
    for (int p = 0; p < PersonCount; ++p) out << a[p] + QStringLiteral(", ") + b[p];
    return out.join(QLatin1Char('/')).toStdString();
}

} // namespace

// The simple tenses are compared word for word with the table. The compound ones are put together
// from the auxiliary rows and the participle, so a new verb needs only its simple forms, its
// participle and the right auxiliary text.
TEST_F(ItalianEngineTest, FullTablesOfTheSpread)
{
    for (const VerbTable& v : verbs) {
        // Names the verb in every failure of this pass, since the same checks run for the whole
        // table.
        SCOPED_TRACE(v.verb);
        // A refused verb ends the test here, because the reads below would otherwise show forms
        // that are not this verb's. The table's participles are masculine, hence the last
        // argument.
        ASSERT_TRUE(conjugateIta(*engine, buildPassive, QString::fromUtf8(v.verb), true));
        // The first index is the mode, the second the tense. The table uses mode 0 for the
        // indicative, 1 for the subjunctive, 2 for the conditional, 3 for the participles, 4 for
        // the gerunds and 5 for the imperative.
        EXPECT_EQ(row(0, 0), v.presente);
        EXPECT_EQ(row(0, 1), v.imperfetto);
        EXPECT_EQ(row(0, 2), v.futuro);
        EXPECT_EQ(row(0, 3), v.passatoRemoto);
        EXPECT_EQ(row(1, 0), v.congPresente);
        EXPECT_EQ(row(1, 1), v.congImperfetto);
        EXPECT_EQ(row(2, 0), v.condizionale);
        EXPECT_EQ(row(5, 0), v.imperativo);
        EXPECT_EQ(u8(engine->form(3, 0, 0)), v.presentParticiple);
        // Person 0 stands for the singular and person 3 for the plural. Joined by a slash they
        // have the layout of the table's column: andare gives "andato/andati".
        EXPECT_EQ(u8(engine->form(3, 1, 0) + QLatin1Char('/') + engine->form(3, 1, 3)), v.pastParticiple);
        EXPECT_EQ(u8(engine->form(4, 0, 0)), v.gerund);
        // Cut at its slash into singular and plural. Without a slash both parts would be the whole
        // text, because the failed search plus one wraps round to position 0.
        const std::string pp = v.pastParticiple;
        const std::string sg = pp.substr(0, pp.find('/'));
        const std::string pl = pp.substr(pp.find('/') + 1);
        // The conversion to std::string is needed: comparing the pointers would test addresses and
        // not the text.
        const bool essere = std::string(v.auxiliary) == "sono";
        const bool both = std::string(v.auxiliary) == "ho, sono";
        if (both) {
            // avere with the participle as it is, then essere with the
            // plural that agrees (vissuti); the participle cell follows avere
            const std::string agreed = sg.substr(0, sg.size() - 1) + "i";
            // The plural for the essere half is made by replacing the last letter with i, vissuto
            // to vissuti and corso to corsi. This works for the two table verbs concerned because
            // each has a single participle ending in o. In the fourth person of cell {0, 4},
            // vivere then expects "abbiamo vissuto, siamo vissuti".
            for (int i = 0; i < 7; ++i)
                EXPECT_EQ(row(compoundCells[i].first, compoundCells[i].second),
                          joinedRows(compoundRow(avereRows[i], sg, sg), compoundRow(essereRows[i], sg, agreed)));
            // The gerund of the auxiliary is the same for all persons. It is written six times
            // because compoundRow expects a cell for each one.
            EXPECT_EQ(row(4, 1), joinedRows(compoundRow("avendo/avendo/avendo/avendo/avendo/avendo", sg, sg),
                                             compoundRow("essendo/essendo/essendo/essendo/essendo/essendo", sg, agreed)));
            // The checks below assume a single auxiliary. They would expect avere alone for this
            // verb and fail.
            continue;
        }
        // The plural participle is used with essere only: "siamo andati", but "abbiamo parlato".
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(row(compoundCells[i].first, compoundCells[i].second),
                      compoundRow(essere ? essereRows[i] : avereRows[i], sg, essere ? pl : sg));
        // The gerund takes the same auxiliary as the finite compound tenses: "essendo andato",
        // "avendo parlato".
        const char* gerund[] = {essere ? "essendo/essendo/essendo/essendo/essendo/essendo"
                                       : "avendo/avendo/avendo/avendo/avendo/avendo"};
        EXPECT_EQ(row(4, 1), compoundRow(gerund[0], sg, essere ? pl : sg));
    }
}

// Checks what the engine reports about a conjugation, not its forms: which model was applied,
// which group the verb belongs to and which persons are flagged as irregular.
TEST_F(ItalianEngineTest, ResultNamesAndMarks)
{
    struct Case {
        const char* verb;
        // A tilde marks a family of verbs with the same ending, so rifare reports "~fare". A verb
        // that is its own model is named without it, as andare, and "-" stands for no special
        // model.
        const char* model;
        // The suffix "(isc)" tells capire from dormire, which share their infinitive ending. The
        // -rre verb porre has "-" here.
        const char* group;
        // One character for each person, x for a marked form and a dot for an unmarked one. For
        // andare "xxx..x" marks vado, vai, va and vanno and leaves andiamo and andate plain.
        const char* presenteMarks;
        // Strong verbs show "x.x..x" here: presi, prese and presero are marked, the other three
        // persons are regular.
        const char* remotoMarks;
        // Independent of the marks above: evolvere has no marked person in either tense and still
        // has a marked participle.
        bool participleMarked;
    };
    // Several rows are chosen in pairs to show that an ending alone does not settle the model.
    // Prendere belongs to "~endere" while vendere is regular, chiudere to "~dere" while credere is
    // regular, and apparire to "~parire" while sparire is an -isc- verb. Spelling changes are
    // marked as well: cercare has marks at cerchi and cerchiamo, and a model text that names two
    // endings, "~care/~gare", is returned whole.
    const Case cases[] = {
        {"parlare", "-", "ARE", "......", "......", false},
        {"andare", "andare", "ARE", "xxx..x", "......", false},
        {"rifare", "~fare", "ARE", "xxxx.x", "x.x..x", true},
        {"porre", "~porre", "-", "xxxxxx", "xxxxxx", true},
        {"prendere", "~endere", "ERE", "......", "x.x..x", true},
        {"vendere", "-", "ERE", "......", "......", false},
        {"chiudere", "~dere", "ERE", "......", "x.x..x", true},
        {"credere", "-", "ERE", "......", "......", false},
        {"cercare", "~care/~gare", "ARE", ".x.x..", "......", false},
        {"studiare", "~iare1", "ARE", ".x.x..", "......", false},
        {"inviare", "~iare2", "ARE", "...x..", "......", false},
        {"redigere", "redigere", "ERE", "......", "x.x..x", true},
        {"esigere", "esigere", "ERE", "......", "......", true},
        {"evolvere", "(d)evolvere", "ERE", "......", "......", true},
        {"dormire", "-", "IRE", "......", "......", false},   // not listed: no -isc-
        {"capire", "-", "IRE (isc)", "......", "......", false},
        {"sparire", "-", "IRE (isc)", "......", "......", false},
        {"apparire", "~parire", "IRE", "x....x", "x.x..x", true},
        {"tuffare", "-", "ARE", "......", "......", false},
        {"fotografare", "-", "ARE", "......", "......", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        // The group, the model and the marks below all belong to the verb conjugated last, so a
        // refusal must stop the test before they are read.
        ASSERT_TRUE(conjugateIta(*engine, buildPassive, QString::fromUtf8(c.verb), true));
        EXPECT_EQ(u8(result().irregularModel), c.model);
        EXPECT_EQ(u8(result().conjugationGroup), c.group);
        EXPECT_EQ(marks(slPresente), c.presenteMarks);
        EXPECT_EQ(marks(slPassatoRemoto), c.remotoMarks);
        // Non-finite forms have flags of their own, one for each form and not one for each person,
        // so the participle is looked up by its index.
        EXPECT_EQ(result().irregularMarksNonFinite[MarkPastParticipleIta], c.participleMarked);
    }
}

// Each row checks one tense only, picked where the verb departs from its family or where two
// families could be confused. The full tables stay with the verbs of the spread.
TEST_F(ItalianEngineTest, FormsOfFamiliesAndPatterns)
{
    struct Case {
        const char* verb;
        // Mode and tense are the same indexes that form() takes, so {3, 1} is the past participle
        // and {5, 0} the imperative.
        TMode mode;
        TTense tense;
        // Six cells also for participles and gerunds. The participle rows repeat one form six
        // times because these verbs take avere and nothing agrees.
        const char* forms;
    };
    // Variants are expected only in the persons that have them: possedere gives "possiedo,
    // posseggo" but a single "possediamo". Defective verbs keep six cells, so calere has five
    // dashes around cale, and fulgere has no compound past at all. Prefixed verbs follow their
    // base, rifare like fare, yet the compound may add forms of its own: riandare has both
    // rianderò and riandrò, where andare has only andrò.
    const Case cases[] = {
        {"rifare", 0, 0, "rifaccio/rifai/rifà/rifacciamo/rifate/rifanno"},
        {"comporre", 0, 3, "composi/componesti/compose/componemmo/componeste/composero"},
        {"tradurre", 3, 1, "tradotto/tradotto/tradotto/tradotto/tradotto/tradotto"},
        {"contrarre", 0, 0, "contraggo/contrai/contrae/contraiamo/contraete/contraggono"},
        {"riconoscere", 0, 3, "riconobbi/riconoscesti/riconobbe/riconoscemmo/riconosceste/riconobbero"},
        {"mescere", 3, 1, "mesciuto/mesciuto/mesciuto/mesciuto/mesciuto/mesciuto"},
        {"ripascere", 3, 1, "ripasciuto/ripasciuto/ripasciuto/ripasciuto/ripasciuto/ripasciuto"},
        {"possedere", 0, 0, "possiedo, posseggo/possiedi/possiede/possediamo/possedete/possiedono, posseggono"},
        {"prevedere", 2, 0, "prevederei, prevedrei/prevederesti, prevedresti/prevederebbe, prevedrebbe/"
                            "prevederemmo, prevedremmo/prevedereste, prevedreste/prevederebbero, prevedrebbero"},
        {"vedere", 3, 1, "visto, veduto/visto, veduto/visto, veduto/visto, veduto/visto, veduto/visto, veduto"},
        {"risolvere", 0, 3, "risolsi, risolvei/risolvesti/risolse, risolvé/risolvemmo/risolveste/risolsero, risolverono"},
        {"piovere", 5, 0, "-/-/-/-/-/-"},
        {"svellere", 5, 0, "-/svelli/svelga, svella/svelliamo/svellete/svelgano, svellano"},
        {"riuscire", 0, 0, "riesco/riesci/riesce/riusciamo/riuscite/riescono"},
        {"riempire", 5, 0, "-/riempi/riempia/riempiamo/riempite/riempiano"},
        {"compiere", 0, 0, "compio/compi/compie/compiamo/compite/compiono"},
        {"sciare", 0, 2, "scierò/scierai/scierà/scieremo/scierete/scieranno"},
        {"sciare", 0, 0, "scio/scii/scia/sciamo/sciate/sciano"},
        {"apparire", 0, 3, "apparvi, apparii, apparsi/apparisti/apparve, apparì, apparse/apparimmo/appariste/apparvero, apparirono, apparsero"},
        {"restringere", 3, 1, "ristretto/ristretto/ristretto/ristretto/ristretto/ristretto"},
        {"sconfiggere", 0, 3, "sconfissi/sconfiggesti/sconfisse/sconfiggemmo/sconfiggeste/sconfissero"},
        {"affiggere", 3, 1, "affisso/affisso/affisso/affisso/affisso/affisso"},
        {"ergere", 3, 1, "erto/erto/erto/erto/erto/erto"},
        {"esprimere", 0, 3, "espressi/esprimesti/espresse/esprimemmo/esprimeste/espressero"},
        {"benedire", 5, 0, "-/benedici/benedica/benediciamo/benedite/benedicano"},
        {"ridare", 0, 0, "ridò/ridai/ridà/ridiamo/ridate/ridanno"},
        // ri- compounds of andare and volere go like their verb
        {"riandare", 0, 0, "rivado/rivai/riva/riandiamo/riandate/rivanno"},
        {"riandare", 0, 2, "rianderò, riandrò/rianderai, riandrai/rianderà, riandrà/rianderemo, riandremo/"
                           "rianderete, riandrete/rianderanno, riandranno"},
        {"riandare", 1, 0, "rivada/rivada/rivada/riandiamo/riandiate/rivadano"},
        {"riandare", 5, 0, "-/riva', rivai/rivada/riandiamo/riandate/rivadano"},
        {"rivolere", 0, 0, "rivoglio/rivuoi/rivuole/rivogliamo/rivolete/rivogliono"},
        {"rivolere", 0, 3, "rivolli/rivolesti/rivolle/rivolemmo/rivoleste/rivollero"},
        {"rivolere", 2, 0, "rivorrei/rivorresti/rivorrebbe/rivorremmo/rivorreste/rivorrebbero"},
        {"rivolere", 1, 0, "rivoglia/rivoglia/rivoglia/rivogliamo/rivogliate/rivogliano"},
        {"rivolere", 3, 1, "rivoluto/rivoluto/rivoluto/rivoluto/rivoluto/rivoluto"},
        {"calere", 0, 0, "-/-/cale/-/-/-"},
        {"fulgere", 0, 4, "-/-/-/-/-/-"},
        // -isc- verbs that merely end in a family's model
        {"intimorire", 0, 0, "intimorisco/intimorisci/intimorisce/intimoriamo/intimorite/intimoriscono"},
        {"intimorire", 3, 1, "intimorito/intimorito/intimorito/intimorito/intimorito/intimorito"},
        {"campire", 0, 0, "campisco/campisci/campisce/campiamo/campite/campiscono"},
        {"campire", 4, 0, "campendo/campendo/campendo/campendo/campendo/campendo"},
        {"inferire", 3, 1, "inferito, inferto/inferito, inferto/inferito, inferto/inferito, inferto/"
                           "inferito, inferto/inferito, inferto"},
        {"ricucire", 0, 0, "ricucio/ricuci/ricuce/ricuciamo/ricucite/ricuciono"},
        {"scucire", 1, 0, "scucia/scucia/scucia/scuciamo/scuciate/scuciano"},
        // aprii before the literary apersi, as coprii before copersi
        {"aprire", 0, 3, "aprii, apersi/apristi/aprì, aperse/aprimmo/apriste/aprirono, apersero"},
        {"riaprire", 0, 3, "riaprii, riapersi/riapristi/riaprì, riaperse/riaprimmo/riapriste/riaprirono, riapersero"},
        {"coprire", 0, 3, "coprii, copersi/copristi/coprì, coperse/coprimmo/copriste/coprirono, copersero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        // The gender is masculine throughout, so the participle rows end in o.
        ASSERT_TRUE(conjugateIta(*engine, buildPassive, QString::fromUtf8(c.verb), true));
        // Only the tense of the row is compared; what the verb does in other tenses is not covered
        // here.
        EXPECT_EQ(row(c.mode, c.tense), c.forms);
    }
}

// The lists of the shipped settings file decide the strong -dere forms and
// the auxiliary essere.
using ItalianShippedLists = EngineTest<lgIta>;

// Runs on the default settings file, with more verbs in its lists than the fixture above needs. A
// row that fails may mean that a list entry changed and not that a rule did.
TEST_F(ItalianShippedLists, StrongDereFormsAndEssere)
{
    struct Case {
        const char* verb;
        TMode mode;
        TTense tense;
        const char* forms;
    };
    // The order of the auxiliaries is part of the expectation: gelare gives essere first and
    // congelare avere first, although one ends in the other. In a double cell only the essere half
    // agrees, as in "siamo gelati, abbiamo gelato".
    const Case cases[] = {
        {"disperdere", 0, 3, "dispersi/disperdesti/disperse/disperdemmo/disperdeste/dispersero"},
        {"conchiudere", 3, 1, "conchiuso/conchiuso/conchiuso/conchiuso/conchiuso/conchiuso"},
        {"occludere", 0, 3, "occlusi/occludesti/occluse/occludemmo/occludeste/occlusero"},
        {"rimordere", 3, 1, "rimorso/rimorso/rimorso/rimorso/rimorso/rimorso"},
        {"crollare", 0, 4, "sono crollato/sei crollato/è crollato/siamo crollati/siete crollati/sono crollati"},
        {"consistere", 0, 4, "sono consistito/sei consistito/è consistito/siamo consistiti/siete consistiti/"
                             "sono consistiti"},
        {"sottostare", 0, 4, "sono sottostato/sei sottostato/è sottostato/siamo sottostati/siete sottostati/"
                             "sono sottostati"},
        // freezing (il lago è gelato) before the transitive use (il freddo ha gelato le piante)
        {"gelare", 0, 4, "sono gelato, ho gelato/sei gelato, hai gelato/è gelato, ha gelato/"
                         "siamo gelati, abbiamo gelato/siete gelati, avete gelato/sono gelati, hanno gelato"},
        // stumbling takes essere (è inciampato nel gradino), as scivolare
        {"inciampare", 0, 4, "sono inciampato, ho inciampato/sei inciampato, hai inciampato/è inciampato, ha inciampato/"
                             "siamo inciampati, abbiamo inciampato/siete inciampati, avete inciampato/"
                             "sono inciampati, hanno inciampato"},
        {"congelare", 0, 4, "ho congelato, sono congelato/hai congelato, sei congelato/ha congelato, è congelato/"
                            "abbiamo congelato, siamo congelati/avete congelato, siete congelati/"
                            "hanno congelato, sono congelati"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        ASSERT_TRUE(conjugateIta(*engine, buildPassive, QString::fromUtf8(c.verb), true));
        QStringList forms;
        // Reads the cells person by person and joins them below with slashes, the layout of the
        // forms column. The comma between variants is already inside a cell.
        for (int p = 0; p < PersonCount; ++p) forms << engine->form(c.mode, c.tense, p);
        EXPECT_EQ(forms.join(QLatin1Char('/')).toStdString(), c.forms);
    }
}

// The gender of the request shows only where essere is the auxiliary. The verbs here take essere,
// or both auxiliaries, so one test can compare the two behaviours.
TEST_F(ItalianEngineTest, ParticipleAgreesWithEssere)
{
    ASSERT_TRUE(conjugateIta(*engine, buildPassive, QStringLiteral("andare"), false));
    EXPECT_EQ(u8(result().auxiliary), "essere");
    // The participle alone agrees too: person 4 is plural, and with the feminine request it
    // becomes andate.
    EXPECT_EQ(u8(engine->form(3, 1, 4)), "andate");
    EXPECT_EQ(row(0, 4), "sono andata/sei andata/è andata/siamo andate/siete andate/sono andate");
    ASSERT_TRUE(conjugateIta(*engine, buildPassive, QStringLiteral("venire"), false));
    // The same agreement in the compound subjunctive: the first three persons take venuta and the
    // last three venute.
    EXPECT_EQ(row(1, 3), "fossi venuta/fossi venuta/fosse venuta/fossimo venute/foste venute/fossero venute");
    ASSERT_TRUE(conjugateIta(*engine, buildPassive, QStringLiteral("morire"), true));
    // The auxiliary stays essendo for all persons, so only the participle shows that person 5 is
    // plural.
    EXPECT_EQ(u8(engine->form(4, 1, 5)), "essendo morti");
    ASSERT_TRUE(conjugateIta(*engine, buildPassive, QStringLiteral("vivere"), false));
    // [ESSERE_AVERE] alone: avere first, essere beside it, where the
    // participle agrees.
    EXPECT_EQ(u8(result().auxiliary), "avere/essere");
    // The avere half ignores the feminine request and stays vissuto in all six cells, while the
    // essere half changes to vissuta and vissute.
    EXPECT_EQ(row(0, 4), "ho vissuto, sono vissuta/hai vissuto, sei vissuta/ha vissuto, è vissuta/abbiamo vissuto, "
                         "siamo vissute/avete vissuto, siete vissute/hanno vissuto, sono vissute");
}

// The pronoun stands before a finite verb and is attached to imperatives, gerunds and participles,
// so each kind of form is checked for its position and for the pronoun of its person.
TEST_F(ItalianEngineTest, ReflexiveVerbs)
{
    ASSERT_TRUE(conjugateIta(*engine, buildPassive, QStringLiteral("lavarsi"), true));
    EXPECT_TRUE(result().reflexive);
    // The key keeps the reflexive infinitive and does not fall back to lavare.
    EXPECT_EQ(u8(result().patternKey), "lavarsi");
    EXPECT_EQ(row(0, 0), "mi lavo/ti lavi/si lava/ci laviamo/vi lavate/si lavano");
    // Reflexive verbs use essere, so the participle agrees, and the pronoun goes before the
    // auxiliary and not before the participle.
    EXPECT_EQ(row(0, 4), "mi sono lavato/ti sei lavato/si è lavato/ci siamo lavati/vi siete lavati/si sono lavati");
    // Both positions in one tense. The forms for tu, noi and voi attach the pronoun (lavati,
    // laviamoci, lavatevi), while those for the third persons, which are subjunctive forms, put it
    // in front (si lavi, si lavino).
    EXPECT_EQ(row(5, 0), "-/lavati/si lavi/laviamoci/lavatevi/si lavino");
    EXPECT_EQ(u8(engine->form(4, 0, 2)), "lavandosi");
    // In the compound gerund the pronoun is attached to the auxiliary, and the participle after it
    // stays bare.
    EXPECT_EQ(u8(engine->form(4, 1, 2)), "essendosi lavato");
    EXPECT_EQ(u8(engine->form(3, 1, 5)), "lavatisi");
    // The plural participle lavati comes first and the pronoun of the person is added to it: with
    // ci for person 3, with si for person 5 above.
    EXPECT_EQ(u8(engine->form(3, 1, 3)), "lavatici");

    // A capital at the start of the infinitive is accepted, and the forms come out in lower case.
    ASSERT_TRUE(conjugateIta(*engine, buildPassive, QStringLiteral("Alzarsi"), false));
    EXPECT_EQ(row(1, 2), "mi sia alzata/ti sia alzata/si sia alzata/ci siamo alzate/vi siate alzate/si siano alzate");

    // -rre verbs rebuild their -rre infinitive.
    struct Case {
        const char* verb;
        const char* presente;
        const char* imperativo;
        const char* participle;
    };
    // The reflexive infinitive hides the double r, so porsi has to lead back to porre, tradursi to
    // tradurre and sottrarsi to sottrarre. Incontrarsi is the counter-case: it ends in -trarsi
    // just as sottrarsi does, yet it comes from incontrare and must keep the regular -are forms.
    const Case rre[] = {
        {"porsi", "mi pongo/ti poni/si pone/ci poniamo/vi ponete/si pongono", "-/poniti/si ponga/poniamoci/ponetevi/si pongano",
         "postosi"},
        {"proporsi", "mi propongo/ti proponi/si propone/ci proponiamo/vi proponete/si propongono",
         "-/proponiti/si proponga/proponiamoci/proponetevi/si propongano", "propostosi"},
        {"tradursi", "mi traduco/ti traduci/si traduce/ci traduciamo/vi traducete/si traducono",
         "-/traduciti/si traduca/traduciamoci/traducetevi/si traducano", "tradottosi"},
        {"sottrarsi", "mi sottraggo/ti sottrai/si sottrae/ci sottraiamo/vi sottraete/si sottraggono",
         "-/sottraiti/si sottragga/sottraiamoci/sottraetevi/si sottraggano", "sottrattosi"},
        {"incontrarsi", "mi incontro/ti incontri/si incontra/ci incontriamo/vi incontrate/si incontrano",
         "-/incontrati/si incontri/incontriamoci/incontratevi/si incontrino", "incontratosi"},
    };
    for (const Case& c : rre) {
        SCOPED_TRACE(c.verb);
        ASSERT_TRUE(conjugateIta(*engine, buildPassive, QString::fromUtf8(c.verb), true));
        EXPECT_EQ(row(0, 0), c.presente);
        EXPECT_EQ(row(5, 0), c.imperativo);
        // Person 2 is read, so the attached pronoun is si: posto and si give postosi.
        EXPECT_EQ(u8(engine->form(3, 1, 2)), c.participle);
    }

    // A monosyllabic imperative doubles the pronoun's consonant.
    const std::pair<const char*, const char*> enclitic[] = {
        {"farsi", "-/fatti/si faccia/facciamoci/fatevi/si facciano"},
        {"darsi", "-/datti/si dia/diamoci/datevi/si diano"},
        {"stare", "-/sta', stai/stia/stiamo/state/stiano"},
        {"sedersi", "-/siediti/si sieda, si segga/sediamoci/sedetevi/si siedano, si seggano"},
        {"dolersi", "-/duoliti/si dolga/doliamoci, dogliamoci/doletevi/si dolgano"},
    };
    // Fa and ti give fatti, da and ti give datti. Longer forms add the pronoun without doubling,
    // as siediti and duoliti do. Stare stands in the list without a pronoun to show that its own
    // variants, "sta', stai", are left alone. For dolersi the pronoun is attached to each variant
    // in turn, "doliamoci, dogliamoci".
    for (const auto& [verb, imperative] : enclitic) {
        SCOPED_TRACE(verb);
        ASSERT_TRUE(conjugateIta(*engine, buildPassive, QString::fromUtf8(verb), true));
        EXPECT_EQ(row(5, 0), imperative);
    }
}

// Pronominal verbs on -rsene: "ne" follows each reflexive pronoun (me ne,
// te ne, se ne; se n'è before è) and is attached with it (vattene,
// andiamocene, andandosene), on every kind of stem.
TEST_F(ItalianEngineTest, PronominalVerbsWithNe)
{
    // The gender is a column here, because the verbs take essere and some rows are repeated in the
    // feminine.
    struct Case {
        const char* verb;
        bool masculine;
        TMode mode;
        TTense tense;
        const char* forms;
    };
    // Before ne the pronouns change their vowel: mi becomes me, ci becomes ce. Before a verb the
    // two stay separate words, and after one they form a single ending, so andato gives andatomene
    // and andati gives andaticene. The doubling after a monosyllable applies to the pair as well:
    // vattene, stattene and fattene, but vienitene. The elision in "se n'è" occurs in the third
    // person singular only; "se ne sono" keeps its vowel.
    const Case cases[] = {
        {"andarsene", true, 0, 0, "me ne vado/te ne vai/se ne va/ce ne andiamo/ve ne andate/se ne vanno"},
        {"andarsene", true, 0, 1, "me ne andavo/te ne andavi/se ne andava/ce ne andavamo/ve ne andavate/se ne andavano"},
        {"andarsene", true, 0, 4,
         "me ne sono andato/te ne sei andato/se n'è andato/ce ne siamo andati/ve ne siete andati/se ne sono andati"},
        {"andarsene", false, 0, 4,
         "me ne sono andata/te ne sei andata/se n'è andata/ce ne siamo andate/ve ne siete andate/se ne sono andate"},
        {"andarsene", true, 1, 0, "me ne vada/te ne vada/se ne vada/ce ne andiamo/ve ne andiate/se ne vadano"},
        {"andarsene", true, 5, 0, "-/vattene/se ne vada/andiamocene/andatevene/se ne vadano"},
        {"andarsene", true, 3, 1, "andatomene/andatotene/andatosene/andaticene/andativene/andatisene"},
        {"andarsene", false, 4, 1,
         "essendomene andata/essendotene andata/essendosene andata/essendocene andate/essendovene andate/essendosene andate"},
        {"starsene", true, 5, 0, "-/stattene/se ne stia/stiamocene/statevene/se ne stiano"},
        {"farsene", true, 5, 0, "-/fattene/se ne faccia/facciamocene/fatevene/se ne facciano"},
        {"venirsene", true, 5, 0, "-/vienitene/se ne venga/veniamocene/venitevene/se ne vengano"},
        {"uscirsene", true, 0, 0, "me ne esco/te ne esci/se ne esce/ce ne usciamo/ve ne uscite/se ne escono"},
        {"rimanersene", true, 0, 2,
         "me ne rimarrò/te ne rimarrai/se ne rimarrà/ce ne rimarremo/ve ne rimarrete/se ne rimarranno"},
        {"fregarsene", true, 5, 0, "-/fregatene/se ne freghi/freghiamocene/fregatevene/se ne freghino"},
        {"infischiarsene", true, 0, 0,
         "me ne infischio/te ne infischi/se ne infischia/ce ne infischiamo/ve ne infischiate/se ne infischiano"},
        {"accorgersene", true, 0, 4,
         "me ne sono accorto/te ne sei accorto/se n'è accorto/ce ne siamo accorti/ve ne siete accorti/se ne sono accorti"},
        {"intendersene", true, 2, 0,
         "me ne intenderei/te ne intenderesti/se ne intenderebbe/ce ne intenderemmo/ve ne intendereste/se ne intenderebbero"},
        {"tornarsene", true, 4, 0, "tornandomene/tornandotene/tornandosene/tornandocene/tornandovene/tornandosene"},
    };
    for (const Case& c : cases) {
        // One verb has many rows, so the trace adds the mode and the tense to its name; "andarsene
        // 5,0" points to the imperative.
        SCOPED_TRACE(std::string(c.verb) + " " + std::to_string(c.mode) + "," + std::to_string(c.tense));
        ASSERT_TRUE(conjugateIta(*engine, buildPassive, QString::fromUtf8(c.verb), c.masculine));
        // An infinitive on -rsene must count as reflexive and take essere just as one on -rsi
        // does. This is checked for every row, including those whose tense shows no auxiliary.
        EXPECT_TRUE(result().reflexive);
        EXPECT_EQ(u8(result().auxiliary), "essere");
        EXPECT_EQ(row(c.mode, c.tense), c.forms);
    }

    // The passive is refused as for every reflexive verb; an -rsi verb
    // conjugated next keeps its plain pronouns.
    buildPassive = true;
    // The passive flag and the hint are both on, so the call succeeds, builds active forms and
    // reports through one message box.
    ASSERT_TRUE(conjugateIta(*engine, buildPassive, QStringLiteral("approfittarsene"), true, true));
    ASSERT_EQ(boxes.count(), 1);
    // The active form proves that the request fell back and was not refused.
    EXPECT_EQ(u8(engine->form(0, 0, 2)), "se ne approfitta");
    // The passive flag is still set, but without the hint. The ne of the verb before must not
    // linger: the imperative is lavati, not lavatene, and the compound past has the full "si è".
    ASSERT_TRUE(conjugateIta(*engine, buildPassive, QStringLiteral("lavarsi"), true));
    EXPECT_EQ(row(5, 0), "-/lavati/si lavi/laviamoci/lavatevi/si lavino");
    EXPECT_EQ(u8(engine->form(0, 4, 2)), "si è lavato");
    // Nothing usable is left once the ending is taken off, so these are refused. The word is added
    // to the message because no trace is set for this loop.
    for (const char* word : {"rsene", "arsene"}) EXPECT_FALSE(conjugateIta(*engine, buildPassive, QString::fromUtf8(word), true)) << word;
}

// Whatever follows the infinitive is set aside before the verb is looked up and is added again
// behind the finished forms.
TEST_F(ItalianEngineTest, ComplementFollowsEveryForm)
{
    ASSERT_TRUE(conjugateIta(*engine, buildPassive, QStringLiteral("andare via"), true));
    EXPECT_EQ(u8(result().irregularModel), "andare");
    // The key holds the verb alone, so "andare via" and andare share one.
    EXPECT_EQ(u8(result().patternKey), "andare");
    EXPECT_EQ(row(0, 0), "vado via/vai via/va via/andiamo via/andate via/vanno via");
    // The complement follows each variant and not the cell as a whole: "va' via, vai via".
    EXPECT_EQ(row(5, 0), "-/va' via, vai via/vada via/andiamo via/andate via/vadano via");
    // It comes after the participle, at the end of the compound form, and not after the auxiliary.
    EXPECT_EQ(u8(engine->form(0, 4, 0)), "sono andato via");
    EXPECT_EQ(u8(engine->form(4, 1, 0)), "essendo andato via");

    ASSERT_TRUE(conjugateIta(*engine, buildPassive, QStringLiteral("lavarsi le mani"), true));
    // The pronoun is attached to the verb first and the complement comes after it, so lavati stays
    // one word.
    EXPECT_EQ(u8(engine->form(5, 0, 1)), "lavati le mani");
    EXPECT_EQ(u8(engine->form(0, 3, 2)), "si lavò le mani");

    ASSERT_TRUE(conjugateIta(*engine, buildPassive, QStringLiteral("aprire la porta"), true));
    // A verb with two remote pasts repeats the whole complement for each of them.
    EXPECT_EQ(u8(engine->form(0, 3, 0)), "aprii la porta, apersi la porta");
}

// The passive of a tense is that tense of essere with the verb's participle, so even a regular
// verb shows essere's forms throughout, and the participle agrees with person and gender.
TEST_F(ItalianEngineTest, PassiveWithEssere)
{
    buildPassive = true;
    ASSERT_TRUE(conjugateIta(*engine, buildPassive, QStringLiteral("lodare"), false));
    // Conjugating does not change the fixture's flag.
    EXPECT_TRUE(buildPassive);
    EXPECT_EQ(row(0, 0), "sono lodata/sei lodata/è lodata/siamo lodate/siete lodate/sono lodate");
    // Compound tenses carry two participles, and both agree: "è stata lodata" in the singular,
    // "siamo state lodate" in the plural.
    EXPECT_EQ(row(0, 4),
              "sono stata lodata/sei stata lodata/è stata lodata/siamo state lodate/siete state lodate/sono state lodate");
    // Built on the imperative of essere, so the first person stays empty here too.
    EXPECT_EQ(row(5, 0), "-/sii lodata/sia lodata/siamo lodate/siate lodate/siano lodate");
    EXPECT_EQ(u8(engine->form(3, 1, 0)), "stata lodata");
    // The passive has no present participle. The cell holds a dash, the sign for a form that does
    // not exist, and not an empty string, which stands for an index outside the table.
    EXPECT_EQ(u8(engine->form(3, 0, 0)), "-");
    EXPECT_EQ(u8(engine->form(4, 0, 0)), "essendo lodata");
    EXPECT_EQ(u8(engine->form(4, 1, 3)), "essendo state lodate");
    // The participle in the gerund agrees with the plural persons as in the
    // compound gerund.
    EXPECT_EQ(row(4, 0), "essendo lodata/essendo lodata/essendo lodata/essendo lodate/essendo lodate/essendo lodate");
    // The marks describe the verb and not the auxiliary: lodare is regular, so no person is marked
    // although sono and sei are irregular forms.
    EXPECT_EQ(marks(slPresente), "......");

    // A reflexive verb stays active; the hint only with ShowHints.
    ASSERT_TRUE(conjugateIta(*engine, buildPassive, QStringLiteral("lavarsi"), true));
    // The fallback to active forms happens either way; without the hint it is silent.
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(u8(engine->form(0, 0, 0)), "mi lavo");
    ASSERT_TRUE(conjugateIta(*engine, buildPassive, QStringLiteral("Lavarsi"), true, true));
    // Checked as a fatal condition because the next statement reads the last box.
    ASSERT_EQ(boxes.count(), 1);
    // The verb was asked for with a capital, but the message quotes it in lower case. The line
    // breaks are bare carriage returns, so the comparison depends on them too.
    EXPECT_EQ(u8(boxes.last()), "The current verb (lavarsi) is a reflexive verb.\rIt cannot be set to passive form "
                                "(reflexive active-timeforms will be built instead).\r\r"
                                "also see Menu 'Extras', 'Conjugation training, Options', 'Passive'");
    // The fallback concerned that one verb only. The flag stays set, and the next conjugation, of
    // vedere, is passive again.
    EXPECT_TRUE(buildPassive);

    // Two participles: each agrees in its own gerund.
    ASSERT_TRUE(conjugateIta(*engine, buildPassive, QStringLiteral("vedere"), true));
    EXPECT_EQ(u8(engine->form(4, 0, 0)), "essendo visto, essendo veduto");
    // Essendo is repeated with each participle, and for person 5 both take the plural.
    EXPECT_EQ(u8(engine->form(4, 0, 5)), "essendo visti, essendo veduti");
    // The active gerund has no participle to agree.
    buildPassive = false;
    ASSERT_TRUE(conjugateIta(*engine, buildPassive, QStringLiteral("lodare"), false));
    // All six cells are equal here, whereas in the passive the participle made the plural persons
    // differ, even though the request is feminine in both cases.
    EXPECT_EQ(row(4, 0), "lodando/lodando/lodando/lodando/lodando/lodando");
}

TEST_F(ItalianEngineTest, WordsTooShortForTheirEndingAreRefused)
{
    // refused, never read out of range
    for (const char* word : {"a", "re", "are", "ire", "rsi", "arsi", "orsi", "rre"}) {
        // The words are bare endings or shorter. Are and ire have no stem before the ending; rsi,
        // arsi and orsi have none once the reflexive ending is removed; rre lacks the vowel that a
        // -rre verb needs.
        SCOPED_TRACE(word);
        // A check that does not abort, so one accepted word does not hide the others.
        EXPECT_FALSE(conjugateIta(*engine, buildPassive, QString::fromUtf8(word), true));
    }
}

// Covers the lookups outside a normal conjugation: indexes beyond the tables, the short
// description of irregularity, and the free functions and name tables.
TEST_F(ItalianEngineTest, Accessors)
{
    ASSERT_TRUE(conjugateIta(*engine, buildPassive, QStringLiteral("parlare"), true));
    // Each pair lies one step past the end: the indicative has tenses 0 to 7, the subjunctive 0 to
    // 3, the conditional and the participles 0 and 1, the imperative 0 only, and there is no mode
    // 6. The answer is an empty string.
    for (auto [mode, tense] : {std::pair{1, 4}, {2, 2}, {5, 1}, {6, 0}, {3, 2}, {0, 8}})
        EXPECT_EQ(u8(engine->form(mode, tense, 0)), "") << mode << "," << tense;
    // Persons run from 0 to 5, so 6 is the first one outside and also gives an empty string.
    EXPECT_EQ(u8(engine->form(0, 0, 6)), "");
    // The answer has three shapes: a dash for a regular verb, a general text for a verb that is
    // its own model, as andare, and the family name for one that follows a family, as rifare. Each
    // call is made after conjugating the same verb.
    EXPECT_EQ(u8(engine->specials(QStringLiteral("parlare"))), "-");
    ASSERT_TRUE(conjugateIta(*engine, buildPassive, QStringLiteral("andare"), true));
    EXPECT_EQ(u8(engine->specials(QStringLiteral("andare"))), u8(uiTexts().IrregularVerb));
    ASSERT_TRUE(conjugateIta(*engine, buildPassive, QStringLiteral("rifare"), true));
    EXPECT_EQ(u8(engine->specials(QStringLiteral("rifare"))), "~fare");

    EXPECT_EQ(funcCountVowelsIta(QStringLiteral("sci")), 1);
    // Each vowel letter counts, also the i that only softens a c: cominci has o, i and i.
    EXPECT_EQ(funcCountVowelsIta(QStringLiteral("cominci")), 3);
    EXPECT_EQ(funcCountVowelsIta(QString()), 0);
    // Only the e is counted; the accented ò is not.
    EXPECT_EQ(funcCountVowelsIta(QStringLiteral("però")), 1);

    // The function answers from the verb lists without a conjugation. A verb in the list for both
    // auxiliaries gives the two names in one text, with avere first; one that is in no list falls
    // back to avere, as parlare does.
    EXPECT_EQ(u8(funcGetAuxiliaryIta(QStringLiteral("correre"))), "avere/essere");
    EXPECT_EQ(u8(funcGetAuxiliaryIta(QStringLiteral("parlare"))), "avere");
    EXPECT_EQ(u8(funcGetAuxiliaryIta(QStringLiteral("Andare"))), "avere");   // entries match exactly

    // The arguments after the verb are mode, person and gender. The gender selects lui or lei in
    // the third person singular. The text ends in a space so that a form can follow directly.
    EXPECT_EQ(u8(funcGetPronounIta(QString(), 0, 2, true)), "(lui) ");
    EXPECT_EQ(u8(funcGetPronounIta(QString(), 1, 2, false)), "(lei) ");
    EXPECT_EQ(u8(funcGetPronounIta(QString(), 2, 5, true)), "(loro) ");
    // The imperative takes no pronoun, so nothing is returned, not even the space.
    EXPECT_EQ(u8(funcGetPronounIta(QString(), 5, 1, true)), "");

    EXPECT_EQ(u8(tenseNames()[0][3]), "Passato Remoto");
    EXPECT_EQ(u8(tenseNames()[4][1]), "Gerundio Composto");
    // Index 4 lies beyond the four subjunctive tenses and holds an empty name. The heading of mode
    // 3 is empty as well.
    EXPECT_EQ(u8(tenseNames()[1][4]), "");
    EXPECT_EQ(u8(modeNames()[3]), "");
    EXPECT_EQ(u8(italianData().modelVerbs[0]), "andare");
    // Together with the line above, this pins the first model verb and the last model ending, so
    // an entry added before the one or after the other shows up here.
    EXPECT_EQ(u8(italianData().modelEndings[ModelEndingCountIta - 1]), "gare");
}

// The pattern splits a conjugation into a stem, regular endings and irregular full forms. The
// tests read it by mode, tense and person, the same three indexes that form() uses.
TEST_F(ItalianEngineTest, PatternObject)
{
    // The pattern object, built with the conjugation that asks for it.
    ASSERT_TRUE(conjugateIta(*engine, buildPassive, QStringLiteral("parlare"), true));
    EXPECT_EQ(u8(pattern().Description), "ARE");
    EXPECT_EQ(u8(pattern().Endings[0][0][3]), "iamo");
    // In an active compound tense the ending cell holds the auxiliary with a space after it, so
    // that the participle can be put behind it.
    EXPECT_EQ(u8(pattern().Endings[0][4][5]), "hanno ");
    EXPECT_EQ(u8(pattern().IrregularForms[0][0][0]), "");
    // The participle is stored among the irregular forms for regular verbs too, while the present
    // of parlare above leaves its cell empty.
    EXPECT_EQ(u8(pattern().IrregularForms[3][1][4]), "parlato");

    ASSERT_TRUE(conjugateIta(*engine, buildPassive, QStringLiteral("andare"), true));
    // For a verb with its own model the description names the verb; for a regular one it is the
    // group, as ARE above.
    EXPECT_EQ(u8(pattern().Description), "andare (irregular)");
    EXPECT_EQ(u8(pattern().IrregularForms[0][0][0]), "vado");
    // The regular ending is kept beside the irregular form, so a reader of the pattern finds both
    // "o" and vado for the same cell.
    EXPECT_EQ(u8(pattern().Endings[0][0][0]), "o");

    ASSERT_TRUE(conjugateIta(*engine, buildPassive, QStringLiteral("porre"), true));
    // The stem is what remains before the ending class: "po" and "rre" make porre.
    EXPECT_EQ(u8(pattern().Stem), "po");
    EXPECT_EQ(u8(pattern().EndingClass), "rre");
    // No regular ending applies to porre, so the cell is empty and the whole form comes from the
    // irregular table.
    EXPECT_EQ(u8(pattern().Endings[0][0][0]), "");
    EXPECT_EQ(u8(pattern().IrregularForms[0][0][5]), "pongono");

    ASSERT_TRUE(conjugateIta(*engine, buildPassive, QStringLiteral("credere"), true));
    // Two variants share a cell, parted by a slash with spaces. The first is a mere ending, "ei"
    // for credei, and the second is written out in full.
    EXPECT_EQ(u8(pattern().Endings[0][3][0]), "ei / credetti");

    buildPassive = true;
    // In the passive the ending cells hold the forms of essere, and the masculine request gives
    // stati in the plural.
    ASSERT_TRUE(conjugateIta(*engine, buildPassive, QStringLiteral("lodare"), true));
    EXPECT_EQ(u8(pattern().Endings[0][0][1]), "sei");
    // Unlike the active compound cells, this one has no space at its end.
    EXPECT_EQ(u8(pattern().Endings[0][4][4]), "siete stati");
    EXPECT_EQ(u8(pattern().Endings[3][1][3]), "stati");
    // In the passive the participle cell stays empty here; its auxiliary part, stati for person 3,
    // is in the endings instead.
    EXPECT_EQ(u8(pattern().IrregularForms[3][1][0]), "");
    buildPassive = false;

    ASSERT_TRUE(conjugateIta(*engine, buildPassive, QStringLiteral("lavarsi le mani"), true));
    // The participle is stored without pronoun and without complement, although the form itself
    // would carry both.
    EXPECT_EQ(u8(pattern().IrregularForms[3][1][0]), "lavato");
    // The auxiliary is essere, as for any reflexive verb, again without the pronoun mi and with
    // the space for the participle.
    EXPECT_EQ(u8(pattern().Endings[0][4][0]), "sono ");
}

// Nobody is ordered to happen, to cost, to be worth, to be born, to be
// called or to be hungry or thirsty: succedere, accadere, avvenire,
// costare, valere, nascere, chiamarsi, avere fame and sete have no
// imperative, as dovere; the verbs beside them with an action and the
// expressions with another complement keep theirs.
TEST_F(ItalianEngineTest, VerbsWhoseSubjectUndergoesThemHaveNoImperative)
{
    // Each row gives the verb, the mode, the tense and the expected cells. The rows come in
    // contrasts that keep the exclusion narrow: nascere has no imperative but rinascere, which
    // ends in it, does; avvenire has none but venire does; chiamarsi has none but chiamare does.
    // For avere the complement decides: fame and sete remove the imperative, pazienza keeps it and
    // follows each form. Excluded verbs fill all six cells with dashes, and an excluded complement
    // is not printed after them.
    expectRowCases({
        {"valere", 5, 0, "-/-/-/-/-/-"},
        {"nascere", 5, 0, "-/-/-/-/-/-"},
        {"chiamarsi", 5, 0, "-/-/-/-/-/-"},
        {"avere fame", 5, 0, "-/-/-/-/-/-"},
        {"avere sete", 5, 0, "-/-/-/-/-/-"},
        {"chiamare", 5, 0, "-/chiama/chiami/chiamiamo/chiamate/chiamino"},
        {"avere pazienza", 5, 0, "-/abbi pazienza/abbia pazienza/abbiamo pazienza/abbiate pazienza/abbiano pazienza"},
        {"rinascere", 5, 0, "-/rinasci/rinasca/rinasciamo/rinascete/rinascano"},
        {"succedere", 5, 0, "-/succedi/succeda/succediamo/succedete/succedano"},   // succedi a tuo padre
        {"accadere", 5, 0, "-/-/-/-/-/-"},
        {"avvenire", 5, 0, "-/-/-/-/-/-"},
        {"costare", 5, 0, "-/-/-/-/-/-"},
        {"venire", 5, 0, "-/vieni/venga/veniamo/venite/vengano"},
        {"contare", 5, 0, "-/conta/conti/contiamo/contate/contino"},
    });
}
