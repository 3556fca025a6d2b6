#pragma once
// The set-up every engine test shares, for one language: a private data
// directory with a settings file (the small one of the tests or the one that
// ships), English UI texts, the language's captions, the active voice, an
// engine with default settings (its switches off), and a recorder for the message boxes. The helpers
// conjugate with an engine instance of the test's own and read its forms,
// result and pattern object.
#include "engines/enginekit.h"
#include "engines/langmodule.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "language/verbext.h"
#include "platform/uitext.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <set>
#include <string>

inline std::string u8(const QString& s) { return s.toStdString(); }

// The entries of a language's column of the shipped verb file, each once.
inline std::set<QString> shippedEntries(TLanguage lang)
{
    std::set<QString> out;
    for (const QStringList& row : TestEnv::shippedVerbRows())
        if (!row[lang].isEmpty()) out.insert(row[lang]);
    return out;
}

enum class SettingsFile { Small, Shipped };

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture(TLanguage language, SettingsFile file) : lang(language), settings(file) {}

    void SetUp() override
    {
        if (settings == SettingsFile::Shipped) env.copyShipped(settingsName());
        else QFile::copy(smallSettingsPath(lang), settingsPath());
        setUiGerman(false);
        procSetLanguageTexts();
        procInitTables(lang);
        procLoadSettings(lang);
        ASSERT_EQ(boxes.count(), 0) << u8(boxes.last());
        engine = makeEngine(lang);
    }

    // Sets a switch of the test's engine by its stored name.
    void setSwitch(const char* valueName, bool on)
    {
        TEngineSettings s = engine->settings();
        bool* field = engineSwitchField(s, lang, valueName);
        ASSERT_TRUE(field) << valueName;
        *field = on;
        engine->setSettings(s);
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

    // Conjugates verb in the voice buildPassive names, with the messages
    // asked for.
    bool conjugateShowing(const char* verb, bool showErrors, bool showHints, bool masculine = true)
    {
        lastRequest = TConjugationRequest();
        lastRequest.verb = QString::fromUtf8(verb);
        lastRequest.voice = voiceOf(buildPassive);
        lastRequest.showErrors = showErrors;
        lastRequest.showHints = showHints;
        lastRequest.masculine = masculine;
        return engine->conjugate(lastRequest).ok;
    }
    bool conjugateShowing(const QString& verb, bool showErrors, bool showHints, bool masculine = true)
    {
        return conjugateShowing(verb.toUtf8().constData(), showErrors, showHints, masculine);
    }
    // Conjugates verb in the voice given, with the messages asked for.
    bool conjugateAs(const QString& verb, TVoice voice, bool showErrors, bool showHints, bool masculine = true)
    {
        lastRequest = TConjugationRequest();
        lastRequest.verb = verb;
        lastRequest.voice = voice;
        lastRequest.showErrors = showErrors;
        lastRequest.showHints = showHints;
        lastRequest.masculine = masculine;
        return engine->conjugate(lastRequest).ok;
    }
    // The same without messages unless showMessages is set.
    bool conjugate(const char* verb, bool masculine = true)
    {
        return conjugateShowing(verb, showMessages, showMessages, masculine);
    }
    // The same in the voice asked for.
    bool conjugateVoice(const char* verb, bool passive, bool masculine = true)
    {
        buildPassive = passive;
        return conjugate(verb, masculine);
    }
    // One form of verb, or "<not conjugated>".
    std::string formOf(const char* verb, TMode mode, TTense tense, TPerson person)
    {
        if (!conjugate(verb)) return "<not conjugated>";
        return form(mode, tense, person);
    }

    std::string form(TMode mode, TTense tense, TPerson person = 0) const
    {
        return u8(engine->form(mode, tense, person));
    }
    // The six persons of (mode, tense), joined by "/".
    std::string row(TMode mode, TTense tense) const
    {
        QStringList forms;
        for (int p = 0; p < PersonCount; ++p) forms << engine->form(mode, tense, p);
        return u8(forms.join(QLatin1Char('/')));
    }
    // Tables of cases: one form of a verb, or the six persons of a mood and
    // tense joined by "/".
    struct OneForm {
        const char* verb;
        TMode mode;
        TTense tense;
        TPerson person;
        const char* form;
    };
    struct OneRow {
        const char* verb;
        TMode mode;
        TTense tense;
        const char* row;
    };
    void expectFormCases(std::initializer_list<OneForm> cases)
    {
        for (const OneForm& c : cases)
            EXPECT_EQ(formOf(c.verb, c.mode, c.tense, c.person), c.form)
                << c.verb << " (" << c.mode << "," << c.tense << "," << c.person << ")";
    }
    void expectRowCases(std::initializer_list<OneRow> cases)
    {
        for (const OneRow& c : cases) {
            ASSERT_TRUE(conjugate(c.verb)) << c.verb;
            EXPECT_EQ(row(c.mode, c.tense), c.row) << c.verb << " mode " << c.mode << " tense " << c.tense;
        }
    }
    // The six persons of (mode, tense) of a verb in the voice and gender asked for.
    struct VoiceRow {
        const char* verb;
        bool passive;
        bool masculine;
        TMode mode;
        TTense tense;
        const char* row;
    };
    void expectVoiceRows(std::initializer_list<VoiceRow> cases)
    {
        for (const VoiceRow& c : cases) {
            SCOPED_TRACE(std::string(c.verb) + (c.passive ? " passive" : "") + (c.masculine ? "" : " feminine") +
                         " mode " + std::to_string(c.mode) + " tense " + std::to_string(c.tense));
            ASSERT_TRUE(conjugateVoice(c.verb, c.passive, c.masculine));
            EXPECT_EQ(row(c.mode, c.tense), c.row);
        }
    }
    // The irregular marks of a slot, one letter a person: x marked, . not.
    std::string marks(int slot) const
    {
        std::string s;
        for (int p = 0; p < PersonCount; ++p) s += result().irregularMarks[slot][p] ? 'x' : '.';
        return s;
    }
    // The result of the last conjugation.
    const TConjugation& result() const { return engine->result(); }
    // The pattern object of the verb last conjugated: it is conjugated once
    // more, as it was asked, with the pattern object.
    const TVerbExtension& pattern()
    {
        if (!languageModule(lang).makeEngine) return verbExtension(lang);
        if (!engine->result().patternObject) {
            TConjugationRequest rq = lastRequest;
            rq.withPattern = true;
            rq.showErrors = rq.showHints = false;
            engine->conjugate(rq);
        }
        return engine->result().pattern();
    }

    const TLanguage lang;
    const SettingsFile settings;
    std::unique_ptr<TEngine> engine;   // the test's own
    TConjugationRequest lastRequest;
    bool buildPassive = false;   // the voice the helpers conjugate in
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
