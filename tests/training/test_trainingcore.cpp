// Cues, captions, the settings check, the card-box texts and the answer log.
#include "tests/training/training_support.h"
#include "appcore/settings.h"

// Each row sets the two languages, conjugates the mother verb and compares the cue text and its
// two flags. The verb of the language trained is just "x" and is not conjugated, so an expected
// cue rests on the forms of the mother verb and on the names of the forms in the language trained.
TEST_F(TrainingTest, CuesOfTrainingOne)
{
    // The mode and tense count in the table of the language trained, not of the mother tongue:
    // tense 4 of lgPor is answered by the German "ich bin gegangen". formName is true where the
    // cue names the asked form instead of showing a form of the mother verb; approximation is true
    // where the form shown is just the nearest one the mother tongue has.
    struct Case {
        TLanguage mother, training;
        const char* motherVerb;
        TMode mode;
        TTense tense;
        TPerson person;
        const char* cue;
        bool formName, approximation;
    };
    // A cue gets the person label where its own words leave the person open: "you go" fits
    // singular and plural, so "   (Singular II)" follows after three spaces, while "er ging" needs
    // none. A named form starts with the pronoun ("I: Konjunktiv, Futur I (go)"), but a participle
    // has no person and goes without it. With the same language on both sides the cue is "-".
    const Case cases[] = {
        {lgGer, lgGer, "gehen", 0, 0, 0, "-", false, false},
        {lgGer, lgEng, "gehen", 0, 1, 2, "er ging", false, false},
        {lgGer, lgEng, "gehen", 1, 0, 0, "ich gehe", false, true},          // German subjunctive: approximation
        {lgEng, lgGer, "go", 0, 0, 1, "you go   (Singular II)", false, false},
        {lgEng, lgGer, "go", 5, 0, 4, "go! (you)   (Plural II)", false, false},
        {lgEng, lgPor, "go", 1, 0, 0, "I: Conjuntivo, Presente (go)", true, false},
        {lgEng, lgGer, "go", 1, 4, 0, "I: Konjunktiv, Futur I (go)", true, false},
        {lgPor, lgGer, "falar", 3, 0, 0, "Partizip I (falar)", true, false},
        {lgGer, lgEng, "gehen", 6, 0, 0, "ich: Present Continuous (gehen)", true, false},
        {lgGer, lgPor, "gehen", 0, 4, 0, "ich bin gegangen", false, true},  // Composto while PretPerf is off
        {lgPor, lgGer, "falar", 0, 0, 4, "falais", false, false},
    };
    for (const Case& c : cases) {
        useLanguages(c.mother, c.training, {QString::fromUtf8(c.motherVerb)}, {"x"});
        // This has to come before the cue is built: the builder is handed the verb as text alone,
        // and takes the forms from the last conjugation of the mother tongue.
        ASSERT_TRUE(funcConjugate(c.mother, QString::fromUtf8(c.motherVerb), vcActive, false, false, true));
        const TCue cue = buildCueTraining1(c.mother, c.training, c.mode, c.tense, c.person, true,
                                           QString::fromUtf8(c.motherVerb));
        EXPECT_EQ(cue.text, QString::fromUtf8(c.cue)) << c.cue;
        EXPECT_EQ(cue.formName, c.formName) << c.cue;
        EXPECT_EQ(cue.approximation, c.approximation) << c.cue;
    }
}

// A verb of the mother tongue without a form in the cell asked (the Dutch
// gebeuren has third persons only) gives the name of the asked form, in
// Training I with the pronoun and the person label bold.
TEST_F(TrainingTest, ACueTheMotherVerbLacksNamesTheForm)
{
    useLanguages(lgDut, lgGer, {"gebeuren"}, {"geschehen"});
    ASSERT_TRUE(funcConjugate(lgDut, "gebeuren", vcActive, false, false, true));
    // The name is put together from the caption of the language trained and the verb of the mother
    // tongue, so the test holds in whatever words the caption is written.
    const QString name = questionModeCaption(lgGer, 0, 0) + " (gebeuren)";
    const TCue cue = buildCueTraining1(lgDut, lgGer, 0, 0, 0, true, "gebeuren");
    EXPECT_EQ(cue.text, "ik: " + name);
    EXPECT_TRUE(cue.formName);
    EXPECT_FALSE(cue.approximation);
    const TRowCues rows = buildCuesTraining2(lgDut, lgGer, 0, 0, true, "gebeuren");
    // Persons count from 0: 0 to 2 are the singular, 3 to 5 the plural. So 0, 1, 3 and 4 are the
    // first and second persons, which gebeuren lacks, and their rows hold the bare name without
    // the "ik: " of Training I.
    for (int person : {0, 1, 3, 4}) EXPECT_EQ(rows.rows[person], name) << person;
    // The third persons exist, so their rows must hold a real form: neither the name of the form
    // nor the dash.
    for (int person : {2, 5}) EXPECT_FALSE(rows.rows[person].endsWith("(gebeuren)") || rows.rows[person] == "-") << person;
}

TEST_F(TrainingTest, CuesOfTrainingTwo)
{
    useLanguages(lgEng, lgGer, {"go"}, {"gehen"});
    ASSERT_TRUE(funcConjugate(lgEng, "go", vcActive, false, false, true));
    // One call fills the rows of all persons for a mode and tense. The later call for tense 1
    // needs no new conjugation, since one conjugation holds the forms of all modes and tenses.
    TRowCues cues = buildCuesTraining2(lgEng, lgGer, 5, 0, true, "go");
    EXPECT_EQ(cues.rows[0], "go");   // the bare imperative, no suffix for Singular I
    EXPECT_EQ(cues.rows[1], "go! (you)");
    // The polite person is told from the familiar one just by its capital: "(You)" in row 2
    // against "(you)" in row 1.
    EXPECT_EQ(cues.rows[2], "go! (You)");
    EXPECT_EQ(cues.rows[5], "go! (they)");
    cues = buildCuesTraining2(lgEng, lgGer, 0, 1, true, "go");
    EXPECT_EQ(cues.rows[0], "I went");
    EXPECT_FALSE(cues.approximation);
    cues = buildCuesTraining2(lgEng, lgEng, 0, 1, true, "go");
    EXPECT_EQ(cues.rows[3], "-");
    useLanguages(lgPor, lgDut, {"falar"}, {"lopen"});
    // A change of the mother tongue needs its own conjugation first; the forms of "go" made above
    // belong to English.
    ASSERT_TRUE(funcConjugate(lgPor, "falar", vcActive, false, false, true));
    cues = buildCuesTraining2(lgPor, lgDut, 3, 0, true, "falar");
    EXPECT_EQ(cues.rows[4], "Partizip I (falar)");
}

// With Dutch the mother tongue, the imperative's cue of each person is the
// form that person takes: the plain one to jij and jullie, the polite one
// to u, laten we to wij; in Training I and in the rows of Training II alike.
TEST_F(TrainingTest, DutchImperativeCuesAreEachPersonsForm)
{
    const struct {
        const char* verb;
        std::array<const char*, PersonCount> rows;
    } cases[] = {
        {"helpen", {"-", "help!", "helpt u!", "laten we helpen!", "help!", "helpt u!"}},
        {"opbellen", {"-", "bel op!", "belt u op!", "laten we opbellen!", "bel op!", "belt u op!"}},
        {"zich wassen", {"-", "was je!", "wast u zich!", "laten we ons wassen!", "was je!", "wast u zich!"}},
        {"zich aankleden", {"-", "kleed je aan!", "kleedt u zich aan!", "laten we ons aankleden!", "kleed je aan!", "kleedt u zich aan!"}},
        {"houden", {"-", "houd, hou!", "houdt u!", "laten we houden!", "houd, hou!", "houdt u!"}},
        {"kunnen", {"-", "Imperativ, Singular II (kunnen)", "Imperativ, Singular III (kunnen)", "Imperativ, Plural I (kunnen)",
                    "Imperativ, Plural II (kunnen)", "Imperativ, Plural III (kunnen)"}},
    };
    for (const auto& c : cases) {
        const QString verb = QString::fromUtf8(c.verb);
        useLanguages(lgDut, lgGer, {verb}, {"x"});
        ASSERT_TRUE(funcConjugate(lgDut, verb, vcActive, false, false, true));
        const TRowCues rows = buildCuesTraining2(lgDut, lgGer, 5, 0, true, verb);
        for (int p = 1; p < PersonCount; ++p) {
            const QString want = QString::fromUtf8(c.rows[size_t(p)]);
            EXPECT_EQ(buildCueTraining1(lgDut, lgGer, 5, 0, p, true, verb).text, want) << c.verb << " " << p;
            // Training II names the mood alone where the verb has no form.
            EXPECT_EQ(rows.rows[size_t(p)], want.startsWith("Imperativ,") ? "Imperativ (kunnen)" : want) << c.verb << " " << p;
        }
    }
}

TEST_F(TrainingTest, RemapAndApproximationOfTheRomanceTenses)
{
    // The arguments are mother tongue, language trained, mode and tense of the language trained;
    // the result is the tense in which the mother tongue asks. French tense 3 has no German
    // partner of its own and is asked in German tense 4, the perfect, while Italian has one and
    // keeps 3.
    EXPECT_EQ(remappedTense(lgGer, lgFra, 0, 3), 4);
    EXPECT_EQ(remappedTense(lgGer, lgFra, 0, 7), 5);
    EXPECT_EQ(remappedTense(lgIta, lgFra, 0, 3), 3);
    // The same tense is marked as an approximation for a German learner but not for an Italian
    // one, so the mark depends on the pair of languages and not on the tense alone.
    EXPECT_TRUE(cueApproximation(lgGer, lgSpa, 0, 3));
    EXPECT_FALSE(cueApproximation(lgIta, lgSpa, 0, 3));
    // Latin has a second imperative at tense 1; French has one imperative, so both fall on its
    // tense 0.
    EXPECT_EQ(remappedTense(lgFra, lgLat, 5, 1), 0);
    EXPECT_EQ(formNameFor(lgFra, lgLat, 5, 1, 5, true), "Imperative, Plural III,  Imperative II");
    EXPECT_EQ(formNameFor(lgFra, lgLat, 5, 1, 5, false), "");   // Training II names no imperative person
}

TEST_F(TrainingTest, QuestionCaptions)
{
    useLanguages(lgEng, lgGer, {"go"}, {"gehen"});
    EXPECT_EQ(questionModeCaption(lgGer, 0, 1), modeNames()[0] + ", " + tenseNames()[0][1]);
    // Mode 3 holds the participles, whose tense names already say what they are, so the caption
    // leaves the name of the mode out.
    EXPECT_EQ(questionModeCaption(lgGer, 3, 1), tenseNames()[3][1]);
    // A participle has number and gender but no person: person 4 gives "Plural" here and "Plural
    // II" in the finite mode below. The last argument is true for male.
    EXPECT_EQ(questionPersonCaption(lgGer, 3, 4, true), "Plural / male");
    EXPECT_EQ(questionPersonCaption(lgGer, 0, 4, false), "Plural II / female");
    // This mode has no persons to name in Latin, and the caption is a dash rather than an empty
    // text.
    EXPECT_EQ(questionPersonCaption(lgLat, 6, 0, true), "-");
    useLanguages(lgEng, lgPor, {"go"}, {"ir"});
    EXPECT_TRUE(questionModeCaption(lgPor, 0, 4).endsWith(" Composto"));
}

TEST_F(TrainingTest, SettingsCheck)
{
    // training1 and training2 are the result codes expected for the two trainings, where 0 means
    // that the training can start. imperativeOne and imperativeTwo switch the two tenses of mode
    // 5.
    struct Case {
        TLanguage training;
        std::array<bool, 7> modes;
        std::array<bool, 6> persons;
        bool imperativeOne, imperativeTwo;
        uint8_t training1, training2;
    };
    const Case cases[] = {
        {lgGer, {true, false, false, false, false, false, false}, {true, true, true, true, true, true}, false, false, 0, 0},
        {lgGer, {false, false, false, false, false, false, false}, {true, true, true, true, true, true}, false, false, 3, 3},
        {lgGer, {true, false, false, false, false, false, false}, {false, false, false, false, false, false}, false, false, 4, 0},
        {lgGer, {false, false, false, false, false, true, false}, {true, false, false, false, false, false}, true, false, 5, 0},
        {lgFra, {false, false, false, false, false, true, false}, {true, false, false, false, false, true}, true, false, 6, 0},
        {lgFra, {false, false, false, false, false, true, false}, {true, true, false, false, false, true}, true, false, 0, 0},
        {lgLat, {false, false, false, false, false, true, false}, {false, false, true, false, false, false}, true, true, 7, 0},
        {lgLat, {false, false, false, false, false, true, false}, {true, false, false, true, false, false}, false, true, 8, 0},
    };
    for (const Case& c : cases) {
        useLanguages(lgEng, c.training, {"a"}, {"b"});
        // The case overwrites all four choices it depends on, so nothing of the row before stays.
        // The tenses of the other modes keep their settings, and the first row needs one of them
        // allowed for mode 0.
        changeTrainingChoices([&](TTrainingChoices& tc) {
            tc.ModeAllowed = c.modes;
            tc.PersonAllowed = c.persons;
            tc.TenseAllowed[5][0] = c.imperativeOne;
            tc.TenseAllowed[5][1] = c.imperativeTwo;
        });
        EXPECT_EQ(funcCheckTrainingSettings(session.Verbs, true), c.training1) << int(c.training);
        EXPECT_EQ(funcCheckTrainingSettings(session.Verbs, false), c.training2) << int(c.training);
        if (c.training1) { EXPECT_FALSE(trainingSettingsMessage(c.training1, true).isEmpty()); }
    }
    useLanguages(lgEng, lgGer, {"a"}, {"b"});
    // Zeroing the count is enough to bring code 1 although the list still holds the verb "a": the
    // check goes by the count.
    session.Verbs.VerbCountByLanguage[verbCountIndex(lgEng)] = 0;
    setCurrentVerbset("verbset 1");
    ASSERT_EQ(funcCheckTrainingSettings(session.Verbs, true), 1);
    EXPECT_TRUE(trainingSettingsMessage(1, true)
                    .startsWith("No verbs have been found for language 'English' in verbset 'verbset 1'!\rA training is not possible!\r\r"));
    // An empty set lacks the verbs of the language trained: the message
    // names that one, not the mother tongue, in either UI language.
    const struct {
        bool german;
        const char* message;
    } empty[] = {
        {false, "No verbs have been found for language 'German' in verbset 'verbset 1'!"},
        {true, "Es wurden keine Verben für die Sprache 'Deutsch' in Verbset 'Verbset 1' gefunden!"},
    };
    // The UI language and the language names are set before the message is built, because both end
    // up in it: "German" in one row, "Deutsch" in the other. The code itself is not fixed here,
    // just the text made from it.
    for (const auto& c : empty) {
        setUiGerman(c.german);
        setLanguageNames(c.german);
        useLanguages(lgEng, lgGer, {}, {});
        setCurrentVerbset(c.german ? "Verbset 1" : "verbset 1");
        for (bool training1 : {true, false}) {
            const uint8_t result = funcCheckTrainingSettings(session.Verbs, training1);
            EXPECT_TRUE(trainingSettingsMessage(result, training1).startsWith(QString::fromUtf8(c.message)))
                << trainingSettingsMessage(result, training1).toStdString();
        }
    }
    setUiGerman(false);
    setLanguageNames(false);
}

TEST_F(TrainingTest, CardBoxTexts)
{
    // Box n runs from the limit before it plus 1 up to its own limit, so 50 and 75 make box 3
    // "51..75"; box 1 starts at 0. The percentage is the share of the box's factor in the sum,
    // where box 5 counts as 1: 30 + 10 + 5 + 2 + 1 = 48, so box 3 has 5/48 = 10.42%, box 1 has
    // 30/48 = 62.50% and box 5 has 1/48 = 2.08%.
    changeCardBoxSettings([&](TCardBoxSettings& cbs) {
        cbs.BoxLimits = {0, 25, 50, 75, 100, 150};
        cbs.BoxFactors = {0, 30, 10, 5, 2};
    });
    // The three lists run in parallel: position i holds the verb, its counter and its box.
    // Counters are texts, and the "x" of haben stands for one that is no number; the verb then
    // lies in box 1.
    session.CardBox.CardVerbs = {"gehen", "sein", "haben"};
    session.CardBox.CardCounters = {"75", "1", "x"};
    session.CardBox.CardBoxes = {"3", "1", "1"};
    setUiGerman(false);
    // The verb is found whatever its case. One that is not in the list, like "fremd" below, counts
    // as known 0 times.
    TVerbBox b = verbBoxOf(session.CardBox, "GEHEN");
    EXPECT_EQ(b.box, 3);
    EXPECT_EQ(b.boxText, "Box: 3 (51..75), 10.42%");
    EXPECT_EQ(b.knownText, "known correctly: 75 times");
    EXPECT_EQ(verbBoxOf(session.CardBox, "sein").knownText, "known correctly: 1 time");
    EXPECT_EQ(verbBoxOf(session.CardBox, "sein").boxText, "Box: 1 (0..25), 62.50%");
    EXPECT_EQ(verbBoxOf(session.CardBox, "haben").box, 1);
    EXPECT_EQ(verbBoxOf(session.CardBox, "fremd").knownText, "known correctly: 0 times");
    // The stored box of gehen stays "3", yet the counter 76 puts it in box 4: the box is worked
    // out from the counter. A counter above the last limit, such as 151, stays in box 5.
    session.CardBox.CardCounters[0] = "76";
    EXPECT_EQ(verbBoxOf(session.CardBox, "gehen").box, 4);
    session.CardBox.CardCounters[0] = "151";
    EXPECT_EQ(verbBoxOf(session.CardBox, "gehen").boxText, "Box: 5 (101..150), 2.08%");
    setUiGerman(true);
    EXPECT_EQ(verbBoxOf(session.CardBox, "sein").knownText, "richtig gewusst: 1 mal");

    session.Verbs.VerbRowCount = 40;
    session.CardBox.BoxCounts = {0, 9, 0, 0, 0, 0};
    session.CardBox.UnratedVerbCount = 1;
    // Unrated verbs are shown in box 1: 9 + 1 = 10. The fill level compares that with all rows,
    // and 10 of 40 gives level 2, while 7 of 40 below gives level 1.
    EXPECT_EQ(shownBoxCount(session.CardBox, 1), 10);
    EXPECT_EQ(fillLevel(session.CardBox, session.Verbs, 1), 2);
    EXPECT_EQ(flameTop(session.CardBox, session.Verbs, 1), 55);
    session.CardBox.BoxCounts[1] = 7;
    session.CardBox.UnratedVerbCount = 0;
    EXPECT_EQ(fillLevel(session.CardBox, session.Verbs, 1), 1);
    // With no rows at all there is nothing to divide by, and the level stays at its lowest, 1.
    session.Verbs.VerbRowCount = 0;
    EXPECT_EQ(fillLevel(session.CardBox, session.Verbs, 1), 1);
}

TEST_F(TrainingTest, ExhaustedBoxMessageNamesTheMenuAsEachTrainingDoes)
{
    session.CardBox.SelectedBox = 2;
    session.CardBox.BoxCounts = {0, 0, 3, 0, 0, 0};
    setUiGerman(true);
    // The texts are set after the UI language changes, and the verbset name is fetched after that,
    // because the name is in the UI language too: "Verbset 1" here, "verbset 1" in the English
    // part. In another order the message would mix the two.
    procSetLanguageTexts();
    setCurrentVerbset(verbsetNames()[0]);
    const QString one = boxExhaustedMessage(session.CardBox, true);
    EXPECT_EQ(one, QStringLiteral(
                       "Verbtraining aus Box 2\r\rAlle Verben wurden trainiert!\r\r"
                       "Die verbleibenden Verben konnten nicht gewählt werden (entweder unvollständig oder nicht erlaubt)\r"
                       "Bitte überprüfen Sie die Vollständigkeit der Verben dieser Sprachen\r"
                       "(Menu 'Bearbeiten', 'Training Verbsets der aktuellen Verbdatei verwalten', 'Verbset 1').\r\r"
                       "Prüfen Sie auch mögliche Einschränkungen wie 'nur regelmäßige oder reflexive Verben'\r"
                       "(Menu 'Extras', 'Konjugationstraining, Optionen', 'Allgemein')."));
    // Training II writes the menu item with its hyphen, as in its other hints.
    EXPECT_EQ(boxExhaustedMessage(session.CardBox, false), QString(one).replace("'Training Verbsets", "'Training-Verbsets"));
    setUiGerman(false);
    procSetLanguageTexts();
    setCurrentVerbset(verbsetNames()[0]);
    EXPECT_TRUE(boxExhaustedMessage(session.CardBox, true).contains("(menu 'Edit', 'Administer verbsets of current verbfile', 'verbset 1')."));
    EXPECT_EQ(boxExhaustedMessage(session.CardBox, false), boxExhaustedMessage(session.CardBox, true));
}

TEST_F(TrainingTest, AnswerLogKeepsItsFieldsAndItsSize)
{
    QStringList log;
    procAppendAnswerLog(log, {"German", "English", "a;b", "gehen", "go", "Singular I", "ich gehe", "I go", "I go; really"}, true);
    // The semicolon separates the fields, so the one inside "a;b" becomes a comma. The ninth
    // field, the last before the flag, keeps its own.
    EXPECT_EQ(log.last(), "German;English;a,b;gehen;go;Singular I;ich gehe;I go;I go; really;true");
    while (log.size() < MaxAnswerLogLines) log << "x";
    // Marks the first line of a full log, so that the next append shows which end gives way: the
    // oldest line goes and the size stays at the maximum. An empty list of fields still writes
    // nine empty ones before the flag, which keeps the columns in place.
    log[0] = "oldest";
    procAppendAnswerLog(log, {}, false);
    EXPECT_EQ(log.size(), MaxAnswerLogLines);
    EXPECT_NE(log.first(), "oldest");
    EXPECT_EQ(log.last(), ";;;;;;;;;false");
}

TEST_F(TrainingTest, MultipleChoiceGivesFiveDifferentChoicesOrGivesUp)
{
    useLanguages(lgEng, lgGer, {"go"}, {"gehen"});
    ASSERT_TRUE(funcConjugate(lgGer, "gehen", vcActive, false, false, true));
    std::array<QString, 5> cells;
    ASSERT_TRUE(buildMultipleChoices(lgGer, 0, 0, 0, true, uiTexts().PronAdd, cells));
    // The right answer is in cell 0 until placeChoices moves it; the caller has to remember its
    // text or look for it afterwards, as the loop below does.
    EXPECT_EQ(cells[0], "ich gehe");
    const std::set<QString> distinct(cells.begin(), cells.end());
    EXPECT_EQ(distinct.size(), 5u);
    const auto placed = placeChoices(cells);
    EXPECT_EQ(std::set<QString>(placed.begin(), placed.end()), distinct);
    // Every position gets the right answer now and then.
    std::set<int> positions;
    // If the places are equally likely, 100 draws miss a given one with a chance of 0.8 to the
    // power of 100, so a failure means a place that is not used rather than bad luck.
    for (int i = 0; i < 100; ++i) {
        const auto p = placeChoices(cells);
        positions.insert(int(std::find(p.begin(), p.end(), cells[0]) - p.begin()));
    }
    EXPECT_EQ(positions.size(), 5u);
    // The Spanish participio presente the rules make of any verb (tomante,
    // preguntante) is mostly no word: it is offered as no choice.
    useLanguages(lgEng, lgSpa, {"take"}, {"tomar"});
    ASSERT_TRUE(funcConjugate(lgSpa, "tomar", vcActive, false, false, true));
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(buildMultipleChoices(lgSpa, 0, 0, 0, true, uiTexts().PronIgnore, cells));
        EXPECT_EQ(std::count(cells.begin(), cells.end(), QStringLiteral("tomante")), 0);
    }
    // A language without an engine gives no forms: the build gives up.
    useLanguages(lgEng, lgLat, {"go"}, {"amare"});
    if (!engineAvailable(lgLat)) { EXPECT_FALSE(buildMultipleChoices(lgLat, 0, 0, 0, true, uiTexts().PronIgnore, cells)); }
}

// The wrong choices of a question, over many draws: none from a cell the
// verb lacks, none that is one of the asked cell's own forms as shown, none
// with a pronoun the form does not agree with; a look-alike that its
// pronoun sets apart stays a choice.
TEST_F(TrainingTest, WrongChoicesAreWrongFormsOfTheVerb)
{
    struct Case {
        TLanguage lang;
        const char* verb;
        bool passive, male, pronounShown;
        TMode mode;
        TTense tense;
        TPerson person;
        const char* right;
        std::vector<const char*> never;   // as a whole choice, or "...x" as its end, "x..." as its start
        const char* seen;                 // a choice some draw offers, or null
    };
    // Without the pronoun "vai" is one of the right forms of "va', vai" and may not be offered as
    // wrong; with it, "(tu) vai" reads differently and may. A list is excluded as soon as it holds
    // a right form, as "sewn, sewed" for "sewed". The pattern "...-" catches the dash of a cell
    // the verb lacks, as with may.
    const Case cases[] = {
        {lgIta, "andare", false, true, false, 5, 0, 1, "va', vai", {"vai"}, "andate"},
        {lgIta, "andare", false, true, false, 0, 0, 1, "vai", {"va', vai"}, "andate"},
        {lgIta, "andare", false, true, true, 5, 0, 1, "va', vai", {}, "(tu) vai"},
        {lgGer, "umkommen", false, true, false, 0, 0, 0, "komme um", {"komm um, komme um"}, "kommst um"},
        {lgGer, "umkommen", false, true, true, 0, 0, 0, "ich komme um", {}, "komm um, komme um"},
        {lgEng, "sew", false, true, false, 0, 1, 0, "sewed", {"sewn, sewed", "sewed, sewn"}, "sew"},
        {lgEng, "may", false, true, true, 0, 0, 0, "I may", {"...-"}, "I might"},
        {lgEng, "behave oneself", false, true, true, 0, 0, 2, "he behaves himself", {"she ...", "...herself"}, nullptr},
        {lgEng, "behave oneself", false, false, true, 0, 0, 2, "she behaves herself", {"he ...", "...himself"}, nullptr},
        {lgFra, "abandonner", true, false, true, 0, 1, 2, "elle était abandonnée", {"il ...", "...abandonné", "...-"}, nullptr},
        {lgFra, "pouvoir", false, true, true, 0, 0, 0, "je peux, je puis", {"...-", "je peux", "je puis"}, nullptr},
        // Each form of a list shows the pronoun it takes, as the solution line does.
        {lgFra, "monter", false, true, true, 0, 4, 0, "je suis monté, j'ai monté", {"...je ai monté", "..., ai monté"}, nullptr},
        {lgFra, "monter", false, false, true, 0, 4, 0, "je suis montée, j'ai monté", {"...je ai monté", "..., ai monté"}, nullptr},
    };
    for (const Case& c : cases) {
        const QString verb = QString::fromUtf8(c.verb);
        useLanguages(lgGer, c.lang, {"x"}, {verb});
        ASSERT_TRUE(funcConjugate(c.lang, verb, voiceOf(c.passive), false, false, c.male)) << c.verb;
        const QString setting = c.pronounShown ? uiTexts().PronAdd : uiTexts().PronIgnore;
        // A row without an expected choice counts as seen from the start. That also keeps the null
        // pointer out of the comparison below and out of the failure text.
        bool seen = !c.seen;
        for (int draw = 0; draw < 300; ++draw) {
            std::array<QString, 5> cells;
            ASSERT_TRUE(buildMultipleChoices(c.lang, c.mode, c.tense, c.person, c.male, setting, cells)) << c.verb;
            EXPECT_EQ(cells[0], QString::fromUtf8(c.right)) << c.verb;
            // Starts at 1, since cell 0 is the right answer.
            for (int i = 1; i < 5; ++i) {
                for (const char* never : c.never) {
                    const QString n = QString::fromUtf8(never);
                    // The dots in front are tried first, so "..., ai monté" is an end. The space
                    // before the dots in "he ..." belongs to the start compared, which keeps it
                    // from matching words that merely begin with "he".
                    const bool hit = n.startsWith("...") ? cells[i].endsWith(n.mid(3))
                                     : n.endsWith("...")  ? cells[i].startsWith(n.chopped(3))
                                                          : cells[i] == n;
                    EXPECT_FALSE(hit) << c.verb << ": " << qPrintable(cells[i]);
                }
                seen = seen || cells[i] == QString::fromUtf8(c.seen);
            }
        }
        EXPECT_TRUE(seen) << c.verb << ": " << c.seen;
    }
}

// A passive question's cue is the mother tongue's passive; where the mother
// tongue has none in that cell, and wherever the cue names the form, the
// name says that the passive is asked. The active question keeps its cue.
TEST_F(TrainingTest, CuesOfPassiveQuestions)
{
    struct Case {
        TLanguage mother, training;
        const char* motherVerb;
        TMode mode;
        TTense tense;
        TPerson person;
        const char* passive;
        const char* active;
    };
    // The addition ", passive" comes just with a named form: Dutch has no passive imperative and
    // is named, German has one and shows "seid gemacht!". A name that already says it, "Perfect
    // Passive Participle", gets no second mark, so its two cues are the same.
    const Case cases[] = {
        {lgDut, lgGer, "maken", 5, 0, 1, "Imperativ, Singular II, passive (maken)", "maak!"},
        {lgDut, lgEng, "maken", 3, 0, 0, "Present Participle, passive (maken)", "makend"},
        {lgDut, lgEng, "maken", 0, 0, 0, "ik word gemaakt", "ik maak"},
        {lgGer, lgIta, "machen", 4, 0, 0, "Gerundio Semplice, passive (machen)", "das Machen"},
        {lgGer, lgEng, "machen", 5, 0, 4, "seid gemacht!", "macht!"},
        {lgLat, lgEng, "facere", 3, 0, 0, "Present Participle, passive (facere)", "faciens"},
        {lgLat, lgIta, "facere", 4, 0, 0, "Gerundio Semplice, passive (facere)", "faciendi"},
        {lgLat, lgGer, "facere", 0, 0, 0, "fio", "facio"},
        {lgEng, lgGer, "make", 5, 0, 1, "be made! (you)   (Singular II)", "make! (you)   (Singular II)"},
        {lgEng, lgGer, "make", 1, 0, 0, "I: Konjunktiv, Konjunktiv I, passive (make)", "I: Konjunktiv, Konjunktiv I (make)"},
        {lgFra, lgLat, "faire", 3, 2, 0, "Perfect Passive Participle (faire)", "Perfect Passive Participle (faire)"},
    };
    for (const Case& c : cases) {
        const QString verb = QString::fromUtf8(c.motherVerb);
        useLanguages(c.mother, c.training, {verb}, {"x"});
        for (bool passive : {true, false}) {
            // The voice is not an argument of the cue builder; it comes from this conjugation.
            // Without a new one for each voice, the second cue would repeat the first.
            ASSERT_TRUE(funcConjugate(c.mother, verb, voiceOf(passive), false, false, true)) << c.motherVerb;
            const TCue cue = buildCueTraining1(c.mother, c.training, c.mode, c.tense, c.person, true, verb);
            EXPECT_EQ(cue.text, QString::fromUtf8(passive ? c.passive : c.active)) << c.motherVerb << " " << c.mode << "/" << c.tense;
        }
    }
    // Training II names the form in every row the mother tongue lacks.
    useLanguages(lgDut, lgGer, {"maken"}, {"machen"});
    ASSERT_TRUE(funcConjugate(lgDut, "maken", vcPassive, false, false, true));
    TRowCues rows = buildCuesTraining2(lgDut, lgGer, 5, 0, true, "maken");
    for (int person : {1, 2, 3, 4, 5}) EXPECT_EQ(rows.rows[person], "Imperativ, passive (maken)") << person;
    rows = buildCuesTraining2(lgDut, lgGer, 0, 0, true, "maken");
    EXPECT_EQ(rows.rows[2], "hij wordt gemaakt");
    useLanguages(lgGer, lgIta, {"machen"}, {"fare"});
    ASSERT_TRUE(funcConjugate(lgGer, "machen", vcPassive, false, false, true));
    rows = buildCuesTraining2(lgGer, lgIta, 4, 0, true, "machen");
    EXPECT_EQ(rows.rows[0], "Gerundio Semplice, passive (machen)");
    // Just the language trained changes here, and it is passed in directly, so the passive forms
    // of machen made above still serve.
    rows = buildCuesTraining2(lgGer, lgFra, 1, 0, true, "machen");
    EXPECT_EQ(rows.rows[3], "wir seien gemacht");
}
