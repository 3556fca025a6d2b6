#pragma once
// The answer counters: right and wrong answers per mood and tense, in five
// groups of slots. The training session holds those of the running training;
// the statistics count, store and show them (statistics/core/counters.h).
#include <array>
#include <cstdint>

// The five groups of counters. Group g has a right array (cntT<n>) and a
// wrong array (cntF<n>), n = 0, 1, 2, 3, 6.
enum TCounterPair : int { cpIndicative = 0, cpSubjunctive = 1, cpConditional = 2, cpOthers = 3, cpExtra = 4 };
constexpr int CounterPairCount = 5;
constexpr std::array<int, CounterPairCount> CounterPairNumber = {0, 1, 2, 3, 6};
constexpr std::array<int, CounterPairCount> CounterPairSlots = {8, 6, 4, 9, 8};
constexpr int MaxCounterSlots = 9;
constexpr uint16_t CounterMax = 65535;

// One slot of one group.
struct TCounterRef {
    int pair = -1;
    int slot = 0;
    bool valid() const { return pair >= 0; }
    bool operator==(const TCounterRef&) const = default;
};

struct TAnswerCounters {
    std::array<std::array<uint16_t, MaxCounterSlots>, CounterPairCount> T{};   // right
    std::array<std::array<uint16_t, MaxCounterSlots>, CounterPairCount> F{};   // wrong
    // The part of T and F that is already in the stored totals: a training
    // stores its counts soon after each answer and goes on counting; the
    // rest is added when it ends.
    std::array<std::array<uint16_t, MaxCounterSlots>, CounterPairCount> StoredT{};
    std::array<std::array<uint16_t, MaxCounterSlots>, CounterPairCount> StoredF{};

    uint16_t right(TCounterRef r) const { return r.valid() ? T[r.pair][r.slot] : 0; }
    uint16_t wrong(TCounterRef r) const { return r.valid() ? F[r.pair][r.slot] : 0; }
    void clear() { *this = TAnswerCounters{}; }
    bool operator==(const TAnswerCounters&) const = default;
};
