/*
 * Counts right and wrong answers by group and slot for the running training and merges them into
 * the totals of a language in the option store. The counters hold two layers: T and F are the
 * counts of the training, StoredT and StoredF the part of them already added to the totals.
 * Storing adds only the difference, so a training can be stored repeatedly, saved at its end, or
 * taken out again by procDiscardCounters. New answers enter through countAnswer, which asks
 * counterSlotOf for the place.
 */
#include "statistics/core/counters.h"

#include "statistics/store/cardbox.h"
#include "appcore/optionstore.h"
#include "appcore/places.h"
#include "appcore/settings.h"
#include "appcore/verbset.h"
#include "engines/langmodule.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/registry.h"
#include "statistics/core/cardmove.h"

#include <algorithm>

namespace {

// The key of a language's totals; empty for NoLanguage.
QString counterKey(TLanguage lang)
{
    return lang < 0 ? QString() : optionSubKey(OptionSections[lang]);
}

int widthOf(int pair) { return CounterPairSlots[pair] * 2; }

// Reads one stored array: at most its width, missing bytes as zeros.
// False when there is no binary value of that name.
bool readArray(const TRegistry& reg, const QString& name, int pair, std::array<uint16_t, MaxCounterSlots>& out)
{
    uint8_t bytes[MaxCounterSlots * 2] = {};
    const int n = reg.ReadBinaryData(name, bytes, widthOf(pair));
    // Cleared before the result is tested, so a caller that ignores a missing value goes on with
    // zeros.
    out.fill(0);
    if (n < 0) return false;
    // Low byte first, whatever the byte order of the machine: the bytes 2C 01 read as 300.
    for (int s = 0; s < CounterPairSlots[pair]; ++s) out[s] = uint16_t(bytes[2 * s] | (bytes[2 * s + 1] << 8));
    return true;
}

QByteArray arrayBytes(int pair, const std::array<uint16_t, MaxCounterSlots>& values)
{
    QByteArray b;
    // Has to mirror readArray: 300 is written as 2C 01.
    for (int s = 0; s < CounterPairSlots[pair]; ++s) {
        b.append(char(values[s] & 0xFF));
        b.append(char(values[s] >> 8));
    }
    return b;
}

int total(const std::array<std::array<uint16_t, MaxCounterSlots>, CounterPairCount>& a)
{
    int sum = 0;
    for (int p = 0; p < CounterPairCount; ++p)
        for (int s = 0; s < CounterPairSlots[p]; ++s)
            if (isCountedSlot(p, s)) sum += a[p][s];
    return sum;
}

} // namespace

int rightTotal(const TAnswerCounters& counters) { return total(counters.T); }
int wrongTotal(const TAnswerCounters& counters) { return total(counters.F); }

bool isCountedSlot(int pair, int slot)
{
    // The range tests come first so that CounterPairSlots is not indexed with a pair outside the
    // table.
    if (pair < 0 || pair >= CounterPairCount || slot < 0 || slot >= CounterPairSlots[pair]) return false;
    return !(pair == cpExtra && (slot == 3 || slot == 7));
}

QString counterValueName(int pair, bool right)
{
    return (right ? QStringLiteral("cntT") : QStringLiteral("cntF")) + QString::number(CounterPairNumber[pair]);
}

// Several moods share the group cpOthers: mode 3 takes slots 0, 1 and 8, mode 4 slots 2 and 3,
// mode 5 slots 4 and 5, and a non-finite mode 6 slots 6 and 7. overviewModel names the same slots
// for its cells, so a change here must be made there too.
std::optional<TCounterRef> counterSlotOf(TLanguage language, int mode, int tense, bool pretPerfPor, bool maisQuePerfPor)
{
    const TLanguageDescription* d =
        language >= 0 && language < LanguageCount ? &languageDescription(TLanguage(language)) : nullptr;
    // A cell that holds a compound form as well (Portuguese) counts its
    // simple form apart when the switch shows it.
    auto withCompound = [d](TTense t) {
        const TTenseDescription* cell = d ? d->find(0, t) : nullptr;
        return cell && cell->compoundCaption;
    };
    switch (mode) {
    case 0:
        // Slot 3 needs both the compound caption and the switch. In a language without that
        // caption the switch has no effect and the tense stays in slot 4; tense 5 works the same
        // way with slots 7 and 5.
        if (tense == 4) return TCounterRef{cpIndicative, withCompound(4) && pretPerfPor ? 3 : 4};
        if (tense == 5) return TCounterRef{cpIndicative, withCompound(5) && maisQuePerfPor ? 7 : 5};
        if (tense >= 0 && tense <= 7) return TCounterRef{cpIndicative, tense};
        break;
    case 1:
        if (tense >= 0 && tense <= 5) return TCounterRef{cpSubjunctive, tense};
        break;
    case 2:
        if (tense >= 0 && tense <= 3) return TCounterRef{cpConditional, tense};
        break;
    case 3:
        if (tense == 0 || tense == 1) return TCounterRef{cpOthers, tense};
        if (tense == 2) return TCounterRef{cpOthers, 8};
        break;
    case 4:
        if (tense == 0 || tense == 1) return TCounterRef{cpOthers, 2 + tense};
        break;
    case 5:
        if (tense == 0 || tense == 1) return TCounterRef{cpOthers, 4 + tense};
        break;
    case 6:
        // These two tenses depend on the language, so an unknown one gets no slot for them, while
        // the tenses tested below need no description.
        if (tense == 0 || tense == 1) {
            // The extra mood: English's continuous forms, the Latin supine.
            if (d && d->personalMood(6)) return TCounterRef{cpExtra, tense};
            if (d && d->nonFiniteMood(6)) return TCounterRef{cpOthers, 6 + tense};
            break;
        }
        // Tense 3 is left out, in line with isCountedSlot, which excludes slot 3 of this group.
        if (tense == 2 || tense == 4 || tense == 5 || tense == 6) return TCounterRef{cpExtra, tense};
        break;
    default:
        break;
    }
    return std::nullopt;
}

// Adds in 32 bits before narrowing, so 65535 + 1 stays 65535 instead of wrapping to 0.
uint16_t saturatedSum(uint32_t a, uint32_t b) { return uint16_t(std::min<uint32_t>(a + b, CounterMax)); }

bool countAnswer(TAnswerCounters& counters, TLanguage language, int mode, int tense, bool correct, bool pretPerfPor,
                 bool maisQuePerfPor)
{
    const auto ref = counterSlotOf(language, mode, tense, pretPerfPor, maisQuePerfPor);
    if (!ref) return false;
    uint16_t& c = correct ? counters.T[ref->pair][ref->slot] : counters.F[ref->pair][ref->slot];
    c = saturatedSum(c, 1);
    return true;
}

void procClearCounters(TAnswerCounters& counters) { counters.clear(); }

void procCountAnswer(TAnswerCounters& counters, TCardBox& box, const TVerbSet& verbs, const QString& Verb, bool Correct,
                     int Mode, int Tense)
{
    // The result is not needed: the verb's card moves even when the form has no counter.
    countAnswer(counters, trainingLanguage(), Mode, Tense, Correct, engineSwitch(lgPor, "PretPerf"),
                engineSwitch(lgPor, "MaisQuePerf"));
    procMoveCardBox(box, verbs, Verb, Correct);
}

namespace {

bool nothingNewCounted(const TAnswerCounters& c) { return c.T == c.StoredT && c.F == c.StoredF; }
bool nothingStored(const TAnswerCounters& c) { return c.StoredT == TAnswerCounters{}.StoredT && c.StoredF == TAnswerCounters{}.StoredF; }

// Adds the counts of the current training not yet stored to the totals of
// Language; keep: they stay counted and are marked as stored, else they
// are zeroed. Each array is marked or zeroed only once its sum is stored.
bool addToStoredTotals(TAnswerCounters& counters, TLanguage Language, bool keep)
{
    const QString key = counterKey(Language);
    if (key.isEmpty()) return false;
    TRegistry reg;
    if (!reg.OpenKey(key, false)) return false;
    bool allStored = true;
    for (int p = 0; p < CounterPairCount; ++p) {
        for (bool right : {true, false}) {
            auto& session = right ? counters.T[p] : counters.F[p];
            auto& stored = right ? counters.StoredT[p] : counters.StoredF[p];
            // Arrays without news are skipped only while the counts are kept; when a training is
            // saved, each array has to reach the zeroing below.
            if (keep && session == stored) continue;
            const QString name = counterValueName(p, right);
            std::array<uint16_t, MaxCounterSlots> total{};
            // A value missing from the store counts as zeros here and is created by the write
            // below.
            readArray(reg, name, p, total);
            std::array<uint16_t, MaxCounterSlots> sum{};
            // With a total of 100, 7 answers counted and 5 of them stored before, the sum is 102.
            // The min keeps the difference from going below 0, and a slot that is never counted
            // keeps its stored number.
            for (int s = 0; s < CounterPairSlots[p]; ++s)
                sum[s] = saturatedSum(total[s], isCountedSlot(p, s) ? uint32_t(session[s] - std::min(stored[s], session[s])) : 0);
            // An array that could not be written keeps its counts while the others go on, so the
            // next call adds just what is still open and nothing twice.
            if (!reg.WriteBinaryData(name, arrayBytes(p, sum))) {
                allStored = false;
            } else if (keep) {
                stored = session;
            } else {
                session.fill(0);
                stored.fill(0);
            }
        }
    }
    reg.CloseKey();
    return allStored;
}

} // namespace

bool procSaveCounters(TAnswerCounters& counters, TLanguage Language)
{
    return addToStoredTotals(counters, Language, false);
}

bool procStoreRunningCounters(TAnswerCounters& counters, TLanguage Language)
{
    // With nothing new the result is true without a look at the store, even for a language that
    // has no key.
    if (nothingNewCounted(counters)) return true;
    return addToStoredTotals(counters, Language, true);
}

void procDiscardCounters(TAnswerCounters& counters, TLanguage Language)
{
    const QString key = counterKey(Language);
    TRegistry reg;
    // The store is opened only when part of this training is in it; the counters are cleared at
    // the end in any case.
    if (!nothingStored(counters) && !key.isEmpty() && reg.OpenKey(key, false)) {
        for (int p = 0; p < CounterPairCount; ++p) {
            for (bool right : {true, false}) {
                const auto& stored = right ? counters.StoredT[p] : counters.StoredF[p];
                if (stored == std::array<uint16_t, MaxCounterSlots>{}) continue;
                const QString name = counterValueName(p, right);
                std::array<uint16_t, MaxCounterSlots> total{};
                // A value deleted in the meantime is not created again.
                if (!readArray(reg, name, p, total)) continue;
                // Held at 0: a total of 3 with 5 to take out becomes 0 instead of wrapping to
                // 65534.
                for (int s = 0; s < CounterPairSlots[p]; ++s) total[s] = uint16_t(total[s] - std::min(stored[s], total[s]));
                reg.WriteBinaryData(name, arrayBytes(p, total));
            }
        }
        reg.CloseKey();
    }
    procClearCounters(counters);
}

void procForgetStoredPart(TAnswerCounters& counters)
{
    // T and F stay as they are: with 9 counted and 7 of them stored, the next store adds 9 instead
    // of 2.
    counters.StoredT = {};
    counters.StoredF = {};
}

// Looks at StoredT and StoredF of running, not at its T and F: a total of 104 with 9 stored gives
// 95, however many more were counted since.
TAnswerCounters countersBeforeTraining(const TAnswerCounters& stored, const TAnswerCounters& running)
{
    TAnswerCounters out;
    for (int p = 0; p < CounterPairCount; ++p)
        for (int s = 0; s < CounterPairSlots[p]; ++s) {
            out.T[p][s] = uint16_t(stored.T[p][s] - std::min(running.StoredT[p][s], stored.T[p][s]));
            out.F[p][s] = uint16_t(stored.F[p][s] - std::min(running.StoredF[p][s], stored.F[p][s]));
        }
    return out;
}

TStoredCounters readStoredCounters(TLanguage Language)
{
    TStoredCounters r;
    const QString key = counterKey(Language);
    if (key.isEmpty()) return r;
    TRegistry reg;
    // Leaving here keeps keyOpened false, which tells a missing key from totals that are all 0.
    if (!reg.OpenKeyReadOnly(key)) return r;
    r.keyOpened = true;
    for (int p = 0; p < CounterPairCount; ++p) {
        const bool t = readArray(reg, counterValueName(p, true), p, r.counters.T[p]);
        readArray(reg, counterValueName(p, false), p, r.counters.F[p]);
        if (p == cpIndicative) r.existsT0 = t;
        if (p == cpExtra) r.existsT6 = t;
        // Whatever the store holds in slots that are never counted is dropped, so code that reads
        // the arrays directly agrees with rightTotal and wrongTotal.
        for (int s = 0; s < CounterPairSlots[p]; ++s) {
            if (isCountedSlot(p, s)) continue;
            r.counters.T[p][s] = r.counters.F[p][s] = 0;
        }
    }
    reg.CloseKey();
    return r;
}

bool zeroStoredCounters(TLanguage Language)
{
    const QString key = counterKey(Language);
    if (key.isEmpty()) return false;
    TRegistry reg;
    if (!reg.OpenKey(key, false)) return false;
    bool ok = true;
    for (int p = 0; p < CounterPairCount; ++p) {
        for (bool right : {true, false}) {
            const QString name = counterValueName(p, right);
            // The write stands to the left of ok, so one failure does not stop the later writes.
            if (reg.ValueExists(name)) ok = reg.WriteBinaryData(name, QByteArray(widthOf(p), '\0')) && ok;
        }
    }
    // CloseKey stands first, so the key is closed even after a failed write, and its own failure
    // counts too.
    return reg.CloseKey() && ok;
}
