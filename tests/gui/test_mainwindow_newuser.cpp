// What a new user ran into: keyboard access, panel widths, file dialogs,
// recent files, the data folder going away or not being writable, the
// start-up's store writes, cursor and messages.
#include "mainwindow_fixture.h"

#include "appcore/program.h"
#include "appcore/routines.h"
#include "appcore/settings.h"
#include "appcore/startup.h"
#include "appcore/settings.h"
#include "statistics/store/statfile.h"
#include "mainwindow/application.h"
#include "platform/busy.h"
#include "platform/paths.h"
#include "tables/gui/formkonjugieren.h"
#include "training/core/traininghooks.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QWindow>

namespace {

const char* const Codes = "[Options]\r\nLang1 = de\r\nLang2 = du\r\nLang3 = en\r\nLang4 = fr\r\nLang5 = it\r\nLang6 = po\r\n"
                          "Lang7 = sp\r\nLang8 = lt\r\n";

// A verb file whose first set has `rows` rows.
QString bigVerbFile(int rows)
{
    QString text = QString::fromUtf8(Codes) + QStringLiteral("[Verbset_1]\r\n");
    for (int i = 0; i < rows; ++i)
        text += QStringLiteral("g%1 = d%1 = e%1 = f%1 = parlare%1 = p%1 = s%1 = l%1\r\n").arg(i);
    return text + QStringLiteral("[Verbset_2]\r\na = b = c = d = e = f = g = h\r\n");
}

class NewUser : public MainWindowTest {
protected:
    void answerDialogs(QStringList names)
    {
        setFileNameChooser([this, names](FileDialogKind, const QString&, const QString&, const QString& preset) mutable {
            presets << preset;
            return names.isEmpty() ? QString() : names.takeFirst();
        });
    }
    void useVerbFile(const QString& path)
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(optionKey(), true));
        reg.WriteString(QStringLiteral("VerbFile"), path);
        reg.CloseKey();
    }
    int countStartingWith(const QString& start) const
    {
        int n = 0;
        for (const ShownMessage& m : messages.shown()) n += m.text.startsWith(start);
        return n;
    }
    QStringList presets;
};

// Every menu's items (and the menu bar's titles) have accelerators of their
// own, in both UI languages, and the table windows keep clear of them.
TEST_F(NewUser, MenuAcceleratorsAreUniqueInEveryMenu)
{
    for (const char* ui : {"DE", "UK"}) {
        SCOPED_TRACE(ui);
        setUiLanguage(QLatin1String(ui));
        start();
        // The window menu lists the open windows too.
        new FakeModule(main.get(), miTraining1 - 1);
        new FakeModule(main.get(), miTraining2 - 1);
        auto accelerator = [](const QString& text) {
            for (int i = 0; i + 1 < text.size(); ++i) {
                if (text[i] != QLatin1Char('&')) continue;
                if (text[i + 1] == QLatin1Char('&')) { ++i; continue; }
                return text[i + 1].toUpper();
            }
            return QChar();
        };
        std::vector<std::pair<QString, QList<QAction*>>> menus{{QStringLiteral("menu bar"), main->menuBar()->actions()}};
        for (size_t m = 0; m < menus.size(); ++m) {
            QHash<QChar, QString> seen;
            for (QAction* a : menus[m].second) {
                if (a->isSeparator() || !a->isVisible()) continue;
                if (QMenu* sub = a->menu()) {
                    emit sub->aboutToShow();   // as it opens
                    menus.push_back({a->text(), sub->actions()});
                }
                const QChar key = accelerator(a->text());
                if (key.isNull()) continue;
                EXPECT_FALSE(seen.contains(key)) << menus[m].first.toStdString() << ": " << a->text().toStdString()
                                                 << " and " << seen.value(key).toStdString();
                seen.insert(key, a->text());
            }
        }
        EXPECT_GE(menus.size(), 12u);
        // A table window's mnemonics are its own: none is taken by the
        // menu bar, none twice in the window.
        QSet<QChar> menuBar;
        for (QAction* a : main->menuBar()->actions()) menuBar.insert(accelerator(a->text()));
        static const char* const tables[LanguageCount] = {"MModules_ConjGer", "MModules_ConjDut", "MModules_ConjEng",
                                                          "MModules_ConjFra", "MModules_ConjIta", "MModules_ConjPor",
                                                          "MModules_ConjSpa", "MModules_ConjLat"};
        for (TLanguage lang : AllLanguages) {
            main->action(QLatin1String(tables[lang]))->trigger();
            TFormKonjugieren* w = formKonjugieren(lang);
            ASSERT_NE(w, nullptr);
            QHash<QChar, QString> seen;
            auto check = [&](const QString& text) {
                const QChar key = accelerator(text);
                if (key.isNull()) return;
                EXPECT_FALSE(menuBar.contains(key)) << w->windowTitle().toStdString() << ": " << text.toStdString();
                EXPECT_FALSE(seen.contains(key)) << w->windowTitle().toStdString() << ": " << text.toStdString() << " and "
                                                 << seen.value(key).toStdString();
                seen.insert(key, text);
            };
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) check(b->text());
            for (QLabel* l : w->findChildren<QLabel*>())
                if (l->buddy()) check(l->text());
            for (QGroupBox* g : w->findChildren<QGroupBox*>()) check(g->title());
            EXPECT_FALSE(seen.isEmpty());
            w->parentWidget()->close();
            QApplication::processEvents();
        }
        main->close();
        main.reset();
    }
}

TEST_F(NewUser, VerbSetIsChosenFromTheExtrasMenu)
{
    start();
    auto* menu = main->findChild<QMenu*>(QStringLiteral("MExtras"));
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();   // opened
    QMenu* sets = nullptr;
    for (QAction* a : menu->actions())
        if (a->menu() && a->menu() == main->popupMenuVerbset()) sets = a->menu();
    ASSERT_NE(sets, nullptr);
    EXPECT_EQ(sets->title(), "Choose &verbset");
    sets->findChild<QAction*>(QStringLiteral("exampleVerbsAll"))->trigger();
    EXPECT_EQ(currentVerbset(), "example verbs (all)");
    settle();
    EXPECT_EQ(panel(2), " example verbs (all)  (1)");
}

TEST_F(NewUser, StatusPanelsHoldTheirLongestTexts)
{
    for (const char* ui : {"DE", "UK"}) {
        SCOPED_TRACE(ui);
        setUiLanguage(QLatin1String(ui));
        start();
        const TStatusPanels* bar = main->statusBar1();
        const std::array<QStringList, 8> longest = statusPanelLongestTexts();
        for (int p = 0; p < 8; ++p)
            for (const QString& text : longest[p]) EXPECT_TRUE(bar->textFits(p, text)) << p << " " << text.toStdString();
        // The largest limits, as the panels show them.
        changeProgramSettings([](TSettings& s) {
            s.Limits.Answers = s.Limits.Correct = s.Limits.Wrong = MaxLimitCount;
            s.Limits.Minutes = MaxLimitMinutes;
        });
        main->procShowLimits();
        for (int p = 3; p <= 6; ++p) EXPECT_TRUE(bar->textFits(p, panel(p))) << panel(p).toStdString();
        EXPECT_TRUE(panel(3).endsWith("1000"));
        EXPECT_TRUE(panel(6).endsWith("600"));
        changeProgramSettings([](TSettings& s) { s.Limits = TTrainingLimits{}; });
        main->procShowLimits();
        // The click on the set panel finds it where it is drawn.
        EXPECT_EQ(bar->panelAt(bar->panelWidth(0) + bar->panelWidth(1)), 2);
        main->close();
        main.reset();
    }
}

TEST_F(NewUser, NewFileNameAndDialogFolderFollowTheUser)
{
    start();
    // The proposed name of a new file is in the UI language.
    answerDialogs({});
    act("MFile_NewFile")->trigger();
    EXPECT_EQ(presets.last(), "flexoro_verbs_new.ini");
    main->close();
    main.reset();
    setUiLanguage(QStringLiteral("DE"));
    start();
    act("MFile_NewFile")->trigger();
    EXPECT_EQ(presets.last(), "flexoro_verbs_neu.ini");

    // Dialogs open in the current verb file's folder, else the data folder.
    const QString elsewhere = env.path(QStringLiteral("mine/verbs.ini"));
    env.writeFile(QStringLiteral("mine/verbs.ini"), QString::fromUtf8(FixtureVerbFile));
    struct Case {
        QString verbFile;
        QString preset;
        QString expected;
    };
    const Case cases[] = {
        {elsewhere, QStringLiteral("new.ini"), env.path(QStringLiteral("mine/new.ini"))},
        {elsewhere, QString(), env.path(QStringLiteral("mine"))},
        {env.path(QStringLiteral("gone/verbs.ini")), QStringLiteral("new.ini"), programPaths().ExeDir + QStringLiteral("/new.ini")},
        {QString(), QString(), programPaths().ExeDir},
        {elsewhere, QStringLiteral("/abs/x.ini"), QStringLiteral("/abs/x.ini")},
    };
    for (const Case& c : cases) {
        setVerbFilePath(c.verbFile);
        EXPECT_EQ(fileDialogStart(c.preset), c.expected) << c.verbFile.toStdString() << " " << c.preset.toStdString();
    }
    setVerbFilePath(dataPath(QStringLiteral("flexoro_verbs.ini")));
}

TEST_F(NewUser, WindowMenuRestoresAMinimizedWindow)
{
    start();
    auto* first = new FakeModule(main.get(), miTraining1 - 1);
    new FakeModule(main.get(), miTraining2 - 1);
    QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(first->parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->showMinimized();
    ASSERT_TRUE(sub->isMinimized());
    auto* menu = main->findChild<QMenu*>(QStringLiteral("MWindow"));
    emit menu->aboutToShow();
    QAction* item = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().startsWith("&1 ")) item = a;
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_FALSE(sub->isMinimized());
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), sub);
}

TEST_F(NewUser, ReopenedFileMovesToTheTopOfTheRecentList)
{
    start();
    const QString a = env.path(QStringLiteral("a.ini"));
    const QString b = env.path(QStringLiteral("b.ini"));
    env.writeFile(QStringLiteral("a.ini"), QString::fromUtf8(FixtureVerbFile));
    env.writeFile(QStringLiteral("b.ini"), QString::fromUtf8(FixtureVerbFile));
    answerDialogs({a, b});
    act("MFile_LoadFile")->trigger();
    settle();
    act("MFile_LoadFile")->trigger();
    settle();
    ASSERT_EQ(recentFiles()[0], b);
    act("MFile_RecFile2")->trigger();   // a
    settle();
    EXPECT_EQ(recentFiles()[0], a);
    EXPECT_EQ(recentFiles()[1], b);
    EXPECT_EQ(act("MFile_RecFile1")->text(), "&1  " + a);
    EXPECT_EQ(storedString(optionSubKey(QStringLiteral("MRU List")), QStringLiteral("File1")), a);
}

TEST_F(NewUser, DataFolderRemovedWhileRunning)
{
    start();
    const QString other = env.path(QStringLiteral("other.ini"));
    env.writeFile(QStringLiteral("other.ini"), QString::fromUtf8(FixtureVerbFile));
    answerDialogs({other});
    act("MFile_LoadFile")->trigger();
    settle();
    sessionCardBox().CardCounters[0] = QStringLiteral("7");
    markCardBoxChanged(sessionCardBox());
    ASSERT_TRUE(QDir(programPaths().ExeDir).removeRecursively());

    // The default file comes back from the pristine set; the card box of
    // the training language goes into a restored statistics file.
    messages.clear();
    act("MFile_LoadDefFile")->trigger();   // Yes
    EXPECT_EQ(verbFilePath(), dataPath(QStringLiteral("flexoro_verbs.ini")));
    EXPECT_EQ(messages.last(), "The verbfile has been loaded.\r" + verbFilePath());
    EXPECT_EQ(countStartingWith(QStringLiteral("Error when")), 0);
    EXPECT_TRUE(readText(dataPath(QStringLiteral("flexoro_statistics.ini"))).contains("parlare, 7"));
    settle();

    // A recent file that is gone is reported as missing and leaves the list.
    QFile::remove(other);
    ASSERT_EQ(recentFiles()[1], other);
    messages.clear();
    act("MFile_RecFile2")->trigger();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last(), "The verbfile\r" + funcShortenPath(other) +
                                   "\rcouldn't be found.\r\rIt is removed from the list of recently used verbfiles.");
    EXPECT_FALSE(recentFiles().at(1) == other || recentFiles().at(0) == other);
    EXPECT_EQ(verbFilePath(), dataPath(QStringLiteral("flexoro_verbs.ini")));
    EXPECT_FALSE(act("MFile_RecFile2")->isVisible());

    // A statistics file that really cannot be written: one box for the run
    // of commands, naming the file; the exit says what it loses (the close
    // goes on: the box is answered with Close anyway).
    env.writeFile(QStringLiteral("blocker"), QStringLiteral("x"));
    setStatFilePath(env.path(QStringLiteral("blocker/stats.ini")));
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smSchedule; });
    markCardBoxChanged(sessionCardBox());   // something to store
    messages.clear();
    answerDialogs({});
    act("MFile_NewFile")->trigger();
    act("MFile_NewFile")->trigger();
    main->close();
    EXPECT_EQ(countStartingWith(QStringLiteral("Error when loading the statistics-file:\r") + funcShortenPath(statFilePath())), 1);
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.shown().back().buttons, mbRetryCloseAnyway);
    EXPECT_TRUE(messages.last().contains(funcShortenPath(statFilePath()))) << messages.last().toStdString();
}

// The settings folder made read-only while the program runs (as a normal
// user finds it): the answers counted are held as on a full disk, and the
// close names the store with what it holds and why (the folder, in the UI
// language) with Retry and Close anyway; the file is not touched.
TEST_F(NewUser, AReadOnlySettingsFolderIsToldAtTheCloseAsAFullDiskIs)
{
    for (const char* ui : {"UK", "DE"}) {
        SCOPED_TRACE(ui);
        setUiLanguage(QLatin1String(ui));
        programState().UiLanguageRequest = true;
        procDetectMenuLanguage();
        start();
        settle();
        const QString folder = QFileInfo(registryFilePath(RegRoot::CurrentUser)).absolutePath();
        const QByteArray before = env.readBytes(QStringLiteral("config/flexoro/registry.reg"));
        const ChildRun run = runAsUserWithoutRights(env, [&](MessageRecorder& boxes) {
            if (!setMode(folder, 0555)) return QStringList{QStringLiteral("no chmod")};
            trainingHooks().countAnswer(lgIta, 0, 0, true);
            trainingHooks().countAnswer(lgIta, 0, 0, false);
            boxes.answer(MsgResult::Retry);        // the folder is still read-only: asked again
            boxes.answer(MsgResult::CloseAnyway);
            main->close();
            QFile file(registryFilePath(RegRoot::CurrentUser));
            return QStringList{QString::number(main->isVisible()),
                               QString::number(file.open(QIODevice::ReadOnly) && file.readAll() == before)};
        });
        EXPECT_EQ(run.notes, (QStringList{"0", "1"}));
        ASSERT_EQ(run.boxes.size(), 2) << run.boxes.join(QLatin1String("\n---\n")).toStdString();
        const QString store = funcShortenPath(folder + QStringLiteral("/registry.reg"));
        const QString expected =
            uiGerman() ? "Flexoro konnte diese Änderungen nicht speichern; sie gehen verloren, wenn Flexoro jetzt beendet wird:\r\r" +
                             store + "\r   die Optionen und die Antwortzähler\r\rIm Ordner " + folder + " fehlen die Schreibrechte."
                       : "Flexoro could not save these changes; they are lost if Flexoro closes now:\r\r" + store +
                             "\r   the options and the answer counters\r\rThe folder " + folder + " is not writable.";
        for (const QString& box : run.boxes) EXPECT_TRUE(box.startsWith(expected)) << box.toStdString();
        EXPECT_EQ(env.readBytes(QStringLiteral("config/flexoro/registry.reg")), before);
        main.reset();
    }
}

// The data folder made read-only while the program runs: what the close
// tells of the statistics file names the folder to make writable (in the UI
// language), not the file's write protection.
TEST_F(NewUser, AReadOnlyDataFolderIsNamedAtTheClose)
{
    for (const char* ui : {"UK", "DE"}) {
        SCOPED_TRACE(ui);
        setUiLanguage(QLatin1String(ui));
        programState().UiLanguageRequest = true;
        procDetectMenuLanguage();
        start();
        settle();
        const QString folder = QFileInfo(statFilePath()).absolutePath();
        const ChildRun run = runAsUserWithoutRights(env, [&](MessageRecorder& boxes) {
            if (!setMode(folder, 0555)) return QStringList{QStringLiteral("no chmod")};
            changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smSchedule; });
            markCardBoxChanged(sessionCardBox());   // something to store
            boxes.answer(MsgResult::CloseAnyway);
            main->close();
            return QStringList{QString::number(main->isVisible())};
        });
        EXPECT_EQ(run.notes, QStringList{QStringLiteral("0")});
        ASSERT_FALSE(run.boxes.isEmpty());
        for (const QString& box : run.boxes) {
            EXPECT_TRUE(box.contains(funcShortenPath(statFilePath()))) << box.toStdString();
            // The failed save's advice, or the close's box.
            EXPECT_TRUE(box.contains(uiGerman() ? "dass der Ordner\r" + folder + "\rnicht schreibgeschützt ist"
                                                : "that the folder\r" + folder + "\ris not write-protected") ||
                        box.contains(uiGerman() ? "Machen Sie den Ordner " + folder + " beschreibbar"
                                                : "Make the folder " + folder + " writable"))
                << box.toStdString();
            for (const char* file : {"dass die Datei nicht", "that the file is not", "Dateien beschreibbar", "files writable"})
                EXPECT_FALSE(box.contains(QLatin1String(file))) << box.toStdString();
        }
        main.reset();
    }
}

TEST_F(NewUser, UnwritableDataFolderGivesOneMessageAndStarts)
{
    for (const char* ui : {"DE", "UK"}) {
        SCOPED_TRACE(ui);
        setUiLanguage(QLatin1String(ui));
        programState().UiLanguageRequest = true;
        procDetectMenuLanguage();
        env.writeFile(QStringLiteral("blocker"), QStringLiteral("x"));
        const QString saved = programPaths().ExeDir;
        env.setDataDir(env.path(QStringLiteral("blocker/flexoro")));
        {
            // A fresh user: the defaults point into the data folder.
            TRegistry reg;
            ASSERT_TRUE(reg.OpenKey(optionKey(), true));
            reg.DeleteValue(QStringLiteral("VerbFile"));
            reg.DeleteValue(QStringLiteral("StatFile"));
            reg.CloseKey();
        }
        messages.clear();
        procPrepareIniFiles();
        start();
        QStringList shown;
        for (const ShownMessage& m : messages.shown())
            if (!m.text.startsWith(QLatin1String("Flexoro - Bildschirm")) && !m.text.startsWith(QLatin1String("Flexoro - Screen")))
                shown << m.text;
        ASSERT_EQ(shown.size(), 1) << shown.join(QLatin1String("\n---\n")).toStdString();
        const QString text = shown[0];
        const QString blocker = env.path(QStringLiteral("blocker"));
        EXPECT_EQ(text, uiGerman() ? "In den Datenordner\r\r\"" + programPaths().ExeDir + "\"\r\rkönnen keine Dateien geschrieben werden: \"" +
                                       blocker + "\" ist eine Datei, kein Ordner.\r\r"
                                       "Flexoro läuft mit den Standardeinstellungen, kann aber nichts speichern.\r\r"
                                       "Bitte benennen Sie die Datei um oder verschieben Sie sie; Flexoro legt den Ordner dann beim "
                                       "nächsten Start an."
                                 : "The data folder\r\r\"" + programPaths().ExeDir + "\"\r\rcannot be written: \"" + blocker +
                                       "\" is a file, not a folder.\r\rFlexoro runs with its default settings but cannot save anything."
                                       "\r\rPlease rename or move that file; Flexoro then makes the folder at its next start.");
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(panel(1), uiGerman() ? "keine Verbdatei geladen" : "no verbfile loaded");
        main->close();
        main.reset();
        setProgramPaths({saved});
    }
}

TEST_F(NewUser, StartWritesTheStoreOnceWithoutBusyCursor)
{
    // An empty store apart from the UI language and the tip switch.
    static int busy = 0;
    BusyCursor::setHooks([] { ++busy; }, [] {});
    busy = 0;
    const int before = registryFileWrites();
    start();
    EXPECT_EQ(registryFileWrites() - before, 1);
    EXPECT_EQ(busy, 0);
    // The defaults did reach the file.
    resetRegistryCache();
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(optionSubKey(QStringLiteral("German"))));
    EXPECT_TRUE(reg.ValueExists(QStringLiteral("Person")));
    reg.CloseKey();
    // A load the user asks for shows the cursor.
    answerDialogs({dataPath(QStringLiteral("flexoro_verbs.ini"))});
    act("MFile_LoadFile")->trigger();
    settle();
    EXPECT_GE(busy, 1);
    BusyCursor::setHooks(nullptr, nullptr);
}

TEST_F(NewUser, OversizedSetIsReportedOnceTheWindowIsUp)
{
    env.writeFile(QStringLiteral("big.ini"), bigVerbFile(1001));
    useVerbFile(env.path(QStringLiteral("big.ini")));
    bool windowUp = false;
    QString setPanel;
    const MessageHandler recorder = setMessageHandler({});
    setMessageHandler([&](MsgType t, const QString& text, MsgButtons b, int help) {
        if (text.contains(QLatin1String("Maximum number of verbs (1000)"))) {
            windowUp = main && main->isVisible() && main->windowHandle() && main->windowHandle()->isExposed();
            setPanel = panel(2);
        }
        return recorder(t, text, b, help);
    });
    start();
    setMessageHandler(recorder);
    EXPECT_EQ(countStartingWith(QStringLiteral("File ")), 1);
    EXPECT_TRUE(windowUp);
    EXPECT_EQ(setPanel, " verbset 1  (1000)");
    EXPECT_EQ(sessionVerbSet().VerbRowCount, 1000);
}

TEST_F(NewUser, QtTextsAreGermanInTheGermanUi)
{
    setUiGerman(true);
    if (!installQtTranslations()) GTEST_SKIP() << "Qt's translations are not installed";
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), "Abbrechen");
    setUiGerman(false);
    EXPECT_FALSE(installQtTranslations());
    QDialogButtonBox english(QDialogButtonBox::Cancel);
    EXPECT_EQ(english.button(QDialogButtonBox::Cancel)->text(), "Cancel");
}

TEST_F(NewUser, ToolBarRowsAreKeptWhenABarIsHidden)
{
    struct Layout {
        int ids[3];
        int breaks[3];
    };
    const Layout layouts[] = {
        {{0, 1, 2}, {0, 1, 1}},   // one bar per row
        {{2, 0, 1}, {0, 0, 1}},   // training and edit on the first row
        {{1, 2, 0}, {0, 1, 0}},   // modules alone, then training and edit
    };
    static const char* const toggles[3] = {"MEdit_SBDefault", "MEdit_SBModules", "MEdit_SBTraining"};
    // Each bar's row and its place in the row, as drawn.
    auto arrangement = [this] {
        std::array<std::pair<int, int>, 3> places;
        for (int id = 0; id < 3; ++id) places[id] = {main->toolBar(id)->y(), main->toolBar(id)->x()};
        std::array<int, 3> rank{};
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) rank[a] += places[b] < places[a];
        std::array<int, 6> shape{};
        for (int id = 0; id < 3; ++id) {
            shape[id] = rank[id];
            int row = 0;
            for (int b = 0; b < 3; ++b) row += places[b].first < places[id].first && b != id ? 1 : 0;
            shape[3 + id] = row;
        }
        return shape;
    };
    for (const Layout& l : layouts) {
        for (int hidden = 0; hidden < 3; ++hidden) {
            SCOPED_TRACE(testing::Message() << l.ids[0] << l.ids[1] << l.ids[2] << " hide " << hidden);
            for (int p = 0; p < 3; ++p) {
                TRegistry reg;
                ASSERT_TRUE(reg.OpenKey(optionKey(), true));
                reg.WriteBinaryData(QStringLiteral("SymbBar%1ID").arg(p + 1), storeBytes(uint32_t(l.ids[p]), 1));
                reg.WriteBinaryData(QStringLiteral("SymbBar%1Break").arg(p + 1), storeBytes(uint32_t(l.breaks[p]), 1));
                reg.WriteBinaryData(QStringLiteral("SymbolBars"), storeBytes(7, 1));
            }
            start();
            const auto before = arrangement();
            act(toggles[hidden])->trigger();
            ASSERT_FALSE(main->toolBar(hidden)->isVisible());
            restart();
            ASSERT_FALSE(main->toolBar(hidden)->isVisible());
            act(toggles[hidden])->trigger();
            QTest::qWait(5);
            EXPECT_EQ(arrangement(), before);
            main->close();
            main.reset();
        }
    }

    // A bar the user moved beside another, then hid, comes back there.
    for (int p = 0; p < 3; ++p) {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(optionKey(), true));
        reg.WriteBinaryData(QStringLiteral("SymbBar%1ID").arg(p + 1), storeBytes(uint32_t(p), 1));
        reg.WriteBinaryData(QStringLiteral("SymbBar%1Break").arg(p + 1), storeBytes(p > 0 ? 1 : 0, 1));
    }
    start();
    QToolBar* training = main->toolBar(2);
    main->insertToolBar(main->toolBar(0), training);   // as a drag onto the edit bar's row does
    training->show();
    QTest::qWait(5);
    ASSERT_EQ(training->y(), main->toolBar(0)->y());
    const auto moved = arrangement();
    act("MEdit_SBTraining")->trigger();
    restart();
    act("MEdit_SBTraining")->trigger();
    QTest::qWait(5);
    EXPECT_EQ(arrangement(), moved);
}

} // namespace
