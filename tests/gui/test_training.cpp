// Scripted training sessions in the main window: Training I, Training II and
// the multiple-choice test answer right and wrong; the verdicts, the
// counters, the statistics hooks, the card box and a language switch.
#include "tests/gui/training_fixture.h"

#include "appcore/settings.h"
#include "statistics/store/statfile.h"
#include "engines/langmodule.h"
#include "training/core/traininghooks.h"
#include "training/gui/multi1.h"
#include "training/gui/training1.h"
#include "training/gui/training2.h"
#include "tests/gui/openwindows.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QLineEdit>
#include <QToolButton>

namespace {

struct TrainingWindowTest : TrainingWindowsTest {
    struct Count {
        QString language;
        bool right;
    };
    std::vector<Count> counts;
    QStringList moves, saved;

    void SetUp() override
    {
        TrainingWindowsTest::SetUp();
        startGermanTraining();
        TTrainingHooks& h = trainingHooks();
        h = TTrainingHooks{};
        h.countAnswer = [this](TLanguage l, int, int, bool r) { counts.push_back({languageName(l), r}); };
        // A small stand-in for the statistics: a right answer adds one to the counter.
        h.moveCard = [this](TCardBox& box, const TVerbSet&, const QString& verb, bool right) {
            moves << verb + (right ? "+" : "-");
            int k = box.CardVerbs.indexOf(verb);
            if (k < 0) {
                box.CardVerbs << verb;
                box.CardCounters << "0";
                box.CardBoxes << "1";
                k = int(box.CardVerbs.size()) - 1;
            }
            box.CardCounters[k] = QString::number(std::max(0, box.CardCounters[k].toInt() + (right ? 1 : -1)));
            markCardBoxChanged(box);
        };
        h.saveCounters = [this](TLanguage l) { saved << languageName(l); };
    }
    void TearDown() override
    {
        trainingHooks() = TTrainingHooks{};
        TrainingWindowsTest::TearDown();
    }
};

} // namespace

TEST_F(TrainingWindowTest, TrainingOneSessionWithALanguageSwitch)
{
    act("MModules_Training")->trigger();
    TFormTraining1* w = formTraining1();
    ASSERT_TRUE(w);
    ASSERT_GE(session().Question.VerbIndex[0], 0);
    EXPECT_TRUE(act("NextVerbAll")->isEnabled());
    session().AnswerLog.clear();

    // A wrong answer, then the right one: counted once, as wrong.
    const QString verb = sessionVerbSet().VerbLists[lgGer][session().Question.VerbIndex[0]];
    w->EditData->setText("xyz qqq");
    QTest::keyClick(w->EditData, Qt::Key_Return);
    EXPECT_EQ(w->statusText(2), "1");
    EXPECT_EQ(w->statusText(0), "1");
    EXPECT_EQ(w->LabelResult->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    w->EditData->setText(expected(0, session().Person));
    QTest::keyClick(w->EditData, Qt::Key_Return);
    EXPECT_EQ(w->statusText(1), "0");
    EXPECT_EQ(w->statusText(0), "1");
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_FALSE(counts[0].right);
    EXPECT_EQ(moves, QStringList{verb + "-"});
    EXPECT_EQ(session().AnswerLog.size(), 1);   // the corrected answer is neither logged nor counted
    EXPECT_TRUE(session().AnswerLog[0].endsWith(";false"));

    // The next question, answered right at once (Continue moves on, the verdict stays).
    act("NextVerbAll")->trigger();
    const QString verb2 = sessionVerbSet().VerbLists[lgGer][session().Question.VerbIndex[0]];
    w->EditData->setText(expected(0, session().Person));
    QTest::keyClick(w->EditData, Qt::Key_Return);
    EXPECT_EQ(w->statusText(1), "1");
    EXPECT_TRUE(w->LabelResult->text().endsWith("was correct!")) << w->LabelResult->text().toStdString();
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_TRUE(counts[1].right);
    EXPECT_EQ(moves.last(), verb2 + "+");
    EXPECT_TRUE(session().AnswerLog.last().endsWith(";true"));

    // Self-assessment through the main window's short-cut action.
    act("VerbKnownAll")->trigger();
    EXPECT_EQ(w->statusText(1), "2");
    EXPECT_EQ(w->LabelResult->text(), "congrats, well done!");
    EXPECT_TRUE(w->LabelInfo->text().startsWith("last verb:  "));

    // Switching the training language stores the German card box and
    // counters first, then trains Dutch.
    const QStringList germanCard = sessionCardBox().CardVerbs;
    ASSERT_FALSE(germanCard.isEmpty());
    saved.clear();
    w->PopupMenuLanguage2->findChild<QAction*>("Dutch2")->trigger();
    EXPECT_EQ(trainingLanguage(), lgDut);
    EXPECT_EQ(saved, QStringList{"German"});
    const QString stats = readText(dataPath("flexoro_statistics.ini"));
    for (const QString& v : germanCard) EXPECT_TRUE(stats.contains(v + ", ")) << v.toStdString();
    EXPECT_GE(session().Question.VerbIndex[0], 0);
    w->EditData->setText(expected(0, session().Person));
    QTest::keyClick(w->EditData, Qt::Key_Return);
    EXPECT_EQ(counts.back().language, "Dutch");
    EXPECT_TRUE(counts.back().right);
}

TEST_F(TrainingWindowTest, TrainingOneAfterAFailedDrawIgnoresTheShortcuts)
{
    act("MModules_Training")->trigger();
    TFormTraining1* w = formTraining1();
    ASSERT_TRUE(w);
    sessionVerbSet().MotherVerbs = QStringList(sessionVerbSet().MotherVerbs.size(), "-");
    messages.clear();
    w->procNextVerb(nullptr);
    EXPECT_EQ(session().Question.VerbIndex[0], -1);
    EXPECT_TRUE(messages.last().startsWith("No verb could be found that can be conjugated in English and in German."));
    EXPECT_FALSE(act("NextVerbAll")->isEnabled());
    EXPECT_FALSE(w->EditData->isEnabled());
    w->procVerbKnown(nullptr);
    w->procVerbNotKnown(nullptr);
    EXPECT_TRUE(counts.empty());
    EXPECT_EQ(w->statusText(0), "0");
}

TEST_F(TrainingWindowTest, TrainingTwoSession)
{
    act("MModules_Training2")->trigger();
    TFormTraining2* w = formTraining2();
    ASSERT_TRUE(w);
    ASSERT_GE(session().Question.VerbIndex[1], 0);
    session().AnswerLog.clear();
    changeTrainingOptions([&](TTrainingOptions& o) { o.Continue = false; });

    // Five rows right and one wrong: the verb counts wrong at once.
    for (int i = 0; i < 6; ++i) w->EditData[i]->setText(i == 3 ? QStringLiteral("xyz") : expected(1, i));
    w->procCheckAnswers(nullptr, 0);
    EXPECT_EQ(w->statusText(2), "1");
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_FALSE(counts[0].right);
    EXPECT_EQ(session().AnswerLog.size(), 1);

    // A new question, all rows right: counted right once, all six logged.
    act("NextVerbAll")->trigger();
    session().AnswerLog.clear();
    for (int i = 0; i < 6; ++i) w->EditData[i]->setText(expected(1, i));
    w->sbCheckAll->click();
    EXPECT_EQ(w->statusText(1), "1");
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_EQ(session().AnswerLog.size(), 6);
    for (const QString& line : session().AnswerLog) EXPECT_TRUE(line.endsWith(";true"));
    w->sbCheckAll->click();   // checked again: shown and logged, not counted
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_EQ(session().AnswerLog.size(), 12);

    // A row that holds only its pronoun counts as empty: nothing is counted.
    act("NextVerbAll")->trigger();
    for (int i = 0; i < 6; ++i) w->EditData[i]->setText(expected(1, i));
    w->EditData[2]->setText(funcGetPronoun(trainingLanguage(), "-", session().Question.Mode[1], 2, session().Question.Male[1]));
    if (!w->EditData[2]->text().isEmpty()) {
        changeEngineSettings(trainingLanguage(), [](TEngineSettings& s) { s.persPron = uiTexts().PronAdd; });
        act("NextVerbAll")->trigger();
        for (int i = 0; i < 6; ++i)
            if (i != 2) w->EditData[i]->setText(expected(1, i));
        ASSERT_FALSE(w->EditData[2]->text().isEmpty());   // the pronoun the row was given
        w->sbCheckAll->click();
        EXPECT_EQ(counts.size(), 2u);
        changeEngineSettings(trainingLanguage(), [](TEngineSettings& s) { s.persPron = uiTexts().PronCheck; });
    }
}

TEST_F(TrainingWindowTest, MultipleChoiceSession)
{
    act("MModules_Multi")->trigger();
    TFormMulti* w = formMulti();
    ASSERT_TRUE(w);
    ASSERT_FALSE(w->rightAnswer().isEmpty());
    int right = -1;
    QSet<QString> texts;
    for (int i = 0; i < 5; ++i) {
        texts.insert(w->rbSolutTxt[i]->text());
        if (w->rbSolutTxt[i]->text() == w->rightAnswer()) right = i;
    }
    EXPECT_EQ(texts.size(), 5);
    ASSERT_GE(right, 0);
    w->cbContinue->setChecked(false);
    w->rbSolution[(right + 1) % 5]->click();   // wrong
    EXPECT_EQ(w->statusText(2), "wrong: 1");
    EXPECT_EQ(w->LabelLast->text(), "oh sorry, that's not quite right");
    w->rbSolution[right]->click();   // right, but already counted
    EXPECT_EQ(w->statusText(0), "total: 1");
    EXPECT_EQ(w->statusText(1), "correct: 0");
    EXPECT_EQ(w->LabelLast->text(), "perfect, this answer was correct");
    // The test counts nothing into the statistics and moves no card.
    EXPECT_TRUE(counts.empty());
    EXPECT_TRUE(moves.empty());
    // (+) after the count moves on without counting; on the new question it counts.
    w->BitBtnOkClick();
    EXPECT_EQ(w->statusText(0), "total: 1");
    EXPECT_EQ(w->LabelLast->text(), "congrats, well done!");
    w->BitBtnOkClick();
    EXPECT_EQ(w->statusText(0), "total: 2");
    EXPECT_EQ(w->statusText(1), "correct: 1");
}

TEST_F(TrainingWindowTest, TrainingTwoRowHintJoinsResultAndExplanation)
{
    act("MModules_Training2")->trigger();
    TFormTraining2* w = formTraining2();
    ASSERT_TRUE(w);
    ASSERT_GE(session().Question.VerbIndex[1], 0);
    // The first row answered with the form of another person: the result
    // names the mistake, the explanation labels beside it say where the
    // typed form belongs, and the hint reads them as one text.
    w->EditData[0]->setText(expected(1, 4));
    w->procCheckAnswers(nullptr, 0);
    QString shown = w->LabelResult[0]->text();
    for (QLabel* l : {w->LabelPersonaInfo[0], w->LabelModoInfo[0], w->LabelTempoInfo[0], w->LabelMaleInfo[0]})
        if (!l->isHidden()) shown += l->text();
    EXPECT_FALSE(w->LabelPersonaInfo[0]->isHidden()) << shown.toStdString();
    EXPECT_EQ(w->resultHint(0), shown);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(w->LabelResult[0], &enter);
    EXPECT_EQ(w->LabelResult[0]->toolTip(), shown);
    // A row without an explanation has its result alone as hint.
    w->EditData[1]->setText(expected(1, 1));
    w->procCheckAnswers(nullptr, 1);
    EXPECT_EQ(w->resultHint(1), w->LabelResult[1]->text());
}

TEST_F(TrainingWindowTest, StatusPanelsOfTheCardBoxOpenTheirMenus)
{
    act("MModules_Training")->trigger();
    TFormTraining1* w = formTraining1();
    ASSERT_TRUE(w);
    auto panel = [&](int i) { return w->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(i)); };
    // The selection mode (panel 3) and the box (panel 4) answer the mouse; the counters do not.
    struct Case {
        int panel;
        QMenu* menu;
    };
    for (const Case& c : {Case{3, w->PopupMenuSel}, Case{4, w->PopupMenuBox}, Case{1, nullptr}}) {
        SCOPED_TRACE(c.panel);
        EXPECT_EQ(panel(c.panel)->cursor().shape(), c.menu ? Qt::PointingHandCursor : Qt::ArrowCursor);
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            QTest::mouseClick(panel(c.panel), button);
            EXPECT_EQ(w->PopupMenuSel->isVisible(), c.menu == w->PopupMenuSel);
            EXPECT_EQ(w->PopupMenuBox->isVisible(), c.menu == w->PopupMenuBox);
            if (c.menu) c.menu->hide();
        }
    }
}
