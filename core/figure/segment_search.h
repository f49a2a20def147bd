#pragma once

// Turning one segment of the free figure into one line family that draws the
// segment again in every copy of the repeat tile.
//
// Horizontal, vertical and tile-diagonal segments have closed forms. Any other
// slope is searched: the nearest lattice point (a whole number of tile widths
// across, tile heights up) that the segment's line nearly meets, within a
// tolerance that grows along a ladder set by the accuracy level. The direction
// is then corrected so that the line meets that point exactly. A falling
// segment is solved as its mirror image and mirrored back.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/figure/figure_model.h"
#include "core/pat/lattice_repeat.h"

namespace quiltmark {

// The working precision of the search: the widest floating type.
using SearchReal = long double;

enum class SegmentCase {
    Diagonal,    // within about 0.05 degrees of the rising or falling tile diagonal
    Horizontal,  // |direction| up to 0.005 radians
    Vertical,    // straight up or down, or rising steeper than about 1.565 radians
    Rising,      // searched
    Falling,     // searched as its mirror image
};

// The seven values of one line family, in the order they are written.
struct SegmentFamily {
    SegmentCase segmentCase = SegmentCase::Horizontal;
    SearchReal angle = 0;   // degrees, counter-clockwise from the x axis
    SearchReal x = 0;       // origin: the left end of the segment
    SearchReal y = 0;
    SearchReal shift = 0;   // along the lines, from one line's origin to the next
    SearchReal offset = 0;  // across the lines, from one line to the next
    SearchReal dash = 0;    // the segment length
    SearchReal gap = 0;     // dash minus the repeat distance along the line
};

// The accuracy levels are those of kAccuracyLevels (accuracy_levels.h): 0
// "accurate", 1 "middel", 2 "low" search with a tolerance ladder; 3 "exact"
// is the exact level of exact_search.h; -1 (nothing selected) and any other
// value search as level 0.

// Highest number of tile heights tried plus one: 150, 100 or 50 for the
// accuracy levels 0, 1 and 2 (AccuracyLevel::tileLimit).
int AccuracyLimit(int accuracy);

// The tolerances tried in order, in drawing units: the first 6 for level 0,
// 20 for level 1, 35 for level 2 (AccuracyLevel::tolerances).
std::span<const SearchReal> ToleranceLadder(int accuracy);

// A lattice point found by FindRepeat: rise R = i x tile height, reached after
// k tile widths. rise 0 means nothing was found.
struct RepeatHit {
    SearchReal rise = 0;  // a whole number of tile heights, the tile's decimals kept
    std::int64_t runCount = 0;
};

// Looks for the first lattice point (k x W, i x H), i = 1 .. accuracyLimit - 1,
// that lies within `tolerance` (vertically) of the line through (0, baseOffset)
// at `theta` radians. For each i only the truncated start e / t and the run
// counts above it are tried, where t is the line's rise over one tile width.
// A line that does not rise (or a tile that is not positive) finds nothing.
RepeatHit FindRepeat(SearchReal theta, SearchReal tolerance, SearchReal baseOffset,
                     double tileWidth, double tileHeight, int accuracyLimit);

// Where the run counts of each height start. From the truncated e / t a
// line through (0, b), b > 0, never meets a point one run count lower,
// which is where the neighbouring line of a family often meets the lattice
// (a 1 : 2 slope meets it there at every height). Below the base starts
// from the truncated (e - b) / t instead, which includes every candidate.
enum class RepeatStart { AtHeight, BelowBase };
RepeatHit FindRepeat(SearchReal theta, SearchReal tolerance, SearchReal baseOffset,
                     double tileWidth, double tileHeight, int accuracyLimit,
                     RepeatStart start);

// What FindRepeat(theta, tolerance, baseOffset, ...) gives for the first
// tolerance of `ladder`, in order, that finds a lattice point: the same hit,
// found without scanning the heights once for every tolerance.
RepeatHit FindRepeatOnLadder(SearchReal theta, std::span<const SearchReal> ladder,
                             SearchReal baseOffset, double tileWidth, double tileHeight,
                             int accuracyLimit);

// How far a family misses the tile lattice: for every translate of its origin
// by a whole number of tile widths and heights, up to `kRepeatCheckTiles`
// either way, the distance across the lines to the nearest family line and
// the distance along that line to the nearest dash start (a multiple of the
// repeat distance from the line's own origin). The largest of both. The
// repeat distance is dash - gap unless given (for a dash far longer than its
// repeat that difference keeps none of the repeat's digits). A family whose
// offset or repeat distance is not positive misses by infinity.
SearchReal LatticeMiss(const SegmentFamily& family, double tileWidth, double tileHeight,
                       std::optional<SearchReal> repeat = std::nullopt);

// A family repeats its segment when, at every translate LatticeMiss looks at,
// it misses by no more than TileRepeatTolerance allows: 1e-9 of the longer
// tile side plus 1e-12 of the size of the values that give the miss (the
// rounding they carry). A shift taken from
// a lattice point on the wrong line misses by a good part of a repeat.
bool RepeatsInEveryTile(const SegmentFamily& family, double tileWidth, double tileHeight,
                        std::optional<SearchReal> repeat = std::nullopt);

// A tile can be converted only when its width and height are both above 0.
bool IsConvertibleTile(double tileWidth, double tileHeight);

// The line family of the segment (x1, y1) - (x2, y2), or nothing when its
// two ends are the same point (no direction, so no family: not even a row
// of dots), when the search finds no lattice point, when a searched family does not repeat in
// every tile (RepeatsInEveryTile; the closed forms are written as they are),
// when the tile is not convertible, or when a value is not finite (a segment
// too large for the arithmetic). At the exact level each value is read as
// the shortest decimal that reads back as it.
std::optional<SegmentFamily> SolveSegment(double x1, double y1, double x2, double y2,
                                          double tileWidth, double tileHeight,
                                          int accuracy);

// The family as one pattern line: the seven values with ten decimals, joined
// by ", ".
std::string FormatFamily(const SegmentFamily& family);

// One grid row as a pattern line, or nothing when no family exists. Cells
// are read with ParseNumber; a cell that is not a number counts as 0, so an
// empty row has no length and no family (at the exact level a row with an
// empty cell has no family either).
std::optional<std::string> ConvertSegment(const FigureRow& row, double tileWidth,
                                          double tileHeight, int accuracy);

// True when the row's two ends are the same point as the three search levels
// read them (ParseNumber, a cell that is not a number counting as 0).
bool HasNoLength(const FigureRow& row);

}  // namespace quiltmark
