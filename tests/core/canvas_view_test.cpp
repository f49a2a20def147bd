/*
 * Checks how CanvasView maps between canvas pixels and tile units: at the start it must agree
 * exactly with TileViewport, and zoom, pan, wheel and fit then move that mapping. Zoom and pan are
 * applied in that order in each case, and the expected points depend on it. The 600 by 150 tile is
 * wider than tall, so mixing up x and y shows.
 */
#include "core/figure/canvas_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

using namespace quiltmark;

TEST(CanvasView, TheStartViewIsTheTileViewport) {
    for (auto [w, h] : {std::pair<std::int32_t, std::int32_t>{300, 300}, {600, 150}, {37, 23}, {1000, 700}}) {
        const CanvasView view(w, h);
        const TileViewport tile(w, h);
        EXPECT_TRUE(view.AtStart());
        EXPECT_EQ(view.canvasWidth(), tile.canvasWidth());
        EXPECT_EQ(view.canvasHeight(), tile.canvasHeight());
        for (auto [x, y] : {std::pair{0.0, 0.0}, {w * 0.3, h * 0.8}, {w * 1.0, h * 1.0}, {w * 0.75, 0.0}})
            EXPECT_EQ(view.WorldToPixel(x, y), tile.WorldToPixel(x, y)) << w << "x" << h << " " << x << "," << y;
        // Pixel (301, 3) lies outside the 300 pixel canvas, so mapping must extend past the edge.
        for (auto [px, py] : {std::pair{0, 0}, {17, 250}, {301, 3}})
            EXPECT_EQ(view.MouseToPlane(px, py), tile.MouseToPlane(px, py));
    }
}

TEST(CanvasView, PixelsToUnitsAtSeveralZoomsAndPans) {
    // 600 by 150: 2 units a pixel at the start.
    struct Case {
        double zoom;   // about pixel (0, 0)
        int panX, panY;
        int px, py;
        PlanePoint plane;
    };
    // At the start, pixel (100, 40) is (200, 2 × (75 − 40)) = (200, 70). Zoom 2 about pixel 0
    // halves the scale: (100, 150 − 40) = (100, 110). Pan (30, −20) moves the pixel to (70, 60)
    // before mapping: (70, 150 − 60) = (70, 90).
    const Case cases[] = {
        {1, 0, 0, 100, 40, {200, 70}},
        {2, 0, 0, 100, 40, {100, 110}},
        {0.5, 0, 0, 100, 40, {400, -10}},
        {2, 30, -20, 100, 40, {70, 90}},
        {1, -50, 10, 0, 75, {100, 20}},
    };
    for (const Case& c : cases) {
        CanvasView view(600, 150);
        view.ZoomAbout({0, 0}, c.zoom);
        view.Pan(c.panX, c.panY);
        EXPECT_EQ(view.MouseToPlane(c.px, c.py), c.plane) << c.zoom << " " << c.panX << "," << c.panY;
        EXPECT_DOUBLE_EQ(view.scale(), 2 / c.zoom);
    }
}

// The pan comes first, so the zoom must keep the mouse point fixed on a view that is not at the
// start.
TEST(CanvasView, ZoomKeepsThePointUnderTheMouse) {
    CanvasView view(600, 150);
    view.Pan(7, -3);
    for (double factor : {1.25, 3.0, 0.2}) {
        const IntPixel mouse{113, 29};
        const PlanePoint before = view.MouseToPlane(mouse.x, mouse.y);
        view.ZoomAbout(mouse, factor);
        const PlanePoint after = view.MouseToPlane(mouse.x, mouse.y);
        EXPECT_NEAR(after.x, before.x, 1e-9);
        EXPECT_NEAR(after.y, before.y, 1e-9);
    }
    view.Reset();
    EXPECT_TRUE(view.AtStart());
}

TEST(CanvasView, EachWheelNotchZoomsByAQuarter) {
    // A notch is 120 units and each one multiplies by 1.25, so −360 gives 0.8³ = 0.512 and 0
    // leaves the zoom alone.
    for (auto [delta, factor] : {std::pair{120, 1.25}, {-120, 0.8}, {240, 1.5625}, {-360, 0.512}, {0, 1.0}})
        EXPECT_DOUBLE_EQ(CanvasView::WheelZoomFactor(delta), factor) << delta;
    // A touchpad's half notch: two of them make one notch.
    const double half = CanvasView::WheelZoomFactor(60);
    EXPECT_DOUBLE_EQ(half * half, 1.25);
}

TEST(CanvasView, FitShowsTheWholeTileWithAMargin) {
    CanvasView view(600, 150);
    view.Fit(500, 400, 0.1);
    const IntPixel low = view.WorldToPixel(0, 0);
    const IntPixel high = view.WorldToPixel(600, 150);
    // A margin of 0.1 on a 500 pixel width leaves 50 pixels on each side; one pixel is allowed for
    // rounding.
    EXPECT_GE(low.x, 49);
    EXPECT_LE(high.x, 451);
    // Plane y grows upward while pixel y grows downward, so the top edge has the smaller pixel
    // row.
    EXPECT_LT(high.y, low.y);
    EXPECT_GT(high.y, 40);
    EXPECT_LT(low.y, 360);
    // Centred.
    EXPECT_NEAR(low.x + high.x, 500, 2);
    EXPECT_NEAR(low.y + high.y, 400, 2);
}
