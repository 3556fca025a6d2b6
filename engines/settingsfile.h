#pragma once
// Settings files: flexoro_settings.<suffix> in the data directory, one list
// per section. The rules are the same for all eight languages; each engine
// names its sections and keeps the lists.
#include "language/languages.h"
#include "platform/textfile.h"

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

// Why the settings file at path cannot give lists with the section headers:
// the reason its read failed, or that it is empty or holds none of them.
// Empty when it can; lines then holds the file's lines, else nothing; read
// (when given) the read's result.
QString settingsFileFault(const QString& path, const QStringList& headers, QStringList& lines,
                          FileResult* read = nullptr);

// Loads the settings file of lang and returns one list per header, in the
// order of headers. A file that cannot give them (settingsFileFault) gives a
// warning naming it and the reason, and the lists of the copy installed with
// the program (empty lists when that cannot be read either).
TSectionLists loadSettingsSections(TLanguage lang, const QStringList& headers);
