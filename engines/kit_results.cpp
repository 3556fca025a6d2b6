/*
 * Keeps the shared pattern key, group, model and marks across a nested run: saved on construction,
 * restored on destruction, with take copying out the run's values in between.
 */
#include "engines/kit_results.h"

#include "engines/enginekit.h"

namespace kit {

// Clears nothing, so the run inside starts with the values just saved.
SharedResultsScope::SharedResultsScope()
    : m_patternKey(PatternKey), m_group(ConjugationGroup), m_model(IrregularModel), m_marks(IrregularMarks),
      m_marksNonFinite(IrregularMarksNonFinite)
{
}

SharedResultsScope::~SharedResultsScope()
{
    PatternKey = m_patternKey;
    ConjugationGroup = m_group;
    IrregularModel = m_model;
    IrregularMarks = m_marks;
    IrregularMarksNonFinite = m_marksNonFinite;
}

void SharedResultsScope::take(TConjugation& r)
{
    r.irregularMarks = IrregularMarks;
    r.irregularMarksNonFinite = IrregularMarksNonFinite;
    set(r.patternKey, {PatternKey});
    set(r.conjugationGroup, {ConjugationGroup});
    set(r.irregularModel, {IrregularModel});
}

} // namespace kit
