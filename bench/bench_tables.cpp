// From Enter to the filled table: one table build per iteration (the
// engine's conjugation, the pronouns, the marks, the description), cycling
// through every verb of the language's column of the shipped verb file.
#include "appcore/common.h"
#include "appcore/verbfile.h"
#include "engines/langmodule.h"
#include "platform/msgbox.h"
#include "platform/textfile.h"
#include "tables/core/tablebuild.h"

#include <benchmark/benchmark.h>

namespace {

QStringList verbList(TLanguage lang)
{
    const QString dir = QStringLiteral(FLEXORO_SOURCE_DIR "/data");
    QStringList lines, list;
    readTextLines(dir + QStringLiteral("/flexoro_verbs.ini"), lines);
    const VerbFileRows all = parseVerbFile(lines, 8);
    for (int c = 0; c < 8; ++c)
        if (all.codes[c] == LanguageCodes[lang])
            for (const auto& row : all.rows)
                if (row[c] != QLatin1String("-")) list << row[c];
    return list;
}

void BM_BuildTable(benchmark::State& state)
{
    const TLanguage lang = TLanguage(state.range(0));
    if (!tableAvailable(lang)) {
        state.SkipWithError("no table for this engine yet");
        return;
    }
    setMessageHandler([](MsgType, const QString&, MsgButtons, int) { return MsgResult::OK; });
    setProgramPaths({QStringLiteral(FLEXORO_SOURCE_DIR "/data")});
    procSetLanguageTexts();
    procInitTables(lang);
    procLoadSettings(lang);
    const QStringList verbs = verbList(lang);
    TTableRequest request;
    TTableResult result;
    QString message;
    int i = 0;
    for (auto _ : state) {
        request.verb = verbs[i];
        benchmark::DoNotOptimize(funcBuildTable(lang, request, result, message));
        if (++i == verbs.size()) i = 0;
    }
    state.SetLabel(LanguageSuffixes[lang].toStdString());
    state.counters["verbs"] = double(verbs.size());
}

} // namespace

BENCHMARK(BM_BuildTable)->DenseRange(0, LanguageCount - 1)->Unit(benchmark::kMicrosecond);
