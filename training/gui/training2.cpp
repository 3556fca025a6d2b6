/*
 * Drills a whole tense at once: six rows, one per person, each with cue, answer line, result and
 * its own buttons for check and solution. procNextVerb draws verb, mode and tense into slot 1 of
 * the session's question and records in m_rowAsked which persons have a form. Checks grade all
 * rows together, because the verb is counted once and as right only when no asked row is wrong or
 * empty. The value 255 in place of a row number means all rows. m_prefill remembers what the
 * program itself wrote into a row, so that it is not taken for an answer.
 */
#include "training/gui/training2.h"

#include "appcore/passiveslots.h"
#include "appcore/settings.h"
#include "engines/langmodule.h"
#include "guikit/childwindow.h"
#include "guikit/toolwindows.h"
#include "language/strutil.h"
#include "platform/msgbox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolButton>

namespace {
const QColor Blue(0, 0, 255), Green(0, 128, 0), Red(255, 0, 0), Black(0, 0, 0);
// Indexed by row, which is also the person (0 to 5). These names go into hints and log entries,
// while procNextVerb replaces the captions on screen by the training language's own.
const char* const RowNames[6] = {"Singular I", "Singular II", "Singular III", "Plural I", "Plural II", "Plural III"};

QLabel* named(const QString& name, const QString& text = QStringLiteral("-"))
{
    auto* l = new QLabel(text);
    l->setObjectName(name);
    return l;
}
} // namespace

// Builds the six rows in one grid and the two buttons for all rows in a separate strip below it.
// Rows count from 0 in the code, while most object names carry the number from 1.
TFormTraining2::TFormTraining2(QWidget* parent) : TTrainingFrame(1, parent)
{
    setWindowTitle(uiText("Konjugationstraining II", "Conjugation training II"));
    setObjectName(QStringLiteral("FormTraining2"));
    auto* grid = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        const QString n = QString::number(i + 1);
        LabelText[i] = named(QStringLiteral("LabelText") + n);
        EditData[i] = new QLineEdit;
        EditData[i]->setObjectName(QStringLiteral("EditData") + n);
        EditData[i]->setToolTip(uiText("Geben Sie hier die Lösung ein - Prüfen = Enter, gewusst = +, nicht gewusst = -",
                                       "Type the solution here - check = Enter, known = +, not known = -"));
        EditData[i]->installEventFilter(this);
        blankControlsOnChange(EditData[i]);
        // All six lines are looked at, not just the one that changed: emptying one row must not
        // switch the check command off while another still has text.
        connect(EditData[i], &QLineEdit::textChanged, this, [this] { setCheckCommand(anyAnswerText()); });
        sbCheck[i] = new QToolButton;
        sbCheck[i]->setObjectName(QStringLiteral("sbCheck") + n);
        sbCheck[i]->setText(QStringLiteral("✓"));
        sbCheck[i]->setToolTip(uiText(QStringLiteral("%1 prüfen").arg(QLatin1String(RowNames[i])),
                                      QStringLiteral("check %1").arg(QLatin1String(RowNames[i]))));
        sbSol[i] = new QToolButton;
        sbSol[i]->setObjectName(QStringLiteral("sbSol") + n);
        sbSol[i]->setText(QStringLiteral("?"));
        sbSol[i]->setToolTip(uiText(QStringLiteral("Lösung für %1 zeigen").arg(QLatin1String(RowNames[i])),
                                    QStringLiteral("show the solution of %1").arg(QLatin1String(RowNames[i]))));
        // The row number is captured by value, so each button keeps its own after the loop has
        // ended.
        connect(sbCheck[i], &QToolButton::clicked, this, [this, i] { procCheckAnswers(sbCheck[i], i); });
        connect(sbSol[i], &QToolButton::clicked, this, [this, i] { procShowSolutionRows(sbSol[i], Green, i); });
        LabelResult[i] = named(QStringLiteral("LabelResult") + n);
        LabelInfo[i] = named(QStringLiteral("LabelInfo") + n);
        LabelPersonaInfo[i] = named(QStringLiteral("LabelPersonaInfo") + n, QString());
        LabelModoInfo[i] = named(QStringLiteral("LabelModoInfo") + n, QString());
        LabelTempoInfo[i] = named(QStringLiteral("LabelTempoInfo") + n, QString());
        LabelMaleInfo[i] = named(QStringLiteral("LabelMaleInfo") + n, QString());
        for (QLabel* l : {LabelResult[i], LabelInfo[i], LabelPersonaInfo[i], LabelModoInfo[i], LabelTempoInfo[i], LabelMaleInfo[i]})
            markAsFeedback(l, false);
        // Lets eventFilter renew the hint of this label at the moment the mouse reaches it.
        LabelResult[i]->installEventFilter(this);
        keepAnswerWidth(EditData[i]);
        for (QLabel* l : {LabelResult[i], LabelInfo[i]}) {
            // Wrapped in the width the row has: a long text makes the row
            // taller, never the window wider.
            wrapResultLine(l);
            // With Ignored, the label's text width no longer counts for the layout. A newly made
            // policy has height-for-width switched off, so it has to be set again or the wrapped
            // text would not get its extra lines.
            QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            policy.setHeightForWidth(true);
            l->setSizePolicy(policy);
        }
        LabelRow[i] = named(QStringLiteral("Label%1").arg(i + 2), QLatin1String(RowNames[i]) + QLatin1Char(':'));
        for (QLabel* l : {LabelRow[i], LabelText[i]}) markAsQuestion(l);
        // A row's two lines (person and cue, result and info) stand close
        // together, the rows a little apart: six rows fit in a window as
        // low as a 768 pixels high screen leaves.
        const int r = 3 * i;
        if (i > 0) grid->setRowMinimumHeight(r - 1, 4);
        grid->addWidget(LabelRow[i], r, 0);
        grid->addWidget(LabelText[i], r + 1, 0);
        grid->addWidget(EditData[i], r, 1, 2, 1);
        grid->addWidget(sbCheck[i], r, 2, 2, 1);
        grid->addWidget(sbSol[i], r, 3, 2, 1);
        grid->addWidget(new QLabel(uiText("Ergebnis:", "Result:")), r, 4);
        grid->addWidget(new QLabel(uiText("Info:", "Info:")), r + 1, 4);
        auto* result = new QHBoxLayout;
        result->setSpacing(0);
        result->addWidget(LabelResult[i], 1000);
        for (QLabel* l : {LabelPersonaInfo[i], LabelModoInfo[i], LabelTempoInfo[i], LabelMaleInfo[i]}) result->addWidget(l);
        result->addStretch(1);
        grid->addLayout(result, r, 5);
        grid->addWidget(LabelInfo[i], r + 1, 5);
    }
    sbCheckAll = new QToolButton;
    sbCheckAll->setObjectName(QStringLiteral("sbCheckAll"));
    sbCheckAll->setText(QStringLiteral("✓✓"));
    sbCheckAll->setToolTip(uiText("alle Eingaben prüfen", "check all answers"));
    sbSolAll = new QToolButton;
    sbSolAll->setObjectName(QStringLiteral("sbSolAll"));
    sbSolAll->setText(QStringLiteral("??"));
    sbSolAll->setToolTip(uiText("alle Lösungen zeigen", "show all solutions"));
    // 255 lies outside the row numbers 0 to 5 and stands for all rows, here and in the solution
    // button below.
    connect(sbCheckAll, &QToolButton::clicked, this, [this] { procCheckAnswers(sbCheckAll, 255); });
    connect(sbSolAll, &QToolButton::clicked, this, [this] { procShowSolutionRows(sbSolAll, Green, 255); });
    // The buttons for all rows stand under the rows' buttons, in a strip
    // that never scrolls: however low the window, they are never cut by the
    // edge of the scrolled rows.
    grid->setColumnMinimumWidth(2, sbCheckAll->sizeHint().width());
    // The two button columns are made at least as wide as the buttons for all rows, so that these
    // fit beneath them without overlapping.
    grid->setColumnMinimumWidth(3, sbSolAll->sizeHint().width());
    // No layout manages the two buttons in the strip. placeAllRowsButtons sets their geometry by
    // hand, and the event filters installed below tell it when to do so.
    sbCheckAll->setParent(m_verbFooter);
    sbSolAll->setParent(m_verbFooter);
    m_verbFooter->setFixedHeight(std::max(sbCheckAll->sizeHint().height(), sbSolAll->sizeHint().height()) + 4);
    m_verbFooter->installEventFilter(this);
    // The last row's buttons are the reference for the horizontal position, so their moves and
    // size changes have to be noticed as well as those of the strip.
    for (QWidget* b : {sbCheck[5], sbSol[5]}) b->installEventFilter(this);
    // Comes after the buttons have become children of the strip, because a child added to a widget
    // already visible would have to be shown separately.
    m_verbFooter->show();
    grid->setVerticalSpacing(0);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(5, 3);
    m_verbArea->addLayout(grid);
    m_verbArea->addStretch();
    const QMargins margins = m_verbArea->contentsMargins();
    // Only the upper and lower margins are limited, to 4 pixels at most; smaller ones and those at
    // the sides stay as they are.
    m_verbArea->setContentsMargins(margins.left(), std::min(margins.top(), 4), margins.right(), std::min(margins.bottom(), 4));
    buildEditMenu();
    for (QLineEdit* e : EditData) {
        e->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(e, &QWidget::customContextMenuRequested, this, [this, e](const QPoint& p) { PopupMenu1->popup(e->mapToGlobal(p)); });
    }
    procClearTrainingFields(false);
}

// Puts each button for all rows under the matching button of the last row. Both live in different
// parents, so the positions are taken relative to this window and subtracted: a row button at x =
// 410 with the strip starting at 10 gives 400 inside the strip.
void TFormTraining2::placeAllRowsButtons()
{
    const int left = m_verbFooter->mapTo(this, QPoint(0, 0)).x();
    for (auto [all, row] : {std::pair{sbCheckAll, sbCheck[5]}, std::pair{sbSolAll, sbSol[5]}}) {
        const QSize size = all->sizeHint().expandedTo(QSize(row->width(), 0));
        // The strip is 4 pixels higher than the taller button, so that one is centred with 2
        // pixels above and below.
        all->setGeometry(row->mapTo(this, QPoint(0, 0)).x() - left, (m_verbFooter->height() - size.height()) / 2, size.width(), size.height());
    }
}

QString TFormTraining2::resultHint(int row) const
{
    QString hint = LabelResult[row]->text();
    // Asks isHidden rather than isVisible: the latter is also false when merely a parent is not on
    // screen, which would drop an explanation that belongs to the result.
    for (const QLabel* l : {LabelPersonaInfo[row], LabelModoInfo[row], LabelTempoInfo[row], LabelMaleInfo[row]})
        if (!l->isHidden()) hint += l->text();
    return hint;
}

void TFormTraining2::hideExplanations(int row)
{
    for (QLabel* l : {LabelPersonaInfo[row], LabelModoInfo[row], LabelTempoInfo[row], LabelMaleInfo[row]}) l->hide();
}

// ---- Question ------------------------------------------------------------------------------

void TFormTraining2::procNextVerb(QObject* sender)
{
    // Stays false through all the early returns below and is set again only when rows, cues and
    // captions are complete.
    m_questionShown = false;
    startQuestion();
    // The rows are captioned with the training language's own person names.
    for (int i = 0; i < 6; ++i)
        if (!personNames()[i].isEmpty()) LabelRow[i]->setText(personNames()[i] + QLatin1Char(':'));
    m_prefill = {};
    // Starts from six asked rows. If the draw fails, firstAskedRow and enableAnswers would
    // otherwise still go by the gaps of the previous verb.
    m_rowAsked.fill(true);
    for (QLineEdit* e : EditData) {
        e->clear();
        // Rows for which the previous verb had no form were disabled by its question; they are
        // released here, before the new forms are known.
        e->setEnabled(true);
    }
    for (QLabel* l : {LabelAux1, LabelAux2, LabelTrans, LabelSpecial, LabelReflx, LabelPassive}) l->setText(QStringLiteral("-"));
    for (QLabel* l : LabelText) l->setText(QStringLiteral("-"));
    // Used up by a single draw. When it is set, the lines of the last verb stay beside the new
    // question, which is why the callers caption them as "last verb".
    if (m_keepResult) {
        m_keepResult = false;
    } else {
        for (int i = 0; i < 6; ++i) {
            setLabel(LabelResult[i], QStringLiteral("-"));
            setLabel(LabelInfo[i], QStringLiteral("-"));
            hideExplanations(i);
        }
    }
    const int index = drawQuestionVerb();
    if (index < 0) return;
    const TLanguage t = trainingLanguage();
    const TLanguage m = motherLanguage();
    const bool male = session().Question.Male[1];
    // A tense in which the verb has no person is drawn again; the verb of
    // the mother tongue decides nothing (its cue falls back on the nearest
    // tense or the form's name).
    const TDrawnForm d = drawAskedForm(false, [&](const TDrawnForm& c) {
        // If the trial conjugation fails, the candidate is accepted to end the draw; the same
        // conjugation below then fails too and leaves the window without a question.
        if (!conjugateQuestion(index, c.mode, c.tense, male, true)) return true;
        // One person with a form is enough for the tense to be asked. A verb used in the third
        // persons only passes through rows 2 and 5, and the other four are disabled further down.
        for (int i = 0; i < 6; ++i)
            if (formExists(t, c.mode, c.tense, i)) return true;
        return false;
    });
    session().Question.Mode[1] = d.mode;
    session().Question.Tense[1] = d.tense;
    m_modeCaption = questionModeCaption(t, d.mode, d.tense) + QLatin1String(" / ") + (male ? uiTexts().Male : uiTexts().Female);
    setLabel(LabelModo, trainingOptions().ShowPersMod ? m_modeCaption : QStringLiteral("-"), Blue);
    if (!conjugateQuestion(index, d.mode, d.tense, male)) return;
    // Recorded per row from here on: grading, focus moves and enabling go by this array instead of
    // asking for the forms again.
    for (int i = 0; i < 6; ++i) m_rowAsked[i] = formExists(t, d.mode, d.tense, i);
    const QString verb = m_targetInfinitive;
    if (t != lgLat) {
        for (int i = 0; i < 6; ++i) {
            // French needs the form itself to choose the pronoun (je or j'), so m_rowForms is
            // filled here for French. For the other languages it is filled only when a solution is
            // shown or the user assesses himself.
            if (t == lgFra) {
                m_rowForms[i] = funcGetForm(lgFra, d.mode, d.tense, i);
                m_rowPronouns[i] = funcGetPronoun(lgFra, m_rowForms[i], d.mode, i, male);
            } else {
                m_rowPronouns[i] = funcGetPronoun(TLanguage(t), verb, d.mode, i, male);
            }
            if (pronounGiven(t)) {
                // Remembered beside the text so that rowIsEmpty can tell a pronoun left as it was
                // from an answer.
                m_prefill[i] = m_rowPronouns[i];
                EditData[i]->setText(m_rowPronouns[i]);
            }
        }
    }
    if (trainingOptions().Special) LabelSpecial->setText(funcGetSpecials(TLanguage(t), verb));

    QFont f = LabelModo->font();
    // Taken back before the cues are built, as bold marks an approximate cue and would otherwise
    // remain from the last question.
    f.setBold(false);
    LabelModo->setFont(f);
    if (!conjugateMotherVerb(index, male)) return;
    const bool motherLacksPassive =
        session().QuestionPassive && !funcRowHasPassive(m, verbRowOf(session().Verbs.VerbLists, index));
    const TRowCues cues = buildCuesTraining2(m, t, d.mode, d.tense, male, m_motherInfinitive, motherLacksPassive);
    for (int i = 0; i < 6; ++i) LabelText[i]->setText(cues.rows[i]);
    // Has to follow the pronouns and cues, both of which were written for all six rows. A row
    // without a form gets a dash as text and as prefill, so rowIsEmpty does not take the dash for
    // an answer.
    for (int i = 0; i < 6; ++i) {
        if (m_rowAsked[i]) continue;
        m_prefill[i] = QStringLiteral("-");
        EditData[i]->setText(m_prefill[i]);
        EditData[i]->setEnabled(false);
        LabelText[i]->setText(QStringLiteral("-"));
    }
    if (cues.approximation) {
        f.setBold(true);
        LabelModo->setFont(f);
    }
    procShowTargetVerb(index, trainingOptions().Translat, trainingOptions().ShowAux2);
    // Set ahead of the optional solution, because procShowSolutionRows does nothing while no
    // question stands.
    m_questionShown = true;
    // Off while the question brings its own solution: procShowSolutionRows then leaves the info
    // lines alone, which may hold the kept results of the last verb. Solutions asked for later run
    // with it on.
    m_solutionMessages = false;
    if (trainingOptions().Solution) procShowSolutionRows(sender, Blue, 255);
    m_solutionMessages = true;
    syncVerbTable(sender, 0);
    // A new question starts in its first row.
    focusEdit(EditData[firstAskedRow()]);
}

// ---- Answers -------------------------------------------------------------------------------

std::array<uint8_t, 6> TFormTraining2::procCheckRows(int row)
{
    // Grades every asked row whatever the argument is, since the caller judges the verb as a
    // whole. The argument only selects which rows are logged and shown, and where the focus goes.
    std::array<uint8_t, 6> results{};
    for (int k = 0; k < 6; ++k) {
        if (!m_rowAsked[k]) {
            results[k] = gradeRight;   // nothing asked, nothing counted
            continue;
        }
        applyVoice();
        const QString raw = EditData[k]->text();
        const TCheckState cs =
            funcCheckAnswer(session(), raw, verbIndex(), session().Question.Mode[1], session().Question.Tense[1], k, session().Question.Male[1]);
        const QString& solution = cs.Solution;
        results[k] = cs.Grade;
        // Replaces the grade just computed: a row with only its pronoun left in it is unanswered,
        // not wrong.
        if (rowIsEmpty(k)) results[k] = gradeEmpty;
        // An empty row is not graded: its lines stay as they are.
        if ((row == k || row == 255) && results[k] != gradeEmpty) {
            procLogAnswer(false, results[k] != gradeWrong, k, solution);
            setLabel(LabelResult[k], cs.CheckResultText, textColor(cs.CheckResultColor));
            setLabel(LabelInfo[k], cs.CheckInfoText, textColor(cs.CheckInfoColor));
            setLabel(LabelPersonaInfo[k], cs.PersonInfoText, textColor(cs.PersonInfoColor));
            setLabel(LabelModoInfo[k], cs.ModeInfoText, textColor(cs.ModeInfoColor));
            setLabel(LabelTempoInfo[k], cs.TenseInfoText, textColor(cs.TenseInfoColor));
            setLabel(LabelMaleInfo[k], cs.GenderInfoText, textColor(cs.GenderInfoColor));
            LabelPersonaInfo[k]->setVisible(cs.ShowPersonInfo);
            LabelModoInfo[k]->setVisible(cs.ShowModeInfo);
            LabelTempoInfo[k]->setVisible(cs.ShowTenseInfo);
            LabelMaleInfo[k]->setVisible(cs.ShowGenderInfo);
        }
    }
    // The focus moves on only after a single row was passed; it stays on a wrong or empty one, and
    // 255 fails the range test.
    if (row >= 0 && row <= 5 && (results[row] == gradeRight || results[row] == gradePartly)) {
        // Goes round from row 5 to row 0 and skips rows that are not asked. With rows 2 and 5
        // asked, a right answer in 5 tries 0 and 1 and stops at 2; if no other row is asked, the
        // search ends at the row itself.
        int next = (row + 1) % 6;
        while (!m_rowAsked[next] && next != row) next = (next + 1) % 6;
        EditData[next]->setFocus();
        // Puts the caret behind a prefilled pronoun without selecting it, so typing goes on from
        // there and does not replace it.
        EditData[next]->end(false);
    }
    return results;
}

// Without the focus in one of the answer lines there is no row to check, and the command does
// nothing.
void TFormTraining2::procCheckAnswer(QObject* sender)
{
    const int row = focusedRow();
    if (row >= 0) procCheckAnswers(sender, row);
}

// Turns the six grades into one verdict on the verb. As all rows are graded each time, checking
// one row also takes in what stands in the others.
void TFormTraining2::procCheckAnswers(QObject* sender, int row)
{
    if (!m_questionShown) return;
    const std::array<uint8_t, 6> results = procCheckRows(row);
    // The grades are collected as bits and tested in order of weight. Five right rows and one
    // wrong count as wrong at once; five right and one empty return without any count, so the verb
    // stays open until the last asked row is filled.
    uint8_t flags = 0;
    for (uint8_t r : results) flags |= r;
    if (flags & gradeWrong) {
        countVerb(false, m_targetInfinitive);
        return;
    }
    if (flags & gradeEmpty) return;
    countVerb(true, m_targetInfinitive);
    // Once the verb is complete, the rows not named in this check get their results shown too. A
    // call with 255 has already done that.
    if (row != 255) procCheckRows(255);
    if (trainingOptions().Continue) {
        // Has to be set before the next question is requested, which otherwise blanks the lines
        // being captioned here.
        m_keepResult = true;
        // The results stay through the next question as this verb's: beside
        // that question's empty rows they must not read as its own.
        for (QLabel* l : LabelResult)
            if (l->text() != QLatin1String("-"))
                setLabel(l, uiText("letztes Verb: ", "last verb: ") + l->text(), l->palette().color(QPalette::WindowText));
        // The new question shows its own solutions in the result lines; the
        // info lines of these answers would stand under them unexplained.
        if (trainingOptions().Solution)
            for (QLabel* l : LabelInfo) setLabel(l, QStringLiteral("-"));
        if (TMainServices* main = mainServices()) main->TBTraining_NextClick();
        else procNextVerb(sender);
    }
}

// Shows the solution of one row, or of all for 255. Forms and pronouns are worked out for all six
// in either case, and they overwrite the pronouns procNextVerb left in m_rowPronouns.
void TFormTraining2::procShowSolutionRows(QObject*, const QColor& color, int row)
{
    if (session().Verbs.VerbRowCount == 0 || !m_questionShown) return;
    const TLanguage t = trainingLanguage();
    applyVoice();
    if (!funcConjugateRow(TLanguage(t), verbRowOf(session().Verbs.VerbLists, verbIndex()), questionVoice(), m_solutionMessages, m_solutionMessages,
                       session().Question.Male[1]))
        return;
    const TMode mode = session().Question.Mode[1];
    for (int i = 0; i < 6; ++i) {
        m_rowForms[i] = funcGetForm(TLanguage(t), mode, session().Question.Tense[1], i);
        m_rowPronouns[i] = solutionPronoun(t, m_rowForms[i], mode, i, session().Question.Male[1]);
    }
    for (int j = 0; j < 6; ++j) {
        if (row != 255 && row != j) continue;
        setLabel(LabelResult[j],
                 solutionLine(formWithPronouns(t, m_rowPronouns[j], m_rowForms[j], mode, j, session().Question.Male[1]), mode), color);
        // Asked for: what the info line said belongs to an earlier answer
        // (perhaps of the last verb) and would mislead under this solution.
        // A new question's own solution leaves the kept lines alone.
        if (m_solutionMessages) setLabel(LabelInfo[j], QStringLiteral("-"));
        hideExplanations(j);
    }
    // Goes to the row whose solution was asked for, so the learner can type it in. With 255 the
    // focus stays where it is, as it does while m_background is set.
    if (!m_background && row >= 0 && row <= 5 && EditData[row]->isEnabled()) EditData[row]->setFocus();
}

// Shows the translation whatever the options say for new questions, then leaves the caret alone if
// a row already has it.
void TFormTraining2::procTranslateVerb()
{
    if (!m_questionShown) return;
    procShowTargetVerb(verbIndex(), true, true);
    focusAnswer();
}

// One verdict for the whole verb: it makes six log entries, one per person, but a single count.
// The next question follows in either case.
void TFormTraining2::selfAssessment(bool known)
{
    if (session().Verbs.VerbRowCount == 0 || !m_questionShown) return;
    const TLanguage t = trainingLanguage();
    const QString verb = session().Verbs.VerbLists[t].value(verbIndex());
    applyVoice();
    if (!funcConjugateRow(TLanguage(t), verbRowOf(session().Verbs.VerbLists, verbIndex()), questionVoice(), true, true, session().Question.Male[1]))
        return;
    const TMode mode = session().Question.Mode[1];
    for (int i = 0; i < 6; ++i) {
        m_rowForms[i] = funcGetForm(TLanguage(t), mode, session().Question.Tense[1], i);
        m_rowPronouns[i] = fullPronoun(t, m_rowForms[i], mode, i, session().Question.Male[1]);
        // Written before procNextVerb is called, because the entry takes its cue from the row's
        // label. The answer field stays empty, whatever has been typed.
        procLogAnswer(true, known, i, m_rowPronouns[i] + m_rowForms[i]);
    }
    countVerb(known, verb);
    // The text of row 1 decides for the whole verb: if it is empty the flag is not set here, and
    // the next question may wipe the lines written below.
    if (!m_rowForms[1].isEmpty()) m_keepResult = true;
    for (int i = 0; i < 6; ++i) {
        // The verdict is put into the first row only and the other result lines are emptied. Its
        // colour is carried by the info lines, which show the forms.
        setLabel(LabelResult[i], i == 0 ? (known ? uiTexts().PraiseTraining : uiTexts().ConsoleTraining) : QString(), Black);
        setLabel(LabelInfo[i],
                 uiText("letztes Verb: ", "last verb: ") +
                     formWithPronouns(t, m_rowPronouns[i], m_rowForms[i], mode, i, session().Question.Male[1]),
                 known ? Green : Red);
        hideExplanations(i);
    }
    procNextVerb(this);
}

void TFormTraining2::procLogAnswer(bool noAnswer, bool correct, int row, const QString& solution)
{
    // Runs of blanks are reduced to one for the log. The loop is needed because one pass over four
    // blanks still leaves two.
    QString cue = LabelText[row]->text();
    while (cue.contains(QLatin1String("  "))) cue.replace(QLatin1String("  "), QLatin1String(" "));
    procAppendAnswerLog(session().AnswerLog, {motherLanguageName(), trainingLanguageName(), m_modeCaption, m_motherInfinitive, m_targetInfinitive,
                         QLatin1String(RowNames[row]), cue, solution, noAnswer ? QString() : EditData[row]->text()},
                        correct);
}

// ---- Fields, keys, edit commands ---------------------------------------------------------------

void TFormTraining2::procClearTrainingFields(bool enable)
{
    for (QLabel* l : {LabelAux1, LabelAux2, LabelVerb, LabelTrans, LabelModo, LabelSpecial, LabelReflx, LabelPassive})
        l->setText(QStringLiteral("-"));
    for (int i = 0; i < 6; ++i) {
        EditData[i]->clear();
        LabelText[i]->setText(QStringLiteral("-"));
        setLabel(LabelResult[i], QStringLiteral("-"));
        setLabel(LabelInfo[i], QStringLiteral("-"));
        hideExplanations(i);
    }
    m_questionShown = false;
    // m_rowAsked is not touched here, so passing true leaves rows disabled that the last question
    // did not ask.
    enableAnswers(enable);
}

// Falls back on 0 when no row is asked, so that callers can use the result as an index without a
// test.
int TFormTraining2::firstAskedRow() const
{
    const auto it = std::find(m_rowAsked.begin(), m_rowAsked.end(), true);
    return it == m_rowAsked.end() ? 0 : int(it - m_rowAsked.begin());
}

void TFormTraining2::enableAnswers(bool enable)
{
    for (int i = 0; i < 6; ++i) {
        // A row the verb has no form for stays disabled even when answers are allowed. The buttons
        // do not make this distinction.
        EditData[i]->setEnabled(enable && m_rowAsked[i]);
        sbCheck[i]->setEnabled(enable);
        sbSol[i]->setEnabled(enable);
    }
    sbCheckAll->setEnabled(enable);
    sbSolAll->setEnabled(enable);
}

// Counts any text, a prefilled pronoun or dash included; rowIsEmpty is the stricter test for a
// real answer.
bool TFormTraining2::anyAnswerText() const
{
    for (QLineEdit* e : EditData)
        if (!e->text().isEmpty()) return true;
    return false;
}

bool TFormTraining2::rowIsEmpty(int row) const
{
    // A row with nothing but its pronoun is as empty as a row with nothing.
    const QString answer = str::trim(EditData[row]->text());
    // Both sides are trimmed, so a blank behind the prefilled pronoun makes no difference: with
    // the prefill "io ", the text "io" is empty and "io parlo" is not. Without a prefill, only a
    // blank row is empty.
    return answer.isEmpty() || (!m_prefill[row].isEmpty() && answer == str::trim(m_prefill[row]));
}

int TFormTraining2::focusedRow() const
{
    for (int i = 0; i < 6; ++i)
        if (EditData[i]->hasFocus()) return i;
    return -1;
}

// Null while no answer line has the focus; the edit commands test for it and then do nothing.
QLineEdit* TFormTraining2::editTarget() const
{
    const int row = focusedRow();
    return row < 0 ? nullptr : EditData[row];
}

void TFormTraining2::enterRow(int row)
{
    EditData[row]->setFocus();
    const int blank = EditData[row]->text().indexOf(QLatin1Char(' '));
    // The caret goes behind the first blank, where the verb begins after a pronoun: in "io parlo"
    // the blank is at 2 and the caret lands at 3. Without a blank it goes to the start.
    EditData[row]->setCursorPosition(blank < 0 ? 0 : blank + 1);
}

void TFormTraining2::focusAnswer()
{
    // The row being typed in keeps the focus and its caret (also while
    // another window, such as the special-character window, is active).
    if (std::find(EditData.begin(), EditData.end(), focusWidget()) != EditData.end()) return;
    // Reached only when no row has the keyboard. A disabled line could not take the focus, so the
    // window itself takes it then.
    if (QLineEdit* first = EditData[firstAskedRow()]; first->isEnabled()) {
        first->setFocus();
        first->end(false);
    } else {
        setFocus();
    }
}

// Serves several kinds of watched objects: result labels for their hints, the strip and the last
// row's buttons for placement, and the answer lines for keys. Only consumed keys return true; the
// layout and hint events go on to the base class.
bool TFormTraining2::eventFilter(QObject* watched, QEvent* event)
{
    if (symbolWindowTookKey(watched, event)) return true;
    // A row's result with the explanation beside it, in one hint.
    const int result = int(std::find(LabelResult.begin(), LabelResult.end(), watched) - LabelResult.begin());
    // The search gives 6 for any object that is not a result label. The hint is put together here,
    // just before it can appear, because results and explanations change without renewing it.
    if (result < 6 && (event->type() == QEvent::Enter || event->type() == QEvent::ToolTip))
        LabelResult[result]->setToolTip(resultHint(result));
    if ((watched == m_verbFooter && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) ||
        ((watched == sbCheck[5] || watched == sbSol[5]) && (event->type() == QEvent::Move || event->type() == QEvent::Resize)))
        placeAllRowsButtons();
    const int row = int(std::find(EditData.begin(), EditData.end(), watched) - EditData.begin());
    // The row the learner types in. Its keys count as well as its focus:
    // while the special-character window has the keyboard they come through
    // it, and a check, Up, Down or Tab then moves this window's focus
    // without any focus event, so a Tab onto a button leaves the row typed
    // in last (never the row graded before it) as the one a letter goes into.
    // The focus coming back (after a click in the special-character window,
    // in another window or a menu) leaves the caret where the learner was
    // typing; Up and Down place it themselves.
    if (row < 6 && (event->type() == QEvent::FocusIn || event->type() == QEvent::KeyPress)) TrainingRow = row + 1;
    if (row < 6 && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        const bool keypad = ke->modifiers() & Qt::KeypadModifier;
        if (isCheckKey(ke)) {
            // This looks at the raw text of all rows, so prefilled pronouns count and Enter then
            // never skips to the next verb. In a row with only its pronoun, while the lines are
            // not all empty, Enter is consumed without effect.
            bool allEmpty = true;
            for (QLineEdit* e : EditData) allEmpty = allEmpty && e->text().isEmpty();
            if (allEmpty) {
                if (TMainServices* main = mainServices()) main->TBTraining_NextClick();
            } else if (!rowIsEmpty(row)) {
                procCheckAnswers(this, row);
            }
            return true;
        }
        switch (ke->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return true;
        case Qt::Key_Escape:
            return true;
        case Qt::Key_Up:
            // Adding 5 modulo 6 is one step up without a negative value: row 0 goes to 5, row 3 to
            // 2. Down wraps the other way, from 5 to 0.
            enterRow((row + 5) % 6);
            return true;
        case Qt::Key_Down:
            enterRow((row + 1) % 6);
            return true;
        default:
            // Only keypad keys can be commands, and the solution callback shows just the row being
            // typed in.
            if (keypad && keypadCommand(ke->key(), [&] { procShowSolutionRows(this, Green, row); })) return true;
            break;
        }
    }
    return TTrainingFrame::eventFilter(watched, event);
}

void TFormTraining2::copySelection(QObject*)
{
    if (QLineEdit* e = editTarget()) e->copy();
}
void TFormTraining2::pasteClipboard(QObject*)
{
    if (QLineEdit* e = editTarget()) e->paste();
}
void TFormTraining2::deleteSelection(QObject*)
{
    // Empties the whole line that has the focus, whether or not anything is selected.
    if (QLineEdit* e = editTarget()) e->clear();
}

TFormTraining2* createFormTraining2(TMainServices* main)
{
    auto* window = new TFormTraining2;
    showSizedModuleWindow(main, window);
    window->activateAfterShow();
    return window;
}

QLineEdit* TFormTraining2::symbolTarget() const
{
    // The row that has the keyboard, also while this window is not the
    // active one (a check just moved the keyboard on to the next row);
    // else the row typed in last.
    const auto keyboard = std::find(EditData.begin(), EditData.end(), focusWidget());
    if (keyboard != EditData.end()) return *keyboard;
    // TrainingRow counts from 1. The values 1 to 5 are used as they are and anything else becomes
    // 6, so 3 gives index 2, while 6 and an out-of-range 0 both give the last row and the index
    // stays valid.
    const int row = TrainingRow >= 1 && TrainingRow <= 5 ? TrainingRow : 6;
    return EditData[row - 1];
}
