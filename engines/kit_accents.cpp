#include "engines/kit_accents.h"

#include "engines/enginekit.h"

namespace iberian {

// ---- Written accents and enclitic pronouns ---------------------------------------------

bool isPlainVowel(QChar c)
{
    switch (c.unicode()) {
    case u'a': case u'e': case u'i': case u'o': case u'u': return true;
    default: return false;
    }
}

bool isAccented(QChar c)
{
    switch (c.unicode()) {
    case u'á': case u'é': case u'í': case u'ó': case u'ú': return true;
    default: return false;
    }
}

QChar withAccent(QChar c)
{
    switch (c.unicode()) {
    case u'a': return QChar(u'á');
    case u'e': return QChar(u'é');
    case u'i': return QChar(u'í');
    case u'o': return QChar(u'ó');
    case u'u': return QChar(u'ú');
    default: return c;
    }
}

namespace {

QChar withoutAccent(QChar c)
{
    switch (c.unicode()) {
    case u'á': return QChar(u'a');
    case u'é': return QChar(u'e');
    case u'í': return QChar(u'i');
    case u'ó': return QChar(u'o');
    case u'ú': return QChar(u'u');
    default: return c;
    }
}

bool isStrong(QChar c) { return c == u'a' || c == u'e' || c == u'o'; }

// The accent a word needs before it grows by an enclitic pronoun.
QString accentBefore(const QString& word, QStringView pronoun)
{
    qsizetype accented = -1;
    for (qsizetype i = 0; i < word.size(); ++i)
        if (isAccented(word[i])) accented = i;
    const bool consonantFollows = !pronoun.isEmpty() && !isPlainVowel(pronoun[0]);
    if (accented >= 0) {
        // An accent on the last vowel marked a stressed last syllable; one
        // syllable more makes the word end stressed on its second-last, which
        // takes no accent, unless the accent keeps í or ú apart from a vowel.
        for (qsizetype i = accented + 1; i < word.size(); ++i)
            if (isPlainVowel(word[i])) return word;
        if (!consonantFollows) return word;
        const QChar v = word[accented];
        const bool hiatus = (v == u'í' || v == u'ú') && accented > 0 && isPlainVowel(word[accented - 1]);
        if (hiatus) return word;
        QString r = word;
        r[accented] = withoutAccent(v);
        return r;
    }
    // A final consonant other than n and s: stressed on the last syllable.
    const QChar last = word.isEmpty() ? QChar() : word.back();
    if (!last.isNull() && !isPlainVowel(last) && last != u'n' && last != u's') return word;
    return accentStress(word);
}

} // namespace

QString accentStress(const QString& word)
{
    int vowels = 0;
    for (QChar c : word) {
        if (isAccented(c)) return word;
        if (isPlainVowel(c)) ++vowels;
    }
    if (vowels <= 1) return word;

    int count = 0;
    qsizetype at = -1;
    for (qsizetype i = word.size() - 1; i >= 0; --i) {
        const QChar c = word[i];
        if (!isPlainVowel(c)) continue;
        ++count;
        if (count == 1 && i > 0) {
            const QChar before = word[i - 1];
            if (isStrong(c) && (before == u'i' || before == u'u')) count = 0;
        }
        if (count == 2) {
            at = i;
            break;
        }
    }
    if (at < 0) return word;
    QString r = word;
    const QChar c = r[at];
    if ((c == u'i' || c == u'u') && at > 0 && isStrong(r[at - 1])) r[at - 1] = withAccent(r[at - 1]);
    else r[at] = withAccent(c);
    return r;
}

QString attachEnclitic(const QString& form, QStringView pronoun, bool accent)
{
    if (form == kit::dash()) return form;
    const QStringView all(form);
    const qsizetype slash = all.indexOf(u'/');
    QString a = kit::trimmed(slash < 0 ? all : all.left(slash)).toString();
    QString b = slash < 0 ? QString() : kit::trimmed(all.mid(slash + 1)).toString();
    for (QString* part : {&a, &b}) {
        if (part->endsWith(QLatin1String("mos"))) part->chop(1);
        if (part->endsWith(QLatin1Char('d'))) part->chop(1);
        if (accent && !part->isEmpty()) *part = accentBefore(*part, pronoun);
    }
    a += pronoun;
    if (b.isEmpty()) return a;
    b += pronoun;
    return a + QStringLiteral(" / ") + b;
}

} // namespace iberian
