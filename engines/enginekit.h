#pragma once
// What the conjugation engines have in common: text building into reused
// buffers, letter tests, indexed settings lists, compound-tense assembly,
// caption tables written
// from data, subject pronouns, help-context tables and the expansion of
// double forms "A / B".
//
// Positions: every routine here counts from 0, as QString does. (The core's
// appcore/strutil keeps the 1-based, clamped rules of the data formats; an
// engine that needs those calls strutil explicitly.)
#include "language/conjresults.h"
#include "language/languages.h"
#include "engines/settingsfile.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace kit {

// ---- Text building ---------------------------------------------------------------

// The engines rewrite the same few hundred strings of their module state on
// every conjugation; writing into the existing buffer of a string that nobody
// else shares avoids an allocation and a release per form.

// s := the parts joined, reusing s's buffer when it is unshared and large
// enough. No part may look into s itself.
inline void set(QString& s, std::initializer_list<QStringView> parts)
{
    qsizetype n = 0;
    for (QStringView p : parts) n += p.size();
    if (n == 0) {
        if (!s.isEmpty()) {
            if (s.isDetached()) s.truncate(0);
            else s = QString();
        }
        return;
    }
    if (!s.isDetached()) s = QString();
    if (s.size() != n) s.resize(n);
    char* out = reinterpret_cast<char*>(s.data());
    for (QStringView p : parts) {
        // Most parts are an ending or a word of a few letters: two
        // overlapping moves of a fixed size copy them without a call.
        const size_t m = size_t(p.size()) * sizeof(QChar);
        const char* in = reinterpret_cast<const char*>(p.data());
        auto two = [&](auto chunk) {
            constexpr size_t k = sizeof(chunk);
            decltype(chunk) a, b;
            std::memcpy(&a, in, k);
            std::memcpy(&b, in + m - k, k);
            std::memcpy(out, &a, k);
            std::memcpy(out + m - k, &b, k);
        };
        struct Bytes16 { std::uint64_t lo, hi; };
        if (m > 32) std::memcpy(out, in, m);
        else if (m >= 16) two(Bytes16{});
        else if (m >= 8) two(std::uint64_t{});
        else if (m >= 4) two(std::uint32_t{});
        else if (m == 2) std::memcpy(out, in, 2);
        out += m;
    }
}


// s := the empty string, keeping an unshared buffer for the next form.
inline void empty(QString& s)
{
    if (s.isEmpty()) return;
    if (s.isDetached()) s.truncate(0);
    else s = QString();
}

// Position of the first occurrence of needle in hay, -1 when none (an empty
// needle is never found). A plain search: the engines' texts are short.
inline qsizetype indexOf(QStringView hay, QStringView needle)
{
    const qsizetype n = needle.size();
    if (n == 0 || n > hay.size()) return -1;
    const QChar first = needle[0];
    const QChar* h = hay.data();
    for (qsizetype i = 0, last = hay.size() - n; i <= last; ++i)
        if (h[i] == first && std::memcmp(h + i, needle.data(), size_t(n) * sizeof(QChar)) == 0) return i;
    return -1;
}

// s trimmed of characters up to blank at both ends, as a view.
inline QStringView trimmed(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s[b].unicode() <= 32) ++b;
    while (e > b && s[e - 1].unicode() <= 32) --e;
    return s.mid(b, e - b);
}

// Trims characters up to blank at both ends, in place.
inline void trimInPlace(QString& s)
{
    const QStringView t = trimmed(s);
    if (t.size() == s.size()) return;
    const qsizetype from = t.data() - s.constData();
    s.truncate(from + t.size());
    s.remove(0, from);
}

// s with its first letter in upper case when that is one of a to z (a
// leading accented letter stays as it is).
inline QString capitalised(const QString& s)
{
    QString r = s;
    if (!r.isEmpty() && r[0].unicode() >= 'a' && r[0].unicode() <= 'z') r[0] = QChar(r[0].unicode() - 32);
    return r;
}

// s with count letters from pos (0-based) replaced by with.
inline QString replaceAt(const QString& s, qsizetype pos, qsizetype count, QStringView with)
{
    QString r = s;
    r.replace(pos, count, with.toString());
    return r;
}

// Whether c is one of the ASCII letters; a null character never is.
inline bool isOneOf(QChar c, const char* letters)
{
    if (c.isNull()) return false;
    for (const char* l = letters; *l; ++l)
        if (c == QLatin1Char(*l)) return true;
    return false;
}

// Whether s holds the character c: four letters are tested at once, which
// is quicker than a scan or a library search for the short texts the
// engines keep.
inline bool containsChar(const QString& s, char16_t c)
{
    const char16_t* p = reinterpret_cast<const char16_t*>(s.constData());
    const qsizetype n = s.size();
    const std::uint64_t ones = 0x0001000100010001ULL, highs = 0x8000800080008000ULL, pattern = ones * c;
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        std::uint64_t x;
        std::memcpy(&x, p + i, sizeof x);
        x ^= pattern;   // a lane equal to c is now zero
        if ((x - ones) & ~x & highs) return true;
    }
    for (; i < n; ++i)
        if (p[i] == c) return true;
    return false;
}

inline bool endsWithChar(const QString& s, char16_t c) { return !s.isEmpty() && s.back() == QChar(c); }

// Every whitespace run of two blanks becomes one, repeatedly.
void squeezeBlanks(QString& s);

// The form that does not exist.
const QString& dash();

// A read-only QString over part of another string, without copying; valid
// while the other string lives and is not changed.
inline QString rawView(const QString& s, qsizetype from, qsizetype len)
{
    return QString::fromRawData(s.constData() + from, len);
}

// ---- Indexed settings lists ------------------------------------------------------

// A settings list indexed for exact, case-sensitive look-up: the first entry
// of equal ones wins and an empty entry never matches. Prefix and ending
// look-ups try the entry lengths longest first, so a longer prefix wins
// over a shorter one it begins with (splitting "herauf" before "her").
class EntrySet {
public:
    void build(const QStringList& entries);
    bool contains(const QString& s) const { return !s.isEmpty() && m_first.contains(s); }
    bool containsView(const QString& s, qsizetype from, qsizetype len) const
    {
        return len > 0 && m_first.contains(rawView(s, from, len));
    }
    // Length of the longest entry that s begins with; 0 when none.
    qsizetype longestPrefixOf(const QString& s) const;
    // Length of the longest entry that s.left(len) ends with; 0 when none.
    qsizetype longestSuffixOf(const QString& s, qsizetype len) const;
    // Index in the list of the first entry equal to s; -1 when none.
    int indexOf(const QString& s) const { return s.isEmpty() ? -1 : m_first.value(s, -1); }

private:
    QHash<QString, int> m_first;
    std::vector<qsizetype> m_lengths;   // distinct entry lengths, longest first
};

// A list of verbs that take two perfect auxiliaries ([SEIN_HABEN],
// [ZIJN_HEBBEN]): an entry is a verb, and may name after a comma the
// auxiliary that comes first ("ziehen, haben": hat gezogen, ist gezogen).
// verbs gets the verb of every entry, trimmed; named those whose entry names
// first, compared without regard to case. What an entry without a name
// means is the engine's to say.
void buildAuxiliaryList(const QStringList& entries, QStringView first, EntrySet& verbs, EntrySet& named);

// Tells whether a language's section lists were replaced since an index was
// built from them: a replaced list no longer shares its data with the copy
// kept here.
class ListsSnapshot {
public:
    bool fresh(const std::vector<QStringList>& lists) const;
    void take(const std::vector<QStringList>& lists) { m_lists = lists; m_taken = true; }

private:
    std::vector<QStringList> m_lists;
    bool m_taken = false;
};

// Loads the settings file of lang into lists, one per section header of its
// descriptor, and their entry counts.
void loadSectionLists(TLanguage lang, TSectionLists& lists, int* counts, int sectionCount);

// An engine's look-up index over its section lists, built by the engine's
// build routine on first use after the lists were loaded or a list was
// replaced (by an editor or an import): a language nobody conjugates in a
// run builds none.
template <class Index>
class IndexedSections {
public:
    using BuildFn = void (*)(Index& index, const TSectionLists& lists);
    IndexedSections(TSectionLists& lists, int sectionCount, BuildFn build)
        : m_lists(lists), m_count(size_t(sectionCount)), m_build(build) {}

    // The index of the lists as they are now.
    const Index& current()
    {
        if (m_lists.size() < m_count) m_lists.resize(m_count);
        if (!m_snapshot.fresh(m_lists)) rebuild();
        return m_index;
    }
    void rebuild()
    {
        if (m_lists.size() < m_count) m_lists.resize(m_count);
        m_build(m_index, m_lists);
        m_snapshot.take(m_lists);
    }
    // The index as last built, without looking at the lists.
    const Index& built() const { return m_index; }

private:
    TSectionLists& m_lists;
    size_t m_count;
    BuildFn m_build;
    Index m_index;
    ListsSnapshot m_snapshot;
};

// The plain index: one EntrySet per section, for exact look-up.
class SectionSets {
public:
    static void build(SectionSets& index, const TSectionLists& lists);
    const EntrySet& operator[](int section) const;

private:
    std::vector<EntrySet> m_sets;
};

// ---- Conjugation frame -----------------------------------------------------------

// Sets or clears the six marks of one row of a result's marks.
inline void markRow(TIrregularMarks& marks, int row, bool value = true)
{
    for (int p = 0; p < PersonCount; ++p) marks[row][p] = value;
}

// Clears every mark of a result, the personal and the non-finite ones.
void clearMarks(TConjugation& result);

// A compound form for each person: auxiliary[p] + " " + participle, where
// the auxiliary row may carry words of its own ("me suis"). A "-" auxiliary
// gives "-".
void compoundRow(TPersonForms& out, const TPersonForms& auxiliary, QStringView participle);

// ---- Captions --------------------------------------------------------------------

struct TCaptionCell {
    TMode mode;
    TTense tense;
    const char* text;   // UTF-8
};

// Empties every caption, then writes the given mood names (index = mood; a
// null entry stays empty), tense cells and person names.
void writeCaptions(std::initializer_list<const char*> modes, std::initializer_list<TCaptionCell> tenses,
                   std::initializer_list<const char*> persons);

// ---- Pattern object ------------------------------------------------------------

// A cell of the verb tables and the slot of the engine's forms that holds it.
struct TTableCell {
    TMode mode;
    TTense tense;
    int slot;
};

// Whether x occurs in s and its first occurrence ends at s's last letter
// (an empty x never does).
inline bool endsWithFirstOccurrence(QStringView s, QStringView x)
{
    const qsizetype at = s.size() - x.size();
    if (x.isEmpty() || at < 0 || s.back() != x.back() || !s.endsWith(x)) return false;
    return indexOf(s, x) == at;
}

// The words of a passive form before its participle: the text before its
// last blank, and before the last blank once more when that text ends a
// double participle ("fuera/fuese amado" -> "fuera/fuese",
// "es imprimido / impreso" -> "es").
QStringView auxiliaryPart(QStringView form);

// The pattern object's description of the verb in a result: "model
// (irregular)" when an irregular pass changed it, else its group.
QString patternDescription(const TConjugation& result);

// ---- Subject pronouns ------------------------------------------------------------

// A language's subject pronouns, each with its trailing blank; a null
// feminine entry is the masculine one.
struct TSubjectPronouns {
    std::array<const char16_t*, PersonCount> masculine;
    std::array<const char16_t*, PersonCount> feminine{};
};

// The pronoun of person in the moods with personal forms (0-2); empty for
// the participles, the gerund and the imperative (3-5) and for a person out
// of range.
QString subjectPronoun(const TSubjectPronouns& pronouns, TMode mode, TPerson person, bool masculine);

// ---- Help contexts ---------------------------------------------------------------

// A language's verb-table help contexts: topic name (prefix + page) to
// context number. Of two entries for one page the first stays.
class HelpContexts {
public:
    explicit HelpContexts(const char* prefix) : m_prefix(QString::fromLatin1(prefix)) {}
    void add(QStringView page, int number);
    void add(const char* page, int number) { add(QString::fromUtf8(page), number); }
    // The pages numbered from first on.
    void addRange(std::initializer_list<const char*> pages, int first);
    template <size_t N>
    void addRange(const char* const (&pages)[N], int first)
    {
        for (const char* page : pages) add(page, first++);
    }
    // The number of a topic; 1000 (the language's start page) when unknown.
    int value(const QString& topic) const { return m_numbers.value(topic, 1000); }

private:
    QString m_prefix;
    QHash<QString, int> m_numbers;
};

// ---- Double forms ----------------------------------------------------------------

struct TDoubleFormRules {
    // French reflexive forms share an elided pronoun before A (m'assieds /
    // assois) and a hyphenated pronoun after B (assieds / assois-toi).
    bool shareElisionAndHyphen = false;
    // French also drops the blank before a hyphen after squeezing.
    bool squeezeBeforeHyphen = false;
};

// A stored double form "A / B" written out as two whole forms joined by ", ",
// sharing the words before A's last word and after B's first word (and so
// "A / B / C", whose middle words stand alone: mi persi / perdei / perdetti):
// "hubiera/hubiese hablado" -> "hubiera hablado, hubiese hablado",
// "mi apersi / aprii la porta" -> "mi apersi la porta, mi aprii la porta".
// A text without "/" comes back unchanged.
QString expandDoubleForm(const QString& form, TDoubleFormRules rules = {});

// The English reading of "A / B": B is everything after the slash, so a
// one-word A may stand against a phrase; the words before A's last word are
// shared by both. sharedTail is text the caller appended to the form after
// the alternatives (a pronoun, a complement); it follows each alternative
// when the form ends with it.
//   "learnt / learned"              -> "learnt, learned"
//   "will have gotten / got"        -> "will have gotten, will have got"
//   "can / am able to"              -> "can, am able to"
//   "have learnt / learned by heart", tail " by heart"
//                                   -> "have learnt by heart, have learned by heart"
// A form without "/" comes back unchanged.
QString expandAlternatives(const QString& form, QStringView sharedTail = {});

// A written-out form ("A, B") whose first word of each alternative ends in
// the enclitic pronoun `stored` with that pronoun replaced by `own`: the
// gerund of a reflexive verb kept with the third person's pronoun, given
// the pronoun of the person whose row it stands in:
//   "sentándose", "se", "me"            -> "sentándome"
//   "tendo-se sentado", "-se", "-nos"   -> "tendo-nos sentado"
//   "andandosene, andandosene", "sene", "cene" -> "andandocene, andandocene"
// An alternative whose first word does not end in `stored` stays as it is.
QString withOwnEnclitic(const QString& form, QStringView stored, QStringView own);

} // namespace kit
