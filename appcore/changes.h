#pragma once
// Announcements of changes to data that several modules show. A module that
// changes the verb sets, the verb infos or the card-box options announces it
// here, and so does the data controller (datacontroller.h) when another verb
// file, another verb set or other options come into use; the modules that
// keep a view of that data subscribe. An announcer knows none of its
// listeners.
#include <functional>

enum class TDataChange {
    VerbSet,         // the rows of the verb sets were edited
    VerbInfos,       // the verb infos were edited
    CardBox,         // the card-box options or the boxes were changed
    VerbFile,        // another verb file is in use, or verbs were imported into it
    VerbsetChoice,   // another verb set is trained
    Options,         // the options (language pair, card-box mode among them) were applied
};

// Hears that the data changed. A change stays pending for a listener until
// the listener itself takes it up; opening an editor of the data does not
// undo it.
using TChangeListener = std::function<void(TDataChange what)>;

// Adds a listener for the rest of the run; the listeners hear each
// announcement in the order they subscribed.
void subscribeChanges(TChangeListener listener);
void announceChange(TDataChange what);

// A listener for as long as the object lives (a window's), heard in the
// order of subscription like the others.
class TChangeSubscription {
public:
    explicit TChangeSubscription(TChangeListener listener);
    ~TChangeSubscription();
    TChangeSubscription(const TChangeSubscription&) = delete;
    TChangeSubscription& operator=(const TChangeSubscription&) = delete;

private:
    int m_id;
};
