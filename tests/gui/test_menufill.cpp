// The menus get their entries when first opened: the keys of their commands
// work before that (also with the commands' tool bars hidden), and each
// menu holds its entries once, in order, however often it opens.
#include "mainwindow_fixture.h"

#include <QMenuBar>
#include <QToolBar>

namespace {
// A menu's entries by name; "-" for a separator, a sub-menu by its name.
QStringList entries(const QMenu* menu)
{
    QStringList names;
    for (const QAction* a : menu->actions())
        names << (a->isSeparator() ? QStringLiteral("-") : a->menu() ? a->menu()->objectName() : a->objectName());
    return names;
}
} // namespace

TEST_F(MainWindowTest, MenuKeysWorkBeforeTheMenusWereOpened)
{
    start();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    // The bars that carry the commands are hidden: the keys go through the
    // window alone.
    for (int id = 0; id < 3; ++id) main->toolBar(id)->hide();
    int limits = 0, options = 0;
    main->setDialogRunner(MainDialog::Limits, [&](TMainServices*) { ++limits; });
    main->setDialogRunner(MainDialog::Options, [&](TMainServices*) { ++options; });
    for (QAction* m : main->menuBar()->actions())
        if (m->menu() && m->menu()->objectName() != QLatin1String("MWindow")) EXPECT_TRUE(m->menu()->actions().isEmpty());
    QTest::keyClick(main.get(), Qt::Key_F5);
    EXPECT_EQ(limits, 1);
    // A command without a key is reached through its menu.
    EXPECT_EQ(options, 0);
}

TEST_F(MainWindowTest, MenusHoldTheirEntriesOnceWhenOpened)
{
    struct Case { const char* menu; QStringList entries; };
    const Case cases[] = {
        {"MFile", {"MFile_NewFile", "MFile_LoadFile", "MFile_LoadDefFile", "MFile_SaveFile", "MFile_SaveFileAs", "-",
                   "MFile_Recent", "MFile_Favorites", "-", "MFile_Import", "MFile_Export", "-", "MFile_Print", "-",
                   "MFile_Exit"}},
        {"MEdit", {"MEdit_Verbsets", "MEdit_Verbinfos", "-", "MEdit_NewLine", "MEdit_DelLine", "MEdit_DelDblLine", "-",
                   "MEdit_Copy", "MEdit_Paste", "MEdit_Delete", "MEdit_Sort", "-", "MEdit_SymbolBars"}},
        {"MModules", {"MModules_Training", "MModules_Training2", "MModules_Multi", "-", "MModules_Conj",
                      "MModules_Search", "-", "MModules_Stat1", "MModules_Stat2"}},
        {"MTable", {"MTable_ConHelp", "MTable_ShowVerb", "-", "MTable_Ger", "MTable_Dut", "MTable_Eng", "MTable_Fra",
                    "MTable_Ita", "MTable_Por", "MTable_Spa", "MTable_Lat"}},
        {"MExtras", {"MExtras_Options", "MExtras_Limit", "-", "MExtras_Symbol", "MExtras_Symbol2", "-",
                     "MExtras_OldVerbs", "MExtras_tipp", "-", "PopupMenuVerbset"}},
        {"MHelp", {"MHelp_Contents", "MHelp_Index", "-", "MHelp_Homepage", "-", "MHelp_Info"}},
        {"MFile_Recent", {"MFile_RecFile1", "MFile_RecFile2", "MFile_RecFile3", "MFile_RecFile4"}},
        {"MEdit_SymbolBars", {"MEdit_SBDefault", "MEdit_SBTraining", "MEdit_SBModules"}},
        {"MModules_Conj", {"MModules_ConjGer", "MModules_ConjDut", "MModules_ConjEng", "MModules_ConjFra",
                           "MModules_ConjIta", "MModules_ConjPor", "MModules_ConjSpa", "MModules_ConjLat"}},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        for (int opening = 0; opening < 2; ++opening) {
            // Sub-menus come with their menu.
            for (QAction* m : main->menuBar()->actions())
                if (m->menu()) emit m->menu()->aboutToShow();
            auto* menu = main->findChild<QMenu*>(QLatin1String(c.menu));
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(entries(menu).join(' ').toStdString(), c.entries.join(' ').toStdString());
        }
    }
}
