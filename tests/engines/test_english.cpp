// English engine: messages, settings rules, accessors, marks, the specials
// text, the help page and the description for the pattern window.
#include "tests/engines/test_english_support.h"

#include "appcore/patterntopic.h"
#include "language/verbext.h"
#include "engines/langmodule.h"
#include "engines/enginekit.h"

// ---- Messages and the voice -------------------------------------------------

TEST_F(EnglishEngineTest, IncompleteIrregularEntryFailsWithAnErrorOnlyWithShowHints)
{
    loadSettings(QStringLiteral("[IRREGULAR_VERBS]\r\ngo, went\r\nsee,, seen\r\n"));
    for (const char* verb : {"go", "see"}) {
        boxes.clear();
        buildPassive = true;
        EXPECT_FALSE(conjugateShowing(verb, true, false, true));
        EXPECT_EQ(boxes.count(), 0);
        EXPECT_TRUE(buildPassive);
        EXPECT_FALSE(conjugateShowing(verb, false, true, true));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.shown()[0].type, MsgType::Error);
        EXPECT_EQ(u8(boxes.last()), "Incomplete definition of strong verb '" + std::string(verb) +
                                        "' found!\r\rThe verb cannot be conjugated.\r\r"
                                        "Please check the verb's settings in menu 'Edit', 'Administer verb-infos'");
    }
    setUiGerman(true);
    EXPECT_FALSE(conjugate("go"));
    setUiGerman(false);
    EXPECT_EQ(u8(boxes.last()), "Unvollständige Definition des starken Verbs 'go' gefunden!\r\r"
                                "Verb kann nicht konjugiert werden.\r\r"
                                "Bitte überprüfen Sie die Einstellungen des Verbs über Menu 'Bearbeiten', "
                                "'Unregelmäßige Verb-Infos bearbeiten'");
}

TEST_F(EnglishEngineTest, PassiveHintsForReflexiveAndModalVerbs)
{
    struct Case {
        const char* verb;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {"wash oneself",
         "The current verb (wash oneself) is a reflexive verb.\rIt cannot be set to passive form (reflexive "
         "active-timeforms will be built instead).\r\ralso see Menu 'Extras', 'Conjugation training, Options', 'Passive'",
         "Das aktuelle Verb (wash oneself) ist ein reflexives Verb.\rEs kann nicht ins Passiv gesetzt werden (reflexive "
         "Aktiv-Zeiten werden gebildet).\r\rsiehe auch Menu 'Extras', 'Konjugationstraining, Optionen', 'Passiv'"},
        {"can",
         "The current verb (can) is a modal-verb\rIt cannot be set to passive form (reflexive active-timeforms will be "
         "built instead).\r\ralso see Menu 'Extras', 'Conjugation training, Options', 'Passive'",
         "Das aktuelle Verb (can) ist ein Modalverb\rEs kann nicht ins Passiv gesetzt werden (reflexive Aktiv-Zeiten "
         "werden gebildet).\r\rsiehe auch Menu 'Extras', 'Konjugationstraining, Optionen', 'Allgemein (Passivformen "
         "bilden)'"},
    };
    for (const Case& c : cases) {
        for (bool german : {false, true}) {
            setUiGerman(german);
            boxes.clear();
            buildPassive = true;
            ASSERT_TRUE(conjugateShowing(c.verb, false, true, true));
            EXPECT_TRUE(buildPassive);
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.shown()[0].type, MsgType::Warning);
            EXPECT_EQ(u8(boxes.last()), german ? c.german : c.english);
            // The active forms are built.
            EXPECT_EQ(u8(result().forms[slPresentPerfectEng][2]),
                      c.verb == std::string("can") ? "has been able to" : "has washed himself");
        }
        setUiGerman(false);
        boxes.clear();
        buildPassive = true;
        ASSERT_TRUE(conjugateShowing(c.verb, true, false, true));
        EXPECT_EQ(boxes.count(), 0);
    }
}

// ---- Settings rules --------------------------------------------------------------

TEST_F(EnglishEngineTest, ListsAreMatchedAsTheSpellingRulesSay)
{
    loadSettings(QStringLiteral("[IRREGULAR_VERBS]\r\n"
                                "Go, Went, Gone\r\n"
                                "go, goed, goed\r\n"
                                "bet, bet, bet\r\n"
                                "get ,got, got\r\n"
                                "[IRREGULAR_VERBS_US]\r\n"
                                "bet, betted, betted\r\n"
                                "[ALWAYS_ISE_US]\r\n"
                                "advertise\r\n"
                                "[DOUBLE_CONSONANT]\r\n"
                                "admit\r\n"
                                "travel\r\n"));
    // The first entry wins, compared in lower case; "get " is not get.
    ASSERT_TRUE(conjugate("go"));
    EXPECT_EQ(u8(engine->form(0, 1, 0)), "went");
    EXPECT_EQ(u8(result().conjugationGroup), "to go (went, gone)");
    ASSERT_TRUE(conjugate("get"));
    EXPECT_EQ(u8(engine->form(0, 1, 0)), "getted");
    EXPECT_FALSE(result().irregular);

    // An American entry is matched with its comma: be is not bet.
    setSwitch("USEnglish", true);
    ASSERT_TRUE(conjugate("be"));
    EXPECT_EQ(u8(engine->form(3, 1, 0)), "bed");
    ASSERT_TRUE(conjugate("bet"));
    EXPECT_EQ(u8(engine->form(0, 1, 0)), "betted");
    EXPECT_TRUE(result().irregular);

    struct Case {
        const char* verb;
        bool us;
        const char* past;
    };
    const Case cases[] = {
        {"admit", false, "admitted"},   {"visit", false, "visited"},     {"travel", true, "travelled"},
        {"cancel", true, "canceled"},   {"cancel", false, "cancelled"},  {"play", false, "played"},
        {"snow", false, "snowed"},      {"fix", false, "fixed"},         {"panic", true, "panicked"},
        {"organise", true, "organized"}, {"organise", false, "organised"}, {"advertise", true, "advertised"},
        {"a", false, "aed"},            {"ax", false, "axed"},           {"ab", false, "abbed"},
    };
    for (const Case& c : cases) {
        setSwitch("USEnglish", c.us);
        ASSERT_TRUE(conjugate(c.verb)) << c.verb;
        EXPECT_EQ(u8(engine->form(0, 1, 3)), c.past) << c.verb << (c.us ? " US" : " GB");
    }
}

// A verb made of a prefix or a noun and an irregular verb is irregular like
// it (backbite: backbit, backbitten); a look-alike of a regular verb stays
// regular.
TEST_F(EnglishEngineTest, CompoundsOfIrregularVerbs)
{
    const std::array<const char*, 3> cases[] = {
        {"backbite", "backbit", "backbitten"},  {"bestride", "bestrode", "bestridden"},
        {"overbuild", "overbuilt", "overbuilt"}, {"spoonfeed", "spoonfed", "spoonfed"},
        {"preshrink", "preshrank", "preshrunk"}, {"outwear", "outwore", "outworn"},
        {"misgive", "misgave", "misgiven"},      {"misdo", "misdid", "misdone"},
        {"outlay", "outlaid", "outlaid"},        {"relay", "relayed", "relayed"},
        {"outfit", "outfitted", "outfitted"},
    };
    for (const auto& [verb, past, participle] : cases) {
        ASSERT_TRUE(conjugate(verb)) << verb;
        EXPECT_EQ(u8(engine->form(0, 1, 0)), past) << verb;
        EXPECT_EQ(u8(result().pastParticiple), participle) << verb;
    }
}

TEST_F(EnglishEngineTest, AmericanSpellingOfTheInfinitive)
{
    EXPECT_EQ(u8(english().usSpelling(QStringLiteral("organise"))), "organise");
    setSwitch("USEnglish", true);
    EXPECT_EQ(u8(english().usSpelling(QStringLiteral("organise"))), "organize");
    EXPECT_EQ(u8(english().usSpelling(QStringLiteral("advertise"))), "advertise");
    EXPECT_TRUE(english().result().spellingEng.IseKept);
    // The first "ise" is not at the end.
    EXPECT_EQ(u8(english().usSpelling(QStringLiteral("iseise"))), "iseise");
    EXPECT_EQ(u8(english().usSpelling(QStringLiteral("analyse"))), "analyze");

    // -ise becomes -ize only where the -ize verb exists: a prefix before a
    // verb that keeps its s keeps it too; a word that merely ends like one
    // (summarise in arise, theorise in rise) does not.
    const std::pair<const char*, const char*> kept[] = {
        {"overpraise", "overpraise"},     {"overexercise", "overexercise"}, {"underexercise", "underexercise"},
        {"misadvise", "misadvise"},       {"dispraise", "dispraise"},     {"liaise", "liaise"},
        {"precise", "precise"},           {"porpoise", "porpoise"},         {"vise", "vise"},
        {"abscise", "abscise"},           {"enterprise", "enterprise"},
        {"summarise", "summarize"},       {"theorise", "theorize"},         {"popularise", "popularize"},
        {"memorise", "memorize"},         {"reorganise", "reorganize"},     {"overcapitalise", "overcapitalize"},
    };
    for (const auto& [verb, us] : kept) EXPECT_EQ(u8(english().usSpelling(QString::fromUtf8(verb))), us) << verb;

    ASSERT_TRUE(conjugate("overpraise"));
    EXPECT_EQ(u8(engine->form(0, 1, 3)), "overpraised");
    ASSERT_TRUE(conjugate("advertise"));
    EXPECT_EQ(u8(engine->specials(QString())), "~e, (ise)");
    ASSERT_TRUE(conjugate("realise"));
    EXPECT_EQ(u8(result().patternKey), "realise");
    EXPECT_EQ(u8(result().principalParts[0]), "realize");

    // With an empty list no verb is respelled.
    loadSettings(QStringLiteral("[IRREGULAR_VERBS]\r\n"));
    EXPECT_EQ(u8(english().usSpelling(QStringLiteral("organise"))), "organise");
    EXPECT_EQ(u8(english().usSpelling(QStringLiteral("analyse"))), "analyse");
}

// ---- Accessors -------------------------------------------------------------------

TEST_F(EnglishEngineTest, CaptionsAndCellsThatDoNotExist)
{
    EXPECT_EQ(u8(modeNames()[0]), "Indicative");
    EXPECT_EQ(u8(modeNames()[6]), "Indicative");
    EXPECT_EQ(u8(modeNames()[2]), "Conditional");
    EXPECT_TRUE(modeNames()[1].isEmpty());
    EXPECT_EQ(u8(tenseNames()[6][3]), "-");
    EXPECT_EQ(u8(tenseNames()[6][7]), "-");
    EXPECT_TRUE(tenseNames()[0][3].isEmpty());
    EXPECT_EQ(u8(tenseNames()[2][3]), "Conditional II Continuous");
    EXPECT_EQ(u8(personNames()[5]), "Plural III");
    EXPECT_EQ(u8(englishData().modelVerbs[1]), "can");

    ASSERT_TRUE(conjugate("work"));
    for (int t = 0; t < TenseCount; ++t) EXPECT_EQ(row(1, t), "/////") << t;
    EXPECT_EQ(row(6, 3), "/////");
    EXPECT_EQ(row(6, 7), "/////");
    EXPECT_EQ(row(0, 3), "/////");
    EXPECT_EQ(u8(engine->form(4, 1, 0)), "");
    EXPECT_EQ(u8(engine->form(0, 0, 6)), "");

    EXPECT_EQ(u8(funcGetPronounEng(QString(), 0, 2, true)), "he ");
    EXPECT_EQ(u8(funcGetPronounEng(QString(), 6, 2, false)), "she ");
    EXPECT_EQ(u8(funcGetPronounEng(QString(), 2, 0, true)), "I ");
    EXPECT_EQ(u8(funcGetPronounEng(QString(), 5, 1, true)), "");
}

TEST_F(EnglishEngineTest, AlternativesAreWrittenOutWhole)
{
    struct Case {
        const char* form;
        const char* tail;
        const char* expected;
    };
    const Case cases[] = {
        {"learnt / learned", "", "learnt, learned"},
        {"learnt/learned", "", "learnt, learned"},
        {"have gotten / got", "", "have gotten, have got"},
        {"will have gotten / got", "", "will have gotten, will have got"},
        {"can / am able to", "", "can, am able to"},
        {"can / am able to swim", " swim", "can swim, am able to swim"},
        {"have learnt / learned myself", " myself", "have learnt myself, have learned myself"},
        {"no  alternative", "", "no  alternative"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(u8(kit::expandAlternatives(QString::fromUtf8(c.form), QString::fromUtf8(c.tail))), c.expected) << c.form;
}

TEST_F(EnglishEngineTest, MarksFollowTheTableRows)
{
    ASSERT_TRUE(conjugate("go"));
    for (int p = 0; p < PersonCount; ++p) EXPECT_TRUE(result().irregularMarks[1][p]);
    EXPECT_TRUE(result().irregularMarks[0][2]);   // goes
    EXPECT_FALSE(result().irregularMarks[0][0]);
    EXPECT_TRUE(result().irregularMarksNonFinite[1]);
    EXPECT_FALSE(result().irregularMarksNonFinite[0]);
    EXPECT_EQ(u8(result().principalParts[0] + "/" + result().principalParts[1] + "/" + result().principalParts[2]), "go/went/gone");

    ASSERT_TRUE(conjugate("stop"));
    EXPECT_TRUE(result().irregularMarks[1][0]);
    EXPECT_TRUE(result().irregularMarksNonFinite[0]);
    EXPECT_FALSE(result().irregularMarks[0][2]);

    ASSERT_TRUE(conjugate("walk"));
    for (int row = 0; row < 16; ++row)
        for (int p = 0; p < PersonCount; ++p) EXPECT_FALSE(result().irregularMarks[row][p]) << row;

    // can: the future (row 2) and the conditional (row 12) are built on "be able to".
    ASSERT_TRUE(conjugate("can"));
    EXPECT_TRUE(result().irregularMarks[2][0]);
    EXPECT_TRUE(result().irregularMarks[12][5]);
    EXPECT_FALSE(result().irregularMarks[13][0]);
    EXPECT_FALSE(result().irregularMarksNonFinite[2]);   // no imperative, nothing to mark
    EXPECT_EQ(u8(result().irregularModel), "to can");
    EXPECT_EQ(u8(result().principalParts[0] + "/" + result().principalParts[1] + "/" + result().principalParts[2]),
              "be able to/could/been able to");

    ASSERT_TRUE(conjugate("must"));
    EXPECT_TRUE(result().irregularMarks[0][2]);
    EXPECT_FALSE(result().irregularMarks[0][0]);
    EXPECT_EQ(u8(result().principalParts[1]), "had to");

    // be: the listed past for I and he, were for the others; being is not marked.
    ASSERT_TRUE(conjugate("be"));
    EXPECT_TRUE(result().irregularMarks[1][0] && result().irregularMarks[1][1]);
    EXPECT_FALSE(result().irregularMarksNonFinite[0]);
}

// ---- Specials, help and pattern window -----------------------------------------

TEST_F(EnglishEngineTest, SpecialsTextAndHelpPage)
{
    struct Case {
        const char* verb;
        const char* specials;
        const char* topic;
    };
    const Case cases[] = {
        {"walk", "-", "IDH_eng_regular"},
        {"watch", "~es", "IDH_eng_rule2"},
        {"carry", "(y,ie)", "IDH_eng_rule4"},
        {"like", "~e", "IDH_eng_rule1"},
        {"tie", "~e, (ie,y)", "IDH_eng_rule3"},
        {"stop", "cons x2", "IDH_eng_rule6"},
        {"panic", "(c,ck)", "IDH_eng_(c,ck)"},
        {"go", "~es, strong verb", "IDH_eng_go"},
        {"swear", "strong verb", "IDH_eng_idx3"},
        {"be", "~e, strong verb", "IDH_eng_common_be"},
        {"will", "strong verb", "IDH_eng_common_will"},
        {"wash oneself", "~es", "IDH_eng_common_reflx_example"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(conjugate(c.verb)) << c.verb;
        EXPECT_EQ(u8(engine->specials(QString())), c.specials) << c.verb;
        EXPECT_EQ(u8(funcGetPatternTopic(lgEng, QString::fromUtf8(c.verb), vcActive)), c.topic) << c.verb;
    }
    setUiGerman(true);
    procSetLanguageTexts();
    ASSERT_TRUE(conjugate("swear"));
    EXPECT_EQ(u8(engine->specials(QString())), "starkes Verb");
    setUiGerman(false);
    procSetLanguageTexts();
}

TEST_F(EnglishEngineTest, VerbExtensionHoldsTheFormsWithoutPronounAndComplement)
{
    // The pattern object, built with the conjugation when asked for.
    ASSERT_TRUE(conjugate("wash oneself"));
    EXPECT_EQ(u8(pattern().Stem), "wash");
    EXPECT_EQ(u8(pattern().Description), "regular (weak) verb");
    EXPECT_EQ(u8(pattern().Endings[0][4][0]), "have washed");
    EXPECT_EQ(u8(pattern().Endings[6][6][2]), "will have been washing");
    EXPECT_EQ(u8(pattern().Endings[5][0][3]), "wash");
    EXPECT_EQ(u8(pattern().Endings[4][0][0]), "washing");
    EXPECT_TRUE(pattern().Endings[1][0][0].isEmpty());
    EXPECT_TRUE(pattern().IrregularForms[0][0][0].isEmpty());

    ASSERT_TRUE(conjugate("can"));
    EXPECT_EQ(u8(pattern().Stem), "be able to");
    EXPECT_EQ(u8(pattern().Description), "to can (irregular)");
    EXPECT_EQ(u8(pattern().Endings[0][0][2]), "can / is able to");
}

// Nobody is ordered to happen, in any of its meanings: it has no
// imperative, as be born and be worth; cost keeps the one of cost = estimate
// (its row of cost has none); a verb built on one with another meaning, and
// the verbs of an action, keep theirs.
TEST_F(EnglishEngineTest, VerbsWhoseSubjectUndergoesThemHaveNoImperative)
{
    expectFormCases({
        {"happen", 5, 0, 1, "-"},   // nor to chance to see it: no meaning of happen has one
        {"occur", 5, 0, 1, "-"},
        {"cost", 5, 0, 1, "cost"},   // cost the project first
        {"be born", 5, 0, 1, "-"},
        {"be worth", 5, 0, 1, "-"},
        {"happen upon", 5, 0, 1, "happen upon"},
        {"be careful", 5, 0, 1, "be careful"},
        {"count", 5, 0, 1, "count"},
        {"pay", 5, 0, 1, "pay"},
    });
}
