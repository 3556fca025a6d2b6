#include "mainwindow/formabout.h"

#include "appcore/common.h"
#include "guikit/htmlhelp.h"
#include "guikit/programlogo.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

} // namespace

// The year is part of the literal and is not taken from the clock, so it changes only by an edit
// here.
QString TFormAbout::copyrightText()
{
    return QStringLiteral("Copyright \u00A9 2026 Flexoro developers");
}

// Names the same two libraries as section 5 of termsText(); a change of library needs both places,
// each in both languages.
QString TFormAbout::creditText()
{
    return uiText("Oberfläche: Qt 6 (LGPLv3) \u2013 JPEG-Bilder: libjpeg, Software der Independent JPEG Group",
                  "User interface: Qt 6 (LGPLv3) \u2013 JPEG images: libjpeg, software of the Independent JPEG Group");
}

QString TFormAbout::termsText()
{
    // Two arguments, German then English, each joined by the compiler from adjacent literals. The
    // only comma between literals is the one that separates the languages; another one would start
    // a third argument. Lines break only at a \n, so a literal that ends inside a sentence needs
    // its trailing space, and the text field wraps the rest. Sections 2 and 5 state facts about
    // the program (network use, linked libraries) and have to follow the code.
    return uiText(
        "NUTZUNGSBEDINGUNGEN\n"
        "\n"
        "1. Kostenlos\n"
        "Flexoro ist kostenlos. Sie dürfen das Programm privat, in der Schule, an der Hochschule "
        "und in Sprachkursen benutzen und es unverändert und unentgeltlich an andere weitergeben.\n"
        "\n"
        "2. Online-Funktionen und Benutzerkonto\n"
        "Flexoro braucht kein Benutzerkonto und keine Internetverbindung. Die einzige Online-Funktion "
        "ist der Menüpunkt \"Flexoro - Homepage\" im Menü \"Hilfe\": Er öffnet die Homepage in Ihrem "
        "Internet-Browser. Das Programm selbst sendet keine Daten; Ihre Verbdateien, Statistiken und "
        "Einstellungen bleiben auf Ihrem Rechner.\n"
        "\n"
        "3. Freiwillig mitmachen\n"
        "Wenn Ihnen Flexoro gefällt, können Sie freiwillig zum Programm beitragen: Melden Sie falsch "
        "konjugierte Verben, schlagen Sie Verben, Übersetzungen oder Beispielsätze vor oder helfen Sie "
        "bei den Hilfeseiten. Hinweise nehmen wir über die Homepage gern entgegen. Ein Beitrag ist "
        "keine Bedingung für die Nutzung.\n"
        "\n"
        "4. Haftungsausschluss\n"
        "Flexoro wird ohne jede Gewährleistung bereitgestellt, so wie es ist. Die Verbformen werden "
        "nach Regeln und Mustern gebildet und sind sorgfältig geprüft, können aber Fehler enthalten. "
        "Prüfen Sie wichtige Formen (etwa für Prüfungen) zusätzlich in einer Grammatik oder einem "
        "Wörterbuch. Die Entwickler haften nicht für Schäden, die aus der Nutzung des Programms "
        "entstehen, soweit das Gesetz dies zulässt.\n"
        "\n"
        "5. Verwendete Software\n"
        "Flexoro verwendet die Qt-Bibliotheken (Qt 6, \u00A9 The Qt Company Ltd. und andere) unter den "
        "Bedingungen der GNU Lesser General Public License Version 3 (LGPLv3). Qt ist dynamisch "
        "gebunden; Sie dürfen die Qt-Bibliotheken durch eigene, veränderte Fassungen ersetzen. Den "
        "Lizenztext finden Sie unter https://www.gnu.org/licenses/lgpl-3.0.html, den Quelltext von Qt "
        "unter https://download.qt.io/ und in den Quellpaketen Ihrer Linux-Distribution.\n"
        "\n"
        "Für JPEG-Bilder verwendet Flexoro die Bibliothek libjpeg (libjpeg-turbo). "
        "\"This software is based in part on the work of the Independent JPEG Group.\" "
        "(Diese Software beruht teilweise auf der Arbeit der Independent JPEG Group.)\n",

        "TERMS OF USE\n"
        "\n"
        "1. Free of charge\n"
        "Flexoro is free. You may use it at home, at school, at university and in language courses, "
        "and you may pass it on to others unchanged and free of charge.\n"
        "\n"
        "2. Online functions and user account\n"
        "Flexoro needs neither a user account nor an internet connection. Its only online function "
        "is the item \"Flexoro - Homepage\" in the \"Help\" menu, which opens the home page in your "
        "web browser. The program itself sends no data; your verb files, statistics and settings "
        "stay on your computer.\n"
        "\n"
        "3. Taking part voluntarily\n"
        "If you like Flexoro, you are welcome to contribute: report verbs that are conjugated wrongly, "
        "suggest verbs, translations or example sentences, or help with the help pages. We gladly "
        "receive your notes through the home page. Contributing is never a condition for using the "
        "program.\n"
        "\n"
        "4. Disclaimer\n"
        "Flexoro is provided as it is, without any warranty. The verb forms are built by rules and "
        "patterns and have been checked with care, but they may contain mistakes. Check important "
        "forms (for an exam, say) in a grammar or a dictionary as well. As far as the law allows, the "
        "developers are not liable for any damage arising from the use of the program.\n"
        "\n"
        "5. Software used\n"
        "Flexoro uses the Qt libraries (Qt 6, \u00A9 The Qt Company Ltd. and others) under the terms of "
        "the GNU Lesser General Public License version 3 (LGPLv3). Qt is linked dynamically; you may "
        "replace the Qt libraries with modified versions of your own. The licence text is at "
        "https://www.gnu.org/licenses/lgpl-3.0.html, the source code of Qt at https://download.qt.io/ "
        "and in the source packages of your Linux distribution.\n"
        "\n"
        "For JPEG images Flexoro uses the libjpeg library (libjpeg-turbo). "
        "This software is based in part on the work of the Independent JPEG Group.\n");
}

// The widgets are created without a parent; the layouts hand them over, those in panelLayout to
// the panel and the others to the dialog, which then deletes them. Label1 stays empty here,
// because FormActivate() fills it.
TFormAbout::TFormAbout(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAbout"));
    setWindowTitle(uiText("Info zu Flexoro", "About Flexoro"));
    setWindowIcon(programIcon());

    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* image = new QLabel;
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(programLogo(48));
    Label1 = new QLabel;
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    // Scales the label's own font, so the heading follows the user's font setting: 10 pt becomes
    // 15 pt.
    bold.setPointSizeF(bold.pointSizeF() * 1.5);
    Label1->setFont(bold);
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->addWidget(image);
    panelLayout->addWidget(Label1, 1);

    auto* label2 = new QLabel(uiText("Flexoro - der Konjugationstrainer", "Flexoro - the conjugation trainer"));
    label2->setObjectName(QStringLiteral("Label2"));
    auto* label3 = new QLabel(copyrightText());
    label3->setObjectName(QStringLiteral("Label3"));
    auto* label10 = new QLabel(creditText());
    label10->setObjectName(QStringLiteral("Label10"));
    label10->setWordWrap(true);

    // Plain text, so the addresses in the terms are not clickable and markup would appear
    // literally.
    Memo1 = new QPlainTextEdit(termsText());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setTabChangesFocus(true);
    // The filter is active before Button1 exists; that works because eventFilter() touches Button1
    // only at an Escape key press.
    Memo1->installEventFilter(this);

    Button3 = new QPushButton(uiText("&Information", "&Information"));
    Button3->setObjectName(QStringLiteral("Button3"));
    // Push buttons in a dialog are auto-default unless told otherwise. With this off for both,
    // neither becomes the dialog's default button by taking the focus, so the dialog does not pass
    // Return on to it.
    Button3->setAutoDefault(false);
    Button1 = new QPushButton(uiText("&ok", "&ok"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    Button1->installEventFilter(this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button3);
    buttons->addStretch();
    buttons->addWidget(Button1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(label2);
    layout->addWidget(label3);
    layout->addWidget(label10);
    // The only stretch in this column: the text field takes the height the other rows leave, and
    // shrinks when the wrapped credits need more lines.
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, &TFormAbout::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TFormAbout::Button3Click);
    // The same help context as in Button3Click(); change both together so that they stay on one
    // topic.
    installF1Help(this, HelpContextAbout);
    // The user cannot resize the dialog, so longer terms are reached by scrolling and do not
    // enlarge it.
    setFixedSize(536, 533);
}

// Does not ask whether the event is spontaneous, so a show event from the window system also puts
// the focus back on Button3.
void TFormAbout::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TFormAbout::FormActivate()
{
    Label1->setText(QStringLiteral("Flexoro v.") + VersionText);
    Button3->setFocus();
}

// Hides the dialog and ends a running exec() with Accepted. Escape in the text field or on this
// button arrives here too, through click().
void TFormAbout::Button1Click() { accept(); }

void TFormAbout::Button3Click()
{
    applicationHelpContext(this, HelpContextAbout);
}

// Sees only the events of Memo1 and Button1, the two objects it is installed on. With the focus on
// Button3, Escape takes QDialog's own route, reject().
bool TFormAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Button1->click();
        // Consumes the key; otherwise it would go on to the widget and could reach the dialog as a
        // second request to close.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
