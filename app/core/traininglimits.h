#pragma once
// The training limits: a run ends after a number of answers, of correct
// answers, of wrong answers or of minutes. The limits dialog sets them; the
// main window counts them down and quotes the texts in its end messages.
// 0 means no limit.
#include <QString>

extern int LimitAnswers;
extern int LimitCorrect;
extern int LimitWrong;
extern int LimitMinutes;
// The limits as last confirmed in the dialog, as decimal text.
extern QString LimitAnswersText;
extern QString LimitCorrectText;
extern QString LimitWrongText;
extern QString LimitMinutesText;

constexpr int MaxLimitCount = 1000;     // answers, correct and wrong answers
constexpr int MaxLimitMinutes = 600;

// The value of a limit field: a whole decimal number (optional sign, blanks
// around it allowed) from 0 to max. An empty text counts as 0. False for
// anything else.
bool parseLimitText(const QString& text, int max, int& value);
