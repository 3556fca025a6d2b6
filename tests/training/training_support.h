#pragma once
// Shared set-up of the training tests: the shipped settings files of the
// built engines in a private data directory, English UI texts, and helpers
// that make a language the training language with a small verb set.
#include "appcore/common.h"
#include "appcore/settings.h"
#include "appcore/trainingsession.h"
#include "engines/english.h"
#include "engines/langmodule.h"
#include "engines/portuguese.h"
#include "tests/support/testenv.h"
#include "training/core/trainingcore.h"
#include "training/core/traininghooks.h"
#include "training/core/verbengine.h"

#include <gtest/gtest.h>
#include <set>

struct TrainingTest : ::testing::Test {
    TestEnv env;
    MessageRecorder boxes;
    // The session the test's questions are asked in.
    TTrainingSession session;

    void SetUp() override
    {
        setUiGerman(false);
        procSetLanguageTexts();
        for (TLanguage lang : AllLanguages) {
            const QString name = QStringLiteral("flexoro_settings.") + LanguageSuffixes[lang];
            env.copyShipped(name);
            procLoadSettings(lang);
            setPronounOption(lang, lang == lgIta || lang == lgPor || lang == lgSpa ? 2 : 0);
            setCheckSymbols(lang, true);
        }
        TrainingOptions = TTrainingOptions{};
        TrainingOptions.CheckError = true;
        // British English and the Portuguese second persons as their own
        // forms, whatever a test before set.
        setEngineSwitch(lgEng, "USEnglish", false);
        setEngineSwitch(lgPor, "SameSingularPor", false);
        setEngineSwitch(lgPor, "SamePluralPor", false);
        changeTrainingChoices([](TTrainingChoices& tc) {
            tc.RegularFilter = tc.ReflexiveFilter = 0;
            tc.VerbformChoice.clear();
        });
        trainingHooks() = TTrainingHooks{};
        seedTrainingRandom(7);
    }
    void TearDown() override
    {
        trainingHooks() = TTrainingHooks{};
    }

    // word 0 check, 1 add, 2 ignore
    static void setPronounOption(TLanguage lang, int word)
    {
        if (languageModule(lang).options.persPron)
            changeEngineSettings(lang, [word](TEngineSettings& s) {
                s.persPron = word == 0 ? uiTexts().PronCheck : word == 1 ? uiTexts().PronAdd : uiTexts().PronIgnore;
            });
    }
    static void setCheckSymbols(TLanguage lang, bool on)
    {
        if (languageModule(lang).options.checkSymbols)
            changeEngineSettings(lang, [on](TEngineSettings& s) { s.checkSymbols = on; });
    }
    // The training language with one verb per row in both columns.
    void useLanguages(TLanguage mother, TLanguage training, const QStringList& motherVerbs,
                      const QStringList& trainingVerbs)
    {
        for (auto& l : session.Verbs.VerbLists) l.clear();
        MotherLanguage = mother;
        TrainingLanguage = training;
        session.Verbs.VerbLists[mother] = motherVerbs;
        session.Verbs.VerbLists[training] = trainingVerbs;
        session.Verbs.MotherVerbs = motherVerbs;
        session.Verbs.TrainingVerbs = trainingVerbs;
        session.Verbs.MotherVerbFlags = session.Verbs.TrainingVerbFlags = QStringList();
        for (int i = 0; i < trainingVerbs.size(); ++i) session.Verbs.MotherVerbFlags << "0", session.Verbs.TrainingVerbFlags << "0";
        session.Verbs.VerbRowCount = int(trainingVerbs.size());
        session.Verbs.VerbCountByLanguage.fill(0);
        session.Verbs.VerbCountByLanguage[verbCountIndex(mother)] = int(motherVerbs.size());
        session.Verbs.VerbCountByLanguage[verbCountIndex(training)] = int(trainingVerbs.size());
        procInitTables(training);
    }
};
