#include "engines/spanish.h"

#include "engines/pending.h"

QString OptPersPronSpa;
bool OptCheckSymbolsSpa = false;

const TLanguageModule& spanishModule()
{
    static const TLanguageModule m = [] {
        TLanguageModule d = pending::module<lgSpa>({QStringLiteral("[AEO_CER]"),
                                QStringLiteral("[E_AR]"),
                                QStringLiteral("[I_AR]"),
                                QStringLiteral("[O_AR]"),
                                QStringLiteral("[U_AR]"),
                                QStringLiteral("[E_ER]"),
                                QStringLiteral("[O_ER]"),
                                QStringLiteral("[E_IR_1]"),
                                QStringLiteral("[E_IR_2]"),
                                QStringLiteral("[O_IR]"),
                                QStringLiteral("[U_IR]")});
        d.patternPage = &funcPatternPageSpa;
        d.options.persPron = &OptPersPronSpa;
        d.options.persPronTwoWords = true;
        d.options.checkSymbols = &OptCheckSymbolsSpa;
        return d;
    }();
    return m;
}
