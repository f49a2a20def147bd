#include "core/figure/tile_clip.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/numbers.h"

namespace quiltmark {
bool IsInsideTile(double x, double y, double tileWidth, double tileHeight) {
    return 0 <= x && x <= tileWidth && 0 <= y && y <= tileHeight;
}

namespace {

// The border rules: each end that lies outside is moved onto the edge it
// crosses, where it crosses strictly between the corners. They leave out
// segments that run along an edge from outside or cross exactly at a corner.
bool ClipByBorderRules(ClipSegment& s, double tileWidth, double tileHeight) {
    const double width = tileWidth;
    const double height = tileHeight;
    if (s.x1 > s.x2) {
        std::swap(s.x1, s.x2);
        std::swap(s.y1, s.y2);
    }
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    double a;
    if (dx > 0)
        a = std::atan(dy / dx);
    else
        a = dy > 0 ? kHalfPi : -kHalfPi;

    const bool startOutside = !IsInsideTile(s.x1, s.y1, tileWidth, tileHeight);
    const bool endOutside = !IsInsideTile(s.x2, s.y2, tileWidth, tileHeight);

    bool startFixed = false;
    if (startOutside) {
        // Above the tile and falling: onto the top edge.
        if (s.y1 > height && a < 0) {
            if (a == -kHalfPi) {
                s.y1 = height;
                startFixed = true;
            } else {
                const double x = s.x1 - (s.y1 - height) / SafeTan(a);
                if (0 < x && x < width) {
                    s.x1 = x;
                    s.y1 = height;
                    startFixed = true;
                }
            }
        }
        // Left of the tile: onto the left edge.
        if (!startFixed && s.x1 < 0) {
            const double y = s.y1 + SafeTan(a) * -s.x1;
            if (0 < y && y < height) {
                s.x1 = 0;
                s.y1 = y;
                startFixed = true;
            }
        }
        // Below the tile and rising: onto the bottom edge.
        if (!startFixed && s.y1 < 0 && a > 0) {
            if (a == kHalfPi) {
                s.y1 = 0;
                startFixed = true;
            } else {
                const double x = s.x1 + -s.y1 / SafeTan(a);
                if (0 < x && x < width) {
                    s.x1 = x;
                    s.y1 = 0;
                    startFixed = true;
                }
            }
        }
    }

    bool endFixed = false;
    if (endOutside) {
        // Above the tile and rising: back onto the top edge.
        if (s.y2 > height && a > 0) {
            if (a == kHalfPi) {
                s.y2 = height;
                endFixed = true;
            } else {
                const double x = s.x2 - (s.y2 - height) / SafeTan(a);
                if (0 < x && x < width) {
                    s.x2 = x;
                    s.y2 = height;
                    endFixed = true;
                }
            }
        }
        // Below the tile and falling: back onto the bottom edge.
        if (!endFixed && s.y2 < 0 && a < 0) {
            if (a == -kHalfPi) {
                s.y2 = 0;
                endFixed = true;
            } else {
                const double x = s.x2 - -s.y2 / SafeTan(-a);
                if (0 < x && x < width) {
                    s.x2 = x;
                    s.y2 = 0;
                    endFixed = true;
                }
            }
        }
        // Right of the tile: back onto the right edge.
        if (!endFixed && s.x2 > width) {
            const double y = s.y2 - SafeTan(a) * (s.x2 - width);
            if (0 < y && y < height) {
                s.x2 = width;
                s.y2 = y;
                endFixed = true;
            }
        }
    }

    if (endOutside && !endFixed)
        return false;
    if (startOutside && !startFixed && !endOutside)
        return false;
    // A segment beside the tile can have one end "fixed" onto the border line
    // extended, or by a rounding step, while its other end stays outside:
    // what is left is no part of the tile, so it counts as outside.
    return IsInsideTile(s.x1, s.y1, tileWidth, tileHeight) &&
           IsInsideTile(s.x2, s.y2, tileWidth, tileHeight);
}

// The part of the segment, left point first, inside the tile, borders
// included: cut first to 0 <= x <= W, then to 0 <= y <= H, each end moved
// along the segment's own slope and put exactly on the edge it was moved to.
// Nothing when the segment misses the tile or meets it in a single point
// (up to the rounding of the moves).
// Worked in the wide type, so that a segment across the whole double range
// keeps the short piece that lies in the tile.
std::optional<ClipSegment> InsidePart(const ClipSegment& s, double tileWidth,
                                      double tileHeight) {
    for (double v : {s.x1, s.y1, s.x2, s.y2})
        if (!std::isfinite(v))
            return std::nullopt;
    using Wide = long double;
    const Wide width = tileWidth, height = tileHeight;
    Wide x1 = s.x1, y1 = s.y1, x2 = s.x2, y2 = s.y2;
    const Wide dx = x2 - x1, dy = y2 - y1;

    if (x2 < 0 || x1 > width)
        return std::nullopt;
    if (x1 < 0) {
        y1 += (0 - x1) * (dy / dx);
        x1 = 0;
    }
    if (x2 > width) {
        y2 -= (x2 - width) * (dy / dx);
        x2 = width;
    }

    // Upwards the start meets the bottom edge first, downwards the top edge.
    const bool up = dy > 0;
    Wide& low = up ? y1 : y2;     // the lower end and its x
    Wide& lowX = up ? x1 : x2;
    Wide& high = up ? y2 : y1;
    Wide& highX = up ? x2 : x1;
    if (high < 0 || low > height)
        return std::nullopt;
    if (low < 0) {
        lowX += (0 - low) * (dx / dy);
        low = 0;
    }
    if (high > height) {
        highX -= (high - height) * (dx / dy);
        high = height;
    }

    // Moving an end twice rounds twice: a coordinate within a hair of an
    // edge (a millionth of a millionth of the tile) lies on it, and a part
    // no longer than that is a single point. "+ 0" turns -0 into 0.
    const Wide hair = 1e-12L * std::max(width, height);
    auto inTile = [hair](Wide v, Wide size) {
        if (v < hair)
            v = 0;
        if (v > size - hair)
            v = size;
        return static_cast<double>(std::clamp<Wide>(v, 0, size) + 0);
    };
    if (std::fabs(x2 - x1) <= hair && std::fabs(y2 - y1) <= hair)
        return std::nullopt;
    return ClipSegment{inTile(x1, width), inTile(y1, height), inTile(x2, width), inTile(y2, height)};
}

}  // namespace

bool ClipToTile(ClipSegment& s, double tileWidth, double tileHeight) {
    if (s.x1 > s.x2) {
        std::swap(s.x1, s.x2);
        std::swap(s.y1, s.y2);
    }
    if (IsInsideTile(s.x1, s.y1, tileWidth, tileHeight) &&
        IsInsideTile(s.x2, s.y2, tileWidth, tileHeight))
        return true;
    const std::optional<ClipSegment> inside = InsidePart(s, tileWidth, tileHeight);
    if (!inside)
        return false;
    // Where the border rules clip the segment their result stands as it is;
    // they fail only for segments along an edge or through a corner, which
    // keep the part inside.
    ClipSegment byRules = s;
    s = ClipByBorderRules(byRules, tileWidth, tileHeight) ? byRules : *inside;
    return true;
}

RowClip ClipFigureRow(FigureRow& row, double tileWidth, double tileHeight) {
    if (!IsCompleteRow(row))
        return RowClip::Untouched;
    ClipSegment s{ParseNumber(row[0]).value, ParseNumber(row[1]).value, ParseNumber(row[2]).value,
                  ParseNumber(row[3]).value};
    if (IsInsideTile(s.x1, s.y1, tileWidth, tileHeight) &&
        IsInsideTile(s.x2, s.y2, tileWidth, tileHeight))
        return RowClip::Untouched;
    if (!ClipToTile(s, tileWidth, tileHeight)) {
        row = FigureRow{};
        return RowClip::Outside;
    }
    FigureRow clipped{FormatNumber(s.x1), FormatNumber(s.y1), FormatNumber(s.x2), FormatNumber(s.y2)};
    // A part inside that the written texts turn into a single point, such as
    // a segment that only touches a corner, is no part of the tile either.
    if (clipped[0] == clipped[2] && clipped[1] == clipped[3]) {
        row = FigureRow{};
        return RowClip::Outside;
    }
    row = std::move(clipped);
    return RowClip::Clipped;
}

std::size_t ClipFigureRows(FigureModel& figure) {
    // One pass that keeps the rows inside in their order: erasing each
    // outside row in place would move every later row once per erased row.
    // Only the first row can be the one left over, emptied, when every
    // other row lies outside.
    std::vector<FigureRow>& rows = figure.rows;
    std::size_t kept = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (ClipFigureRow(rows[r], figure.tileWidth, figure.tileHeight) == RowClip::Outside)
            continue;
        if (kept != r)
            rows[kept] = std::move(rows[r]);
        ++kept;
    }
    if (kept == 0 && !rows.empty())
        kept = 1;  // the only row left: ClipFigureRow has emptied it
    const std::size_t removed = rows.size() - kept;
    rows.resize(kept);
    return removed;
}

}  // namespace quiltmark
