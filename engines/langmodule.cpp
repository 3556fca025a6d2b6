/*
 * Routes calls made by language to that language's descriptor and to one shared engine for it,
 * created on first use. A conjugation leaves its result in the shared engine, and the routines
 * that read forms, flags, help pages and the pattern read it from there, so they describe whatever
 * was conjugated last in that language. Beside the engine stands what the meaning of a training
 * row lacks: funcConjugateRow sets it, a conjugation of the verb alone clears it, and the form
 * readers turn the cells it rules out into "-". The remaining routines name the settings sections,
 * look up their lists and the engine switches, and fall back to a neutral value where a descriptor
 * leaves a hook null.
 */
#include "engines/langmodule.h"
#include "engines/kit_rowmeaning.h"

#include "language/verbext.h"
#include "engines/enginekit.h"


// The one registration line of each engine: its descriptor.
const TLanguageModule& germanModule();
const TLanguageModule& dutchModule();
const TLanguageModule& englishModule();
const TLanguageModule& frenchModule();
const TLanguageModule& italianModule();
const TLanguageModule& portugueseModule();
const TLanguageModule& spanishModule();
const TLanguageModule& latinModule();

const TLanguageModule& languageModule(TLanguage lang)
{
    // The position in this table is the language's number, so the order must be that of TLanguage;
    // swapping two entries would hand out another language's engine. The index is not checked
    // here: lang must lie from 0 to LanguageCount - 1.
    static const std::array<const TLanguageModule*, LanguageCount> table = {
        &germanModule(),  &dutchModule(),      &englishModule(), &frenchModule(),
        &italianModule(), &portugueseModule(), &spanishModule(), &latinModule()};
    return *table[lang];
}

namespace {
const QString& emptyText()
{
    static const QString e;
    return e;
}
} // namespace

// ---- Engines ---------------------------------------------------------------------

TEngine::~TEngine() = default;

QStringView TEngine::formView(TMode mode, TTense tense, TPerson person)
{
    // form() returns a string by value, and a view of that temporary would dangle once this
    // function returned. The member keeps the text alive until the next call replaces it, which is
    // why an earlier view must not be kept.
    m_heldForm = form(mode, tense, person);
    return m_heldForm;
}

QString TEngine::auxiliary(const QString&) { return QString(); }

QString TEngine::specials(const QString&) const { return QStringLiteral("-"); }

QString TEngine::patternPage(const TTopicFacts&) const { return QString(); }

std::unique_ptr<TEngine> makeEngine(TLanguage lang, const TEngineSettings& settings)
{
    std::unique_ptr<TEngine> e = languageModule(lang).makeEngine();
    e->setSettings(settings);
    return e;
}

TEngine& languageEngine(TLanguage lang)
{
    // The array owns the shared engines until the program ends, so a reference handed out stays
    // good. An engine made here starts with default settings; the program's own have to be set on
    // it afterwards.
    static std::array<std::unique_ptr<TEngine>, LanguageCount> engines;
    std::unique_ptr<TEngine>& e = engines[lang];
    if (!e) e = makeEngine(lang);
    return *e;
}

namespace {
// What the row's meaning of the last conjugation of each language lacks
// beyond what its verb alone lacks (funcConjugateRow): persons, and the
// continuous forms of a state.
struct TRowMeaning {
    kit::TPersonsOfMeaning persons = kit::TPersonsOfMeaning::All;
    bool noContinuous = false;
};

std::array<TRowMeaning, LanguageCount>& rowMeanings()
{
    // Indexed by language like the shared engines, because it qualifies the result held there. An
    // engine made separately with makeEngine is not affected by it.
    static std::array<TRowMeaning, LanguageCount> meanings{};
    return meanings;
}
} // namespace

// The verb alone: what an earlier row's meaning lacked no longer holds
// (the pattern and the table read the forms after it).
const TConjugation& conjugateVerb(TLanguage lang, const TConjugationRequest& request)
{
    if (lang >= 0 && lang < LanguageCount) rowMeanings()[lang] = {};
    return languageEngine(lang).conjugate(request);
}

bool resultIrregular(const TConjugation& result)
{
    // Only the exact text "-" stands for no irregular model; any other text counts as irregular,
    // even with both flags off.
    return result.irregularModel != QLatin1String("-") || result.strong || result.irregular;
}

// ---- The roles, by language ------------------------------------------------------

bool engineAvailable(TLanguage lang) { return languageModule(lang).conjugates; }

void procInitTables(TLanguage lang)
{
    const TLanguageModule& m = languageModule(lang);
    // A language without an initialiser clears the captions instead, so those of a language set up
    // before do not stay.
    if (m.initTables) m.initTables();
    else clearCaptions();
}

void procLoadSettings(TLanguage lang)
{
    if (auto load = languageModule(lang).loadSettings) load();
}

namespace {
// An entry "verb = meaning" of the list without a passive names the row.
bool rowListedWithoutPassive(TLanguage lang, const QStringList& row)
{
    if (lang < 0 || lang >= LanguageCount) return false;
    // The list's index is the position of the header among the descriptor's headers, so headers
    // and loaded lists must keep the same order. A header that is not found gives -1, for which
    // sectionList returns an empty list, and the row is then not listed.
    return kit::listNamesRow(lang, sectionList(lang, int(settingsSectionHeaders(lang).indexOf(noPassiveHeader(lang)))), row);
}

bool conjugateWith(TLanguage lang, const QString& verb, TVoice voice, bool showErrors, bool showHints, bool masculine,
                   TRowAuxiliary auxiliary, bool rowWithoutPassive = false)
{
    // Clears the row's limits before conjugating, so a verb asked by itself after a row shows its
    // whole table again.
    if (lang >= 0 && lang < LanguageCount) rowMeanings()[lang] = {};
    TConjugationRequest rq;
    rq.verb = verb;
    rq.voice = voice;
    rq.showErrors = showErrors;
    rq.showHints = showHints;
    rq.masculine = masculine;
    rq.auxiliary = auxiliary;
    rq.rowWithoutPassive = rowWithoutPassive;
    return languageEngine(lang).conjugate(rq).ok;
}
} // namespace

bool funcConjugateRow(TLanguage lang, const QStringList& row, TVoice voice, bool showErrors, bool showHints, bool masculine)
{
    // value() gives an empty string when the row has no entry for lang, so a short row reaches the
    // engine as an empty verb.
    const bool ok = conjugateWith(lang, row.value(lang), voice, showErrors, showHints, masculine, kit::auxiliaryOfRow(lang, row),
                                  rowListedWithoutPassive(lang, row));
    // Must follow conjugateWith, which resets this entry; set earlier, the limits would be lost
    // and the forms would show the verb's whole table.
    if (lang >= 0 && lang < LanguageCount) rowMeanings()[lang] = {kit::personsOfRow(lang, row), kit::rowWithoutContinuous(lang, row)};
    return ok;
}

bool funcConjugate(TLanguage lang, const QString& verb, TVoice voice, bool showErrors, bool showHints, bool masculine)
{
    return conjugateWith(lang, verb, voice, showErrors, showHints, masculine, TRowAuxiliary::OfVerb);
}

// Looks only at the lists and starts no conjugation here, so it can be asked without a
// funcConjugateRow before it. A language out of range gets the defaults, which lack nothing.
TRowDecisions rowDecisions(TLanguage lang, const QStringList& row)
{
    TRowDecisions d;
    if (lang < 0 || lang >= LanguageCount) return d;
    d.withoutPassive = rowListedWithoutPassive(lang, row);
    const kit::TPersonsOfMeaning persons = kit::personsOfRow(lang, row);
    // Derived from the persons of the meaning, not from a list of its own, so it also covers the
    // third person only.
    d.noImperative = kit::givesNoOrder(persons);
    d.thirdPersonOnly = persons == kit::TPersonsOfMeaning::ThirdOnly;
    d.auxiliary = kit::auxiliaryOfRow(lang, row);
    d.noContinuous = kit::rowWithoutContinuous(lang, row);
    return d;
}

namespace {
constexpr TMode ImperativeMode = 5;

// A verb of the third person only lacks the first and second persons of its
// participles and gerunds too where they carry the person's pronoun (the
// reflexive me passant, en nous passant; sedendomi): such a cell, which
// differs from the third person's of its number, is "-". A form without a
// pronoun (succedendo) is the same in every row and stays. In the meaning of
// a row listed as "verb = meaning" (funcConjugateRow), the cells the engine
// builds for the verb alone are "-" where that meaning lacks them: the
// imperative, for the third person only the first and second persons, and
// for a state the continuous forms.
bool lacksCell(TLanguage lang, TMode mode, TTense tense, TPerson person)
{
    // Out of range counts as not lacking: the callers then pass the cell on to the engine instead
    // of showing "-".
    if (lang < 0 || lang >= LanguageCount || person < 0 || person >= PersonCount) return false;
    const kit::TPersonsOfMeaning row = rowMeanings()[lang].persons;
    const TLanguageDescription& d = languageDescription(lang);
    TEngine& engine = languageEngine(lang);
    // A cell the engine leaves empty does not exist in the language and must stay empty; only a
    // filled one becomes "-". This return also ends the test for continuous cells, so the person
    // rules below are not reached for them.
    if (rowMeanings()[lang].noContinuous && d.continuous(mode, tense)) return !engine.form(mode, tense, person).isEmpty();
    // Persons run from 0 to 5, with 2 and 5 the third of singular and plural. For a meaning of the
    // third person only, person 1 of a personal mood outside the imperative is lacking and person
    // 2 stays, while in the imperative all six are lacking.
    if (row != kit::TPersonsOfMeaning::All && d.personalMood(mode) &&
        (mode == ImperativeMode || (row == kit::TPersonsOfMeaning::ThirdOnly && person != 2 && person != 5)))
        return !engine.form(mode, tense, person).isEmpty();
    // The third persons are the measure for the comparison below and so never lack a cell by it.
    if (person == 2 || person == 5) return false;
    if (!d.nonFiniteMood(mode)) return false;
    // Either the row's meaning or the verb alone can limit the persons, so this rule also holds
    // after a plain funcConjugate.
    if (row != kit::TPersonsOfMeaning::ThirdOnly &&
        kit::personsOfMeaning(lang, engine.result().verb) != kit::TPersonsOfMeaning::ThirdOnly)
        return false;
    // Compares with the third person of the same number: person 1 with 2, person 4 with 5. Equal
    // texts carry no pronoun and stay.
    return engine.form(mode, tense, person) != engine.form(mode, tense, person < 3 ? 2 : 5);
}
} // namespace

QString funcGetForm(TLanguage lang, TMode mode, TTense tense, TPerson person)
{
    if (lacksCell(lang, mode, tense, person)) return kit::dash();
    return languageEngine(lang).form(mode, tense, person);
}

QStringView funcFormView(TLanguage lang, TMode mode, TTense tense, TPerson person)
{
    if (lacksCell(lang, mode, tense, person)) return kit::dash();
    return languageEngine(lang).formView(mode, tense, person);
}

QString funcGetPronoun(TLanguage lang, const QString& form, TMode mode, TPerson person, bool masculine)
{
    auto get = languageModule(lang).getPronoun;
    // The pronoun choice comes from the shared engine's current settings, so a change made there
    // shows at once, without a new conjugation.
    return get ? get(languageEngine(lang).settings(), form, mode, person, masculine) : emptyText();
}

QString funcGetAuxiliary(TLanguage lang, const QString& verb)
{
    return languageEngine(lang).auxiliary(verb);
}

QString funcGetRowAuxiliary(TLanguage lang, const QStringList& row)
{
    const QString aux = funcGetAuxiliary(lang, row.value(lang));
    const TRowAuxiliary choice = kit::auxiliaryOfRow(lang, row);
    // The slash marks a verb whose table takes both. A verb of one auxiliary keeps it even where a
    // list names the row otherwise: "être/avoir" with Be becomes "être", while a plain "avoir"
    // stays "avoir".
    if (choice == TRowAuxiliary::OfVerb || !aux.contains(QLatin1Char('/'))) return aux;
    const TAuxiliaryDescription& names = languageDescription(lang).auxiliaries;
    const char* name = choice == TRowAuxiliary::Be ? names.be : names.have;
    // A language that names no such auxiliary in its description keeps the verb's full text.
    return name ? QString::fromUtf8(name) : aux;
}

QString funcGetSpecials(TLanguage lang, const QString& verb)
{
    return languageEngine(lang).specials(verb);
}

int funcGetHelpContext(TLanguage lang, const QString& topicName)
{
    auto get = languageModule(lang).getHelpContext;
    return get ? get(topicName) : 0;
}

bool lastVerbIrregular(TLanguage lang)
{
    return resultIrregular(languageEngine(lang).result());
}

bool lastVerbReflexive(TLanguage lang)
{
    return languageEngine(lang).result().reflexive;
}

bool lastVerbLacksPassive(TLanguage lang)
{
    return languageEngine(lang).result().lacksPassive;
}

const QStringList& sectionList(TLanguage lang, int section)
{
    // Returned by reference, so it has to outlive the call; a section of -1 from a failed header
    // search ends here too.
    static const QStringList empty;
    const TSectionLists* lists = languageModule(lang).sections;
    if (!lists || section < 0 || section >= int(lists->size())) return empty;
    return (*lists)[size_t(section)];
}

int sectionCount(TLanguage lang) { return int(languageModule(lang).sectionHeaders.size()); }

const QStringList& settingsSectionHeaders(TLanguage lang) { return languageModule(lang).sectionHeaders; }

QString noPassiveSection(TLanguage lang)
{
    // In TLanguage order, like the descriptor table. These names are plain ASCII, so fromLatin1
    // reads them correctly; the tables below with accented names need fromUtf8.
    static const char* const names[LanguageCount] = {"KEIN_PASSIV",   "GEEN_PASSIEF", "NO_PASSIVE", "SANS_PASSIF",
                                                     "SENZA_PASSIVO", "SEM_PASSIVA",  "SIN_PASIVA", "SINE_PASSIVO"};
    return lang >= 0 && lang < LanguageCount ? QString::fromLatin1(names[lang]) : QString();
}

QString settingsFileProblem(TLanguage lang)
{
    QStringList lines;
    // The lines read on the way are dropped; the caller gets only the reason.
    return settingsFileFault(lang, settingsFilePath(lang), lines);
}

QString noPassiveHeader(TLanguage lang) { return QLatin1Char('[') + noPassiveSection(lang) + QLatin1Char(']'); }

QString noImperativeSection(TLanguage lang)
{
    static const char* const names[LanguageCount] = {"KEIN_IMPERATIV",   "GEEN_GEBIEDENDE_WIJS", "NO_IMPERATIVE",
                                                     "SANS_IMPÉRATIF",   "SENZA_IMPERATIVO",     "SEM_IMPERATIVO",
                                                     "SIN_IMPERATIVO",   "SINE_IMPERATIVO"};
    return lang >= 0 && lang < LanguageCount ? QString::fromUtf8(names[lang]) : QString();
}

QString thirdPersonOnlySection(TLanguage lang)
{
    static const char* const names[LanguageCount] = {"NUR_DRITTE_PERSON",  "ALLEEN_DERDE_PERSOON", "THIRD_PERSON_ONLY",
                                                     "TROISIÈME_PERSONNE_SEULE", "SOLO_TERZA_PERSONA", "SÓ_TERCEIRA_PESSOA",
                                                     "SOLO_TERCERA_PERSONA", "TERTIA_PERSONA_SOLA"};
    return lang >= 0 && lang < LanguageCount ? QString::fromUtf8(names[lang]) : QString();
}

QString noImperativeHeader(TLanguage lang) { return QLatin1Char('[') + noImperativeSection(lang) + QLatin1Char(']'); }

QString thirdPersonOnlyHeader(TLanguage lang) { return QLatin1Char('[') + thirdPersonOnlySection(lang) + QLatin1Char(']'); }

namespace {
// The rows' auxiliaries: be, have; none for a language of one auxiliary.
const char* const RowAuxiliarySections[LanguageCount][2] = {
    {"ZEILE_MIT_SEIN", "ZEILE_MIT_HABEN"}, {"REGEL_MET_ZIJN", "REGEL_MET_HEBBEN"}, {nullptr, nullptr},
    {"LIGNE_AVEC_ÊTRE", "LIGNE_AVEC_AVOIR"}, {"RIGA_CON_ESSERE", "RIGA_CON_AVERE"}, {nullptr, nullptr},
    {nullptr, nullptr},                    {nullptr, nullptr}};

// which is 0 for "be" and 1 for "have", the column order of the table above. A null entry gives an
// empty name, which callers take as the language having no such section.
QString rowAuxiliarySection(TLanguage lang, int which)
{
    return lang >= 0 && lang < LanguageCount && RowAuxiliarySections[lang][which]
               ? QString::fromUtf8(RowAuxiliarySections[lang][which])
               : QString();
}

// An empty name must give an empty header, not "[]", which would look like a real section line.
QString headerOf(const QString& section) { return section.isEmpty() ? QString() : QLatin1Char('[') + section + QLatin1Char(']'); }
} // namespace

QString rowBeSection(TLanguage lang) { return rowAuxiliarySection(lang, 0); }
QString rowHaveSection(TLanguage lang) { return rowAuxiliarySection(lang, 1); }
QString rowBeHeader(TLanguage lang) { return headerOf(rowBeSection(lang)); }
QString rowHaveHeader(TLanguage lang) { return headerOf(rowHaveSection(lang)); }

QString noContinuousSection(TLanguage lang) { return lang == lgEng ? QStringLiteral("NO_CONTINUOUS") : QString(); }
QString noContinuousHeader(TLanguage lang) { return headerOf(noContinuousSection(lang)); }

void addLaterSections(TLanguageModule& module)
{
    // The descriptor's language and its earlier headers must be set before this call, since the
    // names are chosen by language and the sections are appended at the end. A second call would
    // append them again and shift nothing before them. French gains five sections, English four,
    // Latin three.
    const TLanguage lang = module.language;
    module.laterSections = {noPassiveHeader(lang), noImperativeHeader(lang), thirdPersonOnlyHeader(lang)};
    // Testing "be" alone is enough, because the table gives a language both auxiliary sections or
    // neither.
    if (!rowBeSection(lang).isEmpty()) module.laterSections << rowBeHeader(lang) << rowHaveHeader(lang);
    if (!noContinuousSection(lang).isEmpty()) module.laterSections << noContinuousHeader(lang);
    module.sectionHeaders << module.laterSections;
}

QString funcPatternPage(TLanguage lang, const TTopicFacts& facts)
{
    const TLanguageModule& m = languageModule(lang);
    if (m.commonPagesFirst) {
        // Reflexive is asked first, so a reflexive verb conjugated in the passive gets the
        // reflexive page.
        if (facts.reflexive) return QStringLiteral("common_reflx_example");
        if (facts.buildPassive) return QStringLiteral("common_pass_example");
    }
    return languageEngine(lang).patternPage(facts);
}

namespace {
const TEngineSwitch* findSwitch(TLanguage lang, const char* valueName)
{
    const TEngineOptions& o = languageModule(lang).options;
    // The root switches are searched first and would win if a name stood in both lists. The
    // pointer returned leads into the descriptor's own vectors, so these must not change while it
    // is in use.
    for (const auto* list : {&o.rootSwitches, &o.languageSwitches})
        for (const TEngineSwitch& sw : *list)
            if (qstrcmp(sw.valueName, valueName) == 0) return &sw;
    return nullptr;
}
} // namespace

bool* engineSwitchField(TEngineSettings& settings, TLanguage lang, const char* valueName)
{
    const TEngineSwitch* sw = findSwitch(lang, valueName);
    // The field is a pointer to member, applied here to the caller's settings. The result points
    // into that object and holds only as long as it does; writing through it does not touch the
    // shared engine until setSettings is called.
    return sw ? &(settings.*sw->field) : nullptr;
}

bool engineSwitchIn(const TEngineSettings& settings, TLanguage lang, const char* valueName)
{
    const TEngineSwitch* sw = findSwitch(lang, valueName);
    return sw && settings.*sw->field;
}

QString funcReflexiveBefore(TLanguage lang, const QString& form, TPerson person)
{
    auto add = languageModule(lang).reflexiveBefore;
    // Without a rule the form comes back unchanged, so a caller can use the result in its place
    // for whatever language.
    return add ? add(form, person) : form;
}

QString funcEnclitic(TLanguage lang, TPerson person)
{
    auto get = languageModule(lang).enclitic;
    return get ? get(person) : QString();
}

// ---- The result and the pattern object ----------------------------------------------

const TConjugation& conjugationResult(TLanguage lang) { return languageEngine(lang).result(); }

const TVerbExtension& TConjugation::pattern() const
{
    if (patternObject) return *patternObject;
    // Not asked for with the conjugation: none.
    static const TVerbExtension none;
    return none;
}

const TVerbExtension& verbExtension(TLanguage lang) { return conjugationResult(lang).pattern(); }

namespace {
TVerbSource (*verbSourceProvider)() = nullptr;
} // namespace

void setVerbSourceProvider(TVerbSource (*provider)()) { verbSourceProvider = provider; }

// Asks the provider anew on each call and keeps nothing, so a message names the file and set of
// that moment.
TVerbSource verbSource() { return verbSourceProvider ? verbSourceProvider() : TVerbSource{}; }
