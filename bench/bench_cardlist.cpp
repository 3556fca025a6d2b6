// The card-box verb list at a learner's scale: one section of 10 000 or
// 100 000 statistics entries, built, filled and painted offscreen, then
// closed; the entries in the order the file keeps them (sorted, as a save
// writes them) or shuffled. The counter "open_list_MB" is how much more heap
// memory is in use while the list is open than before it was opened.
#include "statistics/store/cardbox.h"
#include "appcore/settings.h"
#include "statistics/store/statsection.h"
#include "language/strutil.h"
#include "platform/uitext.h"
#include "statistics/gui/formshowlist.h"

#include <QApplication>
#include <QLocale>
#include <QPixmap>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

TStatSection sectionOf(int entries, bool sorted)
{
    TStatSection s;
    s.verbs.reserve(entries);
    s.counters.reserve(entries);
    for (int i = 0; i < entries; ++i) {
        // Spread over the alphabet and mixed case, as real verbs are.
        const QChar first = QChar(((i * 7) % 26) + ((i % 3) ? u'a' : u'A'));
        s.verbs << first + QStringLiteral("verb%1").arg((i * 7919) % entries, 6, 10, QChar(u'0'));
        s.counters << QString::number(i % 160);
    }
    if (sorted) {
        QStringList lines;
        for (int i = 0; i < entries; ++i) lines << s.verbs[i] + QLatin1Char(',') + s.counters[i];
        std::stable_sort(lines.begin(), lines.end(), [](const QString& x, const QString& y) { return str::compareAnsi(x, y) < 0; });
        for (int i = 0; i < entries; ++i) {
            const int comma = int(lines[i].indexOf(QLatin1Char(',')));
            s.verbs[i] = lines[i].left(comma);
            s.counters[i] = lines[i].mid(comma + 1);
        }
    }
    return s;
}

double heapMB() { return double(mallinfo2().uordblks) / (1024.0 * 1024.0); }

void BM_CardBoxVerbList(benchmark::State& state)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    setUiGerman(false);
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.BoxLimits = {0, 25, 50, 75, 100, 150}; });
    const TStatSection section = sectionOf(int(state.range(0)), state.range(1) != 0);
    double grown = -1;
    for (auto _ : state) {
        const bool measure = grown < 0;   // the heap's walk only on the first run
        state.PauseTiming();
        const double before = measure ? heapMB() : 0;
        state.ResumeTiming();
        auto* list = new TFormShowList;
        list->setEntries(QStringLiteral("German"), section);
        list->show();
        QApplication::processEvents();
        const QPixmap painted = list->grab();
        benchmark::DoNotOptimize(painted.cacheKey());
        if (measure) {
            state.PauseTiming();
            grown = heapMB() - before;
            state.ResumeTiming();
        }
        list->close();
        delete list;
        QApplication::processEvents();
    }
    state.counters["open_list_MB"] = grown;
}
BENCHMARK(BM_CardBoxVerbList)->ArgNames({"entries", "sorted"})->Args({10000, 1})->Args({100000, 1})->Args({10000, 0})->Args({100000, 0})->Unit(benchmark::kMillisecond)->UseRealTime();

// The phases of an opening on their own: the entries sorted into the boxes,
// the model filled (which sorts them too) and the widest cell text found.
void BM_CardBoxVerbListSort(benchmark::State& state)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::array<int, 6> limits{0, 25, 50, 75, 100, 150};
    const TStatSection section = sectionOf(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(sortIntoBoxIndices(section, limits));
}
BENCHMARK(BM_CardBoxVerbListSort)->ArgNames({"entries", "sorted"})->Args({100000, 1})->Args({100000, 0})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CardBoxVerbListWidest(benchmark::State& state)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::array<int, 6> limits{0, 25, 50, 75, 100, 150};
    const TStatSection section = sectionOf(int(state.range(0)), state.range(1) != 0);
    TShowListModel model;
    model.fill(section, limits);
    const QFontMetrics fm{QFont()};
    for (auto _ : state) benchmark::DoNotOptimize(model.widestCell(fm));
}
BENCHMARK(BM_CardBoxVerbListWidest)->ArgNames({"entries", "sorted"})->Args({100000, 1})->Args({100000, 0})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
