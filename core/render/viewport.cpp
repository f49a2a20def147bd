#include "core/render/viewport.h"

#include <algorithm>
#include <cmath>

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
