#pragma once
// The session manager's save request as the program sees it, in the three
// interaction styles a session gives: none, errors only, any question;
// before the session's end, or at a checkpoint (the session goes on).
#include "mainwindow/closerequests.h"

enum class Interaction { None, Errors, Any };

struct TestSaveRequest : SessionSaveRequest {
    explicit TestSaveRequest(Interaction style, bool checkpoint = false) : style(style), checkpoint(checkpoint) {}
    bool allowsInteraction() override
    {
        asked = true;
        return style == Interaction::Any;
    }
    bool allowsErrorInteraction() override
    {
        asked = true;
        return style != Interaction::None;
    }
    bool endsSession() override { return !checkpoint; }
    void cancel() override { cancelled = true; }
    void release() override { released = true; }
    Interaction style;
    bool checkpoint;
    bool asked = false;
    bool cancelled = false;
    bool released = false;
};
