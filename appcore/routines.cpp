#include "appcore/routines.h"

#include "appcore/common.h"
#include "language/strutil.h"
#include "platform/registry.h"

namespace {
void storeRecentFiles()
{
    TRegistry reg;
    if (reg.OpenKey(optionSubKey(QStringLiteral("MRU List")), false)) {
        for (int n = 0; n < 4; ++n) {
            const QString name = QStringLiteral("File") + QString::number(n + 1);
            if (reg.ValueExists(name)) reg.WriteString(name, RecentFiles[n]);
        }
        reg.CloseKey();
    }
}
} // namespace

bool procAddToMRUList(const QString& fileName)
{
    // A listed file moves to the head; the entries above it move down.
    int from = 3;
    for (int i = 0; i < 4; ++i) {
        if (str::sameAscii(RecentFiles[i], fileName)) {
            if (i == 0) return false;
            from = i;
            break;
        }
    }
    for (int i = from; i > 0; --i) RecentFiles[i] = RecentFiles[i - 1];
    RecentFiles[0] = fileName;
    storeRecentFiles();
    return true;
}

bool procRemoveFromMRUList(int n)
{
    if (n < 0 || n > 3 || RecentFiles[n].isEmpty()) return false;
    for (int i = n; i < 3; ++i) RecentFiles[i] = RecentFiles[i + 1];
    RecentFiles[3].clear();
    storeRecentFiles();
    return true;
}

QString verbtableWindowTitle(TLanguage lang)
{
    return lang < 0 ? QString() : verbtableWindowTitleOf(lang);
}

QString verbtableWindowTitleOf(TLanguage language)
{
    return uiText(QStringLiteral("Flexoro, Verbtabelle ") + GermanLanguageNames[language],
                  QStringLiteral("Flexoro, Verb table, ") + EnglishLanguageNames[language]);
}
