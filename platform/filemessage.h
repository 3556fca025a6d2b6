#pragma once
// Messages about what a data file holds. Several windows read the same file
// one after the other (the start reads the verb file and the settings files,
// and a training window's first activation reads them again): a file that
// has not changed since it was reported is not reported again.
#include "platform/msgbox.h"

#include <QString>

// Shows text (one OK button) unless the same text was shown about path
// while the file was as it is now (same file, size and change time). A
// file that changed, appeared or went away is reported afresh.
void showFileMessageOnce(const QString& path, MsgType type, const QString& text);
// Forgets every message shown, as a fresh start of the program would.
void forgetFileMessages();
