// The verb-file windows offscreen: the search window's run and threshold,
// the editor's save, its refused save and close, and the favourites dialog.
#include "app/core/common.h"
#include "app/core/verbfile.h"
#include "engines/langmodule.h"
#include "tests/support/testenv.h"
#include "verbfiles/gui/formverbsearch.h"
#include "verbfiles/gui/formverbsets.h"
#include "verbfiles/gui/verbfiledialogs.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class VerbFileWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegistryVersionKey = "Flexoro 2.6";
        UiGerman = false;
        procSetLanguageTexts();
        MotherLanguage = LanguageNames[lgEng];
        TrainingLanguage = LanguageNames[lgGer];
        CurrentVerbset = VerbsetNames[0];
        SelectionMode = 2;
        env.copyShipped("flexoro_settings.ger");
        procInitTables(lgGer);
        procLoadSettings(lgGer);
        env.writeFile("data/flexoro/v.ini", "[Options]\r\nLang1 = de\r\nLang2 = du\r\nLang3 = en\r\nLang4 = fr\r\n"
                                            "Lang5 = it\r\nLang6 = po\r\nLang7 = sp\r\nLang8 = lt\r\n\r\n"
                                            "[Verbset_1]\r\ngehen = gaan = go\r\n\r\n[Mine]\r\nkeep\r\n");
        VerbFilePath = env.dataDir() + "/v.ini";
        StatFilePath = env.dataDir() + "/stats.ini";
        procLoadVerbset(CurrentVerbset, false);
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
    EXPECT_EQ(SearchThreshold, 0);
    w->findChild<QLineEdit*>("EditThreshold")->setText("60");
    EXPECT_TRUE(w->close());
    EXPECT_EQ(SearchThreshold, 60);
    delete w;
}

TEST_F(VerbFileWindows, EditorSavesInPlaceAndKeepsEditsWhenTheSaveFails)
{
    auto* w = new TFormVerbsets;
    w->FormActivate();
    QTableWidget* grid = w->grid();
    ASSERT_TRUE(grid->item(0, lgGer));
    ASSERT_EQ(grid->item(0, lgGer)->text(), "gehen");
    grid->setItem(1, lgGer, new QTableWidgetItem("machen"));
    EXPECT_TRUE(w->modified());
    w->procSaveFromMain(nullptr);
    EXPECT_FALSE(w->modified());
    procLoadVerbset(VerbsetNames[0], false);
    EXPECT_EQ(VerbLists[lgGer], (QStringList{"gehen", "machen"}));
    EXPECT_TRUE(env.readBytes("data/flexoro/v.ini").contains("[Mine]\r\nkeep"));

    // A cell that would break the file: refused, the edits and the modified
    // state stay, and the close that asked for the save stops.
    grid->setItem(2, lgEng, new QTableWidgetItem("a = b"));
    const QByteArray before = env.readBytes("data/flexoro/v.ini");
    boxes.answer(MsgResult::Yes);
    EXPECT_FALSE(w->close());
    EXPECT_FALSE(VerbsetsClosed);
    EXPECT_TRUE(w->modified());
    EXPECT_EQ(grid->item(2, lgEng)->text(), "a = b");
    EXPECT_EQ(env.readBytes("data/flexoro/v.ini"), before);

    boxes.answer(MsgResult::No);
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(VerbsetsClosed);
    delete w;
}

TEST_F(VerbFileWindows, FavouritesRefuseAddingWithoutACurrentFile)
{
    VerbFilePath.clear();
    TFormFavorites dialog(nullptr);
    dialog.Button3Click();
    EXPECT_TRUE(boxes.last().contains("no verbfile"));
    EXPECT_TRUE(dialog.paths().isEmpty());
}
