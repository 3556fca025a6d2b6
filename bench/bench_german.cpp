// Full German conjugation, settings from the shipped data/flexoro_settings.ger.
// Each iteration conjugates one verb of a fixed list (weak, strong, mixed,
// modal, prefixed, reflexive, with a complement), cycling through it, so the
// reported time is the time of one conjugation.
#include "app/core/common.h"
#include "engines/german.h"
#include "platform/msgbox.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

const char* const verbs[] = {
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
constexpr int VerbCount = int(sizeof(verbs) / sizeof(verbs[0]));

QStringList verbList()
{
    QStringList list;
    for (const char* v : verbs) list << QString::fromUtf8(v);
    return list;
}

void setUpGerman()
{
    static bool done = false;
    if (done) return;
    done = true;
    setMessageHandler([](MsgType, const QString&, MsgButtons, int) { return MsgResult::OK; });
    ExeDir = QStringLiteral(FLEXORO_SOURCE_DIR "/data");
    procSetLanguageTexts();
    procInitTablesGer();
    procLoadSettingsGer();
}

void conjugateList(benchmark::State& state, bool passive, bool konjAlt)
{
    setUpGerman();
    const QStringList list = verbList();
    BuildPassive = passive;
    OptKonjAltGer = konjAlt;
    int i = 0, failed = 0;
    for (auto _ : state) {
        failed += !funcConjugateGer(list[i], false, false, true);
        benchmark::DoNotOptimize(FormsGer);
        if (++i == VerbCount) i = 0;
    }
    BuildPassive = false;
    OptKonjAltGer = false;
    state.counters["verbs"] = VerbCount;
    state.counters["failed"] = benchmark::Counter(failed, benchmark::Counter::kAvgIterations);
}

void BM_ConjugateGerman(benchmark::State& state) { conjugateList(state, false, false); }
void BM_ConjugateGermanPassive(benchmark::State& state) { conjugateList(state, true, false); }
void BM_ConjugateGermanKonjAlt(benchmark::State& state) { conjugateList(state, false, true); }

} // namespace

BENCHMARK(BM_ConjugateGerman);
BENCHMARK(BM_ConjugateGermanPassive);
BENCHMARK(BM_ConjugateGermanKonjAlt);
