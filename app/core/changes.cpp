#include "app/core/changes.h"

#include <vector>

namespace {

std::vector<TChangeListener>& listeners()
{
    static std::vector<TChangeListener> list;
    return list;
}

} // namespace

void subscribeChanges(TChangeListener listener) { listeners().push_back(std::move(listener)); }
void announceChange(TDataChange what)
{
    for (const TChangeListener& listener : listeners()) listener(what);
}
