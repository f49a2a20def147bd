#include "core/render/viewport.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"

namespace quiltmark {

Viewport::Viewport(const Rect& window, int widthPixels, int heightPixels)
    : window_(window), width_(std::max(widthPixels, 0)), height_(std::max(heightPixels, 0)) {
    double w = window.x1 - window.x0;
    double h = window.y1 - window.y0;
    // The largest scale at which the whole window fits; 1 for a window or an
    // image without size.
    scale_ = 1;
    if (w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h) && width_ > 0 && height_ > 0)
        scale_ = std::min(width_ / w, height_ / h);
    // The plane point at the image's lower left corner, so that the window
    // sits in the middle.
    left_ = window.x0 - (width_ / scale_ - w) / 2;
    bottom_ = window.y0 - (height_ / scale_ - h) / 2;
}

PixelPoint Viewport::ToPixel(double x, double y) const {
    return PixelPoint{(x - left_) * scale_, height_ - (y - bottom_) * scale_};
}

Rect Viewport::Visible() const {
    return Rect{left_, bottom_, left_ + width_ / scale_, bottom_ + height_ / scale_};
}

TileViewport::TileViewport(double tileWidth, double tileHeight)
    : scale_(std::max(tileWidth / 300.0, tileHeight / 300.0)), tileHeight_(tileHeight) {
    // Nearest whole pixel, ties to even, plus the 2 spare pixels.
    canvasWidth_ = static_cast<int>(std::nearbyint(tileWidth / scale_)) + 2;
    canvasHeight_ = static_cast<int>(std::nearbyint(tileHeight / scale_)) + 2;
}

namespace {

// A pixel coordinate within reach of the painter: far outside the canvas is
// as good as anywhere outside it.
int ClampPixel(std::int64_t value) {
    constexpr std::int64_t kReach = 1 << 24;
    return static_cast<int>(std::clamp(value, -kReach, kReach));
}

}  // namespace

IntPixel TileViewport::WorldToPixel(double x, double y) const {
    return IntPixel{ClampPixel(RoundHalfUp(x / scale_)),
                    canvasHeight_ - 1 - ClampPixel(RoundHalfUp(y / scale_))};
}

PlanePoint TileViewport::MouseToPlane(int px, int py) const {
    return PlanePoint{px * scale_, tileHeight_ - py * scale_};
}

double PaintedPixels(const std::vector<Segment>& segments, const Viewport& viewport) {
    double total = 0;
    for (const Segment& s : segments)
        total += std::max(1.0, std::hypot(s.x2 - s.x1, s.y2 - s.y1) * viewport.scale());
    return total;
}

void FitSize(const Rect& window, int longSide, int& width, int& height) {
    longSide = std::max(longSide, 1);
    double w = window.x1 - window.x0;
    double h = window.y1 - window.y0;
    width = height = longSide;
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h))
        return;
    if (w >= h)
        height = std::max(1, static_cast<int>(std::lround(longSide * (h / w))));
    else
        width = std::max(1, static_cast<int>(std::lround(longSide * (w / h))));
}

}  // namespace quiltmark
