#include "engines/settingsfile.h"

#include "language/strutil.h"
#include "platform/filemessage.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/textfile.h"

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

TSectionLists loadSettingsSections(TLanguage lang, const QStringList& headers)
{
    QStringList lines;
    const QString path = settingsFilePath(lang);
    const FileResult read = readTextLines(path, lines);
    if (!read.ok()) {
        lines.clear();
        if (!missingInUnwritableDataFolder(path))
            showFileMessageOnce(path, MsgType::Warning,
                                (read.error == FileError::NotEncodable
                                     ? fileErrorText(path, read, false)
                                     : uiText("Konnte Datei nicht laden:\r", "Couldn't load file:\r") + funcShortenPath(path)) +
                                    uiText("\r\rBenutze Default-Werte!", "\r\rUsing default values!"));
    }
    TSectionLists lists;
    lists.reserve(size_t(headers.size()));
    for (const QString& header : headers) lists.push_back(readSettingsSection(lines, header, lang));
    return lists;
}
