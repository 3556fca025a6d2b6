#include "app/core/helpfiles.h"

#include "app/core/common.h"
#include "app/core/routines.h"

namespace {
const QString GermanVerbtablePrefix = QStringLiteral("flexoro_verbtabelle_");
const QString EnglishVerbtablePrefix = QStringLiteral("flexoro_verbtable_");
} // namespace

int verbtableLanguageOf(const QString& helpFileName)
{
    const QString base = helpFileBaseName(helpFileName).toLower();
    QString ext;
    if (base.startsWith(GermanVerbtablePrefix)) ext = base.mid(GermanVerbtablePrefix.size());
    else if (base.startsWith(EnglishVerbtablePrefix)) ext = base.mid(EnglishVerbtablePrefix.size());
    else return -1;
    for (int l = 0; l < LanguageCount; ++l)
        if (LanguageSuffixes[l] == ext) return l;
    return -1;
}

QString programHelpName(bool german)
{
    return german ? QStringLiteral("Flexoro_Hilfe") : QStringLiteral("Flexoro_Help");
}

QString verbtableHelpName(int language, bool german)
{
    if (language < 0 || language >= LanguageCount) return QString();
    return (german ? GermanVerbtablePrefix : EnglishVerbtablePrefix) + LanguageSuffixes[language];
}

QString helpWindowTitle(const THelpFile& file)
{
    const int lang = verbtableLanguageOf(file.baseName());
    return lang < 0 ? uiText("Flexoro Hilfe", "Flexoro Help") : verbtableWindowTitleOf(lang);
}
