#pragma once
// The modal dialogs of the verb files: favourites, export and import. Each
// is created, shown and freed by the main window's command.
#include "verbfiles/core/dataexchange.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class TMainServices;

class TFormFavorites : public QDialog {
    Q_OBJECT
public:
    explicit TFormFavorites(TMainServices* main, QWidget* parent = nullptr);
    void Button1Click();   // load the selected file
    void Button2Click();   // add a file from disk
    void Button3Click();   // add the current file
    void Button4Click();   // remove the selected file
    void Button5Click();   // clear the recent-files list
    QStringList paths() const { return m_paths; }
    // The file chosen to be loaded (empty when none was).
    QString chosenFile() const { return m_chosen; }

protected:
    void done(int r) override;

private:
    void addRow(const QString& path);
    void add(const QString& path);
    void procUpdateButtons();
    TMainServices* m_main;
    QStringList m_paths;
    QString m_chosen;
    QListWidget* ListBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button4 = nullptr;
};

class TFormExportData : public QDialog {
    Q_OBJECT
public:
    explicit TFormExportData(QWidget* parent = nullptr);
    void ButtonExpVerbsetsClick();
    void ButtonExpVerbinfosClick();
    void ButtonExpStatClick();

private:
    QComboBox* cbExpVerbset = nullptr;
    QComboBox* cbExpLang = nullptr;
    std::array<QCheckBox*, 8> m_lang{};
};

class TFormImportData : public QDialog {
    Q_OBJECT
public:
    explicit TFormImportData(QWidget* parent = nullptr);
    void ButtonLoadClick();
    void ButtonImportClick();
    void procInitForm();
    void procSwitchOn();
    const TImportData& data() const { return m_data; }

private:
    TImportData m_data;
    std::array<QCheckBox*, 9> m_sets{};
    std::array<QCheckBox*, 8> m_lang{};
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    QRadioButton* rbUpdate = nullptr;
    QRadioButton* rbReplace = nullptr;
    QRadioButton* rbAppend = nullptr;
    QPushButton* ButtonImport = nullptr;
};

void installVerbFiles(TMainServices* main);
