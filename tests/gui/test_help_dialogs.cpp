// The help hook and viewer, F1, and the small windows of the application
// core: training limits, tip of the day, about box and answer log.
#include "appcore/common.h"
#include "appcore/helpfiles.h"
#include "appcore/optionstore.h"
#include "appcore/routines.h"
#include "appcore/settings.h"
#include "mainwindow/formabout.h"
#include "mainwindow/formbegrenzen.h"
#include "mainwindow/formoldverb.h"
#include "guikit/formtip.h"
#include "guikit/htmlhelp.h"
#include "mainwindow/mainwindow.h"
#include "engines/german.h"
#include "platform/gui/helpviewer.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "tests/support/testenv.h"
#include "tests/gui/openwindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// One captured call of the help function. The fields follow the order of the callback's
// parameters, because the recorder fills the struct by position.
struct HelpRequest {
    QWidget* owner;
    QString file;
    quint32 command;
    qintptr data;
    QString keyword;   // the keyword a HH_DISPLAY_INDEX request carried
};

// Records what the hook hands to the viewer instead of opening windows.
class HelpRecorder {
public:
    // Swaps in a callback that stores its arguments and keeps the previous function for the
    // destructor. The lambda captures this, so the recorder has to stay at its address while it is
    // installed.
    HelpRecorder()
    {
        m_previous = setHtmlHelpFunction([this](QWidget* owner, const QString& file, quint32 command, qintptr data) {
            // The keyword is looked up during the call, because its token no longer resolves once
            // the request has returned. For other commands data is not a token, so the keyword
            // stays a null string.
            requests.push_back({owner, file, command, data, command == HH_DISPLAY_INDEX ? keywordFromToken(data) : QString()});
        });
    }
    // Puts back whatever was installed before. Nested recorders therefore have to end in reverse
    // order of their creation, which local variables do by themselves.
    ~HelpRecorder() { setHtmlHelpFunction(m_previous); }
    std::vector<HelpRequest> requests;

private:
    THtmlHelpFunction m_previous;
};

// A private store and data directory, the UI language and its texts; the
// help pages of the source tree.
class HelpDialogs : public ::testing::Test {
protected:
    // Starts each test in German, because most expected texts below are German; a test that needs
    // English calls setUi(false) itself. The language found at the start is kept for TearDown.
    void SetUp() override
    {
        m_savedGerman = uiGerman();
        setUi(true);
        setHelpDirectory(TestEnv::sourceDir() + QStringLiteral("/help"));
    }
    // Help windows are closed first, while the help directory is still set. Their deletion is
    // deferred and no event loop runs between tests, so the posted delete events are sent by hand;
    // otherwise a viewer could still be listed when the next test counts them.
    void TearDown() override
    {
        applicationHelpCommand(nullptr, HELP_QUIT, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setHelpDirectory(QString());
        setApplicationHelpFile(QString());
        setUi(m_savedGerman);
    }
    // Sets the language flag first and then reloads the texts, since procSetLanguageTexts takes no
    // language argument. Windows should be created after this call if a test checks their
    // captions.
    static void setUi(bool german)
    {
        setUiGerman(german);
        procSetLanguageTexts();
    }

    // Declared before the other members, so it is constructed first and destroyed last, and the
    // environment outlasts the message recorder.
    TestEnv env;
    MessageRecorder messages;
    bool m_savedGerman = true;
};

// Stores the value as two bytes, low byte first: 0x0747 becomes 47 07. A failed ASSERT leaves just
// this helper, not the calling test.
void writeBehaviour(uint16_t value)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(optionKey(), true));
    QByteArray bytes;
    bytes.append(char(value & 0xFF));
    bytes.append(char(value >> 8));
    reg.WriteBinaryData(QStringLiteral("Behaviour"), bytes);
    reg.CloseKey();
}

// Returns nullopt when the key is missing, the value is missing or its length is not two bytes, so
// callers can't tell these cases apart.
std::optional<uint16_t> readBehaviour()
{
    TRegistry reg;
    if (!reg.OpenKeyReadOnly(optionKey())) return std::nullopt;
    const auto b = reg.readBinary(QStringLiteral("Behaviour"));
    reg.CloseKey();
    if (!b || b->size() != 2) return std::nullopt;
    // The casts to uint8_t stop sign extension: a byte such as F1 may be a negative char and would
    // otherwise set the high bits. The bytes F1 07 give 0xF1 | 0x0700 = 0x07F1.
    return uint16_t(uint8_t(b->at(0)) | (uint8_t(b->at(1)) << 8));
}

// Builds one log entry of ten fields joined by semicolons, with the language pair and both
// infinitives fixed. Nothing is escaped, so an answer such as "va;do" yields an entry with eleven
// parts; the report test relies on this to check that the answer still comes out whole.
QString logLine(const QString& tense, const QString& person, const QString& cue, const QString& solution,
                const QString& answer, bool right)
{
    return QStringList{QStringLiteral("Deutsch"), QStringLiteral("Italienisch"), tense, QStringLiteral("gehen"),
                       QStringLiteral("andare"), person, cue, solution, answer,
                       right ? QStringLiteral("true") : QStringLiteral("false")}
        .join(QLatin1Char(';'));
}

// The colour of the report text at a position of a block.
QColor colourAt(QTextEdit* edit, int block, int column)
{
    QTextCursor c(edit->document()->findBlockByNumber(block));
    // A cursor's charFormat describes the character before it, hence the + 1: column 0 needs the
    // cursor at position 1 of the block to report the first character's colour.
    c.setPosition(c.block().position() + column + 1);
    return c.charFormat().foreground().color();
}

} // namespace

// ---- The hook ------------------------------------------------------------

TEST_F(HelpDialogs, HookMapsEveryWindowHelpCommand)
{
    // The first two values go into the hook, the last two are what the viewer function should
    // receive.
    struct Case {
        quint16 command;
        qintptr data;
        quint32 hhCommand;
        qintptr hhData;
    };
    // Context numbers pass through for HELP_CONTEXT and HELP_CONTEXTPOPUP, and HELP_FINDER and
    // HELP_KEY keep their data too. Quit and the two contents commands drop it, so 7, 1000 and 5
    // all arrive as 0. The unknown command 0x4242 falls back to HH_DISPLAY_TOPIC, also with data
    // 0.
    const Case cases[] = {
        {HELP_CONTEXT, 3000, HH_HELP_CONTEXT, 3000},  {HELP_QUIT, 7, HH_CLOSE_ALL, 0},
        {HELP_CONTENTS, 1000, HH_DISPLAY_TOC, 0},     {HELP_INDEX, 5, HH_DISPLAY_TOC, 0},
        {HELP_CONTEXTPOPUP, 42, HH_HELP_CONTEXT, 42}, {HELP_FINDER, 5, HH_DISPLAY_TOPIC, 5},
        {HELP_KEY, 9, HH_DISPLAY_INDEX, 9},           {0x4242, 77, HH_DISPLAY_TOPIC, 0},
    };
    HelpRecorder recorder;
    QWidget owner;
    setApplicationHelpFile(QStringLiteral("C:\\Flexoro\\Flexoro_Hilfe.chm"));
    TdmHTMLHelp hook;
    for (const Case& c : cases) {
        // Starts as true so that the false expected below can only come from the hook, which
        // thereby says that it has dealt with the request itself.
        bool callHelp = true;
        EXPECT_TRUE(hook.funcHTMLHelpHook(&owner, c.command, c.data, callHelp));
        EXPECT_FALSE(callHelp);
        ASSERT_FALSE(recorder.requests.empty());
        // Fetched anew on each pass, because the next request may reallocate the vector and leave
        // an older reference dangling.
        const HelpRequest& r = recorder.requests.back();
        EXPECT_EQ(r.command, c.hhCommand) << "command " << c.command;
        EXPECT_EQ(r.data, c.hhData) << "command " << c.command;
        EXPECT_EQ(r.owner, &owner);
        EXPECT_EQ(r.file, QStringLiteral("C:\\Flexoro\\Flexoro_Hilfe.chm"));
    }
    // One request per command; a hook that forwarded a call twice would pass the checks on the
    // last entry but fail here.
    EXPECT_EQ(recorder.requests.size(), std::size(cases));
}

// The data slot holds a number, so the keyword travels as a token that is valid while the request
// runs. The recorder resolves it inside the callback, and the test then tries the same token again
// afterwards.
TEST_F(HelpDialogs, KeywordRequestCarriesTheKeyword)
{
    HelpRecorder recorder;
    EXPECT_TRUE(applicationHelpKeyword(nullptr, QStringLiteral("Karteikasten")));
    ASSERT_EQ(recorder.requests.size(), 1u);
    EXPECT_EQ(recorder.requests[0].command, HH_DISPLAY_INDEX);
    EXPECT_EQ(recorder.requests[0].keyword, QStringLiteral("Karteikasten"));
    // The token is gone after the request; a stray number reads as no keyword.
    EXPECT_EQ(keywordFromToken(recorder.requests[0].data), QString());
    EXPECT_EQ(keywordFromToken(123456), QString());
}

// ---- The viewer ------------------------------------------------------------

TEST_F(HelpDialogs, ContextRequestsOpenTheirPageInBothUiLanguages)
{
    // The language flag drives the UI, while file and context pick the page; the expected title
    // depends on the file as well.
    struct Case {
        bool german;
        QString file;
        int context;
        QString page;
        QString title;
    };
    const QString exe = programPaths().ExeDir;
    // The main help is asked for in both languages and the verb tables once each. Forward and
    // backward slashes both occur in the paths, so the file name has to be found after either one.
    // A page may carry an anchor, as strong.html#v_beissen does, and currentPage is expected to
    // keep it.
    const Case cases[] = {
        {true, exe + QStringLiteral("/Flexoro_Hilfe.chm"), HelpContextLimits, QStringLiteral("training_begrenzen.html"),
         QStringLiteral("Flexoro Hilfe")},
        {false, exe + QStringLiteral("/Flexoro_Help.chm"), HelpContextLimits, QStringLiteral("limit_training.html"),
         QStringLiteral("Flexoro Help")},
        {true, exe + QStringLiteral("/Flexoro_Hilfe.chm"), HelpContextAnswerLog, QStringLiteral("zuletzt_gepruefte_verben.html"),
         QStringLiteral("Flexoro Hilfe")},
        {false, exe + QStringLiteral("\\verbtables\\flexoro_verbtable_ger.chm"),
         funcGetHelpContextGer(QStringLiteral("IDH_ger_beissen")), QStringLiteral("strong.html#v_beissen"),
         QStringLiteral("Flexoro, Verb table, German")},
        {true, exe + QStringLiteral("\\verbtables\\flexoro_verbtabelle_ita.chm"), VerbtableStartContext,
         QStringLiteral("index.html"), QStringLiteral("Flexoro, Verbtabelle Italienisch")},
    };
    for (const Case& c : cases) {
        setUi(c.german);
        // A fresh owner for each pass: its destructor takes the viewer along as a child widget,
        // which is why exactly one viewer is expected in the next pass again.
        QWidget owner;
        setApplicationHelpFile(c.file);
        EXPECT_TRUE(applicationHelpContext(&owner, c.context));
        ASSERT_EQ(THelpViewer::all().size(), 1) << c.page.toStdString();
        THelpViewer* viewer = THelpViewer::all().first();
        EXPECT_EQ(viewer->currentPage(), c.page);
        EXPECT_EQ(viewer->windowTitle(), c.title);
        EXPECT_EQ(viewer->parentWidget(), &owner);
        // The owner is never shown here. A viewer that is visible all the same must be a window of
        // its own, not an embedded child.
        EXPECT_TRUE(viewer->isVisible());
        const TLanguage lang = verbtableLanguageOf(c.file);
        // A negative language marks a file that is not a verb table, such as the main help, and
        // there is no verb table title to compare with.
        if (lang >= 0) {
            EXPECT_EQ(viewer->windowTitle(), verbtableWindowTitle(lang));
        }
        // The viewer goes with the window that owns it (the owner ends with this loop pass).
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(THelpViewer::all().isEmpty());
    EXPECT_EQ(messages.count(), 0);
}

// Two owners ask for the same file in turn. The second request must reuse the viewer and reparent
// it, so that it then lives and dies with the window that asked last.
TEST_F(HelpDialogs, OneViewerPerHelpFileFollowsItsNewOwner)
{
    QWidget first, second;
    setApplicationHelpFile(QStringLiteral("Flexoro_Hilfe.chm"));
    applicationHelpCommand(&first, HELP_CONTENTS, HelpContextContents);
    applicationHelpKeyword(&second, QStringLiteral("Karteikasten"));
    ASSERT_EQ(THelpViewer::all().size(), 1);
    THelpViewer* viewer = THelpViewer::all().first();
    EXPECT_EQ(viewer->parentWidget(), &second);
    EXPECT_EQ(viewer->currentPage(), QStringLiteral("menue_module.html"));
    // A keyword request brings the index tab (1) to the front and also opens the page the keyword
    // leads to; a contents request goes back to tab 0 and index.html.
    EXPECT_EQ(viewer->findChild<QTabWidget*>(QStringLiteral("HelpTabs"))->currentIndex(), 1);

    // The data differs from the first contents request, but the hook passes 0 on for HELP_CONTENTS
    // in either case, so the same start page is expected.
    applicationHelpCommand(&second, HELP_CONTENTS, 0);
    EXPECT_EQ(viewer->currentPage(), QStringLiteral("index.html"));
    EXPECT_EQ(viewer->findChild<QTabWidget*>(QStringLiteral("HelpTabs"))->currentIndex(), 0);

    // Quit closes the viewer although the call names no owner and the viewer belongs to another
    // window.
    applicationHelpCommand(nullptr, HELP_QUIT, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(THelpViewer::all().isEmpty());
}

// The two failures differ in severity: a help file that can't be found is an error naming the
// file, an unknown context in an existing file is a warning naming the number. Neither may leave
// an empty viewer behind.
TEST_F(HelpDialogs, MissingHelpFileAndMissingTopicAreReported)
{
    QWidget owner;
    setApplicationHelpFile(QStringLiteral("C:\\Flexoro\\verbtables\\flexoro_verbtabelle_xyz.chm"));
    applicationHelpContext(&owner, 1000);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.shown()[0].type, MsgType::Error);
    EXPECT_TRUE(messages.last().contains(QStringLiteral("flexoro_verbtabelle_xyz.chm")));

    setApplicationHelpFile(QStringLiteral("Flexoro_Hilfe.chm"));
    applicationHelpContext(&owner, 4711);
    // The recorder keeps counting across both requests, so 2 means that the second one added
    // exactly one message.
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.shown()[1].type, MsgType::Warning);
    EXPECT_TRUE(messages.last().contains(QStringLiteral("4711")));
    EXPECT_TRUE(THelpViewer::all().isEmpty());
}

TEST_F(HelpDialogs, DialogBorrowsTheOpenHelpWindowAndGivesItBack)
{
    QWidget mainWindow;
    mainWindow.show();
    setApplicationHelpFile(QStringLiteral("Flexoro_Hilfe.chm"));
    applicationHelpCommand(&mainWindow, HELP_CONTENTS, HelpContextContents);
    ASSERT_EQ(THelpViewer::all().size(), 1);
    // A QPointer, because the viewer temporarily becomes a child of the dialog. If it were
    // destroyed with the dialog, the pointer would turn null and the check below would fail
    // cleanly instead of reading freed memory.
    QPointer<THelpViewer> viewer = THelpViewer::all().first();
    {
        // F1 in a dialog: the open window serves the dialog while it shows...
        QDialog dialog(&mainWindow);
        dialog.show();
        applicationHelpContext(&dialog, HelpContextLimits);
        ASSERT_EQ(THelpViewer::all().size(), 1);
        EXPECT_EQ(viewer->parentWidget(), &dialog);
        // Closed while the dialog still exists. The viewer has to be back with the main window
        // before the destructor runs, since a QWidget deletes its remaining children.
        dialog.close();
    }
    // ...and stays open for the main window when the dialog has gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(viewer.isNull());
    EXPECT_EQ(viewer->parentWidget(), &mainWindow);
    EXPECT_TRUE(viewer->isVisible());

    // A help window the dialog opened itself goes with the dialog.
    viewer->close();
    // The viewer is gone after this, so the next dialog finds no window to borrow and has to open
    // its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(THelpViewer::all().isEmpty());
    {
        QDialog dialog(&mainWindow);
        dialog.show();
        applicationHelpContext(&dialog, HelpContextLimits);
        EXPECT_EQ(THelpViewer::all().size(), 1);
        dialog.close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(THelpViewer::all().isEmpty());
}

TEST_F(HelpDialogs, HelpWindowClosesByButtonAndEscAndDownEntersTheIndex)
{
    QWidget owner;
    setApplicationHelpFile(QStringLiteral("Flexoro_Hilfe.chm"));
    // Opens the help at its contents and returns the viewer, or null if none appeared, because
    // first() must not be called on an empty list. It serves again after each close, since the old
    // pointer is dangling by then.
    auto open = [&owner] {
        applicationHelpCommand(&owner, HELP_CONTENTS, HelpContextContents);
        return THelpViewer::all().isEmpty() ? nullptr : THelpViewer::all().first();
    };
    THelpViewer* viewer = open();
    ASSERT_NE(viewer, nullptr);
    auto* closeButton = viewer->findChild<QPushButton*>(QStringLiteral("HelpClose"));
    ASSERT_NE(closeButton, nullptr);
    EXPECT_EQ(closeButton->text(), QStringLiteral("S&chließen"));
    closeButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(THelpViewer::all().isEmpty());

    viewer = open();
    ASSERT_NE(viewer, nullptr);
    // The key goes to the browser widget, not to the window, to check that Esc closes the help
    // even while the page text has the focus.
    QTest::keyClick(viewer->findChild<QWidget*>(QStringLiteral("HelpBrowser")), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(THelpViewer::all().isEmpty());

    // An empty keyword still opens the viewer, which gives the test an index without a chosen
    // entry.
    applicationHelpKeyword(&owner, QString());
    ASSERT_EQ(THelpViewer::all().size(), 1);
    viewer = THelpViewer::all().first();
    auto* filter = viewer->findChild<QLineEdit*>(QStringLiteral("HelpIndexFilter"));
    auto* list = viewer->findChild<QListWidget*>(QStringLiteral("HelpIndex"));
    QTest::keyClick(filter, Qt::Key_Down);
    // focusWidget() names the child that would have the focus even if the window is not active, so
    // the check doesn't depend on the desktop activating the window; hasFocus() would.
    EXPECT_EQ(viewer->focusWidget(), list);
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentRow(), 0);
    // Esc in the keyword field closes the window too.
    QTest::keyClick(filter, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(THelpViewer::all().isEmpty());
}

// ---- F1 ----------------------------------------------------------------------

TEST_F(HelpDialogs, F1AndHelpButtonsAskForTheWindowsContext)
{
    // Declared before the forms, so they are destroyed first and the recording callback is still
    // installed while they go.
    HelpRecorder recorder;
    TFormBegrenzen limits;
    TFormAbout about;
    TFormOldVerb answerLog;
    TFormTip tip;
    // The control that receives the key, the form expected as owner and its help context.
    struct Case {
        QWidget* window;
        QWidget* focus;
        int context;
    };
    // Each F1 is sent to a child control, including text fields that handle keys themselves. The
    // request must still name the form as owner, so the key has to get from the control to its
    // window.
    const Case cases[] = {
        {&limits, limits.findChild<QLineEdit*>(QStringLiteral("Edit2")), HelpContextLimits},
        {&about, about.findChild<QPlainTextEdit*>(QStringLiteral("Memo1")), HelpContextAbout},
        {&answerLog, answerLog.findChild<QTextEdit*>(QStringLiteral("REOldVerbs")), HelpContextAnswerLog},
        {&tip, tip.findChild<QCheckBox*>(QStringLiteral("CheckBox1")), HelpContextTip},
    };
    for (const Case& c : cases) {
        // Stops before keyClick if an object name no longer matches, since the control would be
        // null.
        ASSERT_NE(c.focus, nullptr);
        QTest::keyClick(c.focus, Qt::Key_F1);
        ASSERT_FALSE(recorder.requests.empty());
        EXPECT_EQ(recorder.requests.back().owner, c.window);
        EXPECT_EQ(recorder.requests.back().command, HH_HELP_CONTEXT);
        EXPECT_EQ(recorder.requests.back().data, c.context);
    }
    // Four key presses, four requests: F1 must not be handled once by the control and again by the
    // form.
    EXPECT_EQ(recorder.requests.size(), 4u);

    limits.findChild<QPushButton*>(QStringLiteral("Button3"))->click();
    EXPECT_EQ(recorder.requests.back().owner, &limits);
    EXPECT_EQ(recorder.requests.back().data, HelpContextLimits);
    about.findChild<QPushButton*>(QStringLiteral("Button3"))->click();
    EXPECT_EQ(recorder.requests.back().owner, &about);
    EXPECT_EQ(recorder.requests.back().data, HelpContextAbout);
}

// ---- Training limits --------------------------------------------------------

TEST_F(HelpDialogs, LimitsDialogTakesOverFieldsUntilTheFirstBadOne)
{
    // The limits are in the order Answers, Correct, Wrong, Minutes, matching Edit1 to Edit4.
    struct Case {
        QStringList fields;
        bool accepted;
        std::array<int, 4> limits;
        QString message;     // empty: none
        QString badField;
    };
    const QString msg1000 = QStringLiteral("Bitte nur Zahlen zwischen 0 und 1000 angeben.");
    const QString msg600 = QStringLiteral("Bitte nur Zahlen zwischen 0 und 600 angeben.");
    // All limits start at 7, which shows how far the dialog got. Fields are taken in order; the
    // first bad one becomes 0 and the later ones are left alone, so "10", "12a" gives 10, 0, 7, 7.
    // An empty field counts as 0, outer spaces and a plus sign are accepted, an inner space is
    // not. The last case exceeds 32 bits and must be refused, not wrapped into range.
    const Case cases[] = {
        {{QString(), QString(), QString(), QString()}, true, {0, 0, 0, 0}, QString(), QString()},
        {{QStringLiteral("1000"), QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("600")}, true, {1000, 5, 0, 600}, QString(), QString()},
        {{QStringLiteral("1001"), QStringLiteral("5"), QString(), QString()}, false, {0, 7, 7, 7}, msg1000, QStringLiteral("Edit1")},
        {{QStringLiteral("10"), QStringLiteral("12a"), QString(), QString()}, false, {10, 0, 7, 7}, msg1000, QStringLiteral("Edit2")},
        {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("-1"), QString()}, false, {1, 2, 0, 7}, msg1000, QStringLiteral("Edit3")},
        {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("601")}, false, {1, 2, 3, 0}, msg600, QStringLiteral("Edit4")},
        {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4 4")}, false, {1, 2, 3, 0}, msg600, QStringLiteral("Edit4")},
        {{QStringLiteral(" 8 "), QStringLiteral("+2"), QStringLiteral("0"), QStringLiteral("0")}, true, {8, 2, 0, 0}, QString(), QString()},
        {{QStringLiteral("99999999999"), QString(), QString(), QString()}, false, {0, 7, 7, 7}, msg1000, QStringLiteral("Edit1")},
    };
    for (const Case& c : cases) {
        // Numbers and texts are both reset, because the previous case changed them and a rejected
        // case depends on seeing the 7 again.
        changeProgramSettings([](TSettings& s) {
            s.Limits.Answers = s.Limits.Correct = s.Limits.Wrong = s.Limits.Minutes = 7;
            s.Limits.AnswersText = s.Limits.CorrectText = s.Limits.WrongText = s.Limits.MinutesText = QStringLiteral("7");
        });
        // Clears the messages of the previous case, so the counts below apply to one dialog.
        messages.clear();
        TFormBegrenzen dlg;
        dlg.show();
        QStringList names = {QStringLiteral("Edit1"), QStringLiteral("Edit2"), QStringLiteral("Edit3"), QStringLiteral("Edit4")};
        for (int i = 0; i < 4; ++i) {
            QLineEdit* e = dlg.findChild<QLineEdit*>(names[i]);
            EXPECT_EQ(e->text(), QStringLiteral("7"));   // the dialog shows what remains
            e->setText(c.fields[i]);
        }
        dlg.Button1Click();
        // Names the failing case in the output, for example "10|12a||".
        const std::string label = c.fields.join(QLatin1Char('|')).toStdString();
        // A new QDialog already has the result Rejected, so for bad input this shows that OK did
        // not accept; the visibility check adds that the dialog stays open for a correction.
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.accepted) << label;
        EXPECT_EQ(dlg.isVisible(), !c.accepted) << label;
        const TTrainingLimits& limits = programSettings().Limits;
        EXPECT_EQ((std::array<int, 4>{limits.Answers, limits.Correct, limits.Wrong, limits.Minutes}), c.limits) << label;
        if (c.accepted) {
            EXPECT_EQ(messages.count(), 0) << label;
            // The stored text is the plain number, not what was typed: " 8 " is kept as "8".
            EXPECT_EQ(limits.AnswersText, QString::number(c.limits[0]));
            EXPECT_EQ(limits.MinutesText, QString::number(c.limits[3]));
            if (c.fields[0].isEmpty()) {
                // The field that was left empty is filled in with the 0 it was taken as.
                EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), QStringLiteral("0"));
            }
        } else {
            // Exactly one message, even where more fields follow: checking stops at the first bad
            // field.
            ASSERT_EQ(messages.count(), 1) << label;
            EXPECT_EQ(messages.shown()[0].type, MsgType::Warning);
            EXPECT_EQ(messages.last(), c.message) << label;
            QLineEdit* bad = dlg.findChild<QLineEdit*>(c.badField);
            // The whole text of the bad field is selected, so the next typing replaces it.
            EXPECT_EQ(bad->selectedText(), bad->text()) << label;
            // The texts keep the values of the last successful OK.
            EXPECT_EQ(limits.AnswersText, QStringLiteral("7"));
        }
    }
}

TEST_F(HelpDialogs, LimitsDialogKeysAndEnglishMessage)
{
    // Default limits, so that the Escape part can expect Answers to be 0 still.
    changeProgramSettings([](TSettings& s) { s.Limits = TTrainingLimits{}; });
    {
        TFormBegrenzen dlg;
        dlg.show();
        QLineEdit* minutes = dlg.findChild<QLineEdit*>(QStringLiteral("Edit4"));
        minutes->setText(QStringLiteral("15"));
        // Return inside an edit field works as OK and takes over the 15.
        QTest::keyClick(minutes, Qt::Key_Return);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(programSettings().Limits.Minutes, 15);
        EXPECT_EQ(minutes->text(), QStringLiteral("15"));   // Return is not typed
    }
    {
        TFormBegrenzen dlg;
        dlg.show();
        QLineEdit* answers = dlg.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        answers->setText(QStringLiteral("30"));
        // Esc rejects the dialog and the typed 30 is dropped; the setting remains 0.
        QTest::keyClick(answers, Qt::Key_Escape);
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(programSettings().Limits.Answers, 0);
    }
    // The language is changed before the dialog is built, so that caption and message are both
    // expected in English.
    setUi(false);
    TFormBegrenzen dlg;
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Limit training"));
    dlg.findChild<QLineEdit*>(QStringLiteral("Edit4"))->setText(QStringLiteral("x"));
    QTest::keyClick(dlg.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::Key_Return);   // Return on any button is OK
    EXPECT_EQ(messages.last(), QStringLiteral("Please enter a number between 0 and 600."));
}

// ---- Tip of the day -----------------------------------------------------------

TEST_F(HelpDialogs, TipSwitchChangesOnlyItsOwnBit)
{
    // The dialog's switch is bit 0x0004, and it is set in 0x0747, so the box must open checked.
    writeBehaviour(0x0747);
    {
        TFormTip tip;
        tip.show();
        auto* box = tip.findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
        EXPECT_TRUE(box->isChecked());
        // Another switch changes while the dialog is open; closing keeps it.
        writeBehaviour(0x07F5);
        box->setChecked(false);
        tip.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    }
    // Clearing 0x0004 in the value stored meanwhile gives 0x07F5 - 4 = 0x07F1. Had the dialog
    // written back what it read when it opened, the result would be 0x0743 and the other change
    // would be lost. The value must therefore be read again when the dialog closes.
    EXPECT_EQ(readBehaviour(), std::optional<uint16_t>(0x07F1));
    {
        TFormTip tip;
        tip.show();
        auto* box = tip.findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
        EXPECT_FALSE(box->isChecked());
        EXPECT_FALSE(tip.funcShowTipOnRestart());
        box->setChecked(true);
        // Esc saves the switch just like the button does: 0x07F1 with 0x0004 set is 0x07F5 again.
        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_FALSE(tip.isVisible());
    }
    EXPECT_EQ(readBehaviour(), std::optional<uint16_t>(0x07F5));
}

// Without a stored value there are no other bits to preserve, so closing writes nothing, even with
// the box ticked. The switch reads as off in that state.
TEST_F(HelpDialogs, TipWithoutStoredValueCreatesNothing)
{
    {
        TFormTip tip;
        EXPECT_FALSE(tip.funcShowTipOnRestart());   // no key at all
        tip.show();
        tip.findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->setChecked(true);
        tip.close();
    }
    EXPECT_EQ(readBehaviour(), std::nullopt);
}

TEST_F(HelpDialogs, TipShowsTheRecommendationOrTheGreeting)
{
    // Mode numbers are interpreted per language, so each case sets the training language along
    // with them. An empty caption4 means that the second label is expected to be hidden.
    struct Case {
        TLanguage language;
        uint8_t worst, least;
        QString caption3, caption4;
    };
    // In the first case the worst and the least practised mode are the same (2 and 2), so it is
    // named once. The spaces around the captions are part of the expected text.
    const Case cases[] = {
        {lgIta, 2, 2, QStringLiteral(" Congiuntivo "), QString()},
        {lgIta, 1, 6, QStringLiteral(" Indicativo "), QStringLiteral(" Imperativo ")},
        {lgEng, 8, 4, QStringLiteral(" Continuous "), QStringLiteral(" Participle ")},
        {lgLat, 7, 5, QStringLiteral("Supinum"), QStringLiteral(" Gerundium ")},
    };
    const TLanguage savedLanguage = TrainingLanguage;
    for (const Case& c : cases) {
        TrainingLanguage = c.language;
        // Returning true means that a recommendation exists. The source is installed before the
        // dialog is built, and the lambda refers to the current case, so it is taken out again at
        // the end of the pass.
        const auto previous = setTipRecommendationSource([&c](TTipRecommendation& r) {
            r.WorstMode = c.worst;
            r.LeastMode = c.least;
            r.ErrorText = QStringLiteral("33.33");
            r.PractiseText = QStringLiteral("1.67 mal (10 ges. / 6 tempora)");
            return true;
        });
        TFormTip tip;
        tip.show();
        auto* l2 = tip.findChild<QLabel*>(QStringLiteral("Label2"));
        auto* l3 = tip.findChild<QLabel*>(QStringLiteral("Label3"));
        auto* l4 = tip.findChild<QLabel*>(QStringLiteral("Label4"));
        auto* l5 = tip.findChild<QLabel*>(QStringLiteral("Label5"));
        auto* l6 = tip.findChild<QLabel*>(QStringLiteral("Label6"));
        auto* l9 = tip.findChild<QLabel*>(QStringLiteral("Label9"));
        const std::string label = c.caption3.toStdString();
        EXPECT_EQ(l9->text(), languageName(c.language) + QLatin1Char(':'));
        // The language name is placed 2 pixels behind the label before it, whatever width that
        // label has in the current font.
        EXPECT_EQ(l9->x(), l2->x() + l2->width() + 2);
        EXPECT_EQ(l3->text(), c.caption3) << label;
        EXPECT_EQ(l5->text(), QStringLiteral("da gab es noch Fehler: 33.33% oder"));
        EXPECT_EQ(l6->text(), QStringLiteral("noch nicht so oft gemacht: 1.67 mal (10 ges. / 6 tempora)"));
        EXPECT_EQ(l5->x(), l6->x()) << label;   // the two reasons line up
        if (c.caption4.isEmpty()) {
            EXPECT_FALSE(l4->isVisible()) << label;
            EXPECT_EQ(l5->x(), l3->x() + l3->width() + 10);
        } else {
            EXPECT_TRUE(l4->isVisible()) << label;
            EXPECT_EQ(l4->text(), c.caption4) << label;
            // Both reasons start 10 pixels right of the wider mode caption, so neither caption can
            // run into them. With one caption, the branch above uses its width alone.
            EXPECT_EQ(l5->x(), std::max(l3->x() + l3->width(), l4->x() + l4->width()) + 10) << label;
        }
        EXPECT_FALSE(tip.findChild<QLabel*>(QStringLiteral("Label8"))->isVisible());
        setTipRecommendationSource(previous);
    }
    TrainingLanguage = savedLanguage;

    setUi(false);
    // Returning false means that there is no recommendation, and the dialog falls back to its
    // greeting. This source stays in place for the language loop further down as well.
    const auto previous = setTipRecommendationSource([](TTipRecommendation&) { return false; });
    TFormTip tip;
    tip.show();
    EXPECT_FALSE(tip.findChild<QLabel*>(QStringLiteral("Label2"))->isVisible());
    EXPECT_FALSE(tip.findChild<QLabel*>(QStringLiteral("Label5"))->isVisible());
    EXPECT_EQ(tip.findChild<QLabel*>(QStringLiteral("Label3"))->text(),
              QStringLiteral("This time I don't have a training recommendation yet, but"));
    EXPECT_EQ(tip.findChild<QLabel*>(QStringLiteral("Label3"))->y(), 120);
    auto* hint = tip.findChild<QLabel*>(QStringLiteral("Label8"));
    EXPECT_TRUE(hint->isVisible());
    // The hint is in the language that is not active, so German here under an English UI: it is
    // meant for someone who can't read the current one.
    EXPECT_EQ(hint->text(), QStringLiteral("auf Deutsch umschalten: Menü \"Extras\", \"Conjugation training, Options\", \"General\""));
    // The hint shows whole, in both UI languages, and the ok button stays inside.
    for (bool german : {false, true}) {
        setUi(german);
        TFormTip shown;
        shown.show();
        auto* way = shown.findChild<QLabel*>(QStringLiteral("Label8"));
        auto* ok = shown.findChild<QPushButton*>(QStringLiteral("Button1"));
        // A label narrower than its size hint would cut the text off. The next two checks keep
        // label and button within the right edge of the dialog.
        EXPECT_GE(way->width(), way->sizeHint().width()) << german;
        EXPECT_LE(way->x() + way->width(), shown.width()) << german;
        EXPECT_LE(ok->x() + ok->width(), shown.width()) << german;
    }
    setUi(false);
    // A widget can have the focus only in the active window, so the check is skipped where the
    // desktop did not activate the dialog.
    EXPECT_TRUE(tip.findChild<QPushButton*>(QStringLiteral("Button1"))->hasFocus() || !tip.isActiveWindow());
    setTipRecommendationSource(previous);
}

// ---- About box -------------------------------------------------------------------

TEST_F(HelpDialogs, AboutShowsVersionAndClosesOnEscapeInTheTerms)
{
    const QString savedVersion = VersionText;
    // Set before the box is built, as the version label is filled from this global; the old value
    // is put back at the end because other tests share it.
    VersionText = QStringLiteral("2.6");
    TFormAbout about;
    about.show();
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Flexoro v.2.6"));
    EXPECT_TRUE(about.findChild<QLabel*>(QStringLiteral("Label3"))->text().contains(QStringLiteral("Flexoro developers")));
    const QString credit = about.findChild<QLabel*>(QStringLiteral("Label10"))->text();
    EXPECT_TRUE(credit.contains(QStringLiteral("LGPLv3")));
    EXPECT_TRUE(credit.contains(QStringLiteral("Independent JPEG Group")));
    EXPECT_TRUE(TFormAbout::termsText().contains(QStringLiteral("based in part on the work of the Independent JPEG Group")));
    // The key goes to the text field with the terms, which would otherwise be the place where Esc
    // gets lost. Unlike the limits dialog, this box ends with Accepted on Esc, as there is nothing
    // to discard.
    QTest::keyClick(about.findChild<QPlainTextEdit*>(QStringLiteral("Memo1")), Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
    VersionText = savedVersion;
}

// ---- Answer log ----------------------------------------------------------------------

class AnswerLogWindow : public HelpDialogs {
protected:
    // Runs the base setup first, then replaces the session log with one right and one wrong
    // answer. The wrong one contains a semicolon, the separator of the log itself.
    void SetUp() override
    {
        HelpDialogs::SetUp();
        m_savedLog = sessionAnswerLog();
        sessionAnswerLog() = {logLine(QStringLiteral("Presente"), QStringLiteral("Plural I"), QStringLiteral("wir gehen"),
                             QStringLiteral("andiamo"), QStringLiteral("andiamo"), true),
                     logLine(QStringLiteral("Presente"), QStringLiteral("Singular I"), QStringLiteral("ich gehe"),
                             QStringLiteral("vado"), QStringLiteral("va;do"), false)};
    }
    // Undoes the setup in reverse order: the log first, then the base class.
    void TearDown() override
    {
        sessionAnswerLog() = m_savedLog;
        HelpDialogs::TearDown();
    }
    // Splits the shown text into lines. An empty report still gives one empty line, so an empty
    // list is not to be expected here.
    QStringList shownLines(TFormOldVerb& w) const
    {
        return w.findChild<QTextEdit*>(QStringLiteral("REOldVerbs"))->toPlainText().split(QLatin1Char('\n'));
    }
    QStringList m_savedLog;
};

TEST_F(AnswerLogWindow, ReportIsBuiltOnceWithItsColours)
{
    TFormOldVerb w;
    // Registry slots count from 0 and module numbers from 1, hence the - 1. The window takes its
    // slot on construction, before it is activated.
    EXPECT_TRUE(windowRegistry()->isOpen(miAnswerLog - 1));
    EXPECT_EQ(windowRegistry()->window(miAnswerLog - 1), &w);
    // Reset so that the check after FormActivate shows that the activation set the module.
    ActiveModule = miNone;
    w.FormActivate(nullptr);
    EXPECT_EQ(ActiveModule, miAnswerLog);
    const QStringList lines = shownLines(w);
    ASSERT_EQ(lines.size(), 12);
    // A wrong answer shows the cue, what was typed and the solution in brackets; a right one
    // leaves the brackets out. The wrong answer comes first here although it is second in the log.
    EXPECT_EQ(lines[8], QStringLiteral("  falsch:  ich gehe => va;do (vado)"));
    EXPECT_EQ(lines[11], QStringLiteral("  richtig: wir gehen => andiamo"));

    auto* edit = w.findChild<QTextEdit*>(QStringLiteral("REOldVerbs"));
    EXPECT_EQ(colourAt(edit, 0, 0), QColor(0, 0, 255));        // the group line
    // Columns count from 0 with two leading spaces: "falsch" covers 2 to 7 and its colon is at 8,
    // still red. "richtig" is one letter longer, so its colon is at 9. Column 12 lies behind both
    // and is black.
    EXPECT_EQ(colourAt(edit, 8, 2), QColor(255, 0, 0));        // "falsch:"
    EXPECT_EQ(colourAt(edit, 8, 8), QColor(255, 0, 0));
    EXPECT_EQ(colourAt(edit, 8, 12), QColor(0, 0, 0));         // the answer itself
    EXPECT_EQ(colourAt(edit, 11, 9), QColor(0, 128, 0));       // "richtig:" up to its colon
    EXPECT_EQ(colourAt(edit, 11, 12), QColor(0, 0, 0));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("StatusPanel0"))->text(), QStringLiteral("0"));

    // New answers appear only after an update.
    sessionAnswerLog() << logLine(QStringLiteral("Imperfetto"), QStringLiteral("Singular I"), QStringLiteral("ich ging"),
                         QStringLiteral("andavo"), QStringLiteral("andavo"), true);
    // Activating the window again must not rebuild the report, so it still has 12 lines despite
    // the new log entry.
    w.FormActivate(nullptr);
    EXPECT_EQ(shownLines(w).size(), 12);
    w.findChild<QPushButton*>(QStringLiteral("ButtonUpdate"))->click();
    // The new tense opens a group of its own, which adds seven lines to the twelve.
    EXPECT_EQ(shownLines(w).size(), 19);

    // The status bar follows the caret line.
    QTextCursor c(edit->document()->findBlockByNumber(5));
    edit->setTextCursor(c);
    // The panel shows the block number counted from 0, as it did with "0" for the first line.
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("StatusPanel0"))->text(), QStringLiteral("5"));

    windowRegistry()->setClosing(true);
    // The log is emptied so that an update that ran in spite of the closing flag would show as a
    // shorter report.
    sessionAnswerLog().clear();
    w.findChild<QPushButton*>(QStringLiteral("ButtonUpdate"))->click();
    EXPECT_EQ(shownLines(w).size(), 19);   // nothing happens while the program closes
    // The flag lives in the registry, not in this window, so it is taken back for whatever runs
    // next.
    windowRegistry()->setClosing(false);
}

TEST_F(AnswerLogWindow, DeleteAsksAndEmptiesTheLogForEveryone)
{
    TFormOldVerb w;
    w.FormActivate(nullptr);
    // Sets the reply in advance, since the recorder answers the question in place of a user.
    messages.answer(MsgResult::No);
    w.findChild<QPushButton*>(QStringLiteral("ButtonDelete"))->click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.shown()[0].buttons, mbYesNo);
    EXPECT_EQ(messages.last(), QStringLiteral("Soll die Liste der zuletzt geprüften Verben gelöscht werden?"));
    // After No both entries are still there; the question alone must not change the log.
    EXPECT_EQ(sessionAnswerLog().size(), 2);

    messages.answer(MsgResult::Yes);
    w.findChild<QPushButton*>(QStringLiteral("ButtonDelete"))->click();
    EXPECT_TRUE(sessionAnswerLog().isEmpty());
    // Yes clears three places that must agree: the session log, the window's own report and the
    // text on screen.
    EXPECT_TRUE(w.report().isEmpty());
    EXPECT_EQ(w.findChild<QTextEdit*>(QStringLiteral("REOldVerbs"))->toPlainText(), QString());
}

TEST_F(AnswerLogWindow, SaveWritesThePlainReportAndReportsFailure)
{
    TFormOldVerb w;
    w.FormActivate(nullptr);
    QString target = env.path(QStringLiteral("log.txt"));
    QString askedTitle;
    // Replaces the file dialog. The lambda holds target by reference, so assigning a new path
    // below changes what the next click on save receives.
    const auto previous = TFormOldVerb::setSaveNameChooser([&](QWidget*, const QString& title, const QString&) {
        askedTitle = title;
        return target;
    });
    w.findChild<QPushButton*>(QStringLiteral("ButtonSave"))->click();
    EXPECT_EQ(askedTitle, QStringLiteral("zuletzt geprüfte Verben speichern"));
    const QByteArray bytes = env.readBytes(QStringLiteral("log.txt"));
    // Compared as bytes so that the line ends count: the file has CRLF, while the window's text
    // uses a bare line feed. The first line is 57 equals signs.
    EXPECT_TRUE(bytes.startsWith(QByteArray(57, '=') + "\r\nTRAINING: DEUTSCH => Italienisch\r\n"));
    EXPECT_TRUE(bytes.endsWith("  richtig: wir gehen => andiamo\r\n"));
    EXPECT_EQ(messages.count(), 0);

    // The directory doesn't exist, so opening the file fails with ENOENT, and the message must end
    // with the system's text for that error.
    target = env.path(QStringLiteral("no/such/dir/log.txt"));
    w.findChild<QPushButton*>(QStringLiteral("ButtonSave"))->click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.shown()[0].type, MsgType::Error);
    EXPECT_TRUE(messages.last().startsWith(QStringLiteral("Die Datei \r")));
    EXPECT_TRUE(messages.last().endsWith(QStringLiteral("\r\r") + QString::fromLocal8Bit(strerror(ENOENT))));

    target.clear();   // cancel
    w.findChild<QPushButton*>(QStringLiteral("ButtonSave"))->click();
    // An empty name stands for a cancelled dialog. The count stays at the 1 from the failed save,
    // so cancelling is silent.
    EXPECT_EQ(messages.count(), 1);
    // The chooser is static and refers to local variables of this test, so it must not stay
    // installed after the test ends.
    TFormOldVerb::setSaveNameChooser(previous);
}

TEST_F(AnswerLogWindow, CopyPutsTheSelectionOnTheClipboard)
{
    TFormOldVerb w;
    w.FormActivate(nullptr);
    auto* edit = w.findChild<QTextEdit*>(QStringLiteral("REOldVerbs"));
    // Selects two whole lines: the anchor stays at the start of block 7 while the cursor moves to
    // block 8 and then to its end.
    QTextCursor c(edit->document()->findBlockByNumber(7));
    c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    edit->setTextCursor(c);
    w.findChild<QAction*>(QStringLiteral("kopieren1"))->trigger();
    // Qt separates blocks in a cursor's selected text with U+2029; on the clipboard an ordinary
    // line feed is expected.
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("  Person:  Singular I\n  falsch:  ich gehe => va;do (vado)"));
}

TEST_F(AnswerLogWindow, LivesInTheMdiAreaAndLeavesItsSlotWhenClosed)
{
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    // Created on the heap because the subwindow becomes its parent and deletes it.
    auto* w = new TFormOldVerb;
    QMdiSubWindow* sub = area.addSubWindow(w);
    sub->show();
    // Activating the subwindow is what builds the report here; the test does not call FormActivate
    // itself.
    area.setActiveSubWindow(sub);
    EXPECT_FALSE(w->report().isEmpty());   // built on activation
    EXPECT_EQ(ActiveModule, miAnswerLog);
    // Tells whether the subwindow was really destroyed and not just hidden. After the posted
    // deletes have run, sub and w are dangling, so the checks below go through the guard and the
    // registry.
    QPointer<QMdiSubWindow> guard(sub);
    QTest::keyClick(w->findChild<QPushButton*>(QStringLiteral("ButtonUpdate")), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_FALSE(windowRegistry()->isOpen(miAnswerLog - 1));
    EXPECT_EQ(windowRegistry()->window(miAnswerLog - 1), nullptr);
    // The global accessor must be null again as well, or later code would reach a deleted window.
    EXPECT_EQ(formOldVerb(), nullptr);
}

TEST_F(AnswerLogWindow, EnglishCaptions)
{
    // Has to come before the window is created, so that its captions are built in English.
    setUi(false);
    TFormOldVerb w;
    w.FormActivate(nullptr);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Last checked verbs"));
    EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("ButtonUpdate"))->text(), QStringLiteral("&update"));
    EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("ButtonClose"))->text(), QStringLiteral("&close"));
    // The group line shows the tense in capitals: "Presente" from the log becomes PRESENTE. The
    // heading follows the UI language, the tense name stays as logged.
    EXPECT_TRUE(shownLines(w).contains(QStringLiteral("TIME-FORM: PRESENTE")));
}
