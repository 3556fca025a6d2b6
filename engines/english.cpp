#include "engines/english.h"

#include "engines/pending.h"

bool OptUSEnglish = false;
QString OptPersPronEng;

const TLanguageModule& englishModule()
{
    static const TLanguageModule m = [] {
        TLanguageModule d = pending::module<lgEng>({QStringLiteral("[IRREGULAR_VERBS]"),
                                QStringLiteral("[IRREGULAR_VERBS_US]"),
                                QStringLiteral("[ALWAYS_ISE_US]"),
                                QStringLiteral("[DOUBLE_CONSONANT]")});
        d.patternPage = &funcPatternPageEng;
        d.options.persPron = &OptPersPronEng;
        d.options.rootSwitches = {{"USEnglish", &OptUSEnglish, false}};
        return d;
    }();
    return m;
}
