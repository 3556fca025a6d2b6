#include "training/gui/multi1.h"

#include "appcore/optionstore.h"
#include "appcore/passiveslots.h"
#include "appcore/places.h"
#include "appcore/program.h"
#include "appcore/settings.h"
#include "appcore/trainingdata.h"
#include "engines/langmodule.h"
#include "guikit/childwindow.h"
#include "guikit/htmlhelp.h"
#include "guikit/toolwindows.h"
#include "language/strutil.h"
#include "platform/msgbox.h"
#include "platform/registry.h"
#include "training/core/trainingcore.h"
#include "language/strutil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
bool trainingWindowOpen()
{
    return windowRegistry()->isOpen(miTraining1 - 1) || windowRegistry()->isOpen(miTraining2 - 1);
}

const QColor Blue(0, 0, 255), Green(0, 128, 0), Red(255, 0, 0), Black(0, 0, 0);

QLabel* named(const QString& name, const QString& text = QStringLiteral("-"))
{
    auto* l = new QLabel(text);
    l->setObjectName(name);
    return l;
}

void styleLabel(QLabel* l, bool bold, const QColor& color)
{
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
    setLabel(l, l->text(), color);
}

} // namespace

TFormMulti::TFormMulti(QWidget* parent) : TTrainingWindow(2, parent)
{
    setObjectName(QStringLiteral("FormMulti"));
    setWindowTitle(uiText("Multiple-Choice Test", "Multiple-choice test"));
    LabelVerb = named(QStringLiteral("LabelVerb"));
    QFont bold = LabelVerb->font();
    bold.setBold(true);
    LabelVerb->setFont(bold);
    setLabel(LabelVerb, QStringLiteral("-"), Blue);
    LabelMother = named(QStringLiteral("LabelMother"));

    auto* choices = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        rbSolution[i] = new QRadioButton(QStringLiteral("(&%1)").arg(i + 1));
        rbSolution[i]->setObjectName(QStringLiteral("rbSolution%1").arg(i + 1));
        rbSolution[i]->installEventFilter(this);
        rbSolutTxt[i] = named(QStringLiteral("rbSolutTxt%1").arg(i + 1));
        setLabel(rbSolutTxt[i], QStringLiteral("-"), Blue);
        rbSolutTxt[i]->installEventFilter(this);
        connect(rbSolution[i], &QRadioButton::clicked, this, [this, i] { pick(i + 1); });
        choices->addWidget(rbSolution[i], i, 0);
        choices->addWidget(rbSolutTxt[i], i, 1);
    }
    choices->setColumnStretch(1, 1);

    LabelModo = named(QStringLiteral("LabelModo"));
    LabelTempo = named(QStringLiteral("LabelTempo"));
    LabelPersona = named(QStringLiteral("LabelPersona"));
    LabelMale = named(QStringLiteral("LabelMale"));
    LabelPassive = named(QStringLiteral("LabelPassive"));
    auto* form = new QGroupBox(uiText(" gefragte Verbform ", " asked verb form "));
    auto* fg = new QGridLayout(form);
    const char* const captions[5][2] = {{"Modus:", "Mood:"}, {"Tempus:", "Tense:"}, {"Person:", "Person:"},
                                        {"m/w:", "m/f:"}, {"aktiv/passiv:", "active/passive:"}};
    QLabel* values[5] = {LabelModo, LabelTempo, LabelPersona, LabelMale, LabelPassive};
    for (int i = 0; i < 5; ++i) {
        fg->addWidget(new QLabel(uiText(captions[i][0], captions[i][1])), i, 0);
        fg->addWidget(values[i], i, 1);
    }
    fg->setColumnStretch(1, 1);

    LabelLast = named(QStringLiteral("LabelLast"));
    // The tool windows keep off the answer's result, and off the question
    // and the choices as long as they can.
    markAsFeedback(LabelLast, false);
    for (QLabel* l : {LabelVerb, LabelMother}) markAsQuestion(l);
    for (QLabel* l : rbSolutTxt) markAsQuestion(l);
    cbPersPron = new QComboBox;
    cbPersPron->setObjectName(QStringLiteral("cbPersPron"));
    connect(cbPersPron, &QComboBox::activated, this, [this] { cbPersPronChange(); });
    cbContinue = new QCheckBox(uiText("Wenn &richtig gewusst, automatisch nächstes Verb wählen",
                                      "When known &correctly, take the next verb automatically"));
    cbContinue->setObjectName(QStringLiteral("cbContinue"));
    cbContinue->setChecked(true);
    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text);
        b->setObjectName(QLatin1String(name));
        b->installEventFilter(this);
        return b;
    };
    ButtonNext = button("ButtonNext", uiText("Nächstes V&erb", "Next ve&rb"));
    BitBtnOk = button("BitBtnOk", uiText("(+): Lösung als gewusst markieren", "(+): mark the solution as known"));
    BitBtnNotOk = button("BitBtnNotOk", uiText("(-): Lösung als nicht gewusst markieren", "(-): mark the solution as not known"));
    ButtonRestart = button("ButtonRestart", uiText("Re&set", "Re&set"));
    ButtonHelp = button("ButtonHelp", uiText("H&ilfe", "Hel&p"));
    ButtonBack = button("ButtonBack", uiText("&zurück", "&back"));
    connect(ButtonNext, &QPushButton::clicked, this, &TFormMulti::ButtonNextClick);
    connect(BitBtnOk, &QPushButton::clicked, this, &TFormMulti::BitBtnOkClick);
    connect(BitBtnNotOk, &QPushButton::clicked, this, &TFormMulti::BitBtnNotOkClick);
    connect(ButtonRestart, &QPushButton::clicked, this, &TFormMulti::ButtonRestartClick);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] {
        applicationHelpContext(this, 2011);
    });
    connect(ButtonBack, &QPushButton::clicked, this, [this] {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
        else close();
    });

    buildStatusBar({100, 100, 100, 50});
    statusPanel(0)->setToolTip(uiText("gesamt geprüfte Verben", "totally checked verbs"));
    statusPanel(1)->setToolTip(uiText("richtig gewusste Verben", "correctly known verbs"));
    statusPanel(2)->setToolTip(uiText("nicht richtig gewusste Verben", "not correctly known verbs"));

    auto* top = new QHBoxLayout;
    top->addWidget(ImageCorner1);
    top->addWidget(LabelVerb, 1);
    top->addWidget(ImageCorner2);
    auto* left = new QVBoxLayout;
    left->addLayout(top);
    left->addWidget(LabelMother);
    left->addLayout(choices);
    left->addWidget(form);
    left->addWidget(new QLabel(uiText("Ergebnis der letzten Antwort:", "Result of the last answer:")));
    left->addWidget(LabelLast);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(uiText("Personalpronomen:", "Personal pronoun:")));
    right->addWidget(cbPersPron);
    for (QPushButton* b : {ButtonNext, BitBtnOk, BitBtnNotOk, ButtonRestart}) right->addWidget(b);
    right->addStretch();
    right->addWidget(ButtonHelp);
    right->addWidget(ButtonBack);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(cbContinue);
    layout->addWidget(StatusBar1);

    // Creation.
    fitToMainWindow(1160, 520, 1200);
    m_lastMother = motherLanguage();
    m_lastTraining = trainingLanguage();
    m_lastVerbset = currentVerbset();
    reloadFlag() = true;
    TRegistry reg;
    if (reg.OpenKey(optionKey(), true)) {
        const std::optional<QByteArray> v = reg.readBinary(QStringLiteral("MultiOption"));
        if (!v) reg.WriteBinaryData(QStringLiteral("MultiOption"), storeBytes(1, 1));
        else cbContinue->setChecked(storeNumber(*v, 1) & 1);
        reg.CloseKey();
    }
    installF1Help(this, 2011);
}

TFormMulti::~TFormMulti()
{
    session().MultipleChoiceActive = false;
}

// ---- Activation --------------------------------------------------------------------------------

void TFormMulti::fillPronounBox()
{
    const TLanguage lang = trainingLanguage();
    cbPersPron->clear();
    if (lang != lgLat) cbPersPron->addItem(uiTexts().PronAdd);
    cbPersPron->addItem(uiTexts().PronIgnore);
    if (lang == lgLat) {
        cbPersPron->setCurrentIndex(0);
        return;
    }
    const QString option = persPronOption(lang);
    cbPersPron->setCurrentIndex(option == uiTexts().PronCheck || option == uiTexts().PronAdd ? 0 : 1);
}

void TFormMulti::showCounters()
{
    setStatus(0, uiTexts().Total + QStringLiteral(": ") + QString::number(m_right + m_wrong));
    setStatus(1, uiTexts().Correct + QStringLiteral(": ") + QString::number(m_right));
    setStatus(2, uiTexts().Wrong + QStringLiteral(": ") + QString::number(m_wrong));
}

void TFormMulti::FormActivate(QObject* sender)
{
    if (!beginActivation()) return;
    if (m_firstActivation) {
        m_firstActivation = false;
        for (TLanguage lang : AllLanguages) procLoadSettings(lang);
        procLoadVerbset(session().CardBox, session().Verbs, currentVerbset(), true);
        reloadFlag() = session().Requests.VerbsetChanged[2] = false;
        procSetVerbsetCount();
        const TLanguage lang = trainingLanguage();
        fillPronounBox();
        if (lang >= 0) procInitTables(TLanguage(lang));
        m_motherForm.clear();
        m_rightAnswer.clear();
        m_right = m_wrong = 0;
        m_answered = m_keepLastResult = false;
        showCounters();
        setEnabledControls(checkSettings(true) == 0);
        if (ButtonNext->isEnabled()) ButtonNextClick();
    } else {
        if (reloadFlag() || session().Requests.VerbsetChanged[2]) {
            procLoadVerbset(session().CardBox, session().Verbs, currentVerbset(), true);
            reloadFlag() = session().Requests.VerbsetChanged[2] = false;
        }
        fillPronounBox();
        procRefreshTraining(sender, true);
        if (motherLanguage() != m_lastMother || trainingLanguage() != m_lastTraining || currentVerbset() != m_lastVerbset) {
            m_lastMother = motherLanguage();
            m_lastTraining = trainingLanguage();
            m_lastVerbset = currentVerbset();
            if (ButtonNext->isEnabled()) ButtonNextClick();
        }
    }
    if (ButtonNext->isEnabled()) ButtonNext->setFocus();
}

void TFormMulti::procNextVerb(QObject*)
{
    if (!ButtonNext->isEnabled()) return;
    ButtonNextClick();
    ButtonNext->setFocus();
}

void TFormMulti::focusAfterReload()
{
    if (ButtonNext->isEnabled()) ButtonNext->setFocus();
}

void TFormMulti::setEnabledControls(bool on)
{
    for (QWidget* w : {static_cast<QWidget*>(ButtonNext), static_cast<QWidget*>(BitBtnOk),
                       static_cast<QWidget*>(BitBtnNotOk), static_cast<QWidget*>(ButtonRestart)})
        w->setEnabled(on);
    for (QRadioButton* r : rbSolution) r->setEnabled(on);
    // The main window's next-verb command asks this test's next question
    // while it is the active window; an open training window keeps it for
    // its own question otherwise.
    if (programState().ActiveModule == miMultipleChoice && (on || !trainingWindowOpen())) enableMainAction("NextVerbAll", on);
    if (on) return;
    for (QLabel* l : rbSolutTxt) l->setText(QStringLiteral("-"));
    for (QLabel* l : {LabelVerb, LabelMother, LabelModo, LabelTempo, LabelPersona, LabelMale, LabelPassive, LabelLast})
        l->setText(QStringLiteral("-"));
    m_motherForm.clear();
    m_rightAnswer.clear();
}

void TFormMulti::procRefreshTraining(QObject*, bool showMessages)
{
    procShowTrainingStatus();
    setEnabledControls(checkSettings(showMessages) == 0);
}

bool TFormMulti::canAskQuestion() const { return ButtonNext->isEnabled(); }

// ---- Question ---------------------------------------------------------------------------------

void TFormMulti::ButtonNextClick()
{
    for (QRadioButton* r : rbSolution) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    m_answered = false;
    if (m_keepLastResult) m_keepLastResult = false;
    else setLabel(LabelLast, QStringLiteral("-"));
    const TLanguage m = motherLanguage(), t = trainingLanguage();
    auto fail = [this](const QString& verb) {
        showMessage(MsgType::Error,
                    uiText(QStringLiteral("Konnte Verb '") + verb +
                               QStringLiteral("' nicht konjugieren\rBitte überprüfen Sie das gewählte Verbset (Menu 'Extras', 'Konjugationstraining, Optionen', '") +
                               trainingLanguageName() + QStringLiteral("')."),
                           QStringLiteral("Couldn't conjugate the verb '") + verb +
                               QStringLiteral("'\rPlease check the selected verbset (menu 'Extras', 'Conjugation training, Options', '") +
                               trainingLanguageName() + QStringLiteral("').")),
                    mbOK);
    };
    const int index = funcChooseVerb(session());
    session().Question.VerbIndex[2] = index;
    if (index < 0 || m < 0 || t < 0) {
        // No verb passes the filters: the question area shows nothing to pick.
        setEnabledControls(false);
        ButtonNext->setEnabled(true);
        if (index == -3) showNoAskedCellMessage(true);
        else showMessage(MsgType::Warning, noCommonVerbMessage(true), mbOK);
        return;
    }
    // A cell the verb lacks (a defective verb, a modal verb) is drawn again.
    const QStringList row = verbRowOf(session().Verbs.VerbLists, index);
    const TDrawnForm d = drawAskedForm(true, [&](const TDrawnForm& c) {
        const bool passive = session().TrainingPassive && funcAsksPassive(c.mode, c.tense, row);
        if (!funcConjugateRow(TLanguage(t), row, voiceOf(passive), false, false, true)) return true;
        return formExists(TLanguage(t), c.mode, c.tense, c.person);
    });
    session().Question.Mode[2] = d.mode;
    session().Question.Tense[2] = d.tense;
    m_person = d.person;
    const bool male = funcChooseMale();
    session().Question.Male[2] = male;
    // The question keeps its own voice.
    bool& questionPassive = session().QuestionPassive;
    questionPassive = session().TrainingPassive && funcAsksPassive(d.mode, d.tense, row);
    const QString motherVerb = session().Verbs.VerbLists[m].value(index);
    // A verb without a passive in this row's meaning (folgen beside suivre)
    // gives its active: the cue names the asked form.
    const bool motherLacksPassive = questionPassive && !funcRowHasPassive(TLanguage(m), row);
    if (!funcConjugateRow(TLanguage(m), row, voiceOf(questionPassive && !motherLacksPassive), false, false, male)) {
        fail(motherVerb);
        return;
    }
    LabelVerb->setText(motherVerb);
    // The tense caption comes from the training language's captions.
    procInitTables(TLanguage(t));
    // The cue as Training I shows it: a tense the mother tongue lacks by its
    // nearest one, a form it lacks by the form's name.
    const TCue cue = buildCueTraining1(TLanguage(m), TLanguage(t), d.mode, d.tense, d.person, male, shownInfinitive(TLanguage(m), motherVerb),
                                       motherLacksPassive);
    m_motherForm = cue.text;
    QFont f = LabelMother->font();
    f.setPointSize(cue.formName ? 12 : 14);
    LabelMother->setFont(f);
    setLabel(LabelMother, cue.text, cue.formName ? Blue : Green);
    for (QLabel* l : {LabelModo, LabelPersona, LabelMale}) styleLabel(l, cue.formName, cue.formName ? Blue : Black);
    if (cue.approximation) styleLabel(LabelModo, true, Black);

    const QString trainingVerb = session().Verbs.VerbLists[t].value(index);
    if (!funcConjugateRow(TLanguage(t), row, voiceOf(questionPassive), false, false, male)) {
        fail(trainingVerb);
        return;
    }
    const QString setting = cbPersPron->currentText();
    LabelVerb->setText(LabelVerb->text() + QStringLiteral(" (") + trainingVerb + QLatin1Char(')'));
    LabelModo->setText(modeNames()[d.mode].isEmpty() ? QStringLiteral("-") : modeNames()[d.mode]);
    QString tense = tenseNames()[d.mode][d.tense];
    if (t == lgDut && tense.contains(QLatin1Char('('))) {
        const int open = tense.indexOf(QLatin1Char('('));
        const int close = tense.indexOf(QLatin1Char(')'), open);
        tense = str::trimRight(tense.left(open)) + (close >= 0 ? tense.mid(close + 1) : QString());
    }
    if (compoundFormShown(t, d.mode, d.tense)) tense += QLatin1String(" Comp.");
    LabelTempo->setText(tense);
    if (languageDescription(TLanguage(t)).nonFiniteMood(d.mode))
        LabelPersona->setText(d.person < 3 ? QStringLiteral("Singular") : QStringLiteral("Plural"));
    else
        LabelPersona->setText(personNames()[d.person]);
    LabelMale->setText(male ? uiTexts().Male : uiTexts().Female);
    // A Latin verb without a passive was conjugated in the active.
    const bool passive = questionPassive && !(t == lgLat && lastVerbLacksPassive(lgLat));
    LabelPassive->setText(passive ? uiTexts().Passive : uiTexts().Active);

    std::array<QString, 5> cells;
    if (!buildMultipleChoices(t, d.mode, d.tense, d.person, male, setting, cells)) {
        // Too few different forms: nothing old stays clickable.
        for (QLabel* l : rbSolutTxt) l->setText(QStringLiteral("-"));
        m_rightAnswer.clear();
        LabelVerb->setText(QStringLiteral("-"));
        showMessage(MsgType::Warning,
                    uiText(QStringLiteral("Das Verb '") + trainingVerb +
                               QStringLiteral("' hat zu wenige verschiedene Formen für fünf Antworten.\rBitte wählen Sie das nächste Verb."),
                           QStringLiteral("The verb '") + trainingVerb +
                               QStringLiteral("' has too few different forms for five choices.\rPlease take the next verb.")),
                    mbOK);
        return;
    }
    m_rightAnswer = cells[0];
    const std::array<QString, 5> placed = placeChoices(cells);
    for (int i = 0; i < 5; ++i) rbSolutTxt[i]->setText(placed[i]);
    if (patternWindowShown())
        patternWindow()->procShowPattern(index, d.mode, d.tense, d.person, male);
}

void TFormMulti::pick(int n)
{
    if (LabelVerb->text() == QLatin1String("-") || n < 1 || n > 5) return;
    if (rbSolutTxt[n - 1]->text() == m_rightAnswer) procCountVerb(true, cbContinue->isChecked(), uiTexts().PraiseMulti);
    else procCountVerb(false, false, uiTexts().ConsoleMulti);
}

void TFormMulti::BitBtnOkClick()
{
    if (LabelVerb->text() != QLatin1String("-")) procCountVerb(true, true, uiTexts().PraiseTraining);
}

void TFormMulti::BitBtnNotOkClick()
{
    if (LabelVerb->text() != QLatin1String("-")) procCountVerb(false, true, uiTexts().ConsoleTraining);
}

void TFormMulti::procCountVerb(bool right, bool goNext, const QString& text)
{
    setLabel(LabelLast, text, right ? Green : Red);
    if (!m_answered) {
        m_answered = true;
        (right ? m_right : m_wrong)++;
        showCounters();
    }
    if (goNext) {
        m_keepLastResult = true;
        ButtonNextClick();
        ButtonNext->setFocus();
    }
}

void TFormMulti::ButtonRestartClick()
{
    if (showMessage(MsgType::Confirmation,
                    uiText("Die Übung wird neu gestartet (Zählerstände werden auf Null gesetzt)",
                           "The exercise will be restarted (counters will be set to zero)"),
                    mbOKCancel) == MsgResult::Cancel)
        return;
    m_right = m_wrong = 0;
    showCounters();
}

void TFormMulti::cbPersPronChange()
{
    const TLanguage lang = trainingLanguage();
    if (lang >= 0 && lang != lgLat) {
        TRegistry reg;
        if (reg.OpenKey(optionSubKey(RegistrySubKeys[lang]), false)) {
            const bool add = cbPersPron->currentText() == uiTexts().PronAdd;
            if (reg.ValueExists(QStringLiteral("PersPron")))
                reg.WriteString(QStringLiteral("PersPron"), add ? PersPronStoreWords[1] : PersPronStoreWords[2]);
            reg.CloseKey();
            changeEngineSettings(lang, [this](TEngineSettings& s) { s.persPron = cbPersPron->currentText(); });
        }
    }
    if (ButtonNext->isEnabled()) {
        ButtonNextClick();
        ButtonNext->setFocus();
    }
}

// ---- Keys, closing --------------------------------------------------------------------------------

bool TFormMulti::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        for (int i = 0; i < 5; ++i)
            if (watched == rbSolutTxt[i]) pick(i + 1);
    const bool keyOwner = std::find(rbSolution.begin(), rbSolution.end(), watched) != rbSolution.end() ||
                          watched == ButtonNext || watched == ButtonRestart || watched == ButtonHelp || watched == ButtonBack;
    if (keyOwner && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        const bool plain = !(ke->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
        if (ke->key() == Qt::Key_Escape) ButtonBack->click();
        else if (plain && ke->key() == Qt::Key_Plus) BitBtnOkClick();
        else if (plain && ke->key() == Qt::Key_Minus) BitBtnNotOkClick();
        else return TTrainingWindow::eventFilter(watched, event);
        return true;
    }
    return TTrainingWindow::eventFilter(watched, event);
}

void TFormMulti::closeEvent(QCloseEvent* event)
{
    m_firstActivation = true;
    TRegistry reg;
    if (reg.OpenKey(optionKey(), true)) {
        if (reg.ValueExists(QStringLiteral("MultiOption")))
            reg.WriteBinaryData(QStringLiteral("MultiOption"), storeBytes(cbContinue->isChecked() ? 1 : 0, 1));
        reg.CloseKey();
    }
    unregisterWindow();
    session().MultipleChoiceActive = false;
    if (!trainingWindowOpen()) enableMainAction("NextVerbAll", false);
    QWidget::closeEvent(event);
}

TFormMulti* createFormMulti(TMainServices* main)
{
    auto* window = new TFormMulti;
    showSizedModuleWindow(main, window);
    window->activateAfterShow();
    return window;
}
