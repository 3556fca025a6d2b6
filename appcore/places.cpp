#include "appcore/places.h"

#include "platform/registry.h"

const QString VersionText = QStringLiteral("2.6");
const QString RegistryVersionKey = QStringLiteral("Flexoro 2.6");

QString optionKey() { return QLatin1String(RegistryProgramKey) + QLatin1Char('\\') + RegistryVersionKey; }

QString optionSubKey(const QString& sub) { return optionKey() + QLatin1Char('\\') + sub; }
