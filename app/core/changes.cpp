#include "app/core/changes.h"

#include <vector>

namespace {

std::vector<TChangeListener>& listeners()
{
    static std::vector<TChangeListener> list;
    return list;
}

void announce(TDataChange what, bool changed)
{
    for (const TChangeListener& listener : listeners()) listener(what, changed);
}

} // namespace

void subscribeChanges(TChangeListener listener) { listeners().push_back(std::move(listener)); }
void announceChange(TDataChange what) { announce(what, true); }
void announceEditingStarted(TDataChange what) { announce(what, false); }
