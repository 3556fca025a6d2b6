#pragma once
// Announcements of changes to data that several modules show. A module that
// changes the verb sets, the verb infos or the card-box options announces it
// here; the modules that keep a view of that data subscribe. An announcer
// knows none of its listeners.
#include <functional>

enum class TDataChange { VerbSet, VerbInfos, CardBox };

// changed is true when the data changed, and false when an editor of it has
// opened: from then on no earlier change of it is pending.
using TChangeListener = std::function<void(TDataChange what, bool changed)>;

// Adds a listener for the rest of the run; the listeners hear each
// announcement in the order they subscribed.
void subscribeChanges(TChangeListener listener);
void announceChange(TDataChange what);
void announceEditingStarted(TDataChange what);
