#include "engines/kit_messages.h"

#include "platform/uitext.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

namespace kit {

namespace {
QString u(const char* text) { return QString::fromUtf8(text); }
} // namespace

void showEmptyVerb(const TVerbMessageWords& w, const TVerbSource& source)
{
    const QString file = funcShortenPath(source.file);
    showMessage(MsgType::Warning,
                uiText(QStringLiteral("Datei ") + file +
                           QStringLiteral(":\rKann <leer> nicht konjugieren.\r\rBitte überprüfen Sie die Vollständigkeit der ") +
                           u(w.verbsGerman) +
                           QStringLiteral(" Verben.\rz.B. Menu 'Bearbeiten', 'Training-Verbsets der aktuellen Verbdatei bearbeiten', '") +
                           source.verbset + QStringLiteral("', 'Sortieren'"),
                       QStringLiteral("File ") + file + QStringLiteral(":\rCannot conjugate <empty>\r\rPlease check the ") +
                           u(w.verbsEnglish) + QStringLiteral(" verbs for completeness.\re.g. ") + u(w.emptyMenuEnglish) +
                           QStringLiteral(" 'Edit', 'Administer verbsets of current verbfile', '") + source.verbset +
                           QStringLiteral("', 'sort'")),
                mbOK);
}

void showNotConjugable(const TVerbMessageWords& w, const TVerbSource& source, const QString& verb)
{
    const QString file = funcShortenPath(source.file);
    showMessage(MsgType::Warning,
                uiText(QStringLiteral("Datei ") + file + QStringLiteral(":\rKann '") + verb +
                           QStringLiteral("' nicht konjugieren.\r\rBitte überprüfen Sie die ") + u(w.verbsGerman) +
                           QStringLiteral(" Verben.\rz.B. Menu 'Bearbeiten', '") + u(w.faultyVerbsetsGerman) +
                           QStringLiteral("', '") + source.verbset + QStringLiteral("', 'Sortieren'"),
                       QStringLiteral("File ") + file + QStringLiteral(":\rCannot conjugate '") + verb +
                           QStringLiteral("'.\r\rPlease check the ") + u(w.verbsEnglish) + QStringLiteral(" verbs.\re.g. ") +
                           u(w.faultyMenuEnglish) + QStringLiteral(" 'Edit', 'Administer verbsets of current verbfile', '") +
                           source.verbset + QStringLiteral("', '") + u(w.faultySortEnglish) + QLatin1Char('\'')),
                mbOK);
}

void showReflexivePassive(const TVerbMessageWords& w, const QString& verb)
{
    showMessage(MsgType::Warning,
                uiText(QStringLiteral("Das aktuelle Verb (") + verb +
                           QStringLiteral(") ist ein reflexives Verb.\rEs kann nicht ins Passiv gesetzt werden (reflexive "
                                          "Aktiv-Zeiten werden gebildet).\r\rsiehe auch Menu 'Extras', "
                                          "'Konjugationstraining, Optionen', '") +
                           u(w.passiveOptionGerman) + QLatin1Char('\''),
                       QStringLiteral("The current verb (") + verb +
                           QStringLiteral(") is a reflexive verb.\rIt cannot be set to passive form (reflexive "
                                          "active-timeforms will be built instead).\r\ralso see Menu 'Extras', '") +
                           u(w.trainingOptionsEnglish) + QStringLiteral(", Options', 'Passive'")),
                mbOK);
}

QString checkVerbSettingsLine()
{
    return uiText(QStringLiteral("Bitte überprüfen Sie die Einstellungen des Verbs über Menu 'Bearbeiten', 'Unregelmäßige Verb-Infos bearbeiten'"),
                  QStringLiteral("Please check the verb's settings in menu 'Edit', 'Administer verb-infos'"));
}

void showIncompleteStrongEntry(const QString& infinitive)
{
    showMessage(MsgType::Error,
                uiText(QStringLiteral("Unvollständige Definition des starken Verbs '") + infinitive +
                           QStringLiteral("' gefunden!\r\rVerb kann nicht konjugiert werden.\r\r"),
                       QStringLiteral("Incomplete definition of strong verb '") + infinitive +
                           QStringLiteral("' found!\r\rThe verb cannot be conjugated.\r\r")) +
                    checkVerbSettingsLine(),
                mbOK);
}

void showStemVowelMissing(const QString& vowel, const QString& stem, const QString& infinitive)
{
    showMessage(MsgType::Error,
                uiText(QStringLiteral("Verbbasis '") + vowel + QStringLiteral("' in Verb '") + stem + QStringLiteral("' ('") +
                           infinitive + QStringLiteral("') nicht gefunden!\r\rVerb kann nicht konjugiert werden.\r\r"),
                       QStringLiteral("Verb's base-form '") + vowel + QStringLiteral("' in verb '") + stem +
                           QStringLiteral("' ('") + infinitive + QStringLiteral("') not found!\r\rThe verb cannot be conjugated.\r\r")) +
                    checkVerbSettingsLine(),
                mbOK);
}

} // namespace kit
