// The main window's stored place brought into the work area at start.
#include "appcore/regwriters.h"

#include <gtest/gtest.h>

TEST(WorkArea, StoredPlacesComeIntoTheWorkArea)
{
    const QMargins frame(4, 28, 4, 4);
    const struct {
        QRect place;      // frame's corner, client size
        QRect area;
        QRect fitted;
    } cases[] = {
        // A window of a 1920 x 1200 screen on a 1280 x 800 work area.
        {{50, 50, 1820, 1100}, {0, 0, 1280, 800}, {0, 0, 1272, 768}},
        // Far outside, and the largest height the store can hold.
        {{5000, 4000, 1000, 600}, {0, 0, 1280, 800}, {272, 168, 1000, 600}},
        {{50, 50, 1180, 32767}, {0, 0, 1280, 800}, {50, 0, 1180, 768}},
        // A work area beside a panel, and one on a second screen.
        {{0, 0, 800, 600}, {60, 30, 1220, 770}, {60, 30, 800, 600}},
        {{100, 100, 800, 600}, {1280, 0, 1920, 1160}, {1280, 100, 800, 600}},
        // A place that fits stays as it is.
        {{50, 50, 1000, 600}, {0, 0, 1280, 800}, {50, 50, 1000, 600}},
    };
    for (const auto& c : cases) {
        const QRect got = funcPlaceInWorkArea(c.place, c.area, frame);
        EXPECT_EQ(got, c.fitted) << c.place.x() << "," << c.place.y() << " " << c.place.width() << "x" << c.place.height();
        const QRect outer = got.adjusted(0, 0, frame.left() + frame.right(), frame.top() + frame.bottom());
        EXPECT_TRUE(c.area.contains(outer)) << c.place.width() << "x" << c.place.height();
    }
}
