#pragma once
// Settings files: flexoro_settings.<suffix> in the data directory, one list
// per section. The rules are the same for all eight languages; each engine
// names its sections and keeps its lists and counts.
#include "app/core/common.h"

#include <QStringList>
#include <array>

constexpr int MaxSectionEntries = 5000;

QString settingsFileName(TLanguage lang);   // "flexoro_settings.ger"
QString settingsFilePath(TLanguage lang);

// The text of the file being loaded, one line per entry; filled by
// loadSettingsSections() for the duration of a load.
const QStringList& settingsWorkingList();

// Reads one section (header with its brackets, matched exactly) from lines.
// More than 5000 entries: keeps the first 5000 and warns, naming the file.
QStringList readSettingsSection(const QStringList& lines, const QString& sectionName, TLanguage lang);

// Loads the file of lang (warning and empty lists when it cannot be read)
// and replaces every list and count, in the order of headers. readSection is
// the engine's own section reader, called while the working list is filled.
void loadSettingsSections(TLanguage lang, const QString* headers, QStringList* lists, int* counts, int sectionCount,
                          QStringList (*readSection)(const QString&));

template <std::size_t N>
void loadSettingsSections(TLanguage lang, const std::array<QString, N>& headers, std::array<QStringList, N>& lists,
                          std::array<int, N>& counts, QStringList (*readSection)(const QString&))
{
    loadSettingsSections(lang, headers.data(), lists.data(), counts.data(), int(N), readSection);
}

// The sections of each language, in the order the loader reads them.
const QStringList& settingsSectionHeaders(TLanguage lang);
