#include "core/figure/exact_search.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/numbers.h"

namespace quiltmark {
namespace {

constexpr SearchReal kPi = 3.141592653589793238462643383279502884L;

// --- Reading the cells as the decimals they are -----------------------------

struct DecimalCase {
    const char* text;
    bool number;
    bool negative;
    std::int64_t digits;
    std::int64_t exponent;
};

TEST(ReadExactDecimal, ReadsWhatParseNumberReadsAsTheDecimalItIs) {
    const DecimalCase cases[] = {
        {"62.5", true, false, 625, -1},
        {"62,5", true, false, 625, -1},
        {" 210 ", true, false, 21, 1},
        {"1e3", true, false, 1, 3},
        {"1,5E-2", true, false, 15, -3},
        {"-0.0625", true, true, 625, -4},
        {"+7", true, false, 7, 0},
        {"0.1000", true, false, 1, -1},
        {".5", true, false, 5, -1},
        {"5.", true, false, 5, 0},
        {".", true, false, 0, 0},
        {"-0", true, false, 0, 0},
        {"0.000e99", true, false, 0, 0},
        // Tiny values that the double reads as 0 keep their digits.
        {"1e-400", true, false, 1, -400},
        {"abc", false, false, 0, 0},
        {"1,234.5", false, false, 0, 0},
        {"", false, false, 0, 0},
        {"-", false, false, 0, 0},
        {"\t5", false, false, 0, 0},
        {"1e999", false, false, 0, 0},  // beyond the double range, as ParseNumber has it
    };
    for (const DecimalCase& c : cases) {
        const auto d = ReadExactDecimal(c.text);
        ASSERT_EQ(d.has_value(), c.number) << '"' << c.text << '"';
        if (!c.number)
            continue;
        EXPECT_EQ(*d, (ExactDecimal{c.negative, c.digits, c.exponent})) << '"' << c.text << '"';
    }
}

TEST(ReadExactDecimal, MoreDigitsThanFitAreReadAsTheDouble) {
    // 40 significant digits: the double 1.2345678901234568e39, as its shortest decimal.
    const auto d = ReadExactDecimal("1234567890123456789012345678901234567890");
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(*d, (ExactDecimal{false, 12345678901234568, 23}));
}

// --- The nearest lattice direction ------------------------------------------

struct DirectionCase {
    const char* name;
    std::int64_t run, rise;
    std::int32_t width, height;
    std::int64_t limit;
    std::int64_t k, i;
    bool exact;
};

void PrintTo(const DirectionCase& c, std::ostream* os) { *os << c.name; }

class NearestLatticeDirectionTable : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(NearestLatticeDirectionTable, FindsTheDirection) {
    const DirectionCase& c = GetParam();
    const LatticeDirection d = NearestLatticeDirection(c.run, c.rise, c.width, c.height, c.limit);
    EXPECT_EQ(d.runCount, c.k);
    EXPECT_EQ(d.riseCount, c.i);
    EXPECT_EQ(d.exact, c.exact);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, NearestLatticeDirectionTable,
    ::testing::Values(
        // Rise 20 over 50 in a square tile: 5 tiles across, 2 up.
        DirectionCase{"Reduced", 50, 20, 100, 100, 500, 5, 2, true},
        DirectionCase{"Horizontal", 7, 0, 100, 100, 500, 1, 0, true},
        DirectionCase{"Vertical", 0, 7, 100, 100, 500, 0, 1, true},
        DirectionCase{"TheTileDiagonal", 200, 100, 200, 100, 500, 1, 1, true},
        // Rise 15 over 1 in a 10 by 1 tile: 1 across, 150 up, 151 lines a tile.
        DirectionCase{"AtTheLimit", 1, 15, 10, 1, 151, 1, 150, true},
        // One line too many: the closer of 1 across 149 up and straight up.
        DirectionCase{"OverTheLimit", 1, 15, 10, 1, 150, 1, 149, false},
        // 0.314159: the convergent 71 / 226 (297 lines) beats the
        // semiconvergent 82 / 261 (343 lines); 355 / 1130 is over the limit.
        DirectionCase{"Convergent", 1000000, 314159, 100, 100, 500, 226, 71, false},
        // Rise 1 over 60 with at most 50 lines: the neighbours are the
        // horizontal and 49 across 1 up; the latter lies closer.
        DirectionCase{"ShallowNearestIsSloped", 60, 1, 100, 100, 50, 49, 1, false},
        // Rise 1 over 1000: the horizontal lies closer than 49 across 1 up.
        DirectionCase{"ShallowNearestIsHorizontal", 1000, 1, 100, 100, 50, 1, 0, false},
        DirectionCase{"LargeWholeNumbers", 3000000000000000000, 1000000000000000000, 300, 100, 500,
                      1, 1, true}),
    [](const ::testing::TestParamInfo<DirectionCase>& row) { return std::string(row.param.name); });

TEST(NearestLatticeDirection, ScaledValuesBeyondWholeNumbersAreSearchedApproximately) {
    const ExactInteger big = static_cast<ExactInteger>(1) << 120;
    const LatticeDirection d = NearestLatticeDirection(big, big / 2, 100, 100, 500);
    EXPECT_EQ(d.runCount, 2);
    EXPECT_EQ(d.riseCount, 1);
    EXPECT_FALSE(d.exact);
}

TEST(NearestLatticeDirection, NothingToFindGivesNoDirection) {
    for (const LatticeDirection d : {NearestLatticeDirection(0, 0, 100, 100, 500),
                                     NearestLatticeDirection(-1, 5, 100, 100, 500),
                                     NearestLatticeDirection(1, 5, 0, 100, 500),
                                     NearestLatticeDirection(1, 5, 100, 100, 0)}) {
        EXPECT_EQ(d.runCount, 0);
        EXPECT_EQ(d.riseCount, 0);
    }
}

// --- Whole rows at the exact level -------------------------------------------

struct ExactRowCase {
    const char* name;
    FigureRow cells;
    std::int32_t width, height;
    const char* line;  // empty: no family
};

void PrintTo(const ExactRowCase& c, std::ostream* os) { *os << c.name; }

class ExactLevelTable : public ::testing::TestWithParam<ExactRowCase> {};

TEST_P(ExactLevelTable, GivesTheExactLine) {
    const ExactRowCase& c = GetParam();
    const std::optional<std::string> line = ConvertSegment(c.cells, c.width, c.height, kExactAccuracy);
    if (std::string(c.line).empty()) {
        EXPECT_FALSE(line.has_value()) << *line;
    } else {
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(*line, c.line);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Segments, ExactLevelTable,
    ::testing::Values(
        // The closed forms give what the three search levels give.
        ExactRowCase{"Horizontal", {"60", "20", "10", "20"}, 100, 100,
                     "0.0000000000, 10.0000000000, 20.0000000000, 0.0000000000, 100.0000000000, "
                     "50.0000000000, -50.0000000000"},
        ExactRowCase{"VerticalUp", {"30", "10", "30", "70"}, 100, 100,
                     "90.0000000000, 30.0000000000, 10.0000000000, 0.0000000000, 100.0000000000, "
                     "60.0000000000, -40.0000000000"},
        ExactRowCase{"VerticalDown", {"30", "70", "30", "10"}, 100, 100,
                     "270.0000000000, 30.0000000000, 70.0000000000, 0.0000000000, 100.0000000000, "
                     "60.0000000000, -40.0000000000"},
        ExactRowCase{"Diagonal", {"0", "0", "100", "100"}, 100, 100,
                     "45.0000000000, 0.0000000000, 0.0000000000, 70.7106781187, 70.7106781187, "
                     "141.4213562373, 0.0000000000"},
        ExactRowCase{"FallingDiagonal", {"0", "100", "100", "0"}, 100, 100,
                     "-45.0000000000, 0.0000000000, 100.0000000000, -70.7106781187, 70.7106781187, "
                     "141.4213562373, 0.0000000000"},
        ExactRowCase{"DiagonalWithCommasAndExponents", {"1,5", "2", "3.5e0", "4"}, 10, 10,
                     "45.0000000000, 1.5000000000, 2.0000000000, 7.0710678119, 7.0710678119, "
                     "2.8284271247, -11.3137084990"},
        // Searched rows whose lattice point the three search levels meet exactly.
        ExactRowCase{"Rising", {"0", "0", "50", "20"}, 100, 100,
                     "21.8014094864, 0.0000000000, 0.0000000000, 222.8344058125, 18.5695338177, "
                     "53.8516480713, -484.6648326421"},
        ExactRowCase{"Falling", {"0", "50", "50", "30"}, 100, 100,
                     "-21.8014094864, 0.0000000000, 50.0000000000, 222.8344058125, -18.5695338177, "
                     "53.8516480713, -484.6648326421"},
        ExactRowCase{"FallingRightToLeft", {"60", "5", "10", "45"}, 100, 100,
                     "-38.6598082541, 10.0000000000, 45.0000000000, 140.5563856997, -15.6173761889, "
                     "64.0312423743, -576.2811813690"},
        ExactRowCase{"RisingRightToLeftInWideTile", {"80", "90", "20", "10"}, 300, 200,
                     "53.1301023542, 20.0000000000, 10.0000000000, 160.0000000000, 120.0000000000, "
                     "100.0000000000, -400.0000000000"},
        // Rows the three search levels give no family: repeats of 150, 163 and 413
        // lines a tile, and one they bend onto a wrong line.
        ExactRowCase{"OnlyAtTheWrittenLimit", {"0", "0", "1", "15"}, 10, 1,
                     "86.1859251657, 0.0000000000, 0.0000000000, 0.9977851579, 0.0665190105, "
                     "15.0332963784, -135.2996674054"},
        ExactRowCase{"ExactlyOneWrittenToleranceAway", {"0", "0", "1", "23"}, 7, 2,
                     "87.5104470780, 0.0000000000, 0.0000000000, 162.1511582235, 0.0434372243, "
                     "23.0217288664, -299.2824752638"},
        ExactRowCase{"ThinTile", {"0", "0", "5", "24"}, 17, 1,
                     "78.2317110680, 0.0000000000, 0.0000000000, 250.2518697954, 0.0407908508, "
                     "24.5153013443, -392.2448215082"},
        ExactRowCase{"CloseLinesInASmallTile", {"4.575", "1.411", "0.509", "1.467"}, 5, 3,
                     "-0.7889411966, 0.5090000000, 1.4670000000, 435.0413772313, -0.0098351331, "
                     "4.0663856187, -1521.0781976914"},
        ExactRowCase{"NearVerticalFalling", {"30", "20", "30.01", "10"}, 100, 100,
                     "270.0000000000, 30.0000000000, 20.0000000000, 0.0000000000, 100.0000000000, "
                     "10.0000050000, -89.9999950000"},
        // Decimals the doubles only approximate: 0.7 over 0.2 is 7 over 2.
        ExactRowCase{"DecimalsAsWritten", {"0.1", "0", "0.3", "0.7"}, 1, 1,
                     "74.0546040991, 0.1000000000, 0.0000000000, 4.1208169185, 0.1373605639, "
                     "0.7280109889, -6.5520989004"},
        // 26.6 degrees in a 200 by 100 tile is no diagonal: its own direction
        // would need 1001 lines a tile, and the diagonal is the closest within
        // the limit (0.089 from the drawn end).
        ExactRowCase{"NearDiagonalOfWideTile", {"0", "0", "100", "50.1"}, 200, 100,
                     "26.5650511771, 0.0000000000, 0.0000000000, 44.7213595500, 89.4427191000, "
                     "111.8481559973, -111.7586417527"},
        // No family: an empty cell, zero length, a length beyond the doubles.
        ExactRowCase{"EmptyCell", {"0", "", "50", "20"}, 100, 100, ""},
        ExactRowCase{"EmptyRow", {"", "", "", ""}, 100, 100, ""},
        ExactRowCase{"ZeroLength", {"5", "5", "5,0", "5e0"}, 100, 100, ""},
        ExactRowCase{"TextsThatAreNoNumbersAreAPoint", {"abc", "-", "x", "1,2,3"}, 100, 100, ""},
        ExactRowCase{"TooLongForTheDoubles", {"-1.7e308", "0", "1.7e308", "1"}, 100, 100, ""},
        ExactRowCase{"NoTile", {"0", "0", "50", "20"}, 0, 100, ""}),
    [](const ::testing::TestParamInfo<ExactRowCase>& row) { return std::string(row.param.name); });

TEST(ConvertSegmentExact, TellsAnEmptyCellFromARowWithoutFamily) {
    EXPECT_EQ(ConvertSegmentExact({"1", "2", "", "4"}, 100, 100).outcome,
              ExactConversion::Outcome::EmptyCell);
    EXPECT_EQ(ConvertSegmentExact({"5", "5", "5", "5"}, 100, 100).outcome,
              ExactConversion::Outcome::NoLength);
    EXPECT_EQ(ConvertSegmentExact({"5", "5", "5.00", "5,0"}, 100, 100).outcome,
              ExactConversion::Outcome::NoLength);
    EXPECT_EQ(ConvertSegmentExact({"-1.7e308", "0", "1.7e308", "1"}, 100, 100).outcome,
              ExactConversion::Outcome::NoFamily);
    EXPECT_EQ(ConvertSegmentExact({"0", "0", "50", "20"}, 100, 100).outcome,
              ExactConversion::Outcome::Family);
}

TEST(ConvertSegmentExact, ReportsHowFarThePatternEndsFromTheDrawnEnd) {
    // Exact directions: no deviation at all.
    for (const FigureRow& row : {FigureRow{"0", "0", "50", "20"}, FigureRow{"0.1", "0", "0.3", "0.7"},
                                 FigureRow{"0", "100", "100", "0"}}) {
        const ExactConversion c = ConvertSegmentExact(row, 100, 100);
        EXPECT_TRUE(c.direction.exact) << row[2];
        EXPECT_EQ(c.deviation, 0) << row[2];
    }
    // 0.1 degrees off the diagonal of a square tile: the diagonal is the
    // closest direction within the limit; its dash ends 0.141 from (99.8, 100).
    const ExactConversion off = ConvertSegmentExact({"0", "0", "99.8", "100"}, 100, 100);
    ASSERT_EQ(off.outcome, ExactConversion::Outcome::Family);
    EXPECT_FALSE(off.direction.exact);
    EXPECT_EQ(off.direction.runCount, 1);
    EXPECT_EQ(off.direction.riseCount, 1);
    const SearchReal length = std::hypot(99.8L, 100.0L);
    EXPECT_NEAR(static_cast<double>(off.deviation),
                static_cast<double>(std::hypot(length / std::sqrt(2.0L) - 99.8L,
                                               length / std::sqrt(2.0L) - 100)),
                1e-12);
    EXPECT_EQ(FormatNumber(static_cast<double>(off.deviation)), "0.141");
}

// --- Property: every family repeats, and an exact repeat is always found ----

// How far the translates of the family's origin by whole tiles (within four
// tiles each way) miss a dash start of the family, worked out here from the
// family's seven values and its repeat distance.
SearchReal TranslateMiss(const SegmentFamily& f, SearchReal repeat, int width, int height) {
    const SearchReal alpha = f.angle * kPi / 180;
    const SearchReal ux = std::cos(alpha), uy = std::sin(alpha);
    SearchReal largest = 0;
    for (int a = -4; a <= 4; ++a) {
        for (int b = -4; b <= 4; ++b) {
            const SearchReal dx = static_cast<SearchReal>(a) * width, dy = static_cast<SearchReal>(b) * height;
            const SearchReal across = dy * ux - dx * uy;
            const SearchReal line = std::round(across / f.offset);
            const SearchReal along = dx * ux + dy * uy - line * f.shift;
            largest = std::max({largest, std::fabs(across - line * f.offset),
                                std::fabs(along - std::round(along / repeat) * repeat)});
        }
    }
    return largest;
}

std::string Thousandths(std::int64_t v) {
    const bool negative = v < 0;
    const std::int64_t m = negative ? -v : v;
    std::string fraction = std::to_string(m % 1000);
    fraction.insert(0, 3 - fraction.size(), '0');
    return (negative ? "-" : "") + std::to_string(m / 1000) + "." + fraction;
}

TEST(ExactLevelProperty, EveryFamilyRepeatsAndExactRepeatsAreFound) {
    std::mt19937_64 random(15);
    std::uniform_int_distribution<int> side(1, 1000);
    std::uniform_int_distribution<int> smallSide(1, 12);
    int exactOnes = 0, approximated = 0;
    for (int n = 0; n < 4000; ++n) {
        const int width = n % 4 == 0 ? smallSide(random) : side(random);
        const int height = n % 4 == 0 ? smallSide(random) : side(random);
        // Coordinates in thousandths, as a grid cell holds them. Every other
        // segment is built along a lattice direction within the limit.
        auto coordinate = [&](int size) {
            return std::uniform_int_distribution<std::int64_t>(0, std::int64_t{size} * 1000)(random);
        };
        const std::int64_t x1 = coordinate(width), y1 = coordinate(height);
        std::int64_t x2, y2;
        std::int64_t builtK = -1, builtI = -1;
        if (n % 2 == 0) {
            x2 = coordinate(width);
            y2 = coordinate(height);
        } else {
            std::int64_t k, i;
            do {
                k = std::uniform_int_distribution<std::int64_t>(0, kExactLineLimit)(random);
                i = std::uniform_int_distribution<std::int64_t>(0, kExactLineLimit - k)(random);
            } while (std::gcd(k, i) != 1);
            const std::int64_t steps = std::uniform_int_distribution<std::int64_t>(1, 3)(random);
            const std::int64_t sign = random() % 2 ? 1 : -1;
            // A length of steps / 1000 of the repeat, in thousandths.
            x2 = x1 + steps * k * width;
            y2 = y1 + sign * steps * i * height;
            builtK = k;
            builtI = i;
        }
        const FigureRow row{Thousandths(x1), Thousandths(y1), Thousandths(x2), Thousandths(y2)};
        const std::string where = "tile " + std::to_string(width) + "x" + std::to_string(height) +
                                  " segment " + row[0] + "," + row[1] + " " + row[2] + "," + row[3];
        const ExactConversion c = ConvertSegmentExact(row, width, height);
        if (x1 == x2 && y1 == y2) {
            EXPECT_EQ(c.outcome, ExactConversion::Outcome::NoLength) << where;
            continue;
        }
        ASSERT_EQ(c.outcome, ExactConversion::Outcome::Family) << where;
        const std::int64_t k = c.direction.runCount, i = c.direction.riseCount;
        ASSERT_LE(k + i, kExactLineLimit) << where;
        ASSERT_EQ(std::gcd(k, i), 1) << where;

        // Exact exactly when the segment is parallel to (k W, i H).
        std::int64_t dx = x2 - x1, dy = y2 - y1;
        if (dx < 0) {
            dx = -dx;
            dy = -dy;
        }
        const bool parallel = static_cast<ExactInteger>(dx) * height * i ==
                              static_cast<ExactInteger>(dy < 0 ? -dy : dy) * width * k;
        ASSERT_EQ(c.direction.exact, parallel) << where;
        if (builtK >= 0) {
            ASSERT_TRUE(c.direction.exact) << where;
            ASSERT_EQ(k, builtK) << where;
            ASSERT_EQ(i, builtI) << where;
        }
        c.direction.exact ? ++exactOnes : ++approximated;

        // The deviation is the distance of the dash end from the drawn end:
        // exactly 0 for an exact direction.
        const SegmentFamily& f = c.family;
        const SearchReal alpha = f.angle * kPi / 180;
        const SearchReal sx = static_cast<SearchReal>(dx) / 1000, sy = static_cast<SearchReal>(dy) / 1000;
        const SearchReal miss = std::hypot(f.dash * std::cos(alpha) - sx, f.dash * std::sin(alpha) - sy);
        if (c.direction.exact) {
            ASSERT_EQ(c.deviation, 0) << where;
        }
        ASSERT_NEAR(static_cast<double>(miss), static_cast<double>(c.deviation),
                    1e-9 * std::max(width, height)) << where;

        // Every translate of the origin by whole tiles starts a dash.
        const SearchReal repeat = std::hypot(static_cast<SearchReal>(k) * width, static_cast<SearchReal>(i) * height);
        ASSERT_LE(TranslateMiss(f, repeat, width, height), 1e-9L * std::max(width, height))
            << where << ": " << FormatFamily(f);
    }
    EXPECT_GT(exactOnes, 1500);
    EXPECT_GT(approximated, 1000);
}

// No lattice direction within the limit lies closer to the segment than the
// one taken: checked against every direction with k + i up to the limit.
TEST(ExactLevelProperty, NoDirectionWithinTheLimitLiesCloser) {
    std::mt19937_64 random(16);
    std::uniform_int_distribution<int> side(1, 1000);
    for (int n = 0; n < 12; ++n) {
        const int width = side(random), height = side(random);
        const std::int64_t run = std::uniform_int_distribution<std::int64_t>(1, 2000000)(random);
        const std::int64_t rise = std::uniform_int_distribution<std::int64_t>(0, 2000000)(random);
        const LatticeDirection d = NearestLatticeDirection(run, rise, width, height, kExactLineLimit);
        const SearchReal own = std::atan2(static_cast<SearchReal>(rise), static_cast<SearchReal>(run));
        auto miss = [&](std::int64_t k, std::int64_t i) {
            return std::fabs(std::atan2(static_cast<SearchReal>(i) * height, static_cast<SearchReal>(k) * width) - own);
        };
        const SearchReal taken = miss(d.runCount, d.riseCount);
        for (std::int64_t k = 0; k <= kExactLineLimit; ++k)
            for (std::int64_t i = k == 0 ? 1 : 0; k + i <= kExactLineLimit; ++i)
                ASSERT_GE(miss(k, i), taken) << "run " << run << " rise " << rise << " tile " << width
                                             << "x" << height << ": " << k << "," << i << " lies closer than "
                                             << d.runCount << "," << d.riseCount;
    }
}

}  // namespace
}  // namespace quiltmark
