// Portuguese engine: the engine class, captions and model lists, the settings
// sections with their look-up indexes, the accessors read after a
// conjugation, the help contexts and the descriptor.
#include "engines/portuguese.h"

#include "language/strutil.h"
#include "language/uitexts.h"
#include "engines/kit_results.h"
#include "engines/langmodule.h"
#include "engines/settingsfile.h"

#include <QHash>

TPortugueseData& portugueseData()
{
    static TPortugueseData data;
    return data;
}


// ---- Captions and model lists ------------------------------------------------

void procInitTablesPor()
{
    // The captions are Portuguese in both user-interface languages.
    kit::writeCaptions({"Indicativo", "Conjuntivo", "Condicional"},
                       {{0, 0, "Presente"},
                        {0, 1, "Pretérito Imperfeito"},
                        {0, 2, "Futuro Simples"},
                        {0, 4, "Pret. Perfeito"},
                        {0, 5, "Pret. Mais-Que-Perf."},
                        {0, 6, "Futuro Composto"},
                        {1, 0, "Presente"},
                        {1, 1, "Pretérito Imperfeito"},
                        {1, 2, "Pret. Perfeito Composto"},
                        {1, 3, "Pret. Mais-Que-Perf. Comp."},
                        {1, 4, "Futuro Simples"},
                        {1, 5, "Futuro Composto"},
                        {2, 0, "Simples"},
                        {2, 1, "Composto"},
                        {3, 0, "Particípio"},
                        {3, 1, "Particípio Passado"},
                        {4, 0, "Gerúndio Simples"},
                        {4, 1, "Gerúndio Composto"},
                        {5, 0, "Imperativo"}},
                       {"Singular I", "Singular II", "Singular III", "Plural I", "Plural II", "Plural III"});

    static const char* const verbs[ModelVerbCountPor] = {
        "abrir", "caber", "cobrir", "crer",   "dar",    "escrever", "estar",  "extorquir", "frigir",
        "haver", "ir",    "medir",  "ouvir",  "parar",  "perder",   "poder",  "polir",
        "querer", "requerer", "rir", "saber", "ser",    "sorrir",   "sortir", "trazer"};
    static const char* const endings[ModelEndingCountPor] = {
        "arguir", "erguer", "fazer", "izer", "pedir", "por", "pôr", "prazer", "uzir", "valer", "azer",
        "guar",   "quar",   "guir",  "ozer", "air",   "car", "çar", "cer",    "cir",  "ear",   "gar",
        "ger",    "gir",    "iar",   "ler",  "oer",   "ter", "uar", "uir",    "ver",  "vir"};
    for (int i = 0; i < ModelVerbCountPor; ++i) portugueseData().modelVerbs[i] = QString::fromUtf8(verbs[i]);
    for (int i = 0; i < ModelEndingCountPor; ++i) portugueseData().modelEndings[i] = QString::fromUtf8(endings[i]);
}

// ---- Settings ------------------------------------------------------------------

namespace porindex {
namespace {
kit::IndexedSections<kit::SectionSets>& indexed()
{
    static kit::IndexedSections<kit::SectionSets> index(portugueseData().sectionLists, SectionCountPor, &kit::SectionSets::build);
    return index;
}
} // namespace

bool listed(TSectionPor section, const QString& infinitive)
{
    // The lists may have been replaced by an editor or an import since the
    // last load; the index follows them.
    return indexed().current()[section].contains(infinitive);
}
} // namespace porindex

void procLoadSettingsPor()
{
    kit::loadSectionLists(lgPor, portugueseData().sectionLists, portugueseData().sectionCounts.data(), SectionCountPor);
}

// ---- Accessors ------------------------------------------------------------------

namespace {
// Slot of (mode, tense) for the moods 0 to 2 and the imperative; -1 where the
// cell has no form.
int slotOf(const TEngineSettings& settings, TMode mode, TTense tense)
{
    switch (mode) {
    case 0:
        switch (tense) {
        case 0: return spPresente;
        case 1: return spImperfeito;
        case 2: return spFuturo;
        case 4: return settings.pretPerfPor ? spPerfeito : spPerfeitoComp;
        case 5: return settings.maisQuePerfPor ? spMaisQuePerfeito : spMaisQuePerfComp;
        case 6: return spFuturoComp;
        default: return -1;
        }
    case 1: {
        static constexpr int map[6] = {spConjPresente, spConjImperfeito, spConjPerfeito,
                                       spConjMaisQuePerf, spConjFuturo, spConjFuturoComp};
        return tense >= 0 && tense < 6 ? map[tense] : -1;
    }
    case 2:
        return tense == 0 ? spCondicional : tense == 1 ? spCondicionalComp : -1;
    case 5:
        return tense == 0 ? spImperativo : -1;
    default:
        return -1;
    }
}
} // namespace

QString funcGetFormPor(const TPortugueseEngine& e, TMode Mode, TTense Tense, TPerson Person)
{
    if (Person < 0 || Person >= PersonCount) return QString();
    const QString* form = nullptr;
    if (Mode == 3 && Tense == 1) form = &e.pastParticiple;
    else if (Mode == 4 && Tense == 0) form = Person >= 3 ? &e.gerundPlural : &e.gerund;
    else if (Mode == 4 && Tense == 1) form = Person >= 3 ? &e.compoundGerundPlural : &e.compoundGerund;
    else {
        const int slot = slotOf(e.settings(), Mode, Tense);
        if (slot < 0) return QString();
        form = &e.forms[slot][Person];
    }
    // The gerund of a reflexive verb is kept with -se; the row of another
    // person takes that person's pronoun (sentando-me, tendo-nos sentado),
    // você and vocês the third person's.
    const bool voce = (Person == 1 && e.settings().sameSingularPor) || (Person == 4 && e.settings().samePluralPor);
    if (Mode == 4 && e.reflexive && Person != 2 && Person != 5 && !voce)
        return kit::withOwnEnclitic(kit::expandDoubleForm(*form), QString(QLatin1Char('-') + e.reflexivePronouns[2]),
                                    QString(QLatin1Char('-') + e.reflexivePronouns[Person]));
    return kit::expandDoubleForm(*form);
}

QString funcGetPronounPor(const TEngineSettings& settings, const QString&, TMode Mode, TPerson Person, bool Masculine)
{
    static const kit::TSubjectPronouns tuVos{{{u"(eu) ", u"(tu) ", u"(ele) ", u"(nós) ", u"(vós) ", u"(eles) "}},
                                             {{nullptr, nullptr, u"(ela) ", nullptr, nullptr, u"(elas) "}}};
    static const kit::TSubjectPronouns voce{{{u"(eu) ", u"(você) ", u"(ele) ", u"(nós) ", u"(vocês) ", u"(eles) "}},
                                            {{nullptr, nullptr, u"(ela) ", nullptr, nullptr, u"(elas) "}}};
    // você and vocês stand for tu and vós when the options say so.
    const bool useVoce = (Person == 1 && settings.sameSingularPor) || (Person == 4 && settings.samePluralPor);
    return kit::subjectPronoun(useVoce ? voce : tuVos, Mode, Person, Masculine);
}

QString funcGetSpecialsPor(const QString& Model, const QString& Verb)
{
    if (Model == Verb) return str::trim(uiTexts().IrregularVerb);
    if (Model != QLatin1String("-")) return str::trim(Model);
    return QStringLiteral("-");
}

// ---- Verb-table help contexts ------------------------------------------------

int funcGetHelpContextPor(const QString& TopicName)
{
    static const kit::HelpContexts contexts = [] {
        kit::HelpContexts map("IDH_por_");
        map.add("common_reflx_example", 1008);
        map.add("common_pass_example", 1010);
        static const char* const pages[] = {
            "ar",       "er",     "ir",       "araccent", "iraccent", "eir1",   "eir2",     "irou",
            "iruo",     "air",    "azer",     "car1",     "car2",     "cercir", "ear",      "gar",
            "gergir",   "guarquar", "guir",   "iar",      "izer",     "oer",    "uar",      "uir",
            "ozer",     "uzir",   "abrir",    "arguir",   "caber",    "crer",   "dar",      "erguer",
            "escrever", "estar",  "extorquir", "fazer",   "haver",    "ir2",    "ler",      "medir",
            "ouvir",    "parar",  "pedir",    "perder",   "poder",    "polir",  "por",      "prazer",
            "querer",   "requerer", "rir",    "saber",    "ser",      "sorrir", "sortir",   "ter",
            "trazer",   "valer",  "ver",      "vir",      "frigir"};
        map.addRange(pages, 2001);
        return map;
    }();
    return contexts.value(TopicName);
}

// ---- Descriptor ------------------------------------------------------------------

void writeResultFieldsPor(const TPortugueseEngine& e, TConjugation& r)
{
    // Copied into the result's own buffers: the engine's strings stay
    // unshared and are rewritten in place by its next conjugation.
    r.forms = e.forms;
    r.reflexive = e.reflexive;
    for (int p = 0; p < PersonCount; ++p) kit::set(r.reflexivePronouns[p], {e.reflexivePronouns[p]});
    kit::set(r.pastParticiple, {e.pastParticiple});
    kit::set(r.gerund, {e.gerund});
    kit::set(r.compoundGerund, {e.compoundGerund});
}

// ---- The engine -------------------------------------------------------------------

TPortugueseEngine::TPortugueseEngine() : TEngine(lgPor) { out.language = lgPor; }

const TConjugation& TPortugueseEngine::conjugate(const TConjugationRequest& request)
{
    return kit::conjugateInto(*this, out, request, funcConjugatePor, writeResultFieldsPor);
}

QString TPortugueseEngine::form(TMode mode, TTense tense, TPerson person) const
{
    return funcGetFormPor(*this, mode, tense, person);
}

QString TPortugueseEngine::specials(const QString& verb) const { return funcGetSpecialsPor(out.irregularModel, verb); }

QString TPortugueseEngine::patternPage(const TTopicFacts& facts) const { return funcPatternPagePor(facts); }

const TLanguageModule& portugueseModule()
{
    static const TLanguageModule m = [] {
        TLanguageModule d;
        d.language = lgPor;
        d.conjugates = true;
        d.builtInLists = {{portugueseData().modelVerbs.data(), int(portugueseData().modelVerbs.size())}, {portugueseData().modelEndings.data(), int(portugueseData().modelEndings.size())}};
        d.sectionHeaders = {QStringLiteral("[AR_ACCENT]"), QStringLiteral("[IR_ACCENT]"), QStringLiteral("[IAR]"),
                            QStringLiteral("[E_IR_1]"),    QStringLiteral("[E_IR_2]"),    QStringLiteral("[IR_UO]"),
                            QStringLiteral("[TER]"),       QStringLiteral("[UAR]"),       QStringLiteral("[VER]"),
                            QStringLiteral("[VIR]"),       QStringLiteral("[IR_DEFECTIVE]")};
        addLaterSections(d);
        d.sections = &portugueseData().sectionLists;
        d.initTables = &procInitTablesPor;
        d.loadSettings = &procLoadSettingsPor;
        d.makeEngine = [] { return std::unique_ptr<TEngine>(new TPortugueseEngine); };
        d.getPronoun = &funcGetPronounPor;
        d.getHelpContext = &funcGetHelpContextPor;
        d.options.persPron = true;
        d.options.persPronTwoWords = true;
        d.options.checkSymbols = true;
        d.options.rootSwitches = {{"SameSingularPor", &TEngineSettings::sameSingularPor, false},
                                  {"SamePluralPor", &TEngineSettings::samePluralPor, true}};
        d.options.languageSwitches = {{"PretPerf", &TEngineSettings::pretPerfPor, false},
                                      {"MaisQuePerf", &TEngineSettings::maisQuePerfPor, false}};
        return d;
    }();
    return m;
}
