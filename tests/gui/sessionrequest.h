#pragma once
// The session manager's save request as the program sees it, in the three
// interaction styles a session gives: none, errors only, any question.
#include "mainwindow/closerequests.h"

enum class Interaction { None, Errors, Any };

struct TestSaveRequest : SessionSaveRequest {
    explicit TestSaveRequest(Interaction style) : style(style) {}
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
    void cancel() override { cancelled = true; }
    void release() override { released = true; }
    Interaction style;
    bool asked = false;
    bool cancelled = false;
    bool released = false;
};
