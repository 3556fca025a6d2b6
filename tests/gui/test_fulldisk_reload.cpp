// Answers given while the disk is full stay in memory; every path that
// reloads the card box meanwhile keeps them, and the first save after space
// returns writes all of them. The full disk is a file-size limit the
// statistics file does not fit under (the store and the verb file do).
// What the program holds is never lost in silence: the card-box dialog
// counts it, a delete replaces it, and the close says what it would lose.
#include "tests/gui/training_fixture.h"

#include "appcore/settings.h"
#include "options/core/optionsform.h"
#include "options/gui/formoptions.h"
#include "platform/backgroundsave.h"
#include "platform/registry.h"
#include "statistics/gui/formstatistik2.h"
#include "statistics/store/statfile.h"
#include "statistics/store/statsection.h"
#include "verbfiles/core/dataexchange.h"
#include "mainwindow/closerequests.h"
#include "platform/gui/guimessages.h"
#include "tests/gui/openwindows.h"
#include "tests/gui/sessionrequest.h"
#include "training/gui/multi1.h"
#include "training/gui/training1.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <unistd.h>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

namespace {

class FullDiskReloadTest;

struct ReloadCase {
    const char* name;
    std::function<void(FullDiskReloadTest&)> reload;
};
void PrintTo(const ReloadCase& c, std::ostream* os) { *os << c.name; }

constexpr int kFullDisk = 64 * 1024;

// The training of German started on a statistics file the full disk cannot
// take.
class FullDiskTraining : public TrainingWindowsTest {
public:
    using TrainingWindowsTest::act;
    using TrainingWindowsTest::main;

    void begin(bool german = false)
    {
        // Latin counters make the file larger than the disk can take.
        QString text = QString::fromUtf8(FixtureStatFile);
        for (int i = 0; text.size() < kFullDisk + 16 * 1024; ++i) text += QStringLiteral("\r\nverbum%1, 1").arg(i, 6, 10, QLatin1Char('0'));
        env.writeFile(QStringLiteral("data/flexoro/flexoro_statistics.ini"), text + QStringLiteral("\r\n"));
        setUiLanguage(german ? QStringLiteral("DE") : QStringLiteral("UK"));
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

class FullDiskReloadTest : public FullDiskTraining, public ::testing::WithParamInterface<ReloadCase> {
public:
    void SetUp() override
    {
        FullDiskTraining::SetUp();
        begin();
    }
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

namespace {

const QString kNoSpace = QString::fromLocal8Bit(::strerror(EFBIG));

// The verbs whose counters the card box holds otherwise than the file.
int unsavedVerbs(const QMap<QString, QString>& box, const QMap<QString, QString>& disk)
{
    int n = 0;
    for (const auto& [verb, counter] : box.asKeyValueRange()) n += disk.value(verb) != counter;
    return n;
}

// Answers the close's box (Retry / Close anyway) by script; every box is
// still recorded. freeBefore: the box (from 1) before whose Retry the disk
// gets space; 0: Close anyway at once.
class CloseBoxScript {
public:
    CloseBoxScript(FullDiskLimit& disk, int freeBefore) : m_disk(disk), m_freeBefore(freeBefore)
    {
        m_recorder = setMessageHandler({});
        setMessageHandler([this](MsgType type, const QString& text, MsgButtons buttons, int help) {
            const MsgResult r = m_recorder(type, text, buttons, help);
            if (buttons != mbRetryCloseAnyway) return r;
            ++boxes;
            if (m_freeBefore == 0) return MsgResult::CloseAnyway;
            if (boxes == m_freeBefore) m_disk.free();
            return MsgResult::Retry;
        });
    }
    ~CloseBoxScript() { setMessageHandler(m_recorder); }
    int boxes = 0;

private:
    FullDiskLimit& m_disk;
    int m_freeBefore;
    MessageHandler m_recorder;
};

// How the close is asked for: File > Exit, the window's close button, a
// signal to the process (a logout, a shutdown, kill -TERM).
enum class CloseBy { Exit, CloseButton, Term, Hup, Int };

struct CloseCase {
    const char* name;
    bool german;
    CloseBy by;
    int freeBefore;   // see CloseBoxScript
};

// Asks for the close as the case says; a signal is sent to this process and
// the close runs from the event loop: waits (generously) until it has run.
void askForClose(TFormMain& main, CloseBy by)
{
    switch (by) {
    case CloseBy::Exit: main.action(QStringLiteral("MFile_Exit"))->trigger(); return;
    case CloseBy::CloseButton: main.close(); return;
    case CloseBy::Term:
    case CloseBy::Hup:
    case CloseBy::Int: {
        ASSERT_TRUE(installCloseSignals());
        setCloseRequestWindow(&main);
        const int signal = by == CloseBy::Term ? SIGTERM : by == CloseBy::Hup ? SIGHUP : SIGINT;
        ASSERT_EQ(::kill(::getpid(), signal), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return main.isHidden(); }, 60000)) << "the signal did not close the window";
        setCloseRequestWindow(nullptr);
        return;
    }
    }
}

class FullDiskCloseTest : public FullDiskTraining {};

} // namespace

// Closing while answers are held: one box names the file, the language and
// how many verbs' answers a close now loses, and why; Retry saves them once
// there is space again (asked again while there is none), Close anyway
// closes without them. No other box comes at the close.
TEST_F(FullDiskCloseTest, TheCloseSaysWhatItLosesAndCanRetry)
{
    const CloseCase cases[] = {
        {"Exit, English, close anyway", false, CloseBy::Exit, 0},
        {"close button, German, close anyway", true, CloseBy::CloseButton, 0},
        {"Exit, German, retry with space", true, CloseBy::Exit, 1},
        {"close button, English, retry while full, then with space", false, CloseBy::CloseButton, 2},
        {"SIGTERM, English, close anyway", false, CloseBy::Term, 0},
        {"SIGTERM, German, retry with space", true, CloseBy::Term, 1},
        {"SIGHUP, German, retry while full, then with space", true, CloseBy::Hup, 2},
        {"SIGINT, English, retry with space", false, CloseBy::Int, 1},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        begin(c.german);
        ASSERT_TRUE(training());
        const QMap<QString, QString> before = germanCardsOnDisk();
        disk = std::make_unique<FullDiskLimit>(kFullDisk);
        for (int i = 0; i < 3; ++i) answer();
        const QMap<QString, QString> answered = germanCards();
        const int lost = unsavedVerbs(answered, before);
        ASSERT_GT(lost, 0);
        messages.clear();
        {
            CloseBoxScript script(*disk, c.freeBefore);
            askForClose(*main, c.by);
            EXPECT_EQ(script.boxes, std::max(c.freeBefore, 1));
        }
        main.reset();
        disk.reset();
        ASSERT_GE(messages.count(), 1);
        EXPECT_EQ(messages.count(), std::max(c.freeBefore, 1)) << messages.last().toStdString();   // no other box
        const ShownMessage& box = messages.shown().front();
        EXPECT_EQ(box.buttons, mbRetryCloseAnyway);
        const std::string text = box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QStringLiteral("flexoro_statistics.ini"))) << text;
        EXPECT_TRUE(box.text.contains(c.german ? QStringLiteral("Deutsch: die Antworten zu %1 Verb").arg(lost)
                                               : QStringLiteral("German: the answers for %1 verb").arg(lost)))
            << text;
        EXPECT_TRUE(box.text.contains(c.german ? QStringLiteral("gehen verloren, wenn Flexoro jetzt beendet wird")
                                               : QStringLiteral("are lost if Flexoro closes now")))
            << text;
        EXPECT_TRUE(box.text.contains(kNoSpace)) << text;
        EXPECT_EQ(germanCardsOnDisk(), c.freeBefore ? answered : before);
    }
}

// A signal while File > Exit asks (Retry / Close anyway) changes nothing:
// the real box stays open, and Retry once there is space saves every held
// answer; the program then ends with that one close.
TEST_F(FullDiskCloseTest, ASignalWhileTheCloseAsksChangesNothing)
{
    const struct {
        const char* name;
        int signal;
    } cases[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        begin();
        ASSERT_TRUE(training());
        ASSERT_TRUE(installCloseSignals());
        setCloseRequestWindow(main.get());
        disk = std::make_unique<FullDiskLimit>(kFullDisk);
        for (int i = 0; i < 3; ++i) answer();
        const QMap<QString, QString> answered = germanCards();
        ASSERT_NE(answered, germanCardsOnDisk());
        const MessageHandler recorder = setMessageHandler({});
        installGuiMessageHandler();
        int boxes = 0;
        bool keptOpen = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->button(QMessageBox::Retry)) return;
            watch.stop();
            ++boxes;
            ::kill(::getpid(), c.signal);
            QTest::qWait(300);   // the signal is read meanwhile
            keptOpen = box && box->isVisible();
            disk->free();
            if (box) box->button(QMessageBox::Retry)->click();
        });
        watch.start(10);
        act("MFile_Exit")->trigger();
        watch.stop();
        setMessageHandler(recorder);
        EXPECT_TRUE(main->isHidden());
        EXPECT_EQ(boxes, 1);
        EXPECT_TRUE(keptOpen) << "the signal took the box away";
        QTest::qWait(200);   // a request the signal left would run now
        setCloseRequestWindow(nullptr);
        main.reset();
        disk.reset();
        EXPECT_EQ(germanCardsOnDisk(), answered);
    }
}

// The end of a desktop session that does not let the program ask: the close
// runs without a box; the saves are tried once more (space may be back), and
// what they still cannot save goes with the program.
TEST_F(FullDiskCloseTest, TheSessionEndClosesWithoutAskingAfterOneMoreSave)
{
    for (const bool spaceBack : {false, true}) {
        SCOPED_TRACE(spaceBack ? "space back before the end" : "disk still full");
        begin();
        ASSERT_TRUE(training());
        const QMap<QString, QString> before = germanCardsOnDisk();
        disk = std::make_unique<FullDiskLimit>(kFullDisk);
        for (int i = 0; i < 3; ++i) answer();
        const QMap<QString, QString> answered = germanCards();
        ASSERT_GT(unsavedVerbs(answered, before), 0);
        if (spaceBack) disk->free();
        messages.clear();
        EXPECT_TRUE(closeOnRequest(main.get(), false));
        EXPECT_TRUE(main->isHidden());
        EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
        main.reset();
        disk.reset();
        EXPECT_EQ(germanCardsOnDisk(), spaceBack ? answered : before);
        // The boxes are the user's again afterwards.
        showMessage(MsgType::Information, QStringLiteral("after"), mbOK);
        EXPECT_EQ(messages.last(), QStringLiteral("after"));
    }
}


// A save request of the session (a logout) while the disk takes neither the
// answers nor the options: where the session lets the program ask (any
// question, or errors only), one box names both files, as the close does,
// with Retry, Close anyway and Cancel (which cancels the logout); Retry once
// there is space saves everything.
// Where it may not ask, nothing is shown, what is held stays held and no
// file is written in part; the session's end then tries once more. The
// program runs on after every request.
// At a checkpoint nothing ends: the box says that the changes stay held and
// offers Retry and OK, nothing that closes or cancels.
TEST_F(FullDiskCloseTest, ASaveRequestOfTheSessionNamesWhatTheDiskDidNotTake)
{
    const struct {
        const char* name;
        bool german;
        Interaction style;
        std::optional<MsgResult> answer;   // in the box, after space came back for Retry
        bool spaceAtTheEnd;                 // the disk has space when the session ends
        bool checkpoint = false;
    } cases[] = {
        {"English, Retry with space", false, Interaction::Any, MsgResult::Retry, false},
        {"German, Cancel", true, Interaction::Any, MsgResult::Cancel, false},
        {"English, Close anyway, the end with the disk still full", false, Interaction::Any, MsgResult::CloseAnyway, false},
        {"German, errors only, Retry with space", true, Interaction::Errors, MsgResult::Retry, false},
        {"English, errors only, Cancel", false, Interaction::Errors, MsgResult::Cancel, false},
        {"German, no interaction, the end with space", true, Interaction::None, std::nullopt, true},
        {"English, no interaction, the end with the disk still full", false, Interaction::None, std::nullopt, false},
        {"German, checkpoint, OK, the end with the disk still full", true, Interaction::Any, MsgResult::OK, false, true},
        {"English, checkpoint, OK, the end with space", false, Interaction::Any, MsgResult::OK, true, true},
        {"German, checkpoint, errors only, Retry with space", true, Interaction::Errors, MsgResult::Retry, false, true},
        {"English, checkpoint, Retry with space", false, Interaction::Any, MsgResult::Retry, false, true},
    };
    installSessionEndClose();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        begin(c.german);
        {
            TRegistry reg;
            ASSERT_TRUE(reg.OpenKey(QStringLiteral("Software\\Flexoro\\Ballast"), true));
            reg.WriteString(QStringLiteral("Ballast"), QString(20000, QLatin1Char('x')));
        }
        ASSERT_TRUE(training());
        setCloseRequestWindow(main.get());
        setSessionSave([this](bool commitData, bool mayAsk) { return main->saveForSession(commitData, mayAsk); });
        const QMap<QString, QString> before = germanCardsOnDisk();
        const QByteArray statisticsBefore = env.readBytes(QStringLiteral("data/flexoro/flexoro_statistics.ini"));
        disk = std::make_unique<FullDiskLimit>(16000);
        for (int i = 0; i < 3; ++i) answer();
        const QMap<QString, QString> answered = germanCards();
        ASSERT_GT(unsavedVerbs(answered, before), 0);
        const QByteArray storeBefore = env.readBytes(QStringLiteral("config/flexoro/registry.reg"));
        messages.clear();
        {
            MessageHandler recorder = setMessageHandler({});
            setMessageHandler([&](MsgType type, const QString& text, MsgButtons buttons, int help) {
                recorder(type, text, buttons, help);
                if (buttons & mbRetry && c.answer == MsgResult::Retry) disk->free();
                return c.answer.value_or(MsgResult::OK);
            });
            TestSaveRequest request(c.style, c.checkpoint);
            answerSessionSaveRequest(request, true);
            TestSaveRequest stateRequest(c.style, c.checkpoint);
            answerSessionSaveRequest(stateRequest, false);
            setMessageHandler(recorder);
            EXPECT_EQ(request.cancelled, c.answer == MsgResult::Cancel);
            EXPECT_EQ(request.released, c.style != Interaction::None);
        }
        EXPECT_TRUE(main->isVisible()) << "a save request ended the program";
        if (c.style != Interaction::None) {
            ASSERT_EQ(messages.count(), 1) << messages.last().toStdString();   // no other box
            const ShownMessage& box = messages.shown().front();
            EXPECT_EQ(box.buttons, c.checkpoint ? mbRetry | mbOK : mbRetry | mbCloseAnyway | mbCancel);
            const std::string text = box.text.toStdString();
            for (const QString& file : {QStringLiteral("flexoro_statistics.ini"), QStringLiteral("registry.reg"), kNoSpace})
                EXPECT_TRUE(box.text.contains(file)) << file.toStdString() << " in " << text;
            const QStringList said =
                c.checkpoint
                    ? (c.german ? QStringList{"Flexoro behält sie, solange es läuft, und versucht es beim nächsten Speichern und beim Beenden erneut",
                                              "'OK' lässt Flexoro mit diesen Änderungen weiterlaufen; sie bleiben vorerst ungespeichert."}
                                : QStringList{"Flexoro keeps them while it runs and tries again at its next save and when it closes",
                                              "'OK' lets Flexoro run on with these changes; they stay unsaved for now."})
                    : (c.german ? QStringList{"gehen verloren, wenn Flexoro jetzt beendet wird",
                                              "'Abbrechen' lässt Flexoro mit diesen Änderungen geöffnet; die Abmeldung wird abgebrochen."}
                                : QStringList{"are lost if Flexoro closes now",
                                              "'Cancel' keeps Flexoro open with these changes; the logout is cancelled."});
            const QStringList unsaid =
                c.checkpoint ? QStringList{"verloren", "lost", "beenden", "Close anyway", "Abbrechen", "Cancel", "Abmeldung", "logout"}
                             : QStringList{"'OK'"};
            for (const QString& part : said) EXPECT_TRUE(box.text.contains(part)) << part.toStdString() << " not in " << text;
            for (const QString& part : unsaid) EXPECT_FALSE(box.text.contains(part)) << part.toStdString() << " in " << text;
        } else {
            EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
        }
        if (c.answer == MsgResult::Retry) {
            EXPECT_EQ(germanCardsOnDisk(), answered);
        } else {
            // Held, and nothing written in part.
            EXPECT_EQ(germanCards(), answered);
            EXPECT_EQ(env.readBytes(QStringLiteral("data/flexoro/flexoro_statistics.ini")), statisticsBefore);
            EXPECT_EQ(env.readBytes(QStringLiteral("config/flexoro/registry.reg")), storeBefore);
        }
        if (c.answer == MsgResult::Cancel) {
            // The logout is cancelled; the user closes later, once there is space.
            disk->free();
            CloseBoxScript script(*disk, 1);
            main->close();
            EXPECT_EQ(script.boxes, 0) << "the close's saves found space";
        } else {
            if (c.spaceAtTheEnd) disk->free();
            const int shown = messages.count();
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
            EXPECT_TRUE(main->isHidden());
            EXPECT_EQ(messages.count(), shown) << "the end of the session asked";
        }
        const bool savedAtLast = c.answer == MsgResult::Retry || c.answer == MsgResult::Cancel || c.spaceAtTheEnd;
        setSessionSave({});
        setCloseRequestWindow(nullptr);
        main.reset();
        disk.reset();
        EXPECT_EQ(germanCardsOnDisk(), savedAtLast ? answered : before);
        if (!savedAtLast) EXPECT_EQ(env.readBytes(QStringLiteral("data/flexoro/flexoro_statistics.ini")), statisticsBefore);
    }
}

// Options the store could not take are held as the answers are: the close
// names the store too.
TEST_F(FullDiskCloseTest, TheCloseNamesTheOptionsTheStoreDidNotTake)
{
    begin();
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("Software\\Flexoro\\Ballast"), true));
        reg.WriteString(QStringLiteral("Ballast"), QString(20000, QLatin1Char('x')));
    }
    ASSERT_TRUE(training());
    disk = std::make_unique<FullDiskLimit>(16000);
    answer();
    messages.clear();
    {
        CloseBoxScript script(*disk, 0);
        main->close();
        EXPECT_EQ(script.boxes, 1);
    }
    main.reset();
    ASSERT_EQ(messages.count(), 1) << messages.last().toStdString();
    const QString text = messages.last();
    EXPECT_TRUE(text.contains(QStringLiteral("flexoro_statistics.ini"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("registry.reg\r   the options and the answer counters\r\r") + kNoSpace))
        << text.toStdString();
}

// A failed option save is told whatever failed before it in the run: the
// multiple-choice window that could not store its option, then the options
// dialog's OK.
TEST_F(FullDiskCloseTest, EveryFailedOptionSaveOnRequestIsTold)
{
    begin();
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("Software\\Flexoro\\Ballast"), true));
        reg.WriteString(QStringLiteral("Ballast"), QString(20000, QLatin1Char('x')));
    }
    act("MModules_Multi")->trigger();
    TFormMulti* multi = formMulti();
    ASSERT_TRUE(multi);
    disk = std::make_unique<FullDiskLimit>(16000);
    messages.clear();
    auto storeBoxes = [this] {
        int n = 0;
        for (const ShownMessage& m : messages.shown()) n += m.text.contains(QStringLiteral("registry.reg"));
        return n;
    };
    QCheckBox* next = multi->findChild<QCheckBox*>(QStringLiteral("cbContinue"));
    ASSERT_TRUE(next);
    next->toggle();
    multi->parentWidget()->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(storeBoxes(), 1);
    main->setDialogRunner(MainDialog::Options, [](TMainServices* m) {
        TFormOptions dialog(m->mainWidget());
        dialog.show();
        QCheckBox* first = dialog.findChild<QCheckBox*>(QLatin1String(generalSwitches().front().control));
        ASSERT_TRUE(first);
        first->toggle();
        dialog.ButtonOkClick();
    });
    act("MExtras_Options")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(storeBoxes(), 2);
    disk->free();
}

// A delete of the statistics the disk did not take: the box names the
// reason, and the cards held before it never come back, neither in the file
// once there is space nor in the card box after a restart. The card-box
// dialog counts held cards as trained.
TEST_F(FullDiskCloseTest, ADeleteOnAFullDiskIsHeldInPlaceOfTheCards)
{
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        begin(german);
        ASSERT_TRUE(training());
        disk = std::make_unique<FullDiskLimit>(kFullDisk);
        for (int i = 0; i < 3; ++i) answer();
        const int held = int(germanCards().size());
        ASSERT_GT(held, int(germanCardsOnDisk().size()));
        messages.clear();
        {
            TFormStatistik2 dialog(main.get());
            dialog.show();
            QLabel* trained = dialog.findChild<QLabel*>(QStringLiteral("LabelVerbsTrained"));
            ASSERT_TRUE(trained);
            EXPECT_EQ(trained->text(), QString::number(held));
            dialog.findChild<QPushButton*>(QStringLiteral("ButtonDelete"))->click();
            EXPECT_EQ(trained->text(), QStringLiteral("0"));
        }
        ASSERT_EQ(messages.count(), 2);   // the question, the failure
        const std::string text = messages.last().toStdString();
        EXPECT_TRUE(messages.last().contains(kNoSpace)) << text;
        EXPECT_FALSE(messages.last().contains(german ? QStringLiteral("schreibgeschützt") : QStringLiteral("write-protected")))
            << text;
        EXPECT_TRUE(germanCards().isEmpty());

        disk->free();
        answer();
        EXPECT_EQ(germanCardsOnDisk().size(), 1);
        EXPECT_EQ(germanCardsOnDisk(), germanCards());
        restart();
        EXPECT_EQ(germanCards().size(), 1);
        main->close();
        main.reset();
    }
}

// A delete the full disk did not take (the first save that failed), in the
// card-box dialog opened from the menu: its failure is told once, with the
// delete; leaving the dialog (Cancel, OK, Escape) and the reload that
// follows retry it quietly, and the next training answer too, until a save
// succeeds.
TEST_F(FullDiskCloseTest, AHeldDeleteIsToldOnceWhateverEndsTheDialog)
{
    for (const char* button : {"ButtonCancel", "ButtonOk", "Escape"}) {
        SCOPED_TRACE(button);
        begin(false);
        ASSERT_TRUE(training());
        answer();   // a card to delete, on the disk
        disk = std::make_unique<FullDiskLimit>(kFullDisk);
        messages.clear();
        QTimer::singleShot(0, [button] {
            auto* dialog = qobject_cast<TFormStatistik2*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            dialog->findChild<QPushButton*>(QStringLiteral("ButtonDelete"))->click();
            if (QByteArray(button) == "Escape") QTest::keyClick(dialog, Qt::Key_Escape);
            else dialog->findChild<QPushButton*>(QLatin1String(button))->click();
        });
        act("MModules_Stat2")->trigger();
        settle();
        answer();
        ASSERT_EQ(messages.count(), 2) << messages.last().toStdString();   // the question, the failure
        EXPECT_TRUE(messages.last().contains(kNoSpace)) << messages.last().toStdString();
        EXPECT_EQ(heldStatistics().size(), 1);

        // Space again: the next answer's save writes the delete and the answer.
        disk->free();
        answer();
        EXPECT_FALSE(germanCardsOnDisk().isEmpty());
        EXPECT_EQ(germanCardsOnDisk(), germanCards());
        EXPECT_TRUE(heldStatistics().isEmpty());
        EXPECT_EQ(messages.count(), 2);
        main->close();
        main.reset();
    }
}

// A statistics export while the disk holds what the user no longer has: the
// export holds what the program holds (the answers the disk did not take,
// a delete held in place of the cards), as the next save writes it, not the
// file on disk. The sections of the other languages stay as they are.
TEST_F(FullDiskCloseTest, TheStatisticsExportHoldsWhatTheProgramHolds)
{
    for (const bool deleteFirst : {false, true}) {
        SCOPED_TRACE(deleteFirst ? "a delete held, then two answers" : "three answers held");
        begin();
        ASSERT_TRUE(training());
        // Three cards or more on disk, from answers while there is space
        // (a verb may be asked twice).
        for (int i = 0; i < 30 && germanCardsOnDisk().size() < 3; ++i) answer();
        const QMap<QString, QString> before = germanCardsOnDisk();
        ASSERT_GE(before.size(), 3);
        disk = std::make_unique<FullDiskLimit>(kFullDisk);
        if (deleteFirst) {
            TFormStatistik2 dialog(main.get());
            dialog.show();
            dialog.findChild<QPushButton*>(QStringLiteral("ButtonDelete"))->click();
            ASSERT_TRUE(germanCards().isEmpty());
        }
        for (int i = 0; i < (deleteFirst ? 2 : 3); ++i) answer();
        QMap<QString, QString> expected = deleteFirst ? QMap<QString, QString>() : before;
        for (const auto& [verb, counter] : germanCards().asKeyValueRange()) expected[verb] = counter;
        ASSERT_NE(expected, before);

        QStringList exported;
        ASSERT_TRUE(exportStatisticsLines(sessionCounters(), sessionCardBox(), exported));
        const TStatSection german = statSectionOf(exported, StatisticsSections[lgGer]);
        QMap<QString, QString> cards;
        for (qsizetype k = 0; k < german.verbs.size(); ++k) cards[german.verbs[k]] = german.counters[k];
        EXPECT_EQ(cards, expected);
        EXPECT_EQ(germanCardsOnDisk(), before);   // the disk is still full
        QStringList onDisk;
        ASSERT_TRUE(readTextLines(dataPath(QStringLiteral("flexoro_statistics.ini")), onDisk).ok());
        EXPECT_EQ(statSectionOf(exported, StatisticsSections[lgLat]).verbs, statSectionOf(onDisk, StatisticsSections[lgLat]).verbs);

        // Once there is space the file holds the same.
        disk->free();
        ASSERT_TRUE(retryHeldStatistics());
        EXPECT_EQ(germanCardsOnDisk(), expected);
        main->close();
        main.reset();
    }
}
