#include "engines/langmodule.h"

#include "engines/german.h"
#include "engines/pending.h"
#include "engines/settingsfile.h"

bool engineAvailable(TLanguage lang) { return lang == lgGer; }

void procInitTables(TLanguage lang)
{
    switch (lang) {
    case lgGer: procInitTablesGer(); break;
    default: pending::initTables(lang); break;
    }
}

void procLoadSettings(TLanguage lang)
{
    switch (lang) {
    case lgGer: procLoadSettingsGer(); break;
    default: pending::loadSettings(lang); break;
    }
}

bool funcConjugate(TLanguage lang, const QString& verb, bool showErrors, bool showHints, bool masculine)
{
    switch (lang) {
    case lgGer: return funcConjugateGer(verb, showErrors, showHints, masculine);
    default: return pending::conjugate(lang, verb);
    }
}

QString funcGetForm(TLanguage lang, TMode mode, TTense tense, TPerson person)
{
    switch (lang) {
    case lgGer: return funcGetFormGer(mode, tense, person);
    default: return QString();
    }
}

QString funcGetPronoun(TLanguage lang, const QString& form, TMode mode, TPerson person, bool masculine)
{
    switch (lang) {
    case lgGer: return funcGetPronounGer(form, mode, person, masculine);
    default: return QString();
    }
}

QString funcGetAuxiliary(TLanguage lang, const QString& verb)
{
    switch (lang) {
    case lgGer: return funcGetAuxiliaryGer(verb);
    default: return QString();
    }
}

QString funcGetSpecials(TLanguage lang, const QString& verb)
{
    switch (lang) {
    case lgGer: return funcGetSpecialsGer();
    default: return QStringLiteral("-");
    }
}

int funcGetHelpContext(TLanguage lang, const QString& topicName)
{
    switch (lang) {
    case lgGer: return funcGetHelpContextGer(topicName);
    default: return 0;
    }
}

bool lastVerbIrregular(TLanguage lang)
{
    if (IrregularModel != QLatin1String("-")) return true;
    switch (lang) {
    case lgGer: return StrongVerbGer;
    default: return false;
    }
}

bool lastVerbReflexive(TLanguage lang)
{
    switch (lang) {
    case lgGer: return ReflexiveGer;
    default: return false;
    }
}

const QStringList& sectionList(TLanguage lang, int section)
{
    static const QStringList empty;
    switch (lang) {
    case lgGer: return (section >= 0 && section < SectionCountGer) ? SectionListsGer[section] : empty;
    default: return pending::section(lang, section);
    }
}

int sectionCount(TLanguage lang) { return int(settingsSectionHeaders(lang).size()); }
