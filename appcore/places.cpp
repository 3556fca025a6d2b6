#include "appcore/places.h"

const QString VersionText = QStringLiteral("2.6");
const QString RegistryVersionKey = QStringLiteral("Flexoro 2.6");

QString optionKey() { return QStringLiteral("Software\\Flexoro\\") + RegistryVersionKey; }

QString optionSubKey(const QString& sub) { return optionKey() + QLatin1Char('\\') + sub; }
