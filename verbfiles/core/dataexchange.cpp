#include "verbfiles/core/dataexchange.h"

#include "appcore/settings.h"
#include "language/textindex.h"

#include "statistics/store/cardbox.h"
#include "appcore/datafilestore.h"
#include "appcore/places.h"
#include "appcore/statimport.h"
#include "language/strutil.h"
#include "language/textindex.h"
#include "statistics/store/statfile.h"
#include "statistics/store/statsection.h"
#include "appcore/trainingdata.h"
#include "appcore/verbfile.h"
#include "appcore/verbset.h"
#include "engines/langmodule.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/strutil.h"
#include "language/textindex.h"
#include "language/uitexts.h"
#include "options/core/verbinfos.h"
#include "platform/folderrights.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/textfile.h"
#include "platform/uitext.h"
#include "statistics/core/counters.h"
#include "statistics/store/statsection.h"
#include "verbfiles/core/verbsetwriter.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {

QStringList setNamesOf(int setIndex)
{
    QStringList names{verbsetSectionNames()[setIndex]};
    if (setIndex < 5) names << QStringLiteral("eigene %1").arg(setIndex + 1);
    if (setIndex == 8) names << QStringLiteral("Example_Verbs") << QStringLiteral("default Verben");
    return names;
}

bool startsSection(QStringView line) { return !line.isEmpty() && line[0] == QLatin1Char('['); }

QString sectionHeaderOf(const QString& name) { return QLatin1Char('[') + name + QLatin1Char(']'); }

// An import's rewrite of path, its old bytes kept in backup. The message for
// a file that cannot be read sets the path apart by gap ("\r" or "\r\r").
TDataFileReplace importReplace(const QString& path, const QString& backup, const QString& gap)
{
    TDataFileReplace job;
    job.path = path;
    job.backup = backup;
    job.notReadText = [path, gap](const FileResult&) {
        return uiText("Konnte Datei nicht öffnen:", "Couldn't open file:") + gap + funcShortenPath(path) + gap +
               uiText("Daten konnten nicht importiert werden!", "Data couldn't be imported!");
    };
    job.notWrittenTail = uiText("\r\rDaten konnten nicht importiert werden!", "\r\rData couldn't be imported!");
    return job;
}

} // namespace

// ---- Export ------------------------------------------------------------------------------------

const std::array<TCounterValue, 10>& counterValues()
{
    static const std::array<TCounterValue, 10> v = {{{"cntT0", 16}, {"cntF0", 16}, {"cntT1", 12}, {"cntF1", 12},
                                                     {"cntT2", 8},  {"cntF2", 8},  {"cntT3", 18}, {"cntF3", 18},
                                                     {"cntT6", 16}, {"cntF6", 16}}};
    return v;
}

const QStringList& verbinfoSections(TLanguage lang)
{
    static const std::array<QStringList, LanguageCount> sections = {
        QStringList{"PRÄPOSITIONEN", "PRÄP_IGNORIEREN", "VERB_PREFIXE", "PREFIX_IGNORIEREN", "STARKE_VERBEN",
                    "STARKE_IGNORIEREN", "SEIN", "SEIN_HABEN", "REFLEXIV_DATIV"},
        QStringList{"PRÄPOSITIONEN", "PRÄP_IGNORIEREN", "VERB_PREFIXE", "PREFIX_IGNORIEREN", "STARKE_VERBEN",
                    "STARKE_IGNORIEREN", "RLN_LONG", "RLN_SHORT", "VD_EN", "VD_DT", "ZIJN", "ZIJN_HEBBEN"},
        QStringList{"IRREGULAR_VERBS", "IRREGULAR_VERBS_US", "ALWAYS_ISE_US", "DOUBLE_CONSONANT"},
        QStringList{"FINIR", "ELER", "ETER", "EER", "ÉER", "ÊTRE", "ÊTRE_AVOIR"},
        QStringList{"IRE(ISC)", "DERE", "ENDERE", "IARE2", "ESSERE", "ESSERE_AVERE"},
        QStringList{"AR_ACCENT", "IR_ACCENT", "IAR", "IR_UO", "E_IR_1", "E_IR_2", "TER", "UAR", "VER", "VIR"},
        QStringList{"AEO_CER", "E_AR", "I_AR", "O_AR", "U_AR", "E_ER", "O_ER", "E_IR_1", "E_IR_2", "O_IR", "U_IR"},
        QStringList{"ARE", "ERE", "IRE", "KURZ_VOKAL_KONJ", "KONS_KONJ", "IRREG_ESSE", "IRREG_FERRE", "IRREG_IRE"},
    };
    // Then the lists every language has: no passive, no imperative, third
    // person only.
    static const std::array<QStringList, LanguageCount> withLater = [] {
        std::array<QStringList, LanguageCount> all = sections;
        for (TLanguage l : AllLanguages) {
            all[l] << noPassiveSection(l) << noImperativeSection(l) << thirdPersonOnlySection(l);
            // and the later lists of a language's own (Latin: no active forms)
            for (const QString& h : languageModule(l).laterSections)
                if (!all[l].contains(h.mid(1, h.size() - 2))) all[l] << h.mid(1, h.size() - 2);
        }
        return all;
    }();
    return withLater[lang];
}

namespace {
const QStringList& engineSection(TLanguage lang, const QString& name)
{
    return sectionList(lang, int(settingsSectionHeaders(lang).indexOf(sectionHeaderOf(name))));
}
} // namespace

QStringList exportVerbsetLines(TCardBox& cardBox, TVerbSet& verbs, int setIndex, const std::array<bool, LanguageCount>& languages)
{
    // The rows come from the verb file itself, every row of a set: the
    // loader keeps only the first 1000, the import reads them all.
    const QString verbFile = verbFilePath();
    QStringList own;
    if (const FileResult read = readOneEncodingTextLines(verbFile, own); !read.ok()) {
        showMessage(MsgType::Error,
                    fileErrorText(verbFile, read, false) +
                        uiText("\r\rTraining-Verbsets können nicht exportiert werden!", "\r\rTraining-verbsets cannot be exported!"),
                    mbOK);
        return {};
    }
    const std::array<QString, 8> codes = parseVerbFile(own, -1).codes;
    if (!verbFileCodesValid(codes)) {
        // The loader says why it cannot use the file (and lets go of it).
        procLoadVerbset(cardBox, verbs, verbsetNames()[0], false);
        return {};
    }
    QStringList out{QStringLiteral("[Options]")};
    int n = 0;
    for (int l = 0; l < LanguageCount; ++l)
        if (languages[l]) out << QStringLiteral("Lang%1 = ").arg(++n) + LanguageCodes[l];
    for (int s = 0; s < 9; ++s) {
        if (setIndex >= 0 && setIndex != s) continue;
        out << QString() << sectionHeaderOf(verbsetSectionNames()[s]);
        for (const std::array<QString, 8>& row : verbsetRowsByLanguage(own, s, codes)) {
            QString line;
            for (int l = 0; l < LanguageCount; ++l) {
                if (!languages[l]) continue;
                line += (l == lgLat ? row[l] : str::padRight(row[l], l == lgGer ? 19 : 18)) + QStringLiteral("= ");
            }
            line = str::trim(line);
            if (line.endsWith(QLatin1Char('='))) line.chop(1);
            line = str::trim(line);
            if (!line.isEmpty()) out << line;
        }
    }
    return out;
}

QStringList exportVerbinfoLines(TLanguage lang)
{
    QStringList out;
    for (const QString& name : verbinfoSections(lang)) out << sectionHeaderOf(name) << engineSection(lang, name) << QString();
    return out;
}

bool exportStatisticsLines(TAnswerCounters& counters, TCardBox& cardBox, QStringList& out)
{
    procSaveCounters(counters, trainingLanguage());
    out.clear();
    for (int l = 0; l < LanguageCount; ++l) {
        out << EnglishLanguageNames[l];
        TRegistry reg;
        if (reg.OpenKeyReadOnly(optionSubKey(RegistrySubKeys[l]))) {
            for (const TCounterValue& v : counterValues()) {
                QByteArray buffer(v.bytes, '\0');
                reg.ReadBinaryData(QString::fromLatin1(v.name), buffer.data(), v.bytes);
                QString line = QString::fromLatin1(v.name) + QStringLiteral(": ");
                for (int k = 0; k + 1 < v.bytes; k += 2)
                    line += QLatin1Char(' ') + QString::number(quint8(buffer[k]) | (quint8(buffer[k + 1]) << 8));
                out << line;
            }
            reg.CloseKey();
        }
        out << QString();
    }
    procStoreCardBox(cardBox);
    QStringList stat;
    if (!readTextLines(statFilePath(), stat).ok()) {
        showMessage(MsgType::Error,
                    uiText("Fehler beim Laden der Statistikdatei:\r", "Error loading the statistics-file:\r") +
                        funcShortenPath(statFilePath()) +
                        uiText("\r\rStatistische Zähler können nicht exportiert werden!",
                               "\r\rStatistical counters cannot be exported!"),
                    mbOK);
        out.clear();
        return false;
    }
    // What the program holds and the disk did not take (answers, a delete)
    // is the user's data: exported as the next save would write it.
    out << statisticsLinesWithUnsavedCards(statFilePath(), stat);
    return true;
}

bool saveExportFile(const QString& path, const QStringList& lines, const QString& successText)
{
    const FileResult r = writeTextLines(path, lines);
    if (!r.ok()) {
        showMessage(MsgType::Error, writeFailureText(path, r, true), mbOK);
        return false;
    }
    showMessage(MsgType::Information, successText, mbOK);
    return true;
}

// ---- Import: recognition ------------------------------------------------------------------------

bool TImportData::load(const QString& path)
{
    *this = TImportData();
    filePath = path;
    // A file of two encodings would bring the garbled lines of one of them.
    const FileResult r = readOneEncodingTextLines(path, lines);
    if (!r.ok()) {
        showMessage(MsgType::Error, fileErrorText(path, r, false), mbOK);
        return false;
    }
    QString error;
    if (recognise(&error)) return true;
    if (!error.isEmpty()) showMessage(MsgType::Error, error, mbOK);
    return false;
}

bool TImportData::recognise(QString* error)
{
    codes = {};
    setFlags = {};
    langFlags = {};
    statsFound = languageLineSeen = false;
    lastMarker = offered = TImportKind::None;
    if (lines.isEmpty()) {
        if (error)
            *error = uiText("Die angegebene Datei enthält keine Flexoro Daten.",
                            "The indicated file does not contain Flexoro data.");
        return false;
    }
    static const char* const markerTexts[] = {"[SEIN]", "[ZIJN]", "[IRREGULAR_VERBS]", "[FINIR]",
                                              "[IRE(ISC)]", "[AR_ACCENT]", "[AEO_CER]", "[ARE]"};
    QStringList markers, langPrefixes;
    for (const char* m : markerTexts) markers << QString::fromUtf8(m);
    for (int n = 1; n <= 8; ++n) langPrefixes << QStringLiteral("Lang%1").arg(n) << QStringLiteral("Sprache%1").arg(n);
    QHash<QString, int> setHeaders;   // header line -> set
    for (int s = 0; s < 9; ++s)
        for (const QString& name : setNamesOf(s)) setHeaders.insert(sectionHeaderOf(name), s);
    for (const QString& line : lines) {
        // Every language line begins with "Lang" or "Sprache"; most lines do not.
        const bool mayNameLanguage = line.startsWith(u"Lang") || line.startsWith(u"Sprache");
        for (int n = 1; mayNameLanguage && n <= 8; ++n) {
            if (line.startsWith(langPrefixes[2 * n - 2]) || line.startsWith(langPrefixes[2 * n - 1])) {
                const int eq = line.indexOf(QLatin1Char('='));
                codes[n - 1] = str::trim(eq < 0 ? line : line.mid(eq + 1)).left(20);
                languageLineSeen = true;
                break;
            }
        }
        if (!line.startsWith(QLatin1Char('['))) {
            if (line == QLatin1String("German")) {
                statsFound = true;
                lastMarker = TImportKind::Statistics;
            }
            continue;
        }
        const auto set = setHeaders.constFind(line);
        if (set != setHeaders.constEnd()) {
            setFlags[*set] = true;
            lastMarker = TImportKind::Verbsets;
        }
        const int l = int(markers.indexOf(line));
        if (l >= 0) {
            langFlags[l] = true;
            lastMarker = TImportKind::Verbinfos;
        }
    }
    if (lastMarker == TImportKind::Verbsets) {
        for (const QString& code : codes) {
            const int l = languageByCode(code);
            if (l >= 0) langFlags[l] = true;
        }
        for (int n = 7; n >= 1; --n) {
            if (!codes[n].isEmpty() && codes[n - 1].isEmpty()) {
                if (error)
                    *error = uiText("Fehler in Importdatei:\r\rSprachdefinitionen (Sprache 1, 2 etc) in Optionen sind "
                                    "unvollständig oder falsch.",
                                    "Error in import-file:\r\rLanguage definitions (Language 1, 2 etc) in section "
                                    "[Optionen] are incomplete or wrong.");
                return false;
            }
        }
    }
    const bool anySet = std::find(setFlags.begin(), setFlags.end(), true) != setFlags.end();
    const bool anyLang = std::find(langFlags.begin(), langFlags.end(), true) != langFlags.end();
    if (languageLineSeen && anySet) offered = TImportKind::Verbsets;
    else if (anyLang) offered = TImportKind::Verbinfos;
    else if (statsFound) offered = TImportKind::Statistics;
    else {
        if (error)
            *error = uiText("Die angegebene Datei enthält keine oder unvollständige Flexoro Daten.",
                            "The indicated file contains no or incomplete Flexoro data.");
        return false;
    }
    return true;
}

int TImportData::verbinfoLanguage() const
{
    for (int l = 0; l < LanguageCount; ++l)
        if (langFlags[l]) return l;
    return -1;
}

TImportOutcome TImportData::runImport(TCardBox& cardBox, TVerbSet& verbs, TImportMode mode)
{
    switch (offered) {
    case TImportKind::Verbsets: return importVerbsets(cardBox, verbs, mode);
    case TImportKind::Verbinfos: return importVerbinfos(mode);
    case TImportKind::Statistics: return importStatistics(cardBox, verbs);
    case TImportKind::None: break;
    }
    return TImportOutcome::Refused;
}

// ---- Import: verb sets ------------------------------------------------------------------------

QString verbFileBackupPath(const QString& verbFilePath)
{
    const QFileInfo info(verbFilePath);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".sav");
}

namespace {
// A line that opens a section: "[" at its start and "]" at its end.
bool isHeaderLine(const QString& line)
{
    return startsSection(line) && str::trim(line).endsWith(QLatin1Char(']'));
}
} // namespace

QList<std::array<QString, 8>> fetchImportRows(const QStringList& lines, int setIndex, TImportCut* cut)
{
    if (cut) *cut = {};
    QList<std::array<QString, 8>> rows;
    QStringList headers;
    for (const QString& name : setNamesOf(setIndex)) headers << sectionHeaderOf(name);
    int header = -1;
    for (int i = 0; i < lines.size() && header < 0; ++i)
        if (headers.contains(lines[i])) header = i;
    if (header < 0) return rows;
    int end = header + 1;
    while (end < lines.size() && !startsSection(lines[end])) ++end;
    if (cut && end < lines.size() && !isHeaderLine(lines[end])) {
        cut->line = end + 1;
        for (int i = end; i < lines.size() && (i == end || !isHeaderLine(lines[i])); ++i)
            if (!lines[i].isEmpty()) ++cut->left;
    }
    rows.reserve(end - header - 1);
    for (int i = header + 1; i < end; ++i) {
        if (lines[i].isEmpty()) continue;
        std::array<QString, 8> cells;
        QString rest = lines[i];
        int n = 0;
        int eq;
        while (n < 7 && (eq = rest.indexOf(QLatin1Char('='))) >= 0) {
            cells[n++] = str::trim(rest.left(eq));
            rest = str::trim(rest.mid(eq + 1));
        }
        cells[n] = str::trim(rest);
        rows << cells;
    }
    return rows;
}

namespace {
// What a verb file holds, line by line: each row of a set as the set and the
// row's cells by language, each other line (outside the options block) as
// it stands, trimmed.
QSet<QString> verbFileContent(const QStringList& lines)
{
    const std::array<QString, 8> codes = parseVerbFile(lines, -1).codes;
    QHash<QString, int> setByName;
    for (int s = 0; s < 9; ++s)
        for (const QString& name : setNamesOf(s)) setByName.insert(name, s);
    QSet<QString> held;
    int set = -1;
    bool options = false;
    for (const QString& line : lines) {
        const QString t = str::trim(line);
        if (t.isEmpty()) continue;
        if (startsSection(line)) {
            const QString name = t.endsWith(QLatin1Char(']')) ? t.mid(1, t.size() - 2) : QString();
            set = setByName.value(name, -1);
            options = name == QLatin1String("Options") || name == QLatin1String("Optionen");
            if (set >= 0 || options) continue;
        }
        if (options) continue;
        if (set < 0) {
            held.insert(QStringLiteral("\t") + t);
            continue;
        }
        held.insert(QString::number(set) + QLatin1Char('\t') + verbRowLine(verbRowByLanguage(line, codes), canonicalCodes()));
    }
    return held;
}
} // namespace

namespace {
// The lines of a verb file whose columns have the codes given, with the rows
// of every set moved into the canonical column order; every other line,
// blank lines among the rows too, stays as it is.
QStringList inCanonicalColumns(QStringList lines, const std::array<QString, 8>& codes)
{
    QHash<QString, int> setByName;
    for (int s = 0; s < 9; ++s)
        for (const QString& name : setNamesOf(s)) setByName.insert(name, s);
    bool inSet = false;
    for (QString& line : lines) {
        if (startsSection(line)) {
            const QString t = str::trim(line);
            inSet = t.endsWith(QLatin1Char(']')) && setByName.contains(t.mid(1, t.size() - 2));
            continue;
        }
        if (!inSet || str::trim(line).isEmpty()) continue;
        line = verbRowLine(verbRowByLanguage(line, codes), canonicalCodes());
    }
    return lines;
}
} // namespace

bool backupHoldsMore(const QByteArray& backup, const QByteArray& current)
{
    QString backupText, currentText;
    if (!decodeFileText(backup, backupText).ok() || !decodeFileText(current, currentText).ok()) return true;
    const QStringList backupLines = splitTextLines(backupText);
    // A file of another kind under the backup's name is no backup of the import's.
    if (!isVerbFile(backupLines) || !verbFileCodesValid(parseVerbFile(backupLines, -1).codes)) return true;
    const QSet<QString> now = verbFileContent(splitTextLines(currentText));
    for (const QString& line : verbFileContent(backupLines))
        if (!now.contains(line)) return true;
    return false;
}

TImportOutcome TImportData::importVerbsets(TCardBox& cardBox, TVerbSet& verbs, TImportMode mode)
{
    if (std::find(setFlags.begin(), setFlags.end(), true) == setFlags.end()) {
        showMessage(MsgType::Error,
                    uiText("Training-Verbsets importieren:\rKein Training-Verbset zum Import gewählt.",
                           "Import of training-verbsets:\rNo training-verbset selected for import."),
                    mbOK);
        return TImportOutcome::Refused;
    }
    // A ticked language takes part through the first column with its code.
    std::array<int, LanguageCount> column;
    bool anyLanguage = false;
    for (int l = 0; l < LanguageCount; ++l) {
        column[l] = -1;
        if (!langFlags[l]) continue;
        for (int n = 0; n < 8 && column[l] < 0; ++n)
            if (codes[n] == LanguageCodes[l]) column[l] = n;
        anyLanguage = true;
    }
    if (!anyLanguage) {
        showMessage(MsgType::Error,
                    uiText("Training-Verbsets importieren:\rKeine Sprache zum Import gewählt.",
                           "Import of training-verbsets:\rNo language selected for import."),
                    mbOK);
        return TImportOutcome::Refused;
    }
    const QString verbFile = verbFilePath();
    bool changed = false;
    auto key = [&](const TVerbRow& row) {
        QStringList parts;
        for (int l = 0; l < LanguageCount; ++l) parts << (column[l] >= 0 ? row[l] : QString());
        return str::trim(parts.join(QStringLiteral(" = ")));
    };
    // A row is written when its line holds more than blanks and "=".
    auto worthWriting = [](const TVerbRow& row) {
        for (const QString& cell : row)
            for (QChar c : cell)
                if (c.unicode() > 32 && c != QLatin1Char('=')) return true;
        return false;
    };
    // A set may not grow past the 1000 rows the editor holds; one that
    // holds more already keeps its rows but may not grow further.
    auto refuseTooMany = [&](int s, qsizetype currentRows) {
        const QString head = uiText("Training-Verbsets importieren:\rVerbset '", "Import of training-verbsets:\rVerbset '") +
                             verbsetNames()[s];
        showMessage(MsgType::Error,
                    (currentRows > MaxVerbRows
                         ? head + uiText("' enthält in der Datei ", "' holds ") + QString::number(currentRows) +
                               uiText(" Zeilen, mehr als die 1000, die der Verbset-Editor fasst; es darf nicht weiter wachsen.",
                                      " rows in the file, more than the 1000 the verbset editor holds; it may not grow any "
                                      "further.")
                         : head + uiText("' hätte nach dem Import mehr als 1000 Verben.",
                                         "' would hold more than 1000 verbs after the import.")) +
                        uiText("\r\rDatenimport wurde nicht durchgeführt.", "\r\rThe data-import has not been done."),
                    mbOK);
        return TImportOutcome::Refused;
    };

    // The import works on the whole file: the rows of a set beyond the
    // 1000 the loader keeps take part like the others, and the lines the
    // import does not write (other sections, comments, the sets it leaves
    // alone) stay as they are, as the editor's save keeps them. The rows a
    // set keeps are written as they stand, blank lines among them too; only
    // the rows the import adds are written in the canonical columns. All of
    // the file is rewritten only when its columns are in another order than
    // the one written.
    QStringList ownLines;
    if (verbFile.isEmpty()) return TImportOutcome::Failed;   // no verb file in use
    if (const FileResult read = readOneEncodingTextLines(verbFile, ownLines); !read.ok()) {
        showMessage(MsgType::Error, fileErrorText(verbFile, read, false), mbOK);
        return TImportOutcome::Failed;
    }
    const std::array<QString, 8> ownCodes = parseVerbFile(ownLines, -1).codes;
    if (!verbFileCodesValid(ownCodes)) {
        // The loader says why it cannot use the file (and lets go of it).
        procLoadVerbset(cardBox, verbs, verbsetNames()[0], false);
        return TImportOutcome::Failed;
    }
    const QStringList base = ownCodes == canonicalCodes() ? ownLines : inCanonicalColumns(ownLines, ownCodes);
    std::array<std::optional<QStringList>, 9> newSets;

    // What of the import file's sets was not taken, said with the outcome.
    QString cutNotes;
    for (int s = 0; s < 9; ++s) {
        if (!setFlags[s]) {
            // An empty header for a set the file lacks, should the file be written.
            if (!parseVerbFile(base, s, false).found) newSets[s] = QStringList();
            continue;
        }
        const QStringList setLines = verbsetLinesOf(base, s);
        const QList<TVerbRow> current = verbsetRowsByLanguage(base, s, canonicalCodes());
        // The import rows, their cells moved into the languages' places (a
        // ticked language's column is its own).
        TImportCut cut;
        QList<TVerbRow> imported = fetchImportRows(lines, s, &cut);
        if (cut.left > 0)
            cutNotes += uiText("\r\rVerbset '", "\r\rVerbset '") + verbsetNames()[s] + QStringLiteral("': ") +
                        uiText(QStringLiteral("übernommene Zeilen: %1. Zeile %2 der Importdatei beginnt mit \"[\" und "
                                              "beendet damit das Verbset; ab dort nicht übernommene Zeilen: %3.")
                                   .arg(imported.size())
                                   .arg(cut.line)
                                   .arg(cut.left),
                               QStringLiteral("rows taken: %1. Line %2 of the import-file begins with \"[\" and so "
                                              "ends the verbset; rows not taken from there on: %3.")
                                   .arg(imported.size())
                                   .arg(cut.line)
                                   .arg(cut.left));
        for (TVerbRow& cells : imported) {
            TVerbRow row;
            for (int l = 0; l < LanguageCount; ++l)
                if (column[l] >= 0) row[l] = std::move(cells[column[l]]);
            cells = std::move(row);
        }
        // The rows the import adds. Compare: those that match no row of the
        // set (a row that matches is there already, with whatever other
        // languages it holds); append and replace: every row with content.
        QList<TVerbRow> added;
        QSet<QString> held;
        if (mode == TImportMode::Compare) {
            held.reserve(current.size());
            for (const TVerbRow& row : current) held.insert(key(row));
        }
        for (const TVerbRow& row : imported)
            if (worthWriting(row) && !held.contains(key(row))) added << row;
        const bool keepCurrent = mode != TImportMode::Replace;
        if (keepCurrent ? !added.isEmpty() : added != current) changed = true;
        if ((keepCurrent ? current.size() : 0) + added.size() > qMax(qsizetype(MaxVerbRows), current.size()))
            return refuseTooMany(s, current.size());
        // A cell the editor refuses would break the verb file ("[" starts a
        // set, "=" splits the row): nothing is written.
        const TBadCell bad = findBadCell(added);
        if (bad.row >= 0) {
            const int before = mode == TImportMode::Append ? int(current.size()) : 0;
            showMessage(MsgType::Error, badCellText(s, added, bad, before), mbOK);
            return TImportOutcome::Refused;
        }
        const QStringList addedLines = verbRowLines(added, canonicalCodes());
        switch (mode) {
        case TImportMode::Compare: newSets[s] = addedLines + setLines; break;
        case TImportMode::Append: newSets[s] = setLines + addedLines; break;
        case TImportMode::Replace: newSets[s] = added == current ? setLines : addedLines; break;
        }
    }
    const QStringList result = buildVerbFile(base, newSets, canonicalCodes(), true);
    if (!changed) {
        showMessage(MsgType::Warning,
                    uiText("Import-Daten sind bereits in Flexoro-Daten enthalten.\r\rAktuelle Flexoro-Verbdatei: \r",
                           "The import-data are already included in Flexoro's data.\r\rCurrent Flexoro-verbfile: \r") +
                        funcShortenPath(verbFile) + uiText("\r\rAktuelle Importdatei: \r", "\r\rCurrent import-file: \r") +
                        funcShortenPath(filePath) +
                        uiText("\r\rDatenimport wurde nicht durchgeführt.", "\r\rThe data-import has not been done.") +
                        cutNotes,
                    mbOK);
        return TImportOutcome::NothingNew;
    }
    TDataFileReplace job = importReplace(verbFile, verbFileBackupPath(verbFile), QStringLiteral("\r"));
    job.ownKind = [](const QByteArray& bytes) {
        QString text;
        return decodeFileText(bytes, text).ok() && isVerbFile(splitTextLines(text));
    };
    job.keepOldBackup = backupHoldsMore;
    job.doneText = uiText("Training-Verbset-Daten wurden erfolgreich importiert.",
                          "Training-verbset-data have been imported successfully.") +
                   cutNotes;
    return replaceDataFile(job, result) == TDataFileReplaced::Done ? TImportOutcome::Stored : TImportOutcome::Failed;
}

// ---- Import: verb infos -----------------------------------------------------------------------

namespace {
// A verb-info line as the compare sees it: each of its comma-separated cells
// trimmed, as the settings reader and the editor read them; blanks that only
// line up the columns make no line new.
QString comparedCells(const QString& line)
{
    QStringList cells = line.split(QLatin1Char(','));
    for (QString& cell : cells) cell = str::trim(cell);
    return cells.join(QLatin1Char(','));
}

bool isSettingsComment(const QString& line) { return line.contains(QLatin1String("//")); }
} // namespace

TImportOutcome TImportData::importVerbinfos(TImportMode mode)
{
    for (TLanguage l : AllLanguages) procLoadSettings(l);
    const int found = verbinfoLanguage();
    if (found < 0) return TImportOutcome::Refused;
    const TLanguage lang = TLanguage(found);
    const QString file = dataFilePath(QStringLiteral("flexoro_settings.") + LanguageSuffixes[lang]);
    const QString backup = dataFilePath(QStringLiteral("flexoro_settings_save.") + LanguageSuffixes[lang]);
    TDataFileReplace job = importReplace(file, backup, QStringLiteral("\r\r"));
    job.accessToFile = false;
    job.ownKind = [lang](const QByteArray& bytes) { return isSettingsFileOf(lang, bytes); };

    // The settings file is written with the language's sections in export
    // order, each with its comment lines; the lines before the first section
    // and any other section stay. Compare and append add the new entries
    // after a section's last line; replace puts the import's entries in place
    // of the section's entries and keeps its comments.
    TImportOutcome refused = TImportOutcome::NotRead;
    auto compose = [&](const QByteArray& old) -> std::optional<TDataFileContent> {
        QString text;
        const FileResult decoded = decodeFileText(old, text);
        if (!decoded.ok()) {
            showMessage(MsgType::Error, decoded.error == FileError::NotEncodable ? fileErrorText(file, decoded, false)
                                                                                  : job.notReadText(decoded),
                        mbOK);
            return std::nullopt;
        }
        // The file in blocks: what comes before its first section, then each
        // section, from its header up to the next line that begins with "[".
        QStringList preamble;
        QList<QStringList> blocks;
        for (const QString& line : splitTextLines(text)) {
            if (startsSection(line)) blocks << QStringList{line};
            else if (blocks.isEmpty()) preamble << line;
            else blocks.last() << line;
        }
        QStringList result = preamble;
        bool changed = false;
        // The first entry the verb-info editor would refuse to write: one that
        // begins with "[" once trimmed would be read as a section of its own.
        QString badSection;
        int badRow = 0;
        const QStringList& later = languageModule(lang).laterSections;
        for (const QString& name : verbinfoSections(lang)) {
            const QString header = sectionHeaderOf(name);
            QStringList section;
            const int from = int(lines.indexOf(header));
            if (from >= 0)
                for (int i = from + 1; i < lines.size() && !startsSection(lines[i]); ++i)
                    if (!lines[i].isEmpty()) section << lines[i];

            // The section's block in the file (a new one when it has none);
            // `filled` ends after its last non-empty line.
            QStringList block{header};
            const auto own = std::find_if(blocks.begin(), blocks.end(), [&](const QStringList& b) { return b.first() == header; });
            // An import from before a list that came later (no passive, no
            // imperative, third person only) says nothing of it: the file's
            // own list stays, or, where the file has none either, the
            // installed copy's (an empty section would put it out of force).
            if (from < 0 && later.contains(header)) {
                if (own != blocks.end()) {
                    result << *own;
                    blocks.erase(own);
                }
                continue;
            }
            if (own != blocks.end()) {
                block = *own;
                blocks.erase(own);
            }
            int filled = int(block.size());
            while (filled > 1 && block[filled - 1].isEmpty()) --filled;
            QStringList entries;   // the section's entries after the merge, for the check below
            QSet<QString> held;    // its lines as the compare sees them, comments included
            for (int i = 1; i < filled; ++i) {
                if (block[i].isEmpty()) continue;
                held.insert(comparedCells(block[i]));
                if (!isSettingsComment(block[i])) entries << str::trim(block[i]);
            }

            switch (mode) {
            case TImportMode::Compare:
                section.removeIf([&](const QString& line) { return held.contains(comparedCells(line)); });
                break;
            case TImportMode::Replace: {
                // The comment lines stay, ahead of the new entries, unless the
                // import brings them itself.
                QSet<QString> brought;
                for (const QString& line : section) brought.insert(comparedCells(line));
                QStringList kept{header};
                for (int i = 1; i < filled; ++i)
                    if (isSettingsComment(block[i]) && !brought.contains(comparedCells(block[i]))) kept << block[i];
                block = kept;
                filled = int(block.size());
                entries.clear();
                changed = true;
                break;
            }
            case TImportMode::Append: changed = true; break;
            }
            if (!section.isEmpty()) changed = true;
            for (int row = 0; row < section.size() && badSection.isEmpty(); ++row)
                if (str::trim(section[row]).startsWith(QLatin1Char('['))) {
                    badSection = name;
                    badRow = int(entries.size()) + row + 1;
                }
            entries << section;
            // The new lines follow the section's last line; one empty line
            // at least ends the section.
            QStringList trailing = block.mid(filled);
            if (trailing.isEmpty()) trailing << QString();
            result << block.first(filled) << section << trailing;
        }
        // Sections of the file that are no verb-info list of the language stay, in their order.
        for (const QStringList& b : std::as_const(blocks)) result << b;
        if (!changed) {
            showMessage(MsgType::Warning,
                        uiText("Import-Daten sind bereits in Flexoro-Daten enthalten.\rDatenimport wurde nicht durchgeführt.",
                               "The import-data are already included in Flexoro's data.\rData-import has not been done."),
                        mbOK);
            refused = TImportOutcome::NothingNew;
            return std::nullopt;
        }
        if (!badSection.isEmpty()) {
            showMessage(MsgType::Error,
                        sectionHeaderOf(badSection) + QLatin1Char('\r') + badVerbinfoEntryText(badRow, QStringLiteral("["), file),
                        mbOK);
            refused = TImportOutcome::Refused;
            return std::nullopt;
        }
        return TDataFileContent(std::move(result));
    };
    switch (replaceDataFile(job, compose)) {
    case TDataFileReplaced::Done: break;
    case TDataFileReplaced::NotRead: return TImportOutcome::NotRead;
    case TDataFileReplaced::NotComposed: return refused;
    default: return TImportOutcome::Failed;
    }
    // The engine reads its file again before the success is reported.
    procLoadSettings(lang);
    showMessage(MsgType::Information,
                uiText("Daten wurden erfolgreich importiert.", "Data have been imported successfully."), mbOK);
    return TImportOutcome::Stored;
}

// ---- Import: statistics -----------------------------------------------------------------------

std::optional<QByteArray> counterValueBytes(const QString& text, int bytes, bool* outOfRange)
{
    if (outOfRange) *outOfRange = false;
    const int n = bytes / 2;
    const QStringList numbers = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (numbers.size() > n) return std::nullopt;
    QByteArray out(bytes, '\0');
    for (int i = 0; i < numbers.size(); ++i) {
        bool ok = false;
        const qlonglong number = numbers[i].toLongLong(&ok);
        if (!ok) return std::nullopt;
        // A counter is stored in 16 bits: a number it cannot hold is not cut down.
        if (number < 0 || number > MaxCounterValue) {
            if (outOfRange) *outOfRange = true;
            return std::nullopt;
        }
        const quint16 v = quint16(number);
        out[2 * i] = char(v & 0xFF);
        out[2 * i + 1] = char(v >> 8);
    }
    return out;
}

namespace {
// The lines of each language's statistics section in the import file: from
// the line after the first that begins with the header up to the next line
// that begins with "["; first is -1 when the header is missing. Found in one
// pass over the lines (every header begins with "[").
std::array<QPair<int, int>, LanguageCount> importStatSections(const QStringList& lines)
{
    std::array<QPair<int, int>, LanguageCount> sections;
    sections.fill({-1, -1});
    int missing = LanguageCount;
    for (int i = 0; i < lines.size() && missing > 0; ++i) {
        if (!startsSection(lines[i])) continue;
        for (int l = 0; l < LanguageCount; ++l) {
            if (sections[l].first >= 0 || !lines[i].startsWith(StatisticsSections[l])) continue;
            sections[l].first = i + 1;
            --missing;
        }
    }
    for (QPair<int, int>& s : sections) {
        if (s.first < 0) continue;
        s.second = s.first;
        while (s.second < lines.size() && !startsSection(lines[s.second])) ++s.second;
    }
    return sections;
}

// Calls visit(n, key, hash) for each of count lines (lineAt(n)) that has a
// key, the text up to its first comma, and asks the index for each key's slot
// a few lines before its turn: in a large section every slot is a cache miss,
// and the misses then overlap instead of coming one after the other.
template <typename LineAt, typename Visit>
void forEachKey(const TTextIndex& index, int count, LineAt lineAt, Visit visit)
{
    constexpr int ahead = 16;
    struct Key {
        QStringView key;
        size_t hash = 0;
        bool valid = false;
    };
    std::array<Key, ahead> ring;
    auto take = [&](int n) {
        Key& k = ring[size_t(n % ahead)];
        const QStringView line = lineAt(n);
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        k.valid = comma >= 0;
        if (!k.valid) return;
        k.key = line.first(comma + 1);
        k.hash = TTextIndex::hashOf(k.key);
        index.prefetch(k.hash);
    };
    for (int n = 0; n < qMin(ahead, count); ++n) take(n);
    for (int n = 0; n < count; ++n) {
        const Key k = ring[size_t(n % ahead)];
        if (n + ahead < count) take(n + ahead);
        if (k.valid) visit(n, k.key, k.hash);
    }
}
} // namespace

namespace {
// The ten counter values of a language as the store holds them; a value the
// store lacks is an empty array.
using TCounterBlock = std::array<QByteArray, 10>;

QString notImportedText()
{
    return uiText("Die statistischen Daten wurden nicht importiert.", "The statistical data have not been imported.");
}

// The counter totals of every language in the store, to be put back.
std::array<TCounterBlock, LanguageCount> storedCounterBlocks()
{
    std::array<TCounterBlock, LanguageCount> blocks;
    for (int l = 0; l < LanguageCount; ++l) {
        TRegistry reg;
        if (!reg.OpenKeyReadOnly(optionSubKey(RegistrySubKeys[l]))) continue;
        for (int k = 0; k < 10; ++k)
            blocks[size_t(l)][size_t(k)] = reg.readBinary(QString::fromLatin1(counterValues()[k].name)).value_or(QByteArray());
    }
    return blocks;
}

// Puts the counters of before back into the store, in one write; the words
// for a failure message, empty when all went back.
QString restoreCounterBlocks(const std::array<TCounterBlock, LanguageCount>& before)
{
    RegistryWriteBatch batch;
    for (int l = 0; l < LanguageCount; ++l) {
        TRegistry reg;
        if (!reg.OpenKey(optionSubKey(RegistrySubKeys[l]), false)) continue;   // never made: nothing to put back
        for (int k = 0; k < 10; ++k) {
            const QString name = QString::fromLatin1(counterValues()[k].name);
            const QByteArray& old = before[size_t(l)][size_t(k)];
            if (old.isEmpty()) reg.DeleteValue(name);
            else reg.WriteBinaryData(name, old);
        }
    }
    if (batch.finish()) return QString();
    return uiText("\r\rDie Zähler in ", "\r\rThe counters in ") + funcShortenPath(registryFilePath(RegRoot::CurrentUser)) +
           uiText(" konnten nicht zurückgesetzt werden.", " could not be set back.") +
           (batch.error().isEmpty() ? QString() : QStringLiteral("\r\r") + batch.error());
}

// Writes the counters of each language that has a block, all in one write
// of the store. When that fails, the store in memory is put back as it was
// (the file was not changed) and the failure is shown with the system's
// reason; false then.
bool storeCounterBlocks(const std::array<std::optional<TCounterBlock>, LanguageCount>& blocks)
{
    const std::array<TCounterBlock, LanguageCount> before = storedCounterBlocks();
    QString reason;
    bool stored = true;
    {
        RegistryWriteBatch batch;
        for (int l = 0; l < LanguageCount && stored; ++l) {
            if (!blocks[size_t(l)]) continue;
            TRegistry reg;
            stored = reg.OpenKey(optionSubKey(RegistrySubKeys[l]), true);
            for (int k = 0; k < 10 && stored; ++k)
                stored = reg.WriteBinaryData(QString::fromLatin1(counterValues()[k].name), (*blocks[size_t(l)])[size_t(k)]);
            if (!stored) reason = registryWriteProblem();
        }
        if (!batch.finish()) {
            stored = false;
            reason = batch.error();
        }
    }
    if (stored) return true;
    restoreCounterBlocks(before);
    showMessage(MsgType::Error,
                uiText("Fehler beim Schreiben der Zähler in:\r", "Error writing the counters to:\r") +
                    funcShortenPath(registryFilePath(RegRoot::CurrentUser)) +
                    (reason.isEmpty() ? QString() : QStringLiteral("\r\r") + reason) + QStringLiteral("\r\r") +
                    notImportedText(),
                mbOK);
    return false;
}
} // namespace

TImportOutcome TImportData::importStatistics(TCardBox& cardBox, TVerbSet& verbs)
{
    // A line the statistics file would read as a section header (blanks,
    // then "[") would take the entries after it out of their section:
    // nothing is written, not even the counters.
    const std::array<QPair<int, int>, LanguageCount> sections = importStatSections(lines);
    for (const QPair<int, int>& from : sections) {
        for (int i = qMax(from.first, 0); i < from.second; ++i) {
            if (!isStatSectionStart(lines[i]) || !lines[i].contains(QLatin1Char(','))) continue;
            showMessage(MsgType::Error,
                        uiText("Fehler in Importdatei:\r", "Error in import-file:\r") + funcShortenPath(filePath) +
                            uiText(", Zeile ", ", line ") + QString::number(i + 1) +
                            uiText(":\rDer Eintrag \"", ":\rThe entry \"") + lines[i] +
                            uiText("\" beginnt mit \"[\" und würde die Statistikdatei beschädigen.\r\r"
                                   "Die statistischen Daten wurden nicht importiert.",
                                   "\" begins with \"[\" and would break the statistics-file.\r\r"
                                   "The statistical data have not been imported."),
                        mbOK);
            return TImportOutcome::Refused;
        }
    }
    // Every counter line is read before anything is written: a line whose
    // numbers cannot be read is named, and nothing is imported.
    int incomplete = -1;
    QStringList incompleteValues;   // the counters the first incomplete block lacks
    std::array<std::optional<TCounterBlock>, LanguageCount> blocks;
    for (int l = 0; l < LanguageCount; ++l) {
        std::array<QString, 10> texts;
        std::array<int, 10> lineOf{};
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i] != EnglishLanguageNames[l]) continue;
            for (; i < lines.size() && !lines[i].isEmpty(); ++i) {
                // Tested in the order T0, T1, T2, T3, T6, then F.
                static const int order[] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
                for (int k : order) {
                    const QString name = QString::fromLatin1(counterValues()[k].name) + QLatin1Char(':');
                    if (!lines[i].startsWith(name)) continue;
                    texts[k] = str::trim(lines[i].mid(name.size()));
                    lineOf[k] = i;
                    break;
                }
            }
        }
        QStringList missing;
        for (int k = 0; k < 10; ++k)
            if (texts[k].isEmpty()) missing << QString::fromLatin1(counterValues()[k].name);
        if (!missing.isEmpty()) {
            if (incomplete < 0) {
                incomplete = l;
                incompleteValues = missing;
            }
            continue;
        }
        TCounterBlock block;
        for (int k = 0; k < 10; ++k) {
            bool outOfRange = false;
            const std::optional<QByteArray> bytes = counterValueBytes(texts[k], counterValues()[k].bytes, &outOfRange);
            if (!bytes) {
                const int i = lineOf[k];
                const QString named = uiText("Fehler in Importdatei:\r", "Error in import-file:\r") +
                                      funcShortenPath(filePath) + uiText(", Zeile ", ", line ") + QString::number(i + 1) +
                                      uiText(":\rDie Zähler in \"", ":\rThe counters in \"") + lines[i];
                showMessage(MsgType::Error,
                            named +
                                (outOfRange
                                     ? uiText("\" liegen außerhalb des Bereichs: ein Zähler ist eine Zahl von 0 bis ",
                                              "\" are out of range: a counter is a number from 0 to ") +
                                           QString::number(MaxCounterValue) + QLatin1Char('.')
                                     : uiText("\" können nicht gelesen werden: erwartet werden bis zu ",
                                              "\" cannot be read: expected are up to ") +
                                           QString::number(counterValues()[k].bytes / 2) +
                                           uiText(" Zahlen, durch Leerzeichen getrennt.", " numbers separated by blanks.")) +
                                QStringLiteral("\r\r") + notImportedText(),
                            mbOK);
                return TImportOutcome::Refused;
            }
            block[size_t(k)] = *bytes;
        }
        blocks[size_t(l)] = block;
    }
    if (incomplete >= 0) {
        // All or nothing: not even the complete blocks are stored.
        showMessage(MsgType::Error,
                    uiText("Die statistischen Daten für ", "The statistical data for ") + languageNames()[incomplete] +
                        uiText(" sind unvollständig\roder konnten nicht gelesen werden!\r\rEs fehlen: ",
                               " are incomplete\ror couldn't be read!\r\rMissing: ") +
                        incompleteValues.join(QStringLiteral(", ")) + QStringLiteral(".\r\r") + notImportedText(),
                    mbOK);
        return TImportOutcome::Refused;
    }
    // The card box trained so far, and any cards a full disk held back, go
    // into the file first: the import merges into the file, and the card
    // box is loaded again from it. When they cannot be stored, nothing is
    // imported, so that neither the reload nor a later save of held cards
    // can take the import back; the box names the reason.
    if (FileResult why; !procStoreCardBoxTold(cardBox, &why)) {
        showMessage(MsgType::Error,
                    (why.error == FileError::NotEncodable
                         ? fileErrorText(statFilePath(), why, true)
                         : uiText("Fehler beim Speichern der Statistikdatei:\r", "Error storing the statistics-file:\r") +
                               funcShortenPath(statFilePath()) + failureReasonPart(why) + writeRightsAdvice(statFilePath(), why)) +
                        uiText("\r\rDie bisher trainierten Karten konnten nicht gespeichert werden.",
                               "\r\rThe cards trained so far could not be stored.") +
                        QStringLiteral("\r\r") + notImportedText(),
                mbOK);
        return TImportOutcome::Failed;
    }
    // The file is read as one text; its lines, and the import lines that
    // join them, are views, so a large section costs no string per line.
    QString statText;
    if (!readFileText(statFilePath(), statText).ok()) {
        showMessage(MsgType::Error,
                    uiText("Fehler beim Laden der Statistikdatei:\r", "Error loading the statistics-file:\r") +
                        funcShortenPath(statFilePath()) +
                        uiText("\r\rStatistische Zähler können nicht importiert werden!",
                               "\r\rStatistical counters couldn't be imported!"),
                    mbOK);
        return TImportOutcome::Failed;
    }
    QList<QStringView> stat = splitTextLineViews(statText);
    for (int l = 0; l < LanguageCount; ++l) {
        const QString& header = StatisticsSections[l];
        const QPair<int, int> from = sections[l];
        if (from.first < 0) continue;
        int at = findStatSectionHeader(stat, header);
        if (at < 0) {
            if (!stat.isEmpty()) stat << QStringView();
            stat << header;
            at = int(stat.size()) - 1;
        }
        // An import line replaces the first line of the section's top part
        // (up to an empty line or the next section) with the same key, the
        // text up to its first comma; the others join the end of that part.
        // The lines are found through an index of their keys.
        int stop = at + 1;
        while (stop < stat.size() && !stat[stop].isEmpty() && !startsSection(stat[stop])) ++stop;
        // Keys are views into the lines; the stat lines change only after
        // the last lookup.
        TTextIndex byKey(stop - at + (from.second - from.first));   // an index into stat, or -1 - an index into added
        forEachKey(byKey, stop - at - 1, [&](int n) { return stat[stop - 1 - n]; },
                   [&](int n, QStringView key, size_t hash) {
                       const int k = stop - 1 - n;
                       if (int* found = byKey.find(key, hash)) *found = k;
                       else byKey.insert(key, hash, k);
                   });
        std::vector<QStringView> replacedBy(size_t(stop - at));   // the import line each stat line takes
        std::vector<QStringView> added;                          // import lines that join the section
        forEachKey(byKey, from.second - from.first, [&](int n) { return QStringView(lines[from.first + n]); },
                   [&](int n, QStringView key, size_t hash) {
                       const QStringView line = lines[from.first + n];
                       int* found = byKey.find(key, hash);
                       if (!found) {
                           byKey.insert(key, hash, -1 - int(added.size()));
                           added.push_back(line);
                       } else if (*found >= 0) {
                           replacedBy[size_t(*found - at)] = line;
                       } else {
                           added[size_t(-1 - *found)] = line;
                       }
                   });
        for (size_t k = 0; k < replacedBy.size(); ++k)
            if (!replacedBy[k].isNull()) stat[at + int(k)] = replacedBy[k];
        // The new lines go in before the rest of the file, in place.
        stat.insert(stop, qsizetype(added.size()), QStringView());
        std::copy(added.begin(), added.end(), stat.begin() + stop);
    }
    // All or nothing, also across a kill: a journal beside the file holds
    // the counters and the file's new bytes before either is written (the
    // next start completes an import it finds there); then the counters go
    // into the store, then the file. When the file cannot be written, the
    // store gets its old counters back.
    auto fileNotWritten = [&](const FileResult& w, const QString& tail) {
        showMessage(MsgType::Error,
                    (w.error == FileError::NotEncodable
                         ? fileErrorText(statFilePath(), w, true)
                         : uiText("Fehler beim Schreiben der Statistikdatei:\r", "Error writing the statistics-file:\r") +
                               funcShortenPath(statFilePath()) + failureReasonPart(w) + writeRightsAdvice(statFilePath(), w)) +
                        uiText("\r\rStatistische Zähler für Verbdetails können nicht importiert werden!",
                               "\r\rStatistical counters for verbdetails couldn't be imported!") +
                        tail,
                mbOK);
        return TImportOutcome::Failed;
    };
    QByteArray statBytes;
    if (const FileResult e = encodeTextLineViews(stat, statBytes); !e.ok()) return fileNotWritten(e, QString());
    TCounterWrites writes;
    for (int l = 0; l < LanguageCount; ++l) {
        if (!blocks[size_t(l)]) continue;
        TCounterWrite w{RegistrySubKeys[l], {}};
        for (int k = 0; k < 10; ++k) w.values.append({QString::fromLatin1(counterValues()[k].name), (*blocks[size_t(l)])[size_t(k)]});
        writes << w;
    }
    if (const FileResult j = writeStatImportJournal(statFilePath(), writes, statBytes); !j.ok()) return fileNotWritten(j, QString());
    const std::array<TCounterBlock, LanguageCount> before = storedCounterBlocks();
    if (!storeCounterBlocks(blocks)) {
        removeStatImportJournal(statFilePath());
        return TImportOutcome::Failed;
    }
    if (const FileResult w = writeBytesAtomic(statFilePath(), statBytes); !w.ok()) {
        const QString restored = restoreCounterBlocks(before);
        // Counters that could not be set back are completed at the next start.
        if (restored.isEmpty()) removeStatImportJournal(statFilePath());
        return fileNotWritten(w, restored);
    }
    removeStatImportJournal(statFilePath());
    statBytes = {};
    // The card box in memory follows the file, so its next save keeps the
    // imported counters; the merged lines are let go before it is read.
    stat = {};
    statText = {};
    funcLoadStatistics(cardBox, verbs, statFilePath(), trainingLanguage(), false, false);
    showMessage(MsgType::Information,
                uiText("Statistische Daten wurden erfolgreich importiert.", "Statistical data has been imported successfully."),
                mbOK);
    return TImportOutcome::Stored;
}
