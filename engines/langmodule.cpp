#include "engines/langmodule.h"

#include "language/verbext.h"
#include "engines/enginekit.h"

#include <utility>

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

// Whether the language's engine is a class of its own.
bool classEngine(TLanguage lang) { return languageModule(lang).makeEngine != nullptr; }

bool conjugateOnModuleState(TLanguage lang, const QString& verb, TVoice voice, bool showErrors, bool showHints,
                            bool masculine);
} // namespace

// ---- Engines ---------------------------------------------------------------------

TEngine::~TEngine() = default;

QStringView TEngine::formView(TMode mode, TTense tense, TPerson person)
{
    m_heldForm = form(mode, tense, person);
    return m_heldForm;
}

QString TEngine::auxiliary(const QString&) { return QString(); }

QString TEngine::specials(const QString&) const { return QStringLiteral("-"); }

QString TEngine::patternPage(const TTopicFacts&) const { return QString(); }

namespace {

// The engine of a language still on the older routines: it runs them, and
// its result is the one the module state gives (conjugationResult). Every
// such instance of a language shares that state.
class TModuleStateEngine final : public TEngine {
public:
    explicit TModuleStateEngine(TLanguage lang) : TEngine(lang), m_module(languageModule(lang)) {}

    const TConjugation& conjugate(const TConjugationRequest& rq) override
    {
        conjugateOnModuleState(language(), rq.verb, rq.voice, rq.showErrors, rq.showHints, rq.masculine);
        return conjugationResult(language());
    }
    const TConjugation& result() const override { return conjugationResult(language()); }
    QString form(TMode mode, TTense tense, TPerson person) const override
    {
        return m_module.getForm ? m_module.getForm(mode, tense, person) : emptyText();
    }
    QStringView formView(TMode mode, TTense tense, TPerson person) override
    {
        return m_module.formView ? m_module.formView(mode, tense, person) : TEngine::formView(mode, tense, person);
    }
    QString auxiliary(const QString& verb) override
    {
        return m_module.getAuxiliary ? m_module.getAuxiliary(verb) : emptyText();
    }
    QString specials(const QString& verb) const override
    {
        return m_module.getSpecials ? m_module.getSpecials(verb) : QStringLiteral("-");
    }
    QString patternPage(const TTopicFacts& facts) const override
    {
        return m_module.patternPage ? m_module.patternPage(facts) : QString();
    }

private:
    const TLanguageModule& m_module;
};

} // namespace

std::unique_ptr<TEngine> makeEngine(TLanguage lang)
{
    const TLanguageModule& m = languageModule(lang);
    if (m.makeEngine) return m.makeEngine();
    return std::make_unique<TModuleStateEngine>(lang);
}

TEngine& languageEngine(TLanguage lang)
{
    static std::array<std::unique_ptr<TEngine>, LanguageCount> engines;
    std::unique_ptr<TEngine>& e = engines[lang];
    if (!e) e = makeEngine(lang);
    return *e;
}

const TConjugation& conjugateVerb(TLanguage lang, const TConjugationRequest& request)
{
    return languageEngine(lang).conjugate(request);
}

bool resultIrregular(const TConjugation& result)
{
    return result.irregularModel != QLatin1String("-") || result.strong || result.irregular;
}

// ---- The roles, by language ------------------------------------------------------

bool engineAvailable(TLanguage lang) { return languageModule(lang).conjugates; }

void procInitTables(TLanguage lang)
{
    const TLanguageModule& m = languageModule(lang);
    if (m.initTables) m.initTables();
    else clearCaptions();
}

void procLoadSettings(TLanguage lang)
{
    if (auto load = languageModule(lang).loadSettings) load();
}

bool funcConjugate(TLanguage lang, const QString& verb, TVoice voice, bool showErrors, bool showHints, bool masculine)
{
    if (classEngine(lang)) {
        TConjugationRequest rq;
        rq.verb = verb;
        rq.voice = voice;
        rq.showErrors = showErrors;
        rq.showHints = showHints;
        rq.masculine = masculine;
        return languageEngine(lang).conjugate(rq).ok;
    }
    return conjugateOnModuleState(lang, verb, voice, showErrors, showHints, masculine);
}

QString funcGetForm(TLanguage lang, TMode mode, TTense tense, TPerson person)
{
    if (classEngine(lang)) return languageEngine(lang).form(mode, tense, person);
    auto get = languageModule(lang).getForm;
    return get ? get(mode, tense, person) : emptyText();
}

QStringView funcFormView(TLanguage lang, TMode mode, TTense tense, TPerson person)
{
    if (classEngine(lang)) return languageEngine(lang).formView(mode, tense, person);
    const TLanguageModule& m = languageModule(lang);
    if (m.formView) return m.formView(mode, tense, person);
    static QString held;
    held = m.getForm ? m.getForm(mode, tense, person) : QString();
    return held;
}

QString funcGetPronoun(TLanguage lang, const QString& form, TMode mode, TPerson person, bool masculine)
{
    auto get = languageModule(lang).getPronoun;
    return get ? get(form, mode, person, masculine) : emptyText();
}

QString funcGetAuxiliary(TLanguage lang, const QString& verb)
{
    if (classEngine(lang)) return languageEngine(lang).auxiliary(verb);
    auto get = languageModule(lang).getAuxiliary;
    return get ? get(verb) : emptyText();
}

QString funcGetSpecials(TLanguage lang, const QString& verb)
{
    if (classEngine(lang)) return languageEngine(lang).specials(verb);
    auto get = languageModule(lang).getSpecials;
    return get ? get(verb) : QStringLiteral("-");
}

int funcGetHelpContext(TLanguage lang, const QString& topicName)
{
    auto get = languageModule(lang).getHelpContext;
    return get ? get(topicName) : 0;
}

bool lastVerbIrregular(TLanguage lang)
{
    if (classEngine(lang)) return resultIrregular(languageEngine(lang).result());
    if (IrregularModel != QLatin1String("-")) return true;
    auto flag = languageModule(lang).lastIrregular;
    return flag && flag();
}

bool lastVerbReflexive(TLanguage lang)
{
    if (classEngine(lang)) return languageEngine(lang).result().reflexive;
    auto flag = languageModule(lang).lastReflexive;
    return flag && flag();
}

bool lastVerbLacksPassive(TLanguage lang)
{
    if (classEngine(lang)) return languageEngine(lang).result().lacksPassive;
    auto flag = languageModule(lang).lastNoPassive;
    return flag && flag();
}

const QStringList& sectionList(TLanguage lang, int section)
{
    static const QStringList empty;
    const TSectionLists* lists = languageModule(lang).sections;
    if (!lists || section < 0 || section >= int(lists->size())) return empty;
    return (*lists)[size_t(section)];
}

int sectionCount(TLanguage lang) { return int(languageModule(lang).sectionHeaders.size()); }

const QStringList& settingsSectionHeaders(TLanguage lang) { return languageModule(lang).sectionHeaders; }

QString funcPatternPage(TLanguage lang, const TTopicFacts& facts)
{
    const TLanguageModule& m = languageModule(lang);
    if (m.commonPagesFirst) {
        if (facts.reflexive) return QStringLiteral("common_reflx_example");
        if (facts.buildPassive) return QStringLiteral("common_pass_example");
    }
    if (classEngine(lang)) return languageEngine(lang).patternPage(facts);
    return m.patternPage ? m.patternPage(facts) : QString();
}

namespace {
bool* switchVariable(TLanguage lang, const char* valueName)
{
    const TEngineOptions& o = languageModule(lang).options;
    for (const auto* list : {&o.rootSwitches, &o.languageSwitches})
        for (const TEngineSwitch& sw : *list)
            if (qstrcmp(sw.valueName, valueName) == 0) return sw.variable;
    return nullptr;
}
} // namespace

bool engineSwitch(TLanguage lang, const char* valueName)
{
    const bool* variable = switchVariable(lang, valueName);
    return variable && *variable;
}

bool setEngineSwitch(TLanguage lang, const char* valueName, bool value)
{
    bool* variable = switchVariable(lang, valueName);
    if (!variable) return false;
    return std::exchange(*variable, value);
}

QString funcReflexiveBefore(TLanguage lang, const QString& form, TPerson person)
{
    auto add = languageModule(lang).reflexiveBefore;
    return add ? add(form, person) : form;
}

QString funcEnclitic(TLanguage lang, TPerson person)
{
    auto get = languageModule(lang).enclitic;
    return get ? get(person) : QString();
}

// ---- The pattern object --------------------------------------------------------------

namespace {

// What the last conjugation in a language was asked, so that the pattern
// object can be filled when it is read.
constexpr size_t MaxNotedSwitches = 16;

struct TNotedConjugation {
    QString verb;
    bool masculine = true;
    bool passive = false;   // the voice asked
    std::array<bool, MaxNotedSwitches> switches{};   // the engine's switches, root first
    bool ok = false;        // the verb was conjugated
    bool stale = false;     // conjugated since the pattern object was filled
    bool resultStale = false;   // conjugated since the result was filled
    bool filling = false;   // the run that fills it is under way
};

std::array<TNotedConjugation, LanguageCount>& noted()
{
    static std::array<TNotedConjugation, LanguageCount> calls;
    return calls;
}

// The language conjugated last: the shared results are its own.
TLanguage lastConjugated = lgGer;

// The results every engine shares, kept across the run that fills a
// pattern object: a read never changes what the last conjugation (in any
// language) left there.
class SharedResultsKeeper {
public:
    SharedResultsKeeper()
        : m_patternKey(PatternKey), m_group(ConjugationGroup), m_model(IrregularModel), m_marks(IrregularMarks),
          m_marksNonFinite(IrregularMarksNonFinite)
    {
    }
    ~SharedResultsKeeper()
    {
        PatternKey = m_patternKey;
        ConjugationGroup = m_group;
        IrregularModel = m_model;
        IrregularMarks = m_marks;
        IrregularMarksNonFinite = m_marksNonFinite;
    }
    SharedResultsKeeper(const SharedResultsKeeper&) = delete;
    SharedResultsKeeper& operator=(const SharedResultsKeeper&) = delete;

private:
    QString m_patternKey, m_group, m_model;
    decltype(IrregularMarks) m_marks;
    decltype(IrregularMarksNonFinite) m_marksNonFinite;
};

// Calls f(index, variable) for each switch of the language's engine.
template <typename F>
void forEachSwitch(TLanguage lang, F f)
{
    const TEngineOptions& o = languageModule(lang).options;
    size_t i = 0;
    for (const auto* list : {&o.rootSwitches, &o.languageSwitches})
        for (const TEngineSwitch& sw : *list)
            if (i < MaxNotedSwitches) f(i++, sw.variable);
}

} // namespace

namespace {
bool conjugateOnModuleState(TLanguage lang, const QString& verb, TVoice voice, bool showErrors, bool showHints,
                            bool masculine)
{
    auto conjugate = languageModule(lang).conjugate;
    if (!conjugate) return false;
    kit::PassiveGuard idle;
    BuildPassive = voice == vcPassive;
    const bool ok = conjugate(verb, showErrors, showHints, masculine);
    noted()[lang].ok = ok;
    return ok;
}
} // namespace

bool notePatternConjugation(TLanguage lang, const QString& verb, bool masculine)
{
    TNotedConjugation& c = noted()[lang];
    if (c.filling) return true;
    kit::set(c.verb, {verb});
    c.masculine = masculine;
    c.passive = BuildPassive;
    forEachSwitch(lang, [&c](size_t i, bool* variable) { c.switches[i] = *variable; });
    c.stale = true;
    c.resultStale = true;
    lastConjugated = lang;
    return false;
}

namespace {

// Runs the last conjugation in lang again as it was asked, with the fillers
// on, and calls read() while its results are in place; the shared results
// and the switches stay as they were.
template <typename F>
void replay(TLanguage lang, F read)
{
    TNotedConjugation& c = noted()[lang];
    auto conjugate = languageModule(lang).conjugate;
    if (!conjugate) return;
    SharedResultsKeeper keep;
    kit::PassiveGuard idle;
    BuildPassive = c.passive;
    // The switches as the conjugation had them, given back afterwards.
    std::array<bool, MaxNotedSwitches> now{};
    forEachSwitch(lang, [&c, &now](size_t i, bool* variable) {
        now[i] = *variable;
        *variable = c.switches[i];
    });
    c.filling = true;
    conjugate(c.verb, false, false, c.masculine);
    c.filling = false;
    read();
    forEachSwitch(lang, [&now](size_t i, bool* variable) { *variable = now[i]; });
}

} // namespace

void replayLastConjugation(TLanguage lang)
{
    replay(lang, [] {});
}

const TConjugation& conjugationResult(TLanguage lang)
{
    if (classEngine(lang)) return languageEngine(lang).result();
    static std::array<TConjugation, LanguageCount> results;
    TNotedConjugation& c = noted()[lang];
    TConjugation& r = results[lang];
    if (!c.resultStale) return r;
    c.resultStale = false;
    auto fill = [&] {
        r.language = lang;
        r.verb = c.verb;
        r.voice = voiceOf(c.passive);
        r.ok = c.ok;
        r.irregularMarks = IrregularMarks;
        r.irregularMarksNonFinite = IrregularMarksNonFinite;
        r.patternKey = PatternKey;
        r.conjugationGroup = ConjugationGroup;
        r.irregularModel = IrregularModel;
        if (auto f = languageModule(lang).fillResult) f(r);
        if (auto f = languageModule(lang).lastNoPassive) r.lacksPassive = f();
    };
    // A later conjugation in another language has written the shared
    // results since: this language's are made again.
    if (lastConjugated == lang) fill();
    else replay(lang, fill);
    return r;
}

const TVerbExtension& TConjugation::pattern() const
{
    if (patternObject) return *patternObject;
    return verbExtension(language);
}

const TVerbExtension& verbExtension(TLanguage lang)
{
    if (classEngine(lang)) {
        // An engine of its own builds it only when asked.
        static const TVerbExtension none;
        const TVerbExtension* x = languageEngine(lang).result().patternObject;
        return x ? *x : none;
    }
    TNotedConjugation& c = noted()[lang];
    if (c.stale) {
        c.stale = false;
        if (auto fill = languageModule(lang).fillVerbExtension) fill(lang);
    }
    return VerbExtensions[lang];
}

namespace {
TVerbSource (*verbSourceProvider)() = nullptr;
} // namespace

void setVerbSourceProvider(TVerbSource (*provider)()) { verbSourceProvider = provider; }

TVerbSource verbSource() { return verbSourceProvider ? verbSourceProvider() : TVerbSource{}; }
