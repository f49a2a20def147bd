#pragma once

// A pattern as one repeat: the rectangle over which every family repeats,
// the segments of that rectangle (tiling it draws the pattern, no line
// twice at the seams), and the SVG document that holds them as a <pattern>.

#include <optional>
#include <string>
#include <vector>

#include "core/pat_library.h"
#include "core/render/pattern_geometry.h"

namespace quiltmark {

// A translation is taken as a repeat of a family when it misses the
// family's lines and dash starts by at most this share of its size.
inline constexpr double kRepeatTolerance = 1e-9;

// Line spacings (or whole repeats of the other families) tried before a
// family is said not to repeat on a rectangle.
inline constexpr int kMaxRepeatSteps = 10000;

struct RepeatRectangle {
    std::string error;  // empty when found: then width and height are above 0
    double width = 0, height = 0;
};

// The smallest axis-aligned rectangle, from the origin, over which every
// family repeats: the smallest width W with (W, 0) moving each family onto
// itself, and the smallest such height H. Refused, naming the family: a
// family of one line (offset 0), and one that repeats on no rectangle
// within kMaxRepeatSteps (a bond turned 30 degrees, say).
RepeatRectangle FindRepeatRectangle(const std::vector<LineFamily>& families);

// Empty when each family repeats over the rectangle `width` by `height`;
// otherwise why not, naming the first family that does not.
std::string CheckPatternRepeat(const std::vector<LineFamily>& families, double width, double height);

// The segments the families draw in `tile`, cut back to it so that laying
// copies of the tile side by side draws exactly the pattern: a segment that
// lies along the right or the top edge (or a dot on it) is left to the next
// tile, one along the left or bottom edge is kept. Errors as RenderFamilies.
RenderResult RepeatSegments(const std::vector<LineFamily>& families, const Rect& tile,
                            const RenderLimits& limits = {});

// An SVG document of one tile: `width` by `height` in `units` ("MM" writes
// mm, "INCH" in, anything else user units), a <pattern> with
// patternUnits="userSpaceOnUse" holding the segments (y turned downwards)
// and a rect named "tile" filled with it. Numbers are written in full.
std::string SvgTileDocument(const std::vector<Segment>& segments, const Rect& tile,
                            const std::string& units);

// A pattern's SVG tile, or why there is none ("no SVG tile: ..."): the tile
// of the figure its description names (FigureDescription), checked, else
// FindRepeatRectangle's rectangle; its segments by RepeatSegments; its units
// from the pattern's ;%UNITS= header.
struct SvgTile {
    std::string error;
    std::string document;
};
SvgTile PatternSvgTile(const PatPattern& pattern);

}  // namespace quiltmark
