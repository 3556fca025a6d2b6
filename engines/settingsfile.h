#pragma once
// Settings files: flexoro_settings.<suffix> in the data directory, one list
// per section. The rules are the same for all eight languages; each engine
// names its sections and keeps the lists.
#include "language/languages.h"

#include <QStringList>
#include <vector>

constexpr int MaxSectionEntries = 5000;

// A language's section lists, in the order of its section headers.
using TSectionLists = std::vector<QStringList>;

QString settingsFileName(TLanguage lang);   // "flexoro_settings.ger"
QString settingsFilePath(TLanguage lang);

// Reads one section (header with its brackets, matched exactly) from lines.
// More than 5000 entries: keeps the first 5000 and warns, naming the file.
QStringList readSettingsSection(const QStringList& lines, const QString& sectionName, TLanguage lang);

// Loads the settings file of lang and returns one list per header, in the
// order of headers. A file that cannot be read gives a warning naming it and
// empty lists.
TSectionLists loadSettingsSections(TLanguage lang, const QStringList& headers);
