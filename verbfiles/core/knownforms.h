#pragma once
// The forms of the verbs the program knows, for the infinitive search: the
// infinitives of the learner's verb file and those the language's settings
// lists and built-in model lists name. Every one of them is conjugated once,
// in every cell, into a compact index from the form (lower-cased) to the
// verbs that have it; a search looks the typed word up there and conjugates
// again only the few verbs found, to name the cells the word stands in.
#include "engines/enginesettings.h"
#include "engines/langdescription.h"
#include "language/languages.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TEngine;

// A form a word with pronouns written onto it may stand for (dimmi: di',
// di, dì; estabilízalo: estabiliza; fá-lo: faz, fazer; fá-lo-ei: farei),
// with whether the pronouns were joined with no sign (they then follow only
// the forms of the cells that take them), and whether a verb of the regular
// classes may have it (not the short imperative a doubled consonant tells:
// dimmi, but di', di, dì), and whether its pronoun follows an imperative
// alone (suis-moi).
struct TAttachedBase {
    QString word;
    bool joined;
    bool regular = true;
    bool imperative = false;
};
// The forms word may stand for with the pronouns its language writes onto a
// form taken off, as the language changes a form before them; none for a
// word without such a pronoun.
std::vector<TAttachedBase> attachedBases(TLanguage lang, const QString& word);

// A cell and person a known verb has the word in.
struct TKnownCell {
    TCellRef cell;
    TPerson person;
    bool passive = false;   // a form of the passive (Latin amatur)
    bool operator==(const TKnownCell& o) const
    {
        return cell.mode == o.cell.mode && cell.tense == o.cell.tense && person == o.person && passive == o.passive;
    }
};

// A known verb that has the word, with the cells it stands in: those where
// it is a whole form ("angefangen": the participle) or its participle in
// another gender or number ("fatti": fatto), or, where it is neither, those
// whose compound form holds it ("anfange": "fange an"), or those whose
// form it is with pronouns written onto it ("dimmi": di'). kind tells
// which; infinitive, that the word is (or, with a pronoun, holds) the
// verb's infinitive itself (aller; dirmi).
struct TKnownHit {
    enum Kind { Whole, Agreeing, InCompound, WithPronoun };
    QString verb;
    std::vector<TKnownCell> cells;
    Kind kind = Whole;
    bool infinitive = false;
};

// The one-word forms a cell's form gives: its alternatives ("dirigiera,
// dirigiese"; "rust / rust u uit"), each a whole word, a separable verb's
// parts joined as written in a subordinate clause ("fange an": anfange), or
// the words of a compound form (auxiliary, participle); whole tells which.
// Lower-cased; an elided pronoun ("m'") is dropped.
struct TOneWordForm {
    QString word;
    bool whole;
};
std::vector<TOneWordForm> oneWordForms(TLanguage lang, const QString& infinitive, QStringView form);

// The verbs the program knows in a language, each once, in this order: the
// verb file's (as verbFileInfinitives gives them), those of the settings
// lists (the first field of an entry; the lists of prefixes aside), and the
// engine's model verbs.
QStringList knownVerbList(TLanguage lang, const QStringList& fileVerbs);

class TKnownForms {
public:
    // Conjugates every verb of verbs with an engine of the language given
    // these settings (and, where the search runs a variant, with its switch
    // off and on).
    TKnownForms(TLanguage lang, const QStringList& verbs, const TEngineSettings& settings);
    ~TKnownForms();
    TKnownForms(const TKnownForms&) = delete;
    TKnownForms& operator=(const TKnownForms&) = delete;

    // The known verbs that have word as a form: those that have it as a
    // whole form (or are named by it, the infinitive) first, then those
    // whose agreeing participle it is, then those whose compound forms hold
    // it, then those whose form it is with pronouns written onto it (dimmi,
    // dámelo, fá-lo, a-t-il, geht's); in each, a verb before a compound
    // built on it (beißen before durchbeißen), else in the order of the verbs.
    std::vector<TKnownHit> find(const QString& word);
    // The indexes of the verbs the index names for word (no conjugation):
    // those of find, and rarely one whose form only shares the key.
    std::vector<int> candidates(const QString& word) const;
    // The forms a word with pronouns written onto it may stand for
    // (attachedBases).
    using Base = TAttachedBase;
    std::vector<Base> attachedBases(const QString& word) const { return ::attachedBases(m_lang, word); }

    bool builtFor(const QStringList& verbs, const TEngineSettings& settings) const
    {
        return m_settings == settings && m_verbs == verbs;
    }
    const QStringList& verbs() const { return m_verbs; }
    // What the index keeps, in bytes (its entries and its verbs' names).
    size_t bytes() const;

private:
    struct Entry {
        uint32_t key;
        uint32_t verb;
        bool operator<(const Entry& o) const { return key != o.key ? key < o.key : verb < o.verb; }
        bool operator==(const Entry& o) const { return key == o.key && verb == o.verb; }
    };
    // Visits every cell's form of verb (both genders, both variants);
    // wordsOnly skips a person whose form repeats the one before it.
    template <typename Visit> void conjugateEach(const QString& verb, bool wordsOnly, Visit visit);
    // The hits and candidates of word as it is, no pronoun taken off.
    std::vector<TKnownHit> findPlain(const QString& word);
    std::vector<int> plainCandidates(const QString& word) const;

    TLanguage m_lang;
    QStringList m_verbs;
    TEngineSettings m_settings;
    std::unique_ptr<TEngine> m_engine;
    QSet<QString> m_particles;      // the separable particles, where the language has them
    QSet<uint32_t> m_helpers;       // the keys of the auxiliaries' words
    QHash<QString, uint32_t> m_auxiliaries;   // the auxiliaries themselves, each with a bit of its own
    QHash<uint32_t, uint32_t> m_auxiliaryWords;   // the key of an auxiliary's word: the bits of the auxiliaries that have it
    // Whether a key is a word of an auxiliary other than verb.
    std::function<bool(uint32_t)> otherAuxiliary(const QString& verb) const;
    std::vector<Entry> m_entries;   // sorted
};

// The index of the language for the verbs known with these file verbs and
// the shared engine's present settings: built on the first search, kept
// until the verb file's verbs, the settings lists or the settings change.
TKnownForms& knownForms(TLanguage lang, const QStringList& fileVerbs);
// What the kept indexes of all languages hold, in bytes.
size_t knownFormsBytes();
// Drops the kept indexes (the next search builds them anew).
void dropKnownForms();
