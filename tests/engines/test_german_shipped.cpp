// The German settings file that ships with the program: principal parts and
// perfect auxiliaries of verbs whose forms depend on its lists.
#include "engines/german.h"
#include "tests/engines/engine_fixture.h"

namespace {

using GermanShippedSettings = EngineTest<lgGer>;

// Conjugates each verb of cases and hands its case to check.
template <typename Case, size_t N, typename Check>
void forEachConjugated(TEngine& engine, const Case (&cases)[N], Check check)
{
    for (const Case& c : cases) {
        TConjugationRequest request;
        request.verb = QString::fromUtf8(c.verb);
        ASSERT_TRUE(engine.conjugate(request).ok) << c.verb;
        check(c);
    }
}

// Präsens er, Präteritum ich and Partizip II of a verb.
struct FormCase {
    const char* verb;
    const char* er;
    const char* praeteritum;
    const char* partizip;
};

template <size_t N>
void expectForms(TEngine& engine, const FormCase (&cases)[N])
{
    forEachConjugated(engine, cases, [&engine](const FormCase& c) {
        EXPECT_EQ(engine.form(0, 0, 2).toStdString(), c.er) << c.verb;
        EXPECT_EQ(engine.form(0, 1, 0).toStdString(), c.praeteritum) << c.verb;
        EXPECT_EQ(engine.result().pastParticiple.toStdString(), c.partizip) << c.verb;
    });
}

// Perfekt er of a verb.
struct PerfectCase {
    const char* verb;
    const char* perfekt;
};

template <size_t N>
void expectPerfect(TEngine& engine, const PerfectCase (&cases)[N])
{
    forEachConjugated(engine, cases, [&engine](const PerfectCase& c) {
        EXPECT_EQ(engine.form(0, 4, 2).toStdString(), c.perfekt) << c.verb;
    });
}

} // namespace

TEST_F(GermanShippedSettings, PrincipalPartsAndPerfect)
{
    struct Case {
        const char* verb;
        const char* praeteritum;   // ich
        const char* perfekt;       // er
        const char* auxiliary;
    };
    const Case cases[] = {
        // sein with the verbs of motion and change of state
        {"bersten", "barst", "ist geborsten", "sein"},
        {"klimmen", "klomm, klimmte", "ist geklommen, ist geklimmt", "sein"},
        {"quellen", "quoll, quellte", "ist gequollen, hat gequellt", "sein/haben"},
        {"rinnen", "rann", "ist geronnen", "sein"},
        {"schwinden", "schwand", "ist geschwunden", "sein"},
        {"sprießen", "spross", "ist gesprossen", "sein"},
        {"weichen", "wich", "ist gewichen", "sein"},
        {"verlöschen", "verlosch", "ist verloschen", "sein"},
        {"auferstehen", "erstand auf", "ist auferstanden", "sein"},
        {"zusteigen", "stieg zu", "ist zugestiegen", "sein"},
        {"wegfallen", "fiel weg", "ist weggefallen", "sein"},
        {"leerlaufen", "lief leer", "ist leergelaufen", "sein"},
        // weak verbs of motion and of change of state, and their compounds
        {"schlüpfen", "schlüpfte", "ist geschlüpft", "sein"},
        {"radeln", "radelte", "ist geradelt", "sein"},
        {"waten", "watete", "ist gewatet", "sein"},
        {"durchsickern", "sickerte durch", "ist durchgesickert", "sein"},
        {"wallfahren", "wallfahrte", "ist gewallfahrt", "sein"},
        {"verwesen", "verweste", "ist verwest", "sein"},
        {"gerinnen", "gerann", "ist geronnen", "sein"},
        {"abmagern", "magerte ab", "ist abgemagert", "sein"},
        {"kollabieren", "kollabierte", "ist kollabiert", "sein"},
        {"purzeln", "purzelte", "ist gepurzelt", "sein"},
        {"verjähren", "verjährte", "ist verjährt", "sein"},
        {"zufrieren", "fror zu", "ist zugefroren", "sein"},
        {"zwischenlanden", "landete zwischen", "ist zwischengelandet", "sein"},
        {"umhinkommen", "kam umhin", "ist umhingekommen", "sein"},
        {"übersprudeln", "sprudelte über", "ist übergesprudelt", "sein"},
        {"überkochen", "kochte über", "ist übergekocht", "sein"},
        // sein in the usual intransitive reading, haben beside it for the
        // transitive one (ist gestürzt, hat den König gestürzt)
        {"stürzen", "stürzte", "ist gestürzt, hat gestürzt", "sein/haben"},
        {"trocknen", "trocknete", "ist getrocknet, hat getrocknet", "sein/haben"},
        {"frieren", "fror", "hat gefroren, ist gefroren", "haben/sein"},
        {"verderben", "verdarb", "ist verdorben, hat verdorben", "sein/haben"},
        {"starten", "startete", "ist gestartet, hat gestartet", "sein/haben"},
        {"sausen", "sauste", "ist gesaust, hat gesaust", "sein/haben"},
        {"dringen", "drang", "ist gedrungen, hat gedrungen", "sein/haben"},
        {"gären", "gor, gärte", "ist gegoren, hat gegoren, ist gegärt, hat gegärt", "sein/haben"},
        {"brechen", "brach", "hat gebrochen, ist gebrochen", "haben/sein"},
        {"ausziehen", "zog aus", "hat ausgezogen, ist ausgezogen", "haben/sein"},
        {"umstürzen", "stürzte um", "ist umgestürzt, hat umgestürzt", "sein/haben"},
        {"reifen", "reifte", "ist gereift, hat gereift", "sein/haben"},
        {"heranreifen", "reifte heran", "ist herangereift", "sein"},
        {"hereinbrechen", "brach herein", "ist hereingebrochen", "sein"},
        // intransitive verbs of an outburst, an end, a meeting or a setting
        // off (ist ausgeflippt, ist verblieben, ist zusammengetroffen)
        {"ausflippen", "flippte aus", "ist ausgeflippt", "sein"},
        {"ausrasten", "rastete aus", "ist ausgerastet", "sein"},
        {"detonieren", "detonierte", "ist detoniert", "sein"},
        {"krepieren", "krepierte", "ist krepiert", "sein"},
        {"verbleiben", "verblieb", "ist verblieben", "sein"},
        {"zusammentreffen", "traf zusammen", "ist zusammengetroffen", "sein"},
        {"losziehen", "zog los", "ist losgezogen", "sein"},
        {"aufkreuzen", "kreuzte auf", "ist aufgekreuzt", "sein"},
        // verbs of motion with a transitive use (ist nach Rom gefahren, hat
        // das Auto gefahren; ist gegen die Tür getreten, hat die Tür
        // eingetreten), their compounds that no list names with them
        {"fahren", "fuhr", "ist gefahren, hat gefahren", "sein/haben"},
        {"fliegen", "flog", "ist geflogen, hat geflogen", "sein/haben"},
        {"ziehen", "zog", "hat gezogen, ist gezogen", "haben/sein"},
        {"stoßen", "stieß", "hat gestoßen, ist gestoßen", "haben/sein"},
        {"treten", "trat", "ist getreten, hat getreten", "sein/haben"},
        {"landen", "landete", "ist gelandet, hat gelandet", "sein/haben"},
        {"passieren", "passierte", "ist passiert, hat passiert", "sein/haben"},
        {"einbrechen", "brach ein", "ist eingebrochen, hat eingebrochen", "sein/haben"},
        {"eintreten", "trat ein", "ist eingetreten, hat eingetreten", "sein/haben"},
        {"zurückziehen", "zog zurück", "hat zurückgezogen, ist zurückgezogen", "haben/sein"},
        {"ersticken", "erstickte", "ist erstickt, hat erstickt", "sein/haben"},
        {"eskalieren", "eskalierte", "ist eskaliert, hat eskaliert", "sein/haben"},
        {"durchdrehen", "drehte durch", "ist durchgedreht, hat durchgedreht", "sein/haben"},
        {"aufschlagen", "schlug auf", "hat aufgeschlagen, ist aufgeschlagen", "haben/sein"},
        {"verschmutzen", "verschmutzte", "hat verschmutzt, ist verschmutzt", "haben/sein"},
        {"austreten", "trat aus", "ist ausgetreten, hat ausgetreten", "sein/haben"},
        {"unterlaufen", "unterlief", "ist unterlaufen, hat unterlaufen", "sein/haben"},
        // less common verbs judged one by one against a dictionary
        {"ausscheiden", "schied aus", "ist ausgeschieden, hat ausgeschieden", "sein/haben"},
        {"anlaufen", "lief an", "ist angelaufen, hat angelaufen", "sein/haben"},
        {"balancieren", "balancierte", "ist balanciert, hat balanciert", "sein/haben"},
        {"gesunden", "gesundete", "ist gesundet", "sein"},
        {"fehlschlagen", "schlug fehl", "ist fehlgeschlagen", "sein"},
        {"durchschlagen", "schlug durch, durchschlug", "ist durchgeschlagen, hat durchgeschlagen, hat durchschlagen",
         "sein/haben"},
        {"straucheln", "strauchelte", "ist gestrauchelt", "sein"},
        // vordringen takes sein, nach vorn stoßen haben (hat den Kopf vorgestoßen)
        {"vorstoßen", "stieß vor", "ist vorgestoßen, hat vorgestoßen", "sein/haben"},
        // and those that keep sein alone (stieß vor)
        {"vordringen", "drang vor", "ist vorgedrungen", "sein"},
        // both auxiliaries in use; the compound tenses are built with haben:
        // transitive compounds of such a verb
        {"aufrollen", "rollte auf", "hat aufgerollt", "haben/sein"},
        {"ausbalancieren", "balancierte aus", "hat ausbalanciert", "haben/sein"},
        {"zertrampeln", "zertrampelte", "hat zertrampelt", "haben/sein"},
        {"geradebiegen", "bog gerade", "hat geradegebogen", "haben/sein"},
        {"abheben", "hob ab", "hat abgehoben", "haben/sein"},
        // bevor is split off; bevorzugen is not
        {"bevorstehen", "stand bevor", "hat bevorgestanden", "haben"},
        {"bevorzugen", "bevorzugte", "hat bevorzugt", "haben"},
        // two inseparable prefixes before a model verb
        {"missverstehen", "missverstand", "hat missverstanden", "haben"},
        // transitive or reflexive: haben
        {"erschaffen", "erschuf", "hat erschaffen", "haben"},
        {"gefallen", "gefiel", "hat gefallen", "haben"},
        // the noun not is split off like a particle
        {"notlanden", "landete not", "ist notgelandet, hat notgelandet", "sein/haben"},
        // dingen: weak Präteritum, strong Partizip II; bedingen is weak
        {"dingen", "dingte", "hat gedungen", "haben"},
        {"verdingen", "verdingte", "hat verdungen", "haben"},
        {"ausbedingen", "bedingte aus", "hat ausbedungen", "haben"},
        {"bedingen", "bedingte", "hat bedingt", "haben"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        ASSERT_TRUE(conjugateShowing(QString::fromUtf8(c.verb), true, true, true)) << boxes.last().toStdString();
        EXPECT_EQ(result().principalParts[1].toStdString(), c.praeteritum);
        EXPECT_EQ(engine->form(0, 4, 2).toStdString(), c.perfekt);
        EXPECT_EQ(result().auxiliary.toStdString(), c.auxiliary);
    }
    EXPECT_EQ(boxes.count(), 0);
}

// A reflexive verb takes haben where its verb has haben beside sein: sich
// is then the object (hat sich gestürzt). With sein alone it keeps sein
// (sind sich begegnet), unless its sich is the object too (hat sich
// geflüchtet, hat sich an ihm vergangen).
TEST_F(GermanShippedSettings, ReflexiveVerbsOfVerbsWithBothAuxiliaries)
{
    const struct {
        const char* verb;
        const char* perfekt;   // wir
        const char* auxiliary;
    } cases[] = {
        {"sich stürzen", "haben uns gestürzt", "haben"},
        {"sich umziehen", "haben uns umgezogen", "haben"},
        {"sich verlaufen", "haben uns verlaufen", "haben"},
        {"sich irren", "haben uns geirrt", "haben"},
        {"sich begegnen", "sind uns begegnet", "sein"},
        {"sich flüchten", "haben uns geflüchtet", "haben"},
        {"sich schleichen", "haben uns geschlichen", "haben"},
        {"sich vergehen", "haben uns vergangen", "haben"},
        {"sich davonschleichen", "haben uns davongeschlichen", "haben"},
        {"sich heißlaufen", "haben uns heißgelaufen", "haben"},
        {"heißlaufen", "sind heißgelaufen", "sein"},
        {"flüchten", "sind geflüchtet", "sein"},
        {"davonschleichen", "sind davongeschlichen", "sein"},
        {"vergehen", "sind vergangen", "sein"},
        {"umziehen", "sind umgezogen, haben umgezogen", "sein/haben"},
        // sich as the object of a verb that alone takes sein
        {"sich verfliegen", "haben uns verflogen", "haben"},
        {"sich hinaufhangeln", "haben uns hinaufgehangelt", "haben"},
        // a dative sich keeps the sein of the verb, of a compound too
        {"sich ausweichen", "sind uns ausgewichen", "sein"},
        {"sich nahekommen", "sind uns nahegekommen", "sein"},
        {"sich auffallen", "sind uns aufgefallen", "sein"},
        {"sich folgen", "sind uns gefolgt", "sein"},
        {"sich treu bleiben", "sind uns treu geblieben", "sein"},
        {"sich zuziehen", "haben uns zugezogen", "haben"},
        {"sich vorstellen", "haben uns vorgestellt", "haben"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verb);
        ASSERT_TRUE(conjugate(c.verb));
        EXPECT_EQ(engine->form(0, 4, 3).toStdString(), c.perfekt);
        EXPECT_EQ(result().auxiliary.toStdString(), c.auxiliary);
    }
    // The dative pronoun of a verb with sein: ich bin mir begegnet.
    ASSERT_TRUE(conjugate("sich begegnen"));
    EXPECT_EQ(form(0, 4, 0), "bin mir begegnet");
}

// Auxiliaries judged against the dictionary. A verb of sound or movement
// whose haben use has no object takes sein with a goal (tosen: hat getost,
// ist zu Tal getost) and its compounds of direction sein alone (ist
// herabgetost, ist hinaufgehangelt); a verb whose haben use is transitive
// keeps both in its compounds (hat weggetrieben, ist weggetrieben), unless
// the compound has an object alone (hat angespritzt, eingespritzt,
// vollgespritzt, angepoltert, entschieden). verlaufen takes sein alone, its
// haben belongs to sich verlaufen. havarieren, as kollidieren, and desertieren
// take sein and haben beside it; aufscheinen takes sein (ist in keiner Liste aufgeschienen),
// unlike scheinen; ermatten, as ermüden, takes haben beside sein (die Hitze
// hat ihn ermattet).
TEST_F(GermanShippedSettings, AuxiliariesJudgedAgainstTheDictionary)
{
    const PerfectCase cases[] = {
        {"tosen", "hat getost, ist getost"},
        {"herabtosen", "ist herabgetost"},
        {"branden", "hat gebrandet"},
        {"anpoltern", "hat angepoltert"},
        {"herunterpoltern", "ist heruntergepoltert"},
        {"ausrasseln", "hat ausgerasselt"},
        {"wegfahren", "ist weggefahren, hat weggefahren"},
        {"spritzen", "hat gespritzt, ist gespritzt"},
        {"herausspritzen", "hat herausgespritzt, ist herausgespritzt"},
        {"anspritzen", "hat angespritzt"},
        {"einspritzen", "hat eingespritzt"},
        {"vollspritzen", "hat vollgespritzt"},
        {"scheiden", "hat geschieden, ist geschieden"},
        {"ausscheiden", "ist ausgeschieden, hat ausgeschieden"},
        {"entscheiden", "hat entschieden"},
        {"unterscheiden", "hat unterschieden"},
        {"verscheiden", "ist verschieden"},
        {"dahinscheiden", "ist dahingeschieden"},
        {"nachspritzen", "hat nachgespritzt"},
        {"verlaufen", "ist verlaufen"},
        {"hangeln", "hat gehangelt, ist gehangelt"},
        {"hinaufhangeln", "ist hinaufgehangelt"},
        {"herübersprudeln", "ist herübergesprudelt"},
        {"herunterprasseln", "ist heruntergeprasselt"},
        {"wegtreiben", "hat weggetrieben, ist weggetrieben"},
        {"zusammenknicken", "hat zusammengeknickt, ist zusammengeknickt"},
        {"herausfahren", "ist herausgefahren, hat herausgefahren"},
        {"havarieren", "ist havariert, hat havariert"},
        {"kollidieren", "ist kollidiert, hat kollidiert"},
        {"verunglücken", "ist verunglückt"},
        {"explodieren", "ist explodiert"},
        {"desertieren", "ist desertiert, hat desertiert"},
        {"emigrieren", "ist emigriert"},
        {"kapitulieren", "hat kapituliert"},
        {"aufscheinen", "ist aufgeschienen"},
        {"scheinen", "hat geschienen"},
        {"anscheinen", "hat angeschienen"},
        {"erscheinen", "ist erschienen"},
        {"ermatten", "ist ermattet, hat ermattet"},
        {"ermüden", "ist ermüdet, hat ermüdet"},
        {"erkalten", "ist erkaltet"},
    };
    expectPerfect(*engine, cases);
}

// wenden and senden have a strong and a weak form in one meaning (wandte,
// wendete; gesandt, gesendet), behind any prefix too, in the passive as
// well; entwenden and verschwenden are weak alone, the rennen verbs strong.
TEST_F(GermanShippedSettings, WendenAndSendenHaveBothForms)
{
    const FormCase cases[] = {
        {"wenden", "wendet", "wandte, wendete", "gewandt, gewendet"},
        {"anwenden", "wendet an", "wandte an, wendete an", "angewandt, angewendet"},
        {"verwenden", "verwendet", "verwandte, verwendete", "verwandt, verwendet"},
        {"wiederverwenden", "verwendet wieder", "verwandte wieder, verwendete wieder",
         "wiederverwandt, wiederverwendet"},
        {"senden", "sendet", "sandte, sendete", "gesandt, gesendet"},
        {"zurücksenden", "sendet zurück", "sandte zurück, sendete zurück", "zurückgesandt, zurückgesendet"},
        {"übersenden", "übersendet", "übersandte, übersendete", "übersandt, übersendet"},
        {"entwenden", "entwendet", "entwendete", "entwendet"},
        {"verschwenden", "verschwendet", "verschwendete", "verschwendet"},
        {"nennen", "nennt", "nannte", "genannt"},
        {"brennen", "brennt", "brannte", "gebrannt"},
    };
    expectForms(*engine, cases);
    ASSERT_TRUE(conjugate("sich wenden"));
    EXPECT_EQ(form(0, 4, 2), "hat sich gewandt, hat sich gewendet");
    EXPECT_EQ(form(1, 1, 0), "wendete mich");
    ASSERT_TRUE(conjugateVoice("anwenden", true));
    EXPECT_EQ(form(0, 0, 2), "ist angewandt, ist angewendet");
    // no blank before the comma of two imperatives
    EXPECT_EQ(form(5, 0, 1), "sei angewandt, sei angewendet");
    EXPECT_EQ(form(5, 0, 2), "seien Sie angewandt, seien Sie angewendet");
}

// Behind a complement a verb with both auxiliaries takes what the lists give
// the whole expression: sein alone where the complement names the vehicle or
// the state entered or the goal (ist Rad gefahren, ist in Kraft getreten, ist
// zu Hilfe geeilt, ist auf Widerstand getroffen), haben where it is an object
// (hat Bilanz gezogen, hat Maßnahmen getroffen, hat ein Tor geschossen); an expression the lists do not name
// keeps both (ist Brust geschwommen, hat Brust geschwommen).
TEST_F(GermanShippedSettings, ComplementsOfVerbsWithBothAuxiliaries)
{
    const PerfectCase cases[] = {
        {"Rad fahren", "ist Rad gefahren"},
        {"Auto fahren", "ist Auto gefahren"},
        {"in Kraft treten", "ist in Kraft getreten"},
        {"auf Widerstand stoßen", "ist auf Widerstand gestoßen"},
        {"Bilanz ziehen", "hat Bilanz gezogen"},
        {"Sport treiben", "hat Sport getrieben"},
        {"vor den Kopf stoßen", "hat vor den Kopf gestoßen"},
        {"Brust schwimmen", "ist Brust geschwommen, hat Brust geschwommen"},
        {"Schlange stehen", "hat Schlange gestanden"},
        {"Maßnahmen treffen", "hat Maßnahmen getroffen"},
        {"eine Entscheidung treffen", "hat eine Entscheidung getroffen"},
        {"auf Widerstand treffen", "ist auf Widerstand getroffen"},
        {"ein Tor schießen", "hat ein Tor geschossen"},
        {"ins Kraut schießen", "ist ins Kraut geschossen"},
        {"in Strömen regnen", "hat in Strömen geregnet"},
        {"in die Bresche springen", "ist in die Bresche gesprungen"},
        {"zu Hilfe eilen", "ist zu Hilfe geeilt"},
        {"Alarm schlagen", "hat Alarm geschlagen"},
        {"über die Stränge schlagen", "hat über die Stränge geschlagen"},
        {"aus der Art schlagen", "ist aus der Art geschlagen"},
    };
    expectPerfect(*engine, cases);
}

// A first part that makes a verb of state, of a light or of a sound a
// beginning or an end takes sein (ist aufgeblüht, ist erglüht); the verbs
// with an object or a sich beside it keep haben (hat aufgewärmt, hat sich
// aufgebläht, hat erleuchtet, hat verschlafen).
TEST_F(GermanShippedSettings, InchoativeVerbsTakeSein)
{
    const PerfectCase cases[] = {
        {"aufblühen", "ist aufgeblüht"},
        {"wiederaufblühen", "ist wiederaufgeblüht"},
        {"aufleben", "ist aufgelebt"},
        {"aufflackern", "ist aufgeflackert"},
        {"auflodern", "ist aufgelodert"},
        {"einnicken", "ist eingenickt"},
        {"einrosten", "ist eingerostet"},
        {"eintrocknen", "ist eingetrocknet"},
        {"erglühen", "ist erglüht"},
        {"ertönen", "ist ertönt"},
        {"erzittern", "ist erzittert"},
        {"entbrennen", "ist entbrannt"},
        {"verglimmen", "ist verglommen, ist verglimmt"},
        {"verholzen", "ist verholzt"},
        {"aufkochen", "ist aufgekocht, hat aufgekocht"},
        {"verkohlen", "ist verkohlt, hat verkohlt"},
        {"aufwärmen", "hat aufgewärmt"},
        {"aufblasen", "hat aufgeblasen"},
        {"sich aufblähen", "hat sich aufgebläht"},
        {"aufheulen", "hat aufgeheult"},
        {"einleuchten", "hat eingeleuchtet"},
        {"erleuchten", "hat erleuchtet"},
        {"verschlafen", "hat verschlafen"},
        {"einbrennen", "hat eingebrannt"},
    };
    expectPerfect(*engine, cases);
}

// Adverbs, adjectives and nouns written together with the verb are
// separated like any particle, a longer particle before a shorter one it
// begins with, and the strong verb behind them is found; the look-alikes
// stay whole.
TEST_F(GermanShippedSettings, AdverbAndAdjectiveParticles)
{
    const FormCase cases[] = {
        {"warmhalten", "hält warm", "hielt warm", "warmgehalten"},
        {"kurzschließen", "schließt kurz", "schloss kurz", "kurzgeschlossen"},
        {"hintenanstehen", "steht hintenan", "stand hintenan", "hintenangestanden"},
        {"herzueilen", "eilt herzu", "eilte herzu", "herzugeeilt"},
        {"hierherkommen", "kommt hierher", "kam hierher", "hierhergekommen"},
        {"totschlagen", "schlägt tot", "schlug tot", "totgeschlagen"},
        {"drankommen", "kommt dran", "kam dran", "drangekommen"},
        {"wachrütteln", "rüttelt wach", "rüttelte wach", "wachgerüttelt"},
        {"notlanden", "landet not", "landete not", "notgelandet"},
        {"notoperieren", "operiert not", "operierte not", "notoperiert"},
        {"altmachen", "macht alt", "machte alt", "altgemacht"},
        {"bewusstmachen", "macht bewusst", "machte bewusst", "bewusstgemacht"},
        {"haltmachen", "macht halt", "machte halt", "haltgemacht"},
        {"neumachen", "macht neu", "machte neu", "neugemacht"},
        {"saubermachen", "macht sauber", "machte sauber", "saubergemacht"},
        {"schlappmachen", "macht schlapp", "machte schlapp", "schlappgemacht"},
        {"spitzkriegen", "kriegt spitz", "kriegte spitz", "spitzgekriegt"},
        {"blondfärben", "färbt blond", "färbte blond", "blondgefärbt"},
        {"hartlöten", "lötet hart", "lötete hart", "hartgelötet"},
        {"geringachten", "achtet gering", "achtete gering", "geringgeachtet"},
        {"schlechterstellen", "stellt schlechter", "stellte schlechter", "schlechtergestellt"},
        {"schlechtmachen", "macht schlecht", "machte schlecht", "schlechtgemacht"},
        {"gegenlenken", "lenkt gegen", "lenkte gegen", "gegengelenkt"},
        {"leerlaufen", "läuft leer", "lief leer", "leergelaufen"},
        {"darunterheben", "hebt darunter", "hob darunter", "daruntergehoben"},
        {"daransetzen", "setzt daran", "setzte daran", "darangesetzt"},
        {"davorstehen", "steht davor", "stand davor", "davorgestanden"},
        {"stilllegen", "legt still", "legte still", "stillgelegt"},
        {"offenlegen", "legt offen", "legte offen", "offengelegt"},
        {"kleinreden", "redet klein", "redete klein", "kleingeredet"},
        {"zwischenlanden", "landet zwischen", "landete zwischen", "zwischengelandet"},
        {"beiseitelegen", "legt beiseite", "legte beiseite", "beiseitegelegt"},
        {"aufeinandertreffen", "trifft aufeinander", "traf aufeinander", "aufeinandergetroffen"},
        {"überhandnehmen", "nimmt überhand", "nahm überhand", "überhandgenommen"},
        {"kopfstehen", "steht kopf", "stand kopf", "kopfgestanden"},
        {"wundliegen", "liegt wund", "lag wund", "wundgelegen"},
        {"wundernehmen", "nimmt wunder", "nahm wunder", "wundergenommen"},
        {"drauflosgehen", "geht drauflos", "ging drauflos", "drauflosgegangen"},
        {"brachliegen", "liegt brach", "lag brach", "brachgelegen"},
        {"weismachen", "macht weis", "machte weis", "weisgemacht"},
        {"übrigbleiben", "bleibt übrig", "blieb übrig", "übriggeblieben"},
        // the longest particle would leave no vowel: vor + herrschen
        {"vorherrschen", "herrscht vor", "herrschte vor", "vorgeherrscht"},
        {"vorhersagen", "sagt vorher", "sagte vorher", "vorhergesagt"},
        // look-alikes
        {"wachsen", "wächst", "wuchs", "gewachsen"},
        {"gleichen", "gleicht", "glich", "geglichen"},
        {"festigen", "festigt", "festigte", "gefestigt"},
        {"lahmen", "lahmt", "lahmte", "gelahmt"},
        {"bereiten", "bereitet", "bereitete", "bereitet"},
        {"vollenden", "vollendet", "vollendete", "vollendet"},
        {"sichern", "sichert", "sicherte", "gesichert"},
        {"notieren", "notiert", "notierte", "notiert"},
        {"notzüchtigen", "notzüchtigt", "notzüchtigte", "genotzüchtigt"},
        {"altern", "altert", "alterte", "gealtert"},
        {"alternieren", "alterniert", "alternierte", "alterniert"},
        {"neutralisieren", "neutralisiert", "neutralisierte", "neutralisiert"},
        {"blondieren", "blondiert", "blondierte", "blondiert"},
        {"spitzen", "spitzt", "spitzte", "gespitzt"},
        {"leeren", "leert", "leerte", "geleert"},
        {"stillen", "stillt", "stillte", "gestillt"},
        {"heißen", "heißt", "hieß", "geheißen"},
        {"wehklagen", "wehklagt", "wehklagte", "gewehklagt"},
        {"zuteilen", "teilt zu", "teilte zu", "zugeteilt"},
        {"wundern", "wundert", "wunderte", "gewundert"},
        {"weissagen", "weissagt", "weissagte", "geweissagt"},
        {"weisen", "weist", "wies", "gewiesen"},
        {"dringen", "dringt", "drang", "gedrungen"},
    };
    expectForms(*engine, cases);
}

// -ieren verbs take no ge-, also when their only other vowel is a y; verbs
// that merely end in -ieren keep it.
TEST_F(GermanShippedSettings, IerenVerbsTakeNoGe)
{
    const std::pair<const char*, const char*> cases[] = {
        {"hydrieren", "hydriert"}, {"typisieren", "typisiert"}, {"analysieren", "analysiert"},
        {"studieren", "studiert"}, {"regieren", "regiert"},     {"anprobieren", "anprobiert"},
        {"zieren", "geziert"},     {"schmieren", "geschmiert"}, {"frieren", "gefroren"},
        {"verlieren", "verloren"},
    };
    for (const auto& [verb, partizip] : cases) {
        ASSERT_TRUE(conjugateShowing(QString::fromUtf8(verb), false, false, true)) << verb;
        EXPECT_EQ(result().pastParticiple.toStdString(), partizip) << verb;
    }
}

// The Konjunktiv I of tun keeps the e of its ending in the plural (wir
// tuen, sie tuen), unlike the indicative (wir tun), and so do its compounds
// behind a particle or a word; other verbs of one syllable and verbs in -uen
// keep their own forms.
TEST_F(GermanShippedSettings, KonjunktivOfTun)
{
    const struct {
        const char* verb;
        const char* konj1;   // ich ... sie
        const char* praesensWir;
    } cases[] = {
        {"tun", "tue|tuest|tue|tuen|tuet|tuen", "tun"},
        {"antun", "tue an|tuest an|tue an|tuen an|tuet an|tuen an", "tun an"},
        {"guttun", "tue gut|tuest gut|tue gut|tuen gut|tuet gut|tuen gut", "tun gut"},
        {"großtun", "tue groß|tuest groß|tue groß|tuen groß|tuet groß|tuen groß", "tun groß"},
        {"vertun", "vertue|vertuest|vertue|vertuen|vertuet|vertuen", "vertun"},
        {"ruhen", "ruhe|ruhest|ruhe|ruhen|ruhet|ruhen", "ruhen"},
        {"sein", "sei|seist, seiest|sei|seien|seiet|seien", "sind"},
        {"wandern", "wandere, wandre|wanderst|wandere, wandre|wandern|wandert|wandern", "wandern"},
    };
    for (const auto& c : cases) {
        TConjugationRequest request;
        request.verb = QString::fromUtf8(c.verb);
        ASSERT_TRUE(engine->conjugate(request).ok) << c.verb;
        QStringList konj1;
        for (int p = 0; p < PersonCount; ++p) konj1 << engine->form(1, 0, p);
        EXPECT_EQ(konj1.join(QLatin1Char('|')).toStdString(), c.konj1) << c.verb;
        EXPECT_EQ(engine->form(0, 0, 3).toStdString(), c.praesensWir) << c.verb;
    }
}

// Verbs whose first syllable is not stressed take no ge- either, also behind
// a separable prefix; those stressed on the first syllable keep it.
TEST_F(GermanShippedSettings, UnstressedFirstSyllableTakesNoGe)
{
    const FormCase cases[] = {
        {"prophezeien", "prophezeit", "prophezeite", "prophezeit"},
        {"posaunen", "posaunt", "posaunte", "posaunt"},
        {"trompeten", "trompetet", "trompetete", "trompetet"},
        {"austrompeten", "trompetet aus", "trompetete aus", "austrompetet"},
        {"ausposaunen", "posaunt aus", "posaunte aus", "ausposaunt"},
        {"kasteien", "kasteit", "kasteite", "kasteit"},
        {"offenbaren", "offenbart", "offenbarte", "offenbart"},
        {"frohlocken", "frohlockt", "frohlockte", "frohlockt"},
        {"schmarotzen", "schmarotzt", "schmarotzte", "schmarotzt"},
        {"rumoren", "rumort", "rumorte", "rumort"},
        {"miauen", "miaut", "miaute", "miaut"},
        {"liebkosen", "liebkost", "liebkoste", "liebkost"},
        {"willfahren", "willfahrt", "willfahrte", "willfahrt"},
        {"scharwenzeln", "scharwenzelt", "scharwenzelte", "scharwenzelt"},
        {"palavern", "palavert", "palaverte", "palavert"},
        {"recyceln", "recycelt", "recycelte", "recycelt"},
        {"interviewen", "interviewt", "interviewte", "interviewt"},
        // stressed on the first syllable
        {"frühstücken", "frühstückt", "frühstückte", "gefrühstückt"},
        // ends like trompeten, stressed on the first syllable
        {"tröten", "trötet", "trötete", "getrötet"},
        {"austreten", "tritt aus", "trat aus", "ausgetreten"},
        {"radebrechen", "radebrecht", "radebrechte", "geradebrecht"},
        {"wetteifern", "wetteifert", "wetteiferte", "gewetteifert"},
        {"posten", "postet", "postete", "gepostet"},
    };
    expectForms(*engine, cases);
}

// A compound is strong or weak as the verb it is built on: a listed weak
// verb stays weak behind a separable prefix, and the transitive hängen and
// the schleifen of dragging are weak while hängen and schleifen are strong
// (and weak beside).
TEST_F(GermanShippedSettings, StrongOrWeakInsideCompounds)
{
    const FormCase cases[] = {
        {"heimbegleiten", "begleitet heim", "begleitete heim", "heimbegleitet"},
        {"zurückbegleiten", "begleitet zurück", "begleitete zurück", "zurückbegleitet"},
        {"gleiten", "gleitet", "glitt", "geglitten"},
        {"ausgleiten", "gleitet aus", "glitt aus", "ausgeglitten"},
        {"weghängen", "hängt weg", "hängte weg", "weggehängt"},
        {"aufhängen", "hängt auf", "hängte auf", "aufgehängt"},
        {"herumhängen", "hängt herum", "hing herum", "herumgehangen"},
        {"schleifen", "schleift", "schliff, schleifte", "geschliffen, geschleift"},
        {"abschleifen", "schleift ab", "schliff ab", "abgeschliffen"},
        {"verschleifen", "verschleift", "verschliff", "verschliffen"},
        {"mitschleifen", "schleift mit", "schleifte mit", "mitgeschleift"},
        {"verleiden", "verleidet", "verleidete", "verleidet"},
        {"leiden", "leidet", "litt", "gelitten"},
    };
    expectForms(*engine, cases);
}

// über is separated where it means "over the edge, across" (sprudelt über,
// übergesprudelt) and stays in front elsewhere, as um, unter and durch do in
// the verbs listed as not separable (umrankt, überprüft).
TEST_F(GermanShippedSettings, SeparableOrInseparableParticles)
{
    const FormCase cases[] = {
        {"übersprudeln", "sprudelt über", "sprudelte über", "übergesprudelt"},
        {"überkochen", "kocht über", "kochte über", "übergekocht"},
        {"übergreifen", "greift über", "griff über", "übergegriffen"},
        {"überwechseln", "wechselt über", "wechselte über", "übergewechselt"},
        {"überstülpen", "stülpt über", "stülpte über", "übergestülpt"},
        {"übereinstimmen", "stimmt überein", "stimmte überein", "übereingestimmt"},
        {"überhandnehmen", "nimmt überhand", "nahm überhand", "überhandgenommen"},
        {"übersetzen", "übersetzt", "übersetzte", "übersetzt"},
        {"überprüfen", "überprüft", "überprüfte", "überprüft"},
        {"überweisen", "überweist", "überwies", "überwiesen"},
        {"übernehmen", "übernimmt", "übernahm", "übernommen"},
        {"überinterpretieren", "überinterpretiert", "überinterpretierte", "überinterpretiert"},
        {"umranken", "umrankt", "umrankte", "umrankt"},
        {"ummanteln", "ummantelt", "ummantelte", "ummantelt"},
        {"umwickeln", "umwickelt, wickelt um", "umwickelte, wickelte um", "umwickelt, umgewickelt"},
        {"umwerben", "umwirbt", "umwarb", "umworben"},
        {"unterfordern", "unterfordert", "unterforderte", "unterfordert"},
        {"durchbluten", "durchblutet, blutet durch", "durchblutete, blutete durch", "durchblutet, durchgeblutet"},
    };
    expectForms(*engine, cases);
}

// The compounds of tun take its forms behind a separable or an inseparable
// prefix, adjectives and adverbs among them.
TEST_F(GermanShippedSettings, CompoundsOfTun)
{
    const FormCase cases[] = {
        {"antun", "tut an", "tat an", "angetan"},
        {"abtun", "tut ab", "tat ab", "abgetan"},
        {"wehtun", "tut weh", "tat weh", "wehgetan"},
        {"leidtun", "tut leid", "tat leid", "leidgetan"},
        {"guttun", "tut gut", "tat gut", "gutgetan"},
        {"kundtun", "tut kund", "tat kund", "kundgetan"},
        {"genugtun", "tut genug", "tat genug", "genuggetan"},
        {"vertun", "vertut", "vertat", "vertan"},
        {"tun", "tut", "tat", "getan"},
    };
    expectForms(*engine, cases);
}

// Two particles before the verb follow the finite forms as two words and
// stand together before the participle; a verb listed as not separated stays
// whole behind a particle.
TEST_F(GermanShippedSettings, TwoParticles)
{
    const FormCase cases[] = {
        {"wiederherstellen", "stellt wieder her", "stellte wieder her", "wiederhergestellt"},
        {"wiedergutmachen", "macht wieder gut", "machte wieder gut", "wiedergutgemacht"},
        {"wiederaufnehmen", "nimmt wieder auf", "nahm wieder auf", "wiederaufgenommen"},
        {"wiederaufbereiten", "bereitet wieder auf", "bereitete wieder auf", "wiederaufbereitet"},
        {"mitanhören", "hört mit an", "hörte mit an", "mitangehört"},
        {"miteinbeziehen", "bezieht mit ein", "bezog mit ein", "miteinbezogen"},
        {"nachvollziehen", "vollzieht nach", "vollzog nach", "nachvollzogen"},
        {"zurückübersetzen", "übersetzt zurück", "übersetzte zurück", "zurückübersetzt"},
        {"vordatieren", "datiert vor", "datierte vor", "vordatiert"},
        {"auskundschaften", "kundschaftet aus", "kundschaftete aus", "ausgekundschaftet"},
        {"andauern", "dauert an", "dauerte an", "angedauert"},
        {"anheimfallen", "fällt anheim", "fiel anheim", "anheimgefallen"},
    };
    expectForms(*engine, cases);
    ASSERT_TRUE(conjugateShowing(QStringLiteral("sich wiederaufrichten"), false, false, true));
    EXPECT_EQ(engine->form(5, 0, 1).toStdString(), "richte dich wieder auf");
    EXPECT_EQ(engine->form(5, 0, 2).toStdString(), "richten Sie sich wieder auf");
}

// Konjunktiv I of -eln and -ern verbs: du and ihr keep the stem's e alone;
// ich and er may drop it or keep it, -eln mostly drops it, -ern keeps it.
TEST_F(GermanShippedSettings, KonjunktivIOfElnAndErnVerbs)
{
    const std::pair<const char*, const char*> cases[] = {
        {"zittern", "zittere, zittre/zitterst/zittere, zittre/zittern/zittert/zittern"},
        {"wandern", "wandere, wandre/wanderst/wandere, wandre/wandern/wandert/wandern"},
        {"sammeln", "sammle, sammele/sammelst/sammle, sammele/sammeln/sammelt/sammeln"},
        {"betteln", "bettle, bettele/bettelst/bettle, bettele/betteln/bettelt/betteln"},
    };
    for (const auto& [verb, forms] : cases) {
        ASSERT_TRUE(conjugateShowing(QString::fromUtf8(verb), false, false, true)) << verb;
        QStringList row;
        for (int p = 0; p < PersonCount; ++p) row << engine->form(1, 0, p);
        EXPECT_EQ(row.join(QLatin1Char('/')).toStdString(), forms) << verb;
    }
}

// Where the standard language has a common and a dated or elevated form, the
// common one; the strong verbs the list had missed; weak look-alikes of strong
// and of separable verbs.
TEST_F(GermanShippedSettings, StandardFormsOfTheShippedLists)
{
    struct Case {
        const char* verb;
        const char* praesens;       // du
        const char* praeteritum;    // ich, also the principal part
        const char* konjunktiv2;    // ich
        const char* imperativ;      // du
        const char* perfekt;        // er
    };
    const Case cases[] = {
        {"backen", "backst", "backte", "backte", "back, backe", "hat gebacken"},
        {"melken", "melkst", "melkte", "melkte", "melk, melke", "hat gemolken"},
        {"hauen", "haust", "haute", "haute", "hau, haue", "hat gehauen"},
        {"abhauen", "haust ab", "haute ab", "haute ab", "hau ab, haue ab", "ist abgehauen, hat abgehauen"},
        {"gebären", "gebärst", "gebar", "gebäre", "gebär, gebäre", "hat geboren"},
        {"schinden", "schindest", "schindete", "schindete", "schinde", "hat geschunden"},
        {"schwören", "schwörst", "schwor", "schwüre", "schwör, schwöre", "hat geschworen"},
        {"schallen", "schallst", "schallte", "schallte", "schall, schalle", "hat geschallt"},
        {"stieben", "stiebst", "stob, stiebte", "stöbe, stiebte", "stieb, stiebe",
         "ist gestoben, hat gestoben, ist gestiebt, hat gestiebt"},
        {"zeihen", "zeihst", "zieh", "ziehe", "zeih, zeihe", "hat geziehen"},
        {"scheißen", "scheißt", "schiss", "schisse", "scheiß, scheiße", "hat geschissen"},
        {"bevorraten", "bevorratest", "bevorratete", "bevorratete", "bevorrate", "hat bevorratet"},
        {"wetteifern", "wetteiferst", "wetteiferte", "wetteiferte", "wetteifere, wetteifre", "hat gewetteifert"},
        // erkor, erkoren; be- verbs take no ge, also before a vowel
        {"erkiesen", "erkiest", "erkor", "erköre", "erkies, erkiese", "hat erkoren"},
        {"auserkiesen", "erkiest aus", "erkor aus", "erköre aus", "erkies aus, erkiese aus", "hat auserkoren"},
        {"beirren", "beirrst", "beirrte", "beirrte", "beirr, beirre", "hat beirrt"},
        {"beeilen", "beeilst", "beeilte", "beeilte", "beeil, beeile", "hat beeilt"},
        {"beizen", "beizt", "beizte", "beizte", "beiz, beize", "hat gebeizt"},
        {"geigen", "geigst", "geigte", "geigte", "geig, geige", "hat gegeigt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        ASSERT_TRUE(conjugateShowing(QString::fromUtf8(c.verb), true, true, true)) << boxes.last().toStdString();
        EXPECT_EQ(engine->form(0, 0, 1).toStdString(), c.praesens);
        EXPECT_EQ(engine->form(0, 1, 0).toStdString(), c.praeteritum);
        EXPECT_EQ(engine->form(1, 1, 0).toStdString(), c.konjunktiv2);
        EXPECT_EQ(engine->form(5, 0, 1).toStdString(), c.imperativ);
        EXPECT_EQ(engine->form(0, 4, 2).toStdString(), c.perfekt);
        if (result().strong) {
            EXPECT_EQ(result().principalParts[1].toStdString(), c.praeteritum);
        }
    }
    EXPECT_EQ(boxes.count(), 0);
}

// A word of its own before a strong or a model verb is split off like a
// particle, and so are the first parts listed for weak verbs; the verbs
// that merely end like one stay whole.
TEST_F(GermanShippedSettings, WordsBeforeAVerb)
{
    const FormCase cases[] = {
        {"probefahren", "fährt Probe", "fuhr Probe", "probegefahren"},   // a noun: ich fahre Probe
        {"bankrottgehen", "geht bankrott", "ging bankrott", "bankrottgegangen"},
        {"hellsehen", "sieht hell", "sah hell", "hellgesehen"},
        {"wichtigtun", "tut wichtig", "tat wichtig", "wichtiggetan"},
        {"garkochen", "kocht gar", "kochte gar", "gargekocht"},
        {"engsetzen", "setzt eng", "setzte eng", "enggesetzt"},
        {"ranklotzen", "klotzt ran", "klotzte ran", "rangeklotzt"},
        {"nebenordnen", "ordnet neben", "ordnete neben", "nebengeordnet"},
        // look-alikes
        {"handhaben", "handhabt", "handhabte", "gehandhabt"},
        {"staubsaugen", "staubsaugt", "staubsaugte", "gestaubsaugt"},
        {"lobpreisen", "lobpreist", "lobpreiste", "gelobpreist"},
        {"ratschlagen", "ratschlagt", "ratschlagte", "geratschlagt"},
        {"heiraten", "heiratet", "heiratete", "geheiratet"},
        {"beantragen", "beantragt", "beantragte", "beantragt"},
        {"chiffrieren", "chiffriert", "chiffrierte", "chiffriert"},
        {"liebäugeln", "liebäugelt", "liebäugelte", "geliebäugelt"},
        {"maßregeln", "maßregelt", "maßregelte", "gemaßregelt"},
        {"brandmarken", "brandmarkt", "brandmarkte", "gebrandmarkt"},
        {"schlussfolgern", "schlussfolgert", "schlussfolgerte", "geschlussfolgert"},
        {"zwangsräumen", "zwangsräumt", "zwangsräumte", "zwangsgeräumt"},
        {"krankenversichern", "krankenversichert", "krankenversicherte", "krankenversichert"},
        {"haussieren", "haussiert", "haussierte", "haussiert"},
        {"beobachten", "beobachtet", "beobachtete", "beobachtet"},
        {"langweilen", "langweilt", "langweilte", "gelangweilt"},
        {"garantieren", "garantiert", "garantierte", "garantiert"},
        {"garnieren", "garniert", "garnierte", "garniert"},
        {"engagieren", "engagiert", "engagierte", "engagiert"},
        {"rangieren", "rangiert", "rangierte", "rangiert"},
        {"randalieren", "randaliert", "randalierte", "randaliert"},
        {"rangeln", "rangelt", "rangelte", "gerangelt"},
        {"ranken", "rankt", "rankte", "gerankt"},
        {"garen", "gart", "garte", "gegart"},
    };
    expectForms(*engine, cases);
}

// A loan whose first letters look like a particle stays whole; a particle
// before a verb of its own is split off.
TEST_F(GermanShippedSettings, LoansThatBeginLikeAParticle)
{
    const FormCase cases[] = {
        {"abaissieren", "abaissiert", "abaissierte", "abaissiert"},
        {"abalienieren", "abalieniert", "abalienierte", "abalieniert"},
        {"ablaktieren", "ablaktiert", "ablaktierte", "ablaktiert"},
        {"anastomosieren", "anastomosiert", "anastomosierte", "anastomosiert"},
        {"anodisieren", "anodisiert", "anodisierte", "anodisiert"},
        {"animalisieren", "animalisiert", "animalisierte", "animalisiert"},
        {"auskultieren", "auskultiert", "auskultierte", "auskultiert"},
        {"abisolieren", "isoliert ab", "isolierte ab", "abisoliert"},
        {"anoxidieren", "oxidiert an", "oxidierte an", "anoxidiert"},
        {"aufaddieren", "addiert auf", "addierte auf", "aufaddiert"},
        {"ausstaffieren", "staffiert aus", "staffierte aus", "ausstaffiert"},
        {"abkassieren", "kassiert ab", "kassierte ab", "abkassiert"},
    };
    expectForms(*engine, cases);
}

// A verb whose haben use is the commoner shows haben first, sein beside it,
// in every compound tense (er hat den Wagen gezogen, sie ist nach Berlin
// gezogen); a compound of it that the lists do not name keeps the order. The
// verbs whose intransitive use is the commoner keep sein first, and an
// expression the lists name whole keeps its one auxiliary. A verb that causes
// a state or a movement takes sein where it is undergone (das hat mich
// erstaunt, ich bin über ihn erstaunt; er hat den Sitz umgeklappt, er ist in
// der Hitze umgeklappt; der Wind hat geweht, ein Duft ist ins Zimmer geweht);
// zuwehen, covering a way, keeps haben alone.
TEST_F(GermanShippedSettings, HabenFirstWhereItIsTheCommonerUse)
{
    const PerfectCase cases[] = {
        {"ziehen", "hat gezogen, ist gezogen"},
        {"biegen", "hat gebogen, ist gebogen"},
        {"brechen", "hat gebrochen, ist gebrochen"},
        {"stoßen", "hat gestoßen, ist gestoßen"},
        {"frieren", "hat gefroren, ist gefroren"},
        {"reißen", "hat gerissen, ist gerissen"},
        {"zerreißen", "hat zerrissen, ist zerrissen"},
        {"zuziehen", "hat zugezogen, ist zugezogen"},
        {"umbiegen", "hat umgebogen, ist umgebogen"},
        {"abtrocknen", "hat abgetrocknet, ist abgetrocknet"},
        {"krachen", "hat gekracht, ist gekracht"},
        {"knallen", "hat geknallt, ist geknallt"},
        {"jagen", "hat gejagt, ist gejagt"},
        {"hinken", "hat gehinkt, ist gehinkt"},
        {"absitzen", "hat abgesessen, ist abgesessen"},
        {"tappen", "ist getappt, hat getappt"},
        {"kreisen", "ist gekreist, hat gekreist"},
        {"schmelzen", "ist geschmolzen, hat geschmolzen"},
        {"fahren", "ist gefahren, hat gefahren"},
        {"einziehen", "ist eingezogen, hat eingezogen"},
        {"trocknen", "ist getrocknet, hat getrocknet"},
        {"anbrechen", "ist angebrochen, hat angebrochen"},
        {"Bilanz ziehen", "hat Bilanz gezogen"},
        {"in den Krieg ziehen", "ist in den Krieg gezogen"},
        {"hinzuziehen", "hat hinzugezogen"},
        {"treiben", "hat getrieben, ist getrieben"},
        {"erstaunen", "hat erstaunt, ist erstaunt"},
        {"umklappen", "hat umgeklappt, ist umgeklappt"},
        {"verwehen", "hat verweht, ist verweht"},
        {"wehen", "hat geweht, ist geweht"},
        {"anwehen", "hat angeweht, ist angeweht"},
        {"aufleuchten", "hat aufgeleuchtet, ist aufgeleuchtet"},
        {"zuwehen", "hat zugeweht"},
        {"staunen", "hat gestaunt"},
        {"bestaunen", "hat bestaunt"},
        {"verwundern", "hat verwundert"},
        {"einklappen", "hat eingeklappt"},
        {"klappen", "hat geklappt"},
        {"ausleuchten", "hat ausgeleuchtet"},
        {"einleuchten", "hat eingeleuchtet"},
    };
    expectPerfect(*engine, cases);

    ASSERT_TRUE(conjugate("ziehen"));
    EXPECT_EQ(result().auxiliary.toStdString(), "haben/sein");
    EXPECT_EQ(form(0, 5, 0), "hatte gezogen, war gezogen");
    EXPECT_EQ(form(0, 6, 3), "werden gezogen haben, werden gezogen sein");
    EXPECT_EQ(form(1, 2, 1), "habest gezogen, seist gezogen, seiest gezogen");
    EXPECT_EQ(form(1, 3, 2), "hätte gezogen, wäre gezogen");
    EXPECT_EQ(form(1, 5, 4), "werdet gezogen haben, werdet gezogen sein");
    EXPECT_EQ(form(2, 1, 5), "würden gezogen haben, würden gezogen sein");
    EXPECT_EQ(form(0, 2, 2), "wird ziehen");
    // The reflexive verb and the passive keep their one auxiliary.
    ASSERT_TRUE(conjugate("sich zurückziehen"));
    EXPECT_EQ(form(0, 4, 2), "hat sich zurückgezogen");
    ASSERT_TRUE(conjugateVoice("ziehen", true));
    EXPECT_EQ(form(0, 4, 2), "ist gezogen gewesen");
}

// A compound decides its auxiliary by its own use, not by every use of its
// base: a first part that gives the goal of a movement done for its own
// sake, or the end of freezing, takes sein alone (ist zurückgeschwommen,
// ist angefroren), unless the compound has a transitive use (hat den
// Gefangenen herabgestürzt); a first part that names the result on an object takes
// haben alone (hat totgetreten, glattgezogen, zerbogen); ent- keeps the
// movement away (ist entflogen). The compounds with both uses keep both.
TEST_F(GermanShippedSettings, CompoundsTakeTheAuxiliaryOfTheirOwnUse)
{
    const PerfectCase cases[] = {
        {"anfrieren", "ist angefroren"},
        {"festfrieren", "ist festgefroren"},
        {"zufrieren", "ist zugefroren"},
        {"zurückschwimmen", "ist zurückgeschwommen"},
        {"hinüberschwimmen", "ist hinübergeschwommen"},
        {"durchschwimmen", "hat durchschwommen, ist durchgeschwommen"},
        {"lossegeln", "ist losgesegelt"},
        {"losrollen", "ist losgerollt"},
        {"herabstürzen", "ist herabgestürzt, hat herabgestürzt"},
        {"zusammenstürzen", "ist zusammengestürzt"},
        {"zerschmelzen", "ist zerschmolzen"},
        {"entfliegen", "ist entflogen"},
        {"tottreten", "hat totgetreten"},
        {"glattziehen", "hat glattgezogen"},
        {"zerbiegen", "hat zerbogen"},
        {"kaputtfahren", "hat kaputtgefahren"},
        {"festfahren", "hat festgefahren"},
        {"ehebrechen", "hat ehegebrochen"},
        {"abschmelzen", "ist abgeschmolzen, hat abgeschmolzen"},
        {"absegeln", "ist abgesegelt, hat abgesegelt"},
        {"herausfahren", "ist herausgefahren, hat herausgefahren"},
        {"durchstoßen", "hat durchstoßen, ist durchgestoßen, hat durchgestoßen"},
        {"einfrieren", "ist eingefroren, hat eingefroren"},
        {"ausheilen", "ist ausgeheilt, hat ausgeheilt"},
        {"kaputtgehen", "ist kaputtgegangen"},
        {"zusammenkrachen", "ist zusammengekracht"},
        {"hinterherhinken", "ist hinterhergehinkt"},
        {"hineintappen", "ist hineingetappt"},
        {"durchknallen", "ist durchgeknallt"},
        {"abknallen", "hat abgeknallt"},
        {"einkreisen", "hat eingekreist"},
        {"anreißen", "hat angerissen"},
        {"entreißen", "hat entrissen"},
        {"entrollen", "hat entrollt, ist entrollt"},
        {"schwarzfahren", "ist schwarzgefahren"},
    };
    expectPerfect(*engine, cases);
}

// Verbs of motion that also have a transitive use show haben beside sein
// (hat den Wagen vorgefahren, hat jmdn. heimgefahren, hat die Tür
// zugestoßen); verbs of noise, force or activity take sein with a goal
// (ist durch den Saal getanzt, ist ans Ufer getrieben, ist über die Brücke
// gepoltert, ist über die Grenze gewechselt), and a compound that gives the
// goal of a noisy movement takes sein alone. Their transitive compounds
// keep haben alone. A compound of motion with a common transitive use takes
// haben beside sein (hat die Absätze abgelaufen, die Strecke abgeflogen, den
// Ast abgehauen, die Kupplung ausgerückt, den Tisch an die Wand angerückt);
// the compounds without one keep sein alone.
TEST_F(GermanShippedSettings, SecondAuxiliaryOfMotionAndNoise)
{
    const PerfectCase cases[] = {
        {"heimfahren", "ist heimgefahren, hat heimgefahren"},
        {"zurückfahren", "ist zurückgefahren, hat zurückgefahren"},
        {"abfahren", "ist abgefahren, hat abgefahren"},
        {"vorfahren", "ist vorgefahren, hat vorgefahren"},
        {"untertauchen", "ist untergetaucht, hat untergetaucht"},
        {"zustoßen", "ist zugestoßen, hat zugestoßen"},
        {"schlittern", "ist geschlittert, hat geschlittert"},
        {"einstehen", "ist eingestanden"},
        {"tanzen", "hat getanzt, ist getanzt"},
        {"abtreiben", "hat abgetrieben, ist abgetrieben"},
        {"sprühen", "hat gesprüht, ist gesprüht"},
        {"poltern", "hat gepoltert, ist gepoltert"},
        {"trappeln", "hat getrappelt, ist getrappelt"},
        {"donnern", "hat gedonnert, ist gedonnert"},
        {"rasseln", "hat gerasselt, ist gerasselt"},
        {"peitschen", "hat gepeitscht, ist gepeitscht"},
        {"knicken", "hat geknickt, ist geknickt"},
        {"wechseln", "hat gewechselt, ist gewechselt"},
        {"zusammenschlagen", "hat zusammengeschlagen, ist zusammengeschlagen"},
        {"schwenken", "hat geschwenkt, ist geschwenkt"},
        {"hangeln", "hat gehangelt, ist gehangelt"},
        {"kreuzen", "hat gekreuzt, ist gekreuzt"},
        {"verkehren", "hat verkehrt, ist verkehrt"},
        {"hereinpoltern", "ist hereingepoltert"},
        {"hineinschlittern", "ist hineingeschlittert"},
        {"herunterdonnern", "ist heruntergedonnert"},
        {"fahren", "ist gefahren, hat gefahren"},
        {"ankommen", "ist angekommen"},
        {"eingestehen", "hat eingestanden"},
        {"stehen", "hat gestanden"},
        {"auswechseln", "hat ausgewechselt"},
        {"abwechseln", "hat abgewechselt"},
        {"verwechseln", "hat verwechselt"},
        {"ankreuzen", "hat angekreuzt"},
        {"eintreiben", "hat eingetrieben"},
        {"vorantreiben", "hat vorangetrieben"},
        {"auspeitschen", "hat ausgepeitscht"},
        {"zuschlagen", "hat zugeschlagen, ist zugeschlagen"},
        {"vortanzen", "hat vorgetanzt"},
        {"einwechseln", "hat eingewechselt"},
        {"ansprühen", "hat angesprüht"},
        {"ablaufen", "ist abgelaufen, hat abgelaufen"},
        {"abfliegen", "ist abgeflogen, hat abgeflogen"},
        {"abhauen", "ist abgehauen, hat abgehauen"},
        {"ausrücken", "ist ausgerückt, hat ausgerückt"},
        {"anrücken", "ist angerückt, hat angerückt"},
        {"heranrücken", "ist herangerückt, hat herangerückt"},
        {"einrücken", "ist eingerückt, hat eingerückt"},
        {"aufrücken", "ist aufgerückt"},
        {"nachrücken", "ist nachgerückt"},
        {"abgehen", "ist abgegangen"},
        {"auslaufen", "ist ausgelaufen"},
        {"weglaufen", "ist weggelaufen"},
        {"abreisen", "ist abgereist"},
        {"umhauen", "hat umgehauen"},
    };
    expectPerfect(*engine, cases);
}

// überschießen separated is a verb of motion (die Milch ist übergeschossen);
// ausbüxen is running away (ist ausgebüxt).
TEST_F(GermanShippedSettings, SeinOfSingleCompounds)
{
    const PerfectCase cases[] = {
        {"ausbüxen", "ist ausgebüxt"},
        {"überschießen", "ist übergeschossen"},
        {"überkochen", "ist übergekocht"},
        {"übersetzen", "hat übersetzt"},
    };
    expectPerfect(*engine, cases);
}

// Verbs of manner of movement and of sound take sein with a goal (die
// Rakete ist in den Himmel gezischt, das Pferd ist über den Graben gesetzt,
// das Schiff ist nach Norden gesteuert) beside their haben. Where a first
// part makes them transitive or reflexive, the compound takes haben alone
// (hat fortgesetzt, angestrichen, angesteuert, ausgetobt), also behind
// ent-; the compounds that keep the movement keep both.
TEST_F(GermanShippedSettings, SeinOfMovementWithAGoal)
{
    const PerfectCase cases[] = {
        {"zischen", "hat gezischt, ist gezischt"},
        {"summen", "hat gesummt, ist gesummt"},
        {"surren", "hat gesurrt, ist gesurrt"},
        {"brummen", "hat gebrummt, ist gebrummt"},
        {"knattern", "hat geknattert, ist geknattert"},
        {"rattern", "hat gerattert, ist gerattert"},
        {"rumpeln", "hat gerumpelt, ist gerumpelt"},
        {"rauschen", "hat gerauscht, ist gerauscht"},
        {"plätschern", "hat geplätschert, ist geplätschert"},
        {"kleckern", "hat gekleckert, ist gekleckert"},
        {"tänzeln", "hat getänzelt, ist getänzelt"},
        {"wedeln", "hat gewedelt, ist gewedelt"},
        {"trollen", "hat getrollt, ist getrollt"},
        {"streichen", "hat gestrichen, ist gestrichen"},
        {"steuern", "hat gesteuert, ist gesteuert"},
        {"setzen", "hat gesetzt, ist gesetzt"},
        {"fegen", "hat gefegt, ist gefegt"},
        {"hetzen", "hat gehetzt, ist gehetzt"},
        {"toben", "hat getobt, ist getobt"},
        {"schweben", "hat geschwebt, ist geschwebt"},
        {"schwanken", "hat geschwankt, ist geschwankt"},
        {"schaukeln", "hat geschaukelt, ist geschaukelt"},
        {"stampfen", "hat gestampft, ist gestampft"},
        {"wackeln", "hat gewackelt, ist gewackelt"},
        {"hinwegsetzen", "hat hinweggesetzt, ist hinweggesetzt"},
        {"hinsteuern", "hat hingesteuert, ist hingesteuert"},
        {"herumtoben", "hat herumgetobt, ist herumgetobt"},
        {"zusteuern", "ist zugesteuert, hat zugesteuert"},
        {"umherstreichen", "ist umhergestrichen"},
        {"hochzischen", "ist hochgezischt"},
        {"gaukeln", "ist gegaukelt, hat gegaukelt"},
        {"vorgaukeln", "hat vorgegaukelt"},
        {"fortsetzen", "hat fortgesetzt"},
        {"aussetzen", "hat ausgesetzt"},
        {"entsetzen", "hat entsetzt"},
        {"zersetzen", "hat zersetzt"},
        {"übersetzen", "hat übersetzt"},
        {"anstreichen", "hat angestrichen"},
        {"unterstreichen", "hat unterstrichen"},
        {"ansteuern", "hat angesteuert"},
        {"versteuern", "hat versteuert"},
        {"austoben", "hat ausgetobt"},
        {"aufbrummen", "hat aufgebrummt"},
        {"wegfegen", "hat weggefegt"},
        {"vorschweben", "hat vorgeschwebt"},
        {"herumwedeln", "hat herumgewedelt"},
        {"aufhetzen", "hat aufgehetzt"},
        {"einstampfen", "hat eingestampft"},
        {"pfeifen", "hat gepfiffen"},
        {"quietschen", "hat gequietscht"},
        {"klirren", "hat geklirrt"},
    };
    expectPerfect(*engine, cases);
}

// Single verbs with a second use of their own: haben for a transitive use
// of a verb of motion (hat den Draht abgebogen, hat Wärme ausgeströmt, hat
// den Ball weggetreten), for a use without movement (hat gefolgt
// "gehorcht", hat vor Wut gerast, der Ofen hat durchgebrannt); sein for a
// change of course or a movement (ist abgedreht, die Milch ist
// eingeschossen, ist vorgeschossen, ist sublimiert) or for taking after
// someone (ist dem Vater nachgeschlagen, ist nach ihm geartet). rasen
// gives the goal its compounds name: sein alone. Further pairs: haben for
// an urgency, for avoiding, for the sport or for a ripening (die Sache hat
// geeilt, hat die Stadt geflohen, hat 8 m gesprungen, hat den Wein
// gealtert), sein for meeting (ist auf Widerstand getroffen), for a
// movement with a noise or as a swarm, as drops or at a gallop (ist über das
// Pflaster geklappert, die Treppe hinaufgekeucht, gegen die Tür gebumst,
// die Bienen sind aus dem Stock geschwärmt, der Schweiß ist von der Stirn
// geperlt, Konfetti ist geregnet, ist über die Heide gesprengt) and for a
// circulation, a parade or a decay (Gerüchte sind kursiert, ist zirkuliert,
// ist defiliert, ist gemodert) and for a blow or a likeness (ist mit dem
// Kopf auf die Kante geschlagen, ist nach dem Vater geschlagen). The
// compounds of eilen, springen, keuchen and perlen give the goal and take
// sein alone, those of sprengen and schlagen not listed are transitive; the transitive compounds of treffen, klappern and schwärmen
// keep haben alone.
TEST_F(GermanShippedSettings, SecondAuxiliaryOfSingleVerbs)
{
    const PerfectCase cases[] = {
        {"abbiegen", "ist abgebogen, hat abgebogen"},
        {"ausströmen", "ist ausgeströmt, hat ausgeströmt"},
        {"wegtreten", "ist weggetreten, hat weggetreten"},
        {"folgen", "ist gefolgt, hat gefolgt"},
        {"rasen", "ist gerast, hat gerast"},
        {"durchbrennen", "ist durchgebrannt, hat durchgebrannt"},
        {"abdrehen", "hat abgedreht, ist abgedreht"},
        {"einschießen", "hat eingeschossen, ist eingeschossen"},
        {"vorschießen", "hat vorgeschossen, ist vorgeschossen"},
        {"nachschlagen", "hat nachgeschlagen, ist nachgeschlagen"},
        {"sublimieren", "hat sublimiert, ist sublimiert"},
        {"abblitzen", "ist abgeblitzt"},
        {"arten", "ist geartet"},
        {"ausarten", "ist ausgeartet"},
        {"davonrasen", "ist davongerast"},
        {"heranrasen", "ist herangerast"},
        {"nachfolgen", "ist nachgefolgt"},
        {"erfolgen", "ist erfolgt"},
        {"beifolgen", "ist beigefolgt"},
        {"befolgen", "hat befolgt"},
        {"verfolgen", "hat verfolgt"},
        {"einströmen", "ist eingeströmt"},
        {"zuströmen", "ist zugeströmt"},
        {"einbiegen", "ist eingebogen, hat eingebogen"},
        {"zurücktreten", "ist zurückgetreten"},
        {"anbrennen", "ist angebrannt, hat angebrannt"},
        {"einbrennen", "hat eingebrannt"},
        {"andrehen", "hat angedreht"},
        {"zudrehen", "hat zugedreht"},
        {"abschießen", "hat abgeschossen"},
        {"anschlagen", "hat angeschlagen"},
        {"blitzen", "hat geblitzt"},
        {"warten", "hat gewartet"},
        {"erwarten", "hat erwartet"},
        {"grasen", "hat gegrast"},
        {"abgrasen", "hat abgegrast"},
        {"eilen", "ist geeilt, hat geeilt"},
        {"nacheilen", "ist nachgeeilt"},
        {"entgegeneilen", "ist entgegengeeilt"},
        {"übereilen", "hat übereilt"},
        {"fliehen", "ist geflohen, hat geflohen"},
        {"entfliehen", "ist entflohen"},
        {"springen", "ist gesprungen, hat gesprungen"},
        {"zuspringen", "ist zugesprungen"},
        {"beispringen", "ist beigesprungen"},
        {"altern", "ist gealtert, hat gealtert"},
        {"promenieren", "ist promeniert, hat promeniert"},
        {"treffen", "hat getroffen, ist getroffen"},
        {"antreffen", "hat angetroffen"},
        {"zutreffen", "hat zugetroffen"},
        {"wiedertreffen", "hat wiedergetroffen"},
        {"zusammentreffen", "ist zusammengetroffen"},
        {"betreffen", "hat betroffen"},
        {"klappern", "hat geklappert, ist geklappert"},
        {"abklappern", "hat abgeklappert"},
        {"keuchen", "hat gekeucht, ist gekeucht"},
        {"heraufkeuchen", "ist heraufgekeucht"},
        {"bumsen", "hat gebumst, ist gebumst"},
        {"schwärmen", "hat geschwärmt, ist geschwärmt"},
        {"vorschwärmen", "hat vorgeschwärmt"},
        {"umschwärmen", "hat umschwärmt"},
        {"perlen", "hat geperlt, ist geperlt"},
        {"herabperlen", "ist herabgeperlt"},
        {"regnen", "hat geregnet, ist geregnet"},
        {"verregnen", "ist verregnet"},
        {"sprengen", "hat gesprengt, ist gesprengt"},
        {"absprengen", "hat abgesprengt"},
        {"zersprengen", "hat zersprengt"},
        {"kursieren", "hat kursiert, ist kursiert"},
        {"zirkulieren", "hat zirkuliert, ist zirkuliert"},
        {"modern", "hat gemodert, ist gemodert"},
        {"defilieren", "hat defiliert, ist defiliert"},
        {"schlagen", "hat geschlagen, ist geschlagen"},
        {"einschlagen", "hat eingeschlagen"},
        {"wegschlagen", "hat weggeschlagen"},
        {"zerschlagen", "hat zerschlagen"},
        {"aufschlagen", "hat aufgeschlagen, ist aufgeschlagen"},
    };
    expectPerfect(*engine, cases);
}

// A second use with the other auxiliary: sein for a movement (sie sind durch
// den Park gewandelt, ist durch den Wald gepirscht, ist durch Europa
// vagabundiert, die Farbe ist von der Wand geblättert, die Birken sind
// ausgeschlagen, der Dieb ist verduftet), haben for shooting or kicking (hat
// aus dem Fenster herausgeschossen, hat die Tür aufgetreten, hat eine
// Leuchtkugel hochgeschossen). schießen, schrammen, streifen, walken and
// patrouillieren take sein for the movement beside their haben (das Auto ist
// um die Ecke geschossen, der Kahn ist über die Steine geschrammt, sie sind
// durch die Wälder gestreift, sind zehn Kilometer gewalkt). The compounds
// of wandeln, pirschen, blättern and streifen are transitive or reflexive and
// keep haben alone, as the compounds of schießen with an object do; one of
// vagabundieren names the goal and takes sein alone.
TEST_F(GermanShippedSettings, SecondAuxiliaryOfASecondUse)
{
    const PerfectCase cases[] = {
        {"wandeln", "hat gewandelt, ist gewandelt"},
        {"lustwandeln", "ist gelustwandelt, hat gelustwandelt"},
        {"pirschen", "hat gepirscht, ist gepirscht"},
        {"vagabundieren", "hat vagabundiert, ist vagabundiert"},
        {"blättern", "hat geblättert, ist geblättert"},
        {"ausschlagen", "hat ausgeschlagen, ist ausgeschlagen"},
        {"verduften", "ist verduftet"},
        {"herausschießen", "ist herausgeschossen, hat herausgeschossen"},
        {"hinausschießen", "ist hinausgeschossen, hat hinausgeschossen"},
        {"vorbeischießen", "ist vorbeigeschossen, hat vorbeigeschossen"},
        {"auftreten", "ist aufgetreten, hat aufgetreten"},
        {"herumvagabundieren", "ist herumvagabundiert"},
        {"umwandeln", "hat umgewandelt"},
        {"umdrehen", "hat umgedreht, ist umgedreht"},
        {"schlurfen", "ist geschlurft, hat geschlurft"},
        {"tapsen", "ist getapst, hat getapst"},
        {"hinausschlurfen", "ist hinausgeschlurft"},
        {"herumtapsen", "ist herumgetapst"},
        {"hinfahren", "ist hingefahren, hat hingefahren"},
        {"hineinfahren", "ist hineingefahren, hat hineingefahren"},
        {"hineinlaufen", "ist hineingelaufen"},
        {"hinlaufen", "ist hingelaufen"},
        {"hineindrängen", "hat hineingedrängt, ist hineingedrängt"},
        {"bergsteigen", "ist berggestiegen, hat berggestiegen"},
        {"wallen", "hat gewallt, ist gewallt"},
        {"aufwallen", "ist aufgewallt"},
        {"erhärten", "hat erhärtet, ist erhärtet"},
        {"verhärten", "hat verhärtet"},
        {"verkrüppeln", "ist verkrüppelt, hat verkrüppelt"},
        {"auskristallisieren", "ist auskristallisiert, hat auskristallisiert"},
        {"kristallisieren", "hat kristallisiert"},
        {"ablagern", "hat abgelagert, ist abgelagert"},
        {"abschieben", "hat abgeschoben, ist abgeschoben"},
        {"aufklappen", "hat aufgeklappt, ist aufgeklappt"},
        {"zuklappen", "hat zugeklappt, ist zugeklappt"},
        {"einlenken", "hat eingelenkt, ist eingelenkt"},
        {"entern", "hat geentert, ist geentert"},
        {"erstehen", "hat erstanden, ist erstanden"},
        {"erweichen", "hat erweicht, ist erweicht"},
        {"aufweichen", "ist aufgeweicht, hat aufgeweicht"},
        {"verziehen", "hat verzogen, ist verzogen"},
        {"verzagen", "hat verzagt, ist verzagt"},
        {"hinhauen", "hat hingehauen, ist hingehauen"},
        {"zurücksetzen", "hat zurückgesetzt, ist zurückgesetzt"},
        {"angehen", "ist angegangen, hat angegangen"},
        {"verrohen", "ist verroht, hat verroht"},
        {"verflachen", "ist verflacht, hat verflacht"},
        {"verblöden", "ist verblödet, hat verblödet"},
        {"versauern", "ist versauert, hat versauert"},
        {"zurückschaudern", "ist zurückgeschaudert"},
        {"hindämmern", "ist hingedämmert"},
        {"verkrachen", "hat verkracht, ist verkracht"},
        {"sich verkrachen", "hat sich verkracht"},
        {"herbeiziehen", "hat herbeigezogen"},
        {"herumdrehen", "hat herumgedreht"},
        {"abwandeln", "hat abgewandelt"},
        {"verwandeln", "hat verwandelt"},
        {"heranpirschen", "hat herangepirscht"},
        {"umblättern", "hat umgeblättert"},
        {"entblättern", "hat entblättert"},
        {"abblättern", "ist abgeblättert"},
        {"anschlagen", "hat angeschlagen"},
        {"duften", "hat geduftet"},
        {"hochschießen", "ist hochgeschossen, hat hochgeschossen"},
        {"schießen", "hat geschossen, ist geschossen"},
        {"niederschießen", "hat niedergeschossen, ist niedergeschossen"},
        {"abschießen", "hat abgeschossen"},
        {"anschießen", "hat angeschossen"},
        {"zusammenschießen", "hat zusammengeschossen"},
        {"ausschießen", "hat ausgeschossen"},
        {"danebenschießen", "hat danebengeschossen"},
        {"totschießen", "hat totgeschossen"},
        {"zerschießen", "hat zerschossen"},
        {"erschießen", "hat erschossen"},
        {"aufschießen", "ist aufgeschossen"},
        {"emporschießen", "ist emporgeschossen"},
        {"schrammen", "hat geschrammt, ist geschrammt"},
        {"zerschrammen", "hat zerschrammt"},
        {"streifen", "hat gestreift, ist gestreift"},
        {"abstreifen", "hat abgestreift"},
        {"zurückstreifen", "hat zurückgestreift"},
        {"überstreifen", "hat übergestreift"},
        {"durchstreifen", "hat durchstreift"},
        {"umherstreifen", "ist umhergestreift"},
        {"walken", "hat gewalkt, ist gewalkt"},
        {"patrouillieren", "hat patrouilliert, ist patrouilliert"},
        {"abpatrouillieren", "hat abpatrouilliert"},
        {"wiederauftreten", "ist wiederaufgetreten"},
        {"eintreten", "ist eingetreten, hat eingetreten"},
    };
    expectPerfect(*engine, cases);
}

// A first part that gives the direction of a movement, before a verb with
// both auxiliaries, names a movement to somewhere: the compound takes sein
// alone. Where the verb's haben use moves an object, the compound keeps it
// and both auxiliaries; a compound with an object of its own is listed; the
// verb alone and a compound whose first part is no direction keep both.
TEST_F(GermanShippedSettings, DirectionBeforeAVerbWithBothAuxiliaries)
{
    const PerfectCase cases[] = {
        {"hinreiten", "ist hingeritten"},
        {"voranreiten", "ist vorangeritten"},
        {"davonrudern", "ist davongerudert"},
        {"wegtauchen", "ist weggetaucht"},
        {"herumkreuzen", "ist herumgekreuzt"},
        {"hineinwechseln", "ist hineingewechselt"},
        // the verb moves an object, in the compound too
        {"wegrollen", "ist weggerollt, hat weggerollt"},
        {"hintreiben", "hat hingetrieben, ist hingetrieben"},
        {"herausfahren", "ist herausgefahren, hat herausgefahren"},
        {"hineinziehen", "hat hineingezogen, ist hineingezogen"},
        // listed: hat auf dem Thema herumgeritten
        {"herumreiten", "ist herumgeritten, hat herumgeritten"},
        // no direction; the verbs alone
        {"ausreiten", "ist ausgeritten, hat ausgeritten"},
        {"reiten", "ist geritten, hat geritten"},
        {"rudern", "ist gerudert, hat gerudert"},
    };
    expectPerfect(*engine, cases);
}

// A verb of change with a transitive use takes haben beside its sein (der
// Zahnarzt hat das Zahnfleisch vereist, hat das Gemüse abgebraust, hat den
// Stein ausgebrochen), a verb of a state or of slow progress takes sein for
// the movement to a goal beside its haben (ist nach Hause gestrebt, der Zug
// ist aus dem Bahnhof gedampft, die Tür ist zugeschlagen). A compound of
// faulen or reifen names the change and takes sein alone, one of streben or
// dampfen is transitive and takes haben alone. bleichen and zerbröckeln
// take both (die Vorhänge sind gebleicht, sie hat das Brot zerbröckelt), as
// do tropfen, schneien and prallen, whose haben has no object (der Hahn hat
// getropft, es hat geschneit, die Sonne hat geprallt): a compound of
// schneien or prallen names the goal and takes sein alone (ist zugeschneit,
// ist eingeprallt).
TEST_F(GermanShippedSettings, SecondAuxiliaryOfChangeAndOfMovementToAGoal)
{
    const PerfectCase cases[] = {
        {"vereisen", "ist vereist, hat vereist"},
        {"verdampfen", "ist verdampft, hat verdampft"},
        {"durchweichen", "ist durchgeweicht, hat durchgeweicht, hat durchweicht"},
        {"ausbrechen", "ist ausgebrochen, hat ausgebrochen"},
        {"wegfahren", "ist weggefahren, hat weggefahren"},
        {"reifen", "ist gereift, hat gereift"},
        {"faulen", "ist gefault, hat gefault"},
        {"diffundieren", "ist diffundiert, hat diffundiert"},
        {"trecken", "ist getreckt, hat getreckt"},
        {"abbrausen", "hat abgebraust, ist abgebraust"},
        {"streben", "hat gestrebt, ist gestrebt"},
        {"trödeln", "hat getrödelt, ist getrödelt"},
        {"dampfen", "hat gedampft, ist gedampft"},
        {"zuschlagen", "hat zugeschlagen, ist zugeschlagen"},
        {"entstammen", "ist entstammt"},
        {"abstammen", "hat abgestammt"},
        {"anfaulen", "ist angefault"},
        {"verfaulen", "ist verfault"},
        {"heranreifen", "ist herangereift"},
        {"ausreifen", "ist ausgereift"},
        {"anstreben", "hat angestrebt"},
        {"erstreben", "hat erstrebt"},
        {"zustreben", "ist zugestrebt"},
        {"eindampfen", "hat eingedampft"},
        {"aufdampfen", "hat aufgedampft"},
        {"abdampfen", "ist abgedampft, hat abgedampft"},
        {"vertrödeln", "hat vertrödelt"},
        {"enteisen", "hat enteist"},
        {"einweichen", "hat eingeweicht"},
        {"weichen", "ist gewichen"},
        {"verdunsten", "ist verdunstet, hat verdunstet"},
        {"verdampfen", "ist verdampft, hat verdampft"},
        {"zufallen", "ist zugefallen"},
        {"anschlagen", "hat angeschlagen"},
        {"einbrechen", "ist eingebrochen, hat eingebrochen"},
        {"fahren", "ist gefahren, hat gefahren"},
        {"bleichen", "hat gebleicht, ist gebleicht"},
        {"ausbleichen", "ist ausgebleicht, hat ausgebleicht"},
        {"erbleichen", "ist erbleicht"},
        {"zerbröckeln", "ist zerbröckelt, hat zerbröckelt"},
        {"abbröckeln", "ist abgebröckelt"},
        {"tropfen", "hat getropft, ist getropft"},
        {"abtropfen", "ist abgetropft"},
        {"schneien", "hat geschneit, ist geschneit"},
        {"zuschneien", "ist zugeschneit"},
        {"einschneien", "ist eingeschneit"},
        {"hereinschneien", "ist hereingeschneit, hat hereingeschneit"},
        {"prallen", "ist geprallt, hat geprallt"},
        {"einprallen", "ist eingeprallt"},
        {"abprallen", "ist abgeprallt"},
    };
    expectPerfect(*engine, cases);
}

// A loan in -üren is stressed on that syllable and takes no ge, as the
// verbs in -ieren; a German stem of one syllable takes it.
TEST_F(GermanShippedSettings, LoansInUerenTakeNoGe)
{
    const FormCase cases[] = {
        {"pediküren", "pedikürt", "pedikürte", "pedikürt"},
        {"maniküren", "manikürt", "manikürte", "manikürt"},
        {"spüren", "spürt", "spürte", "gespürt"},
        {"aufspüren", "spürt auf", "spürte auf", "aufgespürt"},
        {"küren", "kürt", "kürte", "gekürt"},
        {"zuschnüren", "schnürt zu", "schnürte zu", "zugeschnürt"},
        {"verspüren", "verspürt", "verspürte", "verspürt"},
    };
    expectForms(*engine, cases);
}

// An adjective of the result before a weak verb it is commonly joined to is
// split off like a particle, whether a list names it or not; the verbs that
// only begin like such a word stay whole.
TEST_F(GermanShippedSettings, AdjectiveOfTheResultBeforeAWeakVerb)
{
    const FormCase cases[] = {
        {"sattmachen", "macht satt", "machte satt", "sattgemacht"},
        {"nassmachen", "macht nass", "machte nass", "nassgemacht"},
        {"ruhigstellen", "stellt ruhig", "stellte ruhig", "ruhiggestellt"},
        {"fertigmachen", "macht fertig", "machte fertig", "fertiggemacht"},
        {"kaltstellen", "stellt kalt", "stellte kalt", "kaltgestellt"},
        {"frohlocken", "frohlockt", "frohlockte", "frohlockt"},
        {"liebkosen", "liebkost", "liebkoste", "liebkost"},
        {"langweilen", "langweilt", "langweilte", "gelangweilt"},
        {"frühstücken", "frühstückt", "frühstückte", "gefrühstückt"},
        {"vollenden", "vollendet", "vollendete", "vollendet"},
        {"weissagen", "weissagt", "weissagte", "geweissagt"},
        {"pflegen", "pflegt", "pflegte", "gepflegt"},
        {"verabreden", "verabredet", "verabredete", "verabredet"},
        {"bestellen", "bestellt", "bestellte", "bestellt"},
        {"vermachen", "vermacht", "vermachte", "vermacht"},
    };
    expectForms(*engine, cases);
}

// Two verbs behind one infinitive: the one that happens is strong and takes
// sein, the one that makes it happen is weak and takes haben (ist
// erschrocken, hat mich erschreckt; die Segel sind geschwollen, der Wind hat
// sie geschwellt); schaffen is weak where someone manages and strong where
// he creates, scheren strong where it shears and weak where it concerns.
// Each cell shows both, the first verb's first, each with its own
// auxiliary; the passive is the transitive verb's alone. A compound has one
// meaning, so has sich scheren; wachsen, bewegen and wiegen are the verb of
// their common meaning.
TEST_F(GermanShippedSettings, TwoVerbsBehindOneInfinitive)
{
    struct TwoCase {
        const char* verb;
        const char* du;
        const char* praeteritum;
        const char* perfekt;
        const char* imperativ;
        const char* passivPerfekt;
    };
    const TwoCase cases[] = {
        {"erschrecken", "erschrickst, erschreckst", "erschrak, erschreckte", "ist erschrocken, hat erschreckt",
         "erschrick, erschreck, erschrecke", "ist erschreckt gewesen"},
        {"quellen", "quillst, quellst", "quoll, quellte", "ist gequollen, hat gequellt", "quill, quell, quelle",
         "ist gequellt gewesen"},
        {"schwellen", "schwillst, schwellst", "schwoll, schwellte", "ist geschwollen, hat geschwellt",
         "schwill, schwell, schwelle", "ist geschwellt gewesen"},
        {"schaffen", "schaffst", "schaffte, schuf", "hat geschafft, hat geschaffen", "schaff, schaffe",
         "ist geschafft gewesen, ist geschaffen gewesen"},
        {"scheren", "scherst", "schor, scherte", "hat geschoren, hat geschert", "scher, schere",
         "ist geschoren gewesen, ist geschert gewesen"},
    };
    for (const TwoCase& c : cases) {
        ASSERT_TRUE(conjugateVoice(c.verb, false)) << c.verb;
        EXPECT_EQ(form(0, 0, 1), c.du) << c.verb;
        EXPECT_EQ(form(0, 1, 0), c.praeteritum) << c.verb;
        EXPECT_EQ(form(0, 4, 2), c.perfekt) << c.verb;
        EXPECT_EQ(form(5, 0, 1), c.imperativ) << c.verb;
        ASSERT_TRUE(conjugateVoice(c.verb, true)) << c.verb;
        EXPECT_EQ(form(0, 4, 2), c.passivPerfekt) << c.verb;
    }
    ASSERT_TRUE(conjugateVoice("erschrecken", false));
    EXPECT_EQ(form(1, 2, 2), "sei erschrocken, habe erschreckt");
    EXPECT_EQ(form(2, 1, 0), "würde erschrocken sein, würde erschreckt haben");
    EXPECT_EQ(form(3, 1), "erschrocken, erschreckt");
    EXPECT_EQ(u8(result().auxiliary), "sein/haben");
    ASSERT_TRUE(conjugate("sich erschrecken"));
    EXPECT_EQ(form(0, 4, 2), "hat sich erschrocken, hat sich erschreckt");
    ASSERT_TRUE(conjugate("sich scheren"));
    EXPECT_EQ(form(0, 1, 2), "scherte sich");

    const FormCase cases2[] = {
        {"abschrecken", "schreckt ab", "schreckte ab", "abgeschreckt"},
        {"verschrecken", "verschreckt", "verschreckte", "verschreckt"},
        {"anschwellen", "schwillt an", "schwoll an", "angeschwollen"},
        {"erschaffen", "erschafft", "erschuf", "erschaffen"},
        {"beschaffen", "beschafft", "beschaffte", "beschafft"},
        {"abscheren", "schert ab", "schor ab", "abgeschoren"},
        {"ausscheren", "schert aus", "scherte aus", "ausgeschert"},
        {"bescheren", "beschert", "bescherte", "beschert"},
        {"wegscheren", "schert weg", "scherte weg", "weggeschert"},
        {"wachsen", "wächst", "wuchs", "gewachsen"},
        {"bewegen", "bewegt", "bewegte", "bewegt"},
        {"wiegen", "wiegt", "wog", "gewogen"},
        {"stecken", "steckt", "steckte", "gesteckt"},
        {"weichen", "weicht", "wich", "gewichen"},
    };
    expectForms(*engine, cases2);
}

// The auxiliary of a verb's own uses: sein for a movement beside haben
// (ist desertiert, ist flaniert, die Tür ist ins Schloss geschnappt, ist
// auf den Boden geklatscht, die Flammen sind herausgeschlagen, der Wind
// ist aufgefrischt), haben for
// a transitive use beside sein (hat die Truppen zurückgeflogen, hat ihn
// ermattet, hat den Ball in die Höhe geschnellt, hat ihn
// zurückgeschreckt); schrecken takes sein
// beside haben (sie ist aus dem Schlaf geschreckt), zurückscheuen sein alone
// (er ist vor keiner Mühe zurückgescheut). Transitive compounds keep haben
// alone; hat eingestanden is eingestehen's.
TEST_F(GermanShippedSettings, AuxiliariesOfTheVerbsOwnUses)
{
    const PerfectCase cases[] = {
        {"desertieren", "ist desertiert, hat desertiert"},
        {"flanieren", "ist flaniert, hat flaniert"},
        {"ermatten", "ist ermattet, hat ermattet"},
        {"zurückfliegen", "ist zurückgeflogen, hat zurückgeflogen"},
        {"herausschlagen", "hat herausgeschlagen, ist herausgeschlagen"},
        {"klatschen", "hat geklatscht, ist geklatscht"},
        {"schnappen", "hat geschnappt, ist geschnappt"},
        {"schnellen", "ist geschnellt, hat geschnellt"},
        {"hinterherhecheln", "ist hinterhergehechelt"},
        {"auffrischen", "hat aufgefrischt, ist aufgefrischt"},
        {"hochschrecken", "ist hochgeschreckt, hat hochgeschreckt"},
        {"zurückschrecken", "ist zurückgeschreckt, hat zurückgeschreckt"},
        {"zusammenschrecken", "ist zusammengeschreckt"},
        {"beklatschen", "hat beklatscht"},
        {"wegschnappen", "hat weggeschnappt"},
        {"zuschnappen", "ist zugeschnappt, hat zugeschnappt"},
        {"hochschnellen", "ist hochgeschnellt"},
        {"hecheln", "hat gehechelt"},
        {"eingestehen", "hat eingestanden"},
        {"abschrecken", "hat abgeschreckt"},
        {"fliegen", "ist geflogen, hat geflogen"},
        {"rennen", "ist gerannt"},
        {"schrecken", "hat geschreckt, ist geschreckt"},
        {"verschrecken", "hat verschreckt"},
        {"zurückscheuen", "ist zurückgescheut"},
        {"scheuen", "hat gescheut"},
    };
    expectPerfect(*engine, cases);
}

// hängen is strong where something hangs and weak where someone hangs it:
// both forms in every cell where they differ, the strong first; the
// passive is the weak verb's alone. Its compounds keep their own forms.
TEST_F(GermanShippedSettings, HaengenHasItsWeakFormsBesideTheStrong)
{
    ASSERT_TRUE(conjugate("hängen"));
    EXPECT_EQ(form(0, 0, 2), "hängt");
    EXPECT_EQ(form(0, 1, 0), "hing, hängte");
    EXPECT_EQ(form(0, 1, 3), "hingen, hängten");
    EXPECT_EQ(form(0, 4, 2), "hat gehangen, hat gehängt");
    EXPECT_EQ(form(0, 5, 1), "hattest gehangen, hattest gehängt");
    EXPECT_EQ(form(0, 6, 0), "werde gehangen haben, werde gehängt haben");
    EXPECT_EQ(form(1, 1, 2), "hinge, hängte");
    EXPECT_EQ(form(1, 2, 2), "habe gehangen, habe gehängt");
    EXPECT_EQ(form(2, 1, 0), "würde gehangen haben, würde gehängt haben");
    EXPECT_EQ(form(0, 2, 2), "wird hängen");
    EXPECT_EQ(form(3, 1), "gehangen, gehängt");
    EXPECT_EQ(u8(result().principalParts[1]), "hing, hängte");
    EXPECT_EQ(u8(result().principalParts[2]), "gehangen, gehängt");

    ASSERT_TRUE(conjugateVoice("hängen", true));
    EXPECT_EQ(form(0, 0, 2), "ist gehängt");
    EXPECT_EQ(form(0, 4, 2), "ist gehängt gewesen");

    const FormCase cases[] = {
        {"aufhängen", "hängt auf", "hängte auf", "aufgehängt"},
        {"heraushängen", "hängt heraus", "hing heraus", "herausgehangen"},
        {"fangen", "fängt", "fing", "gefangen"},
        {"drängen", "drängt", "drängte", "gedrängt"},
    };
    expectForms(*engine, cases);
}

// One spelling, two verbs: the inseparable and the separable, each with its
// own auxiliary, the commoner first (umstellen: hat umgestellt, hat
// umstellt; unterstellen: hat unterstellt, hat untergestellt); in the
// passive only a verb with an object. A verb with one standard reading, a reflexive verb and the shipped
// verb file's übersetzen and wiederholen (its rows mean translate and
// repeat) keep one.
TEST_F(GermanShippedSettings, InseparableAndSeparableVerbsShowBoth)
{
    const PerfectCase cases[] = {
        {"übertreten", "hat übertreten, ist übergetreten, hat übergetreten"},
        {"übergehen", "ist übergegangen, hat übergangen"},
        {"überspringen", "hat übersprungen, ist übergesprungen"},
        {"umgehen", "ist umgegangen, hat umgangen"},
        {"umfliegen", "hat umflogen, ist umgeflogen"},
        {"umfahren", "hat umfahren, hat umgefahren"},
        {"umlaufen", "ist umgelaufen, hat umgelaufen, hat umlaufen"},
        {"durchdringen", "hat durchdrungen, ist durchgedrungen"},
        {"durchbrechen", "hat durchbrochen, ist durchgebrochen, hat durchgebrochen"},
        {"durchklettern", "ist durchgeklettert, hat durchklettert"},
        {"durchziehen", "hat durchgezogen, ist durchgezogen, hat durchzogen"},
        {"übersiedeln", "ist übergesiedelt, ist übersiedelt"},
        {"unterstellen", "hat unterstellt, hat untergestellt"},
        {"umstellen", "hat umgestellt, hat umstellt"},
        {"durchsetzen", "hat durchgesetzt, hat durchsetzt"},
        {"durchkämmen", "hat durchkämmt, hat durchgekämmt"},
        {"überlegen", "hat überlegt, hat übergelegt"},
        {"durchsuchen", "hat durchsucht, hat durchgesucht"},
        {"übersetzen", "hat übersetzt"},
        {"wiederholen", "hat wiederholt"},
        {"überqueren", "hat überquert"},
        {"umarmen", "hat umarmt"},
        {"umkommen", "ist umgekommen"},
        {"umspinnen", "hat umsponnen"},
        {"durchatmen", "hat durchgeatmet"},
        {"hindurchfahren", "ist hindurchgefahren, hat hindurchgefahren"},
        {"sich überschlagen", "hat sich überschlagen"},
    };
    expectPerfect(*engine, cases);

    ASSERT_TRUE(conjugate("umgehen"));
    EXPECT_EQ(form(0, 0, 2), "geht um, umgeht");
    EXPECT_EQ(form(0, 1, 3), "gingen um, umgingen");
    EXPECT_EQ(form(5, 0, 1), "geh um, gehe um, umgeh, umgehe");
    EXPECT_EQ(form(3, 1), "umgegangen, umgangen");
    EXPECT_EQ(u8(funcGetAuxiliaryGer(QStringLiteral("umgehen"))), "sein/haben");
    ASSERT_TRUE(conjugateVoice("umgehen", true));
    EXPECT_EQ(form(0, 0, 2), "ist umgangen");
    ASSERT_TRUE(conjugateVoice("umfahren", true));
    EXPECT_EQ(form(0, 0, 2), "ist umfahren, ist umgefahren");
    ASSERT_TRUE(conjugateVoice("überragen", true));
    EXPECT_EQ(form(0, 0, 2), "ist überragt");
}

// No cell keeps the stored marker of an e that may drop ("(e)", "[e]"):
// whichever writes one (the -eln and -ern verbs, a Konjunktiv II with its own
// stem, sein and tun, the compound tenses with sein, both readings of a verb)
// has it written out, active and passive, with möge and würde too.
TEST_F(GermanShippedSettings, NoCellKeepsTheMarkerOfAnEThatMayDrop)
{
    std::set<QString> verbs = shippedEntries(lgGer);
    for (const char* v : {"sammeln", "wandern", "kommen", "helfen", "sein", "tun", "fahren", "umfahren", "sich ärgern"})
        verbs.insert(QString::fromUtf8(v));
    for (bool konjAlt : {false, true}) {
        setSwitch("KonjAltGer", konjAlt);
        for (const QString& verb : verbs)
            for (bool passive : {false, true}) {
                if (!conjugateAs(verb, voiceOf(passive), false, false)) continue;
                for (const TPersonForms& forms : result().forms)
                    for (const QString& form : forms)
                        EXPECT_FALSE(form.contains(u"(e)") || form.contains(u"[e]"))
                            << u8(verb) << (passive ? " passive: " : ": ") << u8(form);
            }
    }
}
