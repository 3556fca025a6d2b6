// The English verb-table help answers every topic the English engine can
// name, in both user-interface languages.
#include "appcore/helpfiles.h"
#include "engines/english.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "platform/paths.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

namespace {
class EnglishHelp : public ::testing::Test {
protected:
    void SetUp() override { setHelpDirectory(TestEnv::sourceDir() + QStringLiteral("/help")); }
    void TearDown() override { setHelpDirectory(QString()); }
};
} // namespace

TEST_F(EnglishHelp, EveryEngineTopicLeadsToItsPage)
{
    struct Case {
        const char* page;
        const char* target;   // the page the topic opens
    };
    const Case fixed[] = {
        {"common_be", "auxiliary.html#be"},        {"common_have", "auxiliary.html#have"},
        {"common_can", "modal.html#can"},          {"common_may", "modal.html#may"},
        {"common_must", "modal.html#must"},        {"common_shall", "modal.html#shall"},
        {"common_will", "modal.html#will"},        {"common_reflx_example", "reflexive.html"},
        {"common_pass_example", "passive.html"},   {"idx3", "irregular.html#irregular"},
        {"regular", "regular.html#regular"},       {"rule1", "regular.html#rule1"},
        {"rule6", "regular.html#rule6"},           {"be", "irregular.html#v_be"},
        {"understand", "irregular.html#v_understand"},
    };
    for (bool german : {true, false}) {
        THelpFile file;
        ASSERT_TRUE(file.load(verbtableHelpName(lgEng, german)));
        for (const Case& c : fixed) {
            const int context = funcGetHelpContextEng(QStringLiteral("IDH_eng_") + QLatin1String(c.page));
            ASSERT_NE(context, VerbtableStartContext) << c.page;
            EXPECT_EQ(file.pageForContext(context).toStdString(), c.target) << c.page;
        }
        // Each rule and each model verb has a page of its own; the numbers
        // of the map are those the engine gives.
        int models = 0;
        for (auto it = file.contexts().begin(); it != file.contexts().end(); ++it) {
            const QString anchor = it.value().section(QLatin1Char('#'), 1);
            if (anchor.startsWith(QStringLiteral("v_"))) {
                ++models;
                EXPECT_EQ(funcGetHelpContextEng(QStringLiteral("IDH_eng_") + anchor.mid(2)), it.key()) << anchor.toStdString();
            } else if (anchor.startsWith(QStringLiteral("rule"))) {
                EXPECT_EQ(funcGetHelpContextEng(QStringLiteral("IDH_eng_") + anchor), it.key()) << anchor.toStdString();
            }
        }
        EXPECT_EQ(models, 71);
    }
}
