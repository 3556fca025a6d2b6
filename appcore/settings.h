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
    std::array<TEngineSettings, LanguageCount> Engines{};
    TTrainingChoices Choices;
    TCardBoxSettings CardBox;
    TTrainingLimits Limits;
    TBrowserPaths Browsers;
    // The shortcut (1..30, 0 none) of each letter of the special-character window.
    std::array<uint8_t, 24> Hotkeys{};

    bool operator==(const TSettings&) const = default;
};

// The program's settings, as the option store read them or the learner
// changed them since.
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

// The verbs and forms trained, and their change through
// change(TTrainingChoices&).
inline const TTrainingChoices& trainingChoices() { return programSettings().Choices; }
template <typename Change>
void changeTrainingChoices(Change change)
{
    changeProgramSettings([&](TSettings& settings) { change(settings.Choices); });
}

// The card-box settings, and their change through change(TCardBoxSettings&).
inline const TCardBoxSettings& cardBoxSettings() { return programSettings().CardBox; }
template <typename Change>
void changeCardBoxSettings(Change change)
{
    changeProgramSettings([&](TSettings& settings) { change(settings.CardBox); });
}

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
