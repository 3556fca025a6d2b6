// Files that are damaged or were written by other programs: NUL bytes, text
// whose bytes would be read in another encoding, data files and an option
// store in UTF-16, an option store the program cannot read at all or that is
// no file, links to files that are none of the program's, and saves that
// fail for a reason other than rights. Nothing the file holds may be lost, and the message
// names the file and the real reason.
#include "statistics/store/cardbox.h"
#include "appcore/optionstore.h"
#include "appcore/startup.h"
#include "appcore/places.h"
#include "appcore/program.h"
#include "appcore/settings.h"
#include "statistics/store/statfile.h"
#include "statistics/store/statsection.h"
#include "appcore/trainingdata.h"
#include "appcore/trainingstate.h"
#include "engines/dutch.h"
#include "engines/german.h"
#include "engines/italian.h"
#include "engines/latein.h"
#include "appcore/verbfile.h"
#include "appcore/verbset.h"
#include "engines/langmodule.h"
#include "engines/settingsfile.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "options/core/verbinfos.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/textfile.h"
#include "platform/uitext.h"
#include "tests/support/testenv.h"
#include "verbfiles/core/verbsetwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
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
        setUiGerman(false);
        procSetLanguageTexts();
        setMotherLanguage(lgGer);
        setTrainingLanguage(lgIta);
        changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smSchedule; });
        changeTrainingChoices([](TTrainingChoices& tc) { tc.RegularFilter = tc.ReflexiveFilter = 0; });
        changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.BoxLimits = {0, 25, 50, 75, 100, 150}; });
    }
    void TearDown() override { setUiGerman(false); }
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
        setUiGerman(german);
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
        setStatFilePath(env.dataDir() + QStringLiteral("/flexoro_statistics.ini"));

        ASSERT_TRUE(funcLoadStatistics(cardBox, verbs, statFilePath(), trainingLanguage(), false, true));
        ASSERT_EQ(cardBox.CardVerbs.size(), 30);
        cardBox.CardCounters[0] = QStringLiteral("3");   // one answer right
        markCardBoxChanged(cardBox);
        procStoreCardBox(cardBox);

        QStringList lines;
        ASSERT_TRUE(readTextLines(statFilePath(), lines).ok());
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
    setVerbFilePath(env.dataDir() + QStringLiteral("/verbs.ini"));
    setMotherLanguage(lgGer);
    setTrainingLanguage(lgDut);
    procLoadVerbset(cardBox, verbs, verbsetNames()[1], false);
    EXPECT_EQ(verbs.VerbLists[lgGer], QStringList{"laufen"});
    procLoadVerbset(cardBox, verbs, verbsetNames()[0], false);
    TVerbRow row;
    row[lgGer] = QStringLiteral("kommen");
    row[lgDut] = QStringLiteral("komen");
    ASSERT_TRUE(funcWriteVerbset(0, {row}));
    procLoadVerbset(cardBox, verbs, verbsetNames()[1], false);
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
        EXPECT_EQ(trainingLanguage(), lgSpa);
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
            setUiGerman(german);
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
            EXPECT_FALSE(programState().OptionStoreFatal);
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

// A file of another kind in the store's place, though it has bracket lines,
// or a link round in a circle: none holds a key of the program, so none is
// the program's own store. It is kept unchanged beside it and named, and the
// defaults go into a store of the program's own.
TEST_F(DamagedFiles, AStoreWithNoneOfTheProgramsKeysIsKeptAndNamed)
{
    const QString store = env.path("config/flexoro/registry.reg");
    QByteArray random;
    for (int i = 0; i < 100000; ++i) random += char((i * 7919 + 13) % 251 + 1);
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"random bytes with a bracket line", [&] { env.writeBytes("config/flexoro/registry.reg", random + "\r\n[abc]\r\n" + random); }},
        {"a verb file", [&] { env.writeBytes("config/flexoro/registry.reg", kOptions + "[Verbset_1]\r\nsein = essere\r\n"); }},
        {"a link to itself", [&] { ASSERT_TRUE(QFile::link(store, store)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(env.path("config/flexoro")).removeRecursively();
        QDir().mkpath(env.path("config/flexoro"));
        c.make();
        const QFileInfo before(store);
        const QByteArray bytes = before.isSymLink() ? QByteArray() : env.readBytes("config/flexoro/registry.reg");
        resetRegistryCache();
        boxes.clear();
        procReadOptions(QStringLiteral("common"));
        EXPECT_FALSE(programState().OptionStoreFatal);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().startsWith("The options file\r" + funcShortenPath(store) + "\rcannot be read. It has been kept unchanged as\r" +
                                            funcShortenPath(store + ".unreadable")))
            << boxes.last().toStdString();
        const QFileInfo kept(store + ".unreadable");
        if (bytes.isEmpty()) {
            EXPECT_TRUE(kept.isSymLink());
            EXPECT_EQ(kept.symLinkTarget(), store);
        } else {
            EXPECT_EQ(env.readBytes("config/flexoro/registry.reg.unreadable"), bytes);
        }
        EXPECT_FALSE(QFileInfo(store).isSymLink());
        EXPECT_TRUE(env.readBytes("config/flexoro/registry.reg").startsWith("REGEDIT4\r\n"));
        resetRegistryCache();
        TRegistry reg;
        EXPECT_TRUE(reg.OpenKeyReadOnly(optionKey()));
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
    setStatFilePath(env.dataDir() + QStringLiteral("/flexoro_statistics.ini"));
    cardBox.CardVerbs = {QStringLiteral("neu")};
    cardBox.CardCounters = {QStringLiteral("2")};
    const QString full = messageUnderLimit(16, [this] { procSaveStatistics(cardBox, trainingLanguage()); });
    EXPECT_TRUE(full.contains(QString::fromLocal8Bit(::strerror(EFBIG)))) << full.toStdString();
    EXPECT_FALSE(full.contains(QStringLiteral("user-rights"))) << full.toStdString();
    EXPECT_EQ(env.readBytes("data/flexoro/flexoro_statistics.ini"), "[Statistik It]\r\nalt, 1\r\n");

    // Over the limit of a data file (a sparse file takes no room).
    QFile big(statFilePath());
    ASSERT_TRUE(big.resize(MaxDataFileBytes + 1));
    EXPECT_FALSE(procSaveStatistics(cardBox, trainingLanguage()));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().contains(QStringLiteral("over 64 MB"))) << boxes.last().toStdString();
    EXPECT_FALSE(boxes.last().contains(QStringLiteral("user-rights"))) << boxes.last().toStdString();
    for (const bool german : {true, false}) {
        setUiGerman(german);
        boxes.clear();
        EXPECT_FALSE(funcLoadStatistics(cardBox, verbs, statFilePath(), trainingLanguage(), false, false));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_FALSE(boxes.last().contains(german ? QStringLiteral("Benutzerrechte") : QStringLiteral("user-rights")))
            << boxes.last().toStdString();
        EXPECT_TRUE(boxes.last().contains(german ? QStringLiteral("über 64 MB") : QStringLiteral("over 64 MB")))
            << boxes.last().toStdString();
    }
    EXPECT_EQ(QFileInfo(statFilePath()).size(), MaxDataFileBytes + 1);
}

// ---- Files of other programs and files that are none of the program's ----

namespace {
QByteArray utf16WithMark(const QString& text, QStringConverter::Encoding encoding)
{
    QStringEncoder encode(encoding, QStringConverter::Flag::WriteBom);
    return encode(text);
}

// A verb set of Italian verbs with German cues.
TVerbSet italianVerbs(const QStringList& italian)
{
    TVerbSet verbs;
    for (const QString& v : italian) {
        verbs.TrainingVerbs << v;
        verbs.TrainingVerbFlags << QStringLiteral("0");
        verbs.MotherVerbs << v.toUpper();
    }
    verbs.VerbRowCount = int(italian.size());
    return verbs;
}

// The stand-in for a system file such as /etc/passwd: a file outside the
// program's folders that the program must never change.
const QByteArray kPasswd = "root:x:0:0:root:/root:/bin/bash\nuser:x:1000:1000:,,,:/home/user:/bin/bash\n";
QString systemFileStandIn(const TestEnv& env)
{
    env.writeBytes("etc/passwd", kPasswd);
    return env.path("etc/passwd");
}
} // namespace


// A statistics file saved in UTF-16 with a byte-order mark (as Windows tools
// save it) is read as text, not as a file full of NUL bytes; the save writes
// it in the program's own encoding, with one header per language, and the
// German entries stay under theirs.
TEST_F(DamagedFiles, StatisticsFileInUtf16IsReadAndWrittenBackAsOurOwn)
{
    for (const auto encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        SCOPED_TRACE(encoding == QStringConverter::Utf16LE ? "UTF-16LE" : "UTF-16BE");
        boxes.clear();
        const QString text = QStringLiteral("[Statistik De]\r\nmüssen, 4\r\ngehen, 3\r\n\r\n"
                                            "[Statistik It]\r\namare, 7\r\nvedere, 2\r\n");
        env.writeBytes("data/flexoro/flexoro_statistics.ini", utf16WithMark(text, encoding));
        setStatFilePath(dataFilePath(QStringLiteral("flexoro_statistics.ini")));
        verbs = italianVerbs({QStringLiteral("amare"), QStringLiteral("vedere")});

        ASSERT_TRUE(funcLoadStatistics(cardBox, verbs, statFilePath(), lgIta, false, true));
        EXPECT_EQ(cardBox.CardVerbs, (QStringList{"amare", "vedere"}));
        EXPECT_EQ(cardBox.CardCounters, (QStringList{"7", "2"}));
        for (int save = 0; save < 2; ++save) {
            cardBox.CardCounters[1] = QString::number(3 + save);
            markCardBoxChanged(cardBox);
            procStoreCardBox(cardBox);
        }
        EXPECT_EQ(boxes.count(), 0) << boxes.last().toStdString();
        const QByteArray bytes = env.readBytes("data/flexoro/flexoro_statistics.ini");
        EXPECT_TRUE(bytes.startsWith(cp1252::encode(QStringLiteral("[Statistik De]\r\nmüssen, 4\r\ngehen, 3\r\n\r\n"
                                                                   "[Statistik It]\r\namare, 7\r\nvedere, 4\r\n"))))
            << bytes.toStdString();
        EXPECT_EQ(bytes.count("[Statistik De]"), 1);
        EXPECT_FALSE(bytes.contains('\0'));
    }
}

// The verb file and a settings file in UTF-16: every row and entry is read,
// and the editor's save writes the verb file in the program's own encoding.
TEST_F(DamagedFiles, VerbAndSettingsFilesInUtf16AreRead)
{
    for (const auto encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        SCOPED_TRACE(encoding == QStringConverter::Utf16LE ? "UTF-16LE" : "UTF-16BE");
        boxes.clear();
        const QString verbFile = QStringLiteral("[Options]\r\nLang1 = de\r\nLang2 = du\r\nLang3 = en\r\nLang4 = fr\r\n"
                                                "Lang5 = it\r\nLang6 = po\r\nLang7 = sp\r\nLang8 = lt\r\n\r\n"
                                                "[Verbset_1]\r\ngehen = gaan\r\nmüssen = moeten\r\n");
        env.writeBytes("data/flexoro/verbs.ini", utf16WithMark(verbFile, encoding));
        setVerbFilePath(dataFilePath(QStringLiteral("verbs.ini")));
        setMotherLanguage(lgGer);
        setTrainingLanguage(lgDut);
        procLoadVerbset(cardBox, verbs, verbsetNames()[0], false);
        EXPECT_EQ(verbs.VerbLists[lgGer], (QStringList{"gehen", "müssen"}));
        EXPECT_EQ(verbs.VerbLists[lgDut], (QStringList{"gaan", "moeten"}));
        TVerbRow row;
        row[lgGer] = QStringLiteral("kommen");
        row[lgDut] = QStringLiteral("komen");
        ASSERT_TRUE(funcWriteVerbset(0, {row}));
        const QByteArray bytes = env.readBytes("data/flexoro/verbs.ini");
        EXPECT_TRUE(bytes.startsWith("[Options]\r\n")) << bytes.left(20).toHex().toStdString();
        EXPECT_FALSE(bytes.contains('\0'));

        env.writeBytes("data/flexoro/flexoro_settings.ger",
                       utf16WithMark(QStringLiteral("[STARKE_VERBEN]\r\ngehen, e, i, a\r\n\r\n[SEIN]\r\nfahren\r\nbegegnen\r\n"),
                               encoding));
        procLoadSettings(lgGer);
        const int sein = int(settingsSectionHeaders(lgGer).indexOf(QStringLiteral("[SEIN]")));
        ASSERT_GE(sein, 0);
        EXPECT_EQ(sectionList(lgGer, sein), (QStringList{"fahren", "begegnen"}));
        EXPECT_EQ(boxes.count(), 0) << boxes.last().toStdString();
    }
    // Text that starts with the letters whose bytes are a UTF-16 mark is
    // written so that it reads back as written.
    const QStringList lines = {QStringLiteral("ÿþ[Statistik De]"), QStringLiteral("x")};
    ASSERT_TRUE(writeTextLines(env.path("t.ini"), lines).ok());
    QStringList back;
    ASSERT_TRUE(readTextLines(env.path("t.ini"), back).ok());
    EXPECT_EQ(back, lines);
}

// A store that is a link to a file that is no store (here the stand-in for
// /etc/passwd): the file is kept as the copy the message names, and the
// defaults go into a store of the program's own; the file the link led to
// is never written.
TEST_F(DamagedFiles, AStoreLinkedToAForeignFileNeverWritesIt)
{
    const QString passwd = systemFileStandIn(env);
    QDir().mkpath(env.path("config/flexoro"));
    ASSERT_TRUE(QFile::link(passwd, env.path("config/flexoro/registry.reg")));
    resetRegistryCache();
    procReadOptions(QStringLiteral("common"));
    EXPECT_FALSE(programState().OptionStoreFatal);
    EXPECT_EQ(env.readBytes("etc/passwd"), kPasswd);
    EXPECT_EQ(env.readBytes("config/flexoro/registry.reg.unreadable"), kPasswd);
    const QFileInfo store(env.path("config/flexoro/registry.reg"));
    EXPECT_FALSE(store.isSymLink());
    EXPECT_TRUE(env.readBytes("config/flexoro/registry.reg").startsWith("REGEDIT4\r\n"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().contains(QStringLiteral("It has been kept unchanged"))) << boxes.last().toStdString();

    // A store kept elsewhere by a link is the program's own: written through it.
    const QString elsewhere = env.path("elsewhere/registry.reg");
    QDir().mkpath(env.path("elsewhere"));
    ASSERT_TRUE(QFile::rename(env.path("config/flexoro/registry.reg"), elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, env.path("config/flexoro/registry.reg")));
    resetRegistryCache();
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(optionKey(), true));
        reg.WriteString(QStringLiteral("Language2"), QStringLiteral("Spanisch"));
        ASSERT_TRUE(reg.CloseKey());
    }
    EXPECT_TRUE(QFileInfo(env.path("config/flexoro/registry.reg")).isSymLink());
    EXPECT_TRUE(env.readBytes("elsewhere/registry.reg").contains("\"Language2\"=\"Spanisch\""));
}

// The store's first line says the file is the program's own only where it
// stands first (after a byte-order mark): a file of notes that names it
// further down is someone else's, kept whole and named, not rewritten.
TEST_F(DamagedFiles, TheStoreHeaderCountsOnlyOnTheFirstLine)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        bool own;
    };
    const Case cases[] = {
        {"the header alone", "REGEDIT4\r\n", true},
        {"after a byte-order mark", "\xEF\xBB\xBFREGEDIT4\r\n\r\n", true},
        {"the registry editor's header in UTF-16",
         utf16WithMark(QStringLiteral("Windows Registry Editor Version 5.00\r\n"), QStringConverter::Utf16LE), true},
        {"notes that name it in the middle", "Notizen zum Modell\r\nmodel = X\r\nREGEDIT4\r\nmodel = Y\r\n", false},
        {"the registry editor's header in the middle", "model = X\nWindows Registry Editor Version 5.00\nmodel = Y\n", false},
    };
    const QString store = env.path("config/flexoro/registry.reg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(env.path("config/flexoro")).removeRecursively();
        env.writeBytes("config/flexoro/registry.reg", c.bytes);
        resetRegistryCache();
        boxes.clear();
        procReadOptions(QStringLiteral("common"));
        EXPECT_EQ(QFileInfo::exists(store + ".unreadable"), !c.own);
        EXPECT_EQ(boxes.count(), c.own ? 0 : 1) << boxes.last().toStdString();
        if (!c.own) {
            EXPECT_EQ(env.readBytes("config/flexoro/registry.reg.unreadable"), c.bytes);
            EXPECT_TRUE(boxes.last().contains(funcShortenPath(store + ".unreadable"))) << boxes.last().toStdString();
        }
        // Either way the store now holds the program's options.
        resetRegistryCache();
        EXPECT_TRUE(TRegistry().OpenKeyReadOnly(optionKey()));
    }
}

// A statistics file that is a link to a file outside the program's folders
// that holds no statistics, or names such a file: a save and a section
// delete leave it as it is, and the save says why, naming the file. A link
// to a statistics file kept elsewhere is written through, as before.
TEST_F(DamagedFiles, AStatisticsFileThatIsNoneIsNeverWrittenOutsideTheFolders)
{
    const QString passwd = systemFileStandIn(env);
    const QString link = dataFilePath(QStringLiteral("flexoro_statistics.ini"));
    ASSERT_TRUE(QFile::link(passwd, link));
    verbs = italianVerbs({QStringLiteral("amare")});
    for (const bool german : {true, false}) {
        for (const QString& file : {link, passwd}) {
            setUiGerman(german);
            boxes.clear();
            setStatFilePath(file);
            ASSERT_TRUE(funcLoadStatistics(cardBox, verbs, statFilePath(), lgIta, false, false));
            cardBox.CardVerbs = {QStringLiteral("amare")};
            cardBox.CardCounters = {QStringLiteral("5")};
            markCardBoxChanged(cardBox);
            procStoreCardBox(cardBox);
            EXPECT_EQ(env.readBytes("etc/passwd"), kPasswd);
            EXPECT_TRUE(cardBoxChanged(cardBox));
            ASSERT_EQ(boxes.count(), 1);
            const QString text = boxes.last();
            EXPECT_TRUE(text.contains(funcShortenPath(file))) << text.toStdString();
            EXPECT_TRUE(text.contains(german ? QStringLiteral("keine Flexoro Statistikdaten und wird daher nicht überschrieben")
                                             : QStringLiteral("no Flexoro statistics-data, so it is not overwritten")))
                << text.toStdString();
            EXPECT_EQ(deleteStatSection(file, QStringLiteral("[Statistik It]")), TSectionDelete::Deleted);
            EXPECT_EQ(env.readBytes("etc/passwd"), kPasswd);
        }
    }

    // The user keeps the statistics file elsewhere: the link is followed.
    env.writeBytes("elsewhere/stats.ini", "[Statistik It]\r\namare, 2\r\n");
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(env.path("elsewhere/stats.ini"), link));
    setStatFilePath(link);
    ASSERT_TRUE(funcLoadStatistics(cardBox, verbs, statFilePath(), lgIta, false, true));
    cardBox.CardCounters[0] = QStringLiteral("3");
    markCardBoxChanged(cardBox);
    procStoreCardBox(cardBox);
    EXPECT_FALSE(cardBoxChanged(cardBox));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(env.readBytes("elsewhere/stats.ini").startsWith("[Statistik It]\r\namare, 3\r\n"));
}

// A verb file or a settings file that leads outside the program's folders to
// a file of another kind: the editors' saves leave it as it is and say why,
// naming the file. A verb file kept elsewhere is written as before.
TEST_F(DamagedFiles, VerbAndSettingsFilesThatAreNoneAreNeverWrittenOutsideTheFolders)
{
    const QString passwd = systemFileStandIn(env);
    const QString settingsLink = dataFilePath(QStringLiteral("flexoro_settings.ger"));
    QFile::remove(settingsLink);
    ASSERT_TRUE(QFile::link(passwd, settingsLink));
    const QString verbLink = dataFilePath(QStringLiteral("verbs.ini"));
    ASSERT_TRUE(QFile::link(passwd, verbLink));
    TVerbRow row;
    row[lgGer] = QStringLiteral("kommen");
    row[lgDut] = QStringLiteral("komen");
    for (const bool german : {true, false}) {
        setUiGerman(german);
        const QString why = german ? QStringLiteral("keine Datei dieser Art von Flexoro und wird daher nicht überschrieben")
                                   : QStringLiteral("not a Flexoro file of this kind, so it is not overwritten");
        for (const QString& file : {verbLink, passwd}) {
            boxes.clear();
            setVerbFilePath(file);
            EXPECT_FALSE(funcWriteVerbset(0, {row}));
            EXPECT_EQ(env.readBytes("etc/passwd"), kPasswd);
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_TRUE(boxes.last().contains(funcShortenPath(file))) << boxes.last().toStdString();
            EXPECT_TRUE(boxes.last().contains(why)) << boxes.last().toStdString();
        }
        boxes.clear();
        TVerbinfoGrid g;
        g.load(TVerbinfoKind::StrongVerbs, {QStringLiteral("gehen, e, i, a")});
        EXPECT_NE(saveVerbinfoSection(lgGer, QStringLiteral("STARKE_VERBEN"), g), TVerbinfoSave::Saved);
        EXPECT_EQ(env.readBytes("etc/passwd"), kPasswd);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().contains(why)) << boxes.last().toStdString();
    }

    // A verb file kept elsewhere is the user's own: the save goes through.
    env.writeBytes("elsewhere/verbs.ini", kOptions + "[Verbset_1]\r\ngehen = gaan\r\n");
    QFile::remove(verbLink);
    ASSERT_TRUE(QFile::link(env.path("elsewhere/verbs.ini"), verbLink));
    setVerbFilePath(verbLink);
    EXPECT_TRUE(funcWriteVerbset(0, {row}));
    EXPECT_TRUE(env.readBytes("elsewhere/verbs.ini").contains("kommen"));
    EXPECT_TRUE(QFileInfo(verbLink).isSymLink());

    // So is a settings file kept elsewhere: the verb-info editor saves into it.
    env.writeBytes("elsewhere/flexoro_settings.ger", "[STARKE_VERBEN]\r\ngehen, e, i, a\r\n\r\n[SEIN]\r\ngehen\r\n");
    QFile::remove(settingsLink);
    ASSERT_TRUE(QFile::link(env.path("elsewhere/flexoro_settings.ger"), settingsLink));
    boxes.clear();
    TVerbinfoGrid strong;
    strong.load(TVerbinfoKind::StrongVerbs, {QStringLiteral("gehen, e, i, a"), QStringLiteral("kommen, o, a, o")});
    EXPECT_EQ(saveVerbinfoSection(lgGer, QStringLiteral("STARKE_VERBEN"), strong), TVerbinfoSave::Saved) << boxes.last().toStdString();
    EXPECT_TRUE(env.readBytes("elsewhere/flexoro_settings.ger").contains("kommen,"));
    EXPECT_TRUE(QFileInfo(settingsLink).isSymLink());
}

// A store that is a folder, a FIFO or a file over the size limit is no
// matter of access rights: the start ends with a box that names the file,
// the real reason and the way out, in the UI language.
TEST_F(DamagedFiles, AStoreThatIsNoFileNamesTheReasonAndTheWayOut)
{
    const QString store = env.path("config/flexoro/registry.reg");
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* german;
        const char* english;
    };
    const Case cases[] = {
        {"folder", [&] { QDir().mkpath(store); }, "Das ist ein Ordner, keine Datei.", "This is a folder, not a file."},
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(store).constData(), 0600), 0); },
         "Das ist keine gewöhnliche Datei.", "This is not a regular file."},
        {"huge",
         [&] {
             QFile f(store);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             ASSERT_TRUE(f.resize(MaxDataFileBytes + 1));   // sparse
         },
         "Die Datei ist zu groß (über 64 MB).", "The file is too large (over 64 MB)."},
    };
    for (const Case& c : cases) {
        for (const bool german : {true, false}) {
            SCOPED_TRACE(c.what);
            QDir(env.path("config/flexoro")).removeRecursively();
            QDir().mkpath(env.path("config/flexoro"));
            c.make();
            resetRegistryCache();
            // The start reads the store before it knows the UI language.
            setUiGerman(!german);
            EXPECT_FALSE(TRegistry().OpenKeyReadOnly(optionKey()));
            setUiGerman(german);
            boxes.clear();
            procReadOptions(QStringLiteral("common"));
            EXPECT_TRUE(programState().OptionStoreFatal);
            ASSERT_EQ(boxes.count(), 1);
            const QString expected =
                german ? "Flexoro konnte nicht initialisiert werden!\r\rDie Einstellungsdatei kann nicht gelesen werden:\r" +
                             funcShortenPath(store) + "\r\r" + QString::fromUtf8(c.german) +
                             "\r\rBitte benennen Sie sie um oder verschieben Sie sie in einen anderen Ordner; "
                             "Flexoro beginnt dann mit den Standardeinstellungen.\r\rDas Programm wird beendet!"
                       : "Flexoro couldn't be initialized!\r\rThe settings file cannot be read:\r" + funcShortenPath(store) +
                             "\r\r" + QString::fromUtf8(c.english) +
                             "\r\rPlease rename it or move it to another folder; Flexoro then starts with its default "
                             "settings.\r\rThe programme will be terminated!";
            EXPECT_EQ(boxes.last(), expected);
            EXPECT_TRUE(QFileInfo(store).exists());
        }
    }
}

namespace {
// Files of other kinds, or none, in a settings file's place.
struct HostileFile {
    const char* what;
    std::function<void(const TestEnv&, const QString& path)> make;
};

const HostileFile kHostileSettingsFiles[] = {
    {"empty", [](const TestEnv& env, const QString&) { env.writeBytes("data/flexoro/flexoro_settings.ita", ""); }},
    {"blank lines", [](const TestEnv& env, const QString&) { env.writeBytes("data/flexoro/flexoro_settings.ita", "\r\n  \r\n"); }},
    {"random bytes with a bracket line",
     [](const TestEnv& env, const QString&) {
         QByteArray bytes;
         for (int i = 0; i < 4000; ++i) bytes += char((i * 7919 + 13) % 251 + 1);
         env.writeBytes("data/flexoro/flexoro_settings.ita", bytes + "\r\n[garbage]\r\nessere\r\n");
     }},
    {"random bytes with NUL bytes",
     [](const TestEnv& env, const QString&) {
         QByteArray bytes;
         for (int i = 0; i < 4000; ++i) bytes += char((i * 7919 + 13) % 251);
         env.writeBytes("data/flexoro/flexoro_settings.ita", bytes);
     }},
    {"a verb file", [](const TestEnv& env, const QString&) { env.writeBytes("data/flexoro/flexoro_settings.ita", kOptions + "[Verbset_1]\r\nsein = essere\r\n"); }},
    {"the German settings file", [](const TestEnv& env, const QString&) { env.writeBytes("data/flexoro/flexoro_settings.ita", "[SEIN]\r\ngehen\r\n"); }},
    {"the German settings file in UTF-16",
     [](const TestEnv& env, const QString&) {
         QStringEncoder encode(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
         env.writeBytes("data/flexoro/flexoro_settings.ita", encode(QStringLiteral("[SEIN]\r\ngehen\r\n")));
     }},
    {"a folder", [](const TestEnv&, const QString& path) { QDir().mkpath(path); }},
    {"a link to itself", [](const TestEnv&, const QString& path) { ASSERT_TRUE(QFile::link(path, path)); }},
    {"a link to nothing", [](const TestEnv& env, const QString& path) { ASSERT_TRUE(QFile::link(env.path("gone.ita"), path)); }},
    {"over 64 MB",
     [](const TestEnv&, const QString& path) {
         QFile f(path);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("[ESSERE]\r\nessere\r\n");
         ASSERT_TRUE(f.resize(MaxDataFileBytes + 1));   // sparse
     }},
};

// What a directory entry is, to compare it with what was put aside.
QString entryKind(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) return QStringLiteral("link to ") + info.symLinkTarget();
    if (info.isDir()) return QStringLiteral("folder");
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("unreadable");
    return QStringLiteral("file of %1 bytes, starting ").arg(f.size()) + QString::fromLatin1(f.read(64).toHex());
}
} // namespace

// A settings file that cannot give its lists (empty, of another kind, no file
// at all) is put aside unchanged at start and named with the reason, and the
// copy installed with the program takes its place: essere is conjugated
// with essere, never with the avere of an empty list.
TEST_F(DamagedFiles, ADamagedSettingsFileIsKeptAsideAndTheInstalledCopyUsed)
{
    const QString path = dataFilePath(QStringLiteral("flexoro_settings.ita"));
    QStringList pristine;
    ASSERT_TRUE(readTextLines(cleanfilesDirectory() + QStringLiteral("/flexoro_settings.ita"), pristine).ok());
    procPrepareIniFiles();
    for (const bool german : {false, true}) {
        for (const HostileFile& hostile : kHostileSettingsFiles) {
            SCOPED_TRACE(std::string(hostile.what) + (german ? " (German)" : " (English)"));
            setUiGerman(german);
            QDir(dataFilePath(QStringLiteral("flexoro_settings.ita"))).removeRecursively();
            QFile::remove(path);
            for (const QString& kept : QDir(env.dataDir()).entryList({QStringLiteral("*.unreadable*")}, QDir::AllEntries | QDir::System))
                if (!QFile::remove(env.dataDir() + QLatin1Char('/') + kept)) QDir(env.dataDir() + QLatin1Char('/') + kept).removeRecursively();
            hostile.make(env, path);
            const QString before = entryKind(path);
            boxes.clear();
            procPrepareIniFiles();

            ASSERT_EQ(boxes.count(), 1);
            const QString text = boxes.last();
            EXPECT_TRUE(text.startsWith((german ? "Die Datei\r" : "The file\r") + funcShortenPath(path) +
                                        (german ? "\rist beschädigt: " : "\ris damaged: ")))
                << text.toStdString();
            EXPECT_TRUE(text.contains(funcShortenPath(path + ".unreadable"))) << text.toStdString();
            EXPECT_EQ(entryKind(path + ".unreadable"), before);
            QStringList lines;
            ASSERT_TRUE(readTextLines(path, lines).ok());
            EXPECT_EQ(lines, pristine);

            boxes.clear();
            procLoadSettings(lgIta);
            EXPECT_EQ(boxes.count(), 0) << boxes.last().toStdString();
            ASSERT_TRUE(funcConjugate(lgIta, QStringLiteral("essere"), vcActive, false, false, true));
            EXPECT_EQ(funcGetAuxiliary(lgIta, QStringLiteral("essere")), QStringLiteral("essere"));
        }
    }
    // The reason is the real one.
    boxes.clear();
    QFile::remove(path);
    env.writeBytes("data/flexoro/flexoro_settings.ita", "");
    setUiGerman(false);
    procPrepareIniFiles();
    EXPECT_TRUE(boxes.last().contains(QStringLiteral("is damaged: The file is empty.\r"))) << boxes.last().toStdString();
    // A link that leads nowhere is no missing file: the box says where it
    // leads, and that the link was kept.
    for (const bool german : {false, true}) {
        setUiGerman(german);
        QFile::remove(path);
        QFile::remove(path + ".unreadable");
        ASSERT_TRUE(QFile::link(env.path("gone.ita"), path));
        boxes.clear();
        procPrepareIniFiles();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().startsWith(
            (german ? "Die Datei\r" + funcShortenPath(path) + "\rist beschädigt: Die Datei ist eine Verknüpfung auf \"" +
                          env.path("gone.ita") + "\"; dort gibt es keine Datei.\rDie Verknüpfung wurde unverändert aufbewahrt als\r"
                    : "The file\r" + funcShortenPath(path) + "\ris damaged: The file is a link to \"" + env.path("gone.ita") +
                          "\", which does not exist.\rThe link has been kept unchanged as\r") +
            funcShortenPath(path + ".unreadable")))
            << boxes.last().toStdString();
        EXPECT_TRUE(QFileInfo(path + ".unreadable").isSymLink());
    }
}

// Where the file cannot be put aside (a data folder without write access),
// its load names it with the reason and grades with the installed lists.
TEST_F(DamagedFiles, ADamagedSettingsFileThatStaysIsReadFromTheInstalledCopy)
{
    const int essere = int(settingsSectionHeaders(lgIta).indexOf(QStringLiteral("[ESSERE]")));
    ASSERT_GE(essere, 0);
    for (const bool german : {false, true}) {
        setUiGerman(german);
        env.writeBytes("data/flexoro/flexoro_settings.ita", kOptions + "[Verbset_1]\r\nsein = essere\r\n");
        boxes.clear();
        procLoadSettings(lgIta);
        EXPECT_TRUE(sectionList(lgIta, essere).contains(QStringLiteral("essere")));
        ASSERT_EQ(boxes.count(), 1);
        const QString path = funcShortenPath(dataFilePath(QStringLiteral("flexoro_settings.ita")));
        EXPECT_EQ(boxes.last(), german ? "Konnte Datei nicht laden:\r" + path +
                                             "\r\rSie enthält keinen der Abschnitte dieser Datei, etwa [DERE].\r\rBenutze Default-Werte!"
                                       : "Couldn't load file:\r" + path +
                                             "\r\rIt holds none of this file's sections, such as [DERE].\r\rUsing default values!");
        ASSERT_TRUE(funcConjugate(lgIta, QStringLiteral("essere"), vcActive, false, false, true));
        EXPECT_EQ(funcGetAuxiliary(lgIta, QStringLiteral("essere")), QStringLiteral("essere"));
        QFile::remove(dataFilePath(QStringLiteral("flexoro_settings.ita")));
    }
}

namespace {
QByteArray installedBytes(TLanguage lang)
{
    QFile f(cleanfilesDirectory() + QLatin1Char('/') + settingsFileName(lang));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return f.readAll();
}

// The form the engine gives for verb after its settings were loaded afresh.
QString formOf(TLanguage lang, const char* verb, int mode, int tense, int person)
{
    procLoadSettings(lang);
    if (!funcConjugate(lang, QString::fromUtf8(verb), vcActive, false, false, true)) return QStringLiteral("(none)");
    return funcGetForm(lang, mode, tense, person);
}
} // namespace

// A settings file that lacks sections its installed copy holds (cut short,
// cut down to one list, another language's in its place) would grade with
// the forms of empty lists: the start names it with what it lacks, keeps it
// unchanged beside it, and the installed copy takes its place.
TEST_F(DamagedFiles, ASettingsFileLackingSectionsIsKeptAsideAndNamed)
{
    const QByteArray ger = installedBytes(lgGer), spa = installedBytes(lgSpa);
    struct Case {
        const char* what;
        TLanguage lang;
        QByteArray bytes;
        const char* verb;
        int mode, tense, person;
        const char* form;
        const char* english;   // the reason, in either UI language
        const char* german;
    };
    const Case cases[] = {
        {"the Dutch file in the German one's place", lgGer, installedBytes(lgDut), "gehen", 0, 4, 0, "bin gegangen",
         "It holds [RLN_LONG], a section of another language's settings file, and lacks the sections [SEIN], "
         "[SEIN_HABEN] and [REFLEXIV_DATIV] of this file.",
         "Sie enthält [RLN_LONG], einen Abschnitt der Einstellungsdatei einer anderen Sprache, und ihr fehlen die "
         "Abschnitte [SEIN], [SEIN_HABEN] und [REFLEXIV_DATIV] dieser Datei."},
        {"the German file cut short before its inseparable prefixes", lgGer, ger.left(ger.indexOf("[VERB_PREFIXE]")), "anfangen", 0, 4, 0, "habe angefangen",
         "It lacks the sections [VERB_PREFIXE], [PREFIX_IGNORIEREN], [STARKE_VERBEN], [STARKE_IGNORIEREN], [SEIN], "
         "[SEIN_HABEN] and [REFLEXIV_DATIV] of this file.",
         "Ihr fehlen die Abschnitte [VERB_PREFIXE], [PREFIX_IGNORIEREN], [STARKE_VERBEN], [STARKE_IGNORIEREN], [SEIN], "
         "[SEIN_HABEN] und [REFLEXIV_DATIV] dieser Datei."},
        {"a German file of its first list alone", lgGer, cp1252::encode(QStringLiteral("[PRÄPOSITIONEN]\r\nab\r\nan\r\n")),
         "fahren", 0, 1, 0, "fuhr", "It lacks the sections [PRÄP_IGNORIEREN], [VERB_PREFIXE]", "Ihr fehlen die Abschnitte [PRÄP_IGNORIEREN], [VERB_PREFIXE]"},
        {"the German file without its last list", lgGer, ger.left(ger.indexOf("[REFLEXIV_DATIV]")), "gehen", 0, 4, 0,
         "bin gegangen", "It lacks the section [REFLEXIV_DATIV] of this file.", "Ihr fehlt der Abschnitt [REFLEXIV_DATIV] dieser Datei."},
        // Read as Windows-1252, the UTF-8 headers [PRÄPOSITIONEN] and
        // [PRÄP_IGNORIEREN] would seem missing: the two encodings are named.
        {"the German file in UTF-8 with one Windows-1252 line", lgGer,
         QByteArray("// Pr\xE4" "fixe\r\n") + cp1252::decode(ger).toUtf8(), "gehen", 0, 4, 0, "bin gegangen",
         "It was saved in two character sets: its lines are UTF-8, but line 1 is Windows-1252 (Latin-1). Read so, the "
         "lines of one of them would be garbled.",
         "Sie wurde in zwei Zeichensätzen gespeichert: Ihre Zeilen sind UTF-8, Zeile 1 aber Windows-1252 (Latin-1). So "
         "gelesen, wären die Zeilen des einen Zeichensatzes verfälscht."},
        {"the German file in Windows-1252 with two UTF-8 lines", lgGer,
         ger + QByteArray("\r\n// Pr\xC3\xA4" "fixe\r\n// \xC3\xBC\r\n"), "gehen", 0, 4, 0, "bin gegangen",
         "It was saved in two character sets: its lines are Windows-1252 (Latin-1), but line ",
         "Sie wurde in zwei Zeichensätzen gespeichert: Ihre Zeilen sind Windows-1252 (Latin-1), Zeile "},
        {"the Spanish file cut short before its stem-change lists", lgSpa, spa.left(spa.indexOf("[I_AR]")), "pedir", 0, 0, 0, "pido",
         "It lacks the sections [I_AR], [O_AR], [U_AR], [E_ER], [O_ER], [E_IR_1], [E_IR_2], [O_IR] and [U_IR] of this file.",
         "Ihr fehlen die Abschnitte [I_AR], [O_AR], [U_AR], [E_ER], [O_ER], [E_IR_1], [E_IR_2], [O_IR] und [U_IR] dieser Datei."},
    };
    procPrepareIniFiles();
    for (const bool german : {false, true}) {
        setUiGerman(german);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (german ? " (German)" : " (English)"));
            const QString path = settingsFilePath(c.lang);
            QFile::remove(path + ".unreadable");
            env.writeBytes(QDir(env.root()).relativeFilePath(path), c.bytes);
            boxes.clear();
            procPrepareIniFiles();

            ASSERT_EQ(boxes.count(), 1);
            const QString text = boxes.last();
            EXPECT_TRUE(text.startsWith((german ? "Die Datei\r" : "The file\r") + funcShortenPath(path) +
                                        (german ? "\rist beschädigt: " : "\ris damaged: ") +
                                        QString::fromUtf8(german ? c.german : c.english)))
                << text.toStdString();
            EXPECT_TRUE(text.endsWith(funcShortenPath(path + ".unreadable") +
                                      (german ? "\r\rFlexoro verwendet die mit dem Programm installierte Fassung dieser Datei."
                                              : "\r\rFlexoro uses the copy of this file installed with the program.")))
                << text.toStdString();
            EXPECT_EQ(env.readBytes(QDir(env.root()).relativeFilePath(path + ".unreadable")), c.bytes);
            EXPECT_EQ(env.readBytes(QDir(env.root()).relativeFilePath(path)), installedBytes(c.lang));

            boxes.clear();
            EXPECT_EQ(formOf(c.lang, c.verb, c.mode, c.tense, c.person), QString::fromUtf8(c.form));
            procPrepareIniFiles();
            EXPECT_EQ(boxes.count(), 0) << boxes.last().toStdString();
        }
    }
}

// A file that holds every section is the user's, whatever the lists hold:
// edited, emptied in the verb-info editor (the header stays), sections in
// another order, a section its installed copy lacks too. The start takes it
// as it is, and the emptied list stays empty.
TEST_F(DamagedFiles, ASettingsFileWithEverySectionIsTakenAsItIs)
{
    procPrepareIniFiles();
    const int sein = int(settingsSectionHeaders(lgGer).indexOf(QStringLiteral("[SEIN]")));
    const int strong = int(settingsSectionHeaders(lgGer).indexOf(QStringLiteral("[STARKE_VERBEN]")));
    ASSERT_GE(sein, 0);
    ASSERT_GE(strong, 0);
    TVerbinfoGrid emptied;
    emptied.load(TVerbinfoKind::OneColumn, {});
    ASSERT_EQ(saveVerbinfoSection(lgGer, QStringLiteral("SEIN"), emptied), TVerbinfoSave::Saved);
    TVerbinfoGrid strongVerbs;
    strongVerbs.load(TVerbinfoKind::StrongVerbs, {QStringLiteral("gehen, e, i, a")});
    ASSERT_EQ(saveVerbinfoSection(lgGer, QStringLiteral("STARKE_VERBEN"), strongVerbs), TVerbinfoSave::Saved);
    // The Latin lists in reverse order, after the lines before the first.
    QStringList latin;
    ASSERT_TRUE(readTextLines(settingsFilePath(lgLat), latin).ok());
    const qsizetype first = std::find_if(latin.begin(), latin.end(), [](const QString& l) { return l.startsWith(u'['); }) - latin.begin();
    QList<QStringList> blocks;
    for (const QString& line : latin.mid(first)) {
        if (line.startsWith(QLatin1Char('['))) blocks.prepend({});
        blocks.first() << line;
    }
    latin = latin.first(first);
    for (const QStringList& b : std::as_const(blocks)) latin << b;
    ASSERT_TRUE(writeTextLines(settingsFilePath(lgLat), latin).ok());
    const QByteArray germanBytes = env.readBytes("data/flexoro/flexoro_settings.ger");
    const QByteArray latinBytes = env.readBytes("data/flexoro/flexoro_settings.lat");

    boxes.clear();
    procPrepareIniFiles();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().toStdString();
    EXPECT_TRUE(QDir(env.dataDir()).entryList({QStringLiteral("*.unreadable*")}).isEmpty());
    EXPECT_EQ(env.readBytes("data/flexoro/flexoro_settings.ger"), germanBytes);
    EXPECT_EQ(env.readBytes("data/flexoro/flexoro_settings.lat"), latinBytes);
    procLoadSettings(lgGer);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().toStdString();
    EXPECT_TRUE(sectionList(lgGer, sein).isEmpty());
    ASSERT_EQ(sectionList(lgGer, strong).size(), 1);
    EXPECT_TRUE(sectionList(lgGer, strong).first().startsWith(QStringLiteral("gehen,")));

    // What the installed copy lacks cannot be missed.
    QDir().mkpath(env.path("installed"));
    for (const QString& name : cleanfilesRestoreSet())
        ASSERT_TRUE(QFile::copy(cleanfilesDirectory() + QLatin1Char('/') + name, env.path("installed/") + name));
    QStringList withoutSein = {QStringLiteral("[PRÄPOSITIONEN]"), QStringLiteral("ab")};
    for (const QString& h : settingsSectionHeaders(lgGer))
        if (h != QStringLiteral("[SEIN]") && h != QStringLiteral("[PRÄPOSITIONEN]")) withoutSein << h;
    QFile::remove(env.path("installed/flexoro_settings.ger"));
    ASSERT_TRUE(writeTextLines(env.path("installed/flexoro_settings.ger"), withoutSein).ok());
    setCleanfilesDirectory(env.path("installed"));
    ASSERT_TRUE(writeTextLines(settingsFilePath(lgGer), withoutSein).ok());
    procPrepareIniFiles();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().toStdString();
    EXPECT_FALSE(QFileInfo::exists(settingsFilePath(lgGer) + ".unreadable"));
    setCleanfilesDirectory(QStringLiteral(FLEXORO_BINARY_DIR) + QStringLiteral("/cleanfiles"));
}

// The lists of verbs without a passive, without an imperative and of the
// third person only came after the others, and so did those of the rows of
// each auxiliary (German, Dutch, French, Italian): a user's file from before
// any of them is whole, is not put aside, and takes the lists it lacks from
// the installed copy, in every language (kosten has no passive, Hunger haben
// no imperative, geschehen only the third persons, folgen = follow sein).
TEST_F(DamagedFiles, ASettingsFileFromBeforeTheLaterListsTakesThemFromTheInstalledCopy)
{
    procPrepareIniFiles();
    for (const TLanguage lang : AllLanguages) {
        const QStringList& later = languageModule(lang).laterSections;
        QStringList expected{noPassiveHeader(lang), noImperativeHeader(lang), thirdPersonOnlyHeader(lang)};
        if (lang == lgGer || lang == lgDut || lang == lgFra || lang == lgIta) expected << rowBeHeader(lang) << rowHaveHeader(lang);
        if (lang == lgEng) expected << noContinuousHeader(lang);
        if (lang == lgLat) expected << noActiveHeaderLat() << presentPassiveHeaderLat();
        if (lang == lgDut) expected << pastBesideHeaderDut();
        if (lang == lgGer) expected << nounInFrontHeaderGer();
        if (lang == lgGer) expected << weakBesideHeaderGer();
        if (lang == lgIta) expected << secondPresentHeaderIta();
        ASSERT_EQ(later, expected);
        QStringList lines;
        ASSERT_TRUE(readTextLines(installedSettingsFilePath(lang), lines).ok());
        procLoadSettings(lang);
        std::vector<QStringList> installed;
        for (int s = 0; s < sectionCount(lang); ++s) installed.push_back(sectionList(lang, s));
        for (const QString& h : later) ASSERT_FALSE(installed[size_t(settingsSectionHeaders(lang).indexOf(h))].isEmpty()) << h.toStdString();
        // Each later list missing alone, and all of them.
        std::vector<QStringList> cuts;
        for (const QString& h : later) cuts.push_back({h});
        cuts.push_back(later);
        for (const QStringList& cut : cuts) {
            SCOPED_TRACE(LanguageSuffixes[lang].toStdString() + " without " + cut.join(' ').toStdString());
            QStringList older;
            bool inside = false;
            for (const QString& line : lines) {
                if (line.startsWith(QLatin1Char('['))) inside = cut.contains(line);
                if (!inside) older << line;
            }
            ASSERT_LT(older.size(), lines.size());
            ASSERT_TRUE(writeTextLines(settingsFilePath(lang), older).ok());
            const QByteArray bytes = env.readBytes("data/flexoro/" + settingsFileName(lang));

            boxes.clear();
            procPrepareIniFiles();
            procLoadSettings(lang);
            EXPECT_EQ(boxes.count(), 0) << boxes.last().toStdString();
            EXPECT_FALSE(QFileInfo::exists(settingsFilePath(lang) + ".unreadable"));
            EXPECT_EQ(env.readBytes("data/flexoro/" + settingsFileName(lang)), bytes);
            for (int s = 0; s < sectionCount(lang); ++s)
                EXPECT_EQ(sectionList(lang, s), installed[size_t(s)]) << settingsSectionHeaders(lang)[s].toStdString();
        }
    }
    const int noPassive = int(settingsSectionHeaders(lgGer).indexOf(noPassiveHeader(lgGer)));
    EXPECT_TRUE(sectionList(lgGer, noPassive).contains(QStringLiteral("kosten")));
    EXPECT_EQ(formOf(lgGer, "Hunger haben", 5, 0, 1), QStringLiteral("-"));
    EXPECT_EQ(formOf(lgGer, "geschehen", 0, 0, 0), QStringLiteral("-"));
    EXPECT_EQ(formOf(lgGer, "geschehen", 0, 0, 2), QStringLiteral("geschieht"));
}

// The data folder's files stay held whole while the program runs: a file
// that loses sections under it (another language's copied over it) is named
// at its next load, which takes the installed copy's lists; a file with
// NUL bytes is read without them, and the message says what becomes of it.
TEST_F(DamagedFiles, ASettingsFileDamagedWhileTheProgramRunsIsReadFromTheInstalledCopy)
{
    procPrepareIniFiles();
    const QString path = settingsFilePath(lgGer);
    for (const bool german : {false, true}) {
        setUiGerman(german);
        env.writeBytes("data/flexoro/flexoro_settings.ger", installedBytes(lgDut));
        boxes.clear();
        EXPECT_EQ(formOf(lgGer, "gehen", 0, 4, 0), QStringLiteral("bin gegangen"));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last(), german ? "Konnte Datei nicht laden:\r" + funcShortenPath(path) +
                                             "\r\rSie enthält [RLN_LONG], einen Abschnitt der Einstellungsdatei einer "
                                             "anderen Sprache, und ihr fehlen die Abschnitte [SEIN], [SEIN_HABEN] und "
                                             "[REFLEXIV_DATIV] dieser Datei.\r\rBenutze Default-Werte!"
                                       : "Couldn't load file:\r" + funcShortenPath(path) +
                                             "\r\rIt holds [RLN_LONG], a section of another language's settings file, and "
                                             "lacks the sections [SEIN], [SEIN_HABEN] and [REFLEXIV_DATIV] of this file."
                                             "\r\rUsing default values!");

        // NUL bytes in a whole file: the start says nothing (nothing is
        // put aside), the load names them once and says the file stays.
        QByteArray withNul = installedBytes(lgGer);
        withNul.insert(withNul.indexOf("[SEIN]"), QByteArray(3, '\0'));
        withNul += QByteArray(german ? 2 : 1, '\0');   // another file for the second round
        env.writeBytes("data/flexoro/flexoro_settings.ger", withNul);
        boxes.clear();
        procPrepareIniFiles();
        EXPECT_EQ(boxes.count(), 0) << boxes.last().toStdString();
        EXPECT_EQ(formOf(lgGer, "gehen", 0, 4, 0), QStringLiteral("bin gegangen"));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last(),
                  german ? "Datei " + funcShortenPath(path) +
                               ":\rDie Datei enthält Nullbytes, wie sie eine Beschädigung hinterlässt. Sie werden "
                               "übergangen, der Text dahinter wird gelesen.\rDie Datei selbst wird jetzt nicht verändert: "
                               "Erst wenn eine ihrer Listen beim Bearbeiten der Verb-Infos gespeichert wird oder Verb-Infos "
                               "importiert werden, wird sie neu geschrieben, ohne sie."
                         : "File " + funcShortenPath(path) +
                               ":\rThe file contains NUL bytes, as damage leaves them. They are skipped, the text after "
                               "them is read.\rThe file itself is not changed now: only when one of its lists is saved in "
                               "the verb-info editor, or verb infos are imported, is it written again, without them.");
        EXPECT_EQ(env.readBytes("data/flexoro/flexoro_settings.ger"), withNul);
    }
}

// The messages of files that cannot be read name the file and the real
// reason; a file that can be read right is read without one.
TEST_F(DamagedFiles, ReadFailuresNameTheirReason)
{
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        setUiGerman(german);
        // A verb file over the size limit (sparse: it takes no room).
        {
            QFile big(env.path("big.ini"));
            ASSERT_TRUE(big.open(QIODevice::WriteOnly));
            big.write(kOptions);
            ASSERT_TRUE(big.resize(200 * 1024 * 1024));
        }
        setVerbFilePath(env.path("big.ini"));
        boxes.clear();
        procLoadVerbset(cardBox, verbs, verbsetNames()[0], false);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last(), german ? "Die Verbdatei konnte nicht geladen werden:\r" + funcShortenPath(env.path("big.ini")) +
                                             "\r\rDie Datei ist zu groß (über 64 MB).\r\rBitte eine andere Verbdatei laden."
                                       : "The verbfile couldn't be loaded:\r" + funcShortenPath(env.path("big.ini")) +
                                             "\r\rThe file is too large (over 64 MB).\r\rPlease choose another verbfile.");

        // A statistics file that is a link round in a circle is no missing
        // file: its load says what it is.
        const QString loop = env.path("loop.ini");
        QFile::remove(loop);
        ASSERT_TRUE(QFile::link(loop, loop));
        boxes.clear();
        verbs = italianVerbs({QStringLiteral("amare")});
        EXPECT_FALSE(funcLoadStatistics(cardBox, verbs, loop, lgIta, false, false));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last(), german ? "Fehler beim Laden der Statistikdatei:\r" + funcShortenPath(loop) +
                                             "\r\rDie Datei ist eine Verknüpfung, die im Kreis führt."
                                       : "Error when loading the statistics-file:\r" + funcShortenPath(loop) +
                                             "\r\rThe file is a link that leads round in a circle.");
    }

    // A stray UTF-16 mark after a UTF-8 mark: the text is UTF-8, and it is
    // read as such. A UTF-16 text after both marks stays UTF-16.
    setUiGerman(false);
    env.writeBytes("data/flexoro/verbs.ini", "\xEF\xBB\xBF\xFF\xFE" + kOptions + "[Verbset_1]\r\nmüssen = moeten\r\n");
    setVerbFilePath(dataFilePath(QStringLiteral("verbs.ini")));
    setMotherLanguage(lgGer);
    setTrainingLanguage(lgDut);
    boxes.clear();
    procLoadVerbset(cardBox, verbs, verbsetNames()[0], false);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().toStdString();
    EXPECT_EQ(verbs.VerbLists[lgGer], QStringList{"müssen"}) << verbs.VerbLists[lgGer].join(',').toStdString();
    const QString utf16 = QStringLiteral("[Statistik It]\r\namare, 7\r\n");
    env.writeBytes("data/flexoro/stats16.ini",
                   "\xEF\xBB\xBF\xFF\xFE" + QByteArray(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2));
    QString text;
    ASSERT_TRUE(readFileText(dataFilePath(QStringLiteral("stats16.ini")), text).ok());
    EXPECT_EQ(text, utf16);
}
