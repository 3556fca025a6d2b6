// The Portuguese engine on verbs beyond the ones its lists name: each class
// of verbs follows its rule or its base verb, and the look-alikes beside
// them keep their own forms (shipped settings file, simple past tenses on).
#include "engines/portuguese.h"
#include "tests/engines/engine_fixture.h"

namespace {

class PortugueseClassesTest : public EngineTest<lgPor> {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        setSwitch("PretPerf", true);
    }
};

// An i or u stressed in hiatus takes the accent: after i or u (desmiúdo,
// viúvo, esmiúço), before the z of -izar after a vowel (plebeízo), after a
// vowel before lh (faúlho); an -iar verb of the list has it on the vowel
// before the i (mobílio). Diphthongs, an i or u closed by a consonant, one
// before nh and the u that spells qu or gu keep none.
TEST_F(PortugueseClassesTest, StressedIOrUInHiatusTakesTheAccent)
{
    expectFormCases({
        {"desmiudar", 0, 0, 0, "desmiúdo"}, {"viuvar", 0, 0, 2, "viúva"},     {"esmiuçar", 1, 0, 0, "esmiúce"},
        {"esmiuçar", 0, 0, 5, "esmiúçam"},  {"esmiuçar", 0, 4, 0, "esmiucei"}, {"plebeizar", 0, 0, 1, "plebeízas"},
        {"mobiliar", 0, 0, 0, "mobílio"},   {"mobiliar", 1, 0, 5, "mobíliem"}, {"viuvar", 0, 0, 3, "viuvamos"},
        // look-alikes
        {"cuidar", 0, 0, 0, "cuido"},  {"causar", 0, 0, 0, "causo"},       {"peneirar", 0, 0, 0, "peneiro"},
        {"triunfar", 0, 0, 0, "triunfo"}, {"amenizar", 0, 0, 0, "amenizo"}, {"auxiliar", 0, 0, 0, "auxilio"},
        {"arruinar", 0, 0, 0, "arruíno"}, {"começar", 1, 0, 0, "comece"},   {"arraigar", 0, 0, 0, "arraigo"},
        {"catequizar", 0, 0, 0, "catequizo"}, {"anarquizar", 1, 0, 0, "anarquize"},
        {"embainhar", 0, 0, 0, "embainho"}, {"aguilhar", 0, 0, 0, "aguilho"}, {"quilhar", 1, 0, 0, "quilhe"},
        {"maquilhar", 0, 0, 2, "maquilha"}, {"filhar", 0, 0, 0, "filho"}, {"vasculhar", 0, 0, 0, "vasculho"},
    });
    expectRowCases({
        {"faulhar", 0, 0, "faúlho/faúlhas/faúlha/faulhamos/faulhais/faúlham"},
        {"faulhar", 1, 0, "faúlhe/faúlhes/faúlhe/faulhemos/faulheis/faúlhem"},
    });
}

// The u of bulir and its compound becomes o where the ending begins with e.
TEST_F(PortugueseClassesTest, BulirAndRebulir)
{
    expectRowCases({
        {"rebulir", 0, 0, "rebulo/reboles/rebole/rebulimos/rebulis/rebolem"},
        {"rebulir", 1, 0, "rebula/rebulas/rebula/rebulamos/rebulais/rebulam"},
        {"bulir", 0, 0, "bulo/boles/bole/bulimos/bulis/bolem"},
        // look-alikes
        {"polir", 0, 0, "pulo/pules/pule/polimos/polis/pulem"},
        {"urdir", 0, 0, "urdo/urdes/urde/urdimos/urdis/urdem"},
        {"curtir", 0, 0, "curto/curtes/curte/curtimos/curtis/curtem"},
    });
}

// Every -erir and -ernir verb closes its e to i like ferir.
TEST_F(PortugueseClassesTest, ErirAndErnirVerbsCloseTheirE)
{
    expectFormCases({
        {"asserir", 0, 0, 0, "assiro"},   {"asserir", 0, 0, 1, "asseres"}, {"coerir", 1, 0, 3, "coiramos"},
        {"disferir", 0, 0, 0, "disfiro"}, {"discernir", 0, 0, 0, "discirno"}, {"discernir", 1, 0, 0, "discirna"},
        // look-alikes
        {"ferir", 0, 0, 0, "firo"}, {"abrir", 0, 0, 0, "abro"}, {"exprimir", 0, 0, 0, "exprimo"},
        {"hibernar", 0, 0, 0, "hiberno"}, {"cernir", 0, 0, 0, "cerno"},
    });
}

// The compounds of querer and caber take their base's irregular forms.
TEST_F(PortugueseClassesTest, CompoundsOfQuererAndCaber)
{
    expectFormCases({
        {"malquerer", 0, 4, 0, "malquis"}, {"malquerer", 0, 0, 2, "malquer"}, {"desquerer", 1, 0, 0, "desqueira"},
        {"descaber", 0, 0, 0, "descaibo"}, {"descaber", 0, 4, 2, "descoube"}, {"bem-querer", 1, 0, 2, "bem-queira"},
        // look-alikes
        {"requerer", 0, 4, 0, "requeri"}, {"requerer", 0, 0, 0, "requeiro"}, {"bater", 0, 4, 0, "bati"},
    });
}

} // namespace
