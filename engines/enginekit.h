#pragma once
// What the conjugation engines have in common: text building into reused
// buffers, letter tests, indexed settings lists, the guard that gives the
// caller's BuildPassive back, compound-tense assembly, caption tables written
// from data and the expansion of double forms "A / B".
//
// Positions: every routine here counts from 0, as QString does. (The core's
// app/core/strutil keeps the 1-based, clamped rules of the data formats; an
// engine that needs those calls strutil explicitly.)
#include "app/core/conjresults.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstring>
#include <initializer_list>
#include <vector>

using TPersonForms = std::array<QString, PersonCount>;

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
    QChar* out = s.data();
    for (QStringView p : parts) {
        const QChar* in = p.data();
        for (qsizetype i = 0, m = p.size(); i < m; ++i) *out++ = in[i];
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

// ---- Conjugation frame -----------------------------------------------------------

// Gives the caller's BuildPassive back on every way out of a conjugation.
class PassiveGuard {
public:
    PassiveGuard() : m_saved(BuildPassive) {}
    ~PassiveGuard() { BuildPassive = m_saved; }
    PassiveGuard(const PassiveGuard&) = delete;
    PassiveGuard& operator=(const PassiveGuard&) = delete;

private:
    bool m_saved;
};

// Sets or clears the six marks of one row of IrregularMarks.
inline void markRow(int row, bool value = true)
{
    for (int p = 0; p < PersonCount; ++p) IrregularMarks[row][p] = value;
}

// Clears the given rows of IrregularMarks and the first `nonFinite` entries of
// IrregularMarksNonFinite.
void clearMarks(int firstRow, int rowCount, int nonFinite);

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

// ---- Double forms ----------------------------------------------------------------

struct TDoubleFormRules {
    // French reflexive forms share an elided pronoun before A (m'assieds /
    // assois) and a hyphenated pronoun after B (assieds / assois-toi).
    bool shareElisionAndHyphen = false;
    // French also drops the blank before a hyphen after squeezing.
    bool squeezeBeforeHyphen = false;
};

// A stored double form "A / B" written out as two whole forms joined by ", ",
// sharing the words before A's last word and after B's first word:
// "hubiera/hubiese hablado" -> "hubiera hablado, hubiese hablado",
// "mi apersi / aprii la porta" -> "mi apersi la porta, mi aprii la porta".
// A text without "/" comes back unchanged.
QString expandDoubleForm(const QString& form, TDoubleFormRules rules = {});

} // namespace kit
