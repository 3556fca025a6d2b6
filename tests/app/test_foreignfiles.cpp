// Files that other programs made or that are no files of the program's at
// all: data files saved in UTF-16 by Windows tools, links to files outside
// the program's folders, a store that is a folder, a FIFO or a huge file,
// and a start without HOME.
#include "app/core/common.h"
#include "app/core/optionstore.h"
#include "app/core/statfile.h"
#include "app/core/statsection.h"
#include "app/core/trainingdata.h"
#include "app/core/uilanguage.h"
#include "engines/langmodule.h"
#include "engines/settingsfile.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/textfile.h"
#include "tests/support/testenv.h"
#include "verbfiles/core/verbsetwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <functional>
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class ForeignFiles : public ::testing::Test {
protected:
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
    void TearDown() override
    {
        UiGerman = false;
        procSetLanguageTexts();
    }
    void useUi(bool german)
    {
        UiGerman = german;
        procSetLanguageTexts();
    }
    // A verb set of Italian verbs with German cues.
    void italianVerbs(const QStringList& italian)
    {
        verbs = TVerbSet{};
        for (const QString& v : italian) {
            verbs.TrainingVerbs << v;
            verbs.TrainingVerbFlags << QStringLiteral("0");
            verbs.MotherVerbs << v.toUpper();
        }
        verbs.VerbRowCount = int(italian.size());
    }
    // The stand-in for a system file: a file the program must never change.
    QString systemFile()
    {
        env.writeBytes("etc/passwd", kPasswd);
        return env.path("etc/passwd");
    }
    static QByteArray encoded(const QString& text, QStringConverter::Encoding encoding)
    {
        QStringEncoder encode(encoding, QStringConverter::Flag::WriteBom);
        return encode(text);
    }
    const QByteArray kPasswd = "root:x:0:0:root:/root:/bin/bash\nuser:x:1000:1000:,,,:/home/user:/bin/bash\n";
    TestEnv env;
    MessageRecorder boxes;
};

const char* name(QStringConverter::Encoding e) { return e == QStringConverter::Utf16LE ? "UTF-16LE" : "UTF-16BE"; }

} // namespace

// A statistics file saved in UTF-16 with a byte-order mark (as Windows tools
// save it) is read as text, not as a file full of NUL bytes; the save writes
// it in the program's own encoding, with one header per language, and the
// German entries stay under theirs.
TEST_F(ForeignFiles, StatisticsFileInUtf16IsReadAndWrittenBackAsOurOwn)
{
    for (const auto encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        SCOPED_TRACE(name(encoding));
        boxes.clear();
        const QString text = QStringLiteral("[Statistik De]\r\nmüssen, 4\r\ngehen, 3\r\n\r\n"
                                            "[Statistik It]\r\namare, 7\r\nvedere, 2\r\n");
        env.writeBytes("data/flexoro/flexoro_statistics.ini", encoded(text, encoding));
        StatFilePath = dataFilePath(QStringLiteral("flexoro_statistics.ini"));
        italianVerbs({QStringLiteral("amare"), QStringLiteral("vedere")});

        ASSERT_TRUE(funcLoadStatistics(cardBox, verbs, StatFilePath, lgIta, false, true));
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
TEST_F(ForeignFiles, VerbAndSettingsFilesInUtf16AreRead)
{
    for (const auto encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        SCOPED_TRACE(name(encoding));
        boxes.clear();
        const QString verbFile = QStringLiteral("[Options]\r\nLang1 = de\r\nLang2 = du\r\nLang3 = en\r\nLang4 = fr\r\n"
                                                "Lang5 = it\r\nLang6 = po\r\nLang7 = sp\r\nLang8 = lt\r\n\r\n"
                                                "[Verbset_1]\r\ngehen = gaan\r\nmüssen = moeten\r\n");
        env.writeBytes("data/flexoro/verbs.ini", encoded(verbFile, encoding));
        VerbFilePath = dataFilePath(QStringLiteral("verbs.ini"));
        MotherLanguage = lgGer;
        TrainingLanguage = lgDut;
        procLoadVerbset(cardBox, verbs, VerbsetNames[0], false);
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
                       encoded(QStringLiteral("[STARKE_VERBEN]\r\ngehen, e, i, a\r\n\r\n[SEIN]\r\nfahren\r\nbegegnen\r\n"),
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
TEST_F(ForeignFiles, AStoreLinkedToAForeignFileNeverWritesIt)
{
    const QString passwd = systemFile();
    QDir().mkpath(env.path("config/flexoro"));
    ASSERT_TRUE(QFile::link(passwd, env.path("config/flexoro/registry.reg")));
    resetRegistryCache();
    procReadOptions(QStringLiteral("common"));
    EXPECT_FALSE(OptionStoreFatal);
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

// A statistics file that is a link to a file outside the program's folders
// that holds no statistics, or names such a file: a save and a section
// delete leave it as it is, and the save says why, naming the file. A link
// to a statistics file kept elsewhere is written through, as before.
TEST_F(ForeignFiles, AStatisticsFileThatIsNoneIsNeverWrittenOutsideTheFolders)
{
    const QString passwd = systemFile();
    const QString link = dataFilePath(QStringLiteral("flexoro_statistics.ini"));
    ASSERT_TRUE(QFile::link(passwd, link));
    italianVerbs({QStringLiteral("amare")});
    for (const bool german : {true, false}) {
        for (const QString& file : {link, passwd}) {
            useUi(german);
            boxes.clear();
            StatFilePath = file;
            ASSERT_TRUE(funcLoadStatistics(cardBox, verbs, StatFilePath, lgIta, false, false));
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
    StatFilePath = link;
    ASSERT_TRUE(funcLoadStatistics(cardBox, verbs, StatFilePath, lgIta, false, true));
    cardBox.CardCounters[0] = QStringLiteral("3");
    markCardBoxChanged(cardBox);
    procStoreCardBox(cardBox);
    EXPECT_FALSE(cardBoxChanged(cardBox));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(env.readBytes("elsewhere/stats.ini").startsWith("[Statistik It]\r\namare, 3\r\n"));
}

// A store that is a folder, a FIFO or a file over the size limit is no
// matter of access rights: the start ends with a box that names the file,
// the real reason and the way out, in the UI language.
TEST_F(ForeignFiles, AStoreThatIsNoFileNamesTheReasonAndTheWayOut)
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
            useUi(german);
            boxes.clear();
            procReadOptions(QStringLiteral("common"));
            EXPECT_TRUE(OptionStoreFatal);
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

// Without HOME (as some service managers start programs) the data folder
// and the store are in the account's home from the password database, not
// under the root folder.
TEST(HomeFolder, WithoutHomeTheAccountsHomeIsUsed)
{
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    const QString home = QFile::decodeName(account->pw_dir);
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        ::unsetenv("HOME");
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("XDG_CONFIG_HOME");
        setRegistryFilePath(RegRoot::CurrentUser, QString());
        const QByteArray answer = (dataDirectory() + QLatin1Char('\n') + registryFilePath(RegRoot::CurrentUser)).toUtf8();
        const bool written = ::write(out[1], answer.constData(), size_t(answer.size())) == answer.size();
        ::_exit(written ? 0 : 1);
    }
    ::close(out[1]);
    QByteArray answer;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, qsizetype(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(QString::fromUtf8(answer), home + "/.local/share/flexoro\n" + home + "/.config/flexoro/registry.reg");
}
