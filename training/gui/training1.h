/*
 * Declares a training window whose commands are overrides called from outside with a sender, while
 * its widgets are public pointers filled by the constructor; the question itself lives in the
 * session, and the private members hold the captions and the last check result.
 */
#pragma once
// Training I: one form per question. The user types the asked form of the
// training language; the cue shows what it means in the mother tongue.
#include "training/core/verbengine.h"
#include "training/gui/trainingframe.h"

class TFormTraining1 : public TTrainingFrame {
    Q_OBJECT
public:
    explicit TFormTraining1(QWidget* parent = nullptr);

    void procNextVerb(QObject* sender) override;
    void procCheckAnswer(QObject* sender) override;
    // Green stands for a solution asked for; procNextVerb calls the coloured variant itself, with
    // blue, for one shown unasked.
    void procShowSolution(QObject* sender) override { procShowSolutionColored(sender, QColor(0, 128, 0)); }
    void procShowSolutionColored(QObject* sender, const QColor& color);
    void procTranslateVerb() override;
    // Both verdicts share selfAssessment, which also draws the next question.
    void procVerbKnown(QObject* sender) override { selfAssessment(true); }
    void procVerbNotKnown(QObject* sender) override { selfAssessment(false); }
    void copySelection(QObject*) override;
    void pasteClipboard(QObject*) override;
    void deleteSelection(QObject*) override;
    void procClearTrainingFields(bool enable) override;
    // Reads the cue label and the answer line, so it has to run before either is changed.
    void procLogAnswer(bool noAnswer, bool correct, const QString& solution);
    // What the checker found for the last answer.
    const TCheckState& lastCheck() const { return m_lastCheck; }

    QLabel* LabelText = nullptr;
    QLabel* LabelPersona = nullptr;
    QLineEdit* EditData = nullptr;
    QLabel* LabelResult = nullptr;
    QLabel* LabelInfo = nullptr;
    QLabel* LabelPersonaInfo = nullptr;
    QLabel* LabelModoInfo = nullptr;
    QLabel* LabelTempoInfo = nullptr;
    QLabel* LabelMaleInfo = nullptr;

protected:
    bool anyAnswerText() const override;
    void enableAnswers(bool enable) override;
    void focusAnswer() override;
    QLineEdit* editTarget() const override { return EditData; }
    QLineEdit* symbolTarget() const override { return EditData; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void selfAssessment(bool known);
    void procShowCheckResult(const TCheckState& cs);
    // Not reset by a new question, so it may still describe the previous verb.
    TCheckState m_lastCheck;
    QString m_personCaption;
    QString m_modeCaption;
};

TFormTraining1* createFormTraining1(TMainServices* main);
