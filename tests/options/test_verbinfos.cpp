// The verb-info lists editor's core on fixture settings files: the
// catalogue, loading and splitting, the grid commands, the section rewrite
// and its failures, and the printout.
#include "appcore/changes.h"
#include "engines/langmodule.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "options/core/verbinfos.h"
#include "engines/kit_rowmeaning.h"
#include "platform/printcanvas.h"
#include "platform/uitext.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Lines end in CR LF, and the text holds traps for a section rewrite: a comment inside
// [STARKE_VERBEN] names another section in brackets, and "gehen" stands in two sections.
// [REFLEXIV_DATIV] is left out on purpose of the failure cases below, which need a section that
// cannot be found; adding it here would turn their expected SectionMissing into a save.
const QString GermanFixture = QStringLiteral(
    "// Flexoro settings, German\r\n"
    "[PRÄPOSITIONEN]\r\n"
    "ab\r\n"
    "an\r\n"
    "\r\n"
    "[STARKE_VERBEN]\r\n"
    "// vowels: stem, past, participle\r\n"
    "gehen,   e, i, a\r\n"
    "// see also [STARKE_IGNORIEREN]\r\n"
    "schwimmen,  i, a, o\r\n"
    "\r\n"
    "[STARKE_IGNORIEREN]\r\n"
    "begleiten\r\n"
    "\r\n"
    "[SEIN]\r\n"
    "gehen\r\n");

// Gives each test its own data directory with the German fixture file in place and a recorder for
// the message boxes. GoogleTest builds a new object per test, so a file rewritten by one test does
// not reach the next.
class Verbinfos : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expected messages below, such as "Zeile 2:", are German, so the UI language is set
        // before anything can raise a box.
        setUiGerman(true);
        procSetLanguageTexts();
        env.writeFile(QStringLiteral("data/flexoro/flexoro_settings.ger"), GermanFixture);
        // Checks that the path the code under test uses is the file just written. A fatal failure
        // here keeps the test body from running against some other file or none.
        ASSERT_TRUE(QFile::exists(settingsFilePath(lgGer))) << settingsFilePath(lgGer).toStdString();
    }
    QString fileText() const
    {
        // Opened without QIODevice::Text, so CR LF is not folded into LF, and decoded as Latin-1,
        // where one byte becomes one character. Comparing the returned string therefore compares
        // the file byte for byte.
        QFile f(settingsFilePath(lgGer));
        f.open(QIODevice::ReadOnly);
        return QString::fromLatin1(f.readAll());
    }
    // Fills a grid the way the editor does, by reading the section from the file and splitting it
    // by kind. With the unchanged fixture, row 1 is gehen, row 2 is schwimmen and row 3 is the
    // first free one, which the tests below count on.
    TVerbinfoGrid strongVerbs()
    {
        TVerbinfoGrid g;
        g.load(TVerbinfoKind::StrongVerbs, loadVerbinfoEntries(lgGer, QStringLiteral("STARKE_VERBEN")));
        return g;
    }
    TestEnv env;
    MessageRecorder boxes;
};

QStringList row(const TVerbinfoGrid& g, int r)
{
    // The width comes from the list kind, so a one-column list gives one cell and a strong-verb
    // list four. Entries are numbered from row 1, and cell() takes the column before the row.
    QStringList cells;
    for (int c = 0; c < g.columns(); ++c) cells << g.cell(c, r);
    return cells;
}

} // namespace

TEST(VerbinfoCatalogue, EveryListIsASectionOfItsLanguage)
{
    // Indexed by the TLanguage value, so the numbers must stay in enum order. A list added to or
    // dropped from a catalogue needs its count changed here.
    const int counts[LanguageCount] = {16, 18, 8, 12, 12, 13, 14, 13};
    for (TLanguage lang : AllLanguages) {
        EXPECT_EQ(int(verbinfoCatalogue(lang).size()), counts[lang]) << lang;
        for (const TVerbinfoList& l : verbinfoCatalogue(lang)) {
            // The catalogue stores bare section names while the header list has them in brackets,
            // hence the added characters.
            EXPECT_TRUE(settingsSectionHeaders(lang).contains(QLatin1Char('[') + l.section + QLatin1Char(']')))
                << lang << " " << l.section.toStdString();
            // A caption list of another length than the column count would leave a column unnamed
            // or a caption without a column, so both languages are checked against the kind.
            EXPECT_EQ(l.captionsGerman.size(), columnCount(l.kind)) << l.section.toStdString();
            EXPECT_EQ(l.captionsEnglish.size(), columnCount(l.kind)) << l.section.toStdString();
        }
    }
    // An item is looked up by its display text, which may be English or a model name, and gives an
    // index into the catalogue; the section behind it keeps its German name.
    EXPECT_EQ(verbinfoCatalogue(lgDut)[verbinfoListOfItem(lgDut, QStringLiteral("STRONG_VERBS"))].section,
              QStringLiteral("STARKE_VERBEN"));
    EXPECT_EQ(verbinfoCatalogue(lgLat)[verbinfoListOfItem(lgLat, QStringLiteral("model III"))].section,
              QStringLiteral("KONS_KONJ"));
    EXPECT_EQ(verbinfoCatalogue(lgDut)[4].kind, TVerbinfoKind::StrongVerbs);
    EXPECT_EQ(verbinfoCatalogue(lgEng)[1].kind, TVerbinfoKind::ThreeColumns);
    // The flag chooses German texts; false gives the English item. The third argument of
    // verbinfoTexts works the same way, and its fourth tells whether a language is just being
    // opened.
    EXPECT_EQ(verbinfoItems(lgGer, false)[8], QStringLiteral("REFLEXIVE_DATIVE"));
    // Texts on opening a language differ from those of choosing the list again.
    EXPECT_EQ(verbinfoTexts(lgLat, 0, false, true).captions[0], QStringLiteral("model I"));
    EXPECT_EQ(verbinfoTexts(lgLat, 0, false, false).captions[0], QStringLiteral("Model I"));
    EXPECT_EQ(verbinfoTexts(lgGer, 6, true, false).info[0],
              QStringLiteral("Die Verben in dieser Liste werden mit SEIN konjugiert."));
    // The leading blanks belong to the text as an indent, so trimming the info lines would break
    // this.
    EXPECT_EQ(verbinfoTexts(lgGer, 5, true, false).info[2].left(8), QStringLiteral("       ("));
}

TEST(VerbinfoGrid, EntriesSplitByTheListKind)
{
    // What the splitting does per kind. Strong verbs are lower-cased and missing vowels stay
    // blank. A Latin entry with a missing last part gets "-", and one with only two parts puts the
    // second in column 2, not 1: "amare, amo" becomes amare, blank, amo, "-". A one-column entry
    // is not split or lower-cased, so "Ab, c" stays whole.
    const struct {
        TVerbinfoKind kind;
        QString entry;
        QStringList cells;
    } cases[] = {
        {TVerbinfoKind::StrongVerbs, QStringLiteral("Gehen, e, i, a"), {"gehen", "e", "i", "a"}},
        {TVerbinfoKind::StrongVerbs, QStringLiteral("Sein"), {"sein", "", "", ""}},
        {TVerbinfoKind::Latin, QStringLiteral("amare, amo, amavi"), {"amare", "amo", "amavi", "-"}},
        {TVerbinfoKind::Latin, QStringLiteral("amare, amo"), {"amare", "", "amo", "-"}},
        {TVerbinfoKind::Latin, QStringLiteral("amare, amo, amavi, amatum"), {"amare", "amo", "amavi", "amatum"}},
        {TVerbinfoKind::ThreeColumns, QStringLiteral("go, went, gone"), {"go", "went", "gone"}},
        {TVerbinfoKind::OneColumn, QStringLiteral("Ab, c"), {"Ab, c"}},
    };
    for (const auto& c : cases) {
        TVerbinfoGrid g;
        g.load(c.kind, {c.entry});
        EXPECT_EQ(row(g, 1), c.cells) << c.entry.toStdString();
        EXPECT_EQ(g.countEntries(), 1);
    }
}

TEST(VerbinfoGrid, SortDuplicatesAppendAndClipboard)
{
    TVerbinfoGrid g;
    // Row 2 and row 4 are equal in every cell, while row 5 differs from them only in its last
    // vowel; the duplicate check further down depends on that.
    g.load(TVerbinfoKind::StrongVerbs, {"sitzen, i, a, e", "gehen, e, i, a", "biegen, ie, o, o", "gehen, e, i, a",
                                        "gehen, e, i, o"});
    g.clearCells({0, 3, 3, 3});   // an empty row among the entries
    EXPECT_EQ(g.countEntries(), 4);
    // Sorts rows 1 to 4 only and returns true because the order changed. The rows become empty,
    // gehen, gehen, sitzen; a second call finds them in order and returns false.
    EXPECT_TRUE(g.sortRows(4));
    // The empty row sorts to the top; row 5, beyond the count, stays.
    EXPECT_EQ(row(g, 1), QStringList({"", "", "", ""}));
    EXPECT_EQ(g.cell(0, 2), QStringLiteral("gehen"));
    EXPECT_EQ(g.cell(0, 4), QStringLiteral("sitzen"));
    EXPECT_EQ(row(g, 5), QStringList({"gehen", "e", "i", "o"}));
    EXPECT_FALSE(g.sortRows(4));
    // The search for a free row starts at the top, so a gap among the entries is found before the
    // space below them.
    EXPECT_EQ(g.firstFreeRow(), 1);

    // Equal in every cell: the later one goes; a differing vowel keeps a row.
    EXPECT_EQ(g.deleteDuplicates(), 1);
    EXPECT_EQ(g.countEntries(), 3);
    // The rows below the deleted one move up: sitzen goes from row 4 to 3. The empty row 1 is
    // neither counted as a duplicate nor closed up.
    EXPECT_EQ(g.rowWithKey(QStringLiteral("sitzen")), 3);
    EXPECT_EQ(g.deleteDuplicates(), 0);

    // Copy keeps the TAB of an empty first cell; paste puts it back.
    g.setCell(0, 3, QString());
    // The rectangle is left, top, right, bottom: columns 0 to 1 of rows 3 and 4. Cells are joined
    // by TAB and rows by CR LF, with no line end after the last row.
    const QString copied = g.copyText({0, 3, 1, 4});
    EXPECT_EQ(copied, QStringLiteral("\ti\r\ngehen\te"));
    // Pasting at column 2, row 10 fills columns 2 and 3 of rows 10 and 11. The returned rectangle
    // gives the last column and row written, here 3 and 11.
    const TCellRect last = g.paste(copied, 2, 10);
    EXPECT_EQ(row(g, 10), QStringList({"", "", "", "i"}));
    EXPECT_EQ(row(g, 11), QStringList({"", "", "gehen", "e"}));
    EXPECT_EQ(last.right, 3);
    EXPECT_EQ(last.bottom, 11);

    // Three lines of two parts fill two columns of three rows; the list's
    // last column bounds a paste, and a one-column list takes the first part.
    TVerbinfoGrid h;
    h.load(TVerbinfoKind::StrongVerbs, {});
    // Blanks around each part are trimmed, and the line end after the last line adds no fourth
    // row, so three lines from row 5 end at row 7.
    const TCellRect r = h.paste(QStringLiteral(" a \t b\r\nc\td\r\ne\tf\r\n"), 0, 5);
    EXPECT_EQ(row(h, 5), QStringList({"a", "b", "", ""}));
    EXPECT_EQ(row(h, 7), QStringList({"e", "f", "", ""}));
    EXPECT_EQ(r.right, 1);
    EXPECT_EQ(r.bottom, 7);
    TVerbinfoGrid one;
    one.load(TVerbinfoKind::OneColumn, {});
    // A bare LF separates lines as well as CR LF does. The "y" would fall in column 1, beyond this
    // list's only column, and is dropped.
    one.paste(QStringLiteral("x\ty\nz"), 0, 1);
    EXPECT_EQ(one.cell(0, 1), QStringLiteral("x"));
    EXPECT_EQ(one.cell(0, 2), QStringLiteral("z"));
    EXPECT_EQ(one.cell(1, 1), QString());
}

TEST_F(Verbinfos, SaveRewritesOneSectionAndKeepsEveryOtherByte)
{
    // Declared before the subscription, whose callback refers to it, so that it is destroyed after
    // the subscription.
    std::vector<TDataChange> heard;
    const TChangeSubscription listener([&heard](TDataChange what) { heard.push_back(what); });
    TVerbinfoGrid g = strongVerbs();
    EXPECT_EQ(row(g, 1), QStringList({"gehen", "e", "i", "a"}));
    EXPECT_EQ(row(g, 2), QStringList({"schwimmen", "i", "a", "o"}));
    // Row 3 is the first free row, so this adds an entry. The blanks around the verb test the
    // trimming done by the save.
    g.setCell(0, 3, QStringLiteral(" biegen "));
    g.setCell(1, 3, QStringLiteral("ie"));
    g.setCell(2, 3, QStringLiteral("o"));
    g.setCell(3, 3, QStringLiteral("o"));

    // The save pads strong verbs so that the vowels are right-aligned: the "e" of gehen and the
    // "ie" of biegen end in the same column. The new entry goes after the last old one but before
    // the blank line that parts the sections.
    ASSERT_EQ(saveVerbinfoSection(lgGer, QStringLiteral("STARKE_VERBEN"), g), TVerbinfoSave::Saved);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(g.cell(0, 3), QStringLiteral("biegen"));   // trimmed in the grid
    // The comments stay where they stood; the one that names another
    // section does not end the section.
    const QString expected = QStringLiteral(
        "// Flexoro settings, German\r\n[PRÄPOSITIONEN]\r\nab\r\nan\r\n\r\n[STARKE_VERBEN]\r\n"
        "// vowels: stem, past, participle\r\n"
        "gehen,              e,  i,  a\r\n"
        "// see also [STARKE_IGNORIEREN]\r\n"
        "schwimmen,          i,  a,  o\r\n"
        "biegen,            ie,  o,  o\r\n"
        "\r\n"
        "[STARKE_IGNORIEREN]\r\nbegleiten\r\n\r\n[SEIN]\r\ngehen\r\n");
    // The expected text takes the same way through Latin-1 as the file, so the umlaut in the first
    // header is compared in the form it has on disk.
    EXPECT_EQ(fileText(), QString::fromLatin1(expected.toLatin1()));
    // One save sends exactly one notice, and of this kind only; a second notice or another kind
    // fails the comparison.
    EXPECT_EQ(heard, std::vector<TDataChange>{TDataChange::VerbInfos});
    // The engine reads the list back as it was written.
    EXPECT_EQ(loadVerbinfoEntries(lgGer, QStringLiteral("STARKE_VERBEN")),
              QStringList({"gehen,              e,  i,  a", "schwimmen,          i,  a,  o", "biegen,            ie,  o,  o"}));
    EXPECT_EQ(loadVerbinfoEntries(lgGer, QStringLiteral("STARKE_IGNORIEREN")), QStringList({"begleiten"}));
}

// A save keeps the section's comment lines: a block above the entries stays
// on top whatever sorts before the first entry, a comment above an entry
// stays above it, and one above an entry that was removed goes with the next
// entry, or to the end when none follows.
TEST_F(Verbinfos, SaveKeepsTheCommentsOfTheSection)
{
    // Replaces the fixture with a section that has a two-line block on top, comments between
    // entries and one after the last entry, followed by a second section that must stay as it is.
    env.writeFile(QStringLiteral("data/flexoro/flexoro_settings.ger"),
                  QStringLiteral("[SEIN]\r\n// verbs with sein\r\n// the whole infinitive\r\nfahren\r\n"
                                 "// of motion\r\ngehen\r\n// rare\r\nkriechen\r\nlaufen\r\n// last\r\n"
                                 "\r\n[KEIN_PASSIV]\r\nsein\r\n"));
    struct Case {
        QStringList entries;
        const char* body;
    } cases[] = {
        {{"abfahren", "fahren", "gehen", "kriechen", "laufen"},
         "// verbs with sein\r\n// the whole infinitive\r\nabfahren\r\nfahren\r\n// of motion\r\ngehen\r\n"
         "// rare\r\nkriechen\r\nlaufen\r\n// last\r\n"},
        // kriechen goes: its comment moves to laufen; then laufen goes too.
        {{"fahren", "gehen", "laufen"},
         "// verbs with sein\r\n// the whole infinitive\r\nfahren\r\n// of motion\r\ngehen\r\n// rare\r\nlaufen\r\n// last\r\n"},
        {{"fahren", "gehen"},
         "// verbs with sein\r\n// the whole infinitive\r\nfahren\r\n// of motion\r\ngehen\r\n// rare\r\n// last\r\n"},
    };
    // The file is not reset between the cases, so each save starts from the result of the one
    // before. In the third case "// rare" already stands above laufen, and when laufen goes it
    // ends up with "// last" at the end, in the old order.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries.join(' ').toStdString());
        TVerbinfoGrid g;
        g.load(TVerbinfoKind::OneColumn, c.entries);
        ASSERT_EQ(saveVerbinfoSection(lgGer, QStringLiteral("SEIN"), g), TVerbinfoSave::Saved);
        EXPECT_EQ(fileText(), "[SEIN]\r\n" + QString::fromLatin1(c.body) + "\r\n[KEIN_PASSIV]\r\nsein\r\n");
        EXPECT_EQ(loadVerbinfoEntries(lgGer, QStringLiteral("SEIN")), c.entries);
    }
}

// A file from before the lists that came later (no passive, no imperative,
// third person only) shows them from the installed copy; saving one adds
// its section at the end, and the engine reads it back from the file.
TEST_F(Verbinfos, SavingALaterListAFileLacksAddsItsSection)
{
    const QString older = QStringLiteral("[SEIN]\r\ngehen\r\n");
    for (const QString& section : {noPassiveSection(lgGer), noImperativeSection(lgGer), thirdPersonOnlySection(lgGer)}) {
        SCOPED_TRACE(section.toStdString());
        // Written anew in each round, so the section added by the previous round is gone and the
        // current one is again lacking.
        env.writeFile(QStringLiteral("data/flexoro/flexoro_settings.ger"), older);
        // The list is not empty although the file has no such section, which shows that the
        // entries came from elsewhere than this file.
        EXPECT_FALSE(loadVerbinfoEntries(lgGer, section).isEmpty());
        TVerbinfoGrid g;
        g.load(TVerbinfoKind::OneColumn, {"Hunger haben", "geschehen"});
        boxes.clear();
        ASSERT_EQ(saveVerbinfoSection(lgGer, section, g), TVerbinfoSave::Saved);
        EXPECT_EQ(boxes.count(), 0);
        // The added section is set off by a blank line before its header and closed by one after
        // its last entry. The old text in front of it is unchanged.
        EXPECT_EQ(fileText(), older + "\r\n[" + section + "]\r\nHunger haben\r\ngeschehen\r\n\r\n");
        EXPECT_EQ(loadVerbinfoEntries(lgGer, section), QStringList({"Hunger haben", "geschehen"}));
        // The engines use the saved list at once.
        EXPECT_EQ(kit::personsOfMeaning(lgGer, QStringLiteral("Hunger haben")),
                  section == thirdPersonOnlySection(lgGer) ? kit::TPersonsOfMeaning::ThirdOnly
                                                           : kit::TPersonsOfMeaning::NoImperative);
    }
    // The rows of each auxiliary: a row moved from one list to the other is
    // conjugated with its new auxiliary at once.
    const QStringList follow{"folgen", "volgen", "follow"};
    // Fixes the starting point: before the two lists are saved this row takes Be, so the Have
    // expected further down can only come from the saves.
    ASSERT_EQ(rowDecisions(lgGer, follow).auxiliary, TRowAuxiliary::Be);
    env.writeFile(QStringLiteral("data/flexoro/flexoro_settings.ger"), older);
    // Here the file is not reset between the rounds, since both new sections must stand in it
    // together for the check after the loop. That is why the text is searched for the section
    // instead of being compared as a whole.
    for (const QString& section : {rowBeSection(lgGer), rowHaveSection(lgGer)}) {
        SCOPED_TRACE(section.toStdString());
        EXPECT_FALSE(loadVerbinfoEntries(lgGer, section).isEmpty());
        TVerbinfoGrid g;
        // A row entry has the form "German = English" and leaves out the Dutch cell in the middle.
        // Each verb is put in the list opposite to the one it starts from or is expected in:
        // folgen goes to the Have list, ziehen to the Be list.
        const QString entry = section == rowBeSection(lgGer) ? "ziehen = pull" : "folgen = follow";
        g.load(TVerbinfoKind::OneColumn, {entry});
        ASSERT_EQ(saveVerbinfoSection(lgGer, section, g), TVerbinfoSave::Saved);
        EXPECT_TRUE(fileText().startsWith(older));
        EXPECT_TRUE(fileText().contains("[" + section + "]\r\n" + entry + "\r\n"));
        EXPECT_EQ(loadVerbinfoEntries(lgGer, section), QStringList{entry});
    }
    EXPECT_EQ(rowDecisions(lgGer, follow).auxiliary, TRowAuxiliary::Have);
    // The forms are read from the results of the last conjugation, so this call must succeed
    // before funcGetForm is asked for one.
    ASSERT_TRUE(funcConjugateRow(lgGer, follow, vcActive, false, false, true));
    EXPECT_EQ(funcGetForm(lgGer, 0, 4, 0), QStringLiteral("habe gefolgt"));
    EXPECT_EQ(rowDecisions(lgGer, {"ziehen", "trekken", "pull"}).auxiliary, TRowAuxiliary::Be);
    // Another section the file lacks is still refused.
    TVerbinfoGrid g;
    g.load(TVerbinfoKind::OneColumn, {"sich waschen"});
    EXPECT_EQ(saveVerbinfoSection(lgGer, QStringLiteral("REFLEXIV_DATIV"), g), TVerbinfoSave::SectionMissing);
}

TEST_F(Verbinfos, LineFormatsOfTheMultiColumnKinds)
{
    TVerbinfoGrid g;
    // The first entry has no fourth part, so the grid holds "-" there and the line writes it out.
    // In these kinds the padding follows the comma and the next cell is left-aligned, unlike the
    // vowels of the strong verbs.
    g.load(TVerbinfoKind::Latin, {"amare, amo, amavi", "amare, amo, amavi, amatum"});
    EXPECT_EQ(verbinfoLine(g, 1, nullptr), QStringLiteral("amare,        amo,           amavi,          -"));
    EXPECT_EQ(verbinfoLine(g, 2, nullptr), QStringLiteral("amare,        amo,           amavi,          amatum"));
    g.load(TVerbinfoKind::ThreeColumns, {"go, went, gone"});
    EXPECT_EQ(verbinfoLine(g, 1, nullptr), QStringLiteral("go,           went,          gone"));
    // A one-column line is the cell as it stands, outer blanks included; trimming is not the work
    // of verbinfoLine.
    g.load(TVerbinfoKind::OneColumn, {" ab "});
    EXPECT_EQ(verbinfoLine(g, 1, nullptr), QStringLiteral(" ab "));
}

TEST_F(Verbinfos, SaveFailuresLeaveTheFileAndTheGridAlone)
{
    const QString before = fileText();
    const struct {
        QString cell;
        int column;
    } bad[] = {{QStringLiteral("ge,hen"), 0}, {QStringLiteral("e,i"), 2}, {QStringLiteral("gehen // x"), 0},
               {QStringLiteral("[SEIN]"), 0}, {QStringLiteral("geh€€n\u0101"), 0}, {QString(), 0}};
    for (const auto& b : bad) {
        // Loaded afresh in each round, so that the bad cell is the only fault and the message can
        // only mean row 2.
        TVerbinfoGrid g = strongVerbs();
        g.setCell(b.column, 2, b.cell);
        boxes.clear();
        EXPECT_EQ(saveVerbinfoSection(lgGer, QStringLiteral("STARKE_VERBEN"), g), TVerbinfoSave::BadCell);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().startsWith(QStringLiteral("Zeile 2:"))) << boxes.last().toStdString();
        // The rejected text stays in the grid, so the user can correct it instead of typing it
        // again.
        EXPECT_EQ(g.cell(b.column, 2), b.cell);
    }
    // A comma is fine in a one-column list.
    TVerbinfoGrid one;
    one.load(TVerbinfoKind::OneColumn, {"ab, an"});
    EXPECT_EQ(saveVerbinfoSection(lgGer, QStringLiteral("SEIN"), one), TVerbinfoSave::Saved);
    // The save just above succeeded and changed [SEIN], so the original text is put back before
    // the checks that compare the file with it.
    QFile::remove(settingsFilePath(lgGer));
    env.writeFile(QStringLiteral("data/flexoro/flexoro_settings.ger"), before);

    TVerbinfoGrid g = strongVerbs();
    boxes.clear();
    EXPECT_EQ(saveVerbinfoSection(lgGer, QStringLiteral("REFLEXIV_DATIV"), g), TVerbinfoSave::SectionMissing);
    EXPECT_TRUE(boxes.last().contains(QStringLiteral("Konnte Sektion [REFLEXIV_DATIV] nicht finden")));
    EXPECT_EQ(fileText(), before);

    QFile::remove(settingsFilePath(lgGer));
    EXPECT_EQ(saveVerbinfoSection(lgGer, QStringLiteral("STARKE_VERBEN"), g), TVerbinfoSave::Unreadable);
    EXPECT_TRUE(boxes.last().startsWith(QStringLiteral("Konnte Datei nicht öffnen:\r\r")));
    // A save that cannot read the file must not create one, since it would hold a single section
    // and lack the others.
    EXPECT_FALSE(QFile::exists(settingsFilePath(lgGer)));
    EXPECT_EQ(row(g, 1), QStringList({"gehen", "e", "i", "a"}));
}

// A row with cells but an empty first cell is not left out of the file
// silently: the save stops and names the row, in both UI languages.
TEST_F(Verbinfos, ARowWithoutItsFirstCellStopsTheSave)
{
    const QString before = fileText();
    for (const bool german : {true, false}) {
        // Switched without reloading the other texts: the message is chosen by the UI language at
        // the time of the save.
        setUiGerman(german);
        TVerbinfoGrid g = strongVerbs();
        const QStringList cells{"", "ei", "ie", "ie"};
        // Row 3 is free after loading, so this makes an entry with vowels but no verb. Dropping it
        // like an empty row would lose what the user typed.
        for (int c = 0; c < 4; ++c) g.setCell(c, 3, cells[c]);
        boxes.clear();
        EXPECT_EQ(saveVerbinfoSection(lgGer, QStringLiteral("STARKE_VERBEN"), g), TVerbinfoSave::BadCell);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().startsWith(german ? QStringLiteral("Zeile 3: Die erste Spalte dieses Eintrags ist leer")
                                                   : QStringLiteral("Row 3: The first column of this entry is empty")))
            << boxes.last().toStdString();
        EXPECT_TRUE(boxes.last().endsWith(german ? QStringLiteral("Die Änderungen wurden nicht gespeichert.")
                                                 : QStringLiteral("The changes have not been saved.")));
        EXPECT_EQ(row(g, 3), cells);
        EXPECT_EQ(fileText(), before);
    }
}

TEST_F(Verbinfos, ALongSectionIsSavedWhole)
{
    QStringList many;
    // Zero-padded to four digits, as in verb0000 and verb0001, so that the entries are distinct.
    // There are as many as the grid has rows, which tests the last row too.
    for (int i = 0; i < VerbinfoRows; ++i) many << QStringLiteral("verb%1").arg(i, 4, 10, QLatin1Char('0'));
    TVerbinfoGrid g;
    g.load(TVerbinfoKind::OneColumn, many);
    EXPECT_EQ(g.countEntries(), VerbinfoRows);
    ASSERT_EQ(saveVerbinfoSection(lgGer, QStringLiteral("SEIN"), g), TVerbinfoSave::Saved);
    EXPECT_EQ(loadVerbinfoEntries(lgGer, QStringLiteral("SEIN")), many);
}

TEST_F(Verbinfos, PrintoutPagesAndHeader)
{
    TVerbinfoGrid g = strongVerbs();
    // With the two loaded verbs this makes 100 rows without a gap. 69 fit on the first page,
    // leaving 31 for the second.
    for (int r = 3; r <= 100; ++r) g.setCell(0, r, QStringLiteral("v") + QString::number(r));
    const QStringList captions = {"Starke Verben", "Verbstamm", "Präteritum", "Partizip"};
    TRecordingCanvas portrait(4960, 7016, false);
    ASSERT_TRUE(printVerbinfos(portrait, g, captions, QStringLiteral("Deutsch"), QStringLiteral("starke Verben")));
    // The canvas counts pages from 0, so the index of the last page plus one is their number.
    EXPECT_EQ(portrait.page + 1, 2);   // rows 1..69, then 70..100
    std::vector<QString> texts;
    for (const auto& t : portrait.texts) texts.push_back(t.text);
    // The texts are recorded in drawing order: the title, the page number, then the captions, so
    // the fixed indexes break if the header is drawn in another order.
    EXPECT_EQ(texts[0], QStringLiteral("Flexoro, Verbinfos 'Deutsch' - starke Verben"));   // the list is named
    EXPECT_EQ(texts[1], QStringLiteral("Seite 1"));
    EXPECT_EQ(texts[2], QStringLiteral("Starke Verben"));
    EXPECT_NE(std::find(texts.begin(), texts.end(), QStringLiteral("Seite 2")), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), QStringLiteral("v100")), texts.end());

    // In the English interface the title and the column captions are English.
    setUiGerman(false);
    procSetLanguageTexts();
    for (TLanguage lang : {lgGer, lgDut}) {
        const int list = verbinfoListOfItem(lang, QStringLiteral("STARKE_VERBEN"));
        ASSERT_GE(list, 0);
        TRecordingCanvas english(4960, 7016, false);
        ASSERT_TRUE(printVerbinfos(english, g, verbinfoTexts(lang, list, false, false).captions, QStringLiteral("German"),
                                   QStringLiteral("Strong verbs")));
        std::vector<QString> shown;
        for (const auto& t : english.texts) shown.push_back(t.text);
        EXPECT_EQ(shown[0], QStringLiteral("Flexoro, verb infos 'German' - Strong verbs"));
        // Skips the title and the page number; the four captions are the texts 2 to 5.
        EXPECT_EQ(std::vector<QString>(shown.begin() + 2, shown.begin() + 6),
                  (std::vector<QString>{"Strong verbs", "Verb stem", "Past", "Past participle"}));
    }
    // The UI language is not part of the fixture object, so it is set back by hand for the German
    // calls that follow.
    setUiGerman(true);
    procSetLanguageTexts();

    // Letters as high as a line: the warning; Cancel abandons the job.
    TRecordingCanvas tiny(100, 100, true);
    // The answer must be set before the call, because the warning is asked from inside the
    // printing. Nothing may be drawn before it is answered.
    boxes.answer(MsgResult::Cancel);
    EXPECT_FALSE(printVerbinfos(tiny, g, captions, QStringLiteral("Deutsch"), QStringLiteral("starke Verben")));
    EXPECT_TRUE(tiny.texts.empty());

    // A page the printer refuses ends the job.
    TRecordingCanvas refusing(4960, 7016, false);
    // The 100 rows need a second page, so the job does reach a page change; a grid that fits on
    // one page might not show the failure.
    refusing.failNewPage = true;
    EXPECT_FALSE(printVerbinfos(refusing, g, captions, QStringLiteral("Deutsch"), QStringLiteral("starke Verben")));
}
