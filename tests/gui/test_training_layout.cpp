// The result lines of Training I and II use the width their row has: a long
// result stays on one line where it fits; in Training II a longer one wraps
// in its own row, which moves no row above it.
#include "tests/gui/training_fixture.h"

#include "training/gui/training1.h"
#include "training/gui/training2.h"
#include "training/gui/trainingwindow.h"
#include "tests/gui/openwindows.h"
#include "training/core/verbengine.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QTest>
#include <functional>

namespace {

// Runs pending layouts until they are at rest, however loaded the machine
// is. A change climbs one layout a round (result line, its box, the panel,
// the window, its frame) and comes down again when the frame grows, and
// other events may take their turn in between: no fixed number of rounds
// is enough, so it goes on until three rounds in a row laid nothing out.
class LayoutCount : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::LayoutRequest) ++count;
        return false;
    }
};

void settle()
{
    LayoutCount requests;
    qApp->installEventFilter(&requests);
    for (int i = 0, quiet = 0; i < 200 && quiet < 3; ++i) {
        requests.count = 0;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        quiet = requests.count == 0 ? quiet + 1 : 0;
    }
    qApp->removeEventFilter(&requests);
}

// A window grows to what its rows need from the event loop, timers
// included, which a loaded machine or a sanitizer build runs late: lays out
// until the frame is as wide as its layout needs and shown() holds, at most
// five seconds; the test then looks.
void settleUntilGrown(QWidget* sub, const std::function<bool()>& shown)
{
    QTest::qWaitFor(
        [&] {
            settle();
            return sub->width() >= sub->minimumSizeHint().width() && shown();
        },
        5000);
}

const QString LongResult = QStringLiteral("'wir hatten, wir hatten' war richtig (weitere Lösungen, Pers.Pron. oder Umlaute)");

class TrainingLayoutTest : public TrainingWindowsTest {};

TEST_F(TrainingLayoutTest, TrainingOneShowsALongResultOnOneLineWhereTheRowHasRoom)
{
    startGermanTraining();
    main->resize(1280, 760);
    act("MModules_Training")->trigger();
    ASSERT_NE(formTraining1(), nullptr);
    QWidget* sub = formTraining1()->parentWidget();
    sub->resize(1180, sub->height());
    settle();
    auto* result = formTraining1()->findChild<QLabel*>(QStringLiteral("LabelResult"));
    ASSERT_NE(result, nullptr);
    setLabel(result, LongResult);
    settle();
    const QFontMetrics fm(result->font());
    // The row is wider than the text on one line (checked), so the text keeps to one line.
    const int row = formTraining1()->findChild<QLineEdit*>(QStringLiteral("EditData"))->width();
    ASSERT_GT(row, fm.horizontalAdvance(LongResult) + 10);
    EXPECT_GE(result->width(), fm.horizontalAdvance(LongResult));
    EXPECT_LT(result->height(), 2 * fm.lineSpacing());
}

TEST_F(TrainingLayoutTest, TrainingTwoRowsStayWhereTheyAreWhenAResultIsLong)
{
    startGermanTraining();
    main->resize(1280, 760);
    act("MModules_Training2")->trigger();
    ASSERT_NE(formTraining2(), nullptr);
    settle();
    // The same question every run (the window draws its first one from the
    // clock): how wide its cues are decides how wide the rows must be.
    seedTrainingRandom(7);
    ASSERT_TRUE(act("NextVerbAll")->isEnabled());
    act("NextVerbAll")->trigger();
    settle();
    auto rows = [] {
        // Where each row's answer field stands, top and bottom.
        std::vector<std::pair<int, int>> r;
        for (int i = 1; i <= 6; ++i) {
            auto* edit = formTraining2()->findChild<QLineEdit*>(QStringLiteral("EditData%1").arg(i));
            const int top = edit->mapTo(formTraining2(), QPoint(0, 0)).y();
            r.emplace_back(top, top + edit->height());
        }
        return r;
    };
    for (int width : {1180, 620}) {
        SCOPED_TRACE(width);
        QWidget* sub = formTraining2()->parentWidget();
        sub->resize(width, sub->height());
        for (int i = 1; i <= 6; ++i) {
            setLabel(formTraining2()->findChild<QLabel*>(QStringLiteral("LabelResult%1").arg(i)), QStringLiteral("-"));
            setLabel(formTraining2()->findChild<QLabel*>(QStringLiteral("LabelInfo%1").arg(i)), QStringLiteral("-"));
        }
        settle();
        const auto before = rows();
        auto* result = formTraining2()->findChild<QLabel*>(QStringLiteral("LabelResult2"));
        setLabel(result, LongResult);
        setLabel(formTraining2()->findChild<QLabel*>(QStringLiteral("LabelInfo2")), LongResult);
        settle();
        settleUntilGrown(sub, [&] { return result->heightForWidth(result->width()) <= result->height(); });
        const auto after = rows();
        // The row above stays; the long one and those below keep their
        // order and their height, and the wrapped result shows whole.
        EXPECT_EQ(after[0], before[0]);
        for (int i = 1; i < 6; ++i) {
            EXPECT_GE(after[i].first, after[i - 1].second);
            EXPECT_EQ(after[i].second - after[i].first, before[i].second - before[i].first);
        }
        EXPECT_LE(result->heightForWidth(result->width()), result->height());
        // The result uses the room right of the answer up to the visible
        // edge of the questions (in a window not narrower than its rows need).
        QWidget* view = formTraining2()->findChild<QScrollArea*>(QStringLiteral("ScrollVerb"))->viewport();
        const int right = result->mapTo(view, QPoint(result->width(), 0)).x();
        if (view->width() >= formTraining2()->findChild<QWidget*>(QStringLiteral("PanelVerb"))->minimumSizeHint().width())
            EXPECT_LE(right, view->width());
        const int room = view->width() - result->mapTo(view, QPoint(0, 0)).x() - 40;
        EXPECT_GE(result->width(), std::min(QFontMetrics(result->font()).horizontalAdvance(LongResult), room));
    }
}

// Training II is sized before its first question: a longer question than
// the window had room for widens the window, its results are not cut at
// the right. The window is narrowed first to what its layout asked for.
TEST_F(TrainingLayoutTest, ALongerQuestionWidensTrainingTwoInsteadOfCuttingItsResults)
{
    startGermanTraining();
    main->resize(1280, 760);
    act("MModules_Training2")->trigger();
    ASSERT_NE(formTraining2(), nullptr);
    QWidget* sub = formTraining2()->parentWidget();
    for (int i = 1; i <= 6; ++i) {
        setLabel(formTraining2()->findChild<QLabel*>(QStringLiteral("LabelText%1").arg(i)), QStringLiteral("-"));
        setLabel(formTraining2()->findChild<QLabel*>(QStringLiteral("LabelResult%1").arg(i)), LongResult);
    }
    settle();
    sub->resize(sub->minimumSizeHint().width(), sub->height());
    settle();
    setLabel(formTraining2()->findChild<QLabel*>(QStringLiteral("LabelText6")), QStringLiteral("they would have been restored"));
    auto resultsInside = [] {
        for (int i = 1; i <= 6; ++i) {
            auto* result = formTraining2()->findChild<QLabel*>(QStringLiteral("LabelResult%1").arg(i));
            if (result->mapTo(formTraining2(), QPoint(result->width(), 0)).x() > formTraining2()->width()) return false;
        }
        return true;
    };
    settleUntilGrown(sub, resultsInside);
    for (int i = 1; i <= 6; ++i) {
        auto* result = formTraining2()->findChild<QLabel*>(QStringLiteral("LabelResult%1").arg(i));
        EXPECT_LE(result->mapTo(formTraining2(), QPoint(result->width(), 0)).x(), formTraining2()->width()) << i;
    }
}

// In a window too low for all six rows, the row the keyboard moves to
// scrolls into sight.
TEST_F(TrainingLayoutTest, TrainingTwoScrollsToTheAnswerFieldThatTakesTheKeyboard)
{
    startGermanTraining();
    main->resize(1280, 760);
    act("MModules_Training2")->trigger();
    ASSERT_NE(formTraining2(), nullptr);
    QWidget* sub = formTraining2()->parentWidget();
    sub->resize(sub->width(), 420);
    settle();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    QWidget* view = formTraining2()->findChild<QScrollArea*>(QStringLiteral("ScrollVerb"))->viewport();
    auto* first = formTraining2()->findChild<QLineEdit*>(QStringLiteral("EditData1"));
    first->setFocus();
    for (int row = 2; row <= 6; ++row) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        settle();
        auto* edit = formTraining2()->findChild<QLineEdit*>(QStringLiteral("EditData%1").arg(row));
        ASSERT_TRUE(edit->hasFocus()) << row;
        EXPECT_TRUE(view->rect().contains(QRect(edit->mapTo(view, QPoint(0, 0)), edit->size()))) << row;
    }
}

// However low Training II is, the buttons for all rows (check all, all
// solutions) stand whole in sight under the rows' check and solution
// buttons: the edge of the scrolled rows never cuts them.
TEST_F(TrainingLayoutTest, TrainingTwoButtonsForAllRowsAreNeverCutByTheScrolledRows)
{
    startGermanTraining();
    main->resize(1280, 760);
    act("MModules_Training2")->trigger();
    TFormTraining2* w = formTraining2();
    ASSERT_NE(w, nullptr);
    QWidget* sub = w->parentWidget();
    QWidget* view = w->findChild<QScrollArea*>(QStringLiteral("ScrollVerb"))->viewport();
    settle();
    for (int height : {sub->height(), 480, 420, 330}) {
        SCOPED_TRACE(height);
        sub->resize(sub->width(), height);
        settle();
        // Scrolled to the end, as far from the buttons' place as the rows go.
        w->EditData[5]->setFocus();
        settle();
        for (auto [all, row] : {std::pair<QWidget*, QWidget*>{w->sbCheckAll, w->sbCheck[5]}, {w->sbSolAll, w->sbSol[5]}}) {
            SCOPED_TRACE(all->objectName().toStdString());
            EXPECT_TRUE(all->isVisible());
            EXPECT_EQ(all->visibleRegion(), QRegion(all->rect()));
            const QRect r(all->mapTo(w, QPoint(0, 0)), all->size());
            EXPECT_TRUE(w->rect().contains(r));
            EXPECT_FALSE(QRect(view->mapTo(w, QPoint(0, 0)), view->size()).intersects(r));
            EXPECT_EQ(r.left(), row->mapTo(w, QPoint(0, 0)).x());
        }
        EXPECT_LE(w->sbCheckAll->mapTo(w, QPoint(w->sbCheckAll->width(), 0)).x(), w->sbSolAll->mapTo(w, QPoint(0, 0)).x());
    }
}

// Tiled side by side, the training windows' status panels give way rather
// than print over one another or past the window's edge.
TEST_F(TrainingLayoutTest, StatusPanelsNeverLieOverEachOtherInANarrowWindow)
{
    startGermanTraining();
    main->resize(1280, 760);
    act("MModules_Training")->trigger();
    act("MModules_Training2")->trigger();
    ASSERT_TRUE(formTraining1() && formTraining2());
    for (QWidget* w : {static_cast<QWidget*>(formTraining1()), static_cast<QWidget*>(formTraining2())}) {
        SCOPED_TRACE(w->objectName().toStdString());
        for (int width : {640, 420}) {
            SCOPED_TRACE(width);
            w->parentWidget()->resize(width, w->parentWidget()->height());
            settle();
            QList<QLabel*> panels;
            for (QLabel* l : w->findChildren<QLabel*>())
                if (l->objectName().startsWith(QLatin1String("StatusPanel")) && l->isVisibleTo(w)) panels << l;
            ASSERT_GE(panels.size(), 5);
            for (int i = 0; i < panels.size(); ++i) {
                const QRect a(panels[i]->mapTo(w, QPoint(0, 0)), panels[i]->size());
                EXPECT_LE(a.right(), w->width()) << panels[i]->objectName().toStdString();
                for (int j = i + 1; j < panels.size(); ++j) {
                    const QRect b(panels[j]->mapTo(w, QPoint(0, 0)), panels[j]->size());
                    EXPECT_FALSE(a.intersects(b)) << panels[i]->objectName().toStdString() << " / " << panels[j]->objectName().toStdString();
                }
            }
        }
    }
}

} // namespace
