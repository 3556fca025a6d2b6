#pragma once
// Training II: the six persons of one mood and tense per question, one
// answer row each.
#include "training/gui/trainingframe.h"

#include <array>

class QToolButton;

class TFormTraining2 : public TTrainingFrame {
    Q_OBJECT
public:
    explicit TFormTraining2(QWidget* parent = nullptr);

    void procNextVerb(QObject* sender) override;
    // The main window's check: the row whose edit has the focus, none else.
    void procCheckAnswer(QObject* sender) override;
    void procCheckAnswers(QObject* sender, int row);   // 0..5, 255 all rows
    void procShowSolution(QObject* sender) override { procShowSolutionRows(sender, QColor(0, 128, 0), 255); }
    void procShowSolutionRows(QObject* sender, const QColor& color, int row);
    void procTranslateVerb() override;
    void procVerbKnown(QObject* sender) override { selfAssessment(true); }
    void procVerbNotKnown(QObject* sender) override { selfAssessment(false); }
    void copySelection(QObject*) override;
    void pasteClipboard(QObject*) override;
    void deleteSelection(QObject*) override;
    void procClearTrainingFields(bool enable) override;
    void procLogAnswer(bool noAnswer, bool correct, int row, const QString& solution);
    // The hint of a row's result: its text and the explanations shown beside it.
    QString resultHint(int row) const;

    std::array<QLabel*, 6> LabelText{}, LabelResult{}, LabelInfo{}, LabelPersonaInfo{}, LabelModoInfo{}, LabelTempoInfo{},
        LabelMaleInfo{};
    std::array<QLineEdit*, 6> EditData{};
    std::array<QToolButton*, 6> sbCheck{}, sbSol{};
    std::array<QLabel*, 6> LabelRow{};   // Label2 ... Label7, the person captions of the rows
    QToolButton* sbCheckAll = nullptr;
    QToolButton* sbSolAll = nullptr;

protected:
    bool anyAnswerText() const override;
    void enableAnswers(bool enable) override;
    void focusAnswer() override;
    QLineEdit* editTarget() const override;
    // The row whose answer field has the keyboard, else the one that had it last.
    QLineEdit* symbolTarget() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void selfAssessment(bool known);
    std::array<uint8_t, 6> procCheckRows(int row);
    int focusedRow() const;
    // Nothing typed in the row, or nothing but the pronoun put into it.
    bool rowIsEmpty(int row) const;
    void hideExplanations(int row);
    // sbCheckAll and sbSolAll under the rows' check and solution buttons.
    void placeAllRowsButtons();
    // Up and Down: the row gets the focus with the caret behind its first
    // blank (the pronoun), at its start without one.
    void enterRow(int row);
    std::array<QString, 6> m_rowForms, m_rowPronouns;
    std::array<QString, 6> m_prefill;   // the pronouns put into the rows
    // Rows the question asks: a person that the verb or its cue lacks (a
    // defective verb, a modal verb) shows "-" and is neither typed nor graded.
    std::array<bool, 6> m_rowAsked{true, true, true, true, true, true};
    int firstAskedRow() const;
    QString m_modeCaption;
    // 1..6: the row whose answer field got the focus last, into which a
    // special character goes.
    int TrainingRow = 1;
};

TFormTraining2* createFormTraining2(TMainServices* main);
