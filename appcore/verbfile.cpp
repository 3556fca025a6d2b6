/*
 * Reads, checks and builds the text of a verb file: an options section that gives each column its
 * language code, and up to nine set sections with rows of eight cells separated by '='. Loading
 * goes from readVerbFileFor, which stops as early as it can, through parseVerbFile to
 * loadVerbsetLists, which checks the codes, fills one list per language and copies the learner's
 * pair. funcCheckVerbFile judges a candidate file in a lighter pass but ends in the same parser
 * and code check. The language lists share one row index, so a row must add an entry to each of
 * them.
 */
#include "appcore/verbfile.h"

#include "appcore/program.h"
#include "appcore/routines.h"
#include "appcore/settings.h"
#include "appcore/verbset.h"
#include "engines/langmodule.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/strutil.h"
#include "language/uitexts.h"
#include "platform/filemessage.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/uitext.h"

#include <QSet>

#include "platform/busy.h"

#include <algorithm>

namespace {

// Section names per set: canonical name first, then the older names.
const std::array<QStringList, 9>& setNames()
{
    // The position in this table is the set index used throughout and has to agree with
    // verbsetNames(). Only the first name of an entry is used when a file is built; the others are
    // just recognised on reading.
    static const std::array<QStringList, 9> names = {
        QStringList{QStringLiteral("Verbset_1"), QStringLiteral("eigene 1")},
        QStringList{QStringLiteral("Verbset_2"), QStringLiteral("eigene 2")},
        QStringList{QStringLiteral("Verbset_3"), QStringLiteral("eigene 3")},
        QStringList{QStringLiteral("Verbset_4"), QStringLiteral("eigene 4")},
        QStringList{QStringLiteral("Verbset_5"), QStringLiteral("eigene 5")},
        QStringList{QStringLiteral("Example_Verbs_1")},
        QStringList{QStringLiteral("Example_Verbs_2")},
        QStringList{QStringLiteral("Example_Verbs_3")},
        QStringList{QStringLiteral("Example_Verbs_All"), QStringLiteral("default Verben"), QStringLiteral("Example_Verbs")},
    };
    return names;
}

// A '[' counts only in the first column, so a line with a blank before it does not end a section.
bool isSectionStart(const QString& line) { return !line.isEmpty() && line[0] == QLatin1Char('['); }

// The header of the options section: the line's trimmed text.
bool isOptionsHeader(const QString& line)
{
    const QString t = str::trim(line);
    return t == QLatin1String("[Options]") || t == QLatin1String("[Optionen]");
}

// The header of set setIndex under one of its names: the line's trimmed text.
bool isSetHeader(const QString& line, int setIndex)
{
    const QString t = str::trim(line);
    // The length is tested first because t[0] needs a character. "[Verbset_1]" has 11 characters,
    // so mid(1, 9) yields "Verbset_1" for the look-up.
    if (t.size() < 2 || t[0] != QLatin1Char('[') || !t.endsWith(QLatin1Char(']'))) return false;
    return setNames()[setIndex].contains(t.mid(1, t.size() - 2));
}

// The line of the first header of set setIndex, or -1.
int setHeaderAt(const QStringList& lines, int setIndex)
{
    for (int i = 0; i < lines.size(); ++i)
        if (isSetHeader(lines[i], setIndex)) return i;
    return -1;
}

// The lines of the verb file that the loader needs for set setIndex: up to
// the end of the options section and the end of the set, or the first row
// beyond the 1000th; the rest of the file is not decoded.
FileResult readVerbFileFor(const QString& fileName, int setIndex, QStringList& lines)
{
    lines.clear();
    enum class Part { Before, Inside, Done };
    // An index outside 0 to 8 starts as Done, so only the options section is waited for. A part
    // whose header does not turn up stays Before, and the file is then read to its end.
    Part options = Part::Before, set = setIndex >= 0 && setIndex <= 8 ? Part::Before : Part::Done;
    int rows = 0;
    return readTextLinesWhile(fileName, [&](const QString& line) {
        lines.append(line);
        const bool sectionStart = isSectionStart(line);
        if (options == Part::Inside && sectionStart) options = Part::Done;
        else if (options == Part::Before && isOptionsHeader(line)) options = Part::Inside;
        // Tested apart from the options state, since one and the same header line can end the
        // options section and open the set.
        if (set == Part::Inside) {
            // The row that exceeds MaxVerbRows has already been appended to lines when the set
            // ends here. parseVerbFile needs that extra row to report the set as truncated.
            if (sectionStart) set = Part::Done;
            else if (!str::trim(line).isEmpty() && ++rows > MaxVerbRows) set = Part::Done;
        } else if (set == Part::Before && isSetHeader(line, setIndex)) {
            set = Part::Inside;
        }
        return !(options == Part::Done && set == Part::Done);
    });
}

// Cell n (0-based) of a row: the text between the separators, trimmed.
std::array<QString, 8> splitRow(const QString& line)
{
    // Cells are in the column order of the file, not in language order. "gehen = - = go" gives
    // "gehen", "-", "go" and five empty cells. Text after an eighth '=' is dropped.
    std::array<QString, 8> cells;
    int start = 0;
    for (int n = 0; n < 8; ++n) {
        const int sep = line.indexOf(QLatin1Char('='), start);
        if (sep < 0) {
            cells[n] = str::trim(line.mid(start));
            // Fewer separators: the remaining cells stay empty.
            for (int k = n + 1; k < 8; ++k) cells[k].clear();
            return cells;
        }
        cells[n] = str::trim(line.mid(start, sep - start));
        start = sep + 1;
    }
    return cells;
}

// Shortened for use in messages; file access takes verbFilePath() itself.
QString path() { return funcShortenPath(verbFilePath()); }

// Goes with emptying verbFilePath() when the loader gives a file up: no rows, zero counts and no
// mother or training verbs remain in use.
void clearLoadResults(TVerbSet& verbs)
{
    verbs.VerbRowCount = 0;
    verbs.VerbCountByLanguage.fill(0);
    for (auto& c : verbs.ClassCountsByLanguage) c.fill(0);
    verbs.TrainingClassCounts.fill(0);
    verbs.ClassSkipCounters.fill(0);
    verbs.MotherVerbs.clear();
    verbs.MotherVerbFlags.clear();
    verbs.TrainingVerbs.clear();
    verbs.TrainingVerbFlags.clear();
}

void showSelectedLanguagesMessage()
{
    const QString text =
        uiText("Verbdatei: ", "Verbfile: ") + path() +
        uiText("\r\rDie Verbdatei enthält nur einige ausgewählte Sprachen und kann daher nicht geladen werden.\r"
               "Bitte legen Sie eine neue Verbdatei über Menü 'Datei', 'Neue Verbdatei...' an und importieren \r"
               "Sie dann die Daten dieser Datei in die neue Verbdatei über Menü 'Datei', 'Daten importieren'.",
               "\r\rThe verbfile only contains selected languages and cannot be loaded.\r"
               "Please create a new verbfile (menu 'File', 'New Verbfile...') and import the verbs from this file \r"
               "to the new verbfile (menu 'File', 'Import Data').");
    showMessage(MsgType::Warning, text, mbOK);
}


} // namespace

// Built once from the first names in setNames(), so a header written with them is one that
// isSetHeader recognises.
const std::array<QString, 9>& verbsetSectionNames()
{
    static const std::array<QString, 9> names = [] {
        std::array<QString, 9> n;
        for (int i = 0; i < 9; ++i) n[i] = setNames()[i].first();
        return n;
    }();
    return names;
}

// An empty or unknown name gives -1. The loader passes that on, parseVerbFile then finds no set,
// and the result is an empty set rather than an error.
int verbsetIndexByDisplayName(const QString& displayName)
{
    for (int i = 0; i < 9; ++i)
        if (!displayName.isEmpty() && verbsetNames()[i] == displayName) return i;
    return -1;
}

// A repeated code fails just like an unknown one. Eight different codes mean that each column has
// a language of its own, which loadVerbsetLists relies on when it uses the code's index on
// VerbLists without testing it again.
bool verbFileCodesValid(const std::array<QString, 8>& codes)
{
    std::array<bool, LanguageCount> seen{};
    for (const QString& c : codes) {
        const int lang = languageByCode(c);
        if (lang < 0 || seen[lang]) return false;
        seen[lang] = true;
    }
    return true;
}

// The verdicts are tried in a fixed order: Unreadable, Empty, Incomplete (a code or a set header
// is missing), BadCodes, Ok. The scan itself only collects; nothing is decided before it has
// ended.
TVerbFileCheck funcCheckVerbFile(const QString& fileName, FileResult* why)
{
    static const QLatin1String setHeaders[] = {
        QLatin1String("[Verbset_1]"), QLatin1String("[eigene 1]"), QLatin1String("[Verbset_2]"),
        QLatin1String("[eigene 2]"), QLatin1String("[Verbset_3]"), QLatin1String("[eigene 3]"),
        QLatin1String("[Example_Verbs_All]"), QLatin1String("[Example_Verbs]"), QLatin1String("[default Verben]")};
    // The column code a line gives ("Lang3=en", "Sprache3=en"): 1..8, or 0.
    auto codeNumber = [](const QString& line) {
        // The digit must follow the keyword directly: "Lang3=en" gives 3, while a verb row such as
        // "Langweilen = ..." has a letter there and gives 0. A line that ends after the keyword
        // gives 0 too.
        qsizetype at = 0;
        if (line.startsWith(QLatin1String("Lang"))) at = 4;
        else if (line.startsWith(QLatin1String("Sprache"))) at = 7;
        else return 0;
        const QChar d = at < line.size() ? line[at] : QChar();
        return d >= QLatin1Char('1') && d <= QLatin1Char('8') ? d.digitValue() : 0;
    };
    // Only the lines that can matter are decoded: headers, code lines and the
    // options section; the others are passed over as bytes. A large file
    // that is no verb file costs one quick pass, and a verb file is read only
    // until its options, its codes and a set's header have been seen.
    enum class Part { Before, Inside, Done };
    Part options = Part::Before;
    QStringList optionLines;
    // Filled from code lines anywhere in the file and used only to see that none is missing. Which
    // codes are valid is decided at the end from optionLines.
    std::array<QString, 8> codes;
    int codesSeen = 0;
    bool setSeen = false, anyLine = false;
    auto mayMatter = [&](QLatin1StringView start) {
        // Set for passed-over lines as well, so a file with text but nothing of use is Incomplete
        // and not Empty.
        anyLine = true;
        return options == Part::Inside || start.startsWith(QLatin1Char('[')) || start.startsWith(QLatin1String("Lang")) ||
               start.startsWith(QLatin1String("Sprache"));
    };
    QByteArray bytes;
    FileResult read = readFileBytes(fileName, bytes);
    if (read.ok()) read = pickTextLines(fileName, bytes, mayMatter, [&](const QString& line) {
        if (options == Part::Inside) {
            if (isSectionStart(line)) options = Part::Done;
            else optionLines << line;
        } else if (options == Part::Before && isOptionsHeader(line)) {
            options = Part::Inside;
            optionLines << line;
        }
        if (const int n = codeNumber(line)) {
            const int eq = line.indexOf(QLatin1Char('='));
            // Without a '=' the whole line stands as the code, as it does in parseVerbFile.
            QString code = str::trim(eq < 0 ? line : line.mid(eq + 1)).left(20);
            // codesSeen rises only when an empty slot gets its first code, so it is 8 exactly when
            // no column lacks one. A later non-empty code replaces an earlier one; an empty one
            // does not.
            if (codes[n - 1].isEmpty() && !code.isEmpty()) ++codesSeen;
            if (!code.isEmpty() || codes[n - 1].isEmpty()) codes[n - 1] = std::move(code);
        } else if (!setSeen && isSectionStart(line)) {
            setSeen = std::find(std::begin(setHeaders), std::end(setHeaders), line) != std::end(setHeaders);
        }
        return !(setSeen && codesSeen == 8 && options == Part::Done);
    });
    // Lines of two encodings: those of one are garbled as read, and the
    // next save would write them back so.
    if (read.ok()) read = oneEncodingOnly(fileName, bytes);
    // Filled on success too, and before the verdict, so a caller that gets Unreadable can name the
    // reason.
    if (why) *why = read;
    if (!read.ok()) return TVerbFileCheck::Unreadable;
    if (!anyLine) return TVerbFileCheck::Empty;
    const bool allCodes = std::all_of(codes.begin(), codes.end(), [](const QString& c) { return !c.isEmpty(); });
    if (!allCodes || !setSeen) return TVerbFileCheck::Incomplete;
    // The codes the loader will take: a file it would refuse is refused here.
    return verbFileCodesValid(parseVerbFile(optionLines, -1).codes) ? TVerbFileCheck::Ok : TVerbFileCheck::BadCodes;
}

// Works on lines alone and shows no messages, so it serves the loader's partial read as well as
// the check's option lines. With countBeyondCap false it stops at the first row past the cap, and
// totalRows is then at most MaxVerbRows + 1.
VerbFileRows parseVerbFile(const QStringList& lines, int setIndex, bool countBeyondCap)
{
    VerbFileRows r;
    // Options section: the first line whose trimmed text is the header.
    int opt = -1;
    for (int i = 0; i < lines.size() && opt < 0; ++i)
        if (isOptionsHeader(lines[i])) opt = i;
    if (opt >= 0) {
        r.hasOptions = true;
        for (int i = opt + 1; i < lines.size() && !isSectionStart(lines[i]); ++i) {
            const QString& line = lines[i];
            int n = 0;
            for (const QString& key : {QStringLiteral("Lang"), QStringLiteral("Sprache")}) {
                if (line.startsWith(key) && line.size() > key.size()) {
                    const QChar d = line[key.size()];
                    if (d >= QLatin1Char('1') && d <= QLatin1Char('8')) n = d.digitValue();
                }
            }
            if (n == 0) continue;
            const int eq = line.indexOf(QLatin1Char('='));
            // "Lang3 = en" puts "en" into codes[2]. If a number occurs twice, the last line wins.
            r.codes[n - 1] = eq < 0 ? str::trim(line) : str::trim(line.mid(eq + 1));
        }
    } else {
        // Without an options section the columns are taken to be in language order. hasOptions
        // stays false, which the loader uses to tell the user.
        for (int i = 0; i < LanguageCount; ++i) r.codes[i] = LanguageCodes[i];
    }
    if (setIndex < 0 || setIndex > 8) return r;
    const int header = setHeaderAt(lines, setIndex);
    if (header < 0) return r;
    r.found = true;
    for (int i = header + 1; i < lines.size() && !isSectionStart(lines[i]); ++i) {
        // Blank lines are neither rows nor counted towards the cap.
        if (str::trim(lines[i]).isEmpty()) continue;
        ++r.totalRows;
        if (r.rows.size() == MaxVerbRows) {
            r.truncated = true;
            if (!countBeyondCap) break;
            continue;
        }
        r.rows.append(splitRow(lines[i]));
    }
    return r;
}

QStringList verbsetLinesOf(const QStringList& lines, int setIndex)
{
    const int header = setHeaderAt(lines, setIndex);
    if (header < 0) return {};
    // Blank lines at the end of the section are cut off, those between rows stay. With the header
    // at 10, rows at 11 to 13, a blank at 14 and the next header at 15, end goes from 15 back to
    // 14 and three lines are returned.
    int end = header + 1;
    while (end < lines.size() && !isSectionStart(lines[end])) ++end;
    while (end > header + 1 && str::trim(lines[end - 1]).isEmpty()) --end;
    return lines.mid(header + 1, end - header - 1);
}

std::array<QString, 8> verbRowCells(const QString& line) { return splitRow(line); }

// Moves each cell from its file column to the index of its language. If codes[0] is the English
// code, the first cell lands at the English index. Cells under an unknown code are dropped, and
// their languages stay empty.
std::array<QString, 8> verbRowByLanguage(const QString& line, const std::array<QString, 8>& codes)
{
    std::array<QString, 8> cells = splitRow(line);
    std::array<QString, 8> row;
    for (int n = 0; n < 8; ++n)
        if (const int lang = languageByCode(codes[n]); lang >= 0) row[lang] = std::move(cells[n]);
    return row;
}

// There is no row cap here, unlike in parseVerbFile: a set of 1200 rows comes back whole.
QList<std::array<QString, 8>> verbsetRowsByLanguage(const QStringList& lines, int setIndex,
                                                    const std::array<QString, 8>& codes)
{
    QList<std::array<QString, 8>> rows;
    for (const QString& line : verbsetLinesOf(lines, setIndex))
        if (!str::trim(line).isEmpty()) rows << verbRowByLanguage(line, codes);
    return rows;
}

// 1 refreshes the mother language's copy, 2 the training language's; other values do nothing. With
// a negative language the copied lists stay empty. The copies are taken from the per-language
// lists, so those must be complete, flags included, before the call.
void procCopyLanguagePair(TVerbSet& verbs, int which)
{
    if (which == 1) {
        verbs.MotherVerbs.clear();
        verbs.MotherVerbFlags.clear();
        const TLanguage lang = motherLanguage();
        if (lang >= 0) {
            verbs.MotherVerbs = verbs.VerbLists[lang];
            verbs.MotherVerbFlags = verbs.VerbFlagLists[lang];
        }
    } else if (which == 2) {
        verbs.TrainingVerbs.clear();
        verbs.TrainingVerbFlags.clear();
        verbs.ClassSkipCounters.fill(0);
        const TLanguage lang = trainingLanguage();
        if (lang >= 0) {
            verbs.TrainingVerbs = verbs.VerbLists[lang];
            verbs.TrainingVerbFlags = verbs.VerbFlagLists[lang];
            verbs.TrainingClassCounts = verbs.ClassCountsByLanguage[lang];
        }
    }
}

// False means that the file was given up: its path is emptied, the results are cleared, and
// procLoadVerbset then empties the card box. No file chosen counts as success and leaves verbs as
// it is; a set missing from the file counts as success with no rows.
bool loadVerbsetLists(TVerbSet& verbs, const QString& SetName, bool ComputeFlags)
{
    if (verbFilePath().isEmpty()) return true;
    const int setIndex = verbsetIndexByDisplayName(SetName);
    QStringList lines;
    FileResult read = readVerbFileFor(verbFilePath(), setIndex, lines);
    // A file of two encodings, as the check refuses it: the loader reads
    // only the lines it needs, the judgement needs all of them (it is kept
    // until the file changes).
    if (read.ok()) read = oneEncodingOnly(verbFilePath());
    if (!read.ok()) {
        // This case gives the file up without a message.
        if (missingInUnwritableDataFolder(verbFilePath())) {
            setVerbFilePath(QString());
            clearLoadResults(verbs);
            return false;
        }
        const QString text =
            (read.error == FileError::NotEncodable
                 ? fileErrorText(verbFilePath(), read, false)
                 : uiText("Die Verbdatei konnte nicht geladen werden:\r", "The verbfile couldn't be loaded:\r") + path() +
                       failureReasonPart(read)) +
            uiText("\r\rBitte eine andere Verbdatei laden.", "\r\rPlease choose another verbfile.");
        showMessage(MsgType::Error, text, mbOK);
        setVerbFilePath(QString());
        clearLoadResults(verbs);
        return false;
    }
    BusyCursor busy;
    // The previous lists are dropped only now that the file has been read.
    for (int i = 0; i < LanguageCount; ++i) {
        verbs.VerbLists[i].clear();
        verbs.VerbFlagLists[i].clear();
    }
    verbs.DuplicateVerbCount = 0;
    verbs.MissingMotherVerbCount = 0;
    verbs.ExcludedVerbCount = 0;
    // Emptied first and filled again only after the codes have passed the check, so a refused file
    // leaves no codes behind.
    for (auto& c : programState().VerbFileLangCodes) c.clear();

    const VerbFileRows parsed = parseVerbFile(lines, setIndex, false);
    if (!parsed.hasOptions) {
        const QString text =
            uiText("Datei ", "File ") + path() +
            uiText("\rKonnte Sektion [Options] nicht finden\r\r"
                   "Benutze Defaultwerte: Lang1=de, 2=du, 3=en, 4=fr, 5=it, 6=po, 7=sp, 8=lt",
                   "\rCouldn't find section [Options]\r\r"
                   "Using default values: Lang1=de, 2=du, 3=en, 4=fr, 5=it, 6=po, 7=sp, 8=lt");
        showFileMessageOnce(verbFilePath(), MsgType::Error, text);
    }
    // Every code exactly once, or the columns would no longer line up.
    if (!verbFileCodesValid(parsed.codes)) {
        showSelectedLanguagesMessage();
        setVerbFilePath(QString());
        clearLoadResults(verbs);
        return false;
    }
    programState().VerbFileLangCodes = parsed.codes;
    if (!parsed.found) {
        // No such set: it is simply empty.
        verbs.VerbRowCount = 0;
        verbs.VerbCountByLanguage.fill(0);
        if (ComputeFlags) {
            for (auto& c : verbs.ClassCountsByLanguage) c.fill(0);
            verbs.TrainingClassCounts.fill(0);
            procCopyLanguagePair(verbs, 1);
            procCopyLanguagePair(verbs, 2);
        }
        return true;
    }

    const TLanguage mother = motherLanguage();
    const TLanguage training = trainingLanguage();
    std::array<int, 8> columnLang;
    for (int n = 0; n < 8; ++n) columnLang[n] = languageByCode(parsed.codes[n]);
    for (auto& l : verbs.VerbLists) l.reserve(parsed.rows.size());
    for (auto& l : verbs.VerbFlagLists) l.reserve(parsed.rows.size());

    // The training language's entries so far, folded to lower case, so the
    // duplicate check costs one look-up per verb.
    QSet<QString> trainingSeen;
    // Reserved for one entry per row, the most the loop below can insert.
    trainingSeen.reserve(parsed.rows.size());
    verbs.VerbRowCount = 0;
    for (const auto& cells : parsed.rows) {
        for (int n = 0; n < 8; ++n) {
            const int lang = columnLang[n];
            const QString& verb = cells[n];
            const bool missing = verb.isEmpty() || verb == QLatin1String("-");
            // The mother language is tested first. If both languages are the same, only missing
            // mother verbs are counted, and neither exclusions nor duplicates.
            if (lang == mother) {
                if (missing) ++verbs.MissingMotherVerbCount;
            } else if (lang == training) {
                // "gehen", "Gehen" and "-" in three rows give one duplicate and one excluded verb.
                // Missing cells are tested before the look-up, so a second "-" is not taken for a
                // duplicate.
                if (missing)
                    ++verbs.ExcludedVerbCount;
                else if (trainingSeen.contains(str::lowerAnsi(verb)))
                    ++verbs.DuplicateVerbCount;
                trainingSeen.insert(str::lowerAnsi(verb));
            }
            // Missing and duplicate verbs are appended too: entry k of each list has to come from
            // the same row. The empty flag text keeps a place that the flag pass below fills by
            // index.
            verbs.VerbLists[lang].append(verb);
            verbs.VerbFlagLists[lang].append(QString());
        }
        ++verbs.VerbRowCount;
    }
    if (parsed.truncated) {
        const QString text =
            uiText("Datei ", "File ") + path() +
            uiText("\rMaximale Anzahl Verben (1000) in Verbset '", "\rMaximum number of verbs (1000) in verbset '") +
            SetName +
            uiText("' überschritten!\r\rAchtung:\rFalls Sie Änderungen an diesem Verbset vornehmen und dann speichern,\r"
                   "werden nur die Einträge bis 1000 berücksichtigt!",
                   "' exceeded!\r\rAttention:\rIf you modify and save this verbset, all entries above 1000 will not be considered!");
        showFileMessageOnce(verbFilePath(), MsgType::Warning, text);
    }
    // Without flags the load ends here: the flag texts stay empty, and the counts per language and
    // class as well as the mother and training copies are not renewed.
    if (!ComputeFlags) return true;

    verbs.TrainingClassCounts.fill(0);
    for (TLanguage lang : AllLanguages) {
        int& count = verbs.VerbCountByLanguage[verbCountIndex(lang)];
        count = 0;
        auto& classes = verbs.ClassCountsByLanguage[lang];
        classes.fill(0);
        // Only the learner's two languages are conjugated. The others get their verb count, while
        // their class counts stay 0 and their flag texts empty.
        const bool inUse = lang == mother || lang == training;
        const QStringList& column = verbs.VerbLists[lang];
        for (int k = 0; k < column.size(); ++k) {
            const QString& verb = column[k];
            if (verb.isEmpty() || verb == QLatin1String("-")) continue;
            ++count;
            if (!inUse) continue;
            int flags = 0;
            // The conjugation has to come first, since the two queries after it take only the
            // language and no verb. If it fails, flags stays 0 and the verb counts as regular and
            // not reflexive.
            if (funcConjugate(lang, verb, vcActive, false, false, true)) {
                if (lastVerbIrregular(lang)) flags |= 1;
                if (lang != lgLat && lastVerbReflexive(lang)) flags |= 2;
            }
            // Each verb counts in two pairs: 0 regular or 1 irregular, and 2 not reflexive or 3
            // reflexive. An irregular reflexive verb has flags 1 + 2 = 3, raises classes[1] and
            // classes[3], and is stored as "3".
            ++classes[(flags & 1) ? 1 : 0];
            ++classes[(flags & 2) ? 3 : 2];
            verbs.VerbFlagLists[lang][k] = QString::number(flags);
        }
    }
    // Last, because the copies take over the flags and class counts just computed.
    procCopyLanguagePair(verbs, 1);
    procCopyLanguagePair(verbs, 2);
    return true;
}

QString canonicalVerbRow(const std::array<QString, 8>& cells)
{
    // The padding only lines the columns up; splitRow trims it away again. A cell must not contain
    // '=', which would be read back as a separator.
    QString line = str::padRight(cells[0], 19) + QStringLiteral("= ");
    for (int i = 1; i < 7; ++i) line += str::padRight(cells[i], 18) + QStringLiteral("= ");
    line += cells[7] + QStringLiteral("= ");
    line = str::trim(line);
    // Only one separator is removed, the one after the eighth cell when that cell is empty. With
    // just the first cell filled, seven remain, so the row still splits into eight cells.
    if (line.endsWith(QLatin1Char('='))) line.chop(1);
    return str::trim(line);
}

namespace {
// "[Options]", the eight codes in language order, an empty line.
QStringList optionsSection()
{
    QStringList out{QStringLiteral("[Options]")};
    for (int i = 0; i < 8; ++i)
        out << QStringLiteral("Lang%1 = ").arg(i + 1) + LanguageCodes[i];
    out << QString();
    return out;
}
} // namespace

// Rows must be in language order, as verbRowByLanguage returns them, because the options section
// written here lists the codes in that order. All nine headers are written, also for sets without
// rows.
QStringList canonicalVerbFile(const std::array<QList<std::array<QString, 8>>, 9>& sets)
{
    QStringList out = optionsSection();
    for (int s = 0; s < 9; ++s) {
        out << QString() << QLatin1Char('[') + verbsetSectionNames()[s] + QLatin1Char(']');
        for (const auto& row : sets[s]) {
            const QString line = canonicalVerbRow(row);
            if (!line.isEmpty()) out << line;
        }
    }
    return out;
}

// The skeleton of an empty file: options and nine headers without rows. A blank line follows each
// header but the last.
QStringList newVerbFileTemplate()
{
    QStringList out = optionsSection();
    for (int s = 0; s < 9; ++s) {
        out << QLatin1Char('[') + verbsetSectionNames()[s] + QLatin1Char(']');
        if (s < 8) out << QString();
    }
    return out;
}

// One options or set header under a known name is enough; the codes are not looked at. Text
// without a header is refused, but an empty or wholly blank file is accepted.
bool isVerbFile(const QStringList& lines)
{
    bool blank = true;
    for (const QString& line : lines) {
        if (isOptionsHeader(line)) return true;
        for (int set = 0; set < 9; ++set)
            if (isSetHeader(line, set)) return true;
        blank = blank && str::trim(line).isEmpty();
    }
    return blank;
}
