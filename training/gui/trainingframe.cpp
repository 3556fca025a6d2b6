/*
 * Builds the common frame of the training windows and carries a question from the draw to the
 * counted answer, while the derived window supplies steps such as procNextVerb and the answer
 * fields. The question helpers depend on each other in the order startQuestion, drawQuestionVerb,
 * conjugateQuestion, conjugateMotherVerb: each relies on what an earlier one left in the session
 * or in m_asked. countVerb then books the first result of the question. Verb lists, card box and
 * request flags live in the session that the windows share, so a change made in one window raises
 * a flag that another acts on in FormActivate or procReloadInactive. The main window's actions
 * serve both as commands and as the record of whether a question can be asked.
 */
#include "training/gui/trainingframe.h"

#include "symbols/gui/formsymbol.h"

#include "guikit/childwindow.h"
#include "guikit/toolwindows.h"
#include "appcore/optionstore.h"
#include "appcore/passiveslots.h"
#include "appcore/places.h"
#include "appcore/regwriters.h"
#include "statistics/store/statfile.h"
#include "appcore/trainingdata.h"
#include "appcore/settings.h"
#include "guikit/htmlhelp.h"
#include "guikit/windowfind.h"
#include "engines/langmodule.h"
#include "symbols/gui/inputmenu.h"
#include "platform/backgroundsave.h"
#include "platform/msgbox.h"
#include "platform/registry.h"
#include "training/core/traininghooks.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QScrollBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The name is copied into a QString, so a caller may pass the data of a temporary byte array, as
// buildFrame does for the numbered labels.
QLabel* makeLabel(const char* name, QWidget* parent = nullptr, const QString& text = QStringLiteral("-"))
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// The picture of a box at fill level 1..5.
QPixmap boxPicture(int level)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(QColor(90, 60, 20), 2));
    p.setBrush(QColor(235, 215, 170));
    p.drawRect(3, 6, 26, 24);
    // Four pixels per level, measured up from y = 29: level 1 fills 25 to 29, level 5 fills 9 to
    // 29, which still lies inside the outline that starts at y = 6. Level 0 would leave the box
    // empty.
    const int h = level * 4;
    p.fillRect(5, 29 - h, 22, h, QColor(70, 110, 200));
    return pm;
}

QPixmap flamePicture()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 120, 0));
    p.drawEllipse(QRectF(9, 8, 14, 20));
    p.setBrush(QColor(255, 220, 60));
    p.drawEllipse(QRectF(13, 16, 6, 10));
    return pm;
}



// A scroll area that scrolls only down: it is never narrower than what it
// holds needs, so that the rows keep their width and their results.
class TVerticalScroll : public QScrollArea {
public:
    // Room for the vertical bar is included even while the bar is hidden, so its appearance cuts
    // nothing off. Contents that need 900 pixels, with a bar of 16 and no frame, give 916. The
    // height stays that of a plain scroll area, which is what lets the window become low.
    QSize minimumSizeHint() const override
    {
        const QSize s = QScrollArea::minimumSizeHint();
        if (!widget()) return s;
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
        return {widget()->minimumSizeHint().width() + bar + 2 * frameWidth(), s.height()};
    }

protected:
    // What it holds grows with its texts: the window grows with it.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // QScrollArea installs itself as event filter on the widget it holds, so the layout
        // requests of the contents arrive here without further setup. The event still goes on to
        // the base class, which does its own resizing work with it.
        if (watched == widget() && e->type() == QEvent::LayoutRequest) {
            const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
            setMinimumWidth(widget()->minimumSizeHint().width() + bar + 2 * frameWidth());
        }
        return QScrollArea::eventFilter(watched, e);
    }
};

// These actions are switched together by setTrainingCommands. NextVerbAll has a second role:
// canAskQuestion reads its enabled state, so taking it out of the list would break the decision
// whether to ask a question.
const char* const TrainingGroup[] = {"NextVerbAll", "TBTraining_CheckAction", "TransVerbAll", "ShowSolAll",
                                     "VerbKnownAll", "VerbNotKnownAll", "MTable_ConHelp", "TBTraining_TableAction",
                                     "MTable_ShowVerb"};
const char* const EditGroup[] = {"MEdit_Copy", "MEdit_Paste", "MEdit_Delete"};

} // namespace

// This switches the check action as well. A caller that wants it off while no answer is typed has
// to call setCheckCommand afterwards, not before.
void TTrainingFrame::setTrainingCommands(bool enabled)
{
    for (const char* n : TrainingGroup) enableMainAction(n, enabled);
}

void TTrainingFrame::setCheckCommand(bool enabled) { enableMainAction("TBTraining_CheckAction", enabled); }

// ---- Creation ---------------------------------------------------------------------------

TTrainingFrame::TTrainingFrame(int kind, QWidget* parent) : TTrainingWindow(kind, parent)
{
    // The frame comes first because the status texts and tooltips set further down need the status
    // panels it creates.
    buildFrame();
    // A single shot of one second gathers answers given in quick succession into one store.
    // countVerb starts it, flushAnswerSave runs it early and closeEvent stops it. The language is
    // read when the timer fires, not when the answer was given.
    m_answerSave = new QTimer(this);
    m_answerSave->setSingleShot(true);
    m_answerSave->setInterval(1000);
    connect(m_answerSave, &QTimer::timeout, this, [this] { procStoreAnswers(session().CardBox, trainingLanguage()); });
    // Creation: width by the main window, first activation pending.
    fitToMainWindow(kind == 0 ? 1100 : 1350, kind == 0 ? 560 : 640, 1100);
    // With this flag set, the first FormActivate takes its long path, which loads the settings and
    // the verb set if needed and asks the first question. No question is drawn in the constructor.
    firstActivation() = true;
    reloadFlag() = true;
    setTrainingCommands(true);
    for (const char* n : EditGroup) enableMainAction(n, true);
    // Panels 0 to 2 are the counters and start at zero; the other four stay empty until activation
    // fills them.
    for (int i = 0; i < 7; ++i) setStatus(i, i < 3 ? QStringLiteral("0") : QString());
    m_lastVerbset = currentVerbset();
    m_solutionMessages = true;
    StatusHints = {uiText("Aktuelles Training: Anzahl geprüfter Verben", "current training: number of checked verbs"),
                   uiText("Aktuelles Training: Anzahl richtig gewusster Verben", "current training: number of correctly known verbs"),
                   uiText("Aktuelles Training: Anzahl nicht richtig gewusster Verben",
                          "current training: number of not correctly known verbs"),
                   uiText("Auswahl der Verben über Karteikasten (siehe Menu 'Module', 'Verbauswahl, Karteikasten')",
                          "selection of verb from card-box (see menu 'Modules', 'Verb-Selection, Card-Boxes')"),
                   uiText("Aktuelle Karteikasten-Box (Grenzbereiche) und Auswahlhäufigkeit",
                          "current card-box (box-limits) and selection frequency"),
                   uiText("Anzahl richtiger Antworten für das aktuelle Verb", "number of correct answers for the current verb"),
                   QString()};
    for (int i = 0; i < 7; ++i) statusPanel(i)->setToolTip(StatusHints[i]);
    installF1Help(this, kind == 0 ? 1003 : 1004);
}

// This and the three accessors below return references into the session, one slot per kind of
// window. An assignment such as firstActivation() = true therefore changes the shared request, and
// another window can raise a flag for this one, as procTrainBox does.
bool& TTrainingFrame::firstActivation() { return session().Requests.FirstActivation[size_t(kind())]; }
bool& TTrainingFrame::verbsetChanged() { return session().Requests.VerbsetChanged[size_t(kind())]; }
bool& TTrainingFrame::verbinfosChanged() { return session().Requests.VerbinfosChanged[size_t(kind())]; }
bool& TTrainingFrame::cardBoxChanged() { return session().Requests.CardBoxChanged[size_t(kind())]; }

void TTrainingFrame::buildFrame()
{
    PanelVerb = new QWidget;
    PanelVerb->setObjectName(QStringLiteral("PanelVerb"));
    GroupBox1 = new QGroupBox(uiText(" Konjugation ", " Conjugation "), PanelVerb);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* pv = new QVBoxLayout(PanelVerb);
    pv->setContentsMargins(4, 4, 4, 4);
    pv->addWidget(GroupBox1);
    m_verbArea = new QVBoxLayout(GroupBox1);

    PanelInfo = new QWidget;
    PanelInfo->setObjectName(QStringLiteral("PanelInfo"));
    PanelInfo->setMouseTracking(true);
    GroupBox2 = new QGroupBox(uiText(" Verbinfo (Zielsprache) ", " Verb info (training language) "), PanelInfo);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* pi = new QVBoxLayout(PanelInfo);
    pi->setContentsMargins(4, 0, 4, 0);
    pi->addWidget(GroupBox2);

    // Verb labels with the flags.
    LabelVerb = makeLabel("LabelVerb");
    LabelAux1 = makeLabel("LabelAux1");
    LabelTrans = makeLabel("LabelTrans");
    LabelAux2 = makeLabel("LabelAux2");
    QFont bold = LabelVerb->font();
    bold.setBold(true);
    LabelVerb->setFont(bold);
    LabelTrans->setFont(bold);
    for (QLabel* l : {LabelVerb, LabelTrans}) markAsQuestion(l);
    auto* verbs = new QGridLayout;
    verbs->addWidget(ImageCorner1, 0, 0);
    verbs->addWidget(new QLabel(uiText("Verb (Muttersprache):", "Verb (mother tongue):")), 0, 1);
    verbs->addWidget(LabelVerb, 0, 2);
    verbs->addWidget(new QLabel(uiText("Hilfsverb:", "Auxiliary:")), 1, 1);
    verbs->addWidget(LabelAux1, 1, 2);
    verbs->addWidget(ImageCorner2, 0, 3);
    auto* label3 = new QLabel(uiText("Verb (Zielsprache):", "Verb (training language):"));
    label3->setObjectName(QStringLiteral("Label3"));
    verbs->addWidget(label3, 0, 4);
    verbs->addWidget(LabelTrans, 0, 5);
    verbs->addWidget(new QLabel(uiText("Hilfsverb:", "Auxiliary:")), 1, 4);
    verbs->addWidget(LabelAux2, 1, 5);
    verbs->setColumnStretch(2, 1);
    verbs->setColumnStretch(5, 1);
    m_verbArea->addLayout(verbs);

    // Information panel: mood, specials, card box.
    LabelModo = makeLabel("LabelModo");
    LabelSpecial = makeLabel("LabelSpecial");
    LabelReflx = makeLabel("LabelReflx");
    LabelPassive = makeLabel("LabelPassive");
    setLabel(LabelModo, QStringLiteral("-"), QColor(0, 0, 255));
    auto* info = new QGridLayout;
    info->addWidget(new QLabel(uiText("Modus, Zeit:", "Mood, tense:")), 0, 0);
    info->addWidget(LabelModo, 0, 1);
    info->addWidget(new QLabel(uiText("Besonderheiten:", "Special features:")), 2, 0);
    info->addWidget(LabelSpecial, 2, 1);
    info->addWidget(new QLabel(uiText("Reflexiv:", "Reflexive:")), 3, 0);
    info->addWidget(LabelReflx, 3, 1);
    info->addWidget(new QLabel(uiText("Passiv:", "Passive:")), 4, 0);
    info->addWidget(LabelPassive, 4, 1);
    info->setColumnStretch(1, 1);

    GroupBox3 = new QGroupBox(uiText(" Karteikasten (Box 1..5) ", " Card box (box 1..5) "));
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    // The size is fixed because the children are placed by coordinates and not by a layout. The
    // five pictures start at x = 12, 52, 92, 132 and 172, and the last ends at 204, inside the
    // width of 220.
    GroupBox3->setFixedSize(220, 125);
    for (int k = 0; k < 5; ++k) {
        Image[k] = makeLabel(QStringLiteral("Image%1").arg(k + 1).toLatin1().constData(), GroupBox3, QString());
        Image[k]->setGeometry(12 + 40 * k, 20, 32, 32);
        Image[k]->setCursor(Qt::PointingHandCursor);
        Image[k]->setToolTip(uiText(QStringLiteral("Verben aus Box %1 trainieren").arg(k + 1),
                                    QStringLiteral("train verbs from box %1").arg(k + 1)));
        // A QLabel has no clicked signal, so the pictures, the flame and the two status panels
        // below report their clicks through eventFilter.
        Image[k]->installEventFilter(this);
        Image[k]->hide();
        LabelBox[k] = makeLabel(QStringLiteral("LabelBox%1").arg(k + 1).toLatin1().constData(), GroupBox3, QStringLiteral("0"));
        LabelBox[k]->setGeometry(12 + 40 * k, 100, 32, 16);
        LabelBox[k]->setAlignment(Qt::AlignHCenter);
        auto* bevel = new QFrame(GroupBox3);
        bevel->setObjectName(QStringLiteral("Bevel%1").arg(k + 1));
        bevel->setFrameShape(QFrame::HLine);
        // The marks run upwards from the bottom in steps of 12 pixels: y = 94, 82, 70, 58 and 46.
        bevel->setGeometry(4, 94 - 12 * k, 6, 2);
    }
    ImageFlame = makeLabel("ImageFlame", GroupBox3, QString());
    ImageFlame->setPixmap(flamePicture());
    // A provisional place below the first box; placeFlame moves the flame as soon as a verb's box
    // is known.
    ImageFlame->setGeometry(12, 67, 32, 32);
    ImageFlame->setCursor(Qt::PointingHandCursor);
    ImageFlame->installEventFilter(this);
    ImageFlame->hide();

    auto* g2 = new QHBoxLayout(GroupBox2);
    g2->addLayout(info, 1);
    g2->addWidget(GroupBox3);

    btnInfoPosUp = new QPushButton(QStringLiteral("▲"));
    btnInfoPosUp->setObjectName(QStringLiteral("btnInfoPosUp"));
    btnInfoPosUp->setToolTip(uiText("Verbinfo oben anzeigen", "show the verb info above"));
    btnInfoPosDown = new QPushButton(QStringLiteral("▼"));
    btnInfoPosDown->setObjectName(QStringLiteral("btnInfoPosDown"));
    btnInfoPosDown->setToolTip(uiText("Verbinfo unten anzeigen", "show the verb info below"));
    // The panel starts below the questions, so only the button that moves it up is offered. The
    // two click handlers keep exactly one of the pair visible.
    btnInfoPosDown->hide();
    for (QPushButton* b : {btnInfoPosUp, btnInfoPosDown}) {
        b->setFixedSize(22, 22);
        // Without focus a click on these buttons leaves the keyboard, and with it the caret, in
        // the answer field.
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(btnInfoPosUp, &QPushButton::clicked, this, &TTrainingFrame::btnInfoPosUpClick);
    connect(btnInfoPosDown, &QPushButton::clicked, this, &TTrainingFrame::btnInfoPosDownClick);
    g2->addWidget(btnInfoPosUp, 0, Qt::AlignTop);
    g2->addWidget(btnInfoPosDown, 0, Qt::AlignTop);

    // The counters, then the selection mode and the box (each opens its
    // menu), the verb's known count and room to spare.
    buildStatusBar({50, 50, 50, 150, 150, 150, 50}, 6);
    for (int i : {3, 4}) {
        statusPanel(i)->setCursor(Qt::PointingHandCursor);
        statusPanel(i)->installEventFilter(this);
    }

    // Menus.
    PopupMenuSel = new QMenu(this);
    PopupMenuSel->setObjectName(QStringLiteral("PopupMenuSel"));
    const struct {
        const char* name;
        const char* german;
        const char* english;
        int mode;
    } sel[] = {{"Prozentual1", "prozentual", "percent", 0}, {"Box151", "Box 1..5", "Box 1..5", 1}, {"zufllig1", "zufällig", "random", 2}};
    for (const auto& s : sel) {
        QAction* a = PopupMenuSel->addAction(uiText(s.german, s.english));
        a->setObjectName(QLatin1String(s.name));
        // The mode is copied because the lambda runs long after the local table and the loop
        // variable are gone.
        const int mode = s.mode;
        connect(a, &QAction::triggered, this, [this, mode] { procSetSelectionMode(this, mode); });
    }
    PopupMenuBox = new QMenu(this);
    PopupMenuBox->setObjectName(QStringLiteral("PopupMenuBox"));
    for (int k = 1; k <= 5; ++k) {
        QAction* a = PopupMenuBox->addAction(QStringLiteral("Box %1").arg(k));
        a->setObjectName(QStringLiteral("Box%11").arg(k));
        connect(a, &QAction::triggered, this, [this, k] { procSelectBox(this, k); });
    }
    GroupBox2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(GroupBox2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenuSel->popup(GroupBox2->mapToGlobal(p)); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The questions scroll where the main window is too low for them, so
    // that the verb info and the status bar below them stay in sight.
    auto* verbScroll = new TVerticalScroll;
    verbScroll->setObjectName(QStringLiteral("ScrollVerb"));
    verbScroll->setFrameShape(QFrame::NoFrame);
    verbScroll->setWidgetResizable(true);
    // There is no way to scroll sideways, so the full width of the contents must always be
    // granted. TVerticalScroll sees to that with its minimum width.
    verbScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verbScroll->setWidget(PanelVerb);
    // The answer field that takes the keyboard scrolls into sight.
    connect(qApp, &QApplication::focusChanged, verbScroll, [verbScroll](QWidget*, QWidget* now) {
        // The application reports focus changes of all its windows, so the ancestor test picks out
        // the fields inside this scroll area. With verbScroll as context object the connection
        // ends when the area is destroyed.
        if (now && verbScroll->widget() && verbScroll->widget()->isAncestorOf(now)) verbScroll->ensureWidgetVisible(now);
    });
    // Below the scrolled questions, in sight however low the window is: a
    // strip for the window's buttons that act on all of them.
    auto* question = new QWidget;
    question->setObjectName(QStringLiteral("PanelQuestion"));
    auto* q = new QVBoxLayout(question);
    q->setContentsMargins(0, 0, 0, 0);
    q->setSpacing(0);
    q->addWidget(verbScroll, 1);
    m_verbFooter = new QWidget;
    m_verbFooter->setObjectName(QStringLiteral("PanelVerbFooter"));
    m_verbFooter->hide();
    q->addWidget(m_verbFooter);
    // The order question, PanelInfo, StatusBar1 is relied on elsewhere: the position buttons take
    // PanelInfo out and insert it again at index 0 or 1, and infoPanelAtTop compares its index
    // with 0. A further widget in this layout would shift those numbers.
    layout->addWidget(question, 1);
    layout->addWidget(PanelInfo);
    layout->addWidget(StatusBar1);
}

void TTrainingFrame::buildEditMenu()
{
    // The menu gets a function instead of a fixed field, since the edit in question can change
    // while the window is open.
    PopupMenu1 = makeInputMenu(this, [this] { return editTarget(); });
}

// ---- Activation ----------------------------------------------------------------------------

void TTrainingFrame::FormActivate(QObject* sender)
{
    // There are two ways through. A first activation loads what is needed, resets the counters and
    // asks a question. A later one reloads what the request flags name and replaces the question
    // only if it no longer holds, so that switching between windows does not cost the user a
    // half-typed answer.
    if (!beginActivation()) return;
    update();
    if (cardBoxSettings().SelectionMode == smRandom) {
        GroupBox3->hide();
        setStatus(4, QString());
        setStatus(5, QString());
    } else {
        GroupBox3->show();
    }
    const int other = kind() == 0 ? miTraining2 - 1 : miTraining1 - 1;
    if (firstActivation()) {
        // Both windows work on the same session. While the other one is open, its verb set, card
        // box and counters are in use and must not be loaded or cleared under it, so this window
        // then joins the state as it stands.
        if (!m_windows->isOpen(other)) {
            // A first activation that runs again (selection mode) stores
            // what the training so far has changed before it starts afresh.
            procSaveTrainingState(session().CardBox, trainingLanguage());
            procClearTrainingCounters();
            for (TLanguage lang : AllLanguages) procLoadSettings(lang);
            // The verb set has to be in the session before the card box is renewed from it. In
            // random mode the card box is left alone.
            procLoadVerbset(session().CardBox, session().Verbs, currentVerbset(), true);
            if (cardBoxSettings().SelectionMode != smRandom) procRenewCardBox(session().CardBox, session().Verbs, false);
            procShowTrainingStatus();
        }
        const TTrainingLayout layout = procReadTrainingLayout(m_windows->isOpen(0), m_windows->isOpen(1));
        const std::optional<bool> top = kind() == 0 ? layout.Training1InfoTop : layout.Training2InfoTop;
        // Without a stored position the optional is empty and the panel stays where it is. The
        // click handlers are called directly and also set the two buttons.
        if (top) (*top ? btnInfoPosUpClick() : btnInfoPosDownClick());
        procShowCardBoxes();
        procShowVerbBox(QStringLiteral("-"));
        procClearTrainingFields(true);
        m_verbCounted = m_keepResult = false;
        m_right = m_wrong = 0;
        for (int i = 0; i < 3; ++i) setStatus(i, QStringLiteral("0"));
        // The seed is the time of day in milliseconds, so the order of the verbs differs from one
        // start to the next.
        seedTrainingRandom(uint32_t(QTime::currentTime().msecsSinceStartOfDay()));
        if (checkSettings(true) != 0) {
            setTrainingCommands(false);
            procClearTrainingFields(false);
        } else {
            setTrainingCommands(true);
            // setTrainingCommands has just enabled the check along with the rest, but the fields
            // are still empty, so it is taken back here.
            setCheckCommand(false);
            procClearTrainingFields(true);
        }
        if (canAskQuestion()) procNextVerb(sender);
        else setFocus();
        // The flag is cleared after procNextVerb and not before: conjugateQuestion reads it and
        // passes a different argument to funcConjugateRow while the first activation is still
        // running.
        firstActivation() = false;
        reloadFlag() = false;
        return;
    }
    // Taken before procRefreshTraining, which switches the commands. The comparison further down
    // needs the old state to notice that questions have become possible again, for example after a
    // setting was corrected.
    const bool wasEnabled = canAskQuestion();
    if (reloadFlag() || verbsetChanged()) {
        procLoadVerbset(session().CardBox, session().Verbs, currentVerbset(), true);
        procRenewCardBox(session().CardBox, session().Verbs, true);
        // Another set saved in the editor: the question and its typed
        // answer stay while the set that holds them reads as it did.
        if (verbsetChanged() && session().Verbs.VerbLists == m_asked.verbLists && questionStillStands())
            verbsetChanged() = false;
    }
    procRefreshTraining(sender, true);
    const bool enabled = canAskQuestion();
    // A window without a question on screen asks one rather than wait with
    // an open answer field. A reload after a dialog (options, card box)
    // keeps the question and its typed answer while the question stands.
    const bool renew = reloadFlag() && !questionStillStands();
    // Example: after an options dialog the reload flag alone is set. If the question still stands,
    // no condition here holds and the branch below merely redraws the box display. If the training
    // language was changed, renew is true and a new question follows.
    if ((enabled && !wasEnabled) || !m_questionShown || renew || verbsetChanged() || verbinfosChanged() ||
        cardBoxChanged()) {
        // All four requests are answered by one new question, so they are cleared together. They
        // are cleared before the question is asked, and also when none can be asked.
        reloadFlag() = verbsetChanged() = verbinfosChanged() = cardBoxChanged() = false;
        if (enabled) procNextVerb(sender);
    } else if (reloadFlag()) {
        reloadFlag() = false;
        if (cardBoxSettings().SelectionMode != smRandom) {
            procShowCardBoxes();
            procShowVerbBox(session().Verbs.TrainingVerbs.value(verbIndex()));
        }
    }
}

// Tells whether the question on screen would still be the same one under the present settings and
// verb lists. It compares them with the snapshot that startQuestion took and conjugateMotherVerb
// completed; a missing language, marked by a negative value, counts as changed.
bool TTrainingFrame::questionStillStands() const
{
    const TLanguage t = trainingLanguage(), m = motherLanguage();
    if (!m_questionShown || t != m_asked.training || m != m_asked.mother || currentVerbset() != m_asked.verbset ||
        session().TrainingPassive != m_asked.passive || trainingChoices() != m_asked.choices || t < 0 || m < 0)
        return false;
    // Equal settings are not enough, since the set itself may have been edited. If a row was
    // inserted above the verb, the same index now holds another entry and the question falls. An
    // index outside the list yields an empty string instead of a failure.
    const int index = verbIndex();
    return session().Verbs.VerbLists[t].value(index) == m_targetInfinitive &&
           session().Verbs.VerbLists[m].value(index) == m_asked.motherEntry;
}

// Brings status, commands and fields into line with the settings, but draws no verb itself;
// callers that want a new question call procNextVerb afterwards. showMessages decides whether a
// failed check is reported to the user.
void TTrainingFrame::procRefreshTraining(QObject* sender, bool showMessages)
{
    Q_UNUSED(sender);
    procShowTrainingStatus();
    if (checkSettings(showMessages) != 0) {
        setTrainingCommands(false);
        procShowCardBoxes();
        procShowVerbBox(QStringLiteral("-"));
        procClearTrainingFields(false);
        // With settings that allow no training the three limits are set back to zero, and the main
        // window is told to show them anew.
        changeProgramSettings([](TSettings& s) { s.Limits.Answers = s.Limits.Correct = s.Limits.Wrong = 0; });
        if (TMainServices* main = mainServices()) main->procShowLimits();
        return;
    }
    setTrainingCommands(true);
    // The check action follows the typed text: an answer kept from before makes it available at
    // once, empty fields leave it off.
    setCheckCommand(anyAnswerText());
    if (m_lastVerbset == currentVerbset() && m_questionShown) {
        enableAnswers(true);   // the question and the typed answer stay
    } else {
        procClearTrainingFields(true);
        m_lastVerbset = currentVerbset();
    }
    focusAnswer();
}

void TTrainingFrame::procReloadInactive()
{
    // Brings a window up to date that is not the active one. On this return and the next the
    // request flags stay as they are, so the window's own activation still sees them.
    if (m_windows->closing() || firstActivation()) return;   // its first activation builds the question
    if (questionStillStands()) return;   // nothing it asks has changed
    procLoadVerbset(session().CardBox, session().Verbs, currentVerbset(), true);
    procRenewCardBox(session().CardBox, session().Verbs, true);
    m_lastVerbset = currentVerbset();
    procShowLanguageFlags();
    procShowCardBoxes();
    // A failed settings check leaves the window empty; its activation
    // reports why (the reload flag stays).
    if (checkSettings(false) != 0) {
        procShowVerbBox(QStringLiteral("-"));
        procClearTrainingFields(false);
        return;
    }
    // While this is set, focusEdit takes no focus, drawFailed shows no message and leaves the
    // commands alone, and syncVerbTable does nothing. It must be reset after procNextVerb on every
    // path, or the window would stay mute once it is active.
    m_background = true;
    procClearTrainingFields(true);
    procNextVerb(this);
    m_background = false;
    // The new question is asked from the set as it now reads.
    if (m_questionShown) reloadFlag() = verbsetChanged() = verbinfosChanged() = cardBoxChanged() = false;
}

void TTrainingFrame::focusEdit(QLineEdit* edit)
{
    // A disabled field is skipped, and so is a window renewed in the background, which would
    // otherwise pull the keyboard away from the one in use.
    if (m_background || !edit->isEnabled()) return;
    edit->setFocus();
    // The caret goes behind the existing text without selecting it, so the next key adds to the
    // text instead of replacing it.
    edit->end(false);
}

void TTrainingFrame::insertSymbol(const QString& symbol)
{
    // The derived window names the target and may return null, in which case the symbol is
    // dropped.
    QLineEdit* edit = symbolTarget();
    if (edit && edit->isEnabled()) insertSymbolIntoEdit(edit, symbol);
}

void TTrainingFrame::blankControlsOnChange(QLineEdit* edit)
{
    connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
        // The setText below emits textChanged again, so this handler runs a second time inside the
        // first. It ends there because the cleaned text then equals its input. setText also moves
        // the caret to the end, which is why the position is saved and put back.
        const QString clean = funcBlankControls(text);
        if (clean == text) return;
        const int cursor = edit->cursorPosition();
        edit->setText(clean);
        edit->setCursorPosition(cursor);
    });
}

void TTrainingFrame::keepAnswerWidth(QLineEdit* edit)
{
    const QFontMetrics fm = edit->fontMetrics();
    // The size hint of a QLineEdit is based on 17 letters x, so what remains after subtracting
    // them is frame and margins. With x 7 pixels wide and a hint of 131, that leaves 12; 30
    // letters n of 8 pixels then give a minimum width of 252. A style with a smaller hint would
    // make the rest negative, hence the lower bound of 0.
    const int margins = edit->sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x'));
    edit->setMinimumWidth(fm.horizontalAdvance(QString(30, QLatin1Char('n'))) + std::max(margins, 0));
}

void TTrainingFrame::wrapResultLine(QLabel* label)
{
    // A long result continues on a further line, so it does not force the label, and the window
    // around it, to the width of the whole text.
    label->setWordWrap(true);
    label->setMinimumWidth(0);
}



// ---- Commands ---------------------------------------------------------------------------

bool TTrainingFrame::canAskQuestion() const
{
    // The enabled state of the action is the only record. After a failed draw or a failed settings
    // check this returns false until the commands are enabled again; an action that is not found
    // counts as disabled.
    QAction* next = mainAction("NextVerbAll");
    return next && next->isEnabled();
}

// ---- Card box -----------------------------------------------------------------------------

void TTrainingFrame::procShowCardBoxes()
{
    // The flame goes out with each redraw, so a caller that has a verb on screen must call
    // procShowVerbBox after this, not before.
    ImageFlame->hide();
    const QString mode = selectionModeText(session().CardBox);
    // A null text leaves the panel as it is, whereas an empty one would clear it.
    if (!mode.isNull()) setStatus(3, mode);
    if (cardBoxSettings().SelectionMode == smRandom) return;
    for (int k = 0; k < 5; ++k) {
        LabelBox[k]->setText(QString::number(shownBoxCount(session().CardBox, k + 1)));
        Image[k]->setPixmap(boxPicture(fillLevel(session().CardBox, session().Verbs, k + 1)));
        Image[k]->show();
    }
}

void TTrainingFrame::placeFlame(int box)
{
    // The box number must be 1 to 5, since it is used as box - 1 in Image. It is kept for
    // eventFilter, where a click on the flame stands for a click on the box it covers.
    m_flameBox = box;
    ImageFlame->move(Image[box - 1]->x(), flameTop(session().CardBox, session().Verbs, box));
    ImageFlame->raise();
}

void TTrainingFrame::procShowVerbBox(const QString& verb)
{
    // The dash stands for no verb. It puts out the flame but leaves the texts in panels 4 and 5,
    // so callers that want them empty clear them themselves.
    if (verb == QLatin1String("-")) {
        ImageFlame->hide();
        return;
    }
    ImageFlame->show();
    const TVerbBox b = verbBoxOf(session().CardBox, verb);
    setStatus(5, b.knownText);
    setStatus(4, b.boxText);
    placeFlame(b.box);
}

void TTrainingFrame::procTrainBox(QObject* sender, int box, bool noQuestion)
{
    // The question is put for clicks on a box or the flame. procSelectBox skips it, as the box was
    // already chosen from a menu.
    if (!noQuestion &&
        showMessage(MsgType::Confirmation,
                    uiText(QStringLiteral("Soll das Training mit Box %1 fortgesetzt werden?").arg(box),
                           QStringLiteral("Shall the training be continued with box %1?").arg(box)),
                    mbOKCancel) != MsgResult::OK)
        return;
    const int other = kind() == 0 ? miTraining2 - 1 : miTraining1 - 1;
    // The other window shares the card box settings, so its question may no longer suit the chosen
    // box. The flag makes it ask a new one when it is next activated.
    if (m_windows->isOpen(other)) session().Requests.CardBoxChanged[kind() == 0 ? 1 : 0] = true;
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smOneBox; });
    session().CardBox.SelectedBox = box;
    TRegistry reg;
    if (reg.OpenKey(optionSubKey(QStringLiteral("Statistics")), false)) {
        // Each value is overwritten only where it already exists, so a choice made in passing adds
        // no new entries to the registry.
        if (reg.ValueExists(QStringLiteral("ConsiderStats")))
            reg.WriteBinaryData(QStringLiteral("ConsiderStats"), storeBytes(uint32_t(cardBoxSettings().SelectionMode), 1));
        if (reg.ValueExists(QStringLiteral("SelectBox")))
            reg.WriteBinaryData(QStringLiteral("SelectBox"), storeBytes(uint32_t(session().CardBox.SelectedBox) & 0xFF, 1));
        reg.CloseKey();
    }
    // The refresh comes first because it checks the settings for the new mode and sets the
    // commands; the draw that follows then uses the chosen box.
    procRefreshTraining(sender, false);
    procNextVerb(sender);
}

void TTrainingFrame::procSetSelectionMode(QObject* sender, int mode)
{
    // The old mode is needed after the settings have been replaced, when procApplyStatsMode
    // adjusts the card box to the change.
    const int old = cardBoxSettings().SelectionMode;
    // The card box as trained so far goes to the file before the mode
    // changes (in random mode nothing would be stored any more).
    procSaveTrainingState(session().CardBox, trainingLanguage());
    procSaveConsiderStats(uint8_t(mode));
    procReadOptions(QStringLiteral("statistics"));
    procReadCardBoxOptions(session().CardBox);
    // Set once more after the options were read back, so that the chosen mode holds whatever that
    // reading put into the settings.
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = mode; });
    procApplyStatsMode(session().CardBox, session().Verbs, uint8_t(old));
    // The flag is raised for each kind of window, so another open one also starts anew with the
    // changed mode. For this window FormActivate then takes its first-activation path.
    session().Requests.FirstActivation.fill(true);
    FormActivate(sender);
}

void TTrainingFrame::procSelectBox(QObject* sender, int box)
{
    // procTrainBox switches the mode to a single box, so the old one has to be noted before the
    // call. Coming from random mode, the card box group is hidden and the display has not been
    // kept up, and a full first activation restores both.
    const int old = cardBoxSettings().SelectionMode;
    procTrainBox(sender, box, true);
    if (old == smRandom) {
        session().Requests.FirstActivation.fill(true);
        FormActivate(sender);
    }
}

// ---- Verb labels ----------------------------------------------------------------------------

void TTrainingFrame::procShowNativeVerb(int index)
{
    const TLanguage lang = motherLanguage();
    // Without a mother language, or with an empty entry below, the labels keep their previous
    // text.
    if (lang < 0) return;
    const QString verb = session().Verbs.VerbLists[lang].value(index);
    if (verb.isEmpty()) return;
    LabelVerb->setText(trainingOptions().ShowCurrVerb ? shownInfinitive(lang, verb) : QStringLiteral("-"));
    // The passive of the question is set for the training language. The mother tongue's verb may
    // lack one in this row, and its auxiliary is then shown for the active.
    const bool passive = session().QuestionPassive && funcRowHasPassive(lang, verbRowOf(session().Verbs.VerbLists, index));
    LabelAux1->setText(trainingOptions().ShowAux1
                           ? auxiliaryLabel(lang, verb, passive, verbRowOf(session().Verbs.VerbLists, index))
                           : QStringLiteral("-"));
}

void TTrainingFrame::procShowTargetVerb(int index, bool showVerb, bool showAux)
{
    const TLanguage lang = trainingLanguage();
    if (lang < 0) return;
    const QString verb = session().Verbs.VerbLists[lang].value(index);
    if (verb.isEmpty()) return;
    // Here the caller decides what may be seen, since the target verb can be part of the answer;
    // procShowNativeVerb reads the options itself. A hidden part shows as a dash.
    LabelTrans->setText(showVerb ? shownInfinitive(lang, verb) : QStringLiteral("-"));
    LabelAux2->setText(showAux ? auxiliaryLabel(lang, verb, session().QuestionPassive, verbRowOf(session().Verbs.VerbLists, index))
                               : QStringLiteral("-"));
}

// ---- Question helpers -----------------------------------------------------------------------

bool TTrainingFrame::startQuestion()
{
    const TLanguage lang = trainingLanguage();
    // Each question starts again from the user's setting, because conjugateQuestion may have
    // switched the passive off for the previous verb.
    session().QuestionPassive = session().TrainingPassive;
    // The snapshot includes a copy of the verb lists, against which FormActivate later compares an
    // edited set. The empty string is the place of the mother tongue's entry, which
    // conjugateMotherVerb fills in.
    m_asked = {motherLanguage(), lang, currentVerbset(), session().TrainingPassive, QString(), trainingChoices(),
               session().Verbs.VerbLists};
    if (lang >= 0) procInitTables(TLanguage(lang));
    procShowVerbsetStatus();
    // Reports the step to the next question with 0, provided the last verb was counted; countVerb
    // reports the result itself with 1 or 2. This has to read m_verbCounted before the next line
    // clears it.
    if (TMainServices* main = mainServices(); main && m_verbCounted) main->procCountDownLimit(0);
    m_verbCounted = false;
    return true;
}

int TTrainingFrame::drawQuestionVerb()
{
    session().Question.Male[kind()] = funcChooseMale();
    const int index = session().Question.VerbIndex[kind()] = funcChooseVerb(session(), kind() != tkTraining2);
    // The negative values differ in their reason, which drawFailed turns into a message. The
    // caller just gets -1 and must stop there, since the session already holds the invalid index.
    if (index < 0) {
        drawFailed(index);
        return -1;
    }
    if (cardBoxSettings().SelectionMode != smRandom) {
        procShowCardBoxes();
        procShowVerbBox(session().Verbs.TrainingVerbs.value(index));
    }
    return index;
}

bool TTrainingFrame::conjugateQuestion(int index, int mode, int tense, bool male, bool quiet)
{
    // A reference, so that switching the passive off here also changes the session.
    // conjugateMotherVerb and the label methods read that value, so this method has to run before
    // them.
    bool& passive = session().QuestionPassive;
    const TLanguage t = trainingLanguage();
    const QString verb = session().Verbs.VerbLists[t].value(index);
    if (passive) {
        if (!funcAsksPassive(mode, tense, verbRowOf(session().Verbs.VerbLists, index))) passive = false;
        LabelPassive->setText(trainingOptions().Special && passive ? uiText("Passiv", "passive") : QStringLiteral("-"));
    }
    m_passive = passive;
    if (!funcConjugateRow(TLanguage(t), verbRowOf(session().Verbs.VerbLists, index), voiceOf(passive), !quiet, !quiet && !firstActivation(),
                          male))
        return false;
    labelVoice();
    // Set only after a successful conjugation. questionStillStands compares it with the list
    // entry, and a failed attempt leaves the former verb in place.
    m_targetInfinitive = verb;
    return true;
}

bool TTrainingFrame::conjugateMotherVerb(int index, bool male, bool quiet)
{
    const TLanguage t = trainingLanguage();
    const TLanguage m = motherLanguage();
    const QString motherEntry = m >= 0 ? session().Verbs.VerbLists[m].value(index) : QString();
    // Stored even if the conjugation below fails, as it completes the snapshot for
    // questionStillStands. Without a mother language it is empty.
    m_asked.motherEntry = motherEntry;
    m_motherInfinitive = shownInfinitive(m, motherEntry);
    // A verb without a passive in this row's meaning (folgen beside suivre)
    // gives its active: the cue names the asked form.
    const bool passive = session().QuestionPassive && funcRowHasPassive(m, verbRowOf(session().Verbs.VerbLists, index));
    // In the meaning of the row too: folgen beside suivre gives ich bin
    // gefolgt alone.
    const bool conjugated = m >= 0 && funcConjugateRow(TLanguage(m), verbRowOf(session().Verbs.VerbLists, index), voiceOf(passive),
                                                       !quiet && m != t, !quiet && m != t, male);
    // The auxiliary label reads this verb's conjugation (a reflexive verb
    // takes être), not the one before it.
    procShowNativeVerb(index);
    return conjugated;
}

// Returns true if the key was a command, so that the caller can keep it out of the answer field.
// Plus and minus go through the main window, while the solution comes in as a function because
// each window shows it in its own way.
bool TTrainingFrame::keypadCommand(int key, const std::function<void()>& showSolution)
{
    switch (key) {
    case Qt::Key_Slash: procTranslateVerb(); return true;
    case Qt::Key_Asterisk: showSolution(); return true;
    case Qt::Key_Plus:
        if (TMainServices* main = mainServices()) main->TBTraining_TrueClick();
        return true;
    case Qt::Key_Minus:
        if (TMainServices* main = mainServices()) main->TBTraining_FalseClick();
        return true;
    default: return false;
    }
}

void TTrainingFrame::drawFailed(int result)
{
    procShowCardBoxes();
    procShowVerbBox(QStringLiteral("-"));
    if (m_background) {
        // The active window keeps its commands; this one says why it has
        // no question when it is activated.
        procClearTrainingFields(false);
        return;
    }
    // -2 and -3 have messages of their own, and any other negative value ends in the general
    // warning. For -2 the box panels are cleared as well, since no verb is left to which they
    // could refer.
    if (result == -2) {
        setStatus(4, QString());
        setStatus(5, QString());
        showMessage(MsgType::Information, boxExhaustedMessage(session().CardBox, kind() == 0), mbOK);
    } else if (result == -3) {
        showNoAskedCellMessage(kind() == 0);
    } else {
        showMessage(MsgType::Warning, noCommonVerbMessage(kind() == 0), mbOK);
    }
    // This also makes canAskQuestion return false. The next activation that passes the settings
    // check enables the commands again and, seeing the change, tries another draw.
    setTrainingCommands(false);
    procClearTrainingFields(false);
}

void TTrainingFrame::labelVoice()
{
    const TLanguage lang = trainingLanguage();
    // Reads the result of the conjugation just made, so it must run directly after
    // funcConjugateRow for the training language. Latin is excepted from the reflexive label and
    // has its own test for a missing passive below.
    const bool reflexive = lang >= 0 && lang != lgLat && lastVerbReflexive(TLanguage(lang));
    m_passive = session().QuestionPassive;
    // A Latin verb without a passive was conjugated in the active.
    if (lang == lgLat && lastVerbLacksPassive(lgLat)) LabelPassive->setText(QStringLiteral("-"));
    // A reflexive verb takes precedence: the passive label, which conjugateQuestion may have set,
    // goes back to the dash.
    if (trainingOptions().Special && reflexive) {
        LabelReflx->setText(uiText("Reflexiv", "reflexive"));
        LabelPassive->setText(QStringLiteral("-"));
    } else {
        LabelReflx->setText(QStringLiteral("-"));
    }
}

void TTrainingFrame::countVerb(bool right, const QString& verb)
{
    // One question counts once, whatever follows. After a wrong first answer and a right second
    // one, the wrong counter has risen by 1 and the right one not at all; startQuestion opens the
    // count again.
    if (m_verbCounted) return;
    m_verbCounted = true;
    if (right) setStatus(1, QString::number(++m_right));
    else setStatus(2, QString::number(++m_wrong));
    // The total is derived from the other two, so 7 right and 3 wrong show 10 and the three panels
    // cannot drift apart.
    setStatus(0, QString::number(m_right + m_wrong));
    const int mode = session().Question.Mode[kind()], tense = session().Question.Tense[kind()];
    procCountTrainingAnswer(session().CardBox, session().Verbs, verb, right, mode, tense);
    // Not restarted by later answers: a steady run of them is stored too.
    if (!m_answerSave->isActive()) m_answerSave->start();
    if (cardBoxSettings().SelectionMode != smRandom) {
        procShowCardBoxes();
        procShowVerbBox(verb);
    }
    if (TMainServices* main = mainServices()) main->procCountDownLimit(right ? 1 : 2);
}

bool TTrainingFrame::answerSavePending() const { return m_answerSave->isActive(); }

void TTrainingFrame::flushAnswerSave()
{
    // With no save pending there is nothing new to store. Otherwise the timer is stopped first, so
    // that the same answers are not stored a second time when it would have fired.
    if (!m_answerSave->isActive()) return;
    m_answerSave->stop();
    procStoreAnswers(session().CardBox, trainingLanguage());
    finishBackgroundSaves();
}

void TTrainingFrame::syncVerbTable(QObject* sender, int person)
{
    // The verb table and the pattern window follow the active window only.
    if (m_background) return;
    if (trainingOptions().Verbtable) {
        if (QWidget* w = funcFindVerbtableWindow(sender, trainingLanguage())) {
            // The table is disabled while it is brought up to date, so it takes no input
            // meanwhile. Afterwards the main window is activated again, so that typing goes on in
            // the training and not in the table.
            w->setEnabled(false);
            if (TMainServices* main = mainServices()) main->MTable_ShowVerbClick();
            w->setEnabled(true);
            if (TMainServices* main = mainServices()) main->mainWidget()->activateWindow();
        }
    }
    if (patternWindowShown())
        patternWindow()->procShowPattern(verbIndex(), session().Question.Mode[kind()], session().Question.Tense[kind()],
                                         person, session().Question.Male[kind()]);
}

// ---- Layout, panel position, closing ------------------------------------------------------------

void TTrainingFrame::btnInfoPosUpClick()
{
    auto* l = static_cast<QVBoxLayout*>(layout());
    // The panel is removed before it is inserted, so the index counts just the question and the
    // status bar: 0 puts it above the questions, and 1, in the method below, between the two.
    // Calling either handler twice changes nothing further.
    l->removeWidget(PanelInfo);
    l->insertWidget(0, PanelInfo);
    btnInfoPosUp->hide();
    btnInfoPosDown->show();
}

void TTrainingFrame::btnInfoPosDownClick()
{
    auto* l = static_cast<QVBoxLayout*>(layout());
    l->removeWidget(PanelInfo);
    l->insertWidget(1, PanelInfo);
    btnInfoPosUp->show();
    btnInfoPosDown->hide();
}

// Read by closeEvent to store the position, which FormActivate restores through the same two
// handlers.
bool TTrainingFrame::infoPanelAtTop() { return layout()->indexOf(PanelInfo) == 0; }

void TTrainingFrame::resizeEvent(QResizeEvent* event) { QWidget::resizeEvent(event); }

bool TTrainingFrame::symbolWindowTookKey(QObject* watched, QEvent* event)
{
    // The order matters: a key is offered to the symbol window only if it was meant for an edit
    // field, so keys on buttons or labels are never forwarded.
    return qobject_cast<QLineEdit*>(watched) && forwardSymbolKeyEvent(event);
}

// Both the main Enter key and the one on the keypad count. Shift does not matter, while Ctrl or
// Alt rules the key out.
bool TTrainingFrame::isCheckKey(const QKeyEvent* key)
{
    // Ctrl+Enter belongs to the special-character window, open or not.
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool TTrainingFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The release stands for a click on the labels and status panels that have this filter. The
    // event is not swallowed but handed on at the end.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        const QPoint global = me->globalPosition().toPoint();
        if (watched == statusPanel(3)) PopupMenuSel->popup(global);
        else if (watched == statusPanel(4)) PopupMenuBox->popup(global);
        else if (watched == ImageFlame && m_flameBox >= 1) procTrainBox(this, m_flameBox, false);
        else
            for (int k = 0; k < 5; ++k)
                if (watched == Image[k]) procTrainBox(this, k + 1, false);
    }
    // The flame can cover the picture of its box, so on entering it borrows that box's tooltip.
    // Doing so at this moment keeps the text right after the flame has moved.
    if (event->type() == QEvent::Enter && watched == ImageFlame && m_flameBox >= 1)
        ImageFlame->setToolTip(Image[m_flameBox - 1]->toolTip());
    return TTrainingWindow::eventFilter(watched, event);
}

void TTrainingFrame::closeEvent(QCloseEvent* event)
{
    if (TPatternView* pattern = m_windows->patternWindow(); pattern && pattern->patternWidget()->isVisible())
        pattern->patternWidget()->hide();
    // The full save on the next line takes over what the pending one would have stored, and the
    // timer must not fire into a window that is going away.
    m_answerSave->stop();
    procSaveTrainingState(session().CardBox, trainingLanguage());
    procSaveVerbFileName();
    // Collected while this window is still registered, or its own position would be missing. A
    // window that is not open leaves its entry empty.
    TTrainingLayout layout;
    for (int slot : {0, 1})
        if (auto* f = dynamic_cast<TTrainingFrame*>(m_windows->openWindow(slot)))
            (slot == 0 ? layout.Training1InfoTop : layout.Training2InfoTop) = f->infoPanelAtTop();
    procSaveTrainingLayout(layout);
    // From here on this window no longer counts as open, which the isOpen tests below rely on to
    // find out whether anyone still needs the commands.
    unregisterWindow();
    // The flag lives in the session and outlasts the window, so a window opened again later begins
    // with a full first activation.
    firstActivation() = true;
    const int other = kind() == 0 ? 1 : 0;
    // The training commands are shared by both windows and go off only when the other is closed
    // too. The edit commands further down also serve the verb set and verb info windows, so those
    // are asked as well.
    if (!m_windows->isOpen(other)) setTrainingCommands(false);
    if (!m_windows->isOpen(miVerbsets - 1) && !m_windows->isOpen(miVerbInfos - 1) && !m_windows->isOpen(0) &&
        !m_windows->isOpen(1))
        for (const char* n : EditGroup) enableMainAction(n, false);
    QWidget::closeEvent(event);
}
