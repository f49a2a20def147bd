#include "core/figure/tile_clip.h"

#include <cmath>
#include <utility>

#include "core/numbers.h"

namespace quiltmark {
bool IsInsideTile(double x, double y, std::int32_t tileWidth, std::int32_t tileHeight) {
    return 0 <= x && x <= tileWidth && 0 <= y && y <= tileHeight;
}

bool ClipToTile(ClipSegment& s, std::int32_t tileWidth, std::int32_t tileHeight) {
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

RowClip ClipFigureRow(FigureRow& row, std::int32_t tileWidth, std::int32_t tileHeight) {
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
    row = FigureRow{FormatNumber(s.x1), FormatNumber(s.y1), FormatNumber(s.x2), FormatNumber(s.y2)};
    return RowClip::Clipped;
}

std::size_t ClipFigureRows(FigureModel& figure) {
    std::size_t removed = 0;
    for (std::size_t r = figure.rows.size(); r-- > 0;) {
        if (ClipFigureRow(figure.rows[r], figure.tileWidth, figure.tileHeight) != RowClip::Outside)
            continue;
        if (figure.rows.size() > 1) {
            figure.rows.erase(figure.rows.begin() + static_cast<std::ptrdiff_t>(r));
            ++removed;
        }
    }
    return removed;
}

}  // namespace quiltmark
