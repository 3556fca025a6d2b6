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

bool funcIsPassive(TMode Mode, TTense Tense)
{
    const TLanguage lang = trainingLanguage();
    if (lang < 0) return false;
    const int slot = passiveSlotOf(TLanguage(lang), Mode, Tense);
    return slot >= 0 && passiveSlots()[lang][slot];
}

namespace {

// Verbs that no person can be the object of, per language (in the order of
// TLanguage): intransitive verbs that take the language's "have" in the
// perfect (schlafen, dormire), and in the languages without that sign the
// intransitive verbs of motion and change too (go, ir). Only verbs that are
// intransitive in every use are listed; a verb with a transitive use keeps
// its passive.
const std::array<std::vector<const char*>, LanguageCount>& intransitiveVerbs()
{
    static const std::array<std::vector<const char*>, LanguageCount> lists = {{
        {"arbeiten", "bellen", "beten", "bluten", "blühen", "existieren", "gähnen", "gehören", "husten", "lachen",
         "leben", "leuchten", "liegen", "lächeln", "niesen", "scheinen", "schlafen", "schwitzen", "sitzen", "stehen",
         "träumen", "warten", "weinen", "wohnen", "zittern", "zögern"},
        {"aarzelen", "behoren", "bestaan", "blaffen", "bloeden", "bloeien", "dromen", "geeuwen", "glimlachen", "hoesten",
         "huilen", "lachen", "leven", "liggen", "lijken", "niezen", "schijnen", "slapen", "staan", "trillen",
         "wachten", "werken", "wonen", "zitten", "zweten"},
        {"apologise", "apologize", "appear", "arise", "arrive", "bark", "belong", "bleed", "bloom", "chat",
         "come", "complain", "cough", "crawl", "cry", "cycle", "die", "disappear", "dream", "exist",
         "fall", "go", "happen", "hesitate", "hike", "kneel", "laugh", "lie", "live", "perish",
         "quarrel", "rest", "rise", "seem", "sit", "ski", "sleep", "smile", "sneeze", "stay",
         "stumble", "succeed", "sweat", "travel", "tremble", "wait", "work", "yawn"},
        {"aboyer", "appartenir", "bavarder", "briller", "bâiller", "dormir", "exister", "fleurir", "grandir", "hésiter",
         "nager", "pleurer", "périr", "ramper", "rire", "rêver", "sembler", "skier", "sourire", "tousser",
         "transpirer", "travailler", "trembler", "trébucher", "voyager", "éternuer", "saigner"},
        {"abbaiare", "brillare", "camminare", "chiacchierare", "dormire", "esitare", "inciampare", "lavorare", "litigare",
         "nuotare", "piangere", "ridere", "sanguinare", "sbadigliare", "sciare", "sognare", "sorridere", "starnutire",
         "strisciare", "sudare", "tossire", "tremare", "veleggiare", "viaggiare"},
        {"acontecer", "andar", "aparecer", "bocejar", "brigar", "brilhar", "cair", "chegar", "chorar", "conversar",
         "crescer", "descansar", "desaparecer", "dormir", "espirrar", "esquiar", "existir", "florescer", "hesitar", "ir",
         "ladrar", "morar", "morrer", "nadar", "parecer", "perecer", "pertencer", "rastejar", "rir", "sangrar",
         "sonhar", "sorrir", "suar", "surgir", "tossir", "trabalhar", "tremer", "tropeçar", "velejar", "viajar",
         "vir", "viver", "voar"},
        {"aparecer", "bostezar", "brillar", "caer", "charlar", "crecer", "descansar", "desaparecer", "dormir", "esquiar",
         "estornudar", "existir", "florecer", "ir", "ladrar", "llegar", "llorar", "morir", "nadar", "ocurrir",
         "parecer", "perecer", "pertenecer", "reír", "reñir", "sangrar", "sonreír", "soñar", "sudar", "surgir",
         "temblar", "toser", "trabajar", "tropezar", "vacilar", "venir", "viajar", "vivir", "volar"},
        {"ambulare", "cadere", "crescere", "currere", "dormire", "exsistere", "flere", "florere", "haesitare", "laborare",
         "latrare", "manere", "natare", "oscitare", "perire", "pertinere", "ridere", "sedere", "stare", "sternuere",
         "sudare", "tremere", "tussire", "venire"},
    }};
    return lists;
}

// The modal verbs of the languages whose engine does not mark them itself
// (German and Dutch do).
const std::array<std::vector<const char*>, LanguageCount>& modalVerbs()
{
    static const std::array<std::vector<const char*>, LanguageCount> lists = {{
        {},
        {},
        {"can", "may", "must", "ought", "shall", "will"},
        {"devoir", "pouvoir", "vouloir"},
        {"dovere", "potere", "volere"},
        {"dever", "poder"},
        {"deber", "poder", "soler"},
        {"posse", "velle", "nolle", "malle"},
    }};
    return lists;
}

bool listed(const std::vector<const char*>& list, const QString& verb)
{
    return std::any_of(list.begin(), list.end(), [&verb](const char* v) { return verb == QString::fromUtf8(v); });
}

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

bool funcVerbHasPassive(TLanguage lang, const QString& verb)
{
    // Per language (in the order of TLanguage): the copulas, the passive
    // auxiliary and the perfect auxiliary, which no passive is asked of.
    static const std::array<std::vector<const char*>, LanguageCount> noPassive = {{
        {"sein", "werden", "haben"},
        {"zijn", "worden", "hebben"},
        {"be", "to be", "have", "to have"},
        {"être", "avoir"},
        {"essere", "avere"},
        {"ser", "estar", "haver", "ter"},
        {"ser", "estar", "haber"},
        {"esse"},
    }};
    if (lang < 0 || lang >= LanguageCount) return false;
    QString v = str::trim(verb);
    if (listed(noPassive[lang], v)) return false;
    const char* be = languageDescription(lang).auxiliaries.be;
    if (be && funcGetAuxiliary(lang, v) == QString::fromUtf8(be)) return false;
    if (!engineAvailable(lang)) return true;

    // What the engine knows of the verb: reflexive, modal, or without a
    // passive of its own (Latin deponents).
    TConjugationRequest rq;
    rq.verb = v;
    rq.voice = vcPassive;
    const TConjugation& c = probeEngine(lang).conjugate(rq);
    if (c.ok && (c.reflexive || c.modalVerb || c.lacksPassive)) return false;

    // An expression of more than one word (Klavier spielen, prendre le petit
    // déjeuner, avere fame) has its object or complement in it already;
    // an English verb with a particle (give up) is one verb.
    if (lang == lgEng && v.startsWith(QLatin1String("to "))) v = str::trim(v.mid(3));
    const QStringList words = v.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() > 1 && !(lang == lgEng && words.size() == 2 && englishParticle(words[1]))) return false;
    if (words.isEmpty()) return true;
    return !listed(modalVerbs()[lang], words[0]) && !listed(intransitiveVerbs()[lang], words[0]);
}

bool funcVerbsHavePassive(TLanguage training, const QString& trainingVerb, TLanguage mother, const QString& motherVerb)
{
    if (!funcVerbHasPassive(training, trainingVerb)) return false;
    return mother < 0 || mother >= LanguageCount || mother == training || funcVerbHasPassive(mother, motherVerb);
}
