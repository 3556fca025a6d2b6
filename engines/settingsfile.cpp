#include "engines/settingsfile.h"

#include "language/strutil.h"
#include "platform/filemessage.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/uitext.h"

#include <algorithm>

QString settingsFileName(TLanguage lang)
{
    return QStringLiteral("flexoro_settings.") + LanguageSuffixes[lang];
}

QString settingsFilePath(TLanguage lang) { return dataFilePath(settingsFileName(lang)); }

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

QString settingsFileFault(const QString& path, const QStringList& headers, QStringList& lines, FileResult* read)
{
    lines.clear();
    const FileResult r = readTextLines(path, lines);
    if (read) *read = r;
    if (!r.ok()) {
        lines.clear();
        return readFailureReason(r);
    }
    // The sections are found as the reader finds them: a file in which it
    // finds none would give nothing but empty lists.
    if (std::any_of(headers.begin(), headers.end(), [&](const QString& h) { return lines.contains(h); })) return QString();
    if (std::all_of(lines.begin(), lines.end(), [](const QString& l) { return str::trim(l).isEmpty(); }))
        return uiText("Die Datei ist leer.", "The file is empty.");
    return uiText("Sie enthält keinen der Abschnitte dieser Datei, etwa ", "It holds none of this file's sections, such as ") +
           headers.value(0) + QLatin1Char('.');
}

TSectionLists loadSettingsSections(TLanguage lang, const QStringList& headers)
{
    QStringList lines;
    const QString path = settingsFilePath(lang);
    FileResult read;
    const QString fault = settingsFileFault(path, headers, lines, &read);
    if (!fault.isEmpty()) {
        // The lists installed with the program stand in: the trainer never
        // grades with the forms of empty lists.
        QStringList pristine;
        if (readTextLines(cleanfilesDirectory() + QLatin1Char('/') + settingsFileName(lang), pristine).ok()) lines = pristine;
        if (!missingInUnwritableDataFolder(path))
            showFileMessageOnce(path, MsgType::Warning,
                                (read.error == FileError::NotEncodable
                                     ? fileErrorText(path, read, false)
                                     : uiText("Konnte Datei nicht laden:\r", "Couldn't load file:\r") + funcShortenPath(path) +
                                           QStringLiteral("\r\r") + fault) +
                                    uiText("\r\rBenutze Default-Werte!", "\r\rUsing default values!"));
    }
    TSectionLists lists;
    lists.reserve(size_t(headers.size()));
    for (const QString& header : headers) lists.push_back(readSettingsSection(lines, header, lang));
    return lists;
}
