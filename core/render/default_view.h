#pragma once

// The piece of the plane a pattern is first shown in: about 3 by 3 repeats
// of the pattern, so that a user sees at once how it tiles, whatever its
// size. A brick bond repeats with its tile, a figure with its repeat
// rectangle; free lines repeat where the periods of their families meet.

#include <optional>
#include <vector>

#include "core/pat_library.h"
#include "core/render/pattern_geometry.h"

namespace quiltmark {

// Two translations that carry every family of a pattern onto itself, the
// shortest such pair: every repeat of the pattern is a whole combination of
// them. `a` is the shorter; it points to the right (or straight up), and `b`
// makes an angle of at most 90 degrees with it.
struct PatternRepeat {
    double ax = 0, ay = 0;
    double bx = 0, by = 0;
    // True when the families repeat exactly (to the rounding of their
    // numbers); false when they only come back within about a thousandth of
    // the repeat, less than a pixel in the default view, as the near-diagonal
    // families of a figure do.
    bool exact = true;
};

// The repeat of the families, or nothing when they have none that can be
// found in reasonable time: no family that draws, a family with offset 0
// (its lines do not repeat across), only parallel continuous lines, or
// periods that meet only far away (free lines of 10 and 10.0001, say).
// Families with a value that is not finite, or that draw nothing, are left
// out.
std::optional<PatternRepeat> FindPatternRepeat(const std::vector<LineFamily>& families);

// True when the translation (wx, wy) carries the family onto itself within
// `tolerance` (a distance): a whole number of lines across and, along them,
// of dash repeats past the shift of those lines. A family that draws
// nothing is carried by every translation.
bool TranslationCarriesFamily(const LineFamily& family, double wx, double wy, double tolerance);

// The default view: the rectangle around 3 by 3 repeats from the origin,
// widened where needed so that one side is at most 4 times the other; when
// there is no repeat, the square of DefaultWindow (3 times the largest offset
// or dash list length, from the origin).
Rect DefaultView(const std::vector<LineFamily>& families);

// The default view of a figure: 3 by 3 of its tile from the origin, widened
// as DefaultView widens. A tile without area gives the unit square.
Rect DefaultTileView(double tileWidth, double tileHeight);

}  // namespace quiltmark
