#include "core/figure/segment_search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/figure/exact_search.h"
#include "core/numbers.h"
#include "drawn_points.h"

namespace quiltmark {
namespace {

// One row of the grid in one tile at one accuracy level, and the exact
// pattern line it must give (empty: no family).
struct SegmentCaseRow {
    const char* name;
    FigureRow cells;
    std::int32_t width;
    std::int32_t height;
    int accuracy;
    const char* line;
};

void PrintTo(const SegmentCaseRow& row, std::ostream* os) { *os << row.name; }

class ConvertSegmentTable : public ::testing::TestWithParam<SegmentCaseRow> {};

TEST_P(ConvertSegmentTable, GivesTheExactLine) {
    const SegmentCaseRow& c = GetParam();
    std::optional<std::string> line = ConvertSegment(c.cells, c.width, c.height, c.accuracy);
    if (std::string(c.line).empty()) {
        EXPECT_FALSE(line.has_value()) << *line;
    } else {
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(*line, c.line);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Segments, ConvertSegmentTable,
    ::testing::Values(
        SegmentCaseRow{"Horizontal", {"10", "20", "60", "20"}, 100, 100, 0,
                       "0.0000000000, 10.0000000000, 20.0000000000, 0.0000000000, 100.0000000000, "
                       "50.0000000000, -50.0000000000"},
        SegmentCaseRow{"HorizontalPointsExchanged", {"60", "20", "10", "20"}, 100, 100, 0,
                       "0.0000000000, 10.0000000000, 20.0000000000, 0.0000000000, 100.0000000000, "
                       "50.0000000000, -50.0000000000"},
        SegmentCaseRow{"VerticalUp", {"30", "10", "30", "70"}, 100, 100, 0,
                       "90.0000000000, 30.0000000000, 10.0000000000, 0.0000000000, 100.0000000000, "
                       "60.0000000000, -40.0000000000"},
        SegmentCaseRow{"VerticalDown", {"30", "70", "30", "10"}, 100, 100, 0,
                       "270.0000000000, 30.0000000000, 70.0000000000, 0.0000000000, 100.0000000000, "
                       "60.0000000000, -40.0000000000"},
        SegmentCaseRow{"Diagonal", {"0", "0", "100", "100"}, 100, 100, 0,
                       "45.0000000000, 0.0000000000, 0.0000000000, 70.7106781187, 70.7106781187, "
                       "141.4213562373, 0.0000000000"},
        SegmentCaseRow{"FallingDiagonal", {"0", "100", "100", "0"}, 100, 100, 0,
                       "-45.0000000000, 0.0000000000, 100.0000000000, -70.7106781187, 70.7106781187, "
                       "141.4213562373, 0.0000000000"},
        SegmentCaseRow{"RisingLevel0", {"0", "0", "50", "20"}, 100, 100, 0,
                       "21.8014094864, 0.0000000000, 0.0000000000, 222.8344058125, 18.5695338177, "
                       "53.8516480713, -484.6648326421"},
        SegmentCaseRow{"RisingLevel1", {"0", "0", "50", "20"}, 100, 100, 1,
                       "21.8014094864, 0.0000000000, 0.0000000000, 222.8344058125, 18.5695338177, "
                       "53.8516480713, -484.6648326421"},
        SegmentCaseRow{"RisingLevel2", {"0", "0", "50", "20"}, 100, 100, 2,
                       "21.8014094864, 0.0000000000, 0.0000000000, 222.8344058125, 18.5695338177, "
                       "53.8516480713, -484.6648326421"},
        SegmentCaseRow{"RisingNoSelection", {"0", "0", "50", "20"}, 100, 100, -1,
                       "21.8014094864, 0.0000000000, 0.0000000000, 222.8344058125, 18.5695338177, "
                       "53.8516480713, -484.6648326421"},
        SegmentCaseRow{"FallingLevel0", {"0", "50", "50", "30"}, 100, 100, 0,
                       "-21.8014094864, 0.0000000000, 50.0000000000, 222.8344058125, -18.5695338177, "
                       "53.8516480713, -484.6648326421"},
        SegmentCaseRow{"FallingLevel2", {"0", "50", "50", "30"}, 100, 100, 2,
                       "-21.8014094864, 0.0000000000, 50.0000000000, 222.8344058125, -18.5695338177, "
                       "53.8516480713, -484.6648326421"},
        SegmentCaseRow{"LongRepeatLevel0", {"0", "0", "100", "31.4159"}, 100, 100, 0,
                       "17.4405958817, 0.0000000000, 0.0000000000, 3668.7872412830, 0.4221363757, "
                       "104.8186947677, -23584.2083008689"},
        SegmentCaseRow{"LongRepeatLevel1", {"0", "0", "100", "31.4159"}, 100, 100, 1,
                       "17.4405958817, 0.0000000000, 0.0000000000, 3668.7872412830, 0.4221363757, "
                       "104.8186947677, -23584.2083008689"},
        SegmentCaseRow{"ShortRepeatLevel2", {"0", "0", "100", "31.4159"}, 100, 100, 2,
                       "17.4471884233, 0.0000000000, 0.0000000000, 1992.4840201566, 2.7256963340, "
                       "104.8186947677, -3563.9685708011"},
        // Both ends one point: no direction, so no family (not a row of dots
        // at the tile corners). Empty cells and texts that are no numbers
        // count as 0.
        SegmentCaseRow{"EmptyRowHasNoLength", {"", "", "", ""}, 100, 100, 0, ""},
        SegmentCaseRow{"TextsThatAreNoNumbersAreOnePoint", {"abc", "1,2,3", "-", "e5"}, 100, 100, 0, ""},
        SegmentCaseRow{"ZeroLengthInside", {"5", "5", "5", "5"}, 100, 100, 0, ""},
        SegmentCaseRow{"ZeroLengthWrittenTwoWays", {"5", "7.5", "5.000", "7,5"}, 300, 200, 2, ""},
        SegmentCaseRow{"CommaDecimalsAndBlanks", {" 10,5", "20", "60.5 ", "20"}, 100, 100, 0,
                       "0.0000000000, 10.5000000000, 20.0000000000, 0.0000000000, 100.0000000000, "
                       "50.0000000000, -50.0000000000"},
        // 26.61 degrees rounds to the same tenth as the diagonal of a 200 by 100
        // tile (26.57) and keeps its own angle.
        SegmentCaseRow{"NearDiagonalOfWideTile", {"0", "0", "100", "50.1"}, 200, 100, 0,
                       "26.6108694636, 0.0000000000, 0.0000000000, 44.7928707928, 89.4069277301, "
                       "111.8481559973, -111.7586417527"},
        SegmentCaseRow{"NearFallingDiagonal", {"0", "100", "100", "0.1"}, 100, 100, 0,
                       "-44.9713377815, 0.0000000000, 100.0000000000, -70.6752962498, 70.7460422921, "
                       "141.3506632457, -0.0706929916"},
        // Sloped by 0.004 radians: written as horizontal with its full length.
        SegmentCaseRow{"SlightlySlopedIsHorizontal", {"0", "0", "100", "0.4"}, 100, 100, 0,
                       "0.0000000000, 0.0000000000, 0.0000000000, 0.0000000000, 100.0000000000, "
                       "100.0007999968, 0.0007999968"},
        // Rising at 1.5698 radians is taken as vertical; falling as steeply is searched,
        // and no lattice point lies near enough.
        SegmentCaseRow{"NearVerticalRising", {"30", "10", "30.01", "20"}, 100, 100, 0,
                       "90.0000000000, 30.0000000000, 10.0000000000, 0.0000000000, 100.0000000000, "
                       "10.0000050000, -89.9999950000"},
        SegmentCaseRow{"NearVerticalFallingHasNoFamily", {"30", "20", "30.01", "10"}, 100, 100, 0, ""},
        SegmentCaseRow{"RisingAwayFromOrigin", {"10", "10", "40", "22"}, 100, 100, 1,
                       "21.8014094864, 10.0000000000, 10.0000000000, 222.8344058125, 18.5695338177, "
                       "32.3109888428, -506.2054918706"},
        SegmentCaseRow{"RisingRightToLeftInWideTile", {"80", "90", "20", "10"}, 300, 200, 2,
                       "53.1301023542, 20.0000000000, 10.0000000000, 160.0000000000, 120.0000000000, "
                       "100.0000000000, -400.0000000000"},
        SegmentCaseRow{"RisingInSmallTile", {"0", "0", "7", "3"}, 10, 10, 0,
                       "23.1985905136, 0.0000000000, 0.0000000000, 22.3220935862, 1.3130643286, "
                       "7.6157731059, -68.5419579528"},
        SegmentCaseRow{"RisingLevel1InOddTile", {"12.5", "3.25", "47.75", "9.5"}, 50, 40, 1,
                       "10.0539096882, 12.5000000000, 3.2500000000, 457.0557456977, 0.2128959851, "
                       "35.7997905022, -9358.4590945829"},
        SegmentCaseRow{"FallingRightToLeft", {"60", "5", "10", "45"}, 100, 100, 0,
                       "-38.6598082541, 10.0000000000, 45.0000000000, 140.5563856997, -15.6173761889, "
                       "64.0312423743, -576.2811813690"},
        // Lattice points first accepted at a middle step of the ladder: 0.6 at
        // level 0, 1.6 at levels 1 and 2.
        SegmentCaseRow{"FirstMetAtTolerance0_6", {"0", "0", "5", "24"}, 17, 1, 0,
                       "78.1469958323, 0.0000000000, 0.0000000000, 0.9786777912, 0.2054015117, "
                       "24.5153013443, -58.2494254420"},
        SegmentCaseRow{"FirstMetAtTolerance1_6Level1", {"0", "0", "4", "33"}, 21, 5, 1,
                       "83.0590165713, 0.0000000000, 0.0000000000, 176.2552374403, 0.3021173079, "
                       "33.2415402772, -314.3055788304"},
        SegmentCaseRow{"FirstMetAtTolerance1_6Level2", {"0", "0", "4", "23"}, 17, 12, 2,
                       "80.1588682404, 0.0000000000, 0.0000000000, 499.2883767420, 0.3418337289, "
                       "23.3452350599, -573.4361319415"},
        // Rise 149 per tile width in a tile 1 high: met at height 149, the
        // highest tried at level 0. Rise 150: met only at height 150, which is
        // not tried.
        SegmentCaseRow{"MetAtTheHighestHeightTried", {"0", "0", "1", "14.9"}, 10, 1, 0,
                       "86.1604036620, 0.0000000000, 0.0000000000, 0.9977554290, 0.0669634516, "
                       "14.9335193441, -134.4016740967"},
        SegmentCaseRow{"MetOnlyAtTheAccuracyLimit", {"0", "0", "1", "15"}, 10, 1, 0, ""},
        // Rise 161 per tile width in a tile 2 high: the nearest heights, 160
        // and 162, lie exactly 1.0 (the last tolerance of level 0) away, and
        // the window around a candidate is open.
        SegmentCaseRow{"ExactlyOneToleranceAwayIsNotMet", {"0", "0", "1", "23"}, 7, 2, 0, ""},
        // Lines 0.11 apart upwards: a shift search with a tolerance above
        // that takes a lattice point on the wrong line first.
        SegmentCaseRow{"ShiftSearchMeetsOnlyTheNeighbouringLine", {"1.59", "2.54", "4.41", "4.44"}, 5, 5, 0,
                       "33.9765440363, 1.5900000000, 2.5400000000, 259.3260339326, 0.0901376552, "
                       "3.4003529229, -273.9532120443"},
        // The shift search takes a lattice point within 0.1 of the neighbouring
        // line; here the lines lie 0.07 apart upwards, the point it takes
        // first lies on a line further out, and the family it would give does
        // not repeat. Searched again from below the base, it meets the
        // neighbouring line itself.
        SegmentCaseRow{"ShiftFromALineFurtherOutIsSearchedAgain", {"4.575", "1.411", "0.509", "1.467"}, 5, 3, 1,
                       "-0.7994241133, 0.5090000000, 1.4670000000, 210.0214158924, -0.0697606510, "
                       "4.0663856187, -210.9545435952"},
        // Tiny and huge values still convert; a value beyond the arithmetic fails.
        SegmentCaseRow{"TinySegmentOnTheDiagonal", {"1e-300", "0", "2e-300", "1e-300"}, 100, 100, 0,
                       "45.0000000000, 0.0000000000, 0.0000000000, 70.7106781187, 70.7106781187, "
                       "0.0000000000, -141.4213562373"},
        SegmentCaseRow{"SmallestRunIsVertical", {"0", "0", "4.9e-324", "1"}, 100, 100, 0,
                       "90.0000000000, 0.0000000000, 0.0000000000, 0.0000000000, 100.0000000000, "
                       "1.0000000000, -99.0000000000"},
        SegmentCaseRow{"TooLongForTheArithmetic", {"-1.7e308", "0", "1.7e308", "0"}, 100, 100, 0, ""},
        SegmentCaseRow{"OverflowingTextCountsAsZero", {"1e999", "20", "60", "20"}, 100, 100, 0,
                       "0.0000000000, 0.0000000000, 20.0000000000, 0.0000000000, 100.0000000000, "
                       "60.0000000000, -40.0000000000"},
        // A tile without width or height is refused instead of dividing by zero.
        SegmentCaseRow{"NoTile", {"10", "20", "60", "20"}, 0, 0, 0, ""},
        SegmentCaseRow{"ZeroWidth", {"10", "20", "60", "20"}, 0, 100, 0, ""},
        SegmentCaseRow{"NegativeHeight", {"0", "0", "50", "20"}, 100, -100, 0, ""}),
    [](const ::testing::TestParamInfo<SegmentCaseRow>& row) {
        return std::string(row.param.name);
    });

TEST(ConvertSegment, HugeSegmentsGiveLongButFiniteTexts) {
    auto line = ConvertSegment({"0", "0", "1e300", "1e300"}, 100, 100, 0);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->rfind("45.0000000000, 0.0000000000, 0.0000000000, 70.7106781187, 70.7106781187, 1414213562373095", 0),
              0u)
        << *line;
    EXPECT_EQ(line->find("NAN"), std::string::npos);
    EXPECT_EQ(line->find("INF"), std::string::npos);
}

TEST(SolveSegment, ValuesThatAreNotFiniteGiveNoFamily) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(SolveSegment(0, 0, inf, 10, 100, 100, 0));
    EXPECT_FALSE(SolveSegment(0, -inf, 10, 10, 100, 100, 0));
    EXPECT_FALSE(SolveSegment(nan, 0, 10, 10, 100, 100, 0));
    EXPECT_FALSE(SolveSegment(0, 0, 10, nan, 100, 100, 2));
}

TEST(SolveSegment, ClassifiesEachKind) {
    struct Kind {
        double x1, y1, x2, y2;
        SegmentCase expected;
    };
    for (const Kind& k : {Kind{0, 0, 100, 100, SegmentCase::Diagonal},
                          Kind{0, 100, 100, 0, SegmentCase::Diagonal},
                          Kind{0, 0, 100, 0.5, SegmentCase::Horizontal},
                          Kind{0, 0, 100, -0.5, SegmentCase::Horizontal},
                          Kind{0, 0, 100, 0.51, SegmentCase::Rising},
                          Kind{0, 0, 100, -0.51, SegmentCase::Falling},
                          Kind{0, 0, 0, 10, SegmentCase::Vertical},
                          Kind{0, 10, 0, 0, SegmentCase::Vertical},
                          Kind{0, 0, 50, 20, SegmentCase::Rising},
                          Kind{0, 50, 50, 30, SegmentCase::Falling}}) {
        auto family = SolveSegment(k.x1, k.y1, k.x2, k.y2, 100, 100, 2);
        ASSERT_TRUE(family.has_value()) << k.x1 << "," << k.y1 << " " << k.x2 << "," << k.y2;
        EXPECT_EQ(family->segmentCase, k.expected) << k.x1 << "," << k.y1 << " " << k.x2 << "," << k.y2;
    }
}

TEST(SolveSegment, ASegmentWithoutLengthHasNoFamilyAtAnyLevel) {
    for (int accuracy : {-1, 0, 1, 2, 3}) {
        EXPECT_FALSE(SolveSegment(0, 0, 0, 0, 100, 100, accuracy)) << accuracy;
        EXPECT_FALSE(SolveSegment(37.5, -2, 37.5, -2, 300, 200, accuracy)) << accuracy;
        EXPECT_FALSE(ConvertSegment({"", "", "", ""}, 100, 100, accuracy)) << accuracy;
    }
    EXPECT_TRUE(HasNoLength({"", "", "", ""}));
    EXPECT_TRUE(HasNoLength({"5", "x", "5.0", "0"}));
    EXPECT_FALSE(HasNoLength({"5", "0", "5", "0.001"}));
    EXPECT_FALSE(HasNoLength({"0", "", "50", ""}));
}

TEST(SolveSegment, VerticalSegmentsInAVeryTallTileTakeTheDiagonalCase) {
    // The diagonal of a 1 by 10000 tile is 89.994 degrees: a vertical segment
    // rounds to the same tenth and is written with the diagonal's closed form.
    auto family = SolveSegment(0, 0, 0, 10, 1, 10000, 0);
    ASSERT_TRUE(family.has_value());
    EXPECT_EQ(family->segmentCase, SegmentCase::Diagonal);
    EXPECT_EQ(FormatFamily(*family),
              "90.0000000000, 0.0000000000, 0.0000000000, 10000.0000000000, 0.0000000000, "
              "10.0000000000, -9990.0000500000");
}

TEST(AccuracyLevels, SetTheHeightsAndTheLadder) {
    EXPECT_EQ(AccuracyLimit(0), 150);
    EXPECT_EQ(AccuracyLimit(1), 100);
    EXPECT_EQ(AccuracyLimit(2), 50);
    EXPECT_EQ(AccuracyLimit(-1), 150);
    EXPECT_EQ(AccuracyLimit(7), 150);

    EXPECT_EQ(ToleranceLadder(0).size(), 6u);
    EXPECT_EQ(ToleranceLadder(-1).size(), 6u);
    EXPECT_EQ(ToleranceLadder(1).size(), 20u);
    EXPECT_EQ(ToleranceLadder(2).size(), 35u);
    EXPECT_EQ(ToleranceLadder(0).back(), 1.0L);
    EXPECT_EQ(ToleranceLadder(1)[6], 1.2L);
    EXPECT_EQ(ToleranceLadder(1).back(), 20.0L);
    EXPECT_EQ(ToleranceLadder(2)[20], 22.0L);
    EXPECT_EQ(ToleranceLadder(2).back(), 50.0L);
    auto ladder = ToleranceLadder(2);
    EXPECT_TRUE(std::is_sorted(ladder.begin(), ladder.end()));
    const std::vector<SearchReal> expected = {
        0.1L, 0.2L, 0.4L, 0.6L, 0.8L, 1.0L, 1.2L, 1.4L, 1.6L, 1.8L, 2,  4,  6,  8,  10, 12, 14, 16,
        18,   20,   22,   24,   26,   28,   30,   32,   34,   36,   38, 40, 42, 44, 46, 48, 50};
    EXPECT_EQ(std::vector<SearchReal>(ladder.begin(), ladder.end()), expected);
}

struct RepeatCase {
    const char* name;
    SearchReal theta;
    SearchReal tolerance;
    SearchReal base;
    std::int32_t width, height;
    int limit;
    std::int64_t rise, runCount;
};

void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

class FindRepeatTable : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(FindRepeatTable, FindsTheFirstLatticePoint) {
    const RepeatCase& c = GetParam();
    RepeatHit hit = FindRepeat(c.theta, c.tolerance, c.base, c.width, c.height, c.limit);
    EXPECT_EQ(hit.rise, c.rise);
    EXPECT_EQ(hit.runCount, c.runCount);
}

INSTANTIATE_TEST_SUITE_P(
    Searches, FindRepeatTable,
    ::testing::Values(
        // Rise 40 per tile: 80 and 120 miss 100, 5 x 40 meets 200.
        RepeatCase{"SecondHeight", std::atan(0.4L), 0.1L, 0, 100, 100, 150, 200, 5},
        // The neighbouring line through (0, 20): 2 x 40 + 20 = 100.
        RepeatCase{"NeighbouringLine", std::atan(0.4L), 0.1L, 20, 100, 100, 150, 100, 2},
        // With a base offset no run count below the truncated start is tried:
        // 1 x 40 + 60 meets 100 but is never looked at, and nothing else is.
        RepeatCase{"BelowTheStartIsNeverTried", std::atan(0.4L), 0.1L, 60, 100, 100, 150, 0, 0},
        RepeatCase{"FarHeightAtLevel0", std::atan(0.314159L), 0.1L, 0, 100, 100, 150, 7100, 226},
        RepeatCase{"NotWithin49Heights", std::atan(0.314159L), 0.4L, 0, 100, 100, 50, 0, 0},
        RepeatCase{"WiderTolerance", std::atan(0.314159L), 0.6L, 0, 100, 100, 50, 1100, 35},
        // Rise 35 per tile: 2 x 35 misses 100 by 30, the run count above it
        // meets it within 6.
        RepeatCase{"UpperCandidate", std::atan(0.35L), 6, 0, 100, 100, 150, 100, 3},
        // A height below the tolerance is met at run count 0.
        RepeatCase{"ZeroRun", std::atan(0.4L), 2, 0, 100, 1, 150, 1, 0},
        // Lines that do not rise, and tiles that are not positive, find nothing.
        RepeatCase{"Falling", -std::atan(0.4L), 0.1L, 0, 100, 100, 150, 0, 0},
        RepeatCase{"Flat", 0, 0.1L, 0, 100, 100, 150, 0, 0},
        RepeatCase{"RightAngle", 1.5707963267948966L, 50, 0, 100, 100, 150, 0, 0},
        RepeatCase{"NotANumber", std::numeric_limits<SearchReal>::quiet_NaN(), 50, 0, 100, 100, 150, 0, 0},
        RepeatCase{"ZeroWidth", std::atan(0.4L), 0.1L, 0, 0, 100, 150, 0, 0},
        RepeatCase{"NegativeHeight", std::atan(0.4L), 0.1L, 0, 100, -100, 150, 0, 0},
        // Very shallow lines in a huge tile stay a bounded search.
        RepeatCase{"ShallowInHugeTile", 1e-12L, 0.1L, 1e6L, 1, 2147483647, 150, 0, 0}),
    [](const ::testing::TestParamInfo<RepeatCase>& row) { return std::string(row.param.name); });

TEST(RepeatsInEveryTile, HoldsForASearchedFamilyAndFailsForAnyOtherShift) {
    auto family = SolveSegment(0, 0, 50, 20, 100, 100, 0);
    ASSERT_TRUE(family.has_value());
    EXPECT_LT(LatticeMiss(*family, 100, 100), 1e-12L);
    EXPECT_TRUE(RepeatsInEveryTile(*family, 100, 100));

    // Lines 100 apart across a 100 by 100 tile: every third translate of the
    // origin misses; the same family in another tile misses too.
    SegmentFamily moved = *family;
    moved.shift += 1e-6L;
    EXPECT_FALSE(RepeatsInEveryTile(moved, 100, 100));
    EXPECT_FALSE(RepeatsInEveryTile(*family, 100, 90));
    moved = *family;
    moved.offset = 0;
    EXPECT_FALSE(RepeatsInEveryTile(moved, 100, 100));
    moved = *family;
    moved.gap = moved.dash;  // no repeat distance
    EXPECT_FALSE(RepeatsInEveryTile(moved, 100, 100));
    moved = *family;
    moved.shift = std::numeric_limits<SearchReal>::quiet_NaN();
    EXPECT_FALSE(RepeatsInEveryTile(moved, 100, 100));
}

TEST(ConvertSegment, FailsWhenTheLatticePointHasNoRun) {
    // Rise 120 per tile width in a tile 1 high: no height up to 99 lies within
    // 1.0 of a multiple of 120, and tolerance 1.2 meets height 1 at run count
    // 0, where the corrected direction cannot be formed.
    EXPECT_FALSE(ConvertSegment({"0", "0", "1", "12"}, 10, 1, 1).has_value());
    EXPECT_EQ(FindRepeat(std::atan(12.0L), 1.2L, 0, 10, 1, 100).runCount, 0);
    EXPECT_EQ(FindRepeat(std::atan(12.0L), 1.2L, 0, 10, 1, 100).rise, 1);
}

// --- Property: every family repeats its segment in every tile ------------------
//
// For a searched family the corrected direction passes exactly through the
// lattice point (k W, i H), so the offset is exactly W H / D (D the repeat
// distance) and every lattice point lies on a family line; the lattice
// points on one line are D apart, which is the dash plus the gap. The shift
// comes from the lattice point on the neighbouring line. So every translate
// of the origin by whole tile widths and heights is the start of a dash,
// exactly; only the floating-point rounding of the numeric values remains
// (the ten-decimal texts would add up to 5e-11 per value and per step, which
// is why the check uses the values). The segment itself is reproduced up to
// the direction correction: its end lies within L x tolerance / run of the
// dash's end.
TEST(SegmentSearchProperty, EveryFamilyRepeatsItsSegmentInEveryTile) {
    constexpr SearchReal kPi = 3.141592653589793238462643383279502884L;
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> side(1, 400);
    std::uniform_int_distribution<int> level(-1, 2);
    auto coordinate = [&](int limit) {
        double v = std::uniform_real_distribution<double>(0, limit)(random);
        return std::round(v * 1000) / 1000;  // as a grid cell holds it
    };

    // Then small tiles, where the lines of a family often lie closer together
    // than the shift search's tolerance.
    std::uniform_int_distribution<int> smallSide(1, 10);

    int checked = 0;
    int closeLines = 0;
    for (int n = 0; n < 10000; ++n) {
        const int width = n < 6000 ? side(random) : smallSide(random);
        const int height = n < 6000 ? side(random) : smallSide(random);
        const int accuracy = level(random);
        double x1 = coordinate(width), y1 = coordinate(height);
        double x2 = coordinate(width), y2 = coordinate(height);
        auto family = SolveSegment(x1, y1, x2, y2, width, height, accuracy);
        if (!family)
            continue;
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const std::string where = "tile " + std::to_string(width) + "x" + std::to_string(height) +
                                  " level " + std::to_string(accuracy) + " segment " +
                                  std::to_string(x1) + "," + std::to_string(y1) + " " +
                                  std::to_string(x2) + "," + std::to_string(y2);
        ASSERT_EQ(family->x, x1) << where;
        ASSERT_EQ(family->y, y1) << where;
        ASSERT_NEAR(static_cast<double>(family->dash), std::hypot(x2 - x1, y2 - y1), 1e-9) << where;

        // A segment longer than its repeat distance gets a second dash, not a
        // gap: the family then does not repeat it (left as written).
        if (family->gap > 0)
            continue;
        const SearchReal period = family->dash - family->gap;
        const SearchReal alpha = family->angle * kPi / 180;
        const SearchReal ux = std::cos(alpha), uy = std::sin(alpha);
        const SearchReal vx = -uy, vy = ux;

        // The dash from the origin along the family's direction ends near the
        // segment's end; how near depends on the direction change.
        SearchReal directionChange = 0;
        switch (family->segmentCase) {
            case SegmentCase::Diagonal:
                break;
            case SegmentCase::Horizontal:
                directionChange = 0.0051L;
                break;
            case SegmentCase::Vertical:
                directionChange = 0.0059L;
                break;
            case SegmentCase::Rising:
            case SegmentCase::Falling: {
                const SearchReal run = period * std::fabs(ux);
                directionChange = ToleranceLadder(accuracy).back() / run;
                break;
            }
        }
        const SearchReal endX = family->x + family->dash * ux;
        const SearchReal endY = family->y + family->dash * uy;
        ASSERT_LE(std::hypot(endX - x2, endY - y2), family->dash * directionChange + 1e-9)
            << where << ": family " << FormatFamily(*family);

        // The diagonal case keeps the segment's own angle and repeats only
        // approximately; its check is the closed form's own bound below.
        SearchReal driftPerTile = 0;
        if (family->segmentCase == SegmentCase::Diagonal) {
            const SearchReal diagonalAngle = std::atan2(static_cast<SearchReal>(height), width);
            const SearchReal ownAngle = std::atan2(uy, ux);
            const SearchReal change =
                std::min(std::fabs(std::remainder(ownAngle - diagonalAngle, kPi)),
                         std::fabs(std::remainder(ownAngle + diagonalAngle, kPi)));
            driftPerTile = std::hypot(width, height) * change * 2;
        }
        // Families whose lines lie closer together than the shift search's
        // tolerance are checked like all others: one whose shift came from a
        // lattice point on a line further out must never be returned.
        if (std::fabs(family->offset / ux) <= 0.11L)
            ++closeLines;

        for (int a = -3; a <= 3; ++a) {
            for (int b = -3; b <= 3; ++b) {
                const SearchReal dx = static_cast<SearchReal>(a) * width;
                const SearchReal dy = static_cast<SearchReal>(b) * height;
                const SearchReal across = dx * vx + dy * vy;
                const SearchReal line = std::round(across / family->offset);
                const SearchReal along = dx * ux + dy * uy - line * family->shift;
                const SearchReal dash = std::round(along / period);
                const SearchReal scale =
                    std::fabs(dx) + std::fabs(dy) + period + std::fabs(line * family->shift);
                const SearchReal allowed = 1e-12L * scale + driftPerTile * (std::abs(a) + std::abs(b) + 1);
                if (std::fabs(across - line * family->offset) > allowed ||
                    std::fabs(along - dash * period) > allowed) {
                    FAIL() << where << ": the translate by " << a << "," << b
                           << " misses the family by "
                           << static_cast<double>(across - line * family->offset) << " across and "
                           << static_cast<double>(along - dash * period) << " along; family "
                           << FormatFamily(*family);
                }
            }
        }
        ++checked;
    }
    // Enough families of every kind were checked for the property to mean something.
    EXPECT_GT(checked, 5000);
    EXPECT_GT(closeLines, 40) << checked;
}

}  // namespace
}  // namespace quiltmark

namespace quiltmark {
namespace {

constexpr SearchReal kTestPi = 3.141592653589793238462643383279502884L;

// The end of a family's first dash, from its origin along its angle.
std::pair<SearchReal, SearchReal> DashEnd(const SegmentFamily& family) {
    const SearchReal alpha = family.angle * kTestPi / 180;
    return {family.x + family.dash * std::cos(alpha), family.y + family.dash * std::sin(alpha)};
}

// Every translate of the family's first dash by whole tiles, inside a window
// near the origin and one far out, is drawn by the family's text as a pattern
// reader reads it: no seams between the tiles.
void ExpectNoSeams(const SegmentFamily& family, std::int32_t w, std::int32_t h, const std::string& where) {
    const auto families = testing_support::FamiliesOf({FormatFamily(family)});
    ASSERT_EQ(families.size(), 1u) << where;
    const auto [endX, endY] = DashEnd(family);
    const double tolerance = 1e-6 * std::max(w, h);
    for (const auto& [a0, b0] : {std::pair<int, int>{-2, -2}, std::pair<int, int>{997, -1203}}) {
        const Rect window{(a0 - 0.5) * w, (b0 - 0.5) * h, (a0 + 3.5) * w, (b0 + 3.5) * h};
        const testing_support::Drawn drawn = testing_support::DrawnPoints(families, window, tolerance);
        ASSERT_EQ(drawn.error, "") << where;
        ASSERT_EQ(drawn.lines.size() > 0, true) << where;
        const double angle = drawn.lines.front().angle;
        const double ux = std::cos(angle), uy = std::sin(angle);
        int covered = 0;
        for (int a = a0 - 2; a <= a0 + 5; ++a) {
            for (int b = b0 - 2; b <= b0 + 5; ++b) {
                const double x1 = static_cast<double>(family.x) + a * w, y1 = static_cast<double>(family.y) + b * h;
                const double x2 = static_cast<double>(endX) + a * w, y2 = static_cast<double>(endY) + b * h;
                auto inside = [&](double x, double y) {
                    return x > window.x0 && x < window.x1 && y > window.y0 && y < window.y1;
                };
                if (!inside(x1, y1) || !inside(x2, y2))
                    continue;
                // Measured as the drawing measures, from the window's centre.
                const double ax = x1 - drawn.originX, ay = y1 - drawn.originY;
                const double bx = x2 - drawn.originX, by = y2 - drawn.originY;
                const double across = -ax * uy + ay * ux;
                const double from = std::min(ax * ux + ay * uy, bx * ux + by * uy);
                const double to = std::max(ax * ux + ay * uy, bx * ux + by * uy);
                bool found = false;
                for (const auto& line : drawn.lines)
                    if (std::fabs(line.across - across) <= tolerance)
                        for (const auto& span : line.spans)
                            found = found || (span.first <= from + tolerance && span.second >= to - tolerance);
                EXPECT_TRUE(found) << where << ": the translate by " << a << "," << b << " is not drawn";
                ++covered;
            }
        }
        EXPECT_GT(covered, 0) << where;
    }
}

// --- The slopes people draw first ------------------------------------------
//
// Plain 1 : 2 and 1 : 3 slopes and segments near the diagonal, that the
// search once could not give a family at the three search levels: the lattice
// point on the neighbouring line lay one run count below where the search
// started counting.

struct DrawnSlope {
    const char* name;
    FigureRow cells;
    std::int32_t width, height;
    bool latticeDirection;   // the segment's own direction repeats over the tile
    bool convertsAtLevel0;   // within 149 tile heights and 1.0 unit
    const char* line;        // at every level where given
};

void PrintTo(const DrawnSlope& c, std::ostream* os) { *os << c.name; }

class DrawnSlopes : public ::testing::TestWithParam<DrawnSlope> {};

TEST_P(DrawnSlopes, ConvertAtEveryLevelWithoutSeams) {
    const DrawnSlope& c = GetParam();
    const double x1 = ParseNumber(c.cells[0]).value, y1 = ParseNumber(c.cells[1]).value;
    const double x2 = ParseNumber(c.cells[2]).value, y2 = ParseNumber(c.cells[3]).value;
    for (int accuracy : {0, 1, 2, 3}) {
        const std::string where = std::string(c.name) + " level " + std::to_string(accuracy);
        const auto family = SolveSegment(x1, y1, x2, y2, c.width, c.height, accuracy);
        if (accuracy == 0 && !c.convertsAtLevel0) {
            EXPECT_FALSE(family.has_value()) << where;
            continue;
        }
        ASSERT_TRUE(family.has_value()) << where;
        EXPECT_TRUE(RepeatsInEveryTile(*family, c.width, c.height)) << where;
        if (c.latticeDirection) {
            // The origin is the left end; the dash ends on the right one.
            const auto [endX, endY] = DashEnd(*family);
            EXPECT_LT(std::hypot(endX - std::max(x1, x2), endY - (x1 > x2 ? y1 : y2)), 1e-9) << where;
        }
        if (*c.line != '\0') {
            EXPECT_EQ(FormatFamily(*family), c.line) << where;
        }
        ExpectNoSeams(*family, c.width, c.height, where);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Slopes, DrawnSlopes,
    ::testing::Values(
        DrawnSlope{"HalfSlopeInsideTheTile", {"50", "50", "250", "150"}, 300, 300, true, true,
                   "26.5650511771, 50.0000000000, 50.0000000000, 402.4922359500, 134.1640786500, "
                   "223.6067977500, -447.2135955000"},
        DrawnSlope{"HalfSlopeTwoThirds", {"0", "0", "200", "100"}, 300, 300, true, true,
                   "26.5650511771, 0.0000000000, 0.0000000000, 402.4922359500, 134.1640786500, "
                   "223.6067977500, -447.2135955000"},
        DrawnSlope{"HalfSlopeOneThird", {"0", "0", "100", "50"}, 300, 300, true, true,
                   "26.5650511771, 0.0000000000, 0.0000000000, 402.4922359500, 134.1640786500, "
                   "111.8033988750, -559.0169943749"},
        DrawnSlope{"HalfSlopeFullWidth", {"0", "0", "300", "150"}, 300, 300, true, true,
                   "26.5650511771, 0.0000000000, 0.0000000000, 402.4922359500, 134.1640786500, "
                   "335.4101966250, -335.4101966250"},
        DrawnSlope{"ThirdSlopeFullWidth", {"0", "0", "300", "100"}, 300, 300, true, true,
                   "18.4349488229, 0.0000000000, 0.0000000000, 664.0783086354, 94.8683298051, "
                   "316.2277660168, -632.4555320337"},
        DrawnSlope{"HalfSlopeSmallTile", {"0", "0", "100", "50"}, 100, 100, true, true,
                   "26.5650511771, 0.0000000000, 0.0000000000, 134.1640786500, 44.7213595500, "
                   "111.8033988750, -111.8033988750"},
        DrawnSlope{"QuarterRiseWideTile", {"0", "0", "300", "75"}, 300, 150, true, true,
                   "14.0362434679, 0.0000000000, 0.0000000000, 327.4230937990, 72.7606875109, "
                   "309.2329219213, -309.2329219213"},
        DrawnSlope{"EighthRiseWiderTile", {"0", "0", "400", "50"}, 400, 100, true, true,
                   "7.1250163489, 0.0000000000, 0.0000000000, 409.3146241444, 49.6138938357, "
                   "403.1128874149, -403.1128874149"},
        // The same slopes falling, and from right to left.
        DrawnSlope{"HalfSlopeFalling", {"50", "250", "250", "150"}, 300, 300, true, true, ""},
        DrawnSlope{"HalfSlopeRightToLeft", {"250", "150", "50", "50"}, 300, 300, true, true, ""},
        // Near the diagonal: the middle and low levels bend them onto it; the
        // accurate level finds no lattice point within 1.0 unit in 149 tile
        // heights (the nearest, 199 heights up, lies beyond its reach).
        DrawnSlope{"JustBelowTheDiagonal", {"0", "0", "200", "199"}, 300, 300, false, false, ""},
        DrawnSlope{"JustAboveTheDiagonal", {"0", "0", "200", "201"}, 300, 300, false, false, ""},
        DrawnSlope{"OddTileNearItsDiagonal", {"0.5", "0.5", "36.5", "22.5"}, 37, 23, false, true, ""}),
    [](const ::testing::TestParamInfo<DrawnSlope>& row) { return std::string(row.param.name); });

// --- Property: every lattice direction converts in exactly that direction ---
//
// A segment along a lattice direction (k W, i H), k and i without common
// factor, starting anywhere in the tile, gets at every level a family that
// repeats over the tile lattice, in exactly that direction, with its dash
// ending on the drawn end. The three search levels reach directions up to
// AccuracyLimit - 1 tile heights and widths whose lines lie further apart up
// the tile than the search's finest tolerance (H / k above 0.1); the exact
// level every direction of at most kExactLineLimit lines a tile. Directions
// within 0.005 radians of an axis are written by the closed forms of the
// search levels (angle 0 or 90 with the segment's full length) and are
// only counted there.
TEST(SegmentSearchProperty, EveryLatticeDirectionConvertsInThatDirection) {
    struct Tile {
        std::int32_t width, height;
    };
    std::mt19937_64 random(2121);
    int checked = 0, closedForms = 0;
    for (const Tile tile : {Tile{300, 300}, Tile{200, 100}, Tile{50, 200}, Tile{37, 23}, Tile{7, 29},
                            Tile{1000, 700}, Tile{10, 10}}) {
        const std::int32_t w = tile.width, h = tile.height;
        for (int accuracy : {0, 1, 2, 3}) {
            const std::int64_t limit = accuracy == 3 ? kExactLineLimit : AccuracyLimit(accuracy) - 1;
            auto reaches = [&](std::int64_t k, std::int64_t i) {
                if (std::gcd(k, i) != 1)
                    return false;
                if (accuracy == 3)
                    return k + i <= kExactLineLimit;
                return k >= 1 && i >= 1 && k <= limit && i <= limit &&
                       static_cast<SearchReal>(h) > ToleranceLadder(accuracy)[0] * k;
            };
            // Every small direction, then directions drawn at random up to the limit.
            std::vector<std::pair<std::int64_t, std::int64_t>> directions;
            for (std::int64_t k = 0; k <= 12; ++k)
                for (std::int64_t i = 0; i <= 12; ++i)
                    if (reaches(k, i))
                        directions.emplace_back(k, i);
            while (directions.size() < 400) {
                const std::int64_t k = std::uniform_int_distribution<std::int64_t>(0, limit)(random);
                const std::int64_t i = std::uniform_int_distribution<std::int64_t>(0, limit)(random);
                if (reaches(k, i))
                    directions.emplace_back(k, i);
            }
            for (const auto& [k, i] : directions) {
                for (int sign : {1, -1}) {
                    // Start on the grid of thousandths; run a whole number of
                    // thousandths of the repeat, about a tile long.
                    const std::int64_t x1 = std::uniform_int_distribution<std::int64_t>(0, w * 1000)(random);
                    const std::int64_t y1 = std::uniform_int_distribution<std::int64_t>(0, h * 1000)(random);
                    const std::int64_t parts = std::max<std::int64_t>(1, 1000 / std::max(k, i));
                    const std::int64_t x2 = x1 + k * w * parts, y2 = y1 + sign * i * h * parts;
                    auto text = [](std::int64_t thousandths) {
                        return FormatNumber(static_cast<double>(thousandths) / 1000);
                    };
                    const FigureRow row{text(x1), text(y1), text(x2), text(y2)};
                    const std::string where = std::to_string(w) + "x" + std::to_string(h) + " level " +
                                              std::to_string(accuracy) + " direction " + std::to_string(k) +
                                              "," + std::to_string(sign * i) + " from " + row[0] + "," + row[1];
                    const auto family = SolveSegment(ParseNumber(row[0]).value, ParseNumber(row[1]).value,
                                                     ParseNumber(row[2]).value, ParseNumber(row[3]).value, w,
                                                     h, accuracy);
                    ASSERT_TRUE(family.has_value()) << where;
                    if (accuracy != 3 && (family->segmentCase == SegmentCase::Horizontal ||
                                          family->segmentCase == SegmentCase::Vertical)) {
                        ++closedForms;
                        continue;
                    }
                    // Exactly that direction ...
                    const SearchReal own = std::atan2(static_cast<SearchReal>(sign * i) * h,
                                                      static_cast<SearchReal>(k) * w) * 180 / kTestPi;
                    const SearchReal angle = family->angle == 270 ? -90 : family->angle;
                    ASSERT_NEAR(static_cast<double>(angle), static_cast<double>(own), 1e-9) << where;
                    // ... with the dash ending on the drawn end ...
                    const auto [endX, endY] = DashEnd(*family);
                    const double drawnX = static_cast<double>(std::max(x1, x2) == x1 && x1 != x2 ? x1 : x2) / 1000;
                    const double drawnY = static_cast<double>(std::max(x1, x2) == x1 && x1 != x2 ? y1 : y2) / 1000;
                    ASSERT_LT(std::hypot(static_cast<double>(endX) - drawnX, static_cast<double>(endY) - drawnY),
                              1e-9 * std::max(w, h) * (k + i + 1))
                        << where << ": " << FormatFamily(*family);
                    // ... repeating over the tile lattice.
                    ASSERT_TRUE(RepeatsInEveryTile(*family, w, h)) << where << ": " << FormatFamily(*family);
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 20000);
    EXPECT_LT(closedForms, checked / 20);
}

}  // namespace
}  // namespace quiltmark
