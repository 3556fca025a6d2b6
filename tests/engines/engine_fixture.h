#pragma once
// The set-up every engine test shares, for one language: a private data
// directory with a settings file (the small one of the tests or the one that
// ships), English UI texts, the language's captions, BuildPassive and the
// engine's switches off, and a recorder for the message boxes. The helpers
// conjugate and read forms and the pattern object through the
// language-module interface.
#include "app/core/common.h"
#include "language/verbext.h"
#include "engines/enginekit.h"
#include "engines/langmodule.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

inline std::string u8(const QString& s) { return s.toStdString(); }

enum class SettingsFile { Small, Shipped };

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture(TLanguage language, SettingsFile file) : lang(language), settings(file) {}

    void SetUp() override
    {
        if (settings == SettingsFile::Shipped) env.copyShipped(settingsName());
        else QFile::copy(smallSettingsPath(lang), settingsPath());
        UiGerman = false;
        procSetLanguageTexts();
        resetSwitches();
        procInitTables(lang);
        procLoadSettings(lang);
        ASSERT_EQ(boxes.count(), 0) << u8(boxes.last());
    }
    void TearDown() override { resetSwitches(); }

    // BuildPassive and the engine's own switches off.
    void resetSwitches() const
    {
        BuildPassive = false;
        const TEngineOptions& options = languageModule(lang).options;
        for (const auto* list : {&options.rootSwitches, &options.languageSwitches})
            for (const TEngineSwitch& s : *list) *s.variable = false;
    }

    QString settingsName() const { return QStringLiteral("flexoro_settings.") + LanguageSuffixes[lang]; }
    QString settingsPath() const { return env.dataDir() + QLatin1Char('/') + settingsName(); }
    // The small settings file of the engine tests.
    static QString smallSettingsPath(TLanguage language)
    {
        const QString& suffix = LanguageSuffixes[language];
        return TestEnv::sourceDir() + QStringLiteral("/tests/engines/fixtures/") + suffix +
               QStringLiteral("/flexoro_settings.") + suffix;
    }
    // Replaces the settings file with the given text and loads it.
    void loadSettings(const QString& text)
    {
        env.writeFile(QDir(env.root()).relativeFilePath(settingsPath()), text);
        procLoadSettings(lang);
    }

    // Conjugates verb in the voice BuildPassive names (the engine's own flag,
    // which the tests of the engine's routines set directly), without
    // messages unless showMessages is set, and expects the flag as it was.
    bool conjugate(const char* verb, bool masculine = true) const
    {
        const bool passive = BuildPassive;
        TConjugationRequest rq;
        rq.verb = QString::fromUtf8(verb);
        rq.voice = voiceOf(passive);
        rq.showErrors = rq.showHints = showMessages;
        rq.masculine = masculine;
        rq.withPattern = true;   // for pattern()
        const bool ok = conjugateVerb(lang, rq).ok;
        EXPECT_EQ(BuildPassive, passive) << verb;
        return ok;
    }
    // The same in the voice asked for.
    bool conjugateVoice(const char* verb, bool passive, bool masculine = true) const
    {
        BuildPassive = passive;
        return conjugate(verb, masculine);
    }
    // One form of verb, or "<not conjugated>".
    std::string formOf(const char* verb, TMode mode, TTense tense, TPerson person) const
    {
        if (!conjugate(verb)) return "<not conjugated>";
        return form(mode, tense, person);
    }

    std::string form(TMode mode, TTense tense, TPerson person = 0) const
    {
        return u8(funcGetForm(lang, mode, tense, person));
    }
    // The six persons of (mode, tense), joined by "/".
    std::string row(TMode mode, TTense tense) const
    {
        QStringList forms;
        for (int p = 0; p < PersonCount; ++p) forms << funcGetForm(lang, mode, tense, p);
        return u8(forms.join(QLatin1Char('/')));
    }
    // The irregular marks of a slot in the last result, one letter a
    // person: x marked, . not.
    std::string marks(int slot) const
    {
        std::string s;
        for (int p = 0; p < PersonCount; ++p) s += conjugationResult(lang).irregularMarks[slot][p] ? 'x' : '.';
        return s;
    }
    // The pattern object of the verb last conjugated.
    const TVerbExtension& pattern() const { return conjugationResult(lang).pattern(); }

    const TLanguage lang;
    const SettingsFile settings;
    bool showMessages = false;
    TestEnv env;
    MessageRecorder boxes;
};

// The fixture of one language's tests.
template <TLanguage Lang, SettingsFile Settings = SettingsFile::Shipped>
class EngineTest : public EngineFixture {
protected:
    EngineTest() : EngineFixture(Lang, Settings) {}
};

// The fixture of a test run for every language, with the shipped settings.
class EveryEngineTest : public EngineFixture, public ::testing::WithParamInterface<TLanguage> {
protected:
    EveryEngineTest() : EngineFixture(GetParam(), SettingsFile::Shipped) {}
};
