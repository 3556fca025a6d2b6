#include "training/gui/trainingmodules.h"

#include "appcore/settings.h"
#include "appcore/trainingdata.h"
#include "guikit/mainservices.h"
#include "training/gui/multi1.h"
#include "training/gui/training1.h"
#include "training/gui/training2.h"

#include <QGroupBox>

namespace {
// The open training windows follow the selection mode: the card-box panel
// is hidden while verbs are drawn at random.
void applyStatsModeToWindows()
{
    for (int slot : {miTraining1 - 1, miTraining2 - 1}) {
        auto* frame = dynamic_cast<TTrainingFrame*>(windowRegistry()->openWindow(slot));
        if (!frame) continue;
        if (cardBoxSettings().SelectionMode == smRandom) {
            frame->GroupBox3->hide();
            frame->procShowCardBoxes();
            frame->procShowVerbBox(QStringLiteral("-"));
        } else {
            frame->GroupBox3->show();
        }
    }
}
} // namespace

void installTrainingModules(TMainServices* main)
{
    main->setModuleFactory(miTraining1 - 1, [](TMainServices* m) { createFormTraining1(m); });
    main->setModuleFactory(miTraining2 - 1, [](TMainServices* m) { createFormTraining2(m); });
    main->setModuleFactory(miMultipleChoice - 1, [](TMainServices* m) { createFormMulti(m); });
    setStatsModeHook(&applyStatsModeToWindows);
}
