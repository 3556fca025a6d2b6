#include "engines/settingsfile.h"

#include "engines/langmodule.h"

#include "language/strutil.h"
#include "platform/filemessage.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/uitext.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

QString settingsFileName(TLanguage lang)
{
    return QStringLiteral("flexoro_settings.") + LanguageSuffixes[lang];
}

QString settingsFilePath(TLanguage lang) { return dataFilePath(settingsFileName(lang)); }

QString installedSettingsFilePath(TLanguage lang) { return cleanfilesDirectory() + QLatin1Char('/') + settingsFileName(lang); }

QStringList readSettingsSection(const QStringList& lines, const QString& sectionName, TLanguage lang)
{
    QStringList result;
    const int header = lines.indexOf(sectionName);
    if (header < 0 || header == lines.size() - 1) return result;
    int count = 0;
    for (int i = header + 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (!line.isEmpty() && line[0] == QLatin1Char('[')) break;
        if (line.contains(QLatin1String("//"))) continue;
        if (line.isEmpty()) continue;
        result.append(str::trim(line));
        if (++count > MaxSectionEntries) break;
    }
    if (count > MaxSectionEntries) {
        result.removeLast();
        const QString file = settingsFileName(lang);
        const QString text = uiGerman()
            ? QStringLiteral("Datei ") + file + QStringLiteral(":\rMaximale Anzahl Verben (5000) in Sektion ") + sectionName +
                  QStringLiteral(" überschritten!\r\rAchtung:\rFalls Sie Änderungen an dieser Liste vornehmen und dann speichern,\r"
                                 "werden alle Einträge über 5000 gelöscht!")
            : QStringLiteral("File ") + file + QStringLiteral(":\rMaximum number of verbs (5000) in section ") + sectionName +
                  QStringLiteral(" exceeded!\r\rAttention:\rIf you modify and save the verbinfo-file, all entries above 5000 will be discarded!");
        showFileMessageOnce(settingsFilePath(lang), MsgType::Warning, text);
    }
    return result;
}

namespace {
QString& wholeFolder()
{
    static QString folder;
    return folder;
}

QString folderKey(const QString& folder) { return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()); }

// "a", "a and b", "a, b and c" in the UI language.
QString listed(const QStringList& items)
{
    if (items.size() < 2) return items.value(0);
    return QStringList(items.first(items.size() - 1)).join(QStringLiteral(", ")) + uiText(" und ", " and ") + items.last();
}

// The lines of a file as its loader would read them, saying nothing of NUL
// bytes (the caller decides whether the file is used at all).
FileResult readSettingsLines(const QString& path, QStringList& lines, bool* heldNul, TMixedEncoding* mixed = nullptr)
{
    lines.clear();
    QByteArray bytes;
    FileResult r = readFileBytes(path, bytes);
    if (heldNul) *heldNul = r.ok() && holdsNulBytes(bytes);
    if (mixed && r.ok()) *mixed = mixedEncoding(bytes);
    QString text;
    if (r.ok()) r = decodeFileText(bytes, text);
    if (r.ok()) lines = splitTextLines(text);
    return r;
}

// Why a file that holds some of its sections is not whole: the sections of
// the installed copy that it lacks, and a section of another language's
// file that it holds in their place. Empty when it lacks none.
QString missingSections(TLanguage lang, const QStringList& lines)
{
    const QStringList& headers = languageModule(lang).sectionHeaders;
    QStringList missing;
    for (const QString& h : headers)
        if (!lines.contains(h)) missing << h;
    if (missing.isEmpty()) return QString();
    // Only what the copy installed with the program holds can be missed.
    QStringList installed;
    if (!readSettingsLines(installedSettingsFilePath(lang), installed, nullptr).ok())
        return QString();
    // The lists that came later than the others: a file written before one
    // of them lacks it and is whole all the same.
    const QStringList& later = languageModule(lang).laterSections;
    missing.removeIf([&](const QString& h) { return later.contains(h) || !installed.contains(h); });
    if (missing.isEmpty()) return QString();
    QString foreign;
    for (const QString& line : lines) {
        if (foreign.isEmpty() && !headers.contains(line))
            for (const TLanguage other : AllLanguages)
                if (other != lang && languageModule(other).sectionHeaders.contains(line)) foreign = line;
    }
    const bool one = missing.size() == 1;
    const QString lacks = one ? uiText("der Abschnitt ", "the section ") : uiText("die Abschnitte ", "the sections ");
    const QString ofThisFile = listed(missing) + uiText(" dieser Datei.", " of this file.");
    if (!foreign.isEmpty())
        return uiText("Sie enthält ", "It holds ") + foreign +
               uiText(", einen Abschnitt der Einstellungsdatei einer anderen Sprache, und ihr ",
                      ", a section of another language's settings file, and lacks ") +
               (one ? uiText("fehlt ", "") : uiText("fehlen ", "")) + lacks + ofThisFile;
    return (one ? uiText("Ihr fehlt ", "It lacks ") : uiText("Ihr fehlen ", "It lacks ")) + lacks + ofThisFile;
}
} // namespace

void holdSettingsFilesWhole(const QString& folder) { wholeFolder() = folder.isEmpty() ? QString() : folderKey(folder); }

bool settingsFileHeldWhole(const QString& path)
{
    return !wholeFolder().isEmpty() && folderKey(QFileInfo(path).absolutePath()) == wholeFolder();
}

QString settingsFileFault(TLanguage lang, const QString& path, QStringList& lines, FileResult* read, bool* heldNul)
{
    TMixedEncoding mixed;
    const FileResult r = readSettingsLines(path, lines, heldNul, &mixed);
    if (read) *read = r;
    if (!r.ok()) {
        lines.clear();
        return readFailureReason(r);
    }
    // The sections are found as the reader finds them: a file in which it
    // finds none would give nothing but empty lists.
    const QStringList& headers = languageModule(lang).sectionHeaders;
    QString fault;
    if (std::any_of(headers.begin(), headers.end(), [&](const QString& h) { return lines.contains(h); }))
        fault = settingsFileHeldWhole(path) ? missingSections(lang, lines) : QString();
    else if (std::all_of(lines.begin(), lines.end(), [](const QString& l) { return str::trim(l).isEmpty(); }))
        fault = uiText("Die Datei ist leer.", "The file is empty.");
    else
        fault = uiText("Sie enthält keinen der Abschnitte dieser Datei, etwa ", "It holds none of this file's sections, such as ") +
                headers.value(0) + QLatin1Char('.');
    // Lines of two encodings: those of one are garbled as read (the headers
    // among them, which then seem missing), whether or not a header is.
    if (mixed.line > 0 && (!fault.isEmpty() || settingsFileHeldWhole(path))) {
        lines.clear();
        return mixedEncodingText(mixed);
    }
    return fault;
}

TSectionLists loadSettingsSections(TLanguage lang, const QStringList& headers)
{
    QStringList lines;
    const QString path = settingsFilePath(lang);
    FileResult read;
    bool heldNul = false;
    const QString fault = settingsFileFault(lang, path, lines, &read, &heldNul);
    if (!fault.isEmpty()) {
        // The lists installed with the program stand in: the trainer never
        // grades with the forms of empty lists.
        QStringList pristine;
        if (readTextLines(installedSettingsFilePath(lang), pristine).ok()) lines = pristine;
        if (!missingInUnwritableDataFolder(path))
            showFileMessageOnce(path, MsgType::Warning,
                                (read.error == FileError::NotEncodable
                                     ? fileErrorText(path, read, false)
                                     : uiText("Konnte Datei nicht laden:\r", "Couldn't load file:\r") + funcShortenPath(path) +
                                           QStringLiteral("\r\r") + fault) +
                                    uiText("\r\rBenutze Default-Werte!", "\r\rUsing default values!"));
    } else if (heldNul) {
        // Read, not written: the file changes only when one of its lists is saved.
        showFileMessageOnce(
            path, MsgType::Warning,
            nulBytesText(path, uiText("Die Datei selbst wird jetzt nicht verändert: Erst wenn eine ihrer Listen beim "
                                      "Bearbeiten der Verb-Infos gespeichert wird oder Verb-Infos importiert werden, "
                                      "wird sie neu geschrieben, ohne sie.",
                                      "The file itself is not changed now: only when one of its lists is saved in the "
                                      "verb-info editor, or verb infos are imported, is it written again, without them.")));
    }
    TSectionLists lists;
    lists.reserve(size_t(headers.size()));
    const QStringList& later = languageModule(lang).laterSections;
    QStringList installed;
    bool installedRead = false;
    for (const QString& header : headers) {
        // A file written before such a list existed takes it from the installed copy.
        if (later.contains(header) && !lines.contains(header) &&
            (installedRead || (installedRead = readTextLines(installedSettingsFilePath(lang), installed).ok()))) {
            lists.push_back(readSettingsSection(installed, header, lang));
            continue;
        }
        lists.push_back(readSettingsSection(lines, header, lang));
    }
    return lists;
}
