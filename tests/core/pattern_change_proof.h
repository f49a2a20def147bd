#pragma once

// Proof by drawing for the pattern changes (transform, tidy): what the
// changed families draw is compared with what they should draw, as sets of
// points (drawn_points.h), in a window over a few repeats near the origin
// and in one a million repeats away: within a billionth of the pattern's
// repeat, and far out within the rounding of the doubles that draw it
// (ProofTolerance).
//
// Far out, only families that are exact can agree: a number written with
// finitely many decimals is rounded, and a rounded delta-x or delta-y moves
// line k by k times its rounding (a million lines away, 1e-10 becomes
// 1e-4). So the far window proves the families as computed (before they are
// written), and the text where writing rounds nothing: a tidy's families
// (kept ones keep their text; folded ones are sums and differences of the
// written numbers, their dashes adding up to the written period), and the
// transforms that are exact on decimals (a scale by 2, a mirror, a quarter
// or half turn, inches to millimetres of numbers with at most 9 decimals).
// A turn by 30 degrees is proved as written near the origin only.
// And the patterns the tables run over: bonds, figures at every level.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/bricks/bonds.h"
#include "core/bricks/brick_generator.h"
#include "core/figure/exact_search.h"
#include "core/figure/figure_model.h"
#include "core/figure/figure_writer.h"
#include "core/pat/family_text.h"
#include "core/pat/pattern_transform.h"
#include "core/pat_layout.h"
#include "core/pat_library.h"
#include "core/render/pattern_geometry.h"
#include "drawn_points.h"

namespace quiltmark::testing_support {

// Where a drawing is compared: near the origin only, or also far out.
enum class ProofReach { NearOnly, NearAndFar };

// How much larger than the window's coordinates the renderer's numbers
// grow: line k's dashes start k delta-x along it, and k is the distance
// over delta-y. A family with a delta-x hundreds of times its delta-y (the
// grain of wood, gravel) draws a window a million repeats out with numbers
// hundreds of millions of repeats large.
inline double RenderingGrowth(const std::vector<LineFamily>& families) {
    double growth = 1;
    for (const LineFamily& f : families)
        if (f.offset != 0 && !f.dashes.empty())
            growth = std::max(growth, std::fabs(f.shift / f.offset));
    return growth;
}

// The tolerance in a proof window, in lengths: a billionth of the repeat,
// and where the window lies far out, the rounding of the numbers that draw
// it. A double holds a number to 1.1e-16 of it: a coordinate a million
// repeats out to 1.6e-10 of the repeat, a dash start `growth` times larger
// to `growth` times that. The renderer's steps (line k's place, where it
// crosses the window, the repeat of the dash list there, a dash's ends; for
// a transform the turn of every segment) each round at that size, so two
// drawings of the same lines a million repeats out agree to some 1e-8 of
// the repeat and no finer: 256 roundings are allowed for them (8e-8 of the
// repeat times the growth there, next to nothing near the origin).
inline double ProofTolerance(double measure, const Rect& window, double growth) {
    const double largest = std::max({std::fabs(window.x0), std::fabs(window.x1), std::fabs(window.y0),
                                     std::fabs(window.y1)});
    return 1e-9 * measure + 256 * std::numeric_limits<double>::epsilon() * largest * growth;
}

// Near: about three repeats from a point off the origin (no window edge on
// a line through it). Far: the same a million whole repeats away, up and
// right.
inline std::vector<Rect> ProofWindows(const std::vector<LineFamily>& families, ProofReach reach) {
    const double m = PatternMeasure(families);
    const double x0 = -0.613 * m, y0 = -0.287 * m;
    std::vector<Rect> windows{Rect{x0, y0, x0 + 3.1 * m, y0 + 2.3 * m}};
    if (reach == ProofReach::NearAndFar) {
        const double far = 1e6 * m;
        windows.push_back(Rect{far + x0, far + y0, far + x0 + 3.1 * m, far + y0 + 2.3 * m});
    }
    return windows;
}

// The densest patterns (wood grain) draw over two million segments in the
// window taken back through a turn: room for them.
inline RenderLimits ProofLimits() {
    RenderLimits limits;
    limits.maxSegments = 16000000;
    return limits;
}

// The part of the segment inside the window (Liang-Barsky); false when none.
inline bool ClipToWindow(Segment& s, const Rect& w) {
    double t0 = 0, t1 = 1;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {s.x1 - w.x0, w.x1 - s.x1, s.y1 - w.y0, w.y1 - s.y1};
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
    s = {s.x1 + t0 * dx, s.y1 + t0 * dy, s.x1 + t1 * dx, s.y1 + t1 * dy};
    return true;
}

// Empty when `changed` draws in each proof window what `original` draws
// there with the transform applied to its segments; else where not.
inline std::string TransformDifference(const std::vector<LineFamily>& original,
                                       const std::vector<LineFamily>& changed, const PatternTransform& transform,
                                       ProofReach reach = ProofReach::NearAndFar) {
    // The inverse: mirror, turn back, scale back.
    PatternTransform mirror;
    mirror.mirror = transform.mirror;
    PatternTransform back;
    back.rotate = -transform.rotate;
    back.scale = 1 / transform.scale;
    for (const Rect& window : ProofWindows(changed, reach)) {
        const double tolerance = ProofTolerance(PatternMeasure(changed), window,
                                                std::max(RenderingGrowth(original), RenderingGrowth(changed)));
        // The window's corners taken back to the original's plane.
        double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
        for (double x : {window.x0, window.x1})
            for (double y : {window.y0, window.y1}) {
                double px = x, py = y;
                TransformPoint(mirror, px, py);
                TransformPoint(back, px, py);
                x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px), y1 = std::max(y1, py);
            }
        const double margin = 1e-6 * PatternMeasure(original);
        RenderResult drawn =
            RenderFamilies(original, Rect{x0 - margin, y0 - margin, x1 + margin, y1 + margin}, ProofLimits());
        if (!drawn.error.empty())
            return "the original is not drawn: " + drawn.error;
        std::vector<Segment> mapped;
        for (Segment s : drawn.segments) {
            TransformPoint(transform, s.x1, s.y1);
            TransformPoint(transform, s.x2, s.y2);
            if (ClipToWindow(s, window))
                mapped.push_back(s);
        }
        const std::string difference = DrawingDifference(DrawnPoints(changed, window, tolerance, ProofLimits()),
                                                         DrawnSegments(mapped, window, tolerance), tolerance);
        if (!difference.empty())
            return "window at " + std::to_string(window.x0) + "," + std::to_string(window.y0) + ": " +
                   difference;
    }
    return {};
}

// Empty when `changed` draws the same points as `original` in each window.
inline std::string SameDrawing(const std::vector<LineFamily>& original, const std::vector<LineFamily>& changed,
                               ProofReach reach = ProofReach::NearAndFar) {
    for (const Rect& window : ProofWindows(original, reach)) {
        const double tolerance = ProofTolerance(PatternMeasure(original), window,
                                                std::max(RenderingGrowth(original), RenderingGrowth(changed)));
        const std::string difference =
            DrawingDifference(DrawnPoints(changed, window, tolerance, ProofLimits()),
                              DrawnPoints(original, window, tolerance, ProofLimits()), tolerance);
        if (!difference.empty())
            return "window at " + std::to_string(window.x0) + "," + std::to_string(window.y0) + ": " +
                   difference;
    }
    return {};
}

inline std::vector<LineFamily> ReadFamilies(const std::vector<std::string>& lines) {
    const PatLibrary library = ReadPatLibrary(PatFileBytes(lines));
    return library.patterns.empty() ? std::vector<LineFamily>{} : library.patterns.front().families;
}

// A named pattern of the tables.
struct ProofPattern {
    std::string name;
    std::vector<LineFamily> families;
};

// ctest names each case after what it holds.
inline void PrintTo(const ProofPattern& c, std::ostream* os) { *os << c.name; }

// Every bond at three measures and three angles.
inline std::vector<ProofPattern> BondPatterns() {
    std::vector<ProofPattern> patterns;
    const StoneTexts stones[] = {{"210", "222.5", "50", "62.5"}, {"240", "250", "52", "62"},
                                 {"290", "300", "90", "100"}};
    const char* angles[] = {"0", "30", "45"};
    for (int bond = 0; bond < kBondCount; ++bond)
        for (std::size_t s = 0; s < std::size(stones); ++s)
            for (const char* angle : angles) {
                const BrickResult brick = GenerateBrickPattern(bond, "Bond", stones[s], angle);
                if (brick.error)
                    continue;
                patterns.push_back({"Bond" + std::to_string(bond) + "_Stone" + std::to_string(s) + "_Angle" + angle,
                                    ReadFamilies(brick.lines)});
            }
    return patterns;
}

// A figure of squares, a running bond and slanted lines on a tile of 200 by
// 100, at every accuracy level of the figure tab.
inline std::vector<ProofPattern> FigurePatterns() {
    FigureModel figure = StartFigure();
    figure.tileWidth = 200;
    figure.tileHeight = 100;
    figure.rows = {{"0", "0", "100", "0"},   {"100", "0", "200", "0"}, {"0", "50", "200", "50"},
                   {"0", "0", "0", "50"},     {"100", "50", "100", "100"}, {"0", "0", "50", "25"},
                   {"50", "25", "100", "50"}, {"150", "0", "200", "100"}};
    std::vector<ProofPattern> patterns;
    for (int accuracy = 0; accuracy <= kExactAccuracy; ++accuracy) {
        const FigureHatch hatch = WriteFigureHatch(figure, accuracy);
        patterns.push_back({"FigureLevel" + std::to_string(accuracy), ReadFamilies(hatch.lines)});
    }
    return patterns;
}

}  // namespace quiltmark::testing_support
