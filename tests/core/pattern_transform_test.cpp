#include "core/pat/pattern_transform.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/family_form.h"
#include "core/pat/family_text.h"
#include "core/pat/library_changes.h"
#include "pattern_change_proof.h"

namespace quiltmark {
namespace {

using testing_support::ProofPattern;
using testing_support::ReadFamilies;
using testing_support::TransformDifference;

struct NamedTransform {
    const char* name;
    PatternTransform transform;
    // Exact on decimals: the written text draws the transformed pattern a
    // million repeats out too (see pattern_change_proof.h).
    bool exactText;
};

const NamedTransform kTransforms[] = {
    {"Scale2", {2, 0, MirrorAxis::None}, true},
    {"Scale2_5", {2.5, 0, MirrorAxis::None}, false},
    {"Inch_to_mm", {25.4, 0, MirrorAxis::None}, true},
    {"Turn90", {1, 90, MirrorAxis::None}, true},
    {"Turn180", {1, 180, MirrorAxis::None}, true},
    {"Turn33", {1, 33, MirrorAxis::None}, false},
    {"TurnMinus120", {1, -120, MirrorAxis::None}, false},
    {"MirrorX", {1, 0, MirrorAxis::X}, true},
    {"MirrorY", {1, 0, MirrorAxis::Y}, true},
    {"Half_Turn30_MirrorY", {0.5, 30, MirrorAxis::Y}, false},
};

// Hand-made patterns: what readers move (a negative delta-y, a delta-x of
// many periods, a direction past 180 degrees), dots, a single line, and
// duplicates and collinear dashes.
std::vector<ProofPattern> HandMadePatterns() {
    return {
        {"NegativeDeltaY", ReadFamilies({"*p", "30, 1.5, -2, 0.75, -3, 2, -1, 0, -1"})},
        {"DeltaXManyPeriods", ReadFamilies({"*p", "0, 0, 0, 41.25, 2, 1.5, -1"})},
        {"PastHalfTurn", ReadFamilies({"*p", "251, 3, 7, 1, 2.5, 4, -1.5", "71, 0, 0, 0, 5"})},
        {"SingleLineAndDots", ReadFamilies({"*p", "12, 1, 1, 0, 0, 0, -0.25", "102, 0, 0, 0.1, 1"})},
        {"DuplicatesAndCollinearDashes",
         ReadFamilies({"*p", "0, 0, 0, 0, 1, 1, -3", "0, 2, 0, 0, 1, 1, -3", "0, 0, 0, 0, 1, 1, -3",
                       "180, 0, 0, 0, -1, 3, -1"})},
    };
}

struct TransformCase {
    ProofPattern pattern;
    NamedTransform transform;
};

// ctest names each case after what it holds.
inline void PrintTo(const TransformCase& c, std::ostream* os) { *os << c.pattern.name << "_" << c.transform.name; }

std::vector<TransformCase> Cases(const std::vector<ProofPattern>& patterns) {
    std::vector<TransformCase> cases;
    for (const ProofPattern& pattern : patterns)
        for (const NamedTransform& transform : kTransforms)
            cases.push_back({pattern, transform});
    return cases;
}

class TransformDrawing : public ::testing::TestWithParam<TransformCase> {};

// The transformed pattern draws the original's segments transformed, near
// the origin and a million repeats away; its written lines read back within
// a millionth of the repeat, and draw the same near the origin, and far out
// too where the transform is exact on decimals.
TEST_P(TransformDrawing, IsTheOriginalsDrawingTransformed) {
    const TransformCase& c = GetParam();
    ASSERT_FALSE(c.pattern.families.empty());
    const std::vector<LineFamily> moved = TransformFamilies(c.pattern.families, c.transform.transform);
    EXPECT_EQ(TransformDifference(c.pattern.families, moved, c.transform.transform), "");
    const double measure = PatternMeasure(moved);
    std::vector<std::string> written{"*p"};
    for (const LineFamily& family : moved) {
        EXPECT_GE(family.offset, 0);
        EXPECT_EQ(ComputedFamilyProblem(family, measure), "");
        EXPECT_TRUE(family.angle >= 0 && family.angle < 360) << family.angle;
        written.push_back(ComputedFamilyLine(family));
    }
    EXPECT_EQ(TransformDifference(c.pattern.families, ReadFamilies(written), c.transform.transform,
                                  c.transform.exactText ? testing_support::ProofReach::NearAndFar
                                                        : testing_support::ProofReach::NearOnly),
              "");
}

std::string CaseName(const ::testing::TestParamInfo<TransformCase>& row) {
    return row.param.pattern.name + "_" + row.param.transform.name;
}

INSTANTIATE_TEST_SUITE_P(Bonds, TransformDrawing, ::testing::ValuesIn(Cases(testing_support::BondPatterns())),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Figures, TransformDrawing,
                         ::testing::ValuesIn(Cases(testing_support::FigurePatterns())), CaseName);
INSTANTIATE_TEST_SUITE_P(HandMade, TransformDrawing, ::testing::ValuesIn(Cases(HandMadePatterns())), CaseName);

TEST(TransformFamily, WritesWorkedExamplesInTheReaderFriendlyForm) {
    struct Example {
        const char* line;
        PatternTransform transform;
        const char* expected;
    };
    const Example examples[] = {
        // A quarter turn: origin (1, 2) goes to (-2, 1); shift and offset stay.
        {"0, 1, 2, 0.25, 3, 1, -0.5", {1, 90, MirrorAxis::None}, "90, -2, 1, 0.25, 3, 1, -0.5"},
        // Mirrored about x: angle -45 is 315; the offset turns and is turned back
        // with the shift, which a continuous line drops.
        {"45, 1, 1, 10, 5", {1, 0, MirrorAxis::X}, "315, 1, -1, 0, 5"},
        // Mirrored about y: 180 - 30; the shift -0.5 lies in (-1.5, 1.5].
        {"30, 2, 3, 0.5, 1, 2, -1", {1, 0, MirrorAxis::Y}, "150, -2, 3, -0.5, 1, 2, -1"},
        // Inch to mm: 0.125 is 3.175 exactly as written; the shift 7.62 is
        // brought into (-5.08, 5.08] by one period of 10.16.
        {"0, 0, 0.125, 0.3, 0.125, 0.25, -0.15", {25.4, 0, MirrorAxis::None}, "0, 0, 3.175, -2.54, 3.175, 6.35, -3.81"},
        // A scale with a turn of 180: lines point back, the offset stays >= 0.
        {"10, 1, 0, 0, -2", {2, 180, MirrorAxis::None}, "190, -2, 0, 0, 4"},
    };
    for (const Example& e : examples) {
        const std::vector<LineFamily> families = ReadFamilies({"*p", e.line});
        ASSERT_EQ(families.size(), 1u) << e.line;
        EXPECT_EQ(ComputedFamilyLine(TransformFamily(families[0], e.transform)), e.expected) << e.line;
    }
}

TEST(TransformProblem, RefusesWhatCannotBeApplied) {
    EXPECT_NE(TransformProblem({0, 0, MirrorAxis::None}), "");
    EXPECT_NE(TransformProblem({-1, 0, MirrorAxis::None}), "");
    EXPECT_NE(TransformProblem({1, HUGE_VAL, MirrorAxis::None}), "");
    EXPECT_EQ(TransformProblem({0.001, -720, MirrorAxis::Y}), "");
}

TEST(UnitsFactor, ConvertsByExactly25_4) {
    double factor = 0;
    std::string error;
    EXPECT_TRUE(UnitsFactor("INCH", "MM", factor, error));
    EXPECT_EQ(factor, 25.4);
    EXPECT_TRUE(UnitsFactor("mm", "INCH", factor, error));
    EXPECT_EQ(factor, 1 / 25.4);
    EXPECT_TRUE(UnitsFactor("MM", "mm", factor, error));
    EXPECT_EQ(factor, 1);
    EXPECT_FALSE(UnitsFactor("", "MM", factor, error));
    EXPECT_NE(error.find("no units"), std::string::npos) << error;
    EXPECT_FALSE(UnitsFactor("FEET", "MM", factor, error));
    EXPECT_FALSE(UnitsFactor("MM", "CM", factor, error));
}

// A library: its comments, header lines, blank lines, line ends and order
// stay; every family is written anew; every units line says the new units.
TEST(TransformLibrary, RewritesEveryPatternInPlace) {
    const std::string library =
        ";; Office patterns\r\n"
        ";%UNITS=INCH\r\n"
        "*ANSI31, lines at 45\r\n"
        "45, 0, 0, 0, .125\r\n"
        "\r\n"
        "*DASHES, dashed\r\n"
        "; a note\r\n"
        "0,0,0,0.5,-0.25,0.25,-0.125\n"
        ";%UNITS=INCH\r\n";
    const LibraryChange change = TransformLibrary(library, {0, 1}, {}, "MM");
    ASSERT_EQ(change.error, "");
    EXPECT_EQ(change.bytes,
              ";; Office patterns\r\n"
              ";%UNITS=MM\r\n"
              "*ANSI31, lines at 45\r\n"
              "45, 0, 0, 0, 3.175\r\n"
              "\r\n"
              "*DASHES, dashed\r\n"
              "; a note\r\n"
              "0, 0, 0, -3.175, 6.35, 6.35, -3.175\n"
              ";%UNITS=MM\r\n");
    // Only the second: the first keeps its lines.
    const LibraryChange one = TransformLibrary(library, {1}, {2, 0, MirrorAxis::None});
    ASSERT_EQ(one.error, "");
    EXPECT_NE(one.bytes.find("45, 0, 0, 0, .125\r\n"), std::string::npos);
    EXPECT_NE(one.bytes.find("0, 0, 0, -0.25, 0.5, 0.5, -0.25\n"), std::string::npos) << one.bytes;
}

TEST(TransformLibrary, RefusesWhatAReaderCannotTake) {
    const std::string library = ";%UNITS=MM\n*A, a\n0, 0, 0, 0, 10, 5, -5\n*B, b\n0, 0, 0, 0, 1\n";
    // A scale so small that 10 decimals no longer hold the pattern.
    const LibraryChange tiny = TransformLibrary(library, {0}, {1.234567e-9, 0, MirrorAxis::None});
    EXPECT_EQ(tiny.bytes, "");
    EXPECT_NE(tiny.error.find("pattern \"A\", family 1: the offset (field 5)"), std::string::npos) << tiny.error;
    EXPECT_NE(tiny.error.find("within a millionth"), std::string::npos) << tiny.error;
    // One so large that the numbers are longer than a reader takes.
    const LibraryChange huge = TransformLibrary(library, {1}, {1e300, 0, MirrorAxis::None});
    EXPECT_NE(huge.error.find("more than a reader takes"), std::string::npos) << huge.error;
    EXPECT_NE(TransformLibrary(library, {0}, {0, 0, MirrorAxis::None}).error, "");
    // Units to convert from are needed.
    const LibraryChange noUnits = TransformLibrary("*A, a\n0,0,0,0,1\n", {0}, {}, "INCH");
    EXPECT_NE(noUnits.error.find("sets no units"), std::string::npos) << noUnits.error;
    // A damaged library is not half changed.
    const LibraryChange damaged = TransformLibrary("*A, a\n0,0,0,0,1\n*B, b\n0,x,0,0,1\n", {0}, {2});
    EXPECT_NE(damaged.error.find("Line 4"), std::string::npos) << damaged.error;
}

TEST(ReaderFriendlyValues, TurnAndReduceAsTheTextFormDoes) {
    FriendlyChanges changes;
    LineFamily f{30, 0, 0, 7, -2, {1, -1}};
    LineFamily g = ReaderFriendlyFamily(f, &changes);
    EXPECT_EQ(g.offset, 2);
    EXPECT_EQ(g.shift, 1);  // -7 into (-1, 1]: -7 + 8
    EXPECT_TRUE(changes.offsetTurned);
    EXPECT_TRUE(changes.shiftReduced);
    g = ReaderFriendlyFamily(LineFamily{0, 0, 0, 3, 1, {}}, &changes);
    EXPECT_EQ(g.shift, 0);
    EXPECT_FALSE(changes.offsetTurned);
    EXPECT_TRUE(changes.shiftReduced);
}

}  // namespace
}  // namespace quiltmark
