#pragma once
// The statistics file (card-box counters per language and verb) and the
// card-box drawing cycle.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "statistics/store/cardbox.h"
#include "statistics/store/statsection.h"
#include "platform/textfile.h"
#include "appcore/verbset.h"
#include "language/languages.h"

// Empties the card box and its counts.
void clearCardBox(TCardBox& box);
// Box 1..5 of a counter by BoxLimits (boxOfCounterBy, statsection.h).
int boxOfCounter(int counter);
// The box's BoxedVerbCount and UnratedVerbCount from its BoxCounts, the
// counts of verbs and the verb filters.
void procRecountCardBox(TCardBox& box, const TVerbSet& verbs);
// The content of a new statistics file: the eight empty sections.
QStringList newStatisticsFile();

// Loads box with the cards of Language in FileName for the verb set verbs.
bool funcLoadStatistics(TCardBox& box, const TVerbSet& verbs, const QString& FileName, TLanguage Language, bool AskCreate, bool CheckFormat);
// Writes the cards of box into the section of Language. True when the
// section was written (or nothing was to be written).
bool procSaveStatistics(const TCardBox& box, TLanguage Language);

// The card box in memory belongs to the language it was loaded for and
// carries a mark of whether it changed since it was loaded or stored.
void markCardBoxChanged(TCardBox& box);
bool cardBoxChanged(const TCardBox& box);
std::optional<TLanguage> cardBoxLanguage(const TCardBox& box);
// Stores the card box into the section of the language it belongs to, when
// it changed since it was loaded or stored; the mark is cleared once the
// file is written. Every path that reloads the card box or the verb set
// calls this first.
void procStoreCardBox(TCardBox& box);
// The same, with the file's merge and write on the background saver
// (platform/backgroundsave.h): box's cards are copied and the mark cleared
// at once. A failed write is reported on the main thread, and the next
// store of a card box of the same stamp writes it again.
void procStoreCardBoxInBackground(TCardBox& box);
// Cards whose save failed (a full disk) are held in memory: every later
// store of the statistics file writes them until one succeeds, and a load
// in the meantime reads them over the file's entries. Deleting a section of
// the file drops what is held for it.
void forgetUnsavedCards(const QString& path, TLanguage language);
// Whether cards of the statistics file path are held so; why gets the
// reason of the last save that failed.
bool unsavedCardsHeld(const QString& path, FileResult* why = nullptr);
// procStoreCardBox for a caller that tells the user itself why the cards
// could not be stored (no box): false when any card of statFilePath() is
// still held, with the reason in why.
bool procStoreCardBoxTold(TCardBox& box, FileResult* why);
// Deletes the cards of language from the statistics file path (the
// card-box dialog). What was held for the section goes; a delete the disk
// does not take is held in its place, so no later save or load brings the
// deleted cards back, and the first save that succeeds writes it. why gets
// the reason of a failure; the messages are the caller's.
TSectionDelete procDeleteStatistics(const QString& path, TLanguage language, FileResult* why);
// The section of language in lines (the file path as read) with the cards
// held for it, as the next save writes them and a load reads them.
TStatSection statSectionWithUnsavedCards(const QString& path, const QStringList& lines, TLanguage language);
// The lines of the statistics file path (as read) with every section's
// held cards and held delete in them, as the next save writes them.
QStringList statisticsLinesWithUnsavedCards(const QString& path, const QStringList& lines);
// What the program holds of each statistics file, lost when it ends: per
// section the verbs whose counters the file lacks or holds otherwise, and
// whether a delete is held.
struct THeldStatistics {
    struct Section {
        TLanguage language;
        int verbs = 0;
        bool deleted = false;
    };
    QString path;
    FileResult why;   // the last save that failed
    QList<Section> sections;
};
QList<THeldStatistics> heldStatistics();
// Saves what is held for every statistics file again (a failure is reported
// as any other); true when nothing is held any more.
bool retryHeldStatistics();
// Drops all of it (the user closes the program without it).
void dropHeldStatistics();
// Whether the card box was loaded from statFilePath() for the current verb
// file, verb set, languages, filters and box limits.
bool cardBoxCurrent(const TCardBox& box);
// Brings the card box in line with the training language: stores it (when
// changed) and loads it again when Force is set or it is not current.
void procRenewCardBox(TCardBox& box, const TVerbSet& verbs, bool Force);
// The box's drawing cycle from BoxFactors.
void procBuildBoxSchedule(TCardBox& box);
// Sets SelectionMode and stores it (value ConsiderStats) when that value exists.
void procSaveConsiderStats(uint8_t State);
