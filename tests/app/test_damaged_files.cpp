// Files that are damaged or were written by other programs: NUL bytes, text
// whose bytes would be read in another encoding, an option store in UTF-16
// or one the program cannot read at all, and saves that fail for a reason
// other than rights. Nothing the file holds may be lost, and the message
// names the file and the real reason.
#include "app/core/common.h"
#include "app/core/optionstore.h"
#include "app/core/statfile.h"
#include "app/core/statsection.h"
#include "app/core/trainingdata.h"
#include "app/core/verbfile.h"
#include "engines/langmodule.h"
#include "engines/settingsfile.h"
#include "options/core/verbinfos.h"
#include "platform/registry.h"
#include "platform/textfile.h"
#include "tests/support/testenv.h"
#include "verbfiles/core/verbsetwriter.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QByteArray kOptions = "[Options]\r\nLang1 = de\r\nLang2 = du\r\nLang3 = en\r\nLang4 = fr\r\nLang5 = it\r\n"
                            "Lang6 = po\r\nLang7 = sp\r\nLang8 = lt\r\n\r\n";

class DamagedFiles : public ::testing::Test {
protected:
    // The card box the test works on.
    TCardBox cardBox;
    TVerbSet verbs;
    void SetUp() override
    {
        UiGerman = false;
        procSetLanguageTexts();
        RegistryVersionKey = QStringLiteral("Flexoro 2.6");
        MotherLanguage = lgGer;
        TrainingLanguage = lgIta;
        SelectionMode = smSchedule;
        RegularFilter = ReflexiveFilter = 0;
        BoxLimits = {0, 25, 50, 75, 100, 150};
    }
    void TearDown() override { UiGerman = false; }
    // The messages that name a file for its NUL bytes.
    int nulMessages() const
    {
        int n = 0;
        for (const ShownMessage& m : boxes.shown())
            if (m.text.contains(QStringLiteral("NUL bytes")) || m.text.contains(QStringLiteral("Nullbytes"))) ++n;
        return n;
    }
    TestEnv env;
    MessageRecorder boxes;
};

} // namespace

// The statistics file of a learner with a NUL before its Latin section: one
// answer in the Italian training and the close keep the Latin section, and
// the file is named once, in the UI language.
TEST_F(DamagedFiles, NulInTheStatisticsFileHidesNothingAndIsNamedOnce)
{
    for (const bool german : {true, false}) {
        UiGerman = german;
        boxes.clear();
        QByteArray file = "[Statistik It]\r\n";
        verbs.TrainingVerbs.clear();
        verbs.TrainingVerbFlags.clear();
        verbs.MotherVerbs.clear();
        for (int i = 0; i < 30; ++i) {
            const QString verb = QStringLiteral("verbo%1").arg(i);
            file += verb.toLatin1() + ", 2\r\n";
            verbs.TrainingVerbs << verb;
            verbs.TrainingVerbFlags << QStringLiteral("0");
            verbs.MotherVerbs << QStringLiteral("Verb%1").arg(i);
        }
        verbs.VerbRowCount = int(verbs.TrainingVerbs.size());
        file += "\r\n[Statistik Sp]\r\n\r\n";
        file += QByteArray("\0[Statistik Lt]\r\namare, 7\r\nmonere, 3\r\n", 39);
        env.writeBytes("data/flexoro/flexoro_statistics.ini", file);
        StatFilePath = env.dataDir() + QStringLiteral("/flexoro_statistics.ini");

        ASSERT_TRUE(funcLoadStatistics(cardBox, verbs, StatFilePath, TrainingLanguage, false, true));
        ASSERT_EQ(cardBox.CardVerbs.size(), 30);
        cardBox.CardCounters[0] = QStringLiteral("3");   // one answer right
        markCardBoxChanged(cardBox);
        procStoreCardBox(cardBox);

        QStringList lines;
        ASSERT_TRUE(readTextLines(StatFilePath, lines).ok());
        const TStatSection latin = statSectionOf(lines, QStringLiteral("[Statistik Lt]"));
        EXPECT_EQ(latin.verbs, (QStringList{"amare", "monere"}));
        EXPECT_EQ(latin.counters, (QStringList{"7", "3"}));
        EXPECT_TRUE(lines.contains(QStringLiteral("verbo0, 3")));
        EXPECT_FALSE(env.readBytes("data/flexoro/flexoro_statistics.ini").contains('\0'));

        ASSERT_EQ(nulMessages(), 1) << german;
        const QString text = boxes.shown().front().text;
        EXPECT_TRUE(text.startsWith(german ? QStringLiteral("Datei ") : QStringLiteral("File "))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("flexoro_statistics.ini"))) << text.toStdString();
        EXPECT_EQ(boxes.count(), 1);
    }
}

// The verb file and the settings file: what follows a NUL is read, and the
// editor's save and a verb-info save keep it.
TEST_F(DamagedFiles, NulInTheVerbFileAndTheSettingsFileHidesNothing)
{
    env.writeBytes("data/flexoro/verbs.ini", kOptions + "[Verbset_1]\r\ngehen = gaan\r\n\r\n" +
                                                 QByteArray("\0\0[Verbset_2]\r\nlaufen = lopen\r\n", 31));
    VerbFilePath = env.dataDir() + QStringLiteral("/verbs.ini");
    MotherLanguage = lgGer;
    TrainingLanguage = lgDut;
    procLoadVerbset(cardBox, verbs, VerbsetNames[1], false);
    EXPECT_EQ(verbs.VerbLists[lgGer], QStringList{"laufen"});
    procLoadVerbset(cardBox, verbs, VerbsetNames[0], false);
    TVerbRow row;
    row[lgGer] = QStringLiteral("kommen");
    row[lgDut] = QStringLiteral("komen");
    ASSERT_TRUE(funcWriteVerbset(0, {row}));
    procLoadVerbset(cardBox, verbs, VerbsetNames[1], false);
    EXPECT_EQ(verbs.VerbLists[lgGer], QStringList{"laufen"});
    EXPECT_EQ(verbs.VerbLists[lgDut], QStringList{"lopen"});
    EXPECT_EQ(nulMessages(), 1);

    // A settings file with a section after the NUL: it is read, and a save
    // of the section before it keeps it.
    QByteArray settings = "[STARKE_VERBEN]\r\ngehen,   e, i, a\r\n\r\n";
    settings += QByteArray(1, '\0') + "[SEIN]\r\n";
    for (int i = 0; i < 1000; ++i) settings += "fahrwort" + QByteArray::number(i) + "\r\n";
    env.writeBytes("data/flexoro/flexoro_settings.ger", settings);
    procLoadSettings(lgGer);
    const int sein = int(settingsSectionHeaders(lgGer).indexOf(QStringLiteral("[SEIN]")));
    ASSERT_GE(sein, 0);
    EXPECT_EQ(sectionList(lgGer, sein).size(), 1000);
    EXPECT_EQ(nulMessages(), 2);
    TVerbinfoGrid g;
    g.load(TVerbinfoKind::StrongVerbs, {QStringLiteral("gehen, e, i, a"), QStringLiteral("geben, i, a, e")});
    ASSERT_EQ(saveVerbinfoSection(lgGer, QStringLiteral("STARKE_VERBEN"), g), TVerbinfoSave::Saved);
    procLoadSettings(lgGer);
    ASSERT_EQ(sectionList(lgGer, sein).size(), 1000);
    EXPECT_EQ(sectionList(lgGer, sein).last(), QStringLiteral("fahrwort999"));
    EXPECT_EQ(nulMessages(), 2);
}

// Whatever a writer stores reads back as the same text, and a file stays in
// Windows-1252 where that reads back right.
TEST(TextFileRoundTrip, WhatIsWrittenReadsBackAsTheSameText)
{
    TestEnv env;
    struct Case {
        QString text;
        bool windows1252;   // stored in Windows-1252, as before
    };
    const Case cases[] = {
        {QStringLiteral("können € Œuvre"), true},
        {QStringLiteral("plain"), true},
        {QStringLiteral("Ã¼ben"), false},                 // as Windows-1252 these bytes are UTF-8 for "üben"
        {QStringLiteral("ï¹¯ u"), false},                   // bytes EF B9 AF: UTF-8 of a character Windows-1252 has not
        {QStringLiteral("ï¹¯ u\u00FF"), true},              // with the byte FF the bytes are no UTF-8
        {QStringLiteral("ï»¿[Verbset_1]"), false},         // bytes of a byte-order mark
        {QStringLiteral("r =g4 =eï»¿[ihe"), false},
        {QStringLiteral("Ã¼ und ü"), true},                // the ü alone is no UTF-8: the bytes read as written
    };
    for (const Case& c : cases) {
        const QStringList lines = {QStringLiteral("[Statistik De]"), c.text, QString()};
        ASSERT_TRUE(writeTextLines(env.path("t.ini"), lines).ok()) << c.text.toStdString();
        QStringList back;
        ASSERT_TRUE(readTextLines(env.path("t.ini"), back).ok()) << c.text.toStdString();
        EXPECT_EQ(back, lines) << c.text.toStdString();
        const QByteArray bytes = env.readBytes("t.ini");
        EXPECT_EQ(bytes == cp1252::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")), c.windows1252)
            << c.text.toStdString();
    }
    // A NUL cannot be stored: it would not read back.
    const FileResult r = writeTextLines(env.path("t.ini"), {QStringLiteral("a"), QStringLiteral("b") + QChar(0)});
    EXPECT_EQ(r.error, FileError::NotEncodable);
    EXPECT_EQ(r.line, 2);
}

TEST(TextFileRoundTrip, AByteOrderMarkInsideALineIsNoText)
{
    struct Case {
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"a\xEF\xBB\xBF[Verbset_1]\r\nb", QStringLiteral("a[Verbset_1]\r\nb")},
        {"\xC3\xBC\r\n\xEF\xBB\xBF[Verbset_1]", QStringLiteral("ü\r\n[Verbset_1]")},   // UTF-8
        {"\xFC\xEF\xBB\xBFx", QStringLiteral("üx")},                                     // Windows-1252
        {"\xEF\xEF\xBB\xBF\xBB\xBFx", QStringLiteral("x")},                              // one inside another
    };
    for (const Case& c : cases) {
        QString text;
        ASSERT_TRUE(decodeFileText(c.bytes, text).ok()) << c.bytes.toHex().toStdString();
        EXPECT_EQ(text, c.text) << c.bytes.toHex().toStdString();
    }
}

// An option store exported by the registry editor of Windows, in UTF-16 with
// a byte-order mark: its values are read and kept.
TEST_F(DamagedFiles, OptionStoreInUtf16IsRead)
{
    const QString text = QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n"
                                        "[HKEY_CURRENT_USER\\Software\\Flexoro\\Flexoro 2.6]\r\n"
                                        "\"Language2\"=\"Spanisch\"\r\n\"Grüße\"=\"Äpfel\"\r\n");
    for (const auto encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        QStringEncoder encode(encoding, QStringConverter::Flag::WriteBom);
        env.writeBytes("config/flexoro/registry.reg", encode(text));
        resetRegistryCache();
        boxes.clear();
        procReadOptions(QStringLiteral("common"));
        EXPECT_EQ(TrainingLanguage, lgSpa);
        EXPECT_EQ(boxes.count(), 0);
        resetRegistryCache();
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("Software\\Flexoro\\Flexoro 2.6")));
        EXPECT_EQ(reg.readString(QStringLiteral("Language2")).value_or(QString()), QStringLiteral("Spanisch"));
        EXPECT_EQ(reg.readString(QStringLiteral("Grüße")).value_or(QString()), QStringLiteral("Äpfel"));
    }
}

// A store the program cannot read is kept beside it and named, before the
// defaults are written; a second start reads the defaults without a word.
TEST_F(DamagedFiles, OptionStoreThatCannotBeReadIsKeptAndNamed)
{
    const QString utf16WithoutMark = QStringLiteral("REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\Flexoro]\r\n");
    const QByteArray damaged[] = {
        QByteArray(reinterpret_cast<const char*>(utf16WithoutMark.utf16()), utf16WithoutMark.size() * 2),
        QByteArray(300, '\0'),
    };
    for (const bool german : {true, false}) {
        for (const QByteArray& bytes : damaged) {
            UiGerman = german;
            QDir(env.path("config/flexoro")).removeRecursively();
            env.writeBytes("config/flexoro/registry.reg", bytes);
            // A start that ends before it writes anything: the copy it made
            // serves the next start too.
            resetRegistryCache();
            EXPECT_FALSE(TRegistry().OpenKeyReadOnly(QStringLiteral("Software\\Flexoro")));
            resetRegistryCache();
            boxes.clear();
            procReadOptions(QStringLiteral("common"));
            EXPECT_FALSE(QFile::exists(env.path("config/flexoro/registry.reg.unreadable2")));
            EXPECT_FALSE(OptionStoreFatal);
            EXPECT_EQ(env.readBytes("config/flexoro/registry.reg.unreadable"), bytes);
            EXPECT_TRUE(env.readBytes("config/flexoro/registry.reg").startsWith("REGEDIT4\r\n"));
            ASSERT_EQ(boxes.count(), 1);
            const QString text = boxes.last();
            EXPECT_TRUE(text.contains(QStringLiteral("registry.reg\r"))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("registry.reg.unreadable"))) << text.toStdString();
            EXPECT_TRUE(text.startsWith(german ? QStringLiteral("Die Optionsdatei") : QStringLiteral("The options file")));

            // A second damaged store does not replace the first one kept.
            env.writeBytes("config/flexoro/registry.reg", bytes + "x");
            resetRegistryCache();
            procReadOptions(QStringLiteral("common"));
            EXPECT_EQ(env.readBytes("config/flexoro/registry.reg.unreadable"), bytes);
            EXPECT_EQ(env.readBytes("config/flexoro/registry.reg.unreadable2"), bytes + "x");

            resetRegistryCache();
            boxes.clear();
            procReadOptions(QStringLiteral("common"));
            EXPECT_EQ(boxes.count(), 0);
        }
    }
}

namespace {
// The last message a save showed in a child whose files cannot grow past limit bytes.
QString messageUnderLimit(rlim_t limit, const std::function<void()>& save)
{
    const QStringList shown = messagesUnderLimit(limit, save);
    return shown.isEmpty() ? QString() : shown.last();
}
} // namespace

// A statistics save that fails for want of space names that reason, not the
// user's rights; so does one of a file over the size limit.
TEST_F(DamagedFiles, StatisticsSaveNamesTheRealReason)
{
    env.writeBytes("data/flexoro/flexoro_statistics.ini", "[Statistik It]\r\nalt, 1\r\n");
    StatFilePath = env.dataDir() + QStringLiteral("/flexoro_statistics.ini");
    cardBox.CardVerbs = {QStringLiteral("neu")};
    cardBox.CardCounters = {QStringLiteral("2")};
    const QString full = messageUnderLimit(16, [this] { procSaveStatistics(cardBox, TrainingLanguage); });
    EXPECT_TRUE(full.contains(QString::fromLocal8Bit(::strerror(EFBIG)))) << full.toStdString();
    EXPECT_FALSE(full.contains(QStringLiteral("user-rights"))) << full.toStdString();
    EXPECT_EQ(env.readBytes("data/flexoro/flexoro_statistics.ini"), "[Statistik It]\r\nalt, 1\r\n");

    // Over the limit of a data file (a sparse file takes no room).
    QFile big(StatFilePath);
    ASSERT_TRUE(big.resize(MaxDataFileBytes + 1));
    EXPECT_FALSE(procSaveStatistics(cardBox, TrainingLanguage));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().contains(QStringLiteral("over 64 MB"))) << boxes.last().toStdString();
    EXPECT_FALSE(boxes.last().contains(QStringLiteral("user-rights"))) << boxes.last().toStdString();
    for (const bool german : {true, false}) {
        UiGerman = german;
        boxes.clear();
        EXPECT_FALSE(funcLoadStatistics(cardBox, verbs, StatFilePath, TrainingLanguage, false, false));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_FALSE(boxes.last().contains(german ? QStringLiteral("Benutzerrechte") : QStringLiteral("user-rights")))
            << boxes.last().toStdString();
        EXPECT_TRUE(boxes.last().contains(german ? QStringLiteral("über 64 MB") : QStringLiteral("over 64 MB")))
            << boxes.last().toStdString();
    }
    EXPECT_EQ(QFileInfo(StatFilePath).size(), MaxDataFileBytes + 1);
}
