#pragma once
// The frame that Training I and Training II share: creation, activation,
// the information panel with the card box, the status bar's card-box
// panels, the selection-mode and box menus, the verb labels, the settings
// refresh, the question helpers and closing. Each window adds its question
// area and its question and answer routines.
#include "training/gui/trainingwindow.h"

#include <array>
#include <functional>

class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QTimer;
class QVBoxLayout;

class TTrainingFrame : public TTrainingWindow {
    Q_OBJECT
public:
    // kind 0 Training I, 1 Training II.
    TTrainingFrame(int kind, QWidget* parent = nullptr);

    void FormActivate(QObject* sender) override;
    void focusAfterReload() override { focusAnswer(); }
    void procRefreshTraining(QObject* sender, bool showMessages) override;
    void procShowCardBoxes() override;
    bool infoPanelAtTop() override;
    void procShowVerbBox(const QString& verb);

    // Card-box training, selection mode.
    void procTrainBox(QObject* sender, int box, bool noQuestion);
    void procSetSelectionMode(QObject* sender, int mode);
    void procSelectBox(QObject* sender, int box);

    void btnInfoPosUpClick();
    void btnInfoPosDownClick();

    // Verb labels and fields.
    void procShowNativeVerb(int verbIndex);
    void procShowTargetVerb(int verbIndex, bool showVerb, bool showAux);
    virtual void procClearTrainingFields(bool enable) = 0;
    // A question stands on screen: drawn, conjugated and shown with its cue.
    // Only such a question is checked, counted and logged.
    bool questionShown() const { return m_questionShown; }
    // A special character goes in at the caret of the answer field typed in
    // last, replacing its selection; the typing goes on behind it.
    void insertSymbol(const QString& symbol) override;
    // After a language change made in another window: builds this inactive
    // window's question for the new languages at once, so that it never
    // shows a question of the old pair; the active module stays as it is.
    void procReloadInactive() override;

    // The answers counted since the last store reach the disk about a
    // second after the first of them (answers in quick succession share one
    // write); the next question does not wait for it.
    bool answerSavePending() const;
    // Stores them now and waits until they are on the disk.
    void flushAnswerSave();

    // Enables or disables the main window's training commands.
    static void setTrainingCommands(bool enabled);
    static void setCheckCommand(bool enabled);

protected:
    bool canAskQuestion() const override;
    // Window-specific parts.
    virtual bool anyAnswerText() const = 0;
    // Enables or disables the answer field(s) and their buttons, keeping
    // what they show.
    virtual void enableAnswers(bool enable) = 0;
    // Gives an answer field the focus, unless the window builds its
    // question in the background.
    void focusEdit(QLineEdit* edit);
    // Keeps control characters (a pasted tab or line break) out of an
    // answer field: they become blanks.
    void blankControlsOnChange(QLineEdit* edit);
    // An answer field keeps the width of a 30-letter answer; result lines
    // wrap instead of widening their column at the answer field's expense.
    static void keepAnswerWidth(QLineEdit* edit);
    static void wrapResultLine(QLabel* label);
    virtual void focusAnswer() = 0;
    bool& firstActivation();
    bool& verbsetChanged();
    bool& verbinfosChanged();
    bool& cardBoxChanged();

    // Question start shared by both windows: counting down the last verb,
    // the draw and its failures. Returns false when no question stands.
    bool startQuestion();
    // Draws the question's gender and verb into the session's question and shows
    // its card box; -1 (the failure shown) when no verb can be drawn.
    int drawQuestionVerb();
    // Settles the question's voice for its mood and tense, conjugates the
    // training verb at index and labels reflexive and passive; false when
    // the engine refused the verb. quiet: the engine shows no box (the draw
    // of a tense tries the verb; the conjugation of the tense drawn speaks).
    bool conjugateQuestion(int index, int mode, int tense, bool male, bool quiet = false);
    // Shows the mother-tongue verb of index and conjugates it for the cue;
    // false when there is nothing to build a cue from. quiet as above.
    bool conjugateMotherVerb(int index, bool male, bool quiet = false);
    // Counts the verb of the question once; later calls do nothing.
    void countVerb(bool right, const QString& verb);
    // The verb-table sync and the pattern window after a question.
    void syncVerbTable(QObject* sender, int person);
    // The keypad's commands in an answer field: / translates, * shows the
    // solution, + and - say whether the verb was known. True when key was one.
    bool keypadCommand(int key, const std::function<void()>& showSolution);
    // Makes this window's question voice the training's (the checker reads it).
    void applyVoice() { session().QuestionPassive = m_passive; }
    // The voice this window's question is conjugated in.
    TVoice questionVoice() const override { return voiceOf(m_passive); }
    QMenu* editMenu() const { return PopupMenu1; }
    void buildEditMenu();
    virtual QLineEdit* editTarget() const = 0;
    // The answer field a special character goes into: the one typed in last.
    virtual QLineEdit* symbolTarget() const = 0;

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

public:
    // Controls named as the form names them.
    QWidget* PanelVerb = nullptr;
    QWidget* PanelInfo = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QPushButton* btnInfoPosUp = nullptr;
    QPushButton* btnInfoPosDown = nullptr;
    QLabel* LabelVerb = nullptr;
    QLabel* LabelAux1 = nullptr;
    QLabel* LabelTrans = nullptr;
    QLabel* LabelAux2 = nullptr;
    QLabel* LabelModo = nullptr;
    QLabel* LabelSpecial = nullptr;
    QLabel* LabelReflx = nullptr;
    QLabel* LabelPassive = nullptr;
    std::array<QLabel*, 5> Image{};
    std::array<QLabel*, 5> LabelBox{};
    QLabel* ImageFlame = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenuSel = nullptr;
    QMenu* PopupMenuBox = nullptr;
    std::array<QString, 7> StatusHints;

protected:
    QVBoxLayout* m_verbArea = nullptr;   // the window's question area inside GroupBox1
    QWidget* m_verbFooter = nullptr;     // under the question area, outside its scrolling; hidden while empty
    QLabel* m_flameHost = nullptr;
    bool m_verbCounted = false;
    bool m_keepResult = false;
    bool m_solutionMessages = true;
    bool m_passive = false;
    bool m_questionShown = false;
    bool m_background = false;   // building a question while another window is active
    QString m_lastVerbset;
    QString m_targetInfinitive;
    QString m_motherInfinitive;
    int m_flameBox = 0;
    // What the question on screen was asked in.
    struct {
        TLanguage mother = NoLanguage, training = NoLanguage;
        QString verbset;
        bool passive = false;
        QString motherEntry;
        TTrainingChoices choices;   // filters, moods, tenses and persons
        std::array<QStringList, LanguageCount> verbLists;   // the rows of the set
    } m_asked;
    QTimer* m_answerSave = nullptr;

    bool eventFilter(QObject* watched, QEvent* event) override;
    // A key of an answer field that steers the special-character window
    // (while it shows): true when the window took it, and the field and
    // the training must not see it. Every answer field's key goes here first.
    static bool symbolWindowTookKey(QObject* watched, QEvent* event);
    // Return or Enter that checks an answer: not with Ctrl (which inserts
    // the special-character window's highlighted letter) nor Alt.
    static bool isCheckKey(const QKeyEvent* key);

private:
    // The question on screen can still be answered as it is: the languages,
    // verb set and voice it was asked in are those in force and its verb
    // still stands in its row.
    bool questionStillStands() const;
    void drawFailed(int result);
    // After the training-language conjugation: labels of reflexive and passive.
    void labelVoice();
    void buildFrame();
    void placeFlame(int box);
};
