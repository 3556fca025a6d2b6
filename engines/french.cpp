#include "engines/french.h"

#include "engines/pending.h"

QString OptPersPronFra;
bool OptCheckSymbolsFra = false;

const TLanguageModule& frenchModule()
{
    static const TLanguageModule m = [] {
        TLanguageModule d = pending::module<lgFra>({QStringLiteral("[ELER]"),
                                QStringLiteral("[ETER]"),
                                QStringLiteral("[EER]"),
                                QStringLiteral("[ÉER]"),
                                QStringLiteral("[ÊTRE]"),
                                QStringLiteral("[ÊTRE_AVOIR]"),
                                QStringLiteral("[FINIR]")});
        d.patternPage = &funcPatternPageFra;
        d.options.persPron = &OptPersPronFra;
        d.options.checkSymbols = &OptCheckSymbolsFra;
        return d;
    }();
    return m;
}
