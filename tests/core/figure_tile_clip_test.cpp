#include "core/figure/tile_clip.h"

#include <string>

#include <gtest/gtest.h>

namespace quiltmark {
namespace {

struct ClipCase {
    const char* name;
    ClipSegment in;
    bool ok;
    ClipSegment out;  // compared only when ok
};

void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

class ClipToTileTable : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipToTileTable, CutsBackToTheTileBorder) {
    const ClipCase& c = GetParam();
    ClipSegment s = c.in;
    ASSERT_EQ(ClipToTile(s, 100, 100), c.ok);
    if (!c.ok)
        return;
    EXPECT_NEAR(s.x1, c.out.x1, 1e-9);
    EXPECT_NEAR(s.y1, c.out.y1, 1e-9);
    EXPECT_NEAR(s.x2, c.out.x2, 1e-9);
    EXPECT_NEAR(s.y2, c.out.y2, 1e-9);
}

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
        // The border test is strict (0 < y' < H): a segment along the bottom
        // border that starts left of the tile cannot be fixed.
        ClipCase{"AlongTheBottomBorderFromTheLeft", {-10, 0, 50, 0}, false, {}},
        // Beside the tile, but one end meets the border's extension: still outside.
        ClipCase{"BesideWithAnEndOnTheBordersExtension", {150, 150, 200, 250}, false, {}},
        ClipCase{"BeyondTheCornerOnTheDiagonal", {200, 200, 300, 300}, false, {}},
        ClipCase{"BothInside", {80, 10, 20, 90}, true, {20, 90, 80, 10}},
        ClipCase{"OnTheBorderIsInside", {0, 0, 100, 100}, true, {0, 0, 100, 100}}),
    [](const ::testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.name); });

TEST(ClipToTile, HugeValuesNeitherCrashNorPass) {
    ClipSegment s{-1.7e308, 50, 1.7e308, 50};
    EXPECT_TRUE(ClipToTile(s, 100, 100));
    EXPECT_EQ(s.x1, 0);
    EXPECT_EQ(s.x2, 100);
    ClipSegment far{1e300, 1e300, 2e300, 3e300};
    EXPECT_FALSE(ClipToTile(far, 100, 100));
}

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
                {"0.000", "50.000", "100.000", "50.000"}}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST(ClipFigureRows, RemovesRowsOutsideAndRewritesRowsAcross) {
    FigureModel figure;
    figure.tileWidth = 100;
    figure.tileHeight = 100;
    figure.rows = {{"10", "10", "20", "20"},
                   {"120", "10", "150", "90"},
                   {"-10", "50", "50", "50"},
                   {"", "", "", ""},
                   {"-30", "10", "-5", "90"}};
    EXPECT_EQ(ClipFigureRows(figure), 2u);
    EXPECT_EQ(figure.rows, (std::vector<FigureRow>{{"10", "10", "20", "20"},
                                                   {"0.000", "50.000", "50.000", "50.000"},
                                                   {"", "", "", ""}}));
}

TEST(ClipFigureRows, TheOnlyRowStaysEmptied) {
    FigureModel figure;
    figure.tileWidth = 100;
    figure.tileHeight = 100;
    figure.rows = {{"120", "10", "150", "90"}, {"130", "10", "150", "90"}};
    EXPECT_EQ(ClipFigureRows(figure), 1u);
    EXPECT_EQ(figure.rows, std::vector<FigureRow>{FigureRow{}});
}

}  // namespace
}  // namespace quiltmark
