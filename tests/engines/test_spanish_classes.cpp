// The Spanish engine on verbs beyond the ones its lists name: each class of
// verbs follows its rule or its base verb, and the look-alikes beside them
// keep their own forms. Forms checked against the academy's conjugation
// tables (shipped settings file).
#include "engines/spanish.h"
#include "tests/engines/engine_fixture.h"

namespace {

class SpanishClassesTest : public EngineTest<lgSpa> {};

// -zco and -zca for every -ecer and -acer verb and for the compounds of
// conocer; mecer and the cocer family keep their own patterns.
TEST_F(SpanishClassesTest, EveryEcerVerbTakesZc)
{
    expectFormCases({
        {"enmugrecer", 0, 0, 0, "enmugrezco"}, {"verdecer", 1, 0, 3, "verdezcamos"}, {"revejecer", 5, 0, 2, "revejezca"},
        {"repacer", 0, 0, 0, "repazco"},       {"displacer", 1, 0, 0, "displazca"},  {"preconocer", 0, 0, 0, "preconozco"},
        {"enmugrecer", 0, 0, 1, "enmugreces"},
        // look-alikes
        {"mecer", 0, 0, 0, "mezo"},  {"remecer", 1, 0, 0, "remeza"}, {"cocer", 0, 0, 0, "cuezo"},
        {"escocer", 1, 0, 0, "escueza"}, {"hacer", 0, 0, 0, "hago"}, {"satisfacer", 0, 0, 0, "satisfago"},
        {"yacer", 0, 0, 0, "yazco, yazgo"}, {"vencer", 0, 0, 0, "venzo"},
    });
}

// A verb behind re-, des-, sobre-, tras-, auto-, bien- ... conjugates as its
// base; the regular verbs that only look prefixed, and those with prefixes
// that do not carry the base's pattern, stay regular.
TEST_F(SpanishClassesTest, PrefixedVerbsFollowTheirBase)
{
    expectFormCases({
        {"redescontar", 0, 0, 0, "redescuento"}, {"desgobernar", 0, 0, 2, "desgobierna"}, {"remedir", 0, 3, 2, "remidió"},
        {"sobrevestir", 0, 0, 0, "sobrevisto"},  {"desconsentir", 4, 0, 0, "desconsintiendo"},
        {"trasvolar", 1, 0, 5, "trasvuelen"},    {"retronar", 0, 0, 2, "retruena"},
        {"autocorregir", 1, 0, 0, "autocorrija"}, {"bienquerer", 0, 0, 2, "bienquiere"},
        {"malquerer", 0, 3, 0, "malquise"},      {"malquerer", 0, 0, 0, "malquiero"},
        {"desquerer", 1, 1, 0, "desquisiera, desquisiese"}, {"resaber", 0, 0, 0, "resé"},
        {"resaber", 1, 0, 0, "resepa"},          {"desasir", 1, 0, 3, "desasgamos"},
        // look-alikes
        {"destronar", 0, 0, 0, "destrono"}, {"descolar", 0, 0, 0, "descolo"}, {"desairar", 0, 0, 0, "desairo"},
        {"presentar", 0, 0, 0, "presento"}, {"representar", 0, 0, 0, "represento"}, {"intentar", 0, 0, 0, "intento"},
        {"compensar", 0, 0, 0, "compenso"}, {"contentar", 0, 0, 0, "contento"}, {"personar", 0, 0, 0, "persono"},
        {"comentar", 0, 0, 0, "comento"},   {"rendir", 0, 0, 0, "rindo"},
    });
}

// co-, pre- and sub- carry their base's change too; the verbs that only
// begin like them (coser, prender, subir, precaver) and the regular verbs
// whose rest is a listed verb (comentar, copiar, presentar, pretender,
// preciar, premiar, subrogar) keep their own forms.
TEST_F(SpanishClassesTest, CoPreAndSubCarryTheBase)
{
    expectFormCases({
        {"coarrendar", 0, 0, 0, "coarriendo"},    {"coarrendar", 1, 0, 5, "coarrienden"},
        {"precalentar", 0, 0, 2, "precalienta"},  {"precalentar", 5, 0, 1, "precalienta"},
        {"subentender", 0, 0, 0, "subentiendo"},  {"subentender", 1, 0, 3, "subentendamos"},
        {"premorir", 0, 3, 2, "premurió"},        {"coextender", 0, 0, 5, "coextienden"},
        {"preconcebir", 0, 0, 0, "preconcibo"},   {"subarrendar", 0, 0, 0, "subarriendo"},
        // look-alikes
        {"coser", 0, 0, 0, "coso"},       {"cocer", 0, 0, 0, "cuezo"},        {"prender", 0, 0, 0, "prendo"},
        {"subir", 0, 0, 0, "subo"},       {"precaver", 0, 0, 0, "precavo"},   {"comentar", 0, 0, 2, "comenta"},
        {"copiar", 0, 0, 0, "copio"},     {"presentar", 1, 0, 0, "presente"}, {"pretender", 0, 0, 0, "pretendo"},
        {"preciar", 0, 0, 0, "precio"},   {"premiar", 1, 0, 2, "premie"},     {"comer", 0, 0, 0, "como"},
        {"sublimar", 0, 0, 0, "sublimo"}, {"consentir", 0, 0, 0, "consiento"}, {"subrogar", 1, 0, 0, "subrogue"},
    });
}

// The e -> i change of rehenchir puts the stressed i after e and h: the
// two stand in hiatus and the i takes its accent wherever it is stressed.
TEST_F(SpanishClassesTest, RehenchirStressesItsIInHiatus)
{
    expectFormCases({
        {"rehenchir", 0, 0, 0, "rehíncho"},   {"rehenchir", 0, 0, 2, "rehínche"},  {"rehenchir", 0, 0, 5, "rehínchen"},
        {"rehenchir", 1, 0, 0, "rehíncha"},   {"rehenchir", 5, 0, 1, "rehínche"},  {"rehenchir", 5, 0, 5, "rehínchan"},
        {"rehenchir", 0, 0, 3, "rehenchimos"}, {"rehenchir", 1, 0, 3, "rehinchamos"},
        {"rehenchir", 0, 3, 2, "rehinchió"},  {"rehenchir", 4, 0, 0, "rehinchiendo"},
        // look-alikes: no hiatus (henchir), a diphthong (rehervir)
        {"henchir", 0, 0, 0, "hincho"},       {"rehervir", 0, 0, 0, "rehiervo"},   {"pedir", 1, 0, 2, "pida"},
    });
}

// The diphthonging and e -> i verbs are lexical: the shipped lists name the
// verbs the academy conjugates like acertar, contar, entender, mover, pedir,
// sentir and dormir, and the enviar type.
TEST_F(SpanishClassesTest, ListsNameTheLexicalClasses)
{
    expectFormCases({
        {"mancornar", 0, 0, 0, "mancuerno"}, {"agorar", 0, 0, 2, "agüera"},   {"ventar", 0, 0, 2, "vienta"},
        {"sementar", 1, 0, 0, "semiente"},  {"amover", 0, 0, 0, "amuevo"},   {"coextender", 0, 0, 5, "coextienden"},
        {"acomedir", 0, 3, 2, "acomidió"},  {"circunferir", 0, 0, 0, "circunfiero"}, {"adormir", 0, 3, 5, "adurmieron"},
        {"premorir", 3, 1, 0, "premuerto"}, {"triar", 0, 0, 0, "trío"},      {"gloriar", 1, 0, 2, "gloríe"},
        {"zurriar", 0, 0, 5, "zurrían"},
        // look-alikes
        {"montar", 0, 0, 0, "monto"}, {"cambiar", 0, 0, 0, "cambio"}, {"agraviar", 0, 0, 0, "agravio"},
        {"rentar", 0, 0, 0, "rento"}, {"anunciar", 1, 0, 0, "anuncie"},
    });
}

// Every -grafiar verb and every i or u after a vowel and h is stressed in
// hiatus and takes the accent; a diphthong and an h after a consonant do not.
TEST_F(SpanishClassesTest, StressedIOrUInHiatusTakesTheAccent)
{
    expectFormCases({
        {"cartografiar", 0, 0, 0, "cartografío"}, {"coreografiar", 1, 0, 2, "coreografíe"},
        {"sobrehilar", 0, 0, 0, "sobrehílo"},     {"desahijar", 0, 0, 1, "desahíjas"}, {"ahitar", 5, 0, 1, "ahíta"},
        {"ahincar", 1, 0, 0, "ahínque"},          {"cabrahigar", 1, 0, 5, "cabrahíguen"},
        {"rehurtar", 0, 0, 0, "rehúrto"},         {"rehundir", 0, 0, 2, "rehúnde"},   {"rehundir", 1, 0, 3, "rehundamos"},
        {"rehuir", 0, 0, 0, "rehúyo"},            {"rehuir", 1, 0, 3, "rehuyamos"},
        {"contrahacer", 0, 3, 2, "contrahízo"},   {"rehacer", 0, 3, 1, "rehiciste"},
        // look-alikes
        {"deshilar", 0, 0, 0, "deshilo"},     {"ahuecar", 0, 0, 0, "ahueco"},  {"ahuyentar", 0, 0, 0, "ahuyento"},
        {"desahuciar", 0, 0, 0, "desahucio"}, {"trashumar", 0, 0, 0, "trashumo"}, {"deshacer", 0, 3, 0, "deshice"},
        {"huir", 0, 0, 0, "huyo"}, {"peinar", 0, 0, 0, "peino"},
    });
}

// The compounds of decir: the second kind shortens its future like decir
// but bendecir and maldecir, predecir has both futures; the first kind
// writes the accent of its short imperative.
TEST_F(SpanishClassesTest, CompoundsOfDecir)
{
    expectFormCases({
        {"desdecir", 0, 2, 0, "desdiré"},       {"interdecir", 2, 0, 3, "interdiríamos"},
        {"condecir", 0, 2, 5, "condirán"},      {"predecir", 0, 2, 0, "prediré, predeciré"},
        {"predecir", 2, 0, 1, "predirías, predecirías"}, {"redecir", 5, 0, 1, "redí"},
        {"desdecir", 5, 0, 1, "desdice"},
        // look-alikes
        {"bendecir", 0, 2, 0, "bendeciré"}, {"maldecir", 2, 0, 0, "maldeciría"}, {"decir", 5, 0, 1, "di"},
        {"decir", 0, 2, 0, "diré"},
    });
}

// Single verbs outside the families they look like: hendir diphthongs as
// discernir, desabrir is not a compound of abrir.
TEST_F(SpanishClassesTest, VerbsThatOnlyEndLikeAFamily)
{
    expectFormCases({
        {"hendir", 0, 0, 0, "hiendo"},     {"hendir", 0, 0, 3, "hendimos"}, {"hendir", 0, 3, 2, "hendió"},
        {"desabrir", 3, 1, 0, "desabrido"}, {"entreabrir", 3, 1, 0, "entreabierto"}, {"reabrir", 3, 1, 0, "reabierto"},
        {"discernir", 0, 0, 0, "discierno"},
    });
}

} // namespace
