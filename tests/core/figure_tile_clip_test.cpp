/*
 * Tests clipping of line segments to a tile that spans 0 to width by 0 to height, borders
 * included. It covers ClipSegment values through ClipToTile, then text rows through ClipFigureRow
 * and ClipFigureRows. Table cases cover edges, corners and single-point touches, and a
 * single-point touch counts as outside. A seeded random property test compares ClipToTile against
 * an exact clip worked out with fractions. The row tests show that rows crossing the border are
 * rewritten with three decimals and the left point first, that rows with an empty cell or lying
 * inside keep their text, and that outside rows are removed except that one emptied row stays when
 * every row is outside.
 */
#include "core/figure/tile_clip.h"

#include <cstdint>
#include <random>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace quiltmark {
namespace {

// One table row for ClipToTile: a segment, the expected return value and, for true, the expected
// clipped ends.
struct ClipCase {
    const char* name;
    ClipSegment in;
    bool ok;
    ClipSegment out;  // compared only when ok
};

// GoogleTest calls this overload to print a parameter, so a failure names the case instead of
// dumping its bytes.
void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

class ClipToTileTable : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipToTileTable, CutsBackToTheTileBorder) {
    const ClipCase& c = GetParam();
    ClipSegment s = c.in;
    // ASSERT ends the case on a wrong return, so the ends are never compared against a result that
    // was not expected.
    ASSERT_EQ(ClipToTile(s, 100, 100), c.ok);
    if (!c.ok)
        return;
    // The cut points come from divisions, so the ends are compared with a tolerance rather than
    // exactly.
    EXPECT_NEAR(s.x1, c.out.x1, 1e-9);
    EXPECT_NEAR(s.y1, c.out.y1, 1e-9);
    EXPECT_NEAR(s.x2, c.out.x2, 1e-9);
    EXPECT_NEAR(s.y2, c.out.y2, 1e-9);
}

// The name generator turns each case name into the test suffix, so every name must be unique and
// made only of letters and digits. Worked example for StartAboveFalling: the slope is -1, so the
// line meets y = 100 at x = 30. For EndAboveRising the slope is 3, so y = 100 at x = 60 + 40 / 3 =
// 220 / 3. For AcrossBottomAndRight the slope is 0.5, so y = 0 at x = 60 and x = 100 at y = 20.
INSTANTIATE_TEST_SUITE_P(
    Tile100, ClipToTileTable,
    ::testing::Values(
        ClipCase{"StartLeft", {-10, 50, 50, 50}, true, {0, 50, 50, 50}},
        ClipCase{"EndLeftIsExchanged", {50, 50, -10, 50}, true, {0, 50, 50, 50}},
        ClipCase{"WhollyRight", {120, 10, 150, 90}, false, {}},
        ClipCase{"WhollyAbove", {10, 110, 90, 150}, false, {}},
        ClipCase{"WhollyLeft", {-30, 10, -5, 90}, false, {}},
        ClipCase{"VerticalStartBelow", {50, -5, 50, 60}, true, {50, 0, 50, 60}},
        ClipCase{"VerticalDownThroughTheTile", {50, 120, 50, -20}, true, {50, 100, 50, 0}},
        ClipCase{"VerticalEndAbove", {50, 40, 50, 130}, true, {50, 40, 50, 100}},
        ClipCase{"StartAboveFalling", {20, 110, 60, 70}, true, {30, 100, 60, 70}},
        ClipCase{"EndBelowFalling", {40, 30, 80, -10}, true, {40, 30, 70, 0}},
        ClipCase{"EndRight", {50, 20, 150, 70}, true, {50, 20, 100, 45}},
        ClipCase{"EndAboveRising", {60, 60, 80, 120}, true, {60, 60, 220.0 / 3, 100}},
        ClipCase{"StartBelowRising", {30, -20, 70, 60}, true, {40, 0, 70, 60}},
        ClipCase{"BothEndsOutsideCrossing", {-50, 50, 150, 50}, true, {0, 50, 100, 50}},
        ClipCase{"AcrossBottomAndRight", {40, -10, 140, 40}, true, {60, 0, 100, 20}},
        // Along an edge from outside, and through a corner: the part inside,
        // border included, stays.
        ClipCase{"AlongTheBottomBorderFromTheLeft", {-10, 0, 50, 0}, true, {0, 0, 50, 0}},
        ClipCase{"AlongTheBottomBorderBothWays", {150, 0, -10, 0}, true, {0, 0, 100, 0}},
        ClipCase{"AlongTheTopBorderToTheRight", {50, 100, 150, 100}, true, {50, 100, 100, 100}},
        ClipCase{"AlongTheRightBorderFromAbove", {100, 130, 100, 40}, true, {100, 100, 100, 40}},
        ClipCase{"OutThroughTheTopRightCorner", {50, 50, 150, 150}, true, {50, 50, 100, 100}},
        ClipCase{"InThroughTheBottomLeftCorner", {-10, -10, 50, 50}, true, {0, 0, 50, 50}},
        ClipCase{"ThroughTwoCorners", {-10, -10, 110, 110}, true, {0, 0, 100, 100}},
        ClipCase{"InThroughTheTopLeftCornerFalling", {-10, 110, 50, 50}, true, {0, 100, 50, 50}},
        ClipCase{"InThroughACornerOutThroughAnEdge", {-20, 110, 120, 40}, true, {0, 100, 100, 50}},
        // Touching the tile in a single point is no part of it.
        ClipCase{"TouchesTheTopRightCorner", {100, 100, 200, 200}, false, {}},
        ClipCase{"TouchesTheBottomLeftCornerFromOutside", {-10, 10, 10, -10}, false, {}},
        ClipCase{"EndsOnTheLeftBorderFromOutside", {-10, 50, 0, 50}, false, {}},
        ClipCase{"AlongTheBottomBorderLineBesideTheTile", {110, 0, 150, 0}, false, {}},
        // Beside the tile, but one end meets the border's extension: still outside.
        ClipCase{"BesideWithAnEndOnTheBordersExtension", {150, 150, 200, 250}, false, {}},
        ClipCase{"BeyondTheCornerOnTheDiagonal", {200, 200, 300, 300}, false, {}},
        ClipCase{"BothInside", {80, 10, 20, 90}, true, {20, 90, 80, 10}},
        ClipCase{"OnTheBorderIsInside", {0, 0, 100, 100}, true, {0, 0, 100, 100}}),
    [](const ::testing::TestParamInfo<ClipCase>& row) { return std::string(row.param.name); });

TEST(ClipToTile, HugeValuesNeitherCrashNorPass) {
    // The span x2 - x1 here, about 3.4e308, exceeds the largest double, yet the expected clip is
    // still exactly 0 to 100.
    ClipSegment s{-1.7e308, 50, 1.7e308, 50};
    EXPECT_TRUE(ClipToTile(s, 100, 100));
    EXPECT_EQ(s.x1, 0);
    EXPECT_EQ(s.x2, 100);
    // Both ends lie far above and to the right of the tile.
    ClipSegment far{1e300, 1e300, 2e300, 3e300};
    EXPECT_FALSE(ClipToTile(far, 100, 100));
}

TEST(ClipToTile, TheCornersOfASmallTile) {
    // Leaving exactly through a corner keeps the part up to it.
    ClipSegment through{5, 5, 15, 15};
    ASSERT_TRUE(ClipToTile(through, 10, 10));
    EXPECT_EQ(through.x1, 5);
    EXPECT_EQ(through.y1, 5);
    EXPECT_EQ(through.x2, 10);
    EXPECT_EQ(through.y2, 10);
    // Starting in the corner and leaving at once touches the tile only there.
    ClipSegment touching{10, 10, 20, 20};
    EXPECT_FALSE(ClipToTile(touching, 10, 10));
}

// Property: a segment keeps exactly its part inside the tile, borders
// included, and counts as outside when that part is empty or a single point.
// Integer ends on a coarse grid around a 100 by 100 tile make segments along
// the edges and through the corners common; the part inside is worked out
// here with exact fractions.
TEST(ClipToTile, KeepsExactlyThePartInsideTheTile) {
    // p / q with q > 0.
    struct Fraction {
        // Only exact for small values: p and q here stay within a few hundred, so the cross
        // products in operator< cannot overflow.
        std::int64_t p, q;
        bool operator<(const Fraction& o) const { return p * o.q < o.p * q; }
        // Evaluates start + (p / q) * delta with a single division. For example, p / q = 10 / 60
        // with start -10 and delta 60 gives (-600 + 600) / 60 = 0.
        double value(std::int64_t start, std::int64_t delta) const {
            return static_cast<double>(start * q + p * delta) / static_cast<double>(q);
        }
    };
    // Gives the parameter t at which start + t * delta equals side, with the sign moved so that
    // the denominator stays positive.
    auto crossing = [](std::int64_t side, std::int64_t start, std::int64_t delta) {
        return delta > 0 ? Fraction{side - start, delta} : Fraction{start - side, -delta};
    };
    // The fixed seed makes every run draw the same segments, so a failure can be repeated.
    std::mt19937 random(5);
    // Coordinates run from -30 to 130 in steps of 10, which puts many ends on the borders and
    // corners.
    std::uniform_int_distribution<int> grid(-3, 13);
    int kept = 0, outside = 0;
    for (int n = 0; n < 20000; ++n) {
        const std::int64_t x1 = grid(random) * 10, y1 = grid(random) * 10;
        // Every third segment nudges x2 off the grid by -3 to 13, so slanted cuts at non-grid
        // points are tested too.
        const std::int64_t x2 = grid(random) * 10 + (n % 3 == 0 ? grid(random) : 0);
        const std::int64_t y2 = grid(random) * 10;
        ClipSegment s{double(x1), double(y1), double(x2), double(y2)};
        const bool result = ClipToTile(s, 100, 100);
        // This text is streamed into each failing expectation to identify the segment.
        const std::string where = std::to_string(x1) + "," + std::to_string(y1) + " " +
                                  std::to_string(x2) + "," + std::to_string(y2);

        // The left point first, then the parameters along the segment.
        std::int64_t ax = x1, ay = y1, bx = x2, by = y2;
        // ClipToTile returns the left point first, as in EndLeftIsExchanged. Equal x keeps the
        // given order, as in the vertical table cases, and this swap mirrors both rules.
        if (ax > bx) {
            std::swap(ax, bx);
            std::swap(ay, by);
        }
        const std::int64_t dx = bx - ax, dy = by - ay;
        // For segments wholly inside the tile, only the return value is checked further down.
        const bool bothInside = ax >= 0 && ax <= 100 && ay >= 0 && ay <= 100 && bx >= 0 &&
                                bx <= 100 && by >= 0 && by <= 100;
        Fraction enter{0, 1}, leave{1, 1};
        bool missed = false;
        // This is a slab clip: each axis narrows the parameter range from [0, 1] to where that
        // coordinate lies within 0 to 100.
        for (auto [start, delta] : {std::pair{ax, dx}, std::pair{ay, dy}}) {
            // A segment parallel to this axis either misses the tile entirely or puts no limit on
            // t.
            if (delta == 0) {
                missed = missed || start < 0 || start > 100;
                continue;
            }
            Fraction in = crossing(0, start, delta), out = crossing(100, start, delta);
            // When the coordinate decreases, it reaches 100 before 0, so the entry and exit
            // parameters trade places.
            if (delta < 0)
                std::swap(in, out);
            enter = std::max(enter, in);
            leave = std::min(leave, out);
        }
        // The comparison is strict because enter equal to leave means the segment meets the tile
        // in a single point, which counts as outside.
        const bool positive = !missed && enter < leave;
        if (bothInside) {
            EXPECT_TRUE(result) << where;
            continue;
        }
        // ASSERT stops the test at the first mismatch, so later segments do not pile up follow-on
        // failures.
        ASSERT_EQ(result, positive) << where;
        if (!result) {
            ++outside;
            continue;
        }
        ++kept;
        EXPECT_NEAR(s.x1, enter.value(ax, dx), 1e-9) << where;
        EXPECT_NEAR(s.y1, enter.value(ay, dy), 1e-9) << where;
        EXPECT_NEAR(s.x2, leave.value(ax, dx), 1e-9) << where;
        EXPECT_NEAR(s.y2, leave.value(ay, dy), 1e-9) << where;
        // Each clipped end must also pass IsInsideTile, independently of the fraction comparison.
        EXPECT_TRUE(IsInsideTile(s.x1, s.y1, 100, 100) && IsInsideTile(s.x2, s.y2, 100, 100)) << where;
    }
    // Both counts must be large, so that the random draw really exercises both the kept branch and
    // the outside branch.
    EXPECT_GT(kept, 2000);
    EXPECT_GT(outside, 2000);
}

// One table row for ClipFigureRow: a text row, the expected RowClip and the row as it should read
// after the call.
struct RowCase {
    const char* name;
    FigureRow in;
    RowClip result;
    FigureRow out;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class ClipFigureRowTable : public ::testing::TestWithParam<RowCase> {};

TEST_P(ClipFigureRowTable, RewritesOnlyRowsThatCrossTheBorder) {
    const RowCase& c = GetParam();
    FigureRow row = c.in;
    EXPECT_EQ(ClipFigureRow(row, 100, 100), c.result);
    EXPECT_EQ(row, c.out);
}

INSTANTIATE_TEST_SUITE_P(
    Tile100, ClipFigureRowTable,
    ::testing::Values(
        RowCase{"StartLeft", {"-10", "50", "50", "50"}, RowClip::Clipped,
                {"0.000", "50.000", "50.000", "50.000"}},
        RowCase{"PointsExchanged", {"50", "50", "-10", "50"}, RowClip::Clipped,
                {"0.000", "50.000", "50.000", "50.000"}},
        RowCase{"WhollyRightIsEmptied", {"120", "10", "150", "90"}, RowClip::Outside, {}},
        RowCase{"VerticalStartBelow", {"50", "-5", "50", "60"}, RowClip::Clipped,
                {"50.000", "0.000", "50.000", "60.000"}},
        RowCase{"CutAtTheTop", {"20", "110", "60", "70"}, RowClip::Clipped,
                {"30.000", "100.000", "60.000", "70.000"}},
        RowCase{"EmptyCellIsLeftAlone", {"-10", "50", "", "50"}, RowClip::Untouched,
                {"-10", "50", "", "50"}},
        RowCase{"OutsideWithEmptyCellIsLeftAlone", {"120", "", "150", "90"}, RowClip::Untouched,
                {"120", "", "150", "90"}},
        RowCase{"InsideKeepsItsTexts", {"10,5", " 20", "60", "1e1"}, RowClip::Untouched,
                {"10,5", " 20", "60", "1e1"}},
        RowCase{"InsideRightToLeftKeepsItsOrder", {"60", "20", "10", "20"}, RowClip::Untouched,
                {"60", "20", "10", "20"}},
        RowCase{"NonNumbersCountAsZero", {"abc", "50", "150", "50"}, RowClip::Clipped,
                {"0.000", "50.000", "100.000", "50.000"}},
        RowCase{"AlongTheBottomBorderFromTheLeft", {"-10", "0", "50", "0"}, RowClip::Clipped,
                {"0.000", "0.000", "50.000", "0.000"}},
        RowCase{"OutThroughACorner", {"50", "50", "150", "150"}, RowClip::Clipped,
                {"50.000", "50.000", "100.000", "100.000"}},
        RowCase{"TouchingACornerIsEmptied", {"100", "100", "200", "200"}, RowClip::Outside, {}},
        // The part inside is 0.00014 long; its texts would make it a point.
        RowCase{"APointAfterRoundingIsEmptied", {"99.9999", "99.9999", "200", "200"}, RowClip::Outside, {}}),
    [](const ::testing::TestParamInfo<RowCase>& row) { return std::string(row.param.name); });

TEST(ClipFigureRows, RemovesRowsOutsideAndRewritesRowsAcross) {
    FigureModel figure;
    figure.tileWidth = 100;
    figure.tileHeight = 100;
    figure.rows = {{"10", "10", "20", "20"},
                   {"120", "10", "150", "90"},
                   {"-10", "50", "50", "50"},
                   {"", "", "", ""},
                   {"-30", "10", "-5", "90"}};
    // The return value counts removed rows: here the two wholly outside rows go. The row of empty
    // cells stays, because ClipFigureRow leaves rows with empty cells alone.
    EXPECT_EQ(ClipFigureRows(figure), 2u);
    EXPECT_EQ(figure.rows, (std::vector<FigureRow>{{"10", "10", "20", "20"},
                                                   {"0.000", "50.000", "50.000", "50.000"},
                                                   {"", "", "", ""}}));
}

TEST(ClipFigureRows, KeepsRowsAlongTheBorderAndRemovesRowsThatTouchACorner) {
    FigureModel figure;
    figure.tileWidth = 10;
    figure.tileHeight = 10;
    figure.rows = {{"-10", "0", "5", "0"}, {"10", "10", "20", "20"}, {"5", "5", "15", "15"}};
    // Only the row that touches the corner at 10,10 is removed. The row along the bottom border
    // and the row leaving through the corner are rewritten.
    EXPECT_EQ(ClipFigureRows(figure), 1u);
    EXPECT_EQ(figure.rows, (std::vector<FigureRow>{{"0.000", "0.000", "5.000", "0.000"},
                                                   {"5.000", "5.000", "10.000", "10.000"}}));
}

TEST(ClipFigureRows, TheOnlyRowStaysEmptied) {
    FigureModel figure;
    figure.tileWidth = 100;
    figure.tileHeight = 100;
    // Both rows lie outside the tile. One is removed and counted, and the other stays as a single
    // empty row.
    figure.rows = {{"120", "10", "150", "90"}, {"130", "10", "150", "90"}};
    EXPECT_EQ(ClipFigureRows(figure), 1u);
    EXPECT_EQ(figure.rows, std::vector<FigureRow>{FigureRow{}});
}

}  // namespace
}  // namespace quiltmark
