#include "statistics/store/cardbox.h"
#include "appcore/settings.h"
#include "appcore/trainingdata.h"
#include "appcore/verbfile.h"
#include "appcore/verbset.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/textfile.h"
#include "platform/uitext.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

namespace {
// A verb file in the data directory, loaded as the current file.
struct VerbFileTest : ::testing::Test {
    // The card box the test works on.
    TCardBox cardBox;
    TVerbSet verbs;
    TestEnv env;
    MessageRecorder messages;
    void SetUp() override
    {
        setUiGerman(false);
        procSetLanguageTexts();
        setMotherLanguage(lgEng);
        setTrainingLanguage(lgGer);
    }
    void load(const QString& text, const QString& set = QStringLiteral("verbset 1"), bool flags = false)
    {
        env.writeFile("data/flexoro/v.ini", text);
        setVerbFilePath(env.dataDir() + QStringLiteral("/v.ini"));
        procLoadVerbset(cardBox, verbs, set, flags);
    }
};

const QString kOptions = QStringLiteral("[Options]\r\nLang1 = de\r\nLang2 = du\r\nLang3 = en\r\nLang4 = fr\r\n"
                                        "Lang5 = it\r\nLang6 = po\r\nLang7 = sp\r\nLang8 = lt\r\n\r\n");
} // namespace

TEST_F(VerbFileTest, ColumnsFollowTheCodesInAnyOrder)
{
    load(QStringLiteral("[Optionen]\nSprache1=lt\nSprache2 = du\nSprache3=en\nSprache4=fr\nSprache5=it\nSprache6=po\n"
                        "Sprache7=sp\nSprache8 = de\n[Verbset_1]\namare = gaan = go = aller = andare = ir = ir = gehen\n"));
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(verbs.VerbRowCount, 1);
    EXPECT_EQ(verbs.VerbLists[lgLat].value(0), "amare");
    EXPECT_EQ(verbs.VerbLists[lgGer].value(0), "gehen");
}

TEST_F(VerbFileTest, RowGrammar)
{
    load(kOptions + QStringLiteral("[eigene 1]\r\n"
                                   "gehen = gaan\r\n"                              // two cells
                                   "   \r\n"                                       // blank: skipped
                                   "a=b=c=d=e=f=g=h=i=j\r\n"                        // after the eighth '=' ignored
                                   " [x] = - = sich freuen\r\n"                     // blank before '[': a row
                                   "[Verbset_2]\r\nnot = read\r\n"));
    EXPECT_EQ(verbs.VerbRowCount, 3);
    EXPECT_EQ(verbs.VerbLists[lgDut], (QStringList{"gaan", "b", "-"}));
    EXPECT_EQ(verbs.VerbLists[lgLat], (QStringList{"", "h", ""}));
    EXPECT_EQ(verbs.VerbLists[lgGer].value(2), "[x]");
    EXPECT_EQ(verbs.VerbLists[lgEng].value(2), "sich freuen");
}

TEST_F(VerbFileTest, OlderSectionNamesAndTheFirstHeaderFromTheTop)
{
    load(kOptions + QStringLiteral("[default Verben]\r\nerst\r\n[Example_Verbs_All]\r\nzweit\r\n"),
         QStringLiteral("example verbs (all)"));
    EXPECT_EQ(verbs.VerbLists[lgGer], QStringList{"erst"});
    load(kOptions + QStringLiteral("[eigene 2]\r\nzwei\r\n"), QStringLiteral("verbset 2"));
    EXPECT_EQ(verbs.VerbLists[lgGer], QStringList{"zwei"});
    load(kOptions + QStringLiteral("[Verbset_3]"), QStringLiteral("verbset 3"));   // header on the last line
    EXPECT_EQ(verbs.VerbRowCount, 0);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(VerbFileTest, OptionsAfterTheSetAreStillRead)
{
    // The loader stops reading once it has the set and the options: here the
    // options come last, behind other sets.
    load(QStringLiteral("[Verbset_1]\r\namare = gaan\r\n[Verbset_2]\r\nx\r\n") +
         QString(kOptions).replace("Lang1 = de", "Lang1 = lt").replace("Lang8 = lt", "Lang8 = de"));
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(verbs.VerbRowCount, 1);
    EXPECT_EQ(verbs.VerbLists[lgLat], QStringList{"amare"});
    EXPECT_EQ(verbs.VerbLists[lgDut], QStringList{"gaan"});
}

TEST_F(VerbFileTest, CountsMissingExcludedAndDuplicateVerbs)
{
    load(kOptions + QStringLiteral("[Verbset_1]\r\ngehen = = go\r\n- = = -\r\nGehen = = walk\r\n= = \r\n"));
    // German is trained, English is the mother tongue.
    EXPECT_EQ(verbs.ExcludedVerbCount, 2);    // "-" and empty
    EXPECT_EQ(verbs.DuplicateVerbCount, 1);   // Gehen repeats gehen
    EXPECT_EQ(verbs.MissingMotherVerbCount, 2);
}

TEST_F(VerbFileTest, ThousandRowLimit)
{
    QString rows;
    for (int i = 0; i < 1000; ++i) rows += QStringLiteral("v%1\r\n").arg(i);
    load(kOptions + QStringLiteral("[Verbset_1]\r\n") + rows);
    EXPECT_EQ(verbs.VerbRowCount, 1000);
    EXPECT_EQ(messages.count(), 0);
    load(kOptions + QStringLiteral("[Verbset_1]\r\n") + rows + QStringLiteral("extra\r\n"));
    EXPECT_EQ(verbs.VerbRowCount, 1000);
    EXPECT_EQ(verbs.VerbLists[lgGer].size(), 1000);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().startsWith("File "));
    EXPECT_TRUE(messages.last().contains("Maximum number of verbs (1000) in verbset 'verbset 1' exceeded!"));
}

TEST_F(VerbFileTest, FaultyFilesAreRefusedAndNothingStaysFromThePreviousSet)
{
    // The card box of the set loaded before stays while the verb file can
    // be used, and goes with it.
    auto fillCardBox = [this] {
        cardBox.CardVerbs = QStringList{"gehen"};
        cardBox.BoxCounts[1] = 1;
    };
    auto cardBoxEmpty = [this] { return cardBox.CardVerbs.isEmpty() && cardBox.BoxCounts[1] == 0; };
    fillCardBox();
    load(kOptions + QStringLiteral("[Verbset_1]\r\ngehen = gaan = go\r\n"), QStringLiteral("verbset 1"), true);
    ASSERT_EQ(verbs.TrainingVerbs.size(), 1);
    EXPECT_FALSE(cardBoxEmpty());

    struct Case { QString text; QString message; };
    const Case cases[] = {
        // a code missing
        {QStringLiteral("[Options]\r\nLang1 = de\r\n[Verbset_1]\r\nx\r\n"), QStringLiteral("only contains selected languages")},
        // a code given twice: the columns would no longer line up
        {QStringLiteral("[Options]\r\nLang1=de\r\nLang2=de\r\nLang3=en\r\nLang4=fr\r\nLang5=it\r\nLang6=po\r\nLang7=sp\r\nLang8=lt\r\n"
                        "[Verbset_1]\r\nx\r\n"),
         QStringLiteral("only contains selected languages")},
        // an unknown code
        {QStringLiteral("[Options]\r\nLang1=xx\r\nLang2=du\r\nLang3=en\r\nLang4=fr\r\nLang5=it\r\nLang6=po\r\nLang7=sp\r\nLang8=lt\r\n"
                        "[Verbset_1]\r\nx\r\n"),
         QStringLiteral("only contains selected languages")},
    };
    for (const auto& c : cases) {
        messages.clear();
        fillCardBox();
        load(c.text, QStringLiteral("verbset 1"), true);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_TRUE(messages.last().contains(c.message));
        EXPECT_TRUE(verbFilePath().isEmpty());
        EXPECT_EQ(verbs.VerbRowCount, 0);
        EXPECT_TRUE(verbs.TrainingVerbs.isEmpty());
        EXPECT_TRUE(cardBoxEmpty());
    }
    // An unreadable file.
    messages.clear();
    fillCardBox();
    setVerbFilePath(env.path("data/flexoro/missing.ini"));
    procLoadVerbset(cardBox, verbs, QStringLiteral("verbset 1"), true);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().startsWith("The verbfile couldn't be loaded:\r"));
    EXPECT_TRUE(verbFilePath().isEmpty());
    EXPECT_TRUE(cardBoxEmpty());

    // Binary junk: no options section and no set; nothing is loaded.
    messages.clear();
    env.writeBytes("data/flexoro/v.ini", QByteArray("\x00\x01\xff\xfe[Verbset_1]\x00", 16));
    setVerbFilePath(env.dataDir() + QStringLiteral("/v.ini"));
    procLoadVerbset(cardBox, verbs, QStringLiteral("verbset 1"), true);
    EXPECT_EQ(verbs.VerbRowCount, 0);
    EXPECT_TRUE(verbs.TrainingVerbs.isEmpty());

    // No options section: defaults, with a message.
    messages.clear();
    load(QStringLiteral("[Verbset_1]\r\nlernen\r\n"));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().contains("Couldn't find section [Options]"));
    EXPECT_EQ(verbs.VerbLists[lgGer], QStringList{"lernen"});
}

TEST_F(VerbFileTest, FlagsAreComputedForTheTwoLanguagesInUse)
{
    load(kOptions + QStringLiteral("[Verbset_1]\r\nlernen = leren = learn = apprendre = imparare = aprender = aprender = discere\r\n"),
         QStringLiteral("verbset 1"), true);
    // The Latin verb is neither mother nor training language: no flag.
    EXPECT_EQ(verbs.VerbFlagLists[lgLat].value(0), "");
    // A language in use always gets a number, "0" when its engine cannot
    // conjugate the verb (nothing is left from an earlier conjugation).
    load(kOptions + QStringLiteral("[Verbset_1]\r\nsich freuen = = xqzt\r\n"), QStringLiteral("verbset 1"), true);
    EXPECT_EQ(verbs.VerbFlagLists[lgGer].value(0), "2");
    EXPECT_EQ(verbs.VerbFlagLists[lgEng].value(0), "0");
    load(kOptions + QStringLiteral("[Verbset_1]\r\nlernen = leren = learn = apprendre = imparare = aprender = aprender = discere\r\n"),
         QStringLiteral("verbset 1"), true);
    EXPECT_EQ(verbs.VerbCountByLanguage[verbCountIndex(lgIta)], 1);
    EXPECT_EQ(verbCountIndex(lgIta), 3);
    EXPECT_EQ(verbCountIndex(lgFra), 4);
    EXPECT_EQ(verbs.TrainingVerbs, QStringList{"lernen"});
    EXPECT_EQ(verbs.MotherVerbs, QStringList{"learn"});
}

TEST(VerbFileLayout, CanonicalRowsAndTemplate)
{
    std::array<QString, 8> row = {"gehen", "gaan", "go", "aller", "andare", "ir", "ir", "ire"};
    EXPECT_EQ(canonicalVerbRow(row),
              QStringLiteral("gehen              = gaan              = go                = aller             = "
                             "andare            = ir                = ir                = ire"));
    row[7].clear();
    EXPECT_TRUE(canonicalVerbRow(row).endsWith(QStringLiteral("= ir                =")));

    const QStringList tmpl = newVerbFileTemplate();
    EXPECT_EQ(tmpl.first(), "[Options]");
    EXPECT_EQ(tmpl.last(), "[Example_Verbs_All]");
    EXPECT_EQ(tmpl.indexOf("[Verbset_1]"), 10);

    std::array<QList<std::array<QString, 8>>, 9> sets;
    sets[0].append(std::array<QString, 8>{"a", "b", "c", "d", "e", "f", "g", "h"});
    const QStringList file = canonicalVerbFile(sets);
    EXPECT_EQ(file.mid(8, 4), (QStringList{"Lang8 = lt", "", "", "[Verbset_1]"}));
    EXPECT_EQ(file.last(), "[Example_Verbs_All]");
    // What Save As writes reads back the same.
    VerbFileRows parsed = parseVerbFile(file, 0);
    ASSERT_EQ(parsed.rows.size(), 1);
    EXPECT_EQ(parsed.rows[0][7], "h");
}

TEST(VerbFileCheck, CodesTheLoaderWouldRefuseAreRefusedBeforeLoading)
{
    TestEnv env;
    const QString codes = QStringLiteral("[Options]\r\nLang1 = de\r\nLang2 = du\r\nLang3 = en\r\nLang4 = fr\r\nLang5 = it\r\n"
                                         "Lang6 = po\r\nLang7 = sp\r\nLang8 = lt\r\n[Verbset_1]\r\n");
    const struct {
        const char* name;
        QString text;
        TVerbFileCheck check;
    } cases[] = {
        {"good.ini", codes, TVerbFileCheck::Ok},
        {"twice.ini", QString(codes).replace("Lang8 = lt", "Lang8 = de"), TVerbFileCheck::BadCodes},
        {"unknown.ini", QString(codes).replace("Lang2 = du", "Lang2 = nl"), TVerbFileCheck::BadCodes},
        {"nocode.ini", QString(codes).replace("Lang2 = du", "Lang2 ="), TVerbFileCheck::Incomplete},
    };
    for (const auto& c : cases) {
        env.writeFile(QLatin1String(c.name), c.text);
        EXPECT_EQ(funcCheckVerbFile(env.path(QLatin1String(c.name))), c.check) << c.name;
    }
}

TEST(VerbFileLayout, RowsBeyondTheCapAreCounted)
{
    QStringList lines = {QStringLiteral("[Verbset_1]")};
    for (int i = 0; i < 1003; ++i) lines << QStringLiteral("v%1").arg(i) << QString();
    const VerbFileRows parsed = parseVerbFile(lines, 0);
    EXPECT_TRUE(parsed.truncated);
    EXPECT_EQ(parsed.rows.size(), 1000);
    EXPECT_EQ(parsed.totalRows, 1003);
    EXPECT_EQ(parseVerbFile(lines.mid(0, 21), 0).totalRows, 10);
    // The loader's reading stops at the first row beyond the cap.
    const VerbFileRows capped = parseVerbFile(lines, 0, false);
    EXPECT_TRUE(capped.truncated);
    EXPECT_EQ(capped.rows.size(), 1000);
    EXPECT_EQ(capped.totalRows, 1001);
}

// The check reads a verb file as the loader does, whichever system wrote it:
// Linux (LF, UTF-8, no final line end), Windows (CR LF, Windows-1252 or
// UTF-16 with its mark).
TEST(VerbFileCheck, FilesOfEitherSystemPass)
{
    TestEnv env;
    const QString text = QStringLiteral("[Options]\nLang1 = de\nLang2 = du\nLang3 = en\nLang4 = fr\nLang5 = it\n"
                                        "Lang6 = po\nLang7 = sp\nLang8 = lt\n\n[Verbset_1]\nk\u00F6nnen = kunnen = can = \u00EAtre");
    QByteArray utf16("\xFF\xFE", 2);
    const QString crlf = QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    for (QChar ch : crlf) utf16.append(char(ch.unicode() & 0xFF)).append(char(ch.unicode() >> 8));
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"linux.ini", text.toUtf8()},
        {"windows.ini", cp1252::encode(crlf)},
        {"utf16.ini", utf16},
    };
    for (const auto& c : cases) {
        env.writeBytes(QLatin1String(c.name), c.bytes);
        EXPECT_EQ(funcCheckVerbFile(env.path(QLatin1String(c.name))), TVerbFileCheck::Ok) << c.name;
    }
}

// The check looks at headers and codes wherever they stand, after any amount
// of other text and through stray bytes, as the loader reads them.
TEST(VerbFileCheck, HeadersCountWhereverTheyStand)
{
    TestEnv env;
    const QByteArray codes = "[Options]\r\nLang1 = de\r\nLang2 = du\r\nLang3 = en\r\nLang4 = fr\r\nLang5 = it\r\n"
                             "Lang6 = po\r\nLang7 = sp\r\nLang8 = lt\r\n";
    QByteArray text;
    while (text.size() < 3 * 1024 * 1024) text += "Zeile \xc3\xa4 ohne Bedeutung, nur Text.\r\n";
    const struct {
        const char* name;
        QByteArray bytes;
        TVerbFileCheck check;
    } cases[] = {
        {"late.ini", text + codes + "\r\n[Verbset_1]\r\n", TVerbFileCheck::Ok},
        {"lateset.ini", codes + text + "[eigene 2]\r\n", TVerbFileCheck::Ok},
        {"nul.ini", codes + QByteArray("[Verb\0set_1]\r\n", 14), TVerbFileCheck::Ok},
        {"mark.ini", codes + "\xef\xbb\xbf[Verbset_1]\r\n", TVerbFileCheck::Ok},
        {"noset.ini", codes + text, TVerbFileCheck::Incomplete},
        {"text.ini", text, TVerbFileCheck::Incomplete},
        {"blank.ini", "\r\n", TVerbFileCheck::Incomplete},
        {"empty.ini", "", TVerbFileCheck::Empty},
    };
    MessageRecorder messages;
    for (const auto& c : cases) {
        env.writeBytes(QLatin1String(c.name), c.bytes);
        EXPECT_EQ(funcCheckVerbFile(env.path(QLatin1String(c.name))), c.check) << c.name;
    }
}
