#pragma once
// What the Spanish and Portuguese engines share: the split of a typed verb
// into infinitive, reflexive "se" and complement, the settings lists indexed
// for look-up, the writers of irregular cells over a stem (with their marks),
// data tables of whole irregular verbs, agreeing passive participles, and the
// written accent and enclitic pronoun of an imperative or gerund.
#include "engines/enginekit.h"
#include "engines/settingsfile.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace iberian {

// ---- The typed verb ----------------------------------------------------------------

// "lavarse las manos" (already lowered): verb "lavarse", complement
// "las manos", infinitive "lavar", stem "lav", ending "ar", reflexive.
struct TVerbInput {
    QString verb;          // without the complement, with a reflexive "se"
    QString complement;    // the words after the first blank, trimmed
    QString infinitive;    // without "se" and complement
    QString stem;          // the infinitive without its last two letters
    QString ending;        // the last two letters of the infinitive
    bool reflexive = false;
};
void splitVerb(const QString& lowered, TVerbInput& out);

// Whether x occurs in s and its first occurrence ends at s's last letter.
bool endsWithFirst(QStringView s, QStringView x);

// ---- Settings lists ----------------------------------------------------------------

// Loads a language's settings file into lists and counts (one per header).
void loadLists(TLanguage lang, TSectionLists& lists, int* counts, int sectionCount);

// The lists indexed for exact look-up; rebuilt when the lists were replaced.
class SectionIndex {
public:
    const kit::EntrySet& at(const TSectionLists& lists, int section);

private:
    std::vector<kit::EntrySet> m_sets;
    kit::ListsSnapshot m_snapshot;
};

// ---- Writing irregular cells ---------------------------------------------------------

// row[p] := stem + ending, and its mark in IrregularMarks[markRow].
inline void put(TPersonForms& row, int markRow, int p, QStringView stem, QStringView ending)
{
    kit::set(row[p], {stem, ending});
    IrregularMarks[markRow][p] = true;
}
// row[p] := stem + a + " / " + stem + b, and its mark.
inline void putPair(TPersonForms& row, int markRow, int p, QStringView stem, QStringView a, QStringView b)
{
    kit::set(row[p], {stem, a, u" / ", stem, b});
    IrregularMarks[markRow][p] = true;
}
// A non-personal form := stem + ending, and its mark in IrregularMarksNonFinite.
inline void putSingle(QString& form, int markIndex, QStringView stem, QStringView ending)
{
    kit::set(form, {stem, ending});
    IrregularMarksNonFinite[markIndex] = true;
}

// One row of a data table of whole forms: a slot and six cells, UTF-8;
// "·" keeps the form already there.
struct TRowData {
    int slot;
    std::array<const char*, PersonCount> cells;
};

class FormRows {
public:
    FormRows(std::initializer_list<TRowData> rows);
    // Writes the rows into forms (rows indexed by slot); every cell written
    // with a form gets its mark in IrregularMarks[markRowOf[slot]], a cell
    // written "-" gets none.
    void apply(TPersonForms* forms, const int* markRowOf) const;

private:
    struct Row {
        int slot;
        std::array<QString, PersonCount> cells;
        std::uint8_t keep = 0;   // bit p: keep person p
    };
    std::vector<Row> m_rows;
};

// ---- Passive participles ---------------------------------------------------------------

// out := the participle agreeing by ending ("o", "a", "os", "as"): its last
// letter replaced; a double participle "A / B" agrees in both halves.
void agreeParticiple(QString& out, const QString& participle, QStringView ending);

// ---- Written accents and enclitic pronouns ---------------------------------------------

bool isPlainVowel(QChar c);    // a e i o u
bool isAccented(QChar c);      // á é í ó ú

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
