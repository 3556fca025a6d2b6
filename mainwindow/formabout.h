#pragma once
// The about box of the help menu: name and version, copyright, credits for
// the libraries the program is built on, and the terms of use. The caller
// creates it, runs it modally and frees it.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TFormAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFormAbout(QWidget* parent = nullptr);

    void FormActivate();    // version label from VersionText, focus on Button3
    void Button1Click();    // close
    void Button3Click();    // the help page of the about box

    // The fixed texts in the UI language.
    static QString copyrightText();
    static QString creditText();
    static QString termsText();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* Label1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button3 = nullptr;
};
