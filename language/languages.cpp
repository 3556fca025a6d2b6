#include "language/languages.h"

const std::array<QString, LanguageCount> LanguageCodes = {
    QStringLiteral("de"), QStringLiteral("du"), QStringLiteral("en"), QStringLiteral("fr"),
    QStringLiteral("it"), QStringLiteral("po"), QStringLiteral("sp"), QStringLiteral("lt")};
const std::array<QString, LanguageCount> StatisticsSections = {
    QStringLiteral("[Statistik De]"), QStringLiteral("[Statistik Du]"), QStringLiteral("[Statistik En]"),
    QStringLiteral("[Statistik Fr]"), QStringLiteral("[Statistik It]"), QStringLiteral("[Statistik Po]"),
    QStringLiteral("[Statistik Sp]"), QStringLiteral("[Statistik Lt]")};
const std::array<QString, LanguageCount> LanguageSuffixes = {
    QStringLiteral("ger"), QStringLiteral("dut"), QStringLiteral("eng"), QStringLiteral("fra"),
    QStringLiteral("ita"), QStringLiteral("por"), QStringLiteral("spa"), QStringLiteral("lat")};
const std::array<QString, LanguageCount> RegistrySubKeys = {
    QStringLiteral("German"), QStringLiteral("Dutch"), QStringLiteral("English"), QStringLiteral("French"),
    QStringLiteral("Italian"), QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("Latin")};
const std::array<QString, LanguageCount> OptionSections = {
    QStringLiteral("german"), QStringLiteral("dutch"), QStringLiteral("english"), QStringLiteral("french"),
    QStringLiteral("italian"), QStringLiteral("portuguese"), QStringLiteral("spanish"), QStringLiteral("latin")};
const std::array<QString, LanguageCount> GermanLanguageNames = {
    QStringLiteral("Deutsch"), QStringLiteral("Niederländisch"), QStringLiteral("Englisch"),
    QStringLiteral("Französisch"), QStringLiteral("Italienisch"), QStringLiteral("Portugiesisch"),
    QStringLiteral("Spanisch"), QStringLiteral("Latein")};
const std::array<QString, LanguageCount> EnglishLanguageNames = {
    QStringLiteral("German"), QStringLiteral("Dutch"), QStringLiteral("English"), QStringLiteral("French"),
    QStringLiteral("Italian"), QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("Latin")};

TLanguage languageByDisplayName(const QString& name)
{
    for (int i = 0; i < LanguageCount; ++i)
        if (!name.isEmpty() && languageNames()[i] == name) return TLanguage(i);
    return NoLanguage;
}

QString languageName(TLanguage lang) { return lang >= 0 && lang < LanguageCount ? languageNames()[lang] : QString(); }

TLanguage languageByCode(const QString& code)
{
    for (TLanguage lang : AllLanguages)
        if (LanguageCodes[lang] == code) return lang;
    return NoLanguage;
}

int verbCountIndex(TLanguage lang)
{
    if (lang == lgFra) return 4;
    if (lang == lgIta) return 3;
    return lang;
}

namespace {
std::array<QString, LanguageCount>& shownNames()
{
    static std::array<QString, LanguageCount> names;
    return names;
}
} // namespace

const std::array<QString, LanguageCount>& languageNames() { return shownNames(); }

void setLanguageNames(bool german) { shownNames() = german ? GermanLanguageNames : EnglishLanguageNames; }
