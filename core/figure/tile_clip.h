#pragma once

// Cutting the figure's segments back to the repeat tile, as the canvas does
// before it draws a grid row.

#include <cstddef>
#include <cstdint>

#include "core/figure/figure_model.h"

namespace quiltmark {

struct ClipSegment {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

// A point is inside the tile when 0 <= x <= width and 0 <= y <= height.
bool IsInsideTile(double x, double y, double tileWidth, double tileHeight);

// Puts the left point first, then cuts the segment back to its part inside
// the tile, borders included: each end that lies outside is moved onto the
// border where the segment crosses it. A segment that runs along an edge
// from outside, or leaves through a corner, keeps the part on the edge or up
// to the corner. Returns false, with the segment only reordered, when that
// part is empty or a single point (the segment lies beside the tile or only
// touches it). A segment with both ends inside is only reordered and gives
// true.
bool ClipToTile(ClipSegment& segment, double tileWidth, double tileHeight);

enum class RowClip {
    Untouched,  // a cell is empty, or both ends lie inside: the row is left as it is
    Clipped,    // an end lay outside: the row was cut back and rewritten
    Outside,    // the row lies outside the tile: its cells were emptied
};

// The clipping a grid row gets before it is drawn. A row with an empty cell is
// left alone. Otherwise the cells are read with ParseNumber (a cell that is not
// a number counts as 0); when an end lies outside the tile the segment is cut
// back with ClipToTile and the four cells are rewritten as FormatNumber texts,
// the left point first, or emptied when that fails or when the texts would
// make the start and the end the same point.
RowClip ClipFigureRow(FigureRow& row, double tileWidth, double tileHeight);

// The clipping of a whole redraw: every row from the last one up to the first
// is clipped; a row that lies outside is removed, unless it is the only row,
// which then stays, emptied. Returns the number of rows removed.
std::size_t ClipFigureRows(FigureModel& figure);

}  // namespace quiltmark
