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

RenderResult RenderFamilies(const std::vector<LineFamily>& families, const Rect& window,
                            const RenderLimits& limits = {});

// A window, with its lower left corner at the origin, that shows a few repeats
// of the pattern.
Rect DefaultWindow(const std::vector<LineFamily>& families);

}  // namespace quiltmark
