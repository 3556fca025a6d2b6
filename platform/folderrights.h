#pragma once
// What a failed save says about write rights when the folder is the cause.
#include "platform/textfile.h"

#include <QString>

// The folder of path when it cannot be written (a save there fails whatever
// the file's own rights); empty otherwise.
QString unwritableFolderOf(const QString& path);
// The advice to check write protection and user rights, where they may be
// the cause of a failed save of the file at path; empty otherwise. A folder
// that cannot be written is named as the cause; otherwise the file is.
QString writeRightsAdvice(const QString& path, const FileResult& r);
