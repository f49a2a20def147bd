/*
 * Turns a read Drawing into a figure of line segments inside one tile, and moves the result
 * between processes as text. ImportDrawing works in order: it settles units and a conversion
 * factor, measures the extents, picks the tile, counts the chords that arcs and curves need,
 * places every segment relative to the tile's corner, and clips and deduplicates the segments. It
 * gathers notes along the way and returns a failure at the first limit broken. ImportDxf wraps it
 * with a size check and the DXF reader. DrawingImportBytes and ReadDrawingImportBytes write and
 * read the header, ERROR, NOTE and FIGURE line format.
 */
#include "core/dxf/drawing_import.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <tuple>
#include <unordered_set>

#include "core/dxf/dxf_reader.h"
#include "core/figure/coordinate_list.h"
#include "core/figure/tile_clip.h"
#include "core/figure/tile_size.h"
#include "core/file_io.h"
#include "core/numbers.h"

namespace quiltmark {
namespace {

constexpr double kPi = std::numbers::pi;

// A length for a note: at most three decimals, no trailing zeros.
std::string Shown(double value) {
    // Only text with a decimal point is trimmed, so 2.500 becomes "2.5" and 3.000 becomes "3",
    // while "100" keeps its zeros. A small negative that rounds to "-0" is shown as "0".
    std::string text = FormatNumber(value, 3);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string Counted(std::size_t count, const char* one, const char* many) {
    // Only a count of exactly 1 takes the singular, so 0 reads "0 chords".
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

DrawingImport Failure(std::string message) {
    DrawingImport result;
    result.error = std::move(message);
    return result;
}

struct Segment {
    double x1, y1, x2, y2;
};

struct Box {
    // The box starts with inverted infinities, so empty() holds until the first Add.
    double x0 = std::numeric_limits<double>::infinity(), y0 = x0;
    double x1 = -std::numeric_limits<double>::infinity(), y1 = x1;
    bool empty() const { return !(x0 <= x1); }
    void Add(double x, double y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
};

void ArcPoint(const DrawingArc& arc, double angle, double& x, double& y) {
    // Takes the point on the circle in block coordinates, then places it into the drawing.
    arc.place.Apply(arc.cx + arc.radius * std::cos(angle), arc.cy + arc.radius * std::sin(angle), x,
                    y);
}

// The chords an arc needs so that none lies further than `tolerance` from
// it (in the drawing's units after placing); 0 for an arc placed flat.
double ChordCount(const DrawingArc& arc, double tolerance) {
    const double stretch = arc.place.LargestStretch();
    // A placement that collapses the arc, or one with non-finite entries, yields no chords.
    if (!(stretch > 0) || !std::isfinite(stretch))
        return 0;
    // Placing stretches the arc at most by `stretch`: the chords are cut in
    // the arc's own coordinates with the tolerance shrunk as much.
    const double local = tolerance / stretch;
    const double sweep = std::fabs(arc.sweep);
    // A chord over the angle t lies r (1 - cos(t/2)) from the arc at most.
    const double widest = local >= arc.radius ? 2 * kPi / 3 : 2 * std::acos(1 - local / arc.radius);
    // When local/r is too small to change 1, widest is 0 and the count is infinite, which the part
    // limit in ImportDrawing then rejects.
    if (!(widest > 0))
        return std::numeric_limits<double>::infinity();
    // The 1e-9 keeps a quotient that only rounding lifts above a whole number from gaining a
    // chord. Every arc has at least one chord, and a full circle at least three because of the
    // 120-degree cap.
    return std::max(1.0, std::ceil(sweep / std::min(widest, 2 * kPi / 3) - 1e-9));
}

void CurvePoint(const DrawingCurve& curve, double t, double& x, double& y) {
    const double s = 1 - t;
    // These are the Bernstein weights of the cubic at parameter t. They sum to 1.
    const double a = s * s * s, b = 3 * s * s * t, c = 3 * s * t * t, d = t * t * t;
    x = a * curve.x[0] + b * curve.x[1] + c * curve.x[2] + d * curve.x[3];
    y = a * curve.y[0] + b * curve.y[1] + c * curve.y[2] + d * curve.y[3];
}

// The chords a cubic Bezier curve needs, cut at equal steps of its
// parameter, so that none lies further than `tolerance` from it: n chords
// stray at most 3/4 L / n^2, L the larger second difference of its points.
double CurveChordCount(const DrawingCurve& c, double tolerance) {
    // L is measured in the curve's own coordinates. For example, L 12 with tolerance 0.01 needs
    // sqrt(900) = 30 chords, and a curve whose points are collinear and evenly spaced has L 0 and
    // gets one chord.
    const double l = std::max(std::hypot(c.x[0] - 2 * c.x[1] + c.x[2], c.y[0] - 2 * c.y[1] + c.y[2]),
                              std::hypot(c.x[1] - 2 * c.x[2] + c.x[3], c.y[1] - 2 * c.y[2] + c.y[3]));
    // A non-finite point gives infinity, which the part limit rejects.
    if (!std::isfinite(l))
        return std::numeric_limits<double>::infinity();
    return std::max(1.0, std::ceil(std::sqrt(0.75 * l / tolerance) - 1e-9));
}

}  // namespace

// Codes 1 (inches) and 4 (millimetres) keep their lengths with factor 1. Each other listed code
// becomes millimetres, its factor being millimetres per drawing unit. Code 0 and unlisted codes
// give nullopt, and the caller tells those cases apart.
std::optional<DrawingUnits> UnitsOfInsunits(int code) {
    struct Unit {
        int code;
        double millimetres;
        const char* name;
    };
    static constexpr Unit kUnits[] = {
        {2, 304.8, "feet"},
        {3, 1609344.0, "miles"},
        {5, 10.0, "centimetres"},
        {6, 1000.0, "metres"},
        {7, 1e6, "kilometres"},
        {8, 25.4e-6, "microinches"},
        {9, 0.0254, "mils"},
        {10, 914.4, "yards"},
        {11, 1e-7, "angstroms"},
        {12, 1e-6, "nanometres"},
        {13, 1e-3, "microns"},
        {14, 100.0, "decimetres"},
        {15, 1e4, "decametres"},
        {16, 1e5, "hectometres"},
        {17, 1e12, "gigametres"},
        {18, 1.495978707e14, "astronomical units"},
        {19, 9.4607304725808e18, "light years"},
        {20, 3.0856775814913673e19, "parsecs"},
        {21, 1200.0 / 3937.0 * 1000.0, "US survey feet"},
        {22, 100.0 / 3937.0 * 1000.0, "US survey inches"},
        {23, 3600.0 / 3937.0 * 1000.0, "US survey yards"},
        {24, 6336000.0 / 3937.0 * 1000.0, "US survey miles"},
    };
    if (code == 1)
        return DrawingUnits{"INCH", 1.0, "inches"};
    if (code == 4)
        return DrawingUnits{"MM", 1.0, "millimetres"};
    for (const Unit& unit : kUnits)
        if (unit.code == code)
            return DrawingUnits{"MM", unit.millimetres, unit.name};
    return std::nullopt;
}

DrawingImport ImportDrawing(const Drawing& drawing, const DrawingImportOptions& options) {
    // An expansion that stopped at the part limit fails before anything else is read.
    if (drawing.tooLarge)
        return Failure("the drawing has more than " + std::to_string(kMaxDrawingParts) + " " +
                       drawing.words.expanded + ": it is not imported");
    std::vector<std::string> notes;

    // Units.
    std::string units = options.currentUnits;
    double factor = 1;
    // Units named by the reader (SVG) win over $INSUNITS.
    const std::optional<DrawingUnits> named =
        drawing.units ? drawing.units
                      : drawing.insunits ? UnitsOfInsunits(*drawing.insunits) : std::nullopt;
    if (named) {
        units = named->figureUnits;
        factor = named->factor;
        // A factor of 1 (inches or millimetres) needs no conversion note.
        if (factor != 1)
            notes.push_back("The drawing is in " + named->name +
                            ": its lengths were converted to millimetres (times " +
                            Shown(factor) + ").");
    } else if (drawing.insunits && *drawing.insunits != 0) {
        notes.push_back("The drawing names units this program does not know ($INSUNITS " +
                        std::to_string(*drawing.insunits) + "): its lengths are taken as " +
                        units + ", the figure's units.");
    } else {
        notes.push_back("The drawing names no units: its lengths are taken as " + units +
                        ", the figure's units.");
    }

    // The drawing's extents, arcs followed closely enough for a tile's size.
    Box extents;
    for (const DrawingLine& line : drawing.lines) {
        // Extents are kept in figure units, that is, drawing units times the factor.
        extents.Add(line.x1 * factor, line.y1 * factor);
        extents.Add(line.x2 * factor, line.y2 * factor);
    }
    for (const DrawingArc& arc : drawing.arcs) {
        // Samples each arc at least once per degree. A 90-degree arc gives 90 steps and 91 points,
        // and a zero sweep gives one step with both points equal.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(arc.sweep) / (kPi / 180))));
        for (int i = 0; i <= steps; ++i) {
            double x, y;
            ArcPoint(arc, arc.start + arc.sweep * i / steps, x, y);
            extents.Add(x * factor, y * factor);
        }
    }
    for (const DrawingCurve& curve : drawing.curves) {
        // Each curve is sampled at 65 evenly spaced parameters.
        for (int i = 0; i <= 64; ++i) {
            double x, y;
            CurvePoint(curve, i / 64.0, x, y);
            extents.Add(x * factor, y * factor);
        }
    }
    // Infinite coordinates fail here just as an empty drawing does.
    if (extents.empty() || !std::isfinite(extents.x0) || !std::isfinite(extents.x1) ||
        !std::isfinite(extents.y0) || !std::isfinite(extents.y1))
        return Failure("the drawing has no " + drawing.words.nothing + " to read");

    // The tile: the rectangle on TILE, the given size, the page, or the
    // extents. A given size starts from the page's lower left corner, else
    // from the extents'.
    Box corner = extents;
    std::string cornerName = "the drawing's lower left corner";
    // Adding both page corners gives the lower left whatever order the reader stored them in.
    if (drawing.page) {
        corner = Box{};
        corner.Add(drawing.page->x0 * factor, drawing.page->y0 * factor);
        corner.Add(drawing.page->x1 * factor, drawing.page->y1 * factor);
        cornerName = "the lower left corner of " + drawing.pageName;
    }
    double originX, originY, width, height;
    // Order of choice: first tile rectangle, then a width and height given together, then the
    // page, then the extents. A lone width or lone height is ignored, and only the rectangle case
    // notes that given sizes went unused.
    if (!drawing.tileRectangles.empty()) {
        const DrawingRectangle& r = drawing.tileRectangles.front();
        originX = r.x0 * factor;
        originY = r.y0 * factor;
        width = (r.x1 - r.x0) * factor;
        height = (r.y1 - r.y0) * factor;
        notes.push_back("The tile is " + drawing.words.tile + ": " + Shown(width) + " by " +
                        Shown(height) + " " + units + ", its lower left corner at (" +
                        Shown(originX) + ", " + Shown(originY) + ").");
        if (drawing.tileRectangles.size() > 1)
            notes.push_back(Counted(drawing.tileRectangles.size() - 1, "more rectangle", "more rectangles") +
                            " " + drawing.words.moreTiles + " left out: the first one is the tile.");
        if (options.tileWidth || options.tileHeight)
            notes.push_back("The width and height given were not used: the drawing has its own tile.");
    } else if (options.tileWidth && options.tileHeight) {
        originX = corner.x0;
        originY = corner.y0;
        width = *options.tileWidth;
        height = *options.tileHeight;
        notes.push_back("The tile is " + Shown(width) + " by " + Shown(height) + " " + units +
                        " as given, its lower left corner at " + cornerName + " (" +
                        Shown(originX) + ", " + Shown(originY) + ").");
    } else if (drawing.page) {
        originX = corner.x0;
        originY = corner.y0;
        width = corner.x1 - corner.x0;
        height = corner.y1 - corner.y0;
        notes.push_back("The drawing has " + drawing.words.noTile + ": the tile is " +
                        drawing.pageName + ", " + Shown(width) + " by " + Shown(height) + " " +
                        units + ", lower left corner at (" + Shown(originX) + ", " +
                        Shown(originY) + ").");
    } else {
        originX = extents.x0;
        originY = extents.y0;
        width = extents.x1 - extents.x0;
        height = extents.y1 - extents.y0;
        notes.push_back("The drawing has " + drawing.words.noTile + ": the tile is its extents, " +
                        Shown(width) + " by " + Shown(height) + " " + units +
                        ", lower left corner at (" + Shown(originX) + ", " + Shown(originY) + ").");
    }
    // The figure's tile has at most three decimals, as its coordinates have.
    const double tileWidth = RoundedTileSide(width);
    const double tileHeight = RoundedTileSide(height);
    // The negated comparisons also reject a NaN side.
    if (!(tileWidth > 0) || !(tileHeight > 0) || tileWidth > kLargestTileSide || tileHeight > kLargestTileSide)
        return Failure("the tile would be " + Shown(width) + " by " + Shown(height) + " " + units +
                       ": a tile is from 0.001 to " + TileSideText(kLargestTileSide) +
                       " units wide and high (" + drawing.words.tileAdvice +
                       ", or give its width and height)");
    // (Units converted by a factor miss a thousandth by a rounding only.)
    const auto kept = [](double rounded, double size) {
        // A relative tolerance of 1e-9 counts a conversion residue as unrounded, for example 10
        // inches giving 254.00000000000003 mm. A real change, such as 100.0004 becoming 100, is
        // noted.
        return std::fabs(rounded - size) <= 1e-9 * std::fabs(size);
    };
    if (!kept(tileWidth, width) || !kept(tileHeight, height))
        notes.push_back("The tile was rounded to thousandths of " + units + ": " + TileSideText(tileWidth) +
                        " by " + TileSideText(tileHeight) + ".");

    // Arcs as chords.
    const double tolerance = options.chordTolerance.value_or(
        0.001 * std::max(tileWidth, tileHeight));
    if (!(tolerance > 0) || !std::isfinite(tolerance))
        return Failure("the chord tolerance must be a number above 0");
    double chords = 0;
    for (const DrawingArc& arc : drawing.arcs)
        chords += ChordCount(arc, tolerance / factor);
    double curveChords = 0;
    for (const DrawingCurve& curve : drawing.curves)
        curveChords += CurveChordCount(curve, tolerance / factor);
    // The sum is kept as a double so that an infinite count compares above the limit. This check
    // comes before the reserve, so infinity is never cast to an integer.
    if (chords + curveChords + static_cast<double>(drawing.lines.size()) >
        static_cast<double>(kMaxDrawingParts))
        return Failure(std::string(drawing.curves.empty() ? "the arcs and circles" : "the arcs, circles and curves") +
                       " would need more than " +
                       std::to_string(kMaxDrawingParts) + " chords within " + Shown(tolerance) +
                       " " + units + " of the curve: choose a larger chord tolerance");

    std::vector<Segment> segments;
    segments.reserve(drawing.lines.size() + static_cast<std::size_t>(chords + curveChords));
    const auto place = [&](double x, double y, double& outX, double& outY) {
        // Converts to figure units and shifts so that the tile's lower left corner becomes (0, 0).
        outX = x * factor - originX;
        outY = y * factor - originY;
    };
    for (const DrawingLine& line : drawing.lines) {
        Segment s;
        place(line.x1, line.y1, s.x1, s.y1);
        place(line.x2, line.y2, s.x2, s.y2);
        segments.push_back(s);
    }
    for (const DrawingArc& arc : drawing.arcs) {
        // Uses the same arguments as the counting pass, so the count matches the chords reserved
        // and reported.
        const int count = static_cast<int>(ChordCount(arc, tolerance / factor));
        const bool full = std::fabs(arc.sweep) >= 2 * kPi;
        double x0, y0;
        ArcPoint(arc, arc.start, x0, y0);
        double fromX, fromY;
        place(x0, y0, fromX, fromY);
        const double firstX = fromX, firstY = fromY;
        for (int i = 1; i <= count; ++i) {
            double toX, toY;
            // The last chord of a full circle closes exactly on its first point, so cos and sin
            // rounding leaves no tiny gap.
            if (full && i == count) {
                toX = firstX;
                toY = firstY;
            } else {
                double x, y;
                ArcPoint(arc, arc.start + arc.sweep * i / count, x, y);
                place(x, y, toX, toY);
            }
            segments.push_back({fromX, fromY, toX, toY});
            fromX = toX;
            fromY = toY;
        }
    }
    for (const DrawingCurve& curve : drawing.curves) {
        const int count = static_cast<int>(CurveChordCount(curve, tolerance / factor));
        double fromX, fromY;
        place(curve.x[0], curve.y[0], fromX, fromY);
        for (int i = 1; i <= count; ++i) {
            double toX, toY;
            // The last chord ends exactly on the curve's end point, so curves that share ends stay
            // joined.
            if (i == count) {
                place(curve.x[3], curve.y[3], toX, toY);
            } else {
                double x, y;
                CurvePoint(curve, static_cast<double>(i) / count, x, y);
                place(x, y, toX, toY);
            }
            segments.push_back({fromX, fromY, toX, toY});
            fromX = toX;
            fromY = toY;
        }
    }

    // Cut back to the tile; each segment once.
    FigureModel figure = StartFigure();
    figure.units = units;
    figure.tileWidth = tileWidth;
    figure.tileHeight = tileHeight;
    // Any rows StartFigure begins with are dropped, so the figure holds only imported segments.
    figure.rows.clear();
    std::unordered_set<std::string> seen;
    seen.reserve(segments.size());
    std::size_t outside = 0, clipped = 0, twice = 0;
    for (Segment s : segments) {
        ClipSegment clip{s.x1, s.y1, s.x2, s.y2};
        // A segment with both ends in the tile is kept as drawn. Any other segment is clipped, and
        // one with nothing left is counted as outside.
        const bool inside = IsInsideTile(s.x1, s.y1, figure.tileWidth, figure.tileHeight) &&
                            IsInsideTile(s.x2, s.y2, figure.tileWidth, figure.tileHeight);
        if (!inside) {
            if (!ClipToTile(clip, figure.tileWidth, figure.tileHeight)) {
                ++outside;
                continue;
            }
            ++clipped;
        }
        // A segment inside keeps its direction as drawn.
        FigureRow row{FormatNumber(clip.x1), FormatNumber(clip.y1), FormatNumber(clip.x2),
                      FormatNumber(clip.y2)};
        // These zero-length rows are dropped without being counted in any note.
        if (row[0] == row[2] && row[1] == row[3])
            continue;  // no length at the figure's precision
        // The same segment either way round: its ends in a fixed order.
        const bool forward = std::tie(row[0], row[1]) <= std::tie(row[2], row[3]);
        const int first = forward ? 0 : 2, second = forward ? 2 : 0;
        std::string key = row[first] + ',' + row[first + 1] + ',' + row[second] + ',' + row[second + 1];
        if (!seen.insert(std::move(key)).second) {
            ++twice;
            continue;
        }
        // The check before push_back keeps the figure at most kMaxImportedSegments rows.
        if (figure.rows.size() == kMaxImportedSegments)
            return Failure("the drawing has more than " + std::to_string(kMaxImportedSegments) +
                           " segments in its tile: it is not imported");
        figure.rows.push_back(std::move(row));
    }
    if (figure.rows.empty())
        return Failure("none of the drawing's segments lies in the tile (" +
                       TileSideText(tileWidth) + " by " + TileSideText(tileHeight) + " " +
                       units + ")");

    // The chord counts reported are the totals computed before clipping, not the chords left in
    // the tile.
    if (!drawing.arcs.empty())
        notes.push_back(Counted(drawing.arcs.size(), "arc or circle", "arcs and circles") +
                        " became " + Counted(static_cast<std::size_t>(chords), "chord", "chords") +
                        ", each at most " + Shown(tolerance) + " " + units + " from its curve.");
    if (!drawing.curves.empty())
        notes.push_back(Counted(drawing.curves.size(), "Bezier curve", "Bezier curves") + " became " +
                        Counted(static_cast<std::size_t>(curveChords), "chord", "chords") +
                        ", each at most " + Shown(tolerance) + " " + units + " from its curve.");
    for (const Drawing::LeftOut& left : drawing.leftOut)
        notes.push_back(Counted(left.count, left.one.c_str(), left.many.c_str()) + " left out: " +
                        (left.count == 1 ? "it is" : "they are") + " not read.");
    if (drawing.ellipses > 0 || drawing.splines > 0) {
        std::string skipped;
        if (drawing.ellipses > 0)
            skipped = Counted(drawing.ellipses, "ellipse", "ellipses");
        if (drawing.splines > 0)
            skipped += (skipped.empty() ? "" : " and ") + Counted(drawing.splines, "spline", "splines");
        notes.push_back(skipped + " left out: they are not read.");
    }
    // Every other kind the figure cannot hold, counted where it lies in the tile.
    std::map<std::string, std::size_t> skippedInTile;
    for (const SkippedEntity& entity : drawing.skipped)
        if (!entity.hasBox || (entity.x1 * factor >= originX && entity.x0 * factor <= originX + width &&
                               entity.y1 * factor >= originY && entity.y0 * factor <= originY + height))
            ++skippedInTile[entity.kind];
    if (!skippedInTile.empty()) {
        std::string kinds;
        for (const auto& [kind, count] : skippedInTile)
            kinds += (kinds.empty() ? "" : ", ") + std::to_string(count) + " " + kind;
        notes.push_back("Left out in the tile, as a figure holds lines only: " + kinds + ".");
    }
    if (drawing.missingBlocks > 0)
        notes.push_back(Counted(drawing.missingBlocks, "insert", "inserts") +
                        " of a block the drawing does not define left out.");
    if (drawing.tooDeepInserts > 0)
        notes.push_back(Counted(drawing.tooDeepInserts, "insert", "inserts") +
                        " nested deeper than " + std::to_string(kMaxInsertDepth) +
                        " levels or inside their own block left out.");
    if (drawing.notFlat > 0)
        notes.push_back(Counted(drawing.notFlat, "entity", "entities") +
                        " outside the drawing's plane left out.");
    // One note carries both the outside count and the clipped count.
    if (outside > 0 || clipped > 0)
        notes.push_back(Counted(outside, "segment lies", "segments lie") +
                        " outside the tile and were left out; " + std::to_string(clipped) +
                        " cut back at its border.");
    if (twice > 0)
        notes.push_back(Counted(twice, "segment was", "segments were") +
                        " drawn twice: read once.");
    // The total read is always the last note.
    notes.push_back(Counted(figure.rows.size(), "segment", "segments") + " read.");

    DrawingImport result;
    result.ok = true;
    result.figure = std::move(figure);
    result.notes = std::move(notes);
    return result;
}

DrawingImport ImportDxf(std::string_view bytes, std::string_view fileName,
                        const DrawingImportOptions& options) {
    // The size is checked before parsing. The MiB figure is rounded down by the shift.
    if (bytes.size() > kMaxInputBytes)
        return Failure(std::string(fileName) + ": the file is larger than " +
                       std::to_string(kMaxInputBytes >> 20) + " MiB");
    DxfRead read = ReadDxfDrawing(bytes, fileName);
    if (!read.ok)
        return Failure(read.error);
    DrawingImport import = ImportDrawing(read.drawing, options);
    // Only errors from ImportDrawing get the file name prefixed here. Reader errors are returned
    // as they are.
    if (!import.ok)
        import.error = std::string(fileName) + ": " + import.error;
    return import;
}

// --- Transfer ---------------------------------------------------------------

namespace {

constexpr std::string_view kTransferHeader = "QUILTMARK DRAWING IMPORT 1\n";

std::string OneLine(std::string text) {
    // Line breaks become spaces so each note or error stays one record line.
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    return text;
}

}  // namespace

std::string DrawingImportBytes(const DrawingImport& import) {
    // Layout: the header, then either a single ERROR line, or NOTE lines followed by FIGURE and
    // the coordinate list.
    std::string bytes(kTransferHeader);
    if (!import.ok) {
        bytes += "ERROR " + OneLine(import.error) + "\n";
        return bytes;
    }
    for (const std::string& note : import.notes)
        bytes += "NOTE " + OneLine(note) + "\n";
    bytes += "FIGURE\n";
    bytes += CoordinateListBytes(import.figure);
    return bytes;
}

std::optional<DrawingImport> ReadDrawingImportBytes(std::string_view bytes) {
    // Bytes without the exact header are not an import.
    if (bytes.substr(0, kTransferHeader.size()) != kTransferHeader)
        return std::nullopt;
    bytes.remove_prefix(kTransferHeader.size());
    DrawingImport import;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        // A final line without a newline makes the whole text unreadable.
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end + 1);
        // An ERROR line ends the read at once. Anything after it is ignored, and ok is not set.
        if (line.substr(0, 6) == "ERROR ") {
            import.error = std::string(line.substr(6));
            return import;
        }
        if (line.substr(0, 5) == "NOTE ") {
            import.notes.emplace_back(line.substr(5));
        } else if (line == "FIGURE") {
            import.figure = StartFigure();
            // The coordinate list takes the rest of the bytes and must complete with a new figure
            // for the import to count.
            const CoordinateListRead read = ReadCoordinateList(bytes, import.figure);
            if (read.outcome != CoordinateListRead::Outcome::Completed || !read.newFigure)
                return std::nullopt;
            import.ok = true;
            return import;
        } else {
            // Any other line rejects the whole text.
            return std::nullopt;
        }
    }
    // Text that ends without a FIGURE or ERROR line is not a complete import.
    return std::nullopt;
}

}  // namespace quiltmark
