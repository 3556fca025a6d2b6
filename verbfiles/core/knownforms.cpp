#include "verbfiles/core/knownforms.h"

#include "engines/langmodule.h"
#include "language/strutil.h"

#include <QHash>

#include <functional>

#include <algorithm>
#include <array>

namespace {

bool isApostrophe(QChar c) { return c == QLatin1Char('\'') || c == QChar(0x2019); }

QChar lower(QChar c)
{
    if (c.unicode() < 128) return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? QChar(c.unicode() + 32) : c;
    return c.toLower();
}

// A word as the index keys it: lower-cased, an elided pronoun ("m'")
// dropped (not the apostrophe that ends the Italian "va'").
QStringView unelided(QStringView word)
{
    for (qsizetype i = word.size() - 2; i >= 0; --i)
        if (isApostrophe(word[i])) return word.mid(i + 1);
    return word;
}

// The key of first + second as folded, made without a copy: FNV-1a over
// the lower-cased letters.
uint32_t keyOfJoined(QStringView first, QStringView second)
{
    uint32_t h = 2166136261u;
    for (QStringView part : {first, second})
        for (QChar c : part) {
            h ^= lower(c).unicode();
            h *= 16777619u;
        }
    return h;
}

// The key of particle + word as folded.
uint32_t keyOf(QStringView word, QStringView particle = {}) { return keyOfJoined(particle, unelided(word)); }

QString folded(QStringView word, QStringView particle = {})
{
    QString w;
    const QStringView rest = unelided(word);
    w.reserve(particle.size() + rest.size());
    for (QStringView part : {particle, rest})
        for (QChar c : part) w += lower(c);
    return w;
}

bool blank(QChar c) { return c == QLatin1Char(' '); }
bool separator(QChar c) { return c == QLatin1Char(',') || c == QLatin1Char('/') || c == QLatin1Char('+'); }

// Whether the language's participles agree in cell.
bool agreesIn(const TParticipleAgreement& agreement, TCellRef cell)
{
    return std::any_of(agreement.cells.begin(), agreement.cells.end(),
                       [&](const TCellRef& c) { return c.mode == cell.mode && c.tense == cell.tense; });
}

// Calls visit(stem, ending) for each other gender and number of the
// participle word (fatto: fatt + a, i, e); nothing for a word without the
// participle's ending.
template <typename Visit> void eachAgreement(const TParticipleAgreement& agreement, QStringView word, Visit visit)
{
    for (const TParticipleDeclension& d : agreement.declensions) {
        const QStringView ending(d.ending);
        if (word.size() <= ending.size() || !word.endsWith(ending)) continue;
        QStringView stem = word.chopped(ending.size());
        const bool noPluralS = QStringView(agreement.noPluralSAfter).contains(stem.back());
        // The mark the masculine singular alone carries (dû) goes before an ending.
        QString unmarked;
        if (const qsizetype at = QStringView(agreement.markedLast).indexOf(stem.back()); at >= 0) {
            unmarked = stem.toString();
            unmarked.back() = QChar(agreement.unmarkedLast[at]);
            stem = unmarked;
        }
        for (const char16_t* e : d.endings)
            if (!(noPluralS && QStringView(e) == u"s")) visit(stem, QStringView(e));
    }
}

// A form that is one plain word, as most are.
bool plainWord(QStringView form)
{
    for (QChar c : form)
        if (blank(c) || separator(c)) return false;
    return !form.isEmpty() && form != u"-";
}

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
// "an", Dutch "uit"): its list of prepositions, lower-cased; empty for the
// others.
QSet<QString> separableParticles(TLanguage lang)
{
    QSet<QString> particles;
    if (!languageDescription(lang).search.splitsPrefixes) return particles;
    const int at = settingsSectionHeaders(lang).indexOf(QStringLiteral("[PRÄPOSITIONEN]"));
    if (at >= 0)
        for (const QString& p : sectionList(lang, at)) particles.insert(p.trimmed().toLower());
    return particles;
}

// The words of a form: the words of a compound form (whole false), each
// alternative of one word, or a separable verb's alternatives with their
// particle (visit(particle, word, whole); the particle empty but there).
//
// A form may write a shorter first alternative out with the longer one's
// words ("zult / zal gaan": zult gaan, zal gaan): a one-word alternative
// beside one of more words that begins with another auxiliary's word
// (otherAuxiliary, when given, tells) stands in its place, no whole form
// ("wees / weest u" of zijn keeps wees).
template <typename Visit>
void eachWord(const QSet<QString>& particles, const QString& infinitive, QStringView form, Visit visit,
              const std::function<bool(uint32_t)>& otherAuxiliary = nullptr)
{
    form = str::trim(form);
    if (form.isEmpty() || form == u"-") return;
    // A separable verb writes its particle last ("fange an", "rust / rust u
    // uit"): each alternative then gives the word the particle joins in a
    // subordinate clause (anfange, uitrust).
    QStringView particle;
    if (!particles.isEmpty()) {
        // (Its last alternative is then of two words or more: the
        // imperative "nah, nahe" ends in no particle.)
        const qsizetype space = form.lastIndexOf(QLatin1Char(' '));
        qsizetype from = space;
        while (from > 0 && !separator(form[from - 1])) --from;
        if (space > 0 && !str::trim(form.mid(from, space - from)).isEmpty()) {
            const QStringView last = form.mid(space + 1);
            if (last.size() < infinitive.size() && infinitive.startsWith(last, Qt::CaseInsensitive) &&
                particles.contains(folded(last)))
                particle = last;
        }
    }
    bool shortened = false;
    // (Only a form of alternatives has one to write out: "habe gemacht" none.)
    if (otherAuxiliary && std::any_of(form.begin(), form.end(), separator))
        for (QStringView alt : form.split(QLatin1Char('/')))
            for (QStringView a : alt.split(QLatin1Char(','))) {
                a = str::trim(a);
                const qsizetype space = a.indexOf(QLatin1Char(' '));
                if (space > 0 && otherAuxiliary(keyOf(a.left(space)))) shortened = true;
            }
    QStringView rest = form;
    while (!rest.isEmpty()) {
        qsizetype cut = 0;
        while (cut < rest.size() && !separator(rest[cut])) ++cut;
        const QStringView alternative = str::trim(rest.left(cut));
        rest = cut < rest.size() ? rest.mid(cut + 1) : QStringView();
        // Its words.
        QStringView words[8];
        int count = 0;
        bool more = false;
        for (qsizetype i = 0; i < alternative.size();) {
            while (i < alternative.size() && blank(alternative[i])) ++i;
            const qsizetype from = i;
            while (i < alternative.size() && !blank(alternative[i])) ++i;
            if (i == from) break;
            if (count < 8) words[count++] = alternative.mid(from, i - from);
            else more = true;
        }
        if (count == 0) continue;
        if (!particle.isEmpty()) {
            visit(particle, words[0], true);
            continue;
        }
        if (count == 1 && !more) {
            if (words[0] != u"-") visit(QStringView(), words[0], !shortened);
            continue;
        }
        for (int w = 0; w < count; ++w) visit(QStringView(), words[w], false);
    }
}

} // namespace

std::vector<TOneWordForm> oneWordForms(TLanguage lang, const QString& infinitive, QStringView form)
{
    std::vector<TOneWordForm> out;
    eachWord(separableParticles(lang), infinitive, form, [&](QStringView particle, QStringView word, bool whole) {
        QString w = folded(word, particle);
        if (!w.isEmpty()) out.push_back({std::move(w), whole});
    });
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

template <typename Visit> void TKnownForms::conjugateEach(const QString& verb, bool wordsOnly, Visit visit)
{
    const TLanguageDescription& d = languageDescription(m_lang);
    const TParticipleAgreement& agreement = languageDescription(m_lang).search.agreement;
    const char* variant = d.search.variantSwitch;
    const bool withPassive = d.search.oneWordPassive;
    for (int v = 0; v < (variant ? 2 : 1); ++v) {
        if (variant) {
            TEngineSettings s = m_settings;
            if (bool* field = engineSwitchField(s, m_lang, variant)) *field = v == 1;
            m_engine->setSettings(s);
        }
        // The feminine forms differ in the participle, which the index
        // makes agree (andata, allée), except in a reflexive verb's
        // participle with its pronoun attached (alzatami).
        bool reflexive = false;
        for (int pass = 0; pass < (withPassive ? 3 : 2); ++pass) {
            // The active in both genders, then the passive (whose
            // participles agree as the active's do).
            const bool masculine = pass != 1;
            const bool passive = pass == 2;
            if (pass == 1 && (!d.genderedForms || (!agreement.cells.empty() && !reflexive))) continue;
            TConjugationRequest request;
            request.verb = verb;
            request.masculine = masculine;
            request.voice = passive ? vcPassive : vcActive;
            const TConjugation& result = m_engine->conjugate(request);
            if (!result.ok) continue;
            // (A verb without a passive, esse, gives its active forms again.)
            if (passive && result.lacksPassive) continue;
            if (!passive) reflexive = result.reflexive;
            for (TMode m = 0; m < ModeCount; ++m)
                for (TTense t = 0; t < TenseCount; ++t) {
                    if (passive && !d.formsPassive(m, t)) continue;
                    // The persons of a cell often share its form (a
                    // participle, most English forms): one that repeats the
                    // person before it is visited once, where only the
                    // words count.
                    std::array<char16_t, 48> previous;
                    qsizetype previousSize = -1;
                    for (TPerson p = 0; p < PersonCount; ++p) {
                        const QStringView form = m_engine->formView(m, t, p);
                        if (form.isEmpty()) continue;
                        if (wordsOnly && form.size() == previousSize &&
                            std::equal(form.begin(), form.end(), previous.begin(), previous.begin() + previousSize,
                                       [](QChar a, char16_t b) { return a.unicode() == b; }))
                            continue;
                        previousSize = form.size() <= qsizetype(previous.size()) ? form.size() : -1;
                        if (previousSize >= 0)
                            std::transform(form.begin(), form.end(), previous.begin(), [](QChar c) { return c.unicode(); });
                        visit(TCellRef{m, t}, p, form, passive);
                    }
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
    m_particles = separableParticles(lang);
    for (const char* aux : auxiliaryVerbs()[lang]) {
        const QString verb = QString::fromUtf8(aux);
        const uint32_t bit = 1u << m_auxiliaries.size();
        m_auxiliaries.insert(verb, bit);
        conjugateEach(verb, true, [&](TCellRef, TPerson, QStringView form, bool) {
            eachWord(m_particles, verb, form, [&](QStringView particle, QStringView word, bool) {
                m_helpers.insert(keyOf(word, particle));
                m_auxiliaryWords[keyOf(word, particle)] |= bit;
            });
        });
    }
    QHash<uint32_t, int> partOwner;   // a word of compound forms: its one verb, or -1 for two
    std::vector<Entry> parts;
    std::vector<uint32_t> whole, part;
    const TParticipleAgreement& agreement = languageDescription(lang).search.agreement;
    for (int i = 0; i < int(verbs.size()); ++i) {
        whole.clear();
        part.clear();
        // (The persons of a cell often share a form: a key just taken is
        // not taken again.)
        auto take = [](std::vector<uint32_t>& keys, uint32_t k) {
            if (keys.empty() || keys.back() != k) keys.push_back(k);
        };
        // The infinitive itself, a whole form, and where it is a participle
        // that agrees, its other genders and numbers.
        take(whole, keyOf(verbs[i]));
        auto takeWhole = [&](TCellRef cell, QStringView word, QStringView particle) {
            take(whole, keyOf(word, particle));
            if (particle.isEmpty() && agreesIn(agreement, cell))
                eachAgreement(agreement, word, [&](QStringView stem, QStringView e) { take(whole, keyOfJoined(stem, e)); });
        };
        // (An auxiliary's word that stands in its own forms in place of
        // another (wees / weest u) is one of its compound words, which no
        // other auxiliary shares; one that two share (zult / zal zijn, zult
        // / zal hebben) belongs to neither.)
        const bool auxiliary = m_auxiliaries.contains(verbs[i]);
        const std::function<bool(uint32_t)> helpers = otherAuxiliary(verbs[i]);
        conjugateEach(verbs[i], true, [&](TCellRef cell, TPerson, QStringView form, bool passive) {
            if (plainWord(form)) {
                takeWhole(cell, form, {});
                return;
            }
            eachWord(
                m_particles, verbs[i], form,
                [&](QStringView particle, QStringView word, bool isWhole) {
                    // (The passive's words of more are the active participle's.)
                    if (isWhole) takeWhole(cell, word, particle);
                    else if (!passive) take(part, keyOf(word, particle));
                },
                helpers);
        });
        std::sort(whole.begin(), whole.end());
        whole.erase(std::unique(whole.begin(), whole.end()), whole.end());
        std::sort(part.begin(), part.end());
        part.erase(std::unique(part.begin(), part.end()), part.end());
        for (uint32_t k : whole) m_entries.push_back({k, uint32_t(i)});
        for (uint32_t k : part) {
            if (std::binary_search(whole.begin(), whole.end(), k) || (m_helpers.contains(k) && !auxiliary)) continue;
            auto at = partOwner.find(k);
            if (at == partOwner.end()) {
                partOwner.insert(k, i);
                parts.push_back({k, uint32_t(i)});
            } else if (*at != i) {
                *at = -1;
            }
        }
    }
    // A word of one verb's compound forms names it unless another verb has
    // it as a whole form ("vis" of velle, not nolle for "non vis").
    std::sort(m_entries.begin(), m_entries.end());
    m_entries.erase(std::unique(m_entries.begin(), m_entries.end()), m_entries.end());
    const qsizetype wholeCount = qsizetype(m_entries.size());
    for (const Entry& e : parts)
        if (partOwner.value(e.key) == int(e.verb) &&
            !std::binary_search(m_entries.begin(), m_entries.begin() + wholeCount, Entry{e.key, 0},
                                [](const Entry& a, const Entry& b) { return a.key < b.key; }))
            m_entries.push_back(e);
    std::sort(m_entries.begin() + wholeCount, m_entries.end());
    std::inplace_merge(m_entries.begin(), m_entries.begin() + wholeCount, m_entries.end());
    m_entries.shrink_to_fit();
}

std::function<bool(uint32_t)> TKnownForms::otherAuxiliary(const QString& verb) const
{
    const uint32_t own = m_auxiliaries.value(verb, 0);
    return [this, own](uint32_t key) { return (m_auxiliaryWords.value(key, 0) & ~own) != 0; };
}

std::vector<int> TKnownForms::plainCandidates(const QString& word) const
{
    const uint32_t key = keyOf(word);
    auto range = std::equal_range(m_entries.begin(), m_entries.end(), Entry{key, 0},
                                  [](const Entry& a, const Entry& b) { return a.key < b.key; });
    std::vector<int> out;
    for (auto it = range.first; it != range.second; ++it) out.push_back(int(it->verb));
    return out;
}

std::vector<int> TKnownForms::candidates(const QString& word) const
{
    std::vector<int> out = plainCandidates(word);
    for (const Base& base : attachedBases(word))
        for (int i : plainCandidates(base.word))
            if (std::find(out.begin(), out.end(), i) == out.end()) out.push_back(i);
    return out;
}

namespace {

bool endsWith(QStringView word, const char16_t* ending, qsizetype rest = 1)
{
    const QStringView e(ending);
    return word.size() >= e.size() + rest && word.endsWith(e);
}

bool contains(const std::vector<const char16_t*>& list, QStringView word)
{
    return std::any_of(list.begin(), list.end(), [&](const char16_t* w) { return word == QStringView(w); });
}

bool isVowel(QChar c) { return QStringView(u"aeiou").contains(c); }

// The word with its vowels' marks taken off (dá: da; fê: fe), ü and ñ kept.
QString unmarked(QStringView word)
{
    static const QStringView marked = u"áàâãéèêíìîóòôõúù";
    static const QStringView plain = u"aaaaeeeiiioooouu";
    QString out = word.toString();
    for (QChar& c : out)
        if (const qsizetype at = marked.indexOf(c); at >= 0) c = plain[at];
    return out;
}

// Spanish: the word with a stress mark on its last vowel (de: dé; esta: está).
QString markedLast(const QString& word)
{
    static const QStringView plain = u"aeiou";
    static const QStringView marked = u"áéíóú";
    QString out = word;
    for (qsizetype i = out.size() - 1; i >= 0; --i)
        if (const qsizetype at = plain.indexOf(out[i]); at >= 0) {
            out[i] = marked[at];
            break;
        }
    return out;
}

// The forms a word stands for once the joined pronoun first (the one next
// to the form) is taken off: rest itself, and as the language changes a
// form before a pronoun.
void joinedBases(const TAttachedPronouns& a, const QString& rest, QStringView first, std::vector<QString>& out,
                 std::vector<QString>& shortOnly)
{
    std::vector<QString> forms{rest};
    if (a.doublesAfterShort) {
        // dimmi: di', dì; fallo: fa'; dirmi: dire; porlo: porre.
        if (rest.size() >= 2 && !first.startsWith(u"gl") && rest.back() == first.front() && !isVowel(rest.back())) {
            const QString shortForm = rest.chopped(1);
            forms.push_back(shortForm + QLatin1Char('\''));
            forms.push_back(shortForm);
            if (const qsizetype at = QStringView(u"aeiou").indexOf(shortForm.back()); at >= 0)
                forms.push_back(shortForm.chopped(1) + QStringView(u"àèìòù")[at]);
            shortOnly.insert(shortOnly.end(), forms.begin() + 1, forms.end());
        }
        // (digli, dagli: gli doubles nothing.)
        forms.push_back(rest + QLatin1Char('\''));
        if (rest.endsWith(QLatin1Char('r'))) {
            forms.push_back(rest + QLatin1Char('e'));
            forms.push_back(rest + QStringLiteral("re"));
        }
    }
    if (a.stressMarkMoves) {
        // sentémonos, démoselo: sentemos, demos; sentaos: sentad.
        if ((first == u"nos" || first == u"se") && rest.endsWith(QLatin1String("mo"))) forms.push_back(rest + QLatin1Char('s'));
        if (first == u"os" && !rest.isEmpty() && isVowel(unmarked(rest.right(1)).front())) forms.push_back(rest + QLatin1Char('d'));
        const qsizetype n = qsizetype(forms.size());
        for (qsizetype i = 0; i < n; ++i) {
            const QString plain = unmarked(forms[size_t(i)]);
            forms.push_back(plain);
            forms.push_back(markedLast(plain));
        }
    }
    for (QString& f : forms)
        if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(std::move(f));
}

} // namespace

std::vector<TAttachedBase> attachedBases(TLanguage lang, const QString& typed)
{
    using Base = TAttachedBase;
    std::vector<Base> out;
    const TAttachedPronouns& a = languageDescription(lang).search.attached;
    QString lowered;
    for (QChar c : typed) lowered += lower(c);
    const QString& w = lowered;
    auto add = [&](const QString& word, bool joined, bool regular = true, bool imperative = false) {
        if (word.isEmpty() || word == lowered) return;
        for (const Base& b : out)
            if (b.word == word && b.joined == joined) return;
        out.push_back({word, joined, regular, imperative});
    };
    // geht's: geht; geb's: gebe; gehts: geht.
    for (const char16_t* p : a.afterApostrophe) {
        const QString pronoun = QString::fromUtf16(p);
        const QString tail = QLatin1Char('\'') + pronoun;
        if (lowered.size() > tail.size() && lowered.endsWith(tail)) {
            const QString form = lowered.chopped(tail.size());
            add(form, false);
            if (a.eDropsBeforeApostrophe && !form.endsWith(QLatin1Char('e'))) add(form + QLatin1Char('e'), false);
        } else if (lowered.size() > pronoun.size() + 1 && lowered.endsWith(pronoun) &&
                   QStringView(a.unmarkedAfter).contains(lowered[lowered.size() - pronoun.size() - 1])) {
            add(lowered.chopped(pronoun.size()), false);
        }
    }
    // fá-lo, a-t-il, lavar-se-ia, fá-lo-ei.
    if (!a.hyphenated.empty() && lowered.contains(QLatin1Char('-'))) {
        const QList<QStringView> parts = QStringView(lowered).split(QLatin1Char('-'));
        qsizetype i = 1;
        if (parts.size() > 2 && parts[1] == QStringView(a.hyphenLink) && contains(a.hyphenated, parts[2])) i = 2;
        const qsizetype firstPronoun = i;
        while (i < parts.size() && contains(a.hyphenated, parts[i])) ++i;
        const QStringView form = parts[0];
        if (i > firstPronoun && !form.isEmpty() && (i == parts.size() || (a.dropsBeforeLo && i + 1 == parts.size()))) {
            const QString ending = i < parts.size() ? parts[i].toString() : QString();
            // (Before lo, la, los, las the form lost its last letter: dá-lo
            // is dar's or das', not dá's.)
            const bool dropped = a.dropsBeforeLo && parts[firstPronoun].startsWith(u"l") && parts[firstPronoun] != u"lhe" &&
                                 parts[firstPronoun] != u"lhes";
            std::vector<QString> forms;
            if (!dropped) forms.push_back(form.toString());
            else
                for (const QString& f : {form.toString(), unmarked(form)})
                    for (QChar c : {QLatin1Char('r'), QLatin1Char('s'), QLatin1Char('z')}) forms.push_back(f + c);
            // (puis-je: peux.)
            const QString question = form.toString() + QLatin1Char('-') + parts[firstPronoun].toString();
            for (const auto& [written, plain] : a.questionForms)
                if (question == QStringView(written)) forms.push_back(QString::fromUtf16(plain));
            const bool imperative = contains(a.imperativeOnly, parts[firstPronoun]);
            for (const QString& f : forms) add(f + ending, false, true, imperative);
        }
    }
    // dimmi, dámelo, dármelo, diciamolo.
    if (!a.joined.empty()) {
        std::vector<QString> forms, shortOnly;
        for (const char16_t* p : a.joined) {
            if (!endsWith(w, p, 2)) continue;
            const QString rest = w.chopped(QStringView(p).size());
            joinedBases(a, rest, QStringView(p), forms, shortOnly);
            for (const char16_t* q : a.joinedBefore)
                if (endsWith(rest, q, 2)) joinedBases(a, rest.chopped(QStringView(q).size()), QStringView(q), forms, shortOnly);
        }
        for (const QString& f : forms) add(f, true, std::find(shortOnly.begin(), shortOnly.end(), f) == shortOnly.end());
    }
    return out;
}

std::vector<TKnownHit> TKnownForms::find(const QString& word)
{
    std::vector<TKnownHit> hits = findPlain(word);
    const TAttachedPronouns& a = languageDescription(m_lang).search.attached;
    auto inCells = [](const std::vector<TCellRef>& cells, const TKnownCell& c) {
        return std::any_of(cells.begin(), cells.end(),
                           [&](const TCellRef& r) { return r.mode == c.cell.mode && r.tense == c.cell.tense; });
    };
    const std::vector<Base> bases = attachedBases(word);
    const qsizetype plainHits = qsizetype(hits.size());
    for (const Base& base : bases)
        for (TKnownHit& hit : findPlain(base.word)) {
            if (hit.kind != TKnownHit::Whole && !(hit.kind == TKnownHit::Agreeing && base.joined && a.joinedToAnyWord))
                continue;
            // Joined pronouns follow the infinitive and the forms of their
            // cells; others any form but a participle; none a passive one.
            std::erase_if(hit.cells, [&](const TKnownCell& c) {
                return c.passive || (base.joined && !a.joinedCells.empty() ? !inCells(a.joinedCells, c)
                                                                            : inCells(a.participleCells, c));
            });
            if (hit.cells.empty() && !hit.infinitive) continue;
            auto same = std::find_if(hits.begin(), hits.end(), [&](const TKnownHit& h) { return h.verb == hit.verb; });
            if (same != hits.end()) continue;
            hit.kind = TKnownHit::WithPronoun;
            hits.push_back(std::move(hit));
        }
    // A pronoun that follows an imperative alone puts the verbs whose
    // imperative (mood 5) the form is first (suis-moi: suivre, then être).
    if (std::any_of(bases.begin(), bases.end(), [](const Base& b) { return b.imperative; }))
        std::stable_partition(hits.begin() + plainHits, hits.end(), [](const TKnownHit& h) {
            return std::any_of(h.cells.begin(), h.cells.end(), [](const TKnownCell& c) { return c.cell.mode == 5; });
        });
    return hits;
}

std::vector<TKnownHit> TKnownForms::findPlain(const QString& word)
{
    const QString w = folded(word);
    const uint32_t key = keyOf(w);
    std::vector<TKnownHit> hits;
    const TParticipleAgreement& agreement = languageDescription(m_lang).search.agreement;
    for (int i : plainCandidates(word)) {
        TKnownHit hit{m_verbs[i], {}};
        hit.infinitive = folded(m_verbs[i]) == w;
        std::vector<TKnownCell> agreeingCells, partCells;
        auto add = [](std::vector<TKnownCell>& cells, const TKnownCell& c) {
            if (std::find(cells.begin(), cells.end(), c) == cells.end()) cells.push_back(c);
        };
        const std::function<bool(uint32_t)> helpers = otherAuxiliary(m_verbs[i]);
        conjugateEach(m_verbs[i], false, [&](TCellRef cell, TPerson p, QStringView form, bool passive) {
            const bool agrees = agreesIn(agreement, cell) && !passive;
            if (!agrees && plainWord(form) && keyOf(form) != key) return;
            eachWord(
                m_particles, m_verbs[i], form,
                [&](QStringView particle, QStringView word, bool isWhole) {
                    if (agrees && isWhole && particle.isEmpty())
                        eachAgreement(agreement, word, [&](QStringView stem, QStringView e) {
                            if (keyOfJoined(stem, e) == key && folded(stem.toString().append(e)) == w)
                                add(agreeingCells, {cell, p});
                        });
                    if (keyOf(word, particle) != key || folded(word, particle) != w) return;
                    if (passive && !isWhole) return;
                    add(isWhole ? hit.cells : partCells, {cell, p, passive});
                },
                helpers);
        });
        if (hit.cells.empty() && !hit.infinitive) {
            hit.kind = agreeingCells.empty() ? TKnownHit::InCompound : TKnownHit::Agreeing;
            hit.cells = std::move(agreeingCells.empty() ? partCells : agreeingCells);
        }
        if (hit.cells.empty() && !hit.infinitive) continue;   // a form that only shares the key
        std::sort(hit.cells.begin(), hit.cells.end(), [](const TKnownCell& a, const TKnownCell& b) {
            return std::tie(a.passive, a.cell.mode, a.cell.tense, a.person) < std::tie(b.passive, b.cell.mode, b.cell.tense, b.person);
        });
        hits.push_back(std::move(hit));
    }
    // Whole forms first; a verb before a compound built on it, which ends in it.
    std::stable_sort(hits.begin(), hits.end(), [](const TKnownHit& a, const TKnownHit& b) { return a.kind < b.kind; });
    std::vector<TKnownHit> ordered;
    ordered.reserve(hits.size());
    std::vector<bool> taken(hits.size(), false);
    for (size_t i = 0; i < hits.size(); ++i) {
        for (size_t j = i + 1; j < hits.size(); ++j)
            if (!taken[j] && hits[j].kind == hits[i].kind && hits[j].verb.size() < hits[i].verb.size() &&
                hits[i].verb.endsWith(hits[j].verb)) {
                taken[j] = true;
                ordered.push_back(std::move(hits[j]));
            }
        if (!taken[i]) {
            taken[i] = true;
            ordered.push_back(std::move(hits[i]));
        }
    }
    return ordered;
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
