#pragma once
// What the statistics benchmarks share: German training, the card box drawn
// by its cycle, no filters and the usual box limits, English captions.
#include "statistics/store/cardbox.h"
#include "appcore/settings.h"
#include "appcore/trainingstate.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/uitext.h"

#include <QLocale>

inline void setStatisticsBenchGlobals()
{
    setUiGerman(false);
    procSetLanguageTexts();
    // The order of the entries follows the user's locale; a German one,
    // as most learners have, not the bare C locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    setTrainingLanguage(lgGer);
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smSchedule; });
    changeTrainingChoices([](TTrainingChoices& tc) { tc.RegularFilter = tc.ReflexiveFilter = 0; });
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.BoxLimits = {0, 25, 50, 75, 100, 150}; });
}
