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

struct RenderLimits {
    std::size_t maxLinesPerFamily = 100000;  // lines of one family crossing the rectangle
    std::size_t maxSegments = 20000000;      // all segments together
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
// finite, empty or inverted; a family with a value that is not finite; a
// family with more than limits.maxLinesPerFamily lines across the window;
// more than limits.maxSegments segments in all; a window so far from a
// family's origin (in lines or dash repeats, beyond 2^52) that the line and
// repeat numbers can no longer be counted exactly.
RenderResult RenderFamilies(const std::vector<LineFamily>& families, const Rect& window,
                            const RenderLimits& limits = {});

// A square window, with its lower left corner at the origin, that shows a few
// repeats of the pattern: its side is 3 times the largest |offset| or dash
// list length of any family, or 1 when all of those are 0.
Rect DefaultWindow(const std::vector<LineFamily>& families);

}  // namespace quiltmark
