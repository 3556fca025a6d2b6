#pragma once
// Stand-in for a language whose engine is not built yet: it loads its
// settings file by the common rules, writes no captions and conjugates
// nothing. Its descriptor carries the language's sections, options and help
// page rules, so that the engine, once built, only fills in its routines.
#include "engines/langmodule.h"

namespace pending {

template <TLanguage L>
TSectionLists& lists()
{
    static TSectionLists l;
    return l;
}

template <TLanguage L>
void loadSettings()
{
    lists<L>() = loadSettingsSections(L, languageModule(L).sectionHeaders);
}

template <TLanguage L>
TLanguageModule module(QStringList headers)
{
    TLanguageModule m;
    m.language = L;
    m.conjugates = false;
    m.sectionHeaders = std::move(headers);
    m.sections = &lists<L>();
    m.initTables = &clearCaptions;
    m.loadSettings = &loadSettings<L>;
    return m;
}

} // namespace pending
