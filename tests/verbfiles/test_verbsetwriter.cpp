// Writing one verb set back into its verb file: what is rebuilt, what is
// kept byte for byte, and the failures that must leave the file alone.
#include "statistics/store/cardbox.h"
#include "appcore/places.h"
#include "appcore/program.h"
#include "appcore/settings.h"
#include "appcore/trainingdata.h"
#include "appcore/verbfile.h"
#include "appcore/verbset.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/strutil.h"
#include "language/uitexts.h"
#include "platform/registry.h"
#include "platform/uitext.h"
#include "tests/support/testenv.h"
#include "verbfiles/core/verbsetwriter.h"

#include <gtest/gtest.h>

namespace {

// Checks the writer in two ways: on line lists in memory, where build() splits a file's text and
// returns the rebuilt lines, and on real files, where funcWriteVerbset saves and the program's own
// loader reads the result back. row() supplies rows by language, with cells not given left empty,
// and kOptions the usual opening lines. The tests on files set the verb file path before they save
// or load. Two further tests cover the stored column choice and the splitting of pasted text.
TVerbRow row(const char* de, const char* en = "", const char* lt = "")
{
    TVerbRow r;
    r[lgGer] = QString::fromUtf8(de);
    r[lgEng] = QString::fromUtf8(en);
    r[lgLat] = QString::fromUtf8(lt);
    return r;
}

// Nine lines and an empty one, so what follows begins at index 10 after a split; hence the mid(10)
// in the tests.
const QString kOptions = "[Options]\nLang1 = de\nLang2 = du\nLang3 = en\nLang4 = fr\nLang5 = it\nLang6 = po\n"
                         "Lang7 = sp\nLang8 = lt\n\n";

// The set number counts from 0, so 2 stands for [Verbset_3]. A closing line feed in old splits off
// an empty last string, which is part of the input.
QStringList build(const QString& old, int set, const QList<TVerbRow>& rows,
                  const std::array<QString, 8>& codes = canonicalCodes())
{
    return buildVerbsetFile(old.split('\n'), set, rows, codes);
}

// German comes first, English third and Latin eighth, as in the canonical codes. The first cell is
// filled up to 18 characters before its separator, which gives gehen 13 blanks.
QString gehenLine() { return "gehen              =                   = go                =                   =                   =                   =                   = ire"; }

} // namespace

TEST(VerbsetWriter, RowLinePaddingAndLongCells)
{
    EXPECT_EQ(verbRowLine(row("gehen", "go", "ire"), canonicalCodes()), gehenLine());
    const QString longCell = "abcdefghijklmnopqrs";   // 19 characters: not cut, " = " follows
    EXPECT_TRUE(verbRowLine(row(longCell.toUtf8().constData()), canonicalCodes()).startsWith(longCell + " = "));
    // The last cell gets no padding, so the line stops right after the separator.
    EXPECT_TRUE(verbRowLine(row("x"), canonicalCodes()).endsWith(" = "));   // empty Latin cell
}

TEST(VerbsetWriter, ReplacesOnlyTheSetAndKeepsEverythingElse)
{
    const QString old = kOptions + "// my notes\n[Verbset_1]\nalt = old\nalt2\n\n[Meine]\nfrei = text\n\n[Verbset_2]\nx = y\n";
    // The empty second row yields no line, and one empty line closes the set.
    const QStringList out = build(old, 0, {row("gehen", "go", "ire"), TVerbRow{}});
    // The split gives eleven strings; mid drops the eleventh, the empty one after the last line
    // feed.
    const QStringList expected = kOptions.split('\n').mid(0, 10) +
                                 QStringList{"// my notes", "[Verbset_1]", gehenLine(), "", "[Meine]", "frei = text", "",
                                             "[Verbset_2]", "x = y", ""};
    EXPECT_EQ(out, expected);
}

TEST(VerbsetWriter, AppendsAMissingSetAndWritesAnEmptySet)
{
    // The set goes to the end after an added empty line, and no [Verbset_2] is made up to fill the
    // gap.
    EXPECT_EQ(build(kOptions + "[Verbset_1]\na", 2, {row("b")}).mid(10),
              (QStringList{"[Verbset_1]", "a", "", "[Verbset_3]", verbRowLine(row("b"), canonicalCodes()), ""}));
    // Without rows the header and an empty line remain; the old row is gone.
    EXPECT_EQ(build(kOptions + "[Verbset_1]\na\n", 0, {}).mid(10), (QStringList{"[Verbset_1]", ""}));
}

TEST(VerbsetWriter, OlderNamesOtherColumnOrderAndPaddedHeaders)
{
    // The older header keeps its spelling; [Optionen] and SpracheN become the new block.
    std::array<QString, 8> codes = {"en", "de", "du", "fr", "it", "po", "sp", "lt"};
    const QString old = "top line\n[Optionen]\nSprache1=en\nSprache2=de\nSprache3=du\nSprache4=fr\nSprache5=it\n"
                        "Sprache6=po\nSprache7=sp\nSprache8=lt\n\n[eigene 1]\nold\n";
    // Cells follow the codes and not the order of the arguments: with en first, go is written
    // before gehen.
    const QStringList out = build(old, 0, {row("gehen", "go")}, codes);
    EXPECT_EQ(out.value(0), "[Options]");
    EXPECT_EQ(out.value(1), "Lang1 = en");
    EXPECT_EQ(out.value(10), "[eigene 1]");
    EXPECT_TRUE(out.value(11).startsWith(QString("go").leftJustified(18) + " = gehen"));
    EXPECT_FALSE(out.contains("top line"));

    // No empty line after the options and a padded header: nothing is cut
    // short and the set is not written twice.
    const QString tight = "[Options]\nLang1 = de\nLang2 = du\nLang3 = en\nLang4 = fr\nLang5 = it\nLang6 = po\n"
                          "Lang7 = sp\nLang8 = lt\n[Verbset_2]\nkeep = me\n  [Verbset_1]  \nold\n [Verbset_3]\nalso\n";
    const QStringList t = build(tight, 0, {row("neu")});
    // The options now end with an empty line, which moves [Verbset_2] from index 9 to 10. Blanks
    // around a header do not hide it: [Verbset_1] is found and kept as spelt, and the indented
    // [Verbset_3] ends the set.
    EXPECT_EQ(t.mid(10), (QStringList{"[Verbset_2]", "keep = me", "  [Verbset_1]  ", verbRowLine(row("neu"), canonicalCodes()),
                                      "", " [Verbset_3]", "also", ""}));
    // A padded header that went unrecognised would leave the old set in place and add a second
    // one.
    EXPECT_EQ(t.filter("Verbset_1").size(), 1);
}

TEST(VerbsetWriter, SaveRefusesBadCellsAndKeepsTheFileOnFailure)
{
    TestEnv env;
    MessageRecorder boxes;
    setUiGerman(false);
    procSetLanguageTexts();
    const QString text = kOptions + "[Verbset_1]\nalt\n";
    env.writeFile("data/flexoro/v.ini", text);
    setVerbFilePath(env.dataDir() + "/v.ini");
    // No file is loaded before the first save here, so the column order is set by hand.
    programState().VerbFileLangCodes = canonicalCodes();

    // The equals sign separates cells in the file, so a=b would be read back as two. Rows in the
    // message count from 1.
    EXPECT_FALSE(funcWriteVerbset(0, {row("gut"), row("a=b")}));
    EXPECT_TRUE(boxes.last().contains("verbset 1', row 2"));
    // Blanks do not hide a section header, so a line starting with this cell could pass for one.
    EXPECT_FALSE(funcWriteVerbset(0, {row(" [neu")}));
    // The message shows a break inside the cell as " / ", takes CR LF as one break and drops a
    // break at the end.
    const std::pair<const char*, const char*> breaks[] = {
        {"ballare\nsingen", "ballare / singen"}, {"ballare\r\nsingen", "ballare / singen"}, {"ballare\r", "ballare"}};
    for (const auto& [cell, shown] : breaks) {
        EXPECT_FALSE(funcWriteVerbset(0, {row("gut"), row("tanzen", cell)}));
        EXPECT_EQ(boxes.last(), QString("The file has not been saved.\r\rVerbset 'verbset 1', row 2:\r"
                                        "The entry \"%1\" contains a line break.").arg(shown));
    }
    // Five saves have been refused by now, and the file still has its first bytes.
    EXPECT_EQ(env.readBytes("data/flexoro/v.ini"), text.toLatin1());

    setVerbFilePath(env.dataDir() + "/missing/v.ini");
    EXPECT_FALSE(funcWriteVerbset(0, {row("x")}));
    EXPECT_TRUE(boxes.last().startsWith("Couldn't save file:")) << boxes.last().toStdString();
    EXPECT_TRUE(boxes.last().contains("The file is missing.")) << boxes.last().toStdString();

    setVerbFilePath(env.dataDir() + "/v.ini");
    ASSERT_TRUE(funcWriteVerbset(0, {row("neu")}));
    TCardBox cardBox;
    TVerbSet verbs;
    procLoadVerbset(cardBox, verbs, verbsetNames()[0], false);
    EXPECT_EQ(verbs.VerbLists[lgGer], QStringList{"neu"});
}

// A UTF-8 file (as an editor saves it) whose first letter beyond ASCII is in
// its last line, without a line end after it: the editor loads that row and
// writes it back.
TEST(VerbsetWriter, LoadAndSaveKeepALastLineWithTheFirstUtf8Letter)
{
    TestEnv env;
    MessageRecorder boxes;
    setUiGerman(false);
    procSetLanguageTexts();
    // replace changes the string it is called on, so it works on a copy of the constant.
    const QString options = QString(kOptions).replace("\n", "\r\n");
    for (const char* end : {"", "\r"}) {
        SCOPED_TRACE(end);
        // The ê takes two bytes in UTF-8 and all before it is ASCII, so the encoding shows only in
        // the last line. A reader that settled on Latin-1 earlier would return two letters for it.
        env.writeBytes("data/flexoro/v.ini", (options + "[Verbset_1]\r\ngehen = gaan = go\r\nhaben = hebben = have\r\n"
                                                        "sein = zijn = be = être = essere = ser = ser = esse")
                                                           .toUtf8() + end);
        setVerbFilePath(env.dataDir() + "/v.ini");
        TCardBox cardBox;
        TVerbSet verbs;
        procLoadVerbset(cardBox, verbs, verbsetNames()[0], false);
        ASSERT_EQ(verbs.VerbRowCount, 3);
        EXPECT_EQ(verbs.VerbLists[lgFra].value(2), "être");
        QList<TVerbRow> rows;
        for (int i = 0; i < verbs.VerbRowCount; ++i) {
            TVerbRow r;
            // The first two lines have only three cells, yet each language's list needs an entry
            // for every row, or this index would run past its end.
            for (int l = 0; l < LanguageCount; ++l) r[l] = verbs.VerbLists[l][i];
            rows << r;
        }
        ASSERT_TRUE(funcWriteVerbset(0, rows));
        QStringList lines;
        ASSERT_TRUE(readTextLines(verbFilePath(), lines).ok());
        // Decoded text is compared and not bytes, so the encoding the save chooses is left open.
        EXPECT_EQ(parseVerbFile(lines, 0).rows.value(2)[lgFra], "être");
        EXPECT_TRUE(boxes.shown().empty());
    }
}

TEST(VerbsetWriter, ColumnChoiceInTheStore)
{
    TestEnv env;
    TVerbsetColumns c = procLoadVerbsetLang(true);   // no option key yet: every column
    EXPECT_EQ(columnMask(c.shown), 0xFF);
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(optionKey(), true));
    reg.CloseKey();
    c = procLoadVerbsetLang(true);   // nothing stored: German, English, Italian
    // The mask gives German 0x80, Dutch 0x40, English 0x20 and Italian 0x08, so the default is
    // 0xA8.
    EXPECT_EQ(columnMask(c.shown), 0x80 | 0x20 | 0x08);
    c.shown.fill(false);
    c.shown[lgDut] = true;
    c.save = true;
    procSaveVerbsetLang(c);
    EXPECT_EQ(columnMask(procLoadVerbsetLang(true).shown), 0x40);
    c.shown[lgLat] = true;
    c.save = false;   // only VerbsetSave is written; the old mask still applies
    procSaveVerbsetLang(c);
    const TVerbsetColumns back = procLoadVerbsetLang(true);
    EXPECT_EQ(columnMask(back.shown), 0x40);
    EXPECT_FALSE(back.save);
}

// Both editable grids paste through this: rows end at CR LF, LF or CR.
TEST(VerbsetWriter, PasteSplitsRowsAtEveryLineEndAndCellsAtTabBeforeTrimming)
{
    // Splitting comes first so that a leading tab keeps its empty cell: trimming the first line
    // beforehand would move go into the first column. Empty cells at a row's end are dropped, an
    // empty line in the middle stays as a row without cells, and a last row of blanks gives none.
    const struct {
        const char* text;
        QList<QStringList> cells;
    } cases[] = {
        {"\tgo\t gehen \r\nswim\tschwimmen\r\n", {{"", "go", "gehen"}, {"swim", "schwimmen"}}},
        {"one line", {{"one line"}}},
        {"a\t\r\n\r\nb", {{"a"}, {}, {"b"}}},
        {"tanzen\tdance\tballare\nsingen\tsing\tcantare\n", {{"tanzen", "dance", "ballare"}, {"singen", "sing", "cantare"}}},
        {"tanzen\tdance\rsingen\tsing\r", {{"tanzen", "dance"}, {"singen", "sing"}}},
        {"a\n\nb\r\n  \t ", {{"a"}, {}, {"b"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(str::pastedCells(QString::fromUtf8(c.text)), c.cells) << c.text;
}
