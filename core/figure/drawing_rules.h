#pragma once

// The small rules of drawing with the mouse: the rubber band's direction,
// snapping a click to a segment end, the end point of a typed length, and
// finding the segment under a click in selection mode.

#include "core/figure/figure_model.h"
#include "core/render/viewport.h"

namespace quiltmark {

// The direction of the rubber band from (dx, dy): the angle in radians and
// its quadrant 1..4. Straight up is pi/2 in quadrant 1; straight down (and no
// movement) -pi/2 in quadrant 3.
struct BandDirection {
    double angle = 0;
    int quadrant = 1;
};
BandDirection RubberDirection(double dx, double dy);

// The direction in degrees counter-clockwise from the x axis, 0 up to 360.
double DirectionDegrees(const BandDirection& direction);

// With snapping on: when `candidate` lies within the square of `radius`
// around `click` (strictly inside), `click` becomes the candidate and the
// answer is true. With snapping off it is always true and nothing changes.
bool SnapToPoint(PlanePoint candidate, PlanePoint& click, bool snapOn, double radius);

// The end of a segment of `length` from `start` along the band.
PlanePoint TypedEndPoint(PlanePoint start, double length, const BandDirection& direction);

// True when the click lies within 5 pixels of the line of the row's segment,
// inside the segment's box widened by 5 pixels. False for a row with an
// empty cell.
bool HitTestRow(const FigureRow& row, PlanePoint click, double scale);

}  // namespace quiltmark
