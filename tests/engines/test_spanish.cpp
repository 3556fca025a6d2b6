// The Spanish engine: whole tables of a spread of verbs, the rules one by
// one, reflexive and passive forms, messages, settings lists, accessors and
// the pattern data.
#include "appcore/helpfiles.h"
#include "appcore/verbset.h"
#include "engines/spanish.h"
#include "platform/paths.h"
#include "tests/engines/engine_fixture.h"

#include <QMap>

namespace {

using SpanishEngine = EngineTest<lgSpa>;

// Every form of a spread of verbs that covers each rule, checked by hand
// against the standard conjugation tables: regular groups, spelling and stem
// changes of every list, whole irregular verbs, families, irregular
// participles, reflexive verbs and a complement.
TEST_F(SpanishEngine, FullTablesOfTheSpread)
{
    QFile file(TestEnv::sourceDir() + QStringLiteral("/tests/engines/fixtures/spa/forms.tsv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QMap<QString, QStringList> expected;
    QStringList order;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty()) continue;
        const QString text = QString::fromUtf8(line);
        const QString verb = text.section(QLatin1Char('\t'), 0, 0);
        if (!expected.contains(verb)) order << verb;
        expected[verb] << text;
    }
    ASSERT_GE(order.size(), 50);
    for (const QString& verb : order) {
        ASSERT_TRUE(conjugateAs(verb, voiceOf(buildPassive), false, false, true)) << u8(verb);
        QStringList got;
        for (int m = 0; m < ModeCount; ++m)
            for (int t = 0; t < TenseCount; ++t) {
                if (tenseNames()[m][t].isEmpty()) continue;
                for (int p = 0; p < PersonCount; ++p)
                    got << verb + QStringLiteral("\t%1\t%2\t%3\t").arg(m).arg(t).arg(p) + engine->form(m, t, p);
            }
        ASSERT_EQ(got.size(), expected[verb].size()) << u8(verb);
        for (int i = 0; i < got.size(); ++i) EXPECT_EQ(u8(got[i]), u8(expected[verb][i]));
    }
}

struct FormCase {
    const char* verb;
    TMode mode;
    TTense tense;
    TPerson person;
    const char* form;
};

TEST_F(SpanishEngine, RulesFormByForm)
{
    static const FormCase cases[] = {
        // regular groups and the -er stems in a
        {"hablar", 1, 1, 3, "habláramos, hablásemos"}, {"hablar", 3, 0, 0, "hablante"}, {"comer", 3, 0, 0, "comente"},
        {"blaer", 0, 3, 1, "blaíste"}, {"blaer", 0, 3, 4, "blaísteis"}, {"comer", 0, 3, 1, "comiste"},
        // ending patterns and their combinations with the lists
        {"buscar", 0, 3, 0, "busqué"}, {"trocar", 0, 0, 0, "trueco"}, {"trocar", 1, 0, 0, "trueque"},
        {"rogar", 1, 0, 0, "ruegue"}, {"fregar", 0, 0, 0, "friego"}, {"fregar", 1, 0, 3, "freguemos"},
        {"empezar", 1, 0, 0, "empiece"}, {"empezar", 0, 3, 0, "empecé"}, {"avergonzar", 0, 0, 0, "avergüenzo"},
        {"enraizar", 0, 0, 0, "enraízo"}, {"enraizar", 0, 3, 0, "enraicé"}, {"mecer", 0, 0, 0, "mezo"},
        {"cocer", 0, 0, 1, "cueces"}, {"zurcir", 0, 0, 0, "zurzo"}, {"elegir", 3, 1, 0, "elegido"},
        {"distinguir", 0, 0, 0, "distingo"}, {"delinquir", 0, 0, 0, "delinco"}, {"freír", 3, 1, 0, "freído, frito"},
        {"argüir", 0, 0, 0, "arguyo"}, {"argüir", 0, 3, 0, "argüí"}, {"rehusar", 0, 0, 0, "rehúso"},
        {"ceñir", 0, 3, 2, "ciñó"}, {"ceñir", 4, 0, 0, "ciñendo"}, {"henchir", 0, 3, 2, "hinchió"},
        {"bullir", 0, 3, 5, "bulleron"}, {"bullir", 4, 0, 0, "bullendo"}, {"gruñir", 1, 1, 0, "gruñera, gruñese"},
        {"plañir", 0, 3, 2, "plañó"}, {"plañir", 1, 1, 3, "plañéramos, plañésemos"}, {"gañir", 4, 0, 0, "gañendo"},
        {"empeller", 0, 3, 5, "empelleron"}, {"plañirse", 4, 0, 2, "plañéndose"}, {"atañer", 0, 3, 2, "atañó"},
        {"volver", 3, 1, 0, "vuelto"}, {"disolver", 0, 0, 0, "disuelvo"}, {"fosforescer", 0, 0, 0, "fosforezco"},
        // families
        {"obtener", 5, 0, 1, "obtén"}, {"componer", 5, 0, 1, "compón"}, {"componer", 3, 1, 0, "compuesto"},
        {"prevenir", 5, 0, 1, "prevén"}, {"intervenir", 5, 0, 1, "intervén"}, {"venir", 5, 0, 1, "ven"},
        {"bendecir", 3, 1, 0, "bendecido"}, {"bendecir", 0, 2, 0, "bendeciré"}, {"predecir", 3, 1, 0, "predicho"},
        {"satisfacer", 0, 3, 2, "satisfizo"}, {"satisfacer", 5, 0, 1, "satisfaz, satisface"}, {"licuefacer", 3, 1, 0, "licuefacto"},
        {"abstraer", 3, 1, 0, "abstraído"}, {"distraer", 3, 1, 0, "distraído"}, {"oir", 0, 0, 0, "oigo"},
        {"reunir", 0, 0, 0, "reúno"}, {"desunir", 0, 0, 0, "desuno"}, {"prohibir", 0, 0, 0, "prohíbo"},
        {"exhibir", 0, 0, 0, "exhibo"}, {"adquirir", 0, 0, 0, "adquiero"}, {"discernir", 0, 0, 0, "discierno"},
        {"roer", 0, 0, 0, "roo, roigo"}, {"yacer", 5, 0, 1, "yace, yaz"}, {"tañer", 4, 0, 0, "tañendo"},
        {"roer", 1, 0, 3, "roamos, roigamos"}, {"roerse", 5, 0, 2, "róase, róigase"}, {"corroer", 0, 3, 2, "corroyó"},
        {"imprimir", 3, 1, 0, "imprimido, impreso"}, {"suprimir", 3, 1, 0, "suprimido"}, {"desandar", 0, 3, 0, "desanduve"},
        // whole verbs and participles, with the corrected spellings
        {"dar", 0, 3, 2, "dio"}, {"ver", 0, 3, 2, "vio"}, {"ver", 0, 3, 0, "vi"}, {"prever", 0, 3, 2, "previó"},
        {"prever", 0, 3, 0, "preví"}, {"prever", 0, 0, 5, "prevén"}, {"prever", 3, 1, 0, "previsto"},
        {"embaír", 0, 3, 2, "embayó"}, {"embaír", 0, 0, 0, "-"}, {"embaír", 0, 0, 4, "embaís"}, {"haber", 5, 0, 1, "-"},
        {"propender", 3, 1, 0, "propendido"}, {"absorber", 3, 1, 0, "absorbido"},
        {"recluir", 3, 1, 0, "recluido"}, {"romper", 0, 4, 0, "he roto"}, {"ir", 0, 2, 0, "iré"}, {"ir", 5, 0, 3, "vamos, vayamos"},
        {"erguir", 0, 0, 0, "yergo, irgo"}, {"ser", 3, 0, 0, "ente"},
        // single-syllable forms take no accent; sonriáis and envié are not single syllables
        {"criar", 0, 3, 0, "crie"}, {"criar", 0, 3, 2, "crio"}, {"guiar", 0, 0, 4, "guiais"}, {"fiar", 1, 0, 4, "fieis"},
        {"criarse", 0, 3, 0, "me crie"}, {"enviar", 0, 3, 0, "envié"}, {"huir", 0, 3, 0, "hui"}, {"huir", 0, 0, 4, "huis"},
        {"construir", 0, 0, 4, "construís"}, {"reír", 0, 3, 2, "rio"}, {"freír", 1, 0, 4, "friais"},
        {"sonreír", 0, 3, 2, "sonrió"}, {"sonreír", 1, 0, 4, "sonriáis"},
        // single verbs and list entries
        {"erguir", 1, 0, 3, "irgamos"}, {"erguir", 5, 0, 3, "irgamos"}, {"henchir", 4, 0, 0, "hinchiendo"},
        {"podrir", 0, 0, 0, "pudro"}, {"podrir", 1, 1, 0, "pudriera, pudriese"}, {"podrir", 3, 1, 0, "podrido"},
        {"balbucir", 0, 0, 0, "balbuzco"}, {"desfavorecer", 0, 0, 0, "desfavorezco"}, {"estregar", 0, 0, 0, "estriego"},
        {"desollar", 0, 0, 0, "desuello"}, {"preconcebir", 0, 3, 2, "preconcibió"},
        // reflexive verbs: pronouns before the verb, attached with their accents
        {"lavarse", 0, 0, 0, "me lavo"}, {"lavarse", 1, 1, 0, "me lavara, me lavase"}, {"lavarse", 5, 0, 1, "lávate"},
        {"lavarse", 5, 0, 2, "lávese"}, {"lavarse", 5, 0, 3, "lavémonos"}, {"lavarse", 5, 0, 4, "lavaos"},
        {"lavarse", 5, 0, 5, "lávense"}, {"lavarse", 4, 0, 2, "lavándose"}, {"lavarse", 4, 1, 2, "habiéndose lavado"},
        {"irse", 5, 0, 4, "idos"}, {"irse", 5, 0, 3, "vámonos, vayámonos"}, {"irse", 5, 0, 1, "vete"},
        {"ponerse", 5, 0, 1, "ponte"}, {"ponerse", 4, 0, 2, "poniéndose"}, {"proponerse", 5, 0, 1, "proponte"},
        {"oponerse", 5, 0, 1, "oponte"}, {"avenirse", 5, 0, 1, "avente"}, {"mantenerse", 5, 0, 1, "mantente"},
        {"darse", 5, 0, 2, "dese"}, {"estarse", 5, 0, 1, "estate"}, {"hacerse", 5, 0, 1, "hazte"},
        {"satisfacerse", 5, 0, 1, "satisfazte, satisfácete"}, {"vestirse", 5, 0, 4, "vestíos"}, {"dormirse", 5, 0, 4, "dormíos"},
        {"divertirse", 5, 0, 1, "diviértete"}, {"aburrirse", 5, 0, 4, "aburríos"}, {"reunirse", 5, 0, 4, "reuníos"},
        {"escribirse", 5, 0, 4, "escribíos"}, {"reírse", 5, 0, 1, "ríete"}, {"reírse", 5, 0, 4, "reíos"},
        {"oírse", 5, 0, 2, "óigase"}, {"caerse", 5, 0, 2, "cáigase"}, {"averiguarse", 5, 0, 1, "averíguate"},
        {"sentarse", 5, 0, 1, "siéntate"}, {"moverse", 5, 0, 4, "moveos"},
        // complement
        {"lavarse las manos", 5, 0, 1, "lávate las manos"}, {"lavarse las manos", 3, 1, 0, "lavado las manos"},
        {"hablar mucho", 1, 1, 0, "hablara mucho, hablase mucho"}, {"tener que", 0, 0, 0, "tengo que"},
    };
    for (const FormCase& c : cases)
        EXPECT_EQ(formOf(c.verb, c.mode, c.tense, c.person), c.form)
            << c.verb << " (" << c.mode << "," << c.tense << "," << c.person << ")";
}

TEST_F(SpanishEngine, ModelNamesOfThePasses)
{
    static const std::pair<const char*, const char*> cases[] = {
        {"hablar", "-"},          {"romper", "-"},           {"ser", "ser"},          {"aburrirse", "aburrir"},
        {"aburrir", "-"},         {"ver", "ver (1)"},        {"prever", "~ver (2)"},  {"obtener", "~tener"},
        {"tener", "~tener"},      {"satisfacer", "~facer"},  {"bendecir", "~decir (2)"}, {"decir", "~decir"},
        {"empezar", "~zar, ~e+ar"}, {"fregar", "~gar, ~e+ar"}, {"trocar", "~car, ~o+ar"}, {"conocer", "~a/e/ocer"},
        {"volver", "~olver, ~o+er"}, {"cocer", "~cer, ~o+er"}, {"elegir", "~gir, ~e+ir (1)"},
        {"seguir", "~guir, ~e+ir (1)"}, {"sentir", "~e+ir (2)"}, {"dormir", "~o+ir"}, {"bullir", "~u+ir"}, {"plañir", "~tañer"}, {"empeller", "~tañer"},
        {"actuar", "~uar"},       {"construir", "~uir/üir"}, {"reír", "~eír"},         {"enviar", "~i+ar"},
        {"unir", "-"},            {"exhibir", "-"}};
    for (const auto& [verb, model] : cases) {
        ASSERT_TRUE(conjugateAs(QString::fromUtf8(verb), voiceOf(buildPassive), false, false, true)) << verb;
        EXPECT_EQ(u8(result().irregularModel), model) << verb;
    }
    conjugateAs(QStringLiteral("hablar"), voiceOf(buildPassive), false, false, true);
    EXPECT_EQ(u8(result().conjugationGroup), "AR");
    EXPECT_EQ(u8(engine->specials(QStringLiteral("hablar"))), "-");
    conjugateAs(QStringLiteral("ser"), voiceOf(buildPassive), false, false, true);
    EXPECT_EQ(u8(engine->specials(QStringLiteral("ser"))), "irregular verb");
    conjugateAs(QStringLiteral("obtener"), voiceOf(buildPassive), false, false, true);
    EXPECT_EQ(u8(engine->specials(QStringLiteral("obtener"))), "~tener");
}

TEST_F(SpanishEngine, MarksFollowTheIrregularCells)
{
    conjugateAs(QStringLiteral("hablar"), voiceOf(buildPassive), false, false, true);
    for (const auto& r : result().irregularMarks)
        for (bool m : r) EXPECT_FALSE(m);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(result().irregularMarksNonFinite[i]);

    conjugateAs(QStringLiteral("romper"), voiceOf(buildPassive), false, false, true);
    EXPECT_TRUE(result().irregularMarksNonFinite[nfPastParticiple]);
    EXPECT_FALSE(result().irregularMarks[slPerfecto][0]);   // compounds show through the participle

    conjugateAs(QStringLiteral("pensar"), voiceOf(buildPassive), false, false, true);
    EXPECT_TRUE(result().irregularMarks[slPresente][0]);
    EXPECT_FALSE(result().irregularMarks[slPresente][3]);
    EXPECT_TRUE(result().irregularMarks[slImperativo][1]);

    conjugateAs(QStringLiteral("haber"), voiceOf(buildPassive), false, false, true);
    for (bool m : result().irregularMarks[slImperativo]) EXPECT_FALSE(m);   // "-" cells carry no mark
    EXPECT_TRUE(result().irregularMarks[slPresente][0]);
    // nor do those of a verb that gives no order, though its model marks them
    for (const char* verb : {"tener que", "poder"}) {
        conjugateAs(QString::fromUtf8(verb), voiceOf(buildPassive), false, false, true);
        for (bool m : result().irregularMarks[slImperativo]) EXPECT_FALSE(m) << verb;
        EXPECT_TRUE(result().irregularMarks[slPresente][0]) << verb;
    }
    conjugateAs(QStringLiteral("tener"), voiceOf(buildPassive), false, false, true);
    EXPECT_TRUE(result().irregularMarks[slImperativo][1]);
}

// Only the families of imprimir, freír and proveer have two participles,
// in their own cell and after haber and ser; of the other verbs with a short
// form beside the regular participle the short one is an adjective (está
// despierto) and stands in no cell.
TEST_F(SpanishEngine, TwoParticiplesOnlyInTheFamiliesOfImprimirFreirProveer)
{
    static const FormCase active[] = {
        {"despertar", 3, 1, 0, "despertado"}, {"despertar", 0, 4, 2, "ha despertado"},
        {"soltar", 0, 5, 0, "había soltado"}, {"limpiar", 2, 1, 5, "habrían limpiado"},
        {"elegir", 1, 3, 0, "hubiera elegido, hubiese elegido"}, {"bendecir", 0, 4, 0, "he bendecido"},
        {"abstraer", 0, 6, 3, "habremos abstraído"}, {"prender", 1, 2, 4, "hayáis prendido"},
        {"despertar", 4, 1, 0, "habiendo despertado"}, {"despertarse", 4, 1, 2, "habiéndose despertado"},
        {"despertarse", 0, 4, 0, "me he despertado"}, {"secar bien", 0, 4, 2, "ha secado bien"},
        {"imprimir", 0, 4, 0, "he imprimido, he impreso"}, {"reimprimir", 0, 4, 2, "ha reimprimido, ha reimpreso"},
        {"freír", 0, 4, 2, "ha freído, ha frito"}, {"sofreír", 0, 5, 2, "había sofreído, había sofrito"},
        {"proveer", 0, 4, 2, "ha proveído, ha provisto"}, {"romper", 0, 4, 2, "ha roto"},
        {"desproveer", 0, 4, 2, "ha desproveído, ha desprovisto"},
    };
    for (const FormCase& c : active) {
        ASSERT_TRUE(conjugateAs(QString::fromUtf8(c.verb), voiceOf(buildPassive), false, false, true)) << c.verb;
        EXPECT_EQ(u8(engine->form(c.mode, c.tense, c.person)), c.form) << c.verb;
    }
    // The pattern window still finds haber before the participle.
    ASSERT_TRUE(conjugate("despertar"));
    EXPECT_EQ(u8(pattern().Endings[0][4][0]), "he ");

    buildPassive = true;
    static const FormCase passive[] = {
        {"despertar", 0, 0, 3, "somos despertados"}, {"despertar", 0, 4, 0, "he sido despertado"},
        {"despertar", 3, 1, 0, "sido despertado"}, {"despertar", 4, 1, 0, "habiendo sido despertado"},
        {"fijar", 1, 1, 5, "fueran fijados, fuesen fijados"},
        {"imprimir", 0, 0, 2, "es imprimido, es impreso"}, {"freír", 0, 4, 2, "ha sido freído, ha sido frito"},
    };
    for (const FormCase& c : passive) {
        ASSERT_TRUE(conjugateAs(QString::fromUtf8(c.verb), voiceOf(buildPassive), false, false, true)) << c.verb;
        EXPECT_EQ(u8(engine->form(c.mode, c.tense, c.person)), c.form) << c.verb;
    }
}

TEST_F(SpanishEngine, PassiveWithSerAgrees)
{
    buildPassive = true;
    ASSERT_TRUE(conjugateAs(QStringLiteral("amar"), voiceOf(buildPassive), false, false, false));
    EXPECT_TRUE(buildPassive);
    EXPECT_EQ(row(0, 0), "soy amada/eres amada/es amada/somos amadas/sois amadas/son amadas");
    EXPECT_EQ(u8(engine->form(1, 1, 0)), "fuera amada, fuese amada");
    EXPECT_EQ(u8(engine->form(0, 4, 0)), "he sido amada");
    EXPECT_EQ(row(5, 0), "-/sé amada/sea amada/seamos amadas/sed amadas/sean amadas");
    EXPECT_EQ(u8(result().gerund), "siendo amada");
    EXPECT_EQ(u8(result().presentParticiple), "-");
    EXPECT_EQ(u8(result().pastParticiple), "sido amada");
    EXPECT_EQ(u8(result().compoundGerund), "habiendo sido amada");

    ASSERT_TRUE(conjugateAs(QStringLiteral("amar mucho"), voiceOf(buildPassive), false, false, true));
    EXPECT_EQ(u8(result().presentParticiple), "- mucho");

    // A reflexive verb is never passive: the hint, then the active forms.
    ASSERT_TRUE(conjugateAs(QStringLiteral("Lavarse"), voiceOf(buildPassive), false, true, true));
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().startsWith(QStringLiteral("The current verb (lavarse) is a reflexive verb.")));
    EXPECT_EQ(u8(engine->form(0, 0, 0)), "me lavo");
    EXPECT_TRUE(buildPassive);
}

// The participle in the gerunds agrees with the plural persons, as in every
// other passive form; the gerund without a participle stays one form.
TEST_F(SpanishEngine, GerundOfThePluralPersonsAgrees)
{
    expectVoiceRows({
        {"ver", true, true, 4, 0, "siendo visto/siendo visto/siendo visto/siendo vistos/siendo vistos/siendo vistos"},
        {"ver", true, false, 4, 1, "habiendo sido vista/habiendo sido vista/habiendo sido vista/"
                                   "habiendo sido vistas/habiendo sido vistas/habiendo sido vistas"},
        {"imprimir", true, true, 4, 0, "siendo imprimido, siendo impreso/siendo imprimido, siendo impreso/"
                                       "siendo imprimido, siendo impreso/siendo imprimidos, siendo impresos/"
                                       "siendo imprimidos, siendo impresos/siendo imprimidos, siendo impresos"},
        // Look-alikes that keep one form for every person.
        {"ver", false, true, 4, 0, "viendo/viendo/viendo/viendo/viendo/viendo"},
        {"ver", false, false, 4, 1, "habiendo visto/habiendo visto/habiendo visto/habiendo visto/habiendo visto/habiendo visto"},
        {"lavarse", true, false, 4, 0, "lavándome/lavándote/lavándose/lavándonos/lavándoos/lavándose"},
        {"lavarse las manos", false, true, 4, 1, "habiéndome lavado las manos/habiéndote lavado las manos/"
                                                 "habiéndose lavado las manos/habiéndonos lavado las manos/"
                                                 "habiéndoos lavado las manos/habiéndose lavado las manos"},
        {"ir", true, true, 4, 0, "yendo/yendo/yendo/yendo/yendo/yendo"},
    });
    // The table's single cell keeps the singular.
    ASSERT_TRUE(conjugateVoice("ver", true));
    EXPECT_EQ(u8(result().gerund), "siendo visto");
    EXPECT_EQ(u8(result().compoundGerund), "habiendo sido visto");
}

TEST_F(SpanishEngine, EmptyAndUnknownVerbsLeaveTheFormsBefore)
{
    ASSERT_TRUE(conjugateAs(QStringLiteral("hablar"), voiceOf(buildPassive), false, false, true));
    EXPECT_FALSE(conjugateAs(QString(), voiceOf(buildPassive), false, false, true));
    EXPECT_FALSE(conjugateAs(QStringLiteral("xyz"), voiceOf(buildPassive), false, false, true));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(u8(engine->form(0, 0, 0)), "hablo");   // the last verb's forms stay
    EXPECT_EQ(u8(result().irregularModel), "-");
}

TEST_F(SpanishEngine, SettingsListsSwitchTheStemChanges)
{
    EXPECT_EQ(spanishData().sectionCounts[secEAr], spanishData().sectionLists[secEAr].size());
    EXPECT_TRUE(spanishData().sectionLists[secEAr].contains(QStringLiteral("pensar")));
    EXPECT_TRUE(spanishData().sectionLists[secAeoCer].contains(QStringLiteral("conocer")));
    for (int s = 0; s < SectionCountSpa; ++s) EXPECT_GT(spanishData().sectionCounts[s], 0) << s;

    // A file without a list: the verb is conjugated as regular.
    loadSettings(QStringLiteral("[E_AR]\r\n[O_AR]\r\ncontar\r\n"));
    EXPECT_EQ(spanishData().sectionCounts[secEAr], 0);
    EXPECT_EQ(spanishData().sectionCounts[secOAr], 1);
    EXPECT_EQ(formOf("pensar", 0, 0, 0), "penso");
    EXPECT_EQ(formOf("contar", 0, 0, 0), "cuento");

    // No file: the lists installed with the program stand in.
    QFile::remove(env.dataDir() + QStringLiteral("/flexoro_settings.spa"));
    procLoadSettingsSpa();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().startsWith(QStringLiteral("Couldn't load file:")));
    EXPECT_GT(spanishData().sectionCounts[secOAr], 1);
    EXPECT_EQ(formOf("pensar", 0, 0, 0), "pienso");
    EXPECT_EQ(formOf("contar", 0, 0, 0), "cuento");
}

TEST_F(SpanishEngine, AccentsForEncliticPronouns)
{
    static const std::tuple<const char*, const char*, bool, const char*> cases[] = {
        {"-", "te", true, "-"},          {"sienta", "te", true, "siéntate"}, {"limpia", "te", true, "límpiate"},
        {"da", "te", true, "date"},      {"oí", "os", true, "oíos"},         {"abre", "te", true, "ábrete"},
        {"abra", "se", true, "ábrase"},  {"lavemos", "nos", true, "lavémonos"}, {"lavad", "os", false, "lavaos"},
        {"lavando", "se", true, "lavándose"}, {"vamos / vayamos", "nos", true, "vámonos / vayámonos"},
        {"opón", "te", true, "oponte"}, {"rehaz", "te", true, "rehazte"},   {"oiga", "se", true, "óigase"},
        {"averigua", "te", true, "averíguate"}, {"traiga", "se", true, "tráigase"}, {"esté", "se", true, "estese"}};
    for (const auto& [f, pronoun, accent, expected] : cases)
        EXPECT_EQ(u8(funcAttachEncliticSpa(QString::fromUtf8(f), QString::fromUtf8(pronoun), accent)), expected) << f;
    EXPECT_EQ(u8(funcAccentStressSpa(QStringLiteral("peina"))), "péina");
    EXPECT_EQ(u8(funcAccentStressSpa(QStringLiteral("vesti"))), "vésti");
    EXPECT_EQ(u8(funcAccentStressSpa(QStringLiteral("ve"))), "ve");
}

TEST_F(SpanishEngine, AccessorsAndCaptions)
{
    EXPECT_EQ(u8(modeNames()[0]), "Indicativo");
    EXPECT_EQ(u8(tenseNames()[0][3]), "Pretérito Indefinido");
    EXPECT_EQ(u8(tenseNames()[4][1]), "Gerundio Perfecto");
    EXPECT_TRUE(tenseNames()[1][4].isEmpty());
    EXPECT_TRUE(modeNames()[6].isEmpty());
    EXPECT_EQ(u8(spanishData().modelVerbs[23]), "entrever");
    EXPECT_EQ(u8(spanishData().modelEndings[44]), "zar");

    conjugateAs(QStringLiteral("hablar"), voiceOf(buildPassive), false, false, true);
    EXPECT_EQ(u8(engine->form(3, 0, 4)), "hablante");
    EXPECT_EQ(u8(engine->form(5, 0, 0)), "-");
    EXPECT_EQ(u8(engine->form(1, 4, 0)), "");
    EXPECT_EQ(u8(engine->form(6, 0, 0)), "");
    EXPECT_EQ(u8(funcGetPronounSpa(QString(), 0, 3, false)), "(nosotras) ");
    EXPECT_EQ(u8(funcGetPronounSpa(QString(), 1, 1, true)), "(tú) ");
    EXPECT_EQ(u8(funcGetPronounSpa(QString(), 4, 0, true)), "");
}

TEST_F(SpanishEngine, PatternDataForThePatternWindow)
{
    // The pattern object, built with the conjugation that asks for it.
    ASSERT_TRUE(conjugate("hablar"));
    EXPECT_EQ(u8(pattern().Description), "AR");
    EXPECT_EQ(u8(pattern().Endings[0][0][4]), "áis");
    EXPECT_EQ(u8(pattern().Endings[1][1][0]), "ara / hablase");
    EXPECT_EQ(u8(pattern().Endings[0][4][0]), "he ");
    EXPECT_EQ(u8(pattern().IrregularForms[3][1][5]), "hablado");
    EXPECT_TRUE(pattern().IrregularForms[0][0][0].isEmpty());

    ASSERT_TRUE(conjugate("ser"));
    EXPECT_EQ(u8(pattern().Description), "ser (irregular)");
    EXPECT_EQ(u8(pattern().IrregularForms[0][0][0]), "soy");
    EXPECT_EQ(u8(pattern().Endings[0][0][4]), "éis");

    ASSERT_TRUE(conjugate("lavarse las manos"));
    EXPECT_EQ(u8(pattern().Endings[0][0][0]), "o");
    EXPECT_EQ(u8(result().patternKey), "lavarse");

    buildPassive = true;
    ASSERT_TRUE(conjugate("amar"));
    EXPECT_EQ(u8(pattern().Endings[0][0][0]), "soy");
    EXPECT_EQ(u8(pattern().Endings[1][1][0]), "fuera/fuese");
    EXPECT_EQ(u8(pattern().Endings[0][4][0]), "he sido");
    EXPECT_EQ(u8(pattern().Endings[4][1][0]), "habiendo sido");
    EXPECT_TRUE(pattern().Endings[3][0][0].isEmpty());
}

// The verb-table help page of each kind of verb exists in both UI languages:
// the engine's model name leads through the page rule to a context number
// and from there to a page of the help folder.
TEST_F(SpanishEngine, EveryVerbLeadsToItsHelpPage)
{
    setHelpDirectory(TestEnv::sourceDir() + QStringLiteral("/help"));
    static const std::pair<const char*, const char*> cases[] = {
        {"hablar", "index.html#ar"},           {"vivir", "index.html#ir"},
        {"pensar", "stem.html#earx"},          {"empezar", "stem.html#earx"},
        {"pedir", "stem.html#eirx1"},          {"sentir", "stem.html#eirx2"},
        {"bullir", "stem.html#uirx"},          {"conocer", "spelling.html#ocer"},
        {"parecer", "spelling.html#ecer"},     {"buscar", "spelling.html#car"},
        {"reír", "spelling.html#eir"},         {"construir", "spelling.html#uir"},
        {"resolver", "stem.html#oerx"},        {"ser", "irregular.html#v_ser"},
        {"ir", "irregular.html#v_ir2"},        {"decir", "irregular.html#v_decir1"},
        {"predecir", "irregular.html#v_decir2"}, {"obtener", "irregular.html#v_tener"},
        {"oír", "irregular.html#v_oir"},       {"tañer", "irregular.html#v_taner"},
        {"ver", "irregular.html#v_ver1"},      {"prever", "irregular.html#v_ver2"},
        {"gañir", "irregular.html#v_taner"},   {"embaír", "irregular.html#v_embair"}, {"satisfacer", "irregular.html#v_facer"}};
    for (bool german : {true, false}) {
        THelpFile file;
        ASSERT_TRUE(file.load(verbtableHelpName(lgSpa, german)));
        for (int n = 2001; n <= 2080; ++n) EXPECT_FALSE(file.pageForContext(n).isEmpty()) << n;
        EXPECT_EQ(file.pageForContext(1008), QStringLiteral("reflexive.html"));
        EXPECT_EQ(file.pageForContext(1010), QStringLiteral("passive.html"));
        for (const auto& [verb, page] : cases) {
            const QString v = QString::fromUtf8(verb);
            ASSERT_TRUE(conjugateAs(v, voiceOf(buildPassive), false, false, true)) << verb;
            TTopicFacts facts;
            facts.verb = v;
            facts.patternKey = result().patternKey;
            facts.conjugationGroup = result().conjugationGroup;
            facts.specials = engine->specials(v);
            const QString topic = funcPatternPage(lgSpa, facts);
            EXPECT_EQ(u8(file.pageForContext(funcGetHelpContextSpa(QStringLiteral("IDH_spa_") + topic))), page) << verb;
        }
    }
    setHelpDirectory(QString());
}

} // namespace

// A modal verb, and tener or haber with "que", give no order of their own:
// their imperative is empty ("ten que" is no Spanish), as dovere's is; nor
// do ocurrir, costar and nacer. The verbs behind them, the
// verbs built on them and the expressions with another complement keep
// theirs.
TEST_F(SpanishEngine, ModalVerbsAndTenerQueHaveNoImperative)
{
    expectRowCases({
        {"tener que", 5, 0, "-/-/-/-/-/-"},
        {"haber que", 5, 0, "-/-/-/-/-/-"},
        {"poder", 5, 0, "-/-/-/-/-/-"},
        {"deber", 5, 0, "-/debe/deba/debamos/debed/deban"},   // no debas nada a nadie
        {"soler", 5, 0, "-/-/-/-/-/-"},
        // nor the verbs whose subject undergoes them unasked
        {"ocurrir", 5, 0, "-/-/-/-/-/-"},
        {"acontecer", 5, 0, "-/-/-/-/-/-"},
        {"costar", 5, 0, "-/-/-/-/-/-"},
        {"nacer", 5, 0, "-/-/-/-/-/-"},
        {"valer", 5, 0, "-/-/-/-/-/-"},
        {"llamarse", 5, 0, "-/-/-/-/-/-"},
        {"tener hambre", 5, 0, "-/-/-/-/-/-"},
        {"tener sed", 5, 0, "-/-/-/-/-/-"},
        {"llamar", 5, 0, "-/llama/llame/llamemos/llamad/llamen"},
        {"lavarse", 5, 0, "-/lávate/lávese/lavémonos/lavaos/lávense"},
        {"equivaler", 5, 0, "-/equivale/equivalga/equivalgamos/equivaled/equivalgan"},
        {"renacer", 5, 0, "-/renace/renazca/renazcamos/renaced/renazcan"},
        {"recorrer", 5, 0, "-/recorre/recorra/recorramos/recorred/recorran"},
        {"tener", 5, 0, "-/ten/tenga/tengamos/tened/tengan"},
        {"tener miedo", 5, 0, "-/ten miedo/tenga miedo/tengamos miedo/tened miedo/tengan miedo"},
        {"querer", 5, 0, "-/quiere/quiera/queramos/quered/quieran"},
        {"poner", 5, 0, "-/pon/ponga/pongamos/poned/pongan"},
    });
}
