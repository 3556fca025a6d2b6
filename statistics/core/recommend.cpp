/*
 * Turns right and wrong counters into two pieces of advice: the mood group with the lowest share
 * of right answers and the one with the fewest answers per tense. The counters are first summed
 * per group, then two separate passes pick the groups and write their texts. The entry point for
 * stored totals reads the counters of the training language and hands them to the same
 * calculation.
 */
#include "statistics/core/recommend.h"

#include "appcore/settings.h"
#include "engines/langmodule.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "platform/uitext.h"

#include <algorithm>

namespace {

struct TGroupCount {
    int right = 0;
    int wrong = 0;
};

// Right and wrong answers of a mood group in a language.
TGroupCount groupCount(const TAnswerCounters& c, TLanguage language, int tipMode)
{
    TGroupCount g;
    // Without a valid language there is no description, so the slots that depend on one are left
    // out: groups 2 and 6 count just their fixed slots and group 7 stays at zero.
    const TLanguageDescription* d =
        language >= 0 && language < LanguageCount ? &languageDescription(TLanguage(language)) : nullptr;
    auto add = [&](int pair, std::initializer_list<int> slotList) {
        for (int s : slotList) {
            g.right += c.T[pair][s];
            g.wrong += c.F[pair][s];
        }
    };
    switch (tipMode) {
    case 1: add(cpIndicative, {0, 1, 2, 3, 4, 5, 6, 7}); break;
    case 2:
        add(cpSubjunctive, {0, 1, 2, 3});
        if (d && d->has(1, 4)) add(cpSubjunctive, {4, 5});
        break;
    case 3: add(cpConditional, {0, 1, 2, 3}); break;
    case 4: add(cpOthers, {0, 1, 8}); break;
    case 5: add(cpOthers, {2, 3}); break;
    case 6:
        add(cpOthers, {4});
        if (d && d->has(5, 1)) add(cpOthers, {5});
        break;
    case 7:
        // the supine
        if (d && d->nonFiniteMood(6)) add(cpOthers, {6, 7});
        break;
    case 8: add(cpExtra, {0, 1, 2, 4, 5, 6}); break;
    default: break;
    }
    return g;
}

} // namespace

int tipTenseCount(TLanguage language, int tipMode)
{
    if (tipMode < 1 || tipMode > TipModeCount) return 0;
    // A value that names no language counts the tenses most languages have.
    static const std::array<int, TipModeCount + 1> common = {0, 6, 4, 2, 2, 1, 1, 0, 0};
    if (language < 0 || language >= LanguageCount) return common[tipMode];
    return languageDescription(TLanguage(language)).recommendTenseCounts[tipMode];
}

TRecommendation computeRecommendation(const TAnswerCounters& totals, TLanguage language, bool uiGerman)
{
    TRecommendation r;
    std::array<TGroupCount, TipModeCount + 1> groups{};
    for (int g = 1; g <= TipModeCount; ++g) groups[g] = groupCount(totals, language, g);

    // 2 lies above every share, so the first group with answers replaces it; on a tie the lower
    // group number stays. 30 right and 10 wrong give 0.75, shown as "25.00".
    double worst = 2;
    for (int g = 1; g <= TipModeCount; ++g) {
        const TGroupCount& c = groups[g];
        if (c.right == 0 && c.wrong == 0) continue;
        const double share = c.right == 0 ? 0.0 : double(c.right) / double(c.right + c.wrong);
        if (share < worst) {
            worst = share;
            r.WorstMode = g;
        }
    }
    // No group has answers: the error becomes 0.00 and WorstMode keeps its default 1.
    if (worst == 2) worst = 1;
    r.ErrorText = QString::number((1 - worst) * 100, 'f', 2);

    std::array<double, TipModeCount + 1> perTense{};
    double largest = 0;
    for (int g = 1; g <= TipModeCount; ++g) {
        const int tenses = tipTenseCount(language, g);
        // A group without tenses gets 0, which avoids the division and keeps it out of the search
        // below. 12 answers over 6 tenses (2.00) count as less practised than 6 over 2 (3.00).
        perTense[g] = tenses == 0 ? 0.0 : double(groups[g].right + groups[g].wrong) / tenses;
        largest = std::max(largest, perTense[g]);
    }
    double least = largest + 1;
    bool taken = false;
    for (int g = 1; g <= TipModeCount; ++g) {
        if (perTense[g] != 0 && perTense[g] < least) {
            least = perTense[g];
            r.LeastMode = g;
            taken = true;
        }
    }
    // With no answers least would still be the start value 1, not a real figure.
    if (!taken) least = 0;
    const TGroupCount& lg = groups[r.LeastMode];
    const QString tenses = QString::number(tipTenseCount(language, r.LeastMode));
    r.PractiseText = QString::number(least, 'f', 2) +
        (uiGerman ? QStringLiteral(" mal (") : QStringLiteral(" times (")) + QString::number(lg.right + lg.wrong) +
        (uiGerman ? QStringLiteral(" ges. / ") : QStringLiteral(" total / ")) + tenses +
        (uiGerman ? QStringLiteral(" tempora)") : QStringLiteral(" tenses)"));
    return r;
}

bool funcGetRecommendedModes(TRecommendation& r)
{
    r.WorstMode = 1;
    r.LeastMode = 1;
    const TStoredCounters stored = readStoredCounters(trainingLanguage());
    if (!stored.keyOpened) return false;
    r = computeRecommendation(stored.counters, trainingLanguage(), uiGerman());
    // r is already filled in here, even when the result is false.
    return stored.existsT0 || stored.existsT6;
}
