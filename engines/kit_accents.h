#pragma once
// Written accents and enclitic pronouns of the Spanish and Portuguese
// engines: the accent a word needs when it grows by a pronoun ("lava" +
// "te" -> "lávate").
#include <QChar>
#include <QString>
#include <QStringView>

namespace iberian {

// ---- Written accents and enclitic pronouns ---------------------------------------------

bool isPlainVowel(QChar c);    // a e i o u
bool isAccented(QChar c);      // á é í ó ú
QChar withAccent(QChar c);     // a e i o u -> á é í ó ú; any other letter as it is

// Word with the acute accent on its stressed vowel, for a word stressed on
// the second-last syllable that is about to grow by a syllable: the second
// vowel from the end, where a final diphthong (ia, ie, io, ua, ue, uo)
// counts as one vowel and
// the strong vowel of a diphthong (ai, ei, oi, au, eu, ou) takes the accent.
// A word with at most one vowel or with an accent already comes back as it is.
QString accentStress(const QString& word);

// Form with pronoun attached to its end ("lava" + "te" -> "lávate").
// A nosotros form loses its final s, a vosotros form its final d. With
// accent, the stressed vowel gets the accent the longer word needs: a word
// stressed on its last syllable (a final accented vowel, or a final
// consonant other than n and s) needs none once a consonant-initial pronoun
// follows ("opón" + "te" -> "oponte", "haz" + "te" -> "hazte"), except a
// final í or ú before a vowel ("oí" + "os" -> "oíos"). A form "A / B" gets
// the pronoun on both; "-" stays "-".
QString attachEnclitic(const QString& form, QStringView pronoun, bool accent);

} // namespace iberian
