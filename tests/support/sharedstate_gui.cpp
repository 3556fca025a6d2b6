#include "tests/support/sharedstate.h"

#include "appcore/verbset.h"
#include "mainwindow/mainwindow.h"
#include "guikit/mainservices.h"
#include "symbols/gui/formsymbol.h"

void resetWindowState()
{
    setPatternWindowMaker({});
    setSymbolWindowParent(nullptr);
    setSymbolReceiver({});
    // The verb set of windows opened without a main window.
    sessionVerbSet() = TVerbSet{};
}
