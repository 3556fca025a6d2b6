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
// It sets programPaths().DataFolderUnwritable when the data folder cannot
// take the files.

// Removes what interrupted saves left in the data and config folders: the
// temporary files of the data files, the journal of a statistics import and
// the option store (named with TempFileMarker, textfile.h), and those of the
// files the store names (the verb and statistics files, the recent verb
// files), wherever they are. In a folder this copy holds the lock of
// (procLockDataFolder) every one goes, whatever its age; elsewhere those
// untouched for ten minutes. Returns how many went.
int procRemoveStaleTempFiles();
// The same at the end of a run, once its saves are done, for every file it
// saved or took (filesOfOurs, textfile.h): the leftovers of a save killed
// in an earlier run go although another file is open now.
int procRemoveTempFilesOfOurs();

// Sets VersionText, RegistryVersionKey and programPaths().ExeDir (creating
// the directory).
void procInitProgramIdentity();

// One running copy per data folder: each copy writes back at its close what
// it loaded at its start, so a second copy would undo the first one's
// training. Takes the lock file (DataFolderLockName) in the data folder, in the
// store's folder and in the folders of the statistics and verb files the
// store names, for this run (a lock left by a copy that crashed is taken
// over). False when another running copy holds one of them: the user has
// been told, in the stored UI language, and this copy must end without
// writing anything. A folder that cannot take the lock file cannot take the
// files either: the copy runs (it saves nothing there).
bool procLockDataFolder();
// Takes the lock of the folder file is written in, when the running program
// switches to a file there. False when another running copy holds it: the
// user has been told, naming the file, and the file must not be taken.
bool procLockFolderOf(const QString& file);
// Gives the locks up (the program's end does it too).
void procUnlockDataFolder();
// The lock file's name in each folder.
extern const QString DataFolderLockName;
