#pragma once

// What a pattern's line families draw inside a rectangle of the plane.
// Line k of a family passes through origin + k * (shift along the line,
// offset across it); its dashes start there. The cost grows with what is
// visible, never with the distance of the rectangle from the origin.

#include <cstddef>
#include <string>
#include <vector>

#include "core/pat_library.h"

namespace quiltmark {

struct Rect {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x0 < x1, y0 < y1
};

struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // equal ends: a dot
};

// Setting up one line costs about this many dash list steps.
inline constexpr double kStepsPerLine = 10;

// What one drawing may cost. The defaults keep the largest accepted drawing
// near a second and below about a hundred MB of segments (see the render
// benchmark); real patterns stay far below them.
struct RenderLimits {
    std::size_t maxLinesPerFamily = 100000;  // lines of one family crossing the rectangle
    std::size_t maxSegments = 2000000;       // all segments together (32 bytes each)
    // Steps of the walk along the lines: one per element of a dash list
    // visited, drawn or not (a dash list of one dash and thousands of gaps
    // costs its length in every repeat), and kStepsPerLine per line.
    std::size_t maxSteps = 200000000;
    // The size of one pixel in the plane; above 0, a family whose lines, or
    // whose dash list repeats, lie less than one pixel apart is refused:
    // drawn into pixels it would only be noise.
    double pixelSize = 0;
};

struct RenderResult {
    std::string error;  // empty on success; otherwise nothing is drawn
    std::vector<Segment> segments;
};

// The segments the families draw inside `window`, clipped to it, family by
// family in order; within a family line by line from the lowest line number
// up, along each line in the direction of the family's angle.
//
// Dashes: a positive length is drawn, a negative one is a gap of its absolute
// length, 0 is a dot (a segment with equal ends). The dash list repeats along
// the line in both directions from the line's start point. No dashes gives a
// continuous line, and so does a dash list whose lengths are all 0 (its dots
// would lie infinitely close together). A dash list of gaps only draws
// nothing. A dash that only touches the window at one point is left out; a
// dot on the window's edge is kept. An offset of 0 gives the single line
// through the origin.
//
// Refused, with a message in `error` and no segments: a window that is not
// finite, empty or inverted, or whose width or height is not finite; a family
// with a value that is not finite; a family with more than
// limits.maxLinesPerFamily lines across the window; a family denser than
// limits.pixelSize; more than limits.maxSegments segments in all; more than
// limits.maxSteps steps; a window so far from a family's origin (in lines or
// dash repeats, beyond 2^52) that the line and repeat numbers can no longer be
// counted exactly. The lines and dash repeats are counted before anything is
// drawn, so a drawing that certainly passes a limit is refused before its
// segments are made; one that passes the segment limit only by its last
// partial repeats is refused while drawing.
RenderResult RenderFamilies(const std::vector<LineFamily>& families, const Rect& window,
                            const RenderLimits& limits = {});

// The finest spacing a drawing of the families must tell apart: the
// smallest |offset| that is not 0 and the smallest dash period of a dashed
// family that draws; 0 when there is none. A family is refused as denser
// than the pixels (RenderLimits::pixelSize) when this is below a pixel.
double FinestSpacing(const std::vector<LineFamily>& families);

// The window an image can show without refusing the families as denser than
// its pixels: `window` itself when `pixelSize` (the size of one of its pixels
// in the plane) is at most FinestSpacing; otherwise the window shrunk about
// its lower left corner until that spacing is a little over a pixel.
// `zoom` (when given) receives how many times it was shrunk, 1 when not.
Rect WindowOfVisibleLines(const std::vector<LineFamily>& families, const Rect& window,
                          double pixelSize, double* zoom = nullptr);
// The unit vector of a family's angle in degrees, as the drawing takes it:
// exact for the multiples of 90.
void FamilyDirection(double degrees, double& c, double& s);

// A square window, with its lower left corner at the origin, that shows a few
// repeats of the pattern: its side is 3 times the largest |offset| or dash
// list length of any family, or 1 when all of those are 0.
Rect DefaultWindow(const std::vector<LineFamily>& families);

}  // namespace quiltmark
