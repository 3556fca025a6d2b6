#include "appcore/passiveslots.h"

#include "appcore/optionstore.h"
#include "appcore/settings.h"
#include "engines/langmodule.h"
#include "language/strutil.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {
// Slot n is entry n of the language's passive tense table: its cell. The
// order is that of the stored passive switches; the caption comes from the
// language's description.
struct Entry {
    TMode mode;
    TTense tense;
};

const std::array<std::vector<Entry>, LanguageCount>& slotTables()
{
    static const std::array<std::vector<Entry>, LanguageCount> tables = {{
        // German
        {{0, 0},
         {0, 1},
         {0, 2},
         {0, 4},
         {0, 5},
         {0, 6},
         {1, 0},
         {1, 1},
         {1, 4},
         {1, 2},
         {1, 3},
         {1, 5},
         {2, 0},
         {2, 1},
         {3, 0},
         {3, 1},
         {4, 0},
         {5, 0}},
        // Dutch
        {{0, 0},
         {0, 1},
         {0, 2},
         {0, 4},
         {0, 5},
         {0, 6},
         {2, 0},
         {2, 1},
         {3, 0},
         {3, 1},
         {4, 0},
         {5, 0}},
        // English
        {{0, 0},
         {0, 1},
         {0, 2},
         {0, 4},
         {0, 5},
         {0, 6},
         {6, 0},
         {6, 1},
         {6, 2},
         {6, 4},
         {6, 5},
         {6, 6},
         {2, 0},
         {2, 1},
         {2, 2},
         {2, 3},
         {3, 0},
         {3, 1},
         {4, 0},
         {5, 0}},
        // French
        {{0, 0},
         {0, 1},
         {0, 2},
         {0, 3},
         {0, 4},
         {0, 5},
         {0, 6},
         {0, 7},
         {1, 0},
         {1, 1},
         {1, 2},
         {1, 3},
         {2, 0},
         {2, 1},
         {3, 0},
         {3, 1},
         {4, 0},
         {5, 0}},
        // Italian
        {{0, 0},
         {0, 1},
         {0, 2},
         {0, 3},
         {0, 4},
         {0, 5},
         {0, 6},
         {0, 7},
         {1, 0},
         {1, 1},
         {1, 2},
         {1, 3},
         {2, 0},
         {2, 1},
         {3, 0},
         {3, 1},
         {4, 0},
         {4, 1},
         {5, 0}},
        // Portuguese
        {{0, 0},
         {0, 1},
         {0, 2},
         {0, 4},
         {0, 5},
         {0, 6},
         {1, 0},
         {1, 1},
         {1, 4},
         {1, 2},
         {1, 3},
         {1, 5},
         {2, 0},
         {2, 1},
         {3, 1},
         {4, 0},
         {4, 1},
         {5, 0}},
        // Spanish
        {{0, 0},
         {0, 1},
         {0, 2},
         {0, 3},
         {0, 4},
         {0, 5},
         {0, 6},
         {0, 7},
         {1, 0},
         {1, 1},
         {1, 2},
         {1, 3},
         {2, 0},
         {2, 1},
         {3, 0},
         {3, 1},
         {4, 0},
         {4, 1},
         {5, 0}},
        // Latin
        {{0, 0},
         {0, 1},
         {0, 2},
         {0, 4},
         {0, 5},
         {0, 6},
         {1, 0},
         {1, 1},
         {1, 2},
         {1, 3},
         {6, 0},
         {6, 1},
         {3, 0},
         {3, 1},
         {3, 2},
         {4, 0},
         {4, 1},
         {5, 0},
         {5, 1}},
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
    if (slot < 0 || slot >= int(table.size())) return QString();
    const TTenseDescription* t = languageDescription(lang).find(table[slot].mode, table[slot].tense);
    return t && t->passiveCaption ? QString::fromUtf8(t->passiveCaption) : QString();
}

bool passiveSlotFormed(TLanguage lang, int slot)
{
    const auto& table = slotTables()[lang];
    if (slot < 0 || slot >= int(table.size())) return false;
    return languageDescription(lang).formsPassive(table[slot].mode, table[slot].tense);
}

bool funcIsPassive(TMode Mode, TTense Tense)
{
    const TLanguage lang = trainingLanguage();
    if (lang < 0) return false;
    const int slot = passiveSlotOf(TLanguage(lang), Mode, Tense);
    return slot >= 0 && passiveSlots()[lang][slot];
}

namespace {

// The English particles after which a verb stays one verb with a passive
// (bring up: was brought up; look for: was looked for).
bool englishParticle(QStringView word)
{
    for (const char16_t* p : {u"after", u"away", u"back", u"down", u"for", u"in", u"off", u"on", u"out", u"over", u"up"})
        if (word == QStringView(p)) return true;
    return false;
}

// An instance of the language's engine of its own, so that asking leaves
// the last conjugation of the shared instance as it was.
TEngine& probeEngine(TLanguage lang)
{
    static std::array<std::unique_ptr<TEngine>, LanguageCount> engines;
    auto& e = engines[size_t(lang)];
    if (!e) e = makeEngine(lang);
    e->setSettings(languageEngine(lang).settings());
    return *e;
}

} // namespace

namespace {
// The verb as the list of verbs without a passive holds it: trimmed, an
// English verb without "to".
QString listedForm(TLanguage lang, const QString& verb)
{
    QString v = str::trim(verb);
    if (lang == lgEng && v.startsWith(QLatin1String("to "))) v = str::trim(v.mid(3));
    return v;
}
} // namespace

bool funcVerbListedWithoutPassive(TLanguage lang, const QString& verb)
{
    if (lang < 0 || lang >= LanguageCount) return false;
    const QStringList& headers = settingsSectionHeaders(lang);
    const int section = int(headers.indexOf(noPassiveHeader(lang)));
    return sectionList(lang, section).contains(listedForm(lang, verb));
}

bool funcVerbHasPassive(TLanguage lang, const QString& verb)
{
    if (lang < 0 || lang >= LanguageCount) return false;
    const QString v = listedForm(lang, verb);
    if (v.isEmpty()) return true;
    // The settings list what the grammar decides verb by verb: the copulas
    // and auxiliaries, the modal verbs the engine does not mark, and the
    // verbs without a direct object (schlafen, helfen, kosten; répondre).
    if (funcVerbListedWithoutPassive(lang, v)) return false;
    // A verb the engine conjugates with "be" in the active is intransitive
    // (gehen, aller, andare).
    const char* be = languageDescription(lang).auxiliaries.be;
    if (be && funcGetAuxiliary(lang, v) == QString::fromUtf8(be)) return false;
    if (!engineAvailable(lang)) return true;

    // What the engine knows of the verb: reflexive, modal, or without a
    // passive of its own (a Latin deponent, whose passive forms are its
    // active; a Latin verb without supine).
    TConjugationRequest rq;
    rq.verb = v;
    rq.voice = vcPassive;
    const TConjugation& c = probeEngine(lang).conjugate(rq);
    if (c.ok && (c.reflexive || c.modalVerb || c.lacksPassive || c.latin.deponent)) return false;

    // An expression of more than one word (Klavier spielen, prendre le petit
    // déjeuner, avere fame) has its object or complement in it already;
    // an English verb with a particle (give up) is one verb.
    const QStringList words = v.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return words.size() == 1 || (lang == lgEng && words.size() == 2 && englishParticle(words[1]));
}

QStringList verbRowOf(const std::array<QStringList, LanguageCount>& lists, int index)
{
    QStringList row;
    for (const QStringList& list : lists) row << list.value(index);
    return row;
}

bool funcRowListedWithoutPassive(TLanguage lang, const QStringList& row)
{
    return rowDecisions(lang, row).withoutPassive;
}

bool funcRowHasPassive(TLanguage lang, const QStringList& row)
{
    if (lang < 0 || lang >= LanguageCount || lang >= row.size()) return false;
    return funcVerbHasPassive(lang, row[lang]) && !funcRowListedWithoutPassive(lang, row);
}

bool funcAsksPassive(TMode Mode, TTense Tense, const QStringList& row)
{
    const TLanguage lang = trainingLanguage();
    if (lang < 0 || !funcIsPassive(Mode, Tense)) return false;
    return languageDescription(lang).formsPassive(Mode, Tense) && funcRowHasPassive(lang, row);
}
