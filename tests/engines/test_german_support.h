#pragma once
// Shared set-up of the German engine tests: a private data directory with
// the small fixture settings file, English UI texts, German captions, all
// options off, and a recorder for the message boxes.
#include "app/core/common.h"
#include "engines/german.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

inline QString germanFixturePath()
{
    return TestEnv::sourceDir() + QStringLiteral("/tests/engines/fixtures/ger/flexoro_settings.ger");
}

class GermanEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile::copy(germanFixturePath(), env.dataDir() + QStringLiteral("/flexoro_settings.ger"));
        UiGerman = false;
        procSetLanguageTexts();
        resetOptions();
        procInitTablesGer();
        procLoadSettingsGer();
        ASSERT_EQ(boxes.count(), 0) << boxes.last().toStdString();
        ASSERT_GT(SectionCountsGer[secStarkeVerben], 0);
    }
    void TearDown() override { resetOptions(); }

    static void resetOptions()
    {
        OptKeepSSGer = false;
        OptKonjAltGer = false;
        BuildPassive = false;
    }

    // The six persons of (mode, tense) as funcGetFormGer gives them, joined by "/".
    static std::string row(TMode mode, TTense tense)
    {
        QStringList forms;
        for (int p = 0; p < PersonCount; ++p) forms << funcGetFormGer(mode, tense, p);
        return forms.join(QLatin1Char('/')).toStdString();
    }

    TestEnv env;
    MessageRecorder boxes;
};

inline std::string u8(const QString& s) { return s.toStdString(); }
