#pragma once
// The module windows as the tests reach them. A training window is found
// from its making to its deletion; an editor or the answer log while it is
// entered in its window slot (from its making to its close).
#include "appcore/trainingstate.h"
#include "mainwindow/formoldverb.h"
#include "guikit/mainservices.h"
#include "options/gui/formsettings.h"
#include "training/gui/multi1.h"
#include "training/gui/training1.h"
#include "training/gui/training2.h"
#include "verbfiles/gui/formverbsets.h"

#include <QApplication>
#include <QWidget>

// A window closed but not yet deleted (its deletion waits for the event
// loop) gives way to one on screen.
template <class T>
T* existingWindow()
{
    T* found = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (T* window = qobject_cast<T*>(w)) {
            if (window->isVisible()) return window;
            if (!found) found = window;
        }
    return found;
}

template <class T>
T* registeredWindow(int moduleId)
{
    TModuleCommands* window = windowRegistry()->window(moduleId - 1);
    return window ? dynamic_cast<T*>(window) : nullptr;
}

inline TFormTraining1* formTraining1() { return existingWindow<TFormTraining1>(); }
inline TFormTraining2* formTraining2() { return existingWindow<TFormTraining2>(); }
inline TFormMulti* formMulti() { return existingWindow<TFormMulti>(); }
inline TFormSettings* formSettings() { return registeredWindow<TFormSettings>(miVerbInfos); }
inline TFormVerbsets* formVerbsets() { return registeredWindow<TFormVerbsets>(miVerbsets); }
inline TFormOldVerb* formOldVerb() { return registeredWindow<TFormOldVerb>(miAnswerLog); }
