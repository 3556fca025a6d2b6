#pragma once
// The options dialog: the general page, the passive page and one page per
// language, built from the tense-group table. Modal; created, shown and
// freed by the main window's options command.
#include "options/core/optionsform.h"
#include "guikit/mainservices.h"
#include "platform/msgbox.h"

#include <QDialog>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;

class TFormOptions : public QDialog, public TOptionControls {
    Q_OBJECT
public:
    explicit TFormOptions(QWidget* parent = nullptr);
    ~TFormOptions() override;

    // TOptionControls, by object name.
    bool hasControl(const QString& name) const override;
    bool checked(const QString& name) const override;
    void setChecked(const QString& name, bool on) override;
    int comboIndex(const QString& name) const override;
    QString comboText(const QString& name) const override;
    void setComboIndex(const QString& name, int index) override;

    void FormActivate();
    void ButtonOkClick();
    void ButtonConfClick();
    void ButtonAbortClick();
    void ButtonDefaultClick();
    void procModified();
    void CBLanguage1Change();
    void CBLanguage2Change();
    void CBRegularChange();
    void CBReflexiveChange();
    void RBMainLangGerClick();
    void RBMainLangEngClick();
    void CBLangPassChange();
    void CBPassiveClick();
    void SpeedButton91Click();
    void SpeedButton92Click();

    void procOptionsToControls(const QString& section);
    void procWriteOptions(const QString& section);

    QTabWidget* pageControl() const { return PageControl; }
    // The page shown (0 general ... 9 Latin).
    int visiblePage() const;
    bool modified() const { return OptionsModified; }
    bool loading() const { return OptionsLoading; }
    // A save request of the desktop session, as the editors take it: the
    // changes not applied are applied (after the question where mayAsk:
    // Yes applies, No keeps them unapplied, Cancel cancels); the dialog
    // stays open.
    EditsAtSessionSave saveForSession(bool mayAsk);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    bool OptionsModified = false;   // changes not yet written
    bool OptionsLoading = true;     // the controls are being filled

    QWidget* buildGeneralPage();
    QWidget* buildPassivePage();
    QWidget* buildLanguagePage(TLanguage lang);
    QCheckBox* makeBox(const QString& name, const QString& caption, bool reportsChange = true);
    QComboBox* makeCombo(const QString& name, const QStringList& items, bool reportsChange = true);
    void tenseAllClick(TLanguage lang, bool on);
    void personAllClick(TLanguage lang, bool on);
    void pairClick(const TTenseBox& box, bool simple, bool on);
    void showTabPicture(int languageIndex);
    void movePassive(bool toActive);
    void writeAll();
    MsgResult askSaveChanges();

    QTabWidget* PageControl = nullptr;
    QPushButton* ButtonDefault = nullptr;
    QPushButton* ButtonConf = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonAbort = nullptr;
    QComboBox* CBLangPass = nullptr;
    QCheckBox* CBPassive = nullptr;
    QListWidget* LBPassive = nullptr;
    QListWidget* LBActive = nullptr;
    QToolButton* SpeedButton91 = nullptr;
    QToolButton* SpeedButton92 = nullptr;
    int m_passiveLanguage = -1;   // the language shown on the passive page
    bool m_filled = false;
};
