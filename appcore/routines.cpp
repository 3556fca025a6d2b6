/*
 * Keeps the four-entry list of recent verb files and builds the verb-table window titles. Both
 * list changes work on a copy, put it into the program settings and then write it to the registry.
 * A slot is written only where its value already exists.
 */
#include "appcore/routines.h"

#include "appcore/places.h"
#include "appcore/settings.h"
#include "language/languages.h"
#include "language/strutil.h"
#include "language/uitexts.h"
#include "platform/registry.h"
#include "platform/uitext.h"

namespace {
void storeRecentFiles()
{
    TRegistry reg;
    if (reg.OpenKey(optionSubKey(QStringLiteral("MRU List")), false)) {
        for (int n = 0; n < 4; ++n) {
            const QString name = QStringLiteral("File") + QString::number(n + 1);
            if (reg.ValueExists(name)) reg.WriteString(name, recentFiles()[n]);
        }
        reg.CloseKey();
    }
}
} // namespace

bool procAddToMRUList(const QString& fileName)
{
    // A listed file moves to the head; the entries above it move down.
    int from = 3;
    // With A, B, C, D listed, adding C gives C, A, B, D; adding an unlisted E gives E, A, B, C,
    // and D drops out.
    for (int i = 0; i < 4; ++i) {
        if (str::sameAscii(recentFiles()[i], fileName)) {
            if (i == 0) return false;
            from = i;
            break;
        }
    }
    std::array<QString, 4> files = recentFiles();
    for (int i = from; i > 0; --i) files[i] = files[i - 1];
    files[0] = fileName;
    setRecentFiles(files);
    // Must follow setRecentFiles, because it reads the list back from the settings.
    storeRecentFiles();
    return true;
}

bool procRemoveFromMRUList(int n)
{
    if (n < 0 || n > 3 || recentFiles()[n].isEmpty()) return false;
    std::array<QString, 4> files = recentFiles();
    // Taking entry 1 out of A, B, C, D leaves A, C, D and an empty last slot.
    for (int i = n; i < 3; ++i) files[i] = files[i + 1];
    files[3].clear();
    setRecentFiles(files);
    storeRecentFiles();
    return true;
}

QString verbtableWindowTitle(TLanguage lang)
{
    // A negative value must not index the name tables.
    return lang < 0 ? QString() : verbtableWindowTitleOf(lang);
}

QString verbtableWindowTitleOf(TLanguage language)
{
    return uiText(QStringLiteral("Flexoro, Verbtabelle ") + GermanLanguageNames[language],
                  QStringLiteral("Flexoro, Verb table, ") + EnglishLanguageNames[language]);
}
