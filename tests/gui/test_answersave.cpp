// A training that is killed keeps every answer given: Training I and
// Training II store the card box and the answer counters soon after each
// answer, and a run killed with SIGKILL leaves them on the disk.
#include "tests/gui/training_fixture.h"
#include "appcore/settings.h"
#include "tests/support/testenv.h"

#include "statistics/store/statsection.h"
#include "statistics/core/counters.h"
#include "training/gui/training1.h"
#include "training/gui/training2.h"
#include "tests/gui/openwindows.h"

#include <QLineEdit>
#include <QToolButton>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct AnswerSaveTest : TrainingWindowsTest {
    // What a killed run reports before its end: its right and wrong answers
    // and the German card box it holds, one "verb, counter" per line.
    struct Report {
        int right = 0, wrong = 0;
        QStringList cards;
    };

    // Five answers (right, wrong, right, right, wrong) in Training I
    // (kind 0) or Training II (kind 1) of a main window of its own, the
    // store the window runs after them, then SIGKILL. Runs in a child.
    [[noreturn]] void answerAndDie(int kind, int reportFd)
    {
        ::alarm(120);   // a child that hangs ends
        start();
        act(kind == 0 ? "MModules_Training" : "MModules_Training2")->trigger();
        changeTrainingOptions([&](TTrainingOptions& o) { o.Continue = false; });
        TTrainingFrame* w = kind == 0 ? static_cast<TTrainingFrame*>(formTraining1()) : formTraining2();
        if (!w || session().Question.VerbIndex[kind] < 0) ::_exit(3);
        Report r;
        for (int i = 0; i < 5; ++i) {
            const bool right = i != 1 && i != 4;
            if (kind == 0) {
                formTraining1()->EditData->setText(right ? expected(0, session().Person) : QStringLiteral("xyz"));
                QTest::keyClick(formTraining1()->EditData, Qt::Key_Return);
            } else {
                for (int row = 0; row < 6; ++row)
                    formTraining2()->EditData[row]->setText(right || row != 2 ? expected(1, row) : QStringLiteral("xyz"));
                formTraining2()->sbCheckAll->click();
            }
            // Every answer is counted and leaves its store pending.
            if (w->statusText(right ? 1 : 2).toInt() != (right ? r.right : r.wrong) + 1 || !w->answerSavePending())
                ::_exit(4);
            (right ? r.right : r.wrong)++;
            act("NextVerbAll")->trigger();
        }
        w->flushAnswerSave();
        const TCardBox& box = session().CardBox;
        QString text = QStringLiteral("%1 %2\n").arg(r.right).arg(r.wrong);
        for (qsizetype k = 0; k < box.CardVerbs.size(); ++k) text += box.CardVerbs[k] + QStringLiteral(", ") + box.CardCounters[k] + QLatin1Char('\n');
        const QByteArray bytes = text.toUtf8();
        if (::write(reportFd, bytes.constData(), size_t(bytes.size())) != bytes.size()) ::_exit(5);
        ::close(reportFd);
        std::raise(SIGKILL);
        ::_exit(6);
    }

    // Forks a child that answers in window kind and is killed; its report.
    Report killedRun(int kind)
    {
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            answerAndDie(kind, fds[1]);
        }
        ::close(fds[1]);
        const QByteArray bytes = readPipeToEnd(fds[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended with " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        // The store as the disk holds it, not as this process last saw it.
        resetRegistryCache();
        Report r;
        QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (lines.isEmpty()) return r;
        const QStringList counts = lines.takeFirst().split(QLatin1Char(' '));
        r.right = counts.value(0).toInt();
        r.wrong = counts.value(1).toInt();
        r.cards = lines;
        return r;
    }

    QStringList germanCardsOnDisk() const
    {
        QStringList lines;
        readTextLines(dataPath("flexoro_statistics.ini"), lines);
        const TStatSection section = statSectionOf(lines, StatisticsSections[lgGer]);
        QStringList cards;
        for (qsizetype k = 0; k < section.verbs.size(); ++k) cards << section.verbs[k] + QStringLiteral(", ") + section.counters[k];
        return cards;
    }
};

} // namespace

TEST_F(AnswerSaveTest, AKilledTrainingKeepsEveryAnswer)
{
    startGermanTraining();
    main->close();
    main.reset();
    int right = 0, wrong = 0;
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind == 0 ? "Training I" : "Training II");
        const Report r = killedRun(kind);
        ASSERT_EQ(r.right + r.wrong, 5);
        right += r.right;
        wrong += r.wrong;
        // The card box and the counters are on the disk as the killed run held them.
        QStringList cards = germanCardsOnDisk(), expectedCards = r.cards;
        cards.sort();
        expectedCards.sort();
        EXPECT_FALSE(expectedCards.isEmpty());
        EXPECT_EQ(cards, expectedCards);
        const TStoredCounters stored = readStoredCounters(lgGer);
        EXPECT_EQ(rightTotal(stored.counters), right);
        EXPECT_EQ(wrongTotal(stored.counters), wrong);
        // A new start trains on with that card box.
        start();
        act("MModules_Training")->trigger();
        ASSERT_TRUE(formTraining1());
        QStringList loaded;
        for (qsizetype k = 0; k < sessionCardBox().CardVerbs.size(); ++k)
            loaded << sessionCardBox().CardVerbs[k] + QStringLiteral(", ") + sessionCardBox().CardCounters[k];
        loaded.sort();
        EXPECT_EQ(loaded, expectedCards);
        main->close();
        main.reset();
        EXPECT_EQ(rightTotal(readStoredCounters(lgGer).counters), right);   // the close adds nothing twice
    }
}
