#pragma once

// The exact level of the figure conversion (accuracy index 3, "exact").
//
// The three search levels look for a lattice point near the segment's line
// within a growing tolerance and bend the line onto it. The exact level reads
// the coordinates as the decimal texts they are, so that the segment's
// direction is an exact ratio, and takes the lattice direction (k W, i H),
// k and i whole numbers without common factor, that is parallel to it. When
// that direction would draw more than kExactLineLimit lines across one tile,
// it takes instead the lattice direction within that limit that lies closest
// to the segment's (continued fractions give the candidates), and reports how
// far the pattern's dash then ends from the drawn end. Offset and shift
// follow from k and i in closed form, and every family is checked against
// the tile lattice before it is written.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/figure/accuracy_levels.h"
#include "core/figure/figure_model.h"
#include "core/figure/segment_search.h"
#include "core/text/translatable.h"

namespace quiltmark {

// The exact level's number and selector item are in the table of levels
// (accuracy_levels.h: kExactAccuracy, kExactAccuracyItem).

// The densest family the exact level writes, so that drawing programs do
// not crawl: a family in the direction (k W, i H) has k + i of its lines
// crossing every tile (and repeats after k tiles across and i tiles up). At
// most 500 lines per tile; the families of level 0 have about 190 in the
// middle and up to several thousand.
inline constexpr std::int64_t kExactLineLimit = 500;

// A decimal read exactly: (negative ? -1 : 1) x digits x 10^exponent, with
// digits free of trailing zeros (digits 0 and exponent 0 for zero).
using ExactInteger = __int128;
struct ExactDecimal {
    bool negative = false;
    ExactInteger digits = 0;
    std::int64_t exponent = 0;
    bool operator==(const ExactDecimal&) const = default;
};

// A cell's number as the decimal it is written as, with the syntax of
// ParseNumber ("," or "." as the point, an optional exponent). Nothing when
// ParseNumber would not read it. A text with more significant digits than
// fit is taken as the double ParseNumber reads, written as its shortest
// decimal.
std::optional<ExactDecimal> ReadExactDecimal(std::string_view text);

// A lattice direction (k W, i H) with k, i >= 0 and without common factor.
struct LatticeDirection {
    std::int64_t runCount = 0;   // k, tile widths across
    std::int64_t riseCount = 0;  // i, tile heights up
    bool exact = false;          // parallel to the segment itself
};

// The lattice direction closest to the rising direction (run, rise), both
// >= 0 and not both 0, given as exact whole numbers in drawing units times a
// common scale: the exact one when its k + i is within `lineLimit`, else the
// closer (by angle) of the two directions within the limit that enclose it.
LatticeDirection NearestLatticeDirection(ExactInteger run, ExactInteger rise, double tileWidth,
                                         double tileHeight, std::int64_t lineLimit);

// D = |(k W, i H)|, the distance after which a family in the direction
// (k W, i H) repeats along its lines.
SearchReal RepeatDistance(std::int64_t runCount, std::int64_t riseCount, double tileWidth,
                          double tileHeight);

// The family of a lattice direction through the origin (x, y), with the
// given dash length, for a rising segment (falling: mirror it with
// MirrorFamily). Offset W H / D, shift from whole numbers a, b with
// a i - b k = 1, both in closed form; D = |(k W, i H)| is the repeat distance.
SegmentFamily LatticeFamily(LatticeDirection direction, double x, double y, SearchReal dash,
                            double tileWidth, double tileHeight);

// The conversion of one grid row at the exact level.
struct ExactConversion {
    enum class Outcome {
        Family,     // `family` holds the line family
        EmptyCell,  // a cell of the row is empty: an empty line, nothing to report
        NoFamily,   // a value that is not finite, or a family that failed the
                    // lattice check: reported like a row without solution
        NoLength,   // both ends are the same point: no direction, no family
    };
    Outcome outcome = Outcome::NoFamily;
    SegmentFamily family;
    LatticeDirection direction;
    // The distance between the end of the family's dash and the drawn end;
    // exactly 0 when the direction is exact.
    SearchReal deviation = 0;
};

ExactConversion ConvertSegmentExact(const FigureRow& row, double tileWidth,
                                    double tileHeight);

}  // namespace quiltmark
