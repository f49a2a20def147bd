#pragma once

// A CAD drawing as the figure import needs it: its straight lines, its arcs
// and curves (kept as curves until the tile, and with it the chord tolerance,
// is known), the rectangles that mark its tile, its units, and what was left
// out. Blocks (DXF) and <use> elements (SVG) are already expanded: every
// entity of an inserted block is here once per insert, placed where the
// insert puts it.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quiltmark {

// A placement in the plane: x' = a x + b y + e, y' = c x + d y + f.
struct Placement {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    void Apply(double x, double y, double& outX, double& outY) const {
        outX = a * x + b * y + e;
        outY = c * x + d * y + f;
    }
    // This placement after `inner`: first inner, then this.
    Placement After(const Placement& inner) const {
        return {a * inner.a + b * inner.c, a * inner.b + b * inner.d,
                c * inner.a + d * inner.c, c * inner.b + d * inner.d,
                a * inner.e + b * inner.f + e, c * inner.e + d * inner.f + f};
    }
    // The most a distance can grow under this placement.
    double LargestStretch() const {
        // The largest singular value of the 2 by 2 part.
        const double p = a * a + b * b + c * c + d * d;
        const double q = a * d - b * c;
        return std::sqrt(std::max(0.0, (p + std::sqrt(std::max(0.0, p * p - 4 * q * q))) / 2));
    }
};

struct DrawingLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A circular arc in the coordinates of its block, placed into the drawing by
// `place` (which may stretch it into an elliptic arc). Angles in radians,
// counter-clockwise; a full circle has a sweep of 2 pi.
struct DrawingArc {
    Placement place;
    double cx = 0, cy = 0, radius = 0;
    double start = 0, sweep = 0;
};

// A cubic Bezier curve, placed: its start, its two control points and its
// end. (A placement moves a Bezier curve exactly by moving these four.)
struct DrawingCurve {
    double x[4] = {0, 0, 0, 0};
    double y[4] = {0, 0, 0, 0};
};

// An axis-parallel rectangle: the lower left and the upper right corner.
struct DrawingRectangle {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// An entity the figure does not read (a SOLID, a TEXT, a LEADER, a REGION,
// ...), kept for the notes: its kind (the DXF name) and the box around the
// points it gives, placed into the drawing. An entity without points (an
// XLINE runs through the whole plane, a HATCH's boundary is not read, a
// REGION's outline is encoded) has no box and counts wherever the tile lies.
struct SkippedEntity {
    std::string kind;
    bool hasBox = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The figure's units for a drawing's unit, and how many of them one drawing
// unit is ("MM" with 10 for centimetres); `name` is the drawing's unit,
// plural, for the note.
struct DrawingUnits {
    std::string figureUnits;
    double factor = 1;
    std::string name;
};

// How the notes and messages name a drawing's parts: DXF's words unless the
// reader of another format gives its own.
struct DrawingWords {
    std::string tile = "the rectangle on layer TILE";
    std::string noTile = "no rectangle on layer TILE";
    std::string moreTiles = "on layer TILE";                // "2 more rectangles ... left out"
    std::string tileAdvice = "draw a rectangle on layer TILE";
    std::string expanded = "lines and arcs with its blocks expanded";
    std::string nothing = "lines, polylines, arcs or circles";
};

struct Drawing {
    std::vector<DrawingLine> lines;
    std::vector<DrawingArc> arcs;
    std::vector<DrawingCurve> curves;
    // Closed four-sided axis-parallel polylines on the layer TILE (any case),
    // drawn directly in the drawing (not in a block), in file order.
    std::vector<DrawingRectangle> tileRectangles;
    // The header's $INSUNITS, when it has one.
    std::optional<int> insunits;
    // The units the drawing names by name (SVG), in place of $INSUNITS.
    std::optional<DrawingUnits> units;
    // The drawing's own page (an SVG's viewBox): the tile when it has no tile
    // rectangle and no size is given, and the corner a given size starts
    // from. Without one the drawing's extents serve.
    std::optional<DrawingRectangle> page;
    std::string pageName;  // "the viewBox", for the notes
    DrawingWords words;

    // Left out, for the notes.
    std::size_t ellipses = 0;
    std::size_t splines = 0;
    std::size_t missingBlocks = 0;    // inserts of a block the file does not define
    std::size_t tooDeepInserts = 0;   // inserts nested deeper than kMaxInsertDepth, or in a loop
    std::size_t notFlat = 0;          // entities not lying in the drawing plane
    std::vector<SkippedEntity> skipped;  // at most kMaxDrawingParts
    bool tooLarge = false;            // expanding stopped at kMaxDrawingParts
    // Other things not read, each with the words the notes give one of them
    // and more of them, and how many there were.
    struct LeftOut {
        std::string one, many;
        std::size_t count = 0;
    };
    std::vector<LeftOut> leftOut;
    void CountLeftOut(const std::string& one, const std::string& many) {
        for (LeftOut& left : leftOut)
            if (left.one == one) {
                ++left.count;
                return;
            }
        leftOut.push_back({one, many, 1});
    }
};

// Inserts inside inserts are followed this deep.
inline constexpr int kMaxInsertDepth = 32;

// Lines and arcs a drawing may have with its blocks expanded (and chords its
// arcs may become), before the tile is cut out of it. A few times the figure's
// own limit, so that a tile cut from a larger drawing still reads, and small
// enough that the memory stays within the helper program's limit.
inline constexpr std::size_t kMaxDrawingParts = 2'000'000;

}  // namespace quiltmark
