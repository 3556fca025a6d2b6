#pragma once
// The card-box dialog: how the training draws its verbs (selection mode,
// chosen box, wrong-answer rule, box limits and drawing factors), and the
// statistics-file tools of one language with its bar chart and verb list.
// Modal; the caller creates it, runs it and frees it, and afterwards reads
// SelectionMode (3: the user dropped the changes).
#include "language/languages.h"
#include "statistics/store/statsection.h"
#include "statistics/gui/formshowlist.h"

#include <QDialog>
#include <QPointer>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class TBoxChart;

constexpr int HelpContextCardBox = 2000;

class TFormStatistik2 : public QDialog {
    Q_OBJECT
public:
    explicit TFormStatistik2(QWidget* parent = nullptr);
    ~TFormStatistik2() override;

    // Option checks and store.
    int funcCheckBox(int Box);
    bool funcCalculateLimits();
    bool funcCalculateFactors();
    void procSaveBoxSettings();

    // Handlers.
    void FormActivate();
    void RBChoosePercentClick();
    void RBChooseBoxClick();
    void RBChooseRandomClick();
    void procModified();
    void EditLimitBoxUpdate(int box);
    void EditPercentBoxChange(int box);
    void EditPercentBoxExit(int box);
    void ButtonOkClick();
    void ButtonCancelClick();
    void ButtonDefaultClick();
    void ButtonHelpClick();

    // Statistics-file tools.
    // Reads the chosen language's section from the file and shows it.
    void ComboBox1Change();
    void showSection();
    void procShowChart();
    void ButtonDeleteClick();
    void ButtonLoadClick();
    void ButtonListClick();
    void PopUpShowList1Click();

    TLanguage shownLanguage() const { return m_section.language; }
    const TStatSection& shownSection() const { return m_section.entries; }
    TBoxChart* chart() const { return Chart1; }
    QMenu* chartMenu() const { return PopupMenu1; }
    TFormShowList* verbList() const { return m_list; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Cancel, Esc and the close box: the save prompt decides.
    void reject() override;

private:
    bool FormClose();
    void fillFileLabel();
    void setRangeLabels();
    std::array<QString, 6> limitTexts() const;
    bool editKey(QLineEdit* edit, int key);

    struct {
        TLanguage language = NoLanguage;
        TStatSection entries;
        std::array<int, 6> boxCounts{};
    } m_section;
    bool m_sectionRead = false;   // the last read of the section succeeded
    bool m_filling = true;
    bool m_changed = false;
    bool m_inCheck = false;
    std::array<int, 6> m_openingLimits{};
    std::array<int, 5> m_openingFactors{};

    std::array<QLineEdit*, 6> EditLimitBox{};     // 1..5
    std::array<QLineEdit*, 5> EditPercentBox{};   // 1..4
    std::array<QLabel*, 6> LabelBox{};            // 1..5: lower bounds
    std::array<QLabel*, 6> LabelBoxVerbs{};       // 1..5
    std::array<QLabel*, 6> LabelShare{};          // 1..5: Label21 ... Label24, Label25
    std::array<QRadioButton*, 6> RBChooseBoxN{};  // 1..5
    QLabel* Label33 = nullptr;
    QLabel* LabelFile = nullptr;
    QLabel* LabelVerbsTrained = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QRadioButton* RBChoosePercent = nullptr;
    QRadioButton* RBChooseBox = nullptr;
    QRadioButton* RBChooseRandom = nullptr;
    QRadioButton* RBWrongBoxBack = nullptr;
    QRadioButton* RBWrongCounter = nullptr;
    QRadioButton* RBWrongBox1 = nullptr;
    QPushButton* ButtonLoad = nullptr;
    QPushButton* ButtonList = nullptr;
    QPushButton* ButtonDelete = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonDefault = nullptr;
    TBoxChart* Chart1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QPointer<TFormShowList> m_list;
};
