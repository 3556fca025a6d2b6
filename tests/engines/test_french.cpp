// The French engine: full tables of a spread of verbs covering every rule,
// checked against a standard grammar, and the behaviours around them.
#include "appcore/helpfiles.h"
#include "platform/paths.h"
#include "engines/french.h"
#include "tests/engines/engine_fixture.h"

namespace {

class FrenchEngineTest : public EngineTest<lgFra> {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ASSERT_GT(frenchData().sectionCounts[secFinir], 200);
    }
    // Conjugates through the language-module interface, in the voice
    // buildPassive names.
    bool conjugateFra(const QString& verb, bool masculine, bool showHints = false)
    {
        return conjugateAs(verb, voiceOf(buildPassive), false, showHints, masculine);
    }
};

struct FullTable {
    const char* verb;
    const char* present;
    const char* imparfait;
    const char* futur;
    const char* passeSimple;
    const char* subjPresent;
    const char* subjImparfait;
    const char* conditionnel;
    const char* imperatif;
    const char* presentParticiple;
    const char* pastParticiple;   // singular/plural
    const char* passeCompose;
};

// Audited against a reference grammar of French conjugation (traditional
// spelling: je céderai, j'appellerai).
const FullTable tables[] = {
    {"parler", "parle/parles/parle/parlons/parlez/parlent", "parlais/parlais/parlait/parlions/parliez/parlaient", "parlerai/parleras/parlera/parlerons/parlerez/parleront", "parlai/parlas/parla/parlâmes/parlâtes/parlèrent", "parle/parles/parle/parlions/parliez/parlent", "parlasse/parlasses/parlât/parlassions/parlassiez/parlassent", "parlerais/parlerais/parlerait/parlerions/parleriez/parleraient", "-/parle/-/parlons/parlez/-", "parlant", "parlé/parlé", "ai parlé/as parlé/a parlé/avons parlé/avez parlé/ont parlé"},
    {"finir", "finis/finis/finit/finissons/finissez/finissent", "finissais/finissais/finissait/finissions/finissiez/finissaient", "finirai/finiras/finira/finirons/finirez/finiront", "finis/finis/finit/finîmes/finîtes/finirent", "finisse/finisses/finisse/finissions/finissiez/finissent", "finisse/finisses/finît/finissions/finissiez/finissent", "finirais/finirais/finirait/finirions/finiriez/finiraient", "-/finis/-/finissons/finissez/-", "finissant", "fini/fini", "ai fini/as fini/a fini/avons fini/avez fini/ont fini"},
    {"vendre", "vends/vends/vend/vendons/vendez/vendent", "vendais/vendais/vendait/vendions/vendiez/vendaient", "vendrai/vendras/vendra/vendrons/vendrez/vendront", "vendis/vendis/vendit/vendîmes/vendîtes/vendirent", "vende/vendes/vende/vendions/vendiez/vendent", "vendisse/vendisses/vendît/vendissions/vendissiez/vendissent", "vendrais/vendrais/vendrait/vendrions/vendriez/vendraient", "-/vends/-/vendons/vendez/-", "vendant", "vendu/vendu", "ai vendu/as vendu/a vendu/avons vendu/avez vendu/ont vendu"},
    {"commencer", "commence/commences/commence/commençons/commencez/commencent", "commençais/commençais/commençait/commencions/commenciez/commençaient", "commencerai/commenceras/commencera/commencerons/commencerez/commenceront", "commençai/commenças/commença/commençâmes/commençâtes/commencèrent", "commence/commences/commence/commencions/commenciez/commencent", "commençasse/commençasses/commençât/commençassions/commençassiez/commençassent", "commencerais/commencerais/commencerait/commencerions/commenceriez/commenceraient", "-/commence/-/commençons/commencez/-", "commençant", "commencé/commencé", "ai commencé/as commencé/a commencé/avons commencé/avez commencé/ont commencé"},
    {"manger", "mange/manges/mange/mangeons/mangez/mangent", "mangeais/mangeais/mangeait/mangions/mangiez/mangeaient", "mangerai/mangeras/mangera/mangerons/mangerez/mangeront", "mangeai/mangeas/mangea/mangeâmes/mangeâtes/mangèrent", "mange/manges/mange/mangions/mangiez/mangent", "mangeasse/mangeasses/mangeât/mangeassions/mangeassiez/mangeassent", "mangerais/mangerais/mangerait/mangerions/mangeriez/mangeraient", "-/mange/-/mangeons/mangez/-", "mangeant", "mangé/mangé", "ai mangé/as mangé/a mangé/avons mangé/avez mangé/ont mangé"},
    {"appeler", "appelle/appelles/appelle/appelons/appelez/appellent", "appelais/appelais/appelait/appelions/appeliez/appelaient", "appellerai/appelleras/appellera/appellerons/appellerez/appelleront", "appelai/appelas/appela/appelâmes/appelâtes/appelèrent", "appelle/appelles/appelle/appelions/appeliez/appellent", "appelasse/appelasses/appelât/appelassions/appelassiez/appelassent", "appellerais/appellerais/appellerait/appellerions/appelleriez/appelleraient", "-/appelle/-/appelons/appelez/-", "appelant", "appelé/appelé", "ai appelé/as appelé/a appelé/avons appelé/avez appelé/ont appelé"},
    {"jeter", "jette/jettes/jette/jetons/jetez/jettent", "jetais/jetais/jetait/jetions/jetiez/jetaient", "jetterai/jetteras/jettera/jetterons/jetterez/jetteront", "jetai/jetas/jeta/jetâmes/jetâtes/jetèrent", "jette/jettes/jette/jetions/jetiez/jettent", "jetasse/jetasses/jetât/jetassions/jetassiez/jetassent", "jetterais/jetterais/jetterait/jetterions/jetteriez/jetteraient", "-/jette/-/jetons/jetez/-", "jetant", "jeté/jeté", "ai jeté/as jeté/a jeté/avons jeté/avez jeté/ont jeté"},
    {"acheter", "achète/achètes/achète/achetons/achetez/achètent", "achetais/achetais/achetait/achetions/achetiez/achetaient", "achèterai/achèteras/achètera/achèterons/achèterez/achèteront", "achetai/achetas/acheta/achetâmes/achetâtes/achetèrent", "achète/achètes/achète/achetions/achetiez/achètent", "achetasse/achetasses/achetât/achetassions/achetassiez/achetassent", "achèterais/achèterais/achèterait/achèterions/achèteriez/achèteraient", "-/achète/-/achetons/achetez/-", "achetant", "acheté/acheté", "ai acheté/as acheté/a acheté/avons acheté/avez acheté/ont acheté"},
    {"geler", "gèle/gèles/gèle/gelons/gelez/gèlent", "gelais/gelais/gelait/gelions/geliez/gelaient", "gèlerai/gèleras/gèlera/gèlerons/gèlerez/gèleront", "gelai/gelas/gela/gelâmes/gelâtes/gelèrent", "gèle/gèles/gèle/gelions/geliez/gèlent", "gelasse/gelasses/gelât/gelassions/gelassiez/gelassent", "gèlerais/gèlerais/gèlerait/gèlerions/gèleriez/gèleraient", "-/gèle/-/gelons/gelez/-", "gelant", "gelé/gelé", "ai gelé/as gelé/a gelé/avons gelé/avez gelé/ont gelé"},
    {"céder", "cède/cèdes/cède/cédons/cédez/cèdent", "cédais/cédais/cédait/cédions/cédiez/cédaient", "céderai/céderas/cédera/céderons/céderez/céderont", "cédai/cédas/céda/cédâmes/cédâtes/cédèrent", "cède/cèdes/cède/cédions/cédiez/cèdent", "cédasse/cédasses/cédât/cédassions/cédassiez/cédassent", "céderais/céderais/céderait/céderions/céderiez/céderaient", "-/cède/-/cédons/cédez/-", "cédant", "cédé/cédé", "ai cédé/as cédé/a cédé/avons cédé/avez cédé/ont cédé"},
    {"employer", "emploie/emploies/emploie/employons/employez/emploient", "employais/employais/employait/employions/employiez/employaient", "emploierai/emploieras/emploiera/emploierons/emploierez/emploieront", "employai/employas/employa/employâmes/employâtes/employèrent", "emploie/emploies/emploie/employions/employiez/emploient", "employasse/employasses/employât/employassions/employassiez/employassent", "emploierais/emploierais/emploierait/emploierions/emploieriez/emploieraient", "-/emploie/-/employons/employez/-", "employant", "employé/employé", "ai employé/as employé/a employé/avons employé/avez employé/ont employé"},
    {"payer", "paie, paye/paies, payes/paie, paye/payons/payez/paient, payent", "payais/payais/payait/payions/payiez/payaient", "paierai, payerai/paieras, payeras/paiera, payera/paierons, payerons/paierez, payerez/paieront, payeront", "payai/payas/paya/payâmes/payâtes/payèrent", "paie, paye/paies, payes/paie, paye/payions/payiez/paient, payent", "payasse/payasses/payât/payassions/payassiez/payassent", "paierais, payerais/paierais, payerais/paierait, payerait/paierions, payerions/paieriez, payeriez/paieraient, payeraient", "-/paie, paye/-/payons/payez/-", "payant", "payé/payé", "ai payé/as payé/a payé/avons payé/avez payé/ont payé"},
    {"essuyer", "essuie/essuies/essuie/essuyons/essuyez/essuient", "essuyais/essuyais/essuyait/essuyions/essuyiez/essuyaient", "essuierai/essuieras/essuiera/essuierons/essuierez/essuieront", "essuyai/essuyas/essuya/essuyâmes/essuyâtes/essuyèrent", "essuie/essuies/essuie/essuyions/essuyiez/essuient", "essuyasse/essuyasses/essuyât/essuyassions/essuyassiez/essuyassent", "essuierais/essuierais/essuierait/essuierions/essuieriez/essuieraient", "-/essuie/-/essuyons/essuyez/-", "essuyant", "essuyé/essuyé", "ai essuyé/as essuyé/a essuyé/avons essuyé/avez essuyé/ont essuyé"},
    {"être", "suis/es/est/sommes/êtes/sont", "étais/étais/était/étions/étiez/étaient", "serai/seras/sera/serons/serez/seront", "fus/fus/fut/fûmes/fûtes/furent", "sois/sois/soit/soyons/soyez/soient", "fusse/fusses/fût/fussions/fussiez/fussent", "serais/serais/serait/serions/seriez/seraient", "-/sois/-/soyons/soyez/-", "étant", "été/été", "ai été/as été/a été/avons été/avez été/ont été"},
    {"avoir", "ai/as/a/avons/avez/ont", "avais/avais/avait/avions/aviez/avaient", "aurai/auras/aura/aurons/aurez/auront", "eus/eus/eut/eûmes/eûtes/eurent", "aie/aies/ait/ayons/ayez/aient", "eusse/eusses/eût/eussions/eussiez/eussent", "aurais/aurais/aurait/aurions/auriez/auraient", "-/aie/-/ayons/ayez/-", "ayant", "eu/eu", "ai eu/as eu/a eu/avons eu/avez eu/ont eu"},
    {"aller", "vais/vas/va/allons/allez/vont", "allais/allais/allait/allions/alliez/allaient", "irai/iras/ira/irons/irez/iront", "allai/allas/alla/allâmes/allâtes/allèrent", "aille/ailles/aille/allions/alliez/aillent", "allasse/allasses/allât/allassions/allassiez/allassent", "irais/irais/irait/irions/iriez/iraient", "-/va/-/allons/allez/-", "allant", "allé/allés", "suis allé/es allé/est allé/sommes allés/êtes allés/sont allés"},
    {"faire", "fais/fais/fait/faisons/faites/font", "faisais/faisais/faisait/faisions/faisiez/faisaient", "ferai/feras/fera/ferons/ferez/feront", "fis/fis/fit/fîmes/fîtes/firent", "fasse/fasses/fasse/fassions/fassiez/fassent", "fisse/fisses/fît/fissions/fissiez/fissent", "ferais/ferais/ferait/ferions/feriez/feraient", "-/fais/-/faisons/faites/-", "faisant", "fait/fait", "ai fait/as fait/a fait/avons fait/avez fait/ont fait"},
    {"dire", "dis/dis/dit/disons/dites/disent", "disais/disais/disait/disions/disiez/disaient", "dirai/diras/dira/dirons/direz/diront", "dis/dis/dit/dîmes/dîtes/dirent", "dise/dises/dise/disions/disiez/disent", "disse/disses/dît/dissions/dissiez/dissent", "dirais/dirais/dirait/dirions/diriez/diraient", "-/dis/-/disons/dites/-", "disant", "dit/dit", "ai dit/as dit/a dit/avons dit/avez dit/ont dit"},
    {"pouvoir", "peux, puis/peux/peut/pouvons/pouvez/peuvent", "pouvais/pouvais/pouvait/pouvions/pouviez/pouvaient", "pourrai/pourras/pourra/pourrons/pourrez/pourront", "pus/pus/put/pûmes/pûtes/purent", "puisse/puisses/puisse/puissions/puissiez/puissent", "pusse/pusses/pût/pussions/pussiez/pussent", "pourrais/pourrais/pourrait/pourrions/pourriez/pourraient", "-/-/-/-/-/-", "pouvant", "pu/pu", "ai pu/as pu/a pu/avons pu/avez pu/ont pu"},
    {"vouloir", "veux/veux/veut/voulons/voulez/veulent", "voulais/voulais/voulait/voulions/vouliez/voulaient", "voudrai/voudras/voudra/voudrons/voudrez/voudront", "voulus/voulus/voulut/voulûmes/voulûtes/voulurent", "veuille/veuilles/veuille/voulions/vouliez/veuillent", "voulusse/voulusses/voulût/voulussions/voulussiez/voulussent", "voudrais/voudrais/voudrait/voudrions/voudriez/voudraient", "-/veux, veuille/-/voulons, veuillons/voulez, veuillez/-", "voulant", "voulu/voulu", "ai voulu/as voulu/a voulu/avons voulu/avez voulu/ont voulu"},
    {"savoir", "sais/sais/sait/savons/savez/savent", "savais/savais/savait/savions/saviez/savaient", "saurai/sauras/saura/saurons/saurez/sauront", "sus/sus/sut/sûmes/sûtes/surent", "sache/saches/sache/sachions/sachiez/sachent", "susse/susses/sût/sussions/sussiez/sussent", "saurais/saurais/saurait/saurions/sauriez/sauraient", "-/sache/-/sachons/sachez/-", "sachant", "su/su", "ai su/as su/a su/avons su/avez su/ont su"},
    {"devoir", "dois/dois/doit/devons/devez/doivent", "devais/devais/devait/devions/deviez/devaient", "devrai/devras/devra/devrons/devrez/devront", "dus/dus/dut/dûmes/dûtes/durent", "doive/doives/doive/devions/deviez/doivent", "dusse/dusses/dût/dussions/dussiez/dussent", "devrais/devrais/devrait/devrions/devriez/devraient", "-/-/-/-/-/-", "devant", "dû/dû", "ai dû/as dû/a dû/avons dû/avez dû/ont dû"},
    {"falloir", "-/-/faut/-/-/-", "-/-/fallait/-/-/-", "-/-/faudra/-/-/-", "-/-/fallut/-/-/-", "-/-/faille/-/-/-", "-/-/fallût/-/-/-", "-/-/faudrait/-/-/-", "-/-/-/-/-/-", "-", "fallu/fallu", "-/-/a fallu/-/-/-"},
    {"pleuvoir", "-/-/pleut/-/-/-", "-/-/pleuvait/-/-/-", "-/-/pleuvra/-/-/-", "-/-/plut/-/-/-", "-/-/pleuve/-/-/-", "-/-/plût/-/-/-", "-/-/pleuvrait/-/-/-", "-/-/-/-/-/-", "pleuvant", "plu/plu", "-/-/a plu/-/-/-"},
    {"haïr", "hais/hais/hait/haïssons/haïssez/haïssent", "haïssais/haïssais/haïssait/haïssions/haïssiez/haïssaient", "haïrai/haïras/haïra/haïrons/haïrez/haïront", "haïs/haïs/haït/haïmes/haïtes/haïrent", "haïsse/haïsses/haïsse/haïssions/haïssiez/haïssent", "haïsse/haïsses/haït/haïssions/haïssiez/haïssent", "haïrais/haïrais/haïrait/haïrions/haïriez/haïraient", "-/hais/-/haïssons/haïssez/-", "haïssant", "haï/haï", "ai haï/as haï/a haï/avons haï/avez haï/ont haï"},
    {"venir", "viens/viens/vient/venons/venez/viennent", "venais/venais/venait/venions/veniez/venaient", "viendrai/viendras/viendra/viendrons/viendrez/viendront", "vins/vins/vint/vînmes/vîntes/vinrent", "vienne/viennes/vienne/venions/veniez/viennent", "vinsse/vinsses/vînt/vinssions/vinssiez/vinssent", "viendrais/viendrais/viendrait/viendrions/viendriez/viendraient", "-/viens/-/venons/venez/-", "venant", "venu/venus", "suis venu/es venu/est venu/sommes venus/êtes venus/sont venus"},
    {"tenir", "tiens/tiens/tient/tenons/tenez/tiennent", "tenais/tenais/tenait/tenions/teniez/tenaient", "tiendrai/tiendras/tiendra/tiendrons/tiendrez/tiendront", "tins/tins/tint/tînmes/tîntes/tinrent", "tienne/tiennes/tienne/tenions/teniez/tiennent", "tinsse/tinsses/tînt/tinssions/tinssiez/tinssent", "tiendrais/tiendrais/tiendrait/tiendrions/tiendriez/tiendraient", "-/tiens/-/tenons/tenez/-", "tenant", "tenu/tenu", "ai tenu/as tenu/a tenu/avons tenu/avez tenu/ont tenu"},
    {"prendre", "prends/prends/prend/prenons/prenez/prennent", "prenais/prenais/prenait/prenions/preniez/prenaient", "prendrai/prendras/prendra/prendrons/prendrez/prendront", "pris/pris/prit/prîmes/prîtes/prirent", "prenne/prennes/prenne/prenions/preniez/prennent", "prisse/prisses/prît/prissions/prissiez/prissent", "prendrais/prendrais/prendrait/prendrions/prendriez/prendraient", "-/prends/-/prenons/prenez/-", "prenant", "pris/pris", "ai pris/as pris/a pris/avons pris/avez pris/ont pris"},
    {"mettre", "mets/mets/met/mettons/mettez/mettent", "mettais/mettais/mettait/mettions/mettiez/mettaient", "mettrai/mettras/mettra/mettrons/mettrez/mettront", "mis/mis/mit/mîmes/mîtes/mirent", "mette/mettes/mette/mettions/mettiez/mettent", "misse/misses/mît/missions/missiez/missent", "mettrais/mettrais/mettrait/mettrions/mettriez/mettraient", "-/mets/-/mettons/mettez/-", "mettant", "mis/mis", "ai mis/as mis/a mis/avons mis/avez mis/ont mis"},
    {"partir", "pars/pars/part/partons/partez/partent", "partais/partais/partait/partions/partiez/partaient", "partirai/partiras/partira/partirons/partirez/partiront", "partis/partis/partit/partîmes/partîtes/partirent", "parte/partes/parte/partions/partiez/partent", "partisse/partisses/partît/partissions/partissiez/partissent", "partirais/partirais/partirait/partirions/partiriez/partiraient", "-/pars/-/partons/partez/-", "partant", "parti/partis", "suis parti/es parti/est parti/sommes partis/êtes partis/sont partis"},
    {"sortir", "sors/sors/sort/sortons/sortez/sortent", "sortais/sortais/sortait/sortions/sortiez/sortaient", "sortirai/sortiras/sortira/sortirons/sortirez/sortiront", "sortis/sortis/sortit/sortîmes/sortîtes/sortirent", "sorte/sortes/sorte/sortions/sortiez/sortent", "sortisse/sortisses/sortît/sortissions/sortissiez/sortissent", "sortirais/sortirais/sortirait/sortirions/sortiriez/sortiraient", "-/sors/-/sortons/sortez/-", "sortant", "sorti/sortis", "suis sorti, ai sorti/es sorti, as sorti/est sorti, a sorti/sommes sortis, avons sorti/êtes sortis, avez sorti/sont sortis, ont sorti"},
    {"ouvrir", "ouvre/ouvres/ouvre/ouvrons/ouvrez/ouvrent", "ouvrais/ouvrais/ouvrait/ouvrions/ouvriez/ouvraient", "ouvrirai/ouvriras/ouvrira/ouvrirons/ouvrirez/ouvriront", "ouvris/ouvris/ouvrit/ouvrîmes/ouvrîtes/ouvrirent", "ouvre/ouvres/ouvre/ouvrions/ouvriez/ouvrent", "ouvrisse/ouvrisses/ouvrît/ouvrissions/ouvrissiez/ouvrissent", "ouvrirais/ouvrirais/ouvrirait/ouvririons/ouvririez/ouvriraient", "-/ouvre/-/ouvrons/ouvrez/-", "ouvrant", "ouvert/ouvert", "ai ouvert/as ouvert/a ouvert/avons ouvert/avez ouvert/ont ouvert"},
    {"offrir", "offre/offres/offre/offrons/offrez/offrent", "offrais/offrais/offrait/offrions/offriez/offraient", "offrirai/offriras/offrira/offrirons/offrirez/offriront", "offris/offris/offrit/offrîmes/offrîtes/offrirent", "offre/offres/offre/offrions/offriez/offrent", "offrisse/offrisses/offrît/offrissions/offrissiez/offrissent", "offrirais/offrirais/offrirait/offririons/offririez/offriraient", "-/offre/-/offrons/offrez/-", "offrant", "offert/offert", "ai offert/as offert/a offert/avons offert/avez offert/ont offert"},
    {"conduire", "conduis/conduis/conduit/conduisons/conduisez/conduisent", "conduisais/conduisais/conduisait/conduisions/conduisiez/conduisaient", "conduirai/conduiras/conduira/conduirons/conduirez/conduiront", "conduisis/conduisis/conduisit/conduisîmes/conduisîtes/conduisirent", "conduise/conduises/conduise/conduisions/conduisiez/conduisent", "conduisisse/conduisisses/conduisît/conduisissions/conduisissiez/conduisissent", "conduirais/conduirais/conduirait/conduirions/conduiriez/conduiraient", "-/conduis/-/conduisons/conduisez/-", "conduisant", "conduit/conduit", "ai conduit/as conduit/a conduit/avons conduit/avez conduit/ont conduit"},
    {"connaître", "connais/connais/connaît/connaissons/connaissez/connaissent", "connaissais/connaissais/connaissait/connaissions/connaissiez/connaissaient", "connaîtrai/connaîtras/connaîtra/connaîtrons/connaîtrez/connaîtront", "connus/connus/connut/connûmes/connûtes/connurent", "connaisse/connaisses/connaisse/connaissions/connaissiez/connaissent", "connusse/connusses/connût/connussions/connussiez/connussent", "connaîtrais/connaîtrais/connaîtrait/connaîtrions/connaîtriez/connaîtraient", "-/connais/-/connaissons/connaissez/-", "connaissant", "connu/connu", "ai connu/as connu/a connu/avons connu/avez connu/ont connu"},
    {"naître", "nais/nais/naît/naissons/naissez/naissent", "naissais/naissais/naissait/naissions/naissiez/naissaient", "naîtrai/naîtras/naîtra/naîtrons/naîtrez/naîtront", "naquis/naquis/naquit/naquîmes/naquîtes/naquirent", "naisse/naisses/naisse/naissions/naissiez/naissent", "naquisse/naquisses/naquît/naquissions/naquissiez/naquissent", "naîtrais/naîtrais/naîtrait/naîtrions/naîtriez/naîtraient", "-/-/-/-/-/-", "naissant", "né/nés", "suis né/es né/est né/sommes nés/êtes nés/sont nés"},
    {"craindre", "crains/crains/craint/craignons/craignez/craignent", "craignais/craignais/craignait/craignions/craigniez/craignaient", "craindrai/craindras/craindra/craindrons/craindrez/craindront", "craignis/craignis/craignit/craignîmes/craignîtes/craignirent", "craigne/craignes/craigne/craignions/craigniez/craignent", "craignisse/craignisses/craignît/craignissions/craignissiez/craignissent", "craindrais/craindrais/craindrait/craindrions/craindriez/craindraient", "-/crains/-/craignons/craignez/-", "craignant", "craint/craint", "ai craint/as craint/a craint/avons craint/avez craint/ont craint"},
    {"peindre", "peins/peins/peint/peignons/peignez/peignent", "peignais/peignais/peignait/peignions/peigniez/peignaient", "peindrai/peindras/peindra/peindrons/peindrez/peindront", "peignis/peignis/peignit/peignîmes/peignîtes/peignirent", "peigne/peignes/peigne/peignions/peigniez/peignent", "peignisse/peignisses/peignît/peignissions/peignissiez/peignissent", "peindrais/peindrais/peindrait/peindrions/peindriez/peindraient", "-/peins/-/peignons/peignez/-", "peignant", "peint/peint", "ai peint/as peint/a peint/avons peint/avez peint/ont peint"},
    {"joindre", "joins/joins/joint/joignons/joignez/joignent", "joignais/joignais/joignait/joignions/joigniez/joignaient", "joindrai/joindras/joindra/joindrons/joindrez/joindront", "joignis/joignis/joignit/joignîmes/joignîtes/joignirent", "joigne/joignes/joigne/joignions/joigniez/joignent", "joignisse/joignisses/joignît/joignissions/joignissiez/joignissent", "joindrais/joindrais/joindrait/joindrions/joindriez/joindraient", "-/joins/-/joignons/joignez/-", "joignant", "joint/joint", "ai joint/as joint/a joint/avons joint/avez joint/ont joint"},
    {"vivre", "vis/vis/vit/vivons/vivez/vivent", "vivais/vivais/vivait/vivions/viviez/vivaient", "vivrai/vivras/vivra/vivrons/vivrez/vivront", "vécus/vécus/vécut/vécûmes/vécûtes/vécurent", "vive/vives/vive/vivions/viviez/vivent", "vécusse/vécusses/vécût/vécussions/vécussiez/vécussent", "vivrais/vivrais/vivrait/vivrions/vivriez/vivraient", "-/vis/-/vivons/vivez/-", "vivant", "vécu/vécu", "ai vécu/as vécu/a vécu/avons vécu/avez vécu/ont vécu"},
    {"suivre", "suis/suis/suit/suivons/suivez/suivent", "suivais/suivais/suivait/suivions/suiviez/suivaient", "suivrai/suivras/suivra/suivrons/suivrez/suivront", "suivis/suivis/suivit/suivîmes/suivîtes/suivirent", "suive/suives/suive/suivions/suiviez/suivent", "suivisse/suivisses/suivît/suivissions/suivissiez/suivissent", "suivrais/suivrais/suivrait/suivrions/suivriez/suivraient", "-/suis/-/suivons/suivez/-", "suivant", "suivi/suivi", "ai suivi/as suivi/a suivi/avons suivi/avez suivi/ont suivi"},
    {"écrire", "écris/écris/écrit/écrivons/écrivez/écrivent", "écrivais/écrivais/écrivait/écrivions/écriviez/écrivaient", "écrirai/écriras/écrira/écrirons/écrirez/écriront", "écrivis/écrivis/écrivit/écrivîmes/écrivîtes/écrivirent", "écrive/écrives/écrive/écrivions/écriviez/écrivent", "écrivisse/écrivisses/écrivît/écrivissions/écrivissiez/écrivissent", "écrirais/écrirais/écrirait/écririons/écririez/écriraient", "-/écris/-/écrivons/écrivez/-", "écrivant", "écrit/écrit", "ai écrit/as écrit/a écrit/avons écrit/avez écrit/ont écrit"},
    {"lire", "lis/lis/lit/lisons/lisez/lisent", "lisais/lisais/lisait/lisions/lisiez/lisaient", "lirai/liras/lira/lirons/lirez/liront", "lus/lus/lut/lûmes/lûtes/lurent", "lise/lises/lise/lisions/lisiez/lisent", "lusse/lusses/lût/lussions/lussiez/lussent", "lirais/lirais/lirait/lirions/liriez/liraient", "-/lis/-/lisons/lisez/-", "lisant", "lu/lu", "ai lu/as lu/a lu/avons lu/avez lu/ont lu"},
    {"boire", "bois/bois/boit/buvons/buvez/boivent", "buvais/buvais/buvait/buvions/buviez/buvaient", "boirai/boiras/boira/boirons/boirez/boiront", "bus/bus/but/bûmes/bûtes/burent", "boive/boives/boive/buvions/buviez/boivent", "busse/busses/bût/bussions/bussiez/bussent", "boirais/boirais/boirait/boirions/boiriez/boiraient", "-/bois/-/buvons/buvez/-", "buvant", "bu/bu", "ai bu/as bu/a bu/avons bu/avez bu/ont bu"},
    {"croire", "crois/crois/croit/croyons/croyez/croient", "croyais/croyais/croyait/croyions/croyiez/croyaient", "croirai/croiras/croira/croirons/croirez/croiront", "crus/crus/crut/crûmes/crûtes/crurent", "croie/croies/croie/croyions/croyiez/croient", "crusse/crusses/crût/crussions/crussiez/crussent", "croirais/croirais/croirait/croirions/croiriez/croiraient", "-/crois/-/croyons/croyez/-", "croyant", "cru/cru", "ai cru/as cru/a cru/avons cru/avez cru/ont cru"},
    {"voir", "vois/vois/voit/voyons/voyez/voient", "voyais/voyais/voyait/voyions/voyiez/voyaient", "verrai/verras/verra/verrons/verrez/verront", "vis/vis/vit/vîmes/vîtes/virent", "voie/voies/voie/voyions/voyiez/voient", "visse/visses/vît/vissions/vissiez/vissent", "verrais/verrais/verrait/verrions/verriez/verraient", "-/vois/-/voyons/voyez/-", "voyant", "vu/vu", "ai vu/as vu/a vu/avons vu/avez vu/ont vu"},
    {"recevoir", "reçois/reçois/reçoit/recevons/recevez/reçoivent", "recevais/recevais/recevait/recevions/receviez/recevaient", "recevrai/recevras/recevra/recevrons/recevrez/recevront", "reçus/reçus/reçut/reçûmes/reçûtes/reçurent", "reçoive/reçoives/reçoive/recevions/receviez/reçoivent", "reçusse/reçusses/reçût/reçussions/reçussiez/reçussent", "recevrais/recevrais/recevrait/recevrions/recevriez/recevraient", "-/reçois/-/recevons/recevez/-", "recevant", "reçu/reçu", "ai reçu/as reçu/a reçu/avons reçu/avez reçu/ont reçu"},
    {"mourir", "meurs/meurs/meurt/mourons/mourez/meurent", "mourais/mourais/mourait/mourions/mouriez/mouraient", "mourrai/mourras/mourra/mourrons/mourrez/mourront", "mourus/mourus/mourut/mourûmes/mourûtes/moururent", "meure/meures/meure/mourions/mouriez/meurent", "mourusse/mourusses/mourût/mourussions/mourussiez/mourussent", "mourrais/mourrais/mourrait/mourrions/mourriez/mourraient", "-/meurs/-/mourons/mourez/-", "mourant", "mort/morts", "suis mort/es mort/est mort/sommes morts/êtes morts/sont morts"},
    {"courir", "cours/cours/court/courons/courez/courent", "courais/courais/courait/courions/couriez/couraient", "courrai/courras/courra/courrons/courrez/courront", "courus/courus/courut/courûmes/courûtes/coururent", "coure/coures/coure/courions/couriez/courent", "courusse/courusses/courût/courussions/courussiez/courussent", "courrais/courrais/courrait/courrions/courriez/courraient", "-/cours/-/courons/courez/-", "courant", "couru/couru", "ai couru/as couru/a couru/avons couru/avez couru/ont couru"},
    {"rire", "ris/ris/rit/rions/riez/rient", "riais/riais/riait/riions/riiez/riaient", "rirai/riras/rira/rirons/rirez/riront", "ris/ris/rit/rîmes/rîtes/rirent", "rie/ries/rie/riions/riiez/rient", "risse/risses/rît/rissions/rissiez/rissent", "rirais/rirais/rirait/ririons/ririez/riraient", "-/ris/-/rions/riez/-", "riant", "ri/ri", "ai ri/as ri/a ri/avons ri/avez ri/ont ri"},
    {"résoudre", "résous/résous/résout/résolvons/résolvez/résolvent", "résolvais/résolvais/résolvait/résolvions/résolviez/résolvaient", "résoudrai/résoudras/résoudra/résoudrons/résoudrez/résoudront", "résolus/résolus/résolut/résolûmes/résolûtes/résolurent", "résolve/résolves/résolve/résolvions/résolviez/résolvent", "résolusse/résolusses/résolût/résolussions/résolussiez/résolussent", "résoudrais/résoudrais/résoudrait/résoudrions/résoudriez/résoudraient", "-/résous/-/résolvons/résolvez/-", "résolvant", "résolu/résolu", "ai résolu/as résolu/a résolu/avons résolu/avez résolu/ont résolu"},
    {"s\'asseoir", "m'assieds, m'assois/t'assieds, t'assois/s'assied, s'assoit/nous asseyons, nous assoyons/vous asseyez, vous assoyez/s'asseyent, s'assoient", "m'asseyais, m'assoyais/t'asseyais, t'assoyais/s'asseyait, s'assoyait/nous asseyions, nous assoyions/vous asseyiez, vous assoyiez/s'asseyaient, s'assoyaient", "m'assiérai, m'assoirai/t'assiéras, t'assoiras/s'assiéra, s'assoira/nous assiérons, nous assoirons/vous assiérez, vous assoirez/s'assiéront, s'assoiront", "m'assis/t'assis/s'assit/nous assîmes/vous assîtes/s'assirent", "m'asseye, m'assoie/t'asseyes, t'assoies/s'asseye, s'assoie/nous asseyions, nous assoyions/vous asseyiez, vous assoyiez/s'asseyent, s'assoient", "m'assisse/t'assisses/s'assît/nous assissions/vous assissiez/s'assissent", "m'assiérais, m'assoirais/t'assiérais, t'assoirais/s'assiérait, s'assoirait/nous assiérions, nous assoirions/vous assiériez, vous assoiriez/s'assiéraient, s'assoiraient", "-/assieds-toi, assois-toi/-/asseyons-nous, assoyons-nous/asseyez-vous, assoyez-vous/-", "s'asseyant, s'assoyant", "s'étant assis/s'étant assis", "me suis assis/t'es assis/s'est assis/nous sommes assis/vous êtes assis/se sont assis"},
    {"arriver", "arrive/arrives/arrive/arrivons/arrivez/arrivent", "arrivais/arrivais/arrivait/arrivions/arriviez/arrivaient", "arriverai/arriveras/arrivera/arriverons/arriverez/arriveront", "arrivai/arrivas/arriva/arrivâmes/arrivâtes/arrivèrent", "arrive/arrives/arrive/arrivions/arriviez/arrivent", "arrivasse/arrivasses/arrivât/arrivassions/arrivassiez/arrivassent", "arriverais/arriverais/arriverait/arriverions/arriveriez/arriveraient", "-/arrive/-/arrivons/arrivez/-", "arrivant", "arrivé/arrivés", "suis arrivé/es arrivé/est arrivé/sommes arrivés/êtes arrivés/sont arrivés"},
};

TEST_F(FrenchEngineTest, FullTablesOfTheModelVerbs)
{
    for (const FullTable& t : tables) {
        SCOPED_TRACE(t.verb);
        ASSERT_TRUE(conjugateFra(QString::fromUtf8(t.verb), true));
        EXPECT_EQ(row(0, 0), t.present);
        EXPECT_EQ(row(0, 1), t.imparfait);
        EXPECT_EQ(row(0, 2), t.futur);
        EXPECT_EQ(row(0, 3), t.passeSimple);
        EXPECT_EQ(row(1, 0), t.subjPresent);
        EXPECT_EQ(row(1, 1), t.subjImparfait);
        EXPECT_EQ(row(2, 0), t.conditionnel);
        EXPECT_EQ(row(5, 0), t.imperatif);
        // The participles as such: the third persons' rows.
        EXPECT_EQ(form(3, 0, 2), t.presentParticiple);
        EXPECT_EQ(form(3, 1, 2) + "/" + form(3, 1, 5), t.pastParticiple);
        EXPECT_EQ(row(0, 4), t.passeCompose);
    }
}

TEST_F(FrenchEngineTest, CompoundTensesWithAvoirAndEtre)
{
    ASSERT_TRUE(conjugateFra(QStringLiteral("parler"), true));
    EXPECT_EQ(row(0, 5), "avais parlé/avais parlé/avait parlé/avions parlé/aviez parlé/avaient parlé");
    EXPECT_EQ(row(0, 6), "aurai parlé/auras parlé/aura parlé/aurons parlé/aurez parlé/auront parlé");
    EXPECT_EQ(row(0, 7), "eus parlé/eus parlé/eut parlé/eûmes parlé/eûtes parlé/eurent parlé");
    EXPECT_EQ(row(1, 2), "aie parlé/aies parlé/ait parlé/ayons parlé/ayez parlé/aient parlé");
    EXPECT_EQ(row(1, 3), "eusse parlé/eusses parlé/eût parlé/eussions parlé/eussiez parlé/eussent parlé");
    EXPECT_EQ(row(2, 1), "aurais parlé/aurais parlé/aurait parlé/aurions parlé/auriez parlé/auraient parlé");
    EXPECT_EQ(form(4, 0, 0), "en parlant");
    EXPECT_EQ(funcGetAuxiliaryFra(QStringLiteral("parler")).toStdString(), "avoir");

    ASSERT_TRUE(conjugateFra(QStringLiteral("arriver"), false));
    EXPECT_EQ(result().auxiliary.toStdString(), "être");
    EXPECT_EQ(row(0, 4), "suis arrivée/es arrivée/est arrivée/sommes arrivées/êtes arrivées/sont arrivées");
    EXPECT_EQ(funcGetPronounFra(engine->form(0, 4, 2), 0, 2, false).toStdString(), "elle ");
    EXPECT_EQ(row(0, 6), "serai arrivée/seras arrivée/sera arrivée/serons arrivées/serez arrivées/seront arrivées");
    EXPECT_EQ(funcGetAuxiliaryFra(QStringLiteral("passer")).toStdString(), "avoir/être");
}

// The verbs of motion that also take an object give both auxiliaries, être
// first (il est sorti, il a sorti le chien); apparaître, with an avoir long
// out of use, takes être alone.
TEST_F(FrenchEngineTest, VerbsOfMotionWithAnObjectTakeEtreAndAvoir)
{
    const std::pair<const char*, const char*> cases[] = {
        {"monter", "suis monté, ai monté/es monté, as monté/est monté, a monté/sommes montés, avons monté/"
                   "êtes montés, avez monté/sont montés, ont monté"},
        {"descendre", "suis descendu, ai descendu/es descendu, as descendu/est descendu, a descendu/"
                      "sommes descendus, avons descendu/êtes descendus, avez descendu/sont descendus, ont descendu"},
        {"sortir", "suis sorti, ai sorti/es sorti, as sorti/est sorti, a sorti/sommes sortis, avons sorti/"
                   "êtes sortis, avez sorti/sont sortis, ont sorti"},
        {"retourner", "suis retourné, ai retourné/es retourné, as retourné/est retourné, a retourné/"
                      "sommes retournés, avons retourné/êtes retournés, avez retourné/sont retournés, ont retourné"},
        {"apparaître", "suis apparu/es apparu/est apparu/sommes apparus/êtes apparus/sont apparus"},
        // passer is used with an object more often than without (j'ai passé
        // une semaine à Paris, il est passé chez moi): avoir first.
        {"passer", "ai passé, suis passé/as passé, es passé/a passé, est passé/avons passé, sommes passés/"
                   "avez passé, êtes passés/ont passé, sont passés"},
    };
    for (const auto& [verb, perfect] : cases) {
        SCOPED_TRACE(verb);
        ASSERT_TRUE(conjugateFra(QString::fromUtf8(verb), true));
        EXPECT_EQ(row(0, 4), perfect);
    }
    EXPECT_EQ(funcGetAuxiliaryFra(QStringLiteral("sortir")).toStdString(), "être/avoir");
}

TEST_F(FrenchEngineTest, ReflexiveVerbs)
{
    ASSERT_TRUE(conjugateFra(QStringLiteral("se laver"), true));
    EXPECT_TRUE(result().reflexive);
    EXPECT_EQ(row(0, 0), "me lave/te laves/se lave/nous lavons/vous lavez/se lavent");
    EXPECT_EQ(row(0, 4), "me suis lavé/t'es lavé/s'est lavé/nous sommes lavés/vous êtes lavés/se sont lavés");
    EXPECT_EQ(row(5, 0), "-/lave-toi/-/lavons-nous/lavez-vous/-");
    EXPECT_EQ(form(3, 0, 2), "se lavant");
    EXPECT_EQ(form(3, 1, 2) + "|" + form(3, 1, 5), "s'étant lavé|s'étant lavés");
    EXPECT_EQ(form(4, 0, 2), "en se lavant");
    EXPECT_EQ(form(3, 1, 0) + "|" + form(3, 1, 3), "m'étant lavé|nous étant lavés");

    ASSERT_TRUE(conjugateFra(QStringLiteral("s'appeler"), true));
    EXPECT_EQ(row(0, 0), "m'appelle/t'appelles/s'appelle/nous appelons/vous appelez/s'appellent");
    EXPECT_EQ(form(3, 0, 2), "s'appelant");

    ASSERT_TRUE(conjugateFra(QStringLiteral("s'asseoir"), true));
    EXPECT_EQ(form(0, 0, 0), "m'assieds, m'assois");
    EXPECT_EQ(form(0, 0, 3), "nous asseyons, nous assoyons");
    EXPECT_EQ(form(5, 0, 1), "assieds-toi, assois-toi");
    EXPECT_EQ(form(0, 4, 0), "me suis assis");

    // The passive of a reflexive verb: hint, active forms, option kept.
    buildPassive = true;
    ASSERT_TRUE(conjugateFra(QStringLiteral("se laver"), true, true));
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_TRUE(buildPassive);
    EXPECT_EQ(form(0, 0, 0), "me lave");
}

TEST_F(FrenchEngineTest, PassiveComplementAndImpersonalVerbs)
{
    buildPassive = true;
    ASSERT_TRUE(conjugateFra(QStringLiteral("aimer"), true));
    EXPECT_EQ(row(0, 0), "suis aimé/es aimé/est aimé/sommes aimés/êtes aimés/sont aimés");
    EXPECT_EQ(row(0, 3), "fus aimé/fus aimé/fut aimé/fûmes aimés/fûtes aimés/furent aimés");
    EXPECT_EQ(form(0, 4, 0), "ai été aimé");
    EXPECT_EQ(row(5, 0), "-/sois aimé/-/soyons aimés/soyez aimés/-");
    EXPECT_EQ(form(4, 0, 0), "en étant aimé");
    // A participle with a circumflex loses it when it agrees; -ous gives -oute.
    ASSERT_TRUE(conjugateFra(QStringLiteral("devoir"), false));
    EXPECT_EQ(form(0, 0, 2) + "|" + form(0, 0, 5), "est due|sont dues");
    ASSERT_TRUE(conjugateFra(QStringLiteral("devoir"), true));
    EXPECT_EQ(form(0, 0, 5), "sont dus");
    ASSERT_TRUE(conjugateFra(QStringLiteral("dissoudre"), false));
    EXPECT_EQ(form(0, 0, 2), "est dissoute");
    ASSERT_TRUE(conjugateFra(QStringLiteral("servir"), false));
    EXPECT_EQ(form(0, 0, 2), "est servie");
    buildPassive = false;

    ASSERT_TRUE(conjugateFra(QStringLiteral("devoir"), true));
    EXPECT_EQ(form(0, 4, 3), "avons dû");

    ASSERT_TRUE(conjugateFra(QStringLiteral("avoir faim"), true));
    {
        TFrenchEngine own;
        ASSERT_TRUE(funcConjugateFra(own, QStringLiteral("avoir faim"), false, false, true));
        EXPECT_EQ(own.complement.toStdString(), "faim");
        EXPECT_EQ(funcGetFormFra(own, 0, 4, 0).toStdString(), "ai eu faim");
    }
    EXPECT_EQ(form(0, 0, 0), "ai faim");
    EXPECT_EQ(form(0, 4, 0), "ai eu faim");
    EXPECT_EQ(form(5, 0, 1), "-");
    EXPECT_EQ(form(4, 0, 0), "en ayant faim");

    ASSERT_TRUE(conjugateFra(QStringLiteral("pleuvoir"), true));
    EXPECT_EQ(row(0, 0), "-/-/pleut/-/-/-");
    EXPECT_EQ(row(0, 4), "-/-/a plu/-/-/-");
    EXPECT_EQ(form(4, 0, 0), "-");

    ASSERT_TRUE(conjugateFra(QStringLiteral("payer"), true));
    EXPECT_EQ(form(0, 0, 0), "paie, paye");
    EXPECT_EQ(form(0, 2, 0), "paierai, payerai");
}

// The participle in the participe présent and the gérondif of the passive
// agrees with the plural persons, as in every other passive form; the forms
// without a participle stay one form for every person.
TEST_F(FrenchEngineTest, NonFiniteFormsOfThePluralPersonsAgree)
{
    expectVoiceRows({
        {"voir", true, true, 3, 0, "étant vu/étant vu/étant vu/étant vus/étant vus/étant vus"},
        {"voir", true, false, 4, 0, "en étant vue/en étant vue/en étant vue/en étant vues/en étant vues/en étant vues"},
        {"absoudre", true, false, 3, 0, "étant absoute/étant absoute/étant absoute/"
                                        "étant absoutes/étant absoutes/étant absoutes"},
        {"devoir", true, true, 4, 0, "en étant dû/en étant dû/en étant dû/en étant dus/en étant dus/en étant dus"},
        {"aimer bien", true, true, 4, 0, "en étant bien aimé/en étant bien aimé/en étant bien aimé/"
                                         "en étant bien aimés/en étant bien aimés/en étant bien aimés"},
        // Look-alikes that keep one form for every person (a reflexive verb
        // changes only its pronoun).
        {"voir", false, true, 4, 0, "en voyant/en voyant/en voyant/en voyant/en voyant/en voyant"},
        {"aimer bien", false, false, 3, 0, "aimant bien/aimant bien/aimant bien/aimant bien/aimant bien/aimant bien"},
        {"se laver", true, false, 4, 0, "en me lavant/en te lavant/en se lavant/en nous lavant/en vous lavant/en se lavant"},
        {"avoir faim", true, true, 4, 0, "en ayant faim/en ayant faim/en ayant faim/en ayant faim/en ayant faim/en ayant faim"},
        {"pleuvoir", true, true, 4, 0, "-/-/-/-/-/-"},
    });
    // The table's single cell keeps the singular.
    ASSERT_TRUE(conjugateVoice("voir", true));
    EXPECT_EQ(u8(result().presentParticiple), "étant vu");
    EXPECT_EQ(u8(result().gerund), "en étant vu");
}

// Faults of the rules as first written, each with the sound form.
TEST_F(FrenchEngineTest, ParticiplesAgreeByWhetherAPassReplacedThem)
{
    struct Case { const char* verb; bool masculine; const char* singular; const char* plural; };
    const Case cases[] = {{"rire", true, "ri", "ri"},         {"sourire", true, "souri", "souri"},
                          {"suffire", true, "suffi", "suffi"}, {"nuire", true, "nui", "nui"},
                          {"prendre", true, "pris", "pris"},   {"mourir", false, "morte", "mortes"},
                          {"naître", true, "né", "nés"},       {"haïr", true, "haï", "haï"},
                          {"résoudre", true, "résolu", "résolu"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(conjugateFra(QString::fromUtf8(c.verb), c.masculine)) << c.verb;
        EXPECT_EQ(form(3, 1, 0), c.singular) << c.verb;
        EXPECT_EQ(form(3, 1, 3), c.plural) << c.verb;
    }
}

TEST_F(FrenchEngineTest, RegularVerbsThatEndLikeAFamilyStayRegular)
{
    ASSERT_TRUE(conjugateFra(QStringLiteral("asservir"), true));
    EXPECT_EQ(form(0, 0, 3), "asservissons");
    EXPECT_EQ(result().irregularModel.toStdString(), "-");
    EXPECT_EQ(result().conjugationGroup.toStdString(), "IR (finir)");
    ASSERT_TRUE(conjugateFra(QStringLiteral("interdire"), true));
    EXPECT_EQ(form(0, 0, 4), "interdisez");
    ASSERT_TRUE(conjugateFra(QStringLiteral("redire"), true));
    EXPECT_EQ(form(0, 0, 4), "redites");
}

TEST_F(FrenchEngineTest, HairSetsItsGroupAndImperative)
{
    ASSERT_TRUE(conjugateFra(QStringLiteral("parler"), true));
    ASSERT_TRUE(conjugateFra(QStringLiteral("haïr"), true));
    EXPECT_EQ(result().conjugationGroup.toStdString(), "IR (finir)");
    EXPECT_EQ(row(5, 0), "-/hais/-/haïssons/haïssez/-");
    EXPECT_EQ(engine->specials(QStringLiteral("haïr")).toStdString(), "irregular verb");
}

// Nobody is ordered to be born, to cost, to be worth, to happen, to be
// called or to be hungry or thirsty: those verbs have no imperative, as
// devoir; the verbs built on them, the verbs without the reflexive pronoun
// and the expressions with another complement keep theirs.
TEST_F(FrenchEngineTest, VerbsWhoseSubjectUndergoesThemHaveNoImperative)
{
    expectRowCases({
        {"naître", 5, 0, "-/-/-/-/-/-"},
        {"coûter", 5, 0, "-/-/-/-/-/-"},
        {"valoir", 5, 0, "-/-/-/-/-/-"},
        {"se passer", 5, 0, "-/-/-/-/-/-"},
        {"s'appeler", 5, 0, "-/-/-/-/-/-"},
        {"avoir faim", 5, 0, "-/-/-/-/-/-"},
        {"avoir soif", 5, 0, "-/-/-/-/-/-"},
        {"renaître", 5, 0, "-/renais/-/renaissons/renaissez/-"},
        {"prévaloir", 5, 0, "-/prévaux/-/prévalons/prévalez/-"},
        {"passer", 5, 0, "-/passe/-/passons/passez/-"},
        {"appeler", 5, 0, "-/appelle/-/appelons/appelez/-"},
        {"avoir confiance", 5, 0, "-/aie confiance/-/ayons confiance/ayez confiance/-"},
    });
}

TEST_F(FrenchEngineTest, ElisionBeforeVowelsAndHMuetButNotHAspire)
{
    struct Case { const char* verb; const char* pronoun; };
    const Case cases[] = {{"haïr", "je "},    {"hurler", "je "},  {"hâter", "je "},  {"heurter", "je "},
                          {"hacher", "je "},  {"habiter", "j'"},  {"hésiter", "j'"}, {"aimer", "j'"},
                          {"ôter", "j'"},     {"écouter", "j'"},  {"parler", "je "}};
    for (const Case& c : cases) {
        ASSERT_TRUE(conjugateFra(QString::fromUtf8(c.verb), true)) << c.verb;
        EXPECT_EQ(funcGetPronounFra(engine->form(0, 0, 0), 0, 0, true).toStdString(), c.pronoun) << c.verb;
    }
    ASSERT_TRUE(conjugateFra(QStringLiteral("se hâter"), true));
    EXPECT_EQ(form(0, 0, 0), "me hâte");
    ASSERT_TRUE(conjugateFra(QStringLiteral("parler"), true));
    EXPECT_EQ(funcGetPronounFra(QStringLiteral("parle"), 1, 5, false).toStdString(), "qu'elles ");
    EXPECT_EQ(funcGetPronounFra(QStringLiteral("parlant"), 3, 0, true).toStdString(), "");
}

TEST_F(FrenchEngineTest, SpecialsAndPatternNames)
{
    struct Case { const char* verb; const char* specials; };
    const Case cases[] = {{"apprendre", "~prendre"}, {"naître", "~naître"},        {"connaître", "~aître"},
                          {"dépecer", "~cer, e..er"}, {"protéger", "~ger, é..er"}, {"geler", "e..er"},
                          {"céder", "é..er"},         {"appeler", "~eler"},        {"parler", "-"},
                          {"être", "irregular verb"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(conjugateFra(QString::fromUtf8(c.verb), true)) << c.verb;
        EXPECT_EQ(engine->specials(QString::fromUtf8(c.verb)).toStdString(), c.specials) << c.verb;
    }
}

TEST_F(FrenchEngineTest, VerbWithALeadingBlankIsRefused)
{
    EXPECT_FALSE(conjugateFra(QStringLiteral(" parler"), true));
}

TEST_F(FrenchEngineTest, FormGetterSlotsAndCaptions)
{
    EXPECT_EQ(tenseNames()[0][2].toStdString(), "Futur Simple");
    EXPECT_EQ(tenseNames()[5][0].toStdString(), "Impératif");
    EXPECT_TRUE(modeNames()[3].isEmpty());
    ASSERT_TRUE(conjugateFra(QStringLiteral("parler"), true));
    EXPECT_EQ(form(0, 2, 0), "parlerai");
    EXPECT_EQ(form(0, 3, 0), "parlai");
    EXPECT_EQ(form(1, 1, 0), "parlasse");
    EXPECT_EQ(form(4, 1, 0), "");
    EXPECT_EQ(form(6, 0, 0), "");
    EXPECT_EQ(frenchData().modelVerbs[0].toStdString(), "aller");
    EXPECT_EQ(frenchData().modelEndings[51].toStdString(), "ire");
}

// Every page name the French engine's help rule can give leads to a section
// of the French verb-table help, in both UI languages.
TEST(FrenchHelpContexts, EveryContextHasItsPage)
{
    setHelpDirectory(TestEnv::sourceDir() + QStringLiteral("/help"));
    for (bool german : {true, false}) {
        THelpFile file;
        ASSERT_TRUE(file.load(verbtableHelpName(lgFra, german)));
        int numbered = 0;
        for (int context = 2001; context <= 2080; ++context) {
            EXPECT_FALSE(file.pageForContext(context).isEmpty()) << context;
            ++numbered;
        }
        EXPECT_EQ(numbered, 80);
        for (const char* page : {"common_reflx_example", "common_pass_example"})
            EXPECT_FALSE(file.pageForContext(funcGetHelpContextFra(QStringLiteral("IDH_fra_") + QLatin1String(page))).isEmpty());
        // The anchors of the verb pages are the page names of the table.
        for (auto it = file.contexts().begin(); it != file.contexts().end(); ++it) {
            const QString anchor = it.value().section(QLatin1Char('#'), 1);
            if (!anchor.startsWith(QStringLiteral("v_"))) continue;
            EXPECT_EQ(funcGetHelpContextFra(QStringLiteral("IDH_fra_") + anchor.mid(2)), it.key()) << anchor.toStdString();
        }
        EXPECT_EQ(file.pageForContext(funcGetHelpContextFra(QStringLiteral("IDH_fra_prendre"))),
                  QStringLiteral("verbs.html#v_prendre"));
    }
    setHelpDirectory(QString());
}

} // namespace
