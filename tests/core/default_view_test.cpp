#include "core/render/default_view.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/bricks/brick_generator.h"
#include "core/figure/figure_writer.h"
#include "core/pat_layout.h"

namespace quiltmark {
namespace {

std::vector<LineFamily> Families(const std::vector<std::string>& lines) {
    PatLibrary library = ReadPatLibrary(PatFileBytes(lines));
    EXPECT_EQ(library.error, "");
    EXPECT_EQ(library.patterns.size(), 1u);
    return library.patterns.empty() ? std::vector<LineFamily>{} : library.patterns[0].families;
}

std::vector<LineFamily> Text(const std::string& bytes) {
    PatLibrary library = ReadPatLibrary(bytes);
    EXPECT_EQ(library.error, "");
    return library.patterns.empty() ? std::vector<LineFamily>{} : library.patterns[0].families;
}

std::vector<LineFamily> Brick(int bond, const char* angle) {
    BrickResult brick = GenerateBrickPattern(bond, "bond", StoneTexts{}, angle);
    EXPECT_FALSE(brick.error);
    return Families(brick.lines);
}

std::vector<LineFamily> FigureFamilies(std::int32_t width, std::int32_t height,
                                       std::vector<FigureRow> rows) {
    FigureModel figure;
    figure.tileWidth = width;
    figure.tileHeight = height;
    figure.units = "MM";
    figure.name = "figure";
    figure.type = "MODEL";
    figure.rows = std::move(rows);
    FigureHatch hatch = WriteFigureHatch(figure, 0);
    EXPECT_FALSE(hatch.refusal);
    EXPECT_TRUE(hatch.errors.empty());
    return Families(hatch.lines);
}

void ExpectRect(const Rect& r, double x0, double y0, double x1, double y1, double within = 1e-6) {
    EXPECT_NEAR(r.x0, x0, within);
    EXPECT_NEAR(r.y0, y0, within);
    EXPECT_NEAR(r.x1, x1, within);
    EXPECT_NEAR(r.y1, y1, within);
}

// The bonds repeat exactly with their tiles: the half-stone bond every stone
// pitch (220) along and every two courses (125) up; the wild bond with its
// tile of 8 stones, a header and 9 joints (1870) by 8 courses (500). The
// cross bond's header courses (110), stretcher courses (220) and header
// groups (1210) meet every 2420, its courses every 4 (250): the view is
// heightened to a quarter of its width.
TEST(DefaultView, ShowsThreeByThreeTilesOfABrickBond) {
    struct BondCase {
        int bond;
        double width, height;  // of the view
    };
    for (const BondCase& c : {BondCase{0, 660, 375}, BondCase{1, 660, 187.5}, BondCase{9, 5610, 1500},
                              BondCase{2, 7260, 1815}}) {
        SCOPED_TRACE(kBondNames[static_cast<std::size_t>(c.bond)]);
        const std::vector<LineFamily> families = Brick(c.bond, "0");
        const auto repeat = FindPatternRepeat(families);
        ASSERT_TRUE(repeat);
        EXPECT_TRUE(repeat->exact);
        ExpectRect(DefaultView(families), 0, 0, c.width, c.height);
    }
}

// Every bond repeats, straight and turned: its view is never the fallback.
TEST(DefaultView, FindsAnExactRepeatForEveryBond) {
    for (int bond = 0; bond < static_cast<int>(kBondNames.size()); ++bond)
        for (const char* angle : {"0", "30", "-45"}) {
            SCOPED_TRACE(std::string(kBondNames[static_cast<std::size_t>(bond)]) + " at " + angle);
            const auto repeat = FindPatternRepeat(Brick(bond, angle));
            ASSERT_TRUE(repeat);
            EXPECT_TRUE(repeat->exact);
        }
}

TEST(DefaultView, FindsTheTileOfATurnedBondExactly) {
    const std::vector<LineFamily> families = Brick(0, "30");
    const auto repeat = FindPatternRepeat(families);
    ASSERT_TRUE(repeat);
    EXPECT_TRUE(repeat->exact);
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    // Two courses (125) across the turned courses, one pitch (220) along them.
    EXPECT_NEAR(repeat->ax, 125 * s, 1e-9);
    EXPECT_NEAR(repeat->ay, -125 * c, 1e-9);
    EXPECT_NEAR(repeat->bx, 220 * c, 1e-9);
    EXPECT_NEAR(repeat->by, 220 * s, 1e-9);
    ExpectRect(DefaultView(families), 0, -3 * 125 * c, 3 * (125 * s + 220 * c), 3 * 220 * s);
}

TEST(DefaultView, FindsTheTileOfAFigure) {
    // Horizontal, vertical, rising, falling: all repeat with the 100 by 60
    // tile, which is the shortest repeat they share.
    const std::vector<LineFamily> families =
        FigureFamilies(100, 60, {{"10", "20", "60", "20"}, {"30", "10", "30", "50"},
                                 {"0", "0", "50", "20"}, {"0", "50", "100", "31.4159"}});
    const auto repeat = FindPatternRepeat(families);
    ASSERT_TRUE(repeat);
    EXPECT_TRUE(repeat->exact);
    EXPECT_NEAR(repeat->ax, 0, 1e-9);
    EXPECT_NEAR(repeat->ay, 60, 1e-9);
    EXPECT_NEAR(repeat->bx, 100, 1e-9);
    EXPECT_NEAR(repeat->by, 0, 1e-9);
    ExpectRect(DefaultView(families), 0, 0, 300, 180);
}

TEST(DefaultView, FindsTheTileOfAFigureWithANearlyDiagonalSegment) {
    // A segment within a tenth of a degree of the tile diagonal keeps its own
    // angle, so its family comes back only nearly at the tile's corner.
    const std::vector<LineFamily> families =
        FigureFamilies(100, 100, {{"10", "20", "60", "20"}, {"0", "0", "50", "50.07"}});
    const auto repeat = FindPatternRepeat(families);
    ASSERT_TRUE(repeat);
    EXPECT_FALSE(repeat->exact);
    ExpectRect(DefaultView(families), 0, 0, 300, 300, 1e-9);
}

TEST(DefaultView, FreeLinesRepeatWhereTheirPeriodsMeet) {
    // Continuous lines 10 apart crossed by lines 15 apart: a 15 by 10 cell.
    ExpectRect(DefaultView(Text("*GRID\n0, 0,0, 0,10\n90, 0,0, 0,15\n")), 0, 0, 45, 30);
    // Dashes repeating every 40 on lines 25 apart, shifted 10 a line, crossed
    // by dashes repeating every 60 on lines 30 apart: both come back after
    // 120 along and 12 lines (300) up.
    ExpectRect(DefaultView(Text("*DASH\n0, 0,0, 10,25, 30,-10\n90, 0,0, 0,30, 25,-35\n")), 0, 0,
               360, 900);
}

TEST(DefaultView, WithoutARepeatShowsAFewTimesTheLargestPeriod) {
    struct FallbackCase {
        const char* what;
        const char* text;
        double side;
    };
    for (const FallbackCase& c :
         {FallbackCase{"parallel continuous lines only", "*P\n0, 0,0, 0,10\n0, 0,3, 0,4\n", 30},
          FallbackCase{"a family with offset 0", "*Z\n0, 0,0, 0,0, 5,-5\n90, 0,0, 0,8\n", 30},
          FallbackCase{"nothing drawn", "*G\n0, 0,0, 0,7, -1,-1\n", 21},
          FallbackCase{"no family", "*E\n", 1}}) {
        SCOPED_TRACE(c.what);
        const std::vector<LineFamily> families = Text(c.text);
        EXPECT_FALSE(FindPatternRepeat(families));
        ExpectRect(DefaultView(families), 0, 0, c.side, c.side);
    }
}

TEST(DefaultView, KeepsALongRepeatWithinFourToOne) {
    // Lines 1 apart crossed every 100: three cells are 300 by 3.
    ExpectRect(DefaultView(Text("*THIN\n0, 0,0, 0,1\n90, 0,0, 0,100\n")), 0, 0, 300, 75);
}

}  // namespace
}  // namespace quiltmark
