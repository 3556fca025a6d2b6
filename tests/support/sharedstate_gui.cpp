#include "tests/support/sharedstate.h"

#include "appcore/verbset.h"
#include "mainwindow/mainwindow.h"
#include "guikit/mainservices.h"
#include "symbols/gui/formsymbol.h"

void resetWindowState()
{
    AppClosing = TrainingPassive = false;
    ModuleOpen = {};
    ModuleWindows = {};
    LastVerbsetTraining1.clear();
    LastVerbsetTraining2.clear();
    VerbsetsClosed = SettingsClosed = true;
    SearchThreshold = 90;
    FavoriteFile.clear();
    FormConhelp = nullptr;
    setPatternWindowMaker({});
    setSymbolWindowParent(nullptr);
    setSymbolReceiver({});
    SymbolHighlight = 1;
    SymbolFirstActivation = false;
    // The verb set of windows opened without a main window.
    sessionVerbSet() = TVerbSet{};
}
