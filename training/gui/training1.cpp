/*
 * Drills one verb form at a time: a verb with a mode, tense and person is drawn, a cue in the
 * mother tongue is built for it, and the typed line is graded against the conjugated form.
 * procNextVerb writes the question into the session (slot 0 of its arrays) and into the captions;
 * checking, showing the solution, self-assessment and logging read it back from there.
 * m_questionShown is set once that draw has run through, and the answering methods return at once
 * without it. m_keepResult carries the feedback on one answer over into the next question.
 */
#include "training/gui/training1.h"

#include "appcore/passiveslots.h"
#include "appcore/settings.h"
#include "engines/langmodule.h"
#include "guikit/childwindow.h"
#include "guikit/toolwindows.h"
#include "language/strutil.h"
#include "platform/msgbox.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace {
// Blue is used for the captions and for a solution shown unasked, green and red for the verdict of
// the self-assessment. The header repeats the value of Green as a literal in procShowSolution, so
// a change of shade has to be made in both places.
const QColor Blue(0, 0, 255), Green(0, 128, 0), Red(255, 0, 0), Black(0, 0, 0);

// The label has no parent yet; it gets one from the layout it is added to. The default dash is the
// sign for "nothing to show", and procNextVerb compares LabelPersona with exactly this text.
QLabel* named(const char* name, const QString& text = QStringLiteral("-"))
{
    auto* l = new QLabel(text);
    l->setObjectName(QLatin1String(name));
    return l;
}
} // namespace

// Builds the widgets, hooks up keys and menus, and leaves the window blank with the answer line
// disabled until enableAnswers(true) is called.
TFormTraining1::TFormTraining1(QWidget* parent) : TTrainingFrame(0, parent)
{
    setWindowTitle(uiText("Konjugationstraining I", "Conjugation training I"));
    setObjectName(QStringLiteral("FormTraining1"));
    LabelText = named("LabelText");
    LabelPersona = named("LabelPersona");
    setLabel(LabelPersona, QStringLiteral("-"), Blue);
    QFont big = LabelText->font();
    big.setPointSize(big.pointSize() + 3);
    LabelText->setFont(big);
    EditData = new QLineEdit;
    EditData->setObjectName(QStringLiteral("EditData"));
    EditData->setFont(big);
    EditData->setToolTip(uiText("Geben Sie hier die Lösung ein - Prüfen = Enter, gewusst = +, nicht gewusst = -",
                                "Type the solution here - check = Enter, known = +, not known = -"));
    // The filter sees the keys before the line edit does, which is what lets eventFilter turn
    // Enter and keypad keys into commands instead of input.
    EditData->installEventFilter(this);
    blankControlsOnChange(EditData);
    // textChanged is also emitted for changes made by the program, so a pronoun filled in by
    // procNextVerb switches the check command on before the user has typed anything.
    connect(EditData, &QLineEdit::textChanged, this, [](const QString& t) { setCheckCommand(!t.isEmpty()); });
    LabelResult = named("LabelResult");
    LabelInfo = named("LabelInfo");
    keepAnswerWidth(EditData);
    wrapResultLine(LabelResult);
    wrapResultLine(LabelInfo);
    LabelPersonaInfo = named("LabelPersonaInfo", QString());
    LabelModoInfo = named("LabelModoInfo", QString());
    LabelTempoInfo = named("LabelTempoInfo", QString());
    LabelMaleInfo = named("LabelMaleInfo", QString());
    for (QLabel* l : {LabelResult, LabelInfo, LabelPersonaInfo, LabelModoInfo, LabelTempoInfo, LabelMaleInfo}) markAsFeedback(l, false);

    for (QLabel* l : {LabelPersona, LabelText}) markAsQuestion(l);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(uiText("Person:", "Person:")), 0, 0);
    grid->addWidget(LabelPersona, 0, 1);
    grid->addWidget(new QLabel(uiText("Konjugiere:", "Conjugate:")), 1, 0);
    grid->addWidget(LabelText, 1, 1);
    grid->addWidget(new QLabel(uiText("Eingabe:", "Answer:")), 2, 0);
    grid->addWidget(EditData, 2, 1);
    grid->addWidget(new QLabel(uiText("Ergebnis:", "Result:")), 3, 0);
    auto* result = new QHBoxLayout;
    result->setSpacing(0);
    // The result takes the width of the row up to its text's, the
    // explanations follow it.
    result->addWidget(LabelResult, 1000);
    for (QLabel* l : {LabelPersonaInfo, LabelModoInfo, LabelTempoInfo, LabelMaleInfo}) result->addWidget(l);
    // Weighted 1 against the 1000 of the result label, this spacer gets next to nothing until the
    // label can grow no further; then it takes the rest and keeps the explanations beside the
    // text.
    result->addStretch(1);
    grid->addLayout(result, 3, 1);
    grid->addWidget(new QLabel(uiText("Info:", "Info:")), 4, 0);
    grid->addWidget(LabelInfo, 4, 1);
    grid->setColumnStretch(1, 1);
    m_verbArea->addLayout(grid);
    m_verbArea->addStretch();

    buildEditMenu();
    EditData->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(EditData, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(EditData->mapToGlobal(p)); });
    // A window created without main services keeps Qt's default context menu policy, because the
    // verb set menu belongs to the main window.
    if (mainServices()) {
        setContextMenuPolicy(Qt::CustomContextMenu);
        connect(this, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& p) { mainServices()->popupMenuVerbset()->popup(mapToGlobal(p)); });
    }
    // Has to stay behind the creation of the widgets, since it writes to nearly all of them.
    // Called from a constructor, the virtual method resolves to this class's own version.
    procClearTrainingFields(false);
}

// ---- Question ------------------------------------------------------------------------------

void TFormTraining1::procNextVerb(QObject* sender)
{
    // Cleared before anything else because several early returns follow. Whichever of them is
    // taken, the window is left without a question and cannot grade an answer against a half-built
    // one.
    m_questionShown = false;
    startQuestion();
    EditData->clear();
    for (QLabel* l : {LabelAux1, LabelAux2, LabelText, LabelTrans, LabelSpecial, LabelReflx, LabelPassive})
        l->setText(QStringLiteral("-"));
    // The flag works once: procCheckAnswer or selfAssessment sets it just before asking for the
    // next question, and it is used up here. The draw after that clears the lines again.
    if (m_keepResult) {
        m_keepResult = false;
    } else {
        setLabel(LabelResult, QStringLiteral("-"));
        setLabel(LabelInfo, QStringLiteral("-"));
        for (QLabel* l : {LabelPersonaInfo, LabelModoInfo, LabelTempoInfo, LabelMaleInfo}) l->hide();
    }
    // A negative index means that no verb could be drawn; the labels stay on their dashes and no
    // question stands.
    const int index = drawQuestionVerb();
    if (index < 0) return;
    const TLanguage t = trainingLanguage();
    const TLanguage m = motherLanguage();
    const bool male = session().Question.Male[0];
    // A cell the verb lacks (a defective verb) is drawn again. The verb of
    // the mother tongue decides nothing: where it has no form, its cue is
    // the nearest tense or the form's name.
    const TDrawnForm d = drawAskedForm(true, [&](const TDrawnForm& c) {
        // A candidate that cannot be conjugated is accepted here, so that the draw does not go on
        // for a verb that fails each time. The conjugation is repeated below for the form finally
        // drawn, and a failure there ends the question.
        if (!conjugateQuestion(index, c.mode, c.tense, male, true)) return true;
        return formExists(t, c.mode, c.tense, c.person);
    });
    // Mode, Tense and Male are held per slot: this window uses slot 0, the six-row training slot
    // 1. Person has no slot, because only a question about a single form needs it.
    session().Question.Mode[0] = d.mode;
    session().Question.Tense[0] = d.tense;
    session().Person = d.person;
    // Both captions are kept in members as well as in labels: the option ShowPersMod may replace
    // the labels by dashes, while procLogAnswer still needs the full text.
    m_modeCaption = questionModeCaption(t, d.mode, d.tense);
    setLabel(LabelModo, m_modeCaption, Blue);
    m_personCaption = questionPersonCaption(t, d.mode, d.person, male);
    setLabel(LabelPersona, m_personCaption, Blue);
    if (!trainingOptions().ShowPersMod) {
        LabelPersona->setText(QStringLiteral("-"));
        LabelModo->setText(QStringLiteral("-"));
    }
    if (!conjugateQuestion(index, d.mode, d.tense, male)) return;
    const QString verb = m_targetInfinitive;
    if (t != lgLat) {
        // In French the pronoun depends on the word behind it (je parle, but j'aime), so the
        // conjugated form is passed; the other languages pass the infinitive. Latin is left out
        // altogether and its answer line starts empty.
        const QString pronoun = funcGetPronoun(TLanguage(t), t == lgFra ? funcGetForm(lgFra, d.mode, d.tense, d.person) : verb,
                                               d.mode, d.person, male);
        if (pronounGiven(t)) EditData->setText(pronoun);
    }
    if (trainingOptions().Special) LabelSpecial->setText(funcGetSpecials(TLanguage(t), verb));

    // The cue from the mother tongue.
    QFont f = LabelModo->font();
    // Bold marks a cue that is not exact and is set again further down if needed. Without this
    // reset the mark of the previous question would stay on both labels.
    f.setBold(false);
    LabelModo->setFont(f);
    LabelPersona->setFont(f);
    // Without a mother tongue verb there is no cue, so the method ends with m_questionShown still
    // false, although the target form is known by now.
    if (!conjugateMotherVerb(index, male)) return;
    // A passive the mother tongue's verb lacks in this row (folgen for suivre):
    // its cue names the form.
    const bool motherLacksPassive =
        session().QuestionPassive && !funcRowHasPassive(m, verbRowOf(session().Verbs.VerbLists, index));
    const TCue cue = buildCueTraining1(m, t, d.mode, d.tense, d.person, male, m_motherInfinitive, motherLacksPassive);
    LabelText->setText(cue.text);
    // A dash means that the captions are switched off; there is then no person to emphasise.
    if (cue.formName && LabelPersona->text() != QLatin1String("-")) {
        QFont b = LabelPersona->font();
        b.setBold(true);
        LabelPersona->setFont(b);
    }
    if (cue.approximation) {
        QFont b = LabelModo->font();
        b.setBold(true);
        LabelModo->setFont(b);
    }
    procShowTargetVerb(index, trainingOptions().Translat, trainingOptions().ShowAux2);
    // Has to be set before the solution is shown below, because procShowSolutionColored returns at
    // once while no question stands.
    m_questionShown = true;
    // Off only for the solution that comes along with the question. The value is handed to
    // funcConjugateRow as two of its arguments, and a solution the user asks for runs with it on.
    m_solutionMessages = false;
    if (trainingOptions().Solution) procShowSolutionColored(sender, Blue);
    m_solutionMessages = true;
    syncVerbTable(sender, d.person);
    focusEdit(EditData);
}

// ---- Answers -------------------------------------------------------------------------------

void TFormTraining1::procShowCheckResult(const TCheckState& cs)
{
    setLabel(LabelResult, cs.CheckResultText, textColor(cs.CheckResultColor));
    setLabel(LabelInfo, cs.CheckInfoText, textColor(cs.CheckInfoColor));
    setLabel(LabelPersonaInfo, cs.PersonInfoText, textColor(cs.PersonInfoColor));
    setLabel(LabelModoInfo, cs.ModeInfoText, textColor(cs.ModeInfoColor));
    setLabel(LabelTempoInfo, cs.TenseInfoText, textColor(cs.TenseInfoColor));
    setLabel(LabelMaleInfo, cs.GenderInfoText, textColor(cs.GenderInfoColor));
    // The texts above are set for all four explanations, but these flags alone decide which of
    // them are seen. Setting both each time leaves nothing over from the previous check.
    LabelPersonaInfo->setVisible(cs.ShowPersonInfo);
    LabelModoInfo->setVisible(cs.ShowModeInfo);
    LabelTempoInfo->setVisible(cs.ShowTenseInfo);
    LabelMaleInfo->setVisible(cs.ShowGenderInfo);
}

// Grades the line, shows the result, then logs and counts it. A wrong answer is logged and passed
// to countVerb at each check and leaves the question standing; any other grade, a partly right one
// included, is logged and counted only while m_verbCounted is unset.
void TFormTraining1::procCheckAnswer(QObject* sender)
{
    if (!m_questionShown) return;
    applyVoice();
    m_lastCheck = funcCheckAnswer(session(), EditData->text(), verbIndex(), session().Question.Mode[0], session().Question.Tense[0],
                                  session().Person, session().Question.Male[0]);
    const uint8_t grade = m_lastCheck.Grade;
    const QString solution = m_lastCheck.Solution;
    procShowCheckResult(m_lastCheck);
    if (grade == gradeWrong) {
        procLogAnswer(false, false, solution);
        countVerb(false, m_targetInfinitive);
        return;
    }
    if (!m_verbCounted) {
        procLogAnswer(false, true, solution);
        countVerb(true, m_targetInfinitive);
    }
    if (trainingOptions().Continue) {
        // Has to be set before the next question is requested, since procNextVerb decides by it
        // whether this answer's feedback survives.
        m_keepResult = true;
        // The new question shows its own solution in the result line; the
        // info line of this answer would stand under it unexplained.
        if (trainingOptions().Solution) setLabel(LabelInfo, QStringLiteral("-"));
        if (TMainServices* main = mainServices()) main->TBTraining_NextClick();
        else procNextVerb(sender);
    }
}

// Conjugates the target row anew with the voice and gender of the question and writes the form
// into the result line. Nothing is logged or counted here.
void TFormTraining1::procShowSolutionColored(QObject*, const QColor& color)
{
    if (session().Verbs.VerbRowCount == 0 || !m_questionShown) return;
    const TLanguage t = trainingLanguage();
    applyVoice();
    if (!funcConjugateRow(TLanguage(t), verbRowOf(session().Verbs.VerbLists, verbIndex()), questionVoice(), m_solutionMessages, m_solutionMessages,
                       session().Question.Male[0]))
        return;
    const TMode mode = session().Question.Mode[0];
    const QString form = funcGetForm(TLanguage(t), mode, session().Question.Tense[0], session().Person);
    // A dash as form means that the verb has none here. It is shown bare, because a pronoun in
    // front of it would look like part of an answer.
    const QString text = form == QLatin1String("-")
                             ? solutionLine(form, mode)
                             : solutionLine(formWithPronouns(t, solutionPronoun(t, form, mode, session().Person, session().Question.Male[0]),
                                                             form, mode, session().Person, session().Question.Male[0]),
                                            mode);
    // Emptied but not hidden; that is enough, as procShowCheckResult sets both text and visibility
    // at the next check.
    for (QLabel* l : {LabelPersonaInfo, LabelModoInfo, LabelTempoInfo, LabelMaleInfo}) l->clear();
    setLabel(LabelResult, text, color);
    if (!m_background && EditData->isEnabled()) EditData->setFocus();
}

// Passes true for both display switches, where procNextVerb passes the user's options, so the
// translation appears on request even if it is switched off for new questions.
void TFormTraining1::procTranslateVerb()
{
    if (!m_questionShown) return;
    procShowTargetVerb(verbIndex(), true, true);
    if (EditData->isEnabled()) EditData->setFocus();
}

// Takes the user's own verdict in place of a typed answer, then moves on to the next question
// whether the verb was known or not.
void TFormTraining1::selfAssessment(bool known)
{
    // After a failed draw no question stands: nothing to mark.
    if (session().Verbs.VerbRowCount == 0 || !m_questionShown) return;
    const TLanguage t = trainingLanguage();
    const QString verb = session().Verbs.VerbLists[t].value(verbIndex());
    applyVoice();
    if (!funcConjugateRow(TLanguage(t), verbRowOf(session().Verbs.VerbLists, verbIndex()), questionVoice(), true, true, session().Question.Male[0]))
        return;
    const TMode mode = session().Question.Mode[0];
    const QString form = funcGetForm(TLanguage(t), mode, session().Question.Tense[0], session().Person);
    const QString pronoun = fullPronoun(t, form, mode, session().Person, session().Question.Male[0]);
    countVerb(known, verb);
    // Has to come before procNextVerb, which overwrites the cue label and captions the log entry
    // is made from. The first argument leaves the entry's answer field empty.
    procLogAnswer(true, known, pronoun + form);
    // If the form is empty the flag is not set here, and unless it was set already the next
    // question wipes the lines written below.
    if (!form.isEmpty()) m_keepResult = true;
    setLabel(LabelInfo,
             uiText("letztes Verb:  ", "last verb:  ") + formWithPronouns(t, pronoun, form, mode, session().Person, session().Question.Male[0]),
             Black);
    setLabel(LabelResult, known ? uiTexts().PraiseTraining : uiTexts().ConsoleTraining, known ? Green : Red);
    for (QLabel* l : {LabelPersonaInfo, LabelModoInfo, LabelTempoInfo, LabelMaleInfo}) l->hide();
    procNextVerb(this);
}

void TFormTraining1::procLogAnswer(bool noAnswer, bool correct, const QString& solution)
{
    // Each pass of the loop replaces separate pairs of blanks, so a single pass is not enough:
    // three blanks become two, and only the next pass makes them one.
    QString cue = LabelText->text();
    while (cue.contains(QLatin1String("  "))) cue.replace(QLatin1String("  "), QLatin1String(" "));
    procAppendAnswerLog(session().AnswerLog, {motherLanguageName(), trainingLanguageName(), m_modeCaption, m_motherInfinitive, m_targetInfinitive,
                         m_personCaption, cue, solution, noAnswer ? QString() : EditData->text()},
                        correct);
}

// ---- Fields, keys, edit commands ---------------------------------------------------------------

void TFormTraining1::procClearTrainingFields(bool enable)
{
    EditData->clear();
    for (QLabel* l : {LabelAux1, LabelAux2, LabelVerb, LabelText, LabelTrans, LabelModo, LabelSpecial, LabelReflx, LabelPassive})
        l->setText(QStringLiteral("-"));
    setLabel(LabelResult, QStringLiteral("-"));
    setLabel(LabelInfo, QStringLiteral("-"));
    for (QLabel* l : {LabelPersonaInfo, LabelModoInfo, LabelTempoInfo, LabelMaleInfo}) l->hide();
    // Withdraws the question together with its texts; even with the line enabled, nothing is
    // graded until procNextVerb has run through.
    m_questionShown = false;
    enableAnswers(enable);
}

void TFormTraining1::enableAnswers(bool enable) { EditData->setEnabled(enable); }

bool TFormTraining1::anyAnswerText() const { return !EditData->text().isEmpty(); }

// A disabled line edit cannot take the focus, so the window takes it itself.
void TFormTraining1::focusAnswer()
{
    if (EditData->isEnabled()) EditData->setFocus();
    else setFocus();
}

// Handles the keys of the answer line. Returning true consumes a key; what is not handled goes on
// to the base class and then to the line edit.
bool TFormTraining1::eventFilter(QObject* watched, QEvent* event)
{
    if (symbolWindowTookKey(watched, event)) return true;
    if (watched == EditData && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        const bool keypad = ke->modifiers() & Qt::KeypadModifier;
        if (isCheckKey(ke)) {
            // Enter has two meanings: with text it checks, on an empty line it asks for the next
            // question. A pronoun filled in beforehand counts as text, so Enter then checks.
            if (!EditData->text().isEmpty()) procCheckAnswer(this);
            else if (TMainServices* main = mainServices()) main->TBTraining_NextClick();
            return true;
        }
        switch (ke->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return true;
        case Qt::Key_Escape:
            return true;
        default:
            // Only keys from the keypad are offered as commands; the same characters on the main
            // keys go on as ordinary typing.
            if (keypad && keypadCommand(ke->key(), [&] { procShowSolution(this); })) return true;
            break;
        }
    }
    return TTrainingFrame::eventFilter(watched, event);
}

void TFormTraining1::copySelection(QObject*) { EditData->copy(); }
void TFormTraining1::pasteClipboard(QObject*) { EditData->paste(); }
// Clears the whole line, not just the selected part.
void TFormTraining1::deleteSelection(QObject*) { EditData->clear(); }

TFormTraining1* createFormTraining1(TMainServices* main)
{
    auto* window = new TFormTraining1;
    showSizedModuleWindow(main, window);
    window->activateAfterShow();
    return window;
}

