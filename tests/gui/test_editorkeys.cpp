// The two list editors inside the main window, driven by the keyboard as a
// learner drives them: Ctrl+S and Del leave the cursor, the marked cells and
// the focus where they were, so that the next typed word lands in the row
// the user is on; the editors' own window handling.
#include "appcore/trainingdata.h"
#include "appcore/verbfile.h"
#include "options/gui/formsettings.h"
#include "tests/gui/mainwindow_fixture.h"
#include "verbfiles/gui/formverbsets.h"
#include "tests/gui/openwindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

namespace {

class EditorKeys : public MainWindowTest {
protected:
    // Starts the program and opens one of the editors, ready for keys.
    QTableView* openEditor(const char* command)
    {
        start();
        main->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main.get()));
        act(command)->trigger();
        QTableView* grid = formVerbsets() ? static_cast<QTableView*>(formVerbsets()->grid())
                         : formSettings() ? formSettings()->findChild<QTableView*>(QStringLiteral("sgInfos"))
                                        : nullptr;
        if (grid) grid->setFocus();
        return grid;
    }
    // Keys go where the keyboard sends them: to the focused widget.
    static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_TRUE(target);
        QTest::keyClick(target, k, modifiers);
    }
    static void type(const QString& text)
    {
        for (QChar c : text) {
            QWidget* target = QApplication::focusWidget();
            ASSERT_TRUE(target);
            QTest::keyClick(target, c.toLatin1());
        }
    }
    static std::pair<int, int> cursor(QTableView* grid)
    {
        return {grid->currentIndex().row(), grid->currentIndex().column()};
    }
    static QStringList column(QTableView* grid, int col, int rows)
    {
        QStringList cells;
        for (int r = 0; r < rows; ++r) cells << grid->model()->index(r, col).data().toString();
        return cells;
    }
    static void cleanUp()
    {
        if (formSettings()) {
            formSettings()->forgetChanges();
            formSettings()->close();
        }
        if (formVerbsets()) formVerbsets()->close();
    }
};

struct EditorCase {
    const char* command;
};
const EditorCase Editors[] = {{"MEdit_Verbsets"}, {"MEdit_Verbinfos"}};

} // namespace

// Ctrl+End, Home, Down, a word, Enter, Ctrl+S, a second word, Enter, the
// save button, a third word: the words land one below the other, no other
// row changes, and the file holds what the grid shows.
TEST_F(EditorKeys, SaveKeepsTheCursorForTheNextWord)
{
    for (const EditorCase& c : Editors) {
        SCOPED_TRACE(c.command);
        QTableView* grid = openEditor(c.command);
        ASSERT_TRUE(grid);
        key(Qt::Key_End, Qt::ControlModifier);
        key(Qt::Key_Home);
        key(Qt::Key_Down);
        const int row = grid->currentIndex().row(), col = grid->currentIndex().column();
        ASSERT_GT(row, 0);
        QStringList expected = column(grid, col, row + 4);
        type(QStringLiteral("lachen"));
        key(Qt::Key_Return);
        key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(cursor(grid), std::make_pair(row + 1, col));
        EXPECT_EQ(QApplication::focusWidget(), grid);
        type(QStringLiteral("singen"));
        key(Qt::Key_Return);
        // The editor's save button leaves the keyboard in the grid too.
        QWidget* editor = formVerbsets() ? static_cast<QWidget*>(formVerbsets()) : formSettings();
        QTest::mouseClick(editor->findChild<QPushButton*>(formVerbsets() ? "btnSave" : "Button1"), Qt::LeftButton);
        type(QStringLiteral("tanzen"));
        key(Qt::Key_Return);
        expected[row] = QStringLiteral("lachen");
        expected[row + 1] = QStringLiteral("singen");
        expected[row + 2] = QStringLiteral("tanzen");
        EXPECT_EQ(column(grid, col, row + 4), expected);
        EXPECT_EQ(cursor(grid), std::make_pair(row + 3, col));

        // Read back: the file holds the typed words in their rows.
        key(Qt::Key_S, Qt::ControlModifier);
        if (formVerbsets()) {
            procLoadVerbset(sessionCardBox(), sessionVerbSet(), verbsetNames()[0], false);
            EXPECT_EQ(sessionVerbSet().VerbLists[col], expected.mid(0, row + 3));
        } else {
            EXPECT_EQ(loadVerbinfoEntries(formSettings()->language(), formSettings()->section()), expected.mid(0, row + 3));
        }
        cleanUp();
    }
}

// Ctrl+V of rows as a Linux program copies them (LF at each row's end) on
// the first empty row, then Ctrl+S: each row lands in its own row, its cells
// in the shown columns in the order shown, and the file holds no bare line
// feed. In a cell's own editor a pasted line break becomes a blank.
TEST_F(EditorKeys, PastedRowsFillTheShownColumnsAndNoCellHoldsALineBreak)
{
    QTableView* grid = openEditor("MEdit_Verbsets");
    ASSERT_TRUE(grid);
    key(Qt::Key_End, Qt::ControlModifier);
    key(Qt::Key_Home);
    key(Qt::Key_Down);
    ASSERT_EQ(cursor(grid), std::make_pair(4, int(lgGer)));   // shown: German, English, Italian
    QApplication::clipboard()->setText(QStringLiteral("tanzen\tdance\tballare\nsingen\tsing\tcantare\n"));
    key(Qt::Key_V, Qt::ControlModifier);
    key(Qt::Key_S, Qt::ControlModifier);

    const QByteArray bytes = env.readBytes(QStringLiteral("data/flexoro/flexoro_verbs.ini"));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
    QStringList lines;
    ASSERT_TRUE(readTextLines(dataPath(QStringLiteral("flexoro_verbs.ini")), lines).ok());
    const VerbFileRows set1 = parseVerbFile(lines, 0);
    ASSERT_EQ(set1.rows.size(), 6);
    const std::array<QString, 8> tanzen{"tanzen", "", "dance", "", "ballare", "", "", ""};
    const std::array<QString, 8> singen{"singen", "", "sing", "", "cantare", "", "", ""};
    EXPECT_EQ(set1.rows[4], tanzen);
    EXPECT_EQ(set1.rows[5], singen);

    grid->setCurrentIndex(grid->model()->index(6, lgEng));
    type(QStringLiteral("x"));
    ASSERT_TRUE(grid->indexWidget(grid->currentIndex()));   // the cell is being edited
    key(Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(QStringLiteral("ballare\nsingen\r\n"));
    key(Qt::Key_V, Qt::ControlModifier);
    key(Qt::Key_Return);
    EXPECT_EQ(grid->model()->index(6, lgEng).data().toString(), QStringLiteral("ballare singen "));
    cleanUp();
}

// A save keeps the marked cells marked.
TEST_F(EditorKeys, SaveKeepsTheMarkedCells)
{
    for (const EditorCase& c : Editors) {
        SCOPED_TRACE(c.command);
        QTableView* grid = openEditor(c.command);
        ASSERT_TRUE(grid);
        key(Qt::Key_Home, Qt::ControlModifier);
        key(Qt::Key_Down);
        key(Qt::Key_Down, Qt::ShiftModifier);
        QModelIndexList marked = grid->selectionModel()->selectedIndexes();
        std::sort(marked.begin(), marked.end());
        ASSERT_EQ(marked.size(), 2);
        key(Qt::Key_S, Qt::ControlModifier);
        QModelIndexList after = grid->selectionModel()->selectedIndexes();
        std::sort(after.begin(), after.end());
        EXPECT_TRUE(after == marked) << after.size() << " cells marked";
        cleanUp();
    }
}

// Del empties the marked cell and the cursor stays on it: Down and a word
// go to the next row, the first row stays as it was.
TEST_F(EditorKeys, DelKeepsTheCursorForTheNextWord)
{
    for (const EditorCase& c : Editors) {
        SCOPED_TRACE(c.command);
        QTableView* grid = openEditor(c.command);
        ASSERT_TRUE(grid);
        key(Qt::Key_Home, Qt::ControlModifier);
        key(Qt::Key_Down);
        const int col = grid->currentIndex().column();
        QStringList expected = column(grid, col, 4);
        key(Qt::Key_Delete);
        EXPECT_EQ(cursor(grid), std::make_pair(1, col));
        key(Qt::Key_Down);
        type(QStringLiteral("aaa"));
        key(Qt::Key_Return);
        expected[1].clear();
        expected[2] = QStringLiteral("aaa");
        EXPECT_EQ(column(grid, col, 4), expected);
        EXPECT_EQ(cursor(grid), std::make_pair(3, col));

        // The main window's Delete (its tool-bar button takes no focus) while
        // a word is being typed empties that cell too.
        type(QStringLiteral("zz"));
        ASSERT_TRUE(grid->indexWidget(grid->currentIndex()));
        act("MEdit_Delete")->trigger();
        key(Qt::Key_Return);
        EXPECT_EQ(grid->model()->index(3, col).data().toString(), QString());
        EXPECT_EQ(cursor(grid), std::make_pair(4, col));
        cleanUp();
    }
}

// "back" (and Esc in the verb-info editor's boxes) closes the editor's
// window, frame and all; opening the editor
// again never makes a second window; the main window's list commands follow
// whether an editor is open.
TEST_F(EditorKeys, BackClosesTheEditorAndItsCommands)
{
    const char* const listCommands[] = {"MFile_SaveFile", "MFile_Print", "MEdit_NewLine", "MEdit_DelLine",
                                        "MEdit_DelDblLine", "MEdit_Sort"};
    auto enabled = [&] {
        QStringList on;
        for (const char* name : listCommands)
            if (act(name)->isEnabled()) on << QLatin1String(name);
        return on;
    };
    // The editors' frames in the work area (empty ones too).
    auto editorFrames = [this] {
        int n = 0;
        for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
            n += !sub->widget() || qobject_cast<TFormSettings*>(sub->widget()) || qobject_cast<TFormVerbsets*>(sub->widget()) ||
                 !sub->widget()->isVisible();
        return n;
    };
    start();
    act("MModules_Training")->trigger();   // its Copy stays; the lists' commands are the editors'
    const QStringList none;
    ASSERT_EQ(enabled(), none);
    for (const EditorCase& c : Editors) {
        SCOPED_TRACE(c.command);
        act(c.command)->trigger();
        act(c.command)->trigger();
        EXPECT_EQ(editorFrames(), 1);
        EXPECT_EQ(enabled().size(), formSettings() ? 6 : 5);   // Sort is the verb-info editor's
        QWidget* editor = formVerbsets() ? static_cast<QWidget*>(formVerbsets()) : formSettings();
        ASSERT_TRUE(editor);
        QTest::mouseClick(editor->findChild<QPushButton*>(formVerbsets() ? "btnBack" : "Button2"), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return editorFrames() == 0; }, 2000));
        EXPECT_FALSE(formVerbsets() || formSettings());
        EXPECT_EQ(enabled(), none);

        act(c.command)->trigger();
        EXPECT_EQ(editorFrames(), 1);
        EXPECT_EQ(enabled().size(), formSettings() ? 6 : 5);   // Sort is the verb-info editor's
        // Esc in the verb-info editor's boxes closes it the same way.
        if (formSettings()) {
            formSettings()->findChild<QWidget*>(QStringLiteral("ComboBox1"))->setFocus();
            key(Qt::Key_Escape);
        } else {
            formVerbsets()->parentWidget()->close();
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return editorFrames() == 0; }, 2000));
        EXPECT_EQ(enabled(), none);
    }
}

// Ctrl+C in the infinitive search's result box copies the marked lines,
// also while another window makes the main window's Copy available.
TEST_F(EditorKeys, CtrlCCopiesFromTheSearchResult)
{
    start();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    for (const char* other : {"", "MModules_Training"}) {
        SCOPED_TRACE(other);
        if (*other) act(other)->trigger();
        act("MModules_Search")->trigger();
        auto* field = main->findChild<QLineEdit*>(QStringLiteral("EditSearch"));
        auto* result = main->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        ASSERT_TRUE(field && result);
        field->clear();
        field->setFocus();
        type(QStringLiteral("ging"));
        key(Qt::Key_Return);
        ASSERT_FALSE(result->toPlainText().isEmpty());
        result->setFocus();
        QApplication::clipboard()->clear();
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), result->toPlainText());
    }
}

// Sorting the verb-set editor by keyboard: every row is sorted, also the
// rows below one that was emptied, and the emptied row goes last; then the
// keyboard is back in the grid, so that Ctrl+End moves there instead of
// sorting again by the combo box's last language.
TEST_F(EditorKeys, SortTakesEveryRowAndGivesTheKeyboardBack)
{
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        setUiLanguage(german ? QStringLiteral("DE") : QStringLiteral("UK"));
        QTableView* grid = openEditor("MEdit_Verbsets");
        ASSERT_TRUE(grid && formVerbsets());
        auto* all = formVerbsets()->findChild<QCheckBox*>(QStringLiteral("cbAll"));
        ASSERT_TRUE(all);
        if (!all->isChecked()) QTest::mouseClick(all, Qt::LeftButton);
        grid->setFocus();
        // gehen, sprechen, sehen, warten: sprechen's row emptied, anfangen added below.
        key(Qt::Key_Home, Qt::ControlModifier);
        key(Qt::Key_Down);
        key(Qt::Key_End, Qt::ShiftModifier);
        key(Qt::Key_Delete);
        key(Qt::Key_End, Qt::ControlModifier);
        key(Qt::Key_Home);
        key(Qt::Key_Down);
        type(QStringLiteral("anfangen"));
        key(Qt::Key_Return);
        ASSERT_EQ(column(grid, lgGer, 5),
                  (QStringList{"gehen", QString(), "sehen", "warten", "anfangen"}));

        key(Qt::Key_S, Qt::AltModifier);   // "&Sort" / "&Sortieren"
        auto* sort = formVerbsets()->findChild<QComboBox*>(QStringLiteral("ComboBox2"));
        ASSERT_EQ(QApplication::focusWidget(), sort);
        key(Qt::Key_Down);   // the first language: German
        const QStringList sorted{"anfangen", "gehen", "sehen", "warten", QString()};
        EXPECT_EQ(column(grid, lgGer, 5), sorted);
        for (int c = 0; c < LanguageCount; ++c) EXPECT_TRUE(grid->model()->index(4, c).data().toString().isEmpty()) << c;
        EXPECT_EQ(QApplication::focusWidget(), grid);
        key(Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(column(grid, lgGer, 5), sorted);
        EXPECT_EQ(sort->currentIndex(), int(lgGer));
        EXPECT_EQ(grid->currentIndex().row(), 3);
        messages.answer(MsgResult::No);   // the sorted rows are not saved
        cleanUp();
        main->close();
        main.reset();
    }
}
