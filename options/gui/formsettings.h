#pragma once
// The verb-info lists editor: one list of one language's settings file at a
// time in a grid, with the main window's edit, save and print commands.
// A module window of the main window (module 4, window slot 3).
#include "guikit/mainservices.h"
#include "options/core/verbinfos.h"
#include "platform/msgbox.h"

#include <QTableView>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;
class TVerbinfoModel;

// The grid: browsing with the arrow keys and Enter, typing opens a cell
// editor. Enter in the editor writes the text back and moves on at once.
class TVerbinfoView : public QTableView {
    Q_OBJECT
public:
    explicit TVerbinfoView(QWidget* parent = nullptr);
    // Ends an open cell editor, keeping its text in the cell.
    void finishEditing();
    bool editing() const { return state() == QAbstractItemView::EditingState; }

protected:
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    bool editorKey(const QKeyEvent* key);
};

class TFormSettings : public QWidget, public TModuleCommands {
    Q_OBJECT
public:
    explicit TFormSettings(QWidget* parent = nullptr);
    ~TFormSettings() override;

    QWidget* moduleWidget() override { return this; }
    void FormActivate(QObject* sender = nullptr) override;

    void procPrint() override;
    void procSaveFromMain(QObject* sender) override;
    void procAppend() override;
    void procDelete() override;
    void procDelDouble() override;
    void procSort() override;
    void copySelection(QObject* sender) override { procCopyClpbrd(sender); }
    void pasteClipboard(QObject* sender) override { procPasteClpbrd(sender); }
    void deleteSelection(QObject*) override { procDeleteCells(); }
    void insertSymbol(const QString& symbol) override;
    EditsAtSessionSave saveForSession(bool mayAsk) override;

    void procCopyClpbrd(QObject* sender);
    void procPasteClpbrd(QObject* sender);
    void procDeleteCells();
    void ComboBox1Change();
    void ComboBox2Change();
    // Saves the list into its section; false when nothing was written.
    bool procSaveVerbinfos();

    TVerbinfoGrid& grid() { return m_grid; }
    TLanguage language() const;
    // The language shown; NoLanguage while the editor is closed.
    TLanguage shownLanguage() const { return VerbinfoLanguage; }
    // The section of the list shown, without brackets.
    const QString& section() const { return VerbinfoSection; }
    // Changes not yet saved; forgetChanges() closes without the save question.
    bool modified() const { return VerbinfosModified; }
    void forgetChanges() { VerbinfosModified = false; }
    // Refreshes the grid from the core after a change made there.
    void refreshGrid();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void procLoadVerbinfos(const QString& section);
    int funcCountEntries();
    bool askSave();
    // "Shall the changes be saved?" (Yes, No, Cancel).
    MsgResult askSaveChanges();
    void markModified();
    void showCount();
    void showTexts(int list, bool opening);
    void layoutColumns();
    void setCursorCell(int col, int row);
    void selectCell(const QModelIndex& index);
    TCellRect selection() const;
    void enableMainItems();
    void unregister();

    TVerbinfoGrid m_grid;
    TLanguage VerbinfoLanguage = NoLanguage;
    QString VerbinfoSection;
    int VerbinfoCount = 0;
    bool VerbinfosModified = false;
    bool SettingsFirstActivation = true;
    bool VerbinfosSortMoved = false;
    int VerbinfoLanguageItem = 0, VerbinfoListItem = 0;
    QString VerbinfoCellText;
    QString VerbinfoRowKey;
    std::array<QString, 4> StatusHintsSettings;
    TVerbinfoModel* m_model = nullptr;
    // The registry this window entered (kept so that it leaves that one).
    const std::shared_ptr<TWindowRegistry> m_windows = windowRegistry();
    bool m_registered = false;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLabel* LabelInfo[3] = {nullptr, nullptr, nullptr};
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    TVerbinfoView* sgInfos = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* m_panels[4] = {nullptr, nullptr, nullptr, nullptr};
};

// Creates the editor in the main window's QMdiArea and shows it; the main
// window's factory for window slot 3.
TFormSettings* createFormSettings(TMainServices* main);
