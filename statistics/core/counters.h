#pragma once
// The answer counters: right and wrong answers per mood and tense, for the
// current training (the training session's, always the training language) and as
// totals per language in the option store (ten binary values cntT0 ... cntF6
// in each language's sub-key, unsigned 16-bit little-endian counters).
//
// The training windows call procCountAnswer once per asked verb,
// procStoreRunningCounters soon after, procClearCounters when they start
// afresh and procSaveCounters when a training ends; nothing else touches
// the session's counters.
#include "statistics/store/answercounters.h"
#include "statistics/store/cardbox.h"
#include "appcore/verbset.h"
#include "language/languages.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// Whether a slot is ever counted (the extra group skips slots 3 and 7).
bool isCountedSlot(int pair, int slot);
// Name of the stored value of a group: "cntT0" ... "cntF6".
QString counterValueName(int pair, bool right);

// The slot that counts an answer to (mode, tense) in a training language;
// no slot for pairs the counters do not keep. The Portuguese
// options decide whether indicative tenses 4 and 5 are the simple forms.
std::optional<TCounterRef> counterSlotOf(TLanguage language, int mode, int tense, bool pretPerfPor, bool maisQuePerfPor);

// Sums over the counted slots (slots 3 and 7 of the extra group are never counted).
int rightTotal(const TAnswerCounters& counters);
int wrongTotal(const TAnswerCounters& counters);

// Adds 1 to the slot of (mode, tense), right or wrong; stops at 65535.
// False when the pair is not counted.
bool countAnswer(TAnswerCounters& counters, TLanguage language, int mode, int tense, bool correct, bool pretPerfPor,
                 bool maisQuePerfPor);

// a + b, held at 65535.
uint16_t saturatedSum(uint32_t a, uint32_t b);

// Sets every counter of the current training to 0.
void procClearCounters(TAnswerCounters& counters);
// Counts one answer to a question of the training language: the counter of
// (Mode, Tense), then the verb's card-box move in box (cardmove.h).
void procCountAnswer(TAnswerCounters& counters, TCardBox& box, const TVerbSet& verbs, const QString& Verb, bool Correct, int Mode, int Tense);
// Adds the counters of the current training into the stored totals of
// Language and zeroes each array once its sum is stored. False when the
// language's key cannot be opened or a value cannot be written; what was not
// stored stays in counters.
bool procSaveCounters(TAnswerCounters& counters, TLanguage Language);
// Adds what the current training counted since it was last stored into the
// totals of Language and keeps the counts of the current training (their
// stored part is remembered, so procSaveCounters adds only the rest).
// Writes nothing when nothing new was counted. False as procSaveCounters.
bool procStoreRunningCounters(TAnswerCounters& counters, TLanguage Language);
// Discards the counters of the current training: takes their stored part
// out of the totals of Language again and sets them to 0.
void procDiscardCounters(TAnswerCounters& counters, TLanguage Language);
// Forgets that part of the current training is in the stored totals (the
// totals were replaced or deleted): the next store adds all of it.
void procForgetStoredPart(TAnswerCounters& counters);
// Stored totals without the part of the current training (running) that
// is already stored in them: the totals of the last trainings.
TAnswerCounters countersBeforeTraining(const TAnswerCounters& stored, const TAnswerCounters& running);

// The stored totals of a language. Returns false when its key cannot be
// opened (counters are then all 0). A value that is missing or not binary
// reads as zeros, a shorter one as its bytes followed by zeros; only the
// bytes of a value's width are read. existsT0 / existsT6 tell whether the
// values cntT0 / cntT6 exist.
struct TStoredCounters {
    bool keyOpened = false;
    bool existsT0 = false;
    bool existsT6 = false;
    TAnswerCounters counters;
};
TStoredCounters readStoredCounters(TLanguage Language);
// Overwrites each existing value of a language with zeros of its full width;
// creates none. False when the key cannot be opened.
bool zeroStoredCounters(TLanguage Language);
