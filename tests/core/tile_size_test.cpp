#include "core/figure/tile_size.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/figure/exact_search.h"
#include "core/figure/figure_model.h"
#include "core/figure/figure_writer.h"
#include "core/figure/written_family.h"

namespace quiltmark {
namespace {

struct SideCase {
    const char* name;
    const char* text;
    double side;  // 0: refused
};

void PrintTo(const SideCase& c, std::ostream* os) { *os << c.name; }

// The most any written family misses the tile lattice, read back as a reader does.
double LargestWrittenMiss(const FigureModel& figure, const std::vector<std::string>& lines) {
    double most = 0;
    std::size_t families = 0;
    for (const std::string& line : lines)
        if (const std::optional<double> miss = WrittenLatticeMiss(line, figure.tileWidth, figure.tileHeight)) {
            most = std::max(most, *miss);
            ++families;
        }
    EXPECT_GT(families, 0u);
    return most;
}

class TileSides : public ::testing::TestWithParam<SideCase> {};

TEST_P(TileSides, UpToThreeDecimalsAboveZero) {
    const SideCase& c = GetParam();
    const std::optional<double> side = ReadTileSide(c.text);
    if (c.side == 0) {
        EXPECT_FALSE(side.has_value()) << *side;
        return;
    }
    ASSERT_TRUE(side.has_value());
    EXPECT_EQ(*side, c.side);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TileSides,
    ::testing::Values(SideCase{"Whole", "12", 12}, SideCase{"Blanks", " 300 ", 300},
                      SideCase{"ThreeDecimals", "6.928", 6.928}, SideCase{"DecimalComma", "6,928", 6.928},
                      SideCase{"TrailingZeros", "989.9500", 989.95}, SideCase{"Thousandth", "0.001", 0.001},
                      SideCase{"Exponent", "1.5e2", 150}, SideCase{"Largest", "2147483647", 2147483647},
                      SideCase{"FourDecimals", "6.9282", 0}, SideCase{"BelowAThousandth", "0.0005", 0},
                      SideCase{"Zero", "0", 0}, SideCase{"Negative", "-12", 0},
                      SideCase{"BeyondThirtyTwoBits", "2147483648", 0}, SideCase{"Text", "twelve", 0},
                      SideCase{"Empty", "", 0}),
    [](const ::testing::TestParamInfo<SideCase>& row) { return std::string(row.param.name); });

TEST(TileSides, AreWrittenWithTheirDecimalsOnly) {
    EXPECT_EQ(TileSideText(12), "12");
    EXPECT_EQ(TileSideText(6.928), "6.928");
    EXPECT_EQ(TileSideText(141.42), "141.42");
    EXPECT_EQ(TileSideText(0.001), "0.001");
    EXPECT_EQ(TileSideText(2147483647), "2147483647");
    // A measured side keeps three decimals.
    EXPECT_EQ(RoundedTileSide(141.4213562), 141.421);
    EXPECT_EQ(RoundedTileSide(989.9494937), 989.949);
    EXPECT_EQ(RoundedTileSide(12), 12);
}

TEST(TileSides, InWholeUnitsOfTheirSmallestDecimal) {
    const struct {
        double width, height;
        std::int64_t wholeWidth, wholeHeight;
        int decimals;
    } cases[] = {
        {12, 7, 12, 7, 0},
        {12, 6.928, 12000, 6928, 3},
        {141.42, 989.95, 14142, 98995, 2},
        {0.5, 300, 5, 3000, 1},
        {2147483647, 0.001, 2147483647000, 1, 3},
    };
    for (const auto& c : cases) {
        const WholeTile tile = TileInWholeUnits(c.width, c.height);
        EXPECT_EQ(tile.width, c.wholeWidth) << c.width;
        EXPECT_EQ(tile.height, c.wholeHeight) << c.height;
        EXPECT_EQ(tile.decimals, c.decimals) << c.width << " x " << c.height;
    }
}

// A regular hexagon of side 4 with its neighbour's edge: the tile is
// 12 by 4 sqrt 3 = 6.928 (three decimals, as a drawing gives it).
const FigureRow kHexagonRows[] = {
    {"0", "3.464", "2", "0"},     {"2", "0", "6", "0"},         {"6", "0", "8", "3.464"},
    {"8", "3.464", "6", "6.928"}, {"2", "6.928", "0", "3.464"}, {"8", "3.464", "12", "3.464"},
};

TEST(DecimalTiles, TheExactLevelClosesTheHexagonTile) {
    for (const FigureRow& row : kHexagonRows) {
        const ExactConversion exact = ConvertSegmentExact(row, 12, 6.928);
        ASSERT_EQ(exact.outcome, ExactConversion::Outcome::Family) << row[0] << "," << row[1];
        EXPECT_TRUE(exact.direction.exact) << row[0] << "," << row[1];
        EXPECT_EQ(exact.deviation, 0) << row[0] << "," << row[1];
        // A slanted edge is the lattice direction (1 W, 3 H): 4 lines a tile.
        if (row[1] != row[3]) {
            EXPECT_EQ(exact.direction.runCount + exact.direction.riseCount, 4) << row[0] << "," << row[1];
        }
    }
    // The tile rounded to whole inches leaves the slanted edges no exact family.
    EXPECT_FALSE(ConvertSegmentExact(kHexagonRows[0], 12, 7).direction.exact);

    FigureModel hexagon = StartFigure();
    hexagon.tileWidth = 12;
    hexagon.tileHeight = 6.928;
    hexagon.rows.assign(std::begin(kHexagonRows), std::end(kHexagonRows));
    for (PatTarget target : {PatTarget::Any, PatTarget::AutoCad}) {
        const FigureHatch hatch = WriteFigureHatch(hexagon, kExactAccuracy, target);
        ASSERT_FALSE(hatch.refusal.has_value());
        EXPECT_TRUE(hatch.errors.empty());
        EXPECT_TRUE(hatch.deviations.empty()) << hatch.deviations.front();
        // Every written family, read back, repeats over the tile.
        EXPECT_LT(LargestWrittenMiss(hexagon, hatch.lines), 1e-6 * 12);
    }
    const std::string nameLine = WriteFigureHatch(hexagon, kExactAccuracy).lines[2];
    EXPECT_EQ(nameLine.rfind("*Name Hatch, Figure tile 12 x 6.928 with 6 segments", 0), 0u) << nameLine;
}

TEST(DecimalTiles, TheExactLevelClosesTheHerringboneTile) {
    // A 45 degree herringbone's tile: 100 sqrt 2 by 700 sqrt 2 mm, as the
    // drawing rounds them. Its planks' edges run at +45 and -45 degrees.
    FigureModel herringbone = StartFigure();
    herringbone.units = "MM";
    herringbone.tileWidth = 141.42;
    herringbone.tileHeight = 989.95;
    herringbone.rows = {{"0", "0", "70.71", "70.71"},         {"70.71", "70.71", "141.42", "0"},
                        {"0", "141.42", "141.42", "282.84"},  {"141.42", "424.26", "0", "565.68"},
                        {"0", "565.68", "141.42", "707.1"},   {"70.71", "848.52", "0", "919.23"}};
    for (const FigureRow& row : herringbone.rows) {
        // The lattice direction of 7 tile widths and 1 tile height lies
        // within 6 millionths of a radian of 45 degrees: 8 lines a tile, and
        // the pattern ends about a thousandth of a millimetre from the drawn end.
        const ExactConversion exact = ConvertSegmentExact(row, 141.42, 989.95);
        ASSERT_EQ(exact.outcome, ExactConversion::Outcome::Family) << row[0] << "," << row[1];
        EXPECT_EQ(exact.direction.runCount, 7) << row[0] << "," << row[1];
        EXPECT_EQ(exact.direction.riseCount, 1) << row[0] << "," << row[1];
        EXPECT_LT(exact.deviation, 0.0015) << row[0] << "," << row[1];
        // Rounded to whole millimetres the tile needs 377 lines a tile.
        const ExactConversion rounded = ConvertSegmentExact(row, 141, 990);
        EXPECT_EQ(rounded.direction.runCount + rounded.direction.riseCount, 377) << row[0] << "," << row[1];
    }
    const FigureHatch hatch = WriteFigureHatch(herringbone, kExactAccuracy);
    ASSERT_FALSE(hatch.refusal.has_value());
    EXPECT_TRUE(hatch.errors.empty());
    EXPECT_TRUE(hatch.deviations.empty()) << hatch.deviations.front();
    EXPECT_LT(LargestWrittenMiss(herringbone, hatch.lines), 1e-6 * 989.95);
}

}  // namespace
}  // namespace quiltmark
