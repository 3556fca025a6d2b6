// The question chooser: verb draw under filters and card box, mood, tense,
// person and gender, the standard forms of the multiple-choice test, and
// what a counted answer hands to the statistics.
#include "appcore/passiveslots.h"
#include "appcore/settings.h"
#include "statistics/store/statfile.h"
#include "tests/training/training_support.h"

#include <set>

namespace {

struct ChooserTest : TrainingTest {
    void SetUp() override
    {
        TrainingTest::SetUp();
        // Rows 0..7; flags: 1 irregular, 2 reflexive.
        useLanguages(lgEng, lgGer, {"a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7"},
                     {"v0", "v1", "v2", "v3", "v4", "v5", "v6", "v7"});
        session.Verbs.TrainingVerbFlags = {"0", "1", "2", "3", "0", "1", "0", "0"};
        session.Verbs.MotherVerbFlags = {"0", "0", "0", "0", "2", "0", "0", "0"};
        session.Verbs.TrainingClassCounts = {5, 3, 6, 2};
        session.Verbs.ClassSkipCounters = {0, 0, 0, 0};
        changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smRandom; });
        session.CardBox.SelectedBox = 1;
        session.CardBox.CardVerbs.clear();
        session.CardBox.CardCounters.clear();
        session.CardBox.CardBoxes.clear();
        session.CardBox.BoxCounts.fill(0);
        session.CardBox.BoxedVerbCount = session.CardBox.UnratedVerbCount = 0;
        session.CardBox.BoxSchedulePos = 0;
        changeTrainingChoices([](TTrainingChoices& tc) {
            for (auto& row : tc.TenseAllowed) row.fill(false);
            tc.ModeAllowed.fill(false);
            tc.PersonAllowed.fill(true);
        });
    }
    // v0..v3 in the boxes given, the other rows unrated.
    void boxes4(std::array<int, 4> box)
    {
        session.CardBox.CardVerbs = {"v0", "v1", "v2", "v3"};
        session.CardBox.CardCounters = {"0", "0", "0", "0"};
        session.CardBox.CardBoxes.clear();
        session.CardBox.BoxCounts.fill(0);
        for (int b : box) {
            session.CardBox.CardBoxes << QString::number(b);
            ++session.CardBox.BoxCounts[b];
        }
        session.CardBox.BoxedVerbCount = 4;
        session.CardBox.UnratedVerbCount = 4;
    }
    std::set<int> draws(int n = 200)
    {
        std::set<int> rows;
        for (int i = 0; i < n; ++i) rows.insert(funcChooseVerb(session));
        return rows;
    }
    void allow(TMode m, std::initializer_list<int> tenses)
    {
        for (int t : tenses) changeTrainingChoices([&](TTrainingChoices& tc) { tc.TenseAllowed[m][t] = true; });
        changeTrainingChoices([&](TTrainingChoices& tc) { tc.ModeAllowed[m] = true; });
    }
};

} // namespace

TEST_F(ChooserTest, RandomDrawReachesEveryCommonRow)
{
    session.Verbs.MotherVerbs[6] = "-";
    session.Verbs.MotherVerbs[7] = "";
    EXPECT_EQ(draws(), (std::set<int>{0, 1, 2, 3, 4, 5}));
    session.Verbs.MotherVerbs = QStringList(8, "-");
    EXPECT_EQ(draws(20), (std::set<int>{-1}));
}

TEST_F(ChooserTest, FiltersOnVerbClasses)
{
    struct Case {
        uint8_t regular, reflexive;
        bool passive;
        std::set<int> rows;
    };
    const Case cases[] = {
        {1, 0, false, {0, 2, 4, 6, 7}},   // only regular
        {2, 0, false, {1, 3, 5}},         // only irregular
        {0, 1, false, {0, 1, 4, 5, 6, 7}},
        {0, 2, false, {2, 3}},
        {1, 2, false, {2}},
        {0, 1, true, {0, 1, 5, 6, 7}},    // passive: the mother verb must not be reflexive either
    };
    for (const Case& c : cases) {
        changeTrainingChoices([&](TTrainingChoices& tc) {
            tc.RegularFilter = c.regular;
            tc.ReflexiveFilter = c.reflexive;
        });
        session.QuestionPassive = c.passive;
        EXPECT_EQ(draws(400), c.rows) << int(c.regular) << "/" << int(c.reflexive) << "/" << c.passive;
    }
}

TEST_F(ChooserTest, OneBoxDrawsOnlyThatBox)
{
    boxes4({1, 3, 3, 5});
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smOneBox; });
    session.CardBox.SelectedBox = 3;
    EXPECT_EQ(draws(), (std::set<int>{1, 2}));
    session.CardBox.SelectedBox = 1;   // box 1 holds v0 and the unrated rows
    EXPECT_EQ(draws(), (std::set<int>{0, 4, 5, 6, 7}));
}

TEST_F(ChooserTest, EachSessionDrawsFromItsOwnCardBox)
{
    // Two sessions over the same set and cards: the box trained alone and
    // the place in the drawing cycle are each session's own.
    boxes4({1, 3, 3, 5});
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smOneBox; });
    session.CardBox.SelectedBox = 3;
    TTrainingSession other;
    other.Verbs = session.Verbs;
    other.CardBox = session.CardBox;
    other.CardBox.SelectedBox = 5;
    EXPECT_EQ(draws(), (std::set<int>{1, 2}));
    std::set<int> otherRows;
    for (int i = 0; i < 50; ++i) otherRows.insert(funcChooseVerb(other));
    EXPECT_EQ(otherRows, (std::set<int>{3}));

    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smSchedule; });
    procBuildBoxSchedule(session.CardBox);
    procBuildBoxSchedule(other.CardBox);
    ASSERT_GT(session.CardBox.BoxScheduleLen, 0);
    EXPECT_GE(funcChooseVerb(session), 0);
    EXPECT_GT(session.CardBox.BoxSchedulePos, 0);
    EXPECT_EQ(other.CardBox.BoxSchedulePos, 0);
}

TEST_F(ChooserTest, EmptyOrImpossibleBoxGivesMinusTwoAndKeepsTheMode)
{
    boxes4({1, 3, 3, 5});
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smOneBox; });
    for (int box : {2, 4, 0, 6, 250, -3}) {
        session.CardBox.SelectedBox = box;
        EXPECT_EQ(funcChooseVerb(session), -2) << box;
        EXPECT_EQ(cardBoxSettings().SelectionMode, smOneBox);
    }
}

TEST_F(ChooserTest, ScheduleDrawsTheScheduledBoxAndFallsBackWhenItsVerbsAreFiltered)
{
    boxes4({2, 2, 2, 2});
    session.CardBox.UnratedVerbCount = 4;
    session.CardBox.BoxSchedule.fill(0);
    session.CardBox.BoxSchedule[1] = 2;
    session.CardBox.BoxSchedule[2] = BoxScheduleEnd;
    session.CardBox.BoxScheduleLen = 1;
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smSchedule; });
    EXPECT_EQ(draws(), (std::set<int>{0, 1, 2, 3}));
    // Only reflexive verbs: box 2 still has v2 and v3.
    changeTrainingChoices([&](TTrainingChoices& tc) { tc.ReflexiveFilter = 2; });
    EXPECT_EQ(draws(), (std::set<int>{2, 3}));
    // Box 2 holds no regular non-reflexive verb; box 1 does.
    changeTrainingChoices([&](TTrainingChoices& tc) {
        tc.ReflexiveFilter = 1;
        tc.RegularFilter = 2;
    });
    session.Verbs.TrainingVerbFlags = {"0", "0", "0", "0", "1", "1", "0", "0"};
    EXPECT_EQ(draws(), (std::set<int>{4, 5}));
    // Nothing anywhere: -1.
    session.Verbs.TrainingVerbFlags = QStringList(8, "0");
    EXPECT_EQ(draws(20), (std::set<int>{-1}));
}

TEST_F(ChooserTest, ScheduleWalksToABoxThatHoldsVerbs)
{
    boxes4({4, 4, 4, 4});
    session.CardBox.UnratedVerbCount = 0;
    session.CardBox.BoxSchedule.fill(0);
    const uint8_t cycle[] = {1, 1, 2, 3, 4, 5};
    for (int i = 0; i < 6; ++i) session.CardBox.BoxSchedule[i + 1] = cycle[i];
    session.CardBox.BoxScheduleLen = 6;
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smSchedule; });
    EXPECT_EQ(draws(50), (std::set<int>{0, 1, 2, 3}));
    EXPECT_GE(session.CardBox.BoxSchedulePos, 1);
    EXPECT_LE(session.CardBox.BoxSchedulePos, 6);
    session.CardBox.BoxScheduleLen = 0;   // a schedule without slots draws without the boxes
    EXPECT_FALSE(draws(50).count(-1));
}

TEST_F(ChooserTest, MultipleChoiceIgnoresTheCardBox)
{
    boxes4({3, 3, 3, 3});
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smOneBox; });
    session.CardBox.SelectedBox = 3;
    session.MultipleChoiceActive = true;
    EXPECT_EQ(draws(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(cardBoxSettings().SelectionMode, smOneBox);
}

// A verb none of whose allowed cells its row has is not drawn: lijken (seem)
// has no imperative, gebeuren (happen) no first person. Training I and the
// multiple-choice test ask one person, Training II every person of a tense;
// a set where no verb has such a cell gives -3, in either voice.
TEST_F(ChooserTest, OnlyAVerbWithAnAllowedCellIsDrawn)
{
    constexpr TMode Imperative = 5;
    const struct Case {
        QStringList mother, training;
        TMode mode;
        std::array<bool, 6> persons;
        std::set<int> withPerson, allPersons;   // the rows drawn, or {-3}
    } cases[] = {
        {{"seem", "help", "say"}, {"lijken", "helpen", "zeggen"}, Imperative, {true, true, true, true, true, true}, {1, 2}, {1, 2}},
        {{"seem"}, {"lijken"}, Imperative, {true, true, true, true, true, true}, {-3}, {-3}},
        {{"seem"}, {"lijken"}, 0, {true, true, true, true, true, true}, {0}, {0}},
        {{"happen", "help"}, {"gebeuren", "helpen"}, 0, {true, true, false, true, true, false}, {1}, {0, 1}},
        {{"happen"}, {"gebeuren"}, 0, {true, false, false, false, false, false}, {-3}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.training.join(", ").toStdString() + " mood " + std::to_string(c.mode));
        useLanguages(lgEng, lgDut, c.mother, c.training);
        changeTrainingChoices([&](TTrainingChoices& tc) {
            for (auto& row : tc.TenseAllowed) row.fill(false);
            tc.ModeAllowed.fill(false);
            tc.ModeAllowed[c.mode] = tc.TenseAllowed[c.mode][0] = true;
            tc.PersonAllowed = c.persons;
        });
        for (const bool passive : {false, true}) {
            session.TrainingPassive = passive;
            std::set<int> one, all;
            for (int i = 0; i < 60; ++i) {
                one.insert(funcChooseVerb(session, true));
                all.insert(funcChooseVerb(session, false));
            }
            EXPECT_EQ(one, c.withPerson) << "passive " << passive;
            EXPECT_EQ(all, c.allPersons) << "passive " << passive;
        }
        session.TrainingPassive = false;
    }
}

TEST_F(ChooserTest, MoodAndTenseOnlyFromAllowedCells)
{
    allow(0, {1, 4});
    allow(6, {3});   // tense 3 of the extra mood is not one of the mood draw's cells
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 300; ++i) {
        const TDrawnForm d = drawModeTensePerson(true);
        seen.insert({d.mode, d.tense});
    }
    EXPECT_EQ(seen, (std::set<std::pair<int, int>>{{0, 1}, {0, 4}}));
}

TEST_F(ChooserTest, PersonsOfTheImperative)
{
    struct Case {
        TLanguage lang;
        TTense tense;
        std::array<bool, 6> allowed;
        std::set<int> persons;   // 255 for "does not exist"
    };
    const Case cases[] = {
        {lgGer, 0, {true, false, false, false, false, false}, {255}},
        {lgGer, 0, {true, true, true, true, true, true}, {1, 2, 3, 4, 5}},
        {lgFra, 0, {true, true, true, true, true, true}, {1, 3, 4, 255}},
        {lgLat, 0, {false, true, true, true, true, true}, {1, 4, 255}},
        {lgLat, 1, {false, true, true, true, true, true}, {1, 2, 4, 5, 255}},
    };
    for (const Case& c : cases) {
        setTrainingLanguage(c.lang);
        changeTrainingChoices([&](TTrainingChoices& tc) { tc.PersonAllowed = c.allowed; });
        std::set<int> seen;
        for (int i = 0; i < 300; ++i) seen.insert(funcChoosePerson(5, c.tense));
        EXPECT_EQ(seen, c.persons) << int(c.lang) << "/" << c.tense;
    }
    changeTrainingChoices([&](TTrainingChoices& tc) { tc.PersonAllowed = {false, false, true, false, false, true}; });
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(funcChoosePerson(0, 0));
    EXPECT_EQ(seen, (std::set<int>{2, 5}));
}

TEST_F(ChooserTest, GenderFollowsTheOption)
{
    changeTrainingChoices([&](TTrainingChoices& tc) { tc.VerbformChoice = uiTexts().OnlyMale; });
    EXPECT_TRUE(funcChooseMale());
    changeTrainingChoices([&](TTrainingChoices& tc) { tc.VerbformChoice = uiTexts().OnlyFemale; });
    EXPECT_FALSE(funcChooseMale());
    changeTrainingChoices([&](TTrainingChoices& tc) { tc.VerbformChoice = verbformNames()[0]; });
    std::set<bool> seen;
    for (int i = 0; i < 50; ++i) seen.insert(funcChooseMale());
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ChooserTest, StandardFormsWidenTheChoiceAndLeaveTheOptionsAlone)
{
    setTrainingLanguage(lgDut);
    allow(1, {0, 1});
    changeTrainingChoices([&](TTrainingChoices& tc) { tc.PersonAllowed = {true, false, false, false, false, false}; });
    const auto tenses = trainingChoices().TenseAllowed;
    const auto modes = trainingChoices().ModeAllowed;
    const auto persons = trainingChoices().PersonAllowed;
    const TAllowedForms forms = standardForms(lgDut, userAllowedForms());
    EXPECT_FALSE(forms.modes[1]);   // Dutch: no subjunctive
    EXPECT_TRUE(forms.modes[0] && forms.tenses[0][0] && !forms.tenses[0][3]);
    EXPECT_FALSE(forms.modes[6]);
    EXPECT_EQ(forms.persons, (std::array<bool, 6>{true, true, true, true, true, true}));
    // The choosers draw from the forms they are given, the options stay.
    std::set<int> moods, people;
    for (int i = 0; i < 200; ++i) {
        const TMode m = funcChooseMode(forms);
        moods.insert(m);
        people.insert(funcChoosePerson(m, funcChooseTense(m, forms), forms));
    }
    EXPECT_EQ(moods.count(1), 0u);
    EXPECT_GT(people.size(), 1u);
    EXPECT_EQ(trainingChoices().TenseAllowed, tenses);
    EXPECT_EQ(trainingChoices().ModeAllowed, modes);
    EXPECT_EQ(trainingChoices().PersonAllowed, persons);
}

TEST_F(ChooserTest, CountedAnswersGoToTheStatisticsAndMoveTheCard)
{
    struct Count {
        QString language;
        int mode, tense;
        bool right;
    };
    std::vector<Count> counts;
    std::vector<std::pair<QString, bool>> moves;
    trainingHooks().countAnswer = [&](TLanguage l, int m, int t, bool r) { counts.push_back({languageName(l), m, t, r}); };
    trainingHooks().moveCard = [&](TCardBox&, const TVerbSet&, const QString& v, bool r) { moves.push_back({v, r}); };
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smSchedule; });
    procCountTrainingAnswer(session.CardBox, session.Verbs, "gehen", true, 0, 4);
    procCountTrainingAnswer(session.CardBox, session.Verbs, "sein", false, 1, 2);
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smRandom; });   // drawn at random: counted, the card stays
    procCountTrainingAnswer(session.CardBox, session.Verbs, "haben", true, 2, 0);
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts[0].language, languageNames()[lgGer]);
    EXPECT_EQ(counts[1].mode, 1);
    EXPECT_EQ(counts[1].tense, 2);
    EXPECT_FALSE(counts[1].right);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0], std::make_pair(QString("gehen"), true));
    EXPECT_EQ(moves[1], std::make_pair(QString("sein"), false));
    trainingHooks() = TTrainingHooks{};
    procCountTrainingAnswer(session.CardBox, session.Verbs, "gehen", true, 0, 0);   // no statistics installed: nothing happens
}

TEST_F(ChooserTest, CardMovesChangeTheNextDraws)
{
    // A stand-in for the statistics: a right answer moves the verb one box up.
    boxes4({1, 1, 1, 1});
    session.CardBox.UnratedVerbCount = 0;
    session.Verbs.VerbRowCount = 4;
    trainingHooks().moveCard = [](TCardBox& box, const TVerbSet&, const QString& verb, bool right) {
        const int k = box.CardVerbs.indexOf(verb);
        const int from = box.CardBoxes[k].toInt();
        const int to = std::clamp(from + (right ? 1 : -1), 1, 5);
        box.CardBoxes[k] = QString::number(to);
        --box.BoxCounts[from];
        ++box.BoxCounts[to];
    };
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smOneBox; });
    session.CardBox.SelectedBox = 2;
    EXPECT_EQ(funcChooseVerb(session), -2);
    procCountTrainingAnswer(session.CardBox, session.Verbs, "v1", true, 0, 0);
    procCountTrainingAnswer(session.CardBox, session.Verbs, "v3", true, 0, 0);
    EXPECT_EQ(draws(100), (std::set<int>{1, 3}));
    procCountTrainingAnswer(session.CardBox, session.Verbs, "v1", false, 0, 0);
    EXPECT_EQ(draws(100), (std::set<int>{3}));
}

TEST_F(ChooserTest, FindsTheCardOfARowWithoutRegardToCaseAndFollowsChangedLists)
{
    // Row 1 is "v1"; its card is written "V1" and a later duplicate does not count.
    session.CardBox.CardVerbs = {"V1", "v2", "v1"};
    session.CardBox.CardCounters = {"0", "0", "0"};
    session.CardBox.CardBoxes = {"3", "2", "4"};
    session.CardBox.BoxCounts.fill(0);
    session.CardBox.BoxCounts[3] = session.CardBox.BoxCounts[2] = session.CardBox.BoxCounts[4] = 1;
    session.CardBox.BoxedVerbCount = 3;
    session.CardBox.UnratedVerbCount = 5;
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smOneBox; });
    session.CardBox.SelectedBox = 3;
    EXPECT_EQ(draws(50), (std::set<int>{1}));
    session.CardBox.SelectedBox = 4;
    EXPECT_EQ(draws(50), (std::set<int>{-1}));
    // A card added to the box and a row renamed between draws.
    session.CardBox.CardVerbs << "V5";
    session.CardBox.CardCounters << "0";
    session.CardBox.CardBoxes << "4";
    ++session.CardBox.BoxCounts[4];
    EXPECT_EQ(draws(50), (std::set<int>{5}));
    session.Verbs.TrainingVerbs[6] = "v2";
    session.CardBox.SelectedBox = 2;
    EXPECT_EQ(draws(100), (std::set<int>{2, 6}));
    session.CardBox.CardVerbs[1] = "v7";
    EXPECT_EQ(draws(100), (std::set<int>{7}));
}

// The verbs a passive question may be asked of, with the shipped lists.
TEST_F(TrainingTest, OnlyAVerbWithAPassiveIsAskedInThePassive)
{
    const struct {
        TLanguage lang;
        const char* verb;
        bool passive;
    } cases[] = {
        {lgGer, "sein", false},   {lgGer, "werden", false}, {lgGer, "gehen", false},  {lgGer, "kommen", false},
        {lgGer, "loben", true},   {lgGer, "finden", true},
        // sein and haben beside it: transitive too (das Blei wird geschmolzen,
        // der Keks in Schokolade eingetaucht), unless listed without a passive
        // (schwimmen; tauchen, fliegen, landen in the meaning of their rows:
        // dive, fly, land)
        {lgGer, "schmelzen", true}, {lgGer, "reiten", true}, {lgGer, "hochfahren", true}, {lgGer, "eintauchen", true},
        {lgGer, "schwimmen", false}, {lgGer, "tauchen", false},
        // sein alone: none
        {lgGer, "ausflippen", false}, {lgGer, "verbleiben", false}, {lgGer, "zusammentreffen", false},
        {lgGer, "fahren", true},  {lgGer, "fliegen", false}, {lgGer, "landen", false},
        // haben beside sein without an object: none
        {lgGer, "unterliegen", false}, {lgGer, "krabbeln", false},
        {lgIta, "essere", false}, {lgIta, "andare", false}, {lgIta, "amare", true},  {lgIta, "leggere", true},
        {lgFra, "être", false},   {lgFra, "aller", false},  {lgFra, "aimer", true},
        {lgDut, "zijn", false},   {lgDut, "worden", false}, {lgDut, "komen", false},  {lgDut, "maken", true},
        {lgSpa, "ser", false},    {lgSpa, "estar", false},  {lgSpa, "amar", true},
        {lgPor, "ser", false},    {lgPor, "falar", true},   {lgEng, "be", false},     {lgEng, "love", true},
        {lgLat, "esse", false},   {lgLat, "amare", true},
        {lgIta, "avere", false},  {lgGer, "haben", false},  {lgEng, "have", false},   {lgFra, "avoir", false},
        // Modal and reflexive verbs, intransitive verbs that take "have",
        // and expressions with their object in them have none either.
        {lgGer, "können", false}, {lgGer, "müssen", false}, {lgGer, "sich ausruhen", false}, {lgGer, "schlafen", false},
        {lgGer, "wohnen", false}, {lgGer, "Klavier spielen", false},
        {lgIta, "potere", false}, {lgIta, "dovere", false}, {lgIta, "chiamarsi", false}, {lgIta, "dormire", false},
        {lgIta, "fare colazione", false},
        {lgEng, "must", false},   {lgEng, "can", false},    {lgEng, "work", false},   {lgEng, "sleep", false},
        {lgEng, "wash oneself", false}, {lgEng, "have breakfast", false}, {lgEng, "bring up", true}, {lgEng, "to love", true},
        {lgFra, "prendre le petit déjeuner", false}, {lgFra, "se laver", false}, {lgFra, "pouvoir", false},
        {lgFra, "dormir", false}, {lgFra, "prendre", true},
        {lgDut, "kunnen", false}, {lgDut, "slapen", false}, {lgDut, "zich wassen", false},
        {lgSpa, "poder", false},  {lgSpa, "lavarse", false}, {lgSpa, "tener que", false},
        {lgPor, "poder", false},  {lgPor, "dormir", false},
        // A verb whose object is not a direct one (a German dative, a
        // French or Italian "à"/"a") or that has none has no personal
        // passive; its neighbours with a direct object keep theirs.
        {lgGer, "kosten", false}, {lgGer, "gehorchen", false}, {lgGer, "danken", false}, {lgGer, "helfen", false},
        {lgGer, "antworten", false}, {lgGer, "gefallen", false}, {lgGer, "bekommen", false}, {lgGer, "zuhören", false},
        {lgGer, "brennen", true},   {lgGer, "anrufen", true},   {lgGer, "erwarten", true},
        // the meaning of the verb's row decides: warten (wait; a machine is
        // gewartet in another), abnehmen (lose weight), einkaufen (go
        // shopping), klopfen (knock), duschen (take a shower) have none
        {lgGer, "warten", false},  {lgGer, "abnehmen", false}, {lgGer, "einkaufen", false}, {lgGer, "klopfen", false},
        {lgGer, "duschen", false},
        // a verb used only reflexively has none, written without its pronoun too
        {lgGer, "freischwimmen", false}, {lgGer, "beeilen", false}, {lgGer, "schämen", false},
        {lgGer, "kaufen", true},  {lgGer, "unterstützen", true}, {lgGer, "anrufen", true}, {lgGer, "fragen", true},
        {lgGer, "lesen", true},   {lgGer, "schreiben", true},
        // verbs of having and knowing have an accusative object but form no
        // passive, as bekommen; their neighbours keep theirs
        {lgGer, "besitzen", false}, {lgGer, "kennen", false}, {lgGer, "wissen", false},
        {lgGer, "erkennen", true}, {lgGer, "besetzen", true}, {lgGer, "behalten", true},
        // erhalten in its row means receive (as bekommen); gut erhalten
        // (preserved) is another meaning
        {lgGer, "erhalten", false},
        {lgFra, "plaire", false}, {lgFra, "mentir", false}, {lgFra, "marcher", false}, {lgFra, "coûter", false},
        {lgFra, "répondre", false}, {lgFra, "téléphoner", false}, {lgFra, "sortir", false},
        {lgFra, "manger", true},  {lgFra, "aider", true},   {lgFra, "remercier", true}, {lgFra, "obéir", true},
        {lgFra, "passer", true},
        // a verb of motion that now takes avoir beside être keeps what its
        // row asks when listed without a passive
        {lgFra, "entrer", false}, {lgFra, "monter", false}, {lgIta, "salire", false}, {lgIta, "crescere", false},
        {lgIta, "rispondere", false}, {lgIta, "telefonare", false}, {lgIta, "piacere", false}, {lgIta, "costare", false},
        {lgIta, "correre", false}, {lgIta, "mangiare", true}, {lgIta, "aiutare", true}, {lgIta, "ringraziare", true},
        {lgDut, "antwoorden", false}, {lgDut, "kosten", false}, {lgDut, "helpen", true}, {lgDut, "bedanken", true},
        {lgDut, "gehoorzamen", true}, {lgDut, "discussiëren", false}, {lgDut, "bediscussiëren", true},
        // a verb that takes zijn keeps no passive, one that takes hebben
        // beside it keeps its own
        {lgDut, "wegfietsen", false}, {lgDut, "breken", true}, {lgDut, "oplopen", true},
        {lgEng, "cost", false},   {lgEng, "lack", false},   {lgEng, "listen", false}, {lgEng, "look", false},
        {lgEng, "get up", false}, {lgEng, "go out", false}, {lgEng, "to cost", false},
        {lgEng, "help", true},    {lgEng, "thank", true},   {lgEng, "obey", true},    {lgEng, "answer", true},
        {lgEng, "look for", true}, {lgEng, "pick up", true},
        {lgSpa, "gustar", false}, {lgSpa, "costar", false}, {lgSpa, "telefonear", false}, {lgSpa, "obedecer", true},
        {lgSpa, "ayudar", true},
        {lgPor, "custar", false}, {lgPor, "agradar", false}, {lgPor, "ajudar", true},
        {lgLat, "respondere", false}, {lgLat, "placere", false}, {lgLat, "parere", false}, {lgLat, "servire", false},
        {lgLat, "loqui", false},  {lgLat, "laudare", true}, {lgLat, "vocare", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.verb));
        EXPECT_EQ(funcVerbHasPassive(c.lang, QString::fromUtf8(c.verb)), c.passive);
    }
}

// The meaning of the verb's row in the verb list decides whether it has a
// passive: travailler (work), couler (sink), réfléchir (think) have none,
// though another meaning takes a direct object (le bois est travaillé, le
// navire a été coulé); the verbs whose row has a direct object keep theirs.
TEST_F(TrainingTest, VerbsWithoutADirectObjectInTheirRowHaveNoPassive)
{
    const struct {
        TLanguage lang;
        const char* verb;
        bool passive;
    } cases[] = {
        {lgFra, "couler", false},    {lgFra, "glisser", false},   {lgFra, "manquer", false},  {lgFra, "travailler", false},
        {lgFra, "réfléchir", false}, {lgFra, "geler", false},     {lgFra, "plonger", false},  {lgFra, "réussir", false},
        {lgFra, "sauter", false},    {lgFra, "déménager", false}, {lgFra, "rétrécir", false},
        {lgFra, "nager", false},     {lgFra, "bâiller", false},   {lgFra, "descendre", false},
        {lgFra, "attendre", true},   {lgFra, "voler", true},      {lgFra, "habiter", true},   {lgFra, "fondre", true},
        {lgIta, "affondare", false}, {lgIta, "lavorare", false},  {lgIta, "riflettere", false}, {lgIta, "saltare", false},
        {lgIta, "strisciare", false}, {lgIta, "traslocare", false},
        {lgIta, "nuotare", false},   {lgIta, "sbadigliare", false}, {lgIta, "fiorire", false}, {lgIta, "ridiventare", false},
        {lgIta, "aspettare", true},  {lgIta, "abitare", true},    {lgIta, "ballare", true},
        {lgSpa, "trabajar", false},  {lgSpa, "confiar", false},   {lgSpa, "partir", false},
        {lgSpa, "nadar", false},     {lgSpa, "bostezar", false},  {lgSpa, "llegar", false},
        {lgSpa, "esperar", true},    {lgSpa, "repartir", true},   {lgSpa, "congelar", true},
        {lgPor, "trabalhar", false}, {lgPor, "confiar", false},   {lgPor, "partir", false},   {lgPor, "afundar", false},
        {lgPor, "acordar", false},   {lgPor, "mergulhar", false}, {lgPor, "refletir", false}, {lgPor, "rebentar", false},
        {lgPor, "nadar", false},     {lgPor, "bocejar", false},   {lgPor, "chegar", false},
        {lgPor, "esperar", true},    {lgPor, "despertar", true},  {lgPor, "acreditar", true},
        {lgEng, "sink", false},      {lgEng, "reflect", false},   {lgEng, "return", false},   {lgEng, "grow", false},
        {lgEng, "run", false},       {lgEng, "fly", false},       {lgEng, "walk", false},     {lgEng, "burst", false},
        {lgEng, "shrink", false},    {lgEng, "fail", false},      {lgEng, "relax", false},    {lgEng, "land", false},
        {lgEng, "succeed", false},
        {lgEng, "swim", false},      {lgEng, "yawn", false},      {lgEng, "arrive", false},   {lgEng, "sail", false},
        {lgEng, "shout", false},     {lgEng, "rise", false},      {lgEng, "die", false},
        {lgEng, "leave", true},      {lgEng, "enter", true},      {lgEng, "receive", true},   {lgEng, "wake", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.verb));
        EXPECT_EQ(funcVerbHasPassive(c.lang, QString::fromUtf8(c.verb)), c.passive);
    }
}

// Which verbs lack a passive is the settings file's to say: a verb the
// learner adds to the list loses its passive, one taken out gets it back.
TEST_F(TrainingTest, TheSettingsFileListsTheVerbsWithoutAPassive)
{
    env.writeFile(QStringLiteral("data/flexoro/flexoro_settings.ger"),
                  QStringLiteral("[SEIN]\r\ngehen\r\n[KEIN_PASSIV]\r\nloben\r\nsein\r\n"));
    procLoadSettings(lgGer);
    EXPECT_FALSE(funcVerbHasPassive(lgGer, QStringLiteral("loben")));
    EXPECT_TRUE(funcVerbHasPassive(lgGer, QStringLiteral("helfen")));
    EXPECT_TRUE(funcVerbHasPassive(lgGer, QStringLiteral("schlafen")));
    EXPECT_FALSE(funcVerbHasPassive(lgGer, QStringLiteral("sein")));
    // What the engine knows stays known without the list.
    EXPECT_FALSE(funcVerbHasPassive(lgGer, QStringLiteral("sich waschen")));
    EXPECT_FALSE(funcVerbHasPassive(lgGer, QStringLiteral("gehen")));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().toStdString();
}
