// The Italian verb-table help: every context the engine names opens a page
// of its own in both UI languages, and the verbs of every pattern reach it.
#include "appcore/helpfiles.h"
#include "appcore/patterntopic.h"
#include "engines/italian.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "platform/paths.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class ItalianHelp : public ::testing::Test {
protected:
    void SetUp() override
    {
        setHelpDirectory(TestEnv::sourceDir() + QStringLiteral("/help"));
        QFile::copy(TestEnv::sourceDir() + QStringLiteral("/data/flexoro_settings.ita"),
                    env.dataDir() + QStringLiteral("/flexoro_settings.ita"));
        procInitTablesIta();
        procLoadSettingsIta();
    }
    void TearDown() override { setHelpDirectory(QString()); }
    TestEnv env;
};

} // namespace

TEST_F(ItalianHelp, EveryTopicHasItsOwnPage)
{
    for (bool german : {true, false}) {
        SCOPED_TRACE(german ? "German UI" : "English UI");
        THelpFile file;
        ASSERT_TRUE(file.load(verbtableHelpName(lgIta, german)));
        int named = 0;
        for (auto it = file.contexts().begin(); it != file.contexts().end(); ++it) {
            const QString anchor = it.value().section(QLatin1Char('#'), 1);
            if (anchor.isEmpty()) continue;
            ++named;
            EXPECT_EQ(funcGetHelpContextIta(QStringLiteral("IDH_ita_") + anchor), it.key()) << anchor.toStdString();
        }
        EXPECT_EQ(named, 4 + 26 + 80);   // groups, ending patterns, verbs and families
        EXPECT_EQ(file.pageForContext(1007), QStringLiteral("reflexive.html"));
        EXPECT_EQ(file.pageForContext(1009), QStringLiteral("passive.html"));

        // From a verb to its page.
        const std::pair<const char*, const char*> verbs[] = {
            {"parlare", "groups.html#are"},        {"capire", "groups.html#ire2"},
            {"cercare", "patterns.html#care"},     {"studiare", "patterns.html#iare1"},
            {"prendere", "patterns.html#endere"},  {"esigere", "patterns.html#igere"},
            {"sconfiggere", "patterns.html#figgere"}, {"piacere", "patterns.html#acere"},
            {"riempire", "patterns.html#empire"},  {"andare", "verbs.html#andare"},
            {"rifare", "verbs.html#fare"},         {"maledire", "verbs.html#benedire"},
            {"comporre", "verbs.html#porre"},      {"costringere", "verbs.html#stringere"},
            {"riandare", "verbs.html#andare"},     {"rivolere", "verbs.html#volere"},
            {"riavere", "verbs.html#avere"},       {"riessere", "verbs.html#essere"},
            {"malfare", "verbs.html#fare"},        {"ascondere", "verbs.html#nascondere"},
            {"vigere", "groups.html#ere"},         {"tangere", "patterns.html#gere"},
            {"lavarsi", "reflexive.html"},         {"andarsene", "reflexive.html"}};
        for (const auto& [verb, page] : verbs) {
            const QString topic = funcGetPatternTopic(lgIta, QString::fromUtf8(verb), vcActive);
            EXPECT_EQ(file.pageForContext(funcGetHelpContextIta(topic)), QString::fromUtf8(page)) << verb;
        }
    }
}
