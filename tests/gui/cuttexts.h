/*
 * Finds texts wider than the space their widgets leave for them, and buttons that lie on top of
 * each other. cutTexts walks the descendants of a window and hands each to cutText, which picks a
 * branch by widget class, asks the widget's style for the room left for text and compares that
 * with the text's advance in pixels. A text that just fills its room passes. Geometry is read as
 * it stands and nothing is changed, so the layouts must have run before a call.
 */
#pragma once
// What a window cuts of its texts, measured with each widget's own font, so
// that a check holds whatever fonts the machine has: list rows, labels,
// group-box titles, check-box and radio-button captions, read-only fields
// and combo-box items wider than the room their widget gives them.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>

inline QString withoutMnemonic(QString text)
{
    // The doubled ampersand is parked as \x01 first, or the removal of single ones would take it
    // too: "Save && &Quit" becomes "Save \x01 &Quit", then "Save \x01 Quit", then "Save & Quit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// The text of one widget that does not fit it, or an empty string.
inline QString cutText(QWidget* c)
{
    const QString name = c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName();
    const QFontMetrics fm(c->font());
    if (auto* list = qobject_cast<QListWidget*>(c)) {
        // Item views indent text by the focus frame margin plus one pixel on both sides; a metric
        // of 2 gives 2 * (2 + 1) = 6.
        const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        QStringList cut;
        for (int i = 0; i < list->count(); ++i) {
            const QString text = list->item(i)->text();
            // With horizontal scrolling a row can be wider than the viewport, so only the part
            // inside it counts as room.
            const QRect row = list->visualItemRect(list->item(i)) & list->viewport()->rect();
            if (fm.horizontalAdvance(text) + margin > row.width())
                cut << QStringLiteral("%1 row %2 \"%3\": %4 px in %5").arg(name).arg(i).arg(text).arg(fm.horizontalAdvance(text) + margin).arg(row.width());
        }
        return cut.join(QLatin1Char('\n'));
    }
    if (auto* label = qobject_cast<QLabel*>(c)) {
        // Wrapped text may continue on the next line, and the advance of rich text would count its
        // markup.
        if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText) return {};
        const QString text = withoutMnemonic(label->text());
        const int room = label->contentsRect().width() - 2 * label->margin();
        if (fm.horizontalAdvance(text) > room) return QStringLiteral("label \"%1\": %2 px in %3").arg(text).arg(fm.horizontalAdvance(text)).arg(room);
        return {};
    }
    if (auto* box = qobject_cast<QGroupBox*>(c)) {
        if (box->title().isEmpty()) return {};
        // The group box's own initStyleOption is protected, so the option is filled by hand; the
        // check box must be included because it takes room from the title.
        QStyleOptionGroupBox opt;
        opt.initFrom(box);
        opt.text = box->title();
        opt.lineWidth = 1;
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        if (box->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        opt.textAlignment = box->alignment();
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
        const int need = fm.horizontalAdvance(withoutMnemonic(box->title()).trimmed());
        // Two failures count: a title rectangle that leaves the box, and one narrower than the
        // text.
        if (!box->rect().contains(title) || need > title.width())
            return QStringLiteral("box \"%1\": title %2 px at %3..%4 in a box of %5 px")
                .arg(box->title()).arg(need).arg(title.left()).arg(title.right()).arg(box->width());
        return {};
    }
    if (qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c)) {
        auto* button = static_cast<QAbstractButton*>(c);
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.rect = button->rect();
        opt.text = button->text();
        opt.icon = button->icon();
        opt.iconSize = button->iconSize();
        const bool check = qobject_cast<QCheckBox*>(c);
        const QRect contents = button->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, button);
        const QString text = withoutMnemonic(button->text());
        // An icon takes its width and a gap of 4 from the caption's room, so a 16 px icon costs
        // 20.
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        if (fm.horizontalAdvance(text) + icon > contents.width())
            return QStringLiteral("%1 \"%2\": %3 px in %4").arg(name, text).arg(fm.horizontalAdvance(text) + icon).arg(contents.width());
        return {};
    }
    // An editable field fails this condition and ends at the last return, unmeasured.
    if (auto* edit = qobject_cast<QLineEdit*>(c); edit && edit->isReadOnly()) {
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        opt.rect = edit->rect();
        // initFrom leaves the line width unset, though the style may subtract it from the
        // contents.
        opt.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit);
        // QLineEdit keeps two pixels free on each side of its text.
        const int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit).width() - 4;
        if (fm.horizontalAdvance(edit->text()) > room)
            return QStringLiteral("%1 \"%2\": %3 px in %4").arg(name, edit->text()).arg(fm.horizontalAdvance(edit->text())).arg(room);
        return {};
    }
    if (auto* combo = qobject_cast<QComboBox*>(c); combo && !combo->isEditable()) {
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.rect = combo->rect();
        opt.editable = false;
        opt.frame = combo->hasFrame();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
        QStringList cut;
        // All items are measured, as each can become the current one.
        for (int i = 0; i < combo->count(); ++i)
            if (fm.horizontalAdvance(combo->itemText(i)) > field.width())
                cut << QStringLiteral("%1 item \"%2\": %3 px in %4").arg(name, combo->itemText(i)).arg(fm.horizontalAdvance(combo->itemText(i))).arg(field.width());
        return cut.join(QLatin1Char('\n'));
    }
    return {};
}

// Every cut text below root, among the widgets visible in it.
inline QStringList cutTexts(QWidget* root)
{
    QStringList cut;
    // isVisibleTo ignores whether root itself is shown, but skips widgets hidden within it, such
    // as those on a tab page not in front. One entry can hold several lines, from a list or combo
    // box.
    for (QWidget* c : root->findChildren<QWidget*>())
        if (c->isVisibleTo(root))
            if (const QString t = cutText(c); !t.isEmpty()) cut << t;
    return cut;
}

// Check boxes and radio buttons below root that overlap one another.
inline QStringList overlappingButtons(QWidget* root)
{
    QStringList overlaps;
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(root) && (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))) buttons << b;
    for (int i = 0; i < buttons.size(); ++i)
        for (int j = i + 1; j < buttons.size(); ++j) {
            // Positions are relative to the parent, so buttons from different parents are mapped
            // to root before comparison. Neighbours that merely touch pass: x 0 to 9 does not
            // intersect a button starting at 10.
            const QRect a(buttons[i]->mapTo(root, QPoint(0, 0)), buttons[i]->size());
            const QRect b(buttons[j]->mapTo(root, QPoint(0, 0)), buttons[j]->size());
            if (a.intersects(b)) overlaps << buttons[i]->objectName() + QStringLiteral(" / ") + buttons[j]->objectName();
        }
    return overlaps;
}
