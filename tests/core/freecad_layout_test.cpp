// The FreeCAD layout: each line family in the form FreeCAD 0.20's TechDraw
// places right, drawing the same points as the any-reader layout near the
// origin and far from it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/pat_layout.h"
#include "drawn_points.h"

namespace quiltmark {
namespace {

using testing_support::DrawingDifference;
using testing_support::DrawnPoints;
using testing_support::FamiliesOf;

struct FreeCadCase {
    const char* name;
    std::string line;         // as the any-reader layout writes it
    std::size_t familyCount;  // lines the FreeCAD layout writes for it
    bool mended;              // FreeCAD draws every one of them right
};

// ctest names each case after what it holds.
inline void PrintTo(const FreeCadCase& c, std::ostream* os) { *os << c.name; }

const std::vector<FreeCadCase> kCases = {
    {"OriginAlongTheLine", "0, 600, 0, 0, 1400, 100, -1300", 1, true},
    {"OriginOnThePerpendicular", "0, 0, 5, 0, 10, 5, -5", 1, true},
    {"PhaseInsideADash", "45, 3, 1, 0, 7, 6, -4", 1, true},
    {"SlopedOriginWithGaps", "30, 3, 2, 0, 7, -1, 6, -3", 1, true},
    {"Angle180", "180, 3, 1, 0, 7, 6, -4", 1, true},
    {"Angle210WithShift", "210, 1, -2, 5, 7, 6, -4", 1, true},
    {"NegativeAngle", "-30, 0, 0, 0, 7, 6, -1, 0, -3", 1, true},
    {"NegativeOffset", "0, 2, 1, 3, -7, 6, -4", 1, true},
    {"HalfPeriodShift", "90, 1, 2, 15, 7, 6, -4", 1, true},
    {"QuarterPeriodShift", "30, 0, 0, 2.5, 7, 6, -4", 4, true},
    {"ShiftRepeatingAfterTenLines", "120, 1.5, -2.5, 13, 7.5, 6, -4", 10, true},
    {"ShiftThatDoesNotRepeatSoon", "60, 2, 1, 0.1234567, 7, 6, -4", 1, false},
    {"ContinuousWithOrigin", "30, 3, 2, 5, 7", 1, true},
    {"NegativeOffsetAndTurned", "250, 4, 1, 1, -3.3, 2, -1, 0, -1", 4, true},
    {"DotsOnly", "0, 3, 2, 0, 5, 0, -1", 1, true},
    {"SlopedDotAfterADash", "37, 1, 2, 0, 5, 2, -1, 0, -1", 1, true},
    {"DotsOnDashEnds", "120, 0, 0, 0, 5, 0, 2, 0, -1", 1, true},
    {"DotBetweenGapsTooShortToShare", "0, 0, 0, 0, 5, 2, -0.0000003, 0, -0.0000002", 1, true},
    {"SplitWithDots", "30, 0, 0, 2.5, 7, 2, -1, 0, -1", 8, true},
};

class FreeCadLayoutTest : public ::testing::TestWithParam<FreeCadCase> {};

// Far from the origin: some thousands of lines and dash repeats away, where
// a shift or a phase that is off by a little shows.
TEST_P(FreeCadLayoutTest, DrawsTheSamePointsNearAndFar) {
    const FreeCadCase& c = GetParam();
    const std::vector<std::string> written = FreeCadFamilyLines(c.line);
    ASSERT_EQ(written.size(), c.familyCount);
    const std::vector<LineFamily> original = FamiliesOf({c.line});
    const std::vector<LineFamily> laid = FamiliesOf(written);
    ASSERT_EQ(laid.size(), c.familyCount);
    for (const Rect& window : {Rect{-13.7, -11.3, 31.9, 27.1}, Rect{7990.3, -6011.3, 8035.9, -5972.9}}) {
        const double tolerance = 1e-6;
        EXPECT_EQ(DrawingDifference(DrawnPoints(original, window, tolerance),
                                    DrawnPoints(laid, window, tolerance), tolerance),
                  "")
            << "window " << window.x0 << "," << window.y0;
    }
    bool mended = true, dotsLeft = false;
    for (const LineFamily& family : laid) {
        FreeCadFaults faults = FreeCadFaultsOf(family);
        mended = mended && !faults.negativeOffset && !faults.reversedDashes && !faults.flippedShift;
        dotsLeft = dotsLeft || faults.dots;
        // The origin lies at the foot of the perpendicular from (0, 0).
        const double radians = family.angle * 3.14159265358979323846 / 180;
        EXPECT_NEAR(family.x * std::cos(radians) + family.y * std::sin(radians), 0, 1e-9);
        EXPECT_GE(family.angle, 0);
        EXPECT_LT(family.angle, 180);
        EXPECT_GE(family.offset, 0);
    }
    EXPECT_EQ(mended, c.mended);
    EXPECT_EQ(FreeCadLayoutMends(FreeCadFaultsOf(original.front())), c.mended);
    // Dots stay only where the check says the layout cannot mend them.
    const FreeCadFaults faults = FreeCadFaultsOf(original.front());
    EXPECT_EQ(dotsLeft, faults.dots && !faults.dotsMended);
}

INSTANTIATE_TEST_SUITE_P(Families, FreeCadLayoutTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FreeCadCase>& row) {
                             return std::string(row.param.name);
                         });

// The measured example: the dash 600 along its line becomes a leading gap.
TEST(FreeCadFamilyLines, CarriesThePhaseInTheDashList) {
    EXPECT_EQ(FreeCadFamilyLines("0, 600, 0, 0, 1400, 100, -1300"),
              (std::vector<std::string>{"0,0,0,0,1400,-600,100,-700"}));
    EXPECT_EQ(FreeCadFamilyLines("210, 0, 0, 0, 7, 6, -4"),
              (std::vector<std::string>{"30,0,0,0,7,-4,6"}));
    EXPECT_EQ(FreeCadFamilyLines("0, 0, 0, 3, -7, 6, -4"),
              (std::vector<std::string>{"0,0,0,-3,7,6,-4"}));
    EXPECT_EQ(FreeCadFamilyLines("90, 0, 0, 2.5, 7, 6, -4"),
              (std::vector<std::string>{"90,0,0,0,28,6,-4", "90,-7,0,0,28,-2.5,6,-1.5",
                                        "90,-14,0,0,28,1,-4,5", "90,-21,0,0,28,3.5,-4,2.5"}));
}

// FreeCAD draws a dot as a dash 0.5 long; the layout writes a dash FreeCAD
// draws in place, its length taken from the gap after it (or before it).
TEST(FreeCadFamilyLines, WritesDotsAsShortDashes) {
    EXPECT_EQ(FreeCadFamilyLines("0, 0, 0, 0, 5, 0, -1"),
              (std::vector<std::string>{"0,0,0,0,5,0.0000005,-0.9999995"}));
    EXPECT_EQ(FreeCadFamilyLines("37, 0, 0, 0, 5, 2, -1, 0, -1"),
              (std::vector<std::string>{"37,0,0,0,5,2,-1,0.0000005,-0.9999995"}));
    // The gap after is too short: the dash ends at the dot.
    EXPECT_EQ(FreeCadFamilyLines("0, 0, 0, 0, 5, 2, -1, 0, -0.0000002"),
              (std::vector<std::string>{"0,0,0,0,5,2,-0.9999995,0.0000005,-0.0000002"}));
    // A dot on a dash's end, and one before another dot, draw nothing more.
    EXPECT_EQ(FreeCadFamilyLines("0, 0, 0, 0, 5, 2, 0, -1, 0, 0, -1"),
              (std::vector<std::string>{"0,0,0,0,5,2,-1,0.0000005,-0.9999995"}));
    EXPECT_EQ(DotsAsShortDashes({0, -1, 0}), (std::vector<double>{0.0000005, -0.9999995}));
    // A dot at the end of the list with its gap before it, and with only a
    // gap at the list's start to share: the dash starts the list, on the
    // same place, and nothing else moves.
    EXPECT_EQ(DotsAsShortDashes({-1, 2, -1, 0}), (std::vector<double>{-1, 2, -0.9999995, 0.0000005}));
    EXPECT_EQ(DotsAsShortDashes({-1, 2, -0.0000002, 0}),
              (std::vector<double>{0.0000005, -0.9999995, 2, -0.0000002}));
    EXPECT_EQ(DotsAsShortDashes({0, -0.0000002, 2, -1}),
              (std::vector<double>{-0.0000002, 2, -0.9999995, 0.0000005}));
    // Between two gaps shorter than the dash, a dot stays, and the check
    // keeps its note.
    EXPECT_EQ(DotsAsShortDashes({2, -0.0000003, 0, -0.0000002}),
              (std::vector<double>{2, -0.0000003, 0, -0.0000002}));
    EXPECT_TRUE(FreeCadFaultsOf(*ReadFamilyLine("37, 0, 0, 0, 5, 2, -1, 0, -1")).dotsMended);
    EXPECT_FALSE(FreeCadFaultsOf(*ReadFamilyLine("0, 0, 0, 0, 5, 2, -0.0000003, 0, -0.0000002")).dotsMended);
}

// Lines FreeCAD draws right already, comments and lines that do not read
// stay as they are.
TEST(FreeCadFamilyLines, KeepsWhatNeedsNoChange) {
    for (const char* line : {"0, 0, 5, 0, 10, 5, -5", "45, 0,0, 0,1", "90, 0, 0, 5, 7, 6, -4",
                             ";No solutions found for line: 3", "", "0, x, 0, 0, 10", "0, 0, 0"})
        EXPECT_EQ(FreeCadFamilyLines(line), std::vector<std::string>{line}) << line;
}

TEST(LayoutPattern, FreeCadEndsWithoutAnEmptyLine) {
    HatchPattern pattern{"MM", "Running bond", "MODEL", {"0, 600, 0, 0, 1400, 100, -1300", "90, 0,0, 0,10"}};
    pattern.description = "bricks";
    EXPECT_EQ(LayoutPattern(pattern, HeaderStyle::Plain, PatTarget::FreeCad),
              (std::vector<std::string>{";%UNITS=MM", ";", "*Running bond, bricks", ";%TYPE=MODEL",
                                        "0,0,0,0,1400,-600,100,-700", "90, 0,0, 0,10", ";"}));
}

}  // namespace
}  // namespace quiltmark
