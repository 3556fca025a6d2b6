#include "tests/support/sharedstate.h"

#include "appcore/optionstore.h"
#include "appcore/program.h"
#include "appcore/settings.h"
#include "appcore/verbset.h"
#include "statistics/store/statfile.h"
#include "engines/langmodule.h"
#include "language/uitexts.h"
#include "platform/backgroundsave.h"
#include "platform/filemessage.h"
#include "platform/uitext.h"
#include "statistics/core/counters.h"
#include "training/core/traininghooks.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// The program object of the running test, installed in place of the one
// the test before used.
std::unique_ptr<TProgram> g_program;
std::unique_ptr<TProgramScope> g_installed;

void installFreshProgram()
{
    g_installed.reset();
    g_program = std::make_unique<TProgram>();
    g_installed = std::make_unique<TProgramScope>(*g_program);
}
} // namespace

void resetSharedState()
{
    // A save the last test left running ends (and reports) before anything is reset.
    finishBackgroundSaves();
    // Cards a full disk held back belong to the files of the test before.
    dropHeldStatistics();
    // The settings a program holds before it reads the option store
    // (languages, verb file, training options, card filters and forms
    // trained, card box, limits, browsers and engines) and the core's
    // run-time state of a program just started.
    installFreshProgram();
    // UI texts; no file reported yet.
    forgetFileMessages();
    setUiGerman(false);
    procSetLanguageTexts();
    procInstallVerbSource();

    // The running training.
    trainingHooks() = TTrainingHooks{};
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
    // A program object for what runs before the first test (suite set-ups).
    installFreshProgram();
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener(reset));
}
