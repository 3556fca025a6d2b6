#include "engines/dutch.h"

#include "engines/pending.h"

QString OptPersPronDut;
TTopicFactsDut TopicFactsDut;

const TLanguageModule& dutchModule()
{
    static const TLanguageModule m = [] {
        TLanguageModule d = pending::module<lgDut>({QStringLiteral("[PRÄPOSITIONEN]"),
                                QStringLiteral("[PRÄP_IGNORIEREN]"),
                                QStringLiteral("[VERB_PREFIXE]"),
                                QStringLiteral("[PREFIX_IGNORIEREN]"),
                                QStringLiteral("[STARKE_VERBEN]"),
                                QStringLiteral("[STARKE_IGNORIEREN]"),
                                QStringLiteral("[RLN_LONG]"),
                                QStringLiteral("[RLN_SHORT]"),
                                QStringLiteral("[VD_EN]"),
                                QStringLiteral("[VD_DT]"),
                                QStringLiteral("[ZIJN]"),
                                QStringLiteral("[ZIJN_HEBBEN]")});
        d.patternPage = &funcPatternPageDut;
        d.options.persPron = &OptPersPronDut;
        return d;
    }();
    return m;
}
