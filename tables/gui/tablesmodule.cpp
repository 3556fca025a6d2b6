#include "tables/gui/tablesmodule.h"

#include "appcore/trainingstate.h"
#include "guikit/mainservices.h"
#include "tables/gui/formconhelp.h"
#include "tables/gui/formkonjugieren.h"

#include <QPointer>

void installTableModules(TMainServices* main)
{
    // A language's table opens once its engine is built.
    for (TLanguage lang : AllLanguages)
        if (tableAvailable(lang))
            main->setModuleFactory(tableModuleOf(lang) - 1, [lang](TMainServices* m) { createFormKonjugieren(m, lang); });
    // The pattern window is made when first shown and lives as long as the
    // main window.
    setPatternWindowMaker([frame = QPointer<QWidget>(main->mainWidget())]() -> TPatternView* {
        return frame ? new TFormConhelp(frame) : nullptr;
    });
}
