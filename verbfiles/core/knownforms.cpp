#include "verbfiles/core/knownforms.h"

#include "engines/langmodule.h"
#include "language/strutil.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace {

// Whole words of a form, split at blanks.
QList<QStringView> wordsOf(QStringView s)
{
    QList<QStringView> words;
    for (QStringView w : s.split(QLatin1Char(' '), Qt::SkipEmptyParts)) words << w;
    return words;
}

QString folded(QStringView word)
{
    QString w = word.toString().toLower();
    const qsizetype apo = std::max(w.lastIndexOf(QLatin1Char('\'')), w.lastIndexOf(QChar(0x2019)));
    if (apo >= 0 && apo + 1 < w.size()) w.remove(0, apo + 1);   // not the Italian "va'"
    return w;
}

uint32_t keyOf(QStringView word) { return uint32_t(qHash(word, 0)); }

// The auxiliaries whose forms stand beside a participle or an infinitive in
// a compound form: a word of theirs in a compound form is no form of the
// verb conjugated ("habe" in "habe gemacht").
const std::array<std::vector<const char*>, LanguageCount>& auxiliaryVerbs()
{
    static const std::array<std::vector<const char*>, LanguageCount> verbs = {
        std::vector<const char*>{"haben", "sein", "werden"},
        {"hebben", "zijn", "zullen", "worden"},
        {"have", "be"},
        {"avoir", "être"},
        {"avere", "essere"},
        {"ter", "haver", "ser", "estar"},
        {"haber", "ser", "estar"},
        {"esse"}};
    return verbs;
}

// The separable particles of a language that splits them off (German
// "an", Dutch "uit"): its list of prepositions.
const QSet<QString>& separableParticles(TLanguage lang)
{
    static std::array<QSet<QString>, LanguageCount> particles;
    static std::array<QStringList, LanguageCount> readFrom;
    const int at = settingsSectionHeaders(lang).indexOf(QStringLiteral("[PRÄPOSITIONEN]"));
    const QStringList& list = at < 0 ? QStringList() : sectionList(lang, at);
    if (readFrom[lang] != list) {
        readFrom[lang] = list;
        particles[lang].clear();
        for (const QString& p : list) particles[lang].insert(p.trimmed().toLower());
    }
    return particles[lang];
}

} // namespace

std::vector<TOneWordForm> oneWordForms(TLanguage lang, const QString& infinitive, QStringView form)
{
    std::vector<TOneWordForm> out;
    form = str::trim(form);
    if (form.isEmpty() || form == u"-") return out;
    // A separable verb writes its particle last ("fange an", "rust / rust u
    // uit"): each alternative then gives the word the particle joins in a
    // subordinate clause (anfange, uitrust).
    QString particle;
    if (languageDescription(lang).search.splitsPrefixes) {
        const QList<QStringView> words = wordsOf(form);
        if (words.size() >= 2) {
            const QString last = words.back().toString().toLower();
            if (last.size() < infinitive.size() && infinitive.startsWith(last) && separableParticles(lang).contains(last))
                particle = last;
        }
    }
    QStringView rest = form;
    while (!rest.isEmpty()) {
        qsizetype cut = -1;
        for (QChar sep : {QLatin1Char(','), QLatin1Char('/'), QLatin1Char('+')}) {
            const qsizetype at = rest.indexOf(sep);
            if (at >= 0 && (cut < 0 || at < cut)) cut = at;
        }
        const QStringView alternative = str::trim(cut < 0 ? rest : rest.left(cut));
        rest = cut < 0 ? QStringView() : rest.mid(cut + 1);
        QList<QStringView> words = wordsOf(alternative);
        if (!particle.isEmpty() && !words.isEmpty()) {
            if (words.size() > 1 && folded(words.back()) == particle) words.removeLast();
            out.push_back({particle + folded(words.front()), true});
            continue;
        }
        if (words.size() == 1) {
            out.push_back({folded(words.front()), true});
            continue;
        }
        for (QStringView w : words) out.push_back({folded(w), false});
    }
    out.erase(std::remove_if(out.begin(), out.end(), [](const TOneWordForm& f) { return f.word.isEmpty() || f.word == u"-"; }),
              out.end());
    return out;
}

QStringList knownVerbList(TLanguage lang, const QStringList& fileVerbs)
{
    QStringList verbs = fileVerbs;
    const QStringList& headers = settingsSectionHeaders(lang);
    for (int i = 0; i < int(headers.size()); ++i) {
        if (headers[i] == u"[PRÄPOSITIONEN]" || headers[i] == u"[VERB_PREFIXE]") continue;
        for (const QString& entry : sectionList(lang, i)) {
            const qsizetype comma = entry.indexOf(QLatin1Char(','));
            verbs << str::trim(comma < 0 ? entry : entry.left(comma));
        }
    }
    const TLanguageModule& m = languageModule(lang);
    if (!m.builtInLists.empty())
        for (int i = 0; i < m.builtInLists[0].count; ++i) verbs << m.builtInLists[0].entries[i];
    // An infinitive is one word of letters; a list's comment or a blank
    // entry is none.
    verbs.removeIf([](const QString& v) {
        return v.isEmpty() || v.contains(QLatin1Char(' ')) || !v.front().isLetter() || v.front().isUpper();
    });
    verbs.removeDuplicates();
    return verbs;
}

// ---- The index -------------------------------------------------------------------------

TKnownForms::~TKnownForms() = default;

template <typename Visit> void TKnownForms::conjugateEach(const QString& verb, Visit visit)
{
    const TLanguageDescription& d = languageDescription(m_lang);
    const char* variant = d.search.variantSwitch;
    for (int v = 0; v < (variant ? 2 : 1); ++v) {
        if (variant) {
            TEngineSettings s = m_settings;
            if (bool* field = engineSwitchField(s, m_lang, variant)) *field = v == 1;
            m_engine->setSettings(s);
        }
        for (bool masculine : {true, false}) {
            if (!masculine && !d.genderedForms) break;
            TConjugationRequest request;
            request.verb = verb;
            request.masculine = masculine;
            if (!m_engine->conjugate(request).ok) continue;
            for (TMode m = 0; m < ModeCount; ++m)
                for (TTense t = 0; t < TenseCount; ++t)
                    for (TPerson p = 0; p < PersonCount; ++p) {
                        const QStringView form = m_engine->formView(m, t, p);
                        if (!form.isEmpty()) visit(TCellRef{m, t}, p, form);
                    }
        }
    }
    if (variant) m_engine->setSettings(m_settings);
}

TKnownForms::TKnownForms(TLanguage lang, const QStringList& verbs, const TEngineSettings& settings)
    : m_lang(lang), m_verbs(verbs), m_settings(settings), m_engine(makeEngine(lang, settings))
{
    // The words that stand in compound forms beside the verb's own: the
    // auxiliaries' forms, and any word the compound forms of two verbs share
    // (a pronoun, an article, a separable particle).
    QSet<QString> helpers;
    for (const char* aux : auxiliaryVerbs()[lang])
        conjugateEach(QString::fromUtf8(aux), [&](TCellRef, TPerson, QStringView form) {
            for (const TOneWordForm& f : oneWordForms(lang, QString::fromUtf8(aux), form)) helpers.insert(f.word);
        });
    QHash<QString, int> partOwner;   // a word of compound forms: its one verb, or -1 for two
    std::vector<std::pair<QString, int>> parts;
    QSet<QString> whole, part;
    for (int i = 0; i < int(verbs.size()); ++i) {
        whole.clear();
        part.clear();
        conjugateEach(verbs[i], [&](TCellRef, TPerson, QStringView form) {
            for (const TOneWordForm& f : oneWordForms(lang, verbs[i], form)) (f.whole ? whole : part).insert(f.word);
        });
        for (const QString& w : std::as_const(whole)) m_entries.push_back({keyOf(w), uint32_t(i)});
        for (const QString& w : std::as_const(part)) {
            if (whole.contains(w) || helpers.contains(w)) continue;
            auto at = partOwner.find(w);
            if (at == partOwner.end()) {
                partOwner.insert(w, i);
                parts.push_back({w, i});
            } else if (*at != i) {
                *at = -1;
            }
        }
    }
    for (const auto& [w, i] : parts)
        if (partOwner.value(w) == i) m_entries.push_back({keyOf(w), uint32_t(i)});
    std::sort(m_entries.begin(), m_entries.end());
    m_entries.erase(std::unique(m_entries.begin(), m_entries.end()), m_entries.end());
    m_entries.shrink_to_fit();
}

std::vector<int> TKnownForms::candidates(const QString& word) const
{
    const uint32_t key = keyOf(folded(word));
    auto range = std::equal_range(m_entries.begin(), m_entries.end(), Entry{key, 0},
                                  [](const Entry& a, const Entry& b) { return a.key < b.key; });
    std::vector<int> out;
    for (auto it = range.first; it != range.second; ++it) out.push_back(int(it->verb));
    return out;
}

std::vector<TKnownHit> TKnownForms::find(const QString& word)
{
    const QString w = folded(word);
    std::vector<TKnownHit> hits;
    for (int i : candidates(word)) {
        TKnownHit hit{m_verbs[i], {}};
        std::vector<TKnownCell> partCells;
        conjugateEach(m_verbs[i], [&](TCellRef cell, TPerson p, QStringView form) {
            for (const TOneWordForm& f : oneWordForms(m_lang, m_verbs[i], form)) {
                if (f.word != w) continue;
                std::vector<TKnownCell>& cells = f.whole ? hit.cells : partCells;
                const TKnownCell c{cell, p};
                if (std::find(cells.begin(), cells.end(), c) == cells.end()) cells.push_back(c);
            }
        });
        if (hit.cells.empty()) hit.cells = std::move(partCells);
        if (hit.cells.empty()) continue;   // a form that only shares the key
        std::sort(hit.cells.begin(), hit.cells.end(), [](const TKnownCell& a, const TKnownCell& b) {
            return std::tie(a.cell.mode, a.cell.tense, a.person) < std::tie(b.cell.mode, b.cell.tense, b.person);
        });
        hits.push_back(std::move(hit));
    }
    return hits;
}

size_t TKnownForms::bytes() const
{
    size_t n = sizeof(*this) + m_entries.capacity() * sizeof(Entry);
    for (const QString& v : m_verbs) n += sizeof(QString) + size_t(v.capacity() + 1) * sizeof(QChar) + 16;
    return n;
}

// ---- The kept indexes ------------------------------------------------------------------

namespace {

std::array<std::unique_ptr<TKnownForms>, LanguageCount>& kept()
{
    static std::array<std::unique_ptr<TKnownForms>, LanguageCount> indexes;
    return indexes;
}

} // namespace

TKnownForms& knownForms(TLanguage lang, const QStringList& fileVerbs)
{
    const QStringList verbs = knownVerbList(lang, fileVerbs);
    const TEngineSettings& settings = languageEngine(lang).settings();
    std::unique_ptr<TKnownForms>& index = kept()[lang];
    if (!index || !index->builtFor(verbs, settings)) {
        index.reset();   // the old one goes before the new one is built
        index = std::make_unique<TKnownForms>(lang, verbs, settings);
    }
    return *index;
}

size_t knownFormsBytes()
{
    size_t n = 0;
    for (const auto& index : kept())
        if (index) n += index->bytes();
    return n;
}

void dropKnownForms()
{
    for (auto& index : kept()) index.reset();
}
