/*
 * Resolves the learner's two language words to language indexes when they are set and keeps the
 * words beside them, so the name functions can fall back on the word while an index is negative.
 */
#include "appcore/settings.h"
#include "appcore/trainingstate.h"
#include "appcore/verbset.h"
#include "engines/langmodule.h"

TModuleId tableModuleOf(TLanguage lang)
{
    // Indexed by TLanguage, so the order must follow that enum and not the module ids: miConjPor
    // (14) stands before miConjSpa (13).
    static constexpr TModuleId ids[LanguageCount] = {miConjGer, miConjDut, miConjEng, miConjFra,
                                                     miConjIta, miConjPor, miConjSpa, miConjLat};
    return ids[lang];
}

QString motherLanguageName()
{
    const TSettings& s = programSettings();
    return s.MotherLanguage >= 0 ? languageNames()[s.MotherLanguage] : s.MotherWord;
}

QString trainingLanguageName()
{
    const TSettings& s = programSettings();
    return s.TrainingLanguage >= 0 ? languageNames()[s.TrainingLanguage] : s.TrainingWord;
}

QString shownLanguageName(TLanguage lang)
{
    return lang == trainingLanguage() ? trainingLanguageName() : languageName(lang);
}

void setLearnerLanguagesIn(TSettings& settings, const QString& motherWord, const QString& trainingWord)
{
    settings.MotherLanguage = languageByDisplayName(motherWord);
    settings.TrainingLanguage = languageByDisplayName(trainingWord);
    settings.MotherWord = motherWord;
    settings.TrainingWord = trainingWord;
}

void setLearnerLanguages(const QString& motherWord, const QString& trainingWord)
{
    changeProgramSettings([&](TSettings& settings) { setLearnerLanguagesIn(settings, motherWord, trainingWord); });
}

void procInstallVerbSource()
{
    // The lambda reads path and set at each call, so later changes are seen.
    setVerbSourceProvider([] { return TVerbSource{verbFilePath(), currentVerbset()}; });
}
