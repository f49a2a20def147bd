#pragma once

// Maps a window of the plane onto an image of whole pixels: uniform scale,
// centred, y upwards in the plane and downwards in the image.

#include <cstdint>
#include <vector>

#include "core/render/pattern_geometry.h"

namespace quiltmark {

struct PixelPoint {
    double x = 0, y = 0;
};

// A whole canvas pixel.
struct IntPixel {
    int x = 0, y = 0;
    friend bool operator==(const IntPixel&, const IntPixel&) = default;
};

// A point of the plane in drawing units.
struct PlanePoint {
    double x = 0, y = 0;
    friend bool operator==(const PlanePoint&, const PlanePoint&) = default;
};

class Viewport {
public:
    Viewport(const Rect& window, int widthPixels, int heightPixels);
    PixelPoint ToPixel(double x, double y) const;
    // The part of the plane the whole image shows: the window, widened on
    // two sides where the image's proportions differ from the window's.
    Rect Visible() const;
    int width() const { return width_; }
    int height() const { return height_; }
    double scale() const { return scale_; }  // pixels per unit of the plane

private:
    Rect window_;
    int width_, height_;
    double scale_, left_, bottom_;
};

// The figure canvas: a repeat tile of whole drawing units shown at a fixed
// scale, its longer side over 300 pixels, with 2 spare pixels on each axis.
// Pixel (0, 0) is the top left corner; drawing units grow upwards.
class TileViewport {
public:
    TileViewport() = default;
    // Width and height must be above 0.
    TileViewport(double tileWidth, double tileHeight);

    double scale() const { return scale_; }  // drawing units per pixel
    int canvasWidth() const { return canvasWidth_; }
    int canvasHeight() const { return canvasHeight_; }

    // A plane point's pixel: the coordinates over the scale rounded with
    // RoundHalfUp, y counted from the canvas's bottom row.
    IntPixel WorldToPixel(double x, double y) const;
    // A mouse pixel's plane point. It has no minus-one term, so a point
    // clicked at pixel row p is drawn on row p + 1: both are used as they are.
    PlanePoint MouseToPlane(int px, int py) const;

private:
    double scale_ = 0;
    double tileHeight_ = 0;
    int canvasWidth_ = 0;
    int canvasHeight_ = 0;
};

// The pixels painted when the segments are drawn into the image: each
// segment's length in pixels, at least one (a dot). Painting costs grow with
// this, and it is known before a single pixel is painted.
double PaintedPixels(const std::vector<Segment>& segments, const Viewport& viewport);

// An image size for `window` whose longer side is `longSide` pixels.
void FitSize(const Rect& window, int longSide, int& width, int& height);

}  // namespace quiltmark
