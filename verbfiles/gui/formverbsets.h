#pragma once
// The verb-set editor: one verb set of the current verb file as a table of
// eight language columns and up to 1000 rows, edited, sorted, sent to
// other sets, printed and saved back in place. A module window of the main
// window (module 3, window slot 2).
#include "guikit/mainservices.h"
#include "verbfiles/core/verbsetwriter.h"
#include "verbfiles/gui/verbgrid.h"
#include "platform/msgbox.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;

class TFormVerbsets : public QWidget, public TModuleCommands {
    Q_OBJECT
public:
    explicit TFormVerbsets(QWidget* parent = nullptr);
    ~TFormVerbsets() override;

    QWidget* moduleWidget() override { return this; }
    void FormActivate(QObject* sender = nullptr) override;
    void procPrint() override;
    void procSaveFromMain(QObject* sender) override;
    void procAppend() override;
    void procDelete() override;
    void procDelDouble() override;
    void copySelection(QObject*) override { procCopyClpbrd(); }
    void pasteClipboard(QObject*) override { procPasteClpbrd(); }
    void deleteSelection(QObject*) override { procDeleteCells(); }
    void insertSymbol(const QString& symbol) override;
    EditsAtSessionSave saveForSession(bool mayAsk) override;

    void procCopyClpbrd();
    void procPasteClpbrd();
    void procDeleteCells();
    void procSortGrid(int column);
    void procSendTo(int target);
    int funcCountVerbs();
    // Writes the grid as the edited set; false (the grid and the modified
    // state kept) when the write failed.
    bool procSaveVerbset();
    void procLoadGrid(bool withStatistics);
    bool modified() const { return m_modified; }
    QString editedSet() const { return m_editedSet; }
    QTableWidget* grid() const { return sgVerbs; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // "Shall the changes be saved?" (Yes, No, Cancel).
    MsgResult askSaveChanges();
    void ComboBox1Change();
    void FormResize();
    void setModified(bool on);
    void showCount();
    QList<TVerbRow> gridRows() const;
    TVerbRow rowAt(int r) const;
    void setRow(int r, const TVerbRow& row);
    bool rowEmpty(int r) const;
    void unregister();
    void updateSendItems();
    void enableMainCommands(bool editorOpen);

    // The registry this window entered (kept so that it leaves that one).
    const std::shared_ptr<TWindowRegistry> m_windows = windowRegistry();
    bool m_registered = false;
    bool m_firstActivation = true;
    bool m_offerTrainingSet = true;
    bool m_modified = false;
    bool m_loading = false;
    int m_previousSetIndex = 0;
    QString m_editedSet;
    QString m_cellBefore;
    TVerbGrid* sgVerbs = nullptr;
    std::array<QCheckBox*, 8> m_lang{};
    QCheckBox* cbAll = nullptr;
    QCheckBox* cbSaveSettings = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    std::array<QAction*, 9> m_send{};
    std::array<QLabel*, 5> m_panels{};
};

TFormVerbsets* createFormVerbsets(TMainServices* main);
