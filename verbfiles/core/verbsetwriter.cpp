#include "verbfiles/core/verbsetwriter.h"

#include "appcore/datafilestore.h"
#include "appcore/places.h"
#include "appcore/program.h"
#include "appcore/settings.h"
#include "appcore/verbfile.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/strutil.h"
#include "language/uitexts.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/textfile.h"
#include "platform/uitext.h"

namespace {

// Section names of each set: the one written first, then the older ones.
QStringList setSectionNames(int setIndex)
{
    QStringList names{verbsetSectionNames()[setIndex]};
    if (setIndex < 5) names << QStringLiteral("eigene %1").arg(setIndex + 1);
    if (setIndex == 8) names << QStringLiteral("default Verben") << QStringLiteral("Example_Verbs");
    return names;
}

// A header by the loader's rule: the trimmed line.
bool isHeaderLine(const QString& line) { return str::trim(line).startsWith(QLatin1Char('[')); }

bool rowEmpty(const TVerbRow& row)
{
    for (const QString& c : row)
        if (!c.isEmpty()) return false;
    return true;
}

} // namespace

const std::array<QString, 8>& canonicalCodes()
{
    static const std::array<QString, 8> codes = [] {
        std::array<QString, 8> c;
        for (int i = 0; i < 8; ++i) c[i] = LanguageCodes[i];
        return c;
    }();
    return codes;
}

QString verbRowLine(const TVerbRow& row, const std::array<QString, 8>& codes)
{
    QString line;
    line.reserve(160);
    for (int n = 0; n < 8; ++n) {
        const int lang = languageByCode(codes[n]);
        const QString cell = lang < 0 ? QString() : row[lang];
        if (n > 0) line += QStringLiteral(" = ");
        line += n == 7 ? cell : str::padRight(cell, n == 0 ? 18 : 17);
    }
    return line;
}

QStringList verbRowLines(const QList<TVerbRow>& rows, const std::array<QString, 8>& codes)
{
    QStringList lines;
    lines.reserve(rows.size());
    for (const TVerbRow& row : rows)
        if (!rowEmpty(row)) lines << verbRowLine(row, codes);
    return lines;
}

QStringList buildVerbFile(const QStringList& oldLines, const std::array<std::optional<QStringList>, 9>& sets,
                          const std::array<QString, 8>& codes, bool keepAllLines)
{
    // The set whose rows are written under a header line, or -1.
    auto setOf = [&](const QString& line) {
        const QString t = str::trim(line);
        if (t.size() < 2 || !t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']'))) return -1;
        const QString name = t.mid(1, t.size() - 2);
        for (int s = 0; s < 9; ++s)
            if (sets[s] && setSectionNames(s).contains(name)) return s;
        return -1;
    };
    // A line the options block is rebuilt from: a column code.
    auto isCodeLine = [](const QString& line) {
        for (const QLatin1String key : {QLatin1String("Lang"), QLatin1String("Sprache")})
            if (line.startsWith(key) && line.size() > key.size() && line[key.size()] >= QLatin1Char('1') &&
                line[key.size()] <= QLatin1Char('8'))
                return true;
        return false;
    };
    QStringList options{QStringLiteral("[Options]")};
    for (int n = 0; n < 8; ++n) options << QStringLiteral("Lang%1 = ").arg(n + 1) + codes[n];

    QStringList out;
    out.reserve(oldLines.size() + 16);
    bool optionsWritten = false;
    std::array<bool, 9> written{};
    auto writeRows = [&](int s) {
        out << *sets[s] << QString();
        written[s] = true;
    };
    // Without keepAllLines the lines above the options block are left out.
    int first = 0;
    for (int k = 0; !keepAllLines && k < oldLines.size(); ++k) {
        const QString t = str::trim(oldLines[k]);
        if (t == QLatin1String("[Options]") || t == QLatin1String("[Optionen]")) {
            first = k;
            break;
        }
    }
    for (int i = first; i < oldLines.size(); ++i) {
        const QString& line = oldLines[i];
        const QString t = str::trim(line);
        if (!optionsWritten && (t == QLatin1String("[Options]") || t == QLatin1String("[Optionen]"))) {
            // The old options block ends at its first empty line (dropped
            // with it) or before the next header; its other lines stay
            // after the codes.
            out << options;
            for (++i; i < oldLines.size() && !isHeaderLine(oldLines[i]); ++i) {
                if (str::trim(oldLines[i]).isEmpty()) break;
                if (keepAllLines && !isCodeLine(oldLines[i])) out << oldLines[i];
            }
            out << QString();
            optionsWritten = true;
            if (i < oldLines.size() && isHeaderLine(oldLines[i])) --i;
            continue;
        }
        const int s = setOf(line);
        if (s < 0 || written[s]) {
            out << line;
            continue;
        }
        // The set's header stays; its rows up to the next header are the new ones.
        out << line;
        writeRows(s);
        while (i + 1 < oldLines.size() && !isHeaderLine(oldLines[i + 1])) ++i;
    }
    if (!optionsWritten) out = options + QStringList{QString()} + out;
    for (int s = 0; s < 9; ++s) {
        if (!sets[s] || written[s]) continue;
        if (!out.last().isEmpty()) out << QString();
        out << QLatin1Char('[') + setSectionNames(s).first() + QLatin1Char(']');
        writeRows(s);
    }
    return out;
}

QStringList buildVerbsetFile(const QStringList& oldLines, int setIndex, const QList<TVerbRow>& rows,
                             const std::array<QString, 8>& codes)
{
    std::array<std::optional<QStringList>, 9> sets;
    sets[setIndex] = verbRowLines(rows, codes);
    return buildVerbFile(oldLines, sets, codes, false);
}

TBadCell findBadCell(const QList<TVerbRow>& rows)
{
    for (int r = 0; r < rows.size(); ++r)
        for (int l = 0; l < LanguageCount; ++l) {
            const QString& cell = rows[r][l];
            if (cell.size() > MaxVerbCellLength) return {r, l, true};
            if (cell.contains(QLatin1Char('\r')) || cell.contains(QLatin1Char('\n'))) return {r, l, false, true};
            if (cell.contains(QLatin1Char('=')) || str::trim(cell).startsWith(QLatin1Char('['))) return {r, l};
        }
    return {};
}

QString badCellText(int setIndex, const QList<TVerbRow>& rows, const TBadCell& bad, int rowsBefore)
{
    const QString head = uiText("Die Datei wurde nicht gespeichert.\r\rVerbset '", "The file has not been saved.\r\rVerbset '") +
                         verbsetNames()[setIndex] + uiText("', Zeile ", "', row ") + QString::number(rowsBefore + bad.row + 1);
    const QString& cell = rows[bad.row][bad.language];
    if (bad.tooLong)
        // The entry's beginning names it; the whole would not fit any box.
        return head + uiText(":\rDer Eintrag \"", ":\rThe entry \"") + cell.left(40) +
               uiText("...\" ist ", "...\" is ") + QString::number(cell.size()) +
               uiText(" Zeichen lang; eine Zelle des Verbset-Editors fasst höchstens ",
                      " characters long; a cell of the verbset editor holds at most ") +
               QString::number(MaxVerbCellLength) + uiText(" Zeichen.", " characters.");
    if (bad.lineBreak)
        // Its lines shown side by side: a break would split the box's line.
        return head + uiText(":\rDer Eintrag \"", ":\rThe entry \"") + splitTextLines(cell).join(QStringLiteral(" / ")) +
               uiText("\" enthält einen Zeilenumbruch.", "\" contains a line break.");
    return head + uiText(":\rDer Eintrag \"", ":\rThe entry \"") + cell +
           uiText("\" enthält \"=\" oder beginnt mit \"[\".", "\" contains \"=\" or begins with \"[\".");
}

bool funcWriteVerbset(int setIndex, const QList<TVerbRow>& rows)
{
    if (verbFilePath().isEmpty()) {
        showMessage(MsgType::Error, uiText("Die Datei konnte nicht gespeichert werden", "The file couldn't be saved"), mbOK);
        return false;
    }
    const TBadCell bad = findBadCell(rows);
    if (bad.row >= 0) {
        showMessage(MsgType::Error, badCellText(setIndex, rows, bad), mbOK);
        return false;
    }
    QStringList old;
    if (const FileResult read = readOneEncodingTextLines(verbFilePath(), old); !read.ok()) {
        // The save merges the set into the file as it is on disk: what stops
        // the read stops the save, and the box says it is the save.
        const QString why = read.error == FileError::NotEncodable ? fileErrorText(verbFilePath(), read, false)
                                                                  : readFailureReason(read);
        showMessage(MsgType::Error,
                    uiText("Konnte Datei nicht speichern:\r\r", "Couldn't save file:\r\r") + funcShortenPath(verbFilePath()) +
                        uiText("\r\rDas Verbset wird in die Datei eingefügt, wie sie jetzt gespeichert ist, und so kann "
                               "sie nicht gelesen werden:\r\r",
                               "\r\rThe verbset is merged into the file as it is stored now, and as it is now the "
                               "file cannot be read:\r\r") +
                        why + uiText("\r\rDie Änderungen können nicht gespeichert werden!", "\r\rThe changes cannot be stored!"),
                    mbOK);
        return false;
    }
    if (refuseForeignFile(verbFilePath(), isVerbFile(old))) return false;
    // The loader kept the first 1000 rows of a longer set: the rest would go.
    if (const VerbFileRows inFile = parseVerbFile(old, setIndex); inFile.truncated) {
        const QString text =
            QStringLiteral("Verbset '") + verbsetNames()[setIndex] + uiText("' enthält in der Datei ", "' holds ") +
            QString::number(inFile.totalRows) +
            uiText(" Zeilen; geladen und bearbeitet wurden nur die ersten 1000.\r"
                   "Beim Speichern gehen die Zeilen über 1000 verloren.\r\rTrotzdem speichern?",
                   " rows in the file; only the first 1000 were loaded and edited.\r"
                   "Saving loses the rows above 1000.\r\rSave anyway?");
        if (showMessage(MsgType::Warning, text, mbYesNo) != MsgResult::Yes) return false;
    }
    // The file's own column order; a file without options has the canonical one.
    std::array<QString, 8> codes = programState().VerbFileLangCodes;
    if (!verbFileCodesValid(codes)) codes = parseVerbFile(old, -1).codes;
    if (!verbFileCodesValid(codes)) codes = canonicalCodes();
    const FileResult r = writeTextLines(verbFilePath(), buildVerbsetFile(old, setIndex, rows, codes));
    if (r.ok()) return true;
    if (r.error == FileError::NotEncodable) showMessage(MsgType::Error, fileErrorText(verbFilePath(), r, true), mbOK);
    else showMessage(MsgType::Error, fileNotSavedText(verbFilePath(), r), mbOK);
    return false;
}

int columnMask(const std::array<bool, LanguageCount>& shown)
{
    int mask = 0;
    for (int l = 0; l < LanguageCount; ++l)
        if (shown[l]) mask |= 0x80 >> l;
    return mask;
}

TVerbsetColumns procLoadVerbsetLang(bool currentSave)
{
    TVerbsetColumns c;
    c.save = currentSave;
    TRegistry reg;
    if (!reg.OpenKeyReadOnly(optionKey())) {
        c.shown.fill(true);
        return c;
    }
    const auto mask = reg.readInteger(QStringLiteral("VerbsetLang"));
    const auto save = reg.readInteger(QStringLiteral("VerbsetSave"));
    if (mask && save) {
        c.save = *save != 0;
        for (int l = 0; l < LanguageCount; ++l) c.shown[l] = (*mask & (0x80 >> l)) != 0;
    } else {
        c.shown[lgGer] = c.shown[lgEng] = c.shown[lgIta] = true;
    }
    reg.CloseKey();
    return c;
}

void procSaveVerbsetLang(const TVerbsetColumns& columns)
{
    TRegistry reg;
    if (!reg.OpenKey(optionKey(), false)) return;
    if (columns.save) reg.WriteInteger(QStringLiteral("VerbsetLang"), columnMask(columns.shown));
    reg.WriteInteger(QStringLiteral("VerbsetSave"), columns.save ? 1 : 0);
    reg.CloseKey();
}
