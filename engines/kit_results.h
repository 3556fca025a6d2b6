#pragma once
// The results every engine writes where all of them share it (the marks,
// PatternKey, ConjugationGroup, IrregularModel): an engine with a result of
// its own takes them into it and leaves them as they were before its
// conjugation, so that no other language's result reads them.
#include "language/conjresults.h"
#include "engines/enginekit.h"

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

// The conjugation of an engine that still hands its marks and keys over
// through the shared results: runs conjugate(engine, verb, showErrors,
// showHints, masculine) in the voice asked, takes the shared results into r,
// lets write(engine, r) add the engine's own fields, and leaves the shared
// results as they were.
template <class Engine, class Request, class Conjugate, class Write>
const TConjugation& conjugateThroughSharedResults(Engine& e, TConjugation& r, const Request& request,
                                                  Conjugate conjugate, Write write)
{
    SharedResultsScope shared;
    e.passive = request.voice == vcPassive;
    e.withPattern = request.withPattern;
    r.verb = request.verb;
    r.voice = request.voice;
    r.ok = conjugate(e, request.verb, request.showErrors, request.showHints, request.masculine);
    SharedResultsScope::take(r);
    write(e, r);
    r.patternObject = request.withPattern ? &e.patternObject : nullptr;
    return r;
}

// The conjugation of an engine that writes its marks and keys into its own
// result r: starts r with no marks and empty keys, runs conjugate(engine,
// verb, showErrors, showHints, masculine) in the voice asked, lets
// write(engine, r) add the engine's own fields, and points r at the pattern
// object when the request asks for it.
template <class Engine, class Request, class Conjugate, class Write>
const TConjugation& conjugateInto(Engine& e, TConjugation& r, const Request& request, Conjugate conjugate, Write write)
{
    e.passive = request.voice == vcPassive;
    e.withPattern = request.withPattern;
    r.verb = request.verb;
    r.voice = request.voice;
    clearMarks(r);
    empty(r.patternKey);
    empty(r.conjugationGroup);
    empty(r.irregularModel);
    r.ok = conjugate(e, request.verb, request.showErrors, request.showHints, request.masculine);
    write(e, r);
    r.patternObject = request.withPattern ? &e.patternObject : nullptr;
    return r;
}

} // namespace kit
