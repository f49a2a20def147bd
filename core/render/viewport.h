#pragma once

// Maps a window of the plane onto an image of whole pixels: uniform scale,
// centred, y upwards in the plane and downwards in the image.

#include "core/render/pattern_geometry.h"

namespace quiltmark {

struct PixelPoint {
    double x = 0, y = 0;
};

class Viewport {
public:
    Viewport(const Rect& window, int widthPixels, int heightPixels);
    PixelPoint ToPixel(double x, double y) const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    Rect window_;
    int width_, height_;
    double scale_, left_, bottom_;
};

// An image size for `window` whose longer side is `longSide` pixels.
void FitSize(const Rect& window, int longSide, int& width, int& height);

}  // namespace quiltmark
