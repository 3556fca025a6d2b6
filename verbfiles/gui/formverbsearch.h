#pragma once
// The infinitive-search window: the learner types a form, chooses
// languages and options, and reads the infinitives found in the result
// memo. A module window of the main window (module 7, window slot 6).
#include "guikit/mainservices.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QMenu;
class QPushButton;

class TFormVerbSearch : public QWidget, public TModuleCommands {
    Q_OBJECT
public:
    explicit TFormVerbSearch(QWidget* parent = nullptr);
    ~TFormVerbSearch() override;

    QWidget* moduleWidget() override { return this; }
    void insertSymbol(const QString& symbol) override;
    void FormActivate(QObject* sender = nullptr) override;

    void ButtonSearchClick();
    void ButtonDelClick();
    void ButtonBackClick();
    void cbAllClick();
    // The threshold, or 0 (after its warning) when EditThreshold holds no
    // whole number from 50 to 100.
    int funcCheckThreshold();
    // The threshold last read: 0 while EditThreshold holds an invalid one.
    int threshold() const { return m_threshold; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readOptions();
    void saveOptions();
    void unregister();

    // The registry this window entered (kept so that it leaves that one).
    const std::shared_ptr<TWindowRegistry> m_windows = windowRegistry();
    bool m_registered = false;
    int m_threshold = 90;
    double SearchFactor = 0.9;   // the threshold / 100
    QLineEdit* EditSearch = nullptr;
    QPushButton* ButtonSearch = nullptr;
    QPushButton* ButtonDel = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonBack = nullptr;
    std::array<QCheckBox*, 8> m_lang{};
    QCheckBox* cbAll = nullptr;
    QCheckBox* cbSaveSettings = nullptr;
    QCheckBox* cbShowBest = nullptr;
    QCheckBox* cbSimilar = nullptr;
    QLineEdit* EditThreshold = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QMenu* PopupMenu1 = nullptr;   // the search field's edit menu
    QMenu* PopupMenu2 = nullptr;   // the result's Copy
};

TFormVerbSearch* createFormVerbSearch(TMainServices* main);
