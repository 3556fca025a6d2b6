#include "app/core/tensegroups.h"

namespace {

using B = TTenseBox;

TTenseLayout german()
{
    return {"Ger",
            {{"Indikativ", 1, 0x34,
              {B{"Ind1", "Präsens", nullptr, 5, 0, 0, 0}, B{"Ind2", "Präteritum", nullptr, 4, 0, 1, 0},
               B{"Ind3", "Futur I", nullptr, 3, 0, 2, 0}, B{"Ind4", "Perfekt", nullptr, 2, 0, 4, 0},
               B{"Ind5", "Plusquamperfekt", nullptr, 1, 0, 5, 0}, B{"Ind6", "Futur II", nullptr, 0, 0, 6, 0}}},
             {"Konjunktiv", 1, 0,
              {B{"Konj1", "Konjunktiv I", nullptr, 5, 1, 0, 1}, B{"Konj2", "Konjunktiv II", nullptr, 4, 1, 1, 1},
               B{"Konj3", "Perfekt", nullptr, 3, 1, 2, 1}, B{"Konj4", "Plusquamperfekt", nullptr, 2, 1, 3, 1},
               B{"Konj5", "Futur I", nullptr, 1, 1, 4, 1}, B{"Konj6", "Futur II", nullptr, 0, 1, 5, 1}}},
             {"Konditional", 1, 0,
              {B{"Kond1", "Konditional I ", nullptr, 1, 2, 0, 2}, B{"Kond2", "Konditional II ", nullptr, 0, 2, 1, 2}}},
             {"Diverse", 1, 0,
              {B{"Div1", "Partizip I", nullptr, 3, 3, 0, 3}, B{"Div2", "Partizip II", nullptr, 2, 3, 1, 3},
               B{"Div3", "Gerundium", nullptr, 1, 4, 0, 3}, B{"Div5", "Imperativ", nullptr, 0, 5, 0, 3}}}},
            {{"Indikativ", "Indicative"}, {"Konjunktiv", "Subjunctive"}, {"Konditional", "Conditional"},
             {"Andere", "Others"}}};
}

TTenseLayout dutch()
{
    return {"Dut",
            {{"Indicatief", 1, 0x34,
              {B{"Ind1", "OTT (Tegenwoordige tijd)", nullptr, 5, 0, 0, 0},
               B{"Ind2", "OVT (Verleden tijd)", nullptr, 4, 0, 1, 0},
               B{"Ind3", "OTTT (Tegenwoordige toekomende tijd)", nullptr, 3, 0, 2, 0},
               B{"Ind4", "VTT (Tegenwoordige tijd)", nullptr, 2, 0, 4, 1},
               B{"Ind5", "VVT (Verleden tijd)", nullptr, 1, 0, 5, 1},
               B{"Ind6", "VTTT (Tegenwoordige toekomende tijd)", nullptr, 0, 0, 6, 1}}},
             {"Conditionalis", 1, 0,
              {B{"Cond1", "OVTT (Onvoltooid verleden toekomende tijd)", nullptr, 1, 2, 0, 2},
               B{"Cond2", "VVTT (Voltooid verleden toekomende tijd)", nullptr, 0, 2, 1, 2}}},
             {"Diverse", 1, 0,
              {B{"Div1", "Onvoltooid deelwoord", nullptr, 3, 3, 0, 3}, B{"Div2", "Voltooid deelwoord", nullptr, 2, 3, 1, 3},
               B{"Div3", "Zelfstandig naamwoord ", nullptr, 1, 4, 0, 3}, B{"Div5", "Imperatief", nullptr, 0, 5, 0, 3}}}},
            {{"Indicatief (Onvoltooid tijden)", "Indicatief (Onvoltooid tijden)"},
             {"Indicatief (Voltooid tijden)", "Indicatief (Voltooid tijden)"},
             {"Conditionalis", "Conditionalis"},
             {"Andere", "Others"}}};
}

TTenseLayout english()
{
    return {"Eng",
            {{"Indicative_Simple", 1, 0x34,
              {B{"Ind1", "Present", nullptr, 5, 0, 0, 0}, B{"Ind2", "Past", nullptr, 4, 0, 1, 0},
               B{"Ind3", "Future I", nullptr, 3, 0, 2, 0}, B{"Ind4", "Present Perfect", nullptr, 2, 0, 4, 0},
               B{"Ind5", "Past Perfect", nullptr, 1, 0, 5, 0}, B{"Ind6", "Future II", nullptr, 0, 0, 6, 0}}},
             {"Conditional", 1, 0,
              {B{"Cond1", "Conditional I ", nullptr, 3, 2, 0, 2}, B{"Cond2", "Conditional II (past)", nullptr, 2, 2, 1, 2},
               B{"Cond3", "Conditional I Continuous", nullptr, 1, 2, 2, 2},
               B{"Cond4", "Conditional II Continuous (past)", nullptr, 0, 2, 3, 2}}},
             {"Diverse", 1, 0,
              {B{"Div1", "Present Participle", nullptr, 3, 3, 0, 3}, B{"Div2", "Past Participle", nullptr, 2, 3, 1, 3},
               B{"Div3", "Gerund ( = Present Participle)", nullptr, 1, 4, 0, 3},
               B{"Div5", "Imperative", nullptr, 0, 5, 0, 3}}},
             {"Indicative_Continuous", 1, 0,
              {B{"Cont1", "Present Continuous", nullptr, 5, 6, 0, 1}, B{"Cont2", "Past Continuous", nullptr, 4, 6, 1, 1},
               B{"Cont3", "Future I Continuous", nullptr, 3, 6, 2, 1},
               B{"Cont4", "Present Perfect Cont.", nullptr, 2, 6, 4, 1},
               B{"Cont5", "Past Perfect Cont.", nullptr, 1, 6, 5, 1},
               B{"Cont6", "Future II Continuous", nullptr, 0, 6, 6, 1}}}},
            {{"Indicative (simple forms) ", "Indicative (simple forms) "},
             {"Indicative (continuous forms)", "Indicative (continuous forms)"},
             {"Conditional", "Conditional"},
             {"Andere", "Others"}}};
}

TTenseLayout french()
{
    return {"Fra",
            {{"Indicatif", 1, 0xC8,
              {B{"Ind1", "Présent", nullptr, 7, 0, 0, 0},
               B{"Ind2", "Imparfait", nullptr, 6, 0, 1, 0},
               B{"Ind3", "Futur Simple", nullptr, 5, 0, 2, 0},
               B{"Ind4", "Passé Simple", nullptr, 4, 0, 3, 0},
               B{"Ind5", "Passé Composé", nullptr, 3, 0, 4, 0},
               B{"Ind6", "Plus-Que-Parfait", nullptr, 2, 0, 5, 0},
               B{"Ind7", "Futur Antérieur", nullptr, 1, 0, 6, 0},
               B{"Ind8", "Passé Antérieur", nullptr, 0, 0, 7, 0}}},
             {"Subjonctif", 1, 0x0,
              {B{"Sub1", "Présent", nullptr, 3, 1, 0, 1},
               B{"Sub2", "Imparfait", nullptr, 2, 1, 1, 1},
               B{"Sub3", "Passé", nullptr, 1, 1, 2, 1},
               B{"Sub4", "Plus-Que-Parfait", nullptr, 0, 1, 3, 1}}},
             {"Conditionnel", 1, 0x0,
              {B{"Cond1", "Présent", nullptr, 1, 2, 0, 2},
               B{"Cond2", "Passé", nullptr, 0, 2, 1, 2}}},
             {"Diverse", 1, 0x0,
              {B{"Div1", "Participe Présent", nullptr, 3, 3, 0, 3},
               B{"Div2", "Participe Passé", nullptr, 2, 3, 1, 3},
               B{"Div3", "Gérondif", nullptr, 1, 4, 0, 3},
               B{"Div5", "Imperatif", nullptr, 0, 5, 0, 3}}}},
            {{"Indicatif", "Indicatif"}, {"Subjonctif", "Subjonctif"}, {"Conditionnel", "Conditionnel"}, {"Andere", "Others"}}};
}

TTenseLayout italian()
{
    return {"Ita",
            {{"Indicativo", 1, 0xC8,
              {B{"Ind1", "Presente", nullptr, 7, 0, 0, 0},
               B{"Ind2", "Imperfetto", nullptr, 6, 0, 1, 0},
               B{"Ind3", "Futuro", nullptr, 5, 0, 2, 0},
               B{"Ind4", "Passato Remoto", nullptr, 4, 0, 3, 0},
               B{"Ind5", "Passato Prossimo", nullptr, 3, 0, 4, 0},
               B{"Ind6", "Trapassato Prossimo", nullptr, 2, 0, 5, 0},
               B{"Ind7", "Futuro Anteriore", nullptr, 1, 0, 6, 0},
               B{"Ind8", "Trapassato Remoto", nullptr, 0, 0, 7, 0}}},
             {"Congiuntivo", 1, 0x0,
              {B{"Con1", "Presente", nullptr, 3, 1, 0, 1},
               B{"Con2", "Imperfetto", nullptr, 2, 1, 1, 1},
               B{"Con3", "Passato", nullptr, 1, 1, 2, 1},
               B{"Con4", "Trapassato", nullptr, 0, 1, 3, 1}}},
             {"Condizionale", 1, 0x0,
              {B{"Cond1", "Semplice", nullptr, 1, 2, 0, 2},
               B{"Cond2", "Composto", nullptr, 0, 2, 1, 2}}},
             {"Diverse", 1, 0x0,
              {B{"Div1", "Participio Presente", nullptr, 4, 3, 0, 3},
               B{"Div2", "Participio Passato", nullptr, 3, 3, 1, 3},
               B{"Div3", "Gerundio Semplice", nullptr, 2, 4, 0, 3},
               B{"Div4", "Gerundio Composto", nullptr, 1, 4, 1, 3},
               B{"Div5", "Imperativo", nullptr, 0, 5, 0, 3}}}},
            {{"Indicativo", "Indicativo"}, {"Congiuntivo", "Congiuntivo"}, {"Condizionale", "Condizionale"}, {"Andere", "Others"}}};
}

TTenseLayout portuguese()
{
    return {"Por",
            {{"Indicativo", 1, 0x34,
              {B{"Ind1", "Presente", nullptr, 5, 0, 0, 0},
               B{"Ind2", "Pretérito Imperfeito", nullptr, 4, 0, 1, 0},
               B{"Ind3", "Futuro Simples", nullptr, 3, 0, 2, 0},
               B{"Ind41", "Pret. Perfeito", nullptr, 2, 0, 4, 0, "Ind42", "Pret. Perfeito Comp.", "PretPerf"},
               B{"Ind51", "Mais-Que-Perf.", nullptr, 1, 0, 5, 0, "Ind52", "Mais-Que-Perf. Comp.", "MaisQuePerf"},
               B{"Ind6", "Futuro Composto", nullptr, 0, 0, 6, 0}}},
             {"Conjuntivo", 1, 0x0,
              {B{"Con1", "Presente", nullptr, 5, 1, 0, 1},
               B{"Con2", "Pretérito Imperfeito", nullptr, 4, 1, 1, 1},
               B{"Con3", "Pret. Perfeito Comp.", nullptr, 3, 1, 2, 1},
               B{"Con4", "Mais-Que-Perf. Comp.", nullptr, 2, 1, 3, 1},
               B{"Con5", "Futuro Simples", nullptr, 1, 1, 4, 1},
               B{"Con6", "Futuro Composto", nullptr, 0, 1, 5, 1}}},
             {"Condicional", 1, 0x0,
              {B{"Cond1", "Simples", nullptr, 1, 2, 0, 2},
               B{"Cond2", "Composto", nullptr, 0, 2, 1, 2}}},
             {"Diverse", 1, 0x0,
              {B{"Div2", "Particípio Passado", nullptr, 3, 3, 1, 3},
               B{"Div3", "Gerúndio Simples", nullptr, 2, 4, 0, 3},
               B{"Div4", "Gerúndio Composto", nullptr, 1, 4, 1, 3},
               B{"Div5", "Imperativo", nullptr, 0, 5, 0, 3}}}},
            {{"Indicativo", "Indicativo"}, {"Conjuntivo", "Conjuntivo"}, {"Condicional", "Condicional"}, {"Andere", "Others"}}};
}

TTenseLayout spanish()
{
    return {"Spa",
            {{"Indicativo", 1, 0xC8,
              {B{"Ind1", "Presente", nullptr, 7, 0, 0, 0},
               B{"Ind2", "Pretérito Imperfecto", nullptr, 6, 0, 1, 0},
               B{"Ind3", "Futuro Simple", nullptr, 5, 0, 2, 0},
               B{"Ind4", "Pretérito Indefinido", nullptr, 4, 0, 3, 0},
               B{"Ind5", "Pretérito Perfecto", nullptr, 3, 0, 4, 0},
               B{"Ind6", "Pluscuamperfecto", nullptr, 2, 0, 5, 0},
               B{"Ind7", "Futuro Perfecto", nullptr, 1, 0, 6, 0},
               B{"Ind8", "Pretérito Anterior", nullptr, 0, 0, 7, 0}}},
             {"Subjuntivo", 1, 0x0,
              {B{"Sub1", "Presente", nullptr, 3, 1, 0, 1},
               B{"Sub2", "Pretérito Imperfecto", nullptr, 2, 1, 1, 1},
               B{"Sub3", "Pretérito Perfecto", nullptr, 1, 1, 2, 1},
               B{"Sub4", "Pluscuamperfecto", nullptr, 0, 1, 3, 1}}},
             {"Condicional", 1, 0x0,
              {B{"Cond1", "Simple", nullptr, 1, 2, 0, 2},
               B{"Cond2", "Perfecto", nullptr, 0, 2, 1, 2}}},
             {"Diverse", 1, 0x0,
              {B{"Div1", "Participio Presente", nullptr, 4, 3, 0, 3},
               B{"Div2", "Participio Pasado", nullptr, 3, 3, 1, 3},
               B{"Div3", "Gerundio", nullptr, 2, 4, 0, 3},
               B{"Div4", "Gerundio Perfecto", nullptr, 1, 4, 1, 3},
               B{"Div5", "Imperativo", nullptr, 0, 5, 0, 3}}}},
            {{"Indicativo", "Indicativo"}, {"Subjuntivo", "Subjuntivo"}, {"Condicional", "Condicional"}, {"Andere", "Others"}}};
}

TTenseLayout latin()
{
    return {"Lat",
            {{"Indikativ", 1, 0x34,
              {B{"Ind1", "Präsens", "Present", 5, 0, 0, 0},
               B{"Ind2", "Imperfekt", "Imperfect", 4, 0, 1, 0},
               B{"Ind3", "Futur I", "Future I", 3, 0, 2, 0},
               B{"Ind4", "Perfekt", "Perfect", 2, 0, 4, 0},
               B{"Ind5", "Plusquamperfekt", "Pluperfect", 1, 0, 5, 0},
               B{"Ind6", "Futur II", "Future II", 0, 0, 6, 0}}},
             {"Konjunktiv", 1, 0x0,
              {B{"Sub1", "Präsens", "Present", 3, 1, 0, 1},
               B{"Sub2", "Imperfekt", "Imperfect", 2, 1, 1, 1},
               B{"Sub3", "Perfekt", "Perfect", 1, 1, 2, 1},
               B{"Sub4", "Plusquamperfekt", "Pluperfect", 0, 1, 3, 1}}},
             {"Diverse", 2, 0x0,
              {B{"Div1", "Supinum I", "Supine I", 8, 6, 0, 2},
               B{"Div2", "Supinum II", "Supine II", 7, 6, 1, 2},
               B{"Div3", "Partizip Präsens", "Present Participle", 6, 3, 0, 2},
               B{"Div4", "Partizip Futur", "Future Participle", 5, 3, 1, 2},
               B{"Div5", "Partizip Perfekt Passiv", "Perfect Passive Participle", 4, 3, 2, 2},
               B{"Div6", "Gerundium", "Gerund", 3, 4, 0, 2},
               B{"Div7", "Gerundiv", "Gerundive", 2, 4, 1, 2},
               B{"Div8", "Imperativ I", "Imperative I", 1, 5, 0, 2},
               B{"Div9", "Imperativ II", "Imperative II", 0, 5, 1, 2}}}},
            {{"Indikativ", "Indicative"}, {"Konjunktiv", "Subjunctive"}, {"Andere", "Others"}}};
}

} // namespace

const TTenseLayout& tenseLayout(TLanguage lang)
{
    static const std::array<TTenseLayout, LanguageCount> layouts = {german(),  dutch(),      english(), french(),
                                                                    italian(), portuguese(), spanish(), latin()};
    return layouts[lang];
}

uint32_t packTenseGroup(const TTenseGroup& group, const TTenseCells& cells)
{
    uint32_t bits = 0;
    for (const TTenseBox& b : group.boxes)
        if (cells[b.mode][b.tense]) bits |= 1u << b.bit;
    return bits;
}

void unpackTenseGroup(const TTenseGroup& group, uint32_t bits, TTenseCells& cells)
{
    for (const TTenseBox& b : group.boxes) cells[b.mode][b.tense] = ((bits >> b.bit) & 1u) != 0;
}

uint8_t packPersons(const std::array<bool, PersonCount>& persons)
{
    uint8_t bits = 0;
    for (int p = 0; p < PersonCount; ++p)
        if (persons[p]) bits |= uint8_t(1u << (5 - p));
    return bits;
}

std::array<bool, PersonCount> unpackPersons(uint32_t bits)
{
    std::array<bool, PersonCount> persons{};
    for (int p = 0; p < PersonCount; ++p) persons[p] = ((bits >> (5 - p)) & 1u) != 0;
    return persons;
}

const char* personBoxSuffix(TPerson p)
{
    static const char* const suffixes[PersonCount] = {"Sing1", "Sing2", "Sing3", "Plur1", "Plur2", "Plur3"};
    return suffixes[p];
}

QString personCaption(TLanguage lang, TPerson p)
{
    static const char* const numbers[PersonCount] = {" I", " II", " III", " I", " II", " III"};
    const bool singular = p < 3;
    QString word;
    if (lang == lgFra) word = singular ? QStringLiteral("Singulier") : QStringLiteral("Pluriel");
    else if (lang == lgIta) word = singular ? QStringLiteral("Singulare") : QStringLiteral("Plurale");
    else word = singular ? QStringLiteral("Singular") : QStringLiteral("Plural");
    return word + QLatin1String(numbers[p]);
}

QString tenseControlName(TLanguage lang, const char* suffix)
{
    return QStringLiteral("CB") + QLatin1String(tenseLayout(lang).code) + QLatin1String(suffix);
}

std::vector<QString> tenseBoxNames(TLanguage lang)
{
    std::vector<QString> names;
    for (const TTenseGroup& g : tenseLayout(lang).groups)
        for (const TTenseBox& b : g.boxes) {
            names.push_back(tenseControlName(lang, b.box));
            if (b.pairBox) names.push_back(tenseControlName(lang, b.pairBox));
        }
    return names;
}

int tenseCellCount(TLanguage lang)
{
    int n = 0;
    for (const TTenseGroup& g : tenseLayout(lang).groups) n += int(g.boxes.size());
    return n;
}
