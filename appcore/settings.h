#pragma once
// The settings of the running program, held in one place: what the option
// store reads and writes, as far as it has been gathered here, and the
// training limits the learner set for the running session.
#include "statistics/store/cardbox.h"
#include "appcore/traininglimits.h"
#include "appcore/trainingstate.h"
#include "appcore/uilanguage.h"
#include "engines/enginesettings.h"
#include "language/languages.h"

#include <array>

struct TSettings {
    // The learner's two languages, NoLanguage when the word the option store
    // read names none; the words themselves are kept for showing.
    TLanguage MotherLanguage = NoLanguage;
    TLanguage TrainingLanguage = NoLanguage;
    QString MotherWord, TrainingWord;
    TTrainingOptions TrainingOptions;
    TPassiveSlots PassiveSlots{};
    // The verb file, the files opened last (index 0 = entry 1, newest first)
    // and the verb set trained.
    QString VerbFilePath;
    std::array<QString, 4> RecentFiles;
    QString CurrentVerbset;
    uint8_t ChkScrRes = 0;        // screen-resolution warning still to be shown
    uint8_t OptionsPage = 0;      // tab of the options dialog shown last
    std::array<TEngineSettings, LanguageCount> Engines{};
    TTrainingChoices Choices;
    TCardBoxSettings CardBox;
    TTrainingLimits Limits;
    TBrowserPaths Browsers;
    // The shortcut (1..30, 0 none) of each letter of the special-character window.
    std::array<uint8_t, 24> Hotkeys{};
    // The statistics file the card boxes are kept in.
    QString StatFilePath;

    bool operator==(const TSettings&) const = default;
};

// The program's settings, as the option store read them or the learner
// changed them since: those of the program object installed (program.h).
const TSettings& programSettings();
// Replaces them; each language's shared engine (languageEngine) conjugates
// with its part from then on.
void setProgramSettings(const TSettings& settings);
// Changes them through change(TSettings&).
template <typename Change>
void changeProgramSettings(Change change)
{
    TSettings settings = programSettings();
    change(settings);
    setProgramSettings(settings);
}

// Changes one part of them through change(Part&).
template <typename Part, typename Change>
void changeSettingsPart(Part TSettings::*part, Change change)
{
    changeProgramSettings([&](TSettings& settings) { change(settings.*part); });
}

// The learner's languages.
inline TLanguage motherLanguage() { return programSettings().MotherLanguage; }
inline TLanguage trainingLanguage() { return programSettings().TrainingLanguage; }
// Sets one of them, the word kept for showing unchanged
// (setLearnerLanguages, trainingstate.h, sets both from words).
void setMotherLanguage(TLanguage lang);
void setTrainingLanguage(TLanguage lang);
// Sets both in settings from the words the option store read
// (setLearnerLanguages, trainingstate.h, does it in the program's settings).
void setLearnerLanguagesIn(TSettings& settings, const QString& motherWord, const QString& trainingWord);
// The training switches, and their change through change(TTrainingOptions&).
inline const TTrainingOptions& trainingOptions() { return programSettings().TrainingOptions; }
template <typename Change>
void changeTrainingOptions(Change change)
{
    changeSettingsPart(&TSettings::TrainingOptions, change);
}
// The passive slots of each language, and their change through
// change(TPassiveSlots&).
inline const TPassiveSlots& passiveSlots() { return programSettings().PassiveSlots; }
template <typename Change>
void changePassiveSlots(Change change)
{
    changeSettingsPart(&TSettings::PassiveSlots, change);
}
// The verb file, the files opened last and the verb set trained, and their
// replacement.
inline const QString& verbFilePath() { return programSettings().VerbFilePath; }
void setVerbFilePath(const QString& path);
inline const std::array<QString, 4>& recentFiles() { return programSettings().RecentFiles; }
void setRecentFiles(const std::array<QString, 4>& files);
inline const QString& currentVerbset() { return programSettings().CurrentVerbset; }
void setCurrentVerbset(const QString& verbset);

// The verbs and forms trained, and their change through
// change(TTrainingChoices&).
inline const TTrainingChoices& trainingChoices() { return programSettings().Choices; }
template <typename Change>
void changeTrainingChoices(Change change)
{
    changeSettingsPart(&TSettings::Choices, change);
}

// The card-box settings, and their change through change(TCardBoxSettings&).
inline const TCardBoxSettings& cardBoxSettings() { return programSettings().CardBox; }
template <typename Change>
void changeCardBoxSettings(Change change)
{
    changeSettingsPart(&TSettings::CardBox, change);
}

// The statistics file, and its replacement.
inline const QString& statFilePath() { return programSettings().StatFilePath; }
void setStatFilePath(const QString& path);

// The settings of lang's engine, and their replacement (handed to the
// language's shared engine at once).
const TEngineSettings& engineSettings(TLanguage lang);
void setEngineSettings(TLanguage lang, const TEngineSettings& settings);
// Changes them through change(TEngineSettings&).
template <typename Change>
void changeEngineSettings(TLanguage lang, Change change)
{
    TEngineSettings settings = engineSettings(lang);
    change(settings);
    setEngineSettings(lang, settings);
}

// The value of an engine switch by its stored name; false when the language
// has no such switch.
bool engineSwitch(TLanguage lang, const char* valueName);
// Sets an engine switch by its stored name and answers its value before;
// nothing happens (false) when the language has no such switch.
bool setEngineSwitch(TLanguage lang, const char* valueName, bool value);
// Sets an engine switch for the lifetime of the guard, then gives the old
// value back.
class TSwitchGuard {
public:
    TSwitchGuard(TLanguage lang, const char* valueName, bool value)
        : m_lang(lang), m_name(valueName), m_saved(setEngineSwitch(lang, valueName, value))
    {
    }
    ~TSwitchGuard() { setEngineSwitch(m_lang, m_name, m_saved); }
    TSwitchGuard(const TSwitchGuard&) = delete;
    TSwitchGuard& operator=(const TSwitchGuard&) = delete;

private:
    TLanguage m_lang;
    const char* m_name;
    bool m_saved;
};
