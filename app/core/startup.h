#pragma once
// Program start: identity, data directory and the restore of missing data
// files from the pristine set installed with the program.
#include <QString>
#include <QStringList>
#include <cstdint>

// The ten data files in restore order (lower case, as the loaders open them).
const QStringList& cleanfilesRestoreSet();

// 0 the file is there (found or restored), 1 the pristine copy could not be
// read, 2 the copy could not be written into the data directory.
uint8_t funcRestoreIniFile(const QString& fileName);
// Restores the missing files of the set in order (written together, synced
// once), stops at the first failure and reports it. The UI language must be
// known (procDetectMenuLanguage) for the report.
void procPrepareIniFiles();
// It sets DataFolderUnwritable (places.h) when the data folder cannot take
// the files.

// Removes what interrupted saves left in the data and config folders:
// "<data file>.XXXXXX" untouched for ten minutes. Returns how many went.
int procRemoveStaleTempFiles();

// Sets VersionText, RegistryVersionKey and ExeDir (creating the directory).
void procInitProgramIdentity();
