// A statistics import killed at any point leaves the answer counters and the
// statistics file both as they were or both with the import, once the
// start has completed what it finds; an import it completes, it announces.
// A journal that is not whole is set aside, and nothing is taken from it.
#include "appcore/places.h"
#include "appcore/settings.h"
#include "appcore/statimport.h"
#include "appcore/trainingdata.h"
#include "appcore/verbset.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/textfile.h"
#include "platform/uitext.h"
#include "statistics/store/cardbox.h"
#include "tests/support/testenv.h"
#include "verbfiles/core/dataexchange.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Forks a child that runs a statistics import, kills it after a random delay, then has the parent
// do the start's recovery and compare what is on disk. SetUp puts the old counters and the old
// statistics file in place and keeps their bytes; restoreBefore brings them back ahead of each
// run. One import left to finish supplies the new state and the time that bounds the delays.
// Parent and child exchange results through files, so the parent's registry cache has to be reset
// before it reads what a child has stored.
class StatisticsImportKilled : public ::testing::Test {
protected:
    void SetUp() override
    {
        setUiGerman(false);
        procSetLanguageTexts();
        setMotherLanguage(lgEng);
        setTrainingLanguage(lgGer);
        env.writeBytes("data/flexoro/verbs.ini", "[Options]\r\nLang1 = de\r\nLang2 = du\r\nLang3 = en\r\nLang4 = fr\r\n"
                                                 "Lang5 = it\r\nLang6 = po\r\nLang7 = sp\r\nLang8 = lt\r\n\r\n"
                                                 "[Verbset_1]\r\ngehen = = go\r\n");
        setVerbFilePath(env.dataDir() + "/verbs.ini");
        // The statistics file the store names when it names none, which the start looks beside.
        setStatFilePath(dataFilePath("flexoro_statistics.ini"));
        // The section is long so that the import has work enough for a kill to land inside it.
        QByteArray stat = "[Statistik De]\r\n";
        for (int i = 0; i < 20000; ++i) stat += "verb" + QByteArray::number(i) + ", 3\r\n";
        env.writeBytes("data/flexoro/flexoro_statistics.ini", stat);
        // Counters of before in the store.
        TRegistry reg;
        for (const QString& key : RegistrySubKeys) {
            ASSERT_TRUE(reg.OpenKey(optionSubKey(key), true));
            // Sixteen bytes of 1 cannot be mistaken for the imported counter, which holds sevens
            // and zeros.
            ASSERT_TRUE(reg.WriteBinaryData("cntT0", QByteArray(16, '\1')));
            reg.CloseKey();
        }
        // Both snapshots follow the last setup write, as restoreBefore puts exactly these bytes
        // back.
        oldStat = readStat();
        oldStore = env.readBytes("config/flexoro/registry.reg");
        importText = QString();
        for (const QString& name : EnglishLanguageNames) {
            importText += name + "\n";
            for (const TCounterValue& v : counterValues()) importText += QString::fromLatin1(v.name) + ":  7 7\n";
            importText += "\n";
        }
        importText += "[Statistik De]\n";
        // One arg call fills both markers: i = 2 gives "verb2, 5" and "neu2, 1". Every second old
        // verb thus comes with another number than its 3, and 10000 names come that the old file
        // lacks.
        for (int i = 0; i < 20000; i += 2) importText += QString("verb%1, 5\nneu%1, 1\n").arg(i);
    }
    QByteArray readStat() const { return env.readBytes("data/flexoro/flexoro_statistics.ini"); }
    // The counters in the store on disk: cntT0 of each language.
    QList<QByteArray> counters() const
    {
        // The child writes the store in its own process, so values cached here would be stale.
        resetRegistryCache();
        QList<QByteArray> out;
        TRegistry reg;
        for (const QString& key : RegistrySubKeys) {
            reg.OpenKeyReadOnly(optionSubKey(key));
            // A missing value becomes "none", which differs from a 16-byte counter, so a lost
            // counter fails the comparison.
            out << reg.readBinary("cntT0").value_or("none");
            reg.CloseKey();
        }
        return out;
    }
    // A journal left by the last kill would be taken up by the next start on top of the restored
    // files, so it goes too. The cache is dropped last, because the store file was replaced behind
    // the registry's back.
    void restoreBefore() const
    {
        env.writeBytes("data/flexoro/flexoro_statistics.ini", oldStat);
        env.writeBytes("config/flexoro/registry.reg", oldStore);
        QFile::remove(statImportJournalPath(statFilePath()));
        resetRegistryCache();
    }
    // Runs the import in a child, killed after delayMicros (never when
    // negative); how long it ran.
    qint64 importInChild(qint64 delayMicros) const
    {
        QElapsedTimer timer;
        timer.start();
        const pid_t pid = ::fork();
        // The child has the fixture's memory from the fork, importText included. It leaves through
        // _exit, so neither the fixture's destructors nor exit handlers run in it.
        if (pid == 0) {
            MessageRecorder boxes;
            TCardBox cardBox;
            TVerbSet verbs;
            TImportData d;
            d.lines = splitTextLines(importText);
            d.filePath = env.path("import.ini");
            const bool stored = d.recognise(nullptr) && d.runImport(cardBox, verbs, TImportMode::Compare) == TImportOutcome::Stored;
            ::_exit(stored ? 0 : 1);
        }
        if (delayMicros >= 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicros));
            ::kill(pid, SIGKILL);
        }
        // Once the child is reaped, no write of its can follow while the caller reads the files.
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Only the import left to finish must report success; the others may end by the signal or,
        // if quicker than the delay, by themselves.
        if (delayMicros < 0) EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return timer.nsecsElapsed() / 1000;
    }

    TestEnv env;
    QByteArray oldStat, oldStore;
    QString importText;
};

} // namespace

TEST_F(StatisticsImportKilled, NeverLeavesHalfAnImportUnannounced)
{
    // The import run whole gives what it stores, and how long it takes.
    const qint64 whole = importInChild(-1);
    const QByteArray newStat = readStat();
    const QList<QByteArray> newCounters = counters();
    // With equal states the loop below could not tell an import from none.
    ASSERT_NE(newStat, oldStat);
    // The "7 7" of the import appears as two little-endian 16-bit sevens, and the twelve bytes
    // after them are zero, so nothing of the old ones is left.
    ASSERT_EQ(newCounters.value(0), QByteArray::fromHex("07000700000000000000000000000000"));
    EXPECT_FALSE(QFile::exists(statImportJournalPath(statFilePath())));
    restoreBefore();
    const QList<QByteArray> oldCounters = counters();

    int before = 0, after = 0, completed = 0;
    for (int run = 0; run < 100; ++run) {
        restoreBefore();
        // Delays reach a fifth past the measured time: with whole = 50000 they run from 0 to 59999
        // microseconds, and about one in six exceeds the measured duration.
        importInChild(qint64(QRandomGenerator::global()->bounded(double(whole) * 1.2)));
        // What the start does.
        MessageRecorder boxes;
        // restoreBefore emptied the registry cache and the parent has not read the store since, so
        // the recovery works from what the child left on disk.
        const TInterruptedImport found = finishInterruptedStatImport();
        reportInterruptedStatImport(found);
        const QByteArray stat = readStat();
        const QList<QByteArray> now = counters();
        // Both parts must come from the same side: a new statistics file with old counters makes
        // both flags false, and the run fails.
        const bool isOld = stat == oldStat && now == oldCounters;
        const bool isNew = stat == newStat && now == newCounters;
        ASSERT_TRUE(isOld || isNew) << "run " << run << ": statistics file " << (stat == oldStat ? "old" : stat == newStat ? "new" : "other")
                                    << ", counters " << (now == oldCounters ? "old" : now == newCounters ? "new" : "other");
        EXPECT_FALSE(QFile::exists(statImportJournalPath(statFilePath())));
        if (found.found) {
            EXPECT_TRUE(found.completed);
            EXPECT_TRUE(isNew);
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last(), "An import of statistical data was interrupted when Flexoro ended.\r\r"
                                    "It has now been completed: the answer counters and the statistics-file\r" +
                                        funcShortenPath(statFilePath()) + "\rhold the imported data.");
            ++completed;
        } else {
            // With nothing to complete the start stays silent, whether the old state or the whole
            // import is on disk.
            EXPECT_EQ(boxes.count(), 0);
        }
        ++(isNew ? after : before);
    }
    // The counts depend on timing, so they are reported and not checked.
    RecordProperty("nothing", before);
    RecordProperty("whole", after);
    RecordProperty("completed at start", completed);
    std::printf("100 kills: %d left nothing of the import, %d the whole import (%d of them completed at start)\n", before,
                after, completed);
}

// A journal that is not whole is no record to complete: nothing is taken
// from it, it is kept aside, and the start says so, naming both files.
TEST_F(StatisticsImportKilled, AJournalThatIsNotWholeIsKeptAsideAndNothingIsTaken)
{
    const QString journal = statImportJournalPath(statFilePath());
    const QList<QByteArray> before = counters();
    // The first record has a size of 99 but only "short" after its empty line; the second has
    // neither the first line nor the fields of the other.
    for (const QByteArray& bytes : {QByteArray("Flexoro statistics import\r\nfile = x\r\nsize = 99\r\n\r\nshort"),
                                    QByteArray("something else\r\n\r\n")}) {
        env.writeBytes("data/flexoro/flexoro_statistics.ini.import", bytes);
        MessageRecorder boxes;
        const TInterruptedImport found = finishInterruptedStatImport();
        reportInterruptedStatImport(found);
        EXPECT_TRUE(found.found && found.unreadable && !found.completed);
        EXPECT_EQ(found.keptAs, journal + ".unreadable");
        EXPECT_EQ(env.readBytes("data/flexoro/flexoro_statistics.ini.import.unreadable"), bytes);
        EXPECT_FALSE(QFile::exists(journal));
        EXPECT_EQ(readStat(), oldStat);
        EXPECT_EQ(counters(), before);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last(), "The file\r" + funcShortenPath(journal) +
                                    "\ris no complete record of a statistics import by Flexoro; nothing was taken from it."
                                    "\r\rIt has been kept as\r" +
                                    funcShortenPath(journal + ".unreadable"));
        // The second record is to be kept under the same name, so the first copy must not be in
        // its way.
        QFile::remove(journal + ".unreadable");
    }
}
