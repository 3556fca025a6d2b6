// A file that cannot be used, or a verb set a training cannot use, is
// reported once at start: not again by the training window that the start
// opens and that reads the same files, nor by that window's activation
// right after its own first one. A verb file that cannot be loaded is the
// one thing said: the training window has no verb set to complain of.
#include "mainwindow_fixture.h"

#include "appcore/places.h"
#include "appcore/trainingdata.h"
#include "engines/settingsfile.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace {

class MessagesOnce : public MainWindowTest {
public:
    // Starts with the training window of the behaviour bits open.
    void startWith(uint16_t behaviour)
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(optionKey(), true));
        reg.WriteBinaryData(QStringLiteral("Behaviour"), storeBytes(behaviour, 2));
        reg.CloseKey();
        messages.clear();
        start();
        QTest::qWait(50);
    }
    // The messages shown, without the screen-size hint of a first start.
    QStringList shown() const
    {
        QStringList texts;
        for (const ShownMessage& m : messages.shown())
            if (!m.text.startsWith(QLatin1String("Flexoro - Screen")) && !m.text.startsWith(QLatin1String("Flexoro - Bildschirm")))
                texts << m.text;
        return texts;
    }
    void useVerbFile(const QString& path)
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(optionKey(), true));
        reg.WriteString(QStringLiteral("VerbFile"), path);
        reg.CloseKey();
    }
};

struct Case {
    const char* what;
    std::function<void(MessagesOnce&, TestEnv&)> prepare;
    std::function<QStringList()> expected;   // the beginnings of the messages, each shown once
};

} // namespace

TEST_F(MessagesOnce, EachProblemIsReportedOnceAtStart)
{
    const std::vector<Case> cases = {
        {"empty verb file",
         [](MessagesOnce&, TestEnv& env) { env.writeFile(QStringLiteral("data/flexoro/flexoro_verbs.ini"), QString()); },
         [] {
             return QStringList{"File " + dataFilePath("flexoro_verbs.ini") + "\rCouldn't find section [Options]",
                                "No verbs have been found for language 'Italian'"};
         }},
        {"verb file that is a folder",
         [](MessagesOnce& t, TestEnv& env) {
             QDir().mkpath(env.path(QStringLiteral("folder.ini")));
             t.useVerbFile(env.path(QStringLiteral("folder.ini")));
         },
         // The load says why; the empty set that follows is no news.
         [] { return QStringList{"The verbfile couldn't be loaded:\r"}; }},
        {"verb file that is a link to nothing",
         [](MessagesOnce& t, TestEnv& env) {
             ASSERT_TRUE(QFile::link(env.path(QStringLiteral("gone.ini")), env.path(QStringLiteral("link.ini"))));
             t.useVerbFile(env.path(QStringLiteral("link.ini")));
         },
         [] { return QStringList{"The verbfile couldn't be loaded:\r"}; }},
        {"settings file over the size limit",
         [](MessagesOnce&, TestEnv&) {
             QFile f(settingsFilePath(lgIta));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             ASSERT_TRUE(f.resize(MaxDataFileBytes + 1));
         },
         [] {
             return QStringList{"Couldn't load file:\r" + settingsFilePath(lgIta) +
                                "\r\rThe file is too large (over 64 MB).\r\rUsing default values!"};
         }},
        {"settings section over 5000 entries",
         [](MessagesOnce&, TestEnv&) {
             const QString italian = settingsFilePath(lgIta);
             QStringList lines;
             ASSERT_TRUE(readTextLines(italian, lines).ok());
             const qsizetype header = lines.indexOf(QStringLiteral("[DERE]"));
             ASSERT_GE(header, 0);
             for (int i = 0; i < 5001; ++i) lines.insert(header + 1, QStringLiteral("zz%1").arg(i));
             ASSERT_TRUE(writeTextLines(italian, lines).ok());
         },
         [] { return QStringList{"File flexoro_settings.ita:\rMaximum number of verbs (5000) in section [DERE] exceeded!"}; }},
        {"training set without a verb of the training language",
         [](MessagesOnce&, TestEnv& env) {
             env.writeFile(QStringLiteral("data/flexoro/flexoro_verbs.ini"),
                           QStringLiteral("[Options]\r\nLang1 = de\r\nLang2 = du\r\nLang3 = en\r\nLang4 = fr\r\nLang5 = it\r\n"
                                          "Lang6 = po\r\nLang7 = sp\r\nLang8 = lt\r\n\r\n[Verbset_1]\r\n"
                                          "gehen = gaan = go = aller = - = ir = ir = ire\r\n"));
         },
         [] { return QStringList{"No verbs have been found for language 'Italian' in verbset 'verbset 1'!"}; }},
    };
    // Training I, Training II, the multiple-choice test.
    for (const uint16_t behaviour : {0x0743, 0x0723, 0x0713}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", behaviour " + std::to_string(behaviour));
            TestEnv env;
            resetRegistryCache();
            procInitProgramIdentity();
            procPrepareIniFiles();
            setUiLanguage(QStringLiteral("UK"));
            c.prepare(*this, env);
            startWith(behaviour);
            const QStringList texts = shown();
            for (const QString& start : c.expected()) {
                int n = 0;
                for (const QString& text : texts) n += text.startsWith(start);
                EXPECT_EQ(n, 1) << start.toStdString() << "\n---\n" << texts.join("\n---\n").toStdString();
            }
            EXPECT_EQ(texts.size(), c.expected().size()) << texts.join("\n---\n").toStdString();
            main->close();
            main.reset();
        }
    }
}

// The same in the German UI, and the message comes again once the verb
// file has changed (a file that was fixed and broken again is news).
TEST_F(MessagesOnce, AChangedFileIsReportedAfresh)
{
    setUiLanguage(QStringLiteral("DE"));
    env.writeFile(QStringLiteral("data/flexoro/flexoro_verbs.ini"), QString());
    startWith(0x0743);
    const QString options = "Datei " + dataFilePath("flexoro_verbs.ini") + "\rKonnte Sektion [Options] nicht finden";
    const QString noVerbs = "Es wurden keine Verben für die Sprache 'Italienisch' in Verbset 'Verbset 1' gefunden!";
    auto count = [this](const QString& start) {
        int n = 0;
        for (const QString& text : shown()) n += text.startsWith(start);
        return n;
    };
    EXPECT_EQ(count(options), 1);
    EXPECT_EQ(count(noVerbs), 1) << shown().join("\n---\n").toStdString();
    EXPECT_EQ(shown().size(), 2);

    // Read again unchanged (another verb set chosen): nothing new to say.
    messages.clear();
    procLoadVerbset(sessionCardBox(), sessionVerbSet(), verbsetNames()[1], true);
    EXPECT_EQ(count(options), 0);
    // Changed (here: written anew with the same empty content): said again.
    QFile::remove(dataFilePath("flexoro_verbs.ini"));
    env.writeFile(QStringLiteral("data/flexoro/flexoro_verbs.ini"), QString());
    procLoadVerbset(sessionCardBox(), sessionVerbSet(), verbsetNames()[1], true);
    EXPECT_EQ(count(options), 1);
}

// A verb the training cannot conjugate, in a verb file opened while a
// training window is open: one box names it, in either UI language.
TEST_F(MessagesOnce, AVerbTheTrainingCannotConjugateIsReportedOnceWhenItsFileIsOpened)
{
    const QString file = env.path(QStringLiteral("wit.ini"));
    env.writeFile(QStringLiteral("wit.ini"),
                  QStringLiteral("[Options]\r\nLang1 = de\r\nLang2 = du\r\nLang3 = en\r\nLang4 = fr\r\nLang5 = it\r\n"
                                 "Lang6 = po\r\nLang7 = sp\r\nLang8 = lt\r\n\r\n[Verbset_1]\r\n"
                                 "gehen = gaan = go = aller = wit00225 = ir = ir = ire\r\n"));
    for (const bool german : {false, true}) {
        // Training I, Training II.
        for (const uint16_t behaviour : {0x0743, 0x0723}) {
            SCOPED_TRACE(std::to_string(behaviour) + (german ? " (German)" : " (English)"));
            setUiLanguage(german ? QStringLiteral("DE") : QStringLiteral("UK"));
            startWith(behaviour);
            messages.clear();
            setFileNameChooser([file](FileDialogKind, const QString&, const QString&, const QString&) { return file; });
            main->action(QLatin1String("MFile_LoadFile"))->trigger();
            EXPECT_TRUE(QTest::qWaitFor([this] { return !main->reloadPending(); }, 2000));
            QTest::qWait(50);
            int n = 0;
            for (const QString& text : shown()) n += text.contains(QStringLiteral("'wit00225'"));
            EXPECT_EQ(n, 1) << shown().join("\n---\n").toStdString();
            main->close();
            main.reset();
        }
    }
}
