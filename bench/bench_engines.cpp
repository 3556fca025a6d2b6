// Full conjugation in each language through the language-module interface,
// settings from the shipped data files. Each iteration conjugates one verb
// of a fixed list, cycling through it, so the reported time is the time of
// one conjugation. German uses a list of weak, strong, mixed, modal,
// prefixed and reflexive verbs and verbs with a complement; the other
// languages use their column of the shipped verb file's largest set.
#include "appcore/common.h"
#include "appcore/settings.h"
#include "language/verbext.h"
#include "appcore/verbfile.h"
#include "engines/langmodule.h"
#include "platform/msgbox.h"
#include "platform/textfile.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

// The benchmarks take the language as their numeric argument, prepare it once, gather its verbs
// and then time one conjugation per pass through the loop. Regular, passive, switched and
// pattern-reading runs share that loop, so their times can be compared directly. The German verbs
// below are narrow literals decoded with fromUtf8, so the source must stay UTF-8. Adding or
// dropping verbs shifts the average and makes older German results incomparable.
const char* const germanVerbs[] = {
    "abbiegen", "abfahren", "abholen", "ablehnen", "abnehmen", "abschließen", "absagen", "abwaschen",
    "ändern", "anbieten", "anfangen", "angeln", "ankommen", "anmelden", "annehmen", "anrufen",
    "antworten", "anziehen", "arbeiten", "ärgern", "atmen", "aufhören", "aufmachen", "aufräumen",
    "aufstehen", "aufwachen", "ausgeben", "ausgehen", "aussehen", "aussteigen", "ausziehen", "backen",
    "baden", "bauen", "beantworten", "bedeuten", "beenden", "befehlen", "beginnen", "begleiten",
    "begrüßen", "behalten", "behaupten", "bekommen", "benutzen", "beobachten", "berichten", "beschreiben",
    "besichtigen", "besitzen", "besprechen", "bestellen", "besuchen", "beten", "betrügen", "bewegen",
    "bezahlen", "biegen", "bieten", "binden", "bitten", "blasen", "bleiben", "blicken",
    "blühen", "braten", "brauchen", "brechen", "brennen", "bringen", "buchstabieren", "danken",
    "dauern", "decken", "denken", "diskutieren", "drehen", "dreschen", "drucken", "drücken",
    "dürfen", "duschen", "eilen", "einkaufen", "einladen", "einschlafen", "einsteigen", "empfehlen",
    "entdecken", "entscheiden", "entschuldigen", "entstehen", "erfahren", "erfinden", "erhalten", "erinnern",
    "erkennen", "erklären", "erlauben", "erleben", "erlöschen", "erreichen", "erschrecken", "erzählen",
    "essen", "fahren", "fallen", "fangen", "fassen", "fechten", "fehlen", "feiern",
    "finden", "fischen", "flechten", "fliegen", "fliehen", "fließen", "folgen", "fragen",
    "fressen", "freuen", "frieren", "frühstücken", "fühlen", "führen", "füllen", "funktionieren",
    "fürchten", "geben", "gebären", "gefallen", "gehen", "gehören", "gelingen", "gelten",
    "genießen", "geraten", "geschehen", "gewinnen", "gießen", "glauben", "gleichen", "gleiten",
    "glimmen", "graben", "greifen", "grüßen", "gucken", "haben", "halten", "handeln",
    "hängen", "hassen", "hauen", "heben", "heiraten", "heißen", "heizen", "helfen",
    "herstellen", "hoffen", "holen", "hören", "interessieren", "jagen", "kämmen", "kämpfen",
    "kaufen", "kennen", "klettern", "klimmen", "klingeln", "klingen", "klopfen", "kochen",
    "kommen", "können", "kosten", "kriechen", "kriegen", "lächeln", "lachen", "laden",
    "landen", "lassen", "laufen", "leben", "legen", "lehren", "leiden", "leihen",
    "lernen", "lesen", "lieben", "liefern", "liegen", "loben", "lügen", "machen",
    "mahlen", "malen", "meinen", "melden", "merken", "messen", "mieten", "mitbringen",
    "mitkommen", "mitnehmen", "mögen", "müssen", "nähen", "nehmen", "nennen", "öffnen",
    "packen", "passen", "passieren", "pfeifen", "planen", "probieren", "putzen", "quellen",
    "Rad fahren", "raten", "rauchen", "rechnen", "reden", "regnen", "reiben", "reisen",
    "reißen", "reiten", "rennen", "reparieren", "retten", "riechen", "rufen", "sagen",
    "salzen", "sammeln", "saufen", "schaffen", "schallen", "schauen", "scheinen", "schelten",
    "schenken", "schicken", "schieben", "schießen", "schlafen", "schlagen", "schließen", "schmecken",
    "schmelzen", "schneiden", "schneien", "schreiben", "schreien", "schrecken", "schweigen", "schwellen",
    "schwimmen", "schwitzen", "sehen", "sein", "senden", "setzen", "sich anziehen", "sich beeilen",
    "sich erinnern", "sich freuen", "sich setzen", "sich vorstellen", "sich waschen", "sieden", "singen", "sinken",
    "sitzen", "sollen", "spalten", "sparen", "spazieren", "spielen", "sprechen", "springen",
    "spülen", "stechen", "stecken", "stehen", "stehlen", "steigen", "sterben", "stimmen",
    "stinken", "stoßen", "streichen", "streiten", "studieren", "stürzen", "suchen", "tanzen",
    "teilen", "telefonieren", "tragen", "träumen", "treffen", "treiben", "treten", "triefen",
    "trinken", "trocknen", "tun", "turnen", "üben", "überlegen", "übersetzen", "umsteigen",
    "unterschreiben", "verbieten", "verderben", "verdienen", "vergessen", "vergleichen", "verkaufen", "verlassen",
    "verlieren", "verlöschen", "vermeiden", "verschwinden", "versprechen", "verstehen", "versuchen", "verzeihen",
    "vorbereiten", "wachsen", "wählen", "wandern", "wandeln", "warten", "waschen", "wechseln",
    "wecken", "weinen", "weisen", "wenden", "werben", "werden", "werfen", "widmen",
    "wiegen", "wissen", "wohnen", "wollen", "wünschen", "zahlen", "zählen", "zeichnen",
    "zeigen", "ziehen", "zwingen", "zumachen", "zuhören", "zurückkommen", "zweifeln", "zittern",
};

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// FLEXORO_SOURCE_DIR must expand to a string literal, because it is joined to "/data" at compile
// time.
const QString& dataDir()
{
    static const QString dir = QStringLiteral(FLEXORO_SOURCE_DIR "/data");
    return dir;
}

void setUp(TLanguage lang)
{
    // The library may call a benchmark function several times while it looks for a suitable
    // iteration count. The flag for each language keeps the later calls from initialising the
    // tables and loading the settings again.
    static std::array<bool, LanguageCount> done{};
    if (done[lang]) return;
    done[lang] = true;
    // Installed before anything is loaded, so a message raised on the way is answered with OK at
    // once and no box waits for a click in the middle of a run.
    setMessageHandler([](MsgType, const QString&, MsgButtons, int) { return MsgResult::OK; });
    // The paths must be set before procLoadSettings, which is to read the shipped data and not a
    // user's own files.
    setProgramPaths({dataDir()});
    procSetLanguageTexts();
    procInitTables(lang);
    procLoadSettings(lang);
}

QStringList verbList(TLanguage lang)
{
    QStringList list;
    if (lang == lgGer) {
        for (const char* v : germanVerbs) list << QString::fromUtf8(v);
        return list;
    }
    QStringList lines;
    readTextLines(dataDir() + QStringLiteral("/flexoro_verbs.ini"), lines);
    // Set indices run from 0 to 8, so this is the ninth and last set. The parser keeps at most
    // 1000 of its rows.
    const VerbFileRows all = parseVerbFile(lines, 8);
    // The column is found by its code because the cells stay in the file's own order: if codes[3]
    // matches the language, row[3] is read from every row. It stays -1 when no code matches.
    int column = -1;
    for (int c = 0; c < 8; ++c)
        if (all.codes[c] == LanguageCodes[lang]) column = c;
    // A cell of just "-" gives no verb, so a language's list can be shorter than the set. Without
    // a matching column no cell is read.
    for (const auto& row : all.rows)
        if (column >= 0 && row[column] != QLatin1String("-")) list << row[column];
    return list;
}

void conjugateList(benchmark::State& state, bool passive, const char* switchName = nullptr, bool readPattern = false)
{
    const TLanguage lang = TLanguage(state.range(0));
    // Asked before setUp, so a language without an engine is reported as skipped and neither its
    // tables nor its settings are touched.
    if (!engineAvailable(lang)) {
        state.SkipWithError("engine not built");
        return;
    }
    setUp(lang);
    const QStringList list = verbList(lang);
    // Comes after setUp, whose first call for a language loads its settings, so that load cannot
    // undo the switch.
    if (switchName) setEngineSwitch(lang, switchName, true);
    int i = 0, failed = 0;
    // Filled outside the loop, because voice and pattern flag are the same for every verb. Only
    // the verb is assigned inside the timed part.
    TConjugationRequest withPattern;
    withPattern.voice = voiceOf(passive);
    withPattern.withPattern = true;
    for (auto _ : state) {
        if (readPattern) {
            withPattern.verb = list[i];
            // The result is held by reference, and r.pattern() is called within the timed loop, so
            // the cost of filling the pattern counts.
            const TConjugation& r = conjugateVerb(lang, withPattern);
            failed += !r.ok;
            benchmark::DoNotOptimize(&r.pattern());
        } else {
            // This path returns only success or failure. The forms are fetched from the language's
            // result, and handing a part of it to DoNotOptimize keeps the work from being dropped.
            failed += !funcConjugate(lang, list[i], voiceOf(passive), false, false, true);
            benchmark::DoNotOptimize(conjugationResult(lang).irregularMarks);
        }
        // Wraps to the first verb after the last: with three verbs i runs 0, 1, 2, 0. Each call
        // starts at verb 0 again, so a run with fewer iterations than verbs measures only the
        // front of the list.
        if (++i == list.size()) i = 0;
    }
    // The switch outlives this function, so it is turned off for the benchmarks that follow in the
    // same process.
    if (switchName) setEngineSwitch(lang, switchName, false);
    state.SetLabel(LanguageSuffixes[lang].toStdString());
    state.counters["verbs"] = double(list.size());
    // kAvgIterations divides the total by the iterations, giving the share of failed conjugations:
    // 12 failures in 4000 iterations show as 0.003.
    state.counters["failed"] = benchmark::Counter(failed, benchmark::Counter::kAvgIterations);
}

void BM_Conjugate(benchmark::State& state) { conjugateList(state, false); }
void BM_ConjugatePassive(benchmark::State& state) { conjugateList(state, true); }
// Set against BM_Conjugate for German, which runs the same verbs with the switch off, this shows
// what the switch costs.
void BM_ConjugateGermanKonjAlt(benchmark::State& state) { conjugateList(state, false, "KonjAltGer"); }
// A conjugation followed by a read of the pattern object, as the pattern
// window does: the object is filled on that read.
void BM_ConjugateAndReadPattern(benchmark::State& state) { conjugateList(state, false, nullptr, true); }

} // namespace

// Reading a language's settings file, which every start does for all eight.
void BM_LoadSettings(benchmark::State& state)
{
    const auto lang = TLanguage(state.range(0));
    // Has already loaded the settings once, so the loop times repeated loads and not the first
    // one.
    setUp(lang);
    for (auto _ : state) procLoadSettings(lang);
}

// DenseRange includes both ends, hence LanguageCount - 1: one run per language, numbered from 0.
BENCHMARK(BM_Conjugate)->DenseRange(0, LanguageCount - 1);
BENCHMARK(BM_LoadSettings)->DenseRange(0, LanguageCount - 1);
BENCHMARK(BM_ConjugatePassive)->DenseRange(0, LanguageCount - 1);
// Registered for German alone, as the switch it sets belongs to that engine.
BENCHMARK(BM_ConjugateGermanKonjAlt)->Arg(lgGer);
BENCHMARK(BM_ConjugateAndReadPattern)->DenseRange(0, LanguageCount - 1);
