// The French engine: the pattern object, the irregular marks, the h aspiré
// of the pronoun routines and the verbs with "en" after the reflexive
// pronoun (s'en aller). Forms checked against a standard grammar of French
// conjugation.
#include "engines/french.h"
#include "tests/engines/engine_fixture.h"

namespace {

using FrenchClassesTest = EngineTest<lgFra>;

// The cells of the pattern window's object, active and passive.
TEST_F(FrenchClassesTest, PatternObjectValues)
{
    ASSERT_TRUE(conjugate("parler"));
    const TVerbExtension& x = pattern();
    EXPECT_EQ(u8(x.Stem), "parl");
    EXPECT_EQ(u8(x.EndingClass), "er");
    EXPECT_EQ(u8(x.Description), "ER");
    EXPECT_EQ(u8(x.Endings[0][0][0]) + "|" + u8(x.Endings[0][0][5]), "e|ent");
    EXPECT_EQ(u8(x.Endings[0][2][0]) + "|" + u8(x.Endings[0][3][0]), "erai|ai");
    EXPECT_EQ(u8(x.Endings[3][1][4]), "é");
    EXPECT_EQ(u8(x.Endings[0][4][0]), "ai ");
    EXPECT_EQ(u8(x.Endings[4][0][0]), "ant");
    EXPECT_TRUE(x.IrregularForms[0][0][0].isEmpty());
    EXPECT_EQ(u8(x.IrregularForms[3][1][0]), "parlé");

    ASSERT_TRUE(conjugate("prendre"));
    EXPECT_EQ(u8(pattern().Description), "~prendre (irregular)");
    EXPECT_EQ(u8(pattern().Endings[0][0][5]), "ent");
    EXPECT_EQ(u8(pattern().IrregularForms[0][0][5]), "prennent");
    EXPECT_EQ(u8(pattern().IrregularForms[0][3][0]), "pris");

    ASSERT_TRUE(conjugate("arriver", false));
    EXPECT_EQ(u8(pattern().Endings[0][4][3]), "sommes ");

    // The passive keeps only the auxiliary part of every cell, the
    // participles and the gérondif too.
    ASSERT_TRUE(conjugateVoice("aimer", true));
    const TVerbExtension& p = pattern();
    EXPECT_EQ(u8(p.Endings[0][0][0]), "suis");
    EXPECT_EQ(u8(p.Endings[0][4][0]), "ai été");
    EXPECT_EQ(u8(p.Endings[0][3][5]), "furent");
    EXPECT_EQ(u8(p.Endings[5][0][1]), "sois");
    EXPECT_EQ(u8(p.Endings[3][0][0]), "étant");
    EXPECT_EQ(u8(p.Endings[3][1][0]) + "|" + u8(p.Endings[3][1][5]), "été|été");
    EXPECT_EQ(u8(p.Endings[4][0][2]), "en étant");
    EXPECT_TRUE(p.IrregularForms[0][0][0].isEmpty());
    EXPECT_TRUE(p.IrregularForms[3][1][0].isEmpty());
}

// The marks are kept by the rows of the table (display order): the passé
// simple in row 3, the futur in row 2, whatever slot stores them.
TEST_F(FrenchClassesTest, IrregularMarksFollowTheTableRows)
{
    struct Case {
        const char* verb;
        int row;
        const char* marks;
    };
    const Case cases[] = {
        {"prendre", 0, "..xxxx"},   // prend (the bare stem) | prenons prenez prennent
        {"prendre", 3, "xxxxxx"},   // pris … prirent
        {"prendre", 2, "......"},   // prendrai: regular
        {"aller", 0, "xxx..x"},     // vais vas va allons allez vont
        {"aller", 2, "xxxxxx"},     // irai … iront
        {"aller", 3, "......"},     // allai: regular
        {"aller", 12, "xxxxxx"},    // irais
        {"parler", 0, "......"},
        {"vendre", 0, "..x..."},    // vend
        {"partir", 0, "xxx..."},    // pars pars part
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(conjugate(c.verb)) << c.verb;
        EXPECT_EQ(marks(c.row), c.marks) << c.verb << " row " << c.row;
    }
    ASSERT_TRUE(conjugate("prendre"));
    EXPECT_TRUE(result().irregularMarksNonFinite[3]);   // pris
    EXPECT_TRUE(result().irregularMarksNonFinite[2]);   // prenant, not prendant
    ASSERT_TRUE(conjugate("parler"));
    EXPECT_FALSE(result().irregularMarksNonFinite[3]);
}

// The pronoun routines decide elision from the form they are given, not
// from the verb conjugated before.
TEST_F(FrenchClassesTest, HAspireIsDecidedFromTheForm)
{
    struct Case {
        const char* before;   // the verb conjugated first
        const char* form;
        const char* subject;  // person 0 of the présent
        const char* reflexive;
    };
    const Case cases[] = {
        {"prendre", "hâte", "je ", "me hâte"},        {"aimer", "hais", "je ", "me hais"},
        {"aimer", "haïssons", "je ", "me haïssons"},  {"habiter", "hurle", "je ", "me hurle"},
        {"parler", "hèle", "je ", "me hèle"},         {"parler", "hoquette", "je ", "me hoquette"},
        {"parler", "halète", "je ", "me halète"},     {"parler", "hue", "je ", "me hue"},
        {"parler", "hâtant", "je ", "me hâtant"},     {"parler", "heurterai", "je ", "me heurterai"},
        {"se hâter", "habille", "j'", "m'habille"},    {"haïr", "habite", "j'", "m'habite"},
        {"hurler", "huile", "j'", "m'huile"},          {"huer", "humilie", "j'", "m'humilie"},
        {"haler", "hallucine", "j'", "m'hallucine"},  {"héler", "hésite", "j'", "m'hésite"},
        {"hâter", "aime", "j'", "m'aime"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(conjugate(c.before)) << c.before;
        const QString form = QString::fromUtf8(c.form);
        EXPECT_EQ(u8(funcGetPronounFra(form, 0, 0, true)), c.subject) << c.before << " " << c.form;
        EXPECT_EQ(u8(funcAddReflexivePronounFra(form, 0)), c.reflexive) << c.before << " " << c.form;
    }
    // The engine's own forms: se hâter and s'habiller side by side.
    EXPECT_EQ(formOf("se hâter", 0, 0, 0), "me hâte");
    EXPECT_EQ(formOf("s'habiller", 0, 0, 0), "m'habille");
    EXPECT_EQ(formOf("se hâter", 3, 0, 2), "se hâtant");
    EXPECT_EQ(formOf("se hâter", 3, 0, 0), "me hâtant");
}

// Reflexive verbs with "en": je m'en vais, va-t'en.
TEST_F(FrenchClassesTest, ReflexiveVerbsWithEn)
{
    ASSERT_TRUE(conjugate("s'en aller"));
    EXPECT_TRUE(result().reflexive);
    EXPECT_EQ(u8(result().patternKey), "aller");
    EXPECT_EQ(u8(result().irregularModel), "aller");
    EXPECT_EQ(row(0, 0), "m'en vais/t'en vas/s'en va/nous en allons/vous en allez/s'en vont");
    EXPECT_EQ(row(0, 1), "m'en allais/t'en allais/s'en allait/nous en allions/vous en alliez/s'en allaient");
    EXPECT_EQ(row(0, 2), "m'en irai/t'en iras/s'en ira/nous en irons/vous en irez/s'en iront");
    EXPECT_EQ(row(0, 3), "m'en allai/t'en allas/s'en alla/nous en allâmes/vous en allâtes/s'en allèrent");
    EXPECT_EQ(row(0, 4), "m'en suis allé/t'en es allé/s'en est allé/nous en sommes allés/vous en êtes allés/s'en sont allés");
    EXPECT_EQ(row(0, 5), "m'en étais allé/t'en étais allé/s'en était allé/nous en étions allés/vous en étiez allés/s'en étaient allés");
    EXPECT_EQ(row(1, 0), "m'en aille/t'en ailles/s'en aille/nous en allions/vous en alliez/s'en aillent");
    EXPECT_EQ(row(2, 0), "m'en irais/t'en irais/s'en irait/nous en irions/vous en iriez/s'en iraient");
    EXPECT_EQ(row(2, 1), "m'en serais allé/t'en serais allé/s'en serait allé/nous en serions allés/vous en seriez allés/s'en seraient allés");
    EXPECT_EQ(row(5, 0), "-/va-t'en/-/allons-nous-en/allez-vous-en/-");
    EXPECT_EQ(form(3, 0, 2), "s'en allant");
    EXPECT_EQ(form(3, 1, 2) + "|" + form(3, 1, 3), "s'en étant allé|nous en étant allés");
    EXPECT_EQ(form(4, 0, 2), "en s'en allant");
    EXPECT_EQ(form(4, 0, 0), "en m'en allant");
    // The subject pronoun before these forms.
    EXPECT_EQ(u8(funcGetPronounFra(engine->form(0, 0, 0), 0, 0, true)), "je ");

    ASSERT_TRUE(conjugate("s'en aller", false));
    EXPECT_EQ(form(0, 4, 0) + "|" + form(0, 4, 3), "m'en suis allée|nous en sommes allées");

    // The class, with verbs of each group.
    struct Case {
        const char* verb;
        TMode mode;
        TTense tense;
        const char* forms;
    };
    const Case cases[] = {
        {"s'en faire", 0, 0, "m'en fais/t'en fais/s'en fait/nous en faisons/vous en faites/s'en font"},
        {"s'en faire", 5, 0, "-/fais-t'en/-/faisons-nous-en/faites-vous-en/-"},
        {"s'en prendre à", 0, 0, "m'en prends à/t'en prends à/s'en prend à/nous en prenons à/vous en prenez à/s'en prennent à"},
        {"s'en prendre à", 0, 4, "m'en suis pris à/t'en es pris à/s'en est pris à/nous en sommes pris à/vous en êtes pris à/s'en sont pris à"},
        {"s'en prendre à", 5, 0, "-/prends-t'en à/-/prenons-nous-en à/prenez-vous-en à/-"},
        {"s'en retourner", 0, 0, "m'en retourne/t'en retournes/s'en retourne/nous en retournons/vous en retournez/s'en retournent"},
        {"s'en retourner", 0, 4, "m'en suis retourné/t'en es retourné/s'en est retourné/nous en sommes retournés/vous en êtes retournés/s'en sont retournés"},
        {"s'en retourner", 5, 0, "-/retourne-t'en/-/retournons-nous-en/retournez-vous-en/-"},
        {"s'en sortir", 0, 0, "m'en sors/t'en sors/s'en sort/nous en sortons/vous en sortez/s'en sortent"},
        {"s'en sortir", 0, 2, "m'en sortirai/t'en sortiras/s'en sortira/nous en sortirons/vous en sortirez/s'en sortiront"},
        {"s'en tenir à", 0, 0, "m'en tiens à/t'en tiens à/s'en tient à/nous en tenons à/vous en tenez à/s'en tiennent à"},
        {"s'en occuper", 0, 0, "m'en occupe/t'en occupes/s'en occupe/nous en occupons/vous en occupez/s'en occupent"},
        {"s'en apercevoir", 0, 4, "m'en suis aperçu/t'en es aperçu/s'en est aperçu/nous en sommes aperçus/vous en êtes aperçus/s'en sont aperçus"},
        {"s'en douter", 1, 0, "m'en doute/t'en doutes/s'en doute/nous en doutions/vous en doutiez/s'en doutent"},
        {"s'en rendre compte", 0, 0, "m'en rends compte/t'en rends compte/s'en rend compte/nous en rendons compte/vous en rendez compte/s'en rendent compte"},
        // "en" belongs to the verb only before a blank.
        {"s'enfuir", 0, 0, "m'enfuis/t'enfuis/s'enfuit/nous enfuyons/vous enfuyez/s'enfuient"},
        {"s'entendre", 5, 0, "-/entends-toi/-/entendons-nous/entendez-vous/-"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(conjugate(c.verb)) << c.verb;
        EXPECT_EQ(row(c.mode, c.tense), c.forms) << c.verb;
    }

    // As with every reflexive verb, the passive gives the active forms.
    showMessages = true;
    ASSERT_TRUE(conjugateVoice("s'en aller", true));
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(form(0, 0, 0), "m'en vais");
}

// The pattern object of s'en aller holds the auxiliary without pronoun, as
// for every reflexive verb; the table's lines put "en" after the pronoun.
TEST_F(FrenchClassesTest, PatternObjectOfAVerbWithEn)
{
    ASSERT_TRUE(conjugate("s'en aller"));
    EXPECT_EQ(u8(pattern().Description), "aller (irregular)");
    EXPECT_EQ(u8(pattern().Endings[0][4][3]), "sommes ");
    EXPECT_EQ(u8(result().reflexiveParticle), "en");
    ASSERT_TRUE(conjugate("se laver"));
    EXPECT_TRUE(result().reflexiveParticle.isEmpty());
}


// The verbs the settings lists do not name, conjugated by the rule of
// their class; the look-alikes beside them keep their own forms.
class FrenchRowsTest : public FrenchClassesTest {};

// An -ir verb that [FINIR] does not name goes like finir unless it is one
// of the third group (partir, sentir, dormir, venir, cueillir, ...).
TEST_F(FrenchRowsTest, IrVerbsTheListDoesNotNameGoLikeFinir)
{
    expectRowCases({
        {"surinvestir", 0, 0, "surinvestis/surinvestis/surinvestit/surinvestissons/surinvestissez/surinvestissent"},
        {"revomir", 0, 1, "revomissais/revomissais/revomissait/revomissions/revomissiez/revomissaient"},
        {"agonir", 1, 0, "agonisse/agonisses/agonisse/agonissions/agonissiez/agonissent"},
        {"resalir", 0, 0, "resalis/resalis/resalit/resalissons/resalissez/resalissent"},
        {"désengourdir", 5, 0, "-/désengourdis/-/désengourdissons/désengourdissez/-"},
        // The third group, by its endings and families.
        {"partir", 0, 0, "pars/pars/part/partons/partez/partent"},
        {"ressortir", 0, 0, "ressors/ressors/ressort/ressortons/ressortez/ressortent"},
        {"démentir", 0, 0, "démens/démens/dément/démentons/démentez/démentent"},
        {"consentir", 0, 1, "consentais/consentais/consentait/consentions/consentiez/consentaient"},
        {"endormir", 0, 0, "endors/endors/endort/endormons/endormez/endorment"},
        {"desservir", 0, 0, "dessers/dessers/dessert/desservons/desservez/desservent"},
        {"revêtir", 0, 0, "revêts/revêts/revêt/revêtons/revêtez/revêtent"},
        {"accueillir", 0, 0, "accueille/accueilles/accueille/accueillons/accueillez/accueillent"},
        {"tressaillir", 0, 0, "tressaille/tressailles/tressaille/tressaillons/tressaillez/tressaillent"},
        {"acquérir", 0, 0, "acquiers/acquiers/acquiert/acquérons/acquérez/acquièrent"},
        {"parcourir", 0, 0, "parcours/parcours/parcourt/parcourons/parcourez/parcourent"},
        {"découvrir", 0, 0, "découvre/découvres/découvre/découvrons/découvrez/découvrent"},
        {"fuir", 0, 0, "fuis/fuis/fuit/fuyons/fuyez/fuient"},
        {"obtenir", 0, 0, "obtiens/obtiens/obtient/obtenons/obtenez/obtiennent"},
        {"mourir", 0, 0, "meurs/meurs/meurt/mourons/mourez/meurent"},
        // bouillir's compounds follow it.
        {"rebouillir", 0, 0, "rebous/rebous/rebout/rebouillons/rebouillez/rebouillent"},
        // Listed second-group verbs that end like the third group.
        {"répartir", 0, 0, "répartis/répartis/répartit/répartissons/répartissez/répartissent"},
        {"asservir", 0, 0, "asservis/asservis/asservit/asservissons/asservissez/asservissent"},
    });
    ASSERT_TRUE(conjugate("resalir"));
    EXPECT_EQ(u8(result().conjugationGroup), "IR (finir)");
    EXPECT_EQ(form(3, 0), "resalissant");
}

// A listed second-group verb behind a prefix goes like its base, even
// where its ending is that of a third-group family (asservir, servir).
TEST_F(FrenchRowsTest, ListedSecondGroupVerbBehindAPrefix)
{
    expectRowCases({
        {"réasservir", 0, 0, "réasservis/réasservis/réasservit/réasservissons/réasservissez/réasservissent"},
        {"réasservir", 1, 0, "réasservisse/réasservisses/réasservisse/réasservissions/réasservissiez/réasservissent"},
        // Look-alikes of the third group, whose base the list does not name.
        {"resservir", 0, 0, "ressers/ressers/ressert/resservons/resservez/resservent"},
        {"desservir", 0, 1, "desservais/desservais/desservait/desservions/desserviez/desservaient"},
        {"ressortir", 0, 0, "ressors/ressors/ressort/ressortons/ressortez/ressortent"},
        {"repartir", 0, 0, "repars/repars/repart/repartons/repartez/repartent"},
        {"départir", 0, 0, "dépars/dépars/départ/départons/départez/départent"},
        {"redormir", 0, 0, "redors/redors/redort/redormons/redormez/redorment"},
    });
    ASSERT_TRUE(conjugate("réasservir"));
    EXPECT_EQ(u8(result().conjugationGroup), "IR (finir)");
    EXPECT_EQ(form(3, 0), "réasservissant");
}

// The stem vowel before a mute ending: é becomes è (futur and conditionnel
// keep é), a mute e becomes è, and -eler/-eter verbs double their l or t
// unless they or their base take è. Stems whose e is not mute keep it.
TEST_F(FrenchRowsTest, StemVowelBeforeAMuteEnding)
{
    expectRowCases({
        {"téléopérer", 0, 0, "téléopère/téléopères/téléopère/téléopérons/téléopérez/téléopèrent"},
        {"téléopérer", 0, 2, "téléopérerai/téléopéreras/téléopérera/téléopérerons/téléopérerez/téléopéreront"},
        {"triséquer", 1, 0, "trisèque/trisèques/trisèque/triséquions/triséquiez/trisèquent"},
        {"déprotéger", 0, 0, "déprotège/déprotèges/déprotège/déprotégeons/déprotégez/déprotègent"},
        {"prérégler", 5, 0, "-/prérègle/-/préréglons/préréglez/-"},
        {"resemer", 0, 0, "resème/resèmes/resème/resemons/resemez/resèment"},
        {"resemer", 0, 2, "resèmerai/resèmeras/resèmera/resèmerons/resèmerez/resèmeront"},
        {"souchever", 0, 0, "souchève/souchèves/souchève/souchevons/souchevez/souchèvent"},
        {"désempeser", 1, 0, "désempèse/désempèses/désempèse/désempesions/désempesiez/désempèsent"},
        {"reficeler", 0, 0, "reficelle/reficelles/reficelle/reficelons/reficelez/reficellent"},
        {"écolleter", 0, 2, "écolletterai/écolletteras/écollettera/écolletterons/écolletterez/écolletteront"},
        {"remarteler", 0, 0, "remartèle/remartèles/remartèle/remartelons/remartelez/remartèlent"},
        // Look-alikes.
        {"créer", 0, 0, "crée/crées/crée/créons/créez/créent"},
        {"grasseyer", 0, 0, "grasseye/grasseyes/grasseye/grasseyons/grasseyez/grasseyent"},
        {"interpeller", 0, 0, "interpelle/interpelles/interpelle/interpellons/interpellez/interpellent"},
        {"presser", 0, 0, "presse/presses/presse/pressons/pressez/pressent"},
        {"vexer", 0, 0, "vexe/vexes/vexe/vexons/vexez/vexent"},
        {"tweeter", 0, 0, "tweete/tweetes/tweete/tweetons/tweetez/tweetent"},
        {"drapeler", 0, 0, "drapelle/drapelles/drapelle/drapelons/drapelez/drapellent"},
        {"racheter", 0, 0, "rachète/rachètes/rachète/rachetons/rachetez/rachètent"},
        {"rejeter", 0, 0, "rejette/rejettes/rejette/rejetons/rejetez/rejettent"},
        {"céder", 0, 2, "céderai/céderas/cédera/céderons/céderez/céderont"},
        {"peigner", 0, 0, "peigne/peignes/peigne/peignons/peignez/peignent"},
    });
}

// Verbs of their own: the ones the language uses in a few forms have "-"
// in every cell it lacks, and the compound tenses follow the participle.
TEST_F(FrenchRowsTest, DefectiveAndSingleVerbs)
{
    expectRowCases({
        {"éclore", 0, 0, "éclos/éclos/éclot/-/-/éclosent"},
        {"enclore", 0, 0, "enclos/enclos/enclot/enclosons/enclosez/enclosent"},
        {"enclore", 5, 0, "-/enclos/-/enclosons/enclosez/-"},
        {"clore", 0, 0, "clos/clos/clôt/-/-/closent"},
        {"clore", 5, 0, "-/clos/-/-/-/-"},
        {"éclore", 5, 0, "-/éclos/-/-/-/-"},
        {"foutre", 0, 0, "fous/fous/fout/foutons/foutez/foutent"},
        {"foutre", 0, 3, "-/-/-/-/-/-"},
        {"battre", 0, 0, "bats/bats/bat/battons/battez/battent"},
        {"mécroire", 0, 0, "mécrois/mécrois/mécroit/mécroyons/mécroyez/mécroient"},
        {"ouïr", 0, 0, "ois/ois/oit/oyons/oyez/oient"},
        {"ouïr", 0, 3, "ouïs/ouïs/ouït/ouïmes/ouïtes/ouïrent"},
        {"amuïr", 0, 0, "amuïs/amuïs/amuït/amuïssons/amuïssez/amuïssent"},
        {"amuïr", 0, 3, "amuïs/amuïs/amuït/amuïmes/amuïtes/amuïrent"},
        {"seoir", 0, 0, "-/-/sied/-/-/siéent"},
        {"seoir", 0, 2, "-/-/siéra/-/-/siéront"},
        {"seoir", 0, 4, "-/-/-/-/-/-"},
        {"messeoir", 1, 0, "-/-/messiée/-/-/messiéent"},
        {"rassoir", 0, 0, "rassieds, rassois/rassieds, rassois/rassied, rassoit/rasseyons, rassoyons/"
                          "rasseyez, rassoyez/rasseyent, rassoient"},
        {"sursoir", 0, 2, "sursoirai/sursoiras/sursoira/sursoirons/sursoirez/sursoiront"},
        {"chaloir", 0, 0, "-/-/chaut/-/-/-"},
        {"chaloir", 0, 4, "-/-/a chalu/-/-/-"},
        {"apparoir", 0, 0, "-/-/appert/-/-/-"},
        {"apparoir", 0, 1, "-/-/-/-/-/-"},
        {"quérir", 0, 0, "-/-/-/-/-/-"},
        {"revouloir", 0, 0, "reveux/reveux/reveut/revoulons/revoulez/reveulent"},
    });
    struct Participle {
        const char* verb;
        const char* present;
        const char* past;
    };
    const Participle participles[] = {
        {"ouïr", "oyant", "ouï"}, {"amuïr", "amuïssant", "amuï"}, {"seoir", "seyant", "-"},
        {"messeoir", "messéant", "-"}, {"assoir", "asseyant, assoyant", "assis"}, {"sursoir", "sursoyant", "sursis"},
        {"apparoir", "-", "-"}, {"férir", "-", "féru"}, {"issir", "-", "issu"}, {"mécroire", "mécroyant", "mécru"},
        {"ardre", "ardant", "ars"},
    };
    for (const Participle& p : participles) {
        ASSERT_TRUE(conjugate(p.verb)) << p.verb;
        EXPECT_EQ(form(3, 0), p.present) << p.verb;
        EXPECT_EQ(form(3, 1), p.past) << p.verb;
    }
}

// Verbs that have lost their simple tenses but live on in the participle
// and the compound tenses, in every person; a verb that lacks a person in
// every simple tense lacks it in the compound tenses too.
TEST_F(FrenchRowsTest, DefectiveVerbsWithTheirCompoundTenses)
{
    expectRowCases({
        {"occire", 0, 4, "ai occis/as occis/a occis/avons occis/avez occis/ont occis"},
        {"occire", 0, 0, "-/-/-/-/-/-"},
        {"dépourvoir", 0, 5, "avais dépourvu/avais dépourvu/avait dépourvu/avions dépourvu/aviez dépourvu/"
                             "avaient dépourvu"},
        {"dépourvoir", 0, 2, "-/-/-/-/-/-"},
        {"tistre", 0, 4, "ai tissu/as tissu/a tissu/avons tissu/avez tissu/ont tissu"},
        {"issir", 0, 4, "suis issu/es issu/est issu/sommes issus/êtes issus/sont issus"},
        {"issir", 0, 0, "-/-/-/-/-/-"},
        {"stupéfaire", 0, 4, "ai stupéfait/as stupéfait/a stupéfait/avons stupéfait/avez stupéfait/ont stupéfait"},
        {"stupéfaire", 0, 0, "-/-/stupéfait/-/-/-"},
        {"forfaire", 0, 4, "ai forfait/as forfait/a forfait/avons forfait/avez forfait/ont forfait"},
        {"forfaire", 0, 0, "forfais/forfais/forfait/-/-/-"},
        // Look-alikes: the participle alone, or the persons of the simple tenses.
        {"férir", 0, 4, "-/-/-/-/-/-"},
        {"forclore", 0, 4, "-/-/-/-/-/-"},
        {"bruire", 0, 4, "-/-/a bruit/-/-/ont bruit"},
        {"faire", 0, 4, "ai fait/as fait/a fait/avons fait/avez fait/ont fait"},
    });
}

} // namespace
