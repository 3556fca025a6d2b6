// Where the windows and dialogs of the other subsystems plug into the main
// window. Each entry names its window slot or dialog; a command whose entry
// is missing stays disabled.
#include "mainwindow/mainwindow.h"

#include "mainwindow/formabout.h"
#include "mainwindow/formbegrenzen.h"
#include "mainwindow/formoldverb.h"
#include "guikit/formtip.h"
#include "statistics/gui/statisticsmodule.h"
#include "training/gui/trainingmodules.h"
#include "tables/gui/tablesmodule.h"
#include "options/gui/formoptions.h"
#include "options/gui/formsettings.h"
#include "symbols/core/hotkeys.h"
#include "symbols/gui/formsymbol.h"
#include "symbols/gui/formsymbol2.h"
#include "verbfiles/gui/verbfiledialogs.h"

namespace {

// The special-character window, its hot keys and their dialog serve every
// window with an input; a letter goes to the module window active last.
void installSpecialCharacters(TFormMain* main)
{
    main->setDialogRunner(MainDialog::HotkeyDialog, [](TMainServices* m) {
        TFormSymbol2 dialog(m->mainWidget());
        dialog.exec();
    });
    // The window is made when first shown and lives as long as the main window.
    setSymbolWindowParent(main->mainWidget());
    setSymbolReceiver([](const QString& symbol) {
        const int slot = ActiveModule - 1;
        if (slot >= 0 && slot < WindowSlotCount && windowRegistry()->openWindow(slot))
            windowRegistry()->window(slot)->insertSymbol(symbol);
    });
    installHotkeyShortcuts(main->mainWidget());
    procLoadHotkeys();
}

} // namespace

void installBuiltModules(TFormMain* main)
{
    // Module windows, by window slot (module id - 1):
    //   0 Training I, 1 Training II, 5 multiple choice      (training/gui)
    //   2 verb-set editor, 6 infinitive search              (verbfiles/gui)
    //   3 verb-info editor                                  (options/gui)
    //   7..14 conjugation tables, German ... Latin          (tables/gui)
    main->setModuleFactory(miAnswerLog - 1, [](TMainServices* m) { createFormOldVerb(m); });
    installTrainingModules(main);
    installTableModules(main);
    installSpecialCharacters(main);
    main->setModuleFactory(miVerbInfos - 1, [](TMainServices* m) { createFormSettings(m); });

    // Dialogs:
    //   Statistics, CardBox, the tip's recommendation       (statistics/gui)
    installStatistics(main);
    //   Options                                             (options/gui)
    //   Favorites, Import, Export, and the verb-set editor
    //   and infinitive search windows                       (verbfiles/gui)
    installVerbFiles(main);
    main->setDialogRunner(MainDialog::Options, [](TMainServices* m) {
        TFormOptions dialog(m->mainWidget());
        dialog.exec();
    });
    main->setDialogRunner(MainDialog::Tip, [](TMainServices* m) {
        TFormTip dialog(m->mainWidget());
        dialog.exec();
    });
    main->setDialogRunner(MainDialog::Limits, [](TMainServices* m) {
        TFormBegrenzen dialog(m->mainWidget());
        dialog.exec();
    });
    main->setDialogRunner(MainDialog::About, [](TMainServices* m) {
        TFormAbout dialog(m->mainWidget());
        dialog.exec();
    });
}

// Whether the statistics can recommend moods for the tip dialog now.
bool tipRecommendationAvailable()
{
    // The source is read by putting it back at once.
    TTipRecommendationSource source = setTipRecommendationSource({});
    setTipRecommendationSource(source);
    TTipRecommendation r;
    return source && source(r);
}
