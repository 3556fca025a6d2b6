// Full conjugation tables of Dutch verbs, as a learner's grammar gives them:
// a spread of weak verbs (t and d, doubled and undoubled vowels, v/f, z/s),
// strong and irregular verbs, separable and inseparable prefixes, reflexive
// verbs and a verb with a complement.
#include "tests/engines/test_dutch_support.h"

namespace {

// One verb with the exact strings the engine must give for it. The entries are filled by position,
// so the order of the fields is the order of the strings in tables, and a field put in the middle
// shifts each later string by one. Two fields hold a whole row of six persons, the compound tenses
// only their ik form, and the last four have no person at all.
struct VerbTable {
    // Handed to the engine as it stands, so it may carry more than an infinitive: "zich wassen"
    // brings a reflexive pronoun and "honger hebben" a complement. It also labels the failures of
    // its entry.
    const char* verb;
    // A bare "/" parts two persons, while " / " with blanks parts two forms of the same person.
    // For kunnen, "kan/kunt / kan/kan/..." has kan for ik, kunt or kan for jij, and kan again for
    // the third person. Splitting at each slash would therefore miscount the persons.
    const char* ott;    // the six persons, "/" between them
    // The same layout as ott. For willen each of the six persons has a pair, from "wilde / wou" in
    // the singular to "wilden / wouden" in the plural.
    const char* ovt;
    // This settles which auxiliary the verb takes: "heb gewerkt" against "ben gegaan". With a
    // reflexive verb the pronoun stands between auxiliary and participle, as in "heb me gewassen".
    const char* vtt;    // ik forms of the compound tenses
    // It must agree with vtt in the choice of auxiliary: heb there means had here, and ben there
    // means was here.
    const char* vvt;
    // Built on the infinitive, so a separable prefix stays joined to it: "zal opbellen", although
    // ott has "bel op".
    const char* ottt;
    // The participle comes before the closing infinitive, and that infinitive is again the verb's
    // own auxiliary: "zal gewerkt hebben" but "zal gegaan zijn".
    const char* vttt;
    // The counterpart of ottt with zou in place of zal; the engine keeps it under another mode, as
    // the test below shows.
    const char* ovtt;
    // The counterpart of vttt with zou: "zou me gewassen hebben" has the pronoun, the participle
    // and the auxiliary in that order.
    const char* vvtt;
    // A reflexive verb keeps the unchanging zich here, "zich wassend", and does not take the me of
    // the ik forms.
    const char* od;
    // Inseparable prefixes take no ge ("herhaald", "verteld", "ontmoet"), while separable ones
    // have it inside the word ("opgebeld", "aangekomen").
    const char* vd;
    // The infinitive with het before it; zich or a complement comes in between, as in "het zich
    // wassen" and "het honger hebben".
    const char* zn;
    // The plain and the polite form in one string, with " / " between them. What both share at the
    // end is written once, after u: "bel / belt u op" stands for bel op and belt u op. A "-" means
    // that the engine gives no imperative, as for kunnen, mogen and moeten.
    const char* imperative;
};

// Each entry needs 13 strings in the order of the fields; with one left out, the later ones move
// up and the last pointer becomes null. A form that does not exist is written "-", so zullen has
// ten of them after its two simple tenses. Some entries pin down a single trap: zetten has the
// same plural in present and past, praten adds no second t in "praat", bakken joins the weak past
// "bakte" to the strong participle "gebakken", and voorkomen is the separable verb with "komt
// voor".
const VerbTable tables[] = {
    {"werken", "werk/werkt/werkt/werken/werken/werken",
     "werkte/werkte/werkte/werkten/werkten/werkten",
     "heb gewerkt", "had gewerkt", "zal werken", "zal gewerkt hebben", "zou werken", "zou gewerkt hebben", "werkend", "gewerkt", "het werken", "werk / werkt u"},
    {"maken", "maak/maakt/maakt/maken/maken/maken",
     "maakte/maakte/maakte/maakten/maakten/maakten",
     "heb gemaakt", "had gemaakt", "zal maken", "zal gemaakt hebben", "zou maken", "zou gemaakt hebben", "makend", "gemaakt", "het maken", "maak / maakt u"},
    {"wonen", "woon/woont/woont/wonen/wonen/wonen",
     "woonde/woonde/woonde/woonden/woonden/woonden",
     "heb gewoond", "had gewoond", "zal wonen", "zal gewoond hebben", "zou wonen", "zou gewoond hebben", "wonend", "gewoond", "het wonen", "woon / woont u"},
    {"leven", "leef/leeft/leeft/leven/leven/leven",
     "leefde/leefde/leefde/leefden/leefden/leefden",
     "heb geleefd", "had geleefd", "zal leven", "zal geleefd hebben", "zou leven", "zou geleefd hebben", "levend", "geleefd", "het leven", "leef / leeft u"},
    {"reizen", "reis/reist/reist/reizen/reizen/reizen",
     "reisde/reisde/reisde/reisden/reisden/reisden",
     "heb gereisd", "had gereisd", "zal reizen", "zal gereisd hebben", "zou reizen", "zou gereisd hebben", "reizend", "gereisd", "het reizen", "reis / reist u"},
    {"antwoorden", "antwoord/antwoordt/antwoordt/antwoorden/antwoorden/antwoorden",
     "antwoordde/antwoordde/antwoordde/antwoordden/antwoordden/antwoordden",
     "heb geantwoord", "had geantwoord", "zal antwoorden", "zal geantwoord hebben", "zou antwoorden", "zou geantwoord hebben", "antwoordend", "geantwoord", "het antwoorden", "antwoord / antwoordt u"},
    {"praten", "praat/praat/praat/praten/praten/praten",
     "praatte/praatte/praatte/praatten/praatten/praatten",
     "heb gepraat", "had gepraat", "zal praten", "zal gepraat hebben", "zou praten", "zou gepraat hebben", "pratend", "gepraat", "het praten", "praat / praat u"},
    {"zetten", "zet/zet/zet/zetten/zetten/zetten",
     "zette/zette/zette/zetten/zetten/zetten",
     "heb gezet", "had gezet", "zal zetten", "zal gezet hebben", "zou zetten", "zou gezet hebben", "zettend", "gezet", "het zetten", "zet / zet u"},
    {"fietsen", "fiets/fietst/fietst/fietsen/fietsen/fietsen",
     "fietste/fietste/fietste/fietsten/fietsten/fietsten",
     "heb gefietst", "had gefietst", "zal fietsen", "zal gefietst hebben", "zou fietsen", "zou gefietst hebben", "fietsend", "gefietst", "het fietsen", "fiets / fietst u"},
    {"horen", "hoor/hoort/hoort/horen/horen/horen",
     "hoorde/hoorde/hoorde/hoorden/hoorden/hoorden",
     "heb gehoord", "had gehoord", "zal horen", "zal gehoord hebben", "zou horen", "zou gehoord hebben", "horend", "gehoord", "het horen", "hoor / hoort u"},
    {"bakken", "bak/bakt/bakt/bakken/bakken/bakken",
     "bakte/bakte/bakte/bakten/bakten/bakten",
     "heb gebakken", "had gebakken", "zal bakken", "zal gebakken hebben", "zou bakken", "zou gebakken hebben", "bakkend", "gebakken", "het bakken", "bak / bakt u"},
    {"zijn", "ben/bent/is/zijn/zijn/zijn",
     "was/was/was/waren/waren/waren",
     "ben geweest", "was geweest", "zal zijn", "zal geweest zijn", "zou zijn", "zou geweest zijn", "zijnd", "geweest", "het zijn", "wees / weest u"},
    {"hebben", "heb/hebt/heeft/hebben/hebben/hebben",
     "had/had/had/hadden/hadden/hadden",
     "heb gehad", "had gehad", "zal hebben", "zal gehad hebben", "zou hebben", "zou gehad hebben", "hebbend", "gehad", "het hebben", "heb / hebt u"},
    {"gaan", "ga/gaat/gaat/gaan/gaan/gaan",
     "ging/ging/ging/gingen/gingen/gingen",
     "ben gegaan", "was gegaan", "zal gaan", "zal gegaan zijn", "zou gaan", "zou gegaan zijn", "gaand", "gegaan", "het gaan", "ga / gaat u"},
    {"staan", "sta/staat/staat/staan/staan/staan",
     "stond/stond/stond/stonden/stonden/stonden",
     "heb gestaan", "had gestaan", "zal staan", "zal gestaan hebben", "zou staan", "zou gestaan hebben", "staand", "gestaan", "het staan", "sta / staat u"},
    {"doen", "doe/doet/doet/doen/doen/doen",
     "deed/deed/deed/deden/deden/deden",
     "heb gedaan", "had gedaan", "zal doen", "zal gedaan hebben", "zou doen", "zou gedaan hebben", "doend", "gedaan", "het doen", "doe / doet u"},
    {"slaan", "sla/slaat/slaat/slaan/slaan/slaan",
     "sloeg/sloeg/sloeg/sloegen/sloegen/sloegen",
     "heb geslagen", "had geslagen", "zal slaan", "zal geslagen hebben", "zou slaan", "zou geslagen hebben", "slaand", "geslagen", "het slaan", "sla / slaat u"},
    {"zien", "zie/ziet/ziet/zien/zien/zien",
     "zag/zag/zag/zagen/zagen/zagen",
     "heb gezien", "had gezien", "zal zien", "zal gezien hebben", "zou zien", "zou gezien hebben", "ziend", "gezien", "het zien", "zie / ziet u"},
    {"komen", "kom/komt/komt/komen/komen/komen",
     "kwam/kwam/kwam/kwamen/kwamen/kwamen",
     "ben gekomen", "was gekomen", "zal komen", "zal gekomen zijn", "zou komen", "zou gekomen zijn", "komend", "gekomen", "het komen", "kom / komt u"},
    {"kunnen", "kan/kunt / kan/kan/kunnen/kunnen/kunnen",
     "kon/kon/kon/konden/konden/konden",
     "heb gekund", "had gekund", "zal kunnen", "zal gekund hebben", "zou kunnen", "zou gekund hebben", "kunnend", "gekund", "het kunnen", "-"},
    {"mogen", "mag/mag/mag/mogen/mogen/mogen",
     "mocht/mocht/mocht/mochten/mochten/mochten",
     "heb gemogen", "had gemogen", "zal mogen", "zal gemogen hebben", "zou mogen", "zou gemogen hebben", "mogend", "gemogen", "het mogen", "-"},
    {"willen", "wil/wilt / wil/wil/willen/willen/willen",
     "wilde / wou/wilde / wou/wilde / wou/wilden / wouden/wilden / wouden/wilden / wouden",
     "heb gewild", "had gewild", "zal willen", "zal gewild hebben", "zou willen", "zou gewild hebben", "willend", "gewild", "het willen", "wil / wilt u"},
    {"zullen", "zal/zult / zal/zal/zullen/zullen/zullen",
     "zou/zou/zou/zouden/zouden/zouden",
     "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"},
    {"moeten", "moet/moet/moet/moeten/moeten/moeten",
     "moest/moest/moest/moesten/moesten/moesten",
     "heb gemoeten", "had gemoeten", "zal moeten", "zal gemoeten hebben", "zou moeten", "zou gemoeten hebben", "moetend", "gemoeten", "het moeten", "-"},
    {"weten", "weet/weet/weet/weten/weten/weten",
     "wist/wist/wist/wisten/wisten/wisten",
     "heb geweten", "had geweten", "zal weten", "zal geweten hebben", "zou weten", "zou geweten hebben", "wetend", "geweten", "het weten", "weet / weet u"},
    {"blijven", "blijf/blijft/blijft/blijven/blijven/blijven",
     "bleef/bleef/bleef/bleven/bleven/bleven",
     "ben gebleven", "was gebleven", "zal blijven", "zal gebleven zijn", "zou blijven", "zou gebleven zijn", "blijvend", "gebleven", "het blijven", "blijf / blijft u"},
    {"schrijven", "schrijf/schrijft/schrijft/schrijven/schrijven/schrijven",
     "schreef/schreef/schreef/schreven/schreven/schreven",
     "heb geschreven", "had geschreven", "zal schrijven", "zal geschreven hebben", "zou schrijven", "zou geschreven hebben", "schrijvend", "geschreven", "het schrijven", "schrijf / schrijft u"},
    {"kiezen", "kies/kiest/kiest/kiezen/kiezen/kiezen",
     "koos/koos/koos/kozen/kozen/kozen",
     "heb gekozen", "had gekozen", "zal kiezen", "zal gekozen hebben", "zou kiezen", "zou gekozen hebben", "kiezend", "gekozen", "het kiezen", "kies / kiest u"},
    {"helpen", "help/helpt/helpt/helpen/helpen/helpen",
     "hielp/hielp/hielp/hielpen/hielpen/hielpen",
     "heb geholpen", "had geholpen", "zal helpen", "zal geholpen hebben", "zou helpen", "zou geholpen hebben", "helpend", "geholpen", "het helpen", "help / helpt u"},
    {"nemen", "neem/neemt/neemt/nemen/nemen/nemen",
     "nam/nam/nam/namen/namen/namen",
     "heb genomen", "had genomen", "zal nemen", "zal genomen hebben", "zou nemen", "zou genomen hebben", "nemend", "genomen", "het nemen", "neem / neemt u"},
    {"geven", "geef/geeft/geeft/geven/geven/geven",
     "gaf/gaf/gaf/gaven/gaven/gaven",
     "heb gegeven", "had gegeven", "zal geven", "zal gegeven hebben", "zou geven", "zou gegeven hebben", "gevend", "gegeven", "het geven", "geef / geeft u"},
    {"zoeken", "zoek/zoekt/zoekt/zoeken/zoeken/zoeken",
     "zocht/zocht/zocht/zochten/zochten/zochten",
     "heb gezocht", "had gezocht", "zal zoeken", "zal gezocht hebben", "zou zoeken", "zou gezocht hebben", "zoekend", "gezocht", "het zoeken", "zoek / zoekt u"},
    {"kopen", "koop/koopt/koopt/kopen/kopen/kopen",
     "kocht/kocht/kocht/kochten/kochten/kochten",
     "heb gekocht", "had gekocht", "zal kopen", "zal gekocht hebben", "zou kopen", "zou gekocht hebben", "kopend", "gekocht", "het kopen", "koop / koopt u"},
    {"denken", "denk/denkt/denkt/denken/denken/denken",
     "dacht/dacht/dacht/dachten/dachten/dachten",
     "heb gedacht", "had gedacht", "zal denken", "zal gedacht hebben", "zou denken", "zou gedacht hebben", "denkend", "gedacht", "het denken", "denk / denkt u"},
    {"brengen", "breng/brengt/brengt/brengen/brengen/brengen",
     "bracht/bracht/bracht/brachten/brachten/brachten",
     "heb gebracht", "had gebracht", "zal brengen", "zal gebracht hebben", "zou brengen", "zou gebracht hebben", "brengend", "gebracht", "het brengen", "breng / brengt u"},
    {"opbellen", "bel op/belt op/belt op/bellen op/bellen op/bellen op",
     "belde op/belde op/belde op/belden op/belden op/belden op",
     "heb opgebeld", "had opgebeld", "zal opbellen", "zal opgebeld hebben", "zou opbellen", "zou opgebeld hebben", "opbellend", "opgebeld", "het opbellen", "bel / belt u op"},
    {"aankomen", "kom aan/komt aan/komt aan/komen aan/komen aan/komen aan",
     "kwam aan/kwam aan/kwam aan/kwamen aan/kwamen aan/kwamen aan",
     "ben aangekomen", "was aangekomen", "zal aankomen", "zal aangekomen zijn", "zou aankomen", "zou aangekomen zijn", "aankomend", "aangekomen", "het aankomen", "kom / komt u aan"},
    {"uitgeven", "geef uit/geeft uit/geeft uit/geven uit/geven uit/geven uit",
     "gaf uit/gaf uit/gaf uit/gaven uit/gaven uit/gaven uit",
     "heb uitgegeven", "had uitgegeven", "zal uitgeven", "zal uitgegeven hebben", "zou uitgeven", "zou uitgegeven hebben", "uitgevend", "uitgegeven", "het uitgeven", "geef / geeft u uit"},
    {"herhalen", "herhaal/herhaalt/herhaalt/herhalen/herhalen/herhalen",
     "herhaalde/herhaalde/herhaalde/herhaalden/herhaalden/herhaalden",
     "heb herhaald", "had herhaald", "zal herhalen", "zal herhaald hebben", "zou herhalen", "zou herhaald hebben", "herhalend", "herhaald", "het herhalen", "herhaal / herhaalt u"},
    {"vertellen", "vertel/vertelt/vertelt/vertellen/vertellen/vertellen",
     "vertelde/vertelde/vertelde/vertelden/vertelden/vertelden",
     "heb verteld", "had verteld", "zal vertellen", "zal verteld hebben", "zou vertellen", "zou verteld hebben", "vertellend", "verteld", "het vertellen", "vertel / vertelt u"},
    {"begrijpen", "begrijp/begrijpt/begrijpt/begrijpen/begrijpen/begrijpen",
     "begreep/begreep/begreep/begrepen/begrepen/begrepen",
     "heb begrepen", "had begrepen", "zal begrijpen", "zal begrepen hebben", "zou begrijpen", "zou begrepen hebben", "begrijpend", "begrepen", "het begrijpen", "begrijp / begrijpt u"},
    {"ontmoeten", "ontmoet/ontmoet/ontmoet/ontmoeten/ontmoeten/ontmoeten",
     "ontmoette/ontmoette/ontmoette/ontmoetten/ontmoetten/ontmoetten",
     "heb ontmoet", "had ontmoet", "zal ontmoeten", "zal ontmoet hebben", "zou ontmoeten", "zou ontmoet hebben", "ontmoetend", "ontmoet", "het ontmoeten", "ontmoet / ontmoet u"},
    {"voorkomen", "kom voor/komt voor/komt voor/komen voor/komen voor/komen voor",
     "kwam voor/kwam voor/kwam voor/kwamen voor/kwamen voor/kwamen voor",
     "ben voorgekomen", "was voorgekomen", "zal voorkomen", "zal voorgekomen zijn", "zou voorkomen", "zou voorgekomen zijn", "voorkomend", "voorgekomen", "het voorkomen", "kom / komt u voor"},
    {"zich wassen", "was me/wast je/wast zich/wassen ons/wassen je/wassen zich",
     "waste me/waste je/waste zich/wasten ons/wasten je/wasten zich",
     "heb me gewassen", "had me gewassen", "zal me wassen", "zal me gewassen hebben", "zou me wassen", "zou me gewassen hebben", "zich wassend", "zich gewassen", "het zich wassen", "was je / wast u zich"},
    {"zich vergissen", "vergis me/vergist je/vergist zich/vergissen ons/vergissen je/vergissen zich",
     "vergiste me/vergiste je/vergiste zich/vergisten ons/vergisten je/vergisten zich",
     "heb me vergist", "had me vergist", "zal me vergissen", "zal me vergist hebben", "zou me vergissen", "zou me vergist hebben", "zich vergissend", "zich vergist", "het zich vergissen", "vergis je / vergist u zich"},
    {"honger hebben", "heb honger/hebt honger/heeft honger/hebben honger/hebben honger/hebben honger",
     "had honger/had honger/had honger/hadden honger/hadden honger/hadden honger",
     "heb honger gehad", "had honger gehad", "zal honger hebben", "zal honger gehad hebben", "zou honger hebben", "zou honger gehad hebben", "honger hebbend", "honger gehad", "het honger hebben", "-"},
};

} // namespace

// Each verb is conjugated once, and its strings are then read back cell by cell through row and
// form, or straight from the result. The numbers given to them are mode and tense, and they do not
// follow the order of the fields in VerbTable.
TEST_F(DutchEngineTest, FullTablesOfASpreadOfVerbs)
{
    for (const VerbTable& t : tables) {
        // The checks below compare strings without saying which verb they belong to, so the trace
        // adds the verb to each failure.
        SCOPED_TRACE(t.verb);
        // If a verb is refused, the assertion ends the whole test, and the entries after it are
        // not looked at. Going on would compare forms that do not belong to this verb.
        ASSERT_TRUE(conjugateShowing(QString::fromUtf8(t.verb), true, true, true));
        // The six persons are compared as one string, so a wrong form in one of them shows the
        // whole row in the failure.
        EXPECT_EQ(row(0, 0), t.ott);
        EXPECT_EQ(row(0, 1), t.ovt);
        // Without a third argument form gives the ik cell. The other persons of the compound
        // tenses are left to the test after this one.
        EXPECT_EQ(form(0, 4), t.vtt);
        EXPECT_EQ(form(0, 5), t.vvt);
        // Tense 2 is the one with zal and the infinitive, so it comes before 4 and 5 in the
        // engine's numbering although the table lists it after them.
        EXPECT_EQ(form(0, 2), t.ottt);
        EXPECT_EQ(form(0, 6), t.vttt);
        // The forms with zou are in mode 2, where the tenses count from 0 again.
        EXPECT_EQ(form(2, 0), t.ovtt);
        EXPECT_EQ(form(2, 1), t.vvtt);
        // Mode 3 has the two participles and mode 4 the noun. They do not vary by person, so the
        // first cell is enough.
        EXPECT_EQ(form(3, 0), t.od);
        EXPECT_EQ(form(3, 1), t.vd);
        EXPECT_EQ(form(4, 0), t.zn);
        // This is the combined string of the result, such as "ga / gaat u". The imperative by
        // person is a separate row in mode 5, checked in the next test.
        EXPECT_EQ(u8(result().imperative), t.imperative);
    }
    // Checked once for the whole loop: conjugating these verbs must not bring up a message box.
    // The trace has ended by now, so a failure here does not name the verb.
    EXPECT_EQ(boxes.count(), 0);
}

// The compound tenses change only their auxiliary from person to person.
TEST_F(DutchEngineTest, CompoundTensesOfEveryPerson)
{
    // werken stands for the verbs with hebben, and gaan further down for those with zijn; between
    // them both sets of auxiliary forms are covered.
    ASSERT_TRUE(conjugateShowing(QStringLiteral("werken"), false, false, true));
    // The present of hebben has three different singular forms, so ik, jij and the third person
    // are told apart here, while the participle stays the same.
    EXPECT_EQ(row(0, 4), "heb gewerkt/hebt gewerkt/heeft gewerkt/hebben gewerkt/hebben gewerkt/hebben gewerkt");
    // Here only number matters: had for the three singular persons, hadden for the three plural
    // ones.
    EXPECT_EQ(row(0, 5), "had gewerkt/had gewerkt/had gewerkt/hadden gewerkt/hadden gewerkt/hadden gewerkt");
    // The jij cell offers two auxiliaries but writes the infinitive once, after both: "zult / zal
    // werken". The string thus has six slashes for six persons, five between the cells and one
    // inside the second.
    EXPECT_EQ(row(0, 2), "zal werken/zult / zal werken/zal werken/zullen werken/zullen werken/zullen werken");
    // The compiler joins the two literals, so the "/" that ends the first one is the separator
    // between the fourth and the fifth person.
    EXPECT_EQ(row(2, 1), "zou gewerkt hebben/zou gewerkt hebben/zou gewerkt hebben/zouden gewerkt hebben/"
                         "zouden gewerkt hebben/zouden gewerkt hebben");
    // The new conjugation replaces that of werken, and row reads from gaan from here on.
    ASSERT_TRUE(conjugateShowing(QStringLiteral("gaan"), false, false, true));
    EXPECT_EQ(row(0, 4), "ben gegaan/bent gegaan/is gegaan/zijn gegaan/zijn gegaan/zijn gegaan");
    // The auxiliary at the end is an infinitive and stays zijn in each person; only zal, zult and
    // zullen change.
    EXPECT_EQ(row(0, 6), "zal gegaan zijn/zult / zal gegaan zijn/zal gegaan zijn/zullen gegaan zijn/zullen gegaan zijn/"
                         "zullen gegaan zijn");
    // The imperative of each person: none to ik, the plain one to jij and
    // jullie, the polite one to u (one person or several), laten we to wij.
    EXPECT_EQ(row(5, 0), "-/ga/gaat u/laten we gaan/ga/gaat u");
}

// The passive puts the participle after worden in the simple tenses and after zijn in the perfect
// ones. The test looks at a plain verb first, then at a prefix, a complement and a verb that has
// no passive.
TEST_F(DutchEngineTest, PassiveWithWordenAndZijn)
{
    // The flag has to be set before the verb is conjugated. It is set only once and holds for the
    // four conjugations of this test.
    buildPassive = true;
    ASSERT_TRUE(conjugateShowing(QStringLiteral("maken"), false, false, true));
    // Only worden is conjugated: word, wordt and worden carry the person, and gemaakt does not
    // change.
    EXPECT_EQ(row(0, 0), "word gemaakt/wordt gemaakt/wordt gemaakt/worden gemaakt/worden gemaakt/worden gemaakt");
    EXPECT_EQ(row(0, 1), "werd gemaakt/werd gemaakt/werd gemaakt/werden gemaakt/werden gemaakt/werden gemaakt");
    // The perfect passive is zijn with the participle alone, without geworden.
    EXPECT_EQ(row(0, 4), "ben gemaakt/bent gemaakt/is gemaakt/zijn gemaakt/zijn gemaakt/zijn gemaakt");
    // The third argument is the person counted from 0, so 3 is the first plural one and needs
    // waren, not was.
    EXPECT_EQ(form(0, 5, 3), "waren gemaakt");
    // As in the active, the jij form gives both zult and zal, and what follows them is written
    // once.
    EXPECT_EQ(form(0, 2, 1), "zult / zal gemaakt worden");
    EXPECT_EQ(form(0, 6, 2), "zal gemaakt zijn");
    EXPECT_EQ(form(2, 0, 5), "zouden gemaakt worden");
    EXPECT_EQ(form(2, 1, 0), "zou gemaakt zijn");
    // In the active, maken takes hebben (see its entry in the table); the result has to name the
    // auxiliary of the passive that was built.
    EXPECT_EQ(u8(result().auxiliary), "zijn");
    // The marks are looked up by slot and then by person. The strong forms of worden, such as
    // werd, must not mark the regular verb maken as irregular.
    for (int p = 0; p < PersonCount; ++p) EXPECT_FALSE(result().irregularMarks[slOTT][p] || result().irregularMarks[slOVT][p]);

    // With a complement and a separable prefix.
    ASSERT_TRUE(conjugateShowing(QStringLiteral("opbellen"), false, false, true));
    // The prefix stays on the participle, where the active has "belt op" in two words.
    EXPECT_EQ(form(0, 0, 2), "wordt opgebeld");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("hard werken"), false, false, true));
    // The complement goes between the auxiliary and the participle.
    EXPECT_EQ(form(0, 4, 2), "is hard gewerkt");
    // zullen has no participle: no passive form at all.
    ASSERT_TRUE(conjugateShowing(QStringLiteral("zullen"), false, false, true));
    // The call still succeeds, so a true return does not promise that there are forms; the cells
    // hold "-" instead.
    EXPECT_EQ(row(0, 0), "-/-/-/-/-/-");
    EXPECT_EQ(row(0, 4), "-/-/-/-/-/-");
    // Conjugating this way leaves the flag as the caller set it, even after a verb without a
    // passive.
    EXPECT_TRUE(buildPassive);
}
