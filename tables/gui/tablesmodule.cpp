#include "tables/gui/tablesmodule.h"

#include "symbols/core/hotkeys.h"
#include "symbols/gui/formsymbol.h"
#include "symbols/gui/formsymbol2.h"
#include "app/core/trainingstate.h"
#include "app/gui/mainservices.h"
#include "tables/gui/formconhelp.h"
#include "tables/gui/formkonjugieren.h"

void installTableModules(TMainServices* main)
{
    // A language's table opens once its engine is built.
    for (TLanguage lang : AllLanguages)
        if (tableAvailable(lang))
            main->setModuleFactory(tableModuleOf(lang) - 1, [lang](TMainServices* m) { createFormKonjugieren(m, lang); });
    main->setDialogRunner(MainDialog::HotkeyDialog, [](TMainServices* m) {
        TFormSymbol2 dialog(m->mainWidget());
        dialog.exec();
    });
    // The two tool windows live as long as the main window.
    if (!FormConhelp) new TFormConhelp(main->mainWidget());
    if (!FormSymbolWindow) new TFormSymbol(main->mainWidget());
    installHotkeyShortcuts(main->mainWidget());
    procLoadHotkeys();
}
