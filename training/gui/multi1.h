#pragma once
// The multiple-choice test: five forms of one verb, one of them the asked
// form. It keeps its own counters while it is open and neither counts into
// the statistics nor moves the card box nor writes the answer log.
#include "training/gui/trainingwindow.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TFormMulti : public TTrainingWindow {
    Q_OBJECT
public:
    explicit TFormMulti(QWidget* parent = nullptr);
    ~TFormMulti() override;

    void FormActivate(QObject* sender) override;
    void focusAfterReload() override;
    // The main window's next-verb command (Alt+N): the next question, as
    // the window's own button.
    void procNextVerb(QObject* sender) override;
    void procRefreshTraining(QObject* sender, bool showMessages) override;

    void ButtonNextClick();
    void pick(int n);   // rbSolution<n>Click, n = 1..5
    void BitBtnOkClick();
    void BitBtnNotOkClick();
    void ButtonRestartClick();
    void cbPersPronChange();
    void procCountVerb(bool right, bool goNext, const QString& text);

    QLabel* LabelVerb = nullptr;
    QLabel* LabelMother = nullptr;
    std::array<QRadioButton*, 5> rbSolution{};
    std::array<QLabel*, 5> rbSolutTxt{};
    QLabel* LabelModo = nullptr;
    QLabel* LabelTempo = nullptr;
    QLabel* LabelPersona = nullptr;
    QLabel* LabelMale = nullptr;
    QLabel* LabelPassive = nullptr;
    QLabel* LabelLast = nullptr;
    QComboBox* cbPersPron = nullptr;
    QCheckBox* cbContinue = nullptr;
    QPushButton* ButtonNext = nullptr;
    QPushButton* BitBtnOk = nullptr;
    QPushButton* BitBtnNotOk = nullptr;
    QPushButton* ButtonRestart = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonBack = nullptr;

    QString rightAnswer() const { return m_rightAnswer; }
    // The person of the question on screen.
    int person() const { return m_person; }

protected:
    bool canAskQuestion() const override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillPronounBox();
    void setEnabledControls(bool on);
    void showCounters();
    bool m_firstActivation = true;
    bool m_answered = false;
    bool m_keepLastResult = false;
    int m_person = 0;
    QString m_rightAnswer, m_motherForm;
    TLanguage m_lastMother = NoLanguage, m_lastTraining = NoLanguage;
    QString m_lastVerbset;
};

TFormMulti* createFormMulti(TMainServices* main);
