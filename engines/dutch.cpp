// Dutch engine: settings, captions and model-verb names, the settings
// sections with their look-up indexes, the accessors read after a
// conjugation, the help contexts and the descriptor.
#include "engines/dutch.h"

#include "language/uitexts.h"
#include "engines/dutch_index.h"
#include "engines/langmodule.h"
#include "engines/settingsfile.h"

#include <QHash>

TDutchData& dutchData()
{
    static TDutchData data;
    return data;
}

// ---- Captions and model verbs ------------------------------------------------

void procInitTablesDut()
{
    if (uiGerman()) {
        kit::writeCaptions(
            {"Indicatief", nullptr, "Conditionalis", nullptr, nullptr, nullptr},
            {{0, 0, "OTT (Onvoltooid tegenwoordige tijd) - Präsens"},
             {0, 1, "OVT (Onvoltooid verleden tijd) - Präteritum"},
             {0, 2, "OTTT (Onvoltooid tegenwoordige toekomende tijd) - Futur I"},
             {0, 4, "VTT (Voltooid tegenwoordige tijd) - Perfekt"},
             {0, 5, "VVT (Voltooid verleden tijd) - Plusquamperfekt"},
             {0, 6, "VTTT (Voltooid tegenwoordige toekomende tijd) - Futur II"},
             {2, 0, "OVTT (Onvoltooid verleden toekomende tijd) - Konditional I"},
             {2, 1, "VVTT (Voltooid verleden toekomende tijd) - Konditional II"},
             {3, 0, "OD (Onvoltooid Deelwoord) - Partizip I"},
             {3, 1, "VD (Voltooid deelwoord) - Partizip II"},
             {4, 0, "ZN (Zelfstandig naamwoord) - Gerundium"},
             {5, 0, "Imperatief"}},
            {"Singular I", "Singular II", "Singular III", "Plural I", "Plural II", "Plural III"});
    } else {
        kit::writeCaptions(
            {"Indicatief", nullptr, "Conditionalis", nullptr, nullptr, nullptr},
            {{0, 0, "OTT (Onvoltooid tegenwoordige tijd) - Present"},
             {0, 1, "OVT (Onvoltooid verleden tijd) - Past"},
             {0, 2, "OTTT (Onvoltooid tegenwoordige toekomende tijd) - Future I"},
             {0, 4, "VTT (Voltooid tegenwoordige tijd) - Present Perfect"},
             {0, 5, "VVT (Voltooid verleden tijd) - Past Perfect"},
             {0, 6, "VTTT (Voltooid tegenwoordige toekomende tijd) - Future II"},
             {2, 0, "OVTT (Onvoltooid verleden toekomende tijd) - Conditional I"},
             {2, 1, "VVTT (Voltooid verleden toekomende tijd) - Conditional II"},
             {3, 0, "OD (Onvoltooid deelwoord) - Present Participle"},
             {3, 1, "VD (Voltooid deelwoord) - Past Participle"},
             {4, 0, "ZN (Zelfstandig naamwoord) - Gerund"},
             {5, 0, "Imperatief"}},
            {"Singular I", "Singular II", "Singular III", "Plural I", "Plural II", "Plural III"});
    }
    static const char* const names[ModelVerbCountDut] = {
        "benijden", "brengen", "denken", "doen",   "dunken",    "duren",    "durven",  "eten",    "gaan",  "gebeuren",
        "hebben",   "heffen",  "houden", "houwen", "komen",     "kopen",    "kunnen",  "moeten", "mogen",
        "slaan",    "staan",   "verliezen", "vermogen", "vriezen", "wanhopen", "weten", "willen", "wreken",
        "zien",     "zeggen",  "zieden", "zijn",   "zoeken",    "zullen"};
    for (int i = 0; i < ModelVerbCountDut; ++i) dutchData().modelVerbs[i] = QString::fromLatin1(names[i]);
}

// ---- Settings ------------------------------------------------------------------

QString pastBesideHeaderDut() { return QStringLiteral("[OVT_DAARNAAST]"); }

void procLoadSettingsDut()
{
    kit::loadSectionLists(lgDut, dutchData().sectionLists, dutchData().sectionCounts.data(), SectionCountDut);
}

namespace dutindex {

namespace {
void build(Index& x, const TSectionLists& s)
{
    x.prepositions.build(s[secPraepositionenDut]);
    // "ondergaan, zijn": inseparable first (ondergaat, heeft ondergaan), and
    // separable too with that auxiliary (gaat onder, is ondergegaan). A
    // separable verb with hebben has a passive unless "geen passief"
    // follows.
    QStringList notSeparated;
    kit::buildNotSeparated(s[secPraepIgnorierenDut], {u"hebben", u"zijn", u"geen passief", u"scheidbaar eerst"}, notSeparated, x.separableToo);
    x.prepIgnore.build(notSeparated);
    x.verbPrefixes.build(s[secVerbPrefixeDut]);
    x.prefixIgnore.build(s[secPrefixIgnorierenDut]);
    x.strong.build(s[secStarkeVerbenDut]);
    x.strongIgnore.build(s[secStarkeIgnorierenDut]);
    x.rlnLong.build(s[secRlnLongDut]);
    x.rlnShort.build(s[secRlnShortDut]);
    x.vdEn.build(s[secVdEnDut]);
    x.vdDt.build(s[secVdDtDut]);
    const qsizetype beside = settingsSectionHeaders(lgDut).indexOf(pastBesideHeaderDut());
    x.pastBeside.build(beside >= 0 && size_t(beside) < s.size() ? s[size_t(beside)] : QStringList());
    x.zijn.build(s[secZijnDut]);
    kit::buildAuxiliaryList(s[secZijnHebbenDut], u"hebben", x.zijnHebben, x.hebbenFirst);
}

kit::IndexedSections<Index>& indexed()
{
    static kit::IndexedSections<Index> index(dutchData().sectionLists, SectionCountDut, &build);
    return index;
}
} // namespace


const Index& current() { return indexed().current(); }

int entryWithPrefixes(const kit::KeyedList& list, const QString& infinitive)
{
    const Index& x = indexed().built();
    const int found = list.behindPrefixes(infinitive, x.prepositions, x.verbPrefixes);
    if (found >= 0 || !infinitive.startsWith(QLatin1String("her"))) return found;
    return list.behindPrefixes(infinitive.mid(3), x.prepositions, x.verbPrefixes);
}

bool listedWithPrefixes(const kit::KeyedList& list, const QString& infinitive)
{
    const Index& x = indexed().built();
    if (list.behindPrefixes(infinitive, x.prepositions, x.verbPrefixes) >= 0) return true;
    // her- before a verb with a prefix of its own goes like that verb
    // (herindelen like indelen, heroverwegen like overwegen).
    return infinitive.startsWith(QLatin1String("her")) &&
           list.behindPrefixes(infinitive.mid(3), x.prepositions, x.verbPrefixes) >= 0;
}

} // namespace dutindex

// ---- Accessors ------------------------------------------------------------------

QString TDutchEngine::form(TMode Mode, TTense Tense, TPerson Person) const
{
    if (Person < 0 || Person >= PersonCount) return QString();
    switch (Mode) {
    case 0:
        switch (Tense) {
        case 0: return FormsDut[slOTT][Person];
        case 1: return FormsDut[slOVT][Person];
        case 2: return FormsDut[slOTTT][Person];
        case 4: return FormsDut[slVTT][Person];
        case 5: return FormsDut[slVVT][Person];
        case 6: return FormsDut[slVTTT][Person];
        default: return QString();
        }
    case 2:
        if (Tense == 0) return FormsDut[slOVTT][Person];
        if (Tense == 1) return FormsDut[slVVTT][Person];
        return QString();
    case 3:
        if (Tense == 0) return m_result.presentParticiple;
        if (Tense == 1) return m_result.pastParticiple;
        return QString();
    case 4:
        return Tense == 0 ? m_result.gerund : QString();
    case 5:
        if (Tense != 0) return QString();
        if (!ImperativeDutFilled) fillImperativePersons();
        return ImperativeDut[Person];
    default:
        return QString();
    }
}

QString funcGetPronounDut(const QString&, TMode Mode, TPerson Person, bool Masculine)
{
    static const kit::TSubjectPronouns pronouns{{{u"ik ", u"jij ", u"hij ", u"wij ", u"jullie ", u"zij "}}, {{nullptr, nullptr, u"zij "}}};
    return kit::subjectPronoun(pronouns, Mode, Person, Masculine);
}

QString funcGetAuxiliaryDut(const QString& Verb)
{
    const QString first = dutindex::auxiliaryName(dutindex::auxiliaryOf(Verb));
    const kit::SeparableReading* separable = dutindex::separableReadingOf(Verb);
    if (separable) {
        // The commoner reading's auxiliary first, as in the forms.
        const QString second = dutindex::auxiliaryName(dutindex::auxiliaryOf(*separable));
        return separable->first ? kit::auxiliaryNames(second, first) : kit::auxiliaryNames(first, second);
    }
    return dutindex::isStrongBesideWeak(Verb) ? kit::auxiliaryNames(first, dutindex::auxiliaryName(dutindex::Auxiliary::hebben))
                                              : first;
}

bool dutindex::isStrongBesideWeak(const QString& infinitive)
{
    static const QStringList verbs = {QStringLiteral("opschrikken"), QStringLiteral("verschrikken"),
                                      QStringLiteral("verzinken")};
    return verbs.contains(infinitive);
}

const kit::SeparableReading* dutindex::separableReadingOf(const QString& verb)
{
    const Index& x = current();
    const auto it = x.separableToo.constFind(verb);
    return it == x.separableToo.constEnd() ? nullptr : &*it;
}

dutindex::Auxiliary dutindex::auxiliaryOf(const kit::SeparableReading& reading)
{
    static constexpr Auxiliary byName[] = {Auxiliary::hebben, Auxiliary::zijn, Auxiliary::zijnAndHebben, Auxiliary::hebbenAndZijn};
    return byName[int(reading.auxiliary)];
}

dutindex::Auxiliary dutindex::auxiliaryOf(const QString& verb)
{
    const qsizetype particle = separableParticle(verb);
    const qsizetype at = particle < verb.size() && verb[particle] == QLatin1Char('-') ? particle + 1 : particle;
    return auxiliary(verb, particle, particle > 0 ? 0 : inseparablePrefix(verb, at));
}

QString dutindex::auxiliaryName(Auxiliary aux)
{
    switch (aux) {
    case Auxiliary::zijn:
        return QStringLiteral("zijn");
    case Auxiliary::zijnAndHebben:
        return QStringLiteral("zijn/hebben");
    case Auxiliary::hebbenOnly:
    case Auxiliary::hebbenAndZijn:
        return QStringLiteral("hebben/zijn");
    default:
        return QStringLiteral("hebben");
    }
}

bool dutindex::isParticleOfDirection(QStringView particle)
{
    static constexpr std::u16string_view particles[] = {
        u"aan",    u"achterna", u"achteruit", u"af",   u"binnen",  u"buiten", u"door", u"heen",
        u"in",     u"ineen",    u"langs",     u"neer", u"om",      u"omhoog", u"omlaag", u"onder",
        u"op",     u"over",     u"tegen",     u"terug", u"toe",    u"uit",    u"uiteen", u"vaneen",
        u"voorbij", u"voort",   u"vooruit",   u"weg"};
    for (const std::u16string_view p : particles)
        if (particle == QStringView(p.data(), qsizetype(p.size()))) return true;
    return false;
}

namespace {
// Verbs of motion that take hebben first, for the movement as an activity
// without an object (hij heeft de hele dag gesurft, de blaadjes hebben
// gedwarreld), and zijn beside it with a goal (is naar de kust gesurft).
bool objectlessHebben(QStringView verb)
{
    static constexpr std::u16string_view verbs[] = {
        u"abseilen",  u"crossen",   u"druipen",  u"druppelen", u"dwarrelen", u"flitsen",  u"hinkepinken",
        u"hotsen",    u"kitesurfen", u"koersen", u"laveren",   u"rossen",    u"slalommen",
        u"snorren",   u"surfen",    u"tippelen", u"toeren",    u"trekkebenen", u"tuffen", u"windsurfen",
        u"zigzaggen", u"zwerven",   u"zwieren"};
    for (const std::u16string_view v : verbs)
        if (verb == QStringView(v.data(), qsizetype(v.size()))) return true;
    return false;
}
} // namespace

dutindex::Auxiliary dutindex::auxiliary(const QString& verb, qsizetype particle, qsizetype prefix)
{
    const Index& x = current();
    // A verb in both lists takes zijn, with hebben beside it (trouwen: wij
    // zijn getrouwd; de burgemeester heeft hen getrouwd); one whose entry
    // names hebben takes it first (draaien: heeft aan de knop gedraaid; de
    // wind is gedraaid).
    const bool both = x.zijnHebben.contains(verb);
    if (both && x.hebbenFirst.contains(verb)) return Auxiliary::hebbenAndZijn;
    if (x.zijn.contains(verb)) return both ? Auxiliary::zijnAndHebben : Auxiliary::zijn;
    if (both) return Auxiliary::hebbenOnly;
    // her- keeps the auxiliary of its verb (herintreden, herrijzen: is).
    if (verb.startsWith(QLatin1String("her")) && verb.size() > 6 && !x.prefixIgnore.contains(verb))
        return auxiliaryOf(verb.mid(3));
    // A separable particle keeps the zijn of its verb (ingaan, wegvallen,
    // uitblijven: is); the compounds that take hebben are listed
    // (aanvallen, nagaan). Before a verb that takes zijn with hebben beside
    // it (varen, lopen, smelten) only a particle of direction gives zijn
    // (wegvaren, oplopen, voortrollen: is); mee- leaves it both
    // (meelopen: is met de optocht meegelopen, heeft meegelopen), and so
    // does it before a verb of motion that takes hebben first where that
    // hebben has no object (wegsurfen, wegtuffen, wegdwarrelen: is); rond-
    // gives hebben with zijn beside it (rondvaren); other first parts keep
    // hebben (hardlopen), and those that take
    // zijn are listed (samensmelten). A verb that takes hebben first keeps
    // it alone behind a particle unless listed (afreizen; afdraaien,
    // terugdraaien: heeft de kraan afgedraaid).
    if (particle > 0) {
        const qsizetype at = particle < verb.size() && verb[particle] == QLatin1Char('-') ? particle + 1 : particle;
        const Auxiliary base = auxiliaryOf(verb.mid(at));
        const QStringView first = QStringView(verb).left(particle);
        if (base == Auxiliary::zijn ||
            ((base == Auxiliary::zijnAndHebben || (base == Auxiliary::hebbenAndZijn && objectlessHebben(verb.mid(at)))) &&
             isParticleOfDirection(first)))
            return Auxiliary::zijn;
        if (takesBoth(base) && first == u"mee") return base;
        // rond- before such a verb: the movement about a place takes
        // hebben, the round of it zijn beside it (heeft wat rondgefietst;
        // is de wereld rondgefietst).
        if (takesBoth(base) && first == u"rond") return Auxiliary::hebbenAndZijn;
        return Auxiliary::hebben;
    }
    // ont-, ver-, er- and ge- before a verb that takes zijn alone keep it
    // (ontkomen, vergaan, vergroeien, verrijzen, gelukken), not before one
    // that takes hebben too (vertrouwen); be- makes a verb transitive
    // (begaan), and so do the prefixes that are particles elsewhere
    // (ondergaan, overvallen, misvallen): hebben.
    if (prefix > 0) {
        const QStringView p = QStringView(verb).left(prefix);
        if ((p == u"ont" || p == u"ver" || p == u"er" || p == u"ge") && auxiliaryOf(verb.mid(prefix)) == Auxiliary::zijn)
            return Auxiliary::zijn;
    }
    return Auxiliary::hebben;
}

QString TDutchEngine::specials(const QString&) const
{
    const TSpellingFlagsDut& f = m_result.spellingDut;
    QString text;
    if (m_result.irregularModel != QLatin1String("-")) text = uiTexts().IrregularVerb;
    if (!AblautTextDut.isEmpty()) text += QStringLiteral(", ") + AblautTextDut;
    if (f.KofschipT) text += QStringLiteral(", 't kofschip OVT/VD(t)");
    if (f.VToF) text += QStringLiteral(", v => f");
    if (f.ZToS) text += QStringLiteral(", z => s");
    if (f.VowelDoubling) text += QStringLiteral(", ") + f.DoubledVowel + QLatin1Char('-') + f.DoubledVowel + f.DoubledVowel;
    if (f.ConsonantHalving) text += QStringLiteral(", (cc-c)");
    if (f.StemEndsT) text += QStringLiteral(", (tt)");
    if (f.StemEndsD) text += QStringLiteral(", (dd)");
    if (!f.HasGe) text += QStringLiteral(", (ge)");
    if (text.startsWith(QLatin1Char(','))) text.remove(0, 1);
    text = kit::trimmed(text).toString();
    return text.isEmpty() ? QStringLiteral("-") : text;
}

// ---- Verb-table help contexts ------------------------------------------------

int funcGetHelpContextDut(const QString& TopicName)
{
    static const kit::HelpContexts contexts = [] {
        kit::HelpContexts map("IDH_dut_");
        map.add("common_pass_example", 1003);
        map.add("common_reflx_example", 1005);
        map.add("chapter4", 1010);
        map.add("regular_en", 2000);
        map.addRange({"exmp1", "exmp2a", "exmp2b", "exmp3a", "exmp3b", "exmp4", "exmp5a", "exmp5b", "exmp6", "exmp7",
                      "exmp8", "exmp9", "exmp10a", "exmp10b", "exmp11a", "exmp11b", "exmp12", "exmp13", "exmp14a",
                      "exmp14b", "exmp15", "exmp16", "exmp17"},
                     2001);
        map.addRange({"antwoorden", "bederven", "beginnen",  "benijden", "bergen",   "betalen",    "bidden",   "bijten",
                      "binden",     "blinken",  "breken",    "brengen",  "buigen",   "denken",     "doen",     "dragen",
                      "dringen",    "drinken",  "dromen",    "drukken",  "dunken",   "duren",      "dwingen",  "eten",
                      "gaan",       "gebeuren", "gebruiken", "geloven",  "genezen",  "geven",      "glimmen",  "graven",
                      "grijpen",    "halen",    "hangen",    "hebben",   "heffen",   "helpen",     "herinneren", "horen",
                      "houden",     "houwen",   "kiezen",    "klimmen",  "klinken",  "koken",      "komen",    "kopen",
                      "krijgen",    "kunnen",   "laten",     "leggen",   "lezen",    "liggen",     "lopen",    "maken",
                      "meten",      "moeten",   "mogen",     "nemen",    "ontmoeten", "openen",    "praten",   "roepen",
                      "schenken",   "scheren",  "schrijven", "schrikken", "schrinken", "slaan",    "slapen",   "sluiten",
                      "smelten",    "spinnen",  "spreken",   "springen", "staan",    "steken",     "stelen",   "sterven",
                      "stinken",    "treden",   "treffen",   "trekken",  "vallen",   "vangen",     "varen",    "vechten",
                      "vergeten",   "verliezen", "vermogen", "vinden",   "vlechten", "vragen",     "vriezen",  "wanhopen",
                      "wegen",      "werken",   "werpen",    "weten",    "willen",   "winden",     "wonen",    "worden",
                      "wreken",     "zeggen",   "zenden",    "zieden",   "zien",     "zijn",       "zingen",   "zinken",
                      "zitten",     "zoeken",   "zullen",    "zwellen",  "zwemmen",  "zwinden"},
                     2024);
        map.addRange({"list_prep1", "list_prep2", "list_prepign1", "list_prepign2", "list_rlnlong", "list_rlnshort",
                      "list_strong", "list_strongign", "list_vddt", "list_vden", "list_zijheb", "list_zijn"},
                     3000);
        return map;
    }();
    return contexts.value(TopicName);
}

// ---- Descriptor ------------------------------------------------------------------

namespace {
std::unique_ptr<TEngine> makeDutchEngine() { return std::make_unique<TDutchEngine>(); }
} // namespace

const TLanguageModule& dutchModule()
{
    static const TLanguageModule m = [] {
        TLanguageModule d;
        d.language = lgDut;
        d.conjugates = true;
        d.builtInLists = {{dutchData().modelVerbs.data(), int(dutchData().modelVerbs.size())}};
        d.sectionHeaders = {QStringLiteral("[PRÄPOSITIONEN]"),    QStringLiteral("[PRÄP_IGNORIEREN]"),
                            QStringLiteral("[VERB_PREFIXE]"),     QStringLiteral("[PREFIX_IGNORIEREN]"),
                            QStringLiteral("[STARKE_VERBEN]"),    QStringLiteral("[STARKE_IGNORIEREN]"),
                            QStringLiteral("[RLN_LONG]"),         QStringLiteral("[RLN_SHORT]"),
                            QStringLiteral("[VD_EN]"),            QStringLiteral("[VD_DT]"),
                            QStringLiteral("[ZIJN]"),             QStringLiteral("[ZIJN_HEBBEN]")};
        addLaterSections(d);
        // A list that came later still: a file from before it is whole.
        d.laterSections << pastBesideHeaderDut();
        d.sectionHeaders << pastBesideHeaderDut();
        d.sections = &dutchData().sectionLists;
        d.initTables = &procInitTablesDut;
        d.loadSettings = &procLoadSettingsDut;
        d.makeEngine = &makeDutchEngine;
        d.getPronoun = [](const TEngineSettings&, const QString& f, TMode m, TPerson p, bool mas) { return funcGetPronounDut(f, m, p, mas); };
        d.getHelpContext = &funcGetHelpContextDut;
        d.options.persPron = true;
        return d;
    }();
    return m;
}
