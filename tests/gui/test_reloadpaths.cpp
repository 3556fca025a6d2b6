// Every path that reloads the card box or the verb set keeps what was just
// trained: one verb is trained, the path is taken, the program closes, and
// the statistics file must hold the verb under the language it was trained
// in (and not under the language chosen afterwards).
#include "tests/gui/training_fixture.h"

#include "appcore/settings.h"
#include "statistics/store/statfile.h"
#include "statistics/store/statsection.h"
#include "training/gui/multi1.h"
#include "training/gui/training1.h"
#include "training/gui/training2.h"
#include "verbfiles/core/dataexchange.h"
#include "tests/gui/openwindows.h"

#include <QFile>
#include <QMenu>
#include <functional>

namespace {

class ReloadPathsTest;

struct ReloadPath {
    const char* name;
    int window;                          // 0 Training I, 1 Training II: where the verb is trained
    std::function<void(ReloadPathsTest&)> take;
    const char* otherSection = nullptr;  // a language chosen on the way: the verb must not land there
};
void PrintTo(const ReloadPath& path, std::ostream* os) { *os << path.name; }

class ReloadPathsTest : public TrainingWindowsTest, public ::testing::WithParamInterface<ReloadPath> {
public:
    using TrainingWindowsTest::act;
    using TrainingWindowsTest::env;
    using TrainingWindowsTest::main;

    void SetUp() override
    {
        TrainingWindowsTest::SetUp();
        startGermanTraining();
        ASSERT_NE(cardBoxSettings().SelectionMode, int(smRandom));
    }
    void TearDown() override
    {
        setFileNameChooser({});
        TrainingWindowsTest::TearDown();
    }

    TTrainingFrame* window() const
    {
        return GetParam().window == 0 ? static_cast<TTrainingFrame*>(formTraining1())
                                      : static_cast<TTrainingFrame*>(formTraining2());
    }
    QStringList section(const char* header) const
    {
        QStringList lines;
        EXPECT_TRUE(readTextLines(dataPath(QStringLiteral("flexoro_statistics.ini")), lines).ok());
        const TStatSection s = statSectionOf(lines, QString::fromLatin1(header));
        QStringList entries;
        for (int i = 0; i < s.verbs.size(); ++i) entries << s.verbs[i] + ", " + s.counters[i];
        return entries;
    }
    void chooseTrainingLanguage(QMenu* menu, const char* item)
    {
        QAction* a = menu->findChild<QAction*>(QLatin1String(item));
        ASSERT_TRUE(a);
        a->trigger();
    }

    QString importFile;   // a statistics export taken before the training
};

TEST_P(ReloadPathsTest, KeepsTheTrainedVerb)
{
    const ReloadPath& path = GetParam();
    {
        QStringList exported;
        ASSERT_TRUE(exportStatisticsLines(sessionCounters(), sessionCardBox(), exported));
        importFile = env.path(QStringLiteral("export.txt"));
        ASSERT_TRUE(writeTextLines(importFile, exported).ok());
    }
    act(path.window == 0 ? "MModules_Training" : "MModules_Training2")->trigger();
    TTrainingFrame* w = window();
    ASSERT_TRUE(w);
    const int index = session().Question.VerbIndex[path.window];
    ASSERT_GE(index, 0);
    const QString verb = sessionVerbSet().VerbLists[lgGer][index];
    act("VerbKnownAll")->trigger();
    ASSERT_TRUE(sessionCardBox().CardVerbs.contains(verb));

    path.take(*this);
    settle();
    // Back to the training window, which runs what the path asked of it.
    if ((w = window())) w->FormActivate(nullptr);
    main->close();
    main.reset();

    EXPECT_TRUE(section("[Statistik De]").contains(verb + ", 1")) << section("[Statistik De]").join("; ").toStdString();
    if (path.otherSection) {
        for (const QString& entry : section(path.otherSection))
            EXPECT_FALSE(entry.startsWith(verb + ",")) << entry.toStdString();
    }
}

// Opening and activating a training window with nothing trained and nothing
// changed writes nothing: not even a statistics file that went away.
TEST_F(ReloadPathsTest, ActivationWithNothingChangedWritesNothing)
{
    act("MModules_Training")->trigger();
    ASSERT_TRUE(formTraining1());
    QStringList lines;
    ASSERT_TRUE(readTextLines(dataPath(QStringLiteral("flexoro_statistics.ini")), lines).ok());
    ASSERT_TRUE(QFile::remove(dataPath(QStringLiteral("flexoro_statistics.ini"))));
    formTraining1()->FormActivate(nullptr);
    act("MModules_Training2")->trigger();
    ASSERT_TRUE(formTraining2());
    formTraining2()->parentWidget()->close();
    QTest::qWait(10);
    EXPECT_FALSE(formTraining2());
    formTraining1()->FormActivate(nullptr);
    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("flexoro_statistics.ini"))));
}

const ReloadPath Paths[] = {
    // The dialog changes nothing that reloads at once; the training window
    // reloads on its next activation.
    {"OptionsOk", 0,
     [](ReloadPathsTest& t) {
         t.main->setDialogRunner(MainDialog::Options, [](TMainServices*) {});
         t.act("MExtras_Options")->trigger();
     }},
    {"TrainingOneLanguage", 0,
     [](ReloadPathsTest& t) { t.chooseTrainingLanguage(formTraining1()->PopupMenuLanguage2, "Dutch2"); }, "[Statistik Du]"},
    {"TrainingTwoLanguage", 1,
     [](ReloadPathsTest& t) { t.chooseTrainingLanguage(formTraining2()->PopupMenuLanguage2, "Dutch2"); }, "[Statistik Du]"},
    {"MultipleChoiceLanguage", 0,
     [](ReloadPathsTest& t) {
         t.act("MModules_Multi")->trigger();
         ASSERT_TRUE(formMulti());
         t.chooseTrainingLanguage(formMulti()->PopupMenuLanguage2, "Dutch2");
     },
     "[Statistik Du]"},
    {"VerbsetChange", 0,
     [](ReloadPathsTest& t) {
         QAction* all = t.main->popupMenuVerbset()->findChild<QAction*>(QStringLiteral("exampleVerbsAll"));
         ASSERT_TRUE(all);
         all->trigger();
     }},
    {"VerbFileOpen", 0,
     [](ReloadPathsTest& t) {
         const QString other = t.env.path(QStringLiteral("other.ini"));
         t.env.writeFile(QStringLiteral("other.ini"), QString::fromUtf8(FixtureVerbFile));
         setFileNameChooser([other](FileDialogKind, const QString&, const QString&, const QString&) { return other; });
         t.act("MFile_LoadFile")->trigger();
     }},
    {"StatisticsImport", 0,
     [](ReloadPathsTest& t) {
         const QString file = t.importFile;
         t.main->setDialogRunner(MainDialog::Import, [file](TMainServices*) {
             TImportData data;
             ASSERT_TRUE(data.load(file));
             EXPECT_EQ(data.runImport(sessionCardBox(), sessionVerbSet(), TImportMode::Replace), TImportOutcome::Stored);
         });
         t.act("MFile_Import")->trigger();
     }},
    {"CardBoxOptions", 0,
     [](ReloadPathsTest& t) {
         t.main->setDialogRunner(MainDialog::CardBox, [](TMainServices*) {});
         t.act("MModules_Stat2")->trigger();
     }},
};

INSTANTIATE_TEST_SUITE_P(EveryPath, ReloadPathsTest, ::testing::ValuesIn(Paths),
                         [](const ::testing::TestParamInfo<ReloadPath>& info) { return std::string(info.param.name); });

} // namespace
