#pragma once
// Shared set-up of the English engine tests: a private data directory with
// the shipped English settings file, English UI texts, English captions,
// British spelling, no passive, and a recorder for the message boxes.
#include "app/core/common.h"
#include "engines/english.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

class EnglishEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.copyShipped(QStringLiteral("flexoro_settings.eng"));
        UiGerman = false;
        procSetLanguageTexts();
        resetOptions();
        procInitTablesEng();
        procLoadSettingsEng();
        ASSERT_EQ(boxes.count(), 0) << boxes.last().toStdString();
        ASSERT_GT(SectionCountsEng[secIrregularVerbs], 150);
    }
    void TearDown() override { resetOptions(); }

    static void resetOptions()
    {
        OptUSEnglish = false;
        BuildPassive = false;
    }

    // Replaces the settings file with the given text and loads it.
    void loadSettings(const QString& text)
    {
        env.writeFile(QDir(env.root()).relativeFilePath(env.dataDir() + QStringLiteral("/flexoro_settings.eng")), text);
        procLoadSettingsEng();
    }

    // The six persons of (mode, tense) as funcGetFormEng gives them, joined by "/".
    static std::string row(TMode mode, TTense tense)
    {
        QStringList forms;
        for (int p = 0; p < PersonCount; ++p) forms << funcGetFormEng(mode, tense, p);
        return forms.join(QLatin1Char('/')).toStdString();
    }

    bool conjugate(const char* verb, bool masculine = true)
    {
        return funcConjugateEng(QString::fromUtf8(verb), true, true, masculine);
    }

    TestEnv env;
    MessageRecorder boxes;
};

inline std::string u8(const QString& s) { return s.toStdString(); }
