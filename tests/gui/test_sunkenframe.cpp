// The status panels' frames drawn in strips look exactly like the shaded
// rectangles of the toolkit, for panels of any size and any palette.
#include "mainwindow/mainwindow_status.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>
#include <gtest/gtest.h>

// Each rectangle is painted once by qDrawShadeRect and once by drawSunkenFrame on equal gray
// images, which must then match pixel for pixel.
TEST(SunkenFrame, SamePixelsAsTheShadedRectangle)
{
    QPalette coloured;
    // Strongly different dark and light colours make a swapped edge or corner pixel show.
    coloured.setColor(QPalette::Dark, QColor(10, 200, 30));
    coloured.setColor(QPalette::Light, QColor(240, 20, 120));
    // 1x1 and 2x2 leave no interior inside a one-pixel frame.
    const QRect rects[] = {{0, 0, 4, 4},     {1, 1, 5, 7},     {3, 2, 7, 5},      {0, 1, 158, 20},
                           {160, 1, 108, 23}, {2, 3, 48, 31},  {5, 5, 1, 1},      {4, 4, 3, 9},
                           {6, 2, 2, 2},     {0, 0, 300, 40},  {0, 0, 5, 5},      {2, 2, 6, 5}, {1, 3, 5, 6}};
    for (const QPalette& palette : {QPalette(), coloured}) {
        for (const QRect& r : rects) {
            SCOPED_TRACE(testing::Message() << r.x() << "," << r.y() << " " << r.width() << "x" << r.height());
            QImage expected(320, 50, QImage::Format_ARGB32_Premultiplied), drawn(expected.size(), expected.format());
            // The same background everywhere also exposes paint outside the rectangle.
            expected.fill(Qt::gray);
            drawn.fill(Qt::gray);
            {
                // The block ends the painter before the image is compared.
                QPainter p(&expected);
                // Sunken, line width 1, no fill brush: the interior stays gray.
                qDrawShadeRect(&p, r, palette, true, 1);
            }
            {
                QPainter p(&drawn);
                drawSunkenFrame(&p, r, palette);
            }
            EXPECT_TRUE(drawn == expected);
        }
    }
}
