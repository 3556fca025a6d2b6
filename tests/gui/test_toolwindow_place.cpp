// Where the pattern window and the special-character window open: inside
// the work area, beside the window they serve where there is room, else over
// its emptiest part, and never over its buttons or its answer fields.
#include "tests/gui/training_fixture.h"
#include "tests/gui/openwindows.h"

#include "guikit/toolwindows.h"
#include "symbols/gui/formsymbol.h"
#include "training/gui/training2.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QMoveEvent>
#include <QRadioButton>
#include <QScrollBar>

#include <set>

namespace {

TEST(ToolWindowPlace, ChosenRectangles)
{
    const struct {
        const char* what;
        QRect area;
        TToolWindowRoom room;   // its work area is `area`
        QSize size, smallest;
        QPoint from;
        QRect place;
    } cases[] = {
        {"beside the served window, the nearest place to where it was",
         {0, 0, 1280, 800}, {{}, {100, 100, 500, 500}, {{450, 550, 100, 30}}, {}},
         {580, 360}, {350, 290}, {300, 300}, {600, 300, 580, 360}},
        {"a place that covers nothing stays", {0, 0, 1280, 800}, {{}, {100, 100, 400, 400}, {}, {}},
         {580, 360}, {350, 290}, {600, 50}, {600, 50, 580, 360}},
        {"partly off the screen: back inside", {0, 0, 1280, 800}, {}, {579, 333}, {350, 290}, {730, 300},
         {701, 300, 579, 333}},
        {"a work area beside a panel, on a second screen", {1280, 30, 1920, 1170}, {}, {579, 333}, {350, 290},
         {100, 10}, {1280, 30, 579, 333}},
        {"larger than the work area: cut to it", {0, 0, 800, 600}, {}, {900, 700}, {350, 290}, {100, 100},
         {0, 0, 800, 600}},
        // The served window fills the screen: the empty right part, above the
        // buttons at its bottom right, nearest to where the window was.
        {"no room beside: over the emptiest part, off the buttons and the answer field",
         {0, 0, 1280, 800},
         {{}, {0, 0, 1280, 800}, {{1100, 740, 80, 30}, {1190, 740, 80, 30}, {100, 100, 600, 24}}, {{20, 20, 400, 600}}},
         {580, 360}, {350, 290}, {700, 420}, {700, 380, 580, 360}},
        // A column of answer fields leaves no room for the full width: the
        // window shrinks into the emptier side and grows over what shows
        // nothing, as far as the screen lets it.
        {"shrinks rather than cover an answer field",
         {0, 0, 1000, 600},
         {{}, {0, 0, 1000, 600}, {{400, 0, 20, 600}}, {{0, 0, 380, 600}, {420, 0, 100, 100}}},
         {600, 300}, {300, 200}, {300, 250}, {420, 200, 580, 300}},
        // The full width covers text on any place; the smaller window fits
        // beside it and grows over the empty part.
        {"shrinks rather than cover text",
         {0, 0, 1000, 600}, {{}, {0, 0, 1000, 600}, {}, {{0, 0, 400, 600}}},
         {700, 300}, {300, 200}, {300, 250}, {400, 200, 600, 300}},
        // Results on the right, the question's captions on the left of the
        // answer fields: the window lies over a picture below the results
        // (more content) rather than over the question.
        {"over other content rather than the question",
         {0, 0, 1000, 600},
         {{}, {0, 0, 1000, 600}, {{350, 0, 50, 600}}, {{400, 250, 600, 350}}, {}, {{420, 0, 580, 250}}, {{0, 0, 100, 600}}},
         {300, 200}, {300, 200}, {0, 0}, {400, 250, 300, 200}},
        // Not even the smallest size finds room: the full size, over as
        // little of the controls as can be.
        {"no room at all", {0, 0, 400, 300}, {{}, {}, {{0, 140, 400, 20}}, {}}, {300, 200}, {300, 150}, {50, 50},
         {50, 50, 300, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TToolWindowRoom room = c.room;
        room.workArea = c.area;
        const QRect got = toolWindowPlace(c.size, c.smallest, c.from, room);
        EXPECT_EQ(got, c.place) << got.x() << "," << got.y() << " " << got.width() << "x" << got.height();
        EXPECT_TRUE(c.area.contains(got));
    }
}

// A window manager's frames: a title bar and borders around every top-level
// window. It frames a tool window only some time after the window was
// mapped, and the program learns of it by a move of the window (the
// configure event that follows the framing); a tool window gets a higher
// title bar than the main window.
const QMargins MainFrame(1, 20, 1, 5), ToolFrame(2, 26, 2, 4);
std::set<const QWidget*> Framed;   // the tool windows framed so far

QMargins managerFrame(const QWidget* w)
{
    if (!w->isWindow()) return {};
    if (w->windowType() != Qt::Tool) return MainFrame;
    return Framed.count(w) && w->isVisible() ? ToolFrame : QMargins();
}

// The tool window with its frame, as the learner sees it on screen.
QRect frameOf(const QWidget* tool) { return tool->geometry().marginsAdded(ToolFrame); }

// Runs every pending layout and the placements that wait for them.
void runLayouts()
{
    for (int i = 0; i < 8; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// The window manager frames the tool windows shown since it last looked.
void frameShownToolWindows()
{
    for (QWidget* w : QApplication::allWidgets())
        if (w->isWindow() && w->windowType() == Qt::Tool && w->isVisible() && Framed.insert(w).second) {
            QMoveEvent framed(w->pos(), w->pos());
            QCoreApplication::sendEvent(w, &framed);
        }
}

class ToolWindowPlaceTest : public TrainingWindowsTest {
protected:
    void SetUp() override
    {
        TrainingWindowsTest::SetUp();
        setWindowFrameSource(managerFrame);
    }
    // Lets the main window's pending work run, then the layouts and the
    // placements; the window manager frames the tool windows shown meanwhile.
    void settle()
    {
        TrainingWindowsTest::settle();
        runLayouts();
        frameShownToolWindows();
        runLayouts();
    }
    void TearDown() override
    {
        TrainingWindowsTest::TearDown();
        setToolWindowWorkArea({});
        setWindowFrameSource({});
        Framed.clear();
    }

    // What of the served module window the tool window covers: its buttons,
    // input fields and scroll bars and the text of the labels named ("*wrapping":
    // every label that wraps, as the result lines the answers fill later).
    static QStringList covered(const QWidget* tool, const QWidget* served, const QStringList& labels = {})
    {
        QStringList over;
        const QRect place = frameOf(tool);
        for (const QWidget* w : served->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->isWindow()) continue;
            // What shows of it: the rows scroll, and a scroll area's edge
            // cuts what lies beyond it.
            const QRect shown = w->visibleRegion().boundingRect();
            QRect r = shown;
            const auto* edit = qobject_cast<const QLineEdit*>(w);
            const auto* label = qobject_cast<const QLabel*>(w);
            if (label && labels.contains(label->objectName()))
                r &= label->fontMetrics().boundingRect(label->contentsRect(),
                                                       int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                                                       label->text());
            else if (label && label->wordWrap() && labels.contains(QStringLiteral("*wrapping")))
                ;   // a result line: the answer's result fills it later
            else if (!qobject_cast<const QAbstractButton*>(w) && !(edit && !edit->isReadOnly()) &&
                     !qobject_cast<const QScrollBar*>(w))
                continue;
            if (!r.isEmpty() && place.intersects(QRect(w->mapToGlobal(r.topLeft()), r.size())))
                over << (w->objectName().isEmpty() ? QLatin1Char('<') + QLatin1String(w->metaObject()->className()) + QLatin1Char('>')
                                                   : w->objectName());
        }
        return over;
    }
};

TEST_F(ToolWindowPlaceTest, PatternAndSpecialCharacterWindowsLeaveTheServedWindowFree)
{
    for (const char* ui : {"DE", "UK"}) {
        for (const QSize screen : {QSize(1280, 800), QSize(1920, 1200)}) {
            SCOPED_TRACE(std::string(ui) + " " + std::to_string(screen.width()));
            const QRect area(QPoint(0, 0), screen);
            setToolWindowWorkArea(area);
            setUiLanguage(QLatin1String(ui));
            if (main) {
                main->close();
                main.reset();
            }
            startGermanTraining();
            // As the program opens on such a screen.
            main->setGeometry(50, 50, screen.width() - 100, screen.height() - 100);
            main->activateWindow();
            settle();
            act("MModules_Training2")->trigger();
            ASSERT_NE(formTraining2(), nullptr);
            settle();
            QWidget* training = formTraining2()->parentWidget();

            act("MExtras_Symbol")->trigger();
            ASSERT_TRUE(symbolWindow() && symbolWindow()->isVisible());
            act("MTable_ConHelp")->trigger();
            ASSERT_TRUE(patternWindowShown());
            QWidget* pattern = windowRegistry()->patternWindow()->patternWidget();
            settle();
            auto leaveFree = [&](const QWidget* served, const QStringList& labels) {
                for (const QWidget* tool : {static_cast<QWidget*>(symbolWindow()), pattern}) {
                    SCOPED_TRACE(tool->objectName().toStdString());
                    EXPECT_TRUE(area.contains(frameOf(tool)));
                    // Neither window lies over an answer field, a button, the
                    // question or a result line (the wrapping labels the
                    // answers fill), on a laptop screen as well.
                    const QStringList named = labels;
                    auto coveredNow = [&] {
                        return covered(tool, served, named);
                    };
                    // The windows grow and the tool windows are placed again
                    // from the event loop, which a loaded machine runs late:
                    // the test looks once they are at rest, within a bound.
                    QTest::qWaitFor(
                        [&] {
                            settle();
                            return coveredNow().isEmpty();
                        },
                        3000);
                    const QStringList over = coveredNow();
                    EXPECT_TRUE(over.isEmpty()) << over.join(QStringLiteral(", ")).toStdString();
                }
            };
            // The training verb, the questions and the result lines stay
            // readable as well.
            QStringList trainingTexts{QStringLiteral("LabelTrans"), QStringLiteral("*wrapping")};
            for (int row = 1; row <= 6; ++row) trainingTexts << QStringLiteral("LabelText%1").arg(row);
            leaveFree(training, trainingTexts);
            // The tool windows open beside a narrower Training II, which then
            // grows under them (a longer question): they step off it again.
            const QRect trainingPlace = training->geometry();
            training->resize(trainingPlace.width() / 2, trainingPlace.height());
            for (QWidget* tool : {static_cast<QWidget*>(symbolWindow()), pattern}) {
                tool->hide();
                tool->show();
            }
            settle();
            training->setGeometry(trainingPlace);
            settle();
            leaveFree(training, trainingTexts);

            // The verb-set editor opened over the training: the tool windows
            // step off its buttons.
            act("MEdit_Verbsets")->trigger();
            settle();
            QWidget* editor = main->mdiArea()->currentSubWindow();
            ASSERT_NE(editor, nullptr);
            ASSERT_NE(editor, training);
            leaveFree(editor, {});

            // A table window: the tool windows step off its input and buttons.
            act("MModules_ConjGer")->trigger();
            settle();
            QMdiSubWindow* table = main->mdiArea()->currentSubWindow();
            ASSERT_NE(table, editor);
            leaveFree(table, {});
            // Maximised and restored, the table arranges its fields anew
            // and scrolls to its input: the tool windows step off them again.
            table->showMaximized();
            settle();
            leaveFree(table, {});
            table->showNormal();
            settle();
            leaveFree(table, {});
        }
    }
}

// The learner's feedback wins over the tool windows: a result shown in
// Training I or II (a wrong answer with its explanation, a right one) or in
// the multiple-choice test sends the pattern window and the special-character
// window off its text, title bars included, on a laptop screen and with the
// training maximised, also right after the first time they are shown, before
// the window manager has framed them; the answer log opened
// over Training I leaves its buttons free; the two tool windows leave each
// other free.
TEST_F(ToolWindowPlaceTest, ResultsAndButtonsStayFreeOfTheToolWindows)
{
    // The text of the feedback lines that show something.
    auto feedback = [](const QWidget* served) {
        QStringList shown;
        for (const QLabel* l : served->findChildren<QLabel*>())
            if (l->isVisible() &&
                (l->objectName().startsWith(QLatin1String("LabelResult")) || l->objectName().contains(QLatin1String("Info")) ||
                 l->objectName() == QLatin1String("LabelLast")) &&
                !l->text().isEmpty() && l->text() != QLatin1String("-"))
                shown << l->objectName();
        return shown;
    };
    for (const char* ui : {"DE", "UK"}) {
        for (const QSize screen : {QSize(1280, 800), QSize(1366, 768)}) {
            for (bool maximised : {false, true}) {
                for (const char* module : {"MModules_Training", "MModules_Training2", "MModules_Multi"}) {
                    SCOPED_TRACE(std::string(ui) + " " + std::to_string(screen.width()) + (maximised ? " maximised " : " ") + module);
                    const QRect area(QPoint(0, 0), screen);
                    setToolWindowWorkArea(area);
                    setUiLanguage(QLatin1String(ui));
                    if (main) {
                        main->close();
                        main.reset();
                    }
                    startGermanTraining();
                    // As the program opens on the screen; for Training II,
                    // whose rows need the width, filling it.
                    const bool wide = maximised || std::string(module) == "MModules_Training2";
                    main->setGeometry(wide ? area.adjusted(0, 30, 0, 0) : area.adjusted(50, 50, -50, -50));
                    main->activateWindow();
                    settle();
                    // The multiple-choice test opened over Training I.
                    if (std::string(module) == "MModules_Multi") act("MModules_Training")->trigger();
                    act(module)->trigger();
                    settle();
                    QMdiSubWindow* training = main->mdiArea()->currentSubWindow();
                    ASSERT_NE(training, nullptr);
                    if (maximised) training->showMaximized();
                    act("MExtras_Symbol")->trigger();
                    act("MTable_ConHelp")->trigger();
                    ASSERT_TRUE(patternWindowShown());
                    QWidget* pattern = windowRegistry()->patternWindow()->patternWidget();
                    settle();
                    // A wrong answer: the form of another person, or a
                    // choice other than the right one.
                    QLineEdit* edit = nullptr;
                    if (TFormMulti* multi = formMulti()) {
                        int wrong = 0;
                        while (wrong < 4 && multi->rbSolutTxt[wrong]->text() == multi->rightAnswer()) ++wrong;
                        QTest::mouseClick(multi->rbSolution[wrong], Qt::LeftButton);
                    } else if (TFormTraining2* t2 = formTraining2()) {
                        edit = t2->EditData[0];
                        edit->setFocus();
                        edit->clear();
                        QTest::keyClicks(edit, expected(1, 2));
                    } else {
                        auto* t1 = training->findChild<QLineEdit*>(QStringLiteral("EditData"));
                        ASSERT_NE(t1, nullptr);
                        edit = t1;
                        edit->setFocus();
                        edit->clear();
                        QTest::keyClicks(edit, expected(0, (session().Person + 2) % 6));
                    }
                    if (edit) QTest::keyClick(edit, Qt::Key_Return);
                    settle();
                    const QStringList shown = feedback(training);
                    ASSERT_FALSE(shown.isEmpty());
                    for (const QWidget* tool : {static_cast<QWidget*>(symbolWindow()), pattern}) {
                        SCOPED_TRACE(tool->objectName().toStdString());
                        EXPECT_TRUE(area.contains(frameOf(tool)));
                        const QStringList over = covered(tool, training, shown);
                        EXPECT_TRUE(over.isEmpty()) << over.join(QStringLiteral(", ")).toStdString();
                    }
                    // Nor do they cover each other's buttons: each is a control
                    // in the other's room.
                    EXPECT_FALSE(frameOf(symbolWindow()).intersects(frameOf(pattern)));
                    EXPECT_TRUE(toolWindowRoom(pattern, area).controls.contains(frameOf(symbolWindow())));
                    EXPECT_TRUE(toolWindowRoom(symbolWindow(), area).controls.contains(frameOf(pattern)));
                    if (maximised || std::string(module) != "MModules_Training") continue;
                    // The answer log over Training I, and Training I active again.
                    act("MExtras_OldVerbs")->trigger();
                    settle();
                    ASSERT_NE(main->mdiArea()->currentSubWindow(), training);
                    for (bool logActive : {true, false}) {
                        if (!logActive) {
                            main->mdiArea()->setActiveSubWindow(training);
                            settle();
                        }
                        for (const QWidget* tool : {static_cast<QWidget*>(symbolWindow()), pattern}) {
                            SCOPED_TRACE(tool->objectName().toStdString() + (logActive ? " log active" : " training active"));
                            const QStringList over = covered(tool, training);
                            EXPECT_TRUE(over.isEmpty()) << over.join(QStringLiteral(", ")).toStdString();
                        }
                    }
                }
            }
        }
    }
}

// On a laptop screen with the main window not maximised, a long result in
// Training II wraps onto more lines once its row has been laid out: the tool
// windows step off all of its lines, and keep off the question (the row
// captions and the cues in the mother tongue) as well.
TEST_F(ToolWindowPlaceTest, LongResultsLeaveTheQuestionReadable)
{
    for (const char* ui : {"DE", "UK"}) {
        SCOPED_TRACE(ui);
        const QRect area(0, 0, 1366, 768);
        setToolWindowWorkArea(area);
        setUiLanguage(QLatin1String(ui));
        if (main) {
            main->close();
            main.reset();
        }
        startGermanTraining();
        main->setGeometry(50, 50, 1284, 680);
        main->activateWindow();
        settle();
        act("MModules_Training2")->trigger();
        settle();
        TFormTraining2* t2 = formTraining2();
        ASSERT_NE(t2, nullptr);
        QWidget* training = t2->parentWidget();
        act("MExtras_Symbol")->trigger();
        act("MTable_ConHelp")->trigger();
        ASSERT_TRUE(patternWindowShown());
        QWidget* pattern = windowRegistry()->patternWindow()->patternWidget();
        settle();
        // The cues in the mother tongue, as long as English ones are.
        for (QLabel* cue : t2->LabelText)
            if (cue->text() == QLatin1String("-")) cue->setText(QStringLiteral("they have been made"));
        // Row 1 answered wrong, and its result as long as the notes of a
        // right answer make it: two lines.
        QLineEdit* edit = t2->EditData[0];
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, expected(1, 2));
        QTest::keyClick(edit, Qt::Key_Return);
        settle();
        setLabel(t2->LabelResult[0], QStringLiteral("'wir hatten, wir hatten' war richtig (weitere Lösungen, Pers.Pron. oder Umlaute)"));
        // The rows take their heights in more than one pass.
        for (int i = 0; i < 10; ++i) {
            settle();
            QTest::qWait(20);
        }
        QStringList texts;
        for (const QLabel* l : training->findChildren<QLabel*>()) {
            const QString name = l->objectName();
            if (!l->isVisible() || l->text().isEmpty() || l->text() == QLatin1String("-")) continue;
            if (name.startsWith(QLatin1String("LabelResult")) || name.contains(QLatin1String("Info")) ||
                name.startsWith(QLatin1String("LabelText")) || QRegularExpression(QStringLiteral("^Label[2-7]$")).match(name).hasMatch() ||
                name == QLatin1String("LabelTrans"))
                texts << name;
        }
        ASSERT_TRUE(texts.contains(QStringLiteral("LabelText1")));
        // The captions and cues count as the question, not as any text.
        const TToolWindowRoom room = toolWindowRoom(pattern, area);
        const QRect cue(t2->LabelText[0]->mapToGlobal(QPoint(0, 0)), t2->LabelText[0]->size());
        EXPECT_TRUE(std::any_of(room.question.begin(), room.question.end(), [&](const QRect& r) { return cue.intersects(r); }));
        for (const QWidget* tool : {static_cast<QWidget*>(symbolWindow()), pattern}) {
            SCOPED_TRACE(tool->objectName().toStdString());
            EXPECT_TRUE(area.contains(frameOf(tool)));
            // The visible part of each text (the rows scroll).
            QStringList over;
            for (const QLabel* l : training->findChildren<QLabel*>()) {
                if (!texts.contains(l->objectName())) continue;
                const QRect text(l->contentsRect().topLeft(),
                                 QSize(std::min(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(l->text())),
                                       std::min(l->contentsRect().height(), l->heightForWidth(l->contentsRect().width()) > 0 ? l->heightForWidth(l->contentsRect().width()) : l->fontMetrics().height())));
                const QRect shown = text & l->visibleRegion().boundingRect();
                if (!shown.isEmpty() && frameOf(tool).intersects(QRect(l->mapToGlobal(shown.topLeft()), shown.size())))
                    over << l->objectName();
            }
            EXPECT_TRUE(over.isEmpty()) << over.join(QStringLiteral(", ")).toStdString();
        }
    }
}

} // namespace
