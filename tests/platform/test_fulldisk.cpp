// Every writer of the program on a disk that takes fewer bytes than a save
// needs: the save is reported as failed, the old file keeps its bytes and no
// temporary file stays. The disk is simulated by a file-size limit in a child
// process (with SIGXFSZ ignored a write past the limit fails with EFBIG, as
// one on a full disk fails with ENOSPC), so the limit touches no other test.
#include "statistics/store/cardbox.h"
#include "appcore/program.h"
#include "appcore/settings.h"
#include "statistics/store/statfile.h"
#include "engines/langmodule.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "options/core/verbinfos.h"
#include "platform/registry.h"
#include "platform/textfile.h"
#include "platform/uitext.h"
#include "tests/support/testenv.h"
#include "verbfiles/core/dataexchange.h"
#include "verbfiles/core/verbsetwriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs save in a child whose files cannot grow past limit bytes; the child's
// exit status is 0 when save reported success, 1 when it reported failure.
int savedUnderLimit(rlim_t limit, const std::function<bool()>& save)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit r{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &r) != 0) ::_exit(2);
        ::_exit(save() ? 0 : 1);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// A line of filler text, so that a file reaches a given size.
QString filler(int i) { return QStringLiteral("fuellwort%1, 1").arg(i, 6, 10, QLatin1Char('0')); }

// Lines with at least bytes bytes once each is followed by CR LF.
QStringList fillerLines(int bytes)
{
    QStringList lines;
    for (int i = 0, size = 0; size < bytes; ++i) {
        lines << filler(i);
        size += int(lines.last().size()) + 2;
    }
    return lines;
}

const QString kOptions = QStringLiteral("[Options]\r\nLang1 = de\r\nLang2 = du\r\nLang3 = en\r\nLang4 = fr\r\n"
                                        "Lang5 = it\r\nLang6 = po\r\nLang7 = sp\r\nLang8 = lt\r\n\r\n");

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        setUiGerman(false);
        procSetLanguageTexts();
        setTrainingLanguage(lgGer);
        changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smSchedule; });
    }
    TestEnv env;
    MessageRecorder boxes;
};

struct Writer {
    const char* name;
    const char* file;   // the old file, relative to the test's folder
    QString oldText;
    // The save of new content of about size bytes; true when it reports success.
    std::function<bool(const QString& path, int size, MessageRecorder& boxes)> save;
};

const Writer kWriters[] = {
    {"statistics", "data/flexoro/flexoro_statistics.ini", "[Statistik De]\r\nalt, 1\r\n",
     [](const QString& path, int size, MessageRecorder& boxes) {
         setStatFilePath(path);
         TCardBox cardBox;
         for (const QString& line : fillerLines(size)) {
             cardBox.CardVerbs << line.section(QLatin1Char(','), 0, 0);
             cardBox.CardCounters << QStringLiteral("2");
         }
         boxes.clear();
         procSaveStatistics(cardBox, trainingLanguage());
         return boxes.count() == 0;
     }},
    {"registry store", "config/flexoro/registry.reg", "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Flexoro]\r\n\"Alt\"=\"1\"\r\n",
     [](const QString&, int size, MessageRecorder&) {
         resetRegistryCache();
         TRegistry reg;
         if (!reg.OpenKey(QStringLiteral("Software\\Flexoro"), true)) return false;
         reg.WriteString(QStringLiteral("Neu"), QString(size, QLatin1Char('x')));
         return reg.CloseKey();
     }},
    {"verb-info list", "data/flexoro/flexoro_settings.ger", "[STARKE_VERBEN]\r\ngehen,   e, i, a\r\n\r\n[SEIN]\r\ngehen\r\n",
     [](const QString&, int size, MessageRecorder&) {
         QStringList entries;
         for (const QString& line : fillerLines(size)) entries << line.section(QLatin1Char(','), 0, 0) + QStringLiteral(", e, i, a");
         TVerbinfoGrid g;
         g.load(TVerbinfoKind::StrongVerbs, entries);
         return saveVerbinfoSection(lgGer, QStringLiteral("STARKE_VERBEN"), g) == TVerbinfoSave::Saved;
     }},
    {"export", "export.txt", "German\r\nalt\r\n",
     [](const QString& path, int size, MessageRecorder&) {
         return saveExportFile(path, fillerLines(size), QStringLiteral("exported"));
     }},
    {"verb file", "verbs/meine.ini", kOptions + "[Verbset_1]\r\nalt\r\n",
     [](const QString& path, int size, MessageRecorder&) {
         setVerbFilePath(path);
         programState().VerbFileLangCodes = canonicalCodes();
         QList<TVerbRow> rows;
         for (const QString& line : fillerLines(size / 8)) {   // a row line holds about 150 bytes
             TVerbRow row;
             row[lgGer] = line.section(QLatin1Char(','), 0, 0);
             rows << row;
         }
         return funcWriteVerbset(0, rows);
     }},
};

// The files next to path whose names start with its name and a dot.
QStringList temporariesOf(const QString& path)
{
    const QFileInfo info(path);
    return QDir(info.absolutePath()).entryList({info.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
}

} // namespace

TEST_F(FullDisk, EveryWriterReportsTheFailureAndKeepsTheOldFile)
{
    struct Case {
        int size;      // bytes the save writes, about
        rlim_t limit;  // the most bytes a file may hold
        bool fits;
    };
    // Writes that fit still succeed; every other one fails whole, small ones
    // (which a buffered writer holds until its end) as much as large ones.
    const Case cases[] = {
        {100, 64 * 1024, true}, {100, 64, false}, {1024, 1000, false}, {16 * 1024, 1024, false}, {20 * 1024, 1024, false},
    };
    for (const Writer& w : kWriters) {
        for (const Case& c : cases) {
            const std::string what = std::string(w.name) + ", " + std::to_string(c.size) + " bytes, limit " +
                                     std::to_string(c.limit);
            const QString path = env.path(QLatin1String(w.file));
            QDir().mkpath(QFileInfo(path).absolutePath());
            env.writeFile(QLatin1String(w.file), w.oldText);
            const QByteArray old = env.readBytes(QLatin1String(w.file));
            const int status = savedUnderLimit(c.limit, [&] { return w.save(path, c.size, boxes); });
            if (c.fits) {
                EXPECT_EQ(status, 0) << what;
                EXPECT_NE(env.readBytes(QLatin1String(w.file)), old) << what;
            } else {
                EXPECT_EQ(status, 1) << what;
                EXPECT_EQ(env.readBytes(QLatin1String(w.file)), old) << what;
            }
            EXPECT_EQ(temporariesOf(path), QStringList()) << what;
        }
    }
}
