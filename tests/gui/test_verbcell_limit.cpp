// The longest cell the import and the save accept is what the verb-set
// editor's cell editor holds.
#include "tests/gui/mainwindow_fixture.h"

#include "verbfiles/core/verbsetwriter.h"
#include "verbfiles/gui/formverbsets.h"
#include "tests/gui/openwindows.h"

#include <QLineEdit>
#include <QTableWidget>

TEST_F(MainWindowTest, TheVerbsetEditorsCellHoldsTheLongestCellAccepted)
{
    start();
    act("MEdit_Verbsets")->trigger();
    ASSERT_TRUE(formVerbsets());
    QTableWidget* grid = formVerbsets()->grid();
    grid->setCurrentCell(0, 0);
    ASSERT_TRUE(grid->item(0, 0));
    grid->editItem(grid->item(0, 0));
    auto* editor = grid->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->maxLength(), MaxVerbCellLength);
}
