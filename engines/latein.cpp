#include "engines/latein.h"

#include "engines/pending.h"

bool DeponentLat = false;

const TLanguageModule& latinModule()
{
    static const TLanguageModule m = [] {
        TLanguageModule d = pending::module<lgLat>({QStringLiteral("[ARE]"),
                                QStringLiteral("[ERE]"),
                                QStringLiteral("[IRE]"),
                                QStringLiteral("[KURZ_VOKAL_KONJ]"),
                                QStringLiteral("[KONS_KONJ]"),
                                QStringLiteral("[IRREG_ESSE]"),
                                QStringLiteral("[IRREG_FERRE]"),
                                QStringLiteral("[IRREG_IRE]")});
        d.patternPage = &funcPatternPageLat;
        d.commonPagesFirst = false;
        return d;
    }();
    return m;
}
