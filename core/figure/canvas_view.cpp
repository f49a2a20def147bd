/*
 * Converts between plane coordinates and canvas pixels for one tile, keeping a zoom relative to
 * the start view's scale and a pixel offset of the tile. The constructor takes the start scale and
 * canvas size from a TileViewport. SetZoom derives scale_ from the zoom. ZoomAbout, Fit and Reset
 * always set the zoom and the offsets together, so both conversions read a matching pair.
 */
#include "core/figure/canvas_view.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"

namespace quiltmark {
namespace {

// A pixel coordinate within reach of the painter: far outside the canvas is
// as good as anywhere outside it.
int ClampPixel(double value) {
    // 2^24 pixels: clamping before the cast keeps a far zoomed coordinate from overflowing int.
    constexpr double kReach = 1 << 24;
    return static_cast<int>(std::clamp(value, -kReach, kReach));
}

}  // namespace

CanvasView::CanvasView(double tileWidth, double tileHeight)
    : tileWidth_(tileWidth), tileHeight_(tileHeight) {
    const TileViewport start(tileWidth, tileHeight);
    startScale_ = start.scale();
    scale_ = startScale_;
    canvasWidth_ = start.canvasWidth();
    canvasHeight_ = start.canvasHeight();
}

IntPixel CanvasView::WorldToPixel(double x, double y) const {
    if (!HasTile())
        return {};
    // The bottom row of the tile: at the start view the canvas's last row.
    const double bottom = std::nearbyint(tileHeight_ / scale_) + 1;
    return IntPixel{ClampPixel(static_cast<double>(RoundHalfUp(x / scale_ + offsetX_))),
                    ClampPixel(bottom - static_cast<double>(RoundHalfUp(y / scale_ - offsetY_)))};
}

PlanePoint CanvasView::MouseToPlane(int px, int py) const {
    return PlanePoint{(px - offsetX_) * scale_, tileHeight_ - (py - offsetY_) * scale_};
}

void CanvasView::SetZoom(double zoom) {
    // The scale follows the clamped zoom: a start scale of 0.5 at zoom 2 gives 0.25 units per
    // pixel.
    zoom_ = std::clamp(zoom, 1.0 / 64, 4096.0);
    scale_ = startScale_ / zoom_;
}

void CanvasView::ZoomAbout(IntPixel pixel, double factor) {
    if (!HasTile() || !(factor > 0))
        return;
    // The plane point is read before zooming; the offsets are then solved so that MouseToPlane of
    // the same pixel returns that point at the new scale.
    const PlanePoint fixed = MouseToPlane(pixel.x, pixel.y);
    SetZoom(zoom_ * factor);
    offsetX_ = pixel.x - fixed.x / scale_;
    offsetY_ = pixel.y - (tileHeight_ - fixed.y) / scale_;
}

double CanvasView::WheelZoomFactor(int wheelDelta) {
    return std::pow(1.25, wheelDelta / 120.0);
}

void CanvasView::Pan(int dx, int dy) {
    offsetX_ += dx;
    offsetY_ += dy;
}

void CanvasView::Fit(int width, int height, double margin) {
    if (!HasTile() || width < 1 || height < 1)
        return;
    // The share of the canvas left between both margins, e.g. 0.8 for a margin of 0.1; the floor
    // of 0.05 keeps a margin of 0.5 or more from giving zero or a negative room.
    const double room = std::max(1.0 - 2 * margin, 0.05);
    // The larger need wins so that both sides fit: a 100 by 50 tile in 400 by 400 with room 0.8
    // needs 100/320 = 0.3125 and 50/320, so 0.3125.
    const double scale = std::max(tileWidth_ / (width * room), tileHeight_ / (height * room));
    SetZoom(startScale_ / scale);
    // The offsets use scale_, not `scale`, because the zoom clamp may have changed it.
    offsetX_ = (width - tileWidth_ / scale_) / 2;
    offsetY_ = (height - tileHeight_ / scale_) / 2;
}

void CanvasView::Reset() {
    SetZoom(1);
    offsetX_ = offsetY_ = 0;
}

}  // namespace quiltmark
