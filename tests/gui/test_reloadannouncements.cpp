// After another verb file, verb set or options come into use, each open
// training window starts afresh at its next activation: it reads the verb
// set again and asks a new question, so an answer typed to the old question
// goes with it. The active window does so at once, the other one when it is
// activated. A dialog that changed nothing the question depends on leaves
// the question and the typed answer as they were.
#include "tests/gui/training_fixture.h"

#include "appcore/program.h"
#include "tests/gui/openwindows.h"
#include "training/gui/training1.h"
#include "training/gui/training2.h"

#include <QLineEdit>
#include <QMenu>
#include <functional>

namespace {

class ReloadAnnouncementsTest;

struct ReloadCase {
    const char* name;
    std::function<void(ReloadAnnouncementsTest&)> take;
    QStringList germanVerbs;   // the verb set's German column afterwards
    bool keepsQuestion = false;
};
void PrintTo(const ReloadCase& c, std::ostream* os) { *os << c.name; }

const QStringList FixtureSetOne = {"gehen", "sprechen", "sehen", "warten"};

class ReloadAnnouncementsTest : public TrainingWindowsTest, public ::testing::WithParamInterface<ReloadCase> {
public:
    using TrainingWindowsTest::act;
    using TrainingWindowsTest::env;
    using TrainingWindowsTest::main;

    void SetUp() override
    {
        TrainingWindowsTest::SetUp();
        startGermanTraining();
    }
    void TearDown() override
    {
        setFileNameChooser({});
        TrainingWindowsTest::TearDown();
    }
};

TEST_P(ReloadAnnouncementsTest, EveryOpenTrainingWindowStartsAfresh)
{
    act("MModules_Training")->trigger();
    act("MModules_Training2")->trigger();
    ASSERT_TRUE(formTraining1() && formTraining2());
    ASSERT_EQ(programState().ActiveModule, int(miTraining2));
    QLineEdit* answerOne = formTraining1()->EditData;
    QLineEdit* answerTwo = formTraining2()->findChild<QLineEdit*>(QStringLiteral("EditData1"));
    ASSERT_TRUE(answerOne && answerTwo);
    QTest::keyClicks(answerOne, QStringLiteral("geht"));
    QTest::keyClicks(answerTwo, QStringLiteral("gehe"));
    ASSERT_EQ(answerOne->text(), "geht");
    ASSERT_EQ(answerTwo->text(), "gehe");

    GetParam().take(*this);
    settle();
    formTraining1()->FormActivate(nullptr);

    const bool keeps = GetParam().keepsQuestion;
    EXPECT_EQ(answerTwo->text(), keeps ? QStringLiteral("gehe") : QString());
    EXPECT_EQ(answerOne->text(), keeps ? QStringLiteral("geht") : QString());
    EXPECT_EQ(sessionVerbSet().VerbLists[lgGer], GetParam().germanVerbs);
}

const ReloadCase Cases[] = {
    {"VerbFileOpen",
     [](ReloadAnnouncementsTest& t) {
         const QString other = t.env.path(QStringLiteral("other.ini"));
         t.env.writeFile(QStringLiteral("other.ini"),
                         QString::fromUtf8(FixtureVerbFile)
                             .replace(QStringLiteral("[Verbset_1]"), QStringLiteral("[Verbset_1]\r\nkommen = komen = come = venir = venire = vir = venir = venire\r\n[Old]")));
         setFileNameChooser([other](FileDialogKind, const QString&, const QString&, const QString&) { return other; });
         t.act("MFile_LoadFile")->trigger();
     },
     {"kommen"}},
    {"VerbsetChoice",
     [](ReloadAnnouncementsTest& t) {
         QAction* all = t.main->popupMenuVerbset()->findChild<QAction*>(QStringLiteral("exampleVerbsAll"));
         ASSERT_TRUE(all);
         all->trigger();
     },
     {"essen"}},
    // The dialogs change nothing; what they were closed with is put into
    // effect all the same, and the questions stand.
    {"Options",
     [](ReloadAnnouncementsTest& t) {
         t.main->setDialogRunner(MainDialog::Options, [](TMainServices*) {});
         t.act("MExtras_Options")->trigger();
     },
     FixtureSetOne, true},
    {"CardBoxOptions",
     [](ReloadAnnouncementsTest& t) {
         t.main->setDialogRunner(MainDialog::CardBox, [](TMainServices*) {});
         t.act("MModules_Stat2")->trigger();
     },
     FixtureSetOne, true},
    // A language chosen at a window's flag.
    {"LanguageAtTheFlag",
     [](ReloadAnnouncementsTest&) {
         QAction* dutch = formTraining2()->PopupMenuLanguage2->findChild<QAction*>(QStringLiteral("Dutch2"));
         ASSERT_TRUE(dutch);
         dutch->trigger();
     },
     FixtureSetOne},
};

INSTANTIATE_TEST_SUITE_P(EveryChange, ReloadAnnouncementsTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ReloadCase>& info) { return std::string(info.param.name); });

} // namespace
