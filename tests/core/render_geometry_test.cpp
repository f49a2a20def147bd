/*
 * Checks RenderFamilies, which turns line families (angle, origin, shift, offset, dash list) into
 * segments clipped to a window, and DefaultWindow, which picks that window. Worked cases are
 * compared as unordered sets of segments after rounding; further tests move a window a million
 * repeats away and expect the same drawing, push each limit (lines per family, segments, steps,
 * pixel size, values that are not finite or too large) and expect a refusal with no segments, draw
 * a pattern read from a file, and size the default window.
 */
#include "core/render/pattern_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_io.h"
#include "core/pat_library.h"

namespace quiltmark {
namespace {

const double kRoot2 = std::sqrt(2.0);

// Arguments follow the order of a pattern line; an empty dash list draws a continuous line.
LineFamily Family(double angle, double x, double y, double shift, double offset,
                  std::vector<double> dashes = {}) {
    LineFamily f;
    f.angle = angle;
    f.x = x;
    f.y = y;
    f.shift = shift;
    f.offset = offset;
    f.dashes = std::move(dashes);
    return f;
}

// Orders by y1, x1, y2, x2 so that two lists can be compared index by index whatever order the
// renderer produced.
std::vector<Segment> Sorted(std::vector<Segment> segments) {
    std::sort(segments.begin(), segments.end(), [](const Segment& a, const Segment& b) {
        return std::tie(a.y1, a.x1, a.y2, a.x2) < std::tie(b.y1, b.x1, b.y2, b.x2);
    });
    return segments;
}

// Failure text only; %g keeps short coordinates readable.
std::string Text(const std::vector<Segment>& segments) {
    std::string out;
    char buffer[128];
    for (const Segment& s : segments) {
        std::snprintf(buffer, sizeof buffer, "(%g,%g)-(%g,%g) ", s.x1, s.y1, s.x2, s.y2);
        out += buffer;
    }
    return out;
}

// Same segments, endpoints in the same order, within `tolerance`; the order of
// the segments does not count.
void ExpectSameSegments(const std::vector<Segment>& actual, const std::vector<Segment>& expected,
                        double tolerance = 1e-9) {
    // Copies, because rounding and sorting change them.
    std::vector<Segment> a = actual, e = expected;
    // Round before sorting so that tiny differences cannot reorder them.
    auto round = [](std::vector<Segment>& v) {
        // Rounds each coordinate to a millionth; the added 0.0 turns a -0 into 0 before sorting
        // and printing.
        for (Segment& s : v)
            for (double* c : {&s.x1, &s.y1, &s.x2, &s.y2})
                *c = std::round(*c * 1e6) / 1e6 + 0.0;
    };
    round(a);
    round(e);
    a = Sorted(a);
    e = Sorted(e);
    // ASSERT leaves the function here, so the loop below never indexes past the shorter list.
    ASSERT_EQ(a.size(), e.size()) << "got " << Text(a) << "\nwanted " << Text(e);
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].x1, e[i].x1, tolerance) << i << ": " << Text(a);
        EXPECT_NEAR(a[i].y1, e[i].y1, tolerance) << i << ": " << Text(a);
        EXPECT_NEAR(a[i].x2, e[i].x2, tolerance) << i << ": " << Text(a);
        EXPECT_NEAR(a[i].y2, e[i].y2, tolerance) << i << ": " << Text(a);
    }
}

// The window is a Rect {x0, y0, x1, y1}; the first case's {2, 1, 22, 31} spans x 2 to 22 and y 1
// to 31.
struct DrawCase {
    const char* what;
    std::vector<LineFamily> families;
    Rect window;
    std::vector<Segment> expected;
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.what; }

class RenderFamiliesTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(RenderFamiliesTest, DrawsTheExpectedSegments) {
    const DrawCase& c = GetParam();
    RenderResult result = RenderFamilies(c.families, c.window);
    ASSERT_EQ(result.error, "") << c.what;
    SCOPED_TRACE(c.what);
    ExpectSameSegments(result.segments, c.expected);
    // Every end must lie in the closed window, edges included.
    for (const Segment& s : result.segments) {
        EXPECT_TRUE(s.x1 >= c.window.x0 && s.x1 <= c.window.x1 && s.x2 >= c.window.x0 &&
                    s.x2 <= c.window.x1 && s.y1 >= c.window.y0 && s.y1 <= c.window.y1 &&
                    s.y2 >= c.window.y0 && s.y2 <= c.window.y1)
            << Text({s});
    }
}

// Worked example for the first case: offset 10 puts lines at y = 10k for every integer k, so y 10,
// 20 and 30 lie in the window; dashes 5 on, 5 off from x = 0 give [0,5], [10,15], [20,25], clipped
// to x 2..22 as [2,5], [10,15], [20,22]. In the second case the dash starting at x = 20 only
// touches the edge and is dropped, while dots on an edge are kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderFamiliesTest,
    ::testing::Values(
        DrawCase{"horizontal dashes, clipped at both ends",
                 {Family(0, 0, 0, 0, 10, {5, -5})},
                 {2, 1, 22, 31},
                 {{2, 10, 5, 10}, {10, 10, 15, 10}, {20, 10, 22, 10},
                  {2, 20, 5, 20}, {10, 20, 15, 20}, {20, 20, 22, 20},
                  {2, 30, 5, 30}, {10, 30, 15, 30}, {20, 30, 22, 30}}},
        DrawCase{"a dash that only touches the window's edge is left out",
                 {Family(0, 0, 0, 0, 10, {5, -5})},
                 {0, 1, 20, 11},
                 {{0, 10, 5, 10}, {10, 10, 15, 10}}},
        DrawCase{"shift moves the dash start of line k by k times the shift",
                 {Family(0, 0, 0, 3, 10, {5, -5})},
                 {0, 0, 20, 21},
                 {{0, 0, 5, 0}, {10, 0, 15, 0},
                  {3, 10, 8, 10}, {13, 10, 18, 10},
                  {0, 20, 1, 20}, {6, 20, 11, 20}, {16, 20, 20, 20}}},
        DrawCase{"negative shift",
                 {Family(0, 0, 0, -3, 10, {5, -5})},
                 {0, 5, 20, 15},
                 {{0, 10, 2, 10}, {7, 10, 12, 10}, {17, 10, 20, 10}}},
        DrawCase{"vertical family: lines step to the left of the direction",
                 {Family(90, 0, 0, 0, 10, {5, -5})},
                 {-25, 0, 1, 12},
                 {{0, 0, 0, 5}, {0, 10, 0, 12},
                  {-10, 0, -10, 5}, {-10, 10, -10, 12},
                  {-20, 0, -20, 5}, {-20, 10, -20, 12}}},
        DrawCase{"angle 180 runs the dashes towards -x",
                 {Family(180, 0, 0, 0, 10, {5, -5})},
                 {-20, -1, 1, 21},
                 {{0, 0, -5, 0}, {-10, 0, -15, 0},
                  {0, 10, -5, 10}, {-10, 10, -15, 10},
                  {0, 20, -5, 20}, {-10, 20, -15, 20}}},
        DrawCase{"angle -270 is angle 90",
                 {Family(-270, 0, 0, 0, 10, {})},
                 {-15, 0, 1, 12},
                 {{0, 0, 0, 12}, {-10, 0, -10, 12}}},
        DrawCase{"diagonal continuous family",
                 {Family(45, 0, 0, 0, 5 * kRoot2)},
                 {0, 0, 25, 21},
                 {{20, 0, 25, 5}, {10, 0, 25, 15}, {0, 0, 21, 21}, {0, 10, 11, 21},
                  {0, 20, 1, 21}}},
        DrawCase{"diagonal dashes, offset 0 draws the one line through the origin",
                 {Family(45, 0, 0, 7, 0, {5 * kRoot2, -5 * kRoot2})},
                 {0, 0, 25, 21},
                 {{0, 0, 5, 5}, {10, 10, 15, 15}, {20, 20, 21, 21}}},
        DrawCase{"offset 0 with the origin's line outside the window draws nothing",
                 {Family(0, 0, 0, 0, 0, {})},
                 {0, 1, 10, 2},
                 {}},
        DrawCase{"dots, those on the window's edge kept",
                 {Family(0, 0, 0, 0, 10, {0, -4})},
                 {0, 5, 12, 25},
                 {{0, 10, 0, 10}, {4, 10, 4, 10}, {8, 10, 8, 10}, {12, 10, 12, 10},
                  {0, 20, 0, 20}, {4, 20, 4, 20}, {8, 20, 8, 20}, {12, 20, 12, 20}}},
        DrawCase{"dash, dot, dash",
                 {Family(0, 0, 0, 0, 10, {6, -2, 0, -2})},
                 {-5, -1, 15, 1},
                 {{-5, 0, -4, 0}, {-2, 0, -2, 0}, {0, 0, 6, 0}, {8, 0, 8, 0}, {10, 0, 15, 0}}},
        DrawCase{"continuous family from a shifted origin",
                 {Family(0, 3, 4, 0, 10, {})},
                 {-5, 0, 5, 30},
                 {{-5, 4, 5, 4}, {-5, 14, 5, 14}, {-5, 24, 5, 24}}},
        DrawCase{"negative offset draws the same lines",
                 {Family(0, 3, 4, 0, -10, {})},
                 {-5, 0, 5, 30},
                 {{-5, 4, 5, 4}, {-5, 14, 5, 14}, {-5, 24, 5, 24}}},
        DrawCase{"dashes whose lengths are all 0 draw a continuous line",
                 {Family(0, 0, 0, 0, 10, {0, 0})},
                 {-5, -1, 5, 11},
                 {{-5, 0, 5, 0}, {-5, 10, 5, 10}}},
        DrawCase{"gaps only draw nothing",
                 {Family(0, 0, 0, 0, 10, {-5, -1})},
                 {-5, -1, 5, 11},
                 {}},
        DrawCase{"families one after the other",
                 {Family(0, 0, 0, 0, 20, {15, -5}), Family(90, 0, 0, 0, 20, {15, -5})},
                 {-1, -1, 21, 21},
                 {{0, 0, 15, 0}, {20, 0, 21, 0}, {0, 20, 15, 20}, {20, 20, 21, 20},
                  {0, 0, 0, 15}, {0, 20, 0, 21}, {20, 0, 20, 15}, {20, 20, 20, 21}}},
        DrawCase{"no families", {}, {0, 0, 1, 1}, {}}));

TEST(RenderFamilies, AFarWindowDrawsTheSameAsANearOne) {
    const std::vector<LineFamily> families = {
        Family(0, 0, 0, 3, 10, {5, -5}),
        Family(90, 2, 0, 0, 10, {6, -2, 0, -2}),
        Family(45, 0, 0, 0, 5 * kRoot2, {}),
        Family(30, 1, 2, 4, 7, {3, -1.5})};
    // Its corner is off the lattice points so that line ends do not fall exactly on its edges.
    const Rect near{1.25, 2.5, 101.25, 62.5};
    RenderResult nearResult = RenderFamilies(families, near);
    ASSERT_EQ(nearResult.error, "");
    // Enough segments that a match says something.
    ASSERT_GT(nearResult.segments.size(), 100u);
    // The 30 degree family repeats only far away along its own lattice: move
    // the window by a whole number of its lines and dash repeats.
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    // The 30 degree family, direction (c, s), offset 7 and shift 4, moves its line k by k * (4c -
    // 7s, 4s + 7c); its dash list 3, -1.5 repeats every 4.5 along (c, s). A whole number of each
    // maps the family onto itself.
    const double lines = 300000, repeats = 500000;
    const double dx = lines * (4 * c - 7 * s) + repeats * 4.5 * c;
    const double dy = lines * (4 * s + 7 * c) + repeats * 4.5 * s;
    const std::vector<std::vector<LineFamily>> groups = {
        {families[0], families[1], families[2]}, {families[3]}};
    // For the first three families (1e7, 3e6) is a whole number of lines and repeats: for family
    // one, 3e6 is 300000 lines whose shifts add 900000, a multiple of its repeat of 10; for the 45
    // degree family, 1e7 - 3e6 is a multiple of 10.
    const double moves[][2] = {{1e7, 3e6}, {dx, dy}};
    for (int g = 0; g < 2; ++g) {
        SCOPED_TRACE(g);
        Rect far = near;
        far.x0 += moves[g][0], far.x1 += moves[g][0];
        far.y0 += moves[g][1], far.y1 += moves[g][1];
        RenderResult nearGroup = RenderFamilies(groups[g], near);
        RenderResult farGroup = RenderFamilies(groups[g], far);
        ASSERT_EQ(farGroup.error, "");
        // Moved back, the far drawing must match the near one.
        for (Segment& seg : farGroup.segments) {
            seg.x1 -= moves[g][0], seg.x2 -= moves[g][0];
            seg.y1 -= moves[g][1], seg.y2 -= moves[g][1];
        }
        // Looser tolerance: coordinates near 1e7 keep fewer decimals in a double.
        ExpectSameSegments(farGroup.segments, nearGroup.segments, 1e-5);
    }
}

TEST(RenderFamilies, RefusesAFamilyTooDenseForTheWindow) {
    const std::vector<LineFamily> families = {Family(0, 0, 0, 0, 10), Family(0, 0, 0, 0, 0.5)};
    // The second family's offset 0.5 over a window 100000 high gives about 200000 lines, above the
    // default of 100000; families are numbered from 1 in the message, and a refusal returns no
    // segments at all.
    RenderResult result = RenderFamilies(families, Rect{0, 0.25, 10, 100000.25});
    EXPECT_EQ(result.error,
              "Line family 2 is too dense to draw: about 200000 lines cross the window (at most "
              "100000).");
    EXPECT_TRUE(result.segments.empty());

    // The limit itself is allowed.
    RenderLimits limits;
    // Lines at y 0, 10 and 20 fit a window 20 high: three lines, exactly the limit; a window 30
    // high adds y 30 and is refused.
    limits.maxLinesPerFamily = 3;
    EXPECT_EQ(RenderFamilies({Family(0, 0, 0, 0, 10)}, Rect{0, 0, 1, 20}, limits).segments.size(),
              3u);
    // Below, 1e300 / 1e-300 overflows any count, yet the refusal still comes from the estimate
    // rather than a walk over the lines.
    EXPECT_EQ(RenderFamilies({Family(0, 0, 0, 0, 10)}, Rect{0, 0, 1, 30}, limits).error,
              "Line family 1 is too dense to draw: about 4 lines cross the window (at most 3).");
    // Far beyond any count: still refused, at once.
    EXPECT_NE(RenderFamilies({Family(0, 0, 0, 0, 1e-300)}, Rect{0, 0, 1, 1e300}).error.find(
                  "too dense"),
              std::string::npos);
}

TEST(RenderFamilies, RefusesMoreSegmentsThanTheLimit) {
    RenderLimits limits;
    limits.maxSegments = 10;
    // Two lines of five dashes each.
    const std::vector<LineFamily> ten = {Family(0, 0, 0, 0, 10, {1, -1})};
    // Lines y 0 and 10, each with dashes [0,1], [2,3], [4,5], [6,7], [8,9] in x -0.5..9.5.
    EXPECT_EQ(RenderFamilies(ten, Rect{-0.5, -1, 9.5, 11}, limits).segments.size(), 10u);
    // The vertical line at x = 5 is the eleventh segment; the message names family 2, where the
    // count passed the limit.
    const std::vector<LineFamily> eleven = {Family(0, 0, 0, 0, 10, {1, -1}),
                                            Family(90, 5, 0, 0, 100, {})};
    RenderResult result = RenderFamilies(eleven, Rect{-0.5, -1, 9.5, 11}, limits);
    EXPECT_EQ(result.error,
              "Too many segments to draw: more than 10 in this window (the limit is passed at "
              "line family 2).");
    EXPECT_TRUE(result.segments.empty());
    // Dashes far too fine for the window are refused before they are walked.
    RenderResult fine =
        RenderFamilies({Family(0, 0, 0, 0, 10, {1e-9, -1e-9})}, Rect{0, 0, 1e6, 1});
    // A repeat of 2e-9 over a width of 1e6 would be about 5e14 dashes.
    EXPECT_NE(fine.error.find("Too many segments"), std::string::npos) << fine.error;
    EXPECT_TRUE(fine.segments.empty());
}

TEST(RenderFamilies, RefusesMoreStepsThanTheLimit) {
    // One dash and three gaps: four steps per repeat of four units, one dash
    // drawn.
    const std::vector<LineFamily> sparse = {Family(0, 0, 0, 0, 10, {1, -1, -1, -1})};
    RenderLimits limits;
    limits.maxSteps = 100;
    // The window holds only the line y = 0: ten repeats of four, 40 steps, ten dashes; 4000 wide
    // is 1000 repeats, 4000 steps, far over 100.
    EXPECT_EQ(RenderFamilies(sparse, Rect{0, -1, 40, 1}, limits).segments.size(), 10u);
    RenderResult result = RenderFamilies(sparse, Rect{0, -1, 4000, 1}, limits);
    EXPECT_EQ(result.error,
              "Too much to draw: more than 100 steps along the lines and dashes of this window (the "
              "limit is passed at line family 1).");
    EXPECT_TRUE(result.segments.empty());
}

TEST(RenderFamilies, RefusesPatternsWhoseDashesCostMoreThanTheyDraw) {
    std::vector<double> thousandsOfGaps = {1.5};
    // One dash of 1.5 followed by 3999 gaps of 0.00001: each repeat is about 1.54 long and costs
    // 4000 steps.
    thousandsOfGaps.resize(4000, -0.00001);
    struct Case {
        std::vector<LineFamily> families;
        const char* error;
    };
    // The messages show the default limits: 2000000 segments and 200000000 steps.
    const Case cases[] = {
        // Few dashes drawn, thousands of gaps walked in every repeat.
        {{Family(0, 0, 0, 0, 10000000), Family(0, 0, 0, 0, 0, thousandsOfGaps)},
         "Too many segments to draw: more than 2000000"},
        // The same in a window that holds fewer dashes than the limit.
        {{Family(0, 0, 0, 0, 0, thousandsOfGaps)}, "Too much to draw: more than 200000000 steps"},
        // Dashes a tenth of a unit long, lines three units apart.
        {{Family(0, 0, 0, 0, 1000), Family(0, 0, 0, 0, 3, {0.0755, -0.0755})},
         "Too many segments to draw: more than 2000000"},
        // Lines a million times longer than their dashes.
        {{Family(30, 1e3, -1e15, 1e15, 1.0000001e15, {1e8})}, "Too many segments to draw"},
    };
    // Case one's default window is 3e7 wide (three times the offset 1e7), so its line y = 0 holds
    // about 1.9e7 dashes; the 400000 wide window holds about 260000 dashes, under the segment
    // limit, yet over 1e9 steps; case three's 3000 wide window holds 1000 lines of about 19900
    // dashes each.
    const Rect windows[] = {DefaultWindow(cases[0].families), Rect{0, -1, 400000, 1},
                            DefaultWindow(cases[2].families), DefaultWindow(cases[3].families)};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        RenderResult result = RenderFamilies(cases[i].families, windows[i]);
        EXPECT_NE(result.error.find(cases[i].error), std::string::npos) << i << ": " << result.error;
        EXPECT_TRUE(result.segments.empty());
    }
}

TEST(RenderFamilies, RefusesFamiliesDenserThanThePixels) {
    RenderLimits limits;
    // Densities below are measured in pixels: offset 1 is 0.5 pixels, |-1.5| is 0.75, a dash
    // repeat of 1 is 0.5.
    limits.pixelSize = 2;  // one pixel is two units of the plane
    const Rect window{0, 0, 100, 100};
    struct Case {
        LineFamily family;
        const char* error;  // empty: drawn
    };
    // Offset 2 with a repeat of 2 is exactly one pixel each way and is drawn; a single line is
    // still checked for its dash repeat.
    const Case cases[] = {
        {Family(0, 0, 0, 0, 1), "Line family 1 is denser than the pixels of the image: its lines lie "
                                "0.5 pixels apart. Choose a smaller window or a larger image, or draw "
                                "it as SVG."},
        {Family(90, 0, 0, 0, -1.5), "its lines lie 0.75 pixels apart."},
        {Family(0, 0, 0, 0, 10, {0.5, -0.5}), "its dash list repeats every 0.5 pixels."},
        {Family(0, 0, 0, 0, 2, {1, -1}), ""},
        {Family(0, 0, 0, 0, 0, {0.1, -0.1}), "its dash list repeats every 0.1 pixels."},
        {Family(0, 0, 0, 0, 0), ""},           // a single line
        {Family(0, 0, 0, 0, 1, {-1}), ""},     // gaps only: nothing is drawn
        {Family(0, 0, 0, 0, 10, {0, 0}), ""},  // dots infinitely close: a continuous line
    };
    for (const Case& c : cases) {
        RenderResult result = RenderFamilies({c.family}, window, limits);
        // An empty expected text means the family must draw. Without a pixel size below, offset 1
        // in 0..100 draws the 101 lines y = 0 to 100.
        if (*c.error == '\0') {
            EXPECT_EQ(result.error, "");
        } else {
            EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
            EXPECT_TRUE(result.segments.empty());
        }
    }
    // Without a pixel size any density is drawn.
    EXPECT_EQ(RenderFamilies({Family(0, 0, 0, 0, 1)}, window).segments.size(), 101u);
}

TEST(RenderFamilies, RefusesValuesItCannotDraw) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const LineFamily good = Family(0, 0, 0, 0, 10);
    struct Bad {
        std::vector<LineFamily> families;
        Rect window;
        const char* error;
    };
    // Width 2e308 overflows to infinity and is too large; dashes 1e308 and -1e308 sum past the
    // largest double; near x = 1e17 doubles are 16 apart, too coarse for dashes of 0.5.
    const Bad cases[] = {
        {{good}, {0, 0, 0, 10}, "The window is empty"},
        {{good}, {0, 10, 10, 0}, "The window is empty"},
        {{good}, {0, 0, nan, 10}, "not a finite number"},
        {{good}, {-inf, 0, 0, 10}, "not a finite number"},
        {{good}, {-1e308, 0, 1e308, 10}, "The window is too large"},
        {{good}, {0, -1e308, 10, 1e308}, "The window is too large"},
        {{good, Family(nan, 0, 0, 0, 10)}, {0, 0, 10, 10}, "Line family 2 has a value"},
        {{Family(0, 0, 0, inf, 10)}, {0, 0, 10, 10}, "Line family 1 has a value"},
        {{Family(0, 0, 0, 0, 10, {5, nan})}, {0, 0, 10, 10}, "Line family 1 has a value"},
        {{Family(0, 0, 0, 0, 10, {1e308, -1e308})}, {0, 0, 10, 10}, "dashes too long"},
        {{Family(0, 0, 0, 0, 10, {0.5, -0.5})}, {1e17, 0, 1e17 + 1e3, 10}, "too far"},
    };
    for (const Bad& c : cases) {
        RenderResult result = RenderFamilies(c.families, c.window);
        EXPECT_NE(result.error.find(c.error), std::string::npos)
            << c.error << " / got: " << result.error;
        EXPECT_TRUE(result.segments.empty());
    }
}

TEST(RenderFamilies, DrawsAPatternReadFromAFile) {
    std::string bytes, error;
    // QUILTMARK_TEST_DATA names the test data folder at build time.
    ASSERT_TRUE(ReadFileBytes(std::string(QUILTMARK_TEST_DATA) + "/render/library.pat", bytes, error))
        << error;
    PatLibrary library = ReadPatLibrary(bytes);
    ASSERT_EQ(library.error, "");
    // BOX must be the last pattern of the file.
    const PatPattern& box = library.patterns.back();
    ASSERT_EQ(box.name, "BOX");
    // Sides of 15 on a grid of 20: in a window of 60, four lines each way
    // with three dashes each (the fourth only touches the window's edge).
    Rect window = DefaultWindow(box.families);
    // Side 60: three repeats of the grid of 20. Each way, lines at 0, 20, 40, 60 carry dashes
    // [0,15], [20,35], [40,55]; the dash from 60 only touches the edge.
    EXPECT_EQ(window.x1, 60);
    RenderResult result = RenderFamilies(box.families, window);
    ASSERT_EQ(result.error, "");
    std::vector<Segment> expected;
    // i picks the line, j the dash along it; each pair adds one horizontal and one vertical dash.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 3; ++j) {
            expected.push_back({20.0 * j, 20.0 * i, 20.0 * j + 15, 20.0 * i});
            expected.push_back({20.0 * i, 20.0 * j, 20.0 * i, 20.0 * j + 15});
        }
    }
    ExpectSameSegments(result.segments, expected);
}

struct WindowCase {
    std::vector<LineFamily> families;
    double side;
};

TEST(DefaultWindow, ShowsThreeRepeatsOfTheLargestFamily) {
    // The side is three times the largest offset or dash repeat: 10 with repeat 10 gives 30;
    // repeat 20 + 2 = 22 beats offsets 10 and 4, giving 66; an infinite offset is passed over, so
    // 2 gives 6. With nothing to repeat (no family, a single line, all-zero dashes) the side is 1.
    const WindowCase cases[] = {
        {{}, 1},
        {{Family(0, 5, 5, 0, 0)}, 1},
        {{Family(0, 0, 0, 0, 0, {0, 0})}, 1},
        {{Family(0, 0, 0, 0, 10, {5, -5})}, 30},
        {{Family(0, 0, 0, 0, 10), Family(90, 0, 0, 0, -4, {20, -2})}, 66},
        {{Family(0, 0, 0, 0, std::numeric_limits<double>::infinity()), Family(0, 0, 0, 0, 2)}, 6},
    };
    // The window always starts at the origin and is square.
    for (const WindowCase& c : cases) {
        Rect w = DefaultWindow(c.families);
        EXPECT_EQ(w.x0, 0);
        EXPECT_EQ(w.y0, 0);
        EXPECT_EQ(w.x1, c.side);
        EXPECT_EQ(w.y1, c.side);
    }
}

}  // namespace
}  // namespace quiltmark
