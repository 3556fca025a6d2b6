// What an import cannot take is said, never passed over: a cell longer than
// the verb-set editor holds refuses the import, naming the row; rows of a
// set after a line beginning with "[" are counted in the outcome's message.
// A set longer than the loader keeps loses nothing: the import writes it back
// as it was, and a save of it from the editor asks first.
#include "statistics/store/cardbox.h"
#include "appcore/settings.h"
#include "appcore/trainingdata.h"
#include "appcore/verbfile.h"
#include "appcore/verbset.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/uitext.h"
#include "tests/support/testenv.h"
#include "verbfiles/core/dataexchange.h"
#include "verbfiles/core/verbsetwriter.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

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
        setUiGerman(false);
        procSetLanguageTexts();
        setMotherLanguage(lgEng);
        setTrainingLanguage(lgGer);
        env.writeBytes("data/flexoro/verbs.ini", Verbs);
        setVerbFilePath(env.dataDir() + "/verbs.ini");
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
        procLoadVerbset(cardBox, verbs, verbsetNames()[s], false);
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
    setUiGerman(true);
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
        setUiGerman(c.german);
        procSetLanguageTexts();
        env.writeBytes("data/flexoro/verbs.ini", Verbs);
        boxes.clear();
        EXPECT_EQ(import(c.file, TImportMode::Replace), TImportOutcome::Stored);
        EXPECT_EQ(boxes.last(), QString::fromUtf8(c.message));
        EXPECT_EQ(set(0), c.set1);
        EXPECT_EQ(set(1), c.set2);
    }
}

namespace {
// A verb file whose set 1 has `rows` rows (unevenly spaced, with a blank
// line among them) in the column order of codes, and set 2 one row.
QByteArray longSetFile(int rows, const QStringList& codes)
{
    QByteArray out = "[Options]\r\n";
    for (int n = 0; n < 8; ++n) out += "Lang" + QByteArray::number(n + 1) + " = " + codes[n].toLatin1() + "\r\n";
    out += "\r\n[Verbset_1]\r\n";
    for (int i = 1; i <= rows; ++i) {
        // German in the column of "de", English in the column of "en".
        QList<QByteArray> cells(8);
        cells[codes.indexOf("de")] = "gehen" + QByteArray::number(i);
        cells[codes.indexOf("en")] = "go" + QByteArray::number(i);
        out += cells.join(i % 2 ? " = " : "=") + "\r\n";
        if (i == 10) out += "\r\n";
    }
    return out + "\r\n[Verbset_2]\r\nmachen = maken = make\r\n";
}
const QStringList Canonical = {"de", "du", "en", "fr", "it", "po", "sp", "lt"};
} // namespace

TEST_F(ImportLimits, ASetTheImportLeavesAloneKeepsEveryRow)
{
    for (const QStringList& codes : {Canonical, QStringList{"en", "du", "de", "fr", "it", "po", "sp", "lt"}}) {
        SCOPED_TRACE(codes.join(' ').toStdString());
        const QByteArray old = longSetFile(5000, codes);
        env.writeBytes("data/flexoro/verbs.ini", old);
        for (TImportMode mode : {TImportMode::Append, TImportMode::Compare, TImportMode::Replace}) {
            env.writeBytes("data/flexoro/verbs.ini", old);
            EXPECT_EQ(import("Lang1 = de\n[Verbset_2]\nkommen\n", mode), TImportOutcome::Stored);
            QStringList before, after;
            ASSERT_TRUE(readTextLines(env.dataDir() + "/verbs.ini", after).ok());
            before = splitTextLines(QString::fromLatin1(old));
            const QStringList set1 = verbsetLinesOf(after, 0);
            ASSERT_EQ(set1.size(), 5001);   // 5000 rows and the blank line after the 10th
            EXPECT_EQ(parseVerbFile(after, 0).totalRows, 5000);
            if (codes == Canonical) {
                EXPECT_EQ(set1, verbsetLinesOf(before, 0));   // line for line
            } else {
                // Moved into the columns the written file names.
                const auto last = verbRowCells(set1.last());
                EXPECT_EQ(last[0], "gehen5000");
                EXPECT_EQ(last[2], "go5000");
            }
            EXPECT_EQ(set(1).contains("kommen"), true);
        }
    }
}

TEST_F(ImportLimits, SavingASetLongerThanTheEditorHoldsAsksFirst)
{
    const QByteArray old = longSetFile(1500, Canonical);
    for (bool german : {false, true}) {
        setUiGerman(german);
        procSetLanguageTexts();
        env.writeBytes("data/flexoro/verbs.ini", old);
        procLoadVerbset(cardBox, verbs, verbsetNames()[0], false);
        QList<TVerbRow> rows;
        for (int i = 0; i < verbs.VerbRowCount; ++i) {
            TVerbRow row;
            for (int l = 0; l < LanguageCount; ++l) row[l] = verbs.VerbLists[l][i];
            rows << row;
        }
        ASSERT_EQ(rows.size(), MaxVerbRows);
        rows[0][lgGer] = "laufen";
        boxes.clear();
        boxes.answer(MsgResult::No);
        EXPECT_FALSE(funcWriteVerbset(0, rows));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.shown().back().buttons, mbYesNo);
        EXPECT_EQ(boxes.last(),
                  german ? QString::fromUtf8("Verbset 'Verbset 1' enthält in der Datei 1500 Zeilen; geladen und bearbeitet "
                                             "wurden nur die ersten 1000.\rBeim Speichern gehen die Zeilen über 1000 "
                                             "verloren.\r\rTrotzdem speichern?")
                         : QString("Verbset 'verbset 1' holds 1500 rows in the file; only the first 1000 were loaded and "
                                   "edited.\rSaving loses the rows above 1000.\r\rSave anyway?"));
        EXPECT_EQ(env.readBytes("data/flexoro/verbs.ini"), old);
        boxes.answer(MsgResult::Yes);
        EXPECT_TRUE(funcWriteVerbset(0, rows));
        EXPECT_EQ(set(0).size(), MaxVerbRows);
        EXPECT_EQ(set(0).first(), "laufen");
    }
}

namespace {
// How often each German verb stands in set 1 of the verb file on disk, and
// how many rows the set holds.
QHash<QString, int> germanRowsOnDisk(const QString& path, int* total)
{
    QStringList lines;
    readTextLines(path, lines);
    QHash<QString, int> seen;
    *total = 0;
    for (const QString& line : verbsetLinesOf(lines, 0)) {
        if (line.trimmed().isEmpty()) continue;
        ++*total;
        ++seen[verbRowCells(line)[0]];
    }
    return seen;
}
} // namespace

// An import into a set longer than the editor holds works on all of its
// rows: a row it matches may lie beyond the 1000th, the rows it does not
// touch stay, and a set that would grow is refused before anything is
// written, naming the set and its length.
TEST_F(ImportLimits, AnImportIntoASetLongerThanTheEditorHoldsKeepsEveryRow)
{
    const QByteArray old = longSetFile(5000, Canonical);
    const QString verbFile = env.dataDir() + "/verbs.ini";
    const QString alreadyIncluded = "The import-data are already included in Flexoro's data.\r\rCurrent Flexoro-verbfile: \r" +
                                    funcShortenPath(verbFile) + "\r\rCurrent import-file: \r" +
                                    funcShortenPath(env.path("import.ini")) + "\r\rThe data-import has not been done.";
    const QString mayNotGrow = "Import of training-verbsets:\rVerbset 'verbset 1' holds 5000 rows in the file, more than "
                               "the 1000 the verbset editor holds; it may not grow any further.\r\r"
                               "The data-import has not been done.";
    struct Case {
        TImportMode mode;
        const char* file;
        TImportOutcome outcome;
        QString message;
    };
    const Case cases[] = {
        // A row with German only matches a row that also holds English: the set holds it already.
        {TImportMode::Compare, "Lang1 = de\n[Verbset_1]\ngehen1\n", TImportOutcome::NothingNew, alreadyIncluded},
        {TImportMode::Compare, "Lang1 = de\n[Verbset_1]\ngehen4000\n", TImportOutcome::NothingNew, alreadyIncluded},
        // The set is ticked but brings no row: its rows stay.
        {TImportMode::Append, "Lang1 = de\n[Verbset_1]\n[Verbset_2]\nkommen\n", TImportOutcome::Stored,
         "Training-verbset-data have been imported successfully."},
        // A new row would make the set longer still.
        {TImportMode::Compare, "Lang1 = de\n[Verbset_1]\nneu\n", TImportOutcome::Refused, mayNotGrow},
        {TImportMode::Append, "Lang1 = de\n[Verbset_1]\nneu\n", TImportOutcome::Refused, mayNotGrow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        env.writeBytes("data/flexoro/verbs.ini", old);
        QFile::remove(env.dataDir() + "/verbs.sav");
        boxes.clear();
        EXPECT_EQ(import(c.file, c.mode), c.outcome);
        // One message: the loader's warning that rows above 1000 are not kept does not apply.
        EXPECT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last(), c.message);
        if (c.outcome == TImportOutcome::Stored) {
            EXPECT_EQ(env.readBytes("data/flexoro/verbs.sav"), old);
        } else {
            EXPECT_EQ(env.readBytes("data/flexoro/verbs.ini"), old);
            EXPECT_FALSE(QFile::exists(env.dataDir() + "/verbs.sav"));
        }
        int total = 0;
        const QHash<QString, int> rows = germanRowsOnDisk(verbFile, &total);
        EXPECT_EQ(total, 5000);
        for (int i = 1; i <= 5000; ++i) ASSERT_EQ(rows.value(QString("gehen%1").arg(i)), 1) << i;
        EXPECT_EQ(set(0).first(), "gehen1");
    }
    // The German refusal; a set of 1000 rows or fewer is refused with the limit of the import.
    setUiGerman(true);
    procSetLanguageTexts();
    for (const auto& [rows, message] :
         {std::pair{5000, "Training-Verbsets importieren:\rVerbset 'Verbset 1' enthält in der Datei 5000 Zeilen, mehr "
                          "als die 1000, die der Verbset-Editor fasst; es darf nicht weiter wachsen.\r\r"
                          "Datenimport wurde nicht durchgeführt."},
          {1000, "Training-Verbsets importieren:\rVerbset 'Verbset 1' hätte nach dem Import mehr als 1000 Verben.\r\r"
                 "Datenimport wurde nicht durchgeführt."}}) {
        env.writeBytes("data/flexoro/verbs.ini", longSetFile(rows, Canonical));
        boxes.clear();
        EXPECT_EQ(import("Lang1 = de\n[Verbset_1]\nneu\n", TImportMode::Append), TImportOutcome::Refused);
        EXPECT_EQ(boxes.last(), QString::fromUtf8(message));
    }
}

// The backup an import writes never replaces one that holds rows the verb
// file no longer has: that one is kept under a numbered name, and the
// import's message says where.
TEST_F(ImportLimits, ABackupHoldingRowsTheFileNoLongerHasIsKept)
{
    const QByteArray old = longSetFile(5000, Canonical);
    env.writeBytes("data/flexoro/verbs.ini", old);
    const QString dir = env.dataDir();
    // Replace: set 1 holds one row now; the backup has the 5000.
    EXPECT_EQ(import("Lang1 = de\n[Verbset_1]\nlaufen\n", TImportMode::Replace), TImportOutcome::Stored);
    EXPECT_EQ(env.readBytes("data/flexoro/verbs.sav"), old);
    const QByteArray replaced = env.readBytes("data/flexoro/verbs.ini");
    for (bool german : {false, true}) {
        setUiGerman(german);
        procSetLanguageTexts();
        boxes.clear();
        EXPECT_EQ(import(german ? "Lang1 = de\n[Verbset_2]\nsehen\n" : "Lang1 = de\n[Verbset_2]\nkommen\n", TImportMode::Compare),
                  TImportOutcome::Stored);
        if (!german) {
            EXPECT_EQ(env.readBytes("data/flexoro/verbs.1.sav"), old);
            EXPECT_EQ(env.readBytes("data/flexoro/verbs.sav"), replaced);
            EXPECT_EQ(boxes.last(), "Training-verbset-data have been imported successfully.\r\rThe earlier backup holds "
                                    "data that the file no longer holds; it has been kept as\r" +
                                        funcShortenPath(dir + "/verbs.1.sav"));
        } else {
            // The backup held nothing the file lacks: it is replaced, and no other name is taken.
            EXPECT_EQ(boxes.last(), "Training-Verbset-Daten wurden erfolgreich importiert.");
            EXPECT_FALSE(QFile::exists(dir + "/verbs.2.sav"));
            EXPECT_EQ(env.readBytes("data/flexoro/verbs.1.sav"), old);
        }
    }
    // A file of another kind under the backup's name is kept too.
    env.writeBytes("data/flexoro/verbs.sav", "my own notes\r\n");
    EXPECT_EQ(import("Lang1 = de\n[Verbset_2]\nessen\n", TImportMode::Compare), TImportOutcome::Stored);
    EXPECT_EQ(env.readBytes("data/flexoro/verbs.2.sav"), "my own notes\r\n");
    // A backup that is a link: the bytes it leads to are kept, as a copy.
    env.writeBytes("data/flexoro/notes.txt", "linked notes\r\n");
    QFile::remove(dir + "/verbs.sav");
    ASSERT_TRUE(QFile::link(dir + "/notes.txt", dir + "/verbs.sav"));
    EXPECT_EQ(import("Lang1 = de\n[Verbset_2]\ntrinken\n", TImportMode::Compare), TImportOutcome::Stored);
    EXPECT_EQ(env.readBytes("data/flexoro/verbs.3.sav"), "linked notes\r\n");
    EXPECT_FALSE(QFileInfo(dir + "/verbs.3.sav").isSymLink());
}

// Every line an import does not write stays where it was: sections the
// program does not know, comments, lines before the options and after the
// codes. The editor's save keeps the sections the same way.
TEST_F(ImportLimits, AnImportKeepsTheSectionsAndCommentsItDoesNotWrite)
{
    const QString verbFile = "// my verb file\r\n[Options]\r\nLang1 = de\r\nLang2 = du\r\nLang3 = en\r\nLang4 = fr\r\n"
                             "Lang5 = it\r\nLang6 = po\r\nLang7 = sp\r\nLang8 = lt\r\n// columns as shipped\r\n\r\n"
                             "[Verbset_1]\r\nmachen = maken = make\r\n\r\n"
                             "[MyNotes]\r\n// my own comment\r\nnote = keep me\r\n\r\n"
                             "[Verbset_2]\r\nsehen = zien = see\r\n";
    const QStringList head = {"// my verb file", "[Options]", "Lang1 = de", "Lang2 = du", "Lang3 = en", "Lang4 = fr",
                              "Lang5 = it", "Lang6 = po", "Lang7 = sp", "Lang8 = lt", "// columns as shipped", "",
                              "[Verbset_1]", "machen = maken = make", "", "[MyNotes]", "// my own comment",
                              "note = keep me", "", "[Verbset_2]"};
    const QString see = "sehen = zien = see";   // kept as the file spells it
    const QString come = verbRowLine({"kommen", "", "", "", "", "", "", ""}, canonicalCodes());
    const struct {
        TImportMode mode;
        QStringList set2;
    } cases[] = {{TImportMode::Compare, {come, see}}, {TImportMode::Append, {see, come}}, {TImportMode::Replace, {come}}};
    for (const auto& c : cases) {
        env.writeFile("data/flexoro/verbs.ini", verbFile);
        ASSERT_EQ(import("Lang1 = de\n[Verbset_2]\nkommen\n", c.mode), TImportOutcome::Stored);
        QStringList lines;
        ASSERT_TRUE(readTextLines(env.dataDir() + "/verbs.ini", lines).ok());
        QStringList want = head + c.set2 + QStringList{""};
        // The seven sets the file lacks join its end, empty.
        for (int s = 2; s < 9; ++s) want << "[" + verbsetSectionNames()[s] + "]" << "";
        EXPECT_EQ(lines, want) << int(c.mode);
    }
    // The editor's save of a set keeps them too.
    env.writeFile("data/flexoro/verbs.ini", verbFile);
    QList<TVerbRow> rows(1);
    rows[0][lgGer] = "gehen";
    ASSERT_TRUE(funcWriteVerbset(0, rows));
    QStringList lines;
    readTextLines(env.dataDir() + "/verbs.ini", lines);
    const int at = int(lines.indexOf("[MyNotes]"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines.mid(at, 4), head.mid(15, 4));
}

namespace {
// A verb file spelt by hand: rows not lined up, a blank line among them,
// and only two of the nine sets.
const char* const HandMade = "[Options]\r\nLang1 = de\r\nLang2 = du\r\nLang3 = en\r\nLang4 = fr\r\nLang5 = it\r\n"
                             "Lang6 = po\r\nLang7 = sp\r\nLang8 = lt\r\n\r\n[Verbset_1]\r\nmachen=maken=make\r\n\r\n"
                             "gehen   = gaan =go\r\n\r\n[Verbset_2]\r\nsehen = zien = see\r\n";
} // namespace

// An import that would change nothing writes nothing, in any mode, and says
// that the data are there already.
TEST_F(ImportLimits, AnImportThatChangesNothingWritesNothing)
{
    const struct {
        TImportMode mode;
        const char* file;
    } cases[] = {
        // The row is there, with more languages than the import carries.
        {TImportMode::Compare, "Lang1 = de\n[Verbset_1]\ngehen\n"},
        {TImportMode::Compare, "Lang1 = de\nLang2 = du\nLang3 = en\n[Verbset_1]\nmachen = maken = make\n"},
        // No row to append; the same rows in place of the set's.
        {TImportMode::Append, "Lang1 = de\n[Verbset_1]\n"},
        {TImportMode::Replace, "Lang1 = de\nLang2 = du\nLang3 = en\n[Verbset_1]\nmachen = maken = make\ngehen = gaan = go\n"},
    };
    const QString verbFile = env.dataDir() + "/verbs.ini";
    for (bool german : {false, true}) {
        setUiGerman(german);
        procSetLanguageTexts();
        const QString message =
            german ? "Import-Daten sind bereits in Flexoro-Daten enthalten.\r\rAktuelle Flexoro-Verbdatei: \r" +
                         funcShortenPath(verbFile) + "\r\rAktuelle Importdatei: \r" + funcShortenPath(env.path("import.ini")) +
                         QString::fromUtf8("\r\rDatenimport wurde nicht durchgeführt.")
                   : "The import-data are already included in Flexoro's data.\r\rCurrent Flexoro-verbfile: \r" +
                         funcShortenPath(verbFile) + "\r\rCurrent import-file: \r" + funcShortenPath(env.path("import.ini")) +
                         "\r\rThe data-import has not been done.";
        for (const auto& c : cases) {
            SCOPED_TRACE(c.file);
            env.writeBytes("data/flexoro/verbs.ini", HandMade);
            boxes.clear();
            EXPECT_EQ(import(c.file, c.mode), TImportOutcome::NothingNew);
            EXPECT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last(), message);
            EXPECT_EQ(boxes.shown().back().type, MsgType::Warning);
            EXPECT_EQ(env.readBytes("data/flexoro/verbs.ini"), HandMade);
            EXPECT_FALSE(QFile::exists(env.dataDir() + "/verbs.sav"));
        }
    }
}

// An import that changes a set keeps the rows it does not change as they
// stood, spelling, blank lines and order; only the new rows are written in
// the columns of the canonical layout.
TEST_F(ImportLimits, AnImportKeepsTheRowsItDoesNotChangeAsTheyStood)
{
    const QString file = "Lang1 = de\nLang2 = en\n[Verbset_1]\ngehen = go\nlaufen = run\n";
    const QString run = verbRowLine({"laufen", "", "run", "", "", "", "", ""}, canonicalCodes());
    const QStringList head = {"[Options]", "Lang1 = de", "Lang2 = du", "Lang3 = en", "Lang4 = fr", "Lang5 = it",
                              "Lang6 = po", "Lang7 = sp", "Lang8 = lt", "", "[Verbset_1]"};
    QStringList tail = {"", "[Verbset_2]", "sehen = zien = see"};
    for (int s = 2; s < 9; ++s) tail << "" << "[" + verbsetSectionNames()[s] + "]";
    tail << "";
    const struct {
        TImportMode mode;
        QStringList set1;
    } cases[] = {
        // The new row comes first; "gehen" is there already and stays where it was.
        {TImportMode::Compare, {run, "machen=maken=make", "", "gehen   = gaan =go"}},
        {TImportMode::Append,
         {"machen=maken=make", "", "gehen   = gaan =go", verbRowLine({"gehen", "", "go", "", "", "", "", ""}, canonicalCodes()),
          run}},
    };
    for (const auto& c : cases) {
        env.writeBytes("data/flexoro/verbs.ini", HandMade);
        ASSERT_EQ(import(file, c.mode), TImportOutcome::Stored);
        EXPECT_EQ(env.readBytes("data/flexoro/verbs.ini"), cp1252::encode((head + c.set1 + tail).join("\r\n") + "\r\n"))
            << int(c.mode);
        EXPECT_EQ(env.readBytes("data/flexoro/verbs.sav"), HandMade);
    }
}

// An export writes every row of a set, also those beyond the 1000 the
// editor holds, and the import reads them all back. A verb file that cannot
// be read gives no export: it is said, naming the file.
TEST_F(ImportLimits, AnExportWritesEveryRowOfALongSet)
{
    const QByteArray old = longSetFile(5000, Canonical);
    env.writeBytes("data/flexoro/verbs.ini", old);
    std::array<bool, LanguageCount> langs{};
    langs[lgGer] = langs[lgEng] = true;
    for (int setIndex : {-1, 0}) {
        boxes.clear();
        const QStringList lines = exportVerbsetLines(cardBox, verbs, setIndex, langs);
        EXPECT_EQ(boxes.count(), 0);   // no word of rows left out: none are
        const QStringList set1 = verbsetLinesOf(lines, 0);
        ASSERT_EQ(set1.size(), 5000) << setIndex;
        EXPECT_EQ(set1.last(), "gehen5000          = go5000");
    }
    // The import reads every row back: the German of the set takes the place of the set.
    langs[lgEng] = false;
    EXPECT_EQ(import(exportVerbsetLines(cardBox, verbs, 0, langs).join('\n'), TImportMode::Replace), TImportOutcome::Stored);
    int total = 0;
    const QHash<QString, int> rows = germanRowsOnDisk(env.dataDir() + "/verbs.ini", &total);
    EXPECT_EQ(total, 5000);
    EXPECT_EQ(rows.value("gehen4321"), 1);
    QStringList lines;
    readTextLines(env.dataDir() + "/verbs.ini", lines);
    EXPECT_EQ(verbsetLinesOf(lines, 0).last(), verbRowLine({"gehen5000", "", "", "", "", "", "", ""}, canonicalCodes()));

    for (bool german : {false, true}) {
        setUiGerman(german);
        QFile::remove(env.dataDir() + "/verbs.ini");
        boxes.clear();
        EXPECT_EQ(exportVerbsetLines(cardBox, verbs, -1, langs), QStringList());
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.shown().back().type, MsgType::Error);
        EXPECT_TRUE(boxes.last().contains(funcShortenPath(env.dataDir() + "/verbs.ini")));
        EXPECT_TRUE(boxes.last().endsWith(german ? QString::fromUtf8("\r\rTraining-Verbsets können nicht exportiert werden!")
                                                 : "\r\rTraining-verbsets cannot be exported!"))
            << boxes.last().toStdString();
    }
}

// A backup that cannot be written (a full disk) stops the import before the
// verb file is touched, and the message says so.
TEST_F(ImportLimits, ABackupThatCannotBeWrittenSaysNothingWasImported)
{
    const QString reason = QString::fromLocal8Bit(::strerror(EFBIG));
    for (bool german : {false, true}) {
        setUiGerman(german);
        procSetLanguageTexts();
        env.writeBytes("data/flexoro/verbs.ini", HandMade);
        // Below the verb file's size: its backup is the first file written.
        const QStringList shown =
            messagesUnderLimit(100, [&] { import("Lang1 = de\n[Verbset_1]\nlaufen\n", TImportMode::Compare); });
        ASSERT_EQ(shown.size(), 1) << shown.join('|').toStdString();
        const QString sav = funcShortenPath(env.dataDir() + "/verbs.sav");
        EXPECT_EQ(shown[0], german ? QString::fromUtf8("Die Datei \r%1\rkonnte nicht gespeichert werden.\r\r%2\r\r"
                                                       "Daten konnten nicht importiert werden!")
                                         .arg(sav, reason)
                                   : QString("The file \r%1\rcouldn't be stored.\r\r%2\r\rData couldn't be imported!").arg(sav, reason));
        EXPECT_EQ(env.readBytes("data/flexoro/verbs.ini"), HandMade);
        EXPECT_FALSE(QFile::exists(env.dataDir() + "/verbs.sav"));
    }
}
