#pragma once
// What the main window's commands do to the data the training runs on: the
// verb file in use, the verb set trained, the options in effect, and the
// training data stored before any of them changes. Each routine announces
// through changes.h what came into use; the windows that show the data
// follow the announcement. Messages of the data routines it calls go through
// the message seam as ever; what the window shows around a command (its own
// messages, the status bar, the menus) stays with the window.
#include "appcore/verbfile.h"
#include "language/languages.h"
#include "platform/textfile.h"

#include <QString>
#include <cstdint>
#include <functional>

class TTrainingSession;

// What the controller needs of the layers above it.
struct TDataControllerHooks {
    // Adds the running answer counters to the totals of a language (display
    // name) and clears them.
    std::function<void(TLanguage language)> saveCounters;
    // Clears the running answer counters.
    std::function<void()> clearCounters;
    // The training language's passive option, which the training windows ask
    // their questions in.
    std::function<void(bool passive)> setTrainingPassive;
};

// The outcome of taking a file as the verb file.
struct TVerbFileLoad {
    TVerbFileCheck check = TVerbFileCheck::Unreadable;
    FileResult read;              // the read's failure, for an unreadable file
    bool recentChanged = false;   // the recent-file list changed (its menu items follow)
    bool heldByAnother = false;   // another running copy holds its folder (the user was told)
    bool ok() const { return check == TVerbFileCheck::Ok && !heldByAnother; }
};

// What the options dialog may change, as it was before the dialog.
struct TOptionsBefore {
    TLanguage mother = NoLanguage;
    TLanguage training = NoLanguage;
    QString verbset;
    uint8_t regularFilter = 0;
    uint8_t reflexiveFilter = 0;
};

class TDataController {
public:
    // Works on the card box of session.
    TDataController(TDataControllerHooks hooks, TTrainingSession& session);

    // Stores the card box and the counters of the training so far, before
    // another verb file comes into use.
    void storeTrainingData();

    // The new-file command, in two steps around its report: writes the
    // empty template as fileName and makes it verbFilePath() (a file that
    // cannot be written changes nothing); then stores it as the file in use
    // and at the head of the recent files, loads its set and the card box
    // and empties the verb lists. Announces nothing: the caller refreshes the
    // open training windows at once. The second step returns whether the
    // recent-file list changed.
    FileResult createVerbFile(const QString& fileName);
    bool startNewVerbFile();

    // Checks fileName and, when it is a verb file, makes it verbFilePath()
    // (what a save cut short left next to it goes). Announces nothing; a
    // file that fails the check changes nothing.
    TVerbFileLoad takeVerbFile(const QString& fileName);
    // The load command: takes the file, stores it as the file in use and at
    // the head of the recent files, and announces the verb file. A file that
    // fails the check changes nothing and announces nothing.
    TVerbFileLoad loadVerbFile(const QString& fileName);
    // The default verb file of the data folder, brought back from the
    // pristine set when it went missing, loaded as by loadVerbFile.
    TVerbFileLoad loadDefaultVerbFile();
    // After an import into the verb file: the current set and every
    // language's settings are read again; announces the verb file.
    void verbsImported();

    // Trains set setName (a display name) from now on: stores the card box
    // of the set so far and the choice, and announces the set.
    void selectVerbset(const QString& setName);

    // Before the options dialog: what it may change.
    TOptionsBefore optionsBefore() const;
    // After it: reads the options it wrote and puts the training language's
    // into effect (its counters so far are stored when the language changed);
    // when the pair, the set or a filter changed, the set and its card box
    // are loaded again (the counters cleared for another set). Announces the
    // options.
    void applyOptions(const TOptionsBefore& before);

    // Before the card-box dialog: stores the card box; returns the selection
    // mode in use.
    int beginCardBoxOptions();
    // After it: a mode left unsaved goes back to before; a saved one is put
    // into effect. Announces the options.
    void applyCardBoxOptions(int before);

private:
    TDataControllerHooks m_hooks;
    TTrainingSession& m_session;
};
