/*
 * Builds and fills the dialog that recommends what to practise next. The constructor creates the
 * widgets at fixed places; each show event runs FormActivate, which asks the installed source for
 * a recommendation, fills the labels for one of two layouts and lets fitWidth size the dialog to
 * them. Closing goes through done, which stores the check box before the dialog ends. The source
 * is shared by the whole program and has to be installed before the dialog is shown, otherwise the
 * greeting appears.
 */
#include "guikit/formtip.h"

#include "appcore/common.h"
#include "appcore/regwriters.h"
#include "guikit/htmlhelp.h"
#include "guikit/programlogo.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {

// Built on the first call, so code that installs a source during static initialisation finds it
// ready. It is returned by reference because setTipRecommendationSource assigns through it.
TTipRecommendationSource& recommendationSource()
{
    static TTipRecommendationSource source;
    return source;
}

void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

// The parent owns the label and deletes it. Pictures are labels too, so fitWidth counts them along
// with the texts.
QLabel* makeLabel(QWidget* parent, const QString& name, int x, int y)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->move(x, y);
    return l;
}

// Sets a label's text and fits its width to it.
void setFitted(QLabel* label, const QString& text)
{
    label->setText(text);
    // Outside a layout a label keeps its old size when its text changes; without this, rightEdge
    // would place its neighbours wrongly.
    label->adjustSize();
}

// One pixel past the label's last column: x 24 and width 200 give 224. It is only meaningful once
// the label has been fitted.
int rightEdge(const QLabel* label) { return label->x() + label->width(); }

QPixmap arrowPixmap(int width, int height)
{
    QPixmap pm(width, height);
    // A new pixmap holds undefined pixels, so it is cleared before anything is drawn.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 90, 180), 3));
    const int mid = height / 2;
    // For 28 x 24 the shaft runs from (2,12) to (24,12), and the two barbs go back from its tip to
    // (18,6) and (18,18).
    p.drawLine(2, mid, width - 4, mid);
    p.drawLine(width - 4, mid, width - 10, mid - 6);
    p.drawLine(width - 4, mid, width - 10, mid + 6);
    return pm;
}

// Captions of the mood groups 1..8 by training language (TLanguage order).
// A null entry: the language has no such group.
const char* const ModeCaptions[8][LanguageCount] = {
    {" Indikativ ", " Indicatief ", " Indicative ", " Indicatif ", " Indicativo ", " Indicativo ", " Indicativo ", " Indikativ "},
    {" Konjunktiv ", " - ", " - ", " Subjonctif ", " Congiuntivo ", " Conjuntivo ", " Subjuntivo ", " Konjunktiv "},
    {" Konditional ", " Conditionalis ", " Conditional ", " Conditionnel ", " Condizionale ", " Condicional ", " Condicional ", nullptr},
    {" Partizip ", " Deelwoord ", " Participle ", " Participe ", " Participio ", " Particípio ", " Participio ", " Partizip "},
    {" Gerundium ", " Naamwoord ", " Gerund ", " Gérondif ", " Gerundio ", " Gerúndio ", " Gerundio ", " Gerundium "},
    {" Imperativ ", " Imperatief ", " Imperative ", " Imperatif ", " Imperativo ", " Imperativo ", " Imperativo ", " Imperativ "},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Supinum"},
    {nullptr, nullptr, " Continuous ", nullptr, nullptr, nullptr, nullptr, nullptr},
};

} // namespace

// Returns the replaced source so that the caller can put it back later. An empty function turns
// recommendations off.
TTipRecommendationSource setTipRecommendationSource(TTipRecommendationSource source)
{
    TTipRecommendationSource previous = recommendationSource();
    recommendationSource() = std::move(source);
    return previous;
}

QString tipModeCaption(TLanguage language, int tipMode)
{
    // Groups count from 1 but rows from 0, so both arguments are checked before the table is read.
    // Group 8 with language index 2 gives " Continuous "; group 7 with the same index meets a null
    // entry and gives a null string, which FormActivate tests for.
    if (language < 0 || language >= LanguageCount || tipMode < 1 || tipMode > 8) return QString();
    const char* caption = ModeCaptions[tipMode - 1][language];
    return caption ? QString::fromUtf8(caption) : QString();
}

// Sets up what stays the same at every showing. Label2 to Label6 and Label9 stay without text
// until FormActivate has run.
TFormTip::TFormTip(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormTip"));
    setWindowTitle(uiText("Trainings-Empfehlung", "Training recommendation"));
    setFixedSize(556, 287);

    Image1 = makeLabel(this, QStringLiteral("Image1"), 0, 0);
    Image1->setPixmap(programLogo(32));
    // Hidden explicitly, so it does not appear with the dialog and fitWidth leaves it out.
    Image1->hide();
    setWindowIcon(programIcon());
    installF1Help(this, HelpContextTip);

    Image4 = makeLabel(this, QStringLiteral("Image4"), 20, 16);
    Image4->setPixmap(programLogo(64));
    Image4->adjustSize();

    Label7 = makeLabel(this, QStringLiteral("Label7"), 100, 14);
    QFont big = Label7->font();
    big.setPixelSize(24);
    big.setBold(true);
    Label7->setFont(big);
    setTextColour(Label7, Qt::blue);
    setFitted(Label7, uiText("Herzlich Willkommen zu Flexoro", "Welcome to Flexoro"));

    Label1 = makeLabel(this, QStringLiteral("Label1"), 102, 50);
    setFitted(Label1, uiText("der Konjugationstrainer", "the conjugation trainer"));

    Label2 = makeLabel(this, QStringLiteral("Label2"), 24, 96);
    // Starts on the same spot as Label2; FormActivate moves it behind Label2's text once that
    // width is known.
    Label9 = makeLabel(this, QStringLiteral("Label9"), 24, 96);
    setTextColour(Label9, Qt::blue);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label3 = makeLabel(this, QStringLiteral("Label3"), 40, 120);
    Label4 = makeLabel(this, QStringLiteral("Label4"), 40, 143);
    Label3->setFont(bold);
    Label4->setFont(bold);
    Label5 = makeLabel(this, QStringLiteral("Label5"), 160, 120);
    Label6 = makeLabel(this, QStringLiteral("Label6"), 160, 143);

    Image2 = makeLabel(this, QStringLiteral("Image2"), 40, 190);
    Image2->setPixmap(languageFlag(!uiGerman(), 30, 18));
    Image2->adjustSize();
    Image3 = makeLabel(this, QStringLiteral("Image3"), 76, 186);
    Image3->setPixmap(arrowPixmap(28, 24));
    Image3->adjustSize();
    Label8 = makeLabel(this, QStringLiteral("Label8"), 110, 190);
    // The way to the other language, in that language.
    setFitted(Label8, uiText("switch to English: menu \"Extras\", \"Konjugationstraining, Optionen\", \"Allgemein\"",
                             "auf Deutsch umschalten: Menü \"Extras\", \"Conjugation training, Options\", \"General\""));

    CheckBox1 = new QCheckBox(uiText("Tipp bei jedem Start zeigen", "Show the tip at every start"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->move(24, 252);
    CheckBox1->adjustSize();

    Button1 = new QPushButton(uiText("&ok", "&ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(456, 248, 80, 26);
    Button1->setDefault(true);
    // accept() ends in done(), as Escape and the title bar's close button do by way of reject(),
    // so the button needs no storing of its own.
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

bool TFormTip::funcShowTipOnRestart()
{
    if (const auto stored = procReadTipsAtStart()) m_showTips = *stored;
    return m_showTips;
}

// A dialog that is shown again asks the source again, so FormActivate must undo whatever its other
// branch left behind.
void TFormTip::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TFormTip::FormActivate()
{
    // From here on the check box holds the stored state, and closing may write it back.
    m_activated = true;
    CheckBox1->setChecked(funcShowTipOnRestart());
    // These three belong to the greeting alone; only the branch without a recommendation shows
    // them again.
    Image2->hide();
    Image3->hide();
    Label8->hide();

    TTipRecommendation rec;
    // The first test is needed because calling an empty std::function throws. When the source
    // returns false, rec is not used.
    const bool have = recommendationSource() && recommendationSource()(rec);
    if (have) {
        setFitted(Label2, uiText("Heute habe ich eine Lernempfehlung für ", "Today I would like to recommend some "));
        setFitted(Label9, trainingLanguageName() + QLatin1Char(':'));
        // Works only after both texts are fitted: with Label2 at 24 and 210 wide, Label9 goes to
        // 236.
        Label9->move(rightEdge(Label2) + 2, Label2->y());
        Label2->show();
        Label9->show();

        const TLanguage lang = TrainingLanguage;
        setTextColour(Label3, Qt::blue);
        setTextColour(Label4, Qt::blue);
        const QString worst = tipModeCaption(lang, rec.WorstMode);
        const QString least = tipModeCaption(lang, rec.LeastMode);
        if (!worst.isNull()) setFitted(Label3, worst);
        if (!least.isNull()) setFitted(Label4, least);
        // When one group is both the worst and the least practised, it is named once in Label3 and
        // both reasons stand beside it.
        const bool same = rec.WorstMode == rec.LeastMode;
        Label4->setVisible(!same);

        // Ends in "or" because Label6 on the next row carries the sentence on: an ErrorText of 35
        // reads "there were some errors: 35% or".
        setFitted(Label5, uiText("da gab es noch Fehler: ", "there were some errors: ") + rec.ErrorText +
                              uiText("% oder", "% or"));
        setFitted(Label6, uiText("noch nicht so oft gemacht: ", "not yet done so often: ") + rec.PractiseText);
        Label5->move(rightEdge(Label3) + 10, Label5->y());
        if (same) {
            // Label4 is hidden here, so its width must not push the second reason to the right.
            Label6->move(Label5->x(), Label6->y());
        } else {
            Label6->move(rightEdge(Label4) + 10, Label6->y());
            // Both reasons start at the larger x, so they line up and neither covers its caption:
            // right edges of 140 and 170 give 150 and 180, and both move to 180.
            const int left = std::max(Label5->x(), Label6->x());
            Label5->move(left, Label5->y());
            Label6->move(left, Label6->y());
        }
        Label5->show();
        Label6->show();
    } else {
        Label2->hide();
        Label5->hide();
        Label6->hide();
        Label9->hide();
        // An earlier showing with a recommendation may have left these labels blue and Label4
        // hidden, so colour and visibility are set again in this branch.
        setTextColour(Label3, Qt::black);
        Label3->move(Label3->x(), 120);
        setFitted(Label3, uiText("Dieses Mal habe ich noch keine Lernempfehlung, sondern",
                                 "This time I don't have a training recommendation yet, but"));
        setTextColour(Label4, Qt::black);
        Label4->move(Label4->x(), 143);
        setFitted(Label4, uiText("wünsche Ihnen nur viel Spaß und Erfolg mit dem Programm.",
                                 "only wish you a lot of fun and success with the program."));
        Label3->show();
        Label4->show();
        Image2->show();
        Image3->show();
        Label8->show();
    }
    // Has to come after all texts, positions and visibility are settled, since it measures the
    // labels as they stand.
    fitWidth();
    Button1->setFocus();
}

void TFormTip::fitWidth()
{
    // The dialog grows so that its longest line shows whole (the way to the
    // other UI language is long in either language); the ok button stays at
    // its right edge.
    int right = 0;
    // isHidden looks at the label's own state, not its parent's, so the result also holds while
    // the dialog is not yet on screen.
    for (const QLabel* l : findChildren<QLabel*>())
        if (!l->isHidden()) right = std::max(right, rightEdge(l));
    // Measured afresh from the minimum of 556, so the dialog can shrink again too. A right edge of
    // 640 gives a width of 660; the 80 wide button then starts at 560 and keeps its margin of 20.
    const int w = std::max(556, right + 20);
    setFixedSize(w, height());
    Button1->move(w - 100, Button1->y());
}

void TFormTip::done(int result)
{
    // Stored before the base class hides the dialog and emits its signals, so whoever reacts to
    // those already finds the new value.
    storeShowAtStart();
    QDialog::done(result);
}

void TFormTip::storeShowAtStart()
{
    // A dialog that was never filled still has its box unchecked from creation; storing that would
    // turn the tip off without the user's choice.
    if (!m_activated) return;
    // Only the show-at-start bit changes: the other switches are taken as
    // they are stored now, not from the copy read when the dialog opened.
    if (const auto written = procSaveTipsAtStart(CheckBox1->isChecked())) m_showTips = *written;
}
