// The main window: start in the store's UI language, status bar, layout
// kept across a restart, the ordered shutdown, routing, limits and help.
#include "mainwindow_fixture.h"

#include "appcore/changes.h"
#include "appcore/optionstore.h"
#include "appcore/program.h"
#include "statistics/store/statfile.h"
#include "appcore/settings.h"
#include "statistics/store/statfile.h"
#include "guikit/htmlhelp.h"
#include "symbols/gui/formsymbol.h"

#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <functional>

namespace {

// A key that cannot be opened and a value that is missing both give an empty array, so a check
// made through this helper fails on its comparison and needs no test of its own for the key.
QByteArray storedBinary(const QString& name)
{
    TRegistry reg;
    if (!reg.OpenKeyReadOnly(optionKey())) return {};
    return reg.readBinary(name).value_or(QByteArray());
}

// Decodes with a width of 2 for bounds and bar entries alike; a missing value reaches storeNumber
// as an empty array.
int storedNumber(const QString& name) { return int(storeNumber(storedBinary(name), 2)); }

// ASSERT_TRUE leaves just this helper when the key does not open: nothing is written, and the
// calling test runs on, already marked as failed.
void writeBinary(const QString& name, int value, int width)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(optionKey(), true));
    // The value goes through uint32_t, so a negative one would be stored as its two's complement
    // bits; width is the number of bytes kept, 1 for the bar entries below.
    reg.WriteBinaryData(name, storeBytes(uint32_t(value), width));
    reg.CloseKey();
}

// Each case is a whole program run: prepare the store, start, compare, close. The texts are
// compared directly after start(), so the language has to be in place before it.
TEST_F(MainWindowTest, StartsInTheStoredUiLanguageWithStatusPanels)
{
    struct Case {
        const char* store;
        const char* title;
        const char* fileMenu;
        const char* languages;
        const char* set;
    };
    // The leading blanks in the language and set texts are part of what the panels show, so the
    // comparisons need them.
    const Case cases[] = {
        {"UK", "Flexoro - the conjugation trainer", "&File", " English => Italian", " verbset 1  (3)"},
        {"DE", "Flexoro - der Konjugationstrainer", "&Datei", " Deutsch => Italienisch", " Verbset 1  (3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.store);
        {
            // The mother tongue's default follows the UI language.
            TRegistry reg;
            ASSERT_TRUE(reg.OpenKey(optionKey(), true));
            // Done in each round, because a Language1 value left in the store would take the place
            // of the default and the pair in panel 0 would no longer follow the UI language.
            reg.DeleteValue(QStringLiteral("Language1"));
            reg.CloseKey();
        }
        setUiLanguage(QLatin1String(c.store));
        start();
        // Both sides are truth values: UK expects uiGerman() to be false, DE expects true.
        EXPECT_EQ(uiGerman(), QLatin1String(c.store) == QLatin1String("DE"));
        EXPECT_EQ(main->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(main->menuBar()->actions().first()->text(), QString::fromUtf8(c.fileMenu));
        EXPECT_EQ(panel(0), QString::fromUtf8(c.languages));
        EXPECT_EQ(panel(1), "flexoro_verbs.ini");
        EXPECT_EQ(panel(2), QString::fromUtf8(c.set));
        // The card box of the training language was loaded.
        EXPECT_EQ(sessionCardBox().CardVerbs, QStringList{"parlare"});
        // close() runs the shutdown and reset() then destroys the window, so the next round starts
        // from the store and not from a window built in the other language.
        main->close();
        main.reset();
    }
}

TEST_F(MainWindowTest, ShowsMenusToolBarsAndPanels)
{
    start();
    const QStringList menus = {"MFile", "MEdit", "MModules", "MTable", "MExtras", "MWindow", "MHelp"};
    for (const QString& m : menus) EXPECT_NE(main->findChild<QMenu*>(m), nullptr) << m.toStdString();
    for (const char* bar : {"TBEdit", "TBModules", "TBTraining"}) {
        auto* tb = main->findChild<QToolBar*>(QLatin1String(bar));
        // Stops the test here, since the next two checks use the pointer.
        ASSERT_NE(tb, nullptr);
        EXPECT_TRUE(tb->isVisible()) << bar;
        EXPECT_FALSE(tb->isFloatable()) << bar;   // its place is stored with the layout
    }
    for (const char* b : {"TBEdit_New", "TBEdit_Open", "TBModules_Ger", "TBModules_Eng", "TBTraining_Next", "TBTraining_Table"}) {
        auto* button = main->findChild<QToolButton*>(QLatin1String(b));
        ASSERT_NE(button, nullptr) << b;
        // An icon whose image cannot be loaded gives a null pixmap, so this finds a button that is
        // present but has no picture.
        EXPECT_FALSE(button->icon().pixmap(24, 24).isNull()) << b;
    }
    // Eight panels, so panel() takes the indexes 0 to 7 in these tests.
    EXPECT_EQ(main->statusBar1()->panelCount(), 8);
    // Commands that work and commands whose windows are not there.
    EXPECT_TRUE(act("MFile_NewFile")->isEnabled());
    EXPECT_TRUE(act("MFile_SaveFileAs")->isEnabled());
    EXPECT_FALSE(act("MFile_SaveFile")->isEnabled());
    EXPECT_FALSE(act("MFile_Print")->isEnabled());
    EXPECT_FALSE(act("MTable_ConHelp")->isEnabled());
    EXPECT_FALSE(act("NextVerbAll")->isEnabled());
    EXPECT_TRUE(act("MModules_Training")->isEnabled());
    EXPECT_TRUE(act("MExtras_Options")->isEnabled());
    // The recent-file item shows the default verb file.
    EXPECT_TRUE(act("MFile_RecFile1")->isVisible());
    // The ampersand makes the 1 the item's access key; two blanks stand between the number and the
    // file.
    EXPECT_TRUE(act("MFile_RecFile1")->text().startsWith("&1  "));
    EXPECT_FALSE(act("MFile_RecFile2")->isVisible());
}

// Empties the stored path before the start and then looks for the traces of a missing verb file:
// the message text in panel 1 and in its hint, and a set that counts 0 verbs.
TEST_F(MainWindowTest, StartWithoutVerbFileSaysSoAndStillLoadsTheCardBox)
{
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(optionKey(), true));
        reg.WriteString(QStringLiteral("VerbFile"), QString());
        reg.CloseKey();
    }
    start();
    EXPECT_TRUE(verbFilePath().isEmpty());
    EXPECT_EQ(panel(1), "no verbfile loaded");
    EXPECT_EQ(main->statusHints()[1], "no verbfile loaded");
    EXPECT_EQ(panel(2), " verbset 1  (0)");
    // A statistics file that fails to load switches the mode to smRandom, as the next test shows,
    // so any other mode here means that the card box was read.
    EXPECT_NE(cardBoxSettings().SelectionMode, int(smRandom));
}

// The start's box names the file and the reason, whatever stands in the
// statistics file's place.
TEST_F(MainWindowTest, UnreadableStatisticsFileSwitchesToRandomChoice)
{
    const QString file = dataPath(QStringLiteral("flexoro_statistics.ini"));
    const struct {
        // Puts the obstacle in the file's place. It is called inside the loop, after the previous
        // case's obstacle has been removed.
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        {[&] { QDir().mkpath(file); }, "This is a folder, not a file."},   // a folder cannot be read as a file
        {[&] { ASSERT_TRUE(QFile::link(file, file)); }, "The file is a link that leads round in a circle."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // A window left by the previous case goes before its obstacle is cleared away, and start()
        // then builds a new one.
        if (main) main.reset();
        // QFile::remove takes away a file or a link but not a folder, and the next line removes a
        // folder with its contents. Together they clear the path whichever case came before.
        QFile::remove(file);
        QDir(file).removeRecursively();
        c.make();
        // Set to something other than smRandom, so that finding smRandom after the start proves
        // the switch.
        changeCardBoxSettings([](TCardBoxSettings& cbs) { cbs.SelectionMode = smSchedule; });
        messages.clear();
        start();
        EXPECT_EQ(cardBoxSettings().SelectionMode, int(smRandom));
        int reported = 0;
        // startsWith counts as 1 for a match and 0 otherwise. Other messages of the start are
        // allowed, but the statistics report has to come exactly once, with the shortened path and
        // the reason of this case.
        for (const ShownMessage& m : messages.shown())
            reported += m.text.startsWith("Statistical data for verb-details cannot be recorded.\rCouldn't load the statistics-file.\r" +
                                          funcShortenPath(file) + "\r\r" + c.reason + "\r\rPlease check the settings");
        // On a failure this prints the last message shown, or an empty text if there was none,
        // because last() needs at least one message.
        EXPECT_EQ(reported, 1) << (messages.count() ? messages.last().toStdString() : std::string());
    }
}

// Two program runs over one store. The first takes its bar layout from values written here and
// saves changed bounds on closing; the second must come up with those bounds and with the hidden
// bar still hidden.
TEST_F(MainWindowTest, LayoutAndScreenWarningAcrossRestarts)
{
    // Bars: training first, edit beside it, modules on a new row.
    writeBinary(QStringLiteral("SymbBar1ID"), 2, 1);
    // The number in the name is the place in the layout and the value is the bar: place 1 holds
    // bar 2 (training), place 2 bar 0 (edit), place 3 bar 1 (modules).
    writeBinary(QStringLiteral("SymbBar2ID"), 0, 1);
    writeBinary(QStringLiteral("SymbBar3ID"), 1, 1);
    // A 1 puts the bar on a new row. With 0, 0, 1 the first two places share a row and the modules
    // bar goes below them.
    writeBinary(QStringLiteral("SymbBar1Break"), 0, 1);
    writeBinary(QStringLiteral("SymbBar2Break"), 0, 1);
    writeBinary(QStringLiteral("SymbBar3Break"), 1, 1);
    // The bar entries must be in the store by now, since the window takes its layout from there
    // when it starts.
    start();
    // The offscreen screen is smaller than 1280 x 1050: warned once.
    ASSERT_GE(messages.count(), 1);
    EXPECT_TRUE(messages.shown().front().text.startsWith("Flexoro - Screen Resolution\r\rThe current screen-resolution is: "));
    EXPECT_TRUE(messages.shown().front().text.endsWith(" Pixel.\r\rTo show all program parts correctly, a resolution of\r"
                                                       "at least 1280 x 1050 pixels is recommended."));
    // After the warning the value is a single zero byte. The second start below finds it in the
    // store and stays quiet.
    EXPECT_EQ(storedBinary(QStringLiteral("ChkScrRes")), QByteArray(1, '\0'));

    // toolBar() takes the same numbers as the stored IDs: 0 edit, 1 modules, 2 training.
    QToolBar* edit = main->toolBar(0);
    QToolBar* modules = main->toolBar(1);
    QToolBar* training = main->toolBar(2);
    // An equal top edge means the same row; the smaller left edge in the next check puts training
    // before edit.
    EXPECT_EQ(training->geometry().top(), edit->geometry().top());
    EXPECT_LT(training->geometry().left(), edit->geometry().left());
    EXPECT_GT(modules->geometry().top(), edit->geometry().top());

    // Both sizes lie above 300, the value that SavedBoundsAreKeptOnTheScreen finds stored for a
    // smaller window, so they should come back unchanged.
    main->resize(520, 410);
    main->move(30, 40);
    // The command toggles the bar, which is visible after the start, so one trigger hides it.
    act("MEdit_SBTraining")->trigger();
    EXPECT_FALSE(training->isVisible());
    main->close();
    EXPECT_EQ(storedNumber(QStringLiteral("ClientWidth")), 520);
    EXPECT_EQ(storedNumber(QStringLiteral("ClientHeight")), 410);
    EXPECT_EQ(storedNumber(QStringLiteral("ClientLeft")), 30);
    EXPECT_EQ(storedNumber(QStringLiteral("ClientTop")), 40);
    // Still three: the hidden training bar keeps its place in the stored layout, and the entries
    // below keep their order.
    EXPECT_EQ(storedNumber(QStringLiteral("SymbolBars")), 3);
    EXPECT_EQ(storedNumber(QStringLiteral("SymbBar1ID")), 2);
    EXPECT_EQ(storedNumber(QStringLiteral("SymbBar2ID")), 0);
    EXPECT_EQ(storedNumber(QStringLiteral("SymbBar3ID")), 1);
    EXPECT_EQ(storedNumber(QStringLiteral("SymbBar3Break")), 1);

    // The messages of the first run have to go, because the check after the restart expects a
    // count of 0.
    messages.clear();
    // Destroying the window and starting again stands for a program restart; what the new window
    // knows of the old one comes from the store.
    main.reset();
    start();
    EXPECT_EQ(messages.count(), 0);   // no second warning
    EXPECT_EQ(main->size(), QSize(520, 410));
    EXPECT_EQ(main->pos(), QPoint(30, 40));
    EXPECT_FALSE(act("MEdit_SBTraining")->isChecked());
    EXPECT_FALSE(main->toolBar(2)->isVisible());
    EXPECT_TRUE(main->toolBar(0)->isVisible());
}

// A window that is too small and hangs over the right edge is stored with corrected bounds. On a
// screen 800 wide it stands at left 700 with width 200; the width is stored as 300 and the left
// edge as 800 - 300 = 500.
TEST_F(MainWindowTest, SavedBoundsAreKeptOnTheScreen)
{
    start();
    // Taken from the real screen, so the expected left edge holds for whatever size the test
    // platform offers.
    const QSize screen = main->screen()->geometry().size();
    main->resize(200, 150);
    main->move(screen.width() - 100, 10);
    main->close();
    EXPECT_EQ(storedNumber(QStringLiteral("ClientWidth")), 300);
    EXPECT_EQ(storedNumber(QStringLiteral("ClientHeight")), 300);
    EXPECT_EQ(storedNumber(QStringLiteral("ClientLeft")), screen.width() - 300);
}

// Leaves three things unsaved, a card counter, a new verb file path and the window bounds, and
// expects a single close to write them all.
TEST_F(MainWindowTest, ClosingSavesStatisticsVerbFileAndLayout)
{
    start();
    ASSERT_EQ(sessionCardBox().CardVerbs, QStringList{"parlare"});
    sessionCardBox().CardCounters[0] = QStringLiteral("7");
    // The counter is changed directly in the session's card box, so the change has to be announced
    // separately.
    markCardBoxChanged(sessionCardBox());
    const QString other = env.path(QStringLiteral("other.ini"));
    env.writeFile(QStringLiteral("other.ini"), QString::fromUtf8(FixtureVerbFile));
    setVerbFilePath(other);   // as a load leaves it
    // A reload requested just before the close does not run after it.
    auto* training = new FakeModule(main.get(), miTraining1 - 1);
    // Module ids count from 1 and window places from 0: ActiveModule takes the id itself, while
    // FakeModule and the window registry take the id less 1.
    programState().ActiveModule = miTraining1;
    main->reloadRequest();
    main->close();
    // Runs the event loop for 20 ms. A reload that was still waiting would be carried out here and
    // leave entries in training->calls.
    QTest::qWait(20);
    EXPECT_TRUE(training->calls.isEmpty());
    EXPECT_TRUE(readText(dataPath(QStringLiteral("flexoro_statistics.ini"))).contains("[Statistik It]\nparlare, 7"));
    EXPECT_EQ(storedString(optionKey(), QStringLiteral("VerbFile")), other);
    EXPECT_FALSE(storedBinary(QStringLiteral("ClientWidth")).isEmpty());
    // After a close that went through, the flag stays set; the next test expects it to be false
    // after a refused one.
    EXPECT_TRUE(main->windows()->closing());
}

// Refuses the close first through the search window and then through the editor. Each refusal must
// leave the program as it was: the closing flag off, the bounds unsaved and the editor still open.
TEST_F(MainWindowTest, CloseIsRefusedWhileSearchOrEditorObjects)
{
    start();
    const QSize before = main->size();
    // Makes the width differ from that at the start, so a layout saved in spite of the refusal
    // would show in the store.
    main->resize(before.width() - 20, before.height());
    auto* search = new FakeModule(main.get(), miSearch - 1);   // with an invalid threshold
    search->refuseClose = true;
    EXPECT_FALSE(main->close());
    EXPECT_FALSE(main->windows()->closing());
    EXPECT_NE(storedNumber(QStringLiteral("ClientWidth")), before.width() - 20);   // nothing saved
    // The search gives way now, so the next refusal can come from the editor alone.
    search->refuseClose = false;

    auto* editor = new FakeModule(main.get(), miVerbsets - 1);
    editor->refuseClose = true;
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(windowRegistry()->isOpen(miVerbsets - 1));
    EXPECT_NE(storedNumber(QStringLiteral("ClientWidth")), before.width() - 20);
    editor->refuseClose = false;
    // With both objections gone the same call succeeds, and the editor's place in the registry
    // becomes free.
    EXPECT_TRUE(main->close());
    EXPECT_FALSE(windowRegistry()->isOpen(miVerbsets - 1));
}

// Two fake modules are open at once and ActiveModule is set by hand. Their call lists show which
// of them a command reached and in what order.
TEST_F(MainWindowTest, RoutesCommandsToTheActiveModuleOnly)
{
    start();
    auto* training = new FakeModule(main.get(), miTraining1 - 1);
    auto* editor = new FakeModule(main.get(), miVerbInfos - 1);
    programState().ActiveModule = miTraining1;
    main->TBTraining_NextClick();
    main->TBTraining_CheckClick();
    main->MEdit_CopyClick();
    main->MEdit_SortClick();      // no sort in a training window
    main->MFile_PrintClick();     // nor printing
    main->TBTraining_TableClick();
    // The list is compared as a whole: sort and print must be missing from it, and the four others
    // must stand in the order of the clicks.
    EXPECT_EQ(training->calls, (QStringList{"next", "check", "copy", "table"}));
    EXPECT_TRUE(editor->calls.isEmpty());

    programState().ActiveModule = miVerbInfos;
    main->MEdit_SortClick();
    main->MFile_PrintClick();
    main->TBTraining_NextClick();
    // The training command sent just before is missing here, so a module also receives nothing
    // that does not belong to its kind.
    EXPECT_EQ(editor->calls, (QStringList{"sort", "print"}));

    // The answer log and a window that has closed receive nothing.
    programState().ActiveModule = miAnswerLog;
    main->MEdit_CopyClick();
    programState().ActiveModule = miTraining1;
    // The fake window still exists but now counts as closed, which shows that routing asks the
    // registry and not just ActiveModule. The entry is put back after the click to match the
    // window again.
    windowRegistry()->setOpen(miTraining1 - 1, false);
    main->TBTraining_NextClick();
    windowRegistry()->setOpen(miTraining1 - 1, true);
    // Still the four calls from the first part; neither the copy nor the last next arrived.
    EXPECT_EQ(training->calls.size(), 4);
}

TEST_F(MainWindowTest, TrainingShortcutsWorkWhileTheTrainingBarIsHidden)
{
    start();
    auto* training = new FakeModule(main.get(), miTraining1 - 1);
    programState().ActiveModule = miTraining1;
    act("NextVerbAll")->setEnabled(true);   // a training is running
    // Hides the bar. A shortcut that hung on the bar's own button would stop working with it.
    act("MEdit_SBTraining")->trigger();
    ASSERT_FALSE(main->toolBar(2)->isVisible());
    main->activateWindow();
    // Qt delivers a window's shortcuts only while that window is active, so the key press has to
    // wait for this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    QTest::keyClick(main.get(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(training->calls, QStringList{"next"});
}

// F3 shows the pattern of the active training window's question; the
// window keeps that question.
TEST_F(MainWindowTest, PatternCommandShowsTheActiveQuestion)
{
    struct Case {
        int module;
        int kind;
        int person;                 // the person the pattern is shown for
        bool answerFieldFocused;    // else the window takes the focus
    };
    const Case cases[] = {
        {miTraining1, tkTraining1, 3, true},
        {miTraining2, tkTraining2, 0, false},
        {miMultipleChoice, tkMultipleChoice, 0, false},
    };
    start();
    FakePattern pattern;
    act("MTable_ConHelp")->setEnabled(true);   // as a training window leaves it
    session().Person = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        auto* training = new FakeModule(main.get(), c.module - 1);
        // Opened after the training window, so a command that went by the newest window instead of
        // ActiveModule would pick the wrong one.
        auto* log = new FakeModule(main.get(), miAnswerLog - 1);   // the last window opened
        programState().ActiveModule = c.module;
        // The question fields are indexed by training kind. The values 2, 1 and 4 differ, so
        // swapped arguments would be noticed.
        session().Question.VerbIndex[c.kind] = 2;
        session().Question.Mode[c.kind] = 1;
        session().Question.Tense[c.kind] = 4;
        session().Question.Male[c.kind] = true;
        // The list is kept across the cases and has to start empty, because the check below
        // expects exactly one entry.
        pattern.shown.clear();
        act("MTable_ConHelp")->trigger();
        EXPECT_TRUE(act("MTable_ConHelp")->isChecked());
        EXPECT_TRUE(pattern.isVisible());
        EXPECT_EQ(pattern.shown, (QList<QList<int>>{{2, 1, 4, c.person, 1}}));
        // Only Training I's answer field is focused; the multiple-choice
        // window must not go on to its next question.
        EXPECT_EQ(training->calls.contains("focus"), c.answerFieldFocused);
        if (!c.answerFieldFocused) {
            // The training window has to be in front, although the answer log was opened later.
            EXPECT_EQ(main->mdiArea()->activeSubWindow(), training->parentWidget());
        }
        // A second F3 closes the window again.
        act("MTable_ConHelp")->trigger();
        EXPECT_FALSE(act("MTable_ConHelp")->isChecked());
        EXPECT_FALSE(pattern.isVisible());
        // Both windows go before the next case, which opens another answer log in the same place.
        log->parentWidget()->close();
        training->parentWidget()->close();
        // Gives the event loop a turn, so that what the two closes have posted is done before the
        // next case starts.
        QTest::qWait(1);
    }
}

// The English messages send the user to menu items by their captions.
TEST_F(MainWindowTest, PatternAndSpecialCharacterWindowsAreMadeWhenFirstShown)
{
    // The window list's patternWindow() just reports what exists, while the free function
    // patternWindow() further down makes the window when there is none. The first checks depend on
    // that difference.
    start();
    // Neither window is made at start; both commands are offered.
    EXPECT_EQ(main->windows()->patternWindow(), nullptr);
    EXPECT_EQ(main->findChild<TFormSymbol*>(), nullptr);
    EXPECT_TRUE(act("MExtras_Symbol")->isEnabled());

    act("MExtras_Symbol")->trigger();
    TFormSymbol* symbols = main->findChild<TFormSymbol*>();
    ASSERT_NE(symbols, nullptr);
    EXPECT_TRUE(symbols->isVisible());
    EXPECT_EQ(symbols->parentWidget(), main.get());
    act("MExtras_Symbol")->trigger();   // hidden, not freed
    EXPECT_FALSE(symbols->isVisible());
    act("MExtras_Symbol")->trigger();
    // The same pointer as before: showing the window again reuses it and makes no second one.
    EXPECT_EQ(main->findChild<TFormSymbol*>(), symbols);
    EXPECT_TRUE(symbols->isVisible());

    TPatternView* pattern = patternWindow();
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(pattern, main->windows()->patternWindow());
    EXPECT_EQ(pattern->patternWidget()->parentWidget(), main.get());
    // A second call has to return the window made by the first.
    EXPECT_EQ(patternWindow(), pattern);
}

TEST_F(MainWindowTest, EnglishMenusNameWhatTheMessagesName)
{
    // Each pair holds the object name of a menu and the path as a message words it: the menu's
    // caption, a slash and the item's caption.
    const std::pair<const char*, const char*> named[] = {
        {"MFile", "File/Open Verbfile"},
        {"MFile", "File/New Verbfile..."},
        {"MFile", "File/Import Data"},
        {"MEdit", "Edit/Administer verbsets of current verbfile"},
        {"MEdit", "Edit/Administer verb-infos"},
        {"MModules", "Modules/Verbselection, Card-Boxes"},
        {"MExtras", "Extras/Conjugation training, Options"},
    };
    start();
    // Removes the access-key marks, since the messages name the captions without them.
    auto plain = [](QString caption) { return caption.remove(QLatin1Char('&')); };
    for (const auto& [menuName, path] : named) {
        SCOPED_TRACE(path);
        const QStringList parts = QString::fromUtf8(path).split(QLatin1Char('/'));
        QMenu* menu = main->findChild<QMenu*>(QLatin1String(menuName));
        ASSERT_NE(menu, nullptr);
        // Sent by hand because the menu is not really opened here; whatever is connected to the
        // signal has then run before the captions are read.
        emit menu->aboutToShow();   // opened
        EXPECT_EQ(plain(menu->title()), parts[0]);
        bool found = false;
        for (const QAction* a : menu->actions()) {
            const QString caption = plain(a->text());
            // An item may carry three dots that the message leaves out: "Open Verbfile" also
            // matches "Open Verbfile...". The other way round it fails, as "New Verbfile..." needs
            // the dots in the menu.
            found |= caption == parts[1] || caption == parts[1] + QStringLiteral("...");
        }
        EXPECT_TRUE(found);
    }
}

// The request is not carried out at once: settle() lets it run, and it then goes by the module
// that is active. The window is activated first and focused second.
TEST_F(MainWindowTest, ReloadRequestReactivatesTheActiveTrainingWindow)
{
    start();
    auto* training = new FakeModule(main.get(), miTraining2 - 1);
    programState().ActiveModule = miTraining2;
    main->reloadRequest();
    settle();
    EXPECT_EQ(training->calls, (QStringList{"activate", "focus"}));
    // While another module is active the request is used up without effect.
    training->calls.clear();
    programState().ActiveModule = miAnswerLog;
    main->reloadRequest();
    settle();
    EXPECT_TRUE(training->calls.isEmpty());
    // The request must not stay pending, or it could take effect later when a training window
    // becomes active again.
    EXPECT_FALSE(main->reloadPending());
}

// Replaces the module factories with counting ones, so the number of windows made tells whether a
// command built a window, raised an open one or was turned away.
TEST_F(MainWindowTest, ModuleCommandsCheckTheVerbFileAndRaiseOpenWindows)
{
    start();
    int created = 0;
    main->setModuleFactory(miTraining1 - 1, [&created](TMainServices* m) {
        ++created;
        new FakeModule(m, miTraining1 - 1);
    });
    main->setModuleFactory(miConjGer - 1, [&created](TMainServices* m) {
        ++created;
        new FakeModule(m, miConjGer - 1);
    });
    EXPECT_TRUE(act("MModules_Training")->isEnabled());
    main->setModuleFactory(miTraining2 - 1, {});   // a window that is not built: its command is disabled
    EXPECT_FALSE(act("MModules_Training2")->isEnabled());

    // Kept so that the last part can put the path back and show that the training command works
    // again.
    const QString file = verbFilePath();
    setVerbFilePath(QString());
    act("MModules_Training")->trigger();
    EXPECT_EQ(created, 0);
    EXPECT_EQ(messages.last(), "Currently no verbfile is loaded.\rThe function cannot be executed!");
    // The tables need no verb file; a second command raises the open window.
    act("MModules_ConjGer")->trigger();
    act("MModules_ConjGer")->trigger();
    // Two commands but one window made; the second command shows up as the single "activate" in
    // the next check.
    EXPECT_EQ(created, 1);
    // The cast holds because the factory above placed a FakeModule there.
    EXPECT_EQ(static_cast<FakeModule*>(windowRegistry()->window(miConjGer - 1))->calls, QStringList{"activate"});
    setVerbFilePath(file);
    act("MModules_Training")->trigger();
    EXPECT_EQ(created, 2);
}

// Switching the set must first write the card box of the old one. The changed counter 9 would be
// lost if the new set were loaded before the save.
TEST_F(MainWindowTest, VerbsetPopupStoresTheCardBoxAndSwitchesTheSet)
{
    start();
    sessionCardBox().CardCounters[0] = QStringLiteral("9");
    markCardBoxChanged(sessionCardBox());
    QAction* all = main->popupMenuVerbset()->findChild<QAction*>(QStringLiteral("exampleVerbsAll"));
    ASSERT_NE(all, nullptr);
    all->trigger();
    EXPECT_TRUE(readText(dataPath(QStringLiteral("flexoro_statistics.ini"))).contains("parlare, 9"));
    // The set in use has its display name, while the store keeps the form Example_Verbs_All under
    // the key of the training language.
    EXPECT_EQ(currentVerbset(), "example verbs (all)");
    EXPECT_EQ(storedString(optionSubKey(QStringLiteral("Italian")), QStringLiteral("Verbset")), "Example_Verbs_All");
    // The panel and the verb list are compared only after pending work has run; the name and the
    // store are checked before it.
    settle();
    EXPECT_EQ(panel(2), " example verbs (all)  (1)");
    EXPECT_EQ(sessionVerbSet().VerbLists[lgIta], QStringList{"mangiare"});
}

// Looks first at how x positions map to panels and then clicks at those positions. Each panel owns
// its left edge but not its right: w0 - 1 is still panel 0, w0 is already panel 1.
TEST_F(MainWindowTest, StatusBarOffersThePopupOverTheSetPanelOnly)
{
    start();
    TStatusPanels* bar = main->statusBar1();
    int total = 0;
    for (int p = 0; p < 8; ++p) total += bar->panelWidth(p);
    // A point 10 pixels inside panel 2, beyond the widths of panels 0 and 1.
    const int w0 = bar->panelWidth(0), set = w0 + bar->panelWidth(1) + 10;
    EXPECT_EQ(bar->panelAt(0), 0);
    EXPECT_EQ(bar->panelAt(w0 - 1), 0);
    EXPECT_EQ(bar->panelAt(w0), 1);
    EXPECT_EQ(bar->panelAt(set), 2);
    EXPECT_EQ(bar->panelAt(total - 1), 7);
    // The first position behind the last panel gives 8, one more than the highest index, and so
    // means no panel.
    EXPECT_EQ(bar->panelAt(total), 8);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(w0 / 2, bar->height() / 2));
    EXPECT_FALSE(main->popupMenuVerbset()->isVisible());
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(set, bar->height() / 2));
    EXPECT_TRUE(main->popupMenuVerbset()->isVisible());
    // The popup has to be hidden again, or the following checks would see the one opened by this
    // click.
    main->popupMenuVerbset()->hide();
    // The right button offers it only between the panel's edge rows.
    for (int y : {0, bar->height() - 1}) {
        QTest::mouseClick(bar, Qt::RightButton, {}, QPoint(set, y));
        EXPECT_FALSE(main->popupMenuVerbset()->isVisible()) << y;
    }
    QTest::mouseClick(bar, Qt::RightButton, {}, QPoint(set, bar->height() / 2));
    EXPECT_TRUE(main->popupMenuVerbset()->isVisible());
    main->popupMenuVerbset()->hide();
}

// Runs down the answer limit and then the time limit. Each counts to zero, empties its panel and
// asks whether to show the statistics.
TEST_F(MainWindowTest, TrainingLimitsCountDownAndEnd)
{
    start();
    // A limit is held both as a number and as text, and both are set here. Wrong stays at 0, which
    // means no limit and leaves panel 5 empty.
    changeProgramSettings([](TSettings& s) {
        s.Limits.Answers = 1;
        s.Limits.AnswersText = QStringLiteral("1");
        s.Limits.Wrong = 0;
    });
    main->procShowLimits();
    EXPECT_EQ(panel(3), " remain.verbs: 1");
    EXPECT_EQ(panel(5), "");
    messages.clear();
    main->procCountDownLimit(2);   // no wrong-answer limit: nothing counted
    EXPECT_EQ(messages.count(), 0);
    // The reply has to be ready before the call that asks the question.
    messages.answer(MsgResult::No);   // the statistics are not shown
    // Takes the answer limit from 1 to 0, which ends the training at once.
    main->procCountDownLimit(0);
    EXPECT_EQ(panel(3), "");
    EXPECT_EQ(messages.last(), "Training has been finished! - 1 verbs have been checked.\r\rShall the statistics be shown?");

    changeProgramSettings([](TSettings& s) {
        s.Limits.Minutes = 2;
        s.Limits.MinutesText = QStringLiteral("2");
    });
    main->procShowLimits();
    EXPECT_TRUE(main->timerTrainingExpired()->isActive());
    // The timer's handler is called directly, so no minute has to pass: the first call goes from 2
    // to 1, the second from 1 to 0, and that one stops the timer.
    main->TimerTrainingExpiredTimer();
    EXPECT_EQ(panel(6), " remain.minutes: 1");
    messages.answer(MsgResult::No);
    main->TimerTrainingExpiredTimer();
    EXPECT_EQ(panel(6), "");
    EXPECT_FALSE(main->timerTrainingExpired()->isActive());
    // The message names the 2 minutes that were set, not what is left of them.
    EXPECT_EQ(messages.last(), "The training-session (2 minute(s)) has expired!\r\rShall the statistics be shown?");
}

// Records the help requests instead of opening a viewer, and checks the contents command, a verb
// table that is present and one that is missing.
TEST_F(MainWindowTest, HelpCommandsAndVerbTables)
{
    struct Request {
        QString file;
        quint32 command;
        qintptr data;
    };
    std::vector<Request> requests;
    setHtmlHelpFunction([&requests](QWidget*, const QString& file, quint32 command, qintptr data) {
        requests.push_back({file, command, data});
    });
    start();
    const QString programHelp = applicationHelpFile();
    EXPECT_TRUE(programHelp.endsWith("Flexoro_Help.chm"));
    act("MHelp_Contents")->trigger();
    // Stops the test if the request did not come, because the next checks read that element.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].file, programHelp);
    EXPECT_EQ(requests[0].command, 0x01u);

    // A verb table that is there opens at its start page; the program help
    // file is back afterwards. A missing one is reported.
    programState().VerbtableExists[lgLat] = true;
    act("MTable_Lat")->trigger();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].file, programState().VerbtablePaths[lgLat]);
    // The table was opened under its own file, yet the program's help file has to be in force
    // again for the next help command.
    EXPECT_EQ(applicationHelpFile(), programHelp);
    programState().VerbtableExists[lgDut] = false;
    act("MTable_Dut")->trigger();
    // The count stays at 2: a missing table is reported and nothing is opened.
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_TRUE(messages.last().startsWith("The Dutch verb table couldn't be loaded.\r\rPlease check the following file:\r"));
    EXPECT_TRUE(messages.last().endsWith("\r\rRe-install Flexoro if necessary."));
    // The function holds a reference to the local list, so it is taken out before the list goes
    // out of scope.
    setHtmlHelpFunction({});
}

// The row number 999 leads to no verb, so the command has to ask first. Cancel opens nothing; OK
// opens the table all the same.
TEST_F(MainWindowTest, VerbTableOfTheQuestionChecksItsRow)
{
    std::vector<QString> files;
    setHtmlHelpFunction([&files](QWidget*, const QString& file, quint32, qintptr) { files.push_back(file); });
    start();
    new FakeModule(main.get(), miTraining1 - 1);
    programState().ActiveModule = miTraining1;
    act("NextVerbAll")->setEnabled(true);   // a training is running
    programState().VerbtableExists[lgIta] = true;
    programState().CurrentVerbtable = programState().VerbtablePaths[lgIta];
    const QString programHelp = applicationHelpFile();
    session().Question.VerbIndex[tkTraining1] = 999;   // beyond the loaded set
    messages.answer(MsgResult::Cancel);
    act("MTable_ShowVerb")->setEnabled(true);
    main->MTable_ShowVerbClick();
    // The quotes are empty because there is no verb at the asked row.
    EXPECT_EQ(messages.last(), "Couldn't conjugate the verb ''!\rShall the verbtable be loaded anyhow?");
    EXPECT_TRUE(files.empty());
    EXPECT_EQ(applicationHelpFile(), programHelp);
    // OK opens the start topic of the training language's table.
    messages.answer(MsgResult::OK);
    main->MTable_ShowVerbClick();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], programState().VerbtablePaths[lgIta]);
    setHtmlHelpFunction({});
}

// The options dialog is replaced by a function that only writes to the store. What the program
// knows afterwards it must have read back from there.
TEST_F(MainWindowTest, OptionsCommandBringsTheProgramInLineWithTheStore)
{
    start();
    sessionCardBox().CardCounters[0] = QStringLiteral("8");
    markCardBoxChanged(sessionCardBox());
    // The dialog changes the training language and the French verb set.
    main->setDialogRunner(MainDialog::Options, [](TMainServices*) {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(optionKey(), true));
        // The training language is stored under its German name, while the key for its settings,
        // opened below, uses the English one.
        reg.WriteString(QStringLiteral("Language2"), QStringLiteral("Französisch"));
        reg.CloseKey();
        ASSERT_TRUE(reg.OpenKey(optionSubKey(QStringLiteral("French")), true));
        reg.WriteString(QStringLiteral("Verbset"), QStringLiteral("Example_Verbs_All"));
        reg.CloseKey();
    });
    ASSERT_TRUE(act("MExtras_Options")->isEnabled());
    act("MExtras_Options")->trigger();
    EXPECT_EQ(trainingLanguage(), lgFra);
    EXPECT_EQ(programState().CurrentVerbtable, programState().VerbtablePaths[lgFra]);
    // The Italian card box went back to its section before the switch.
    EXPECT_TRUE(readText(dataPath(QStringLiteral("flexoro_statistics.ini"))).contains("[Statistik It]\nparlare, 8"));
    // Without a training window the status bar follows at once.
    EXPECT_EQ(panel(0), " English => French");
    EXPECT_EQ(panel(2), " example verbs (all)  (1)");
    // The French set was changed in the store only, so this verb shows that the set was loaded
    // anew for the new language.
    EXPECT_EQ(sessionVerbSet().TrainingVerbs, QStringList{"manger"});
}

TEST_F(MainWindowTest, CardBoxDialogLeftUnsavedKeepsTheSelectionMode)
{
    start();
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smOneBox; });
    main->setDialogRunner(MainDialog::CardBox, [](TMainServices*) { changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smUnsaved; }); });
    QList<TDataChange> heard;
    // Declared after the list it fills, so at the end of the test it is destroyed first and never
    // writes to a list that is gone.
    const TChangeSubscription listener([&heard](TDataChange what) { heard << what; });
    act("MModules_Stat2")->trigger();
    EXPECT_EQ(cardBoxSettings().SelectionMode, int(smOneBox));
    // The training windows reload at their next activation.
    EXPECT_EQ(heard, QList<TDataChange>{TDataChange::Options});
    // Lets pending work finish while the window and the listener still exist.
    settle();
}

TEST_F(MainWindowTest, TipWithoutStatisticsExplainsWhy)
{
    start();
    messages.clear();
    act("MExtras_tipp")->trigger();
    EXPECT_EQ(messages.last(), "No statistical data are available yet for language Italian.\rThe training-hint cannot be shown.");
}

TEST_F(MainWindowTest, HomepageTriesTheBrowsersInTurn)
{
    start();
    changeProgramSettings([](TSettings& s) {
        // Clears the other browser paths first, so the three set below are the ones that can be
        // tried.
        s.Browsers = TBrowserPaths{};
        s.Browsers.Default = QStringLiteral("/usr/bin/xdg-open");
        s.Browsers.Chrome = QStringLiteral("/usr/bin/chromium");
        s.Browsers.Firefox = QStringLiteral("/usr/bin/firefox");
    });
    QStringList tried;
    bool firefoxWorks = true;
    // Stands in for starting a program: it notes the path and returns whether the start worked. As
    // long as firefoxWorks is true, just the path ending in "firefox" succeeds, which is the
    // third.
    setProgramStarter([&](const QString& program, const QStringList& args) {
        tried << program;
        EXPECT_EQ(args, QStringList{TFormMain::homepageAddress()});
        return firefoxWorks && program.endsWith("firefox");
    });
    messages.clear();
    act("MHelp_Homepage")->trigger();
    // The two failed starts are passed over silently; a message comes only when no browser could
    // be started, as in the second part.
    EXPECT_EQ(tried, (QStringList{"/usr/bin/xdg-open", "/usr/bin/chromium", "/usr/bin/firefox"}));
    EXPECT_EQ(messages.count(), 0);
    firefoxWorks = false;
    act("MHelp_Homepage")->trigger();
    EXPECT_TRUE(messages.last().startsWith("Couldn't find an Internet Browser!\rChecked browsers: xdg-open / Microsoft Edge / "
                                           "Chrome / Chromium / Firefox / Netscape / Opera\r\rThe page "));
    EXPECT_FALSE(messages.last().contains("Internet Explorer"));
    EXPECT_TRUE(messages.last().endsWith(TFormMain::homepageAddress() + "."));
}

} // namespace
