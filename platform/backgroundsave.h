#pragma once
// Saves that run off the main thread, so that a large file's merge and
// synced write do not hold up the next keystroke. One worker runs them one
// after another in the order they were handed in, so the writes of a file
// keep their order; a save handed in while an earlier one with the same key
// still waits (has not begun) takes its place. What a save gives back runs
// on the main thread afterwards: its report to the user, from the event
// loop or from finishBackgroundSaves(), whichever comes first.
//
// Every reader and writer of data files (textfile.h) first waits until no
// save of its file waits or runs, so nobody reads a file that a save is
// about to replace and no two writers race.
#include <QString>

#include <functional>

using BackgroundSaveReport = std::function<void()>;
using BackgroundSave = std::function<BackgroundSaveReport()>;

// Hands save in (main thread). It writes path and may touch nothing the
// main thread uses: it works on copies and gives back its report (or an
// empty function).
void startBackgroundSave(const QString& path, const QString& key, BackgroundSave save);
// Waits until no save of path waits or runs; at once on the worker itself.
void waitForBackgroundSave(const QString& path);
// Waits until every save handed in has ended, then runs the reports not run
// yet, in order (main thread). Everything that stores or reloads what a
// save writes, and the program's end, call this first.
void finishBackgroundSaves();
// Whether a save waits or runs.
bool backgroundSavePending();
