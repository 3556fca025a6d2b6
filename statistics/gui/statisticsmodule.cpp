#include "statistics/gui/statisticsmodule.h"

#include "appcore/settings.h"
#include "guikit/formtip.h"
#include "guikit/mainservices.h"
#include "engines/langmodule.h"
#include "statistics/core/cardmove.h"
#include "statistics/core/counters.h"
#include "statistics/core/recommend.h"
#include "statistics/gui/formstatistik.h"
#include "statistics/gui/formstatistik2.h"
#include "training/core/traininghooks.h"

void installStatistics(TMainServices* main)
{
    main->setDialogRunner(MainDialog::Statistics, [](TMainServices* m) {
        TFormStatistik dialog(m->mainWidget());
        dialog.exec();
    });
    main->setDialogRunner(MainDialog::CardBox, [](TMainServices* m) {
        TFormStatistik2 dialog(m->mainWidget());
        dialog.exec();
    });
    setTipRecommendationSource([](TTipRecommendation& r) {
        TRecommendation recommended;
        const bool available = funcGetRecommendedModes(recommended);
        r.WorstMode = uint8_t(recommended.WorstMode);
        r.LeastMode = uint8_t(recommended.LeastMode);
        r.ErrorText = recommended.ErrorText;
        r.PractiseText = recommended.PractiseText;
        return available;
    });
    // The training windows count their answers and move the cards through these.
    TTrainingHooks& hooks = trainingHooks();
    hooks.countAnswer = [](TLanguage language, int mode, int tense, bool right) {
        countAnswer(sessionCounters(), language, mode, tense, right,
                    engineSwitch(lgPor, "PretPerf"), engineSwitch(lgPor, "MaisQuePerf"));
    };
    hooks.moveCard = [](TCardBox& box, const TVerbSet& verbs, const QString& verb, bool right) {
        procMoveCardBox(box, verbs, verb, right);
    };
    hooks.saveCounters = [](TLanguage language) { procSaveCounters(sessionCounters(), language); };
    hooks.storeCounters = [](TLanguage language) { procStoreRunningCounters(sessionCounters(), language); };
    hooks.clearCounters = [] { procClearCounters(sessionCounters()); };
}
