#include "tests/support/sharedstate.h"

#include "appcore/common.h"
#include "appcore/optionstore.h"
#include "appcore/settings.h"
#include "statistics/store/statfile.h"
#include "engines/langmodule.h"
#include "platform/backgroundsave.h"
#include "platform/filemessage.h"
#include "statistics/core/counters.h"
#include "training/core/traininghooks.h"

#include <gtest/gtest.h>

void resetSharedState()
{
    // A save the last test left running ends (and reports) before anything is reset.
    finishBackgroundSaves();
    // Languages, UI texts and the verb file; no file reported yet.
    forgetFileMessages();
    setUiGerman(false);
    procSetLanguageTexts();
    setLearnerLanguages(QString(), QString());
    VerbFilePath.clear();
    procInstallVerbSource();
    RecentFiles = {};
    CurrentVerbset.clear();
    VerbsetCountText.clear();
    VerbFileLangCodes = {};

    // The statistics file (each test's card box is its own).
    StatFilePath.clear();

    // Training options and the running training.
    TrainingOptions = TTrainingOptions{};
    PassiveSlots = {};
    ActiveModule = 0;
    trainingHooks() = TTrainingHooks{};

    // The settings a program holds before it reads the option store: card
    // filters and forms trained, card box, limits, browsers and engines.
    setProgramSettings(TSettings{});
}

namespace {
class ResetListener : public ::testing::EmptyTestEventListener {
public:
    explicit ResetListener(void (*reset)()) : m_reset(reset) {}
    // Runs before the test's fixture is built.
    void OnTestStart(const ::testing::TestInfo&) override { m_reset(); }

private:
    void (*m_reset)();
};
} // namespace

void resetBeforeEachTest(void (*reset)())
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener(reset));
}
