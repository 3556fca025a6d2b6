/*
 * Looks up the help topic for a verb and shows it by switching the application-wide help file to
 * the language's verb table for one call. A table marked as missing ends in an error message
 * before any lookup.
 */
#include "guikit/verbtablehelp.h"

#include "appcore/patterntopic.h"
#include "appcore/trainingstate.h"
#include "guikit/htmlhelp.h"
#include "engines/langmodule.h"
#include "platform/msgbox.h"
#include "platform/uitext.h"

void showVerbtableMissing(TLanguage lang)
{
    // Indexed by language, like the English names and the paths below, so the order must follow
    // TLanguage and lang must be in range.
    static const char* const german[LanguageCount] = {"deutsche", "niederländische", "englische", "französische",
                                                      "italienische", "portugiesische", "spanische", "lateinische"};
    showMessage(MsgType::Error,
                uiText("Die ", "The ") + uiText(QString::fromUtf8(german[lang]), EnglishLanguageNames[lang]) +
                    uiText(" Verbtabelle konnte nicht geladen werden.\r\rBitte überprüfen Sie die folgende Datei:\r",
                           " verb table couldn't be loaded.\r\rPlease check the following file:\r") +
                    VerbtablePaths[lang] +
                    uiText("\r\rInstallieren Sie Flexoro gegebenenfalls neu.", "\r\rRe-install Flexoro if necessary."),
                mbOK);
}

void openVerbtableAt(QWidget* owner, TLanguage lang, TVoice voice, const QString& verb)
{
    if (lang < 0 || lang >= LanguageCount) return;
    const TLanguage language = TLanguage(lang);
    if (!VerbtableExists[language]) {
        showVerbtableMissing(language);
        return;
    }
    QString topic = verb.isEmpty() ? QString() : funcGetPatternTopic(language, verb, voice);
    // Asked only when there is no topic, as && stops early otherwise. Any answer but OK leaves
    // topic empty, and the call ends below.
    if (topic.isEmpty() &&
        showMessage(MsgType::Warning,
                    uiText("Konnte das Verb '", "Couldn't conjugate the verb '") + verb +
                        uiText("' nicht konjugieren!\rSoll die Verbtabelle trotzdem geladen werden?",
                               "'!\rShall the verbtable be loaded anyhow?"),
                    mbOKCancel) == MsgResult::OK)
        topic = QStringLiteral("IDH_") + LanguageSuffixes[language] + QStringLiteral("_main");
    if (topic.isEmpty()) return;
    // The help file is shared state: it must be switched before the topic is requested and
    // restored afterwards, or later help calls would use the verb table.
    const QString saved = applicationHelpFile();
    setApplicationHelpFile(VerbtablePaths[language]);
    applicationHelpContext(owner, funcGetHelpContext(language, topic));
    setApplicationHelpFile(saved);
}
