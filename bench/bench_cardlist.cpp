// The card-box verb list at a learner's scale: one section of 10 000 or
// 100 000 statistics entries, built, filled and painted offscreen, then
// closed. The counter "open_list_MB" is what the resident memory grew by
// while the list was open (measured on the first run of each size).
#include "app/core/common.h"
#include "app/core/statsection.h"
#include "statistics/gui/formshowlist.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QPixmap>
#include <benchmark/benchmark.h>

namespace {

TStatSection sectionOf(int entries)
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
    return s;
}

double residentMB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void BM_CardBoxVerbList(benchmark::State& state)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    UiGerman = false;
    BoxLimits = {0, 25, 50, 75, 100, 150};
    const TStatSection section = sectionOf(int(state.range(0)));
    double grown = -1;
    for (auto _ : state) {
        const double before = residentMB();
        auto* list = new TFormShowList;
        list->setEntries(QStringLiteral("German"), section);
        list->show();
        QApplication::processEvents();
        const QPixmap painted = list->grab();
        benchmark::DoNotOptimize(painted.cacheKey());
        if (grown < 0) grown = residentMB() - before;
        list->close();
        delete list;
        QApplication::processEvents();
    }
    state.counters["open_list_MB"] = grown;
}
BENCHMARK(BM_CardBoxVerbList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
