/*
 * Geometry helpers for mouse drawing: the band direction as an atan angle with a quadrant, its
 * degrees, square snapping, typed end points and the distance test of a row's segment.
 */
#include "core/figure/drawing_rules.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "core/numbers.h"

namespace quiltmark {

BandDirection RubberDirection(double dx, double dy) {
    // No movement (0, 0) falls here and gives -pi/2 in quadrant 3.
    if (dx == 0)
        return dy > 0 ? BandDirection{kHalfPi, 1} : BandDirection{-kHalfPi, 3};
    // atan keeps the angle between -pi/2 and pi/2, and the quadrant carries the signs: dx = -1, dy
    // = 1 gives -pi/4 in quadrant 2, which is 135 degrees.
    const double angle = std::atan(dy / dx);
    if (dx > 0)
        return {angle, dy >= 0 ? 1 : 4};
    return {angle, dy >= 0 ? 2 : 3};
}

double DirectionDegrees(const BandDirection& direction) {
    const double g = std::fabs(direction.angle) * 180 / std::numbers::pi;
    switch (direction.quadrant) {
    case 2: return 180 - g;
    case 3: return 180 + g;
    case 4: return 360 - g;
    default: return g;
    }
}

bool SnapToPoint(PlanePoint candidate, PlanePoint& click, bool snapOn, double radius) {
    // With snapping off the answer is true and the click is left as it is.
    if (!snapOn)
        return true;
    if (click.x - radius < candidate.x && candidate.x < click.x + radius &&
        click.y - radius < candidate.y && candidate.y < click.y + radius) {
        click = candidate;
        return true;
    }
    return false;
}

PlanePoint TypedEndPoint(PlanePoint start, double length, const BandDirection& direction) {
    // The absolute angle gives the side lengths, and the quadrant picks their signs: quadrant 3 at
    // pi/4 with length 2 moves about 1.414 left and 1.414 down.
    const double s = length * std::sin(std::fabs(direction.angle));
    const double c = length * std::cos(std::fabs(direction.angle));
    switch (direction.quadrant) {
    case 2: return {start.x - c, start.y + s};
    case 3: return {start.x - c, start.y - s};
    case 4: return {start.x + c, start.y - s};
    default: return {start.x + c, start.y + s};
    }
}

bool HitTestRow(const FigureRow& row, PlanePoint click, double scale) {
    if (!IsCompleteRow(row))
        return false;
    double x1 = ParseNumber(row[0]).value, y1 = ParseNumber(row[1]).value;
    double x2 = ParseNumber(row[2]).value, y2 = ParseNumber(row[3]).value;
    // Ordering the ends by x lets the box test use x1 up to x2.
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const double ylo = std::min(y1, y2), yhi = std::max(y1, y2);
    const double m = 5 * scale;
    if (!(x1 - m < click.x && click.x < x2 + m && ylo - m < click.y && click.y < yhi + m))
        return false;
    const double dx = x2 - x1, dy = y2 - y1;
    // a is the segment's direction and b the direction from its first end to the click. d·|sin(b −
    // a)| is the click's distance from the line, which is turned into pixels by dividing by scale.
    // A click 3 units above a level segment at scale 1 is 3 pixels away, so it hits.
    const double a = dx > 0 ? std::atan(dy / dx) : (dy > 0 ? kHalfPi : -kHalfPi);
    const double b = click.x != x1 ? std::atan((click.y - y1) / (click.x - x1))
                                   : (click.y > y1 ? kHalfPi : -kHalfPi);
    const double d = std::hypot(click.x - x1, click.y - y1);
    return d * std::fabs(std::sin(b - a)) / scale < 5;
}

}  // namespace quiltmark
