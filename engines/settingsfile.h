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
// The pristine copy installed with the program.
QString installedSettingsFilePath(TLanguage lang);

// Reads one section (header with its brackets, matched exactly) from lines.
// More than 5000 entries: keeps the first 5000 and warns, naming the file.
QStringList readSettingsSection(const QStringList& lines, const QString& sectionName, TLanguage lang);

// Why the settings file of lang at path cannot give its lists: the reason
// its read failed, or that it is empty or holds none of its sections. When
// the file is held whole (holdSettingsFilesWhole), also that it lacks a
// section the copy installed with the program holds (a file cut short, or
// another language's in its place): the reason names what is missing; and
// that its lines are of two encodings, naming the line (in place of any
// other reason: that is what garbles the rest). Empty
// when it can; lines then holds the file's lines, else nothing. read (when
// given) gets the read's result, heldNul whether the file held NUL bytes
// (skipped; nothing is shown here).
QString settingsFileFault(TLanguage lang, const QString& path, QStringList& lines, FileResult* read = nullptr,
                          bool* heldNul = nullptr);

// The settings files in folder are held whole from now on: the program's
// start holds its data folder so, and flexoro-forms the folder it reads, so
// that neither grades with the empty list of a section lost from a file
// whose installed copy holds it. Other files (the small ones of tests, a
// file looked at elsewhere) are read as they are: a missing section is an
// empty list.
void holdSettingsFilesWhole(const QString& folder);
bool settingsFileHeldWhole(const QString& path);

// Loads the settings file of lang and returns one list per header, in the
// order of headers. A file that cannot give them (settingsFileFault) gives a
// warning naming it and the reason, and the lists of the copy installed with
// the program (empty lists when that cannot be read either). NUL bytes in a
// file that is read are named once, with what becomes of them.
TSectionLists loadSettingsSections(TLanguage lang, const QStringList& headers);
