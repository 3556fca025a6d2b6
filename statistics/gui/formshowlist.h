#pragma once
// The card-box verb list: the verbs of one language's statistics section,
// sorted into the five boxes by the current limits, each with its counter.
// Opened from the card-box dialog, not modal. It keeps its own copy of the
// entries, so it stays valid when the dialog has gone.
#include "app/core/statsection.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

constexpr int HelpContextCardBoxList = 2001;

class TFormShowList : public QWidget {
    Q_OBJECT
public:
    explicit TFormShowList(QWidget* parent = nullptr);
    ~TFormShowList() override;

    // The entries to show under the language's name as shown; the grid is
    // rebuilt.
    void setEntries(const QString& languageName, const TStatSection& section);
    // Rebuilds the grid from the entries and the current limits.
    void FormActivate();
    void Button1Click();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layoutColumns();
    void fitWidthToEntries();

    QString m_language;
    TStatSection m_section;
    QLabel* Label2 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
};
