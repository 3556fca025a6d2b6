// Answers given while the disk is full stay in memory; every path that
// reloads the card box meanwhile keeps them, and the first save after space
// returns writes all of them. The full disk is a file-size limit the
// statistics file does not fit under (the store and the verb file do).
#include "tests/gui/training_fixture.h"

#include "appcore/settings.h"
#include "platform/backgroundsave.h"
#include "statistics/store/statsection.h"
#include "tests/gui/openwindows.h"
#include "training/gui/training1.h"

#include <QMap>
#include <QMenu>
#include <functional>
#include <memory>

namespace {

class FullDiskReloadTest;

struct ReloadCase {
    const char* name;
    std::function<void(FullDiskReloadTest&)> reload;
};
void PrintTo(const ReloadCase& c, std::ostream* os) { *os << c.name; }

constexpr int kFullDisk = 64 * 1024;

class FullDiskReloadTest : public TrainingWindowsTest, public ::testing::WithParamInterface<ReloadCase> {
public:
    using TrainingWindowsTest::act;
    using TrainingWindowsTest::main;

    void SetUp() override
    {
        TrainingWindowsTest::SetUp();
        // Latin counters make the file larger than the disk can take.
        QString text = QString::fromUtf8(FixtureStatFile);
        for (int i = 0; text.size() < kFullDisk + 16 * 1024; ++i) text += QStringLiteral("\r\nverbum%1, 1").arg(i, 6, 10, QLatin1Char('0'));
        env.writeFile(QStringLiteral("data/flexoro/flexoro_statistics.ini"), text + QStringLiteral("\r\n"));
        startGermanTraining();
    }
    void TearDown() override
    {
        disk.reset();
        TrainingWindowsTest::TearDown();
    }
    // Opens Training I when it is not open.
    TFormTraining1* training()
    {
        if (!formTraining1()) act("MModules_Training")->trigger();
        return formTraining1();
    }
    // The current verb known, its store run (and its failure told), the next
    // question asked.
    void answer()
    {
        TFormTraining1* w = training();
        ASSERT_TRUE(w && session().Question.VerbIndex[0] >= 0);
        act("VerbKnownAll")->trigger();
        w->flushAnswerSave();
        finishBackgroundSaves();
        QCoreApplication::processEvents();
        act("NextVerbAll")->trigger();
    }
    QMap<QString, QString> germanCards() const
    {
        QMap<QString, QString> cards;
        const TCardBox& box = sessionCardBox();
        for (qsizetype k = 0; k < box.CardVerbs.size(); ++k) cards[box.CardVerbs[k]] = box.CardCounters[k];
        return cards;
    }
    QMap<QString, QString> germanCardsOnDisk() const
    {
        QStringList lines;
        EXPECT_TRUE(readTextLines(dataPath(QStringLiteral("flexoro_statistics.ini")), lines).ok());
        const TStatSection s = statSectionOf(lines, StatisticsSections[lgGer]);
        QMap<QString, QString> cards;
        for (qsizetype k = 0; k < s.verbs.size(); ++k) cards[s.verbs[k]] = s.counters[k];
        return cards;
    }
    int statisticsBoxes() const
    {
        int n = 0;
        for (const ShownMessage& m : messages.shown()) n += m.text.contains(QStringLiteral("flexoro_statistics.ini"));
        return n;
    }

    std::unique_ptr<FullDiskLimit> disk;
};

TEST_P(FullDiskReloadTest, EveryAnswerReachesTheDisk)
{
    ASSERT_TRUE(training());
    disk = std::make_unique<FullDiskLimit>(kFullDisk);
    for (int i = 0; i < 3; ++i) answer();
    QMap<QString, QString> expected = germanCards();
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(statisticsBoxes(), 1);

    GetParam().reload(*this);
    settle();
    if (formTraining1()) formTraining1()->FormActivate(nullptr);
    EXPECT_EQ(statisticsBoxes(), 1);   // one box for the run of failures

    disk->free();
    answer();
    ASSERT_EQ(trainingLanguage(), lgGer);
    for (const auto& [verb, counter] : germanCards().asKeyValueRange())
        if (!expected.contains(verb) || expected[verb].toInt() < counter.toInt()) expected[verb] = counter;
    // Written by the answer's save, before the close writes anything.
    EXPECT_EQ(germanCardsOnDisk(), expected);
    main->close();
    main.reset();
    EXPECT_EQ(germanCardsOnDisk(), expected);
}

const ReloadCase Reloads[] = {
    // The options change nothing that reloads at once: the training window
    // reloads when it is activated.
    {"OptionsOk",
     [](FullDiskReloadTest& t) {
         t.main->setDialogRunner(MainDialog::Options, [](TMainServices*) {});
         t.act("MExtras_Options")->trigger();
     }},
    // A filter changed in the options: the main window's data reload; the
    // irregular verbs answered leave the card box.
    {"OptionsFilter",
     [](FullDiskReloadTest& t) {
         t.main->setDialogRunner(MainDialog::Options, [](TMainServices*) {
             TRegistry reg;
             ASSERT_TRUE(reg.OpenKey(optionKey(), true));
             reg.WriteBinaryData(QStringLiteral("Regular Verbs"), storeBytes(1, 1));
             reg.CloseKey();
         });
         t.act("MExtras_Options")->trigger();
     }},
    {"VerbsetEditor",
     [](FullDiskReloadTest& t) {
         t.act("MEdit_Verbsets")->trigger();
         ASSERT_TRUE(formVerbsets());
         formVerbsets()->close();
     }},
    // No training window open: the main window reloads by itself when
    // another verb set is chosen.
    {"MainWindow",
     [](FullDiskReloadTest& t) {
         formTraining1()->parentWidget()->close();
         QTest::qWait(10);
         ASSERT_FALSE(formTraining1());
         QAction* all = t.main->popupMenuVerbset()->findChild<QAction*>(QStringLiteral("exampleVerbsAll"));
         ASSERT_TRUE(all);
         all->trigger();
     }},
};

INSTANTIATE_TEST_SUITE_P(EveryReload, FullDiskReloadTest, ::testing::ValuesIn(Reloads),
                         [](const ::testing::TestParamInfo<ReloadCase>& info) { return std::string(info.param.name); });

} // namespace
