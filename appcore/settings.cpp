/*
 * Gives access to the one settings object of the current program and keeps the languages' shared
 * engines in step with it. The setters for single parts copy the whole settings, change the part
 * and put the copy back through setProgramSettings, which hands on only engine parts that differ.
 * setEngineSettings updates one language directly and informs its engine without comparing.
 */
#include "appcore/settings.h"

#include "appcore/program.h"
#include "engines/langmodule.h"

#include <utility>

namespace {
TSettings& held() { return currentProgram().Settings; }

// Replaces one part of the settings.
template <typename Part>
void setPart(Part TSettings::*part, const Part& value)
{
    changeSettingsPart(part, [&](Part& old) { old = value; });
}
} // namespace

const TSettings& programSettings() { return held(); }

void setProgramSettings(const TSettings& settings)
{
    // Each shared engine holds its language's part already; only a changed
    // part is handed on.
    const std::array<TEngineSettings, LanguageCount> before = held().Engines;
    // The old engine parts are copied by value before this assignment; a reference would compare
    // the new values with themselves.
    held() = settings;
    for (TLanguage lang : AllLanguages)
        if (settings.Engines[lang] != before[lang]) setEngineSettings(lang, settings.Engines[lang]);
}

void setMotherLanguage(TLanguage lang) { setPart(&TSettings::MotherLanguage, lang); }
void setTrainingLanguage(TLanguage lang) { setPart(&TSettings::TrainingLanguage, lang); }
void setVerbFilePath(const QString& path) { setPart(&TSettings::VerbFilePath, path); }
void setRecentFiles(const std::array<QString, 4>& files) { setPart(&TSettings::RecentFiles, files); }
void setCurrentVerbset(const QString& verbset) { setPart(&TSettings::CurrentVerbset, verbset); }
void setStatFilePath(const QString& path) { setPart(&TSettings::StatFilePath, path); }

const TEngineSettings& engineSettings(TLanguage lang) { return held().Engines[lang]; }

void setEngineSettings(TLanguage lang, const TEngineSettings& settings)
{
    held().Engines[lang] = settings;
    languageEngine(lang).setSettings(settings);
}

bool engineSwitch(TLanguage lang, const char* valueName) { return engineSwitchIn(engineSettings(lang), lang, valueName); }

bool setEngineSwitch(TLanguage lang, const char* valueName, bool value)
{
    bool before = false;
    changeEngineSettings(lang, [&](TEngineSettings& s) {
        // An unknown name gives a null field and before stays false; otherwise the exchange stores
        // the new value and yields the old one, which TSwitchGuard later puts back.
        if (bool* field = engineSwitchField(s, lang, valueName)) before = std::exchange(*field, value);
    });
    return before;
}
