#include "core/pat/lattice_repeat.h"

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/figure/segment_search.h"

namespace quiltmark {
namespace {

TEST(NearestWhole, RoundsAsNearbyintDoesInBothWidths) {
    const long double wide[] = {0.5L,  1.5L,  2.5L,  -0.5L,  -2.5L, 2.4999999999999999999L,
                                1e18L, -7.75L, 0x1p62L + 1, 0x1p70L, 3.0L, -1e-30L};
    for (long double v : wide) {
        EXPECT_EQ(NearestWhole(v), std::nearbyint(v)) << static_cast<double>(v);
    }
    const double narrow[] = {0.5, 1.5, 2.5, -0.5, -3.5, 4503599627370495.5, 0x1p51 - 0.5, -0x1p51 + 0.5, 0x1p51 + 0.5,
                             0x1p60, -7.25, 1e-300};
    for (double v : narrow) {
        EXPECT_EQ(NearestWhole(v), std::nearbyint(v)) << v;
    }
    EXPECT_TRUE(std::isnan(NearestWhole(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(NearestWhole(std::numeric_limits<long double>::infinity()),
              std::numeric_limits<long double>::infinity());
}

// Lines at 30 degrees, 4 apart across, each line's origin 1.5 along from the
// one before, dashes repeating every 10.
struct TranslationCase {
    std::string name;
    double along, across;
    double acrossMiss, alongMiss;
};

void PrintTo(const TranslationCase& c, std::ostream* out) { *out << c.name; }

class MissOfTranslationTable : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(MissOfTranslationTable, MeasuresAcrossTheLinesAndAlongThem) {
    const TranslationCase& c = GetParam();
    const RepeatFrame<double> frame{std::cos(M_PI / 6), std::sin(M_PI / 6), 4, 1.5, 10};
    const TranslationMiss<double> miss = MissOfTranslation(frame, c.along, c.across);
    EXPECT_NEAR(miss.across, c.acrossMiss, 1e-12);
    EXPECT_NEAR(miss.along, c.alongMiss, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Translations, MissOfTranslationTable,
    ::testing::Values(
        TranslationCase{"None", 0, 0, 0, 0},
        TranslationCase{"OnePeriodAlong", 10, 0, 0, 0},
        TranslationCase{"OneLineUpWithItsShift", 1.5, 4, 0, 0},
        TranslationCase{"TwoLinesDownWithTheirShift", -3, -8, 0, 0},
        TranslationCase{"OneLineUpWithoutTheShift", 0, 4, 0, 1.5},
        TranslationCase{"ThreeLinesUpNearlyAPeriodOn", 14.25, 12, 0, 0.25},
        TranslationCase{"OffTheLinesBelow", 10, -5.5, 1.5, 1.5},
        TranslationCase{"OffTheLinesAboveFarAlong", -101, 0.75, 0.75, 1}),
    [](const ::testing::TestParamInfo<TranslationCase>& row) { return row.param.name; });

TEST(MissOfTranslation, ContinuousLinesRepeatAlongAtAnyDistance) {
    const RepeatFrame<double> frame{0, 1, -3, 0.5, 0};
    EXPECT_EQ(MissOfTranslation(frame, 7.3, -6.0).along, 0);
    EXPECT_EQ(MissOfTranslation(frame, 7.3, -6.0).across, 0);
    EXPECT_NEAR(MissOfTranslation(frame, 7.3, 4.0).across, 1, 1e-12);
}

TEST(RepeatTolerance, AllowsItsAbsolutePartPlusItsShareOfTheSize) {
    const RepeatTolerance<long double> tile = TileRepeatTolerance(300, 700);
    EXPECT_EQ(tile.absolute, 1e-9L * 700);
    EXPECT_TRUE(tile.Allows(tile.absolute, 0));
    EXPECT_FALSE(tile.Allows(tile.absolute * 1.001L, 0));
    EXPECT_TRUE(tile.Allows(tile.absolute * 1.001L, 1e4L));  // 1e-8 more for the size
    EXPECT_FALSE(tile.Allows(std::numeric_limits<long double>::quiet_NaN(), 1e4L));
}

// Whether a family passes the walk of every translate, where the walk
// decides plainly: 0 when it misses by more than the absolute tolerance but
// less than that plus the size share (the size is not known from outside).
int WalkVerdict(const RepeatFrame<long double>& frame, double w, double h) {
    const long double miss = LatticeMiss(frame, w, h);
    const RepeatTolerance<long double> tolerance = TileRepeatTolerance(w, h);
    if (miss <= tolerance.absolute)
        return 1;
    const long double reach = kRepeatCheckTiles * (static_cast<long double>(w) + h);
    const long double largestSize =
        reach + (reach / std::fabs(frame.offset) + 1) * std::fabs(frame.shift) + frame.period;
    if (miss > tolerance.absolute + tolerance.perSize * largestSize + 1e-6L * tolerance.absolute)
        return -1;
    return 0;
}

// The check decides most families from the two unit translates alone; it
// must give what the walk of all the translates gives, most of all for
// families that miss by about the tolerance, and for every direction.
TEST(RepeatsInEveryTile, AgreesWithTheWalkOfEveryTranslateNearTheTolerance) {
    struct Tile {
        double w, h;
    };
    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<double> place(0, 1);
    int decided = 0, passed = 0;
    for (const Tile tile : {Tile{100, 100}, Tile{300, 70}, Tile{4999, 3001}, Tile{0.7, 12.5}}) {
        for (int n = 0; n < 400; ++n) {
            const double x1 = place(random) * tile.w, y1 = place(random) * tile.h;
            const double x2 = place(random) * tile.w, y2 = place(random) * tile.h;
            const std::optional<SegmentFamily> family = SolveSegment(x1, y1, x2, y2, tile.w, tile.h, 0);
            if (!family || (family->segmentCase != SegmentCase::Rising &&
                            family->segmentCase != SegmentCase::Falling))
                continue;
            const long double alpha = family->angle * 3.141592653589793238462643383279502884L / 180;
            RepeatFrame<long double> frame{std::cos(alpha), std::sin(alpha), family->offset,
                                           family->shift, family->dash - family->gap};
            // Moved by about the tolerance, in one value at a time.
            const long double step =
                std::ldexp(1e-9L * std::max(tile.w, tile.h), static_cast<int>(n % 9) - 5);
            switch (n % 4) {
                case 0: break;
                case 1: frame.shift += (n % 8 < 4 ? 1 : -1) * step; break;
                case 2: frame.offset += step / 7; break;
                case 3: frame.period -= step / 5; break;
            }
            const int walk = WalkVerdict(frame, tile.w, tile.h);
            if (walk == 0)
                continue;
            ++decided;
            passed += walk > 0;
            EXPECT_EQ(RepeatsInEveryTile(frame, tile.w, tile.h), walk > 0)
                << tile.w << " x " << tile.h << ", row " << n << ": miss "
                << static_cast<double>(LatticeMiss(frame, tile.w, tile.h));
        }
    }
    // Both verdicts must have been put to the test.
    EXPECT_GT(passed, 50);
    EXPECT_GT(decided - passed, 50);
}

}  // namespace
}  // namespace quiltmark
