#pragma once
// The training limits: a run ends after a number of answers, of correct
// answers, of wrong answers or of minutes. The limits dialog sets them; the
// main window counts them down and quotes the texts in its end messages.
// 0 means no limit.
#include <QString>

// They are part of the program's settings (settings.h).
struct TTrainingLimits {
    int Answers = 0;
    int Correct = 0;
    int Wrong = 0;
    int Minutes = 0;
    // The limits as last confirmed in the dialog, as decimal text.
    QString AnswersText, CorrectText, WrongText, MinutesText;

    bool operator==(const TTrainingLimits&) const = default;
};

constexpr int MaxLimitCount = 1000;     // answers, correct and wrong answers
constexpr int MaxLimitMinutes = 600;

// The value of a limit field: a whole decimal number (optional sign, blanks
// around it allowed) from 0 to max. An empty text counts as 0. False for
// anything else.
bool parseLimitText(const QString& text, int max, int& value);
