#include "statistics/gui/formstatistik2.h"

#include "statistics/store/cardbox.h"
#include "appcore/changes.h"
#include "appcore/optionstore.h"
#include "appcore/regwriters.h"
#include "appcore/routines.h"
#include "appcore/settings.h"
#include "appcore/startup.h"
#include "appcore/trainingstate.h"
#include "statistics/store/statfile.h"
#include "guikit/htmlhelp.h"
#include "guikit/mainservices.h"
#include "guikit/programlogo.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/folderrights.h"
#include "platform/msgbox.h"
#include "platform/textfile.h"
#include "platform/uitext.h"
#include "statistics/core/boxsettings.h"
#include "statistics/core/cardmove.h"
#include "statistics/gui/boxchart.h"
#include "statistics/gui/formshowlist.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QLabel* namedLabel(QWidget* parent, const QString& name, const QString& text = QString())
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QRadioButton* radio(QWidget* parent, const QString& name, const QString& caption, const QString& hint)
{
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(name);
    r->setToolTip(hint);
    return r;
}

QString chartTitle() { return uiText("Verteilung richtig gewusster Verben", "Distribution of correctly known verbs"); }

// The file name of a path, after its last separator.
QString fileNameOf(const QString& path)
{
    const int cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return cut < 0 ? path : path.mid(cut + 1);
}

} // namespace

TFormStatistik2::TFormStatistik2(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormStatistik2"));
    setWindowTitle(uiText("Verben, Karteikasten", "Verbs, card box"));
    setWindowIcon(programIcon());

    // ---- Options: file, language, tools, selection mode, wrong answers.
    auto* GroupBox1 = new QGroupBox(uiText(" Optionen ", " Options "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* fileRow = new QGridLayout;
    fileRow->addWidget(namedLabel(GroupBox1, QStringLiteral("Label1"), uiText("Statistikdatei:", "Statistics file:")), 0, 0);
    auto* PanelFile = new QFrame(GroupBox1);
    PanelFile->setObjectName(QStringLiteral("PanelFile"));
    PanelFile->setFrameShape(QFrame::StyledPanel);
    auto* pf = new QHBoxLayout(PanelFile);
    pf->setContentsMargins(4, 2, 4, 2);
    LabelFile = namedLabel(PanelFile, QStringLiteral("LabelFile"));
    pf->addWidget(LabelFile);
    fileRow->addWidget(PanelFile, 0, 1);
    QLabel* Label2 = namedLabel(GroupBox1, QStringLiteral("Label2"), uiText("Trainings&sprache", "Training &language"));
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    Label2->setBuddy(ComboBox1);
    fileRow->addWidget(Label2, 1, 0);
    fileRow->addWidget(ComboBox1, 1, 1);
    fileRow->addWidget(namedLabel(GroupBox1, QStringLiteral("Label3"), uiText("trainierte Verben:", "trained verbs:")), 2, 0);
    LabelVerbsTrained = namedLabel(GroupBox1, QStringLiteral("LabelVerbsTrained"), QStringLiteral("0"));
    fileRow->addWidget(LabelVerbsTrained, 2, 1);
    fileRow->setColumnStretch(1, 1);

    auto makeButton = [this](QWidget* parent, const QString& name, const QString& caption, const QString& hint) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(name);
        b->setToolTip(hint);
        b->setAutoDefault(false);
        b->installEventFilter(this);
        return b;
    };
    ButtonLoad = makeButton(GroupBox1, QStringLiteral("ButtonLoad"), uiText("&Datei laden/neu", "Load/new &file"),
                            uiText("Andere Statistikdatei anlegen oder bestehende laden",
                                   "Create another statistics file or load an existing one"));
    ButtonList = makeButton(GroupBox1, QStringLiteral("ButtonList"), uiText("&Verbliste zeigen", "Show &verb list"),
                            uiText("Liste der Verben und ihre Zählerstände anzeigen", "Show the verbs and their counters"));
    ButtonDelete = makeButton(GroupBox1, QStringLiteral("ButtonDelete"), uiText("Statistik &löschen", "&Delete statistics"),
                              uiText("Die statistischen Daten für die Trainingssprache werden gelöscht",
                                     "The statistical data of the language shown are deleted"));
    auto* tools = new QHBoxLayout;
    tools->addWidget(ButtonLoad);
    tools->addWidget(ButtonList);
    tools->addWidget(ButtonDelete);

    auto* GroupBox3 = new QGroupBox(uiText(" Verbauswahl ", " Verb selection "), GroupBox1);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    RBChoosePercent = radio(GroupBox3, QStringLiteral("RBChoosePercent"),
                            uiText("Auswahl nach prozentualer Verteilung", "choose by percentage distribution"),
                            uiText("Prozentuale Verteilung (siehe rechte Seite) bei Wahl der Verben berücksichtigen",
                                   "Choose the verbs by the percentage distribution (see right-hand side)"));
    RBChooseBox = radio(GroupBox3, QStringLiteral("RBChooseBox"), uiText("immer aus Box:", "always from box:"),
                        uiText("Verben immer aus der gleichen Box wählen", "Always choose the verbs from the same box"));
    auto* GroupBox5 = new QWidget(GroupBox3);
    GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
    auto* boxRadios = new QHBoxLayout(GroupBox5);
    boxRadios->setContentsMargins(0, 0, 0, 0);
    for (int b = 1; b <= 5; ++b) {
        RBChooseBoxN[b] = radio(GroupBox5, QStringLiteral("RBChooseBox%1").arg(b), QString::number(b),
                                uiText(QStringLiteral("Verben aus Box %1 trainieren").arg(b),
                                       QStringLiteral("Train the verbs of box %1").arg(b)));
        boxRadios->addWidget(RBChooseBoxN[b]);
    }
    RBChooseRandom = radio(GroupBox3, QStringLiteral("RBChooseRandom"),
                           uiText("zufällig (Statistik nicht verwenden)", "at random (statistics not used)"),
                           uiText("Verbauswahl erfolgt zufällig über alle Boxen", "The verbs are chosen at random from all boxes"));
    auto* g3 = new QGridLayout(GroupBox3);
    g3->addWidget(RBChoosePercent, 0, 0, 1, 2);
    g3->addWidget(RBChooseBox, 1, 0);
    g3->addWidget(GroupBox5, 1, 1);
    g3->addWidget(RBChooseRandom, 2, 0, 1, 2);

    auto* GroupBox4 = new QGroupBox(uiText(" Verhalten, wenn Verb falsch ", " When a verb is wrong "), GroupBox1);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    RBWrongBoxBack = radio(GroupBox4, QStringLiteral("RBWrongBoxBack"),
                           uiText("wenn Verb falsch, eine Box zurück", "if wrong, one box back"),
                           uiText("die Eingabe war falsch, das Verb fällt eine Box zurück",
                                  "The answer was wrong: the verb falls back one box"));
    RBWrongCounter = radio(GroupBox4, QStringLiteral("RBWrongCounter"),
                           uiText("wenn Verb falsch, nur Zähler -1", "if wrong, only counter -1"),
                           uiText("die Eingabe war falsch, der Zählerstand wird um eins reduziert",
                                  "The answer was wrong: the counter goes down by one"));
    RBWrongBox1 = radio(GroupBox4, QStringLiteral("RBWrongBox1"),
                        uiText("wenn Verb falsch, sofort nach Box 1", "if wrong, straight back to box 1"),
                        uiText("die Eingabe war falsch, das Verb fällt in Box 1 zurück",
                               "The answer was wrong: the verb falls back into box 1"));
    auto* g4 = new QVBoxLayout(GroupBox4);
    g4->addWidget(RBWrongBoxBack);
    g4->addWidget(RBWrongCounter);
    g4->addWidget(RBWrongBox1);

    auto* g1 = new QVBoxLayout(GroupBox1);
    g1->addLayout(fileRow);
    g1->addLayout(tools);
    g1->addWidget(GroupBox3);
    g1->addWidget(GroupBox4);

    // ---- Limits and factors.
    auto* GroupBox2 = new QGroupBox(uiText(" Karteikasten, Verhalten ", " Card box, behaviour "), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* g2 = new QGridLayout(GroupBox2);
    auto makeEdit = [this](QWidget* parent, const QString& name, const QString& hint) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(name);
        e->setToolTip(hint);
        e->setFixedWidth(56);
        e->setAlignment(Qt::AlignRight);
        e->installEventFilter(this);
        return e;
    };
    int row = 0;
    g2->addWidget(new QLabel(uiText("Welches Verb ist wo (wie oft richtig gewusst):",
                                    "Which verb is where (how often known correctly):"), GroupBox2), row++, 0, 1, 6);
    for (int k = 1; k <= 5; ++k, ++row) {
        g2->addWidget(new QLabel(uiText(QStringLiteral("Bereich Box %1: ").arg(k), QStringLiteral("Range of box %1: ").arg(k)),
                                 GroupBox2), row, 0);
        LabelBox[k] = namedLabel(GroupBox2, QStringLiteral("LabelBox%1").arg(k), QStringLiteral("0"));
        LabelBox[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g2->addWidget(LabelBox[k], row, 1);
        g2->addWidget(new QLabel(uiText("bis", "to"), GroupBox2), row, 2);
        EditLimitBox[k] = makeEdit(GroupBox2, QStringLiteral("EditLimitBox%1").arg(k),
                                   k == 1 ? uiText("Box 1: Standard-Box für neue Verben", "Box 1: the box of new verbs")
                                          : uiText("Verben, die im angegebenen Bereich richtig eingegeben wurden, befinden sich in dieser Box",
                                                   "Verbs answered correctly as often as this range says are in this box"));
        g2->addWidget(EditLimitBox[k], row, 3);
        g2->addWidget(new QLabel(uiText("(Verben: ", "(verbs: "), GroupBox2), row, 4);
        LabelBoxVerbs[k] = namedLabel(GroupBox2, QStringLiteral("LabelBox%1Verbs").arg(k), QStringLiteral("0)"));
        g2->addWidget(LabelBoxVerbs[k], row, 5);
    }
    g2->addWidget(new QLabel(uiText("Von welcher Box wird wie häufig ein Verb gewählt:",
                                    "How often a verb is chosen from each box:"), GroupBox2), row++, 0, 1, 6);
    for (int i = 1; i <= 5; ++i, ++row) {
        g2->addWidget(new QLabel(uiText(QStringLiteral("Häufigkeit Box %1:").arg(i), QStringLiteral("Frequency of box %1:").arg(i)),
                                 GroupBox2), row, 0, 1, 3);
        if (i <= 4) {
            EditPercentBox[i] = makeEdit(GroupBox2, QStringLiteral("EditPercentBox%1").arg(i),
                                         uiText(QStringLiteral("prozentuale Häufigkeit mit der ein Verb aus Box %1 gewählt wird").arg(i),
                                                QStringLiteral("how often, in percent, a verb of box %1 is chosen").arg(i)));
            g2->addWidget(EditPercentBox[i], row, 3);
        } else {
            QLabel* one = namedLabel(GroupBox2, QStringLiteral("Label26"), QStringLiteral("1"));
            one->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g2->addWidget(one, row, 3);
        }
        LabelShare[i] = namedLabel(GroupBox2, i <= 4 ? QStringLiteral("Label2%1").arg(i) : QStringLiteral("Label25"));
        g2->addWidget(LabelShare[i], row, 4, 1, 2);
    }
    QLabel* Label32 = namedLabel(GroupBox2, QStringLiteral("Label32"), QStringLiteral("_____"));
    Label32->setAlignment(Qt::AlignRight);
    g2->addWidget(Label32, row++, 3);
    Label33 = namedLabel(GroupBox2, QStringLiteral("Label33"));
    Label33->setAlignment(Qt::AlignRight);
    g2->addWidget(Label33, row++, 3);
    g2->setColumnStretch(5, 1);
    g2->setRowStretch(row, 1);

    // ---- Chart.
    auto* PanelChart = new QFrame(this);
    PanelChart->setObjectName(QStringLiteral("PanelChart"));
    PanelChart->setAutoFillBackground(true);
    QPalette pal = PanelChart->palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    PanelChart->setPalette(pal);
    Chart1 = new TBoxChart(PanelChart);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setMinimumHeight(220);
    Chart1->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* showList = PopupMenu1->addAction(uiText("Verbliste zeigen", "Show verb list"));
    showList->setObjectName(QStringLiteral("PopUpShowList1"));
    connect(showList, &QAction::triggered, this, &TFormStatistik2::PopUpShowList1Click);
    connect(Chart1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(Chart1->mapToGlobal(p)); });
    auto* pc = new QVBoxLayout(PanelChart);
    pc->setContentsMargins(2, 2, 2, 2);
    pc->addWidget(Chart1);

    // ---- Buttons.
    ButtonOk = makeButton(this, QStringLiteral("ButtonOk"), uiText("&ok", "&ok"), QString());
    ButtonCancel = makeButton(this, QStringLiteral("ButtonCancel"), uiText("a&bbrechen", "&cancel"), QString());
    ButtonHelp = makeButton(this, QStringLiteral("ButtonHelp"), uiText("&Hilfe", "&Help"), QString());
    ButtonDefault = makeButton(this, QStringLiteral("ButtonDefault"), uiText("Standard&werte", "&Defaults"),
                               uiText("Alle Einstellungen werden auf Standardwerte zurück gestellt",
                                      "All settings are set back to their defaults"));
    for (QRadioButton* r : {RBChoosePercent, RBChooseBox, RBChooseRandom, RBWrongBoxBack, RBWrongCounter, RBWrongBox1})
        r->installEventFilter(this);
    for (int b = 1; b <= 5; ++b) RBChooseBoxN[b]->installEventFilter(this);
    ComboBox1->installEventFilter(this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonDefault);
    buttons->addStretch();
    buttons->addWidget(ButtonHelp);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonOk);

    auto* upper = new QHBoxLayout;
    upper->addWidget(GroupBox1, 1);
    upper->addWidget(GroupBox2, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(upper);
    outer->addWidget(PanelChart, 1);
    outer->addLayout(buttons);

    // ---- Signals.
    connect(RBChoosePercent, &QRadioButton::clicked, this, &TFormStatistik2::RBChoosePercentClick);
    connect(RBChooseBox, &QRadioButton::clicked, this, &TFormStatistik2::RBChooseBoxClick);
    connect(RBChooseRandom, &QRadioButton::clicked, this, &TFormStatistik2::RBChooseRandomClick);
    for (QRadioButton* r : {RBWrongBoxBack, RBWrongCounter, RBWrongBox1})
        connect(r, &QRadioButton::clicked, this, &TFormStatistik2::procModified);
    for (int b = 1; b <= 5; ++b) connect(RBChooseBoxN[b], &QRadioButton::clicked, this, &TFormStatistik2::procModified);
    for (int i = 1; i <= 4; ++i)
        connect(EditPercentBox[i], &QLineEdit::textEdited, this, [this, i] { EditPercentBoxChange(i); });
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ButtonLoad, &QPushButton::clicked, this, &TFormStatistik2::ButtonLoadClick);
    connect(ButtonList, &QPushButton::clicked, this, &TFormStatistik2::ButtonListClick);
    connect(ButtonDelete, &QPushButton::clicked, this, &TFormStatistik2::ButtonDeleteClick);
    connect(ButtonOk, &QPushButton::clicked, this, &TFormStatistik2::ButtonOkClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &TFormStatistik2::ButtonCancelClick);
    connect(ButtonHelp, &QPushButton::clicked, this, &TFormStatistik2::ButtonHelpClick);
    connect(ButtonDefault, &QPushButton::clicked, this, &TFormStatistik2::ButtonDefaultClick);
    installF1Help(this, HelpContextCardBox);

    // ---- Creation.
    m_filling = true;
    m_changed = false;
    m_section.language = trainingLanguage();
    procReadOptions(QStringLiteral("statistics"));
    procReadCardBoxOptions(sessionCardBox());
    m_openingLimits = cardBoxSettings().BoxLimits;
    for (int i = 1; i <= 4; ++i) m_openingFactors[i] = cardBoxSettings().BoxFactors[i] & 0xFF;
    fillFileLabel();
    for (const QString& name : languageNames()) ComboBox1->addItem(name);
    ComboBox1->setCurrentIndex(m_section.language);
    for (int k = 1; k <= 5; ++k) EditLimitBox[k]->setText(QString::number(cardBoxSettings().BoxLimits[k]));
    setRangeLabels();
    ComboBox1Change();

    const QSize hint = sizeHint();
    setFixedSize(std::max(760, hint.width()), std::max(655, hint.height()));
}

TFormStatistik2::~TFormStatistik2()
{
    // The verb list may stay open beside the main window; it has its own copy.
    if (m_list) {
        m_list->setParent(parentWidget(), Qt::Window);
        m_list->show();
    }
}

void TFormStatistik2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_filling) FormActivate();
}

void TFormStatistik2::fillFileLabel()
{
    LabelFile->setToolTip(statFilePath());
    LabelFile->setText(fileNameOf(statFilePath()));
}

void TFormStatistik2::setRangeLabels()
{
    LabelBox[1]->setText(QStringLiteral("0"));
    for (int k = 2; k <= 5; ++k) LabelBox[k]->setText(QString::number(cardBoxSettings().BoxLimits[k - 1] + 1));
}

std::array<QString, 6> TFormStatistik2::limitTexts() const
{
    std::array<QString, 6> t;
    for (int k = 1; k <= 5; ++k) t[k] = EditLimitBox[k]->text();
    return t;
}

// ---- Options -----------------------------------------------------------------------

void TFormStatistik2::FormActivate()
{
    if (!m_filling) return;
    QRadioButton* mode = cardBoxSettings().SelectionMode == smSchedule ? RBChoosePercent : cardBoxSettings().SelectionMode == smOneBox ? RBChooseBox : RBChooseRandom;
    mode->setChecked(true);
    if (mode == RBChoosePercent) RBChoosePercentClick();
    else if (mode == RBChooseBox) RBChooseBoxClick();
    else RBChooseRandomClick();
    (cardBoxSettings().WrongAnswerRule == wrOneBoxBack ? RBWrongBoxBack : cardBoxSettings().WrongAnswerRule == wrCounterMinusOne ? RBWrongCounter : RBWrongBox1)
        ->setChecked(true);
    for (int k = 1; k <= 5; ++k) EditLimitBox[k]->setText(QString::number(cardBoxSettings().BoxLimits[k]));
    setRangeLabels();
    for (int i = 1; i <= 4; ++i) EditPercentBox[i]->setText(QString::number(cardBoxSettings().BoxFactors[i]));
    m_inCheck = true;
    funcCalculateLimits();
    funcCalculateFactors();
    m_inCheck = false;
    EditLimitBox[1]->setFocus();
    m_filling = false;
}

void TFormStatistik2::RBChoosePercentClick()
{
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smSchedule; });
    for (int b = 1; b <= 5; ++b) RBChooseBoxN[b]->setEnabled(false);
    for (QRadioButton* r : {RBWrongBoxBack, RBWrongCounter, RBWrongBox1}) r->setEnabled(true);
    procModified();
}

void TFormStatistik2::RBChooseBoxClick()
{
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smOneBox; });
    for (int b = 1; b <= 5; ++b) RBChooseBoxN[b]->setEnabled(true);
    RBChooseBoxN[std::clamp(sessionCardBox().SelectedBox, 1, 5)]->setChecked(true);
    for (QRadioButton* r : {RBWrongBoxBack, RBWrongCounter, RBWrongBox1}) r->setEnabled(true);
    procModified();
}

void TFormStatistik2::RBChooseRandomClick()
{
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smRandom; });
    for (int b = 1; b <= 5; ++b) RBChooseBoxN[b]->setEnabled(false);
    for (QRadioButton* r : {RBWrongBoxBack, RBWrongCounter, RBWrongBox1}) r->setEnabled(false);
    procModified();
}

void TFormStatistik2::procModified()
{
    if (m_filling) return;
    m_changed = true;
    announceChange(TDataChange::CardBox);
}

int TFormStatistik2::funcCheckBox(int Box)
{
    const TLimitCheck r = checkBoxLimit(Box, limitTexts());
    if (r.ok) return r.value;
    const bool nested = m_inCheck;
    m_inCheck = true;   // the message box takes the focus: no second check on the way
    showMessage(MsgType::Warning, limitCheckMessage(Box, r), mbOK);
    EditLimitBox[Box]->selectAll();
    EditLimitBox[Box]->setFocus();
    m_inCheck = nested;
    return -1;
}

bool TFormStatistik2::funcCalculateLimits()
{
    for (int k = 1; k <= 5; ++k)
        if (funcCheckBox(k) < 0) return false;
    return true;
}

bool TFormStatistik2::funcCalculateFactors()
{
    // Checked into a copy; the factors change only when all four are valid.
    std::array<int, 5> factors = cardBoxSettings().BoxFactors;
    for (int i = 1; i <= 4; ++i) {
        if (EditPercentBox[i]->text().isEmpty()) EditPercentBox[i]->setText(QString::number(cardBoxSettings().BoxFactors[i]));
        if (!parseFactor(EditPercentBox[i]->text(), factors[i])) {
            const bool nested = m_inCheck;
            m_inCheck = true;
            showMessage(MsgType::Warning, factorRangeMessage(), mbOK);
            EditPercentBox[i]->selectAll();
            EditPercentBox[i]->setFocus();
            m_inCheck = nested;
            return false;
        }
    }
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.BoxFactors = factors; });
    const TFactorLabels labels = factorLabels(cardBoxSettings().BoxFactors);
    for (int i = 1; i <= 5; ++i) LabelShare[i]->setText(labels.shares[i]);
    Label33->setText(labels.total);
    return true;
}

void TFormStatistik2::EditLimitBoxUpdate(int box)
{
    if (m_filling || m_inCheck) return;
    if (EditLimitBox[box]->text().isEmpty()) {
        EditLimitBox[box]->setText(QString::number(cardBoxSettings().BoxLimits[box]));
        return;
    }
    const int value = funcCheckBox(box);
    if (value < 0 || value == cardBoxSettings().BoxLimits[box]) return;
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.BoxLimits[box] = value; });
    if (box < 5) LabelBox[box + 1]->setText(QString::number(value + 1));
    if (m_sectionRead) showSection();
}

void TFormStatistik2::EditPercentBoxChange(int box)
{
    if (m_filling || m_inCheck || EditPercentBox[box]->text().isEmpty()) return;
    funcCalculateFactors();
}

void TFormStatistik2::EditPercentBoxExit(int box)
{
    if (m_filling || m_inCheck) return;
    if (EditPercentBox[box]->text().isEmpty()) EditPercentBox[box]->setText(QString::number(cardBoxSettings().BoxFactors[box]));
}

void TFormStatistik2::procSaveBoxSettings()
{
    m_changed = false;
    TBoxSettings s;
    s.selectionMode = RBChoosePercent->isChecked() ? smSchedule : RBChooseBox->isChecked() ? smOneBox : smRandom;
    s.selectedBox = sessionCardBox().SelectedBox;
    for (int b = 1; b <= 5; ++b)
        if (RBChooseBoxN[b]->isChecked()) {
            s.selectedBox = b;
            break;
        }
    s.wrongAnswerRule = RBWrongBoxBack->isChecked() ? wrOneBoxBack : RBWrongCounter->isChecked() ? wrCounterMinusOne : wrBackToStart;
    s.limits = cardBoxSettings().BoxLimits;
    for (int k = 1; k <= 5; ++k) s.limits[k] = EditLimitBox[k]->text().toInt();
    s.factors = cardBoxSettings().BoxFactors;
    for (int i = 1; i <= 4; ++i) s.factors[i] = EditPercentBox[i]->text().toInt();
    if (!storeBoxSettings(s)) {
        showMessage(MsgType::Error, boxSettingsStoreError(), mbOK);
        return;
    }
    changeCardBoxSettings([&](TCardBoxSettings& cbs) {
        cbs.SelectionMode = s.selectionMode;
        cbs.WrongAnswerRule = s.wrongAnswerRule;
        cbs.BoxLimits = s.limits;
        cbs.BoxFactors = s.factors;
    });
    sessionCardBox().SelectedBox = s.selectedBox;
}

void TFormStatistik2::ButtonOkClick()
{
    if (!funcCalculateLimits() || !funcCalculateFactors()) return;
    procSaveBoxSettings();
    if (cardBoxSettings().SelectionMode != smRandom) procBuildBoxSchedule(sessionCardBox());
    m_openingLimits = cardBoxSettings().BoxLimits;
    for (int i = 1; i <= 4; ++i) m_openingFactors[i] = cardBoxSettings().BoxFactors[i] & 0xFF;
    m_changed = false;
    QDialog::accept();
}

void TFormStatistik2::ButtonCancelClick() { reject(); }

void TFormStatistik2::reject()
{
    if (FormClose()) QDialog::reject();
}

bool TFormStatistik2::FormClose()
{
    if (!m_changed) {
        for (int k = 1; k <= 5; ++k) m_changed = m_changed || cardBoxSettings().BoxLimits[k] != m_openingLimits[k];
        for (int i = 1; i <= 4; ++i) m_changed = m_changed || cardBoxSettings().BoxFactors[i] != m_openingFactors[i];
    }
    if (m_changed) {
        const MsgResult r = showMessage(MsgType::Confirmation,
                                        uiText("Es wurden Änderungen an den Einstellungen vorgenommen.\r"
                                               "Sollen die Änderungen gespeichert werden?",
                                               "The settings have been changed.\rShall the changes be saved?"),
                                        mbYesNoCancel);
        if (r == MsgResult::Cancel) return false;
        if (r == MsgResult::Yes) {
            if (!funcCalculateLimits() || !funcCalculateFactors()) return false;
            procSaveBoxSettings();
            if (cardBoxSettings().SelectionMode != smRandom) procBuildBoxSchedule(sessionCardBox());
        } else {
            changeCardBoxSettings([&](TCardBoxSettings& cbs) {
                cbs.BoxLimits = m_openingLimits;
                for (int i = 1; i <= 4; ++i) cbs.BoxFactors[i] = m_openingFactors[i];
                cbs.SelectionMode = smUnsaved;
            });
        }
    }
    m_changed = false;
    return true;
}

void TFormStatistik2::ButtonDefaultClick()
{
    if (showMessage(MsgType::Confirmation,
                    uiText("Sollen alle Karteikasten-Standardwerte wieder hergestellt werden?",
                           "Shall all card-box default values be restored?"),
                    mbOKCancel) != MsgResult::OK)
        return;
    m_changed = true;
    changeCardBoxSettings([](TCardBoxSettings& cbs) {
        cbs.BoxLimits = DefaultBoxLimits;
        cbs.BoxFactors = DefaultBoxFactors;
    });
    RBWrongCounter->setChecked(true);
    RBChoosePercent->setChecked(true);
    RBChoosePercentClick();
    if (m_sectionRead) showSection();
    m_filling = true;
    const int rule = cardBoxSettings().WrongAnswerRule;
    // The activation fills the radios with the default rule.
    changeCardBoxSettings([](TCardBoxSettings& cbs) { cbs.WrongAnswerRule = DefaultWrongAnswerRule; });
    FormActivate();
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.WrongAnswerRule = rule; });
}

void TFormStatistik2::ButtonHelpClick()
{
    applicationHelpContext(this, HelpContextCardBox);
}

// Esc cancels from every control; Up, Down and Enter move between the edits.
bool TFormStatistik2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        for (int k = 1; k <= 5; ++k)
            if (watched == EditLimitBox[k]) EditLimitBoxUpdate(k);
        for (int i = 1; i <= 4; ++i)
            if (watched == EditPercentBox[i]) EditPercentBoxExit(i);
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            ButtonCancel->click();
            return true;
        }
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) return editKey(edit, key);
    }
    return QDialog::eventFilter(watched, event);
}

bool TFormStatistik2::editKey(QLineEdit* edit, int key)
{
    // The order of the nine edits: the five limits, then the four factors.
    std::array<QLineEdit*, 9> order{};
    for (int k = 1; k <= 5; ++k) order[k - 1] = EditLimitBox[k];
    for (int i = 1; i <= 4; ++i) order[4 + i] = EditPercentBox[i];
    const int at = int(std::find(order.begin(), order.end(), edit) - order.begin());
    if (at >= 9) return false;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (key != Qt::Key_Up && key != Qt::Key_Down && !enter) return false;
    if (enter && at >= 5 && !funcCalculateFactors()) return true;
    QLineEdit* next = order[(at + (key == Qt::Key_Up ? 8 : 1)) % 9];
    next->setFocus();
    next->selectAll();
    return true;
}

// ---- Statistics-file tools -----------------------------------------------------------

void TFormStatistik2::ComboBox1Change()
{
    const int lang = ComboBox1->currentIndex();
    m_section.language = languageByDisplayName(ComboBox1->currentText());
    m_section.entries = TStatSection{};
    QStringList lines;
    if (!readTextLines(statFilePath(), lines).ok()) {
        showMessage(MsgType::Error,
                    uiText(QStringLiteral("Fehler beim Laden der Statistikdatei:\r%1\r\rBitte überprüfen Sie, ob die angegebene Datei "
                                          "existiert und\rob Sie über ausreichende Benutzerrechte verfügen, sie zu benutzen."),
                           QStringLiteral("Error loading the statistics-file:\r%1\r\rPlease check that the indicated file really "
                                          "exists and\rthat you have sufficient user rights to access the file."))
                        .arg(funcShortenPath(statFilePath())),
                    mbOK);
        LabelFile->setEnabled(false);
        ButtonList->setEnabled(false);
        m_sectionRead = false;
        return;
    }
    m_sectionRead = true;
    LabelFile->setEnabled(true);
    ButtonList->setEnabled(true);
    // Cards a full disk holds back count as trained: they are the file's
    // once a save succeeds.
    m_section.entries = statSectionWithUnsavedCards(statFilePath(), lines, lang >= 0 ? TLanguage(lang) : NoLanguage);
    showSection();
}

// The section read last, by the current limits: counts, chart and list.
void TFormStatistik2::showSection()
{
    LabelVerbsTrained->setText(QString::number(m_section.entries.verbs.size()));
    m_section.boxCounts = countBoxes(m_section.entries.counters, cardBoxSettings().BoxLimits);
    for (int k = 1; k <= 5; ++k) LabelBoxVerbs[k]->setText(QString::number(m_section.boxCounts[k]) + QLatin1Char(')'));
    procShowChart();
    if (m_list) m_list->setEntries(shownLanguageName(m_section.language), m_section.entries);
}

void TFormStatistik2::procShowChart()
{
    QStringList categories;
    QList<int> values;
    int highest = 0;
    for (int k = 1; k <= 5; ++k) {
        values << m_section.boxCounts[k];
        highest = std::max(highest, m_section.boxCounts[k]);
        categories << boxRangeText(k, cardBoxSettings().BoxLimits, QStringLiteral(".."));
    }
    // Whole numbers from 0; all bars 0: the axis runs from 0 to 1. Room
    // above the highest bar for its mark.
    int step = 1;
    for (int k = 0; highest / step > 8; ++k) step = (k % 3 == 1) ? step / 2 * 5 : step * 2;   // 1, 2, 5, 10, 20, 50 ...
    const int top = highest == 0 ? 1 : (highest / step + 1) * step;
    Chart1->setChart(chartTitle(), categories, values, top, step);
}

void TFormStatistik2::ButtonDeleteClick()
{
    const TLanguage language = m_section.language;
    if (showMessage(MsgType::Warning,
                    uiText(QStringLiteral("Achtung: Die statistischen Daten für '%1' werden gelöscht!\r\r"
                                          "Alle %1-Verben gelten danach wieder als '0 mal richtig gewusst'"),
                           QStringLiteral("Attention: The statistical data for '%1' will be deleted!\r\r"
                                          "All %1-verbs are reset to '0 times correctly known'"))
                        .arg(shownLanguageName(language)),
                    mbOKCancel) != MsgResult::OK)
        return;
    m_section.entries = TStatSection{};
    const QString shown = funcShortenPath(statFilePath());
    // Counters of the section a full disk held back are deleted with it; a
    // delete the disk does not take is held in their place and written with
    // the next save that succeeds.
    FileResult why;
    const TSectionDelete r = procDeleteStatistics(statFilePath(), language, &why);
    const QString held =
        uiText("\r\rDie Statistik bleibt in Flexoro gelöscht; die Datei folgt beim nächsten Speichern, das gelingt.",
               "\r\rThe statistics stay deleted in Flexoro; the file follows with the next save that succeeds.");
    if (r == TSectionDelete::ReadFailed) {
        showMessage(MsgType::Error,
                    uiText(QStringLiteral("Fehler beim Öffnen der Statistikdatei:\r%1"), QStringLiteral("Error loading the statistics-file:\r%1"))
                            .arg(shown) +
                        failureReasonPart(why) +
                        (why.error == FileError::NotFound || failureMayBeRights(why)
                             ? uiText("\r\rBitte überprüfen Sie, ob die Datei nicht versehentlich gelöscht wurde und \rob Ihre "
                                      "Benutzerrechte ausreichen die Datei zu verwenden.",
                                      "\r\rPlease check that the file really exists (has not been deleted) and\rthat you have "
                                      "sufficient user-rights to access the file.")
                             : QString()) +
                        held,
                    mbOK);
    }
    if (r == TSectionDelete::WriteFailed) {
        showMessage(MsgType::Error,
                    (why.error == FileError::NotEncodable
                         ? fileErrorText(statFilePath(), why, true)
                         : uiText(QStringLiteral("Fehler beim Speichern der Statistikdatei:\r%1"),
                                  QStringLiteral("Error storing the statistics-file:\r%1"))
                                   .arg(shown) +
                               failureReasonPart(why) + writeRightsAdvice(statFilePath(), why)) +
                        held,
                    mbOK);
    }
    if (language == trainingLanguage()) {
        // The card box in memory follows the file, also while verbs are
        // drawn at random (when the loader does not read the file): the
        // deleted counters must never be written back.
        clearCardBox(sessionCardBox());
        procRecountCardBox(sessionCardBox(), sessionVerbSet());
        funcLoadStatistics(sessionCardBox(), sessionVerbSet(), statFilePath(), trainingLanguage(), false, false);
    }
    // A file that cannot be read has been named once.
    if (r == TSectionDelete::ReadFailed) showSection();
    else ComboBox1Change();
}

void TFormStatistik2::ButtonLoadClick()
{
    const QString title = uiText("Statistikdatei laden / erstellen", "Load / create statistics file");
    const QString filter = uiText("ini-Dateien (*.ini)|*.ini|Flexoro Statistikdatei (flexoro_statistics.ini)|"
                                  "flexoro_statistics.ini|alle Dateien (*.*)|*.*",
                                  "ini files (*.ini)|*.ini|Flexoro statistics file (flexoro_statistics.ini)|"
                                  "flexoro_statistics.ini|all files (*.*)|*.*");
    QString chosen;
    // Tests answer through the chooser; the user may name a file that does
    // not exist yet, which is then offered for creation.
    const FileNameChooser chooser = setFileNameChooser({});
    setFileNameChooser(chooser);
    if (chooser) {
        chosen = chooser(FileDialogKind::Open, title, filter, statFilePath());
    } else {
        const QStringList parts = filter.split(QLatin1Char('|'));
        QStringList qtFilters;
        for (int i = 0; i + 1 < parts.size(); i += 2) qtFilters << parts[i];
        QFileDialog dialog(this, title, QFileInfo(statFilePath()).absolutePath(), qtFilters.join(QStringLiteral(";;")));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.selectFile(statFilePath());
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) chosen = dialog.selectedFiles().first();
    }
    if (chosen.isEmpty() || !procLockFolderOf(chosen)) return;
    procStoreCardBox(sessionCardBox());
    if (!funcLoadStatistics(sessionCardBox(), sessionVerbSet(), chosen, trainingLanguage(), true, true)) return;
    setStatFilePath(chosen);
    procSaveStatFileName();
    fillFileLabel();
    ComboBox1Change();
}

void TFormStatistik2::ButtonListClick()
{
    const bool created = !m_list;
    if (created) m_list = new TFormShowList(this);
    m_list->setEntries(shownLanguageName(m_section.language), m_section.entries);
    if (created) {
        // Over the dialog that opened it, not wherever the platform puts a new window.
        QRect g = m_list->frameGeometry();
        g.moveCenter(frameGeometry().center());
        m_list->move(g.topLeft());
    }
    m_list->show();
    m_list->raise();
}

void TFormStatistik2::PopUpShowList1Click()
{
    if (ButtonList->isEnabled()) {
        ButtonList->click();
        return;
    }
    showMessage(MsgType::Error,
                uiText("Verbliste kann nicht angezeigt werden, da aktuell keine Verbdatei geladen ist.",
                       "Verblist cannot be shown, as currently no verbfile is loaded."),
                mbOK);
}
