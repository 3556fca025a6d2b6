// How the data files are read: byte-order marks, and files an editor saved
// in UTF-8, through every reader (verb file, import file, settings file,
// statistics file). The program writes Windows-1252 wherever those bytes read back as written.
#include "statistics/store/cardbox.h"
#include "appcore/settings.h"
#include "statistics/store/statfile.h"
#include "appcore/trainingdata.h"
#include "appcore/trainingstate.h"
#include "appcore/verbfile.h"
#include "appcore/verbset.h"
#include "engines/langmodule.h"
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
#include <gtest/gtest.h>

#include <algorithm>

namespace {

class DataFileEncoding : public ::testing::Test {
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
        changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smSchedule; });
        changeTrainingChoices([](TTrainingChoices& tc) { tc.RegularFilter = tc.ReflexiveFilter = 0; });
        changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.BoxLimits = {0, 25, 50, 75, 100, 150}; });
    }
    TestEnv env;
    MessageRecorder boxes;
};

const QByteArray kOptions = "[Options]\r\nLang1 = de\r\nLang2 = du\r\nLang3 = en\r\nLang4 = fr\r\nLang5 = it\r\n"
                            "Lang6 = po\r\nLang7 = sp\r\nLang8 = lt\r\n\r\n";

} // namespace

TEST(TextFile, DecodesUtf8FilesAndRefusesWhatWindows1252CannotHold)
{
    struct Case {
        QByteArray bytes;
        QString text;   // empty with a line: refused
        int line = 0;
        QString bad;
    };
    const Case cases[] = {
        {"k\xF6nnen \x80", QStringLiteral("können €"), 0, {}},               // Windows-1252
        {"k\xC3\xB6nnen \xE2\x82\xAC", QStringLiteral("können €"), 0, {}},   // UTF-8
        {"plain\r\n", QStringLiteral("plain\r\n"), 0, {}},                   // ASCII is both
        {"\xC3\xB6 \xF6", QStringLiteral("Ã¶ ö"), 0, {}},                    // not valid UTF-8: Windows-1252
        {"a \xC3", QStringLiteral("a Ã"), 0, {}},                            // a sequence cut at the end
        {"\xC0\xAF", QStringLiteral("À¯"), 0, {}},                           // an overlong form is no UTF-8
        {"a\r\n\xC3\xA4\rb \xC5\x91", QString(), 3, QStringLiteral("ő")},
        {"\xF0\x9F\x98\x80", QString(), 1, QStringLiteral("\U0001F600")},
    };
    for (const Case& c : cases) {
        QString text;
        const FileResult r = decodeFileText(c.bytes, text);
        if (c.line == 0) {
            EXPECT_TRUE(r.ok()) << c.bytes.toHex().toStdString();
            EXPECT_EQ(text, c.text) << c.bytes.toHex().toStdString();
        } else {
            EXPECT_EQ(r.error, FileError::NotEncodable) << c.bytes.toHex().toStdString();
            EXPECT_EQ(r.line, c.line) << c.bytes.toHex().toStdString();
            EXPECT_EQ(r.detail, c.bad) << c.bytes.toHex().toStdString();
        }
    }
    // The message names file, line and character, in both languages.
    TestEnv env;
    FileResult r{FileError::NotEncodable, QStringLiteral("ő"), 3};
    setUiGerman(true);
    EXPECT_TRUE(fileErrorText(env.path("v.ini"), r, false).contains(QStringLiteral("v.ini, Zeile 3:\rDas Zeichen 'ő'")));
    setUiGerman(false);
    EXPECT_TRUE(fileErrorText(env.path("v.ini"), r, false).contains(QStringLiteral("v.ini, line 3:\rThe character 'ő'")));
    // A write names the line too.
    EXPECT_EQ(writeTextLines(env.path("w.ini"), {"a", "b", QStringLiteral("cő")}).line, 3);
}

// Two byte-order marks before a statistics file's first header: both go, so
// the header is found, the entries stay in their section and a save that
// changes nothing leaves the file as it is.
TEST_F(DataFileEncoding, EveryLeadingByteOrderMarkIsSkipped)
{
    setStatFilePath(env.dataDir() + QStringLiteral("/flexoro_statistics.ini"));
    env.writeBytes("data/flexoro/flexoro_statistics.ini",
                   "\xEF\xBB\xBF\xEF\xBB\xBF[Statistik De]\r\ngehen, 3\r\n\r\n[Statistik Du]\r\n");
    setTrainingLanguage(lgDut);
    verbs.TrainingVerbs = {QStringLiteral("gaan")};
    verbs.TrainingVerbFlags = {QStringLiteral("0")};
    verbs.MotherVerbs = {QStringLiteral("go")};
    verbs.VerbRowCount = 1;
    ASSERT_TRUE(funcLoadStatistics(cardBox, verbs, statFilePath(), trainingLanguage(), false, false));
    procSaveStatistics(cardBox, trainingLanguage());
    const QByteArray once = env.readBytes("data/flexoro/flexoro_statistics.ini");
    procSaveStatistics(cardBox, trainingLanguage());
    EXPECT_EQ(env.readBytes("data/flexoro/flexoro_statistics.ini"), once);
    EXPECT_TRUE(once.startsWith("[Statistik De]\r\ngehen, 3\r\n")) << once.toStdString();
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(DataFileEncoding, Utf8VerbFileImportFileAndSettingsFileAreReadAsUtf8)
{
    // A verb file saved in UTF-8: the loader reads "können", a save writes it
    // in Windows-1252.
    env.writeBytes("data/flexoro/verbs.ini", kOptions + "[Verbset_1]\r\nk\xC3\xB6nnen = = can = \xC3\xAAtre\r\n");
    setVerbFilePath(env.dataDir() + QStringLiteral("/verbs.ini"));
    EXPECT_EQ(funcCheckVerbFile(verbFilePath()), TVerbFileCheck::Ok);
    procLoadVerbset(cardBox, verbs, verbsetNames()[0], false);
    EXPECT_EQ(verbs.VerbLists[lgGer].value(0), QStringLiteral("können"));
    EXPECT_EQ(verbs.VerbLists[lgFra].value(0), QStringLiteral("être"));

    // An import file in UTF-8 lands in the verb file as Windows-1252.
    env.writeBytes("import.txt", "Lang1 = de\r\nLang2 = en\r\n[Verbset_1]\r\nm\xC3\xBCssen = must\r\n");
    TImportData d;
    ASSERT_TRUE(d.load(env.path("import.txt")));
    EXPECT_EQ(d.runImport(cardBox, verbs, TImportMode::Compare), TImportOutcome::Stored);
    const QByteArray written = env.readBytes("data/flexoro/verbs.ini");
    EXPECT_TRUE(written.contains("m\xFCssen")) << written.toStdString();
    EXPECT_TRUE(written.contains("k\xF6nnen")) << written.toStdString();
    EXPECT_FALSE(written.contains("\xC3")) << written.toStdString();

    // A settings file in UTF-8: its headers with umlauts are found.
    env.writeBytes("data/flexoro/flexoro_settings.ger", "[PR\xC3\x84POSITIONEN]\r\n\xC3\xBC" "ber\r\nab\r\n");
    procLoadSettings(lgGer);
    EXPECT_EQ(sectionList(lgGer, int(settingsSectionHeaders(lgGer).indexOf(QStringLiteral("[PRÄPOSITIONEN]")))),
              (QStringList{QStringLiteral("über"), QStringLiteral("ab")}));
}

// A UTF-8 file holding a character Windows-1252 has no byte for is refused
// with a message naming the file and the line, and nothing is written.
TEST_F(DataFileEncoding, CharacterWindows1252CannotHoldIsNamedWithFileAndLine)
{
    env.writeBytes("import.txt", "Lang1 = de\r\n[Verbset_1]\r\nk\xC3\xB6nnen\r\nGy\xC5\x91z\xC5\x91\r\n");
    TImportData d;
    EXPECT_FALSE(d.load(env.path("import.txt")));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().contains(QStringLiteral("import.txt, line 4:\rThe character 'ő'"))) << boxes.last().toStdString();

    env.writeBytes("data/flexoro/verbs.ini", kOptions + "[Verbset_1]\r\nk\xC3\xB6nnen = = can = \xC5\x91\r\n");
    setVerbFilePath(env.dataDir() + QStringLiteral("/verbs.ini"));
    FileResult why;
    EXPECT_EQ(funcCheckVerbFile(verbFilePath(), &why), TVerbFileCheck::Unreadable);
    EXPECT_EQ(why.line, 12);

    setStatFilePath(env.dataDir() + QStringLiteral("/flexoro_statistics.ini"));
    env.writeBytes("data/flexoro/flexoro_statistics.ini", "[Statistik De]\r\nk\xC3\xB6nnen, 3\r\n\xC5\x91, 1\r\n");
    boxes.clear();
    EXPECT_FALSE(funcLoadStatistics(cardBox, verbs, statFilePath(), trainingLanguage(), false, false));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().contains(QStringLiteral("flexoro_statistics.ini, line 3:"))) << boxes.last().toStdString();
}

// A verb file with lines in two encodings (one row pasted in from a UTF-8
// editor): read as Windows-1252, that row is garbled ("Ãªtre"), and a save
// would write it back so. Every way in refuses it, as the settings files are
// refused, naming the file and the line: the check of File › Open and the
// start's loader, the import, the editor's save; and nothing is written.
// Look-alikes stay taken: the shipped file, the same file all in UTF-8, a
// Windows-1252 file whose only letters beyond ASCII happen to form UTF-8
// (read as UTF-8, as before), and a file the program saved with such lines.
TEST_F(DataFileEncoding, AVerbFileOfTwoEncodingsIsRefusedWithTheLineNamed)
{
    QFile shippedFile(TestEnv::shippedDataDir() + "/flexoro_verbs.ini");
    ASSERT_TRUE(shippedFile.open(QIODevice::ReadOnly));
    const QByteArray shipped = shippedFile.readAll();
    QList<QByteArray> lines = shipped.split('\n');
    const qsizetype row = std::find_if(lines.begin(), lines.end(), [](const QByteArray& l) { return l.contains("\xEAtre"); }) -
                          lines.begin();
    ASSERT_LT(row, lines.size());
    lines[row] = cp1252::decode(lines[row]).toUtf8();   // "être" as UTF-8, one row
    const QByteArray mixed = lines.join('\n');
    const int line = int(row) + 1;
    const QString file = env.dataDir() + QStringLiteral("/mixed.ini");
    env.writeBytes("data/flexoro/mixed.ini", mixed);

    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        setUiGerman(german);
        const QString named = mixedEncodingText({line, 1, false});
        EXPECT_TRUE(named.contains(QString::number(line))) << named.toStdString();
        boxes.clear();
        FileResult why;
        EXPECT_EQ(funcCheckVerbFile(file, &why), TVerbFileCheck::Unreadable);
        EXPECT_EQ(int(why.error), int(FileError::MixedEncoding));
        EXPECT_EQ(why.line, line);
        EXPECT_EQ(why.detail, named);

        // The start takes the stored file through the loader.
        setVerbFilePath(file);
        procLoadVerbset(cardBox, verbs, verbsetNames()[0], false);
        EXPECT_TRUE(verbFilePath().isEmpty());
        ASSERT_GE(boxes.count(), 1);
        EXPECT_TRUE(boxes.shown().front().text.contains(funcShortenPath(file))) << boxes.shown().front().text.toStdString();
        EXPECT_TRUE(boxes.shown().front().text.contains(named)) << boxes.shown().front().text.toStdString();

        // Imported, or the current file of a save.
        boxes.clear();
        TImportData d;
        EXPECT_FALSE(d.load(file));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().contains(named)) << boxes.last().toStdString();
        boxes.clear();
        setVerbFilePath(file);
        EXPECT_FALSE(funcWriteVerbset(0, {}));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().contains(named)) << boxes.last().toStdString();
        // It is the save that failed, and the box says so.
        EXPECT_TRUE(boxes.last().startsWith(german ? QStringLiteral("Konnte Datei nicht speichern:\r\r")
                                                   : QStringLiteral("Couldn't save file:\r\r")))
            << boxes.last().toStdString();
        EXPECT_EQ(env.readBytes("data/flexoro/mixed.ini"), mixed);
    }
    setUiGerman(false);
    boxes.clear();

    // The look-alikes.
    const QByteArray rows = kOptions + "[Verbset_1]\r\n";
    const struct {
        const char* what;
        QByteArray bytes;
    } taken[] = {
        {"the shipped file", shipped},
        {"the shipped file in UTF-8", cp1252::decode(shipped).toUtf8()},
        {"Windows-1252 whose only letters form UTF-8", rows + "\xC3\xA9tre = = be\r\n"},
    };
    for (const auto& c : taken) {
        SCOPED_TRACE(c.what);
        env.writeBytes("data/flexoro/taken.ini", c.bytes);
        FileResult why;
        EXPECT_EQ(funcCheckVerbFile(env.dataDir() + "/taken.ini", &why), TVerbFileCheck::Ok) << why.detail.toStdString();
    }
    // Such a letter among Windows-1252 lines is judged as the settings files
    // are: two encodings, the fewer lines named.
    env.writeBytes("data/flexoro/lookalike.ini", rows + "\xC3\xA9tre = = be\r\n\xEAtre = = be\r\nfl\xFB = = x\r\n");
    FileResult why;
    EXPECT_EQ(funcCheckVerbFile(env.dataDir() + "/lookalike.ini", &why), TVerbFileCheck::Unreadable);
    EXPECT_EQ(why.line, 12);
    EXPECT_EQ(why.detail, mixedEncodingText({12, 1, false}));
    // The program writes those same lines so that they read back as written.
    const QStringList saved{QStringLiteral("[Options]"), QStringLiteral("Lang1 = de"), QStringLiteral("Lang2 = du"),
                            QStringLiteral("Lang3 = en"), QStringLiteral("Lang4 = fr"), QStringLiteral("Lang5 = it"),
                            QStringLiteral("Lang6 = po"), QStringLiteral("Lang7 = sp"), QStringLiteral("Lang8 = lt"),
                            QStringLiteral("[Verbset_1]"), QStringLiteral("Ã©tre = = be"), QStringLiteral("être = = be")};
    ASSERT_TRUE(writeTextLines(env.dataDir() + "/saved.ini", saved).ok());
    QStringList back;
    ASSERT_TRUE(readTextLines(env.dataDir() + "/saved.ini", back).ok());
    EXPECT_EQ(back, saved);
    EXPECT_EQ(funcCheckVerbFile(env.dataDir() + "/saved.ini"), TVerbFileCheck::Ok);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().toStdString();
}

// A UTF-16 file (as a Windows tool saves one) with half of a surrogate pair
// in it is refused at that line with a box that says the character is
// broken; one cut short (an odd byte at its end, half a character) is
// refused at its last line with a box that says so; a character
// Windows-1252 cannot hold before either is named as such, and the first
// damage is the one named; a whole pair outside Windows-1252 is no broken
// character.
TEST_F(DataFileEncoding, ABrokenUtf16CharacterIsNamedAsBroken)
{
    auto utf16 = [](const QString& text, bool little) {
        QByteArray bytes = little ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
        for (QChar ch : text) {
            const char lo = char(ch.unicode() & 0xFF), hi = char(ch.unicode() >> 8);
            bytes.append(little ? lo : hi).append(little ? hi : lo);
        }
        return bytes;
    };
    const QString rows = QString::fromLatin1(kOptions) + QStringLiteral("[Verbset_1]\r\nk\u00F6nnen = = can\r\n");
    enum Said { Broken, Cut, Refused };
    struct Case {
        const char* what;
        QString tail;   // from line 13 on
        bool oddByte;   // one byte more at the end
        int line;
        Said said;
    } const cases[] = {
        {"a high half alone", QStringLiteral("gehen = = go\r\nsein = = be") + QChar(0xD83D) + QStringLiteral("\r\n"), false, 14, Broken},
        {"a low half alone", QString(QChar(0xDE00)) + QStringLiteral("x = = y\r\n"), false, 13, Broken},
        {"a NUL and a mark before the half", QStringLiteral("a\0\uFEFFb = = c") + QChar(0xDC00) + QStringLiteral("\r\n"), false, 13, Broken},
        {"an arrow before a broken half", QStringLiteral("\u2192 = = x\r\ny") + QChar(0xD800) + QStringLiteral("\r\n"), false, 13, Refused},
        {"a whole pair", QStringLiteral("x = = ") + QChar(0xD83D) + QChar(0xDE00) + QStringLiteral("\r\n"), false, 13, Refused},
        {"a byte after the last line", QStringLiteral("gehen = = go\r\n"), true, 14, Cut},
        {"cut short within a line", QStringLiteral("gehen = = go\r\nsein = = b"), true, 14, Cut},
        {"a broken half before a cut end", QStringLiteral("x") + QChar(0xD800) + QStringLiteral(" = = y\r\n"), true, 13, Broken},
        {"an arrow before a cut end", QStringLiteral("\u2192 = = x\r\n"), true, 13, Refused},
    };
    for (const bool german : {false, true})
        for (const bool little : {true, false})
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << c.what << (little ? ", LE" : ", BE") << (german ? ", German" : ", English"));
                setUiGerman(german);
                const QByteArray bytes = utf16(rows + c.tail, little) + (c.oddByte ? QByteArray("a") : QByteArray());
                env.writeBytes("data/flexoro/utf16.ini", bytes);
                const QString file = env.dataDir() + QStringLiteral("/utf16.ini");
                FileResult why;
                EXPECT_EQ(funcCheckVerbFile(file, &why), TVerbFileCheck::Unreadable);
                EXPECT_EQ(int(why.error), int(FileError::NotEncodable));
                EXPECT_EQ(why.line, c.line);
                boxes.clear();
                setVerbFilePath(file);
                procLoadVerbset(cardBox, verbs, verbsetNames()[0], false);
                EXPECT_TRUE(verbFilePath().isEmpty());
                ASSERT_EQ(boxes.count(), 1);
                const QString text = boxes.last();
                const QString at = (german ? QStringLiteral(", Zeile %1:\r") : QStringLiteral(", line %1:\r")).arg(c.line);
                EXPECT_TRUE(text.contains(QStringLiteral("utf16.ini") + at)) << text.toStdString();
                const QString brokenSaid = german ? QStringLiteral("enthält hier ein defektes Zeichen (die Hälfte eines Surrogatpaars")
                                                  : QStringLiteral("holds a broken character here (one half of a surrogate pair");
                const QString cutSaid = german ? QStringLiteral("endet hier mit einem halben Zeichen (einem einzelnen Byte): sie "
                                                                "wurde abgeschnitten.")
                                               : QStringLiteral("ends here in half a character (a single byte): it was cut short.");
                const QString refusedSaid = german ? QStringLiteral("kann in dieser Datei nicht gespeichert werden")
                                                   : QStringLiteral("cannot be stored in this file");
                EXPECT_EQ(text.contains(brokenSaid), c.said == Broken) << text.toStdString();
                EXPECT_EQ(text.contains(cutSaid), c.said == Cut) << text.toStdString();
                EXPECT_EQ(text.contains(refusedSaid), c.said == Refused) << text.toStdString();
                EXPECT_EQ(env.readBytes("data/flexoro/utf16.ini"), bytes);
            }
    setUiGerman(false);
}
