// The data controller: what each command announces, and that a file which
// fails the verb-file check changes nothing.
#include "statistics/store/cardbox.h"
#include "appcore/changes.h"
#include "appcore/datacontroller.h"
#include "appcore/places.h"
#include "appcore/settings.h"
#include "appcore/startup.h"
#include "appcore/trainingdata.h"
#include "appcore/trainingsession.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/registry.h"
#include "platform/uitext.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <vector>

namespace {

const QString Codes = QStringLiteral("[Options]\r\nLang1 = de\r\nLang2 = du\r\nLang3 = en\r\nLang4 = fr\r\n"
                                     "Lang5 = it\r\nLang6 = po\r\nLang7 = sp\r\nLang8 = lt\r\n\r\n");
const QString Sets = QStringLiteral("[Verbset_1]\r\ngehen = gaan = go = aller = andare = ir = ir = ire\r\n"
                                    "[Verbset_2]\r\nmachen = maken = make = faire = fare = fazer = hacer = facere\r\n");

// A verb file in use and the option key with its stored file name; the
// controller's hooks and the announcements are recorded in one list.
class DataController : public ::testing::Test {
protected:
    void SetUp() override
    {
        setUiGerman(false);
        procSetLanguageTexts();
        setMotherLanguage(lgEng);
        setTrainingLanguage(lgGer);
        setCurrentVerbset(verbsetNames()[0]);
        env.writeFile("data/flexoro/in_use.ini", Codes + Sets);
        setVerbFilePath(file("in_use.ini"));
        setRecentFiles({verbFilePath(), QString(), QString(), QString()});
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(optionKey(), true));
        reg.WriteString(QStringLiteral("VerbFile"), verbFilePath());
        // The pair above, as the options dialog leaves it.
        reg.WriteString(QStringLiteral("Language1"), QStringLiteral("Englisch"));
        reg.WriteString(QStringLiteral("Language2"), QStringLiteral("Deutsch"));
    }
    QString file(const char* name) const { return env.dataDir() + QLatin1Char('/') + QLatin1String(name); }
    static QString storedVerbFile()
    {
        TRegistry reg;
        return reg.OpenKey(optionKey(), false) ? reg.readString(QStringLiteral("VerbFile")).value_or(QString()) : QString();
    }

    TestEnv env;
    MessageRecorder messages;
    QStringList heard;
    TChangeSubscription listener{[this](TDataChange what) {
        static const char* const names[] = {"VerbSet", "VerbInfos", "CardBox", "VerbFile", "VerbsetChoice", "Options"};
        heard << QStringLiteral("announce ") + QLatin1String(names[int(what)]);
    }};
    // The session whose card box the controller works on.
    TTrainingSession session;
    TDataController controller{{
        [this](TLanguage language) { heard << QStringLiteral("save counters ") + languageNames()[language]; },
        [this] { heard << QStringLiteral("clear counters"); },
        [this](bool passive) { heard << QStringLiteral("passive %1").arg(passive); },
    }, session};
};

} // namespace

TEST_F(DataController, EachCommandAnnouncesWhatCameIntoUse)
{
    env.writeFile("data/flexoro/other.ini", Codes + Sets);
    struct Case {
        const char* name;
        std::function<void(TDataController&)> command;
        QStringList heard;
    };
    const Case cases[] = {
        // The open training windows are refreshed by the window at once.
        {"new",
         [this](TDataController& c) {
             EXPECT_TRUE(c.createVerbFile(file("new.ini")).ok());
             EXPECT_EQ(verbFilePath(), file("new.ini"));
             EXPECT_TRUE(c.startNewVerbFile());
             EXPECT_EQ(funcCheckVerbFile(file("new.ini")), TVerbFileCheck::Ok);
         },
         {}},
        {"load",
         [this](TDataController& c) {
             EXPECT_TRUE(c.loadVerbFile(file("other.ini")).recentChanged);
             EXPECT_EQ(recentFiles()[0], file("other.ini"));
         },
         {"announce VerbFile"}},
        // The check of a file (the favourites take it so) announces nothing.
        {"take", [this](TDataController& c) { EXPECT_TRUE(c.takeVerbFile(file("other.ini")).ok()); }, {}},
        {"import", [](TDataController& c) { c.verbsImported(); }, {"announce VerbFile"}},
        {"set", [](TDataController& c) { c.selectVerbset(verbsetNames()[1]); }, {"announce VerbsetChoice"}},
        {"store", [](TDataController& c) { c.storeTrainingData(); }, {"save counters German"}},
        {"options unchanged",
         [](TDataController& c) { c.applyOptions(c.optionsBefore()); },
         {"passive 0", "announce Options"}},
        // The counters so far go to the language left; another set starts
        // them afresh.
        {"options with another language and set",
         [](TDataController& c) {
             TOptionsBefore before = c.optionsBefore();
             before.training = lgIta;
             before.verbset = verbsetNames()[0];
             c.applyOptions(before);
         },
         {"save counters Italian", "passive 0", "clear counters", "announce Options"}},
        {"card box",
         [](TDataController& c) { c.applyCardBoxOptions(c.beginCardBoxOptions()); },
         {"announce Options"}},
    };
    for (const Case& c : cases) {
        heard.clear();
        c.command(controller);
        EXPECT_EQ(heard.join(u" | "), c.heard.join(u" | ")) << c.name;
    }
    EXPECT_EQ(verbFilePath(), file("other.ini"));
    EXPECT_EQ(storedVerbFile(), file("other.ini"));
    EXPECT_EQ(currentVerbset(), verbsetNames()[1]);
}

TEST_F(DataController, CardBoxDialogLeftUnsavedKeepsTheModeBefore)
{
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smOneBox; });
    const int before = controller.beginCardBoxOptions();
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smUnsaved; });
    controller.applyCardBoxOptions(before);
    EXPECT_EQ(cardBoxSettings().SelectionMode, int(smOneBox));
}

TEST_F(DataController, AFailedLoadOrCreationChangesNothing)
{
    env.writeFile("data/flexoro/empty.ini", QString());
    env.writeFile("data/flexoro/incomplete.ini", QStringLiteral("[Options]\r\nLang1 = de\r\n[Verbset_1]\r\ngehen\r\n"));
    env.writeFile("data/flexoro/badcodes.ini", QString(Codes).replace(QStringLiteral("Lang8 = lt"), QStringLiteral("Lang8 = de")) + Sets);
    const struct {
        const char* name;
        TVerbFileCheck check;
    } cases[] = {
        {"missing.ini", TVerbFileCheck::Unreadable},
        {"empty.ini", TVerbFileCheck::Empty},
        {"incomplete.ini", TVerbFileCheck::Incomplete},
        {"badcodes.ini", TVerbFileCheck::BadCodes},
    };
    const QString inUse = verbFilePath();
    const std::array<QString, 4> recent = recentFiles();
    for (const auto& c : cases) {
        heard.clear();
        for (const auto& load : {controller.loadVerbFile(file(c.name)), controller.takeVerbFile(file(c.name))}) {
            EXPECT_EQ(load.check, c.check) << c.name;
            EXPECT_FALSE(load.recentChanged) << c.name;
        }
        EXPECT_EQ(heard.join(u" | "), QString()) << c.name;
        EXPECT_EQ(verbFilePath(), inUse) << c.name;
        EXPECT_EQ(recentFiles(), recent) << c.name;
        EXPECT_EQ(storedVerbFile(), inUse) << c.name;
    }
    // A new file that cannot be written (its folder is a file).
    EXPECT_FALSE(controller.createVerbFile(inUse + QStringLiteral("/new.ini")).ok());
    EXPECT_EQ(verbFilePath(), inUse);
    EXPECT_EQ(heard.join(u" | "), QString());
}

// File › Open's check gives the whole-file reader's verdict and line for
// every file, and the loader takes what the check takes: a NUL or a mark
// inside a UTF-8 letter, or between a CR and its LF, is no text wherever it
// stands. A file refused never enters the recent files; one taken does.
TEST_F(DataController, TheCheckDecidesAsTheWholeFileReaderAndTheLoader)
{
    const QByteArray head = cp1252::encode(Codes) + "[Verbset_1]\r\n";
    const struct {
        const char* what;
        QByteArray bytes;
        bool taken;
    } cases[] = {
        {"NUL inside a UTF-8 letter", head + QByteArray("gehen = = go = \xD0\0\x9F\r\n", 20), false},
        {"mark inside a UTF-8 letter", head + "gehen = = go = \xD0\xEF\xBB\xBF\x9F\r\n", false},
        {"NUL between CR and LF before a letter Windows-1252 lacks",
         head + QByteArray("a\r\0\nb\r\0\ngehen = = go = \xD0\x9F\r\n", 28), false},
        // Look-alikes, taken.
        {"NUL inside a UTF-8 letter Windows-1252 holds", head + QByteArray("gehen = = go = \xC3\0\xAA\r\n", 20), true},
        {"NUL between CR and LF in Windows-1252", head + QByteArray("a\r\0\ngehen = = go = \xEAtre\r\n", 26), true},
        {"Windows-1252 bytes around a NUL", head + QByteArray("gehen = = go = \xD0\0x\r\n", 20), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        env.writeBytes("data/flexoro/probe.ini", c.bytes);
        const QString probe = file("probe.ini");
        QStringList whole;
        const FileResult expected = readTextLines(probe, whole);
        EXPECT_EQ(expected.ok(), c.taken);
        messages.clear();
        setRecentFiles({file("in_use.ini"), QString(), QString(), QString()});
        const TVerbFileLoad load = controller.loadVerbFile(probe);
        EXPECT_EQ(load.ok(), c.taken);
        EXPECT_EQ(int(load.read.error), int(expected.error));
        EXPECT_EQ(load.read.line, expected.line);
        EXPECT_EQ(load.read.detail, expected.detail);
        EXPECT_EQ(recentFiles()[0], c.taken ? probe : file("in_use.ini"));
        if (!c.taken) continue;
        // Taken: the loader reads the set.
        procLoadVerbset(session.CardBox, session.Verbs, verbsetNames()[0], false);
        EXPECT_EQ(verbFilePath(), probe);
        EXPECT_GE(session.Verbs.VerbRowCount, 1);
        setVerbFilePath(file("in_use.ini"));
    }
}

// A save killed in an earlier run left temporaries beside a verb file; the
// run opens it, then another one. Its end sweeps them all the same, as it
// sweeps those of every file it saved: in a folder it holds, whatever their
// age (no save of its own runs then); elsewhere the stale ones. Look-alike
// names and other files stay.
TEST_F(DataController, TheEndOfTheRunSweepsTheTemporariesOfEveryFileItTook)
{
    env.writeFile("mine/first.ini", Codes + Sets);
    env.writeFile("data/flexoro/other.ini", Codes + Sets);
    const QString first = env.path("mine/first.ini");
    const QString exported = env.path("exports/verbs.txt");
    QDir().mkpath(env.path("exports"));
    const QString marker = QLatin1String(TempFileMarker);
    const QStringList young = {first + marker + "Ab3dE9", first + marker + "q1W2e3", first + marker + "zzzzzz"};
    for (const QString& path : young) ASSERT_TRUE(TestEnv::writeDatedFile(path, false));
    ASSERT_TRUE(controller.loadVerbFile(first).ok());
    ASSERT_TRUE(controller.loadVerbFile(file("other.ini")).ok());
    ASSERT_TRUE(writeTextLines(exported, {QStringLiteral("[Options]")}).ok());
    ASSERT_TRUE(TestEnv::writeDatedFile(exported + marker + "Old123", true));
    const QStringList stay = {exported + marker + "young1", first + marker + "Ab3d", first + ".Ab3dE9",
                              env.path("mine/notes.txt") + marker + "Ab3dE9", exported + "s" + marker + "Old123"};
    for (const QString& path : stay) ASSERT_TRUE(TestEnv::writeDatedFile(path, !path.endsWith("young1")));
    for (const QString& path : young) EXPECT_TRUE(QFile::exists(path)) << path.toStdString();

    EXPECT_EQ(procRemoveTempFilesOfOurs(), 4);
    for (const QString& path : young + QStringList{exported + marker + "Old123"})
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    for (const QString& path : stay + QStringList{first, exported}) EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    procUnlockDataFolder();
}
