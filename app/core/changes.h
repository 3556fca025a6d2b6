#pragma once
// Announcements of changes to data that several modules show. A module that
// changes the verb sets, the verb infos or the card-box options announces it
// here; the modules that keep a view of that data subscribe. An announcer
// knows none of its listeners.
#include <functional>

enum class TDataChange { VerbSet, VerbInfos, CardBox };

// Hears that the data changed. A change stays pending for a listener until
// the listener itself takes it up; opening an editor of the data does not
// undo it.
using TChangeListener = std::function<void(TDataChange what)>;

// Adds a listener for the rest of the run; the listeners hear each
// announcement in the order they subscribed.
void subscribeChanges(TChangeListener listener);
void announceChange(TDataChange what);
