#pragma once

// What a pattern draws in a window as a set of points: the rendered
// segments, joined wherever they lie on one line and overlap or touch, so
// that two patterns drawing the same points compare equal however their
// families cut the lines into dashes.

#include <algorithm>
#include <cmath>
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
    double across = 0;  // distance of the line from the origin, to the left of its direction
    std::vector<std::pair<double, double>> spans;  // along the line, joined, ascending
};

// Isolated dots are kept apart; a dot on a drawn span is part of it.
struct Drawn {
    std::vector<DrawnLine> lines;
    std::vector<std::pair<double, double>> dots;
    std::string error;
};

// Segments drawn in `window` as points. Positions are measured from the
// window's centre, and each direction from the longest segment that has it,
// so that a window a million repeats from the origin is compared as finely
// as one beside it.
inline Drawn DrawnSegments(std::vector<Segment> drawnSegments, const Rect& window, double tolerance) {
    Drawn drawn;
    const double cx = (window.x0 + window.x1) / 2, cy = (window.y0 + window.y1) / 2;
    for (Segment& s : drawnSegments) {
        s.x1 -= cx, s.x2 -= cx, s.y1 -= cy, s.y2 -= cy;
    }
    const Rect local{window.x0 - cx, window.y0 - cy, window.x1 - cx, window.y1 - cy};
    struct Piece {
        double angle, across, from, to;
    };
    // The segments with a length, each with its direction in [0, pi).
    std::vector<Segment> segments;
    std::vector<double> angles;
    std::vector<std::pair<double, double>> dots;
    for (const Segment& s : drawnSegments) {
        const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
        if (std::hypot(dx, dy) <= tolerance) {
            dots.emplace_back(s.x1, s.y1);
            continue;
        }
        double angle = std::atan2(dy, dx);
        if (angle < 0)
            angle += std::numbers::pi;
        if (angle >= std::numbers::pi - 1e-9)
            angle -= std::numbers::pi;
        segments.push_back(s);
        angles.push_back(angle);
    }
    // Directions first, each measured with one unit vector.
    std::vector<std::size_t> order(segments.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return angles[a] < angles[b]; });
    std::size_t begin = 0;
    while (begin < order.size()) {
        std::size_t end = begin + 1;
        while (end < order.size() && angles[order[end]] - angles[order[end - 1]] <= 1e-7)
            ++end;
        std::size_t longest = order[begin];
        for (std::size_t k = begin; k < end; ++k) {
            const Segment& s = segments[order[k]];
            const Segment& l = segments[longest];
            if (std::hypot(s.x2 - s.x1, s.y2 - s.y1) > std::hypot(l.x2 - l.x1, l.y2 - l.y1))
                longest = order[k];
        }
        const double angle = angles[longest];
        const double ux = std::cos(angle), uy = std::sin(angle);
        std::vector<Piece> group;
        for (std::size_t k = begin; k < end; ++k) {
            const Segment& s = segments[order[k]];
            const double a = s.x1 * ux + s.y1 * uy, b = s.x2 * ux + s.y2 * uy;
            group.push_back({angle, -s.x1 * uy + s.y1 * ux, std::min(a, b), std::max(a, b)});
        }
        std::sort(group.begin(), group.end(), [](const Piece& a, const Piece& b) { return a.across < b.across; });
        std::size_t first = 0;
        while (first < group.size()) {
            std::size_t last = first + 1;
            while (last < group.size() && group[last].across - group[last - 1].across <= tolerance)
                ++last;
            DrawnLine line{angle, group[first].across, {}};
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
        begin = end;
    }
    for (const auto& [x, y] : dots) {
        // A dash that ends on the window's edge may be cut to a dot there.
        if (std::fabs(x - local.x0) <= tolerance || std::fabs(x - local.x1) <= tolerance ||
            std::fabs(y - local.y0) <= tolerance || std::fabs(y - local.y1) <= tolerance)
            continue;
        bool onSpan = false;
        for (const DrawnLine& line : drawn.lines) {
            const double ux = std::cos(line.angle), uy = std::sin(line.angle);
            if (std::fabs(-x * uy + y * ux - line.across) > tolerance)
                continue;
            const double along = x * ux + y * uy;
            for (const auto& span : line.spans)
                if (along >= span.first - tolerance && along <= span.second + tolerance)
                    onSpan = true;
        }
        if (!onSpan)
            drawn.dots.emplace_back(x, y);
    }
    // A dot drawn twice is one point.
    std::sort(drawn.dots.begin(), drawn.dots.end());
    drawn.dots.erase(std::unique(drawn.dots.begin(), drawn.dots.end(),
                                 [&](const auto& a, const auto& b) {
                                     return std::hypot(a.first - b.first, a.second - b.second) <= tolerance;
                                 }),
                     drawn.dots.end());
    return drawn;
}

inline Drawn DrawnPoints(const std::vector<LineFamily>& families, const Rect& window, double tolerance) {
    RenderResult result = RenderFamilies(families, window);
    if (!result.error.empty()) {
        Drawn drawn;
        drawn.error = result.error;
        return drawn;
    }
    return DrawnSegments(std::move(result.segments), window, tolerance);
}

// Empty when both draw the same points within the tolerance; else where they differ.
inline std::string DrawingDifference(const Drawn& a, const Drawn& b, double tolerance) {
    std::ostringstream out;
    if (!a.error.empty() || !b.error.empty())
        return "not drawn: " + a.error + " / " + b.error;
    if (a.lines.size() != b.lines.size()) {
        out << a.lines.size() << " lines against " << b.lines.size();
        return out.str();
    }
    for (std::size_t l = 0; l < a.lines.size(); ++l) {
        const DrawnLine &x = a.lines[l], &y = b.lines[l];
        if (std::fabs(x.angle - y.angle) > 1e-7 || std::fabs(x.across - y.across) > tolerance ||
            x.spans.size() != y.spans.size()) {
            out << "line " << l << " at angle " << x.angle << " across " << x.across << " with "
                << x.spans.size() << " spans against angle " << y.angle << " across " << y.across
                << " with " << y.spans.size();
            return out.str();
        }
        for (std::size_t s = 0; s < x.spans.size(); ++s)
            if (std::fabs(x.spans[s].first - y.spans[s].first) > tolerance ||
                std::fabs(x.spans[s].second - y.spans[s].second) > tolerance) {
                out << "line " << l << " span " << s << ": " << x.spans[s].first << ".."
                    << x.spans[s].second << " against " << y.spans[s].first << ".." << y.spans[s].second;
                return out.str();
            }
    }
    if (a.dots.size() != b.dots.size()) {
        out << "isolated dots differ:";
        for (const auto& [x, y] : a.dots)
            out << " " << x << "," << y;
        out << " against";
        for (const auto& [x, y] : b.dots)
            out << " " << x << "," << y;
        return out.str();
    }
    return {};
}

}  // namespace quiltmark::testing_support
