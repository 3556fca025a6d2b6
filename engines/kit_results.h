#pragma once
// The frame of a conjugation of the Romance engines: the voice and the
// pattern object as asked, and a result that starts with no marks and empty
// keys, into which the engine writes during its run.
#include "language/conjresults.h"
#include "engines/enginekit.h"

namespace kit {

// Starts r with no marks and empty keys, runs conjugate(engine, verb,
// showErrors, showHints, masculine) in the voice asked, lets write(engine, r)
// add the engine's own fields, and points r at the pattern object when the
// request asks for it.
template <class Engine, class Request, class Conjugate, class Write>
const TConjugation& conjugateInto(Engine& e, TConjugation& r, const Request& request, Conjugate conjugate, Write write)
{
    e.passive = request.voice == vcPassive;
    e.withPattern = request.withPattern;
    r.verb = request.verb;
    r.voice = request.voice;
    clearMarks(r);
    r.lacksPassive = false;
    empty(r.patternKey);
    empty(r.conjugationGroup);
    empty(r.irregularModel);
    r.ok = conjugate(e, request.verb, request.showErrors, request.showHints, request.masculine);
    write(e, r);
    r.patternObject = request.withPattern ? &e.patternObject : nullptr;
    return r;
}

} // namespace kit
