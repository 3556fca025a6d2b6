#include "training/gui/trainingwindow.h"
#include "appcore/program.h"
#include "appcore/settings.h"
#include "guikit/programlogo.h"

#include "appcore/optionstore.h"
#include "appcore/passiveslots.h"
#include "appcore/places.h"
#include "statistics/store/statfile.h"
#include "appcore/trainingdata.h"
#include "guikit/childwindow.h"
#include "guikit/toolwindows.h"
#include "guikit/verbtablehelp.h"
#include "engines/langmodule.h"
#include "platform/msgbox.h"
#include "platform/registry.h"
#include "training/core/trainingcore.h"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>

QColor textColor(TTextColor c)
{
    switch (c) {
    case TTextColor::Green: return QColor(0, 128, 0);
    case TTextColor::Red: return QColor(255, 0, 0);
    case TTextColor::Blue: return QColor(0, 0, 255);
    default: return QColor(0, 0, 0);
    }
}

void setLabel(QLabel* label, const QString& text, const QColor& color)
{
    if (isFeedbackLine(label)) {
        // New feedback: the tool windows step off it. A line showing only
        // its placeholder tells the learner nothing yet.
        markAsFeedback(label, !text.isEmpty() && text != QLatin1String("-"));
        if (text != label->text()) placeToolWindowsAgain();
    }
    label->setText(text);
    const QFontMetrics fm = label->fontMetrics();
    const int line = fm.horizontalAdvance(text) + 2;
    const bool oneLine = label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored;
    if (label->wordWrap() || oneLine) {
        // A result line asks for little room; give it the width of its
        // text, up to that of a 25-letter word, so that short results stay
        // whole and long ones wrap (or, on one line, end at the row's edge)
        // without widening the window; and let it grow to its text's width
        // where its row has room.
        label->setMinimumWidth(std::min(line, fm.horizontalAdvance(QString(25, QLatin1Char('n')))));
        label->setMaximumWidth(std::max(line, label->minimumWidth()));
    }
    if (oneLine) label->setToolTip(text);   // the whole text
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

void procSetVerbsetCount()
{
    const TLanguage lang = trainingLanguage();
    programState().VerbsetCountText = QString::number(lang >= 0 ? sessionVerbSet().VerbCountByLanguage[verbCountIndex(lang)] : 0);
}

void procShowVerbsetStatus()
{
    procSetVerbsetCount();
    if (TMainServices* main = mainServices())
        main->setStatusPanelText(2, QStringLiteral(" ") + currentVerbset() + QStringLiteral("  (") + programState().VerbsetCountText +
                                            QLatin1Char(')'));
}

void procShowTrainingStatus()
{
    procShowVerbsetStatus();
    if (TMainServices* main = mainServices())
        main->setStatusPanelText(0, QStringLiteral(" ") + motherLanguageName() + QStringLiteral(" => ") + trainingLanguageName());
}

QAction* mainAction(const char* name)
{
    TMainServices* main = mainServices();
    return main ? main->action(QLatin1String(name)) : nullptr;
}

void enableMainAction(const char* name, bool on)
{
    if (QAction* a = mainAction(name)) a->setEnabled(on);
}

namespace {

// The module slot of each kind of training window.
constexpr int KindSlots[3] = {miTraining1 - 1, miTraining2 - 1, miMultipleChoice - 1};

// The changes after which a training window builds its question afresh.
bool reloadsTraining(TDataChange what)
{
    return what == TDataChange::VerbFile || what == TDataChange::VerbsetChoice || what == TDataChange::Options;
}

TTrainingWindow* openWindow(int kind)
{
    const int slot = KindSlots[kind];
    return dynamic_cast<TTrainingWindow*>(windowRegistry()->openWindow(slot));
}

// The flag of a language (the US flag for English with US spelling).
QPixmap flagPicture(TLanguage lang)
{
    if (lang < 0 || lang >= LanguageCount) return QPixmap();
    QString name = LanguageSuffixes[lang];
    if (lang == lgEng && engineSwitch(lgEng, "USEnglish")) name = QStringLiteral("us");
    return programPicture(QStringLiteral("flag_") + name).pixmap(24, 16);
}

// A language chosen from a window's flag pop-up (training language or
// mother tongue): stores the training so far, then takes the choice.
void procChooseLanguage(TCardBox& box, bool training, TLanguage lang)
{
    // The card box is stored under the language it belongs to before it is
    // loaded for the new pair; the counters of the training so far go to
    // the language trained so far when that language changes.
    if (training && trainingLanguage() != lang) procSaveTrainingState(box, trainingLanguage());
    else procStoreCardBox(box);
    if (training) setTrainingLanguage(lang);
    else setMotherLanguage(lang);
}

// Stores the chosen mother tongue and training language and puts the
// training language's options, tables and passive setting (the session's
// question voice) into effect.
void procApplyLanguageChoice(TTrainingSession& session)
{
    TRegistry reg;
    if (reg.OpenKey(optionKey(), true)) {
        const TLanguage m = motherLanguage(), t = trainingLanguage();
        if (m >= 0 && reg.ValueExists(QStringLiteral("Language1")))
            reg.WriteString(QStringLiteral("Language1"), GermanLanguageNames[m]);
        if (t >= 0 && reg.ValueExists(QStringLiteral("Language2")))
            reg.WriteString(QStringLiteral("Language2"), GermanLanguageNames[t]);
        reg.CloseKey();
    }
    const TLanguage t = trainingLanguage();
    if (t >= 0) {
        procReadOptions(OptionSections[t]);
        procInitTables(t);
        session.QuestionPassive = session.TrainingPassive = trainingChoices().PassiveByLanguage[t];
        programState().CurrentVerbtable = programState().VerbtablePaths[t];
    }
}

QLabel* flagLabel(const char* name, const QString& tip, QObject* filter)
{
    auto* l = new QLabel;
    l->setObjectName(QLatin1String(name));
    l->setToolTip(tip);
    l->setCursor(Qt::PointingHandCursor);
    l->installEventFilter(filter);
    return l;
}

} // namespace

// ---- Creation ---------------------------------------------------------------------------

TTrainingWindow::TTrainingWindow(int kind, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_slot(KindSlots[kind]), m_changes([this](TDataChange what) {
          if (reloadsTraining(what)) m_reload = true;
          // Without a main window the window's own session hears for it.
          if (!mainServices()) m_ownSession.Requests.hear(what);
      })
{
    ButtonFocus = new QPushButton(this);
    ButtonFocus->setObjectName(QStringLiteral("ButtonFocus"));
    ButtonFocus->setGeometry(-100, -100, 10, 10);
    ButtonFocus->hide();

    ImageCorner1 = flagLabel("ImageCorner1", uiText("Muttersprache wählen", "choose mother tongue"), this);
    ImageCorner2 = flagLabel("ImageCorner2", uiText("Trainingssprache wählen", "choose training language"), this);
    // The pop-ups of the two flags: German1 ... Latin1 choose the mother
    // tongue, German2 ... Latin2 the training language.
    static const char* const items[LanguageCount] = {"German", "Dutch", "English", "French",
                                                     "Italian", "Portuguese", "Spanish", "Latin"};
    PopupMenuLanguage1 = new QMenu(this);
    PopupMenuLanguage1->setObjectName(QStringLiteral("PopupMenuLanguage1"));
    PopupMenuLanguage2 = new QMenu(this);
    PopupMenuLanguage2->setObjectName(QStringLiteral("PopupMenuLanguage2"));
    for (TLanguage k : AllLanguages) {
        for (bool training : {false, true}) {
            QAction* a = (training ? PopupMenuLanguage2 : PopupMenuLanguage1)->addAction(languageNames()[k]);   // in the UI language
            a->setObjectName(QLatin1String(items[k]) + (training ? QStringLiteral("2") : QStringLiteral("1")));
            connect(a, &QAction::triggered, this, [this, training, k] { chooseLanguage(training, k); });
        }
    }

    procShowLanguageFlags();

    m_windows->enter(m_slot, this);
    m_registered = true;
}

void TTrainingWindow::fitToMainWindow(int widest, int height, int mainless)
{
    TMainServices* main = mainServices();
    resize(std::min(main ? main->mainWidget()->width() : mainless, widest) - 50, height);
}

TTrainingWindow::~TTrainingWindow() { unregisterWindow(); }

void TTrainingWindow::unregisterWindow()
{
    m_noAskedCellShown.clear();
    if (!m_registered) return;
    m_windows->leave(m_slot, this);
    m_registered = false;
}

void TTrainingWindow::showNoAskedCellMessage(bool training1)
{
    const QString text = noAskedCellMessage(training1);
    if (text == m_noAskedCellShown) return;
    m_noAskedCellShown = text;
    showMessage(MsgType::Warning, text, mbOK);
}

void TTrainingWindow::activateAfterShow()
{
    if (!m_activated) FormActivate(this);
}

bool TTrainingWindow::beginActivation()
{
    if (m_windows->closing()) return false;
    m_activated = true;
    programState().ActiveModule = m_slot + 1;
    session().MultipleChoiceActive = m_kind == 2;
    return true;
}

// ---- Status bar --------------------------------------------------------------------------

namespace {

// A status panel of its design width, or of its text's where that is
// wider; in a narrow window it gives way down to nothing rather than lie
// over its neighbours.
class TStatusPanel : public QLabel {
public:
    explicit TStatusPanel(int width) : m_width(width) {}
    QSize sizeHint() const override
    {
        const QSize s = QLabel::sizeHint();
        return {std::max(s.width(), m_width), s.height()};
    }
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

private:
    int m_width;
};

} // namespace

void TTrainingWindow::buildStatusBar(std::initializer_list<int> widths, int stretch)
{
    StatusBar1 = new QStatusBar;
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    static const QColor colours[3] = {QColor(0, 0, 0), QColor(0, 128, 0), QColor(255, 0, 0)};
    for (int width : widths) {
        const int i = int(m_panels.size());
        auto* panel = new TStatusPanel(width);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        if (i < 3) setLabel(panel, QString(), colours[i]);
        StatusBar1->addWidget(panel, i == stretch ? 1 : 0);
        m_panels.push_back(panel);
    }
}

void TTrainingWindow::setStatus(int panel, const QString& text)
{
    if (panel >= 0 && panel < int(m_panels.size())) m_panels[panel]->setText(text);
}

QString TTrainingWindow::statusText(int panel) const
{
    return panel >= 0 && panel < int(m_panels.size()) ? m_panels[panel]->text() : QString();
}

// ---- Activation, settings ---------------------------------------------------------------

bool TTrainingWindow::event(QEvent* e)
{
    forwardActivation(this, e, [this] { FormActivate(this); });
    const bool handled = QWidget::event(e);
    // The window was sized before its first question: a longer question or
    // result than it had room for widens its frame instead of being cut at
    // the right.
    if (e->type() == QEvent::LayoutRequest) growToLayout(this);
    return handled;
}

uint8_t TTrainingWindow::checkSettings(bool showMessages)
{
    const bool oneForm = m_kind != 1;
    const uint8_t r = funcCheckTrainingSettings(session().Verbs, oneForm);
    // Without a verb file (its load has said why it cannot be used) a set
    // without verbs is no news: the verb set is not what to check.
    const bool noVerbFile = (r == 1 || r == 2) && verbFilePath().isEmpty();
    if (r != 0 && showMessages && !noVerbFile) showMessage(MsgType::Warning, trainingSettingsMessage(r, oneForm), mbOK);
    return r;
}

TTrainingSession& TTrainingWindow::session()
{
    if (TMainServices* main = mainServices()) return main->trainingSession();
    return m_ownSession;
}

void TTrainingWindow::procRemoveFocus()
{
    ButtonFocus->show();
    ButtonFocus->setFocus();
    ButtonFocus->hide();
}

void TTrainingWindow::procShowVerbTable()
{
    if (!canAskQuestion()) return;
    const TLanguage lang = trainingLanguage();
    openVerbtableAt(this, lang, questionVoice(), lang < 0 ? QString() : session().Verbs.VerbLists[lang].value(verbIndex()));
}

// ---- Languages -----------------------------------------------------------------------------

void TTrainingWindow::chooseLanguage(bool training, TLanguage lang)
{
    procChooseLanguage(session().CardBox, training, lang);
    procChangeLanguages(this);
}

void TTrainingWindow::procChangeLanguages(QObject* sender)
{
    procApplyLanguageChoice(session());
    // Every training window reloads, this one at once.
    announceChange(TDataChange::Options);
    for (int k = 0; k < 3; ++k) {
        TModuleCommands* other = m_windows->openWindow(KindSlots[k]);
        if (k == m_kind || !other) continue;
        other->procShowLanguageFlags();
        other->procShowCardBoxes();
        other->moduleWidget()->update();
    }
    procShowLanguageFlags();
    procShowCardBoxes();
    update();
    FormActivate(sender);
    // The other open windows show questions of the new pair at once.
    for (int k = 0; k < 3; ++k)
        if (TTrainingWindow* other = k == m_kind ? nullptr : openWindow(k)) other->procReloadInactive();
}

void TTrainingWindow::procShowLanguageFlags()
{
    ImageCorner1->setPixmap(flagPicture(motherLanguage()));
    ImageCorner2->setPixmap(flagPicture(trainingLanguage()));
}

bool TTrainingWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (watched == ImageCorner1) PopupMenuLanguage1->popup(global);
        else if (watched == ImageCorner2) PopupMenuLanguage2->popup(global);
    }
    return QWidget::eventFilter(watched, event);
}
