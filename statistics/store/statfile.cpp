#include "statistics/store/statfile.h"
#include "appcore/settings.h"

#include "appcore/settings.h"

#include "statistics/store/cardbox.h"
#include "appcore/datafilestore.h"
#include "appcore/places.h"
#include "appcore/routines.h"
#include "appcore/startup.h"
#include "statistics/store/statsection.h"
#include "appcore/trainingstate.h"
#include "appcore/verbset.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/strutil.h"
#include "language/textindex.h"
#include "language/uitexts.h"
#include "platform/folderrights.h"
#include "platform/backgroundsave.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/textfile.h"
#include "platform/uitext.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

// The language a card box loaded for lang belongs to: none when the store
// left the training language empty.
std::optional<TLanguage> stampLanguage(TLanguage lang)
{
    if (lang < 0 && trainingLanguage() < 0 && trainingLanguageName().isEmpty()) return std::nullopt;
    return lang;
}

TCardBoxStamp currentStamp(const QString& file, TLanguage language)
{
    return {file,           verbFilePath(),    currentVerbset(), stampLanguage(language), motherLanguage(),
            trainingChoices().RegularFilter, trainingChoices().ReflexiveFilter, cardBoxSettings().BoxLimits};
}

// A card box emptied by a failed load still belongs to its language (what
// is trained next is stored there), but is never current.
bool failedLoad(TCardBox& box, TLanguage language)
{
    clearCardBox(box);
    box.Stamp = TCardBoxStamp{};
    box.Stamp.language = stampLanguage(language);
    return false;
}

// The statistics file whose failed save was reported; quiet about it until
// a save succeeds, so a run of commands (and the exit) gives one box.
QString g_statSaveFailureShown;

// The card boxes (by their stamps) whose background save failed: the next
// store of such a box writes it again.
QList<TCardBoxStamp> g_unstoredBoxes;

// The cards of a section whose save failed (a full disk), by file and
// section. They go with every later save of that file until one succeeds,
// and a load of the section in the meantime reads them over the file's
// entries: a reload never drops an answer the disk did not take, whatever
// the set, the filters or the training language are by then.
// A delete of the section that failed is held the same way (replace): the
// section is emptied before the cards go in, so no held card and no entry of
// the file brings back what the user deleted.
struct TUnsavedCards {
    QString path, header;
    QStringList verbs, counters;
    bool replace = false;
};
QList<TUnsavedCards> g_unsavedCards;
// Why the last save of a file with held cards failed, by file.
QHash<QString, FileResult> g_unsavedCardsFailure;

// The lines of a statistics file with held cards of a section in them, as
// every later save writes them: views into lines, held.header or fresh.
QList<QStringView> withHeldCards(QList<QStringView> lines, const TUnsavedCards& held, QString& fresh)
{
    if (held.replace) lines = withoutStatSection(lines, held.header);
    return mergeStatSectionViews(lines, held.header, held.verbs, held.counters, fresh);
}

// Set while a caller tells the user itself why a store failed.
bool g_statSaveFailureToCaller = false;

const TUnsavedCards* unsavedCardsOf(const QString& path, const QString& header)
{
    for (const TUnsavedCards& u : g_unsavedCards)
        if (u.path == path && u.header == header) return &u;
    return nullptr;
}

bool hasUnsavedCards(const QString& path)
{
    return std::any_of(g_unsavedCards.cbegin(), g_unsavedCards.cend(), [&](const TUnsavedCards& u) { return u.path == path; });
}

// Writes the held cards of the statistics file alone (no card box to go
// with them); true when they were written or none are held.
bool storeUnsavedCards(const QString& path, bool always = false);

void takeUnstoredMark(TCardBox& box)
{
    if (g_unstoredBoxes.removeAll(box.Stamp) > 0) box.Changed = true;
}

void reportStatSaveFailure(const QString& path, const QString& text)
{
    if (g_statSaveFailureShown == path) return;
    g_statSaveFailureShown = path;
    if (!g_statSaveFailureToCaller) showMessage(MsgType::Error, text, mbOK);
}

QString headerOf(TLanguage lang)
{
    return lang < 0 ? QString() : StatisticsSections[lang];
}

bool flagsPassFilters(int flags)
{
    const bool irregular = flags & 1, reflexive = flags & 2;
    const bool regularOk = trainingChoices().RegularFilter == 0 || (trainingChoices().RegularFilter == 1 && !irregular) || (trainingChoices().RegularFilter == 2 && irregular);
    const bool reflexiveOk =
        trainingChoices().ReflexiveFilter == 0 || (trainingChoices().ReflexiveFilter == 1 && !reflexive) || (trainingChoices().ReflexiveFilter == 2 && reflexive);
    return regularOk && reflexiveOk;
}

int clampFactor(int f) { return std::clamp(f, 1, 30); }

} // namespace

void clearCardBox(TCardBox& box)
{
    box.CardVerbs.clear();
    box.CardCounters.clear();
    box.CardBoxes.clear();
    box.BoxCounts.fill(0);
    box.BoxedVerbCount = 0;
    box.UnratedVerbCount = 0;
    box.Changed = false;
}

void markCardBoxChanged(TCardBox& box) { box.Changed = true; }
bool cardBoxChanged(const TCardBox& box) { return box.Changed; }
std::optional<TLanguage> cardBoxLanguage(const TCardBox& box) { return box.Stamp.language; }

void procStoreCardBox(TCardBox& box)
{
    finishBackgroundSaves();
    takeUnstoredMark(box);
    // Cards a failed save left behind are tried again with every store.
    if (!box.Changed && !hasUnsavedCards(statFilePath())) return;
    if (!box.Stamp.language) {
        storeUnsavedCards(statFilePath());
        return;
    }
    if (procSaveStatistics(box, *box.Stamp.language)) box.Changed = false;
}

bool cardBoxCurrent(const TCardBox& box)
{
    return box.Stamp.language && box.Stamp == currentStamp(statFilePath(), trainingLanguage());
}

void procRenewCardBox(TCardBox& box, const TVerbSet& verbs, bool Force)
{
    procStoreCardBox(box);
    if (Force || !cardBoxCurrent(box)) funcLoadStatistics(box, verbs, statFilePath(), trainingLanguage(), false, false);
}

int boxOfCounter(int c) { return boxOfCounterBy(c, cardBoxSettings().BoxLimits); }

void procRecountCardBox(TCardBox& box, const TVerbSet& verbs)
{
    box.BoxedVerbCount = box.BoxCounts[1] + box.BoxCounts[2] + box.BoxCounts[3] + box.BoxCounts[4] + box.BoxCounts[5];
    int unrated = verbs.VerbRowCount - box.BoxedVerbCount - verbs.DuplicateVerbCount - verbs.MissingMotherVerbCount - verbs.ExcludedVerbCount;
    if (trainingChoices().RegularFilter == 1) unrated -= verbs.TrainingClassCounts[1];
    if (trainingChoices().RegularFilter == 2) unrated -= verbs.TrainingClassCounts[0];
    if (trainingChoices().ReflexiveFilter == 1) unrated -= verbs.TrainingClassCounts[3];
    if (trainingChoices().ReflexiveFilter == 2) unrated -= verbs.TrainingClassCounts[2];
    box.UnratedVerbCount = std::max(unrated, 0);
}

QStringList newStatisticsFile()
{
    QStringList out;
    for (int i = 0; i < LanguageCount; ++i) {
        out << StatisticsSections[i];
        if (i < LanguageCount - 1) out << QString();
    }
    return out;
}

bool funcLoadStatistics(TCardBox& box, const TVerbSet& verbs, const QString& FileName, TLanguage Language, bool AskCreate, bool CheckFormat)
{
    const QString shown = funcShortenPath(FileName);
    // A link round in a circle is no missing file: its read below says why.
    if (!QFileInfo::exists(FileName) && !isLinkLoop(FileName)) {
        if (!AskCreate) {
            return failedLoad(box, Language);
        }
        if (showMessage(MsgType::Confirmation, uiTexts().AskCreateStatFile + QLatin1Char('\r') + shown, mbOKCancel) !=
            MsgResult::OK) {
            return failedLoad(box, Language);
        }
        if (const FileResult made = writeTextLines(FileName, newStatisticsFile()); !made.ok()) {
            const QString text =
                uiText("Fehler beim Erstellen der Statistikdatei:\r", "Error when creating the statistics-file:\r") + shown +
                (!unwritableFolderOf(FileName).isEmpty() ? writeRightsAdvice(FileName, made) : uiText("\r\rBitte überprüfen Sie, ob das Verzeichnis nicht schreibgeschützt ist (z.B. nach Kopieren von CD)\r"
                       "und ob Ihre Benutzerrechte ausreichen die Datei zu erstellen.",
                       "\r\rPlease check that the file is not write-protected (e.g. after copying from CD)\r"
                       "and that you have sufficient user-rights to access the file."));
            showMessage(MsgType::Error, text, mbOK);
            return failedLoad(box, Language);
        }
    } else if (cardBoxSettings().SelectionMode == smRandom) {
        return true;
    }

    QString text;
    const FileResult read = readFileText(FileName, text);
    if (!read.ok()) {
        const QString text = read.error == FileError::NotEncodable
            ? fileErrorText(FileName, read, false)
            : uiText("Fehler beim Laden der Statistikdatei:\r", "Error when loading the statistics-file:\r") + shown +
                  failureReasonPart(read) +
                  (failureMayBeRights(read)
                       ? uiText("\r\rBitte überprüfen Sie, ob Ihre Benutzerrechte ausreichen die Datei zu verwenden.",
                                "\r\rPlease check that you have sufficient user-rights to use this file.")
                       : QString());
        showMessage(MsgType::Error, text, mbOK);
        return failedLoad(box, Language);
    }
    // The lines are views into the text, no string per line.
    QList<QStringView> lines = splitTextLineViews(text);
    // Cards whose save failed are read as the save will write them. (A copy:
    // a message box below may run the report of another save.)
    QString unsavedLines;
    const QString header = headerOf(Language);
    const TUnsavedCards* held = header.isEmpty() ? nullptr : unsavedCardsOf(FileName, header);
    const TUnsavedCards unsaved = held ? *held : TUnsavedCards{};
    if (held) lines = withHeldCards(lines, unsaved, unsavedLines);
    if (CheckFormat && !lines.isEmpty() && !lines.first().startsWith(QLatin1String("[Statistik "))) {
        const QString text =
            uiText("Laden der Statistikdatei:\rDie angegebene Datei enthält bereits Daten.\r"
                   "Es scheint sich hier aber nicht um Flexoro Statistikdaten zu handeln:\r\r",
                   "Loading the statistics-file:\rThe indicated file already contains data.\r"
                   "However, it seems that this data is no Flexoro statistics-data:\r\r") +
            shown +
            uiText("\r\rDie Datei kann nicht als Statistikdatei verwendet werden!",
                   "\r\rThe file cannot be used as statistics-file!");
        showMessage(MsgType::Error, text, mbOK);
        return failedLoad(box, Language);
    }

    clearCardBox(box);
    bool outOfRange = false;
    const int headerLine = findStatSectionHeader(lines, header);
    if (headerLine >= 0) {
        const int end = statSectionEnd(lines, headerLine);
        // The first row of each verb without regard to case, as
        // str::indexOfAnsi finds it, looked up once per entry; an entry's
        // verb is lowered into one buffer, and only the entries of the set
        // are copied out of their lines.
        QStringList loweredVerbs;
        loweredVerbs.reserve(verbs.TrainingVerbs.size());
        for (const QString& v : verbs.TrainingVerbs) loweredVerbs << str::lowerAnsi(v);
        TTextIndex rowOf(loweredVerbs.size());
        for (int r = 0; r < loweredVerbs.size(); ++r)
            if (!rowOf.find(loweredVerbs[r])) rowOf.insert(loweredVerbs[r], r);
        QString lowered, verb, counter;
        for (int i = headerLine + 1; i < end; ++i) {
            const qsizetype comma = lines[i].indexOf(QLatin1Char(','));
            if (comma < 0) continue;
            str::lowerAnsiTo(str::trim(lines[i].left(comma)), lowered);
            const int* found = rowOf.find(lowered);
            if (!found) continue;
            const int row = *found;
            statEntryOf(lines[i], &verb, &counter);
            bool isNumber = false;
            const int flags = row < verbs.TrainingVerbFlags.size() ? verbs.TrainingVerbFlags[row].toInt(&isNumber) : 0;
            if (!isNumber || !flagsPassFilters(flags)) continue;
            if (row >= verbs.MotherVerbs.size()) continue;
            const QString& cue = verbs.MotherVerbs[row];
            if (cue.isEmpty() || cue == QLatin1String("-")) continue;
            box.CardVerbs.append(verb);
            box.CardCounters.append(counter);
            bool ok = false;
            const int c = counter.toInt(&ok);
            int cardBox = 1;
            if (ok) {
                if (c < 0 || c > cardBoxSettings().BoxLimits[5]) outOfRange = true;
                cardBox = c < 0 ? 1 : boxOfCounter(c);
            }
            box.CardBoxes.append(QString::number(cardBox));
            ++box.BoxCounts[cardBox];
        }
    }
    if (CheckFormat && outOfRange) {
        const QString text =
            uiText("Historische Zählerstände für ", "Historical counters for ") + trainingLanguageName() +
            uiText(" liegen ausserhalb des aktuellen Bereichs.\rAktueller Bereich ist: 0 .. ",
                   " are beyond the current counter-limits.\rCurrent counter-limits are: 0 .. ") +
            QString::number(cardBoxSettings().BoxLimits[5]) +
            uiText(" mal richtig gewusst.\r\rDie Zählerstände werden beim Training auf die neuen Grenzen angepasst!\r\r"
                   "siehe auch: Menü \"Module\", \"Statistik\" und \"Verbauswahl, Karteikasten\"",
                   " times correctly known.\r\rThe counter values will be changed to the new limits during training!\r\r"
                   "also see: menu \"Modules\", \"Statistics\" and \"Verbselection, Card-Boxes\"");
        showMessage(MsgType::Warning, text, mbOK);
    }
    procRecountCardBox(box, verbs);
    box.Stamp = currentStamp(FileName, Language);
    return true;
}

namespace {

// What a save of a card box writes, taken on the main thread: the file and
// copies of the cards of each section it merges, first those of the card
// box, then any whose earlier save failed.
struct TStatSaveJob {
    QString path;
    QList<TUnsavedCards> sections;   // path unused
    bool insideProgram = false;      // the file lies in the program's folders
};

enum class TStatSaveStage { Written, ReadFailed, NoStatistics, WriteFailed };

struct TStatSaveOutcome {
    TStatSaveStage stage = TStatSaveStage::Written;
    FileResult result;
};

// The job for the card box's cards in section header (none when header is
// empty) and the cards of the file path whose save failed. A card of the box
// is newer than a held card of the same verb; a held delete of the section
// goes before the box's cards.
TStatSaveJob statSaveJob(const TCardBox* box, const QString& header, const QString& path = statFilePath())
{
    TStatSaveJob job{path, {}, insideProgramFolders(path)};
    if (box && !header.isEmpty()) job.sections.append({QString(), header, box->CardVerbs, box->CardCounters});
    for (const TUnsavedCards& u : g_unsavedCards) {
        if (u.path != job.path) continue;
        if (job.sections.isEmpty() || u.header != job.sections.first().header) {
            job.sections.append({QString(), u.header, u.verbs, u.counters, u.replace});
            continue;
        }
        TUnsavedCards& own = job.sections.first();
        own.replace = own.replace || u.replace;
        const QSet<QString> inBox(own.verbs.cbegin(), own.verbs.cend());
        for (qsizetype k = 0; k < u.verbs.size(); ++k) {
            if (inBox.contains(u.verbs[k])) continue;
            own.verbs.append(u.verbs[k]);
            own.counters.append(u.counters.value(k));
        }
    }
    return job;
}

// After a save of the job's file: a success takes its sections off the held
// cards, a failure holds them (in place of what was held for them).
void noteStatSave(const TStatSaveJob& job, bool written)
{
    for (const TUnsavedCards& section : job.sections) {
        g_unsavedCards.removeIf([&](const TUnsavedCards& u) { return u.path == job.path && u.header == section.header; });
        if (!written) g_unsavedCards.append({job.path, section.header, section.verbs, section.counters, section.replace});
    }
    if (written && !hasUnsavedCards(job.path)) g_unsavedCardsFailure.remove(job.path);
}

// Merges the job's cards into its file and writes it; touches nothing but
// the file, so it may run off the main thread. restore: the program's own
// statistics file that went missing (its folder was removed while the
// program ran) comes back from the pristine set first, so the counters of
// the other languages are kept.
TStatSaveOutcome writeStatSave(const TStatSaveJob& job, bool restore)
{
    // The file is read as one text and merged as views of its lines: a
    // large section costs no string per line.
    QString old;
    FileResult read = readFileText(job.path, old);
    if (restore && read.error == FileError::NotFound &&
        job.path == dataFilePath(QStringLiteral("flexoro_statistics.ini")) &&
        funcRestoreIniFile(QStringLiteral("flexoro_statistics.ini")) == 0)
        read = readFileText(job.path, old);
    if (!read.ok()) return {TStatSaveStage::ReadFailed, read};
    QList<QStringView> lines = splitTextLineViews(old);
    // A file elsewhere (or one a link leads to) that holds no statistics is
    // not the program's to rewrite.
    if (!isStatisticsFile(lines) && !job.insideProgram) return {TStatSaveStage::NoStatistics, {}};
    // The section and its entries are found by the rules the loader uses,
    // so the counters always land where they are read back. The new lines
    // of each section's merge stay in its own buffer.
    std::vector<QString> fresh(size_t(job.sections.size()));
    for (qsizetype i = 0; i < job.sections.size(); ++i) {
        lines = withHeldCards(lines, job.sections[i], fresh[size_t(i)]);
    }
    const FileResult written = writeTextLineViews(job.path, lines);
    return {written.ok() ? TStatSaveStage::Written : TStatSaveStage::WriteFailed, written};
}

// Tells the user why the job's save failed (main thread); true when it was
// written.
bool reportStatSave(const TStatSaveJob& job, const TStatSaveOutcome& outcome)
{
    noteStatSave(job, outcome.stage == TStatSaveStage::Written);
    const QString shown = funcShortenPath(job.path);
    const FileResult& r = outcome.result;
    if (outcome.stage != TStatSaveStage::Written && !job.sections.isEmpty()) {
        FileResult& why = g_unsavedCardsFailure[job.path];
        why = r;
        if (outcome.stage == TStatSaveStage::NoStatistics)
            why = {FileError::Unwritable, uiText("Die Datei enthält keine Flexoro Statistikdaten und wird daher nicht überschrieben.",
                                                 "The file holds no Flexoro statistics-data, so it is not overwritten.")};
    }
    switch (outcome.stage) {
    case TStatSaveStage::Written:
        g_statSaveFailureShown.clear();
        return true;
    case TStatSaveStage::ReadFailed:
        // A reason the system or the reader gives (the file is too large, not
        // a regular file) is named; the advice only where it may apply.
        reportStatSaveFailure(
            job.path,
            uiText("Fehler beim Öffnen der Statistikdatei:\r", "Error when loading the statistics-file:\r") + shown +
                (r.error == FileError::NotFound || failureMayBeRights(r)
                     ? failureReasonPart(r) +
                           uiText("\r\rBitte überprüfen Sie, ob die Datei nicht versehentlich gelöscht wurde und \r"
                                  "ob Ihre Benutzerrechte ausreichen die Datei zu verwenden.",
                                  "\r\rPlease ensure that the file still exists (has not been deleted) and \r"
                                  "that you have sufficient user-rights to access the file.")
                     : failureReasonPart(r)) +
                uiText("\r\rStatistische Daten können nicht gespeichert werden!", "\r\rStatistical data couldn't be stored!"));
        return false;
    case TStatSaveStage::NoStatistics:
        reportStatSaveFailure(job.path,
                              uiText("Fehler beim Speichern der Datei \r", "Error when storing the file \r") + shown +
                                  uiText("\r\rDie Datei enthält keine Flexoro Statistikdaten und wird daher nicht überschrieben.",
                                         "\r\rThe file holds no Flexoro statistics-data, so it is not overwritten.") +
                                  uiText("\r\rStatistische Daten können nicht gespeichert werden!",
                                         "\r\rStatistical data couldn't be stored!"));
        return false;
    case TStatSaveStage::WriteFailed:
        reportStatSaveFailure(job.path, r.error == FileError::NotEncodable
                                            ? fileErrorText(job.path, r, true)
                                            : uiText("Fehler beim Speichern der Datei \r", "Error when storing the file \r") +
                                                  shown + failureReasonPart(r) + writeRightsAdvice(job.path, r));
        return false;
    }
    return false;
}

} // namespace

bool procSaveStatistics(const TCardBox& box, TLanguage Language)
{
    if (cardBoxSettings().SelectionMode == smRandom) return true;
    const QString header = headerOf(Language);
    // A name that is no language has no section: appending its entries
    // under an empty line would put them into the section above.
    if (header.isEmpty()) return false;
    finishBackgroundSaves();
    const TStatSaveJob job = statSaveJob(&box, header);
    return reportStatSave(job, writeStatSave(job, true));
}

namespace {
// always: also while verbs are drawn at random (cards held from before).
bool storeUnsavedCards(const QString& path, bool always)
{
    if (!always && cardBoxSettings().SelectionMode == smRandom) return true;
    finishBackgroundSaves();
    const TStatSaveJob job = statSaveJob(nullptr, QString(), path);
    return job.sections.isEmpty() || reportStatSave(job, writeStatSave(job, true));
}
} // namespace

void forgetUnsavedCards(const QString& path, TLanguage language)
{
    const QString header = headerOf(language);
    g_unsavedCards.removeIf([&](const TUnsavedCards& u) { return u.path == path && u.header == header; });
    if (!hasUnsavedCards(path)) g_unsavedCardsFailure.remove(path);
}

bool unsavedCardsHeld(const QString& path, FileResult* why)
{
    finishBackgroundSaves();
    if (!hasUnsavedCards(path)) return false;
    if (why) *why = g_unsavedCardsFailure.value(path);
    return true;
}

bool procStoreCardBoxTold(TCardBox& box, FileResult* why)
{
    g_statSaveFailureToCaller = true;
    procStoreCardBox(box);
    // Cards held from before verbs were drawn at random are written too.
    if (!cardBoxChanged(box)) storeUnsavedCards(statFilePath(), true);
    g_statSaveFailureToCaller = false;
    const bool held = unsavedCardsHeld(statFilePath(), why);
    return !held && !cardBoxChanged(box);
}

TSectionDelete procDeleteStatistics(const QString& path, TLanguage language, FileResult* why)
{
    const QString header = headerOf(language);
    // A save of the section still on its way is done (or held) first.
    finishBackgroundSaves();
    forgetUnsavedCards(path, language);
    FileResult failure;
    const TSectionDelete r = deleteStatSection(path, header, &failure);
    if (r != TSectionDelete::Deleted && !header.isEmpty()) {
        g_unsavedCards.append({path, header, {}, {}, true});
        g_unsavedCardsFailure[path] = failure;
        // The caller tells this failure: the saves that retry the held
        // delete are quiet until one succeeds, as after any failure told.
        g_statSaveFailureShown = path;
    }
    if (why) *why = failure;
    return r;
}

TStatSection statSectionWithUnsavedCards(const QString& path, const QStringList& lines, TLanguage language)
{
    finishBackgroundSaves();
    const QString header = headerOf(language);
    const TUnsavedCards* held = header.isEmpty() ? nullptr : unsavedCardsOf(path, header);
    if (!held) return statSectionOf(lines, header);
    QString fresh;
    const TUnsavedCards copy = *held;
    const QList<QStringView> merged = withHeldCards(QList<QStringView>(lines.cbegin(), lines.cend()), copy, fresh);
    QStringList out;
    out.reserve(merged.size());
    for (QStringView line : merged) out << line.toString();
    return statSectionOf(out, header);
}

QStringList statisticsLinesWithUnsavedCards(const QString& path, const QStringList& lines)
{
    finishBackgroundSaves();
    const TStatSaveJob job = statSaveJob(nullptr, QString(), path);
    if (job.sections.isEmpty()) return lines;
    QList<QStringView> views(lines.cbegin(), lines.cend());
    std::vector<QString> fresh(size_t(job.sections.size()));
    for (qsizetype i = 0; i < job.sections.size(); ++i) views = withHeldCards(views, job.sections[i], fresh[size_t(i)]);
    QStringList out;
    out.reserve(views.size());
    for (QStringView line : views) out << line.toString();
    return out;
}

QList<THeldStatistics> heldStatistics()
{
    finishBackgroundSaves();
    QList<THeldStatistics> out;
    for (const TUnsavedCards& u : g_unsavedCards) {
        auto file = std::find_if(out.begin(), out.end(), [&](const THeldStatistics& h) { return h.path == u.path; });
        if (file == out.end()) {
            out.append({u.path, g_unsavedCardsFailure.value(u.path), {}});
            file = out.end() - 1;
        }
        const TLanguage language = TLanguage(std::find(StatisticsSections.begin(), StatisticsSections.end(), u.header) - StatisticsSections.begin());
        // The verbs whose counters the file lacks or holds otherwise.
        QStringList lines;
        const bool read = !u.replace && readTextLines(u.path, lines).ok();
        const TStatSection onDisk = read ? statSectionOf(lines, u.header) : TStatSection{};
        QHash<QString, QString> stored;
        for (qsizetype k = onDisk.verbs.size() - 1; k >= 0; --k) stored[onDisk.verbs[k]] = onDisk.counters.value(k);
        int verbs = 0;
        for (qsizetype k = 0; k < u.verbs.size(); ++k) {
            const auto it = stored.constFind(u.verbs[k]);
            verbs += it == stored.cend() || *it != u.counters.value(k);
        }
        if (verbs > 0 || u.replace) file->sections.append({language, verbs, u.replace});
    }
    out.removeIf([](const THeldStatistics& h) { return h.sections.isEmpty(); });
    return out;
}

void dropHeldStatistics()
{
    finishBackgroundSaves();
    g_unsavedCards.clear();
    g_unsavedCardsFailure.clear();
    g_unstoredBoxes.clear();
}

bool retryHeldStatistics()
{
    finishBackgroundSaves();
    QStringList paths;
    for (const TUnsavedCards& u : g_unsavedCards)
        if (!paths.contains(u.path)) paths << u.path;
    bool all = true;
    for (const QString& path : paths) all = storeUnsavedCards(path, true) && all;
    return all;
}

void procStoreCardBoxInBackground(TCardBox& box)
{
    takeUnstoredMark(box);
    if (!box.Stamp.language || (!box.Changed && !hasUnsavedCards(statFilePath()))) return;
    const QString header = headerOf(*box.Stamp.language);
    // What the save in place does at once: nothing to write, no section, or
    // a missing file to bring back first.
    if (cardBoxSettings().SelectionMode == smRandom || header.isEmpty() || !QFileInfo::exists(statFilePath())) {
        procStoreCardBox(box);
        return;
    }
    const TStatSaveJob job = statSaveJob(&box, header);
    box.Changed = false;
    const TCardBoxStamp stamp = box.Stamp;
    startBackgroundSave(job.path, job.path + QLatin1Char('\n') + header, [job, stamp]() -> BackgroundSaveReport {
        const TStatSaveOutcome outcome = writeStatSave(job, false);
        return [job, outcome, stamp] {
            if (!reportStatSave(job, outcome)) g_unstoredBoxes.append(stamp);
        };
    });
}

namespace {
void procPlaceBox(std::array<uint8_t, 123>& schedule, uint8_t Box, int Step, int Count, int N)
{
    int target = Box;
    for (int i = 1; i <= N; ++i) {
        if (i == target && Count > 0) {
            target = i + Step;
            for (int s = i; s <= N; ++s) {
                if (schedule[s] == 0) {
                    schedule[s] = Box;
                    --Count;
                    break;
                }
            }
        }
    }
    if (Box == 5 && Count == 1) schedule[N] = 5;
}

// N / f rounded to the nearest integer, an exact half to the even neighbour.
int roundedStep(int N, int f)
{
    int q = N / f;
    const int r = N % f;
    if (2 * r > f || (2 * r == f && (q % 2) == 1)) ++q;
    return q;
}
} // namespace

void procBuildBoxSchedule(TCardBox& box)
{
    std::array<uint8_t, 123>& schedule = box.BoxSchedule;
    std::array<int, 5> f{};
    for (int b = 1; b <= 4; ++b) f[b] = clampFactor(cardBoxSettings().BoxFactors[b]);
    const int N = f[1] + f[2] + f[3] + f[4] + 1;
    for (int s = 1; s <= 121; ++s) schedule[s] = 0;
    schedule[N + 1] = BoxScheduleEnd;
    box.BoxScheduleLen = uint8_t(N);
    for (int b = 1; b <= 4; ++b) procPlaceBox(schedule, uint8_t(b), roundedStep(N, f[b]), f[b], N);
    procPlaceBox(schedule, 5, N, 1, N);
    int largest = 1;
    for (int b = 2; b <= 4; ++b)
        if (f[b] > f[largest]) largest = b;
    for (int s = 1; s <= N; ++s)
        if (schedule[s] == 0) schedule[s] = uint8_t(largest);
    box.BoxSchedulePos = 0;
}

void procSaveConsiderStats(uint8_t State)
{
    TRegistry reg;
    if (!reg.OpenKey(optionSubKey(QStringLiteral("Statistics")), true))
        return;
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = State; });
    if (reg.ValueExists(QStringLiteral("ConsiderStats")))
        reg.WriteBinaryData(QStringLiteral("ConsiderStats"), QByteArray(1, char(State)));
    reg.CloseKey();
}
