#pragma once

// How the figure canvas shows the tile: drawing units per pixel and where the
// tile lies on the canvas. The start view is the one the figure tab opens
// with (the longer tile side over 300 pixels, the tile at the top left, 2 spare pixels); from there
// the view zooms about a pixel, pans by whole pixels and fits the tile with a
// margin. Every rule that is stated in pixels (the axis band, the snap
// square, the selection distance) is measured at the view's scale, so the
// same clicks on the same points give the same rows at any zoom.

#include <cstdint>

#include "core/render/viewport.h"

namespace quiltmark {

class CanvasView {
public:
    CanvasView() = default;
    // The start view of a tile; width and height must be above 0.
    CanvasView(double tileWidth, double tileHeight);

    bool HasTile() const { return tileWidth_ > 0 && tileHeight_ > 0; }
    double scale() const { return scale_; }  // drawing units per pixel
    // The canvas size of the start view (the figure tab's start layout's panel
    // less its bevel).
    int canvasWidth() const { return canvasWidth_; }
    int canvasHeight() const { return canvasHeight_; }
    bool AtStart() const { return zoom_ == 1 && offsetX_ == 0 && offsetY_ == 0; }
    // Against the start view: how many times larger, and how far the tile moved.
    double Zoom() const { return zoom_; }
    double OffsetX() const { return offsetX_; }
    double OffsetY() const { return offsetY_; }

    // A plane point's pixel; at the start view the figure tab's own
    // conversion (the coordinates over the scale rounded half up, y from the
    // bottom row).
    IntPixel WorldToPixel(double x, double y) const;
    // A mouse pixel's plane point (at the start view: x × scale, H − y × scale).
    PlanePoint MouseToPlane(int px, int py) const;

    // Zooms by `factor` (2: twice as large) keeping the point under `pixel`
    // where it is. The zoom stays between 1/64 and 4096 times the start.
    void ZoomAbout(IntPixel pixel, double factor);
    // The zoom factor of a turn of the mouse wheel: 1.25 for each notch up
    // (120), 1 / 1.25 for each notch down, in proportion between notches.
    static double WheelZoomFactor(int wheelDelta);
    void Pan(int dx, int dy);
    // The whole tile in a canvas of width by height pixels, a `margin` share
    // of the canvas free on each side, centred.
    void Fit(int width, int height, double margin);
    // Back to the start view.
    void Reset();

private:
    void SetZoom(double zoom);

    double tileWidth_ = 0, tileHeight_ = 0;
    double startScale_ = 0;
    double zoom_ = 1;
    double scale_ = 0;
    double offsetX_ = 0, offsetY_ = 0;  // pixels the tile moved from its start place
    int canvasWidth_ = 300, canvasHeight_ = 300;
};

}  // namespace quiltmark
