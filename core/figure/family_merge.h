#pragma once

// The exact level's segments of one direction written as the fewest line
// families that draw the same points.
//
// At the exact level every segment runs along a lattice direction (k W, i H)
// and its family draws it again at every translate by whole tile widths and
// heights. A drawn figure often holds several segments on one line of such a
// family (the edges of a square grid drawn one by one, the bed joints of a
// bond drawn brick by brick), or segments that a translation finer than the
// tile carries onto each other (the second course of a running bond is the
// first moved by half a tile). Written one family per segment, a drawing
// program hatches the same line several times over.
//
// Here the segments of one direction are taken together. On every line they
// lie on, the parts they draw (overlapping or touching parts joined) form a
// pattern that repeats along the line. Lines whose patterns are the same up
// to a move along the line form a class; the translations that carry the
// class onto itself form a lattice containing the tile's. Each set of lines
// that lattice carries onto each other is one family: its lines and dash
// repeats are that lattice, and its dash list holds the parts on one line
// within one repeat, with the gaps between them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/figure/exact_search.h"

namespace quiltmark {

// One segment as its exact-level family draws it: from (x, y) along the
// lattice direction (k W, i H), or (k W, -i H) when it falls (straight down
// when k is 0), for `length` drawing units.
struct LatticeSegment {
    LatticeDirection direction;
    bool falling = false;
    SearchReal x = 0;
    SearchReal y = 0;
    SearchReal length = 0;
};

// One family of the merged pattern.
struct MergedFamily {
    // The segments it draws: indexes into the merged list, ascending.
    std::vector<std::size_t> members;
    // False when the family draws one segment alone, as that segment's own
    // family does: the caller writes the segment's own line, byte for byte.
    bool merged = false;
    SearchReal angle = 0;  // degrees
    SearchReal x = 0;      // origin: the start of a dash
    SearchReal y = 0;
    SearchReal shift = 0;
    SearchReal offset = 0;
    // Positive drawn, negative a gap; empty for a continuous line.
    std::vector<SearchReal> dashes;
};

// The fewest families, in the order of their first segment, that draw what
// the segments' own families draw together in a tile of the given size.
// Segments whose direction is not a lattice direction (k, i both 0) or
// whose values are not finite are each left in a family of their own.
std::vector<MergedFamily> MergeLatticeSegments(const std::vector<LatticeSegment>& segments,
                                               double tileWidth, double tileHeight);

// The family as one pattern line: angle, origin, shift, offset and the dash
// list, each with ten decimals, joined by ", ".
std::string FormatMergedFamily(const MergedFamily& family);

}  // namespace quiltmark
