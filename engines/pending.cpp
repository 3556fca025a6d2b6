#include "engines/pending.h"

#include "engines/settingsfile.h"

#include <vector>

namespace pending {
namespace {
std::array<std::vector<QStringList>, LanguageCount>& lists()
{
    static std::array<std::vector<QStringList>, LanguageCount> l;
    return l;
}
// The language being loaded; only the overflow warning names its file.
TLanguage loadingLanguage = lgGer;

QStringList readFromWorkingList(const QString& header)
{
    return readSettingsSection(settingsWorkingList(), header, loadingLanguage);
}
} // namespace

void initTables(TLanguage) { clearCaptions(); }

void loadSettings(TLanguage lang)
{
    const QStringList& headers = settingsSectionHeaders(lang);
    auto& l = lists()[lang];
    l.assign(headers.size(), QStringList());
    std::vector<int> counts(headers.size());
    loadingLanguage = lang;
    loadSettingsSections(lang, headers.constData(), l.data(), counts.data(), int(headers.size()), &readFromWorkingList);
}

bool conjugate(TLanguage, const QString&) { return false; }

const QStringList& section(TLanguage lang, int index)
{
    static const QStringList empty;
    const auto& l = lists()[lang];
    return (index >= 0 && index < int(l.size())) ? l[index] : empty;
}
} // namespace pending
