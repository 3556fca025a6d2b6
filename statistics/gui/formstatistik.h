#pragma once
// The training overview: right and wrong answers per mood and tense of one
// language, for the current training or the stored totals, with the most
// and fewest per row and the overall totals. Modal; the caller creates it,
// runs it and frees it.
#include "statistics/core/overviewmodel.h"

#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

constexpr int HelpContextOverview = 2013;

class TFormStatistik : public QDialog {
    Q_OBJECT
public:
    explicit TFormStatistik(QWidget* parent = nullptr);

    // Flag, grids, captions and counts of the shown language.
    void FormActivate();
    void ComboBox1Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void ButtonDelClick();
    void ButtonHelpClick();

    void procShowCurrentTraining();
    void procShowLastTrainings();

    TLanguage overviewLanguage() const { return m_language; }
    const TAnswerCounters& overviewCounters() const { return m_counters; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void procShow();
    void procCountTotals();
    void placeBlocks();
    void placeBlocks(TLanguage lang);
    void showCaptions(TLanguage lang);
    QSize sizeForEveryLanguage();
    void fitGrid(QTableWidget* grid);

    TLanguage m_language = NoLanguage;
    TAnswerCounters m_counters;
    TOverviewModel m_model;
    bool m_firstActivation = true;

    std::array<QTableWidget*, OverviewGridCount> m_grids{};
    std::array<std::array<QLabel*, 4>, 3> m_rowValues{};   // MaxT, MaxF, MinT, MinF per row
    QLabel* LabelIndic1 = nullptr;
    QLabel* LabelCong1 = nullptr;
    QLabel* LabelIndic2 = nullptr;
    QLabel* LabelCong2 = nullptr;
    QLabel* LabelCond = nullptr;
    QLabel* LabelImper = nullptr;
    QLabel* LabelGerund = nullptr;
    QLabel* LabelPart = nullptr;
    QLabel* ImageStat = nullptr;
    QLabel* LabelCountTotal = nullptr;
    QLabel* LabelCountCorrect = nullptr;
    QLabel* LabelCountFalse = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonDel = nullptr;
    QPushButton* ButtonExit = nullptr;
    // The grid blocks (heading and grids) and the two rows they stand in.
    enum Block { bIndic, bCond, bCong, bImper, bGerund, bPart, bPart3, BlockCount };
    std::array<QWidget*, BlockCount> m_blocks{};
    QHBoxLayout* m_upperRow = nullptr;
    QHBoxLayout* m_lowerRow = nullptr;
};
