#pragma once
// The card-box options: validation of the box limits and drawing factors,
// the shares of the drawing cycle, the defaults and the store format (the
// binary values of the "Statistics" sub-key).
#include <QString>

#include <array>

constexpr int MaxBoxLimit = 1000;
constexpr int MinBoxFactor = 1;
constexpr int MaxBoxFactor = 30;
constexpr std::array<int, 6> DefaultBoxLimits = {0, 25, 50, 75, 100, 150};   // 1..5 used
constexpr std::array<int, 5> DefaultBoxFactors = {0, 30, 10, 5, 2};          // 1..4 used
constexpr int DefaultWrongAnswerRule = 1;

// The check of one box's limit against the texts of all five limit edits
// (edits[1..5]).
struct TLimitCheck {
    bool ok = false;
    int value = -1;
    bool notNumber = false;   // some edit holds no whole number
    int lo = 0, hi = 0;       // the accepted range of the box
};
TLimitCheck checkBoxLimit(int box, const std::array<QString, 6>& edits);
// The warning of a failed check, in the UI language.
QString limitCheckMessage(int box, const TLimitCheck& check);

// A factor edit: a whole number 1..30.
bool parseFactor(const QString& text, int& value);
QString factorRangeMessage();

// The share labels of the drawing cycle: "(F/T = P%)" for boxes 1-4,
// "(1/T = P%)" for box 5, and "= T".
struct TFactorLabels {
    std::array<QString, 6> shares;   // 1..5 used
    QString total;
};
TFactorLabels factorLabels(const std::array<int, 5>& factors);

// What the dialog stores.
struct TBoxSettings {
    int selectionMode = 0;
    int selectedBox = 1;
    int wrongAnswerRule = DefaultWrongAnswerRule;
    std::array<int, 6> limits = DefaultBoxLimits;
    std::array<int, 5> factors = DefaultBoxFactors;
};
// Writes each value that already exists in the "Statistics" key (created
// when missing). False when the key cannot be opened; a failed write of the
// store's file is reported by the store itself.
bool storeBoxSettings(const TBoxSettings& settings);
// The message for a store that could not be written, naming its file.
QString boxSettingsStoreError();
