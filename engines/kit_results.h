#pragma once
// The results every engine writes where all of them share it (the marks,
// PatternKey, ConjugationGroup, IrregularModel): an engine with a result of
// its own takes them into it and leaves them as they were before its
// conjugation, so that no other language's result reads them.
#include "language/conjresults.h"

namespace kit {

class SharedResultsScope {
public:
    SharedResultsScope();
    ~SharedResultsScope();
    SharedResultsScope(const SharedResultsScope&) = delete;
    SharedResultsScope& operator=(const SharedResultsScope&) = delete;

    // Copies the shared results of the conjugation just run into r.
    static void take(TConjugation& r);

private:
    QString m_patternKey, m_group, m_model;
    decltype(IrregularMarks) m_marks;
    decltype(IrregularMarksNonFinite) m_marksNonFinite;
};

} // namespace kit
