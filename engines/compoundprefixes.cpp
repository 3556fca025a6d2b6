/*
 * Passes the request on to the list kept by the language's engine.
 */
#include "engines/compoundprefixes.h"

const QStringList& compoundPrefixes(TLanguage lang)
{
    // Static because the default case returns a reference to it.
    static const QStringList none;
    switch (lang) {
    case lgFra: return compoundPrefixesFra();
    case lgIta: return compoundPrefixesIta();
    case lgPor: return compoundPrefixesPor();
    case lgSpa: return compoundPrefixesSpa();
    default: return none;
    }
}
