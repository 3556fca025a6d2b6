#pragma once
// Text building for the German engine's hot path. The engine rewrites the
// same few hundred strings of its module state on every conjugation; writing
// into the existing buffer of a string that nobody else shares avoids an
// allocation and a release per form.
#include <QString>
#include <QStringView>
#include <cstring>
#include <initializer_list>

namespace gertext {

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

// Position of the first occurrence of needle in hay, -1 when none (an empty
// needle is never found). A plain search: the engine's texts are short.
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

// s := the empty string, keeping an unshared buffer for the next form.
inline void empty(QString& s)
{
    if (s.isEmpty()) return;
    if (s.isDetached()) s.truncate(0);
    else s = QString();
}

// s trimmed of characters up to blank at both ends, as a view.
inline QStringView trimmed(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s[b].unicode() <= 32) ++b;
    while (e > b && s[e - 1].unicode() <= 32) --e;
    return s.mid(b, e - b);
}

} // namespace gertext
