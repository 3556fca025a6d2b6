#pragma once
// The answer-log window: the answers checked in Training I and II (the
// training session's log) as a report grouped by language pair, tense, verb
// and person, each answer marked right (green) or wrong (red). The report can be built
// again, the log deleted, the report saved as a text file and a selection
// copied. A module window of the main window (module 5, window slot 4): it
// lives in a QMdiSubWindow of the main window's QMdiArea and frees itself
// when it closes.
#include "statistics/core/answerlog.h"
#include "guikit/mainservices.h"

#include <QColor>
#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QPushButton;
class QStatusBar;
class QTextEdit;

class TFormOldVerb : public QWidget, public TModuleCommands {
    Q_OBJECT
public:
    explicit TFormOldVerb(QWidget* parent = nullptr);
    ~TFormOldVerb() override;

    QWidget* moduleWidget() override { return this; }
    // Builds the report when it is due (at the first activation, after
    // update and delete); otherwise shows it as it was.
    void FormActivate(QObject* sender = nullptr) override;

    void ButtonUpdateClick();
    void ButtonDeleteClick();
    void ButtonSaveClick();
    void ButtonCloseClick();
    void kopieren1Click();

    // The report as shown, one entry per line.
    const QList<TReportLine>& report() const { return m_report; }

    // Asks for the name of the file to save to (title, filter in Qt's
    // ";;" form); empty when the user cancels. Tests replace it. An empty
    // function restores the file dialog. Returns the previous chooser.
    using SaveNameChooser = std::function<QString(QWidget* parent, const QString& title, const QString& filter)>;
    static SaveNameChooser setSaveNameChooser(SaveNameChooser chooser);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void subWindowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState);

private:
    void buildReport();
    void REOldVerbsSelectionChange();
    void unregister();

    bool m_build = true;
    // The registry this window entered (kept so that it leaves that one).
    const std::shared_ptr<TWindowRegistry> m_windows = windowRegistry();
    bool m_registered = false;
    QList<TReportLine> m_report;
    QTextEdit* REOldVerbs = nullptr;
    QAction* kopieren1 = nullptr;
    QPushButton* ButtonUpdate = nullptr;
    QPushButton* ButtonDelete = nullptr;
    QPushButton* ButtonSave = nullptr;
    QPushButton* ButtonClose = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* m_panels[2] = {nullptr, nullptr};
};

// Creates the answer-log window in the main window's QMdiArea and shows it;
// the main window's factory for window slot 4.
TFormOldVerb* createFormOldVerb(TMainServices* main);

// Report colours.
QColor reportColour(TReportColour colour);
