#include "appcore/helpfiles.h"

#include "appcore/routines.h"
#include "language/languages.h"
#include "platform/uitext.h"

namespace {
const QString GermanVerbtablePrefix = QStringLiteral("flexoro_verbtabelle_");
const QString EnglishVerbtablePrefix = QStringLiteral("flexoro_verbtable_");
} // namespace

TLanguage verbtableLanguageOf(const QString& helpFileName)
{
    const QString base = helpFileBaseName(helpFileName).toLower();
    QString ext;
    if (base.startsWith(GermanVerbtablePrefix)) ext = base.mid(GermanVerbtablePrefix.size());
    else if (base.startsWith(EnglishVerbtablePrefix)) ext = base.mid(EnglishVerbtablePrefix.size());
    else return NoLanguage;
    for (TLanguage l : AllLanguages)
        if (LanguageSuffixes[l] == ext) return l;
    return NoLanguage;
}

QString programHelpName(bool german)
{
    return german ? QStringLiteral("Flexoro_Hilfe") : QStringLiteral("Flexoro_Help");
}

QString verbtableHelpName(TLanguage language, bool german)
{
    if (language < 0 || language >= LanguageCount) return QString();
    return (german ? GermanVerbtablePrefix : EnglishVerbtablePrefix) + LanguageSuffixes[language];
}

QString helpWindowTitle(const THelpFile& file)
{
    const TLanguage lang = verbtableLanguageOf(file.baseName());
    return lang < 0 ? uiText("Flexoro Hilfe", "Flexoro Help") : verbtableWindowTitleOf(lang);
}
