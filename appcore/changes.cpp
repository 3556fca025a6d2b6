#include "appcore/changes.h"

#include <algorithm>
#include <vector>

namespace {

struct TEntry {
    int id;
    TChangeListener listener;
};

std::vector<TEntry>& listeners()
{
    static std::vector<TEntry> list;
    return list;
}

int subscribe(TChangeListener listener)
{
    static int lastId = 0;
    listeners().push_back({++lastId, std::move(listener)});
    return lastId;
}

} // namespace

void subscribeChanges(TChangeListener listener) { subscribe(std::move(listener)); }

void announceChange(TDataChange what)
{
    // By id, not by position: a listener may end a subscription (its
    // window's) while the announcement runs.
    std::vector<int> ids;
    for (const TEntry& e : listeners()) ids.push_back(e.id);
    for (int id : ids) {
        auto& list = listeners();
        const auto it = std::find_if(list.begin(), list.end(), [id](const TEntry& e) { return e.id == id; });
        if (it == list.end()) continue;
        const TChangeListener listener = it->listener;
        listener(what);
    }
}

TChangeSubscription::TChangeSubscription(TChangeListener listener) : m_id(subscribe(std::move(listener))) {}

TChangeSubscription::~TChangeSubscription()
{
    auto& list = listeners();
    list.erase(std::remove_if(list.begin(), list.end(), [this](const TEntry& e) { return e.id == m_id; }), list.end());
}
