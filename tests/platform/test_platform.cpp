#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/backgroundsave.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/textfile.h"
#include "platform/uitext.h"
#include "tests/support/testenv.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(TextFile, SplitsAtCrLfCrAndLf)
{
    struct Case { QByteArray bytes; QStringList lines; };
    const Case cases[] = {
        {QByteArray("a\r\nb\r\nc"), {"a", "b", "c"}},
        {QByteArray("a\rb\nc\r\n"), {"a", "b", "c"}},
        {QByteArray("a\r\n\r\nb"), {"a", "", "b"}},
        {QByteArray(), {}},
    };
    TestEnv env;
    for (const auto& c : cases) {
        EXPECT_EQ(splitTextLines(cp1252::decode(c.bytes)), c.lines) << c.bytes.toStdString();
        // Read line by line from a file, the same lines; and none after the reader stops.
        env.writeBytes("lines.txt", c.bytes + "\x80");
        QStringList read, first;
        ASSERT_TRUE(readTextLinesWhile(env.path("lines.txt"), [&](const QString& line) { read << line; return true; }).ok());
        ASSERT_TRUE(readTextLinesWhile(env.path("lines.txt"), [&](const QString& line) { first << line; return false; }).ok());
        const QStringList expected = splitTextLines(cp1252::decode(c.bytes + "\x80"));
        EXPECT_EQ(read, expected) << c.bytes.toStdString();
        EXPECT_EQ(first, expected.mid(0, 1)) << c.bytes.toStdString();
    }
}

TEST(TextFile, RoundTripsWindows1252AndRefusesOtherCharacters)
{
    TestEnv env;
    const QString file = env.path("t.txt");
    const QStringList lines = {QStringLiteral("Präteritum ß €"), QStringLiteral("œuvre – “quoted”")};
    ASSERT_TRUE(writeTextLines(file, lines).ok());
    const QByteArray raw = env.readBytes("t.txt");
    EXPECT_TRUE(raw.endsWith("\r\n"));
    EXPECT_TRUE(raw.contains('\xE4'));   // ä as one byte
    EXPECT_TRUE(raw.contains('\x80'));   // the euro sign
    QStringList back;
    ASSERT_TRUE(readTextLines(file, back).ok());
    EXPECT_EQ(back, lines);

    // A character Windows-1252 cannot hold: refused, old file untouched.
    const FileResult r = writeTextLines(file, {QStringLiteral("Ω")});
    EXPECT_EQ(r.error, FileError::NotEncodable);
    EXPECT_EQ(env.readBytes("t.txt"), raw);
    EXPECT_TRUE(fileErrorText(file, r, true).contains(QStringLiteral("Ω")));
}

TEST(TextFile, ReportsMissingAndUnwritableFiles)
{
    TestEnv env;
    QStringList lines;
    EXPECT_EQ(readTextLines(env.path("nope.txt"), lines).error, FileError::NotFound);
    EXPECT_EQ(readTextLines(env.root(), lines).error, FileError::Unreadable);   // a directory
    EXPECT_FALSE(writeTextLines(env.path("missing-dir/x.txt"), {"a"}).ok());
}

// A save that fails in a folder the user cannot write (the file itself
// writable): the advice names the folder, in the UI language, not the
// file's write protection.
TEST(TextFile, AFailedSaveInAReadOnlyFolderNamesTheFolder)
{
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        TestEnv env;
        setUiGerman(german);
        const QString folder = env.path("data/flexoro");
        const QString path = folder + "/flexoro_verbs.ini";
        env.writeFile("data/flexoro/flexoro_verbs.ini", "x");
        const ChildRun run = runAsUserWithoutRights(env, [&](MessageRecorder&) {
            if (!setMode(folder, 0555)) return QStringList{"no chmod"};
            const FileResult r = writeTextLines(path, {"y"});
            return QStringList{QString::number(r.ok()), fileNotSavedText(path, r)};
        });
        ASSERT_EQ(run.notes.size(), 2) << run.notes.join("\n").toStdString();
        EXPECT_EQ(run.notes[0], "0");
        const QString& text = run.notes[1];
        EXPECT_TRUE(text.contains(german ? "\r\rBitte überprüfen Sie, dass der Ordner\r" + folder + "\rnicht schreibgeschützt ist"
                                         : "\r\rPlease check that the folder\r" + folder + "\ris not write-protected"))
            << text.toStdString();
        EXPECT_FALSE(text.contains(german ? "dass die Datei nicht" : "that the file is not")) << text.toStdString();
        EXPECT_EQ(env.readBytes("data/flexoro/flexoro_verbs.ini"), QByteArray("x"));
    }
    setUiGerman(false);
}

TEST(Registry, KeepsTypesApartAndComparesNamesWithoutCase)
{
    TestEnv env;
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("Software\\Flexoro\\Flexoro 2.6", true));
        reg.WriteString("Regular Verbs", "x");
        reg.WriteBinaryData("Behaviour", QByteArray("\x47\x07", 2));
        reg.WriteInteger("Layout1", 1);
        reg.WriteString("Quote\"Back\\slash", "a\"b\\c\r\nd");
        EXPECT_TRUE(reg.CloseKey());
    }
    resetRegistryCache();   // read back from the file
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly("software\\FLEXORO\\flexoro 2.6"));
    EXPECT_TRUE(reg.ValueExists("regular Verbs"));
    EXPECT_EQ(reg.GetValueNames().count("Regular Verbs"), 1);   // spelling kept
    EXPECT_EQ(reg.readString("REGULAR VERBS").value_or(""), "x");
    EXPECT_FALSE(reg.readInteger("Regular Verbs").has_value());   // wrong type reads as missing
    EXPECT_EQ(reg.readBinary("behaviour").value_or(QByteArray()), QByteArray("\x47\x07", 2));
    EXPECT_FALSE(reg.readString("Behaviour").has_value());
    EXPECT_EQ(reg.readInteger("LAYOUT1").value_or(-1), 1);
    EXPECT_EQ(reg.readString("quote\"back\\slash").value_or(""), "a\"b\\c\r\nd");
    char buf[1] = {0};
    EXPECT_EQ(reg.ReadBinaryData("Behaviour", buf, 1), 1);   // read only up to the size asked
    EXPECT_EQ(buf[0], '\x47');
    EXPECT_FALSE(reg.OpenKeyReadOnly("Software\\Other"));
}

TEST(Registry, MachineStoreIsReadOnlyAndFailedWritesAreReported)
{
    TestEnv env;
    env.writeFile("etc/flexoro/registry.reg",
                  "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Borland\\Locales]\r\n\"flexoro\"=\"DE\"\r\n");
    TRegistry machine(RegRoot::LocalMachine);
    ASSERT_TRUE(machine.OpenKeyReadOnly("Software\\Borland\\Locales"));
    EXPECT_EQ(machine.readString("FLEXORO").value_or(""), "DE");
    EXPECT_FALSE(machine.OpenKey("Software\\Borland\\Locales", true));

    // The user's store in a place that cannot be written: the values are
    // held as on a full disk, and the failed write is told.
    MessageRecorder boxes;
    env.writeFile("blocker", "x");
    setRegistryFilePath(RegRoot::CurrentUser, env.path("blocker/registry.reg"));
    TRegistry user;
    ASSERT_TRUE(user.OpenKey("Software\\Flexoro", true));
    EXPECT_TRUE(user.WriteString("Held", "1"));
    EXPECT_FALSE(user.CloseKey());
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_TRUE(registryChangesUnsaved());
    ASSERT_TRUE(user.OpenKeyReadOnly("Software\\Flexoro"));
    EXPECT_EQ(user.readString("Held").value_or(""), "1");
}

TEST(Registry, DamagedFileKeepsEveryReadableValue)
{
    TestEnv env;
    QByteArray file("REGEDIT4\r\n"
                    "[HKEY_CURRENT_USER\\Software\\Flexoro\\Flexoro 2.6\\German]\r\n"
                    "\"Indikativ\"=hex:34\r\n"
                    "[HKEY_CURRENT_USER\\Software\\Flexoro\\Flexoro 2.6\\Latin\r\n"   // key line cut short
                    "\"Indikativ\"=hex:ff\r\n"
                    "\"Verbset\"=\"lost key\"\r\n");
    file.append("\x00\x01\xfe garbage\r\n", 13);
    file.append("[HKEY_CURRENT_USER\\Software\\Flexoro\\Flexoro 2.6\\Dutch]\n"
                "\"Indicatief\"=hex:20\n"
                "\"Bad\"=hex:zz\n"
                "\"Person\"=dword:nothex\n"
                "\"Open\"=\"no closing quote\n"
                "\"PersPron\"=\"pr\xfc" "fen\"\n"            // edited by hand in Latin-1
                "\"Verbform\"=\"nur m\xc3\xa4nnliche\"\n");  // UTF-8 as the store writes it
    env.writeBytes("config/flexoro/registry.reg", file);
    resetRegistryCache();

    auto check = [] {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\Flexoro\\Flexoro 2.6\\German"));
        EXPECT_EQ(reg.readBinary("Indikativ").value_or(QByteArray()), QByteArray("\x34"));
        EXPECT_FALSE(reg.ValueExists("Verbset"));
        ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\Flexoro\\Flexoro 2.6\\Dutch"));
        EXPECT_EQ(reg.readBinary("Indicatief").value_or(QByteArray()), QByteArray("\x20"));
        EXPECT_EQ(reg.readString("PersPron").value_or(""), QStringLiteral("prüfen"));
        EXPECT_EQ(reg.readString("Verbform").value_or(""), QStringLiteral("nur männliche"));
        for (const char* bad : {"Bad", "Person", "Open"}) EXPECT_FALSE(reg.ValueExists(bad)) << bad;
    };
    check();
    // A write keeps everything that could be read.
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("Software\\Flexoro\\Flexoro 2.6\\Dutch", true));
        reg.WriteString("Verbset", "Verbset_2");
        EXPECT_TRUE(reg.CloseKey());
    }
    resetRegistryCache();
    check();
}

namespace {
// Writes one option of the user's store; whether the write was stored.
bool writeOption(const char* name)
{
    TRegistry reg;
    if (!reg.OpenKey("Software\\Flexoro", true)) return false;
    reg.WriteString(name, "1");
    return reg.CloseKey();
}

// Puts a plain file where the store's folder was: the store cannot be written.
void blockStoreFolder(TestEnv& env)
{
    ASSERT_TRUE(QDir(env.path("config/flexoro")).removeRecursively());
    env.writeFile("config/flexoro", "x");
}
} // namespace

TEST(Registry, FailedWritesAreReportedOnceUntilAWriteSucceeds)
{
    TestEnv env;
    MessageRecorder boxes;
    setUiGerman(false);
    const QString folder = env.path("config/flexoro");
    auto block = [&] { blockStoreFolder(env); };
    auto write = writeOption;
    ASSERT_TRUE(write("Kept"));

    // The store's folder goes while a key is open: the write of the file fails.
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Software\\Flexoro", true));
    reg.WriteString("Second", "2");
    block();
    EXPECT_FALSE(reg.CloseKey());
    EXPECT_TRUE(reg.lastSaveFailed());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.shown()[0].type, MsgType::Error);
    EXPECT_TRUE(boxes.last().startsWith("Couldn't save file:\r"));
    EXPECT_TRUE(boxes.last().contains("registry.reg"));
    // Further writes in the same run of failures are held and show no more
    // boxes.
    ASSERT_TRUE(reg.OpenKey("Software\\Flexoro", false));
    EXPECT_TRUE(reg.WriteString("Held", "3"));
    EXPECT_FALSE(reg.CloseKey());
    EXPECT_FALSE(write("HeldToo"));
    EXPECT_EQ(boxes.count(), 1);

    // Once writing works again, the values of the session are stored.
    QFile::remove(folder);
    ASSERT_TRUE(write("Fourth"));
    resetRegistryCache();
    ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\Flexoro"));
    QStringList names = reg.GetValueNames();
    names.sort();
    EXPECT_EQ(names, (QStringList{"Fourth", "Held", "HeldToo", "Kept", "Second"}));
    reg.CloseKey();

    // A later failure is reported again, also on a key that was opened
    // while the store could not be written.
    block();
    ASSERT_TRUE(reg.OpenKey("Software\\Flexoro", false));
    EXPECT_TRUE(reg.WriteInteger("Layout1", 1));
    EXPECT_FALSE(reg.CloseKey());
    EXPECT_EQ(boxes.count(), 2);
}

// Options written while a write batch runs: a store that cannot be written
// by the time the batch ends is reported once, and the values written in the
// batch are kept for the next write that works.
TEST(RegistryBatch, StoreBlockedDuringABatchIsReportedWhenItEnds)
{
    TestEnv env;
    MessageRecorder boxes;
    setUiGerman(false);
    const QString folder = env.path("config/flexoro");
    auto write = writeOption;
    ASSERT_TRUE(write("Kept"));
    {
        RegistryWriteBatch batch;
        EXPECT_TRUE(write("First"));
        blockStoreFolder(env);
        EXPECT_TRUE(write("Second"));
        EXPECT_EQ(boxes.count(), 0);   // nothing is written before the batch ends
    }
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.shown()[0].type, MsgType::Error);
    EXPECT_TRUE(boxes.last().contains("registry.reg"));

    // Once the store can be written again, the values of the run are there.
    QFile::remove(folder);
    ASSERT_TRUE(write("Third"));
    resetRegistryCache();
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\Flexoro"));
    for (const char* name : {"Kept", "First", "Second", "Third"}) EXPECT_TRUE(reg.ValueExists(name)) << name;
}

// The stores a running training hands to the background fail, told once;
// an option changed afterwards that cannot be saved either is told too
// (once): it is lost at the end unless the user frees the disk.
TEST(RegistryBatch, AFailedOptionIsToldAfterFailedBackgroundStores)
{
    TestEnv env;
    MessageRecorder boxes;
    setUiGerman(false);
    ASSERT_TRUE(writeOption("Kept"));
    FullDiskLimit disk(16);
    auto storeInBackground = [] {
        {
            RegistryWriteBatch batch(RegistryWriteMode::InBackground);
            writeOption("Counter");
        }
        finishBackgroundSaves();
    };
    storeInBackground();
    storeInBackground();
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_FALSE(writeOption("Option"));
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.last().contains("registry.reg"));
    EXPECT_FALSE(writeOption("Option2"));
    storeInBackground();
    EXPECT_EQ(boxes.count(), 2);
}

// A store folder without the right to write (read-only for the user) is
// what a full disk is: the values written are held, the failed write is
// told once with its reason (the folder, in the UI language), the file
// keeps its bytes, and the values are written once the folder takes them.
TEST(Registry, AReadOnlyStoreFolderHoldsItsValuesAsAFullDiskDoes)
{
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        TestEnv env;
        setUiGerman(german);
        ASSERT_TRUE(writeOption("Kept"));
        const QString folder = env.path("config/flexoro");
        const QByteArray before = env.readBytes("config/flexoro/registry.reg");
        const ChildRun run = runAsUserWithoutRights(env, [&](MessageRecorder&) {
            if (!setMode(folder, 0555)) return QStringList{"no chmod"};
            QStringList notes;
            TRegistry reg;
            notes << QString::number(reg.OpenKey("Software\\Flexoro", true)) << QString::number(reg.WriteString("Held", "1"))
                  << QString::number(reg.CloseKey());
            FileResult why;
            notes << QString::number(registryChangesUnsaved(&why)) << why.detail << QString::number(failureMayBeRights(why));
            notes << QString::number(retryRegistrySave());
            QFile file(registryFilePath(RegRoot::CurrentUser));
            notes << QString::number(file.open(QIODevice::ReadOnly) && file.readAll() == before);
            notes << QString::number(QDir(folder).entryList(QDir::Files | QDir::Hidden).size());
            // Writable again: the next try stores what was held.
            setMode(folder, 0755);
            notes << QString::number(retryRegistrySave()) << QString::number(registryChangesUnsaved());
            return notes;
        });
        const QString reason = german ? "Im Ordner " + folder + " fehlen die Schreibrechte." : "The folder " + folder + " is not writable.";
        EXPECT_EQ(run.boxes, QStringList{(german ? "Konnte Datei nicht speichern:\r" : "Couldn't save file:\r") +
                                         funcShortenPath(folder + "/registry.reg") + "\r\r" + reason});
        // Opened, held, not saved; unsaved for that reason (one of rights);
        // the retry fails quietly; the file as it was, alone; then saved.
        EXPECT_EQ(run.notes, (QStringList{"1", "1", "0", "1", reason, "1", "0", "1", "1", "1", "0"}));
        resetRegistryCache();
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\Flexoro"));
        EXPECT_EQ(reg.readString("Held").value_or(""), "1");
        EXPECT_EQ(reg.readString("Kept").value_or(""), "1");
    }
    setUiGerman(false);
}

TEST(Registry, FileThatCannotBeReadIsNeverOverwritten)
{
    TestEnv env;
    const QByteArray content("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Flexoro]\r\n\"Kept\"=\"1\"\r\n");
    env.writeBytes("config/flexoro/registry.reg", content);
    QFile file(env.path("config/flexoro/registry.reg"));
    ASSERT_TRUE(file.setPermissions(QFile::WriteOwner));
    if (file.open(QIODevice::ReadOnly)) GTEST_SKIP() << "the file can still be read (running as root)";
    resetRegistryCache();
    TRegistry reg;
    EXPECT_FALSE(reg.OpenKey("Software\\Flexoro", true));
    EXPECT_FALSE(reg.OpenKey("Software\\Other", true));
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(env.readBytes("config/flexoro/registry.reg"), content);
}

TEST(Paths, ShortenPath)
{
    const QString seventy = QStringLiteral("/home/user/") + QString(53, QLatin1Char('d')) + QStringLiteral("/a.ini");
    ASSERT_EQ(seventy.size(), 70);
    EXPECT_EQ(funcShortenPath(seventy), seventy);
    // 71 characters: the middle directories give way to "...".
    const QString p71 = QStringLiteral("/home/user/verbs/") + QString(40, QLatin1Char('x')) + QStringLiteral("/flexoro_verbs.ini");
    ASSERT_EQ(p71.size(), 75);
    EXPECT_EQ(funcShortenPath(p71), QStringLiteral("/home/user/verbs/.../flexoro_verbs.ini"));
    // No separator at all: the first 67 characters and "...".
    const QString flat(80, QLatin1Char('y'));
    EXPECT_EQ(funcShortenPath(flat), QString(67, QLatin1Char('y')) + QStringLiteral("..."));
    // A file name too long to keep any head.
    const QString longName = QStringLiteral("/d/") + QString(75, QLatin1Char('z'));
    EXPECT_EQ(funcShortenPath(longName).size(), 70);
}

// Only regular files of a sensible size are read: a FIFO would block and a
// device never end. A leading UTF-8 byte-order mark is skipped.
TEST(TextFile, ReadsOnlyRegularFilesAndSkipsAByteOrderMark)
{
    TestEnv env;
    QStringList lines;
    EXPECT_FALSE(readTextLines(QStringLiteral("/dev/zero"), lines).ok());
    const QString fifo = env.path(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(readTextLines(fifo, lines).error, FileError::Unreadable);

    const QString big = env.path(QStringLiteral("big.ini"));
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(MaxDataFileBytes + 1));   // sparse: nothing is written
    f.close();
    const FileResult r = readTextLines(big, lines);
    EXPECT_EQ(r.error, FileError::Unreadable);
    EXPECT_FALSE(r.detail.isEmpty());

    env.writeBytes(QStringLiteral("bom.ini"), "\xEF\xBB\xBF[Statistik De]\r\nfahren, 3\r\n");
    ASSERT_TRUE(readTextLines(env.path(QStringLiteral("bom.ini")), lines).ok());
    EXPECT_EQ(lines, (QStringList{QStringLiteral("[Statistik De]"), QStringLiteral("fahren, 3")}));

    // A small file costs a small buffer, not one of the limit's size.
    QByteArray bytes;
    ASSERT_TRUE(readFileBytes(env.path(QStringLiteral("bom.ini")), bytes).ok());
    EXPECT_EQ(bytes, QByteArray("[Statistik De]\r\nfahren, 3\r\n"));
    EXPECT_LT(bytes.capacity(), 4096);
}

TEST(Registry, WriteBatchWritesTheStoreOnceAtItsEnd)
{
    TestEnv env;
    const QString file = env.path("config/flexoro/registry.reg");
    const int before = registryFileWrites();
    {
        RegistryWriteBatch outer;
        {
            RegistryWriteBatch inner;
            for (const char* key : {"Software\\A", "Software\\B", "Software\\C"}) {
                TRegistry reg;
                ASSERT_TRUE(reg.OpenKey(QLatin1String(key), true));
                reg.WriteString("v", key);
                EXPECT_TRUE(reg.CloseKey());
            }
        }
        EXPECT_FALSE(QFile::exists(file));   // nothing written while a batch lives
        EXPECT_EQ(registryFileWrites(), before);
    }
    EXPECT_EQ(registryFileWrites(), before + 1);
    resetRegistryCache();
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\C"));
    EXPECT_EQ(reg.readString("v").value_or(""), "Software\\C");

    // A batch with no change writes nothing.
    { RegistryWriteBatch idle; }
    EXPECT_EQ(registryFileWrites(), before + 1);
}

TEST(TextFile, NewFilesAreWrittenTogetherAndNeverOverAnExistingOne)
{
    TestEnv env;
    const QString dir = env.path("new");
    QDir().mkpath(dir);
    env.writeFile("new/b.ini", "mine");
    const QStringList paths = {dir + "/a.ini", dir + "/b.ini", dir + "/c.ini"};
    ASSERT_TRUE(writeNewTextFiles(paths, {{"[a]", "1"}, {"[b]"}, {"[c]"}}).ok());
    EXPECT_EQ(env.readBytes("new/a.ini"), "[a]\r\n1\r\n");
    EXPECT_EQ(env.readBytes("new/b.ini"), "mine");   // appeared meanwhile: left alone
    EXPECT_EQ(env.readBytes("new/c.ini"), "[c]\r\n");
    EXPECT_EQ(QDir(dir).entryList(QDir::Files).size(), 3);   // no temporary file left

    // A folder that cannot be made, a text Windows-1252 cannot hold: nothing stays.
    env.writeFile("blocker", "x");
    EXPECT_FALSE(writeNewTextFiles({env.path("blocker/x.ini")}, {{"x"}}).ok());
    EXPECT_EQ(writeNewTextFiles({dir + "/d.ini", dir + "/e.ini"}, {{"d"}, {QStringLiteral("Ω")}}).error,
              FileError::NotEncodable);
    EXPECT_EQ(QDir(dir).entryList(QDir::Files).size(), 3);
}

// A save cut short (killed) leaves its temporary file (the marker and six
// letters or digits) next to its file, also next to a verb file or an
// export file the user chose: the next save of that file takes the stale
// ones away and leaves a save running right now and other files alone,
// whatever their names end in.
TEST(TextFile, ASaveSweepsTheStaleTemporariesOfItsFile)
{
    TestEnv env;
    const QDateTime old = QDateTime::currentDateTime().addSecs(-StaleTempSeconds - 60);
    const QString marker = QLatin1String(TempFileMarker);
    auto make = [&](const QString& name, bool stale) {
        env.writeBytes(name, "x");
        QFile f(env.path(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        if (stale) { ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime)); }
    };
    make("export.txt" + marker + "Ab3dE9", true);
    make("export.txt" + marker + "zzzzzz", false);
    make("export.txt" + marker + "Ab3dE9x", true);
    make("other.txt" + marker + "Ab3dE9", true);
    make("export.txt.bak", true);
    make("export.txt.Ab3dE9", true);
    make("export.txt.backup", true);
    ASSERT_TRUE(writeTextLines(env.path("export.txt"), {"neu"}).ok());
    QStringList left = QDir(env.root()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left, (QStringList{"export.txt", "export.txt.Ab3dE9", "export.txt.backup", "export.txt.bak",
                                 "export.txt" + marker + "Ab3dE9x", "export.txt" + marker + "zzzzzz",
                                 "other.txt" + marker + "Ab3dE9"}));
}

// A save replaces the file a link points to and keeps its permissions; a
// file without write permission is refused and stays.
TEST(TextFile, ASaveKeepsPermissionsFollowsLinksAndRefusesReadOnlyFiles)
{
    TestEnv env;
    env.writeBytes("real.ini", "alt\r\n");
    const QString real = env.path("real.ini");
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(real, env.path("link.ini")));
    ASSERT_TRUE(writeTextLines(env.path("link.ini"), {"neu"}).ok());
    EXPECT_TRUE(QFileInfo(env.path("link.ini")).isSymLink());
    EXPECT_EQ(env.readBytes("real.ini"), QByteArray("neu\r\n"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0440), 0);
    if (::access(QFile::encodeName(real).constData(), W_OK) == 0) GTEST_SKIP() << "running as root";
    EXPECT_EQ(writeTextLines(real, {"anders"}).error, FileError::Unwritable);
    EXPECT_EQ(env.readBytes("real.ini"), QByteArray("neu\r\n"));
}
