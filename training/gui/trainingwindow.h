#pragma once
// What the three training windows (Training I, Training II and the
// multiple-choice test) share: their module slot, activation, the two
// language flags with their pop-ups and the language change they start,
// the status bar's panels, the settings check, the verb-table help at the
// question's verb and the hidden button that takes the focus.
#include "appcore/changes.h"
#include "appcore/trainingsession.h"
#include "guikit/mainservices.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "training/core/trainingcore.h"

#include <QColor>
#include <QWidget>
#include <initializer_list>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;

// Colours of the training windows.
QColor textColor(TTextColor c);
void setLabel(QLabel* label, const QString& text, const QColor& color = Qt::black);
// Sets programState().VerbsetCountText: the training language's verb count.
void procSetVerbsetCount();
// The status bar's verb-set panel (with the training language's verb count,
// which it sets in programState().VerbsetCountText) and language-pair panel.
void procShowTrainingStatus();
// The verb-set panel alone.
void procShowVerbsetStatus();
// The main window's command of that name (null without a main window).
QAction* mainAction(const char* name);
void enableMainAction(const char* name, bool on);

class TTrainingWindow : public QWidget, public TModuleCommands {
    Q_OBJECT
public:
    // kind 0 Training I, 1 Training II, 2 the multiple-choice test: the
    // window's entry in the session's questions.
    TTrainingWindow(int kind, QWidget* parent = nullptr);
    ~TTrainingWindow() override;

    QWidget* moduleWidget() override { return this; }
    void procRemoveFocus() override;
    void procShowLanguageFlags() override;
    void procShowVerbTable() override;
    // After a language chosen in this window: every open training window
    // shows the new pair and reloads, this one at once.
    void procChangeLanguages(QObject* sender);
    // After a language change made in another window: Training I and II
    // build their question for the new languages at once; the
    // multiple-choice test rebuilds at its activation.
    void procReloadInactive() override {}
    // The first activation of a window just shown: the show runs it when it
    // makes the window the active one, else it runs here. Once only, so its
    // settings check (and the message of a failed one) is not repeated.
    void activateAfterShow();

    QString statusText(int panel) const;
    int rightCount() const { return m_right; }
    int wrongCount() const { return m_wrong; }

    QLabel* ImageCorner1 = nullptr;
    QLabel* ImageCorner2 = nullptr;
    QMenu* PopupMenuLanguage1 = nullptr;
    QMenu* PopupMenuLanguage2 = nullptr;
    QPushButton* ButtonFocus = nullptr;
    QStatusBar* StatusBar1 = nullptr;

protected:
    // The registry the window entered (kept so that it leaves that one).
    const std::shared_ptr<TWindowRegistry> m_windows = windowRegistry();
    int kind() const { return m_kind; }
    // The training session the window asks its questions in: the main
    // window's, or the window's own while there is none.
    TTrainingSession& session();
    const TTrainingSession& session() const { return const_cast<TTrainingWindow*>(this)->session(); }
    // The verb of the window's question.
    int verbIndex() const { return session().Question.VerbIndex[m_kind]; }
    // The voice the question on screen is conjugated in.
    virtual TVoice questionVoice() const { return voiceOf(session().QuestionPassive); }
    // Sizes the window: its width follows the main window's (mainless
    // without one) up to widest, less a margin.
    void fitToMainWindow(int widest, int height, int mainless);
    // Makes the window the active module; false while the program shuts down.
    bool beginActivation();
    // The window's reload on its next activation: set by its creation and by
    // the announcement of another verb file, verb set or options.
    bool& reloadFlag() { return m_reload; }
    // The window can ask a question (its settings passed the check).
    virtual bool canAskQuestion() const = 0;
    // Checks the training settings (Training II those of its rows, the others
    // those of one form) and shows what fails when showMessages is set.
    virtual uint8_t checkSettings(bool showMessages);
    // The status bar with one panel of each minimum width; the first three
    // (total, right, wrong) in black, green and red. The panel stretch (if
    // any) takes the rest of the bar.
    void buildStatusBar(std::initializer_list<int> widths, int stretch = -1);
    QLabel* statusPanel(int panel) const { return m_panels[panel]; }
    void setStatus(int panel, const QString& text);
    // Leaves the window's slot: closing or destruction.
    void unregisterWindow();
    // The message that no verb of the set has a form the training allows,
    // once while the window is open: each activation draws again and would
    // repeat it. Another text (another set, language or time forms) is shown.
    void showNoAskedCellMessage(bool training1);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    int m_right = 0;
    int m_wrong = 0;

private:
    // German1Click ... Latin1Click (mother tongue), German2Click ... Latin2Click.
    void chooseLanguage(bool training, TLanguage lang);
    int m_kind;
    TTrainingSession m_ownSession;
    int m_slot;
    bool m_registered = false;
    bool m_activated = false;
    bool m_reload = false;
    QString m_noAskedCellShown;   // the text of that message shown since the window opened
    std::vector<QLabel*> m_panels;
    TChangeSubscription m_changes;
};
