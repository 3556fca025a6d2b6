#pragma once
// The tip dialog: greets the user and recommends the moods of the training
// language to practise next (the group with the most errors and the one
// practised least), or, without a recommendation, wishes success and tells
// how to switch the UI language. Its check box is the "show at every start"
// switch (bit 2 of the stored value "Behaviour"). The caller creates it,
// runs it modally and frees it.
#include "language/languages.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

// A recommendation of the answer counters: the mood groups (1..8: indicative,
// subjunctive, conditional, participle, gerund, imperative, Latin supines,
// English continuous forms) and the two reason texts.
struct TTipRecommendation {
    uint8_t WorstMode = 1;
    uint8_t LeastMode = 1;
    QString ErrorText;      // error share of WorstMode in percent
    QString PractiseText;   // how often LeastMode was practised
};
// Where the dialog gets its recommendation from; false when there is none.
// The statistics module provides it; without a source there is none.
using TTipRecommendationSource = std::function<bool(TTipRecommendation&)>;
TTipRecommendationSource setTipRecommendationSource(TTipRecommendationSource source);

// Caption of a mood group in a training language (TLanguage); a null
// string when the language has no such group.
QString tipModeCaption(TLanguage language, int tipMode);

class TFormTip : public QDialog {
    Q_OBJECT
public:
    explicit TFormTip(QWidget* parent = nullptr);

    // Reads the stored show-at-start switch into the dialog's copy (the key
    // is not created) and returns the copy, which keeps its last state when
    // nothing is stored.
    bool funcShowTipOnRestart();
    // Fills the labels: the recommendation, or the greeting and the
    // language hint.
    void FormActivate();

protected:
    void showEvent(QShowEvent* event) override;
    // Every way of closing stores the check box.
    void done(int result) override;

private:
    void fitWidth();
    void storeShowAtStart();

    bool m_showTips = false;   // the dialog's copy of the show-at-start switch
    bool m_activated = false;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image4 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button1 = nullptr;
};
