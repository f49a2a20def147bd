#pragma once

// What a pattern draws in a window as a set of points: the rendered
// segments, joined wherever they lie on one line and overlap or touch, so
// that two patterns drawing the same points compare equal however their
// families cut the lines into dashes.

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/pat_layout.h"
#include "core/pat_library.h"
#include "core/render/pattern_geometry.h"

namespace quiltmark::testing_support {

// The families of pattern lines as a reader reads them.
inline std::vector<LineFamily> FamiliesOf(const std::vector<std::string>& familyLines) {
    std::vector<std::string> lines{"*drawn"};
    for (const std::string& line : familyLines)
        if (!line.empty())
            lines.push_back(line);
    const PatLibrary library = ReadPatLibrary(PatFileBytes(lines));
    return library.patterns.empty() ? std::vector<LineFamily>{} : library.patterns.front().families;
}

struct DrawnLine {
    double angle = 0;   // radians, in [0, pi)
    double across = 0;  // distance of the line from the measures' origin, to the left of its direction
    // Pieces within the tolerance of each other across are one line: the
    // farthest of them lies this far across.
    double acrossTo = 0;
    std::vector<std::pair<double, double>> spans;  // along the line, joined, ascending
};

// Isolated dots are kept apart; a dot on a drawn span is part of it. All
// positions are measured from (originX, originY), the window's centre: a
// window a million repeats from the origin is then measured as finely as
// one beside it, its numbers being small.
struct Drawn {
    std::vector<DrawnLine> lines;
    std::vector<std::pair<double, double>> dots;  // ascending
    std::string error;
    double originX = 0, originY = 0;
    Rect window;  // measured from the origin above
};

namespace drawn_detail {

// The first dot of `dots` (ascending) within `tolerance` of (x, y), or end.
inline auto NearDot(const std::vector<std::pair<double, double>>& dots, double x, double y, double tolerance) {
    auto it = std::lower_bound(dots.begin(), dots.end(), std::pair<double, double>{x - tolerance, -HUGE_VAL});
    for (; it != dots.end() && it->first <= x + tolerance; ++it)
        if (std::hypot(it->first - x, it->second - y) <= tolerance)
            return it;
    return dots.end();
}

}  // namespace drawn_detail

// Segments drawn in `window` as points.
//
// Directions are found from the longest segments down: a segment belongs to
// a direction when its ends lie within the tolerance of one line of it. A
// segment's own angle is no measure of its direction far from the origin,
// where its ends are rounded to a millionth of a short dash's length; and a
// segment so short that it lies along two directions (a dash cut to a crumb
// at the window's edge) is taken as the dots of its ends.
inline Drawn DrawnSegments(std::vector<Segment> drawnSegments, const Rect& window, double tolerance) {
    Drawn drawn;
    const double cx = (window.x0 + window.x1) / 2, cy = (window.y0 + window.y1) / 2;
    drawn.originX = cx;
    drawn.originY = cy;
    for (Segment& s : drawnSegments) {
        s.x1 -= cx, s.x2 -= cx, s.y1 -= cy, s.y2 -= cy;
    }
    const Rect local{window.x0 - cx, window.y0 - cy, window.x1 - cx, window.y1 - cy};
    drawn.window = local;
    auto length = [](const Segment& s) { return std::hypot(s.x2 - s.x1, s.y2 - s.y1); };

    std::vector<std::pair<double, double>> dots;
    std::vector<std::pair<double, std::size_t>> byLength;  // longest first
    for (std::size_t i = 0; i < drawnSegments.size(); ++i) {
        const Segment& s = drawnSegments[i];
        const double l = length(s);
        if (l <= tolerance)
            dots.emplace_back(s.x1, s.y1);
        else
            byLength.emplace_back(-l, i);
    }
    std::sort(byLength.begin(), byLength.end());

    struct Direction {
        double angle, ux, uy;
        std::vector<std::size_t> segments;
    };
    std::vector<Direction> directions;
    // The directions by angle, to look at those a segment may lie along only.
    std::multimap<double, std::size_t> byAngle;
    auto foldedAngle = [](double dx, double dy) {
        double angle = std::atan2(dy, dx);
        if (angle < 0)
            angle += std::numbers::pi;
        // Just short of a half turn is just past none: both drawings then
        // measure a direction near 0 from the same side.
        if (angle >= std::numbers::pi - 1e-6)
            angle -= std::numbers::pi;
        return angle;
    };
    for (const auto& [negativeLength, i] : byLength) {
        const Segment& s = drawnSegments[i];
        const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
        const double angle = foldedAngle(dx, dy);
        // Within 2 tolerances over its length, and some room for rounding.
        const double reach = std::asin(std::min(1.0, 2 * tolerance / -negativeLength)) * 1.01 + 1e-12;
        std::size_t found = directions.size(), matches = 0;
        for (const double turn : {-std::numbers::pi, 0.0, std::numbers::pi})
            for (auto it = byAngle.lower_bound(angle + turn - reach);
                 it != byAngle.end() && it->first <= angle + turn + reach; ++it) {
                const Direction& d = directions[it->second];
                if (std::fabs(dx * d.uy - dy * d.ux) <= 2 * tolerance && it->second != found) {
                    if (matches++ == 0)
                        found = it->second;
                }
            }
        if (matches > 1) {
            dots.emplace_back(s.x1, s.y1);
            dots.emplace_back(s.x2, s.y2);
            continue;
        }
        if (matches == 0) {
            directions.push_back({angle, std::cos(angle), std::sin(angle), {}});
            byAngle.emplace(angle, found);
        }
        directions[found].segments.push_back(i);
    }
    std::sort(directions.begin(), directions.end(),
              [](const Direction& a, const Direction& b) { return a.angle < b.angle; });

    struct Piece {
        double across, from, to;
    };
    for (const Direction& direction : directions) {
        const double ux = direction.ux, uy = direction.uy;
        std::vector<Piece> group;
        for (std::size_t i : direction.segments) {
            const Segment& s = drawnSegments[i];
            const double a = s.x1 * ux + s.y1 * uy, b = s.x2 * ux + s.y2 * uy;
            const double across = (-(s.x1 + s.x2) * uy + (s.y1 + s.y2) * ux) / 2;
            group.push_back({across, std::min(a, b), std::max(a, b)});
        }
        std::sort(group.begin(), group.end(), [](const Piece& a, const Piece& b) { return a.across < b.across; });
        std::size_t first = 0;
        while (first < group.size()) {
            std::size_t last = first + 1;
            while (last < group.size() && group[last].across - group[last - 1].across <= tolerance)
                ++last;
            DrawnLine line{direction.angle, group[first].across, group[last - 1].across, {}};
            std::vector<std::pair<double, double>> spans;
            for (std::size_t k = first; k < last; ++k)
                spans.emplace_back(group[k].from, group[k].to);
            std::sort(spans.begin(), spans.end());
            for (const auto& span : spans) {
                if (!line.spans.empty() && span.first <= line.spans.back().second + tolerance)
                    line.spans.back().second = std::max(line.spans.back().second, span.second);
                else
                    line.spans.push_back(span);
            }
            drawn.lines.push_back(std::move(line));
            first = last;
        }
    }

    // The lines of each direction, ascending across, to find a dot's line.
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    for (std::size_t l = 0; l < drawn.lines.size();) {
        std::size_t end = l + 1;
        while (end < drawn.lines.size() && drawn.lines[end].angle == drawn.lines[l].angle)
            ++end;
        ranges.emplace_back(l, end);
        l = end;
    }
    auto onSpan = [&](double x, double y) {
        for (const auto& [begin, end] : ranges) {
            const double ux = std::cos(drawn.lines[begin].angle), uy = std::sin(drawn.lines[begin].angle);
            const double across = -x * uy + y * ux, along = x * ux + y * uy;
            auto line = std::lower_bound(drawn.lines.begin() + static_cast<std::ptrdiff_t>(begin),
                                         drawn.lines.begin() + static_cast<std::ptrdiff_t>(end), across - tolerance,
                                         [](const DrawnLine& l, double value) { return l.across < value; });
            for (; line != drawn.lines.begin() + static_cast<std::ptrdiff_t>(end) &&
                   line->across <= across + tolerance;
                 ++line) {
                auto span = std::upper_bound(line->spans.begin(), line->spans.end(), along + tolerance,
                                             [](double value, const auto& s) { return value < s.first; });
                if (span != line->spans.begin() && std::prev(span)->second >= along - tolerance)
                    return true;
            }
        }
        return false;
    };
    std::sort(dots.begin(), dots.end());
    for (const auto& [x, y] : dots) {
        // A dash that ends on the window's edge may be cut to a dot there.
        if (std::fabs(x - local.x0) <= tolerance || std::fabs(x - local.x1) <= tolerance ||
            std::fabs(y - local.y0) <= tolerance || std::fabs(y - local.y1) <= tolerance)
            continue;
        // A dot drawn twice is one point, wherever the sort put the other.
        if (onSpan(x, y) || drawn_detail::NearDot(drawn.dots, x, y, tolerance) != drawn.dots.end())
            continue;
        drawn.dots.emplace_back(x, y);
    }
    return drawn;
}

inline Drawn DrawnPoints(const std::vector<LineFamily>& families, const Rect& window, double tolerance,
                         const RenderLimits& limits = {}) {
    RenderResult result = RenderFamilies(families, window, limits);
    if (!result.error.empty()) {
        Drawn drawn;
        drawn.error = result.error;
        return drawn;
    }
    return DrawnSegments(std::move(result.segments), window, tolerance);
}

namespace drawn_detail {

// A line that passes within the tolerance of a corner of the window, or
// runs along an edge: one drawing may keep a crumb of it that the other,
// with its ends rounded the other way, cuts off.
inline bool AtTheWindowsEdge(const DrawnLine& line, const Rect& window, double tolerance) {
    const double ux = std::cos(line.angle), uy = std::sin(line.angle);
    for (double x : {window.x0, window.x1})
        for (double y : {window.y0, window.y1})
            if (std::fabs(-x * uy + y * ux - line.across) <= 2 * tolerance)
                return true;
    return (std::fabs(uy) <= 1e-12 && (std::fabs(line.across - window.y0) <= 2 * tolerance ||
                                        std::fabs(line.across - window.y1) <= 2 * tolerance)) ||
           (std::fabs(ux) <= 1e-12 && (std::fabs(line.across + window.x0) <= 2 * tolerance ||
                                        std::fabs(line.across + window.x1) <= 2 * tolerance));
}

}  // namespace drawn_detail

// Empty when both draw the same points within the tolerance; else where they
// differ. Each drawing must lie within the tolerance of the other: every
// span of one is covered by the spans of the other's lines in the same
// direction that lie within the tolerance across (two lines closer than
// that may be one line in one drawing and two in the other). A line drawn
// by one only is a difference unless it grazes a corner or an edge of the
// window.
inline std::string DrawingDifference(const Drawn& a, const Drawn& b, double tolerance) {
    std::ostringstream out;
    out.precision(12);
    if (!a.error.empty() || !b.error.empty())
        return "not drawn: " + a.error + " / " + b.error;
    auto describe = [&](const DrawnLine& line) {
        std::ostringstream text;
        text.precision(12);
        text << "the line at angle " << line.angle << ", " << line.across << " across from the window's centre";
        return text.str();
    };
    for (const Drawn* one : {&a, &b}) {
        const Drawn& other = one == &a ? b : a;
        const char* which = one == &a ? "first" : "second";
        for (const DrawnLine& line : one->lines) {
            // The other's lines in this direction within the tolerance
            // across of any piece of this one.
            auto near = std::lower_bound(other.lines.begin(), other.lines.end(), line,
                                         [](const DrawnLine& x, const DrawnLine& y) {
                                             return x.angle < y.angle - 1e-7;
                                         });
            std::vector<std::pair<double, double>> cover;
            for (; near != other.lines.end() && near->angle <= line.angle + 1e-7; ++near)
                if (near->across <= line.acrossTo + tolerance && near->acrossTo >= line.across - tolerance)
                    cover.insert(cover.end(), near->spans.begin(), near->spans.end());
            if (cover.empty()) {
                if (drawn_detail::AtTheWindowsEdge(line, one->window, tolerance))
                    continue;
                out << describe(line) << " is drawn only by the " << which;
                return out.str();
            }
            std::sort(cover.begin(), cover.end());
            std::vector<std::pair<double, double>> joined;
            for (const auto& span : cover) {
                if (!joined.empty() && span.first <= joined.back().second + tolerance)
                    joined.back().second = std::max(joined.back().second, span.second);
                else
                    joined.push_back(span);
            }
            for (const auto& span : line.spans) {
                auto it = std::upper_bound(joined.begin(), joined.end(), span.first + tolerance,
                                           [](double value, const auto& s) { return value < s.first; });
                if (it == joined.begin() || std::prev(it)->second < span.second - tolerance) {
                    out << describe(line) << ": its span " << span.first << ".." << span.second
                        << " is drawn only in part, or not at all, by the other";
                    if (it != joined.begin())
                        out << " (nearest " << std::prev(it)->first << ".." << std::prev(it)->second << ")";
                    out << "; drawn by the " << which;
                    return out.str();
                }
            }
        }
    }
    // The isolated dots as sets: each of one near one of the other.
    for (const auto* pair : {&a, &b}) {
        const Drawn& mine = *pair;
        const Drawn& theirs = pair == &a ? b : a;
        for (const auto& [x, y] : mine.dots)
            if (drawn_detail::NearDot(theirs.dots, x, y, tolerance) == theirs.dots.end()) {
                out << "an isolated dot at " << x << "," << y << " from the window's centre is drawn only by the "
                    << (pair == &a ? "first" : "second");
                return out.str();
            }
    }
    return {};
}

}  // namespace quiltmark::testing_support
