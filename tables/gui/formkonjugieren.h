#pragma once
// The conjugation-table window: one frame for the eight languages, each
// configured by its description (tables/core/tabledesign.h). The user types
// an infinitive and gets the full table; irregular forms are pre-selected.
// F8 saves a screenshot, the main window's print command prints the table
// and F4 opens the verb-table help at the verb's pattern page. A module
// window of the main window that frees itself when it closes.
#include "guikit/mainservices.h"
#include "tables/core/tablebuild.h"
#include "tables/core/tableprint.h"

#include <QHash>
#include <QSet>
#include <QWidget>
#include <vector>

class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMdiSubWindow;
class QPushButton;
class QScrollArea;

class TFormKonjugieren : public QWidget, public TModuleCommands {
    Q_OBJECT
public:
    TFormKonjugieren(TLanguage lang, QWidget* parent = nullptr);
    ~TFormKonjugieren() override;

    TLanguage language() const { return m_lang; }
    const TTableDesign& design() const { return m_design; }

    QWidget* moduleWidget() override { return this; }
    void FormActivate(QObject* sender = nullptr) override;
    void procPrint() override;
    void procVerbtable() override;
    void insertSymbol(const QString& symbol) override;
    void disableInputForShutdown() override;

    void ButtonBuildClick();
    void procClearTable();
    void procSaveScreenshot();

    QLineEdit* inputEdit() const { return m_input; }
    QListWidget* listBox(int n) const { return m_lists[n - 1]; }
    // What is on screen, as the printout reads it.
    TTableSnapshot snapshot() const;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildControls();
    QFrame* buildInputPanel();
    void checkBoxClicked();
    void usSwitchClicked(bool checked);
    void showFlag();
    void showMarks();
    void followSelection(QLineEdit* edit, const QString& name);
    void unregister();
    QMdiSubWindow* subWindow() const;
    void setWindowHeight(int height);
    void showValues(const TTableResult& r);
    // The arrangement of the table: the window's own grid, or the group
    // boxes one below the other with three, two or one list side by side.
    enum Arrangement { Designed, Stacked3, Stacked2, Stacked1 };
    void arrange(int arrangement);
    void fillGroup(int group, int columns, bool keepGaps);
    // Gives every list, caption and field the width its text needs and picks
    // the widest arrangement in which all of them fit the window's width.
    void fitTable();
    int availableWidth() const;
    // Scrolls the table so that the whole input area is in view.
    void showInputArea();

    struct TCell {
        QWidget* label = nullptr;
        QWidget* widget = nullptr;
    };

    TLanguage m_lang;
    const TTableDesign& m_design;
    bool m_firstActivation = true;
    // The registry this window entered (kept so that it leaves that one).
    const std::shared_ptr<TWindowRegistry> m_windows = windowRegistry();
    bool m_registered = false;
    std::vector<QListWidget*> m_lists;
    QHash<QString, QLineEdit*> m_edits;    // output and information edits
    QHash<QString, QLabel*> m_labels;      // information values
    QLabel* m_inputLabel = nullptr;        // "Eingabe Verb:", its key selects the input
    QSet<QString> m_marked;                // edits that show their value selected (irregular, or by the user)
    QLineEdit* m_input = nullptr;
    QPushButton* ButtonBuild = nullptr;
    QCheckBox* CBMaleFemale = nullptr;
    QCheckBox* CBPassive = nullptr;
    QCheckBox* CBShowPersPron = nullptr;
    QCheckBox* CBUSEn = nullptr;
    QCheckBox* CBSingular = nullptr;
    QCheckBox* CBPlural = nullptr;
    QLabel* ImageEng = nullptr;
    QLabel* ImageUS = nullptr;
    QFrame* PanelInfo = nullptr;
    QFrame* PanelAll = nullptr;
    QFrame* PanelCtrl = nullptr;
    QScrollArea* ScrollAll = nullptr;
    QGridLayout* m_grid = nullptr;
    std::vector<QGroupBox*> m_boxes;            // in the order of the design's groups
    std::vector<std::vector<TCell>> m_cells;    // per group; an empty cell keeps a gap
    int m_arrangement = -1;
    int m_fittedWidth = -1;
    bool m_fitting = false;
};

// Creates the table window of lang in the main window's QMdiArea and shows
// it; the main window's factory for the language's window slot.
TFormKonjugieren* createFormKonjugieren(TMainServices* main, TLanguage lang);
// The open table window of a language, or null.
TFormKonjugieren* formKonjugieren(TLanguage lang);
// A proposed screenshot file name: the input without characters a file
// name cannot hold, plus ".jpg".
QString screenshotFileName(const QString& input);
