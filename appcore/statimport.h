#pragma once
// The statistics import reaches the disk whole or not at all, also when the
// program is killed on the way. Before the answer counters in the store and
// the statistics file are written, a journal beside the statistics file
// holds both: the counters and the file's new bytes. Once the two are
// written the journal goes. A journal found at start is an import cut
// short: the start writes both again from it and says so.
#include "platform/textfile.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The counter values of one language key ("German" ... "Latin").
struct TCounterWrite {
    QString subKey;
    QList<QPair<QString, QByteArray>> values;   // value name, its bytes
};
using TCounterWrites = QList<TCounterWrite>;

// The statistics file the store names (the default one when it names none).
QString storedStatFilePath();
// The journal of an import into the statistics file statPath.
QString statImportJournalPath(const QString& statPath);
// Writes the journal whole (through a temporary file and a rename).
FileResult writeStatImportJournal(const QString& statPath, const TCounterWrites& counters, const QByteArray& statBytes);
// The import is on disk (or was taken back): the journal goes for good.
bool removeStatImportJournal(const QString& statPath);
// Writes the counters into the store in one write; false with the
// system's reason in reason when that write failed.
bool writeCounterValues(const TCounterWrites& counters, QString* reason = nullptr);

// What the start found of an import cut short.
struct TInterruptedImport {
    bool found = false;       // a journal was there
    bool completed = false;   // its counters and file are written now
    bool unreadable = false;  // the journal is no journal of this program; kept aside
    QString statPath;         // the statistics file it was for
    QString keptAs;           // where an unreadable journal was put
    QString reason;           // why it could not be completed
};
// Completes an import of statistics that a kill cut short: the journal
// beside the statistics file the store names (the default one when it
// names none). Runs at start, once the folders are held and before any
// write of the store is held back; shows nothing (see below).
TInterruptedImport finishInterruptedStatImport();
// The message about it, in the UI language; nothing when there was none.
void reportInterruptedStatImport(const TInterruptedImport& found);
