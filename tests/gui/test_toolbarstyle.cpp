// The main window's tool bars look exactly as the application's style draws
// them, whatever the bar's size, place in its row, palette or device.
#include "mainwindow/toolbarstyle.h"

#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <gtest/gtest.h>

#include <memory>

// Paints the same tool bar option once with a plain fusion style and twice with TToolBarStyle, and
// expects equal images for every mix of format, palette, place in the row, size, offset, direction
// and widget.
TEST(ToolBarStyle, BackgroundHasTheStylesPixels)
{
    QMainWindow window;
    auto* bar = new QToolBar(&window);
    window.addToolBar(Qt::TopToolBarArea, bar);
    auto* loose = new QToolBar;   // a bar outside a main window
    // The loose bar has no parent to delete it, so this pointer does; the other bar belongs to its
    // window.
    std::unique_ptr<QToolBar> looseOwner(loose);
    std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("fusion")));
    ASSERT_TRUE(plain);
    // One style object serves all combinations, so anything it keeps from one bar and wrongly
    // reuses for another shows up as differing pixels.
    TToolBarStyle style(QStyleFactory::create(QStringLiteral("fusion")));

    QPalette coloured;
    coloured.setColor(QPalette::Window, QColor(30, 120, 200));
    const QPalette palettes[] = {plain->standardPalette(), coloured};
    const QStyleOptionToolBar::ToolBarPosition lines[] = {QStyleOptionToolBar::Beginning, QStyleOptionToolBar::Middle,
                                                          QStyleOptionToolBar::End, QStyleOptionToolBar::OnlyOne};
    const QSize sizes[] = {{8, 37}, {300, 40}, {1500, 37}, {2600, 38}, {5, 20}};
    const QPoint offsets[] = {{0, 0}, {7, 23}};
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const QPalette& palette : palettes) {
            for (QStyleOptionToolBar::ToolBarPosition line : lines) {
                for (const QSize& size : sizes) {
                    for (const QPoint& offset : offsets) {
                        for (bool upright : {false, true}) {
                            for (QToolBar* widget : {bar, loose}) {
                                SCOPED_TRACE(testing::Message() << "format " << format << " line " << line << " size "
                                                                << size.width() << "x" << size.height() << " upright "
                                                                << upright << " in window " << (widget == bar));
                                QStyleOptionToolBar option;
                                // This fills palette, rectangle and state from the widget, so it
                                // has to run before the assignments below, which replace them.
                                option.initFrom(widget);
                                option.palette = palette;
                                // A bar standing upright is as tall as a lying one is wide.
                                option.rect = QRect(QPoint(0, 0), upright ? size.transposed() : size);
                                option.toolBarArea = Qt::TopToolBarArea;
                                option.positionOfLine = line;
                                // Without State_Horizontal the style takes the bar as vertical;
                                // the tool bar area stays the top one in both cases.
                                option.state = upright ? QStyle::State_Enabled : QStyle::State_Enabled | QStyle::State_Horizontal;
                                auto paint = [&](const QStyle& with) {
                                    // The image leaves a margin around the bar, so painting
                                    // outside its rectangle is compared too. A bar of 8x37 gets an
                                    // image of 28x77; at offset (7, 23) it covers columns 7 to 14
                                    // and rows 23 to 59.
                                    QImage image(option.rect.size() + QSize(20, 40), format);
                                    // A new QImage holds uninitialised pixels; without this fill,
                                    // places that neither style paints could differ by chance.
                                    image.fill(QColor(90, 10, 60));
                                    QPainter p(&image);
                                    p.translate(offset);
                                    with.drawControl(QStyle::CE_ToolBar, &option, &p, widget);
                                    return image;
                                };
                                const QImage expected = paint(*plain);
                                // Twice: the second time from what the first kept.
                                EXPECT_TRUE(paint(style) == expected);
                                EXPECT_TRUE(paint(style) == expected);
                            }
                        }
                    }
                }
            }
        }
    }
}
