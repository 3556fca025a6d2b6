// Placeholder until the German engine lands.
#include "engines/german.h"
#include "engines/settingsfile.h"

std::array<TPersonForms, SlotCountGer> FormsGer;
bool ReflexiveGer = false;
bool StrongVerbGer = false;
std::array<QStringList, SectionCountGer> SectionListsGer;
std::array<int, SectionCountGer> SectionCountsGer{};
bool OptKeepSSGer = false;
bool OptKonjAltGer = false;
bool OptCheckSymbolsGer = false;
QString OptPersPronGer;

void procInitTablesGer() { clearCaptions(); }
QStringList funcReadSectionGer(const QString& SectionName)
{
    return readSettingsSection(settingsWorkingList(), SectionName, lgGer);
}
void procLoadSettingsGer()
{
    std::array<QString, SectionCountGer> headers;
    for (int i = 0; i < SectionCountGer; ++i) headers[i] = settingsSectionHeaders(lgGer)[i];
    loadSettingsSections(lgGer, headers, SectionListsGer, SectionCountsGer, &funcReadSectionGer);
}
bool funcConjugateGer(const QString&, bool, bool, bool) { return false; }
QString funcGetFormGer(TMode, TTense, TPerson) { return QString(); }
QString funcGetPronounGer(const QString&, TMode, TPerson, bool) { return QString(); }
QString funcGetAuxiliaryGer(const QString&) { return QStringLiteral("haben"); }
QString funcGetSpecialsGer() { return QStringLiteral("-"); }
int funcGetHelpContextGer(const QString&) { return 0; }
