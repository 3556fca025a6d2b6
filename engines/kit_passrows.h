#pragma once
// Pass rows: the three irregular passes of the French and Italian engines
// over data tables (whole verbs, verb families such as "~prendre", ending
// patterns), and the agreement of a participle that a pass replaced.
//
// A pass row is written as a short text in the language's own tense names,
// compiled once and then applied to a stem:
//
//   "pres 3-5: enons, enez, ennent; imp: en+C; ps: I; pp: is"
//
// - cells are separated by ";"; a cell is a tense name, optionally the
//   persons it writes ("0-2", "0,1,2,5"; none: all six), a colon and values;
// - one value per person named, or one value for all of them;
// - a value is the text after the stem; "infix+SET" and a bare "SET" expand
//   through an ending set of six endings; "x / y" stores a double form
//   (stem + x, " / ", stem + y); "-" stores the form that does not exist
//   (not marked); "=" is the stem itself;
// - a tense name preceded by "!" writes without marking.
#include "engines/enginekit.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <vector>

namespace romance {

constexpr int MaxNonFinite = 4;

// Where rows write: the language's forms table, the mark row of each slot,
// and the non-finite cells (participles) a row may name.
struct TFormsTarget {
    TPersonForms* forms = nullptr;  
    const int* markRows = nullptr;                  // row of marks of each slot; -1: never marked
    std::array<QString*, MaxNonFinite> nonFinite{}; // null where the language has none
    std::array<int, MaxNonFinite> nonFiniteMark{-1, -1, -1, -1};   // entry of marksNonFinite
    // The marks the rows write: those of the engine's result.
    TIrregularMarks* marks = nullptr;
    TIrregularMarksNonFinite* marksNonFinite = nullptr;
};

// The words a language's row texts use.
struct TTenseName {
    const char* name;   // UTF-8
    int slot;           // >= 0: a slot of the forms table; < 0: non-finite cell -1 - slot
};
struct TEndingSet {
    const char* name;
    std::array<const char*, PersonCount> endings;   // UTF-8
};
struct TRowVocabulary {
    std::vector<TTenseName> tenses;
    std::vector<TEndingSet> sets;
};

// One compiled write: the cell and the text after the stem.
struct TCellWrite {
    int16_t slot = 0;        // forms slot, or -1 - non-finite index
    int8_t person = 0;
    bool dash = false;       // the form that does not exist
    bool mark = true;
    bool hasAlternative = false;
    QString text, alternative, third;   // third: a form beside both, or empty
};

// Bits of the non-finite cells a row wrote, and DoubleFormWritten when it
// wrote any cell as a double form "A / B".
using TNonFiniteMask = unsigned;
constexpr TNonFiniteMask DoubleFormWritten = 1u << 31;

class TPassRow {
public:
    TPassRow() = default;
    // Compiles a row text; a text that does not parse is a programming
    // fault of the table and stops the program with its text.
    TPassRow(const char* text, const TRowVocabulary& vocabulary);

    // Writes every cell as stem + text and marks what it wrote. Returns the
    // non-finite cells written.
    TNonFiniteMask apply(QStringView stem, const TFormsTarget& target) const;

    bool empty() const { return m_writes.empty(); }
    const std::vector<TCellWrite>& writes() const { return m_writes; }

private:
    std::vector<TCellWrite> m_writes;
};

// A model of the family and pattern passes: a verb ending (or whole
// model verb), how many letters the stem loses, and its row.
struct TModelRow {
    QString model;
    int cut = 0;
    TPassRow row;
};

// Index of the first model whose first occurrence in verb is at its end
// (so "~prendre" catches "apprendre", never a verb with "prendre" inside);
// -1 when none.
int findFamily(QStringView verb, const std::vector<TModelRow>& models);

// The same search over a table indexed by the models' last two letters:
// only the models that end like the verb are tried, in table order.
class TFamilyIndex {
public:
    explicit TFamilyIndex(const std::vector<TModelRow>& models);
    int find(QStringView verb) const;

private:
    static quint32 key(QStringView s) { return quint32(s[s.size() - 2].unicode()) << 16 | s[s.size() - 1].unicode(); }
    const std::vector<TModelRow>& m_models;
    QHash<quint32, std::vector<int>> m_byEnding;
    bool m_shortModels = false;   // a model of fewer than two letters: every search is linear
};

// Index of the first model equal to the last `letters` letters of verb; -1 when none.
int findEnding(QStringView verb, const std::vector<TModelRow>& models, qsizetype letters);

// stem without its last `cut` letters (empty when it is shorter).
inline QStringView cutStem(QStringView stem, int cut)
{
    return cut >= stem.size() ? QStringView() : stem.left(stem.size() - cut);
}

// ---- Agreement of a replaced participle --------------------------------------

// How a language makes a masculine singular participle agree: the ending
// the singular loses first (Italian "o", French none) and the endings of
// the masculine plural and the feminine forms.
struct TAgreement {
    const char16_t* singularEnding;
    const char16_t* masculinePlural;
    const char16_t* feminineSingular;
    const char16_t* femininePlural;
    // The masculine plural stays as the singular when it already ends in
    // one of these letters (French "pris", "clos"); may be empty.
    const char16_t* pluralKeepsAfter;
};

// A pass replaced the singular participle: the plural (and with
// `agrees`, the feminine) is built from it. Without agreement (the perfect
// with avoir / avere) the plural equals the singular.
void agreeReplacedParticiple(QString& singular, QString& plural, bool agrees, bool masculine,
                             const TAgreement& rule);

// A verb with both auxiliaries: `cells` hold the participles that agree
// (beside être / essere), `plain` those that do not (beside avoir / avere).
// The cells keep the first auxiliary's, `second` gets the other's.
void keepParticiplesOfTwoAuxiliaries(std::array<QString, 2>& cells, std::array<QString, 2>& second,
                                     const std::array<QString, 2>& plain, bool agreeingFirst);

} // namespace romance
