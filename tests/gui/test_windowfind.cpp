/*
 * Looks up open windows by title, first with a given beginning and then with the verb-table title
 * of a language, where the VerbtableExists flag must also be set.
 */
#include "appcore/common.h"
#include "guikit/windowfind.h"
#include "tests/support/testenv.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(WindowFind, FindsAVisibleWindowByTheBeginningOfItsTitle)
{
    setUiGerman(false);
    procSetLanguageTexts();
    QWidget help, other, hidden;
    help.setWindowTitle(QStringLiteral("Flexoro, Verb table, German"));
    other.setWindowTitle(QStringLiteral("flexoro, verb table, german"));
    hidden.setWindowTitle(QStringLiteral("Flexoro, Verb table, Latin"));
    help.show();
    other.show();

    EXPECT_EQ(funcFindWindowByTitle(QStringLiteral("Flexoro, Verb")), &help);   // case-sensitive
    EXPECT_EQ(funcFindWindowByTitle(QString()), nullptr);
    EXPECT_EQ(funcFindWindowByTitle(QStringLiteral("Flexoro, Verb table, Latin")), nullptr);   // not shown

    // With every flag set, the Dutch lookup can only fail because no Dutch table window is open.
    VerbtableExists.fill(true);
    EXPECT_EQ(funcFindVerbtableWindow(nullptr, lgGer), &help);
    EXPECT_EQ(funcFindVerbtableWindow(nullptr, lgDut), nullptr);
    EXPECT_EQ(funcFindVerbtableWindow(nullptr, NoLanguage), nullptr);
    VerbtableExists[lgGer] = false;   // help not installed: never found
    EXPECT_EQ(funcFindVerbtableWindow(nullptr, lgGer), nullptr);
    // The flags outlive this test, so they are cleared for later ones.
    VerbtableExists.fill(false);
}
