#include "appcore/common.h"

#include "engines/langmodule.h"

TModuleId tableModuleOf(TLanguage lang)
{
    static constexpr TModuleId ids[LanguageCount] = {miConjGer, miConjDut, miConjEng, miConjFra,
                                                     miConjIta, miConjPor, miConjSpa, miConjLat};
    return ids[lang];
}

QString VersionText;
QString RegistryVersionKey;

TLanguage MotherLanguage = NoLanguage;
TLanguage TrainingLanguage = NoLanguage;

namespace {
// The words read for a learner language that names none of the eight.
QString g_motherWord, g_trainingWord;
} // namespace

QString motherLanguageName() { return MotherLanguage >= 0 ? languageNames()[MotherLanguage] : g_motherWord; }
QString trainingLanguageName() { return TrainingLanguage >= 0 ? languageNames()[TrainingLanguage] : g_trainingWord; }

QString shownLanguageName(TLanguage lang)
{
    return lang == TrainingLanguage ? trainingLanguageName() : languageName(lang);
}

void setLearnerLanguages(const QString& motherWord, const QString& trainingWord)
{
    MotherLanguage = languageByDisplayName(motherWord);
    TrainingLanguage = languageByDisplayName(trainingWord);
    g_motherWord = motherWord;
    g_trainingWord = trainingWord;
}

QString VerbFilePath;
std::array<QString, 4> RecentFiles;
QString CurrentVerbset;

void procInstallVerbSource()
{
    setVerbSourceProvider([] { return TVerbSource{VerbFilePath, CurrentVerbset}; });
}

QString VerbsetCountText;
std::array<QString, 8> VerbFileLangCodes;

TTrainingOptions TrainingOptions;

int ActiveModule = 0;
QString CurrentVerbtable;
std::array<QString, LanguageCount> VerbtablePaths;
std::array<bool, LanguageCount> VerbtableExists{};
bool PrintLandscape = false;

QString optionKey() { return QStringLiteral("Software\\Flexoro\\") + RegistryVersionKey; }

QString optionSubKey(const QString& sub) { return optionKey() + QLatin1Char('\\') + sub; }
