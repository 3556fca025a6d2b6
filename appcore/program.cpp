#include "appcore/program.h"

#include "engines/langmodule.h"

#include <QtGlobal>

namespace {
TProgram* g_installed = nullptr;

void handEnginesTheirSettings(const TSettings& settings)
{
    for (TLanguage lang : AllLanguages) languageEngine(lang).setSettings(settings.Engines[lang]);
}
} // namespace

TProgram& currentProgram()
{
    if (!g_installed) qFatal("No program object is installed.");
    return *g_installed;
}

TProgramScope::TProgramScope(TProgram& program) : m_previous(g_installed)
{
    g_installed = &program;
    handEnginesTheirSettings(program.Settings);
}

TProgramScope::~TProgramScope()
{
    g_installed = m_previous;
    if (m_previous) handEnginesTheirSettings(m_previous->Settings);
}
