#include "tables/gui/tablesmodule.h"

#include "app/gui/mainwindow.h"
#include "symbols/core/hotkeys.h"
#include "symbols/gui/formsymbol.h"
#include "symbols/gui/formsymbol2.h"
#include "tables/gui/formconhelp.h"
#include "tables/gui/formkonjugieren.h"

void installTableModules(TFormMain* main)
{
    // A language's table opens once its engine is built.
    for (TLanguage lang : AllLanguages)
        if (tableAvailable(lang))
            main->setModuleFactory(tableModuleOf(lang) - 1, [lang](TFormMain* m) { createFormKonjugieren(m, lang); });
    main->setDialogRunner(MainDialog::HotkeyDialog, [](TFormMain* m) {
        TFormSymbol2 dialog(m);
        dialog.exec();
    });
    // The two tool windows live as long as the main window.
    if (!FormConhelp) new TFormConhelp(main);
    if (!FormSymbolWindow) new TFormSymbol(main);
    installHotkeyShortcuts(main);
    procLoadHotkeys();
}
