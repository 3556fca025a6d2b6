// Every form and caption of the conjugation tables readable in full at the
// widths of common screens: nothing is cut with "..." and nothing runs out
// of the window on the right. Text is measured with the widget's own font,
// so the test holds whatever fonts the machine has.
#include "tests/gui/cuttexts.h"
#include "tests/gui/mainwindow_fixture.h"

#include "tables/gui/formkonjugieren.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Runs every pending layout, however loaded the machine is (a layout may
// ask for its parent's in turn).
void settle()
{
    for (int i = 0; i < 8; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// The longest forms a window shows: passive, feminine, pronouns, reflexive
// and multi-word verbs.
struct LongCase {
    TLanguage lang;
    const char* verb;
    bool passive;
    bool masculine;
    bool pronouns;
};

const LongCase LongCases[] = {
    {lgGer, "wiederherstellen", true, false, true},
    {lgGer, "wiederherstellen", false, true, true},
    {lgDut, "terugbetalen", true, false, true},
    {lgEng, "go", false, true, true},
    {lgEng, "understand", true, true, true},
    {lgFra, "se souvenir", false, false, true},
    {lgFra, "reconnaître", true, false, true},
    {lgIta, "riconoscere", true, false, true},
    {lgIta, "pentirsi", false, false, true},
    {lgPor, "hospedar-se", false, false, true},
    {lgPor, "reconhecer", true, false, true},
    {lgSpa, "arrepentirse", false, false, true},
    {lgSpa, "reconocer", true, false, true},
    {lgLat, "interficere", true, false, true},
};

// 800 is the narrowest width the table serves; 980 and 1084 are the first
// widths of a table window on 1280x800 and 1366x768 screens.
const int Widths[] = {800, 980, 1084, 1280, 1920};

class TableGeometryTest : public MainWindowTest {
protected:
    // The main window, wide enough for every table width, in a UI language.
    void startIn(const char* ui)
    {
        setUiLanguage(QLatin1String(ui));
        if (main)
            restart();
        else
            start();
        main->resize(2000, 900);
    }

    TFormKonjugieren* open(TLanguage lang)
    {
        static const char* const names[LanguageCount] = {"MModules_ConjGer", "MModules_ConjDut", "MModules_ConjEng",
                                                         "MModules_ConjFra", "MModules_ConjIta", "MModules_ConjPor",
                                                         "MModules_ConjSpa", "MModules_ConjLat"};
        if (!formKonjugieren(lang)) act(names[lang])->trigger();
        return formKonjugieren(lang);
    }

    static void build(TFormKonjugieren* w, const LongCase& c)
    {
        if (auto* cb = w->findChild<QCheckBox*>(QStringLiteral("CBPassive")); cb && cb->isEnabled()) cb->setChecked(c.passive);
        if (auto* cb = w->findChild<QCheckBox*>(QStringLiteral("CBMaleFemale"))) cb->setChecked(c.masculine);
        if (auto* cb = w->findChild<QCheckBox*>(QStringLiteral("CBShowPersPron"))) cb->setChecked(c.pronouns);
        w->inputEdit()->setText(QString::fromUtf8(c.verb));
        QTest::keyClick(w->inputEdit(), Qt::Key_Return);
    }

    // What the window cuts: each text that does not fit its control, each
    // control that reaches past the right edge of the visible table.
    static QStringList cutTexts(TFormKonjugieren* w)
    {
        QStringList cut;
        auto* scroll = w->findChild<QScrollArea*>();
        QWidget* view = scroll->viewport();
        const int left = view->mapTo(w, QPoint(0, 0)).x(), right = left + view->width();
        if (scroll->horizontalScrollBar()->maximum() > 0) cut << QStringLiteral("the table scrolls sideways");
        for (QWidget* c : scroll->widget()->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(w)) continue;
            if (const QString t = cutText(c); !t.isEmpty()) cut << t;
            const int x = c->mapTo(w, QPoint(0, 0)).x();
            if ((qobject_cast<QListWidget*>(c) || qobject_cast<QLabel*>(c) || qobject_cast<QGroupBox*>(c) ||
                 qobject_cast<QCheckBox*>(c) || qobject_cast<QLineEdit*>(c)) &&
                (x < left || x + c->width() > right))
                cut << QStringLiteral("%1 reaches past the window: %2..%3 in %4..%5")
                           .arg(c->objectName()).arg(x).arg(x + c->width()).arg(left).arg(right);
        }
        return cut;
    }
};

TEST_F(TableGeometryTest, NoFormOrCaptionIsCutAtAnyWidthFrom800)
{
    for (const char* ui : {"DE", "UK"}) {
        startIn(ui);
        for (const LongCase& c : LongCases) {
            SCOPED_TRACE(std::string(ui) + " " + c.verb + (c.passive ? " passive" : ""));
            TFormKonjugieren* w = open(c.lang);
            ASSERT_NE(w, nullptr);
            auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
            ASSERT_NE(sub, nullptr);
            build(w, c);
            ASSERT_EQ(w->listBox(1)->count(), PersonCount);
            for (int width : Widths) {
                SCOPED_TRACE(width);
                sub->resize(width, w->design().normalHeight);
                settle();
                const QStringList cut = cutTexts(w);
                EXPECT_TRUE(cut.isEmpty()) << cut.size() << " cut, first: " << cut.mid(0, 8).join(QStringLiteral("\n")).toStdString();
            }
        }
    }
}

// Narrowing the window rearranges the table rather than cutting it; widening
// it again brings the first arrangement back, without moving anything for a
// width it had before.
TEST_F(TableGeometryTest, TheTableReflowsBackAndForthWithTheWidth)
{
    start();
    main->resize(2000, 900);
    TFormKonjugieren* w = open(lgSpa);
    ASSERT_NE(w, nullptr);
    QWidget* sub = w->parentWidget();
    build(w, {lgSpa, "reconocer", true, false, true});
    auto boxes = [w] {
        std::vector<QRect> r;
        for (QGroupBox* b : w->findChildren<QGroupBox*>()) r.emplace_back(b->mapTo(w, QPoint(0, 0)), b->size());
        return r;
    };
    sub->resize(1920, 600);
    settle();
    const std::vector<QRect> wide = boxes();
    sub->resize(800, 600);
    settle();
    EXPECT_NE(boxes(), wide);
    EXPECT_TRUE(cutTexts(w).isEmpty());
    auto* scroll = w->findChild<QScrollArea*>();
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);   // the narrow table scrolls down
    sub->resize(1920, 600);
    settle();
    EXPECT_EQ(boxes(), wide);
}

// After the longest forms, in whatever arrangement the width brings, the
// input keeps room for the longest infinitive of the shipped verb file.
TEST_F(TableGeometryTest, TheInputKeepsRoomForALongInfinitiveInEveryArrangement)
{
    const QString longest = QStringLiteral("prendre le petit déjeuner");
    start();
    main->resize(2000, 900);
    for (const LongCase& c : LongCases) {
        SCOPED_TRACE(std::string(c.verb) + (c.passive ? " passive" : ""));
        TFormKonjugieren* w = open(c.lang);
        ASSERT_NE(w, nullptr);
        build(w, c);
        for (int width : Widths) {
            SCOPED_TRACE(width);
            w->parentWidget()->resize(width, w->design().normalHeight);
            settle();
            QLineEdit* input = w->inputEdit();
            QStyleOptionFrame opt;
            opt.initFrom(input);
            opt.rect = input->rect();
            opt.lineWidth = input->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, input);
            const int room = input->style()->subElementRect(QStyle::SE_LineEditContents, &opt, input).width() - 4;
            EXPECT_GE(room, QFontMetrics(input->font()).horizontalAdvance(longest));
        }
    }
}

// A long verb may bring another arrangement of the table; the input stays
// where it was, at the window's bottom right, and in view.
TEST_F(TableGeometryTest, TheInputKeepsItsPlaceAfterALongVerb)
{
    for (const char* ui : {"DE", "UK"}) {
        startIn(ui);
        for (const LongCase& c : LongCases) {
            for (int width : Widths) {
                SCOPED_TRACE(std::string(ui) + " " + c.verb + (c.passive ? " passive " : " ") + std::to_string(width));
                TFormKonjugieren* w = open(c.lang);
                ASSERT_NE(w, nullptr);
                QWidget* sub = w->parentWidget();
                sub->resize(width, w->design().normalHeight);
                settle();
                QLineEdit* input = w->inputEdit();
                QWidget* view = w->findChild<QScrollArea*>()->viewport();
                auto place = [&] {
                    const QRect r(input->mapTo(sub, QPoint(0, 0)), input->size());
                    // Measured from the window's bottom right corner.
                    return QRect(r.topLeft() - QPoint(sub->width(), sub->height()), r.size());
                };
                auto inView = [&] { return view->rect().contains(QRect(input->mapTo(view, QPoint(0, 0)), input->size())); };
                w->inputEdit()->setText(QString::fromUtf8(w->design().firstVerb));
                QTest::keyClick(input, Qt::Key_Return);
                settle();
                const QRect before = place();
                EXPECT_TRUE(inView());
                build(w, c);
                settle();
                const QRect after = place();
                EXPECT_TRUE(inView());
                // The input area flows its check boxes and values anew in
                // another width: the input may move a little, never away.
                EXPECT_LE(std::abs(after.right() - before.right()), sub->width() / 10) << before.right() << " -> " << after.right();
                EXPECT_LE(std::abs(after.bottom() - before.bottom()), sub->height() / 10) << before.bottom() << " -> " << after.bottom();
                sub->close();
                settle();
            }
        }
    }
}

} // namespace
