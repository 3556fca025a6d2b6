#include "app/core/passiveslots.h"

#include "app/core/optionstore.h"

#include <vector>

namespace {
// Slot n is entry n of the language's passive tense table: its cell and
// caption (the same in both UI languages).
struct Entry {
    TMode mode;
    TTense tense;
    const char* caption;
};

const std::array<std::vector<Entry>, LanguageCount>& slotTables()
{
    static const std::array<std::vector<Entry>, LanguageCount> tables = {{
        // German
        {{0, 0, "Indikativ, Präsens"},
         {0, 1, "Indikativ, Präteritum"},
         {0, 2, "Indikativ, Futur I"},
         {0, 4, "Indikativ, Perfekt"},
         {0, 5, "Indikativ, Plusquamperfekt"},
         {0, 6, "Indikativ, Futur II"},
         {1, 0, "Konjunktiv, Konjunktiv I"},
         {1, 1, "Konjunktiv, Konjunktiv II"},
         {1, 4, "Konjunktiv, Futur I"},
         {1, 2, "Konjunktiv, Perfekt"},
         {1, 3, "Konjunktiv, Plusquamperfekt"},
         {1, 5, "Konjunktiv, Futur II"},
         {2, 0, "Konditional, Konditional I"},
         {2, 1, "Konditional, Konditional II"},
         {3, 0, "Partizip, Partizip I"},
         {3, 1, "Partizip, Partizip II"},
         {4, 0, "Gerundium"},
         {5, 0, "Imperativ"}},
        // Dutch
        {{0, 0, "Indicatief, OTT - Tegenwoordige Tijd"},
         {0, 1, "Indicatief, OVT - Verleden Tijd"},
         {0, 2, "Indicatief, OTTT - Tegenwoordige Toekomende Tijd"},
         {0, 4, "Indicatief, VTT - Tegenwoordige Tijd"},
         {0, 5, "Indicatief, VVT - Verleden Tijd"},
         {0, 6, "Indicatief, VTTT - Tegenwoordige Toekomende Tijd"},
         {2, 0, "Conditionalis, OVTT - Onvoltooid verleden toekomende tijd"},
         {2, 1, "Conditionalis, VVTT - Voltooid Verleden Toekomende Tijd"},
         {3, 0, "Onvoltooid Deelwoord"},
         {3, 1, "Voltooid Deelwoord"},
         {4, 0, "Zelfstandig Naamwoord"},
         {5, 0, "Imperatief"}},
        // English
        {{0, 0, "Indicative Simple, Present"},
         {0, 1, "Indicative Simple, Past"},
         {0, 2, "Indicative Simple, Future I"},
         {0, 4, "Indicative Simple, Present Perfect"},
         {0, 5, "Indicative Simple, Past Perfect"},
         {0, 6, "Indicative Simple, Future II"},
         {6, 0, "Indicative Continuous, Present"},
         {6, 1, "Indicative Continuous, Past"},
         {6, 2, "Indicative Continuous, Future I"},
         {6, 4, "Indicative Continuous, Present Perfect"},
         {6, 5, "Indicative Continuous, Past Perfect"},
         {6, 6, "Indicative Continuous, Future II"},
         {2, 0, "Conditional, Conditional I"},
         {2, 1, "Conditional, Conditional II"},
         {2, 2, "Conditional Continuous, Conditional I"},
         {2, 3, "Conditional Continuous, Conditional II"},
         {3, 0, "Present Participle"},
         {3, 1, "Past Participle"},
         {4, 0, "Gerund"},
         {5, 0, "Imperative"}},
        // French
        {{0, 0, "Indicatif, Présent"},
         {0, 1, "Indicatif, Imparfait"},
         {0, 2, "Indicatif, Futur Simple"},
         {0, 3, "Indicatif, Passé Simple"},
         {0, 4, "Indicatif, Passé Composé"},
         {0, 5, "Indicatif, Plus-Que-Parfait"},
         {0, 6, "Indicatif, Futur Antérieur"},
         {0, 7, "Indicatif, Passé Antérieur"},
         {1, 0, "Subjonctif, Présent"},
         {1, 1, "Subjonctif, Imparfait"},
         {1, 2, "Subjonctif, Passé"},
         {1, 3, "Subjonctif, Plus-Que-Parfait"},
         {2, 0, "Conditionnel, Présent"},
         {2, 1, "Conditionnel, Passé"},
         {3, 0, "Participe, Présent"},
         {3, 1, "Participe, Passé"},
         {4, 0, "Gérondif"},
         {5, 0, "Imperatif"}},
        // Italian
        {{0, 0, "Indicativo, Presente"},
         {0, 1, "Indicativo, Imperfetto"},
         {0, 2, "Indicativo, Futuro"},
         {0, 3, "Indicativo, Passato Remoto"},
         {0, 4, "Indicativo, Passato Prossimo"},
         {0, 5, "Indicativo, Trapassato Prossimo"},
         {0, 6, "Indicativo, Futuro Anteriore"},
         {0, 7, "Indicativo, Trapassato Remoto"},
         {1, 0, "Congiuntivo, Presente"},
         {1, 1, "Congiuntivo, Imperfetto"},
         {1, 2, "Congiuntivo, Passato"},
         {1, 3, "Congiuntivo, Trapassato"},
         {2, 0, "Condizionale, Semplice"},
         {2, 1, "Condizionale, Composto"},
         {3, 0, "Participio, Presente"},
         {3, 1, "Participio, Passato"},
         {4, 0, "Gerundio, Semplice"},
         {4, 1, "Gerundio, Composto"},
         {5, 0, "Imperativo"}},
        // Portuguese
        {{0, 0, "Indicativo, Presente"},
         {0, 1, "Indicativo, Pretérito Imperfeito"},
         {0, 2, "Indicativo, Futuro Simples"},
         {0, 4, "Indicativo, Pretérito Perfeito (Composto)"},
         {0, 5, "Indicativo, Mais-Que-Perfeito (Composto)"},
         {0, 6, "Indicativo, Futuro Composto"},
         {1, 0, "Conjuntivo, Presente"},
         {1, 1, "Conjuntivo, Pretérito Imperfeito"},
         {1, 4, "Conjuntivo, Futuro Simples"},
         {1, 2, "Conjuntivo, Pretérito Perfeito Composto"},
         {1, 3, "Conjuntivo, Mais-Que-Perfeito Composto"},
         {1, 5, "Conjuntivo, Futuro Composto"},
         {2, 0, "Condicional, Simples"},
         {2, 1, "Condicional, Composto"},
         {3, 1, "Particípio Passado"},
         {4, 0, "Gerúndio, Simples"},
         {4, 1, "Gerúndio, Composto"},
         {5, 0, "Imperativo"}},
        // Spanish
        {{0, 0, "Indicativo, Presente"},
         {0, 1, "Indicativo, Pretérito Imperfecto"},
         {0, 2, "Indicativo, Futuro Simple"},
         {0, 3, "Indicativo, Pretérito Indefinido"},
         {0, 4, "Indicativo, Pretérito Perfecto"},
         {0, 5, "Indicativo, Pluscuamperfecto"},
         {0, 6, "Indicativo, Futuro Perfecto"},
         {0, 7, "Indicativo, Pretérito Anterior"},
         {1, 0, "Conjuntivo, Presente"},
         {1, 1, "Conjuntivo, Pretérito Imperfecto"},
         {1, 2, "Conjuntivo, Pretérito Perfecto"},
         {1, 3, "Conjuntivo, Pluscuamperfecto"},
         {2, 0, "Condicional, Simple"},
         {2, 1, "Condicional, Perfecto"},
         {3, 0, "Participio Presente"},
         {3, 1, "Participio Pasado"},
         {4, 0, "Gerundio"},
         {4, 1, "Gerundio, Perfecto"},
         {5, 0, "Imperativo"}},
        // Latin
        {{0, 0, "Indikativ, Präsens"},
         {0, 1, "Indikativ, Imperfekt"},
         {0, 2, "Indikativ, Futur I"},
         {0, 4, "Indikativ, Perfekt"},
         {0, 5, "Indikativ, Plusquamperfekt"},
         {0, 6, "Indikativ, Futur II"},
         {1, 0, "Konjunktiv, Präsens"},
         {1, 1, "Konjunktiv, Imperfekt"},
         {1, 2, "Konjunktiv, Perfekt"},
         {1, 3, "Konjunktiv, Plusquamperfekt"},
         {6, 0, "Supinum I"},
         {6, 1, "Supinum II"},
         {3, 0, "Partizip Präsens"},
         {3, 1, "Partizip Futur"},
         {3, 2, "Partizip Perfekt Passiv"},
         {4, 0, "Gerundium"},
         {4, 1, "Gerundiv"},
         {5, 0, "Imperativ I"},
         {5, 1, "Imperativ II"}},
    }};
    return tables;
}
} // namespace

int passiveSlotOf(TLanguage lang, TMode mode, TTense tense)
{
    const auto& table = slotTables()[lang];
    for (int n = 0; n < int(table.size()); ++n)
        if (table[n].mode == mode && table[n].tense == tense) return n;
    return -1;
}

int passiveSlotCountOf(TLanguage lang) { return int(slotTables()[lang].size()); }

QString passiveSlotCaption(TLanguage lang, int slot)
{
    const auto& table = slotTables()[lang];
    return slot >= 0 && slot < int(table.size()) ? QString::fromUtf8(table[slot].caption) : QString();
}

bool funcIsPassive(TMode Mode, TTense Tense)
{
    const TLanguage lang = TrainingLanguage;
    if (lang < 0) return false;
    const int slot = passiveSlotOf(TLanguage(lang), Mode, Tense);
    return slot >= 0 && PassiveSlots[lang][slot];
}
