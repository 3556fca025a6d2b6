#pragma once
// Replacing a data file whole: the end of every store that rewrites a file
// the program reads (the imports, the verb-info editor's save). The old
// bytes are read, kept in a backup copy when one is asked for, and the new
// content written through a temporary file. Each failure is shown in a box.
#include "language/languages.h"
#include "platform/textfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

// "The file <path> couldn't be stored/saved" with the advice to check write
// protection and user rights; accessToFile picks the English wording that
// ends "to access the file.". A character the file cannot hold is named instead.
QString writeFailureText(const QString& path, const FileResult& r, bool accessToFile);

// Whether path (a link: the file it leads to) lies in the data folder or in
// the store's folder. A file elsewhere is rewritten only when it was read as
// a file of its kind.
bool insideProgramFolders(const QString& path);
// A file outside those folders that was not read as a file of its kind
// (ownKind false) is not rewritten: shows why, naming the file, and gives
// true.
bool refuseForeignFile(const QString& path, bool ownKind);
// Whether bytes are a settings file of lang: blank, or holding one of its
// section headers.
bool isSettingsFileOf(TLanguage lang, const QByteArray& bytes);

// What a replacement writes: lines, each followed by CR LF, or a text
// written exactly as it stands (its line ends kept).
using TDataFileContent = std::variant<QStringList, QString>;

struct TDataFileReplace {
    QString path;
    QString backup;   // empty: no backup copy
    // The message when the file cannot be read, from the read's result.
    std::function<QString(const FileResult&)> notReadText;
    bool accessToFile = true;     // the wording of the write-failure texts
    QString notWrittenTail;       // added to the message when the backup or the new content cannot be written
    QString doneText;             // shown when all went well; empty: nothing
    // Whether the old bytes are a file of the kind written; unset: any file.
    std::function<bool(const QByteArray&)> ownKind;
    // Whether the backup already there holds something the file (current)
    // no longer has: it is then kept under a name of its own (the backup's
    // name with a number before its suffix) before the new backup is
    // written, and the done text says where. Unset: it is overwritten.
    std::function<bool(const QByteArray& backup, const QByteArray& current)> keepOldBackup;
};

enum class TDataFileReplaced { Done, NotRead, NotComposed, NotBackedUp, NotWritten };

// Reads job.path's bytes, makes the new content from them with compose (which
// shows its own message and gives nothing back when it refuses), writes the
// backup, then the new content, and shows job.doneText.
TDataFileReplaced replaceDataFile(const TDataFileReplace& job,
                                  const std::function<std::optional<TDataFileContent>(const QByteArray& old)>& compose);
// The same with content that does not depend on what the file held.
TDataFileReplaced replaceDataFile(const TDataFileReplace& job, const TDataFileContent& content);
