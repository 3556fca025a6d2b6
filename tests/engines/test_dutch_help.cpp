// The Dutch verb-table help answers every topic the Dutch engine can name,
// in both user-interface languages, and a model verb's number leads to the
// row of that verb.
#include "appcore/helpfiles.h"
#include "engines/dutch.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "platform/paths.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// Follows the help links in both directions, once with the German and once with the English help
// file. Topic names are turned into context numbers, those into pages, and each page must exist on
// disk together with its anchor. Then the contexts of the loaded file are walked back to the topic
// names that should produce them. The help directory has to be set before a file is loaded, and it
// is set again at the end because it outlives the test.
TEST(DutchVerbtableHelp, EveryTopicHasAPageInBothLanguages)
{
    setHelpDirectory(TestEnv::sourceDir() + QStringLiteral("/help"));
    QStringList pages = {QStringLiteral("common_pass_example"), QStringLiteral("common_reflx_example"),
                         QStringLiteral("chapter4"), QStringLiteral("regular_en")};
    for (const char* p : {"1", "2a", "2b", "3a", "3b", "4", "5a", "5b", "6", "7", "8", "9", "10a", "10b", "11a", "11b",
                          "12", "13", "14a", "14b", "15", "16", "17"})
        pages << QStringLiteral("exmp") + QLatin1String(p);
    for (const char* p : {"prep1", "prep2", "prepign1", "prepign2", "rlnlong", "rlnshort", "strong", "strongign", "vddt",
                          "vden", "zijheb", "zijn"})
        pages << QStringLiteral("list_") + QLatin1String(p);
    for (bool german : {true, false}) {
        THelpFile file;
        ASSERT_TRUE(file.load(verbtableHelpName(lgDut, german)));
        for (const QString& p : pages) {
            // The lookup takes no language, so one number has to lead to a page in both help
            // files.
            const int context = funcGetHelpContextDut(QStringLiteral("IDH_dut_") + p);
            ASSERT_NE(context, VerbtableStartContext) << p.toStdString();
            const QString page = file.pageForContext(context);
            ASSERT_FALSE(page.isEmpty()) << p.toStdString();
            const QString path = file.pagePath(page);
            ASSERT_TRUE(QFileInfo(path).isFile()) << page.toStdString();
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            // Empty for a page without "#", which then only has to exist as a file;
            // "verbs.html#v_zijn" gives "v_zijn".
            const QString anchor = page.section(QLatin1Char('#'), 1);
            if (!anchor.isEmpty()) {
                EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("<a name=\"%1\">").arg(anchor)))
                    << page.toStdString();
            }
        }
        int modelPages = 0;
        for (auto it = file.contexts().begin(); it != file.contexts().end(); ++it) {
            const QString anchor = it.value().section(QLatin1Char('#'), 1);
            if (!anchor.startsWith(QStringLiteral("v_"))) continue;
            ++modelPages;
            // Dropping "v_" turns "v_zijn" into the topic "IDH_dut_zijn", whose number must be the
            // key this entry is stored under.
            EXPECT_EQ(funcGetHelpContextDut(QStringLiteral("IDH_dut_") + anchor.mid(2)), it.key()) << anchor.toStdString();
        }
        // Without a fixed count the loop above would also pass if no anchor began with "v_".
        EXPECT_EQ(modelPages, 118);
        EXPECT_EQ(file.pageForContext(funcGetHelpContextDut(QStringLiteral("IDH_dut_zijn"))), QStringLiteral("verbs.html#v_zijn"));
    }
    setHelpDirectory(QString());
}
