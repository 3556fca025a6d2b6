// The statistics windows: the training overview, the card-box dialog with
// its chart and file tools, the verb list, and how the main window uses them.
#include "../../gui/mainwindow_fixture.h"

#include "appcore/changes.h"
#include "appcore/places.h"
#include "statistics/store/cardbox.h"
#include "statistics/store/statfile.h"
#include "appcore/settings.h"
#include "statistics/store/statfile.h"
#include "appcore/trainingstate.h"
#include "guikit/formtip.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/uitext.h"
#include "statistics/core/boxsettings.h"
#include "statistics/core/counters.h"
#include "statistics/gui/boxchart.h"
#include "statistics/gui/formshowlist.h"
#include "statistics/gui/formstatistik.h"
#include "statistics/gui/formstatistik2.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <algorithm>
#include <vector>

namespace {

const char* const StatFile =
    "[Statistik De]\r\ngehen, 30\r\nGehen, 2\r\nsehen, 25\r\nlesen, x\r\nlaufen, 151\r\n\r\n"
    "[Statistik Du]\r\n\r\n[Statistik En]\r\n\r\n[Statistik Fr]\r\n\r\n[Statistik It]\r\n\r\n"
    "[Statistik Po]\r\n\r\n[Statistik Sp]\r\n\r\n[Statistik Lt]\r\n";

class StatisticsWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetRegistryCache();
        procInitProgramIdentity();
        setUi(true);
        setTrainingLanguage(lgGer);
        changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smSchedule; });
        sessionCardBox().SelectedBox = 1;
        changeCardBoxSettings([&](TCardBoxSettings& cbs) {
            cbs.WrongAnswerRule = 1;
            cbs.BoxLimits = DefaultBoxLimits;
            cbs.BoxFactors = DefaultBoxFactors;
        });
        setStatFilePath(env.dataDir() + QStringLiteral("/flexoro_statistics.ini"));
        env.writeFile(QStringLiteral("data/flexoro/flexoro_statistics.ini"), QString::fromUtf8(StatFile));
        procReadOptions(QStringLiteral("statistics"));   // writes the defaults of the card-box options
        for (TLanguage lang : AllLanguages) {
            TRegistry reg;
            ASSERT_TRUE(reg.OpenKey(optionSubKey(RegistrySubKeys[lang]), true));
        }
        clearCardBox(sessionCardBox());
        procClearCounters(sessionCounters());
    }
    void TearDown() override
    {
        procClearCounters(sessionCounters());
        clearCardBox(sessionCardBox());
    }
    static void setUi(bool german)
    {
        setUiGerman(german);
        procSetLanguageTexts();
        setTrainingLanguage(lgGer);
    }
    template <typename T> static T* child(QWidget* w, const char* name)
    {
        T* c = w->findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static QString cell(QWidget* w, const char* grid, int row, int column)
    {
        QTableWidgetItem* item = child<QTableWidget>(w, grid)->item(row, column);
        return item ? item->text() : QString();
    }
    // Every caption can be read whole: labels, buttons and group titles are
    // at least as wide as they ask to be, grid texts fit their columns.
    static void expectNothingClipped(QWidget* dialog, const QString& what)
    {
        for (QLabel* l : dialog->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(dialog) || l->text().isEmpty() || !l->pixmap().isNull()) continue;
            EXPECT_GE(l->width(), l->minimumSizeHint().width()) << what.toStdString() << " " << l->objectName().toStdString()
                                                                << " " << l->text().toStdString();
        }
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(dialog) || b->text().isEmpty()) continue;
            EXPECT_GE(b->width(), b->sizeHint().width()) << what.toStdString() << " " << b->objectName().toStdString();
        }
        for (QGroupBox* g : dialog->findChildren<QGroupBox*>())
            EXPECT_GE(g->width(), g->fontMetrics().horizontalAdvance(g->title()) + 8) << g->objectName().toStdString();
        for (QTableWidget* t : dialog->findChildren<QTableWidget*>()) {
            if (!t->isVisibleTo(dialog)) continue;
            for (int c = 0; c < t->columnCount(); ++c)
                for (int r = 0; r < t->rowCount(); ++r)
                    if (QTableWidgetItem* item = t->item(r, c)) {
                        EXPECT_LE(t->fontMetrics().horizontalAdvance(item->text()), t->columnWidth(c))
                            << what.toStdString() << " " << t->objectName().toStdString() << " " << item->text().toStdString();
                    }
        }
        const QImage shot = dialog->grab().toImage();
        EXPECT_EQ(shot.size(), dialog->size() * dialog->devicePixelRatio());
        EXPECT_FALSE(shot.isNull());
    }

    TestEnv env;
    MessageRecorder messages;
};

} // namespace

TEST_F(StatisticsWindows, OverviewAndCardBoxOpenInBothLanguagesUnclipped)
{
    for (bool german : {true, false}) {
        setUi(german);
        for (TLanguage lang : {lgGer, lgEng, lgPor, lgLat}) {
            setTrainingLanguage(lang);
            TFormStatistik overview;
            overview.show();
            QTest::qWait(5);
            expectNothingClipped(&overview, QStringLiteral("overview ") + languageNames()[lang]);
        }
        setTrainingLanguage(lgGer);
        TFormStatistik2 cardBox;
        cardBox.show();
        QTest::qWait(5);
        expectNothingClipped(&cardBox, QStringLiteral("card box"));
        EXPECT_EQ(cardBox.windowTitle(), german ? QStringLiteral("Verben, Karteikasten") : QStringLiteral("Verbs, card box"));
        cardBox.close();
    }
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(StatisticsWindows, OverviewShowsCountsPerLanguage)
{
    setUi(true);
    sessionCounters().T[cpIndicative][0] = 5;
    sessionCounters().T[cpIndicative][1] = 5;
    sessionCounters().T[cpIndicative][2] = 3;
    sessionCounters().T[cpIndicative][4] = 2;
    sessionCounters().F[cpIndicative][4] = 1;
    sessionCounters().F[cpSubjunctive][0] = 5;
    TFormStatistik d;
    d.show();
    EXPECT_EQ(cell(&d, "sgIndic1", 0, 1), QStringLiteral("Präsens"));
    EXPECT_EQ(cell(&d, "sgIndic1", 1, 0), QStringLiteral("richtig"));
    EXPECT_EQ(cell(&d, "sgIndic1", 3, 1), QStringLiteral("100.00"));
    EXPECT_EQ(cell(&d, "sgIndic2", 3, 1), QStringLiteral("66.67"));
    EXPECT_EQ(cell(&d, "sgCong1", 3, 1), QStringLiteral(" 0.00"));
    EXPECT_EQ(child<QLabel>(&d, "LabelMaxT0")->text(), QStringLiteral("Präsens (5)"));   // the first of a tie
    EXPECT_EQ(child<QLabel>(&d, "LabelMaxF1")->text(), QStringLiteral("Konjunktiv I (5)"));
    EXPECT_EQ(child<QLabel>(&d, "LabelMaxTRest")->text(), QStringLiteral("Konditional I (0)"));
    EXPECT_EQ(child<QLabel>(&d, "LabelCountTotal")->text(), QStringLiteral("21"));
    EXPECT_EQ(child<QLabel>(&d, "LabelCountCorrect")->text(), QStringLiteral("15 (71%)"));
    EXPECT_EQ(child<QLabel>(&d, "LabelCountFalse")->text(), QStringLiteral("6 (29%)"));

    // Another language: the current training shows zeros.
    auto* combo = child<QComboBox>(&d, "ComboBox1");
    combo->setCurrentIndex(lgDut);
    d.ComboBox1Change();
    EXPECT_FALSE(child<QTableWidget>(&d, "sgCong1")->isVisible());
    EXPECT_EQ(child<QLabel>(&d, "LabelMaxT1")->text(), QStringLiteral("-"));
    EXPECT_EQ(child<QLabel>(&d, "LabelCountCorrect")->text(), QStringLiteral("0 (0%)"));
    EXPECT_EQ(child<QLabel>(&d, "LabelMaxT0")->text(), QStringLiteral("OTT (0)"));

    // Latin: supines in place of the conditional, the extra grids appear.
    combo->setCurrentIndex(lgLat);
    d.ComboBox1Change();
    EXPECT_EQ(child<QLabel>(&d, "LabelCond")->text(), QStringLiteral("Supinum"));
    EXPECT_TRUE(child<QTableWidget>(&d, "sgPart3")->isVisible());
    EXPECT_TRUE(child<QTableWidget>(&d, "sgImper2")->isVisible());
    EXPECT_EQ(child<QLabel>(&d, "LabelMaxTRest")->text(), QStringLiteral("Supinum I (0)"));
}

// Picking another language changes what the dialog shows, never its size or
// place: it opens large enough for every language.
TEST_F(StatisticsWindows, OverviewKeepsItsSizeAndPlaceForEveryLanguage)
{
    for (bool german : {true, false}) {
        setUi(german);
        TFormStatistik d;
        d.show();
        QTest::qWait(5);
        const QRect opened = d.geometry();
        auto* combo = child<QComboBox>(&d, "ComboBox1");
        for (TLanguage lang : {lgLat, lgGer, lgDut, lgEng, lgFra, lgIta, lgPor, lgSpa, lgLat}) {
            combo->setCurrentIndex(lang);
            emit combo->activated(lang);
            QTest::qWait(5);
            EXPECT_EQ(d.geometry(), opened) << languageNames()[lang].toStdString();
            expectNothingClipped(&d, QStringLiteral("overview after choosing ") + languageNames()[lang]);
        }
    }
}

TEST_F(StatisticsWindows, OverviewDeleteAndTheLastTrainings)
{
    setUi(false);
    sessionCounters().T[cpIndicative][0] = 4;
    TFormStatistik d;
    d.show();
    // Cancel changes nothing.
    messages.answer(MsgResult::Cancel);
    child<QPushButton>(&d, "ButtonDel")->click();
    EXPECT_EQ(sessionCounters().T[cpIndicative][0], 4);
    // OK: the counts go to the totals first, then the view shows zeros.
    child<QPushButton>(&d, "ButtonDel")->click();
    EXPECT_TRUE(messages.last().contains(QStringLiteral("\"current training's\"")));
    EXPECT_EQ(sessionCounters().T[cpIndicative][0], 0);
    EXPECT_EQ(readStoredCounters(trainingLanguage()).counters.T[cpIndicative][0], 4);
    EXPECT_EQ(cell(&d, "sgIndic1", 1, 1), QStringLiteral("0"));

    child<QRadioButton>(&d, "RadioButton2")->click();
    EXPECT_EQ(cell(&d, "sgIndic1", 1, 1), QStringLiteral("4"));
    child<QPushButton>(&d, "ButtonDel")->click();
    EXPECT_EQ(readStoredCounters(trainingLanguage()).counters.T[cpIndicative][0], 0);

    // A language without stored totals: the information, then the current training.
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(optionKey(), true));
    reg.DeleteKey(optionSubKey(RegistrySubKeys[lgIta]));
    reg.CloseKey();
    child<QComboBox>(&d, "ComboBox1")->setCurrentIndex(lgIta);
    messages.clear();
    d.ComboBox1Change();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last(), QStringLiteral("No statistical data are available yet for 'Italian'.\r"
                                              "The data will be updated the next time this language is trained."));
    EXPECT_TRUE(child<QRadioButton>(&d, "RadioButton1")->isChecked());

    // Without a key for the training language the counts are kept, not lost.
    ASSERT_TRUE(reg.OpenKey(optionKey(), true));
    reg.DeleteKey(optionSubKey(RegistrySubKeys[lgGer]));
    reg.CloseKey();
    sessionCounters().F[cpIndicative][1] = 2;
    messages.clear();
    child<QPushButton>(&d, "ButtonDel")->click();
    EXPECT_EQ(sessionCounters().F[cpIndicative][1], 2);
    EXPECT_EQ(messages.count(), 2);
}

TEST_F(StatisticsWindows, ChartShowsTheFiveBoxesOfTheShownLanguage)
{
    setUi(true);
    TFormStatistik2 d;
    d.show();
    auto bars = [&d]() { return d.chart()->values(); };
    // gehen 30, Gehen 2, sehen 25, laufen 151; "x" is listed but in no box.
    EXPECT_EQ(bars(), (QList<int>{2, 1, 0, 0, 1}));
    EXPECT_EQ(child<QLabel>(&d, "LabelVerbsTrained")->text(), QStringLiteral("5"));
    EXPECT_EQ(child<QLabel>(&d, "LabelBox1Verbs")->text(), QStringLiteral("2)"));
    EXPECT_EQ(d.chart()->title(), QStringLiteral("Verteilung richtig gewusster Verben"));
    EXPECT_EQ(d.chartMenu()->actions().first()->text(), QStringLiteral("Verbliste zeigen"));

    // An empty language: five bars of 0 on an axis up to 1.
    child<QComboBox>(&d, "ComboBox1")->setCurrentIndex(lgDut);
    d.ComboBox1Change();
    EXPECT_EQ(bars(), (QList<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(d.chart()->axisTop(), 1);

    // A limit accepted in the dialog sorts the boxes again.
    child<QComboBox>(&d, "ComboBox1")->setCurrentIndex(lgGer);
    d.ComboBox1Change();
    auto* limit1 = child<QLineEdit>(&d, "EditLimitBox1");
    limit1->setText(QStringLiteral("1"));
    d.EditLimitBoxUpdate(1);
    EXPECT_EQ(bars(), (QList<int>{0, 3, 0, 0, 1}));
    EXPECT_EQ(child<QLabel>(&d, "LabelBox2")->text(), QStringLiteral("2"));
}

// The chart paints whatever the counts and its size: empty boxes, counts far
// beyond the usual, and a widget too small for its axis.
TEST(BoxChart, PaintsEmptyLargeAndCrampedCharts)
{
    const QStringList boxes{"0..2", "3..5", "6..10", "11..50", "51..99999"};
    const struct {
        QList<int> values;
        int top, step;
        QSize size;
    } cases[] = {
        {{0, 0, 0, 0, 0}, 1, 1, {500, 220}},
        {{0, 3, 1234, 987654, 12}, 1000000, 200000, {500, 220}},
        {{2, 1, 0, 0, 1}, 3, 1, {20, 10}},
    };
    for (const auto& c : cases) {
        TBoxChart chart;
        chart.resize(c.size);
        chart.setChart(QStringLiteral("Boxes"), boxes, c.values, c.top, c.step);
        EXPECT_FALSE(chart.grab().isNull());
    }
}

TEST_F(StatisticsWindows, CardBoxOptionsAreCheckedStoredOrDropped)
{
    std::vector<TDataChange> heard;
    const TChangeSubscription listener([&heard](TDataChange what) { heard.push_back(what); });
    setUi(false);
    {
        TFormStatistik2 d;
        d.show();
        EXPECT_EQ(child<QLabel>(&d, "Label21")->text(), QStringLiteral("(30/48 = 62.50%)"));
        EXPECT_EQ(child<QLabel>(&d, "Label33")->text(), QStringLiteral("= 48"));
        // A factor out of range is reported and never taken over.
        auto* f1 = child<QLineEdit>(&d, "EditPercentBox1");
        f1->setText(QStringLiteral("35"));
        d.EditPercentBoxChange(1);
        EXPECT_EQ(messages.last(), QStringLiteral("Please enter a number between 1 and 30."));
        EXPECT_EQ(cardBoxSettings().BoxFactors[1], 30);
        // A limit equal to its neighbour is refused with the range.
        auto* l2 = child<QLineEdit>(&d, "EditLimitBox2");
        l2->setText(QStringLiteral("25"));
        d.EditLimitBoxUpdate(2);
        EXPECT_EQ(messages.last(), QStringLiteral("The indicated limits for box 2 are not valid!\r\rValid limits are: 26 to 74"));
        EXPECT_EQ(cardBoxSettings().BoxLimits[2], 50);
        // An accepted change, then No: everything as before opening.
        f1->setText(QStringLiteral("20"));
        d.EditPercentBoxChange(1);
        l2->setText(QStringLiteral("60"));
        d.EditLimitBoxUpdate(2);
        EXPECT_EQ(cardBoxSettings().BoxLimits[2], 60);
        EXPECT_EQ(cardBoxSettings().BoxFactors[1], 20);
        messages.answer(MsgResult::Cancel);   // abort: stays open
        child<QPushButton>(&d, "ButtonCancel")->click();
        EXPECT_TRUE(d.isVisible());
        messages.answer(MsgResult::No);
        child<QPushButton>(&d, "ButtonCancel")->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(cardBoxSettings().BoxLimits, DefaultBoxLimits);
        EXPECT_EQ(cardBoxSettings().BoxFactors, DefaultBoxFactors);
        EXPECT_EQ(cardBoxSettings().SelectionMode, smUnsaved);
    }
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smSchedule; });
    {
        TFormStatistik2 d;
        d.show();
        child<QRadioButton>(&d, "RBWrongBox1")->click();
        child<QRadioButton>(&d, "RBChooseRandom")->click();
        EXPECT_FALSE(child<QRadioButton>(&d, "RBWrongBoxBack")->isEnabled());
        EXPECT_TRUE(child<QLineEdit>(&d, "EditLimitBox1")->isEnabled());
        // Each accepted change is announced as one of the card box.
        EXPECT_FALSE(heard.empty());
        EXPECT_EQ(std::count(heard.begin(), heard.end(), TDataChange::CardBox), qsizetype(heard.size()));
        child<QLineEdit>(&d, "EditLimitBox5")->setText(QStringLiteral("1000"));
        child<QPushButton>(&d, "ButtonOk")->click();
        EXPECT_FALSE(d.isVisible());
    }
    EXPECT_EQ(cardBoxSettings().SelectionMode, smRandom);
    EXPECT_EQ(cardBoxSettings().WrongAnswerRule, 2);
    EXPECT_EQ(cardBoxSettings().BoxLimits[5], 1000);
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(optionSubKey(QStringLiteral("Statistics"))));
    EXPECT_EQ(reg.readBinary(QStringLiteral("LimitBox5")), storeBytes(1000, 2));
    EXPECT_EQ(reg.readBinary(QStringLiteral("VerbWrong")), QByteArray(1, '\2'));
    EXPECT_EQ(reg.readBinary(QStringLiteral("ConsiderStats")), QByteArray(1, '\2'));
    reg.CloseKey();

    // Defaults, then OK: rule 1 and mode 0 whatever was stored.
    {
        TFormStatistik2 d;
        d.show();
        child<QPushButton>(&d, "ButtonDefault")->click();
        EXPECT_EQ(child<QLineEdit>(&d, "EditLimitBox5")->text(), QStringLiteral("150"));
        child<QPushButton>(&d, "ButtonOk")->click();
    }
    EXPECT_EQ(cardBoxSettings().SelectionMode, smSchedule);
    EXPECT_EQ(cardBoxSettings().WrongAnswerRule, 1);
    EXPECT_EQ(cardBoxSettings().BoxLimits[5], 150);
}

TEST_F(StatisticsWindows, DeletedStatisticsNeverComeBackFromMemory)
{
    setUi(true);
    // Random mode: the loader leaves the card box alone, the delete empties it.
    sessionCardBox().CardVerbs = {"gehen"};
    sessionCardBox().CardCounters = {"30"};
    sessionCardBox().CardBoxes = {"2"};
    sessionCardBox().BoxCounts = {0, 0, 1, 0, 0, 0};
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smRandom; });
    const int before = cardBoxSettings().SelectionMode;
    {
        TFormStatistik2 d;
        d.show();
        child<QPushButton>(&d, "ButtonDelete")->click();
        EXPECT_EQ(d.shownSection().verbs.size(), 0);
        EXPECT_TRUE(sessionCardBox().CardVerbs.isEmpty());
        child<QLineEdit>(&d, "EditLimitBox1")->setText(QStringLiteral("20"));
        d.EditLimitBoxUpdate(1);
        messages.answer(MsgResult::No);
        child<QPushButton>(&d, "ButtonCancel")->click();
    }
    ASSERT_EQ(cardBoxSettings().SelectionMode, smUnsaved);
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smSchedule; });   // the opener puts back a mode that keeps the card box
    procSaveStatistics(sessionCardBox(), trainingLanguage());
    QStringList lines;
    ASSERT_TRUE(readTextLines(statFilePath(), lines).ok());
    EXPECT_EQ(lines.mid(0, 3), (QStringList{"[Statistik De]", "", "[Statistik Du]"}));
    (void)before;
}

TEST_F(StatisticsWindows, VerbListSortsByTheCurrentLimitsAndKeepsItsCopy)
{
    setUi(true);
    QPointer<TFormShowList> list;
    {
        QWidget owner;
        auto* d = new TFormStatistik2(&owner);
        d->show();
        d->PopUpShowList1Click();
        list = d->verbList();
        ASSERT_TRUE(list);
        EXPECT_TRUE(windowRegistry()->isOpen(SlotCardBoxList));
        // It opens over the dialog.
        EXPECT_LE((list->frameGeometry().center() - d->frameGeometry().center()).manhattanLength(), 16);   // a frame's margins
        QAbstractItemModel* grid = child<QTableView>(list, "StringGrid1")->model();
        auto heading = [grid](int c) { return grid->headerData(c, Qt::Horizontal).toString(); };
        auto text = [grid](int r, int c) { return grid->index(r, c).data().toString(); };
        EXPECT_EQ(heading(0), QStringLiteral("Box 1 (2)"));
        EXPECT_EQ(heading(1), QStringLiteral("0 .. 25"));
        EXPECT_EQ(text(0, 0), QStringLiteral("Gehen"));
        EXPECT_EQ(text(1, 0), QStringLiteral("sehen"));
        EXPECT_EQ(text(0, 8), QStringLiteral("laufen"));
        EXPECT_EQ(text(0, 9), QStringLiteral("151"));
        EXPECT_EQ(grid->rowCount(), 2);

        // A changed limit re-sorts and rewrites the ranges.
        child<QLineEdit>(d, "EditLimitBox1")->setText(QStringLiteral("2"));
        d->EditLimitBoxUpdate(1);
        EXPECT_EQ(heading(0), QStringLiteral("Box 1 (1)"));
        EXPECT_EQ(heading(3), QStringLiteral("3 .. 50"));
        EXPECT_EQ(text(0, 2), QStringLiteral("gehen"));

        // The dialog goes; the list keeps what it shows.
        messages.answer(MsgResult::No);
        d->close();
        delete d;
        ASSERT_TRUE(list);
        list->FormActivate();
        EXPECT_EQ(child<QLabel>(list, "Label2")->text(), languageNames()[lgGer]);
        EXPECT_EQ(heading(0), QStringLiteral("Box 1 (2)"));   // limits back as before
        list->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(list);
    EXPECT_FALSE(windowRegistry()->isOpen(SlotCardBoxList));
}

// Opening the list, switching between it and the dialog and leaving a limit
// edit whose value did not change rebuild nothing and read nothing: the list's
// model sends no change, and the statistics file (gone by then) is not read.
// A limit that did change re-sorts the list without reading the file.
TEST_F(StatisticsWindows, VerbListAndDialogRebuildNothingWhenNothingChanged)
{
    setUi(false);
    QWidget owner;
    auto* d = new TFormStatistik2(&owner);
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    child<QPushButton>(d, "ButtonList")->click();
    QPointer<TFormShowList> list = d->verbList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
    auto* view = child<QAbstractItemView>(list, "StringGrid1");
    QAbstractItemModel* model = view->model();
    int changes = 0;
    auto count = [&changes] { ++changes; };
    QObject::connect(model, &QAbstractItemModel::modelReset, count);
    QObject::connect(model, &QAbstractItemModel::dataChanged, count);
    QObject::connect(model, &QAbstractItemModel::headerDataChanged, count);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, count);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, count);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, count);
    const int width = list->width();

    // What each activation of the list runs (the offscreen platform does not
    // switch between a dialog and its own windows).
    list->FormActivate();
    list->FormActivate();
    EXPECT_EQ(changes, 0) << "window switches";

    ASSERT_TRUE(QFile::remove(statFilePath()));
    messages.clear();
    auto* limit1 = child<QLineEdit>(d, "EditLimitBox1");
    d->EditLimitBoxUpdate(1);   // the focus leaves the unchanged limit
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_TRUE(child<QPushButton>(d, "ButtonList")->isEnabled());
    EXPECT_EQ(changes, 0) << "unchanged limit";
    EXPECT_EQ(list->width(), width);

    // A changed limit: the list follows, from the section already read.
    limit1->setText(QStringLiteral("2"));
    d->EditLimitBoxUpdate(1);
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_GT(changes, 0);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Box 1 (1)"));
    EXPECT_EQ(child<QLabel>(d, "LabelBox1Verbs")->text(), QStringLiteral("1)"));

    messages.answer(MsgResult::No);
    d->close();
    delete d;
    if (list) list->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The list opens with ten equal columns over the grid's width, the last
// taking what is left, and keeps them when the window is resized.
TEST_F(StatisticsWindows, VerbListOpensWithTenEqualColumns)
{
    setUi(false);
    TFormShowList list;
    TStatSection section;
    section.verbs = {QStringLiteral("gehen"), QStringLiteral("laufen")};
    section.counters = {QStringLiteral("30"), QStringLiteral("151")};
    list.setEntries(languageNames()[lgGer], section);
    auto* grid = child<QTableView>(&list, "StringGrid1");
    auto expectTenColumns = [grid](const char* when) {
        const int client = grid->viewport()->width();
        const int w = int(std::nearbyint(client / 10.0));
        EXPECT_GT(w, 60) << when;
        for (int c = 0; c < 9; ++c) EXPECT_EQ(grid->columnWidth(c), w - 1) << when << " column " << c;
        EXPECT_EQ(grid->columnWidth(9), client - 9 * w - 1) << when;
    };
    // As the user first sees it, before any later event from the platform.
    list.show();
    expectTenColumns("opened");
    list.resize(1000, 500);
    QTest::qWait(5);
    expectTenColumns("resized");
}

// ---- With the main window ----------------------------------------------------------

class StatisticsInMainWindow : public MainWindowTest {};

TEST_F(StatisticsInMainWindow, CountersReachTheTotalsAndTheTip)
{
    start();
    EXPECT_TRUE(act("MModules_Stat1")->isEnabled());
    EXPECT_TRUE(act("MModules_Stat2")->isEnabled());
    procCountAnswer(sessionCounters(), sessionCardBox(), sessionVerbSet(), QStringLiteral("parlare"), false, 1, 0);
    procCountAnswer(sessionCounters(), sessionCardBox(), sessionVerbSet(), QStringLiteral("parlare"), true, 0, 0);

    // The tip dialog's source reads the stored totals: none yet.
    TTipRecommendation r;
    EXPECT_FALSE(tipRecommendationAvailable());

    // Loading another verb file stores the training's counters first.
    const TLanguage language = trainingLanguage();
    main->close();
    main.reset();
    const TStoredCounters stored = readStoredCounters(language);
    EXPECT_EQ(stored.counters.F[cpSubjunctive][0], 1);
    EXPECT_EQ(stored.counters.T[cpIndicative][0], 1);
    EXPECT_EQ(sessionCounters(), TAnswerCounters{});
    start();
    EXPECT_TRUE(tipRecommendationAvailable());
    // It hands the tip the modes and texts of those totals.
    const TTipRecommendationSource source = setTipRecommendationSource({});
    setTipRecommendationSource(source);
    ASSERT_TRUE(source(r));
    EXPECT_EQ(r.WorstMode, 2);
    EXPECT_EQ(r.LeastMode, 1);
    EXPECT_EQ(r.ErrorText, QStringLiteral("100.00"));
    EXPECT_EQ(r.PractiseText, QStringLiteral("0.13 times (1 total / 8 tenses)"));

    // The end of a training limit offers the overview.
    int shown = 0;
    main->setDialogRunner(MainDialog::Statistics, [&shown](TMainServices*) { ++shown; });
    changeProgramSettings([](TSettings& s) {
        s.Limits.Answers = 1;
        s.Limits.AnswersText = QStringLiteral("1");
    });
    messages.answer(MsgResult::Yes);
    main->procCountDownLimit(0);
    EXPECT_TRUE(messages.last().endsWith(QStringLiteral("\r\rShall the statistics be shown?")));
    EXPECT_EQ(shown, 1);
}
