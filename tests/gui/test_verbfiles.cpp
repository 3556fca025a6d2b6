// The verb-file windows offscreen: the search window's run and threshold,
// the editor's save, its refused save and close, its keys and printout, and
// the favourites dialog.
#include "statistics/store/cardbox.h"
#include "appcore/changes.h"
#include "appcore/settings.h"
#include "appcore/trainingdata.h"
#include "appcore/verbfile.h"
#include "appcore/verbset.h"
#include "engines/langmodule.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "options/gui/formsettings.h"
#include "platform/gui/printjob.h"
#include "platform/registry.h"
#include "appcore/places.h"
#include "platform/uitext.h"
#include "tests/gui/celltyping.h"
#include "tests/support/testenv.h"
#include "verbfiles/core/favorites.h"
#include "verbfiles/core/verbsetprint.h"
#include "verbfiles/gui/formverbsearch.h"
#include "verbfiles/gui/formverbsets.h"
#include "verbfiles/gui/verbfiledialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

class VerbFileWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        setUiGerman(false);
        procSetLanguageTexts();
        setMotherLanguage(lgEng);
        setTrainingLanguage(lgGer);
        setCurrentVerbset(verbsetNames()[0]);
        changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = 2; });
        env.copyShipped("flexoro_settings.ger");
        procInitTables(lgGer);
        procLoadSettings(lgGer);
        env.writeFile("data/flexoro/v.ini", "[Options]\r\nLang1 = de\r\nLang2 = du\r\nLang3 = en\r\nLang4 = fr\r\n"
                                            "Lang5 = it\r\nLang6 = po\r\nLang7 = sp\r\nLang8 = lt\r\n\r\n"
                                            "[Verbset_1]\r\ngehen = gaan = go\r\n\r\n[Mine]\r\nkeep\r\n");
        setVerbFilePath(env.dataDir() + "/v.ini");
        setStatFilePath(env.dataDir() + "/stats.ini");
        procLoadVerbset(sessionCardBox(), sessionVerbSet(), currentVerbset(), false);
    }
    // The shipped settings of every language, for a search in all of them.
    void loadEverySettingsFile()
    {
        for (TLanguage l : AllLanguages) {
            env.copyShipped(QStringLiteral("flexoro_settings.") + LanguageSuffixes[l]);
            procInitTables(l);
            procLoadSettings(l);
        }
    }
    // The boxes a paste of text at the cell shows in a fresh editor (its
    // edits then discarded).
    QStringList boxesOfPaste(const QString& text, int row, int column)
    {
        auto* w = new TFormVerbsets;
        w->FormActivate();
        QApplication::clipboard()->setText(text);
        w->grid()->setCurrentCell(row, column);
        boxes.clear();
        w->procPasteClpbrd();
        QStringList shown;
        for (const ShownMessage& m : boxes.shown()) shown << m.text;
        boxes.answer(MsgResult::No);
        w->close();
        delete w;
        return shown;
    }
    TestEnv env;
    MessageRecorder boxes;
};

} // namespace

TEST_F(VerbFileWindows, SearchWindowRunsAndGuardsItsThreshold)
{
    auto* w = new TFormVerbSearch;
    w->FormActivate();
    auto* edit = w->findChild<QLineEdit*>("EditSearch");
    auto* memo = w->findChild<QPlainTextEdit*>("Memo1");
    // First opening: only the training language is ticked.
    EXPECT_TRUE(w->findChild<QCheckBox*>("cbGer")->isChecked());
    EXPECT_FALSE(w->findChild<QCheckBox*>("cbDut")->isChecked());
    QTest::keyClicks(edit, "Ging");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(memo->toPlainText().contains("Verb: GEHEN"));

    // The popup menus: Copy of the result takes its selection; the field's
    // commands act on the field.
    auto item = [](QMenu* m, const char* name) { return m->findChild<QAction*>(QLatin1String(name)); };
    memo->selectAll();
    item(w->findChild<QMenu*>("PopupMenu2"), "Copy2")->trigger();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("Verb: GEHEN"));
    edit->setText("gemacht");
    item(w->findChild<QMenu*>("PopupMenu1"), "SelAll1")->trigger();
    item(w->findChild<QMenu*>("PopupMenu1"), "Cut1")->trigger();
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "gemacht");
    item(w->findChild<QMenu*>("PopupMenu1"), "Paste1")->trigger();
    item(w->findChild<QMenu*>("PopupMenu1"), "Paste1")->trigger();
    EXPECT_EQ(edit->text(), "gemachtgemacht");
    item(w->findChild<QMenu*>("PopupMenu1"), "Delete1")->trigger();
    EXPECT_EQ(edit->text(), "");

    w->findChild<QLineEdit*>("EditThreshold")->setText("101");
    EXPECT_FALSE(w->close());
    EXPECT_EQ(w->threshold(), 0);
    w->findChild<QLineEdit*>("EditThreshold")->setText("60");
    EXPECT_TRUE(w->close());
    EXPECT_EQ(w->threshold(), 60);
    delete w;
}

// The search window tells a verb of the learner's verb file from a guess:
// "casa" searched in every language names casar (a row of the file as
// "casar-se", "casarse") and none of the infinitives made up for it.
TEST_F(VerbFileWindows, SearchWindowKnowsTheVerbsOfTheVerbFile)
{
    loadEverySettingsFile();
    auto* w = new TFormVerbSearch;
    w->FormActivate();
    w->findChild<QCheckBox*>("cbAll")->click();
    auto* edit = w->findChild<QLineEdit*>("EditSearch");
    auto* memo = w->findChild<QPlainTextEdit*>("Memo1");
    auto verbLines = [&] {
        QStringList verbs;
        for (const QString& line : memo->toPlainText().split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("Verb: "))) verbs << line;
        return verbs;
    };
    QTest::keyClicks(edit, "casa");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(verbLines().contains(QStringLiteral("Verb: TO CASA")));   // nothing knows the word yet
    env.writeFile("data/flexoro/v.ini", "[Options]\r\nLang1 = de\r\nLang2 = du\r\nLang3 = en\r\nLang4 = fr\r\n"
                                        "Lang5 = it\r\nLang6 = po\r\nLang7 = sp\r\nLang8 = lt\r\n\r\n[Verbset_1]\r\n"
                                        "gehen = gaan = go\r\n\r\n[Example_Verbs_All]\r\n"
                                        "heiraten = trouwen = get married = se marier = sposarsi = casar-se = casarse = nubere\r\n");
    memo->clear();
    QTest::keyClicks(edit, "casa");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(verbLines(), QStringList({QStringLiteral("Verb: CASAR"), QStringLiteral("Verb: CASAR")})) << memo->toPlainText().toStdString();
    w->close();
    delete w;
}

// A result longer than the memo is high shows from its first line, where
// the verbs found stand, not from its end.
TEST_F(VerbFileWindows, SearchWindowShowsANewResultFromItsStart)
{
    loadEverySettingsFile();
    auto* w = new TFormVerbSearch;
    w->resize(700, 500);
    w->show();
    w->FormActivate();
    w->findChild<QCheckBox*>("cbAll")->click();
    auto* edit = w->findChild<QLineEdit*>("EditSearch");
    auto* memo = w->findChild<QPlainTextEdit*>("Memo1");
    for (const char* word : {"casa", "gemacht"}) {
        const int before = memo->document()->isEmpty() ? 0 : memo->blockCount();
        edit->clear();
        QTest::keyClicks(edit, word);
        QTest::keyClick(edit, Qt::Key_Return);
        ASSERT_GT(memo->verticalScrollBar()->maximum(), 0);
        const int top = memo->cursorForPosition(QPoint(1, 1)).blockNumber();
        EXPECT_EQ(top, before) << word;
        EXPECT_TRUE(memo->document()->findBlockByNumber(top + 1).text().endsWith(QString::fromLatin1(word).toUpper())) << word;
    }
    w->close();
    delete w;
}

TEST_F(VerbFileWindows, SearchWindowKeepsTheLanguagesTickedWhenAskedToSave)
{
    // Ticked by mouse, saved on closing, found ticked again on the next
    // opening; the stored word is two bytes, low byte first.
    struct Case {
        std::vector<const char*> tick;   // besides German, ticked at first opening
        QByteArray stored;
    } const cases[] = {
        {{"cbEng"}, QByteArray("\xA0\x01", 2)},
        {{"cbFra", "cbIta", "cbSpa", "cbLat"}, QByteArray("\x9B\x01", 2)},
    };
    const char* const all[] = {"cbGer", "cbDut", "cbEng", "cbFra", "cbIta", "cbPor", "cbSpa", "cbLat"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tick.front());
        {
            TRegistry reg;
            ASSERT_TRUE(reg.OpenKey(optionKey(), true));
            reg.DeleteValue(QStringLiteral("Verbsearch"));
            reg.DeleteValue(QStringLiteral("Verbsearch_Save"));
        }
        auto* w = new TFormVerbSearch;
        w->show();
        for (const char* name : c.tick) QTest::mouseClick(w->findChild<QCheckBox*>(name), Qt::LeftButton);
        QTest::mouseClick(w->findChild<QCheckBox*>("cbSaveSettings"), Qt::LeftButton);
        EXPECT_TRUE(w->close());
        delete w;
        {
            TRegistry reg;
            ASSERT_TRUE(reg.OpenKeyReadOnly(optionKey()));
            EXPECT_EQ(reg.readBinary(QStringLiteral("Verbsearch")), c.stored);
        }

        w = new TFormVerbSearch;
        EXPECT_TRUE(w->findChild<QCheckBox*>("cbSaveSettings")->isChecked());
        for (const char* name : all) {
            const bool ticked = !strcmp(name, "cbGer") ||
                                std::any_of(c.tick.begin(), c.tick.end(), [&](const char* t) { return !strcmp(t, name); });
            EXPECT_EQ(w->findChild<QCheckBox*>(name)->isChecked(), ticked) << name;
        }
        EXPECT_TRUE(w->findChild<QCheckBox*>("cbShowBest")->isChecked());
        EXPECT_FALSE(w->findChild<QCheckBox*>("cbSimilar")->isChecked());
        delete w;
    }

    // A stored value of another length is not read as boxes: the defaults.
    for (const QByteArray& odd : {QByteArray(), QByteArray("\x20"), QByteArray(40, '\x01')}) {
        {
            TRegistry reg;
            ASSERT_TRUE(reg.OpenKey(optionKey(), true));
            reg.WriteBinaryData(QStringLiteral("Verbsearch"), odd);
            reg.WriteInteger(QStringLiteral("Verbsearch_Save"), 1);
        }
        auto* w = new TFormVerbSearch;
        for (const char* name : all) EXPECT_EQ(w->findChild<QCheckBox*>(name)->isChecked(), !strcmp(name, "cbGer")) << name;
        EXPECT_TRUE(w->findChild<QCheckBox*>("cbShowBest")->isChecked());
        delete w;
    }
}

TEST_F(VerbFileWindows, EditorSavesInPlaceAndKeepsEditsWhenTheSaveFails)
{
    std::vector<TDataChange> heard;
    const TChangeSubscription listener([&heard](TDataChange what) { heard.push_back(what); });
    auto* w = new TFormVerbsets;
    w->FormActivate();
    QTableWidget* grid = w->grid();
    ASSERT_TRUE(grid->item(0, lgGer));
    ASSERT_EQ(grid->item(0, lgGer)->text(), "gehen");
    grid->setItem(1, lgGer, new QTableWidgetItem("machen"));
    EXPECT_TRUE(w->modified());
    w->procSaveFromMain(nullptr);
    EXPECT_FALSE(w->modified());
    EXPECT_EQ(heard, std::vector<TDataChange>{TDataChange::VerbSet});
    procLoadVerbset(sessionCardBox(), sessionVerbSet(), verbsetNames()[0], false);
    EXPECT_EQ(sessionVerbSet().VerbLists[lgGer], (QStringList{"gehen", "machen"}));
    EXPECT_TRUE(env.readBytes("data/flexoro/v.ini").contains("[Mine]\r\nkeep"));

    // A cell that would break the file: refused, the edits and the modified
    // state stay, and the close that asked for the save stops.
    grid->setItem(2, lgEng, new QTableWidgetItem("a = b"));
    const QByteArray before = env.readBytes("data/flexoro/v.ini");
    boxes.answer(MsgResult::Yes);
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->modified());
    EXPECT_EQ(grid->item(2, lgEng)->text(), "a = b");
    EXPECT_EQ(env.readBytes("data/flexoro/v.ini"), before);

    boxes.answer(MsgResult::No);
    EXPECT_TRUE(w->close());
    delete w;
}

// Edits discarded (No to the question whether to save them) while the verb
// file on disk cannot be read any more: the failure is told once, whether
// the editor goes to another set or closes.
TEST_F(VerbFileWindows, DiscardedEditsOverABrokenVerbFileTellTheFailureOnce)
{
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "close" : "another set");
        setVerbFilePath(env.dataDir() + "/v.ini");
        procLoadVerbset(sessionCardBox(), sessionVerbSet(), currentVerbset(), false);
        auto* w = new TFormVerbsets;
        w->FormActivate();
        w->grid()->setItem(1, lgGer, new QTableWidgetItem("machen"));
        ASSERT_TRUE(w->modified());
        // Another program puts a folder where the verb file was.
        const QByteArray kept = env.readBytes("data/flexoro/v.ini");
        ASSERT_TRUE(QFile::remove(env.dataDir() + "/v.ini"));
        ASSERT_TRUE(QDir().mkdir(env.dataDir() + "/v.ini"));
        boxes.clear();
        boxes.answer(MsgResult::No);
        if (closing) {
            EXPECT_TRUE(w->close());
        } else {
            auto* sets = w->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
            sets->setCurrentIndex(1);
            emit sets->activated(1);
        }
        int told = 0;
        for (const ShownMessage& m : boxes.shown()) told += m.text.contains(QStringLiteral("Please choose another verbfile"));
        EXPECT_EQ(told, 1) << boxes.count();
        delete w;
        ASSERT_TRUE(QDir().rmdir(env.dataDir() + "/v.ini"));
        env.writeBytes("data/flexoro/v.ini", kept);
    }
}

TEST_F(VerbFileWindows, EditorCopyAndPasteKeepEveryCellInItsColumn)
{
    auto* w = new TFormVerbsets;
    w->FormActivate();
    QTableWidget* grid = w->grid();
    // A block with empty cells at each edge: top left, middle, right end,
    // and a last row that is empty but for its middle cell.
    const QStringList block[] = {{"", "gaan", "go"},
                                 {"sehen", "", "see"},
                                 {"warten", "wachten", ""},
                                 {"", "eten", ""}};
    const int top = 1, left = lgDut;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) grid->setItem(top + r, left + c, new QTableWidgetItem(block[r][c]));
    grid->clearSelection();
    grid->setRangeSelected(QTableWidgetSelectionRange(top, left, top + 3, left + 2), true);
    w->procCopyClpbrd();
    EXPECT_EQ(QApplication::clipboard()->text(), QString("\tgaan\tgo\r\nsehen\t\tsee\r\nwarten\twachten\t\r\n\teten\t"));

    const int toRow = 20, toColumn = lgFra;
    grid->setCurrentCell(toRow, toColumn);
    w->procPasteClpbrd();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            const QTableWidgetItem* cell = grid->item(toRow + r, toColumn + c);
            EXPECT_EQ(cell ? cell->text() : QString(), block[r][c]) << "row " << r << " column " << c;
        }
    EXPECT_FALSE(grid->item(toRow, toColumn + 3));   // nothing beyond the block
    boxes.answer(MsgResult::No);
    w->close();
    delete w;
}

// A paste longer than the grid: the rows that fit are taken, and a box says
// how many lines with text were not (empty ones lose nothing); a paste that
// fits says nothing.
TEST_F(VerbFileWindows, APasteBeyondTheLastRowSaysHowManyLinesWereNotTaken)
{
    struct Case {
        int atRow;       // the current row (from 0)
        int lines;       // lines of text pasted
        int emptyAfter;  // empty lines after them
        int notTaken;    // told, 0 for no box
    } const cases[] = {{0, 2003, 0, 1003}, {0, 1000, 5, 0}, {998, 3, 0, 1}, {990, 10, 4, 0}, {995, 7, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines at row " << c.atRow);
        auto* w = new TFormVerbsets;
        w->FormActivate();
        QStringList text;
        for (int i = 0; i < c.lines; ++i) text << QStringLiteral("verb%1\tword%1").arg(i);
        for (int i = 0; i < c.emptyAfter; ++i) text << QString();
        QApplication::clipboard()->setText(text.join(QStringLiteral("\r\n")));
        w->grid()->setCurrentCell(c.atRow, 0);
        boxes.clear();
        w->procPasteClpbrd();
        const int taken = std::min(c.lines, 1000 - c.atRow);
        EXPECT_EQ(w->grid()->item(c.atRow + taken - 1, 0)->text(), QStringLiteral("verb%1").arg(taken - 1));
        if (c.notTaken == 0) {
            EXPECT_EQ(boxes.count(), 0) << boxes.last().toStdString();
        } else {
            ASSERT_EQ(boxes.count(), 1);
            const QString told = c.notTaken == 1 ? QStringLiteral("1 line of the clipboard was not pasted")
                                                 : QStringLiteral("%1 lines of the clipboard were not pasted").arg(c.notTaken);
            EXPECT_TRUE(boxes.last().startsWith(told)) << boxes.last().toStdString();
            EXPECT_TRUE(boxes.last().contains(QStringLiteral("at most 1000 verbs")));
        }
        boxes.answer(MsgResult::No);
        w->close();
        delete w;
    }
    // The German box.
    setUiGerman(true);
    EXPECT_EQ(boxesOfPaste(QStringLiteral("a\r\nb\r\nc"), 998, 0),
              QStringList{QStringLiteral("1 Zeile der Zwischenablage wurde nicht eingefügt: ein Verbset fasst höchstens 1000 Verben.")});
    setUiGerman(false);
}

// A paste wider than the shown columns from the current one on: the cells
// that fit are taken, and a box says how many columns with text were not
// (empty cells lose nothing; a hidden language takes none), beside the
// lines beyond the last row when both are cut.
TEST_F(VerbFileWindows, APasteWiderThanTheColumnsLeftSaysHowManyColumnsWereNotTaken)
{
    struct Case {
        const char* what;
        int atRow, atColumn;
        int hidden;          // a language whose column is hidden, or -1
        QString text;
        QString told;        // the box, empty for none
    } const cases[] = {
        {"two columns over", 0, lgSpa, -1, "a\tb\tc\td",
         "2 columns of the clipboard were not pasted: from the current column on, the grid shows only 2 columns."},
        {"one over at the last column", 3, lgLat, -1, "a\tb\r\nc",
         "1 column of the clipboard was not pasted: from the current column on, the grid shows only 1 column."},
        {"the widest row counts", 0, lgIta, -1, "a\tb\tc\td\r\ne\tf\tg\th\ti\tj",
         "2 columns of the clipboard were not pasted: from the current column on, the grid shows only 4 columns."},
        {"a hidden language takes none", 0, lgIta, lgPor, "a\tb\tc\td",
         "1 column of the clipboard was not pasted: from the current column on, the grid shows only 3 columns."},
        {"empty cells beyond lose nothing", 0, lgSpa, -1, "a\tb\t\t\r\nc\td\t", ""},
        {"a paste that fits", 0, lgGer, -1, "a\tb\tc\td\te\tf\tg\th", ""},
        {"lines and columns cut", 999, lgLat, -1, "a\tb\r\nc",
         "1 line of the clipboard was not pasted: a verbset holds at most 1000 verbs.\r"
         "1 column of the clipboard was not pasted: from the current column on, the grid shows only 1 column."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* w = new TFormVerbsets;
        w->FormActivate();
        if (c.hidden >= 0) {
            static const char* const boxNames[] = {"cbGer", "cbDut", "cbEng", "cbFra", "cbIta", "cbPor", "cbSpa", "cbLat"};
            w->findChild<QCheckBox*>(QLatin1String(boxNames[c.hidden]))->setChecked(false);
        }
        QApplication::clipboard()->setText(c.text);
        w->grid()->setCurrentCell(c.atRow, c.atColumn);
        boxes.clear();
        w->procPasteClpbrd();
        EXPECT_EQ(w->grid()->item(c.atRow, c.atColumn)->text(), QStringLiteral("a"));
        if (c.told.isEmpty()) {
            EXPECT_EQ(boxes.count(), 0) << boxes.last().toStdString();
        } else {
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.shown()[0].type, MsgType::Warning);
            EXPECT_EQ(boxes.last(), c.told);
        }
        if (c.hidden >= 0) {
            EXPECT_FALSE(w->grid()->item(c.atRow, c.hidden) && !w->grid()->item(c.atRow, c.hidden)->text().isEmpty());
            EXPECT_EQ(w->grid()->item(c.atRow, c.hidden + 1)->text(), QStringLiteral("b"));
        }
        boxes.answer(MsgResult::No);
        w->close();
        delete w;
    }
    // The German box.
    setUiGerman(true);
    EXPECT_EQ(boxesOfPaste(QStringLiteral("a\tb\tc"), 0, lgSpa),
              QStringList{QStringLiteral(
                  "1 Spalte der Zwischenablage wurde nicht eingefügt: ab der aktuellen Spalte zeigt die Tabelle nur 2 Spalten.")});
    setUiGerman(false);
}

TEST_F(VerbFileWindows, ALetterBeyondAsciiTypedFirstIsKept)
{
    // Each letter as a key press carrying it and as an input method's
    // commit (dead keys, compose sequences): into a cell of either editor
    // that is not being edited, and into the search field.
    auto* sets = new TFormVerbsets;
    sets->FormActivate();
    sets->show();
    TFormSettings* infos = createFormSettings(nullptr);
    infos->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* infoGrid = infos->findChild<QTableView*>("sgInfos");
    auto* search = new TFormVerbSearch;
    search->FormActivate();
    search->show();
    auto* field = search->findChild<QLineEdit*>("EditSearch");
    QApplication::processEvents();

    int row = 10;
    for (const bool inputMethod : {false, true})
        for (const QChar letter : QStringLiteral("äöüßéñç")) {
            SCOPED_TRACE(testing::Message() << QString(letter).toStdString() << (inputMethod ? " committed" : " pressed"));
            ++row;
            for (QAbstractItemView* grid : {static_cast<QAbstractItemView*>(sets->grid()), static_cast<QAbstractItemView*>(infoGrid)}) {
                grid->setFocus();
                grid->setCurrentIndex(grid->model()->index(row, 0));
                QWidget* editor = typeIntoCell(grid, QString(letter) + QStringLiteral("x"), inputMethod);
                ASSERT_TRUE(editor);   // the letter started the edit
                QTest::keyClick(editor, Qt::Key_Return);
                EXPECT_EQ(grid->model()->index(row, 0).data().toString(), QString(letter) + QStringLiteral("x"));
            }
            field->clear();
            field->setFocus();
            sendLetter(field, letter, inputMethod);
            EXPECT_EQ(field->text(), QString(letter));
        }

    boxes.answer(MsgResult::No);
    boxes.answer(MsgResult::No);
    sets->close();
    infos->close();
    search->close();
    delete sets;
    delete infos;
    delete search;
}

TEST_F(VerbFileWindows, FileDialogsOfTheVerbFileDialogsSpeakTheUiLanguageAndFilter)
{
    env.writeFile("data/flexoro/stats.ini", "[Statistik De]\r\n");
    struct Case {
        bool german;
        QStringList titles;
    } const cases[] = {
        {true, {"Favoriten hinzufügen", "Flexoro, Datenimport", "Flexoro - Verbsets Export", "Flexoro - Verb-Infos Export",
                "Flexoro - Statistik Export"}},
        {false, {"Add favourites", "Flexoro, data import", "Flexoro - verbsets export", "Flexoro - verb-infos export",
                 "Flexoro - statistics export"}},
    };
    for (const Case& c : cases) {
        setUiGerman(c.german);
        procSetLanguageTexts();
        QStringList titles, filters;
        const FileNameChooser previous =
            setFileNameChooser([&](FileDialogKind, const QString& title, const QString& filter, const QString&) {
                titles << title;
                filters << filter;
                return QString();   // cancelled
            });
        TFormFavorites favourites(nullptr);
        favourites.Button2Click();
        TFormImportData import;
        import.ButtonLoadClick();
        TFormExportData exporter;
        exporter.ButtonExpVerbsetsClick();
        exporter.ButtonExpVerbinfosClick();
        exporter.ButtonExpStatClick();
        setFileNameChooser(previous);
        EXPECT_EQ(titles, c.titles);
        // Filters are pairs of a shown name and its patterns, joined by "|".
        for (const QString& filter : filters) {
            if (filter.isEmpty()) continue;
            SCOPED_TRACE(filter.toStdString());
            const QStringList parts = filter.split('|');
            ASSERT_EQ(parts.size() % 2, 0);
            for (int i = 1; i < parts.size(); i += 2) EXPECT_TRUE(parts[i].startsWith("*."));
        }
        EXPECT_TRUE(filters[1].contains(c.german ? "|Italienische Verbinfos (*.ita)|*.ita|" : "|Italian verb infos (*.ita)|*.ita|"));
    }
}

TEST_F(VerbFileWindows, SendToAsksWithYesAndAbort)
{
    auto* w = new TFormVerbsets;
    w->FormActivate();
    w->grid()->setItem(3, lgGer, new QTableWidgetItem("laufen"));
    ASSERT_TRUE(w->modified());
    const QByteArray before = env.readBytes("data/flexoro/v.ini");
    for (const bool german : {true, false}) {
        setUiGerman(german);
        boxes.answer(MsgResult::Cancel);
        w->procSendTo(1);
        ASSERT_FALSE(boxes.shown().empty());
        EXPECT_EQ(boxes.shown().back().buttons, mbYes | mbCancel);
        EXPECT_EQ(boxes.last(), german ? QStringLiteral("Es wurden Änderungen an den Verben vorgenommen\rSollen diese Änderungen "
                                                        "gespeichert werden?\r\r(Verbtabelle wird anschließend neu geladen)")
                                       : QStringLiteral("The verbs have been changed.\rShall these changes be saved?\r\r"
                                                        "(Verb-table will be reloaded afterwards)"));
        EXPECT_TRUE(w->modified());   // Abort sends nothing and keeps the edit
        EXPECT_EQ(env.readBytes("data/flexoro/v.ini"), before);
    }
    setUiGerman(false);
    boxes.answer(MsgResult::No);
    w->close();
    delete w;
}

TEST_F(VerbFileWindows, FavouriteRowsPadTheNameToItsColumn)
{
    writeFavoritePaths({env.path("a.ini"), env.path("a_rather_long_name_of_a_verb_file.ini")});
    TFormFavorites dialog(nullptr);
    auto* list = dialog.findChild<QListWidget*>("ListBox1");
    ASSERT_EQ(list->count(), 2);
    const QFontMetrics metrics(list->font());
    for (int i = 0; i < list->count(); ++i) {
        const QString row = list->item(i)->text();
        const QString name = row.section('\t', 0, 0);
        SCOPED_TRACE(row.toStdString());
        // The list sorts its rows by the user's locale: each row is matched
        // with the path it stands for, not with a place in the file's order.
        const QString path = list->item(i)->data(Qt::UserRole).toString();
        EXPECT_TRUE(dialog.paths().contains(path));
        EXPECT_EQ(row.section('\t', 1), path);
        // Blanks until the name is wider than 89 pixels, and not one more.
        EXPECT_GT(metrics.horizontalAdvance(name), 89);
        if (name.endsWith(' ')) {
            EXPECT_LE(metrics.horizontalAdvance(name.chopped(1)), 89);
        }
        EXPECT_TRUE(name.trimmed() == favoriteFileName(path));
    }
}

TEST_F(VerbFileWindows, VerbinfoImportKeepsItsOfferWhenTheSettingsFileCannotBeRead)
{
    env.writeFile("import.ita", "[IRE(ISC)]\r\nfinire\r\n");
    const FileNameChooser previous = setFileNameChooser(
        [&](FileDialogKind, const QString&, const QString&, const QString&) { return env.path("import.ita"); });
    TFormImportData dialog;
    dialog.ButtonLoadClick();
    setFileNameChooser(previous);
    auto* importButton = dialog.findChild<QPushButton*>("ButtonImport");
    auto* language = dialog.findChild<QLabel*>("Label4");
    ASSERT_TRUE(importButton->isEnabled());
    ASSERT_EQ(language->text(), languageNames()[lgIta]);

    QDir(env.dataDir()).mkpath("flexoro_settings.ita");   // a folder where the file should be
    dialog.ButtonImportClick();
    EXPECT_TRUE(boxes.last().startsWith("Couldn't open file:"));
    // Nothing was written, and the offer stays for another try.
    EXPECT_TRUE(importButton->isEnabled());
    EXPECT_TRUE(language->isEnabled());
    EXPECT_EQ(language->text(), languageNames()[lgIta]);
    EXPECT_FALSE(QFileInfo::exists(env.dataDir() + "/flexoro_settings_save.ita"));
}

TEST_F(VerbFileWindows, FavouritesRefuseAddingWithoutACurrentFile)
{
    setVerbFilePath(QString());
    TFormFavorites dialog(nullptr);
    dialog.Button3Click();
    EXPECT_TRUE(boxes.last().contains("no verbfile"));
    EXPECT_TRUE(dialog.paths().isEmpty());
}

// "Add current file" by mouse and keyboard: a file whose path differs from a
// row only in letter case, or that only ends like a row, is another file and
// is added; the same path again is refused.
TEST_F(VerbFileWindows, FavouritesTellFilesApartByTheirWholePath)
{
    writeFavoritePaths({"/x/a/Verbs.ini", "/y/x/a/verbs.ini"});
    TFormFavorites dialog(nullptr);
    dialog.show();
    auto* addCurrent = dialog.findChild<QPushButton*>("Button3");
    ASSERT_TRUE(addCurrent);
    setVerbFilePath("/x/a/verbs.ini");
    QTest::mouseClick(addCurrent, Qt::LeftButton);
    EXPECT_EQ(dialog.paths(), (QStringList{"/x/a/Verbs.ini", "/y/x/a/verbs.ini", "/x/a/verbs.ini"}));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().toStdString();
    addCurrent->setFocus();
    QTest::keyClick(addCurrent, Qt::Key_Space);
    EXPECT_EQ(dialog.paths().size(), 3);
    EXPECT_EQ(boxes.last(), QStringLiteral("The file is already included in the favorite list.\r\r/x/a/verbs.ini"));
}

TEST_F(VerbFileWindows, EditorKeysSkipHiddenColumnsAndWrapRows)
{
    auto* w = new TFormVerbsets;
    w->FormActivate();
    w->show();   // Tab reaches only a shown grid
    QApplication::processEvents();
    // Shown: German, English and Italian; the last column shown is not the grid's last.
    for (const char* name : {"cbDut", "cbFra", "cbPor", "cbSpa", "cbLat"}) w->findChild<QCheckBox*>(name)->setChecked(false);
    QTableWidget* grid = w->grid();
    grid->setItem(4, lgIta, new QTableWidgetItem("andare"));   // the last row with a verb
    const int last = MaxVerbRows - 1;

    struct Case {
        int row, column;
        const char* typed;   // typed first, so that the key reaches the cell editor
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int toRow, toColumn;
    } const cases[] = {
        {0, lgGer, nullptr, Qt::Key_Tab, Qt::NoModifier, 0, lgEng},
        {0, lgIta, nullptr, Qt::Key_Tab, Qt::NoModifier, 1, lgGer},
        {last, lgIta, nullptr, Qt::Key_Tab, Qt::NoModifier, 0, lgGer},
        {1, lgGer, nullptr, Qt::Key_Tab, Qt::ShiftModifier, 0, lgIta},
        {0, lgGer, nullptr, Qt::Key_Tab, Qt::ShiftModifier, last, lgIta},
        {0, lgGer, nullptr, Qt::Key_Right, Qt::NoModifier, 0, lgEng},
        {3, lgIta, nullptr, Qt::Key_Right, Qt::NoModifier, 4, lgGer},
        {3, lgEng, nullptr, Qt::Key_Left, Qt::NoModifier, 3, lgGer},
        {3, lgGer, nullptr, Qt::Key_Left, Qt::NoModifier, 2, lgIta},
        {3, lgEng, nullptr, Qt::Key_Home, Qt::NoModifier, 3, lgGer},
        {3, lgEng, nullptr, Qt::Key_End, Qt::NoModifier, 3, lgIta},
        {3, lgEng, nullptr, Qt::Key_Down, Qt::ControlModifier, last, lgEng},
        {500, lgEng, nullptr, Qt::Key_Up, Qt::ControlModifier, 0, lgEng},
        {0, lgGer, nullptr, Qt::Key_End, Qt::ControlModifier, 4, lgIta},
        {3, lgEng, nullptr, Qt::Key_Return, Qt::NoModifier, 4, lgEng},
        {last, lgEng, nullptr, Qt::Key_Return, Qt::NoModifier, last, lgEng},
        {3, lgEng, nullptr, Qt::Key_Return, Qt::ControlModifier, 3, lgEng},
        {2, lgIta, "x", Qt::Key_Tab, Qt::NoModifier, 3, lgGer},
        {2, lgGer, "x", Qt::Key_Tab, Qt::ShiftModifier, 1, lgIta},
        {2, lgEng, "x", Qt::Key_Return, Qt::NoModifier, 3, lgEng},
        {2, lgGer, "x", Qt::Key_End, Qt::ControlModifier, 4, lgIta},
        {last, lgEng, "x", Qt::Key_Enter, Qt::KeypadModifier, last, lgEng},
        {2, lgGer, "x", Qt::Key_Down, Qt::ControlModifier, last, lgGer},
        {300, lgGer, "x", Qt::Key_Up, Qt::ControlModifier, 0, lgGer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.row << "/" << c.column << " key " << c.key << " typed "
                                        << (c.typed ? c.typed : "-"));
        grid->setCurrentCell(c.row, c.column);
        QWidget* target = grid;
        if (c.typed) {
            delete grid->takeItem(c.row, c.column);
            QTest::keyClicks(grid, c.typed);
            target = grid->indexWidget(grid->currentIndex());
            ASSERT_TRUE(target);   // the cell is being edited
        }
        QTest::keyClick(target, c.key, c.modifiers);
        EXPECT_EQ(grid->currentRow(), c.toRow);
        EXPECT_EQ(grid->currentColumn(), c.toColumn);
        if (c.typed) {
            // The key left edit mode and wrote the text back.
            EXPECT_FALSE(grid->indexWidget(grid->model()->index(c.row, c.column)));
            ASSERT_TRUE(grid->item(c.row, c.column));
            EXPECT_EQ(grid->item(c.row, c.column)->text(), QString::fromLatin1(c.typed));
        }
    }
    EXPECT_TRUE(w->modified());

    // Ctrl+Enter in the editor is swallowed: the cell stays in edit mode.
    grid->setCurrentCell(6, lgEng);
    QTest::keyClicks(grid, "y");
    QWidget* editor = grid->indexWidget(grid->currentIndex());
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(grid->indexWidget(grid->currentIndex()), editor);
    EXPECT_EQ(grid->currentRow(), 6);
    // Esc there: the cell was empty, so it keeps the typed text; a cell
    // that held a verb gets it back.
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(grid->indexWidget(grid->currentIndex()));
    ASSERT_TRUE(grid->item(6, lgEng));
    EXPECT_EQ(grid->item(6, lgEng)->text(), "y");
    grid->setCurrentCell(0, lgGer);
    editor = typeIntoCell(grid, "zz");
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(grid->item(0, lgGer)->text(), "gehen");

    EXPECT_EQ(w->findChild<QLabel*>("StatusPanel2")->toolTip(), QStringLiteral("line number"));
    // The labels of the two boxes give their shortcut keys rather than show an "&".
    for (const char* box : {"ComboBox1", "ComboBox2"}) {
        int labelled = 0;
        for (const QLabel* label : w->findChildren<QLabel*>())
            labelled += label->buddy() == w->findChild<QComboBox*>(box) && !QKeySequence::mnemonic(label->text()).isEmpty();
        EXPECT_EQ(labelled, 1) << box;
    }
    boxes.answer(MsgResult::No);
    w->close();
    delete w;
}

TEST_F(VerbFileWindows, EditorPrintsTheShownSetAndReportsAFailedPrinter)
{
    auto* w = new TFormVerbsets;
    w->FormActivate();
    w->show();
    QApplication::processEvents();
    QTableWidget* grid = w->grid();
    // A cell still being edited is printed with its new text.
    grid->setCurrentCell(1, lgEng);
    QTest::keyClicks(grid, "z");
    ASSERT_TRUE(grid->indexWidget(grid->currentIndex()));

    QString title, header;
    int help = 0;
    bool edited = false;
    PrintJobRunner previous = setPrintJobRunner([&](QWidget*, const QString& t, int h, const PrintBody& body) {
        title = t;
        help = h;
        TRecordingCanvas canvas(7016, 4960, true);
        EXPECT_TRUE(body(canvas));
        header = canvas.texts.front().text;
        edited = canvas.find("z") != nullptr;
        return PrintOutcome::Printed;
    });
    w->procPrint();
    EXPECT_EQ(title, QStringLiteral("Flexoro - Training-Verbset"));
    EXPECT_EQ(help, 1500);
    EXPECT_EQ(header, QStringLiteral("Flexoro, Training-Verbset '") + verbsetNames()[0] + "'");
    EXPECT_TRUE(edited);
    EXPECT_EQ(boxes.count(), 0);

    setPrintJobRunner([](QWidget*, const QString&, int, const PrintBody&) { return PrintOutcome::Failed; });
    w->procPrint();
    EXPECT_EQ(boxes.last(), QStringLiteral("Currently no standard-printer is installed."));
    setPrintJobRunner(previous);

    boxes.answer(MsgResult::No);
    w->close();
    delete w;
}

TEST_F(VerbFileWindows, VerbsetPrintoutToPdf)
{
    QList<TVerbRow> rows(MaxVerbRows);
    rows[0][lgGer] = QStringLiteral("gehen");
    rows[0][lgEng] = QStringLiteral("go");
    rows[80][lgGer] = QStringLiteral("laufen");   // a second page
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(env.path(QStringLiteral("verbset.pdf")));
    const PrintOutcome outcome = printOnPrinter(printer, QStringLiteral("Flexoro - Training-Verbset"), [&](TPrintCanvas& c) {
        return printVerbset(c, rows, verbsetNames()[0]) == TPrintOutcome::Printed;
    });
    EXPECT_EQ(outcome, PrintOutcome::Printed);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_GT(QFileInfo(env.path(QStringLiteral("verbset.pdf"))).size(), 1000);
}
