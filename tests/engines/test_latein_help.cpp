// The Latin verb-table help answers every topic the Latin engine can name,
// in both user-interface languages.
#include "appcore/helpfiles.h"
#include "engines/latein.h"
#include "platform/paths.h"
#include "tests/support/testenv.h"

#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>

// Builds the list of topic names once, then follows each through both language versions of the
// help: name to context number, number to page, page to a file on disk. The ASSERTs stop at the
// first broken link, since the later steps need its result.
TEST(LatinHelp, EveryTopicLeadsToAPage)
{
    setHelpDirectory(TestEnv::sourceDir() + QStringLiteral("/help"));
    QStringList pages = {QStringLiteral("common_5")};
    QStringList patterns = {QStringLiteral("regular_are"), QStringLiteral("regular_ere"), QStringLiteral("regular_shortvoc"),
                            QStringLiteral("regular_cons"), QStringLiteral("regular_ire")};
    // Runs before latinData() is read, because the loop below takes its verbs from compoundBases.
    // The three verbs it skips are named one by one further down, where esse and ire have no
    // numbered pages.
    procInitTablesLat();
    for (const QString& base : latinData().compoundBases)
        if (base != QLatin1String("esse") && base != QLatin1String("ferre") && base != QLatin1String("ire")) patterns << base;
    // Five regular patterns plus 40 bases; a base added to or dropped from the engine's table
    // stops the test here until the number is adjusted.
    ASSERT_EQ(patterns.size(), 45);
    // Each pattern has two pages, so regular_are gives regular_are1 and regular_are2, 90 names in
    // all.
    for (const QString& p : patterns) pages << p + QLatin1Char('1') << p + QLatin1Char('2');
    for (const char* p : {"esse", "ferre1", "ferre2", "fieri", "ire", "malle", "nolle", "odisse", "posse", "prodesse",
                          "velle", "hortari", "vereri", "aggredi", "elabi", "moliri", "audere", "solere", "fidere",
                          "reverti", "list_are", "list_ere", "list_shortvoc", "list_cons", "list_ire", "list_esse",
                          "list_ferre", "list_ire2"})
        pages << QString::fromLatin1(p);
    for (bool german : {true, false}) {
        THelpFile file;
        ASSERT_TRUE(file.load(verbtableHelpName(lgLat, german)));
        for (const QString& p : pages) {
            const int context = funcGetHelpContextLat(QStringLiteral("IDH_lat_") + p);
            // Checked before the page lookup, so that a topic answered with 1000 fails even if
            // that number has a page.
            ASSERT_NE(context, 1000) << p.toStdString();
            const QString page = file.pageForContext(context);
            ASSERT_FALSE(page.isEmpty()) << p.toStdString();
            EXPECT_TRUE(QFileInfo(file.pagePath(page)).isFile()) << p.toStdString();
        }
    }
    setHelpDirectory(QString());
}
