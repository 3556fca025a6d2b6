/*
 * Keeps one shared caption set, replaced whole, so references from captions() see later changes.
 */
#include "language/conjresults.h"

namespace {
TCaptions& held()
{
    static TCaptions captions;
    return captions;
}
} // namespace

const TCaptions& captions() { return held(); }

void setCaptions(const TCaptions& captions) { held() = captions; }

void clearCaptions() { held() = TCaptions{}; }
