// Keys, clicks and windows around a training question: the special-character
// window's letters go in where the learner types in Training II, keys
// pressed before the keyboard is back reach the answer row, the tool bar's
// next-verb command in the multiple-choice test, a dialog left without a
// change keeps the question and its typed answer, and the pattern window and
// the info lines follow the new question; the special-character window's
// keys and letters after a check, Tab and Shift+Tab, and the rows of a new
// question.
#include "tests/gui/training_fixture.h"

#include "appcore/program.h"
#include "appcore/settings.h"
#include "appcore/settings.h"
#include "guikit/toolwindows.h"
#include "language/uitexts.h"
#include "symbols/gui/formsymbol.h"
#include "tests/gui/openwindows.h"
#include "training/gui/multi1.h"
#include "training/gui/training1.h"
#include "training/gui/training2.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// One verb with an umlaut in every German form: hören.
const char* const HoerenVerbFile =
    "[Options]\r\nLang1 = de\r\nLang2 = du\r\nLang3 = en\r\nLang4 = fr\r\nLang5 = it\r\nLang6 = po\r\nLang7 = sp\r\n"
    "Lang8 = lt\r\n\r\n\r\n[Verbset_1]\r\n"
    "hören = horen = hear = entendre = sentire = ouvir = oír = audire\r\n";

struct TrainingKeysTest : TrainingStateTest {
    // The form a Training II row asks for, without its pronoun.
    static QString formOf(int person)
    {
        expected(1, person);   // conjugates the question's verb
        return funcGetForm(trainingLanguage(), session().Question.Mode[1], session().Question.Tense[1], person);
    }
    static bool focusedOn(QWidget* w)
    {
        return QTest::qWaitFor([w] { return QGuiApplication::focusWindow() == w->windowHandle(); }, 1000);
    }
    // The special-character window, shown and active (as after a press on it).
    TFormSymbol* activeSymbolWindow()
    {
        TFormSymbol* symbols = symbolWindow();
        if (!symbols->isVisible()) act("MExtras_Symbol")->trigger();
        EXPECT_TRUE(QTest::qWaitFor([symbols] { return !symbols->firstActivation(); }, 1000));
        EXPECT_TRUE(focusedOn(main.get()));
        symbols->activateWindow();
        EXPECT_TRUE(focusedOn(symbols));
        return symbols;
    }
    // Where a key goes: the widget with the keyboard, or the active window.
    QWidget* keyboard() const
    {
        if (QWidget* w = QApplication::focusWidget()) return w;
        return QApplication::activeWindow() ? QApplication::activeWindow() : main.get();
    }
    static QToolButton* symbolButton(TFormSymbol* symbols, const QString& letter)
    {
        for (int k = 1; k <= 29; ++k)
            if (QToolButton* b = symbols->toolButton(k); b && b->text() == letter) return b;
        ADD_FAILURE() << letter.toStdString();
        return nullptr;
    }
};

} // namespace

// Training II: a letter clicked in the special-character window goes in at
// the caret, and the typing goes on behind it; keys without text pressed
// before the keyboard is back (Home, Shift+Home, Down) reach the row too.
TEST_F(TrainingKeysTest, SpecialCharactersGoInWhereTheLearnerTypesInTrainingTwo)
{
    env.writeFile(QStringLiteral("data/flexoro/flexoro_verbs.ini"), QString::fromUtf8(HoerenVerbFile));
    startGermanTraining();
    main->activateWindow();
    ASSERT_TRUE(focusedOn(main.get()));
    act("MModules_Training2")->trigger();
    TFormTraining2* w = formTraining2();
    ASSERT_TRUE(w && w->questionShown());
    ASSERT_EQ(sessionVerbSet().VerbLists[lgGer][session().Question.VerbIndex[1]], "hören");

    // Row "Singular I": the answer typed up to its first ö, the ö clicked,
    // the rest typed.
    const QString answer = expected(1, 0);
    const int umlaut = int(answer.indexOf(QChar(0xF6)));
    ASSERT_GT(umlaut, 0) << answer.toStdString();
    QLineEdit* row = w->EditData[0];
    row->setFocus();
    row->clear();
    QTest::keyClicks(row, answer.left(umlaut));
    TFormSymbol* symbols = activeSymbolWindow();
    QTest::mouseClick(symbolButton(symbols, QStringLiteral("ö")), Qt::LeftButton);
    ASSERT_TRUE(focusedOn(main.get()));
    QTest::keyClicks(nullptr, answer.mid(umlaut + 1));
    EXPECT_EQ(row->text(), answer);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(w->LabelResult[0]->text().endsWith(uiTexts().WasCorrect)) << w->LabelResult[0]->text().toStdString();

    // Row 2 without a blank: the é goes behind the letters typed.
    row = w->EditData[1];
    QTest::mouseClick(row, Qt::LeftButton);
    ASSERT_TRUE(row->hasFocus());
    row->clear();
    QTest::keyClicks(row, QStringLiteral("abcdefghij"));
    symbols = activeSymbolWindow();
    QTest::mouseClick(symbolButton(symbols, QStringLiteral("é")), Qt::LeftButton);
    ASSERT_TRUE(focusedOn(main.get()));
    QTest::keyClicks(nullptr, QStringLiteral("X"));
    EXPECT_EQ(row->text(), QStringLiteral("abcdefghijéX"));

    // Keys without text pressed while the special-character window still
    // has the keyboard.
    symbols = activeSymbolWindow();
    QTest::mouseClick(symbolButton(symbols, QStringLiteral("é")), Qt::LeftButton);
    QTest::keyClick(symbols, Qt::Key_Home);
    QTest::keyClicks(symbols, QStringLiteral("Y"));
    EXPECT_EQ(row->text(), QStringLiteral("YabcdefghijéXé"));
    QTest::keyClick(symbols, Qt::Key_End);
    QTest::keyClick(symbols, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(row->selectedText(), row->text());
    QTest::keyClick(symbols, Qt::Key_Down);
    EXPECT_EQ(main->focusWidget(), w->EditData[2]);
    ASSERT_TRUE(focusedOn(main.get()));
    EXPECT_TRUE(w->EditData[2]->hasFocus());
    symbols->hide();
}

// The training tool bar's next-verb command and Alt+N ask the
// multiple-choice test's next question, as its own button does; with the
// test closed and no training window open the command is greyed.
TEST_F(TrainingKeysTest, NextVerbCommandWorksInTheMultipleChoiceTest)
{
    startGermanTraining();
    for (bool withTraining : {true, false}) {
        SCOPED_TRACE(withTraining);
        if (withTraining) act("MModules_Training")->trigger();
        act("MModules_Multi")->trigger();
        TFormMulti* w = formMulti();
        ASSERT_TRUE(w);
        ASSERT_EQ(programState().ActiveModule, miMultipleChoice);
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        ASSERT_TRUE(act("NextVerbAll")->isEnabled());
        // A wrong pick by keyboard shows its verdict; the next question clears it.
        int wrong = 0;
        while (wrong < 5 && w->rbSolutTxt[wrong]->text() == w->rightAnswer()) ++wrong;
        ASSERT_LT(wrong, 5);
        w->rbSolution[wrong]->setFocus();
        QTest::keyClick(w->rbSolution[wrong], Qt::Key_Space);
        ASSERT_EQ(w->LabelLast->text(), uiTexts().ConsoleMulti);
        QTest::keyClick(w->rbSolution[wrong], Qt::Key_N, Qt::AltModifier);
        EXPECT_EQ(w->LabelLast->text(), "-");
        for (QRadioButton* r : w->rbSolution) EXPECT_FALSE(r->isChecked());
        EXPECT_TRUE(w->ButtonNext->hasFocus());

        w->ButtonBack->click();
        QTest::qWait(1);
        EXPECT_EQ(act("NextVerbAll")->isEnabled(), withTraining);
        if (withTraining) {
            formTraining1()->parentWidget()->close();
            QTest::qWait(1);
            EXPECT_FALSE(act("NextVerbAll")->isEnabled());
        }
    }
}

// A dialog left without a change (options cancelled or not saved, the card
// box cancelled) keeps the question and its typed answer; a change the
// question cannot survive (another training language) asks a new one.
TEST_F(TrainingKeysTest, ADialogWithoutAChangeKeepsTheQuestionAndTheTypedAnswer)
{
    struct Case {
        const char* name;
        MainDialog dialog;
        const char* action;
        std::function<void()> run;
        bool keeps;
    };
    const Case cases[] = {
        {"options cancelled", MainDialog::Options, "MExtras_Options", [] {}, true},
        {"card box cancelled", MainDialog::CardBox, "MModules_Stat2", [] { changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smUnsaved; }); }, true},
        {"another training language", MainDialog::Options, "MExtras_Options",
         [] {
             TRegistry reg;
             ASSERT_TRUE(reg.OpenKey(optionKey(), true));
             reg.WriteString(QStringLiteral("Language2"), QStringLiteral("Französisch"));
             reg.CloseKey();
         },
         false},
    };
    startGermanTraining();
    act("MModules_Training")->trigger();
    TFormTraining1* w = formTraining1();
    ASSERT_TRUE(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(w->questionShown());
        main->setDialogRunner(c.dialog, [&c](TMainServices*) { c.run(); });
        w->EditData->setFocus();
        w->EditData->clear();
        QTest::keyClicks(w->EditData, QStringLiteral("ich geh"));
        const QString cue = w->LabelText->text();
        const int verb = session().Question.VerbIndex[0];
        act(c.action)->trigger();
        settle();
        EXPECT_TRUE(w->questionShown());
        EXPECT_EQ(w->EditData->text() == QStringLiteral("ich geh"), c.keeps) << w->EditData->text().toStdString();
        if (c.keeps) {
            EXPECT_EQ(session().Question.VerbIndex[0], verb);
            EXPECT_EQ(w->LabelText->text(), cue);
        }
    }
    EXPECT_EQ(trainingLanguage(), lgFra);
}

// After the message that a training limit is reached and the statistics
// the user asked for, the pattern window shows the new question's verb.
TEST_F(TrainingKeysTest, PatternWindowFollowsTheQuestionAfterTheLimitMessage)
{
    startGermanTraining();
    FakePattern pattern;
    keepBelowModalDialogs(&pattern);
    pattern.show();
    // The statistics overview, closed with Esc before the tool windows are
    // back (as when the user closes it: they come back a moment later).
    main->setDialogRunner(MainDialog::Statistics, [](TMainServices*) {
        QDialog overview;
        overview.setModal(true);
        overview.show();
        QTest::keyClick(&overview, Qt::Key_Escape);
        ASSERT_FALSE(overview.isVisible());
    });
    act("MModules_Training")->trigger();
    TFormTraining1* w = formTraining1();
    ASSERT_TRUE(w);
    changeTrainingOptions([&](TTrainingOptions& o) { o.Continue = true; });
    changeProgramSettings([](TSettings& s) {
        s.Limits.Answers = 1;
        s.Limits.AnswersText = QStringLiteral("1");
    });
    messages.answer(MsgResult::Yes);   // show the statistics
    w->EditData->setFocus();
    w->EditData->clear();
    QTest::keyClicks(w->EditData, expected(0, session().Person));
    pattern.shown.clear();
    QTest::keyClick(w->EditData, Qt::Key_Return);
    ASSERT_TRUE(messages.last().contains(QStringLiteral("Training has been finished")));
    const TCurrentQuestions& q = session().Question;
    ASSERT_FALSE(pattern.shown.isEmpty());
    EXPECT_EQ(pattern.shown.last(), (QList<int>{q.VerbIndex[0], q.Mode[0], q.Tense[0], session().Person, q.Male[0] ? 1 : 0}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pattern.isVisible(); }, 1000));
}

// Training II: the results of a verb answered right stay through the next
// question only marked as the last verb's, never as that question's own;
// the solutions asked for with "??" stand without the info lines of the
// last verb's answers.
TEST_F(TrainingKeysTest, TrainingTwoSolutionsClearTheLastVerbsInfoLines)
{
    startGermanTraining();
    act("MModules_Training2")->trigger();
    TFormTraining2* w = formTraining2();
    ASSERT_TRUE(w);
    changeTrainingOptions([&](TTrainingOptions& o) { o.Continue = true; });
    changeTrainingOptions([&](TTrainingOptions& o) { o.Solution = false; });
    changeEngineSettings(lgGer, [](TEngineSettings& s) { s.persPron = uiTexts().PronIgnore; });
    // Every row right without its pronoun: each info line gives the
    // complete solution, and the next question comes.
    std::array<QString, 6> forms;
    for (int i = 0; i < 6; ++i) {
        forms[i] = formOf(i);
        w->EditData[i]->setFocus();
        w->EditData[i]->clear();
        QTest::keyClicks(w->EditData[i], forms[i]);
    }
    QTest::keyClick(w->EditData[5], Qt::Key_Return);
    ASSERT_EQ(w->statusText(1), "1");
    ASSERT_TRUE(w->LabelInfo[0]->text().startsWith(uiTexts().CompleteSolution)) << w->LabelInfo[0]->text().toStdString();
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(w->EditData[i]->text().isEmpty()) << i;
        EXPECT_TRUE(w->LabelResult[i]->text().startsWith(QStringLiteral("last verb: '"))) << w->LabelResult[i]->text().toStdString();
    }
    // A row of the new question answered: its result is its own.
    const QString first = formOf(0);
    QTest::keyClicks(w->EditData[0], first);
    QTest::keyClick(w->EditData[0], Qt::Key_Return);
    EXPECT_EQ(w->LabelResult[0]->text().left(first.size() + 1), QLatin1Char('\'') + first) << w->LabelResult[0]->text().toStdString();
    EXPECT_TRUE(w->LabelResult[1]->text().startsWith(QStringLiteral("last verb: ")));
    QTest::mouseClick(w->sbSolAll, Qt::LeftButton);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(w->LabelInfo[i]->text(), "-") << i;
        EXPECT_TRUE(w->LabelResult[i]->text().contains(formOf(i))) << i;
    }
}

// Training II: a check made while the special-character window still has
// the keyboard (just after a click on a letter) moves the keyboard on to
// the next row; the next letter clicked goes in there, not into the row
// checked, which keeps its text and its verdict, and the verb counts right.
TEST_F(TrainingKeysTest, ALetterClickedAfterACheckGoesIntoTheNextRow)
{
    env.writeFile(QStringLiteral("data/flexoro/flexoro_verbs.ini"), QString::fromUtf8(HoerenVerbFile));
    startGermanTraining();
    main->activateWindow();
    ASSERT_TRUE(focusedOn(main.get()));
    act("MModules_Training2")->trigger();
    TFormTraining2* w = formTraining2();
    ASSERT_TRUE(w && w->questionShown());
    for (QLineEdit* e : w->EditData) e->clear();
    const QString answers[2] = {expected(1, 0), expected(1, 1)};
    w->EditData[0]->setFocus();
    QTest::keyClicks(w->EditData[0], answers[0].left(answers[0].indexOf(QChar(0xF6))));
    TFormSymbol* symbols = activeSymbolWindow();
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        const QString& answer = answers[row];
        const int umlaut = int(answer.indexOf(QChar(0xF6)));
        ASSERT_GT(umlaut, 0) << answer.toStdString();
        QTest::mouseClick(symbolButton(symbols, QStringLiteral("ö")), Qt::LeftButton);
        // The window manager gives the keyboard to the clicked window after
        // the program handed it back: the rest of the answer and Return
        // reach the row through it.
        symbols = activeSymbolWindow();
        QTest::keyClicks(symbols, answer.mid(umlaut + 1));
        QTest::keyClick(symbols, Qt::Key_Return);
        EXPECT_EQ(w->EditData[row]->text(), answer);
        EXPECT_TRUE(w->LabelResult[row]->text().endsWith(uiTexts().WasCorrect)) << w->LabelResult[row]->text().toStdString();
        EXPECT_EQ(main->focusWidget(), w->EditData[row + 1]);
        if (row == 0) QTest::keyClicks(symbols, answers[1].left(answers[1].indexOf(QChar(0xF6))));
    }
    EXPECT_EQ(w->EditData[0]->text(), answers[0]);
    EXPECT_TRUE(w->LabelResult[0]->text().endsWith(uiTexts().WasCorrect)) << w->LabelResult[0]->text().toStdString();
    EXPECT_EQ(w->statusText(2), "0");
    symbolWindow()->hide();
}

// The special-character window's keys in Training I and II: Ctrl+A puts the
// highlight on á and Ctrl+Return inserts it at the caret without checking
// the half-typed answer (also with the window closed, Ctrl+Return checks
// nothing); the field's own editing keys (Ctrl+V) stay the field's.
TEST_F(TrainingKeysTest, SpecialCharacterKeysInsertAndNeverCheck)
{
    startGermanTraining();
    main->activateWindow();
    ASSERT_TRUE(focusedOn(main.get()));
    for (const char* module : {"MModules_Training", "MModules_Training2"}) {
        SCOPED_TRACE(module);
        act(module)->trigger();
        QLineEdit* edit = nullptr;
        QLabel* result = nullptr;
        TTrainingWindow* w = nullptr;
        if (TFormTraining2* t2 = formTraining2()) {
            w = t2, edit = t2->EditData[0], result = t2->LabelResult[0];
        } else if (TFormTraining1* t1 = formTraining1()) {
            w = t1, edit = t1->EditData, result = t1->LabelResult;
        }
        ASSERT_TRUE(edit);
        TFormSymbol* symbols = symbolWindow();
        act("MExtras_Symbol")->trigger();
        ASSERT_TRUE(QTest::qWaitFor([symbols] { return symbols->isVisible() && !symbols->firstActivation(); }, 1000));
        ASSERT_TRUE(focusedOn(main.get()));
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("compr"));
        // The highlight shows while Ctrl is held.
        QTest::keyPress(edit, Qt::Key_A, Qt::ControlModifier);
        EXPECT_TRUE(symbols->toolButton(1)->isChecked());
        QTest::keyRelease(edit, Qt::Key_A, Qt::ControlModifier);
        EXPECT_FALSE(symbols->toolButton(1)->isChecked());
        QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QStringLiteral("comprá"));
        EXPECT_EQ(result->text(), "-");
        QGuiApplication::clipboard()->setText(QStringLiteral("xy"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QStringLiteral("compráxy"));
        symbols->hide();
        QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(result->text(), "-");
        EXPECT_EQ(w->statusText(0), "0");
        w->parentWidget()->close();
        QTest::qWait(1);
    }
}

// Training II: a new question starts in the first row, whichever row was
// used last; Return on an empty row while another is filled grades nothing.
TEST_F(TrainingKeysTest, TrainingTwoRowsNewQuestionAndEmptyRow)
{
    startGermanTraining();
    main->activateWindow();
    ASSERT_TRUE(focusedOn(main.get()));
    act("MModules_Training2")->trigger();
    TFormTraining2* w = formTraining2();
    ASSERT_TRUE(w && w->questionShown());
    for (QLineEdit* e : w->EditData) e->clear();
    QTest::mouseClick(w->EditData[4], Qt::LeftButton);
    ASSERT_TRUE(w->EditData[4]->hasFocus());
    QTest::keyClick(w->EditData[4], Qt::Key_Return);   // all rows empty: the next verb
    EXPECT_TRUE(w->EditData[0]->hasFocus());

    for (QLineEdit* e : w->EditData) e->clear();
    QTest::keyClicks(w->EditData[0], QStringLiteral("xyz"));
    QTest::mouseClick(w->EditData[2], Qt::LeftButton);
    ASSERT_TRUE(w->EditData[2]->hasFocus());
    QTest::keyClick(w->EditData[2], Qt::Key_Return);
    EXPECT_EQ(w->LabelResult[2]->text(), "-");
    EXPECT_EQ(w->LabelResult[0]->text(), "-");
    EXPECT_EQ(w->statusText(0), "0");
}

// The pattern window (F3) and the special-character window (F6) are tool
// windows: opening them, the first time or again after F3 closed the
// pattern window, leaves the keyboard in the answer field at its caret, in
// Training I and in Training II.
TEST_F(TrainingKeysTest, ToolWindowsOpenedByTheirKeysLeaveTheKeyboardInTheAnswerField)
{
    startGermanTraining();
    main->activateWindow();
    ASSERT_TRUE(focusedOn(main.get()));
    for (const char* module : {"MModules_Training", "MModules_Training2"}) {
        SCOPED_TRACE(module);
        act(module)->trigger();
        settle();
        QLineEdit* edit = formTraining2() ? formTraining2()->EditData[1] : formTraining1()->EditData;
        QTest::mouseClick(edit, Qt::LeftButton);
        ASSERT_TRUE(edit->hasFocus());
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("ab"));
        edit->setCursorPosition(1);
        QString typed = QStringLiteral("ab");
        const struct {
            Qt::Key key;
            bool opens;
        } steps[] = {{Qt::Key_F3, true}, {Qt::Key_F3, false}, {Qt::Key_F3, true}, {Qt::Key_F6, true}};
        int at = 1;
        for (const auto& step : steps) {
            SCOPED_TRACE(step.key == Qt::Key_F3 ? (step.opens ? "F3 opens" : "F3 closes") : "F6");
            QTest::keyClick(keyboard(), step.key);
            QWidget* tool = step.key == Qt::Key_F3 ? windowRegistry()->patternWindow()->patternWidget()
                                                   : static_cast<QWidget*>(symbolWindow());
            ASSERT_EQ(tool->isVisible(), step.opens);
            // Once the window manager has shown the window and it has had
            // every chance to take the keyboard.
            QTest::qWait(100);
            settle();
            EXPECT_TRUE(focusedOn(main.get()));
            EXPECT_EQ(QApplication::focusWidget(), edit);
            QTest::keyClicks(keyboard(), QStringLiteral("x"));
            typed.insert(at++, QLatin1Char('x'));
            EXPECT_EQ(edit->text(), typed);
        }
        windowRegistry()->patternWindow()->patternWidget()->close();
        symbolWindow()->hide();
        for (QMdiSubWindow* s : main->mdiArea()->subWindowList()) s->close();
        settle();
    }
}

// Training II: Tab or Shift+Tab moves the keyboard off the row being typed
// in (onto the row's buttons); a letter clicked then goes into that row,
// not into the row graded before it, and in small letters once Shift is
// released, whether the keys reach the rows through the special-character
// window (just after a click on it) or straight. The graded rows keep their
// text and verdict, and the verb counts right.
TEST_F(TrainingKeysTest, ALetterClickedAfterTabGoesIntoTheRowTypedIn)
{
    const struct {
        const char* name;
        const char* verbs;
        const char* training;
        TLanguage lang;
        int tense;
        bool back;            // Shift+Tab rather than Tab
        bool throughSymbols;  // the special-character window keeps the keyboard after a click
    } cases[] = {
        {"Italian futuro, Tab", "wohnen = wonen = live = habiter = abitare = morar = vivir = habitare", "Italienisch", lgIta, 2, false, true},
        {"French passé composé, Shift+Tab", "antworten = antwoorden = answer = répondre = rispondere = responder = responder = respondere",
         "Französisch", lgFra, 4, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        env.writeFile(QStringLiteral("data/flexoro/flexoro_verbs.ini"),
                      QStringLiteral("[Options]\r\nLang1 = de\r\nLang2 = du\r\nLang3 = en\r\nLang4 = fr\r\nLang5 = it\r\nLang6 = po\r\n"
                                     "Lang7 = sp\r\nLang8 = lt\r\n\r\n\r\n[Verbset_1]\r\n") +
                          QString::fromUtf8(c.verbs) + QStringLiteral("\r\n"));
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(optionKey(), true));
        reg.WriteString(QStringLiteral("Language2"), QString::fromUtf8(c.training));
        reg.CloseKey();
        if (main) restart();
        else start();
        ASSERT_EQ(trainingLanguage(), c.lang);
        changeTrainingOptions([](TTrainingOptions& o) { o.Continue = o.Solution = false; });
        changeEngineSettings(c.lang, [](TEngineSettings& s) { s.persPron = uiTexts().PronAdd; });
        changeTrainingChoices([&](TTrainingChoices& tc) {
            tc.ModeAllowed = {};
            tc.TenseAllowed = {};
            tc.ModeAllowed[0] = tc.TenseAllowed[0][size_t(c.tense)] = true;
        });
        main->activateWindow();
        ASSERT_TRUE(focusedOn(main.get()));
        act("MModules_Training2")->trigger();
        TFormTraining2* w = formTraining2();
        ASSERT_TRUE(w && w->questionShown());
        act("NextVerbAll")->trigger();
        ASSERT_EQ(session().Question.Mode[1], 0);
        ASSERT_EQ(session().Question.Tense[1], c.tense);
        TFormSymbol* symbols = activeSymbolWindow();
        main->activateWindow();
        ASSERT_TRUE(focusedOn(main.get()));
        auto keys = [&]() -> QWidget* { return c.throughSymbols ? static_cast<QWidget*>(symbols) : keyboard(); };
        auto click = [&](const QString& letter) {
            QTest::mouseClick(symbolButton(symbols, letter), Qt::LeftButton);
            // The window manager gives the keyboard to the clicked window.
            if (c.throughSymbols) symbols = activeSymbolWindow();
            else ASSERT_TRUE(focusedOn(main.get()));
        };
        // The rows up to the first that asks for an accented letter behind
        // a graded row are typed as a learner does: the accented letters
        // clicked, Return.
        bool tabbed = false;
        for (int row = 0; row < 6; ++row) {
            SCOPED_TRACE(row);
            const QString answer = expected(1, row);
            QLineEdit* edit = w->EditData[row];
            ASSERT_EQ(main->focusWidget(), edit);
            ASSERT_TRUE(answer.startsWith(edit->text())) << answer.toStdString();
            const QString rest = answer.mid(edit->text().size());
            const qsizetype accent = std::find_if(rest.begin(), rest.end(), [](QChar ch) { return ch.unicode() > 127; }) - rest.begin();
            QTest::keyClicks(keys(), rest.left(accent));
            if (accent < rest.size()) {
                if (row > 0 && !tabbed) {
                    tabbed = true;
                    const QString graded = w->EditData[row - 1]->text();
                    if (c.back) {
                        QTest::keyPress(keys(), Qt::Key_Shift, Qt::ShiftModifier);
                        QTest::keyPress(keys(), Qt::Key_Backtab, Qt::ShiftModifier);
                        QTest::keyRelease(keys(), Qt::Key_Backtab, Qt::ShiftModifier);
                        QTest::keyRelease(keys(), Qt::Key_Shift, Qt::ShiftModifier);
                    } else {
                        QTest::keyClick(keys(), Qt::Key_Tab);
                    }
                    ASSERT_NE(main->focusWidget(), edit);
                    click(rest.at(accent));
                    EXPECT_EQ(w->EditData[row - 1]->text(), graded);
                    EXPECT_EQ(main->focusWidget(), edit);
                } else {
                    click(rest.at(accent));
                }
                QTest::keyClicks(keys(), rest.mid(accent + 1));
            }
            EXPECT_EQ(edit->text(), answer);
            QTest::keyClick(keys(), Qt::Key_Return);
            EXPECT_TRUE(w->LabelResult[row]->text().endsWith(uiTexts().WasCorrect)) << w->LabelResult[row]->text().toStdString();
        }
        EXPECT_TRUE(tabbed);
        EXPECT_EQ(w->statusText(1), "1");
        EXPECT_EQ(w->statusText(2), "0");
        symbols->hide();
    }
}
