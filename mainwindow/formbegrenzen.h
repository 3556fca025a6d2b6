#pragma once
// The training-limits dialog: after how many answers, correct answers,
// wrong answers or minutes a training run ends (0 = no limit). The caller
// creates it, runs it modally and frees it; the limits themselves are the
// limits of the program's settings (appcore/settings.h).
#include <QDialog>

class QLineEdit;
class QPushButton;

class TFormBegrenzen : public QDialog {
    Q_OBJECT
public:
    explicit TFormBegrenzen(QWidget* parent = nullptr);

    // Each field shows what remains of its limit.
    void FormActivate();
    // OK: takes the fields over one by one; a refused value stops with a
    // warning and leaves the dialog open.
    void Button1Click();
    void Button2Click();    // cancel
    void Button3Click();    // help

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
};
