#include "app/core/routines.h"

#include "app/core/common.h"
#include "app/core/strutil.h"
#include "platform/registry.h"

QString funcRemoveAccents(const QString& text)
{
    QString r;
    r.reserve(text.size() + 4);
    for (QChar c : text) {
        switch (c.unicode()) {
        case 0xB4: case 0x60: r += QLatin1Char('\''); break;
        case 0xE1: case 0xE0: case 0xE2: case 0xE4: case 0xE3: r += QLatin1Char('a'); break;
        case 0xC1: case 0xC0: case 0xC2: case 0xC4: case 0xC3: r += QLatin1Char('A'); break;
        case 0xE9: case 0xE8: case 0xEA: r += QLatin1Char('e'); break;
        case 0xC9: case 0xC8: case 0xCA: r += QLatin1Char('E'); break;
        case 0xED: case 0xEC: case 0xEE: case 0xEF: r += QLatin1Char('i'); break;
        case 0xCD: case 0xCC: case 0xCE: case 0xCF: r += QLatin1Char('I'); break;
        case 0xF3: case 0xF2: case 0xF4: case 0xF6: case 0xF5: r += QLatin1Char('o'); break;
        case 0xD3: case 0xD2: case 0xD4: case 0xD6: case 0xD5: r += QLatin1Char('O'); break;
        case 0xFA: case 0xF9: case 0xFB: case 0xFC: r += QLatin1Char('u'); break;
        case 0xDA: case 0xD9: case 0xDB: case 0xDC: r += QLatin1Char('U'); break;
        case 0xE7: r += QLatin1Char('c'); break;
        case 0xC7: r += QLatin1Char('C'); break;
        case 0xF1: r += QLatin1Char('n'); break;
        case 0xD1: r += QLatin1Char('N'); break;
        case 0xDF: r += QLatin1String("ss"); break;
        default: r += c; break;
        }
    }
    return r;
}

QString funcReplaceUmlauts(const QString& text)
{
    QString r;
    r.reserve(text.size() + 4);
    for (QChar c : text) {
        switch (c.unicode()) {
        case 0xE4: r += QLatin1String("ae"); break;
        case 0xF6: r += QLatin1String("oe"); break;
        case 0xFC: r += QLatin1String("ue"); break;
        case 0xDF: r += QLatin1String("ss"); break;
        default: r += c; break;
        }
    }
    return r;
}

namespace {
void storeRecentFiles()
{
    TRegistry reg;
    if (reg.OpenKey(optionSubKey(QStringLiteral("MRU List")), false)) {
        for (int n = 0; n < 4; ++n) {
            const QString name = QStringLiteral("File") + QString::number(n + 1);
            if (reg.ValueExists(name)) reg.WriteString(name, RecentFiles[n]);
        }
        reg.CloseKey();
    }
}
} // namespace

bool procAddToMRUList(const QString& fileName)
{
    // A listed file moves to the head; the entries above it move down.
    int from = 3;
    for (int i = 0; i < 4; ++i) {
        if (str::sameAscii(RecentFiles[i], fileName)) {
            if (i == 0) return false;
            from = i;
            break;
        }
    }
    for (int i = from; i > 0; --i) RecentFiles[i] = RecentFiles[i - 1];
    RecentFiles[0] = fileName;
    storeRecentFiles();
    return true;
}

bool procRemoveFromMRUList(int n)
{
    if (n < 0 || n > 3 || RecentFiles[n].isEmpty()) return false;
    for (int i = n; i < 3; ++i) RecentFiles[i] = RecentFiles[i + 1];
    RecentFiles[3].clear();
    storeRecentFiles();
    return true;
}

QString verbtableWindowTitle(const QString& languageDisplayName)
{
    const int lang = languageByDisplayName(languageDisplayName);
    return lang < 0 ? QString() : verbtableWindowTitleOf(lang);
}

QString verbtableWindowTitleOf(int language)
{
    return uiText(QStringLiteral("Flexoro, Verbtabelle ") + GermanLanguageNames[language],
                  QStringLiteral("Flexoro, Verb table, ") + EnglishLanguageNames[language]);
}
