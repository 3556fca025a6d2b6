/*
 * Loads and stores the favourites as one whole QStringList and resets the recent-files list, each
 * through a TRegistry opened for that call.
 */
#include "verbfiles/core/favorites.h"

#include "appcore/places.h"
#include "appcore/settings.h"
#include "language/languages.h"
#include "platform/registry.h"

QStringList readFavoritePaths()
{
    QStringList paths;
    TRegistry reg;
    if (!reg.OpenKey(optionSubKey(QStringLiteral("Favorites")), true)) return paths;
    for (const QString& name : reg.GetValueNames())
        if (auto value = reg.readString(name)) paths << *value;
    reg.CloseKey();
    return paths;
}

void writeFavoritePaths(const QStringList& paths)
{
    TRegistry reg;
    const QString key = optionSubKey(QStringLiteral("Favorites"));
    // Values of a longer earlier list would otherwise survive: after writing three paths over
    // five, "3" and "4" would still be read back.
    if (reg.KeyExists(key)) reg.DeleteKey(key);
    if (!reg.OpenKey(key, true)) return;
    for (int i = 0; i < paths.size(); ++i) reg.WriteString(QString::number(i), paths[i]);
    reg.CloseKey();
}

bool favoriteListed(const QStringList& paths, const QString& path) { return paths.contains(path, Qt::CaseSensitive); }

QString favoriteFileName(const QString& path)
{
    // Without a separator both searches give -1, so mid(0) returns the whole path.
    const int sep = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(sep + 1);
}

bool clearRecentFiles()
{
    TRegistry reg;
    if (!reg.OpenKey(optionSubKey(QStringLiteral("MRU List")), false)) return false;
    // Reached only once the key is open, so a missing key leaves the list in memory unchanged too.
    setRecentFiles({verbFilePath(), QString(), QString(), QString()});
    for (int i = 0; i < 4; ++i) reg.WriteString(QStringLiteral("File%1").arg(i + 1), recentFiles()[i]);
    reg.CloseKey();
    return true;
}
