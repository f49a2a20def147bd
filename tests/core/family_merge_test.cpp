#include "core/figure/family_merge.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/family_form.h"
#include "core/figure/exact_search.h"
#include "core/figure/figure_writer.h"
#include "core/figure/segment_search.h"
#include "core/numbers.h"
#include "drawn_points.h"

namespace quiltmark {
namespace {

using testing_support::DrawingDifference;
using testing_support::DrawnPoints;
using testing_support::FamiliesOf;

FigureModel Figure(std::int32_t width, std::int32_t height, std::vector<FigureRow> rows) {
    FigureModel figure = StartFigure();
    figure.tileWidth = width;
    figure.tileHeight = height;
    figure.rows = std::move(rows);
    return figure;
}

// The family lines of a written pattern: between the header and the closing ";".
std::vector<std::string> FamilyLines(const FigureHatch& hatch) {
    return std::vector<std::string>(hatch.lines.begin() + 5, hatch.lines.end() - 1);
}

// Each row's own exact-level family, as it is written without merging.
std::vector<std::string> OwnLines(const FigureModel& figure) {
    std::vector<std::string> lines;
    for (const FigureRow& row : figure.rows)
        if (auto line = ConvertSegment(row, figure.tileWidth, figure.tileHeight, kExactAccuracy))
            lines.push_back(*line);
    return lines;
}

// The merged pattern draws exactly what the rows' own families draw: in a
// window over a few tiles at the origin, and in one far out, off the tile
// corners.
void ExpectSameDrawing(const FigureModel& figure, const FigureHatch& hatch) {
    const double w = figure.tileWidth, h = figure.tileHeight;
    const double tolerance = 1e-6 * std::max(w, h);
    const auto own = FamiliesOf(OwnLines(figure));
    const auto merged = FamiliesOf(FamilyLines(hatch));
    for (const Rect& window : {Rect{-1.5 * w, -1.25 * h, 2.5 * w, 2.75 * h},
                               Rect{1000.3719 * w, -700.2113 * h, 1003.9137 * w, -697.6173 * h}}) {
        const std::string difference = DrawingDifference(DrawnPoints(own, window, tolerance),
                                                         DrawnPoints(merged, window, tolerance), tolerance);
        EXPECT_EQ(difference, "") << "window " << window.x0 << "," << window.y0;
    }
}

std::size_t FamilyCount(const FigureHatch& hatch) {
    std::size_t count = 0;
    for (const std::string& line : FamilyLines(hatch))
        count += !line.empty();
    return count;
}

struct MergeCase {
    const char* name;
    std::int32_t width, height;
    std::vector<FigureRow> rows;
    std::size_t families;
};

void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

class MergedFigures : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergedFigures, DrawTheSamePointsWithTheFewestFamilies) {
    const MergeCase& c = GetParam();
    const FigureModel figure = Figure(c.width, c.height, c.rows);
    const FigureHatch hatch = WriteFigureHatch(figure, kExactAccuracy);
    EXPECT_TRUE(hatch.errors.empty());
    EXPECT_EQ(FamilyCount(hatch), c.families);
    ExpectSameDrawing(figure, hatch);
    // The three search levels keep one family per row.
    for (int accuracy : {0, 1, 2}) {
        const FigureHatch written = WriteFigureHatch(figure, accuracy);
        ASSERT_EQ(written.lines.size(), c.rows.size() + 6) << accuracy;
        for (std::size_t r = 0; r < c.rows.size(); ++r)
            EXPECT_EQ(written.lines[5 + r],
                      ReaderFriendlyFamily(ConvertSegment(c.rows[r], c.width, c.height, accuracy).value_or("")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Figures, MergedFigures,
    ::testing::Values(
        // The four edges of a square tile: the bottom and top edges lie on
        // one line of the tile lattice, and so do the left and right ones.
        MergeCase{"SquareGridOfFourEdges", 100, 100,
                  {{"0", "0", "100", "0"}, {"100", "0", "100", "100"}, {"100", "100", "0", "100"},
                   {"0", "100", "0", "0"}},
                  2},
        MergeCase{"GridInAWideTile", 300, 120,
                  {{"0", "0", "300", "0"}, {"300", "120", "300", "0"}, {"0", "120", "300", "120"},
                   {"0", "0", "0", "120"}},
                  2},
        // Two courses of 200 by 50 stones in a 200 by 100 tile, the second
        // moved by half a stone: the bed joints are one family of lines 50
        // apart, the head joints one family with a shift of half a stone.
        MergeCase{"RunningBond", 200, 100,
                  {{"0", "0", "200", "0"}, {"0", "50", "200", "50"}, {"0", "0", "0", "50"},
                   {"100", "50", "100", "100"}},
                  2},
        // Regular-looking hexagons with sides 100 (height 87), two per 300
        // by 174 tile, drawn edge by edge: one family per edge direction.
        MergeCase{"HexagonTiling", 300, 174,
                  {{"50", "174", "150", "174"},
                   {"150", "174", "200", "87"},
                   {"200", "87", "150", "0"},
                   {"200", "87", "300", "87"},
                   {"0", "87", "50", "0"},
                   {"0", "87", "50", "174"}},
                  3},
        // Overlapping, touching and separate parts of one line: one family
        // with two dashes.
        MergeCase{"OverlappingAndTouchingOnOneLine", 100, 50,
                  {{"0", "10", "30", "10"}, {"30", "10", "50", "10"}, {"45", "10", "60", "10"},
                   {"80", "10", "90", "10"}},
                  1},
        // The same parts on lines a third of the tile apart, but not on the
        // line two thirds up: no translation carries the first line onto
        // the second without moving the second onto an empty one.
        MergeCase{"UnevenlySpacedLinesStayApart", 90, 90,
                  {{"0", "0", "30", "0"}, {"0", "30", "30", "30"}},
                  2},
        // Lines half a tile apart with one pattern, and a line between them
        // with another: the first two are one family, the third its own.
        MergeCase{"EachPatternItsOwnLattice", 100, 100,
                  {{"0", "0", "50", "0"}, {"0", "50", "50", "50"}, {"0", "25", "25", "25"}},
                  2},
        // Falling diagonals and a falling 1 : 2 slope, drawn in pieces.
        MergeCase{"FallingPieces", 200, 100,
                  {{"0", "100", "100", "50"}, {"100", "50", "200", "0"}, {"0", "50", "50", "0"},
                   {"150", "100", "200", "50"}},
                  2},
        // Up and down along one line are one direction.
        MergeCase{"VerticalUpAndDown", 80, 60,
                  {{"10", "0", "10", "20"}, {"10", "40", "10", "20"}, {"50", "0", "50", "10"}},
                  2},
        // Three courses 10 high in a 90 by 30 tile, each moved a third of the
        // tile further: one family whose lines are 10 apart with a shift of
        // +30. With only two lines a family's shift is half the repeat, the
        // same either way; three show a shift of the wrong sign.
        MergeCase{"CoursesMovedAThirdFurther", 90, 30,
                  {{"0", "0", "30", "0"}, {"30", "10", "60", "10"}, {"60", "20", "90", "20"}},
                  1},
        MergeCase{"CoursesMovedAThirdBack", 90, 30,
                  {{"60", "0", "90", "0"}, {"30", "10", "60", "10"}, {"0", "20", "30", "20"}},
                  1},
        // The same standing: 30 wide columns in a 30 by 90 tile, each moved
        // up by a third; and four courses each moved a quarter to the left.
        MergeCase{"ColumnsMovedAThirdUp", 30, 90,
                  {{"0", "0", "0", "30"}, {"10", "30", "10", "60"}, {"20", "60", "20", "90"}},
                  1},
        MergeCase{"FourCoursesMovedAQuarterBack", 120, 40,
                  {{"0", "0", "20", "0"}, {"90", "10", "110", "10"}, {"60", "20", "80", "20"},
                   {"30", "30", "50", "30"}},
                  1}),
    [](const ::testing::TestParamInfo<MergeCase>& row) { return std::string(row.param.name); });

TEST(MergedFamilies, AreWrittenByteForByte) {
    // Square grid: continuous lines. Running bond: bed joints 50 apart, head
    // joints 100 apart with half a stone of shift.
    const FigureHatch grid = WriteFigureHatch(
        Figure(100, 100, {{"0", "0", "100", "0"}, {"100", "0", "100", "100"}, {"100", "100", "0", "100"},
                          {"0", "100", "0", "0"}}),
        kExactAccuracy);
    EXPECT_EQ(FamilyLines(grid),
              (std::vector<std::string>{
                  "0.0000000000, 0.0000000000, 0.0000000000, 0.0000000000, 100.0000000000",
                  "90.0000000000, 100.0000000000, 0.0000000000, 0.0000000000, 100.0000000000"}));
    const FigureHatch bond = WriteFigureHatch(
        Figure(200, 100, {{"0", "0", "200", "0"}, {"0", "50", "200", "50"}, {"0", "0", "0", "50"},
                          {"100", "50", "100", "100"}}),
        kExactAccuracy);
    EXPECT_EQ(FamilyLines(bond),
              (std::vector<std::string>{
                  "0.0000000000, 0.0000000000, 0.0000000000, 0.0000000000, 50.0000000000",
                  "90.0000000000, 0.0000000000, 0.0000000000, 50.0000000000, 100.0000000000, "
                  "50.0000000000, -50.0000000000"}));
    const FigureHatch line = WriteFigureHatch(
        Figure(100, 50, {{"0", "10", "30", "10"}, {"30", "10", "50", "10"}, {"45", "10", "60", "10"},
                         {"80", "10", "90", "10"}}),
        kExactAccuracy);
    EXPECT_EQ(FamilyLines(line),
              (std::vector<std::string>{"0.0000000000, 0.0000000000, 10.0000000000, 0.0000000000, "
                                        "50.0000000000, 60.0000000000, -20.0000000000, "
                                        "10.0000000000, -10.0000000000"}));
}

TEST(MergedFamilies, CoursesMovedAThirdFurtherShiftByPlusAThird) {
    const FigureHatch courses = WriteFigureHatch(
        Figure(90, 30, {{"0", "0", "30", "0"}, {"30", "10", "60", "10"}, {"60", "20", "90", "20"}}),
        kExactAccuracy);
    EXPECT_EQ(FamilyLines(courses),
              (std::vector<std::string>{"0.0000000000, 0.0000000000, 0.0000000000, 30.0000000000, "
                                        "10.0000000000, 30.0000000000, -60.0000000000"}));
}

TEST(MergedFamilies, RowsThatStandAloneKeepTheirOwnLine) {
    const FigureModel figure =
        Figure(100, 100, {{"10", "20", "60", "20"}, {"0", "0", "50", "20"}, {"0", "0", "100", "100"},
                          {"30", "10", "30", "70"}, {"10", "60", "60", "60"}});
    const FigureHatch hatch = WriteFigureHatch(figure, kExactAccuracy);
    // Rows 1 and 5 lie on lines 40 apart in a tile 100 high: not one family.
    EXPECT_EQ(FamilyLines(hatch), OwnLines(figure));
}

TEST(MergedFamilies, RowsKeepTheirNamesAndPlaces) {
    // Rows 1, 3 and 5 lie on one line; row 2 has no length, row 4 an empty
    // cell, row 6 ends 0.141 from its drawn end.
    const FigureModel figure = Figure(100, 100,
                                      {{"0", "10", "20", "10"},
                                       {"5", "5", "5", "5"},
                                       {"20", "10", "40", "10"},
                                       {"0", "0", "", "0"},
                                       {"60", "10", "80", "10"},
                                       {"0", "0", "99.8", "100"}});
    const FigureHatch hatch = WriteFigureHatch(figure, kExactAccuracy);
    EXPECT_EQ(hatch.errors, std::vector<std::string>{"Line 2: the segment has no length"});
    EXPECT_EQ(hatch.deviations,
              std::vector<std::string>{"Line 6: the pattern ends 0.141 from the drawn end"});
    EXPECT_EQ(FamilyLines(hatch),
              (std::vector<std::string>{"0.0000000000, 0.0000000000, 10.0000000000, 0.0000000000, "
                                        "100.0000000000, 40.0000000000, -20.0000000000, "
                                        "20.0000000000, -20.0000000000",
                                        ";Line 2: the segment has no length", ";Empty cell in line: 4",
                                        ReaderFriendlyFamily(*ConvertSegment(figure.rows[5], 100, 100, kExactAccuracy))}));
    ASSERT_EQ(hatch.lineRows.size(), hatch.lines.size());
    EXPECT_EQ(hatch.lineRows[5], (std::vector<std::size_t>{1, 3, 5}));
    EXPECT_TRUE(hatch.lineRows[6].empty());
    EXPECT_TRUE(hatch.lineRows[7].empty());
    EXPECT_EQ(hatch.lineRows[8], std::vector<std::size_t>{6});
    EXPECT_TRUE(hatch.lineRows[0].empty());
    EXPECT_TRUE(hatch.lineRows.back().empty());

    // The three search levels: one line per row, each naming its row.
    const FigureHatch written = WriteFigureHatch(figure, 0);
    ASSERT_EQ(written.lineRows.size(), written.lines.size());
    EXPECT_EQ(written.lineRows[5], std::vector<std::size_t>{1});
    EXPECT_EQ(written.lineRows[7], std::vector<std::size_t>{3});
    EXPECT_TRUE(written.lineRows[6].empty());
}

// Random figures of a few lattice directions, with segments on shared lines
// and on lines a fraction of the tile apart: the merged pattern always draws
// what the rows' own families draw, with no more families than rows.
TEST(MergedFamilies, AlwaysDrawTheSamePoints) {
    std::mt19937_64 random(21);
    int merging = 0;
    for (int n = 0; n < 1000; ++n) {
        const std::int32_t width = std::uniform_int_distribution<int>(4, 40)(random) * 5;
        const std::int32_t height = std::uniform_int_distribution<int>(4, 40)(random) * 5;
        const int directions = std::uniform_int_distribution<int>(1, 3)(random);
        std::vector<std::pair<int, int>> steps;
        for (int d = 0; d < directions; ++d) {
            const int k = std::uniform_int_distribution<int>(0, 3)(random);
            const int i = std::uniform_int_distribution<int>(k == 0 ? 1 : 0, 3)(random) *
                          (random() % 2 ? 1 : -1);
            steps.emplace_back(k, i);
        }
        std::vector<FigureRow> rows;
        const int count = std::uniform_int_distribution<int>(1, 8)(random);
        for (int r = 0; r < count; ++r) {
            const auto [k, i] = steps[random() % steps.size()];
            // Starts on a grid of fifths of the tile, lengths of fifths of a step.
            const double x = width * std::uniform_int_distribution<int>(0, 4)(random) / 5.0;
            const double y = height * std::uniform_int_distribution<int>(0, 4)(random) / 5.0;
            const double share = std::uniform_int_distribution<int>(1, 5)(random) / 5.0;
            const double x2 = x + share * k * width;
            const double y2 = y + share * i * height;
            rows.push_back({FormatNumber(x), FormatNumber(y), FormatNumber(x2), FormatNumber(y2)});
        }
        const FigureModel figure = Figure(width, height, rows);
        const FigureHatch hatch = WriteFigureHatch(figure, kExactAccuracy);
        EXPECT_LE(FamilyCount(hatch), OwnLines(figure).size());
        merging += FamilyCount(hatch) < OwnLines(figure).size();
        SCOPED_TRACE("figure " + std::to_string(n) + " in " + std::to_string(width) + " by " +
                     std::to_string(height));
        ExpectSameDrawing(figure, hatch);
        if (::testing::Test::HasFailure()) {
            for (const FigureRow& row : rows)
                ADD_FAILURE() << row[0] << "," << row[1] << " " << row[2] << "," << row[3];
            break;
        }
    }
    EXPECT_GT(merging, 20);
}

}  // namespace
}  // namespace quiltmark
