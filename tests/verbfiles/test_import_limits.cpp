// What an import cannot take is said, never passed over: a cell longer than
// the verb-set editor holds refuses the import, naming the row; rows of a
// set after a line beginning with "[" are counted in the outcome's message.
#include "app/core/common.h"
#include "app/core/trainingdata.h"
#include "platform/textfile.h"
#include "tests/support/testenv.h"
#include "verbfiles/core/dataexchange.h"
#include "verbfiles/core/verbsetwriter.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const char* const Verbs = "[Options]\r\nLang1 = de\r\nLang2 = du\r\nLang3 = en\r\nLang4 = fr\r\nLang5 = it\r\n"
                          "Lang6 = po\r\nLang7 = sp\r\nLang8 = lt\r\n\r\n[Verbset_1]\r\n"
                          "machen = maken = make\r\n\r\n";

class ImportLimits : public ::testing::Test {
protected:
    // The card box the test works on.
    TCardBox cardBox;
    TVerbSet verbs;
    void SetUp() override
    {
        RegistryVersionKey = "Flexoro 2.6";
        UiGerman = false;
        procSetLanguageTexts();
        MotherLanguage = lgEng;
        TrainingLanguage = lgGer;
        env.writeBytes("data/flexoro/verbs.ini", Verbs);
        VerbFilePath = env.dataDir() + "/verbs.ini";
    }
    TImportOutcome import(const QString& text, TImportMode mode)
    {
        TImportData d;
        d.lines = splitTextLines(text);
        d.filePath = env.path("import.ini");
        EXPECT_TRUE(d.recognise(nullptr));
        return d.runImport(cardBox, verbs, mode);
    }
    QStringList set(int s)
    {
        procLoadVerbset(cardBox, verbs, VerbsetNames[s], false);
        return verbs.VerbLists[lgGer];
    }
    TestEnv env;
    MessageRecorder boxes;
};

} // namespace

TEST_F(ImportLimits, ACellLongerThanTheEditorHoldsRefusesTheImport)
{
    const QString tooLong(MaxVerbCellLength + 1, QLatin1Char('x'));
    const QString file = "Lang1 = de\nLang2 = en\n[Verbset_1]\ngehen = go\nlaufen = " + tooLong + "\n";
    // The row is the one the set would have: after the current row when it is kept first.
    for (auto [mode, row] : {std::pair{TImportMode::Compare, 2}, {TImportMode::Append, 3}, {TImportMode::Replace, 2}}) {
        boxes.clear();
        EXPECT_EQ(import(file, mode), TImportOutcome::Refused);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last(), QString("The file has not been saved.\r\rVerbset 'verbset 1', row %1:\r"
                                        "The entry \"%2...\" is 32768 characters long; a cell of the verbset editor "
                                        "holds at most 32767 characters.")
                                    .arg(row)
                                    .arg(QString(40, QLatin1Char('x'))));
        EXPECT_EQ(env.readBytes("data/flexoro/verbs.ini"), Verbs);
        EXPECT_FALSE(QFile::exists(env.dataDir() + "/verbs.sav"));
    }
    // As long as the editor holds: taken.
    EXPECT_EQ(import("Lang1 = de\n[Verbset_1]\n" + QString(MaxVerbCellLength, QLatin1Char('y')) + "\n", TImportMode::Replace),
              TImportOutcome::Stored);
    EXPECT_EQ(set(0).value(0).size(), MaxVerbCellLength);

    // The verb-set editor's own save refuses such a cell as well.
    UiGerman = true;
    procSetLanguageTexts();
    boxes.clear();
    QList<TVerbRow> rows(1);
    rows[0][lgGer] = tooLong;
    EXPECT_FALSE(funcWriteVerbset(0, rows));
    EXPECT_TRUE(boxes.last().startsWith("Die Datei wurde nicht gespeichert.\r\rVerbset 'Verbset 1', Zeile 1:\r"
                                        "Der Eintrag \"xxxx"));
    EXPECT_TRUE(boxes.last().endsWith("...\" ist 32768 Zeichen lang; eine Zelle des Verbset-Editors fasst höchstens "
                                      "32767 Zeichen."));
}

TEST_F(ImportLimits, RowsAfterALineBeginningWithABracketAreCountedNotDropped)
{
    struct Case {
        bool german;
        const char* file;
        QStringList set1, set2;   // Verbset 1 and 2 afterwards
        const char* message;    // the outcome's message
    };
    const Case cases[] = {
        {false, "Lang1 = de\nLang2 = en\n[Verbset_1]\ngehen = go\n[sic] laufen = run\nsehen = see\n\nessen = eat\n"
                "[Verbset_2]\nkommen = come\n",
         {"gehen"}, {"kommen"},
         "Training-verbset-data have been imported successfully.\r\rVerbset 'verbset 1': rows taken: 1. Line 5 of the "
         "import-file begins with \"[\" and so ends the verbset; rows not taken from there on: 3."},
        {true, "Lang1 = de\n[Verbset_1]\ngehen\n[ ] sehen\n",
         {"gehen"}, {},
         "Training-Verbset-Daten wurden erfolgreich importiert.\r\rVerbset 'Verbset 1': übernommene Zeilen: 1. Zeile 4 "
         "der Importdatei beginnt mit \"[\" und beendet damit das Verbset; ab dort nicht übernommene Zeilen: 1."},
        // A set that ends at a section header has lost nothing.
        {false, "Lang1 = de\n[Verbset_1]\ngehen\nsehen\n[Notes]\nwhatever\n",
         {"gehen", "sehen"}, {},
         "Training-verbset-data have been imported successfully."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        UiGerman = c.german;
        procSetLanguageTexts();
        env.writeBytes("data/flexoro/verbs.ini", Verbs);
        boxes.clear();
        EXPECT_EQ(import(c.file, TImportMode::Replace), TImportOutcome::Stored);
        EXPECT_EQ(boxes.last(), QString::fromUtf8(c.message));
        EXPECT_EQ(set(0), c.set1);
        EXPECT_EQ(set(1), c.set2);
    }
}
