// The main window's file commands: new, load (and its check), default file,
// recent files and save as, with their messages.
#include "mainwindow_fixture.h"

#include "appcore/optionstore.h"
#include "appcore/settings.h"
#include "statistics/store/statfile.h"
#include "verbfiles/core/dataexchange.h"
#include "verbfiles/core/favorites.h"
#include "verbfiles/gui/verbfiledialogs.h"

#include <QApplication>
#include <QListWidget>

namespace {

const char* const Codes = "[Options]\r\nLang1 = de\r\nLang2 = du\r\nLang3 = en\r\nLang4 = fr\r\nLang5 = it\r\nLang6 = po\r\n"
                          "Lang7 = sp\r\nLang8 = lt\r\n";

class FileCommands : public MainWindowTest {
protected:
    // The chooser answers with the queued names and records the titles.
    void answerDialogs(QStringList names)
    {
        setFileNameChooser([this, names](FileDialogKind, const QString& title, const QString&, const QString& preset) mutable {
            dialogTitles << title;
            dialogPresets << preset;
            return names.isEmpty() ? QString() : names.takeFirst();
        });
    }
    QString fixture(const QString& name, const QString& text)
    {
        env.writeFile(name, text);
        return env.path(name);
    }
    QStringList dialogTitles, dialogPresets;
};

TEST_F(FileCommands, LoadChecksTheFileBeforeItBecomesCurrent)
{
    struct Case {
        const char* name;
        QString text;        // null: no such file
        bool accepted;
        const char* messageStart;
    };
    const QString stat = QString::fromUtf8(FixtureStatFile);
    const Case cases[] = {
        {"good.ini", QString::fromUtf8(FixtureVerbFile), true, "The verbfile has been loaded.\r"},
        {"sprache.ini",
         QStringLiteral("[Optionen]\r\nSprache1 = de\r\nSprache2 = du\r\nSprache3 = en\r\nSprache4 = fr\r\nSprache5 = it\r\n"
                        "Sprache6 = po\r\nSprache7 = sp\r\nSprache8 = lt\r\n[default Verben]\r\nx = y\r\n"),
         true, "The verbfile has been loaded.\r"},
        {"missing.ini", QString(), false, "The indicated verbfile couldn't be loaded:\r"},
        {"empty.ini", QStringLiteral(""), false, "The indicated file does not contain Flexoro-Data."},
        {"statistics.ini", stat, false, "Verbfile: "},
        {"onlyset4.ini", QString::fromUtf8(Codes) + QStringLiteral("[Verbset_4]\r\na = b\r\n[Example_Verbs_2]\r\n"), false,
         "Verbfile: "},
        {"nolang3.ini", QString::fromUtf8(Codes).replace("Lang3 = en", "Lang3 =") + QStringLiteral("[Verbset_1]\r\n"), false,
         "Verbfile: "},
        // Complete, but the columns cannot be told apart: refused, never announced.
        {"twice.ini", QString::fromUtf8(Codes).replace("Lang8 = lt", "Lang8 = de") + QStringLiteral("[Verbset_1]\r\n"), false,
         "Verbfile: "},
        {"unknown.ini", QString::fromUtf8(Codes).replace("Lang3 = en", "Lang3 = xx") + QStringLiteral("[Verbset_1]\r\n"),
         false, "Verbfile: "},
    };
    start();
    const QString before = verbFilePath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString recentBefore = recentFiles()[0];
        const auto storedBefore = storedString(optionKey(), QStringLiteral("VerbFile"));
        const QString path = c.text.isNull() ? env.path(QLatin1String(c.name)) : fixture(QLatin1String(c.name), c.text);
        setVerbFilePath(before);
        messages.clear();
        answerDialogs({path});
        act("MFile_LoadFile")->trigger();
        ASSERT_EQ(messages.count(), 1);
        EXPECT_TRUE(messages.last().startsWith(QLatin1String(c.messageStart))) << messages.last().toStdString();
        EXPECT_EQ(verbFilePath(), c.accepted ? path : before);
        if (c.accepted) {
            EXPECT_EQ(messages.last(), "The verbfile has been loaded.\r" + path);
            EXPECT_EQ(recentFiles()[0], path);
            EXPECT_EQ(storedString(optionKey(), QStringLiteral("VerbFile")), path);
        } else {
            EXPECT_EQ(recentFiles()[0], recentBefore);
            EXPECT_EQ(storedString(optionKey(), QStringLiteral("VerbFile")), storedBefore);
            if (QLatin1String(c.name) == QLatin1String("twice.ini") || QLatin1String(c.name) == QLatin1String("unknown.ini")) {
                EXPECT_TRUE(messages.last().contains("The language codes of the columns (Lang1 to Lang8 in section [Options]) "
                                                     "must name each of the eight languages exactly once"));
            } else if (QLatin1String(c.messageStart) == QLatin1String("Verbfile: ")) {
                EXPECT_TRUE(messages.last().contains("The indicated file contains none or incomplete Flexoro data."));
            }
        }
        settle();
    }
    EXPECT_EQ(dialogTitles.first(), "Open verbfile");
}

TEST_F(FileCommands, LoadStoresTheCardBoxAndReloadsTheStatusBar)
{
    start();
    sessionCardBox().CardCounters[0] = QStringLiteral("11");
    markCardBoxChanged(sessionCardBox());
    const QString other = fixture(QStringLiteral("other.ini"),
                                  QString::fromUtf8(Codes) + QStringLiteral("[Verbset_1]\r\na = b = c = d = e = f = g = h\r\n"));
    answerDialogs({other});
    act("MFile_LoadFile")->trigger();
    EXPECT_TRUE(readText(dataPath(QStringLiteral("flexoro_statistics.ini"))).contains("parlare, 11"));
    settle();
    EXPECT_EQ(panel(1), "other.ini");
    EXPECT_EQ(panel(2), " verbset 1  (1)");
    EXPECT_EQ(act("MFile_RecFile1")->text(), "&1  " + other);
    EXPECT_TRUE(act("MFile_RecFile2")->isVisible());

    // Cancelling the dialog changes nothing.
    messages.clear();
    answerDialogs({});
    act("MFile_LoadFile")->trigger();
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(verbFilePath(), other);
}

TEST_F(FileCommands, EditorVetoStopsLoadBeforeTheDialog)
{
    start();
    auto* editor = new FakeModule(main.get(), miVerbsets - 1);
    editor->refuseClose = true;
    answerDialogs({fixture(QStringLiteral("x.ini"), QString::fromUtf8(FixtureVerbFile))});
    act("MFile_LoadFile")->trigger();
    EXPECT_TRUE(dialogTitles.isEmpty());
    editor->refuseClose = false;
}

// The favourite chosen in the favourites dialog is loaded after the dialog
// has gone: not when the dialog is left with "back", nor while the verb-set
// editor keeps its changes.
TEST_F(FileCommands, FavouriteChosenInTheDialogIsLoaded)
{
    start();
    const QString favourite = fixture(QStringLiteral("favourite.ini"), QString::fromUtf8(FixtureVerbFile));
    writeFavoritePaths({favourite});
    const QString before = verbFilePath();
    ASSERT_NE(before, favourite);
    // Runs the command; the dialog loads its one row or goes back.
    auto runFavourites = [this](bool load) {
        bool dialogShown = false;
        QTimer::singleShot(0, [&dialogShown, load] {
            auto* dialog = qobject_cast<TFormFavorites*>(QApplication::activeModalWidget());
            dialogShown = dialog != nullptr;
            if (!dialog) return;
            if (!load) {
                dialog->reject();
                return;
            }
            dialog->findChild<QListWidget*>(QStringLiteral("ListBox1"))->setCurrentRow(0);
            dialog->Button1Click();
        });
        act("MFile_Favorites")->trigger();
        return dialogShown;
    };
    ASSERT_TRUE(act("MFile_Favorites")->isEnabled());
    ASSERT_TRUE(runFavourites(false));
    EXPECT_EQ(verbFilePath(), before);

    auto* editor = new FakeModule(main.get(), miVerbsets - 1);
    editor->refuseClose = true;
    ASSERT_TRUE(runFavourites(true));
    EXPECT_EQ(verbFilePath(), before);

    editor->refuseClose = false;
    ASSERT_TRUE(runFavourites(true));
    EXPECT_EQ(verbFilePath(), favourite);
    EXPECT_EQ(main->findChild<TFormFavorites*>(), nullptr);
    settle();
}

TEST_F(FileCommands, DefaultFileAndRecentFiles)
{
    start();
    // Already current (in other letter case): only the information.
    setVerbFilePath(verbFilePath().toUpper());
    messages.clear();
    act("MFile_LoadDefFile")->trigger();
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last(), "The Flexoro default verbfile (flexoro_verbs.ini) is already loaded.");

    const QString other = fixture(QStringLiteral("recent.ini"), QString::fromUtf8(FixtureVerbFile));
    setVerbFilePath(other);
    messages.clear();
    messages.answer(MsgResult::No);
    act("MFile_LoadDefFile")->trigger();
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(verbFilePath(), other);
    act("MFile_LoadDefFile")->trigger();   // Yes
    EXPECT_EQ(verbFilePath(), dataPath(QStringLiteral("flexoro_verbs.ini")));
    settle();

    // A recent file is loaded by its menu item.
    changeProgramSettings([&](TSettings& settings) { settings.RecentFiles[1] = other; });
    main->procShowRecentFiles();
    ASSERT_TRUE(act("MFile_RecFile2")->isVisible());
    act("MFile_RecFile2")->trigger();
    EXPECT_EQ(verbFilePath(), other);
    EXPECT_EQ(messages.last(), "The verbfile has been loaded.\r" + other);
    settle();
}

TEST_F(FileCommands, NewFileWritesTheTemplateAndEmptiesTheSet)
{
    start();
    sessionCardBox().CardCounters[0] = QStringLiteral("5");
    markCardBoxChanged(sessionCardBox());
    // Cancel: nothing but the stored card box.
    answerDialogs({});
    act("MFile_NewFile")->trigger();
    EXPECT_TRUE(readText(dataPath(QStringLiteral("flexoro_statistics.ini"))).contains("parlare, 5"));
    EXPECT_EQ(dialogPresets.last(), "flexoro_verbs_new.ini");
    EXPECT_EQ(verbFilePath(), dataPath(QStringLiteral("flexoro_verbs.ini")));

    // A folder that does not exist cannot take the file.
    const QString bad = env.path(QStringLiteral("no/such/dir/new.ini"));
    answerDialogs({bad});
    act("MFile_NewFile")->trigger();
    EXPECT_TRUE(messages.last().startsWith("The file \r" + bad + "\rcouldn't be saved."));
    EXPECT_EQ(verbFilePath(), dataPath(QStringLiteral("flexoro_verbs.ini")));

    auto* training = new FakeModule(main.get(), miTraining1 - 1);
    const QString fresh = env.path(QStringLiteral("fresh.ini"));
    answerDialogs({fresh});
    act("MFile_NewFile")->trigger();
    EXPECT_EQ(verbFilePath(), fresh);
    EXPECT_TRUE(messages.last().startsWith("The verbfile has been created:\r" + fresh +
                                           "\r\rYou can now add new verbs (menu 'Edit', 'Administer verbsets of current verbfile')"));
    EXPECT_EQ(readText(fresh).split('\n').first(), "[Options]");
    EXPECT_TRUE(readText(fresh).endsWith("\n\n[Example_Verbs_All]"));
    EXPECT_EQ(panel(1), "fresh.ini");
    EXPECT_EQ(sessionVerbSet().VerbRowCount, 0);
    EXPECT_TRUE(sessionVerbSet().VerbLists[lgIta].isEmpty());
    EXPECT_EQ(recentFiles()[0], fresh);
    EXPECT_EQ(training->calls, QStringList{"refresh"});
    EXPECT_FALSE(main->reloadPending());
}

TEST_F(FileCommands, SaveAsWritesTheCanonicalLayout)
{
    // Columns in another order, older section names, a row with a German word only.
    const QString source = fixture(
        QStringLiteral("odd.ini"),
        QStringLiteral("[Options]\r\nLang1 = lt\r\nLang2 = du\r\nLang3 = en\r\nLang4 = fr\r\nLang5 = it\r\nLang6 = po\r\n"
                       "Lang7 = sp\r\nLang8 = de\r\n[eigene 1]\r\nesse = zijn = be = être = essere = ser = ser = sein\r\n"
                       "= = = = = = = nur\r\n[default Verben]\r\n = = = = = = = = \r\n"
                       "ire = gaan = go = aller = andare = ir = = gehen\r\n"));
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(optionKey(), true));
        reg.WriteString(QStringLiteral("VerbFile"), source);
        reg.CloseKey();
    }
    start();
    const QStringList currentSet = sessionVerbSet().VerbLists[lgGer];
    ASSERT_EQ(currentSet, (QStringList{"sein", "nur"}));
    const QString target = env.path(QStringLiteral("canonical.ini"));
    answerDialogs({target});
    messages.clear();
    act("MFile_SaveFileAs")->trigger();
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(dialogPresets.last(), source);
    const QStringList lines = readText(target).split('\n');
    ASSERT_GE(lines.size(), 14);
    EXPECT_EQ(lines.mid(0, 11), (QStringList{"[Options]", "Lang1 = de", "Lang2 = du", "Lang3 = en", "Lang4 = fr", "Lang5 = it",
                                             "Lang6 = po", "Lang7 = sp", "Lang8 = lt", "", ""}));
    EXPECT_EQ(lines[11], "[Verbset_1]");
    EXPECT_EQ(lines[12], QStringLiteral("sein               = zijn              = be                = être              = essere            = ser               = ser               = esse"));
    EXPECT_EQ(lines[13], QStringLiteral("nur                =                   =                   =                   =                   =                   =                   ="));
    EXPECT_TRUE(lines.contains("[Example_Verbs_All]"));
    EXPECT_FALSE(readText(target).contains("eigene"));
    EXPECT_TRUE(lines.last().startsWith("gehen              = gaan"));
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral(" ir                =                   = ire")));
    // The new file is current and the verb lists hold the current set again.
    EXPECT_EQ(verbFilePath(), target);
    EXPECT_EQ(panel(1), "canonical.ini");
    EXPECT_EQ(sessionVerbSet().VerbLists[lgGer], currentSet);
    EXPECT_EQ(recentFiles()[0], target);
}

TEST_F(FileCommands, SaveAsRefusesWhatItCannotWriteSoundly)
{
    start();
    const QString target = env.path(QStringLiteral("never.ini"));

    // A set over the loader's 1000 rows would be cut short in the new file.
    QString big = QString::fromUtf8(Codes) + QStringLiteral("[Verbset_1]\r\na = b\r\n[Verbset_3]\r\n");
    for (int i = 0; i < 1002; ++i) big += QStringLiteral("v%1 = w%1\r\n").arg(i);
    const QString bigFile = fixture(QStringLiteral("big.ini"), big);
    setVerbFilePath(bigFile);
    messages.clear();
    answerDialogs({target});
    act("MFile_SaveFileAs")->trigger();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last(), "The file has not been saved.\r\rVerbset 'verbset 3' contains 1002 rows; Flexoro can load "
                               "and save at most 1000 rows per verbset.\rThe rows above 1000 would be lost in the new file.");
    EXPECT_TRUE(dialogTitles.isEmpty());
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(verbFilePath(), bigFile);
    setVerbFilePath(dataPath(QStringLiteral("flexoro_verbs.ini")));
    dialogTitles.clear();

    const QString file = verbFilePath();
    setVerbFilePath(QString());
    answerDialogs({target});
    act("MFile_SaveFileAs")->trigger();
    EXPECT_EQ(messages.last(), "Currently no verbfile is loaded.\rThe save-procedure cannot be executed!");
    EXPECT_TRUE(dialogTitles.isEmpty());

    // A cell that would start a section when written in the first column.
    const QString bracket = fixture(QStringLiteral("bracket.ini"),
                                    QString::fromUtf8(Codes) + QStringLiteral("[Verbset_2]\r\nok = a\r\n [oops = b\r\n"));
    setVerbFilePath(bracket);
    act("MFile_SaveFileAs")->trigger();
    EXPECT_EQ(messages.last(), "The file has not been saved.\r\rVerbset 'verbset 2', row 2:\rThe entry \"[oops\" contains "
                               "\"=\" or begins with \"[\".");
    EXPECT_TRUE(dialogTitles.isEmpty());
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(verbFilePath(), bracket);

    // A file that can no longer be read: nothing is written and no stale
    // rows stay in the lists.
    setVerbFilePath(env.path(QStringLiteral("gone.ini")));
    act("MFile_SaveFileAs")->trigger();
    EXPECT_TRUE(messages.last().startsWith("The verbfile couldn't be loaded:"));
    EXPECT_TRUE(dialogTitles.isEmpty());
    EXPECT_FALSE(QFile::exists(target));
    for (const QStringList& l : sessionVerbSet().VerbLists) EXPECT_TRUE(l.isEmpty());
    EXPECT_EQ(panel(1), "no verbfile loaded");

    // A target that cannot be written.
    setVerbFilePath(file);
    const QString bad = env.path(QStringLiteral("missing/dir/x.ini"));
    answerDialogs({bad});
    act("MFile_SaveFileAs")->trigger();
    EXPECT_TRUE(messages.last().startsWith("The file couldn't be stored:\r" + bad));
    EXPECT_EQ(verbFilePath(), file);
}

} // namespace

// A save of the user's own verb file cut short leaves its temporary file
// next to it, an import killed while it wrote the file's backup one next to
// the backup: the start takes the stale ones away, as it does for the data
// files, and leaves a save running right now alone.
TEST_F(FileCommands, StartSweepsStaleTemporariesOfTheUsersVerbFile)
{
    const QString mine = fixture("mine/meine.ini", QString::fromUtf8(FixtureVerbFile));
    const QString marker = QLatin1String(TempFileMarker);
    for (const char* file : {"mine/meine.ini", "mine/meine.sav"}) {
        fixture(file + marker + "zzzzzz", "x");
        QFile stale(fixture(file + marker + "Ab3dE9", "x"));
        ASSERT_TRUE(stale.open(QIODevice::ReadWrite));
        ASSERT_TRUE(stale.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(optionKey(), true));
        reg.WriteString(QStringLiteral("VerbFile"), mine);
        reg.CloseKey();
    }
    start();
    EXPECT_EQ(verbFilePath(), mine);
    for (const QString& file : {mine, verbFileBackupPath(mine)}) {
        EXPECT_FALSE(QFile::exists(file + marker + "Ab3dE9")) << file.toStdString();
        EXPECT_TRUE(QFile::exists(file + marker + "zzzzzz")) << file.toStdString();
    }
}
