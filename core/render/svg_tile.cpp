#include "core/render/svg_tile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "core/pat/dash_period.h"
#include "core/figure/written_family.h"
#include "core/numbers.h"
#include "core/render/default_view.h"

namespace quiltmark {
namespace {

std::string FamilyName(std::size_t index, const LineFamily& family) {
    return "Line family " + std::to_string(index + 1) + " (angle " + FormatNumber(family.angle, 3) + ")";
}


bool DrawsNothing(const LineFamily& family) {
    if (family.dashes.empty())
        return false;
    for (double dash : family.dashes)
        if (dash >= 0)
            return false;
    return true;
}

// True when moving the family by (tx, ty) puts every line on a line and
// every dash start on a dash start, within kRepeatTolerance of the move and
// the family's own size.
bool MovesOntoItself(const LineFamily& family, double tx, double ty) {
    const double size = std::fabs(tx) + std::fabs(ty) + std::fabs(family.offset) + std::fabs(family.shift) +
                        DashPeriod(family.dashes);
    return TranslationCarriesFamily(family, tx, ty, kRepeatTolerance * size);
}

// The smallest length L > 0 such that moving the family by L along the x
// axis (or the y axis) moves it onto itself; nothing when every length
// does; -1 when none does within kMaxRepeatSteps line spacings.
std::optional<double> SmallestRepeat(const LineFamily& family, bool horizontal) {
    if (DrawsNothing(family))
        return std::nullopt;
    double c, s;
    FamilyDirection(family.angle, c, s);
    // The share of the move that crosses the lines.
    const double crossing = horizontal ? std::fabs(s) : std::fabs(c);
    const double period = DashPeriod(family.dashes);
    if (crossing == 0)  // along the lines: only the dashes repeat
        return period > 0 ? std::optional<double>(period) : std::nullopt;
    if (family.offset == 0)
        return -1;
    const double step = std::fabs(family.offset) / crossing;
    for (int m = 1; m <= kMaxRepeatSteps; ++m) {
        const double length = m * step;
        if (horizontal ? MovesOntoItself(family, length, 0) : MovesOntoItself(family, 0, length))
            return length;
    }
    return -1;
}

// Liang and Barsky: cuts the segment back to the rectangle; false when
// nothing of it is left.
bool ClipToRect(Segment& s, const Rect& r) {
    double t0 = 0, t1 = 1;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 - r.x0, r.x1 - s.x1, s.y1 - r.y0, r.y1 - s.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return false;
    const Segment whole = s;
    s.x1 = whole.x1 + t0 * dx;
    s.y1 = whole.y1 + t0 * dy;
    s.x2 = whole.x1 + t1 * dx;
    s.y2 = whole.y1 + t1 * dy;
    // The ends that lie on the border, exactly on it.
    s.x1 = std::clamp(s.x1, r.x0, r.x1);
    s.x2 = std::clamp(s.x2, r.x0, r.x1);
    s.y1 = std::clamp(s.y1, r.y0, r.y1);
    s.y2 = std::clamp(s.y2, r.y0, r.y1);
    return true;
}

void AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value) || value == 0)
        value = 0;  // no "-0"
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, ec == std::errc() ? end : buffer);
}

}  // namespace

RepeatRectangle FindRepeatRectangle(const std::vector<LineFamily>& families) {
    RepeatRectangle repeat;
    if (families.empty()) {
        repeat.error = "The pattern has no line families: it has no repeat.";
        return repeat;
    }
    std::optional<double> sides[2];  // width, height
    for (int axis = 0; axis < 2; ++axis) {
        const bool horizontal = axis == 0;
        std::optional<double>& side = sides[axis];
        for (std::size_t i = 0; i < families.size(); ++i) {
            const LineFamily& family = families[i];
            if (!IsFinite(family)) {
                repeat.error = FamilyName(i, family) + " has a value that is not a finite number.";
                return repeat;
            }
            const std::optional<double> own = SmallestRepeat(family, horizontal);
            if (own && *own < 0) {
                repeat.error = FamilyName(i, family) + " does not repeat on an axis-parallel rectangle: " +
                               (family.offset == 0 ? std::string("it is a single line (offset 0).")
                                                   : "no " + std::string(horizontal ? "width" : "height") +
                                                         " within " + std::to_string(kMaxRepeatSteps) +
                                                         " of its line spacings moves it onto itself.");
                return repeat;
            }
            if (!own)
                continue;
            if (!side) {
                side = *own;
                continue;
            }
            // The least common multiple: the first multiple of the length so
            // far that this family repeats over too.
            bool found = false;
            for (int j = 1; j <= kMaxRepeatSteps && !found; ++j) {
                const double length = j * *side;
                if (horizontal ? MovesOntoItself(family, length, 0) : MovesOntoItself(family, 0, length)) {
                    side = length;
                    found = true;
                }
            }
            if (!found) {
                repeat.error = FamilyName(i, family) + " does not repeat on an axis-parallel rectangle with the " +
                               "families before it: no " + (horizontal ? "width" : "height") + " within " +
                               std::to_string(kMaxRepeatSteps) + " of their repeats moves it onto itself.";
                return repeat;
            }
        }
    }
    // Lines along an axis repeat over any length that way: the other side
    // serves.
    if (!sides[0] && !sides[1])
        sides[0] = sides[1] = 1.0;
    repeat.width = sides[0] ? *sides[0] : *sides[1];
    repeat.height = sides[1] ? *sides[1] : *sides[0];
    return repeat;
}

std::string CheckPatternRepeat(const std::vector<LineFamily>& families, double width, double height) {
    for (std::size_t i = 0; i < families.size(); ++i) {
        const LineFamily& family = families[i];
        if (!IsFinite(family))
            return FamilyName(i, family) + " has a value that is not a finite number.";
        if (!MovesOntoItself(family, width, 0) || !MovesOntoItself(family, 0, height))
            return FamilyName(i, family) + " does not repeat over the tile " + FormatNumber(width, 3) +
                   " by " + FormatNumber(height, 3) + ".";
    }
    return {};
}

RenderResult RepeatSegments(const std::vector<LineFamily>& families, const Rect& tile,
                            const RenderLimits& limits) {
    // A line on a border may come out a rounding off it: the window is a
    // little larger, and what lies on a border is decided with this slack.
    const double slack = kRepeatTolerance * std::max(tile.x1 - tile.x0, tile.y1 - tile.y0);
    const Rect window{tile.x0 - slack, tile.y0 - slack, tile.x1 + slack, tile.y1 + slack};
    RenderResult drawn = RenderFamilies(families, window, limits);
    if (!drawn.error.empty())
        return drawn;
    const auto near = [slack](double a, double b) { return std::fabs(a - b) <= slack; };
    // Along an edge: both ends on it, and running with it (a crumb of a
    // slanting dash that ends in a corner is cut, not laid flat).
    const auto alongX = [&](const Segment& s, double x) {
        return near(s.x1, x) && near(s.x2, x) && 100 * std::fabs(s.x2 - s.x1) <= std::fabs(s.y2 - s.y1);
    };
    const auto alongY = [&](const Segment& s, double y) {
        return near(s.y1, y) && near(s.y2, y) && 100 * std::fabs(s.y2 - s.y1) <= std::fabs(s.x2 - s.x1);
    };
    std::vector<Segment> kept;
    kept.reserve(drawn.segments.size());
    for (Segment s : drawn.segments) {
        if (s.x1 == s.x2 && s.y1 == s.y2) {
            // A dot belongs to the tile whose lower left corner it is nearest.
            if (s.x1 < tile.x1 - slack && s.y1 < tile.y1 - slack) {
                s.x1 = s.x2 = std::max(s.x1, tile.x0);
                s.y1 = s.y2 = std::max(s.y1, tile.y0);
                kept.push_back(s);
            }
            continue;
        }
        if (alongX(s, tile.x1) || alongY(s, tile.y1))
            continue;  // the next tile's left or bottom edge
        if (alongX(s, tile.x0))
            s.x1 = s.x2 = tile.x0;
        if (alongY(s, tile.y0))
            s.y1 = s.y2 = tile.y0;
        if (!ClipToRect(s, tile))
            continue;
        if (std::hypot(s.x2 - s.x1, s.y2 - s.y1) <= slack)
            continue;  // it only touched the tile
        // An end a rounding off a border lies on it.
        for (double* x : {&s.x1, &s.x2})
            for (double border : {tile.x0, tile.x1})
                if (near(*x, border))
                    *x = border;
        for (double* y : {&s.y1, &s.y2})
            for (double border : {tile.y0, tile.y1})
                if (near(*y, border))
                    *y = border;
        kept.push_back(s);
    }
    drawn.segments = std::move(kept);
    return drawn;
}

std::string SvgTileDocument(const std::vector<Segment>& segments, const Rect& tile, const std::string& units) {
    const double width = tile.x1 - tile.x0, height = tile.y1 - tile.y0;
    const std::string unit = units == "MM" ? "mm" : units == "INCH" ? "in" : "";
    std::string out;
    out.reserve(600 + segments.size() * 96);
    const auto attribute = [&out](const char* name, double value, const std::string& after = "") {
        out += ' ';
        out += name;
        out += "=\"";
        AppendNumber(out, value);
        out += after + '"';
    };
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
    attribute("width", width, unit);
    attribute("height", height, unit);
    out += " viewBox=\"0 0 ";
    AppendNumber(out, width);
    out += ' ';
    AppendNumber(out, height);
    out += "\">\n<defs>\n<pattern id=\"hatch\" patternUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\"";
    attribute("width", width);
    attribute("height", height);
    out += ">\n<g stroke=\"#000000\"";
    attribute("stroke-width", std::max(width, height) / 500);
    out += " stroke-linecap=\"round\" fill=\"none\">\n";
    for (const Segment& s : segments) {
        out += "<line";
        attribute("x1", s.x1 - tile.x0);
        attribute("y1", tile.y1 - s.y1);
        attribute("x2", s.x2 - tile.x0);
        attribute("y2", tile.y1 - s.y2);
        out += "/>\n";
    }
    out += "</g>\n</pattern>\n</defs>\n<rect id=\"tile\" x=\"0\" y=\"0\"";
    attribute("width", width);
    attribute("height", height);
    out += " fill=\"url(#hatch)\"/>\n</svg>\n";
    return out;
}

SvgTile PatternSvgTile(const PatPattern& pattern) {
    SvgTile result;
    Rect tile;
    std::string error;
    if (const std::optional<DescribedTile> figure = TileOfFigureDescription(pattern.description)) {
        tile = Rect{0, 0, static_cast<double>(figure->width), static_cast<double>(figure->height)};
        error = CheckPatternRepeat(pattern.families, tile.x1, tile.y1);
    } else {
        const RepeatRectangle repeat = FindRepeatRectangle(pattern.families);
        error = repeat.error;
        tile = Rect{0, 0, repeat.width, repeat.height};
    }
    if (error.empty()) {
        const RenderResult drawn = RepeatSegments(pattern.families, tile);
        if (drawn.error.empty())
            result.document = SvgTileDocument(drawn.segments, tile, pattern.headers.units);
        error = drawn.error;
    }
    if (!error.empty())
        result.error = "no SVG tile: " + error;
    return result;
}

}  // namespace quiltmark
