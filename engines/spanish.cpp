// Spanish engine: the engine class, captions and model lists, the settings
// sections with their look-up index, and the accessors read after a
// conjugation.
#include "engines/compoundprefixes.h"
#include "engines/spanish.h"

#include "language/uitexts.h"
#include "engines/kit_results.h"

#include <QHash>

// Holds the data all Spanish engines share, reads back the forms of a conjugation and describes
// the language to the rest of the program. The model lists and section lists live in one object,
// which procInitTablesSpa and procLoadSettingsSpa fill and to which the module descriptor keeps
// pointers. Section look-ups go through an index over those lists, so they depend on the settings
// being loaded. The forms of a verb live in its engine object instead: conjugate writes them there
// and copies them into out, while form reads the engine's fields and so answers for the last verb
// conjugated.
TSpanishData& spanishData()
{
    // Created on the first call, so the index and the module descriptor, which are statics too,
    // find it ready whenever they are first used.
    static TSpanishData data;
    return data;
}

// ---- Captions and model lists ------------------------------------------------

void procInitTablesSpa()
{
    // The first two numbers of a caption are mode and tense as funcGetFormSpa takes them: (0, 3)
    // is forms[3] and (1, 2) is slot slSubjPresente + 2. A caption moved here without its form
    // would label the wrong tense.
    kit::writeCaptions({"Indicativo", "Subjuntivo", "Condicional"},
                       {{0, 0, "Presente"},
                        {0, 1, "Pretérito Imperfecto"},
                        {0, 2, "Futuro Simple"},
                        {0, 3, "Pretérito Indefinido"},
                        {0, 4, "Pretérito Perfecto"},
                        {0, 5, "Pretérito Pluscuamperfecto"},
                        {0, 6, "Futuro Perfecto"},
                        {0, 7, "Pretérito Anterior"},
                        {1, 0, "Presente"},
                        {1, 1, "Pretérito Imperfecto"},
                        {1, 2, "Pretérito Perfecto"},
                        {1, 3, "Pretérito Pluscuamperfecto"},
                        {2, 0, "Simple"},
                        {2, 1, "Perfecto"},
                        {3, 0, "Participio Presente"},
                        {3, 1, "Participio Pasado"},
                        {4, 0, "Gerundio"},
                        {4, 1, "Gerundio Perfecto"},
                        {5, 0, "Imperativo"}},
                       {"Singular I", "Singular II", "Singular III", "Plural I", "Plural II", "Plural III"});

    // Both arrays are sized by their count constants: one name too many does not compile, but one
    // too few leaves a null pointer at the end, which becomes an empty model name. Adjust the
    // constant with the list.
    static const char* const verbs[ModelVerbCountSpa] = {
        "aburrir", "agoler", "asir",  "caber", "dar",   "degollar", "desosar", "embaír", "erguir", "errar", "estar",    "haber",
        "ir",      "jugar",  "oler",  "poder", "querer", "raer",    "regoldar", "saber", "ser",    "ver",   "prever",   "entrever"};
    static const char* const endings[ModelEndingCountSpa] = {
        "abrir", "andar", "desandar", "caer",  "cernir", "cubrir", "decir", "ducir", "facer", "freír", "guar", "hacer",
        "hibir", "lucir", "oír",      "poner", "primir", "quirir", "roer",  "salir", "tañer", "tener", "traer", "unir",
        "valer", "venir", "yacer",    "escer", "olver",  "acer",   "ecer",  "ocer",  "guir",  "quir",  "car",  "cer",
        "cir",   "eer",   "eír",      "gar",   "ger",    "gir",    "uar",   "uir",   "zar"};
    // The strings are assigned into existing slots, so the addresses in the descriptor's
    // builtInLists stay good. The names contain accented letters, hence fromUtf8.
    for (int i = 0; i < ModelVerbCountSpa; ++i) spanishData().modelVerbs[size_t(i)] = QString::fromUtf8(verbs[i]);
    for (int i = 0; i < ModelEndingCountSpa; ++i) spanishData().modelEndings[size_t(i)] = QString::fromUtf8(endings[i]);
}

// ---- Settings ------------------------------------------------------------------

namespace {
// Built on the first look-up and tied to the section lists themselves. Callers ask current() at
// each look-up instead of keeping the sets it returns.
kit::IndexedSections<kit::SectionSets>& indexed()
{
    static kit::IndexedSections<kit::SectionSets> index(spanishData().sectionLists, SectionCountSpa, &kit::SectionSets::build);
    return index;
}
} // namespace

void procLoadSettingsSpa()
{
    kit::loadSectionLists(lgSpa, spanishData().sectionLists, spanishData().sectionCounts.data(), SectionCountSpa);
}

// Matches the infinitive only as a whole; listedSpa also tries the verb without its prefix.
bool inSectionSpa(TSectionSpa section, const QString& infinitive)
{
    return indexed().current()[section].contains(infinitive);
}

// Prefixes whose verbs conjugate as their base, and the verbs that only
// look prefixed: destronar, descolar and desairar are regular beside
// tronar, colar and airar; comentar, copiar, presentar, pretender, preciar,
// premiar and subrogar beside mentar, piar, sentar, tender, ciar, miar and
// rogar.
// Prefixes such as a-, en- or con- are left out: intentar, contentar and
// consentir are regular or listed beside tentar and sentir.
const QStringList& compoundPrefixesSpa()
{
    // The first match wins, so contra has to stand before co: otherwise contradecir would be split
    // into co and ntradecir.
    static const QStringList prefixes =
        QStringLiteral("auto bien circun contra co des entre pre re sobre sub super tras trans").split(QLatin1Char(' '));
    return prefixes;
}

// Returns how many letters to skip to reach the base verb, or 0 when the verb counts as
// unprefixed. The result is what listedSpa expects as its prefix argument.
qsizetype prefixLengthSpa(const QString& infinitive)
{
    static const char16_t* const lookAlikes[] = {u"descolar", u"desairar", u"destronar", u"comentar", u"copiar",
                                                 u"presentar", u"pretender", u"preciar",  u"premiar",
                                                 u"subrogar"};
    // A quick way out for verbs that cannot match. The letters are the initials of the prefixes
    // above, so a new prefix with another initial must be added here too, or it is never tried.
    if (infinitive.isEmpty() || !kit::isOneOf(infinitive[0], "abcdeprst")) return 0;
    for (const QString& prefix : compoundPrefixesSpa()) {
        // At least three letters must remain after the prefix: prever leaves ver and passes, while
        // reír would leave only ír and is skipped.
        if (infinitive.size() <= prefix.size() + 2 || !infinitive.startsWith(prefix)) continue;
        for (const char16_t* l : lookAlikes)
            if (infinitive == QStringView(l)) return 0;
        // Reached only by a verb that starts with a prefix and is none of the look-alikes:
        // predecir gives 3.
        return prefix.size();
    }
    return 0;
}

// True when the section holds the verb itself or its base. For prever with prefix 3 the second
// test looks up the three letters from position 3, ver; with prefix 0 only the whole verb counts.
bool listedSpa(TSectionSpa section, const QString& infinitive, qsizetype prefix)
{
    const kit::EntrySet& set = indexed().current()[section];
    if (set.contains(infinitive)) return true;
    return prefix > 0 && set.containsView(infinitive, prefix, infinitive.size() - prefix);
}

// ---- Accessors ------------------------------------------------------------------

QString funcGetFormSpa(const TSpanishEngine& e, TMode Mode, TTense Tense, TPerson Person)
{
    if (Person < 0 || Person >= PersonCount) return QString();
    // Stays null for a mode and tense that have no form, such as mode 5 with tense 1, and the
    // caller then gets an empty string.
    const QString* form = nullptr;
    switch (Mode) {
    case 0:
        if (Tense >= 0 && Tense <= 7) form = &e.forms[size_t(Tense)][size_t(Person)];
        break;
    case 1:
        // The slots of the four subjunctive tenses must follow one another from slSubjPresente, as
        // those of the two conditional ones must from slCondicional.
        if (Tense >= 0 && Tense <= 3) form = &e.forms[size_t(slSubjPresente + Tense)][size_t(Person)];
        break;
    case 2:
        if (Tense == 0 || Tense == 1) form = &e.forms[size_t(slCondicional + Tense)][size_t(Person)];
        break;
    case 3:
        if (Tense == 0) form = &e.presentParticiple;
        else if (Tense == 1) form = &e.pastParticiple;
        break;
    case 4:
        // Persons 3 to 5 are the plural rows and read the plural gerund, which the engine keeps
        // separately.
        if (Tense == 0) form = Person >= 3 ? &e.gerundPlural : &e.gerund;
        else if (Tense == 1) form = Person >= 3 ? &e.compoundGerundPlural : &e.compoundGerund;
        break;
    case 5:
        if (Tense == 0) form = &e.forms[slImperativo][size_t(Person)];
        break;
    default:
        break;
    }
    if (!form) return QString();
    // The gerund of a reflexive verb is kept with se; the row of another
    // person takes that person's pronoun: sentándome, habiéndonos sentado.
    if (Mode == 4 && e.reflexive && Person != 2 && Person != 5)
        return kit::withOwnEnclitic(kit::expandDoubleForm(*form), e.reflexivePronouns[2], e.reflexivePronouns[Person]);
    return kit::expandDoubleForm(*form);
}

QString funcGetPronounSpa(const QString&, TMode Mode, TPerson Person, bool Masculine)
{
    // The second row holds the feminine forms; yo and tú have none, so their places are null.
    static const kit::TSubjectPronouns pronouns{{{u"(yo) ", u"(tú) ", u"(él) ", u"(nosotros) ", u"(vosotros) ", u"(ellos) "}},
        {{nullptr, nullptr, u"(ella) ", u"(nosotras) ", u"(vosotras) ", u"(ellas) "}}};
    return kit::subjectPronoun(pronouns, Mode, Person, Masculine);
}

// A verb that is its own model gets the text for an irregular verb, one that follows another gets
// that model's name, and a dash means there is no model. With model decir, decir gives the text
// and predecir gives "decir".
QString funcGetSpecialsSpa(const QString& Model, const QString& Verb)
{
    if (Model == Verb) return uiTexts().IrregularVerb.trimmed();
    if (Model != kit::dash()) return kit::trimmed(Model).toString();
    return kit::dash();
}

// ---- Verb-table help contexts ------------------------------------------------

int funcGetHelpContextSpa(const QString& TopicName)
{
    static const kit::HelpContexts contexts = [] {
        static const char* const topics[] = {
            "ar",     "er",       "ir",       "earx",   "iarx",     "oarx",    "uarx",   "eerx",    "oerx",    "eirx1",
            "eirx2",  "oirx",     "uirx",     "acer",   "car",      "cer",     "cir",    "ducir",   "ecer",    "eer",
            "eir",    "facer",    "gar",      "ger",    "gir",      "guar",    "guir",   "hibir",   "ocer",    "olver",
            "quir",   "quirir",   "uar",      "uir",    "zar",      "abrir",   "aburrirse", "agoler", "andar",  "asir",
            "caber",  "caer",     "cernir",   "cubrir", "dar",      "decir1",  "decir2", "degollar", "desosar", "embair",
            "erguir", "errar",    "estar",    "haber",  "hacer",    "ir2",     "jugar",  "lucir",   "oir",     "oler",
            "poder",  "poner",    "primir",   "querer", "raer",     "regoldar", "roer",  "saber",   "salir",   "scribir",
            "ser",    "taner",    "tener",    "traer",  "unir",     "valer",   "venir",  "ver1",    "ver2",    "yacer"};
        kit::HelpContexts map("IDH_spa_");
        // The list is passed with just a first number, so a topic's number depends on its
        // position: inserting one in the middle would shift those after it.
        map.addRange(topics, 2001);
        map.add("common_reflx_example", 1008);
        map.add("common_pass_example", 1010);
        return map;
    }();
    return contexts.value(TopicName);
}

// ---- Descriptor ------------------------------------------------------------------

void writeResultFieldsSpa(const TSpanishEngine& e, TConjugation& r)
{
    // Copied into the result's own buffers: the engine's strings stay
    // unshared and are rewritten in place by its next conjugation.
    r.forms = e.forms;
    r.reflexive = e.reflexive;
    for (int p = 0; p < PersonCount; ++p) kit::set(r.reflexivePronouns[p], {e.reflexivePronouns[p]});
    kit::set(r.presentParticiple, {e.presentParticiple});
    kit::set(r.pastParticiple, {e.pastParticiple});
    // Only the singular gerunds are copied; the plural ones are read from the engine through
    // funcGetFormSpa.
    kit::set(r.gerund, {e.gerund});
    kit::set(r.compoundGerund, {e.compoundGerund});
}

// ---- The engine -------------------------------------------------------------------

TSpanishEngine::TSpanishEngine() : TEngine(lgSpa) { out.language = lgSpa; }

// Every call works into the same out, so a caller that needs two results at once has to copy the
// first.
const TConjugation& TSpanishEngine::conjugate(const TConjugationRequest& request)
{
    return kit::conjugateInto(*this, out, request, funcConjugateSpa, writeResultFieldsSpa);
}

QString TSpanishEngine::form(TMode mode, TTense tense, TPerson person) const
{
    return funcGetFormSpa(*this, mode, tense, person);
}

// Uses the model left in out by the last conjugation, so verb should be the infinitive that was
// conjugated then.
QString TSpanishEngine::specials(const QString& verb) const { return funcGetSpecialsSpa(out.irregularModel, verb); }

QString TSpanishEngine::patternPage(const TTopicFacts& facts) const { return funcPatternPageSpa(facts); }

const TLanguageModule& spanishModule()
{
    static const TLanguageModule m = [] {
        TLanguageModule d;
        d.language = lgSpa;
        d.conjugates = true;
        // Only addresses and sizes are taken here; the names themselves are there once
        // procInitTablesSpa has run.
        d.builtInLists = {{spanishData().modelVerbs.data(), int(spanishData().modelVerbs.size())}, {spanishData().modelEndings.data(), int(spanishData().modelEndings.size())}};
        // Section lists come back in header order, while the look-ups pick them by TSectionSpa
        // value, so the two orders must agree.
        d.sectionHeaders = {QStringLiteral("[AEO_CER]"), QStringLiteral("[E_AR]"),   QStringLiteral("[I_AR]"),
                            QStringLiteral("[O_AR]"),    QStringLiteral("[U_AR]"),   QStringLiteral("[E_ER]"),
                            QStringLiteral("[O_ER]"),    QStringLiteral("[E_IR_1]"), QStringLiteral("[E_IR_2]"),
                            QStringLiteral("[O_IR]"),    QStringLiteral("[U_IR]")};
        addLaterSections(d);
        d.sections = &spanishData().sectionLists;
        d.initTables = &procInitTablesSpa;
        d.loadSettings = &procLoadSettingsSpa;
        // Each call makes a separate engine, owned by the caller, so engines share the lists but
        // not their forms.
        d.makeEngine = [] { return std::unique_ptr<TEngine>(new TSpanishEngine); };
        d.getPronoun = [](const TEngineSettings&, const QString& f, TMode m, TPerson p, bool mas) { return funcGetPronounSpa(f, m, p, mas); };
        d.getHelpContext = &funcGetHelpContextSpa;
        d.options.persPron = true;
        d.options.persPronTwoWords = true;
        d.options.checkSymbols = true;
        return d;
    }();
    return m;
}
