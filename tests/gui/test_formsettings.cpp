// The verb-info lists editor window on fixture settings files.
#include "appcore/program.h"
#include "appcore/settings.h"
#include "appcore/trainingstate.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "options/gui/formsettings.h"
#include "platform/gui/printjob.h"
#include "platform/uitext.h"
#include "tests/gui/celltyping.h"
#include "tests/gui/openwindows.h"
#include "tests/support/testenv.h"
#include "verbfiles/gui/formverbsets.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

#include <QPointer>
#include <QPrinter>

namespace {

const char* const GermanFixture =
    "[PRÄPOSITIONEN]\r\nab\r\nan\r\n\r\n"
    "[STARKE_VERBEN]\r\ngehen, e, i, a\r\nschwimmen, i, a, o\r\n\r\n"
    "[SEIN]\r\ngehen\r\n";
const char* const DutchFixture = "[STARKE_VERBEN]\r\nlopen, oo, ie, oo\r\n";

class SettingsEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        setUiGerman(true);
        procSetLanguageTexts();
        setTrainingLanguage(lgGer);
        env.writeFile(QStringLiteral("data/flexoro/flexoro_settings.ger"), QString::fromUtf8(GermanFixture));
        env.writeFile(QStringLiteral("data/flexoro/flexoro_settings.dut"), QString::fromUtf8(DutchFixture));
    }
    void TearDown() override
    {
        if (editor) {
            editor->forgetChanges();
            delete editor.data();
        }
    }
    TFormSettings& open()
    {
        editor = createFormSettings(nullptr);
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        return *editor;
    }
    QComboBox* combo(const char* name) { return editor->findChild<QComboBox*>(QLatin1String(name)); }
    QString panel(int i) { return editor->findChild<QStatusBar*>()->findChildren<QLabel*>()[i]->text(); }
    QTableView* grid() { return editor->findChild<QTableView*>(QStringLiteral("sgInfos")); }
    void choose(const char* box, int index)
    {
        combo(box)->setCurrentIndex(index);
        if (QLatin1String(box) == QLatin1String("ComboBox1")) editor->ComboBox1Change();
        else editor->ComboBox2Change();
    }
    void type(int col, int row, const QString& text)
    {
        grid()->setCurrentIndex(grid()->model()->index(row - 1, col));
        grid()->model()->setData(grid()->model()->index(row - 1, col), text);
    }
    QString fileText(const char* name)
    {
        QFile f(env.dataDir() + QLatin1Char('/') + QLatin1String(name));
        f.open(QIODevice::ReadOnly);
        return QString::fromLatin1(f.readAll());
    }
    TestEnv env;
    MessageRecorder boxes;
    QPointer<TFormSettings> editor;
};

} // namespace

TEST_F(SettingsEditor, OpensOnTheTrainingLanguageAndItsFirstList)
{
    TFormSettings& e = open();
    EXPECT_EQ(combo("ComboBox1")->currentText(), QStringLiteral("Deutsch"));
    EXPECT_EQ(combo("ComboBox2")->currentText(), QStringLiteral("PRÄPOSITIONEN"));
    EXPECT_EQ(e.grid().cell(0, 1), QStringLiteral("ab"));
    EXPECT_EQ(grid()->currentIndex().row(), 0);
    EXPECT_EQ(panel(0), QStringLiteral(" 2"));
    EXPECT_EQ(panel(1), QStringLiteral("1"));
    EXPECT_EQ(e.findChild<QLabel*>(QStringLiteral("LabelInfo2"))->text(),
              QStringLiteral("z.B. Präposition 'mit': mitmachen => 'du machst mit' (Partizip II = mitgemacht)"));
    choose("ComboBox2", 4);
    EXPECT_EQ(e.section(), QStringLiteral("STARKE_VERBEN"));
    EXPECT_EQ(grid()->model()->columnCount(), 4);
    EXPECT_EQ(e.grid().cell(3, 2), QStringLiteral("o"));
    EXPECT_EQ(grid()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Verbstamm"));
}

TEST_F(SettingsEditor, SaveQuestionOnSwitchingLists)
{
    TFormSettings& e = open();
    type(0, 1, QStringLiteral("auf"));
    EXPECT_TRUE(e.modified());
    EXPECT_EQ(panel(2), QStringLiteral(" mod"));

    // Abort: the list, its change and both boxes stay.
    boxes.answer(MsgResult::Cancel);
    choose("ComboBox2", 6);
    EXPECT_EQ(boxes.last(), QStringLiteral("Es wurden Änderungen an den Verbinfos vorgenommen.\rSollen die Änderungen gespeichert werden?"));
    EXPECT_EQ(combo("ComboBox2")->currentIndex(), 0);
    EXPECT_EQ(e.grid().cell(0, 1), QStringLiteral("auf"));

    // No: the change is gone.
    boxes.answer(MsgResult::No);
    choose("ComboBox2", 0);
    EXPECT_EQ(e.grid().cell(0, 1), QStringLiteral("ab"));
    EXPECT_FALSE(e.modified());
    EXPECT_TRUE(fileText("flexoro_settings.ger").contains(QStringLiteral("\r\nab\r\n")));

    // Yes: saved, then the other list.
    type(0, 3, QStringLiteral("bei"));
    boxes.answer(MsgResult::Yes);
    choose("ComboBox2", 6);
    EXPECT_EQ(e.section(), QStringLiteral("SEIN"));
    EXPECT_TRUE(fileText("flexoro_settings.ger").startsWith(QStringLiteral("[PRÄPOSITIONEN]\r\nab\r\nan\r\nbei\r\n\r\n[STARKE")));
}

TEST_F(SettingsEditor, FailedSaveKeepsTheGridAndStopsTheClose)
{
    TFormSettings& e = open();
    type(0, 3, QStringLiteral("bei"));
    // The section has gone from the file meanwhile.
    env.writeFile(QStringLiteral("data/flexoro/flexoro_settings.ger"), QStringLiteral("[SEIN]\r\ngehen\r\n"));
    e.procSaveFromMain(nullptr);
    EXPECT_TRUE(boxes.last().contains(QStringLiteral("Konnte Sektion [PRÄPOSITIONEN] nicht finden")));
    EXPECT_EQ(e.grid().cell(0, 3), QStringLiteral("bei"));
    EXPECT_TRUE(e.modified());

    boxes.answer(MsgResult::Yes);
    EXPECT_FALSE(e.close());
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(e.grid().cell(0, 3), QStringLiteral("bei"));

    boxes.answer(MsgResult::No);
    EXPECT_TRUE(e.close());
    EXPECT_EQ(e.shownLanguage(), NoLanguage);
}

// Vowels typed into a new row without its verb: the save names the row and
// the editor keeps it to be completed.
TEST_F(SettingsEditor, ARowWithoutItsVerbIsKeptAtTheSave)
{
    TFormSettings& e = open();
    choose("ComboBox2", 4);
    const QString before = fileText("flexoro_settings.ger");
    const QStringList vowels{"ei", "ie", "ie"};
    for (int c = 1; c <= 3; ++c) {
        grid()->setCurrentIndex(grid()->model()->index(2, c));
        QWidget* cell = typeIntoCell(grid(), vowels[c - 1]);
        ASSERT_TRUE(cell);
        QTest::keyClick(cell, Qt::Key_Return);
    }
    e.procSaveFromMain(nullptr);
    EXPECT_TRUE(boxes.last().startsWith(QStringLiteral("Zeile 3: Die erste Spalte dieses Eintrags ist leer")))
        << boxes.last().toStdString();
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(e.grid().cell(c, 3), vowels[c - 1]);
    EXPECT_TRUE(e.modified());
    EXPECT_EQ(fileText("flexoro_settings.ger"), before);
}

TEST_F(SettingsEditor, EnglishItemsEditTheGermanSections)
{
    setUiGerman(false);
    procSetLanguageTexts();
    TFormSettings& e = open();
    choose("ComboBox1", lgDut);
    EXPECT_EQ(combo("ComboBox2")->itemText(4), QStringLiteral("STRONG_VERBS"));
    choose("ComboBox2", 4);
    EXPECT_EQ(e.section(), QStringLiteral("STARKE_VERBEN"));
    type(1, 1, QStringLiteral("o"));
    e.procSaveFromMain(nullptr);
    EXPECT_EQ(fileText("flexoro_settings.dut"), QStringLiteral("[STARKE_VERBEN]\r\nlopen,              o, ie, oo\r\n\r\n"));
    EXPECT_EQ(e.grid().cell(1, 1), QStringLiteral("o"));
    EXPECT_FALSE(e.modified());
}

TEST_F(SettingsEditor, KeysOfTheGrid)
{
    TFormSettings& e = open();
    choose("ComboBox2", 4);
    grid()->setFocus();
    grid()->setCurrentIndex(grid()->model()->index(0, 0));
    QTest::keyClick(grid(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid()->currentIndex().row(), 1);
    EXPECT_EQ(grid()->currentIndex().column(), 3);
    QTest::keyClick(grid(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(grid()->currentIndex().row(), VerbinfoRows - 1);
    QTest::keyClick(grid(), Qt::Key_Return);
    EXPECT_EQ(grid()->currentIndex().row(), VerbinfoRows - 1);
    QTest::keyClick(grid(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(grid()->currentIndex().row(), 0);

    // Esc puts back the text the cell had when it was selected.
    type(3, 1, QStringLiteral("x"));
    QTest::keyClick(grid(), Qt::Key_Escape);
    EXPECT_EQ(e.grid().cell(3, 1), QStringLiteral("a"));
    // Delete empties the selected cells.
    QTest::keyClick(grid(), Qt::Key_Delete);
    EXPECT_EQ(e.grid().cell(3, 1), QString());
}

TEST_F(SettingsEditor, KeysThroughTheCellEditor)
{
    TFormSettings& e = open();
    e.show();
    choose("ComboBox2", 4);   // two rows
    grid()->setFocus();
    const auto cell = [&](int row) { return grid()->model()->index(row - 1, 0); };

    // Enter after typing writes the text back and moves down in one press.
    grid()->setCurrentIndex(cell(3));
    QWidget* editor = typeIntoCell(grid(), QStringLiteral("laufen"));
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(e.grid().cell(0, 3), QStringLiteral("laufen"));
    EXPECT_EQ(grid()->currentIndex(), cell(4));
    EXPECT_FALSE(grid()->indexWidget(cell(3)));
    EXPECT_TRUE(e.modified());

    // Esc: a cell that was empty keeps the typed text, another one gets its
    // text back; either way edit mode ends.
    struct Case {
        int row;
        const char* typed;
        const char* after;
    } const cases[] = {{6, "xy", "xy"}, {1, "zz", "gehen"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        grid()->setCurrentIndex(cell(c.row));
        editor = typeIntoCell(grid(), QString::fromLatin1(c.typed));
        ASSERT_TRUE(editor);
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_EQ(e.grid().cell(0, c.row), QString::fromLatin1(c.after));
        EXPECT_FALSE(grid()->indexWidget(cell(c.row)));
        EXPECT_EQ(grid()->currentIndex(), cell(c.row));
    }
}

TEST_F(SettingsEditor, RowCommandsClipboardAndPrint)
{
    TFormSettings& e = open();
    choose("ComboBox2", 4);
    // Append goes to the first free row; delete rows asks first.
    e.procAppend();
    EXPECT_EQ(grid()->currentIndex().row(), 2);
    type(0, 3, QStringLiteral("gehen"));
    type(1, 3, QStringLiteral("e"));
    type(2, 3, QStringLiteral("i"));
    type(3, 3, QStringLiteral("a"));
    e.procDelDouble();
    EXPECT_EQ(boxes.last(), QStringLiteral("1 doppelter Eintrag wurde gelöscht."));
    EXPECT_EQ(e.grid().countEntries(), 2);
    e.procSort();
    EXPECT_EQ(e.grid().cell(0, 1), QStringLiteral("gehen"));
    boxes.answer(MsgResult::No);
    grid()->setCurrentIndex(grid()->model()->index(0, 0));
    e.procDelete();
    EXPECT_EQ(e.grid().countEntries(), 2);
    e.procDelete();
    EXPECT_EQ(e.grid().cell(0, 1), QStringLiteral("schwimmen"));

    QApplication::clipboard()->setText(QStringLiteral("\tie\r\nlesen\te\r\n"));
    grid()->setCurrentIndex(grid()->model()->index(4, 0));
    e.procPasteClpbrd(nullptr);
    EXPECT_EQ(e.grid().cell(1, 5), QStringLiteral("ie"));
    EXPECT_EQ(e.grid().cell(0, 6), QStringLiteral("lesen"));
    EXPECT_EQ(grid()->selectionModel()->selectedIndexes().size(), 4);
    e.procCopyClpbrd(nullptr);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("\tie\r\nlesen\te"));

    int pages = 0;
    QString firstText;
    const QString list = e.findChild<QComboBox*>(QStringLiteral("ComboBox2"))->currentText();
    ASSERT_FALSE(list.isEmpty());
    const PrintJobRunner previous = setPrintJobRunner([&](QWidget*, const QString& title, int help, const PrintBody& body) {
        EXPECT_EQ(title, QStringLiteral("Flexoro - Verbinfos 'Deutsch' - ") + list);
        EXPECT_EQ(help, 1500);
        TRecordingCanvas canvas(4960, 7016, false);
        body(canvas);
        pages = canvas.page + 1;
        firstText = canvas.texts.front().text;
        return PrintOutcome::Printed;
    });
    e.procPrint();
    setPrintJobRunner(previous);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(firstText, QStringLiteral("Flexoro, Verbinfos 'Deutsch' - ") + list);
}

// A paste wider than the list's columns from the current one on: the cells
// that fit are taken, and a box says how many columns with text were not, as
// the verb-set editor says it (empty cells lose nothing).
TEST_F(SettingsEditor, APasteWiderThanTheListSaysHowManyColumnsWereNotTaken)
{
    const struct {
        const char* what;
        int atColumn;
        const char* text;
        const char* told;   // empty for no box
    } cases[] = {
        {"two columns over", 0, "a\tb\tc\td\te\tf",
         "2 Spalten der Zwischenablage wurden nicht eingefügt: ab der aktuellen Spalte zeigt die Tabelle nur 4 Spalten."},
        {"the widest row counts, at the last column", 3, "a\r\nb\tc",
         "1 Spalte der Zwischenablage wurde nicht eingefügt: ab der aktuellen Spalte zeigt die Tabelle nur 1 Spalte."},
        {"empty cells beyond lose nothing", 2, "a\tb\t\t\r\nc", ""},
    };
    TFormSettings& e = open();
    choose("ComboBox2", 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        QApplication::clipboard()->setText(QString::fromUtf8(c.text));
        grid()->setCurrentIndex(grid()->model()->index(9, c.atColumn));
        e.procPasteClpbrd(nullptr);
        EXPECT_EQ(e.grid().cell(c.atColumn, 10), QStringLiteral("a"));
        EXPECT_EQ(boxes.count(), *c.told ? 1 : 0);
        if (*c.told) EXPECT_EQ(boxes.last(), QString::fromUtf8(c.told));
    }
}

TEST_F(SettingsEditor, PrintoutToPdf)
{
    TFormSettings& e = open();
    choose("ComboBox2", 4);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(env.path(QStringLiteral("verbinfos.pdf")));
    const PrintOutcome outcome = printOnPrinter(printer, QStringLiteral("Flexoro - Verbinfos 'Deutsch'"), [&](TPrintCanvas& c) {
        return printVerbinfos(c, e.grid(), {"Starke Verben", "Verbstamm", "Präteritum", "Partizip"}, languageName(e.shownLanguage()),
                              QStringLiteral("starke Verben"));
    });
    EXPECT_EQ(outcome, PrintOutcome::Printed);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_GT(QFileInfo(env.path(QStringLiteral("verbinfos.pdf"))).size(), 1000);
}

#include "tests/gui/mainwindow_fixture.h"

TEST_F(MainWindowTest, VerbinfoEditorInTheMainWindow)
{
    start();
    ASSERT_TRUE(act("MEdit_Verbinfos")->isEnabled());
    act("MEdit_Verbinfos")->trigger();
    ASSERT_TRUE(formSettings());
    EXPECT_EQ(programState().ActiveModule, int(miVerbInfos));
    EXPECT_TRUE(act("MEdit_Sort")->isEnabled());
    EXPECT_TRUE(act("MFile_Print")->isEnabled());
    EXPECT_EQ(formSettings()->shownLanguage(), trainingLanguage());
    // Its frame takes the size it was given, not the grid's wish (but never
    // less than its controls need).
    auto given = [this](QWidget* frame) {
        return QSize(main->width() - 100, main->height() - 250).expandedTo(frame->minimumSizeHint());
    };
    EXPECT_EQ(formSettings()->parentWidget()->size(), given(formSettings()->parentWidget()));

    // Unsaved changes: Cancel in the editor's question stops the program's close.
    QAbstractItemModel* cells = formSettings()->findChild<QTableView*>(QStringLiteral("sgInfos"))->model();
    cells->setData(cells->index(0, 0), QStringLiteral("changed"));
    ASSERT_TRUE(formSettings()->modified());
    messages.answer(MsgResult::Cancel);
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(formSettings());

    messages.answer(MsgResult::No);
    formSettings()->parentWidget()->close();   // its sub-window
    EXPECT_TRUE(QTest::qWaitFor([] { return formSettings() == nullptr; }, 2000));
    EXPECT_FALSE(act("MEdit_Sort")->isEnabled());
    EXPECT_FALSE(act("MFile_Print")->isEnabled());

    // The verb-set editor's frame likewise.
    act("MEdit_Verbsets")->trigger();
    ASSERT_TRUE(formVerbsets());
    EXPECT_EQ(formVerbsets()->parentWidget()->size(), given(formVerbsets()->parentWidget()));
    messages.answer(MsgResult::No);
    formVerbsets()->parentWidget()->close();
    EXPECT_TRUE(QTest::qWaitFor([] { return formVerbsets() == nullptr; }, 2000));
}
