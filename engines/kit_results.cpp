#include "engines/kit_results.h"

namespace kit {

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
    r.patternKey = PatternKey;
    r.conjugationGroup = ConjugationGroup;
    r.irregularModel = IrregularModel;
}

} // namespace kit
