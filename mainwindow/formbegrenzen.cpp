/*
 * Lets the user edit the four training limits as text and stores them in the program settings.
 * Each time the dialog is shown, the fields are filled from the settings, so text left from an
 * earlier showing is replaced. OK checks the fields from top to bottom on a copy of the settings
 * and stores that copy; the dialog closes only when all four were accepted. The fields and buttons
 * send their key presses through one event filter, which makes Enter the same as OK and Escape the
 * same as cancel.
 */
#include "mainwindow/formbegrenzen.h"

#include "appcore/common.h"
#include "appcore/settings.h"
#include "guikit/htmlhelp.h"
#include "guikit/programlogo.h"
#include "platform/msgbox.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The label gets its parent later, when the grid it is added to becomes part of the dialog's
// layout.
QLabel* namedLabel(const QString& name, const QString& text)
{
    auto* l = new QLabel(text);
    l->setObjectName(name);
    return l;
}

} // namespace

TFormBegrenzen::TFormBegrenzen(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormBegrenzen"));
    setWindowTitle(uiText("Training begrenzen", "Limit training"));
    setWindowIcon(programIcon());

    auto makeEdit = [this](const QString& name) {
        auto* e = new QLineEdit(QStringLiteral("0"));
        e->setObjectName(name);
        e->setFixedWidth(56);
        e->setAlignment(Qt::AlignRight);
        // The filter has to sit on each field, as key presses go to the widget with the focus and
        // not to the dialog first.
        e->installEventFilter(this);
        return e;
    };
    Edit1 = makeEdit(QStringLiteral("Edit1"));
    Edit2 = makeEdit(QStringLiteral("Edit2"));
    Edit3 = makeEdit(QStringLiteral("Edit3"));
    Edit4 = makeEdit(QStringLiteral("Edit4"));

    auto* grid = new QGridLayout;
    const QString after = uiText("nach", "stop after");
    grid->addWidget(namedLabel(QStringLiteral("Label1"), after), 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(namedLabel(QStringLiteral("Label2"), uiText("Antworten beenden", "answers")), 0, 2);
    grid->addWidget(namedLabel(QStringLiteral("Label3"), after), 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(namedLabel(QStringLiteral("Label4"), uiText("korrekten Antworten beenden", "correct answers")), 1, 2);
    grid->addWidget(namedLabel(QStringLiteral("Label5"), after), 2, 0);
    grid->addWidget(Edit3, 2, 1);
    grid->addWidget(namedLabel(QStringLiteral("Label6"), uiText("falschen Antworten beenden", "wrong answers")), 2, 2);
    auto* line = new QFrame;
    line->setObjectName(QStringLiteral("Bevel1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 3, 0, 1, 3);
    grid->addWidget(namedLabel(QStringLiteral("Label7"), after), 4, 0);
    grid->addWidget(Edit4, 4, 1);
    grid->addWidget(namedLabel(QStringLiteral("Label8"), uiText("Minuten beenden", "minutes")), 4, 2);
    grid->setColumnStretch(2, 1);

    auto makeButton = [this](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption);
        b->setObjectName(name);
        // In a QDialog push buttons are auto-default unless told otherwise; Enter is left to
        // eventFilter instead.
        b->setAutoDefault(false);
        b->installEventFilter(this);
        return b;
    };
    Button1 = makeButton(QStringLiteral("Button1"), uiText("&ok", "&ok"));
    Button2 = makeButton(QStringLiteral("Button2"), uiText("a&bbrechen", "&cancel"));
    Button3 = makeButton(QStringLiteral("Button3"), uiText("&Hilfe", "&Help"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addStretch();
    buttons->addWidget(Button3);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addSpacing(12);
    layout->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, &TFormBegrenzen::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormBegrenzen::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFormBegrenzen::Button3Click);
    installF1Help(this, HelpContextLimits);

    const QSize hint = sizeHint();
    // The design size is a lower bound: a size hint of 420 x 130 gives a fixed window of 420 x
    // 148, so longer captions in one language are not cut off.
    setFixedSize(std::max(385, hint.width()), std::max(148, hint.height()));
}

void TFormBegrenzen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TFormBegrenzen::FormActivate()
{
    const TTrainingLimits& limits = programSettings().Limits;
    Edit1->setText(QString::number(limits.Answers));
    Edit2->setText(QString::number(limits.Correct));
    Edit3->setText(QString::number(limits.Wrong));
    Edit4->setText(QString::number(limits.Minutes));
}

// Checks and stores the limits in field order. If the third field is refused after 20 and 5 were
// accepted, the settings then hold 20 answers, 5 correct answers, 0 for the wrong answers and the
// old number of minutes.
void TFormBegrenzen::Button1Click()
{
    // Ties each field to the member it fills and its upper bound, so one loop serves all four; the
    // order of the entries decides which bad field is reported first.
    struct Field {
        QLineEdit* edit;
        int TTrainingLimits::*limit;
        int max;
    };
    const Field fields[] = {{Edit1, &TTrainingLimits::Answers, MaxLimitCount},
                            {Edit2, &TTrainingLimits::Correct, MaxLimitCount},
                            {Edit3, &TTrainingLimits::Wrong, MaxLimitCount},
                            {Edit4, &TTrainingLimits::Minutes, MaxLimitMinutes}};
    // Works on a copy: the program sees no change until setProgramSettings is called.
    TSettings settings = programSettings();
    TTrainingLimits& limits = settings.Limits;
    for (const Field& f : fields) {
        // An empty field counts as 0, which means no limit, and shows it.
        if (f.edit->text().isEmpty()) f.edit->setText(QStringLiteral("0"));
        int value = 0;
        if (!parseLimitText(f.edit->text(), f.max, value)) {
            // The refused limit is switched off and the copy stored before the warning appears, so
            // the settings are already up to date while the box is open.
            limits.*f.limit = 0;
            setProgramSettings(settings);
            // The upper bound picks the wording, which needs the two maxima to differ. The numbers
            // in the texts are literals and must be changed along with the constants.
            const QString text = f.max == MaxLimitMinutes
                ? uiText("Bitte nur Zahlen zwischen 0 und 600 angeben.", "Please enter a number between 0 and 600.")
                : uiText("Bitte nur Zahlen zwischen 0 und 1000 angeben.", "Please enter a number between 0 and 1000.");
            showMessage(MsgType::Warning, text, mbOK);
            // The refused text stays in its field, selected, so that typing replaces it.
            f.edit->selectAll();
            f.edit->setFocus();
            return;
        }
        limits.*f.limit = value;
    }
    // The text forms are derived from the accepted numbers, not from what was typed, so both forms
    // agree when they are stored.
    limits.AnswersText = QString::number(limits.Answers);
    limits.CorrectText = QString::number(limits.Correct);
    limits.WrongText = QString::number(limits.Wrong);
    limits.MinutesText = QString::number(limits.Minutes);
    setProgramSettings(settings);
    accept();
}

void TFormBegrenzen::Button2Click() { reject(); }

void TFormBegrenzen::Button3Click()
{
    applicationHelpContext(this, HelpContextLimits);
}

// Returning true ends the handling of the key here, so neither the focused widget nor QDialog acts
// on it a second time. Enter means OK on the buttons too, whichever has the focus.
bool TFormBegrenzen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Button1Click();
            return true;
        }
        if (key == Qt::Key_Escape) {
            Button2Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
