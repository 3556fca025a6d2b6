#include "engines/langdescription.h"

#include "engines/langmodule.h"

namespace {

using D = TTenseDescription;

// The imperative persons: no first person singular anywhere; French has
// only tu, nous, vous; Latin's first imperative only the second persons,
// its second also the third.
constexpr TPersonSet ImperativePersons = 0x3E;
constexpr TPersonSet ImperativePersonsFra = 0x1A;
constexpr TPersonSet ImperativePersonsLatI = 0x12;
constexpr TPersonSet ImperativePersonsLatII = 0x36;

// The common moods: indicative, subjunctive, conditional with persons;
// participle and gerund without; the imperative with persons.
const std::vector<TMoodDescription> RomanceMoods = {{0, true}, {1, true}, {2, true}, {3, false}, {4, false}, {5, true}};

// The captions of the training overview.
const TOverviewCaptions GermanOverview = {
    "Indikativ", "Konjunktiv", "Imperativ", "Gerundium", "Partizip", "Konditional",
    {"Präsens", "Präteritum", "Futur I", ""}, {"Perfekt", "Plusquamperfekt", "Futur II", ""},
    {"Konditional I", ""}, {"Konditional II", ""},
    {"Konjunktiv I", "Konjunktiv II", "Konj.I, Futur I"}, {"Konj.I, Perfekt", "Konj.II, PQ-perfekt", "Konj.I, Futur II"},
    "Imperativ", "", "Gerundium", "", "Partizip I", "Partizip II", ""};

const TOverviewCaptions DutchOverview = {
    "Indicatief", "-", "Imperatief", "Naamwoord", "Deelwoord", "Conditionalis",
    {"OTT", "OVT", "OTTT", ""}, {"VTT", "VVT", "VTTT", ""},
    {"OVTT", ""}, {"VVTT", ""},
    {"", "", ""}, {"", "", ""},
    "Imperatief", "", "Zelfs. naamwoord", "", "Onv. deelwoord", "V. deelwoord", ""};

const TOverviewCaptions EnglishOverview = {
    "Indic (simp)", "Indic (cont)", "Imperative", "Gerund", "Participle", "Conditional",
    {"Present", "Past", "Future I", ""}, {"Present Perfect", "Past Perfect", "Future II", ""},
    {"Conditional I", "Conditional I (cont)"}, {"Conditional II", "Conditional II (cont)"},
    {"Present (cont)", "Past (cont)", "Future I (cont)"}, {"Pres Perf (cont)", "Past Perf (cont)", "Future II (cont)"},
    "Imperative", "", "Gerund", "", "Present Partic.", "Past Participle", ""};

const TOverviewCaptions FrenchOverview = {
    "Indicatif", "Subjonctif", "Impératif", "Gérondif", "Participe", "Conditionnel",
    {"présent", "imparfait", "futur simple", "passé simple"},
    {"passé composé", "plus-que-parfait", "futur antérieur", "passé antérieur"},
    {"présent", ""}, {"passé", ""},
    {"présent", "imparfait", ""}, {"passé", "plus-que-parfait", ""},
    "impératif", "", "gérondif", "", "présent", "passé", ""};

const TOverviewCaptions ItalianOverview = {
    "Indicativo", "Congiuntivo", "Imperativo", "Gerundio", "Participio", "Condizionale",
    {"presente", "imperfetto", "futuro", "passato remoto"},
    {"passato prossimo", "trapassato prossimo", "futuro anteriore", "trapassato remoto"},
    {"semplice", ""}, {"composto", ""},
    {"presente", "imperfetto", ""}, {"passato", "trapassato", ""},
    "imperativo", "", "semplice", "composto", "semplice", "passato", ""};

const TOverviewCaptions PortugueseOverview = {
    "Indicativo", "Conjuntivo", "Imperativo", "Gerúndio", "Particípio", "Condicional",
    {"presente", "pret. imperfeito", "futuro simples", "pret. perfeito"},
    {"pret. perf. comp.", "pret. m-q-perf. comp.", "futuro composto", "pret. m-q-perfeito"},
    {"simples", ""}, {"composto", ""},
    {"presente", "pret. imperfeito", "futuro simples"}, {"pret. perf. comp.", "pret. m-q-perf. comp.", "futuro composto"},
    "imperativo", "", "simples", "composto", "", "part. passado", ""};

const TOverviewCaptions SpanishOverview = {
    "Indicativo", "Subjuntivo", "Imperativo", "Gerundio", "Participio", "Condicional",
    {"presente", "pret. imperfecto", "futuro simple", "pret. indefinido"},
    {"pret. perfecto", "pret. pluscuam.", "futuro perfecto", "pret. anterior"},
    {"simple", ""}, {"perfecto", ""},
    {"presente", "pret. imperfecto", ""}, {"pret. perfecto", "pret. pluscuam.", ""},
    "imperativo", "", "gerundio", "perfecto", "presente", "pasado", ""};

const TOverviewCaptions LatinOverview = {
    "Indikativ", "Konjunktiv", "Imperativ", "Gerundium", "Partizip", "Supinum",
    {"Präsens", "Imperfekt", "Futur I", ""}, {"Perfekt", "Plusquamperfekt", "Futur II", ""},
    {"Supinum I", ""}, {"Supinum II", ""},
    {"Präsens", "Imperfekt", ""}, {"Perfekt", "Plusquamperf.", ""},
    "Imperativ I", "Imperativ II", "Gerundium", "Gerundiv", "Präsens", "Futur", "Perfekt Passiv"};

const TOverviewCaptions LatinOverviewEnglish = {
    "Indicative", "Subjunctive", "Imperative", "Gerund", "Participle", "Supine",
    {"Present", "Imperfect", "Future I", ""}, {"Perfect", "Pluperfect", "Future II", ""},
    {"Supine I", ""}, {"Supine II", ""},
    {"Present", "Imperfect", ""}, {"Perfect", "Pluperfect", ""},
    "Imperative I", "Imperative II", "Gerund", "Gerundive", "Present", "Future", "Perfect Passive"};

// The cells the infinitive search compares.
using Cells = std::vector<TCellRef>;
Cells germanSearchCells() { return {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {3, 0}, {3, 1}, {4, 0}, {5, 0}}; }
Cells romanceSearchCells()
{
    return {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {2, 0}, {3, 0}, {3, 1}, {4, 0}, {5, 0}};
}

// Every tense of moods 0 and 1 up to tenses, then the extra cells.
Cells firstMoodsAnd(TTense tenses, const Cells& extra)
{
    Cells c;
    for (TMode m = 0; m < 2; ++m)
        for (TTense t = 0; t < tenses; ++t) c.push_back({m, t});
    c.insert(c.end(), extra.begin(), extra.end());
    return c;
}

TSearchDescription search(Cells regular, Cells irregular, std::vector<const char*> sections)
{
    TSearchDescription s;
    s.regularCells = std::move(regular);
    s.irregularCells = std::move(irregular);
    s.sections = std::move(sections);
    return s;
}

TSearchDescription germanicSearch(Cells regular, Cells irregular)
{
    TSearchDescription s = search(std::move(regular), std::move(irregular), {"[STARKE_VERBEN]"});
    s.cutEntries = true;
    s.splitsPrefixes = true;
    s.infinitiveNoteAlone = true;
    return s;
}

TSearchDescription alternativesSearch(std::vector<const char*> sections, Cells regular = romanceSearchCells(),
                                      Cells irregular = romanceSearchCells())
{
    TSearchDescription s = search(std::move(regular), std::move(irregular), std::move(sections));
    s.firstSectionOnly = true;
    return s;
}

TSearchDescription englishSearch()
{
    const Cells cells = {{0, 0}, {0, 1}, {3, 0}, {3, 1}, {4, 0}, {5, 0}};
    TSearchDescription s = search(cells, cells, {"[IRREGULAR_VERBS]"});
    s.cutEntries = true;
    s.variantSwitch = "USEnglish";
    s.variantSections = {"[IRREGULAR_VERBS_US]"};
    s.hitsNamePersons = false;
    return s;
}

TSearchDescription latinSearch()
{
    TSearchDescription s = search(romanceSearchCells(),
                                  firstMoodsAnd(8, {{2, 0}, {3, 0}, {3, 1}, {4, 0}, {4, 1}, {5, 0}, {5, 1}}),
                                  {"[ARE]", "[ERE]", "[IRE]", "[KURZ_VOKAL_KONJ]", "[KONS_KONJ]"});
    s.cutEntries = true;
    s.trimEntries = true;
    return s;
}

TLanguageDescription german()
{
    return {lgGer,
            RomanceMoods,
            {D{0, 0, "Präsens", nullptr, "Indikativ, Präsens"},
             D{0, 1, "Präteritum", nullptr, "Indikativ, Präteritum"},
             D{0, 2, "Futur I", nullptr, "Indikativ, Futur I"},
             D{0, 4, "Perfekt", nullptr, "Indikativ, Perfekt"},
             D{0, 5, "Plusquamperfekt", nullptr, "Indikativ, Plusquamperfekt"},
             D{0, 6, "Futur II", nullptr, "Indikativ, Futur II"},
             D{1, 0, "Konjunktiv I", nullptr, "Konjunktiv, Konjunktiv I"},
             D{1, 1, "Konjunktiv II", nullptr, "Konjunktiv, Konjunktiv II"},
             D{1, 2, "Perfekt", nullptr, "Konjunktiv, Perfekt"},
             D{1, 3, "Plusquamperfekt", nullptr, "Konjunktiv, Plusquamperfekt"},
             D{1, 4, "Futur I", nullptr, "Konjunktiv, Futur I"},
             D{1, 5, "Futur II", nullptr, "Konjunktiv, Futur II"},
             D{2, 0, "Konditional I ", nullptr, "Konditional, Konditional I"},
             D{2, 1, "Konditional II ", nullptr, "Konditional, Konditional II"},
             D{3, 0, "Partizip I", nullptr, "Partizip, Partizip I"},
             D{3, 1, "Partizip II", nullptr, "Partizip, Partizip II"},
             D{4, 0, "Gerundium", nullptr, "Gerundium"},
             D{5, 0, "Imperativ", nullptr, "Imperativ", ImperativePersons}},
            "Singular",
            "Plural",
            true, false, false,
            {0, 6, 6, 2, 2, 1, 1, 0, 0},
            {"en", "eln", "ern"},
            "", "ge", false,
            {"sein", "sein", "haben", false},
            germanicSearch(germanSearchCells(), germanSearchCells()),
            &GermanOverview, nullptr,
            // das Machen
            {{4, 0}}};
}

TSearchDescription dutchSearch()
{
    TSearchDescription s = germanicSearch(romanceSearchCells(), germanSearchCells());
    s.infinitivePhrases = {{{5, 0}, 3}};   // laten we helpen
    return s;
}

TLanguageDescription dutch()
{
    return {lgDut,
            {{0, true}, {2, true}, {3, false}, {4, false}, {5, true}},
            {D{0, 0, "OTT (Tegenwoordige tijd)", nullptr, "Indicatief, OTT - Tegenwoordige Tijd"},
             D{0, 1, "OVT (Verleden tijd)", nullptr, "Indicatief, OVT - Verleden Tijd"},
             D{0, 2, "OTTT (Tegenwoordige toekomende tijd)", nullptr, "Indicatief, OTTT - Tegenwoordige Toekomende Tijd"},
             D{0, 4, "VTT (Tegenwoordige tijd)", nullptr, "Indicatief, VTT - Tegenwoordige Tijd"},
             D{0, 5, "VVT (Verleden tijd)", nullptr, "Indicatief, VVT - Verleden Tijd"},
             D{0, 6, "VTTT (Tegenwoordige toekomende tijd)", nullptr, "Indicatief, VTTT - Tegenwoordige Toekomende Tijd"},
             D{2, 0, "OVTT (Onvoltooid verleden toekomende tijd)", nullptr,
               "Conditionalis, OVTT - Onvoltooid verleden toekomende tijd"},
             D{2, 1, "VVTT (Voltooid verleden toekomende tijd)", nullptr,
               "Conditionalis, VVTT - Voltooid Verleden Toekomende Tijd"},
             D{3, 0, "Onvoltooid deelwoord", nullptr, "Onvoltooid Deelwoord"},
             D{3, 1, "Voltooid deelwoord", nullptr, "Voltooid Deelwoord"},
             D{4, 0, "Zelfstandig naamwoord ", nullptr, "Zelfstandig Naamwoord"},
             D{5, 0, "Imperatief", nullptr, "Imperatief", ImperativePersons}},
            "Singular",
            "Plural",
            true, false, false,
            {0, 8, 4, 2, 2, 1, 1, 0, 0},
            {"en"},
            "", "ge", false,
            {"zijn", "zijn", "hebben", false},
            dutchSearch(),
            &DutchOverview, nullptr,
            // makend, het maken, maak!
            {{3, 0}, {4, 0}, {5, 0}},
            {},
            // laten we helpen, laten wij helpen
            {{{5, 0}, 3, u"we", u"wij"}}};
}

TLanguageDescription english()
{
    return {lgEng,
            {{0, true}, {2, true}, {3, false}, {4, false}, {5, true}, {6, true}},
            {D{0, 0, "Present", nullptr, "Indicative Simple, Present"},
             D{0, 1, "Past", nullptr, "Indicative Simple, Past"},
             D{0, 2, "Future I", nullptr, "Indicative Simple, Future I"},
             D{0, 4, "Present Perfect", nullptr, "Indicative Simple, Present Perfect"},
             D{0, 5, "Past Perfect", nullptr, "Indicative Simple, Past Perfect"},
             D{0, 6, "Future II", nullptr, "Indicative Simple, Future II"},
             D{2, 0, "Conditional I ", nullptr, "Conditional, Conditional I"},
             D{2, 1, "Conditional II (past)", nullptr, "Conditional, Conditional II"},
             D{2, 2, "Conditional I Continuous", nullptr, "Conditional Continuous, Conditional I"},
             D{2, 3, "Conditional II Continuous (past)", nullptr, "Conditional Continuous, Conditional II"},
             D{3, 0, "Present Participle", nullptr, "Present Participle"},
             D{3, 1, "Past Participle", nullptr, "Past Participle"},
             D{4, 0, "Gerund ( = Present Participle)", nullptr, "Gerund"},
             D{5, 0, "Imperative", nullptr, "Imperative", ImperativePersons},
             D{6, 0, "Present Continuous", nullptr, "Indicative Continuous, Present"},
             D{6, 1, "Past Continuous", nullptr, "Indicative Continuous, Past"},
             D{6, 2, "Future I Continuous", nullptr, "Indicative Continuous, Future I"},
             D{6, 4, "Present Perfect Cont.", nullptr, "Indicative Continuous, Present Perfect"},
             D{6, 5, "Past Perfect Cont.", nullptr, "Indicative Continuous, Past Perfect"},
             D{6, 6, "Future II Continuous", nullptr, "Indicative Continuous, Future II"}},
            "Singular",
            "Plural",
            true, false, false,
            {0, 6, 4, 4, 2, 1, 1, 0, 6},
            {},
            "to ", "", false,
            {nullptr, nullptr, "have", false},
            englishSearch(),
            &EnglishOverview, nullptr,
            // The perfect continuous tenses (have been making)
            {{6, 4}, {6, 5}, {6, 6}, {2, 3}},
            {{6, 0}, {6, 1}, {6, 2}, {6, 4}, {6, 5}, {6, 6}, {2, 2}, {2, 3}}};
}

TLanguageDescription french()
{
    return {lgFra,
            RomanceMoods,
            {D{0, 0, "Présent", nullptr, "Indicatif, Présent"},
             D{0, 1, "Imparfait", nullptr, "Indicatif, Imparfait"},
             D{0, 2, "Futur Simple", nullptr, "Indicatif, Futur Simple"},
             D{0, 3, "Passé Simple", nullptr, "Indicatif, Passé Simple"},
             D{0, 4, "Passé Composé", nullptr, "Indicatif, Passé Composé"},
             D{0, 5, "Plus-Que-Parfait", nullptr, "Indicatif, Plus-Que-Parfait"},
             D{0, 6, "Futur Antérieur", nullptr, "Indicatif, Futur Antérieur"},
             D{0, 7, "Passé Antérieur", nullptr, "Indicatif, Passé Antérieur"},
             D{1, 0, "Présent", nullptr, "Subjonctif, Présent"},
             D{1, 1, "Imparfait", nullptr, "Subjonctif, Imparfait"},
             D{1, 2, "Passé", nullptr, "Subjonctif, Passé"},
             D{1, 3, "Plus-Que-Parfait", nullptr, "Subjonctif, Plus-Que-Parfait"},
             D{2, 0, "Présent", nullptr, "Conditionnel, Présent"},
             D{2, 1, "Passé", nullptr, "Conditionnel, Passé"},
             D{3, 0, "Participe Présent", nullptr, "Participe, Présent"},
             D{3, 1, "Participe Passé", nullptr, "Participe, Passé"},
             D{4, 0, "Gérondif", nullptr, "Gérondif"},
             D{5, 0, "Imperatif", nullptr, "Imperatif", ImperativePersonsFra}},
            "Singulier",
            "Pluriel",
            true, false, true,
            {0, 8, 4, 2, 2, 1, 1, 0, 0},
            {"er", "ir", "re"},
            "", "", true,
            {"être", "être", "avoir", true},
            alternativesSearch({"[ELER]", "[ETER]"}),
            &FrenchOverview, nullptr};
}

TLanguageDescription italian()
{
    return {lgIta,
            RomanceMoods,
            {D{0, 0, "Presente", nullptr, "Indicativo, Presente"},
             D{0, 1, "Imperfetto", nullptr, "Indicativo, Imperfetto"},
             D{0, 2, "Futuro", nullptr, "Indicativo, Futuro"},
             D{0, 3, "Passato Remoto", nullptr, "Indicativo, Passato Remoto"},
             D{0, 4, "Passato Prossimo", nullptr, "Indicativo, Passato Prossimo"},
             D{0, 5, "Trapassato Prossimo", nullptr, "Indicativo, Trapassato Prossimo"},
             D{0, 6, "Futuro Anteriore", nullptr, "Indicativo, Futuro Anteriore"},
             D{0, 7, "Trapassato Remoto", nullptr, "Indicativo, Trapassato Remoto"},
             D{1, 0, "Presente", nullptr, "Congiuntivo, Presente"},
             D{1, 1, "Imperfetto", nullptr, "Congiuntivo, Imperfetto"},
             D{1, 2, "Passato", nullptr, "Congiuntivo, Passato"},
             D{1, 3, "Trapassato", nullptr, "Congiuntivo, Trapassato"},
             D{2, 0, "Semplice", nullptr, "Condizionale, Semplice"},
             D{2, 1, "Composto", nullptr, "Condizionale, Composto"},
             D{3, 0, "Participio Presente", nullptr, "Participio, Presente"},
             D{3, 1, "Participio Passato", nullptr, "Participio, Passato"},
             D{4, 0, "Gerundio Semplice", nullptr, "Gerundio, Semplice"},
             D{4, 1, "Gerundio Composto", nullptr, "Gerundio, Composto"},
             D{5, 0, "Imperativo", nullptr, "Imperativo", ImperativePersons}},
            "Singulare",
            "Plurale",
            true, true, true,
            {0, 8, 4, 2, 2, 2, 1, 0, 0},
            {"are", "ere", "ire"},
            "", "", false,
            {"essere", "essere", "avere", true},
            search(romanceSearchCells(), romanceSearchCells(), {"[DERE]"}),
            &ItalianOverview, nullptr,
            // The participio presente (facente)
            {{3, 0}}};
}

TLanguageDescription portuguese()
{
    return {lgPor,
            RomanceMoods,
            {D{0, 0, "Presente", nullptr, "Indicativo, Presente"},
             D{0, 1, "Pretérito Imperfeito", nullptr, "Indicativo, Pretérito Imperfeito"},
             D{0, 2, "Futuro Simples", nullptr, "Indicativo, Futuro Simples"},
             D{0, 4, "Pret. Perfeito", nullptr, "Indicativo, Pretérito Perfeito (Composto)", AllPersons,
               "Pret. Perfeito Comp.", "PretPerf"},
             D{0, 5, "Mais-Que-Perf.", nullptr, "Indicativo, Mais-Que-Perfeito (Composto)", AllPersons,
               "Mais-Que-Perf. Comp.", "MaisQuePerf"},
             D{0, 6, "Futuro Composto", nullptr, "Indicativo, Futuro Composto"},
             D{1, 0, "Presente", nullptr, "Conjuntivo, Presente"},
             D{1, 1, "Pretérito Imperfeito", nullptr, "Conjuntivo, Pretérito Imperfeito"},
             D{1, 2, "Pret. Perfeito Comp.", nullptr, "Conjuntivo, Pretérito Perfeito Composto"},
             D{1, 3, "Mais-Que-Perf. Comp.", nullptr, "Conjuntivo, Mais-Que-Perfeito Composto"},
             D{1, 4, "Futuro Simples", nullptr, "Conjuntivo, Futuro Simples"},
             D{1, 5, "Futuro Composto", nullptr, "Conjuntivo, Futuro Composto"},
             D{2, 0, "Simples", nullptr, "Condicional, Simples"},
             D{2, 1, "Composto", nullptr, "Condicional, Composto"},
             D{3, 1, "Particípio Passado", nullptr, "Particípio Passado"},
             D{4, 0, "Gerúndio Simples", nullptr, "Gerúndio, Simples"},
             D{4, 1, "Gerúndio Composto", nullptr, "Gerúndio, Composto"},
             D{5, 0, "Imperativo", nullptr, "Imperativo", ImperativePersons}},
            "Singular",
            "Plural",
            true, true, true,
            {0, 6, 6, 2, 1, 2, 1, 0, 0},
            {"ar", "er", "ir"},
            "", "", false,
            {"ser", nullptr, "ter", false},
            alternativesSearch({"[AR_ACCENT]", "[IR_ACCENT]", "[IAR]", "[E_IR_1]", "[E_IR_2]", "[IR_UO]", "[TER]", "[UAR]",
                                "[VER]", "[VIR]"},
                               {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 0}, {1, 1}, {1, 2}, {1, 4}, {2, 0},
                                {3, 0}, {3, 1}, {4, 0}, {5, 0}},
                               firstMoodsAnd(6, {{2, 0}, {3, 0}, {3, 1}, {4, 0}, {5, 0}})),
            &PortugueseOverview, nullptr};
}

TLanguageDescription spanish()
{
    return {lgSpa,
            RomanceMoods,
            {D{0, 0, "Presente", nullptr, "Indicativo, Presente"},
             D{0, 1, "Pretérito Imperfecto", nullptr, "Indicativo, Pretérito Imperfecto"},
             D{0, 2, "Futuro Simple", nullptr, "Indicativo, Futuro Simple"},
             D{0, 3, "Pretérito Indefinido", nullptr, "Indicativo, Pretérito Indefinido"},
             D{0, 4, "Pretérito Perfecto", nullptr, "Indicativo, Pretérito Perfecto"},
             D{0, 5, "Pluscuamperfecto", nullptr, "Indicativo, Pluscuamperfecto"},
             D{0, 6, "Futuro Perfecto", nullptr, "Indicativo, Futuro Perfecto"},
             D{0, 7, "Pretérito Anterior", nullptr, "Indicativo, Pretérito Anterior"},
             D{1, 0, "Presente", nullptr, "Conjuntivo, Presente"},
             D{1, 1, "Pretérito Imperfecto", nullptr, "Conjuntivo, Pretérito Imperfecto"},
             D{1, 2, "Pretérito Perfecto", nullptr, "Conjuntivo, Pretérito Perfecto"},
             D{1, 3, "Pluscuamperfecto", nullptr, "Conjuntivo, Pluscuamperfecto"},
             D{2, 0, "Simple", nullptr, "Condicional, Simple"},
             D{2, 1, "Perfecto", nullptr, "Condicional, Perfecto"},
             D{3, 0, "Participio Presente", nullptr, "Participio Presente"},
             D{3, 1, "Participio Pasado", nullptr, "Participio Pasado"},
             D{4, 0, "Gerundio", nullptr, "Gerundio"},
             D{4, 1, "Gerundio Perfecto", nullptr, "Gerundio, Perfecto"},
             D{5, 0, "Imperativo", nullptr, "Imperativo", ImperativePersons}},
            "Singular",
            "Plural",
            true, true, true,
            {0, 8, 4, 2, 2, 2, 1, 0, 0},
            {"ar", "er", "ir"},
            "", "", false,
            {"ser", nullptr, "haber", false},
            alternativesSearch({"[AEO_CER]", "[E_AR]", "[I_AR]", "[O_AR]", "[U_AR]", "[E_ER]", "[O_ER]", "[E_IR_1]",
                                "[E_IR_2]", "[O_IR]", "[U_IR]"}),
            &SpanishOverview, nullptr,
            // The participio presente (visitante)
            {{3, 0}}};
}

TLanguageDescription latin()
{
    return {lgLat,
            {{0, true}, {1, true}, {3, false}, {4, false}, {5, true}, {6, false}},
            {D{0, 0, "Präsens", "Present", "Indikativ, Präsens"},
             D{0, 1, "Imperfekt", "Imperfect", "Indikativ, Imperfekt"},
             D{0, 2, "Futur I", "Future I", "Indikativ, Futur I"},
             D{0, 4, "Perfekt", "Perfect", "Indikativ, Perfekt"},
             D{0, 5, "Plusquamperfekt", "Pluperfect", "Indikativ, Plusquamperfekt"},
             D{0, 6, "Futur II", "Future II", "Indikativ, Futur II"},
             D{1, 0, "Präsens", "Present", "Konjunktiv, Präsens"},
             D{1, 1, "Imperfekt", "Imperfect", "Konjunktiv, Imperfekt"},
             D{1, 2, "Perfekt", "Perfect", "Konjunktiv, Perfekt"},
             D{1, 3, "Plusquamperfekt", "Pluperfect", "Konjunktiv, Plusquamperfekt"},
             D{6, 0, "Supinum I", "Supine I", "Supinum I"},
             D{6, 1, "Supinum II", "Supine II", "Supinum II"},
             D{3, 0, "Partizip Präsens", "Present Participle", "Partizip Präsens"},
             D{3, 1, "Partizip Futur", "Future Participle", "Partizip Futur"},
             D{3, 2, "Partizip Perfekt Passiv", "Perfect Passive Participle", "Partizip Perfekt Passiv"},
             D{4, 0, "Gerundium", "Gerund", "Gerundium"},
             D{4, 1, "Gerundiv", "Gerundive", "Gerundiv"},
             D{5, 0, "Imperativ I", "Imperative I", "Imperativ I", ImperativePersonsLatI},
             D{5, 1, "Imperativ II", "Imperative II", "Imperativ II", ImperativePersonsLatII}},
            "Singular",
            "Plural",
            false, false, true,
            {0, 6, 4, 2, 2, 2, 2, 2, 0},
            {"are", "ere", "ire"},
            "", "", false,
            {nullptr, nullptr, nullptr, false},
            latinSearch(),
            &LatinOverview, &LatinOverviewEnglish,
            // The present and future participles, the gerund and the supines
            // (faciens, facturus, faciendi, factum, factu); the perfect
            // participle and the gerundive are passive themselves.
            {{3, 0}, {3, 1}, {4, 0}, {6, 0}, {6, 1}}};
}

// How each language's regular paradigm writes a stem's end, for the
// search's guesses.
std::vector<const char16_t*> newVerbEnds(TLanguage lang)
{
    switch (lang) {
    case lgGer: return {u"ieren"};
    case lgDut: return {u"iseren", u"ificeren"};
    case lgEng: return {u"ise", u"ize", u"ify"};
    case lgFra: return {u"iser", u"ifier"};
    case lgIta: return {u"izzare", u"ificare", u"acciare"};
    case lgPor:
    case lgSpa: return {u"izar", u"ificar"};
    case lgLat: return {};
    }
    return {};
}

const char16_t* newVerbClass(TLanguage lang)
{
    switch (lang) {
    case lgFra: return u"er";
    case lgIta: return u"are";
    case lgPor:
    case lgSpa: return u"ar";
    default: return u"";
    }
}

TGuessSpelling guessSpelling(TLanguage lang)
{
    switch (lang) {
    // (A verb in -ieren takes no ge- in its participle: generiert is
    // generieren's, not a "neriersen" with ge-.)
    case lgGer: return {{}, {u"iern", u"ieln"}, {u"ieren"}, {{u"-", u""}}};
    case lgDut:
        // A long vowel written twice in a closed syllable (praat, creëer;
        // varieer: variëren), f and s for v and z at a stem's end (leef,
        // raas), a consonant doubled after a short vowel (zap: zappen; a
        // single a, i, o or u after a consonant and before one in a closed
        // syllable is short: gril is grillen's, not a "grilen"'s, but reken
        // rekenen's and knoop knopen's; not -ig, which is unstressed:
        // verlevendigen).
        // (No infinitive ends in -aen, -een or -uen: aën, eeën, uwen.)
        return {{{u"iee#", u"i\u00eb#"}, {u"\u00ebe#", u"\u00eb#"}, {u"aa#", u"a#"}, {u"ee#", u"e#"}, {u"oo#", u"o#"}, {u"uu#", u"u#"}, {u"f", u"v"},
                 {u"s", u"z"}, {u"#", u"##"}},
                {u"aen", u"een", u"uen"},
                {u"aven", u"even", u"iven", u"oven", u"uven", u"azen", u"ezen", u"izen", u"ozen", u"uzen",
                 u"#abben", u"#adden", u"#affen", u"#aggen", u"#akken", u"#allen", u"#ammen", u"#annen", u"#appen", u"#arren", u"#assen", u"#atten",
                 u"#ibben", u"#idden", u"#iffen", u"#ikken", u"#illen", u"#immen", u"#innen", u"#ippen", u"#irren", u"#issen", u"#itten",
                 u"#obben", u"#odden", u"#offen", u"#oggen", u"#okken", u"#ollen", u"#ommen", u"#onnen", u"#oppen", u"#orren", u"#ossen", u"#otten",
                 u"#ubben", u"#udden", u"#uffen", u"#uggen", u"#ukken", u"#ullen", u"#ummen", u"#unnen", u"#uppen", u"#urren", u"#ussen", u"#utten"},
                {{u"\u00eb", u"e"}, {u"\u00ef", u"i"}, {u"-", u""}}};
    case lgEng:
        // carried: carry; the e dropped before -ed and -ing (fascinating,
        // construing: construe).
        // (The c of panic and mimic is written ck before -ed and -ing, but
        // a verb in a c after another vowel is one in -ck: hijacked is
        // hijack's, sidetracked sidetrack's, not a "hijac"'s.)
        return {{{u"i", u"y"}, {u"#", u"#e"}, {u"u", u"ue"}},
                {u"ac", u"ec", u"oc", u"uc"},
                {u"#ade", u"#ake", u"#ame", u"#ane", u"#ape", u"#are", u"#ede", u"#ile", u"#ime", u"#ine", u"#ode", u"#oke", u"#ole", u"#ude",
                 u"#ule", u"ace", u"age", u"ase", u"ate", u"ave", u"aze", u"ble", u"cle", u"cue", u"dge", u"dle", u"eve", u"eze",
                 u"eethe", u"ege", u"fle", u"gle", u"gue", u"ibe", u"ice", u"ide", u"ike", u"ire", u"ise", u"ithe", u"ive", u"ize", u"kle", u"lue",
                 u"lve", u"nce", u"nse", u"ose", u"ove", u"oze", u"ple", u"pse", u"que", u"rce", u"rge", u"rse", u"rue",
                 u"rve", u"sce", u"tle", u"uce", u"uge", u"ue", u"ume", u"une", u"ure", u"use", u"ute", u"ype", u"ythe", u"yze", u"zle"},
                {}};
    // (ç stands only before a, o and u: no infinitive in -çer.)
    // (The è of a stem before a silent e: déprotège: déprotéger, achète:
    // acheter; no infinitive writes it.)
    // (No regular verb ends in a consonant and -uir: introduis is
    // introduire's; nor in -duiser, -truiser or -cuiser, the -uire verbs'
    // forms: introduisons, construisait, cuisez; but puiser, aiguiser; nor
    // in -quérer: acquérons is acquérir's, as préférer writes -érer; nor in
    // the other stems of the families of tenir and venir (abstenons,
    // abstiennent, abstiendrai, reviennent; but vener), joindre, astreindre,
    // teindre and ceindre (adjoignais, astreignons; but peigner, enseigner),
    // traire and écrire (abstrayez, abstrairai, trairai, circonscrirai),
    // recevoir (apercevez, apercevrai), conclure (excluez, exclurai),
    // résoudre (absolvais), ouvrir, offrir and saillir (entrouvrirai,
    // tressaillirions), peindre, craindre and joindre (restreindrions, no
    // "restreindrier"'s either), mettre (transmettrions) and faire
    // (satisfaisions); none in -eer, which French writes -éer: debrayeer
    // is Dutch. A verb the program does not know is likeliest one of
    // the -er class new verbs join, the -ir and -re verbs being the lists':
    // subsidie is subsidier's present before a "subsidir"'s participle.)
    case lgFra:
        return {{{u"\u00e7", u"c"}, {u"ge", u"g"}, {u"\u00e8#", u"\u00e9#"}, {u"\u00e8#", u"e#"}},
                {u"\u00e7er", u"\u00e8#er", u"\u00e8##er", u"#uir", u"duiser", u"truiser", u"cuiser", u"qu\u00e9rer", u"tener", u"tienner",
                 u"vienner", u"iendrer", u"joigner", u"reigner", u"teigner", u"ceigner", u"strayer", u"rairer", u"rair", u"crirer", u"crir", u"cever",
                 u"cevrer", u"cluer", u"clurer", u"olver", u"vrirer", u"frirer", u"llirer", u"eindrer", u"aindrer", u"oindrer",
                 u"ettrer", u"faiser", u"drier", u"lirier", u"ttrier", u"eer"},
                {u"er"},
                {}};
    // (A verb in -ciare or -giare writes its future and conditional as one in
    // -cere or -gere would: abbonaccerò. After n, r, l and i the verbs in
    // -gere are the many, those in -giare the few: attingerò, sorgerò,
    // volgerò, dirigerò; but alloggerò, fregerò, indugerò.)
    // (No verb ends in -efacciare, -raffacciare or -sfacciare: tumefaccio,
    // liquefaccio, contraffaccio, soddisfaccio are tumefare's, liquefare's,
    // contraffare's and soddisfare's, of fare's family; but affaccio,
    // riaffaccio, rinfaccio.)
    case lgIta:
        return {{{u"ch", u"c"}, {u"gh", u"g"}, {u"c", u"ci"}, {u"g", u"gi"}},
                {u"efacciare", u"raffacciare", u"sfacciare"},
                {u"ciare", u"agiare", u"egiare", u"ogiare", u"ugiare", u"ggiare"},
                {},
                u"\u00e0\u00e8\u00e9\u00ec\u00ed\u00ee\u00f2\u00f3\u00f9\u00fa"};
    case lgPor:
        // (ç stands only before a, o and u; no verb is written -eer, as
        // Spanish leer: ler, crer.)
        return {{{u"qu", u"c"}, {u"gu", u"g"}, {u"c", u"\u00e7"}, {u"\u00e7", u"c"}, {u"j", u"g"}, {u"g", u"gu"}},
                {u"\u00e7er", u"\u00e7ir", u"eer"},
                {},
                {}};
    case lgSpa:
        // (The stress of cabrahíga written on the stem, which the
        // infinitive does not write; ü only before e and i; the verbs in
        // -eer are those of leer, which the lists' ending finds: debrayeer
        // is Dutch.)
        return {{{u"qu", u"c"}, {u"gu", u"g"}, {u"g\u00fc", u"gu"}, {u"c", u"z"}, {u"z", u"c"}, {u"j", u"g"}, {u"g", u"gu"},
                 {u"\u00ed#", u"i#"}, {u"\u00fa#", u"u#"}},
                {u"g\u00fcar", u"g\u00fcer", u"\u00ed#ar", u"\u00fa#ar", u"eer"},
                {},
                {}};
    // (A Latin infinitive in -iere is ciere's or a compound's, which its
    // lists find: a German positionieret is no "positioniere"'s.)
    case lgLat: return {{}, {u"iere"}, {}, {}};
    }
    return {};
}

std::array<TLanguageDescription, LanguageCount> withGuesses(std::array<TLanguageDescription, LanguageCount> all)
{
    for (TLanguageDescription& d : all) {
        d.search.guess = guessSpelling(d.language);
        d.search.guess.newVerbEnds = newVerbEnds(d.language);
        d.search.guess.newVerbClass = newVerbClass(d.language);
        if (d.language == lgEng) d.search.guess.doubledInOneSyllable = u"flsz";
    }
    return all;
}

} // namespace

namespace {

// How each language writes: its letters beyond a to z, how its participles
// agree, the pronouns it writes onto a form.
TLanguageDescription withWriting(TLanguageDescription d)
{
    TSearchDescription& s = d.search;
    TAttachedPronouns& a = s.attached;
    switch (d.language) {
    case lgGer:
        s.letters = u"äöüß";
        s.hyphenatedVerbs = true;
        a.afterApostrophe = {u"s"};   // geht's, gibt's
        a.eDropsBeforeApostrophe = true;
        a.unmarkedAfter = u"t";
        break;
    case lgDut:
        s.letters = u"éèëïöü";
        s.hyphenatedVerbs = true;
        break;
    case lgEng: s.hyphenatedVerbs = true; break;
    case lgFra:
        s.letters = u"àâæçéèêëîïôœùûüÿ";
        s.hyphenatedVerbs = true;
        s.agreement = {{{3, 1}}, {{u"", {u"e", u"s", u"es"}}}, u"sx", u"\u00fb", u"u"};
        // The object pronouns of the imperative (lève-toi, allez-vous-en)
        // and the subject pronouns of the question (est-il, a-t-elle).
        a.hyphenated = {u"moi", u"toi", u"lui", u"nous", u"vous", u"leur", u"le", u"la", u"les", u"en", u"y",
                        u"je", u"tu", u"il", u"elle", u"on", u"ils", u"elles", u"ce"};
        a.hyphenLink = u"t";
        a.imperativeOnly = {u"moi", u"toi", u"lui", u"leur", u"le", u"la", u"les", u"en", u"y"};
        a.questionForms = {{u"puis-je", u"peux"}};
        break;
    case lgIta:
        s.letters = u"àèéìíîòóùú";
        s.agreement = {{{3, 1}}, {{u"o", {u"a", u"i", u"e"}}}};
        a.joined = {u"mi", u"ti", u"si", u"ci", u"vi", u"lo", u"la", u"li", u"le", u"ne", u"gli"};
        a.joinedBefore = {u"me", u"te", u"se", u"ce", u"ve", u"glie"};
        a.joinedCells = {{4, 0}, {5, 0}};   // the gerund, the imperative
        a.doublesAfterShort = true;
        break;
    case lgPor:
        s.letters = u"áâãàçéêíóôõúü";
        s.agreement = {{{3, 1}}, {{u"o", {u"a", u"os", u"as"}}}};
        a.hyphenated = {u"me", u"te", u"se", u"nos", u"vos", u"lhe", u"lhes", u"o", u"a", u"os", u"as", u"lo", u"la",
                        u"los", u"las", u"no", u"na", u"nas"};
        a.participleCells = {{3, 0}, {3, 1}};
        a.dropsBeforeLo = true;
        break;
    case lgSpa:
        s.letters = u"áéíóúüñ";
        s.agreement = {{{3, 1}}, {{u"o", {u"a", u"os", u"as"}}}};
        a.joined = {u"me", u"te", u"se", u"nos", u"os", u"lo", u"la", u"le", u"los", u"las", u"les"};
        a.joinedBefore = {u"me", u"te", u"se", u"nos", u"os"};
        a.joinedCells = {{4, 0}, {5, 0}};
        a.stressMarkMoves = true;
        break;
    case lgLat:
        // The participles and the gerundive in every gender, number and
        // case: from the nominative in -us (facturus, factus, faciendus),
        // and the present participle from its plural (amantes, euntes).
        s.agreement = {{{3, 0}, {3, 1}, {3, 2}, {4, 1}},
                       {{u"us", {u"a", u"um", u"i", u"ae", u"o", u"am", u"e", u"orum", u"arum", u"os", u"as", u"is"}},
                        {u"ntes", {u"ntis", u"nti", u"ntem", u"nte", u"ntium", u"ntibus", u"ntia"}}}};
        // -que, -ne (amatque, amatne).
        a.joined = {u"que", u"ne"};
        a.joinedToAnyWord = true;
        s.oneWordPassive = true;
        break;
    }
    return d;
}

} // namespace

const TLanguageDescription& languageDescription(TLanguage lang)
{
    static const std::array<TLanguageDescription, LanguageCount> table = withGuesses(
        {withWriting(german()),  withWriting(dutch()),      withWriting(english()), withWriting(french()),
         withWriting(italian()), withWriting(portuguese()), withWriting(spanish()), withWriting(latin())});
    return table[lang];
}

const TTenseDescription* TLanguageDescription::find(TMode mode, TTense tense) const
{
    for (const TTenseDescription& t : tenses)
        if (t.mode == mode && t.tense == tense) return &t;
    return nullptr;
}

namespace {
bool holdsCell(const std::vector<TCellRef>& cells, TMode mode, TTense tense)
{
    for (const TCellRef& c : cells)
        if (c.mode == mode && c.tense == tense) return true;
    return false;
}
} // namespace

bool TLanguageDescription::lacksPassive(TMode mode, TTense tense) const { return holdsCell(cellsWithoutPassive, mode, tense); }

bool TLanguageDescription::continuous(TMode mode, TTense tense) const { return holdsCell(continuousCells, mode, tense); }

bool TLanguageDescription::formsPassive(TMode mode, TTense tense) const
{
    const TTenseDescription* t = find(mode, tense);
    return t && t->passiveCaption && !lacksPassive(mode, tense);
}

bool TLanguageDescription::hasMood(TMode mode) const
{
    for (const TMoodDescription& m : moods)
        if (m.mode == mode) return true;
    return false;
}

bool TLanguageDescription::personalMood(TMode mode) const
{
    for (const TMoodDescription& m : moods)
        if (m.mode == mode) return m.persons;
    return false;
}

int TLanguageDescription::tenseCount(TMode mode) const
{
    int n = 0;
    for (const TTenseDescription& t : tenses)
        if (t.mode == mode) ++n;
    return n;
}

TPersonSet TLanguageDescription::personsOf(TMode mode, TTense tense) const
{
    const TTenseDescription* t = find(mode, tense);
    return t ? t->persons : AllPersons;
}

const char* TLanguageDescription::captionOf(TMode mode, TTense tense, bool uiGerman) const
{
    const TTenseDescription* t = find(mode, tense);
    if (!t) return "";
    return !uiGerman && t->captionEnglish ? t->captionEnglish : t->caption;
}
