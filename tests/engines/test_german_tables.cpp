// Full conjugation tables of German verbs, as a learner's grammar gives them.
#include "tests/engines/test_german_support.h"

namespace {

// The simple forms of a verb, persons joined by "/"; the imperative as shown
// (the optional e of the du form spelt out as two forms).
struct VerbTable {
    const char* verb;
    const char* aux;   // auxiliary of the compound tenses
    const char* praesens;
    const char* praeteritum;
    const char* konj1;
    const char* konj2;
    const char* imperativ;
    const char* partizip1;
    const char* partizip2;
    const char* gerund;
};

const VerbTable simpleVerbs[] = {
    // weak verbs
    {"lernen", "haben", "lerne/lernst/lernt/lernen/lernt/lernen", "lernte/lerntest/lernte/lernten/lerntet/lernten",
     "lerne/lernest/lerne/lernen/lernet/lernen", "lernte/lerntest/lernte/lernten/lerntet/lernten",
     "-/lern, lerne/lernen Sie/lernen wir/lernt/lernen sie", "lernend", "gelernt", "das Lernen"},
    {"arbeiten", "haben", "arbeite/arbeitest/arbeitet/arbeiten/arbeitet/arbeiten",
     "arbeitete/arbeitetest/arbeitete/arbeiteten/arbeitetet/arbeiteten",
     "arbeite/arbeitest/arbeite/arbeiten/arbeitet/arbeiten",
     "arbeitete/arbeitetest/arbeitete/arbeiteten/arbeitetet/arbeiteten",
     "-/arbeite/arbeiten Sie/arbeiten wir/arbeitet/arbeiten sie", "arbeitend", "gearbeitet", "das Arbeiten"},
    {"atmen", "haben", "atme/atmest/atmet/atmen/atmet/atmen", "atmete/atmetest/atmete/atmeten/atmetet/atmeten",
     "atme/atmest/atme/atmen/atmet/atmen", "atmete/atmetest/atmete/atmeten/atmetet/atmeten",
     "-/atme/atmen Sie/atmen wir/atmet/atmen sie", "atmend", "geatmet", "das Atmen"},
    {"rechnen", "haben", "rechne/rechnest/rechnet/rechnen/rechnet/rechnen",
     "rechnete/rechnetest/rechnete/rechneten/rechnetet/rechneten", "rechne/rechnest/rechne/rechnen/rechnet/rechnen",
     "rechnete/rechnetest/rechnete/rechneten/rechnetet/rechneten", "-/rechne/rechnen Sie/rechnen wir/rechnet/rechnen sie",
     "rechnend", "gerechnet", "das Rechnen"},
    {"reisen", "sein", "reise/reist/reist/reisen/reist/reisen", "reiste/reistest/reiste/reisten/reistet/reisten",
     "reise/reisest/reise/reisen/reiset/reisen", "reiste/reistest/reiste/reisten/reistet/reisten",
     "-/reis, reise/reisen Sie/reisen wir/reist/reisen sie", "reisend", "gereist", "das Reisen"},
    {"studieren", "haben", "studiere/studierst/studiert/studieren/studiert/studieren",
     "studierte/studiertest/studierte/studierten/studiertet/studierten",
     "studiere/studierest/studiere/studieren/studieret/studieren",
     "studierte/studiertest/studierte/studierten/studiertet/studierten",
     "-/studier, studiere/studieren Sie/studieren wir/studiert/studieren sie", "studierend", "studiert",
     "das Studieren"},
    // strong and mixed verbs
    {"gehen", "sein", "gehe/gehst/geht/gehen/geht/gehen", "ging/gingst/ging/gingen/gingt/gingen",
     "gehe/gehest/gehe/gehen/gehet/gehen", "ginge/gingest/ginge/gingen/ginget/gingen",
     "-/geh, gehe/gehen Sie/gehen wir/geht/gehen sie", "gehend", "gegangen", "das Gehen"},
    {"schließen", "haben", "schließe/schließt/schließt/schließen/schließt/schließen",
     "schloss/schlossest/schloss/schlossen/schlosst/schlossen",
     "schließe/schließest/schließe/schließen/schließet/schließen",
     "schlösse/schlössest/schlösse/schlössen/schlösset/schlössen",
     "-/schließ, schließe/schließen Sie/schließen wir/schließt/schließen sie", "schließend", "geschlossen",
     "das Schließen"},
    {"reiten", "haben", "reite/reitest/reitet/reiten/reitet/reiten", "ritt/rittest/ritt/ritten/rittet/ritten",
     "reite/reitest/reite/reiten/reitet/reiten", "ritte/rittest/ritte/ritten/rittet/ritten",
     "-/reite/reiten Sie/reiten wir/reitet/reiten sie", "reitend", "geritten", "das Reiten"},
    {"bitten", "haben", "bitte/bittest/bittet/bitten/bittet/bitten", "bat/batest/bat/baten/batet/baten",
     "bitte/bittest/bitte/bitten/bittet/bitten", "bäte/bätest/bäte/bäten/bätet/bäten",
     "-/bitte/bitten Sie/bitten wir/bittet/bitten sie", "bittend", "gebeten", "das Bitten"},
    {"kommen", "sein", "komme/kommst/kommt/kommen/kommt/kommen", "kam/kamst/kam/kamen/kamt/kamen",
     "komme/kommest/komme/kommen/kommet/kommen", "käme/kämst, kämest/käme/kämen/kämt, kämet/kämen",
     "-/komm, komme/kommen Sie/kommen wir/kommt/kommen sie", "kommend", "gekommen", "das Kommen"},
    {"bringen", "haben", "bringe/bringst/bringt/bringen/bringt/bringen",
     "brachte/brachtest/brachte/brachten/brachtet/brachten", "bringe/bringest/bringe/bringen/bringet/bringen",
     "brächte/brächtest/brächte/brächten/brächtet/brächten", "-/bring, bringe/bringen Sie/bringen wir/bringt/bringen sie",
     "bringend", "gebracht", "das Bringen"},
    {"denken", "haben", "denke/denkst/denkt/denken/denkt/denken", "dachte/dachtest/dachte/dachten/dachtet/dachten",
     "denke/denkest/denke/denken/denket/denken", "dächte/dächtest/dächte/dächten/dächtet/dächten",
     "-/denk, denke/denken Sie/denken wir/denkt/denken sie", "denkend", "gedacht", "das Denken"},
    {"wissen", "haben", "weiß/weißt/weiß/wissen/wisst/wissen", "wusste/wusstest/wusste/wussten/wusstet/wussten",
     "wisse/wissest/wisse/wissen/wisset/wissen", "wüsste/wüsstest/wüsste/wüssten/wüsstet/wüssten",
     "-/wisse/wissen Sie/wissen wir/wisst/wissen sie", "wissend", "gewusst", "das Wissen"},
    // auxiliaries and modal verbs
    {"sein", "sein", "bin/bist/ist/sind/seid/sind", "war/warst/war/waren/wart/waren",
     "sei/seist, seiest/sei/seien/seiet/seien", "wäre/wärst, wärest/wäre/wären/wärt, wäret/wären",
     "-/sei/seien Sie/seien wir/seid/seien sie", "seiend", "gewesen", "das Sein"},
    {"haben", "haben", "habe/hast/hat/haben/habt/haben", "hatte/hattest/hatte/hatten/hattet/hatten",
     "habe/habest/habe/haben/habet/haben", "hätte/hättest/hätte/hätten/hättet/hätten",
     "-/hab, habe/haben Sie/haben wir/habt/haben sie", "habend", "gehabt", "das Haben"},
    {"werden", "sein", "werde/wirst/wird/werden/werdet/werden", "wurde/wurdest/wurde/wurden/wurdet/wurden",
     "werde/werdest/werde/werden/werdet/werden", "würde/würdest/würde/würden/würdet/würden",
     "-/werde/werden Sie/werden wir/werdet/werden sie", "werdend", "geworden", "das Werden"},
    {"können", "haben", "kann/kannst/kann/können/könnt/können", "konnte/konntest/konnte/konnten/konntet/konnten",
     "könne/könnest/könne/können/könnet/können", "könnte/könntest/könnte/könnten/könntet/könnten", "-/-/-/-/-/-",
     "könnend", "gekonnt", "das Können"},
    {"sollen", "haben", "soll/sollst/soll/sollen/sollt/sollen", "sollte/solltest/sollte/sollten/solltet/sollten",
     "solle/sollest/solle/sollen/sollet/sollen", "sollte/solltest/sollte/sollten/solltet/sollten", "-/-/-/-/-/-",
     "sollend", "gesollt", "das Sollen"},
    {"mögen", "haben", "mag/magst/mag/mögen/mögt/mögen", "mochte/mochtest/mochte/mochten/mochtet/mochten",
     "möge/mögest/möge/mögen/möget/mögen", "möchte/möchtest/möchte/möchten/möchtet/möchten", "-/-/-/-/-/-",
     "mögend", "gemocht", "das Mögen"},
    {"müssen", "haben", "muss/musst/muss/müssen/müsst/müssen", "musste/musstest/musste/mussten/musstet/mussten",
     "müsse/müssest/müsse/müssen/müsset/müssen", "müsste/müsstest/müsste/müssten/müsstet/müssten", "-/-/-/-/-/-",
     "müssend", "gemusst", "das Müssen"},
    // separable, inseparable and double prefixes
    {"abfahren", "sein", "fahre ab/fährst ab/fährt ab/fahren ab/fahrt ab/fahren ab",
     "fuhr ab/fuhrst ab/fuhr ab/fuhren ab/fuhrt ab/fuhren ab", "fahre ab/fahrest ab/fahre ab/fahren ab/fahret ab/fahren ab",
     "führe ab/führst ab, führest ab/führe ab/führen ab/führt ab, führet ab/führen ab",
     "-/fahr ab, fahre ab/fahren Sie ab/fahren wir ab/fahrt ab/fahren sie ab", "abfahrend", "abgefahren",
     "das Abfahren"},
    {"ankommen", "sein", "komme an/kommst an/kommt an/kommen an/kommt an/kommen an",
     "kam an/kamst an/kam an/kamen an/kamt an/kamen an", "komme an/kommest an/komme an/kommen an/kommet an/kommen an",
     "käme an/kämst an, kämest an/käme an/kämen an/kämt an, kämet an/kämen an",
     "-/komm an, komme an/kommen Sie an/kommen wir an/kommt an/kommen sie an", "ankommend", "angekommen",
     "das Ankommen"},
    {"bekommen", "haben", "bekomme/bekommst/bekommt/bekommen/bekommt/bekommen",
     "bekam/bekamst/bekam/bekamen/bekamt/bekamen", "bekomme/bekommest/bekomme/bekommen/bekommet/bekommen",
     "bekäme/bekämst, bekämest/bekäme/bekämen/bekämt, bekämet/bekämen",
     "-/bekomm, bekomme/bekommen Sie/bekommen wir/bekommt/bekommen sie", "bekommend", "bekommen", "das Bekommen"},
    {"verstehen", "haben", "verstehe/verstehst/versteht/verstehen/versteht/verstehen",
     "verstand/verstandst/verstand/verstanden/verstandet/verstanden",
     "verstehe/verstehest/verstehe/verstehen/verstehet/verstehen",
     "verstünde, verstände/verstündest, verständest/verstünde, verstände/verstünden, verständen/verstündet, verständet/verstünden, verständen",
     "-/versteh, verstehe/verstehen Sie/verstehen wir/versteht/verstehen sie", "verstehend", "verstanden",
     "das Verstehen"},
    {"vorbereiten", "haben", "bereite vor/bereitest vor/bereitet vor/bereiten vor/bereitet vor/bereiten vor",
     "bereitete vor/bereitetest vor/bereitete vor/bereiteten vor/bereitetet vor/bereiteten vor",
     "bereite vor/bereitest vor/bereite vor/bereiten vor/bereitet vor/bereiten vor",
     "bereitete vor/bereitetest vor/bereitete vor/bereiteten vor/bereitetet vor/bereiteten vor",
     "-/bereite vor/bereiten Sie vor/bereiten wir vor/bereitet vor/bereiten sie vor", "vorbereitend", "vorbereitet",
     "das Vorbereiten"},
    // -ern and -eln: Konjunktiv I and the plural imperative end in -n like the infinitive
    {"wandern", "sein", "wandere, wandre/wanderst/wandert/wandern/wandert/wandern",
     "wanderte/wandertest/wanderte/wanderten/wandertet/wanderten", "wandere, wandre/wanderst/wandere, wandre/wandern/wandert/wandern",
     "wanderte/wandertest/wanderte/wanderten/wandertet/wanderten",
     "-/wandere, wandre/wandern Sie/wandern wir/wandert/wandern sie", "wandernd", "gewandert", "das Wandern"},
    {"wandeln", "haben", "wandle, wandele/wandelst/wandelt/wandeln/wandelt/wandeln",
     "wandelte/wandeltest/wandelte/wandelten/wandeltet/wandelten", "wandle, wandele/wandelst/wandle, wandele/wandeln/wandelt/wandeln",
     "wandelte/wandeltest/wandelte/wandelten/wandeltet/wandelten",
     "-/wandle, wandele/wandeln Sie/wandeln wir/wandelt/wandeln sie", "wandelnd", "gewandelt", "das Wandeln"},
    // the du forms of these model verbs keep the t of the stem; gelten has
    // the i of the du form in the imperative too
    {"halten", "haben", "halte/hältst/hält/halten/haltet/halten", "hielt/hieltest/hielt/hielten/hieltet/hielten",
     "halte/haltest/halte/halten/haltet/halten", "hielte/hieltest/hielte/hielten/hieltet/hielten",
     "-/halte/halten Sie/halten wir/haltet/halten sie", "haltend", "gehalten", "das Halten"},
    {"gelten", "haben", "gelte/giltst/gilt/gelten/geltet/gelten", "galt/galtest/galt/galten/galtet/galten",
     "gelte/geltest/gelte/gelten/geltet/gelten", "gölte, gälte/göltest, gältest/gölte, gälte/gölten, gälten/göltet, gältet/gölten, gälten",
     "-/gilt/gelten Sie/gelten wir/geltet/gelten sie", "geltend", "gegolten", "das Gelten"},
};

// The compound tenses of an active verb without pronoun or complement, as
// the grammar builds them from the auxiliary, Partizip II and the infinitive.
void expectCompoundTenses(const TEngine& engine, const VerbTable& t)
{
    static const char* const haben[4][PersonCount] = {
        {"habe", "hast", "hat", "haben", "habt", "haben"},
        {"hatte", "hattest", "hatte", "hatten", "hattet", "hatten"},
        {"habe", "habest", "habe", "haben", "habet", "haben"},
        {"hätte", "hättest", "hätte", "hätten", "hättet", "hätten"}};
    static const char* const sein[4][PersonCount] = {
        {"bin", "bist", "ist", "sind", "seid", "sind"},
        {"war", "warst", "war", "waren", "wart", "waren"},
        {"sei", "sei(e)st", "sei", "seien", "seiet", "seien"},
        {"wäre", "wär(e)st", "wäre", "wären", "wär(e)t", "wären"}};
    // du sei(e)st gereist: du seist gereist, seiest gereist.
    auto compound = [](const std::string& aux, const std::string& rest) {
        const size_t e = aux.find("(e)");
        if (e == std::string::npos) return aux + " " + rest;
        const std::string shortAux = aux.substr(0, e) + aux.substr(e + 3);
        const std::string longAux = aux.substr(0, e) + "e" + aux.substr(e + 3);
        return shortAux + " " + rest + ", " + longAux + " " + rest;
    };
    static const char* const werden[PersonCount] = {"werde", "wirst", "wird", "werden", "werdet", "werden"};
    static const char* const werdenK1[PersonCount] = {"werde", "werdest", "werde", "werden", "werdet", "werden"};
    static const char* const wuerden[PersonCount] = {"würde", "würdest", "würde", "würden", "würdet", "würden"};
    const bool withSein = std::string(t.aux) == "sein";
    const auto& a = withSein ? sein : haben;
    const std::string inf = t.verb, pp = t.partizip2, ppAux = pp + (withSein ? " sein" : " haben");
    for (int p = 0; p < PersonCount; ++p) {
        SCOPED_TRACE(p);
        auto form = [&engine, p](TMode m, TTense tense) { return u8(engine.form(m, tense, p)); };
        EXPECT_EQ(form(0, 2), std::string(werden[p]) + " " + inf);
        EXPECT_EQ(form(0, 4), std::string(a[0][p]) + " " + pp);
        EXPECT_EQ(form(0, 5), std::string(a[1][p]) + " " + pp);
        EXPECT_EQ(form(0, 6), std::string(werden[p]) + " " + ppAux);
        EXPECT_EQ(form(1, 2), compound(a[2][p], pp));
        EXPECT_EQ(form(1, 3), compound(a[3][p], pp));
        EXPECT_EQ(form(1, 4), std::string(werdenK1[p]) + " " + inf);
        EXPECT_EQ(form(1, 5), std::string(werdenK1[p]) + " " + ppAux);
        EXPECT_EQ(form(2, 0), std::string(wuerden[p]) + " " + inf);
        EXPECT_EQ(form(2, 1), std::string(wuerden[p]) + " " + ppAux);
    }
}

} // namespace

TEST_F(GermanEngineTest, FullTablesOfActiveVerbs)
{
    for (const VerbTable& t : simpleVerbs) {
        SCOPED_TRACE(t.verb);
        ASSERT_TRUE(conjugateShowing(QString::fromUtf8(t.verb), true, true, true)) << boxes.last().toStdString();
        EXPECT_EQ(row(0, 0), t.praesens);
        EXPECT_EQ(row(0, 1), t.praeteritum);
        EXPECT_EQ(row(1, 0), t.konj1);
        EXPECT_EQ(row(1, 1), t.konj2);
        EXPECT_EQ(row(5, 0), t.imperativ);
        EXPECT_EQ(u8(engine->form(3, 0, 0)), t.partizip1);
        EXPECT_EQ(u8(engine->form(3, 1, 0)), t.partizip2);
        EXPECT_EQ(u8(engine->form(4, 0, 0)), t.gerund);
        expectCompoundTenses(*engine, t);
    }
    EXPECT_EQ(boxes.count(), 0);
}

namespace {

// Every cell written out, for the verbs whose compound tenses carry more
// than auxiliary and participle.
struct FullTable {
    const char* verb;
    bool passive;
    const char* cells[15];   // (0,0) (0,1) (0,2) (0,4) (0,5) (0,6) (1,0) (1,1) (1,2) (1,3) (1,4) (1,5) (2,0) (2,1) (5,0)
    const char* partizip1;
    const char* partizip2;
    const char* gerund;
};

const std::pair<TMode, TTense> cellOrder[15] = {{0, 0}, {0, 1}, {0, 2}, {0, 4}, {0, 5}, {0, 6}, {1, 0}, {1, 1},
                                                {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 0}, {2, 1}, {5, 0}};

const FullTable fullTables[] = {
    {"sich freuen",
     false,
     {"freue mich/freust dich/freut sich/freuen uns/freut euch/freuen sich",
      "freute mich/freutest dich/freute sich/freuten uns/freutet euch/freuten sich",
      "werde mich freuen/wirst dich freuen/wird sich freuen/werden uns freuen/werdet euch freuen/werden sich freuen",
      "habe mich gefreut/hast dich gefreut/hat sich gefreut/haben uns gefreut/habt euch gefreut/haben sich gefreut",
      "hatte mich gefreut/hattest dich gefreut/hatte sich gefreut/hatten uns gefreut/hattet euch gefreut/hatten sich gefreut",
      "werde mich gefreut haben/wirst dich gefreut haben/wird sich gefreut haben/werden uns gefreut haben/"
      "werdet euch gefreut haben/werden sich gefreut haben",
      "freue mich/freuest dich/freue sich/freuen uns/freuet euch/freuen sich",
      "freute mich/freutest dich/freute sich/freuten uns/freutet euch/freuten sich",
      "habe mich gefreut/habest dich gefreut/habe sich gefreut/haben uns gefreut/habet euch gefreut/haben sich gefreut",
      "hätte mich gefreut/hättest dich gefreut/hätte sich gefreut/hätten uns gefreut/hättet euch gefreut/hätten sich gefreut",
      "werde mich freuen/werdest dich freuen/werde sich freuen/werden uns freuen/werdet euch freuen/werden sich freuen",
      "werde mich gefreut haben/werdest dich gefreut haben/werde sich gefreut haben/werden uns gefreut haben/"
      "werdet euch gefreut haben/werden sich gefreut haben",
      "würde mich freuen/würdest dich freuen/würde sich freuen/würden uns freuen/würdet euch freuen/würden sich freuen",
      "würde mich gefreut haben/würdest dich gefreut haben/würde sich gefreut haben/würden uns gefreut haben/"
      "würdet euch gefreut haben/würden sich gefreut haben",
      "-/freu dich, freue dich/freuen Sie sich/freuen wir uns/freut euch/freuen sie sich"},
     "sich freuend",
     "sich gefreut",
     "das Freuen"},
    // Dative reflexive with a separable prefix: the pronoun stands before the prefix.
    {"sich vorstellen",
     false,
     {"stelle mir vor/stellst dir vor/stellt sich vor/stellen uns vor/stellt euch vor/stellen sich vor",
      "stellte mir vor/stelltest dir vor/stellte sich vor/stellten uns vor/stelltet euch vor/stellten sich vor",
      "werde mir vorstellen/wirst dir vorstellen/wird sich vorstellen/werden uns vorstellen/werdet euch vorstellen/"
      "werden sich vorstellen",
      "habe mir vorgestellt/hast dir vorgestellt/hat sich vorgestellt/haben uns vorgestellt/habt euch vorgestellt/"
      "haben sich vorgestellt",
      "hatte mir vorgestellt/hattest dir vorgestellt/hatte sich vorgestellt/hatten uns vorgestellt/"
      "hattet euch vorgestellt/hatten sich vorgestellt",
      "werde mir vorgestellt haben/wirst dir vorgestellt haben/wird sich vorgestellt haben/"
      "werden uns vorgestellt haben/werdet euch vorgestellt haben/werden sich vorgestellt haben",
      "stelle mir vor/stellest dir vor/stelle sich vor/stellen uns vor/stellet euch vor/stellen sich vor",
      "stellte mir vor/stelltest dir vor/stellte sich vor/stellten uns vor/stelltet euch vor/stellten sich vor",
      "habe mir vorgestellt/habest dir vorgestellt/habe sich vorgestellt/haben uns vorgestellt/"
      "habet euch vorgestellt/haben sich vorgestellt",
      "hätte mir vorgestellt/hättest dir vorgestellt/hätte sich vorgestellt/hätten uns vorgestellt/"
      "hättet euch vorgestellt/hätten sich vorgestellt",
      "werde mir vorstellen/werdest dir vorstellen/werde sich vorstellen/werden uns vorstellen/"
      "werdet euch vorstellen/werden sich vorstellen",
      "werde mir vorgestellt haben/werdest dir vorgestellt haben/werde sich vorgestellt haben/"
      "werden uns vorgestellt haben/werdet euch vorgestellt haben/werden sich vorgestellt haben",
      "würde mir vorstellen/würdest dir vorstellen/würde sich vorstellen/würden uns vorstellen/"
      "würdet euch vorstellen/würden sich vorstellen",
      "würde mir vorgestellt haben/würdest dir vorgestellt haben/würde sich vorgestellt haben/"
      "würden uns vorgestellt haben/würdet euch vorgestellt haben/würden sich vorgestellt haben",
      "-/stell dir vor, stelle dir vor/stellen Sie sich vor/stellen wir uns vor/stellt euch vor/stellen sie sich vor"},
     "sich vorstellend",
     "sich vorgestellt",
     "das Vorstellen"},
    // A complement follows the finite forms and precedes participle and infinitive.
    {"Rad fahren",
     false,
     {"fahre Rad/fährst Rad/fährt Rad/fahren Rad/fahrt Rad/fahren Rad",
      "fuhr Rad/fuhrst Rad/fuhr Rad/fuhren Rad/fuhrt Rad/fuhren Rad",
      "werde Rad fahren/wirst Rad fahren/wird Rad fahren/werden Rad fahren/werdet Rad fahren/werden Rad fahren",
      "bin Rad gefahren/bist Rad gefahren/ist Rad gefahren/sind Rad gefahren/seid Rad gefahren/sind Rad gefahren",
      "war Rad gefahren/warst Rad gefahren/war Rad gefahren/waren Rad gefahren/wart Rad gefahren/waren Rad gefahren",
      "werde Rad gefahren sein/wirst Rad gefahren sein/wird Rad gefahren sein/werden Rad gefahren sein/"
      "werdet Rad gefahren sein/werden Rad gefahren sein",
      "fahre Rad/fahrest Rad/fahre Rad/fahren Rad/fahret Rad/fahren Rad",
      "führe Rad/führst Rad, führest Rad/führe Rad/führen Rad/führt Rad, führet Rad/führen Rad",
      "sei Rad gefahren/seist Rad gefahren, seiest Rad gefahren/sei Rad gefahren/seien Rad gefahren/seiet Rad gefahren/seien Rad gefahren",
      "wäre Rad gefahren/wärst Rad gefahren, wärest Rad gefahren/wäre Rad gefahren/wären Rad gefahren/wärt Rad gefahren, wäret Rad gefahren/wären Rad gefahren",
      "werde Rad fahren/werdest Rad fahren/werde Rad fahren/werden Rad fahren/werdet Rad fahren/werden Rad fahren",
      "werde Rad gefahren sein/werdest Rad gefahren sein/werde Rad gefahren sein/werden Rad gefahren sein/"
      "werdet Rad gefahren sein/werden Rad gefahren sein",
      "würde Rad fahren/würdest Rad fahren/würde Rad fahren/würden Rad fahren/würdet Rad fahren/würden Rad fahren",
      "würde Rad gefahren sein/würdest Rad gefahren sein/würde Rad gefahren sein/würden Rad gefahren sein/"
      "würdet Rad gefahren sein/würden Rad gefahren sein",
      "-/fahr Rad, fahre Rad/fahren Sie Rad/fahren wir Rad/fahrt Rad/fahren sie Rad"},
     "Rad fahrend",
     "Rad gefahren",
     "das Radfahren"},
    // The statal passive with sein.
    {"lieben",
     true,
     {"bin geliebt/bist geliebt/ist geliebt/sind geliebt/seid geliebt/sind geliebt",
      "war geliebt/warst geliebt/war geliebt/waren geliebt/wart geliebt/waren geliebt",
      "werde geliebt sein/wirst geliebt sein/wird geliebt sein/werden geliebt sein/werdet geliebt sein/werden geliebt sein",
      "bin geliebt gewesen/bist geliebt gewesen/ist geliebt gewesen/sind geliebt gewesen/seid geliebt gewesen/"
      "sind geliebt gewesen",
      "war geliebt gewesen/warst geliebt gewesen/war geliebt gewesen/waren geliebt gewesen/wart geliebt gewesen/"
      "waren geliebt gewesen",
      "werde geliebt gewesen sein/wirst geliebt gewesen sein/wird geliebt gewesen sein/werden geliebt gewesen sein/"
      "werdet geliebt gewesen sein/werden geliebt gewesen sein",
      "sei geliebt/seist geliebt, seiest geliebt/sei geliebt/seien geliebt/seiet geliebt/seien geliebt",
      "wäre geliebt/wärst geliebt, wärest geliebt/wäre geliebt/wären geliebt/wärt geliebt, wäret geliebt/wären geliebt",
      "sei geliebt gewesen/seist geliebt gewesen, seiest geliebt gewesen/sei geliebt gewesen/seien geliebt gewesen/seiet geliebt gewesen/"
      "seien geliebt gewesen",
      "wäre geliebt gewesen/wärst geliebt gewesen, wärest geliebt gewesen/wäre geliebt gewesen/wären geliebt gewesen/wärt geliebt gewesen, wäret geliebt gewesen/"
      "wären geliebt gewesen",
      "werde geliebt sein/werdest geliebt sein/werde geliebt sein/werden geliebt sein/werdet geliebt sein/"
      "werden geliebt sein",
      "werde geliebt gewesen sein/werdest geliebt gewesen sein/werde geliebt gewesen sein/"
      "werden geliebt gewesen sein/werdet geliebt gewesen sein/werden geliebt gewesen sein",
      "würde geliebt sein/würdest geliebt sein/würde geliebt sein/würden geliebt sein/würdet geliebt sein/"
      "würden geliebt sein",
      "würde geliebt gewesen sein/würdest geliebt gewesen sein/würde geliebt gewesen sein/"
      "würden geliebt gewesen sein/würdet geliebt gewesen sein/würden geliebt gewesen sein",
      "-/sei geliebt/seien Sie geliebt/seien wir geliebt/seid geliebt/seien sie geliebt"},
     "geliebt seiend",
     "geliebt gewesen",
     "das Lieben"},
};

} // namespace

TEST_F(GermanEngineTest, FullTablesWithPronounsComplementAndPassive)
{
    for (const FullTable& t : fullTables) {
        SCOPED_TRACE(t.verb);
        buildPassive = t.passive;
        ASSERT_TRUE(conjugateShowing(QString::fromUtf8(t.verb), true, true, true)) << boxes.last().toStdString();
        EXPECT_EQ(buildPassive, t.passive);
        for (int i = 0; i < 15; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(row(cellOrder[i].first, cellOrder[i].second), t.cells[i]);
        }
        EXPECT_EQ(u8(engine->form(3, 0, 0)), t.partizip1);
        EXPECT_EQ(u8(engine->form(3, 1, 0)), t.partizip2);
        EXPECT_EQ(u8(engine->form(4, 0, 0)), t.gerund);
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(GermanEngineTest, PassiveSetsSeinAndClearsEveryMark)
{
    buildPassive = true;
    ASSERT_TRUE(conjugateShowing(QStringLiteral("geben"), false, false, true));   // a model verb: marks were set
    EXPECT_TRUE(buildPassive);
    EXPECT_EQ(u8(result().auxiliary), "sein");
    EXPECT_EQ(row(0, 0), "bin gegeben/bist gegeben/ist gegeben/sind gegeben/seid gegeben/sind gegeben");
    for (int r = 0; r < 15; ++r)
        for (int p = 0; p < PersonCount; ++p) EXPECT_FALSE(result().irregularMarks[r][p]) << r << "/" << p;
    EXPECT_FALSE(result().irregularMarksNonFinite[0]);
    EXPECT_FALSE(result().irregularMarksNonFinite[1]);
}

TEST_F(GermanEngineTest, KonjunktivWithMoegenAndWuerden)
{
    setSwitch("KonjAltGer", true);
    ASSERT_TRUE(conjugateShowing(QStringLiteral("spielen"), false, false, true));
    EXPECT_EQ(row(1, 0), "möge spielen/mögest spielen/möge spielen/mögen spielen/möget spielen/mögen spielen");
    EXPECT_EQ(row(1, 1), "würde spielen/würdest spielen/würde spielen/würden spielen/würdet spielen/würden spielen");
    EXPECT_EQ(row(1, 2), "möge gespielt haben/mögest gespielt haben/möge gespielt haben/mögen gespielt haben/"
                         "möget gespielt haben/mögen gespielt haben");
    EXPECT_EQ(row(1, 3), "hätte gespielt/hättest gespielt/hätte gespielt/hätten gespielt/hättet gespielt/hätten gespielt");
    EXPECT_EQ(row(0, 0), "spiele/spielst/spielt/spielen/spielt/spielen");

    // Pronoun, complement and separable prefix follow the auxiliary; the
    // Konjunktiv Perfekt of a sein verb ends in sein, of a verb with sich as
    // its object in haben.
    ASSERT_TRUE(conjugateShowing(QStringLiteral("sich Rad abfahren"), false, false, true));
    EXPECT_EQ(u8(engine->form(1, 0, 0)), "möge mich Rad abfahren");
    EXPECT_EQ(u8(engine->form(1, 1, 4)), "würdet euch Rad abfahren");
    EXPECT_EQ(u8(engine->form(1, 2, 0)), "möge mich Rad abgefahren haben");
    EXPECT_EQ(u8(engine->form(0, 0, 1)), "fährst dich Rad ab");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("Rad abfahren"), false, false, true));
    EXPECT_EQ(u8(engine->form(1, 2, 0)), "möge Rad abgefahren sein");

    // Passive with the option: möge geliebt sein.
    buildPassive = true;
    ASSERT_TRUE(conjugateShowing(QStringLiteral("lieben"), false, false, true));
    EXPECT_EQ(u8(engine->form(1, 0, 0)), "möge geliebt sein");
    EXPECT_EQ(u8(engine->form(1, 1, 1)), "würdest geliebt sein");
    EXPECT_EQ(u8(engine->form(1, 2, 2)), "möge geliebt gewesen sein");

    // The marks of Konjunktiv I and II stay clear even for a strong verb.
    buildPassive = false;
    ASSERT_TRUE(conjugateShowing(QStringLiteral("kommen"), false, false, true));
    for (int p = 0; p < PersonCount; ++p) {
        EXPECT_FALSE(result().irregularMarks[6][p]);
        EXPECT_FALSE(result().irregularMarks[7][p]);
        EXPECT_TRUE(result().irregularMarks[1][p]);
    }
}

TEST_F(GermanEngineTest, SwissSpellingKeepsSs)
{
    struct Case {
        const char* verb;
        bool keepSS;
        const char* praeteritum;
        const char* konj2;
    };
    const Case cases[] = {
        {"messen", false, "maß/maßest/maß/maßen/maßt/maßen", "mäße/mäßest/mäße/mäßen/mäßet/mäßen"},
        {"messen", true, "mass/massest/mass/massen/masst/massen", "mässe/mässest/mässe/mässen/mässet/mässen"},
        {"lassen", false, "ließ/ließest/ließ/ließen/ließt/ließen", "ließe/ließest/ließe/ließen/ließet/ließen"},
        {"lassen", true, "liess/liessest/liess/liessen/liesst/liessen", "liesse/liessest/liesse/liessen/liesset/liessen"},
        // ß that is not from ss is kept either way
        {"stoßen", true, "stieß/stießest/stieß/stießen/stießt/stießen", "stieße/stießest/stieße/stießen/stießet/stießen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.verb) + (c.keepSS ? " ss" : " ß"));
        setSwitch("KeepSSGer", c.keepSS);
        ASSERT_TRUE(conjugateShowing(QString::fromUtf8(c.verb), false, false, true));
        EXPECT_EQ(row(0, 1), c.praeteritum);
        EXPECT_EQ(row(1, 1), c.konj2);
    }
    setSwitch("KeepSSGer", true);
    ASSERT_TRUE(conjugateShowing(QStringLiteral("messen"), false, false, true));
    EXPECT_EQ(u8(result().pastParticiple), "gemessen");
    EXPECT_FALSE(result().spellingGer[sfSStoSZ]);
}
