#pragma once
// Shared set-up of the Dutch engine tests: a private data directory with the
// small fixture settings file (or the shipped one), English UI texts, Dutch
// captions, BuildPassive off, and a recorder for the message boxes.
#include "app/core/common.h"
#include "engines/dutch.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

class DutchEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (shipped()) env.copyShipped(QStringLiteral("flexoro_settings.dut"));
        else
            QFile::copy(TestEnv::sourceDir() + QStringLiteral("/tests/engines/fixtures/dut/flexoro_settings.dut"),
                        env.dataDir() + QStringLiteral("/flexoro_settings.dut"));
        UiGerman = false;
        procSetLanguageTexts();
        BuildPassive = false;
        procInitTablesDut();
        procLoadSettingsDut();
        ASSERT_EQ(boxes.count(), 0) << boxes.last().toStdString();
        ASSERT_GT(SectionCountsDut[secStarkeVerbenDut], 0);
    }
    void TearDown() override { BuildPassive = false; }
    virtual bool shipped() const { return false; }

    // The six persons of (mode, tense), joined by "/".
    static std::string row(TMode mode, TTense tense)
    {
        QStringList forms;
        for (int p = 0; p < PersonCount; ++p) forms << funcGetFormDut(mode, tense, p);
        return forms.join(QLatin1Char('/')).toStdString();
    }
    static std::string form(TMode mode, TTense tense, TPerson person = 0)
    {
        return funcGetFormDut(mode, tense, person).toStdString();
    }

    TestEnv env;
    MessageRecorder boxes;
};

// The same with the settings file that ships with the program.
class DutchShippedTest : public DutchEngineTest {
protected:
    bool shipped() const override { return true; }
};

inline std::string u8(const QString& s) { return s.toStdString(); }
