// What the training windows show is what they grade: each window opens with
// its first question, keeps it through a later activation, builds a new one
// for a new language pair at once, and never checks, counts or logs an
// answer while no question stands on screen. Answers with control
// characters, the info line after an automatic next question, the person
// captions, the widths of the answer fields, and the draw and pattern
// caption of the multiple-choice test.
#include "tests/gui/training_fixture.h"

#include "statistics/store/cardbox.h"
#include "appcore/optionstore.h"
#include "appcore/program.h"
#include "appcore/settings.h"
#include "appcore/trainingstate.h"
#include "engines/langdescription.h"
#include "engines/langmodule.h"
#include "guikit/mainservices.h"
#include "tests/gui/openwindows.h"
#include "training/core/trainingcore.h"
#include "training/core/verbengine.h"
#include "training/gui/multi1.h"
#include "training/gui/training1.h"
#include "training/gui/training2.h"
#include "tables/gui/formconhelp.h"
#include "appcore/changes.h"
#include "verbfiles/core/verbsetwriter.h"
#include "verbfiles/gui/formverbsets.h"
#include "tests/gui/openwindows.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <algorithm>
#include <array>
#include <set>
#include <QLineEdit>
#include <QTableWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <tuple>

namespace {

struct TrainingQuestionTest : TrainingStateTest {
    void startTraining(uint16_t behaviour = 0x0703)
    {
        startGermanTraining(behaviour);
        session().AnswerLog.clear();
    }
    // Training I and Training II, opened from the menu in that order.
    std::pair<TFormTraining1*, TFormTraining2*> openBothTrainings()
    {
        act("MModules_Training")->trigger();
        act("MModules_Training2")->trigger();
        return {formTraining1(), formTraining2()};
    }
    // Both trainings, then the multiple-choice test.
    std::tuple<TFormTraining1*, TFormTraining2*, TFormMulti*> openAllTrainings()
    {
        auto [w1, w2] = openBothTrainings();
        act("MModules_Multi")->trigger();
        return {w1, w2, formMulti()};
    }
    // A question stands on screen and may be answered.
    static void expectQuestion(TFormTraining1* w)
    {
        EXPECT_TRUE(w->questionShown());
        EXPECT_NE(w->LabelText->text(), "-");
        EXPECT_NE(w->LabelModo->text(), "-");
        EXPECT_TRUE(w->EditData->isEnabled());
    }
    static void expectQuestion(TFormTraining2* w)
    {
        EXPECT_TRUE(w->questionShown());
        EXPECT_NE(w->LabelModo->text(), "-");
        for (QLineEdit* e : w->EditData) EXPECT_TRUE(e->isEnabled());
    }
};

} // namespace

TEST_F(TrainingQuestionTest, WindowsOpenWithTheirFirstQuestion)
{
    // Training I at program start, Training II from the tool bar.
    startTraining(0x0703 | 1 << 6);
    changeTrainingOptions([&](TTrainingOptions& o) { o.ShowPersMod = true; });
    ASSERT_TRUE(formTraining1());
    expectQuestion(formTraining1());
    act("MModules_Training2")->trigger();
    ASSERT_TRUE(formTraining2());
    expectQuestion(formTraining2());
    EXPECT_EQ(programState().ActiveModule, miTraining2);
}

TEST_F(TrainingQuestionTest, ALaterActivationKeepsTheQuestionAndTheTypedAnswer)
{
    startTraining();
    changeTrainingOptions([&](TTrainingOptions& o) { o.ShowPersMod = true; });
    act("MModules_Training")->trigger();
    TFormTraining1* w = formTraining1();
    ASSERT_TRUE(w);
    expectQuestion(w);
    const QString cue = w->LabelText->text(), mode = w->LabelModo->text();
    const int verb = session().Question.VerbIndex[0];
    w->EditData->setText(QStringLiteral("ich geh"));

    // The multiple-choice test, a limit of two answers, back to Training I.
    act("MModules_Multi")->trigger();
    ASSERT_TRUE(formMulti());
    changeProgramSettings([](TSettings& s) { s.Limits.Answers = 2; });
    act("MModules_Training")->trigger();
    EXPECT_EQ(programState().ActiveModule, miTraining1);
    EXPECT_EQ(session().Question.VerbIndex[0], verb);
    EXPECT_EQ(w->LabelText->text(), cue);
    EXPECT_EQ(w->LabelModo->text(), mode);
    EXPECT_EQ(w->EditData->text(), QStringLiteral("ich geh"));
    expectQuestion(w);
}

// Options that leave the verb asked outside the filters (only regular verbs:
// warten alone of the set) give a new question; an answer to the old one
// would count for a verb the training no longer asks.
TEST_F(TrainingQuestionTest, AFilterThatDropsTheVerbAskedGivesANewQuestion)
{
    startTraining();
    act("MModules_Training")->trigger();
    TFormTraining1* w = formTraining1();
    ASSERT_TRUE(w);
    const QStringList& verbs = sessionVerbSet().VerbLists[lgGer];
    for (int i = 0; i < 100 && verbs.value(session().Question.VerbIndex[0]) == QLatin1String("warten"); ++i)
        act("NextVerbAll")->trigger();
    ASSERT_NE(verbs.value(session().Question.VerbIndex[0]), QLatin1String("warten"));

    main->setDialogRunner(MainDialog::Options, [](TMainServices*) {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(optionKey(), true));
        reg.WriteBinaryData(QStringLiteral("Regular Verbs"), storeBytes(1, 1));
        reg.CloseKey();
    });
    act("MExtras_Options")->trigger();
    settle();
    ASSERT_EQ(trainingChoices().RegularFilter, 1);
    EXPECT_EQ(sessionVerbSet().VerbLists[lgGer].value(session().Question.VerbIndex[0]), QLatin1String("warten"));
    expectQuestion(w);
}

TEST_F(TrainingQuestionTest, NoAnswerIsGradedWithoutAQuestionOnScreen)
{
    startTraining();
    auto [w1, w2] = openBothTrainings();
    ASSERT_TRUE(w1 && w2);
    changeProgramSettings([](TSettings& s) { s.Limits.Answers = 5; });
    // The question fields emptied while the answer fields stay open: the
    // drawn verbs are not on screen any more.
    w1->procClearTrainingFields(true);
    w2->procClearTrainingFields(true);
    ASSERT_GE(session().Question.VerbIndex[0], 0);
    w1->EditData->setText(QStringLiteral("xyz"));
    QTest::keyClick(w1->EditData, Qt::Key_Return);
    w1->procVerbKnown(nullptr);
    w1->procShowSolution(nullptr);
    for (QLineEdit* e : w2->EditData) e->setText(QStringLiteral("xyz"));
    w2->procCheckAnswers(nullptr, 255);
    w2->procVerbNotKnown(nullptr);
    w2->procShowSolution(nullptr);
    for (TTrainingFrame* w : {static_cast<TTrainingFrame*>(w1), static_cast<TTrainingFrame*>(w2)}) {
        EXPECT_EQ(w->statusText(0), "0");
        EXPECT_EQ(w->rightCount() + w->wrongCount(), 0);
    }
    EXPECT_TRUE(session().AnswerLog.isEmpty());
    EXPECT_EQ(programSettings().Limits.Answers, 5);
    EXPECT_EQ(w1->LabelResult->text(), "-");
    EXPECT_EQ(w2->LabelResult[0]->text(), "-");

    // Activated again, the window asks a question instead of waiting.
    act("MModules_Training")->trigger();
    expectQuestion(w1);
}

TEST_F(TrainingQuestionTest, ALanguageChangeGivesTheInactiveWindowAQuestionOfTheNewPair)
{
    startTraining();
    changeTrainingOptions([&](TTrainingOptions& o) { o.ShowPersMod = true; });
    FakePattern pattern;
    auto [w1, w2] = openBothTrainings();
    ASSERT_TRUE(w1 && w2);
    pattern.show();
    pattern.shown.clear();

    // French from Training II's flag menu: Training I, inactive, shows a
    // French question at once; the pattern window follows the active window.
    w2->PopupMenuLanguage2->findChild<QAction*>("French2")->trigger();
    ASSERT_EQ(trainingLanguage(), lgFra);
    EXPECT_EQ(programState().ActiveModule, miTraining2);
    expectQuestion(w1);
    expectQuestion(w2);
    EXPECT_EQ(w1->LabelModo->text(),
              questionModeCaption(lgFra, session().Question.Mode[0], session().Question.Tense[0]));
    EXPECT_TRUE(w1->LabelPersona->text().startsWith(personNames()[session().Person])) << w1->LabelPersona->text().toStdString();
    ASSERT_FALSE(pattern.shown.isEmpty());
    EXPECT_EQ(pattern.shown.last()[0], session().Question.VerbIndex[1]);

    // Activated, Training I keeps that question and grades it.
    const QString cue = w1->LabelText->text();
    act("MModules_Training")->trigger();
    EXPECT_EQ(w1->LabelText->text(), cue);
    w1->EditData->setText(expected(0, session().Person));
    QTest::keyClick(w1->EditData, Qt::Key_Return);
    EXPECT_EQ(w1->statusText(1), "1");

    // A change from the multiple-choice test renews both training windows.
    act("MModules_Multi")->trigger();
    ASSERT_TRUE(formMulti());
    formMulti()->findChild<QMenu*>("PopupMenuLanguage2")->findChild<QAction*>("Spanish2")->trigger();
    ASSERT_EQ(trainingLanguage(), lgSpa);
    EXPECT_EQ(programState().ActiveModule, miMultipleChoice);
    expectQuestion(w1);
    expectQuestion(w2);
    EXPECT_EQ(w1->LabelModo->text(),
              questionModeCaption(lgSpa, session().Question.Mode[0], session().Question.Tense[0]));
}

TEST_F(TrainingQuestionTest, ControlCharactersInAnAnswerBecomeBlanks)
{
    startTraining();
    act("MModules_Training")->trigger();
    TFormTraining1* w1 = formTraining1();
    ASSERT_TRUE(w1);
    // A pasted answer with a tab between pronoun and form and a line break after it.
    QString answer = expected(0, session().Person);
    const int blank = answer.indexOf(QLatin1Char(' '));
    if (blank > 0) answer[blank] = QLatin1Char('\t');
    answer += QStringLiteral("\r\n");
    w1->EditData->setText(answer);
    EXPECT_FALSE(w1->EditData->text().contains(QLatin1Char('\t')));
    QTest::keyClick(w1->EditData, Qt::Key_Return);
    EXPECT_EQ(w1->statusText(1), "1") << w1->LabelResult->text().toStdString();

    act("MModules_Training2")->trigger();
    TFormTraining2* w2 = formTraining2();
    ASSERT_TRUE(w2);
    w2->EditData[1]->setText(QStringLiteral("x\ty\nz"));
    EXPECT_EQ(w2->EditData[1]->text(), QStringLiteral("x y z"));
    w2->procCheckAnswers(nullptr, 1);

    ASSERT_EQ(session().AnswerLog.size(), 2);
    for (const QString& line : session().AnswerLog) {
        EXPECT_EQ(line.split(QLatin1Char(';')).size(), 10) << line.toStdString();
        for (QChar c : line) EXPECT_GE(c.unicode(), 32) << line.toStdString();
    }
    EXPECT_TRUE(session().AnswerLog[1].endsWith(QStringLiteral(";x y z;false")));
    // The log takes no line break from any field.
    procAppendAnswerLog(session().AnswerLog, {"a", "b", "c\r\nd", "e", "f", "g", "h", "i", "j\tk"}, true);
    EXPECT_EQ(session().AnswerLog.last(), QStringLiteral("a;b;c  d;e;f;g;h;i;j k;true"));
}

TEST_F(TrainingQuestionTest, AnAutomaticNextQuestionWithItsSolutionClearsTheInfoLine)
{
    startTraining();
    act("MModules_Training")->trigger();
    TFormTraining1* w = formTraining1();
    ASSERT_TRUE(w);
    changeTrainingOptions([&](TTrainingOptions& o) { o.Solution = o.Continue = true; });
    // An answer in capitals is right, and the checker's info line gives
    // the solution as written.
    w->EditData->setText(expected(0, session().Person).toUpper());
    QTest::keyClick(w->EditData, Qt::Key_Return);
    ASSERT_EQ(w->statusText(1), "1") << w->LabelResult->text().toStdString();
    ASSERT_NE(w->lastCheck().CheckInfoText, "-");
    // The new question shows its own solution, and no info of the last answer.
    EXPECT_EQ(w->LabelResult->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(w->LabelInfo->text(), "-");

    act("MModules_Training2")->trigger();
    TFormTraining2* w2 = formTraining2();
    ASSERT_TRUE(w2);
    for (int i = 0; i < 6; ++i) w2->EditData[i]->setText(expected(1, i).toUpper());
    w2->sbCheckAll->click();
    ASSERT_EQ(w2->statusText(1), "1") << w2->LabelResult[0]->text().toStdString();
    for (QLabel* l : w2->LabelInfo) EXPECT_EQ(l->text(), "-");
}

TEST_F(TrainingQuestionTest, PersonCaptionsAreTheTrainingLanguagesOwn)
{
    startTraining();
    act("MModules_Training2")->trigger();
    TFormTraining2* w = formTraining2();
    ASSERT_TRUE(w);
    struct Case {
        const char* item;
        const char* first;
        const char* last;
    };
    for (const Case& c : {Case{"French2", "Singulier I:", "Pluriel III:"}, Case{"German2", "Singular I:", "Plural III:"}}) {
        w->PopupMenuLanguage2->findChild<QAction*>(c.item)->trigger();
        EXPECT_EQ(w->findChild<QLabel*>("Label2")->text(), QString::fromUtf8(c.first)) << c.item;
        EXPECT_EQ(w->findChild<QLabel*>("Label7")->text(), QString::fromUtf8(c.last)) << c.item;
    }
}

// Runs every pending layout, however loaded the machine is (a layout may
// ask for its parent's in turn).
static void settleLayouts()
{
    for (int i = 0; i < 8; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

TEST_F(TrainingQuestionTest, AnswerFieldsKeepTheirSizeWhateverTheResults)
{
    startTraining();
    auto [w1, w2] = openBothTrainings();
    ASSERT_TRUE(w1 && w2);
    // Long results in every row of Training II.
    const QString longResult = QStringLiteral("'nosotros encontrabamos' is not right, it should have been "
                                              "'nosotros encontrábamos' (mind the accent on the second a)");
    for (int i = 0; i < 6; ++i) {
        setLabel(w2->LabelResult[i], longResult);
        setLabel(w2->LabelInfo[i], longResult);
    }
    setLabel(w1->LabelResult, longResult);
    settleLayouts();
    const QString answer = QStringLiteral("vosotros os habríais encontrado");   // 30 letters and blanks
    for (QLineEdit* e : {w1->EditData, w2->EditData[0], w2->EditData[5]}) {
        EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(answer)) << e->objectName().toStdString();
        EXPECT_GE(e->height(), e->sizeHint().height()) << e->objectName().toStdString();
    }
    EXPECT_GE(w1->LabelText->height(), w1->LabelText->fontMetrics().height());
    // The results stay inside the window: they wrap.
    for (QLabel* l : {w2->LabelResult[0], w2->LabelInfo[5]})
        EXPECT_LE(l->mapTo(w2, QPoint(l->width(), 0)).x(), w2->width());
    // A short result is not broken up: it stays on one line.
    const QString shortResult = QStringLiteral("'hai comprato' was correct!");
    for (QLabel* l : {w1->LabelResult, w2->LabelResult[2]}) {
        setLabel(l, shortResult);
        settleLayouts();
        EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(shortResult)) << l->objectName().toStdString();
        EXPECT_LT(l->height(), 2 * l->fontMetrics().lineSpacing()) << l->objectName().toStdString();
    }
}

// With passive training on, Training I asks the passive only of a verb that
// has one: sein, werden and a verb that takes sein in the active are asked
// in the active, a transitive verb in the passive.
TEST_F(TrainingQuestionTest, APassiveQuestionOnlyForAVerbThatHasAPassive)
{
    startTraining();
    act("MModules_Training")->trigger();
    TFormTraining1* w = formTraining1();
    ASSERT_TRUE(w);
    changeTrainingOptions([&](TTrainingOptions& o) { o.Special = true; });
    session().TrainingPassive = true;
    changePassiveSlots([&](TPassiveSlots& held) { held[lgGer].fill(true); });
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smRandom; });
    changeTrainingChoices([&](TTrainingChoices& tc) {
        tc.ModeAllowed = {};
        tc.TenseAllowed = {};
    });
    changeTrainingChoices([](TTrainingChoices& tc) { tc.ModeAllowed[0] = tc.TenseAllowed[0][0] = true; });   // only the indicative present, which has a passive
    const struct {
        const char* mother;
        const char* verb;
        bool passive;
        const char* form;   // the answer of the first person
    } cases[] = {
        {"be", "sein", false, "ich bin"},
        {"become", "werden", false, "ich werde"},
        {"go", "gehen", false, "ich gehe"},
        {"praise", "loben", true, "ich bin gelobt"},
        // Modal, reflexive and intransitive verbs: active, and no box. A
        // mother-language cue without a passive (wash oneself) does not
        // decide: waschen has one.
        {"must", "müssen", false, "ich muss"},
        {"can", "kennen", false, "ich kenne"},
        {"rest", "sich ausruhen", false, "ich ruhe mich aus"},
        {"sleep", "schlafen", false, "ich schlafe"},
        {"wash oneself", "waschen", true, "ich bin gewaschen"},
        // A dative verb or one without an object: active, though the
        // English cue has a passive; its neighbours with an accusative
        // object keep theirs. An English cue without a passive (listen)
        // does not decide: hören has one.
        {"cost", "kosten", false, "ich koste"},
        {"obey", "gehorchen", false, "ich gehorche"},
        {"thank", "danken", false, "ich danke"},
        {"help", "helfen", false, "ich helfe"},
        {"answer", "antworten", false, "ich antworte"},
        {"support", "unterstützen", true, "ich bin unterstützt"},
        {"read", "lesen", true, "ich bin gelesen"},
        {"listen", "hören", true, "ich bin gehört"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verb);
        TVerbSet& v = sessionVerbSet();
        for (auto& l : v.VerbLists) l.clear();
        v.VerbLists[lgEng] = v.MotherVerbs = QStringList{QString::fromUtf8(c.mother)};
        v.VerbLists[lgGer] = v.TrainingVerbs = QStringList{QString::fromUtf8(c.verb)};
        v.MotherVerbFlags = v.TrainingVerbFlags = QStringList{QStringLiteral("0")};
        v.VerbRowCount = 1;
        messages.clear();
        w->procNextVerb(nullptr);
        expectQuestion(w);
        EXPECT_EQ(session().QuestionPassive, c.passive);
        EXPECT_EQ(w->LabelPassive->text(), c.passive ? QStringLiteral("passive") : QStringLiteral("-"));
        EXPECT_EQ(expected(0, 0), QString::fromUtf8(c.form));
        EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    }
}

// With passive training on for every tense, a cell the training language
// has no passive of is asked in the active in all three trainings, with
// the active's form and no passive label (maak!, das Loben, amandi,
// have been making, facente); its neighbours that have a passive keep
// theirs, also where the passive form is the active one (amandus).
TEST_F(TrainingQuestionTest, ACellWithoutAPassiveIsAskedInTheActive)
{
    startTraining();
    changeTrainingOptions([&](TTrainingOptions& o) { o.Special = true; });
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smRandom; });
    changePassiveSlots([&](TPassiveSlots& held) { for (auto& row : held) row.fill(true); });
    auto [w1, w2, multi] = openAllTrainings();
    ASSERT_TRUE(w1 && w2 && multi);
    const struct {
        TLanguage mother, training;
        const char* cue;
        const char* verb;
        int mode, tense, person;
        bool passive;
        const char* form;   // the answer of the person
    } cases[] = {
        {lgEng, lgDut, "make", "maken", 5, 0, 1, false, "maak"},
        {lgEng, lgDut, "make", "maken", 3, 0, 0, false, "makend"},
        {lgEng, lgDut, "make", "maken", 4, 0, 0, false, "het maken"},
        {lgEng, lgDut, "make", "maken", 0, 0, 0, true, "ik word gemaakt"},
        {lgEng, lgDut, "make", "maken", 3, 1, 0, true, "gemaakt"},
        {lgEng, lgGer, "praise", "loben", 4, 0, 0, false, "das Loben"},
        {lgEng, lgGer, "praise", "loben", 3, 0, 0, true, "gelobt seiend"},
        {lgGer, lgLat, "lieben", "amare", 4, 0, 0, false, "amandi"},
        {lgGer, lgLat, "lieben", "amare", 6, 0, 0, false, "amatum"},
        {lgGer, lgLat, "lieben", "amare", 3, 0, 0, false, "amans"},
        {lgGer, lgLat, "lieben", "amare", 4, 1, 0, true, "amandus"},
        {lgGer, lgLat, "lieben", "amare", 5, 0, 1, true, "amare"},
        {lgGer, lgEng, "machen", "make", 6, 4, 0, false, "I have been making"},
        {lgGer, lgEng, "machen", "make", 6, 0, 0, true, "I am being made"},
        {lgGer, lgIta, "machen", "fare", 3, 0, 0, false, "facente"},
        {lgGer, lgIta, "machen", "fare", 4, 0, 0, true, "essendo fatto"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2/%3").arg(QString::fromUtf8(c.verb)).arg(c.mode).arg(c.tense).toStdString());
        setMotherLanguage(c.mother);
        setTrainingLanguage(c.training);
        session().TrainingPassive = true;
        TVerbSet& v = sessionVerbSet();
        for (auto& l : v.VerbLists) l.clear();
        v.VerbLists[c.mother] = v.MotherVerbs = QStringList{QString::fromUtf8(c.cue)};
        v.VerbLists[c.training] = v.TrainingVerbs = QStringList{QString::fromUtf8(c.verb)};
        v.MotherVerbFlags = v.TrainingVerbFlags = QStringList{QStringLiteral("0")};
        v.VerbRowCount = 1;
        changeTrainingChoices([&](TTrainingChoices& tc) {
            tc.ModeAllowed = {};
            tc.TenseAllowed = {};
            tc.ModeAllowed[c.mode] = tc.TenseAllowed[c.mode][c.tense] = true;
            tc.VerbformChoice = uiTexts().OnlyMale;
        });
        const QString passiveLabel = c.passive ? QStringLiteral("passive") : QStringLiteral("-");
        // Training I: the person asked is drawn; the one of the case is
        // waited for.
        bool seen = false;
        for (int i = 0; i < 400 && !seen; ++i) {
            w1->procNextVerb(nullptr);
            ASSERT_EQ(session().Question.Mode[0], c.mode);
            ASSERT_EQ(session().Question.Tense[0], c.tense);
            EXPECT_EQ(session().QuestionPassive, c.passive);
            EXPECT_EQ(w1->LabelPassive->text(), passiveLabel);
            if (session().Person != c.person) continue;
            seen = true;
            EXPECT_EQ(expected(0, c.person), QString::fromUtf8(c.form));
        }
        EXPECT_TRUE(seen);
        w2->procNextVerb(nullptr);
        ASSERT_EQ(session().Question.Mode[1], c.mode);
        EXPECT_EQ(session().QuestionPassive, c.passive);
        EXPECT_EQ(w2->LabelPassive->text(), passiveLabel);
        EXPECT_EQ(expected(1, c.person), QString::fromUtf8(c.form));
        multi->ButtonNextClick();
        ASSERT_EQ(session().Question.Mode[2], c.mode);
        EXPECT_EQ(session().QuestionPassive, c.passive);
        EXPECT_EQ(multi->LabelPassive->text(), c.passive ? uiTexts().Passive : uiTexts().Active);
    }
    changePassiveSlots([&](TPassiveSlots& held) { for (auto& row : held) row.fill(false); });
}

// A row whose training verb has a passive in its meaning is asked in the
// passive whatever the mother tongue: suivre beside folgen, which has none,
// in all three trainings, its cue naming the asked form as a passive one.
// voler keeps its passive in the row of steal and has none in that of fly.
TEST_F(TrainingQuestionTest, ThePassiveOfTheTrainingRowIsAskedWhateverTheMotherTongue)
{
    startTraining();
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smRandom; });
    changePassiveSlots([&](TPassiveSlots& held) { for (auto& cells : held) cells.fill(true); });
    changeTrainingChoices([&](TTrainingChoices& tc) {
        tc.ModeAllowed = {};
        tc.TenseAllowed = {};
        tc.ModeAllowed[0] = tc.TenseAllowed[0][0] = true;
        tc.VerbformChoice = uiTexts().OnlyMale;
    });
    auto [w1, w2, multi] = openAllTrainings();
    ASSERT_TRUE(w1 && w2 && multi);
    const struct {
        const char* german;
        const char* english;
        const char* french;
        bool passive;
        const char* cue;    // Training II's cue of the first person
        const char* form;   // the answer of the first person
    } cases[] = {
        {"folgen", "follow", "suivre", true, "Indicatif, Présent, passive (folgen)", "je suis suivi"},
        {"stehlen", "steal", "voler", true, "ich bin gestohlen", "je suis volé"},
        {"fliegen", "fly", "voler", false, "ich fliege", "je vole"},
        {"sehen", "see", "voir", true, "ich bin gesehen", "je suis vu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cue);
        setMotherLanguage(lgGer);
        setTrainingLanguage(lgFra);
        session().TrainingPassive = true;
        TVerbSet& v = sessionVerbSet();
        for (auto& l : v.VerbLists) l.clear();
        v.VerbLists[lgEng] = QStringList{QString::fromUtf8(c.english)};
        v.VerbLists[lgGer] = v.MotherVerbs = QStringList{QString::fromUtf8(c.german)};
        v.VerbLists[lgFra] = v.TrainingVerbs = QStringList{QString::fromUtf8(c.french)};
        v.MotherVerbFlags = v.TrainingVerbFlags = QStringList{QStringLiteral("0")};
        v.VerbRowCount = 1;
        messages.clear();
        const bool named = QByteArray(c.german) == "folgen";
        bool seen = false;
        for (int i = 0; i < 40 && !seen; ++i) {
            w1->procNextVerb(nullptr);
            EXPECT_EQ(session().QuestionPassive, c.passive);
            if (session().Person != 0) continue;
            seen = true;
            EXPECT_EQ(expected(0, 0), QString::fromUtf8(c.form));
            if (named) EXPECT_EQ(w1->LabelText->text(), QStringLiteral("ich: Indicatif, Présent, passive (folgen)"));
        }
        EXPECT_TRUE(seen);
        w2->procNextVerb(nullptr);
        EXPECT_EQ(session().QuestionPassive, c.passive);
        EXPECT_EQ(expected(1, 0), QString::fromUtf8(c.form));
        EXPECT_EQ(w2->LabelText[0]->text(), QString::fromUtf8(c.cue));
        multi->ButtonNextClick();
        EXPECT_EQ(session().QuestionPassive, c.passive);
        EXPECT_EQ(multi->LabelPassive->text(), c.passive ? uiTexts().Passive : uiTexts().Active);
        if (named) EXPECT_TRUE(multi->LabelMother->text().contains(QStringLiteral("passive (folgen)")))
            << multi->LabelMother->text().toStdString();
        EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    }
    changePassiveSlots([&](TPassiveSlots& held) { for (auto& cells : held) cells.fill(false); });
}

// The multiple-choice test draws without the card box while it is the
// training window activated last; Training I activated again, or the test
// closed, draws from the box. The pattern window shown for the test gives
// the test question's mood and tense.
TEST_F(TrainingQuestionTest, TheMultipleChoiceTestDrawsWithoutTheBoxWhileItIsActive)
{
    startTraining();
    act("MModules_Training")->trigger();
    ASSERT_TRUE(formTraining1());
    EXPECT_FALSE(session().MultipleChoiceActive);
    act("MModules_Multi")->trigger();
    TFormMulti* multi = formMulti();
    ASSERT_TRUE(multi);
    EXPECT_TRUE(session().MultipleChoiceActive);

    act("MTable_ConHelp")->trigger();
    auto* pattern = dynamic_cast<TFormConhelp*>(patternWindow());
    ASSERT_NE(pattern, nullptr);
    auto* caption = pattern->findChild<QLabel*>(QStringLiteral("Label16"));
    ASSERT_NE(caption, nullptr);
    const auto& q = session().Question;
    EXPECT_EQ(caption->text(), questionModeCaption(lgGer, TMode(q.Mode[tkMultipleChoice]), TTense(q.Tense[tkMultipleChoice])));
    act("MTable_ConHelp")->trigger();

    act("MModules_Training")->trigger();
    EXPECT_FALSE(session().MultipleChoiceActive);
    act("MModules_Multi")->trigger();
    EXPECT_TRUE(session().MultipleChoiceActive);
    multi->close();
    EXPECT_FALSE(session().MultipleChoiceActive);
}

// The pattern window names the mood and tense of the question it shows, and
// Training I logs an answer with its own question's mood and tense, whichever
// training asked last.
TEST_F(TrainingQuestionTest, PatternWindowAndAnswerLogNameTheirOwnQuestionsMoodAndTense)
{
    startTraining();
    auto [w1, w2] = openBothTrainings();
    ASSERT_TRUE(w1 && w2);
    auto& q = session().Question;
    // Training II's question in another tense than Training I's.
    q.Mode[tkTraining2] = 0;
    q.Tense[tkTraining2] = q.Mode[tkTraining1] == 0 && q.Tense[tkTraining1] == 1 ? 2 : 1;
    act("MTable_ConHelp")->trigger();
    auto* pattern = dynamic_cast<TFormConhelp*>(patternWindow());
    ASSERT_NE(pattern, nullptr);
    auto* caption = pattern->findChild<QLabel*>(QStringLiteral("Label16"));
    ASSERT_NE(caption, nullptr);
    const QString training1Caption = questionModeCaption(lgGer, TMode(q.Mode[tkTraining1]), TTense(q.Tense[tkTraining1]));
    const QString training2Caption = questionModeCaption(lgGer, TMode(q.Mode[tkTraining2]), TTense(q.Tense[tkTraining2]));
    ASSERT_NE(training1Caption, training2Caption);
    EXPECT_EQ(caption->text(), training2Caption);
    act("MTable_ConHelp")->trigger();

    // A multiple-choice question in another mood or tense, then an answer
    // in Training I.
    act("MModules_Multi")->trigger();
    TFormMulti* multi = formMulti();
    ASSERT_TRUE(multi);
    for (int i = 0; i < 50 && q.Mode[tkMultipleChoice] == q.Mode[tkTraining1] && q.Tense[tkMultipleChoice] == q.Tense[tkTraining1]; ++i)
        multi->ButtonNextClick();
    ASSERT_FALSE(q.Mode[tkMultipleChoice] == q.Mode[tkTraining1] && q.Tense[tkMultipleChoice] == q.Tense[tkTraining1]);
    act("MModules_Training")->trigger();
    ASSERT_EQ(programState().ActiveModule, miTraining1);
    w1->EditData->setText(QStringLiteral("xyz"));
    QTest::keyClick(w1->EditData, Qt::Key_Return);
    ASSERT_FALSE(session().AnswerLog.isEmpty());
    EXPECT_EQ(session().AnswerLog.last().split(QLatin1Char(';')).value(2), training1Caption);
}

// A question asks a form the verb has; the verb of the mother tongue decides
// nothing. A cell only the cue lacks (the English modal must has no future;
// the Dutch gebeuren no first and second persons, German passieren has) is asked with the form's
// name as its cue: Training I draws it, Training II takes an answer in
// every row whose form exists and grades them all.
TEST_F(TrainingQuestionTest, ACellTheCueLacksIsAskedWithTheFormsName)
{
    startTraining();
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smRandom; });
    auto useVerbs = [](TLanguage mother, const char* cue, const char* verb) {
        setMotherLanguage(mother);
        TVerbSet& v = sessionVerbSet();
        for (auto& l : v.VerbLists) l.clear();
        v.VerbLists[mother] = v.MotherVerbs = QStringList{QString::fromUtf8(cue)};
        v.VerbLists[lgGer] = v.TrainingVerbs = QStringList{QString::fromUtf8(verb)};
        v.MotherVerbFlags = v.TrainingVerbFlags = QStringList{QStringLiteral("0")};
        v.VerbRowCount = 1;
    };
    // Whether a verb has a form in that cell (conjugated anew: the windows
    // have conjugated the other language last).
    auto exists = [](TLanguage lang, const char* verb, int mode, int tense, int person) {
        EXPECT_TRUE(funcConjugate(lang, QString::fromUtf8(verb), voiceOf(false), false, false, true));
        return formExists(lang, mode, tense, person);
    };
    auto [w1, w2] = openBothTrainings();
    ASSERT_TRUE(w1 && w2);
    const struct {
        TLanguage mother;
        const char* cue;
        const char* verb;
    } cases[] = {{lgEng, "may", "dürfen"}, {lgDut, "gebeuren", "passieren"}};   // may has no perfect
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cue);
        useVerbs(c.mother, c.cue, c.verb);
        const QString named = QStringLiteral(" (") + QString::fromUtf8(c.cue) + QLatin1Char(')');
        int cuesNamed = 0;
        for (int i = 0; i < 30; ++i) {
            w1->procNextVerb(nullptr);
            ASSERT_TRUE(w1->questionShown());
            EXPECT_TRUE(w1->EditData->isEnabled());
            const int mode = session().Question.Mode[0], tense = session().Question.Tense[0], person = session().Person;
            EXPECT_TRUE(exists(lgGer, c.verb, mode, tense, person));
            if (exists(c.mother, c.cue, mode, remappedTense(c.mother, lgGer, mode, tense), person)) continue;
            ++cuesNamed;
            EXPECT_TRUE(w1->LabelText->text().endsWith(named)) << w1->LabelText->text().toStdString();
        }
        EXPECT_GT(cuesNamed, 0);
        cuesNamed = 0;
        for (int i = 0; i < 20; ++i) {
            w2->procNextVerb(nullptr);
            ASSERT_TRUE(w2->questionShown());
            const int mode = session().Question.Mode[1], tense = session().Question.Tense[1];
            std::array<bool, 6> asked{};
            for (int r = 0; r < 6; ++r) {
                asked[r] = exists(lgGer, c.verb, mode, tense, r);
                EXPECT_EQ(w2->EditData[r]->isEnabled(), asked[r]) << "row " << r;
                if (!asked[r]) {
                    EXPECT_EQ(w2->EditData[r]->text(), "-") << "row " << r;
                } else if (!exists(c.mother, c.cue, mode, remappedTense(c.mother, lgGer, mode, tense), r)) {
                    ++cuesNamed;
                    EXPECT_TRUE(w2->LabelText[r]->text().endsWith(named)) << w2->LabelText[r]->text().toStdString();
                }
            }
            ASSERT_NE(std::count(asked.begin(), asked.end(), true), 0);
            // The rows asked, answered right: the verb counts right.
            const QString rightBefore = w2->statusText(1);
            for (int r = 0; r < 6; ++r)
                if (asked[r]) w2->EditData[r]->setText(expected(1, r));
            w2->sbCheckAll->click();
            EXPECT_EQ(w2->statusText(1).toInt(), rightBefore.toInt() + 1);
        }
        EXPECT_GT(cuesNamed, 0);
    }
}

// A verb whose meaning has only the third persons (happen) is asked in its
// third persons alone, and one nobody can be told to do (seem) never in the
// imperative: Training I, Training II (whose other rows hold "-" and take
// no answer) and the multiple-choice test, every training language, every
// mood and tense ticked.
TEST_F(TrainingQuestionTest, NoCellAVerbsMeaningLacksIsAsked)
{
    startTraining();
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smRandom; });
    auto [w1, w2, multi] = openAllTrainings();
    ASSERT_TRUE(w1 && w2 && multi);
    constexpr int Imperative = 5;
    static const char* const happen[LanguageCount] = {"geschehen", "gebeuren", "happen",   "se passer",
                                                      "succedere", "acontecer", "ocurrir", "accidere"};
    static const char* const seem[LanguageCount] = {"scheinen", "lijken", "seem",   "sembler",
                                                    "sembrare", "parecer", "parecer", "videri"};
    seedTrainingRandom(1);
    for (TLanguage t : AllLanguages) {
        const TLanguage m = t == lgEng ? lgGer : lgEng;
        setTrainingLanguage(t);
        setMotherLanguage(m);
        procInitTables(t);
        const TLanguageDescription& training = languageDescription(t);
        changeTrainingChoices([&](TTrainingChoices& tc) {
            tc.ModeAllowed = {};
            tc.TenseAllowed = {};
            for (int mode = 0; mode < ModeCount; ++mode)
                for (int tense = 0; tense < TenseCount; ++tense)
                    if (training.has(mode, tense) && training.personalMood(mode))
                        tc.ModeAllowed[mode] = tc.TenseAllowed[mode][tense] = true;
        });
        for (const bool third : {true, false}) {
            const char* const* row = third ? happen : seem;
            SCOPED_TRACE(row[t]);
            TVerbSet& v = sessionVerbSet();
            for (TLanguage l : AllLanguages) v.VerbLists[l] = QStringList{QString::fromUtf8(row[l])};
            v.MotherVerbs = v.VerbLists[m];
            v.TrainingVerbs = v.VerbLists[t];
            v.MotherVerbFlags = v.TrainingVerbFlags = QStringList{QStringLiteral("0")};
            v.VerbRowCount = 1;
            auto allowed = [&](int mode, int person) {
                return mode != Imperative && (!third || person == 2 || person == 5);
            };
            std::set<int> persons;
            for (int i = 0; i < 80; ++i) {
                w1->procNextVerb(nullptr);
                ASSERT_TRUE(w1->questionShown());
                const int mode = session().Question.Mode[0], person = session().Person;
                EXPECT_TRUE(allowed(mode, person)) << mode << "/" << person;
                persons.insert(person);
            }
            EXPECT_EQ(persons.size(), third ? 2u : 6u);
            for (int i = 0; i < 20; ++i) {
                w2->procNextVerb(nullptr);
                ASSERT_TRUE(w2->questionShown());
                const int mode = session().Question.Mode[1];
                EXPECT_NE(mode, Imperative);
                for (int r = 0; r < 6; ++r) {
                    EXPECT_EQ(w2->EditData[r]->isEnabled(), allowed(mode, r)) << "mode " << mode << " row " << r;
                    if (!allowed(mode, r)) EXPECT_EQ(w2->EditData[r]->text(), "-") << "row " << r;
                }
            }
            for (int i = 0; i < 40; ++i) {
                multi->ButtonNextClick();
                EXPECT_TRUE(allowed(session().Question.Mode[2], multi->person()))
                    << session().Question.Mode[2] << "/" << multi->person();
            }
        }
    }
}

// With the imperative alone ticked, a verb without one (lijken, seem) is
// never drawn beside verbs that have one: Training I, Training II and the
// multiple-choice test ask helpen and zeggen only, never a "-". A set whose
// verbs have none gives no question: each window says so once while it is
// open, naming the time form the set lacks and no verb of another language,
// not again at each activation; its commands are off, and an answer typed
// anyway is neither graded nor counted.
TEST_F(TrainingQuestionTest, ACellNoVerbOfTheSetHasIsNeverAsked)
{
    startTraining();
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smRandom; });
    auto useSet = [](const QStringList& mother, const QStringList& training) {
        TVerbSet& v = sessionVerbSet();
        for (auto& l : v.VerbLists) l.clear();
        v.VerbLists[lgEng] = v.MotherVerbs = mother;
        v.VerbLists[lgDut] = v.TrainingVerbs = training;
        v.MotherVerbFlags = v.TrainingVerbFlags = QStringList(training.size(), QStringLiteral("0"));
        v.VerbRowCount = int(training.size());
    };
    setTrainingLanguage(lgDut);
    setMotherLanguage(lgEng);
    procInitTables(lgDut);
    changeTrainingChoices([](TTrainingChoices& tc) {
        tc.ModeAllowed = {};
        tc.TenseAllowed = {};
        tc.ModeAllowed[5] = tc.TenseAllowed[5][0] = true;
        tc.PersonAllowed.fill(true);
    });
    auto [w1, w2, multi] = openAllTrainings();
    ASSERT_TRUE(w1 && w2 && multi);
    useSet({"seem", "help", "say"}, {"lijken", "helpen", "zeggen"});
    seedTrainingRandom(7);
    std::set<QString> asked;
    for (int i = 0; i < 40; ++i) {
        w1->procNextVerb(nullptr);
        ASSERT_TRUE(w1->questionShown());
        asked.insert(session().Verbs.TrainingVerbs.value(session().Question.VerbIndex[0]));
        EXPECT_FALSE(expected(0, session().Person).endsWith("-")) << expected(0, session().Person).toStdString();
        w2->procNextVerb(nullptr);
        ASSERT_TRUE(w2->questionShown());
        asked.insert(session().Verbs.TrainingVerbs.value(session().Question.VerbIndex[1]));
        int rows = 0;
        for (int r = 0; r < 6; ++r) rows += w2->EditData[r]->isEnabled();
        EXPECT_GT(rows, 0);
        multi->ButtonNextClick();
        asked.insert(session().Verbs.TrainingVerbs.value(session().Question.VerbIndex[2]));
    }
    EXPECT_EQ(asked, (std::set<QString>{"helpen", "zeggen"}));

    useSet({"seem"}, {"lijken"});
    MessageRecorder messages;
    const QString right = w1->statusText(1), wrong = w1->statusText(2);
    w1->procNextVerb(nullptr);
    EXPECT_FALSE(w1->questionShown());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last(), noAskedCellMessage(true));
    EXPECT_FALSE(w1->EditData->isEnabled());
    w1->EditData->setText(QStringLiteral("-"));
    w1->procCheckAnswer(nullptr);
    EXPECT_EQ(w1->statusText(1), right);
    EXPECT_EQ(w1->statusText(2), wrong);
    w2->procNextVerb(nullptr);
    EXPECT_FALSE(w2->questionShown());
    EXPECT_EQ(messages.last(), noAskedCellMessage(false));
    multi->ButtonNextClick();
    EXPECT_EQ(messages.last(), noAskedCellMessage(true));
    EXPECT_EQ(messages.count(), 3);
    for (const bool german : {false, true}) {
        setUiGerman(german);
        const QString text = noAskedCellMessage(true);
        EXPECT_TRUE(text.contains(" (" + QString::fromUtf8(languageDescription(lgDut).captionOf(5, 0, german)) + ")."))
            << text.toStdString();
        for (const char* other : {"'seem'", "scheinen"}) EXPECT_FALSE(text.contains(QLatin1String(other))) << text.toStdString();
    }
    setUiGerman(false);

    // Each window gets the focus again: no message repeats.
    for (const char* window : {"MModules_Training", "MModules_Training2", "MModules_Multi", "MModules_Training"})
        act(window)->trigger();
    EXPECT_FALSE(w1->questionShown());
    EXPECT_EQ(messages.count(), 3);
    // Opened anew, a window says it again, once.
    w1->close();
    act("MModules_Training")->trigger();
    ASSERT_TRUE(formTraining1());
    EXPECT_FALSE(formTraining1()->questionShown());
    EXPECT_EQ(messages.count(), 4);
    act("MModules_Training2")->trigger();
    act("MModules_Training")->trigger();
    EXPECT_EQ(messages.count(), 4);
}

// English want = wollen is a state: with the continuous alone ticked, the
// three trainings ask have breakfast, an action, and never want ("I am
// wanting"), nor offer its continuous as a choice; a set of want alone
// gives the message naming the time form it lacks.
TEST_F(TrainingQuestionTest, AStateIsNeverAskedInTheContinuous)
{
    startTraining();
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smRandom; });
    auto useSet = [](const QStringList& mother, const QStringList& training) {
        TVerbSet& v = sessionVerbSet();
        for (auto& l : v.VerbLists) l.clear();
        v.VerbLists[lgGer] = v.MotherVerbs = mother;
        v.VerbLists[lgEng] = v.TrainingVerbs = training;
        v.MotherVerbFlags = v.TrainingVerbFlags = QStringList(training.size(), QStringLiteral("0"));
        v.VerbRowCount = int(training.size());
    };
    setTrainingLanguage(lgEng);
    setMotherLanguage(lgGer);
    procInitTables(lgEng);
    changeTrainingChoices([](TTrainingChoices& tc) {
        tc.ModeAllowed = {};
        tc.TenseAllowed = {};
        tc.ModeAllowed[6] = tc.TenseAllowed[6][0] = true;
        tc.PersonAllowed.fill(true);
    });
    auto [w1, w2, multi] = openAllTrainings();
    ASSERT_TRUE(w1 && w2 && multi);
    useSet({"wollen", "frühstücken"}, {"want", "have breakfast"});
    seedTrainingRandom(3);
    std::set<QString> asked;
    for (int i = 0; i < 30; ++i) {
        w1->procNextVerb(nullptr);
        ASSERT_TRUE(w1->questionShown());
        asked.insert(session().Verbs.TrainingVerbs.value(session().Question.VerbIndex[0]));
        EXPECT_TRUE(expected(0, session().Person).contains("having breakfast")) << expected(0, session().Person).toStdString();
        w2->procNextVerb(nullptr);
        ASSERT_TRUE(w2->questionShown());
        asked.insert(session().Verbs.TrainingVerbs.value(session().Question.VerbIndex[1]));
        multi->ButtonNextClick();
        asked.insert(session().Verbs.TrainingVerbs.value(session().Question.VerbIndex[2]));
        for (QLabel* choice : multi->rbSolutTxt) EXPECT_FALSE(choice->text().contains("wanting")) << choice->text().toStdString();
    }
    EXPECT_EQ(asked, (std::set<QString>{"have breakfast"}));

    useSet({"wollen"}, {"want"});
    MessageRecorder messages;
    w1->procNextVerb(nullptr);
    EXPECT_FALSE(w1->questionShown());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().contains("(Present Continuous).")) << messages.last().toStdString();
    // Up to three time forms are named; more are not.
    changeTrainingChoices([](TTrainingChoices& tc) { tc.ModeAllowed[2] = tc.TenseAllowed[2][2] = tc.TenseAllowed[6][1] = true; });
    EXPECT_TRUE(noAskedCellMessage(true).contains("persons (Conditional I Continuous, Present Continuous, Past Continuous)."))
        << noAskedCellMessage(true).toStdString();
    changeTrainingChoices([](TTrainingChoices& tc) { tc.TenseAllowed[6][2] = true; });
    EXPECT_TRUE(noAskedCellMessage(true).contains("persons.\r")) << noAskedCellMessage(true).toStdString();
}

// Every tense ticked is asked, whatever the mother tongue lacks: the passé
// simple, the passato remoto and the pretérito indefinido with an English or
// German mother tongue (their cue is the nearest tense), the English
// continuous tenses with a German one (their cue names them). Every training
// language with every mother tongue, in all three trainings, one mood ticked
// at a time with all its tenses; Training II asks every row whose form the
// verb has, each with a cue.
TEST_F(TrainingQuestionTest, EveryTickedTenseIsAskedWhateverTheMotherTongueLacks)
{
    startTraining();
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smRandom; });
    auto [w1, w2, multi] = openAllTrainings();
    ASSERT_TRUE(w1 && w2 && multi);
    // Regular verbs, in the order of the languages.
    static const char* const verbs[LanguageCount] = {"machen", "maken", "work", "parler", "parlare", "falar", "hablar", "amare"};
    auto rowExists = [](TLanguage lang, int mode, int tense, int person) {
        EXPECT_TRUE(funcConjugate(lang, QString::fromUtf8(verbs[lang]), voiceOf(false), false, false, true));
        return formExists(lang, mode, tense, person);
    };
    constexpr int Draws = 200;
    seedTrainingRandom(1);
    for (TLanguage t : AllLanguages) {
        setTrainingLanguage(t);
        procInitTables(t);
        const TLanguageDescription& training = languageDescription(t);
        for (TLanguage m : AllLanguages) {
            SCOPED_TRACE(QStringLiteral("%1 => %2").arg(int(m)).arg(int(t)).toStdString());
            setMotherLanguage(m);
            TVerbSet& v = sessionVerbSet();
            for (TLanguage l : AllLanguages) v.VerbLists[l] = QStringList{QString::fromUtf8(verbs[l])};
            v.MotherVerbs = v.VerbLists[m];
            v.TrainingVerbs = v.VerbLists[t];
            v.MotherVerbFlags = v.TrainingVerbFlags = QStringList{QStringLiteral("0")};
            v.VerbRowCount = 1;
            for (int mode = 0; mode < ModeCount; ++mode) {
                std::set<int> ticked;
                for (int tense = 0; tense < TenseCount; ++tense)
                    if (training.has(mode, tense)) ticked.insert(tense);
                if (ticked.empty()) continue;
                SCOPED_TRACE(mode);
                changeTrainingChoices([&](TTrainingChoices& tc) {
                    tc.ModeAllowed = {};
                    tc.TenseAllowed = {};
                    tc.ModeAllowed[mode] = true;
                    for (int tense : ticked) tc.TenseAllowed[mode][tense] = true;
                });
                std::array<std::set<int>, 3> drawn;
                for (int i = 0; i < Draws && drawn[0] != ticked; ++i) {
                    w1->procNextVerb(nullptr);
                    ASSERT_TRUE(w1->questionShown());
                    drawn[0].insert(session().Question.Tense[0]);
                    if (m != t) EXPECT_NE(w1->LabelText->text(), "-");
                }
                for (int i = 0; i < Draws && drawn[1] != ticked; ++i) {
                    w2->procNextVerb(nullptr);
                    ASSERT_TRUE(w2->questionShown());
                    const int tense = session().Question.Tense[1];
                    drawn[1].insert(tense);
                    for (int r = 0; r < 6; ++r) {
                        const bool asked = rowExists(t, mode, tense, r);
                        EXPECT_EQ(w2->EditData[r]->isEnabled(), asked) << "tense " << tense << " row " << r;
                        if (asked && m != t) EXPECT_NE(w2->LabelText[r]->text(), "-") << "tense " << tense << " row " << r;
                    }
                }
                for (int i = 0; i < Draws && drawn[2] != ticked; ++i) {
                    multi->ButtonNextClick();
                    drawn[2].insert(session().Question.Tense[2]);
                }
                for (int k = 0; k < 3; ++k) EXPECT_EQ(drawn[k], ticked) << "training " << k;
            }
        }
    }
}

// Another training language chosen in the options dialog: the training
// window behind the one in use shows the new language's flag, a question of
// that language and none of its old results at once, not only when it is
// clicked.
TEST_F(TrainingQuestionTest, TheWindowBehindFollowsALanguageChosenInTheOptions)
{
    startTraining();   // with the mood and tense shown
    auto [w1, w2] = openBothTrainings();
    ASSERT_TRUE(w1 && w2);
    // A wrong answer in Training I, then Training II in use.
    act("MModules_Training")->trigger();
    w1->EditData->setFocus();
    w1->EditData->clear();
    QTest::keyClicks(w1->EditData, QStringLiteral("xyz"));
    QTest::keyClick(w1->EditData, Qt::Key_Return);
    ASSERT_NE(w1->LabelResult->text(), "-");
    act("MModules_Training2")->trigger();
    ASSERT_EQ(programState().ActiveModule, miTraining2);
    const QImage germanFlag = w1->ImageCorner2->pixmap().toImage();

    // The options dialog: French as training language, OK.
    bool driven = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        auto* language = dialog->findChild<QComboBox*>(QStringLiteral("CBLanguage2"));
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("ButtonOk"));
        ASSERT_TRUE(language && ok);
        language->setFocus();
        while (language->currentIndex() < int(lgFra)) QTest::keyClick(language, Qt::Key_Down);
        QTest::mouseClick(ok, Qt::LeftButton);
        driven = true;
    });
    act("MExtras_Options")->trigger();
    ASSERT_TRUE(driven);
    ASSERT_EQ(trainingLanguage(), lgFra);
    EXPECT_EQ(programState().ActiveModule, miTraining2);

    // Training I, not clicked: flag, question and result of French.
    EXPECT_NE(w1->ImageCorner2->pixmap().toImage(), germanFlag);
    EXPECT_EQ(w1->ImageCorner2->pixmap().toImage(), w2->ImageCorner2->pixmap().toImage());
    expectQuestion(w1);
    const auto& q = session().Question;
    EXPECT_EQ(w1->LabelModo->text(), questionModeCaption(lgFra, q.Mode[0], q.Tense[0]));
    EXPECT_EQ(w1->LabelResult->text(), "-");
}

// The auxiliary label of the mother-tongue verb is read from that verb's own
// conjugation, not from the verb the engine conjugated before it: after a
// reflexive French verb (s'appeler, être) the avoir verbs of the set still
// say avoir, in Training I and II alike, from their first question on.
TEST_F(TrainingQuestionTest, TheMotherTonguesAuxiliaryIsThatOfItsOwnVerb)
{
    startTraining();
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smRandom; });
    changeTrainingOptions([&](TTrainingOptions& o) { o.ShowAux1 = true; });
    setMotherLanguage(lgFra);
    auto [w1, w2] = openBothTrainings();
    ASSERT_TRUE(w1 && w2);
    std::set<QString> seen;
    for (int i = 0; i < 30; ++i) {
        for (int k = 0; k < 2; ++k) {
            // The verb the French engine conjugated last is reflexive.
            ASSERT_TRUE(funcConjugate(lgFra, QStringLiteral("s'appeler"), voiceOf(false), false, false, true));
            k == 0 ? w1->procNextVerb(nullptr) : w2->procNextVerb(nullptr);
            ASSERT_TRUE(k == 0 ? w1->questionShown() : w2->questionShown());
            if (session().QuestionPassive) continue;
            const QString verb = sessionVerbSet().VerbLists[lgFra].value(session().Question.VerbIndex[k]);
            const QString shown = (k == 0 ? w1 : static_cast<TTrainingFrame*>(w2))->LabelAux1->text();
            EXPECT_EQ(shown, verb == QLatin1String("aller") ? QStringLiteral("être") : QStringLiteral("avoir")) << verb.toStdString();
            seen.insert(verb);
        }
    }
    EXPECT_TRUE(seen.count(QStringLiteral("parler")) && seen.count(QStringLiteral("aller")));
}

// A row whose meaning takes one auxiliary of a verb with both: the mother
// tongue's cue and auxiliary label give it alone (folgen = follow: ich bin
// gefolgt, not habe gefolgt = obeyed), in Training I, II and the test, and
// so does the label of the training verb (sortir = go out: être).
TEST_F(TrainingQuestionTest, TheCueAndLabelsOfARowGiveTheAuxiliaryOfItsMeaning)
{
    startTraining();
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smRandom; });
    changeTrainingOptions([&](TTrainingOptions& o) { o.ShowAux1 = o.ShowAux2 = true; });
    changeTrainingChoices([&](TTrainingChoices& tc) {
        tc.ModeAllowed = {};
        tc.TenseAllowed = {};
        tc.ModeAllowed[0] = tc.TenseAllowed[0][4] = true;
        tc.VerbformChoice = uiTexts().OnlyMale;
    });
    auto [w1, w2, multi] = openAllTrainings();
    ASSERT_TRUE(w1 && w2 && multi);
    setMotherLanguage(lgGer);
    setTrainingLanguage(lgFra);
    TVerbSet& v = sessionVerbSet();
    for (auto& l : v.VerbLists) l.clear();
    v.VerbLists[lgEng] = QStringList{"follow", "go out"};
    v.VerbLists[lgGer] = v.MotherVerbs = QStringList{"folgen", "ausgehen"};
    v.VerbLists[lgFra] = v.TrainingVerbs = QStringList{"suivre", "sortir"};
    v.MotherVerbFlags = v.TrainingVerbFlags = QStringList{"0", "0"};
    v.VerbRowCount = 2;
    std::set<QString> seen;
    for (int i = 0; i < 60 && seen.size() < 2; ++i) {
        w1->procNextVerb(nullptr);
        if (session().Person != 0) continue;
        const QString verb = v.VerbLists[lgFra].value(session().Question.VerbIndex[0]);
        seen.insert(verb);
        if (verb == QLatin1String("suivre")) {
            EXPECT_EQ(w1->LabelText->text(), QStringLiteral("ich bin gefolgt"));
            EXPECT_EQ(w1->LabelAux1->text(), QStringLiteral("sein"));
            EXPECT_EQ(w1->LabelAux2->text(), QStringLiteral("avoir"));
        } else {
            // The French engine holds the question's conjugation.
            EXPECT_EQ(funcGetForm(lgFra, 0, 4, 0), QStringLiteral("suis sorti"));
            EXPECT_EQ(w1->LabelAux2->text(), QStringLiteral("être"));
        }
    }
    EXPECT_EQ(seen.size(), 2u);
    for (int i = 0; i < 20; ++i) {
        w2->procNextVerb(nullptr);
        if (v.VerbLists[lgFra].value(session().Question.VerbIndex[1]) != QLatin1String("suivre")) continue;
        EXPECT_EQ(w2->LabelText[0]->text(), QStringLiteral("ich bin gefolgt"));
        break;
    }
    for (int i = 0; i < 40; ++i) {
        multi->ButtonNextClick();
        if (v.VerbLists[lgFra].value(session().Question.VerbIndex[2]) != QLatin1String("suivre")) continue;
        EXPECT_FALSE(multi->LabelMother->text().contains(QStringLiteral("gefolgt, "))) << multi->LabelMother->text().toStdString();
        EXPECT_TRUE(multi->LabelMother->text().contains(QStringLiteral("gefolgt"))) << multi->LabelMother->text().toStdString();
    }
}

// Another verb set edited and saved in the editor, with No to training with
// it: Training I and II keep their questions and the answers typed in them,
// since the set that holds them did not change. A change of that set asks
// anew.
TEST_F(TrainingQuestionTest, AnotherSetSavedInTheEditorKeepsTheQuestionsAndTheirAnswers)
{
    startTraining();
    changeTrainingOptions([&](TTrainingOptions& o) { o.ShowPersMod = true; });
    auto [w1, w2] = openBothTrainings();
    ASSERT_TRUE(w1 && w2);
    w1->EditData->setText(QStringLiteral("ich geh"));
    w2->EditData[0]->setText(QStringLiteral("ich geh"));
    const std::array<int, 2> verbs{session().Question.VerbIndex[0], session().Question.VerbIndex[1]};
    const QString cue1 = w1->LabelText->text(), mode1 = w1->LabelModo->text(), mode2 = w2->LabelModo->text();

    act("MEdit_Verbsets")->trigger();
    TFormVerbsets* editor = formVerbsets();
    ASSERT_TRUE(editor);
    auto* sets = editor->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    ASSERT_TRUE(sets);
    const int other = 8;   // example verbs (all)
    sets->setCurrentIndex(other);
    emit sets->activated(other);
    editor->grid()->item(0, 0)->setText(QStringLiteral("trinken"));
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);
    messages.answer(MsgResult::No);   // not "continue with this set"
    editor->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return formVerbsets() == nullptr; }, 2000));
    ASSERT_EQ(currentVerbset(), verbsetNames()[0]);

    for (int k : {1, 0}) {
        SCOPED_TRACE(k);
        act(k == 0 ? "MModules_Training" : "MModules_Training2")->trigger();
        EXPECT_EQ(session().Question.VerbIndex[k], verbs[size_t(k)]);
    }
    EXPECT_EQ(w1->EditData->text(), QStringLiteral("ich geh"));
    EXPECT_EQ(w1->LabelText->text(), cue1);
    EXPECT_EQ(w1->LabelModo->text(), mode1);
    EXPECT_EQ(w2->EditData[0]->text(), QStringLiteral("ich geh"));
    EXPECT_EQ(w2->LabelModo->text(), mode2);
    expectQuestion(w1);
    expectQuestion(w2);

    // The set in training changed: a new question, its row empty.
    TVerbSet& set = sessionVerbSet();
    QList<TVerbRow> rows;
    for (int i = 0; i < set.VerbRowCount; ++i) {
        TVerbRow row;
        for (int l = 0; l < LanguageCount; ++l) row[l] = set.VerbLists[l].value(i);
        rows << row;
    }
    rows.removeFirst();
    ASSERT_TRUE(funcWriteVerbset(0, rows));
    announceChange(TDataChange::VerbSet);
    act("MModules_Training")->trigger();
    EXPECT_EQ(w1->EditData->text(), QString());
    expectQuestion(w1);
}

// The multiple-choice test shows the cue as Training I does: a tense the
// mother tongue lacks by its nearest one (the passé simple by the present
// perfect), a form it lacks by the form's name with its mood (the
// Portuguese future subjunctive: "Conjuntivo, Futuro Simples (to go)"),
// never the bare tense name of the training language.
TEST_F(TrainingQuestionTest, TheMultipleChoiceCueIsTrainingIsCue)
{
    startTraining();
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smRandom; });
    act("MModules_Multi")->trigger();
    TFormMulti* multi = formMulti();
    ASSERT_TRUE(multi);
    const struct {
        TLanguage mother, training;
        int mode, tense;
        const char* lacking;   // the caption the old cue showed
    } cases[] = {{lgEng, lgFra, 0, 3, "(Passé Simple)"}, {lgEng, lgPor, 1, 4, "(Futuro Simples)"},
                 {lgGer, lgIta, 0, 3, "(Passato Remoto)"}, {lgDut, lgSpa, 0, 3, nullptr},
                 {lgEng, lgGer, 1, 0, nullptr}, {lgFra, lgEng, 6, 0, nullptr}, {lgGer, lgLat, 3, 1, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 => %2").arg(int(c.mother)).arg(int(c.training)).toStdString());
        setMotherLanguage(c.mother);
        setTrainingLanguage(c.training);
        changeTrainingChoices([&](TTrainingChoices& tc) {
            tc.ModeAllowed = {};
            tc.TenseAllowed = {};
            tc.ModeAllowed[c.mode] = true;
            tc.TenseAllowed[c.mode][c.tense] = true;
        });
        for (int i = 0; i < 6; ++i) {
            multi->ButtonNextClick();
            ASSERT_EQ(session().Question.Mode[2], c.mode);
            ASSERT_EQ(session().Question.Tense[2], c.tense);
            const int index = session().Question.VerbIndex[2];
            const bool male = session().Question.Male[2];
            const QString motherVerb = sessionVerbSet().VerbLists[c.mother].value(index);
            ASSERT_TRUE(funcConjugate(c.mother, motherVerb, voiceOf(session().QuestionPassive), false, false, male));
            const TCue cue = buildCueTraining1(c.mother, c.training, c.mode, c.tense, multi->person(), male,
                                               shownInfinitive(c.mother, motherVerb));
            EXPECT_EQ(multi->LabelMother->text(), cue.text);
            if (c.lacking) EXPECT_FALSE(multi->LabelMother->text().contains(QString::fromUtf8(c.lacking)));
        }
    }
}
