/*
 * Shows the six personal forms of a conjugation pattern in a small floating window beside the
 * current question. Each request is stored when it arrives, so that ticking the check box can
 * repeat it with or without irregular forms. A short timer hands the keyboard back to the main
 * window after the window was opened or the box was clicked. The state of the box is read from the
 * stored options on construction and written back on closing.
 */
#include "tables/gui/formconhelp.h"

#include "appcore/places.h"
#include "appcore/program.h"
#include "appcore/settings.h"
#include "appcore/trainingsession.h"
#include "appcore/trainingstate.h"
#include "guikit/htmlhelp.h"
#include "guikit/toolwindows.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/registry.h"
#include "platform/uitext.h"
#include "training/core/trainingcore.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Holds one byte: 1 means ticked, anything else unticked.
const QString IrregValue = QStringLiteral("ConHelpShowIrreg");

QFont verdana(int points, bool bold = false)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

// Training I or II active with its answer field disabled: no pattern.
bool trainingWaits()
{
    // Each pair names a training module and its answer field. The window registry counts from one
    // below the module id, hence id - 1. Only the active module is looked up, and a window without
    // the named field counts as not waiting.
    for (auto [id, field] : {std::pair{miTraining1, "EditData"}, std::pair{miTraining2, "EditData2"}}) {
        TModuleCommands* window = programState().ActiveModule == id ? windowRegistry()->openWindow(id - 1) : nullptr;
        if (!window) continue;
        const auto* edit = window->moduleWidget()->findChild<QLineEdit*>(QLatin1String(field));
        if (edit && !edit->isEnabled()) return true;
    }
    return false;
}
} // namespace

TFormConhelp::TFormConhelp(QWidget* mainWindow) : QWidget(mainWindow, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormConhelp"));
    setWindowTitle(uiText(" Konjugationsmuster (ein/aus: F3)", " Conjugation Scheme (on/off: F3)"));
    setMinimumSize(200, 112);
    // Opened beside a question (F3), it leaves the keyboard where the learner
    // types; a click in it makes it the active window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The labels are made without a parent; the window takes ownership once the layout holding
    // them is installed on it.
    auto value = [](const char* name, const QFont& f) {
        auto* l = new QLabel(QStringLiteral("-"));
        l->setObjectName(QLatin1String(name));
        l->setFont(f);
        return l;
    };
    Label14 = value("Label14", verdana(10, true));
    Label14->setStyleSheet(QStringLiteral("color: blue"));
    Label16 = value("Label16", verdana(9));
    Label18 = value("Label18", verdana(9));
    auto* head = new QGridLayout;
    head->addWidget(new QLabel(uiText("Verb:", "Verb:")), 0, 0);
    head->addWidget(Label14, 0, 1);
    head->addWidget(new QLabel(uiText("Zeitform:", "Tense:")), 1, 0);
    head->addWidget(Label16, 1, 1);
    head->addWidget(new QLabel(uiText("Konjugation:", "Conjugation:")), 2, 0);
    head->addWidget(Label18, 2, 1);
    head->setColumnStretch(1, 1);

    GroupBox1 = new QGroupBox(uiText(" Konjugationsformen ", " Conjugation forms "));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setFont(verdana(9));
    auto* rows = new QGridLayout(GroupBox1);
    static const char* const persons[PersonCount] = {"Singular I:", "Singular II:", "Singular III:",
                                                     "Plural I:",   "Plural II:",   "Plural III:"};
    for (int p = 0; p < PersonCount; ++p) {
        // The person captions are named Label7 to Label12 and the forms beside them Label1 to
        // Label6, both from top to bottom.
        m_persons[p] = value(QStringLiteral("Label%1").arg(p + 7).toLatin1().constData(), verdana(8));
        m_persons[p]->setText(QLatin1String(persons[p]));
        m_lines[p] = value(QStringLiteral("Label%1").arg(p + 1).toLatin1().constData(), verdana(8));
        rows->addWidget(m_persons[p], p, 0);
        rows->addWidget(m_lines[p], p, 1);
    }
    rows->setColumnStretch(1, 1);
    CBShowIrreg = new QCheckBox(uiText("&unregelmäßige Formen zeigen", "show &irregular forms"));
    CBShowIrreg->setObjectName(QStringLiteral("CBShowIrreg"));
    // clicked comes only from the user, not from setChecked(), so restoring the stored state below
    // does not request a pattern.
    connect(CBShowIrreg, &QCheckBox::clicked, this, &TFormConhelp::CBShowIrregClick);

    auto* help = new QPushButton(uiText("H&ilfe", "Hel&p"));
    help->setObjectName(QStringLiteral("Button1"));
    auto* close = new QPushButton(uiText("&schließen", "&close"));
    close->setObjectName(QStringLiteral("Button2"));
    connect(help, &QPushButton::clicked, this, [this] {
        applicationHelpContext(this, 2501);
    });
    // Goes through closeEvent(), so this button saves the option just as closing by the title bar
    // does.
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(help);
    buttons->addWidget(close);
    buttons->addStretch();
    auto* left = new QVBoxLayout;
    left->addLayout(head);
    left->addWidget(GroupBox1);
    left->addWidget(CBShowIrreg);
    auto* all = new QHBoxLayout(this);
    all->addLayout(left, 1);
    all->addLayout(buttons);
    resize(579, 333);

    TRegistry reg;
    if (reg.OpenKey(optionKey(), false)) {
        // A missing value leaves the box unticked and is created as 0. That matters later, because
        // closeEvent() writes only to a value that already exists. Empty data also counts as
        // unticked.
        const std::optional<QByteArray> v = reg.readBinary(IrregValue);
        if (v) CBShowIrreg->setChecked(!v->isEmpty() && v->at(0) == 1);
        else reg.WriteBinaryData(IrregValue, QByteArray(1, '\0'));
        reg.CloseKey();
    }
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setSingleShot(true);
    // The delay lets the running show, activation or click event finish before the focus moves.
    // Starting the timer again while it runs merely restarts it, so the main window is activated
    // once.
    Timer1.setInterval(5);
    connect(&Timer1, &QTimer::timeout, this, [this] {
        m_loading = false;
        // From now on an activation is taken as the user's own and the window may keep the
        // keyboard, until it is shown again.
        m_firstActivation = false;
        if (TMainServices* main = mainServices()) main->mainWidget()->activateWindow();
    });
    installF1Help(this, 2501);
    keepBelowModalDialogs(this);
    if (mainWindow) move(mainWindow->width() - width() + 30, mainWindow->height() - height() + 10);
    keepBesideServedWindow(this, true);
    m_loading = false;
    // Registered last, when all labels that a pattern request writes to exist; the destructor
    // takes the registration back.
    m_windows->setPatternWindow(this);
}

TFormConhelp::~TFormConhelp()
{
    m_windows->forgetPatternWindow(this);
}

bool TFormConhelp::event(QEvent* e)
{
    // Each time it is opened, an activation that comes with it (where the
    // platform activates a window shown) hands the keyboard back.
    if (e->type() == QEvent::Show) m_firstActivation = true;
    // The flag is cleared by the timer, not here, so further activations within the delay only
    // restart it. The event still goes on to the base class.
    if (e->type() == QEvent::WindowActivate && m_firstActivation) Timer1.start();
    return QWidget::event(e);
}

void TFormConhelp::closeEvent(QCloseEvent* e)
{
    if (TMainServices* main = mainServices())
        if (QAction* a = main->action(QStringLiteral("MTable_ConHelp"))) a->setChecked(false);
    TRegistry reg;
    if (reg.OpenKey(optionKey(), false)) {
        if (reg.ValueExists(IrregValue)) reg.WriteBinaryData(IrregValue, QByteArray(1, char(CBShowIrreg->isChecked() ? 1 : 0)));
        reg.CloseKey();
    }
    QWidget::closeEvent(e);
}

// A negative verb index means that no pattern has been requested yet. The new tick is not lost
// then, since the next request reads the box itself.
void TFormConhelp::CBShowIrregClick()
{
    if (m_loading || m_verbIndex < 0) return;
    procShowPattern(m_verbIndex, m_mode, m_tense, m_person, m_masculine);
    // The click made this window active, so the keyboard goes back to the main window and the
    // learner can continue typing.
    Timer1.start();
}

// The request is stored before any early return, so the check box can repeat it even if nothing
// could be shown now. All values are then reset to dashes, so no exit below leaves the forms of an
// earlier verb standing.
void TFormConhelp::procShowPattern(int verbIndex, int mode, int tense, int person, bool masculine)
{
    m_verbIndex = verbIndex;
    m_mode = mode;
    m_tense = tense;
    m_person = person;
    m_masculine = masculine;
    for (QLabel* l : m_lines) l->setText(QStringLiteral("-"));
    Label14->setText(QStringLiteral("-"));
    Label16->setText(QStringLiteral("-"));
    Label18->setText(QStringLiteral("-"));
    // While the answer field is disabled the dashes stay, and the window title is left as it was.
    if (trainingWaits()) return;
    setWindowTitle(uiText("Konjugationsmuster (ein/aus: F3)", "Conjugation Scheme (on/off: F3)"));

    // The mood and tense of the question the window follows, named as
    // Training I names them (whichever training asked).
    TMainServices* main = mainServices();
    const TLanguage lang = trainingLanguage();
    // The training language can be negative when there is none; the caption then starts out empty
    // and the function ends further down, before a pattern is built.
    QString tenseCaption = lang >= 0 ? questionModeCaption(lang, TMode(mode), TTense(tense)) : QString();
    if (lang == lgDut) {
        // "OTT (Onvoltooid tegenwoordige tijd) - Präsens" is shown as "OTT - Präsens".
        const int open = int(tenseCaption.indexOf(QLatin1Char('(')));
        const int close = open >= 0 ? int(tenseCaption.indexOf(QLatin1Char(')'), open)) : -1;
        // The count covers both brackets and the space after them. In the example the brackets
        // stand at 4 and 34, so 32 characters go, from 4 to 35, and "OTT " meets "- Präsens". A
        // caption without a complete pair stays unchanged.
        if (open >= 0 && close > open) tenseCaption.remove(open, close - open + 2);
    }
    // Its voice.
    const bool passive = main && main->trainingSession().QuestionPassive;
    if (passive) tenseCaption += QStringLiteral(", (") + uiTexts().Passive + QLatin1Char(')');
    Label16->setText(tenseCaption);

    TPatternRequest rq;
    rq.verbIndex = verbIndex;
    rq.mode = mode;
    rq.tense = tense;
    rq.masculine = masculine;
    rq.voice = voiceOf(passive);
    rq.showIrregular = CBShowIrreg->isChecked();
    TPatternResult result;
    // The caption goes in with the result and is read back from it after the build, so the label
    // shows whatever the result then holds.
    result.tenseCaption = tenseCaption;
    // With no language the form lines are blank instead of dashed, while verb and description keep
    // their dashes.
    if (lang < 0) {
        for (QLabel* l : m_lines) l->clear();
        return;
    }
    if (!funcBuildPattern(sessionVerbSet(), TLanguage(lang), rq, result)) {
        // The caption was already shown above, so it has to be taken back when no pattern could be
        // built; the other labels still hold their dashes.
        Label16->setText(QStringLiteral("-"));
        return;
    }
    Label14->setText(result.verb);
    Label16->setText(result.tenseCaption);
    Label18->setText(result.description);
    // Only Training I, open and active, has its asked person pointed out; otherwise all six rows
    // are black.
    const bool training1 = m_windows->isOpen(miTraining1 - 1) && programState().ActiveModule == miTraining1;
    for (int p = 0; p < PersonCount; ++p) {
        m_lines[p]->setText(result.lines[p]);
        QFont f = m_lines[p]->font();
        // Set in both directions, because the labels are reused and would keep the bold type of
        // the previous pattern.
        f.setBold(result.marks[p]);
        m_lines[p]->setFont(f);
        // Persons count from 0, so person 2 turns "Singular III:" and its form blue. Black is set
        // explicitly to clear the blue of an earlier question.
        const QString colour = training1 && p == person ? QStringLiteral("color: blue") : QStringLiteral("color: black");
        m_lines[p]->setStyleSheet(colour);
        m_persons[p]->setStyleSheet(colour);
    }
}
