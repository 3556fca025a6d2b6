// German engine: messages, settings rules, accessors, marks and the
// description for the pattern window.
#include "tests/engines/test_german_support.h"

#include "appcore/routines.h"
#include "language/verbext.h"
#include "engines/langmodule.h"

// ---- Messages and the voice -------------------------------------------------

TEST_F(GermanEngineTest, EmptyVerbLeavesThePatternKey)
{
    ASSERT_TRUE(conjugate("fahren"));
    EXPECT_FALSE(conjugateShowing(QString(), false, true, true));
    EXPECT_EQ(u8(result().patternKey), "fahren");
}

TEST_F(GermanEngineTest, FaultyStrongEntryReportsOnlyWithShowHints)
{
    // kneifen has no vowels; schinden names a stem vowel its stem lacks.
    EXPECT_FALSE(conjugateShowing(QStringLiteral("kneifen"), true, false, true));
    EXPECT_FALSE(conjugateShowing(QStringLiteral("schinden"), true, false, true));
    EXPECT_EQ(boxes.count(), 0);

    EXPECT_FALSE(conjugateShowing(QStringLiteral("kneifen"), false, true, true));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.shown()[0].type, MsgType::Error);
    EXPECT_EQ(u8(boxes.last()), "Incomplete definition of strong verb 'kneifen' found!\r\r"
                                "The verb cannot be conjugated.\r\r"
                                "Please check the verb's settings in menu 'Edit', 'Administer verb-infos'");

    EXPECT_FALSE(conjugateShowing(QStringLiteral("schinden"), false, true, true));
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.shown()[1].type, MsgType::Error);
    EXPECT_EQ(u8(boxes.last()), "Verb's base-form 'a' in verb 'schind' ('schinden') not found!\r\r"
                                "The verb cannot be conjugated.\r\r"
                                "Please check the verb's settings in menu 'Edit', 'Administer verb-infos'");

    setUiGerman(true);
    EXPECT_FALSE(conjugateShowing(QStringLiteral("Kneifen"), false, true, true));
    EXPECT_FALSE(conjugateShowing(QStringLiteral("schinden"), false, true, true));
    setUiGerman(false);
    ASSERT_EQ(boxes.count(), 4);
    EXPECT_EQ(u8(boxes.shown()[2].text), "Unvollständige Definition des starken Verbs 'kneifen' gefunden!\r\r"
                                         "Verb kann nicht konjugiert werden.\r\r"
                                         "Bitte überprüfen Sie die Einstellungen des Verbs über Menu 'Bearbeiten', "
                                         "'Unregelmäßige Verb-Infos bearbeiten'");
    EXPECT_EQ(u8(boxes.shown()[3].text), "Verbbasis 'a' in Verb 'schind' ('schinden') nicht gefunden!\r\r"
                                         "Verb kann nicht konjugiert werden.\r\r"
                                         "Bitte überprüfen Sie die Einstellungen des Verbs über Menu 'Bearbeiten', "
                                         "'Unregelmäßige Verb-Infos bearbeiten'");
}

TEST_F(GermanEngineTest, ReflexiveVerbInPassiveGetsActiveFormsAndAHint)
{
    buildPassive = true;
    EXPECT_TRUE(conjugateShowing(QStringLiteral("sich freuen"), true, false, true));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(buildPassive);
    EXPECT_EQ(u8(engine->form(0, 4, 0)), "habe mich gefreut");
    EXPECT_EQ(u8(result().auxiliary), "haben");

    setUiGerman(true);
    EXPECT_TRUE(conjugateShowing(QStringLiteral("Sich freuen"), false, true, true));
    setUiGerman(false);
    EXPECT_TRUE(buildPassive);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.shown()[0].type, MsgType::Warning);
    EXPECT_EQ(u8(boxes.last()), "Das aktuelle Verb (Sich freuen) ist ein reflexives Verb.\r"
                                "Es kann nicht ins Passiv gesetzt werden (reflexive Aktiv-Zeiten werden gebildet).\r\r"
                                "siehe auch Menu 'Extras', 'Konjugationstraining, Optionen', 'Allgemein (Passivformen bilden)'");
    EXPECT_EQ(u8(engine->form(0, 0, 0)), "freue mich");
}

TEST_F(GermanEngineTest, BuildPassiveIsGivenBackOnEveryPath)
{
    struct Case {
        const char* verb;
        bool result;
    };
    const Case cases[] = {{"", false},         {"lieben", true},    {"sich freuen", true}, {"kneifen", false},
                          {"schinden", false}, {"xyz", false},      {"tun", true},         {"abfahren", true}};
    for (bool passive : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.verb) + (passive ? " passive" : " active"));
            buildPassive = passive;
            EXPECT_EQ(conjugateShowing(QString::fromUtf8(c.verb), true, true, true), c.result);
            EXPECT_EQ(buildPassive, passive);
        }
}

// ---- Settings rules ---------------------------------------------------------------

TEST_F(GermanEngineTest, StrongVerbsAreFoundBehindPrefixesOnly)
{
    struct Case {
        const char* verb;
        bool strong;
        const char* vowels;
    };
    const Case cases[] = {
        {"kommen", true, "o,  a,  o"},     {"ankommen", true, "o,  a,  o"}, {"bekommen", true, "o,  a,  o"},
        {"vorbekommen", true, "o,  a,  o"}, {"xkommen", false, ""},         {"anxkommen", false, ""},
        {"bereiten", false, ""},           {"lernen", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        QString v1, v2, v3;
        EXPECT_EQ(german().findStrongVerb(QString::fromUtf8(c.verb), v1, v2, v3), c.strong);
        EXPECT_EQ(u8(german().strongEntryVowels()), c.vowels);
        if (c.strong) { EXPECT_EQ(u8(v1 + v2 + v3), "oao"); }
    }
}

TEST_F(GermanEngineTest, PrefixesAreSplitOnlyWhereTheRulesAllow)
{
    struct Case {
        const char* verb;
        const char* praesens;
        const char* partizip2;
        const char* separable;
        const char* inseparable;
    };
    const Case cases[] = {
        // be of beten is no prefix: the rest would have no vowel of its own.
        {"beten", "bete/betest/betet/beten/betet/beten", "gebetet", "", ""},
        // ein of einen is not split off: nothing with a vowel would remain.
        {"einen", "eine/einst/eint/einen/eint/einen", "geeint", "", ""},
        // listed as not separable, and über is also an inseparable prefix
        {"übersetzen", "übersetze/übersetzt/übersetzt/übersetzen/übersetzt/übersetzen", "übersetzt", "", "über"},
        {"überkochen", "koche über/kochst über/kocht über/kochen über/kocht über/kochen über", "übergekocht", "über", ""},
        {"greifen", "greife/greifst/greift/greifen/greift/greifen", "gegriffen", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        ASSERT_TRUE(conjugateShowing(QString::fromUtf8(c.verb), false, false, true));
        EXPECT_EQ(row(0, 0), c.praesens);
        EXPECT_EQ(u8(result().pastParticiple), c.partizip2);
        EXPECT_EQ(u8(german().separablePrefix()), c.separable);
        EXPECT_EQ(u8(german().inseparablePrefix()), c.inseparable);
    }
}

TEST_F(GermanEngineTest, SeparableAndInseparablePrefixOfAModelVerb)
{
    // auf + er + stehen: the model stehen is found behind both prefixes.
    ASSERT_TRUE(conjugateShowing(QStringLiteral("auferstehen"), false, false, true));
    EXPECT_EQ(row(0, 1), "erstand auf/erstandst auf/erstand auf/erstanden auf/erstandet auf/erstanden auf");
    EXPECT_EQ(u8(result().pastParticiple), "auferstanden");
    EXPECT_EQ(u8(result().principalParts[0] + "|" + result().principalParts[1] + "|" + result().principalParts[2]),
              "auferstehen|erstand auf|auferstanden");
    EXPECT_EQ(u8(engine->form(0, 4, 2)), "ist auferstanden");
    EXPECT_EQ(u8(engine->form(5, 0, 2)), "erstehen Sie auf");

    // miss + ver + stehen: the model is found behind two inseparable prefixes.
    ASSERT_TRUE(conjugateShowing(QStringLiteral("missverstehen"), false, false, true));
    EXPECT_EQ(u8(result().irregularModel), "stehen");
    EXPECT_EQ(u8(german().inseparablePrefix()), "miss");
    EXPECT_EQ(row(0, 0), "missverstehe/missverstehst/missversteht/missverstehen/missversteht/missverstehen");
    EXPECT_EQ(row(0, 1),
              "missverstand/missverstandst/missverstand/missverstanden/missverstandet/missverstanden");
    EXPECT_EQ(row(1, 1), "missverstünde, missverstände/missverstündest, missverständest/missverstünde, missverstände/missverstünden, missverständen/missverstündet, missverständet/missverstünden, missverständen");
    EXPECT_EQ(u8(result().pastParticiple), "missverstanden");
    EXPECT_EQ(u8(result().principalParts[1] + "|" + result().principalParts[2]), "missverstand|missverstanden");
    EXPECT_EQ(u8(engine->form(0, 4, 0)), "habe missverstanden");

    // A verb without imperative keeps "-" through every prefix step.
    ASSERT_TRUE(conjugateShowing(QStringLiteral("bedürfen"), false, false, true));
    EXPECT_EQ(row(0, 0), "bedarf/bedarfst/bedarf/bedürfen/bedürft/bedürfen");
    EXPECT_EQ(row(5, 0), "-/-/-/-/-/-");
    EXPECT_EQ(u8(result().pastParticiple), "bedurft");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("zurückwollen"), false, false, true));
    EXPECT_EQ(row(0, 0), "will zurück/willst zurück/will zurück/wollen zurück/wollt zurück/wollen zurück");
    EXPECT_EQ(row(5, 0), "-/-/-/-/-/-");
    EXPECT_TRUE(result().modalVerb);
    ASSERT_TRUE(conjugateShowing(QStringLiteral("Rad fahren wollen"), false, false, true));
    EXPECT_EQ(row(5, 0), "-/-/-/-/-/-");
}

TEST_F(GermanEngineTest, ModelVerbsKeepTheStemTBeforeSt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"halten", "halte/hältst/hält/halten/haltet/halten"},
        {"gelten", "gelte/giltst/gilt/gelten/geltet/gelten"},
        {"schelten", "schelte/schiltst/schilt/schelten/scheltet/schelten"},
        {"fechten", "fechte/fichtst/ficht/fechten/fechtet/fechten"},
        {"flechten", "flechte/flichtst/flicht/flechten/flechtet/flechten"},
    };
    for (const auto& [verb, praesens] : cases) {
        SCOPED_TRACE(verb);
        ASSERT_TRUE(conjugateShowing(QString::fromUtf8(verb), false, false, true));
        EXPECT_EQ(row(0, 0), praesens);
    }
}

TEST_F(GermanEngineTest, ModelVerbsWithUmlautKonjunktivAndIImperative)
{
    // Konjunktiv II with ü or ö where the ä of the Präteritum vowel is not
    // in use (würfe, not wärfe), and the e -> i verbs' du imperative.
    struct Case {
        const char* verb;
        const char* konj2;
        const char* imperativDu;
    };
    const Case cases[] = {
        {"werfen", "würfe/würfst, würfest/würfe/würfen/würft, würfet/würfen", "wirf"},
        {"bewerben", "bewürbe/bewürbst, bewürbest/bewürbe/bewürben/bewürbt, bewürbet/bewürben", "bewirb"},
        {"verderben", "verdürbe/verdürbst, verdürbest/verdürbe/verdürben/verdürbt, verdürbet/verdürben", "verdirb"},
        {"schelten", "schölte/schöltest/schölte/schölten/schöltet/schölten", "schilt"},
        {"gelten", "gölte, gälte/göltest, gältest/gölte, gälte/gölten, gälten/göltet, gältet/gölten, gälten", "gilt"},
        {"fechten", "föchte/föchtest/föchte/föchten/föchtet/föchten", "ficht"},
        {"flechten", "flöchte/flöchtest/flöchte/flöchten/flöchtet/flöchten", "flicht"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        ASSERT_TRUE(conjugateShowing(QString::fromUtf8(c.verb), false, false, true));
        EXPECT_EQ(row(1, 1), c.konj2);
        EXPECT_EQ(u8(engine->form(5, 0, 1)), c.imperativDu);
        EXPECT_TRUE(result().irregularMarks[7][0]);
        EXPECT_TRUE(result().irregularMarks[MarkRowImperativGer][1]);
    }
    ASSERT_TRUE(conjugateShowing(QStringLiteral("werfen"), false, false, true));
    EXPECT_EQ(row(0, 1), "warf/warfst/warf/warfen/warft/warfen");
}

TEST_F(GermanEngineTest, ImperativeOfTheDuAndIhrForms)
{
    struct Case {
        const char* verb;
        const char* imperativ;
        bool e3;
    };
    const Case cases[] = {
        // -ig verbs: du takes the e, ihr is the Präsens form.
        {"beruhigen", "-/beruhige/beruhigen Sie/beruhigen wir/beruhigt/beruhigen sie", true},
        {"sich entschuldigen",
         "-/entschuldige dich/entschuldigen Sie sich/entschuldigen wir uns/entschuldigt euch/entschuldigen sie sich", true},
        // the ig of ei + g is no -ig ending
        {"zeigen", "-/zeig, zeige/zeigen Sie/zeigen wir/zeigt/zeigen sie", false},
        {"einsteigen", "-/steig ein, steige ein/steigen Sie ein/steigen wir ein/steigt ein/steigen sie ein", false},
        // e1 keeps -et for ihr
        {"arbeiten", "-/arbeite/arbeiten Sie/arbeiten wir/arbeitet/arbeiten sie", false},
        // a stem that ends in a vowel of its own takes the e; a diphthong need not
        {"säen", "-/säe/säen Sie/säen wir/sät/säen sie", false},
        {"bauen", "-/bau, baue/bauen Sie/bauen wir/baut/bauen sie", false},
        {"schreien", "-/schrei, schreie/schreien Sie/schreien wir/schreit/schreien sie", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        ASSERT_TRUE(conjugateShowing(QString::fromUtf8(c.verb), false, false, true));
        EXPECT_EQ(row(5, 0), c.imperativ);
        EXPECT_EQ(result().spellingGer[sfE3], c.e3);
    }
    ASSERT_TRUE(conjugateShowing(QStringLiteral("beruhigen"), false, false, true));
    EXPECT_TRUE(result().irregularMarks[MarkRowImperativGer][1]);
    EXPECT_FALSE(result().irregularMarks[MarkRowImperativGer][4]);
    EXPECT_EQ(row(0, 0), "beruhige/beruhigst/beruhigt/beruhigen/beruhigt/beruhigen");
}

TEST_F(GermanEngineTest, GerundIsANounWithItsComplement)
{
    // A noun begins with a capital, an umlaut too. One word of a complement
    // joins the verb; a group of words is joined by hyphens. A reflexive
    // verb's noun has no pronoun.
    const std::pair<const char*, const char*> cases[] = {
        {"machen", "das Machen"},
        {"ärgern", "das Ärgern"},
        {"üben", "das Üben"},
        {"ölen", "das Ölen"},
        {"sich ärgern", "das Ärgern"},
        {"sich ausruhen", "das Ausruhen"},
        {"übel nehmen", "das Übelnehmen"},
        {"übers Ohr hauen", "das Übers-Ohr-Hauen"},
        {"Rad fahren", "das Radfahren"},
        {"zur Welt kommen", "das Zur-Welt-Kommen"},
        {"ins  Bett gehen", "das Ins-Bett-Gehen"},
        {"sich zur Ruhe setzen", "das Zur-Ruhe-Setzen"},
    };
    for (const auto& [verb, gerund] : cases) {
        SCOPED_TRACE(verb);
        ASSERT_TRUE(conjugateShowing(QString::fromUtf8(verb), false, false, true));
        EXPECT_EQ(u8(engine->form(4, 0, 0)), gerund);
    }
    EXPECT_EQ(u8(engine->form(0, 0, 1)), "setzt dich zur Ruhe");
}

TEST_F(GermanEngineTest, ENInsertionLooksOnlyAtLettersInsideTheStem)
{
    // e2: m or n after a consonant other than l, r, m, n, or after ch; the
    // letter before the m or n must exist.
    const std::pair<const char*, bool> cases[] = {{"atmen", true},   {"rechnen", true}, {"lernen", false},
                                                  {"kämmen", false}, {"wohnen", false}, {"nen", false},
                                                  {"hnen", false},   {"chnen", true}};
    for (const auto& [verb, e2] : cases) {
        SCOPED_TRACE(verb);
        ASSERT_TRUE(conjugateShowing(QString::fromUtf8(verb), false, false, true));
        EXPECT_EQ(result().spellingGer[sfE2], e2);
    }
    EXPECT_EQ(row(0, 0), "chne/chnest/chnet/chnen/chnet/chnen");
}

TEST_F(GermanEngineTest, EmptySettingsEntriesNeverMatch)
{
    // Lines of blanks become empty entries; they must not act as a prefix
    // of every verb, as an ending, or as the beginning of every verb.
    loadSettings(QStringLiteral("[PRÄPOSITIONEN]\n   \nab\n[VERB_PREFIXE]\n \nbe\n[STARKE_VERBEN]\n  \n"
                                ", a, u, a\nfahren, a, u, a\nfahren, e, i, e\n[SEIN]\n  \n[REFLEXIV_DATIV]\n\t\n"));
    ASSERT_EQ(germanData().sectionCounts[secVerbPrefixe], 2);
    ASSERT_EQ(germanData().sectionCounts[secStarkeVerben], 4);

    ASSERT_TRUE(conjugateShowing(QStringLiteral("arbeiten"), true, true, true));
    EXPECT_EQ(u8(result().pastParticiple), "gearbeitet");
    EXPECT_FALSE(result().strong);
    EXPECT_EQ(u8(result().auxiliary), "haben");
    EXPECT_EQ(u8(funcGetAuxiliaryGer(QString())), "haben");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("sich freuen"), true, true, true));
    EXPECT_EQ(u8(engine->form(0, 0, 0)), "freue mich");
    // the first of two entries for the same verb wins
    ASSERT_TRUE(conjugateShowing(QStringLiteral("abfahren"), true, true, true));
    EXPECT_EQ(u8(engine->form(0, 1, 0)), "fuhr ab");
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(GermanEngineTest, ReplacedSectionListsTakeEffect)
{
    EXPECT_EQ(u8(funcGetAuxiliaryGer(QStringLiteral("lernen"))), "haben");
    germanData().sectionLists[secSein] = QStringList{QStringLiteral("lernen")};
    germanData().sectionLists[secSeinHaben] = QStringList{QStringLiteral("lernen"), QStringLiteral("tanzen")};
    EXPECT_EQ(u8(funcGetAuxiliaryGer(QStringLiteral("lernen"))), "sein/haben");
    EXPECT_EQ(u8(funcGetAuxiliaryGer(QStringLiteral("tanzen"))), "haben/sein");
    EXPECT_EQ(u8(funcGetAuxiliaryGer(QStringLiteral("gehen"))), "haben");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("tanzen"), false, false, true));
    EXPECT_EQ(u8(result().auxiliary), "haben/sein");
    EXPECT_EQ(u8(engine->form(0, 4, 0)), "habe getanzt");
}

// ---- Accessors and captions --------------------------------------------------------

TEST_F(GermanEngineTest, CaptionsAndCellsThatDoNotExist)
{
    EXPECT_EQ(u8(modeNames()[0] + modeNames()[1] + modeNames()[2]), "IndikativKonjunktivKonditional");
    EXPECT_TRUE(modeNames()[3].isEmpty() && modeNames()[5].isEmpty() && modeNames()[6].isEmpty());
    EXPECT_TRUE(tenseNames()[0][3].isEmpty() && tenseNames()[0][7].isEmpty() && tenseNames()[1][6].isEmpty());
    EXPECT_EQ(u8(tenseNames()[1][4]), "Futur I");
    EXPECT_EQ(u8(tenseNames()[5][0]), "Imperativ");
    EXPECT_EQ(u8(personNames()[5]), "Plural III");
    EXPECT_EQ(u8(germanData().modelVerbs[0] + germanData().modelVerbs[72] + germanData().modelVerbs[89]), "blasenstoßenziehen");

    ASSERT_TRUE(conjugateShowing(QStringLiteral("lernen"), false, false, true));
    for (int p = 0; p < PersonCount; ++p) {
        EXPECT_TRUE(engine->form(0, 3, p).isEmpty());
        EXPECT_TRUE(engine->form(0, 7, p).isEmpty());
        EXPECT_TRUE(engine->form(2, 2, p).isEmpty());
        EXPECT_TRUE(engine->form(5, 1, p).isEmpty());
        EXPECT_TRUE(engine->form(6, 0, p).isEmpty());
        EXPECT_EQ(u8(engine->form(3, 1, p)), "gelernt");
    }
    EXPECT_EQ(u8(engine->form(5, 0, 0)), "-");
    EXPECT_TRUE(engine->form(0, 0, 6).isEmpty());
    EXPECT_TRUE(engine->form(7, 0, 0).isEmpty());
}

TEST_F(GermanEngineTest, PronounsAndAuxiliaries)
{
    EXPECT_EQ(u8(funcGetPronounGer(QString(), 0, 2, true)), "er ");
    EXPECT_EQ(u8(funcGetPronounGer(QString(), 1, 2, false)), "sie ");
    EXPECT_EQ(u8(funcGetPronounGer(QString(), 2, 4, false)), "ihr ");
    EXPECT_TRUE(funcGetPronounGer(QString(), 5, 1, true).isEmpty());
    EXPECT_TRUE(funcGetPronounGer(QString(), 3, 0, true).isEmpty());
    EXPECT_EQ(u8(funcGetAuxiliaryGer(QStringLiteral("gehen"))), "sein");
    EXPECT_EQ(u8(funcGetAuxiliaryGer(QStringLiteral("reiten"))), "haben/sein");
    EXPECT_EQ(u8(funcGetAuxiliaryGer(QStringLiteral("Gehen"))), "haben");
    EXPECT_EQ(u8(funcGetAuxiliaryGer(QStringLiteral("lernen"))), "haben");
}

TEST_F(GermanEngineTest, SpecialsNameTheSpellingRules)
{
    const std::pair<const char*, const char*> cases[] = {
        {"lernen", "-"},       {"arbeiten", "e1"},    {"atmen", "e2"},           {"reisen", "(s)"},
        {"studieren", "ieren"}, {"zieren", "-"}, {"fahren", "irregular verb"}, {"greifen", "+f"}, {"reiten", "e1, +t"},
        {"bitten", "e1, (tt => t)"}, {"kommen", "(mm => m)"}, {"schließen", "e4, (ß => ss), (s)"},
        {"messen", "irregular verb, e4, (ss => ß), (s)"}, {"blasen", "irregular verb"},
        {"beruhigen", "e3"}, {"zeigen", "-"},
        {"erschrecken", "irregular verb, (ck => k)"}, {"müssen", "irregular verb, (s)"},
    };
    for (const auto& [verb, text] : cases) {
        SCOPED_TRACE(verb);
        ASSERT_TRUE(conjugateShowing(QString::fromUtf8(verb), false, false, true));
        EXPECT_EQ(u8(result().specials), text);
        EXPECT_EQ(u8(engine->specials(QString())), text);
    }
    EXPECT_EQ(row(0, 0), "muss/musst/muss/müssen/müsst/müssen");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("greifen"), false, false, true));
    EXPECT_EQ(row(0, 1), "griff/griffst/griff/griffen/grifft/griffen");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("erschrecken"), false, false, true));
    EXPECT_EQ(row(0, 1), "erschrak, erschreckte/erschrakst, erschrecktest/erschrak, erschreckte/"
                         "erschraken, erschreckten/erschrakt, erschrecktet/erschraken, erschreckten");
    EXPECT_EQ(u8(result().pastParticiple), "erschrocken, erschreckt");

    setUiGerman(true);
    procSetLanguageTexts();
    ASSERT_TRUE(conjugateShowing(QStringLiteral("blasen"), false, false, true));
    EXPECT_EQ(u8(result().specials), "unregelmäßiges Verb");
    EXPECT_EQ(u8(engine->form(0, 0, 1)), "bläst");
    setUiGerman(false);
    procSetLanguageTexts();
}

TEST_F(GermanEngineTest, MarksShowWhatIsNotStemPlusEnding)
{
    ASSERT_TRUE(conjugateShowing(QStringLiteral("arbeiten"), false, false, true));
    const bool arbeitenPraesens[PersonCount] = {false, true, true, false, true, false};
    for (int p = 0; p < PersonCount; ++p) {
        EXPECT_EQ(result().irregularMarks[0][p], arbeitenPraesens[p]) << p;
        EXPECT_TRUE(result().irregularMarks[1][p]);
        EXPECT_FALSE(result().irregularMarks[6][p]);
        EXPECT_TRUE(result().irregularMarks[7][p]);
        EXPECT_EQ(result().irregularMarks[MarkRowImperativGer][p], p == 1 || p == 4) << p;
        EXPECT_FALSE(result().irregularMarks[3][p]);
    }
    EXPECT_FALSE(result().irregularMarksNonFinite[0]);
    EXPECT_TRUE(result().irregularMarksNonFinite[1]);

    // The marks of the previous verb never survive.
    ASSERT_TRUE(conjugateShowing(QStringLiteral("gehen"), false, false, true));
    for (int p = 0; p < PersonCount; ++p) {
        EXPECT_FALSE(result().irregularMarks[0][p]);
        EXPECT_TRUE(result().irregularMarks[1][p]);
        EXPECT_TRUE(result().irregularMarks[7][p]);
        EXPECT_FALSE(result().irregularMarks[MarkRowImperativGer][p]);
    }
    EXPECT_TRUE(result().irregularMarksNonFinite[1]);
    EXPECT_EQ(u8(result().irregularModel), "gehen");

    ASSERT_TRUE(conjugateShowing(QStringLiteral("wollen"), false, false, true));
    for (int p = 0; p < PersonCount; ++p) EXPECT_FALSE(result().irregularMarks[MarkRowImperativGer][p]);
    EXPECT_TRUE(result().irregularMarks[0][0] && result().irregularMarks[0][1] && result().irregularMarks[0][2] && !result().irregularMarks[0][3]);
}

TEST_F(GermanEngineTest, VerbInformationOfTheLastConjugation)
{
    struct Case {
        const char* verb;
        const char* patternKey;
        const char* group;
        const char* model;
        const char* principalParts;
        bool strong, auxiliary, modal, reflexive;
    };
    const Case cases[] = {
        {"abfahren", "fahren", "EN", "fahren", "abfahren|fuhr ab|abgefahren", true, false, false, false},
        {"bekommen", "kommen", "EN", "-", "bekommen|bekam|bekommen", true, false, false, false},
        {"sich vorstellen", "stellen", "EN", "-", "vorstellen|stellte vor|vorgestellt", false, false, false, true},
        {"verstehen", "stehen", "EN", "stehen", "verstehen|verstand|verstanden", false, false, false, false},
        {"wandern", "wandrn", "(ER)N", "-", "wandern|wanderte|gewandert", false, false, false, false},
        {"tun", "un", "(EN)", "tun", "tun|tat|getan", false, false, false, false},
        {"sein", "sin", "(EN)", "sein", "sein|war|gewesen", false, true, false, false},
        {"sollen", "sollen", "EN", "sollen", "sollen|sollte|gesollt", false, false, true, false},
        {"Rad fahren", "fahren", "EN", "fahren", "fahren|fuhr|gefahren", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        ASSERT_TRUE(conjugateShowing(QString::fromUtf8(c.verb), false, false, true));
        EXPECT_EQ(u8(result().patternKey), c.patternKey);
        EXPECT_EQ(u8(result().conjugationGroup), c.group);
        EXPECT_EQ(u8(result().irregularModel), c.model);
        EXPECT_EQ(u8(result().principalParts[0] + "|" + result().principalParts[1] + "|" + result().principalParts[2]), c.principalParts);
        EXPECT_EQ(result().strong, c.strong);
        EXPECT_EQ(result().auxiliaryVerb, c.auxiliary);
        EXPECT_EQ(result().modalVerb, c.modal);
        EXPECT_EQ(result().reflexive, c.reflexive);
    }
    EXPECT_EQ(u8(german().complement()), "Rad");
}

TEST_F(GermanEngineTest, ModelNamesMatchExactly)
{
    EXPECT_EQ(u8(german().irregularForms(QString(), QStringLiteral("Gehen"))), "-");
    EXPECT_EQ(u8(german().irregularForms(QString(), QStringLiteral("gehen "))), "-");
    EXPECT_EQ(u8(german().irregularForms(QString(), QStringLiteral("angehen"))), "-");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("tuen"), false, false, true));
    EXPECT_EQ(u8(result().irregularModel), "tuen");
    const std::string tuen[] = {row(0, 0), row(0, 1), row(1, 0), row(1, 1), row(5, 0), u8(result().pastParticiple)};
    ASSERT_TRUE(conjugateShowing(QStringLiteral("tun"), false, false, true));
    const std::string tun[] = {row(0, 0), row(0, 1), row(1, 0), row(1, 1), row(5, 0), u8(result().pastParticiple)};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(tuen[i], tun[i]);
    EXPECT_EQ(tun[0], "tue/tust/tut/tun/tut/tun");
    EXPECT_EQ(tun[1], "tat/tatest/tat/taten/tatet/taten");
    EXPECT_EQ(tun[3], "täte/tätest/täte/täten/tätet/täten");
    EXPECT_EQ(tun[4], "-/tu, tue/tun Sie/tun wir/tut/tun sie");
    EXPECT_EQ(u8(engine->form(3, 0, 0) + "|" + engine->form(4, 0, 0)), "tuend|das Tun");
}

// ---- Pattern-window description --------------------------------------------------

TEST_F(GermanEngineTest, VerbExtensionOfRegularAndModelVerbs)
{
    // The pattern object, filled on its first read after a conjugation.
    ASSERT_TRUE(conjugateShowing(QStringLiteral("fragen"), false, false, true));
    EXPECT_EQ(u8(pattern().Stem + "|" + pattern().EndingClass + "|" + pattern().Description), "frag|en|EN");
    const char* const praesens[] = {"e", "st", "t", "en", "t", "en"};
    const char* const perfekt[] = {"habe", "hast", "hat", "haben", "habt", "haben"};
    for (int p = 0; p < PersonCount; ++p) {
        EXPECT_EQ(u8(pattern().Endings[0][0][p]), praesens[p]);
        EXPECT_EQ(u8(pattern().Endings[0][4][p]), perfekt[p]);
        EXPECT_TRUE(pattern().IrregularForms[0][0][p].isEmpty());
    }
    EXPECT_EQ(u8(pattern().Endings[0][2][1]), "wirst");
    EXPECT_EQ(u8(pattern().Endings[3][1][0]), "t");
    EXPECT_TRUE(pattern().IrregularForms[3][1][0].isEmpty());
    EXPECT_EQ(u8(pattern().Endings[5][0][1]), "(e)");
    EXPECT_TRUE(pattern().Endings[0][3][0].isEmpty());   // a cell German does not have

    ASSERT_TRUE(conjugateShowing(QStringLiteral("fahren"), false, false, true));
    EXPECT_EQ(u8(pattern().Description), "EN, irregular (fahren, fuhr, gefahren)");
    EXPECT_EQ(u8(pattern().IrregularForms[0][1][0]), "fuhr");
    EXPECT_TRUE(pattern().Endings[0][1][0].isEmpty());
    EXPECT_EQ(u8(pattern().IrregularForms[0][0][1]), "fährst");
    EXPECT_TRUE(pattern().IrregularForms[0][0][0].isEmpty());
    EXPECT_TRUE(pattern().Endings[0][4][0] == QStringLiteral("bin"));

    ASSERT_TRUE(conjugateShowing(QStringLiteral("abfahren"), false, false, true));
    EXPECT_EQ(u8(pattern().Endings[0][0][0]), "e ab");
    EXPECT_EQ(u8(pattern().IrregularForms[3][1][0]), "abgefahren");
    EXPECT_EQ(u8(pattern().Endings[0][2][0]), "werde ab");

    ASSERT_TRUE(conjugateShowing(QStringLiteral("tun"), false, false, true));
    EXPECT_EQ(u8(pattern().Stem + "|" + pattern().EndingClass), "t|un");
    for (int p = 0; p < PersonCount; ++p) {
        EXPECT_FALSE(pattern().IrregularForms[0][0][p].isEmpty());
        EXPECT_FALSE(pattern().IrregularForms[0][1][p].isEmpty());
    }
    EXPECT_EQ(u8(pattern().IrregularForms[3][1][0]), "getan");
    EXPECT_EQ(u8(pattern().Endings[0][2][0]), "werde");

    ASSERT_TRUE(conjugateShowing(QStringLiteral("wandeln"), false, false, true));
    EXPECT_EQ(u8(pattern().Stem + "|" + pattern().EndingClass), "wandel|n");
    EXPECT_EQ(u8(pattern().Endings[3][0][0]), "nd");
    EXPECT_TRUE(pattern().IrregularForms[3][0][0].isEmpty());
    EXPECT_TRUE(pattern().IrregularForms[0][1][0].isEmpty());
}

TEST_F(GermanEngineTest, VerbExtensionOfPassiveAndAlternativeKonjunktiv)
{
    // The pattern object, filled on its first read after a conjugation.
    ASSERT_TRUE(conjugateShowing(QStringLiteral("fahren"), false, false, true));
    ASSERT_FALSE(pattern().IrregularForms[0][1][0].isEmpty());   // fuhr
    buildPassive = true;
    ASSERT_TRUE(conjugateShowing(QStringLiteral("lieben"), false, false, true));
    // Nothing of the previous verb survives.
    for (int m = 0; m < ModeCount; ++m)
        for (int t = 0; t < TenseCount; ++t)
            for (int p = 0; p < PersonCount; ++p) {
                EXPECT_TRUE(pattern().IrregularForms[m][t][p].isEmpty()) << m << t << p;
                if (m > 2 && m != 5) { EXPECT_TRUE(pattern().Endings[m][t][p].isEmpty()) << m << t << p; }
            }
    const char* const bin[] = {"bin", "bist", "ist", "sind", "seid", "sind"};
    for (int p = 0; p < PersonCount; ++p) {
        EXPECT_EQ(u8(pattern().Endings[0][0][p]), bin[p]);
        EXPECT_TRUE(pattern().IrregularForms[0][0][p].isEmpty());
    }
    EXPECT_EQ(u8(pattern().Endings[5][0][2]), "seien");
    EXPECT_TRUE(pattern().Endings[3][1][0].isEmpty());

    buildPassive = false;
    setSwitch("KonjAltGer", true);
    ASSERT_TRUE(conjugateShowing(QStringLiteral("sich freuen"), false, false, true));
    EXPECT_EQ(u8(pattern().Endings[1][0][0]), "möge mich");
    EXPECT_EQ(u8(pattern().Endings[1][1][1]), "würdest dich");
    EXPECT_EQ(u8(pattern().Endings[1][2][0]), "möge mich");
}

TEST_F(GermanEngineTest, StemsEndingInIeTakeNoSecondE)
{
    // knien keeps the e of its infinitive in every form; a past stem in ie
    // (schrie) takes no e before -en in the Präteritum; the Konjunktiv II
    // keeps the e of all its endings (schriee, wir schrieen).
    ASSERT_TRUE(conjugateShowing(QStringLiteral("knien"), false, false, true));
    EXPECT_EQ(row(0, 0), "knie/kniest/kniet/knien/kniet/knien");
    EXPECT_EQ(row(0, 1), "kniete/knietest/kniete/knieten/knietet/knieten");
    EXPECT_EQ(row(5, 0), "-/knie/knien Sie/knien wir/kniet/knien sie");
    EXPECT_EQ(u8(result().pastParticiple), "gekniet");
    EXPECT_EQ(u8(result().presentParticiple), "kniend");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("schreien"), false, false, true));
    EXPECT_EQ(row(0, 1), "schrie/schriest/schrie/schrien/schriet/schrien");
    EXPECT_EQ(row(1, 1), "schriee/schrieest/schriee/schrieen/schrieet/schrieen");
    EXPECT_EQ(u8(result().pastParticiple), "geschrien");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("freien"), false, false, true));   // ei + en stays
    EXPECT_EQ(row(0, 0), "freie/freist/freit/freien/freit/freien");
}

// "trennbar zuerst" after the auxiliary, or after "kein Passiv", puts the
// separable reading first where it is the commoner: in every cell, the
// principal parts, the participles and the names of the auxiliaries. The
// passive keeps only a reading that has one; an entry without the words
// keeps the inseparable first.
TEST_F(GermanEngineTest, SeparableReadingFirstWhereTheListSaysSo)
{
    germanData().sectionLists[secPraepIgnorieren] =
        QStringList{QStringLiteral("überfahren, sein, Trennbar zuerst"), QStringLiteral("übergeben, haben, trennbar zuerst"),
                    QStringLiteral("überkommen, haben, trennbar zuerst, kein Passiv"),
                    QStringLiteral("überhängen, haben, kein Passiv, trennbar zuerst"), QStringLiteral("überlegen, haben")};
    ASSERT_TRUE(conjugateShowing("überfahren", false, false));
    EXPECT_EQ(u8(engine->form(0, 0, 1)), "fährst über, überfährst");
    EXPECT_EQ(u8(engine->form(0, 1, 3)), "fuhren über, überfuhren");
    EXPECT_EQ(u8(engine->form(0, 4, 2)), "ist übergefahren, hat überfahren");
    EXPECT_EQ(u8(engine->form(1, 5, 0)), "werde übergefahren sein, werde überfahren haben");
    EXPECT_EQ(u8(engine->form(5, 0, 1)), "fahr über, fahre über, überfahr, überfahre");
    EXPECT_EQ(u8(engine->form(5, 0, 2)), "fahren Sie über, überfahren Sie");
    EXPECT_EQ(u8(engine->form(3, 1, 0)), "übergefahren, überfahren");
    EXPECT_EQ(u8(result().principalParts[1]), "fuhr über, überfuhr");
    EXPECT_EQ(u8(result().principalParts[2]), "übergefahren, überfahren");
    EXPECT_EQ(u8(result().auxiliary), "sein/haben");
    EXPECT_EQ(u8(funcGetAuxiliaryGer(QStringLiteral("überfahren"))), "sein/haben");
    // the words in either order behind kein Passiv
    for (const char* verb : {"überkommen", "überhängen"}) {
        ASSERT_TRUE(conjugateShowing(verb, false, false)) << verb;
        EXPECT_TRUE(u8(engine->form(0, 4, 2)).starts_with("hat überge")) << verb;
    }
    ASSERT_TRUE(conjugateShowing("überlegen", false, false));
    EXPECT_EQ(u8(engine->form(0, 4, 2)), "hat überlegt, hat übergelegt");

    buildPassive = true;
    ASSERT_TRUE(conjugateShowing("übergeben", false, false));
    EXPECT_EQ(u8(engine->form(0, 0, 2)), "ist übergegeben, ist übergeben");
    ASSERT_TRUE(conjugateShowing("überkommen", false, false));
    EXPECT_EQ(u8(engine->form(0, 0, 2)), "ist überkommen");
    ASSERT_TRUE(conjugateShowing("überfahren", false, false));
    EXPECT_EQ(u8(engine->form(0, 0, 2)), "ist überfahren");
}

// A verb listed as not separated with an auxiliary after it is separable
// too: both readings in every cell, the inseparable first, each with its
// own auxiliary; in the passive only a reading that has one.
TEST_F(GermanEngineTest, VerbsThatAreInseparableAndSeparable)
{
    germanData().sectionLists[secPraepIgnorieren] =
        QStringList{QStringLiteral("übersetzen"), QStringLiteral(" überfahren ,  Sein "),
                    QStringLiteral("übergeben, haben"), QStringLiteral("überkommen, haben, kein Passiv"),
                    QStringLiteral("überhalten, nie"), QStringLiteral("überfahren, haben")};
    ASSERT_TRUE(conjugateShowing("überfahren", false, false));
    EXPECT_EQ(u8(engine->form(0, 0, 1)), "überfährst, fährst über");
    EXPECT_EQ(u8(engine->form(0, 1, 3)), "überfuhren, fuhren über");
    EXPECT_EQ(u8(engine->form(0, 4, 2)), "hat überfahren, ist übergefahren");
    EXPECT_EQ(u8(engine->form(1, 5, 0)), "werde überfahren haben, werde übergefahren sein");
    EXPECT_EQ(u8(engine->form(5, 0, 1)), "überfahr, überfahre, fahr über, fahre über");
    EXPECT_EQ(u8(engine->form(5, 0, 2)), "überfahren Sie, fahren Sie über");
    EXPECT_EQ(u8(engine->form(3, 1, 0)), "überfahren, übergefahren");
    EXPECT_EQ(u8(result().principalParts[1]), "überfuhr, fuhr über");
    EXPECT_EQ(u8(result().auxiliary), "haben/sein");
    EXPECT_EQ(u8(funcGetAuxiliaryGer(QStringLiteral("überfahren"))), "haben/sein");
    EXPECT_EQ(u8(funcGetAuxiliaryGer(QStringLiteral("übergeben"))), "haben");

    // the passive of the separable verb with sein does not exist
    buildPassive = true;
    ASSERT_TRUE(conjugateShowing("überfahren", false, false));
    EXPECT_EQ(u8(engine->form(0, 0, 2)), "ist überfahren");
    ASSERT_TRUE(conjugateShowing("übergeben", false, false));
    EXPECT_EQ(u8(engine->form(0, 0, 2)), "ist übergeben, ist übergegeben");
    ASSERT_TRUE(conjugateShowing("überkommen", false, false));
    EXPECT_EQ(u8(engine->form(0, 0, 2)), "ist überkommen");
    // where the inseparable verb takes sein alone, the separable one's passive stands alone
    germanData().sectionLists[secSein] = QStringList{QStringLiteral("übergeben")};
    ASSERT_TRUE(conjugateShowing("übergeben", false, false));
    EXPECT_EQ(u8(engine->form(0, 0, 2)), "ist übergegeben");
    buildPassive = false;
    ASSERT_TRUE(conjugateShowing("übergeben", false, false));
    EXPECT_EQ(u8(engine->form(0, 4, 2)), "ist übergeben, hat übergegeben");
    EXPECT_EQ(u8(funcGetAuxiliaryGer(QStringLiteral("übergeben"))), "sein/haben");

    // One reading: a plain entry, an auxiliary that is none, a reflexive
    // verb, a verb behind a complement.
    const std::pair<const char*, const char*> one[] = {
        {"übersetzen", "übersetzt"},       {"überhalten", "überhält"},
        {"sich übergeben", "übergibt sich"}, {"Fähre überfahren", "überfährt Fähre"},
        {"abfahren", "fährt ab"},
    };
    for (const auto& [verb, form] : one) {
        ASSERT_TRUE(conjugateShowing(verb, false, false)) << verb;
        EXPECT_EQ(u8(engine->form(0, 0, 2)), form) << verb;
    }
}

// Nobody is ordered to happen, to cost, to be worth, to be called, to be
// born or to be hungry or thirsty: those rows have no imperative, as the
// modal verbs; the verbs of their class, the verbs built on them and the
// expressions with another complement keep theirs (hab keine Angst).
TEST_F(GermanEngineTest, GeschehenHasNoImperative)
{
    expectRowCases({
        {"geschehen", 5, 0, "-/-/-/-/-/-"},
        {"kosten", 5, 0, "-/koste/kosten Sie/kosten wir/kostet/kosten sie"},   // kosten = taste: koste mal!
        {"heißen", 5, 0, "-/heiß, heiße/heißen Sie/heißen wir/heißt/heißen sie"},   // heißt ihn willkommen!
        {"Hunger haben", 5, 0, "-/-/-/-/-/-"},
        {"Durst haben", 5, 0, "-/-/-/-/-/-"},
        {"wert sein", 5, 0, "-/-/-/-/-/-"},
        {"zur Welt kommen", 5, 0, "-/-/-/-/-/-"},
        {"Angst haben", 5, 0, "-/hab Angst, habe Angst/haben Sie Angst/haben wir Angst/habt Angst/haben sie Angst"},
        {"anwesend sein", 5, 0, "-/sei anwesend/seien Sie anwesend/seien wir anwesend/seid anwesend/seien sie anwesend"},
        {"verkosten", 5, 0, "-/verkoste/verkosten Sie/verkosten wir/verkostet/verkosten sie"},
        {"verheißen", 5, 0, "-/verheiß, verheiße/verheißen Sie/verheißen wir/verheißt/verheißen sie"},
        {"kommen", 5, 0, "-/komm, komme/kommen Sie/kommen wir/kommt/kommen sie"},
        {"sehen", 5, 0, "-/sieh/sehen Sie/sehen wir/seht/sehen sie"},
        {"gelten", 5, 0, "-/gilt/gelten Sie/gelten wir/geltet/gelten sie"},
    });
    ASSERT_TRUE(conjugate("geschehen"));
    EXPECT_EQ(form(0, 0, 2), "geschieht");
}

// The conjugation's forms, which the table window shows, are those of the
// cells: an e that may drop is written out (ich sammle, sammele), never the
// stored marker.
TEST_F(GermanEngineTest, ResultFormsAreTheShownForms)
{
    for (const char* verb : {"sammeln", "wandern", "einsammeln", "sich ändern", "fahren", "tun"}) {
        SCOPED_TRACE(verb);
        ASSERT_TRUE(conjugateShowing(QString::fromUtf8(verb), false, false, true));
        const auto forms = result().forms;
        for (const auto& [slot, mode] : {std::pair{slPraesens, 0}, std::pair{slKonj1, 1}, std::pair{slImperativ, 5}})
            for (int p = 0; p < PersonCount; ++p) {
                EXPECT_EQ(u8(forms[slot][p]), u8(engine->form(mode, 0, p)));
                EXPECT_FALSE(forms[slot][p].contains(QLatin1Char('(')) || forms[slot][p].contains(QLatin1Char('[')));
            }
    }
}
