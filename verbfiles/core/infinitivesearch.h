#pragma once
// The infinitive search: from a form the learner met back to the
// infinitives whose conjugation contains it, in any of the eight languages.
// Regular candidates are built from the beginning of the word and the
// language's infinitive endings; irregular verbs come from the engine's
// built-in lists and chosen sections of its settings file, matched by the
// end of the word (so a prefixed verb is found through its base verb), and
// optionally by similarity. The result is the text of the search window's
// result memo.
#include "language/languages.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <utility>

struct TSearchSettings {
    std::array<bool, LanguageCount> languages{};   // search in these languages
    bool showBest = true;                          // only the best results
    bool similar = false;                          // irregular verbs by similarity too
    double factor = 0.9;                           // SearchFactor: threshold / 100
    // The infinitives of the learner's verb file, per language
    // (verbFileInfinitives): with only the best results, a guessed infinitive
    // among them, or named by the language's settings lists, is a known verb.
    std::array<QStringList, LanguageCount> fileVerbs{};
};

// The infinitives the rows of every set of a verb file (its lines) hold, per
// language, as the search builds them: one-word entries without their
// reflexive pronoun ("sich freuen": freuen, "casarse": casar).
std::array<QStringList, LanguageCount> verbFileInfinitives(const QStringList& lines);

// The check of the typed text, in the order the window checks it.
enum class TSearchInput { Ok, Empty, Blank, BadChar };
// Lower-cases the letters and trims blanks into word (a typographic
// apostrophe, ` or the accent key's ´ as ', a no-break space as a blank,
// a Latin long vowel as the plain one: amāre),
// then checks it: letters of the eight languages, a
// hyphen between two of them, an apostrophe after one.
TSearchInput funcPrepareSearchWord(const QString& text, QString& word);
// The error text for a failed check (empty for Ok); word, as the check
// left it, names the character refused.
QString searchInputErrorText(TSearchInput input, const QString& word = QString());

// The similarity measure: true when the letters of word found in order in
// form exceed factor times the longer length. percent (when given) gets the
// percentage with two decimals whenever the first letters agree.
bool funcSimilar(const QString& word, const QString& form, double factor, QString* percent = nullptr);

class TInfinitiveSearch {
public:
    explicit TInfinitiveSearch(const TSearchSettings& settings) : m_settings(settings) {}

    // One whole run for a checked word: the lines appended to the memo. A
    // word with a pronoun joined by a hyphen or an apostrophe (lava-se,
    // s'appelle) is a known verb's form as typed, or else that of its verb's
    // part (lava, appelle), which the guesses take. The
    // engine switches the search forces (the Portuguese forms, US English)
    // are given back as they were; every form searched is active. The forms
    // of the verbs the program knows are indexed on a language's first
    // search and kept (knownForms); the guesses conjugate their candidates
    // and list verbs anew in every run.
    QStringList run(const QString& word);

    // The pieces of one language step, public for the tests. The hit lines
    // go to lbHidden1 (exact) and lbHidden2 (similar).
    bool funcSearchRegular(TLanguage lang, const QString& ending, const QString& word, bool masculine);
    // The verb of the verb file that no list of families names that a
    // candidate is a compound of, behind a prefix; an empty string where
    // there is none.
    QString prefixedKnownVerb(TLanguage lang, const QString& candidate);
    bool funcSearchIrregular(TLanguage lang, const QString& word, bool masculine);
    // The hit lines of the verbs the program knows (the verb file's, the
    // settings lists', the engine's models) that have word as a form.
    QStringList knownVerbLines(TLanguage lang, const QString& word);
    // Writes the hit lines of the language just searched.
    QStringList procWriteResults();

    QStringList lbHidden1, lbHidden2;
    // Per line of lbHidden1: the letters at the start of the word its
    // verb's form leaves unmatched (0 for a full match).
    QList<int> lbHidden1Unmatched;
    QString SimilarityPercent;

private:
    struct PassState;
    // What one language's search found, before it is written.
    struct LanguageHits {
        TLanguage lang = lgGer;
        QStringList exact, similar;   // lbHidden1 and lbHidden2
        QList<int> unmatched;         // lbHidden1Unmatched
        bool found = false;
        bool looksInfinitive = false;
        bool listMatch = false;       // a verb of the lists has the whole word as a form
        bool wholeWordListed = false; // ... a verb its lists or models name itself
        bool otherVerbsForm = false;  // ... and that verb is not the word itself
        QSet<QString> knownKeys;      // keys of guesses that name a known verb
        QSet<QString> builtOnKeys;    // ... of them, those of a listed verb behind letters of the word
        // The verbs the program knows that have the word as a form: their
        // hit lines ("K_" keys), before every guess.
        QStringList known;
        QHash<QString, int> guessRank;   // m_guessRank
        QHash<QString, int> guessEnding; // m_guessEnding
        QSet<QString> vowelGuessKeys;    // keys of the Dutch vowel guess's lines
        // The lines of the verbs built on a listed one taken as known, with
        // the letters they leave unmatched.
        QHash<QString, int> builtOnUnmatched;
        // ... their keys, with the letters of the word their form takes
        QHash<QString, int> builtOnLetters;
        // ... of them, those on a family the engine knows by an ending that
        // is no verb (introd|uire).
        QSet<QString> familyKeys;
    };
    // typed: the word as checked; word: its verb's part (verbPart).
    LanguageHits searchLanguage(TLanguage lang, const QString& typed, const QString& word);
    // Writes the block of a language; guessesLeftOut drops its regular
    // candidates and its matches of the word's end. False when it has none.
    bool writeLanguage(const LanguageHits& hits, const QString& word, bool guessesLeftOut, QStringList& out);
    bool searchList(TLanguage lang, const QString* entries, int count, bool cut, bool trimCut, const QString& word,
                    bool masculine, PassState& state);
    bool searchOneVerb(TLanguage lang, const QString& verb, bool masculine, PassState& state);
    void splitPrefix(TLanguage lang, PassState& state);
    void rankAttachedGuesses(TLanguage lang);
    bool searchSection(TLanguage lang, const char* header, bool cut, bool trimCut, const QString& word, bool masculine);
    bool guessDutch(const QString& word, bool masculine);
    void addHit(const QString& line, int unmatched);
    // Drops the exact hit lines (and their unmatched counts) at whose index
    // drop answers true; it sees the lines still there, the last first.
    void removeHitsWhere(const std::function<bool(qsizetype)>& drop);
    void removeHit(qsizetype i);

    TSearchSettings m_settings;
    bool m_listMatch = false;   // in the language under way
    bool m_otherVerbsForm = false;
    QString m_typed;            // the word searched
    TLanguage m_writing = lgGer; // the language whose block is being written
    bool m_guessing = false;    // the Dutch vowel guess is running
    QSet<QString> m_knownKeys;  // of the language being written
    QHash<QString, int> m_builtOnLetters; // ... LanguageHits::builtOnLetters
    QSet<QString> m_knownVerbs; // the infinitives of its known verbs' group
    std::array<std::optional<QSet<QString>>, LanguageCount> m_listedOfLanguage; // the lists' verbs (prefixedKnownVerb), read where asked
    // The rank of a regular candidate's key among the guesses, the best
    // first (funcSearchRegular).
    QHash<QString, int> m_guessRank;
    // While the guesses take a form the word stands for with its pronouns
    // taken off (estabiliza of estabilízalo): none, pronouns joined by a
    // hyphen or an apostrophe, or joined with no sign.
    enum class Attached { None, Marked, Joined };
    Attached m_attached = Attached::None;
    // The letters of the pronouns so taken off (lo of estabilízalo): the
    // endings of the form the word stands for explain them too.
    int m_pronounLetters = 0;
    // The ranks of the guesses made so (as m_guessRank), until they are
    // ranked among those of the word as it is (rankAttachedGuesses).
    QHash<QString, int> m_attachedRank;
    // The letters at the end of the word a regular candidate's form adds to
    // its stem, by key (fascinat|ed: 2; fascinated|den: 0): the more of the
    // word its paradigm's endings explain, the likelier a guess.
    QHash<QString, int> m_guessEnding;
    // How likely the block procWriteResults wrote last is, from its first
    // verb: a verb the lists name, a verb of the lists behind letters of the
    // word, or a guess by the letters its ending explains (-1: no exact
    // hit), then by the letters before a listed verb it leaves (negative).
    std::pair<int, int> m_blockScore{-1, 0};
    QSet<QString> m_vowelGuessKeys;  // the Dutch vowel guess's keys in the language under way
};
