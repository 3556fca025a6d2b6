// Italian engine: the engine class, captions and model tables, the settings
// sections with their look-up indexes, the accessors read after a
// conjugation and the verb-table help contexts.
#include "engines/italian.h"

#include "language/uitexts.h"
#include "engines/kit_results.h"
#include "engines/langmodule.h"
#include "engines/settingsfile.h"

#include <QHash>

// The local static is built on the first call and never moves. The section index and the module
// descriptor rely on that, since they hold on to its lists and arrays.
TItalianData& italianData()
{
    static TItalianData data;
    return data;
}

// ---- Captions and model tables ---------------------------------------------------

void procInitTablesIta()
{
    // Each triple is mode, tense and caption, with the same numbering that funcGetFormIta reads:
    // {1, 2} is Congiuntivo Passato in both. Modes 3 to 5 have an empty mode caption because their
    // tense captions already name the form in full.
    kit::writeCaptions({"Indicativo", "Congiuntivo", "Condizionale", "", "", ""},
                       {{0, 0, "Presente"}, {0, 1, "Imperfetto"}, {0, 2, "Futuro"}, {0, 3, "Passato Remoto"},
                        {0, 4, "Passato Prossimo"}, {0, 5, "Trapassato Prossimo"}, {0, 6, "Futuro Anteriore"},
                        {0, 7, "Trapassato Remoto"}, {1, 0, "Presente"}, {1, 1, "Imperfetto"}, {1, 2, "Passato"},
                        {1, 3, "Trapassato"}, {2, 0, "Semplice"}, {2, 1, "Composto"}, {3, 0, "Participio Presente"},
                        {3, 1, "Participio Passato"}, {4, 0, "Gerundio Semplice"}, {4, 1, "Gerundio Composto"},
                        {5, 0, "Imperativo"}},
                       {"Singolare I", "Singolare II", "Singolare III", "Plurale I", "Plurale II", "Plurale III"});

    // The array size is fixed by the constant in the header, so a name added or removed here needs
    // ModelVerbCountIta changed with it. Too many names do not compile, and too few leave null
    // pointers at the end.
    static const char* const verbs[ModelVerbCountIta] = {
        "andare", "aprire", "avere", "bere", "calere", "cernere", "chiedere", "concedere", "contundere",
        "cucire", "cuocere", "dare", "dire", "discutere", "dolere", "dovere", "eccellere", "escutere", "essere",
        "fulgere", "godere", "incutere", "inferire", "nascondere", "nuocere", "offrire", "parere", "permanere",
        "potere", "presiedere", "redimere", "retrocedere", "riaprire", "richiedere", "riflettere", "rifulgere",
        "rimanere", "secernere", "soffrire", "solere", "spegnere", "stare", "succedere", "udire", "volere"};
    // Longer endings stand before the shorter ones they contain, so a scan in table order meets
    // the more specific one first: figgere, then ggere, then gere. Keep that order when adding an
    // ending, and keep ModelEndingCountIta equal to the number of entries.
    static const char* const endings[ModelEndingCountIta] = {
        "cadere", "conoscere", "coprire", "correre", "crescere", "durre", "fare", "fondere", "mettere",
        "morire", "muovere", "nascere", "olvere", "pellere", "piovere", "porre", "mpire", "rispondere",
        "rompere", "salire", "sapere", "scindere", "scrivere", "sedere", "spandere", "spargere", "stringere",
        "tenere", "trarre", "uscire", "valere", "vedere", "vellere", "venire", "vivere", "figgere", "primere",
        "sistere", "endere", "ergere", "ettere", "gliere", "incere", "orcere", "parire", "sumere", "uotere",
        "acere", "ggere", "guere", "igere", "dere", "gere", "care", "gare"};
    // The strings are assigned into the existing arrays, so pointers taken to the arrays earlier
    // stay good and a second call merely writes the same names again.
    for (int i = 0; i < ModelVerbCountIta; ++i) italianData().modelVerbs[i] = QString::fromUtf8(verbs[i]);
    for (int i = 0; i < ModelEndingCountIta; ++i) italianData().modelEndings[i] = QString::fromUtf8(endings[i]);
}

// ---- Settings ------------------------------------------------------------------

namespace {

// The index is bound once to the section lists inside italianData(), and the look-ups in this file
// all go through current() instead of searching the lists themselves.
kit::IndexedSections<kit::SectionSets>& indexed()
{
    static kit::IndexedSections<kit::SectionSets> index(italianData().sectionLists, SectionCountIta, &kit::SectionSets::build);
    return index;
}

} // namespace

void procLoadSettingsIta()
{
    kit::loadSectionLists(lgIta, italianData().sectionLists, italianData().sectionCounts.data(), SectionCountIta);
}

bool listedIta(TSectionIta section, const QString& Verb)
{
    // The enum value is used directly as the list number, so TSectionIta must keep the order of
    // the section headers in italianModule().
    return indexed().current()[section].contains(Verb);
}

qsizetype listedSuffixIta(TSectionIta section, const QString& Verb)
{
    return indexed().current()[section].longestSuffixOf(Verb, Verb.size());
}

QString secondPresentHeaderIta() { return QStringLiteral("[ISC_ANCHE_SENZA]"); }

bool hasSecondPresentIta(const QString& Verb)
{
    // This section has no value in TSectionIta, so its number is found by its header. The static
    // keeps the number from the first call, which means the header must be registered by then and
    // the order of headers must not change afterwards.
    static const int section = int(settingsSectionHeaders(lgIta).indexOf(secondPresentHeaderIta()));
    return indexed().current()[section].contains(Verb);
}

// ---- Accessors ------------------------------------------------------------------

QString funcGetFormIta(const TItalianEngine& e, TMode Mode, TTense Tense, TPerson Person)
{
    // The person indexes arrays of six below, so anything outside 0 to 5 is answered with an empty
    // string before the first read.
    if (Person < 0 || Person >= PersonCount) return QString();
    const bool plural = Person >= 3;
    // The pointer stays null for each mode and tense without a form here, and that one case is
    // caught after the switch.
    const QString* value = nullptr;
    switch (Mode) {
    case 0:
        if (Tense >= 0 && Tense <= 7) value = &e.forms[Tense][Person];
        // For the indicative the tense number is the slot number, 0 for slPresente up to 7 for
        // slTrapassatoRemoto.
        break;
    case 1:
        // The four congiuntivo slots follow each other, so the tense is an offset: tense 2 reads
        // slot 8 + 2 = 10, slCongPassato. Reordering TSlotIta would break this and the
        // condizionale below.
        if (Tense >= 0 && Tense <= 3) value = &e.forms[slCongPresente + Tense][Person];
        break;
    case 2:
        if (Tense == 0 || Tense == 1) value = &e.forms[slCondSemplice + Tense][Person];
        break;
    case 3:
        // The participio presente is one string for all persons, while the participio passato has
        // one for the singular and one for persons 3 to 5.
        if (Tense == 0) value = &e.presentParticiple;
        else if (Tense == 1) value = &e.pastParticiple[plural ? 1 : 0];
        break;
    case 4:
        if (Tense == 0) value = plural ? &e.gerundPlural : &e.gerund;
        else if (Tense == 1) value = &e.compoundGerund[plural ? 1 : 0];
        break;
    case 5:
        if (Tense == 0) value = &e.forms[slImperativo][Person];
        break;
    default:
        break;
    }
    if (!value) return QString();
    // The participles and gerunds of a reflexive verb are kept with the
    // pronoun of the third person (sedendosi, essendosene andato); the row of
    // another person takes that person's: sedendomi, essendocene andati,
    // sedutomi. The participio presente qualifies a noun and has only the
    // third person's si (riferentesi, sedentesi): it is the same in every row.
    const bool presentParticiple = Mode == 3 && Tense == 0;
    // Persons 2 and 5 are left out because the stored text already carries their pronoun. Verbs on
    // -rcela are not reflexive and so keep their text in every row.
    if ((Mode == 3 || Mode == 4) && !presentParticiple && e.reflexive && Person != 2 && Person != 5) {
        // The pronouns are stored as separate words with blanks, and removing every blank gives
        // the attached form: "ce ne" becomes "cene".
        auto enclitic = [&e](TPerson p) { return QString(e.reflexivePronouns[p]).remove(QLatin1Char(' ')); };
        // The pronoun of person 2 is the one to look for and that of Person the one to put in its
        // place. For person 3 of a verb on -rsene, "sene" gives way to "cene".
        return kit::withOwnEnclitic(kit::expandDoubleForm(*value), enclitic(2), enclitic(Person));
    }
    return kit::expandDoubleForm(*value);
}

// With the model andare, the verb andare itself gets the general text for an irregular verb, while
// riandare gets the name "andare". The model "-" means no irregular pattern and shows as a dash.
QString funcGetSpecialsIta(const QString& Model, const QString& Verb)
{
    QString text;
    if (Model == Verb) text = uiTexts().IrregularVerb;
    else if (Model != QLatin1String("-")) text = Model;
    else text = kit::dash();
    // The trimmed view points into the local text, so it is turned into a string of its own before
    // returning.
    return kit::trimmed(text).toString();
}

// This counts vowel letters, not syllables: suonare gives 4, since u and o count separately.
// Accented vowels are not in the set, and an empty word gives 0.
int funcCountVowelsIta(const QString& Word)
{
    int n = 0;
    for (QChar c : Word)
        if (kit::isOneOf(c, "aeiou")) ++n;
    return n;
}

namespace {
bool startsWithArticle(const QString& complement)
{
    // The elided articles are joined to the noun without a blank, so they can only be recognised
    // as a prefix.
    if (complement.startsWith(QLatin1String("l'")) || complement.startsWith(QLatin1String("un'"))) return true;
    // Without a blank indexOf gives -1, for which left returns the whole text, so a single word is
    // compared complete. Comparing whole words keeps lavoro from passing as la.
    const QStringView first = QStringView(complement).left(complement.indexOf(QLatin1Char(' ')));
    for (const char16_t* a : {u"il", u"lo", u"la", u"i", u"gli", u"le", u"un", u"uno", u"una", u"del", u"dello",
                              u"della", u"dei", u"degli", u"delle"})
        if (first == QStringView(a)) return true;
    return false;
}
} // namespace

QString funcGetAuxiliaryIta(const QString& Verb)
{
    // A verb in both lists takes essere first and avere beside it (è
    // affondato, ha affondato la nave); one in [ESSERE_AVERE] alone avere
    // first (ha vissuto, è vissuto).
    const bool essere = listedIta(secEssere, Verb), both = listedIta(secEssereAvere, Verb);
    // The lists are asked before the ri- rule, so a ri- verb that is listed itself follows its own
    // entry and not that of its base.
    if (essere) return both ? QStringLiteral("essere/avere") : QStringLiteral("essere");
    if (both) return QStringLiteral("avere/essere");
    // A ri- compound of a verb with essere takes essere as its base does
    // (ridiventare: è ridiventato, as è diventato), without the avere of a
    // transitive use, which the compound need not share (ricrescere: è
    // ricresciuto); rispettare only looks like one of spettare, and
    // riconvenire (sue back) is transitive.
    if (Verb.startsWith(QLatin1String("ri")) && Verb != QLatin1String("rispettare") && Verb != QLatin1String("riconvenire")
        && indexed().current()[secEssere].containsView(Verb, 2, Verb.size() - 2))
        return QStringLiteral("essere");
    // A verb that is in neither list and not covered by the ri- rule takes avere.
    return QStringLiteral("avere");
}

QString funcGetAuxiliaryIta(const QString& Verb, const QString& Complement)
{
    // An expression the lists name whole decides for itself: passare davanti
    // takes essere alone (è passato davanti).
    if (!Complement.isEmpty()) {
        // Verb and complement are joined by one blank, so a settings entry for an expression
        // matches only when written the same way.
        const QString whole = Verb + QLatin1Char(' ') + Complement;
        // The expression is known to be in a list at this point, so the call returns from one of
        // the list tests and never reaches the ri- rule or the default.
        if (listedIta(secEssere, whole) || listedIta(secEssereAvere, whole)) return funcGetAuxiliaryIta(whole);
    }
    // An expression that is not listed falls back on the verb alone.
    QString aux = funcGetAuxiliaryIta(Verb);
    // A complement that begins with an article is the direct object, with
    // which a verb of both auxiliaries takes avere (suonare il pianoforte: ha
    // suonato il pianoforte; passare le vacanze).
    if (aux.contains(QLatin1Char('/')) && startsWithArticle(Complement)) aux = QStringLiteral("avere");
    return aux;
}

QString funcEncliticIta(const TItalianEngine& e, TPerson Person)
{
    // The three tables are indexed by person. Person 0 is empty in each, so no pronoun is attached
    // for it.
    static const QString plain[PersonCount] = {QString(), QStringLiteral("ti"), QStringLiteral("si"),
                                               QStringLiteral("ci"), QStringLiteral("vi"), QStringLiteral("si")};
    static const QString withNe[PersonCount] = {QString(), QStringLiteral("tene"), QStringLiteral("sene"),
                                                QStringLiteral("cene"), QStringLiteral("vene"), QStringLiteral("sene")};
    static const QString withLa[PersonCount] = {QString(), QStringLiteral("tela"), QStringLiteral("sela"),
                                                QStringLiteral("cela"), QStringLiteral("vela"), QStringLiteral("sela")};
    if (Person < 0 || Person >= PersonCount) return QString();
    // Tested before the tables because a verb on -rcela keeps "cela" whatever the person, where
    // the table for "la" would give "tela" for person 1.
    if (e.pronominalCi) return Person == 0 ? QString() : QStringLiteral("cela");
    // Ne is asked before la, and a verb with neither uses the plain pronouns. Person 3 thus gives
    // "cene", "cela" or "ci".
    return (e.pronominalNe ? withNe : e.pronominalLa ? withLa : plain)[Person];
}

QString funcGetPronounIta(const QString&, TMode Mode, TPerson Person, bool Masculine)
{
    // Only the third person singular has a separate feminine, so the second row is null elsewhere.
    // The blank inside each string separates the pronoun from the form that follows. The form
    // itself plays no part in the choice, which is why that parameter has no name.
    static const kit::TSubjectPronouns pronouns{{{u"(io) ", u"(tu) ", u"(lui) ", u"(noi) ", u"(voi) ", u"(loro) "}}, {{nullptr, nullptr, u"(lei) "}}};
    return kit::subjectPronoun(pronouns, Mode, Person, Masculine);
}

// ---- Verb-table help contexts ------------------------------------------------

int funcGetHelpContextIta(const QString& TopicName)
{
    // The map is filled on the first call and reused by later ones.
    static const kit::HelpContexts contexts = [] {
        kit::HelpContexts map("IDH_ita_");
        map.add("common_reflx_example", 1007);
        map.add("common_pass_example", 1009);
        // A range numbers its names by position from the given start: are is 2001 and ire2 is
        // 2004, which is why the next list begins at 2005. Inserting a name in the middle would
        // shift the numbers of all names after it.
        map.addRange({"are", "ere", "ire", "ire2"}, 2001);
        map.addRange({"acere", "care", "dere", "durre", "empire", "endere", "ergere", "ettere", "figgere", "gere",
                      "ggere", "gliere", "guere", "iare1", "iare2", "iere", "igere", "incere", "olvere", "orcere",
                      "parire", "pellere", "primere", "sistere", "sumere", "uotere"},
                     2005);
        // The preceding list has 26 names and ends at 2030, so this one continues without a gap.
        // Its order fixes the numbers: andare is 2031 and aprire 2032.
        map.addRange({"andare",     "aprire",     "avere",      "benedire",   "bere",       "cadere",
                      "calere",     "cernere",    "chiedere",   "concedere",  "conoscere",  "contundere",
                      "coprire",    "correre",    "crescere",   "cucire",     "cuocere",    "dare",
                      "dire",       "discutere",  "dolere",     "dovere",     "eccellere",  "escutere",
                      "essere",     "evolvere",   "fare",       "fondere",    "fulgere",    "godere",
                      "incutere",   "inferire",   "lecere",     "licere",     "mettere",    "morire",
                      "muovere",    "nascere",    "nascondere", "nuocere",    "offrire",    "parere",
                      "permanere",  "piovere",    "porre",      "potere",     "presiedere", "redigere",
                      "redimere",   "retrocedere", "riflettere", "rifulgere", "rimanere",   "rispondere",
                      "rompere",    "salire",     "sapere",     "scindere",   "scrivere",   "secernere",
                      "sedere",     "seppellire", "soffrire",   "solere",     "spandere",   "spargere",
                      "spegnere",   "stare"},
                     2031);
        map.add("stringere", 2199);
        map.addRange({"succedere", "tenere", "trarre", "udire", "uscire", "valere", "vedere", "vellere", "venire",
                      "vivere", "volere"},
                     2100);
        return map;
    }();
    return contexts.value(TopicName);
}

// ---- Descriptor ------------------------------------------------------------------

void writeResultFieldsIta(const TItalianEngine& e, TConjugation& r)
{
    // Copied into the result's own buffers: the engine's strings stay
    // unshared and are rewritten in place by its next conjugation.
    r.forms = e.forms;
    r.reflexive = e.reflexive;
    for (int p = 0; p < PersonCount; ++p) kit::set(r.reflexivePronouns[p], {e.reflexivePronouns[p]});
    // The particle is rewritten on each call, and cleared when there is none, because the result
    // is reused and would otherwise still show that of the preceding verb.
    if (e.pronominalNe) r.reflexiveParticle = QStringLiteral("ne");
    else if (e.pronominalLa) r.reflexiveParticle = QStringLiteral("la");
    else r.reflexiveParticle.clear();
    kit::set(r.auxiliary, {e.perfectAuxiliary});
    kit::set(r.presentParticiple, {e.presentParticiple});
    // The result takes the singular participle and the singular compound gerund. The plural ones
    // stay in the engine, where form() reads them.
    kit::set(r.pastParticiple, {e.pastParticiple[0]});
    kit::set(r.gerund, {e.gerund});
    kit::set(r.compoundGerund, {e.compoundGerund[0]});
}

// ---- The engine -------------------------------------------------------------------

TItalianEngine::TItalianEngine() : TEngine(lgIta) { out.language = lgIta; }

const TConjugation& TItalianEngine::conjugate(const TConjugationRequest& request)
{
    // Stored in the engine before the run starts, because funcConjugateIta has no parameter for
    // it.
    rowAuxiliary = request.auxiliary;
    // The run writes some fields straight into out, and writeResultFieldsIta copies the others
    // from the engine. The caller gets a reference to out, so it must copy what it wants to keep
    // past the next conjugation.
    return kit::conjugateInto(*this, out, request, funcConjugateIta, writeResultFieldsIta);
}

QString TItalianEngine::form(TMode mode, TTense tense, TPerson person) const
{
    // Reads the engine's own arrays and not the result, since only they hold the plural gerund and
    // the plural participle.
    return funcGetFormIta(*this, mode, tense, person);
}

QString TItalianEngine::auxiliary(const QString& verb) { return funcGetAuxiliaryIta(verb); }

// The model is the one found by the last conjugation, so the answer makes sense only for the verb
// conjugated then.
QString TItalianEngine::specials(const QString& verb) const { return funcGetSpecialsIta(out.irregularModel, verb); }

QString TItalianEngine::patternPage(const TTopicFacts& facts) const { return funcPatternPageIta(facts); }

namespace {
QString encliticIta(TPerson person)
{
    // The cast is unchecked and relies on the engine for lgIta being the type that makeEngine
    // creates below. The pronoun reflects the last verb of that engine, not of another instance.
    return funcEncliticIta(static_cast<const TItalianEngine&>(languageEngine(lgIta)), person);
}
} // namespace

const TLanguageModule& italianModule()
{
    // The descriptor is built once and returned by reference. Most of it is pointers to functions
    // and data, so later changes to the tables are seen through it.
    static const TLanguageModule m = [] {
        TLanguageModule d;
        d.language = lgIta;
        d.conjugates = true;
        // Only addresses and sizes are taken here. The names themselves are written by
        // procInitTablesIta, and the arrays do not move when that happens.
        d.builtInLists = {{italianData().modelVerbs.data(), int(italianData().modelVerbs.size())}, {italianData().modelEndings.data(), int(italianData().modelEndings.size())}};
        // These six stand in the order of TSectionIta: secDere is 0 and secIreIsc is 5. A header
        // put between them would make listedIta read the wrong list.
        d.sectionHeaders = {QStringLiteral("[DERE]"),   QStringLiteral("[ENDERE]"),       QStringLiteral("[IARE2]"),
                            QStringLiteral("[ESSERE]"), QStringLiteral("[ESSERE_AVERE]"), QStringLiteral("[IRE(ISC)]")};
        addLaterSections(d);
        // A list that came later still: a file from before it is whole.
        d.laterSections << secondPresentHeaderIta();
        // Appended at the end, so the numbers of the sections before it do not change. The text
        // comes from the function that hasSecondPresentIta also searches with, which keeps the two
        // spellings equal.
        d.sectionHeaders << secondPresentHeaderIta();
        d.sections = &italianData().sectionLists;
        d.initTables = &procInitTablesIta;
        d.loadSettings = &procLoadSettingsIta;
        // Each call gives a new engine owned by the caller. Engines have their own working state
        // and share only what italianData() holds.
        d.makeEngine = [] { return std::unique_ptr<TEngine>(new TItalianEngine); };
        // The lambda adapts the signature: the pronouns do not depend on the settings, so that
        // argument is dropped.
        d.getPronoun = [](const TEngineSettings&, const QString& f, TMode m, TPerson p, bool mas) { return funcGetPronounIta(f, m, p, mas); };
        d.getHelpContext = &funcGetHelpContextIta;
        d.enclitic = &encliticIta;
        d.options.persPron = true;
        d.options.persPronTwoWords = true;
        return d;
    }();
    return m;
}
