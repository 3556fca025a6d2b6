#include "engines/portuguese.h"

#include "engines/pending.h"

QString OptPersPronPor;
bool OptCheckSymbolsPor = false;
bool OptSameSingularPor = false;
bool OptSamePluralPor = false;
bool OptPretPerfPor = false;
bool OptMaisQuePerfPor = false;

const TLanguageModule& portugueseModule()
{
    static const TLanguageModule m = [] {
        TLanguageModule d = pending::module<lgPor>({QStringLiteral("[AR_ACCENT]"),
                                QStringLiteral("[IR_ACCENT]"),
                                QStringLiteral("[IAR]"),
                                QStringLiteral("[E_IR_1]"),
                                QStringLiteral("[E_IR_2]"),
                                QStringLiteral("[IR_UO]"),
                                QStringLiteral("[TER]"),
                                QStringLiteral("[UAR]"),
                                QStringLiteral("[VER]"),
                                QStringLiteral("[VIR]")});
        d.patternPage = &funcPatternPagePor;
        d.options.persPron = &OptPersPronPor;
        d.options.persPronTwoWords = true;
        d.options.checkSymbols = &OptCheckSymbolsPor;
        d.options.rootSwitches = {{"SameSingularPor", &OptSameSingularPor, false}, {"SamePluralPor", &OptSamePluralPor, true}};
        d.options.languageSwitches = {{"PretPerf", &OptPretPerfPor, false}, {"MaisQuePerf", &OptMaisQuePerfPor, false}};
        return d;
    }();
    return m;
}
