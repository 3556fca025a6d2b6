#include "engines/italian.h"

#include "engines/pending.h"

QString OptPersPronIta;

const TLanguageModule& italianModule()
{
    static const TLanguageModule m = [] {
        TLanguageModule d = pending::module<lgIta>({QStringLiteral("[DERE]"),
                                QStringLiteral("[ENDERE]"),
                                QStringLiteral("[IARE2]"),
                                QStringLiteral("[ESSERE]"),
                                QStringLiteral("[ESSERE_AVERE]"),
                                QStringLiteral("[IRE(ISC)]")});
        d.patternPage = &funcPatternPageIta;
        d.options.persPron = &OptPersPronIta;
        d.options.persPronTwoWords = true;
        return d;
    }();
    return m;
}
