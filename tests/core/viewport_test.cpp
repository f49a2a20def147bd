#include "core/render/viewport.h"

#include <gtest/gtest.h>

namespace quiltmark {
namespace {

// A window of 100 by 50 in a square image: the image shows 25 more above and
// below it, and the window's corners land on the image's sides.
TEST(Viewport, VisibleWidensTheWindowToTheImage) {
    const Viewport wide(Rect{0, 0, 100, 50}, 200, 200);
    const Rect visible = wide.Visible();
    EXPECT_DOUBLE_EQ(visible.x0, 0);
    EXPECT_DOUBLE_EQ(visible.x1, 100);
    EXPECT_DOUBLE_EQ(visible.y0, -25);
    EXPECT_DOUBLE_EQ(visible.y1, 75);
    EXPECT_DOUBLE_EQ(wide.ToPixel(0, -25).y, 200);
    EXPECT_DOUBLE_EQ(wide.ToPixel(100, 75).x, 200);
    EXPECT_DOUBLE_EQ(wide.ToPixel(100, 75).y, 0);

    const Rect same = Viewport(Rect{-5, 10, 15, 20}, 400, 200).Visible();
    EXPECT_DOUBLE_EQ(same.x0, -5);
    EXPECT_DOUBLE_EQ(same.y0, 10);
    EXPECT_DOUBLE_EQ(same.x1, 15);
    EXPECT_DOUBLE_EQ(same.y1, 20);
}

}  // namespace
}  // namespace quiltmark
