// The store that follows the answers of a training writes the statistics
// file on the background saver: the main thread only hands the card box
// over. Whoever reads or writes the file next waits for that write, and a
// write that fails still reaches the user, naming the file and the reason.
#include "app/core/common.h"
#include "app/core/statfile.h"
#include "app/core/statsection.h"
#include "platform/backgroundsave.h"
#include "platform/textfile.h"
#include "tests/support/testenv.h"
#include "training/core/trainingcore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace {

struct AnswerStoreTest : ::testing::Test {
    TCardBox cardBox;
    TVerbSet verbs;
    TestEnv env;
    MessageRecorder messages;
    void SetUp() override
    {
        UiGerman = false;
        procSetLanguageTexts();
        TrainingLanguage = lgGer;
        SelectionMode = smSchedule;
        verbs.TrainingVerbs = {"gehen", "sein"};
        verbs.TrainingVerbFlags = {"0", "0"};
        verbs.MotherVerbs = {"go", "be"};
        verbs.VerbRowCount = 2;
        StatFilePath = env.dataDir() + QStringLiteral("/flexoro_statistics.ini");
        env.writeFile("data/flexoro/flexoro_statistics.ini", "[Statistik De]\r\ngehen, 3\r\n\r\n[Statistik Du]\r\nlopen, 2\r\n");
        ASSERT_TRUE(funcLoadStatistics(cardBox, verbs, StatFilePath, lgGer, false, false));
    }
    void TearDown() override { finishBackgroundSaves(); }

    // An answer has moved the card of gehen to counter.
    void answered(int counter)
    {
        cardBox.CardCounters[0] = QString::number(counter);
        markCardBoxChanged(cardBox);
    }
};

// Keeps the background saver busy with a save of path until a moment after
// it was built, so that whatever is handed in next still waits.
struct BusySaver {
    std::promise<void> release;
    std::thread releaser;
    explicit BusySaver(const QString& path)
    {
        std::shared_future<void> released = release.get_future().share();
        startBackgroundSave(path, QStringLiteral("busy"), [released] {
            released.wait();
            return BackgroundSaveReport{};
        });
        releaser = std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            release.set_value();
        });
    }
    ~BusySaver() { releaser.join(); }
};

} // namespace

TEST_F(AnswerStoreTest, WhoReadsTheFileAfterAnAnswerSeesIt)
{
    struct Reader {
        const char* name;
        // The counter of gehen in the German section as the reader finds it.
        std::function<QString(AnswerStoreTest&)> counterOfGehen;
    };
    const Reader readers[] = {
        {"the statistics window's list",
         [](AnswerStoreTest&) {
             QStringList lines;
             readTextLines(StatFilePath, lines);
             const TStatSection s = statSectionOf(lines, StatisticsSections[lgGer]);
             return s.counters.value(s.verbs.indexOf("gehen"));
         }},
        {"a card box loaded anew",
         [](AnswerStoreTest& t) {
             TCardBox box;
             funcLoadStatistics(box, t.verbs, StatFilePath, lgGer, false, false);
             return box.CardCounters.value(box.CardVerbs.indexOf("gehen"));
         }},
        {"the removal of another section",
         [](AnswerStoreTest& t) {
             deleteStatSection(StatFilePath, StatisticsSections[lgDut]);
             const QString text = cp1252::decode(t.env.readBytes("data/flexoro/flexoro_statistics.ini"));
             return text.contains("lopen") ? QStringLiteral("Dutch kept") : text.section("gehen, ", 1).left(1);
         }},
    };
    for (const Reader& r : readers) {
        SCOPED_TRACE(r.name);
        env.writeFile("data/flexoro/flexoro_statistics.ini", "[Statistik De]\r\ngehen, 3\r\n\r\n[Statistik Du]\r\nlopen, 2\r\n");
        {
            BusySaver busy(StatFilePath);
            // Two stores while the saver is busy: the later one's cards are
            // what reaches the file, not the earlier ones after them.
            answered(4);
            procStoreAnswers(cardBox, lgGer);
            EXPECT_TRUE(backgroundSavePending());
            EXPECT_FALSE(cardBoxChanged(cardBox));
            answered(5);
            procStoreAnswers(cardBox, lgGer);
            EXPECT_TRUE(backgroundSavePending()) << "the store waited for the write";
            EXPECT_EQ(r.counterOfGehen(*this), QString("5"));
        }
        finishBackgroundSaves();
        EXPECT_FALSE(cardBoxChanged(cardBox));
    }
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
}

TEST_F(AnswerStoreTest, AFailedBackgroundWriteIsReportedAsTheSaveInPlaceReportsIt)
{
    // Cards enough that the file outgrows the limit of a full disk.
    for (int i = 0; i < 100; ++i) {
        verbs.TrainingVerbs << QStringLiteral("verb%1").arg(i, 3, 10, QChar(u'0'));
        verbs.TrainingVerbFlags << "0";
        verbs.MotherVerbs << "cue";
        cardBox.CardVerbs << verbs.TrainingVerbs.last();
        cardBox.CardCounters << "1";
    }
    const QByteArray old = env.readBytes("data/flexoro/flexoro_statistics.ini");
    constexpr unsigned long limit = 1024;
    // The store in place, as a training window's close runs it.
    const QStringList inPlace = messagesUnderLimit(limit, [this] {
        answered(4);
        procStoreCardBox(cardBox);
    });
    ASSERT_EQ(inPlace.size(), 1);
    EXPECT_TRUE(inPlace[0].startsWith("Error when storing the file \r")) << inPlace[0].toStdString();
    EXPECT_TRUE(inPlace[0].contains("flexoro_statistics.ini")) << inPlace[0].toStdString();
    EXPECT_TRUE(inPlace[0].contains(QString::fromLocal8Bit(::strerror(EFBIG)))) << inPlace[0].toStdString();

    struct Case {
        const char* name;
        std::function<void(TCardBox&)> after;   // what runs on the main thread after the store
    };
    const Case cases[] = {
        // The training goes on: the event loop shows the message.
        {"the event loop",
         [](TCardBox&) {
             const QDeadlineTimer deadline(std::chrono::seconds(20));
             while (!deadline.hasExpired() && backgroundSavePending()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
             QCoreApplication::processEvents();
         }},
        // The next store comes first: it reports the failure.
        {"the next store", [](TCardBox& box) { procStoreCardBox(box); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList shown = messagesUnderLimit(limit, [this, &c] {
            answered(4);
            procStoreAnswers(cardBox, lgGer);
            c.after(cardBox);
            showMessage(MsgType::Information, "after");
            // The next store tries again (and fails quietly: one box for a
            // run of failures), so the box stays marked.
            procStoreCardBox(cardBox);
            if (!cardBoxChanged(cardBox)) showMessage(MsgType::Information, "the card box is no longer marked");
        });
        EXPECT_EQ(shown.join("|").toStdString(), (inPlace[0] + "|after").toStdString());
        EXPECT_EQ(env.readBytes("data/flexoro/flexoro_statistics.ini"), old);
    }
}
