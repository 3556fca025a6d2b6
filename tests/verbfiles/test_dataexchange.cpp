// Export files against golden files; the import's recognition of each file
// kind, its three merge modes, its backups and refusals; favourites.
#include "statistics/store/cardbox.h"
#include "appcore/passiveslots.h"
#include "appcore/places.h"
#include "appcore/settings.h"
#include "appcore/trainingdata.h"
#include "appcore/verbfile.h"
#include "appcore/verbset.h"
#include "engines/langmodule.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/registry.h"
#include "platform/textfile.h"
#include "platform/uitext.h"
#include "statistics/store/statfile.h"
#include "tests/support/testenv.h"
#include "verbfiles/core/dataexchange.h"
#include "verbfiles/core/favorites.h"
#include "options/core/verbinfos.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

QByteArray fixture(const QString& name)
{
    QFile f(TestEnv::sourceDir() + "/tests/verbfiles/fixtures/" + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray joined(const QStringList& lines) { return cp1252::encode(lines.join("\r\n") + "\r\n"); }

class DataExchange : public ::testing::Test {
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
        changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = 2; });
        useVerbFile(fixture("export_verbs.ini"));
    }
    void useVerbFile(const QByteArray& bytes)
    {
        env.writeBytes("data/flexoro/verbs.ini", bytes);
        setVerbFilePath(env.dataDir() + "/verbs.ini");
    }
    QStringList verbFileLines()
    {
        QStringList lines;
        readTextLines(verbFilePath(), lines);
        return lines;
    }
    TImportData importOf(const QString& text)
    {
        TImportData d;
        d.lines = splitTextLines(text);
        d.filePath = env.path("import.ini");
        EXPECT_TRUE(d.recognise(nullptr)) << text.toStdString();
        return d;
    }
    TestEnv env;
    MessageRecorder boxes;
};

const QString kCanonical = "[Options]\nLang1 = de\nLang2 = du\nLang3 = en\nLang4 = fr\nLang5 = it\nLang6 = po\n"
                           "Lang7 = sp\nLang8 = lt\n\n";

} // namespace

TEST_F(DataExchange, ExportGoldenFiles)
{
    std::array<bool, LanguageCount> langs{};
    langs[lgDut] = langs[lgLat] = true;
    EXPECT_EQ(joined(exportVerbsetLines(cardBox, verbs, -1, langs)), fixture("export_verbs_du_lt.golden"));

    env.writeBytes("data/flexoro/flexoro_settings.fra", fixture("settings.fra"));
    procLoadSettings(lgFra);
    EXPECT_EQ(joined(exportVerbinfoLines(lgFra)), fixture("export_settings_fra.golden"));

    env.writeBytes("data/flexoro/stats.ini", fixture("statistics.ini"));
    setStatFilePath(env.dataDir() + "/stats.ini");
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(optionSubKey("German"), true));
    reg.WriteBinaryData("cntT0", QByteArray::fromHex("0100020003000400050006000700ffff"));
    reg.CloseKey();
    QStringList lines;
    TAnswerCounters counters;
    ASSERT_TRUE(exportStatisticsLines(counters, cardBox, lines));
    EXPECT_EQ(joined(lines), fixture("export_statistics.golden"));
}

TEST_F(DataExchange, RecognisesEachFileKind)
{
    TImportData sets = importOf("[Options]\nLang1 = en\nLang2 = de\n\n[Example_Verbs]\ngo = gehen\n");
    EXPECT_EQ(sets.offered, TImportKind::Verbsets);
    EXPECT_TRUE(sets.setFlags[8]);
    EXPECT_TRUE(sets.langFlags[lgEng] && sets.langFlags[lgGer] && !sets.langFlags[lgDut]);

    EXPECT_EQ(importOf("[SEIN]\nx\n[ZIJN]\ny\n").verbinfoLanguage(), lgGer);
    EXPECT_EQ(importOf(QString::fromUtf8(fixture("export_statistics.golden"))).offered, TImportKind::Statistics);
    // The whole shipped verb file is verb sets; a settings file is verb infos.
    EXPECT_EQ(importOf(QString::fromUtf8(fixture("export_verbs.ini"))).offered, TImportKind::Verbsets);
    EXPECT_EQ(importOf(cp1252::decode(fixture("settings.fra"))).offered, TImportKind::Verbinfos);
    // A verb-set file whose last marker is a verb-info one is still offered
    // as verb sets, and runs as what was offered.
    TImportData mixed = importOf("Lang1 = de\n[Verbset_2]\nneu\n[SEIN]\n");
    EXPECT_EQ(mixed.offered, TImportKind::Verbsets);
    EXPECT_EQ(mixed.lastMarker, TImportKind::Verbinfos);

    TImportData gap;
    gap.lines = splitTextLines("Lang1 = de\nLang3 = en\n[Verbset_1]\nx\n");
    QString error;
    EXPECT_FALSE(gap.recognise(&error));
    EXPECT_TRUE(error.contains("incomplete or wrong"));
    gap.lines = {"nothing"};
    EXPECT_FALSE(gap.recognise(&error));
}

TEST_F(DataExchange, VerbsetMergeModes)
{
    const QString file = "[Options]\nLang1 = en\nLang2 = de\n\n[Verbset_1]\ngo = gehen\nswim = schwimmen\n";
    // Compare: a matching row stays where it is, with its other languages;
    // a new row comes first; nothing new: nothing written.
    TImportData d = importOf(file);
    EXPECT_EQ(d.runImport(cardBox, verbs, TImportMode::Compare), TImportOutcome::Stored);
    procLoadVerbset(cardBox, verbs, verbsetNames()[0], false);
    EXPECT_EQ(verbs.VerbLists[lgGer], (QStringList{"schwimmen", "gehen", "machen", ""}));
    EXPECT_EQ(verbs.VerbLists[lgLat].value(1), "ire");
    EXPECT_EQ(verbs.VerbLists[lgEng].value(3), "walk");
    EXPECT_EQ(verbFileLines().value(0), "[Options]");
    EXPECT_EQ(env.readBytes("data/flexoro/verbs.sav"), fixture("export_verbs.ini"));
    // A row that brings nothing new leaves the set as it is.
    EXPECT_EQ(importOf("Lang1 = en\nLang2 = de\n[Verbset_1]\nswim = schwimmen\n").runImport(cardBox, verbs, TImportMode::Compare),
              TImportOutcome::NothingNew);

    // Append: every row twice; replace: only the file's rows in a ticked set,
    // and an unticked set keeps its rows.
    EXPECT_EQ(d.runImport(cardBox, verbs, TImportMode::Append), TImportOutcome::Stored);
    procLoadVerbset(cardBox, verbs, verbsetNames()[0], false);
    EXPECT_EQ(verbs.VerbRowCount, 6);
    EXPECT_EQ(d.runImport(cardBox, verbs, TImportMode::Replace), TImportOutcome::Stored);
    procLoadVerbset(cardBox, verbs, verbsetNames()[0], false);
    EXPECT_EQ(verbs.VerbLists[lgGer], (QStringList{"gehen", "schwimmen"}));
    EXPECT_EQ(verbs.VerbLists[lgLat], (QStringList{"", ""}));
    procLoadVerbset(cardBox, verbs, verbsetNames()[6], false);
    EXPECT_EQ(verbs.VerbLists[lgGer], QStringList{"sein"});
}

TEST_F(DataExchange, VerbsetImportRefusalsAndBackupName)
{
    QString big = "Lang1 = de\n[Verbset_1]\n";
    for (int i = 0; i < 1000; ++i) big += QString("v%1\n").arg(i);
    const QByteArray before = env.readBytes("data/flexoro/verbs.ini");
    TImportData d = importOf(big);
    EXPECT_EQ(d.runImport(cardBox, verbs, TImportMode::Append), TImportOutcome::Refused);
    EXPECT_TRUE(boxes.last().contains("verbset 1"));
    EXPECT_EQ(env.readBytes("data/flexoro/verbs.ini"), before);
    EXPECT_FALSE(QFile::exists(env.dataDir() + "/verbs.sav"));

    d.setFlags.fill(false);
    EXPECT_EQ(d.runImport(cardBox, verbs, TImportMode::Append), TImportOutcome::Refused);
    EXPECT_EQ(verbFileBackupPath("/home/u/.flexoro/my.verbs.ini"), "/home/u/.flexoro/my.verbs.sav");
    EXPECT_EQ(verbFileBackupPath("/home/u/.hidden/verbs"), "/home/u/.hidden/verbs.sav");
}

TEST_F(DataExchange, VerbinfoImportModes)
{
    env.writeBytes("data/flexoro/flexoro_settings.fra", fixture("settings.fra"));
    const QString file = "[FINIR]\nfinir\nbâtir\n[ELER]\n";
    TImportData d = importOf(file);
    EXPECT_EQ(d.runImport(cardBox, verbs, TImportMode::Compare), TImportOutcome::Stored);
    EXPECT_EQ(sectionList(lgFra, int(settingsSectionHeaders(lgFra).indexOf("[FINIR]"))),
              (QStringList{"finir", "choisir", "bâtir"}));
    EXPECT_EQ(env.readBytes("data/flexoro/flexoro_settings_save.fra"), fixture("settings.fra"));
    EXPECT_EQ(d.runImport(cardBox, verbs, TImportMode::Compare), TImportOutcome::NothingNew);
    EXPECT_EQ(d.runImport(cardBox, verbs, TImportMode::Replace), TImportOutcome::Stored);
    EXPECT_TRUE(sectionList(lgFra, int(settingsSectionHeaders(lgFra).indexOf("[ELER]"))).isEmpty());
    QStringList lines;
    readTextLines(env.dataDir() + "/flexoro_settings.fra", lines);
    const QStringList headers = lines.filter(QRegularExpression("^\\["));
    EXPECT_EQ(headers.value(0), "[FINIR]");
    EXPECT_EQ(headers.last(), "[SANS_PASSIF]");
}

// An entry of the list of verbs without a passive that names its row's
// meaning (voler = fly) goes through the verb-info editor, the export and
// the import as it stands, and decides the row it names only.
TEST_F(DataExchange, AnEntryNamingItsRowsMeaningGoesThroughEditorExportAndImport)
{
    env.copyShipped("flexoro_settings.fra");
    procLoadSettings(lgFra);
    QStringList fly(LanguageCount), steal(LanguageCount);
    fly[lgGer] = "fliegen", fly[lgEng] = "fly", fly[lgFra] = "voler";
    steal[lgGer] = "stehlen", steal[lgEng] = "steal", steal[lgFra] = "voler";
    ASSERT_TRUE(funcRowListedWithoutPassive(lgFra, fly));
    EXPECT_FALSE(funcRowListedWithoutPassive(lgFra, steal));
    const QStringList exported = exportVerbinfoLines(lgFra);
    const int header = int(exported.indexOf("[SANS_PASSIF]"));
    ASSERT_GE(header, 0);
    EXPECT_GT(exported.indexOf("voler = fly"), header);

    // The editor keeps the entry in one cell and writes it back unchanged,
    // also one typed with other blanks.
    TVerbinfoGrid g;
    g.load(TVerbinfoKind::OneColumn, loadVerbinfoEntries(lgFra, "SANS_PASSIF"));
    const int row = g.rowWithKey(QStringLiteral("voler = fly"));
    ASSERT_GT(row, 0);
    g.removeRow(row);
    g.setCell(0, g.firstFreeRow(), QStringLiteral("voler  =  to fly"));
    ASSERT_EQ(saveVerbinfoSection(lgFra, "SANS_PASSIF", g), TVerbinfoSave::Saved);
    procLoadSettings(lgFra);
    EXPECT_TRUE(loadVerbinfoEntries(lgFra, "SANS_PASSIF").contains("voler  =  to fly"));
    EXPECT_TRUE(funcRowListedWithoutPassive(lgFra, fly));
    EXPECT_FALSE(funcRowListedWithoutPassive(lgFra, steal));

    // A file without the entry takes it from an import of the export.
    g.load(TVerbinfoKind::OneColumn, loadVerbinfoEntries(lgFra, "SANS_PASSIF"));
    g.removeRow(g.rowWithKey(QStringLiteral("voler  =  to fly")));
    ASSERT_EQ(saveVerbinfoSection(lgFra, "SANS_PASSIF", g), TVerbinfoSave::Saved);
    procLoadSettings(lgFra);
    EXPECT_FALSE(funcRowListedWithoutPassive(lgFra, fly));
    EXPECT_EQ(importOf(exported.join("\n")).runImport(cardBox, verbs, TImportMode::Compare), TImportOutcome::Stored);
    EXPECT_TRUE(loadVerbinfoEntries(lgFra, "SANS_PASSIF").contains("voler = fly"));
    EXPECT_TRUE(funcRowListedWithoutPassive(lgFra, fly));
    EXPECT_FALSE(funcRowListedWithoutPassive(lgFra, steal));
}

// An import from before the lists that came later (no passive, no
// imperative, third person only, the rows of each auxiliary) says nothing of
// them: in every mode the file keeps its own such list, and one the file
// lacks too is not written empty, so that the installed copy's stays in
// force (coûter keeps no imperative, se passer its third persons only,
// sortir = go out être). A list the import brings is written.
TEST_F(DataExchange, AnImportFromBeforeTheLaterListsKeepsThem)
{
    for (const TImportMode mode : {TImportMode::Compare, TImportMode::Append, TImportMode::Replace}) {
        SCOPED_TRACE(int(mode));
        env.writeBytes("data/flexoro/flexoro_settings.fra", fixture("settings.fra"));
        procLoadSettings(lgFra);
        const QStringList headers = settingsSectionHeaders(lgFra);
        const int noPassive = int(headers.indexOf(noPassiveHeader(lgFra)));
        const int noImperative = int(headers.indexOf(noImperativeHeader(lgFra)));
        const int thirdOnly = int(headers.indexOf(thirdPersonOnlyHeader(lgFra)));
        const int rowBe = int(headers.indexOf(rowBeHeader(lgFra)));
        const QStringList passiveBefore = sectionList(lgFra, noPassive);
        ASSERT_TRUE(sectionList(lgFra, rowBe).contains("sortir = go out"));
        ASSERT_TRUE(sectionList(lgFra, noImperative).contains("coûter"));
        ASSERT_EQ(sectionList(lgFra, thirdOnly), QStringList{"se passer"});

        ASSERT_EQ(importOf("[FINIR]\nbâtir\nrôtir\n").runImport(cardBox, verbs, mode), TImportOutcome::Stored);
        QStringList lines;
        readTextLines(env.dataDir() + "/flexoro_settings.fra", lines);
        EXPECT_FALSE(lines.contains(noImperativeHeader(lgFra)));
        EXPECT_FALSE(lines.contains(thirdPersonOnlyHeader(lgFra)));
        EXPECT_FALSE(lines.contains(rowBeHeader(lgFra)));
        EXPECT_TRUE(sectionList(lgFra, rowBe).contains("sortir = go out"));
        EXPECT_EQ(sectionList(lgFra, noPassive), passiveBefore);
        EXPECT_TRUE(sectionList(lgFra, noImperative).contains("coûter"));
        EXPECT_EQ(sectionList(lgFra, thirdOnly), QStringList{"se passer"});
        EXPECT_TRUE(sectionList(lgFra, int(headers.indexOf("[FINIR]"))).contains("rôtir"));
    }
    // An import that brings a later list writes it.
    ASSERT_EQ(importOf("[FINIR]\nfinir\n[TROISIÈME_PERSONNE_SEULE]\nse passer\nadvenir\n").runImport(cardBox, verbs, TImportMode::Replace),
              TImportOutcome::Stored);
    EXPECT_EQ(sectionList(lgFra, int(settingsSectionHeaders(lgFra).indexOf(thirdPersonOnlyHeader(lgFra)))),
              (QStringList{"se passer", "advenir"}));
}

// The settings file's comments survive an import in every mode, where they
// stood; the compare reads cells as the settings reader does, blanks aside.
TEST_F(DataExchange, VerbinfoImportKeepsTheCommentsAndComparesTrimmedCells)
{
    env.copyShipped("flexoro_settings.ger");
    const QString path = env.dataDir() + "/flexoro_settings.ger";
    QStringList shipped;
    ASSERT_TRUE(readTextLines(path, shipped).ok());
    const QStringList comments = shipped.filter("//");
    ASSERT_GE(comments.size(), 27);
    const QByteArray before = env.readBytes("data/flexoro/flexoro_settings.ger");

    // Known entries written with other blanks, and the file itself, are nothing new.
    for (const QString& known : {QString("[STARKE_VERBEN]\nbacken, a, u, a   \n  backen ,a,u ,a\n[SEIN]\n"), shipped.join("\n")}) {
        boxes.clear();
        EXPECT_EQ(importOf(known).runImport(cardBox, verbs, TImportMode::Compare), TImportOutcome::NothingNew);
        EXPECT_TRUE(boxes.last().startsWith("The import-data are already included")) << boxes.last().toStdString();
        EXPECT_EQ(env.readBytes("data/flexoro/flexoro_settings.ger"), before);
    }

    const QString strong = "[STARKE_VERBEN]\nbacken, a, u, a   \ngneifen, ei, i, i\n[SEIN]\n";
    ASSERT_EQ(importOf(strong).runImport(cardBox, verbs, TImportMode::Compare), TImportOutcome::Stored);
    QStringList lines;
    readTextLines(path, lines);
    EXPECT_EQ(lines.filter("//"), comments);
    // Only the new entry is added, after the section's last entry; every
    // other line stays as it was.
    QStringList expected = shipped;
    const int next = int(shipped.indexOf("[STARKE_IGNORIEREN]"));
    int last = next - 1;
    while (shipped[last].isEmpty()) --last;
    expected.insert(last + 1, "gneifen, ei, i, i");
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(env.readBytes("data/flexoro/flexoro_settings_save.ger"), before);
    const QStringList entries = sectionList(lgGer, int(settingsSectionHeaders(lgGer).indexOf("[STARKE_VERBEN]")));
    EXPECT_EQ(entries.last(), "gneifen, ei, i, i");
    EXPECT_EQ(entries.count("backen,             a,  u,  a"), 1);

    // Replace: the section's comments stay ahead of the import's entries.
    ASSERT_EQ(importOf(strong).runImport(cardBox, verbs, TImportMode::Replace), TImportOutcome::Stored);
    readTextLines(path, lines);
    EXPECT_EQ(lines.filter("//"), comments);
    const int at = int(lines.indexOf("[STARKE_VERBEN]"));
    EXPECT_EQ(lines.mid(at, 6), (QStringList{"[STARKE_VERBEN]", comments.filter("Stammvokal").value(0),
                                             comments.filter("Grundverb").value(0), "backen, a, u, a   ",
                                             "gneifen, ei, i, i", ""}));
    EXPECT_EQ(lines.value(at + 6), "[STARKE_IGNORIEREN]");
}

TEST_F(DataExchange, StatisticsImportRoundTripAndCardBoxReload)
{
    env.writeBytes("data/flexoro/stats.ini", fixture("statistics.ini"));
    setStatFilePath(env.dataDir() + "/stats.ini");
    QString text;
    for (const QString& name : EnglishLanguageNames) {
        text += name + "\n";
        for (const TCounterValue& v : counterValues()) {
            text += QString::fromLatin1(v.name) + ": ";
            for (int k = 0; k < v.bytes / 2; ++k) text += (k == 0 && name == "German" ? " 65535" : " 4");
            text += "\n";
        }
        text += "\n";
    }
    text += "[Statistik De]\ngehen, 5\nneu, 1\n[Statistik Lt]\nire, 2\n";
    TImportData d = importOf(text);
    EXPECT_EQ(d.runImport(cardBox, verbs, TImportMode::Compare), TImportOutcome::Stored);
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(optionSubKey("German")));
    EXPECT_EQ(reg.readBinary("cntT0")->left(4), QByteArray::fromHex("ffff0400"));
    QStringList stat;
    readTextLines(statFilePath(), stat);
    EXPECT_EQ(stat, (QStringList{"[Statistik De]", "gehen, 5", "machen, 1", "neu, 1", "", "[Statistik En]", "go, 2", "",
                                 "[Statistik Lt]", "ire, 2"}));
    EXPECT_EQ(counterValueBytes("1 2", 6), QByteArray::fromHex("010002000000"));
    EXPECT_EQ(counterValueBytes(" 1\t 2  ", 6), QByteArray::fromHex("010002000000"));
    EXPECT_EQ(counterValueBytes("x 9", 4), std::nullopt);
    EXPECT_EQ(counterValueBytes("1 2 3", 4), std::nullopt);
}

namespace {
// Complete counter blocks of the eight languages, as the export writes them.
QString counterBlocks()
{
    QString text;
    for (const QString& name : EnglishLanguageNames) {
        text += name + "\n";
        for (const TCounterValue& v : counterValues()) text += QString::fromLatin1(v.name) + ":  1 2\n";
        text += "\n";
    }
    return text;
}
} // namespace

// Each kind of import refuses a line its file would misread, before it
// writes anything: a verb cell that starts a set or splits a row, a verb-info
// entry and a statistics entry that would start a section.
TEST_F(DataExchange, ImportRefusesWhatWouldBreakTheFileBeforeWritingAnything)
{
    const QByteArray verbFile = env.readBytes("data/flexoro/verbs.ini");
    struct Case {
        const char* file;
        const char* message;
    };
    const Case verbCases[] = {
        // A trimmed cell "[bracket" would end the set on reload.
        {"Lang1 = de\nLang2 = en\n[Verbset_1]\n [bracket = b2\n", "\rThe entry \"[bracket\" contains"},
        // The last column keeps further "=": here it is German, which the
        // stored file has first.
        {"Lang1 = en\nLang2 = du\nLang3 = fr\nLang4 = it\nLang5 = po\nLang6 = sp\nLang7 = lt\nLang8 = de\n"
         "[Verbset_1]\ngo = = = = = = = gehen = laufen\n",
         "\rThe entry \"gehen = laufen\" contains"},
    };
    for (const Case& c : verbCases) {
        boxes.clear();
        // The row is the one the set would have: after the three current
        // rows when they are kept first.
        for (auto [mode, row] : {std::pair{TImportMode::Compare, 1}, {TImportMode::Append, 4}, {TImportMode::Replace, 1}}) {
            EXPECT_EQ(importOf(c.file).runImport(cardBox, verbs, mode), TImportOutcome::Refused) << c.file;
            EXPECT_TRUE(boxes.last().contains(QString("Verbset 'verbset 1', row %1:").arg(row) + c.message))
                << boxes.last().toStdString();
        }
        EXPECT_EQ(env.readBytes("data/flexoro/verbs.ini"), verbFile);
        EXPECT_FALSE(QFile::exists(env.dataDir() + "/verbs.sav"));
    }

    env.writeBytes("data/flexoro/flexoro_settings.fra", fixture("settings.fra"));
    EXPECT_EQ(importOf("[FINIR]\nbâtir\n [ELER]\n").runImport(cardBox, verbs, TImportMode::Append), TImportOutcome::Refused);
    EXPECT_TRUE(boxes.last().startsWith("[FINIR]\rRow 4: This entry contains \"[\"")) << boxes.last().toStdString();
    EXPECT_EQ(env.readBytes("data/flexoro/flexoro_settings.fra"), fixture("settings.fra"));
    EXPECT_FALSE(QFile::exists(env.dataDir() + "/flexoro_settings_save.fra"));

    env.writeBytes("data/flexoro/stats.ini", fixture("statistics.ini"));
    setStatFilePath(env.dataDir() + "/stats.ini");
    TImportData stats = importOf(counterBlocks() + "[Statistik De]\ngehen, 5\n [Statistik En], 1\nmachen, 4\n");
    EXPECT_EQ(stats.runImport(cardBox, verbs, TImportMode::Compare), TImportOutcome::Refused);
    EXPECT_TRUE(boxes.last().contains("import.ini, line 99:\rThe entry \" [Statistik En], 1\"")) << boxes.last().toStdString();
    EXPECT_EQ(env.readBytes("data/flexoro/stats.ini"), fixture("statistics.ini"));
    TRegistry reg;
    EXPECT_FALSE(reg.OpenKeyReadOnly(optionSubKey("German")));   // no counter written either
}

// Counter lines are read as whitespace-separated numbers, as a person types
// them; a line with a number that cannot be read is named and nothing is
// written.
TEST_F(DataExchange, StatisticsImportReadsTheCountersOrRefusesTheLine)
{
    env.writeBytes("data/flexoro/stats.ini", fixture("statistics.ini"));
    setStatFilePath(env.dataDir() + "/stats.ini");
    // German's block with one counter line in place of the exported one.
    auto withLine = [](const QString& line) {
        QString text = counterBlocks();
        const QString name = line.left(line.indexOf(':') + 1);
        text.replace(text.indexOf(name + "  1 2"), name.size() + 5, line);
        return text + "[Statistik De]\nneu, 1\n";
    };
    const struct {
        const char* line;
        bool german;
    } refused[] = {{"cntF1: 1 x 3", false}, {"cntT2:  1 2 3 4 5", true}, {"cntT0:\t5,6", false}};
    for (const auto& c : refused) {
        setUiGerman(c.german);
        const QString text = withLine(c.line);
        const int line = int(splitTextLines(text).indexOf(c.line)) + 1;
        boxes.clear();
        EXPECT_EQ(importOf(text).runImport(cardBox, verbs, TImportMode::Compare), TImportOutcome::Refused) << c.line;
        ASSERT_EQ(boxes.count(), 1) << c.line;
        const QString named = c.german ? QString("Fehler in Importdatei:\r%1, Zeile %2:\rDie Zähler in \"%3\" können nicht gelesen werden")
                                       : QString("Error in import-file:\r%1, line %2:\rThe counters in \"%3\" cannot be read");
        EXPECT_TRUE(boxes.last().startsWith(named.arg(funcShortenPath(env.path("import.ini"))).arg(line).arg(c.line)))
            << boxes.last().toStdString();
        EXPECT_TRUE(boxes.last().endsWith(c.german ? "Die statistischen Daten wurden nicht importiert."
                                                   : "The statistical data have not been imported."));
        EXPECT_EQ(env.readBytes("data/flexoro/stats.ini"), fixture("statistics.ini"));
        TRegistry reg;
        EXPECT_FALSE(reg.OpenKeyReadOnly(optionSubKey("German")));
    }

    // One blank after the colon, as a person types it; blanks and TABs between.
    setUiGerman(false);
    boxes.clear();
    EXPECT_EQ(importOf(withLine("cntT0: 5 6 7 8 9 10\t 11 12")).runImport(cardBox, verbs, TImportMode::Compare),
              TImportOutcome::Stored);
    EXPECT_EQ(boxes.last(), "Statistical data has been imported successfully.");
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(optionSubKey("German")));
    EXPECT_EQ(reg.readBinary("cntT0"), QByteArray::fromHex("050006000700080009000a000b000c00"));
    EXPECT_EQ(reg.readBinary("cntF0"), QByteArray::fromHex("01000200000000000000000000000000"));
}

// A counter is a number from 0 to 65535: a line with a number outside is
// named with the range. A block that lacks a counter is named with what it
// lacks. Either way nothing is imported: no counter of any language, no entry.
TEST_F(DataExchange, StatisticsImportStoresNothingOfABlockOutOfRangeOrIncomplete)
{
    env.writeBytes("data/flexoro/stats.ini", fixture("statistics.ini"));
    setStatFilePath(env.dataDir() + "/stats.ini");
    const QString entries = "[Statistik De]\nneu, 1\n";
    QString outOfRange = counterBlocks();
    outOfRange.replace(outOfRange.indexOf("cntT0:  1 2"), 11, "cntT0: 70000 -1 65536 3");
    QString noF6 = counterBlocks();
    noF6.remove(noF6.lastIndexOf("cntF6:  1 2\n"), 12);   // Latin's block, the last
    const int line = int(splitTextLines(outOfRange).indexOf("cntT0: 70000 -1 65536 3")) + 1;
    const struct {
        QString file;
        bool german;
        QString message;
    } cases[] = {
        {outOfRange + entries, false,
         QString("Error in import-file:\r%1, line %2:\rThe counters in \"cntT0: 70000 -1 65536 3\" are out of range: a "
                 "counter is a number from 0 to 65535.\r\rThe statistical data have not been imported.")
             .arg(funcShortenPath(env.path("import.ini")))
             .arg(line)},
        {outOfRange + entries, true,
         QString::fromUtf8("Fehler in Importdatei:\r%1, Zeile %2:\rDie Zähler in \"cntT0: 70000 -1 65536 3\" liegen "
                           "außerhalb des Bereichs: ein Zähler ist eine Zahl von 0 bis 65535.\r\r"
                           "Die statistischen Daten wurden nicht importiert.")
             .arg(funcShortenPath(env.path("import.ini")))
             .arg(line)},
        {noF6 + entries, false,
         "The statistical data for Latin are incomplete\ror couldn't be read!\r\rMissing: cntF6.\r\r"
         "The statistical data have not been imported."},
        {noF6 + entries, true,
         QString::fromUtf8("Die statistischen Daten für Latein sind unvollständig\roder konnten nicht gelesen werden!\r\r"
                           "Es fehlen: cntF6.\r\rDie statistischen Daten wurden nicht importiert.")},
    };
    for (const auto& c : cases) {
        setUiGerman(c.german);
        procSetLanguageTexts();
        boxes.clear();
        EXPECT_EQ(importOf(c.file).runImport(cardBox, verbs, TImportMode::Compare), TImportOutcome::Refused);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last(), c.message);
        EXPECT_EQ(env.readBytes("data/flexoro/stats.ini"), fixture("statistics.ini"));
        TRegistry reg;
        for (const QString& key : RegistrySubKeys) EXPECT_FALSE(reg.OpenKeyReadOnly(optionSubKey(key))) << key.toStdString();
    }
    EXPECT_EQ(counterValueBytes("0 65535", 4), QByteArray::fromHex("0000ffff"));
    bool outside = false;
    EXPECT_EQ(counterValueBytes("1 65536", 4, &outside), std::nullopt);
    EXPECT_TRUE(outside);
}

namespace {
// What a statistics import in a child on a full disk showed, and what the
// store held in that child's memory after it.
QStringList importUnderLimit(unsigned long limit, TImportData& import, TCardBox& cardBox, TVerbSet& verbs)
{
    return messagesUnderLimit(limit, [&] {
        import.runImport(cardBox, verbs, TImportMode::Compare);
        TRegistry reg;
        reg.OpenKeyReadOnly(optionSubKey("German"));
        showMessage(MsgType::Information, "store: " + reg.readBinary("cntT0").value_or("none").toHex(), mbOK);
    });
}
} // namespace

// The statistics import is all or nothing: when the store or the statistics
// file cannot be written, neither changes, nothing says success, and the
// failure names the system's reason. A file-size limit stands in for the
// full folder: the file that outgrows it is the one that fails.
TEST_F(DataExchange, StatisticsImportOnAFullDiskChangesNothing)
{
    env.writeBytes("data/flexoro/stats.ini", fixture("statistics.ini"));
    setStatFilePath(env.dataDir() + "/stats.ini");
    ASSERT_EQ(importOf(counterBlocks()).runImport(cardBox, verbs, TImportMode::Compare), TImportOutcome::Stored);   // counters only
    const QString reason = QString::fromLocal8Bit(::strerror(EFBIG));
    const QString before = QByteArray::fromHex("01000200000000000000000000000000").toHex();
    QString counters = counterBlocks();
    counters.replace(":  1 2", ":  7 7");

    QString many = counters + "[Statistik De]\n";
    for (int i = 0; i < 3000; ++i) many += QString("verb%1, 3\n").arg(i);
    const struct {
        bool storeFull;      // the store outgrows the limit, else the statistics file
        QString import;
        const char* named;   // the failure shown
    } cases[] = {
        // The statistics file's folder is full: the store's counters are put back.
        {false, many, "Error writing the statistics-file:"},
        // The store's folder is full: the statistics file stays as it was.
        {true, counters + "[Statistik De]\nneu, 1\n", "Error writing the counters to:"},
    };
    for (const auto& c : cases) {
        if (c.storeFull) {
            TRegistry reg;
            ASSERT_TRUE(reg.OpenKey("Software\\Flexoro\\Ballast", true));
            reg.WriteString("Ballast", QString(20000, 'x'));
        }
        const QByteArray store = env.readBytes("config/flexoro/registry.reg");
        ASSERT_EQ(store.size() > 16000, c.storeFull);
        TImportData import = importOf(c.import);
        const QStringList shown = importUnderLimit(16000, import, cardBox, verbs);
        const std::string all = shown.join('|').toStdString();
        EXPECT_EQ(shown.filter("successfully"), QStringList()) << all;
        ASSERT_EQ(shown.filter(c.named).size(), 1) << all;
        EXPECT_TRUE(shown.filter(c.named)[0].contains(reason)) << all;
        EXPECT_TRUE(shown.filter(c.named)[0].contains(c.storeFull ? "The statistical data have not been imported."
                                                                    : "couldn't be imported!"))
            << all;
        EXPECT_EQ(shown.last(), "store: " + before);
        EXPECT_EQ(env.readBytes("data/flexoro/stats.ini"), fixture("statistics.ini"));
        EXPECT_EQ(env.readBytes("config/flexoro/registry.reg"), store);
    }

    // With room, the same import is stored whole.
    EXPECT_EQ(importOf(cases[1].import).runImport(cardBox, verbs, TImportMode::Compare), TImportOutcome::Stored);
    EXPECT_TRUE(env.readBytes("data/flexoro/stats.ini").contains("neu, 1"));
}

// An import on a disk too full for the card box trained so far names the
// reason in its box, whether or not the failed save was told before; one box
// for the import.
TEST_F(DataExchange, AnImportThatCannotStoreTheCardBoxNamesWhy)
{
    QString stat = "[Statistik De]\r\ngehen, 1\r\n\r\n[Statistik Lt]\r\n";
    for (int i = 0; stat.size() < 20000; ++i) stat += QString("verbum%1, 1\r\n").arg(i, 6, 10, QChar('0'));
    env.writeFile("data/flexoro/stats.ini", stat);
    setStatFilePath(env.dataDir() + "/stats.ini");
    const QByteArray before = env.readBytes("data/flexoro/stats.ini");
    changeCardBoxSettings([](TCardBoxSettings& cbs) { cbs.SelectionMode = smSchedule; });   // the card box is stored
    cardBox.Stamp.language = lgGer;
    const QString reason = QString::fromLocal8Bit(::strerror(EFBIG));
    const struct {
        bool german;
        bool toldBefore;   // an answer's save failed earlier in the run
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.german ? "German" : "English");
        setUiGerman(c.german);
        procSetLanguageTexts();
        TImportData import = importOf(counterBlocks() + "[Statistik De]\nneu, 1\n");
        const QStringList shown = messagesUnderLimit(16000, [&] {
            cardBox.CardVerbs = {"gehen"};
            cardBox.CardCounters = {"2"};
            markCardBoxChanged(cardBox);
            if (c.toldBefore) procStoreCardBox(cardBox);
            import.runImport(cardBox, verbs, TImportMode::Compare);
        });
        const std::string all = shown.join('|').toStdString();
        ASSERT_EQ(shown.size(), c.toldBefore ? 2 : 1) << all;
        EXPECT_TRUE(shown.last().contains(reason)) << all;
        EXPECT_TRUE(shown.last().contains("stats.ini")) << all;
        EXPECT_TRUE(shown.last().endsWith(c.german ? "Die statistischen Daten wurden nicht importiert."
                                                   : "The statistical data have not been imported."))
            << all;
        EXPECT_EQ(env.readBytes("data/flexoro/stats.ini"), before);
    }
}

// The merges find their lines through an index: the first line of a key is
// the one replaced or merged, and lines added by the import count as lines
// of the section for later import lines.
TEST_F(DataExchange, MergesTakeTheFirstLineOfEachKey)
{
    env.writeBytes("data/flexoro/stats.ini", "[Statistik De]\r\ngehen, 1\r\ngehen, 2\r\ngehend, 3\r\n\r\nspät, 4\r\n"
                                             "[Statistik Du]\r\ngaan, 1\r\n");
    setStatFilePath(env.dataDir() + "/stats.ini");
    EXPECT_EQ(importOf(counterBlocks() + "[Statistik De]\ngehen, 5\nneu, 1\nkein Komma\nneu, 2\ngehen, 6\n")
                  .runImport(cardBox, verbs, TImportMode::Compare),
              TImportOutcome::Stored);
    QStringList stat;
    readTextLines(statFilePath(), stat);
    EXPECT_EQ(stat, (QStringList{"[Statistik De]", "gehen, 6", "gehen, 2", "gehend, 3", "neu, 2", "", "spät, 4",
                                 "[Statistik Du]", "gaan, 1"}));

    // Two current rows with the same key: every import row of that key
    // finds the set holding it, however often it comes; a new key is added
    // once for each time it comes.
    const QByteArray twice = kCanonical.toLatin1().replace('\n', "\r\n") +
                             "[Verbset_1]\r\ngehen = = go = = = = = ire\r\ngehen = = go = = = = = vadere\r\nmachen\r\n";
    useVerbFile(twice);
    EXPECT_EQ(importOf("Lang1 = de\nLang2 = en\n[Verbset_1]\ngehen = go\ngehen = go\ngehen = go\n").runImport(cardBox, verbs, TImportMode::Compare),
              TImportOutcome::NothingNew);
    EXPECT_EQ(env.readBytes("data/flexoro/verbs.ini"), twice);
    EXPECT_EQ(importOf("Lang1 = de\nLang2 = en\n[Verbset_1]\ngehen = go\nlaufen = run\nlaufen = run\n").runImport(cardBox, verbs, TImportMode::Compare),
              TImportOutcome::Stored);
    procLoadVerbset(cardBox, verbs, verbsetNames()[0], false);
    EXPECT_EQ(verbs.VerbLists[lgGer], (QStringList{"laufen", "laufen", "gehen", "gehen", "machen"}));
    EXPECT_EQ(verbs.VerbLists[lgLat], (QStringList{"", "", "ire", "vadere", ""}));
}

// A section far longer than the lookup's read-ahead: every line keeps its
// place or takes the last import line of its key, and new keys follow in the
// order they first appear, whatever their neighbours.
TEST_F(DataExchange, LargeStatisticsSectionsMergeLineByLine)
{
    auto key = [](int v) { return QString("v%1,").arg(v, 3, 10, QLatin1Char('0')); };
    QStringList file{"[Statistik De]"};
    for (int v = 0; v < 300; ++v) file << (v % 7 == 3 ? QString("ohne Komma %1").arg(v) : key(v) + " 0");
    file << "" << "[Statistik Du]" << "gaan, 1";
    writeTextLines(env.dataDir() + "/stats.ini", file);
    setStatFilePath(env.dataDir() + "/stats.ini");

    QString import = counterBlocks() + "[Statistik De]\n";
    QStringList expected = file;
    QStringList added;
    QHash<QString, QString> lastOf;
    for (int i = 0; i < 900; ++i) {
        const int v = (i * 37) % 450;   // every key twice, most of the first 300 already stored
        const QString line = i % 11 == 5 ? QString("kein Komma %1").arg(i) : key(v) + QString(" %1").arg(i);
        import += line + "\n";
        if (!line.contains(',')) continue;
        const bool stored = v < 300 && v % 7 != 3;
        if (!stored && !lastOf.contains(key(v))) added << key(v);
        lastOf[key(v)] = line;
    }
    for (QString& line : expected)
        if (line.contains(',') && lastOf.contains(line.left(line.indexOf(',') + 1))) line = lastOf[line.left(line.indexOf(',') + 1)];
    for (int n = 0; n < added.size(); ++n) expected.insert(301 + n, lastOf[added[n]]);

    EXPECT_EQ(importOf(import).runImport(cardBox, verbs, TImportMode::Compare), TImportOutcome::Stored);
    QStringList stat;
    readTextLines(statFilePath(), stat);
    EXPECT_EQ(stat.join('\n').toStdString(), expected.join('\n').toStdString());
}

TEST(Favorites, RenumberedOnWriteAndContainment)
{
    TestEnv env;
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(optionSubKey("Favorites"), true));
    reg.WriteString("0", "/a/one.ini");
    reg.WriteString("5", "/b/two.ini");
    reg.WriteString("x", "/c/Three.ini");
    reg.CloseKey();
    QStringList paths = readFavoritePaths();
    ASSERT_EQ(paths.size(), 3);
    writeFavoritePaths(paths);
    ASSERT_TRUE(reg.OpenKeyReadOnly(optionSubKey("Favorites")));
    QStringList names = reg.GetValueNames();
    names.sort();
    EXPECT_EQ(names, (QStringList{"0", "1", "2"}));
    reg.CloseKey();
    // Paths are compared letter for letter, whole.
    EXPECT_TRUE(favoriteListed(paths, "/c/Three.ini"));
    EXPECT_FALSE(favoriteListed(paths, "/c/three.ini"));
    EXPECT_FALSE(favoriteListed(paths, "/Three.ini"));
    EXPECT_EQ(favoriteFileName("/c/Three.ini"), "Three.ini");
}
