#include "engines/settingsfile.h"

#include "app/core/routines.h"
#include "app/core/strutil.h"
#include "platform/msgbox.h"
#include "platform/textfile.h"

namespace {
QStringList& workingList()
{
    static QStringList list;
    return list;
}
} // namespace

QString settingsFileName(TLanguage lang)
{
    return QStringLiteral("flexoro_settings.") + LanguageSuffixes[lang];
}

QString settingsFilePath(TLanguage lang) { return dataFilePath(settingsFileName(lang)); }

const QStringList& settingsWorkingList() { return workingList(); }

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
        const QString text = UiGerman
            ? QStringLiteral("Datei ") + file + QStringLiteral(":\rMaximale Anzahl Verben (5000) in Sektion ") + sectionName +
                  QStringLiteral(" überschritten!\r\rAchtung:\rFalls Sie Änderungen an dieser Liste vornehmen und dann speichern,\r"
                                 "werden alle Einträge über 5000 gelöscht!")
            : QStringLiteral("File ") + file + QStringLiteral(":\rMaximum number of verbs (5000) in section ") + sectionName +
                  QStringLiteral(" exceeded!\r\rAttention:\rIf you modify and save the verbinfo-file, all entries above 5000 will be discarded!");
        showMessage(MsgType::Warning, text, mbOK);
    }
    return result;
}

void loadSettingsSections(TLanguage lang, const QString* headers, QStringList* lists, int* counts, int sectionCount,
                          QStringList (*readSection)(const QString&))
{
    QStringList& work = workingList();
    const QString path = settingsFilePath(lang);
    if (!readTextLines(path, work).ok()) {
        work.clear();
        const QString text = UiGerman
            ? QStringLiteral("Konnte Datei nicht laden:\r") + funcShortenPath(path) + QStringLiteral("\r\rBenutze Default-Werte!")
            : QStringLiteral("Couldn't load file:\r") + funcShortenPath(path) + QStringLiteral("\r\rUsing default values!");
        showMessage(MsgType::Warning, text, mbOK);
    }
    for (int i = 0; i < sectionCount; ++i) {
        lists[i] = readSection(headers[i]);
        counts[i] = int(lists[i].size());
    }
    work.clear();
}

const QStringList& settingsSectionHeaders(TLanguage lang)
{
    static const std::array<QStringList, LanguageCount> headers = {
        QStringList{QStringLiteral("[PRÄPOSITIONEN]"), QStringLiteral("[PRÄP_IGNORIEREN]"), QStringLiteral("[VERB_PREFIXE]"),
                    QStringLiteral("[PREFIX_IGNORIEREN]"), QStringLiteral("[STARKE_VERBEN]"), QStringLiteral("[STARKE_IGNORIEREN]"),
                    QStringLiteral("[SEIN]"), QStringLiteral("[SEIN_HABEN]"), QStringLiteral("[REFLEXIV_DATIV]")},
        QStringList{QStringLiteral("[PRÄPOSITIONEN]"), QStringLiteral("[PRÄP_IGNORIEREN]"), QStringLiteral("[VERB_PREFIXE]"),
                    QStringLiteral("[PREFIX_IGNORIEREN]"), QStringLiteral("[STARKE_VERBEN]"), QStringLiteral("[STARKE_IGNORIEREN]"),
                    QStringLiteral("[RLN_LONG]"), QStringLiteral("[RLN_SHORT]"), QStringLiteral("[VD_EN]"), QStringLiteral("[VD_DT]"),
                    QStringLiteral("[ZIJN]"), QStringLiteral("[ZIJN_HEBBEN]")},
        QStringList{QStringLiteral("[IRREGULAR_VERBS]"), QStringLiteral("[IRREGULAR_VERBS_US]"), QStringLiteral("[ALWAYS_ISE_US]"),
                    QStringLiteral("[DOUBLE_CONSONANT]")},
        QStringList{QStringLiteral("[ELER]"), QStringLiteral("[ETER]"), QStringLiteral("[EER]"), QStringLiteral("[ÉER]"),
                    QStringLiteral("[ÊTRE]"), QStringLiteral("[ÊTRE_AVOIR]"), QStringLiteral("[FINIR]")},
        QStringList{QStringLiteral("[DERE]"), QStringLiteral("[ENDERE]"), QStringLiteral("[IARE2]"), QStringLiteral("[ESSERE]"),
                    QStringLiteral("[ESSERE_AVERE]"), QStringLiteral("[IRE(ISC)]")},
        QStringList{QStringLiteral("[AR_ACCENT]"), QStringLiteral("[IR_ACCENT]"), QStringLiteral("[IAR]"), QStringLiteral("[E_IR_1]"),
                    QStringLiteral("[E_IR_2]"), QStringLiteral("[IR_UO]"), QStringLiteral("[TER]"), QStringLiteral("[UAR]"),
                    QStringLiteral("[VER]"), QStringLiteral("[VIR]")},
        QStringList{QStringLiteral("[AEO_CER]"), QStringLiteral("[E_AR]"), QStringLiteral("[I_AR]"), QStringLiteral("[O_AR]"),
                    QStringLiteral("[U_AR]"), QStringLiteral("[E_ER]"), QStringLiteral("[O_ER]"), QStringLiteral("[E_IR_1]"),
                    QStringLiteral("[E_IR_2]"), QStringLiteral("[O_IR]"), QStringLiteral("[U_IR]")},
        QStringList{QStringLiteral("[ARE]"), QStringLiteral("[ERE]"), QStringLiteral("[IRE]"), QStringLiteral("[KURZ_VOKAL_KONJ]"),
                    QStringLiteral("[KONS_KONJ]"), QStringLiteral("[IRREG_ESSE]"), QStringLiteral("[IRREG_FERRE]"),
                    QStringLiteral("[IRREG_IRE]")},
    };
    return headers[lang];
}
